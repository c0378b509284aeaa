#include "nomaffiche.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace zo {

namespace {

// The geometry a panel was designed with, kept on its first name.
constexpr char kRectDessine[] = "zo_rect_dessine";

// QLineEdit's own margins round its text, in pixels.
constexpr int kMargeHorizontale = 2;
constexpr int kMargeVerticale = 1;

// The narrowest a panel draws a name, in percent of its face's width.
constexpr int kEtirementNom = 85;

}  // namespace

void afficheNom(QLabel *panneau, const QString &nom, int largeurMax) {
  if (!panneau->property(kRectDessine).isValid()) panneau->setProperty(kRectDessine, panneau->geometry());
  const QRect dessine = panneau->property(kRectDessine).toRect();
  const int bords = panneau->width() - panneau->contentsRect().width() + 2 * panneau->margin() + 2 * kMargeHorizontale;
  // The face the label was given, before the forms' own narrowing of a
  // caption wider than its control (installeReglageTextes), which may draw
  // the name down to kEtirementNom percent of its width.
  const QVariant avant = panneau->property("zoPoliceAvantEtirement");
  QFont police = avant.isValid() ? avant.value<QFont>() : panneau->font();
  police.setStretch(kEtirementNom);
  const QFontMetrics fm(police);
  int largeur = std::max(dessine.width(), std::min(largeurMax, fm.horizontalAdvance(nom) + bords));
  int gauche = dessine.left() - (largeur - dessine.width()) / 2;
  if (const QWidget *parent = panneau->parentWidget()) {
    largeur = std::min(largeur, parent->width());
    gauche = std::clamp(gauche, 0, parent->width() - largeur);
  }
  panneau->setGeometry(gauche, dessine.y(), largeur, dessine.height());
  panneau->setText(fm.elidedText(nom, Qt::ElideMiddle, largeur - bords));
  panneau->setToolTip(nom.trimmed());
}

ChampNom::ChampNom(QWidget *parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textChanged, this, &ChampNom::ajuste);
}

void ChampNom::setLargeurMax(int largeur) {
  largeurMax_ = largeur;
  ajuste();
}

void ChampNom::ajuste() {
  if (largeurMax_ <= 0) return;
  if (largeurDessinee_ < 0) largeurDessinee_ = width();
  const int besoin = fontMetrics().horizontalAdvance(text()) + (width() - zoneTexte().width()) + 1;
  const int largeur = std::clamp(besoin, largeurDessinee_, std::max(largeurDessinee_, largeurMax_));
  if (largeur != width()) resize(largeur, height());
}

QRect ChampNom::zoneTexte() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
  r = r.marginsRemoved(textMargins());
  return r.adjusted(kMargeHorizontale, kMargeVerticale, -kMargeHorizontale, -kMargeVerticale);
}

QString ChampNom::texteAffiche() const {
  return fontMetrics().elidedText(text(), Qt::ElideMiddle, zoneTexte().width());
}

void ChampNom::paintEvent(QPaintEvent *evenement) {
  const QString montre = texteAffiche();
  if (hasFocus() || montre == text()) {
    QLineEdit::paintEvent(evenement);
    return;
  }
  QPainter p(this);
  QStyleOptionFrame option;
  initStyleOption(&option);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &p, this);
  p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
  p.drawText(zoneTexte(), Qt::AlignLeft | Qt::AlignVCenter, montre);
}

}  // namespace zo
