#pragma once
// Generation of the logical model (.mld) from the conceptual model: every
// visible individu becomes a table, each relation a reference between two
// individus or a table of its own, identifiers migrate as keys, and the
// relative identifications give unique indexes.
//
// The engine reads a snapshot of the model (SourceGeneration: what the
// generation needs of each object, as the editor shows it) and appends the
// FicheMLD records in the order of its steps. The steps pass their work to
// each other through seven lists of fixed-column text lines, kept public so
// that their contents can be checked.

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

#include "fichemld.h"
#include "nomlibre.h"

namespace zo::mcd {

// Colours and font of a box or a label, as the record stores them.
struct PresentationSource {
  qint32 fond = 0;
  qint32 texte = 0;
  QString police;
  bool gras = false;
  bool italique = false;
  float taille = 0.0f;
};

// One individu slot. `nom` is the 16-character name of the name array,
// `description` its 50 characters, `proprietes` the property string as
// loaded from the work file (90-character entries).
struct IndividuSource {
  bool visible = true;
  QString nom;
  double haut = 0, gauche = 0;  // shown twips
  QString description;
  QString proprietes;
  PresentationSource presentation;
};

struct RelationSource {
  bool visible = true;
  QString nom;
  double haut = 0, gauche = 0, largeur = 0, hauteur = 0;  // shown twips
  QString description;
  QString proprietes;
  PresentationSource presentation;  // fond = FillColor
};

// One link slot: the caption of its label (the cardinality, "XXX" once
// deleted), the names and points of its link record, and its label's look.
struct LienSource {
  QString cardinalite;
  QString relation, individu;  // 16 characters each
  qint32 x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
  PresentationSource presentation;

  bool vivant() const { return cardinalite != QLatin1String("XXX"); }
};

struct SourceGeneration {
  QList<IndividuSource> individus;  // slots 1..NbIndividus, in order
  QList<RelationSource> relations;
  QList<LienSource> liens;
  float echelle = 1.0f;  // shown twips x echelle = stored twips
};

// A line of the work list `migre` (91 columns, 1-based): table 1-16,
// attribute name 17-32, description 33-82, format 83-86, length 87-89 (its
// digits), key flag 90 and primary flag 91 ("*" or blank).
struct AttributMigre {
  QString table, nom, description, format, longueur;
  QString cle = QStringLiteral(" "), primaire = QStringLiteral(" ");

  static AttributMigre depuisTexte(QStringView ligne);
  QString texte() const;  // each field blank-padded or cut to its columns
};

// A line of the work list `idents`: "ATT", then an AttributMigre.
struct LigneIdentifiant {
  AttributMigre attribut;

  static LigneIdentifiant depuisTexte(QStringView ligne);
  QString texte() const;
};

// A line of the work lists Dest, Dest2, ListIx and ListIx2 (32 columns):
// the member table 1-16, then the table it references 17-32. Dest and ListIx
// hold the relative identifications, Dest2 and ListIx2 the migrations that
// wait for their owner's completed identifier.
struct ReferenceMigration {
  QString membre, proprietaire;

  static ReferenceMigration depuisTexte(QStringView ligne);
  QString texte() const;
};

// A migrated column that met a column of its table under the same name
// (letter case ignored, as the servers compare them) and took a name of
// its own: num_artiste migrated into Artiste becomes num_artiste_2.
struct ColonneRenommee {
  QString table, ancien, nouveau;  // trimmed
};

class GenerateurMLD {
 public:
  explicit GenerateurMLD(const SourceGeneration &modele);
  // The generator reads its model while it runs: never a temporary one.
  GenerateurMLD(const SourceGeneration &&) = delete;

  // The identifier check: one `idents` line per visible individu that has
  // an identifier property. True when every visible individu has one.
  bool identifiantsComplets();

  // Runs the ten steps in order and returns the records written. Nothing
  // when the model would pass what ZoLogic loads (see depassement()): the
  // copying of identifiers along chains of relative identifications stops
  // as soon as one table holds more attributes than a record may. Nothing
  // either when relative identifications wait on each other in a cycle.
  QList<FicheMLD> genere();
  // Why the last run gave nothing: the table that would hold too many
  // attributes, or too many tables or links, or the individus of a cycle of
  // relative identifications, names trimmed: each is relatively identified
  // within the next and the last within the first, so that none of their
  // identifiers can be completed. Ordinary migrations never make a cycle.
  // Empty after a whole run.
  QString tableTropGrande;
  bool tropDObjets = false;
  QStringList cycleIdentification;

  // The steps, in the order genere() runs them.
  void ListeIdentifiants();
  void GenereTablesIndividus();
  void GenereReferencesBinaires();
  void GenereTablesRelations();
  void EcritChampsIndividus();
  void Fusion_Dest();
  void PropageIdentifiants();
  void EcritChampsMigres();
  void EcritChampsRelations();
  void EcritIndexIdentifiants();
  void Optim3_ID();

  // Work lists (fixed-column lines, in order of insertion).
  QStringList idents, Orig, Dest, migre, ListIx, Dest2, ListIx2;
  // The records written so far; their count is the record counter.
  QList<FicheMLD> fiches;
  // Numbers the references of this generation, direct ones included.
  int compteurReferences = 0;
  // The migrated columns renamed by the last run, in file order.
  QList<ColonneRenommee> renommees;

 private:
  struct LiensRelation {
    int nombre = 0;
    int premier = -1, second = -1;  // indexes in modele_.liens
  };
  LiensRelation liensDe(const RelationSource &r) const;
  // A relation that gives one reference between two individus: its first
  // link, the maxima of its first and second links, and the links of the
  // owner and of the member (indexes in modele_.liens); nothing for a
  // relation that gives a table or nothing at all.
  struct ReferenceDirecte {
    int premier = -1, lienProprietaire = -1, lienMembre = -1;
    QChar a, b;
    bool relative() const { return a == QLatin1Char(')') || b == QLatin1Char(')'); }
  };
  std::optional<ReferenceDirecte> referenceDirecte(const RelationSource &r) const;
  // The members (16 characters) of every relative identification of the
  // model, found before any reference is written.
  QSet<QString> membresRelatifs_;
  static QChar maximum(const LienSource &l);
  qint16 stocke(double v) const;
  void EcritTableRelation(const RelationSource &r);
  void EcritReferencesRelation(const RelationSource &r);
  void MigreIdentifiant(const QString &proprietaire, const QString &membre);
  // The cycle of relative identifications that keeps the Dest lines left
  // by the propagation waiting.
  QStringList cycleRestant() const;

  // Every column of a table keeps a name of its own: the names each table
  // holds (upper-cased, trimmed), its own properties first, then each
  // migrated column as it is made; a migrated name already held gets the
  // first free suffix _2, _3...
  struct NomsTable {
    QSet<QString> pris;
    NomsLibres libres;
  };
  QHash<QString, NomsTable> nomsPris_;
  void reserveNomsPropres();
  QString nomMigre(const QString &table, const QString &nom);
  // The names given to an owner's identifier columns in a member whose
  // migration waited, one list per waiting reference of the pair (member,
  // owner, column in the owner) in the order the propagation settled them:
  // its index names the member's columns.
  QHash<QString, QList<QString>> nomsDansMembre_;
  static QString cleMembre(const QString &membre, const QString &proprietaire, const QString &nom);

  const SourceGeneration &modele_;
  // Made once, the model not changing while it is generated: the live links
  // of each relation (trimmed name, in order) and the first visible individu
  // of each trimmed name.
  mutable QHash<QString, QList<int>> liensParRelation_;
  mutable QHash<QString, int> individuParNom_;
  mutable bool indexe_ = false;
  void indexe() const;
};

// The 90-character entries of a loaded property string.
QStringList entreesProprietes(const QString &proprietes);
bool aDesProprietes(const QString &proprietes);

}  // namespace zo::mcd
