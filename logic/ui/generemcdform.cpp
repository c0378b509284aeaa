/*
 * Lets the user pick a folder and a file name, then generates the conceptual model from the
 * logical one. The widgets hold no rules: handlers pass the user's choice to etat, and montreEtat
 * redraws the name, path, lists and drive from it. Text typed in the name field reaches etat only
 * when a handler copies it, so this must happen before any redraw. The dialog runs modally on the
 * stack and closes when etat says so or the user quits.
 */
#include "generemcdform.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "clicliste.h"
#include "controles.h"
#include "listesdossiers.h"
#include "texte.h"
#include "twips.h"

namespace zo::logique {

GenereMCD::GenereMCD(ModeleMLD &modele, QWidget *parent) : QDialog(parent), etat(modele) {
  setObjectName(QStringLiteral("Genere"));
  setWindowTitle(QStringLiteral("Génération d'un modèle conceptuel"));
  setModal(true);
  tailleForme(this, QSize(6000, 4200));
  const auto label = [this](const QString &t, QRect r) {
    auto *l = new QLabel(t, this);
    l->setGeometry(pixels(r));
    lieMnemonique(l);
    return l;
  };
  auto *e1 = label(QStringLiteral("Générer :"), QRect(120, 120, 1800, 300));
  NomGenere = new QLineEdit(this);
  NomGenere->setObjectName(QStringLiteral("NomGenere"));
  NomGenere->setGeometry(pixels(QRect(120, 420, 1800, 330)));
  e1->setBuddy(NomGenere);
  label(QStringLiteral("&Répertoire:"), QRect(2010, 120, 1800, 300));
  Repertoire = label(QString(), QRect(2010, 420, 3800, 300));
  Repertoire->setObjectName(QStringLiteral("Repertoire"));
  label(QStringLiteral("&Fichiers:"), QRect(120, 860, 1800, 300));
  ListeFic = new QListWidget(this);
  ListeFic->setObjectName(QStringLiteral("ListeFic"));
  ListeFic->setGeometry(pixels(QRect(120, 1160, 1800, 2300)));
  label(QStringLiteral("Ré&pertoires:"), QRect(2010, 860, 1800, 300));
  ListeRep = new QListWidget(this);
  ListeRep->setObjectName(QStringLiteral("ListeRep"));
  ListeRep->setGeometry(pixels(QRect(2010, 1160, 1800, 1605)));
  label(QStringLiteral("&Unités:"), QRect(2010, 2820, 1800, 300));
  ListeDrive = new QComboBox(this);
  ListeDrive->setObjectName(QStringLiteral("ListeDrive"));
  ListeDrive->setGeometry(pixels(QRect(2010, 3120, 1800, 315)));
  Cmd_Genere = new QPushButton(QStringLiteral("&Générer"), this);
  Cmd_Genere->setObjectName(QStringLiteral("Cmd_Genere"));
  Cmd_Genere->setGeometry(pixels(QRect(4100, 1160, 1700, 420)));
  Cmd_Annuler = new QPushButton(QStringLiteral("&Quitter"), this);
  Cmd_Annuler->setObjectName(QStringLiteral("Cmd_Annuler"));
  Cmd_Annuler->setGeometry(pixels(QRect(4100, 1800, 1700, 420)));

  remplissage_ = true;
  remplitUnites(ListeDrive);
  remplissage_ = false;

  // A single click only proposes the file's name through etat; a double click, below, also starts
  // the generation.
  surClicListe(ListeFic, [this](int k) {
    etat.ListeFic_Click(ListeFic->item(k)->text());
    NomGenere->setText(etat.NomGenere);
  });
  connect(ListeFic, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
    NomGenere->setText(item->text());
    genere();
  });
  surActivation(ListeRep, [this](int k) {
    // Saves what was typed first, since montreEtat overwrites the field with etat.NomGenere and
    // the text would be lost on a folder change.
    etat.NomGenere = NomGenere->text();
    // The row's text is only a folder name or "..", so the absolute path comes from the user data
    // montreEtat stored there.
    etat.ListeRep_Change(ListeRep->item(k)->data(Qt::UserRole).toString());
    montreEtat();
  });
  connect(ListeDrive, &QComboBox::currentIndexChanged, this, [this](int index) {
    // Ignores changes made by the code itself, and the index -1 a combo box reports when nothing
    // is selected.
    if (remplissage_ || index < 0) return;
    const QString racine = ListeDrive->itemData(index).toString();
    const QDir sonde(racine);
    if (!sonde.exists() || !sonde.isReadable()) {
      // No medium or no access: back to the unit of the folder shown.
      QApplication::beep();
      montreEtat();
      return;
    }
    etat.NomGenere = NomGenere->text();
    etat.ListeRep_Change(racine);
    montreEtat();
  });
  connect(Cmd_Genere, &QPushButton::clicked, this, &GenereMCD::genere);
  connect(Cmd_Annuler, &QPushButton::clicked, this, &QDialog::reject);

  const QString chemin = Trim(modele.CheminModele);
  // Starts in the model file's own folder, so C:/m/x.txt gives C:/m; a model without a path starts
  // in dossierDeDepart().
  etat.charge(chemin.isEmpty() ? dossierDeDepart() : QFileInfo(chemin).absolutePath());
  montreEtat();
}

void GenereMCD::montreEtat() {
  NomGenere->setText(etat.NomGenere);
  afficheChemin(Repertoire, QDir::toNativeSeparators(etat.Repertoire));
  ListeFic->clear();
  ListeFic->addItems(etat.ListeFic);
  ListeRep->clear();
  const QDir dossier(etat.Repertoire);
  // A root has no parent, so it gets no ".." row.
  if (!dossier.isRoot()) {
    QDir parent(dossier);
    parent.cdUp();
    (new QListWidgetItem(QStringLiteral(".."), ListeRep))->setData(Qt::UserRole, parent.absolutePath());
  }
  for (const QString &nom : dossier.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
    (new QListWidgetItem(nom, ListeRep))->setData(Qt::UserRole, dossier.absoluteFilePath(nom));
  // Without the flag, selecting the drive would fire the handler above, which would load the
  // drive's root: showing C:/a/b would jump straight to C:/.
  remplissage_ = true;
  ListeDrive->setCurrentIndex(uniteDe(ListeDrive, etat.Repertoire));
  remplissage_ = false;
}

void GenereMCD::genere() {
  etat.NomGenere = NomGenere->text();
  etat.GenereMCD();
  // Shown again because etat may have changed the name while generating.
  NomGenere->setText(etat.NomGenere);
  // Selecting the whole name lets the next keystroke replace it. The dialog stays open for another
  // try unless etat.ferme is set.
  if (etat.focusNomGenere) NomGenere->setFocus(), NomGenere->selectAll();
  if (etat.ferme) accept();
}

void GenereMCD::montre(ModeleMLD &modele, QWidget *parent) {
  GenereMCD d(modele, parent);
  d.exec();
}

}  // namespace zo::logique

#include "moc_generemcdform.cpp"
