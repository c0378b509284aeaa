#pragma once
// Timing of the canvas at work, for scripts/bench.sh. With ZOCONCEPT_CHRONO=1
// in the environment, once the main window has opened on its model,
// ZoConcept runs the commands a user would (each through the same handlers,
// each followed by the paint it causes) and prints on stderr one line
// "chrono <step> <milliseconds>" per step, then quits:
//   affiche          process start to the model painted in the window,
//   glisse-pas       one mouse move of a box being dragged (its outline),
//   glisse           a whole drag of one box: press, one move, drop,
//   reafficher       "Réa&fficher",
//   zoom-avant       one zoom step in, zoom-arriere one step back out,
//   proprietes       property lines on, proprietes-off the lines off (in
//                    the order the model's state asks).

namespace zo::mcd {

class Dessin;

// Whether the timing was asked for.
bool chronometreDemande();
// Runs the timed steps on `fenetre` from the event loop, then closes it.
void lanceChronometre(Dessin *fenetre);

}  // namespace zo::mcd
