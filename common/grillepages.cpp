#include "grillepages.h"

#include "plateforme.h"

namespace zo {

namespace {
// Columns (or rows) whose windows reach `etendue`.
qint16 nombrePages(qint32 etendue, int pas, int fenetre) {
  if (etendue <= fenetre) return 1;
  return qint16((etendue - fenetre + pas - 1) / pas + 1);
}
}  // namespace

GrillePages CalculePages(const EtendueSchema &e) {
  GrillePages g;
  if (e.vide()) return g;
  g.PagesLargeur = nombrePages(e.EtendueX, kPasPageX, kFenetrePageX);
  g.PagesHauteur = nombrePages(e.EtendueY, kPasPageY, kFenetrePageY);
  g.NbPages = qint16(g.PagesLargeur * g.PagesHauteur);
  return g;
}

int pasPointsSuspension(int niveauZoom) {
  switch (niveauZoom) {
    case 2: return 216;
    case 3: return 280;
    default: return 192;
  }
}

bool imprimeGrille(QPagedPaintDevice *appareil, const GrillePages &grille,
                   const std::function<void(QPainter &, const QRectF &, int, int)> &dessinePage) {
  SourisSablier();
  QPainter peintre;
  if (!appareil || !peintre.begin(appareil)) {
    SourisNormale();
    MsgBox(QStringLiteral("Impression impossible"), vbExclamation, QStringLiteral("Incident"));
    return false;
  }
  const QRectF cible(0, 0, appareil->width(), appareil->height());
  bool premiere = true;
  for (int c = 1; c <= grille.PagesLargeur; ++c) {
    for (int r = 1; r <= grille.PagesHauteur; ++r) {
      // A page that cannot be started is skipped: the pages already sent
      // stay printed.
      if (!premiere) appareil->newPage();
      premiere = false;
      dessinePage(peintre, cible, c, r);
    }
  }
  peintre.end();
  SourisNormale();
  return true;
}

}  // namespace zo
