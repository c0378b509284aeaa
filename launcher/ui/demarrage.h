#pragma once

#include <QString>

// Starts zocase on its command line: the splash, then the main window.
void demarreZocase(const QString &ligneCommande);
