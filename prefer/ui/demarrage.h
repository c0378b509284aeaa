#pragma once

#include <QString>

// Starts zoprefer on its command line: its window, on the page named or the
// pages of the edition.
void demarreZoPrefer(const QString &ligneCommande);
