#pragma once

#include <QString>

// Starts zoproto on its command line: the splash, then the main window.
void demarreZoProto(const QString &ligneCommande);
