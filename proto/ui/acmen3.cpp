/*
 * Builds the dialog that edits the fields added to one transaction and binds its controls to
 * handlers of etat. lit gathers the name, type and length into etat, and montreEtat shows the
 * result together with the buttons that are allowed. The transaction's title and description are
 * shown for reading only.
 */
#include "acmen3.h"

#include <QSignalBlocker>

namespace zo::proto {

AcMen3::AcMen3(ModeleTraitement &modele, QWidget *parent) : DialogueDefinition(parent), etat(modele) {
  setObjectName(QStringLiteral("AcMen3"));
  setWindowTitle(QStringLiteral("Ajout de champs"));
  tailleForme(this, QSize(6600, 5640));
  // These two panels are filled here once and montreEtat does not refresh them, so etat must know
  // the transaction as soon as it is constructed. It does so in the initialiser list, before this
  // body runs.
  TitMenu = panneau(this, "TitMenu", etat.TitMenu, {120, 120, 2400, 330}, true);
  IntMenu = panneau(this, "IntMenu", etat.IntMenu, {2640, 120, 3840, 330}, true);
  chps = listeFixe(this, "chps", {120, 600, 6360, 2700});
  Etiquette1 = etiquette(this, "Etiquette1", QStringLiteral("Nom du champ"), {120, 3420, 2400, 270});
  Etiquette2 = etiquette(this, "Etiquette2", QStringLiteral("Type et longueur"), {2640, 3420, 2400, 270});
  NomChp = cree<QLineEdit>(this, "NomChp", {120, 3690, 2400, 330});
  // Sixteen characters at most; a longer text set by the program is cut as well, not just one
  // typed by the user.
  NomChp->setMaxLength(16);
  typchp = combo(this, "typchp", {2640, 3690, 1320, 330});
  for (const QString &t : EtatAcMen3::kTypes) typchp->addItem(t);
  lg = cree<QLineEdit>(this, "lg", {4080, 3690, 720, 330});
  lg->setMaxLength(3);
  lg->setAlignment(Qt::AlignRight);
  Cde_Ajout = bouton(this, "Cde_Ajout", QStringLiteral("&Ajouter"), {120, 4260, 1275, 420});
  Cde_Mod = bouton(this, "Cde_Mod", QStringLiteral("&Modifier"), {1515, 4260, 1275, 420});
  Cde_Sup = bouton(this, "Cde_Sup", QStringLiteral("Supprimer"), {2910, 4260, 1275, 420});
  Cde_Nouv = bouton(this, "Cde_Nouv", QStringLiteral("&Nouveau"), {4305, 4260, 1275, 420});
  Cde_OK = bouton(this, "Cde_OK", QStringLiteral("&Valider"), {3720, 5040, 1275, 420});
  Cde_Fin = bouton(this, "Cde_Fin", QStringLiteral("&Quitter"), {5205, 5040, 1275, 420});
  Etiquette1->setBuddy(NomChp);
  Etiquette2->setBuddy(typchp);

  surLigne(chps, [this](int k) { etat.chps_Click(k); });
  // activated is emitted for a choice made by the user, not when the program changes the text, so
  // displaying the state does not count as a click. The lambda goes through agit, as the handler
  // alone would only change etat.
  connect(typchp, &QComboBox::activated, this, [this] { agit([this] { etat.typchp_Click(); }); });
  surClic(Cde_Ajout, [this] { etat.Cde_Ajout_Click(); });
  surClic(Cde_Mod, [this] { etat.Cde_Mod_Click(); });
  surClic(Cde_Sup, [this] { etat.Cde_Sup_Click(); });
  surClic(Cde_Nouv, [this] { etat.Cde_Nouv_Click(); });
  surClic(Cde_OK, [this] { etat.Cde_OK_Click(); });
  surClic(Cde_Fin, [this] { etat.Cde_Fin_Click(); });
  // No keystroke handler is bound to these two fields, so an edit by itself changes nothing in
  // etat; lit is what carries the text over.
  surveilleFocus({NomChp, lg});
  montreEtat();
}

// The three values are handed over as text, unconverted and unchecked, so an empty field arrives
// as an empty string.
void AcMen3::lit() {
  etat.NomChp = NomChp->text();
  etat.typchp = typchp->currentText();
  etat.lg = lg->text();
}

void AcMen3::montreEtat() {
  // Both the list and the combo are silenced, since both are rewritten below and their signals
  // stand for user choices.
  const QSignalBlocker b1(chps), b2(typchp);
  metLignes(chps, etat.chps, etat.chpsIndex);
  metTexte(NomChp, etat.NomChp);
  metTexte(typchp, etat.typchp);
  metTexte(lg, etat.lg);
  lg->setEnabled(etat.lgEnabled);
  Cde_Ajout->setEnabled(etat.Cde_AjoutEnabled);
  Cde_Mod->setEnabled(etat.Cde_ModEnabled);
  Cde_Sup->setEnabled(etat.Cde_SupEnabled);
}

// The same two fields as those watched for focus; any other value, typchp's included, gives null.
QWidget *AcMen3::controle(Saisie s) const {
  if (s == Saisie::NomChp) return NomChp;
  if (s == Saisie::lg) return lg;
  return nullptr;
}

void AcMen3::focusEntre(QObject *objet) {
  if (objet == NomChp) agit([this] { etat.NomChp_GotFocus(); });
  else if (objet == lg) agit([this] { etat.lg_GotFocus(); });
}

}  // namespace zo::proto

#include "moc_acmen3.cpp"
