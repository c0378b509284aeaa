#pragma once
// The form Dossier ("Constitution du dossier") of both editors: the
// documentation dossier of the model, printed or written as a text file.
// The checks and the runs are the state's (EtatFormeDossier); the form
// mirrors that state on its controls. An editor derives it, owns its state
// and attaches it once built.

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "etatformedossier.h"

namespace zo {

class FormeDossier : public QDialog {
  Q_OBJECT
 public:
  explicit FormeDossier(QWidget *parent = nullptr);

  QLabel *Etiquette1 = nullptr;
  std::array<QRadioButton *, 2> Coche{};
  QPushButton *Cde_Config = nullptr;
  QGroupBox *Frame1 = nullptr;
  QLabel *Etiquette2 = nullptr;
  QLineEdit *nomdos = nullptr;
  QPushButton *Commande1 = nullptr;
  QPushButton *Commande2 = nullptr;

 public Q_SLOTS:
  void Coche_Click(int index);
  void Cde_Config_Click();
  void nomdos_Change(const QString &texte);
  void Commande1_Click();
  void Commande2_Click();

 protected:
  // The form's Load on `etat`: the author's name, the proposed file name.
  void attache(EtatFormeDossier &etat);
  bool eventFilter(QObject *objet, QEvent *evenement) override;

 private:
  void montreEtat();
  EtatFormeDossier *etat_ = nullptr;
  bool miseAJour_ = false;
};

}  // namespace zo
