#include "colonnesrequete.h"

#include <algorithm>

#include "fichemld.h"

#include "lignesweb.h"
#include "motdepasse.h"
#include "pagesphp.h"
#include "texte.h"

namespace zo::web {

QString ligneEnTeteRequete(const QString &nomBase) { return ligneEnTeteConnexion(nomBase); }

QString ColonneRequete::caption() const { return majuscules(Left(nom, 1)) + minuscules(Mid(nom, 2)); }

QList<ColonneRequete> colonnesTable(const IndexListes &index, const QString &table) {
  QList<ColonneRequete> r;
  for (int i : index.lignesTable(table)) {
    const LigneColonneWeb ligne = LigneColonneWeb::depuisTexte(index.listes().Liste.at(i));
    ColonneRequete c;
    c.classe = ligne.classe;
    c.nom = Trim(ligne.colonne);
    c.type = ligne.format;
    c.taille = Trim(ligne.taille);
    // The users' password hashes are never shown nor searched.
    if (colonneMotDePasse(table, c.nom)) continue;
    if (c.classe == QLatin1Char('B')) {
      c.reference = index.tableIdentifiee(c.nom);
      // A marked column naming no table's identifier (the own number of a
      // table identified within another one) is searched as typed.
      if (c.reference.isEmpty()) c.classe = QLatin1Char('C');
    }
    if (colonneMotDePasse(c.reference, c.nom)) c.reference.clear();
    r << c;
  }
  return r;
}

QString controleCritere(const QString &type) {
  // A date is one only when the page converts it ("Date" exactly); any
  // other type is a text.
  if (type == QLatin1String("Date")) return type;
  static const QStringList controles = {QStringLiteral("Num "), QStringLiteral("Int "), QStringLiteral("Long"),
                                        QStringLiteral("Real"), QStringLiteral("Dbl "), QStringLiteral("Bool")};
  const QString canonique = formatCanonique(type);
  return controles.contains(canonique) ? canonique : QString();
}

int longueurCritere(const QString &type, const QString &taille) {
  const int n = std::max(Trim(taille).toInt(), 0);
  // "-0." and 44 zeros before FLOAT's smallest value and its 9 digits;
  // "-0." and 323 zeros before DOUBLE's and its 17.
  static const QList<QPair<QString, int>> longueurs = {
      {QStringLiteral("Int "), 11}, {QStringLiteral("Long"), 20}, {QStringLiteral("Real"), 3 + 44 + 9},
      {QStringLiteral("Dbl "), 3 + 323 + 17}, {QStringLiteral("Date"), 10}, {QStringLiteral("Bool"), 1}};
  const QString controle = controleCritere(type);
  // A Num of no digit before its point is still written with a 0 there.
  if (controle == QLatin1String("Num ")) return std::clamp(n, 1, 63) + 4;
  for (const auto &[t, longueur] : longueurs)
    if (t == controle) return longueur;
  return n;
}

QList<Critere> criteresTable(const QList<ColonneRequete> &colonnes, bool avecSimples) {
  QList<Critere> r;
  for (const ColonneRequete &c : colonnes) {
    Critere k;
    k.champ = champColonne(c.nom);
    k.colonne = c.nom;
    k.controle = controleCritere(c.type);
    k.libelle = c.caption();
    k.longueur = longueurCritere(c.type, c.taille);
    if (c.classe == QLatin1Char('B')) {
    } else if (c.classe == QLatin1Char('A') || c.classe == QLatin1Char('C')) {
      if (c.type != QLatin1String("Bool")) k.selecteur = selecteurColonne(c.nom);
    } else if (!avecSimples) {
      continue;
    }
    r << k;
  }
  return r;
}

}  // namespace zo::web
