#include "imagesprefer.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace zo::prefer {

namespace {

const QColor kBande(0, 0, 128);
const QColor kCadre(64, 64, 64);
const QColor kOsier(176, 120, 48);
const QColor kCarton(200, 150, 90);

QImage toile(int largeur, int hauteur, const QColor &fond) {
  QImage image(largeur, hauteur, QImage::Format_RGB888);
  image.fill(fond);
  return image;
}

}  // namespace

QPixmap PicPres(int index) {
  // A small window: its title bar, then the menu band at the top (0) or
  // down the left (1), the page white.
  QImage image = toile(30, 27, Qt::white);
  QPainter p(&image);
  p.setPen(kCadre);
  p.drawRect(0, 0, 29, 26);
  p.fillRect(1, 1, 28, 3, QColor(0, 0, 255));
  if (index == 0) p.fillRect(1, 4, 28, 5, kBande);
  else p.fillRect(1, 4, 7, 22, kBande);
  p.setPen(QColor(160, 160, 160));
  for (int y = (index == 0 ? 12 : 8); y < 24; y += 3) p.drawLine(index == 0 ? 4 : 11, y, 25, y);
  return QPixmap::fromImage(image);
}

QPixmap imageBoutique(int index) {
  if (index == 1) {
    // A basket: an open weave under an arched handle.
    QImage image = toile(67, 43, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kOsier, 3));
    p.drawArc(QRect(12, 2, 42, 34), 0, 180 * 16);
    QPainterPath corps;
    corps.moveTo(4, 18);
    corps.lineTo(62, 18);
    corps.lineTo(54, 41);
    corps.lineTo(12, 41);
    corps.closeSubpath();
    p.fillPath(corps, kOsier);
    p.setPen(QPen(QColor(120, 72, 24), 1));
    for (int y = 22; y < 41; y += 5) p.drawLine(8, y, 59, y);
    for (int x = 14; x < 56; x += 7) p.drawLine(x, 18, x, 41);
    return QPixmap::fromImage(image);
  }
  if (index == 2) {
    // A parcel: a box tied with a cross of string.
    QImage image = toile(38, 38, Qt::white);
    QPainter p(&image);
    p.fillRect(3, 8, 32, 27, kCarton);
    p.setPen(QColor(120, 80, 40));
    p.drawRect(3, 8, 31, 26);
    p.fillRect(17, 8, 4, 27, QColor(180, 30, 30));
    p.fillRect(3, 19, 32, 4, QColor(180, 30, 30));
    p.setPen(QPen(QColor(180, 30, 30), 2));
    p.drawEllipse(QRect(12, 2, 7, 6));
    p.drawEllipse(QRect(19, 2, 7, 6));
    return QPixmap::fromImage(image);
  }
  // A shopping cart: a basket of bars on a frame with two wheels.
  QImage image = toile(37, 35, Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kCadre, 2));
  p.drawLine(1, 4, 7, 4);
  p.drawLine(7, 4, 12, 24);
  p.drawLine(12, 24, 32, 24);
  QPainterPath panier;
  panier.moveTo(8, 8);
  panier.lineTo(35, 8);
  panier.lineTo(31, 20);
  panier.lineTo(11, 20);
  panier.closeSubpath();
  p.drawPath(panier);
  p.setPen(QPen(kCadre, 1));
  for (int x = 14; x < 33; x += 5) p.drawLine(x, 8, x - 1, 20);
  p.setBrush(Qt::black);
  p.drawEllipse(QPoint(14, 30), 3, 3);
  p.drawEllipse(QPoint(29, 30), 3, 3);
  return QPixmap::fromImage(image);
}

}  // namespace zo::prefer
