/*
 * Writes the report of a logical model page by page into a SortieDossier, as a text file or for a
 * printer. redige resets the state and runs the sections in order; each sets its title, opens a
 * page, writes rows and closes the page with a footer. LigneDossier carries the number of rows
 * used on list and description pages, and the closing routines fill up from it, so rows written
 * there must be counted. The variant supplies all measures, and the source's mode picks the
 * Codasyl or the relational wording.
 */
#include "dossiermld.h"

#include <algorithm>

#include "lignesmld.h"
#include "texte.h"

namespace zo::logique {

namespace {

// The wording of the two modes: [0] Codasyl, [1] relational. Heading cells
// are given without the margin and the bars around them.
struct Libelles {
  const char16_t *titreListeRecords, *titreListeSets, *titreDescriptionRecords, *titreDescriptionSets;
  const char16_t *sommaire[4];  // items 2 to 5
  const char16_t *celluleRecord, *celluleSet, *celluleDescriptionSet, *celluleAttribut, *celluleLiens;
  const char16_t *typeOwner, *typeMember;
};

// clang-format off
const Libelles kLibelles[2] = {
    {u"     Liste des records      ", u"     Liste des sets      ", u"  Description des records   ",
     u"   Description des Sets   ",
     {u"2) Liste des records        ", u"3) Liste des Sets           ", u"4) Description des records  ",
      u"5) Description des Sets     "},
     u"      record        ", u"        Set         ", u"         Set        ", u"    attribut    ",
     u"      Record      ", u"Owner ", u"Member"},
    {u"      Liste des tables      ", u"   Liste des jointures   ", u"  Description des tables    ",
     u" Description des jointures",
     {u"2) Liste des tables         ", u"3) Liste des jointures      ", u"4) Description des tables   ",
      u"5) Description des jointures"},
     u"       table        ", u"      Jointure      ", u"      Jointure      ", u"     colonne    ",
     u"      Table       ", u"Origin", u"Cible "},
};
// clang-format on

QString texte(const char16_t *s) { return QString::fromUtf16(s); }

}  // namespace

// clang-format off
const VarianteDossierMLD kDossierFichierMLD = {
    /*fichier*/ true, /*marge*/ 5, /*largeurCadre*/ 78, /*largeurMilieu*/ 52, /*blancsTitre*/ 11,
    /*largeurDescription*/ 57, /*blancsDescription*/ 4, /*largeurAttribut*/ 50, /*largeurLiens*/ 51,
    /*avantDescription*/ 23, /*avantDescriptionAttribut*/ 19, /*avantDescriptionLiens*/ 20,
    /*derniereLigne*/ 60, /*derniereLigneSet*/ 59, /*lignesPage*/ 63, /*blancsPied*/ 65,
    /*blancsDossierDu*/ 30, /*blancsNomCouverture*/ 35, /*rangsCouverture*/ 30, /*blancsSommaire*/ 25,
    /*rangsSommaire*/ 30, /*rangsSchema*/ 53};

// Paper has no margin of its own and shorter pages: 59 lines against 63, so the counter limit
// falls by the same four, from 60 to 56.
const VarianteDossierMLD kDossierImprimanteMLD = {
    /*fichier*/ false, /*marge*/ 0, /*largeurCadre*/ 76, /*largeurMilieu*/ 50, /*blancsTitre*/ 10,
    /*largeurDescription*/ 55, /*blancsDescription*/ 2, /*largeurAttribut*/ 48, /*largeurLiens*/ 50,
    /*avantDescription*/ 22, /*avantDescriptionAttribut*/ 19, /*avantDescriptionLiens*/ 20,
    /*derniereLigne*/ 56, /*derniereLigneSet*/ 56, /*lignesPage*/ 59, /*blancsPied*/ 63,
    /*blancsDossierDu*/ 29, /*blancsNomCouverture*/ 34, /*rangsCouverture*/ 26, /*blancsSommaire*/ 24,
    /*rangsSommaire*/ 26, /*rangsSchema*/ 49};
// clang-format on

RedactionDossierMLD::RedactionDossierMLD(const VarianteDossierMLD &variante, SourceDossierMLD &source,
                                         SortieDossier &sortie, const QString &auteur)
    : v_(variante), source_(source), sortie_(sortie), auteur_(auteur) {
  cadre_ = {v_.marge, {v_.largeurCadre}};
  // The cells leave room for the bars between them: in the text file 12 + 52 + 12 is 76, two short
  // of the 78 columns of the frame. Changing one width means changing another.
  enTete_ = {v_.marge, {12, v_.largeurMilieu, 12}};
  const QString nom = nomCourtModele(source_.nomFichier());
  // Measured once here from the model's name, while each header reads the name again; the name
  // must therefore stay the same until the report is written.
  rangsNomEnPlus_ = rangsEnTeteEnPlus(enTete_, premiereCellule(), nom);
  // The name gets what the indent leaves of the frame: 78 - 35 = 43 columns in the text file, 76 -
  // 34 = 42 on paper. A longer one is cut into several rows.
  nomCouverture_ = lignesCoupees(majuscules(nom), v_.largeurCadre - v_.blancsNomCouverture);
  liste_ = {v_.marge, {20, v_.largeurDescription}};
  attributs_ = {v_.marge, {16, v_.largeurAttribut, 4, 3, 1}};
  liens_ = {v_.marge, {18, v_.largeurLiens, 6}};
}

// The titles differ in length, so they are brought to 30 characters to keep the middle cell of the
// header at one width.
void RedactionDossierMLD::definitTitre(const QString &titre) { TitreDossier = aLargeur(titre, 30); }

// ---- pages ----

void RedactionDossierMLD::NouvellePage() {
  ++PageDossier;
  // The counter restarts before the header is written, because EnTeteDossier adds its own lines to
  // it.
  LigneDossier = 0;
  EnTeteDossier();
}

void RedactionDossierMLD::EnTeteDossier() {
  const QStringList lignes = enTeteDossier(enTete_, premiereCellule(), QStringLiteral(" Logique de "),
                                           Space(v_.blancsTitre) + TitreDossier + Space(v_.blancsTitre),
                                           nomCourtModele(source_.nomFichier()), DateDossier);
  for (const QString &ligne : lignes) ecrit(ligne);
  // The number of header lines depends on the model's name, so the real count is added, not a
  // constant.
  LigneDossier += int(lignes.size());
}

// The product's name in the text file, the author's on paper.
QString RedactionDossierMLD::premiereCellule() const { return v_.fichier ? QStringLiteral("Zo Case") : auteur_; }

void RedactionDossierMLD::piedDePage() {
  ecrit(Space(v_.blancsPied) + QStringLiteral("Page: ") + QString::number(PageDossier));
  sortie_.finPage();
}

// Empty rows up to the last counter value, the frame's rule row, the footer.
void RedactionDossierMLD::fermePage(const TableauDossier &t) {
  // The limit is included: with 58 rows used and a limit of 60, three empty rows follow. With the
  // rule and the footer this makes 58 + 3 + 2 = 63, the page length of the text file. At 61 rows
  // no empty row is added and the total is still 63.
  for (int n = LigneDossier; n <= v_.derniereLigne; ++n) ecrit(t.espace());
  ecrit(t.trait());
  piedDePage();
}

void RedactionDossierMLD::RemplitPage() { fermePage(liste_); }
void RedactionDossierMLD::RemplitTableau() { fermePage(attributs_); }

void RedactionDossierMLD::FermeDescriptionSet() {
  if (v_.fichier) {
    // The table closes under its last row; blank lines outside the frame
    // fill the page.
    ecrit(liens_.espace());
    ecrit(liens_.trait());
    // The limit is 59 here, not 60, because the extra row under the table already takes one place:
    // from 40 rows, 2 + 20 blank lines and the footer again reach 63.
    for (int n = LigneDossier; n <= v_.derniereLigneSet; ++n) ecrit(Space(76));
  } else {
    for (int n = LigneDossier; n <= v_.derniereLigneSet; ++n) ecrit(liens_.espace());
    ecrit(liens_.trait());
  }
  piedDePage();
}

// ---- section 1 ----

void RedactionDossierMLD::PagesGarde() {
  // The frame shared by the three opening pages. Their rows are not counted in LigneDossier, so
  // each body must itself come to the right number of rows.
  const auto page = [this](const QString &titre, const auto &corps) {
    definitTitre(titre);
    NouvellePage();
    ecrit(cadre_.regleHaute());
    corps();
    ecrit(cadre_.trait());
    piedDePage();
  };
  const auto espaces = [this](int n) {
    for (int k = 0; k < n; ++k) ecrit(cadre_.espace());
  };
  const auto ligne = [this](const QString &texte) { ecrit(cadre_.rangee({texte})); };

  // The rows a long name adds to the header come off the last empty rows,
  // so that every page keeps its length.
  page(QStringLiteral("        Dossier Logique       "), [&] {
    espaces(20);
    ligne(Space(v_.blancsDossierDu) + QStringLiteral("Dossier du modèle"));
    espaces(1);
    for (const QString &nom : std::as_const(nomCouverture_)) ligne(Space(v_.blancsNomCouverture) + nom);
    // In the text file 20 + 1 + 1 + 1 + 30 makes 53 rows, the same as rangsSchema for the third
    // page. Each further row of the name takes one off.
    espaces(v_.rangsCouverture - rangsNomEnPlus_ - int(nomCouverture_.size() - 1));
  });

  page(QStringLiteral("       S O M M A I R E        "), [&] {
    const Libelles &l = kLibelles[mode()];
    espaces(14);
    ligne(Space(v_.blancsSommaire) + QStringLiteral("1) Schéma Logique           "));
    for (const char16_t *article : l.sommaire) {
      espaces(1);
      ligne(Space(v_.blancsSommaire) + texte(article));
    }
    // Again 53 rows in the text file: 14 empty, the first item, four items with a blank row each,
    // then 30. Adding an item means lowering rangsSommaire by two in both variants.
    espaces(v_.rangsSommaire - rangsNomEnPlus_);
  });

  page(QStringLiteral("        Schéma Logique        "), [&] { espaces(v_.rangsSchema - rangsNomEnPlus_); });
}

// ---- lists ----

void RedactionDossierMLD::enTeteListe(const QString &cellule) {
  NouvellePage();
  ecrit(liste_.regleHaute());
  ecrit(liste_.espace());
  ecrit(liste_.rangee({cellule, Space(v_.avantDescription) + QStringLiteral("Description")}));
  ecrit(liste_.trait());
  // The four rows just written; NouvellePage has already counted those of the page header.
  LigneDossier += 4;
}

void RedactionDossierMLD::EnTeteListeRecords() { enTeteListe(texte(kLibelles[mode()].celluleRecord)); }
void RedactionDossierMLD::EnTeteListeSets() { enTeteListe(texte(kLibelles[mode()].celluleSet)); }
void RedactionDossierMLD::EnTeteDescriptionSet() { enTeteListe(texte(kLibelles[mode()].celluleDescriptionSet)); }

QString RedactionDossierMLD::rangeeListe(const QString &nom, const QString &description, int blancs) const {
  return liste_.rangee({QStringLiteral("  ") + nom, Space(blancs) + description});
}

void RedactionDossierMLD::ListeRecords() {
  // The title is set before the first page opens, since the header prints it.
  definitTitre(texte(kLibelles[mode()].titreListeRecords));
  EnTeteListeRecords();
  for (int i = 1; i <= source_.nbRecords(); ++i) {
    if (!source_.recordVisible(i)) continue;
    ecrit(liste_.espace());
    ecrit(rangeeListe(source_.nomRecord(i), source_.descriptionRecord(i), v_.blancsDescription));
    LigneDossier += 2;
    // Two rows are added at a time, so the counter can pass the limit by one at most, which
    // fermePage still fits on the page. The new page is opened at once, so that the closing call
    // after the loop has an open page to end, even for an empty list.
    if (LigneDossier >= v_.derniereLigne) {
      RemplitPage();
      EnTeteListeRecords();
    }
  }
  RemplitPage();
}

void RedactionDossierMLD::ListeSets() {
  definitTitre(texte(kLibelles[mode()].titreListeSets));
  EnTeteListeSets();
  for (int k = 1; k <= source_.nbSets(); ++k) {
    if (!source_.setVisible(k)) continue;
    ecrit(liste_.espace());
    ecrit(rangeeListe(DecodeSet(source_.ligneSet(k)).nom, source_.descriptionSet(k), v_.blancsDescription));
    LigneDossier += 2;
    // The same page break as in ListeRecords, with the set heading repeated on the new page.
    if (LigneDossier >= v_.derniereLigne) {
      RemplitPage();
      EnTeteListeSets();
    }
  }
  RemplitPage();
}

// ---- record descriptions ----

void RedactionDossierMLD::EnTeteAttributs() {
  // Opens no page: the caller has done so, either with the record's own heading above or with the
  // page header alone on a following page.
  const TableauDossier &t = attributs_;
  ecrit(t.regleHaute());
  ecrit(t.rangee({texte(kLibelles[mode()].celluleAttribut),
                  Space(v_.avantDescriptionAttribut) + QStringLiteral("Description"), QStringLiteral("Type"),
                  QStringLiteral(" lg"), QStringLiteral("i")}));
  // The last column is one character wide, so its heading "id" is written downwards over two rows.
  ecrit(t.rangee({QString(), QString(), QString(), QString(), QStringLiteral("d")}));
  ecrit(t.trait());
  LigneDossier += 4;
}

void RedactionDossierMLD::DescriptionRecords() {
  definitTitre(texte(kLibelles[mode()].titreDescriptionRecords));
  const TableauDossier &t = attributs_;
  for (int i = 1; i <= source_.nbRecords(); ++i) {
    if (!source_.recordVisible(i)) continue;
    // Each record starts on a page of its own, with its name and description in the list layout
    // above the attribute table.
    EnTeteListeRecords();
    ecrit(liste_.regleHaute());
    ecrit(liste_.espace());
    ecrit(rangeeListe(source_.nomRecord(i), source_.descriptionRecord(i), v_.blancsDescription));
    ecrit(liste_.trait());
    LigneDossier += 4;
    EnTeteAttributs();
    QString attributs = source_.attributsRecord(i);
    // Whole entries only: a text of 200 characters holds two lines of 90, and the remaining 20 are
    // ignored.
    const int n = int(attributs.size()) / kLongueurEntree;
    for (int j = 0; j < n; ++j) {
      const EntreeAttribut e = EntreeAttribut::depuisTexte(attributs.mid(j * kLongueurEntree, kLongueurEntree));
      ecrit(t.espace());
      // The description is cut to its column, 50 characters in the text file and 48 on paper, so
      // that the bars stay in line.
      ecrit(t.rangee({e.nom, Left(e.description, v_.largeurAttribut), e.format, e.taille, e.cle}));
      LigneDossier += 2;
      if (LigneDossier >= v_.derniereLigne) {
        RemplitTableau();
        NouvellePage();
        EnTeteAttributs();
      }
    }
    attributs.clear();
    // Runs even when the record has no attributes: its page is then an empty table under the
    // headings.
    RemplitTableau();
  }
}

// ---- set descriptions ----

int RedactionDossierMLD::recordNomme(const QString &nom) {
  // The index is built at the first search and kept for the rest of the report, which saves a walk
  // over all records for each end of each set.
  if (!recordsParNom_) {
    recordsParNom_.emplace();
    // Walking downwards makes a later insertion replace an earlier one, so the lowest index wins
    // among equal names. Names are trimmed here and in the search, because set fields are padded.
    for (int i = source_.nbRecords(); i >= 1; --i) recordsParNom_->insert(Trim(source_.nomRecord(i)), i);
  }
  return recordsParNom_->value(Trim(nom), 0);
}

void RedactionDossierMLD::DescriptionSets() {
  const Libelles &l = kLibelles[mode()];
  definitTitre(texte(l.titreDescriptionSets));
  const TableauDossier &t = liens_;
  // The description is brought to 50 characters below; this fills what the column has beyond that,
  // one blank in the text file and none on paper.
  const QString blancsLiens = Space(v_.largeurLiens - 50);
  for (int k = 1; k <= source_.nbSets(); ++k) {
    if (!source_.setVisible(k)) continue;
    const Set set = DecodeSet(source_.ligneSet(k));
    EnTeteDescriptionSet();
    ecrit(liste_.regleHaute());
    ecrit(liste_.espace());
    ecrit(rangeeListe(set.nom, source_.descriptionSet(k), 4));
    ecrit(liste_.trait());
    ecrit(t.regleHaute());
    ecrit(t.espace());
    ecrit(t.rangee({texte(l.celluleLiens), Space(v_.avantDescriptionLiens) + QStringLiteral("Description"),
                    QStringLiteral(" Type ")}));
    ecrit(t.trait());
    // Counts the eight rows above, four for the set and four for the heading of its table.
    LigneDossier += 8;
    const auto rangeeRecord = [&](const QString &nom, const char16_t *type) {
      const int i = recordNomme(nom);
      // A name without a record gives no row and is not counted; FermeDescriptionSet fills the
      // gap.
      if (i == 0) return;
      ecrit(t.espace());
      // A name of 16 characters and a blank on either side fill the 18 columns of the cell.
      ecrit(t.rangee({QLatin1Char(' ') + nom + QLatin1Char(' '),
                      blancsLiens + aLargeur(source_.descriptionRecord(i), 50), texte(type)}));
      LigneDossier += 2;
    };
    rangeeRecord(set.proprietaire, l.typeOwner);
    rangeeRecord(set.membre, l.typeMember);
    FermeDescriptionSet();
  }
}

void RedactionDossierMLD::redige(const QString &date) {
  DateDossier = aLargeur(date, 10);
  // NouvellePage adds one before printing, so the first page is number 1.
  PageDossier = 0;
  // The source may have changed since an earlier run, so the name index is built afresh.
  recordsParNom_.reset();
  LigneDossier = 0;
  // The calls follow the numbering of the summary page; changing their order means changing its
  // items.
  PagesGarde();
  ListeRecords();
  ListeSets();
  DescriptionRecords();
  DescriptionSets();
}

QByteArray dossierTexteMLD(SourceDossierMLD &source, const QString &date) {
  SortieTexteDossier sortie;
  // No author is given: the text variant prints the product's name in that cell.
  RedactionDossierMLD redaction(kDossierFichierMLD, source, sortie);
  redaction.redige(date);
  return sortie.octets;
}

bool ecritDossierTexteMLD(const QString &chemin, SourceDossierMLD &source, const QString &date, QString *erreur) {
  // The whole text is made in memory before the file is written.
  return ecritDossierFichier(chemin, dossierTexteMLD(source, date), erreur);
}

bool imprimeDossierMLD(QPagedPaintDevice *appareil, SourceDossierMLD &source, const QString &date,
                       const QString &auteur) {
  // The widest line is the header's third one, whose first cell holds the
  // author's name.
  const int colonnes = qMax(80, int(auteur.size()) + 68);
  // An author of up to 12 characters keeps the 80 columns; one of 20 needs 88. The writer is
  // created inside the callback because the output it writes to is handed over there.
  return imprimeLignesDossier(appareil, kDossierImprimanteMLD.lignesPage, colonnes, [&](SortieDossier &sortie) {
    RedactionDossierMLD redaction(kDossierImprimanteMLD, source, sortie, auteur);
    redaction.redige(date);
  });
}

}  // namespace zo::logique
