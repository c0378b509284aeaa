#pragma once
// Real mouse events on an editor's canvas, given in canvas twips. The
// window type has a canvas `cadre` and a tool palette `Image1`. Every click
// waits past the double-click interval, so two clicks are never taken as a
// double-click.

#include <QApplication>
#include <QTest>

#include "twips.h"

namespace zo::test {

inline QPoint px(double x, double y) { return (QPointF(x, y) * pixelsParTwip()).toPoint(); }

inline void attendDoubleClic() { QTest::qWait(QApplication::doubleClickInterval() + 20); }

template <class Fenetre>
void clic(Fenetre &d, double x, double y, Qt::MouseButton b = Qt::LeftButton) {
  QTest::mouseMove(d.cadre, px(x, y));
  QTest::mouseClick(d.cadre, b, {}, px(x, y));
  attendDoubleClic();
}

template <class Fenetre>
void presse(Fenetre &d, double x, double y, Qt::MouseButton b = Qt::LeftButton) {
  QTest::mousePress(d.cadre, b, {}, px(x, y));
}

template <class Fenetre>
void bouge(Fenetre &d, double x, double y) {
  QTest::mouseMove(d.cadre, px(x, y));
}

template <class Fenetre>
void lache(Fenetre &d, double x, double y, Qt::MouseButton b = Qt::LeftButton) {
  QTest::mouseRelease(d.cadre, b, {}, px(x, y));
  attendDoubleClic();
}

// A drag from one canvas point to another.
template <class Fenetre>
void glisse(Fenetre &d, double x1, double y1, double x2, double y2) {
  presse(d, x1, y1);
  bouge(d, (x1 + x2) / 2, (y1 + y2) / 2);
  bouge(d, x2, y2);
  lache(d, x2, y2);
}

// A click on the tool palette at (330, y) twips inside it.
template <class Fenetre>
void cliquePalette(Fenetre &d, double y) {
  QTest::mouseClick(d.Image1, Qt::LeftButton, {}, px(330, y));
  attendDoubleClic();
}

}  // namespace zo::test
