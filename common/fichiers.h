#pragma once
// File helpers: the random-access file of fixed-length records, safe
// replacement of a file, reading and writing Windows-1252 text lines; and,
// through trouvefichier.h, finding an existing file whatever the case of its
// name.

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include "trouvefichier.h"

namespace zo {

// A file of fixed-length records numbered from 1, as a random-access file.
// A record past the end of the file reads as zero bytes.
class FichierAcces {
 public:
  FichierAcces() = default;
  ~FichierAcces();
  FichierAcces(const FichierAcces &) = delete;
  FichierAcces &operator=(const FichierAcces &) = delete;

  // Opens for reading and writing, creating the file when it is missing.
  bool ouvre(const QString &chemin, int longueurFiche);
  void ferme();
  bool estOuvert() const { return fichier_.isOpen(); }
  // Empties the file (the records written afterwards start at 1).
  bool vide();

  QByteArray lit(qint64 numero);
  bool ecrit(qint64 numero, const QByteArray &fiche);
  // Writes whole records from `premier` on in one write: `fiches` holds
  // them one after the other, each of the record length.
  bool ecritSuite(qint64 premier, const QByteArray &fiches);
  // Number of whole records in the file.
  qint64 nombre() const;
  int longueurFiche() const { return longueur_; }
  QString chemin() const { return fichier_.fileName(); }

 private:
  QFile fichier_;
  int longueur_ = 1;
};

// A message about a file that could not be created, opened or written,
// followed on a second line by the system's reason when one is known (the
// file's errorString), in French (raisonEnFrancais).
QString avecRaison(const QString &message, const QString &raison);

// The system's reasons in French. Qt's translation gives a few of them
// (a full disk, a refused permission, a missing file); raisonEnFrancais
// puts the others in a reason (a read-only file system, a quota, a name too
// long...) in French as well, in place of the C library's words.
QString raisonEnFrancais(const QString &raison);
// The system's reason for the error number `numero` (errno), in French.
QString raisonSysteme(int numero);
// Installs Qt's French translation: its dialogs, and the reasons it
// translates. Each program does it at its start.
void installeTraductionQt();

// Replaces `chemin` by `contenu` through a temporary file in the same folder
// and a rename, so the old file stays whole when anything fails. On failure
// returns false and fills `erreur` when given. When `droits` is given, the
// new file gets them before it takes the old one's place.
bool ecritFichierSur(const QString &chemin, const QByteArray &contenu, QString *erreur = nullptr,
                     QFileDevice::Permissions droits = {});

// Why ecritFichierSur() could not replace or create `chemin` now (its folder
// read-only or missing, the file itself read-only, a name too long, a
// folder, a FIFO or a device at that name...), in French; empty when it
// could. An existing entry is looked at without being opened, so the check
// neither blocks nor touches the user's file; nothing is left behind.
QString raisonNonEcrivable(const QString &chemin);

// Writes `octets` to `fichier` and pushes them out of Qt's buffer, so that a
// full disk shows here: QSaveFile::commit() would otherwise rename a
// temporary whose buffered bytes could not be written. On failure the
// file's errorString gives the system's reason, also when the disk took
// part of the bytes.
bool ecritEtVide(QFileDevice &fichier, const QByteArray &octets);

// Whether a process of that id still runs (one of another user counts).
bool processusEnCours(qint64 pid);

// A batch of safe replacements, for a run that writes many files at once:
// each new content goes to a temporary file beside its file, as with
// ecritFichierSur(); valide() then makes every temporary durable with one
// sync of their file system instead of one sync a file, and renames each
// over its file, in order. A file whose temporary cannot be written, made
// durable or renamed keeps its old content; temporaries not renamed are
// removed with the batch.
//
// A temporary is named "<file>.~zo<pid>-<six letters or digits>": the
// process id tells whether its writer still runs. A run killed while it
// writes leaves its temporaries; valide() removes, in each folder of the
// batch, the user's temporaries of the batch's own files whose process id
// the system could give and no running process has, and no other file.
//
// The longest name of a file the batch can write, in bytes: the system's
// 255 less what a temporary adds (the mark, a pid of up to 10 digits, "-"
// and six characters).
inline constexpr int kLongueurNomLot = 255 - 21;
class LotEcrituresSures {
 public:
  LotEcrituresSures() = default;
  ~LotEcrituresSures();
  LotEcrituresSures(const LotEcrituresSures &) = delete;
  LotEcrituresSures &operator=(const LotEcrituresSures &) = delete;

  // Writes the temporary of `chemin`: its number in the batch (from 0), or
  // -1 when that fails (and `erreur` says why, when given).
  int ajoute(const QString &chemin, const QByteArray &contenu, QString *erreur = nullptr);
  // Puts every written temporary in its file's place; false when one of
  // them could not be.
  bool valide();
  // Whether file `numero` has taken its place.
  bool ecrit(int numero) const;
  // The system's reason why file `numero` did not take its place (empty
  // when it did or none is known).
  QString raison(int numero) const;
  // The reasons of every failure of the batch, each once, one a line in
  // the order met: what a run that lists its unwritten files adds.
  QString raisons() const;
  // Whether the batch holds a file for `chemin` (as given to ajoute) that
  // has not taken its place yet; `lisible` then tells whether the file will
  // be readable there. Lets a run see the folder as it will be.
  bool attend(const QString &chemin, bool *lisible = nullptr) const;

 private:
  struct Entree {
    QByteArray cible, temporaire;
    bool ecrit = false;
    QString raison;
  };
  void abandonne(Entree &e);
  QString note(const QString &raison);
  void retireRestes() const;
  QStringList raisons_;
  QList<Entree> entrees_;
  QHash<QString, int> attendus_;  // the path given to ajoute, the latest entry for it
  struct Systeme {
    quint64 dev;
    int fd;
  };
  QList<Systeme> systemes_;  // one folder a file system, opened before its first temporary
  // The folders of the batch's files, each looked at once, with the names
  // of the batch's files in each.
  QHash<QByteArray, QSet<QByteArray>> dossiers_;
};

// A file built aside, for what is not written in one go (a database):
// the free name of a temporary beside `chemin`, named as the batch names
// its own; the removal of what SQLite keeps beside a file ("-journal",
// "-wal", "-shm"), and of a file with those; the complete, closed temporary put in the
// place of `cible`, made durable then renamed, over the old file when
// `remplace` is true, else only where no file is (false, with the system's
// reason in `raison`, when it cannot be); and the removal of the
// temporaries of `chemin` (and SQLite's files beside them) that runs no
// longer running left beside it.
QString temporaireAupres(const QString &chemin);
void retireCompagnons(const QString &chemin);
void retireAvecCompagnons(const QString &chemin);
bool metEnPlace(const QString &temporaire, const QString &cible, bool remplace, QString *raison = nullptr);
void retireTemporairesAbandonnes(const QString &chemin);

// Text lines joined with CR LF (and one after the last line), in Windows-1252.
QByteArray lignesAnsi(const QStringList &lignes, const char *finLigne = "\r\n");

// Splits Windows-1252 bytes into lines ending in CR LF, a lone CR or a lone LF.
QStringList decoupeLignes(const QByteArray &octets);
// Reads a text file as lines; `ok` is false when it cannot be opened.
QStringList litLignesAnsi(const QString &chemin, bool *ok = nullptr);
bool litFichier(const QString &chemin, QByteArray &contenu);
// The same for a path already found (trouveFichier, or a run's own index
// of its folder): read as it is, not looked up again.
bool litFichierTrouve(const QString &trouve, QByteArray &contenu);

// The part of a path after its last folder separator: "/", or "\" as the
// model paths of other systems are written.
QString nomSansDossier(const QString &chemin);
// The model name the windows and documents show: the file name without
// folders and without its extension (what follows its last dot), followed by
// `extension` (".mcd"), upper-cased, whole whatever its length.
QString nomModeleFichier(const QString &chemin, const QString &extension);

}  // namespace zo
