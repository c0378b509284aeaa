#include "fenetreediteur.h"

#include <QCloseEvent>

#include "barreicones.h"
#include "cadrefenetre.h"

namespace zo {

FenetreEditeur::FenetreEditeur(QWidget *parent) : QMainWindow(parent) {}

void FenetreEditeur::creeCadre(QColor carre) {
  auto *fond = new QWidget(this);
  fond->setObjectName(QStringLiteral("fond"));
  setCentralWidget(fond);
  creeBarre();

  const CadreFenetre f = CadreFenetre::cree(fond, this, carre);
  Cadre1 = f.Cadre1;
  barreH = f.barreH;
  barreV = f.barreV;
  CarreNoir = f.CarreNoir;
}

void FenetreEditeur::resizeEvent(QResizeEvent *evenement) {
  QMainWindow::resizeEvent(evenement);
  Form_Resize();
}

void FenetreEditeur::Form_Resize() {
  if (isMinimized() || !centralWidget()) return;
  CadreFenetre{Cadre1, barreH, barreV, CarreNoir}.place(centralWidget(), smart, itemBarreIcones().Checked);
}

void FenetreEditeur::BasculeBarreIcones() {
  ElementMenu &barre = itemBarreIcones();
  barre.Checked = !barre.Checked;
  smart->setVisible(barre.Checked);
  Form_Resize();
  rafraichit();
}

void FenetreEditeur::reaffiche() {
  for (QWidget *w : {static_cast<QWidget *>(CarreNoir), static_cast<QWidget *>(barreH), static_cast<QWidget *>(barreV)}) {
    w->hide();
    w->show();
  }
}

void FenetreEditeur::termine() {
  termine_ = true;
  if (!dansQuitte_) close();
}

void FenetreEditeur::closeEvent(QCloseEvent *evenement) {
  if (termine_) {
    evenement->accept();
    return;
  }
  dansQuitte_ = true;
  const bool fin = quitte();
  dansQuitte_ = false;
  if (fin)
    evenement->accept();
  else
    evenement->ignore();
}

}  // namespace zo

#include "moc_fenetreediteur.cpp"
