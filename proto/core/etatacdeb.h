#pragma once
// The application header dialog AcDeb ("Générique application") as plain
// data: the name and title boxes, the three version options, and the
// handlers. It works on the model's header values directly: Valider stores
// the boxes and loads the chosen version's settings; Quitter and the close
// box change nothing.

#include <QString>
#include <array>

#include "dialoguesdefinition.h"
#include "modeletraitement.h"

namespace zo::proto {

extern const QString kRegleNomAppli;    // "Un Nom d'application doit être sur"
extern const QString kRegleTitreAppli;  // "Un titre d'application doit être sur"
constexpr int kLimiteNomAppli = 20;
constexpr int kLimiteTitreAppli = 50;

class EtatAcDeb {
 public:
  // The form's Load: the boxes and the option of VersionCible.
  explicit EtatAcDeb(ModeleTraitement &modele);

  // The version each option stands for: "300", "416", "432".
  static const std::array<QString, 3> kVersions;

  // ---- Controls --------------------------------------------------------------
  QString nomapp;
  QString titapp;
  std::array<bool, 3> OptVb{};  // none ticked when the version is none of the three

  SuiteForme suite;

  // ---- Handlers ----------------------------------------------------------------
  void nomapp_Change();
  void titapp_Change();
  void nomapp_GotFocus();
  void titapp_GotFocus();
  void OptVb_Click(int index);
  void Commande1_Click();  // "&Valider"
  void Commande2_Click();  // "&Quitter"

 private:
  ModeleTraitement &m;
};

}  // namespace zo::proto
