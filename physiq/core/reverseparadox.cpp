#include "reverseparadox.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "plateforme.h"
#include "reversesemantique.h"

namespace zo::physiq {

namespace {

// A field line cut into its name, its type letter and its size part.
struct ChampParadox {
  QString nom;
  QChar lettre;
  QString partieTaille;
};

ChampParadox decoupeChamp(const QString &ligne) {
  ChampParadox c;
  const QString b = ContexteReverse::tampon(ligne);
  const qsizetype blanc = b.indexOf(QLatin1Char(' '));
  c.nom = Left(Trim(blanc < 0 ? b : b.left(blanc)), 16);
  const QString type = blanc < 0 ? QString() : Trim(b.mid(blanc + 1));
  const int g = position(type, QStringLiteral(":"));
  QString partie;
  if (g > 0) {
    const QString apres = Trim(Mid(type, g + 1));
    c.lettre = apres.isEmpty() ? QChar() : majuscule(apres[0]);
    partie = Mid(apres, g + 1);
  } else {
    c.lettre = type.isEmpty() ? QChar() : majuscule(type[0]);
    partie = type;
  }
  c.partieTaille = avant(Trim(partie), QLatin1Char(','));
  return c;
}

// Type letter -> format and size; false for a letter outside the table.
bool typeParadox(QChar lettre, const QString &texteTaille, QString &format, QString &taille) {
  switch (lettre.unicode()) {
    case 'A': format = QStringLiteral("Char"); taille = tailleOuHuit(texteTaille); return true;
    case 'N': format = QStringLiteral("Num "); taille = tailleSomme(texteTaille); return true;
    case 'S': format = QStringLiteral("Int "); taille.clear(); return true;
    case 'D': format = QStringLiteral("Date"); taille.clear(); return true;
    default: return false;
  }
}

// The head of a table: its name, the REC line, no primary key yet.
void teteTable(ContexteReverse &ctx, const QString &ligne) {
  const QString l = OteGuillemets(ligne);
  const int p = position(HorsGuillemets(ligne), QStringLiteral("CREATE "), true);
  const QString nom = Trim(avant(Left(Trim(Mid(l, p + 7)), 16), QLatin1Char('(')));
  ctx.RecordCourant = nom;
  ctx.CleChoisie = false;
  ctx.info(QStringLiteral("Table ") + aLargeur(nom, 16));
  ctx.ecritRecord(nom, QStringLiteral("Table "));
}

QString descriptionChamp(const QString &champ, const QString &table) {
  return aLargeur(champ, 16) + QStringLiteral(" de ") + aLargeur(table, 16);
}

// The parts of a list between its commas outside double quotes.
QStringList virgulesHorsGuillemets(const QString &liste) {
  QStringList parties;
  const QString masque = HorsGuillemets(liste);
  qsizetype debut = 0;
  for (qsizetype i = 0; i <= masque.size(); ++i)
    if (i == masque.size() || masque[i] == QLatin1Char(',')) {
      parties << liste.mid(debut, i - debut);
      debut = i + 1;
    }
  return parties;
}

bool ignoree(const QString &ligne) {
  return ligne.startsWith(QLatin1String("/*")) || majuscules(Left(ligne, 3)) == QLatin1String("REM");
}

}  // namespace

QString HorsGuillemets(const QString &ligne) {
  QString s = ligne;
  bool dedans = false;
  for (QChar &c : s) {
    if (c == QLatin1Char('"')) dedans = !dedans;
    else if (dedans) c = QLatin1Char('_');
  }
  return s;
}

QString OteGuillemets(const QString &ligne) {
  QString s = ligne;
  const qsizetype premier = s.indexOf(QLatin1Char('"'));
  const qsizetype second = premier < 0 ? -1 : s.indexOf(QLatin1Char('"'), premier + 1);
  for (qsizetype i = premier + 1; second > 0 && i < second; ++i)
    if (s[i] == QLatin1Char(' ')) s[i] = QLatin1Char('_');
  int n = 0;
  for (qsizetype i = 0; i < s.size() && n < 10; ++i)
    if (s[i] == QLatin1Char('"')) {
      s[i] = QLatin1Char(' ');
      ++n;
    }
  return s;
}

void ReverseParadoxDos::lit(ContexteReverse &ctx) const {
  ctx.Liste.vide();
  ctx.ListeSet.clear();
  QString tete;  // a CREATE line that ended the previous table
  while (!tete.isEmpty() || !ctx.finSource()) {
    if (tete.isEmpty()) {
      const QString ligne = ctx.litLigne();
      if (ignoree(ligne) || !contient(HorsGuillemets(ligne), QStringLiteral("CREATE "), true)) continue;
      tete = ligne;
    }
    teteTable(ctx, tete);
    tete.clear();
    const QString table = ctx.RecordCourant;
    while (!ctx.finSource()) {
      const QString brute = ctx.litLigne();
      const QString ligne = Trim(OteGuillemets(brute));
      if (ligne.isEmpty()) continue;
      if (contient(ContexteReverse::tampon(HorsGuillemets(brute)), QStringLiteral("CREATE "), true)) {
        tete = brute;
        break;
      }
      ChampParadox c = decoupeChamp(ligne);
      QChar classe = QLatin1Char('C');
      QString marques = QStringLiteral("  ");
      QString texteTaille;
      if (c.partieTaille.contains(QLatin1Char('*'))) {
        texteTaille = majuscules(Trim(avant(c.partieTaille, QLatin1Char('*'))));
        if (ctx.options().Coche1) c.nom = renommeCle(ctx, QStringLiteral("Table "), c.nom);
        const MarqueCle m = marqueCleParadox(ctx, c.nom);
        if (ctx.Abandon) return;
        classe = m.classe;
        marques = m.marques;
      } else {
        texteTaille = majuscules(Trim(c.partieTaille));
      }
      QString format, taille;
      if (!typeParadox(c.lettre, texteTaille, format, taille)) {
        ctx.TypeInconnu = true;
        break;  // the field is dropped and its table ends
      }
      ctx.Liste.ajoute(ligneColonne(classe, table, c.nom, descriptionChamp(c.nom, table), format, taille) + marques);
    }
  }
  ctx.EcritColonnesJointures();
}

// The field lines by table and field (trimmed, without regard to case: the
// writer upper-cases the key list's names, not the fields'), with their
// current text: a key field finds its line without a walk through the list.
struct ReverseParadoxWindows::Reperes {
  QHash<std::pair<QString, QString>, QStringList> lignes;

  static std::pair<QString, QString> cle(const QString &table, const QString &nom) {
    return {majuscules(Trim(table)), majuscules(Trim(nom))};
  }
  void ajoute(const QString &ligne) { lignes[cle(recordColonne(ligne), nomColonne(ligne))] << ligne; }
  // The place in the list of the first line of the table and field, and
  // which of their texts it is; -1 when there is none.
  int premiere(const ListeTriee &liste, const QString &table, const QString &nom, QString **texte) {
    const auto trouve = lignes.find(cle(table, nom));
    if (trouve == lignes.end()) return -1;
    int place = -1;
    for (QString &t : *trouve) {
      const int p = placeDe(liste, t);
      if (p >= 0 && (place < 0 || p < place)) {
        place = p;
        *texte = &t;
      }
    }
    return place;
  }
  // The place of a line in the sorted list: the first line equal to it.
  static int placeDe(const ListeTriee &liste, const QString &ligne) {
    const QStringList &l = liste.lignes();
    auto it = std::lower_bound(l.begin(), l.end(), ligne,
                               [](const QString &a, const QString &b) { return compareTexte(a, b) < 0; });
    for (; it != l.end() && compareTexte(*it, ligne) == 0; ++it)
      if (*it == ligne) return static_cast<int>(it - l.begin());
    return -1;
  }
};

void ReverseParadoxWindows::lit(ContexteReverse &ctx) const {
  Reperes reperes;
  ctx.Liste.vide();
  ctx.ListeSet.clear();
  while (!ctx.finSource()) {
    const QString tete = ctx.litLigne();
    const QString mots = HorsGuillemets(tete);
    if (ignoree(tete) || !contient(mots, QStringLiteral("CREATE "), true)) continue;
    // An ENDCREATE left by a table that a bad type letter ended is no head
    // of a table without a name.
    if (contient(mots, QStringLiteral("ENDCREATE "), true)) continue;
    teteTable(ctx, tete);
    const QString table = ctx.RecordCourant;
    while (!ctx.finSource()) {
      QString brute = ctx.litLigne();
      const int avec = position(HorsGuillemets(brute), QStringLiteral("WITH "), true);
      if (avec > 0) brute = Mid(brute, avec + 5);
      const QString ligne = Trim(OteGuillemets(brute));
      if (ligne.isEmpty()) continue;
      // The buffer's padding lets a word that ends the line match.
      const QString mots = ContexteReverse::tampon(HorsGuillemets(brute));
      if (contient(mots, QStringLiteral("KEY "), true)) {
        if (!clesParadox(ctx, reperes, ContexteReverse::tampon(brute))) return ctx.EcritColonnesJointures();
        if (ctx.Abandon) return;
        break;
      }
      if (contient(mots, QStringLiteral("ENDCREATE "), true)) break;
      const ChampParadox c = decoupeChamp(ligne);
      QString format, taille;
      if (!typeParadox(c.lettre, majuscules(Trim(c.partieTaille)), format, taille)) {
        ctx.TypeInconnu = true;
        break;
      }
      const QString ligneChamp = ligneColonne(QLatin1Char('C'), table, c.nom, descriptionChamp(c.nom, table), format, taille);
      ctx.Liste.ajoute(ligneChamp);
      reperes.ajoute(ligneChamp);
    }
  }
  ctx.EcritColonnesJointures();
}

bool ReverseParadoxWindows::clesParadox(ContexteReverse &ctx, Reperes &reperes, const QString &ligne) {
  const int p = position(HorsGuillemets(ligne), QStringLiteral("KEY "), true);
  QString cles = Trim(Mid(ligne, p + 4));
  for (;;) {
    if (ctx.finSource()) return false;
    const QString suite = ctx.litLigne();
    if (contient(HorsGuillemets(suite), QStringLiteral("ENDCREATE "), true)) break;
    cles += QLatin1Char(' ') + Trim(suite);
  }
  const QString table = ctx.RecordCourant;
  // The list is cut at its commas outside quotes (a quoted name may hold
  // one), and each name loses its own quotes, its blanks becoming "_" as a
  // field's do.
  for (const QString &cle : virgulesHorsGuillemets(cles)) {
    const QString nom = Left(Trim(OteGuillemets(cle)), kLargeurNom);
    const MarqueCle m = marqueCleParadox(ctx, nom);
    if (ctx.Abandon) return true;
    QString *texte = nullptr;
    const int i = reperes.premiere(ctx.Liste, table, nom, &texte);
    if (i < 0) continue;
    const QString nouvelle = ColonneReverse::reclassee(ctx.Liste.at(i), m.classe, m.marques);
    ctx.Liste.remplace(i, nouvelle);
    *texte = nouvelle;
  }
  return true;
}

}  // namespace zo::physiq
