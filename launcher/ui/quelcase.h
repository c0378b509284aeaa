#pragma once
// The edition dialog QuelCase: four options, Visual, Web, SGBD and Données.
// "&Valider" writes the chosen one to zocase.ini, "&Abandonner" writes
// nothing, as Escape does; both start the launcher over from its splash
// (only the close box ends the launcher). The state lives
// in EtatQuelCase.

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "etatquelcase.h"

namespace zo::lanceur {

class QuelCase : public QDialog {
  Q_OBJECT
 public:
  explicit QuelCase(QWidget *parent = nullptr);

  EtatQuelCase etat;

  QLabel *Picture1 = nullptr;
  QLabel *SSPanel1 = nullptr;
  QFrame *SSPanel2 = nullptr;
  std::array<QRadioButton *, 4> ChoixCase{};
  QPushButton *Command3 = nullptr;  // "&Valider"
  QPushButton *Command1 = nullptr;  // "&Abandonner"

 public Q_SLOTS:
  void Command3_Click();
  void Command1_Click();

 protected:
  void keyPressEvent(QKeyEvent *e) override;
};

}  // namespace zo::lanceur
