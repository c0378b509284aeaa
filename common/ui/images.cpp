#include "images.h"

#include <QLinearGradient>
#include <QPainter>

namespace zo {

QPixmap banniere(const QString &texte, QSize taille, Qt::Alignment alignement) {
  QPixmap p(taille);
  QPainter g(&p);
  // With the title along the top, the lower part takes the launcher's
  // edition banner, blue letters over a dark red shadow: the picture is
  // pale then, in the same hues, so that they read on it.
  const bool enHaut = alignement & Qt::AlignTop;
  QLinearGradient degrade(0, 0, taille.width(), taille.height());
  degrade.setColorAt(0, enHaut ? QColor(226, 232, 255) : QColor(0, 0, 128));
  degrade.setColorAt(1, enHaut ? QColor(210, 240, 240) : QColor(0, 128, 128));
  g.fillRect(p.rect(), degrade);
  QFont f = g.font();
  f.setBold(true);
  f.setItalic(true);
  f.setPixelSize(std::max(12, taille.height() / 4));
  g.setFont(f);
  g.setPen(enHaut ? QColor(0, 0, 128) : QColor(Qt::white));
  g.drawText(enHaut ? p.rect().adjusted(0, taille.height() / 16, 0, 0) : p.rect(),
             enHaut ? Qt::AlignTop | Qt::AlignHCenter : Qt::AlignCenter, texte);
  return p;
}

QPixmap vignette(QSize taille) {
  QPixmap p(taille);
  p.fill(QColor(192, 192, 192));
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  const int w = taille.width(), h = taille.height();
  // Two boxes joined by an ellipse: an individu, a relation, an individu.
  g.setPen(QPen(Qt::black, 2));
  g.setBrush(Qt::white);
  g.drawRect(w / 12, h / 3, w / 4, h / 3);
  g.drawRect(w - w / 12 - w / 4, h / 3, w / 4, h / 3);
  g.setBrush(QColor(255, 255, 192));
  g.drawEllipse(QPoint(w / 2, h / 2), w / 9, h / 6);
  g.drawLine(w / 12 + w / 4, h / 2, w / 2 - w / 9, h / 2);
  g.drawLine(w / 2 + w / 9, h / 2, w - w / 12 - w / 4, h / 2);
  return p;
}

QIcon iconeSuite() {
  QPixmap p(32, 32);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setBrush(QColor(0, 0, 128));
  g.setPen(Qt::NoPen);
  g.drawRoundedRect(1, 1, 30, 30, 5, 5);
  QFont f = g.font();
  f.setBold(true);
  f.setPixelSize(18);
  g.setFont(f);
  g.setPen(Qt::white);
  g.drawText(p.rect(), Qt::AlignCenter, QStringLiteral("Zo"));
  return QIcon(p);
}

QPixmap imageOccupe(bool seconde) {
  QPixmap p(32, 32);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(Qt::darkBlue, 2));
  g.setBrush(QColor(255, 255, 192));
  g.drawEllipse(3, 3, 26, 26);
  g.drawLine(16, 16, seconde ? 27 : 16, seconde ? 16 : 5);
  return p;
}

}  // namespace zo
