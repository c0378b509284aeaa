/*
 * Builds the dialog that edits the main menus and binds its controls to handlers of etat, which
 * decides what happens. lit copies the typed text into etat and montreEtat copies etat back to the
 * controls, so the widgets hold no rules of their own. A double click on a menu, or the SousMenu
 * button, may leave a request in etat; ouvreSousMenu then runs the transaction dialog on that same
 * state.
 */
#include "acmen1.h"

#include <QEvent>
#include <QSignalBlocker>

#include "acmen2.h"

namespace zo::proto {

AcMen1::AcMen1(ModeleTraitement &modele, QWidget *parent) : DialogueDefinition(parent), etat(modele) {
  setObjectName(QStringLiteral("AcMen1"));
  setWindowTitle(QStringLiteral("Génération du menu principal"));
  tailleForme(this, QSize(8160, 5520));
  Cadre1 = cadre(this, "Cadre1", QStringLiteral("Menus principaux"), {120, 120, 7920, 4620});
  Menu = listeFixe(Cadre1, "Menu", {120, 300, 7680, 2700});
  Etiquette1 = etiquette(Cadre1, "Etiquette1", QStringLiteral("Titre du menu"), {120, 3120, 2400, 270});
  Etiquette2 = etiquette(Cadre1, "Etiquette2", QStringLiteral("Intitulé descriptif du menu"), {2640, 3120, 4200, 270});
  TitMenu = cree<QLineEdit>(Cadre1, "TitMenu", {120, 3390, 2400, 330});
  IntMenu = cree<QLineEdit>(Cadre1, "IntMenu", {2640, 3390, 5160, 330});
  Cde_Ajout = bouton(Cadre1, "Cde_Ajout", QStringLiteral("&Ajouter"), {120, 3960, 1275, 420});
  Cde_Mod = bouton(Cadre1, "Cde_Mod", QStringLiteral("&Modifier"), {1515, 3960, 1275, 420});
  Cde_Sup = bouton(Cadre1, "Cde_Sup", QStringLiteral("Supprimer"), {2910, 3960, 1275, 420});
  Cde_Nouv = bouton(Cadre1, "Cde_Nouv", QStringLiteral("&Nouveau"), {4305, 3960, 1275, 420});
  Cde_Men = bouton(Cadre1, "Cde_Men", QStringLiteral("&SousMenu"), {6525, 3960, 1275, 420});
  Cde_OK = bouton(this, "Cde_OK", QStringLiteral("&Valider"), {5280, 4920, 1275, 420});
  Cde_Fin = bouton(this, "Cde_Fin", QStringLiteral("&Quitter"), {6765, 4920, 1275, 420});
  Etiquette1->setBuddy(TitMenu);
  Etiquette2->setBuddy(IntMenu);

  surLigne(Menu, [this](int k) { etat.Menu_Click(k); });
  connect(Menu, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *i) {
    // The row is read before agit runs, so the handler works from a plain index and nothing
    // depends on the item pointer afterwards.
    const int k = Menu->row(i);
    agit([this, k] { etat.Menu_DblClick(k); });
    ouvreSousMenu();
  });
  surFrappe(TitMenu, [this] { etat.TitMenu_Change(); });
  surFrappe(IntMenu, [this] { etat.IntMenu_Change(); });
  surClic(Cde_Ajout, [this] { etat.Cde_Ajout_Click(); });
  surClic(Cde_Mod, [this] { etat.Cde_Mod_Click(); });
  surClic(Cde_Sup, [this] { etat.Cde_Sup_Click(); });
  surClic(Cde_Nouv, [this] { etat.Cde_Nouv_Click(); });
  // Bound directly rather than through surClic because ouvreSousMenu has to follow the handler,
  // once agit has returned.
  connect(Cde_Men, &QPushButton::clicked, this, [this] {
    agit([this] { etat.Cde_Men_Click(); });
    ouvreSousMenu();
  });
  surClic(Cde_OK, [this] { etat.Cde_OK_Click(); });
  surClic(Cde_Fin, [this] { etat.Cde_Fin_Click(); });
  surveilleFocus({TitMenu, IntMenu});
  // Comes last because montreEtat writes to the list, the fields and the buttons, which must all
  // exist by then.
  montreEtat();
}

void AcMen1::ouvreSousMenu() {
  if (!etat.ouvreSousMenu) return;
  // Cleared before exec(), so one request opens one dialog; left set, it would reopen the dialog
  // on a later click that asked for nothing.
  etat.ouvreSousMenu = false;
  // The dialog keeps working on etat while it is open. exec() blocks until it closes, so etat
  // outlives it.
  AcMen2 dialogue(etat.modele, etat, this);
  dialogue.exec();
}

bool AcMen1::event(QEvent *evenement) {
  // Activation comes at the first display and again whenever the window regains focus, for
  // instance after AcMen2 closes, so Form_Activate must bear being run repeatedly. The event still
  // goes on to the base class.
  if (evenement->type() == QEvent::WindowActivate) etat.Form_Activate();
  return DialogueDefinition::event(evenement);
}

void AcMen1::lit() {
  etat.TitMenu = TitMenu->text();
  etat.IntMenu = IntMenu->text();
}

void AcMen1::montreEtat() {
  // Refilling the list or moving its current row emits signals that could run the row handler
  // again in the middle of the display.
  const QSignalBlocker b(Menu);
  metLignes(Menu, etat.Menu, etat.MenuIndex);
  metTexte(TitMenu, etat.TitMenu);
  metTexte(IntMenu, etat.IntMenu);
  Cde_Ajout->setEnabled(etat.Cde_AjoutEnabled);
  Cde_Mod->setEnabled(etat.Cde_ModEnabled);
  Cde_Sup->setEnabled(etat.Cde_SupEnabled);
  Cde_Men->setEnabled(etat.Cde_MenEnabled);
}

QWidget *AcMen1::controle(Saisie s) const {
  if (s == Saisie::TitMenu) return TitMenu;
  if (s == Saisie::IntMenu) return IntMenu;
  // Saisie also has values for inputs of other dialogs, so a caller has to accept a null result.
  return nullptr;
}

void AcMen1::focusEntre(QObject *objet) {
  if (objet == TitMenu) agit([this] { etat.TitMenu_GotFocus(); });
  else if (objet == IntMenu) agit([this] { etat.IntMenu_GotFocus(); });
}

}  // namespace zo::proto

#include "moc_acmen1.cpp"
