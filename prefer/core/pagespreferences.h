#pragma once
// The pages of the preferences window as plain data: one member per control
// that holds a setting (a box's text, a tick, the selected option of a
// group), under the control's name. The forms show these and copy the user's
// changes back; the key tables read and write them.

#include <QString>
#include <QStringList>
#include <array>

namespace zo::prefer {

// Page 0 "Conception", section [Conceptuel].
struct PageConceptuel {
  QString MCDMAX;  // at most 2 characters
  bool MCDTENDU = false;
  bool McdBarre = false;
  QString mcdmld;
};

// Page 1 "Logique", section [Logique].
struct PageLogique {
  QString MldMax;  // at most 2 characters
  bool MldTendu = false;
  bool MldBarre = false;
  int Modele = 0;  // 0 MldRela "Modèle Relationnel", 1 MldCoda "Modèle Codasyl"
  QString MldMaq;
  QString MldPhysique;
  QString MldProto;
};

// Page 2 "Physique", section [Physique].
struct PagePhysique {
  QStringList listePhySGBD;  // the combo box's list, sorted
  QString PhySGBD;           // its edit field
  bool PhyBarre = false;
  QString PhyEd;
};

// One nested page p of page 4 "Prototype": the controls ProXXX(p).
struct PageVB {
  QString ProED;
  QString ProComp;
  QString ProRep;
  QString ProR1;  // at most 1 character each
  QString ProR2;
  QString ProR3;
  QString ProR4;
  int Langue = 0;  // page 0 only: 0 ProVBF "Français", 1 ProVBE "Anglais"
  bool ProGraph = false;
  QString ProDial;
  QString ProCryst;
  QString Pro3D;
  QString ProMask;
  QString ProGrid;
};

// A sample label "Exemple" of the Web page: the font it shows.
struct Echantillon {
  QString police;
  int taille = 12;
  bool gras = false;
};

// Page 5 "Web", sections [Web] and [Boutique].
struct PageWeb {
  // Sub-page "Fonctionnement Général"
  QString ProED3;  // ProED(3)
  bool SSCheck1 = false;
  QString sql1, sql2, sql3;
  bool SSCheck2 = false;
  bool Compteur = false;
  // Sub-page "Ergonomie Générale"
  QString Text1, Text2;  // typing stops at 2 characters; a longer stored value stays whole
  // The four colour texts of the keys Couleur, CouleurMenu, CouleurFond and
  // CouleurTextes, shown by the swatches Label1 to Label4.
  QString Couleur, CouleurMenu, CouleurFond, CouleurTextes;
  QStringList listePolices;  // the font list of Combo1 and Combo2, sorted
  QString Combo1, Combo2;    // the combo boxes' texts
  bool Gras1 = false, Gras2 = false;
  QString Photo;
  int TypPhoto = 1;  // 0 "dans la page", 1 "dans une autre fenêtre"
  int Cote = 0;      // Coté(0) "à gauche", (1) "à droite", (2) "alterné"
  int Present = 0;   // 0 "Horizontal", 1 "Vertical"
  bool LabChp = false;
  // Sub-page "Boutique"
  int Imag = 0;  // 0 "Caddy", 1 "Panier", 2 "Paquet"
  QString TabProd, TabRef, TabInt;
  bool Multi = false;
  QString TabPrx, TabPrt;
  int TypPort = 0;  // 0 "Taux", 1 "Montant"
  bool Livr = false;
  int condit = 0;  // 0 "texte", 1 "bouton"
  QString coord0, coord1, coord2, coord3;  // coord(0) to coord(3): societe, adresse1, adresse2, email

  // What the events of the page leave shown.
  bool endroitVisible = false;    // the side options Coté
  bool SSPanel23Visible = false;  // the options Taux / Montant
  int Picture1 = 0;               // the picture of PicPres(index) shown
  Echantillon Ex1, Ex2;

  // Colour text i (1 to 4, the button SSCommand<i> and the swatch Label<i>).
  QString &couleur(int i);
  const QString &couleur(int i) const { return const_cast<PageWeb *>(this)->couleur(i); }
  QString &coord(int i);
};

}  // namespace zo::prefer
