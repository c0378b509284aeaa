/*
 * Runs the main window of the workbench: menus, toolbar, explanation text and the windows opened
 * from them. Menu items and toolbar buttons end in the M0, M1, M4 and M2 click methods, which call
 * etat or open a window, many of them taken from the table in fenetresAtelier(); synchronise()
 * copies the state back to the controls. Outside debug mode the window is held as a strip, which
 * placeBandeau() restores after a resize. DemarrageAtelier() fixes the order of the start: strip,
 * load, show.
 */
#include "acmaq.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "acaide.h"
#include "apropos.h"
#include "cadreecran.h"
#include "plateforme.h"
#include "twips.h"

namespace zo::proto {

// The table is a function static, built at the first call and shared by its callers. Modules such
// as the preview plug their functions into it; an empty entry means that window is not available.
FenetresAtelier &fenetresAtelier() {
  static FenetresAtelier fenetres;
  return fenetres;
}

namespace {

// The toolbar's pictures: a glyph on a tile coloured by group (files,
// definitions, generation, help); the disabled look is greyed.
QIcon imageBouton(int bouton) {
  static const char *const glyphes[11] = {"L", "A", "O", "E", "I", "G", "M", "S", "VB", "i", "?"};
  const QColor couleurs[4] = {QColor(0, 70, 160), QColor(0, 120, 60), QColor(170, 80, 0), QColor(90, 90, 90)};
  // Buttons 0 to 4 fall in group 0, 5 to 7 in group 1, 8 in group 2, 9 and 10 in group 3. The
  // separators added before buttons 5, 8 and 9 follow the same limits.
  const int groupe = bouton <= 4 ? 0 : bouton <= 7 ? 1 : bouton == 8 ? 2 : 3;
  QIcon icone;
  for (bool actif : {true, false}) {
    QPixmap image(24, 24);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(actif ? couleurs[groupe] : QColor(200, 200, 200));
    p.setPen(actif ? couleurs[groupe].darker() : QColor(160, 160, 160));
    p.drawRoundedRect(QRectF(1.5, 1.5, 21, 21), 4, 4);
    QFont police = p.font();
    police.setBold(true);
    // Button 8 carries two letters and gets a smaller face to fit the tile.
    police.setPixelSize(bouton == 8 ? 10 : 13);
    p.setFont(police);
    p.setPen(actif ? Qt::white : QColor(240, 240, 240));
    p.drawText(image.rect(), Qt::AlignCenter, QString::fromLatin1(glyphes[bouton]));
    p.end();
    icone.addPixmap(image, actif ? QIcon::Normal : QIcon::Disabled);
  }
  return icone;
}

}  // namespace

AcMaq::AcMaq(QWidget *parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("AcMaq"));
  setWindowTitle(QStringLiteral("Zo Case Prototype"));
  auto *fond = new QWidget(this);
  fond->setObjectName(QStringLiteral("fond"));
  setCentralWidget(fond);

  QMenuBar *menus = menuBar();
  auto item = [this](QMenu *menu, const char *texte, QKeyCombination raccourci = {}) {
    QAction *a = menu->addAction(QString::fromUtf8(texte));
    if (raccourci != QKeyCombination()) a->setShortcut(QKeySequence(raccourci));
    return a;
  };
  menuM0 = menus->addMenu(QStringLiteral("&Fichiers"));
  menuM0->setObjectName(QStringLiteral("M0"));
  M0[kFichiersOuvrirMLD] = item(menuM0, "Ouvrir &MLD...");
  M0[kFichiersGenererBase] = item(menuM0, "&Générer base Access...");
  menuM0->addSeparator();
  M0[kFichiersOuvrirMPT] = item(menuM0, "&Ouvrir MPT...");
  M0[kFichiersEnregistrerMPT] = item(menuM0, "&Enregistrer MPT...");
  menuM0->addSeparator();
  M0[kFichiersImprimer] = item(menuM0, "&Imprimer...");
  menuM0->addSeparator();
  M0[kFichiersQuitter] = item(menuM0, "&Quitter");
  menuM1 = menus->addMenu(QStringLiteral("&Traitement"));
  menuM1->setObjectName(QStringLiteral("M1"));
  M1[kTraitementGenerique] = item(menuM1, "&Générique application...", Qt::CTRL | Qt::Key_P);
  M1[kTraitementMenuPrincipal] = item(menuM1, "&Menu principal...", Qt::CTRL | Qt::Key_M);
  M1[kTraitementSpecifications] = item(menuM1, "&Spécifications...", Qt::CTRL | Qt::Key_S);
  menuM1->addSeparator();
  M1[kTraitementGeneration] = item(menuM1, "&Lancer la génération...", Qt::CTRL | Qt::Key_G);
  menuM4 = menus->addMenu(QStringLiteral("&Utilitaires"));
  menuM4->setObjectName(QStringLiteral("M4"));
  M4[kUtilitairesEditeur] = item(menuM4, "&Editeur...", Qt::CTRL | Qt::Key_E);
  menuM4->addSeparator();
  M4[kUtilitairesCompilateur] = item(menuM4, "&Compilateur...", Qt::CTRL | Qt::Key_K);
  menuM4->addSeparator();
  M4[kUtilitairesReport] = item(menuM4, "&Report...", Qt::CTRL | Qt::Key_R);
  menuM4->addSeparator();
  M4[kUtilitairesSuppression] = item(menuM4, "&Suppression programmes...");
  menuM2 = menus->addMenu(QStringLiteral("&?"));
  menuM2->setObjectName(QStringLiteral("M2"));
  M2[kMenuAideDemarche] = item(menuM2, "Aide &démarche...");
  M2[kMenuAideZoCase] = item(menuM2, "&Aide Zo Case...");
  menuM2->addSeparator();
  M2[kMenuAideAPropos] = item(menuM2, "A &propos...");
  auto relie = [this](auto &items, const char *prefixe, void (AcMaq::*clic)(int)) {
    // The position in the array is the number handed to the click method, so the constants used as
    // indexes above must be the ones its switch tests. Slots left null are skipped.
    for (int i = 0; i < int(items.size()); ++i)
      if (QAction *a = items[size_t(i)]) {
        a->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(prefixe)).arg(i));
        connect(a, &QAction::triggered, this, [this, clic, i] { (this->*clic)(i); });
      }
  };
  relie(M0, "M0", &AcMaq::M0_Click);
  relie(M1, "M1", &AcMaq::M1_Click);
  relie(M4, "M4", &AcMaq::M4_Click);
  relie(M2, "M2", &AcMaq::M2_Click);

  barre = new QToolBar(this);
  barre->setObjectName(QStringLiteral("barre"));
  barre->setMovable(false);
  barre->setFloatable(false);
  // Hiding this action keeps the toolbar out of the window's context menu, so it cannot be
  // switched off there.
  barre->toggleViewAction()->setVisible(false);
  addToolBar(Qt::TopToolBarArea, barre);
  for (int k = 0; k < 11; ++k) {
    if (k == 5 || k == 8 || k == 9) barre->addSeparator();
    st[size_t(k)] = new QToolButton(barre);
    st[size_t(k)]->setObjectName(QStringLiteral("st%1").arg(k));
    st[size_t(k)]->setIcon(imageBouton(k));
    st[size_t(k)]->setAutoRaise(true);
    st[size_t(k)]->installEventFilter(this);
    barre->addWidget(st[size_t(k)]);
    connect(st[size_t(k)], &QToolButton::clicked, this, [this, k] { st_Click(k); });
  }
  // An expanding blank widget takes the free width and pushes Expl to the right end.
  auto *ressort = new QWidget(barre);
  ressort->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  barre->addWidget(ressort);
  Expl = new QLabel(barre);
  Expl->setObjectName(QStringLiteral("Expl"));
  Expl->setStyleSheet(QStringLiteral("color: black; background: rgb(255,255,0); border: 1px solid black; padding: 1px 4px;"));
  barre->addWidget(Expl);
  barre->installEventFilter(this);
  // Without tracking, moves are reported only while a mouse button is held, and the explanation
  // would stay when the pointer leaves the buttons.
  barre->setMouseTracking(true);

  // Debug view: the store's lists over the window's surface.
  auto *grille = new QGridLayout(fond);
  const char *const noms[9] = {"menus", "sousmenus", "id", "Liste", "indx", "champs", "attrs", "adds", "att"};
  const QFont fixe = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  for (int i = 0; i < 9; ++i) {
    listes[size_t(i)] = new QListWidget(fond);
    listes[size_t(i)]->setObjectName(QString::fromLatin1(noms[i]));
    listes[size_t(i)]->setFont(fixe);
    listes[size_t(i)]->hide();
    // Three rows of three: list 5, champs, goes to row 1, column 2.
    grille->addWidget(listes[size_t(i)], i / 3, i % 3);
  }
  fond->setMouseTracking(true);
  fond->installEventFilter(this);

  etat.fermeApercu = [this] {
    if (apercu) apercu->close();
  };
  etat.fermeMessages = [this] {
    if (acmess) acmess->close();
  };
  // The table is read when the hook runs, not now, so an entry plugged in later still counts.
  etat.modele.reconstruitMenusApercu = [this] {
    if (const auto &construit = fenetresAtelier().ConstruitMenusGraphe) construit(*this);
  };
  if (fenetresAtelier().acmess) fenetresAtelier().acmess(*this);
  synchronise();
}

bool AcMaq::Form_Load(const QString &ligneCommande) {
  const bool ok = etat.Form_Load(ligneCommande);
  synchronise();
  return ok;
}

// The state's flags are applied first, and the steps after them just take commands away. Building
// the database, for one, needs the state's consent, a registered acgen and no generation under
// way.
void AcMaq::synchronise() {
  const FenetresAtelier &f = fenetresAtelier();
  setWindowTitle(etat.modele.Caption);
  auto applique = [](auto &actions, const auto &etats) {
    for (size_t i = 0; i < actions.size(); ++i)
      if (actions[i]) {
        actions[i]->setEnabled(etats[i].Enabled);
        actions[i]->setVisible(etats[i].Visible);
      }
  };
  applique(M0, etat.M0);
  applique(M1, etat.M1);
  applique(M4, etat.M4);
  applique(M2, etat.M2);
  // The generation windows come with their own work: until then their
  // commands stay disabled.
  if (!f.acgen) M0[kFichiersGenererBase]->setEnabled(false);
  if (!f.acrep) M1[kTraitementGeneration]->setEnabled(false);
  if (!f.acsupp) M4[kUtilitairesSuppression]->setEnabled(false);
  for (size_t k = 0; k < st.size(); ++k) st[k]->setEnabled(etat.st[k].Enabled);
  if (!f.acgen) st[kBoutonGenererBase]->setEnabled(false);
  if (!f.acrep) st[kBoutonGeneration]->setEnabled(false);
  // A database build or a generation run under way: nothing starts another.
  if (etat.modele.GenerationEnCours) {
    for (QAction *a : {M0[kFichiersGenererBase], M1[kTraitementGeneration], M4[kUtilitairesSuppression]})
      a->setEnabled(false);
    for (const BoutonAtelier k : {kBoutonGenererBase, kBoutonGeneration}) st[k]->setEnabled(false);
  }
  Expl->setText(etat.Expl);
  // A widget in a toolbar is shown or hidden through the action that wraps it, so the label's own
  // setVisible() would not do.
  for (QAction *a : barre->actions())
    if (barre->widgetForAction(a) == Expl) a->setVisible(etat.ExplVisible);
  // Both conditions are needed, and the lists are filled only when they will be seen.
  const bool montre = etat.listesVisibles && etat.modele.Parametres.debug();
  if (montre) remplitListes();
  for (QListWidget *l : listes) l->setVisible(montre);
}

void AcMaq::remplitListes() {
  const ModeleTraitement &m = etat.modele;
  // The order must match the names given to the lists in the constructor, as the two arrays are
  // tied by index alone.
  const ListeLignes *sources[9] = {&m.menus, &m.sousmenus, &m.id, &m.Liste, &m.indx, &m.champs, &m.attrs, &m.adds, &m.att};
  for (int i = 0; i < 9; ++i) {
    listes[size_t(i)]->clear();
    listes[size_t(i)]->addItems(sources[i]->lignes());
  }
}

void AcMaq::placeBandeau() {
  // placement_ breaks a loop: a change of geometry by metEnBandeau() can call resizeEvent(), and
  // from there this method again. Debug mode and a minimised, maximised or full-screen window are
  // left as they are.
  if (etat.modele.Parametres.debug() || placement_ || windowState() != Qt::WindowNoState) return;
  placement_ = true;
  // The frame fills the strip; the client area keeps room for the menu and
  // the toolbar.
  metEnBandeau(this, pixels(1170), menuBar()->sizeHint().height() + barre->sizeHint().height());
  placement_ = false;
}

void AcMaq::resizeEvent(QResizeEvent *evenement) {
  QMainWindow::resizeEvent(evenement);
  if (etat.modele.Parametres.debug() || windowState() != Qt::WindowNoState) return;
  placeBandeau();
  // The preview and the message windows come back with the strip.
  for (QWidget *w : {apercu.data(), acmess.data()})
    if (w && w->isHidden()) w->show();
}

void AcMaq::changeEvent(QEvent *evenement) {
  QMainWindow::changeEvent(evenement);
  if (evenement->type() != QEvent::WindowStateChange || etat.modele.Parametres.debug()) return;
  // The preview and the message window go down with the strip; acgen and acrep are not touched
  // here.
  if (windowState() & Qt::WindowMinimized) {
    for (QWidget *w : {apercu.data(), acmess.data()})
      if (w) w->hide();
  } else if (windowState() & Qt::WindowMaximized) {
    // A maximised window goes back to the strip.
    QTimer::singleShot(0, this, [this] {
      // Runs from the event loop, once the state change in progress is over. The timer is bound to
      // this window, so the call is dropped if the window is destroyed first.
      showNormal();
      placeBandeau();
    });
  } else {
    for (QWidget *w : {apercu.data(), acmess.data()})
      if (w && w->isHidden()) w->show();
    placeBandeau();
  }
}

bool AcMaq::eventFilter(QObject *objet, QEvent *evenement) {
  const auto type = evenement->type();
  for (int k = 0; k < 11; ++k)
    if (objet == st[size_t(k)]) {
      if (type == QEvent::Enter) {
        // Enter comes once per visit to a button, so the refresh is not repeated for each move
        // over it.
        etat.st_MouseMove(k);
        synchronise();
        Expl->raise();
      }
      return QMainWindow::eventFilter(objet, evenement);
    }
  if (objet == barre || objet == centralWidget()) {
    // The test on ExplVisible spares a full refresh for each mouse move once the text is hidden.
    if (type == QEvent::MouseMove && etat.ExplVisible) {
      etat.fond_MouseMove();
      synchronise();
    } else if (type == QEvent::MouseButtonPress && objet == centralWidget()) {
      etat.fond_Click();
      synchronise();
    }
  }
  return QMainWindow::eventFilter(objet, evenement);
}

void AcMaq::closeEvent(QCloseEvent *evenement) {
  // FermeAtelier() can refuse, and the window then stays open with its controls refreshed.
  // Otherwise the other windows are told to close first and the application quits.
  if (!etat.FermeAtelier()) {
    evenement->ignore();
    synchronise();
    return;
  }
  for (QWidget *w : {acgen.data(), acrep.data(), apercu.data(), acmess.data()})
    if (w) w->close();
  evenement->accept();
  QCoreApplication::quit();
}

// fenetre is one of the window's own members, passed by reference so that a new window is
// remembered. The QPointer goes null once a window that deletes itself on closing is gone, and the
// next call builds another; while it lives, the same one is raised again.
void AcMaq::montreNonModal(QPointer<QWidget> &fenetre, const std::function<QWidget *(AcMaq &)> &fabrique) {
  if (!fabrique) return;
  if (!fenetre) fenetre = fabrique(*this);
  if (!fenetre) return;
  fenetre->show();
  fenetre->raise();
  fenetre->activateWindow();
}

void AcMaq::modal(const std::function<void(AcMaq &)> &fenetre, bool definition) {
  if (!fenetre) return;
  if (definition) {
    // Opening a definition dialog counts as a change of the model.
    etat.modele.ModeleSauve = false;
  }
  fenetre(*this);
  // The rebuild comes after the dialog's function has returned, so that it works from the edited
  // model. With definition false, as for acsupp, neither the saved flag nor the preview is
  // touched.
  if (definition && etat.modele.Parametres.graphique() && etat.modele.reconstruitMenusApercu)
    etat.modele.reconstruitMenusApercu();
  synchronise();
}

void AcMaq::M0_Click(int index) {
  switch (index) {
    case kFichiersOuvrirMLD: etat.OuvrirMLD(); break;
    case kFichiersGenererBase: montreNonModal(acgen, fenetresAtelier().acgen); break;
    case kFichiersOuvrirMPT: etat.OuvrirMPT(); break;
    case kFichiersEnregistrerMPT: etat.EnregistrerMPT(); break;
    case kFichiersImprimer: etat.Imprimer(); break;
    // No refresh follows a successful close, and when closing is refused closeEvent() has already
    // done it.
    case kFichiersQuitter: close(); return;
    default: break;
  }
  synchronise();
}

void AcMaq::M1_Click(int index) {
  const FenetresAtelier &f = fenetresAtelier();
  switch (index) {
    case kTraitementGenerique: modal(f.AcDeb, true); break;
    case kTraitementMenuPrincipal:
      if (f.AcMen1) {
        SourisSablier();
        // The preview shows the menus again once the menu bar is edited.
        if (etat.modele.Parametres.graphique() && apercu) apercu->close();
      }
      modal(f.AcMen1, true);
      SourisNormale();
      break;
    case kTraitementSpecifications: modal(f.acspecif, true); break;
    case kTraitementGeneration: montreNonModal(acrep, f.acrep); break;
    default: break;
  }
  synchronise();
}

void AcMaq::M4_Click(int index) {
  switch (index) {
    case kUtilitairesEditeur: etat.Editeur(); break;
    case kUtilitairesCompilateur: etat.Compilateur(); break;
    case kUtilitairesReport: etat.Report(); break;
    case kUtilitairesSuppression: modal(fenetresAtelier().acsupp, false); break;
    default: break;
  }
}

void AcMaq::M2_Click(int index) {
  switch (index) {
    case kMenuAideDemarche: {
      AcAide aide(this);
      aide.exec();
      break;
    }
    case kMenuAideZoCase: etat.AideZoCase(); break;
    case kMenuAideAPropos: Apropos::montre(this); break;
    default: break;
  }
}

void AcMaq::st_Click(int index) {
  etat.st_Click();
  synchronise();
  // The refresh just above may have disabled this button, so it is tested again before acting. The
  // cases go through the menu methods, so a button and its menu item do the same work.
  if (!st[size_t(index)]->isEnabled()) return;
  switch (index) {
    case kBoutonOuvrirMLD: M0_Click(kFichiersOuvrirMLD); break;
    case kBoutonGenererBase: M0_Click(kFichiersGenererBase); break;
    case kBoutonOuvrirMPT: M0_Click(kFichiersOuvrirMPT); break;
    case kBoutonEnregistrerMPT: M0_Click(kFichiersEnregistrerMPT); break;
    case kBoutonImprimer: M0_Click(kFichiersImprimer); break;
    case kBoutonGenerique: M1_Click(kTraitementGenerique); break;
    case kBoutonMenuPrincipal: M1_Click(kTraitementMenuPrincipal); break;
    case kBoutonSpecifications: M1_Click(kTraitementSpecifications); break;
    case kBoutonGeneration: M1_Click(kTraitementGeneration); break;
    case kBoutonAPropos: M2_Click(kMenuAideAPropos); break;
    case kBoutonAideDemarche: M2_Click(kMenuAideDemarche); break;
    default: break;
  }
}

// Returns the window, which deletes itself on closing, or null when the loading fails; the caller
// has to check for null.
AcMaq *DemarrageAtelier(const QString &ligneCommande) {
  auto *fenetre = new AcMaq;
  fenetre->setAttribute(Qt::WA_DeleteOnClose);
  // The strip takes its place before the model loads, so that the messages
  // of the loading open over it.
  fenetre->placeBandeau();
  if (!fenetre->Form_Load(ligneCommande)) {
    delete fenetre;
    return nullptr;
  }
  if (fenetre->etat.modele.Parametres.debug()) {
    // The strip was taken before the loading, so debug mode undoes it here; the placeBandeau()
    // that follows then returns at once.
    quitteBandeau(fenetre);
    fenetre->resize(pixels(QSize(12000, 8000)));
  }
  fenetre->placeBandeau();
  fenetre->show();
  return fenetre;
}

}  // namespace zo::proto

#include "moc_acmaq.cpp"
