#include "etatgenerateur.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "modeleweb.h"
#include "plateforme.h"
#include "texte.h"

namespace zo::web {

namespace {

QStringList liste(const QString &dossier, const QString &motif) {
  if (dossier.isEmpty()) return {};
  return QDir(dossier).entryList(motif.split(QLatin1Char(';')), QDir::Files, QDir::Name | QDir::IgnoreCase);
}

}  // namespace

const QString &EtatGenerateur::motifModeles() {
  static const QString m = QStringLiteral("*.mld");
  return m;
}

const QString &EtatGenerateur::motifPages() {
  static const QString m = QStringLiteral("*.htm*;*.php*");
  return m;
}

void EtatGenerateur::Charge(const QString &CheminModele, const QString &dossierCourant) {
  dossierModele = dossierCourant;
  Repertoire = dossierCourant;
  if (!Trim(CheminModele).isEmpty()) MLD_Change(CheminModele);
  rafraichitPages();
  EtatSuppressionPages();
}

QStringList EtatGenerateur::modeles() const { return liste(dossierModele, motifModeles()); }

void EtatGenerateur::MLD_GotFocus() { Etiquette5 = QString::fromUtf8("&Modèles :"); }

void EtatGenerateur::MLD_Change(const QString &texte) {
  MLD = texte;
  // A typed path with a folder ("\\" or "/") lists the folder of the model
  // it names (the model the run reads, whatever the case it was typed in),
  // else the folder it names; a folder that does not exist leaves the model
  // side as it was.
  if (!Trim(texte).isEmpty() && (texte.contains(QLatin1Char('\\')) || texte.contains(QLatin1Char('/')))) {
    QString chemin = texte;
    chemin.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString dossier = dossierModeleSaisi(chemin);
    if (!dossier.isEmpty()) dossierModele = dossier;
  }
  if (modeleChange) modeleChange();
}

void EtatGenerateur::ListeFic_Click(const QString &nom) {
  QString chemin = dossierModele;
  if (!chemin.endsWith(QLatin1Char('/'))) chemin += QLatin1Char('/');
  MLD_Change(chemin + nom);
}

void EtatGenerateur::ListeRep_Change(const QString &dossier) {
  if (QFileInfo(dossier).isDir()) dossierModele = QDir::cleanPath(dossier);
}

void EtatGenerateur::Dir1_Change(const QString &dossier) {
  if (!QFileInfo(dossier).isDir()) return;
  Repertoire = QDir::cleanPath(dossier);
  rafraichitPages();
  EtatSuppressionPages();
}

void EtatGenerateur::File1_Click(const QList<int> &lignes) {
  selection.clear();
  for (int i : lignes)
    if (i >= 0 && i < File1.size() && !selection.contains(i)) selection << i;
  EtatSuppressionPages();
}

void EtatGenerateur::Tout_Supp_Click() {
  if (!Tout_SuppEnabled || selection.isEmpty()) return;
  if (MsgBox(QStringLiteral("Voulez-vous supprimer ces pages ?"), vbYesNo + vbDefaultButton2,
             QStringLiteral("Zo Case Web")) != vbYes)
    return;
  // An output folder removed meanwhile: nothing is deleted.
  const QDir dossier(Repertoire);
  if (Repertoire.isEmpty() || !dossier.exists()) return;
  QList<int> lignes = selection;
  std::sort(lignes.begin(), lignes.end());
  // Only names taken from the listing, each a plain file of the folder.
  for (int i : lignes) {
    const QString &nom = File1.at(i);
    if (nom.contains(QLatin1Char('/')) || nom == QLatin1String(".") || nom == QLatin1String("..")) continue;
    const QFileInfo info(dossier.filePath(nom));
    if (info.isFile()) QFile::remove(info.filePath());
  }
  rafraichitPages();
  EtatSuppressionPages();
}

void EtatGenerateur::rafraichitPages() {
  File1 = liste(Repertoire, motifPages());
  selection.clear();
}

void EtatGenerateur::EtatSuppressionPages() {
  Tout_SuppEnabled = !selection.isEmpty();
  Tout_SuppVisible = !File1.isEmpty();
}

void EtatGenerateur::AnimeProgression() {
  picImage2 = !picImage2;
  if (rafraichit) rafraichit();
}

}  // namespace zo::web
