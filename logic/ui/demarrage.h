#pragma once

#include <QString>

namespace zo {
struct EtapesIntro;
}

namespace zo::logique {

class Dessin;

// Leaves the splash: the hourglass, then the main window, maximised.
Dessin *DemarrageEditeur(const EtapesIntro &demarrage);

}  // namespace zo::logique

// Starts zologic on its command line: the splash, then the main window.
void demarreZoLogic(const QString &ligneCommande);
