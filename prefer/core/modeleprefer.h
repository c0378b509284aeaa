#pragma once
// The window Prefer as plain data: the plan of its start-up, the values of
// its pages, the selected tabs, and its handlers (opening, "Mettre à &jour",
// "&Abandonner", the browse and colour buttons). The form shows this state
// and copies the user's changes back before each handler.

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "pagespreferences.h"
#include "planprefer.h"

namespace zo::prefer {

// A browse button Parc(i): the page that holds it, the filter's description
// and the dialog's title.
struct Parcours {
  int page;
  QString description;
  QString titre;
};
const std::array<Parcours, 15> &tableParcours();

// The title of the colour dialog of SSCommand<i> (1 to 4).
QString titreCouleur(int i);

class ModelePrefer {
 public:
  PlanPrefer plan;
  PageConceptuel conceptuel;
  PageLogique logique;
  PagePhysique physique;
  std::array<PageVB, 3> pro;  // ProXXX(0) to ProXXX(2)
  PageWeb web;

  // Selected pages of SSTab1, SSTab2 and SSTab3 (the layout's choices).
  int SSTab1 = 5;
  int SSTab2 = 2;
  int SSTab3 = 2;
  // SSTab2 and SSTab3 given their height of 4880 twips.
  bool hauteurSSTab2 = false;
  bool hauteurSSTab3 = false;
  bool termine = false;  // the window closes and the program ends

  // The fonts offered (policesEcran() unless a test sets another list).
  std::function<QStringList()> polices;

  ModelePrefer();

  // The form's load: the plan, then the loads of the pages shown. A page
  // number outside 0 to 5 shows the refusal and ends the program; false then.
  bool Form_Load(const QString &ligneCommande);
  // "Mettre à &jour": the saves, then the end. When a key cannot be written
  // the message names the file and the window stays open. Equal screen
  // prefixes on a Visual Basic page, or a blank one beside others, are
  // refused before anything is written: the message names the setting and
  // the page shows. A page with no prefix at all is saved as it is.
  void Command3D1_Click();
  // The refusal of the prefixes of the first Visual Basic page to be saved
  // that holds blank or equal ones (that page selected), or empty.
  QString refusRacines();
  void Command3D2_Click();  // "&Abandonner" and the close box
  void SSTab1_Click(int page);
  // Browse button i: the chosen program's path into its box.
  void Parc_Click(int i);
  // Colour button SSCommand<i>, i from 1 to 4.
  void SSCommand_Click(int i);

  // The box a browse button fills.
  QString &boiteParc(int i);
  // Runs a routine; false when a save could not write every key.
  bool execute(Routine r);
};

extern const QString kMessageNonEnregistre;  // "Impossible d'enregistrer les préférences dans "


// A chosen path as a command: put between double quotes when it holds a
// blank or a quote, so that it still names one program.
QString cheminCommeCommande(const QString &chemin);

}  // namespace zo::prefer
