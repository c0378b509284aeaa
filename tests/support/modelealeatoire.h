#pragma once
// Conceptual models drawn at random, for the user stories to run on models
// nobody chose: drawn as a user draws them (individus, relations, links and
// identifiers), so that the system's own generation derives their logical
// model. A seed gives the same model, always, on any machine.
//
// A model holds 3 to 8 individus, some identified within others (chains of
// relative identifications), references between them, reflexive ones and
// relations of three links or with properties (tables of their own), keys
// of 1 to 12 fields of every type (a Real, Double, Date or yes/no part
// often first), names Jet SQL reserves, now and then a wide table.

#include <QtGlobal>

#include "modeleconceptuel.h"

namespace zo::test {

// Draws the model of `graine` into the empty model `m`.
void modeleAleatoire(mcd::ModeleConceptuel &m, quint64 graine);

}  // namespace zo::test
