#pragma once
// The preview's transaction dialog AcGraph2 ("Description de transaction"):
// the one transaction the preview shows, edited in place. Its rules are
// EtatAcGraph2's and the shared SaisieTransaction functions.

#include "controlestransaction.h"
#include "dialoguedefinition.h"
#include "etatacgraph2.h"

namespace zo::proto {

class AcGraph2 : public DialogueDefinition, public ControlesTransaction {
  Q_OBJECT
 public:
  AcGraph2(ModeleTraitement &modele, int position, QWidget *parent = nullptr);

  EtatAcGraph2 etat;
  QLabel *Entete = nullptr;  // "     Transaction", "Libellé", "Table"
  QPushButton *Cde_OK = nullptr;  // "&Valider"

 protected:
  void lit() override { ControlesTransaction::lit(etat.saisie); }
  void montreEtat() override { montre(etat.saisie); }
  SuiteForme &suite() override { return etat.suite; }
  QWidget *controle(Saisie s) const override { return ControlesTransaction::controle(s); }
  void focusEntre(QObject *objet) override;
};

}  // namespace zo::proto
