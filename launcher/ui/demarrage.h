#pragma once

#include <QString>

// Starts zocase: its splash waits for the user whatever the command line.
void demarreZocase(const QString &ligneCommande);
