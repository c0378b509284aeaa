#include "colonnesrequete.h"

#include "fichemld.h"

#include "lignesweb.h"
#include "motdepasse.h"
#include "pagesphp.h"
#include "texte.h"

namespace zo::web {

QString ligneEnTeteRequete() { return ligneEnTeteConnexion(); }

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

QList<Critere> criteresTable(const QList<ColonneRequete> &colonnes, bool avecSimples) {
  QList<Critere> r;
  for (const ColonneRequete &c : colonnes) {
    Critere k;
    k.champ = champColonne(c.nom);
    k.colonne = c.nom;
    k.controle = controleCritere(c.type);
    k.libelle = c.caption();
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
