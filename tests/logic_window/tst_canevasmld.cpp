// The logical canvas without a display: the palette bands, sets with the
// migration of the owner's identifier and its undoing, the lasso, the
// deletion of selected records, the extent of the drawing.

#include <QTest>

#include "environnement.h"
#include "outilscanevas.h"
#include "principal.h"

using namespace zo;
using namespace zo::logique;
using namespace zo::logique::test;
using zo::test::entree;

namespace {

struct Banc {
  EnvironnementTest env;
  ModeleMLD m;
  EtatDessin etat{m};
  CanevasMLD c{m, etat};
};

const QString kNum = entree(QStringLiteral("NUM_CLIENT"), QStringLiteral("Num "), QStringLiteral("6"),
                            QStringLiteral("**"), QStringLiteral("Numéro du client"));
const QString kNom = entree(QStringLiteral("NOM"), QStringLiteral("Char"), QStringLiteral("30"), QStringLiteral("  "));
const QString kDate =
    entree(QStringLiteral("DATE_CDE"), QStringLiteral("Date"), QStringLiteral("8"), QStringLiteral("  "));

// The migrated form of an identifier line: column 37 blanked.
QString migree(QString ligne) {
  ligne[36] = QLatin1Char(' ');
  return ligne;
}

}  // namespace

class TstCanevasMLD : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void paletteBandsChooseTheTools_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("outil");  // from the lasso; -1: unchanged
    QTest::newRow("x 99") << 99.0 << 700.0 << -1;
    QTest::newRow("x 556") << 556.0 << 700.0 << -1;
    QTest::newRow("y 104") << 330.0 << 104.0 << -1;
    QTest::newRow("y 105 keeps") << 330.0 << 105.0 << -1;
    QTest::newRow("y 2026") << 330.0 << 2026.0 << -1;
    QTest::newRow("y 106 pointer") << 330.0 << 106.0 << int(kPointeur);
    QTest::newRow("y 585 pointer") << 100.0 << 585.0 << int(kPointeur);
    QTest::newRow("y 586 lasso") << 555.0 << 586.0 << int(kLasso);
    QTest::newRow("y 1066 record") << 330.0 << 1066.0 << int(kOutilRecord);
    QTest::newRow("y 1546 set") << 330.0 << 1546.0 << int(kOutilSet);
    QTest::newRow("y 2025 set") << 330.0 << 2025.0 << int(kOutilSet);
  }
  void paletteBandsChooseTheTools() {
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, outil);
    Banc b;
    b.c.MT_Click(2);
    QCOMPARE(b.c.outil(), int(kLasso));
    b.c.Image1_MouseDown(kBoutonGauche, x, y);
    b.c.Image1_Click();
    QCOMPARE(b.c.outil(), outil < 0 ? int(kLasso) : outil);
  }

  // The four Outils items choose what the four bands choose, with the same
  // marks, menu checks and pointer.
  void toolsMenuItemsMatchTheBands() {
    Banc menu, palette;
    const double bandes[] = {300, 800, 1300, 1800};
    for (int k = 1; k <= 4; ++k) {
      menu.c.MT_Click(k);
      palette.c.Image1_MouseDown(kBoutonGauche, 330, bandes[k - 1]);
      QCOMPARE(menu.c.outil(), k - 1);
      QCOMPARE(palette.c.outil(), k - 1);
      for (int j = 1; j <= 4; ++j) QCOMPARE(menu.etat.MT[j].Checked, j == k);
      QCOMPARE(menu.etat.m3[kDictionnaireRecords].Checked, k == 3);
      QCOMPARE(menu.etat.m3[kDictionnaireSets].Checked, k == 4);
      QCOMPARE(menu.etat.M2[kEditerToutSelectionner].Enabled, k == 2);
      QCOMPARE(menu.c.pointeurCroix, k == 2);
      for (int j = 1; j <= 4; ++j) QCOMPARE(palette.etat.MT[j].Checked, menu.etat.MT[j].Checked);
    }
  }

  void setGetsItsNameMidpointAndTheOwnersFirstIdentifier() {
    Banc b;
    const int client = record(b.c, QStringLiteral("CLIENT"), 1000, 1000);
    const int commande = record(b.c, QStringLiteral("COMMANDE"), 5000, 3000);
    // Two identifier lines: only the first migrates.
    const QString deuxieme = entree(QStringLiteral("AGENCE"), QStringLiteral("Char"), QStringLiteral("4"),
                                    QStringLiteral("**"));
    attributs(b.m, client, kNom + kNum + deuxieme);
    attributs(b.m, commande, kDate);
    // Names only, as after a load: the boxes keep their size.
    b.m.AfficheAttributs = false;
    b.m.ModeleModifie = false;
    set(b.c, client, commande);

    QCOMPARE(int(b.m.NbSets), 1);
    QVERIFY(b.m.ModeleModifie);
    QVERIFY(!b.c.SetEnCours && !b.c.Tire.Visible);
    QCOMPARE(b.m.sets[1].Caption, QStringLiteral("Lien1"));
    const Set s = DecodeSet(b.m.sets[1].Tag);
    QCOMPARE(Trim(s.proprietaire), QStringLiteral("CLIENT"));
    QCOMPARE(Trim(s.membre), QStringLiteral("COMMANDE"));
    QCOMPARE(Trim(s.nom), QStringLiteral("Lien1"));
    // Box centres (1000 + 1335/2 = 1667.5 rounds to even), the midpoint
    // between them, the label centred on it.
    QCOMPARE(QList<qint32>({s.x1, s.y1, s.x2, s.y2, s.x3, s.y3}),
             QList<qint32>({1668, 1338, 5668, 3338, 3668, 2338}));
    QCOMPARE(b.m.sets[1].Left + b.m.sets[1].Width / 2, 3668.0);
    QCOMPARE(b.m.sets[1].Top + b.m.sets[1].Height / 2, 2338.0);
    QCOMPARE(b.m.trait1[1].X2, 3668.0);
    QCOMPARE(b.m.trait2[1].X1, 3668.0);
    QVERIFY(b.m.sets[1].Visible && b.m.trait1[1].Visible && b.m.trait2[1].Visible);

    QCOMPARE(lignesDe(b.m, commande), kDate + migree(kNum));
    QCOMPARE(Mid(lignesDe(b.m, commande), 126, 2), QStringLiteral("* "));
    QCOMPARE(lignesDe(b.m, client), kNom + kNum + deuxieme);
    QVERIFY(b.m.record[client].Tag.isEmpty() && b.m.record[commande].Tag.isEmpty());
  }

  void migrationConditionsTable_data() {
    QTest::addColumn<QString>("proprietaire");
    QTest::addColumn<QString>("membre");
    QTest::addColumn<QString>("attendu");  // the member's lines after the set
    QTest::newRow("no identifier") << kNom << kDate << kDate;
    QTest::newRow("identifier not first marked") << kNom + kNum << QString() << migree(kNum);
    // "**" first found inside a description: not the flag columns.
    const QString etoiles = entree(QStringLiteral("NOTE"), QStringLiteral("Char"), QStringLiteral("5"),
                                   QStringLiteral("  "), QStringLiteral("**"));
    QTest::newRow("stars in a description") << etoiles + kNum << kDate << kDate;
    QTest::newRow("same name in member") << kNum << kNom + migree(kNum).replace(40, 6, QStringLiteral("Autre ")) << kNom + migree(kNum).replace(40, 6, QStringLiteral("Autre "));
    // The name standing at the end of a description is not a line of
    // that name: the identifier still migrates.
    const QString mention = entree(QStringLiteral("REF"), QStringLiteral("Char"), QStringLiteral("5"),
                                   QStringLiteral("  "), QStringLiteral("Voir NUM_CLIENT"));
    QTest::newRow("name inside a description") << kNum << mention << mention + migree(kNum);
  }
  void migrationConditionsTable() {
    QFETCH(QString, proprietaire);
    QFETCH(QString, membre);
    QFETCH(QString, attendu);
    Banc b;
    const int a = record(b.c, QStringLiteral("A"), 100, 100);
    const int m = record(b.c, QStringLiteral("B"), 3000, 100);
    attributs(b.m, a, proprietaire);
    if (!membre.isEmpty()) attributs(b.m, m, membre);
    set(b.c, a, m);
    QCOMPARE(int(b.m.NbSets), 1);
    QCOMPARE(lignesDe(b.m, m), attendu);
  }

  // A second set of a pair is refused either way, the rubber band staying
  // on the owner; once the first is deleted a new one can be drawn.
  void secondSetOfAPairIsRefused() {
    Banc b;
    const int a = record(b.c, QStringLiteral("A"), 100, 100);
    const int c = record(b.c, QStringLiteral("C"), 3000, 100);
    set(b.c, a, c);
    for (auto [x, y] : {std::pair{a, c}, std::pair{c, a}}) {
      set(b.c, x, y);
      QCOMPARE(int(b.m.NbSets), 1);
      QVERIFY(b.c.SetEnCours);
      QCOMPARE(b.c.RecordOrigine, x);
      b.c.CacheTire();
    }
    // A press on the owner itself does nothing.
    presseSet(b.c, a);
    presseSet(b.c, a);
    QVERIFY(b.c.SetEnCours);
    b.c.cadre_Click();
    QVERIFY(!b.c.SetEnCours);

    b.m.marqueSelection(a, true);
    b.c.SupprimeRecordsSelectionnes();
    QCOMPARE(b.m.sets[1].Caption, QStringLiteral("XXX"));
    b.m.record[a].Caption = QStringLiteral("A");  // the name back on a live box
    b.m.record[a].Enabled = b.m.record[a].Visible = true;
    set(b.c, c, a);
    QCOMPARE(int(b.m.NbSets), 2);
    QCOMPARE(b.m.sets[2].Caption, QStringLiteral("Lien2"));
  }

  void panoramicSetLabelReadsO() {
    Banc b;
    const int a = record(b.c, QStringLiteral("A"), 100, 100);
    const int c = record(b.c, QStringLiteral("C"), 3000, 100);
    b.m.NiveauZoom = 0;
    set(b.c, a, c);
    QCOMPARE(b.m.sets[1].Caption, QStringLiteral("O"));
    QCOMPARE(Trim(DecodeSet(b.m.sets[1].Tag).nom), QStringLiteral("Lien1"));
  }

  void retireCleMigreeRemovesOnlyTheUnchangedLine() {
    Banc b;
    const int a = record(b.c, QStringLiteral("CLIENT"), 100, 100);
    const int c = record(b.c, QStringLiteral("COMMANDE"), 3000, 100);
    attributs(b.m, a, kNum);
    attributs(b.m, c, kDate + kNom);
    set(b.c, a, c);
    QCOMPARE(lignesDe(b.m, c), kDate + kNom + migree(kNum));
    const QString ligneSet = b.m.sets[1].Tag;

    // Edited in the member: it stays.
    QString editee = migree(kNum);
    editee.replace(39, 6, QStringLiteral("Changé"));
    attributs(b.m, c, kDate + editee + kNom);
    b.c.RetireCleMigree(ligneSet);
    QCOMPARE(lignesDe(b.m, c), kDate + editee + kNom);

    // Unchanged, in the middle: removed, the lines after it kept.
    attributs(b.m, c, kDate + migree(kNum) + kNom);
    b.c.RetireCleMigree(ligneSet);
    QCOMPARE(lignesDe(b.m, c), kDate + kNom);
    QCOMPARE(b.c.RecordOrigine, a);
    QCOMPARE(b.c.RecordDestination, c);
  }

  // Deleting records deletes their sets; the migrated attribute stays in
  // the member and the model is marked modified.
  void deletingSelectedRecordsDeletesTheirSets() {
    Banc b;
    const int a = record(b.c, QStringLiteral("CLIENT"), 100, 100);
    const int c = record(b.c, QStringLiteral("COMMANDE"), 3000, 100);
    const int d = record(b.c, QStringLiteral("PRODUIT"), 6000, 100);
    attributs(b.m, a, kNum);
    set(b.c, a, c);
    set(b.c, d, c);
    b.m.ModeleModifie = false;
    b.m.marqueSelection(a, true);
    b.c.SupprimeRecordsSelectionnes();
    QVERIFY(b.m.ModeleModifie);
    QVERIFY(!b.m.record[a].Visible && !b.m.record[a].Enabled);
    QCOMPARE(b.m.record[a].Caption, QStringLiteral("<CLIENT"));
    QVERIFY(!b.m.estSelectionne(a));
    QCOMPARE(b.m.sets[1].Caption, QStringLiteral("XXX"));
    QVERIFY(!b.m.sets[1].Visible && !b.m.sets[1].Enabled && !b.m.trait1[1].Visible && !b.m.trait2[1].Visible);
    QCOMPARE(b.m.sets[1].Tag.left(32), QStringLiteral(">CLIENT         >COMMANDE       "));
    QCOMPARE(b.m.sets[2].Caption, QStringLiteral("Lien2"));
    QCOMPARE(lignesDe(b.m, c), migree(kNum));
  }

  // The lasso, drawn either way, selects the boxes wholly inside and the
  // sets whose two ends lie inside, wherever their label is.
  void lassoSelectsWhatLiesInside() {
    Banc b;
    const int a = record(b.c, QStringLiteral("A"), 1000, 1000);      // centre 1668,1338
    const int c = record(b.c, QStringLiteral("C"), 4000, 1000);      // centre 4668,1338
    const int dehors = record(b.c, QStringLiteral("D"), 5500, 1000); // crosses the right edge
    set(b.c, a, c);
    set(b.c, c, dehors);
    // Set 1's label dragged far away: still selected by its ends.
    b.m.sets[1].Left = 9000;
    for (bool inverse : {false, true}) {
      b.c.MT_Click(2);
      const QPointF p1(900, 900), p2(6000, 2000);
      const QPointF debut = inverse ? p2 : p1, fin = inverse ? p1 : p2;
      b.c.cadre_MouseDown(kBoutonGauche, debut.x(), debut.y());
      b.c.cadre_MouseMove(fin.x(), fin.y());
      QVERIFY(b.c.Lasso.Visible);
      QCOMPARE(QRectF(b.c.Lasso.Left, b.c.Lasso.Top, b.c.Lasso.Width, b.c.Lasso.Height), QRectF(900, 900, 5100, 1100));
      b.c.cadre_MouseUp(kBoutonGauche, fin.x(), fin.y());
      QCOMPARE(QList<int>({b.c.LassoX1, b.c.LassoY1, b.c.LassoX2, b.c.LassoY2}), QList<int>({900, 900, 6000, 2000}));
      QVERIFY(b.m.estSelectionne(a) && b.m.estSelectionne(c) && !b.m.estSelectionne(dehors));
      QCOMPARE(b.m.sets[1].BorderStyle, 1);
      QCOMPARE(b.m.trait1[1].BorderWidth, 2);
      QCOMPARE(b.m.sets[2].BorderStyle, 0);
      QCOMPARE(int(b.m.NbSelectionnes), 3);
      QVERIFY(!b.etat.M2[kEditerEffacer].Enabled);
      QVERIFY(b.etat.M2[kEditerCouper].Enabled && b.etat.boutonActif(kBarreCouper));
      QVERIFY(b.c.Lasso.Visible);
      b.c.AnnuleSelection();
      QVERIFY(!b.m.estSelectionne(a) && b.m.sets[1].BorderStyle == 0 && !b.c.Lasso.Visible);
    }
    // Not at zoom level 2.
    b.m.NiveauZoom = 2;
    b.c.cadre_MouseDown(kBoutonGauche, 900, 900);
    QCOMPARE(b.c.TypeGlisse, zo::kGlissePalette);
  }

  // Past 256 records the selection marks go on.
  void selectionGrowsWithTheModel() {
    Banc b;
    for (int i = 1; i <= 300; ++i) record(b.c, QStringLiteral("R%1").arg(i), 100 + 10 * i, 100);
    b.c.MT_Click(2);
    b.c.cadre_MouseDown(kBoutonGauche, 0, 0);
    b.c.cadre_MouseUp(kBoutonGauche, 20000, 2000);
    QCOMPARE(int(b.m.NbSelectionnes), 300);
    QVERIFY(b.m.estSelectionne(300));
    b.c.SupprimeRecordsSelectionnes();
    QVERIFY(!b.m.record[300].Visible && b.m.record[300].Caption.startsWith(QLatin1Char('<')));
  }

  void extentCountsBoxesAndMemberEnds() {
    Banc b;
    b.c.EtendueModeleMLD();
    QCOMPARE(b.c.EtendueX, -32767);
    QCOMPARE(b.c.EtendueY, -32767);
    const int a = record(b.c, QStringLiteral("A"), 7000, 100);
    const int c = record(b.c, QStringLiteral("C"), 100, 5000);
    set(b.c, a, c);
    // A label moved past everything does not count.
    b.m.sets[1].Left = 20000;
    b.c.EtendueModeleMLD();
    QCOMPARE(b.c.EtendueX, 8335);
    QCOMPARE(b.c.EtendueY, 5675);
    b.m.record[a].Visible = false;
    b.c.EtendueModeleMLD();
    QCOMPARE(b.c.EtendueX, 1435);  // the set's member end is at x 768
  }

  // New names are not compared with the others.
  void newRecordNamesAreNotCompared() {
    Banc b;
    for (int i = 1; i <= 4; ++i) record(b.c, QStringLiteral("X%1").arg(i), 100, 100);
    b.m.record[2].Caption = QStringLiteral("Objet5");
    b.c.MT_Click(3);
    b.c.cadre_MouseMove(400, 500);
    b.c.cadre_Click();
    QCOMPARE(b.m.record[5].Caption, QStringLiteral("Objet5"));
    QCOMPARE(b.m.record[5].Left, 400.0);
    QCOMPARE(b.m.record[5].Top, 500.0);
  }

  // The record tool stops at the 32,767th record: the next one is refused
  // once with its message, and nothing is added.
  void recordToolStopsAtTheCounterLimit() {
    Banc b;
    for (int i = 1; i <= 32767; ++i) b.m.ajouteRecord();
    b.c.MT_Click(3);
    b.c.cadre_Click();
    QCOMPARE(int(b.m.NbRecords), 32767);
    QCOMPARE(b.m.record.size(), 32768);
    QCOMPARE(b.m.descR.Tag.size(), 32767 * 50);
    QCOMPARE(b.env.plateforme().messages.size(), 1);
    QCOMPARE(b.env.plateforme().dernierMessage(), QStringLiteral("Maximum d'objets atteint !"));
    QCOMPARE(b.env.plateforme().messages.last().titre, QStringLiteral("Erreur !"));
  }
};

ZO_TEST_GUILESS_MAIN(TstCanevasMLD)
#include "tst_canevasmld.moc"
