#pragma once
// Patience, the small wait form of the diagram editors: shown modal by a
// command that rescales or recomposes every object, it runs the job the
// command left pending when it gets the focus, then closes itself.

#include <QDialog>
#include <QLabel>
#include <functional>

namespace zo {

class Patience : public QDialog {
  Q_OBJECT
 public:
  // `titre` is the editor's caption, `etiquette` the size of the panel in
  // twips, `travail` the job.
  Patience(const QString &titre, const QSize &etiquette, std::function<void()> travail, QWidget *parent = nullptr);

  QLabel *Etiquette1 = nullptr;

  // Shows the form modal; it returns once the job has run.
  static void montre(const QString &titre, const QSize &etiquette, std::function<void()> travail, QWidget *parent);

 public Q_SLOTS:
  void Form_GotFocus();

 protected:
  void showEvent(QShowEvent *evenement) override;

 private:
  std::function<void()> travail_;
  bool fait_ = false;
};

}  // namespace zo
