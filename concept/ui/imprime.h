#pragma once
// The form Imprime ("Impression du M.C.D."): the number of pages the diagram
// takes, the printer set-up and the print. The page count and the print are
// EtatImprime's; the form mirrors its state.
//
// Use from the File menu ("&Imprimer..."), with the [Conceptuel] Max setting:
//   zo::mcd::Imprime::montre(modele, etat.MaxLignesBoite, this);

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "etatimprime.h"

namespace zo::mcd {

class Imprime : public QDialog {
  Q_OBJECT
 public:
  // The extent and the page count must have been computed (EtatImprime::prepare).
  Imprime(ModeleConceptuel &modele, const QString &maxLignesBoite, QWidget *parent = nullptr);

  // The extent, the page count, then the form shown modal; an empty drawing
  // is told and shows no form.
  static void montre(ModeleConceptuel &modele, const QString &maxLignesBoite, QWidget *parent = nullptr);

  EtatImprime etat;

  QLabel *Etiquette1 = nullptr;
  QLabel *NomModele = nullptr;
  QLabel *Libel = nullptr;
  QLabel *page = nullptr;
  QPushButton *Commande1 = nullptr;
  QPushButton *Commande2 = nullptr;
  QPushButton *Commande3 = nullptr;

  // Form_Load once the page count is known.
  void charge();

 public Q_SLOTS:
  void Commande1_Click();
  void Commande2_Click();
  void Commande3_Click();

 private:
  void montreEtat();
  void placePage();
};

}  // namespace zo::mcd
