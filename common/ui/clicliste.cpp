#include "clicliste.h"

#include <QEvent>
#include <QPointer>

namespace zo {

namespace {

// Follows one list: the row a change of the current entry has already
// clicked since the last press of the mouse, so that the click which ends
// that press does not click it twice.
class SuiviClic : public QObject {
 public:
  SuiviClic(QListWidget *liste, std::function<void(int)> clic)
      : QObject(liste), liste_(liste), clic_(std::move(clic)) {
    liste->viewport()->installEventFilter(this);
    connect(liste, &QListWidget::currentRowChanged, this, [this](int ligne) {
      QListWidgetItem *entree = liste_->item(ligne);
      if (!entree || !entree->isSelected() || !liste_->hasFocus()) return;
      deja_ = ligne;
      clique(ligne);
    });
    connect(liste, &QListWidget::itemClicked, this, [this](QListWidgetItem *entree) {
      const int ligne = liste_->row(entree);
      if (ligne < 0 || ligne == deja_) return;
      clique(ligne);
    });
  }

  bool eventFilter(QObject *objet, QEvent *evenement) override {
    const QEvent::Type t = evenement->type();
    if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick) deja_ = -1;
    return QObject::eventFilter(objet, evenement);
  }

 private:
  void clique(int ligne) {
    if (enCours_) return;
    enCours_ = true;
    const QPointer<SuiviClic> vivant(this);
    clic_(ligne);
    if (vivant) enCours_ = false;
  }

  QListWidget *liste_;
  std::function<void(int)> clic_;
  int deja_ = -1;
  bool enCours_ = false;
};

}  // namespace

void surClicListe(QListWidget *liste, std::function<void(int)> clic) { new SuiviClic(liste, std::move(clic)); }

}  // namespace zo
