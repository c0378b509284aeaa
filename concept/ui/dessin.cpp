// Dessin: its controls, its loading and quitting.

#include "dessin.h"

#include <QCoreApplication>
#include <QMenuBar>

#include "cadre.h"
#include "patiencemcd.h"
#include "images.h"
#include "texte.h"
#include "twips.h"

namespace zo::mcd {

Dessin::Dessin(const DemarrageDessin &demarrage, QWidget *parent)
    : FenetreEditeur(parent), canevas(modele, etat), edition(canevas), options(canevas) {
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
  creeCadre(QColor(192, 192, 192));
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
  termine();
  return true;
}

}  // namespace zo::mcd

#include "moc_dessin.cpp"
