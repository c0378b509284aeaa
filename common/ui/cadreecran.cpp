#include "cadreecran.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace zo {

namespace {

// The dynamic property that marks a window shown but not yet placed.
constexpr char kAPlacer[] = "zo_cadre_a_placer";

// How long after its showing a window's frame is still watched for: the
// window manager frames it within that time, or never does. The watch ends
// as soon as the frame is known, so the time only counts on a busy machine
// or where no window manager runs.
constexpr int kDelaiPlacement = 10000;

bool fenetreCadree(const QWidget *w) {
  if (!w->isWindow()) return false;
  const Qt::WindowType type = w->windowType();
  return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet || type == Qt::Tool;
}

void verifiePlacement(QWidget *w) {
  if (!w->property(kAPlacer).toBool() || !w->isVisible()) return;
  if (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
  metCadreSurEcran(w);
  // Until the window manager has put its frame round the window, its
  // margins are unknown: its exposure, a move or a resize checks again.
  if (!margesCadre(w).isNull()) w->setProperty(kAPlacer, QVariant());
}

void verifieBientot(QWidget *w) {
  if (!w->property(kAPlacer).toBool()) return;
  QPointer<QWidget> garde(w);
  QTimer::singleShot(0, w, [garde] {
    if (garde) verifiePlacement(garde);
  });
}

class GardienCadres : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject *objet, QEvent *evenement) override {
    const QEvent::Type type = evenement->type();
    // A window is framed by the time it is exposed.
    if (type == QEvent::Expose && objet->isWindowType()) {
      for (QWidget *w : QApplication::topLevelWidgets())
        if (w->windowHandle() == objet) verifieBientot(w);
      return false;
    }
    if (!objet->isWidgetType()) return false;
    if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize) return false;
    auto *w = static_cast<QWidget *>(objet);
    if (!fenetreCadree(w)) return false;
    if (type == QEvent::Show && !evenement->spontaneous()) {
      w->setProperty(kAPlacer, true);
      QTimer::singleShot(kDelaiPlacement, w, [w] { w->setProperty(kAPlacer, QVariant()); });
    }
    verifieBientot(w);
    return false;
  }
};

}  // namespace

void metCadreSurEcran(QWidget *fenetre) {
  const QScreen *ecran = fenetre->screen();
  if (!ecran) return;
  const QRect zone = ecran->availableGeometry();
  const QMargins bords = margesCadre(fenetre);
  QRect cadre = fenetre->geometry().marginsAdded(bords);
  if (zone.contains(cadre)) return;
  const QSize epaisseur(bords.left() + bords.right(), bords.top() + bords.bottom());
  QSize client = fenetre->size();
  if (cadre.width() > zone.width())
    client.setWidth(std::max(fenetre->minimumWidth(), zone.width() - epaisseur.width()));
  if (cadre.height() > zone.height())
    client.setHeight(std::max(fenetre->minimumHeight(), zone.height() - epaisseur.height()));
  cadre.setSize(client + epaisseur);
  const int x = std::max(zone.left(), std::min(cadre.left(), zone.right() + 1 - cadre.width()));
  const int y = std::max(zone.top(), std::min(cadre.top(), zone.bottom() + 1 - cadre.height()));
  // The client area where the frame's corner goes.
  if (QPoint(x, y) != cadre.topLeft() || client != fenetre->size())
    fenetre->setGeometry(QRect(QPoint(x + bords.left(), y + bords.top()), client));
}

QMargins margesCadre(const QWidget *fenetre) {
  const QWindow *fenetreNative = fenetre->windowHandle();
  return fenetreNative ? fenetreNative->frameMargins() : QMargins();
}

void gardeCadresSurEcran() {
  static GardienCadres *gardien = nullptr;
  if (gardien || !qApp) return;
  gardien = new GardienCadres(qApp);
  qApp->installEventFilter(gardien);
}

}  // namespace zo
