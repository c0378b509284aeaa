#include "cadreecran.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <algorithm>

#include "twips.h"

namespace zo {

namespace {

// Whether the program asked for the window's place before showing it
// (recorded as the widget shows, before a dialog centres itself).
constexpr char kPlaceDemandee[] = "zo_place_demandee";
// A strip's frame height and least client height, as given to metEnBandeau.
constexpr char kBandeauHauteur[] = "zo_bandeau_hauteur";
constexpr char kBandeauMinimum[] = "zo_bandeau_minimum";
// The frame margins a strip was last placed with.
constexpr char kBandeauMarges[] = "zo_bandeau_marges";
// Set on a window once restored from maximised or full screen.
constexpr char kRestauree[] = "zo_restauree";
// The frame margins a restored window was last looked at with.
constexpr char kRestaureeMarges[] = "zo_restauree_marges";

// The framed windows in the order they were last shown, the latest last.
QList<QPointer<QWidget>> &fenetresMontrees() {
  static QList<QPointer<QWidget>> fenetres;
  return fenetres;
}

void retientMontree(QWidget *w) {
  QList<QPointer<QWidget>> &liste = fenetresMontrees();
  liste.removeIf([w](const QPointer<QWidget> &f) { return !f || f == w; });
  liste << w;
}

bool fenetreCadree(const QWidget *w) {
  if (!w->isWindow()) return false;
  const Qt::WindowType type = w->windowType();
  return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet || type == Qt::Tool;
}

bool etatLibre(const QWidget *w) {
  return !(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

QWidget *widgetDe(const QObject *fenetreNative) {
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->windowHandle() == fenetreNative) return w;
  return nullptr;
}

QRect zoneDe(const QWidget *w) {
  const QScreen *ecran = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  return ecran ? ecran->availableGeometry() : QRect();
}

QSize epaisseur(const QMargins &m) { return {m.left() + m.right(), m.top() + m.bottom()}; }

// The frame's top-left corner goes to `coin`: a window not framed yet is
// placed by its frame (the window manager puts the frame's corner there,
// whatever its size), a framed one by its client area.
void placeCadre(QWidget *w, QPoint coin, QSize client) {
  if (client != w->size()) w->resize(client);
  const QMargins connues = margesCadre(w);
  if (QWindow *natif = w->windowHandle(); natif && connues.isNull()) {
    natif->setFramePosition(coin);
    return;
  }
  const QPoint position = coin + QPoint(connues.left(), connues.top());
  if (w->geometry().topLeft() != position) w->setGeometry(QRect(position, client));
}

// Shrinks `w` (where its minimum size allows) and moves it so that its
// frame lies inside the available area; `centre`: centred on the screen
// first, else from where its frame stands.
void placeDansZone(QWidget *w, bool centre) {
  const QRect zone = zoneDe(w);
  if (zone.isEmpty()) return;
  const QMargins m = margesPrevues(w);
  const QSize bords = epaisseur(m);
  QSize client = w->size();
  if (client.width() + bords.width() > zone.width())
    client.setWidth(std::max(w->minimumWidth(), zone.width() - bords.width()));
  if (client.height() + bords.height() > zone.height())
    client.setHeight(std::max(w->minimumHeight(), zone.height() - bords.height()));
  const QSize cadre = client + bords;
  QPoint coin = w->pos();
  if (centre) coin = zone.center() - QPoint(cadre.width() / 2, cadre.height() / 2);
  coin.setX(std::max(zone.left(), std::min(coin.x(), zone.right() + 1 - cadre.width())));
  coin.setY(std::max(zone.top(), std::min(coin.y(), zone.bottom() + 1 - cadre.height())));
  placeCadre(w, coin, client);
}

// A window narrower than its title grows (within the screen) so that the
// window manager shows the title whole; a dialog stays centred where it
// was centred.
void elargitPourTitre(QWidget *w, const QRect &zone) {
  const Qt::WindowType type = w->windowType();
  if (w->windowTitle().isEmpty() || (type != Qt::Window && type != Qt::Dialog)) return;
  const int largeur =
      std::min(largeurPourTitre(w->windowTitle()), zone.width() - epaisseur(margesPrevues(w)).width());
  const int ecart = largeur - w->width();
  if (ecart <= 0 || (largeur > w->maximumWidth() && w->minimumWidth() != w->maximumWidth())) return;
  if (w->minimumWidth() == w->maximumWidth()) w->setFixedWidth(largeur);
  else w->resize(largeur, w->height());
  if (qobject_cast<QDialog *>(w)) w->move(w->x() - ecart / 2, w->y());
}

void placeAvantAffichage(QWidget *w) {
  if (w->property(kBandeauHauteur).isValid()) {
    placeBandeau(w);
    return;
  }
  elargitPourTitre(w, zoneDe(w));
  // A dialog has centred itself on its parent as it showed; a window the
  // program did not place is centred on the screen.
  placeDansZone(w, !w->property(kPlaceDemandee).toBool() && !qobject_cast<QDialog *>(w));
}

// A window restored from maximised goes back to the size the program gave
// it, which may exceed a small screen: whenever the window manager reports
// a size larger than the available area, the window is fitted inside it
// from where it stands; and again when the window manager gives back the
// borders it had taken off, if they then stand off the area.
void ajusteRestauree(QWidget *w) {
  if (!w->property(kRestauree).toBool() || !etatLibre(w) || w->property(kBandeauHauteur).isValid()) return;
  const QRect zone = zoneDe(w);
  const QMargins marges = margesPrevues(w);
  const QSize cadre = w->size() + epaisseur(marges);
  const bool nouvellesMarges = w->property(kRestaureeMarges).value<QMargins>() != marges;
  w->setProperty(kRestaureeMarges, QVariant::fromValue(marges));
  if (cadre.width() > zone.width() || cadre.height() > zone.height() ||
      (nouvellesMarges && !zone.contains(QRect(w->geometry().topLeft() - QPoint(marges.left(), marges.top()), cadre))))
    placeDansZone(w, false);
}

// A strip framed since it was placed, or whose frame changed (the window
// manager draws no borders round a maximised window), is placed again with
// its real frame: the window manager reports the frame before it exposes,
// moves or resizes the window.
void replaceBandeau(QWidget *w) {
  if (!w || !w->isWindow() || !w->property(kBandeauHauteur).isValid() || !etatLibre(w)) return;
  const QMargins marges = margesCadre(w);
  if (!marges.isNull() && w->property(kBandeauMarges).value<QMargins>() != marges) placeBandeau(w);
}

class GardienCadres : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject *objet, QEvent *evenement) override {
    const QEvent::Type type = evenement->type();
    if (objet->isWindowType()) {
      // The native window shows after its widget, just before it is
      // mapped: the widget's size and a dialog's centring are final.
      if (type == QEvent::Show && !evenement->spontaneous()) {
        QWidget *w = widgetDe(objet);
        if (w && fenetreCadree(w) && etatLibre(w)) placeAvantAffichage(w);
      }
      if (type == QEvent::Expose) {
        replaceBandeau(widgetDe(objet));
        if (QWidget *w = widgetDe(objet)) ajusteRestauree(w);
      }
      return false;
    }
    if ((type == QEvent::Move || type == QEvent::Resize) && objet->isWidgetType())
      replaceBandeau(static_cast<QWidget *>(objet));
    if (type == QEvent::WindowStateChange && objet->isWidgetType()) {
      auto *w = static_cast<QWidget *>(objet);
      const Qt::WindowStates avant = static_cast<QWindowStateChangeEvent *>(evenement)->oldState();
      if (fenetreCadree(w) && (avant & (Qt::WindowMaximized | Qt::WindowFullScreen))) w->setProperty(kRestauree, true);
      if (fenetreCadree(w)) ajusteRestauree(w);
    }
    if ((type == QEvent::Resize || type == QEvent::Move) && objet->isWidgetType() &&
        static_cast<QWidget *>(objet)->isWindow())
      ajusteRestauree(static_cast<QWidget *>(objet));
    if (type == QEvent::Show && !evenement->spontaneous() && objet->isWidgetType()) {
      auto *w = static_cast<QWidget *>(objet);
      if (fenetreCadree(w)) {
        w->setProperty(kPlaceDemandee, w->testAttribute(Qt::WA_Moved));
        retientMontree(w);
      }
    }
    return false;
  }
};

}  // namespace

QMargins margesCadre(const QWidget *fenetre) {
  const QWindow *fenetreNative = fenetre->windowHandle();
  return fenetreNative ? fenetreNative->frameMargins() : QMargins();
}

QMargins margesPrevues(const QWidget *fenetre) {
  const QMargins connues = margesCadre(fenetre);
  // Only an X window manager adds a frame the program learns afterwards.
  if (!connues.isNull() || QGuiApplication::platformName() != QLatin1String("xcb")) return connues;
  // Borders of 60 twips, and a title bar of 285 twips over the top one.
  return {pixels(60), pixels(345), pixels(60), pixels(60)};
}

void metEnBandeau(QWidget *fenetre, int hauteurCadre, int hauteurMinimale) {
  fenetre->setProperty(kBandeauHauteur, hauteurCadre);
  fenetre->setProperty(kBandeauMinimum, hauteurMinimale);
  placeBandeau(fenetre);
}

void placeBandeau(QWidget *fenetre) {
  if (!fenetre->property(kBandeauHauteur).isValid() || !etatLibre(fenetre)) return;
  const QRect zone = zoneDe(fenetre);
  if (zone.isEmpty()) return;
  const QMargins m = margesPrevues(fenetre);
  const QSize bords = epaisseur(m);
  const int hauteur = std::max(fenetre->property(kBandeauHauteur).toInt() - bords.height(),
                               fenetre->property(kBandeauMinimum).toInt());
  fenetre->setProperty(kBandeauMarges, QVariant::fromValue(margesCadre(fenetre)));
  placeCadre(fenetre, zone.topLeft(), QSize(std::max(1, zone.width() - bords.width()), hauteur));
}

void quitteBandeau(QWidget *fenetre) {
  for (const char *propriete : {kBandeauHauteur, kBandeauMinimum, kBandeauMarges}) fenetre->setProperty(propriete, QVariant());
}

QWidget *fenetreParente() {
  if (QWidget *modale = QApplication::activeModalWidget(); modale && modale->isVisible()) return modale;
  if (QWidget *active = QApplication::activeWindow()) return active;
  const QList<QPointer<QWidget>> &montrees = fenetresMontrees();
  for (auto f = montrees.rbegin(); f != montrees.rend(); ++f)
    if (*f && (*f)->isVisible()) return *f;
  // Nothing shown yet: the program's strip, placed before it shows.
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->property(kBandeauHauteur).isValid() && !w->testAttribute(Qt::WA_WState_ExplicitShowHide)) return w;
  return nullptr;
}

void gardeCadresSurEcran() {
  static GardienCadres *gardien = nullptr;
  if (gardien || !qApp) return;
  gardien = new GardienCadres(qApp);
  qApp->installEventFilter(gardien);
}

}  // namespace zo
