#pragma once
// The specific-code files (.spc) of ZoProto: one per maintenance
// transaction, named after its title, plus "globales.spc" for the
// application's declarations. A transaction's file is a run of blocks
// "Sub NAME ()" CR LF, body, "End Sub" CR LF; these routines list, find,
// cut and append blocks in the file's text, and read and write the file
// whole. Attachments of a sub to events live in the model's `att` list.

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

#include "modeletraitement.h"

namespace zo::proto {

extern const QString kDeclarationsGenerales;  // "Déclarations générales"
extern const QString kFichierGlobales;        // "globales.spc"
extern const QString kFinLigne;               // CR LF

// Racine1, the title's first seven characters trimmed, ".spc": one path
// component of the output folder, made like the screen's name (nomFormeSur).
// The code editor and the screen writers both name a transaction's file
// with it, in the model's output folder.
QString nomFichierSpec(const QString &racine1, const QString &titre);
// Before the code editor names a transaction's file: loads the screen
// prefixes of the target's section, as a generation run does, so that both
// name the same file; blank or equal prefixes are refused with the run's own
// message (exclamation, "Erreur !") and false.
bool chargeRacinesSpec(ModeleTraitement &m);
// The declarations file, whatever the case of its name.
bool estFichierDeclarations(const QString &nom);

// ListeSubsSpec: every name between "SUB " (any case) and the next "(",
// or its line's end when that comes first, not trimmed, in the text's
// order; a "SUB " inside a comment or a string is passed over, and so is a
// name longer than Visual Basic's longest (255 characters). The scan stops
// at a "SUB " without a "(" after it. Linear in the text's length.
QStringList ListeSubsSpec(const QString &texte);

// A sub's block in a text: its header "Sub NAME ()" (any case, outside a
// comment or a string), its body from the line after the header to the line
// before the next line that is an "End Sub" statement (trimmed, outside a
// comment or a string; to the end of the text when there is none), and the
// block from "Sub" to the line end after that "End Sub".
struct BlocSub {
  int debut = -1;  // first character of the block
  int fin = -1;    // one past its last character
  QString corps;
  bool trouve() const { return debut >= 0; }
};
BlocSub chercheSub(const QString &texte, const QString &nom);
// "Sub " NAME (trimmed) " ()" CR LF body CR LF "End Sub" CR LF.
QString texteBlocSub(const QString &nom, const QString &corps);
// Appends that block to a file's text, ending its last line first when it
// has no line end, so that the block's "Sub" starts a line of its own.
void ajouteBlocSub(QString &texte, const QString &nom, const QString &corps);

// SupprimeAttachementsSub: removes from `att` the lines of the current
// transaction (TitreTransactionCourante) that attach `sub`.
void SupprimeAttachementsSub(ModeleTraitement &m, const QString &sub);

// Reading and writing a file of the processing model's output folder, found
// whatever the case of its name.
enum class LectureSpec { Lu, Absent, Illisible };
LectureSpec litFichierSpec(const ModeleTraitement &m, const QString &nom, QString &texte);
// Tells "Impossible de lire le fichier" and the name (exclamation,
// "Erreur !").
void messageIllisible(const QString &nom);
// The file made when it is missing; false (told) when it exists but cannot
// be read, or cannot be created.
bool assureFichierSpec(const ModeleTraitement &m, const QString &nom);
// Replaces the file by `texte` through a temporary file renamed over it; a
// failure is told and the file stays whole.
bool ecritFichierSpec(const ModeleTraitement &m, const QString &nom, const QString &texte);

// The specific-code files of the model: "globales.spc" and the file of each
// maintenance transaction.
QStringList fichiersSpecModele(const ModeleTraitement &m);
// Copies into `vers` those of them that `depuis` holds and `vers` lacks (any
// case of their names); nothing when both name one folder. Returns the
// names that could not be copied, each with the system's reason (empty
// when none is known).
QList<std::pair<QString, QString>> emporteFichiersSpec(const ModeleTraitement &m, const QString &depuis,
                                                       const QString &vers);

}  // namespace zo::proto
