#pragma once
// The letters (Alt+letter) of a child window are its own. A document window
// inside the main window shares the main window's keyboard: there a letter
// of the menu bar and a letter of one of the child's controls would be the
// same shortcut, and the menu bar's would win. While the focus is in such a
// child, a letter that one of its controls shows (a button, a label leading
// to a control, a group box) goes to that control; the menu bar answers the
// letters the child does not show, and always Alt alone or F10 (F10 in the
// menu bar gives the keyboard back). A dialog, a window of its own, has the
// keyboard to itself while it is active. An Alt+letter that nothing answers
// types nothing: the keyboard beeps. In an open menu, a letter passes over
// the greyed entries showing it.

namespace zo {

// Installs that rule for every window of the application; executeProgramme
// installs it once.
void installeLettresFenetres();

}  // namespace zo
