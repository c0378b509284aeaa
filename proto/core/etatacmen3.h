#pragma once
// The added fields dialog AcMen3 ("Ajout de champs") as plain data: the
// fields of the transaction TitreAjoutChamps (`chps`, each the LigneChamp
// without its title), the name, type and length inputs, and the handlers.
// Valider replaces the transaction's lines of the model's `adds` at once,
// whatever the dialog that opened it does afterwards.

#include <QString>
#include <QStringList>
#include <array>

#include "dialoguesdefinition.h"
#include "modeletraitement.h"

namespace zo::proto {

extern const QString kRegleNomChamp;     // "Un nom de champ doit être sur"
extern const QString kMessageLongueur;   // "Vous devez préciser", CR, "la longueur du champ"

class EtatAcMen3 {
 public:
  // The form's Load on modele.TitreAjoutChamps and LibelleAjoutChamps.
  explicit EtatAcMen3(ModeleTraitement &modele);

  // The types of the combo, in its order, each 4 characters.
  static const std::array<QString, 8> kTypes;

  // ---- Controls --------------------------------------------------------------
  QString TitMenu;  // panels
  QString IntMenu;
  QStringList chps;  // name 1-16, type 18-21, length 23-25
  int chpsIndex = -1;
  QString NomChp;
  QString typchp;  // the combo's text
  QString lg;
  bool lgEnabled = true;
  bool Cde_AjoutEnabled = false;
  bool Cde_ModEnabled = false;
  bool Cde_SupEnabled = false;

  int PositionSelectionnee = -1;
  SuiteForme suite;

  // ---- Handlers ----------------------------------------------------------------
  void chps_Click(int position);
  void NomChp_GotFocus();
  void lg_GotFocus();
  void typchp_Click();  // a type chosen from the list
  void Cde_Ajout_Click();
  void Cde_Mod_Click();
  void Cde_Sup_Click();
  void Cde_Nouv_Click();
  void Cde_OK_Click();   // "&Valider"
  void Cde_Fin_Click();  // "&Quitter"

  // Char and Num (with or without its blank) ask for a length.
  static bool demandeLongueur(const QString &type);

 private:
  // Ajouter and Modifier: the checks, then the list line; empty when refused.
  QString ligneSaisie();

  ModeleTraitement &m;
};

}  // namespace zo::proto
