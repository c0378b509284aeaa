#pragma once
// The start-up steps an editor's splash runs before its main window loads,
// and the hand-over to that window (DemarrageEditeur).

#include <QMainWindow>
#include <QString>

#include "plateforme.h"

namespace zo {

struct EtapesIntro {
  QString ligneCommande;
  QString idSession;   // the work files of this run depend on it
  QString fichierAide; // the program's folder + "Zomanual.Hlp"
};

// CalculeIdSession and the help file; the command line is kept for the
// main window.
EtapesIntro etapesDemarrage(const QString &ligneCommande);

// Leaves the splash: the hourglass, then the main window, maximised; it
// deletes itself when closed.
template <class Fenetre, class Demarrage>
Fenetre *ouvreFenetreEditeur(const Demarrage &demarrage) {
  SourisSablier();
  auto *fenetre = new Fenetre(demarrage);
  fenetre->setAttribute(Qt::WA_DeleteOnClose);
  fenetre->showMaximized();
  return fenetre;
}

}  // namespace zo
