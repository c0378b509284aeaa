#pragma once
// The run that writes the query site into the output folder of the
// generator dialog: the checks, then the connection include, the frameset
// and the menu, the start page when absent, the search and result pages of
// every table, the camera picture and the site index, in that order.

#include "sitegestion.h"

namespace zo::web {

// The run on the dialog's state (model box, output folder, lists, busy
// state). Messages go through the platform layer; the process's current
// folder is left alone. `items` receives the lines of each table in turn.
ResultatSite GenereSiteRequetes(EtatGenerateur &etat, const PreferencesWeb &p, ListeTriee *items = nullptr);

}  // namespace zo::web
