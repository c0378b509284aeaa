#pragma once
// The query and report screens of the generated application (their writers
// are declared with the table of screen writers): what they read of the
// current transaction, and the query screen's code section.

#include <QString>

#include "generationvb.h"

namespace zo::proto {

// What the query and report screens read of the current transaction.
struct DonneesRequete {
  QString nom;      // form name and file stem: the type's prefix + <t7>
  QString table;    // columns 61-76 trimmed, case kept
  bool troisD = false;
};
DonneesRequete lisDonneesRequete(const ContexteGeneration &ctx);

// Model text inside a generated string literal, its double quotes doubled.
QString dansChaineVB(const QString &texte);

// The code section of the query screen, appended to the form being built.
void GenereCodeRequete(ContexteGeneration &ctx, const DonneesRequete &e);

}  // namespace zo::proto
