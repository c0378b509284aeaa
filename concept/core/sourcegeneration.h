#pragma once
// What the logical model generation reads of the open conceptual model:
// every individu, relation and link slot with its visibility, names,
// positions, presentation and property string.

#include "generationmld.h"
#include "modeleconceptuel.h"

namespace zo::mcd {

// Takes the snapshot. The property strings are loaded from the work files
// and the objects' Tags are left empty, as between two operations; the link
// buffer holds the last link read.
SourceGeneration sourceGeneration(ModeleConceptuel &modele);

}  // namespace zo::mcd
