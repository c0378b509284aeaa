#include "maquette.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "aide.h"
#include "cadreecran.h"
#include "apropos.h"
#include "jeu.h"
#include "modact.h"
#include "plateforme.h"
#include "tables.h"
#include "texte.h"
#include "twips.h"

namespace zo::maq {

namespace {

const QString kCaption = QStringLiteral("Zo Case Maquettage");

// The toolbar's pictures, drawn: a folder, a form, a file of records, the
// suite's mark and a question mark.
QIcon iconeBouton(int k, bool actif = true) {
  QPixmap p(24, 24);
  p.fill(Qt::transparent);
  QPainter peintre(&p);
  peintre.setRenderHint(QPainter::Antialiasing);
  const QColor couleur = actif ? QColor(0, 0, 128) : QColor(128, 128, 128);
  peintre.setPen(QPen(couleur, 2));
  switch (k) {
    case 0: peintre.drawRect(3, 7, 18, 13); peintre.drawLine(3, 7, 9, 3); break;
    case 1: peintre.drawRect(3, 3, 18, 18); for (int y = 8; y < 20; y += 4) peintre.drawLine(6, y, 18, y); break;
    case 2: peintre.drawRect(5, 2, 14, 20); peintre.drawLine(8, 7, 16, 7); peintre.drawLine(8, 11, 16, 11); break;
    case 3: peintre.drawEllipse(4, 4, 16, 16); peintre.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("Z")); break;
    default: peintre.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("?")); break;
  }
  return QIcon(p);
}

const char *const kBulles[] = {"Ouvrir", "Transaction", "Jeu d'essai", "A propos", "Aide"};

}  // namespace

Maquette::Maquette(const QString &ligneCommande, QWidget *parent)
    : QMainWindow(parent), ligneCommande_(ligneCommande) {
  setObjectName(QStringLiteral("MAQUETTE"));
  setWindowTitle(kCaption);
  QMenu *fichier = menuBar()->addMenu(QStringLiteral("&Fichier"));
  M_Ouvrir = fichier->addAction(QStringLiteral("&Ouvrir..."));
  fichier->addSeparator();
  M_Quitter = fichier->addAction(QStringLiteral("&Quitter"));
  QMenu *maquette = menuBar()->addMenu(QStringLiteral("&Maquette"));
  M_Transactions = maquette->addAction(QStringLiteral("&Transactions..."));
  M_Transactions->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  M_Transactions->setEnabled(false);
  M_Jeu = maquette->addAction(QStringLiteral("&Jeu d'essai..."));
  M_Jeu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
  QMenu *aide = menuBar()->addMenu(QStringLiteral("&?"));
  M_AideDemarche = aide->addAction(QStringLiteral("Aide &démarche..."));
  M_AideZoCase = aide->addAction(QStringLiteral("&Aide Zo Case..."));
  M_AideZoCase->setVisible(false);
  aide->addSeparator();
  M_Apropos = aide->addAction(QStringLiteral("A &propos..."));

  auto *centre = new QWidget(this);
  centre->setMouseTracking(true);
  setCentralWidget(centre);
  setMouseTracking(true);
  barreOutils = new QWidget(centre);
  barreOutils->setObjectName(QStringLiteral("barreOutils"));
  barreOutils->setAutoFillBackground(true);
  barreOutils->setPalette(QPalette(QColor(192, 192, 192)));
  barreOutils->setMouseTracking(true);
  barreOutils->installEventFilter(this);
  const int xs[] = {90, 510, 930, 1440, 1860};
  for (int k = 0; k < 5; ++k) {
    Bouton[k] = new QToolButton(barreOutils);
    Bouton[k]->setObjectName(QStringLiteral("Bouton"));
    Bouton[k]->setGeometry(pixels(QRect(xs[k], 30, 420, 390)));
    Bouton[k]->setIcon(iconeBouton(k));
    Bouton[k]->setAutoRaise(true);
    Bouton[k]->setMouseTracking(true);
    Bouton[k]->installEventFilter(this);
  }
  Bouton[1]->setEnabled(false);
  Bouton[1]->setIcon(iconeBouton(1, false));
  Info = new QLabel(centre);
  Info->setObjectName(QStringLiteral("Info"));
  Info->setGeometry(pixels(QRect(7000, 100, 1700, 245)));
  Info->setStyleSheet(QStringLiteral("background: rgb(255,255,192); border: 1px solid black;"));
  Info->setAlignment(Qt::AlignCenter);
  Info->setMouseTracking(true);
  Info->installEventFilter(this);
  Info->hide();

  connect(M_Ouvrir, &QAction::triggered, this, &Maquette::OuvreModele);
  connect(M_Quitter, &QAction::triggered, this, &Maquette::M_Quitter_Click);
  connect(M_Transactions, &QAction::triggered, this, &Maquette::TransactionsMaquette);
  connect(M_Jeu, &QAction::triggered, this, &Maquette::M_Jeu_Click);
  connect(M_AideDemarche, &QAction::triggered, this, &Maquette::M_AideDemarche_Click);
  connect(M_Apropos, &QAction::triggered, this, &Maquette::M_Apropos_Click);
  QAction *actions[] = {M_Ouvrir, M_Transactions, M_Jeu, M_Apropos, M_AideDemarche};
  for (int k = 0; k < 5; ++k) connect(Bouton[k], &QToolButton::clicked, actions[k], &QAction::trigger);

  // Top 0, left 0, the screen's width, 1170 twips high frame included,
  // with room for the menu and the toolbar.
  const int largeur = QApplication::primaryScreen() ? QApplication::primaryScreen()->availableGeometry().width() : 800;
  metEnBandeau(this, pixels(1170), menuBar()->sizeHint().height() + pixels(480));
  barreOutils->setGeometry(0, 0, largeur, pixels(480));

  if (!Trim(ligneCommande_).isEmpty()) {
    // A file refused as no model: the bar goes on as if started alone.
    if (!ChargeTablesMLD(ligneCommande_)) ligneCommande_.clear();
  } else {
    SourisNormale();
  }
}

bool Maquette::ChargeTablesMLD(const QString &chemin) {
  SourisSablier();
  const bool charge = etat.chargeModele(chemin);
  if (charge) {
    setWindowTitle(etat.captionModele());
    M_Transactions->setEnabled(true);
    Bouton[1]->setEnabled(true);
    Bouton[1]->setIcon(iconeBouton(1));
  }
  SourisNormale();
  return charge;
}

bool Maquette::modeleOuvert() const { return M_Transactions->isEnabled(); }

void Maquette::OuvreModele() {
  const QString chemin = Plateforme::instance().dialogueOuvrir(QStringLiteral("Ouvrir MLD"),
                                                               QStringLiteral("M.L.D. (*.mld)"), etat.dossierJeux());
  if (chemin.isEmpty() || !QFileInfo(chemin).isFile()) return;
  ChargeTablesMLD(chemin);
}

void Maquette::TransactionsMaquette() {
  if (tables || modact) return;
  etat.ResultatTables = 0;
  tables = new Tables(etat, this);
  tables->setAttribute(Qt::WA_DeleteOnClose);
  connect(tables, &QDialog::finished, this, &Maquette::finTables);
  tables->setWindowModality(Qt::ApplicationModal);
  tables->show();
}

void Maquette::finTables() {
  if (etat.ResultatTables != 1) {
    // Started on a model: leaving the table list ends the program.
    if (!Trim(ligneCommande_).isEmpty()) M_Quitter_Click();
    return;
  }
  modact = new Modact(etat, this);
  modact->setAttribute(Qt::WA_DeleteOnClose);
  // Whatever its ending, the table list comes back.
  connect(modact, &QDialog::finished, this, [this] { TransactionsMaquette(); }, Qt::QueuedConnection);
  modact->setWindowModality(Qt::ApplicationModal);
  modact->show();
}

void Maquette::M_Jeu_Click() {
  Jeu jeu(etat, this);
  jeu.exec();
}

void Maquette::M_AideDemarche_Click() {
  Aide aide(this);
  aide.exec();
}

void Maquette::M_Apropos_Click() { Apropos::montre(this); }

void Maquette::M_Quitter_Click() {
  close();
  QCoreApplication::quit();
}

bool Maquette::eventFilter(QObject *objet, QEvent *evenement) {
  if (evenement->type() == QEvent::MouseMove) {
    for (int k = 0; k < 5; ++k)
      if (objet == Bouton[k]) {
        Info->setText(QString::fromUtf8(kBulles[k]));
        Info->show();
        return false;
      }
    Info->hide();
  }
  return QMainWindow::eventFilter(objet, evenement);
}

void Maquette::mouseMoveEvent(QMouseEvent *evenement) {
  Info->hide();
  QMainWindow::mouseMoveEvent(evenement);
}

}  // namespace zo::maq

#include "moc_maquette.cpp"
