#pragma once

#include <QString>

// Starts zoprefer on its command line: the splash, then the main window.
void demarreZoPrefer(const QString &ligneCommande);
