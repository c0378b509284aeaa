#include "chronometre.h"

#include <QTimer>

#include "cadre.h"
#include "chronocanevas.h"
#include "dessin.h"

namespace zo::logique {

namespace {

void chronometre(Dessin *d) {
  peintEnAttente();
  ecritChrono("affiche", depuisDebutProcessus());

  // The first record box in sight, dragged to a bare point near it.
  const ModeleMLD &m = d->modele;
  QPointF depart, arrivee;
  const auto boite = [&m](int i) -> std::optional<QRectF> {
    const BoiteRecord &b = m.record[i];
    if (!b.Visible || !b.Enabled) return std::nullopt;
    return QRectF(b.Left, b.Top, b.Width, b.Height);
  };
  if (choisitGlisseChrono(*d->cadre, 1, m.NbRecords, boite, depart, arrivee)) chronoGlisse(d->cadre, depart, arrivee);

  const auto menu = [d](int index) { return mesureChrono([d, index] { d->aM4[index]->trigger(); }); };
  ecritChrono("reafficher", menu(13));
  ecritChrono("zoom-avant", menu(0));
  ecritChrono("zoom-arriere", menu(1));
  // The attribute lines off, and on again, from either state.
  for (int fois = 0; fois < 2; ++fois) {
    const bool montre = !d->modele.AfficheAttributs;
    ecritChrono(montre ? "attributs-on" : "attributs", menu(9));
  }
  ecritChrono("tendre", menu(11));
  // The panoramic view, entered with the lines shown, and left.
  if (!d->modele.AfficheAttributs) menu(9);
  ecritChrono("panoramique", menu(3));
  ecritChrono("panoramique-off", menu(3));

  // Nothing to save: the timing changed the model only for itself.
  d->modele.ModeleModifie = false;
  d->close();
}

}  // namespace

bool chronometreDemande() { return chronoDemande("ZOLOGIC_CHRONO"); }

void lanceChronometre(Dessin *fenetre) {
  QTimer::singleShot(0, fenetre, [fenetre] { chronometre(fenetre); });
}

}  // namespace zo::logique
