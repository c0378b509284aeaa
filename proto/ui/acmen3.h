#pragma once
// The added fields dialog AcMen3 ("Ajout de champs"): the fields of the
// transaction TitreAjoutChamps, written into the model by Valider. Its rules
// are EtatAcMen3's.

#include "dialoguedefinition.h"
#include "etatacmen3.h"

namespace zo::proto {

class AcMen3 : public DialogueDefinition {
  Q_OBJECT
 public:
  AcMen3(ModeleTraitement &modele, QWidget *parent = nullptr);

  EtatAcMen3 etat;

  QLabel *TitMenu = nullptr;
  QLabel *IntMenu = nullptr;
  QListWidget *chps = nullptr;
  QLabel *Etiquette1 = nullptr;  // "Nom du champ"
  QLabel *Etiquette2 = nullptr;  // "Type et longueur"
  QLineEdit *NomChp = nullptr;
  QComboBox *typchp = nullptr;
  QLineEdit *lg = nullptr;
  QPushButton *Cde_Ajout = nullptr;
  QPushButton *Cde_Mod = nullptr;
  QPushButton *Cde_Sup = nullptr;
  QPushButton *Cde_Nouv = nullptr;
  QPushButton *Cde_OK = nullptr;
  QPushButton *Cde_Fin = nullptr;

 protected:
  void lit() override;
  void montreEtat() override;
  SuiteForme &suite() override { return etat.suite; }
  QWidget *controle(Saisie s) const override;
  void focusEntre(QObject *objet) override;
};

}  // namespace zo::proto
