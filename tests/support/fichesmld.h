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
