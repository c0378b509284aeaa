#pragma once

#include <QString>

// Starts zologic on its command line: the splash, then the main window.
void demarreZoLogic(const QString &ligneCommande);
