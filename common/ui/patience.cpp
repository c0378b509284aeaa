#include "patience.h"

#include <QCoreApplication>
#include <QShowEvent>
#include <QTimer>

#include "plateforme.h"
#include "twips.h"

namespace zo {

Patience::Patience(const QString &titre, const QSize &etiquette, std::function<void()> travail, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), travail_(std::move(travail)) {
  setObjectName(QStringLiteral("Patience"));
  setWindowTitle(titre);
  setModal(true);
  tailleForme(this, QSize(2850, 735));
  if (parent) move(parent->mapToGlobal(pixels(QPoint(3150, 3000))));
  Etiquette1 = new QLabel(QStringLiteral("Travail en cours..."), this);
  Etiquette1->setObjectName(QStringLiteral("Etiquette1"));
  Etiquette1->setGeometry(QRect(pixels(QPoint(225, 135)), pixels(etiquette)));
  Etiquette1->setAlignment(Qt::AlignCenter);
  Etiquette1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

void Patience::montre(const QString &titre, const QSize &etiquette, std::function<void()> travail, QWidget *parent) {
  Patience forme(titre, etiquette, std::move(travail), parent);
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
  if (travail_) travail_();
  SourisNormale();
  accept();
}

}  // namespace zo

#include "moc_patience.cpp"
