#pragma once
// A file that is no model: a PDF renamed ".MLD", as a user may pick one.

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include "fichemld.h"

namespace zo::test {

// A PDF of one drawn page at `chemin`: no model record, and a size that
// is no whole number of records.
inline bool ecritPdfRenomme(const QString &chemin) {
  {
    QPdfWriter pdf(chemin);
    QPainter peintre;
    if (!peintre.begin(&pdf)) return false;
    // A drawing, no text: a program with no font database writes it too.
    peintre.drawRect(QRectF(100, 100, 2000, 1000));
  }
  QFile f(chemin);
  if (f.size() % kLongueurFicheMLD == 0 && f.open(QIODevice::Append)) f.write("\n");
  f.close();
  return f.size() > 0 && f.size() % kLongueurFicheMLD != 0;
}

}  // namespace zo::test
