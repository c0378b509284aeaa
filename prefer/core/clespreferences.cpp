/*
 * Moves the preference pages' values to and from zoc.ini, driven by one table of keys per section.
 * A table entry pairs a key name with a pointer to the page field that holds it and with the kind
 * of its value; litCle and ecritCle switch on that kind, and the section loops apply them in table
 * order. The same tables also drive the search for characters the file cannot hold, so an entry
 * added to one is read, written and checked together. Writers go on after a failed key and report
 * the failure at the end. refusCaracteres changes nothing, so it has to run before the writers to
 * prevent a save.
 */
#include "clespreferences.h"

#include "ciblesschema.h"
#include "couleurhexa.h"
#include "listetriee.h"
#include "prefixesvb.h"
#include "profil.h"
#include "texte.h"

namespace zo::prefer {

// Only the value is upper-cased here, so the words in `lus` must already be in upper case. The
// first option that lists the word wins. With kSens, "vertical" becomes "VERTICAL" and gives 1,
// while "Horizontal" is in no list and gives `defaut`, 0.
int GroupeOptions::choisit(const QString &valeur) const {
  const QString v = majuscules(valeur);
  for (int i = 0; i < options.size(); ++i)
    if (options[i].lus.contains(v)) return i;
  return defaut;
}

// Numbers the colours from 1 to 4 and does not check `i`: 1 gives Couleur, 4 gives CouleurTextes.
// The caller gets a reference into the page, so assigning to it changes the value that tableWeb
// writes.
QString &PageWeb::couleur(int i) {
  static constexpr QString PageWeb::*kCouleurs[] = {&PageWeb::Couleur, &PageWeb::CouleurMenu, &PageWeb::CouleurFond,
                                                   &PageWeb::CouleurTextes};
  return this->*kCouleurs[i - 1];
}

// Counts from 0 to 3, unlike couleur, and leaves the range to the caller as well.
QString &PageWeb::coord(int i) {
  static constexpr QString PageWeb::*kCoord[] = {&PageWeb::coord0, &PageWeb::coord1, &PageWeb::coord2, &PageWeb::coord3};
  return this->*kCoord[i];
}

namespace {

// These two words are what ecritCle writes for both kinds of switch. They must stay words that
// estOui and zo::actifSaufNon recognise, or a saved box would come back in another state.
const QString kOui = QStringLiteral("Oui");
const QString kNon = QStringLiteral("Non");

template <class Page>
Cle<Page> texte(const char *nom, QString Page::*champ, int garde = 0) {
  // The values follow the order of Cle's fields, with the pointers a kind does not use left null.
  // A new field in Cle has to be placed with these positional lists in mind.
  return {QString::fromUtf8(nom), Genre::Texte, champ, nullptr, nullptr, nullptr, garde, {}};
}
// A screen prefix: one character, its default letter when empty.
template <class Page>
Cle<Page> racine(int k, QString Page::*champ) {
  // `k` picks both the key name and the default letter, so the two arrays must keep the same
  // order.
  return {kClesRacines[k], Genre::Texte, champ, nullptr, nullptr, nullptr, 1, kRacinesParDefaut[k]};
}
template <class Page>
Cle<Page> ouiNon(const char *nom, bool Page::*champ) {
  return {QString::fromUtf8(nom), Genre::OuiNon, nullptr, champ, nullptr, nullptr, 0, {}};
}
// A switch that is on unless it reads "NON", as its reader takes it.
template <class Page>
Cle<Page> actifSaufNon(const char *nom, bool Page::*champ) {
  return {QString::fromUtf8(nom), Genre::ActifSaufNon, nullptr, champ, nullptr, nullptr, 0, {}};
}
template <class Page>
Cle<Page> option(const char *nom, int Page::*champ, const GroupeOptions &groupe) {
  // The entry keeps the address of `groupe`, not a copy. The group must outlive the table, which
  // is why the groups are constants at namespace scope; a temporary would leave a dangling
  // pointer.
  return {QString::fromUtf8(nom), Genre::Option, nullptr, nullptr, champ, &groupe, 0, {}};
}
template <class Page>
Cle<Page> couleur(const char *nom, QString Page::*champ) {
  return {QString::fromUtf8(nom), Genre::Couleur, champ, nullptr, nullptr, nullptr, 0, {}};
}

template <class Page>
void litCle(const QString &section, const Cle<Page> &c, Page &page) {
  // Reads one key and stores it in the single field its kind points to. Every key of a table
  // overwrites its field, whatever the page held before.
  const QString v = LitCle(section, c.nom);
  switch (c.genre) {
    case Genre::Texte:
      // The default is tested first and is not cut; otherwise `garde` cuts the value, and 0 keeps
      // it whole. For a prefix key, a blank value gives the default letter and "AB" gives "A"; for
      // "Max", which keeps two characters and has no default, "123" gives "12".
      page.*c.texte = !c.defaut.isEmpty() && Trim(v).isEmpty() ? c.defaut : c.garde > 0 ? Left(v, c.garde) : v;
      break;
    // Short colours are filled up on reading, so "FF" in the file shows as "0000FF" and is saved
    // that way.
    case Genre::Couleur: page.*c.texte = completeCouleur(v); break;
    case Genre::OuiNon: page.*c.coche = estOui(v); break;
    // The zo:: is needed: the template actifSaufNon above hides the function of the same name in
    // the outer namespace.
    case Genre::ActifSaufNon: page.*c.coche = zo::actifSaufNon(v); break;
    case Genre::Option: page.*c.option = c.groupe->choisit(v); break;
  }
}

template <class Page>
bool ecritCle(const QString &section, const Cle<Page> &c, const Page &page) {
  QString v;
  switch (c.genre) {
    case Genre::Texte:
    // Text goes out exactly as the field holds it: `garde` and `defaut` act on reading only. A
    // field set to "123" for "Max" is written whole and comes back as "12".
    case Genre::Couleur: v = page.*c.texte; break;
    case Genre::OuiNon:
    case Genre::ActifSaufNon: v = page.*c.coche ? kOui : kNon; break;
    // value() returns an empty Option for an index outside the list, so an empty word is written
    // instead of reading past the end. With the groups below, that word selects the group's
    // default when read again.
    case Genre::Option: v = c.groupe->options.value(page.*c.option).ecrit; break;
  }
  return EcritCle(section, c.nom, v);
}

template <class Page>
void litSection(const QString &section, const QList<Cle<Page>> &table, Page &page) {
  for (const auto &c : table) litCle(section, c, page);
}
// Writes every key, also after one that failed; true when all were written.
template <class Page>
bool ecritSection(const QString &section, const QList<Cle<Page>> &table, const Page &page) {
  bool ok = true;
  // The call stands to the left of && so that it still runs once `ok` is false; the other way
  // round, the first failure would skip the remaining keys.
  for (const auto &c : table) ok = ecritCle(section, c, page) && ok;
  return ok;
}

// ---- [Conceptuel] and [Logique] ----------------------------------------------------

const QString kConceptuel = QStringLiteral("Conceptuel");
const QString kLogique = QStringLiteral("Logique");

// Built on the first call and kept for the whole run, like the other tables, so callers may hold
// the reference.
const QList<Cle<PageConceptuel>> &tableConceptuel() {
  static const QList<Cle<PageConceptuel>> t = {
      texte("Max", &PageConceptuel::MCDMAX, 2),
      ouiNon("Tendu", &PageConceptuel::MCDTENDU),
      ouiNon("Barre", &PageConceptuel::McdBarre),
      texte("MLD", &PageConceptuel::mcdmld),
  };
  return t;
}

// "Codasyl" only for CODASYL: any other value, an absent key included, is
// relational, as the logical editor reads it.
const GroupeOptions kModele{{{QStringLiteral("Relationnel"), {QStringLiteral("RELATIONNEL")}},
                             {QStringLiteral("Codasyl"), {QStringLiteral("CODASYL")}}},
                            0};

// "Modele" is held as an index into kModele but saved as a word, so reordering the options there
// changes what the field's number means.
const QList<Cle<PageLogique>> &tableLogique() {
  static const QList<Cle<PageLogique>> t = {
      texte("Max", &PageLogique::MldMax, 2),
      ouiNon("Tendu", &PageLogique::MldTendu),
      ouiNon("Barre", &PageLogique::MldBarre),
      option("Modele", &PageLogique::Modele, kModele),
      texte("Maquette", &PageLogique::MldMaq),
      texte("Physique", &PageLogique::MldPhysique),
      texte("Prototype", &PageLogique::MldProto),
  };
  return t;
}

// ---- [Physique] ---------------------------------------------------------------------

const QString kPhysique = QStringLiteral("Physique");

const QList<Cle<PagePhysique>> &tablePhysique() {
  static const QList<Cle<PagePhysique>> t = {
      texte("Defaut", &PagePhysique::PhySGBD),
      ouiNon("Barre", &PagePhysique::PhyBarre),
      texte("Editeur", &PagePhysique::PhyEd),
  };
  return t;
}

// ---- [Visual], [VB4-16], [VB4-32] -----------------------------------------------------

const QString kLangue = QStringLiteral("Langue");

// Several spellings are read but one is written for each language: "e" selects option 1 and is
// saved as "Anglais". An unknown or missing language gives French, option 0.
const GroupeOptions kLangues{
    {{QStringLiteral("Français"),
      {QStringLiteral("FRANCAIS"), QStringLiteral("FRANÇAIS"), QStringLiteral("FRENCH"), QStringLiteral("F")}},
     {QStringLiteral("Anglais"),
      {QStringLiteral("ANGLAIS"), QStringLiteral("ENGLISH"), QStringLiteral("A"), QStringLiteral("E")}}},
    0};

// One table serves the three sections. LitVB and EcritVB single out the language by comparing the
// key's name with kLangue, so the name given here and that constant must change together.
const QList<Cle<PageVB>> &tableVB() {
  static const QList<Cle<PageVB>> t = {
      texte("Editeur", &PageVB::ProED),
      texte("Compilateur", &PageVB::ProComp),
      texte("Report", &PageVB::ProRep),
      racine(0, &PageVB::ProR1),
      racine(1, &PageVB::ProR2),
      racine(2, &PageVB::ProR3),
      racine(3, &PageVB::ProR4),
      option("Langue", &PageVB::Langue, kLangues),
      ouiNon("Graphique", &PageVB::ProGraph),
      texte("Dialog", &PageVB::ProDial),
      texte("Crystal", &PageVB::ProCryst),
      texte("ThreeD", &PageVB::Pro3D),
      texte("Masked", &PageVB::ProMask),
      texte("Grid", &PageVB::ProGrid),
  };
  return t;
}

// ---- [Web] and [Boutique] --------------------------------------------------------------

const GroupeOptions kTypePhoto{{{QStringLiteral("Page"), {QStringLiteral("PAGE")}}, {QStringLiteral("Fenêtre"), {}}}, 1};
// Both spellings of "Alterné" are read, with and without the accent; the accented one is written.
const GroupeOptions kCotePhoto{{{QStringLiteral("Gauche"), {QStringLiteral("GAUCHE")}},
                                {QStringLiteral("Droite"), {QStringLiteral("DROITE")}},
                                {QStringLiteral("Alterné"), {QStringLiteral("ALTERNE"), QStringLiteral("ALTERNÉ")}}},
                               0};
// An option with no words to read is reached through the default alone. Here anything but
// "VERTICAL" means horizontal; in kTypePhoto anything but "PAGE" means the second option, index 1.
const GroupeOptions kSens{{{QStringLiteral("Horizontal"), {}}, {QStringLiteral("Vertical"), {QStringLiteral("VERTICAL")}}}, 0};
const GroupeOptions kImage{{{QStringLiteral("Caddy"), {QStringLiteral("CADDY")}},
                            {QStringLiteral("Panier"), {QStringLiteral("PANIER")}},
                            {QStringLiteral("Paquet"), {QStringLiteral("PAQUET")}}},
                           0};
const GroupeOptions kTypePort{{{QStringLiteral("Taux"), {QStringLiteral("TAUX")}},
                               {QStringLiteral("Montant"), {QStringLiteral("MONTANT")}}},
                              0};
const GroupeOptions kConditions{{{QStringLiteral("Texte"), {QStringLiteral("TEXTE")}},
                                 {QStringLiteral("Bouton"), {QStringLiteral("BOUTON")}}},
                                0};

const QString kWeb = QStringLiteral("Web");
const QString kBoutique = QStringLiteral("Boutique");

// The four colour entries are the same fields that PageWeb::couleur reaches by number, so a colour
// picked there is saved from here. "CotéPhoto" has an accent in the key itself and relies on the
// fromUtf8 in the helpers.
const QList<Cle<PageWeb>> &tableWeb() {
  static const QList<Cle<PageWeb>> t = {
      texte("Editeur", &PageWeb::ProED3),
      ouiNon("Barre", &PageWeb::SSCheck1),
      texte("LongTotal", &PageWeb::Text1),
      texte("NbItems", &PageWeb::Text2),
      texte("mysql_connect", &PageWeb::sql1),
      texte("mysql_base", &PageWeb::sql2),
      texte("mysql_pwd", &PageWeb::sql3),
      // Empty means users to the web generator: the box shows it ticked.
      actifSaufNon("Utilisateurs", &PageWeb::SSCheck2),
      couleur("Couleur", &PageWeb::Couleur),
      couleur("CouleurMenu", &PageWeb::CouleurMenu),
      couleur("CouleurFond", &PageWeb::CouleurFond),
      couleur("CouleurTextes", &PageWeb::CouleurTextes),
      texte("Photo", &PageWeb::Photo),
      option("TypePhoto", &PageWeb::TypPhoto, kTypePhoto),
      option("CotéPhoto", &PageWeb::Cote, kCotePhoto),
      option("Sens", &PageWeb::Present, kSens),
      texte("Police", &PageWeb::Combo1),
      texte("PoliceTitres", &PageWeb::Combo2),
      ouiNon("PoliceGras", &PageWeb::Gras1),
      ouiNon("TitresGras", &PageWeb::Gras2),
      ouiNon("Labels", &PageWeb::LabChp),
      ouiNon("Compteurs", &PageWeb::Compteur),
  };
  return t;
}

// Bound to the same PageWeb as tableWeb, though the keys live in another section. The last four
// entries are the fields coord(0) to coord(3).
const QList<Cle<PageWeb>> &tableBoutique() {
  static const QList<Cle<PageWeb>> t = {
      option("Image", &PageWeb::Imag, kImage),
      texte("Table", &PageWeb::TabProd),
      texte("Reference", &PageWeb::TabRef),
      texte("Libelle", &PageWeb::TabInt),
      ouiNon("MultiLibel", &PageWeb::Multi),
      texte("Prix", &PageWeb::TabPrx),
      texte("Port", &PageWeb::TabPrt),
      option("TypePort", &PageWeb::TypPort, kTypePort),
      ouiNon("Livraison", &PageWeb::Livr),
      option("Conditions", &PageWeb::condit, kConditions),
      texte("societe", &PageWeb::coord0),
      texte("adresse1", &PageWeb::coord1),
      texte("adresse2", &PageWeb::coord2),
      texte("email", &PageWeb::coord3),
  };
  return t;
}

}  // namespace

// The names stand in the order of the Routine enumerators and are found by position. A new
// enumerator needs its name at the same place, or the later ones shift by one; a number past the
// end gives an empty string.
QString nomRoutine(Routine r) {
  static const QStringList noms = {
      QStringLiteral("LitConceptuel"),   QStringLiteral("LitLogique"),   QStringLiteral("RemplitCibles"),
      QStringLiteral("LitPhysique"),     QStringLiteral("LitVisual"),    QStringLiteral("LitVB416"),
      QStringLiteral("LitVB432"),        QStringLiteral("LitWeb"),       QStringLiteral("EcritConceptuel"),
      QStringLiteral("EcritLogique"),    QStringLiteral("EcritPhysique"), QStringLiteral("EcritVisual"),
      QStringLiteral("EcritVB416"),      QStringLiteral("EcritVB432"),   QStringLiteral("EcritWeb"),
  };
  return noms.value(static_cast<int>(r));
}

void LitConceptuel(PageConceptuel &page) { litSection(kConceptuel, tableConceptuel(), page); }
bool EcritConceptuel(const PageConceptuel &page) { return ecritSection(kConceptuel, tableConceptuel(), page); }
void LitLogique(PageLogique &page) { litSection(kLogique, tableLogique(), page); }
bool EcritLogique(const PageLogique &page) { return ecritSection(kLogique, tableLogique(), page); }

// Passes the lines already in the page through ListeTriee along with the targets, so old and new
// end up in one order.
void RemplitCibles(PagePhysique &page) {
  ListeTriee liste;
  for (const QString &l : page.listePhySGBD) liste.ajoute(l);
  for (const QString &c : ciblesSGBD()) liste.ajoute(c);
  page.listePhySGBD = liste.lignes();
}
void LitPhysique(PagePhysique &page) { litSection(kPhysique, tablePhysique(), page); }
bool EcritPhysique(const PagePhysique &page) { return ecritSection(kPhysique, tablePhysique(), page); }

// An index outside 0 to 2 gives an empty section name.
QString sectionVB(int p) {
  static const QStringList s = {QStringLiteral("Visual"), QStringLiteral("VB4-16"), QStringLiteral("VB4-32")};
  return s.value(p);
}

// For pages 1 and 2 the language key is skipped, so their own Langue field keeps the value it had.
// `p` must be 0 to 2, as it also indexes the array.
void LitVB(std::array<PageVB, 3> &pages, int p) {
  for (const auto &c : tableVB())
    if (c.nom != kLangue || p == 0) litCle(sectionVB(p), c, pages[p]);
}

// Saving page 1 writes no language at all, so a "Langue" key already in [VB4-16] is not updated.
// Saving page 2 writes pages[0].Langue, so page 0 must have been read first for the choice to be
// the user's.
bool EcritVB(const std::array<PageVB, 3> &pages, int p) {
  bool ok = true;
  for (const auto &c : tableVB()) {
    if (c.nom != kLangue) ok = ecritCle(sectionVB(p), c, pages[p]) && ok;
    else if (p != 1) ok = ecritCle(sectionVB(p), c, pages[0]) && ok;  // VB4-32 takes page 0's language
  }
  return ok;
}

void litClesWeb(PageWeb &page) {
  litSection(kWeb, tableWeb(), page);
  litSection(kBoutique, tableBoutique(), page);
}

bool ecritClesWeb(const PageWeb &page) {
  // The first result is kept in a variable so that [Boutique] is written even when [Web] failed.
  const bool web = ecritSection(kWeb, tableWeb(), page);
  return ecritSection(kBoutique, tableBoutique(), page) && web;
}

// ---- Characters zoc.ini cannot hold ---------------------------------------------------

template <class Page>
QString caractereIntenable(const QString &section, const QList<Cle<Page>> &table, const Page &page) {
  for (const auto &c : table) {
    // Only these two kinds carry free text; switches and options are saved as fixed words from
    // this code.
    if (c.genre != Genre::Texte && c.genre != Genre::Couleur) continue;
    const QString &v = page.*c.texte;
    // Goes by code point, not by QChar, so a character outside the basic plane is tested and shown
    // whole instead of as two halves of a surrogate pair.
    for (char32_t point : v.toUcs4()) {
      const QString car = QString::fromUcs4(&point, 1);
      // A character can be kept if it survives the trip to the file's encoding and back: "é"
      // returns unchanged, while one without a Windows-1252 code comes back different.
      if (depuisAnsi(versAnsi(car)) == car) continue;
      // The three texts go in with a single arg() call, so a "%" sign in one of them is not taken
      // for a place marker.
      return QStringLiteral("[%1] %2 : le caractère « %3 » ne peut pas être enregistré dans les préférences.")
          .arg(section, c.nom, car);
    }
  }
  return {};
}

QString refusCaracteres(Routine r, const PageConceptuel &conceptuel, const PageLogique &logique,
                        const PagePhysique &physique, const std::array<PageVB, 3> &pro, const PageWeb &web) {
  switch (r) {
    case Routine::EcritConceptuel: return caractereIntenable(kConceptuel, tableConceptuel(), conceptuel);
    case Routine::EcritLogique: return caractereIntenable(kLogique, tableLogique(), logique);
    case Routine::EcritPhysique: return caractereIntenable(kPhysique, tablePhysique(), physique);
    case Routine::EcritVisual: return caractereIntenable(sectionVB(0), tableVB(), pro[0]);
    case Routine::EcritVB416: return caractereIntenable(sectionVB(1), tableVB(), pro[1]);
    case Routine::EcritVB432: return caractereIntenable(sectionVB(2), tableVB(), pro[2]);
    case Routine::EcritWeb: {
      // [Web] is searched first, and [Boutique] only when it has nothing to report, which matches
      // the order of writing.
      const QString refus = caractereIntenable(kWeb, tableWeb(), web);
      return refus.isEmpty() ? caractereIntenable(kBoutique, tableBoutique(), web) : refus;
    }
    // The reading routines write nothing, so there is nothing to refuse.
    default: return {};
  }
}

}  // namespace zo::prefer
