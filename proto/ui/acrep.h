#pragma once
// The generation dialog acrep ("Lancement de la génération"), not modal:
// the output folder, the files it already holds, the regenerate check box,
// the target version and "&Générer", which runs the whole generation. Its
// state and the run live in `etat` (EtatAcrep); the form mirrors them.

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "etatacrep.h"

namespace zo::proto {

class AcMaq;

class Acrep : public QDialog {
  Q_OBJECT
 public:
  explicit Acrep(AcMaq &acmaq);

  EtatAcrep etat;

  QLabel *Etiquette1 = nullptr, *repertoire = nullptr;
  QListWidget *ListeRep = nullptr, *ListeFic = nullptr;
  QFrame *Cadre1 = nullptr;
  QCheckBox *Coche1 = nullptr;
  QLabel *Etiquette2 = nullptr;
  QGroupBox *SSFrame1 = nullptr;
  std::array<QRadioButton *, 3> OptVb{};
  QPushButton *Cde_OK = nullptr, *Cde_Fin = nullptr;
  QLabel *Dde = nullptr;

  void montreEtat();

 public Q_SLOTS:
  void ListeRep_Change(const QString &dossier);
  void Cde_OK_Click();
  void Cde_Fin_Click();

 protected:
  bool eventFilter(QObject *objet, QEvent *evenement) override;
  void closeEvent(QCloseEvent *evenement) override;

 private:
  AcMaq &acmaq_;
  bool enCours_ = false;
};

// Plugs the generation dialog and the log window into the main window.
void brancheGeneration();

}  // namespace zo::proto
