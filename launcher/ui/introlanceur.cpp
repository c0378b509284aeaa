#include "introlanceur.h"

#include <QFrame>

#include "banniere.h"
#include "controles.h"
#include "cycle.h"
#include "images.h"
#include "plateforme.h"
#include "twips.h"

namespace zo::lanceur {

namespace {

zo::Intro::Reglages reglages() {
  zo::Intro::Reglages r;
  r.caption = QStringLiteral("Zo Case");
  r.tailleTwips = QSize(6600, 3975);
  r.bouton = QStringLiteral("Appuyez pour &continuer");
  return r;
}

// Outside the visible part of the form until Load places them.
const QPoint kHorsForme(7000, 5000);

}  // namespace

Intro::Intro(QWidget *parent) : zo::Intro(reglages(), [] { ouvreZocase(); }, parent) {
  move(pixels(QPoint(1635, 1500)));
  Image1->setGeometry(pixels(QRect(100, 500, 6405, 1410)));
  Image1->setPixmap(banniere(QStringLiteral("Zo Case"), Image1->size()));
  if (auto *panneau = findChild<QFrame *>(QStringLiteral("Panel3D1"), Qt::FindDirectChildrenOnly)) panneau->hide();
  Image2->setGeometry(pixels(QRect(1140, 2880, 495, 495)));
  Image2->setPixmap(iconeSuite().pixmap(Image2->size()));
  Commande1->setGeometry(pixels(QRect(1740, 2880, 3375, 520)));

  // The shadow first, so that its text label lies above it; both above the
  // title picture.
  for (int i = 0; i < 4; ++i) {
    const PaireBanniere &p = kBanniere[i];
    for (int n : {2 * i + 2, 2 * i + 1}) {
      const bool ombre = n % 2 == 0;
      auto *l = new QLabel(QString::fromUtf8(p.texte), this);
      l->setObjectName(QStringLiteral("Label%1").arg(n));
      l->setFont(police(QStringLiteral("Comic Sans MS"), p.taillePolice, true, true));
      l->setStyleSheet(ombre ? QStringLiteral("color: rgb(128,0,0); background: transparent;")
                             : QStringLiteral("color: rgb(0,0,255); background: transparent;"));
      l->setGeometry(QRect(pixels(kHorsForme), pixels(ombre ? p.tailleOmbre : p.tailleTexte)));
      l->setAlignment(p.centre ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
      if (!ombre && p.ajuste) l->adjustSize();
      l->hide();
      Label[n] = l;
    }
  }
  Form_Load();
}

void Intro::Form_Load() {
  const int paire = chargeBanniere();
  for (int n = 1; n <= 8; ++n) Label[n]->hide();
  if (paire >= 0) {
    const PaireBanniere &p = kBanniere[paire];
    Label[2 * paire + 1]->move(pixels(p.placeTexte));
    Label[2 * paire + 2]->move(pixels(p.placeOmbre));
    Label[2 * paire + 1]->show();
    Label[2 * paire + 2]->show();
  }
  SourisNormale();
}

}  // namespace zo::lanceur
