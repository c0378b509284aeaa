/*
 * Edits the menu bar as a list in which a menu is known by its position alone, while the lines of
 * `sousmenus` begin with the number of the menu they belong to. Adding and modifying leave those
 * numbers valid; a deletion has to renumber the lines of the later menus. A menu's transactions
 * are opened by putting its number in the model and raising `ouvreSousMenu`. Both lists go back to
 * the model in `Cde_OK_Click`.
 */
#include "etatacmen1.h"

#include "plateforme.h"
#include "texte.h"

namespace zo::proto {

EtatAcMen1::EtatAcMen1(ModeleTraitement &m) : modele(m) {
  Menu = m.menus.lignes();
  sousmenus.remplit(m.sousmenus.lignes());
  SourisNormale();
}

void EtatAcMen1::Form_Activate() { SourisNormale(); }

// Ajouter off and the other three on after a selection; the reverse for a
// new menu.
void EtatAcMen1::activeSelection(bool selection) {
  Cde_AjoutEnabled = !selection;
  Cde_ModEnabled = Cde_MenEnabled = Cde_SupEnabled = selection;
}

void EtatAcMen1::Menu_Click(int position) {
  if (position < 0 || position >= Menu.size()) return;
  MenuIndex = PositionSelectionnee = position;
  modele.IndexMenuCourant = position;
  const LigneMenu ligne = LigneMenu::depuisTexte(Menu[position]);
  TitMenu = TitreSauve = Trim(ligne.titre);
  IntMenu = IntituleSauve = Trim(ligne.intitule);
  activeSelection(true);
  suite.focus = Saisie::TitMenu;
}

void EtatAcMen1::Menu_DblClick(int position) {
  Menu_Click(position);
  // `Menu_Click` ignores a position outside the list and keeps the former selection. With menu 1
  // selected, a double-click at -1 stops here instead of opening menu 1.
  if (PositionSelectionnee == position) Cde_Men_Click();
}

void EtatAcMen1::TitMenu_GotFocus() {
  suite.selection = Saisie::TitMenu;
  // An empty title means a new menu. `Cde_Nouv_Click` touches no button: it empties the box and
  // asks for the focus, and Ajouter comes on here.
  if (TitMenu.isEmpty()) activeSelection(false);
}

void EtatAcMen1::IntMenu_GotFocus() { suite.selection = Saisie::IntMenu; }

void EtatAcMen1::TitMenu_Change() {
  if (refuseTropLong(TitMenu, kLimiteTitre, kRegleTitreMenu, TitreSauve)) suite.selection = Saisie::TitMenu;
}

void EtatAcMen1::IntMenu_Change() {
  if (refuseTropLong(IntMenu, kLimiteIntitule, kRegleIntituleMenu, IntituleSauve)) suite.selection = Saisie::IntMenu;
}

void EtatAcMen1::Cde_Nouv_Click() {
  TitMenu.clear();
  IntMenu.clear();
  TitreSauve.clear();
  IntituleSauve.clear();
  modele.IndexMenuCourant = 999;
  suite.focus = Saisie::TitMenu;
}

bool EtatAcMen1::controleTitre(int garde) {
  TitMenu = blancsEnSoulignes(TitMenu);
  for (int i = 0; i < Menu.size(); ++i) {
    // Modifier on menu 2 passes 2, so the menu may keep its own title; -1 equals no position and
    // every line is compared.
    if (i == garde) continue;
    if (memeTitre(LigneMenu::depuisTexte(Menu[i]).titre, TitMenu)) {
      messageErreur(kMessageTitreMenuUtilise);
      TitMenu = TitreSauve;
      suite.focusEtSelection(Saisie::TitMenu);
      return false;
    }
  }
  if (TitMenu.isEmpty() || TitMenu.size() > kLimiteTitre) {
    messageLimite(kRegleTitreMenu, kLimiteTitre);
    TitMenu = TitreSauve;
    suite.focus = Saisie::TitMenu;
    return false;
  }
  return true;
}

void EtatAcMen1::Cde_Ajout_Click() {
  if (!controleTitre(-1)) return;
  // The new menu goes to the end, so the earlier menus keep their numbers and `sousmenus` needs no
  // change. A long label is cut; a long title was refused above.
  Menu.append(LigneMenu{TitMenu, Left(IntMenu, kLimiteIntitule)}.texte(70));
  Cde_Nouv_Click();
}

void EtatAcMen1::Cde_Mod_Click() {
  if (PositionSelectionnee < 0 || PositionSelectionnee >= Menu.size()) return;
  if (!controleTitre(modele.IndexMenuCourant)) return;
  Menu[PositionSelectionnee] = LigneMenu{TitMenu, Left(IntMenu, kLimiteIntitule)}.texte(60);
  Cde_Nouv_Click();
}

void EtatAcMen1::SupprimeMenu() {
  const int supprime = PositionSelectionnee;
  if (supprime < 0 || supprime >= Menu.size()) return;
  Menu.removeAt(supprime);
  modele.NumeroMenuCourant = LigneSousMenu::champNumero(supprime);
  // Transactions of the deleted menu go; those of later menus follow their
  // menu up one place, the whole number field rewritten.
  duplic.vide();
  while (sousmenus.nombre() > 0) {
    const QString ligne = sousmenus.at(0);
    sousmenus.retire(0);
    // A line whose number names no menu stays as it is.
    const int numero = LigneSousMenu::numeroLu(ligne);
    if (numero == supprime) continue;
    // With menu 1 deleted, a line of menu 2 is rewritten for menu 1, and a line of menu 0 passes
    // unchanged. Without the shift it would show up under the wrong menu.
    duplic.ajoute(numero > supprime ? LigneSousMenu::champNumero(numero - 1) + LigneSousMenu::texteTransaction(ligne)
                                    : ligne);
  }
  while (duplic.nombre() > 0) {
    sousmenus.ajoute(duplic.at(0));
    duplic.retire(0);
  }
  MenuIndex = -1;
  activeSelection(false);
  suite.focus = Saisie::TitMenu;
}

void EtatAcMen1::Cde_Men_Click() {
  const int numero = modele.IndexMenuCourant;
  if (numero < 0 || numero >= Menu.size()) return;
  modele.NumeroMenuCourant = LigneSousMenu::champNumero(numero);
  ouvreSousMenu = true;
}

void EtatAcMen1::Cde_OK_Click() {
  modele.menus.remplit(Menu);
  modele.sousmenus.remplit(sousmenus.lignes());
  suite.ferme = suite.valide = true;
}

void EtatAcMen1::Cde_Fin_Click() { suite.ferme = true; }

}  // namespace zo::proto
