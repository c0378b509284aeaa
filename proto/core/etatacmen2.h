#pragma once
// The transaction dialog AcMen2 ("Description des transactions") as plain
// data: the transactions of one menu (`Menu`, FicheTransaction lines), the
// inputs of one transaction (SaisieTransaction, whose rules the preview's
// dialog shares), the buttons' states and the handlers.
//
// It edits the menu bar dialog's working list: Retour au menu principal
// writes the menu's lines back into it; the close box leaves it as it was.
// A transaction title is unique among all transactions: it is compared with
// the other lines of this dialog's list and with the working list's lines of
// the other menus.

#include <QString>
#include <QStringList>

#include "etatacmen1.h"
#include "saisietransaction.h"

namespace zo::proto {

class EtatAcMen2 {
 public:
  // The form's Load for the menu numbered modele.NumeroMenuCourant.
  EtatAcMen2(ModeleTraitement &modele, EtatAcMen1 &menuPrincipal);

  ModeleTraitement &modele;
  EtatAcMen1 &menuPrincipal;

  // ---- Controls --------------------------------------------------------------
  QString principal;  // the menu's line, trimmed
  QStringList Menu;   // FicheTransaction lines of the menu
  int MenuIndex = -1;
  SaisieTransaction saisie;
  bool Cde_AjoutEnabled = false;
  bool Cde_ModEnabled = false;
  bool Cde_SupEnabled = false;

  int PositionSelectionnee = -1;
  SuiteForme &suite;
  // Ajout champs asks the form to open the added fields dialog on
  // TitreAjoutChamps; the form clears it.
  bool ouvreAjoutChamps = false;

  // ---- Handlers ----------------------------------------------------------------
  void Menu_Click(int position);
  void Option_Click(int type);  // Option1 to Option4 as 0 to 3
  void table_Change();          // typed or chosen from the list
  void multi_Click();           // after the box changed
  void maitre_Click();
  void TitMenu_GotFocus();
  void TitMenu_Change() { proto::TitMenu_Change(saisie); }
  void IntMenu_GotFocus();
  void IntMenu_Change() { proto::IntMenu_Change(saisie); }
  void Cde_Nouv_Click();
  void Cde_Ajout_Click();
  void Cde_Mod_Click();
  void Cde_Sup_Click();
  void Cde_Chps_Click();
  void Cde_OK_Click();  // "&Retour au menu principal"

 private:
  // Every other transaction's title: this list's lines and the working
  // list's lines of the other menus.
  QStringList autresTitres() const;
  bool selectionValide() const { return PositionSelectionnee >= 0 && PositionSelectionnee < Menu.size(); }
};

}  // namespace zo::proto
