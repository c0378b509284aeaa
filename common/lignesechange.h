#pragma once
// The lines of the text exchange files, shared by the conceptual text
// (IND, REL, ROL, PRI, PRR), the logical text (REC, SET, ATT) and the
// reverse engineering that writes the logical text, and the 90-column entry
// of a property or an attribute. Columns are 1-based; a line's first three
// hold its tag. Read from a line, every field has its width: a line that
// ends before a field gives it blank, or blank-padded where it ends inside.

#include <QString>
#include <QStringView>

namespace zo {

// An object of the diagram: an individu (IND), a relation (REL) or a
// record (REC). Name 4-19, description 20-69, top 70-75 and left 76-81
// (each the decimal text of a position in twips). A line written without
// both positions ends after its description.
struct LigneObjetEchange {
  QString etiquette;
  QString nom, description, haut, gauche;
  QString suite;  // read: the text from column 20 as the line holds it
  // Read: the text from column 76 to the end of the line, where the
  // conceptual import reads the left position.
  QString gaucheJusquAuBout;

  static LigneObjetEchange depuisTexte(const QString &ligne);
  QString texte() const;
};

// A link between a relation and an individu (ROL): relation name 4-19,
// individu name 20-35, cardinality 36-38.
struct LigneRoleEchange {
  QString relation, individu, cardinalite;

  static LigneRoleEchange depuisTexte(const QString &ligne);
  QString texte() const;
};

// A set (SET): owner record 4-19, member record 20-35, set name 36-51,
// description 52-101.
struct LigneSetEchange {
  QString proprietaire, membre, nom, description;

  static LigneSetEchange depuisTexte(const QString &ligne);
  QString texte() const;
};

// A property of an individu (PRI) or of a relation (PRR), or an attribute of
// a record (ATT): owner name 4-19, name 20-35, description 36-85, format
// 86-89, size 90-92, then the flags: 93 the identifier (PRI) or Clé/Index
// (ATT) flag, 94 the Primaire flag ("*" or blank).
struct LigneProprieteEchange {
  // How many flag columns a line writes: both (ATT, and the properties the
  // logical editor generates), the identifier alone (the conceptual
  // editor's PRI) or none (its PRR).
  enum Fanions { kSansFanion = 0, kIdentifiant = 1, kCleEtPrimaire = 2 };

  QString etiquette;
  QString proprietaire, nom, description, format, taille;
  QString cle = QStringLiteral(" "), primaire = QStringLiteral(" ");
  Fanions fanions = kCleEtPrimaire;
  QString suite;  // read: the text from column 20 as the line holds it

  static LigneProprieteEchange depuisTexte(const QString &ligne);
  QString texte() const;
  // The same line added at the end of `sortie`, grown in place.
  void ajouteA(QString &sortie) const;
};

// One property of the conceptual model or attribute of the logical model
// as its 90-character entry holds it: name 1-16, format 21-24, size 29-31
// (digits, left-aligned), Clé/Index or identifier flag 36, Primaire flag 37
// (blank in the conceptual model), description 40-89; every other column
// blank. An entry of another length is read blank-padded or cut to 90.
struct EntreeDonnee {
  static constexpr int kLongueur = 90;
  static constexpr int kColonneCle = 36;  // the Clé/Index flag, the Primaire flag next

  QString nom;
  QString format;
  QString taille;
  QString cle = QStringLiteral(" ");
  QString primaire = QStringLiteral(" ");
  QString description;

  static EntreeDonnee depuisTexte(const QString &ligne);
  static EntreeDonnee depuisTexte(QStringView ligne);
  QString texte() const;  // the 90 columns; longer fields are cut

  bool estCle() const { return cle == QLatin1String("*"); }
  bool estPrimaire() const { return primaire == QLatin1String("*"); }
};

}  // namespace zo
