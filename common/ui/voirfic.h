#pragma once
// The script viewer "Visualisation script Zo Case": pick a script in a
// folder and open it in the editor of the settings or in this desktop's
// text editor. It shows no text itself and stays open.

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "modelevoirfic.h"

namespace zo {

class VoirFic : public QDialog {
  Q_OBJECT
 public:
  // `commandeEditeur`: the program's own editor setting ("Personnel").
  explicit VoirFic(const QString &commandeEditeur, QWidget *parent = nullptr);

  ModeleVoirFic modele;

  QLabel *Etiquette1 = nullptr;
  QLineEdit *Fichier = nullptr;
  QLabel *Etiquette2 = nullptr;
  QLabel *Repertoire = nullptr;
  QLabel *Etiquette3 = nullptr;
  QListWidget *ListeFic = nullptr;
  QLabel *Etiquette4 = nullptr;
  QListWidget *ListeRep = nullptr;
  QLabel *Etiquette5 = nullptr;
  QComboBox *Drive = nullptr;
  QGroupBox *Cadre1 = nullptr;
  std::array<QRadioButton *, 4> Option{};  // Option0 to Option3
  QPushButton *Cmd_Voir = nullptr;
  QPushButton *Cmd_Annuler = nullptr;

  static QString caption();

 public Q_SLOTS:
  void Cmd_Voir_Click();
  void Cmd_Annuler_Click();
  void ListeFic_Click(QListWidgetItem *item);
  void ListeFic_DblClick(QListWidgetItem *item);
  void ListeRep_Change(QListWidgetItem *item);
  void Drive_Change(int index);
  void Option_Click(int index);

 protected:
  bool eventFilter(QObject *objet, QEvent *evenement) override;

 private:
  void synchronise();
  QString listeAffichee_;
};

}  // namespace zo
