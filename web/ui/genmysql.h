#pragma once
// The MySQL script dialog GenMySql, "Zo Case Génération MySql": the model
// box, the script name, the folder with one file list for models or
// scripts, the target label and its four options, "&Génère" and
// "&Quitter". The state and the run live in EtatGenMySql.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <array>

#include "etatgenmysql.h"

namespace zo::web {

class GenMySql : public QWidget {
  Q_OBJECT
 public:
  // `dossier`: the folder the dialog opens on (empty: the folder the program
  // started in).
  GenMySql(const QString &CheminModele, const PreferencesWeb &preferences, bool lanceSurModele,
           QWidget *parent = nullptr, const QString &dossier = QString());

  EtatGenMySql etat;

  QLabel *Etiquette2 = nullptr;
  QLineEdit *MLD = nullptr;
  QLabel *Etiquette3 = nullptr;
  QLineEdit *fichier = nullptr;
  QLabel *Etiquette4 = nullptr;
  QLabel *Repertoire = nullptr;
  QLabel *Etiquette5 = nullptr;
  QListWidget *ListeFic = nullptr;
  QLabel *Etiquette6 = nullptr;
  QListWidget *ListeRep = nullptr;
  QLabel *Etiquette7 = nullptr;
  QComboBox *Drive = nullptr;
  QGroupBox *Cadre1 = nullptr;
  QLabel *Etiquette1 = nullptr;
  QLabel *SGBD = nullptr;
  std::array<QCheckBox *, 5> Coche{};  // Coche1 to Coche4 at [1]..[4]
  QLabel *info = nullptr;
  QLabel *pic = nullptr;
  QPushButton *Cmd_Genere = nullptr;
  QPushButton *Cmd_Annuler = nullptr;
  QPixmap pic1, pic2;

  // Shows the state again.
  void synchronise();

 Q_SIGNALS:
  void fermeture();
  // A run found its model: the other dialogs open on it.
  void modeleChoisi(const QString &CheminModele);

 public Q_SLOTS:
  void MLD_Change(const QString &texte);
  void ListeFic_Click(QListWidgetItem *item);
  void ListeRep_Change(QListWidgetItem *item);
  void Drive_Change();
  void SGBD_Click();
  void Cmd_Genere_Click();
  void Cmd_Annuler_Click() { Q_EMIT fermeture(); }

 protected:
  bool eventFilter(QObject *objet, QEvent *evenement) override;

 private:
  void donneFocus();
  QString affiche_;
};

}  // namespace zo::web
