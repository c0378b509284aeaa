#pragma once
// Names the user gives that become Visual Basic names in the generated
// code: an added field (its controls' names) and a sub of specific code.
// Visual Basic loads a name that starts with a letter, goes on with
// letters, digits or "_", is at most 40 characters long and is none of its
// reserved words; anything else would be written into a form or a module
// that cannot load.

#include <QString>

namespace zo::proto {

constexpr int kLongueurNomVB = 40;

// The refusal of `nom` (already trimmed) as a Visual Basic name, its first
// line naming `quoi` ("champ", "module") and the name; empty when the name
// can be used.
QString refusNomVB(const QString &nom, const QString &quoi);

}  // namespace zo::proto
