/*
 * Draws the toolbar and tool pictures with QPainter at each call, and composes the tool palette
 * from them. Two switch functions hold the shapes, one case a motif, in the coordinates of a 24 x
 * 24 grid; their callers make a transparent pixmap, scale the painter to that grid and pass it in.
 * A button has two looks, which differ by ink and fill colours and not by shape, while a tool has
 * one. The palette itself is laid out in pixels converted from twips, and each tool's picture,
 * made by imageOutil, is placed over its cell.
 */
#include "imagesoutils.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "twips.h"

namespace zo {

namespace {

// This grey is the ground of the palette and also the fill that replaces white and yellow in a
// greyed button. The darker one is the ink of greyed buttons and the shadow edge of the palette's
// cells.
const QColor kGris(192, 192, 192);
const QColor kGrisFonce(128, 128, 128);
const QColor kBleu(0, 0, 128);

// Each picture is drawn on a 24 x 24 grid scaled to the pixmap.
void dessineBouton(QPainter &g, MotifBouton motif, const QColor &encre, bool actif) {
  // Greyed, both fills become the same grey, so a picture then reads mostly by its ink; a shape
  // that needs contrast must choose a colour of its own, as the printer's body does.
  const QColor fond = actif ? QColor(255, 255, 255) : kGris;
  const QColor jaune = actif ? QColor(255, 255, 160) : kGris;
  g.setPen(QPen(encre, 1.2));
  g.setBrush(Qt::NoBrush);
  switch (motif) {
    case MotifBouton::Nouveau: {  // New: a blank page with a folded corner
      QPolygonF page({{6, 3}, {15, 3}, {19, 7}, {19, 21}, {6, 21}});
      g.setBrush(fond);
      g.drawPolygon(page);
      g.drawPolyline(QPolygonF({{15, 3}, {15, 7}, {19, 7}}));
      break;
    }
    case MotifBouton::Ouvrir: {  // Open: a folder
      g.setBrush(jaune);
      g.drawPolygon(QPolygonF({{3, 7}, {9, 7}, {11, 9}, {20, 9}, {20, 19}, {3, 19}}));
      g.drawLine(QPointF(3, 11), QPointF(20, 11));
      break;
    }
    case MotifBouton::Enregistrer: {  // Save: a disk
      g.setBrush(fond);
      g.drawRect(QRectF(4, 4, 16, 16));
      // The upper rectangle is filled with ink; the brush is then cleared so that the lower one
      // stays an outline.
      g.setBrush(encre);
      g.drawRect(QRectF(8, 4, 8, 5));
      g.setBrush(Qt::NoBrush);
      g.drawRect(QRectF(7, 13, 10, 7));
      break;
    }
    case MotifBouton::Imprimer: {  // Print: a printer with its sheet
      g.setBrush(fond);
      g.drawRect(QRectF(7, 3, 10, 7));
      // Greyed, the two sheets take kGris, so the body takes a lighter grey to stay apart from
      // them.
      g.setBrush(actif ? kGris : QColor(208, 208, 208));
      g.drawRect(QRectF(3, 10, 18, 7));
      // The lower sheet comes last: it spans y 15 to 21 and has to cover the body's edge at y = 17
      // to seem to come out of it.
      g.setBrush(fond);
      g.drawRect(QRectF(7, 15, 10, 6));
      break;
    }
    case MotifBouton::Tableau: {  // Logical model: a small table grid
      g.setBrush(fond);
      g.drawRect(QRectF(3, 5, 18, 14));
      g.drawLine(QPointF(3, 9), QPointF(21, 9));
      g.drawLine(QPointF(3, 14), QPointF(21, 14));
      g.drawLine(QPointF(10, 5), QPointF(10, 19));
      break;
    }
    case MotifBouton::Couper: {  // Cut: scissors
      g.drawEllipse(QPointF(7, 18), 3, 3);
      g.drawEllipse(QPointF(17, 18), 3, 3);
      g.drawLine(QPointF(9, 16), QPointF(16, 3));
      g.drawLine(QPointF(15, 16), QPointF(8, 3));
      break;
    }
    case MotifBouton::Copier: {  // Copy: two pages
      g.setBrush(fond);
      g.drawRect(QRectF(4, 3, 10, 13));
      // The second page is filled and drawn last, so it hides the part of the first from (10, 8)
      // to (14, 16).
      g.drawRect(QRectF(10, 8, 10, 13));
      break;
    }
    case MotifBouton::Coller: {  // Paste: a clipboard and a page
      g.setBrush(jaune);
      g.drawRect(QRectF(4, 4, 12, 17));
      g.setBrush(encre);
      g.drawRect(QRectF(7, 2, 6, 3));
      g.setBrush(fond);
      g.drawRect(QRectF(11, 9, 9, 12));
      break;
    }
    case MotifBouton::ZoomAvant:
    case MotifBouton::ZoomArriere: {  // Zoom in and out: a magnifier with + or -
      g.setPen(QPen(encre, 1.6));
      g.setBrush(fond);
      g.drawEllipse(QPointF(10, 10), 6, 6);
      g.drawLine(QPointF(14.5, 14.5), QPointF(20, 20));
      g.drawLine(QPointF(7, 10), QPointF(13, 10));
      // The horizontal bar serves both motifs; this vertical one turns the minus into a plus.
      if (motif == MotifBouton::ZoomAvant) g.drawLine(QPointF(10, 7), QPointF(10, 13));
      break;
    }
    case MotifBouton::Panoramique: {  // Panoramic view: a frame with a small diagram
      g.setBrush(fond);
      g.drawRect(QRectF(3, 4, 18, 16));
      g.drawRect(QRectF(5, 7, 5, 3));
      g.drawEllipse(QPointF(16, 15), 3, 2);
      g.drawLine(QPointF(9, 10), QPointF(14, 14));
      break;
    }
    case MotifBouton::Proprietes: {  // Properties: a box with its lines
      g.setBrush(jaune);
      g.drawRect(QRectF(4, 3, 16, 18));
      g.drawLine(QPointF(6, 8), QPointF(18, 8));
      for (int y : {11, 14, 17}) g.drawLine(QPointF(7, y), QPointF(16, y));
      break;
    }
    case MotifBouton::Outils: {  // Tools: the palette
      g.setBrush(kGris);
      g.drawRect(QRectF(7, 2, 10, 20));
      for (int y : {6, 10, 14, 18}) g.drawLine(QPointF(7, y), QPointF(17, y));
      break;
    }
    case MotifBouton::APropos: {  // About: an "i" in a circle
      g.setBrush(actif ? kBleu : kGris);
      g.drawEllipse(QPointF(12, 12), 9, 9);
      // The thicker pen also sets the size of the dot, as drawPoint marks a spot as wide as the
      // pen.
      g.setPen(QPen(actif ? Qt::white : encre, 2.4));
      g.drawLine(QPointF(12, 11), QPointF(12, 17));
      g.drawPoint(QPointF(12, 7));
      break;
    }
    case MotifBouton::Maquette: {  // Mock-up: a form with two fields and a button
      g.setBrush(kGris);
      g.drawRect(QRectF(3, 3, 18, 18));
      g.setBrush(encre);
      g.drawRect(QRectF(3, 3, 18, 3));
      g.setBrush(fond);
      g.drawRect(QRectF(10, 8, 9, 3));
      g.drawRect(QRectF(10, 13, 9, 3));
      g.drawLine(QPointF(5, 9.5), QPointF(8, 9.5));
      g.drawLine(QPointF(5, 14.5), QPointF(8, 14.5));
      break;
    }
    case MotifBouton::Prototype: {  // Prototype: a form with a run arrow
      g.setBrush(fond);
      g.drawRect(QRectF(3, 3, 18, 18));
      g.setBrush(encre);
      g.drawRect(QRectF(3, 3, 18, 3));
      // Greyed, the arrow and the form behind it are the same grey, and only the ink outline tells
      // them apart.
      g.setBrush(actif ? QColor(0, 128, 0) : kGris);
      g.drawPolygon(QPolygonF({{9, 9}, {17, 13.5}, {9, 18}}));
      break;
    }
    case MotifBouton::Aide: {  // Help: a question mark
      QFont f = g.font();
      f.setBold(true);
      // Eighteen grid units, not screen pixels: the scaled painter makes the font three quarters
      // of the picture's height.
      f.setPixelSize(18);
      g.setFont(f);
      g.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("?"));
      break;
    }
  }
}

QPixmap bouton(MotifBouton k, bool actif) {
  // At 15 twips a pixel, 420 x 390 twips give 28 x 26 pixels and a picture of 22 x 20. The floor
  // of 8 x 8 below keeps a coarse scale from yielding an empty pixmap.
  const QSize taille = pixels(QSize(420, 390)) - QSize(6, 6);
  QPixmap p(taille.expandedTo(QSize(8, 8)));
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  // The axes are scaled apart so that the grid fills a pixmap that is not square: 22 x 20 gives
  // factors of about 0.92 and 0.83.
  g.scale(p.width() / 24.0, p.height() / 24.0);
  dessineBouton(g, k, actif ? QColor(Qt::black) : kGrisFonce, actif);
  return p;
}

// Expects a painter already scaled to the 24 x 24 grid. Only the pen is set beforehand, so each
// case sets its own brush; a new case that did not would fill with whatever brush the painter
// carries.
void dessineOutil(QPainter &g, MotifOutil motif) {
  g.setPen(QPen(Qt::black, 1.2));
  switch (motif) {
    case MotifOutil::Pointeur: {  // pointer: an arrow
      g.setBrush(Qt::white);
      g.drawPolygon(QPolygonF({{7, 3}, {7, 19}, {11, 15}, {14, 21}, {16, 20}, {13, 14}, {18, 14}}));
      break;
    }
    case MotifOutil::Lasso: {  // lasso: a dotted rectangle
      g.setPen(QPen(Qt::black, 1.2, Qt::DotLine));
      g.setBrush(Qt::NoBrush);
      g.drawRect(QRectF(4, 6, 16, 12));
      break;
    }
    case MotifOutil::Individu: {  // individu: a yellow box
      g.setBrush(QColor(255, 255, 128));
      g.drawRect(QRectF(3, 6, 18, 12));
      g.drawLine(QPointF(5, 10), QPointF(19, 10));
      break;
    }
    case MotifOutil::Relation: {  // relation: a white ellipse
      g.setBrush(Qt::white);
      g.drawEllipse(QPointF(12, 12), 9, 5.5);
      break;
    }
    case MotifOutil::Record: {  // record: a yellow box with its name rule and lines
      g.setBrush(QColor(255, 255, 128));
      g.drawRect(QRectF(4, 3, 16, 18));
      g.drawLine(QPointF(4, 8), QPointF(20, 8));
      for (int y : {11, 14, 17}) g.drawLine(QPointF(7, y), QPointF(16, y));
      break;
    }
    case MotifOutil::Set: {  // set: two boxes joined by a line with its label
      g.setBrush(QColor(255, 255, 128));
      g.drawRect(QRectF(2, 2, 8, 6));
      g.drawRect(QRectF(14, 16, 8, 6));
      g.drawLine(QPointF(6, 8), QPointF(18, 16));
      // Drawn after the line and centred on its middle, (12, 12), so that the label covers the
      // line there.
      g.setBrush(kGris);
      g.drawRect(QRectF(9, 10, 6, 4));
      break;
    }
    case MotifOutil::Lien: {  // link: a box, a line and an ellipse
      g.setBrush(QColor(255, 255, 128));
      g.drawRect(QRectF(2, 3, 8, 6));
      g.setBrush(Qt::white);
      g.drawEllipse(QPointF(17, 18), 5, 3);
      g.drawLine(QPointF(8, 9), QPointF(14, 15));
      break;
    }
  }
}

}  // namespace

QPixmap imageBouton(MotifBouton motif, bool actif) { return bouton(motif, actif); }

// `cote` must be above zero, as a painter cannot begin on an empty pixmap.
QPixmap imageOutil(MotifOutil outil, int cote) {
  QPixmap p(cote, cote);
  // A new pixmap's pixels are undefined until filled; the transparent ground lets the colour of a
  // palette cell show through.
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.scale(cote / 24.0, cote / 24.0);
  dessineOutil(g, outil);
  return p;
}

// `presse` is an index into `outils`, not a MotifOutil value; one outside the span, such as -1,
// leaves every cell raised. Cells beyond `tailleTwips` are cut off, so its height must be at least
// 105 twips plus 480 a tool: 2025 for four.
QPixmap imagePalette(std::span<const MotifOutil> outils, int presse, QSize tailleTwips) {
  const QSize taille = pixels(tailleTwips);
  QPixmap p(taille);
  p.fill(kGris);
  QPainter g(&p);
  g.setPen(Qt::black);
  // One pixel less each way, because drawRect puts its right and bottom lines just outside the
  // rectangle it is given.
  g.drawRect(p.rect().adjusted(0, 0, -1, -1));
  // The cells, 480 twips high from y = 105, x from 100 to 555.
  for (int t = 0; t < static_cast<int>(outils.size()); ++t) {
    const QRect cellule(pixels(QPoint(100, 105 + 480 * t)), pixels(QSize(455, 480)));
    // The inset of one pixel keeps the edges of neighbouring cells from touching.
    const QRect r = cellule.adjusted(1, 1, -1, -1);
    const bool enfonce = t == presse;
    g.fillRect(r, enfonce ? QColor(160, 160, 160) : kGris);
    // White along the top and left with dark grey opposite makes a cell look raised; swapping the
    // two pens makes it look sunken.
    g.setPen(enfonce ? kGrisFonce : Qt::white);
    g.drawLine(r.topLeft(), r.topRight());
    g.drawLine(r.topLeft(), r.bottomLeft());
    g.setPen(enfonce ? Qt::white : kGrisFonce);
    g.drawLine(r.bottomLeft(), r.bottomRight());
    g.drawLine(r.topRight(), r.bottomRight());
    // At 15 twips a pixel a cell is about 30 x 32, its inset 28 x 30 and the picture 24 a side,
    // the grid's own size.
    const int cote = std::min(r.width(), r.height()) - 4;
    const QPixmap image = imageOutil(outils[t], cote);
    // drawPixmap takes the top left corner, hence half the side taken from the centre; a pressed
    // cell's picture moves one pixel right and down with it.
    g.drawPixmap(r.center() - QPoint(cote / 2, cote / 2) + (enfonce ? QPoint(1, 1) : QPoint()), image);
  }
  return p;
}

}  // namespace zo
