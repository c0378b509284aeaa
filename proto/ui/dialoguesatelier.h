#pragma once
// Plugs the definition dialogs into the main window's commands:
// "&Générique application..." opens AcDeb and "&Menu principal..." AcMen1.

namespace zo::proto {

void installeDialoguesDefinition();

}  // namespace zo::proto
