#include "controles.h"

#include "couleurs.h"

#include <QEvent>

namespace zo {

QFont police(const QString &nom, double taille, bool gras, bool italique) {
  installePolicesDeRemplacement();
  QFont f(nom);
  f.setPointSizeF(taille);
  f.setBold(gras);
  f.setItalic(italique);
  return f;
}

namespace {

// A single "&" followed by a character (not "&&").
bool aUneMnemonique(const QString &texte) {
  for (qsizetype k = 0; k + 1 < texte.size(); ++k) {
    if (texte[k] != QLatin1Char('&')) continue;
    if (texte[k + 1] != QLatin1Char('&')) return true;
    ++k;
  }
  return false;
}

// Gives a label its buddy when it is first polished (shown), then lets go.
class LieurMnemoniques : public QObject {
 public:
  bool eventFilter(QObject *objet, QEvent *evenement) override {
    if (evenement->type() != QEvent::Polish) return false;
    auto *label = qobject_cast<QLabel *>(objet);
    if (!label) return false;
    label->removeEventFilter(this);
    QWidget *forme = label->window();
    for (QWidget *w = label->nextInFocusChain(); w && w != label; w = w->nextInFocusChain()) {
      if (w->window() != forme || qobject_cast<QLabel *>(w) || !(w->focusPolicy() & Qt::TabFocus)) continue;
      label->setBuddy(w);
      break;
    }
    return false;
  }
};

}  // namespace

void lieMnemonique(QLabel *label) {
  if (!aUneMnemonique(label->text()) || label->buddy()) return;
  static LieurMnemoniques lieur;
  if (label->parentWidget()) label->setBuddy(label->parentWidget());
  label->installEventFilter(&lieur);
}

QLabel *etiquette(QWidget *parent, const char *nom, const QString &texte, QRect twips) {
  auto *l = cree<QLabel>(parent, nom, twips);
  l->setText(texte);
  lieMnemonique(l);
  return l;
}

QLabel *panneau(QWidget *parent, const char *nom, const QString &texte, QRect twips, bool creux) {
  auto *p = etiquette(parent, nom, texte, twips);
  p->setFrameShape(QFrame::Panel);
  p->setFrameShadow(creux ? QFrame::Sunken : QFrame::Raised);
  return p;
}

}  // namespace zo
