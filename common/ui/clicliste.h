#pragma once
// A list box's Click as the forms know it: a click of the mouse on an entry,
// and every selection of the highlighted entry by the keyboard (arrows,
// Home/End, page keys, typed letters, Space on the entry already current)
// or by dragging the mouse, which is the same click. So what a form shows
// beside its list (a text box, a chosen record) always follows the
// highlighted entry. In all of them End goes to the last entry, also when
// none is current yet (a list refilled under the focus).

#include <QListWidget>
#include <functional>

namespace zo {

// Calls `clic` with the entry's row on each Click of `liste`. The entry Qt
// makes current when the list takes the focus selects nothing and is no
// Click; nor is a change the program makes while the list has no focus, or
// one a Click itself makes.
void surClicListe(QListWidget *liste, std::function<void(int)> clic);

// For a list whose Click rebuilds, switches or empties the list, so that a
// keyboard move cannot be its Click (the entry under the arrow keys would
// be gone): calls `clic` with the entry's row on a click of the mouse, and
// on Enter with the highlighted entry, which Enter also selects. That Enter
// goes no further: it does not press the dialog's default button.
void surClicOuEntree(QListWidget *liste, std::function<void(int)> clic);

// For a list whose Click rebuilds it at some times only (a list of models
// whose Click shows their scripts, a list of scripts whose Click names the
// script): while `suit` holds, the Click follows the highlighted entry, as
// surClicListe's; otherwise it is surClicOuEntree's.
void surClicSuiviOuEntree(QListWidget *liste, std::function<void(int)> clic, std::function<bool()> suit);

// For a list that acts on an entry when it is opened (a folder list):
// calls `ouvre` with the entry's row on a double-click, and on Enter with
// the highlighted entry; that Enter goes no further either.
void surActivation(QListWidget *liste, std::function<void(int)> ouvre);

}  // namespace zo
