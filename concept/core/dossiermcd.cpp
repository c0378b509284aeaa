/*
 * Composes a conceptual model's dossier as a sequence of fixed-length pages of framed text, for a
 * text file or a paged paint device. The entry points at the end choose a layout variant and a
 * line sink, then redige runs the sections in order, each pulling objects from the source and
 * pushing finished lines to the sink. A section sets the page title first, because opening a page
 * prints the header from it. From there LignesPage counts the rows written, and the closing
 * routines use that count to pad the page before the footer. A routine that writes rows without
 * counting them leaves the count to its caller.
 */
#include "dossiermcd.h"

#include <algorithm>

#include <QHash>

#include "indexnoms.h"
#include "modeleconceptuel.h"
#include "texte.h"

namespace zo::mcd {

namespace {

// Both words are eight characters long, so the same padding fills the name column for either: 6 +
// 8 + 6 = 20 in the file, 5 + 8 + 5 = 18 on paper.
const QString kMotIndividu = QStringLiteral("Individu");
const QString kMotRelation = QStringLiteral("relation");

}  // namespace

// clang-format off
const VarianteDossier kDossierFichier = {
    /*fichier*/ true, /*marge*/ 5, /*margeRelation*/ 6, /*largeurCadre*/ 78, /*limite*/ 60, /*lignesPage*/ 63,
    /*blancsPied*/ 65, /*largeurNom*/ 20, /*blancsNom*/ 2, /*largeurDescription*/ 50, /*largeurMilieu*/ 52,
    /*blancsTitre*/ 11, /*blancsMotObjet*/ 6, /*blancsDossierDu*/ 30, /*blancsNomCouverture*/ 35,
    /*rangsCouverture*/ 30, /*blancsSommaire*/ 25, /*rangsSommaire*/ 28, /*rangsSchema*/ 53,
    /*avantDescription*/ 19, /*apresDescription*/ 20, /*avantDescriptionLiens*/ 20, /*apresDescriptionLiens*/ 21};

// The numbers of a variant depend on each other. lignesPage must stay limite + 3 (56 + 3 = 59
// here, 60 + 3 = 63 for the file), and the blanks around a heading must add up to its column: 18 +
// 11 + 19 = 48 for "Description" in the property tables, 19 + 11 + 20 = 50 in the links table.
// Change one and its partners must follow.
const VarianteDossier kDossierImprimante = {
    /*fichier*/ false, /*marge*/ 0, /*margeRelation*/ 1, /*largeurCadre*/ 76, /*limite*/ 56, /*lignesPage*/ 59,
    /*blancsPied*/ 63, /*largeurNom*/ 18, /*blancsNom*/ 1, /*largeurDescription*/ 48, /*largeurMilieu*/ 50,
    /*blancsTitre*/ 10, /*blancsMotObjet*/ 5, /*blancsDossierDu*/ 29, /*blancsNomCouverture*/ 34,
    /*rangsCouverture*/ 26, /*blancsSommaire*/ 24, /*rangsSommaire*/ 24, /*rangsSchema*/ 49,
    /*avantDescription*/ 18, /*apresDescription*/ 19, /*avantDescriptionLiens*/ 19, /*apresDescriptionLiens*/ 20};
// clang-format on

RedactionDossier::RedactionDossier(const VarianteDossier &variante, SourceDossier &source, SortieDossier &sortie,
                                   const QString &auteur)
    : v_(variante), source_(source), sortie_(sortie), auteur_(auteur) {
  cadre_ = {v_.marge, {v_.largeurCadre}};
  enTete_ = {v_.marge, {12, v_.largeurMilieu, 12}};
  const QString nom = nomCourtModele(source_.nomModele());
  // Measured with the same first cell and short name that EnTeteDossier prints later, so the rows
  // taken off the title pages match those the header really gains.
  rangsNomEnPlus_ = rangsEnTeteEnPlus(enTete_, premiereCellule(), nom);
  // The cover name is wrapped to what remains of the frame after its indent: 78 - 35 = 43
  // characters in the file, 76 - 34 = 42 on paper.
  nomCouverture_ = lignesCoupees(majuscules(nom), v_.largeurCadre - v_.blancsNomCouverture);
  objets_ = {v_.marge, {v_.largeurNom, 57}};
  proprietesIndividu_ = {v_.marge, {16, v_.largeurDescription, 4, 3, 1}};
  proprietesRelation_ = {v_.margeRelation, {16, v_.largeurDescription, 4, 3}};
  liens_ = {v_.marge, {18, v_.largeurMilieu, 5}};
  // The tables must all be set before this loop, since their fixed lines are built here once and
  // reused for every row. Each entry keeps the address of the member table, which is the key
  // lignesDe searches by.
  for (const Tableau *t : {&cadre_, &enTete_, &objets_, &proprietesIndividu_, &proprietesRelation_, &liens_})
    lignes_.append({t, t->regleHaute(), t->espace(), t->trait()});
}

// Finds the prepared lines by the table's address, not its contents. An equal table held elsewhere
// gives null, and the callers then build the line afresh.
const RedactionDossier::LignesTableau *RedactionDossier::lignesDe(const Tableau &t) const {
  for (const LignesTableau &l : lignes_)
    if (l.tableau == &t) return &l;
  return nullptr;
}

// ---- table geometry ----

QString RedactionDossier::rangee(const Tableau &t, const QStringList &cellules) const { return t.rangee(cellules); }
QString RedactionDossier::regleHaute(const Tableau &t) const {
  const LignesTableau *l = lignesDe(t);
  return l ? l->regle : t.regleHaute();
}
QString RedactionDossier::espace(const Tableau &t) const {
  const LignesTableau *l = lignesDe(t);
  return l ? l->espace : t.espace();
}
QString RedactionDossier::trait(const Tableau &t) const {
  const LignesTableau *l = lignesDe(t);
  return l ? l->trait : t.trait();
}

QString RedactionDossier::cadre(const QString &texte) const { return rangee(cadre_, {texte}); }

void RedactionDossier::ecrit(const QString &ligne) { sortie_.ligne(ligne); }

// ---- pages ----

void RedactionDossier::definitTitre(const QString &titre) { TitrePage = aLargeur(titre, 30); }

// The count restarts before the header is written, so that LignesPage holds the header's height on
// return. The number is raised first, which makes the first page 1 after redige has set it to 0.
void RedactionDossier::NouvellePage() {
  ++NumeroPage;
  LignesPage = 0;
  EnTeteDossier();
}

void RedactionDossier::EnTeteDossier() {
  // Every page of one title has the same header: its lines are made once.
  if (lignesEnTete_.isEmpty() || titreEnTete_ != TitrePage || dateEnTete_ != DateDossier) {
    titreEnTete_ = TitrePage;
    dateEnTete_ = DateDossier;
    // The title is held at 30 characters, so with its blanks it fills the middle column: 11 + 30 +
    // 11 = 52 in the file, 10 + 30 + 10 = 50 on paper. The model's name is not part of the test
    // above, so it must not change while a dossier is being written.
    lignesEnTete_ = enTeteDossier(enTete_, premiereCellule(), QStringLiteral(" Conception "),
                                  Space(v_.blancsTitre) + TitrePage + Space(v_.blancsTitre),
                                  nomCourtModele(source_.nomModele()), DateDossier);
  }
  for (const QString &ligne : std::as_const(lignesEnTete_)) ecrit(ligne);
  LignesPage += int(lignesEnTete_.size());
}

// The product's name in the text file, the author's on paper.
QString RedactionDossier::premiereCellule() const { return v_.fichier ? QStringLiteral("Zo Case") : auteur_; }

// The footer row is not added to LignesPage; fermePage and the title pages allow for it in their
// own sums.
void RedactionDossier::piedDePage() {
  ecrit(Space(v_.blancsPied) + QStringLiteral("Page: ") + QString::number(NumeroPage));
  sortie_.finPage();
}

// Spacer rows up to the limit, the table's rule row, the footer.
void RedactionDossier::fermePage(const Tableau &t) {
  // With 31 rows written and a limit of 60, this adds 60 - 31 + 1 = 30 spacers; the rule and the
  // footer then bring the page to 63 lines. LignesPage must therefore count every row already on
  // the page, or the pages drift in length.
  sortie_.lignes(espace(t), v_.limite - LignesPage + 1);
  ecrit(trait(t));
  piedDePage();
}

// Each closing routine pads with the column rules of one table, so the one called must match the
// table left open at the bottom of the page.
void RedactionDossier::RemplitPage() { fermePage(objets_); }
void RedactionDossier::RemplitTableau() { fermePage(proprietesIndividu_); }
void RedactionDossier::RemplitTableauRelation() { fermePage(proprietesRelation_); }
void RedactionDossier::RemplitLiens() { fermePage(liens_); }

void RedactionDossier::PagesTitre() {
  // Title pages do not go through fermePage: nothing pads them, so each body must supply its exact
  // number of rows, 53 in the file and 49 on paper, less the rows a long name adds to the header.
  const auto page = [this](const QString &titre, const auto &corps) {
    definitTitre(titre);
    NouvellePage();
    ecrit(regleHaute(cadre_));
    corps();
    ecrit(trait(cadre_));
    piedDePage();
  };
  // The rows a long name adds to the header come off the last spacer rows,
  // so that every page keeps its length.
  const auto espaces = [this](int n) { sortie_.lignes(espace(cadre_), n); };

  page(QStringLiteral("      Dossier Conceptuel      "), [&] {
    espaces(20);
    ecrit(cadre(Space(v_.blancsDossierDu) + QStringLiteral("Dossier du modèle")));
    espaces(1);
    for (const QString &ligne : std::as_const(nomCouverture_)) ecrit(cadre(Space(v_.blancsNomCouverture) + ligne));
    // For a one-line name in the file: 20 + 1 + 1 + 1 + 30 = 53 rows. A second name line takes one
    // of the last spacers, leaving 29, and the sum holds.
    espaces(v_.rangsCouverture - rangsNomEnPlus_ - int(nomCouverture_.size() - 1));
  });

  page(QStringLiteral("       S O M M A I R E        "), [&] {
    static const QStringList articles = {
        QStringLiteral("1) Schéma conceptuel        "), QStringLiteral("2) Liste des individus      "),
        QStringLiteral("3) Liste des relations      "), QStringLiteral("4) Description des individus"),
        QStringLiteral("5) Description des relations"), QStringLiteral("6) Description des liens    ")};
    espaces(14);
    for (int k = 0; k < articles.size(); ++k) {
      ecrit(cadre(Space(v_.blancsSommaire) + articles[k]));
      if (k < 5) espaces(1);
    }
    // Fourteen spacers, six entries, the five gaps between them and 28 more make 53 rows; a new
    // entry must take its row and its gap from this last figure.
    espaces(v_.rangsSommaire - rangsNomEnPlus_);
  });

  page(QStringLiteral("      Schéma conceptuel       "), [&] { espaces(v_.rangsSchema - rangsNomEnPlus_); });
}

// ---- objects ----

void RedactionDossier::enTeteObjets(const QString &mot) {
  NouvellePage();
  ecrit(regleHaute(objets_));
  ecrit(espace(objets_));
  ecrit(rangee(objets_, {Space(v_.blancsMotObjet) + mot + Space(v_.blancsMotObjet),
                         Space(23) + QStringLiteral("Description") + Space(23)}));
  ecrit(trait(objets_));
  // Counts the four rows just written; NouvellePage has already counted the header.
  LignesPage += 4;
}

void RedactionDossier::EnTeteIndividus() { enTeteObjets(kMotIndividu); }
void RedactionDossier::EnTeteRelations() { enTeteObjets(kMotRelation); }

// The name is held at 16 characters between equal blanks, which fills its column: 2 + 16 + 2 = 20
// in the file, 1 + 16 + 1 = 18 on paper.
QString RedactionDossier::rangeeObjet(const QString &nom, const QString &description) const {
  return rangee(objets_, {Space(v_.blancsNom) + aLargeur(nom, 16) + Space(v_.blancsNom),
                          Space(4) + aLargeur(description, 50)});
}

// The block that names the object on its description or links page.
void RedactionDossier::blocObjet(const QString &nom, const QString &description) {
  // Writes four rows but leaves LignesPage alone: the callers add them, DescriptionLiens together
  // with its own table heading.
  ecrit(regleHaute(objets_));
  ecrit(espace(objets_));
  ecrit(rangeeObjet(nom, description));
  ecrit(trait(objets_));
}

// Hidden objects are passed over without using a row. The last call closes whatever page is open,
// so a list with nothing to show still produces one page with its headings.
void RedactionDossier::listeObjets(bool individus) {
  definitTitre(individus ? QStringLiteral("     Liste des Individus      ") : QStringLiteral("     Liste des Relations      "));
  const auto enTete = [&] { individus ? EnTeteIndividus() : EnTeteRelations(); };
  enTete();
  const int n = individus ? source_.nbIndividus() : source_.nbRelations();
  for (int i = 1; i <= n; ++i) {
    if (!(individus ? source_.individuVisible(i) : source_.relationVisible(i))) continue;
    ecrit(espace(objets_));
    ecrit(individus ? rangeeObjet(source_.nomIndividu(i), source_.descriptionIndividu(i))
                    : rangeeObjet(source_.nomRelation(i), source_.descriptionRelation(i)));
    LignesPage += 2;
    // Objects take two rows, so the count can step over the limit by one: 59 passes the test, the
    // next object gives 61, and fermePage then adds 60 - 61 + 1 = 0 spacers. Rows of three or more
    // per object would break the page length.
    if (LignesPage >= v_.limite) {
      RemplitPage();
      enTete();
    }
  }
  RemplitPage();
}

void RedactionDossier::ListeIndividus() { listeObjets(true); }
void RedactionDossier::ListeRelations() { listeObjets(false); }

// ---- property tables ----

void RedactionDossier::EnTeteProprietesIndividu() {
  const Tableau &t = proprietesIndividu_;
  ecrit(regleHaute(t));
  ecrit(rangee(t, {QStringLiteral("    propriété   "),
                   Space(v_.avantDescription) + QStringLiteral("Description") + Space(v_.apresDescription),
                   QStringLiteral("Type"), QStringLiteral(" lg"), QStringLiteral("i")}));
  // The last column is one character wide, so its heading is spelled downwards over two rows, "i"
  // then "d".
  ecrit(rangee(t, {QString(), QString(), QString(), QString(), QStringLiteral("d")}));
  ecrit(trait(t));
  LignesPage += 4;
}

void RedactionDossier::EnTeteProprietesRelation() {
  const Tableau &t = proprietesRelation_;
  ecrit(regleHaute(t));
  ecrit(rangee(t, {QStringLiteral("    propriété   "),
                   Space(v_.avantDescription) + QStringLiteral("Description") + Space(v_.apresDescription),
                   QStringLiteral("Type"), QStringLiteral(" lg")}));
  // This blank row stands where the individu table has the second row of its heading, so both
  // headings count four rows.
  ecrit(espace(t));
  ecrit(trait(t));
  LignesPage += 4;
}

// Each visible individu starts on a new page and gets one even without properties, whereas
// DescriptionRelations skips a relation whose property string is empty.
void RedactionDossier::DescriptionIndividus() {
  definitTitre(QStringLiteral("  Description des Individus   "));
  const Tableau &t = proprietesIndividu_;
  for (int i = 1; i <= source_.nbIndividus(); ++i) {
    if (!source_.individuVisible(i)) continue;
    EnTeteIndividus();
    blocObjet(source_.nomIndividu(i), source_.descriptionIndividu(i));
    LignesPage += 4;
    EnTeteProprietesIndividu();
    QString proprietes = source_.proprietesIndividu(i);
    // The string is a run of fixed-length entries with no separator; the integer division ignores
    // an incomplete entry at the end.
    const int n = int(proprietes.size()) / kLongueurEntree;
    for (int j = 0; j < n; ++j) {
      const EntreePropriete e = EntreePropriete::depuisTexte(proprietes.mid(j * kLongueurEntree, kLongueurEntree));
      ecrit(espace(t));
      ecrit(rangee(t, {e.nom, Left(e.description, v_.largeurDescription), e.format, e.longueur, e.identifiant}));
      LignesPage += 2;
      if (LignesPage >= v_.limite) {
        RemplitTableau();
        // A continuation page repeats only the property heading, not the block naming the
        // individu, hence NouvellePage rather than EnTeteIndividus.
        NouvellePage();
        EnTeteProprietesIndividu();
      }
    }
    proprietes.clear();
    RemplitTableau();
  }
}

void RedactionDossier::DescriptionRelations() {
  definitTitre(QStringLiteral("  Description des relations   "));
  const Tableau &t = proprietesRelation_;
  for (int i = 1; i <= source_.nbRelations(); ++i) {
    if (!source_.relationVisible(i)) continue;
    QString proprietes = source_.proprietesRelation(i);
    // Tested before any heading is written, so a relation without properties leaves no page and
    // uses no page number.
    if (proprietes.isEmpty()) continue;
    EnTeteRelations();
    blocObjet(source_.nomRelation(i), source_.descriptionRelation(i));
    LignesPage += 4;
    EnTeteProprietesRelation();
    const int n = int(proprietes.size()) / kLongueurEntree;
    for (int j = 0; j < n; ++j) {
      const EntreePropriete e = EntreePropriete::depuisTexte(proprietes.mid(j * kLongueurEntree, kLongueurEntree));
      ecrit(espace(t));
      ecrit(rangee(t, {e.nom, Left(e.description, v_.largeurDescription), e.format, e.longueur}));
      LignesPage += 2;
      if (LignesPage >= v_.limite) {
        RemplitTableauRelation();
        NouvellePage();
        EnTeteProprietesRelation();
      }
    }
    RemplitTableauRelation();
  }
}

// ---- links ----

void RedactionDossier::DescriptionLiens() {
  definitTitre(QStringLiteral("  Description des liens   "));
  const Tableau &t = liens_;
  // Read once, at the first relation shown: the live links of each relation
  // name in order, and the first individu of each name.
  struct LienLu {
    QString individu, cardinalite;
  };
  QHash<QString, QList<LienLu>> liensDe;
  IndexNoms individus;
  bool lus = false;
  const auto litLiens = [&] {
    lus = true;
    for (int k = 1; k <= source_.nbLiens(); ++k) {
      const QString cardinalite = source_.cardinaliteLien(k);
      // A link with this cardinality is dropped before its record is read or decoded.
      if (cardinalite == QStringLiteral("XXX")) continue;
      const Lien lien = Lien::depuisTexte(source_.lienLu(k));
      // Links are grouped by trimmed relation name, not by slot, so two visible relations of the
      // same name would each list all the links of that name.
      liensDe[Trim(lien.relation)].append({lien.individu, cardinalite});
    }
    for (int i = 1; i <= source_.nbIndividus(); ++i) individus.ajoute(Trim(source_.nomIndividu(i)), i);
  };
  for (int r = 1; r <= source_.nbRelations(); ++r) {
    if (!source_.relationVisible(r)) continue;
    // The reading waits for a visible relation, so a model that shows none never has its links
    // read.
    if (!lus) litLiens();
    EnTeteRelations();
    blocObjet(source_.nomRelation(r), source_.descriptionRelation(r));
    ecrit(regleHaute(t));
    ecrit(espace(t));
    ecrit(rangee(t, {QStringLiteral("     Individu     "),
                     Space(v_.avantDescriptionLiens) + QStringLiteral("Description") + Space(v_.apresDescriptionLiens),
                     QStringLiteral("Card.")}));
    ecrit(trait(t));
    // Four rows for the block naming the relation and four for the table heading: top rule,
    // spacer, titles and rule.
    LignesPage += 8;
    for (const LienLu &lien : liensDe.value(Trim(source_.nomRelation(r)))) {
      const int i = individus.premier(Trim(lien.individu));
      // Zero means that no individu bears the name in the link; the link then gets no row and the
      // count does not move.
      if (i == 0) continue;
      ecrit(espace(t));
      // The description is first brought to 50 characters, then cut to the variant's width; with a
      // blank on each side it fills the column: 1 + 50 + 1 = 52 in the file, 1 + 48 + 1 = 50 on
      // paper.
      ecrit(rangee(t, {QLatin1Char(' ') + lien.individu + QLatin1Char(' '),
                       QLatin1Char(' ') + Left(aLargeur(source_.descriptionIndividu(i), 50), v_.largeurDescription) +
                           QLatin1Char(' '),
                       QLatin1Char(' ') + lien.cardinalite + QLatin1Char(' ')}));
      LignesPage += 2;
    }
    RemplitLiens();
  }
}

// The date and the counters are set before the first page because its header prints the date. The
// sections follow the order of the numbered entries on the contents page, so moving one means
// renumbering the other.
void RedactionDossier::redige(const QString &date) {
  DateDossier = aLargeur(date, 10);
  NumeroPage = 0;
  LignesPage = 0;
  PagesTitre();
  ListeIndividus();
  ListeRelations();
  DescriptionIndividus();
  DescriptionRelations();
  DescriptionLiens();
}

// ---- helpers ----

QByteArray dossierTexte(SourceDossier &source, const QString &date) {
  SortieTexteDossier sortie;
  RedactionDossier redaction(kDossierFichier, source, sortie);
  redaction.redige(date);
  return sortie.octets;
}

// The whole dossier is composed in memory first; success or failure, and the message in erreur,
// come from the file writing alone.
bool ecritDossierTexte(const QString &chemin, SourceDossier &source, const QString &date, QString *erreur) {
  return ecritDossierFichier(chemin, dossierTexte(source, date), erreur);
}

bool imprimeDossier(QPagedPaintDevice *appareil, SourceDossier &source, const QString &date, const QString &auteur) {
  // The widest line is the header's third one, whose first cell holds the
  // author's name.
  const int colonnes = qMax(80, int(auteur.size()) + 68);
  // The page length given here must equal what the writer produces per page with the same variant,
  // so both use kDossierImprimante.
  return imprimeLignesDossier(appareil, kDossierImprimante.lignesPage, colonnes, [&](SortieDossier &sortie) {
    RedactionDossier redaction(kDossierImprimante, source, sortie, auteur);
    redaction.redige(date);
  });
}

}  // namespace zo::mcd
