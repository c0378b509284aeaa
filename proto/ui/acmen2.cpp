/*
 * Builds the dialog that describes the transactions of one menu and binds its controls to handlers
 * of etat. The input values live apart from the list, in etat.saisie, and pass to and from the
 * widgets through the inherited ControlesTransaction functions. Its state is built on the caller's
 * EtatAcMen1 as well as on the model, so the calling dialog must stay alive while this one is
 * open. Added fields are edited in AcMen3, run once the button's handler has asked for it.
 */
#include "acmen2.h"

#include <QSignalBlocker>

#include "acmen3.h"
#include "texte.h"

namespace zo::proto {

AcMen2::AcMen2(ModeleTraitement &modele, EtatAcMen1 &menuPrincipal, QWidget *parent)
    : DialogueDefinition(parent), etat(modele, menuPrincipal) {
  setObjectName(QStringLiteral("AcMen2"));
  setWindowTitle(QStringLiteral("Description des transactions"));
  tailleForme(this, QSize(11760, 7860));
  Etiquette1 = etiquette(this, "Etiquette1", QStringLiteral("Menu:"), {120, 150, 720, 270});
  principal = panneau(this, "principal", QString(), {840, 120, 10800, 330}, true);
  Cadre1 = cadre(this, "Cadre1", QStringLiteral("Sous-Menus"), {120, 540, 11520, 6660});
  // The headings over the list's columns, in its font.
  Entete = etiquette(Cadre1, "Entete",
                     aLargeur(QStringLiteral("Titre du sous-menu"), 19) +
                         aLargeur(QStringLiteral("Intitulé descriptif du sous-menu"), 33) +
                         aLargeur(QStringLiteral("Programme généré"), 25) + QStringLiteral("Options"),
                     {120, 270, 11280, 270});
  Menu = listeFixe(Cadre1, "Menu", {120, 540, 11280, 2580});
  // The headings are padded to 19, 33 and 25 characters, so the columns start at 0, 19, 52 and 77.
  // They can stand over the list's columns only in the list's own font, hence the copy once Menu
  // exists.
  Entete->setFont(Menu->font());
  TitMenu = cree<QLineEdit>(Cadre1, "TitMenu", {120, 3240, 2400, 330});
  IntMenu = cree<QLineEdit>(Cadre1, "IntMenu", {2640, 3240, 4440, 330});
  table = combo(Cadre1, "table", {7200, 3240, 2400, 330});

  // Option, multi and maitre are not assigned in this constructor, so keep this call above the
  // connections that use them.
  creeCadres(Cadre1, 3720, 120);
  // The index is captured by value, since the loop variable is gone by the time a button is
  // clicked.
  for (int i = 0; i < 4; ++i) surClic(Option[size_t(i)], [this, i] { etat.Option_Click(i); });

  Cde_Ajout = bouton(Cadre1, "Cde_Ajout", QStringLiteral("&Ajouter"), {120, 5880, 1275, 420});
  Cde_Mod = bouton(Cadre1, "Cde_Mod", QStringLiteral("&Modifier"), {1515, 5880, 1275, 420});
  Cde_Sup = bouton(Cadre1, "Cde_Sup", QStringLiteral("Supprimer"), {2910, 5880, 1275, 420});
  Cde_Nouv = bouton(Cadre1, "Cde_Nouv", QStringLiteral("&Nouveau"), {4305, 5880, 1275, 420});
  Cde_Chps = bouton(Cadre1, "Cde_Chps", QStringLiteral("Ajout &champs..."), {5700, 5880, 1800, 420});
  Cde_OK = bouton(this, "Cde_OK", QStringLiteral("&Retour au menu principal"), {8640, 7320, 3000, 420});

  surLigne(Menu, [this](int k) { etat.Menu_Click(k); });
  surFrappe(TitMenu, [this] { etat.TitMenu_Change(); });
  surFrappe(IntMenu, [this] { etat.IntMenu_Change(); });
  // The combo must already be editable here, because lineEdit() is null otherwise. Typing arrives
  // through this line and a choice from the list through activated; both end in table_Change.
  surFrappe(table->lineEdit(), [this] { etat.table_Change(); });
  connect(table, &QComboBox::activated, this, [this] { agit([this] { etat.table_Change(); }); });
  surClic(multi, [this] { etat.multi_Click(); });
  surClic(maitre, [this] { etat.maitre_Click(); });
  surClic(Cde_Ajout, [this] { etat.Cde_Ajout_Click(); });
  surClic(Cde_Mod, [this] { etat.Cde_Mod_Click(); });
  surClic(Cde_Sup, [this] { etat.Cde_Sup_Click(); });
  surClic(Cde_Nouv, [this] { etat.Cde_Nouv_Click(); });
  connect(Cde_Chps, &QPushButton::clicked, this, [this] {
    agit([this] { etat.Cde_Chps_Click(); });
    ouvreAjoutChamps();
  });
  surClic(Cde_OK, [this] { etat.Cde_OK_Click(); });
  surveilleFocus({TitMenu, IntMenu});
  montreEtat();
}

void AcMen2::ouvreAjoutChamps() {
  // The handler only raises a flag; it is lowered before exec() so that a single request opens a
  // single dialog.
  if (!etat.ouvreAjoutChamps) return;
  etat.ouvreAjoutChamps = false;
  // AcMen3 receives the model alone, so whatever it needs to know about the chosen transaction has
  // to be in the model beforehand.
  AcMen3 dialogue(etat.modele, this);
  dialogue.exec();
}

// The qualification is needed: the lit() declared in this class hides the inherited one that takes
// the inputs.
void AcMen2::lit() { ControlesTransaction::lit(etat.saisie); }

void AcMen2::montreEtat() {
  // Held until the end of the function, so that refilling the list does not call Menu_Click.
  const QSignalBlocker b1(Menu);
  principal->setText(etat.principal);
  metLignes(Menu, etat.Menu, etat.MenuIndex);
  montre(etat.saisie);
  Cde_Ajout->setEnabled(etat.Cde_AjoutEnabled);
  Cde_Mod->setEnabled(etat.Cde_ModEnabled);
  Cde_Sup->setEnabled(etat.Cde_SupEnabled);
  // Unlike the other three buttons, this one follows the inputs' state rather than the dialog's.
  Cde_Chps->setEnabled(etat.saisie.Cde_ChpsEnabled);
}

void AcMen2::focusEntre(QObject *objet) {
  if (objet == TitMenu) agit([this] { etat.TitMenu_GotFocus(); });
  else if (objet == IntMenu) agit([this] { etat.IntMenu_GotFocus(); });
}

}  // namespace zo::proto

#include "moc_acmen2.cpp"
