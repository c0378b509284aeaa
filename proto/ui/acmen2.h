#pragma once
// The transaction dialog AcMen2 ("Description des transactions"): the
// transactions of one menu, their type, table, options and called program,
// and the added fields of one of them through "Ajout &champs...". Its rules
// are EtatAcMen2's and the shared SaisieTransaction functions.

#include "controlestransaction.h"
#include "dialoguedefinition.h"
#include "etatacmen2.h"

namespace zo::proto {

class AcMen2 : public DialogueDefinition, public ControlesTransaction {
  Q_OBJECT
 public:
  AcMen2(ModeleTraitement &modele, EtatAcMen1 &menuPrincipal, QWidget *parent = nullptr);

  EtatAcMen2 etat;

  QLabel *Etiquette1 = nullptr;  // "Menu:"
  QLabel *principal = nullptr;
  QGroupBox *Cadre1 = nullptr;  // "Sous-Menus"
  QLabel *Entete = nullptr;     // the list's column headings
  QListWidget *Menu = nullptr;
  // The transaction's inputs: ControlesTransaction's.
  QPushButton *Cde_Ajout = nullptr;
  QPushButton *Cde_Mod = nullptr;
  QPushButton *Cde_Sup = nullptr;
  QPushButton *Cde_Nouv = nullptr;
  QPushButton *Cde_Chps = nullptr;
  QPushButton *Cde_OK = nullptr;

 protected:
  void lit() override;
  void montreEtat() override;
  SuiteForme &suite() override { return etat.suite; }
  QWidget *controle(Saisie s) const override { return ControlesTransaction::controle(s); }
  void focusEntre(QObject *objet) override;

 private:
  void ouvreAjoutChamps();
};

}  // namespace zo::proto
