#pragma once
// The letters (Alt+letter) of a child window are its own. A child window
// inside the main one (a document window of a multiple-document window) or
// a tool window over it shares the main window's keyboard: there a letter of
// the menu bar and a letter of one of the child's controls would be the same
// shortcut, and the menu bar's would win. While the focus is in such a
// child, a letter that one of its controls shows (a button, a label leading
// to a control, a group box) goes to that control; the menu bar answers the
// letters the child does not show, and always Alt alone or F10. A window
// that blocks the others (a modal dialog) leaves no letter to them.

namespace zo {

// Installs that rule for every window of the application; executeProgramme
// installs it once.
void installeLettresFenetres();

}  // namespace zo
