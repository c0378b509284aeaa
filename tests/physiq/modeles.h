#pragma once
// Small logical models for the schema generator's tests, built record by
// record and written as .mld files.

#include <QList>
#include <QString>
#include <QStringList>

#include "environnement.h"
#include "fichemld.h"
#include "fichesmld.h"
#include "fichiers.h"
#include "golden.h"

namespace zo::physiq::essai {

inline FicheMLD table(const QString &nom, const QString &description = QString()) {
  return zo::test::ficheRecord(nom, description);
}

// `marques`: "**" key, "* " foreign key, "  " other.
inline FicheMLD colonne(const QString &table, const QString &nom, const QString &format, qint16 taille,
                        const QString &marques = QStringLiteral("  "), const QString &description = QString()) {
  return zo::test::ficheAttribut(table, nom, format, taille, marques, description);
}

inline FicheMLD index(const QString &table, const QString &nom, const QStringList &colonnes, bool unique) {
  return zo::test::ficheIndex(table, nom, colonnes, unique ? 1 : 0);
}

inline FicheMLD lien(const QString &proprietaire, const QString &membre, const QString &nom) {
  return zo::test::ficheLien(proprietaire, membre, nom);
}

// Two tables, a migrated key, an added index, date columns, a Num with
// decimals and one column of each other format. The records come in the
// order an editor may leave them: tables, columns, a set, then more columns.
inline QList<FicheMLD> modeleVentes() {
  const QString Char = QStringLiteral("Char"), Num = QStringLiteral("Num "), Date = QStringLiteral("Date");
  return {
      table(QStringLiteral("CLIENT"), QStringLiteral("Les clients")),
      colonne(QStringLiteral("CLIENT"), QStringLiteral("NUMCLI"), Num, 6, QStringLiteral("**"), QStringLiteral("Numéro du client")),
      colonne(QStringLiteral("CLIENT"), QStringLiteral("NOM"), Char, 30),
      colonne(QStringLiteral("CLIENT"), QStringLiteral("Prénom"), Char, 20),
      colonne(QStringLiteral("CLIENT"), QStringLiteral("DATE_NAIS"), Date, 0),
      table(QStringLiteral("COMMANDE"), QStringLiteral("Les commandes")),
      colonne(QStringLiteral("COMMANDE"), QStringLiteral("NUMCDE"), QStringLiteral("Long"), 0, QStringLiteral("**")),
      colonne(QStringLiteral("COMMANDE"), QStringLiteral("DATE_CDE"), Date, 0),
      colonne(QStringLiteral("COMMANDE"), QStringLiteral("MONTANT"), Num, 10, QStringLiteral("  "), QStringLiteral("Montant TTC")),
      lien(QStringLiteral("CLIENT"), QStringLiteral("COMMANDE"), QStringLiteral("PASSE")),
      colonne(QStringLiteral("COMMANDE"), QStringLiteral("NUMCLI"), Num, 6, QStringLiteral("* ")),
      colonne(QStringLiteral("COMMANDE"), QStringLiteral("QTE"), QStringLiteral("Int "), 0),
      colonne(QStringLiteral("COMMANDE"), QStringLiteral("REMISE"), QStringLiteral("Real"), 0),
      colonne(QStringLiteral("COMMANDE"), QStringLiteral("POIDS"), QStringLiteral("Dbl "), 0),
      colonne(QStringLiteral("COMMANDE"), QStringLiteral("PAYEE"), QStringLiteral("Bool"), 0),
      index(QStringLiteral("COMMANDE"), QStringLiteral("IX_CDE_DATE"), {QStringLiteral("NUMCLI"), QStringLiteral("DATE_CDE")}, false),
  };
}

// Writes the records, a table's record first where they name it before.
inline QString ecritModele(const QString &chemin, const QList<FicheMLD> &fiches) {
  EnvironnementTest::ecritOctets(chemin, encodeFichesMLD(zo::test::avecTables(fiches)));
  return chemin;
}

}  // namespace zo::physiq::essai
