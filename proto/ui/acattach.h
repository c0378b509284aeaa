#pragma once
// The attachment window acattach ("Attachements vers les spécifications"):
// the transaction's attachments, the sub and event to attach, the event's
// explanation. Its rules are EtatAcAttach's; closing it by any means gives
// the attachments back to the model.

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "attachements.h"

namespace zo::proto {

class AcAttach : public QDialog {
  Q_OBJECT
 public:
  AcAttach(ModeleTraitement &modele, QWidget *parent = nullptr);

  EtatAcAttach etat;
  QListWidget *Liste = nullptr;
  QLabel *Etiquette1 = nullptr;  // "le module :"
  QComboBox *subs = nullptr;
  QLabel *Etiquette2 = nullptr;  // "est appelé depuis :"
  QComboBox *even = nullptr;
  QLabel *explic = nullptr;
  QPushButton *Cde_Val = nullptr;
  QPushButton *Cde_Quit = nullptr;

  void done(int resultat) override;

 private:
  void lit();
  void montreEtat();
};

}  // namespace zo::proto
