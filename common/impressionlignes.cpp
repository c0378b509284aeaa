#include "impressionlignes.h"

#include <QFontMetricsF>

namespace zo {

ImprimanteLignes::ImprimanteLignes(QPagedPaintDevice *appareil, int lignesPage, int colonnes)
    : appareil_(appareil), lignesPage_(qMax(1, lignesPage)), colonnes_(qMax(1, colonnes)) {}

ImprimanteLignes::~ImprimanteLignes() {
  if (peintre_.isActive()) peintre_.end();
}

bool ImprimanteLignes::commence() {
  if (!appareil_ || !peintre_.begin(appareil_)) return false;
  // The layout counts characters: a fixed-pitch font, as large as the page
  // allows for its lines and columns.
  police_ = QFont(QStringLiteral("Courier New"));
  police_.setStyleHint(QFont::TypeWriter);
  police_.setFixedPitch(true);
  police_.setBold(gras);
  const qreal hauteur = appareil_->height();
  const qreal largeur = appareil_->width();
  hauteurLigne_ = hauteur / lignesPage_;
  qreal taille = hauteurLigne_ / 1.25;
  for (int essai = 0; essai < 4; ++essai) {
    police_.setPixelSize(qMax(1, int(taille)));
    const QFontMetricsF mesure(police_, appareil_);
    const qreal parLigne = mesure.horizontalAdvance(QString(colonnes_, QLatin1Char('M')));
    const qreal parHauteur = mesure.lineSpacing() * lignesPage_;
    const qreal facteur = qMin(largeur / parLigne, hauteur / parHauteur);
    if (facteur >= 1.0) break;
    taille *= facteur * 0.98;
  }
  peintre_.setFont(police_);
  peintre_.setPen(Qt::black);
  ascendant_ = QFontMetricsF(police_, appareil_).ascent();
  ligne_ = 0;
  pages_ = 1;
  pageEnAttente_ = false;
  return true;
}

void ImprimanteLignes::ligne(const QString &texte) {
  if (!peintre_.isActive()) {
    echec_ = true;
    return;
  }
  // A page longer than the sheet runs on to the next sheet.
  if (pageEnAttente_ || ligne_ >= lignesPage_) {
    if (!appareil_->newPage()) echec_ = true;
    ++pages_;
    ligne_ = 0;
    pageEnAttente_ = false;
  }
  peintre_.drawText(QPointF(0, ligne_ * hauteurLigne_ + ascendant_), texte);
  ++ligne_;
}

void ImprimanteLignes::finPage() { pageEnAttente_ = true; }

bool ImprimanteLignes::termine() {
  if (peintre_.isActive() && !peintre_.end()) echec_ = true;
  return !echec_;
}

}  // namespace zo
