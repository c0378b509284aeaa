#pragma once
// The form Imprime of both editors: the number of pages the diagram takes,
// the printer set-up and the print. The page count and the print are the
// state's (EtatFormeImprime); the form mirrors that state. An editor
// derives it, owns its state and attaches it once built.

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "etatformeimprime.h"

namespace zo {

class FormeImprime : public QDialog {
  Q_OBJECT
 public:
  // `titre`: the caption; `question`: the text of Etiquette1.
  FormeImprime(const QString &titre, const QString &question, QWidget *parent = nullptr);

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

 protected:
  void attache(EtatFormeImprime &etat) { etat_ = &etat; }
  // The extent, the page count, then the form shown modal; an empty drawing
  // is told and shows no form.
  void prepareEtMontre();

 private:
  void montreEtat();
  void placePage();
  EtatFormeImprime *etat_ = nullptr;
};

}  // namespace zo
