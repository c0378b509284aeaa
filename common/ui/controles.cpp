#include "controles.h"

#include "couleurs.h"
#include "filtreapplication.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QVariant>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace zo {

QFont police(const QString &nom, double taille, bool gras, bool italique) {
  installePolicesDeRemplacement();
  installeReglageTextes();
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

QString sansMnemonique(const QString &texte) {
  QString s;
  s.reserve(texte.size());
  for (qsizetype k = 0; k < texte.size(); ++k) {
    if (texte[k] == QLatin1Char('&') && k + 1 < texte.size()) ++k;
    s += texte[k];
  }
  return s;
}

// The room a label or a check box gives its text, and the text's width in
// font f.
struct Place {
  int disponible = 0, besoin = 0;
};

Place placeTexte(QWidget *w, const QFont &f) {
  const QFontMetrics fm(f);
  Place p;
  if (auto *l = qobject_cast<QLabel *>(w)) {
    if (l->wordWrap() || !l->pixmap().isNull() || l->text().isEmpty() || l->textFormat() == Qt::RichText ||
        (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
      return p;
    const QString texte = l->buddy() ? sansMnemonique(l->text()) : l->text();
    for (const QString &ligne : texte.split(QLatin1Char('\n'))) p.besoin = std::max(p.besoin, fm.horizontalAdvance(ligne));
    // The room QLabel asks for beside its text (its size hint): in a frame
    // with no indent, an "x" in all, half of it on each side, which keeps
    // the last letter's overhang off the frame.
    int retrait = 0;
    if (l->indent() < 0 && l->frameWidth() > 0 && (l->alignment() & (Qt::AlignLeft | Qt::AlignRight)))
      retrait = fm.horizontalAdvance(QLatin1Char('x')) - 2 * l->margin();
    else if (l->indent() > 0 && (l->alignment() & (Qt::AlignLeft | Qt::AlignRight)))
      retrait = l->indent();
    p.disponible = l->contentsRect().width() - 2 * l->margin() - retrait;
  } else if (auto *b = qobject_cast<QAbstractButton *>(w); b && (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w))) {
    if (b->text().isEmpty()) return p;
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    const auto element = qobject_cast<QCheckBox *>(w) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
    p.besoin = fm.horizontalAdvance(sansMnemonique(b->text()));
    p.disponible = b->style()->subElementRect(element, &o, b).width();
  }
  return p;
}

// Set on a label whose face is never narrowed.
constexpr char kPoliceGardee[] = "zoPoliceGardee";
// The face of a control before our narrowing of its caption.
constexpr char kPoliceAvant[] = "zoPoliceAvantEtirement";
// The alignment a path panel was designed with.
constexpr char kAlignementDessine[] = "zoAlignementDessine";
// The narrowest a path panel draws its path, in percent of its face.
constexpr int kEtirementChemin = 75;
// Set on a label that shows the user's text, "&" included.
constexpr char kTexteLitteral[] = "zoTexteLitteral";
// The text a box showed when it was last drawn.
constexpr char kTexteVu[] = "zoTexteVu";

// Whether a "&" in the label's text is the user's: a label marked so, or
// one of a message or input box, whose text is the program's message.
bool montreEsperluette(const QLabel *label) {
  if (label->property(kTexteLitteral).toBool()) return true;
  const QWidget *forme = label->window();
  return forme && (forme->inherits("QMessageBox") || forme->inherits("QInputDialog"));
}

// The forms were designed in a bitmap face narrower than any installed one:
// a caption wider than its control is drawn in the same face narrowed just
// enough, never cut. Its buddy is given to a label with a mnemonic: the
// control after it in the tab order, as a form's label does.
class ReglageTextes : public QObject {
 public:
  bool eventFilter(QObject *objet, QEvent *evenement) override {
    const QEvent::Type type = evenement->type();
    if (type == QEvent::Paint) {
      if (auto *boite = qobject_cast<QLineEdit *>(objet)) montreDebut(boite);
      return false;
    }
    if (type == QEvent::FocusOut) {
      quitteListe(objet, static_cast<QFocusEvent *>(evenement)->reason());
      return false;
    }
    if (type != QEvent::Polish && type != QEvent::Show) return false;
    auto *w = qobject_cast<QWidget *>(objet);
    if (type == QEvent::Show && w && w->isWindow()) {
      if (auto *liste = qobject_cast<QComboBox *>(w->parentWidget())) ouvreListe(liste);
    }
    if (!w || !(qobject_cast<QLabel *>(w) || qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)))
      return false;
    // A message box lays its text out itself, wrapped at the face's size.
    if (w->window() && w->window()->inherits("QMessageBox")) return false;
    if (auto *l = qobject_cast<QLabel *>(w); l && type == QEvent::Polish) lieBuddy(l);
    ajuste(w);
    return false;
  }

 private:
  static void lieBuddy(QLabel *label) {
    if (montreEsperluette(label)) return;
    if (!aUneMnemonique(label->text()) || (label->buddy() && label->buddy() != label->parentWidget())) return;
    QWidget *forme = label->window();
    for (QWidget *w = label->nextInFocusChain(); w && w != label; w = w->nextInFocusChain()) {
      if (w->window() != forme || qobject_cast<QLabel *>(w) || !(w->focusPolicy() & Qt::TabFocus)) continue;
      label->setBuddy(w);
      return;
    }
    // No control to take the focus: the letter still shows underlined.
    if (label->parentWidget()) label->setBuddy(label->parentWidget());
  }

  // Whether the user is typing in the box: it has the focus, or would have
  // it once its window is active again (a message box just closed, the
  // window manager not yet done giving the window back its focus).
  static bool saisieEnCours(const QLineEdit *boite) {
    if (boite->hasFocus()) return true;
    const QWidget *cible = boite;
    while (cible->focusProxy()) cible = cible->focusProxy();
    const QWidget *fenetre = boite->window();
    return fenetre && fenetre->focusWidget() && (fenetre->focusWidget() == cible || fenetre->focusWidget() == boite);
  }

  // A box whose text the program changed while the user was elsewhere
  // shows that text from its start, as a text set in a form does, not
  // scrolled to its end; the text the user leaves keeps its place, and so
  // does the caret of the box the user is typing in.
  static void montreDebut(QLineEdit *boite) {
    const QVariant vu = boite->property(kTexteVu);
    if (vu.isValid() && vu.toString() == boite->text()) return;
    boite->setProperty(kTexteVu, boite->text());
    // A text the program selected stays selected, for the user to type over.
    if (!saisieEnCours(boite) && !boite->hasSelectedText() && boite->cursorPosition() != 0) boite->setCursorPosition(0);
  }

  // A combo box the focus leaves shows its text from its start, whatever
  // the user picked or typed in it.
  static void quitteListe(QObject *objet, Qt::FocusReason raison) {
    if (raison == Qt::PopupFocusReason || raison == Qt::ActiveWindowFocusReason) return;
    auto *liste = qobject_cast<QComboBox *>(objet);
    if (!liste && qobject_cast<QLineEdit *>(objet)) liste = qobject_cast<QComboBox *>(objet->parent());
    if (liste && liste->lineEdit()) liste->lineEdit()->setCursorPosition(0);
  }

  // The list of a combo box whose text the program or the user set opens
  // on the entry that text names, whatever entry was picked last: the
  // arrows and Enter go on from what the box shows. A text naming no entry
  // opens the list with none highlighted.
  static void ouvreListe(QComboBox *liste) {
    if (!liste->isEditable() || !liste->view() || !liste->view()->selectionModel()) return;
    const QString texte = liste->currentText();
    int i = liste->currentIndex();
    if (i < 0 || liste->itemText(i) != texte) {
      i = liste->findText(texte, Qt::MatchExactly | Qt::MatchCaseSensitive);
      if (i < 0) i = liste->findText(texte, Qt::MatchFixedString);
    }
    QItemSelectionModel *selection = liste->view()->selectionModel();
    if (i < 0) {
      selection->clear();
      return;
    }
    const QModelIndex entree = liste->model()->index(i, liste->modelColumn(), liste->rootModelIndex());
    selection->setCurrentIndex(entree, QItemSelectionModel::ClearAndSelect);
  }

  static void ajuste(QWidget *w) {
    if (w->property(kPoliceGardee).toBool()) return;
    // The face before any narrowing of ours.
    const char *kAvant = kPoliceAvant;
    const bool etire = w->property(kAvant).isValid();
    QFont f = etire ? w->property(kAvant).value<QFont>() : w->font();
    const Place p = placeTexte(w, f);
    if (p.besoin <= p.disponible || p.disponible <= 0) {
      if (etire) {
        w->setFont(f);
        w->setProperty(kAvant, QVariant());
      }
      return;
    }
    if (!etire) w->setProperty(kAvant, f);
    // Narrowed by whole percents, down to half the width at most.
    int etirement = std::max(50, 100 * p.disponible / p.besoin);
    f.setStretch(etirement);
    while (etirement > 50 && placeTexte(w, f).besoin > p.disponible) f.setStretch(--etirement);
    w->setFont(f);
  }
};

}  // namespace

void installeReglageTextes() { installeFiltreApplication<ReglageTextes>(); }

void gardePolice(QLabel *label) { label->setProperty(kPoliceGardee, true); }

void afficheChemin(QLabel *panneau, const QString &chemin) {
  // The panel's own face, before any narrowing.
  gardePolice(panneau);
  if (!panneau->property(kPoliceAvant).isValid()) panneau->setProperty(kPoliceAvant, panneau->font());
  QFont f = panneau->property(kPoliceAvant).value<QFont>();
  texteLitteral(panneau);
  if (!panneau->property(kAlignementDessine).isValid())
    panneau->setProperty(kAlignementDessine, static_cast<int>(panneau->alignment()));
  const auto dessine = static_cast<Qt::Alignment>(panneau->property(kAlignementDessine).toInt());
  panneau->setText(chemin);
  panneau->setToolTip(chemin);
  // A path a little too long is drawn narrowed, down to kEtirementChemin
  // percent; longer still, from the panel's right edge, so that its start
  // goes out of sight rather than its end.
  Place p = placeTexte(panneau, f);
  if (p.besoin > p.disponible && p.disponible > 0) {
    int etirement = std::max(kEtirementChemin, 100 * p.disponible / p.besoin);
    f.setStretch(etirement);
    while (etirement > kEtirementChemin && (p = placeTexte(panneau, f)).besoin > p.disponible) f.setStretch(--etirement);
    p = placeTexte(panneau, f);
  }
  panneau->setFont(f);
  const bool tient = p.besoin <= p.disponible || p.disponible <= 0;
  panneau->setAlignment(tient ? dessine : (dessine & Qt::AlignVertical_Mask) | Qt::AlignRight);
}

void texteLitteral(QLabel *label) {
  label->setProperty(kTexteLitteral, true);
  label->setTextFormat(Qt::PlainText);
  // A buddy makes QLabel take "&" as a marker: only the stand-in parent
  // that lieMnemonique gave goes.
  if (label->buddy() && label->buddy() == label->parentWidget()) label->setBuddy(nullptr);
}

void lieMnemonique(QLabel *label) {
  installeReglageTextes();
  if (!aUneMnemonique(label->text()) || label->buddy() || montreEsperluette(label)) return;
  // The parent stands in until the form is shown, so that the letter shows
  // underlined from the start.
  if (label->parentWidget()) label->setBuddy(label->parentWidget());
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
  if (creux) texteLitteral(p);
  return p;
}

}  // namespace zo
