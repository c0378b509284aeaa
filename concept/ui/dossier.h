#pragma once
// The form Dossier ("Constitution du dossier"): the documentation dossier of
// the model, printed or written as a text file. The checks and the runs are
// EtatDossier's; the form mirrors its state on the controls.
//
// Use from the File menu ("&Dossier..."):
//   zo::mcd::Dossier::montre(modele, this);

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "etatdossier.h"

namespace zo::mcd {

class Dossier : public QDialog {
  Q_OBJECT
 public:
  explicit Dossier(ModeleConceptuel &modele, QWidget *parent = nullptr);

  // Shows the form modal and returns when it is closed.
  static void montre(ModeleConceptuel &modele, QWidget *parent = nullptr);

  EtatDossier etat;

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
  bool eventFilter(QObject *objet, QEvent *evenement) override;

 private:
  void montreEtat();
  bool miseAJour_ = false;
};

}  // namespace zo::mcd
