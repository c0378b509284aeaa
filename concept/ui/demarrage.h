#pragma once

#include <QString>

// Starts zoconcept on its command line: the splash, then the main window.
void demarreZoConcept(const QString &ligneCommande);
