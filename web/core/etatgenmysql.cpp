#include "etatgenmysql.h"

#include <QDir>
#include <QFileInfo>

#include "fichemld.h"
#include "fichiers.h"
#include "litteral.h"
#include "modeleweb.h"
#include "plateforme.h"
#include "texte.h"
#include "visualise.h"

namespace zo::web {

namespace {

const QString kErreur = QStringLiteral("Erreur !");

}  // namespace

void EtatGenMySql::Charge(const QString &chemin, const QString &dossierCourant, bool lanceSurModele) {
  lanceSurModele_ = lanceSurModele;
  CheminModele = chemin;
  Repertoire = QDir::cleanPath(dossierCourant);
  premierFocus = true;
  InitOptions();
  if (!Trim(CheminModele).isEmpty()) MLD_Change(CheminModele);
  Nom_Script();
  SourisNormale();
}


OptionsMySql EtatGenMySql::options() const {
  OptionsMySql o;
  for (size_t i = 1; i <= 4; ++i) o.coches[i] = Coche[i].valeur;
  return o;
}

void EtatGenMySql::Nom_Script() { fichier = nomScript(QStringLiteral("Mysql"), MLD, QStringLiteral("sql")); }

void EtatGenMySql::InitOptions() {
  Coche[1] = {utf8("Création de la base"), true};
  Coche[2] = {utf8("Générer les tables"), true};
  Coche[3] = {utf8("Générer les index"), true};
  Coche[4].caption = utf8("Générer les suppressions");
  ExtensionSchema = QStringLiteral("sql");
  Nom_Script();
  ForceExtensionSchema();
}

bool EtatGenMySql::ForceExtensionSchema() {
  if (forceExtensionScript()) return true;
  focus = Controle::MLD;
  return false;
}

void EtatGenMySql::MLD_Change(const QString &texte) {
  MLD = texte;
  // A typed path with a folder ("\\" or "/") shows the folder of the model
  // it names (the model the run reads, whatever the case it was typed in),
  // else the folder it names; a folder that does not exist leaves the
  // folder shown as it was.
  if (texte.contains(QLatin1Char('\\')) || texte.contains(QLatin1Char('/'))) {
    QString chemin = Trim(texte);
    chemin.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString dossier = dossierModeleSaisi(QDir(Repertoire).filePath(chemin));
    if (!dossier.isEmpty()) Repertoire = dossier;
  }
  Nom_Script();
}

void EtatGenMySql::MLD_GotFocus() {
  montreModeles();
  focus = Controle::MLD;
  // A dialog opened on a model starts in the script name.
  if (premierFocus && !Trim(CheminModele).isEmpty()) {
    premierFocus = false;
    fichier_GotFocus();
  }
}

void EtatGenMySql::fichier_GotFocus() {
  montreSchemas();
  focus = Controle::fichier;
}

void EtatGenMySql::ListeFic_Click(const QString &nomFichier) {
  if (listeMontreModeles()) {
    MLD_Change(dansRepertoire(nomFichier));
    montreSchemas();
    Nom_Script();
    ForceExtensionSchema();
    focus = Controle::fichier;
  } else {
    fichier = nomFichier;
    if (!lanceSurModele_) {
      montreModeles();
      focus = Controle::MLD;
    }
  }
}

void EtatGenMySql::ListeRep_Change(const QString &dossier) { choisitDossier(dossier); }

void EtatGenMySql::Cmd_Genere_Click() {
  if (Trim(MLD).isEmpty()) {
    MsgBox(utf8("Vous devez préciser un nom de Modèle Logique !"), vbOKOnly + vbExclamation);
    focus = Controle::MLD;
    return;
  }
  if (Trim(fichier).isEmpty()) {
    MsgBox(utf8("Vous devez donner un nom de fichier script !"), vbOKOnly + vbExclamation);
    focus = Controle::fichier;
    return;
  }
  // The extension goes on before the path is taken, and a name it refuses
  // stops the run.
  if (!ForceExtensionSchema()) return;
  if (!nomScriptAccepte()) {
    focus = Controle::MLD;
    return;
  }
  CheminScript = cheminScriptChoisi();

  // Yes deletes nothing: the script is replaced only once the new one is
  // written, so a missing model or a failed write keeps the old one.
  if (remplacementRefuse()) {
    focus = Controle::fichier;
    return;
  }

  // A model named without a folder is in the folder shown.
  const ModeleWeb modele = ouvreModeleWeb(fichierModele());
  SourisNormale();
  if (modele.issue == ModeleWeb::Issue::Absent) {
    MsgBox(utf8("Schéma source inexistant !"), vbOKOnly + vbExclamation, kErreur);
    focus = Controle::MLD;
    return;
  }
  if (modele.issue == ModeleWeb::Issue::Illisible) {
    focus = Controle::MLD;
    return;
  }
  const QList<FicheMLD> &fiches = modele.lu.fiches;
  const QString base = NomModeleWeb(modele.lu.chemin);
  if (!verifieNomBase(base)) {  // tells the user itself
    focus = Controle::MLD;
    return;
  }
  // A table with two columns of one name would stop the script before the
  // users table: nothing is written and the user is told which to rename.
  if (const QString doubles = colonnesEnDoubleWeb(fiches); !doubles.isEmpty()) {
    SourisNormale();
    MsgBox(doubles, vbOKOnly + vbExclamation, kErreur);
    focus = Controle::MLD;
    return;
  }
  CheminModele = modele.lu.chemin;
  NomBase = base;
  if (nouveauModele) nouveauModele(CheminModele);

  commenceTravail();
  const ScriptMySql script =
      GenereScriptMySql(fiches, NomBase, options(), reglagesMySql(preferences), listes, [this] { AnimeProgression(); });
  if (!script.refus.isEmpty()) {
    finitTravail();
    MsgBox(script.refus, vbOKOnly + vbExclamation, kErreur);
    focus = Controle::MLD;
    return;
  }
  QString raison;
  const bool ecrit = ecritFichierSur(CheminScript, script.octets(), &raison);
  if (ecrit) Plateforme::instance().copieTexte(script.pressePapiers);
  finitTravail();

  if (!ecrit) {
    MsgBox(avecRaison(utf8("Impossible d'écrire le script ") + CheminScript, raison), vbOKOnly + vbExclamation, kErreur);
    focus = Controle::fichier;
    return;
  }
  if (visualisationDemandee()) visualiseTexte(Trim(CheminScript));
}

}  // namespace zo::web
