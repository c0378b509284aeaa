#include "modelealeatoire.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include "constructionmcd.h"
#include "nomsvb.h"
#include "texte.h"

namespace zo::test {

namespace modelealeatoire {

using namespace Qt::StringLiterals;

// The draws of one seed: splitmix64, the same on every machine.
class Hasard {
 public:
  explicit Hasard(quint64 graine) : etat_(graine) {}
  quint64 suivant() {
    quint64 z = (etat_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // A whole number from `bas` to `haut`, both included.
  int entre(int bas, int haut) { return bas + int(suivant() % quint64(haut - bas + 1)); }
  bool chance(int pourcent) { return entre(1, 100) <= pourcent; }
  template <typename T>
  const T &parmi(const QList<T> &l) {
    return l.at(entre(0, int(l.size()) - 1));
  }

 private:
  quint64 etat_;
};

// A property's format and length as the individu dialog stores them.
struct Format {
  QString format, longueur;
};

// Every format, a Real, Double, Date or yes/no first.
const QStringList kFormats = {u"Real"_s, u"Dbl "_s, u"Date"_s, u"Bool"_s, u"Char"_s, u"Num "_s, u"Int "_s, u"Long"_s};

Format format(Hasard &h, const QString &type) {
  if (type == u"Char"_s) return {type, QString::number(h.chance(15) ? 1 : h.entre(2, 30))};
  if (type == u"Num "_s) return {type, h.parmi(QStringList{u"5"_s, u"9"_s, u"12"_s, u"15"_s})};
  return {type, QString()};
}

// Names of tables, keys and fields: the words of a domain, and words Jet SQL
// reserves, as a user would write them (Date, Order).
const QStringList kTables = {u"CLIENT"_s,   u"ARTICLE"_s, u"FACTURE"_s, u"PARCELLE"_s, u"ESSAI"_s, u"CAPTEUR"_s,
                             u"ÉCOLE"_s,    u"ÉLÈVE"_s,   u"SALLE"_s,   u"STAGE"_s,    u"RUCHE"_s, u"RÉCOLTE"_s,
                             u"VÉHICULE"_s, u"TRAJET"_s,  u"ESCALE"_s,  u"MÉTÉO"_s,    u"LIGNE"_s, u"COMMANDE"_s};
const QStringList kRelations = {u"CONCERNER"_s, u"AFFECTER"_s, u"RELIER"_s,   u"SUIVRE"_s,   u"PLACER"_s,
                                u"DÉPENDRE"_s,  u"RÉUNIR"_s,   u"OBSERVER"_s, u"CONTENIR"_s, u"ÉVALUER"_s};
const QStringList kChamps = {u"Name"_s, u"Type"_s,     u"Param"_s, u"Text"_s,     u"Caption"_s, u"LIBELLÉ"_s,
                             u"PRIX"_s, u"QUANTITÉ"_s, u"POIDS"_s, u"REMARQUE"_s, u"DÉBUT"_s,   u"FIN"_s};
const QStringList kParties = {u"NUM"_s, u"CODE"_s, u"REF"_s, u"RANG"_s, u"JOUR"_s, u"CLE"_s, u"NO"_s, u"INDICE"_s};

// A word Jet SQL reserves, written as a user writes a name: its first
// letter in capital.
QString motJet(Hasard &h) {
  static const QStringList mots = proto::motsSqlJet();
  const QString m = h.parmi(mots);
  return m.left(1) + m.mid(1).toLower();
}

// The model's names, compared as Windows compares them: each taken once.
struct Noms {
  QSet<QString> pris;
  // `nom` cut to 16 characters, when it is free: taken.
  bool prend(QString &nom) {
    nom = nom.left(16);
    if (nom.isEmpty() || pris.contains(majuscules(nom))) return false;
    pris.insert(majuscules(nom));
    return true;
  }
};

// A table's name: free, and not beginning as another's first ten
// characters do (a transaction's title holds those ten).
QString nomTable(Hasard &h, Noms &noms, QSet<QString> &debuts, const QStringList &mots) {
  for (int essai = 0;; ++essai) {
    QString nom = h.chance(30) ? motJet(h) : h.parmi(mots);
    if (essai > 20) nom += QString::number(essai);
    const QString debut = majuscules(nom.left(10));
    if (!debuts.contains(debut) && noms.prend(nom)) {
      debuts.insert(debut);
      return nom;
    }
  }
}

struct Individu {
  int numero = 0;
  QString nom;
  bool membre = false;  // identified within another
};

// How many fields a key has: often one, now and then twelve.
int taillesCle(Hasard &h) {
  const int d = h.entre(1, 100);
  if (d <= 45) return 1;
  if (d <= 65) return 2;
  if (d <= 77) return 3;
  if (d <= 92) return h.entre(4, 6);
  return h.entre(7, 12);
}

void propriete(mcd::ModeleConceptuel &m, int individu, const QString &nom, const Format &f, bool identifiant,
               bool deIndividu = true) {
  construction::propriete(m, deIndividu, individu, nom, f.format, f.longueur, identifiant ? u"*"_s : u" "_s, QString());
}

// The identifier of `ind`: `taille` fields, a Real, Double, Date or yes/no
// often first, never yes/no alone (a key of yes/no holds two rows at
// most). The names sort as drawn, so that the first stays first.
void identifiant(Hasard &h, mcd::ModeleConceptuel &m, const Individu &ind, int taille, Noms &noms) {
  QStringList types;
  for (int k = 0; k < taille; ++k) types << (k == 0 && h.chance(60) ? kFormats.at(h.entre(0, 3)) : h.parmi(kFormats));
  if (!types.contains(u"Char"_s) &&
      std::all_of(types.cbegin(), types.cend(), [](const QString &t) { return t == u"Bool"_s; }))
    types.last() = u"Char"_s;
  for (int k = 0; k < taille; ++k) {
    QString nom;
    do {
      nom = (taille > 1 ? QString(QChar(u'A' + k)) + u"_"_s : QString()) +
            (h.chance(15) ? motJet(h) : h.parmi(kParties) + u"_"_s + ind.nom.left(8));
    } while (!noms.prend(nom));
    propriete(m, ind.numero, nom, format(h, types[k]), true);
  }
}

// The plain fields of an object: a few, or a wide table's many.
void champs(Hasard &h, mcd::ModeleConceptuel &m, int objet, bool deIndividu, int nombre, const QSet<QString> &cles) {
  QSet<QString> pris;
  for (int k = 0; k < nombre; ++k) {
    QString nom;
    for (int essai = 0; nom.isEmpty() || pris.contains(majuscules(nom)) || cles.contains(majuscules(nom)); ++essai)
      nom = (nombre > 12    ? u"ZONE_%1"_s.arg(k + 1, 2, 10, QChar(u'0'))
             : h.chance(25) ? motJet(h)
                            : h.parmi(kChamps)) +
            (essai > 5 ? QString::number(essai) : QString());
    pris.insert(majuscules(nom.left(16)));
    propriete(m, objet, nom.left(16), format(h, h.parmi(kFormats)), false, deIndividu);
  }
}

}  // namespace modelealeatoire

void modeleAleatoire(mcd::ModeleConceptuel &m, quint64 graine) {
  using namespace modelealeatoire;
  Hasard h(graine);
  m.CreeFichiersTravail();
  Noms noms;
  QSet<QString> debuts;
  QList<Individu> individus;
  const int nombre = h.entre(3, 8);
  for (int i = 0; i < nombre; ++i) {
    Individu ind;
    ind.nom = nomTable(h, noms, debuts, kTables);
    ind.numero = construction::individu(m, ind.nom, 1000 + (i % 4) * 6000, 1000 + (i / 4) * 6000);
    individus << ind;
  }
  int relations = 0;
  const auto relation = [&](const QList<std::pair<int, QString>> &liens) {
    const QString nom = nomTable(h, noms, debuts, kRelations);
    const int r = construction::relation(m, nom, 4000 + (relations % 4) * 6000, 4000 + (relations / 4) * 1500);
    ++relations;
    for (const auto &[individu, cardinalite] : liens) construction::lien(m, r, individus[individu].numero, cardinalite);
    return r;
  };
  // Relative identifications, each within an individu drawn before (no
  // cycle), now and then within two.
  for (int i = 1; i < nombre; ++i) {
    if (!h.chance(35)) continue;
    individus[i].membre = true;
    const int proprietaire = h.entre(0, i - 1);
    relation({{i, u"(1)"_s}, {proprietaire, u"1,N"_s}});
    if (i > 1 && h.chance(15)) {
      const int second = h.entre(0, i - 1);
      if (second != proprietaire) relation({{i, u"(1)"_s}, {second, u"1,N"_s}});
    }
  }
  // Identifiers: a member's own is one field (through a relative
  // identification only an owner's first identifier travels).
  QSet<QString> cles;
  for (const Individu &ind : individus) identifiant(h, m, ind, ind.membre ? 1 : taillesCle(h), noms);
  for (const QString &n : noms.pris) cles.insert(n);
  // Plain fields; now and then a wide table.
  const int large = h.chance(20) ? h.entre(0, nombre - 1) : -1;
  for (int i = 0; i < nombre; ++i)
    champs(h, m, individus[i].numero, true, i == large ? h.entre(30, 60) : h.entre(0, 5), cles);
  // References: a member that names its owner's row.
  for (int i = 0; i < nombre; ++i)
    for (int k = h.entre(0, 2); k > 0; --k) {
      const int proprietaire = h.entre(0, nombre - 1);
      if (proprietaire != i)
        relation({{i, h.chance(50) ? u"0,1"_s : u"1,1"_s}, {proprietaire, h.chance(50) ? u"0,N"_s : u"1,N"_s}});
    }
  // A reflexive reference.
  if (h.chance(30)) {
    const int i = h.entre(0, nombre - 1);
    relation({{i, u"0,1"_s}, {i, u"0,N"_s}});
  }
  // A relation of three links, and one of two with properties: tables of
  // their own.
  if (nombre >= 3 && h.chance(35)) {
    const int a = h.entre(0, nombre - 1), b = (a + h.entre(1, nombre - 1)) % nombre;
    int c = h.entre(0, nombre - 1);
    while (c == a || c == b) c = (c + 1) % nombre;
    relation({{a, u"0,N"_s}, {b, u"1,N"_s}, {c, u"0,N"_s}});
  }
  if (h.chance(35)) {
    const int a = h.entre(0, nombre - 1), b = (a + h.entre(1, nombre - 1)) % nombre;
    const int r = relation({{a, u"0,N"_s}, {b, u"0,N"_s}});
    champs(h, m, r, false, h.entre(1, 3), cles);
  }
}

}  // namespace zo::test
