#include "modact.h"

#include <QFileInfo>

#include "acces.h"
#include "dialogues.h"
#include "gestion.h"
#include "jeuessai.h"
#include "twips.h"

namespace zo::maq {

namespace {
const char kLettres[] = "CMIS";
}

Modact::Modact(EtatMaquette &etat, QWidget *parent) : QDialog(parent), etat_(etat) {
  prepareDialogue(this, "modact", QStringLiteral("Mode de travail"), {7545, 1575, 1935, 2580});
  const char *textes[] = {"&Création", "&Modification", "&Interrogation", "&Suppression"};
  for (int k = 0; k < 4; ++k) {
    Option[k] = new QRadioButton(QString::fromUtf8(textes[k]), this);
    Option[k]->setObjectName(QStringLiteral("Option"));
    Option[k]->setGeometry(pixels(QRect(120, 120 + k * 360, 1695, 315)));
    connect(Option[k], &QRadioButton::clicked, this, [this, k] { Option_Click(k); });
  }
  valider = bouton(this, "valider", QStringLiteral("&Valider"), {120, 1680, 810, 420});
  quitter = bouton(this, "quitter", QStringLiteral("&Quitter"), {1005, 1680, 810, 420});
  valider->setDefault(true);
  connect(valider, &QPushButton::clicked, this, &Modact::valider_Click);
  connect(quitter, &QPushButton::clicked, this, &Modact::quitter_Click);
  PrepareModeTravail();
}

void Modact::PrepareModeTravail() {
  etat_.ModeTravail = QLatin1Char('C');
  Option[0]->setChecked(true);
  etat_.FichierJeu = assureFichier(etat_.cheminJeu(nomFichierJeu(etat_.NomTable)));
  if (QFileInfo(etat_.FichierJeu).size() == 0)
    for (int k = 1; k < 4; ++k) Option[k]->setEnabled(false);
}

void Modact::Option_Click(int index) { etat_.ModeTravail = QLatin1Char(kLettres[index]); }

void Modact::valider_Click() {
  if (ecran) return;
  if (etat_.ModeTravail == QLatin1Char('C')) ecran = new Gestion(etat_, nullptr, parentWidget());
  else ecran = new Acces(etat_, parentWidget());
  ecran->setAttribute(Qt::WA_DeleteOnClose);
  // The work mode dialog goes as the screen loads, and ends when it closes.
  hide();
  connect(ecran, &QDialog::finished, this, [this] { done(Accepted); });
  ecran->setWindowModality(Qt::ApplicationModal);
  ecran->show();
}

void Modact::quitter_Click() {
  if (ecran) ecran->close();
  reject();
}

}  // namespace zo::maq

#include "moc_modact.cpp"
