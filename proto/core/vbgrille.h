#pragma once
// The grid management screen of the generated application: one form file per
// "Gestion" transaction with the multi-line flag. The form edits, as one set,
// every row of the transaction's table sharing one key value: the key's input
// at the top, the grid with its input row and row buttons in `Cadre1`, the
// buttons of the whole set in `Cadre2`. GenereFeuilleGrille (declared with the
// table of screen writers) writes the description, GenereCodeGrille the code
// section, and closes the file.

#include <QList>
#include <QString>

#include "generationvb.h"
#include "vbchamps.h"

namespace zo::proto {

// What the form and its code read of the current transaction.
struct DonneesGrille {
  QString nom;         // the form's name (ContexteGeneration::formeEcran)
  QString table;       // columns 61-76 trimmed, case kept
  QString libelle;     // columns 21-50 trimmed
  bool troisD = false;
  bool esclave = false;
  bool modal = false;  // another form shows it modally
  int cle = 0;         // IndexCle: the key field's position in champs
  QList<int> champs;   // the non-key fields, in column order
  QList<int> ajouts;   // the transaction's added fields, positions in adds
  int colonnes() const { return int(champs.size() + ajouts.size()); }
};

// The key field: the first line of champs whose name, trimmed, equals the
// transaction's key list without regard to case; -1 when none does.
int indexCleGrille(const ContexteGeneration &ctx);
// Whether the current transaction is a grid whose table no longer holds its
// key: its form is not written.
bool grilleSansCle(const ContexteGeneration &ctx);

void GenereCodeGrille(ChampsEcran &ecran, const DonneesGrille &g);

}  // namespace zo::proto
