/*
 * Keeps a generator window in step with `etat`, which holds the working data: a user action goes
 * to a method of `etat`, then synchronise() copies the result back to the widgets. A Reglages
 * gives the window its name, its title and the function that Cmd_Genere runs. The constructor
 * builds the widgets, connects them, sets the `etat.rafraichit` callback, then loads the state and
 * shows it. A run writes through the same `etat` and ends in finGeneration(), which passes the
 * paths found on as signals.
 */
#include "genphp.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QPainter>
#include <QSignalBlocker>

#include "cheminsmodele.h"
#include "clicliste.h"
#include "controles.h"
#include "images.h"
#include "listesdossiers.h"
#include "litteral.h"
#include "sitegestion.h"
#include "siterequetes.h"
#include "twips.h"

namespace zo::web {

namespace {

// The pictures of Tout_Supp: a bin, red when pages can be deleted.
QPixmap imageCorbeille(bool active) {
  QPixmap p(16, 16);
  // A new QPixmap has undefined content, so it is cleared before anything is drawn.
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setPen(active ? QColor(128, 0, 0) : QColor(128, 128, 128));
  g.setBrush(active ? QColor(220, 40, 40) : QColor(192, 192, 192));
  g.drawRect(4, 4, 8, 10);
  g.drawLine(2, 3, 13, 3);
  return p;
}

QComboBox *listeUnites(QWidget *parent, const char *nom, QRect twips) {
  auto *c = cree<QComboBox>(parent, nom, twips);
  remplitUnites(c);
  return c;
}

// The volume of a folder in a drive list: its longest root holding it.
void placeUnite(QComboBox *c, const QString &dossier) {
  const int meilleur = uniteDe(c, dossier);
  const QSignalBlocker b(c);
  // A negative index means no listed root holds the folder; the list then keeps its current entry.
  if (meilleur >= 0) c->setCurrentIndex(meilleur);
}

}  // namespace

// The function takes the dialog as an argument and captures nothing, so the settings can be built
// before any dialog exists.
GenPHP::Reglages GenPHP::reglagesGenPHP() {
  return {QStringLiteral("GenPHP"), utf8("Zo Case Génération PHP [Gestion des tables]"), false,
          [](GenPHP &g) { g.genereSiteGestion(); }};
}
GenPHP::Reglages GenPHP::reglagesGenREQ() {
  return {QStringLiteral("GenREQ"), utf8("Zo Case Génération PHP [Requêtes sur tables]"), true,
          [](GenPHP &g) { g.genereSiteRequetes(); }};
}
// The empty function leaves Cmd_Genere disabled, and Cmd_Genere_Click() returns at once.
GenPHP::Reglages GenPHP::reglagesGenBOUT() {
  return {QStringLiteral("GenBOUT"), utf8("Zo Case Génération PHP [Boutique en ligne]"), false, {}};
}

GenPHP::GenPHP(const Reglages &r, const QString &CheminModele, QWidget *parent, const QString &dossier)
    : QWidget(parent), reglages(r) {
  setObjectName(r.nom);
  setWindowTitle(r.caption);
  // Positions and sizes are in twips, 15 to a pixel at 96 dpi: 8565 by 5175 is 571 by 345 pixels.
  tailleForme(this, QSize(8565, 5175));
  QFont police(QStringLiteral("System"));
  police.setPointSizeF(9.75);
  police.setBold(true);
  setFont(police);

  SSPanel3 = panneau(this, "SSPanel3", QString(), {120, 150, 4125, 4140});
  Etiquette2 = panneau(SSPanel3, "Etiquette2", utf8("Modèle Logique :"), {195, 150, 1800, 300});
  MLD = cree<QLineEdit>(SSPanel3, "MLD", {200, 540, 3705, 300});
  Etiquette5 = panneau(SSPanel3, "Etiquette5", etat.Etiquette5, {195, 1035, 1800, 375});
  ListeFic = cree<QListWidget>(SSPanel3, "ListeFic", {200, 1410, 1800, 1620});
  Etiquette6 = panneau(SSPanel3, "Etiquette6", utf8("&Ré&pertoires:"), {2085, 1035, 1800, 375});
  ListeRep = cree<QListWidget>(SSPanel3, "ListeRep", {2085, 1425, 1800, 1605});
  Etiquette7 = panneau(SSPanel3, "Etiquette7", utf8("&Unités:"), {195, 3105, 1800, 375});
  Drive = listeUnites(SSPanel3, "Drive", {200, 3500, 3705, 315});

  SSPanel4 = panneau(this, "SSPanel4", QString(), {4350, 150, 4125, 4140});
  Etiquette4 = panneau(SSPanel4, "Etiquette4", utf8("&Répertoire de génération :"), {195, 150, 3600, 300});
  Repertoire = panneau(SSPanel4, "Repertoire", QString(), {195, 540, 3705, 300}, true);
  SSPanel2 = panneau(SSPanel4, "SSPanel2", utf8("&Ré&pertoires:"), {195, 1035, 1800, 375});
  Dir1 = cree<QListWidget>(SSPanel4, "Dir1", {200, 1410, 1800, 1605});
  SSPanel5 = panneau(SSPanel4, "SSPanel5", QStringLiteral("Pages :"), {2085, 1035, 1800, 375});
  File1 = cree<QListWidget>(SSPanel4, "File1", {2085, 1410, 1800, 1425});
  File1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  Tout_Supp = cree<QPushButton>(SSPanel4, "Tout_Supp", {2085, 2825, 1800, 270});
  SSPanel1 = panneau(SSPanel4, "SSPanel1", utf8("&Unités:"), {195, 3105, 1800, 375});
  Drive1 = listeUnites(SSPanel4, "Drive1", {200, 3500, 3705, 315});

  pic1 = imageOccupe(false);
  pic2 = imageOccupe(true);
  affsup = imageCorbeille(true);
  naffsup = imageCorbeille(false);
  pic = cree<QLabel>(this, "pic", {300, 4380, 480, 480});
  pic->hide();
  info = panneau(this, "info", QStringLiteral("Analyse MLD en cours..."), {930, 4455, 3135, 345});
  info->hide();
  Cmd_Genere = cree<QPushButton>(this, "Cmd_Genere", {5055, 4440, 1275, 540});
  Cmd_Genere->setText(utf8("&Génère"));
  Cmd_Genere->setEnabled(static_cast<bool>(r.genere));
  Cmd_Annuler = cree<QPushButton>(this, "Cmd_Annuler", {6855, 4440, 1275, 540});
  Cmd_Annuler->setText(QStringLiteral("&Quitter"));

  // QLineEdit has no signal for gaining the focus, hence the filter.
  MLD->installEventFilter(this);
  connect(MLD, &QLineEdit::textChanged, this, &GenPHP::MLD_Change);
  surClicListe(ListeFic, [this](int k) { ListeFic_Click(ListeFic->item(k)); });
  surActivation(ListeRep, [this](int k) { ListeRep_Change(ListeRep->item(k)); });
  surActivation(Dir1, [this](int k) { Dir1_Change(Dir1->item(k)); });
  connect(File1, &QListWidget::itemSelectionChanged, this, &GenPHP::File1_Click);
  connect(Tout_Supp, &QPushButton::clicked, this, &GenPHP::Tout_Supp_Click);
  connect(Cmd_Genere, &QPushButton::clicked, this, &GenPHP::Cmd_Genere_Click);
  connect(Cmd_Annuler, &QPushButton::clicked, this, &GenPHP::Cmd_Annuler_Click);
  // ChangeUnite: a volume that cannot be read beeps and goes back.
  const auto unite = [this](QComboBox *c, bool sortie) {
    // `sortie` picks the side: true for the output folder, false for the model folder. The root
    // path is read from the entry's data, not from its text.
    const QString racine = c->currentData().toString();
    const QDir d(racine);
    if (!d.exists() || !d.isReadable()) {
      QApplication::beep();
      // `etat` is still unchanged here, so it gives the entry to go back to.
      placeUnite(c, sortie ? etat.Repertoire : etat.dossierModele);
      return;
    }
    if (sortie) etat.Dir1_Change(d.absolutePath());
    else etat.ListeRep_Change(d.absolutePath());
    synchronise();
  };
  connect(Drive, &QComboBox::activated, this, [unite, this] { unite(Drive, false); });
  connect(Drive1, &QComboBox::activated, this, [unite, this] { unite(Drive1, true); });

  // Lets `etat` show its progress while a run holds the event loop. The picture is repainted at
  // once, and pending events are handled without user input, so that no click or key can change
  // the state or start a second run midway.
  etat.rafraichit = [this] {
    pic->setPixmap(etat.picImage2 ? pic2 : pic1);
    pic->setVisible(etat.picVisible);
    info->setVisible(etat.infoVisible);
    pic->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
  // Load
  etat.Charge(CheminModele, dossier.isEmpty() ? dossierDeDepart() : dossier);
  synchronise();
}

void GenPHP::remplitDossiers(QListWidget *liste, const QString &dossier) {
  const QDir d(dossier);
  liste->clear();
  // NoDotAndDotDot drops the parent entry from the listing, so it is added by hand as the first
  // row, except at a root, which has no parent.
  if (!d.isRoot()) liste->addItem(QStringLiteral(".."));
  liste->addItems(d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
}

void GenPHP::synchronise() {
  {
    // Without the blocker, setText() would call MLD_Change(), which calls synchronise() again.
    const QSignalBlocker b(MLD);
    // Equal text is left alone, since setText() would send the cursor to the end while the user
    // types in the middle.
    if (MLD->text() != etat.MLD) MLD->setText(etat.MLD);
  }
  Etiquette5->setText(etat.Etiquette5);
  afficheChemin(Repertoire, QDir::toNativeSeparators(etat.Repertoire));
  // The model lists are refilled only when the folder changes, which keeps their scroll position
  // and current row on other updates.
  if (modelesAffiches_ != etat.dossierModele) {
    modelesAffiches_ = etat.dossierModele;
    ListeFic->clear();
    ListeFic->addItems(etat.modeles());
    remplitDossiers(ListeRep, etat.dossierModele);
    placeUnite(Drive, etat.dossierModele);
  }
  // The key changes with the folder or with its pages: "C:/site" holding a.php and b.php gives
  // "C:/site|a.php|b.php", and losing b.php gives "C:/site|a.php", so the lists are refilled.
  const QString cle = etat.Repertoire + QLatin1Char('|') + etat.File1.join(QLatin1Char('|'));
  if (pagesAffichees_ != cle) {
    pagesAffichees_ = cle;
    remplitDossiers(Dir1, etat.Repertoire);
    placeUnite(Drive1, etat.Repertoire);
    const QSignalBlocker b(File1);
    File1->clear();
    File1->addItems(etat.File1);
  }
  {
    // Each setSelected() could otherwise fire File1_Click(), which would store a half-restored
    // selection in `etat`.
    const QSignalBlocker b(File1);
    for (int i = 0; i < File1->count(); ++i) File1->item(i)->setSelected(etat.selection.contains(i));
  }
  Tout_Supp->setVisible(etat.Tout_SuppVisible);
  Tout_Supp->setEnabled(etat.Tout_SuppEnabled);
  Tout_Supp->setIcon(QIcon(etat.Tout_SuppEnabled ? affsup : naffsup));
  pic->setVisible(etat.picVisible);
  pic->setPixmap(etat.picImage2 ? pic2 : pic1);
  info->setVisible(etat.infoVisible);
}

bool GenPHP::eventFilter(QObject *objet, QEvent *evenement) {
  if (objet == MLD && evenement->type() == QEvent::FocusIn) {
    etat.MLD_GotFocus();
    Etiquette5->setText(etat.Etiquette5);
    // Selects as many characters as the trimmed text has: "abc" followed by two spaces selects 3,
    // leaving the trailing spaces out.
    MLD->setSelection(0, static_cast<int>(MLD->text().trimmed().size()));
  }
  // The event is passed on, so the field still handles its own focus.
  return QWidget::eventFilter(objet, evenement);
}

void GenPHP::MLD_Change(const QString &texte) {
  etat.MLD_Change(texte);
  synchronise();
}

void GenPHP::ListeFic_Click(QListWidgetItem *item) {
  if (!item) return;
  etat.ListeFic_Click(item->text());
  synchronise();
}

void GenPHP::ListeRep_Change(QListWidgetItem *item) {
  if (!item) return;
  // cleanPath() resolves the parent row: ".." in "C:/a/b" gives "C:/a/b/..", then "C:/a".
  etat.ListeRep_Change(QDir::cleanPath(QDir(etat.dossierModele).absoluteFilePath(item->text())));
  synchronise();
}

void GenPHP::Dir1_Change(QListWidgetItem *item) {
  if (!item) return;
  etat.Dir1_Change(QDir::cleanPath(QDir(etat.Repertoire).absoluteFilePath(item->text())));
  synchronise();
}

void GenPHP::File1_Click() {
  QList<int> lignes;
  for (int i = 0; i < File1->count(); ++i)
    if (File1->item(i)->isSelected()) lignes << i;
  // The whole selection is sent each time, as ascending row numbers, not just the row that
  // changed.
  etat.File1_Click(lignes);
  synchronise();
}

void GenPHP::Tout_Supp_Click() {
  etat.Tout_Supp_Click();
  synchronise();
}

// preferences() is called at each run, so a change made while the dialog is open is taken into
// account.
void GenPHP::genereSiteGestion() { finGeneration(GenereSiteGestion(etat, preferences())); }

void GenPHP::genereSiteRequetes() { finGeneration(GenereSiteRequetes(etat, preferences(), &items)); }

void GenPHP::finGeneration(const ResultatSite &r) {
  if (!r.CheminModele.isEmpty()) Q_EMIT cheminModele(r.CheminModele);
  // After a run that reached the output folder, the next dialogs open on it.
  if (!r.nomBase.isEmpty()) Q_EMIT dossierSortie(etat.Repertoire);
  // A run refused before it had a base name puts the user back in the model field.
  if (r.refuse && r.nomBase.isEmpty()) MLD->setFocus();
}

void GenPHP::Cmd_Genere_Click() {
  // Calling an empty std::function throws, and this public slot can be reached without the button.
  if (!reglages.genere) return;
  reglages.genere(*this);
  synchronise();
}

}  // namespace zo::web

#include "moc_genphp.cpp"
