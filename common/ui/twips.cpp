#include "twips.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QPointer>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>
#include <cmath>

namespace zo {

double pixelsParTwip() {
  const QScreen *ecran = QGuiApplication::primaryScreen();
  const double dpi = ecran ? ecran->logicalDotsPerInch() : 96.0;
  return (dpi > 0 ? dpi : 96.0) / 1440.0;
}

int pixels(int twips) { return static_cast<int>(std::lround(twips * pixelsParTwip())); }
QSize pixels(QSize t) { return {pixels(t.width()), pixels(t.height())}; }
QPoint pixels(QPoint t) { return {pixels(t.x()), pixels(t.y())}; }
QRect pixels(QRect t) { return {pixels(t.topLeft()), pixels(t.size())}; }

namespace {

// The frame included in a designed form size: borders of 60 twips on each
// side, a title bar and borders of 405 twips in all in height.
constexpr QSize kCadreForme(120, 405);

// Grows its form, each time it is polished or shown, to the size its
// controls and title need.
class AjusteForme : public QObject {
 public:
  AjusteForme(QWidget *forme, QSize dessinee, QSize client)
      : QObject(forme), forme_(forme), dessinee_(dessinee), client_(client) {}

  bool eventFilter(QObject *o, QEvent *e) override {
    if (o == forme_ && (e->type() == QEvent::Polish || e->type() == QEvent::Show)) ajuste();
    return false;
  }

  void ajuste() {
    QSize besoin = client_;
    QList<QRect> rectangles;
    places(forme_, rectangles);
    // The margin kept past the last control: the design's own margin at
    // the top-left, within reason.
    int gauche = dessinee_.width(), haut = dessinee_.height();
    for (const QRect &r : rectangles) {
      gauche = std::min(gauche, std::max(r.left(), 0));
      haut = std::min(haut, std::max(r.top(), 0));
    }
    const int margeMin = pixels(60), margeMax = pixels(240);
    const int margeX = std::clamp(gauche, margeMin, margeMax), margeY = std::clamp(haut, margeMin, margeMax);
    // A control that reaches the client area's edge would run into the
    // window manager's border: it gets the margin too, unless it spans the
    // form from its left or top edge (a strip across the form by design).
    for (const QRect &r : rectangles) {
      if (r.right() + 1 > besoin.width() || (r.right() + 1 == besoin.width() && r.left() > 0))
        besoin.setWidth(r.right() + 1 + margeX);
      if (r.bottom() + 1 > besoin.height() || (r.bottom() + 1 == besoin.height() && r.top() > 0))
        besoin.setHeight(r.bottom() + 1 + margeY);
    }
    besoin.setWidth(std::max(besoin.width(), largeurPourTitre(forme_->windowTitle())));
    if (besoin != forme_->size()) forme_->setFixedSize(besoin);
  }

 private:
  // The controls of `parent` and those they hold, in the form's
  // coordinates; a control wholly beyond the designed form is out of sight
  // by design, and what a list, box or page stack holds follows it.
  void places(const QWidget *parent, QList<QRect> &rectangles) const {
    for (QObject *o : parent->children()) {
      auto *w = qobject_cast<QWidget *>(o);
      if (!w || w->isWindow()) continue;
      const QRect r(w->mapTo(forme_, QPoint()), w->size());
      if (r.left() >= dessinee_.width() || r.top() >= dessinee_.height() || r.right() < 0 || r.bottom() < 0)
        continue;
      rectangles << r;
      if (!qobject_cast<QAbstractScrollArea *>(w) && !qobject_cast<QComboBox *>(w) &&
          !qobject_cast<QStackedWidget *>(w) && !qobject_cast<QTabWidget *>(w))
        places(w, rectangles);
    }
  }

  QPointer<QWidget> forme_;
  QSize dessinee_, client_;
};

}  // namespace

int largeurPourTitre(const QString &titre) {
  // The title in a bold face of the desktop, with a fifth more for a
  // window manager's larger face, beside the frame's icon and three
  // buttons and their spacing (about six squares of the title bar).
  QFont police = QApplication::font();
  police.setBold(true);
  const QFontMetrics fm(police);
  return fm.horizontalAdvance(titre) * 6 / 5 + 6 * (fm.height() + 4);
}

void ajusteForme(QWidget *forme) {
  for (QObject *o : forme->children())
    if (auto *a = dynamic_cast<AjusteForme *>(o)) a->ajuste();
}

void tailleForme(QWidget *forme, QSize tailleTwips) {
  for (QObject *o : forme->children())
    if (auto *ancien = dynamic_cast<AjusteForme *>(o)) delete ancien;
  const QSize client = pixels(tailleTwips - kCadreForme).expandedTo(QSize(1, 1));
  forme->setFixedSize(client);
  forme->installEventFilter(new AjusteForme(forme, pixels(tailleTwips), client));
}

}  // namespace zo
