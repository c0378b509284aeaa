#pragma once
// Dessin, the conceptual editor's main window: the menu bar, the toolbar
// strip `smart` with its buttons st(0..14) and tip `Expl`, the frame
// `Cadre1` holding the canvas `cadre` and the tool palette, the two scroll
// bars and the corner square (the frame shared with ZoLogic is
// FenetreEditeur). Its menus and buttons mirror `etat`.
//
// The handlers are split by menu over dessin*.cpp files; the items other
// forms build (edit, options, presentation, dictionary, print, dossier,
// generation) each have their own slot in their own file.

#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <array>
#include <vector>

#include "affichagemcd.h"
#include "canevasmcd.h"
#include "editionmcd.h"
#include "etapesintro.h"
#include "etatdessin.h"
#include "fenetreediteur.h"
#include "menufichiermcd.h"
#include "modeleconceptuel.h"
#include "plateforme.h"

namespace zo::mcd {

class Cadre;

// What the splash hands the main window (Intro's start-up steps).
struct DemarrageDessin : EtapesIntro {
  qint16 maxObjets = 75;
};

class Dessin : public FenetreEditeur {
  Q_OBJECT
 public:
  explicit Dessin(const DemarrageDessin &demarrage, QWidget *parent = nullptr);
  ~Dessin() override;

  // The model (the store owns it), the window state the store does not
  // hold, and the canvas logic; `rafraichit()` shows them.
  ModeleConceptuel modele;
  EtatDessin etat;
  CanevasMCD canevas;
  // The Edit menu (copy buffer, clipboard picture) and the Options menu
  // (zoom, panoramic view, display options) on the canvas.
  EditionMCD edition;
  OptionsMCD options;
  // The File menu: the model file in hand and the menu's commands.
  MenuFichierMCD fichier{modele, canevas};
  // The command the File menu starts after a generation (empty: none).
  Commande CommandeMLD;

  // Controls beside the shared frame.
  std::array<QToolButton *, kNbBoutons> st{};
  Cadre *cadre = nullptr;

  // Menu actions, mirroring etat.M1, etat.M2...
  std::vector<QAction *> aM1, aM2, aM3, aM4, aMT, aObj, aMc, aMr, aMl, aM5;
  QMenu *menuFichier = nullptr, *menuEditer = nullptr, *menuDictionnaire = nullptr, *menuOptions = nullptr,
        *menuOutils = nullptr, *menuPresentation = nullptr, *menuAide = nullptr;
  std::array<QMenu *, 4> sousMenusPresentation{};  // obj(1..3)

  void rafraichit() override;
  // The quit routine; true when the program ends.
  bool FinSession();

 public Q_SLOTS:
  void M1_Click(int index);
  void M2_Click(int index);
  void M3_Click(int index);
  void M4_Click(int index);
  void MT_Click(int index);
  void mc_Click(int index);
  void mr_Click(int index);
  void ml_Click(int index);
  void M5_Click(int index);
  void st_Click(int index);
  void st_MouseMove(int index);
  void smart_MouseMove();
  void barreH_Change(int valeur);
  void barreV_Change(int valeur);

 protected:
  bool eventFilter(QObject *objet, QEvent *evenement) override;
  void creeBarre() override;
  ElementMenu &itemBarreIcones() override { return modele.fenetre.M4[kOptionsBarreIcones]; }
  bool quitte() override { return FinSession(); }

 private:
  void creeControles();
  void creeMenus();
  void montreBarre();
  void Form_Load(const DemarrageDessin &demarrage);
  // What every top menu does when it opens.
  void ouvreMenu(QMenu *menu);

  // The items other forms build, each in its own file.
  void Imprimer();
  void DossierModele();
  void GenererMLD();
  void Edition(int index);
  void Options(int index);
  void Presentation(int objet, int index);
  void Dictionnaire(int index);
  void ouvreDialogue(int type, int index);
  void menuObjet(int objet);
};

}  // namespace zo::mcd
