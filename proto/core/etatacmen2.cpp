/*
 * Edits the transactions of one menu on a private list, `Menu`, whose lines lack the menu number.
 * The constructor fills it from the menu bar dialog's working list, the handlers change it through
 * the inputs in `saisie`, and `Cde_OK_Click` puts the number back in front of each line and
 * replaces the menu's lines in the working list. `modele.NumeroMenuCourant` is read again at each
 * of these steps, so it must not change while the dialog is open.
 */
#include "etatacmen2.h"

#include "plateforme.h"
#include "texte.h"

namespace zo::proto {

// `suite` is a reference to the one inside `saisie`, so the focus requests of the shared rules and
// of these handlers end up in the same place.
EtatAcMen2::EtatAcMen2(ModeleTraitement &m, EtatAcMen1 &men1)
    : modele(m), menuPrincipal(men1), suite(saisie.suite) {
  remplitTables(saisie, m);
  const int numero = int(Val(m.NumeroMenuCourant));
  for (const QString &l : men1.sousmenus.lignes()) {
    if (LigneSousMenu::appartientAuMenu(l, numero)) Menu << LigneSousMenu::texteTransaction(l);
    saisie.sousprogEntrees << Trim(LigneSousMenu::depuisTexte(l).transaction.titre);
  }
  if (numero >= 0 && numero < men1.Menu.size()) principal = Trim(men1.Menu[numero]);
}

void EtatAcMen2::Menu_Click(int position) {
  if (position < 0 || position >= Menu.size()) return;
  MenuIndex = PositionSelectionnee = position;
  chargeTransaction(saisie, FicheTransaction::depuisTexte(Menu[position]), modele);
  Cde_AjoutEnabled = false;
  Cde_ModEnabled = Cde_SupEnabled = true;
  suite.focus = Saisie::TitMenu;
}

void EtatAcMen2::Option_Click(int type) { choisitType(saisie, type, modele); }

void EtatAcMen2::table_Change() { ChoixTableTransaction(saisie, modele); }

void EtatAcMen2::multi_Click() {
  saisie.listclesVisible = saisie.multi;
  saisie.cadreEnchainementsVisible = !saisie.multi;
}

void EtatAcMen2::maitre_Click() { saisie.sousprogEnabled = saisie.maitre; }

void EtatAcMen2::TitMenu_GotFocus() {
  suite.selection = Saisie::TitMenu;
  if (saisie.TitMenu.isEmpty()) {
    Cde_AjoutEnabled = true;
    Cde_ModEnabled = Cde_SupEnabled = saisie.Cde_ChpsEnabled = false;
  }
}

void EtatAcMen2::IntMenu_GotFocus() { suite.selection = Saisie::IntMenu; }

// Only the title and label texts are emptied; the table, type and other inputs stay as entered for
// the next transaction.
void EtatAcMen2::Cde_Nouv_Click() {
  saisie.TitMenu.clear();
  saisie.IntMenu.clear();
  saisie.TitreSauve.clear();
  saisie.IntituleSauve.clear();
  saisie.TitreSelectionne.clear();
  suite.focus = Saisie::TitMenu;
}

QStringList EtatAcMen2::autresTitres() const {
  QStringList titres;
  for (const QString &f : Menu) titres << FicheTransaction::depuisTexte(f).titre;
  const int numero = int(Val(modele.NumeroMenuCourant));
  // Until `Cde_OK_Click` the working list still holds this menu's former lines, so they are
  // skipped. A title renamed from A to B in `Menu` thus frees A at once.
  for (const QString &l : menuPrincipal.sousmenus.lignes())
    if (!LigneSousMenu::appartientAuMenu(l, numero)) titres << LigneSousMenu::depuisTexte(l).transaction.titre;
  return titres;
}

void EtatAcMen2::Cde_Ajout_Click() {
  // A new transaction is compared with every line, the selected one
  // included: only Modifier may keep the selected title.
  if (!testeTitre(saisie, autresTitres(), false) || !testeCle(saisie)) return;
  Menu.append(ConstruitFicheTransaction(saisie).texte());
  Cde_Nouv_Click();
}

void EtatAcMen2::Cde_Mod_Click() {
  if (!selectionValide()) return;
  if (!testeTitre(saisie, autresTitres(), true) || !testeTable(saisie) || !testeCle(saisie) ||
      !testeProgrammeAppele(saisie))
    return;
  Menu[PositionSelectionnee] = ConstruitFicheTransaction(saisie).texte();
  Cde_Nouv_Click();
}

void EtatAcMen2::Cde_Sup_Click() {
  if (!selectionValide()) return;
  Menu.removeAt(PositionSelectionnee);
  MenuIndex = -1;
  Cde_AjoutEnabled = true;
  Cde_ModEnabled = Cde_SupEnabled = saisie.Cde_ChpsEnabled = false;
  suite.focus = Saisie::TitMenu;
}

void EtatAcMen2::Cde_Chps_Click() {
  // Fields are linked by title: without one they would belong to nothing.
  if (Trim(saisie.TitMenu).isEmpty()) return;
  // The hourglass stays on until the constructor of `EtatAcMen3` sets the normal pointer again.
  SourisSablier();
  modele.TitreAjoutChamps = saisie.TitMenu;
  modele.LibelleAjoutChamps = saisie.IntMenu;
  ouvreAjoutChamps = true;
}

void EtatAcMen2::Cde_OK_Click() {
  ListeLignes &travail = menuPrincipal.sousmenus;
  const int numero = int(Val(modele.NumeroMenuCourant));
  for (int i = travail.nombre() - 1; i >= 0; --i)
    if (LigneSousMenu::appartientAuMenu(travail.at(i), numero)) travail.retire(i);
  const QString champ = LigneSousMenu::champNumero(numero);
  for (const QString &f : Menu) travail.ajoute(champ + f);
  suite.ferme = suite.valide = true;
}

}  // namespace zo::proto
