// Dessin: its controls, how it lays itself out, its loading, the questions
// before work could be lost, and quitting.

#include "dessin.h"

#include <QCloseEvent>

#include "barreicones.h"
#include "cadre.h"
#include "images.h"
#include "texte.h"
#include "twips.h"

namespace zo::logique {

Dessin::Dessin(const EtapesIntro &demarrage, QWidget *parent)
    : QMainWindow(parent), modele(demarrage.idSession.isEmpty() ? idSession() : demarrage.idSession),
      etat(modele), canevas(modele, etat) {
  setObjectName(QStringLiteral("Dessin"));
  setWindowIcon(iconeSuite());
  QFont police(QStringLiteral("MS Sans Serif"));
  police.setPointSizeF(8.25);
  police.setBold(true);
  setFont(police);
  modele.mesureTexte = mesureTexteEcran;
  creeControles();
  creeMenus();
  canevas.menuObjet = [this](int objet) { menuObjet(objet); };
  canevas.ouvreRecord = [this](int i) { GestionRecord(i); };
  canevas.cacheBulle = [this] { smart_MouseMove(); };
  Form_Load(demarrage);
}

Dessin::~Dessin() = default;

void Dessin::creeControles() {
  auto *fond = new QWidget(this);
  fond->setObjectName(QStringLiteral("fond"));
  setCentralWidget(fond);
  creeBarre();

  QPalette gris = palette();
  gris.setColor(QPalette::Window, QColor(192, 192, 192));
  Cadre1 = new QWidget(fond);
  Cadre1->setObjectName(QStringLiteral("Cadre1"));
  Cadre1->setAutoFillBackground(true);
  Cadre1->setPalette(gris);
  cadre = new Cadre(canevas, Cadre1);
  Image1 = cadre->Image1;
  connect(cadre, &Cadre::change, this, &Dessin::rafraichit);

  barreH = new QScrollBar(Qt::Horizontal, fond);
  barreH->setObjectName(QStringLiteral("barreH"));
  barreV = new QScrollBar(Qt::Vertical, fond);
  barreV->setObjectName(QStringLiteral("barreV"));
  for (QScrollBar *b : {barreH, barreV}) {
    b->setSingleStep(100);
    b->setPageStep(5000);
    b->setRange(0, 24000);
    b->installEventFilter(this);
  }
  connect(barreH, &QScrollBar::valueChanged, this, &Dessin::barreH_Change);
  connect(barreV, &QScrollBar::valueChanged, this, &Dessin::barreV_Change);

  CarreNoir = new QLabel(fond);
  CarreNoir->setObjectName(QStringLiteral("CarreNoir"));
  CarreNoir->setAutoFillBackground(true);
  QPalette fonce = palette();
  fonce.setColor(QPalette::Window, QColor(128, 128, 128));
  CarreNoir->setPalette(fonce);
}

// Load (the splash shows the window afterwards).
void Dessin::Form_Load(const EtapesIntro &demarrage) {
  setWindowState(Qt::WindowMaximized);
  resize(1024, 768);
  etat.FichierAide = demarrage.fichierAide;
  modele.AfficheAttributs = true;
  modele.InitEditeurMLD();
  modele.CreeFichierAttributs();
  if (!Trim(demarrage.ligneCommande).isEmpty()) {
    modele.CheminModele = demarrage.ligneCommande;
    if (modele.ChargeMLD()) etat.fichierModele = modele.CheminModele;
  }
  const bool barre = etat.LitPreferencesLogique();
  rafraichit();
  if (barre) BasculeBarreIcones();
  Form_Resize();
  SourisNormale();
}

void Dessin::resizeEvent(QResizeEvent *evenement) {
  QMainWindow::resizeEvent(evenement);
  Form_Resize();
}

// The scroll bars along the bottom and the right of the client area, the
// corner square between them, the canvas frame above and left of them,
// below the toolbar when it is shown.
void Dessin::Form_Resize() {
  if (isMinimized() || !centralWidget()) return;
  const int W = centralWidget()->width(), H = centralWidget()->height();
  const int hauteurH = barreH->sizeHint().height(), largeurV = barreV->sizeHint().width();
  const int un = pixels(15), cent = pixels(100);
  const int barre = etat.M4[15].Checked ? pixels(480) : 0;
  smart->setGeometry(0, 0, W, pixels(480));
  barreH->setGeometry(0, H - hauteurH, std::max(0, W - largeurV), hauteurH);
  barreV->setGeometry(barreH->width() - un, barre, largeurV, std::max(0, barreH->y() + un - barre));
  CarreNoir->setGeometry(barreV->x(), barreH->y(), largeurV + un, hauteurH);
  Cadre1->setGeometry(-cent, -cent + barre, barreH->width() - un + cent, barreV->height() + cent);
  for (QWidget *w : {static_cast<QWidget *>(barreH), static_cast<QWidget *>(barreV), static_cast<QWidget *>(CarreNoir)})
    w->setVisible(true);
  smart->raise();
}

void Dessin::barreH_Change(int valeur) {
  canevas.barreH_Change(valeur);
  rafraichit();
}

void Dessin::barreV_Change(int valeur) {
  canevas.barreV_Change(valeur);
  rafraichit();
}

// ---- Questions and quitting --------------------------------------------------------

void Dessin::MessageVuePanoramique() {
  etat.Reponse = MsgBox(QStringLiteral("Vous ètes en Vue Panoramique\rImpossible de Sauvegarder !"),
                        vbOKCancel + vbCritical, QStringLiteral("ATTENTION !"));
}

void Dessin::QuestionEnregistrer() {
  etat.Reponse = MsgBox(QStringLiteral("Vous n'avez pas enregistré votre modèle. Enregistrer maintenant ?"),
                        vbYesNoCancel + vbQuestion);
  if (etat.Reponse == vbYes)
    M1_Click(2);
  else if (etat.Reponse == vbNo)
    modele.ModeleModifie = false;
}

void Dessin::QuestionGardee() {
  etat.Reponse = vbOK;
  if (modele.NiveauZoom == 0) MessageVuePanoramique();
  if (etat.Reponse == vbOK && modele.NiveauZoom != 0 && modele.ModeleModifie) QuestionEnregistrer();
}

bool Dessin::QuitteEditeurMLD() {
  etat.Reponse = vbOK;
  if (modele.NiveauZoom == 0) MessageVuePanoramique();
  if (etat.Reponse == vbOK) {
    if (modele.NiveauZoom != 0 && modele.ModeleModifie)
      QuestionEnregistrer();
    else
      modele.ModeleModifie = false;
  }
  if (modele.ModeleModifie) {
    rafraichit();
    return false;
  }
  modele.SupprimeFichierAttributs();
  termine_ = true;
  if (!dansQuitte_) close();
  return true;
}

// Unload: quits through QuitteEditeurMLD, or stays open.
void Dessin::closeEvent(QCloseEvent *evenement) {
  if (termine_) {
    evenement->accept();
    return;
  }
  dansQuitte_ = true;
  const bool fin = QuitteEditeurMLD();
  dansQuitte_ = false;
  if (fin)
    evenement->accept();
  else
    evenement->ignore();
}

}  // namespace zo::logique
