// The menu bar of Dessin: the menus built from the window state, what
// opening a top menu does, and the Dictionnaire, Options, Outils and Help
// items that this window serves itself.

#include <QMenuBar>

#include "aide.h"
#include "apropos.h"
#include "barreicones.h"
#include "cadre.h"
#include "dessin.h"
#include "menus.h"

namespace zo::logique {

namespace {

// Shortcuts and check marks of the items, by menu and index.
const FormeItem kFormeM2[] = {{kEditerCouper, "Ctrl+X", false},
                              {kEditerCopier, "Ctrl+C", false},
                              {kEditerColler, "Ctrl+V", false},
                              {kEditerEffacer, "Del", false}};
const FormeItem kFormem3[] = {{kDictionnaireRecords, "Ctrl+R", true},
                              {kDictionnaireSets, "Ctrl+S", true},
                              {kDictionnaireMaquettage, "Ctrl+M", false},
                              {kDictionnairePrototype, "Ctrl+G", false}};
const FormeItem kFormeM4[] = {{kOptionsZoomAvant, "Ctrl+Z", false},       {kOptionsZoomArriere, "Ctrl+A", false},
                              {kOptionsVuePanoramique, "Ctrl+T", false},  {kOptionsOutils, "Ctrl+O", true},
                              {kOptionsAfficheAttributs, "Ctrl+P", true}, {kOptionsLiensTendus, "Ctrl+D", true},
                              {kOptionsTendreLiens, "Ctrl+L", false},     {kOptionsReafficher, "Ctrl+F", false},
                              {kOptionsBarreIcones, "Ctrl+B", true}};
const FormeItem kFormeM45[] = {{kModeleCodasyl, "", true}, {kModeleRelationnel, "", true}};
const FormeItem kFormeMT[] = {
    {kMenuPointeur, "", true}, {kMenuLasso, "", true}, {kMenuRecord, "", true}, {kMenuSet, "", true}};

}  // namespace

void Dessin::creeMenus() {
  QMenuBar *barre = menuBar();
  menuFichier = barre->addMenu(QStringLiteral("&Fichier"));
  aM1 = remplitMenu(menuFichier, etat.M1, 0, {}, [this](int i) { M1_Click(i); });
  menuEditer = barre->addMenu(QStringLiteral("&Editer"));
  aM2 = remplitMenu(menuEditer, etat.M2, 0, kFormeM2, [this](int i) { M2_Click(i); });
  menuDictionnaire = barre->addMenu(QStringLiteral("&Dictionnaire"));
  am3 = remplitMenu(menuDictionnaire, etat.m3, 0, kFormem3, [this](int i) { m3_Click(i); });
  menuOptions = barre->addMenu(QStringLiteral("&Options"));
  // The item "&Modèle..." is the submenu of the wording switch.
  const std::span<const ElementMenu> m4(etat.M4);
  aM4 = remplitMenu(menuOptions, m4.first(kOptionsModele), 0, kFormeM4, [this](int i) { M4_Click(i); });
  menuModele = menuOptions->addMenu(etat.M4[kOptionsModele].Caption);
  aM45 = remplitMenu(menuModele, etat.M45, 0, kFormeM45, [this](int i) { M45_Click(i); });
  const std::vector<QAction *> suite =
      remplitMenu(menuOptions, m4, kOptionsModele + 1, kFormeM4, [this](int i) { M4_Click(i); });
  aM4.resize(suite.size());
  aM4[kOptionsModele] = menuModele->menuAction();
  for (size_t i = kOptionsModele + 1; i < suite.size(); ++i) aM4[i] = suite[i];
  menuPresentation = barre->addMenu(QStringLiteral("&Présentation"));
  aObj.assign(etat.obj.size(), nullptr);
  for (int k = kRecord; k <= kSet; ++k) {
    sousMenusPresentation[k] = menuPresentation->addMenu(etat.obj[k].Caption);
    aObj[k] = sousMenusPresentation[k]->menuAction();
  }
  aMr = remplitMenu(sousMenusPresentation[kRecord], etat.Mr, 1, {}, [this](int i) { Mr_Click(i); });
  aMs = remplitMenu(sousMenusPresentation[kSet], etat.Ms, 1, {}, [this](int i) { Ms_Click(i); });
  menuOutils = barre->addMenu(QStringLiteral("Ou&tils"));
  aMT = remplitMenu(menuOutils, etat.MT, 1, kFormeMT, [this](int i) { MT_Click(i); });
  menuAide = barre->addMenu(QStringLiteral("&?"));
  aM5 = remplitMenu(menuAide, etat.M5, 0, {}, [this](int i) { M5_Click(i); });

  for (QMenu *m : {menuFichier, menuEditer, menuDictionnaire, menuOptions, menuPresentation, menuOutils, menuAide})
    connect(m, &QMenu::aboutToShow, this, [this, m] { ouvreMenu(m); });
}

// Opening a top menu cancels a set begun; "&Dictionnaire" and
// "&Présentation" end a lasso selection; "&Présentation" works on the
// templates.
void Dessin::ouvreMenu(QMenu *menu) {
  canevas.annuleSetEnCours();
  if (menu == menuDictionnaire || menu == menuPresentation) canevas.termineLasso();
  if (menu == menuPresentation) modele.ObjetCourant = 0;
  rafraichit();
}

void Dessin::rafraichit() {
  etat.synchronise();
  if (windowTitle() != modele.Caption) setWindowTitle(modele.Caption);
  montreMenu(aM1, etat.M1);
  menuEditer->menuAction()->setEnabled(modele.commandes.editer);
  montreMenu(aM2, etat.M2);
  // While the menu is off (the panoramic view), so are its items and their
  // shortcuts.
  if (!modele.commandes.editer)
    for (QAction *a : aM2)
      if (a) a->setEnabled(false);
  montreMenu(am3, etat.m3);
  montreMenu(aM4, etat.M4);
  montreMenu(aM45, etat.M45);
  montreMenu(aMT, etat.MT);
  montreMenu(aObj, etat.obj);
  montreMenu(aMr, etat.Mr);
  montreMenu(aMs, etat.Ms);
  montreMenu(aM5, etat.M5);
  montreBarre();
  if (barreH->value() != etat.PositionBarreH || barreV->value() != etat.PositionBarreV) {
    const QSignalBlocker h(barreH), v(barreV);
    barreH->setValue(etat.PositionBarreH);
    barreV->setValue(etat.PositionBarreV);
  }
  cadre->actualise();
}

// "&Dictionnaire": the lists of records and sets, and two program starts.
void Dessin::m3_Click(int index) {
  switch (index) {
    case kDictionnaireRecords:
    case kDictionnaireSets:
      canevas.termineLasso();
      canevas.annuleSetEnCours();
      rafraichit();
      if (index == kDictionnaireRecords)
        ListeRecords();
      else
        ListeSets();
      break;
    case kDictionnaireMaquettage: LanceProgramme(Programme::Maquette); break;
    case kDictionnairePrototype:
      // ZoLogic ends once the prototype workbench has started.
      if (LanceProgramme(Programme::Prototype)) {
        close();
        return;
      }
      break;
    default: break;
  }
  rafraichit();
}

// "&Options": "&Outils" and "&Barre d'icônes" are served here, the other
// items by their own slot.
void Dessin::M4_Click(int index) {
  if (index == kOptionsBarreIcones) {
    BasculeBarreIcones();
    return;
  }
  if (index == kOptionsOutils) {
    canevas.termineLasso();
    canevas.annuleSetEnCours();
    modele.commandes.outils = !modele.commandes.outils;
  } else {
    Options(index);
  }
  rafraichit();
}

// "&Modèle...": the Codasyl or relational wording.
void Dessin::M45_Click(int index) {
  etat.M45_Click(index);
  for (int k = kRecord; k <= kSet; ++k) sousMenusPresentation[k]->setTitle(etat.obj[k].Caption);
  rafraichit();
}

void Dessin::MT_Click(int index) {
  canevas.MT_Click(index);
  rafraichit();
}

void Dessin::menuObjet(int objet) {
  rafraichit();
  if (objet >= kRecord && objet <= kSet) sousMenusPresentation[objet]->popup(QCursor::pos());
}

void Dessin::M5_Click(int index) {
  canevas.termineLasso();
  rafraichit();
  switch (index) {
    case kAideOutils: Aide::montre(modele.ModeCodasyl, this); break;
    case kAideZoCase: lanceCommande(QStringLiteral("winhelp.exe"), {etat.FichierAide}); break;
    case kAideAPropos: Apropos::montre(this); break;
    default: break;
  }
  rafraichit();
}

}  // namespace zo::logique
