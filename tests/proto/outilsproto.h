#pragma once
// Small .mld models for the workbench's tests, written by the suite's own
// record encoder.

#include <QDir>
#include <QString>

#include "environnement.h"
#include "fichesmld.h"

namespace zo::test {

inline FicheMLD ficheTable(const QString &nom) { return ficheRecord(nom); }

// A stock model: ARTICLE (identifier REF, foreign key FAM, two columns) and
// FAMILLE (identifier CODE, a label), one unique index.
inline QList<FicheMLD> modeleStock() {
  return {ficheTable(QStringLiteral("ARTICLE")),
          ficheAttribut(QStringLiteral("ARTICLE"), QStringLiteral("REF"), QStringLiteral("Char"), 8, QStringLiteral("**"),
                        QStringLiteral("Référence")),
          ficheAttribut(QStringLiteral("ARTICLE"), QStringLiteral("LIBELLE"), QStringLiteral("Char"), 30),
          ficheAttribut(QStringLiteral("ARTICLE"), QStringLiteral("FAM"), QStringLiteral("Char"), 4, QStringLiteral("* ")),
          ficheAttribut(QStringLiteral("ARTICLE"), QStringLiteral("PRIX"), QStringLiteral("Num "), 9),
          ficheTable(QStringLiteral("FAMILLE")),
          ficheAttribut(QStringLiteral("FAMILLE"), QStringLiteral("CODE"), QStringLiteral("Char"), 4, QStringLiteral("**")),
          ficheAttribut(QStringLiteral("FAMILLE"), QStringLiteral("NOM"), QStringLiteral("Char"), 20),
          ficheIndex(QStringLiteral("ARTICLE"), QStringLiteral("IX_FAM"), {QStringLiteral("FAM")}, 0)};
}

inline bool ecritModele(const QString &chemin, const QList<FicheMLD> &fiches) {
  return EnvironnementTest::ecritOctets(chemin, encodeFichesMLD(fiches));
}

// Restores the current folder a test changes.
class GardeDossier {
 public:
  GardeDossier() : dossier_(QDir::currentPath()) {}
  ~GardeDossier() { QDir::setCurrent(dossier_); }
  const QString &dossier() const { return dossier_; }

 private:
  QString dossier_;
};

}  // namespace zo::test
