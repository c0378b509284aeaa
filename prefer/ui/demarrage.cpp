#include "demarrage.h"

#include "fenetreprovisoire.h"

// The preferences editor has no splash: its window opens at once.
void demarreZoPrefer(const QString &) { zo::fenetreProvisoire(QStringLiteral("Préférences")); }
