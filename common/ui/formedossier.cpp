#include "formedossier.h"

#include <QEvent>
#include <QStyle>

#include "controles.h"
#include "profil.h"
#include "twips.h"

namespace zo {

namespace {

// The dossier's panels centre their text.
QLabel *panneauCentre(const QString &texte, QWidget *parent, const char *nom, QRect twips) {
  auto *p = panneau(parent, nom, texte, twips);
  p->setAlignment(Qt::AlignCenter);
  return p;
}

}  // namespace

FormeDossier::FormeDossier(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("Dossier"));
  setWindowTitle(QStringLiteral("Constitution du dossier"));
  setModal(true);
  tailleForme(this, QSize(5280, 3000));

  Etiquette1 = panneauCentre(QStringLiteral("Vous voulez constituer le dossier de votre modèle."), this, "Etiquette1",
                             {120, 120, 5040, 420});
  const char *const noms[] = {"Coche(0)", "Coche(1)"};
  const QString captions[] = {QStringLiteral("&Imprimante"), QStringLiteral("&Fichier")};
  for (int k = 0; k < 2; ++k) {
    Coche[k] = new QRadioButton(captions[k], this);
    Coche[k]->setObjectName(QString::fromLatin1(noms[k]));
    Coche[k]->setGeometry(pixels(QRect(240, 720 + k * 420, 1600, 330)));
    connect(Coche[k], &QRadioButton::clicked, this, [this, k] { Coche_Click(k); });
  }
  Cde_Config = new QPushButton(QStringLiteral("              &Configurer..."), this);
  Cde_Config->setObjectName(QStringLiteral("Cde_Config"));
  Cde_Config->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  Cde_Config->setGeometry(pixels(QRect(2040, 700, 3120, 420)));
  connect(Cde_Config, &QPushButton::clicked, this, &FormeDossier::Cde_Config_Click);

  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setGeometry(pixels(QRect(120, 1560, 5040, 660)));
  Etiquette2 = panneauCentre(QStringLiteral("Nom du dossier:"), Frame1, "Etiquette2", {120, 180, 1800, 360});
  nomdos = new QLineEdit(Frame1);
  nomdos->setObjectName(QStringLiteral("nomdos"));
  nomdos->setGeometry(pixels(QRect(2040, 180, 2760, 360)));
  nomdos->installEventFilter(this);
  connect(nomdos, &QLineEdit::textEdited, this, &FormeDossier::nomdos_Change);

  Commande1 = new QPushButton(QStringLiteral("&OK"), this);
  Commande1->setObjectName(QStringLiteral("Commande1"));
  Commande1->setGeometry(pixels(QRect(720, 2400, 1560, 420)));
  Commande1->setDefault(true);
  connect(Commande1, &QPushButton::clicked, this, &FormeDossier::Commande1_Click);
  Commande2 = new QPushButton(QStringLiteral("&Quitter"), this);
  Commande2->setObjectName(QStringLiteral("Commande2"));
  Commande2->setGeometry(pixels(QRect(3000, 2400, 1560, 420)));
  connect(Commande2, &QPushButton::clicked, this, &FormeDossier::Commande2_Click);
}

void FormeDossier::attache(EtatFormeDossier &etat) {
  etat_ = &etat;
  etat.auteur = nomAuteur();
  etat.Form_Load();
  montreEtat();
}

void FormeDossier::montreEtat() {
  if (!etat_) return;
  const EtatFormeDossier &etat = *etat_;
  miseAJour_ = true;
  Coche[etat.Coche == 0 ? 0 : 1]->setChecked(true);
  Frame1->setEnabled(etat.Frame1Enabled);
  Etiquette2->setEnabled(etat.Etiquette2Enabled);
  nomdos->setEnabled(etat.nomdosEnabled);
  Cde_Config->setEnabled(etat.Cde_ConfigEnabled);
  if (nomdos->text() != etat.nomdos) nomdos->setText(etat.nomdos);
  if (etat.selectionLongueur > 0) nomdos->setSelection(etat.selectionDebut, etat.selectionLongueur);
  miseAJour_ = false;
  if (etat.ferme && isVisible()) accept();
}

bool FormeDossier::eventFilter(QObject *objet, QEvent *evenement) {
  if (etat_ && objet == nomdos && evenement->type() == QEvent::FocusIn) etat_->nomdos_GotFocus();
  return QDialog::eventFilter(objet, evenement);
}

void FormeDossier::Coche_Click(int index) {
  if (!etat_) return;
  etat_->Coche_Click(index);
  montreEtat();
}

void FormeDossier::Cde_Config_Click() {
  if (!etat_) return;
  etat_->Cde_Config_Click();
  montreEtat();
}

void FormeDossier::nomdos_Change(const QString &texte) {
  if (miseAJour_ || !etat_) return;
  etat_->selectionLongueur = 0;
  etat_->nomdos_Change(texte);
  montreEtat();
}

void FormeDossier::Commande1_Click() {
  if (!etat_) return;
  etat_->Commande1_Click();
  montreEtat();
}

void FormeDossier::Commande2_Click() {
  if (!etat_) return;
  etat_->Commande2_Click();
  montreEtat();
}

}  // namespace zo

#include "moc_formedossier.cpp"
