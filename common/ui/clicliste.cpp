#include "clicliste.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

namespace zo {

namespace {

// End with no entry current (the list was refilled under the focus, a
// folder just opened) goes to the last entry, as from any other entry,
// where the list alone would take the first.
bool finSansEntreeCourante(QListWidget *liste, const QKeyEvent *touche) {
  if (touche->key() != Qt::Key_End || (touche->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier ||
      liste->currentRow() >= 0 || liste->count() == 0)
    return false;
  liste->setCurrentRow(liste->count() - 1, QItemSelectionModel::ClearAndSelect);
  return true;
}

// Runs `clic` unless a run of it is under way (a Click that moves or
// refills its own list is no second Click), and survives `clic` deleting
// the list.
class ClicDeListe : public QObject {
 public:
  ClicDeListe(QListWidget *liste, std::function<void(int)> clic)
      : QObject(liste), liste_(liste), clic_(std::move(clic)) {}

 protected:
  void clique(int ligne) {
    if (enCours_) return;
    enCours_ = true;
    const QPointer<ClicDeListe> vivant(this);
    clic_(ligne);
    if (vivant) enCours_ = false;
  }

  QListWidget *liste_;

 private:
  std::function<void(int)> clic_;
  bool enCours_ = false;
};

// Follows one list: its highlighted entry (the current row, selected or
// not), so that each change the keyboard or the mouse makes to it is one
// Click, and the row that change has already clicked since the last press
// of the mouse, so that the click which ends that press does not click it
// twice.
class SuiviClic : public ClicDeListe {
 public:
  // `quand`, when given, tells whether the list follows its highlighted
  // entry now; while it does not, the list's state is still followed.
  SuiviClic(QListWidget *liste, std::function<void(int)> clic, std::function<bool()> quand = {})
      : ClicDeListe(liste, std::move(clic)), actif_(std::move(quand)) {
    etat_ = etatListe();
    liste->installEventFilter(this);
    liste->viewport()->installEventFilter(this);
    // A keyboard move changes the current row and the selection in turn:
    // whichever comes first sees the new state, the other no change.
    connect(liste, &QListWidget::currentRowChanged, this, &SuiviClic::suit);
    connect(liste, &QListWidget::itemSelectionChanged, this, &SuiviClic::suit);
    connect(liste, &QListWidget::itemClicked, this, [this](QListWidgetItem *entree) {
      const int ligne = liste_->row(entree);
      if (ligne < 0 || ligne == deja_ || !actif()) return;
      clique(ligne);
    });
  }

  bool eventFilter(QObject *objet, QEvent *evenement) override {
    const QEvent::Type t = evenement->type();
    if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick) deja_ = -1;
    if (objet == liste_ && t == QEvent::KeyPress && actif()) {
      const auto *touche = static_cast<QKeyEvent *>(evenement);
      if (finSansEntreeCourante(liste_, touche) || choisitSurPlace(touche)) return true;
    }
    return QObject::eventFilter(objet, evenement);
  }

 private:
  bool actif() const { return !actif_ || actif_(); }

  // A move key that cannot move the current entry (Home on the first, End
  // on the last...) still selects it when it is not: the keyboard has
  // picked it where it stands.
  bool choisitSurPlace(const QKeyEvent *touche) {
    if ((touche->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    QListWidgetItem *entree = liste_->currentItem();
    if (!entree || entree->isSelected()) return false;
    const int ligne = liste_->currentRow();
    const bool premiere = ligne == 0, derniere = ligne == liste_->count() - 1;
    switch (touche->key()) {
      case Qt::Key_Home:
      case Qt::Key_Up:
      case Qt::Key_PageUp:
        if (!premiere) return false;
        break;
      case Qt::Key_End:
      case Qt::Key_Down:
      case Qt::Key_PageDown:
        if (!derniere) return false;
        break;
      default: return false;
    }
    liste_->setCurrentRow(ligne, QItemSelectionModel::ClearAndSelect);
    return true;
  }

  struct Etat {
    int ligne = -1;
    bool choisie = false;
    bool operator==(const Etat &) const = default;
  };

  Etat etatListe() const {
    const QListWidgetItem *entree = liste_->currentItem();
    return {liste_->currentRow(), entree && entree->isSelected()};
  }

  // A Click when the user selects the current entry, by moving to it or
  // where it stands (Space, Home or a letter on the entry already
  // current); in a list of several choices, also when he takes the current
  // entry out of the choice. The state is followed whatever changed it, so
  // that a change the program makes is never taken later for the user's.
  void suit() {
    const Etat avant = etat_;
    etat_ = etatListe();
    if (etat_ == avant || etat_.ligne < 0 || !liste_->hasFocus() || !actif()) return;
    const bool plusieurs = liste_->selectionMode() == QAbstractItemView::MultiSelection ||
                           liste_->selectionMode() == QAbstractItemView::ExtendedSelection;
    if (!etat_.choisie && !(plusieurs && etat_.ligne == avant.ligne)) return;
    deja_ = etat_.ligne;
    clique(etat_.ligne);
  }

  std::function<bool()> actif_;
  Etat etat_;
  int deja_ = -1;
};

// A list that acts on an entry the mouse designates (`signal`: a click or
// a double-click) and on the highlighted entry by Enter.
class EntreeListe : public ClicDeListe {
 public:
  // `quand`, when given, tells whether the list answers the mouse and
  // Enter now.
  EntreeListe(QListWidget *liste, std::function<void(int)> clic, void (QListWidget::*signal)(QListWidgetItem *),
              std::function<bool()> quand = {})
      : ClicDeListe(liste, std::move(clic)), actif_(std::move(quand)) {
    liste->installEventFilter(this);
    connect(liste, signal, this, [this](QListWidgetItem *entree) {
      const int ligne = liste_->row(entree);
      if (ligne >= 0 && actif()) clique(ligne);
    });
  }

  bool eventFilter(QObject *objet, QEvent *evenement) override {
    if (objet != liste_ || evenement->type() != QEvent::KeyPress || !actif())
      return QObject::eventFilter(objet, evenement);
    const auto *touche = static_cast<QKeyEvent *>(evenement);
    if (finSansEntreeCourante(liste_, touche)) return true;
    const bool entree = touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter;
    const int ligne = liste_->currentRow();
    if (!entree || (touche->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || ligne < 0)
      return QObject::eventFilter(objet, evenement);
    // A held key is one press, as a click is.
    if (touche->isAutoRepeat()) return true;
    // The entry as the mouse leaves it: highlighted. Enter stops here, so
    // that it does not also press the dialog's default button.
    liste_->setCurrentRow(ligne, QItemSelectionModel::ClearAndSelect);
    clique(ligne);
    return true;
  }

 private:
  bool actif() const { return !actif_ || actif_(); }

  std::function<bool()> actif_;
};

}  // namespace

void surClicListe(QListWidget *liste, std::function<void(int)> clic) { new SuiviClic(liste, std::move(clic)); }

void surClicOuEntree(QListWidget *liste, std::function<void(int)> clic) {
  new EntreeListe(liste, std::move(clic), &QListWidget::itemClicked);
}

void surClicSuiviOuEntree(QListWidget *liste, std::function<void(int)> clic, std::function<bool()> suit) {
  new SuiviClic(liste, clic, suit);
  new EntreeListe(liste, std::move(clic), &QListWidget::itemClicked, [suit] { return !suit(); });
}

void surActivation(QListWidget *liste, std::function<void(int)> ouvre) {
  new EntreeListe(liste, std::move(ouvre), &QListWidget::itemActivated);
}

}  // namespace zo
