#pragma once
// Plugs the definition dialogs into the main window's commands:
// "&Générique application..." opens AcDeb, "&Menu principal..." AcMen1 and
// "&Spécifications..." acspecif.

namespace zo::proto {

void installeDialoguesDefinition();

}  // namespace zo::proto
