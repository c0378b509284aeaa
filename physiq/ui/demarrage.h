#pragma once

#include <QString>

// Starts zophysiq on its command line: the splash, then the main window.
void demarreZoPhysiq(const QString &ligneCommande);
