#pragma once
// The lines of the conceptual text exchange file, one type a kind of line.
// Columns are 1-based; the first three hold the line's tag. A field read
// from a short line is blank-padded to its width.

#include <QString>
#include <QStringView>

namespace zo::mcd {

// An individu (IND) or a relation (REL): name 4-19, description 20-69, top
// 70-75 and left 76-81 (each the decimal text of a position in twips).
// Reading, the description is empty when the line holds less than 20
// characters and a position when the line ends before it.
struct LigneObjetTexte {
  QString etiquette;  // "IND" or "REL"
  QString nom, description, haut, gauche;

  static LigneObjetTexte depuisTexte(const QString &ligne);
  QString texte() const;
};

// A link (ROL): relation name 4-19, individu name 20-35, cardinality 36-38.
struct LigneRoleTexte {
  QString relation, individu, cardinalite;

  static LigneRoleTexte depuisTexte(const QString &ligne);
  QString texte() const;
};

// A property of an individu (PRI) or of a relation (PRR): owner name 4-19,
// name 20-35, description 36-85, format 86-89, length 90-92 (its digits)
// and, on a PRI line only, the identifier flag 93 ("*" or blank; blank when
// the line ends before it).
struct LigneProprieteTexte {
  QString etiquette;  // "PRI" or "PRR"
  QString proprietaire, nom, description, format, longueur;
  QString identifiant = QStringLiteral(" ");

  static LigneProprieteTexte depuisTexte(const QString &ligne);
  QString texte() const;
  bool individu() const { return etiquette == QLatin1String("PRI"); }
};

}  // namespace zo::mcd
