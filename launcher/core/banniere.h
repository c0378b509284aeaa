#pragma once
// The edition banner of the launcher's splash: four pairs of labels, a blue
// text over a dark red shadow, one pair shown for the edition (none for
// ALL). Places and sizes in twips.

#include <QPoint>
#include <QSize>
#include <QString>
#include <array>

#include "edition.h"

namespace zo::lanceur {

struct PaireBanniere {
  Atelier atelier;
  const char *texte;
  double taillePolice;
  QSize tailleTexte;   // Label(2i+1)
  QSize tailleOmbre;   // Label(2i+2)
  bool centre;         // text centred in the label
  bool ajuste;         // the text label sizes itself to its text
  QPoint placeTexte;
  QPoint placeOmbre;
};
// Label1/Label2 to Label7/Label8.
extern const std::array<PaireBanniere, 4> kBanniere;

// The splash's Load: reads Genere into Edition and gives the pair to show,
// 0 to 3, or -1 for no banner.
int chargeBanniere();
int paireDe(Atelier atelier);

}  // namespace zo::lanceur
