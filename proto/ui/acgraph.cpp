/*
 * Draws a preview of the generated application's menus and, below the menu bar, the plan of one
 * transaction, whose areas open the editing dialogs. An action changes etat, then montreMenus() or
 * montrePlan() copies the result to the widgets. Clicks on the plan arrive as mouse presses in
 * eventFilter(), which picks the handler by the object hit. installeApercu() registers the
 * function that creates or reuses the window, and GrapheCharge in the model tells whether the
 * current one is still open.
 */
#include "acgraph.h"

#include <QCoreApplication>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>

#include "acattach.h"
#include "acdeb.h"
#include "acgraph2.h"
#include "acmaq.h"
#include "acmen3.h"
#include "colonnestabulees.h"
#include "fenetrecode.h"
#include "controles.h"
#include "imagesplan.h"
#include "plateforme.h"

namespace zo::proto {

namespace {

// The window: the plan's picture with room for the two lists below it.
const QSize kTaille(7425, 6000);

// souris is true for the three labels that are click targets themselves; they keep their mouse
// events and get an event filter in the constructor.
QLabel *texte(QWidget *parent, const char *nom, QRect twips, const QString &style, Qt::Alignment alignement,
              bool souris = false) {
  QLabel *l = etiquette(parent, nom, QString(), twips);
  // They show the model's names, "&" included.
  texteLitteral(l);
  l->setStyleSheet(style);
  l->setAlignment(alignement);
  // Labels that only show let their clicks through to the plan.
  if (!souris) l->setAttribute(Qt::WA_TransparentForMouseEvents);
  return l;
}

const QString kBleuFonce = QStringLiteral("color: rgb(0,0,128);");

void place(QWidget *w, const Place &p) { w->move(pixels(QPoint(p.gauche, p.haut))); }

}  // namespace

AcGraph::AcGraph(ModeleTraitement &modele, QWidget *parent) : QMainWindow(parent, Qt::Window), etat(modele), m(modele) {
  setObjectName(QStringLiteral("acgraph"));
  setAttribute(Qt::WA_DeleteOnClose);
  // Stays true until closeEvent(); installeApercu() uses it to tell an open preview from one that
  // is closed but not yet deleted.
  m.GrapheCharge = true;
  // The menus are created once, hidden, and later just retitled and refilled, so the pointers in
  // men stay valid for the life of the window.
  for (int k = 0; k < kMenusApercu; ++k) {
    men[size_t(k)] = menuBar()->addMenu(QStringLiteral("men%1").arg(k));
    men[size_t(k)]->setObjectName(QStringLiteral("men(%1)").arg(k));
    men[size_t(k)]->menuAction()->setVisible(false);
    connect(men[size_t(k)], &QMenu::aboutToShow, this, [this] {
      etat.men_Click();
      montrePlan();
    });
  }
  pop = new QMenu(this);
  pop->setObjectName(QStringLiteral("pop"));
  const QString items[2] = {QStringLiteral("&Implémentation..."), QStringLiteral("&Attachements...")};
  for (int i = 0; i < 2; ++i) {
    pp[size_t(i)] = pop->addAction(items[i]);
    pp[size_t(i)]->setObjectName(QStringLiteral("pp(%1)").arg(i));
    connect(pp[size_t(i)], &QAction::triggered, this, [this, i] { pp_Click(i); });
  }

  fond = new QWidget(this);
  fond->setObjectName(QStringLiteral("fond"));
  fond->setFixedSize(pixels(kTaille));
  // Plain widgets and labels have no clicked signal, so their presses are caught by this filter.
  fond->installEventFilter(this);
  setCentralWidget(fond);
  plan = cree<QWidget>(fond, "plan", {0, 0, kTaille.width(), kTaille.height()});
  plan->setAutoFillBackground(true);
  QPalette gris = plan->palette();
  gris.setColor(QPalette::Window, QColor(192, 192, 192));
  plan->setPalette(gris);
  plan->installEventFilter(this);
  plan->hide();
  image = cree<QLabel>(plan, "image", {0, 0, 7425, 4020});
  image->setAttribute(Qt::WA_TransparentForMouseEvents);
  // A click area with no content of its own, laid over the picture; montrePlan() moves and sizes
  // it to suit each placement.
  Choixsm = cree<QWidget>(plan, "Choixsm", {100, 560, 4150, 2230});
  Choixsm->installEventFilter(this);
  Choixsm->setCursor(Qt::PointingHandCursor);

  Etiquette1 = texte(plan, "Etiquette1", {60, 60, 2250, 360},
                     QStringLiteral("color: white; background: rgb(0,0,255); font-weight: bold;"), Qt::AlignCenter);
  Etiquette2 = texte(plan, "Etiquette2", {4890, 585, 1800, 330},
                     QStringLiteral("background: rgb(255,255,0); font-weight: bold; font-size: 12pt;"), Qt::AlignCenter);
  Etiquette3 = texte(plan, "Etiquette3", {465, 555, 3800, 330}, QStringLiteral("font-weight: bold; font-size: 12pt;"),
                     Qt::AlignCenter);
  Etiquette4 = texte(plan, "Etiquette4", {960, 1020, 1000, 270}, QString(), Qt::AlignLeft | Qt::AlignVCenter);
  Etiquette4->setText(QStringLiteral("Type:"));
  // The value boxes are no taller than their text, so that a caption placed
  // just under one (the Spécif. plan) stays clear of its border.
  Etiquette5 = texte(plan, "Etiquette5", {1995, 1020, 1600, 240}, QString(), Qt::AlignLeft | Qt::AlignVCenter);
  Etiquette8 = texte(plan, "Etiquette8", {960, 1300, 1000, 270}, QString(), Qt::AlignLeft | Qt::AlignVCenter);
  Etiquette8->setText(QStringLiteral("Ergonomie:"));
  Etiquette7 = texte(plan, "Etiquette7", {1995, 1300, 1600, 240}, QString(), Qt::AlignLeft | Qt::AlignVCenter);
  Cadre1 = cree<QGroupBox>(plan, "Cadre1", {4740, 3120, 2550, 600});
  Cadre1->installEventFilter(this);
  Etiquette9 = texte(Cadre1, "Etiquette9", {120, 240, 2310, 270}, kBleuFonce, Qt::AlignCenter);
  Etiquette10 = texte(plan, "Etiquette10", {4740, 3750, 2550, 270}, kBleuFonce + QStringLiteral("font-weight: bold;"),
                      Qt::AlignCenter);
  Choixls = texte(plan, "Choixls", {4740, 2700, 2475, 330}, QString(), Qt::AlignCenter, true);
  Choixls->installEventFilter(this);
  Choixls->setCursor(Qt::PointingHandCursor);
  Liste = cree<QListWidget>(plan, "Liste", {4740, 4080, 2550, 1800});
  choixsp = texte(plan, "choixsp", {300, 3330, 3750, 330}, QString(), Qt::AlignCenter, true);
  choixsp->installEventFilter(this);
  choixsp->setCursor(Qt::PointingHandCursor);
  Specs = cree<QListWidget>(plan, "Specs", {120, 4080, 4500, 1800});
  for (QListWidget *l : {Liste, Specs}) {
    // Presses on a list reach its viewport, not the list itself, so the filter has to sit there.
    l->viewport()->installEventFilter(this);
    l->setFocusPolicy(Qt::NoFocus);
    // The field and its type, the sub, "déclenché par" and the event, each
    // in a column of its own.
    new ColonnesTabulees(l);
  }
  Etiquette6 = texte(plan, "Etiquette6", {4890, 2400, 2200, 330},
                     QStringLiteral("background: rgb(0,255,0); font-weight: bold;"), Qt::AlignCenter, true);
  Etiquette6->installEventFilter(this);
  Etiquette6->setCursor(Qt::PointingHandCursor);
  // The window takes the size its layout asks for and the user cannot change it, which suits a
  // plan laid out at fixed positions.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void AcGraph::closeEvent(QCloseEvent *evenement) {
  // Cleared at once because the deletion set by WA_DeleteOnClose comes later, and a rebuild may be
  // asked for in between.
  m.GrapheCharge = false;
  QMainWindow::closeEvent(evenement);
}

// A second call on an open window is normal: its menus are emptied and refilled in place.
void AcGraph::ConstruitMenusGraphe() {
  etat.ConstruitMenusGraphe();
  montreMenus();
  show();
  // The main window comes to the front again.
  if (QWidget *principale = parentWidget()) {
    principale->show();
    principale->raise();
  }
}

void AcGraph::montreMenus() {
  setWindowTitle(etat.menus.caption);
  for (int k = 0; k < kMenusApercu; ++k) {
    const MenuApercu &modele = etat.menus.men[size_t(k)];
    QMenu *menu = men[size_t(k)];
    menu->setTitle(modele.caption.isEmpty() ? QStringLiteral("men%1").arg(k) : modele.caption);
    menu->menuAction()->setVisible(modele.visible);
    // Items are the model's, in the order of their positions.
    menu->clear();
    // The clear() above deletes the old actions, so the pointers kept here must go with them.
    sm[size_t(k)].clear();
    for (auto it = modele.items.begin(); it != modele.items.end(); ++it) {
      QAction *a = menu->addAction(it->caption);
      a->setObjectName(QStringLiteral("sm%1(%2)").arg(k).arg(it.key()));
      a->setVisible(it->visible);
      a->setEnabled(it->enabled);
      // Copied because the iterator is gone when the action fires. It is the item's key, not its
      // rank in the menu: keys 1 and 4 would give two neighbouring items that still report 1 and
      // 4.
      const int position = it.key();
      connect(a, &QAction::triggered, this, [this, k, position] { AfficheTransaction(k, position); });
      sm[size_t(k)].insert(position, a);
    }
  }
}

void AcGraph::AfficheTransaction(int menu, int position) {
  etat.AfficheTransaction(menu, position);
  montrePlan();
}

// Fills the texts and lists first, then the positions and styles, and sets the plan's visibility
// last, so that a hidden plan appears already complete.
void AcGraph::montrePlan() {
  const PlanTransaction &p = etat.plan;
  Etiquette1->setText(p.Etiquette1);
  Etiquette2->setText(p.Etiquette2);
  Etiquette3->setText(p.Etiquette3);
  Etiquette5->setText(p.Etiquette5);
  Etiquette7->setText(p.Etiquette7);
  Etiquette9->setText(p.Etiquette9);
  Cadre1->setTitle(p.Cadre1);
  Cadre1->setVisible(p.Cadre1Visible);
  Etiquette10->setText(p.Etiquette10);
  Etiquette10->setVisible(p.Etiquette10Visible);
  Liste->clear();
  Liste->addItems(p.Liste);
  Specs->clear();
  Specs->addItems(p.Specs);
  Etiquette6->setText(p.Etiquette6);
  // With no placement, the picture, positions and styles stay as the previous transaction left
  // them, although the texts above have been replaced.
  if (const PlacementPlan *pl = p.placement) {
    image->setPixmap(QPixmap::fromImage(imagePlan(pl->image)).scaled(image->size()));
    Etiquette2->setVisible(pl->tableVisible);
    if (pl->tableVisible) place(Etiquette2, pl->table);
    for (QWidget *w : {static_cast<QWidget *>(Choixls), static_cast<QWidget *>(Liste),
                       static_cast<QWidget *>(choixsp), static_cast<QWidget *>(Specs)})
      w->setVisible(pl->listesVisibles);
    Etiquette6->setVisible(pl->rapportVisible);
    place(Etiquette3, pl->libelle);
    // A new style sheet replaces the old one whole, so the font rules from the constructor are
    // repeated along with the colour.
    Etiquette3->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt; ") +
                              (pl->libelleBlanc ? QStringLiteral("color: white;") : kBleuFonce));
    place(Etiquette4, pl->typeLegende);
    place(Etiquette5, pl->typeValeur);
    place(Etiquette8, pl->ergoLegende);
    place(Etiquette7, pl->ergoValeur);
    const QString boite = pl->boitesBordees ? QStringLiteral("background: white; border: 1px solid black;")
                                            : QStringLiteral("background: transparent; border: none;");
    Etiquette5->setStyleSheet(boite);
    Etiquette7->setStyleSheet(boite);
    Choixsm->setGeometry(pixels(pl->choixsm));
  }
  plan->setVisible(p.visible);
}

void AcGraph::fond_Click() {
  // modifie() runs before the dialog opens, so it takes effect even if the dialog is then
  // cancelled; Choixsm_Click() does the same.
  etat.modifie();
  AcDeb dialogue(m, this);
  dialogue.exec();
}

void AcGraph::Choixsm_Click() {
  etat.modifie();
  AcGraph2 dialogue(m, etat.positionAffichee, this);
  // The transaction is shown again where Valider placed it.
  if (dialogue.exec() == QDialog::Accepted) etat.positionAffichee = dialogue.etat.position;
  // Example: position 3 is shown and Valider puts the transaction at 5. The accepted dialog hands
  // back 5, which is drawn; after a cancel the position is still 3 and is redrawn all the same.
  AfficheTransaction(etat.menuAffiche, etat.positionAffichee);
}

void AcGraph::Choixls_Click() {
  etat.Choixls_Click();
  AcMen3 dialogue(m, this);
  dialogue.exec();
  etat.ListeChampsGraphe();
  montrePlan();
}

void AcGraph::pp_Click(int item) {
  // etat decides whether a window opens at all. The attachment list is refreshed and the mouse
  // pointer reset in both cases.
  if (etat.pp_Click(item)) {
    if (item == 0) {
      ouvreAcImpl(m, this);
    } else {
      AcAttach attache(m, this);
      attache.exec();
    }
  }
  etat.ListeAttachementsGraphe();
  montrePlan();
  SourisNormale();
}

void AcGraph::Etiquette6_Click() {
  etat.Etiquette6_Click();
  // Other events are let through once.
  QCoreApplication::processEvents();
}

bool AcGraph::eventFilter(QObject *objet, QEvent *evenement) {
  // Presses of any mouse button count. Returning true ends the press here; passed on, it could
  // climb from Choixsm to plan to fond, which are filtered too, and open a second dialog.
  if (evenement->type() != QEvent::MouseButtonPress) return QMainWindow::eventFilter(objet, evenement);
  if (objet == Liste->viewport() || objet == Specs->viewport()) {
    // The lists only display.
    static_cast<QListWidget *>(objet->parent())->clearSelection();
    return true;
  }
  // plan covers fond when it is shown. Both lead to the header dialog, so the click works with or
  // without a transaction on display.
  if (objet == fond || objet == plan) fond_Click();
  else if (objet == Choixsm || objet == Cadre1) Choixsm_Click();
  else if (objet == Choixls) Choixls_Click();
  else if (objet == choixsp) pop->popup(static_cast<QMouseEvent *>(evenement)->globalPosition().toPoint());
  else if (objet == Etiquette6) Etiquette6_Click();
  else return QMainWindow::eventFilter(objet, evenement);
  return true;
}

void installeApercu() {
  fenetresAtelier().ConstruitMenusGraphe = [](AcMaq &fenetre) {
    // A preview closed (by "&Menu principal..." or its close box) is deleted
    // only once the event loop it was closed from runs again, after this
    // call: a new preview takes its place.
    if (fenetre.apercu && !fenetre.modele().GrapheCharge) fenetre.apercu = nullptr;
    if (!fenetre.apercu) {
      fenetre.apercu = new AcGraph(fenetre.modele(), &fenetre);
      // The main window's shortcuts (Ctrl+G...) also work while the preview
      // has the focus.
      const auto partage = [&fenetre](const auto &items) {
        // By default a Qt shortcut fires only in the window its action belongs to. Adding the same
        // action to the preview makes it active there too, with no second connection; null slots
        // and actions without a shortcut are skipped.
        for (QAction *a : items)
          if (a && !a->shortcut().isEmpty()) fenetre.apercu->addAction(a);
      };
      partage(fenetre.M0);
      partage(fenetre.M1);
      partage(fenetre.M4);
      partage(fenetre.M2);
    }
    // apercu is typed as a general widget pointer, so the cast makes sure it holds an AcGraph
    // before the call.
    if (auto *apercu = qobject_cast<AcGraph *>(fenetre.apercu.data())) apercu->ConstruitMenusGraphe();
  };
}

}  // namespace zo::proto

#include "moc_acgraph.cpp"
