#pragma once
// A directory list: the folders from the root down to the open one, then
// its subfolders, each indented by its depth. Opening an entry (double
// click or Enter) makes it the open folder and signals the change.

#include <QListWidget>

namespace zo::lanceur {

class ListeDossiers : public QListWidget {
  Q_OBJECT
 public:
  explicit ListeDossiers(QWidget *parent = nullptr);

  QString chemin() const { return chemin_; }
  // Opens a folder; `signale` sends Change.
  void setChemin(const QString &chemin, bool signale = false);

 Q_SIGNALS:
  void Change(const QString &chemin);

 private:
  QString chemin_;
};

}  // namespace zo::lanceur
