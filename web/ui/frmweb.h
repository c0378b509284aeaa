#pragma once
// The main window FrmWeb, "Zo Case Web": an MDI window whose menus and icon
// bar open the generator dialogs, the script viewer, the help form and the
// about box as children, and start the preferences program.

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <array>
#include <functional>

#include "etatfrmweb.h"
#include "genphp.h"

namespace zo::web {

class FrmWeb : public QMainWindow {
  Q_OBJECT
 public:
  explicit FrmWeb(const QString &CheminModele, QWidget *parent = nullptr);

  EtatFrmWeb etat;

  QMdiArea *zone = nullptr;
  QAction *M0 = nullptr;
  QMenu *m2 = nullptr;
  QAction *m21 = nullptr;
  QAction *m22 = nullptr;
  QAction *m23 = nullptr;
  QMenu *m1 = nullptr;
  QAction *M11 = nullptr;
  QAction *M12 = nullptr;
  QAction *m13 = nullptr;
  QMenu *M3 = nullptr;
  QAction *M31 = nullptr;
  QAction *M32 = nullptr;
  QAction *M4 = nullptr;
  QWidget *smart = nullptr;
  std::array<QToolButton *, 6> St{};
  QLabel *Expl = nullptr;

  // The open child of that form name, or nullptr.
  QWidget *enfant(const QString &nom) const;

  // Reads the preferences again and shows what they say.
  void Activate();

 public Q_SLOTS:
  void M0_Click();
  void m21_Click();
  void m22_Click();
  void m23_Click();
  void M11_Click();
  void M12_Click();
  void m13_Click();
  void M31_Click();
  void M32_Click();
  void M4_Click() { close(); }
  void St_Click(int index);

 protected:
  bool event(QEvent *evenement) override;
  bool eventFilter(QObject *objet, QEvent *evenement) override;

 private:
  void synchronise();
  // Shows the child of that name, made by `cree` when it is not open yet;
  // an open one is brought to the front.
  // `boutons`: the minimise and maximise boxes of its window.
  QWidget *montre(const QString &nom, const std::function<QWidget *()> &cree,
                  Qt::WindowFlags boutons = Qt::WindowMinimizeButtonHint);
  void ouvreGenerateur(const GenPHP::Reglages &r);
  QMap<QString, QPointer<QMdiSubWindow>> enfants_;
  bool lanceSurModele_ = false;  // started on a model's path
};

}  // namespace zo::web
