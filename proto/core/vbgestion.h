#pragma once
// The single-record management screen of the generated application: one
// form file per "Gestion" transaction without the multi-line flag, its
// description (GenereFeuilleGestion, declared with the table of screen
// writers) followed by its code section (GenereCodeGestion).
//
// The screen edits one record of the transaction's table at a time: a column
// of field rows written by the field emitters, the table's visible Data
// control, the hidden Data control `References`, a row of six buttons at the
// top and, for a master transaction, the button `Cde_Suite` that opens the
// called transaction.

#include <QString>

#include "generationvb.h"
#include "vbchamps.h"

namespace zo::proto {

// What the form and its code read of the current transaction.
struct DonneesGestion {
  QString nom;      // the form's name (ContexteGeneration::formeEcran)
  QString table;    // columns 61-76 trimmed, case kept
  bool troisD = false;
  bool maitre = false;
  QString appele;   // the called program, columns 82-97 trimmed
  int rangees = 0;  // n, the field rows of the column (a long text counts three)
  int hauteur = 0;  // H, the client height
  int hauteurMaitre() const { return hauteur + 1000; }  // HM
};
DonneesGestion lisDonneesGestion(const ContexteGeneration &ctx);

// The row count n of the current transaction: its added fields and the
// fields of `champs` (filled beforehand), each longer than 255 counting 3.
int rangeesGestion(const ContexteGeneration &ctx);
// H: 300 n + 1170 flat, 365 n + 1235 in 3-D.
int hauteurGestion(int rangees, bool troisD);

// The code section, appended to the form being built; `ecran` carries the
// layout state (the linked table) the form's emitters left.
void GenereCodeGestion(ChampsEcran &ecran, const DonneesGestion &e);

}  // namespace zo::proto
