#pragma once
// Builders of .mld record, attribute and index records for the tests.

#include <QString>
#include <QStringList>

#include "fichemld.h"
#include "texte.h"

namespace zo::test {

inline FicheMLD ficheRecord(const QString &nom, const QString &description = {}) {
  FicheMLD f;
  f.type = FicheRecord;
  f.nomRecord = nom;
  f.description = description;
  return f;
}

inline FicheMLD ficheAttribut(const QString &record, const QString &nom, const QString &format = QStringLiteral("Char"),
                              qint16 taille = 10, const QString &drapeaux = QStringLiteral("  "),
                              const QString &description = {}) {
  FicheMLD f;
  f.type = FicheAttribut;
  f.nomRecord = record;
  f.nomAttribut = nom;
  f.format = format;
  f.taille = taille;
  f.cle = drapeaux.left(1);
  f.primaire = drapeaux.mid(1, 1);
  f.description = description;
  return f;
}

inline FicheMLD ficheLien(const QString &proprietaire, const QString &membre, const QString &nom) {
  FicheMLD f;
  f.type = FicheSet;
  f.proprietaire = proprietaire;
  f.membre = membre;
  f.nomSet = nom;
  return f;
}

inline FicheMLD ficheIndex(const QString &record, const QString &nom, const QStringList &colonnes, qint16 unique) {
  FicheMLD f;
  f.type = FicheIndex;
  f.nomRecord = record;
  f.nomIndex = nom;
  for (int k = 0; k < colonnes.size() && k < 7; ++k) f.colonnes[k] = colonnes[k];
  f.unique = unique;
  return f;
}

// The records with, first, a table record for every table that they name
// (trimmed, exact case) before its own record or without one: a model as
// the editor writes it, which every program reads whole.
inline QList<FicheMLD> avecTables(const QList<FicheMLD> &fiches) {
  QStringList lues, manquantes;
  for (const FicheMLD &f : fiches) {
    QStringList noms = {Trim(f.nomRecord)};
    if (f.type == FicheSet) noms = {Trim(f.proprietaire), Trim(f.membre)};
    for (const QString &nom : noms) {
      if (f.type == FicheRecord) lues << nom;
      else if (!nom.isEmpty() && !lues.contains(nom) && !manquantes.contains(nom)) manquantes << nom;
    }
  }
  QList<FicheMLD> tables;
  for (const QString &nom : std::as_const(manquantes)) tables << ficheRecord(nom);
  return tables + fiches;
}

// A table of four texts of 255 characters with an index over the four: in
// one byte a character its key stays within the server's key length, in
// four (utf8mb4) it would not.
inline QList<FicheMLD> modeleIndexLong() {
  QList<FicheMLD> m = {ficheRecord(QStringLiteral("Libelle")),
                       ficheAttribut(QStringLiteral("Libelle"), QStringLiteral("code"), QStringLiteral("Long"), 0,
                                     QStringLiteral("**"))};
  QStringList textes;
  for (int n = 1; n <= 4; ++n) {
    textes << QStringLiteral("texte%1").arg(n);
    m << ficheAttribut(QStringLiteral("Libelle"), textes.last(), QStringLiteral("Char"), 255);
  }
  return m << ficheIndex(QStringLiteral("Libelle"), QStringLiteral("ix_textes"), textes, 0);
}

// A table Centre linked 1,1 to `liens` individus (a foreign key to each)
// with one index of the model's own: ZoPhysiq's MySQL script makes liens + 2
// indexes on it (its key, one a foreign key, the model's), ZoWeb's one more
// (the key of its zocase_cpt).
inline QList<FicheMLD> modeleIndexNombreux(int liens) {
  QList<FicheMLD> m = {ficheRecord(QStringLiteral("Centre")),
                       ficheAttribut(QStringLiteral("Centre"), QStringLiteral("num"), QStringLiteral("Long"), 0,
                                     QStringLiteral("**"))};
  for (int n = 1; n <= liens; ++n)
    m << ficheAttribut(QStringLiteral("Centre"), QStringLiteral("lien%1").arg(n), QStringLiteral("Long"), 0,
                       QStringLiteral("* "));
  return m << ficheIndex(QStringLiteral("Centre"), QStringLiteral("ix_num_lien1"),
                         {QStringLiteral("num"), QStringLiteral("lien1")}, 0);
}

// Tables at the MariaDB limits a MySQL script must stay within, `plus`
// bytes past them: at 0 each is exactly at its limit in ZoPhysiq's script,
// while ZoWeb's gives every row 4 bytes more (its zocase_cpt), so 4 less
// bring it there. In latin1, a Char of more than 255 is a VARCHAR.
// Fiche: an index IX_LONG over three texts of 999, a number of 63 digits
// (29 bytes), a date (3) and a Char of 43 + plus: a key of 3072 + plus bytes.
inline QList<FicheMLD> modeleCleLongue(int plus) {
  const QString t = QStringLiteral("Fiche");
  QList<FicheMLD> m = {ficheRecord(t), ficheAttribut(t, QStringLiteral("code"), QStringLiteral("Long"), 0, QStringLiteral("**"))};
  const QStringList colonnes = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("n"),
                                QStringLiteral("jour"), QStringLiteral("d")};
  for (const QString &c : colonnes.mid(0, 3)) m << ficheAttribut(t, c, QStringLiteral("Char"), 999);
  m << ficheAttribut(t, QStringLiteral("n"), QStringLiteral("Num "), 63) << ficheAttribut(t, QStringLiteral("jour"), QStringLiteral("Date"), 0)
    << ficheAttribut(t, QStringLiteral("d"), QStringLiteral("Char"), qint16(43 + plus));
  return m << ficheIndex(t, QStringLiteral("ix_long"), colonnes, 0);
}

// Notes: a key, 65 texts of 999 and one of 451 + plus: a row of 65,535 +
// plus bytes, which the server's pages keep (each long text stands there
// for 21 bytes).
inline QList<FicheMLD> modeleLigneLongue(int plus) {
  const QString t = QStringLiteral("Notes");
  QList<FicheMLD> m = {ficheRecord(t), ficheAttribut(t, QStringLiteral("num"), QStringLiteral("Long"), 0, QStringLiteral("**"))};
  for (int n = 1; n <= 65; ++n) m << ficheAttribut(t, QStringLiteral("texte%1").arg(n), QStringLiteral("Char"), 999);
  return m << ficheAttribut(t, QStringLiteral("reste"), QStringLiteral("Char"), qint16(451 + plus));
}

// Releve: a key, 31 texts of 255, one column of every other format and a
// text of 157 + plus: 8,125 + plus bytes in its page, the most InnoDB keeps.
inline QList<FicheMLD> modeleLignePage(int plus) {
  const QString t = QStringLiteral("Releve");
  QList<FicheMLD> m = {ficheRecord(t), ficheAttribut(t, QStringLiteral("num"), QStringLiteral("Long"), 0, QStringLiteral("**"))};
  for (int n = 1; n <= 31; ++n) m << ficheAttribut(t, QStringLiteral("mesure%1").arg(n), QStringLiteral("Char"), 255);
  const char *formats[][2] = {{"montant", "Num "}, {"jour", "Date"}, {"vu", "Bool"}, {"rang", "Int "}, {"taux", "Real"}, {"poids", "Dbl "}};
  for (const auto &f : formats) m << ficheAttribut(t, QLatin1String(f[0]), QLatin1String(f[1]), 10);
  return m << ficheAttribut(t, QStringLiteral("note"), QStringLiteral("Char"), qint16(157 + plus));
}

// Jury: an identifier of 32 + plus whole numbers and one more number out
// of it, so that the table has the same 33 columns either side: its key
// index (JURY_PK) has 32 + plus columns, the most MariaDB takes in one key
// at 0 (MySQL itself takes 16).
inline QList<FicheMLD> modeleClePartiesNombreuses(int plus) {
  const QString t = QStringLiteral("Jury");
  QList<FicheMLD> m = {ficheRecord(t)};
  for (int n = 1; n <= 33; ++n)
    m << ficheAttribut(t, QStringLiteral("p%1").arg(n), QStringLiteral("Int "), 0,
                       n <= 32 + plus ? QStringLiteral("**") : QStringLiteral("  "));
  return m;
}

// Large: a key and 1,016 + plus texts of one character: 1,017 + plus
// columns, the most InnoDB keeps in a table (ZoWeb's gives it one more).
inline QList<FicheMLD> modeleColonnesNombreuses(int plus) {
  const QString t = QStringLiteral("Large");
  QList<FicheMLD> m = {ficheRecord(t), ficheAttribut(t, QStringLiteral("num"), QStringLiteral("Long"), 0, QStringLiteral("**"))};
  for (int n = 1; n <= 1016 + plus; ++n) m << ficheAttribut(t, QStringLiteral("c%1").arg(n), QStringLiteral("Char"), 1);
  return m;
}

// Models whose tables the generators must refuse, as the logical model
// generation makes them: a reflexive relation (Élève 0,N / 0,1 Parrainer
// migrates the key into its own table), a table linked twice to one parent,
// two names that the scripts write alike, and two tables that they write
// alike (accents folded, capitals as small letters). `ligne` is the line of the refusal that names the
// table and the column, or the two tables.
struct ModeleEnDouble {
  const char *cas;
  QList<FicheMLD> fiches;
  QString ligne;
};

inline QList<ModeleEnDouble> modelesColonnesEnDouble() {
  const auto s = [](const char *t) { return QString::fromUtf8(t); };
  return {
      {"reflexive relation",
       {ficheRecord(s("Élève")), ficheRecord(s("Classe")),
        ficheAttribut(s("Élève"), s("NuméroÉlève"), s("Long"), 0, s("**")),
        ficheAttribut(s("Élève"), s("Nom"), s("Char"), 30),
        ficheAttribut(s("Classe"), s("Code"), s("Char"), 4, s("**")),
        ficheAttribut(s("Élève"), s("NuméroÉlève"), s("Long"), 0, s("* "))},
       s("- Élève : NuméroÉlève (2 fois)")},
      {"two links to one parent",
       {ficheRecord(s("PERSONNE")), ficheRecord(s("order")),
        ficheAttribut(s("PERSONNE"), s("idp"), s("Long"), 0, s("**")),
        ficheAttribut(s("order"), s("idc"), s("Long"), 0, s("**")),
        ficheAttribut(s("order"), s("idp"), s("Long"), 0, s("* ")),
        ficheAttribut(s("order"), s("idp"), s("Long"), 0, s("* "))},
       s("- order : idp (2 fois)")},
      {"names written alike",
       {ficheRecord(s("Tarif")), ficheAttribut(s("Tarif"), s("Clé"), s("Char"), 4, s("**")),
        ficheAttribut(s("Tarif"), s("CLE"), s("Char"), 4)},
       s("- Tarif : Clé et CLE")},
      {"tables written alike",
       {ficheRecord(s("Séjour")), ficheRecord(s("Sejour")),
        ficheAttribut(s("Séjour"), s("N°_Séjour"), s("Long"), 0, s("**")),
        ficheAttribut(s("Séjour"), s("Entrée"), s("Date"), 0),
        ficheAttribut(s("Sejour"), s("Code_Sej"), s("Char"), 6, s("**")),
        ficheAttribut(s("Sejour"), s("Motif"), s("Char"), 40)},
       s("- Séjour et Sejour")},
      {"tables written alike in capitals",
       {ficheRecord(s("CATÉGORIE"), s("Catégories de produits")), ficheRecord(s("CATEGORIE"), s("Autre")),
        ficheAttribut(s("CATÉGORIE"), s("code_cat"), s("Char"), 4, s("**")),
        ficheAttribut(s("CATEGORIE"), s("num"), s("Long"), 0, s("**"))},
       s("- CATÉGORIE et CATEGORIE")},
  };
}

}  // namespace zo::test
