#pragma once
// Small conceptual models for the dialog tests, built the way the canvas
// builds them: count the object, load its slot, fill its controls, write
// its records.

#include "canevasmcd.h"
#include "etatdessin.h"
#include "fichemcd.h"
#include "modeleconceptuel.h"
#include "texte.h"

namespace fabrique {

using zo::aLargeur;
using zo::mcd::EntreePropriete;
using zo::mcd::ModeleConceptuel;

// A model with its work files and a headless canvas.
struct Modele {
  ModeleConceptuel m;
  zo::mcd::EtatDessin etat;
  zo::mcd::CanevasMCD canevas{m, etat};
  Modele() { m.CreeFichiersTravail(); }
};

inline int individu(ModeleConceptuel &m, const QString &nom, double gauche = 1000, double haut = 1000) {
  m.ControleMaxObjets();
  const int n = m.chargeIndividu();
  m.NomsIndividus[n] = aLargeur(nom, 16);
  auto &c = m.Texte1[n];
  c.Left = gauche;
  c.Top = haut;
  c.Visible = true;
  c.Caption = m.NomsIndividus[n];
  return n;
}

inline int relation(ModeleConceptuel &m, const QString &nom, double gauche = 4000, double haut = 1000) {
  m.ControleMaxObjets();
  const int n = m.chargeRelation();
  m.NomsRelations[n] = aLargeur(nom, 16);
  m.Rel[n].Left = gauche;
  m.Rel[n].Top = haut;
  m.Rel[n].Visible = true;
  return n;
}

inline int lien(ModeleConceptuel &m, int r, int i, const QString &cardinalite = QStringLiteral("0,N")) {
  m.ControleMaxObjets();
  const int n = m.chargeLien();
  const QPoint cr = ModeleConceptuel::centre(m.Rel[r]);
  const QPoint ci = ModeleConceptuel::centre(m.Texte1[i]);
  zo::mcd::Lien l;
  l.relation = m.NomsRelations[r];
  l.individu = m.NomsIndividus[i];
  l.pointRelation = cr;
  l.pointIndividu = ci;
  l.coude = QPoint((cr.x() + ci.x()) / 2, (cr.y() + ci.y()) / 2);
  m.Cardins[n].Caption = cardinalite;
  m.Cardins[n].Visible = true;
  m.ajusteTaille(m.Cardins[n]);
  m.EcritLien(n, l);
  return n;
}

inline void proprietes(ModeleConceptuel &m, bool deIndividu, int i, const QList<EntreePropriete> &entrees) {
  QString tag;
  for (const EntreePropriete &e : entrees) tag += e.texte();
  if (deIndividu) {
    m.Texte1[i].Tag = tag;
    m.RangeProprietesIndividu(i);
  } else {
    m.Rel[i].Tag = tag;
    m.RangeProprietesRelation(i);
  }
}

// The property entries of an object as its work record holds them.
inline QStringList entrees(ModeleConceptuel &m, bool deIndividu, int i) {
  QString &tag = deIndividu ? m.Texte1[i].Tag : m.Rel[i].Tag;
  if (deIndividu)
    m.ChargeProprietesIndividu(i);
  else
    m.ChargeProprietesRelation(i);
  const QStringList e = zo::mcd::decoupeEntrees(tag);
  tag.clear();
  return e;
}

// The names of link record k: relation, individu (trimmed).
inline QPair<QString, QString> nomsLien(ModeleConceptuel &m, int k) {
  const zo::mcd::Lien l = m.lien(k);
  return {zo::Trim(l.relation), zo::Trim(l.individu)};
}

inline void supprimeIndividu(ModeleConceptuel &m, int i) {
  m.Texte1[i].Visible = m.Texte1[i].Enabled = false;
  m.NomsIndividus[i] = aLargeur(QStringLiteral("<") + m.NomsIndividus[i], 16);
  --m.NbObjets;
}

// The records of a saved .mcd.
inline QList<zo::mcd::FicheMCD> fiches(const QString &chemin) {
  QFile f(chemin);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return zo::mcd::decoupeFichesMCD(f.readAll());
}

}  // namespace fabrique
