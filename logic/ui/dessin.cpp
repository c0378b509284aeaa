// Dessin: its controls, its loading, the questions before work could be
// lost, and quitting.

#include "dessin.h"

#include "barreicones.h"
#include "cadre.h"
#include "images.h"
#include "patience.h"
#include "texte.h"
#include "controles.h"
#include "twips.h"

namespace zo::logique {

// Members are built in declaration order, modele first, because etat, canevas, edition and options
// are each constructed from one declared before them. An empty session id from the splash is
// replaced by the result of idSession().
Dessin::Dessin(const EtapesIntro &demarrage, QWidget *parent)
    : FenetreEditeur(parent), modele(demarrage.idSession.isEmpty() ? idSession() : demarrage.idSession),
      etat(modele), canevas(modele, etat), edition(canevas), options(canevas) {
  setObjectName(QStringLiteral("Dessin"));
  setWindowIcon(iconeSuite());
  const QFont police = zo::police(QStringLiteral("MS Sans Serif"), 8.25);
  setFont(police);
  modele.mesureTexte = MesureTexteEcran();
  creeControles();
  creeMenus();
  canevas.menuObjet = [this](int objet) { menuObjet(objet); };
  canevas.ouvreRecord = [this](int i) { GestionRecord(i); };
  canevas.cacheBulle = [this] { smart_MouseMove(); };
  edition.PixelsParTwip = pixelsParTwip();
  options.attente.montrePatience = [this] {
    Patience::montre(QStringLiteral("Zo Case Logique"), QSize(2370, 435), [this] { options.Patience_GotFocus(); },
                     this);
  };
  // Comes last because it calls rafraichit, which dereferences the menus, the scroll bars and
  // cadre set up above.
  Form_Load(demarrage);
}

Dessin::~Dessin() = default;

void Dessin::creeControles() {
  creeCadre(QColor(128, 128, 128));
  cadre = new Cadre(canevas, Cadre1);
  Image1 = cadre->Image1;
  connect(cadre, &Cadre::change, this, &Dessin::rafraichit);
  connect(barreH, &QScrollBar::valueChanged, this, &Dessin::barreH_Change);
  connect(barreV, &QScrollBar::valueChanged, this, &Dessin::barreV_Change);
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
    // Opened only after the model has been initialised and its attribute file created; a blank
    // command line leaves the new empty model.
    fichier.ouvre(demarrage.ligneCommande);
  }
  // A copy left by an earlier run of the editor can be pasted.
  if (EditionMLD::tamponDisponible()) etat.M2[kEditerColler].Enabled = true;
  const bool barre = etat.LitPreferencesLogique();
  rafraichit();
  // A toggle, not a setter: it is called once, and only when the preferences ask for it.
  if (barre) BasculeBarreIcones();
  Form_Resize();
  SourisNormale();
}

void Dessin::barreH_Change(int valeur) {
  // The canvas takes the new position first; rafraichit then compares the bar with etat and writes
  // back any difference with signals blocked, so this slot is not entered again.
  canevas.barreH_Change(valeur);
  rafraichit();
}

void Dessin::barreV_Change(int valeur) {
  canevas.barreV_Change(valeur);
  rafraichit();
}

// ---- Questions and quitting --------------------------------------------------------

bool Dessin::QuitteEditeurMLD() {
  // False means the quit was refused: the window stays, refreshed, and the attribute file is kept
  // because the model is still in use. It is deleted only once the quit is certain, before
  // termine.
  if (!fichier.QuitteEditeurMLD()) {
    rafraichit();
    return false;
  }
  modele.SupprimeFichierAttributs();
  termine();
  return true;
}

}  // namespace zo::logique

#include "moc_dessin.cpp"
