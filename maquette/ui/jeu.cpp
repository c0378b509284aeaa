#include "jeu.h"

#include <QDir>
#include <QFile>

#include "clicliste.h"
#include "controles.h"
#include "dialogues.h"
#include "editeur.h"
#include "editeurjeu.h"
#include "listesdossiers.h"
#include "plateforme.h"
#include "texte.h"

namespace zo::maq {

Jeu::Jeu(EtatMaquette &etat, QWidget *parent) : QDialog(parent), etat_(etat) {
  prepareDialogue(this, "JEU", QStringLiteral("Jeu d'essai"), {1800, 1650, 5400, 3570});
  etiquette(this, "Etiquette", QStringLiteral("Fichier :"), {120, 120, 1000, 285});
  NomFic = panneau(this, "NomFic", QString(), {1140, 120, 4215, 285}, true);
  auto *eRep = etiquette(this, "Etiquette", QStringLiteral("&Répertoire:"), {120, 480, 1000, 285});
  Repertoire = panneau(this, "Repertoire", QString(), {1140, 480, 4200, 285}, true);
  auto *eFic = etiquette(this, "Etiquette", QStringLiteral("&Fichiers:"), {120, 840, 1800, 240});
  ListeFic = cree<QListWidget>(this, "ListeFic", {120, 1080, 1800, 1425});
  auto *eReps = etiquette(this, "Etiquette", QStringLiteral("Ré&pertoires:"), {1950, 840, 1800, 240});
  ListeRep = cree<QListWidget>(this, "ListeRep", {1950, 1080, 1800, 1605});
  auto *eUnites = etiquette(this, "Etiquette", QStringLiteral("&Unités:"), {120, 2880, 1800, 240});
  Drive = cree<QComboBox>(this, "Drive", {120, 3120, 3705, 315});
  editer = bouton(this, "editer", QStringLiteral("&Editer"), {3930, 900, 1275, 800});
  supprimer = bouton(this, "supprimer", QStringLiteral("Supprimer"), {3930, 1800, 1275, 800});
  quitter = bouton(this, "quitter", QStringLiteral("&Quitter"), {3930, 2700, 1275, 800});
  eRep->setBuddy(ListeRep);
  eFic->setBuddy(ListeFic);
  eReps->setBuddy(ListeRep);
  eUnites->setBuddy(Drive);

  surClicListe(ListeFic, [this](int) { ListeFic_Click(); });
  // Entrée on the highlighted file does what a double-click does, on that
  // file, whether or not a Click already named it and whichever button is
  // the dialog's default.
  surActivation(ListeFic, [this](int) { ListeFic_DblClick(); });
  surActivation(ListeRep, [this](int k) { ListeRep_Change(ListeRep->item(k)->data(Qt::UserRole).toString()); });
  connect(Drive, &QComboBox::currentIndexChanged, this, &Jeu::Drive_Change);
  connect(editer, &QPushButton::clicked, this, &Jeu::editer_Click);
  connect(supprimer, &QPushButton::clicked, this, &Jeu::supprimer_Click);
  connect(quitter, &QPushButton::clicked, this, &Jeu::quitter_Click);

  remplissage_ = true;
  remplitUnites(Drive);
  remplissage_ = false;
  supprimer->setEnabled(false);
  montreFichiers();
}

void Jeu::montreFichiers() {
  const QString dossier = etat_.dossierJeux();
  afficheChemin(Repertoire, QDir::toNativeSeparators(dossier));
  ListeFic->clear();
  ListeFic->addItems(fichiersJeu(dossier));
  remplitDossiers(ListeRep, dossier);
  remplissage_ = true;
  Drive->setCurrentIndex(uniteDe(Drive, dossier));
  remplissage_ = false;
}

void Jeu::ListeRep_Change(const QString &dossier) {
  if (!etat_.choisitDossierJeux(dossier)) return;
  NomFic->clear();
  supprimer->setEnabled(false);
  montreFichiers();
}

void Jeu::Drive_Change(int index) {
  if (remplissage_ || index < 0) return;
  const QString racine = Drive->itemData(index).toString();
  if (!uniteLisible(racine)) {
    // A unit not ready: a beep, and back to the unit of the folder shown.
    Plateforme::instance().bip();
    remplissage_ = true;
    Drive->setCurrentIndex(uniteDe(Drive, etat_.dossierJeux()));
    remplissage_ = false;
    return;
  }
  ListeRep_Change(racine);
}

void Jeu::ListeFic_Click() {
  if (!ListeFic->currentItem()) return;
  NomFic->setText(ListeFic->currentItem()->text());
  supprimer->setEnabled(true);
}

void Jeu::ListeFic_DblClick() {
  ListeFic_Click();
  editer_Click();
}

void Jeu::editer_Click() {
  const QString nom = Trim(NomFic->text());
  if (nom.isEmpty()) return;
  // The name as listed, in the folder shown.
  const QString chemin = QDir(etat_.dossierJeux()).filePath(nom);
  QString texte;
  if (const auto erreur = ouvreJeu(chemin, texte)) {
    MsgBox(erreur->texte, vbExclamation, erreur->titre());
    SourisNormale();
    return;
  }
  SourisSablier();
  etat_.FichierJeu = chemin;
  Editeur editeur(etat_, texte, this);
  SourisNormale();
  editeur.exec();
}

void Jeu::supprimer_Click() {
  const QString nom = Trim(NomFic->text());
  if (nom.isEmpty()) return;
  if (MsgBox(QStringLiteral("Suppression de ") + nom + QStringLiteral(" ?"), vbYesNo + vbQuestion,
             QStringLiteral("Confirmation")) != vbYes)
    return;
  QFile::remove(QDir(etat_.dossierJeux()).filePath(nom));
  NomFic->clear();
  supprimer->setEnabled(false);
  montreFichiers();
}

void Jeu::quitter_Click() { close(); }

}  // namespace zo::maq

#include "moc_jeu.cpp"
