#pragma once
// The new-model dialog (ZoNew) as plain data: the model box Text1 with its
// selection, the folder of the list Dir1, and the handlers of its buttons.

#include <QString>

#include "etatzocase.h"

namespace zo::lanceur {

class EtatZoNew {
 public:
  QString Text1;
  int SelStart = 0;
  int SelLength = 0;
  QString Dir1;  // the folder shown by the directory list
  bool focusText1 = false;

  // Load: the list on the current folder; Text1 gets the current model, or
  // the default name of a new model when none is set.
  void Load();
  // Text1 = the folder of Dir1, "/" (none after the root) and "NEWMOD",
  // the six letters selected.
  void Construit_Nom();
  // The user opened another folder in the list.
  void Dir1_Change(const QString &dossier);
  // "&Chercher modèles...": an existing model, its extension dropped.
  void SSCommand1_Click();
  // "&Valider": the trimmed text, its trailing dots dropped, becomes the
  // current model, shown in the bar's caption in place of any model shown
  // before.
  void SSCommand2_Click(EtatZocase *barre);
};

}  // namespace zo::lanceur
