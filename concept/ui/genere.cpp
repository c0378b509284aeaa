#include "genere.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QTimer>

#include "cheminsmodele.h"
#include "clicliste.h"
#include "controles.h"
#include "listesdossiers.h"
#include "plateforme.h"
#include "sourcegeneration.h"
#include "texte.h"
#include "twips.h"

namespace zo::mcd {

namespace {

// The dialog's panels show their text from the left, a little indented.
QLabel *panneau(const QString &texte, QWidget *parent, const char *nom, QRect twips, bool creux = false) {
  auto *p = zo::panneau(parent, nom, texte, twips, creux);
  p->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  p->setIndent(pixels(60));
  return p;
}

}  // namespace

Genere::Genere(const SourceGeneration &modele, const QString &nomModele, const QString &dossier,
               const QString &programmeMLD, QWidget *parent, const QString &fichierModele)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      modele_(modele) {
  setObjectName(QStringLiteral("Genere"));
  setWindowTitle(QStringLiteral("Génération d'un modèle logique"));
  setModal(true);
  tailleForme(this, QSize(5400, 3570));
  move(pixels(QPoint(2100, 1650)));

  Eti_NomDeFichier = panneau(QStringLiteral("Générer :"), this, "Eti_NomDeFichier", {15, 90, 1305, 345});
  NomExport = new QLineEdit(this);
  NomExport->setObjectName(QStringLiteral("NomExport"));
  NomExport->setGeometry(pixels(QRect(1250, 90, 4100, 345)));
  NomExport->installEventFilter(this);
  Eti_Repertoire = panneau(QStringLiteral("&Répertoire:"), this, "Eti_Répertoire", {15, 450, 1305, 315});
  Repertoire = panneau(QString(), this, "Repertoire", {1245, 450, 4095, 315}, true);
  Eti_Fichiers = panneau(QStringLiteral("&Fichiers:"), this, "Eti_Fichiers", {120, 825, 1800, 315});
  ListeFic = new QListWidget(this);
  ListeFic->setObjectName(QStringLiteral("ListeFic"));
  ListeFic->setGeometry(pixels(QRect(120, 1160, 1800, 1425)));
  Eti_Repertoires = panneau(QStringLiteral("Ré&pertoires:"), this, "Eti_Répertoires", {2010, 825, 1800, 315});
  ListeRep = new QListWidget(this);
  ListeRep->setObjectName(QStringLiteral("ListeRep"));
  ListeRep->setGeometry(pixels(QRect(2010, 1160, 1800, 1605)));
  Eti_Unites = panneau(QStringLiteral("&Unités:"), this, "Eti_Unités", {120, 2805, 1800, 315});
  ListeDrive = new QComboBox(this);
  ListeDrive->setObjectName(QStringLiteral("ListeDrive"));
  ListeDrive->setGeometry(pixels(QRect(120, 3120, 3705, 315)));
  Cmd_Export = new QPushButton(QStringLiteral("&Générer"), this);
  Cmd_Export->setObjectName(QStringLiteral("Cmd_Export"));
  Cmd_Export->setGeometry(pixels(QRect(3930, 1095, 1275, 520)));
  Cmd_Export->setDefault(true);
  Coche1 = new QCheckBox(QStringLiteral("&Activer MLD"), this);
  Coche1->setObjectName(QStringLiteral("Coche1"));
  Coche1->setGeometry(pixels(QRect(3900, 1660, 1450, 300)));
  Cmd_Annuler = new QPushButton(QStringLiteral("&Quitter"), this);
  Cmd_Annuler->setObjectName(QStringLiteral("Cmd_Annuler"));
  Cmd_Annuler->setGeometry(pixels(QRect(3930, 2160, 1275, 520)));

  // The labels' shortcuts reach the control below or beside them.
  Eti_Repertoire->setBuddy(ListeRep);
  Eti_Fichiers->setBuddy(ListeFic);
  Eti_Repertoires->setBuddy(ListeRep);
  Eti_Unites->setBuddy(ListeDrive);

  surClicListe(ListeFic, [this](int) { ListeFic_Click(); });
  connect(ListeFic, &QListWidget::itemDoubleClicked, this, &Genere::ListeFic_DblClick);
  surActivation(ListeRep, [this](int k) { ListeRep_Change(ListeRep->item(k)->data(Qt::UserRole).toString()); });
  connect(ListeDrive, &QComboBox::currentIndexChanged, this, &Genere::ListeDrive_Change);
  connect(Cmd_Export, &QPushButton::clicked, this, &Genere::Cmd_Export_Click);
  connect(Cmd_Annuler, &QPushButton::clicked, this, &Genere::Cmd_Annuler_Click);

  // Load
  etat.charge(nomModele, dossier.isEmpty() ? dossierDeDepart() : dossier, Trim(programmeMLD), fichierModele);
  remplitUnites();
  montreEtat();
}

CommandeMLD Genere::montre(const SourceGeneration &modele, const QString &nomModele, const QString &dossier,
                           const QString &programmeMLD, QWidget *parent, const QString &fichierModele) {
  Genere dialogue(modele, nomModele, dossier, programmeMLD, parent, fichierModele);
  dialogue.exec();
  return dialogue.etat.commande;
}

CommandeMLD Genere::montre(ModeleConceptuel &modele, const QString &programmeMLD, QWidget *parent) {
  const SourceGeneration source = sourceGeneration(modele);
  const QString dossier =
      Trim(modele.CheminModele).isEmpty() ? QString() : QFileInfo(modele.CheminModele).absolutePath();
  return montre(source, modele.NomModele, dossier, programmeMLD, parent, modele.FichierModele.chemin());
}

void Genere::montreEtat() {
  NomExport->setText(etat.NomExport);
  afficheChemin(Repertoire, QDir::toNativeSeparators(etat.Repertoire));
  Coche1->setVisible(etat.Coche1Visible);
  Coche1->setChecked(etat.Coche1);

  ListeFic->clear();
  ListeFic->addItems(etat.ListeFic);

  remplitDossiers(ListeRep, etat.Repertoire);

  remplissage_ = true;
  ListeDrive->setCurrentIndex(uniteDe(ListeDrive, etat.Repertoire));
  remplissage_ = false;
}

void Genere::remplitUnites() {
  remplissage_ = true;
  zo::remplitUnites(ListeDrive);
  remplissage_ = false;
}

bool Genere::eventFilter(QObject *objet, QEvent *evenement) {
  if (objet == NomExport && evenement->type() == QEvent::FocusIn)
    QTimer::singleShot(0, this, &Genere::NomExport_GotFocus);
  return QDialog::eventFilter(objet, evenement);
}

void Genere::NomExport_GotFocus() {
  NomExport->setSelection(0, static_cast<int>(Trim(NomExport->text()).size()));
}

void Genere::ListeFic_Click() {
  if (!ListeFic->currentItem()) return;
  etat.ListeFic_Click(ListeFic->currentItem()->text());
  NomExport->setText(etat.NomExport);
}

void Genere::ListeFic_DblClick() {
  ListeFic_Click();
  Cmd_Export_Click();
}

void Genere::ListeRep_Change(const QString &dossier) {
  etat.NomExport = NomExport->text();
  etat.ListeRep_Change(dossier);
  montreEtat();
}

void Genere::ListeDrive_Change(int index) {
  if (remplissage_ || index < 0) return;
  const QString racine = ListeDrive->itemData(index).toString();
  if (!uniteLisible(racine)) {
    // No medium or no access: back to the unit of the folder shown.
    QApplication::beep();
    remplissage_ = true;
    ListeDrive->setCurrentIndex(uniteDe(ListeDrive, etat.Repertoire));
    remplissage_ = false;
    return;
  }
  ListeRep_Change(racine);
}

void Genere::Cmd_Export_Click() {
  etat.NomExport = NomExport->text();
  etat.Coche1 = Coche1->isChecked();
  etat.GenereMLD(modele_);
  NomExport->setText(etat.NomExport);
  if (etat.ferme) {
    accept();
    return;
  }
  if (etat.focusNomExport) NomExport->setFocus();
}

void Genere::Cmd_Annuler_Click() {
  etat.Cmd_Annuler_Click();
  reject();
}

}  // namespace zo::mcd

#include "moc_genere.cpp"
