#pragma once
// The MySQL script dialog GenMySql, headless: the model box MLD, the script
// name fichier, the folder Repertoire with one file list that shows models
// or scripts by focus, the target label SGBD and the four options, the busy
// picture, and the run. Questions and messages go through the platform
// layer; folders are kept as data (the process's folder is not changed).

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "choixscript.h"
#include "preferencesweb.h"
#include "scriptmysql.h"

namespace zo::web {

class EtatGenMySql : public ChoixScript {
 public:
  enum class Controle { Aucun, MLD, fichier };
  struct Case {
    QString caption;
    bool valeur = false;
  };

  // Load: `CheminModele` the shared model path, `dossierCourant` the
  // folder shown, `lanceSurModele` whether the program was started on a
  // model (the script list then keeps the focus).
  void Charge(const QString &CheminModele, const QString &dossierCourant, bool lanceSurModele);

  EtatGenMySql() { montreModeles(); }

  // Controls, as the form shows them, beside the model and script boxes.
  const QString SGBD = QStringLiteral("MySql");
  std::array<Case, 5> Coche{};  // Coche1 to Coche4 at [1]..[4]
  Controle focus = Controle::Aucun;

  // State of the form.
  bool premierFocus = false;
  // The shared state: the model path and NomBase, updated by a run that
  // found its model; `preferences` as the main window last read them.
  QString CheminModele;
  QString NomBase;
  PreferencesWeb preferences;
  ListesMySql listes;
  // Called after a run that found its model, so the other dialogs open on it.
  std::function<void(const QString &)> nouveauModele;

  OptionsMySql options() const;

  void Nom_Script();
  void InitOptions();
  // False when the name cannot name a file of the folder (the message is
  // then shown and the name left as it is).
  bool ForceExtensionSchema();

  // Handlers.
  void MLD_Change(const QString &texte);
  void MLD_GotFocus();
  void fichier_GotFocus();
  void ListeFic_Click(const QString &nomFichier);
  // Whether the file list shows scripts that a click leaves in place (the
  // dialog was started on a model): it then follows its highlighted entry.
  bool listeSuitSurlignage() const { return lanceSurModele_ && !listeMontreModeles(); }
  void ListeRep_Change(const QString &dossier);
  void SGBD_Click() { InitOptions(); }
  void Cmd_Genere_Click();

 private:
  bool lanceSurModele_ = false;
};

}  // namespace zo::web
