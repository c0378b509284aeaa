// The menu bar of Dessin: the menus built from the window state, what
// opening a top menu does, and the Tools and Help menus.

#include <QMenuBar>
#include <span>

#include "aide.h"
#include "apropos.h"
#include "cadre.h"
#include "dessin.h"

namespace zo::mcd {

namespace {

// Shortcuts and check marks of the items, by menu and index.
struct Forme {
  int index;
  const char *raccourci;
  bool cochable;
};

const Forme kFormeM2[] = {{0, "Ctrl+X", false}, {1, "Ctrl+C", false}, {2, "Ctrl+V", false}, {4, "Del", false}};
const Forme kFormeM3[] = {{0, "Ctrl+I", true}, {1, "Ctrl+R", true}};
const Forme kFormeM4[] = {{0, "Ctrl+Z", false}, {1, "Ctrl+A", false}, {3, "Ctrl+T", false}, {5, "Ctrl+O", true},
                          {7, "Ctrl+P", true},  {8, "Ctrl+D", true},  {9, "Ctrl+L", false}, {11, "Ctrl+F", false},
                          {13, "Ctrl+B", true}};
const Forme kFormeMT[] = {{1, "", true}, {2, "", true}, {3, "", true}, {4, "", true}, {5, "", true}};

bool separateur(const ElementMenu &e) { return e.Caption == QStringLiteral("-"); }

std::vector<QAction *> remplit(QMenu *menu, std::span<const ElementMenu> items, int premier,
                               std::span<const Forme> formes, const std::function<void(int)> &clic) {
  std::vector<QAction *> actions(items.size(), nullptr);
  for (int i = premier; i < static_cast<int>(items.size()); ++i) {
    if (separateur(items[i])) {
      actions[i] = menu->addSeparator();
      continue;
    }
    QAction *a = menu->addAction(items[i].Caption);
    for (const Forme &f : formes) {
      if (f.index != i) continue;
      a->setCheckable(f.cochable);
      if (*f.raccourci) a->setShortcut(QKeySequence(QString::fromLatin1(f.raccourci)));
    }
    QObject::connect(a, &QAction::triggered, menu, [clic, i] { clic(i); });
    actions[i] = a;
  }
  return actions;
}

void montre(const std::vector<QAction *> &actions, std::span<const ElementMenu> items) {
  for (size_t i = 0; i < actions.size() && i < items.size(); ++i) {
    QAction *a = actions[i];
    if (!a) continue;
    const ElementMenu &e = items[i];
    if (!separateur(e) && a->text() != e.Caption) a->setText(e.Caption);
    a->setEnabled(e.Enabled);
    a->setVisible(e.Visible);
    if (a->isCheckable()) a->setChecked(e.Checked);
  }
}

}  // namespace

void Dessin::creeMenus() {
  EtatFenetre &f = modele.fenetre;
  QMenuBar *barre = menuBar();
  menuFichier = barre->addMenu(QStringLiteral("&Fichier"));
  aM1 = remplit(menuFichier, f.M1, 0, {}, [this](int i) { M1_Click(i); });
  menuEditer = barre->addMenu(f.Editer.Caption);
  aM2 = remplit(menuEditer, f.M2, 0, kFormeM2, [this](int i) { M2_Click(i); });
  menuDictionnaire = barre->addMenu(QStringLiteral("&Dictionnaire"));
  aM3 = remplit(menuDictionnaire, etat.M3, 0, kFormeM3, [this](int i) { M3_Click(i); });
  menuOptions = barre->addMenu(QStringLiteral("&Options"));
  aM4 = remplit(menuOptions, f.M4, 0, kFormeM4, [this](int i) { M4_Click(i); });
  menuOutils = barre->addMenu(QStringLiteral("Ou&tils"));
  aMT = remplit(menuOutils, etat.MT, 1, kFormeMT, [this](int i) { MT_Click(i); });
  menuPresentation = barre->addMenu(QStringLiteral("&Présentation"));
  aObj.assign(etat.obj.size(), nullptr);
  for (int k = 1; k <= 3; ++k) {
    QMenu *sous = menuPresentation->addMenu(etat.obj[k].Caption);
    sousMenusPresentation[k] = sous;
    aObj[k] = sous->menuAction();
  }
  aMc = remplit(sousMenusPresentation[1], etat.mc, 1, {}, [this](int i) { mc_Click(i); });
  aMr = remplit(sousMenusPresentation[2], etat.mr, 1, {}, [this](int i) { mr_Click(i); });
  aMl = remplit(sousMenusPresentation[3], etat.ml, 1, {}, [this](int i) { ml_Click(i); });
  menuAide = barre->addMenu(QStringLiteral("&?"));
  aM5 = remplit(menuAide, etat.M5, 0, {}, [this](int i) { M5_Click(i); });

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
  montre(aM1, f.M1);
  menuEditer->menuAction()->setEnabled(f.Editer.Enabled);
  montre(aM2, f.M2);
  // While the menu is off (the panoramic view), so are its items: their
  // shortcuts would otherwise still cut, copy or paste.
  if (!f.Editer.Enabled)
    for (QAction *a : aM2)
      if (a) a->setEnabled(false);
  montre(aM3, etat.M3);
  montre(aM4, f.M4);
  montre(aMT, etat.MT);
  montre(aObj, etat.obj);
  montre(aMc, etat.mc);
  montre(aMr, etat.mr);
  montre(aMl, etat.ml);
  montre(aM5, etat.M5);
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
