// The field controls of a management form: the column layout of the
// single-record form (and the grid's key field), and the grid's input row.

#include "texte.h"
#include "vbchamps.h"

namespace zo::proto {

namespace {

// The irregular lines of the field controls, as the form files hold them.
const QString kSaisieCachee = QStringLiteral("      Visible         =  False");
const QString kMultiLigne = QStringLiteral("      MultiLine       = -1          'True");
const QString kDefilement = QStringLiteral("      ScrollBars      = 2         'Verticale");
const QString kFondFenetre = QStringLiteral("      BackColor = -2147483643");
QString ligneFormat(const QString &format) { return QStringLiteral("      Format         =    ") + entreGuillemets(format); }
// The Format of a masked input, when it has one. An input hidden behind the
// combo box of a foreign key has none: the user never sees it, and the text
// it hands its combo box (the Format applies to the text of an input the
// user has left) must be the key as the list writes it ("1234", not
// "1 234"), which Valider looks for in the list.
bool ecritFormat(const SaisieChamp &s, QChar genre) {
  return s.masque && !s.format.isEmpty() && genre != QLatin1Char('B');
}

const QString kAutoSizeFaux = QStringLiteral("0  'False");
const QString kAlignementPanneau = QStringLiteral("1   'Left Justify - MIDDLE");
const QString kReliefControle = QStringLiteral("1   'Raided w/light shading");
const QString kFondPanneau = QStringLiteral("&H00C0C0C0&");
const QString kADroite = QStringLiteral("1  'Justifié à droite");
const QString kAGauche = QStringLiteral("0  'Justifié à gauche");
const QString kNonCoche = QStringLiteral("0  'Non coché");
const QString kTraitFin = QStringLiteral("1  'Trait fin continu");

// An input longer than this is multi-line.
constexpr int kLongueurMultiLigne = 255;
// Top of the grid's input row.
constexpr int kHautLigne = 1780;

// Places in the column layout: flat (on the form) and 3-D (in the panel).
// The lookup label between them places itself.
struct Places {
  int gaucheSaisie;  // input, Clef0 label, combo box
  int gaucheData;    // linked Data control
};
constexpr Places kPlat{2240, 6860};
constexpr Places kTroisD{2000, 6620};
constexpr int kHautDansPanneau = 40;

}  // namespace

// A field of champs or an added field, as the emitters write it.
struct ChampsEcran::ChampEmis {
  bool ajout = false;
  QChar genre;        // 'A', 'B' or 'C' for a table's field
  QString nom;        // trimmed
  QString legende;
  TypeChamp type = TypeChamp::Autre;
  int longueur = 0;
  QString table;      // the table of a field line, trimmed
  QString etiquette;  // Etiquette<n> or SpEti<a>
  QString saisie;     // texte<n>, or the added field's name
  QString coche;      // Texte<n>, or the added field's name
  QString combo;      // Box<n>
};

ChampsEcran::ChampEmis ChampsEcran::champCourant() const {
  const QString ligne = ctx.IndexChamp >= 0 && ctx.IndexChamp < ctx.modele.champs.nombre()
                            ? ctx.modele.champs.at(ctx.IndexChamp)
                            : QString();
  const QString n = QString::number(ctx.IndexChamp);
  ChampEmis c;
  const LigneAttribut a = LigneAttribut::depuisTexte(ligne);
  c.genre = a.genreEcran(ctx.references);
  c.nom = Trim(a.nom);
  c.legende = legendeChamp(a.nom);
  c.type = typeChamp(a.format);
  c.longueur = int(Val(a.taille));
  c.table = Trim(a.table);
  c.etiquette = QStringLiteral("Etiquette") + n;
  c.saisie = QStringLiteral("texte") + n;
  c.coche = QStringLiteral("Texte") + n;
  c.combo = QStringLiteral("Box") + n;
  return c;
}

ChampsEcran::ChampEmis ChampsEcran::champAjoute(int position) const {
  const LigneChamp ligne = LigneChamp::depuisTexte(ctx.modele.adds.at(position));
  ChampEmis c;
  c.ajout = true;
  c.nom = Trim(ligne.nom);
  c.legende = legendeChamp(ligne.nom);
  c.type = typeChamp(ligne.type);
  // A length that is no decimal number (told when the model was read)
  // counts as none.
  c.longueur = qMax(0, entierDecimal(ligne.longueur));
  c.etiquette = QStringLiteral("SpEti") + QString::number(position);
  c.saisie = controleAjoute(ctx, position, c.nom);
  c.coche = c.saisie;
  return c;
}

QString etiquetteClef(ContexteGeneration &ctx, int rang) {
  return rang == 0 ? QStringLiteral("Clef0") : ctx.nomsForme.nom(QStringLiteral("clef:%1").arg(rang + 1), QStringLiteral("Clef0"));
}

QString controleAjoute(ContexteGeneration &ctx, int position, const QString &nom) {
  return ctx.nomsForme.nom(QStringLiteral("ajout:%1:").arg(position) + nom, nom);
}

// ---- Lines ------------------------------------------------------------------------

void ChampsEcran::ligne(const QString &texte) { ctx.forme.ligne(texte); }

void ChampsEcran::debut(ClasseControle classe, const QString &nom, int retrait, bool blancFinal) {
  ligne(Space(retrait) + QStringLiteral("Begin ") + nomClasse(classe, vb4()) + QLatin1Char(' ') + nom +
        (blancFinal ? QStringLiteral(" ") : QString()));
}

void ChampsEcran::fin(int retrait) { ligne(Space(retrait) + QStringLiteral("End")); }

void ChampsEcran::prop(const QString &nom, const QString &valeur, int retrait) {
  ligne(lignePropriete(retrait, nom, valeur));
}

void ChampsEcran::prop(const QString &nom, long long valeur, int retrait) {
  prop(nom, QString::number(valeur), retrait);
}

void ChampsEcran::propTexte(const QString &nom, const QString &texte, int retrait) {
  prop(nom, entreGuillemets(texte), retrait);
}

void ChampsEcran::extents(int x, int y, int stock, int retrait) {
  prop(QStringLiteral("_version"), 65536, retrait);
  prop(QStringLiteral("_extentx"), x, retrait);
  prop(QStringLiteral("_extenty"), y, retrait);
  prop(QStringLiteral("_stockprops"), stock, retrait);
}

void ChampsEcran::debutPanneau(const ChampEmis &c) {
  debut(ClasseControle::Panneau, c.etiquette);
  prop(QStringLiteral("Alignment"), kAlignementPanneau);
  prop(QStringLiteral("Font3D"), kReliefControle);
  prop(QStringLiteral("BackColor"), kFondPanneau);
  propTexte(QStringLiteral("Caption"), c.legende);
}

// ---- The transaction --------------------------------------------------------------

bool ChampsEcran::troisD() const { return ctx.transaction().transaction.ergonomie3D; }
bool ChampsEcran::multiLignes() const { return ctx.transaction().transaction.multiLignes; }
bool ChampsEcran::esclave() const { return ctx.transaction().transaction.sousProgramme; }

bool ChampsEcran::estCleGrille(const QString &nom) const {
  return egalSansCasse(Trim(nom), Trim(ctx.transaction().transaction.listeCles));
}

// ---- Column layout ----------------------------------------------------------------

void ChampsEcran::EcritChampsTable() {
  MiseEnPage.HautCourant = 100;
  MiseEnPage.OrdreTab = -1;
  MiseEnPage.CompteurLiens = 0;
  for (ctx.IndexChamp = 0; ctx.IndexChamp < ctx.modele.champs.nombre(); ++ctx.IndexChamp) EcritChampEtiquette();
}

void ChampsEcran::EcritChampEtiquette() { ecritLigneColonne(champCourant()); }

void ChampsEcran::EcritChampSpEti() {
  const QString titre = Trim(ctx.transaction().transaction.titre);
  for (int a = 0; a < ctx.modele.adds.nombre(); ++a)
    if (Trim(LigneChamp::depuisTexte(ctx.modele.adds.at(a)).transaction) == titre) ecritLigneColonne(champAjoute(a));
}

void ChampsEcran::ecritLigneColonne(const ChampEmis &c) {
  if (c.type == TypeChamp::Bool) {
    ecritCaseColonne(c);
    return;
  }
  EtatMiseEnPage &p = MiseEnPage;
  const bool relief = troisD();
  const bool simple = !multiLignes();
  const bool lie = simple && !c.ajout;
  const bool long_ = c.longueur > kLongueurMultiLigne;
  const Places &place = relief ? kTroisD : kPlat;
  const SaisieChamp s = saisieColonne(c.type, c.longueur);
  auto haut = [&] { return relief ? kHautDansPanneau : p.HautCourant - 45; };

  // The caption: a label on the form, or a panel holding the row's controls.
  if (!relief) {
    debut(ClasseControle::Label, c.etiquette);
    prop(QStringLiteral("AutoSize"), kVrai);
    propTexte(QStringLiteral("Caption"), legendeVB(c.legende));
    prop(QStringLiteral("Height"), 195);
    prop(QStringLiteral("Left"), 240);
    prop(QStringLiteral("TabIndex"), ++p.OrdreTab);
    p.HautCourant += 300;
    prop(QStringLiteral("Top"), p.HautCourant);
    prop(QStringLiteral("Width"), 2000);
    fin();
  } else {
    debutPanneau(c);
    prop(QStringLiteral("TabIndex"), ++p.OrdreTab);
    if (simple) {
      p.HautCourant += 365;
      prop(QStringLiteral("Left"), 240);
      prop(QStringLiteral("Height"), long_ ? 785 : 365);
    } else {
      p.HautCourant = 120;
      prop(QStringLiteral("Left"), 180);
      prop(QStringLiteral("Height"), 400);
    }
    prop(QStringLiteral("Top"), p.HautCourant);
    prop(QStringLiteral("Width"), 7155);
    if (long_) p.HautCourant += 420;
    if (vb4()) extents(12621, long_ ? 1376 : 635, 15);
  }

  // The input.
  debut(s.masque ? ClasseControle::Masque : ClasseControle::Texte, c.saisie);
  if (s.masque && vb4()) {
    ligne(kFondFenetre);
    prop(QStringLiteral("BorderStyle"), 1);
  }
  const QChar genre = c.ajout ? QChar(u'C') : c.genre;
  if (ecritFormat(s, genre)) ligne(ligneFormat(s.format));
  if (lie) {
    propTexte(QStringLiteral("DataField"), c.nom);
    propTexte(QStringLiteral("DataSource"), sourceDonnees(c.table));
  }
  if (long_) {
    prop(QStringLiteral("Height"), 705);
    ligne(kMultiLigne);
    ligne(kDefilement);
  } else {
    prop(QStringLiteral("Height"), 285);
  }
  prop(QStringLiteral("Left"), place.gaucheSaisie);
  prop(QStringLiteral("TabIndex"), ++p.OrdreTab);
  prop(QStringLiteral("Top"), haut());
  // A flat multi-line input moves what follows it, from here on.
  if (!relief && long_) p.HautCourant += 380;
  if (s.maxLength > 0) prop(QStringLiteral("MaxLength"), s.maxLength);
  if (s.masque && vb4()) extents(2646, 503, 109);
  if (s.largeur > 0) prop(QStringLiteral("Width"), s.largeur);

  // By the field's kind: the read-only key label, or the combo box with its
  // lookup label and linked table.
  if (genre == QLatin1Char('A')) {
    ligne(kSaisieCachee);
    fin();
    // The code pairs Clef0 with texte0; a key of several fields gives each
    // further field's label a name of its own in the form.
    debut(ClasseControle::Label, etiquetteClef(ctx, clefsEcrites_++));
    prop(QStringLiteral("AutoSize"), kAutoSizeFaux);
    prop(QStringLiteral("BorderStyle"), kTraitFin);
    propTexte(QStringLiteral("DataField"), c.nom);
    propTexte(QStringLiteral("DataSource"), sourceDonnees(c.table));
    prop(QStringLiteral("Height"), 285);
    prop(QStringLiteral("Left"), place.gaucheSaisie);
    prop(QStringLiteral("TabIndex"), ++p.OrdreTab);
    prop(QStringLiteral("Top"), haut());
    if (s.largeur > 0) prop(QStringLiteral("Width"), s.largeur);
    fin();
  } else if (genre == QLatin1Char('B')) {
    ligne(kSaisieCachee);
    fin();
    debut(ClasseControle::Combo, c.combo);
    prop(QStringLiteral("Height"), 285);
    prop(QStringLiteral("Left"), place.gaucheSaisie);
    prop(QStringLiteral("TabIndex"), ++p.OrdreTab);
    prop(QStringLiteral("Top"), haut());
    prop(QStringLiteral("Width"), s.largeur + 360);
    fin();
    ChercheTableLiee();
    EcritLabelLienNomme();
    // The Data control's own End closes the row.
    EcritDataLiee(place.gaucheData, haut());
  } else {
    fin();
  }
  if (relief) fin();
}

void ChampsEcran::ecritCaseColonne(const ChampEmis &c) {
  EtatMiseEnPage &p = MiseEnPage;
  if (!troisD()) {
    debut(ClasseControle::Case, c.coche);
    // A grid's key is bound to no record, flat as in 3-D: the grid's Data
    // control would set it, and so click it, at every refresh.
    if (!c.ajout && !multiLignes()) {
      propTexte(QStringLiteral("DataField"), c.nom);
      propTexte(QStringLiteral("DataSource"), sourceDonnees(c.table));
    }
    prop(QStringLiteral("Alignment"), kADroite);
    propTexte(QStringLiteral("Caption"), legendeVB(c.legende));
    prop(QStringLiteral("Height"), 255);
    prop(QStringLiteral("Left"), 240);
    prop(QStringLiteral("TabIndex"), ++p.OrdreTab);
    p.HautCourant += 300;
    prop(QStringLiteral("Top"), p.HautCourant);
    prop(QStringLiteral("Value"), kNonCoche);
    prop(QStringLiteral("Width"), 2200);
    fin();
    return;
  }
  debutPanneau(c);
  prop(QStringLiteral("Height"), 365);
  prop(QStringLiteral("Left"), 240);
  prop(QStringLiteral("TabIndex"), ++p.OrdreTab);
  p.HautCourant += 365;
  prop(QStringLiteral("Top"), p.HautCourant);
  prop(QStringLiteral("Width"), 7155);
  if (vb4() && !c.ajout) extents(12621, 635, 15);
  // The 3-D check box inside the panel, one level further in.
  debut(ClasseControle::Case3D, c.coche, 6);
  prop(QStringLiteral("Font3D"), kReliefControle, 9);
  if (!multiLignes() && !c.ajout) {
    propTexte(QStringLiteral("DataField"), c.nom, 9);
    propTexte(QStringLiteral("DataSource"), sourceDonnees(c.table), 9);
  }
  prop(QStringLiteral("Alignment"), kAGauche, 9);
  propTexte(QStringLiteral("Caption"), QString(), 9);
  prop(QStringLiteral("Height"), 255, 9);
  prop(QStringLiteral("Left"), 2000, 9);
  prop(QStringLiteral("TabIndex"), ++p.OrdreTab, 9);
  prop(QStringLiteral("Top"), kHautDansPanneau, 9);
  prop(QStringLiteral("Value"), kNonCoche, 9);
  prop(QStringLiteral("Width"), 300, 9);
  if (vb4() && !c.ajout) extents(2646, 397, 78);
  fin(6);
  fin();
}

// ---- The grid's input row ---------------------------------------------------------

void ChampsEcran::EcritSaisieChamps() {
  MiseEnPage.OrdreTab = -1;
  MiseEnPage.GaucheCourante = 150;
  for (ctx.IndexChamp = 0; ctx.IndexChamp < ctx.modele.champs.nombre(); ++ctx.IndexChamp) {
    const ChampEmis c = champCourant();
    if (!estCleGrille(c.nom)) ecritSaisieLigne(c);
  }
}

void ChampsEcran::EcritSaisieAjouts() {
  MiseEnPage.OrdreTab = -1;
  const QString titre = Trim(ctx.transaction().transaction.titre);
  for (int a = 0; a < ctx.modele.adds.nombre(); ++a)
    if (Trim(LigneChamp::depuisTexte(ctx.modele.adds.at(a)).transaction) == titre) ecritSaisieLigne(champAjoute(a));
}

void ChampsEcran::ecritSaisieLigne(const ChampEmis &c) {
  EtatMiseEnPage &p = MiseEnPage;
  const SaisieChamp s = saisieLigne(c.type, c.longueur, c.ajout);
  int largeur = s.largeur;
  if (c.type == TypeChamp::Bool) {
    debut(ClasseControle::Case, c.coche);
    prop(QStringLiteral("Alignment"), kADroite);
    propTexte(QStringLiteral("Caption"), QString());
    prop(QStringLiteral("Height"), 255);
    prop(QStringLiteral("Left"), p.GaucheCourante);
    prop(QStringLiteral("TabIndex"), ++p.OrdreTab);
    prop(QStringLiteral("Top"), kHautLigne);
    prop(QStringLiteral("Value"), kNonCoche);
    prop(QStringLiteral("Width"), 230);
    fin();
    largeur = 2200;
  } else {
    const bool masqueAjout = c.ajout && s.masque && vb4();
    debut(s.masque ? ClasseControle::Masque : ClasseControle::Texte, c.saisie);
    if (masqueAjout) {
      ligne(kFondFenetre);
      prop(QStringLiteral("BorderStyle"), 1);
    }
    if (ecritFormat(s, c.ajout ? QChar(u'C') : c.genre)) ligne(ligneFormat(s.format));
    if (c.longueur > kLongueurMultiLigne) {
      prop(QStringLiteral("Height"), 705);
      ligne(kMultiLigne);
      ligne(kDefilement);
    } else {
      prop(QStringLiteral("Height"), 285);
    }
    prop(QStringLiteral("Left"), p.GaucheCourante);
    prop(QStringLiteral("TabIndex"), ++p.OrdreTab);
    prop(QStringLiteral("Top"), kHautLigne);
    if (s.maxLength > 0) prop(QStringLiteral("MaxLength"), s.maxLength);
    if (masqueAjout) extents(2646, 503, 109);
    if (largeur > 0) prop(QStringLiteral("Width"), largeur);
    if (!c.ajout && c.genre == QLatin1Char('B')) {
      ligne(kSaisieCachee);
      fin();
      debut(ClasseControle::Combo, c.combo);
      prop(QStringLiteral("Height"), 285);
      prop(QStringLiteral("Left"), p.GaucheCourante);
      prop(QStringLiteral("TabIndex"), ++p.OrdreTab);
      prop(QStringLiteral("Top"), kHautLigne);
      prop(QStringLiteral("Width"), largeur + 360);
      fin();
      largeur += 360;
      ChercheTableLiee();
      EcritLabelLien();
    } else {
      fin();
    }
  }
  p.GaucheCourante += largeur + 10;
}

}  // namespace zo::proto
