#pragma once
// Helpers of the ZoConcept window tests: a main window on a fresh
// environment, and mouse events on its canvas given in canvas twips.

#include <QApplication>
#include <QTest>
#include <memory>

#include "cadre.h"
#include "demarrage.h"
#include "dessin.h"
#include "environnement.h"
#include "profil.h"
#include "souris.h"

namespace zo::mcd::test {

using zo::test::attendDoubleClic;
using zo::test::bouge;
using zo::test::clic;
using zo::test::glisse;
using zo::test::lache;
using zo::test::presse;
using zo::test::px;

// A main window as the splash opens it, shown (offscreen).
inline std::unique_ptr<Dessin> ouvreDessin(const QString &ligneCommande = QString()) {
  auto d = std::make_unique<Dessin>(etapesIntro(ligneCommande));
  d->show();
  QCoreApplication::processEvents();
  return d;
}

// The tool k (1 pointer .. 5 link) clicked on the palette.
inline void outil(Dessin &d, int k) { zo::test::cliquePalette(d, 345 + 480 * (k - 1)); }

}  // namespace zo::mcd::test
