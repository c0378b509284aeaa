#pragma once
// What the script generation dialogs share (ZoPhysiq's schema script,
// ZoWeb's MySQL script): the logical model typed or picked, the script's
// name, the folder shown and its one file list that shows models or scripts
// by focus; the busy picture of a run and the run's common questions. The
// folder is state of the dialog, passed to what writes the script; the
// process's current folder is never changed.

#include <QString>
#include <QStringList>
#include <functional>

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
  // The busy picture, shown during a run.
  bool infoVisible = false;
  bool picVisible = false;
  bool picImage2 = false;  // the busy picture shows pic2 (else pic1)
  // Called between steps of a run so that the form can repaint.
  std::function<void()> rafraichit;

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
  // The script's path: its name in the folder shown, an existing file or
  // folder spelt in another letter case being the one written into (as the
  // save dialogs find it), never a second file beside it.
  QString cheminScriptChoisi() const;
  // A name in the folder shown.
  QString dansRepertoire(const QString &nom) const;

  // The script name with the target's extension; false, after the message
  // "Nom de modèle incorrect", when it cannot name a file of the folder
  // (the name is then left as it is).
  bool forceExtensionScript();
  // False, after the message "Nom de modèle incorrect", when the script
  // name is a folder or begins with ".".
  bool nomScriptAccepte() const;
  // Whether the script exists and the user refuses to replace it.
  bool remplacementRefuse() const;
  // The run: the busy picture shown, turned between steps, hidden.
  void commenceTravail();
  void AnimeProgression();
  void finitTravail();
  // "<script> est généré. Voulez-vous le visualiser ?": true for Oui.
  bool visualisationDemandee() const;
};

// The model's real name from a model box or path: after the last folder
// separator ("/" or "\"), without its last extension.
QString nomReelModele(const QString &texteModele);

// The script's default name: `prefixe`, the model's real name with its first
// character upper-cased, `extension`; "Script" stands for a blank name.
QString nomScript(const QString &prefixe, const QString &texteModele, const QString &extension);

// Puts the extension on a script name's file name, its trailing blanks and
// dots dropped (sansFinIgnoree), in place of the one it has. The name is
// `incorrect` (and left as it is) when it would leave the folder (an
// absolute path, a ".." step) or cannot name a file (NUL, blanks and dots
// alone).
struct NomForce {
  QString nom;
  bool incorrect = false;
};
NomForce forceExtension(const QString &nom, const QString &extension);

}  // namespace zo
