// The logical canvas repaints only what changed: after a drag of a record
// box or a set label, and after each display command, what the window shows
// is the canvas painted whole from the model (no trail of the outline, the
// old place or the old lines), and after a drop it is what a fresh window
// shows of the moved model, saved and opened again.

#include <QTest>
#include <memory>

#include "cadre.h"
#include "dessin.h"
#include "ecrancanevas.h"
#include "environnement.h"
#include "etapesintro.h"
#include "outilscanevas.h"
#include "principal.h"
#include "souris.h"
#include "twips.h"

using namespace zo;
using namespace zo::logique;
using namespace zo::logique::test;
using namespace zo::test;

namespace {

std::unique_ptr<Dessin> ouvre(const QString &ligneCommande) {
  auto d = std::make_unique<Dessin>(etapesDemarrage(ligneCommande));
  d->show();
  QCoreApplication::processEvents();
  return d;
}

// Client (1500, 1500) with a key and a name, joined to Commande (5200, 1500)
// and to Adresse (1500, 4800), saved where the test says.
void ecritModele(const QString &chemin) {
  ModeleMLD m;
  EtatDessin etat(m);
  CanevasMLD c(m, etat);
  m.AfficheAttributs = false;
  const int client = record(c, QStringLiteral("Client"), 1500, 1500);
  const int commande = record(c, QStringLiteral("Commande"), 5200, 1500);
  const int adresse = record(c, QStringLiteral("Adresse"), 1500, 4800);
  attributs(m, client, entree(QStringLiteral("NUM_CLIENT"), QStringLiteral("Num "), QStringLiteral("6"),
                               QStringLiteral("**"), QString()) +
                           entree(QStringLiteral("NOM"), QStringLiteral("Char"), QStringLiteral("30"),
                                  QStringLiteral("  "), QString()));
  set(c, client, commande);
  set(c, client, adresse);
  c.MT_Click(1);
  m.CheminModele = chemin;
  QVERIFY(m.SauveMLD());
}

QPointF centre(double gauche, double haut, double largeur, double hauteur) {
  return {gauche + largeur / 2, haut + hauteur / 2};
}

}  // namespace

class TstRenduMLD : public QObject {
  Q_OBJECT
  EnvironnementTest env_;

 private Q_SLOTS:
  void init() { env_.plateforme().oublie(); }

  void aDragRepaintsOnlyWhatMovedAndLeavesNoTrail_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QPointF>("deplacement");
    QTest::newRow("a record box with two sets, across a set line") << 1 << QPointF(2200, 1900);
    QTest::newRow("a set label, its two lines bent") << 2 << QPointF(300, 1400);
  }
  void aDragRepaintsOnlyWhatMovedAndLeavesNoTrail() {
    QFETCH(int, type);
    QFETCH(QPointF, deplacement);
    const QString modele = env_.chemin(QStringLiteral("glisse.mld"));
    ecritModele(modele);
    auto d = ouvre(modele);
    ModeleMLD &m = d->modele;
    QCOMPARE(m.NbRecords, 3);
    QCOMPARE(m.NbSets, 2);
    const QImage avant = ecran(*d);
    QCOMPARE(difference(avant, peintureEntiere(*d)), QString());
    const auto coin = [&] {
      return type == 1 ? QPointF(m.record[1].Left, m.record[1].Top) : QPointF(m.sets[1].Left, m.sets[1].Top);
    };
    const QPointF depart = type == 1 ? centre(m.record[1].Left, m.record[1].Top, m.record[1].Width, m.record[1].Height)
                                     : centre(m.sets[1].Left, m.sets[1].Top, m.sets[1].Width, m.sets[1].Height);
    QCOMPARE(d->cadre->toucheA(depart), (Touche{type, 1}));
    const QPointF arrivee = depart + deplacement;
    QCOMPARE(d->cadre->toucheA(arrivee).type, 0);
    const QPointF coinAvant = coin();

    presse(*d, depart.x(), depart.y());
    bouge(*d, (depart.x() + arrivee.x()) / 2, (depart.y() + arrivee.y()) / 2);
    bouge(*d, arrivee.x(), arrivee.y());
    const QImage pendant = ecran(*d);
    QVERIFY(pendant != avant);
    QCOMPARE(QStringLiteral("during the drag: ") + difference(pendant, peintureEntiere(*d)),
             QStringLiteral("during the drag: "));
    lache(*d, arrivee.x(), arrivee.y());

    const QImage apres = ecran(*d);
    QVERIFY(qAbs(coin().x() - coinAvant.x() - deplacement.x()) < 16);
    QVERIFY(qAbs(coin().y() - coinAvant.y() - deplacement.y()) < 16);
    QCOMPARE(QStringLiteral("after the drop: ") + difference(apres, peintureEntiere(*d)),
             QStringLiteral("after the drop: "));

    const QString deplace = env_.chemin(QStringLiteral("deplace.mld"));
    m.CheminModele = deplace;
    QVERIFY(m.SauveMLD());
    auto fraiche = ouvre(deplace);
    QCOMPARE(QStringLiteral("against a fresh window: ") + difference(apres, ecran(*fraiche)),
             QStringLiteral("against a fresh window: "));
    m.ModeleModifie = false;
  }

  // Each display command, in turn, leaves the window as the canvas painted
  // whole: zoom steps, the attribute lines, straight sets, redisplay, the
  // panoramic view and back.
  void displayCommandsRepaintAllTheyChange() {
    const QString modele = env_.chemin(QStringLiteral("affiche.mld"));
    ecritModele(modele);
    auto d = ouvre(modele);
    const QImage debut = ecran(*d);
    struct Pas {
      const char *nom;
      int index;
    };
    const Pas pas[] = {{"zoom in", 0},         {"attribute lines", 9}, {"zoom in again", 0},
                       {"zoom out", 1},        {"attribute lines", 9}, {"zoom out", 1},
                       {"straight sets", 11},  {"redisplay", 13},      {"panoramic view", 3},
                       {"normal view", 3},     {"attribute lines", 9}, {"attribute lines", 9}};
    for (const Pas &p : pas) {
      QVERIFY2(d->aM4[p.index]->isEnabled(), p.nom);
      d->aM4[p.index]->trigger();
      const QString ecart = difference(ecran(*d), peintureEntiere(*d));
      QVERIFY2(ecart.isEmpty(), qPrintable(QLatin1String(p.nom) + QStringLiteral(": ") + ecart));
    }
    QVERIFY(ecran(*d) != debut);
    d->modele.ModeleModifie = false;
  }

  // A record box is framed on its four sides wherever it stands: at a
  // position of whole pixels, of a fraction of a pixel (as a paste puts it)
  // and zoomed in. Every pixel along the outside of its fill is the border's.
  void aBoxIsFramedWholeAtAnyPosition_data() {
    QTest::addColumn<double>("gauche");
    QTest::addColumn<double>("haut");
    QTest::addColumn<int>("zooms");
    QTest::newRow("whole pixels") << 1500.0 << 1500.0 << 0;
    QTest::newRow("two thirds of a pixel") << 1510.0 << 1520.0 << 0;
    QTest::newRow("a third of a pixel") << 1505.0 << 1495.0 << 0;
    QTest::newRow("zoomed in") << 1510.0 << 1505.0 << 1;
  }
  void aBoxIsFramedWholeAtAnyPosition() {
    QFETCH(double, gauche);
    QFETCH(double, haut);
    QFETCH(int, zooms);
    const QString modele = env_.chemin(QStringLiteral("cadre.mld"));
    {
      ModeleMLD m;
      EtatDessin etat(m);
      CanevasMLD c(m, etat);
      const int i = record(c, QStringLiteral("Client"), 1500, 1500);
      m.record[i].Left = gauche;
      m.record[i].Top = haut;
      m.record[i].BackColor = 0x0000FFFF;  // yellow, found apart from the border and the text
      m.CheminModele = modele;
      QVERIFY(m.SauveMLD());
    }
    auto d = ouvre(modele);
    QCOMPARE(d->modele.record[1].Left, gauche);
    for (int k = 0; k < zooms; ++k) d->aM4[0]->trigger();
    const QImage image = peintureEntiere(*d).convertToFormat(QImage::Format_RGB32);
    QRect fond;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) == qRgb(255, 255, 0)) fond |= QRect(x, y, 1, 1);
    QVERIFY(fond.width() > 20 && fond.height() > 10);
    QVERIFY(fond.left() > 0 && fond.top() > 0 && fond.right() + 1 < image.width() && fond.bottom() + 1 < image.height());
    const auto noir = [&](int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 0); };
    QStringList manques;
    for (int y = fond.top(); y <= fond.bottom(); ++y) {
      if (!noir(fond.left() - 1, y)) manques << QStringLiteral("left at y %1").arg(y);
      if (!noir(fond.right() + 1, y)) manques << QStringLiteral("right at y %1").arg(y);
    }
    for (int x = fond.left(); x <= fond.right(); ++x) {
      if (!noir(x, fond.top() - 1)) manques << QStringLiteral("top at x %1").arg(x);
      if (!noir(x, fond.bottom() + 1)) manques << QStringLiteral("bottom at x %1").arg(x);
    }
    QVERIFY2(manques.isEmpty(), qPrintable(manques.mid(0, 4).join(QStringLiteral(", "))));
    d->modele.ModeleModifie = false;
  }

  // A record name of 16 capitals in "MS Sans Serif" 9 bold fits its box of
  // 1335 twips at zoom 1: the whole name inside the border, not cut.
  void aSixteenCapitalNameFitsItsBox() {
    const QString modele = env_.chemin(QStringLiteral("long.mld"));
    {
      ModeleMLD m;
      EtatDessin etat(m);
      CanevasMLD c(m, etat);
      const int i = record(c, QStringLiteral("FOURNISSEURS_ABC"), 1500, 1500);
      m.record[i].ForeColor = 0x000000FF;
      m.record[i].police.nom = QStringLiteral("MS Sans Serif");
      m.record[i].police.taille = 9;
      m.record[i].police.gras = true;
      m.CheminModele = modele;
      QVERIFY(m.SauveMLD());
    }
    auto d = ouvre(modele);
    const BoiteRecord &b = d->modele.record[1];
    QCOMPARE(b.Width, 1335.0);
    const QImage image = peintureEntiere(*d).convertToFormat(QImage::Format_RGB32);
    const QRect boite = pixels(QRect(int(b.Left), int(b.Top), int(b.Width), int(b.Height))).translated(-enVue(*d).topLeft());
    QRect encre;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QRgb p = image.pixel(x, y);
        if (qRed(p) > 160 && qGreen(p) < 90 && qBlue(p) < 90) encre |= QRect(x, y, 1, 1);
      }
    QVERIFY(!encre.isEmpty());
    QVERIFY2(encre.left() > boite.left() && encre.right() < boite.right() - 1,
             qPrintable(QStringLiteral("ink %1..%2 in box %3..%4").arg(encre.left()).arg(encre.right()).arg(boite.left()).arg(boite.right())));
    QVERIFY(encre.width() * 10 >= boite.width() * 8);
    d->modele.ModeleModifie = false;
  }
};

ZO_TEST_MAIN(TstRenduMLD)
#include "tst_rendumld.moc"
