/*
 * Keeps two lists and their buttons in step with `etat`, which decides what each action does. The
 * slots all go through gere, which reads the selections into the state, runs one handler, writes
 * the state back to the controls and closes the dialog if the state asks for it. The lists'
 * signals are blocked while they are written, because those signals are what calls the slots. A
 * handler can call etat.rafraichit to show its progress before it returns.
 */
#include "acsupp.h"

#include <QCoreApplication>
#include <QSignalBlocker>

#include "controles.h"
#include "dialoguedefinition.h"

namespace zo::proto {

namespace {

QListWidget *liste(QWidget *parent, const char *nom, QRect twips) {
  auto *l = cree<QListWidget>(parent, nom, twips);
  l->setSelectionMode(QAbstractItemView::ExtendedSelection);
  return l;
}

// Selecting lines by code raises itemSelectionChanged just as the user does; without the blocker a
// refresh would call gere, which refreshes again.
void montreListe(QListWidget *widget, const ListeChoix &liste) {
  const QSignalBlocker bloque(widget);
  // Equal counts replace the texts in place, so the list is not emptied and keeps its scroll
  // position. Taking one line out of five gives 4 against 5, and the list is refilled.
  if (widget->count() != liste.nombre()) {
    widget->clear();
    widget->addItems(liste.entrees());
  } else {
    for (int i = 0; i < liste.nombre(); ++i) widget->item(i)->setText(liste.at(i));
  }
  for (int i = 0; i < liste.nombre(); ++i) widget->item(i)->setSelected(liste.selectionnee(i));
}

// Stops at the shorter of the two: with 5 entries in the state and 3 lines shown, the first 3
// selections are copied and item(i) is never null.
void litListe(const QListWidget *widget, ListeChoix &liste) {
  for (int i = 0; i < liste.nombre() && i < widget->count(); ++i) liste.selectionne(i, widget->item(i)->isSelected());
}

}  // namespace

Acsupp::Acsupp(const QString &dossier, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      etat(dossier) {
  setObjectName(QStringLiteral("acsupp"));
  setWindowTitle(QStringLiteral("Suppression de programmes générés"));
  setModal(true);
  tailleForme(this, QSize(6975, 4845));

  Etiquette1 = panneau(this, "Etiquette1", QStringLiteral("Vous pouvez supprimer un ou plusieurs programmes..."),
                       {120, 120, 6735, 420});
  Etiquette1->setAlignment(Qt::AlignCenter);
  Etiquette2 =
      panneau(this, "Etiquette2", QStringLiteral("     Programmes                   existants"), {120, 660, 2655, 300});
  faclist = liste(this, "faclist", {120, 990, 2655, 2940});
  Cde_Ajout = bouton(this, "Cde_Ajout", QStringLiteral("&Ajouter >>"), {2940, 1560, 1095, 435});
  Cde_Enleve = bouton(this, "Cde_Enleve", QStringLiteral("<< &Enlever"), {2940, 2640, 1095, 435});
  Etiquette3 = panneau(this, "Etiquette3", QStringLiteral("     Programmes                 à supprimer"),
                       {4200, 660, 2655, 300});
  intlist = liste(this, "intlist", {4200, 990, 2655, 2940});
  Cde_Inter = bouton(this, "Cde_Inter", QStringLiteral("&Supprimer"), {1200, 4140, 1455, 495});
  Cde_Quit = bouton(this, "Cde_Quit", QStringLiteral("&Quitter"), {4320, 4140, 1455, 495});
  connect(faclist, &QListWidget::itemSelectionChanged, this, &Acsupp::faclist_Click);
  connect(intlist, &QListWidget::itemSelectionChanged, this, &Acsupp::intlist_Click);
  connect(Cde_Ajout, &QPushButton::clicked, this, &Acsupp::Cde_Ajout_Click);
  connect(Cde_Enleve, &QPushButton::clicked, this, &Acsupp::Cde_Enleve_Click);
  connect(Cde_Inter, &QPushButton::clicked, this, &Acsupp::Cde_Inter_Click);
  connect(Cde_Quit, &QPushButton::clicked, this, &Acsupp::Cde_Quit_Click);

  etat.rafraichit = [this] {
    montreEtat();
    // Repaints without accepting clicks or keys, so no slot is started by the user while a handler
    // is still at work.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
  // The callback above is set first, so the state has it from its first handler on.
  etat.Form_Load();
  montreEtat();
}

void Acsupp::montreEtat() {
  montreListe(faclist, etat.faclist);
  montreListe(intlist, etat.intlist);
  Cde_Ajout->setEnabled(etat.Cde_AjoutEnabled);
  Cde_Enleve->setEnabled(etat.Cde_EnleveEnabled);
  Cde_Inter->setEnabled(etat.Cde_InterEnabled);
}

void Acsupp::litSelections() {
  litListe(faclist, etat.faclist);
  litListe(intlist, etat.intlist);
}

// The selections are read before the handler because the state has no other source for them, and
// shown after it because the handler may change the lists. `gestionnaire` is a member of
// EtatAcsupp, called on `etat`.
void Acsupp::gere(void (EtatAcsupp::*gestionnaire)()) {
  litSelections();
  (etat.*gestionnaire)();
  montreEtat();
  // accept() is used whichever handler set `ferme`, so the dialog's result does not tell whether a
  // program was deleted.
  if (etat.ferme) accept();
}

void Acsupp::faclist_Click() { gere(&EtatAcsupp::faclist_Click); }
void Acsupp::intlist_Click() { gere(&EtatAcsupp::intlist_Click); }
void Acsupp::Cde_Ajout_Click() { gere(&EtatAcsupp::Cde_Ajout_Click); }
void Acsupp::Cde_Enleve_Click() { gere(&EtatAcsupp::Cde_Enleve_Click); }
void Acsupp::Cde_Inter_Click() { gere(&EtatAcsupp::Cde_Inter_Click); }
void Acsupp::Cde_Quit_Click() { gere(&EtatAcsupp::Cde_Quit_Click); }

}  // namespace zo::proto

#include "moc_acsupp.cpp"
