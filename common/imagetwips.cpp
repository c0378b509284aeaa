#include "imagetwips.h"

#include <algorithm>

#include "texte.h"

namespace zo {

QImage imageTwips(int x1, int y1, int x2, int y2, double pixelsParTwip) {
  const QSize taille(std::max(1, static_cast<int>(arrondi((x2 - x1) * pixelsParTwip))),
                     std::max(1, static_cast<int>(arrondi((y2 - y1) * pixelsParTwip))));
  QImage image(taille, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

void peintEnTwips(QPainter &p, int x1, int y1, double pixelsParTwip) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setBackgroundMode(Qt::TransparentMode);
  p.scale(pixelsParTwip, pixelsParTwip);
  p.translate(-x1, -y1);
}

}  // namespace zo
