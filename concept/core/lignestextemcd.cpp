// The lines of the conceptual text exchange file.

#include "lignestextemcd.h"

#include "texte.h"

namespace zo::mcd {

namespace {

// The characters of a line up to its last non-blank one.
int longueurUtile(const QString &ligne) { return static_cast<int>(Trim(ligne).size()); }

}  // namespace

LigneObjetTexte LigneObjetTexte::depuisTexte(const QString &ligne) {
  const int longueur = longueurUtile(ligne);
  LigneObjetTexte l;
  l.etiquette = Left(ligne, 3);
  l.nom = Champ(ligne, 4, 16);
  if (longueur >= 20) l.description = Champ(ligne, 20, 50);
  // The top fills columns 70 to 75, so the line must reach column 75 for it to be read. A line
  // that stops there gives a top and no left.
  if (longueur > 74) l.haut = Mid(ligne, 70, 6);
  if (longueur > 76) l.gauche = Mid(ligne, 76);
  return l;
}

QString LigneObjetTexte::texte() const {
  // The widths add up to 3 + 16 + 50 + 6 + 6 = 81 columns, the places depuisTexte() reads from.
  return aLargeur(etiquette, 3) + aLargeur(nom, 16) + aLargeur(description, 50) + aLargeur(haut, 6) +
         aLargeur(gauche, 6);
}

LigneRoleTexte LigneRoleTexte::depuisTexte(const QString &ligne) {
  return {Champ(ligne, 4, 16), Champ(ligne, 20, 16), Champ(ligne, 36, 3)};
}

QString LigneRoleTexte::texte() const {
  return QStringLiteral("ROL") + aLargeur(relation, 16) + aLargeur(individu, 16) + aLargeur(cardinalite, 3);
}

LigneProprieteTexte LigneProprieteTexte::depuisTexte(const QString &ligne) {
  LigneProprieteTexte l;
  l.etiquette = Left(ligne, 3);
  l.proprietaire = Champ(ligne, 4, 16);
  l.nom = Champ(ligne, 20, 16);
  l.description = Champ(ligne, 36, 50);
  l.format = Champ(ligne, 86, 4);
  l.longueur = Mid(ligne, 90, 3);
  // The fields before the flag end at column 92. On a shorter line, or one with a blank flag, the
  // member keeps its default blank.
  if (longueurUtile(ligne) > 92) l.identifiant = Mid(ligne, 93, 1);
  return l;
}

QString LigneProprieteTexte::texte() const {
  QString ligne = aLargeur(etiquette, 3) + aLargeur(proprietaire, 16) + aLargeur(nom, 16) +
                  aLargeur(description, 50) + aLargeur(format, 4) + aLargeur(longueur, 3);
  // A PRR line therefore ends at column 92 and a PRI line at 93.
  if (individu()) ligne += aLargeur(identifiant, 1);
  return ligne;
}

}  // namespace zo::mcd
