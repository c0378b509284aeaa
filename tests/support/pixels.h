#pragma once
// Counting the pixels of a colour on a rendered page or picture.

#include <QImage>

#include "couleurs.h"

namespace zo::test {

// Pixels of `image` within a small distance of the Windows colour `couleur`.
inline int pixelsDe(const QImage &image, qint32 couleur) {
  const QColor c = couleurWindows(couleur);
  int n = 0;
  const QImage img = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < img.height(); ++y) {
    const auto *ligne = reinterpret_cast<const QRgb *>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x)
      if (qAbs(qRed(ligne[x]) - c.red()) < 24 && qAbs(qGreen(ligne[x]) - c.green()) < 24 &&
          qAbs(qBlue(ligne[x]) - c.blue()) < 24)
        ++n;
  }
  return n;
}

}  // namespace zo::test
