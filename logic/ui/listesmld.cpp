/*
 * Runs the two list dialogs on their state objects. In both, a line click, a button or an edit
 * goes to agit, which copies the text boxes into etat, runs the handler, shows the state again
 * through montreEtat and then calls apresAction. ListSET also reports typing and focus, so its
 * agit refuses nested calls. Quitter bypasses all this and rejects the dialog directly.
 */
#include "listesmld.h"

#include <QEvent>
#include <QSignalBlocker>

#include "texte.h"
#include "controlesmld.h"
#include "twips.h"

namespace zo::logique {

namespace {

// The line clicked, or -1.
int ligneChoisie(QListWidget *liste) {
  // The lists keep Qt's default single selection, so the first selected item is the only one.
  // After the selection is cleared the result is -1, which the callers ignore.
  const auto choisis = liste->selectedItems();
  return choisis.isEmpty() ? -1 : liste->row(choisis.first());
}

}  // namespace

void remplitListe(QListWidget *liste, const ListeTriee &lignes) {
  const QSignalBlocker b(liste);
  liste->clear();
  // Rows are added in the order of the sorted lines, so a row number in the widget is also the
  // line number handed to Liste_Click.
  for (const QString &l : lignes.lignes()) liste->addItem(RTrim(logique::LigneListe::depuisTexte(l).nom));
}

// ---- Listrec --------------------------------------------------------------------------

Listrec::Listrec(ModeleMLD &modele, QWidget *parent) : QDialog(parent), etat(modele) {
  setObjectName(QStringLiteral("Listrec"));
  setWindowTitle(etat.Caption);
  setModal(true);
  tailleForme(this, QSize(4200, 4500));
  Liste = new QListWidget(this);
  Liste->setObjectName(QStringLiteral("Liste"));
  Liste->setGeometry(pixels(QRect(120, 120, 3960, 2760)));
  etiquette(this, etat.Etiquette1, QRect(120, 3030, 1000, 300));
  rec = new QLineEdit(this);
  rec->setObjectName(QStringLiteral("rec"));
  rec->setGeometry(pixels(QRect(1140, 3000, 2940, 330)));
  Commande1 = bouton(this, QStringLiteral("Commande1"), QStringLiteral("&Valider"), QRect(600, 3600, 1275, 420));
  Commande2 = bouton(this, QStringLiteral("Commande2"), QStringLiteral("&Quitter"), QRect(2280, 3600, 1275, 420));
  // This signal also comes when the arrow keys move the selection, but not when the line already
  // selected is clicked again.
  connect(Liste, &QListWidget::itemSelectionChanged, this, [this] {
    const int k = ligneChoisie(Liste);
    if (k >= 0) agit([this, k] { etat.Liste_Click(k); });
  });
  connect(Commande1, &QPushButton::clicked, this, [this] { agit([this] { etat.Commande1_Click(); }); });
  connect(Commande2, &QPushButton::clicked, this, &QDialog::reject);
  remplitListe(Liste, etat.Liste);
  montreEtat();
}

// apresAction runs after every action, a mere line click included, so the canvas follows while the
// dialog is still open.
void Listrec::agit(const std::function<void()> &handler) {
  etat.rec = rec->text();
  handler();
  montreEtat();
  if (apresAction) apresAction();
}

void Listrec::montreEtat() {
  // The count reveals a line added or removed but not one renamed: 5 lines with one changed are
  // still 5. The list is therefore also refilled whenever Commande1 is disabled. A refill loses
  // the highlighted line, so it is avoided otherwise.
  if (Liste->count() != etat.Liste.nombre() || !etat.Commande1Enabled) remplitListe(Liste, etat.Liste);
  // Written without comparing first, since no change signal of rec is connected and typing alone
  // never leads here.
  rec->setText(etat.rec);
  Commande1->setEnabled(etat.Commande1Enabled);
  if (etat.focus == ChampListe::Liste) Liste->setFocus();
  if (etat.focus == ChampListe::Nom) rec->setFocus();
  etat.focus = ChampListe::Aucun;
}

void Listrec::montre(ModeleMLD &modele, QWidget *parent, const std::function<void()> &apresAction) {
  Listrec d(modele, parent);
  d.apresAction = apresAction;
  d.exec();
}

// ---- ListSET --------------------------------------------------------------------------

ListSET::ListSET(ModeleMLD &modele, QWidget *parent) : QDialog(parent), etat(modele) {
  setObjectName(QStringLiteral("ListSET"));
  setWindowTitle(etat.Caption);
  setModal(true);
  tailleForme(this, QSize(4200, 5000));
  Liste = new QListWidget(this);
  Liste->setObjectName(QStringLiteral("Liste"));
  Liste->setGeometry(pixels(QRect(120, 120, 3960, 2760)));
  etiquette(this, etat.Etiquette1, QRect(120, 3030, 1000, 300));
  nomset = new QLineEdit(this);
  nomset->setObjectName(QStringLiteral("nomset"));
  nomset->setGeometry(pixels(QRect(1140, 3000, 2940, 330)));
  descSET = new QLineEdit(this);
  descSET->setObjectName(QStringLiteral("descSET"));
  descSET->setGeometry(pixels(QRect(120, 3450, 3960, 330)));
  Commande1 = bouton(this, QStringLiteral("Commande1"), QStringLiteral("&Valider"), QRect(600, 4100, 1275, 420));
  Commande2 = bouton(this, QStringLiteral("Commande2"), QStringLiteral("&Quitter"), QRect(2280, 4100, 1275, 420));
  nomset->installEventFilter(this);
  descSET->installEventFilter(this);
  connect(Liste, &QListWidget::itemSelectionChanged, this, [this] {
    const int k = ligneChoisie(Liste);
    if (k >= 0) agit([this, k] { etat.Liste_Click(k); });
  });
  connect(nomset, &QLineEdit::textEdited, this, [this] { agit([this] { etat.nomset_Change(); }); });
  connect(descSET, &QLineEdit::textEdited, this, [this] { agit([this] { etat.descSET_Change(); }); });
  connect(Commande1, &QPushButton::clicked, this, [this] { agit([this] { etat.Commande1_Click(); }); });
  connect(Commande2, &QPushButton::clicked, this, &QDialog::reject);
  // Needed before montreEtat, which in this dialog fills the list only when Commande1 is disabled.
  remplitListe(Liste, etat.Liste);
  montreEtat();
}

bool ListSET::eventFilter(QObject *objet, QEvent *evenement) {
  // Queued so that the focus change is complete before the handler runs. The call belongs to the
  // dialog, so it is discarded if the dialog is destroyed first.
  if (evenement->type() == QEvent::FocusIn && (objet == nomset || objet == descSET))
    QMetaObject::invokeMethod(
        this, [this, objet] { agit([this, objet] { objet == nomset ? etat.nomset_GotFocus() : etat.descSET_GotFocus(); }); },
        Qt::QueuedConnection);
  return QDialog::eventFilter(objet, evenement);
}

void ListSET::agit(const std::function<void()> &handler) {
  // A call arriving while a handler or the refresh is at work is dropped, not postponed. The flag
  // is released before apresAction.
  if (occupe_) return;
  occupe_ = true;
  etat.nomset = nomset->text();
  etat.descSET = descSET->text();
  handler();
  montreEtat();
  occupe_ = false;
  if (apresAction) apresAction();
}

void ListSET::montreEtat() {
  if (!etat.Commande1Enabled) remplitListe(Liste, etat.Liste);
  // Every keystroke passes here through agit, and setText would send the caret to the end; an
  // equal text is therefore not written.
  if (nomset->text() != etat.nomset) nomset->setText(etat.nomset);
  if (descSET->text() != etat.descSET) descSET->setText(etat.descSET);
  Commande1->setEnabled(etat.Commande1Enabled);
  if (etat.focus == ChampListe::Liste) Liste->setFocus();
  if (etat.focus == ChampListe::Nom) nomset->setFocus();
  // Focus and selection requests are cleared once served, or the next keystroke would trigger them
  // again.
  etat.focus = ChampListe::Aucun;
  if (etat.selection == ChampListe::Nom) nomset->selectAll();
  if (etat.selection == ChampListe::Description) descSET->selectAll();
  etat.selection = ChampListe::Aucun;
}

void ListSET::montre(ModeleMLD &modele, QWidget *parent, const std::function<void()> &apresAction) {
  ListSET d(modele, parent);
  d.apresAction = apresAction;
  d.exec();
}

}  // namespace zo::logique

#include "moc_listesmld.cpp"
