#pragma once
// Builders of .mld record, attribute and index records for the tests.

#include <QString>
#include <QStringList>

#include "fichemld.h"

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

inline FicheMLD ficheIndex(const QString &record, const QString &nom, const QStringList &colonnes, qint16 unique) {
  FicheMLD f;
  f.type = FicheIndex;
  f.nomRecord = record;
  f.nomIndex = nom;
  for (int k = 0; k < colonnes.size() && k < 7; ++k) f.colonnes[k] = colonnes[k];
  f.unique = unique;
  return f;
}

}  // namespace zo::test
