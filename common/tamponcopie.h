#pragma once
// The copy-and-paste buffers of the two diagram editors: a file of
// fixed-length records with a fixed name in the user's private directory,
// replaced whole by each copy so that it outlives New, Open and the program,
// and the renaming rule by which a paste keeps the model's names apart.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

namespace zo {

// A buffer's path: `nom` in dossierPrive().
QString cheminTampon(const QString &nom);

// Replaces the buffer by `octets` (written aside, then renamed over it, so
// another run pasting at that moment reads the old copy or the new one).
// On failure the user is told, naming the file, and false.
bool ecritTampon(const QString &chemin, const QByteArray &octets);

// Whether the buffer holds at least one whole record to paste.
bool tamponRempli(const QString &chemin, int longueurFiche);

// Renaming rule of a paste: `nom` is compared in turn with the trimmed names
// noms[1..c0] (the objects of its kind that existed before the paste, case
// counting); on each clash it becomes the trimmed name followed by the paste
// number, cut to 16 characters, and the comparison goes on from the next
// object. A 16-character name therefore keeps its clash. Returns the name
// trimmed.
QString renommeCollage(const QString &nom, const QList<QString> &noms, int c0, int numeroCollage);

// The same rule for every object of one paste: the names noms[1..c0] are
// read once, and each renaming looks up the clashes of its name instead of
// comparing it with every name.
class RenommageCollage {
 public:
  RenommageCollage(const QList<QString> &noms, int c0, int numeroCollage);
  QString renomme(const QString &nom) const;

 private:
  QHash<QString, QList<int>> rangs_;  // trimmed name -> its indexes, increasing
  QString numero_;
};

}  // namespace zo
