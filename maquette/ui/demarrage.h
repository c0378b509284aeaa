#pragma once

#include <QString>

// Starts zomaq on its command line: the splash, then the main window.
void demarreZoMaq(const QString &ligneCommande);
