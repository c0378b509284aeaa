#include "fichierattributs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTime>
#include <atomic>

#include "plateforme.h"
#include "texte.h"

namespace zo::logique {

FichierAttributs::~FichierAttributs() { supprime(); }

bool FichierAttributs::cree(const QString &chemin) {
  supprime();
  chemin_ = chemin;
  QFile::remove(chemin);
  return fichier_.ouvre(chemin, kLongueurFicheAttributs) && fichier_.vide();
}

void FichierAttributs::supprime() {
  fichier_.ferme();
  if (!chemin_.isEmpty()) QFile::remove(chemin_);
}

QString FichierAttributs::lit(int i) { return depuisAnsi(fichier_.lit(i)); }

bool FichierAttributs::ecrit(int i, const QString &lignes) {
  if (!tient(lignes)) return false;
  return fichier_.ecrit(i, versAnsi(aLargeur(QStringLiteral("ATT") + lignes, kLongueurFicheAttributs)));
}

QString cheminFichierAttributs(const QString &idSession) {
  // Several stores may live in one process (tests, the driver): each gets
  // its own number after the process id.
  static std::atomic<int> compteur{0};
  return QDir(dossierPrive())
      .filePath(QStringLiteral("~a%1-%2-%3.tmp")
                    .arg(idSession)
                    .arg(QCoreApplication::applicationPid())
                    .arg(++compteur));
}

QString calculeIdSession() { return QTime::currentTime().toString(QStringLiteral("hhmmss")); }

}  // namespace zo::logique
