#include "reverseoracle.h"

#include <QHash>
#include <QSet>
#include <QStringView>
#include <algorithm>
#include <utility>

#include "plateforme.h"
#include "reversesemantique.h"
#include "texte.h"

namespace zo::physiq {

namespace {

enum class Taille { Aucune, Texte, Somme };

struct TypeOracle {
  const char *mot;
  const char *format;
  Taille taille;
};

// Type word (upper-cased) -> format and size rule.
constexpr TypeOracle kTypes[] = {
    {"CHAR", "Char", Taille::Texte},    {"VARCHAR", "Char", Taille::Texte}, {"NUMBER", "Num ", Taille::Somme},
    {"DECIMAL", "Num ", Taille::Somme}, {"SMALLINT", "Int ", Taille::Aucune}, {"INTEGER", "Long", Taille::Aucune},
    {"FLOAT", "Dbl ", Taille::Aucune},  {"DATE", "Date", Taille::Aucune}};

const TypeOracle *typeOracle(const QString &mot) {
  for (const TypeOracle &t : kTypes)
    if (mot == QLatin1String(t.mot)) return &t;
  return nullptr;
}

// Where `c` first stands in `texte` outside a name between double quotes
// (the writer quotes a name Oracle does not take bare), or -1.
qsizetype horsGuillemets(QStringView texte, QChar c, qsizetype depuis = 0) {
  bool dedans = false;
  for (qsizetype i = depuis; i < texte.size(); ++i) {
    if (texte[i] == QLatin1Char('"')) dedans = !dedans;
    else if (!dedans && texte[i] == c) return i;
  }
  return -1;
}

// The name between double quotes that begins `texte`, read by one rule: a
// doubled quote inside stands for one quote, a lone quote closes the name.
struct NomCite {
  qsizetype longueur = 0;  // in the text, both quotes included
  QString nom;
  bool ferme = false;  // false when the text ends before the closing quote
};
NomCite nomCite(QStringView texte) {
  NomCite n;
  n.longueur = texte.size();
  for (qsizetype i = 1; i < texte.size(); ++i) {
    if (texte[i] != QLatin1Char('"')) {
      n.nom += texte[i];
    } else if (i + 1 < texte.size() && texte[i + 1] == QLatin1Char('"')) {
      n.nom += QLatin1Char('"');
      ++i;
    } else {
      n.longueur = i + 1;
      n.ferme = true;
      break;
    }
  }
  return n;
}

// A name as the script gives it: a quoted name that is the whole text gives
// what it holds; any other text is kept as it is.
QString sansGuillemets(const QString &nom) {
  if (!nom.startsWith(QLatin1Char('"'))) return nom;
  const NomCite n = nomCite(nom);
  return n.ferme && n.longueur == nom.size() ? n.nom : nom;
}

QStringView coupe(QStringView texte, QChar c) {
  const qsizetype p = horsGuillemets(texte, c);
  return (p < 0 ? texte : texte.left(p)).trimmed();
}

// A name given as OWNER.NAME: the part after the first ".".
QString sansProprietaire(const QString &nom) {
  const qsizetype p = horsGuillemets(nom, QLatin1Char('.'));
  return p < 0 ? nom : nom.mid(p + 1);
}

// The length of the name that begins `texte`: a quoted name whole, to its
// closing quote, else up to its first blank (all of it without one).
qsizetype longueurNom(QStringView texte) {
  if (texte.startsWith(QLatin1Char('"'))) return nomCite(texte).longueur;
  const qsizetype fin = texte.indexOf(QLatin1Char(' '));
  return fin <= 0 ? texte.size() : fin;
}

// Whether a ColonneReverse line is marked a primary key column.
bool clePrimaire(const QString &ligne) { return Left(ColonneReverse::depuisTexte(ligne).marques, 2) == QLatin1String("**"); }

[[noreturn]] void incidentOracle() { throw EchecReverse{false, kErreurIncident}; }

}  // namespace

// The column lines as they are read, by record and column (trimmed,
// compared exactly), and the records that have a primary key column: each
// index column then finds its line without a walk through the list. The
// sorted list is made once at the end: it orders its lines by text, and
// lines of equal text by when they last went in, so each line keeps the
// step at which it was added or last replaced.
struct ReverseOracle::Reperes {
  struct Ligne {
    QString texte;
    qint64 entree = 0;
  };
  QList<Ligne> lignes;
  QHash<std::pair<QString, QString>, QList<qsizetype>> parNom;
  QSet<QString> tablesAvecCle;
  qint64 entrees = 0;

  static bool avant(const Ligne &a, const Ligne &b) {
    const int c = compareTexte(a.texte, b.texte);
    return c < 0 || (c == 0 && a.entree < b.entree);
  }
  void ajoute(const QString &texte) {
    const ColonneReverse c = ColonneReverse::depuisTexte(texte);
    parNom[{Trim(c.record), Trim(c.colonne)}] << lignes.size();
    lignes.append({texte, entrees++});
  }
  // The line of the record and column that comes first in the list, or
  // nullptr.
  Ligne *premiere(const QString &record, const QString &colonne) {
    const auto trouve = parNom.constFind({record, colonne});
    if (trouve == parNom.constEnd()) return nullptr;
    Ligne *choisie = nullptr;
    for (const qsizetype k : *trouve)
      if (!choisie || avant(lignes[k], *choisie)) choisie = &lignes[k];
    return choisie;
  }
  void remplace(Ligne &ligne, const QString &texte) {
    ligne.texte = texte;
    ligne.entree = entrees++;
  }
  void remplit(ListeTriee &liste) const {
    QList<Ligne> triees = lignes;
    std::sort(triees.begin(), triees.end(), avant);
    liste.vide();
    for (const Ligne &l : triees) liste.ajoute(l.texte);
  }
};

void ReverseOracle::lit(ContexteReverse &ctx) const {
  Reperes reperes;
  ctx.Liste.vide();
  ctx.ListeSet.clear();
  while (!ctx.finSource()) {
    const QString ligne = ctx.litLigne();
    if (ligne.startsWith(QLatin1String("/*"))) continue;
    if (majuscules(Left(ligne, 3)) == QLatin1String("REM")) continue;
    if (!contient(ligne, QStringLiteral("CREATE "), true)) continue;
    bool suite = true;
    if (contient(ligne, QStringLiteral(" INDEX "), true)) suite = indexOracle(ctx, reperes, ligne);
    else if (contient(ligne, QStringLiteral(" TABLE "), true)) suite = tableOracle(ctx, reperes, ligne);
    if (ctx.Abandon) break;
    if (!suite) break;
  }
  reperes.remplit(ctx.Liste);
  if (ctx.Abandon) return;
  ecritSortie(ctx);
}

bool ReverseOracle::indexOracle(ContexteReverse &ctx, Reperes &reperes, const QString &ligne) {
  ctx.info(QStringLiteral("Analyse des index..."));
  QString instruction = Trim(ligne);
  bool complete = instruction.contains(QLatin1Char(';'));
  while (!complete) {
    if (ctx.finSource()) return false;
    const QString suite = Trim(ctx.litLigne());
    complete = suite.contains(QLatin1Char(';'));
    instruction += QLatin1Char(' ') + suite;
  }

  const QString haut = majuscules(instruction);
  bool unique = haut.contains(QLatin1String(" PRIMARY ")) || haut.contains(QLatin1String(" UNIQUE "));
  const int pIndex = position(haut, QStringLiteral(" INDEX "));
  const int pOn = position(haut, QStringLiteral(" ON "));
  if (pOn == 0 || pOn < pIndex + 7) incidentOracle();
  const QString index = sansGuillemets(sansProprietaire(Trim(Mid(instruction, pIndex + 7, pOn - pIndex - 7))));
  const QString apresOn = Mid(instruction, pOn + 4);
  const qsizetype parenthese = horsGuillemets(apresOn, QLatin1Char('('));
  if (parenthese < 0) incidentOracle();
  const QString table = sansGuillemets(sansProprietaire(Trim(apresOn.left(parenthese))));
  // The unique index <table>_PK is the key the Oracle writer gives a table,
  // one index over all its columns: each of them is a key column, and there
  // is nothing to ask about it.
  const bool cle = unique && egalSansCasse(index, table + QStringLiteral("_PK"));

  // Column by column; a view of what remains keeps a long list linear.
  QStringView reste = QStringView(apresOn).mid(parenthese + 1);
  for (;;) {
    const QStringView texte = reste.trimmed();
    const qsizetype virgule = horsGuillemets(texte, QLatin1Char(','));
    const bool derniere = virgule < 0;
    if (!derniere) {
      reste = texte.mid(virgule + 1);
      unique = cle;
    }
    const QString colonne =
        sansGuillemets(coupe(coupe(coupe(texte, QLatin1Char(' ')), QLatin1Char(',')), QLatin1Char(')')).toString());
    colonneIndex(ctx, reperes, index, table, colonne, unique, cle);
    if (ctx.Abandon || derniere) return true;
  }
}

void ReverseOracle::colonneIndex(ContexteReverse &ctx, Reperes &reperes, const QString &index, const QString &table,
                                 const QString &colonne, bool &unique, bool cle) {
  if (!cle && ctx.options().Coche2 && !reperes.tablesAvecCle.contains(table)) {
    const int r = questionClePrimaire(ctx, FormeQuestion::Oracle, table, colonne);
    if (r == vbCancel) return;
    if (r == vbYes) unique = true;
  }
  Reperes::Ligne *ligne = reperes.premiere(table, colonne);
  if (!ligne) return;
  const QString &l = ligne->texte;
  QString nouvelle;
  if (unique) {
    nouvelle = ColonneReverse::reclassee(l, QLatin1Char('A'), QStringLiteral("**"));
  } else {
    nouvelle = ColonneReverse::reclassee(l, QLatin1Char('B'), QStringLiteral("* "));
    ctx.ListeSet << CandidatJointure{index, table, colonne}.texte();
  }
  reperes.remplace(*ligne, nouvelle);
  if (clePrimaire(nouvelle)) reperes.tablesAvecCle.insert(table);
}

bool ReverseOracle::tableOracle(ContexteReverse &ctx, Reperes &reperes, const QString &ligne) {
  const int p = position(ligne, QStringLiteral(" TABLE "), true);
  const QString apresTable = sansProprietaire(Trim(Mid(ligne, p + 7)));
  const QString nom = apresTable.startsWith(QLatin1Char('"'))
                          ? sansGuillemets(apresTable.left(longueurNom(apresTable)))
                          : Trim(avant(Left(apresTable, kLargeurNom), QLatin1Char('(')));
  ctx.RecordCourant = nom;
  ctx.info(QStringLiteral("Table ") + aLargeur(nom, 16));
  ctx.ecritRecord(nom, QStringLiteral("Table "));

  for (;;) {
    if (ctx.finSource()) return false;
    QString l = Trim(ctx.litLigne());
    if (l.startsWith(QLatin1Char('('))) l.remove(0, 1);
    if (l.isEmpty()) continue;
    if (l.startsWith(QLatin1String(");"))) return true;

    // The name ends at the first blank, which the buffer's padding supplies
    // when the name ends the line.
    // A quoted name ends at its closing quote.
    const bool cite = l.startsWith(QLatin1Char('"'));
    const qsizetype blanc = cite ? longueurNom(l) : l.indexOf(QLatin1Char(' '));
    const QString colonne = cite ? sansGuillemets(l.left(blanc)) : Left(Trim(blanc < 0 ? l : l.left(blanc)), kLargeurNom);
    const QString type = blanc < 0 ? QString() : Trim(l.mid(blanc + 1));

    QString mot, texteTaille;
    const qsizetype ouvrante = type.indexOf(QLatin1Char('('));
    if (ouvrante >= 0) {
      mot = Trim(type.left(ouvrante));
      const qsizetype fermante = type.indexOf(QLatin1Char(')'), ouvrante + 1);
      if (fermante >= 0) texteTaille = Trim(type.mid(ouvrante + 1, fermante - ouvrante - 1));
    } else {
      mot = avant(type, QLatin1Char(' '));
    }
    const TypeOracle *t = typeOracle(majuscules(avant(mot, QLatin1Char(','))));
    if (!t) {
      ctx.TypeInconnu = true;
      return true;  // the column is dropped and its table ends
    }
    QString taille;
    if (t->taille == Taille::Texte) taille = tailleOuHuit(texteTaille);
    else if (t->taille == Taille::Somme) taille = tailleSomme(texteTaille);

    const QString ligneAtt = ligneColonne(QLatin1Char('C'), nom, colonne,
                                          aLargeur(colonne, 16) + QStringLiteral(" de ") + aLargeur(nom, 16),
                                          QLatin1String(t->format), taille);
    reperes.ajoute(ligneAtt);
    if (l.contains(QLatin1String(");"))) return true;
  }
}

void ReverseOracle::ecritSortie(ContexteReverse &ctx) {
  ctx.info(QStringLiteral("Analyse des colonnes..."));
  for (const QString &l : ctx.Liste.lignes()) ctx.ecritLigne(ColonneReverse::depuisTexte(l).ligneATT());

  ctx.info(QStringLiteral("Analyse des jointures..."));
  // The first primary key line of each column name, in list order.
  QHash<QString, int> cles;
  const QStringList &lignes = ctx.Liste.lignes();
  for (int i = 0; i < lignes.size(); ++i)
    if (lignes.at(i).size() > 93 && clePrimaire(lignes.at(i))) {
      const QString colonne = Trim(nomColonne(lignes.at(i)));
      if (!cles.contains(colonne)) cles.insert(colonne, i);
    }
  for (const QString &candidat : ctx.ListeSet) {
    const CandidatJointure jointure = CandidatJointure::depuisTexte(candidat);
    const auto trouve = cles.constFind(Trim(jointure.colonne));
    if (trouve == cles.constEnd()) continue;
    const QString &l = lignes.at(*trouve);
    ctx.Ligne.proprietaire = recordColonne(l);
    ctx.Ligne.membre = jointure.table;
    ctx.Ligne.nomSet = jointure.index;
    ctx.Ligne.description = Trim(ctx.Ligne.proprietaire) + QStringLiteral(" pointe sur ") + aLargeur(ctx.Ligne.membre, 16);
    ctx.EcritLigneSET();
  }
}

}  // namespace zo::physiq
