#pragma once
// What the user decides while a script is read: a new name for a key
// column ("Analyse sémantique"), which key is the primary key ("Préciser
// clés primaires"), and for IMAGE the per-item step that writes an entry
// item's ATT line and files its key in the key lists.

#include <QString>

#include "reversecontexte.h"

namespace zo::physiq {

// The forms of the primary key question.
enum class FormeQuestion { Image, Oracle, Paradox };

// The renaming dialogue: `libelle` is "Dataset " or "Table ". Returns the
// name to use, cut at 16 characters; an empty answer or Cancel keeps it.
QString renommeCle(ContexteReverse &contexte, const QString &libelle, const QString &nom);

// The primary key question of a family for a column of a record: vbYes,
// vbNo or vbCancel (which sets the abort flag).
int questionClePrimaire(ContexteReverse &contexte, FormeQuestion forme, const QString &record, const QString &colonne);

// Class and marks of a key column of Paradox or SuperNOVA: once the record
// has its primary key every other key is "B" "* "; before, the question
// decides (Yes "A" "**" and the record has its key, No "B" "* "). After
// Cancel the abort flag is set and the result is not to be used.
struct MarqueCle {
  QChar classe;
  QString marques;
};
MarqueCle marqueCleParadox(ContexteReverse &contexte, const QString &champ);

// Each "-" of a name becomes "_", ten at most.
QString TiretsEnSoulignes(const QString &nom);

// The key-item step of the IMAGE reader for one search item of the
// current dataset: may rename the item, sets its marks and files it in
// CleImagePrimaire or CleImageSecondaire.
void CorrectionsSemantiquesImage(ContexteReverse &contexte, QString &item, QString &marques);

// The per-item step of the IMAGE reader for one entry item of a detail or
// manual master dataset: writes its ATT line from the item dictionary.
void AnalyseSemantique(ContexteReverse &contexte, const QString &item, bool recherche);

}  // namespace zo::physiq
