#pragma once
// The generation dialog Genere, "Zo Case Génération Scripts": the model,
// the target and its options, the script's name, and "&Génère". The form
// mirrors ModeleGenere; it is shown modal from the main window, or as the
// program's only window when the program is started on a model.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <array>

#include "genereschema.h"
#include "nomaffiche.h"

namespace zo::physiq {

class Genere : public QWidget {
  Q_OBJECT
 public:
  Genere(const QString &ligneCommande, const QString &cibleSGBD, QWidget *parent = nullptr);

  ModeleGenere modele;

  QLabel *Etiquette2 = nullptr;
  QLineEdit *MLD = nullptr;
  QLabel *etimld = nullptr;
  QLabel *Etiquette3 = nullptr;
  ChampNom *fichier = nullptr;  // the script's name, both ends in sight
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
  QLabel *EtiSN = nullptr;
  QComboBox *sn = nullptr;
  std::array<QCheckBox *, 6> Coche{};  // [1]..[5]
  QRadioButton *Option1 = nullptr;
  QRadioButton *Option2 = nullptr;
  QLabel *info = nullptr;
  QLabel *pic = nullptr;
  QPixmap pic1, pic2;
  QPushButton *Cmd_Genere = nullptr;
  QPushButton *Cmd_Annuler = nullptr;

  static QString caption();

 Q_SIGNALS:
  // The dialog is left ("&Quitter", or No after a generation).
  void fermeture();

 public Q_SLOTS:
  void Cmd_Genere_Click();
  void Cmd_Annuler_Click();
  void MLD_Change(const QString &texte);
  void sgbd_Click(const QString &texte);
  void ListeFic_Click(QListWidgetItem *item);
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
  void appliqueFocus();
  QString listeAffichee_;
};

// Shows the dialog modal over the main window; returns when it is left.
void montreGenereModal(QWidget *parent, const QString &cibleSGBD);

// The start on a model: the dialog is the program's only window, and
// leaving it ends the program.
QMainWindow *ouvreGenereSeul(const QString &ligneCommande);

}  // namespace zo::physiq
