#include "etatformedossier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "cheminsmodele.h"

#include "fichiers.h"
#include "plateforme.h"
#include "sortiedossier.h"
#include "texte.h"

namespace zo {

namespace {
const QString kTitre = QStringLiteral("Constitution du dossier");
// The longest file name the box takes: a name of this file system.
constexpr int kLongueurNomFichier = 255;
}

void EtatFormeDossier::Form_Load() {
  const CheminsModele chemins(fichierModele());
  if (chemins.estVide()) {
    Repertoire = dossierDeDepart();
    nomdos = nomDossierParDefaut(nomModele());
  } else {
    Repertoire = chemins.dossier();
    nomdos = QFileInfo(chemins.derive(QStringLiteral("wri"))).fileName();
  }
}

void EtatFormeDossier::Coche_Click(int index) {
  Coche = index;
  const bool fichier = Coche != 0;
  Etiquette2Enabled = nomdosEnabled = Frame1Enabled = fichier;
  Cde_ConfigEnabled = !fichier;
}

void EtatFormeDossier::nomdos_GotFocus() { NomDossierPrecedent = nomdos; }

void EtatFormeDossier::nomdos_Change(const QString &texte) {
  nomdos = texte;
  ControleNomDossier();
}

void EtatFormeDossier::restaureNom() {
  nomdos = Trim(NomDossierPrecedent);
  SelectionneNomDossier();
}

void EtatFormeDossier::ControleNomDossier() {
  // Restoring the box changes it again; that change is not checked a second
  // time (a restored name that fails again would loop).
  if (controleEnCours_) return;
  controleEnCours_ = true;
  if (nomdos.size() == 1) {
    const QChar c = majuscule(nomdos[0]);
    if (c < QLatin1Char('A') || c > QLatin1Char('Z')) {
      MsgBox(QStringLiteral("Le premier caractère doit être alphabétique"), vbExclamation, QStringLiteral("Erreur !"));
      restaureNom();
    }
  }
  if (nomdos.size() > kLongueurNomFichier) {
    MsgBox(QStringLiteral("Nom trop long"), vbExclamation, QStringLiteral("Erruer !"));
    restaureNom();
  }
  controleEnCours_ = false;
}

void EtatFormeDossier::SelectionneNomDossier() {
  selectionDebut = 0;
  selectionLongueur = int(Trim(nomdos).size());
}

void EtatFormeDossier::Cde_Config_Click() {
  auto choisie = Plateforme::instance().dialogueImpression(kTitre, pdfPropose());
  if (choisie) imprimante = std::move(choisie);
}

QString EtatFormeDossier::pdfPropose() const { return zo::pdfPropose(fichierModele(), nomModele(), nomDocument()); }

QString EtatFormeDossier::dateDuJour() const {
  return dateDossier(dateFixe.isValid() ? dateFixe : QDate::currentDate());
}

void EtatFormeDossier::ecritFichier() {
  // The name as typed, its trailing blanks and dots dropped, in the form's
  // folder; an existing file is found whatever the case of its name, and is
  // the one replaced.
  const QString nom = sansFinIgnoree(nomdos);
  const QString chemin = nom.isEmpty() ? QString() : trouveFichier(QDir(Repertoire).filePath(nom));
  QFile existant(chemin);
  if (!chemin.isEmpty() && existant.open(QIODevice::ReadOnly)) {
    existant.close();
    // Non by default: Entrée keeps the file.
    const int reponse = MsgBox(majuscules(nom) + QStringLiteral(" existe déjà") + QLatin1Char('\r') +
                                   QStringLiteral("Voulez-vous le remplacer ?"),
                               vbYesNo + vbExclamation + vbDefaultButton2, QStringLiteral("Contrôle fichier"));
    if (reponse == vbNo) {
      ferme = true;
      return;
    }
  }
  // The old file is replaced only once the new one is written whole.
  SourisSablier();
  QString raison;
  const bool ecrit = ecritDossier(chemin, dateDuJour(), &raison);
  SourisNormale();
  if (!ecrit) MsgBox(avecRaison(QStringLiteral("Anomalie sur fichier Dossier"), raison), vbCritical, QStringLiteral("Incident"));
  ferme = true;
}

void EtatFormeDossier::DossierImprimante() {
  const bool imprime = imprimeDossier(imprimante ? imprimante->appareil() : nullptr, dateDuJour());
  if (imprime) imprimante->termine();
  imprimante.reset();
  if (!imprime) {
    SourisNormale();
    MsgBox(QStringLiteral("Impression impossible"), vbExclamation, QStringLiteral("Incident"));
  }
}

void EtatFormeDossier::Commande1_Click() {
  if (Coche != 0) {
    ecritFichier();
    return;
  }
  // With no printer chosen yet, the print dialog chooses one (or a PDF
  // file); cancelling it prints nothing and leaves the form open.
  if (!imprimante) imprimante = Plateforme::instance().dialogueImpression(kTitre, pdfPropose());
  if (!imprimante) return;
  SourisSablier();
  DossierImprimante();
  SourisNormale();
  ferme = true;
}

void EtatFormeDossier::Commande2_Click() { ferme = true; }

}  // namespace zo
