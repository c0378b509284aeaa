#pragma once
// The one-character screen prefixes Racine1 to Racine4 of a Visual Basic
// section of zoc.ini name the generated screens, their dialogs and the
// specific-code files. A blank prefix, or two equal ones (letter case
// aside, as file names are found), would make two forms share one file, so
// the prototype workbench will not generate with them and the preferences
// editor will not save them.

#include <QString>
#include <QStringList>

namespace zo {

// The keys, "Racine1" to "Racine4".
extern const QStringList kClesRacines;

// The refusal naming the setting, or empty when the four prefixes can be
// used. `section` is the section as the preferences editor writes it
// ("Visual", "VB4-16", "VB4-32"); `racines` the four values in key order.
QString refusRacines(const QString &section, const QStringList &racines);

}  // namespace zo
