#pragma once
// The model and script boxes that the script generation dialogs share
// (ZoPhysiq's schema script, ZoWeb's MySQL script): the logical model typed
// or picked, the script's name, the folder shown and its one file list that
// shows models or scripts by focus. The folder is state of the dialog,
// passed to what writes the script; the process's current folder is never
// changed.

#include <QString>
#include <QStringList>

namespace zo {

class ChoixScript {
 public:
  // Controls, as the forms show them.
  QString MLD;          // the model box
  QString fichier;      // the script name box
  QString Repertoire;   // the folder the lists show
  QString Etiquette5;   // the file list's label
  QString motifListeFic;
  // The target's extension, and the script's path once a run has taken it.
  QString ExtensionSchema;
  QString CheminScript;

  // The file list shows the folder's models, or its scripts.
  void montreModeles();
  void montreSchemas();
  bool listeMontreModeles() const;
  // The files the list shows, sorted without regard to case.
  QStringList fichiers() const;
  // The folder chosen in the folder list; one that does not exist is not
  // taken.
  void choisitDossier(const QString &dossier);
  // The model file the model box names: a name without a folder lies in the
  // folder shown.
  QString fichierModele() const;
  // The script's path: its name in the folder shown.
  QString cheminScriptChoisi() const;
};

// The model's real name from a model box or path: after the last folder
// separator ("/" or "\"), without its last extension.
QString nomReelModele(const QString &texteModele);

// The script's default name: `prefixe`, the model's real name with its first
// character upper-cased, `extension`; "Script" stands for a blank name.
QString nomScript(const QString &prefixe, const QString &texteModele, const QString &extension);

// Puts the extension on a script name's file name, in place of the one it
// has. The name is `incorrect` (and left as it is) when it would leave the
// folder (an absolute path, a ".." step) or cannot name a file (NUL, ".").
struct NomForce {
  QString nom;
  bool incorrect = false;
};
NomForce forceExtension(const QString &nom, const QString &extension);

}  // namespace zo
