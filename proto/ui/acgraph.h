#pragma once
// The menu preview acgraph: the generated application's menu bar and the
// plan of the transaction chosen in it, from which the definition dialogs
// open. Not modal; the main window shows, hides and closes it with itself.
// Its state is EtatAcGraph's.

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <array>

#include "apercu.h"

namespace zo::proto {

class AcGraph : public QMainWindow {
  Q_OBJECT
 public:
  AcGraph(ModeleTraitement &modele, QWidget *parent = nullptr);

  EtatAcGraph etat;
  std::array<QMenu *, kMenusApercu> men{};
  // The items of each menu by their index (element 0 the template).
  std::array<QMap<int, QAction *>, kMenusApercu> sm;
  QMenu *pop = nullptr;
  std::array<QAction *, 2> pp{};

  QWidget *fond = nullptr;
  QWidget *plan = nullptr;
  QLabel *image = nullptr;
  QWidget *Choixsm = nullptr;
  QLabel *Etiquette1 = nullptr, *Etiquette2 = nullptr, *Etiquette3 = nullptr, *Etiquette4 = nullptr,
         *Etiquette5 = nullptr, *Etiquette6 = nullptr, *Etiquette7 = nullptr, *Etiquette8 = nullptr,
         *Etiquette9 = nullptr, *Etiquette10 = nullptr;
  QGroupBox *Cadre1 = nullptr;
  QLabel *Choixls = nullptr;
  QListWidget *Liste = nullptr;
  QLabel *choixsp = nullptr;
  QListWidget *Specs = nullptr;

  // Builds the caption and the menus from the model and shows the window.
  void ConstruitMenusGraphe();
  void AfficheTransaction(int menu, int position);

  // The clicks of the plan.
  void fond_Click();     // the application header dialog
  void Choixsm_Click();  // the transaction dialog
  void Choixls_Click();  // the added fields dialog
  void pp_Click(int item);
  void Etiquette6_Click();

 protected:
  void closeEvent(QCloseEvent *evenement) override;
  bool eventFilter(QObject *objet, QEvent *evenement) override;

 private:
  void montreMenus();
  void montrePlan();
  ModeleTraitement &m;
};

// Plugs the preview into the workbench: the model's rebuild hook builds the
// window when Graphique is "OUI".
void installeApercu();

}  // namespace zo::proto
