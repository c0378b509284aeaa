// Colours and fonts of the conceptual objects.

#include "presentationmcd.h"

#include <cmath>

#include "texte.h"

namespace zo::mcd {

void appliquePoliceChoisie(Controle &c, const Police &choisie) {
  const QString nom = Trim(choisie.nom);
  if (!nom.isEmpty()) c.FontName = nom;
  c.FontBold = choisie.gras;
  c.FontItalic = choisie.italique;
  if (std::isfinite(choisie.taille) && choisie.taille > 0 && choisie.taille <= 2048)
    c.FontSize = static_cast<float>(choisie.taille);
}

namespace {

// The control the item changes, or nullptr when ObjetCourant names none.
Controle *controleCourant(ModeleConceptuel &m, int objet) {
  const int i = m.ObjetCourant;
  QList<Controle> *tableau = nullptr;
  switch (objet) {
    case PresentationIndividus: tableau = &m.Texte1; break;
    case PresentationRelations: tableau = &m.Rel; break;
    case PresentationLiens: tableau = &m.Cardins; break;
    default: return nullptr;
  }
  return i >= 0 && i < tableau->size() ? &(*tableau)[i] : nullptr;
}

// What the model file keeps of a control's presentation.
bool memePresentation(const Controle &a, const Controle &b) {
  return a.BackColor == b.BackColor && a.ForeColor == b.ForeColor && a.FillColor == b.FillColor &&
         a.FontName == b.FontName && a.FontBold == b.FontBold && a.FontItalic == b.FontItalic && a.FontSize == b.FontSize;
}

void appliqueItem(CanevasMCD &canevas, int objet, int item, Controle &c) {
  ModeleConceptuel &m = canevas.m;
  const int i = m.ObjetCourant;
  Plateforme &p = Plateforme::instance();
  switch (item) {
    case CouleurDeFond: {
      const qint32 actuelle = objet == PresentationRelations ? c.FillColor : c.BackColor;
      const std::optional<qint32> choisie = p.dialogueCouleur(actuelle, QStringLiteral("Couleur de fond"));
      if (!choisie) return;
      if (objet == PresentationIndividus) {
        c.BackColor = *choisie;
      } else if (objet == PresentationRelations) {
        c.FillColor = *choisie;
        canevas.DessineEllipse(i, 1);
      } else {
        const qint32 couleur = ModeleConceptuel::couleurTraits(*choisie);
        m.trait1[i].BorderColor = m.trait2[i].BorderColor = couleur;
        c.BackColor = *choisie;
      }
      break;
    }
    case CouleurDuTexte: {
      const std::optional<qint32> choisie = p.dialogueCouleur(c.ForeColor, QStringLiteral("Couleur du texte"));
      if (!choisie) return;
      c.ForeColor = *choisie;
      break;
    }
    case PolicePresentation: {
      const std::optional<Police> choisie = p.dialoguePolice(c.police(), QStringLiteral("Police"));
      if (!choisie) return;
      appliquePoliceChoisie(c, *choisie);
      // An auto-sized box or label takes the size of its text in the new
      // font and keeps its top left corner; its links stay anchored.
      m.ajusteTaille(c);
      break;
    }
    default: break;
  }
}

}  // namespace

void Presentation(CanevasMCD &canevas, int objet, int item) {
  SourisSablier();
  ModeleConceptuel &m = canevas.m;
  if (Controle *c = controleCourant(m, objet)) {
    const Controle avant = *c;
    appliqueItem(canevas, objet, item, *c);
    // A change on an object is part of the model and must not be lost
    // without a word; the templates are not saved with it.
    if (m.ObjetCourant != 0 && !memePresentation(avant, *c)) m.ModeleModifie = true;
  }
  // Every relation shows its name again in its current colour and font,
  // also after Cancel.
  if (objet == PresentationRelations) canevas.RedessineRelations();
  SourisNormale();
}

}  // namespace zo::mcd
