#include "etatgenere.h"

#include <QDir>
#include <QFileInfo>

#include "cheminsmodele.h"
#include "fichiers.h"
#include "plateforme.h"
#include "texte.h"

namespace zo::mcd {

const QString kMessageNomIncorrect = QStringLiteral("Nom de modèle incorrect");
const QString kMessageModeleIncomplet =
    QStringLiteral("Modèle incomplet !") + QLatin1Char('\n') + QStringLiteral("Il manque un identifiant d'individu");

QString messageColonnesRenommees(const QList<ColonneRenommee> &renommees) {
  if (renommees.isEmpty()) return {};
  QString m = QStringLiteral("Modèle logique généré.") + QLatin1Char('\r') +
              QStringLiteral("Ces colonnes migrées portaient le nom d'une autre colonne de leur table ; "
                             "elles ont été renommées :");
  for (const ColonneRenommee &c : renommees)
    m += QStringLiteral("\r- %1 : %2 devient %3").arg(c.table, c.ancien, c.nouveau);
  return m;
}

namespace {

// Why a generation gave no file, after "Génération arrêtée : ".
QString raisonArret(const GenerateurMLD &g) {
  if (g.tropDObjets) return QStringLiteral("le modèle logique aurait plus de %1 tables ou liens.").arg(kMaxObjetsMLD);
  if (!g.cycleIdentification.isEmpty())
    return QStringLiteral("l'identification relative forme un cycle : %1.")
        .arg((g.cycleIdentification + QStringList{g.cycleIdentification.first()}).join(QStringLiteral(" dans ")));
  return QStringLiteral("la table %1 aurait plus d'attributs qu'un record du modèle logique n'en peut contenir.")
      .arg(g.tableTropGrande);
}

}  // namespace

QString nomFichierMLD(const QString &saisi) { return nomAvecExtension(saisi, QStringLiteral("MLD")); }

QString nomPropose(const QString &nomModele) {
  const QString t = Trim(nomModele);
  return Trim(Left(t, static_cast<int>(t.size()) - 3)) + QStringLiteral("MLD");
}

QStringList EtatGenere::fichiersMLD(const QString &dossier) {
  QDir d(dossier);
  d.setNameFilters({QStringLiteral("*.mld")});
  d.setFilter(QDir::Files | QDir::Readable);
  QStringList noms = d.entryList();  // name filters ignore case by default
  std::sort(noms.begin(), noms.end(), [](const QString &a, const QString &b) { return compareTexte(a, b) < 0; });
  return noms;
}

void EtatGenere::charge(const QString &nomModele, const QString &dossier, const QString &programmeMLD,
                        const QString &fichierModele) {
  programme_ = programmeMLD;
  const CheminsModele chemins(fichierModele);
  ListeRep_Change(chemins.estVide() ? dossier : chemins.dossier());
  NomExport = chemins.estVide() ? nomPropose(nomModele) : QFileInfo(chemins.derive(QStringLiteral("MLD"))).fileName();
  Coche1Visible = !Trim(programmeMLD).isEmpty();
  Coche1 = false;
  commande = {};
  ferme = false;
  focusNomExport = false;
  fichierEcrit.clear();
}

void EtatGenere::ListeRep_Change(const QString &dossier) {
  Repertoire = QDir(dossier).absolutePath();
  ListeFic = fichiersMLD(Repertoire);
}

void EtatGenere::ListeFic_Click(const QString &nom) { NomExport = nom; }

void EtatGenere::Cmd_Annuler_Click() {
  commande = {};
  ferme = true;
}

void EtatGenere::refuse(const QString &message, const QString &titre) {
  MsgBox(message, vbExclamation, titre);
  focusNomExport = true;
}

void EtatGenere::GenereMLD(const SourceGeneration &modele) {
  focusNomExport = false;
  NomExport = Trim(NomExport);
  if (NomExport.isEmpty()) {
    focusNomExport = true;
    return;
  }
  const QString nom = nomFichierMLD(NomExport);
  if (nom.isEmpty()) {
    refuse(kMessageNomIncorrect, QStringLiteral("Erreur !"));
    return;
  }
  NomExport = nom;

  GenerateurMLD generateur(modele);
  if (!generateur.identifiantsComplets()) {
    refuse(kMessageModeleIncomplet, QString());
    return;
  }

  // An existing file is found whatever the case of its name, and is the one
  // replaced: the folder never ends up with two models differing by case.
  QString chemin = QDir(Repertoire).filePath(NomExport);
  const QString existant = trouveFichier(chemin);
  if (QFileInfo::exists(existant)) {
    const QString question = majuscules(NomExport) + QStringLiteral(" existe déjà") + QLatin1Char('\r') +
                             QStringLiteral("Voulez-vous le remplacer ?");
    if (MsgBox(question, vbYesNo + vbExclamation + vbDefaultButton2, QStringLiteral("Contrôle fichier")) != vbYes) {
      commande = {};
      ferme = true;
      return;
    }
    chemin = existant;
  }

  SourisSablier();
  commande = {};
  const QList<FicheMLD> fiches = generateur.genere();
  if (!generateur.tableTropGrande.isEmpty() || generateur.tropDObjets || !generateur.cycleIdentification.isEmpty()) {
    SourisNormale();
    MsgBox(QStringLiteral("Génération arrêtée : ") + raisonArret(generateur) + QLatin1Char('\r') +
               QStringLiteral("Aucun fichier n'a été écrit."),
           vbExclamation, QStringLiteral("Erreur !"));
    focusNomExport = true;
    return;
  }
  // The whole file is written aside and renamed over the old one: a failure
  // leaves the old file as it was and no partial file.
  QString erreur;
  if (!ecritFichierSur(chemin, encodeFichesMLD(fiches), &erreur)) {
    SourisNormale();
    MsgBox(QStringLiteral("Impossible d'écrire le fichier ") + QDir::toNativeSeparators(chemin) + QLatin1Char('\n') +
               erreur,
           vbOKOnly + vbCritical, QStringLiteral("Erreur !"));
    focusNomExport = true;
    return;
  }
  fichierEcrit = QFileInfo(chemin).absoluteFilePath();
  if (Coche1 && Coche1Visible) commande = {programme_, fichierEcrit};
  SourisNormale();
  const QString renommees = messageColonnesRenommees(generateur.renommees);
  if (!renommees.isEmpty()) MsgBox(renommees, vbInformation, QStringLiteral("Génération d'un modèle logique"));
  ferme = true;
}

}  // namespace zo::mcd
