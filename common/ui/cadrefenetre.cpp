/*
 * Creates the grey frame, scroll bars and corner square around a canvas and lays them out to the
 * size of `fond`. They are children of `fond`, which deletes them, so the struct holds plain
 * pointers and copying it copies no widget.
 */
#include "cadrefenetre.h"

#include "twips.h"

namespace zo {

CadreFenetre CadreFenetre::cree(QWidget *fond, QObject *filtre, QColor carre) {
  CadreFenetre f;
  f.Cadre1 = new QWidget(fond);
  f.Cadre1->setObjectName(QStringLiteral("Cadre1"));
  f.Cadre1->setAutoFillBackground(true);
  QPalette gris = f.Cadre1->palette();
  gris.setColor(QPalette::Window, QColor(192, 192, 192));
  f.Cadre1->setPalette(gris);

  f.barreH = new QScrollBar(Qt::Horizontal, fond);
  f.barreH->setObjectName(QStringLiteral("barreH"));
  f.barreV = new QScrollBar(Qt::Vertical, fond);
  f.barreV->setObjectName(QStringLiteral("barreV"));
  for (QScrollBar *b : {f.barreH, f.barreV}) {
    b->setSingleStep(100);
    b->setPageStep(5000);
    b->setRange(0, 24000);
    b->installEventFilter(filtre);
  }

  f.CarreNoir = new QLabel(fond);
  f.CarreNoir->setObjectName(QStringLiteral("CarreNoir"));
  f.CarreNoir->setAutoFillBackground(true);
  QPalette couleur = f.CarreNoir->palette();
  couleur.setColor(QPalette::Window, carre);
  f.CarreNoir->setPalette(couleur);
  return f;
}

void CadreFenetre::place(QWidget *fond, QWidget *smart, bool barreMontree) const {
  const int W = fond->width(), H = fond->height();
  const int hauteurH = barreH->sizeHint().height(), largeurV = barreV->sizeHint().width();
  const int un = pixels(15), cent = pixels(100);
  const int barre = barreMontree ? pixels(480) : 0;
  smart->setGeometry(0, 0, W, pixels(480));
  // Order matters: the rectangles below read the geometry of the bars already placed. With W 800,
  // largeurV 16 and un 1, barreH is 784 wide, barreV starts at 783 and the square, 17 wide, ends
  // at 800.
  barreH->setGeometry(0, H - hauteurH, std::max(0, W - largeurV), hauteurH);
  barreV->setGeometry(barreH->width() - un, barre, largeurV, std::max(0, barreH->y() + un - barre));
  CarreNoir->setGeometry(barreV->x(), barreH->y(), largeurV + un, hauteurH);
  // The left edge lies cent outside `fond`, the top edge too or else behind the toolbar, hence the
  // raise below; the right edge meets barreV.
  Cadre1->setGeometry(-cent, -cent + barre, barreH->width() - un + cent, barreV->height() + cent);
  for (QWidget *w : {static_cast<QWidget *>(barreH), static_cast<QWidget *>(barreV), static_cast<QWidget *>(CarreNoir)})
    w->setVisible(true);
  smart->raise();
}

}  // namespace zo
