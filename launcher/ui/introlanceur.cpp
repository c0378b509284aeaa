#include "introlanceur.h"

#include <QFrame>
#include <QStyle>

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

// Room kept between the banner's letters and the picture's edges, in pixels.
const int kMargeImage = 2;

// The ink of a label's one-line text, where the label draws it, in the
// label's coordinates.
QRect encre(const QLabel *l) {
  const QFontMetrics fm(l->font());
  const QRect ligne = QStyle::alignedRect(l->layoutDirection(), l->alignment(),
                                          QSize(fm.horizontalAdvance(l->text()), fm.height()), l->contentsRect());
  return fm.tightBoundingRect(l->text()).translated(ligne.left(), ligne.top() + fm.ascent());
}

}  // namespace

Intro::Intro(QWidget *parent) : zo::Intro(reglages(), [] { ouvreZocase(); }, parent) {
  move(pixels(QPoint(1635, 1500)));
  Image1->setGeometry(pixels(QRect(100, 500, 6405, 1410)));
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
      l->setStyleSheet(ombre ? QStringLiteral("color: rgb(128,0,0); background: transparent;")
                             : QStringLiteral("color: rgb(0,0,255); background: transparent;"));
      l->setGeometry(QRect(pixels(kHorsForme), pixels(ombre ? p.tailleOmbre : p.tailleTexte)));
      l->setAlignment(p.centre ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
      l->hide();
      Label[n] = l;
    }
  }
  Form_Load();
}

QPoint Intro::logeDansImage(int paire) {
  const PaireBanniere &p = kBanniere[size_t(paire)];
  QLabel *texte = Label[size_t(2 * paire + 1)];
  QLabel *ombre = Label[size_t(2 * paire + 2)];
  QFont f = police(QStringLiteral("Comic Sans MS"), p.taillePolice, true, true);
  const auto metsPolice = [&] {
    texte->setFont(f);
    ombre->setFont(f);
    // A label that sizes itself to its text.
    if (p.ajuste) {
      const QFontMetrics fm(f);
      texte->resize(fm.horizontalAdvance(texte->text()), fm.height());
    }
  };
  const auto encres = [&] {
    return encre(texte).translated(pixels(p.placeTexte)) | encre(ombre).translated(pixels(p.placeOmbre));
  };
  metsPolice();
  // The stand-in face may be wider than the forms' one: the pair is
  // narrowed until it ends inside the picture.
  const QRect cadre = Image1->geometry().adjusted(kMargeImage, kMargeImage, -kMargeImage, -kMargeImage);
  for (int etirement = 99; etirement >= 50 && encres().right() > cadre.right(); --etirement) {
    f.setStretch(etirement);
    metsPolice();
  }
  // And it goes up (or right) just enough to lie on the picture, its
  // shadow as far from the text as at the places given.
  const QRect e = encres();
  QPoint d;
  if (e.bottom() > cadre.bottom()) d.setY(cadre.bottom() - e.bottom());
  if (e.top() + d.y() < cadre.top()) d.setY(cadre.top() - e.top());
  if (e.left() < cadre.left()) d.setX(cadre.left() - e.left());
  return d;
}

void Intro::Form_Load() {
  const int paire = chargeBanniere();
  for (int n = 1; n <= 8; ++n) Label[n]->hide();
  // The title along the picture's top when the banner lies on its lower
  // part.
  Image1->setPixmap(banniere(QStringLiteral("Zo Case"), Image1->size(), paire >= 0 ? Qt::AlignTop : Qt::AlignCenter));
  if (paire >= 0) {
    const PaireBanniere &p = kBanniere[paire];
    const QPoint d = logeDansImage(paire);
    Label[2 * paire + 1]->move(pixels(p.placeTexte) + d);
    Label[2 * paire + 2]->move(pixels(p.placeOmbre) + d);
    Label[2 * paire + 1]->show();
    Label[2 * paire + 2]->show();
  }
  SourisNormale();
}

}  // namespace zo::lanceur

#include "moc_introlanceur.cpp"
