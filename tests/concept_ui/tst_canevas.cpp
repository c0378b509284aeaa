// The conceptual canvas driven with the mouse: the tools, default names,
// links and their rubber band, moving with links following, click and lasso
// selection, scrolling, and a drawing saved and read back.

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMenu>
#include <QTest>

#include "couleurs.h"
#include "outilstest.h"
#include "principal.h"
#include "texte.h"
#include "twips.h"

using namespace zo;
using namespace zo::mcd;
using namespace zo::mcd::test;

namespace {

// Link k with its names trimmed.
Lien litLien(ModeleConceptuel &m, int k) {
  Lien l = m.lien(k);
  l.relation = Trim(l.relation);
  l.individu = Trim(l.individu);
  return l;
}

QPoint centre(const Controle &c) { return ModeleConceptuel::centre(c); }

// A canvas without a window: the store, the window state and the canvas
// logic, driven by calling the handlers with canvas twips.
struct Banc {
  ModeleConceptuel m;
  EtatDessin etat;
  CanevasMCD c{m, etat};
  Banc() { m.CreeFichiersTravail(); }

  void choisit(int outil) { c.MT_Click(outil + 1); }
  int individu(double x, double y) {
    choisit(2);
    c.cadre_MouseMove(x, y);
    c.cadre_Click();
    return m.NbIndividus;
  }
  int relation(double x, double y) {
    choisit(3);
    c.cadre_MouseMove(x, y);
    c.cadre_Click();
    return m.NbRelations;
  }
  // A link drawn by pressing the relation, then the individu.
  int lien(int r, int i) {
    choisit(4);
    c.Rel_MouseDown(r, kBoutonGauche, 10, 10);
    c.Texte1_MouseDown(i, kBoutonGauche, 10, 10);
    return m.NbLiens;
  }
  void lasso(double x1, double y1, double x2, double y2) {
    c.cadre_MouseDown(kBoutonGauche, x1, y1);
    c.cadre_MouseMove(x2, y2);
    c.cadre_MouseUp(kBoutonGauche, x2, y2);
  }
};

QColor pixel(Dessin &d, double x, double y) {
  const QImage image = d.cadre->grab().toImage();
  return image.pixelColor(px(x, y));
}

}  // namespace

class TstCanevas : public QObject {
  Q_OBJECT
  EnvironnementTest env_;

 private Q_SLOTS:
  void init() { env_.plateforme().oublie(); }

  // The whole road: two individus, a relation, two links, a move, a lasso,
  // a save, and the drawing read back from the .mcd.
  void drawMoveSelectSaveAndReload() {
    auto d = ouvreDessin();
    ModeleConceptuel &m = d->modele;

    outil(*d, 3);
    QVERIFY(d->etat.MT[kMenuIndividu].Checked && !d->etat.MT[kMenuPointeur].Checked);
    QVERIFY(d->etat.M3[kDictionnaireRelations].Checked &&
            !d->etat.M3[kDictionnaireIndividus].Checked);  // the relations item, not its own kind's
    clic(*d, 1500, 1500);
    clic(*d, 1500, 4500);
    QCOMPARE(m.NbIndividus, 2);
    QCOMPARE(m.NomsIndividus[1], QStringLiteral("Individu1       "));
    QCOMPARE(m.NomsIndividus[2], QStringLiteral("Individu2       "));
    QCOMPARE(QPointF(m.Texte1[1].Left, m.Texte1[1].Top), QPointF(1500, 1500));
    QCOMPARE(QPointF(m.Texte1[2].Left, m.Texte1[2].Top), QPointF(1500, 4500));
    QCOMPARE(QSizeF(m.Texte1[2].Width, m.Texte1[2].Height), QSizeF(1335, 675));
    QCOMPARE(m.Texte1[1].Caption, m.NomsIndividus[1]);
    QCOMPARE(d->windowTitle(), QStringLiteral("Zo Case Conception - Modele1.mcd"));

    outil(*d, 4);
    clic(*d, 4500, 3000);
    QCOMPARE(m.NbRelations, 1);
    QCOMPARE(Trim(m.NomsRelations[1]), QStringLiteral("Relation1"));
    QCOMPARE(QPointF(m.Rel[1].Left, m.Rel[1].Top), QPointF(4500, 3000));

    // A link from an individu to the relation, and one from the relation to
    // an individu: both records have the relation end first.
    outil(*d, 5);
    clic(*d, 1800, 1800);
    QCOMPARE(d->canevas.EtatLien, kIndividu);
    bouge(*d, 3600, 2700);
    bouge(*d, 3900, 2850);
    QVERIFY(d->canevas.tire.Visible);  // the rubber band follows from the second move on
    clic(*d, 5000, 3200);
    clic(*d, 5000, 3200);
    clic(*d, 1800, 4800);
    QCOMPARE(m.NbLiens, 2);
    QCOMPARE(d->canevas.EtatLien, kCadre);
    QVERIFY(!d->canevas.tire.Visible);
    const QPoint rel = centre(m.Rel[1]);
    QCOMPARE(rel, QPoint(5258, 3255));  // 4500 + 757.5 rounds to even
    for (int k : {1, 2}) {
      const Lien l = litLien(m, k);
      QCOMPARE(l.relation, QStringLiteral("Relation1"));
      QCOMPARE(l.individu, QStringLiteral("Individu%1").arg(k));
      QCOMPARE(l.pointRelation, rel);
      QCOMPARE(l.pointIndividu, centre(m.Texte1[k]));
      QCOMPARE(m.Cardins[k].Caption, QStringLiteral("0,N"));
      // The label is centred between the two ends, the bend point on it.
      QVERIFY(qAbs(l.coude.x() - (rel.x() + l.pointIndividu.x()) / 2) <= 1);
      QVERIFY(qAbs(l.coude.y() - (rel.y() + l.pointIndividu.y()) / 2) <= 1);
      QCOMPARE(centre(m.Cardins[k]), l.coude);
      QVERIFY(m.trait1[k].Visible && m.trait2[k].Visible);
    }

    // Moving a box: the point grabbed stays under the mouse, its links
    // follow; the bend point stays ("&Liens tendus" is off without the
    // Tendu setting).
    const QPoint coudeAvant = litLien(m, 1).coude;
    outil(*d, 1);
    m.ModeleModifie = false;
    glisse(*d, 1800, 1800, 1800, 6900);
    QCOMPARE(QPointF(m.Texte1[1].Left, m.Texte1[1].Top), QPointF(1500, 6600));
    QVERIFY(m.ModeleModifie);
    const Lien deplace = litLien(m, 1);
    QCOMPARE(deplace.pointIndividu, centre(m.Texte1[1]));
    QCOMPARE(deplace.coude, coudeAvant);
    QCOMPARE(QPointF(m.trait2[1].X2, m.trait2[1].Y2), QPointF(deplace.pointIndividu));
    QCOMPARE(litLien(m, 2).pointIndividu, centre(m.Texte1[2]));  // the other link is untouched

    // The lasso around the second box selects it alone.
    outil(*d, 2);
    QVERIFY(m.fenetre.M2[kEditerToutSelectionner].Enabled);
    glisse(*d, 1200, 4200, 3000, 5400);
    QCOMPARE(d->canevas.NbSelectionnes, 1);
    QVERIFY(d->canevas.individuMarque(2) && !d->canevas.individuMarque(1));
    QVERIFY(m.fenetre.M2[kEditerEffacer].Enabled && m.fenetre.M2[kEditerCouper].Enabled &&
            m.fenetre.st[kBarreCouper].Enabled);
    QVERIFY(d->canevas.Lasso.Visible);

    // What is drawn: the boxes in their colour, the ellipse white, the
    // canvas grey.
    QCOMPARE(pixel(*d, 2500, 7000), couleurWindows(0x0080FFFF));
    QCOMPARE(pixel(*d, 4500 + 400, 3000 + 420), QColor(Qt::white));
    QCOMPARE(pixel(*d, 9000, 9000), couleurWindows(kGrisClair));

    // Saved and read back.
    const QString fichier = env_.chemin(QStringLiteral("dessin.mcd"));
    env_.plateforme().fichiers.enqueue(fichier);
    d->aM1[FichierEnregistrer]->trigger();
    QVERIFY(!m.ModeleModifie);
    QCOMPARE(d->windowTitle(), QStringLiteral("Zo Case Conception - dessin.mcd"));

    auto relu = ouvreDessin(fichier);
    ModeleConceptuel &r = relu->modele;
    QCOMPARE(r.NbIndividus, 2);
    QCOMPARE(r.NbRelations, 1);
    QCOMPARE(r.NbLiens, 2);
    for (int i : {1, 2}) {
      QCOMPARE(r.NomsIndividus[i], m.NomsIndividus[i]);
      QCOMPARE(QPointF(r.Texte1[i].Left, r.Texte1[i].Top), QPointF(m.Texte1[i].Left, m.Texte1[i].Top));
    }
    QCOMPARE(QPointF(r.Rel[1].Left, r.Rel[1].Top), QPointF(4500, 3000));
    for (int k : {1, 2}) {
      const Lien a = litLien(m, k), b = litLien(r, k);
      QCOMPARE(b.relation, a.relation);
      QCOMPARE(b.individu, a.individu);
      QCOMPARE(b.pointRelation, a.pointRelation);
      QCOMPARE(b.pointIndividu, a.pointIndividu);
      QCOMPARE(b.coude, a.coude);
      QCOMPARE(r.Cardins[k].Caption, QStringLiteral("0,N"));
    }
    QCOMPARE(relu->windowTitle(), QStringLiteral("Zo Case Conception - dessin.mcd"));
    QCOMPARE(pixel(*relu, 2500, 7000), couleurWindows(0x0080FFFF));
  }

  void paletteZones_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("outil");  // -1: unchanged
    QTest::newRow("pointer, last twip") << 330.0 << 585.0 << 0;
    QTest::newRow("lasso, first twip") << 330.0 << 586.0 << 1;
    QTest::newRow("individu") << 100.0 << 1066.0 << 2;
    QTest::newRow("relation") << 555.0 << 2025.0 << 3;
    QTest::newRow("link, bottom bound") << 330.0 << 2505.0 << 4;
    QTest::newRow("top bound itself") << 330.0 << 105.0 << -1;
    QTest::newRow("left of the zones") << 99.0 << 300.0 << -1;
    QTest::newRow("right of the zones") << 556.0 << 300.0 << -1;
    QTest::newRow("below the zones") << 330.0 << 2506.0 << -1;
  }
  void paletteZones() {
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, outil);
    Banc b;
    const int i = b.individu(2000, 2000);
    b.choisit(1);
    b.c.Texte1_MouseDown(i, kBoutonGauche, 5, 5);
    b.c.Texte1_Click(i);
    QCOMPARE(b.c.NbSelectionnes, 1);
    b.m.OUTIL = kOutilRelation;
    b.c.Image1_MouseDown(kBoutonGauche, x, y);
    b.c.Image1_Click();
    QCOMPARE(b.c.outil(), outil < 0 ? 3 : outil);
    QCOMPARE(b.c.NbSelectionnes, 0);  // the selection is cleared in every case
    QVERIFY(!b.c.individuMarque(i));
    if (outil >= 0) QCOMPARE(b.c.pointeurCroix, outil == 1);
  }

  void defaultNames() {
    Banc b;
    for (int k = 1; k <= 11; ++k) b.individu(1000 + 10 * k, 1000);
    b.m.NomsIndividus[5] = aLargeur(QStringLiteral("Individu12"), 16);
    QCOMPARE(Trim(b.m.NomsIndividus[b.individu(3000, 3000)]), QStringLiteral("Individu12"));  // no check
    b.relation(5000, 1000);
    b.relation(5000, 2000);
    b.m.NomsRelations[1] = aLargeur(QStringLiteral("Relation4"), 16);
    b.m.NomsRelations[2] = aLargeur(QStringLiteral("Relation3"), 16);
    QCOMPARE(Trim(b.m.NomsRelations[b.relation(5000, 3000)]), QStringLiteral("Relation5"));
  }

  void bothDirectionsGiveTheSameLinkRecord() {
    Banc b;
    const int i = b.individu(1000, 1000), r = b.relation(4000, 3000);
    b.lien(r, i);
    b.choisit(4);
    b.c.Texte1_MouseDown(i, kBoutonGauche, 10, 10);
    b.c.Rel_MouseDown(r, kBoutonGauche, 10, 10);
    QCOMPARE(b.m.NbLiens, 2);
    const QString premier = b.m.LitLien(1);
    QCOMPARE(b.m.LitLien(2), premier);
    QCOMPARE(Trim(Mid(premier, 1, 16)), QStringLiteral("Relation1"));
  }

  void pendingLinkIgnoresItsOwnKindAndIsCancelledByTheCanvas() {
    Banc b;
    const int i1 = b.individu(1000, 1000), i2 = b.individu(1000, 3000);
    b.relation(4000, 2000);
    b.choisit(4);
    b.c.Texte1_MouseDown(i1, kBoutonGauche, 10, 10);
    b.c.cadre_MouseMove(2500, 2000);
    b.c.cadre_MouseMove(2600, 2100);
    QVERIFY(b.c.tire.Visible);
    b.c.Texte1_MouseDown(i2, kBoutonGauche, 10, 10);
    QCOMPARE(b.c.EtatLien, kIndividu);
    QCOMPARE(b.m.NbLiens, 0);
    b.c.cadre_Click();
    QCOMPARE(b.c.EtatLien, kCadre);
    QVERIFY(!b.c.tire.Visible);
  }

  void objectLimitRefusesAndKeepsTheLinkPending() {
    Banc b;
    b.m.MaxObjets = 2;
    const int i = b.individu(1000, 1000), r = b.relation(4000, 2000);
    env_.plateforme().oublie();
    b.individu(1000, 3000);
    QCOMPARE(b.m.NbIndividus, 1);
    QCOMPARE(env_.plateforme().messages.size(), 1);
    b.lien(r, i);
    QCOMPARE(b.m.NbLiens, 0);
    QCOMPARE(b.c.EtatLien, kRelation);  // still pending
    QCOMPARE(b.m.NbObjets, 2);
  }

  void noSelectionWhenZoomedIn() {
    Banc b;
    const int i = b.individu(1000, 1000);
    b.m.NiveauZoom = 2;
    b.choisit(1);
    b.c.Texte1_MouseDown(i, kBoutonGauche, 5, 5);
    b.c.Texte1_Click(i);
    b.lasso(500, 500, 5000, 5000);
    QCOMPARE(b.c.NbSelectionnes, 0);
    QVERIFY(!b.c.Lasso.Visible);
  }

  void lassoTakesWholeObjectsOnly_data() {
    QTest::addColumn<int>("droite");
    QTest::addColumn<int>("selectionnes");
    QTest::addColumn<bool>("effacer");
    QTest::addColumn<bool>("lien");
    // Boxes: individu at 1000,1000 (to 2335,1675), relation at 3000,1000
    // (to 4515,1510); the link's farthest point is the relation's centre.
    QTest::newRow("one twip short of the box") << 2334 << 0 << false << false;
    QTest::newRow("the box's right edge") << 2335 << 1 << true << false;
    QTest::newRow("the link's last point") << 3758 << 2 << false << true;
    QTest::newRow("the relation's edge less one") << 4514 << 2 << false << true;
    QTest::newRow("both boxes and the link") << 4515 << 3 << false << true;
  }
  void lassoTakesWholeObjectsOnly() {
    QFETCH(int, droite);
    QFETCH(int, selectionnes);
    QFETCH(bool, effacer);
    QFETCH(bool, lien);
    Banc b;
    const int i = b.individu(1000, 1000), r = b.relation(3000, 1000);
    b.lien(r, i);
    b.choisit(1);
    b.lasso(droite, 2000, 900, 900);  // drawn from the bottom right
    QCOMPARE(b.c.NbSelectionnes, selectionnes);
    QCOMPARE(QList<int>({b.c.LassoX1, b.c.LassoY1, b.c.LassoX2, b.c.LassoY2}), QList<int>({900, 900, droite, 2000}));
    QCOMPARE(b.m.fenetre.M2[kEditerEffacer].Enabled, effacer);
    QCOMPARE(b.m.Cardins[1].BorderStyle == 1, lien);
  }

  void clickSelectionFramesTheObject() {
    Banc b;
    const int r = b.relation(3000, 1000);
    b.choisit(1);
    b.c.Rel_MouseDown(r, kBoutonGauche, 5, 5);
    b.c.Rel_Click(r);
    QVERIFY(b.c.relationMarquee(r));
    QCOMPARE(b.c.dessinRelation(r).epaisseur, 3);
    QCOMPARE(QList<int>({b.c.LassoX1, b.c.LassoY1, b.c.LassoX2, b.c.LassoY2}), QList<int>({2990, 990, 4505, 1500}));
    QVERIFY(b.m.fenetre.M2[kEditerEffacer].Enabled && b.m.fenetre.M2[kEditerCopier].Enabled);
    b.choisit(1);  // the palette clears the selection
    QVERIFY(!b.c.relationMarquee(r));
    QCOMPARE(b.c.dessinRelation(r).epaisseur, 1);
    QVERIFY(!b.m.fenetre.M2[kEditerEffacer].Enabled && !b.m.fenetre.M2[kEditerCopier].Enabled);
  }

  void droppingALabelBendsOnlyItsLink() {
    Banc b;
    const int i = b.individu(1000, 3000), r = b.relation(4000, 1000);
    b.lien(r, i);
    b.lien(r, i);
    const QString autre = b.m.LitLien(2);
    b.choisit(0);
    b.c.Cardins_MouseDown(1, kBoutonGauche, 20, 30);
    QVERIFY(b.c.glisseEnCours);
    b.c.cadre_DragDrop(6020, 5030);
    QCOMPARE(QPointF(b.m.Cardins[1].Left, b.m.Cardins[1].Top), QPointF(6000, 5000));
    const Lien l = b.m.lien(1);
    QCOMPARE(l.coude, ModeleConceptuel::centre(b.m.Cardins[1]));
    QCOMPARE(l.pointRelation, ModeleConceptuel::centre(b.m.Rel[r]));
    QCOMPARE(QPointF(b.m.trait1[1].X2, b.m.trait1[1].Y2), QPointF(l.coude));
    QCOMPARE(b.m.LitLien(2), autre);
  }

  void straightLinksPutTheBendHalfway() {
    for (const bool tendus : {false, true}) {
      Banc b;
      b.m.fenetre.M4[kOptionsLiensTendus].Checked = tendus;
      const int i = b.individu(1000, 3000), r = b.relation(4000, 1000);
      b.lien(r, i);
      b.c.Cardins_MouseDown(1, kBoutonGauche, 0, 0);  // link tool: nothing
      b.choisit(0);
      b.c.Cardins_MouseDown(1, kBoutonGauche, 0, 0);
      b.c.cadre_DragDrop(7000, 7000);
      const QPoint coude = b.m.lien(1).coude;
      b.c.Texte1_MouseDown(i, kBoutonGauche, 100, 100);
      b.c.cadre_DragDrop(1100, 5100);
      const Lien l = b.m.lien(1);
      QCOMPARE(l.pointIndividu, ModeleConceptuel::centre(b.m.Texte1[i]));
      const QPoint milieu(static_cast<int>(arrondi((l.pointRelation.x() + l.pointIndividu.x()) / 2.0)),
                          static_cast<int>(arrondi((l.pointRelation.y() + l.pointIndividu.y()) / 2.0)));
      QCOMPARE(l.coude, tendus ? milieu : coude);
      QCOMPARE(ModeleConceptuel::centre(b.m.Cardins[1]), l.coude);
      // A moved relation carries the relation end along.
      b.c.Rel_MouseDown(r, kBoutonGauche, 15, 15);
      b.c.cadre_DragDrop(9015, 1015);
      const Lien deplace = b.m.lien(1);
      QCOMPARE(deplace.pointRelation, ModeleConceptuel::centre(b.m.Rel[r]));
      QCOMPARE(QPointF(b.m.trait1[1].X1, b.m.trait1[1].Y1), QPointF(deplace.pointRelation));
    }
  }

  void rightButtonPopsThePresentationMenu() {
    Banc b;
    QList<int> menus;
    b.c.menuObjet = [&](int k) { menus << k; };
    const int i = b.individu(1000, 1000), r = b.relation(4000, 1000);
    b.lien(r, i);
    b.choisit(0);
    b.c.Texte1_MouseDown(i, kBoutonDroit, 5, 5);
    b.c.Rel_MouseDown(r, kBoutonDroit, 5, 5);
    b.c.Cardins_MouseDown(1, kBoutonDroit, 5, 5);
    QCOMPARE(menus, QList<int>({1, 2, 3}));
    QCOMPARE(b.m.ObjetCourant, 1);
    QVERIFY(!b.c.glisseEnCours);
  }

  // After the right-button menu (which took the release of its press), the
  // next click on the canvas is not lost.
  void aClickAfterTheRightButtonMenuIsNotLost() {
    auto d = ouvreDessin();
    outil(*d, 3);
    clic(*d, 1500, 1500);
    outil(*d, 1);
    QTest::mousePress(d->cadre, Qt::RightButton, {}, px(1600, 1600));
    QMenu *menu = d->sousMenusPresentation[1];
    QVERIFY(menu->isVisible());
    QTest::mouseRelease(menu, Qt::RightButton, {}, QPoint(-5, -5));
    menu->close();
    outil(*d, 3);
    clic(*d, 6000, 4500);
    QCOMPARE(d->modele.NbIndividus, 2);
    QCOMPARE(QPointF(d->modele.Texte1[2].Left, d->modele.Texte1[2].Top), QPointF(6000, 4500));
  }

  // "MS Sans Serif" is drawn in a narrower stand-in when one is installed:
  // an eleven-letter name fits a box of the default width, inside its
  // border and margin.
  void elevenLettersFitADefaultBox() {
    Banc b;
    bool remplacant = false;
    for (const char *f : {"DejaVu Sans Condensed", "Liberation Sans Narrow", "Arial Narrow", "Nimbus Sans Narrow"})
      remplacant = remplacant || QFontDatabase::hasFamily(QString::fromLatin1(f));
    if (!remplacant) QSKIP("no narrow sans face installed");
    // The box font as the canvas draws it, 20 twips a point; the text
    // starts 30 twips in and the right border takes 15.
    const Controle &boite = b.m.Texte1[0];
    QFont police(boite.FontName);
    police.setPixelSize(qRound(boite.FontSize * 20));
    police.setBold(boite.FontBold);
    const double encre = QFontMetricsF(police).tightBoundingRect(QStringLiteral("FOURNISSEUR")).right();
    QVERIFY2(30 + encre <= boite.Width - 15, qPrintable(QString::number(encre)));
  }

  void boxText_data() {
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("texte");
    const QString tete = QStringLiteral("Client\r________________");
    const QString lignes = QStringLiteral("\r*Numero\r Nom\r Rue\r Ville\r Pays");
    QTest::newRow("Max 3 cuts") << "3" << tete + QStringLiteral("\r*Numero\r Nom\r Rue\r...");
    QTest::newRow("Max 5") << "5" << tete + lignes;
    QTest::newRow("Max 9") << " 9 " << tete + lignes;
    QTest::newRow("Max 0") << "0" << tete + QStringLiteral("\r...");
    QTest::newRow("no Max") << "" << tete + lignes;
    QTest::newRow("Max not a number") << "3a" << tete + lignes;
  }
  void boxText() {
    QFETCH(QString, max);
    QFETCH(QString, texte);
    QString proprietes;
    for (const char *nom : {"Numero", "Nom", "Rue", "Ville", "Pays"}) {
      EntreePropriete e;
      e.nom = QString::fromLatin1(nom);
      e.format = QStringLiteral("Char");
      e.longueur = QStringLiteral("10");
      e.identifiant = proprietes.isEmpty() ? QStringLiteral("*") : QStringLiteral(" ");
      proprietes += e.texte();
    }
    QCOMPARE(texteBoiteIndividu(QStringLiteral("  Client        "), proprietes, limiteLignesBoite(max)),
             QString(texte).replace(QStringLiteral("\\r"), QStringLiteral("\r")));
  }

  void composedBoxesGrowAndAnchorTheirLinks() {
    Banc b;
    b.etat.MaxLignesBoite = QStringLiteral("2");
    const int i = b.individu(1000, 3000), r = b.relation(4000, 1000);
    b.lien(r, i);
    b.m.ChargeProprietesIndividu(i);
    EntreePropriete e;
    e.nom = QStringLiteral("Un_nom_assez_long");
    b.m.Texte1[i].Tag += e.texte();
    b.m.RangeProprietesIndividu(i);
    b.m.AfficheProprietes = true;
    b.c.AfficheIndividu(i);
    const Controle &c = b.m.Texte1[i];
    QCOMPARE(c.Caption, QStringLiteral("Individu1\r________________\r Un_nom_assez_lon"));
    QVERIFY(c.AutoSize && c.Height > 675);
    QVERIFY(c.Tag.isEmpty());
    QCOMPARE(b.m.lien(1).pointIndividu, ModeleConceptuel::centre(c));
    // Without properties a box keeps the size of the zoom level and its
    // 16-character name.
    const int j = b.individu(6000, 3000);
    b.m.NiveauZoom = 2;
    b.c.ComposeBoiteIndividu(j);
    QCOMPARE(QSizeF(b.m.Texte1[j].Width, b.m.Texte1[j].Height), QSizeF(1602, 810));
    QCOMPARE(b.m.Texte1[j].Caption, QStringLiteral("Individu2       "));
    // A deleted individu is left as it is.
    b.m.NomsIndividus[j] = QStringLiteral("<Individu2      ");
    b.m.NiveauZoom = 3;
    b.c.ComposeBoiteIndividu(j);
    QCOMPARE(b.m.Texte1[j].Width, 1602.0);
  }

  // Through the window: a drop on another object moves nothing; scrolling
  // moves the canvas under the palette.
  void dropOnAnObjectMovesNothingAndScrollingKeepsThePalette() {
    auto d = ouvreDessin();
    ModeleConceptuel &m = d->modele;
    outil(*d, 3);
    clic(*d, 1500, 1500);
    clic(*d, 1500, 4500);
    outil(*d, 1);
    glisse(*d, 1600, 1600, 1650, 4600);  // onto the other box
    QCOMPARE(QPointF(m.Texte1[1].Left, m.Texte1[1].Top), QPointF(1500, 1500));
    glisse(*d, 1600, 1600, 1650, 1650);  // onto itself
    QCOMPARE(QPointF(m.Texte1[1].Left, m.Texte1[1].Top), QPointF(1500, 1500));
    // Onto the horizontal scroll bar, which lies over the canvas.
    const QPointF barre = Cadre::enTwips(d->cadre->mapFrom(d.get(), d->barreH->mapTo(d.get(), QPoint(60, 5))));
    QVERIFY(barre.y() > 1600 && barre.y() < CanevasMCD::kHauteurCadre);
    glisse(*d, 1600, 1600, barre.x(), barre.y());
    QCOMPARE(QPointF(m.Texte1[1].Left, m.Texte1[1].Top), QPointF(1500, 1500));
    glisse(*d, 1600, 1600, 1600, barre.y() - 1000);  // just above it: the box moves
    QVERIFY(qAbs(m.Texte1[1].Top - (barre.y() - 1100)) <= 15);  // pixel rounding
    glisse(*d, 1600, barre.y() - 1000, 1600, 1600);

    // The palette is dragged with the right button.
    outil(*d, 2);
    QTest::mousePress(d->Image1, Qt::RightButton, {}, px(300, 300));
    QTest::mouseMove(d->Image1, px(600, 600));
    QTest::mouseRelease(d->Image1, Qt::RightButton, {}, px(300, 300) + px(9000, 3000));
    QCOMPARE(QPointF(d->canevas.Image1Left, d->canevas.Image1Top), QPointF(270 + 9000, 450 + 3000));
    QCOMPARE(d->canevas.outil(), kLasso);  // the right button chooses no tool
    const QPoint paletteAvant = d->Image1->mapTo(d.get(), QPoint(0, 0));
    d->barreH->setValue(5000);
    QCOMPARE(d->canevas.cadreLeft, -4900.0);
    QCOMPARE(d->cadre->x(), pixels(-4900));
    QVERIFY((d->Image1->mapTo(d.get(), QPoint(0, 0)) - paletteAvant).manhattanLength() <= 1);  // pixel rounding
    QCOMPARE(m.PositionBarreH, 5000);
  }
};

ZO_TEST_MAIN(TstCanevas)
#include "tst_canevas.moc"
