#pragma once
// The new-model dialog ZoNew: a folder and a name for a new model, or an
// existing model found with "&Chercher modèles...". "&Valider" makes the
// text the launcher's current model. The state lives in EtatZoNew.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "etatzonew.h"
#include "listedossiers.h"

namespace zo::lanceur {

class ZoNew : public QDialog {
  Q_OBJECT
 public:
  // `barre`: the bar whose caption "&Valider" sets.
  explicit ZoNew(EtatZocase *barre, QWidget *parent = nullptr);

  EtatZoNew etat;

  QFrame *SSPanel1 = nullptr;
  QLineEdit *Text1 = nullptr;
  ListeDossiers *Dir1 = nullptr;
  QPushButton *SSCommand1 = nullptr;
  QPushButton *SSCommand2 = nullptr;
  QPushButton *SSCommand3 = nullptr;

 public Q_SLOTS:
  void Dir1_Change(const QString &dossier);
  void SSCommand1_Click();
  void SSCommand2_Click();
  void SSCommand3_Click();

 private:
  void affiche();
  EtatZocase *barre_;
};

}  // namespace zo::lanceur
