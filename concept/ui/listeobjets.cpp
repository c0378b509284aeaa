#include "listeobjets.h"

#include <QFocusEvent>
#include <QSignalBlocker>

#include "texte.h"
#include "twips.h"

namespace zo::mcd {

ListeObjets::ListeObjets(ModeleConceptuel &modele, CanevasMCD &canevas, bool individus, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      etat(modele, canevas, individus) {
  setObjectName(individus ? QStringLiteral("ListInd") : QStringLiteral("ListRel"));
  setWindowTitle(individus ? QStringLiteral("Individus") : QStringLiteral("Relations"));
  setModal(true);
  tailleForme(this, QSize(4200, 4500));

  Liste = new QListWidget(this);
  Liste->setObjectName(QStringLiteral("Liste"));
  Liste->setGeometry(pixels(QRect(120, 120, 3960, 2760)));
  Etiquette1 = new QLabel(individus ? QStringLiteral("Individu:") : QStringLiteral("Relation:"), this);
  Etiquette1->setObjectName(QStringLiteral("Etiquette1"));
  Etiquette1->setGeometry(pixels(QRect(120, 3030, 1000, 300)));
  NomObjet = new QLineEdit(this);
  NomObjet->setObjectName(individus ? QStringLiteral("ind") : QStringLiteral("rel"));
  NomObjet->setGeometry(pixels(QRect(1140, 3000, 2940, 330)));
  Etiquette1->setBuddy(NomObjet);
  Commande1 = new QPushButton(QStringLiteral("&Valider"), this);
  Commande1->setObjectName(QStringLiteral("Commande1"));
  Commande1->setGeometry(pixels(QRect(600, 3600, 1275, 420)));
  Commande1->setAutoDefault(false);
  Commande2 = new QPushButton(QStringLiteral("&Quitter"), this);
  Commande2->setObjectName(QStringLiteral("Commande2"));
  Commande2->setGeometry(pixels(QRect(2280, 3600, 1275, 420)));
  Commande2->setAutoDefault(false);

  NomObjet->installEventFilter(this);
  connect(Liste, &QListWidget::itemClicked, this, &ListeObjets::Liste_Click);
  // A selection made by the user (click or arrow keys); the current row Qt
  // sets when the list gets the focus selects nothing and is no click.
  connect(Liste, &QListWidget::itemSelectionChanged, this, &ListeObjets::Liste_Click);
  connect(NomObjet, &QLineEdit::textEdited, this, &ListeObjets::NomObjet_Change);
  connect(Commande1, &QPushButton::clicked, this, &ListeObjets::Commande1_Click);
  connect(Commande2, &QPushButton::clicked, this, &ListeObjets::Commande2_Click);

  // Load
  etat.charge();
  montreEtat();
}

void ListeObjets::montreEtat() {
  {
    const QSignalBlocker b(Liste);
    bool meme = Liste->count() == etat.Liste.nombre();
    for (int k = 0; meme && k < Liste->count(); ++k)
      meme = Liste->item(k)->data(Qt::UserRole).toString() == etat.Liste.at(k);
    if (!meme) {
      Liste->clear();
      for (const QString &ligne : etat.Liste.lignes()) {
        // The index beyond column 50 only finds the object again.
        auto *item = new QListWidgetItem(RTrim(Left(ligne, 50)), Liste);
        item->setData(Qt::UserRole, ligne);
      }
    }
    if (Liste->currentRow() != etat.ListeIndex) Liste->setCurrentRow(etat.ListeIndex);
    if (etat.ListeIndex < 0) Liste->clearSelection();
    if (NomObjet->text() != etat.NomObjet) NomObjet->setText(etat.NomObjet);
    Commande1->setEnabled(etat.Commande1Enabled);
  }
  if (etat.focus != ChampListe::Aucun) {
    if (etat.focus == ChampListe::Liste)
      Liste->setFocus(Qt::OtherFocusReason);
    else
      NomObjet->setFocus(Qt::OtherFocusReason);
    etat.focus = ChampListe::Aucun;
  }
  if (etat.selection == ChampListe::NomObjet) NomObjet->selectAll();
  etat.selection = ChampListe::Aucun;
}

void ListeObjets::agit(const std::function<void()> &handler) {
  if (occupe_ || etat.ferme) return;
  occupe_ = true;
  etat.NomObjet = NomObjet->text();
  const QList<QListWidgetItem *> choisis = Liste->selectedItems();
  etat.ListeIndex = choisis.isEmpty() ? -1 : Liste->row(choisis.first());
  handler();
  montreEtat();
  occupe_ = false;
  if (apresAction) apresAction();
  if (etat.ferme) done(QDialog::Accepted);
}

bool ListeObjets::eventFilter(QObject *objet, QEvent *evenement) {
  if (objet == NomObjet && evenement->type() == QEvent::FocusIn) {
    const auto r = static_cast<QFocusEvent *>(evenement)->reason();
    if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
      QMetaObject::invokeMethod(this, [this] { agit([this] { etat.NomObjet_GotFocus(); }); }, Qt::QueuedConnection);
  }
  return QDialog::eventFilter(objet, evenement);
}

void ListeObjets::Liste_Click() {
  const QList<QListWidgetItem *> choisis = Liste->selectedItems();
  if (choisis.isEmpty()) return;
  const int k = Liste->row(choisis.first());
  if (k >= 0) agit([this, k] { etat.Liste_Click(k); });
}

void ListeObjets::NomObjet_Change() { agit([this] { etat.NomObjet_Change(); }); }

void ListeObjets::Commande1_Click() { agit([this] { etat.Commande1_Click(); }); }

void ListeObjets::Commande2_Click() { agit([this] { etat.Commande2_Click(); }); }

ListInd::ListInd(ModeleConceptuel &modele, CanevasMCD &canevas, QWidget *parent)
    : ListeObjets(modele, canevas, true, parent), ind(NomObjet) {}

void ListInd::montre(ModeleConceptuel &modele, CanevasMCD &canevas, QWidget *parent,
                     const std::function<void()> &apresAction) {
  ListInd dialogue(modele, canevas, parent);
  dialogue.apresAction = apresAction;
  dialogue.exec();
}

ListRel::ListRel(ModeleConceptuel &modele, CanevasMCD &canevas, QWidget *parent)
    : ListeObjets(modele, canevas, false, parent), rel(NomObjet) {}

void ListRel::montre(ModeleConceptuel &modele, CanevasMCD &canevas, QWidget *parent,
                     const std::function<void()> &apresAction) {
  ListRel dialogue(modele, canevas, parent);
  dialogue.apresAction = apresAction;
  dialogue.exec();
}

}  // namespace zo::mcd

#include "moc_listeobjets.cpp"
