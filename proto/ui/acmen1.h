#pragma once
// The menu bar dialog AcMen1 ("Génération du menu principal"): the menus of
// the generated application and, through SousMenu, their transactions. Its
// rules are EtatAcMen1's, on working copies of the model's lists.

#include "dialoguedefinition.h"
#include "etatacmen1.h"

namespace zo::proto {

class AcMen1 : public DialogueDefinition {
  Q_OBJECT
 public:
  AcMen1(ModeleTraitement &modele, QWidget *parent = nullptr);

  EtatAcMen1 etat;

  QGroupBox *Cadre1 = nullptr;  // "Menus principaux"
  QListWidget *Menu = nullptr;
  QLabel *Etiquette1 = nullptr;  // "Titre du menu"
  QLabel *Etiquette2 = nullptr;  // "Intitulé descriptif du menu"
  QLineEdit *TitMenu = nullptr;
  QLineEdit *IntMenu = nullptr;
  QPushButton *Cde_Ajout = nullptr;
  QPushButton *Cde_Mod = nullptr;
  QPushButton *Cde_Sup = nullptr;
  QPushButton *Cde_Nouv = nullptr;
  QPushButton *Cde_Men = nullptr;
  QPushButton *Cde_OK = nullptr;
  QPushButton *Cde_Fin = nullptr;

 protected:
  void lit() override;
  void montreEtat() override;
  SuiteForme &suite() override { return etat.suite; }
  QWidget *controle(Saisie s) const override;
  void focusEntre(QObject *objet) override;
  bool event(QEvent *evenement) override;

 private:
  // Opens the transaction dialog when SousMenu asked for it.
  void ouvreSousMenu();
};

}  // namespace zo::proto
