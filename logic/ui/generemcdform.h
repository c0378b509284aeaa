#pragma once
// The dialog "Génération d'un modèle conceptuel": the file name, the folder,
// file and drive lists, "&Générer" and "&Quitter". The rules are
// EtatGenereMCD's; the form mirrors it.
//
// Use from "&Générer MCD..." once the model is saved:
//   zo::logique::GenereMCD::montre(modele, this);

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "generemcd.h"
#include "modelemld.h"

namespace zo::logique {

class GenereMCD : public QDialog {
  Q_OBJECT
 public:
  GenereMCD(ModeleMLD &modele, QWidget *parent = nullptr);
  static void montre(ModeleMLD &modele, QWidget *parent = nullptr);

  EtatGenereMCD etat;
  QLineEdit *NomGenere = nullptr;
  QLabel *Repertoire = nullptr;
  QListWidget *ListeFic = nullptr, *ListeRep = nullptr;
  QComboBox *ListeDrive = nullptr;
  QPushButton *Cmd_Genere = nullptr, *Cmd_Annuler = nullptr;

 private:
  void montreEtat();
  void genere();
  bool remplissage_ = false;
};

}  // namespace zo::logique
