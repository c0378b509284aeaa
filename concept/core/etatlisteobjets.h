#pragma once
// The dictionary lists of individus (ListInd) and relations (ListRel) as
// plain data: the sorted list of the visible objects, the name box and its
// checks, and the rename carried into the link records. The forms mirror it.

#include <QString>
#include <QStringList>

#include "canevasmcd.h"
#include "ligneliste.h"
#include "listetriee.h"
#include "modeleconceptuel.h"

namespace zo::mcd {

// The controls a handler sends the focus to or whose text it selects.
enum class ChampListe { Aucun, Liste, NomObjet };

// The list line of object i (a LigneListe): its name, cut to 16, and i.
QString ligneListeObjet(const QString &nom16, int i);

class EtatListeObjets {
 public:
  // `individus`: ListInd (true) or ListRel.
  EtatListeObjets(ModeleConceptuel &modele, CanevasMCD &canevas, bool individus);

  const bool individus;

  // Controls.
  ListeTriee Liste;
  int ListeIndex = -1;
  QString NomObjet;  // `ind` / `rel`
  bool Commande1Enabled = false;  // "&Valider"

  QString NomAvantSaisie;

  ChampListe focus = ChampListe::Aucun;
  ChampListe selection = ChampListe::Aucun;
  bool ferme = false;

  // Form load: fills the list.
  void charge();
  void remplitListe();

  void Liste_Click(int k);
  void NomObjet_GotFocus();
  void NomObjet_Change();
  void Commande1_Click();  // "&Valider"
  void Commande2_Click();  // "&Quitter"

 private:
  ModeleConceptuel &m;
  CanevasMCD &canevas_;
};

}  // namespace zo::mcd
