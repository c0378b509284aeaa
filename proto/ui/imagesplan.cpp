#include "imagesplan.h"

#include <QPainter>
#include <QPainterPath>

namespace zo::proto {

namespace {

// The 16 colours of the standard palette.
const QRgb kPalette[16] = {0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080,
                           0xff008080, 0xffc0c0c0, 0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00,
                           0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff};
enum Couleur { Noir, Bordeaux, VertFonce, Olive, BleuMarine, Violet, Sarcelle, Gris, GrisFonce, Rouge, Vert, Jaune,
               Bleu, Magenta, Cyan, Blanc };

QColor c(Couleur k) { return QColor::fromRgb(kPalette[k]); }

void trait(QPainter &p, Couleur k, int epaisseur = 1) { p.setPen(QPen(c(k), epaisseur)); }

// A double-headed or single arrow between two points.
void fleche(QPainter &p, QPointF a, QPointF b, bool double_) {
  trait(p, Noir, 2);
  p.drawLine(a, b);
  auto pointe = [&p](QPointF de, QPointF vers) {
    QLineF l(vers, de);
    l.setLength(10);
    QLineF g = l, d = l;
    g.setAngle(l.angle() + 25);
    d.setAngle(l.angle() - 25);
    p.setBrush(c(Noir));
    p.drawPolygon(QPolygonF({vers, g.p2(), d.p2()}));
  };
  pointe(a, b);
  if (double_) pointe(b, a);
}

// A yellow cylinder labelled "Table".
void cylindre(QPainter &p, QRect r) {
  trait(p, Noir);
  p.setBrush(c(Jaune));
  const int e = r.height() / 5;
  p.drawRect(r.adjusted(0, e / 2, 0, -e / 2));
  p.drawEllipse(QRect(r.left(), r.bottom() - e, r.width(), e));
  p.setPen(Qt::NoPen);
  p.drawRect(r.adjusted(1, e / 2, 0, -e / 2 - 1));
  trait(p, Noir);
  p.drawLine(r.left(), r.top() + e / 2, r.left(), r.bottom() - e / 2);
  p.drawLine(r.right(), r.top() + e / 2, r.right(), r.bottom() - e / 2);
  p.drawEllipse(QRect(r.left(), r.top(), r.width(), e));
  p.drawText(r.adjusted(0, e, 0, 0), Qt::AlignCenter, QStringLiteral("Table"));
}

// A green bar with a caption.
void barre(QPainter &p, QRect r, const QString &texte) {
  trait(p, Noir);
  p.setBrush(c(Vert));
  p.drawRect(r);
  p.drawText(r, Qt::AlignCenter, texte);
}

// The places of the plan's texts (AfficheTransaction's, in pixels of the
// picture) are kept clear of lines: each text lies on one plain area.

void dessineGestion(QPainter &p) {
  // The monitor; the label, the type and the look lie on its screen.
  trait(p, Noir, 2);
  p.setBrush(c(Gris));
  p.drawRoundedRect(QRect(10, 30, 270, 160), 6, 6);
  p.setBrush(c(Blanc));
  p.drawRect(QRect(22, 38, 246, 140));
  p.setBrush(c(GrisFonce));
  p.drawRect(QRect(110, 190, 70, 12));
  p.drawRect(QRect(80, 202, 130, 8));
  barre(p, QRect(20, 222, 250, 22), QStringLiteral("Spécifications"));
  fleche(p, QPointF(282, 110), QPointF(318, 110), true);
  // The table's name lies on the cylinder's side, under its lid.
  cylindre(p, QRect(322, 6, 148, 164));
  barre(p, QRect(316, 180, 165, 22), QStringLiteral("Champs additionnels"));
}

void dessineEdition(QPainter &p) {
  // Continuous listing paper with its margins' holes, ruled between the
  // rows of the label, the type and the look.
  trait(p, Noir);
  p.setBrush(c(Blanc));
  p.drawRect(QRect(25, 36, 250, 150));
  for (int y = 44; y < 184; y += 12) {
    p.drawEllipse(QPoint(33, y), 3, 3);
    p.drawEllipse(QPoint(267, y), 3, 3);
  }
  trait(p, Sarcelle);
  for (int y : {52, 88, 96, 128, 136, 168, 176}) p.drawLine(45, y, 255, y);
  // The printer the paper runs into.
  trait(p, Noir, 2);
  p.setBrush(c(Gris));
  p.drawRect(QRect(10, 186, 280, 60));
  p.setBrush(c(GrisFonce));
  p.drawRect(QRect(30, 196, 240, 10));
  p.setBrush(c(Vert));
  p.drawEllipse(QPoint(268, 230), 5, 5);
  cylindre(p, QRect(322, 6, 148, 164));
  fleche(p, QPointF(318, 100), QPointF(280, 100), false);
}

void dessineRequete(QPainter &p) {
  // A spreadsheet window with its sheet tab: the white label lies on its
  // title bar, the type and the look in the cells of rows 2 and 4.
  trait(p, Noir);
  p.setBrush(c(Blanc));
  p.drawRect(QRect(10, 40, 300, 200));
  p.setBrush(c(BleuMarine));
  p.drawRect(QRect(10, 40, 300, 30));
  p.setBrush(c(Gris));
  p.drawRect(QRect(10, 70, 300, 16));
  p.drawRect(QRect(10, 70, 28, 152));
  const int colonnes[4] = {38, 134, 244, 310};
  for (int k = 0; k < 3; ++k) {
    const QRect entete(colonnes[k], 70, colonnes[k + 1] - colonnes[k], 16);
    p.drawRect(entete);
    p.drawText(entete, Qt::AlignCenter, QString::number(k + 1));
  }
  const int hauteurLigne = 17;
  for (int r = 0; r < 8; ++r) {
    const int haut = 86 + r * hauteurLigne;
    const QRect ligne(10, haut, 28, hauteurLigne);
    p.drawRect(ligne);
    p.drawText(ligne, Qt::AlignCenter, QString::number(r + 1));
    for (int k = 0; k < 3; ++k) p.drawRect(QRect(colonnes[k], haut, colonnes[k + 1] - colonnes[k], hauteurLigne));
  }
  p.setBrush(c(Blanc));
  const QRect onglet(40, 222, 70, 16);
  p.drawRect(onglet);
  p.drawText(onglet, Qt::AlignCenter, QStringLiteral("Requête"));
  cylindre(p, QRect(356, 60, 126, 120));
  fleche(p, QPointF(352, 120), QPointF(314, 120), false);
}

void dessineSpecif(QPainter &p) {
  // A desktop computer and its keyboard, reached from the title bar; the
  // label, the type and the look lie on its screen.
  trait(p, Noir, 2);
  p.setBrush(c(Gris));
  p.drawRect(QRect(176, 30, 190, 140));
  p.setBrush(c(Blanc));
  p.drawRect(QRect(186, 38, 170, 124));
  p.setBrush(c(Gris));
  p.drawRect(QRect(150, 176, 240, 30));
  p.setBrush(c(Vert));
  p.drawRect(QRect(350, 188, 10, 6));
  p.setBrush(c(Gris));
  p.drawRect(QRect(150, 214, 240, 40));
  trait(p, GrisFonce);
  for (int y = 220; y < 250; y += 9)
    for (int x = 156; x < 382; x += 12) p.drawRect(QRect(x, y, 9, 6));
  fleche(p, QPointF(150, 24), QPointF(174, 60), false);
}

}  // namespace

QImage imagePlan(ImagePlan type) {
  QImage image(495, 268, QImage::Format_RGB32);
  image.fill(c(Gris));
  QPainter p(&image);
  QFont police = p.font();
  police.setPixelSize(11);
  police.setBold(true);
  p.setFont(police);
  switch (type) {
    case ImagePlan::Gestion: dessineGestion(p); break;
    case ImagePlan::Edition: dessineEdition(p); break;
    case ImagePlan::Requete: dessineRequete(p); break;
    case ImagePlan::Specif: dessineSpecif(p); break;
  }
  // The blue rounded bar the title sits on.
  trait(p, BleuMarine);
  p.setBrush(c(Bleu));
  p.drawRoundedRect(QRect(4, 4, 150, 24), 10, 10);
  p.end();
  QList<QRgb> couleurs(std::begin(kPalette), std::end(kPalette));
  return image.convertToFormat(QImage::Format_Indexed8, couleurs, Qt::ThresholdDither | Qt::AvoidDither);
}

}  // namespace zo::proto
