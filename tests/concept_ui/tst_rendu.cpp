// How the canvas paints its objects, read back from its pixels: a relation
// paints its ellipse only, a selected label keeps its whole text inside its
// frame, a box with property lines keeps a margin inside its border, and a
// drag, which repaints only what it moved, leaves the window as a fresh one
// would show the moved model.

#include <QTest>
#include <functional>

#include "constructionmcd.h"
#include "couleurs.h"
#include "ecrancanevas.h"
#include "outilstest.h"
#include "principal.h"

using namespace zo;
using namespace zo::mcd;
using namespace zo::mcd::test;
using zo::test::difference;
using zo::test::ecran;
using zo::test::peintureEntiere;

namespace {

QImage rendu(Dessin &d) {
  d.cadre->update();
  return d.cadre->grab().toImage();
}

int individu(Dessin &d, double x, double y) {
  d.canevas.MT_Click(3);
  d.canevas.cadre_MouseMove(x, y);
  d.canevas.cadre_Click();
  return d.modele.NbIndividus;
}

int relation(Dessin &d, double x, double y) {
  d.canevas.MT_Click(4);
  d.canevas.cadre_MouseMove(x, y);
  d.canevas.cadre_Click();
  return d.modele.NbRelations;
}

// The pixels of `image` inside the twips rectangle `r` for which `garde` holds.
QList<QPoint> pixelsDe(const QImage &image, const QRectF &r, const std::function<bool(QPoint)> &garde) {
  QList<QPoint> points;
  const QRect p = QRectF(px(r.left(), r.top()), px(r.right(), r.bottom())).toRect() & image.rect();
  for (int y = p.top(); y <= p.bottom(); ++y)
    for (int x = p.left(); x <= p.right(); ++x)
      if (garde(QPoint(x, y))) points << QPoint(x, y);
  return points;
}

bool encre(const QColor &c, const QColor &fond) { return c != fond && qGray(c.rgb()) < 160; }

// Three individus, two relations and four links crossing near one another,
// saved by the store: A (1500, 1500) linked to B through R1 and to C through
// R2.
void ecritModeleGlisse(const QString &chemin) {
  ModeleConceptuel m;
  EtatDessin etat;
  CanevasMCD c(m, etat);
  m.CreeFichiersTravail();
  const int a = construction::individu(m, QStringLiteral("Client"), 1500, 1500);
  const int b = construction::individu(m, QStringLiteral("Commande"), 5200, 1500);
  const int cc = construction::individu(m, QStringLiteral("Adresse"), 1500, 4800);
  for (int i : {a, b, cc}) {
    m.Texte1[i].Width = 1335;
    m.Texte1[i].Height = 675;
  }
  const int r1 = construction::relation(m, QStringLiteral("Passe"), 3300, 1400);
  const int r2 = construction::relation(m, QStringLiteral("Habite"), 1350, 3100);
  for (int r : {r1, r2}) {
    m.Rel[r].Width = 1500;
    m.Rel[r].Height = 900;
  }
  construction::lien(m, r1, a, QStringLiteral("0,N"));
  construction::lien(m, r1, b, QStringLiteral("1,1"));
  construction::lien(m, r2, a, QStringLiteral("1,N"));
  construction::lien(m, r2, cc, QStringLiteral("0,1"));
  m.CheminModele = chemin;
  QVERIFY(m.SauveModele());
}

}  // namespace

class TstRendu : public QObject {
  Q_OBJECT
  EnvironnementTest env_;

 private Q_SLOTS:
  void init() { env_.plateforme().oublie(); }

  // A relation drawn over a box leaves the box's pixels outside its
  // ellipse as they were.
  void aRelationPaintsOnlyItsEllipse() {
    auto d = ouvreDessin();
    individu(*d, 1500, 1500);
    const QImage avant = rendu(*d);
    const int r = relation(*d, 2300, 1650);
    const QImage apres = rendu(*d);
    const Controle &c = d->modele.Rel[r];
    const QPointF centre(c.Left + c.Width / 2, c.Top + c.Height / 2);
    // The ellipse with a margin of two pixels for its outline.
    const double rx = c.Width / 2 - 30 + 30, ry = (c.Width / 2 - 30) * (c.Height / 2) / (c.Width / 2) + 30;
    int compares = 0, jaunes = 0;
    for (const QPoint &p : pixelsDe(apres, QRectF(c.Left, c.Top, c.Width, c.Height), [&](QPoint p) {
           const QPointF t = Cadre::enTwips(p);
           const double dx = (t.x() - centre.x()) / rx, dy = (t.y() - centre.y()) / ry;
           return dx * dx + dy * dy > 1;
         })) {
      ++compares;
      QVERIFY2(apres.pixelColor(p) == avant.pixelColor(p),
               qPrintable(QStringLiteral("pixel %1,%2 changed").arg(p.x()).arg(p.y())));
      jaunes += apres.pixelColor(p) == couleurWindows(0x0080FFFF);
    }
    QVERIFY(compares > 100);
    // The box's yellow is still seen beside the ellipse, inside the relation's box.
    QVERIFY(jaunes > 0);
  }

  // A selected "1,N" label is framed outside its text: every pixel of its
  // text, unselected, is still drawn once it is selected.
  void aSelectedLabelShowsItsWholeText() {
    auto d = ouvreDessin();
    const int i = individu(*d, 1500, 3000);
    const int r = relation(*d, 6000, 1000);
    d->canevas.MT_Click(5);
    d->canevas.Rel_MouseDown(r, kBoutonGauche, 10, 10);
    d->canevas.Texte1_MouseDown(i, kBoutonGauche, 10, 10);
    const int k = d->modele.NbLiens;
    QCOMPARE(k, 1);
    Controle &etiquette = d->modele.Cardins[k];
    etiquette.Caption = QStringLiteral("1,N");
    d->modele.ajusteTaille(etiquette);
    const QRectF cadre(etiquette.Left - 60, etiquette.Top - 60, etiquette.Width + 120, etiquette.Height + 120);
    const QImage seule = rendu(*d);
    const QColor fond = couleurWindows(etiquette.BackColor);
    d->canevas.MT_Click(2);
    d->canevas.Cardins_MouseDown(k, kBoutonGauche, 5, 5);
    d->canevas.Cardins_Click(k);
    QCOMPARE(etiquette.BorderStyle, 1);
    const QImage choisie = rendu(*d);
    const QList<QPoint> texte = pixelsDe(seule, cadre, [&](QPoint p) { return encre(seule.pixelColor(p), fond); });
    QVERIFY(texte.size() > 10);
    for (const QPoint &p : texte)
      QVERIFY2(choisie.pixelColor(p) == seule.pixelColor(p), qPrintable(QStringLiteral("text pixel %1,%2 lost").arg(p.x()).arg(p.y())));
    // And a frame is drawn around it.
    QVERIFY(pixelsDe(choisie, cadre, [&](QPoint p) { return choisie.pixelColor(p) != seule.pixelColor(p); }).size() > 10);
  }

  // A box showing its property lines: its fill stays inside its border, and
  // its widest line keeps the same margin from the right border as the text
  // from the left one.
  void aBoxWithPropertiesKeepsItsMargins() {
    auto d = ouvreDessin();
    const int i = individu(*d, 1500, 1500);
    ModeleConceptuel &m = d->modele;
    m.ChargeProprietesIndividu(i);
    for (const char *nom : {"Numero_client", "WWWWWWWWWWWWWWWW", "ville"}) {
      EntreePropriete e;
      e.nom = QString::fromLatin1(nom);
      e.format = QStringLiteral("Char");
      e.longueur = QStringLiteral("10");
      e.identifiant = QStringLiteral(" ");
      m.Texte1[i].Tag += e.texte();
    }
    m.RangeProprietesIndividu(i);
    m.AfficheProprietes = true;
    d->canevas.AfficheIndividu(i);
    const Controle &c = m.Texte1[i];
    QVERIFY(c.AutoSize);
    const QImage image = rendu(*d);
    const QColor jaune = couleurWindows(c.BackColor), gris = couleurWindows(kGrisClair);
    const QPoint coin = px(c.Left, c.Top);
    // Along a row through the lines and a column through the box: the
    // canvas grey, then the border, never the fill, at each end.
    const int y = px(0, c.Top + c.Height * 0.6).y(), x = px(c.Left + c.Width / 2, 0).x();
    int gauche = coin.x() - 3, droite = px(c.Left + c.Width, 0).x() + 3, bas = px(0, c.Top + c.Height).y() + 3;
    while (image.pixelColor(gauche, y) == gris) ++gauche;
    while (image.pixelColor(droite, y) == gris) --droite;
    while (image.pixelColor(x, bas) == gris) --bas;
    QVERIFY2(image.pixelColor(gauche, y) != jaune, "fill outside the left border");
    QVERIFY2(image.pixelColor(droite, y) != jaune, "fill outside the right border");
    QVERIFY2(image.pixelColor(x, bas) != jaune, "fill outside the bottom border");
    // The margins between the border and the nearest letter, on the box's rows.
    int margeGauche = 1000, margeDroite = 1000;
    for (int ligne = px(0, c.Top).y() + 2; ligne < bas - 1; ++ligne) {
      int a = gauche + 1, b = droite - 1;
      while (a < droite && image.pixelColor(a, ligne) == jaune) ++a;
      while (b > gauche && image.pixelColor(b, ligne) == jaune) --b;
      if (a >= droite - 1) continue;  // a row without text
      margeGauche = std::min(margeGauche, a - gauche - 1);
      margeDroite = std::min(margeDroite, droite - b - 1);
    }
    QVERIFY2(margeDroite >= 1, qPrintable(QStringLiteral("right margin %1").arg(margeDroite)));
    QVERIFY2(qAbs(margeDroite - margeGauche) <= 1,
             qPrintable(QStringLiteral("margins %1 and %2").arg(margeGauche).arg(margeDroite)));
  }

  // The accent of a capital ("É") on a box's first line keeps a pixel of
  // fill under the box's top border.
  void anAccentedCapitalClearsTheTopBorder() {
    auto d = ouvreDessin();
    ModeleConceptuel &m = d->modele;
    const int i = construction::individu(m, QString::fromUtf8("ÉTABLISSEMENT"), 1500, 1500);
    d->canevas.AfficheIndividu(i);
    const Controle &c = m.Texte1[i];
    const QImage image = rendu(*d);
    const QColor jaune = couleurWindows(c.BackColor), gris = couleurWindows(kGrisClair);
    const int gauche = px(c.Left, 0).x(), droite = px(c.Left + c.Width, 0).x();
    const int x = (gauche + droite) / 2;
    int bord = px(0, c.Top).y() - 3;
    while (image.pixelColor(x, bord) == gris) ++bord;
    QVERIFY(image.pixelColor(x, bord) != jaune);  // the border
    int encres = 0;
    for (int y = bord + 1; y < bord + 10; ++y)
      for (int k = gauche + 2; k < droite - 2; ++k) encres += encre(image.pixelColor(k, y), jaune);
    QVERIFY(encres > 0);  // the name is there
    for (int k = gauche + 2; k < droite - 2; ++k)
      QVERIFY2(image.pixelColor(k, bord + 1) == jaune, qPrintable(QStringLiteral("ink under the border at %1").arg(k)));
  }

  // A box, a relation or a label dragged with the mouse: mid-drag and after
  // the drop, what the window shows is the canvas painted whole (no trail
  // of the outline, the old place or the old links), and after the drop it
  // is what a fresh window shows of the moved model, saved and opened again.
  void aDragRepaintsOnlyWhatMovedAndLeavesNoTrail_data() {
    QTest::addColumn<QPointF>("depart");
    QTest::addColumn<QPointF>("arrivee");
    QTest::newRow("a box with two links, over a link") << QPointF(2100, 1800) << QPointF(3900, 3900);
    QTest::newRow("a relation, across its own links") << QPointF(4000, 1800) << QPointF(4200, 4300);
    QTest::newRow("a label, its two lines bent") << QPointF(4950, 1830) << QPointF(4700, 2900);
  }
  void aDragRepaintsOnlyWhatMovedAndLeavesNoTrail() {
    QFETCH(QPointF, depart);
    QFETCH(QPointF, arrivee);
    const QString modele = env_.chemin(QStringLiteral("glisse.mcd"));
    ecritModeleGlisse(modele);
    auto d = ouvreDessin(modele);
    const QImage avant = ecran(*d);
    QVERIFY(difference(avant, peintureEntiere(*d)).isEmpty());
    const Touche t = d->cadre->toucheA(depart);
    QVERIFY(t.type >= 1 && t.type <= 3);
    const Controle &c = t.type == 1 ? d->modele.Texte1[t.index] : t.type == 2 ? d->modele.Rel[t.index] : d->modele.Cardins[t.index];
    const QPointF coin(c.Left, c.Top);

    presse(*d, depart.x(), depart.y());
    bouge(*d, (depart.x() + arrivee.x()) / 2, (depart.y() + arrivee.y()) / 2);
    bouge(*d, arrivee.x(), arrivee.y());
    const QImage pendant = ecran(*d);
    QVERIFY(pendant != avant);
    QString ecart = difference(pendant, peintureEntiere(*d));
    QVERIFY2(ecart.isEmpty(), qPrintable(QStringLiteral("during the drag: ") + ecart));
    lache(*d, arrivee.x(), arrivee.y());

    const QImage apres = ecran(*d);
    QVERIFY(qAbs(c.Left - coin.x() - (arrivee.x() - depart.x())) < 16);
    QVERIFY(qAbs(c.Top - coin.y() - (arrivee.y() - depart.y())) < 16);
    ecart = difference(apres, peintureEntiere(*d));
    QVERIFY2(ecart.isEmpty(), qPrintable(QStringLiteral("after the drop: ") + ecart));

    const QString deplace = env_.chemin(QStringLiteral("deplace.mcd"));
    d->modele.CheminModele = deplace;
    QVERIFY(d->modele.SauveModele());
    auto fraiche = ouvreDessin(deplace);
    ecart = difference(apres, ecran(*fraiche));
    QVERIFY2(ecart.isEmpty(), qPrintable(QStringLiteral("against a fresh window: ") + ecart));
    d->modele.ModeleModifie = false;
  }
};

ZO_TEST_MAIN(TstRendu)
#include "tst_rendu.moc"
