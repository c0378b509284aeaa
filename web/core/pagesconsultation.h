#pragma once
// The shell of the query site: the frameset "Consult.php3" (menu at the
// left or on top), the menu "menu.htm" of the tables and the names of the
// per-table pages it links to, "Sel_«table».php3" and "Req_«table».php3".

#include <QString>
#include <QStringList>

#include "pagesgestion.h"

namespace zo::web {

// "Sel_«table».php3" and "Req_«table».php3" of table `i` (nomPageDeTable).
QString nomPageSelection(const ContexteSite &c, int i);
QString nomPageRequete(const ContexteSite &c, int i);

// The title of a table's pages: its description, trimmed, else its name
// with the first letter upper-cased and the rest lower-cased.
QString titreTable(const IndexListes &index, const QString &table);

// Consult.php3.
QStringList GenereConsultationCadres(const ContexteSite &c, bool vertical);
// menu.htm: one link per table to its search page, in the frame "bas".
QStringList GenereMenuConsultation(const ContexteSite &c, bool vertical);

}  // namespace zo::web
