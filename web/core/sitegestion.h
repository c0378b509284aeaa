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

// The checks every site run makes first: the model box, the model file,
// the output folder and NomBase; a refusal is told and false returned.
// Otherwise the busy state is shown and `r` holds the model path and name.
bool prepareSite(EtatGenerateur &etat, ResultatSite &r);
// Writes a page of the run into the output folder and lists it as written
// or not written.
void ecritFichierSite(EtatGenerateur &etat, ResultatSite &r, const QString &nom, const QStringList &lignes);
// Lists a file of the run as written or not written.
void noteFichier(ResultatSite &r, const QString &nom, bool ecrit);
// The start page `fichier` with its counter column, written only when the
// output folder has none (a kept page is not listed).
void ecritDemarrage(EtatGenerateur &etat, ResultatSite &r, const PreferencesWeb &p, const QString &fichier,
                    const QString &colonne);
// The end of a run: the site index page, the busy state hidden, the page
// list read again, and the files not written told.
void termineSite(EtatGenerateur &etat, ResultatSite &r, const PreferencesWeb &p);

// The run on the dialog's state: the model box `MLD`, the output folder
// `Repertoire`, the lists and the busy state. Messages go through the
// platform layer; the process's current folder is left alone.
ResultatSite GenereSiteGestion(EtatGenerateur &etat, const PreferencesWeb &p);

}  // namespace zo::web
