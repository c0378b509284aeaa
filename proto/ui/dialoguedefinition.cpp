/*
 * Runs the handlers of the definition dialogs one at a time between a read and a write of the
 * controls, and supplies the helpers that build and refresh those controls. User signals connected
 * by surClic, surLigne and surFrappe end in agit, while focus moves reach focusEntre through a
 * queued call. The met... helpers write only what differs, so showing the state after each
 * keystroke does not disturb the box being typed in.
 */
#include "dialoguedefinition.h"

#include <QFocusEvent>
#include <QFontDatabase>
#include <QSignalBlocker>

#include "clicliste.h"
#include "texte.h"

namespace zo::proto {

DialogueDefinition::DialogueDefinition(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setModal(true);
}

// occupe_ turns away signals raised while a handler runs or the state is shown, and `ferme` those
// that come after closing was asked. The flag is dropped before done(), which ends the dialog as
// Accepted only if the state is `valide`.
void DialogueDefinition::agit(const std::function<void()> &handler) {
  if (occupe_ || suite().ferme) return;
  occupe_ = true;
  lit();
  handler();
  montreEtat();
  appliqueSuite();
  occupe_ = false;
  if (suite().ferme) done(suite().valide ? QDialog::Accepted : QDialog::Rejected);
}

// Each request is reset once handled, or the next handler would move the focus again. The
// selection comes after the focus, so that the focus change cannot undo it.
void DialogueDefinition::appliqueSuite() {
  SuiteForme &s = suite();
  if (s.focus != Saisie::Aucune) {
    if (QWidget *w = controle(s.focus)) w->setFocus(Qt::OtherFocusReason);
    s.focus = Saisie::Aucune;
  }
  if (s.selection != Saisie::Aucune) {
    if (QWidget *w = controle(s.selection)) selectionne(w);
    s.selection = Saisie::Aucune;
  }
}

void DialogueDefinition::surClic(QAbstractButton *bouton, const std::function<void()> &handler) {
  connect(bouton, &QAbstractButton::clicked, this, [this, handler] { agit(handler); });
}

// A move of the highlighted line by the keyboard is the same Click.
void DialogueDefinition::surLigne(QListWidget *liste, const std::function<void(int)> &handler) {
  surClicListe(liste, [this, handler](int k) { agit([handler, k] { handler(k); }); });
}

// textEdited is raised by typing and not by setText, so texts put back by the state do not run the
// handler.
void DialogueDefinition::surFrappe(QLineEdit *boite, const std::function<void()> &handler) {
  connect(boite, &QLineEdit::textEdited, this, [this, handler] { agit(handler); });
}

// A combo box must be editable before it is passed here, since its inner line edit, which is
// watched too, does not exist otherwise.
void DialogueDefinition::surveilleFocus(std::initializer_list<QWidget *> controles) {
  for (QWidget *w : controles) {
    w->installEventFilter(this);
    if (auto *c = qobject_cast<QComboBox *>(w); c && c->lineEdit()) c->lineEdit()->installEventFilter(this);
  }
}

// GotFocus runs once the focus move is over, so that a handler's message
// box never opens inside Qt's focus change; a message box or a popup taking
// the focus and giving it back is no move between controls.
bool DialogueDefinition::eventFilter(QObject *objet, QEvent *evenement) {
  if (evenement->type() == QEvent::FocusIn) {
    const auto *f = static_cast<QFocusEvent *>(evenement);
    if (f->reason() != Qt::ActiveWindowFocusReason && f->reason() != Qt::PopupFocusReason) {
      // A focus event seen on a combo box's inner line edit is reported as the combo box, the
      // control the dialog knows.
      QObject *controle = objet;
      if (auto *e = qobject_cast<QLineEdit *>(objet); e && qobject_cast<QComboBox *>(e->parent()))
        controle = e->parent();
      QMetaObject::invokeMethod(this, [this, controle] { focusEntre(controle); }, Qt::QueuedConnection);
    }
  }
  return QDialog::eventFilter(objet, evenement);
}

QPushButton *bouton(QWidget *parent, const char *nom, const QString &texte, QRect twips) {
  auto *b = cree<QPushButton>(parent, nom, twips);
  b->setText(texte);
  b->setAutoDefault(false);  // Enter in a box presses nothing
  return b;
}

QListWidget *listeFixe(QWidget *parent, const char *nom, QRect twips) {
  auto *l = cree<QListWidget>(parent, nom, twips);
  l->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  l->setSelectionMode(QAbstractItemView::SingleSelection);
  return l;
}

QGroupBox *cadre(QWidget *parent, const char *nom, const QString &titre, QRect twips) {
  auto *c = cree<QGroupBox>(parent, nom, twips);
  c->setTitle(titre);
  return c;
}

QComboBox *combo(QWidget *parent, const char *nom, QRect twips) {
  auto *c = cree<QComboBox>(parent, nom, twips);
  c->setEditable(true);
  // Enter must not add the typed text to the entries, which come from the state.
  c->setInsertPolicy(QComboBox::NoInsert);
  c->setCompleter(nullptr);  // the text stays as typed
  return c;
}

// setText moves the cursor to the end and drops the selection, even for the same text; a user
// typing in the middle of a word would lose the place.
void metTexte(QLineEdit *boite, const QString &texte) {
  if (boite->text() != texte) boite->setText(texte);
}

void metTexte(QComboBox *boite, const QString &texte) {
  if (boite->currentText() != texte) boite->setEditText(texte);
}

void metEntrees(QComboBox *boite, const QStringList &entrees) {
  QStringList actuelles;
  for (int i = 0; i < boite->count(); ++i) actuelles << boite->itemText(i);
  if (actuelles == entrees) return;
  // clear() empties the edit text and adding entries to an empty box shows the first of them, so
  // the text is saved here and put back at the end.
  const QString texte = boite->currentText();
  boite->clear();
  boite->addItems(entrees);
  boite->setEditText(texte);
}

void metLignes(QListWidget *liste, const QStringList &lignes, int courante) {
  // The lines are compared only when the counts agree, which keeps lignes[k] in range. An
  // unchanged list is not refilled and stays where it was scrolled.
  bool meme = liste->count() == lignes.size();
  for (int k = 0; meme && k < liste->count(); ++k) meme = liste->item(k)->text() == lignes[k];
  if (!meme) {
    liste->clear();
    liste->addItems(lignes);
  }
  if (courante < 0 || courante >= liste->count()) {
    liste->clearSelection();
  } else if (liste->currentRow() != courante) {
    liste->setCurrentRow(courante);
  }
}

void selectionne(QWidget *controle) {
  QLineEdit *e = qobject_cast<QLineEdit *>(controle);
  if (auto *c = qobject_cast<QComboBox *>(controle)) e = c->lineEdit();
  if (!e) return;
  // Trim only sets the length: "CLIENT  " has 8 characters and the first 6 are selected.
  e->setSelection(0, int(Trim(e->text()).size()));
}

// Reads the selection and not the current row, because clearSelection in metLignes leaves the
// current row set.
int ligneChoisie(const QListWidget *liste) {
  const QList<QListWidgetItem *> choisis = liste->selectedItems();
  return choisis.isEmpty() ? -1 : liste->row(choisis.first());
}

}  // namespace zo::proto

#include "moc_dialoguedefinition.cpp"
