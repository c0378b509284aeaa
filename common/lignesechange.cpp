/*
 * Converts each kind of exchange line to and from its fields by walking one field list per kind: a
 * visitor reads, writes or measures the fields in the order listed. That order and the widths are
 * therefore the file format, and changing either moves the columns that follow, in both
 * directions.
 */
#include "lignesechange.h"

#include "champstexte.h"
#include "texte.h"

namespace zo {

namespace {

// The layouts, each listed once for reading and writing. `Ligne` is the
// line type, const when written.
template <class Ligne, class Visiteur>
void champsObjet(Ligne &l, Visiteur &v, bool positions) {
  v(3, l.etiquette);
  v(16, l.nom);
  v.suite(l.suite);
  v(50, l.description);
  if (!positions) return;
  v(6, l.haut);
  // Takes the text from column 76 without moving on, so that gauche then reads columns 76-81 of
  // the same line.
  v.suite(l.gaucheJusquAuBout);
  v(6, l.gauche);
}

template <class Ligne, class Visiteur>
void champsRole(Ligne &l, Visiteur &v) {
  // The tag is fixed, so the line has no field for it.
  v.etiquette(QStringLiteral("ROL"));
  v(16, l.relation);
  v(16, l.individu);
  v(3, l.cardinalite);
}

template <class Ligne, class Visiteur>
void champsSet(Ligne &l, Visiteur &v) {
  v.etiquette(QStringLiteral("SET"));
  v(16, l.proprietaire);
  v(16, l.membre);
  v(16, l.nom);
  v(50, l.description);
}

template <class Ligne, class Visiteur>
void champsPropriete(Ligne &l, Visiteur &v) {
  v(3, l.etiquette);
  v(16, l.proprietaire);
  v.suite(l.suite);
  v(16, l.nom);
  v(50, l.description);
  v(4, l.format);
  v(3, l.taille);
  // The order of the Fanions values matters: 0 ends the line at column 92, 1 adds column 93, 2
  // adds column 94 as well.
  if (l.fanions >= LigneProprieteEchange::kIdentifiant) v(1, l.cle);
  if (l.fanions >= LigneProprieteEchange::kCleEtPrimaire) v(1, l.primaire);
}

template <class Ligne, class Visiteur>
void champsEntree(Ligne &l, Visiteur &v) {
  v(16, l.nom);
  v.blanc(4);
  v(4, l.format);
  v.blanc(4);
  v(3, l.taille);
  v.blanc(4);
  // 16 + 4 + 4 + 4 + 3 + 4 = 35 columns come before, hence column 36.
  v(1, l.cle);  // at EntreeDonnee::kColonneCle
  v(1, l.primaire);
  v.blanc(2);
  v(50, l.description);
  // The description ends at column 89; this blank makes up the 90 of kLongueur.
  v.blanc(1);
}

}  // namespace

// The field lists as callables, for litLigne and ecritLigne.
const auto kRole = [](auto &l, auto &v) { champsRole(l, v); };
const auto kSet = [](auto &l, auto &v) { champsSet(l, v); };
const auto kPropriete = [](auto &l, auto &v) { champsPropriete(l, v); };
const auto kEntree = [](auto &l, auto &v) { champsEntree(l, v); };

LigneObjetEchange LigneObjetEchange::depuisTexte(const QString &ligne) {
  return litLigne<LigneObjetEchange>(ligne, [](auto &l, auto &v) { champsObjet(l, v, true); });
}

QString LigneObjetEchange::texte() const {
  // One filled position is enough to write both. The test is for empty, not blank: positions read
  // as blanks from a short line are written back as blanks.
  const bool positions = !(haut.isEmpty() && gauche.isEmpty());
  return ecritLigne(*this, [positions](auto &l, auto &v) { champsObjet(l, v, positions); });
}

LigneRoleEchange LigneRoleEchange::depuisTexte(const QString &ligne) { return litLigne<LigneRoleEchange>(ligne, kRole); }
QString LigneRoleEchange::texte() const { return ecritLigne(*this, kRole); }

LigneSetEchange LigneSetEchange::depuisTexte(const QString &ligne) { return litLigne<LigneSetEchange>(ligne, kSet); }
QString LigneSetEchange::texte() const { return ecritLigne(*this, kSet); }

// Read, both flag columns are read.
LigneProprieteEchange LigneProprieteEchange::depuisTexte(const QString &ligne) {
  return litLigne<LigneProprieteEchange>(ligne, kPropriete);
}

QString LigneProprieteEchange::texte() const {
  // A first pass only adds up the widths, so that the line's room is reserved at once.
  MesureLigne mesure;
  champsPropriete(*this, mesure);
  QString ligne;
  ligne.reserve(mesure.longueur);
  ajouteA(ligne);
  return ligne;
}

void LigneProprieteEchange::ajouteA(QString &sortie) const {
  EcrivainLigne ecrit{sortie};
  champsPropriete(*this, ecrit);
}

// An entry of another length reads blank-padded, or cut at its last field.
EntreeDonnee EntreeDonnee::depuisTexte(const QString &ligne) { return litLigne<EntreeDonnee>(ligne, kEntree); }
EntreeDonnee EntreeDonnee::depuisTexte(QStringView ligne) { return litLigne<EntreeDonnee>(ligne, kEntree); }

QString EntreeDonnee::texte() const {
  QString e;
  e.reserve(kLongueur);
  EcrivainLigne ecrit{e};
  champsEntree(*this, ecrit);
  return e;
}

}  // namespace zo
