#pragma once
// The main window Physiq, "Zo Case Physique": the menus and the icon bar
// that open the generation dialog, the default target dialog, the script
// viewer, the help form and the about box.

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <array>

#include "preferencesphysique.h"

namespace zo::physiq {

class Physiq : public QMainWindow {
  Q_OBJECT
 public:
  explicit Physiq(QWidget *parent = nullptr);

  ModelePhysiq modele;

  QAction *M1 = nullptr;
  QAction *M2 = nullptr;
  QMenu *M5 = nullptr;
  QAction *M51 = nullptr;
  QAction *M52 = nullptr;
  QAction *M53 = nullptr;
  QMenu *M3 = nullptr;
  QAction *M31 = nullptr;
  QAction *m33 = nullptr;
  QAction *M32 = nullptr;
  QAction *M4 = nullptr;
  QToolBar *smart = nullptr;
  std::array<QToolButton *, 6> st{};
  QLabel *Expl = nullptr;

  // Reads the settings again and shows what they say.
  void Activate();

 public Q_SLOTS:
  void M1_Click();
  void M2_Click();
  void M51_Click();
  void M52_Click();
  void M53_Click();
  void M31_Click();
  void m33_Click();
  void M32_Click();
  void M4_Click();
  void st_Click(int index);

 protected:
  bool event(QEvent *evenement) override;
  bool eventFilter(QObject *objet, QEvent *evenement) override;

 private:
  void synchronise();
  // After a modal dialog: the window is active again.
  void retour();
};

}  // namespace zo::physiq
