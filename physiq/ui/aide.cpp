/*
 * Builds a fixed-size help form with a background picture, a text panel and a list of targets that
 * starts hidden. One button toggles the list and the other closes the form; handling the close
 * hides the list again. The targets come from ciblesSGBD, and the list's visibility is the only
 * state that changes.
 */
#include "aide.h"

#include <QCloseEvent>

#include "ciblesschema.h"
#include "images.h"
#include "twips.h"

namespace zo::physiq {

Aide::Aide(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Aide"));
  setWindowTitle(QStringLiteral("Aide"));
  const QSize taille = pixels(QSize(6600, 4400));
  setFixedSize(taille);
  // Created first, so the panel, the list and the buttons, made later as siblings, stack above the
  // picture.
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(rect());
  Image1->setPixmap(vignette(taille));
  Panneau = new QLabel(this);
  Panneau->setObjectName(QStringLiteral("Panneau"));
  Panneau->setFrameShape(QFrame::Panel);
  Panneau->setFrameShadow(QFrame::Raised);
  Panneau->setAutoFillBackground(true);
  Panneau->setWordWrap(true);
  Panneau->setMargin(pixels(120));
  Panneau->setGeometry(pixels(QRect(240, 240, 3900, 2400)));
  Panneau->setText(QString::fromUtf8(
      "Zo Case Physique doit vous permettre de générer un schéma descriptif de base de données ou de faire "
      "l'analyse d'un schéma existant afin d'obtenir un Modèle Logique de Données."));
  sgbd = new QListWidget(this);
  sgbd->setObjectName(QStringLiteral("sgbd"));
  sgbd->setGeometry(pixels(QRect(4400, 240, 1960, 2400)));
  sgbd->setStyleSheet(QStringLiteral("background: rgb(0,255,255);"));
  sgbd->addItems(ciblesSGBD());
  sgbd->hide();
  Commande1 = new QPushButton(QStringLiteral("Voir &Cibles"), this);
  Commande1->setObjectName(QStringLiteral("Commande1"));
  Commande1->setGeometry(pixels(QRect(240, 3600, 1800, 420)));
  a1 = new QPushButton(QStringLiteral("&Ok"), this);
  a1->setObjectName(QStringLiteral("a1"));
  a1->setGeometry(pixels(QRect(4560, 3600, 1800, 420)));
  a1->setDefault(true);
  connect(Commande1, &QPushButton::clicked, this, &Aide::Commande1_Click);
  connect(a1, &QPushButton::clicked, this, &Aide::a1_Click);
}

// isHidden reads the list's own hidden flag, set in the constructor, so the first click shows it
// and the next one hides it.
void Aide::Commande1_Click() { sgbd->setVisible(sgbd->isHidden()); }

void Aide::a1_Click() { close(); }

// The list is hidden before the base class handles the close, so an instance shown again starts
// without it.
void Aide::closeEvent(QCloseEvent *evenement) {
  sgbd->hide();
  QDialog::closeEvent(evenement);
}

}  // namespace zo::physiq

#include "moc_aide.cpp"
