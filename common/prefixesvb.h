#pragma once
// The one-character screen prefixes Racine1 to Racine4 of a Visual Basic
// section of zoc.ini name the generated screens, their dialogs and the
// specific-code files. An empty prefix reads as the first letter of its
// label in the preferences editor: G ("Gestion"), R ("Requête"), S
// ("Spécifique"), E ("Edition"); a prefix the user set is used as set. Two
// equal prefixes (letter case aside, as file names are found) would make two
// forms share one file, so the prototype workbench will not generate with
// them and the preferences editor will not save them.

#include <QString>
#include <QStringList>

namespace zo {

// The keys, "Racine1" to "Racine4".
extern const QStringList kClesRacines;
// The letters an empty prefix reads as, in key order: "G", "R", "S", "E".
extern const QStringList kRacinesParDefaut;

// The prefix of key `k` (0 to 3) as a reader takes the value stored: its
// first character, or the default letter when the value is empty or blank.
QString racineLue(int k, const QString &valeur);

// The refusal naming the settings, or empty when the four prefixes can be
// used. `section` is the section as the preferences editor writes it
// ("Visual", "VB4-16", "VB4-32"); `racines` the four values in key order,
// read as racineLue reads them.
QString refusRacines(const QString &section, const QStringList &racines);

}  // namespace zo
