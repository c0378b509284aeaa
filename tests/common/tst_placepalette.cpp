// Where an editor's tool palette goes when a model opens: its designed
// place unless a box lies under it, else the first free place in view to
// the right, then down the left edge, else the designed place still.

#include <QTest>

#include "placepalette.h"
#include "principal.h"

using namespace zo;

Q_DECLARE_METATYPE(QList<QRectF>)

class TstPlacePalette : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void placeTable_data() {
    QTest::addColumn<QList<QRectF>>("boites");
    QTest::addColumn<QRectF>("vue");
    QTest::addColumn<QPointF>("place");
    // The palette 690 x 2130 at (150, 315); the next places along its top
    // are 810 twips apart, those down its left edge 2250 apart.
    const QRectF vue(0, 0, 18000, 13000);
    const QRectF sousPalette(600, 900, 1800, 1200);  // a box over its right half
    QTest::newRow("no box") << QList<QRectF>{} << vue << QPointF(150, 315);
    QTest::newRow("box beside, not under") << QList<QRectF>{{900, 315, 1000, 500}} << vue << QPointF(150, 315);
    QTest::newRow("box under: beyond it to the right")
        << QList<QRectF>{sousPalette} << vue << QPointF(150 + 3 * 810, 315);
    QTest::newRow("a second box further right")
        << QList<QRectF>{sousPalette, {2600, 2000, 1000, 600}} << vue << QPointF(150 + 5 * 810, 315);
    QTest::newRow("row too narrow: down the left edge")
        << QList<QRectF>{sousPalette} << QRectF(0, 0, 2400, 13000) << QPointF(150, 315 + 2250);
    QTest::newRow("scrolled view: places inside it")
        << QList<QRectF>{{5600, 4000, 1800, 1200}} << QRectF(5000, 3685, 3000, 9000) << QPointF(5150, 4000 + 2250);
    QTest::newRow("nothing free in view: designed place")
        << QList<QRectF>{{0, 0, 3000, 6000}} << QRectF(0, 0, 3000, 6000) << QPointF(150, 315);
  }
  void placeTable() {
    QFETCH(QList<QRectF>, boites);
    QFETCH(QRectF, vue);
    QFETCH(QPointF, place);
    const QRectF palette(vue.topLeft() + QPointF(150, 315), QSizeF(690, 2130));
    const QPointF p = placePalette(palette, boites, vue);
    QCOMPARE(p, place);
    if (p != palette.topLeft()) {
      const QRectF r(p, palette.size());
      QVERIFY(vue.contains(r) && !couvreBoite(r, boites));
    }
  }
};

ZO_TEST_MAIN(TstPlacePalette)
#include "tst_placepalette.moc"
