#pragma once
// The tool help form "Aide Outils": eight fixed texts, the pictures of the
// five tools, and its button.

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <array>

namespace zo::mcd {

class Aide : public QDialog {
  Q_OBJECT
 public:
  explicit Aide(QWidget *parent = nullptr);

  // Etiquette1..Etiquette8 (element 0 unused), as the form numbers them.
  std::array<QLabel *, 9> Etiquette{};
  // Image1 pointer, Image2 individu, Image3 relation, Image4 link, Image5
  // lasso (element 0 unused).
  std::array<QLabel *, 6> Image{};
  QPushButton *A1 = nullptr;

  // Shows the form modal.
  static void montre(QWidget *parent = nullptr);

 public Q_SLOTS:
  void A1_Click();
};

}  // namespace zo::mcd
