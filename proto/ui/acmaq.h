#pragma once
// The main window AcMaq of ZoProto: a strip across the top of the screen
// with the menus "&Fichiers", "&Traitement", "&Utilitaires" and "&?" and a
// toolbar of eleven buttons, from which the workbench's other windows open.
// Its state and the store live in `etat` (EtatAcMaq); the window mirrors
// them and opens the windows the handlers need.

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>
#include <array>
#include <functional>

#include "etatacmaq.h"

namespace zo::proto {

class AcMaq;

// The windows of the definition dialogs and of the generation plug in here.
// A command whose window is not there stays disabled (generation windows)
// or opens nothing (definition dialogs).
struct FenetresAtelier {
  // Not modal: the Access database (acgen) and the generation (acrep).
  std::function<QWidget *(AcMaq &)> acgen, acrep;
  // Modal: deletion of generated programs (acsupp), the application header
  // (AcDeb), the menu bar (AcMen1) and the specific code (acspecif).
  std::function<void(AcMaq &)> acsupp, AcDeb, AcMen1, acspecif;
  // The menu preview (acgraph): built or refreshed from the model and shown.
  std::function<void(AcMaq &)> ConstruitMenusGraphe;
};
FenetresAtelier &fenetresAtelier();

class AcMaq : public QMainWindow {
  Q_OBJECT
 public:
  explicit AcMaq(QWidget *parent = nullptr);

  EtatAcMaq etat;
  ModeleTraitement &modele() { return etat.modele; }

  QMenu *menuM0 = nullptr, *menuM1 = nullptr, *menuM4 = nullptr, *menuM2 = nullptr;
  // Items by their index in their menu (separators and element 0 null).
  std::array<QAction *, 10> M0{};
  std::array<QAction *, 6> M1{};
  std::array<QAction *, 8> M4{};
  std::array<QAction *, 5> M2{};
  QToolBar *barre = nullptr;
  std::array<QToolButton *, 11> st{};
  QLabel *Expl = nullptr;
  // Debug view: menus, sousmenus, id, Liste, indx, champs, attrs, adds, att.
  std::array<QListWidget *, 9> listes{};

  // Windows the main window shows, hides and closes with itself.
  QPointer<QWidget> acgen, acrep;
  QPointer<QWidget> acmess;  // generation messages, set by whoever opens it
  QPointer<QWidget> apercu;  // menu preview, set by whoever opens it

  // Loading: false when the program must end (no model found).
  bool Form_Load(const QString &ligneCommande);
  // Mirrors the state: caption, commands, tool-tip, lists.
  void synchronise();
  // The strip: top left of the screen, its whole width, 1170 twips high
  // (unless Debug is "OUI").
  void placeBandeau();

 public Q_SLOTS:
  void M0_Click(int index);
  void M1_Click(int index);
  void M4_Click(int index);
  void M2_Click(int index);
  void st_Click(int index);

 protected:
  void closeEvent(QCloseEvent *evenement) override;
  void resizeEvent(QResizeEvent *evenement) override;
  void changeEvent(QEvent *evenement) override;
  bool eventFilter(QObject *objet, QEvent *evenement) override;

 private:
  void remplitListes();
  void modal(const std::function<void(AcMaq &)> &fenetre, bool definition);
  void montreNonModal(QPointer<QWidget> &fenetre, const std::function<QWidget *(AcMaq &)> &fabrique);
  bool placement_ = false;
};

// Start-up after the splash: the main window loaded on the command line and
// shown, or nullptr when the program must end.
AcMaq *DemarrageAtelier(const QString &ligneCommande);

}  // namespace zo::proto
