#pragma once
// What a .mld file record and the copy buffer hold of the store's objects:
// the colours and font of a record box or set label, and an attribute line.
// The model file and the copy buffer share these, so a copied object comes
// back as a loaded one does.

#include <cmath>

#include "fichemld.h"
#include "lignesmld.h"
#include "texte.h"

namespace zo::logique {

// Colours and font of a record box or set label as the record stores them.
// A blank font name or a size that cannot be applied leaves the one the
// control had.
template <class Controle>
void prendPresentation(Controle &c, const FicheMLD &f) {
  c.BackColor = f.couleurFond;
  c.ForeColor = f.couleurTexte;
  const QString nom = Trim(f.police);
  if (!nom.isEmpty()) c.police.nom = nom;
  c.police.gras = f.gras != 0;
  c.police.italique = f.italique != 0;
  if (std::isfinite(f.taillePolice) && f.taillePolice > 0 && f.taillePolice <= 2048) c.police.taille = f.taillePolice;
}

template <class Controle>
void donnePresentation(FicheMLD &f, const Controle &c) {
  f.couleurFond = c.BackColor;
  f.couleurTexte = c.ForeColor;
  f.police = c.police.nom;
  f.gras = c.police.gras ? -1 : 0;
  f.italique = c.police.italique ? -1 : 0;
  f.taillePolice = static_cast<float>(c.police.taille);
}

// The kind-3 record of one 90-character attribute line of record `nomRecord`.
FicheMLD ficheAttribut(const QString &nomRecord, const QString &ligne);
// The attribute line a kind-3 record holds.
QString ligneAttribut(const FicheMLD &f);

// A record whose reserved bytes from `debut` on are blanks, as the generator
// writes the tails of kinds 3 and 4.
QByteArray reserveEnBlancs(int debut);

}  // namespace zo::logique
