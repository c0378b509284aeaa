#pragma once
// The search page of one table of the query site, "Sel_«table».php3": a
// form with one criterion per identifier, foreign-key and marked column,
// posting to the table's result page sorted on its key.

#include <QStringList>

#include "pagesgestion.h"

namespace zo::web {

// The page of table `c.IndexTable` of `c.listes->tables`.
QStringList GenereSelectionTable(const ContexteSite &c);

}  // namespace zo::web
