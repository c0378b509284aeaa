#include "patience.h"

#include <QCoreApplication>
#include <QTimer>

#include "twips.h"

namespace zo::mcd {

Patience::Patience(OptionsMCD &options, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), options_(options) {
  setObjectName(QStringLiteral("Patience"));
  setWindowTitle(QStringLiteral("Zo Case Conception"));
  setModal(true);
  setFixedSize(pixels(QSize(2850, 735)));
  if (parent) move(parent->mapToGlobal(pixels(QPoint(3150, 3000))));
  Etiquette1 = new QLabel(QStringLiteral("Travail en cours..."), this);
  Etiquette1->setObjectName(QStringLiteral("Etiquette1"));
  Etiquette1->setGeometry(QRect(pixels(QPoint(225, 135)), pixels(QSize(2430, 465))));
  Etiquette1->setAlignment(Qt::AlignCenter);
  Etiquette1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

void Patience::montre(OptionsMCD &options, QWidget *parent) {
  Patience forme(options, parent);
  forme.exec();
}

void Patience::showEvent(QShowEvent *evenement) {
  QDialog::showEvent(evenement);
  // The job runs once the form is up and painted.
  QTimer::singleShot(0, this, &Patience::Form_GotFocus);
}

void Patience::Form_GotFocus() {
  if (fait_) return;
  fait_ = true;
  SourisSablier();
  QCoreApplication::processEvents();
  options_.Patience_GotFocus();
  SourisNormale();
  accept();
}

}  // namespace zo::mcd
