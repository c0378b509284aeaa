#pragma once
// The help form Aide of the web generator: three texts and "&Ok".

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>

namespace zo::web {

class Aide : public QWidget {
  Q_OBJECT
 public:
  explicit Aide(QWidget *parent = nullptr);

  std::array<QLabel *, 3> Panneau{};
  QPushButton *SSCommand1 = nullptr;

  static const std::array<QString, 3> &textes();

 Q_SIGNALS:
  void fermeture();

 public Q_SLOTS:
  void SSCommand1_Click() { Q_EMIT fermeture(); }
};

}  // namespace zo::web
