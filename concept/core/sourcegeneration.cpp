#include "sourcegeneration.h"

namespace zo::mcd {

namespace {

PresentationSource presentation(const Controle &c, qint32 fond) {
  PresentationSource p;
  p.fond = fond;
  p.texte = c.ForeColor;
  p.police = c.FontName;
  p.gras = c.FontBold;
  p.italique = c.FontItalic;
  p.taille = c.FontSize;
  return p;
}

}  // namespace

SourceGeneration sourceGeneration(ModeleConceptuel &modele) {
  SourceGeneration s;
  s.echelle = modele.Echelle;

  for (int i = 1; i <= modele.NbIndividus && i < modele.Texte1.size(); ++i) {
    Controle &c = modele.Texte1[i];
    IndividuSource ind;
    ind.visible = c.Visible;
    ind.nom = modele.NomsIndividus.value(i);
    ind.haut = c.Top;
    ind.gauche = c.Left;
    ind.description = modele.descriptionIndividu(i);
    c.Tag.clear();
    modele.ChargeProprietesIndividu(i);
    ind.proprietes = c.Tag;
    c.Tag.clear();
    ind.presentation = presentation(c, c.BackColor);
    s.individus << ind;
  }

  for (int j = 1; j <= modele.NbRelations && j < modele.Rel.size(); ++j) {
    Controle &c = modele.Rel[j];
    RelationSource rel;
    rel.visible = c.Visible;
    rel.nom = modele.NomsRelations.value(j);
    rel.haut = c.Top;
    rel.gauche = c.Left;
    rel.largeur = c.Width;
    rel.hauteur = c.Height;
    rel.description = modele.descriptionRelation(j);
    c.Tag.clear();
    modele.ChargeProprietesRelation(j);
    rel.proprietes = c.Tag;
    c.Tag.clear();
    rel.presentation = presentation(c, c.FillColor);
    s.relations << rel;
  }

  for (int k = 1; k <= modele.NbLiens && k < modele.Cardins.size(); ++k) {
    const Controle &c = modele.Cardins[k];
    LienSource lien;
    lien.cardinalite = c.Caption;
    const Lien l = modele.lien(k);
    lien.relation = l.relation;
    lien.individu = l.individu;
    lien.x1 = l.pointRelation.x();
    lien.y1 = l.pointRelation.y();
    lien.x2 = l.pointIndividu.x();
    lien.y2 = l.pointIndividu.y();
    lien.x3 = l.coude.x();
    lien.y3 = l.coude.y();
    lien.presentation = presentation(c, c.BackColor);
    s.liens << lien;
  }
  return s;
}

}  // namespace zo::mcd
