#pragma once
// The maintenance page of one table, "tbl_«table».php3": the sortable list,
// the entry form, the insert, the change form, the update and the delete.
// Rows are found by their zocase_cpt, every request value is bound in a
// prepared statement and every shown value is escaped.

#include <QStringList>

#include "pagesgestion.h"

namespace zo::web {

// The page of table `c.IndexTable` of `c.listes->tables`; `LargeurLigne`
// and `IndexLigne` are the dialog's work values, left as the last pass
// leaves them.
QStringList GenerePageTable(const ContexteSite &c, double &LargeurLigne, int &IndexLigne);

}  // namespace zo::web
