#pragma once
// The test data editor "Editeur de jeux d'essai": the file as plain text,
// cut, copy and paste, a search ignoring letter case, and saving under the
// same or another .maq name.

#include <QAction>
#include <QDialog>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "editeurjeu.h"
#include "etatmaquette.h"

namespace zo::maq {

class Editeur : public QDialog {
  Q_OBJECT
 public:
  Editeur(EtatMaquette &etat, const QString &texte, QWidget *parent = nullptr);

  QMenuBar *menu = nullptr;
  QPlainTextEdit *Texte1 = nullptr;
  QAction *M_Enregistrer = nullptr;
  QAction *M_Quitter = nullptr;
  QAction *M_Couper = nullptr;
  QAction *M_Copier = nullptr;
  QAction *M_Coller = nullptr;
  QAction *M_Rechercher = nullptr;
  QAction *M_Suivant = nullptr;

  RechercheEditeur recherche;

 public Q_SLOTS:
  // EnregistreEditeur: true when the text was written.
  bool EnregistreEditeur();
  void M_Quitter_Click();
  void M_Couper_Click();
  void M_Copier_Click();
  void M_Coller_Click();
  void M_Rechercher_Click();
  void M_Suivant_Click();

 protected:
  bool eventFilter(QObject *objet, QEvent *evenement) override;
  // The close box and Escape act as "&Quitter".
  void reject() override;
  void resizeEvent(QResizeEvent *evenement) override;

 private:
  void selectionneTrouve();
  void modifie();
  EtatMaquette &etat_;
  bool quitte_ = false;
};

}  // namespace zo::maq
