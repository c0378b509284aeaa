#include "imagesbarre.h"

#include <QPainter>
#include <QPixmap>

namespace zo::lanceur {

QIcon imageBouton(int k) {
  // A coloured tile with a short mark for each program or command.
  static const struct {
    const char *marque;
    QColor fond;
  } images[9] = {{"MCD", QColor(0, 0, 160)},  {"MLD", QColor(0, 110, 0)},  {"SQL", QColor(140, 70, 0)},
                 {"Maq", QColor(0, 120, 120)}, {"VB", QColor(100, 0, 130)}, {"Web", QColor(0, 90, 170)},
                 {"Pré", QColor(90, 90, 90)},  {"?", QColor(0, 0, 128)},    {"X", QColor(160, 0, 0)}};
  QPixmap p(24, 24);
  p.fill(Qt::transparent);
  if (k < 0 || k >= 9) return QIcon(p);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(Qt::NoPen);
  g.setBrush(images[k].fond);
  g.drawRoundedRect(QRectF(1, 1, 22, 22), 4, 4);
  QFont f = g.font();
  f.setBold(true);
  f.setPixelSize(QString::fromUtf8(images[k].marque).size() > 2 ? 9 : 13);
  g.setFont(f);
  g.setPen(Qt::white);
  g.drawText(p.rect(), Qt::AlignCenter, QString::fromUtf8(images[k].marque));
  return QIcon(p);
}

}  // namespace zo::lanceur
