#include "chronometre.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <functional>
#include <unistd.h>

#include "cadre.h"
#include "dessin.h"

namespace zo::mcd {

namespace {

// Milliseconds since this process started (the kernel counts its start in
// clock ticks since boot).
double depuisDebutProcessus() {
  QFile f(QStringLiteral("/proc/self/stat"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QByteArray ligne = f.readAll();
  // Fields after the command name (in parentheses); the start is field 22.
  const QList<QByteArray> champs = ligne.mid(ligne.lastIndexOf(')') + 2).split(' ');
  if (champs.size() < 20) return -1;
  const double debut = champs[19].toDouble() / static_cast<double>(sysconf(_SC_CLK_TCK));
  timespec maintenant{};
  clock_gettime(CLOCK_BOOTTIME, &maintenant);
  return (static_cast<double>(maintenant.tv_sec) + static_cast<double>(maintenant.tv_nsec) / 1e9 - debut) * 1000;
}

void ecrit(const char *etape, double ms) { std::fprintf(stderr, "chrono %s %.1f\n", etape, ms); }

// The events waiting, the paints they ask for among them.
void peint() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

double mesure(const std::function<void()> &action) {
  QElapsedTimer t;
  t.start();
  action();
  peint();
  return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

void souris(Cadre *cadre, QEvent::Type type, const QPointF &twips, Qt::MouseButton bouton, Qt::MouseButtons tenus) {
  const QPointF local = Cadre::enPixels(twips);
  QMouseEvent e(type, local, cadre->mapTo(cadre->window(), local), cadre->mapToGlobal(local), bouton, tenus,
                Qt::NoModifier);
  QCoreApplication::sendEvent(cadre, &e);
}

// The first individu box in sight, and a bare point of the canvas in sight
// to drop it on; false when there is none.
bool choisitGlisse(Dessin &d, int &individu, QPointF &depart, QPointF &arrivee) {
  const QRect vu = d.cadre->visibleRegion().boundingRect();
  const auto enVue = [&](const QPointF &twips) { return vu.contains(Cadre::enPixels(twips).toPoint()); };
  const ModeleConceptuel &m = d.modele;
  const QPointF decalages[] = {{0, 1200}, {0, -1200}, {900, 0}, {-900, 0}, {600, 600}, {-600, -600}};
  for (int i = 1; i <= m.NbIndividus; ++i) {
    const Controle &c = m.Texte1[i];
    if (!c.Visible || !c.Enabled) continue;
    const QPointF centre(c.Left + c.Width / 2, c.Top + c.Height / 2);
    if (!enVue(centre) || d.cadre->toucheA(centre) != Touche{1, i}) continue;
    for (const QPointF &dx : decalages) {
      if (!enVue(centre + dx) || d.cadre->toucheA(centre + dx).type != 0) continue;
      individu = i;
      depart = centre;
      arrivee = centre + dx;
      return true;
    }
  }
  return false;
}

void chronometre(Dessin *d) {
  peint();
  ecrit("affiche", depuisDebutProcessus());

  int i = 0;
  QPointF depart, arrivee;
  if (choisitGlisse(*d, i, depart, arrivee)) {
    Cadre *c = d->cadre;
    const QPointF milieu = (depart + arrivee) / 2;
    double pas = 0;
    const double total = mesure([&] {
      souris(c, QEvent::MouseButtonPress, depart, Qt::LeftButton, Qt::LeftButton);
      peint();
      pas = mesure([&] { souris(c, QEvent::MouseMove, milieu, Qt::NoButton, Qt::LeftButton); });
      souris(c, QEvent::MouseMove, arrivee, Qt::NoButton, Qt::LeftButton);
      peint();
      souris(c, QEvent::MouseButtonRelease, arrivee, Qt::LeftButton, Qt::NoButton);
    });
    ecrit("glisse-pas", pas);
    ecrit("glisse", total);
  }

  const auto menu = [d](int index) { return mesure([d, index] { d->aM4[index]->trigger(); }); };
  ecrit("reafficher", menu(11));
  ecrit("zoom-avant", menu(0));
  ecrit("zoom-arriere", menu(1));
  // The lines on, and off again, from either state.
  for (int fois = 0; fois < 2; ++fois) {
    const bool montre = !d->modele.AfficheProprietes;
    ecrit(montre ? "proprietes" : "proprietes-off", menu(7));
  }

  // Nothing to save: the timing changed the model only for itself.
  d->modele.ModeleModifie = false;
  d->close();
}

}  // namespace

bool chronometreDemande() { return qEnvironmentVariableIntValue("ZOCONCEPT_CHRONO") == 1; }

void lanceChronometre(Dessin *fenetre) {
  QTimer::singleShot(0, fenetre, [fenetre] { chronometre(fenetre); });
}

}  // namespace zo::mcd
