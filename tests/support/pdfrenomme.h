#pragma once
// A file that is no model: a PDF renamed ".MLD", as a user may pick one.

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include "fichemld.h"

namespace zo::test {

// A PDF of one page of text at `chemin`: no model record, and a size that
// is no whole number of records.
inline bool ecritPdfRenomme(const QString &chemin) {
  {
    QPdfWriter pdf(chemin);
    QPainter peintre;
    if (!peintre.begin(&pdf)) return false;
    peintre.drawText(QPointF(100, 100), QStringLiteral("Plan du musée"));
  }
  QFile f(chemin);
  if (f.size() % kLongueurFicheMLD == 0 && f.open(QIODevice::Append)) f.write("\n");
  f.close();
  return f.size() > 0 && f.size() % kLongueurFicheMLD != 0;
}

}  // namespace zo::test
