#pragma once

#include <QString>

namespace zo::mcd {

class Dessin;
struct DemarrageDessin;

// The splash's start-up steps: the session id, the help file, the object
// limit; the command line is kept for the main window.
DemarrageDessin etapesIntro(const QString &ligneCommande);
// Leaves the splash: the hourglass, then the main window, maximised.
Dessin *DemarrageEditeur(const DemarrageDessin &demarrage);

}  // namespace zo::mcd

// Starts zoconcept on its command line: the splash, then the main window.
void demarreZoConcept(const QString &ligneCommande);
