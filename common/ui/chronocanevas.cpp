/*
 * Times a canvas by sending it mouse events and delivering the paints they cause before the clock
 * is read. choisitGlisseChrono finds the two ends of a drag, and chronoGlisse plays it through
 * sourisChrono and prints its times.
 */
#include "chronocanevas.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <cstdio>
#include <ctime>
#include <unistd.h>

#include "cadresouris.h"

namespace zo {

// An unset or non-numeric variable reads as 0, so it counts as no request.
bool chronoDemande(const char *variable) { return qEnvironmentVariableIntValue(variable) == 1; }

// The kernel counts the process's start in clock ticks since boot.
double depuisDebutProcessus() {
  QFile f(QStringLiteral("/proc/self/stat"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QByteArray ligne = f.readAll();
  // Fields after the command name (in parentheses); the start is field 22.
  const QList<QByteArray> champs = ligne.mid(ligne.lastIndexOf(')') + 2).split(' ');
  // The command name may itself hold spaces or parentheses, hence the cut at the last one. The
  // list then starts at field 3, which puts field 22 at index 19.
  if (champs.size() < 20) return -1;
  // At 100 ticks a second, a start of 500000 is 5000 s after boot; read at 5000.25 s, the result
  // is 250 ms.
  const double debut = champs[19].toDouble() / static_cast<double>(sysconf(_SC_CLK_TCK));
  timespec maintenant{};
  clock_gettime(CLOCK_BOOTTIME, &maintenant);
  return (static_cast<double>(maintenant.tv_sec) + static_cast<double>(maintenant.tv_nsec) / 1e9 - debut) * 1000;
}

void ecritChrono(const char *etape, double ms) { std::fprintf(stderr, "chrono %s %.1f\n", etape, ms); }

void peintEnAttente() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

double mesureChrono(const std::function<void()> &action) {
  QElapsedTimer t;
  t.start();
  action();
  peintEnAttente();
  return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

void sourisChrono(CadreSouris *cadre, QEvent::Type type, const QPointF &twips, Qt::MouseButton bouton,
                  Qt::MouseButtons tenus) {
  const QPointF local = CadreSouris::enPixels(twips);
  // `bouton` is the button that changed and `tenus` those held after the event: a move carries
  // NoButton with LeftButton held, or the canvas would not see it as part of a press.
  QMouseEvent e(type, local, cadre->mapTo(cadre->window(), local), cadre->mapToGlobal(local), bouton, tenus,
                Qt::NoModifier);
  QCoreApplication::sendEvent(cadre, &e);
}

bool choisitGlisseChrono(const CadreSouris &cadre, int type, int nombre,
                         const std::function<std::optional<QRectF>(int)> &rectangle, QPointF &depart,
                         QPointF &arrivee) {
  const QRect vu = cadre.visibleRegion().boundingRect();
  const auto enVue = [&](const QPointF &twips) { return vu.contains(CadreSouris::enPixels(twips).toPoint()); };
  // Offsets in twips, tried in this order: from a centre at (2000, 3000) the first drop point
  // tried is (2000, 4200). The outputs are written only on success.
  const QPointF decalages[] = {{0, 1200}, {0, -1200}, {900, 0}, {-900, 0}, {600, 600}, {-600, -600}};
  for (int i = 1; i <= nombre; ++i) {
    const std::optional<QRectF> r = rectangle(i);
    if (!r) continue;
    const QPointF centre = r->center();
    if (!enVue(centre) || cadre.toucheA(centre) != Touche{type, i}) continue;
    for (const QPointF &dx : decalages) {
      if (!enVue(centre + dx) || cadre.toucheA(centre + dx).type != Touche::kCadre) continue;
      depart = centre;
      arrivee = centre + dx;
      return true;
    }
  }
  return false;
}

void chronoGlisse(CadreSouris *c, const QPointF &depart, const QPointF &arrivee) {
  const QPointF milieu = (depart + arrivee) / 2;
  double pas = 0;
  const double total = mesureChrono([&] {
    sourisChrono(c, QEvent::MouseButtonPress, depart, Qt::LeftButton, Qt::LeftButton);
    // The paints of the press are delivered here so that they do not count in `pas`, which times
    // the first move alone; `total` includes both.
    peintEnAttente();
    pas = mesureChrono([&] { sourisChrono(c, QEvent::MouseMove, milieu, Qt::NoButton, Qt::LeftButton); });
    sourisChrono(c, QEvent::MouseMove, arrivee, Qt::NoButton, Qt::LeftButton);
    peintEnAttente();
    sourisChrono(c, QEvent::MouseButtonRelease, arrivee, Qt::LeftButton, Qt::NoButton);
  });
  ecritChrono("glisse-pas", pas);
  ecritChrono("glisse", total);
}

}  // namespace zo
