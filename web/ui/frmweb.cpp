/*
 * The main window's menus and icon bar lead to shared click handlers, which open one child per
 * form name through montre() or bring the open one forward. The state common to the children sits
 * in etat: generators report a new model path or output folder by signal, and the next child
 * created starts from it. synchronise() copies the visible part of etat to the widgets. The
 * handlers that open a generator or the script viewer call Activate() first, so that they work on
 * freshly read preferences.
 */
#include "frmweb.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStyle>
#include <QVBoxLayout>

#include "aide.h"
#include "apropos.h"
#include "genmysql.h"
#include "genbout.h"
#include "genphp.h"
#include "images.h"
#include "litteral.h"
#include "plateforme.h"
#include "twips.h"
#include "voirfic.h"

namespace zo::web {

namespace {

// Left edges of St(0) to St(5), in twips.
constexpr int kGauches[6] = {75, 490, 960, 1880, 2300, 1425};

}  // namespace

FrmWeb::FrmWeb(const QString &CheminModele, QWidget *parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("FrmWeb"));
  setWindowTitle(QStringLiteral("Zo Case Web"));
  setWindowIcon(iconeSuite());
  etat.CheminModele = CheminModele;
  // Settled once from the start path, with blanks alone counting as no path. Later changes of
  // etat.CheminModele leave it as it is; M0_Click hands it to GenMySql.
  lanceSurModele_ = !CheminModele.trimmed().isEmpty();

  auto *centre = new QWidget(this);
  auto *pile = new QVBoxLayout(centre);
  pile->setContentsMargins(0, 0, 0, 0);
  pile->setSpacing(0);
  smart = new QWidget(centre);
  smart->setObjectName(QStringLiteral("smart"));
  smart->setFixedHeight(pixels(480));
  smart->setAutoFillBackground(true);
  QPalette gris = smart->palette();
  gris.setColor(QPalette::Window, QColor(192, 192, 192));
  smart->setPalette(gris);
  // Without tracking, Qt reports mouse moves only while a button is held down. The hint depends on
  // plain hovering, so the bar, its buttons and the MDI viewport all turn it on.
  smart->setMouseTracking(true);
  smart->installEventFilter(this);
  pile->addWidget(smart);
  zone = new QMdiArea(centre);
  zone->setObjectName(QStringLiteral("zone"));
  zone->setBackground(QApplication::palette().brush(QPalette::Dark));
  zone->viewport()->setMouseTracking(true);
  // QMdiArea is a scroll area, so the mouse events over its surface go to the viewport and not to
  // zone itself.
  zone->viewport()->installEventFilter(this);
  pile->addWidget(zone);
  setCentralWidget(centre);

  const std::array<QStyle::StandardPixmap, 6> icones = {
      QStyle::SP_DriveNetIcon, QStyle::SP_FileDialogContentsView, QStyle::SP_ComputerIcon,
      QStyle::SP_MessageBoxInformation, QStyle::SP_DialogHelpButton, QStyle::SP_FileDialogDetailedView};
  for (int i = 0; i < 6; ++i) {
    St[i] = new QToolButton(smart);
    St[i]->setObjectName(QStringLiteral("St%1").arg(i));
    St[i]->setIcon(style()->standardIcon(icones[static_cast<size_t>(i)]));
    // The index is not the order on screen: St(5) at 1425 stands between St(2) at 960 and St(3) at
    // 1880.
    St[i]->setGeometry(pixels(QRect(kGauches[i], 30, 420, 390)));
    St[i]->setMouseTracking(true);
    St[i]->installEventFilter(this);
    connect(St[i], &QToolButton::clicked, this, [this, i] { St_Click(i); });
  }
  Expl = new QLabel(smart);
  Expl->setObjectName(QStringLiteral("Expl"));
  Expl->setStyleSheet(QStringLiteral("color: black; background: rgb(255,255,0); border: 1px solid black;"));
  Expl->setGeometry(pixels(QRect(7000, 100, 1700, 245)));
  Expl->hide();

  QMenuBar *barre = menuBar();
  M0 = barre->addAction(utf8("&Génération MySql..."));
  M0->setObjectName(QStringLiteral("M0"));
  m2 = barre->addMenu(utf8("Génération &PHP"));
  m2->setObjectName(QStringLiteral("m2"));
  m21 = m2->addAction(QStringLiteral("Gestion des &tables..."));
  m2->addSeparator();
  m22 = m2->addAction(utf8("&Requêtes sur tables..."));
  m2->addSeparator();
  m23 = m2->addAction(QStringLiteral("&Boutique en ligne..."));
  m1 = barre->addMenu(QStringLiteral("&Options"));
  m1->setObjectName(QStringLiteral("m1"));
  M11 = m1->addAction(QStringLiteral("Voir &script..."));
  M11->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  m1->addSeparator();
  M12 = m1->addAction(utf8("&Barre d'icônes"));
  M12->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
  // Qt flips the check mark by itself before triggered is sent. M12_Click then changes etat, and
  // synchronise() sets the mark from it, so etat has the last word.
  M12->setCheckable(true);
  m1->addSeparator();
  m13 = m1->addAction(utf8("&Préférences..."));
  M3 = barre->addMenu(QStringLiteral("&?"));
  M3->setObjectName(QStringLiteral("M3"));
  M31 = M3->addAction(utf8("Aide &démarche..."));
  M3->addSeparator();
  M32 = M3->addAction(QStringLiteral("A &propos..."));
  M4 = barre->addAction(QStringLiteral("&Quitter"));
  M4->setObjectName(QStringLiteral("M4"));

  connect(M0, &QAction::triggered, this, &FrmWeb::M0_Click);
  connect(m21, &QAction::triggered, this, &FrmWeb::m21_Click);
  connect(m22, &QAction::triggered, this, &FrmWeb::m22_Click);
  connect(m23, &QAction::triggered, this, &FrmWeb::m23_Click);
  connect(M11, &QAction::triggered, this, &FrmWeb::M11_Click);
  connect(M12, &QAction::triggered, this, &FrmWeb::M12_Click);
  connect(m13, &QAction::triggered, this, &FrmWeb::m13_Click);
  connect(M31, &QAction::triggered, this, &FrmWeb::M31_Click);
  connect(M32, &QAction::triggered, this, &FrmWeb::M32_Click);
  connect(M4, &QAction::triggered, this, &FrmWeb::M4_Click);
  // Has to come after M12, smart and Expl are created, since it uses all three.
  synchronise();
}

// Copies in one direction only, from etat to the widgets. setChecked() does not send triggered, so
// M12_Click is not run again from here.
void FrmWeb::synchronise() {
  M12->setChecked(etat.M12Coche);
  smart->setVisible(etat.smartVisible);
  Expl->setText(etat.Expl);
  Expl->setVisible(etat.ExplVisible);
}

void FrmWeb::Activate() {
  etat.rechargePreferences();
  synchronise();
}

// Coming back to this window from another program rereads the preferences, so changes made there
// are picked up without a restart.
bool FrmWeb::event(QEvent *evenement) {
  if (evenement->type() == QEvent::WindowActivate) Activate();
  return QMainWindow::event(evenement);
}

// Moves over a button bring up its hint, and moves over the bare bar or the MDI background take it
// away. The filter only watches: the event goes on to its usual handling.
bool FrmWeb::eventFilter(QObject *objet, QEvent *evenement) {
  if (evenement->type() == QEvent::MouseMove) {
    const auto i = std::find(St.begin(), St.end(), objet);
    if (i != St.end()) {
      etat.St_MouseMove(static_cast<int>(i - St.begin()));
    } else if (objet == smart) {
      // A move over a button also reaches the bar behind it: only the bar
      // itself hides the hint.
      const QWidget *dessous = smart->childAt(static_cast<QMouseEvent *>(evenement)->position().toPoint());
      // Over the bare bar childAt() gives null, and over the hint label it gives Expl; neither is
      // in St, so the hint goes.
      if (std::find(St.begin(), St.end(), dessous) == St.end()) etat.smart_MouseMove();
    } else if (objet == zone->viewport()) {
      etat.smart_MouseMove();
    }
    synchronise();
  }
  return QMainWindow::eventFilter(objet, evenement);
}

// Gives nullptr both for a name never opened and for a closed child, whose QPointer has become
// null. value() adds no entry to the map, unlike the [] used in montre().
QWidget *FrmWeb::enfant(const QString &nom) const {
  const QPointer<QMdiSubWindow> f = enfants_.value(nom);
  return f ? f->widget() : nullptr;
}

QWidget *FrmWeb::montre(const QString &nom, const std::function<QWidget *()> &cree, Qt::WindowFlags boutons) {
  // A reference into the map, so the assignment below records the new window. Closing a child
  // deletes it and empties its QPointer; the next call for that name then builds a fresh form.
  QPointer<QMdiSubWindow> &fenetre = enfants_[nom];
  if (!fenetre) {
    QWidget *w = cree();
    // The child window takes the form's size as it is now.
    ajusteForme(w);
    // CustomizeWindowHint drops the default title bar buttons, leaving those listed here and in
    // boutons. The new subwindow becomes the parent of w and deletes it along with itself.
    fenetre = zone->addSubWindow(w, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | boutons);
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    fenetre->setWindowTitle(w->windowTitle());
    fenetre->move(0, 0);
    QMdiSubWindow *f = fenetre;
    if (auto *d = qobject_cast<QDialog *>(w)) {
      // A modal child would block the main window. Passing finished on to close() makes the frame
      // go, and be deleted, when the dialog ends.
      d->setModal(false);
      connect(d, &QDialog::finished, f, &QWidget::close);
    }
  }
  fenetre->show();
  // A widget that was hidden explicitly does not reappear with its parent, so the form is shown as
  // well as its frame.
  fenetre->widget()->show();
  zone->setActiveSubWindow(fenetre);
  fenetre->raise();
  return fenetre->widget();
}

namespace {

// A generator dialog: its Quit closes its child window.
QWidget *creeGenerateur(const GenPHP::Reglages &r, const QString &CheminModele, const QString &dossier) {
  auto *g = new GenPHP(r, CheminModele, nullptr, dossier);
  // The parent is looked up when the signal arrives, because g has none yet at this point:
  // addSubWindow() gives it one later. With WA_DeleteOnClose the deletion waits for the event
  // loop, so g still exists when its signal returns.
  QObject::connect(g, &GenPHP::fermeture, g, [g] {
    if (QWidget *f = g->parentWidget()) f->close();
  });
  return g;
}

}  // namespace

// Common path for the dialogs described by a Reglages alone. r.nom is the key in enfants_, so
// settings with different names get separate children that can be open together.
void FrmWeb::ouvreGenerateur(const GenPHP::Reglages &r) {
  const Qt::WindowFlags boutons =
      Qt::WindowMinimizeButtonHint | (r.maximise ? Qt::WindowMaximizeButtonHint : Qt::WindowFlags());
  montre(
      r.nom,
      [this, r] {
        // The cast holds because creeGenerateur() creates nothing but a GenPHP. Model path and
        // folder are read at creation; a child already open keeps its own when it is brought
        // forward.
        auto *g = static_cast<GenPHP *>(creeGenerateur(r, etat.CheminModele, etat.dossierGeneration()));
        // Given as a function and not as a copy, so the dialog gets what the latest Activate()
        // loaded each time it asks.
        g->preferences = [this] { return etat.preferences; };
        connect(g, &GenPHP::cheminModele, this, [this](const QString &chemin) { etat.CheminModele = chemin; });
        connect(g, &GenPHP::dossierSortie, this, [this](const QString &dossier) { etat.DossierCourant = dossier; });
        return g;
      },
      boutons);
}

void FrmWeb::M0_Click() {
  Activate();
  // The creation code runs only when no such child is open. GenMySql holds the preferences as a
  // value, which is why they are assigned again below for a child that was already there.
  auto *g = qobject_cast<GenMySql *>(montre(QStringLiteral("GenMySql"), [this] {
    auto *g = new GenMySql(etat.CheminModele, etat.preferences, lanceSurModele_, nullptr, etat.dossierGeneration());
    connect(g, &GenMySql::fermeture, g, [g] {
      if (QWidget *f = g->parentWidget()) f->close();
    });
    connect(g, &GenMySql::modeleChoisi, this, [this](const QString &chemin) { etat.CheminModele = chemin; });
    return g;
  }));
  // Shown again, it runs with the preferences just read.
  if (g) g->etat.preferences = etat.preferences;
}

void FrmWeb::m21_Click() {
  Activate();
  ouvreGenerateur(GenPHP::reglagesGenPHP());
}

void FrmWeb::m22_Click() {
  Activate();
  if (!m22->isEnabled()) return;
  ouvreGenerateur(GenPHP::reglagesGenREQ());
}

void FrmWeb::m23_Click() {
  Activate();
  montre(QStringLiteral("GenBOUT"), [this] {
    auto *g = new GenBOUT(etat.CheminModele, etat.preferences, nullptr, etat.dossierGeneration());
    // Replaces the fixed copy that the GenBOUT constructor installs for its own start sequence;
    // from here on the dialog reads the current preferences of this window.
    g->preferences = [this] { return etat.preferences; };
    connect(g, &GenPHP::dossierSortie, this, [this](const QString &dossier) { etat.DossierCourant = dossier; });
    connect(g, &GenPHP::fermeture, g, [g] {
      if (QWidget *f = g->parentWidget()) f->close();
    });
    connect(g, &GenPHP::cheminModele, this, [this](const QString &chemin) { etat.CheminModele = chemin; });
    return g;
  });
}

void FrmWeb::M11_Click() {
  Activate();
  auto *v = qobject_cast<VoirFic *>(montre(QStringLiteral("VoirFic"), [this] { return new VoirFic(etat.preferences.Editeur); }));
  // Shown again, it runs the editor of the preferences just read.
  if (v) v->modele.changeEditeur(etat.preferences.Editeur);
}

void FrmWeb::M12_Click() {
  etat.M12_Click();
  synchronise();
}

void FrmWeb::m13_Click() { etat.m13_Click(); }

void FrmWeb::M31_Click() {
  // The empty flags leave out the minimise box that montre() gives by default.
  montre(QStringLiteral("Aide"), [] {
    auto *a = new Aide;
    QObject::connect(a, &Aide::fermeture, a, [a] {
      if (QWidget *f = a->parentWidget()) f->close();
    });
    return a;
  }, Qt::WindowFlags());
}

void FrmWeb::M32_Click() {
  montre(QStringLiteral("Apropos"), [] { return new Apropos; });
}

// The bar state is updated and shown before the action starts. Button 2 covers three generators,
// so it opens the PHP menu at the cursor; popup() returns at once, without waiting for a choice.
void FrmWeb::St_Click(int index) {
  etat.St_Click();
  synchronise();
  switch (index) {
    case 0: M0_Click(); break;
    case 1: M11_Click(); break;
    case 2: m2->popup(QCursor::pos()); break;
    case 3: M32_Click(); break;
    case 4: M31_Click(); break;
    case 5: m13_Click(); break;
    default: break;
  }
}

}  // namespace zo::web

#include "moc_frmweb.cpp"
