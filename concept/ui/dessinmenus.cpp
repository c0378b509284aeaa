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
const FormeItem kFormeM2[] = {{kEditerCouper, "Ctrl+X", false},
                              {kEditerCopier, "Ctrl+C", false},
                              {kEditerColler, "Ctrl+V", false},
                              {kEditerEffacer, "Del", false}};
const FormeItem kFormeM3[] = {{kDictionnaireIndividus, "Ctrl+I", true}, {kDictionnaireRelations, "Ctrl+R", true}};
const FormeItem kFormeM4[] = {{kOptionsZoomAvant, "Ctrl+Z", false},        {kOptionsZoomArriere, "Ctrl+A", false},
                              {kOptionsVuePanoramique, "Ctrl+T", false},   {kOptionsOutils, "Ctrl+O", true},
                              {kOptionsAfficheProprietes, "Ctrl+P", true}, {kOptionsLiensTendus, "Ctrl+D", true},
                              {kOptionsTendreLiens, "Ctrl+L", false},      {kOptionsReafficher, "Ctrl+F", false},
                              {kOptionsBarreIcones, "Ctrl+B", true}};
const FormeItem kFormeMT[] = {{kMenuPointeur, "", true},
                              {kMenuLasso, "", true},
                              {kMenuIndividu, "", true},
                              {kMenuRelation, "", true},
                              {kMenuLien, "", true}};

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
  for (int k = kIndividu; k <= kLien; ++k) {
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
  if (objet >= kIndividu && objet <= kLien) sousMenusPresentation[objet]->popup(QCursor::pos());
}

void Dessin::M5_Click(int index) {
  canevas.termineLasso();
  rafraichit();
  switch (index) {
    case kAideOutils: Aide::montre(this); break;
    case kAideZoCase: lanceCommande(QStringLiteral("winhelp.exe"), {etat.FichierAide}); break;
    case kAideAPropos: Apropos::montre(this); break;
    default: break;
  }
  rafraichit();
}

}  // namespace zo::mcd
