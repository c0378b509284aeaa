/*
 * Shows the launcher's bar and turns menu items, toolbar clicks and mouse moves into changes of
 * etat or into orders. Control runs one way: an event updates etat or calls execute, then affiche
 * copies etat to the controls, so the controls hold no state of their own. Menu items and buttons
 * both end in execute, which opens a dialog, launches a program or closes the bar. Resizes and
 * window state changes all lead to Form_Resize, which puts the bar back in its place.
 */
#include "zocase.h"

#include <QMenuBar>
#include <QMouseEvent>

#include "apropos.h"
#include "cadreecran.h"
#include "controles.h"
#include "cycle.h"
#include "imagesbarre.h"
#include "lance.h"
#include "plateforme.h"
#include "twips.h"
#include "zonew.h"

namespace zo::lanceur {

Zocase::Zocase(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                              Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("Zocase"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFont(police(QStringLiteral("MS Sans Serif"), 8.25));

  auto *fond = new QWidget(this);
  fond->setObjectName(QStringLiteral("fond"));
  fond->setAutoFillBackground(true);
  QPalette gris = fond->palette();
  gris.setColor(QPalette::Window, QColor(192, 192, 192));
  fond->setPalette(gris);
  // Without mouse tracking Qt reports moves only while a button is held, and eventFilter would
  // miss a pointer merely passing over. The panel, the buttons and the label need it for the same
  // reason.
  fond->setMouseTracking(true);
  fond->installEventFilter(this);
  setCentralWidget(fond);

  Panel3D1 = new QFrame(fond);
  Panel3D1->setObjectName(QStringLiteral("Panel3D1"));
  Panel3D1->setFrameShape(QFrame::Panel);
  Panel3D1->setFrameShadow(QFrame::Raised);
  Panel3D1->setMouseTracking(true);
  Panel3D1->installEventFilter(this);

  for (int k = 0; k < 9; ++k) {
    auto *b = new QToolButton(Panel3D1);
    b->setObjectName(QStringLiteral("Cde%1").arg(k));
    b->setIcon(imageBouton(k));
    b->setIconSize(QSize(24, 24));
    b->setAutoRaise(false);
    b->setMouseTracking(true);
    b->installEventFilter(this);
    // The order is looked up in etat at the click, by the button's index, not fixed when the
    // button is made.
    connect(b, &QToolButton::clicked, this, [this, k] { execute(etat.Cde[k].ordre); });
    Cde[k] = b;
  }

  Explic = new QLabel(Panel3D1);
  Explic->setObjectName(QStringLiteral("Explic"));
  Explic->setGeometry(pixels(QRect(7500, 100, 1905, 245)));
  Explic->setAutoFillBackground(true);
  QPalette jaune = Explic->palette();
  jaune.setColor(QPalette::Window, QColor(255, 255, 0));
  Explic->setPalette(jaune);
  Explic->setFrameShape(QFrame::Box);
  Explic->setMouseTracking(true);
  Explic->installEventFilter(this);
  Explic->hide();

  for (int i = 0; i < 4; ++i) {
    Menu[i] = menuBar()->addMenu(etat.Menu[i].titre.Caption);
    Menu[i]->setObjectName(QStringLiteral("Menu%1").arg(i));
    // Opening a menu hides the button's label, which would otherwise stay up while the pointer is
    // in the menu.
    connect(Menu[i], &QMenu::aboutToShow, this, [this] {
      etat.cacheExplic();
      affiche();
    });
    for (const ElementMenu &e : etat.Menu[i].elements) {
      // Separators are stored in elements as well, so that elements[i][j] and
      // etat.Menu[i].elements[j] remain the same item; affiche relies on these matching indexes.
      QAction *a = e.Caption == QLatin1String("-") ? Menu[i]->addSeparator() : Menu[i]->addAction(e.Caption);
      const Ordre ordre = e.ordre;
      if (ordre != Ordre::Aucun) connect(a, &QAction::triggered, this, [this, ordre] { execute(ordre); });
      elements[i].push_back(a);
    }
  }
  affiche();
  // A bar across the top of the screen, 1200 twips high with its frame; the
  // window manager may maximise it (and the bar goes back to normal), which
  // it would not offer a window of fixed size.
  metEnBandeau(this, pixels(1200), pixels(510) + menuBar()->sizeHint().height());
}

void Zocase::Form_Load() {
  setWindowState(Qt::WindowNoState);
  etat.Load();
  affiche();
  Form_Resize();
  SourisNormale();
}

// Copies the whole display state each time, so it can be called after any change to etat without
// knowing what changed.
void Zocase::affiche() {
  setWindowTitle(etat.Caption);
  for (int i = 0; i < 4; ++i)
    for (size_t j = 0; j < elements[i].size(); ++j) elements[i][j]->setVisible(etat.Menu[i].elements[j].Visible);
  for (int k = 0; k < 9; ++k) {
    // A top of 1 and a height of 490 keep the buttons inside the panel, which is 510 high.
    Cde[k]->setGeometry(pixels(QRect(etat.Cde[k].Left, 1, etat.Cde[k].Width, 490)));
    Cde[k]->setVisible(etat.Cde[k].Visible);
  }
  Explic->setText(etat.ExplicCaption);
  Explic->setVisible(etat.ExplicVisible);
}

void Zocase::execute(Ordre ordre) {
  switch (ordre) {
    case Ordre::Nouveau: {
      // The dialog receives the address of etat and may change it. exec() returns only when the
      // dialog is closed, and the affiche() at the end then shows the new state.
      ZoNew dialogue(&etat, this);
      dialogue.exec();
      break;
    }
    case Ordre::Quitter:
      close();
      // Returns instead of breaking, so the closing window is not refreshed.
      return;
    case Ordre::Preferences:
      LancePreferences();
      break;
    case Ordre::QuelCase:
      ouvreQuelCase(this);
      return;
    case Ordre::APropos:
      Apropos::montre(this);
      break;
    default:
      // Only numbers 1 to 6 launch a program; any other order just refreshes the bar.
      if (const int num = numeroProgramme(ordre); num >= 1 && num <= 6) Lance(etat, num);
      break;
  }
  affiche();
}

void Zocase::Form_Resize() {
  // Placing the bar can resize the window and so re-enter here through resizeEvent; the flag stops
  // that recursion. A minimised window is left alone.
  if (redimensionne_ || isMinimized()) return;
  if (isMaximized()) {
    // Back to normal, which puts the bar back at the top left.
    setWindowState(windowState() & ~Qt::WindowMaximized);
    // The state change returns through changeEvent, which calls this method again; the bar is
    // placed then, once the window is no longer maximised.
    return;
  }
  redimensionne_ = true;
  placeBandeau(this);
  Panel3D1->setGeometry(0, 0, centralWidget()->width(), pixels(510));
  redimensionne_ = false;
}

void Zocase::resizeEvent(QResizeEvent *evenement) {
  QMainWindow::resizeEvent(evenement);
  Form_Resize();
}

void Zocase::changeEvent(QEvent *evenement) {
  QMainWindow::changeEvent(evenement);
  if (evenement->type() == QEvent::WindowStateChange) Form_Resize();
}

bool Zocase::eventFilter(QObject *objet, QEvent *evenement) {
  if (evenement->type() == QEvent::MouseMove) {
    const auto k = std::find(Cde.begin(), Cde.end(), objet);
    if (k != Cde.end()) {
      // The position in Cde is the button's index: a move over Cde[3] passes 3.
      etat.Cde_MouseMove(static_cast<int>(k - Cde.begin()));
      affiche();
      Explic->repaint();
      // A move the button ignores would reach the panel, which hides the
      // label again.
      return static_cast<QMouseEvent *>(evenement)->buttons() == Qt::NoButton;
    } else if (etat.ExplicVisible) {
      // Reached for moves over the panel, the background or the label itself. Testing
      // ExplicVisible first avoids a full refresh on each move when the label is already hidden.
      etat.cacheExplic();
      affiche();
    }
  }
  return QMainWindow::eventFilter(objet, evenement);
}

}  // namespace zo::lanceur

#include "moc_zocase.cpp"
