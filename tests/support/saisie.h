#pragma once
// Typing and clicking in the dialogs under the offscreen platform.

#include <QApplication>
#include <QDialog>
#include <QTest>

namespace saisie {

// Runs the focus handlers queued by a focus move.
inline void suit() {
  for (int k = 0; k < 3; ++k) QCoreApplication::processEvents();
}

inline void clic(QWidget *w) {
  // Near the left edge: an option button only takes clicks on its circle and text.
  QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
  suit();
}

inline void focus(QWidget *w) {
  w->setFocus(Qt::TabFocusReason);
  suit();
}

inline void tape(QWidget *w, const QString &texte) {
  focus(w);
  QTest::keyClicks(w, texte);
  suit();
}

inline bool montreActif(QWidget &d) {
  d.show();
  QApplication::setActiveWindow(&d);
  const bool actif = QTest::qWaitForWindowActive(&d);
  suit();
  return actif;
}

}  // namespace saisie
