#pragma once
// The menu bar dialog AcMen1 ("Génération du menu principal") as plain
// data: the menu list `Menu`, the title and label boxes, the buttons' states,
// the hidden working list of transactions `sousmenus`, and the handlers.
//
// The dialog works on copies of the model's `menus` and `sousmenus`; the
// transaction dialog (EtatAcMen2) edits the copy of `sousmenus`. Valider puts
// both copies back into the model; Quitter and the close box drop them.

#include <QString>
#include <QStringList>

#include "dialoguesdefinition.h"
#include "modeletraitement.h"

namespace zo::proto {

class EtatAcMen1 {
 public:
  // The form's Load: copies of the model's two lists, blank saved title and
  // label.
  explicit EtatAcMen1(ModeleTraitement &modele);

  ModeleTraitement &modele;

  // ---- Controls --------------------------------------------------------------
  QStringList Menu;  // LigneMenu lines; the position is the menu number
  int MenuIndex = -1;
  QString TitMenu;
  QString IntMenu;
  bool Cde_AjoutEnabled = false;
  bool Cde_ModEnabled = false;
  bool Cde_SupEnabled = false;
  bool Cde_MenEnabled = false;
  ListeLignes sousmenus{true};  // hidden: the working transaction list
  ListeLignes duplic{true};     // hidden: scratch list of a deletion

  // ---- Form state --------------------------------------------------------------
  int PositionSelectionnee = -1;
  QString TitreSauve;
  QString IntituleSauve;

  SuiteForme suite;
  // SousMenu asks the form to open the transaction dialog on
  // NumeroMenuCourant; the form clears it.
  bool ouvreSousMenu = false;

  // ---- Handlers ----------------------------------------------------------------
  void Form_Activate();
  void Menu_Click(int position);
  void Menu_DblClick(int position);
  void TitMenu_GotFocus();
  void TitMenu_Change();
  void IntMenu_GotFocus();
  void IntMenu_Change();
  void Cde_Nouv_Click();
  void Cde_Ajout_Click();
  void Cde_Mod_Click();
  void Cde_Sup_Click() { SupprimeMenu(); }
  void Cde_Men_Click();
  void Cde_OK_Click();   // "&Valider"
  void Cde_Fin_Click();  // "&Quitter"

  void SupprimeMenu();

 private:
  // Ajouter and Modifier: the title checks, then the line; `garde` is the
  // position left out of the comparison (-1: none).
  bool controleTitre(int garde);
  void activeSelection(bool selection);
};

}  // namespace zo::proto
