/*
 * Declares a modeless-or-modal help dialog whose public child widgets belong to it through Qt
 * parenting; one slot toggles the target list, the other closes the form.
 */
#pragma once
// The help form Aide of the schema generator.

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace zo::physiq {

class Aide : public QDialog {
  Q_OBJECT
 public:
  explicit Aide(QWidget *parent = nullptr);

  QLabel *Image1 = nullptr;
  QLabel *Panneau = nullptr;
  QListWidget *sgbd = nullptr;
  QPushButton *Commande1 = nullptr;
  QPushButton *a1 = nullptr;

 public Q_SLOTS:
  void Commande1_Click();
  void a1_Click();

 protected:
  void closeEvent(QCloseEvent *evenement) override;
};

}  // namespace zo::physiq
