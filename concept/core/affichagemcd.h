#pragma once
// The "&Options" menu of the conceptual editor: zoom in and out (levels 1
// to 3, steps of 1.2, fonts 3 points larger a step), the panoramic view at
// half scale, property lines on or off, straight links, redisplay and the
// tool palette. The jobs that rescale or recompose every object run under
// the wait form Patience: the menu leaves the job in Reponse, CoefZoom and
// PasPolice, shows the form, and the form runs Patience_GotFocus.

#include <functional>

#include "canevasmcd.h"
#include "travailpatience.h"

namespace zo::mcd {

// The job that shows or hides the property lines.
constexpr int TravailProprietes = TravailLignes;

class OptionsMCD {
 public:
  explicit OptionsMCD(CanevasMCD &canevas);

  CanevasMCD &c;
  ModeleConceptuel &m;

  // The pending job of the wait form.
  int Reponse = 0;
  float CoefZoom = 1;
  float PasPolice = 0;

  // Shows the wait form modal; the form runs Patience_GotFocus and closes.
  // Unset, the job runs at once (no window).
  std::function<void()> montrePatience;

  // M4(index) but "&Barre d'icônes" (13), which moves the window's controls.
  void M4_Click(int index);
  // The wait form got the focus: runs the pending job.
  void Patience_GotFocus();

  void EtatMenusZoom();
  void AppliqueZoom();
  void BasculeVuePanoramique();
  void CacheProprietes();
  void TendLiens();
  void RetraceLiens();

 private:
  void zoom(int pas);
  void patience();
  // A step of a rescaling job that cannot be done: told, then skipped.
  static void depassement();
  // Font size + PasPolice; a size that would not be a size is refused.
  void changeTaillePolice(Controle &controle);
  // Link k's six coordinates x CoefZoom, rounded, stored and drawn.
  void echelonneLien(int k);
  void enable(ElementMenu &item, int bouton, bool actif);
};

}  // namespace zo::mcd
