/*
 * Builds the splash window and hands over from it to the program's main window. lance is the way
 * in: it either runs the start-up function at once or creates a splash and shows it through
 * montre. A click on the button and the Escape key, caught by an event filter, both end in
 * Commande1_Click, which runs the stored function and then closes the splash.
 */
#include "intro.h"

#include <QFrame>
#include <QKeyEvent>

#include "images.h"
#include "plateforme.h"
#include "texte.h"
#include "twips.h"

namespace zo {

Intro::Intro(const Reglages &r, std::function<void()> demarrage, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      demarrage_(std::move(demarrage)) {
  setObjectName(QStringLiteral("Intro"));
  // lance keeps no pointer to the splash, so closing must delete it; an Intro therefore has to be
  // created with new.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(r.caption);
  setWindowIcon(iconeSuite());
  const QSize taille = pixels(r.tailleTwips);
  setFixedSize(taille);
  setStyleSheet(QStringLiteral("Intro { background: rgb(192,192,192); }"));

  const int marge = pixels(120);
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(marge, marge, taille.width() - 2 * marge, taille.height() * 2 / 5);
  // The banner is drawn at the label's size, so the geometry has to be set first.
  Image1->setPixmap(banniere(r.banniere.isEmpty() ? r.caption : r.banniere, Image1->size()));

  auto *panneau = new QFrame(this);
  panneau->setObjectName(QStringLiteral("Panel3D1"));
  panneau->setFrameShape(QFrame::Panel);
  panneau->setFrameShadow(QFrame::Sunken);
  // The strip of 900 twips left below the panel holds the icon and the button, which start 720
  // twips from the bottom. At 15 twips a pixel and the default size, the window is 439 x 318, the
  // panel runs from y = 142 to 258 and the button starts at 270.
  const int hautPanneau = Image1->geometry().bottom() + marge;
  panneau->setGeometry(marge, hautPanneau, taille.width() - 2 * marge, taille.height() - hautPanneau - pixels(900));
  Image3 = new QLabel(panneau);
  Image3->setObjectName(QStringLiteral("Image3"));
  Image3->setGeometry(panneau->rect().adjusted(4, 4, -4, -4));
  Image3->setPixmap(vignette(Image3->size()));

  Image2 = new QLabel(this);
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setPixmap(iconeSuite().pixmap(32, 32));
  Image2->setGeometry(marge, taille.height() - pixels(720), 32, 32);

  Commande1 = new QPushButton(r.bouton, this);
  Commande1->setObjectName(QStringLiteral("Commande1"));
  const QSize tailleBouton = pixels(QSize(2775, 495));
  Commande1->setGeometry(taille.width() - tailleBouton.width() - marge, taille.height() - pixels(720), tailleBouton.width(),
                         tailleBouton.height());
  Commande1->setDefault(true);
  // Keys go to the focused button, not to the form, so Escape has to be watched for here.
  Commande1->installEventFilter(this);
  connect(Commande1, &QPushButton::clicked, this, &Intro::Commande1_Click);
}

void Intro::montre() {
  show();
  // Without the focus on the button, the filter would not see Escape.
  Commande1->setFocus();
}

void Intro::lance(const Reglages &reglages, std::function<void()> demarrage, const QString &ligneCommande) {
  if (!Trim(ligneCommande).isEmpty()) {
    if (demarrage) demarrage();
    return;
  }
  (new Intro(reglages, std::move(demarrage)))->montre();
}

void Intro::Commande1_Click() {
  // The main window opens first: closing the splash before would end a
  // program whose only window it was.
  if (demarrage_) demarrage_();
  // The deletion this brings waits for the event loop, so the button outlives its own click and
  // eventFilter can still return.
  close();
}

bool Intro::eventFilter(QObject *objet, QEvent *evenement) {
  if (objet == Commande1 && evenement->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent *>(evenement)->key() == Qt::Key_Escape) {
    Commande1_Click();
    // The key is consumed, so the button does not handle it as well.
    return true;
  }
  return QWidget::eventFilter(objet, evenement);
}

}  // namespace zo

#include "moc_intro.cpp"
