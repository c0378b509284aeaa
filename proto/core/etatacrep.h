#pragma once
// The generation dialog acrep as plain data, and the generation run it
// starts: the output folder, the regenerate check box, the version options,
// the run itself (settings, log, project skeleton, screens, the offer to
// compile, the end message), and the compile and icon steps.
//
// The folder chosen in ListeRep becomes the processing model's output
// folder when the run starts: generated and specific-code files are read and written there,
// without changing the process's own folder. The texts the generated files
// name for that folder and for WINDIR are inputs (the window gives the real
// paths; a test gives "C:\APPLI").

#include <QDate>
#include <QString>
#include <QTime>
#include <array>
#include <functional>

#include "generationvb.h"
#include "modeletraitement.h"

namespace zo::proto {

// What the run ended with.
enum class IssueGeneration {
  Terminee,    // every file written
  Incomplete,  // a file could not be written (named in the end message)
  Occupee,     // a run or a database build was under way: nothing done
  Refusee,     // blank or equal screen prefixes: told, nothing written
};

class EtatAcrep {
 public:
  EtatAcrep(ModeleTraitement &modele, const QString &dossier);

  ModeleTraitement &modele;

  // ---- Controls -------------------------------------------------------------
  QString repertoire;             // the panel: the output folder's path
  bool Coche1 = false;            // "Regénérer les programmes déjà existants"
  std::array<bool, 3> OptVb{};    // "VB 3", "VB 4 (16 bits)", "VB 4 (32 bits)"
  bool Regenerer = false;
  QString CompilationLancee = QStringLiteral(" ");

  // ---- Inputs of the run -------------------------------------------------------
  // The real output folder (the model's output folder once chosen).
  QString dossier;
  // The folder text the generated files write; empty: `repertoire`.
  QString texteRepertoire;
  // The real folder of the application's settings file, and the WINDIR text
  // of the project file; empty: dossierWindows().
  QString dossierIni;
  QString texteWindir;
  // The system version that decides the Program Manager icon.
  double versionWindows;
  std::function<QTime()> heure = [] { return QTime::currentTime(); };
  std::function<QDate()> date = [] { return QDate::currentDate(); };
  // The event loop's turn (the window repaints).
  std::function<void()> rafraichit;

  // ---- What the form must do after a handler ---------------------------------
  bool visible = true;        // hidden at the start of the run
  bool ferme = false;         // unloaded
  bool minimiseAtelier = false;  // a Visual Basic 4 compilation was started
  bool montreJournal = false;    // the log window is to be shown

  // ---- Handlers ---------------------------------------------------------------------
  void Form_Load();
  // A folder chosen in the list; the run makes it the model's output
  // folder (browsing passes through folders that are not chosen).
  void ListeRep_Change(const QString &nouveau);
  void Coche1_Click(bool coche);
  // A click on the check box's label or frame inverts it.
  void Etiquette2_Click();
  void Cadre1_Click() { Etiquette2_Click(); }
  void Cde_Fin_Click() { ferme = true; }
  // The run. Nothing happens while another run or a database build is
  // under way; blank or equal screen prefixes are refused before anything
  // is written. When the output folder was changed, the specific-code files
  // of the model that the new folder lacks come along from the old one, so
  // that the subs its attachments call are there.
  IssueGeneration Cde_OK_Click();

  // ---- Steps of the run -------------------------------------------------------------
  // Offers to compile; for Visual Basic 3 sends the language's keystrokes
  // and offers the icon.
  void LanceVB(ContexteGeneration &ctx);
  void Create_Icone(ContexteGeneration &ctx);

  // The keystrokes of the Visual Basic 3 compiler for a language setting.
  static QStringList touchesLangue(const QString &langue);
};

// The end message's texts.
extern const QString kTitreFin;        // "Zo Case Prototypage"
extern const QString kFinTerminee;     // three lines ending "terminée !"
extern const QString kFinIncomplete;   // three lines ending "incomplète !"

}  // namespace zo::proto
