#pragma once
// The specific-code windows: acspecif (choice of the transaction), acimpl
// (the code editor), acModule (a new sub's name) and acontext (names to
// copy). Their rules are EtatAcSpecif's, EtatAcImpl's and EtatAContext's.

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <optional>

#include "contexte.h"
#include "etatfenetrecode.h"

namespace zo::proto {

class AcSpecif : public QDialog {
  Q_OBJECT
 public:
  AcSpecif(ModeleTraitement &modele, QWidget *parent = nullptr);

  EtatAcSpecif etat;
  QLabel *Etiquette1 = nullptr;  // "Traitement concerné:"
  QComboBox *trans = nullptr;
  QPushButton *Cde_Spec = nullptr;
  QPushButton *Cde_Attach = nullptr;
  QPushButton *Cde_Quit = nullptr;

 private:
  void montreEtat();
  ModeleTraitement &m;
};

class AcImpl : public QDialog {
  Q_OBJECT
 public:
  AcImpl(ModeleTraitement &modele, QWidget *parent = nullptr);

  EtatAcImpl etat;
  QWidget *Panneau = nullptr;
  QLabel *Etiquette1 = nullptr;  // "  Module :"
  QComboBox *subs = nullptr;
  QPushButton *Commande1 = nullptr;  // "&Contexte..."
  QPushButton *Cde_Quit = nullptr;
  QPlainTextEdit *Texte = nullptr;

  // Loads FichierSpecCourant; false (told) when the editor must not open.
  bool charge();

  // The close box and Escape: asks before typed code is dropped.
  void reject() override;

 protected:
  void resizeEvent(QResizeEvent *evenement) override;

 private:
  void lit();
  void montreEtat();
  ModeleTraitement &m;
};

// Opens the editor on FichierSpecCourant, modal, unless the file cannot be
// read.
void ouvreAcImpl(ModeleTraitement &modele, QWidget *parent);

class AcModule : public QDialog {
  Q_OBJECT
 public:
  explicit AcModule(QWidget *parent = nullptr);
  QLineEdit *Texte1 = nullptr;
  QPushButton *Commande1 = nullptr;  // "&Valider"
  // The name typed, or nullopt when the window was closed otherwise.
  static std::optional<QString> demande(QWidget *parent);
};

class AContext : public QDialog {
  Q_OBJECT
 public:
  AContext(ModeleTraitement &modele, QWidget *parent = nullptr);

  EtatAContext etat;
  QListWidget *Liste = nullptr;
  QPushButton *Cde_Cop = nullptr;
  QPushButton *Cde_Quit = nullptr;
};

}  // namespace zo::proto
