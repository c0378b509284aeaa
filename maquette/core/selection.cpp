#include "selection.h"

#include "etatmaquette.h"
#include "jeuessai.h"
#include "texte.h"

namespace zo::maq {

void SelectionFiches::charge(const QStringList &infos, const QString &chemin) {
  chemin_ = chemin;
  longueur_ = infos.isEmpty() ? 0 : LongueurAffichage(infos.first());
  fichier_.vide();
  for (const QString &ligne : litFiches(chemin)) fichier_.ajoute(ligne);
}

QString SelectionFiches::valeur(int index) const { return Left(fichier_.at(index), longueur_); }

QStringList SelectionFiches::valeurs() const {
  QStringList v;
  for (int k = 0; k < fichier_.nombre(); ++k) v << valeur(k);
  return v;
}

int SelectionFiches::remplace(int index, const QString &ligne) { return fichier_.remplace(index, ligne); }

void SelectionFiches::supprime(int index) { fichier_.retire(index); }

bool SelectionFiches::reecrit(QString *erreur) const { return ReecritJeuEssai(chemin_, fichier_.lignes(), erreur); }

}  // namespace zo::maq
