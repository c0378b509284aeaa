#pragma once
// The edition dialog (QuelCase) as plain data: the four options, the one
// preset from the edition last read, and the value "&Valider" writes.

#include <QString>
#include <array>

#include "edition.h"

namespace zo::lanceur {

struct ChoixEdition {
  const char *valeur;       // the option's caption, written to Genere
  const char *description;  // the panel beside it
  Atelier atelier;
};
// ChoixCase(0) to (3).
extern const std::array<ChoixEdition, 4> kChoixCase;

class EtatQuelCase {
 public:
  int ChoixCase = 3;

  // Selects the option of the edition last read (Données for any other).
  void Load();
  // "&Valider": writes the chosen option's caption to Genere.
  void Command3_Click();
};

}  // namespace zo::lanceur
