#include "choixscript.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "cheminsmodele.h"
#include "fichiers.h"
#include "litteral.h"
#include "plateforme.h"
#include "texte.h"

namespace zo {

namespace {
const QString kMotifModeles = QStringLiteral("*.mld");
const QString kMotifSchemas = QStringLiteral("*.sql;*.src;*.sc;*.lgc;*.ph;*.prs");

bool fichierLisible(const QString &chemin) {
  if (!QFileInfo(chemin).isFile()) return false;
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly);
}

void nomIncorrect() { MsgBox(utf8("Nom de modèle incorrect"), vbOKOnly + vbExclamation, QStringLiteral("Erreur !")); }

}  // namespace

void ChoixScript::montreModeles() {
  Etiquette5 = QStringLiteral("&Modèles :");
  motifListeFic = kMotifModeles;
}

void ChoixScript::montreSchemas() {
  Etiquette5 = QStringLiteral("&Schémas :");
  motifListeFic = kMotifSchemas;
}

bool ChoixScript::listeMontreModeles() const { return motifListeFic == kMotifModeles; }

QStringList ChoixScript::fichiers() const {
  if (Repertoire.isEmpty()) return {};
  return QDir(Repertoire).entryList(motifListeFic.split(QLatin1Char(';')), QDir::Files, QDir::Name | QDir::IgnoreCase);
}

void ChoixScript::choisitDossier(const QString &dossier) {
  if (QFileInfo(dossier).isDir()) Repertoire = QDir::cleanPath(QFileInfo(dossier).absoluteFilePath());
}

QString ChoixScript::fichierModele() const {
  QString modele = Trim(MLD);
  modele.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return modele.isEmpty() ? modele : QDir::cleanPath(QDir(Repertoire).filePath(modele));
}

QString ChoixScript::cheminScriptChoisi() const { return trouveFichier(QDir(Repertoire).filePath(fichier)); }

QString ChoixScript::dansRepertoire(const QString &nom) const {
  return Repertoire + (Repertoire.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + nom;
}

bool ChoixScript::forceExtensionScript() {
  const NomForce f = forceExtension(fichier, ExtensionSchema);
  if (f.incorrect) {
    nomIncorrect();
    return false;
  }
  fichier = f.nom;
  return true;
}

bool ChoixScript::nomScriptAccepte() const {
  const QString nomSeul = nomSansDossier(fichier);
  if (!nomSeul.isEmpty() && !nomSeul.startsWith(QLatin1Char('.'))) return true;
  nomIncorrect();
  return false;
}

bool ChoixScript::remplacementRefuse() const {
  return fichierLisible(CheminScript) &&
         MsgBox(CheminScript + utf8(" existe déjà\nVoulez-vous le remplacer ?"),
                vbYesNo + vbExclamation + vbDefaultButton2, utf8("Contrôle fichier")) == vbNo;
}

void ChoixScript::commenceTravail() {
  SourisSablier();
  infoVisible = true;
  picVisible = true;
  if (rafraichit) rafraichit();
}

void ChoixScript::AnimeProgression() {
  picImage2 = !picImage2;
  if (rafraichit) rafraichit();
}

void ChoixScript::finitTravail() {
  infoVisible = false;
  picVisible = false;
  SourisNormale();
  if (rafraichit) rafraichit();
}

bool ChoixScript::visualisationDemandee() const {
  return MsgBox(CheminScript + utf8(" est généré.\nVoulez-vous le visualiser ?"), vbYesNo + vbQuestion,
                utf8("Génération script")) == vbYes;
}

QString nomReelModele(const QString &texteModele) {
  const QString nom = nomSansDossier(texteModele);
  const qsizetype point = nom.lastIndexOf(QLatin1Char('.'));
  return point < 0 ? nom : nom.left(point);
}

QString nomScript(const QString &prefixe, const QString &texteModele, const QString &extension) {
  QString nom = nomReelModele(texteModele);
  if (Trim(nom).isEmpty()) nom = QStringLiteral("Script");
  return prefixe + nomEnLegende(nom) + QLatin1Char('.') + extension;
}

NomForce forceExtension(const QString &saisi, const QString &extension) {
  // The name's trailing blanks and dots are no part of it; a name of them
  // alone names no file.
  const QString nom = sansFinIgnoree(saisi);
  if (nom.isEmpty() && !saisi.isEmpty()) return {saisi, true};
  // The name may lead through sub-folders of the folder, never out of it;
  // an empty one is left to the run's own check.
  const QString fin = nomSansDossier(nom);
  QString chemin = nom;
  chemin.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (nom.contains(QChar(0)) || QDir::isAbsolutePath(chemin) ||
      chemin.split(QLatin1Char('/')).contains(QStringLiteral("..")) || fin == QLatin1String("."))
    return {nom, true};
  if (extension.isEmpty() || fin.isEmpty()) return {nom, false};
  const qsizetype point = fin.lastIndexOf(QLatin1Char('.'));
  const QString debut = nom.left(nom.size() - fin.size());
  return {debut + (point < 0 ? fin : fin.left(point)) + QLatin1Char('.') + extension, false};
}

}  // namespace zo
