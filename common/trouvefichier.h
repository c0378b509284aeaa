#pragma once
// Files found whatever the letter case of their path, as on the file system
// the suite was made for, where one program passes another an upper-cased
// file name.

#include <QHash>
#include <QString>
#include <QStringList>

namespace zo {

// The file that `chemin` names without regard to letter case. Of the
// existing files whose every name matches `chemin` regardless of case
// (twins, beside one another or in folders that are twins themselves), the
// most recently modified; on equal times the one spelt as written, else the
// first in sorted order. Only files answer the last name: a folder named
// like the file is passed over. A folder is never chosen by its date: where
// the path names no file (a file still to be made), its existing folders
// are taken name by name, the one spelt as written when it exists, else the
// first in sorted order, and the names beyond them stay as written.
// `chemin` itself, as spelt, when its every name stands as written.
// `autres` gets the other twin files. A file the user chose by its exact
// name (retientChoixExact) is taken over its twins when `chemin` spells it.
QString trouveFichier(const QString &chemin, QStringList *autres = nullptr);

// The user chose the existing file `chemin` by its very name, in a dialog:
// from now on, in this program, a lookup of that path takes that file,
// not a newer twin, so that what the program reads and writes back is the
// file chosen. A path spelt otherwise still takes the newest twin.
void retientChoixExact(const QString &chemin);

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
