#pragma once
// The blocks every generated page shares, appended to the page its caller
// is building (one QString per line), and the site index page.

#include <QString>
#include <QStringList>

#include "fichiers.h"
#include "marquemodele.h"
#include "preferencesweb.h"

namespace zo::web {

// The first line of every generated page: the page's code page, and the
// framing it allows (its own site's frames only).
QString ligneEnTeteCharset();

// The style block, 12 lines: eight rules in the preferences' font.
void EcritStyle(QStringList &page, const PreferencesWeb &p);
// The same with a fixed cell font (the shop's order form).
void EcritStyleBoutique(QStringList &page, const PreferencesWeb &p);
// The roll-over script of the shop buttons im1 and im2, 36 lines.
void EcritScriptImages(QStringList &page);
// The comparison chooser "sel<colonne>" of a search page, five PHP lines
// (`colonne` as the model names it).
void EcritSelectOperateur(QStringList &page, const QString &colonne);

// Writes a page: Windows-1252, CR LF, replaced safely. False (with the
// reason in `erreur`) when it cannot be written.
bool ecritPage(const QString &chemin, const QStringList &lignes, QString *erreur = nullptr);

// The lines of "index.php3" for the output folder, which belongs to the
// folder and carries no model's mark: one link per site whose entry page
// the folder holds (found without regard to case, linked under its own
// name), whatever model's site it is. A site missing from the folder is
// listed all the same when `aVenir`, the files the run of `modele` is about
// to put there, names it. The title names the base of each site listed
// (the entry page's mark tells it; `modele`'s base when none does); when
// they are several, each link names its own.
QStringList lignesIndex(const QString &dossier, const ModeleSite &modele, const PreferencesWeb &p,
                        const QStringList &aVenir = {});
// Writes "index.php3" into the output folder.
bool GenereIndex(const QString &dossier, const ModeleSite &modele, const PreferencesWeb &p, QString *erreur = nullptr);

// The index of a run that writes its files through one batch, so that the
// run has one disk sync: added to the batch after the run's files, as the
// folder will be once they are in place (`aVenir`); once the batch is in
// place, `termine` makes it again from the folder should that differ (a
// file of the run that could not be written) and tells whether it is
// written.
class IndexEnLot {
 public:
  IndexEnLot(const QString &dossier, const ModeleSite &modele, const PreferencesWeb &p)
      : dossier_(dossier), modele_(modele), p_(p) {}
  void ajoute(LotEcrituresSures &lot, const QStringList &aVenir);
  bool termine(const LotEcrituresSures &lot);

 private:
  QString dossier_;
  ModeleSite modele_;
  const PreferencesWeb &p_;
  QStringList lignes_;
  int numero_ = -1;
};

}  // namespace zo::web
