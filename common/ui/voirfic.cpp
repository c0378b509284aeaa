/*
 * Lets the user walk through folders, choose a script and an editor, and hands the choice to
 * modele, which holds the real state. Handlers such as ListeFic_Click pass the event to the model
 * and then call synchronise, which copies folder, file name and editor choice back into the
 * widgets. The folder text in listeAffichee_ tells synchronise whether both lists must be
 * refilled. The constructor wires the signals first, then loads the starting folder and
 * synchronises once.
 */
#include "voirfic.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QSignalBlocker>

#include "cheminsmodele.h"
#include "clicliste.h"
#include "controles.h"
#include "litteral.h"
#include "twips.h"

namespace zo {

QString VoirFic::caption() { return QStringLiteral("Visualisation script Zo Case"); }

VoirFic::VoirFic(const QString &commandeEditeur, QWidget *parent) : QDialog(parent), modele(commandeEditeur) {
  setObjectName(QStringLiteral("VoirFic"));
  setWindowTitle(caption());
  tailleForme(this, QSize(7400, 4900));

  Etiquette1 = etiquette(this, "Etiquette1", QStringLiteral("Fichier script:"), {120, 150, 1500, 255});
  Fichier = new QLineEdit(this);
  Fichier->setObjectName(QStringLiteral("Fichier"));
  // The coordinates of this form are in twips while setGeometry expects pixels, so the rectangles
  // pass through pixels() first.
  Fichier->setGeometry(pixels(QRect(1700, 120, 5550, 315)));
  Etiquette2 = etiquette(this, "Etiquette2", utf8("&Répertoire:"), {120, 550, 1500, 255});
  Repertoire = panneau(this, "Repertoire", QString(), {1700, 520, 5550, 300}, true);

  Etiquette3 = etiquette(this, "Etiquette3", QStringLiteral("&Fichiers:"), {120, 950, 2400, 255});
  ListeFic = new QListWidget(this);
  ListeFic->setObjectName(QStringLiteral("ListeFic"));
  ListeFic->setGeometry(pixels(QRect(120, 1200, 2500, 2900)));
  Etiquette3->setBuddy(ListeFic);
  Etiquette4 = etiquette(this, "Etiquette4", utf8("Ré&pertoires:"), {2760, 950, 2300, 255});
  ListeRep = new QListWidget(this);
  ListeRep->setObjectName(QStringLiteral("ListeRep"));
  ListeRep->setGeometry(pixels(QRect(2760, 1200, 2300, 2100)));
  Etiquette4->setBuddy(ListeRep);
  // Repertoire is a plain label that takes no keyboard input, so the shortcut of its caption leads
  // to the folder list as well.
  Etiquette2->setBuddy(ListeRep);
  Etiquette5 = etiquette(this, "Etiquette5", utf8("&Unités:"), {2760, 3450, 2300, 255});
  Drive = new QComboBox(this);
  Drive->setObjectName(QStringLiteral("Drive"));
  Drive->setGeometry(pixels(QRect(2760, 3700, 2300, 315)));
  for (const QFileInfo &d : QDir::drives()) Drive->addItem(d.absoluteFilePath());
  Etiquette5->setBuddy(Drive);

  Cadre1 = new QGroupBox(QStringLiteral("Editeur..."), this);
  Cadre1->setObjectName(QStringLiteral("Cadre1"));
  Cadre1->setGeometry(pixels(QRect(5200, 950, 2050, 1900)));
  const std::array<QString, 4> options = {QStringLiteral("Personnel"), QStringLiteral("Bloc Note"),
                                          QStringLiteral("Edit (Dos)"), QStringLiteral("Write")};
  for (int i = 0; i < 4; ++i) {
    Option[static_cast<size_t>(i)] = new QRadioButton(options[static_cast<size_t>(i)], Cadre1);
    Option[static_cast<size_t>(i)]->setObjectName(QStringLiteral("Option%1").arg(i));
    // Buttons are 360 twips apart: the last one starts at 330 + 3 x 360 = 1410 and ends at 1710,
    // inside the 1900 of the frame.
    Option[static_cast<size_t>(i)]->setGeometry(pixels(QRect(200, 330 + 360 * i, 1750, 300)));
    // clicked comes from the user and not from setChecked, so synchronise can set the buttons
    // without coming back here.
    connect(Option[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { Option_Click(i); });
  }

  Cmd_Voir = new QPushButton(QStringLiteral("&Voir Script..."), this);
  Cmd_Voir->setObjectName(QStringLiteral("Cmd_Voir"));
  Cmd_Voir->setGeometry(pixels(QRect(5200, 3050, 2050, 420)));
  Cmd_Voir->setDefault(true);
  Cmd_Annuler = new QPushButton(QStringLiteral("&Quitter"), this);
  Cmd_Annuler->setObjectName(QStringLiteral("Cmd_Annuler"));
  Cmd_Annuler->setGeometry(pixels(QRect(5200, 3600, 2050, 420)));

  Fichier->installEventFilter(this);
  connect(Fichier, &QLineEdit::textEdited, this, [this](const QString &texte) { modele.Fichier = texte; });
  connect(Cmd_Voir, &QPushButton::clicked, this, &VoirFic::Cmd_Voir_Click);
  connect(Cmd_Annuler, &QPushButton::clicked, this, &VoirFic::Cmd_Annuler_Click);
  surClicListe(ListeFic, [this](int k) { ListeFic_Click(ListeFic->item(k)); });
  connect(ListeFic, &QListWidget::itemDoubleClicked, this, &VoirFic::ListeFic_DblClick);
  surActivation(ListeRep, [this](int k) { ListeRep_Change(ListeRep->item(k)); });
  connect(Drive, &QComboBox::activated, this, &VoirFic::Drive_Change);

  // listeAffichee_ is still empty here, so the first synchronise fills both lists as soon as the
  // model has a folder.
  modele.Charge(dossierDeDepart());
  synchronise();
}

void VoirFic::synchronise() {
  {
    const QSignalBlocker b(Fichier);
    // setText moves the cursor to the end and clears the undo history, so it is skipped while the
    // user's typing already matches the model.
    if (Fichier->text() != modele.Fichier) Fichier->setText(modele.Fichier);
  }
  afficheChemin(Repertoire, QDir::toNativeSeparators(modele.Repertoire));
  // The buttons exclude one another: checking the chosen one unchecks the rest. An option outside
  // 0 to 3 leaves the current choice as it is.
  for (int i = 0; i < 4; ++i) Option[static_cast<size_t>(i)]->setChecked(modele.option == i);
  // Refilling deletes the list items, so it is limited to a change of folder; otherwise a click on
  // a file would lose its own selection.
  if (modele.Repertoire != listeAffichee_) {
    listeAffichee_ = modele.Repertoire;
    ListeFic->clear();
    ListeFic->addItems(modele.fichiers());
    ListeRep->clear();
    ListeRep->addItems(modele.dossiers());
  }
  // A one-time request of the model, cleared here so that later calls do not pull the focus back
  // to the file box.
  if (modele.focusFichier) {
    modele.focusFichier = false;
    Fichier->setFocus();
  }
}

bool VoirFic::eventFilter(QObject *objet, QEvent *evenement) {
  // The focus on the file box selects its whole text.
  if (objet == Fichier && evenement->type() == QEvent::FocusIn)
    Fichier->setSelection(0, static_cast<int>(Fichier->text().trimmed().size()));
  return QDialog::eventFilter(objet, evenement);
}

void VoirFic::Cmd_Voir_Click() {
  modele.Fichier = Fichier->text();
  modele.Cmd_Voir_Click();
  synchronise();
}

void VoirFic::Cmd_Annuler_Click() {
  modele.Cmd_Annuler_Click();
  accept();
}

void VoirFic::ListeFic_Click(QListWidgetItem *item) {
  if (!item) return;
  modele.ListeFic_Click(item->text());
  synchronise();
}

void VoirFic::ListeFic_DblClick(QListWidgetItem *item) {
  if (!item) return;
  modele.ListeFic_DblClick(item->text());
  synchronise();
}

void VoirFic::ListeRep_Change(QListWidgetItem *item) {
  if (!item) return;
  // The item text must be read before synchronise, which deletes the item. Example: ".." in
  // /srv/scripts becomes /srv/scripts/.. and then /srv.
  modele.ListeRep_Change(QDir::cleanPath(QDir(modele.Repertoire).absoluteFilePath(item->text())));
  synchronise();
}

void VoirFic::Drive_Change(int index) {
  const QDir d(Drive->itemText(index));
  if (!d.exists() || !d.isReadable()) {
    QApplication::beep();
    // Puts the box back on the root of the current folder. findText gives -1 when that root is not
    // listed, which std::max turns into the first entry.
    Drive->setCurrentIndex(std::max(0, Drive->findText(QDir(modele.Repertoire).rootPath())));
    return;
  }
  modele.ListeRep_Change(d.absolutePath());
  synchronise();
}

void VoirFic::Option_Click(int index) {
  modele.option = index;
  synchronise();
}

}  // namespace zo

#include "moc_voirfic.cpp"
