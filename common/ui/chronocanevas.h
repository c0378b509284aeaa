#pragma once
// What the editors' canvas timings share (ZOCONCEPT_CHRONO, ZOLOGIC_CHRONO):
// the time since the process started, one "chrono <step> <milliseconds>"
// line on stderr per step, an action timed with the paints it causes, and
// a mouse event sent to a canvas at a point in twips, and a drag timed.

#include <QEvent>
#include <QPointF>
#include <QRectF>
#include <functional>
#include <optional>

namespace zo {

class CadreSouris;

// Whether the environment variable `variable` is 1.
bool chronoDemande(const char *variable);
// Milliseconds since this process started.
double depuisDebutProcessus();
// Prints "chrono <etape> <ms>" on stderr.
void ecritChrono(const char *etape, double ms);
// Delivers the events waiting, the paints they ask for among them.
void peintEnAttente();
// Milliseconds that `action` and the paints it causes take.
double mesureChrono(const std::function<void()> &action);
// Sends `cadre` a mouse event at a canvas point (twips).
void sourisChrono(CadreSouris *cadre, QEvent::Type type, const QPointF &twips, Qt::MouseButton bouton,
                  Qt::MouseButtons tenus);
// Among controls 1..nombre of `type` (their rectangle in twips, none when
// hidden or disabled), the first whose centre is in sight and on top, and a
// bare point of the canvas in sight to drop it on; false when there is none.
bool choisitGlisseChrono(const CadreSouris &cadre, int type, int nombre,
                         const std::function<std::optional<QRectF>(int)> &rectangle, QPointF &depart,
                         QPointF &arrivee);
// Drags a control from `depart` to `arrivee` with the mouse and prints
// "glisse-pas", one move of its outline, and "glisse", the whole drag
// (press, two moves, drop).
void chronoGlisse(CadreSouris *cadre, const QPointF &depart, const QPointF &arrivee);

}  // namespace zo
