#pragma once
// The help form "Aide": three texts on the mock-up and its button "&Ok".

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <array>

namespace zo::maq {

class Aide : public QDialog {
  Q_OBJECT
 public:
  explicit Aide(QWidget *parent = nullptr);

  std::array<QLabel *, 3> Texte{};
  QPushButton *Ok = nullptr;

 public Q_SLOTS:
  void Ok_Click();
};

}  // namespace zo::maq
