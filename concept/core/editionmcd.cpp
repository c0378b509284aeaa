// Delete, select all, cut, copy and paste on the conceptual canvas.

#include "editionmcd.h"

#include <QPainter>

#include "couleurs.h"
#include "fichiers.h"
#include "imagetwips.h"
#include "peintremcd.h"
#include "presentationmcd.h"
#include "texte.h"

namespace zo::mcd {

namespace {


// A deleted object's name: "<" followed by the name, cut to 16 characters.
QString nomSupprime(const QString &nom) { return aLargeur(QStringLiteral("<") + nom, kLargeurNom); }
// A deleted link's names: ">" followed by the first 15 characters.
QString nomLienSupprime(const QString &nom) { return aLargeur(QStringLiteral(">") + Left(nom, 15), kLargeurNom); }

// Positions are counted from 1, and a short string is first padded with "0" up to i: marking 5 in
// "01" gives "01000", then writes the fifth character. An i below 1 is ignored.
void marque(QString &marques, int i, QChar valeur) {
  if (i < 1) return;
  if (marques.size() < i) marques += QString(i - marques.size(), QLatin1Char('0'));
  marques[i - 1] = valeur;
}

// A position of the selection relative to its corner, in stored twips.
qint16 relatif(double montree, float echelle, int coin) {
  // The scale applies to the displayed position alone, and the corner is subtracted as it is: 300
  // shown at scale 2 with a corner of 100 gives 500. The result has to fit the 16-bit field of a
  // record.
  return borne16(arrondi(montree * static_cast<double>(echelle) - coin));
}

FicheMCD fiche(TypeFicheMCD type) {
  FicheMCD f;
  f.type = type;
  return f;
}

// The font of a record, each value the control can take.
void policeDe(Controle &c, const FicheMCD &f) {
  // Any nonzero bold or italic value in the record counts as set.
  Police p;
  p.nom = nomPolice(f.police);
  p.gras = f.gras != 0;
  p.italique = f.italique != 0;
  p.taille = f.taillePolice;
  appliquePoliceChoisie(c, p);
}

// Both bounds are included and an empty range finds nothing. The stored names are trimmed but nom
// is compared as given, so callers pass it without padding. 0 can mean "not found" because slots
// start at 1.
int premierPortant(const QList<QString> &noms, int de, int a, const QString &nom) {
  for (int j = de; j <= a; ++j)
    if (Trim(noms[j]) == nom) return j;
  return 0;
}

}  // namespace

// Copy writes this path and paste reads it back, so both must keep going through this function.
QString cheminTamponCopie() { return cheminTampon(QStringLiteral("~master.tmp")); }

EditionMCD::EditionMCD(CanevasMCD &canevas) : c(canevas), m(canevas.m) {}

bool EditionMCD::tamponDisponible() { return tamponRempli(cheminTamponCopie(), kLongueurFicheMCD); }

// Runs one Edit command by its menu index; an unknown index does nothing. Cut is a copy followed
// by a deletion, and the deletion depends on the copy having been written.
void EditionMCD::M2_Click(int index) {
  switch (index) {
    case kEditerCouper:
      // A cut whose copy could not be written deletes nothing.
      if (!CopieSelection()) break;
      // The picture must be drawn before the deletion, because imageSelection skips objects that
      // are hidden or no longer marked.
      CopieImage();
      SupprimeObjetsSelectionnes();
      c.AnnuleSelection();
      // Nothing is selected any more: a second Couper must not replace the
      // buffer that holds the objects just cut with an empty copy.
      m.fenetre.M2[kEditerCouper].Enabled = m.fenetre.M2[kEditerCopier].Enabled = false;
      m.fenetre.st[kBarreCouper].Enabled = m.fenetre.st[kBarreCopier].Enabled = false;
      break;
    case kEditerCopier:
      // A failed write skips the picture, but the selection is dropped in both cases.
      if (CopieSelection()) CopieImage();
      c.AnnuleSelection();
      break;
    case kEditerColler: ColleSelection(); break;
    case kEditerEffacer: Effacer(); break;
    case kEditerToutSelectionner: ToutSelectionner(); break;
    default: break;
  }
}

// ---- Delete -------------------------------------------------------------------------

void EditionMCD::supprimeLien(int k) {
  // The link keeps its slot, so NbLiens and the numbers of the other links do not change; only the
  // live count NbObjets falls. The renamed ends no longer match an object's name, which is how
  // links are found.
  Lien l = m.lien(k);
  l.relation = nomLienSupprime(l.relation);
  l.individu = nomLienSupprime(l.individu);
  m.EcritLien(k, l);
  m.trait1[k].Visible = m.trait2[k].Visible = false;
  Controle &etiquette = m.Cardins[k];
  etiquette.Enabled = etiquette.Visible = false;
  etiquette.Caption = QStringLiteral("XXX");
  --m.NbObjets;
}

// The selection type that marks an object kept for its links: none of the
// deletions below runs.

void EditionMCD::Effacer() {
  // Deletes the single selected object. A link goes at once, while an individu or a relation goes
  // only if no live link names it.
  const int i = c.ObjetSelectionne;
  const TypeObjet type = c.TypeSelection;
  // The range tests keep a selection number such as 0, or one beyond the count, from indexing the
  // arrays below.
  const bool individu = type == kIndividu && i >= 1 && i <= m.NbIndividus;
  const bool relation = type == kRelation && i >= 1 && i <= m.NbRelations;
  const bool lien = type == kLien && i >= 1 && i <= m.NbLiens && !m.lienSupprime(i);
  if (individu || relation) {
    // An object with a live link is not deleted.
    const QString nom = Trim(individu ? m.NomsIndividus[i] : m.NomsRelations[i]);
    // Links refer to their ends by name, not by slot, so the search compares trimmed names on the
    // side that matches the object's kind.
    for (int k = 1; k <= m.NbLiens; ++k) {
      const Lien l = m.lien(k);
      const QString bout = Trim(individu ? l.individu : l.relation);
      if (bout == nom && !m.lienSupprime(k)) {
        c.TypeSelection = kSelectionRefusee;
        MsgBox(QStringLiteral("L'objet posséde des liens\rSupprimez les d'abord"), vbExclamation + vbOKOnly,
               QStringLiteral("Erreur !"));
        break;
      }
    }
  }
  // The selection type is read again from the canvas instead of the local copy, since the link
  // search above may have changed it to kSelectionRefusee.
  if (c.TypeSelection == kIndividu && individu) {
    c.DeselectionneIndividu(i);
    m.Texte1[i].Enabled = m.Texte1[i].Visible = false;
    // The slot remains with its changed name and NbIndividus is not lowered, so the numbers of the
    // other individus still hold.
    m.NomsIndividus[i] = nomSupprime(m.NomsIndividus[i]);
    --m.NbObjets;
    m.ModeleModifie = true;
  } else if (c.TypeSelection == kRelation && relation) {
    c.DeselectionneRelation(i);
    m.Rel[i].Enabled = m.Rel[i].Visible = false;
    m.NomsRelations[i] = nomSupprime(m.NomsRelations[i]);
    --m.NbObjets;
    m.ModeleModifie = true;
  } else if (c.TypeSelection == kLien && lien) {
    supprimeLien(i);
    m.ModeleModifie = true;
  }
  // Reached after a refusal too, so the selection is dropped whether or not something was deleted.
  c.AnnuleSelection();
  c.NbSelectionnes = 0;
}

// The flag chooses which end of the link is compared, and nom must already be trimmed. Skipping
// deleted links keeps NbObjets right: when an individu and a relation joined by one link are both
// cut, the link goes with the individu and is passed over for the relation, so the count falls by
// 3, not 4.
void EditionMCD::supprimeLiensDe(bool individu, const QString &nom) {
  for (int k = 1; k <= m.NbLiens; ++k) {
    if (m.lienSupprime(k)) continue;
    const Lien l = m.lien(k);
    const QString bout = Trim(individu ? l.individu : l.relation);
    if (bout == nom) supprimeLien(k);
  }
}

void EditionMCD::SupprimeObjetsSelectionnes() {
  bool supprime = false;
  for (int i = 1; i <= m.NbIndividus; ++i) {
    if (!c.individuMarque(i)) continue;
    // The links must go before the object is renamed below, because they are found by its current
    // name.
    supprimeLiensDe(true, Trim(m.NomsIndividus[i]));
    marque(m.DescI.Caption, i, QLatin1Char('0'));
    m.Texte1[i].Enabled = m.Texte1[i].Visible = false;
    m.NomsIndividus[i] = nomSupprime(m.NomsIndividus[i]);
    --m.NbObjets;
    supprime = true;
  }
  for (int i = 1; i <= m.NbRelations; ++i) {
    if (!c.relationMarquee(i)) continue;
    supprimeLiensDe(false, Trim(m.NomsRelations[i]));
    marque(m.DescR.Caption, i, QLatin1Char('0'));
    m.Rel[i].Enabled = m.Rel[i].Visible = false;
    m.NomsRelations[i] = nomSupprime(m.NomsRelations[i]);
    --m.NbObjets;
    supprime = true;
  }
  // The model counts as modified only when at least one marked object was deleted.
  if (supprime) m.ModeleModifie = true;
}

// ---- Select all ----------------------------------------------------------------------

void EditionMCD::ToutSelectionner() {
  // The old selection is dropped first, so the calls below start from a count of zero.
  c.AnnuleSelection();
  c.NbSelectionnes = 0;
  // The far lasso corner moves to the window's size because imageSelection takes the bounds of its
  // picture from the lasso.
  c.LassoX2 = static_cast<int>(arrondi(LargeurFenetre));
  c.LassoY2 = static_cast<int>(arrondi(HauteurFenetre));
  for (int k = 1; k <= m.NbLiens; ++k) {
    if (m.lienSupprime(k)) continue;
    // The selection routines take no argument and work on ObjetCourant, so it has to be set before
    // each call.
    m.ObjetCourant = k;
    c.SelectionneLien();
  }
  c.PremierPlanIndividus();
  for (int i = 1; i <= m.NbIndividus; ++i) {
    // Deletion clears Enabled, so this test leaves out the deleted slots.
    if (!m.Texte1[i].Enabled) continue;
    m.ObjetCourant = i;
    c.SelectionneIndividu();
  }
  for (int i = 1; i <= m.NbRelations; ++i) {
    if (!m.Rel[i].Enabled) continue;
    m.ObjetCourant = i;
    c.SelectionneRelation();
  }
}

// ---- Copy -------------------------------------------------------------------------------

QList<FicheMCD> EditionMCD::fichesSelection() {
  // The order of the records is a contract with ColleSelection: individus, relations, links,
  // individu properties, relation properties. Paste reads them in one pass as runs of these kinds,
  // and the objects must exist before the links and properties that name them.
  QList<FicheMCD> fiches;
  const float e = m.Echelle;
  // The slots copied here are remembered so that the property passes at the end visit the same
  // objects.
  QList<int> individus, relations;
  for (int i = 1; i <= m.NbIndividus; ++i) {
    const Controle &b = m.Texte1[i];
    if (!c.individuMarque(i) || !b.Visible) continue;
    FicheMCD f = fiche(FicheIndividu);
    f.nom = Trim(m.NomsIndividus[i]);
    f.version = versionZoCase();
    // Positions are stored relative to the lasso's first corner; paste adds the corner current at
    // that time, which lets the group land elsewhere.
    f.haut = relatif(b.Top, e, c.LassoY1);
    f.gauche = relatif(b.Left, e, c.LassoX1);
    f.description = m.descriptionIndividu(i);
    presentationDepuis(f, b, b.BackColor);
    fiches << f;
    individus << i;
  }
  for (int i = 1; i <= m.NbRelations; ++i) {
    const Controle &r = m.Rel[i];
    if (!c.relationMarquee(i) || !r.Visible) continue;
    FicheMCD f = fiche(FicheRelation);
    f.nom = m.NomsRelations[i];
    f.version = versionZoCase();
    f.haut = relatif(r.Top, e, c.LassoY1);
    f.gauche = relatif(r.Left, e, c.LassoX1);
    f.description = m.descriptionRelation(i);
    presentationDepuis(f, r, r.FillColor);
    fiches << f;
    relations << i;
  }
  // Every selected link, whether its ends are selected or not.
  for (int k = 1; k <= m.NbLiens; ++k) {
    const Controle &etiquette = m.Cardins[k];
    // A nonzero border on the cardinality label is what marks a link as selected.
    if (etiquette.BorderStyle == 0 || m.lienSupprime(k)) continue;
    const Lien l = m.lien(k);
    FicheMCD f = fiche(FicheLien);
    f.nomRelation = l.relation;
    f.nomIndividu = l.individu;
    f.x1 = relatif(l.pointRelation.x(), e, c.LassoX1);
    f.y1 = relatif(l.pointRelation.y(), e, c.LassoY1);
    f.x2 = relatif(l.pointIndividu.x(), e, c.LassoX1);
    f.y2 = relatif(l.pointIndividu.y(), e, c.LassoY1);
    f.x3 = relatif(l.coude.x(), e, c.LassoX1);
    f.y3 = relatif(l.coude.y(), e, c.LassoY1);
    f.cardinalite = etiquette.Caption;
    presentationDepuis(f, etiquette, etiquette.BackColor);
    fiches << f;
  }
  // Properties are flat records, one for each entry, and carry their owner's name so that paste
  // can find the object again. The Tag is filled for the reading and emptied after it.
  for (int i : individus) {
    m.ChargeProprietesIndividu(i);
    for (const QString &texte : decoupeEntrees(m.Texte1[i].Tag)) {
      const EntreePropriete p = EntreePropriete::depuisTexte(texte);
      FicheMCD f = fiche(FicheProprieteIndividu);
      f.proprietaire = Trim(m.NomsIndividus[i]);
      f.nomPropriete = p.nom;
      f.format = p.format;
      f.longueur = borne16(p.valeurLongueur());
      f.identifiant = p.identifiant;
      f.description = p.description;
      fiches << f;
    }
    m.Texte1[i].Tag.clear();
  }
  for (int i : relations) {
    m.ChargeProprietesRelation(i);
    for (const QString &texte : decoupeEntrees(m.Rel[i].Tag)) {
      const EntreePropriete p = EntreePropriete::depuisTexte(texte);
      FicheMCD f = fiche(FicheProprieteRelation);
      f.proprietaire = m.NomsRelations[i];
      f.nomPropriete = p.nom;
      f.format = p.format;
      f.longueur = borne16(p.valeurLongueur());
      // Relation properties have no identifier, so the field is a blank; collePropriete writes the
      // same blank.
      f.identifiant = QStringLiteral(" ");
      f.description = p.description;
      fiches << f;
    }
    m.Rel[i].Tag.clear();
  }
  return fiches;
}

// Returns false when the buffer could not be written, which is what stops a cut from deleting.
// Paste is enabled only after a successful write, and the normal pointer is restored before the
// write so both exits have it.
bool EditionMCD::CopieSelection() {
  SourisSablier();
  const QByteArray octets = encodeFichesMCD(fichesSelection());
  SourisNormale();
  if (!ecritTampon(cheminTamponCopie(), octets)) return false;
  m.fenetre.M2[kEditerColler].Enabled = true;
  m.fenetre.st[kBarreColler].Enabled = true;
  return true;
}

// ---- The clipboard picture ----------------------------------------------------------------

QImage EditionMCD::imageSelection() {
  // The picture covers the lasso rectangle, and the painter is set to twips from the same corner,
  // so the controls' own coordinates are used directly below.
  QImage image = imageTwips(c.LassoX1, c.LassoY1, c.LassoX2, c.LassoY2, PixelsParTwip);
  QPainter p(&image);
  peintEnTwips(p, c.LassoX1, c.LassoY1, PixelsParTwip);
  PeintreMCD peintre(p);
  const auto rond = [](double v) { return static_cast<double>(arrondi(v)); };

  // Lines first, then boxes, then relations: boxes and ellipses cover the
  // ends of the lines.
  for (int k = 1; k <= m.NbLiens; ++k) {
    const Controle &e = m.Cardins[k];
    if (e.BorderStyle == 0 || m.lienSupprime(k)) continue;
    const Lien l = m.lien(k);
    // A label with a white background gets black lines, as white ones would not show on white.
    const qint32 couleur = e.BackColor == kBlanc ? kNoir : e.BackColor;
    const QPointF relation(l.pointRelation), individu(l.pointIndividu), coude(l.coude);
    peintre.trait(relation, coude, couleur);
    peintre.trait(coude, individu, couleur);
    const QRectF r(QPointF(rond(e.Left), rond(e.Top)), QPointF(rond(e.Left + e.Width), rond(e.Top + e.Height)));
    p.fillRect(r, couleurWindows(e.BackColor));
    peintre.texte({rond(e.Left + 20), rond(e.Top + 20)}, e.Caption, e, e.ForeColor);
  }

  // A negative limit means that the property rows are not cut.
  const int limite = limiteLignesBoite(c.etat.MaxLignesBoite);
  for (int i = 1; i <= m.NbIndividus; ++i) {
    Controle &b = m.Texte1[i];
    if (!c.individuMarque(i) || !b.Visible) continue;
    const double L = b.Left, T = b.Top, W = b.Width, H = b.Height, S = b.FontSize;
    peintre.rectangle(QRectF(QPointF(rond(L - 50), rond(T)), QPointF(rond(L + W + 50), rond(T + H))), b.BackColor,
                      kNoir);
    // Heights follow the font size S. With S = 8 the rule lies 320 twips below the top of the box.
    const double regle = rond(T + 40 * S);
    peintre.trait({rond(L - 50), regle}, {rond(L + W + 50), regle}, kNoir);
    peintre.texte({rond(L - 20), rond(T + 10)}, aLargeur(m.NomsIndividus[i], kLargeurNom), b, b.ForeColor);
    if (!m.AfficheProprietes) continue;
    m.ChargeProprietesIndividu(i);
    const QStringList entrees = decoupeEntrees(b.Tag);
    int n = static_cast<int>(entrees.size());
    // With 12 properties and a limit of 10, ten names are drawn and "..." takes the eleventh row.
    const bool coupe = limite >= 0 && n > limite;
    if (coupe) n = limite;
    // The loop adds a row before drawing, so this start lies one row above the first name. With S
    // = 8 it is T + 130, and the names fall at T + 330, just under the rule, then T + 530.
    double y = T + 10 + 15 * S;
    for (int j = 0; j < n; ++j) {
      y += 25 * S;
      peintre.texte({rond(L - 40), rond(y)}, Trim(EntreePropriete::depuisTexte(entrees[j]).nom), b, b.ForeColor);
    }
    if (coupe) peintre.texte({rond(L - 40), rond(y + 25 * S)}, QStringLiteral("..."), b, b.ForeColor);
    b.Tag.clear();
  }

  // Relation names are fitted in the width of their box as the label
  // RELATION (MS Sans Serif 8.25 bold, sized to its text) measures them.
  Controle etiquette;
  etiquette.FontName = QStringLiteral("MS Sans Serif");
  etiquette.FontBold = true;
  etiquette.FontSize = 8.25f;
  etiquette.AutoSize = true;
  p.setRenderHint(QPainter::Antialiasing, true);
  for (int i = 1; i <= m.NbRelations; ++i) {
    const Controle &r = m.Rel[i];
    if (!c.relationMarquee(i) || !r.Visible) continue;
    const double cx = r.Left + r.Width / 2, cy = r.Top + r.Height / 2;
    const double rayon = rond(r.Width / 2);
    QString nom = aLargeur(m.NomsRelations[i], kLargeurNom);
    // One character is dropped for each pass in which the name is still too wide. kLargeurNom
    // passes are enough to go through the whole padded name.
    for (int k = 0; k < kLargeurNom; ++k)
      if (m.vue().tailleTexte(nom, etiquette).width() >= r.Width) nom.chop(1);
    // The ellipse is half as high as it is wide: a relation 1600 wide is drawn with radii of 800
    // and 400.
    peintre.ellipse({cx, cy}, rayon, rayon * 0.5, r.FillColor, kNoir);
    peintre.texte({cx - r.Width / 2 + 200, cy - 120}, Trim(nom), r, r.ForeColor);
  }
  // The painter must let go of the image before it is returned, since a QPainter may not outlive
  // its active use of the device.
  p.end();
  return image;
}

// Needs the selection still marked and visible, so M2_Click calls it before any deletion or
// deselection.
void EditionMCD::CopieImage() {
  const QImage image = imageSelection();
  SourisNormale();
  Plateforme::instance().copieImage(image);
}

// ---- Paste ---------------------------------------------------------------------------------

bool EditionMCD::colleIndividu(const FicheMCD &f, int i0) {
  // False means the object limit refused the record and ends the paste; nothing has been created
  // at that point.
  if (!m.ControleMaxObjets()) return false;
  const int n = m.chargeIndividu();
  Controle &b = m.Texte1[n];
  // i0 is the count of individus before the paste. Links and properties repeat this renaming with
  // the same bound and paste number to find the object again, so the arguments must stay the same
  // in all three places.
  m.NomsIndividus[n] = aLargeur(renommeCollage(f.nom, m.NomsIndividus, i0, NumeroCollage), kLargeurNom);
  b.Top = f.haut + c.LassoY1;
  b.Left = f.gauche + c.LassoX1;
  // A starting size; when properties are displayed, ColleSelection composes the box again once
  // they are stored.
  b.Height = 675;
  b.Width = 1335;
  b.Caption = m.NomsIndividus[n];
  b.BackColor = f.couleurFond;
  b.ForeColor = f.couleurTexte;
  policeDe(b, f);
  b.Visible = true;
  m.setDescriptionIndividu(n, Trim(f.description));
  return true;
}

// Follows colleIndividu, with r0 as the count of relations before the paste and the same meaning
// for a false result.
bool EditionMCD::colleRelation(const FicheMCD &f, int r0) {
  if (!m.ControleMaxObjets()) return false;
  const int n = m.chargeRelation();
  Controle &r = m.Rel[n];
  const QString nom = renommeCollage(f.nom, m.NomsRelations, r0, NumeroCollage);
  r.Top = f.haut + c.LassoY1;
  r.Left = f.gauche + c.LassoX1;
  m.setDescriptionRelation(n, Trim(f.description));
  m.NomsRelations[n] = aLargeur(nom, kLargeurNom);
  r.FillColor = f.couleurFond;
  r.ForeColor = f.couleurTexte;
  policeDe(r, f);
  r.Visible = true;
  return true;
}

bool EditionMCD::colleLien(const FicheMCD &f, int i0, int r0) {
  // The ends go through the same renaming as the pasted objects, so that a link joins the new
  // names rather than the copied ones.
  const QString relation = renommeCollage(f.nomRelation, m.NomsRelations, r0, NumeroCollage);
  const QString individu = renommeCollage(f.nomIndividu, m.NomsIndividus, i0, NumeroCollage);
  // Both ends must name an object of the model, pasted or already there.
  if (!premierPortant(m.NomsRelations, 1, m.NbRelations, relation) ||
      !premierPortant(m.NomsIndividus, 1, m.NbIndividus, individu))
    return true;
  // Tested after the ends, so a link that is skipped for a missing end returns true and does not
  // stop the paste.
  if (!m.ControleMaxObjets()) return false;
  const int n = m.chargeLien();
  Lien l;
  l.relation = aLargeur(relation, kLargeurNom);
  l.individu = aLargeur(individu, kLargeurNom);
  // Turns the relative points back into positions: an x of 400 with the corner at 1000 gives 1400.
  const QPoint origine(c.LassoX1, c.LassoY1);
  l.pointRelation = QPoint(f.x1, f.y1) + origine;
  l.pointIndividu = QPoint(f.x2, f.y2) + origine;
  l.coude = QPoint(f.x3, f.y3) + origine;
  m.trait1[n].BorderColor = m.trait2[n].BorderColor = ModeleConceptuel::couleurTraits(f.couleurFond);
  Controle &e = m.Cardins[n];
  e.BackColor = f.couleurFond;
  e.ForeColor = f.couleurTexte;
  policeDe(e, f);
  m.EcritLien(n, l);
  // The order matters from here: the caption decides the label's size, the size is needed to
  // centre it, and the parts are shown once they are placed.
  e.Caption = f.cardinalite;
  m.ajusteTaille(e);
  m.centreEtiquette(n, l);
  m.placeTraits(n, l);
  m.trait1[n].Visible = m.trait2[n].Visible = e.Visible = true;
  return true;
}

// Adds one property to its pasted owner through a load, append and store of the owner's property
// string.
void EditionMCD::collePropriete(const FicheMCD &f, bool individu, int c0) {
  QList<QString> &noms = individu ? m.NomsIndividus : m.NomsRelations;
  const int n = individu ? m.NbIndividus : m.NbRelations;
  // The search starts after c0, so an object that was there before the paste never receives a
  // property, even under the same name. A property whose owner is not found is dropped.
  const int j = premierPortant(noms, c0 + 1, n, renommeCollage(f.proprietaire, noms, c0, NumeroCollage));
  if (!j) return;
  EntreePropriete e;
  e.nom = f.nomPropriete;
  e.format = f.format;
  e.longueur = QString::number(f.longueur);
  e.identifiant = individu ? f.identifiant : QStringLiteral(" ");
  e.description = f.description;
  Controle &objet = individu ? m.Texte1[j] : m.Rel[j];
  if (individu)
    m.ChargeProprietesIndividu(j);
  else
    m.ChargeProprietesRelation(j);
  // A work file record holds 99 entries; two pasted objects that end up
  // with one name share the first one's record.
  if (objet.Tag.size() / kLongueurEntree >= kEntreesParObjet) {
    // The full record stays as it was in the work file; only the loaded text is discarded and the
    // new property is left out.
    objet.Tag.clear();
    return;
  }
  objet.Tag += e.texte();
  if (individu)
    m.RangeProprietesIndividu(j);
  else
    m.RangeProprietesRelation(j);
}

void EditionMCD::ColleSelection() {
  SourisSablier();
  QByteArray contenu;
  litFichier(cheminTamponCopie(), contenu);  // an absent buffer pastes nothing
  const QList<FicheMCD> fiches = decoupeFichesMCD(contenu);
  // Raised once before any renaming, so all the records of one paste share the same number.
  ++NumeroCollage;
  // These counts separate old objects from pasted ones for the whole run and must be taken before
  // the first object is created.
  const int i0 = m.NbIndividus, r0 = m.NbRelations;

  // Runs by kind; the record that ends a run starts the next one.
  qsizetype r = 0;
  // Gives 0 past the last record, so the loops do not index beyond the list.
  const auto type = [&] { return r < fiches.size() ? fiches[r].type : qint16(0); };
  // The object limit stops the paste at the refused record; what was
  // pasted so far stays, and the paste still ends normally.
  bool arrete = false;
  // A run ends at the first record of another kind, so a record out of order, such as an individu
  // after a link, matches no later run and the rest is left unread.
  for (; !arrete && type() == FicheIndividu; ++r) arrete = !colleIndividu(fiches[r], i0);
  for (; !arrete && type() == FicheRelation; ++r) arrete = !colleRelation(fiches[r], r0);
  for (; !arrete && type() == FicheLien; ++r) arrete = !colleLien(fiches[r], i0, r0);
  // After a refusal the properties are not pasted either, even for the objects already created.
  if (!arrete) {
    for (; type() == FicheProprieteIndividu; ++r) collePropriete(fiches[r], true, i0);
    // The boxes are composed after the whole run of individu properties, so each is laid out once
    // with its complete list.
    if (m.AfficheProprietes)
      for (int i = i0 + 1; i <= m.NbIndividus; ++i) c.ComposeBoiteIndividu(i);
    for (; type() == FicheProprieteRelation; ++r) collePropriete(fiches[r], false, r0);
  }
  finCollage();
}

// The common ending of a complete and of a stopped paste; it also restores the pointer that
// ColleSelection turned into an hourglass.
void EditionMCD::finCollage() {
  m.ModeleModifie = true;
  c.RedessineRelations();
  NommeModeleParDefaut(m);
  c.AnnuleSelection();
  SourisNormale();
}

}  // namespace zo::mcd
