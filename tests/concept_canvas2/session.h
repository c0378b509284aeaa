#pragma once
// One run of the conceptual editor without its window: the store, the
// window state, the canvas logic, the Edit and Options commands. Objects are
// made with the canvas tools, as the user makes them.

#include "affichagemcd.h"
#include "canevasmcd.h"
#include "editionmcd.h"
#include "environnement.h"
#include "presentationmcd.h"
#include "texte.h"

namespace zo::mcd::test {

struct Session {
  ModeleConceptuel m;
  EtatDessin etat;
  CanevasMCD c{m, etat};
  EditionMCD edition{c};
  OptionsMCD options{c};

  Session() { m.CreeFichiersTravail(); }

  // An individu or relation drawn with its tool at (x, y), then named.
  int individu(const QString &nom, double x, double y) {
    m.OUTIL = kOutilIndividu;
    c.cadre_MouseMove(x, y);
    c.cadre_Click();
    const int n = m.NbIndividus;
    m.NomsIndividus[n] = aLargeur(nom, kLargeurNom);
    m.Texte1[n].Caption = m.NomsIndividus[n];
    return n;
  }
  int relation(const QString &nom, double x, double y) {
    m.OUTIL = kOutilRelation;
    c.cadre_MouseMove(x, y);
    c.cadre_Click();
    const int n = m.NbRelations;
    m.NomsRelations[n] = aLargeur(nom, kLargeurNom);
    return n;
  }
  // A link drawn with the link tool from relation r to individu i.
  int lien(int r, int i, const QString &cardinalite = QStringLiteral("0,N")) {
    m.OUTIL = kOutilLien;
    c.Rel_MouseDown(r, kBoutonGauche, 10, 10);
    c.Texte1_MouseDown(i, kBoutonGauche, 10, 10);
    m.Cardins[m.NbLiens].Caption = cardinalite;
    return m.NbLiens;
  }
  void propriete(int i, const QString &nom, const QString &identifiant = QStringLiteral(" ")) {
    m.ChargeProprietesIndividu(i);
    m.Texte1[i].Tag += EntreePropriete{nom, QStringLiteral("Char"), QStringLiteral("20"), identifiant,
                                       QStringLiteral("description de ") + nom}
                           .texte();
    m.RangeProprietesIndividu(i);
  }

  // Selects one object by a press and a click with the lasso tool
  // (type 1 individu, 2 relation, 3 link).
  void selectionne(int type, int i) {
    m.OUTIL = kLasso;
    switch (type) {
      case 1:
        c.Texte1_MouseDown(i, kBoutonGauche, 5, 5);
        c.Texte1_Click(i);
        break;
      case 2:
        c.Rel_MouseDown(i, kBoutonGauche, 5, 5);
        c.Rel_Click(i);
        break;
      default:
        c.Cardins_MouseDown(i, kBoutonGauche, 5, 5);
        c.Cardins_Click(i);
        break;
    }
  }
  // A lasso drawn from (x1, y1) to (x2, y2).
  void lasso(double x1, double y1, double x2, double y2) {
    m.OUTIL = kLasso;
    c.cadre_MouseDown(kBoutonGauche, x1, y1);
    c.cadre_MouseMove(x2, y2);
    c.cadre_MouseUp(kBoutonGauche, x2, y2);
  }

  // Link k with its names trimmed.
  Lien litLien(int k) {
    Lien l = m.lien(k);
    l.relation = Trim(l.relation);
    l.individu = Trim(l.individu);
    return l;
  }
  QStringList proprietes(int i) {
    m.ChargeProprietesIndividu(i);
    const QStringList e = decoupeEntrees(m.Texte1[i].Tag);
    m.Texte1[i].Tag.clear();
    return e;
  }
};

}  // namespace zo::mcd::test
