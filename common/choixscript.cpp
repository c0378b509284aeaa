#include "choixscript.h"

#include <QDir>
#include <QFileInfo>

#include "cheminsmodele.h"
#include "fichiers.h"
#include "texte.h"

namespace zo {

namespace {
const QString kMotifModeles = QStringLiteral("*.mld");
const QString kMotifSchemas = QStringLiteral("*.sql;*.src;*.sc;*.lgc;*.ph;*.prs");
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

QString ChoixScript::cheminScriptChoisi() const { return QDir(Repertoire).filePath(fichier); }

QString nomReelModele(const QString &texteModele) {
  const QString nom = nomSansDossier(texteModele);
  const qsizetype point = nom.lastIndexOf(QLatin1Char('.'));
  return point < 0 ? nom : nom.left(point);
}

QString nomScript(const QString &prefixe, const QString &texteModele, const QString &extension) {
  QString nom = nomReelModele(texteModele);
  if (Trim(nom).isEmpty()) nom = QStringLiteral("Script");
  return prefixe + majuscules(Left(nom, 1)) + Trim(Mid(nom, 2)) + QLatin1Char('.') + extension;
}

NomForce forceExtension(const QString &nom, const QString &extension) {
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
