/*
 * Builds four modal dialogs and keeps them in step with separate state objects that take the
 * decisions. A click handler passes the widgets' content to etat, calls the matching method there,
 * then copies the result back to the widgets. AcSpecif opens the code editor AcImpl through
 * ouvreAcImpl, and AcImpl in turn opens AcModule when its state needs a module name and AContext
 * from its own button. The model is held by reference throughout, so it must outlive the dialogs.
 * In AcImpl, lit() has to run before a state method that reads or replaces the text.
 */
#include "fenetrecode.h"

#include <QFontDatabase>
#include <QScreen>
#include <QSignalBlocker>

#include "acattach.h"
#include "clicliste.h"
#include "controles.h"
#include "dialoguedefinition.h"
#include "plateforme.h"
#include "texte.h"

namespace zo::proto {

namespace {

// CustomizeWindowHint switches off the default title bar hints, so a dialog gets just the ones
// named here. AcImpl adds the minimise and maximise buttons itself.
const Qt::WindowFlags kDialogue = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

QFont fixe() { return QFontDatabase::systemFont(QFontDatabase::FixedFont); }

// The widget's text with CR LF line ends, as the file holds it.
QString texteCRLF(const QPlainTextEdit *e) {
  // toPlainText separates lines with a lone LF, so "a\nb" becomes "a\r\nb" and no CR is doubled.
  QString t = e->toPlainText();
  t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return t;
}

// Converts to LF first so that both sides compare alike. Equal text is left untouched because
// setPlainText would reset the cursor and the undo history.
void montreTexte(QPlainTextEdit *e, const QString &texte) {
  QString t = texte;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (e->toPlainText() != t) e->setPlainText(t);
}

}  // namespace

AcSpecif::AcSpecif(ModeleTraitement &modele, QWidget *parent) : QDialog(parent, kDialogue), etat(modele), m(modele) {
  setObjectName(QStringLiteral("acspecif"));
  setWindowTitle(QStringLiteral("Spécification des traitements"));
  setModal(true);
  tailleForme(this, QSize(7560, 1740));
  Etiquette1 = etiquette(this, "Etiquette1", QStringLiteral("Traitement concerné:"), {120, 180, 2000, 270});
  trans = cree<QComboBox>(this, "trans", {2160, 120, 5280, 330});
  trans->setFont(fixe());
  trans->addItems(etat.trans);
  // Adding items to an empty combo box selects the first one; -1 undoes that, so the window opens
  // with no transaction chosen.
  trans->setCurrentIndex(-1);
  Cde_Spec = bouton(this, "Cde_Spec", QStringLiteral("&Implémentation..."), {120, 960, 2160, 420});
  Cde_Attach = bouton(this, "Cde_Attach", QStringLiteral("&Attachements..."), {2640, 960, 2160, 420});
  Cde_Quit = bouton(this, "Cde_Quit", QStringLiteral("&Quitter"), {5280, 960, 2160, 420});
  connect(trans, &QComboBox::activated, this, [this](int k) {
    etat.trans_Click(k);
    montreEtat();
  });
  // The choice is replayed through trans_Click once the modal editor has closed, and also when it
  // was not opened, so the buttons reflect the state after the edit.
  connect(Cde_Spec, &QPushButton::clicked, this, [this] {
    if (etat.Cde_Spec_Click()) ouvreAcImpl(m, this);
    etat.trans_Click(etat.transIndex);
    montreEtat();
  });
  connect(Cde_Attach, &QPushButton::clicked, this, [this] {
    if (etat.Cde_Attach_Click()) {
      AcAttach attache(m, this);
      attache.exec();
    }
    montreEtat();
  });
  connect(Cde_Quit, &QPushButton::clicked, this, &QDialog::reject);
  montreEtat();
}

void AcSpecif::montreEtat() {
  Cde_Spec->setEnabled(etat.Cde_SpecEnabled);
  Cde_Attach->setEnabled(etat.Cde_AttachEnabled);
}

// Builds the widgets but leaves the code and the module list empty: charge() must succeed before
// exec().
AcImpl::AcImpl(ModeleTraitement &modele, QWidget *parent)
    : QDialog(parent, kDialogue | Qt::WindowMinMaxButtonsHint), etat(modele), m(modele) {
  setObjectName(QStringLiteral("acimpl"));
  setWindowTitle(QStringLiteral("Implémentation de code"));
  setModal(true);
  resize(pixels(QSize(9600, 6600)));
  Panneau = cree<QWidget>(this, "Panneau", {0, 0, 9600, 600});
  Etiquette1 = etiquette(Panneau, "Etiquette1", QStringLiteral("  Module :"), {0, 180, 960, 270});
  subs = cree<QComboBox>(Panneau, "subs", {960, 120, 3600, 330});
  subs->setFont(fixe());
  Commande1 = bouton(Panneau, "Commande1", QStringLiteral("&Contexte..."), {4800, 90, 1500, 420});
  Cde_Quit = bouton(Panneau, "Cde_Quit", QStringLiteral("&Quitter"), {6480, 90, 1500, 420});
  Texte = cree<QPlainTextEdit>(this, "Texte", {0, 625, 9500, 5595});
  Texte->setFont(fixe());
  Texte->setLineWrapMode(QPlainTextEdit::NoWrap);
  Texte->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Texte->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Lets the state ask for a module name without knowing about widgets. The callback captures
  // this, which holds because etat is a member of the same dialog.
  etat.acModule = [this] { return AcModule::demande(this); };
  // lit() comes first: montreEtat overwrites the editor with etat.Texte, so typing not yet copied
  // into the state would be lost when the module changes.
  connect(subs, &QComboBox::activated, this, [this](int k) {
    lit();
    etat.subs_Click(subs->itemText(k));
    montreEtat();
    Texte->setFocus();
  });
  connect(Commande1, &QPushButton::clicked, this, [this] {
    AContext contexte(m, this);
    contexte.exec();
  });
  // accept() does not pass through reject(), so Form_QueryUnload is not asked on this path. When
  // Cde_Quit_Click returns false the dialog stays open and shows the state again.
  connect(Cde_Quit, &QPushButton::clicked, this, [this] {
    lit();
    if (etat.Cde_Quit_Click()) accept();
    montreEtat();
  });
}

bool AcImpl::charge() {
  if (!etat.Form_Load()) return false;
  montreEtat();
  return true;
}

void AcImpl::lit() { etat.Texte = texteCRLF(Texte); }

// QDialog sends both Escape and the close box here. Leaving out the base call keeps the window
// open, with the text as the state now holds it.
void AcImpl::reject() {
  lit();
  if (etat.Form_QueryUnload()) {
    QDialog::reject();
    return;
  }
  montreEtat();
}

// Signals are blocked while the list is refilled, and the list is rebuilt only when the names or
// their order differ. A subsTexte missing from the list gives index -1, which shows no selection.
void AcImpl::montreEtat() {
  const QSignalBlocker b(subs);
  QStringList actuelles;
  for (int i = 0; i < subs->count(); ++i) actuelles << subs->itemText(i);
  if (actuelles != etat.subs) {
    subs->clear();
    subs->addItems(etat.subs);
  }
  subs->setCurrentIndex(int(etat.subs.indexOf(etat.subsTexte)));
  subs->setEnabled(etat.subsEnabled);
  montreTexte(Texte, etat.Texte);
}

// The resize in the constructor precedes the widgets, but Qt holds back a hidden window's resize
// event until it is shown, when Texte and Panneau exist. In twips, a width of 9600 leaves 9500 for
// the text.
void AcImpl::resizeEvent(QResizeEvent *evenement) {
  QDialog::resizeEvent(evenement);
  const QSize taille = size();
  const int largeur = taille.width() - pixels(100);
  // The window's outer height less 1005 twips: its client area below the
  // panel.
  const int hauteur = taille.height() - pixels(625);
  // Sizes that cannot be set (a window too small) are skipped.
  if (largeur > 0 && hauteur > 0) Texte->setGeometry(0, pixels(625), largeur, hauteur);
  Panneau->resize(taille.width(), Panneau->height());
}

void ouvreAcImpl(ModeleTraitement &modele, QWidget *parent) {
  AcImpl editeur(modele, parent);
  if (editeur.charge()) editeur.exec();
}

AcModule::AcModule(QWidget *parent) : QDialog(parent, kDialogue) {
  setObjectName(QStringLiteral("acModule"));
  setWindowTitle(QStringLiteral("Nouveau module"));
  setModal(true);
  tailleForme(this, QSize(4200, 1500));
  Texte1 = cree<QLineEdit>(this, "Texte1", {120, 120, 3960, 330});
  Commande1 = bouton(this, "Commande1", QStringLiteral("&Valider"), {2805, 720, 1275, 420});
  Commande1->setDefault(true);
  // A name Visual Basic cannot load is refused and the window stays.
  connect(Commande1, &QPushButton::clicked, this, [this] {
    const QString nom = Texte1->text();
    // A blank name skips the check and closes the window as accepted, so demande returns the blank
    // text, which is distinct from the nullopt of a cancelled window.
    const QString refus = Trim(nom).isEmpty() ? QString() : refusNomModule(nom);
    if (!refus.isEmpty()) {
      MsgBox(refus, vbExclamation, QStringLiteral("Erreur !"));
      Texte1->setFocus();
      Texte1->selectAll();
      return;
    }
    accept();
  });
}

// The text is handed back untrimmed, exactly as typed.
std::optional<QString> AcModule::demande(QWidget *parent) {
  AcModule dialogue(parent);
  if (dialogue.exec() != QDialog::Accepted) return std::nullopt;
  return dialogue.Texte1->text();
}

AContext::AContext(ModeleTraitement &modele, QWidget *parent) : QDialog(parent, kDialogue), etat(modele) {
  setObjectName(QStringLiteral("acontext"));
  setWindowTitle(QStringLiteral("Contexte"));
  setModal(true);
  tailleForme(this, QSize(etat.largeur, 4800));
  // Only the horizontal place comes from the state, counted from the left edge of the screen's
  // usable area; y() keeps the current height. The move is skipped when Qt reports no screen.
  if (QScreen *ecran = screen()) move(ecran->availableGeometry().left() + pixels(etat.gauche), y());
  Liste = cree<QListWidget>(this, "Liste", {0, 0, etat.largeurListe, 4080});
  Liste->setStyleSheet(QStringLiteral("QListWidget { background: rgb(192,192,192); }"));
  Liste->addItems(etat.Liste);
  Cde_Cop = bouton(this, "Cde_Cop", QStringLiteral("    &Copier"), {60, 4200, 1200, 420});
  // Placed from the right edge: 1320 less the width of 1200 leaves a margin of 120, whatever
  // etat.largeur is.
  Cde_Quit = bouton(this, "Cde_Quit", QStringLiteral("&Quitter"), {etat.largeur - 1320, 4200, 1200, 420});
  Cde_Cop->setEnabled(etat.Cde_CopEnabled);
  surClicListe(Liste, [this](int k) {
    etat.Liste_Click(k);
    Cde_Cop->setEnabled(etat.Cde_CopEnabled);
  });
  // No row is passed: the state relies on what Liste_Click recorded earlier, so the button follows
  // Cde_CopEnabled after each click in the list.
  connect(Cde_Cop, &QPushButton::clicked, this, [this] {
    etat.Cde_Cop_Click();
    accept();
  });
  connect(Cde_Quit, &QPushButton::clicked, this, &QDialog::reject);
}

}  // namespace zo::proto

#include "moc_fenetrecode.cpp"
