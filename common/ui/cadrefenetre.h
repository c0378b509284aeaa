#pragma once
// The frame of an editor's main window around its canvas: the grey frame
// `Cadre1` that holds the canvas, the scroll bars `barreH` and `barreV`
// (small change 100, large change 5000, maximum 24000) and the square
// `CarreNoir` in the corner between them, and how they are laid out when
// the window is resized.

#include <QColor>
#include <QLabel>
#include <QScrollBar>
#include <QWidget>

namespace zo {

struct CadreFenetre {
  QWidget *Cadre1 = nullptr;
  QScrollBar *barreH = nullptr;
  QScrollBar *barreV = nullptr;
  QLabel *CarreNoir = nullptr;

  // Creates the controls on `fond`; the scroll bars report their events
  // to `filtre` (the window's focus handling).
  static CadreFenetre cree(QWidget *fond, QObject *filtre, QColor carre);

  // Resize: the scroll bars along the bottom and the right of `fond`, the
  // corner square between them, the frame above and left of them, below
  // the toolbar `smart` while it is shown.
  void place(QWidget *fond, QWidget *smart, bool barreMontree) const;
};

}  // namespace zo
