#pragma once
// Timing of the canvas at work, for scripts/bench.sh. With ZOLOGIC_CHRONO=1
// in the environment, once the main window has opened on its model,
// ZoLogic runs the commands a user would (each through the same handlers,
// each followed by the paint it causes) and prints on stderr one line
// "chrono <step> <milliseconds>" per step, then quits:
//   affiche          process start to the model painted in the window,
//   glisse-pas       one mouse move of a record box being dragged (its
//                    outline),
//   glisse           a whole drag of one box: press, two moves, drop,
//   reafficher       "Réa&fficher",
//   zoom-avant       one zoom step in, zoom-arriere one step back out,
//   attributs        the attribute lines off, attributs-on back on (in the
//                    order the model's state asks),
//   tendre           "&Tendre les liens",
//   panoramique      the panoramic view entered with the attribute lines
//                    shown, panoramique-off the normal view again.

namespace zo::logique {

class Dessin;

// Whether the timing was asked for.
bool chronometreDemande();
// Runs the timed steps on `fenetre` from the event loop, then closes it.
void lanceChronometre(Dessin *fenetre);

}  // namespace zo::logique
