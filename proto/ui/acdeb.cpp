/*
 * Binds the name, the title and the version choice of the application header to etat. The handlers
 * registered in the constructor change the state, not the widgets; lit() copies the controls into
 * it and montreEtat() writes it back. controle() and focusEntre() link the two text fields to the
 * state's names for them and to its focus handlers.
 */
#include "acdeb.h"

#include <QSignalBlocker>

namespace zo::proto {

AcDeb::AcDeb(ModeleTraitement &modele, QWidget *parent) : DialogueDefinition(parent), etat(modele) {
  setObjectName(QStringLiteral("AcDeb"));
  setWindowTitle(QStringLiteral("Générique application"));
  tailleForme(this, QSize(6300, 3420));
  Panneau1 = panneau(this, "Panneau1", QStringLiteral("Nom de l'application :"), {120, 120, 2400, 330});
  nomapp = cree<QLineEdit>(this, "nomapp", {2640, 120, 3480, 330});
  Panneau2 = panneau(this, "Panneau2", QStringLiteral("Titre de l'application"), {120, 600, 6000, 330});
  titapp = cree<QLineEdit>(this, "titapp", {120, 960, 6000, 330});
  Cadre1 = cadre(this, "Cadre1", QStringLiteral("Version"), {120, 1440, 6000, 900});
  const char *const noms[3] = {"OptVb(0)", "OptVb(1)", "OptVb(2)"};
  const QString libelles[3] = {QStringLiteral("VB 3"), QStringLiteral("VB 4 (16 bits)"), QStringLiteral("VB 4 (32 bits)")};
  for (int i = 0; i < 3; ++i) {
    // The options sit 1920 twips apart inside Cadre1, at 240, 2160 and 4080. Being children of the
    // same frame, they exclude one another.
    OptVb[size_t(i)] = cree<QRadioButton>(Cadre1, noms[i], {240 + 1920 * i, 420, 1800, 330});
    OptVb[size_t(i)]->setText(libelles[i]);
    surClic(OptVb[size_t(i)], [this, i] { etat.OptVb_Click(i); });
  }
  Commande1 = bouton(this, "Commande1", QStringLiteral("&Valider"), {3360, 2640, 1275, 420});
  Commande2 = bouton(this, "Commande2", QStringLiteral("&Quitter"), {4845, 2640, 1275, 420});
  Panneau1->setBuddy(nomapp);
  Panneau2->setBuddy(titapp);
  surFrappe(nomapp, [this] { etat.nomapp_Change(); });
  surFrappe(titapp, [this] { etat.titapp_Change(); });
  surClic(Commande1, [this] { etat.Commande1_Click(); });
  surClic(Commande2, [this] { etat.Commande2_Click(); });
  surveilleFocus({nomapp, titapp});
  montreEtat();
}

void AcDeb::lit() {
  etat.nomapp = nomapp->text();
  etat.titapp = titapp->text();
  for (size_t i = 0; i < OptVb.size(); ++i) etat.OptVb[i] = OptVb[i]->isChecked();
}

void AcDeb::montreEtat() {
  metTexte(nomapp, etat.nomapp);
  metTexte(titapp, etat.titapp);
  // No option is ticked when the version is none of the three.
  const bool aucune = !etat.OptVb[0] && !etat.OptVb[1] && !etat.OptVb[2];
  // An exclusive group refuses to leave its last ticked button unticked. For a state of false,
  // false, false the exclusivity is lifted during the loop below and restored after it; otherwise
  // the old tick would stay.
  for (QRadioButton *o : OptVb) o->setAutoExclusive(!aucune);
  for (size_t i = 0; i < OptVb.size(); ++i) OptVb[i]->setChecked(etat.OptVb[i]);
  if (aucune)
    for (QRadioButton *o : OptVb) o->setAutoExclusive(true);
}

// Values of Saisie other than these two give null, so a caller has to expect it.
QWidget *AcDeb::controle(Saisie s) const {
  if (s == Saisie::nomapp) return nomapp;
  if (s == Saisie::titapp) return titapp;
  return nullptr;
}

void AcDeb::focusEntre(QObject *objet) {
  if (objet == nomapp) agit([this] { etat.nomapp_GotFocus(); });
  else if (objet == titapp) agit([this] { etat.titapp_GotFocus(); });
}

}  // namespace zo::proto

#include "moc_acdeb.cpp"
