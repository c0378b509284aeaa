// Zoom, panoramic view and the display options of the conceptual canvas.

#include "affichagemcd.h"

#include <cmath>

#include "texte.h"
#include "travailpatience.h"
#include "menufichiermcd.h"

namespace zo::mcd {

namespace {

// A name that begins with '<' marks a deleted object. Its slot stays in the array so that the
// other indexes do not move, and the zoom loops step over it.
bool supprime(const QString &nom) { return nom.startsWith(QLatin1Char('<')); }

}  // namespace

// Both members are references, so the canvas and its model must outlive this object.
OptionsMCD::OptionsMCD(CanevasMCD &canevas) : c(canevas), m(canevas.m) {}

// Keeps a menu entry and its bar button in the same state; a negative bouton stands for a command
// without a button.
void OptionsMCD::enable(ElementMenu &item, int bouton, bool actif) {
  item.Enabled = actif;
  if (bouton >= 0) m.fenetre.st[bouton].Enabled = actif;
}

void OptionsMCD::depassement() { signaleDepassement(); }

void OptionsMCD::patience() {
  if (montrePatience)
    montrePatience();
  else
    Patience_GotFocus();
}

// ---- The menu ------------------------------------------------------------------------

void OptionsMCD::M4_Click(int index) {
  // Mouse work that is half done is dropped before any command, because its points would not
  // follow a change of scale.
  c.termineLasso();
  c.annuleLienEnCours();
  EtatFenetre &f = m.fenetre;
  switch (index) {
    case kOptionsZoomAvant: zoom(1); break;
    case kOptionsZoomArriere: zoom(-1); break;
    case kOptionsVuePanoramique:
      // The caption of the menu entry is the state: it decides between entering and leaving, and
      // BasculeVuePanoramique swaps it. The text here and there must stay identical.
      CoefZoom = f.M4[kOptionsVuePanoramique].Caption == QStringLiteral("&Vue panoramique") ? kEntreePanoramique
                                                                                            : kSortiePanoramique;
      Reponse = TravailPanoramique;
      patience();
      f.cadreVisible = true;
      // The job records the ellipses through DessineEllipse, which resets the name place to 0;
      // this call sets the names again.
      c.RedessineRelations();
      break;
    case kOptionsOutils:
      f.M4[kOptionsOutils].Checked = !f.M4[kOptionsOutils].Checked;
      f.Image1Visible = f.M4[kOptionsOutils].Checked;
      break;
    case kOptionsAfficheProprietes:
      SourisSablier();
      f.cadreVisible = false;
      Reponse = TravailProprietes;
      if (m.NbObjets > 0) patience();
      f.M4[kOptionsAfficheProprietes].Checked = !f.M4[kOptionsAfficheProprietes].Checked;
      // Adding or removing property lines changes the box sizes and so moves the link ends; with
      // taut links on, the bends are computed again.
      if (f.M4[kOptionsLiensTendus].Checked) M4_Click(kOptionsTendreLiens);
      f.cadreVisible = true;
      SourisNormale();
      break;
    case kOptionsLiensTendus: f.M4[kOptionsLiensTendus].Checked = !f.M4[kOptionsLiensTendus].Checked; break;
    case kOptionsTendreLiens:
      SourisSablier();
      f.cadreVisible = false;
      if (m.NbObjets > 0) TendLiens();
      f.cadreVisible = true;
      SourisNormale();
      break;
    case kOptionsReafficher:
      SourisSablier();
      RetraceLiens();
      c.RedessineRelations();
      c.RafraichitIndividus();
      SourisNormale();
      break;
    default: break;
  }
}

void OptionsMCD::zoom(int pas) {
  // The zooms are off in the panoramic view.
  if (m.NiveauZoom == 0) return;
  if (pas > 0) {
    // At level 3, or with nothing on the canvas, zooming in changes nothing but the menu states.
    if (m.NiveauZoom > 2 || (m.NbIndividus == 0 && m.NbRelations == 0)) {
      EtatMenusZoom();
      return;
    }
    // The level changes before the job runs, because FacteurZoom reads it there. Zooming in from 1
    // gives level 2, where a 1335 wide box becomes 1602.
    ++m.NiveauZoom;
    CoefZoom = kZoomAvant;
    PasPolice = 3;
  } else {
    if (m.NiveauZoom < 2) {
      EtatMenusZoom();
      return;
    }
    --m.NiveauZoom;
    CoefZoom = kZoomArriere;
    PasPolice = -3;
  }
  Reponse = TravailZoom;
  patience();
  m.fenetre.cadreVisible = true;
  c.RedessineRelations();
  EtatMenusZoom();
}

// Runs the job described by Reponse, CoefZoom and PasPolice, which the caller must have set.
// Reponse is not cleared, so the form must call this once per showing: a second call would toggle
// the property lines back.
void OptionsMCD::Patience_GotFocus() {
  SourisSablier();
  switch (Reponse) {
    case TravailPanoramique: BasculeVuePanoramique(); break;
    case TravailProprietes:
      if (!m.AfficheProprietes)
        c.MontreProprietes();
      else
        CacheProprietes();
      break;
    case TravailZoom: AppliqueZoom(); break;
    default: break;
  }
  SourisNormale();
}

void OptionsMCD::EtatMenusZoom() {
  EtatFenetre &f = m.fenetre;
  // Both zooms are first switched on, then the limits of the current level switch off what does
  // not apply.
  enable(f.M4[kOptionsZoomAvant], kBarreZoomAvant, true);
  enable(f.M4[kOptionsZoomArriere], kBarreZoomArriere, true);
  if (m.NiveauZoom == 1) {
    enable(f.M4[kOptionsZoomArriere], kBarreZoomArriere, false);
    enable(f.M4[kOptionsVuePanoramique], kBarrePanoramique, true);
    if (c.outil() == kLasso) f.M2[kEditerToutSelectionner].Enabled = true;
  }
  if (m.NiveauZoom == 3) enable(f.M4[kOptionsZoomAvant], kBarreZoomAvant, false);
  if (m.NiveauZoom != 1) {
    // k is the menu index and also the offset from kBarreCouper, so these commands need the same
    // order in menu and bar. A return to level 1 does not switch them on here; selecting an object
    // switches on cut and copy.
    for (int k = kEditerCouper; k <= kEditerColler; ++k) enable(f.M2[k], kBarreCouper + k, false);
    f.M2[kEditerToutSelectionner].Enabled = false;
    enable(f.M4[kOptionsVuePanoramique], kBarrePanoramique, false);
  }
}

// ---- The jobs ----------------------------------------------------------------------------

void OptionsMCD::changeTaillePolice(Controle &controle) {
  // tailleChangee gives no value when the new size is refused; the font then stays as it was and
  // the job goes on. Example: 9 points with PasPolice 3 become 12.
  if (const std::optional<double> taille = tailleChangee(controle.FontSize, PasPolice))
    controle.FontSize = static_cast<float>(*taille);
  else
    depassement();
}

void OptionsMCD::echelonneLien(int k) {
  Lien l = m.lien(k);
  // Scales the two ends and the bend in place. With a factor of 1.2 a coordinate of 500 becomes
  // 600; the rounded values are what gets stored, so the next step starts from them.
  for (QPoint *p : {&l.pointRelation, &l.pointIndividu, &l.coude})
    for (int *v : {&p->rx(), &p->ry()}) *v = static_cast<int>(arrondi(static_cast<double>(*v) * static_cast<double>(CoefZoom)));
  m.EcritLien(k, l);
  m.placeTraits(k, l);
  m.centreEtiquette(k, l);
}

void OptionsMCD::AppliqueZoom() {
  m.fenetre.cadreVisible = false;
  for (int k = 1; k <= m.NbLiens; ++k) m.trait1[k].Visible = m.trait2[k].Visible = m.Cardins[k].Visible = false;
  c.FacteurZoom();

  // Slot 0 holds no named object. It is rescaled with the others to stay at the current scale, but
  // it is not shown.
  for (int i = 0; i <= m.NbIndividus; ++i) {
    if (i >= 1 && supprime(m.NomsIndividus[i])) continue;
    Controle &b = m.Texte1[i];
    b.Visible = false;
    changeTaillePolice(b);
    if (!m.AfficheProprietes) {
      b.Height = fois(b.Height, CoefZoom);
      b.Width = fois(b.Width, CoefZoom);
    }
    b.Top = fois(b.Top, CoefZoom);
    b.Left = fois(b.Left, CoefZoom);
    // A box showing its property lines keeps its automatic size, which
    // follows the new font.
    m.ajusteTaille(b);
    if (i >= 1) b.Visible = true;
  }

  for (int r = 0; r <= m.NbRelations; ++r) {
    if (r >= 1 && supprime(m.NomsRelations[r])) continue;
    Controle &b = m.Rel[r];
    b.Visible = false;
    changeTaillePolice(b);
    b.Top = fois(b.Top, CoefZoom);
    b.Left = fois(b.Left, CoefZoom);
    b.Width = fois(b.Width, CoefZoom);
    b.Height = fois(b.Height, CoefZoom);
    c.DessineEllipse(r, 1);
    if (r >= 1) b.Visible = true;
  }

  for (int k = 1; k <= m.NbLiens; ++k) {
    if (m.lienSupprime(k)) continue;
    Controle &e = m.Cardins[k];
    changeTaillePolice(e);
    // The label takes the size of its new font first, because echelonneLien then centres it on the
    // link.
    m.ajusteTaille(e);
    echelonneLien(k);
    m.trait1[k].Visible = m.trait2[k].Visible = e.Visible = true;
  }
}

void OptionsMCD::BasculeVuePanoramique() {
  EtatFenetre &f = m.fenetre;
  const bool entree = CoefZoom != kSortiePanoramique;
  // The commands that open, save or edit are off in the panoramic view.
  const bool actif = !entree;
  // Level 0 stands for the panoramic view; leaving it leads to level 1, whatever the level was
  // called before.
  m.NiveauZoom = entree ? 0 : 1;
  f.M4[kOptionsVuePanoramique].Caption = entree ? QStringLiteral("&Vue normale") : QStringLiteral("&Vue panoramique");
  // mid(1) drops the leading '&', so "&Vue normale" reads "Vue normale" on the bar.
  f.st[kBarrePanoramique].Caption = f.M4[kOptionsVuePanoramique].Caption.mid(1);
  enable(f.M1[FichierOuvrir], 1, actif);
  enable(f.M1[FichierEnregistrer], 2, actif);
  enable(f.M1[FichierExporter], -1, actif);
  enable(f.M1[FichierGenererMLD], 4, actif);
  enable(f.M1[FichierImporter], -1, actif);
  f.Editer.Enabled = actif;
  enable(f.M4[kOptionsZoomAvant], kBarreZoomAvant, actif);
  // Zooming out is not switched on when leaving, since level 1 is already the lowest zoom.
  if (entree) enable(f.M4[kOptionsZoomArriere], kBarreZoomArriere, false);
  enable(f.M4[kOptionsAfficheProprietes], kBarreProprietes, actif);
  f.M4[kOptionsAfficheProprietes].Checked = false;

  f.cadreVisible = false;
  // A box moves with the zoom factor; entering, it takes the default box size
  // at that factor, leaving, its size grows back.
  const auto placePanoramique = [this](Controle &b, bool entree) {
    b.Top = fois(b.Top, CoefZoom);
    b.Left = fois(b.Left, CoefZoom);
    if (entree) {
      // 1335 by 675 is the box of level 1. Entering starts from it and not from the current size,
      // which may have grown with property lines.
      b.Width = fois(1335, CoefZoom);
      b.Height = fois(675, CoefZoom);
    } else {
      b.Width = fois(b.Width, kSortiePanoramique);
      b.Height = fois(b.Height, kSortiePanoramique);
    }
  };
  for (int i = 0; i <= m.NbIndividus; ++i) {
    Controle &b = m.Texte1[i];
    // Automatic size goes off first, so that the fixed size given below holds; the plain name then
    // replaces the property lines.
    b.AutoSize = false;
    if (i >= 1) b.Caption = m.NomsIndividus[i];
    placePanoramique(b, entree);
  }
  for (int r = 0; r <= m.NbRelations; ++r) {
    Controle &b = m.Rel[r];
    placePanoramique(b, entree);
    c.DessineEllipse(r, 1);
  }
  for (int k = 1; k <= m.NbLiens; ++k) {
    if (m.lienSupprime(k)) continue;
    echelonneLien(k);
  }
  // Boxes that lost their property lines have a new centre, so scaling alone would leave the link
  // ends beside it. Without property lines the scaled ends already fit.
  if (entree && m.AfficheProprietes) {
    for (int i = 1; i <= m.NbIndividus; ++i) c.AncreLiensIndividu(i);
    m.AfficheProprietes = false;
  }
  f.cadreVisible = true;
}

void OptionsMCD::CacheProprietes() {
  for (int i = 1; i <= m.NbIndividus; ++i) {
    Controle &b = m.Texte1[i];
    b.Caption = m.NomsIndividus[i];
    c.TailleBoiteIndividu(i);
    b.AutoSize = false;
    // Comes after the resizing, because the link ends are taken from the centre of the box.
    c.AncreLiensIndividu(i);
  }
  m.AfficheProprietes = false;
}

void OptionsMCD::TendLiens() {
  for (int k = 1; k <= m.NbLiens; ++k) {
    if (m.lienSupprime(k)) continue;
    Lien l = m.lien(k);
    const Controle &e = m.Cardins[k];
    const auto tendu = [](int a, int b, double taille) {
      // Halfway between the ends, shifted by half the label less 100. Ends at 1000 and 3000 with a
      // label 300 wide give (4000 + 300) / 2 - 100 = 2050.
      return static_cast<int>(arrondi((static_cast<double>(a + b) + taille) / 2 - 100));
    };
    l.coude = {tendu(l.pointRelation.x(), l.pointIndividu.x(), e.Width),
               tendu(l.pointRelation.y(), l.pointIndividu.y(), e.Height)};
    m.EcritLien(k, l);
    m.placeTraits(k, l);
    m.centreEtiquette(k, l);
  }
}

// Draws the links again from their stored points without changing them, then brings the individu
// boxes back in front.
void OptionsMCD::RetraceLiens() {
  for (int k = 1; k <= m.NbLiens; ++k) {
    if (m.lienSupprime(k)) continue;
    const Lien l = m.lien(k);
    m.trait1[k].Visible = m.trait2[k].Visible = m.Cardins[k].Visible = false;
    m.centreEtiquette(k, l);
    m.trait1[k].Visible = m.trait2[k].Visible = m.Cardins[k].Visible = true;
  }
  c.PremierPlanIndividus();
}

}  // namespace zo::mcd
