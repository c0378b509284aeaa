#pragma once

#include <QString>

// Starts zoweb on its command line: the splash, then the main window.
void demarreZoWeb(const QString &ligneCommande);
