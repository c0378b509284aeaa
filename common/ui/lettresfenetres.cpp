#include "lettresfenetres.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QList>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>

#include "filtreapplication.h"

namespace zo {

namespace {

// The part of its window a widget belongs to: its document window, or the
// window itself.
QWidget *pieceDe(QWidget *w) {
  for (; w; w = w->parentWidget())
    if (qobject_cast<QMdiSubWindow *>(w) || w->isWindow()) return w;
  return nullptr;
}

// The window whose menu bar shares the keyboard of `piece`: the main window
// round a document window. (A window of its own, a dialog over the main
// window, is alone in the keyboard while it is active.)
QWidget *hoteDe(QWidget *piece) { return qobject_cast<QMdiSubWindow *>(piece) ? piece->window() : nullptr; }

int lettre(const QString &texte) {
  const QKeySequence s = QKeySequence::mnemonic(texte);
  return s.isEmpty() ? 0 : static_cast<int>(s[0].key());
}

bool enService(const QWidget *w) { return w->isVisible() && w->isEnabled(); }

// Whether `w` answers Alt+`touche`: a button showing that letter, a label
// showing it before a control that takes the focus, a group box.
bool repond(QWidget *w, int touche) {
  if (!enService(w)) return false;
  if (const auto *b = qobject_cast<QAbstractButton *>(w)) return lettre(b->text()) == touche;
  if (const auto *g = qobject_cast<QGroupBox *>(w)) return lettre(g->title()) == touche;
  if (const auto *l = qobject_cast<QLabel *>(w)) {
    const QWidget *suivant = l->buddy();
    return suivant && suivant != l->parentWidget() && enService(suivant) && suivant->focusPolicy() != Qt::NoFocus &&
           l->textFormat() != Qt::PlainText && lettre(l->text()) == touche;
  }
  return false;
}

bool piecePorte(QWidget *piece, int touche) {
  const QList<QWidget *> controles = piece->findChildren<QWidget *>();
  return std::any_of(controles.begin(), controles.end(), [&](QWidget *w) { return repond(w, touche); });
}

// The menu bars of `fenetre` itself (not of the windows it owns).
QList<QMenuBar *> barresDe(QWidget *fenetre) {
  QList<QMenuBar *> barres = fenetre->findChildren<QMenuBar *>();
  barres.removeIf([fenetre](const QMenuBar *b) { return b->window() != fenetre; });
  return barres;
}

// The program's style, with the menu bar answering Alt alone (pressed and
// released with no other key): its first title is highlighted, then the
// arrows, a title's letter or Escape.
class StyleBarreMenus : public QProxyStyle {
 public:
  StyleBarreMenus() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
  int styleHint(StyleHint indice, const QStyleOption *option, const QWidget *widget,
                QStyleHintReturn *retour) const override {
    if (indice == SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(indice, option, widget, retour);
  }
};

QStyle *styleBarreMenus() {
  static QPointer<QStyle> style;
  if (!style) style = new StyleBarreMenus;
  return style;
}

// F10 is Alt alone: the focus widget is sent Alt pressed then released, as
// the keyboard sends them (a key press sent by the program is first offered
// as a shortcut, as a typed one).
void menuAuClavier(QWidget *focus) {
  QKeyEvent appui(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
  QCoreApplication::sendEvent(focus, &appui);
  QKeyEvent lache(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
  QCoreApplication::sendEvent(focus, &lache);
}

// Qt sends an Alt+letter first to the focus widget as a chance to keep it
// (ShortcutOverride), then looks the letter up among the shortcuts of the
// active window and sends it to the one found (Shortcut), or to the focus
// widget as a key press when none is. The menu bars the child's letter must
// not reach are set aside (disabled, which the look-up skips, untouched on
// screen) between those two steps only.
class LettresFenetres : public QObject {
 public:
  bool eventFilter(QObject *objet, QEvent *evenement) override {
    switch (evenement->type()) {
      case QEvent::ShortcutOverride:
        // Offered to the focus widget (the window when none has the focus),
        // then to its parents: the first widget decides.
        if (objet->isWidgetType() && evenement != offerte_) {
          rend();
          offerte_ = evenement;
          QWidget *focus = QApplication::focusWidget();
          retient(focus ? focus : static_cast<QWidget *>(objet), static_cast<QKeyEvent *>(evenement));
        }
        break;
      case QEvent::KeyPress:
        rend();
        if (auto *menu = qobject_cast<QMenu *>(objet); menu && lettreMenu(menu, static_cast<QKeyEvent *>(evenement)))
          return true;
        if (objet == QApplication::focusWidget() &&
            (ouvreMenu(static_cast<QKeyEvent *>(evenement)) || lettreSansReponse(static_cast<QKeyEvent *>(evenement))))
          return true;
        break;
      case QEvent::Shortcut:
      case QEvent::KeyRelease: rend(); break;
      case QEvent::Show:
        if (auto *barre = qobject_cast<QMenuBar *>(objet); barre && barre->style() != styleBarreMenus())
          barre->setStyle(styleBarreMenus());
        break;
      default: break;
    }
    return QObject::eventFilter(objet, evenement);
  }

 private:
  void retient(QWidget *depart, const QKeyEvent *touche) {
    if ((touche->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::AltModifier) return;
    QWidget *piece = pieceDe(depart);
    QWidget *hote = piece ? hoteDe(piece) : nullptr;
    if (!hote || !piecePorte(piece, touche->key())) return;
    for (QMenuBar *barre : barresDe(hote)) {
      if (piece->isAncestorOf(barre) || !barre->isEnabled()) continue;
      barre->setAttribute(Qt::WA_Disabled, true);
      misDeCote_ << barre;
    }
  }

  // F10: the menu bar of the window, or of the main window round the child
  // the focus is in, answers the keyboard (as after Alt alone); in the menu
  // bar, F10 gives the keyboard back.
  bool ouvreMenu(const QKeyEvent *touche) {
    if (touche->key() != Qt::Key_F10 || (touche->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    QWidget *focus = QApplication::focusWidget();
    if (!focus) return false;
    for (QMenuBar *barre : barresDe(focus->window())) {
      if (!enService(barre) || barre->actions().isEmpty()) continue;
      if (barre->style() != styleBarreMenus()) barre->setStyle(styleBarreMenus());
      menuAuClavier(focus);
      return true;
    }
    return false;
  }

  // An Alt+letter that no shortcut took reaches the focus widget as a key
  // press: a text box would type its letter. It types nothing; the
  // keyboard beeps. (A popup menu takes its letters itself.)
  static bool lettreSansReponse(const QKeyEvent *touche) {
    if ((touche->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::AltModifier) return false;
    if (touche->text().isEmpty() || !touche->text().at(0).isPrint() || QApplication::activePopupWidget()) return false;
    QApplication::beep();
    return true;
  }

  // A letter typed in an open menu goes to the entries showing it that can
  // be chosen: a greyed entry is passed over. One such entry is chosen (its
  // submenu opens); several take the highlight in turn. Qt counts the
  // greyed entries too, and cannot highlight them: a letter shared with a
  // greyed entry would stop there for ever. Left to Qt when no greyed entry
  // shows the letter.
  static bool lettreMenu(QMenu *menu, const QKeyEvent *touche) {
    if ((touche->modifiers() & ~(Qt::ShiftModifier | Qt::AltModifier | Qt::KeypadModifier)) != Qt::NoModifier)
      return false;
    if (touche->text().isEmpty() || !touche->text().at(0).isLetterOrNumber()) return false;
    const int cherchee = static_cast<int>(touche->text().at(0).toUpper().unicode());
    QList<QAction *> entrees;
    bool grisee = false;
    for (QAction *a : menu->actions()) {
      if (a->isSeparator() || !a->isVisible() || lettre(a->text()) != cherchee) continue;
      if (a->isEnabled()) entrees << a;
      else grisee = true;
    }
    if (!grisee) return false;
    if (entrees.size() == 1) {
      // Enter on the entry, as Qt chooses the one entry of a letter.
      menu->setActiveAction(entrees.first());
      QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QCoreApplication::sendEvent(menu, &entree);
    } else if (!entrees.isEmpty()) {
      const qsizetype courante = entrees.indexOf(menu->activeAction());
      menu->setActiveAction(entrees[(courante + 1) % entrees.size()]);
    }
    return true;
  }

  void rend() {
    for (const QPointer<QMenuBar> &barre : misDeCote_)
      if (barre) barre->setAttribute(Qt::WA_Disabled, false);
    misDeCote_.clear();
    offerte_ = nullptr;
  }

  QList<QPointer<QMenuBar>> misDeCote_;
  const QEvent *offerte_ = nullptr;  // the key being offered to the focus widget and its parents
};

}  // namespace

void installeLettresFenetres() { installeFiltreApplication<LettresFenetres>(); }

}  // namespace zo
