#pragma once
// The generator dialog of the PHP generators: the model side, the output
// side with its pages and Tout_Supp, the busy picture, "&Génère" and
// "&Quitter". One form serves GenPHP, GenREQ and GenBOUT, set by its
// Reglages; the state lives in EtatGenerateur.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "etatgenerateur.h"
#include "sitegestion.h"
#include "preferencesweb.h"

namespace zo::web {

class GenPHP : public QWidget {
  Q_OBJECT
 public:
  struct Reglages {
    QString nom;      // form name: "GenPHP", "GenREQ", "GenBOUT"
    QString caption;
    bool maximise = false;  // a maximise box
    // What "&Génère" does; none: the button is disabled.
    std::function<void(GenPHP &)> genere;
  };
  static Reglages reglagesGenPHP();
  static Reglages reglagesGenREQ();
  static Reglages reglagesGenBOUT();

  // `dossier`: the folder the dialog opens on (empty: the folder the program
  // started in).
  GenPHP(const Reglages &reglages, const QString &CheminModele, QWidget *parent = nullptr,
         const QString &dossier = QString());

  EtatGenerateur etat;
  const Reglages reglages;
  // The Web preferences the main window holds; read from the settings when
  // the dialog stands alone.
  std::function<PreferencesWeb()> preferences = [] { return LitPreferencesWeb(); };

  // "&Génère" of the table-management dialog.
  void genereSiteGestion();
  // "&Génère" of the query site dialog.
  void genereSiteRequetes();
  // The hidden list of the query site dialog: the lines of the last table.
  ListeTriee items;

  QLabel *SSPanel3 = nullptr;
  QLabel *Etiquette2 = nullptr;
  QLineEdit *MLD = nullptr;
  QLabel *Etiquette5 = nullptr;
  QListWidget *ListeFic = nullptr;
  QLabel *Etiquette6 = nullptr;
  QListWidget *ListeRep = nullptr;
  QLabel *Etiquette7 = nullptr;
  QComboBox *Drive = nullptr;
  QLabel *SSPanel4 = nullptr;
  QLabel *Etiquette4 = nullptr;
  QLabel *Repertoire = nullptr;
  QLabel *SSPanel2 = nullptr;
  QListWidget *Dir1 = nullptr;
  QLabel *SSPanel5 = nullptr;
  QListWidget *File1 = nullptr;
  QPushButton *Tout_Supp = nullptr;
  QLabel *SSPanel1 = nullptr;
  QComboBox *Drive1 = nullptr;
  QLabel *pic = nullptr;
  QLabel *info = nullptr;
  QPushButton *Cmd_Genere = nullptr;
  QPushButton *Cmd_Annuler = nullptr;
  QPixmap pic1, pic2, affsup, naffsup;

  // Shows the state again (after a run, for instance).
  void synchronise();

 Q_SIGNALS:
  void fermeture();
  // A run found its model: the program's model path becomes this one.
  void cheminModele(const QString &chemin);
  // A run reached its output folder: the next dialogs open on it.
  void dossierSortie(const QString &dossier);

 public Q_SLOTS:
  void MLD_Change(const QString &texte);
  void ListeFic_Click(QListWidgetItem *item);
  void ListeRep_Change(QListWidgetItem *item);
  void Dir1_Change(QListWidgetItem *item);
  void File1_Click();
  void Tout_Supp_Click();
  void Cmd_Genere_Click();
  void Cmd_Annuler_Click() { Q_EMIT fermeture(); }

 protected:
  bool eventFilter(QObject *objet, QEvent *evenement) override;

 private:
  // After a run: the model path passed on, the output folder made current.
  void finGeneration(const ResultatSite &r);

  void remplitDossiers(QListWidget *liste, const QString &dossier);
  QString modelesAffiches_, pagesAffichees_;
};

}  // namespace zo::web
