#include "chronometre.h"

#include <QTimer>

#include "cadre.h"
#include "chronocanevas.h"
#include "dessin.h"

namespace zo::mcd {

namespace {

void chronometre(Dessin *d) {
  peintEnAttente();
  ecritChrono("affiche", depuisDebutProcessus());

  // The first individu box in sight, dragged to a bare point near it.
  const ModeleConceptuel &m = d->modele;
  QPointF depart, arrivee;
  const auto boite = [&m](int i) -> std::optional<QRectF> {
    const Controle &c = m.Texte1[i];
    if (!c.Visible || !c.Enabled) return std::nullopt;
    return QRectF(c.Left, c.Top, c.Width, c.Height);
  };
  if (choisitGlisseChrono(*d->cadre, 1, m.NbIndividus, boite, depart, arrivee)) chronoGlisse(d->cadre, depart, arrivee);

  const auto menu = [d](int index) { return mesureChrono([d, index] { d->aM4[index]->trigger(); }); };
  ecritChrono("reafficher", menu(11));
  ecritChrono("zoom-avant", menu(0));
  ecritChrono("zoom-arriere", menu(1));
  // The lines on, and off again, from either state.
  for (int fois = 0; fois < 2; ++fois) {
    const bool montre = !d->modele.AfficheProprietes;
    ecritChrono(montre ? "proprietes" : "proprietes-off", menu(7));
  }

  // Nothing to save: the timing changed the model only for itself.
  d->modele.ModeleModifie = false;
  d->close();
}

}  // namespace

bool chronometreDemande() { return chronoDemande("ZOCONCEPT_CHRONO"); }

void lanceChronometre(Dessin *fenetre) {
  QTimer::singleShot(0, fenetre, [fenetre] { chronometre(fenetre); });
}

}  // namespace zo::mcd
