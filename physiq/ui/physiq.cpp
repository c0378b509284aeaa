/*
 * Builds the main window and connects its menus and icon bar to the dialogs. A ModelePhysiq holds
 * the settings and the hint shown in the bar, and synchronise copies them into the widgets. The
 * handlers that open a dialog wait for it to end, then call retour, which has the model refreshed
 * because the dialog may have changed the settings. The icon buttons share the menu handlers,
 * while an event filter follows the mouse to update the hint.
 */
#include "physiq.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QMenuBar>
#include <QStyle>
#include <QWidget>

#include "aide.h"
#include "apropos.h"
#include "choix.h"
#include "genere.h"
#include "litteral.h"
#include "plateforme.h"
#include "reverse.h"
#include "texte.h"
#include "voirfic.h"

namespace zo::physiq {

Physiq::Physiq(QWidget *parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("Physiq"));
  setWindowTitle(QStringLiteral("Zo Case Physique"));
  setCentralWidget(new QWidget(this));

  QMenuBar *barre = menuBar();
  M1 = barre->addAction(utf8("&Rétro Analyse..."));
  M1->setObjectName(QStringLiteral("M1"));
  M2 = barre->addAction(utf8("&Génération Scripts..."));
  M2->setObjectName(QStringLiteral("M2"));
  M5 = barre->addMenu(QStringLiteral("&Options"));
  M5->setObjectName(QStringLiteral("M5"));
  M51 = M5->addAction(utf8("Cible par &Défaut..."));
  M51->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  M52 = M5->addAction(utf8("Voir &script..."));
  M52->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  M5->addSeparator();
  M53 = M5->addAction(utf8("&Barre d'icônes"));
  M53->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
  M53->setCheckable(true);
  M3 = barre->addMenu(QStringLiteral("&?"));
  M3->setObjectName(QStringLiteral("M3"));
  M31 = M3->addAction(utf8("Aide &démarche..."));
  m33 = M3->addAction(QStringLiteral("&Aide Zo Case..."));
  m33->setVisible(false);
  M3->addSeparator();
  M32 = M3->addAction(QStringLiteral("A &propos..."));
  M4 = barre->addAction(QStringLiteral("&Quitter"));
  M4->setObjectName(QStringLiteral("M4"));

  smart = new QToolBar(this);
  smart->setObjectName(QStringLiteral("smart"));
  smart->setMovable(false);
  smart->setFloatable(false);
  smart->toggleViewAction()->setVisible(false);
  addToolBar(Qt::TopToolBarArea, smart);
  // The order matters: position i here is the icon of button i, and st_Click maps the same i to
  // its action.
  const std::array<QStyle::StandardPixmap, 6> icones = {
      QStyle::SP_ArrowBack,          QStyle::SP_FileDialogNewFolder,   QStyle::SP_DialogApplyButton,
      QStyle::SP_FileDialogDetailedView, QStyle::SP_MessageBoxInformation, QStyle::SP_DialogHelpButton};
  for (int i = 0; i < 6; ++i) {
    st[i] = new QToolButton(smart);
    st[i]->setObjectName(QStringLiteral("st%1").arg(i));
    st[i]->setIcon(style()->standardIcon(icones[static_cast<size_t>(i)]));
    st[i]->installEventFilter(this);
    smart->addWidget(st[i]);
    connect(st[i], &QToolButton::clicked, this, [this, i] { st_Click(i); });
  }
  // The expanding empty widget takes the free width and pushes the hint label to the right end of
  // the bar.
  auto *ressort = new QWidget(smart);
  ressort->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  smart->addWidget(ressort);
  Expl = new QLabel(smart);
  Expl->setObjectName(QStringLiteral("Expl"));
  Expl->setStyleSheet(QStringLiteral("color: black; background: rgb(255,255,0); border: 1px solid black; padding: 1px 4px;"));
  // A widget placed in a toolbar is shown and hidden through the action addWidget returns, not
  // through the widget itself.
  smart->addWidget(Expl)->setVisible(false);
  smart->installEventFilter(this);
  // Without tracking, mouse moves would arrive only while a button is held down, and the hint
  // would stay after the pointer had left the bar.
  centralWidget()->setMouseTracking(true);
  centralWidget()->installEventFilter(this);

  connect(M1, &QAction::triggered, this, &Physiq::M1_Click);
  connect(M2, &QAction::triggered, this, &Physiq::M2_Click);
  connect(M51, &QAction::triggered, this, &Physiq::M51_Click);
  connect(M52, &QAction::triggered, this, &Physiq::M52_Click);
  connect(M53, &QAction::triggered, this, &Physiq::M53_Click);
  connect(M31, &QAction::triggered, this, &Physiq::M31_Click);
  connect(m33, &QAction::triggered, this, &Physiq::m33_Click);
  connect(M32, &QAction::triggered, this, &Physiq::M32_Click);
  connect(M4, &QAction::triggered, this, &Physiq::M4_Click);

  synchronise();
}

// setChecked on the menu entry does not emit triggered, so M53_Click is not run again from here.
// The action that carries Expl is not kept in a member and is looked up at each call.
void Physiq::synchronise() {
  M53->setChecked(modele.M53Coche);
  smart->setVisible(modele.smartVisible);
  Expl->setText(modele.Expl);
  for (QAction *a : smart->actions())
    if (smart->widgetForAction(a) == Expl) a->setVisible(modele.ExplVisible);
}

void Physiq::Activate() {
  modele.Activate();
  synchronise();
}

void Physiq::retour() { Activate(); }

// Activation from the window system takes the same path as retour, so the settings are also
// refreshed when the user comes back from another window.
bool Physiq::event(QEvent *evenement) {
  if (evenement->type() == QEvent::WindowActivate) Activate();
  return QMainWindow::event(evenement);
}

// Entering a button passes its index to the model; leaving it, or moving over the bar or the
// central area, takes the model's smart_MouseMove path instead. Events are only observed here, and
// the base class still gets each of them.
bool Physiq::eventFilter(QObject *objet, QEvent *evenement) {
  const auto type = evenement->type();
  for (int i = 0; i < 6; ++i)
    if (objet == st[i]) {
      if (type == QEvent::Enter) {
        modele.st_MouseMove(i);
        synchronise();
      } else if (type == QEvent::Leave) {
        modele.smart_MouseMove();
        synchronise();
      }
      return QMainWindow::eventFilter(objet, evenement);
    }
  if ((objet == smart || objet == centralWidget()) && type == QEvent::MouseMove) {
    modele.smart_MouseMove();
    synchronise();
  }
  return QMainWindow::eventFilter(objet, evenement);
}

// The model is updated and shown before the switch, because the handlers called below open modal
// dialogs and return only once these are closed. The last two follow the icons and not the menu: 4
// opens the about box and 5 the help form.
void Physiq::st_Click(int index) {
  modele.st_Click();
  synchronise();
  switch (index) {
    case 0: M1_Click(); break;
    case 1: M2_Click(); break;
    case 2: M51_Click(); break;
    case 3: M52_Click(); break;
    case 4: M32_Click(); break;
    case 5: M31_Click(); break;
    default: break;
  }
}

// The dialog lives on the stack, so it is gone when the handler ends. It receives the target as it
// stands now; retour then refreshes the model.
void Physiq::M1_Click() {
  Reverse reverse(modele.CibleSGBD, this);
  reverse.exec();
  retour();
}

void Physiq::M2_Click() {
  montreGenereModal(this, modele.CibleSGBD);
  retour();
}

void Physiq::M51_Click() {
  Choix choix(modele.CibleSGBD, this);
  choix.exec();
  retour();
}

void Physiq::M52_Click() {
  VoirFic voir(modele.CommandeEditeur, this);
  voir.exec();
  retour();
}

void Physiq::M53_Click() {
  modele.M53_Click();
  synchronise();
}

void Physiq::M31_Click() {
  Aide aide(this);
  aide.exec();
  retour();
}

// Starts a separate program on a help file expected beside the executable. Nothing modal is
// opened, so there is no retour.
void Physiq::m33_Click() {
  lanceCommande(QStringLiteral("winhelp.exe"), {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Zomanual.Hlp"))});
}

void Physiq::M32_Click() {
  Apropos::montre(this);
  retour();
}

void Physiq::M4_Click() { close(); }

}  // namespace zo::physiq

#include "moc_physiq.cpp"
