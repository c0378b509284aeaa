/*
 * Loads an object's property string into its control's Tag, copies it and empties the Tag before
 * returning, so the string stays there only briefly.
 */
#include "dossiermodele.h"

namespace zo::mcd {

QString SourceDossierModele::proprietesIndividu(int i) {
  m_.ChargeProprietesIndividu(i);
  QString proprietes = m_.Texte1[i].Tag;
  m_.Texte1[i].Tag.clear();
  return proprietes;
}

QString SourceDossierModele::proprietesRelation(int i) {
  m_.ChargeProprietesRelation(i);
  QString proprietes = m_.Rel[i].Tag;
  m_.Rel[i].Tag.clear();
  return proprietes;
}

QString SourceDossierModele::lienLu(int i) {
  return m_.LitLien(i);
}

}  // namespace zo::mcd
