// Dessin: its controls, how it lays itself out, its loading and quitting.

#include "dessin.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>

#include "cadre.h"
#include "cadrefenetre.h"
#include "patiencemcd.h"
#include "images.h"
#include "texte.h"
#include "twips.h"

namespace zo::mcd {

Dessin::Dessin(const DemarrageDessin &demarrage, QWidget *parent)
    : QMainWindow(parent), canevas(modele, etat), edition(canevas), options(canevas) {
  setObjectName(QStringLiteral("Dessin"));
  setWindowIcon(iconeSuite());
  creeControles();
  creeMenus();
  canevas.menuObjet = [this](int objet) { menuObjet(objet); };
  canevas.ouvreDialogue = [this](int type, int index) { ouvreDialogue(type, index); };
  canevas.cacheBulle = [this] { smart_MouseMove(); };
  edition.PixelsParTwip = pixelsParTwip();
  options.montrePatience = [this] { montrePatience(options, this); };
  Form_Load(demarrage);
}

Dessin::~Dessin() = default;

void Dessin::creeControles() {
  auto *fond = new QWidget(this);
  fond->setObjectName(QStringLiteral("fond"));
  setCentralWidget(fond);
  creeBarre();

  const CadreFenetre f = CadreFenetre::cree(fond, this, QColor(192, 192, 192));
  Cadre1 = f.Cadre1;
  barreH = f.barreH;
  barreV = f.barreV;
  CarreNoir = f.CarreNoir;
  cadre = new Cadre(canevas, Cadre1);
  Image1 = cadre->Image1;
  connect(cadre, &Cadre::change, this, &Dessin::rafraichit);
  connect(barreH, &QScrollBar::valueChanged, this, &Dessin::barreH_Change);
  connect(barreV, &QScrollBar::valueChanged, this, &Dessin::barreV_Change);
}

// Load (the splash shows the window afterwards).
void Dessin::Form_Load(const DemarrageDessin &demarrage) {
  setWindowState(Qt::WindowMaximized);
  resize(1024, 768);
  etat.FichierAide = demarrage.fichierAide;
  modele.MaxObjets = demarrage.maxObjets;
  if (!demarrage.idSession.isEmpty()) modele.IdSession = demarrage.idSession;
  modele.AfficheProprietes = true;
  modele.InitEditeur();
  modele.CreeFichiersTravail();
  if (!Trim(demarrage.ligneCommande).isEmpty()) {
    fichier.ouvre(demarrage.ligneCommande);
  }
  // A copy left by an earlier run of the editor can be pasted.
  if (EditionMCD::tamponDisponible()) modele.fenetre.M2[kEditerColler].Enabled = true;
  const bool barre = LitPreferences(etat, modele.fenetre);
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
// corner square between them, the frame of the canvas above and left of
// them, below the toolbar when it is shown.
void Dessin::Form_Resize() {
  if (isMinimized() || !centralWidget()) return;
  CadreFenetre{Cadre1, barreH, barreV, CarreNoir}.place(centralWidget(), smart,
                                                        modele.fenetre.M4[kOptionsBarreIcones].Checked);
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

bool Dessin::FinSession() {
  if (!fichier.FinSession()) {
    rafraichit();
    return false;
  }
  modele.SupprimeFichiersTravail();
  modele.ModeleModifie = false;
  termine_ = true;
  if (!dansFinSession_) close();
  return true;
}

// Unload: quits through FinSession, or stays open.
void Dessin::closeEvent(QCloseEvent *evenement) {
  if (termine_) {
    evenement->accept();
    return;
  }
  dansFinSession_ = true;
  const bool fin = FinSession();
  dansFinSession_ = false;
  if (fin)
    evenement->accept();
  else
    evenement->ignore();
}

}  // namespace zo::mcd
