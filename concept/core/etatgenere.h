#pragma once
// The state of the logical model generation dialog (Genere) as plain data,
// with its handlers: the name rules of the file to write, the identifier
// check, the replace question, the writing of the .mld and the command that
// starts the logical editor afterwards. The form mirrors it; tests run the
// handlers without a display.

#include <QList>
#include <QString>
#include <QStringList>

#include "fichemld.h"
#include "generationmld.h"

namespace zo::mcd {

// The logical editor to start once the dialog has closed: the [Conceptuel]
// MLD command (empty: the suite's own zologic) and the full path of the
// generated file, passed as one argument.
struct CommandeMLD {
  QString programme;
  QString fichier;
  bool estVide() const { return fichier.isEmpty(); }
};

// The name typed in the dialog, checked and given its extension: "gestion"
// gives gestion.MLD, "gestion.txt" gestion.MLD, "a.b.c" a.b.MLD, "x.mld"
// stays; long names, blanks and accents are kept. Empty when the name is
// refused: nothing before its extension, or no name a file of the folder
// can have ("/", NUL, "..").
QString nomFichierMLD(const QString &nom);

// The name the dialog proposes for a model without a file: NomModele
// trimmed, without its last three characters, followed by MLD (Modele1.mcd
// gives Modele1.MLD).
QString nomPropose(const QString &nomModele);

// The end message of a generation that renamed migrated columns: each
// table, the name it had and the one it takes. Empty when none was renamed.
QString messageColonnesRenommees(const QList<ColonneRenommee> &renommees);

extern const QString kMessageNomIncorrect;    // "Nom de modèle incorrect"
extern const QString kMessageModeleIncomplet; // "Modèle incomplet !" ...

class EtatGenere {
 public:
  // Form load: `dossier` is the folder the lists show; `programmeMLD` the
  // trimmed [Conceptuel] MLD setting, without which "&Activer MLD" is not
  // shown. A model with a file (`fichierModele`) proposes its .mld beside
  // it under its real name (the existing one whatever its letter case).
  void charge(const QString &nomModele, const QString &dossier, const QString &programmeMLD,
              const QString &fichierModele = QString());

  // Controls.
  QString NomExport;
  QString Repertoire;        // the folder of ListeRep
  QStringList ListeFic;      // the *.mld files of that folder
  bool Coche1Visible = false;
  bool Coche1 = false;

  // Outcome.
  CommandeMLD commande;      // CommandeMLD: empty unless the editor is to start
  bool ferme = false;        // the dialog closes
  bool focusNomExport = false;
  QString fichierEcrit;      // full path of the file written, or empty

  // Handlers.
  void ListeRep_Change(const QString &dossier);
  void ListeFic_Click(const QString &nom);
  void Cmd_Annuler_Click();
  // GenereMLD on the model given: checks, question, writing, command.
  void GenereMLD(const SourceGeneration &modele);

  // The *.mld files of a folder, without regard to case, sorted.
  static QStringList fichiersMLD(const QString &dossier);

 private:
  void refuse(const QString &message, const QString &titre);
  QString programme_;
};

}  // namespace zo::mcd
