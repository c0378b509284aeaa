#include "fichierattributs.h"

#include <QFile>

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

}  // namespace zo::logique
