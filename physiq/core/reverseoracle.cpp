#include "reverseoracle.h"

#include <QStringView>

#include "plateforme.h"
#include "reversesemantique.h"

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

QStringView coupe(QStringView texte, QChar c) {
  const qsizetype p = texte.indexOf(c);
  return (p < 0 ? texte : texte.left(p)).trimmed();
}

// A name given as OWNER.NAME: the part after the first ".".
QString sansProprietaire(const QString &nom) {
  const qsizetype p = nom.indexOf(QLatin1Char('.'));
  return p < 0 ? nom : nom.mid(p + 1);
}

// The record and column of a ColonneReverse line, trimmed, and whether it
// is marked a primary key column, read in place: each index column looks
// through the whole list.
QStringView vueTrim(QStringView v) {
  while (!v.isEmpty() && v.front() == QLatin1Char(' ')) v = v.mid(1);
  while (!v.isEmpty() && v.back() == QLatin1Char(' ')) v.chop(1);
  return v;
}
QStringView recordVu(const QString &ligne) { return vueTrim(QStringView(ligne).mid(4, 16)); }
QStringView colonneVue(const QString &ligne) { return vueTrim(QStringView(ligne).mid(20, 16)); }
bool clePrimaire(const QString &ligne) {
  return ligne.size() >= 95 && ligne.at(93) == QLatin1Char('*') && ligne.at(94) == QLatin1Char('*');
}

[[noreturn]] void incident() { throw EchecReverse{false, kErreurIncident}; }

}  // namespace

void ReverseOracle::lit(ContexteReverse &ctx) const {
  ctx.Liste.vide();
  ctx.ListeSet.clear();
  while (!ctx.finSource()) {
    const QString ligne = ctx.litLigne();
    if (ligne.startsWith(QLatin1String("/*"))) continue;
    if (majuscules(Left(ligne, 3)) == QLatin1String("REM")) continue;
    if (!contient(ligne, QStringLiteral("CREATE "), true)) continue;
    bool suite = true;
    if (contient(ligne, QStringLiteral(" INDEX "), true)) suite = indexOracle(ctx, ligne);
    else if (contient(ligne, QStringLiteral(" TABLE "), true)) suite = tableOracle(ctx, ligne);
    if (ctx.Abandon) return;
    if (!suite) break;
  }
  ecritSortie(ctx);
}

bool ReverseOracle::indexOracle(ContexteReverse &ctx, const QString &ligne) {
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
  if (pOn == 0 || pOn < pIndex + 7) incident();
  const QString index = sansProprietaire(Trim(Mid(instruction, pIndex + 7, pOn - pIndex - 7)));
  const QString apresOn = Mid(instruction, pOn + 4);
  const qsizetype parenthese = apresOn.indexOf(QLatin1Char('('));
  if (parenthese < 0) incident();
  const QString table = sansProprietaire(Trim(apresOn.left(parenthese)));

  // Column by column; a view of what remains keeps a long list linear.
  QStringView reste = QStringView(apresOn).mid(parenthese + 1);
  for (;;) {
    const QStringView texte = reste.trimmed();
    const qsizetype virgule = texte.indexOf(QLatin1Char(','));
    const bool derniere = virgule < 0;
    if (!derniere) {
      reste = texte.mid(virgule + 1);
      unique = false;
    }
    const QString colonne = coupe(coupe(coupe(texte, QLatin1Char(' ')), QLatin1Char(',')), QLatin1Char(')')).toString();
    colonneIndex(ctx, index, table, colonne, unique);
    if (ctx.Abandon || derniere) return true;
  }
}

void ReverseOracle::colonneIndex(ContexteReverse &ctx, const QString &index, const QString &table,
                                 const QString &colonne, bool &unique) {
  if (ctx.options().Coche2) {
    bool cleChoisie = false;
    for (const QString &l : ctx.Liste.lignes())
      if (recordVu(l) == table && clePrimaire(l)) {
        cleChoisie = true;
        break;
      }
    if (!cleChoisie) {
      const int r = questionClePrimaire(ctx, FormeQuestion::Oracle, table, colonne);
      if (r == vbCancel) return;
      if (r == vbYes) unique = true;
    }
  }
  const QStringList &lignes = ctx.Liste.lignes();
  for (int i = 0; i < lignes.size(); ++i) {
    if (recordVu(lignes.at(i)) != table || colonneVue(lignes.at(i)) != colonne) continue;
    const QString l = lignes.at(i);
    if (unique) {
      ctx.Liste.remplace(i, QLatin1Char('A') + Mid(l, 2) + QStringLiteral("**"));
    } else {
      ctx.Liste.remplace(i, QLatin1Char('B') + Mid(l, 2) + QStringLiteral("* "));
      ctx.ListeSet << aLargeur(index, 16) + aLargeur(table, 16) + colonne;
    }
    return;
  }
}

bool ReverseOracle::tableOracle(ContexteReverse &ctx, const QString &ligne) {
  const int p = position(ligne, QStringLiteral(" TABLE "), true);
  const QString nom = Trim(avant(Left(sansProprietaire(Trim(Mid(ligne, p + 7))), 16), QLatin1Char('(')));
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
    const qsizetype blanc = l.indexOf(QLatin1Char(' '));
    const QString colonne = Left(Trim(blanc < 0 ? l : l.left(blanc)), 16);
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

    ctx.Liste.ajoute(ligneColonne(QLatin1Char('C'), nom, colonne,
                                  aLargeur(colonne, 16) + QStringLiteral(" de ") + aLargeur(nom, 16),
                                  QLatin1String(t->format), taille));
    if (l.contains(QLatin1String(");"))) return true;
  }
}

void ReverseOracle::ecritSortie(ContexteReverse &ctx) {
  ctx.info(QStringLiteral("Analyse des colonnes..."));
  for (const QString &l : ctx.Liste.lignes()) ctx.ecritLigne(Mid(l, 2));

  ctx.info(QStringLiteral("Analyse des jointures..."));
  for (const QString &candidat : ctx.ListeSet) {
    const QString colonne = Trim(Mid(candidat, 33));
    for (const QString &l : ctx.Liste.lignes()) {
      if (l.size() <= 93 || colonneVue(l) != colonne || !clePrimaire(l)) continue;
      ctx.Ligne.proprietaire = recordColonne(l);
      ctx.Ligne.membre = Mid(candidat, 17, 16);
      ctx.Ligne.nomSet = Left(candidat, 16);
      ctx.Ligne.description = Trim(ctx.Ligne.proprietaire) + QStringLiteral(" pointe sur ") + aLargeur(ctx.Ligne.membre, 16);
      ctx.EcritLigneSET();
      break;
    }
  }
}

}  // namespace zo::physiq
