#include "cheminsmodele.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>

#include "fichiers.h"
#include "lecturefiches.h"
#include "plateforme.h"
#include "texte.h"

namespace zo {

namespace {

struct EtatStat {
  bool existe = false;
  qint64 taille = 0;
  qint64 modification = 0;  // nanoseconds since the epoch
  quint64 identite = 0;
};

EtatStat etatDe(const QString &chemin) {
  struct stat s {};
  if (chemin.isEmpty() || ::stat(QFile::encodeName(chemin).constData(), &s) != 0) return {};
  return {true, qint64(s.st_size), qint64(s.st_mtim.tv_sec) * 1000000000 + s.st_mtim.tv_nsec,
          (quint64(s.st_dev) << 32) ^ quint64(s.st_ino)};
}

}  // namespace

CheminsModele::CheminsModele(const QString &fichier)
    : fichier_(fichier.isEmpty() ? QString() : trouveFichier(QDir::cleanPath(QFileInfo(fichier).absoluteFilePath()))) {}

QString CheminsModele::dossier() const { return estVide() ? QString() : QFileInfo(fichier_).path(); }

QString CheminsModele::nomBase() const { return QFileInfo(fichier_).completeBaseName(); }

QString CheminsModele::derive(const QString &extension) const {
  return dansDossier(nomBase() + QLatin1Char('.') + extension);
}

QString pdfPropose(const QString &fichierModele, const QString &nomModele, const QString &document) {
  const QString suffixe = QStringLiteral(" - ") + document + QStringLiteral(".pdf");
  const CheminsModele chemins(Trim(fichierModele));
  if (!chemins.estVide()) return chemins.dansDossier(chemins.nomBase() + suffixe);
  QString nom = Trim(nomModele);
  const qsizetype point = nom.lastIndexOf(QLatin1Char('.'));
  if (point > 0) nom.truncate(point);
  if (nom.isEmpty()) nom = QStringLiteral("modele");
  return QDir(dossierDeDepart()).filePath(nom + suffixe);
}

QString CheminsModele::dansDossier(const QString &nom) const {
  if (estVide()) return nom;
  return trouveFichier(QDir(dossier()).filePath(nom));
}

QString nomAvecExtension(const QString &saisi, const QString &extension) {
  const QString nom = sansFinIgnoree(Trim(saisi));
  if (!nomFichierAccepte(nom)) return {};
  const qsizetype point = nom.lastIndexOf(QLatin1Char('.'));
  if (point == 0) return {};
  if (point < 0) return nom + QLatin1Char('.') + extension;
  if (!egalSansCasse(nom.mid(point + 1), extension)) return nom.left(point + 1) + extension;
  return nom;
}

QString dossierDeDepart() {
  static const QString dossier = QDir::currentPath();
  return dossier;
}

QString sansFinIgnoree(const QString &saisi) {
  const qsizetype debutNom = saisi.lastIndexOf(QLatin1Char('/')) + 1;
  if (debutNom == saisi.size()) return saisi;
  qsizetype fin = saisi.size();
  while (fin > debutNom && (saisi[fin - 1] == QLatin1Char(' ') || saisi[fin - 1] == QLatin1Char('.'))) --fin;
  return fin == debutNom ? QString() : saisi.left(fin);
}

QString fichierEnregistre(const QString &saisi, const QString &extension, AjoutExtension ajout) {
  if (saisi.isEmpty()) return saisi;
  const QString chemin = sansFinIgnoree(saisi);
  if (chemin.isEmpty()) return QString();
  const QString suffixe = QFileInfo(chemin).suffix();
  const bool ajoute = !extension.isEmpty() && (ajout == AjoutExtension::siAucune
                                                   ? suffixe.isEmpty()
                                                   : !egalSansCasse(suffixe, extension));
  return trouveFichier(ajoute ? chemin + QLatin1Char('.') + extension : chemin);
}

QString fichierOuvert(const QString &saisi, const QString &extension, QStringList *jumeaux) {
  if (jumeaux) jumeaux->clear();
  const QString chemin = sansFinIgnoree(saisi);
  if (chemin.isEmpty()) return QString();
  QStringList essais;
  if (!extension.isEmpty() && QFileInfo(chemin).suffix().isEmpty()) essais << chemin + QLatin1Char('.') + extension;
  essais << chemin;
  for (const QString &essai : essais)
    if (const QString trouve = trouveFichier(essai, jumeaux); QFileInfo(trouve).isFile()) return trouve;
  if (jumeaux) jumeaux->clear();
  return QString();
}

QString fichierJumeauOuvert(const QString &saisi, const QString &fichier) {
  return QStringLiteral("Aucun fichier ne s'appelle exactement %1.\nPlusieurs portent ce nom aux majuscules près ; "
                        "le plus récent est ouvert :\n%2")
      .arg(QFileInfo(saisi).fileName(), fichier);
}

QString fichierAOuvrir(const QString &chemin, const QString &titre) {
  QStringList jumeaux;
  const QString fichier = trouveFichier(chemin, &jumeaux);
  if (!jumeaux.isEmpty()) MsgBox(fichierJumeauOuvert(chemin, fichier), vbOKOnly + vbInformation, titre);
  return fichier;
}

QString extensionDuFiltre(const QString &filtre) {
  static const QRegularExpression motif(QStringLiteral("\\*\\.([^\\s*;()]+)"));
  return motif.match(filtre).captured(1);
}

bool nomFichierAccepte(const QString &nom) {
  return !nom.isEmpty() && nom != QLatin1String(".") && nom != QLatin1String("..") &&
         !nom.contains(QLatin1Char('/')) && !nom.contains(QChar(0));
}

EmpreinteFichier EmpreinteFichier::de(const QString &chemin) {
  const EtatStat s = etatDe(chemin);
  return {s.existe, s.taille, s.modification, s.identite};
}

QString questionFichierModifie(const QString &chemin) {
  return QStringLiteral("Le fichier %1 a été modifié par un autre programme depuis son ouverture. Le remplacer ?")
      .arg(chemin);
}

void SuiviFichier::note(const QString &chemin) {
  chemin_ = chemin.isEmpty() ? QString() : QFileInfo(chemin).absoluteFilePath();
  empreinte_ = EmpreinteFichier::de(chemin_);
  endommage_ = false;
}

void SuiviFichier::oublie() {
  chemin_.clear();
  empreinte_ = {};
  endommage_ = false;
}

bool SuiviFichier::remplacementAccepte(const QString &cible, const QString &titre) const {
  if (chemin_.isEmpty() || QFileInfo(cible).absoluteFilePath() != chemin_) return true;
  // What could not be read of a damaged file is lost once it is replaced.
  if (endommage_ && MsgBox(questionFichierEndommage(chemin_), vbYesNo + vbExclamation + vbDefaultButton2, titre) != vbYes)
    return false;
  const EmpreinteFichier maintenant = EmpreinteFichier::de(chemin_);
  // A file removed meanwhile loses nothing by being written again.
  if (!maintenant.existe || maintenant == empreinte_) return true;
  return MsgBox(questionFichierModifie(chemin_), vbYesNo + vbQuestion + vbDefaultButton2, titre) == vbYes;
}

QString SuiviFichier::dossierPropose() const {
  const CheminsModele chemins(chemin_);
  return chemins.estVide() ? dossierDeDepart() : chemins.dossier();
}

QString SuiviFichier::fichierPropose(const QString &cheminModele, const QString &nomModele,
                                     const QString &extension) const {
  if (!chemin_.isEmpty()) return chemin_;
  // An imported model is proposed beside its text file, under its name.
  if (!Trim(cheminModele).isEmpty()) return CheminsModele(cheminModele).derive(extension);
  return QDir(dossierDeDepart()).filePath(Trim(nomModele));
}

QString SuiviFichier::exportPropose(const QString &nomModele) const {
  const CheminsModele chemins(chemin_);
  if (!chemins.estVide()) return chemins.derive(QStringLiteral("txt"));
  return QDir(dossierDeDepart()).filePath(Trim(nomModele).section(QLatin1Char('.'), 0, 0) + QStringLiteral(".txt"));
}

void SuiviFichier::noteOuverture(const QString &chemin, bool lu, bool endommage) {
  if (lu || !QFileInfo::exists(chemin)) {
    // A model still to be made goes into the existing folder its path
    // names, whatever the case it was typed in.
    note(lu ? chemin : trouveFichier(chemin));
    endommage_ = endommage;
  } else {
    oublie();
  }
}

bool SuiviFichier::enregistre(const QString &chemin, const std::function<bool()> &sauve) {
  if (!remplacementAccepte(chemin) || !sauve()) return false;
  note(chemin);
  return true;
}

}  // namespace zo
