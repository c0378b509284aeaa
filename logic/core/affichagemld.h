#pragma once
// The "&Options" menu of the logical editor but "&Outils" and "&Barre
// d'icônes": zoom in and out (levels 1 to 3, steps of 1.2, fonts 3 points
// larger a step), the panoramic view at half scale, the attribute lines on
// or off, straight sets and redisplay. The jobs that rescale or recompose
// every record and set run under the wait form Patience: the menu leaves
// the job in `attente`, shows the form, and the form runs Patience_GotFocus.

#include "canevasmld.h"
#include "travailpatience.h"

namespace zo::logique {

class OptionsMLD {
 public:
  explicit OptionsMLD(CanevasMLD &canevas);

  CanevasMLD &c;
  ModeleMLD &m;
  EtatDessin &etat;

  // The pending job (Reponse, CoefZoom, PasPolice) and the wait form.
  TravailEnAttente attente;

  // M4(index): 0 zoom in, 1 zoom out, 3 panoramic or normal view, 9
  // attribute lines, 10 "&Liens tendus", 11 "&Tendre les liens", 13
  // "Réa&fficher".
  void M4_Click(int index);
  // The wait form got the focus: runs the pending job.
  void Patience_GotFocus();

  void EtatMenusZoomMLD();
  void AppliqueZoomMLD();
  void BasculeVuePanoramiqueMLD();
  void MontreAttributs();
  void CacheAttributs();
  void TendSets();
  void FacteurZoom();

 private:
  // What an item does first: ends a lasso selection, cancels a set begun.
  void termineOutil();
  void zoom(int pas);
  // A font size + PasPolice; a failing step is told and skipped.
  void changeTaillePolice(Police &police);
  // The six points of `s` x CoefZoom, rounded.
  void echelonneSet(Set &s);
  // RetraceSetsRecord for each of `records` in turn, in one pass over the
  // sets: every set ends as those calls leave it.
  void retraceSetsRecords(const QList<int> &records);
};

}  // namespace zo::logique
