#include "lignesechange.h"

#include "texte.h"

namespace zo {

LigneObjetEchange LigneObjetEchange::depuisTexte(const QString &ligne) {
  return {Champ(ligne, 1, 3), Champ(ligne, 4, 16), Champ(ligne, 20, 50), Champ(ligne, 70, 6), Champ(ligne, 76, 6),
          Mid(ligne, 20)};
}

QString LigneObjetEchange::texte() const {
  QString ligne = aLargeur(etiquette, 3) + aLargeur(nom, 16) + aLargeur(description, 50);
  if (haut.isEmpty() && gauche.isEmpty()) return ligne;
  return ligne + aLargeur(haut, 6) + aLargeur(gauche, 6);
}

LigneRoleEchange LigneRoleEchange::depuisTexte(const QString &ligne) {
  return {Champ(ligne, 4, 16), Champ(ligne, 20, 16), Champ(ligne, 36, 3)};
}

QString LigneRoleEchange::texte() const {
  return QStringLiteral("ROL") + aLargeur(relation, 16) + aLargeur(individu, 16) + aLargeur(cardinalite, 3);
}

LigneSetEchange LigneSetEchange::depuisTexte(const QString &ligne) {
  return {Champ(ligne, 4, 16), Champ(ligne, 20, 16), Champ(ligne, 36, 16), Champ(ligne, 52, 50)};
}

QString LigneSetEchange::texte() const {
  return QStringLiteral("SET") + aLargeur(proprietaire, 16) + aLargeur(membre, 16) + aLargeur(nom, 16) +
         aLargeur(description, 50);
}

LigneProprieteEchange LigneProprieteEchange::depuisTexte(const QString &ligne) {
  LigneProprieteEchange l;
  l.etiquette = Champ(ligne, 1, 3);
  l.proprietaire = Champ(ligne, 4, 16);
  l.nom = Champ(ligne, 20, 16);
  l.description = Champ(ligne, 36, 50);
  l.format = Champ(ligne, 86, 4);
  l.taille = Champ(ligne, 90, 3);
  l.cle = Champ(ligne, 93, 1);
  l.primaire = Champ(ligne, 94, 1);
  l.suite = Mid(ligne, 20);
  return l;
}

QString LigneProprieteEchange::texte() const {
  QString ligne;
  ligne.reserve(3 + 16 + 16 + 50 + 4 + 3 + fanions);
  ajouteA(ligne);
  return ligne;
}

void LigneProprieteEchange::ajouteA(QString &sortie) const {
  ajouteALargeur(sortie, etiquette, 3);
  ajouteALargeur(sortie, proprietaire, 16);
  ajouteALargeur(sortie, nom, 16);
  ajouteALargeur(sortie, description, 50);
  ajouteALargeur(sortie, format, 4);
  ajouteALargeur(sortie, taille, 3);
  if (fanions >= kIdentifiant) ajouteALargeur(sortie, cle, 1);
  if (fanions >= kCleEtPrimaire) ajouteALargeur(sortie, primaire, 1);
}

EntreeDonnee EntreeDonnee::depuisTexte(const QString &ligne) {
  if (ligne.size() != kLongueur) return depuisTexte(QStringView(aLargeur(ligne, kLongueur)));
  return depuisTexte(QStringView(ligne));
}

EntreeDonnee EntreeDonnee::depuisTexte(QStringView e) {
  if (e.size() != kLongueur) return depuisTexte(e.toString());
  EntreeDonnee d;
  d.nom = e.mid(0, 16).toString();
  d.format = e.mid(20, 4).toString();
  d.taille = e.mid(28, 3).toString();
  d.cle = e.mid(kColonneCle - 1, 1).toString();
  d.primaire = e.mid(kColonneCle, 1).toString();
  d.description = e.mid(39, 50).toString();
  return d;
}

QString EntreeDonnee::texte() const {
  QString e = Space(kLongueur);
  placeColonnes(e, 1, 16, nom);
  placeColonnes(e, 21, 4, format);
  placeColonnes(e, 29, 3, taille);
  placeColonnes(e, kColonneCle, 1, cle);
  placeColonnes(e, kColonneCle + 1, 1, primaire);
  placeColonnes(e, 40, 50, description);
  return e;
}

}  // namespace zo
