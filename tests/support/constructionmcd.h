#pragma once
// Builds conceptual models in tests the way the canvas and the dialogs do:
// count the object, load its slot, fill its controls, store its records.

#include "modeleconceptuel.h"
#include "texte.h"

namespace construction {

using zo::aLargeur;
using zo::Trim;
using zo::mcd::EntreePropriete;
using zo::mcd::ModeleConceptuel;

inline int individu(ModeleConceptuel &m, const QString &nom, double gauche, double haut,
                    const QString &description = QString()) {
  m.ControleMaxObjets();
  const int n = m.chargeIndividu();
  m.NomsIndividus[n] = aLargeur(nom, 16);
  auto &c = m.Texte1[n];
  c.Left = gauche;
  c.Top = haut;
  c.Visible = true;
  c.Caption = m.NomsIndividus[n];
  m.setDescriptionIndividu(n, description);
  return n;
}

inline int relation(ModeleConceptuel &m, const QString &nom, double gauche, double haut,
                    const QString &description = QString()) {
  m.ControleMaxObjets();
  const int n = m.chargeRelation();
  m.NomsRelations[n] = aLargeur(nom, 16);
  auto &c = m.Rel[n];
  c.Left = gauche;
  c.Top = haut;
  c.Visible = true;
  m.setDescriptionRelation(n, description);
  return n;
}

// A link drawn from relation r to individu i, its label halfway.
inline int lien(ModeleConceptuel &m, int r, int i, const QString &cardinalite) {
  m.ControleMaxObjets();
  const int n = m.chargeLien();
  const QPoint cr = ModeleConceptuel::centre(m.Rel[r]);
  const QPoint ci = ModeleConceptuel::centre(m.Texte1[i]);
  zo::mcd::Lien l;
  l.relation = m.NomsRelations[r];
  l.individu = m.NomsIndividus[i];
  l.pointRelation = cr;
  l.pointIndividu = ci;
  l.coude = {static_cast<int>(zo::arrondi((cr.x() + ci.x()) / 2.0)), static_cast<int>(zo::arrondi((cr.y() + ci.y()) / 2.0))};
  m.Cardins[n].Caption = cardinalite;
  m.Cardins[n].Visible = true;
  m.EcritLien(n, l);
  return n;
}

inline void propriete(ModeleConceptuel &m, bool deIndividu, int i, const QString &nom, const QString &format,
                      const QString &longueur, const QString &identifiant, const QString &description) {
  const EntreePropriete e{nom, format, longueur, identifiant, description};
  if (deIndividu) {
    m.ChargeProprietesIndividu(i);
    m.Texte1[i].Tag += e.texte();
    m.RangeProprietesIndividu(i);
  } else {
    m.ChargeProprietesRelation(i);
    m.Rel[i].Tag += e.texte();
    m.RangeProprietesRelation(i);
  }
}

// The properties of an object as entries, its Tag left empty.
inline QStringList proprietes(ModeleConceptuel &m, bool deIndividu, int i) {
  if (deIndividu) {
    m.ChargeProprietesIndividu(i);
    const QStringList e = zo::mcd::decoupeEntrees(m.Texte1[i].Tag);
    m.Texte1[i].Tag.clear();
    return e;
  }
  m.ChargeProprietesRelation(i);
  const QStringList e = zo::mcd::decoupeEntrees(m.Rel[i].Tag);
  m.Rel[i].Tag.clear();
  return e;
}

// Deletes an individu as the Edit menu does.
inline void supprimeIndividu(ModeleConceptuel &m, int i) {
  m.Texte1[i].Visible = m.Texte1[i].Enabled = false;
  m.NomsIndividus[i] = aLargeur(QStringLiteral("<") + m.NomsIndividus[i], 16);
  --m.NbObjets;
}

inline void supprimeRelation(ModeleConceptuel &m, int i) {
  m.Rel[i].Visible = m.Rel[i].Enabled = false;
  m.NomsRelations[i] = aLargeur(QStringLiteral("<") + m.NomsRelations[i], 16);
  --m.NbObjets;
}

inline void supprimeLien(ModeleConceptuel &m, int k) {
  zo::mcd::Lien l = m.lien(k);
  l.relation = aLargeur(QStringLiteral(">") + l.relation.left(15), 16);
  l.individu = aLargeur(QStringLiteral(">") + l.individu.left(15), 16);
  m.EcritLien(k, l);
  m.trait1[k].Visible = m.trait2[k].Visible = false;
  m.Cardins[k].Visible = m.Cardins[k].Enabled = false;
  m.Cardins[k].Caption = QStringLiteral("XXX");
  --m.NbObjets;
}

}  // namespace construction
