/*
 * Shows the script generation form and drives it from a ModeleGenere. Slots hand the user's input
 * to the model, synchronise copies the model's state back into the widgets, and some handlers then
 * let appliqueFocus serve a pending focus request. The file and folder lists are read from disk
 * only when their folder or pattern changes, or when a reread is forced. Leaving is announced by
 * the fermeture signal, which the modal host or the standalone window at the end turns into its
 * own closing.
 */
#include "genere.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QPainter>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "cheminsmodele.h"
#include "clicliste.h"
#include "controles.h"
#include "images.h"
#include "listesdossiers.h"
#include "litteral.h"
#include "twips.h"

namespace zo::physiq {

QString Genere::caption() { return utf8("Zo Case Génération Scripts"); }

Genere::Genere(const QString &ligneCommande, const QString &cibleSGBD, QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Genere"));
  setWindowTitle(caption());
  tailleForme(this, QSize(9000, 4800));

  Etiquette2 = etiquette(this, "Etiquette2", utf8("Modèle Logique :"), {120, 150, 1500, 255});
  MLD = new QLineEdit(this);
  MLD->setObjectName(QStringLiteral("MLD"));
  MLD->setGeometry(pixels(QRect(1700, 120, 7150, 315)));
  // Shares the rectangle of MLD. The model has a visibility flag for each of the two, and
  // synchronise applies both.
  etimld = panneau(this, "etimld", QString(), {1700, 120, 7150, 315}, true);
  etimld->hide();
  Etiquette3 = etiquette(this, "Etiquette3", utf8("Schéma généré :"), {120, 550, 1500, 255});
  // The script's name grows across the free row to the model box's right
  // edge, and shows both its ends when longer still.
  fichier = new ChampNom(this);
  fichier->setObjectName(QStringLiteral("fichier"));
  fichier->setGeometry(pixels(QRect(1700, 520, 2600, 315)));
  fichier->setLargeurMax(pixels(7150));
  Etiquette4 = etiquette(this, "Etiquette4", utf8("&Répertoire:"), {120, 950, 1500, 255});
  Repertoire = panneau(this, "Repertoire", QString(), {1700, 920, 7150, 300}, true);

  Etiquette5 = etiquette(this, "Etiquette5", QString(), {120, 1350, 2400, 255});
  ListeFic = new QListWidget(this);
  ListeFic->setObjectName(QStringLiteral("ListeFic"));
  ListeFic->setGeometry(pixels(QRect(120, 1600, 2500, 2300)));
  Etiquette5->setBuddy(ListeFic);
  Etiquette6 = etiquette(this, "Etiquette6", utf8("&Ré&pertoires:"), {2760, 1350, 2300, 255});
  ListeRep = new QListWidget(this);
  ListeRep->setObjectName(QStringLiteral("ListeRep"));
  ListeRep->setGeometry(pixels(QRect(2760, 1600, 2300, 1600)));
  Etiquette6->setBuddy(ListeRep);
  Etiquette7 = etiquette(this, "Etiquette7", utf8("&Unités:"), {2760, 3300, 2300, 255});
  Drive = new QComboBox(this);
  Drive->setObjectName(QStringLiteral("Drive"));
  Drive->setGeometry(pixels(QRect(2760, 3560, 2300, 315)));
  // The item text is the drive's path itself; Drive_Change reads it back from there.
  for (const QFileInfo &d : QDir::drives()) Drive->addItem(d.absoluteFilePath());
  Etiquette7->setBuddy(Drive);
  Etiquette4->setBuddy(ListeRep);

  Cadre1 = new QGroupBox(QStringLiteral("Options"), this);
  Cadre1->setObjectName(QStringLiteral("Cadre1"));
  Cadre1->setGeometry(pixels(QRect(5200, 1350, 3650, 2550)));
  Etiquette1 = etiquette(Cadre1, "Etiquette1", QStringLiteral("Cible :"), {240, 330, 800, 255});
  sgbd = new QComboBox(Cadre1);
  sgbd->setObjectName(QStringLiteral("sgbd"));
  sgbd->setEditable(true);
  // A target typed by hand is taken as the current text without being added to the list.
  sgbd->setInsertPolicy(QComboBox::NoInsert);
  sgbd->setGeometry(pixels(QRect(1100, 300, 2300, 315)));
  sgbd->addItems(modele.listeSgbd);
  EtiSN = etiquette(Cadre1, "EtiSN", utf8("Gestion de données :"), {240, 700, 2300, 255});
  EtiSN->hide();
  sn = new QComboBox(Cadre1);
  sn->setObjectName(QStringLiteral("sn"));
  sn->setEditable(true);
  sn->setInsertPolicy(QComboBox::NoInsert);
  sn->setGeometry(pixels(QRect(240, 980, 2300, 315)));
  sn->hide();
  // Slots 1 to 5 are used, matching the model's own indexes; slot 0 stays null and must not be
  // dereferenced.
  for (int i = 1; i <= 5; ++i) {
    Coche[i] = new QCheckBox(Cadre1);
    Coche[i]->setObjectName(QStringLiteral("Coche%1").arg(i));
    Coche[i]->hide();
  }
  Option1 = new QRadioButton(Cadre1);
  Option1->setObjectName(QStringLiteral("Option1"));
  Option1->hide();
  Option2 = new QRadioButton(Cadre1);
  Option2->setObjectName(QStringLiteral("Option2"));
  Option2->hide();

  info = panneau(this, "info", QString(), {120, 4050, 5000, 400}, true);
  info->setText(QStringLiteral("Analyse MLD en cours..."));
  info->setAlignment(Qt::AlignCenter);
  info->hide();
  pic1 = imageOccupe(false);
  pic2 = imageOccupe(true);
  pic = new QLabel(this);
  pic->setObjectName(QStringLiteral("pic"));
  pic->setGeometry(pixels(QRect(5300, 4000, 480, 480)));
  pic->hide();

  Cmd_Genere = new QPushButton(utf8("&Génère"), this);
  Cmd_Genere->setObjectName(QStringLiteral("Cmd_Genere"));
  Cmd_Genere->setGeometry(pixels(QRect(5950, 4050, 1350, 420)));
  Cmd_Genere->setDefault(true);
  Cmd_Annuler = new QPushButton(QStringLiteral("&Quitter"), this);
  Cmd_Annuler->setObjectName(QStringLiteral("Cmd_Annuler"));
  Cmd_Annuler->setGeometry(pixels(QRect(7450, 4050, 1400, 420)));

  MLD->installEventFilter(this);
  fichier->installEventFilter(this);
  connect(Cmd_Genere, &QPushButton::clicked, this, &Genere::Cmd_Genere_Click);
  connect(Cmd_Annuler, &QPushButton::clicked, this, &Genere::Cmd_Annuler_Click);
  // textEdited reports typing only, so the texts set by synchronise do not reach the model as if
  // the user had entered them.
  connect(MLD, &QLineEdit::textEdited, this, &Genere::MLD_Change);
  connect(fichier, &QLineEdit::textEdited, this, [this](const QString &texte) { modele.fichier = texte; });
  // Connected after the list was filled, since adding the first items changes the current text.
  // From here on, typing in the editable box also calls sgbd_Click, at each change of text.
  connect(sgbd, &QComboBox::currentTextChanged, this, &Genere::sgbd_Click);
  connect(sn, &QComboBox::currentTextChanged, this, [this](const QString &texte) { modele.sn = texte; });
  for (int i = 1; i <= 5; ++i)
    connect(Coche[i], &QCheckBox::toggled, this, [this, i](bool valeur) { modele.Coche[i].valeur = valeur; });
  // clicked, unlike toggled, does not fire when synchronise sets the buttons from the model.
  connect(Option1, &QRadioButton::clicked, this, &Genere::Option1_Click);
  connect(Option2, &QRadioButton::clicked, this, &Genere::Option2_Click);
  // A click on a model switches the list to its scripts: a move of the
  // arrow keys cannot be it; Enter on the highlighted entry is. A list of
  // scripts that stays (started on a model) follows its highlighted
  // script. A double click does no more than its first click, whose list
  // has changed pattern under the second.
  surClicSuiviOuEntree(ListeFic, [this](int k) { ListeFic_Click(ListeFic->item(k)); },
                       [this] { return modele.listeSuitSurlignage(); });
  suitDoubleClic(ListeFic, [](const QString &) {});
  surActivation(ListeRep, [this](int k) { ListeRep_Change(ListeRep->item(k)); });
  connect(Drive, &QComboBox::activated, this, &Genere::Drive_Change);

  // Gives the model a way to update the screen while one of its handlers is still running. The
  // label is repainted at once and waiting events are processed without user input, so a click or
  // key press cannot start a second handler inside the first.
  modele.rafraichit = [this] {
    info->setVisible(modele.infoVisible);
    pic->setVisible(modele.picVisible);
    pic->setPixmap(modele.picImage2 ? pic2 : pic1);
    info->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
  // Loading comes after the widgets, the connections and rafraichit are in place; the first
  // synchronise then shows the loaded state.
  modele.Charge(ligneCommande, cibleSGBD, dossierDeDepart());
  synchronise();
  appliqueFocus();
}

// Copies the whole model into the widgets. The signals are blocked because setting the target's
// text would otherwise call sgbd_Click, which calls synchronise again. Texts are compared first
// because QLineEdit::setText moves the cursor to the end, which would disturb someone typing in
// the middle of MLD.
void Genere::synchronise() {
  const QSignalBlocker b1(MLD), b2(fichier), b3(sgbd), b4(sn), b5(Option1), b6(Option2);
  if (MLD->text() != modele.MLD) MLD->setText(modele.MLD);
  MLD->setVisible(modele.MLDVisible);
  afficheChemin(etimld, modele.etimld);
  etimld->setVisible(modele.etimldVisible);
  if (fichier->text() != modele.fichier) fichier->setText(modele.fichier);
  fichier->ajuste();
  afficheChemin(Repertoire, modele.Repertoire);
  Etiquette5->setText(modele.Etiquette5);
  if (sgbd->currentText() != modele.sgbd) sgbd->setEditText(modele.sgbd);
  EtiSN->setVisible(modele.EtiSNVisible);
  if (sn->count() != modele.listeSn.size()) {
    sn->clear();
    sn->addItems(modele.listeSn);
  }
  // Set after the refill: adding items to an empty combo box selects the first one and would
  // replace the text shown.
  sn->setEditText(modele.sn);
  sn->setVisible(modele.snVisible);
  for (int i = 1; i <= 5; ++i) {
    const auto &c = modele.Coche[i];
    // Without this, setText and setChecked would be followed by toggled writing back into the
    // model while it is being read.
    const QSignalBlocker b(Coche[i]);
    Coche[i]->setText(c.caption);
    Coche[i]->setChecked(c.valeur);
    Coche[i]->setGeometry(pixels(QRect(c.left, c.top, c.width, 255)));
    Coche[i]->setVisible(c.visible);
  }
  const auto place = [](QRadioButton *o, const ModeleGenere::Case &c) {
    o->setText(c.caption);
    o->setChecked(c.valeur);
    o->setGeometry(pixels(QRect(c.left, c.top, c.width, 255)));
    o->setVisible(c.visible);
  };
  // A radio button that is the checked one of its group ignores setChecked(false). Going from
  // Option1 to Option2, the first call therefore leaves Option1 checked, and checking Option2 in
  // the second call clears it.
  place(Option1, modele.Option1);
  place(Option2, modele.Option2);
  info->setVisible(modele.infoVisible);
  pic->setVisible(modele.picVisible);
  remplitListes();
}

// The key joins folder and pattern, so "/m" with "*.a;*.b" gives "/m|*.a;*.b", and the pattern is
// split at the semicolon into two name filters. An unchanged key returns early: synchronise runs
// at each keystroke in MLD, and clearing the lists each time would reread the disk and lose the
// highlighted row.
void Genere::remplitListes(bool relit) {
  const QString cle = modele.Repertoire + QLatin1Char('|') + modele.motifListeFic;
  if (cle == listeAffichee_ && !relit) return;
  listeAffichee_ = cle;
  const QDir dossier(modele.Repertoire);
  ListeFic->clear();
  ListeFic->addItems(dossier.entryList(modele.motifListeFic.split(QLatin1Char(';')), QDir::Files, QDir::Name | QDir::IgnoreCase));
  ListeRep->clear();
  // A root has no parent to go up to. Elsewhere the entry is resolved like any folder name by
  // ListeRep_Change.
  if (!dossier.isRoot()) ListeRep->addItem(QStringLiteral(".."));
  ListeRep->addItems(dossier.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
}

// Serves the model's focus request once, then resets it to Aucun so that a later call without a
// new request leaves the focus where it is. MLD is skipped while it is not visible, as its place
// may be taken by etimld.
void Genere::appliqueFocus() {
  switch (modele.focus) {
    case ModeleGenere::Controle::MLD:
      if (MLD->isVisible()) MLD->setFocus();
      break;
    case ModeleGenere::Controle::fichier:
      fichier->setFocus();
      break;
    case ModeleGenere::Controle::sgbd:
      sgbd->setFocus();
      break;
    case ModeleGenere::Controle::Aucun:
      break;
  }
  modele.focus = ModeleGenere::Controle::Aucun;
}

// Tells the model which box was entered, then selects its text. Any focus request raised on the
// way is dropped, since the user has just chosen where the focus goes. The event is passed on to
// the base class, so the box still handles it.
bool Genere::eventFilter(QObject *objet, QEvent *evenement) {
  if (evenement->type() == QEvent::FocusIn && (objet == MLD || objet == fichier)) {
    auto *boite = static_cast<QLineEdit *>(objet);
    if (objet == MLD) modele.MLD_GotFocus();
    else modele.fichier_GotFocus();
    modele.focus = ModeleGenere::Controle::Aucun;
    synchronise();
    // The selection leaves trailing blanks out: "abc" followed by two blanks selects 3 of the 5
    // characters.
    boite->setSelection(0, static_cast<int>(boite->text().trimmed().size()));
  }
  return QWidget::eventFilter(objet, evenement);
}

// The reread is forced because files may have come or gone while the folder and pattern stayed the
// same.
void Genere::showEvent(QShowEvent *evenement) {
  remplitListes(true);
  QWidget::showEvent(evenement);
}

// The form is brought up to date before the model's ferme flag is looked at, and the signal goes
// last because its receiver closes the window.
void Genere::Cmd_Genere_Click() {
  modele.GenereSchema();
  listeAffichee_.clear();  // the run may have written a script into the folder
  synchronise();
  appliqueFocus();
  if (modele.ferme) Q_EMIT fermeture();
}

void Genere::Cmd_Annuler_Click() {
  modele.Cmd_Annuler_Click();
  Q_EMIT fermeture();
}

void Genere::MLD_Change(const QString &texte) {
  modele.MLD_Change(texte);
  synchronise();
}

void Genere::sgbd_Click(const QString &texte) {
  modele.sgbd_Click(texte);
  synchronise();
  appliqueFocus();
}

// item is null when the row given by the list no longer exists. Its text is handed over before
// synchronise, which may clear the list and delete the item, so the pointer must not be used after
// that call.
void Genere::ListeFic_Click(QListWidgetItem *item) {
  if (!item) return;
  modele.ListeFic_Click(item->text());
  synchronise();
  appliqueFocus();
}

void Genere::ListeRep_Change(QListWidgetItem *item) {
  if (!item) return;
  // The entry is made absolute against the current folder and then simplified: ".." in
  // "/data/models" becomes "/data/models/..", then "/data".
  modele.ListeRep_Change(QDir::cleanPath(QDir(modele.Repertoire).absoluteFilePath(item->text())));
  synchronise();
}

// A drive that does not exist or cannot be read leaves the model untouched: the form beeps and the
// combo box goes back to the root of the current folder. findText gives -1 when that root is not
// listed, and the maximum turns this into the first entry. Setting the index from code does not
// emit activated, so this handler is not entered again.
void Genere::Drive_Change(int index) {
  const QString unite = Drive->itemText(index);
  const QDir d(unite);
  if (!d.exists() || !d.isReadable()) {
    QApplication::beep();
    const QString actuelle = QDir(modele.Repertoire).rootPath();
    Drive->setCurrentIndex(std::max(0, Drive->findText(actuelle)));
    return;
  }
  modele.ListeRep_Change(d.absolutePath());
  synchronise();
}

void Genere::Option1_Click() {
  modele.Option1_Click();
  synchronise();
}

void Genere::Option2_Click() {
  modele.Option2_Click();
  synchronise();
}

namespace {

// Wraps the form, which is a plain widget, in a dialog that can be run modally. The dialog owns
// the form, and its fermeture signal ends exec through accept. The empty command line means the
// form starts with a target only.
class HoteModal : public QDialog {
 public:
  HoteModal(QWidget *parent, const QString &cible) : QDialog(parent) {
    setWindowTitle(Genere::caption());
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    genere = new Genere(QString(), cible, this);
    l->addWidget(genere);
    connect(genere, &Genere::fermeture, this, &QDialog::accept);
  }
  Genere *genere = nullptr;
};

}  // namespace

void montreGenereModal(QWidget *parent, const QString &cibleSGBD) {
  HoteModal hote(parent, cibleSGBD);
  hote.exec();
}

// The window deletes itself when closed, so the returned pointer is valid only until then and the
// caller must not delete it. The form belongs to the window and goes with it.
QMainWindow *ouvreGenereSeul(const QString &ligneCommande) {
  auto *fenetre = new QMainWindow;
  fenetre->setObjectName(QStringLiteral("GenereSeul"));
  fenetre->setAttribute(Qt::WA_DeleteOnClose);
  fenetre->setWindowTitle(Genere::caption());
  fenetre->setWindowIcon(iconeSuite());
  auto *genere = new Genere(ligneCommande, QString(), fenetre);
  fenetre->setCentralWidget(genere);
  QObject::connect(genere, &Genere::fermeture, fenetre, &QWidget::close);
  fenetre->show();
  return fenetre;
}

}  // namespace zo::physiq

#include "moc_genere.cpp"
