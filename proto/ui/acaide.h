#pragma once
// The help form AcAide of the workbench: three fixed texts, one per panel,
// and a button that closes it.

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <array>

namespace zo::proto {

class AcAide : public QDialog {
  Q_OBJECT
 public:
  explicit AcAide(QWidget *parent = nullptr);

  std::array<QLabel *, 3> Panneau{};
  QPushButton *Commande1 = nullptr;

  static const std::array<QString, 3> kTextes;

 public Q_SLOTS:
  void Commande1_Click();
};

}  // namespace zo::proto
