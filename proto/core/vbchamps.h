#pragma once
// The building blocks of the generated management screens: the field list
// of the current transaction (`champs`), the field controls with their
// captions, the linked tables' Data controls and lookup labels, and the code
// routines the screens share.
//
// The field list and the code routines need only the run's context; the
// control emitters also advance the layout state of the form being written
// (EtatMiseEnPage), so they are members of ChampsEcran, which a form writer
// creates for its form. Every emitter reads the current transaction
// (ctx.IndexTransaction) and field (ctx.IndexChamp) and appends its lines to
// ctx.forme. A field's position in `champs` is the number that names its
// controls (texte<n>, Box<n>, Etiquette<n>) and its events (Texte<n>_Change).

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

#include "generationvb.h"

namespace zo::proto {

// ---- The field list -----------------------------------------------------------

// Fills modele.champs with the lines of modele.attrs whose table (columns
// 1-16, trimmed, upper-cased) is the current transaction's (columns 61-76,
// likewise); the sorted list puts identifiers first, then foreign keys by
// name, then plain attributes in model order. Leaves IndexChamp at the number
// of lines of attrs, and ctx.references read from the model: a foreign key
// that names no table is written as a plain field (LigneAttribut::genreEcran),
// as are the further fields of a reference of several fields.
void SelectChampsTable(ContexteGeneration &ctx);

// ---- Field types ------------------------------------------------------------------

// The eight types of a field, read without regard to case ("Char", "CHAR" and
// "char" are one type); Autre is any other code.
enum class TypeChamp { Char, Num, Int, Long, Real, Dbl, Date, Bool, Autre };
TypeChamp typeChamp(const QString &code);

// The type groups of the checks and of the quoted selections.
bool estNumerique(TypeChamp t);  // Num, Int, Long, Real, Dbl

// The input of a field: a text box or a masked edit box with its format (or
// none: shown as typed), a MaxLength (0: none) and a width (0: none of its
// own).
struct SaisieChamp {
  bool masque = false;
  QString format;
  int maxLength = 0;
  int largeur = 0;
};
// In the column layout of the single-record form and the grid's key field.
SaisieChamp saisieColonne(TypeChamp type, int longueur);
// In the grid's input row: the table's fields, or the added fields
// (`ajout`), which are wider.
SaisieChamp saisieLigne(TypeChamp type, int longueur, bool ajout);

// The caption of a field: its first character upper-cased, the rest trimmed,
// " :"; every "_" then a blank ("nom_client" gives "Nom client :"). `nom` is
// the whole name column, first character first.
QString legendeChamp(const QString &nom);

// ---- Keys of several fields -------------------------------------------------------

// A column of a table's key.
struct ColonneCle {
  QString nom;  // trimmed, case as stored
  TypeChamp type = TypeChamp::Autre;
};

// The whole key of `table` (compared trimmed and without regard to case):
// its identifier fields ("**"), else the columns of its first unique index,
// which is how a table identified within another holds its owner's key and
// its own number; in the order of attrs, the order of every field list.
// Empty for a table with neither.
QList<ColonneCle> cleEntiere(const ContexteGeneration &ctx, const QString &table);

// The positions in champs of the current table's key fields, in order.
QList<int> champsCle(const ContexteGeneration &ctx);

// The value the form shows in the input of field `n`: its text, or the
// value of its check box.
QString valeurSaisie(int n, TypeChamp type);

// The condition on a whole key that follows `"select ... where ` in a
// generated line: `K1 = " <op> v1 <op> " and K2 = " <op> v2`, each value
// quoted for SQL by its column's type and the strings joined by `concat`
// (" + " or " & ").
QString conditionCleVB(const QList<ColonneCle> &cle, const QStringList &valeurs, const QString &concat);

// `<retrait><variable> = "<debut> <tableSql> where <condition>`, the
// condition a conditionCleVB, as lines that each fit in what Visual Basic
// reads (assignationVB): one line for a key that fits.
QStringList selectionVB(const QString &retrait, const QString &variable, const QString &debut, const QString &tableSql,
                        const QString &condition);

// The part `rang` (from 1) of a key of `taille` parts held in `source`, the
// parts joined by tabs: `source` itself for a key of one part.
QString partieCleVB(const QString &source, int rang, int taille);

// A reference of a table to a table whose key has several fields: the
// table carries that whole key, as foreign keys or as columns its own key
// shares with it (at least one a foreign key). A reference whose key lies
// within a larger one the table carries is that larger one's part, not a
// reference of its own (a table identified within another carries its
// owner's key as the first part of its own); of tables keyed by the very
// same columns, the one the model's identifiers name first is referenced.
// The key's first part is the foreign key the reference is listed and
// looked up by: a code rather than a number, a number rather than a Date.
struct ReferenceTable {
  QString table;           // the referenced table, as attrs names it
  QList<ColonneCle> cle;   // its key, the listed part first, the others in its order
};
class TablesModele;
// The references of several fields of `table`, whose lines of attrs are
// `lignes`, in the order of attrs.
QList<ReferenceTable> referencesDeTable(const TablesModele &tables, const QString &table, const QStringList &lignes);
// The refusal of a model whose column carries another table's key (as a
// part of a reference of several fields, its own key's column or not, or as
// a foreign key that names that table) in a type the generated program reads
// or quotes otherwise than that key's: a check box against a text box, a
// text against a number, a Date, a Single, a Double (VB stops on a check
// box's Text with 438, Jet on a text compared with a number with 3464).
// Types read and quoted alike (Int, Long, Num) pass. Each such column named
// with its type and the key's; empty when there is none.
QString refusTypesReferences(const TablesModele &tables);
// Those of the current table, with where its screen holds each part.
struct ReferenceComposee {
  QString table;           // the referenced table, as attrs names it
  QList<ColonneCle> cle;   // its key, as referencesDeTable orders it
  QList<int> champs;       // the positions in champs of those columns, in the same order
};
QList<ReferenceComposee> referencesComposees(const ContexteGeneration &ctx);

// Reads ctx.references from the model for the current form. A reference
// of several fields that all name the referenced table (each would get a
// list, a lookup and a Data control of its own) is looked up as one key:
// its first field keeps the list and the lookup, on the whole key; the
// others are typed as plain fields, out of ctx.references.
void LitReferences(ContexteGeneration &ctx);
// The reference of several fields that the lookup of the foreign key at
// `n`, into `tableLiee`, covers whole (n its first field), or null.
const ReferenceComposee *referenceDeLookup(const QList<ReferenceComposee> &references, int n,
                                           const QString &tableLiee);
// The selection of the lookup of the foreign key at `n` (its name
// upper-cased `NOM`, its type `type`) into `tableLiee`, to follow
// `"... where `: on its own typed value, or on the whole key of the
// reference of several fields of `references` (the form's) it begins.
QString conditionLookupVB(const QList<ReferenceComposee> &references, int n, const QString &NOM, TypeChamp type,
                          const QString &tableLiee);
// The other fields of such a reference whose change looks the key up
// again: position -> the first field's position of every such reference
// it belongs to (a column two references share relaunches both), in
// order.
QHash<int, QList<int>> champsRelancantLookup(const ContexteGeneration &ctx,
                                             const QList<ReferenceComposee> &references);

// The Gestion transaction whose single-record screen opens the current
// transaction through its chaining button, or none.
std::optional<FicheTransaction> transactionMaitre(const ContexteGeneration &ctx);
// Whether another form opens the current transaction's form modally (Show
// 1): a master's chaining button, or a slave's master. Visual Basic shows
// no MDI child modally, so such a form is no MDI child.
bool ouverteEnModal(const ContexteGeneration &ctx);

// ---- Controls of the form being written ----------------------------------------

// The layout state of the form being written, all plain integers but
// TableLiee (written as they are: a form large enough to pass 32767 twips is
// written all the same).
struct EtatMiseEnPage {
  int HautCourant = 0;     // running top of the column layout
  int OrdreTab = -1;       // TabIndex of the last control written
  int GaucheCourante = 0;  // running left of the grid's rows
  QString TableLiee;       // linked table of the foreign key being written
  QString DataLiee;        // its Data control in the form
  QString RefLiee;         // the sub that fills the key's list from it
  int CompteurLiens = 0;   // named lookup labels written on the form
};

// The control classes of the generated forms, named by target version.
enum class ClasseControle { Label, Panneau, Texte, Masque, Combo, Case, Case3D, Data };
QString nomClasse(ClasseControle classe, bool vb4);

// The control of the added field at `position` of adds, named `nom`: its
// name in the form being written.
QString controleAjoute(ContexteGeneration &ctx, int position, const QString &nom);

// The read-only label of the identifier field of rank `rang` (from 0) among
// those the column layout shows as labels: Clef0, then names of their own.
QString etiquetteClef(ContexteGeneration &ctx, int rang);

// The first plain attribute of `table`: the field a lookup label shows;
// its type (Autre when the table has none).
QString champAfficheTable(const ContexteGeneration &ctx, const QString &table);
TypeChamp typeChampAffiche(const ContexteGeneration &ctx, const QString &table);

class ChampsEcran {
 public:
  // The emitters of one form: TableLiee starts empty, so a form never names
  // a table found for an earlier one.
  // The form's names start again, its table's Data control first.
  explicit ChampsEcran(ContexteGeneration &ctx) : ctx(ctx) {
    ctx.nomsForme = ContexteGeneration::porteeForme();
    ctx.dataPrincipale();
    LitReferences(ctx);
  }

  ContexteGeneration &ctx;
  EtatMiseEnPage MiseEnPage;

  // Column layout: every field of champs, then the transaction's added
  // fields (SpEti<a>, <a> their position in the whole adds list).
  void EcritChampsTable();
  void EcritChampEtiquette();  // the field at IndexChamp
  void EcritChampSpEti();
  // The grid's input row: every field but the key, then the added fields.
  void EcritSaisieChamps();
  void EcritSaisieAjouts();

  // Linked tables: TableLiee for the foreign key at IndexChamp (kept when no
  // table of ctx.references bears its name: such a key is written as a plain
  // field and never looked up), and the names the form gives that key's Data
  // control and list sub.
  void ChercheTableLiee();
  void EcritDataLiee(int left, int top);
  void EcritLabelLienNomme();
  void EcritLabelLien();
  // The grid form's row of hidden Data controls, Left 2300, 4500... Top 6510.
  void EcritControlesData();

 private:
  struct ChampEmis;  // a field or an added field as the emitters write it
  int clefsEcrites_ = 0;  // read-only key labels written in this form
  ChampEmis champCourant() const;
  ChampEmis champAjoute(int position) const;
  void ecritLigneColonne(const ChampEmis &c);
  void ecritCaseColonne(const ChampEmis &c);
  void ecritSaisieLigne(const ChampEmis &c);
  // The first plain attribute of TableLiee, or empty.
  QString champAffiche() const;
  // A field's DataSource: the form's Data control of `table`, written as
  // the field line names the table when that is the control's name.
  QString sourceDonnees(const QString &table);

  // The transaction's flags ("X" trimmed) and key list.
  bool troisD() const;
  bool multiLignes() const;
  bool esclave() const;
  bool estCleGrille(const QString &nom) const;
  bool vb4() const { return ctx.vb4(); }

  // Lines of the form: "   Begin <class> <name> " (trailing blank kept
  // unless `blancFinal` is false), property lines, "   End".
  void debut(ClasseControle classe, const QString &nom, int retrait = 3, bool blancFinal = true);
  void fin(int retrait = 3);
  void prop(const QString &nom, const QString &valeur, int retrait = 6);
  void prop(const QString &nom, long long valeur, int retrait = 6);
  void propTexte(const QString &nom, const QString &texte, int retrait = 6);
  void ligne(const QString &texte);
  void extents(int x, int y, int stock, int retrait = 6);
  // The 3-D panel of a row, up to its caption.
  void debutPanneau(const ChampEmis &c);
};

// ---- Code routines shared by the management screens ----------------------------

// Sub Ctrl_Saisie (checks by field kind and type group; a refused field
// gets the focus, but the field `champCache`, whose input the form never
// shows, and the fields `champsGardes` only while their input is shown and
// enabled) and Sub Ctrl_Supp (one check on the whole key per table that
// carries this table's key).
void EcritCtrlSaisie(ContexteGeneration &ctx, int champCache = -1, const QList<int> &champsGardes = {});
// Sub Enchaine: saves the record and opens the called transaction's form.
void EcritSubEnchaine(ContexteGeneration &ctx);
// Defaults of a new record's plain numeric and date fields.
void EcritInitChamps(ContexteGeneration &ctx);
// The calls of the subs attached to `evenement` for the current transaction.
void EcritAttachements(ContexteGeneration &ctx, const QString &evenement);
// The input of a field whose form writes no change handler of its own: a
// text or masked box, a check box, a 3-D check box.
enum class SaisieChangee { Texte, Case, Case3D };
// The handler that calls the subs attached to "Texte<n>_Change" on such an
// input: "Sub Texte<n>_Change ()", or for a check box, which has no Change
// event, "Sub Texte<n>_Click ()" ("(Value As Integer)" for a 3-D one); the
// calls; "End Sub". `premieres`, the screen's own lines for that event,
// come before the calls. No lines when there is nothing to write, or when
// the specific code already holds a sub of that name (those attachments are
// left out).
QStringList EcritChangementChamp(ContexteGeneration &ctx, int n, SaisieChangee saisie,
                                 const QStringList &premieres = {});
// The focus after an action: Box0, Box1 or Texte1.
void EcritFocusInitial(ContexteGeneration &ctx);
// The user's specific code of ctx.CheminSpec, copied whole.
inline void CopieFichierSpec(ContexteGeneration &ctx) { ctx.CopieFichierSpec(); }

// The quoted value of a user's entry `expression` in a generated selection:
// SqlBooleen$ for a Bool, SqlReel$ for a Real (a Single, as Jet stores it),
// SqlDouble$ for a Double (every digit it needs), SqlNombre$ for the rest of
// the numeric group, SqlDate$ for a date,
// SqlTexte$ for every other type.
QString valeurSelection(TypeChamp type, const QString &expression);

// The routine that shows a number of `type` with the digits that read back
// as the very value stored: ReelTexte$ for a Real (CStr keeps 7 digits of a
// Single), DoubleTexte$ for a Double (CStr keeps 15); empty for any other
// type, which CStr shows whole.
QString affichageChiffres(TypeChamp type);

// A yes/no value `expression` in any of its forms (-1, 1, True, "Vrai"...)
// as a check box takes it: 1 or 0 for a check box, True or False for a 3-D
// one (`relief`).
QString valeurCase(const QString &expression, bool relief);

}  // namespace zo::proto
