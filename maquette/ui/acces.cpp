#include "acces.h"

#include "clicliste.h"
#include "controles.h"
#include "dialogues.h"
#include "gestion.h"
#include "plateforme.h"
#include "texte.h"

namespace zo::maq {

Acces::Acces(EtatMaquette &etat, QWidget *parent) : QDialog(parent), etat_(etat) {
  prepareDialogue(this, "acces", QStringLiteral("Sélection..."), {2430, 915, 3615, 5910});
  Etiquette = panneau(this, "Etiquette", QString(), {360, 120, 2865, 780});
  Etiquette->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  texteLitteral(Etiquette);
  clef = panneau(Etiquette, "clef", QString(), {75, 330, 2700, 360}, true);
  valeurs = cree<QListWidget>(this, "valeurs", {360, 960, 2865, 3570});
  // Outside the visible part of the form, as designed, and hidden, so that a
  // form widened for a long caption does not show it.
  fichier = cree<QListWidget>(this, "fichier", {4080, 960, 2865, 3570});
  fichier->hide();
  valider = bouton(this, "valider", QStringLiteral("&Valider"), {480, 5020, 975, 540});
  quitter = bouton(this, "quitter", QStringLiteral("&Quitter"), {2160, 5020, 975, 540});
  valider->setDefault(true);
  surClicListe(valeurs, [this](int) { valeurs_Click(); });
  connect(valeurs, &QListWidget::itemDoubleClicked, this, &Acces::valeurs_DblClick);
  connect(valider, &QPushButton::clicked, this, &Acces::valider_Click);
  connect(quitter, &QPushButton::clicked, this, &Acces::quitter_Click);
  ChargeSelection();
}

void Acces::ChargeSelection() {
  SourisSablier();
  setWindowTitle(QStringLiteral("Sélection ") + Trim(etat_.NomTable));
  Etiquette->setText(QStringLiteral(" ") + (etat_.infos.isEmpty() ? QString() : Trim(nomColonne(etat_.infos.first()))) +
                     QStringLiteral(" :"));
  selection.charge(etat_.infos, etat_.FichierJeu);
  montreListes();
  etat_.IndexFiche = 0;
  clef->setText(selection.nombre() > 0 ? selection.valeur(0) : QString());
  SourisNormale();
}

void Acces::montreListes() {
  valeurs->clear();
  valeurs->addItems(selection.valeurs());
  fichier->clear();
  fichier->addItems(selection.lignes());
}

void Acces::valeurs_Click() {
  const int index = valeurs->currentRow();
  if (index < 0) return;
  clef->setText(valeurs->item(index)->text());
  etat_.IndexFiche = index;
}

void Acces::valeurs_DblClick() {
  valeurs_Click();
  valider_Click();
}

void Acces::valider_Click() {
  if (ecran || selection.nombre() == 0) return;
  ecran = new Gestion(etat_, this, parentWidget());
  ecran->setAttribute(Qt::WA_DeleteOnClose);
  // The record screen hides the selection while it is open.
  hide();
  ecran->setWindowModality(Qt::ApplicationModal);
  ecran->show();
}

void Acces::quitter_Click() { close(); }

void Acces::done(int resultat) {
  // ReecritJeuEssai, once, whatever closes the screen.
  if (!reecrit_) {
    reecrit_ = true;
    QString erreur;
    if (!selection.reecrit(&erreur)) MsgBox(erreur, vbExclamation, QStringLiteral("Erreur !"));
  }
  QDialog::done(resultat);
  if (testAttribute(Qt::WA_DeleteOnClose)) deleteLater();
}

}  // namespace zo::maq


#include "moc_acces.cpp"
