/*
 * Shows the reverse engineering form, where a schema file and a target are chosen and a model file
 * is named, and leaves the work to a ModeleReverse. Most handlers call the model and then apres,
 * which shows the new state, serves a focus request and closes the dialog if the model asks.
 * Simple edits go straight into the model's fields without a refresh. The file and folder lists
 * are read again when folder or pattern changes, after a run, and when the dialog is shown.
 */
#include "reverse.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QShowEvent>
#include <QSignalBlocker>

#include "cheminsmodele.h"
#include "clicliste.h"
#include "controles.h"
#include "listesdossiers.h"
#include "litteral.h"
#include "twips.h"

namespace zo::physiq {

namespace {

// Created hidden and without text; place gives it its caption, position and visibility from the
// model.
QCheckBox *coche(QWidget *parent, const char *nom) {
  auto *c = new QCheckBox(parent);
  c->setObjectName(QString::fromLatin1(nom));
  c->hide();
  return c;
}

QRadioButton *option(QWidget *parent, const char *nom) {
  auto *o = new QRadioButton(parent);
  o->setObjectName(QString::fromLatin1(nom));
  o->hide();
  return o;
}

}  // namespace

QString Reverse::caption() { return QStringLiteral("Zo Case Reverse Engineering"); }

Reverse::Reverse(const QString &cibleSGBD, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Reverse"));
  setWindowTitle(caption());
  tailleForme(this, QSize(9000, 4800));

  Etiquette3 = etiquette(this, "Etiquette3", utf8("Schéma de la base :"), {120, 150, 1600, 255});
  Fichier = cree<QLineEdit>(this, "Fichier", {1800, 120, 7050, 315});
  Etiquette2 = etiquette(this, "Etiquette2", utf8("Fichier généré :"), {120, 550, 1600, 255});
  MLD = cree<QLineEdit>(this, "MLD", {1800, 520, 2600, 315});
  Etiquette4 = etiquette(this, "Etiquette4", utf8("&Répertoire:"), {120, 950, 1600, 255});
  Repertoire = panneau(this, "Repertoire", QString(), {1800, 920, 7050, 300}, true);

  Etiquette5 = etiquette(this, "Etiquette5", QString(), {120, 1350, 2400, 255});
  ListeFic = cree<QListWidget>(this, "ListeFic", {120, 1600, 2500, 2300});
  Etiquette5->setBuddy(ListeFic);
  Etiquette6 = etiquette(this, "Etiquette6", utf8("&Ré&pertoires:"), {2760, 1350, 2300, 255});
  ListeRep = cree<QListWidget>(this, "ListeRep", {2760, 1600, 2300, 1600});
  Etiquette6->setBuddy(ListeRep);
  Etiquette7 = etiquette(this, "Etiquette7", utf8("&Unités:"), {2760, 3300, 2300, 255});
  Drive = cree<QComboBox>(this, "Drive", {2760, 3560, 2300, 315});
  // The path of each drive is read back from the item's data in Drive_Change, not from its text.
  remplitUnites(Drive);
  Etiquette7->setBuddy(Drive);

  Cadre1 = new QGroupBox(QStringLiteral("Options"), this);
  Cadre1->setObjectName(QStringLiteral("Cadre1"));
  Cadre1->setGeometry(pixels(QRect(5200, 1350, 3650, 2550)));
  Etiquette1 = etiquette(Cadre1, "Etiquette1", QStringLiteral("Cible :"), {240, 330, 800, 255});
  sgbd = cree<QComboBox>(Cadre1, "sgbd", {1100, 300, 2300, 315});
  sgbd->setEditable(true);
  sgbd->setInsertPolicy(QComboBox::NoInsert);
  sgbd->addItems(modele.listeSgbd);
  Coche1 = coche(Cadre1, "Coche1");
  Coche2 = coche(Cadre1, "Coche2");
  Coche3 = coche(Cadre1, "Coche3");
  Option1 = option(Cadre1, "Option1");
  Option2 = option(Cadre1, "Option2");

  info = panneau(this, "info", QString(), {120, 4050, 5000, 400}, true);
  info->setAlignment(Qt::AlignCenter);
  info->hide();

  Cmd_Reverse = new QPushButton(QStringLiteral("&Reverse"), this);
  Cmd_Reverse->setObjectName(QStringLiteral("Cmd_Reverse"));
  Cmd_Reverse->setGeometry(pixels(QRect(5950, 4050, 1350, 420)));
  Cmd_Reverse->setDefault(true);
  Cmd_Annuler = new QPushButton(QStringLiteral("&Quitter"), this);
  Cmd_Annuler->setObjectName(QStringLiteral("Cmd_Annuler"));
  Cmd_Annuler->setGeometry(pixels(QRect(7450, 4050, 1400, 420)));

  Fichier->installEventFilter(this);
  MLD->installEventFilter(this);
  connect(Cmd_Reverse, &QPushButton::clicked, this, &Reverse::Cmd_Reverse_Click);
  connect(Cmd_Annuler, &QPushButton::clicked, this, &Reverse::Cmd_Annuler_Click);
  // Only the user's typing gets here; a setText made by synchronise does not emit textEdited.
  connect(Fichier, &QLineEdit::textEdited, this, [this](const QString &texte) { modele.Fichier = texte; });
  connect(MLD, &QLineEdit::textEdited, this, [this](const QString &texte) { modele.MLD = texte; });
  // Connected after addItems, so filling the list does not count as a choice of target. Typing in
  // the box does, at each change of text.
  connect(sgbd, &QComboBox::currentTextChanged, this, &Reverse::sgbd_Click);
  connect(Coche1, &QCheckBox::toggled, this, [this](bool v) { modele.Coche1.valeur = v; });
  connect(Coche2, &QCheckBox::toggled, this, [this](bool v) { modele.Coche2.valeur = v; });
  connect(Coche3, &QCheckBox::toggled, this, [this](bool v) { modele.Coche3.valeur = v; });
  connect(Option1, &QRadioButton::clicked, this, &Reverse::Option1_Click);
  connect(Option2, &QRadioButton::clicked, this, &Reverse::Option2_Click);
  // The click refills the list with the other pattern: a move of the arrow
  // keys cannot be it; Enter on the highlighted entry is. The double-click
  // is followed on the list's area, with the file first clicked.
  surClicOuEntree(ListeFic, [this](int k) { ListeFic_Click(ListeFic->item(k)); });
  suitDoubleClic(ListeFic, [this](const QString &nomFichier) { ListeFic_DblClick(nomFichier); });
  surActivation(ListeRep, [this](int k) { ListeRep_Change(ListeRep->item(k)); });
  connect(Drive, &QComboBox::activated, this, &Reverse::Drive_Change);

  // Shows the model's progress text from inside a running handler. User input is left waiting
  // while the other events are processed, so a second run cannot be started from the middle of the
  // first.
  modele.rafraichit = [this] {
    info->setText(modele.info);
    info->setVisible(modele.infoVisible);
    info->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
  // The model is loaded once rafraichit is set and the widgets exist, and its state is then shown
  // for the first time.
  modele.Charge(cibleSGBD, dossierDeDepart());
  synchronise();
}

// Copies the model into the form with the signals blocked, since a new target text would otherwise
// call sgbd_Click and come back here. An unchanged text is left alone, which keeps the cursor
// where the user put it.
void Reverse::synchronise() {
  const QSignalBlocker b1(Fichier), b2(MLD), b3(sgbd), b4(Option1), b5(Option2);
  if (Fichier->text() != modele.Fichier) Fichier->setText(modele.Fichier);
  if (MLD->text() != modele.MLD) MLD->setText(modele.MLD);
  afficheChemin(Repertoire, QDir::toNativeSeparators(modele.Repertoire));
  Etiquette5->setText(modele.Etiquette5);
  if (sgbd->currentText() != modele.sgbd) sgbd->setEditText(modele.sgbd);
  const auto place = [](QAbstractButton *b, const ModeleReverse::Case &c) {
    // For the check boxes this is the only block; without it setChecked would write into the model
    // through toggled.
    const QSignalBlocker bloque(b);
    b->setText(c.caption);
    b->setChecked(c.valeur);
    b->setGeometry(pixels(QRect(c.left, c.top, c.width, 255)));
    b->setVisible(c.visible);
  };
  place(Coche1, modele.Coche1);
  place(Coche2, modele.Coche2);
  place(Coche3, modele.Coche3);
  // Both options are placed on each refresh: a checked radio button ignores being unchecked
  // directly, and is cleared when the other one is checked.
  place(Option1, modele.Option1);
  place(Option2, modele.Option2);
  info->setText(modele.info);
  info->setVisible(modele.infoVisible);
  remplitListes();
}

// Rereads the disk only when the folder and pattern pair differs from the one last shown, so that
// an ordinary refresh keeps the highlighted row. Patterns are separated by semicolons. An empty
// listeAffichee_ never equals the key, which always contains the bar, so clearing it forces the
// next refresh to read.
void Reverse::remplitListes(bool relit) {
  const QString cle = modele.Repertoire + QLatin1Char('|') + modele.motifListeFic;
  if (cle == listeAffichee_ && !relit) return;
  listeAffichee_ = cle;
  const QDir dossier(modele.Repertoire);
  ListeFic->clear();
  ListeFic->addItems(
      dossier.entryList(modele.motifListeFic.split(QLatin1Char(';')), QDir::Files, QDir::Name | QDir::IgnoreCase));
  ListeRep->clear();
  if (!dossier.isRoot()) ListeRep->addItem(QStringLiteral(".."));
  ListeRep->addItems(dossier.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
}

// After a handler: the model's state shown, its focus applied, the dialog
// closed when the model says so.
void Reverse::apres() {
  synchronise();
  switch (modele.focus) {
    case ModeleReverse::Controle::Fichier: Fichier->setFocus(); break;
    case ModeleReverse::Controle::MLD: MLD->setFocus(); break;
    case ModeleReverse::Controle::sgbd: sgbd->setFocus(); break;
    case ModeleReverse::Controle::Aucun: break;
  }
  // The request is used up here; otherwise the next handler would move the focus again without
  // being asked.
  modele.focus = ModeleReverse::Controle::Aucun;
  if (modele.ferme) accept();
}

// On entry the model learns which box is active, the form is refreshed and the whole text is
// selected, so typing replaces it. The focus request is cleared because the box already has the
// focus. The selection comes after synchronise, as a new text would undo it.
bool Reverse::eventFilter(QObject *objet, QEvent *evenement) {
  if (evenement->type() == QEvent::FocusIn && (objet == Fichier || objet == MLD)) {
    auto *boite = static_cast<QLineEdit *>(objet);
    if (objet == Fichier) modele.Fichier_GotFocus();
    else modele.MLD_GotFocus();
    modele.focus = ModeleReverse::Controle::Aucun;
    synchronise();
    boite->selectAll();
  }
  return QDialog::eventFilter(objet, evenement);
}

// Forced, because the folder's content may have changed while its name and the pattern did not.
void Reverse::showEvent(QShowEvent *evenement) {
  remplitListes(true);
  QDialog::showEvent(evenement);
}

void Reverse::Cmd_Reverse_Click() {
  modele.ReverseSchema();
  listeAffichee_.clear();  // the run may have written into the folder
  apres();
}

// Closing is left to apres, which calls accept only if the model has set ferme.
void Reverse::Cmd_Annuler_Click() {
  modele.Cmd_Annuler_Click();
  apres();
}

void Reverse::sgbd_Click(const QString &texte) {
  modele.sgbd_Click(texte);
  apres();
}

// The name is passed on before apres, which may refill the list and delete the item; item must not
// be used after that. A row that no longer exists gives null and is ignored.
void Reverse::ListeFic_Click(QListWidgetItem *item) {
  if (!item) return;
  modele.ListeFic_Click(item->text());
  apres();
}

// The file name received is not used: the run works on the model's state. Clearing the key makes
// apres read the folder again even if neither folder nor pattern has changed.
void Reverse::ListeFic_DblClick(const QString &) {
  modele.ReverseSchema();  // the click that came first has filled the box
  listeAffichee_.clear();
  apres();
}

void Reverse::ListeRep_Change(QListWidgetItem *item) {
  if (!item) return;
  // Joined to the current folder and simplified, so ".." in "/bases/test" gives "/bases".
  modele.ListeRep_Change(QDir::cleanPath(QDir(modele.Repertoire).absoluteFilePath(item->text())));
  apres();
}

// An unreadable drive changes nothing in the model: after a beep the combo box returns to the
// drive of the current folder, or to the first entry when uniteDe gives a negative index. A
// readable one becomes the new folder through the same model call as a click in the folder list.
void Reverse::Drive_Change(int index) {
  const QDir d(Drive->itemData(index).toString());
  if (!uniteLisible(Drive->itemData(index).toString())) {
    QApplication::beep();
    const QSignalBlocker b(Drive);
    Drive->setCurrentIndex(qMax(0, uniteDe(Drive, modele.Repertoire)));
    return;
  }
  modele.ListeRep_Change(d.absolutePath());
  apres();
}

void Reverse::Option1_Click() {
  modele.Option1_Click();
  apres();
}

void Reverse::Option2_Click() {
  modele.Option2_Click();
  apres();
}

}  // namespace zo::physiq

#include "moc_reverse.cpp"
