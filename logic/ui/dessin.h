#pragma once
// Dessin, the logical editor's main window: the menu bar, the toolbar strip
// `smart` with its buttons st(0..15) and tip `Expl`, the frame `Cadre1`
// holding the canvas `cadre` and the tool palette, the two scroll bars and
// the corner square (the frame shared with ZoConcept is FenetreEditeur).
// Its menus and buttons mirror `etat`.
//
// The handlers are split by menu over dessin*.cpp files; the items that
// other forms serve (edit, zoom and display options, presentation, record
// and list dialogs, print, dossier, conceptual export) each have one slot
// in dessinautres.cpp.

#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <array>
#include <vector>

#include "affichagemld.h"
#include "canevasmld.h"
#include "editionmld.h"
#include "etapesintro.h"
#include "etatdessinmld.h"
#include "fenetreediteur.h"
#include "menufichiermld.h"
#include "modelemld.h"

namespace zo::logique {

class Cadre;

class Dessin : public FenetreEditeur {
  Q_OBJECT
 public:
  explicit Dessin(const EtapesIntro &demarrage, QWidget *parent = nullptr);
  ~Dessin() override;

  // The model (the store owns it), the window state beside it and the
  // canvas logic; rafraichit() shows them.
  ModeleMLD modele;
  EtatDessin etat;
  CanevasMLD canevas;
  // The Edit menu and the zoom and display options on the canvas.
  EditionMLD edition;
  OptionsMLD options;
  // The File menu: the model file in hand and the menu's commands.
  MenuFichierMLD fichier{modele, etat, canevas};

  // Controls beside the shared frame.
  std::vector<QToolButton *> st;
  Cadre *cadre = nullptr;

  // Menu actions, mirroring etat.M1, etat.M2...
  std::vector<QAction *> aM1, aM2, am3, aM4, aM45, aMT, aObj, aMr, aMs, aM5;
  QMenu *menuFichier = nullptr, *menuEditer = nullptr, *menuDictionnaire = nullptr, *menuOptions = nullptr,
        *menuPresentation = nullptr, *menuOutils = nullptr, *menuAide = nullptr, *menuModele = nullptr;
  std::array<QMenu *, 3> sousMenusPresentation{};  // obj(1), obj(2)

  void rafraichit() override;
  // The quit routine; true when the program ends.
  bool QuitteEditeurMLD();
  // Starts a program of the suite on the model, after the guarded save
  // question; true when it started.
  bool LanceProgramme(Programme programme);

 public Q_SLOTS:
  void M1_Click(int index);
  void M2_Click(int index);
  void m3_Click(int index);
  void M4_Click(int index);
  void M45_Click(int index);
  void MT_Click(int index);
  void Mr_Click(int index);
  void Ms_Click(int index);
  void M5_Click(int index);
  void st_Click(int index);
  void st_MouseMove(int index);
  void smart_MouseMove();
  void barreH_Change(int valeur);
  void barreV_Change(int valeur);

 protected:
  bool eventFilter(QObject *objet, QEvent *evenement) override;
  void creeBarre() override;
  ElementMenu &itemBarreIcones() override { return etat.M4[kOptionsBarreIcones]; }
  bool quitte() override { return QuitteEditeurMLD(); }

 private:
  void creeControles();
  void creeMenus();
  void montreBarre();
  void Form_Load(const EtapesIntro &demarrage);
  void ouvreMenu(QMenu *menu);

  // The items other forms serve, one slot each (dessinautres.cpp).
  void Edition(int index);
  void Options(int index);
  void Presentation(int objet, int index);
  void ListeRecords();
  void ListeSets();
  void GestionRecord(int i);
  void Imprimer();
  void DossierModele();
  void GenererMCD();
  void menuObjet(int objet);
};

}  // namespace zo::logique
