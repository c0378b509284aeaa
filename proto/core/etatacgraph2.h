#pragma once
// The preview's transaction dialog AcGraph2 ("Description de transaction")
// as plain data: the inputs and rules of the transaction dialog
// (SaisieTransaction) on the one model line the preview shows. "&Valider"
// replaces that line in the model; the close box changes nothing.

#include "saisietransaction.h"

namespace zo::proto {

class EtatAcGraph2 {
 public:
  // Loading on the line at `position` of the model's `sousmenus`.
  EtatAcGraph2(ModeleTraitement &modele, int position);

  SaisieTransaction saisie;
  SuiteForme &suite;
  // Where the edited line stands once "&Valider" has placed it again.
  int position;

  // ---- Handlers ----------------------------------------------------------------
  void Option_Click(int type) { choisitType(saisie, type, m); }
  void table_Change() { ChoixTableTransaction(saisie, m); }
  // After the box changed: ticked, it also clears the called program.
  void multi_Click();
  void maitre_Click() { saisie.sousprogEnabled = saisie.maitre; }
  void TitMenu_GotFocus() { suite.selection = Saisie::TitMenu; }
  void TitMenu_Change() { proto::TitMenu_Change(saisie); }
  void IntMenu_GotFocus() { suite.selection = Saisie::IntMenu; }
  void IntMenu_Change() { proto::IntMenu_Change(saisie); }
  void Cde_OK_Click();

 private:
  ModeleTraitement &m;
};

}  // namespace zo::proto
