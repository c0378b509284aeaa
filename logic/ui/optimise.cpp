/*
 * Runs the index dialog on etat. Clicks and buttons go to agit, which copies the name and the
 * unique box into etat, runs the handler and lets montreEtat show the outcome. The three lists are
 * never copied back: handlers receive row numbers, and the lists are redrawn from etat. The dialog
 * ends through etat.ferme, or through closeEvent and reject, which first notify etat.
 */
#include "optimise.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QSignalBlocker>

#include "clicliste.h"
#include "controlesmld.h"
#include "twips.h"

namespace zo::logique {

namespace {

// The rows come in the order selectedItems() gives them and are not sorted here; with nothing
// selected the result is empty.
QList<int> lignesChoisies(QListWidget *liste) {
  QList<int> s;
  for (auto *item : liste->selectedItems()) s << liste->row(item);
  return s;
}

// Refills a list only when its lines changed, so a selection survives.
void remplit(QListWidget *liste, const QStringList &lignes) {
  // Comparing the sizes first ensures that item(k) exists for each k. With "a, b" shown and "a, c"
  // wanted, the loop stops at k = 1 and the list is refilled; two empty lists count as equal.
  bool meme = liste->count() == lignes.size();
  for (int k = 0; meme && k < lignes.size(); ++k) meme = liste->item(k)->text() == lignes[k];
  if (meme) return;
  const QSignalBlocker b(liste);
  liste->clear();
  liste->addItems(lignes);
}

}  // namespace

Optimise::Optimise(ModeleMLD &modele, int i, QWidget *parent) : QDialog(parent), etat(modele, i) {
  setObjectName(QStringLiteral("Optimise"));
  setWindowTitle(QStringLiteral("Optimisation des index"));
  setModal(true);
  tailleForme(this, QSize(9000, 6600));
  const auto label = [this](const QString &t, QRect r) { return etiquette(this, t, r); };
  label(etat.Etiquette4, QRect(120, 120, 1000, 300));
  // The record's name and description are plain labels filled once; montreEtat does not refresh
  // them.
  label(etat.record, QRect(1200, 120, 2000, 300));
  label(etat.indlib, QRect(3300, 120, 5500, 300));
  label(QStringLiteral("Liste des index :"), QRect(120, 500, 3000, 300));
  listind = new QListWidget(this);
  listind->setObjectName(QStringLiteral("listind"));
  listind->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  listind->setGeometry(pixels(QRect(120, 800, 8760, 1500)));
  label(QStringLiteral("Vous voulez ajouter un index..."), QRect(120, 2450, 3000, 300));
  NomInd = new QLineEdit(this);
  NomInd->setObjectName(QStringLiteral("NomInd"));
  // The limit also cuts a longer name set by montreEtat, and agit would then copy the cut name
  // back into etat.
  NomInd->setMaxLength(16);
  NomInd->setGeometry(pixels(QRect(3200, 2420, 2400, 330)));
  uniq = new QCheckBox(QStringLiteral("Index unique : "), this);
  uniq->setObjectName(QStringLiteral("uniq"));
  // Right to left puts the tick box after its text.
  uniq->setLayoutDirection(Qt::RightToLeft);
  uniq->setGeometry(pixels(QRect(6000, 2420, 2000, 330)));
  auto *e2 = label(etat.Etiquette2, QRect(120, 2850, 3400, 500));
  e2->setWordWrap(true);
  auto *e3 = label(etat.Etiquette3, QRect(5480, 2850, 3400, 500));
  e3->setWordWrap(true);
  collist = new QListWidget(this);
  collist->setObjectName(QStringLiteral("collist"));
  // Several columns can be selected together, and one press of the button hands them all to the
  // handler.
  collist->setSelectionMode(QAbstractItemView::ExtendedSelection);
  collist->setGeometry(pixels(QRect(120, 3400, 3400, 2400)));
  indlist = new QListWidget(this);
  indlist->setObjectName(QStringLiteral("indlist"));
  indlist->setSelectionMode(QAbstractItemView::ExtendedSelection);
  indlist->setGeometry(pixels(QRect(5480, 3400, 3400, 2400)));
  const auto bouton = [this](const QString &t, const QString &nom, QRect r) { return logique::bouton(this, nom, t, r); };
  Cde_Ajout = bouton(QStringLiteral("&Ajouter >>"), QStringLiteral("Cde_Ajout"), QRect(3700, 3800, 1600, 420));
  Cde_Enleve = bouton(QStringLiteral("<< &Enlever"), QStringLiteral("Cde_Enleve"), QRect(3700, 4400, 1600, 420));
  Cde_Val = bouton(QStringLiteral("&Mettre à jour"), QStringLiteral("Cde_Val"), QRect(2000, 6000, 1800, 420));
  Cde_Quit = bouton(QStringLiteral("&Quitter"), QStringLiteral("Cde_Quit"), QRect(5200, 6000, 1800, 420));

  // In the two column lists a move of the highlighted entry by the keyboard
  // is the same Click. Not in the index list: its Click takes the index out
  // of the list for editing and gives the focus to the name box; there
  // Enter on the highlighted index is the Click.
  surClicListe(collist, [this](int) { agit([this] { etat.collist_Click(); }); });
  surClicListe(indlist, [this](int) { agit([this] { etat.indlist_Click(); }); });
  surClicOuEntree(listind, [this](int k) { agit([this, k] { etat.listind_Click(k); }); });
  connect(Cde_Ajout, &QPushButton::clicked, this, [this] {
    // etat has no copy of a multiple selection, so the rows are read here and passed as an
    // argument.
    const QList<int> s = lignesChoisies(collist);
    agit([this, s] { etat.Cde_Ajout_Click(s); });
  });
  connect(Cde_Enleve, &QPushButton::clicked, this, [this] {
    const QList<int> s = lignesChoisies(indlist);
    agit([this, s] { etat.Cde_Enleve_Click(s); });
  });
  connect(Cde_Val, &QPushButton::clicked, this, [this] { agit([this] { etat.Cde_Val_Click(); }); });
  connect(Cde_Quit, &QPushButton::clicked, this, [this] { agit([this] { etat.Cde_Quit_Click(); }); });
  montreEtat();
}

void Optimise::agit(const std::function<void()> &handler) {
  // No change signal is connected to NomInd, so a typed name reaches etat only here, at the next
  // action. Copying must come before the handler, or montreEtat would overwrite the typed name
  // with the old one.
  etat.NomInd = NomInd->text();
  etat.uniq = uniq->isChecked();
  handler();
  montreEtat();
  // Closing waits until the handler has returned and the state has been shown.
  if (etat.ferme) done(QDialog::Accepted);
}

void Optimise::montreEtat() {
  // Handlers run on every column click, so an unconditional refill would wipe the selection the
  // user is still building.
  remplit(listind, etat.listind);
  remplit(collist, etat.collist);
  remplit(indlist, etat.indlist);
  NomInd->setText(etat.NomInd);
  uniq->setChecked(etat.uniq);
  Cde_Ajout->setEnabled(etat.Cde_AjoutEnabled);
  Cde_Enleve->setEnabled(etat.Cde_EnleveEnabled);
  Cde_Val->setEnabled(etat.Cde_ValEnabled);
  // Selecting the whole name lets the next key replace it. The request is cleared below so that it
  // is served once.
  if (etat.focus == ChampOptimise::NomInd) NomInd->setFocus(), NomInd->selectAll();
  if (etat.focus == ChampOptimise::collist) collist->setFocus();
  etat.focus = ChampOptimise::Aucun;
}

// The close box and Escape act as Quitter: the indexes go back to the model.
void Optimise::closeEvent(QCloseEvent *evenement) {
  etat.Form_QueryUnload();
  QDialog::closeEvent(evenement);
}

// Escape arrives here without a closeEvent, so the state must be told in this override too, before
// the base class hides the dialog.
void Optimise::reject() {
  etat.Form_QueryUnload();
  QDialog::reject();
}

void Optimise::montre(ModeleMLD &modele, int i, QWidget *parent) {
  Optimise d(modele, i, parent);
  // Blocks until the dialog closes. The result code is dropped, so the caller cannot tell which
  // way it was closed.
  d.exec();
}

}  // namespace zo::logique

#include "moc_optimise.cpp"
