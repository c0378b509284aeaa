// The menu bar of Dessin: the menus built from the window state, what
// opening a top menu does, and the Tools and Help menus.

#include <QMenuBar>

#include "aide.h"
#include "apropos.h"
#include "cadre.h"
#include "dessin.h"
#include "menus.h"

namespace zo::mcd {

namespace {

// Shortcuts and check marks of the items, by menu and index.
const FormeItem kFormeM2[] = {{0, "Ctrl+X", false}, {1, "Ctrl+C", false}, {2, "Ctrl+V", false}, {4, "Del", false}};
const FormeItem kFormeM3[] = {{0, "Ctrl+I", true}, {1, "Ctrl+R", true}};
const FormeItem kFormeM4[] = {{0, "Ctrl+Z", false}, {1, "Ctrl+A", false}, {3, "Ctrl+T", false}, {5, "Ctrl+O", true},
                              {7, "Ctrl+P", true},  {8, "Ctrl+D", true},  {9, "Ctrl+L", false}, {11, "Ctrl+F", false},
                              {13, "Ctrl+B", true}};
const FormeItem kFormeMT[] = {{1, "", true}, {2, "", true}, {3, "", true}, {4, "", true}, {5, "", true}};

}  // namespace

void Dessin::creeMenus() {
  EtatFenetre &f = modele.fenetre;
  QMenuBar *barre = menuBar();
  menuFichier = barre->addMenu(QStringLiteral("&Fichier"));
  aM1 = remplitMenu(menuFichier, f.M1, 0, {}, [this](int i) { M1_Click(i); });
  menuEditer = barre->addMenu(f.Editer.Caption);
  aM2 = remplitMenu(menuEditer, f.M2, 0, kFormeM2, [this](int i) { M2_Click(i); });
  menuDictionnaire = barre->addMenu(QStringLiteral("&Dictionnaire"));
  aM3 = remplitMenu(menuDictionnaire, etat.M3, 0, kFormeM3, [this](int i) { M3_Click(i); });
  menuOptions = barre->addMenu(QStringLiteral("&Options"));
  aM4 = remplitMenu(menuOptions, f.M4, 0, kFormeM4, [this](int i) { M4_Click(i); });
  menuOutils = barre->addMenu(QStringLiteral("Ou&tils"));
  aMT = remplitMenu(menuOutils, etat.MT, 1, kFormeMT, [this](int i) { MT_Click(i); });
  menuPresentation = barre->addMenu(QStringLiteral("&Présentation"));
  aObj.assign(etat.obj.size(), nullptr);
  for (int k = 1; k <= 3; ++k) {
    QMenu *sous = menuPresentation->addMenu(etat.obj[k].Caption);
    sousMenusPresentation[k] = sous;
    aObj[k] = sous->menuAction();
  }
  aMc = remplitMenu(sousMenusPresentation[1], etat.mc, 1, {}, [this](int i) { mc_Click(i); });
  aMr = remplitMenu(sousMenusPresentation[2], etat.mr, 1, {}, [this](int i) { mr_Click(i); });
  aMl = remplitMenu(sousMenusPresentation[3], etat.ml, 1, {}, [this](int i) { ml_Click(i); });
  menuAide = barre->addMenu(QStringLiteral("&?"));
  aM5 = remplitMenu(menuAide, etat.M5, 0, {}, [this](int i) { M5_Click(i); });

  for (QMenu *m : {menuFichier, menuEditer, menuDictionnaire, menuOptions, menuOutils, menuPresentation, menuAide})
    connect(m, &QMenu::aboutToShow, this, [this, m] { ouvreMenu(m); });
}

// Opening a top menu cancels a link begun; "&Options" and "&Dictionnaire"
// end a lasso selection; "&Présentation" works on the templates.
void Dessin::ouvreMenu(QMenu *menu) {
  canevas.annuleLienEnCours();
  if (menu == menuOptions || menu == menuDictionnaire) canevas.termineLasso();
  if (menu == menuPresentation) modele.ObjetCourant = 0;
  rafraichit();
}

void Dessin::rafraichit() {
  const EtatFenetre &f = modele.fenetre;
  if (windowTitle() != f.Caption) setWindowTitle(f.Caption);
  montreMenu(aM1, f.M1);
  menuEditer->menuAction()->setEnabled(f.Editer.Enabled);
  montreMenu(aM2, f.M2);
  // While the menu is off (the panoramic view), so are its items: their
  // shortcuts would otherwise still cut, copy or paste.
  if (!f.Editer.Enabled)
    for (QAction *a : aM2)
      if (a) a->setEnabled(false);
  montreMenu(aM3, etat.M3);
  montreMenu(aM4, f.M4);
  montreMenu(aMT, etat.MT);
  montreMenu(aObj, etat.obj);
  montreMenu(aMc, etat.mc);
  montreMenu(aMr, etat.mr);
  montreMenu(aMl, etat.ml);
  montreMenu(aM5, etat.M5);
  montreBarre();
  if (barreH->value() != f.barreH.Value || barreV->value() != f.barreV.Value) {
    const QSignalBlocker h(barreH), v(barreV);
    barreH->setValue(f.barreH.Value);
    barreV->setValue(f.barreV.Value);
  }
  cadre->actualise();
}

void Dessin::MT_Click(int index) {
  canevas.MT_Click(index);
  rafraichit();
}

void Dessin::menuObjet(int objet) {
  rafraichit();
  if (objet >= 1 && objet <= 3) sousMenusPresentation[objet]->popup(QCursor::pos());
}

void Dessin::M5_Click(int index) {
  canevas.termineLasso();
  rafraichit();
  switch (index) {
    case 0: Aide::montre(this); break;
    case 1: lanceCommande(QStringLiteral("winhelp.exe"), {etat.FichierAide}); break;
    case 3: Apropos::montre(this); break;
    default: break;
  }
  rafraichit();
}

}  // namespace zo::mcd
