#include "tracecadre.h"

namespace zo::mcd {

namespace {

QRectF rectangle(const std::array<double, 4> &g) { return rectangleTrace(g); }

ElementTrace controle(ElementTrace::Genre genre, int index, const Controle &c, const QString &texte) {
  ElementTrace e;
  e.genre = genre;
  e.index = index;
  e.g = {c.Left, c.Top, c.Width, c.Height};
  e.encre = c.ForeColor;
  e.texte = texte;
  e.police = c.FontName;
  e.taille = c.FontSize;
  e.gras = c.FontBold;
  e.italique = c.FontItalic;
  return e;
}

}  // namespace

TraceCadre TraceCadre::construit(CanevasMCD &canevas, const std::optional<QRectF> &glisse,
                                  const TraceCadre *precedente, TraceCadre &&place) {
  const ModeleConceptuel &m = canevas.m;
  TraceCadre t = std::move(place);
  QList<ElementTrace> &el = t.recommence(precedente, 4 * (m.NbIndividus + m.NbLiens) + m.NbRelations);

  // The frames of the selected boxes, on the canvas itself.
  for (int i = 1; i <= m.NbIndividus; ++i) {
    const Controle &c = m.Texte1[i];
    if (c.Visible && canevas.individuMarque(i)) el << elementMarque(i, QRectF(c.Left, c.Top, c.Width, c.Height));
  }

  // The lines of the links, under the boxes and labels.
  for (int k = 1; k <= m.NbLiens; ++k) {
    for (const Ligne *l : {&m.trait1[k], &m.trait2[k]}) {
      if (l->Visible)
        el << elementLigne(l == &m.trait1[k] ? k : -k, {l->X1, l->Y1, l->X2, l->Y2}, l->BorderColor, l->BorderWidth);
    }
  }

  // Boxes and labels, in their stacking order.
  for (const CanevasMCD::Place &o : canevas.pile()) {
    const bool boite = o.type == kIndividu;
    const Controle &c = boite ? m.Texte1[o.index] : m.Cardins[o.index];
    if (!c.Visible) continue;
    ElementTrace e = controle(boite ? ElementTrace::Boite : ElementTrace::Etiquette, o.index, c, c.Caption);
    e.fond = c.BackColor;
    e.trait = c.BorderStyle;
    e.zone = zonePixels(rectangle(e.g), 3);
    el << e;
  }

  // The lasso and the rubber band.
  const SourisCanevas::Forme &lasso = canevas.Lasso;
  if (lasso.Visible) el << elementLasso(QRectF(lasso.Left, lasso.Top, lasso.Width, lasso.Height));
  if (canevas.tire.Visible) el << elementTire({canevas.tire.X1, canevas.tire.Y1, canevas.tire.X2, canevas.tire.Y2});

  // Relations, over everything.
  for (int i = 1; i <= m.NbRelations; ++i) {
    const Controle &c = m.Rel[i];
    if (!c.Visible) continue;
    const CanevasMCD::DessinRelation d = canevas.dessinRelation(i);
    ElementTrace e = controle(ElementTrace::Relation, i, c, d.placeNom ? m.NomsRelations[i] : QString());
    e.fond = c.FillColor;
    e.trait = d.epaisseur;
    e.placeNom = d.placeNom;
    if (d.placeNom) e.nom = canevas.placeNomRelation(i);
    e.zone = zonePixels(rectangle(e.g), 2);
    el << e;
  }

  // The outline of a dragged control.
  if (glisse) el << elementContour(*glisse);

  t.coupeLignes(precedente);
  return t;
}

}  // namespace zo::mcd
