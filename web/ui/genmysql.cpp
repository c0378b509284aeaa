/*
 * Dialog that generates a MySQL schema from a logical model. The decisions are made in etat: the
 * slots pass the user's action to it, synchronise() then redraws the widgets from it, and
 * donneFocus() follows where the action may move the cursor. In the other direction, etat reaches
 * the dialog through two functions set in the constructor, one that refreshes the busy picture and
 * message, and one that announces a chosen model.
 */
#include "genmysql.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QSignalBlocker>

#include "cheminsmodele.h"
#include "clicliste.h"
#include "controles.h"
#include "images.h"
#include "listesdossiers.h"
#include "litteral.h"
#include "twips.h"

namespace zo::web {

namespace {

// Top of each option box in the frame, in twips.
constexpr std::array<int, 5> kHautCoche = {0, 660, 990, 1320, 1650};

}  // namespace

GenMySql::GenMySql(const QString &CheminModele, const PreferencesWeb &preferences, bool lanceSurModele, QWidget *parent,
                   const QString &dossier)
    : QWidget(parent) {
  setObjectName(QStringLiteral("GenMySql"));
  setWindowTitle(QStringLiteral("Zo Case Génération MySql"));
  // The client area holds every control at its place (the frame reaches
  // 6900 twips across, "&Quitter" 4640 down).
  tailleForme(this, QSize(7020, 4740));
  setFont(police(QStringLiteral("System"), 9.75));

  Etiquette2 = panneau(this, "Etiquette2", utf8("Modèle Logique :"), {150, 90, 1800, 300});
  MLD = cree<QLineEdit>(this, "MLD", {2010, 90, 4230, 300});
  Etiquette3 = panneau(this, "Etiquette3", utf8("Schéma généré :"), {150, 420, 1800, 300});
  fichier = cree<QLineEdit>(this, "fichier", {2010, 420, 4230, 300});
  Etiquette4 = panneau(this, "Etiquette4", utf8("&Répertoire:"), {150, 750, 1800, 300});
  Repertoire = panneau(this, "Repertoire", QString(), {2010, 750, 4230, 300}, true);
  Etiquette5 = panneau(this, "Etiquette5", etat.Etiquette5, {135, 1275, 1800, 375});
  ListeFic = cree<QListWidget>(this, "ListeFic", {120, 1650, 1800, 1620});
  Etiquette6 = panneau(this, "Etiquette6", utf8("&Ré&pertoires:"), {2010, 1275, 1800, 375});
  ListeRep = cree<QListWidget>(this, "ListeRep", {2010, 1650, 1800, 1785});
  Etiquette7 = panneau(this, "Etiquette7", utf8("&Unités:"), {135, 3375, 1800, 315});
  Drive = cree<QComboBox>(this, "Drive", {120, 3700, 3705, 315});
  remplitUnites(Drive);

  Cadre1 = cree<QGroupBox>(this, "Cadre1", {3900, 1185, 3000, 2100});
  Cadre1->setTitle(QStringLiteral("Options"));
  Etiquette1 = etiquette(Cadre1, "Etiquette1", QStringLiteral("Cible :"), {120, 300, 900, 285});
  SGBD = etiquette(Cadre1, "SGBD", etat.SGBD, {1080, 270, 1700, 315});
  SGBD->setStyleSheet(QStringLiteral("background: white; border: 1px solid black;"));
  // A QLabel has no clicked signal, so eventFilter() turns a mouse release on it into
  // SGBD_Click().
  SGBD->installEventFilter(this);
  // Counts from 1 so that the index matches the names Coche1 to Coche4; entry 0 of kHautCoche only
  // fills the gap. Coche2, for example, has its top at 990.
  for (size_t i = 1; i <= 4; ++i) {
    Coche[i] = cree<QCheckBox>(Cadre1, qPrintable(QStringLiteral("Coche%1").arg(i)), {240, kHautCoche[i], 2700, 300});
    // clicked comes from the user alone, so the setChecked() in synchronise() does not write back
    // into etat.
    connect(Coche[i], &QCheckBox::clicked, this, [this, i](bool coche) { etat.Coche[i].valeur = coche; });
  }

  pic1 = imageOccupe(false);
  pic2 = imageOccupe(true);
  pic = cree<QLabel>(this, "pic", {120, 4200, 480, 480});
  pic->hide();
  info = panneau(this, "info", QStringLiteral("Analyse MLD en cours..."), {750, 4275, 3135, 345});
  info->hide();
  Cmd_Genere = cree<QPushButton>(this, "Cmd_Genere", {4890, 3400, 1275, 540});
  Cmd_Genere->setText(utf8("&Génère"));
  Cmd_Annuler = cree<QPushButton>(this, "Cmd_Annuler", {4890, 4100, 1275, 540});
  Cmd_Annuler->setText(QStringLiteral("&Quitter"));

  MLD->installEventFilter(this);
  fichier->installEventFilter(this);
  // textEdited is sent for typing but not for setText(), so the texts written by synchronise() do
  // not return as user changes.
  connect(MLD, &QLineEdit::textEdited, this, &GenMySql::MLD_Change);
  connect(fichier, &QLineEdit::textEdited, this, [this](const QString &texte) { etat.fichier = texte; });
  // A click on a model switches the list to its scripts: a move of the
  // arrow keys cannot be it; Enter on the highlighted entry is. A list of
  // scripts that stays (started on a model) follows its highlighted script.
  surClicSuiviOuEntree(ListeFic, [this](int k) { ListeFic_Click(ListeFic->item(k)); },
                       [this] { return etat.listeSuitSurlignage(); });
  // A click on a model shows the scripts: a double click does no more than
  // its first click, its second is not taken for a click on a script.
  suitDoubleClic(ListeFic, [](const QString &) {});
  surActivation(ListeRep, [this](int k) { ListeRep_Change(ListeRep->item(k)); });
  connect(Drive, &QComboBox::activated, this, &GenMySql::Drive_Change);
  connect(Cmd_Genere, &QPushButton::clicked, this, &GenMySql::Cmd_Genere_Click);
  connect(Cmd_Annuler, &QPushButton::clicked, this, &GenMySql::Cmd_Annuler_Click);

  // Preferences and callbacks are set before Charge(), so the load already finds them in place.
  etat.preferences = preferences;
  etat.nouveauModele = [this](const QString &chemin) { Q_EMIT modeleChoisi(chemin); };
  etat.rafraichit = [this] {
    pic->setPixmap(etat.picImage2 ? pic2 : pic1);
    pic->setVisible(etat.picVisible);
    info->setVisible(etat.infoVisible);
    // repaint() draws at once instead of waiting for the event loop, which does not turn while
    // etat is working. processEvents() then lets the other pending drawing through, but holds back
    // keys and clicks, so no second action can start in the middle of the first.
    info->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
  // Load
  etat.Charge(CheminModele, dossier.isEmpty() ? dossierDeDepart() : dossier, lanceSurModele);
  synchronise();
}

void GenMySql::synchronise() {
  {
    const QSignalBlocker b(MLD);
    // An equal text is not set again, since setText() would move the cursor to the end while the
    // user types.
    if (MLD->text() != etat.MLD) MLD->setText(etat.MLD);
  }
  if (fichier->text() != etat.fichier) fichier->setText(etat.fichier);
  Etiquette5->setText(etat.Etiquette5);
  afficheChemin(Repertoire, QDir::toNativeSeparators(etat.Repertoire));
  // Folder and pattern together identify what the lists show: "/m" with "*.x" gives "/m|*.x". As
  // long as the key is unchanged the lists are not refilled, which keeps their selection and
  // scroll position.
  const QString cle = etat.Repertoire + QLatin1Char('|') + etat.motifListeFic;
  if (affiche_ != cle) {
    affiche_ = cle;
    ListeFic->clear();
    ListeFic->addItems(etat.fichiers());
    remplitDossiers(ListeRep, etat.Repertoire);
    const QSignalBlocker b(Drive);
    const int unite = uniteDe(Drive, etat.Repertoire);
    // A negative index means that no entry matches the folder; the box then stays as it is.
    if (unite >= 0) Drive->setCurrentIndex(unite);
  }
  for (size_t i = 1; i <= 4; ++i) {
    Coche[i]->setText(etat.Coche[i].caption);
    Coche[i]->setChecked(etat.Coche[i].valeur);
  }
  pic->setVisible(etat.picVisible);
  pic->setPixmap(etat.picImage2 ? pic2 : pic1);
  info->setVisible(etat.infoVisible);
}

// Moves the cursor only when etat names one of the two text boxes; another value leaves the focus
// alone.
void GenMySql::donneFocus() {
  QLineEdit *cible = etat.focus == EtatGenMySql::Controle::MLD       ? MLD
                     : etat.focus == EtatGenMySql::Controle::fichier ? fichier
                                                                      : nullptr;
  if (cible && !cible->hasFocus()) {
    // This holds back signals, not events: the FocusIn caused by setFocus() still reaches
    // eventFilter().
    const QSignalBlocker b(cible);
    cible->setFocus();
  }
}

bool GenMySql::eventFilter(QObject *objet, QEvent *evenement) {
  if (evenement->type() == QEvent::FocusIn && (objet == MLD || objet == fichier)) {
    if (objet == MLD) etat.MLD_GotFocus();
    else etat.fichier_GotFocus();
    synchronise();
    // etat can send the focus to the other box. If the user enters fichier while etat answers MLD,
    // the focus goes to MLD, whose own FocusIn comes back through this filter; the text is
    // selected once the box entered is the one etat wants.
    QLineEdit *boite = etat.focus == EtatGenMySql::Controle::fichier ? fichier : MLD;
    if (boite != objet) {
      boite->setFocus();
    } else {
      boite->selectAll();
    }
  } else if (objet == SGBD && evenement->type() == QEvent::MouseButtonRelease) {
    SGBD_Click();
  }
  return QWidget::eventFilter(objet, evenement);
}

void GenMySql::MLD_Change(const QString &texte) {
  etat.MLD_Change(texte);
  synchronise();
}

void GenMySql::ListeFic_Click(QListWidgetItem *item) {
  if (!item) return;
  // The focus moves only where the click sends it.
  etat.focus = EtatGenMySql::Controle::Aucun;
  // The text is read before synchronise(), which may clear the list and delete item with it.
  etat.ListeFic_Click(item->text());
  synchronise();
  donneFocus();
}

void GenMySql::ListeRep_Change(QListWidgetItem *item) {
  if (!item) return;
  // An entry with a path in UserRole uses it directly. Otherwise its text is taken relative to the
  // current folder: from "/a/b", the entry ".." becomes "/a/b/.." and is cleaned to "/a".
  etat.ListeRep_Change(item->data(Qt::UserRole).toString().isEmpty()
                           ? QDir::cleanPath(QDir(etat.Repertoire).absoluteFilePath(item->text()))
                           : item->data(Qt::UserRole).toString());
  synchronise();
}

void GenMySql::Drive_Change() {
  // ChangeUnite: a volume that cannot be read beeps and goes back.
  const QString racine = Drive->currentData().toString();
  if (!uniteLisible(racine)) {
    QApplication::beep();
    synchronise();
    // The folder has not changed, so synchronise() skipped the drive box; it is put back here on
    // the drive of etat.Repertoire.
    const QSignalBlocker b(Drive);
    const int unite = uniteDe(Drive, etat.Repertoire);
    if (unite >= 0) Drive->setCurrentIndex(unite);
    return;
  }
  // A new drive is treated as a move to its root folder, through the same handler as the folder
  // list.
  etat.ListeRep_Change(QDir(racine).absolutePath());
  synchronise();
}

void GenMySql::SGBD_Click() {
  etat.SGBD_Click();
  synchronise();
  donneFocus();
}

void GenMySql::Cmd_Genere_Click() {
  etat.Cmd_Genere_Click();
  synchronise();
  // Comes last, so that the box receiving the focus already shows the text left by the run.
  donneFocus();
}

}  // namespace zo::web

#include "moc_genmysql.cpp"
