#pragma once
// The Dictionnaire lists of ZoLogic: Listrec (records or tables) and ListSET
// (sets or index), each a sorted list, a name box and "&Valider". The rules
// are EtatListeRecords' and EtatListeSets'; the forms mirror them.
//
// Use from the Dictionnaire menu (apresAction redraws the canvas):
//   zo::logique::Listrec::montre(modele, this, [this] { redessine(); });
//   zo::logique::ListSET::montre(modele, this, [this] { redessine(); });

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>

#include "etatlistes.h"
#include "modelemld.h"

namespace zo::logique {

class Listrec : public QDialog {
  Q_OBJECT
 public:
  explicit Listrec(ModeleMLD &modele, QWidget *parent = nullptr);
  static void montre(ModeleMLD &modele, QWidget *parent = nullptr, const std::function<void()> &apresAction = {});

  EtatListeRecords etat;
  std::function<void()> apresAction;
  QListWidget *Liste = nullptr;
  QLineEdit *rec = nullptr;
  QPushButton *Commande1 = nullptr, *Commande2 = nullptr;

 private:
  void agit(const std::function<void()> &handler);
  void montreEtat();
};

class ListSET : public QDialog {
  Q_OBJECT
 public:
  explicit ListSET(ModeleMLD &modele, QWidget *parent = nullptr);
  static void montre(ModeleMLD &modele, QWidget *parent = nullptr, const std::function<void()> &apresAction = {});

  EtatListeSets etat;
  std::function<void()> apresAction;
  QListWidget *Liste = nullptr;
  QLineEdit *nomset = nullptr, *descSET = nullptr;
  QPushButton *Commande1 = nullptr, *Commande2 = nullptr;

 protected:
  bool eventFilter(QObject *objet, QEvent *evenement) override;

 private:
  void agit(const std::function<void()> &handler);
  void montreEtat();
  bool occupe_ = false;
};

// Fills a list widget from sorted list lines, showing the name part only.
void remplitListe(QListWidget *liste, const ListeTriee &lignes);

}  // namespace zo::logique
