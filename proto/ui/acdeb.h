#pragma once
// The application header dialog AcDeb ("Générique application"): the name,
// the title and the target version of the generated application. Its rules
// are EtatAcDeb's; the form copies its controls in and shows the state.

#include <QRadioButton>
#include <array>

#include "dialoguedefinition.h"
#include "etatacdeb.h"

namespace zo::proto {

class AcDeb : public DialogueDefinition {
  Q_OBJECT
 public:
  AcDeb(ModeleTraitement &modele, QWidget *parent = nullptr);

  EtatAcDeb etat;

  QLabel *Panneau1 = nullptr;  // "Nom de l'application :"
  QLineEdit *nomapp = nullptr;
  QLabel *Panneau2 = nullptr;  // "Titre de l'application"
  QLineEdit *titapp = nullptr;
  QGroupBox *Cadre1 = nullptr;  // "Version"
  std::array<QRadioButton *, 3> OptVb{};
  QPushButton *Commande1 = nullptr;  // "&Valider"
  QPushButton *Commande2 = nullptr;  // "&Quitter"

 protected:
  void lit() override;
  void montreEtat() override;
  SuiteForme &suite() override { return etat.suite; }
  QWidget *controle(Saisie s) const override;
  void focusEntre(QObject *objet) override;
};

}  // namespace zo::proto
