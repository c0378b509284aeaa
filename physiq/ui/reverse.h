#pragma once
// The reverse engineering dialog Reverse, "Zo Case Reverse Engineering":
// the source script, the output file, the family and its options, and
// "&Reverse". The form mirrors ModeleReverse; the main window shows it modal.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "modelereverse.h"

namespace zo::physiq {

class Reverse : public QDialog {
  Q_OBJECT
 public:
  Reverse(const QString &cibleSGBD, QWidget *parent = nullptr);

  ModeleReverse modele;

  QLabel *Etiquette3 = nullptr;
  QLineEdit *Fichier = nullptr;
  QLabel *Etiquette2 = nullptr;
  QLineEdit *MLD = nullptr;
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
  QComboBox *sgbd = nullptr;
  QCheckBox *Coche1 = nullptr;
  QCheckBox *Coche2 = nullptr;
  QCheckBox *Coche3 = nullptr;
  QRadioButton *Option1 = nullptr;
  QRadioButton *Option2 = nullptr;
  QLabel *info = nullptr;
  QPushButton *Cmd_Reverse = nullptr;
  QPushButton *Cmd_Annuler = nullptr;

  static QString caption();

 public Q_SLOTS:
  void Cmd_Reverse_Click();
  void Cmd_Annuler_Click();
  void sgbd_Click(const QString &texte);
  void ListeFic_Click(QListWidgetItem *item);
  void ListeFic_DblClick(const QString &nomFichier);
  void ListeRep_Change(QListWidgetItem *item);
  void Drive_Change(int index);
  void Option1_Click();
  void Option2_Click();

 protected:
  bool eventFilter(QObject *objet, QEvent *evenement) override;
  // The folder's lists are read again each time the dialog shows.
  void showEvent(QShowEvent *evenement) override;

 private:
  void synchronise();
  // Fills the folder's lists when the folder or the pattern changed since
  // they were last read, or always when `relit`.
  void remplitListes(bool relit = false);
  void apres();
  QString listeAffichee_;
};

}  // namespace zo::physiq
