#pragma once
// The classing of foreign keys shared by the query site and the shop:
// `tables` is refilled from Liste and every class "C" column named like some
// table's key column becomes class "B"; the others stay "C".

#include "listesmodele.h"

namespace zo::web {

// Refills tables: one line per table of Liste, in the order of Liste, the
// table name (1-16) and the column of its first line (17-32), lower case.
void RemplitTables(ListesModele &listes);

// RemplitTables, then every class "C" line of Liste whose column, trimmed,
// equals some tables line's column, trimmed, becomes class "B" and takes
// its sorted place. A table's own entry counts: the first column of a table
// without identifier is its key. Unmatched "C" lines stay "C".
void ClasseClesEtrangeres(ListesModele &listes);

}  // namespace zo::web
