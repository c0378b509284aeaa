// Generated Visual Basic projects read as Visual Basic would read them: the
// static checker (projetvb.h) on a table of models whose keys have several
// fields, in every transaction kind, for every target version; and the
// checker itself on small projects that hold each fault it looks for.
//
// The models are drawn as a user draws them (the conceptual model's own
// store), turned into a logical model by the generation, read by ZoProto;
// their transactions are made through the transaction dialog's rules.

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <initializer_list>

#include "constructionmcd.h"
#include "environnement.h"
#include "fichemld.h"
#include "modelealeatoire.h"
#include "outilsvb.h"
#include "principal.h"
#include "projetshistoires.h"
#include "projetvb.h"
#include "tablesmodele.h"
#include "vbchamps.h"

using namespace Qt::StringLiterals;

using namespace zo;
using namespace zo::proto;
using namespace zo::test;

namespace {

using construction::individu;
using construction::lien;
using construction::relation;
using mcd::ModeleConceptuel;

void propriete(ModeleConceptuel &m, int i, const char *nom, const char *format, const char *longueur,
               bool identifiant = false) {
  construction::propriete(m, true, i, QString::fromUtf8(nom), QString::fromUtf8(format), QString::fromUtf8(longueur),
                          identifiant ? u"*"_s : u" "_s, QString());
}

// A property of an individu drawn by a model's table of them.
struct ProprieteEssai {
  int individu;
  const char *nom, *format, *longueur;
  bool identifiant;
};
void proprietes(ModeleConceptuel &m, std::initializer_list<ProprieteEssai> l) {
  for (const ProprieteEssai &p : l) propriete(m, p.individu, p.nom, p.format, p.longueur, p.identifiant);
}

// A relation of two links drawn by a model's table of them: the member's
// link of cardinality `cardinalite` (a 0,1 or 1,1 reference, a relative
// identification), the owner's `proprietaire`.
struct LienEssai {
  const char *nom;
  int membre, proprietaire, gauche, haut;
  const char *cardinalite, *cardinaliteProprietaire;
};
void liens(ModeleConceptuel &m, std::initializer_list<LienEssai> l) {
  for (const LienEssai &r : l) {
    const int n = relation(m, QString::fromLatin1(r.nom), r.gauche, r.haut);
    lien(m, n, r.membre, QString::fromLatin1(r.cardinalite));
    lien(m, n, r.proprietaire, QString::fromLatin1(r.cardinaliteProprietaire));
  }
}

// A chain of relative identifications: a RÉGION within its PAYS, a VILLE
// within its RÉGION, a QUARTIER within its VILLE (four key fields); an
// HABITANT lives in a QUARTIER. The first plain columns, which lookup
// labels are named after, are Name, Caption and Text; HABITANT has a
// Type, a Date and a Bool; a table Load refers to PAYS.
void chaine(ModeleConceptuel &m) {
  const int pays = individu(m, u"PAYS"_s, 1000, 1000);
  const int region = individu(m, u"RÉGION"_s, 1000, 4000);
  const int ville = individu(m, u"VILLE"_s, 1000, 7000);
  const int quartier = individu(m, u"QUARTIER"_s, 1000, 10000);
  const int habitant = individu(m, u"HABITANT"_s, 6000, 10000);
  propriete(m, pays, "CODE_PAYS", "Char", "3", true);
  propriete(m, pays, "NOM_PAYS", "Char", "30");
  propriete(m, region, "NUM_RÉGION", "Num ", "3", true);
  propriete(m, region, "Name", "Char", "30");
  propriete(m, ville, "NUM_VILLE", "Num ", "4", true);
  propriete(m, ville, "Caption", "Char", "30");
  propriete(m, quartier, "NUM_QUARTIER", "Num ", "3", true);
  propriete(m, quartier, "Text", "Char", "30");
  propriete(m, habitant, "NUM_HAB", "Long", "", true);
  propriete(m, habitant, "Type", "Char", "10");
  propriete(m, habitant, "Date", "Date", "");
  propriete(m, habitant, "ACTIF", "Bool", "");
  const struct {
    const char *nom;
    int membre, proprietaire, haut;
  } identifications[] = {
      {"SITUER", region, pays, 2500}, {"COMPRENDRE", ville, region, 5500}, {"DIVISER", quartier, ville, 8500}};
  for (const auto &r : identifications) {
    const int n = relation(m, QString::fromUtf8(r.nom), 900, r.haut);
    lien(m, n, r.membre, u"(1)"_s);
    lien(m, n, r.proprietaire, u"1,N"_s);
  }
  const int habiter = relation(m, u"HABITER"_s, 3500, 10000);
  lien(m, habiter, habitant, u"1,1"_s);
  lien(m, habiter, quartier, u"0,N"_s);
  // A table named as a statement keyword, referencing PAYS.
  const int load = individu(m, u"Load"_s, 6000, 1000);
  propriete(m, load, "NUM_LOAD", "Long", "", true);
  propriete(m, load, "Unload", "Char", "10");
  const int charger = relation(m, u"CHARGER"_s, 3500, 1000);
  lien(m, charger, load, u"1,1"_s);
  lien(m, charger, pays, u"0,N"_s);
}

// Tables keyed by two, three and four fields (a Date and a Bool among
// them, TROIS's first field a Bool), each referenced by LIEN; first plain columns Name, Caption, Text;
// LIEN has a Type and a Date.
void clesComposees(ModeleConceptuel &m) {
  const int deux = individu(m, u"DEUX"_s, 1000, 1000);
  const int trois = individu(m, u"TROIS"_s, 1000, 4000);
  const int quatre = individu(m, u"QUATRE"_s, 1000, 7000);
  const int lie = individu(m, u"LIEN"_s, 7000, 4000);
  propriete(m, deux, "D1", "Char", "4", true);
  propriete(m, deux, "D2", "Date", "", true);
  propriete(m, deux, "Name", "Char", "20");
  propriete(m, trois, "T1", "Bool", "", true);
  propriete(m, trois, "T2", "Int ", "", true);
  propriete(m, trois, "T3", "Char", "2", true);
  propriete(m, trois, "Caption", "Char", "20");
  propriete(m, quatre, "Q1", "Char", "2", true);
  propriete(m, quatre, "Q2", "Int ", "", true);
  propriete(m, quatre, "Q3", "Date", "", true);
  propriete(m, quatre, "Q4", "Bool", "", true);
  propriete(m, quatre, "Text", "Char", "20");
  propriete(m, lie, "L", "Long", "", true);
  propriete(m, lie, "Type", "Char", "10");
  propriete(m, lie, "Date", "Date", "");
  int haut = 1000;
  for (const int cible : {deux, trois, quatre}) {
    const int r = relation(m, u"R%1"_s.arg(cible), 4000, haut);
    lien(m, r, lie, u"0,1"_s);
    lien(m, r, cible, u"0,N"_s);
    haut += 3000;
  }
}

// The cases of a generated program that must run as Visual Basic runs it:
// DEUX keyed by D1 (Char) and D2 (Date), OUI by a yes/no O1 and O2, REEL
// by R1 and a Real DUREE; CINQ (D1 + Q) and SEPT (T + JOUR, a Date), drawn
// first, share a key column name with DEUX and with SIX (S + JOUR); SIX2,
// drawn after SIX, has SIX's very key. LIEN refers to DEUX and REEL, a
// table LIGNE (named as a variable of the grid's code) to OUI, JOURS to SIX
// and CleMaitre (named as a variable of a slave's code) to DEUX. A port's
// ESCALE, keyed by CODE_QUAI + NUM_ESCALE, refers to the POSTE_A_QUAI
// (CODE_QUAI + NUM_POSTE) of its own quay, the two keys sharing CODE_QUAI
// (as the logical model is retouched, see retouches()), and to the MAREE
// whose key begins with a Date (DATE_MAREE + PORT). The first plain column
// of each, which its lookup label shows, is NOM<letter>.
void execution(ModeleConceptuel &m) {
  const int cinq = individu(m, u"CINQ"_s, 1000, 1000);
  const int sept = individu(m, u"SEPT"_s, 1000, 4000);
  const int deux = individu(m, u"DEUX"_s, 1000, 7000);
  const int six = individu(m, u"SIX"_s, 1000, 10000);
  const int oui = individu(m, u"OUI"_s, 1000, 13000);
  const int reel = individu(m, u"REEL"_s, 1000, 16000);
  const int lie = individu(m, u"LIEN"_s, 9000, 2500);
  const int ligne = individu(m, u"LIGNE"_s, 9000, 7000);
  const int jours = individu(m, u"JOURS"_s, 9000, 11000);
  const int cleMaitre = individu(m, u"CleMaitre"_s, 9000, 15000);
  const int six2 = individu(m, u"SIX2"_s, 1000, 19000);
  const int poste = individu(m, u"POSTE_A_QUAI"_s, 17000, 2500);
  const int escale = individu(m, u"ESCALE"_s, 17000, 7000);
  const int maree = individu(m, u"MAREE"_s, 17000, 11000);
  proprietes(m, {{deux, "D1", "Char", "4", true},          {deux, "D2", "Date", "", true},
                {deux, "NOMD", "Char", "20", false},       {oui, "O1", "Bool", "", true},
                {oui, "O2", "Char", "3", true},            {oui, "NOMO", "Char", "20", false},
                {reel, "R1", "Char", "2", true},           {reel, "DUREE", "Real", "", true},
                {reel, "NOMR", "Char", "20", false},       {cinq, "D1", "Char", "4", true},
                {cinq, "Q", "Int ", "", true},             {cinq, "NOMC", "Char", "20", false},
                {sept, "T", "Char", "3", true},            {sept, "JOUR", "Date", "", true},
                {sept, "NOMS", "Char", "20", false},       {six, "S", "Char", "3", true},
                {six, "JOUR", "Date", "", true},           {six, "NOMX", "Char", "20", false},
                {lie, "L", "Long", "", true},              {lie, "Type", "Char", "10", false},
                {ligne, "N", "Long", "", true},            {ligne, "Quantite", "Int ", "", false},
                {jours, "J", "Long", "", true},            {jours, "LIBJ", "Char", "10", false},
                {cleMaitre, "C", "Long", "", true},        {cleMaitre, "LIBC", "Char", "10", false},
                {six2, "S", "Char", "3", true},            {six2, "JOUR", "Date", "", true},
                {six2, "NOMY", "Char", "20", false},       {poste, "CODE_QUAI", "Char", "4", true},
                {poste, "NUM_POSTE", "Int ", "", true},    {poste, "NOMP", "Char", "20", false},
                {escale, "CODE_QUAI", "Char", "4", true},  {escale, "NUM_ESCALE", "Long", "", true},
                {escale, "NAVIRE", "Char", "20", false},   {escale, "TONNAGE", "Real", "", false},
                {maree, "DATE_MAREE", "Date", "", true},   {maree, "PORT", "Char", "3", true},
                {maree, "NOMA", "Char", "20", false}});
  liens(m, {{"RD", lie, deux, 4000, 1000, "0,1", "0,N"},
            {"RR", lie, reel, 4000, 4000, "0,1", "0,N"},
            {"RO", ligne, oui, 4000, 7000, "1,1", "0,N"},
            {"RJ", jours, six, 4000, 10000, "1,1", "0,N"},
            {"RC", cleMaitre, deux, 4000, 13000, "1,1", "0,N"},
            {"ACCOSTER", escale, poste, 4000, 16000, "0,1", "0,N"},
            {"MAREE_DE", escale, maree, 4000, 19000, "0,1", "0,N"}});
}

// Lists of fields that give the longest generated lines: a table of 61
// Char fields (LARGE, of 16-character names, one of them its CATEGORIE's
// code), and one keyed by 20 fields of 16-character names (LONGUE, Char
// parts, two Int and two Date ones last), referenced by LIEE, which carries
// that whole key. BORNES holds a number of each type beside its key, its
// Double first. MESURE holds a Real, a text that may be left Null and the
// code of its CATEG. A RELEVE names a BORNES and a MESURE, which its
// lookup labels show by their first plain fields, a Double and a Real.
void listesLongues(ModeleConceptuel &m) {
  const int categorie = individu(m, u"CATEGORIE"_s, 1000, 1000);
  const int large = individu(m, u"LARGE"_s, 6000, 1000);
  propriete(m, categorie, "CODE_CATEGORIE_1", "Char", "4", true);
  propriete(m, categorie, "NOMC", "Char", "20");
  for (int i = 1; i <= 60; ++i)
    construction::propriete(m, true, large, u"ZONE_DE_TEXTE_%1"_s.arg(i, 2, 10, QChar(u'0')), u"Char"_s, u"4"_s,
                            i == 1 ? u"*"_s : u" "_s, QString());
  const int ranger = relation(m, u"RANGER"_s, 3500, 1000);
  lien(m, ranger, large, u"1,1"_s);
  lien(m, ranger, categorie, u"0,N"_s);
  const int longue = individu(m, u"LONGUE"_s, 1000, 6000);
  const int liee = individu(m, u"LIEE"_s, 9000, 6000);
  for (int i = 1; i <= 20; ++i)
    construction::propriete(m, true, longue, u"PARTIE_CLE_NUM%1"_s.arg(i, 2, 10, QChar(u'0')),
                            i <= 16 ? u"Char"_s : i <= 18 ? u"Int "_s : u"Date"_s, i <= 16 ? u"2"_s : QString(),
                            u"*"_s, QString());
  propriete(m, longue, "NOML", "Char", "20");
  propriete(m, liee, "NUM_LIEE", "Long", "", true);
  propriete(m, liee, "NOMLIEE", "Char", "20");
  const int r = relation(m, u"RLONGUE"_s, 5000, 6000);
  lien(m, r, liee, u"0,1"_s);
  lien(m, r, longue, u"0,N"_s);
  const int bornes = individu(m, u"BORNES"_s, 1000, 11000);
  propriete(m, bornes, "NUM_BORNE", "Long", "", true);
  propriete(m, bornes, "DOUBLE_P", "Dbl ", "");
  propriete(m, bornes, "ENTIER", "Int ", "");
  propriete(m, bornes, "GRAND", "Long", "");
  propriete(m, bornes, "MONTANT", "Num ", "12");
  propriete(m, bornes, "SIMPLE", "Real", "");
  const int categ = individu(m, u"CATEG"_s, 1000, 14000);
  const int mesure = individu(m, u"MESURE"_s, 6000, 14000);
  propriete(m, categ, "CODE", "Char", "4", true);
  propriete(m, categ, "NOMCAT", "Char", "20");
  propriete(m, mesure, "NUM_MESURE", "Long", "", true);
  propriete(m, mesure, "VALEUR", "Real", "");
  propriete(m, mesure, "NOTE", "Char", "10");
  const int classer = relation(m, u"CLASSER"_s, 3500, 14000);
  lien(m, classer, mesure, u"1,1"_s);
  lien(m, classer, categ, u"0,N"_s);
  const int releve = individu(m, u"RELEVE"_s, 14000, 12500);
  propriete(m, releve, "NUM_RELEVE", "Long", "", true);
  propriete(m, releve, "NOMREL", "Char", "10");
  for (const auto &[nom, cible, haut] : {std::tuple{"RELEVER", bornes, 11000}, {"MESURER", mesure, 14000}}) {
    const int r = relation(m, QString::fromLatin1(nom), 11000, haut);
    lien(m, r, releve, u"0,1"_s);
    lien(m, r, cible, u"0,N"_s);
  }
}

// Doubles in keys: an ETALON keyed by a Double alone, a LOT by a CODE and a
// Double POIDS; a PESEE refers to both and holds a Double MASSE of its own.
// The first plain column of each, which its lookup label shows, is
// NOM<letter>.
void doubles(ModeleConceptuel &m) {
  const int etalon = individu(m, u"ETALON"_s, 1000, 1000);
  const int lot = individu(m, u"LOT"_s, 1000, 4000);
  const int pesee = individu(m, u"PESEE"_s, 9000, 2500);
  propriete(m, etalon, "VALEUR_E", "Dbl ", "", true);
  propriete(m, etalon, "NOME", "Char", "20");
  propriete(m, lot, "CODE", "Char", "4", true);
  propriete(m, lot, "POIDS", "Dbl ", "", true);
  propriete(m, lot, "NOML", "Char", "20");
  propriete(m, pesee, "NUM_PESEE", "Long", "", true);
  propriete(m, pesee, "NOMP", "Char", "20");
  propriete(m, pesee, "MASSE", "Dbl ", "");
  int haut = 1000;
  for (const int cible : {etalon, lot}) {
    const int r = relation(m, u"R%1"_s.arg(cible), 5000, haut);
    lien(m, r, pesee, u"0,1"_s);
    lien(m, r, cible, u"0,N"_s);
    haut += 3000;
  }
}

// A tree nursery, as a new user draws it. A LOT is keyed by a sowing Date,
// a yes/no BIO and its VARIETE; a GREFFE is identified within its LOT and
// within the PORTE_GREFFE whose key begins with a Real CALIBRE (through a
// relative identification only an owner's first identifier travels), and
// holds nothing but a yes/no beside its key; an EMPLACEMENT has a key of
// six fields, a yes/no and a Double first, and holds LOTs; a SUIVI of 40
// fields follows a LOT; a CLIENT's COMMANDE holds LIGNEs, each naming a
// GREFFE: a LIGNE names its CLIENT only through its COMMANDE; a CLIENT
// reserves in LOTs. Columns are named Date, Name, Type and Param.
void pepiniere(ModeleConceptuel &m) {
  const int lot = individu(m, u"LOT"_s, 1000, 4000);
  const int porteGreffe = individu(m, u"PORTE_GREFFE"_s, 1000, 7000);
  const int greffe = individu(m, u"GREFFE"_s, 6000, 5500);
  const int emplacement = individu(m, u"EMPLACEMENT"_s, 1000, 1000);
  const int suivi = individu(m, u"SUIVI"_s, 6000, 1000);
  const int client = individu(m, u"CLIENT"_s, 11000, 1000);
  const int commande = individu(m, u"COMMANDE"_s, 11000, 4000);
  const int ligne = individu(m, u"LIGNE"_s, 11000, 7000);
  proprietes(m, {{lot, "DATE_SEMIS", "Date", "", true},        {lot, "BIO", "Bool", "", true},
                {lot, "VARIETE", "Char", "12", true},         {lot, "Param", "Char", "12", false},
                {porteGreffe, "CALIBRE", "Real", "", true},   {porteGreffe, "CODE_PG", "Char", "4", true},
                {porteGreffe, "NOM_PG", "Char", "20", false},
                {greffe, "NUM_GREFFE", "Int ", "", true},     {greffe, "REUSSIE", "Bool", "", false},
                {emplacement, "ABRITE", "Bool", "", true},    {emplacement, "HAUTEUR", "Dbl ", "", true},
                {emplacement, "ZONE", "Char", "2", true},     {emplacement, "ALLEE", "Int ", "", true},
                {emplacement, "RANG", "Long", "", true},      {emplacement, "POSTE", "Num ", "5", true},
                {emplacement, "Type", "Char", "10", false},
                {client, "NUM_CLIENT", "Long", "", true},     {client, "Name", "Char", "30", false},
                {commande, "NUM_COMMANDE", "Long", "", true}, {commande, "Date", "Date", "", false},
                {ligne, "NUM_LIGNE", "Int ", "", true},       {ligne, "QUANTITE", "Int ", "", false},
                {suivi, "NUM_SUIVI", "Long", "", true}});
  // SUIVI's 39 other fields, every type in turn.
  static const char *const kFormats[][2] = {{"Char", "8"}, {"Int ", ""}, {"Long", ""}, {"Num ", "9"},
                                            {"Real", ""},  {"Dbl ", ""}, {"Date", ""}, {"Bool", ""}};
  for (int i = 1; i <= 39; ++i)
    construction::propriete(m, true, suivi, u"MESURE_%1"_s.arg(i, 2, 10, QChar(u'0')),
                            QString::fromLatin1(kFormats[i % 8][0]), QString::fromLatin1(kFormats[i % 8][1]), u" "_s,
                            QString());
  liens(m, {{"SUR_LOT", greffe, lot, 3500, 4000, "(1)", "1,N"},
            {"SUR_PG", greffe, porteGreffe, 3500, 7000, "(1)", "1,N"},
            {"PLACER", lot, emplacement, 500, 2500, "0,1", "1,N"},
            {"SUIT", suivi, lot, 3500, 2500, "1,1", "1,N"},
            {"PASSE", commande, client, 8500, 2500, "1,1", "1,N"},
            {"CONTIENT", ligne, commande, 8500, 5500, "1,1", "1,N"},
            {"VEND", ligne, greffe, 8500, 7000, "0,1", "1,N"}});
  // A CLIENT reserves in LOTs: a table of its own, with no key, whose
  // first field (LOT's BIO) may be left Null.
  const int reserver = relation(m, u"RESERVER"_s, 8500, 1000);
  lien(m, reserver, client, u"0,N"_s);
  lien(m, reserver, lot, u"0,N"_s);
  construction::propriete(m, false, reserver, u"QTE_RESERVEE"_s, u"Int "_s, QString(), u" "_s, QString());
}

// A master and slave pair of a model (MaitreEsclave): master, slave, the
// slave grid's key (none: a single-record slave), 3-D.
struct Paire {
  const char *maitre, *esclave, *cle;
  bool troisD = false;
};

struct ModeleEssai {
  const char *nom;
  void (*dessine)(ModeleConceptuel &);
  QList<Paire> maitresEsclaves;
};

QList<MaitreEsclave> paires(const ModeleEssai &essai) {
  QList<MaitreEsclave> l;
  for (const Paire &p : essai.maitresEsclaves)
    l << MaitreEsclave{QString::fromUtf8(p.maitre), QString::fromUtf8(p.esclave), QString::fromUtf8(p.cle), p.troisD};
  return l;
}

const QList<ModeleEssai> &modeles() {
  static const QList<ModeleEssai> m = {
      {"chaine",
       chaine,
       {{"QUARTIER", "HABITANT", "NUM_QUARTIER"}, {"PAYS", "RÉGION", "CODE_PAYS"}, {"VILLE", "QUARTIER", "NUM_VILLE"}}},
      {"cles", clesComposees, {{"DEUX", "LIEN", "D1"}, {"QUATRE", "LIEN", "Q1"}}},
      {"execution",
       execution,
       {{"DEUX", "LIEN", "D1"},
        {"OUI", "LIGNE", "O2", true},
        {"REEL", "LIEN", "R1", true},
        {"OUI", "DEUX", ""},
        {"DEUX", "CleMaitre", "D1"},
        {"SIX", "JOURS", ""}}},
      {"listes", listesLongues, {{"LONGUE", "LIEE", "PARTIE_CLE_NUM01"}, {"LARGE", "LONGUE", ""}}},
      {"doubles", doubles, {{"LOT", "PESEE", "CODE", true}, {"ETALON", "PESEE", "VALEUR_E"}}},
      {"pepiniere",
       pepiniere,
       {{"COMMANDE", "LIGNE", "NUM_COMMANDE"}, {"LOT", "GREFFE", "DATE_SEMIS", true}, {"EMPLACEMENT", "LOT", ""}}},
  };
  return m;
}

// Faults of the generator still open, by model and kind: the row is
// expected to fail until they are mended, with those faults alone.
struct FauteConnue {
  const char *modele;
  GenreProjet genre;
  const char *faute;
  const char *motif;  // what every fault of the row names
};
const QList<FauteConnue> kFautesConnues = {};

// The logical model as its user retouches it after the generation: ESCALE
// holds its quay's CODE_QUAI once, for its own key and for its POSTE_A_QUAI
// (the generation had named the second CODE_QUAI_2).
void retouches(QList<FicheMLD> &fiches) {
  fiches.removeIf([](const FicheMLD &f) {
    return f.type == 3 && Trim(f.nomRecord) == u"ESCALE"_s && Trim(f.nomAttribut) == u"CODE_QUAI_2"_s;
  });
  for (FicheMLD &f : fiches)
    if (f.type == 4 && Trim(f.nomRecord) == u"ESCALE"_s)
      for (QString &c : f.colonnes)
        if (Trim(c) == u"CODE_QUAI_2"_s) c = aLargeur(u"CODE_QUAI"_s, c.size());
}

// Writes the logical model of `dessine` into `chemin` as the conceptual
// model's generation writes it, as its user retouches it (and `autres`
// further).
bool ecritLogique(void (*dessine)(ModeleConceptuel &), const QString &chemin,
                  const std::function<void(QList<FicheMLD> &)> &autres = {}) {
  ModeleConceptuel c;
  c.CreeFichiersTravail();
  dessine(c);
  QList<FicheMLD> fiches = logiqueDe(c);
  retouches(fiches);
  if (autres) autres(fiches);
  QFile f(chemin);
  return !fiches.isEmpty() && f.open(QIODevice::WriteOnly) && f.write(encodeFichesMLD(fiches)) > 0;
}

// The transactions of `genre` over the model of `essai`, as the menu bar's
// dialog adds them.
void ajouteTransactionsEssai(ModeleTraitement &m, const ModeleEssai &essai, GenreProjet genre) {
  QString erreur;
  QVERIFY2(ajouteTransactions(m, genre, paires(essai), &erreur), qPrintable(erreur));
}

// The key columns of every table of the model, for the checks that follow
// a key: its identifier ("**"), or, relatively identified, the columns of
// its unique index, as the generation reads a table's key.
QHash<QString, QStringList> clesDesTables(const ModeleTraitement &m) {
  QHash<QString, QStringList> cles;
  const TablesModele index(m);
  for (const TableModele &t : index.tables())
    for (const ColonneCle &c : t.cle) cles[majuscules(t.nom)] << c.nom;
  return cles;
}

// The columns of every table of the model.
QHash<QString, QStringList> colonnesDesTables(const ModeleTraitement &m) {
  QHash<QString, QStringList> colonnes;
  for (const QString &l : m.attrs.lignes()) {
    const LigneAttribut a = LigneAttribut::depuisTexte(l);
    colonnes[majuscules(Trim(a.table))] << Trim(a.nom);
  }
  return colonnes;
}

// The models of the stories: the table's, and an account keyed by a
// Decimal wide enough for 4 decimals (NUMERO, Num 12) and a SUCCURSALE
// code after it, referenced by its MOUVEMENTs; no other model has such a
// key.
void decimales(ModeleConceptuel &m) {
  const int compte = individu(m, u"COMPTE"_s, 1000, 1000);
  const int mouvement = individu(m, u"MOUVEMENT"_s, 6000, 1000);
  propriete(m, compte, "NUMERO", "Num ", "12", true);
  propriete(m, compte, "SUCCURSALE", "Char", "5", true);
  propriete(m, compte, "NOMCPT", "Char", "20");
  propriete(m, mouvement, "NUM_MVT", "Long", "", true);
  propriete(m, mouvement, "MONTANT", "Num ", "12");
  const int porter = relation(m, u"PORTER"_s, 3500, 1000);
  lien(m, porter, mouvement, u"1,1"_s);
  lien(m, porter, compte, u"0,N"_s);
}

const ModeleEssai *modeleHistoire(const QString &nom) {
  static const ModeleEssai decimal = {"decimales", decimales, {}};
  if (nom == QLatin1String(decimal.nom)) return &decimal;
  const auto essai = std::find_if(modeles().cbegin(), modeles().cend(),
                                  [&nom](const ModeleEssai &e) { return nom == QLatin1String(e.nom); });
  return essai == modeles().cend() ? nullptr : &*essai;
}

// The user stories of the interpreter (tests/interpreteurvb/histoires.py).
QString histoires() {
  return QDir::cleanPath(EnvironnementTest::fixture(u"../interpreteurvb/histoires.py"_s));
}

// Runs python3 on a script of the interpreter's folder (the stories by
// default) with `arguments`: its exit code (-1 when it did not run to its
// end within `secondes`) and what it printed.
int lanceHistoires(const QStringList &arguments, QString &sortie, const QString &script = QString(),
                   int secondes = 120) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  // Debian's python3, which the test command installs, before any other
  // the PATH may name first.
  const QString python = QFileInfo::exists(u"/usr/bin/python3"_s) ? u"/usr/bin/python3"_s : u"python3"_s;
  const QString chemin = script.isEmpty() ? histoires() : QFileInfo(histoires()).dir().filePath(script);
  // Python's compiled modules go beside the test program, never into the
  // source tree, which may be read-only.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(u"PYTHONPYCACHEPREFIX"_s, QCoreApplication::applicationDirPath() + u"/pycache"_s);
  p.setProcessEnvironment(env);
  p.start(python, QStringList{chemin} + arguments);
  const bool fini = p.waitForFinished(secondes * 1000);
  sortie = QString::fromUtf8(p.readAll());
  if (!fini) p.kill();
  return fini && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// The seeds `texte` names: "a-b" ranges and single seeds, apart by commas.
QList<quint64> graines(const QString &texte) {
  QList<quint64> l;
  for (const QString &partie : texte.split(u',', Qt::SkipEmptyParts)) {
    const QStringList bornes = partie.trimmed().split(u'-');
    const quint64 de = bornes.first().toULongLong(), a = bornes.last().toULongLong();
    for (quint64 g = de; g <= a; ++g) l << g;
  }
  return l;
}

// The conceptual model `c` as its text exchange file writes it.
QString texteConceptuel(ModeleConceptuel &c, EnvironnementTest &env) {
  c.CheminModele = env.chemin(u"modele.txt"_s);
  QFile f(c.CheminModele);
  return c.ExporteTexteMCD() && f.open(QIODevice::ReadOnly) ? depuisAnsi(f.readAll()).remove(u'\r')
                                                             : u"(not exported)"_s;
}

}  // namespace

class TstVbProjets : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void generatedProjectsReadAsVisualBasicReadsThem_data() {
    QTest::addColumn<int>("modele");
    QTest::addColumn<int>("genre");
    QTest::addColumn<QString>("version");
    for (int m = 0; m < modeles().size(); ++m)
      for (const auto &g : kGenresProjet)
        for (const char *version : {"300", "416", "432"})
          QTest::addRow("%s %s %s", modeles().at(m).nom, g.nom, version)
              << m << int(g.genre) << QString::fromLatin1(version);
  }
  void generatedProjectsReadAsVisualBasicReadsThem() {
    QFETCH(int, modele);
    QFETCH(int, genre);
    QFETCH(QString, version);
    const ModeleEssai &essai = modeles().at(modele);
    DossiersGeneration dossiers;
    auto &[env, sortie, win] = dossiers;
    const QString mld = env.chemin(QString::fromLatin1(essai.nom) + u".mld"_s);
    QVERIFY(ecritLogique(essai.dessine, mld));
    Generation g(sortie, win, [](ModeleTraitement &) {});
    ModeleTraitement &m = g.modele;
    m.CheminModele = mld;
    QVERIFY(m.LitMLD());
    m.NomProjet = QString::fromLatin1(essai.nom);
    m.NomBaseAccess = m.NomProjet + u".mdb"_s;
    m.TitreAppli = m.NomProjet;
    m.menus.ajoute(LigneMenu{u"Gestion"_s, u"Gestion"_s}.texte());
    ajouteTransactionsEssai(m, essai, GenreProjet(genre));
    QCOMPARE(g.lance(version), IssueGeneration::Terminee);
    const QStringList fautes = fautesProjetVB(sortie, clesDesTables(m), colonnesDesTables(m));
    // Every fault in the log, the count in the failure.
    for (const QString &f : fautes) qInfo().noquote() << f;
    for (const FauteConnue &f : kFautesConnues) {
      if (QLatin1String(essai.nom) != QLatin1String(f.modele) || GenreProjet(genre) != f.genre) continue;
      // That fault and no other.
      for (const QString &faute : fautes) QVERIFY2(faute.contains(QLatin1String(f.motif)), qPrintable(faute));
      QEXPECT_FAIL("", f.faute, Continue);
    }
    QVERIFY2(fautes.isEmpty(), qPrintable(u"%1 faults, the first: "_s.arg(fautes.size()) + fautes.value(0)));
  }

  // The generated programs run by the interpreter of the Visual Basic we
  // write, on the user stories that fit each model and transaction kind,
  // in VB 3 and VB 4, on a French Windows as their users run them, and in
  // VB 4 on an English one too: the base built by the Access database
  // dialog, the rows checked after each story.
  void generatedProgramsRunUserStories_data() { rangsHistoires(u"histoires.py"_s, {"fr", "en"}); }
  void generatedProgramsRunUserStories() { joueHistoires(u"histoires.py"_s, "a story failed: its line above"); }

  // Faults injected into the generated programs, each a small change to
  // their text (tests/interpreteurvb/fautes.py), fail the stories for the
  // reason each names: the VB or Jet error, the message, the wrong rows.
  void injectedFaultsFailStories_data() { rangsHistoires(u"fautes.py"_s); }
  void injectedFaultsFailStories() {
    joueHistoires(u"fautes.py"_s, "a fault failed no story for its reason: its line above");
  }

  // Mutants of the generated programs (tests/interpreteurvb/mutants.py), a
  // fixed sample of each operator's in VB 4 and of those listed equivalent:
  // each fails a story, or stops the program's load, or overruns its bound,
  // or is listed as awaited with why, or lies in code nothing reaches; one
  // listed equivalent fails no story (mutants_connus.py).
  // ZO_MUTANTS_ECHANTILLON sets the sample's size.
  // The test tst_vbprojets_mutants runs them (ZO_MUTANTS set), beside this
  // one.
  void mutantsFailStories_data() {
    if (qEnvironmentVariableIsSet("ZO_MUTANTS")) return rangsHistoires(u"mutants.py"_s, {"fr"}, {"432"});
    for (const char *colonne : {"modele", "genre", "version", "locale"}) QTest::addColumn<QString>(colonne);
    QTest::newRow("run by tst_vbprojets_mutants") << QString() << QString() << QString() << QString();
  }
  void mutantsFailStories() {
    if (!qEnvironmentVariableIsSet("ZO_MUTANTS")) QSKIP("run by the test tst_vbprojets_mutants");
    const QString taille = qEnvironmentVariable("ZO_MUTANTS_ECHANTILLON", u"1"_s);
    joueHistoires(u"mutants.py"_s, "a mutant survived every story: its line above",
                  {u"--echantillon"_s, taille, u"--graine"_s, u"1"_s}, 1100);
  }

  // The stories on models nobody chose (modelealeatoire.h): each seed of
  // ZO_GRAINES ("1-2" by default; "a-b", "a,b,c" or both) drawn as a user
  // draws a model, its logical model generated, and every kind of project
  // generated from it in VB 3 and VB 4, read by the static checker, the
  // stories taking the .MLD. A
  // failing row prints the model as conceptual text and how to make it
  // again. The test tst_vbprojets_aleatoires runs them (ZO_ALEATOIRES set),
  // beside this one.
  void randomModelsRunUserStories_data() {
    QTest::addColumn<quint64>("graine");
    for (const char *colonne : {"genre", "version", "locale"}) QTest::addColumn<QString>(colonne);
    if (!qEnvironmentVariableIsSet("ZO_ALEATOIRES")) {
      QTest::newRow("run by tst_vbprojets_aleatoires") << quint64(0) << QString() << QString() << QString();
      return;
    }
    for (const quint64 graine : graines(qEnvironmentVariable("ZO_GRAINES", u"1-2"_s)))
      for (const auto &g : kGenresProjet)
        for (const char *version : {"300", "432"})
          QTest::addRow("seed %llu %s %s fr", graine, g.nom, version)
              << graine << QString::fromLatin1(g.nom) << QString::fromLatin1(version) << u"fr"_s;
  }
  void randomModelsRunUserStories() {
    if (!qEnvironmentVariableIsSet("ZO_ALEATOIRES")) QSKIP("run by the test tst_vbprojets_aleatoires");
    QFETCH(quint64, graine);
    QFETCH(QString, genre);
    QFETCH(QString, version);
    QFETCH(QString, locale);
    DossiersGeneration dossiers;
    const QString nom = u"aleatoire%1"_s.arg(graine);
    ModeleConceptuel c;
    modeleAleatoire(c, graine);
    const QList<FicheMLD> fiches = logiqueDe(c);
    const QString mld = dossiers.env.chemin(nom + u".MLD"_s);
    QVERIFY2(!fiches.isEmpty() && EnvironnementTest::ecritOctets(mld, encodeFichesMLD(fiches)),
             qPrintable(u"seed %1: no logical model\n"_s.arg(graine) + texteConceptuel(c, dossiers.env)));
    ModeleTraitement lu;
    lu.CheminModele = mld;
    QVERIFY(lu.LitMLD());
    ModeleTraitement m;
    QString base;
    genereProjet(mld, nom, genre, version, maitresEsclaves(lu), dossiers, m, base);
    // Read as Visual Basic reads it, then run.
    QStringList fautes;
    if (!QTest::currentTestFailed()) fautes = fautesProjetVB(dossiers.sortie, clesDesTables(m), colonnesDesTables(m));
    for (const QString &f : fautes) qInfo().noquote() << f;
    const bool genere = !QTest::currentTestFailed() && fautes.isEmpty();
    const int code =
        genere ? lanceScript(u"histoires.py"_s, dossiers.sortie, base, mld, genre, version, locale, {}, 1100) : -1;
    if (code != 0) {
      qInfo().noquote() << u"The model of seed %1, as conceptual text:\n"_s.arg(graine) +
                               texteConceptuel(c, dossiers.env);
      qInfo().noquote() << u"Again: ZO_ALEATOIRES=1 ZO_GRAINES=%1 bin/tst_vbprojets 'randomModelsRunUserStories:%2' "
                           u"(ZO_HISTOIRES_COPIE=<folder> keeps the project); tests/driver/driver modele-aleatoire "
                           u"%1 <folder>/%3.mcd writes the model."_s.arg(graine)
                               .arg(QString::fromLatin1(QTest::currentDataTag()), nom);
    }
    QVERIFY2(genere && code == 0, "the random model's project read or run wrong: its lines above");
  }

 private:
  // One row per model and transaction kind the script lists, in each
  // version of `versions` (VB 3 and VB 4 by default), the program run in
  // the user's regional settings: French (the script's own default), and
  // in VB 4 each other of `locales` (English: the locale changes nothing
  // between VB 3 and VB 4 but a Boolean's text, so VB 4 alone keeps the
  // run short).
  void rangsHistoires(const QString &script, std::initializer_list<const char *> locales = {"fr"},
                      std::initializer_list<const char *> versions = {"300", "432"}) {
    QTest::addColumn<QString>("modele");
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("locale");
    QString liste;
    QCOMPARE(lanceHistoires({u"--liste"_s}, liste, script), 0);
    for (const QString &ligne : liste.split(u'\n', Qt::SkipEmptyParts)) {
      const QStringList parties = ligne.split(u'\t');
      for (const char *version : versions)
        for (const char *locale : locales)
          if (qstrcmp(locale, "fr") == 0 || qstrcmp(version, "432") == 0)
            QTest::addRow("%s %s %s %s", qPrintable(parties.value(0)), qPrintable(parties.value(1)), version, locale)
                << parties.value(0) << parties.value(1) << QString::fromLatin1(version) << QString::fromLatin1(locale);
    }
  }

  // The row's project generated, its base built, and the script run on
  // them with `options`, within `secondes`; one line a story, whole (a
  // failure's own message is cut short).
  void joueHistoires(const QString &script, const char *echec, const QStringList &options = {},
                     int secondes = 600) {
    QFETCH(QString, modele);
    QFETCH(QString, genre);
    QFETCH(QString, version);
    QFETCH(QString, locale);
    const ModeleEssai *essai = modeleHistoire(modele);
    QVERIFY(essai);
    DossiersGeneration dossiers;
    const QString mld = dossiers.env.chemin(modele + u".mld"_s);
    QVERIFY(ecritLogique(essai->dessine, mld));
    ModeleTraitement m;
    QString base;
    genereProjet(mld, modele, genre, version, paires(*essai), dossiers, m, base);
    if (QTest::currentTestFailed()) return;
    QVERIFY(EnvironnementTest::ecritOctets(QDir(dossiers.sortie).filePath(u"modele.json"_s), modeleJson(m)));
    QVERIFY2(lanceScript(script, dossiers.sortie, base, modele, genre, version, locale, options, secondes) == 0, echec);
  }

  // The script run on the project of `sortie` over `base`, its model
  // `modele`, of the kind `genre`, for `version`, in `locale`, with
  // `options`: its exit code; one line a story in the log.
  static int lanceScript(const QString &script, const QString &sortie, const QString &base, const QString &modele,
                         const QString &genre, const QString &version, const QString &locale,
                         const QStringList &options, int secondes) {
    QString journal;
    const QStringList arguments = QStringList{sortie, base, version, modele, genre} + options;
    const int code = lanceHistoires(locale == u"fr"_s ? arguments : QStringList{u"--locale"_s, locale} + arguments,
                                    journal, script, secondes);
    qInfo().noquote() << journal.trimmed();
    return code;
  }

  // The project of the logical model `mld` (named `nom`) in the kind
  // `genre` for `version`, its master and slave pairs `lesPaires`,
  // generated into `dossiers` (its processing model in `m`), and its base,
  // built by the Access database dialog, at `cheminBase`.
  void genereProjet(const QString &mld, const QString &nom, const QString &genre, const QString &version,
                    const QList<MaitreEsclave> &lesPaires, DossiersGeneration &dossiers, ModeleTraitement &m,
                    QString &cheminBase) {
    const std::optional<GenreProjet> leGenre = genreProjet(genre);
    QVERIFY(leGenre);
    m.CheminModele = mld;
    QVERIFY(m.LitMLD());
    m.NomProjet = nom;
    m.NomBaseAccess = nom + u".mdb"_s;
    m.TitreAppli = nom;
    m.menus.ajoute(LigneMenu{u"Gestion"_s, u"Gestion"_s}.texte());
    QString erreur;
    QVERIFY2(ajouteTransactions(m, *leGenre, lesPaires, &erreur), qPrintable(erreur));
    cheminBase = genereProjetEtBase(m, dossiers.sortie, dossiers.win, version, &erreur);
    QVERIFY2(!cheminBase.isEmpty(), qPrintable(erreur));
  }

 private Q_SLOTS:

  // A column that carries another table's key, as a column of its own key
  // (ESCALE's CODE_QUAI, the quay of its berth) or as a foreign key (LIEN's
  // D2, of DEUX), given in the logical model another type than that key's:
  // the generated program would read its input as the one and compare it
  // as the other (a check box's Text, a text box's Value: VB stops with
  // 438; a text against a number: Jet stops with 3464). The project is
  // refused before anything is written, naming the column; a type read and
  // quoted alike (a Long for an Int) is generated.
  void aColumnCarryingAKeyOfAnotherTypeIsRefused_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("colonne");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("refus");
    QTest::newRow("own key, Bool for a Char") << u"ESCALE"_s << u"CODE_QUAI"_s << u"Bool"_s
                                              << u"- ESCALE.CODE_QUAI (Bool) : POSTE_A_QUAI.CODE_QUAI (Char)"_s;
    QTest::newRow("own key, Int for a Char") << u"ESCALE"_s << u"CODE_QUAI"_s << u"Int "_s
                                             << u"- ESCALE.CODE_QUAI (Int) : POSTE_A_QUAI.CODE_QUAI (Char)"_s;
    QTest::newRow("foreign key, Char for a Date") << u"LIEN"_s << u"D2"_s << u"Char"_s
                                                  << u"- LIEN.D2 (Char) : DEUX.D2 (Date)"_s;
    QTest::newRow("foreign key, Long for an Int") << u"ESCALE"_s << u"NUM_POSTE"_s << u"Long"_s << QString();
  }
  void aColumnCarryingAKeyOfAnotherTypeIsRefused() {
    QFETCH(QString, table);
    QFETCH(QString, colonne);
    QFETCH(QString, format);
    QFETCH(QString, refus);
    DossiersGeneration dossiers;
    auto &[env, sortie, win] = dossiers;
    Generation g(sortie, win, [](ModeleTraitement &) {});
    ModeleTraitement &m = g.modele;
    m.CheminModele = env.chemin(u"execution.mld"_s);
    QVERIFY(ecritLogique(execution, m.CheminModele, [&](QList<FicheMLD> &fiches) {
      for (FicheMLD &f : fiches)
        if (f.type == 3 && Trim(f.nomRecord) == table && Trim(f.nomAttribut) == colonne) f.format = format;
    }));
    QVERIFY(m.LitMLD());
    m.NomProjet = u"execution"_s;
    m.NomBaseAccess = u"execution.mdb"_s;
    m.TitreAppli = m.NomProjet;
    m.menus.ajoute(LigneMenu{u"Gestion"_s, u"Gestion"_s}.texte());
    ajouteTransactionsEssai(m, *modeleHistoire(u"execution"_s), GenreProjet::Fiche);
    env.plateforme().messages.clear();
    if (refus.isEmpty()) {
      QCOMPARE(g.lance(u"432"_s), IssueGeneration::Terminee);
      const QStringList fautes = fautesProjetVB(sortie, clesDesTables(m), colonnesDesTables(m));
      QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(u'\n')));
      return;
    }
    QCOMPARE(g.lance(u"432"_s), IssueGeneration::Refusee);
    const auto &messages = env.plateforme().messages;
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].texte.split(u'\n').contains(refus), qPrintable(messages[0].texte));
    QCOMPARE(messages[0].style, int(vbExclamation));
    QVERIFY(QDir(sortie).isEmpty() && QDir(win).isEmpty());
  }

  // The interpreter keeps VB 4 and Jet's behaviour where it differs from
  // intuition: the cases of comportements.py, each against what VB gives.
  void interpreterKeepsVisualBasicBehaviour() {
    QString sortie;
    QVERIFY2(lanceHistoires({}, sortie, u"comportements.py"_s) == 0, qPrintable(sortie));
  }

  // Fault injection runs, for each mutant, the stories that ran a statement
  // it changes, and all that call its routine when the change reaches
  // further: the cases of mutants_points.py.
  void faultInjectionRunsTheStoriesThatReachAChange() {
    QString sortie;
    QVERIFY2(lanceHistoires({}, sortie, u"mutants_points.py"_s) == 0, qPrintable(sortie));
  }

  // A mutant's stories are bounded by the statements the interpreter runs,
  // never by the clock, so that a mutant counts the same on any machine
  // and under any load: the cases of mutants_bornes.py.
  void faultInjectionBoundsAMutantByItsStatements() {
    QString sortie;
    QVERIFY2(lanceHistoires({}, sortie, u"mutants_bornes.py"_s) == 0, qPrintable(sortie));
  }

  // The interpreter loads a project as VB 3 and 4 do: a line over 1,023
  // characters is refused, and so is a form the project lists that was
  // not written.
  void interpreterLoadsAProjectAsVisualBasicDoes_data() {
    QTest::addColumn<QString>("projet");
    QTest::addColumn<QByteArray>("texteProjet");
    QTest::addColumn<int>("longueur");
    QTest::addColumn<QString>("refus");
    QTest::newRow("line of 1,023 characters") << "p.vbp" << QByteArray("Form=f.frm\r\n") << 1023 << QString();
    QTest::newRow("line of 1,024 characters")
        << "p.vbp" << QByteArray("Form=f.frm\r\n") << 1024 << u"f.frm: line 5: 1024 characters"_s;
    QTest::newRow("form listed, never written")
        << "p.vbp" << QByteArray("Form=f.frm\r\nForm=g.frm\r\n") << 10 << u"p.vbp lists the form g.frm"_s;
    QTest::newRow("form listed in a VB 3 project, never written")
        << "p.mak" << QByteArray("F.FRM\r\nG.FRM\r\n") << 10 << u"p.mak lists the form G.FRM"_s;
  }
  void interpreterLoadsAProjectAsVisualBasicDoes() {
    QFETCH(QString, projet);
    QFETCH(QByteArray, texteProjet);
    QFETCH(int, longueur);
    QFETCH(QString, refus);
    EnvironnementTest env;
    QVERIFY(EnvironnementTest::ecritOctets(env.chemin(projet), texteProjet));
    // "    x$ = \"...\"": a line of `longueur` characters.
    const QByteArray ligne = "    x$ = \"" + QByteArray(longueur - 11, 'a') + '"';
    QVERIFY(EnvironnementTest::ecritOctets(
        env.chemin(u"f.frm"_s),
        "VERSION 4.00\r\nBegin VB.Form f\r\nEnd\r\nSub Form_Load ()\r\n" + ligne + "\r\nEnd Sub\r\n"));
    QString sortie;
    const int code = lanceHistoires({u"--charge"_s, env.dossier(), u"432"_s}, sortie);
    if (refus.isEmpty()) {
      QVERIFY2(code == 0, qPrintable(sortie));
    } else {
      QCOMPARE(code, 1);
      QVERIFY2(sortie.contains(refus), qPrintable(sortie));
    }
  }

  // The checker finds each fault in a small project that holds it: the
  // start of one of its answers.
  void checkerFindsEachFault_data() {
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<QString>("faute");
    const QByteArray tete = "VERSION 4.00\r\nBegin VB.Form gProd\r\n";
    const QByteArray controles = tete +
                                 "   Begin VB.TextBox texte0\r\n   End\r\n"
                                 "   Begin VB.CheckBox Texte1\r\n   End\r\n"
                                 "   Begin VB.Label Clef0\r\n      Index = 0\r\n   End\r\n"
                                 "   Begin VB.Label Clef0\r\n      Index = 1\r\n   End\r\n"
                                 "   Begin VB.Data P\r\n   End\r\nEnd\r\n";
    const auto sub = [&controles](const char *corps) {
      return controles + "Sub Essai ()\r\n" + corps + "\r\nEnd Sub\r\n";
    };
    QTest::newRow("form name with a blank")
        << "f.frm" << QByteArray("VERSION 4.00\r\nBegin VB.Form hostile \xe9t\xe9\r\nEnd\r\n") << "f.frm: form hostile";
    QTest::newRow("name starting with a digit") << "f.frm" << tete + "   Begin VB.Data 1produit\r\n   End\r\nEnd\r\n"
                                                << "f.frm: control 1produit is no";
    QTest::newRow("statement keyword as a control") << "f.frm" << tete + "   Begin VB.Label Name\r\n   End\r\nEnd\r\n"
                                                    << "f.frm: control Name is no";
    QTest::newRow("control named as its form's property")
        << "f.frm" << tete + "   Begin VB.Label Caption\r\n   End\r\nEnd\r\n"
        << "f.frm: control Caption bears";
    QTest::newRow("control named as an object of Visual Basic")
        << "f.frm" << tete + "   Begin VB.Data Screen\r\n   End\r\nEnd\r\n"
        << "f.frm: control Screen bears";
    QTest::newRow("one Data control twice")
        << "f.frm" << tete + "   Begin VB.Data P\r\n   End\r\n   Begin VB.Data P\r\n   End\r\nEnd\r\n"
        << "f.frm: control P written 2 times";
    QTest::newRow("one sub twice") << "f.frm" << tete + "End\r\nSub Ref_P ()\r\nEnd Sub\r\nSub Ref_P ()\r\nEnd Sub\r\n"
                                   << "f.frm: line 6: sub Ref_P defined twice";
    QTest::newRow("sub called that is none")
        << "f.frm" << sub("    Box2_Click") << "f.frm: line 17: calls no sub Box2_Click";
    QTest::newRow("sub called after Then")
        << "f.frm" << sub("    If Erreur Then Cherche_Code1") << "f.frm: line 17: calls no sub Cherche_Code1";
    QTest::newRow("function called that is none")
        << "f.frm" << sub("    x = SqlTexte$(texte0.Text)") << "f.frm: line 17: calls no function SqlTexte$";
    QTest::newRow("control that is none")
        << "f.frm" << sub("    Box3.Clear") << "f.frm: line 17: names no control Box3";
    QTest::newRow("field control that is none, bare")
        << "f.frm" << sub("    SavBox$ = Box3") << "f.frm: line 17: names no control Box3";
    QTest::newRow("control of another form")
        << "f.frm" << sub("    gProd.texte9.Visible = False") << "f.frm: line 17: form gProd has no control texte9";
    QTest::newRow("array without index") << "f.frm" << sub("    Clef0.Visible = True")
                                         << "f.frm: line 17: control array Clef0 named without an index";
    QTest::newRow("array element that is none")
        << "f.frm" << sub("    Clef0(2).Visible = True") << "f.frm: line 17: control array Clef0 has no element 2";
    QTest::newRow("handler of no control") << "f.frm" << controles + "Sub Box2_Click ()\r\nEnd Sub\r\n"
                                           << "f.frm: line 16: event handler of no control Box2";
    QTest::newRow("procedure named as a handler (rows of a table Load)")
        << "f.frm" << controles + "Sub Cherche_Load ()\r\nEnd Sub\r\n" << QString();
    QTest::newRow("project setting of one bare character")
        << "p.vbp" << QByteArray("ProjWinShow=2\r\nIconForm=\"p\"\r\n") << "p.vbp: IconForm names no form";
    QTest::newRow("check box read as text") << "f.frm" << sub("    If Trim$(Texte1.Text) = \"\" Then Exit Sub")
                                            << "f.frm: line 17: Texte1 (VB.CheckBox) has no Text";
    QTest::newRow("check box read bare as text") << "f.frm" << sub("    If Len(Trim$(Texte1)) = 0 Then Exit Sub")
                                                 << "f.frm: line 17: check box Texte1 read as a text";
    QTest::newRow("label given the focus")
        << "f.frm" << sub("    Clef0(1).SetFocus") << "f.frm: line 17: Clef0 (VB.Label) has no SetFocus";
    QTest::newRow("focus on an input never shown")
        << "f.frm" << tete + "   Begin VB.TextBox texte0\r\n      Visible         =  False\r\n   End\r\nEnd\r\n"
                             "Sub Essai ()\r\n    On Error Resume Next\r\n    texte0.SetFocus\r\nEnd Sub\r\n"
        << "f.frm: line 9: focus on texte0, which never shows";
    QTest::newRow("focus on an input hidden there")
        << "f.frm"
        << tete + "   Begin VB.TextBox texte0\r\n   End\r\n   Begin VB.Label Clef0\r\n   End\r\nEnd\r\n"
                  "Sub Cde_Actu_Click ()\r\n    texte0.Visible = False\r\nEnd Sub\r\n"
                  "Sub Cde_Nouv_Click ()\r\n    texte0.Visible = True\r\n    texte0.SetFocus\r\nEnd Sub\r\n"
                  "Sub Ctrl_Saisie ()\r\n    If Trim$(texte0.Text) = \"\" Then\r\n        texte0.SetFocus\r\n"
                  "    End If\r\nEnd Sub\r\n"
        << "f.frm: line 17: focus on texte0, which may be hidden there";
    QTest::newRow("field read after a lookup that may find nothing")
        << "f.frm" << sub("    P.Refresh\r\n    Clef0(0).Caption = P.Recordset(\"NOM\")")
        << "f.frm: line 18: field of P read with no EOF test";
    QTest::newRow("field read in the Else of an EOF test")
        << "f.frm"
        << sub("    If P.Recordset.EOF = False Then\r\n    Else\r\n        Clef0(0).Caption = P.Recordset(\"NOM\")\r\n    End If")
        << "f.frm: line 19: field of P read with no EOF test";
    QTest::newRow("check box given Jet's yes") << "f.frm" << sub("    Texte1.Value = -1")
                                               << "f.frm: line 17: check box Texte1 given a value";
    QTest::newRow("check box given a part of a key handed over")
        << "f.frm" << sub("    Texte1 = Mid$(Param, 1, 2)") << "f.frm: line 17: check box Texte1 given a value";
    QTest::newRow("reserved table") << "f.frm" << sub("    sql$ = \"select * from order where \" + expr$")
                                    << "f.frm: line 17: SQL name not bracketed";
    QTest::newRow("column with a hyphen") << "f.frm" << sub("    Sql$ = \"Select * From G where CODE-GRP = \" + X")
                                          << "f.frm: line 17: SQL name not bracketed";
    QTest::newRow("table of no name") << "f.frm" << sub("    Sql$ = \"Select * From [] where NUM = \" + X")
                                      << "f.frm: line 17: SQL name not bracketed";
    QTest::newRow("variable named as a control")
        << "f.frm" << tete + "   Begin VB.Data LIGNE\r\n   End\r\nEnd\r\nDim Ligne%\r\n"
        << "f.frm: line 6: variable Ligne bears a control's name";
    QTest::newRow("implicit variable named as a control")
        << "f.frm" << sub("    p$ = Param") << "f.frm: line 17: variable p bears a control's name";
    QTest::newRow("DataSource of no control")
        << "f.frm" << tete + "   Begin VB.TextBox texte1\r\n      DataSource      =   \"order\"\r\n   End\r\nEnd\r\n"
        << "f.frm: line 4: DataSource names no control";
  }
  void checkerFindsEachFault() {
    QFETCH(QString, fichier);
    QFETCH(QByteArray, texte);
    QFETCH(QString, faute);
    EnvironnementTest env;
    QVERIFY(EnvironnementTest::ecritOctets(env.chemin(fichier), texte));
    const QStringList fautes = fautesProjetVB(env.dossier());
    // No fault named: none found.
    QVERIFY2(faute.isEmpty() ? fautes.isEmpty()
                             : std::any_of(fautes.cbegin(), fautes.cend(), [&faute](const QString &f) { return f.startsWith(faute); }),
             qPrintable(fautes.join(u'\n')));
  }

  // A form over LIEN, which carries DEUX's key D1 + D2 beside CINQ, keyed
  // by D1 + Q: its lookups go to DEUX, never to CINQ, nor to SEPT, keyed
  // by D2 + X; HUIT, keyed by L + Y, one part of whose key LIEN holds and
  // no whole key it carries does, may be looked up by that part.
  void checkerResolvesWholeKeys_data() {
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QString>("faute");
    QTest::newRow("the whole key's table") << QByteArray("DEUX") << QString();
    QTest::newRow("a table sharing a column") << QByteArray("CINQ") << u"f.frm: line 14: looks up CINQ"_s;
    QTest::newRow("a table sharing another column") << QByteArray("SEPT") << u"f.frm: line 14: looks up SEPT"_s;
    QTest::newRow("a table one part of whose key is held alone") << QByteArray("HUIT") << QString();
  }
  void checkerResolvesWholeKeys() {
    QFETCH(QByteArray, table);
    QFETCH(QString, faute);
    EnvironnementTest env;
    QVERIFY(EnvironnementTest::ecritOctets(
        env.chemin(u"f.frm"_s),
        "VERSION 4.00\r\nBegin VB.Form gLien\r\n"
        "   Begin VB.TextBox texte0\r\n   End\r\n   Begin VB.TextBox texte1\r\n   End\r\n"
        "   Begin VB.Data LIEN\r\n      RecordSource    =   \"LIEN\"\r\n   End\r\n"
        "   Begin VB.Data References\r\n   End\r\nEnd\r\n"
        "Sub Cherche_Code1 ()\r\n    sql$ = \"select * from " + table +
            " where D1 = \" + SqlTexte$(texte0.Text)\r\n    References.RecordSource = sql$\r\nEnd Sub\r\n"
        "Sub LIEN_Validate (Action As Integer, Save As Integer)\r\n    PasMaj Action, Save\r\nEnd Sub\r\n"
        "Sub PasMaj (Action As Integer, Save As Integer)\r\nEnd Sub\r\n"
        "Function SqlTexte$ (t$)\r\nEnd Function\r\n"));
    const QStringList fautes = fautesProjetVB(
        env.dossier(),
        {{u"DEUX"_s, {u"D1"_s, u"D2"_s}}, {u"CINQ"_s, {u"D1"_s, u"Q"_s}}, {u"SEPT"_s, {u"D2"_s, u"X"_s}},
         {u"HUIT"_s, {u"L"_s, u"Y"_s}}, {u"LIEN"_s, {u"L"_s}}},
        {{u"DEUX"_s, {u"D1"_s, u"D2"_s}}, {u"CINQ"_s, {u"D1"_s, u"Q"_s}}, {u"SEPT"_s, {u"D2"_s, u"X"_s}},
         {u"HUIT"_s, {u"L"_s, u"Y"_s}}, {u"LIEN"_s, {u"L"_s, u"D1"_s, u"D2"_s}}});
    QCOMPARE(fautes.size(), faute.isEmpty() ? 0 : 1);
    QVERIFY2(fautes.isEmpty() || fautes.first().startsWith(faute), qPrintable(fautes.join(u'\n')));
  }

  // The same small project, whole, passes: what the checker knows of
  // Visual Basic is no fault.
  void checkerPassesASoundForm() {
    EnvironnementTest env;
    QVERIFY(EnvironnementTest::ecritOctets(
        env.chemin(u"f.frm"_s),
        "VERSION 4.00\r\nBegin VB.Form gProd\r\n"
        "   Begin VB.TextBox texte0\r\n   End\r\n   Begin VB.CheckBox Texte1\r\n   End\r\n"
        "   Begin VB.Label Clef0\r\n      Index = 0\r\n   End\r\n   Begin VB.Label Clef0\r\n      Index = 1\r\n   "
        "End\r\n"
        "   Begin VB.Data P\r\n   End\r\nEnd\r\n"
        "Dim Ligne%\r\n"
        "Function SqlTexte$ (t$)\r\n    SqlTexte$ = \"'\" & t$ & \"'\"\r\nEnd Function\r\n"
        "Sub Texte1_Click ()\r\n    If Texte1.Value = 1 Then Clef0(1).Caption = \"x: y\" Else Beep\r\nEnd Sub\r\n"
        "Sub texte0_Change ()\r\n    P.RecordSource = \"Select * From [order] where [key] = \" + "
        "SqlTexte$(Trim$(texte0.Text))\r\n"
        "    P.Refresh : Ligne% = Len(texte0)\r\nErreurMaj:\r\n    If P.Recordset.EOF Then MsgBox Error$, 48\r\n"
        "    If P.Recordset.EOF = False Then Clef0(0).Caption = \"\" & P.Recordset(\"NOM\")\r\n"
        "    Do Until P.Recordset.EOF\r\n        If IsNull(P.Recordset(\"NOM\")) Then Beep\r\n"
        "        P.Recordset.MoveNext\r\n    Loop\r\n"
        "    Texte1.Value = Abs(Ligne%)\r\n    texte0.Visible = False\r\n"
        "    If texte0.Visible Then texte0.SetFocus\r\n"
        "    Unload gProd\r\nEnd Sub\r\n"
        "Sub Montre ()\r\n    texte0.Visible = True\r\n    texte0.SetFocus\r\nEnd Sub\r\n"));
    const QStringList fautes = fautesProjetVB(env.dossier());
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(u'\n')));
  }
};

ZO_TEST_GUILESS_MAIN(TstVbProjets)
#include "tst_vbprojets.moc"
