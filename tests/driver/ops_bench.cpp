// Driver operation of the speed measurement: bench-model writes a conceptual
// model of about N objects, built as the canvas and the dialogs build one.

#include <QtMath>

#include "../support/constructionmcd.h"
#include "driver.h"
#include "modeleconceptuel.h"

namespace {

using zo::mcd::ModeleConceptuel;

// Three tenths individus of six properties each; the rest binary relations,
// each with its two links (0,N and 1,N, so every relation becomes a table).
// N = 1000 gives 300 individus, 233 relations and 466 links; N = 2 gives two
// individus alone. Individus sit on a grid, each relation between its two.
void construit(ModeleConceptuel &m, int n) {
  int individus = qMax(1, qRound(n * 0.3));
  int relations = (n - individus) / 3;
  if (relations == 0) individus = n;
  const int colonnes = qMax(1, qCeil(qSqrt(individus * 1.5)));
  QList<int> ind;
  for (int k = 0; k < individus; ++k) {
    const double gauche = 300 + (k % colonnes) * 1500, haut = 300 + (k / colonnes) * 2400;
    const int i = construction::individu(m, QStringLiteral("IND%1").arg(k + 1, 4, 10, QLatin1Char('0')), gauche, haut,
                                         QStringLiteral("Individu numéro %1").arg(k + 1));
    for (int p = 1; p <= 6; ++p) {
      const bool numerique = p % 2 == 1;
      construction::propriete(m, true, i, QStringLiteral("I%1_P%2").arg(k + 1, 4, 10, QLatin1Char('0')).arg(p),
                              numerique ? QStringLiteral("Num ") : QStringLiteral("Char"),
                              QString::number(numerique ? 6 : 20 + p), p == 1 ? QStringLiteral("*") : QStringLiteral(" "),
                              QStringLiteral("Propriété %1 de l'individu %2").arg(p).arg(k + 1));
    }
    ind.append(i);
  }
  for (int k = 0; k < relations; ++k) {
    const int a = ind[k % individus], b = ind[(k + 1 + k / individus) % individus];
    const double gauche = (m.Texte1[a].Left + m.Texte1[b].Left) / 2 + 200;
    const double haut = (m.Texte1[a].Top + m.Texte1[b].Top) / 2 + 1200;
    const int r = construction::relation(m, QStringLiteral("REL%1").arg(k + 1, 4, 10, QLatin1Char('0')), gauche, haut,
                                         QStringLiteral("Relation numéro %1").arg(k + 1));
    construction::lien(m, r, a, QStringLiteral("0,N"));
    construction::lien(m, r, b, QStringLiteral("1,N"));
  }
}

[[maybe_unused]] const bool benchModel = zo::driver::enregistre(
    "bench-model", "N OUT.mcd  (writes a conceptual model of about N objects for the speed measurement)",
    [](const QStringList &a, QTextStream &, QTextStream &err) {
      bool nombre = false;
      const int n = a.size() == 2 ? a[0].toInt(&nombre) : 0;
      if (!nombre || n < 1 || n > 1000) {
        err << "usage: driver bench-model N OUT.mcd  (N from 1 to 1000)\n";
        return 2;
      }
      ModeleConceptuel m;
      m.MaxObjets = 1000;
      m.CreeFichiersTravail();
      construit(m, n);
      m.CheminModele = a[1];
      return m.SauveModele() ? 0 : 1;
    });

}  // namespace
