#pragma once
// The dialog "Génération d'un modèle logique": a file name, a folder and
// drive to write it in, "&Générer", "&Activer MLD" and "&Quitter". The
// checks, the writing and the command to run afterwards are EtatGenere's;
// the form only mirrors its state on the controls.
//
// Use from the File menu ("&Générer MLD..."):
//   const zo::mcd::CommandeMLD c = zo::mcd::Genere::montre(modele, ProgrammeMLD, this);
//   if (!c.estVide()) { SourisSablier(); zo::lanceCommande(c.programme, {c.fichier}, "zologic"); ... quit }

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "etatgenere.h"
#include "generationmld.h"
#include "modeleconceptuel.h"

namespace zo::mcd {

class Genere : public QDialog {
  Q_OBJECT
 public:
  // `dossier`: the folder the lists open on (empty: the folder the program
  // started in); a model with a file (`fichierModele`) opens them on its
  // folder and proposes its .mld there.
  Genere(const SourceGeneration &modele, const QString &nomModele, const QString &dossier,
         const QString &programmeMLD, QWidget *parent = nullptr, const QString &fichierModele = QString());

  // Shows the dialog modal on the open model, its lists on the model's
  // folder, and returns CommandeMLD: empty, or the logical editor to start on
  // the file just generated. The model itself is not changed.
  static CommandeMLD montre(ModeleConceptuel &modele, const QString &programmeMLD, QWidget *parent = nullptr);
  static CommandeMLD montre(const SourceGeneration &modele, const QString &nomModele, const QString &dossier,
                            const QString &programmeMLD, QWidget *parent = nullptr,
                            const QString &fichierModele = QString());

  EtatGenere etat;

  QLabel *Eti_NomDeFichier = nullptr;
  QLineEdit *NomExport = nullptr;
  QLabel *Eti_Repertoire = nullptr;
  QLabel *Repertoire = nullptr;
  QLabel *Eti_Fichiers = nullptr;
  QListWidget *ListeFic = nullptr;
  QLabel *Eti_Repertoires = nullptr;
  QListWidget *ListeRep = nullptr;
  QLabel *Eti_Unites = nullptr;
  QComboBox *ListeDrive = nullptr;
  QPushButton *Cmd_Export = nullptr;
  QCheckBox *Coche1 = nullptr;
  QPushButton *Cmd_Annuler = nullptr;

 public Q_SLOTS:
  void NomExport_GotFocus();
  void ListeFic_Click();
  void ListeFic_DblClick();
  void ListeRep_Change(const QString &dossier);
  void ListeDrive_Change(int index);
  void Cmd_Export_Click();
  void Cmd_Annuler_Click();

 protected:
  bool eventFilter(QObject *objet, QEvent *evenement) override;

 private:
  void montreEtat();
  void remplitUnites();

  const SourceGeneration &modele_;
  bool remplissage_ = false;
};

}  // namespace zo::mcd
