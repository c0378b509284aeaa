// The logical canvas: tools, selection, drag and drop, records and sets.

#include "canevasmld.h"

#include "texte.h"

namespace zo::logique {

namespace {

// Both bounds count as inside, so a palette point exactly on 100 or 555 is still accepted by
// ChoisitOutil.
bool dans(double v, double bas, double haut) { return v >= bas && v <= haut; }

// Record names vary in length while the names inside a set line fill fixed fields; both sides must
// be brought to this width before they are compared.
QString nom16(const QString &nom) { return aLargeur(nom, kLongueurNom); }

// The owner or member field of a deleted set: ">" and the first 15
// characters, so that it matches no record any more.
QString nomSupprime(const QString &nom) { return nom16(QStringLiteral(">") + nom16(nom).left(kLongueurNom - 1)); }

// Whether an attribute text holds, at the start of one of its lines, the
// given text.
qsizetype debutDeLigne(const QString &texte, const QString &cherche) {
  // Stepping by whole entries keeps a match inside a description from counting: with 90-character
  // lines, positions 0, 90 and 180 are tried and 95 is not. The bound on p also rules out a match
  // cut off by the end of the text.
  for (qsizetype p = 0; p + cherche.size() <= texte.size(); p += kLongueurEntree)
    if (QStringView(texte).mid(p, cherche.size()) == cherche) return p;
  return -1;
}

}  // namespace

// Both arguments are kept as references, so the model and the drawing state must outlive the
// canvas.
CanevasMLD::CanevasMLD(ModeleMLD &modele, EtatDessin &etatDessin) : m(modele), etat(etatDessin) {}

// ---- Stacking ---------------------------------------------------------------------

const QList<CanevasMLD::Place> &CanevasMLD::pile() { return pile_.ordre({{kRecord, m.NbRecords}, {kSet, m.NbSets}}); }

void CanevasMLD::auPremierPlan(int type, int index) {
  // The current counts go along with each call, so the stacking is asked about the objects as they
  // are numbered now.
  pile_.auPremierPlan({type, index}, {{kRecord, m.NbRecords}, {kSet, m.NbSets}});
}

void CanevasMLD::PremierPlanObjets() {
  // Labels go first and boxes second, because each call puts its object above the earlier ones:
  // the boxes end over all labels, and the highest index ends on top within its kind.
  for (int k = 1; k <= m.NbSets; ++k) auPremierPlan(kSet, k);
  for (int i = 1; i <= m.NbRecords; ++i) auPremierPlan(kRecord, i);
}

// ---- Tools ---------------------------------------------------------------------------

void CanevasMLD::ChoisitOutil(double x, double y) {
  // The selection goes before the point is tested, so even a press beside the tool strip drops it.
  AnnuleSelection();
  if (!dans(x, 100, 555) || !dans(y, 105, 2025)) return;
  // The band whose lower limit y exceeds; a point on y = 105 keeps the tool.
  if (y > 1545)
    m.OUTIL = kOutilSet;
  else if (y > 1065)
    m.OUTIL = kOutilRecord;
  else if (y > 585)
    m.OUTIL = kLasso;
  else if (y > 105)
    m.OUTIL = kPointeur;
  // Every mark is first put in the pointer's state; the switch then states only what differs for
  // the other three tools. A new tool needs its own reset here, or its mark would stay on after a
  // change.
  etat.m3[kDictionnaireRecords].Checked = etat.m3[kDictionnaireSets].Checked = false;
  etat.MT[kMenuPointeur].Checked = true;
  for (int k = kMenuLasso; k <= kMenuSet; ++k) etat.MT[k].Checked = false;
  ElementMenu &toutSelectionner = etat.M2[kEditerToutSelectionner];
  pointeurCroix = false;
  toutSelectionner.Enabled = false;
  switch (outil()) {
    case kLasso:
      etat.MT[kMenuPointeur].Checked = false;
      etat.MT[kMenuLasso].Checked = true;
      // Selecting everything is offered only with the lasso, and not at zoom level 0.
      if (m.NiveauZoom != 0) toutSelectionner.Enabled = true;
      pointeurCroix = true;
      break;
    case kOutilRecord:
      etat.MT[kMenuPointeur].Checked = false;
      etat.MT[kMenuRecord].Checked = true;
      etat.m3[kDictionnaireRecords].Checked = true;
      break;
    case kOutilSet:
      etat.MT[kMenuPointeur].Checked = false;
      etat.MT[kMenuSet].Checked = true;
      etat.m3[kDictionnaireSets].Checked = true;
      break;
    default: break;
  }
}

void CanevasMLD::termineLasso() {
  if (outil() == kLasso) AnnuleSelection();
}

void CanevasMLD::annuleSetEnCours() {
  if (outil() == kOutilSet) CacheTire();
}

// ---- Palette, menu ----------------------------------------------------------------------

void CanevasMLD::Image1_MouseDown(int bouton, double x, double y) {
  AnnuleSelection();
  if (outil() == kOutilSet) CacheTire();
  // The tool comes from DecalageX and DecalageY, not from x and y, so pressePalette must run first
  // and accept the press.
  if (pressePalette(bouton, x, y)) ChoisitOutil(DecalageX, DecalageY);
}

// A click brings no position of its own, so the offsets still held from the mouse handling stand
// in for it.
void CanevasMLD::Image1_Click() { ChoisitOutil(DecalageX, DecalageY); }

void CanevasMLD::MT_Click(int k) {
  // One height inside each band of ChoisitOutil, so that the menu takes the same path as a palette
  // press. For k = 3 the height is 1100, above 1065 and not above 1545, which gives the record
  // tool. Moving a band limit means checking these values too.
  static constexpr int kHauteurs[] = {110, 600, 1100, 1600};
  if (k < kMenuPointeur || k > kMenuSet) return;
  ChoisitOutil(330, kHauteurs[k - 1]);
}

// ---- Canvas -------------------------------------------------------------------------------

void CanevasMLD::cadre_MouseDown(int, double x, double y) {
  // A lasso is drawn at zoom level 1 only; cadre_MouseUp relies on this through lassoEnCours.
  if (outil() != kLasso || m.NiveauZoom != 1) return;
  AnnuleSelection();
  commenceLasso(x, y);
}

void CanevasMLD::cadre_MouseMove(double x, double y) {
  // The position is passed on for every tool, since CreeRecord later needs SourisX and SourisY;
  // the last argument tells whether a lasso may follow the mouse.
  suitSouris(x, y, outil() == kLasso);
  if (outil() == kOutilSet) {
    nouveauSet.x2 = rond(x);
    nouveauSet.y2 = rond(y);
    // No test for a begun set is needed here: SuitElastique returns at once when SetEnCours is
    // false.
    SuitElastique();
  }
}

void CanevasMLD::cadre_MouseUp(int, double x, double y) {
  if (outil() != kLasso || !lassoEnCours()) return;
  // The lasso must be closed at its final corner before the objects are tested against it.
  fermeLasso(x, y);
  // A set counts by its two ends; where its label lies does not matter.
  for (int k = 1; k <= m.NbSets; ++k) {
    if (m.sets[k].estSupprime()) continue;
    const Set s = DecodeSet(m.sets[k].Tag);
    if (pointDansLasso(s.x1, s.y1) && pointDansLasso(s.x2, s.y2)) {
      // SelectionneSet and SelectionneRecord take no index and read ObjetCourant, so it has to be
      // set before each call.
      m.ObjetCourant = static_cast<qint16>(k);
      SelectionneSet();
    }
    PremierPlanSet(k);
  }
  // The loop above has just raised every live label; raising the visible boxes now puts them back
  // over the labels. The next loop then lifts the selected boxes above the others.
  PremierPlanRecords();
  for (int i = 1; i <= m.NbRecords; ++i) {
    const BoiteRecord &b = m.record[i];
    // A deleted box keeps its slot in the array and is recognised here by Enabled being false.
    if (!b.Enabled) continue;
    if (boiteDansLasso(b.Left, b.Top, b.Width, b.Height)) {
      m.ObjetCourant = static_cast<qint16>(i);
      SelectionneRecord();
      auPremierPlan(kRecord, i);
    }
  }
  // The count covers sets and records together: one record plus one set makes 2 and leaves the
  // delete entry off.
  etat.M2[kEditerEffacer].Enabled = m.NbSelectionnes == 1;
}

void CanevasMLD::cadre_Click() {
  switch (outil()) {
    // A click on the bare canvas places a record with the record tool, but abandons the set being
    // drawn with the set tool, since a set must end on a record.
    case kOutilRecord: CreeRecord(); break;
    case kOutilSet: CacheTire(); break;
    default: break;
  }
}

// The box array grows with the model up to what the 16-bit record counter
// holds; past it the record is refused and nothing changes.
void CanevasMLD::CreeRecord() {
  if (!m.tientDansLesCompteurs(1, 0)) {
    MsgBox(QStringLiteral("Maximum d'objets atteint !"), vbExclamation, QStringLiteral("Erreur !"));
    return;
  }
  m.ModeleModifie = true;
  const int n = m.ajouteRecord();
  // The reference is taken after ajouteRecord, because growing the array may move the boxes.
  BoiteRecord &b = m.record[n];
  b.Left = SourisX;
  b.Top = SourisY;
  b.Caption = QStringLiteral("Objet") + QString::number(n);
  b.Visible = true;
  auPremierPlan(kRecord, n);
  etat.NommeNouveauModele();
}

// ---- Record boxes and set labels ------------------------------------------------------------

bool CanevasMLD::dejaRelies(int i, int j) const {
  // Fixed-width names make the first 32 characters of a set line, owner then member, comparable as
  // one piece. A deleted set does not match, as its fields were given a leading ">" by retireSet.
  const QString a = nom16(m.record[i].nom()), b = nom16(m.record[j].nom());
  for (int k = 1; k <= m.NbSets; ++k) {
    const QString debut = m.sets[k].Tag.left(2 * kLongueurNom);
    if (debut == a + b || debut == b + a) return true;
  }
  return false;
}

void CanevasMLD::record_MouseDown(int i, int bouton, double x, double y) {
  // Set before any branch: the popup menu, the drag and, through CreeSet, the migration of the
  // identifier all take the pressed record from here.
  m.ObjetCourant = static_cast<qint16>(i);
  const BoiteRecord &b = m.record[i];
  if (bouton == kBoutonDroit && outil() == kPointeur) {
    if (menuObjet) menuObjet(kRecord);
    return;
  }
  if (outil() == kLasso && m.NiveauZoom <= 1) {
    // The press just notes which record is held. The marking waits for record_DragOver, which
    // checks TypeSelection and ObjetSelectionne against these values.
    AnnuleSelection();
    TypeSelection = kSelectionRecord;
    ObjetSelectionne = i;
  }
  if (outil() != kOutilSet) {
    demarreGlisse(kGlisseRecord, x, y, b.Left, b.Top);
    return;
  }
  // The set tool: the first press holds the owner, a press on another
  // record ends the set there.
  if (!SetEnCours) {
    nouveauSet.proprietaire = b.nom();
    nouveauSet.x1 = rond(b.Left + b.Width / 2);
    nouveauSet.y1 = rond(b.Top + b.Height / 2);
    // -999 means that no earlier mouse position is known, so the first call of SuitElastique
    // stores a point without drawing a line to a stale one.
    DecalageX = DecalageY = -999;
    RecordOrigine = i;
    SetEnCours = true;
    auPremierPlan(kRecord, i);
    return;
  }
  // A second press on the owner, or on a record already joined to it, is ignored and the set stays
  // open for another target.
  if (i == RecordOrigine) return;
  nouveauSet.membre = b.nom();
  if (dejaRelies(RecordOrigine, i)) return;
  nouveauSet.x2 = rond(b.Left + b.Width / 2);
  nouveauSet.y2 = rond(b.Top + b.Height / 2);
  CreeSet();
}

void CanevasMLD::record_MouseMove(int i, double x, double y) {
  if (outil() != kOutilSet || !SetEnCours) return;
  // The position is relative to the box, the rubber band to the canvas: x = 50 in a box at Left =
  // 1000 gives 1050.
  nouveauSet.x2 = rond(x + m.record[i].Left);
  nouveauSet.y2 = rond(y + m.record[i].Top);
  SuitElastique();
}

void CanevasMLD::record_DragOver(int i) {
  if (outil() != kLasso || TypeSelection != kSelectionRecord || i != ObjetSelectionne) return;
  m.ObjetCourant = static_cast<qint16>(i);
  // Each call adds one to NbSelectionnes, even for the same record; cadre_DragDrop puts the count
  // right at the drop.
  SelectionneRecord();
  const BoiteRecord &b = m.record[i];
  LassoX1 = rond(b.Left - 10);
  LassoY1 = rond(b.Top - 10);
  LassoX2 = rond(LassoX1 + b.Width);
  LassoY2 = rond(LassoY1 + b.Height);
  if (m.NiveauZoom != 0) etat.M2[kEditerEffacer].Enabled = true;
}

void CanevasMLD::record_DblClick(int i) {
  if (outil() != kPointeur) return;
  m.ObjetCourant = static_cast<qint16>(i);
  if (ouvreRecord) ouvreRecord(i);
}

void CanevasMLD::sets_MouseDown(int i, int bouton, double x, double y) {
  if (bouton == kBoutonDroit && outil() == kPointeur) {
    m.ObjetCourant = static_cast<qint16>(i);
    if (menuObjet) menuObjet(kSet);
    return;
  }
  if (outil() == kLasso && m.NiveauZoom <= 1) {
    // With the lasso a press on a label only clears the old selection and notes the label;
    // sets_Click does the marking, at zoom level 1.
    AnnuleSelection();
    TypeSelection = kSelectionSet;
    ObjetSelectionne = i;
  }
  if (outil() == kPointeur) {
    m.ObjetCourant = static_cast<qint16>(i);
    demarreGlisse(kGlisseSet, x, y, m.sets[i].Left, m.sets[i].Top);
  }
}

void CanevasMLD::sets_Click(int i) {
  if (outil() != kLasso || m.NiveauZoom != 1) return;
  AnnuleSelection();
  TypeSelection = kSelectionSet;
  m.ObjetCourant = static_cast<qint16>(i);
  SelectionneSet();
  PremierPlanRecords();
  // Cutting and copying are switched on by selected records, so they are off for a set selected
  // alone.
  activeCouperCopier(false);
  etat.M2[kEditerEffacer].Enabled = true;
}

// ---- Drop -----------------------------------------------------------------------------------

QRectF CanevasMLD::rectangleGlisse() const {
  const int i = m.ObjetCourant;
  switch (TypeGlisse) {
    case kGlissePalette: return {Image1Left, Image1Top, kLargeurPalette, kHauteurPalette};
    case kGlisseRecord:
      // Slots are numbered from 1. An index outside the model gives an empty rectangle instead of
      // reading past the array.
      if (i < 1 || i > m.NbRecords) return {};
      return {m.record[i].Left, m.record[i].Top, m.record[i].Width, m.record[i].Height};
    case kGlisseSet:
      if (i < 1 || i > m.NbSets) return {};
      return {m.sets[i].Left, m.sets[i].Top, m.sets[i].Width, m.sets[i].Height};
    default: return {};
  }
}

void CanevasMLD::cadre_DragDrop(double x, double y) {
  // Cleared before the index checks, so that a drop that returns early still ends the drag.
  glisseEnCours = false;
  const int i = m.ObjetCourant;
  // The control is placed by its corner, not by the point it was held at: a drop at x = 5000 with
  // an offset of 120 puts the left edge at 4880.
  const double gauche = x - DecalageX, haut = y - DecalageY;
  switch (TypeGlisse) {
    case kGlissePalette:
      Image1Left = gauche;
      Image1Top = haut;
      break;
    case kGlisseRecord: {
      if (i < 1 || i > m.NbRecords) return;
      const bool lasso = outil() == kLasso;
      if (lasso) {
        // record_DragOver may have counted this record several times. Restarting from 0 lets
        // SelectionneRecord bring the count to exactly 1, which enables the delete entry below.
        m.NbSelectionnes = 0;
        DeselectionneRecord(ObjetSelectionne);
      }
      BoiteRecord &b = m.record[i];
      b.Left = gauche;
      b.Top = haut;
      if (lasso) {
        SelectionneRecord();
        etat.M2[kEditerEffacer].Enabled = m.NbSelectionnes == 1;
      }
      m.ModeleModifie = true;
      b.BorderStyle = 1;
      m.RetraceSetsRecord();
      break;
    }
    case kGlisseSet: {
      if (i < 1 || i > m.NbSets) return;
      LabelSet &l = m.sets[i];
      l.Left = gauche;
      l.Top = haut;
      m.ModeleModifie = true;
      l.BorderStyle = 0;
      Set set = DecodeSet(l.Tag);
      // The centre of the label is the joint of the set's two lines. The end of trait1 and the
      // start of trait2 must get the same point, and the line in Tag must be encoded again, or the
      // next DecodeSet would bring back the old place.
      set.x3 = rond(l.Left + l.Width / 2);
      set.y3 = rond(l.Top + l.Height / 2);
      m.trait1[i].X2 = m.trait2[i].X1 = set.x3;
      m.trait1[i].Y2 = m.trait2[i].Y1 = set.y3;
      l.Tag = EncodeSet(set);
      break;
    }
    default: break;
  }
}

// ---- Palette ---------------------------------------------------------------------------------

void CanevasMLD::degagePalette() {
  if (!paletteADegager) return;
  QList<QRectF> boites;
  for (int i = 1; i <= m.NbRecords; ++i) {
    const BoiteRecord &b = m.record[i];
    // Only what is shown can be covered by the palette, so hidden boxes and labels are left out.
    if (b.Visible && !b.estSupprime()) boites.append({b.Left, b.Top, b.Width, b.Height});
  }
  for (int i = 1; i <= m.NbSets; ++i) {
    const LabelSet &l = m.sets[i];
    if (l.Visible) boites.append({l.Left, l.Top, l.Width, l.Height});
  }
  placePaletteOuverture(Image1Left, Image1Top, {kLargeurPalette, kHauteurPalette}, {kGauchePalette, kHautPalette},
                        boites);
}

// ---- Scrolling ----------------------------------------------------------------------------------

void CanevasMLD::barreH_Change(int valeur) {
  annuleSetEnCours();
  // The palette is a child of the canvas, so it moves by the same distance the other way and stays
  // put in the window. From 0 to 300 the canvas goes from 100 to -200 and the palette from 150 to
  // 450: 250 in both cases. PositionBarreH must still hold the old value here.
  Image1Left = Image1Left + valeur - etat.PositionBarreH;
  cadreLeft = 100 - valeur;
  etat.PositionBarreH = valeur;
}

void CanevasMLD::barreV_Change(int valeur) {
  annuleSetEnCours();
  Image1Top = Image1Top + valeur - etat.PositionBarreV;
  cadreTop = 100 - valeur;
  etat.PositionBarreV = valeur;
}

void CanevasMLD::barreH_GotFocus() { annuleSetEnCours(); }

// ---- Rubber band, lasso ---------------------------------------------------------------------------

void CanevasMLD::CacheTire() {
  if (!SetEnCours) return;
  Tire.Visible = false;
  // Clearing the flag is enough to drop the set: the next first press overwrites the owner and the
  // first end in nouveauSet.
  SetEnCours = false;
}

// The line follows the mouse one move behind.
void CanevasMLD::SuitElastique() {
  if (outil() != kOutilSet || !SetEnCours) return;
  if (DecalageX != -999 && DecalageY != -999) {
    Tire.X1 = nouveauSet.x1;
    Tire.Y1 = nouveauSet.y1;
    Tire.X2 = DecalageX;
    Tire.Y2 = DecalageY;
    Tire.Visible = true;
  }
  // Stored after the drawing, so that this position becomes the end of the line at the next call.
  DecalageX = nouveauSet.x2;
  DecalageY = nouveauSet.y2;
}

// ---- Sets -----------------------------------------------------------------------------------------

void CanevasMLD::CreeSet() {
  // Past what the 16-bit set counter holds the set is refused, as a load
  // refuses such a model; the rubber band goes.
  if (!m.tientDansLesCompteurs(0, 1)) {
    CacheTire();
    m.signaleTropDObjets();
    return;
  }
  // Called while SetEnCours is still true, since it would otherwise do nothing; the band is hidden
  // just after.
  SuitElastique();
  m.ModeleModifie = true;
  Tire.Visible = false;
  const int n = m.ajouteSet();
  SetEnCours = false;
  Set &s = nouveauSet;
  s.nom = QStringLiteral("Lien") + QString::number(n);
  LabelSet &l = m.sets[n];
  // At zoom level 0 the label shows a bare "O"; the name itself is kept in the set line. The size
  // is adjusted afterwards because it depends on the caption.
  l.Caption = m.NiveauZoom == 0 ? QStringLiteral("O") : s.nom;
  m.ajusteTaille(l);
  // The label starts halfway between the ends: 1000 and 3000 give 2000. The sum is made in double
  // so that two large integers cannot overflow.
  s.x3 = rond((static_cast<double>(s.x1) + s.x2) / 2);
  s.y3 = rond((static_cast<double>(s.y1) + s.y2) / 2);
  m.placeSet(n, s);
  l.Tag = EncodeSet(s);
  auPremierPlan(kSet, n);
  // ObjetCourant is still the member here, as record_MouseDown set it on the press that ended the
  // set.
  migreIdentifiant(m.ObjetCourant);
}

QString CanevasMLD::ligneMigree(int proprietaire) {
  // Attribute text is in Tag only while it is being worked on: it is loaded, copied and cleared
  // again. The copy is a value of its own and survives the clearing.
  m.ChargeAttributsRecord(proprietaire);
  const QString texte = m.record[proprietaire].Tag;
  m.record[proprietaire].Tag.clear();
  // Only when the first "**" of the text is the flags of a line.
  const qsizetype p = texte.indexOf(QLatin1String("**"));
  // Going back from the flag column gives the start of the line. The result is a multiple of the
  // line length only if "**" stands in the flag columns; two stars inside a name or a description
  // give a remainder and no line.
  const qsizetype debut = p - (EntreeAttribut::kColonneCle - 1);
  if (p < 0 || debut % kLongueurEntree != 0) return {};
  EntreeAttribut e = EntreeAttribut::depuisTexte(texte.mid(debut, kLongueurEntree));
  e.primaire = QStringLiteral(" ");
  return e.texte();
}

void CanevasMLD::recompose(int i) {
  if (!m.AfficheAttributs) return;
  // The caption goes back to the bare name before the box is composed again. ObjetCourant tells
  // ComposeBoiteRecord which box is meant, and is left changed for the caller.
  m.record[i].Caption = m.record[i].nom();
  m.ObjetCourant = static_cast<qint16>(i);
  m.ComposeBoiteRecord();
}

// The owner's first identifier attribute goes into the member, flags
// "* ", unless a line of the member already bears its name.
void CanevasMLD::migreIdentifiant(int membre) {
  const QString ligne = ligneMigree(RecordOrigine);
  if (ligne.isEmpty()) return;
  m.ChargeAttributsRecord(membre);
  QString &texte = m.record[membre].Tag;
  // Only the name field is compared, so a member attribute of the same name stays as it is,
  // whatever its format or size.
  if (debutDeLigne(texte, ligne.left(kLongueurNom)) < 0) {
    texte += ligne;
    if (m.RangeAttributsRecord(membre)) recompose(membre);
  }
  m.record[membre].Tag.clear();
}

void CanevasMLD::RetireCleMigree(const QString &ligneSet) {
  // Finds a live record by its fixed-width name, 0 if there is none. The loop runs on after a
  // match, so the highest index wins among equal names.
  const auto dernier = [this](const QString &nom) {
    int trouve = 0;
    for (int i = 1; i <= m.NbRecords; ++i)
      if (!m.record[i].estSupprime() && nom16(m.record[i].nom()) == nom) trouve = i;
    return trouve;
  };
  // The line must be the one from before retireSet: afterwards its names start with ">", no record
  // is found and nothing is removed.
  const Set set = DecodeSet(ligneSet);
  RecordOrigine = dernier(set.proprietaire);
  RecordDestination = dernier(set.membre);
  if (RecordOrigine == 0 || RecordDestination == 0) return;
  const QString ligne = ligneMigree(RecordOrigine);
  if (ligne.isEmpty()) return;
  m.ChargeAttributsRecord(RecordDestination);
  QString &texte = m.record[RecordDestination].Tag;
  // The whole line is compared, not just the name, so an attribute changed in the member since the
  // migration is kept.
  const qsizetype q = debutDeLigne(texte, ligne);
  if (q < 0) {
    texte.clear();
    return;
  }
  texte.remove(q, kLongueurEntree);
  m.ObjetCourant = static_cast<qint16>(RecordDestination);
  if (m.RangeAttributsRecord(RecordDestination)) recompose(RecordDestination);
  m.record[RecordDestination].Tag.clear();
}

// ---- Deletion and extent ------------------------------------------------------------------------

void CanevasMLD::retireSet(int k) {
  LabelSet &l = m.sets[k];
  Set set = DecodeSet(l.Tag);
  set.proprietaire = nomSupprime(set.proprietaire);
  set.membre = nomSupprime(set.membre);
  // The slot stays in place, so the numbers of the other sets do not shift.
  l.Tag = EncodeSet(set);
  l.Visible = m.trait1[k].Visible = m.trait2[k].Visible = false;
  l.Caption = QStringLiteral("XXX");
  l.Enabled = false;
}

void CanevasMLD::SupprimeRecordsSelectionnes() {
  for (int i = 1; i <= m.NbRecords; ++i) {
    if (!m.estSelectionne(i)) continue;
    BoiteRecord &b = m.record[i];
    // Read before the "<" goes onto the caption, so that the sets are compared with the name they
    // hold.
    const QString nom = b.nom();
    for (int k = 1; k <= m.NbSets; ++k) {
      const Set set = DecodeSet(m.sets[k].Tag);
      // Set fields are padded with blanks, hence the trimming. A set retired for an earlier record
      // no longer matches and is not retired twice.
      if (Trim(set.proprietaire) != nom && Trim(set.membre) != nom) continue;
      retireSet(k);
    }
    m.marqueSelection(i, false);
    b.Enabled = b.Visible = false;
    b.Caption = QStringLiteral("<") + b.Caption;
    // The deletion is a change: quitting afterwards asks to save.
    m.ModeleModifie = true;
  }
}

void CanevasMLD::EtendueModeleMLD() {
  // The starting value stays when nothing is visible, which lets a caller tell an empty drawing.
  EtendueX = EtendueY = -32767;
  for (int i = 1; i <= m.NbRecords; ++i) {
    const BoiteRecord &b = m.record[i];
    if (!b.Visible) continue;
    EtendueX = std::max(EtendueX, rond(b.Left + b.Width));
    EtendueY = std::max(EtendueY, rond(b.Top + b.Height));
  }
  for (int k = 1; k <= m.NbSets; ++k) {
    if (!m.sets[k].Visible) continue;
    const Set set = DecodeSet(m.sets[k].Tag);
    EtendueX = std::max(EtendueX, set.x2);
    EtendueY = std::max(EtendueY, set.y2);
  }
}

// ---- Selection -----------------------------------------------------------------------------------

void CanevasMLD::activeCouperCopier(bool actif) {
  etat.activeEdition(kEditerCouper, actif);
  etat.activeEdition(kEditerCopier, actif);
}

// Works on ObjetCourant and counts on every call, so selecting a record twice without a reset
// counts it twice. ObjetSelectionne keeps the last one chosen.
void CanevasMLD::SelectionneRecord() {
  const int i = m.ObjetCourant;
  TypeSelection = kSelectionRecord;
  ObjetSelectionne = i;
  m.marqueSelection(i, true);
  ++m.NbSelectionnes;
  if (m.NiveauZoom != 0) activeCouperCopier(true);
}

void CanevasMLD::DeselectionneRecord(int i) {
  // ObjetSelectionne may still be 0 when nothing was chosen. The count is not touched here: both
  // callers set it to 0 themselves.
  if (i < 1 || i > m.NbRecords) return;
  m.marqueSelection(i, false);
  auPremierPlan(kRecord, i);
  activeCouperCopier(false);
}

void CanevasMLD::SelectionneSet() {
  const int i = m.ObjetCourant;
  ObjetSelectionne = i;
  TypeSelection = kSelectionSet;
  ++m.NbSelectionnes;
  m.trait1[i].BorderWidth = m.trait2[i].BorderWidth = 2;
  m.sets[i].BorderStyle = 1;
}

void CanevasMLD::DeselectionneSet(int i) {
  // The border style doubles as the selection mark of a set; an unselected label returns here and
  // keeps its place in the stack.
  if (m.sets[i].BorderStyle == 0) return;
  m.trait1[i].BorderWidth = m.trait2[i].BorderWidth = 1;
  m.sets[i].BorderStyle = 0;
  auPremierPlan(kSet, i);
}

void CanevasMLD::PremierPlanSet(int i) {
  if (!m.sets[i].estSupprime()) auPremierPlan(kSet, i);
}

void CanevasMLD::PremierPlanRecords() {
  for (int i = 1; i <= m.NbRecords; ++i)
    if (m.record[i].Visible) auPremierPlan(kRecord, i);
}

void CanevasMLD::AnnuleSelection() {
  effaceLasso();
  // A count of 0 skips the whole walk, so code that marks an object must also count it, or the
  // mark would stay.
  if (m.NbSelectionnes == 0) return;
  m.NbSelectionnes = 0;
  for (int i = 1; i <= m.NbRecords; ++i)
    if (m.record[i].Visible && m.estSelectionne(i)) DeselectionneRecord(i);
  for (int k = 1; k <= m.NbSets; ++k)
    if (m.sets[k].Visible) DeselectionneSet(k);
  etat.M2[kEditerEffacer].Enabled = false;
}

}  // namespace zo::logique
