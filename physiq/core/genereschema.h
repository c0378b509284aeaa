#pragma once
// The generation dialog's state and its driver GenereSchema, headless: the
// form mirrors this model, and tests run its handlers without a display.
// Questions and messages go through the platform layer.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "choixscript.h"
#include "contexteschema.h"
#include "refusschema.h"

namespace zo::physiq {

// The dialog's check box (Coche1 to Coche5) that shows the option at `rang`
// of a target's list: the boxes follow the list from Coche1, but the DOS
// variant's single option sits in Coche3, under the two versions.
int numeroCoche(const DescriptionCible &cible, qsizetype rang);

// The script's default name: target prefix, the model's real name with its
// first character upper-cased, target extension; the model name alone for
// an unknown target; "Script" stands for a blank model name.
QString nomScriptParDefaut(const QString &texteModele, const QString &cible);
// The database name: the model's file name upper-cased, its first six
// characters trimmed, cut before a ".".
QString nomBaseSchema(const QString &texteModele);

// The headless driver: a model, a target and options in, the script's bytes
// out (lines ended by CR LF, Windows-1252).
struct ResultatSchema {
  // ColonnesEnDouble: nothing written, `raison` names the tables, columns
  // or keys written alike, or the names, widths or database name the
  // target cannot take (refusSchema).
  enum Etat { Genere, ModeleIllisible, CibleInconnue, SansEcrivain, EchecEcrivain, ColonnesEnDouble };
  Etat etat = Genere;
  QString raison;
  QByteArray octets;
  // A damaged model is generated as far as it reads; this says so, naming
  // the file and the record (messageModeleEndommage). Empty otherwise.
  QString avertissement;
};
ResultatSchema produitSchema(const QString &cible, const QString &cheminModele, const OptionsSchema &options,
                             const std::function<void()> &progression = {});
// The same with a given writer, on records already read: the writer alone,
// without the checks of refusSchema that the two above make.
ResultatSchema produitAvec(const EcrivainSchema &ecrivain, const QString &cible, const QList<FicheMLD> &fiches,
                           const OptionsSchema &options, const QString &nomBase,
                           const std::function<void()> &progression = {});

class ModeleGenere : public ChoixScript {
 public:
  enum class Controle { Aucun, MLD, fichier, sgbd };
  struct Case {
    QString caption;
    bool visible = false;
    bool valeur = false;
    int left = 0, top = 0, width = 0;  // twips, inside the frame Cadre1
  };

  // Controls, as the form shows them, beside the model and script boxes.
  bool MLDVisible = true;
  QString etimld;
  bool etimldVisible = false;
  QString sgbd;
  QStringList listeSgbd;        // the combo's items, sorted
  std::array<Case, 6> Coche{};  // Coche1 to Coche5 at [1]..[5]
  Case Option1, Option2;
  bool EtiSNVisible = false;
  bool snVisible = false;
  QStringList listeSn;
  QString sn;

  // State kept while the dialog is open.
  QString NomBaseSchema;
  bool modeLigneCommande = false;
  // Whether the file list shows scripts that a click leaves in place
  // (command-line mode): it then follows its highlighted entry.
  bool listeSuitSurlignage() const { return modeLigneCommande && !listeMontreModeles(); }
  Controle focus = Controle::Aucun;
  bool ferme = false;

  ModeleGenere();

  // Loading: `ligneCommande` is the program's command line (empty from the
  // main window), `cibleSGBD` the program's default target (read again
  // from the settings in command-line mode), `dossier` the folder shown
  // (a model on the command line shows its own folder).
  void Charge(const QString &ligneCommande, const QString &cibleSGBD, const QString &dossier);

  void Nom_Script();
  void OptionsCible();
  void ForceExtensionSchema();
  OptionsSchema options() const;

  // Handlers.
  void MLD_Change(const QString &texte);
  void MLD_GotFocus();
  void fichier_GotFocus();
  void sgbd_Click(const QString &texte);  // a change or a click of the target box
  void Option1_Click();
  void Option2_Click();
  void ListeFic_Click(const QString &nomFichier);
  void ListeRep_Change(const QString &dossier);
  void Cmd_Annuler_Click() { ferme = true; }
  void GenereSchema();
  // Opens the generated script in the text editor, else in the desktop's
  // opener; when neither starts, the user is told which program failed.
  void VisualiseScript();

  // The model file: the one the command line named, else the model box's
  // in the folder shown.
  QString cheminModele() const;

 private:
  QString cheminLigneCommande_;
};

}  // namespace zo::physiq
