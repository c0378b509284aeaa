#include "etatacgraph2.h"

#include "texte.h"

namespace zo::proto {

EtatAcGraph2::EtatAcGraph2(ModeleTraitement &modele, int pos) : suite(saisie.suite), position(pos), m(modele) {
  remplitTables(saisie, m);
  for (int i = 0; i < m.sousmenus.nombre(); ++i)
    if (i != position) saisie.sousprogEntrees << Trim(Champ(m.sousmenus.at(i), 4, kLargeurTitre));
  if (position >= 0 && position < m.sousmenus.nombre()) chargeTransaction(saisie, Mid(m.sousmenus.at(position), 4), m);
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
    if (i != position) autres << Champ(m.sousmenus.at(i), 4, kLargeurTitre);
  if (!testeTitre(saisie, autres, true) || !testeTable(saisie) || !testeProgrammeAppele(saisie)) return;
  // The line is rebuilt field by field over the current one, so that its
  // menu number stays.
  QString ligne = aLargeur(Trim(m.sousmenus.at(position)), 123);
  const FicheTransaction f = ConstruitFicheTransaction(saisie);
  placeColonnes(ligne, 4, 16, f.titre);
  placeColonnes(ligne, 21, 30, f.intitule);
  placeColonnes(ligne, 53, 7, f.typeEcran);
  placeColonnes(ligne, 61, 16, f.table);
  placeColonnes(ligne, 78, 1, f.ergonomie3D ? QStringLiteral("X") : QStringLiteral(" "));
  placeColonnes(ligne, 79, 1, f.multiLignes ? QStringLiteral("X") : QStringLiteral(" "));
  placeColonnes(ligne, 98, 16, f.multiLignes ? f.listeCles : QString());
  placeColonnes(ligne, 80, 1, f.sousProgramme ? QStringLiteral("X") : QStringLiteral(" "));
  placeColonnes(ligne, 81, 1, f.appelant ? QStringLiteral("X") : QStringLiteral(" "));
  placeColonnes(ligne, 82, 16, f.appelant ? f.programmeAppele : QString());
  m.sousmenus.retire(position);
  position = m.sousmenus.insere(Trim(ligne));
  suite.ferme = suite.valide = true;
}

}  // namespace zo::proto
