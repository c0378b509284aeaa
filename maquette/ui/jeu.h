#pragma once
// The test data dialog "Jeu d'essai": a *.maq file of any drive and folder
// to edit or delete. Browsing makes the folder the one of the test data
// files, where the record screens read and write them.

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "etatmaquette.h"

namespace zo::maq {

class Jeu : public QDialog {
  Q_OBJECT
 public:
  Jeu(EtatMaquette &etat, QWidget *parent = nullptr);

  QLabel *NomFic = nullptr;
  QLabel *Repertoire = nullptr;
  QListWidget *ListeFic = nullptr;
  QListWidget *ListeRep = nullptr;
  QComboBox *Drive = nullptr;
  QPushButton *editer = nullptr;
  QPushButton *supprimer = nullptr;
  QPushButton *quitter = nullptr;

  // The folder the lists show: the folder of the test data files.
  QString dossier() const { return etat_.dossierJeux(); }

 public Q_SLOTS:
  void ListeRep_Change(const QString &dossier);
  // ChangeUnite
  void Drive_Change(int index);
  void ListeFic_Click();
  void ListeFic_DblClick();
  // OuvreJeuEssai
  void editer_Click();
  // SupprimeJeuEssai
  void supprimer_Click();
  void quitter_Click();

 private:
  void montreFichiers();
  EtatMaquette &etat_;
  bool remplissage_ = false;
};

}  // namespace zo::maq
