#include "lignesweb.h"

#include "texte.h"

namespace zo::web {

LigneColonneWeb LigneColonneWeb::depuisTexte(const QString &ligne) {
  LigneColonneWeb l;
  l.table = Champ(ligne, 1, 16);
  if (ligne.size() >= 17) l.classe = ligne.at(16);
  l.numero = Champ(ligne, 18, 4);
  l.colonne = Champ(ligne, 22, 16);
  l.format = Champ(ligne, 38, 4);
  l.drapeaux = Champ(ligne, 42, 2);
  l.taille = Mid(ligne, 44);
  return l;
}

QString LigneColonneWeb::texte() const {
  QString l;
  l.reserve(43 + taille.size());
  ajouteALargeur(l, table, 16);
  l += classe;
  ajouteALargeur(l, numero, 4);
  ajouteALargeur(l, colonne, 16);
  ajouteALargeur(l, format, 4);
  ajouteALargeur(l, drapeaux, 2);
  return l + taille;
}

LigneLibelleTable LigneLibelleTable::depuisTexte(const QString &ligne) {
  return {Champ(ligne, 1, 16), Champ(ligne, 17, 50)};
}

QString LigneLibelleTable::texte() const { return aLargeur(table, 16) + aLargeur(description, 50); }

LigneIdentifiant LigneIdentifiant::depuisTexte(const QString &ligne) { return {Champ(ligne, 1, 16), Champ(ligne, 17, 16)}; }

QString LigneIdentifiant::texte() const { return aLargeur(table, 16) + aLargeur(cle, 16); }

}  // namespace zo::web
