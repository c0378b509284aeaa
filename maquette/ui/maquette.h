#pragma once
// The main bar MAQUETTE of the mock-up: menus, toolbar and hint label, the
// program's shared state, and the transaction loop: the table list, then the
// work mode dialog, again and again until the table list is left.

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QToolButton>
#include <array>

#include "etatmaquette.h"

namespace zo::maq {

class Modact;
class Tables;

class Maquette : public QMainWindow {
  Q_OBJECT
 public:
  // `ligneCommande`: the model named on the command line, or blank.
  explicit Maquette(const QString &ligneCommande = QString(), QWidget *parent = nullptr);

  EtatMaquette etat;

  QAction *M_Ouvrir = nullptr;
  QAction *M_Quitter = nullptr;
  QAction *M_Transactions = nullptr;
  QAction *M_Jeu = nullptr;
  QAction *M_AideDemarche = nullptr;
  QAction *M_AideZoCase = nullptr;
  QAction *M_Apropos = nullptr;
  QWidget *barreOutils = nullptr;
  std::array<QToolButton *, 5> Bouton{};
  QLabel *Info = nullptr;

  // The dialogs of the loop while they are open.
  QPointer<Tables> tables;
  QPointer<Modact> modact;

  // The model `chemin` opened (ChargeTablesMLD) and the bar made ready for
  // transactions; false when the file was refused as no model, and the
  // model open before stays.
  bool ChargeTablesMLD(const QString &chemin);
  // A model is open: the transactions can run.
  bool modeleOuvert() const;

 public Q_SLOTS:
  void OuvreModele();
  void TransactionsMaquette();
  void M_Jeu_Click();
  void M_AideDemarche_Click();
  void M_Apropos_Click();
  void M_Quitter_Click();

 protected:
  bool eventFilter(QObject *objet, QEvent *evenement) override;
  void mouseMoveEvent(QMouseEvent *evenement) override;

 private:
  void finTables();
  QString ligneCommande_;
};

}  // namespace zo::maq
