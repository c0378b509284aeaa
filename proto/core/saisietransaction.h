#pragma once
// The inputs of one transaction and their rules, shared by the transaction
// dialog of the menu bar (AcMen2) and the one of the preview: the title and
// label boxes, the type options, the table, the four options with the key
// list and the called program, what each choice shows, hides and clears,
// the title, table and called-program tests, and the line they build.
//
// Each rule is a function over the inputs and the model, so that both
// dialogs run the same code.

#include <QString>
#include <QStringList>
#include <array>

#include "dialoguesdefinition.h"
#include "lignestraitement.h"
#include "modeletraitement.h"

namespace zo::proto {

extern const QString kMessageTableAChoisir;       // "Un nom de table doit être choisi"
extern const QString kMessageProgrammeAChoisir;   // "Un programme appelé doit être choisi"
extern const QString kMessageCleAChoisir;         // "Une clé doit être choisie pour ..."

// The type options Option1 to Option4, by index.
enum TypeTransaction : int { AucunType = -1, Gestion = 0, Requete = 1, Specifique = 2, Edition = 3 };

struct OptionType {
  QString libelle;  // the option's caption
  QString type;     // the screen kind stored in the line
};
extern const std::array<OptionType, 4> kTypesTransaction;

struct SaisieTransaction {
  // ---- Controls --------------------------------------------------------------
  QString TitMenu;
  QString IntMenu;
  int type = Gestion;  // the ticked option, AucunType when none
  QString table;        // the combo's text
  QStringList tables;   // its entries, sorted
  bool TroisD = false;
  bool multi = false;
  bool esclave = false;
  bool maitre = false;
  QString listcles;
  QStringList listclesEntrees;
  QString sousprog;
  QStringList sousprogEntrees;

  bool cadreOptionsVisible = true;        // "Options"
  bool cadreEnchainementsVisible = true;  // "Enchainements"
  bool multiVisible = true;
  bool esclaveVisible = true;
  bool listclesVisible = false;
  bool sousprogEnabled = false;
  bool Cde_ChpsEnabled = false;  // "Ajout &champs..." (the menu bar's dialog only)

  // ---- State -------------------------------------------------------------------
  QString TitreSauve;
  QString IntituleSauve;
  QString TitreSelectionne;

  SuiteForme suite;
};

// The table combo's entries: the model's tables, trimmed, sorted.
void remplitTables(SaisieTransaction &s, const ModeleTraitement &m);

// Loads a transaction into the inputs, as a click on its line does: the
// boxes, saved and selected titles, table, type with its effects, options.
void chargeTransaction(SaisieTransaction &s, const FicheTransaction &f, ModeleTraitement &m);

// A type option chosen, with what it shows, hides and clears.
void choisitType(SaisieTransaction &s, int type, ModeleTraitement &m);
// The table chosen or typed (Gestion only): `champs` receives the table's
// attributes; a foreign key offers the multi-line option and its keys.
void ChoixTableTransaction(SaisieTransaction &s, ModeleTraitement &m);
// The multi-line and calling-program boxes ticked or cleared, with their
// effects when the value changes.
void metMulti(SaisieTransaction &s, bool coche);
void metMaitre(SaisieTransaction &s, bool coche);

// Typing in the boxes: over 16 or 30 characters, the message and the saved
// text back.
void TitMenu_Change(SaisieTransaction &s);
void IntMenu_Change(SaisieTransaction &s);

// The title test: the title trimmed with its inner blanks made "_", then
// compared (trimmed, letter case aside) with `autresTitres` unless
// `gardeSelection` and it equals the selected title, then its length.
// Shows the refusal and puts the saved title back; true when it passes.
bool testeTitre(SaisieTransaction &s, const QStringList &autresTitres, bool gardeSelection);
// The table must be one of the combo's entries, unless Spécifique.
bool testeTable(SaisieTransaction &s);
// When `maitre` is ticked, the called program must be one of its entries.
bool testeProgrammeAppele(SaisieTransaction &s);
// A multi-line maintenance screen groups its rows by a key: one must be
// chosen in `listcles`.
bool testeCle(SaisieTransaction &s);

// The transaction line of the inputs (120 characters once written). A type
// other than Gestion clears `multi` and `esclave` first; Spécifique or no
// type also clears `TroisD`.
FicheTransaction ConstruitFicheTransaction(SaisieTransaction &s);

}  // namespace zo::proto
