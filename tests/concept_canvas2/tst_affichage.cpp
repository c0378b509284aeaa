// The Options menu of the conceptual canvas without a window: zoom levels,
// the panoramic view, property lines, straight links, and what a save
// stores at any level.

#include <QTest>

#include "principal.h"
#include "session.h"

using namespace zo;
using namespace zo::mcd;
using namespace zo::mcd::test;

namespace {

// Every position of the drawing: boxes, relations, the six points of links.
QList<double> positions(Session &s) {
  QList<double> p;
  for (int i = 1; i <= s.m.NbIndividus; ++i) p << s.m.Texte1[i].Left << s.m.Texte1[i].Top;
  for (int i = 1; i <= s.m.NbRelations; ++i) p << s.m.Rel[i].Left << s.m.Rel[i].Top;
  for (int k = 1; k <= s.m.NbLiens; ++k) {
    const Lien l = s.litLien(k);
    p << l.pointRelation.x() << l.pointRelation.y() << l.pointIndividu.x() << l.pointIndividu.y() << l.coude.x()
      << l.coude.y();
  }
  return p;
}

void proches(const QList<double> &a, const QList<double> &b, double ecart) {
  QCOMPARE(a.size(), b.size());
  for (qsizetype k = 0; k < a.size(); ++k)
    QVERIFY2(std::abs(a[k] - b[k]) <= ecart, qPrintable(QStringLiteral("position %1: %2 against %3").arg(k).arg(a[k]).arg(b[k])));
}

// A small model: two individus, two relations, three links, odd positions.
void modele(Session &s) {
  const int a = s.individu(QStringLiteral("Client"), 3001, 1503);
  const int b = s.individu(QStringLiteral("Produit"), 9007, 4511);
  const int r = s.relation(QStringLiteral("Commande"), 6003, 2999);
  const int q = s.relation(QStringLiteral("Stocke"), 1201, 6007);
  s.lien(r, a);
  s.lien(r, b);
  s.lien(q, b);
  // As after a load: no property lines, the item unchecked.
  s.m.AfficheProprietes = false;
  s.m.fenetre.M4[kOptionsAfficheProprietes].Checked = false;
}

QList<FicheMCD> enregistre(Session &s, const QString &chemin) {
  s.m.CheminModele = chemin;
  if (!s.m.SauveModele()) return {};
  return decoupeFichesMCD(EnvironnementTest::litOctets(chemin));
}

}  // namespace

class TstAffichage : public QObject {
  Q_OBJECT
  EnvironnementTest env_;

 private Q_SLOTS:
  void init() { env_.plateforme().oublie(); }

  void emptyModelDoesNotZoom() {
    Session s;
    s.options.M4_Click(0);
    QCOMPARE(s.m.NiveauZoom, 1);
    QCOMPARE(s.m.Echelle, 1.0f);
  }

  // In twice, out twice: every position comes back within the rounding of
  // whole twips, fonts grow and shrink by 3 points a step, a third step is
  // refused, and a save at any level stores the level-1 positions.
  void zoomInTwiceOutTwiceGivesBackPositions() {
    Session s;
    modele(s);
    const QList<double> avant = positions(s);
    const QList<FicheMCD> niveau1 = enregistre(s, env_.chemin(QStringLiteral("n1.mcd")));
    QCOMPARE(niveau1.size(), 7);

    s.options.M4_Click(0);
    QCOMPARE(s.m.NiveauZoom, 2);
    QCOMPARE(s.m.Echelle, 5.0f / 6.0f);
    QCOMPARE(s.m.Texte1[1].FontSize, 12.0f);
    QCOMPARE(s.m.Texte1[0].FontSize, 12.0f);  // the template too: new boxes match
    QCOMPARE(s.m.Rel[1].FontSize, 12.0f);
    QCOMPARE(s.m.Cardins[1].FontSize, 12.0f);
    proches({s.m.Texte1[1].Left, s.m.Texte1[1].Width, s.m.Rel[1].Height}, {3001 * 1.2, 1335 * 1.2, 510 * 1.2}, 0.01);
    const QList<FicheMCD> niveau2 = enregistre(s, env_.chemin(QStringLiteral("n2.mcd")));

    s.options.M4_Click(0);
    QCOMPARE(s.m.NiveauZoom, 3);
    QCOMPARE(s.m.Texte1[1].FontSize, 15.0f);
    QVERIFY(!s.m.fenetre.M4[kOptionsZoomAvant].Enabled && !s.m.fenetre.st[kBarreZoomAvant].Enabled);
    const QList<FicheMCD> niveau3 = enregistre(s, env_.chemin(QStringLiteral("n3.mcd")));
    s.options.M4_Click(0);
    QCOMPARE(s.m.NiveauZoom, 3);

    for (const QList<FicheMCD> *zoome : {&niveau2, &niveau3}) {
      QCOMPARE(zoome->size(), niveau1.size());
      for (qsizetype k = 0; k < niveau1.size(); ++k) {
        const FicheMCD &a = niveau1[k], &b = (*zoome)[k];
        QCOMPARE(b.haut, a.haut);
        QCOMPARE(b.gauche, a.gauche);
        for (auto [x, y] : {std::pair{a.x1, b.x1}, {a.y1, b.y1}, {a.x2, b.x2}, {a.y2, b.y2}, {a.x3, b.x3}, {a.y3, b.y3}})
          QVERIFY2(std::abs(x - y) <= 1, qPrintable(QStringLiteral("record %1: %2 against %3").arg(k).arg(x).arg(y)));
      }
    }

    s.options.M4_Click(1);
    s.options.M4_Click(1);
    QCOMPARE(s.m.NiveauZoom, 1);
    QCOMPARE(s.m.Echelle, 1.0f);
    QCOMPARE(s.m.Texte1[1].FontSize, 9.0f);
    QCOMPARE(s.m.Cardins[2].FontSize, 9.0f);
    proches(positions(s), avant, 1);
    proches({s.m.Texte1[2].Width, s.m.Rel[2].Width}, {1335, 1515}, 0.01);
    s.options.M4_Click(1);
    QCOMPARE(s.m.NiveauZoom, 1);
    QVERIFY(!s.m.ModeleModifie);  // the earlier saves cleared it; zooming does not set it
  }

  // Cut, copy, paste, select all and the panoramic view are offered at
  // level 1 only; coming back to level 1 does not offer the paste again.
  void commandsFollowTheLevel() {
    Session s;
    modele(s);
    s.selectionne(1, 1);
    s.edition.M2_Click(1);
    QVERIFY(s.m.fenetre.M2[kEditerColler].Enabled);
    s.m.OUTIL = kLasso;
    s.options.M4_Click(0);
    const EtatFenetre &f = s.m.fenetre;
    for (int k : {0, 1, 2, 6}) QVERIFY2(!f.M2[k].Enabled, qPrintable(QString::number(k)));
    for (int k : {5, 6, 7, 10}) QVERIFY2(!f.st[k].Enabled, qPrintable(QString::number(k)));
    QVERIFY(!f.M4[kOptionsVuePanoramique].Enabled);
    QVERIFY(f.M4[kOptionsZoomAvant].Enabled && f.M4[kOptionsZoomArriere].Enabled && f.st[kBarreZoomArriere].Enabled);
    s.options.M4_Click(1);
    QVERIFY(!f.M2[kEditerColler].Enabled && !f.st[kBarreColler].Enabled);
    QVERIFY(f.M4[kOptionsVuePanoramique].Enabled && f.st[kBarrePanoramique].Enabled);
    QVERIFY(!f.M4[kOptionsZoomArriere].Enabled && !f.st[kBarreZoomArriere].Enabled);
    QVERIFY(f.M2[kEditerToutSelectionner].Enabled);  // the lasso tool is active
  }

  // The panoramic view halves the drawing, gives every box the half of
  // 1335 x 675, turns property lines off and the file commands off; leaving
  // it restores the positions and gives every box and ellipse 1335 x 675.
  void panoramicViewAndBack() {
    Session s;
    modele(s);
    const int loin = s.individu(QStringLiteral("Loin"), 30000, 28000);
    s.m.AfficheProprietes = true;
    s.propriete(1, QStringLiteral("NumClient"), QStringLiteral("*"));
    s.c.MontreProprietes();
    QVERIFY(s.m.Texte1[1].AutoSize);
    const QList<double> avant = positions(s);
    s.m.ModeleModifie = false;

    s.options.M4_Click(3);
    const EtatFenetre &f = s.m.fenetre;
    QCOMPARE(s.m.NiveauZoom, 0);
    QCOMPARE(s.m.Echelle, 1.0f);
    QCOMPARE(f.M4[kOptionsVuePanoramique].Caption, QStringLiteral("&Vue normale"));
    QCOMPARE(bulle(f, 10), QStringLiteral("Vue normale"));
    for (int k : {1, 2, 7, 8, 10}) QVERIFY2(!f.M1[k].Enabled, qPrintable(QString::number(k)));
    for (int k : {1, 2, 4, 8, 9, 11}) QVERIFY2(!f.st[k].Enabled, qPrintable(QString::number(k)));
    QVERIFY(!f.Editer.Enabled && !f.M4[kOptionsZoomAvant].Enabled && !f.M4[kOptionsAfficheProprietes].Enabled &&
            !f.M4[kOptionsAfficheProprietes].Checked);
    QVERIFY(f.M4[kOptionsVuePanoramique].Enabled);
    QVERIFY(!s.m.AfficheProprietes);
    QCOMPARE(s.m.Texte1[1].Caption, s.m.NomsIndividus[1]);
    for (const Controle *c : {&s.m.Texte1[1], &s.m.Texte1[loin], &s.m.Rel[1]})
      QCOMPARE(QSizeF(c->Width, c->Height), QSizeF(667.5, 337.5));
    // The whole drawing lies in the half of the canvas.
    QCOMPARE(QPointF(s.m.Texte1[loin].Left, s.m.Texte1[loin].Top), QPointF(15000, 14000));
    // Links end at the centres of the smaller boxes.
    QCOMPARE(s.litLien(1).pointIndividu, ModeleConceptuel::centre(s.m.Texte1[1]));

    s.options.M4_Click(3);
    QCOMPARE(s.m.NiveauZoom, 1);
    QCOMPARE(f.M4[kOptionsVuePanoramique].Caption, QStringLiteral("&Vue panoramique"));
    for (int k : {1, 2, 7, 8, 10}) QVERIFY(f.M1[k].Enabled);
    QVERIFY(f.Editer.Enabled && f.M4[kOptionsZoomAvant].Enabled && f.M4[kOptionsAfficheProprietes].Enabled &&
            !f.M4[kOptionsAfficheProprietes].Checked);
    QVERIFY(!f.M4[kOptionsZoomArriere].Enabled);
    QVERIFY(!s.m.AfficheProprietes);
    for (const Controle *c : {&s.m.Texte1[1], &s.m.Texte1[2], &s.m.Rel[1], &s.m.Rel[2]})
      QCOMPARE(QSizeF(c->Width, c->Height), QSizeF(1335, 675));
    const QList<double> apres = positions(s);
    // Boxes come back exactly; the individu ends follow the resized boxes.
    proches(apres.mid(0, 10), avant.mid(0, 10), 0);
    QVERIFY(!s.m.ModeleModifie);
  }

  // "Affiche propriétés" with "Liens tendus" checked switches the lines,
  // then straightens every link: its label's corner lands 100 twips left of
  // and above the middle of its ends. A deleted individu stays hidden.
  void propertyLinesAndStraightLinks() {
    Session s;
    modele(s);
    s.propriete(1, QStringLiteral("NumClient"), QStringLiteral("*"));
    const int efface = s.individu(QStringLiteral("Efface"), 200, 200);
    s.selectionne(1, efface);
    s.edition.M2_Click(4);
    QVERIFY(s.m.fenetre.M4[kOptionsLiensTendus].Checked);

    s.options.M4_Click(7);  // on
    QVERIFY(s.m.AfficheProprietes);
    QVERIFY(s.m.Texte1[1].Caption.contains(QStringLiteral("*NumClient")));
    for (int k = 1; k <= s.m.NbLiens; ++k) {
      const Lien l = s.litLien(k);
      const Controle &e = s.m.Cardins[k];
      QVERIFY(std::abs(e.Left - ((l.pointRelation.x() + l.pointIndividu.x()) / 2.0 - 100)) <= 1);
      QVERIFY(std::abs(e.Top - ((l.pointRelation.y() + l.pointIndividu.y()) / 2.0 - 100)) <= 1);
    }
    QVERIFY(s.m.fenetre.M4[kOptionsAfficheProprietes].Checked);

    s.options.M4_Click(7);  // off
    QVERIFY(!s.m.AfficheProprietes);
    QCOMPARE(s.m.Texte1[1].Caption, s.m.NomsIndividus[1]);
    QCOMPARE(QSizeF(s.m.Texte1[1].Width, s.m.Texte1[1].Height), QSizeF(1335, 675));
    QVERIFY(!s.m.Texte1[efface].Visible);
  }

  // A rescaling step that cannot be done is told and skipped; the job goes on.
  void failingStepIsToldAndSkipped() {
    Session s;
    modele(s);
    s.options.M4_Click(0);
    s.m.Texte1[1].FontSize = 2;
    const double gauche = s.m.Texte1[2].Left;
    s.options.M4_Click(1);
    QCOMPARE(env_.plateforme().messages.size(), 1);
    const auto message = env_.plateforme().messages.first();
    QCOMPARE(message.texte, QStringLiteral("Dépassement de capacité"));
    QCOMPARE(message.titre, QStringLiteral("Incident"));
    QCOMPARE(message.style, int(vbExclamation));
    QCOMPARE(s.m.Texte1[1].FontSize, 2.0f);
    QCOMPARE(s.m.NiveauZoom, 1);
    QVERIFY(std::abs(s.m.Texte1[2].Left - gauche * 0.8333333) < 0.01);
  }
};

ZO_TEST_MAIN(TstAffichage)
#include "tst_affichage.moc"
