#include "fichiers.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "texte.h"

namespace zo {

FichierAcces::~FichierAcces() { ferme(); }

bool FichierAcces::ouvre(const QString &chemin, int longueurFiche) {
  ferme();
  longueur_ = longueurFiche;
  fichier_.setFileName(chemin);
  return fichier_.open(QIODevice::ReadWrite);
}

void FichierAcces::ferme() {
  if (fichier_.isOpen()) fichier_.close();
}

bool FichierAcces::vide() { return fichier_.isOpen() && fichier_.resize(0); }

QByteArray FichierAcces::lit(qint64 numero) {
  QByteArray fiche(longueur_, '\0');
  if (!fichier_.isOpen() || numero < 1) return fiche;
  if (!fichier_.seek((numero - 1) * longueur_)) return fiche;
  const QByteArray lu = fichier_.read(longueur_);
  std::copy(lu.begin(), lu.end(), fiche.begin());
  return fiche;
}

bool FichierAcces::ecrit(qint64 numero, const QByteArray &fiche) {
  if (!fichier_.isOpen() || numero < 1) return false;
  QByteArray f = fiche.left(longueur_);
  if (f.size() < longueur_) f.append(QByteArray(longueur_ - f.size(), '\0'));
  const qint64 position = (numero - 1) * longueur_;
  if (fichier_.size() < position && !fichier_.resize(position)) return false;
  return fichier_.seek(position) && fichier_.write(f) == longueur_ && fichier_.flush();
}

bool FichierAcces::ecritSuite(qint64 premier, const QByteArray &fiches) {
  if (!fichier_.isOpen() || premier < 1 || fiches.size() % longueur_ != 0) return false;
  const qint64 position = (premier - 1) * longueur_;
  if (fichier_.size() < position && !fichier_.resize(position)) return false;
  return fichier_.seek(position) && fichier_.write(fiches) == fiches.size() && fichier_.flush();
}

qint64 FichierAcces::nombre() const {
  return fichier_.isOpen() ? fichier_.size() / longueur_ : 0;
}

bool ecritFichierSur(const QString &chemin, const QByteArray &contenu, QString *erreur, QFileDevice::Permissions droits) {
  QSaveFile f(chemin);
  if (!f.open(QIODevice::WriteOnly) || (droits && !f.setPermissions(droits))) {
    if (erreur) *erreur = f.errorString();
    return false;
  }
  if (f.write(contenu) != contenu.size()) {
    if (erreur) *erreur = f.errorString();
    f.cancelWriting();
    return false;
  }
  if (!f.commit()) {
    if (erreur) *erreur = f.errorString();
    return false;
  }
  return true;
}

QByteArray lignesAnsi(const QStringList &lignes, const char *finLigne) {
  QByteArray b;
  for (const QString &l : lignes) {
    b += versAnsi(l);
    b += finLigne;
  }
  return b;
}

QStringList decoupeLignes(const QByteArray &octets) {
  QStringList lignes;
  qsizetype debut = 0;
  const qsizetype n = octets.size();
  for (qsizetype i = 0; i < n; ++i) {
    if (octets[i] == '\r' || octets[i] == '\n') {
      lignes << depuisAnsi(octets.mid(debut, i - debut));
      if (octets[i] == '\r' && i + 1 < n && octets[i + 1] == '\n') ++i;
      debut = i + 1;
    }
  }
  if (debut < n) lignes << depuisAnsi(octets.mid(debut));
  return lignes;
}

bool litFichier(const QString &chemin, QByteArray &contenu) {
  const QString trouve = trouveFichier(chemin);
  if (!QFileInfo(trouve).isFile()) return false;  // a folder is no file to read
  QFile f(trouve);
  if (!f.open(QIODevice::ReadOnly)) return false;
  contenu = f.readAll();
  return true;
}

QStringList litLignesAnsi(const QString &chemin, bool *ok) {
  QByteArray contenu;
  const bool lu = litFichier(chemin, contenu);
  if (ok) *ok = lu;
  return lu ? decoupeLignes(contenu) : QStringList();
}

QString nomSansDossier(const QString &chemin) {
  const qsizetype separateur = std::max(chemin.lastIndexOf(QLatin1Char('/')), chemin.lastIndexOf(QLatin1Char('\\')));
  return chemin.mid(separateur + 1);
}

QString nomCourtFichier(const QString &chemin, const QString &extension) {
  QString nom = nomSansDossier(chemin);
  const qsizetype point = nom.indexOf(QLatin1Char('.'));
  if (point >= 0) nom.truncate(point);
  return Left(majuscules(nom + extension), 12);
}

QString trouveFichier(const QString &chemin) {
  if (chemin.isEmpty() || QFileInfo::exists(chemin)) return chemin;
  const QFileInfo info(chemin);
  QString dossier = info.path();
  if (!QFileInfo(dossier).isDir()) {
    const QString trouve = trouveFichier(dossier);
    if (trouve == dossier || !QFileInfo(trouve).isDir()) return chemin;
    dossier = trouve;
  }
  const QString nom = info.fileName();
  const QStringList entrees = QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString &e : entrees)
    if (egalSansCasse(e, nom)) return QDir(dossier).filePath(e);
  return chemin;
}

}  // namespace zo
