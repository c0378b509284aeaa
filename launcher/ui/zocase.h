#pragma once
// The launcher's bar, the form Zocase: menus, the toolbar of nine picture
// buttons Cde(0) to Cde(8) in the panel Panel3D1, and the label Explic that
// names the button under the mouse. The state lives in EtatZocase.

#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QToolButton>
#include <array>
#include <vector>

#include "etatzocase.h"

namespace zo::lanceur {

class Zocase : public QMainWindow {
  Q_OBJECT
 public:
  explicit Zocase(QWidget *parent = nullptr);

  EtatZocase etat;

  QFrame *Panel3D1 = nullptr;
  std::array<QToolButton *, 9> Cde{};
  QLabel *Explic = nullptr;
  std::array<QMenu *, 4> Menu{};
  // m1, m2, m3 and M4: the items of Menu(0) to Menu(3).
  std::array<std::vector<QAction *>, 4> elements;

  void Form_Load();
  // Keeps the window a bar across the top of the screen.
  void Form_Resize();
  // A menu item, or the toolbar button that stands for it.
  void execute(Ordre ordre);
  // The state shown on the controls.
  void affiche();

 protected:
  bool eventFilter(QObject *objet, QEvent *evenement) override;
  void resizeEvent(QResizeEvent *evenement) override;
  void changeEvent(QEvent *evenement) override;

 private:
  bool redimensionne_ = false;
};

}  // namespace zo::lanceur
