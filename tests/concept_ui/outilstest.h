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

namespace zo::mcd::test {

inline QPoint px(double x, double y) { return Cadre::enPixels(QPointF(x, y)).toPoint(); }

// A main window as the splash opens it, shown (offscreen).
inline std::unique_ptr<Dessin> ouvreDessin(const QString &ligneCommande = QString()) {
  auto d = std::make_unique<Dessin>(etapesIntro(ligneCommande));
  d->show();
  QCoreApplication::processEvents();
  return d;
}

// Mouse actions on the canvas, at canvas twips. Every click waits past the
// double-click interval, so two clicks are never taken as a double-click.
inline void attendDoubleClic() { QTest::qWait(QApplication::doubleClickInterval() + 20); }

inline void clic(Dessin &d, double x, double y, Qt::MouseButton b = Qt::LeftButton) {
  QTest::mouseMove(d.cadre, px(x, y));
  QTest::mouseClick(d.cadre, b, {}, px(x, y));
  attendDoubleClic();
}

inline void presse(Dessin &d, double x, double y, Qt::MouseButton b = Qt::LeftButton) {
  QTest::mousePress(d.cadre, b, {}, px(x, y));
}

inline void bouge(Dessin &d, double x, double y) { QTest::mouseMove(d.cadre, px(x, y)); }

inline void lache(Dessin &d, double x, double y, Qt::MouseButton b = Qt::LeftButton) {
  QTest::mouseRelease(d.cadre, b, {}, px(x, y));
  attendDoubleClic();
}

// A drag from one canvas point to another.
inline void glisse(Dessin &d, double x1, double y1, double x2, double y2) {
  presse(d, x1, y1);
  bouge(d, (x1 + x2) / 2, (y1 + y2) / 2);
  bouge(d, x2, y2);
  lache(d, x2, y2);
}

// The tool k (1 pointer .. 5 link) clicked on the palette.
inline void outil(Dessin &d, int k) {
  const QPoint p = Cadre::enPixels(QPointF(330, 345 + 480 * (k - 1))).toPoint();
  QTest::mouseClick(d.Image1, Qt::LeftButton, {}, p);
  attendDoubleClic();
}

}  // namespace zo::mcd::test
