#pragma once
// The registry of the readers of reverse engineering: the family names the
// dialog lists and the reader of each.

#include <QString>
#include <QStringList>

#include "reverselecture.h"

namespace zo::physiq {

// The four family names, sorted as the dialog's list shows them.
const QStringList &famillesReverse();
bool estFamilleReverse(const QString &texte);  // compared exactly

// The reader of a family named exactly ("Paradox" takes the DOS or the
// Windows form), or nullptr when this version has none.
const LecteurReverse *lecteurReverse(const QString &famille, bool versionDos);

}  // namespace zo::physiq
