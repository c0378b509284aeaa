#include "tracecadre.h"

#include "couleurs.h"

namespace zo::logique {

namespace {

// A record box or a set label.
template <class Controle>
ElementTrace controle(ElementTrace::Genre genre, int index, const Controle &c) {
  ElementTrace e;
  e.genre = genre;
  e.index = index;
  e.g = {c.Left, c.Top, c.Width, c.Height};
  e.fond = c.BackColor;
  e.encre = c.ForeColor;
  e.trait = c.BorderStyle;
  e.texte = c.Caption;
  e.police = c.police.nom;
  e.taille = c.police.taille;
  e.gras = c.police.gras;
  e.italique = c.police.italique;
  e.souligne = c.police.souligne;
  e.barre = c.police.barre;
  e.zone = zonePixels(rectangleTrace(e.g), 3);
  return e;
}

}  // namespace

TraceCadre TraceCadre::construit(CanevasMLD &canevas, const std::optional<QRectF> &glisse,
                                  const TraceCadre *precedente, TraceCadre &&place) {
  const ModeleMLD &m = canevas.m;
  TraceCadre t = std::move(place);
  QList<ElementTrace> &el = t.recommence(precedente, 2 * m.NbRecords + 3 * m.NbSets + 4);

  // The frames of the selected records, on the canvas itself.
  for (int i = 1; i <= m.NbRecords; ++i) {
    const BoiteRecord &b = m.record[i];
    if (b.Visible && m.estSelectionne(i)) el << elementMarque(i, QRectF(b.Left, b.Top, b.Width, b.Height));
  }

  // The lines of the sets, under the boxes and labels.
  for (int k = 1; k <= m.NbSets; ++k) {
    for (const Trait *l : {&m.trait1[k], &m.trait2[k]}) {
      if (l->Visible)
        el << elementLigne(l == &m.trait1[k] ? k : -k, {l->X1, l->Y1, l->X2, l->Y2}, l->BorderColor, l->BorderWidth);
    }
  }

  // Boxes and labels in their stacking order.
  for (const CanevasMLD::Place &o : canevas.pile()) {
    if (o.type == kRecord) {
      if (m.record[o.index].Visible) el << controle(ElementTrace::Boite, o.index, m.record[o.index]);
    } else if (m.sets[o.index].Visible) {
      el << controle(ElementTrace::Etiquette, o.index, m.sets[o.index]);
    }
  }

  // The lasso and the rubber band.
  const SourisCanevas::Forme &lasso = canevas.Lasso;
  if (lasso.Visible) el << elementLasso(QRectF(lasso.Left, lasso.Top, lasso.Width, lasso.Height));
  if (canevas.Tire.Visible) el << elementTire({canevas.Tire.X1, canevas.Tire.Y1, canevas.Tire.X2, canevas.Tire.Y2});

  // The outline of a dragged control.
  if (glisse) el << elementContour(*glisse);

  t.coupeLignes(precedente);
  return t;
}

}  // namespace zo::logique
