#pragma once
// What an editor's window shows of its canvas, read from its backing store
// (the pixels it last painted, not painted afresh), beside the canvas
// painted whole from the model, for tests of repaints that touch only what
// changed. The window type has a canvas `cadre`, scroll bars `barreH` and
// `barreV` and their corner square `CarreNoir`.

#include <QCoreApplication>
#include <QImage>
#include <QRegion>
#include <QScreen>
#include <QString>
#include <QWidget>

namespace zo::test {

// The part of the canvas in sight: inside its frame, out of the scroll bars
// and their corner square.
template <class Fenetre>
QRect enVue(Fenetre &d) {
  QRegion vu = d.cadre->visibleRegion();
  for (const QWidget *w : {static_cast<QWidget *>(d.barreH), static_cast<QWidget *>(d.barreV),
                           static_cast<QWidget *>(d.CarreNoir)})
    vu -= QRect(d.cadre->mapFromGlobal(w->mapToGlobal(QPoint())), w->size());
  return vu.boundingRect();
}

// What the window shows of its canvas.
template <class Fenetre>
QImage ecran(Fenetre &d) {
  QCoreApplication::processEvents();
  const QRect vu = enVue(d);
  const QPoint coin = d.cadre->mapTo(&d, vu.topLeft());
  return d.screen()->grabWindow(d.winId(), coin.x(), coin.y(), vu.width(), vu.height()).toImage();
}

// The same canvas painted whole from the model, as `ecran` cuts it.
template <class Fenetre>
QImage peintureEntiere(Fenetre &d) {
  return d.cadre->grab(enVue(d)).toImage();
}

// The first pixel where two pictures differ, or an empty text.
inline QString difference(const QImage &a, const QImage &b) {
  if (a.size() != b.size()) return QStringLiteral("sizes differ");
  const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
  QRect r;
  int n = 0;
  for (int j = 0; j < x.height(); ++j)
    for (int i = 0; i < x.width(); ++i)
      if (x.pixel(i, j) != y.pixel(i, j)) {
        r |= QRect(i, j, 1, 1);
        ++n;
      }
  if (n)
    return QStringLiteral("%1 pixels in %2,%3 %4x%5: %6 vs %7")
        .arg(n)
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(x.pixel(r.topLeft()), 0, 16)
        .arg(y.pixel(r.topLeft()), 0, 16);
  return {};
}

}  // namespace zo::test
