// The dictionary lists: listing the visible objects by name and renaming one.

#include "etatlisteobjets.h"

#include "etatgestobjet.h"
#include "texte.h"

namespace zo::mcd {

QString ligneListeObjet(const QString &nom16, int i) { return LigneListe{aLargeur(nom16, kLargeurNom), i}.texte(); }

EtatListeObjets::EtatListeObjets(ModeleConceptuel &modele, CanevasMCD &canevas, bool estIndividus)
    : individus(estIndividus), m(modele), canevas_(canevas) {}

void EtatListeObjets::charge() { remplitListe(); }

void EtatListeObjets::remplitListe() {
  Liste.vide();
  ListeIndex = -1;
  const int n = individus ? m.NbIndividus : m.NbRelations;
  for (int i = 1; i <= n; ++i) {
    const bool visible = individus ? m.Texte1[i].Visible : m.Rel[i].Visible;
    if (visible) Liste.ajoute(ligneListeObjet(individus ? m.NomsIndividus[i] : m.NomsRelations[i], i));
  }
  Commande1Enabled = false;
}

void EtatListeObjets::Liste_Click(int k) {
  if (k < 0 || k >= Liste.nombre()) return;
  ListeIndex = k;
  const LigneListe ligne = LigneListe::depuisTexte(Liste.at(k));
  m.ObjetCourant = ligne.numero;
  Commande1Enabled = true;
  NomObjet = Trim(ligne.nom);
}

void EtatListeObjets::NomObjet_GotFocus() {
  NomAvantSaisie = Left(NomObjet, kLargeurNom);
  selection = ChampListe::NomObjet;
}

void EtatListeObjets::NomObjet_Change() {
  if (NomObjet.size() <= kLargeurNom) return;
  ModeleConceptuel::MessageNomTropLong();
  NomObjet = Trim(NomAvantSaisie);
  selection = ChampListe::NomObjet;
}

void EtatListeObjets::Commande1_Click() {
  const int i = m.ObjetCourant;
  const int n = individus ? m.NbIndividus : m.NbRelations;
  if (!Commande1Enabled || i < 1 || i > n) return;

  const QString saisi = Trim(NomObjet);
  if (saisi.isEmpty()) return;
  const QString nouveau = blancsEnSoulignes(saisi);
  if (!controleNomObjet(m, individus, nouveau)) {
    NomObjet = Trim(NomAvantSaisie);
    focus = ChampListe::NomObjet;
    return;
  }
  NomObjet = aLargeur(nouveau, kLargeurNom);
  renommeObjet(m, individus, nouveau);

  if (individus)
    canevas_.AfficheIndividu(i);
  else
    canevas_.RedessineRelations();

  NomObjet.clear();
  remplitListe();
  m.ModeleModifie = true;
  focus = ChampListe::Liste;
}

void EtatListeObjets::Commande2_Click() { ferme = true; }

}  // namespace zo::mcd
