// Colours and fonts of the logical objects.

#include "presentationmld.h"

#include <cmath>

#include "texte.h"

namespace zo::logique {

void appliquePoliceMLD(Police &police, const Police &choisie) {
  const QString nom = Trim(choisie.nom);
  if (nom.isEmpty()) return;
  police.nom = nom;
  police.gras = choisie.gras;
  police.italique = choisie.italique;
  if (!std::isfinite(choisie.taille) || choisie.taille <= 0 || choisie.taille > 2048) return;
  police.taille = choisie.taille;
}

namespace {

template <class Controle>
bool memePresentation(const Controle &a, const Controle &b) {
  return a.BackColor == b.BackColor && a.ForeColor == b.ForeColor && a.police.nom == b.police.nom &&
         a.police.gras == b.police.gras && a.police.italique == b.police.italique && a.police.taille == b.police.taille;
}

// One item on a record box or a set label; for a set's background its two
// lines take the line colour too.
template <class Controle>
void appliqueItem(ModeleMLD &m, int item, Controle &c, int set) {
  Plateforme &p = Plateforme::instance();
  switch (item) {
    case CouleurDeFond: {
      const std::optional<qint32> choisie = p.dialogueCouleur(c.BackColor, QStringLiteral("Couleur de fond"));
      if (!choisie) return;
      if (set >= 0) m.trait1[set].BorderColor = m.trait2[set].BorderColor = couleurTrait(*choisie);
      c.BackColor = *choisie;
      break;
    }
    case CouleurDuTexte: {
      const std::optional<qint32> choisie = p.dialogueCouleur(c.ForeColor, QStringLiteral("Couleur du texte"));
      if (!choisie) return;
      c.ForeColor = *choisie;
      break;
    }
    case PolicePresentation: {
      const std::optional<Police> choisie = p.dialoguePolice(c.police, QStringLiteral("Police"));
      if (!choisie) return;
      appliquePoliceMLD(c.police, *choisie);
      // An auto-sized box or label takes the size of its text in the new
      // font and keeps its top left corner; its sets are not re-routed.
      m.ajusteTaille(c);
      break;
    }
    default: break;
  }
}

template <class Controle>
void presente(ModeleMLD &m, int item, QList<Controle> &controles, bool set) {
  const int i = m.ObjetCourant;
  if (i < 0 || i >= controles.size()) return;
  Controle &c = controles[i];
  const Controle avant = c;
  appliqueItem(m, item, c, set ? i : -1);
  // A change on an object is part of the model and must not be lost
  // without a word; the templates are not saved with it.
  if (i != 0 && !memePresentation(avant, c)) m.ModeleModifie = true;
}

}  // namespace

void PresentationMLD(ModeleMLD &m, int objet, int item) {
  SourisSablier();
  if (objet == PresentationRecords)
    presente(m, item, m.record, false);
  else if (objet == PresentationSets)
    presente(m, item, m.sets, true);
  SourisNormale();
}

}  // namespace zo::logique
