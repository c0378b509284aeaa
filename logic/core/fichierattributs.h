#pragma once
// The attribute swap file of the logical editor: one 9000-byte record per
// record box, record i for box i, holding "ATT" and the box's attribute
// lines. It lives in the user's private work directory under a name no other
// running instance shares, and is deleted when the store goes away.

#include <QString>

#include "fichierfiches.h"

namespace zo::logique {

constexpr int kLongueurFicheAttributs = 9000;
// "ATT" + 99 whole lines of 90 characters fit a record (a 100th fits only
// when its trailing blanks leave room).
constexpr int kMaxAttributs = 99;

class FichierAttributs {
 public:
  FichierAttributs() = default;
  ~FichierAttributs();
  FichierAttributs(const FichierAttributs &) = delete;
  FichierAttributs &operator=(const FichierAttributs &) = delete;

  // Closes, deletes and opens `chemin` anew, empty. False when it cannot be
  // opened (the reads then give nothing and the writes fail).
  bool cree(const QString &chemin);
  // Closes and deletes the file.
  void supprime();
  bool estOuvert() const { return fichier_.estOuvert(); }
  // Holds the writes back until the batch's end (a load).
  FichierFiches &fichier() { return fichier_; }
  QString chemin() const { return chemin_; }

  // Record i as text (9000 characters; zeros past the end of the file).
  QString lit(int i);
  // The attribute lines of record i, padded to whole lines (empty when the
  // record was never written); false when the record does not begin "ATT".
  bool litLignes(int i, int largeurLigne, QString &lignes);
  // Writes "ATT" + lignes, blank-padded to 9000 characters. False when the
  // text does not fit or the write fails; nothing is written then.
  bool ecrit(int i, const QString &lignes);
  // Whether "ATT" + lignes fits one record.
  static bool tient(const QString &lignes) { return lignes.size() <= kLongueurFicheAttributs - 3; }

 private:
  FichierFiches fichier_;
  QString chemin_;
};


}  // namespace zo::logique
