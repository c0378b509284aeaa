#include "gestobjet.h"

#include <QCloseEvent>
#include <QCompleter>
#include <QFocusEvent>
#include <QSignalBlocker>

#include "controles.h"
#include "twips.h"

namespace zo::mcd {

namespace {

QPushButton *bouton(QWidget *parent, const char *nom, const QString &texte, QRect twips) {
  auto *b = cree<QPushButton>(parent, nom, twips);
  b->setText(texte);
  b->setAutoDefault(false);  // Enter in a box presses nothing
  return b;
}

void metTexte(QLineEdit *e, const QString &texte) {
  if (e->text() != texte) e->setText(texte);
}

bool focusDeLaFenetre(const QFocusEvent *e) {
  // A message box or a popup taking the focus is no move between controls.
  return e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
}

}  // namespace

GestObjet::GestObjet(ModeleConceptuel &modele, CanevasMCD &canevas, bool individu, int i, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), etat(modele, canevas, individu) {
  setObjectName(individu ? QStringLiteral("GestInd") : QStringLiteral("GestRel"));
  setWindowTitle(individu ? QStringLiteral("Gestion Individu") : QStringLiteral("Gestion Relation"));
  setModal(true);
  tailleForme(this, QSize(11400, 6420));
  creeControles(individu);

  // Load
  etat.charge(i);
  proF->addItems({QStringLiteral("Char"), QStringLiteral("Num")});
  // The dialog opens in its name box, the whole name selected, as the box
  // is on getting the focus (the window's own activation does not run it).
  etat.NomObjet_GotFocus();
  etat.focus = ChampGest::NomObjet;
  montreEtat();
}

void GestObjet::creeControles(bool individu) {
  Etiquette1 = etiquette(this, "Etiquette1",
                         individu ? QStringLiteral("Nom de l'individu :") : QStringLiteral("Nom de la relation :"),
                         {120, 150, 1950, 300});
  NomObjet = cree<QLineEdit>(this, individu ? "individu" : "relation", {2100, 120, 2400, 330});
  Etiquette5 = etiquette(this, "Etiquette5", QStringLiteral("Description :"), {120, 570, 1950, 300});
  DescriptionObjet = cree<QLineEdit>(this, individu ? "indlib" : "rellib", {2100, 540, 6000, 330});

  Cadre1 = cree<QGroupBox>(this, "Cadre1", {120, 1020, 11160, 4620});
  Cadre1->setTitle(QStringLiteral("Propriétés"));
  Listpr = cree<QListWidget>(Cadre1, "Listpr", {120, 300, 10200, 2280});
  QFont fixe;
  fixe.setFamilies({QStringLiteral("Fixedsys"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
                    QStringLiteral("Monospace")});
  fixe.setStyleHint(QFont::TypeWriter);
  fixe.setPointSize(9);
  Listpr->setFont(fixe);
  for (int k = 0; k < 2; ++k) {
    mvt[k] = cree<QToolButton>(Cadre1, k == 0 ? "mvt(0)" : "mvt(1)", {10440, 900 + 540 * k, 480, 420});
    mvt[k]->setArrowType(k == 0 ? Qt::UpArrow : Qt::DownArrow);
    mvt[k]->setToolTip(k == 0 ? QStringLiteral("Monter") : QStringLiteral("Descendre"));
  }

  Etiquette2 = etiquette(Cadre1, "Etiquette2", QStringLiteral("Propriété"), {120, 2700, 2160, 270});
  Propriete = cree<QLineEdit>(Cadre1, "Propriete", {120, 2970, 2160, 330});
  Etiquette3 = etiquette(Cadre1, "Etiquette3", QStringLiteral("Format"), {2400, 2700, 1350, 270});
  proF = cree<QComboBox>(Cadre1, "proF", {2400, 2970, 1350, 330});
  proF->setEditable(true);
  proF->setInsertPolicy(QComboBox::NoInsert);
  // The format must be typed with its case: a case-sensitive completer also
  // keeps the combo box from turning "char" into "Char" on leaving it.
  proF->completer()->setCaseSensitivity(Qt::CaseSensitive);
  Etiquette4 = etiquette(Cadre1, "Etiquette4", QStringLiteral("Taille"), {3900, 2700, 900, 270});
  proT = cree<QLineEdit>(Cadre1, "proT", {3900, 2970, 900, 330});
  if (individu) {
    Coche1 = cree<QCheckBox>(Cadre1, "Coche1", {5040, 3000, 1800, 300});
    Coche1->setText(QStringLiteral("Identifiant"));
  }
  prolib = cree<QLineEdit>(Cadre1, "prolib", {120, 3420, 8040, 330});

  Commande1 = bouton(Cadre1, "Commande1", QStringLiteral("A&jouter"), {120, 3960, 1275, 420});
  Commande2 = bouton(Cadre1, "Commande2", QStringLiteral("&Modifier"), {1515, 3960, 1275, 420});
  Commande3 = bouton(Cadre1, "Commande3", QStringLiteral("&Supprimer"), {2910, 3960, 1275, 420});
  Commande6 = bouton(Cadre1, "Commande6", QStringLiteral("&Nouveau"), {4305, 3960, 1275, 420});
  Commande4 = bouton(this, "Commande4", QStringLiteral("&OK"), {8520, 5820, 1275, 420});
  Commande5 = bouton(this, "Commande5", QStringLiteral("&Quitter"), {9900, 5820, 1275, 420});

  Etiquette1->setBuddy(NomObjet);
  Etiquette5->setBuddy(DescriptionObjet);
  Etiquette2->setBuddy(Propriete);
  Etiquette3->setBuddy(proF);
  Etiquette4->setBuddy(proT);

  for (QWidget *w : {static_cast<QWidget *>(NomObjet), static_cast<QWidget *>(DescriptionObjet),
                     static_cast<QWidget *>(Propriete), static_cast<QWidget *>(proF),
                     static_cast<QWidget *>(proF->lineEdit()), static_cast<QWidget *>(proT)})
    w->installEventFilter(this);

  connect(Listpr, &QListWidget::itemClicked, this, &GestObjet::Listpr_Click);
  // A selection made by the user (click or arrow keys); the current row Qt
  // sets when the list gets the focus selects nothing and is no click.
  connect(Listpr, &QListWidget::itemSelectionChanged, this, &GestObjet::Listpr_Click);
  connect(Commande1, &QPushButton::clicked, this, &GestObjet::Commande1_Click);
  connect(Commande2, &QPushButton::clicked, this, &GestObjet::Commande2_Click);
  connect(Commande3, &QPushButton::clicked, this, &GestObjet::Commande3_Click);
  connect(Commande6, &QPushButton::clicked, this, &GestObjet::Commande6_Click);
  connect(Commande4, &QPushButton::clicked, this, &GestObjet::Commande4_Click);
  connect(Commande5, &QPushButton::clicked, this, &GestObjet::Commande5_Click);
  for (int k = 0; k < 2; ++k) connect(mvt[k], &QToolButton::clicked, this, [this, k] { mvt_Click(k); });
  connect(Propriete, &QLineEdit::textEdited, this, &GestObjet::Propriete_Change);
  connect(proT, &QLineEdit::textEdited, this, &GestObjet::proT_Change);
  connect(DescriptionObjet, &QLineEdit::textEdited, this, &GestObjet::DescriptionObjet_Change);
  connect(prolib, &QLineEdit::textEdited, this, &GestObjet::prolib_Change);
  connect(NomObjet, &QLineEdit::textEdited, this, &GestObjet::NomObjet_Change);
}

void GestObjet::montre(ModeleConceptuel &modele, CanevasMCD &canevas, bool individu, int i, QWidget *parent) {
  const int n = individu ? modele.NbIndividus : modele.NbRelations;
  if (i < 1 || i > n) return;
  std::unique_ptr<GestObjet> dialogue;
  if (individu)
    dialogue = std::make_unique<GestInd>(modele, canevas, i, parent);
  else
    dialogue = std::make_unique<GestRel>(modele, canevas, i, parent);
  dialogue->exec();
  dialogue->etat.termine();
}

// ---- Between the controls and the state ------------------------------------------------

void GestObjet::lit() {
  etat.NomObjet = NomObjet->text();
  etat.DescriptionObjet = DescriptionObjet->text();
  const QList<QListWidgetItem *> choisis = Listpr->selectedItems();
  etat.ListprIndex = choisis.isEmpty() ? -1 : Listpr->row(choisis.first());
  etat.Propriete = Propriete->text();
  etat.proF = proF->currentText();
  etat.proT = proT->text();
  etat.prolib = prolib->text();
  if (Coche1) etat.Coche1 = Coche1->isChecked();
}

void GestObjet::montreEtat() {
  {
    const QSignalBlocker b1(Listpr), b2(proF), b3(Coche1);
    metTexte(NomObjet, etat.NomObjet);
    metTexte(DescriptionObjet, etat.DescriptionObjet);
    metTexte(Propriete, etat.Propriete);
    if (proF->currentText() != etat.proF) proF->setEditText(etat.proF);
    metTexte(proT, etat.proT);
    metTexte(prolib, etat.prolib);

    bool memeListe = Listpr->count() == etat.Listpr.size();
    for (int k = 0; memeListe && k < Listpr->count(); ++k) memeListe = Listpr->item(k)->text() == etat.Listpr[k];
    if (!memeListe) {
      Listpr->clear();
      Listpr->addItems(etat.Listpr);
    }
    if (Listpr->currentRow() != etat.ListprIndex) Listpr->setCurrentRow(etat.ListprIndex);
    if (etat.ListprIndex < 0) Listpr->clearSelection();

    if (Coche1) {
      Coche1->setChecked(etat.Coche1);
      Coche1->setEnabled(etat.Coche1Enabled);
    }
    Commande1->setEnabled(etat.Commande1Enabled);
    Commande2->setEnabled(etat.Commande2Enabled);
    Commande3->setEnabled(etat.Commande3Enabled);
  }
  if (etat.focus != ChampGest::Aucun) {
    if (QWidget *w = champ(etat.focus)) w->setFocus(Qt::OtherFocusReason);
    etat.focus = ChampGest::Aucun;
  }
  if (etat.selection != ChampGest::Aucun) {
    QWidget *w = champ(etat.selection);
    if (w == proF) proF->lineEdit()->selectAll();
    else if (auto *e = qobject_cast<QLineEdit *>(w)) e->selectAll();
    etat.selection = ChampGest::Aucun;
  }
}

QWidget *GestObjet::champ(ChampGest c) const {
  switch (c) {
    case ChampGest::NomObjet: return NomObjet;
    case ChampGest::DescriptionObjet: return DescriptionObjet;
    case ChampGest::Listpr: return Listpr;
    case ChampGest::Propriete: return Propriete;
    case ChampGest::proF: return proF;
    case ChampGest::proT: return proT;
    case ChampGest::prolib: return prolib;
    case ChampGest::Aucun: break;
  }
  return nullptr;
}

void GestObjet::agit(const std::function<void()> &handler) {
  if (occupe_ || etat.ferme) return;
  occupe_ = true;
  lit();
  handler();
  montreEtat();
  occupe_ = false;
  if (etat.ferme) done(etat.valide ? QDialog::Accepted : QDialog::Rejected);
}

// Focus moves between controls run GotFocus and LostFocus once the move is
// over, so a handler's message box never opens inside Qt's focus change.
bool GestObjet::eventFilter(QObject *objet, QEvent *evenement) {
  if (evenement->type() == QEvent::FocusIn || evenement->type() == QEvent::FocusOut) {
    const auto *f = static_cast<QFocusEvent *>(evenement);
    if (!focusDeLaFenetre(f)) {
      QObject *controle = objet == proF->lineEdit() ? proF : objet;
      const bool entre = evenement->type() == QEvent::FocusIn;
      QMetaObject::invokeMethod(
          this, [this, controle, entre] { entre ? focusEntre(controle) : focusSort(controle); }, Qt::QueuedConnection);
    }
  }
  return QDialog::eventFilter(objet, evenement);
}

void GestObjet::focusEntre(QObject *objet) {
  if (objet == NomObjet) agit([this] { etat.NomObjet_GotFocus(); });
  else if (objet == DescriptionObjet) agit([this] { etat.DescriptionObjet_GotFocus(); });
  else if (objet == Propriete) agit([this] { etat.Propriete_GotFocus(); });
  else if (objet == proT) agit([this] { etat.proT_GotFocus(); });
}

void GestObjet::focusSort(QObject *objet) {
  if (objet == NomObjet) agit([this] { etat.NomObjet_LostFocus(); });
  else if (objet == proF) agit([this] { etat.proF_LostFocus(); });
  else if (objet == proT) agit([this] { etat.proT_LostFocus(); });
}

void GestObjet::reject() {}

void GestObjet::closeEvent(QCloseEvent *evenement) { evenement->ignore(); }

// ---- Handlers ----------------------------------------------------------------------------

void GestObjet::Listpr_Click() {
  const QList<QListWidgetItem *> choisis = Listpr->selectedItems();
  if (choisis.isEmpty()) return;
  const int k = Listpr->row(choisis.first());
  if (k >= 0) agit([this, k] { etat.Listpr_Click(k); });
}
void GestObjet::Commande1_Click() { agit([this] { etat.Commande1_Click(); }); }
void GestObjet::Commande2_Click() { agit([this] { etat.Commande2_Click(); }); }
void GestObjet::Commande3_Click() { agit([this] { etat.Commande3_Click(); }); }
void GestObjet::Commande6_Click() { agit([this] { etat.Commande6_Click(); }); }
void GestObjet::mvt_Click(int k) { agit([this, k] { etat.mvt_Click(k); }); }
void GestObjet::Commande4_Click() { agit([this] { etat.Commande4_Click(); }); }
void GestObjet::Commande5_Click() { agit([this] { etat.Commande5_Click(); }); }
void GestObjet::Propriete_Change() { agit([this] { etat.Propriete_Change(); }); }
void GestObjet::proT_Change() { agit([this] { etat.proT_Change(); }); }
void GestObjet::DescriptionObjet_Change() { agit([this] { etat.DescriptionObjet_Change(); }); }
void GestObjet::prolib_Change() { agit([this] { etat.prolib_Change(); }); }
void GestObjet::NomObjet_Change() { agit([this] { etat.NomObjet_Change(); }); }

// ---- The two forms -------------------------------------------------------------------------

GestInd::GestInd(ModeleConceptuel &modele, CanevasMCD &canevas, int i, QWidget *parent)
    : GestObjet(modele, canevas, true, i, parent), individu(NomObjet), indlib(DescriptionObjet) {}

void GestInd::montre(ModeleConceptuel &modele, CanevasMCD &canevas, int i, QWidget *parent) {
  GestObjet::montre(modele, canevas, true, i, parent);
}

GestRel::GestRel(ModeleConceptuel &modele, CanevasMCD &canevas, int i, QWidget *parent)
    : GestObjet(modele, canevas, false, i, parent), relation(NomObjet), rellib(DescriptionObjet) {}

void GestRel::montre(ModeleConceptuel &modele, CanevasMCD &canevas, int i, QWidget *parent) {
  GestObjet::montre(modele, canevas, false, i, parent);
}

}  // namespace zo::mcd

#include "moc_gestobjet.cpp"
