#pragma once
// The result page of one table of the query site, "Req_«table».php3": the
// selection rebuilt from the posted criteria with every value bound, the
// matching rows sorted on a column of the table, column titles that sort
// again on the same criteria, display conversions, and the photos.

#include <QStringList>

#include "pagesgestion.h"

namespace zo::web {

// The long page (more than three columns): the marked columns in the first
// row of a record, the plain ones in a second row beside the photo.
QStringList GenereRequeteTable(const ContexteSite &c);
// The short page (three columns or fewer): every column in one row.
QStringList GenereRequeteTableCourte(const ContexteSite &c);

}  // namespace zo::web
