#pragma once
// Patience, the small wait form of the conceptual editor: shown modal by a
// command of the Options menu that rescales or recomposes every object, it
// runs the job the menu left pending when it gets the focus, then closes.

#include <QDialog>
#include <QLabel>

#include "affichagemcd.h"

namespace zo::mcd {

class Patience : public QDialog {
  Q_OBJECT
 public:
  Patience(OptionsMCD &options, QWidget *parent = nullptr);

  QLabel *Etiquette1 = nullptr;

  // Shows the form modal; it returns once the job has run.
  static void montre(OptionsMCD &options, QWidget *parent);

 public Q_SLOTS:
  void Form_GotFocus();

 protected:
  void showEvent(QShowEvent *evenement) override;

 private:
  OptionsMCD &options_;
  bool fait_ = false;
};

}  // namespace zo::mcd
