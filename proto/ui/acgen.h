#pragma once
// The Access database dialog acgen ("Génération base Access"), not modal:
// the version options, the trace check box and "&Générer", which builds
// the database of the open logical model. Its state and the build live in
// `etat` (EtatAcgen); the form mirrors them.

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "etatacgen.h"

namespace zo::proto {

class AcMaq;

class Acgen : public QDialog {
  Q_OBJECT
 public:
  explicit Acgen(AcMaq &acmaq);

  EtatAcgen etat;

  QFrame *Etiquette4 = nullptr;
  QLabel *SSPanel1 = nullptr, *SSPanel2 = nullptr, *SSPanel3 = nullptr;
  QGroupBox *Panel = nullptr;
  std::array<QRadioButton *, 2> Version{};
  QFrame *Etiquette1 = nullptr;
  QLabel *Etiquette1Texte = nullptr;
  QLabel *Etiquette2 = nullptr, *Etiquette3 = nullptr;
  QCheckBox *Coche = nullptr;
  QPushButton *Cmd_Import = nullptr, *Cmd_Annuler = nullptr;

  // Mirrors the state on the controls.
  void montreEtat();

 public Q_SLOTS:
  void Cmd_Import_Click();
  void Cmd_Annuler_Click();

 protected:
  void closeEvent(QCloseEvent *evenement) override;

 private:
  void litControles();
  AcMaq &acmaq_;
  bool construction_ = false;  // a build of this dialog runs
  bool verrou_ = false;        // the lock as the main window last showed it
};

}  // namespace zo::proto
