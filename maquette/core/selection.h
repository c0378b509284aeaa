#pragma once
// The selection screen's records: the lines of the test data file in one
// sorted list, each shown by its first L characters (L the display length of
// the table's first column), so that a position names one record in both
// the list of values and the list of lines, equal values included.

#include <QString>
#include <QStringList>

#include "listetriee.h"

namespace zo::maq {

class SelectionFiches {
 public:
  // ChargeSelection: reads `chemin` (empty lines are no record).
  void charge(const QStringList &infos, const QString &chemin);

  int longueur() const { return longueur_; }
  int nombre() const { return fichier_.nombre(); }
  // fichier(i): the whole record line; valeur(i): its first L characters.
  QString fichier(int index) const { return fichier_.at(index); }
  QString valeur(int index) const;
  QStringList valeurs() const;
  const QStringList &lignes() const { return fichier_.lignes(); }

  // A record changed (mode M) or deleted (mode S) at `index`.
  int remplace(int index, const QString &ligne);
  void supprime(int index);

  // ReecritJeuEssai: the file rewritten in the order of the list.
  bool reecrit(QString *erreur = nullptr) const;

 private:
  ListeTriee fichier_;
  int longueur_ = 0;
  QString chemin_;
};

}  // namespace zo::maq
