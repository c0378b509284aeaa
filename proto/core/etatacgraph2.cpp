#include "etatacgraph2.h"

#include "texte.h"

namespace zo::proto {

EtatAcGraph2::EtatAcGraph2(ModeleTraitement &modele, int pos) : suite(saisie.suite), position(pos), m(modele) {
  remplitTables(saisie, m);
  for (int i = 0; i < m.sousmenus.nombre(); ++i)
    if (i != position) saisie.sousprogEntrees << Trim(LigneSousMenu::depuisTexte(m.sousmenus.at(i)).transaction.titre);
  if (position >= 0 && position < m.sousmenus.nombre())
    chargeTransaction(saisie, LigneSousMenu::depuisTexte(m.sousmenus.at(position)).transaction, m);
  // Only Valider closes with a change; Ajout champs is not offered here.
  saisie.Cde_ChpsEnabled = false;
}

void EtatAcGraph2::multi_Click() {
  saisie.listclesVisible = saisie.multi;
  saisie.cadreEnchainementsVisible = !saisie.multi;
  if (saisie.multi) {
    saisie.maitre = false;
    saisie.sousprog.clear();
    saisie.sousprogEnabled = false;
  }
}

void EtatAcGraph2::Cde_OK_Click() {
  if (position < 0 || position >= m.sousmenus.nombre()) return;
  QStringList autres;
  for (int i = 0; i < m.sousmenus.nombre(); ++i)
    if (i != position) autres << LigneSousMenu::depuisTexte(m.sousmenus.at(i)).transaction.titre;
  if (!testeTitre(saisie, autres, true) || !testeTable(saisie) || !testeCle(saisie) || !testeProgrammeAppele(saisie))
    return;
  // The transaction is replaced under the line's own menu number; the keys
  // belong to a multi-line screen, the called program to a calling one.
  LigneSousMenu ligne = LigneSousMenu::depuisTexte(m.sousmenus.at(position));
  ligne.transaction = ConstruitFicheTransaction(saisie);
  if (!ligne.transaction.multiLignes) ligne.transaction.listeCles.clear();
  if (!ligne.transaction.appelant) ligne.transaction.programmeAppele.clear();
  m.sousmenus.retire(position);
  position = m.sousmenus.insere(Trim(ligne.texte()));
  suite.ferme = suite.valide = true;
}

}  // namespace zo::proto
