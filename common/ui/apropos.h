#pragma once
// The about box shared by every program: "A propos de Zo Case".

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "profil.h"  // nomAuteur()

namespace zo {

class Apropos : public QDialog {
  Q_OBJECT
 public:
  explicit Apropos(QWidget *parent = nullptr);

  QLabel *Image1 = nullptr;
  QLabel *Image2 = nullptr;
  QLabel *Label1 = nullptr;
  QLabel *version = nullptr;
  QPushButton *Commande1 = nullptr;

  // Shows the box modal and returns when it is closed.
  static void montre(QWidget *parent = nullptr);

 public Q_SLOTS:
  void Commande1_Click();

 protected:
  void keyPressEvent(QKeyEvent *evenement) override;
  void closeEvent(QCloseEvent *evenement) override;

 private:
  bool fermable_ = false;
};

}  // namespace zo
