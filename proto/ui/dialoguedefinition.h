#pragma once
// What the workbench's definition dialogs share as forms: a handler runs on
// the controls' values copied into the state and the state is shown again
// (no change signal fires for what the state puts back, so a refused text
// is not checked twice); focus moves run the GotFocus handlers once the move
// is over; the focus and the selection a handler asks for are given; lists
// of lines use a fixed-pitch font under their column headings.

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>

#include "controles.h"
#include "dialoguesdefinition.h"

namespace zo::proto {

class DialogueDefinition : public QDialog {
  Q_OBJECT
 public:
  explicit DialogueDefinition(QWidget *parent);

 protected:
  // Copies the controls into the state, runs the handler, shows the state
  // again, and closes the dialog when the handler asks.
  void agit(const std::function<void()> &handler);
  virtual void lit() = 0;
  virtual void montreEtat() = 0;
  virtual SuiteForme &suite() = 0;
  // The control behind a focus or selection request.
  virtual QWidget *controle(Saisie s) const = 0;
  // A control got the focus from another one of the dialog.
  virtual void focusEntre(QObject *objet) = 0;
  // Gives the focus and selects the text the last handler asked for.
  void appliqueSuite();
  // The handler a user's action on a control runs: a click on a button, a
  // click on a line (with its row), a change typed into a box.
  void surClic(QAbstractButton *bouton, const std::function<void()> &handler);
  void surLigne(QListWidget *liste, const std::function<void(int)> &handler);
  void surFrappe(QLineEdit *boite, const std::function<void()> &handler);
  // Watches the focus of these controls (focusEntre).
  void surveilleFocus(std::initializer_list<QWidget *> controles);
  bool eventFilter(QObject *objet, QEvent *evenement) override;

  bool occupe() const { return occupe_; }

 private:
  bool occupe_ = false;
};

// Builders and mirrors of the controls.
QPushButton *bouton(QWidget *parent, const char *nom, const QString &texte, QRect twips);
QListWidget *listeFixe(QWidget *parent, const char *nom, QRect twips);
QGroupBox *cadre(QWidget *parent, const char *nom, const QString &titre, QRect twips);
QComboBox *combo(QWidget *parent, const char *nom, QRect twips);
void metTexte(QLineEdit *boite, const QString &texte);
void metTexte(QComboBox *boite, const QString &texte);
void metEntrees(QComboBox *boite, const QStringList &entrees);
void metLignes(QListWidget *liste, const QStringList &lignes, int courante);
// The text from its first character over its length without the blanks at
// both ends.
void selectionne(QWidget *controle);
// The row of the line the user clicked, -1 when none is selected.
int ligneChoisie(const QListWidget *liste);

}  // namespace zo::proto
