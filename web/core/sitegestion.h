#pragma once
// The run that writes the table-management site into the output folder of
// the generator dialog: the checks, then the connection include, the login
// and access pages (or the frameset), the menu, the start page when absent,
// one page per table and the site index, in that order.

#include <QString>
#include <QStringList>

#include "etatgenerateur.h"
#include "preferencesweb.h"

namespace zo::web {

struct ResultatSite {
  bool refuse = false;     // nothing was written; `message` says why
  QString message;         // the refusal, or the files not written
  QString CheminModele;    // set once the model passed its test
  QString nomBase;
  QStringList ecrits;      // files written, in order (a kept start page not listed)
  QStringList nonEcrits;   // files that could not be written
};

// The run on the dialog's state: the model box `MLD`, the output folder
// `Repertoire`, the lists and the busy state. Messages go through the
// platform layer; the process's current folder is left alone.
ResultatSite GenereSiteGestion(EtatGenerateur &etat, const PreferencesWeb &p);

}  // namespace zo::web
