// The conceptual canvas: drawing routines of the objects and the mouse
// handlers of the tools, on the store's controls.

#include "canevasmcd.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QSet>

#include "couleurs.h"
#include "texte.h"
#include "travailpatience.h"

namespace zo::mcd {

namespace {

bool dans(double v, double bas, double haut) { return v >= bas && v <= haut; }

}  // namespace

// Gives -1, meaning no limit, for an empty text, a sign or other non-digit, and a number too large
// for int. "12" gives 12, "-3" gives -1.
int limiteLignesBoite(const QString &max) {
  const QString t = Trim(max);
  if (t.isEmpty()) return -1;
  for (QChar c : t)
    if (!c.isDigit()) return -1;
  bool ok = false;
  const int n = t.toInt(&ok);
  return ok ? n : -1;
}

// An object without properties gives an empty string, which ComposeBoiteIndividu takes as the
// order to show the bare name. With 5 properties and a limit of 3 the result is the name, a rule,
// 3 property lines and "...".
QString texteBoiteIndividu(const QString &nom, const QString &proprietes, int limite) {
  const QStringList entrees = decoupeEntrees(proprietes);
  const int n = static_cast<int>(entrees.size());
  if (n == 0) return QString();
  int k = n;
  // A limit equal to the number of properties cuts nothing, so "..." appears when at least one
  // line is left out. A limit of 0 leaves the name, the rule and "...".
  const bool coupe = limite >= 0 && limite < n;
  if (coupe) k = limite;
  QString texte = Trim(nom) + QLatin1Char('\r') + QString(16, QLatin1Char('_'));
  for (int j = 0; j < k; ++j) {
    const EntreePropriete e = EntreePropriete::depuisTexte(entrees[j]);
    texte += QLatin1Char('\r') + e.identifiant + Trim(e.nom);
  }
  if (coupe) texte += QStringLiteral("\r...");
  return texte;
}

// The order matters: the fonts are installed and this canvas becomes the model's view before the
// label in slot 0 is measured, so that measure already goes through tailleTexte.
CanevasMCD::CanevasMCD(ModeleConceptuel &modele, EtatDessin &etatDessin) : m(modele), etat(etatDessin) {
  installePolicesDeRemplacement();
  m.installeVue(this);
  m.ajusteTaille(m.Cardins[0]);
}

// The model must not keep a pointer to a canvas that is gone; it also has to outlive the canvas
// for this call.
CanevasMCD::~CanevasMCD() { m.installeVue(nullptr); }

// ---- Measuring -------------------------------------------------------------------

QSizeF CanevasMCD::tailleTexte(const QString &texte, const Controle &c) const {
  // Qt font metrics need a GUI application. Without one, as in a console run, the base class gives
  // the size.
  if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) return VueModele::tailleTexte(texte, c);
  MesuresTwips &mesures = mesureTwips(c);
  const QFontMetricsF &mesure = mesures.metrique;
  QString t = texte;
  // Lines are separated by '\r'; dropping '\n' makes "\r\n" count as one break.
  t.remove(QLatin1Char('\n'));
  const QStringList lignes = t.split(QLatin1Char('\r'));
  double largeur = 0;
  for (const QString &l : lignes) {
    // Widths are remembered per font and line, because the same names are measured again at
    // redisplays and zooms.
    auto connue = mesures.largeurs.constFind(l);
    if (connue == mesures.largeurs.cend()) connue = mesures.largeurs.insert(l, mesure.horizontalAdvance(l));
    largeur = std::max(largeur, *connue);
  }
  // An empty text still splits into one empty line, so it keeps the height of one line.
  double hauteur = mesure.height() * static_cast<double>(lignes.size());
  // A border takes one pixel (15 twips) on each side, and the text keeps
  // one pixel from it.
  const double bord = c.BorderStyle ? 60 : 0;
  // Both sides together take 2 x (15 + 15) = 60 twips. Widths are rounded up so that the last
  // letter is not cut.
  return {std::ceil(largeur) + bord, std::ceil(hauteur) + bord};
}

// Finds or creates the metrics of a control's font, together with its store of line widths. A size
// of 0 or less counts as 9 points, which is 180 twips.
CanevasMCD::MesuresTwips &CanevasMCD::mesureTwips(const Controle &c) const {
  // A font sized in twips (20 a point) measures in twips.
  const int taille = std::max(1, static_cast<int>(arrondi((c.FontSize > 0 ? c.FontSize : 9.0) * 20.0)));
  // The key joins everything that changes the measure. The separator keeps a font name ending in
  // digits from running into the size; 9 points, neither bold nor italic, end in "180--".
  const QString cle = c.FontName + QLatin1Char('\x1f') + QString::number(taille) + QLatin1Char(c.FontBold ? 'g' : '-') +
                      QLatin1Char(c.FontItalic ? 'i' : '-');
  auto trouve = mesures_.find(cle);
  if (trouve == mesures_.end()) {
    QFont police(c.FontName);
    // The size in twips is given as pixels, so one unit of these metrics is one twip and no
    // conversion is needed later.
    police.setPixelSize(taille);
    police.setBold(c.FontBold);
    police.setItalic(c.FontItalic);
    trouve = mesures_.emplace(cle, MesuresTwips{QFontMetricsF(police), {}}).first;
  }
  return trouve->second;
}

void CanevasMCD::relationPosee(const ModeleConceptuel &, int i) {
  // The loader prints the name only; the load ends with RedessineRelations.
  DessineEllipse(i, 0);
  // Has to follow DessineEllipse, which resets the name place to 0.
  ImprimeNomRelation(i, 1);
}

// ---- Stacking and relation drawings ---------------------------------------------------

const QList<CanevasMCD::Place> &CanevasMCD::pile() {
  // The current counts go along at each call, so the order covers objects added since the last
  // one. Relations are not part of this stack.
  return pile_.ordre({{kIndividu, m.NbIndividus}, {kLien, m.NbLiens}});
}

void CanevasMCD::auPremierPlan(int type, int index) {
  pile_.auPremierPlan({type, index}, {{kIndividu, m.NbIndividus}, {kLien, m.NbLiens}});
}

// Drops the stacking order and the relation drawings, both of which refer to objects by index and
// would be wrong for another model.
void CanevasMCD::oublie() {
  pile_.oublie();
  dessinsRelations.clear();
}

// A relation that was not drawn yet, or an index out of range, gives the default drawing instead
// of reading past the list.
CanevasMCD::DessinRelation CanevasMCD::dessinRelation(int i) const {
  return i >= 0 && i < dessinsRelations.size() ? dessinsRelations[i] : DessinRelation{};
}

QPointF CanevasMCD::placeNomRelation(int i) const {
  const Controle &c = m.Rel[i];
  // With a 9 point font and a height of 675, place 2 gives (141, 229.5); the other places give
  // (100, 237.5).
  if (dessinRelation(i).placeNom == 2) return {150 - c.FontSize, c.Height / 2 - 12 * c.FontSize};
  return {100, c.Height / 2 - 100};
}

// ---- Object routines ---------------------------------------------------------------

QSizeF CanevasMCD::tailleBoiteNiveau(int niveau) {
  // Each level is 1.2 times the one before, without the fraction: 1335, 1602, then 1922.4 kept as
  // 1922. Other levels give an empty size, which makes TailleBoiteIndividu leave the box alone.
  switch (niveau) {
    case 1: return {1335, 675};
    case 2: return {1602, 810};
    case 3: return {1922, 972};
    default: return {};
  }
}

void CanevasMCD::TailleBoiteIndividu(int i) {
  const QSizeF t = tailleBoiteNiveau(m.NiveauZoom);
  if (t.isEmpty()) return;
  m.Texte1[i].Width = t.width();
  m.Texte1[i].Height = t.height();
}

// Builds the box with property lines. Tag is a buffer for the property text: it is read once the
// properties are loaded and emptied at the end. Indexes out of range and deleted objects are
// ignored.
void CanevasMCD::ComposeBoiteIndividu(int i) {
  if (i < 1 || i > m.NbIndividus || m.NomsIndividus[i].startsWith(QLatin1Char('<'))) return;
  Controle &c = m.Texte1[i];
  m.ChargeProprietesIndividu(i);
  const QString texte = texteBoiteIndividu(m.NomsIndividus[i], c.Tag, limiteLignesBoite(etat.MaxLignesBoite));
  // Automatic size must be off for the fixed size of the bare name to hold; the branch with
  // property lines turns it on again.
  c.AutoSize = false;
  if (texte.isEmpty()) {
    TailleBoiteIndividu(i);
    c.Caption = m.NomsIndividus[i];
  } else {
    c.Visible = true;
    c.Caption = texte;
    c.AutoSize = true;
    m.ajusteTaille(c);
  }
  // The box may have a new size and so a new centre, which the link ends must follow.
  AncreLiensIndividu(i);
  c.Tag.clear();
}

void CanevasMCD::AfficheIndividu(int i) {
  Controle &c = m.Texte1[i];
  // A disabled slot stays as it is; without this test a redisplay would make it visible again.
  if (!c.Enabled) return;
  c.Visible = true;
  if (m.AfficheProprietes)
    ComposeBoiteIndividu(i);
  else
    c.Caption = m.NomsIndividus[i];
}

void CanevasMCD::RafraichitIndividus() {
  for (int i = 1; i <= m.NbIndividus; ++i) AfficheIndividu(i);
}

void CanevasMCD::MontreProprietes() {
  for (int i = 1; i <= m.NbIndividus; ++i) ComposeBoiteIndividu(i);
  m.AfficheProprietes = true;
}

// Raises the boxes in index order, so they end up above the links and the highest index lies on
// top.
void CanevasMCD::PremierPlanIndividus() {
  for (int i = 1; i <= m.NbIndividus; ++i) auPremierPlan(kIndividu, i);
}

// Nothing is painted here: the thickness is recorded for the drawing of the relation, and the list
// grows with default entries up to i. The name place goes back to 0, so ImprimeNomRelation must
// come after this call.
void CanevasMCD::DessineEllipse(int i, int epaisseur) {
  if (i < 0) return;
  while (dessinsRelations.size() <= i) dessinsRelations << DessinRelation{};
  dessinsRelations[i] = DessinRelation{epaisseur, 0};
}

void CanevasMCD::ImprimeNomRelation(int i, int place) {
  if (i < 0) return;
  while (dessinsRelations.size() <= i) dessinsRelations << DessinRelation{};
  dessinsRelations[i].placeNom = place;
}

// Sets the resting look, thickness 1 and name place 2, and so also removes the thick outline of a
// selected relation.
void CanevasMCD::RedessineRelations() {
  for (int i = 1; i <= m.NbRelations; ++i) {
    if (!m.Rel[i].Enabled) continue;
    DessineEllipse(i, 1);
    ImprimeNomRelation(i, 2);
  }
}

namespace {

// Whether the name columns from `colonne` of link record `fiche` hold `nom`
// (trimmed), read in place: most records of a model name another object.
bool lienNomme(const QString &fiche, int colonne, const QString &nom) {
  // Columns count from 1 and mid() from 0, hence the - 1. The view points into fiche and copies
  // nothing; nom must come already trimmed.
  QStringView v = QStringView(fiche).mid(colonne - 1, kLargeurNom);
  while (!v.isEmpty() && v.front() == QLatin1Char(' ')) v = v.mid(1);
  while (!v.isEmpty() && v.back() == QLatin1Char(' ')) v.chop(1);
  return v == nom;
}

}  // namespace

// Links know their objects by name and not by index, so the search compares names and decodes just
// the matching records. The action works on a decoded copy: a change is lost unless it calls
// EcritLien.
void CanevasMCD::pourLiensNommes(int colonne, const QString &nom,
                                 const std::function<void(int k, Lien &lien)> &action) {
  for (int k = 1; k <= m.NbLiens; ++k) {
    if (m.lienSupprime(k)) continue;
    const QString fiche = m.LitLien(k);
    if (!lienNomme(fiche, colonne, nom)) continue;
    Lien l = ModeleConceptuel::DecodeLien(fiche);
    action(k, l);
  }
}

// Moves the individu end of the links to the centre of box i. The bend, the label and the first
// segment stay where they are, so just the end of trait2 is set.
void CanevasMCD::AncreLiensIndividu(int i) {
  const QPoint centre = ModeleConceptuel::centre(m.Texte1[i]);
  pourLiensNommes(Lien::kColonneIndividu, Trim(m.NomsIndividus[i]), [&](int k, Lien &l) {
    l.pointIndividu = centre;
    m.trait2[k].X2 = centre.x();
    m.trait2[k].Y2 = centre.y();
    m.EcritLien(k, l);
  });
}

namespace {

void cacheLien(ModeleConceptuel &m, int k, bool visible) {
  m.trait1[k].Visible = m.trait2[k].Visible = m.Cardins[k].Visible = visible;
}

}  // namespace

// Follows a box that was dropped elsewhere: the box is shown again, then its links are hidden,
// given the new end, and drawn by retraceLien, which makes them visible.
void CanevasMCD::RetraceLiensIndividu(int i) {
  const QPointF centre(m.Texte1[i].Left + m.Texte1[i].Width / 2, m.Texte1[i].Top + m.Texte1[i].Height / 2);
  AfficheIndividu(i);
  pourLiensNommes(Lien::kColonneIndividu, Trim(m.NomsIndividus[i]), [&](int k, Lien &l) {
    cacheLien(m, k, false);
    l.pointIndividu = {rond(centre.x()), rond(centre.y())};
    retraceLien(k, l);
  });
}

void CanevasMCD::RetraceLiensRelation(int i) {
  // The centre is read from the control, so the relation must already be at its new place.
  const QPoint centre = ModeleConceptuel::centre(m.Rel[i]);
  pourLiensNommes(Lien::kColonneRelation, Trim(m.NomsRelations[i]), [&](int k, Lien &l) {
    cacheLien(m, k, false);
    l.pointRelation = centre;
    retraceLien(k, l);
  });
}

void CanevasMCD::retraceLien(int k, Lien &l) {
  // With taut links the bend goes to the middle of the ends: 1000 and 3000 give 2000. Otherwise it
  // keeps the place the user gave it, and the link may form an angle.
  if (m.fenetre.M4[kOptionsLiensTendus].Checked)
    l.coude = {rond((l.pointRelation.x() + l.pointIndividu.x()) / 2.0),
               rond((l.pointRelation.y() + l.pointIndividu.y()) / 2.0)};
  m.EcritLien(k, l);
  m.centreEtiquette(k, l);
  m.placeTraits(k, l);
  cacheLien(m, k, true);
}

// NiveauZoom must already hold the new level when this runs.
void CanevasMCD::FacteurZoom() { m.Echelle = facteurZoom(m.NiveauZoom, m.Echelle); }

// ---- Tools --------------------------------------------------------------------------

void CanevasMCD::ChoisitOutil(double x, double y) {
  // The selection is dropped even when the point lies outside the buttons and the tool does not
  // change.
  AnnuleSelection();
  if (!dans(x, 100, 555) || !dans(y, 105, 2505)) return;
  // The five buttons are 480 twips high and follow one another from 105 to 2505. Example: y = 1305
  // lies between 1065 and 1545 and picks the individu tool.
  if (y > 105 && y <= 585)
    m.OUTIL = kPointeur;
  else if (y > 585 && y <= 1065)
    m.OUTIL = kLasso;
  else if (y > 1065 && y <= 1545)
    m.OUTIL = kOutilIndividu;
  else if (y > 1545 && y <= 2025)
    m.OUTIL = kOutilRelation;
  else if (y > 2025)
    m.OUTIL = kOutilLien;
  etat.M3[kDictionnaireIndividus].Checked = etat.M3[kDictionnaireRelations].Checked = false;
  // The pointer is checked first as the default; the other tools uncheck it below and check their
  // own entry.
  etat.MT[kMenuPointeur].Checked = true;
  for (int k = kMenuLasso; k <= kMenuLien; ++k) etat.MT[k].Checked = false;
  ElementMenu &toutSelectionner = m.fenetre.M2[kEditerToutSelectionner];
  pointeurCroix = false;
  switch (outil()) {
    case kPointeur: toutSelectionner.Enabled = false; break;
    case kLasso:
      etat.MT[kMenuPointeur].Checked = false;
      etat.MT[kMenuLasso].Checked = true;
      // Selecting everything stays off in the panoramic view, which is level 0.
      if (m.NiveauZoom != 0) toutSelectionner.Enabled = true;
      pointeurCroix = true;
      break;
    case kOutilIndividu:
      etat.MT[kMenuPointeur].Checked = false;
      etat.MT[kMenuIndividu].Checked = true;
      etat.M3[kDictionnaireRelations].Checked = true;
      toutSelectionner.Enabled = false;
      break;
    case kOutilRelation:
      etat.MT[kMenuPointeur].Checked = false;
      etat.MT[kMenuRelation].Checked = true;
      etat.M3[kDictionnaireIndividus].Checked = true;
      toutSelectionner.Enabled = false;
      break;
    default:
      etat.MT[kMenuPointeur].Checked = false;
      etat.MT[kMenuLien].Checked = true;
      toutSelectionner.Enabled = false;
      break;
  }
}

void CanevasMCD::termineLasso() {
  if (outil() == kLasso) AnnuleSelection();
}

void CanevasMCD::annuleLienEnCours() {
  if (outil() == kOutilLien) CacheTire();
}

// ---- Palette, menu -----------------------------------------------------------------

void CanevasMCD::Image1_MouseDown(int bouton, double x, double y) {
  AnnuleSelection();
  if (outil() == kOutilLien) CacheTire();
  if (pressePalette(bouton, x, y)) ChoisitOutil(DecalageX, DecalageY);
}

// Takes the point stored at the press, since a click brings no coordinates.
void CanevasMCD::Image1_Click() { ChoisitOutil(DecalageX, DecalageY); }

void CanevasMCD::MT_Click(int k) {
  if (k < kMenuPointeur || k > kMenuLien) return;
  // Aims at the middle of the button so that menu and palette share one path: the first is centred
  // at 345, and each following one lies 480 lower.
  ChoisitOutil(330, 345 + 480 * (k - 1));
}

// ---- Canvas --------------------------------------------------------------------------

void CanevasMCD::cadre_MouseDown(int, double x, double y) {
  // A lasso can be drawn at level 1 alone, while single clicks also select in the panoramic view.
  if (outil() != kLasso || m.NiveauZoom != 1) return;
  AnnuleSelection();
  commenceLasso(x, y);
  PremierPlanIndividus();
}

void CanevasMCD::cadre_MouseMove(double x, double y) {
  suitSouris(x, y, outil() == kLasso);
  if (outil() == kOutilLien) SuitElastique(x, y);
}

void CanevasMCD::cadre_MouseUp(int, double x, double y) {
  if (outil() != kLasso || !lassoEnCours()) return;
  fermeLasso(x, y);
  for (int k = 1; k <= m.NbLiens; ++k) {
    if (m.lienSupprime(k)) continue;
    const Lien l = m.lien(k);
    const auto dansLasso = [this](QPoint p) { return pointDansLasso(p.x(), p.y()); };
    // A link needs both ends and its bend inside the lasso; one bent out of the rectangle is left
    // out.
    if (dansLasso(l.pointRelation) && dansLasso(l.pointIndividu) && dansLasso(l.coude)) {
      // The selection methods take their target from ObjetCourant, so it must be set just before
      // each call.
      m.ObjetCourant = k;
      SelectionneLien();
    }
  }
  // Selecting a link raises it, so the boxes are brought back in front before they are tested.
  PremierPlanIndividus();
  const auto boiteDansLasso = [this](const Controle &c) {
    return SourisCanevas::boiteDansLasso(c.Left, c.Top, c.Width, c.Height);
  };
  for (int i = 1; i <= m.NbIndividus; ++i) {
    if (!m.Texte1[i].Enabled || !boiteDansLasso(m.Texte1[i])) continue;
    m.ObjetCourant = i;
    SelectionneIndividu();
  }
  for (int i = 1; i <= m.NbRelations; ++i) {
    if (!m.Rel[i].Enabled || !boiteDansLasso(m.Rel[i])) continue;
    m.ObjetCourant = i;
    SelectionneRelation();
  }
  // Erasing works on a single object, so a lasso that caught none or several switches it off.
  m.fenetre.M2[kEditerEffacer].Enabled = NbSelectionnes == 1;
}

void CanevasMCD::cadre_Click() {
  switch (outil()) {
    case kOutilIndividu: CreeIndividu(); break;
    case kOutilRelation: CreeRelation(); break;
    // A click on the empty canvas gives up the link that was begun.
    case kOutilLien: CacheTire(); break;
    default: break;
  }
}

void CanevasMCD::CreeIndividu() {
  m.ModeleModifie = true;
  // At the object limit nothing is created, though the model is already marked as modified.
  if (!m.ControleMaxObjets()) return;
  const int n = m.chargeIndividu();
  // The reference is taken after chargeIndividu has added the slot, because growing the array can
  // move its elements.
  Controle &c = m.Texte1[n];
  c.Top = SourisY;
  c.Left = SourisX;
  // Names are padded to a fixed width, which is why comparisons elsewhere trim them first.
  m.NomsIndividus[n] = aLargeur(QStringLiteral("Individu") + QString::number(n), kLargeurNom);
  c.Visible = true;
  c.Caption = m.NomsIndividus[n];
  auPremierPlan(kIndividu, n);
  NommeModeleParDefaut(m);
}

void CanevasMCD::CreeRelation() {
  m.ModeleModifie = true;
  if (!m.ControleMaxObjets()) return;
  const int n = m.chargeRelation();
  Controle &c = m.Rel[n];
  c.Top = SourisY;
  c.Left = SourisX;
  c.Visible = true;
  int numero = n;
  QString nom;
  // Counts up from n until no earlier relation has the name. If the third relation finds
  // "Relation3" taken, it tries "Relation4". The flag ends the outer loop once a full pass finds
  // no match.
  for (bool pris = true; pris;) {
    nom = QStringLiteral("Relation") + QString::number(numero);
    pris = false;
    for (int j = 1; j < n && !pris; ++j) pris = Trim(m.NomsRelations[j]) == nom;
    if (pris) ++numero;
  }
  m.NomsRelations[n] = aLargeur(nom, kLargeurNom);
  DessineEllipse(n, 1);
  ImprimeNomRelation(n, 1);
  NommeModeleParDefaut(m);
}

// ---- Objects ---------------------------------------------------------------------------

void CanevasMCD::pressePourSelection(TypeObjet type, int i) {
  // The press just remembers the object; selectionneParClic completes the selection if the click
  // lands on the same one. Above level 1 nothing can be selected.
  if (m.NiveauZoom > 1) return;
  AnnuleSelection();
  TypeSelection = type;
  ObjetSelectionne = i;
}

void CanevasMCD::pressePointeur(int menu, Glisse glisse, int bouton, double x, double y, const Controle &c) {
  // The right button opens the object's menu if one is connected; the other buttons start a drag
  // from the control's current corner.
  if (bouton == kBoutonDroit) {
    if (menuObjet) menuObjet(menu);
  } else {
    demarreGlisse(glisse, x, y, c.Left, c.Top);
  }
}

// Handles both presses that make a link. The first stores its point in pointRelation, whatever its
// kind, and returns false; the second finishes the link and returns true.
bool CanevasMCD::pressePourLien(TypeObjet extremite, QPoint centre) {
  if (EtatLien == kCadre) {
    lienEnCours.pointRelation = centre;
    // -999 means that no pointer position is known yet, so the first move records one without
    // drawing the rubber band.
    DecalageX = DecalageY = -999;
    EtatLien = extremite;
    return false;
  }
  TermineLien(centre.x(), centre.y());
  return true;
}

void CanevasMCD::Texte1_MouseDown(int i, int bouton, double x, double y) {
  m.ObjetCourant = i;
  switch (outil()) {
    case kPointeur: pressePointeur(kIndividu, kGlisseIndividu, bouton, x, y, m.Texte1[i]); break;
    case kLasso: pressePourSelection(kIndividu, i); break;
    case kOutilLien:
      // A link joins an individu and a relation, so a second press on the same kind is ignored and
      // the link stays open.
      if (EtatLien == kIndividu) break;
      lienEnCours.individu = aLargeur(Trim(m.NomsIndividus[i]), kLargeurNom);
      if (pressePourLien(kIndividu, ModeleConceptuel::centre(m.Texte1[i]))) RafraichitIndividus();
      break;
    default: break;
  }
}

void CanevasMCD::Rel_MouseDown(int i, int bouton, double x, double y) {
  switch (outil()) {
    case kPointeur:
      m.ObjetCourant = i;
      pressePointeur(kRelation, kGlisseRelation, bouton, x, y, m.Rel[i]);
      break;
    case kLasso: pressePourSelection(kRelation, i); break;
    case kOutilLien:
      if (EtatLien == kRelation) break;
      lienEnCours.relation = m.NomsRelations[i];
      pressePourLien(kRelation, ModeleConceptuel::centre(m.Rel[i]));
      break;
    default: break;
  }
}

void CanevasMCD::Cardins_MouseDown(int i, int bouton, double x, double y) {
  switch (outil()) {
    case kPointeur:
      m.ObjetCourant = i;
      pressePointeur(kLien, kGlisseCardinalite, bouton, x, y, m.Cardins[i]);
      break;
    case kLasso: pressePourSelection(kLien, i); break;
    default: break;
  }
}

void CanevasMCD::Texte1_MouseMove(int i, double x, double y) {
  // The position is relative to the box; adding its corner gives canvas coordinates. The band
  // follows over boxes of the kind that can end the link.
  if (outil() == kOutilLien && EtatLien == kRelation) SuitElastique(x + m.Texte1[i].Left, y + m.Texte1[i].Top);
}

void CanevasMCD::Rel_MouseMove(int i, double x, double y) {
  if (outil() == kOutilLien && EtatLien == kIndividu) SuitElastique(x + m.Rel[i].Left, y + m.Rel[i].Top);
}

void CanevasMCD::selectionneParClic(int type, int i) {
  if (outil() != kLasso || m.NiveauZoom > 1) return;
  // The click must match the object remembered at the press, which also cleared the previous
  // selection.
  if (TypeSelection != type || ObjetSelectionne != i) return;
  m.ObjetCourant = i;
  const Controle *c = nullptr;
  switch (type) {
    case kIndividu:
      SelectionneIndividu();
      c = &m.Texte1[i];
      break;
    case kRelation:
      SelectionneRelation();
      c = &m.Rel[i];
      break;
    default:
      SelectionneLien();
      c = &m.Cardins[i];
      break;
  }
  // The lasso bounds are taken from the clicked object: Left 500 and Width 1335 give LassoX1 490
  // and LassoX2 1825.
  LassoX1 = rond(c->Left - 10);
  LassoY1 = rond(c->Top - 10);
  LassoX2 = rond(LassoX1 + c->Width);
  LassoY2 = rond(LassoY1 + c->Height);
  // SelectionneLien raises the link, which would otherwise stay above the boxes.
  if (type == kLien) PremierPlanIndividus();
  if (m.NiveauZoom != 0) m.fenetre.M2[kEditerEffacer].Enabled = true;
}

void CanevasMCD::Texte1_Click(int i) { selectionneParClic(kIndividu, i); }
void CanevasMCD::Rel_Click(int i) { selectionneParClic(kRelation, i); }
void CanevasMCD::Cardins_Click(int i) { selectionneParClic(kLien, i); }

void CanevasMCD::Texte1_DblClick(int i) {
  if (outil() == kPointeur && ouvreDialogue) ouvreDialogue(kIndividu, i);
}
void CanevasMCD::Rel_DblClick(int i) {
  if (outil() == kPointeur && ouvreDialogue) ouvreDialogue(kRelation, i);
}
void CanevasMCD::Cardins_DblClick(int i) {
  if (outil() == kPointeur && ouvreDialogue) ouvreDialogue(kLien, i);
}

// ---- Drop ---------------------------------------------------------------------------

QRectF CanevasMCD::rectangleGlisse() const {
  const auto rect = [](const Controle &c) { return QRectF(c.Left, c.Top, c.Width, c.Height); };
  // ObjetCourant is shared by all object kinds, so it is checked against the count of the dragged
  // kind; an index that does not fit gives an empty rectangle.
  const int i = m.ObjetCourant;
  switch (TypeGlisse) {
    case kGlissePalette: return {Image1Left, Image1Top, kLargeurPalette, kHauteurPalette};
    case kGlisseRelation: return i >= 1 && i <= m.NbRelations ? rect(m.Rel[i]) : QRectF();
    case kGlisseIndividu: return i >= 1 && i <= m.NbIndividus ? rect(m.Texte1[i]) : QRectF();
    case kGlisseCardinalite: return i >= 1 && i <= m.NbLiens ? rect(m.Cardins[i]) : QRectF();
    default: return {};
  }
}

void CanevasMCD::cadre_DragDrop(double x, double y) {
  glisseEnCours = false;
  const int i = m.ObjetCourant;
  // Subtracts the point where the object was held: held 200 from its left edge and dropped at x =
  // 1700, it goes to 1500.
  const double gauche = x - DecalageX, haut = y - DecalageY;
  switch (TypeGlisse) {
    case kGlissePalette:
      // The palette is not part of the model, so moving it does not mark the model as modified.
      Image1Left = gauche;
      Image1Top = haut;
      break;
    case kGlisseRelation:
      if (i < 1 || i > m.NbRelations) return;
      m.Rel[i].Left = gauche;
      m.Rel[i].Top = haut;
      m.ModeleModifie = true;
      // Runs after the new corner is set, because it takes the link ends from the centre of the
      // relation.
      RetraceLiensRelation(i);
      break;
    case kGlisseIndividu:
      if (i < 1 || i > m.NbIndividus) return;
      m.Texte1[i].Left = gauche;
      m.Texte1[i].Top = haut;
      m.ModeleModifie = true;
      RetraceLiensIndividu(i);
      break;
    case kGlisseCardinalite: {
      if (i < 1 || i > m.NbLiens) return;
      Lien l = m.lien(i);
      m.trait1[i].Visible = m.trait2[i].Visible = false;
      m.Cardins[i].Left = gauche;
      m.Cardins[i].Top = haut;
      m.ModeleModifie = true;
      // Dragging the label is how a link is bent: the centre of the label becomes the bend, and
      // both segments are placed again through it.
      l.coude = ModeleConceptuel::centre(m.Cardins[i]);
      m.placeTraits(i, l);
      m.trait1[i].Visible = m.trait2[i].Visible = true;
      m.EcritLien(i, l);
      break;
    }
    default: break;
  }
}

// ---- Palette ---------------------------------------------------------------------------

void CanevasMCD::degagePalette() {
  // Collects the visible boxes, skipping slot 0, so that the palette can be placed with regard to
  // them when the model opens.
  if (!paletteADegager) return;
  QList<QRectF> boites;
  for (const QList<Controle> *liste : {&m.Texte1, &m.Rel})
    for (qsizetype i = 1; i < liste->size(); ++i) {
      const Controle &c = (*liste)[i];
      if (c.Visible) boites.append({c.Left, c.Top, c.Width, c.Height});
    }
  placePaletteOuverture(Image1Left, Image1Top, {kLargeurPalette, kHauteurPalette}, {kGauchePalette, kHautPalette},
                        boites);
}

// ---- Scrolling ------------------------------------------------------------------------

void CanevasMCD::barreH_Change(int valeur) {
  if (outil() == kOutilLien) CacheTire();
  // Moves the palette against the canvas so that it stays still on screen, using the old bar
  // position before it is overwritten. Going from 0 to 300 takes it from 100 to 400 while
  // cadreLeft goes from 100 to -200: the sum stays 200.
  Image1Left = Image1Left - m.PositionBarreH + valeur;
  cadreLeft = 100 - valeur;
  m.PositionBarreH = valeur;
  m.fenetre.barreH.Value = valeur;
}

void CanevasMCD::barreV_Change(int valeur) {
  if (outil() == kOutilLien) CacheTire();
  Image1Top = Image1Top - m.PositionBarreV + valeur;
  cadreTop = 100 - valeur;
  m.PositionBarreV = valeur;
  m.fenetre.barreV.Value = valeur;
}

void CanevasMCD::barreH_GotFocus() {
  if (outil() == kOutilLien) CacheTire();
}

// ---- Rubber band, lasso, links ---------------------------------------------------------

void CanevasMCD::CacheTire() {
  // kCadre means that no link is begun, so there is no rubber band to hide.
  if (EtatLien == kCadre) return;
  tire.Visible = false;
  EtatLien = kCadre;
}

void CanevasMCD::SuitElastique(double x, double y) {
  if (outil() != kOutilLien || EtatLien == kCadre) return;
  // Draws from the pointer to the first point pressed, which waits in pointRelation even when the
  // link began on an individu.
  if (DecalageX != -999 && DecalageY != -999) {
    tire.X1 = x;
    tire.Y1 = y;
    tire.X2 = lienEnCours.pointRelation.x();
    tire.Y2 = lienEnCours.pointRelation.y();
    tire.Visible = true;
  }
  DecalageX = x;
  DecalageY = y;
}

void CanevasMCD::TermineLien(double x, double y) {
  // Must run before EtatLien is reset, since SuitElastique does nothing without a link in
  // progress.
  SuitElastique(x, y);
  m.ModeleModifie = true;
  Lien &l = lienEnCours;
  l.pointIndividu = {rond(x), rond(y)};
  // Started on the individu: the first point pressed is the individu end.
  if (EtatLien == kIndividu) std::swap(l.pointRelation, l.pointIndividu);
  if (!m.ControleMaxObjets()) return;
  EtatLien = kCadre;
  const int n = m.chargeLien();
  Controle &etiquette = m.Cardins[n];
  m.ajusteTaille(etiquette);
  // Centres the label between the ends: 1000 and 3000 with a width of 300 give Left 1850. The bend
  // is then the centre of the label, 2000, so the link starts out straight.
  etiquette.Left = (l.pointRelation.x() + l.pointIndividu.x()) / 2.0 - etiquette.Width / 2;
  etiquette.Top = (l.pointRelation.y() + l.pointIndividu.y()) / 2.0 - etiquette.Height / 2;
  l.coude = ModeleConceptuel::centre(etiquette);
  m.placeTraits(n, l);
  m.trait1[n].Visible = m.trait2[n].Visible = etiquette.Visible = true;
  tire.Visible = false;
  auPremierPlan(kLien, n);
  // The record is written last, once the bend is known.
  m.EcritLien(n, l);
}

// ---- Selection ---------------------------------------------------------------------------

void CanevasMCD::metMarque(QString &marques, int i, QChar valeur) {
  if (i < 1) return;
  // Object i has the character i - 1, and missing places are filled with '0'. Marking object 3 in
  // "1" first gives "100", then "101".
  if (marques.size() < i) marques += QString(i - marques.size(), QLatin1Char('0'));
  marques[i - 1] = valeur;
}

bool CanevasMCD::individuMarque(int i) const {
  // An object beyond the end of the string was not marked yet and counts as not selected.
  return i >= 1 && i <= m.DescI.Caption.size() && m.DescI.Caption[i - 1] == QLatin1Char('1');
}

bool CanevasMCD::relationMarquee(int i) const {
  return i >= 1 && i <= m.DescR.Caption.size() && m.DescR.Caption[i - 1] == QLatin1Char('1');
}

void CanevasMCD::activeCouperCopier(bool actif) {
  m.fenetre.M2[kEditerCouper].Enabled = m.fenetre.M2[kEditerCopier].Enabled = actif;
  m.fenetre.st[kBarreCouper].Enabled = m.fenetre.st[kBarreCopier].Enabled = actif;
}

// Works on ObjetCourant, which the caller sets. In the panoramic view the object is marked but cut
// and copy stay off.
void CanevasMCD::SelectionneIndividu() {
  const int i = m.ObjetCourant;
  ObjetSelectionne = i;
  TypeSelection = kIndividu;
  ++NbSelectionnes;
  metMarque(m.DescI.Caption, i, QLatin1Char('1'));
  if (m.NiveauZoom != 0) activeCouperCopier(true);
}

// Does not lower NbSelectionnes; AnnuleSelection sets the count to 0 before it calls the
// deselection methods.
void CanevasMCD::DeselectionneIndividu(int i) {
  metMarque(m.DescI.Caption, i, QLatin1Char('0'));
  auPremierPlan(kIndividu, i);
  activeCouperCopier(false);
}

void CanevasMCD::SelectionneRelation() {
  const int i = m.ObjetCourant;
  ObjetSelectionne = i;
  TypeSelection = kRelation;
  // Thickness 3 shows the selection. The name is placed afterwards because recording the ellipse
  // resets it.
  DessineEllipse(i, 3);
  ImprimeNomRelation(i, 1);
  ++NbSelectionnes;
  metMarque(m.DescR.Caption, i, QLatin1Char('1'));
  if (m.NiveauZoom != 0) activeCouperCopier(true);
}

void CanevasMCD::DeselectionneRelation(int i) {
  DessineEllipse(i, 1);
  ImprimeNomRelation(i, 1);
  metMarque(m.DescR.Caption, i, QLatin1Char('0'));
  activeCouperCopier(false);
}

void CanevasMCD::SelectionneLien() {
  const int i = m.ObjetCourant;
  ObjetSelectionne = i;
  TypeSelection = kLien;
  ++NbSelectionnes;
  auPremierPlan(kLien, i);
  m.trait1[i].BorderWidth = m.trait2[i].BorderWidth = 2;
  // Links have no mark string: the border of the label is both the visible sign and what
  // AnnuleSelection looks for. A link alone does not switch on cut and copy.
  m.Cardins[i].BorderStyle = 1;
}

void CanevasMCD::DeselectionneLien(int i) {
  m.trait1[i].BorderWidth = m.trait2[i].BorderWidth = 1;
  auPremierPlan(kLien, i);
  m.Cardins[i].BorderStyle = 0;
}

void CanevasMCD::AnnuleSelection() {
  // The lasso is erased even when it caught nothing, so this comes before the early return.
  effaceLasso();
  if (NbSelectionnes == 0) return;
  NbSelectionnes = 0;
  // Links come first because deselecting raises them; the deselected boxes are raised after that
  // and end up above them.
  for (int k = 1; k <= m.NbLiens; ++k)
    if (m.Cardins[k].BorderStyle != 0 && !m.lienSupprime(k)) DeselectionneLien(k);
  for (int i = 1; i <= m.NbIndividus; ++i)
    if (individuMarque(i) && m.Texte1[i].Visible) DeselectionneIndividu(i);
  for (int i = 1; i <= m.NbRelations; ++i)
    if (relationMarquee(i) && m.Rel[i].Visible) DeselectionneRelation(i);
  m.fenetre.M2[kEditerEffacer].Enabled = false;
}

}  // namespace zo::mcd
