#pragma once
// Starting the programs of the suite on the current model: Lance, the model
// chosen in a file dialog (ChoisitModele), FichierExiste and the preferences
// editor started alone. Everything goes through the platform layer.

#include <QString>

#include "etatzocase.h"

namespace zo::lanceur {

extern const QString kTitreErreur;          // "Erreur !"
extern const QString kMessageLancement;     // "Impossible de lancer le programme :"
extern const QString kMessageCreation;      // "Impossible de créer le fichier"
// Told once a file when other files differ from it only by letter case.
extern const QString kMessageHomonymes;

// Lance(Num, Modl, Titre) for programs 1 to 6: the extension and the title
// of the file dialog of each.
struct ProgrammeALancer {
  const char *Modl;
  const char *Titre;
};
ProgrammeALancer programmeALancer(int Num);

// Starts program Num on the current model's file of extension Modl. With a
// model set, a missing file is created empty first (an existing one, found
// whatever the case of its extension, is used as it is); without one, the
// model is asked for and the program starts only when its file exists.
// A failed start or creation is told. True when the program was started.
bool Lance(EtatZocase &barre, int Num);
// The preferences editor, by its command with no argument.
bool LancePreferences();

// Asks for a model file of extension Modl; on OK sets ModeleCourant (the
// chosen file without its extension) and the caption. False on cancel.
bool ChoisitModele(EtatZocase &barre, const QString &Modl, const QString &Titre);
// True when the file can be opened for reading.
bool FichierExiste(const QString &chemin);

// A model path made full: a bare or relative one is taken in the folder the
// launcher started in, so a program always gets a full path.
QString cheminComplet(const QString &chemin);
// The folder of the current model, else the folder the launcher started in:
// where the file dialogs open.
QString dossierModeleCourant();
// The model file the programs open and save: the full path, or the existing
// file whose name differs from it only by letter case (the most recently
// modified when there are several, the user told once).
QString fichierModele(const QString &chemin);

// A path without the extension of its file name ("a/b.c.mcd" -> "a/b.c");
// a name without a point is kept whole.
QString sansExtension(const QString &chemin);
// A file dialog filter for one extension in either case: "MCD (*.MCD *.mcd)".
QString filtreModele(const QString &libelle, const QString &extension);

}  // namespace zo::lanceur
