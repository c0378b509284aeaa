// The conceptual model store: controls as data, work files, link records,
// property strings, the name check, the object limit and the new model.

#include "modeleconceptuel.h"

#include <QSet>

#include <QFile>
#include <algorithm>
#include <charconv>

#include "couleurs.h"
#include "messagesnoms.h"
#include "texte.h"
#include "menufichiermcd.h"

namespace zo::mcd {

namespace {

// One view shared by all models that have none of their own, built on first use. It keeps vue_
// from ever being null.
VueModele &vueParDefaut() {
  static VueModele vue;
  return vue;
}

// VB's default label and picture-box text colour (the system button text).
constexpr qint32 kTexteBouton = static_cast<qint32>(0x80000012);

}  // namespace

// ---- EntreePropriete ------------------------------------------------------

EntreePropriete EntreePropriete::depuisTexte(const QString &entree) { return depuisDonnee(EntreeDonnee::depuisTexte(entree)); }

// Lets the entries that parcourtProprietes() hands out be parsed without first copying each into a
// QString.
EntreePropriete EntreePropriete::depuisTexte(QStringView entree) { return depuisDonnee(EntreeDonnee::depuisTexte(entree)); }

// The size and the key change names on the way: taille becomes longueur and cle becomes
// identifiant. texte() maps them back, so a new field has to be added in both.
EntreePropriete EntreePropriete::depuisDonnee(EntreeDonnee &&d) {
  return {std::move(d.nom), std::move(d.format), std::move(d.taille), std::move(d.cle), std::move(d.description)};
}

QString EntreePropriete::texte() const {
  EntreeDonnee d;
  d.nom = nom;
  d.format = format;
  d.taille = longueur;
  d.cle = identifiant;
  d.description = description;
  return d.texte();
}

int EntreePropriete::valeurLongueur() const { return static_cast<int>(arrondi(Val(longueur))); }

// An empty string gives an empty list. A last piece that is too short is padded, so each entry has
// its full width and can be read by columns.
QStringList decoupeEntrees(const QString &proprietes) {
  QStringList entrees;
  for (qsizetype o = 0; o < proprietes.size(); o += kLongueurEntree)
    entrees << aLargeur(proprietes.mid(o, kLongueurEntree), kLongueurEntree);
  return entrees;
}

// ---- Controls, window state, view ------------------------------------------

Police Controle::police() const {
  Police p;
  p.nom = FontName;
  p.taille = FontSize;
  p.gras = FontBold;
  p.italique = FontItalic;
  return p;
}

EtatFenetre::EtatFenetre() {
  const char *const m1[] = {"&Nouveau", "&Ouvrir...", "&Enregistrer...", "-", "&Imprimer...", "&Dossier...", "-",
                            "E&xporter...", "&Importer...", "-", "&Générer MLD...", "-", "&Quitter"};
  // The position in the table is the item's number, so the separators must keep their places: with
  // "-" at 3, "&Imprimer..." falls on 4, the value of FichierImprimer. The loop runs to the size
  // of M1, so the table needs a text for each item.
  for (size_t i = 0; i < M1.size(); ++i) M1[i].Caption = QString::fromUtf8(m1[i]);
  Editer.Caption = QStringLiteral("&Editer");
  const char *const m2[] = {"&Couper", "Co&pier", "C&oller", "-", "&Effacer", "-", "&Tout sélectionner"};
  for (size_t i = 0; i < M2.size(); ++i) {
    M2[i].Caption = QString::fromUtf8(m2[i]);
    M2[i].Enabled = false;
  }
  const char *const m4[] = {"&Zoom avant", "Zoom &arrière", "-", "&Vue panoramique", "-", "&Outils", "-",
                            "Affiche &propriétés", "&Liens tendus", "&Tendre les liens", "-", "Réa&fficher", "-",
                            "&Barre d'icônes"};
  for (size_t i = 0; i < M4.size(); ++i) M4[i].Caption = QString::fromUtf8(m4[i]);
  M4[kOptionsOutils].Checked = M4[kOptionsAfficheProprietes].Checked = M4[kOptionsLiensTendus].Checked = true;
  const char *const bulles[] = {"Nouveau", "Ouvrir", "Enregistrer", "Imprimer", "MLD", "Couper", "Copier", "Coller",
                                "Zoom avant", "Zoom arrière", "Vue panoramique", "Propriétés", "Efface outils",
                                "A propos", "Aide"};
  for (size_t i = 0; i < st.size(); ++i) st[i].Caption = QString::fromUtf8(bulles[i]);
}

// An estimate that needs no display: 12 twips per point for a character and 24 for a line. "0,N"
// at 9 points gives 3 x 9 x 12 = 324 by 216. Line feeds are removed first so that a carriage
// return and line feed pair counts as one break.
QSizeF VueModele::tailleTexte(const QString &texte, const Controle &controle) const {
  QString t = texte;
  t.remove(QLatin1Char('\n'));
  const QStringList lignes = t.split(QLatin1Char('\r'));
  qsizetype plusLongue = 0;
  for (const QString &l : lignes) plusLongue = std::max(plusLongue, l.size());
  const double taille = controle.FontSize > 0 ? controle.FontSize : 9.0;
  return {static_cast<double>(plusLongue) * taille * 12.0, static_cast<double>(lignes.size()) * taille * 24.0};
}

// ---- Construction -----------------------------------------------------------

namespace {

// The trimmed name of slot i of a name array.
RepertoireNoms repertoire(Casse casse, const int &nombre, const QList<QString> &noms) {
  // Count and names are captured by reference and read again at each use, so the lookups follow
  // the model without being told. The smaller of the two bounds is taken because chargeIndividu()
  // and chargeRelation() raise the count before they lengthen the name list.
  return RepertoireNoms(
      casse, [&nombre, &noms] { return std::min(nombre, static_cast<int>(noms.size()) - 1); },
      [&noms](int i) -> std::optional<QString> { return Trim(noms[i]); });
}

}  // namespace

ModeleConceptuel::ModeleConceptuel()
    : individus_(repertoire(Casse::Exacte, NbIndividus, NomsIndividus)),
      individusCasse_(repertoire(Casse::Ignoree, NbIndividus, NomsIndividus)),
      relations_(repertoire(Casse::Exacte, NbRelations, NomsRelations)),
      relationsCasse_(repertoire(Casse::Ignoree, NbRelations, NomsRelations)),
      vue_(&vueParDefaut()),
      numeroInstance_(numeroTravail()) {
  // The templates as the main window defines them.
  Controle individu;
  // Slot 0 of each array is a template that copieModele() copies for new objects; real objects
  // start at 1. The arrays must never become empty.
  individu.Width = 1335;
  individu.Height = 675;
  individu.BackColor = 0x0080FFFF;
  individu.ForeColor = kTexteBouton;
  individu.FontName = QStringLiteral("MS Sans Serif");
  individu.FontBold = true;
  individu.FontSize = 8.25f;
  individu.BorderStyle = 1;
  Texte1 = {individu};

  Controle relation;
  relation.Width = 1515;
  relation.Height = 510;
  relation.BackColor = kGrisClair;  // around the ellipse: the canvas grey
  relation.FillColor = 0x00FFFFFF;
  relation.ForeColor = kTexteBouton;
  relation.FontName = QStringLiteral("Arial");
  relation.FontBold = true;
  relation.FontSize = 8.25f;
  Rel = {relation};

  Controle etiquette;
  etiquette.Caption = QStringLiteral("0,N");
  etiquette.BackColor = kGrisClair;
  etiquette.ForeColor = 0x00C00000;
  etiquette.FontName = QStringLiteral("MS Sans Serif");
  etiquette.FontBold = true;
  etiquette.FontSize = 8.25f;
  etiquette.AutoSize = true;
  Cardins = {etiquette};
  trait1 = {Ligne{}};
  trait2 = {Ligne{}};

  NomsIndividus = {Space(kLargeurNom)};
  NomsRelations = {Space(kLargeurNom)};
  NomModele = aLargeur(QStringLiteral("Sans_Nom"), 12);
  MaxObjets = zo::MaxObjets(versionSysteme());
  CalculeIdSession();
  // Comes last because it writes to slot 0 of Texte1, Rel and Cardins and measures a label through
  // vue_. The work files are not opened here; NouveauModele() does that.
  InitEditeur();
}

ModeleConceptuel::~ModeleConceptuel() { SupprimeFichiersTravail(); }

// Only the pointer is kept and nothing here deletes it, so the view must outlive the model or be
// replaced first. Null goes back to the default view.
void ModeleConceptuel::installeVue(VueModele *vue) {
  vue_ = vue ? vue : &vueParDefaut();
  ajusteTaille(Cardins[0]);  // the template label measured with the view's fonts
}

// ---- Work files ---------------------------------------------------------------

void ModeleConceptuel::CalculeIdSession(const QTime &heure) { IdSession = idSession(heure); }

QString ModeleConceptuel::cheminFichierTravail(QChar lettre) const {
  return zo::cheminFichierTravail(lettre, IdSession, numeroInstance_);
}

void ModeleConceptuel::CreeFichiersTravail() {
  const struct {
    FichierFiches *fichier;
    QChar lettre;
    int longueur;
  } fichiers[] = {{&fichierIndividus_, QLatin1Char('i'), kLongueurFicheProprietes},
                  {&fichierRelations_, QLatin1Char('r'), kLongueurFicheProprietes},
                  {&fichierLiens_, QLatin1Char('l'), kLongueurFicheLien}};
  for (const auto &f : fichiers) {
    // Closed before the removal, since some systems refuse to delete an open file. Removing the
    // old file makes the new model start without the records of the last one.
    f.fichier->ferme();
    const QString chemin = cheminFichierTravail(f.lettre);
    QFile::remove(chemin);
    f.fichier->ouvre(chemin, f.longueur);  // a failure shows in the reads and writes that follow
  }
}

void ModeleConceptuel::SupprimeFichiersTravail() {
  for (FichierFiches *f : {&fichierIndividus_, &fichierRelations_, &fichierLiens_}) {
    // The path and the open state are read before ferme(), as they may not outlast it. A file that
    // was not open is left on the disk.
    const QString chemin = f->chemin();
    const bool ouvert = f->estOuvert();
    f->ferme();
    if (ouvert && !chemin.isEmpty()) QFile::remove(chemin);
  }
}

// ---- Link records ---------------------------------------------------------------

QString ModeleConceptuel::LitLien(int i) {
  QString fiche = fichierLiens_.lit(i);
  // A record never written reads as NULs alone; a written one always holds
  // its coordinates' digits, even when a name begins with a NUL.
  if (std::all_of(fiche.cbegin(), fiche.cend(), [](QChar c) { return c == QChar(0); }))
    fiche = Space(kLongueurFicheLien);
  return fiche;
}

Lien Lien::depuisTexte(QStringView fiche) {
  const auto colonnes = [fiche](int debut, int largeur) { return fiche.mid(debut - 1, largeur).toString(); };
  // Coordinate k (0 to 5) in its columns.
  const auto coordonnee = [&](int k) {
    // Coordinates follow the two names, six columns each. For k = 2, the x of the individu end,
    // that is 33 + 12 = 45, so columns 45 to 50.
    return static_cast<int>(arrondi(Val(colonnes(kColonnePoints + kLargeurPoint * k, kLargeurPoint))));
  };
  Lien l;
  l.relation = aLargeur(colonnes(kColonneRelation, kLargeurNom), kLargeurNom);
  l.individu = aLargeur(colonnes(kColonneIndividu, kLargeurNom), kLargeurNom);
  l.pointRelation = {coordonnee(0), coordonnee(1)};
  l.pointIndividu = {coordonnee(2), coordonnee(3)};
  l.coude = {coordonnee(4), coordonnee(5)};
  return l;
}

QString Lien::texte() const {
  // The two names in 1-32, then each point left-aligned in 6 columns (cut
  // to 6), the record blank-padded to 70: filled in place.
  QString ligne = Space(kLongueurFicheLien);
  placeColonnes(ligne, kColonneRelation, kLargeurNom, relation);
  placeColonnes(ligne, kColonneIndividu, kLargeurNom, individu);
  // Taken after both names are placed, because changing the string through another call could move
  // its characters. Nothing below may resize it.
  QChar *d = ligne.data();
  const int points[] = {pointRelation.x(), pointRelation.y(), pointIndividu.x(),
                        pointIndividu.y(), coude.x(),         coude.y()};
  char chiffres[16];
  for (int k = 0; k < 6; ++k) {
    // to_chars writes no closing NUL, so the length comes from the end pointer. Sixteen characters
    // hold any int with its sign.
    const int n = static_cast<int>(std::to_chars(chiffres, chiffres + sizeof chiffres, points[k]).ptr - chiffres);
    QChar *colonnes = d + kColonnePoints - 1 + kLargeurPoint * k;
    for (int c = 0; c < std::min(n, kLargeurPoint); ++c) colonnes[c] = QLatin1Char(chiffres[c]);
  }
  return ligne;
}

QString ModeleConceptuel::EcritLien(int i, const Lien &lien) {
  const QString ligne = lien.texte();
  fichierLiens_.ecrit(i, ligne);
  return ligne;
}

// Links refer to an individu by name, not by number, so a rename has to go through the records or
// the links lose their end. Names are compared at their full padded width, and deleted links are
// rewritten like the others.
void ModeleConceptuel::RenommeIndividuDansLiens(const QString &ancien, const QString &nouveau) {
  const QString avant = aLargeur(ancien, kLargeurNom);
  for (int k = 1; k <= NbLiens; ++k) {
    Lien l = lien(k);
    if (l.individu == avant) {
      l.individu = aLargeur(nouveau, kLargeurNom);
      EcritLien(k, l);
    }
  }
}

// The same pass for the relation end of the links; the individu name and the points are written
// back unchanged.
void ModeleConceptuel::RenommeRelationDansLiens(const QString &ancien, const QString &nouveau) {
  const QString avant = aLargeur(ancien, kLargeurNom);
  for (int k = 1; k <= NbLiens; ++k) {
    Lien l = lien(k);
    if (l.relation == avant) {
      l.relation = aLargeur(nouveau, kLargeurNom);
      EcritLien(k, l);
    }
  }
}

// ---- Property strings -------------------------------------------------------------

namespace {

// Reads record i of a property work file into `tampon` (its blanks left
// implied); on the right prefix the Tag becomes the property string, padded
// to whole entries. The file keeps each record as text, so this costs
// nothing once the record is known.
void chargeProprietes(FichierFiches &fichier, int i, const QString &prefixe, QString &tampon, QString &tag) {
  // When the record lacks the expected prefix the buffer is emptied too, so it cannot show the
  // properties of an object read earlier.
  if (!fichier.litLignes(i, prefixe, kLongueurEntree, tag)) {
    tampon.clear();
    return;
  }
  tampon = fichier.litCourt(i);
}

void rangeProprietes(FichierFiches &fichier, int i, const QString &prefixe, QString &tampon, QString &tag) {
  // If the write fails, the buffer still gets the text that was meant for the record, cut to the
  // record's length. The Tag is emptied in both cases, so the caller must not count on it
  // afterwards.
  tampon = fichier.ecritLignes(i, prefixe, tag) ? fichier.litCourt(i) : Left(prefixe + tag, kLongueurFicheProprietes);
  tag.clear();
}

}  // namespace

// Hands the property entries of each visible object to the action, one object at a time. The views
// point into the object's Tag, which is emptied after the call: the action must copy what it wants
// to keep, and must not change that Tag or add objects, which could move the array.
void ModeleConceptuel::parcourtProprietes(bool individus,
                                           const std::function<void(int i, const QList<QStringView> &entrees)> &action) {
  QList<QStringView> entrees;
  const int n = individus ? NbIndividus : NbRelations;
  for (int i = 1; i <= n; ++i) {
    Controle &c = individus ? Texte1[i] : Rel[i];
    if (!c.Visible) continue;
    if (individus)
      ChargeProprietesIndividu(i);
    else
      ChargeProprietesRelation(i);
    // Whole entries, as decoupeEntrees() cuts them, seen in place.
    const qsizetype surplus = c.Tag.size() % kLongueurEntree;
    // Padded before the views are taken, because append() may move the text they would point to.
    if (surplus) c.Tag.append(Space(kLongueurEntree - int(surplus)));
    entrees.clear();
    for (qsizetype o = 0; o < c.Tag.size(); o += kLongueurEntree) entrees << QStringView(c.Tag).mid(o, kLongueurEntree);
    action(i, entrees);
    c.Tag.clear();
  }
}

QString ModeleConceptuel::TamponProprietes() const {
  // The buffer is kept without its trailing blanks; the full record width is restored only here.
  return aLargeur(tamponProprietes_, kLongueurFicheProprietes);
}

void ModeleConceptuel::ChargeProprietesIndividu(int i) {
  // Slot 0 is accepted like the others, and an index outside the array leaves both the Tag and the
  // buffer untouched.
  if (i < 0 || i >= Texte1.size()) return;
  chargeProprietes(fichierIndividus_, i, QStringLiteral("PRI"), tamponProprietes_, Texte1[i].Tag);
}

void ModeleConceptuel::ChargeProprietesRelation(int i) {
  if (i < 0 || i >= Rel.size()) return;
  chargeProprietes(fichierRelations_, i, QStringLiteral("PRR"), tamponProprietes_, Rel[i].Tag);
}

// The other half of ChargeProprietesIndividu(): load, change the Tag, then store. Storing without
// loading first replaces the record's list with whatever the Tag holds, which is nothing after an
// earlier store.
void ModeleConceptuel::RangeProprietesIndividu(int i) {
  if (i < 0 || i >= Texte1.size()) return;
  rangeProprietes(fichierIndividus_, i, QStringLiteral("PRI"), tamponProprietes_, Texte1[i].Tag);
}

void ModeleConceptuel::RangeProprietesRelation(int i) {
  if (i < 0 || i >= Rel.size()) return;
  rangeProprietes(fichierRelations_, i, QStringLiteral("PRR"), tamponProprietes_, Rel[i].Tag);
}

// ---- Names and the object limit ---------------------------------------------------

int ModeleConceptuel::premierNomme(bool individu, const QString &nom, bool sansCasse) {
  RepertoireNoms &noms = individu ? (sansCasse ? individusCasse_ : individus_) : (sansCasse ? relationsCasse_ : relations_);
  return noms.premier(nom);
}

// Counts the links whose record contains the text, once per link wherever it stands. Without an
// index, or for a text that is not two names wide, each record is read again. With one, the count
// is looked up, and the index's own limit replaces NbLiens.
int ModeleConceptuel::liensContenant(const QString &paire) {
  constexpr int kLargeurPaire = 2 * kLargeurNom;
  const int limite = index_ ? index_->limite : NbLiens;
  if (!index_ || paire.size() != kLargeurPaire) {
    int n = 0;
    for (int k = 1; k <= limite; ++k)
      if (LitLien(k).contains(paire)) ++n;
    return n;
  }
  IndexLiens &x = *index_;
  // The index is filled on demand: x.liens is the number of links already taken in, so later calls
  // go straight to the lookup.
  for (; x.liens < x.limite; ++x.liens) {
    x.fiches << LitLien(x.liens + 1);
    // The keys of paires are views into the strings held by x.fiches. Those strings must stay
    // unchanged as long as the index is in use.
    const QStringView fiche(x.fiches.last());
    QSet<QStringView> vues;  // a run counts once per link
    // A record of 70 characters gives 70 - 32 + 1 = 39 runs of two name widths, so that a lookup
    // finds the same matches as contains().
    for (qsizetype o = 0; o + kLargeurPaire <= fiche.size(); ++o) {
      const QStringView morceau = fiche.mid(o, kLargeurPaire);
      if (!vues.contains(morceau)) {
        vues.insert(morceau);
        ++x.paires[morceau];
      }
    }
  }
  return x.paires.value(QStringView(paire));
}

int ModeleConceptuel::ControleNomUnique(const QString &nom) {
  const QString nouveau = Trim(nom);
  // The object being edited is left out of the search among its own kind, so keeping its name is
  // no conflict. In the other kind any bearer of the name counts.
  const auto porte = [&](RepertoireNoms &noms, int type) {
    return TypeObjetCourant == type ? noms.autreQue(nouveau, ObjetCourant) : noms.contient(nouveau);
  };
  // Returns the kind that already has the name, 2 for a relation or 1 for an individu, and 0 when
  // it is free. Relations are tested first, so 2 wins when both have it. Case is ignored.
  return porte(relationsCasse_, 2) ? 2 : porte(individusCasse_, 1) ? 1 : 0;
}

bool ModeleConceptuel::ControleMaxObjets() {
  // On success the new object is already counted, so the caller must not add it again. With a
  // limit of 100, the hundredth passes; the next brings the count to 101, is refused and puts it
  // back to 100.
  ++NbObjets;
  if (NbObjets <= MaxObjets) return true;
  MsgBox(QStringLiteral("Nombre maximum d'objets atteint !\nModélisez donc par domaines"), vbCritical);
  --NbObjets;
  return false;
}

void ModeleConceptuel::MessageNomTropLong() { zo::MessageNomTropLong(); }

void ModeleConceptuel::MessageDescriptionTropLongue() { zo::MessageDescriptionTropLongue(); }

// ---- New model, initial state ----------------------------------------------------------

void ModeleConceptuel::NouveauModele() {
  // The old records go first, so that no object of the new model can read properties or links left
  // by the last one.
  CreeFichiersTravail();
  fenetre.cadreVisible = false;
  // Cut to one element rather than cleared, which keeps the template in slot 0.
  Texte1.resize(1);
  NomsIndividus.resize(1);
  DescI.Tag.clear();
  Rel.resize(1);
  NomsRelations.resize(1);
  DescR.Tag.clear();
  Cardins.resize(1);
  trait1.resize(1);
  trait2.resize(1);
  fenetre.cadreVisible = true;
  InitEditeur();
}

void ModeleConceptuel::InitEditeur() {
  // Only the counts are reset here, not the arrays. NouveauModele() has to shorten them first, or
  // old objects would stay behind a count of zero.
  NbObjets = NbIndividus = NbRelations = NbLiens = 0;
  NiveauZoom = 1;
  Echelle = 1;
  ModeleModifie = false;

  fenetre.barreH.Max = fenetre.barreV.Max = 24000;
  PositionBarreH = fenetre.barreH.Value;
  PositionBarreV = fenetre.barreV.Value;

  // These are the values new boxes start with, since chargeIndividu() copies slot 0. The font size
  // of 9 replaces the one set by the constructor.
  Texte1[0].Width = 1335;
  Texte1[0].Height = 675;
  Texte1[0].FontSize = 9;
  Texte1[0].Top = 1;
  Texte1[0].Left = 1;
  Rel[0].FontSize = 9;
  Cardins[0].FontSize = 9;
  // The label sizes itself to its text, so it must be measured again after its font size changes.
  ajusteTaille(Cardins[0]);

  // One mark character per object, all "0" at the start; etendMarques() lengthens the string when
  // there are more objects than marks.
  DescI.Caption = QString(kLongueurMarques, QLatin1Char('0'));
  DescR.Caption = QString(kLongueurMarques, QLatin1Char('0'));

  auto &f = fenetre;
  f.M1[FichierOuvrir].Enabled = f.M1[FichierImporter].Enabled = true;
  // These commands need a model and stay off until there is one, while opening and importing are
  // available at once.
  for (const ArticleFichier a : kArticlesModele) f.M1[a].Enabled = false;
  for (const BoutonBarre b : kBoutonsModele) f.st[b].Enabled = false;
  f.Editer.Enabled = true;
  for (const BoutonBarre b : kBoutonsPressePapiers) f.st[b].Enabled = false;
  // At zoom level 1 the view can be enlarged but not reduced, so only one of the two commands is
  // on.
  f.M4[kOptionsZoomAvant].Enabled = f.st[kBarreZoomAvant].Enabled = true;
  f.M4[kOptionsZoomArriere].Enabled = f.st[kBarreZoomArriere].Enabled = false;
  f.M4[kOptionsOutils].Enabled = f.M4[kOptionsOutils].Checked = true;
  f.st[kBarreOutils].Caption = QStringLiteral("Efface outils");
  f.Image1Visible = true;
  f.M4[kOptionsAfficheProprietes].Enabled = f.st[kBarreProprietes].Enabled = true;
  f.M4[kOptionsVuePanoramique].Caption = QStringLiteral("&Vue panoramique");
  f.st[kBarrePanoramique].Caption = QStringLiteral("Vue panoramique");
  f.Caption = QStringLiteral("Zo Case Conception");
}

void ModeleConceptuel::ActiveObjets() {
  for (int i = 1; i <= NbIndividus; ++i) Texte1[i].Enabled = true;
  for (int i = 1; i <= NbRelations; ++i) Rel[i].Enabled = true;
  for (int i = 1; i <= NbLiens; ++i) Cardins[i].Enabled = true;
}

// ---- Creating slots ------------------------------------------------------------------

namespace {

// A newly loaded control: a copy of its template, hidden.
template <typename T>
T copieModele(const T &modele) {
  T c = modele;
  // Hidden even when the template is visible, so that nothing shows before the caller has given it
  // a name and a place.
  c.Visible = false;
  return c;
}

void etendMarques(QString &marques, int n) {
  // Marks already set are kept: "010" extended to 5 becomes "01000". A longer string is left
  // alone.
  if (marques.size() < n) marques += QString(n - marques.size(), QLatin1Char('0'));
}

}  // namespace

int ModeleConceptuel::chargeIndividu() {
  // As slot 0 is the template, the new count is also the new index: the first individu gets 1 and
  // the array then has 2 elements. Controls, names, descriptions and marks must grow together, or
  // the same number would mean different objects.
  const int n = ++NbIndividus;
  Texte1.append(copieModele(Texte1[0]));
  NomsIndividus.resize(n + 1, Space(kLargeurNom));
  // The descriptions share one string, a fixed-width piece for each object, so the piece for n
  // must exist before it is written.
  ajouteCaseBlanche(DescI.Tag, n, kLargeurDescription);
  etendMarques(DescI.Caption, n);
  return n;
}

int ModeleConceptuel::chargeRelation() {
  const int n = ++NbRelations;
  Rel.append(copieModele(Rel[0]));
  NomsRelations.resize(n + 1, Space(kLargeurNom));
  ajouteCaseBlanche(DescR.Tag, n, kLargeurDescription);
  etendMarques(DescR.Caption, n);
  return n;
}

// Adds the label and the two line halves only. The link's record has to be written with
// EcritLien() and the controls placed from it.
int ModeleConceptuel::chargeLien() {
  const int n = ++NbLiens;
  Cardins.append(copieModele(Cardins[0]));
  trait1.append(copieModele(trait1[0]));
  trait2.append(copieModele(trait2[0]));
  return n;
}

// ---- Small shared helpers ---------------------------------------------------------------

QString ModeleConceptuel::descriptionIndividu(int i) const {
  // Columns count from 1, so object 1 starts at 50 - 49 = 1 and object 2 at 51. The 49 is tied to
  // a width of 50 and has to change with it.
  return Champ(DescI.Tag, i * kLargeurDescription - 49, kLargeurDescription);
}

QString ModeleConceptuel::descriptionRelation(int i) const {
  return Champ(DescR.Tag, i * kLargeurDescription - 49, kLargeurDescription);
}

void ModeleConceptuel::setDescriptionIndividu(int i, const QString &description) {
  // Slot 0 has no piece in the string: its column would be -49. An index outside the objects is
  // ignored.
  if (i < 1 || i > NbIndividus) return;
  placeColonnes(DescI.Tag, i * kLargeurDescription - 49, kLargeurDescription, description);
}

void ModeleConceptuel::setDescriptionRelation(int i, const QString &description) {
  if (i < 1 || i > NbRelations) return;
  placeColonnes(DescR.Tag, i * kLargeurDescription - 49, kLargeurDescription, description);
}

bool ModeleConceptuel::lienSupprime(int i) const {
  // A deleted link keeps its slot and is marked by its caption, so the numbers of the other links
  // do not move. Loops over the links have to test this. An index out of range gives false.
  return i >= 0 && i < Cardins.size() && Cardins[i].Caption == QLatin1String("XXX");
}

QPoint ModeleConceptuel::centre(const Controle &c) {
  return {static_cast<int>(arrondi(c.Left + c.Width / 2)), static_cast<int>(arrondi(c.Top + c.Height / 2))};
}

qint32 ModeleConceptuel::couleurTraits(qint32 fond) {
  // Both greys mean a label without a colour of its own, and its lines are then drawn black. Any
  // other background is used for the lines as it is.
  return fond == kGrisClair || fond == kFaceBouton ? kCouleurNoire : fond;
}

void ModeleConceptuel::ajusteTaille(Controle &c) const {
  // A control without AutoSize keeps the size it was given. For the others this must be called
  // again after each change of caption, font or view, and before centreEtiquette(), which relies
  // on the width and height.
  if (!c.AutoSize) return;
  const QSizeF taille = vue_->tailleTexte(c.Caption, c);
  c.Width = taille.width();
  c.Height = taille.height();
}

void ModeleConceptuel::centreEtiquette(int n, const Lien &lien) {
  Controle &c = Cardins[n];
  // Half the size is taken off the elbow: for an elbow at x 1000 and a label 324 wide, Left is
  // 838.
  c.Left = lien.coude.x() - c.Width / 2;
  c.Top = lien.coude.y() - c.Height / 2;
}

void ModeleConceptuel::placeTraits(int n, const Lien &lien) {
  trait1[n].X1 = lien.pointRelation.x();
  trait1[n].Y1 = lien.pointRelation.y();
  // The two halves share the elbow, so both ends are set together and the link has no gap at the
  // bend.
  trait1[n].X2 = trait2[n].X1 = lien.coude.x();
  trait1[n].Y2 = trait2[n].Y1 = lien.coude.y();
  trait2[n].X2 = lien.pointIndividu.x();
  trait2[n].Y2 = lien.pointIndividu.y();
}

}  // namespace zo::mcd
