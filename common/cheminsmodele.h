#pragma once
// Where a model goes on this file system, for every program and the
// launcher alike: a model opened from a path is saved back to the file that
// path names (the file spelt so when there is one; else, of the files
// differing from it only by letter case, the newest, the one read); the files derived from it lie in its folder under
// its real base name, reusing an existing file whose name differs only by
// letter case. Also the check of a file name the user typed,
// and the guard that notices another program replacing a model file.

#include <QString>
#include <QStringList>
#include <functional>

#include "trouvefichier.h"  // the file a model path names

namespace zo {

// The paths of one model file.
class CheminsModele {
 public:
  CheminsModele() = default;
  // `fichier` made absolute and clean, then found as trouveFichier() finds
  // it: the file a load reads is the one saved to, its folder the one the
  // derived files go into.
  explicit CheminsModele(const QString &fichier);

  bool estVide() const { return fichier_.isEmpty(); }
  // The path the model is saved to.
  const QString &fichier() const { return fichier_; }
  // The model's folder.
  QString dossier() const;
  // The model's real name: its file name without the last extension.
  QString nomBase() const;
  // The file of the model's folder named nomBase().`extension`, or the
  // existing one whose name differs from it only by letter case.
  QString derive(const QString &extension) const;
  // The same for any name of the model's folder.
  QString dansDossier(const QString &nom) const;

 private:
  QString fichier_;
};

// The PDF file a print to a file proposes for the document `document`
// ("Schéma conceptuel") of a model: beside the model file `fichierModele`,
// "<its real name> - <document>.pdf"; for a model with no file yet, the
// model's name `nomModele` up to its last dot in the start folder.
QString pdfPropose(const QString &fichierModele, const QString &nomModele, const QString &document);

// A name typed for a file, given `extension` ("MLD"): its blanks around
// and its trailing dots dropped (sansFinIgnoree), then a name without an
// extension gets it, another extension (after the last dot) gives way to
// it, the right one in any case stays. Empty when the name cannot be a file
// of the folder: nothing before its extension, "/", NUL, "." or "..", blanks
// and dots alone.
QString nomAvecExtension(const QString &saisi, const QString &extension);

// The folder the program was started in, read once: where a model that has
// no file yet is proposed, and what a relative path on a command line is
// relative to. Nothing here changes the process's current folder.
QString dossierDeDepart();

// The path typed for a file, the trailing blanks and dots of its name
// dropped: they are no part of a file name (as Windows names files: "plan ."
// is the file "plan"), and every dialog or box that names a file takes the
// name so. The folders before the name stay as typed; a path ending with "/"
// stays as it is. Empty for a name of blanks and dots alone, which names no
// file.
QString sansFinIgnoree(const QString &saisi);

// When a name typed in a file dialog takes the dialog's extension: only
// when it has none (a model saved as "plan.txt" stays "plan.txt"), or
// whenever it does not already end in it (a print to a PDF file:
// "affiche.png" is "affiche.png.pdf", so the PDF never replaces the image).
enum class AjoutExtension { siAucune, saufPresente };

// The file a save dialog writes for the path typed in it: the name's
// trailing blanks and dots dropped (sansFinIgnoree), `extension` added as
// `ajout` says, then found as trouveFichier() finds it, so that an existing
// file or folder spelt in another letter case is the one written into.
// Empty for an empty path (the dialog was cancelled) and for a name of
// blanks and dots alone, which names no file.
QString fichierEnregistre(const QString &saisi, const QString &extension,
                          AjoutExtension ajout = AjoutExtension::siAucune);

// The file an open dialog opens for the path typed or picked in it: the
// name's trailing blanks and dots dropped, and, when it has no extension,
// `extension` (the filter's) tried first, the name alone second. Each name
// tried is found as trouveFichier() finds it: a file spelt exactly so is
// that file, whatever newer twin it has; else the newest of the files named
// alike but for case, `jumeaux` getting the other files that answered.
// Empty when no file answers.
QString fichierOuvert(const QString &saisi, const QString &extension, QStringList *jumeaux = nullptr);

// What an open dialog tells when no file bore the name typed exactly and
// several answered it but for case: the file opened, the newest of them.
QString fichierJumeauOuvert(const QString &saisi, const QString &fichier);

// The file a program opens for a path it was given rather than chose in a
// dialog (its command line, another program, a list, a box): as
// trouveFichier() finds it. When no file bears that name exactly and
// several answer it but for case, the user is told which one is opened
// (fichierJumeauOuvert, an information under `titre`).
QString fichierAOuvrir(const QString &chemin, const QString &titre = QString());

// The extension of a dialog filter's first pattern ("M.L.D. (*.mld)" gives
// "mld"), empty for "(*)".
QString extensionDuFiltre(const QString &filtre);

// Whether `nom`, typed by the user, can name a file of a folder: not empty,
// neither "." nor "..", no "/" and no NUL. Blanks, accents and long names
// are accepted.
bool nomFichierAccepte(const QString &nom);

// A file's state when a program loaded or saved it: modification time
// (nanoseconds), size and identity. Compared before the program replaces the
// file, it tells whether someone else wrote it meanwhile.
struct EmpreinteFichier {
  bool existe = false;
  qint64 taille = 0;
  qint64 modification = 0;
  quint64 identite = 0;
  static EmpreinteFichier de(const QString &chemin);
  bool operator==(const EmpreinteFichier &) const = default;
};

// "Le fichier <chemin> a été modifié par un autre programme depuis son
// ouverture. Le remplacer ?"
QString questionFichierModifie(const QString &chemin);

// The model file a program has in hand: where it was loaded from or last
// saved to, and that file's state then.
class SuiviFichier {
 public:
  // The model has just been loaded from or saved to `chemin`.
  void note(const QString &chemin);
  // No file any more (a new model).
  void oublie();
  const QString &chemin() const { return chemin_; }

  // Before the model replaces `cible`: true when `cible` is not the file in
  // hand, or is as it was, or the user answers Oui to questionFichierModifie
  // (Oui / Non, Non by default). A file in hand that was damaged when it was
  // loaded first needs an Oui to questionFichierEndommage.
  bool remplacementAccepte(const QString &cible, const QString &titre = QString()) const;

  // What an editor's File menu proposes. The folder of the open and import
  // dialogs: the file's, else the start folder.
  QString dossierPropose() const;
  // The file to save to: the file in hand; else, for a model imported from
  // `cheminModele`, its .`extension` beside it; else `nomModele` in the
  // start folder.
  QString fichierPropose(const QString &cheminModele, const QString &nomModele, const QString &extension) const;
  // The text file to export to: the file's .txt; else `nomModele` up to its
  // first dot, with ".txt", in the start folder.
  QString exportPropose(const QString &nomModele) const;

  // After loading `chemin` (`lu` when it was read): a model read, or a file
  // still to be made, is the one saved back; a file that could not be read
  // is never proposed for replacement. `endommage`: the file was read only
  // in part (see lecturefiches.h).
  void noteOuverture(const QString &chemin, bool lu, bool endommage = false);
  // Saves to `chemin` once its replacement is accepted; `sauve` writes the
  // model there. True when written, and then `chemin` is the file in hand.
  bool enregistre(const QString &chemin, const std::function<bool()> &sauve);

 private:
  QString chemin_;
  EmpreinteFichier empreinte_;
  bool endommage_ = false;
};

}  // namespace zo
