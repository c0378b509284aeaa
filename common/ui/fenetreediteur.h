#pragma once
// What both editors' main windows (Dessin) share around their canvas: the
// toolbar strip `smart` with its tip `Expl`, the frame `Cadre1` holding the
// canvas and its palette `Image1`, the two scroll bars and the corner
// square; their layout when the window is resized or the strip is shown or
// hidden; "Réafficher"; and closing through the editor's quit routine. Each
// editor's Dessin builds its toolbar, menus and canvas and says where its
// state is.

#include <QColor>
#include <QLabel>
#include <QMainWindow>
#include <QScrollBar>

#include "barreicones.h"
#include "elementmenu.h"

namespace zo {

class PaletteSouris;

class FenetreEditeur : public QMainWindow {
  Q_OBJECT
 public:
  explicit FenetreEditeur(QWidget *parent = nullptr);

  // Controls.
  BarreIcones *smart = nullptr;
  QLabel *Expl = nullptr;
  QScrollBar *barreH = nullptr;
  QScrollBar *barreV = nullptr;
  QWidget *Cadre1 = nullptr;
  PaletteSouris *Image1 = nullptr;
  QLabel *CarreNoir = nullptr;

  // Shows the state on the menus, the buttons, the caption and the canvas.
  virtual void rafraichit() = 0;
  // True once the quit routine has ended the program.
  bool sessionTerminee() const { return termine_; }

 public Q_SLOTS:
  // The scroll bars along the bottom and the right of the client area, the
  // corner square between them, the canvas frame above and left of them,
  // below the toolbar when it is shown.
  void Form_Resize();
  // "&Barre d'icônes": shows or hides the toolbar strip; the vertical bar
  // and the canvas frame move below it or up into its place.
  void BasculeBarreIcones();

 protected:
  // The central ground, the toolbar (creeBarre) on it, then the frame, the
  // scroll bars and the corner square of colour `carre`.
  void creeCadre(QColor carre);
  virtual void creeBarre() = 0;
  // The item "&Barre d'icônes" of the Options menu: checked while the
  // strip is shown.
  virtual ElementMenu &itemBarreIcones() = 0;
  // "Réa&fficher": the corner square and the scroll bars repaint.
  void reaffiche();

  // The editor's quit routine: true when the program ends (it then calls
  // termine).
  virtual bool quitte() = 0;
  // The program ends: the window closes, unless it is closing already.
  void termine();

  void resizeEvent(QResizeEvent *evenement) override;
  // Unload: quits through the quit routine, or stays open.
  void closeEvent(QCloseEvent *evenement) override;

 private:
  bool termine_ = false;
  bool dansQuitte_ = false;
};

}  // namespace zo
