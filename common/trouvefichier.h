#pragma once
// Files found whatever the letter case of their path, as on the file system
// the suite was made for, where one program passes another an upper-cased
// file name.

#include <QHash>
#include <QString>
#include <QStringList>

namespace zo {

// The file that `chemin` names without regard to letter case. A file whose
// path is exactly `chemin` is that file, whatever twins it has, whoever
// gives the path (a dialog, a list, a command line, another program, a
// generator). Only when none is spelt so, of the existing files whose every
// name matches `chemin` regardless of case (twins, beside one another or in
// folders that are twins themselves), the most recently modified; on equal
// times the first in sorted order. Only files answer the last name: a
// folder named like the file is passed over. A folder is never chosen by
// its date: where the path names no file (a file still to be made), its
// existing folders are taken name by name, the one spelt as written when it
// exists, else the first in sorted order, and the names beyond them stay as
// written. `autres` gets the other twin files when the newest was taken
// (none when the file spelt as given was), so that the caller can say
// which it took.
QString trouveFichier(const QString &chemin, QStringList *autres = nullptr);

// The same for a folder: only folders answer the last name, the one spelt
// as written when it exists, else the first in sorted order.
QString trouveDossier(const QString &chemin);

// The files of one folder, listed once, for a run that looks up many bare
// names in it: each lookup then costs a stat() or none, where trouveFichier
// would list the folder again for every name not seen before. `chemin(nom)`
// answers as trouveFichier(dossier + "/" + nom) for the folder found by
// trouveDossier (only the last name is compared regardless of case: twins
// of the folder itself are not looked for). The run's own new files are
// noted with `ajoute`; a folder that cannot be listed leaves every lookup
// to trouveFichier.
class FichiersDossier {
 public:
  explicit FichiersDossier(const QString &dossier);
  QString chemin(const QString &nom) const;
  void ajoute(const QString &nom);

 private:
  QString dossier_;
  bool lu_ = false;
  QHash<QString, QStringList> noms_;  // every entry by its upper-cased name
};

}  // namespace zo
