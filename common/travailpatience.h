#pragma once
// The jobs of the editors' wait form Patience. A command that rescales or
// recomposes every object leaves its job in Reponse (with CoefZoom and
// PasPolice for a zoom), shows the modal wait form, and the form runs the
// job when it gets the focus, then closes; the command goes on afterwards.

#include <functional>
#include <optional>

namespace zo {

// Job codes (Reponse).
enum TravailPatience : int { TravailPanoramique = 0, TravailLignes = 1, TravailZoom = 2 };

// The factors of the zoom steps and of the panoramic view.
constexpr float kZoomAvant = 1.2f;
constexpr float kZoomArriere = 0.8333333f;
constexpr float kEntreePanoramique = 0.5f;
constexpr float kSortiePanoramique = 2.0f;

struct TravailEnAttente {
  int Reponse = 0;
  float CoefZoom = 1;
  float PasPolice = 0;
  // Shows the wait form modal, which runs the job and closes. Unset (no
  // window, in tests and the driver), the job runs at once.
  std::function<void()> montrePatience;

  // Shows the form, or runs `travail` at once without one.
  void lance(const std::function<void()> &travail) const {
    if (montrePatience)
      montrePatience();
    else
      travail();
  }
};

// Echelle for a zoom level: 0 gives 2, 1 gives 1, 2 gives 5/6, 3 gives 25/36
// (single precision); any other level leaves `echelle` as it is.
float facteurZoom(int niveau, float echelle);

// A position or size x the factor, in single precision as a control holds it.
double fois(double valeur, float coef);

// A font size + `pas`, in single precision; nothing when the result is no
// size.
std::optional<double> tailleChangee(double taille, float pas);

// A failing step of a rescaling job: "Dépassement de capacité", told; the
// job then skips the step.
void signaleDepassement();

}  // namespace zo
