#include "apropos.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>

#include "images.h"
#include "profil.h"
#include "texte.h"
#include "controles.h"
#include "twips.h"

namespace zo {

Apropos::Apropos(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("Apropos"));
  setWindowTitle(QStringLiteral("A propos de Zo Case"));
  setModal(true);
  const QSize taille = pixels(QSize(5385, 3750));
  setFixedSize(taille);
  const QFont police = zo::police(QStringLiteral("MS Sans Serif"), 8.25);
  setFont(police);

  const int marge = pixels(120);
  Image2 = new QLabel(this);
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setGeometry(QRect(QPoint(marge, marge), pixels(QSize(4950, 2865)) - QSize(0, pixels(900))));
  Image2->setPixmap(banniere(QStringLiteral("Zo Case"), Image2->size()));

  Label1 = new QLabel(nomAuteur(), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  QFont script(QStringLiteral("Brush Script MT"));
  script.setPointSize(36);
  script.setBold(true);
  script.setItalic(true);
  Label1->setFont(script);
  Label1->setStyleSheet(QStringLiteral("color: rgb(0,0,128); background: transparent;"));
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setGeometry(marge, Image2->geometry().bottom(), taille.width() - 2 * marge, pixels(900));

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setPixmap(iconeSuite().pixmap(32, 32));
  Image1->setGeometry(marge, taille.height() - pixels(660), 32, 32);

  version = new QLabel(this);
  version->setObjectName(QStringLiteral("version"));
  version->setFrameShape(QFrame::Panel);
  version->setFrameShadow(QFrame::Sunken);
  version->setAlignment(Qt::AlignCenter);
  version->setGeometry(QRect(QPoint(marge + pixels(720), taille.height() - pixels(600)), pixels(QSize(2400, 375))));

  Commande1 = new QPushButton(QStringLiteral("&Ok"), this);
  Commande1->setObjectName(QStringLiteral("Commande1"));
  Commande1->setGeometry(QRect(QPoint(taille.width() - pixels(1335) - marge, taille.height() - pixels(600)),
                               pixels(QSize(1215, 375))));
  Commande1->setDefault(true);
  connect(Commande1, &QPushButton::clicked, this, &Apropos::Commande1_Click);

  // Load
  version->setText(QStringLiteral("Zo Case 4.0"));
}

void Apropos::Commande1_Click() {
  fermable_ = true;
  accept();
}

// The box has no control box: it closes with its button only.
void Apropos::keyPressEvent(QKeyEvent *evenement) {
  if (evenement->key() == Qt::Key_Escape) {
    evenement->ignore();
    return;
  }
  QDialog::keyPressEvent(evenement);
}

void Apropos::closeEvent(QCloseEvent *evenement) {
  if (!fermable_) evenement->ignore();
  else QDialog::closeEvent(evenement);
}

void Apropos::montre(QWidget *parent) {
  Apropos boite(parent);
  boite.exec();
}

}  // namespace zo

#include "moc_apropos.cpp"
