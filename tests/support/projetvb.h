#pragma once
// A static checker of a generated Visual Basic project, reading its forms
// and modules as Visual Basic 3 and 4 would read them, written apart from
// the generator. Nothing compiles or runs the project here, so this reads
// what the compiler and the run-time would refuse:
// - every name (project, module, form, control, sub) is a valid name, no
//   reserved word or statement keyword, unique within its scope;
// - every Sub or Function the code calls exists (in the form, in a module,
//   or in Visual Basic itself);
// - every control the code names exists in its form, a control array with
//   an index it has, a single control without one;
// - every event handler (Xxx_Click...) names a control of its form, or Form;
// - no control is used with a property or method its class lacks (a check
//   box read as text, a label given the focus...);
// - every table or column name the code puts into Jet SQL is plain or
//   bracketed;
// - a field of a recordset is read only behind a test of its EOF (a lookup
//   may find nothing: error 3021);
// - no check box is given a value outside 0-2 (-1 or True: error 380);
// - no SetFocus on a control hidden at that point (error 5);
// - no variable is named as a control of its form, and a form looks a
//   reference up in the table whose whole key its table carries.
// What running shows (a key closed on a stored record, a deletion checked
// and a master's key handed over whole, a slave not shown modally as an
// MDI child) the user stories of tests/interpreteurvb prove.
//
// The checks are a table (verificationsVB): each reads the parsed project
// and adds its faults. A further check is one more function and one more
// row; the tables' key columns, given by the caller, serve checks that
// follow a key through the code.

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace zo::test {

// One control of a form: its class as written ("VB.TextBox", "CheckBox"),
// and for a control array the indexes its elements bear.
struct ControleVB {
  QString nom;
  QString classe;
  bool tableau = false;
  QSet<int> index;
  // The class without its library ("TextBox" for "VB.TextBox").
  QString classeSimple() const { return classe.section(QLatin1Char('.'), -1); }
};

// A line of code: its number in the file (1-based) and its text with every
// string literal emptied ("" kept) and any comment cut off.
struct LigneVB {
  int numero = 0;
  QString texte;  // as written
  QString code;   // strings emptied, comment cut, trimmed; empty for a Rem
};

struct SubVB {
  QString nom;             // as written, type character removed
  QStringList parametres;  // upper-cased
  int debut = 0;           // index in ModuleVB::code of the Sub line
  int fin = 0;             // index of its End Sub (or the last line)
};

// A form (.frm) or a code module (.bas, .gbl).
struct ModuleVB {
  QString fichier;
  QString nom;  // the form's name; empty for a code module
  bool forme() const { return !nom.isEmpty(); }
  QHash<QString, ControleVB> controles;  // by upper-cased name
  QStringList ordreControles;            // upper-cased, in file order, repeats kept
  QList<LigneVB> description;            // the form's description lines
  QList<LigneVB> code;
  QHash<QString, SubVB> subs;  // by upper-cased name
  QSet<QString> variables;     // declared or Set names, upper-cased
  QStringList fautesLecture;   // what reading found (a sub twice...)
  const ControleVB *controle(const QString &nom) const;
};

struct ProjetVB {
  QString dossier;
  QList<ModuleVB> modules;
  QStringList fichiersProjet;           // .vbp / .mak
  QHash<QString, QString> nomsGlobaux;  // upper-cased form or module name -> file
  QHash<QString, SubVB> subsGlobales;   // subs and functions of the code modules
  QSet<QString> variablesGlobales;
  // The key columns of each table, upper-cased table -> names as the model
  // gives them (filled by the caller; empty when it has none to give).
  QHash<QString, QStringList> clesTables;
  // The columns of each table, likewise (upper-cased table -> names).
  QHash<QString, QStringList> colonnesTables;
  const ModuleVB *forme(const QString &nom) const;
};

// Reads the project in `dossier` (every .frm, .bas, .gbl, .vbp and .mak).
ProjetVB litProjetVB(const QString &dossier);

// One check: a name for the report, and the function that adds its faults,
// each "file: line N: what is wrong: the line".
struct VerificationVB {
  const char *nom;
  void (*verifie)(const ProjetVB &projet, QStringList &fautes);
};
const QList<VerificationVB> &verificationsVB();

// Every fault of the project in `dossier`, by every check of the table.
QStringList fautesProjetVB(const QString &dossier, const QHash<QString, QStringList> &clesTables = {},
                           const QHash<QString, QStringList> &colonnesTables = {});
// The first fault, or empty.
QString verifieProjetVB(const QString &dossier);

// Whether Visual Basic takes `nom` as a name: a letter of Windows-1252,
// then letters, digits or "_", at most 40 characters, no reserved word nor
// statement keyword.
bool nomVBValide(const QString &nom);
// Whether `nom` is a name Jet SQL takes as it is written in a query.
bool nomSqlJetValide(const QString &nom);

}  // namespace zo::test
