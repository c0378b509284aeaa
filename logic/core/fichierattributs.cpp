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

namespace {
const QString &prefixe() {
  static const QString p = QStringLiteral("ATT");
  return p;
}
}  // namespace

QString FichierAttributs::lit(int i) { return fichier_.lit(i); }

bool FichierAttributs::litLignes(int i, int largeurLigne, QString &lignes) {
  return fichier_.litLignes(i, prefixe(), largeurLigne, lignes);
}

bool FichierAttributs::ecrit(int i, const QString &lignes) {
  return tient(lignes) && fichier_.ecritLignes(i, prefixe(), lignes);
}

}  // namespace zo::logique
