// The logical model store: the attribute swap file, the set line, the
// name check and rename, the composed record box and the re-routing of sets.

#include <QTest>

#include "environnement.h"
#include "modelemld.h"
#include "outilsmld.h"
#include "principal.h"

using namespace zo;
using namespace zo::logique;
using zo::test::entree;

namespace {

// Returns the slot of the new record. Slots count from 1, as slot 0 of the array is not a record.
// The caption is set directly, without passing through the name check.
int ajoute(ModeleMLD &m, const QString &caption, double left = 0, double top = 0) {
  const int i = m.ajouteRecord();
  m.record[i].Caption = caption;
  m.record[i].Left = left;
  m.record[i].Top = top;
  m.record[i].Visible = true;
  return i;
}

// Adds a set whose line has both ends at (0,0) and the given bend point. The name comes from the
// slot, S1 for slot 1. The two record names are not looked up, so a set may name records the model
// does not hold.
int ajouteSet(ModeleMLD &m, const QString &proprietaire, const QString &membre, qint32 x3 = 0, qint32 y3 = 0) {
  const int k = m.ajouteSet();
  const Set set{proprietaire, membre, QStringLiteral("S%1").arg(k), 0, 0, 0, 0, x3, y3};
  m.sets[k].Tag = EncodeSet(set);
  m.sets[k].Caption = set.nom;
  m.sets[k].Visible = true;
  return k;
}

// Gives n attribute lines of 90 characters, named A1 to An, ready for a Tag: lignes(3) is 270
// characters long. The description is filled to its full width, so each line has text nearly up to
// its end.
QString lignes(int n) {
  QString t;
  for (int j = 1; j <= n; ++j)
    t += entree(QStringLiteral("A%1").arg(j), QStringLiteral("Char"), QStringLiteral("10"), QStringLiteral("  "),
                QString(50, QLatin1Char('d')));
  return t;
}

}  // namespace

// Cases that touch a model build their own EnvironnementTest and ModeleMLD, so slots, swap file
// and messages start fresh for each of them and for each data row.
class TstModeleMLD : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void swapFileKeepsLinesAndRefusesAHundredthLine() {
    EnvironnementTest env;
    ModeleMLD m;
    const int i = ajoute(m, QStringLiteral("Client"));
    const int vierge = ajoute(m, QStringLiteral("Vierge"));

    // A description ending in blanks comes back whole, padded to 90.
    const QString ligne = entree(QStringLiteral("NUM"), QStringLiteral("Num "), QStringLiteral("5"), QStringLiteral("**"),
                                 QStringLiteral("Numéro  "));
    m.record[i].Tag = ligne;
    // Storing moves the lines out: the Tag is written to the swap file and then emptied.
    // ChargeAttributsRecord is the way back.
    QVERIFY(m.RangeAttributsRecord(i));
    QVERIFY(m.record[i].Tag.isEmpty());
    QVERIFY(m.ChargeAttributsRecord(i));
    QCOMPARE(m.record[i].Tag, ligne);

    // Only trailing blanks are dropped: a first line with a blank name (an
    // import or a file can bring one) keeps every line in its columns.
    const QString sansNom = entree(QString(), QStringLiteral("Char"), QStringLiteral("8"), QStringLiteral("  "));
    // The text now starts with 16 blanks. Trimming on the left would shift both lines, and the
    // 90-column cutting would then read wrong fields.
    m.record[i].Tag = sansNom + ligne;
    QVERIFY(m.RangeAttributsRecord(i));
    QVERIFY(m.ChargeAttributsRecord(i));
    QCOMPARE(m.record[i].Tag, sansNom + ligne);

    // A record never written stands for no attributes and leaves the Tag.
    m.record[vierge].Tag = QStringLiteral("tel quel");
    // The result is true although nothing was read, so a caller cannot tell from it whether the
    // record has stored attributes. The Tag must be emptied beforehand if old text could be in it.
    QVERIFY(m.ChargeAttributsRecord(vierge));
    QCOMPARE(m.record[vierge].Tag, QStringLiteral("tel quel"));

    // 99 lines fit; a 100th is refused and nothing is lost.
    m.record[i].Tag = lignes(99);
    QVERIFY(m.RangeAttributsRecord(i));
    m.ChargeAttributsRecord(i);
    QCOMPARE(m.lignesTag(i), 99);
    m.record[i].Tag += entree(QStringLiteral("A100"), QStringLiteral("Char"), QStringLiteral("1"), QStringLiteral("  "),
                              QString(50, QLatin1Char('d')));
    // On refusal the Tag is left as it was, with its 100 lines, so the caller still holds the text
    // that did not fit.
    QVERIFY(!m.RangeAttributsRecord(i));
    QCOMPARE(m.lignesTag(i), 100);
    // The swap file was not touched by the refused call: loading replaces the 100 lines with the
    // 99 accepted earlier.
    m.ChargeAttributsRecord(i);
    QCOMPARE(m.lignesTag(i), 99);

    // A record holding "ATT" and blanks only gives an empty Tag.
    m.record[i].Tag.clear();
    // Storing an empty Tag is a real write that replaces the 99 lines; otherwise the next load
    // would bring them back.
    QVERIFY(m.RangeAttributsRecord(i));
    m.ChargeAttributsRecord(i);
    QVERIFY(m.record[i].Tag.isEmpty());
  }

  void setLineColumns() {
    // The values test the field limits: 1234567 has one digit too many for a field of six, -99999
    // fills one exactly, and the name has blanks on both sides.
    Set s{QStringLiteral("Client"), QStringLiteral("Commande"), QStringLiteral("  passe "), 1234567, -99999, 0, 5, -1, 32767};
    const QString l = EncodeSet(s);
    QCOMPARE(l.size(), 90);
    QCOMPARE(l.mid(0, 32), QStringLiteral("Client          Commande        "));
    // Six fields of six characters with no separator. 1234567 is cut on the right to 123456, and
    // -99999 touches both its neighbours, so this part can only be read by column.
    QCOMPARE(l.mid(32, 36), QStringLiteral("123456-999990     5     -1    32767 "));
    QCOMPARE(l.mid(68, 22), QStringLiteral("passe                 "));

    // Reading takes the leading number of each field, halves to even.
    QString lu = l;
    // Column 33 is x1, 39 is y1 and 45 is x2. 12.5 goes to 12 and 13.5 to 14, the even neighbour
    // in both cases, and a blank field reads as 0.
    placeColonnes(lu, 33, 6, QStringLiteral("12.5"));
    placeColonnes(lu, 39, 6, QStringLiteral("13.5"));
    placeColonnes(lu, 45, 6, QString());
    const Set d = DecodeSet(lu);
    QCOMPARE(d.x1, 12);
    QCOMPARE(d.y1, 14);
    QCOMPARE(d.x2, 0);
    QCOMPARE(d.y2, 5);
    QCOMPARE(d.x3, -1);
    QCOMPARE(d.y3, 32767);
    // The blanks before the name were dropped on encoding, but decoding returns the name at its
    // full width of 16, so it needs trimming before it is compared with a plain name.
    QCOMPARE(d.nom, QStringLiteral("passe           "));
  }

  // The expected value is 1 when a record already bears the name and 0 when the name is free. The
  // two middle columns give the current object: its slot and its kind, 1 for a record and 2 for a
  // set.
  void controleNomRecord_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("objetCourant");
    QTest::addColumn<int>("typeObjet");
    QTest::addColumn<int>("attendu");
    QTest::newRow("other letter case") << QStringLiteral("CLIENT") << 0 << 0 << 1;
    QTest::newRow("blanks around") << QStringLiteral(" client ") << 0 << 0 << 1;
    QTest::newRow("only a deleted record bears it") << QStringLiteral("Commande") << 0 << 0 << 0;
    QTest::newRow("the dialog's own record") << QStringLiteral("client") << 1 << 1 << 0;
    // Slot 1 with kind 2 means set 1, not record 1. Skipping by slot alone would wrongly let the
    // name of record 1 through.
    QTest::newRow("a set check skips no record") << QStringLiteral("client") << 1 << 2 << 1;
    QTest::newRow("composed box") << QStringLiteral("produit") << 0 << 0 << 1;
    QTest::newRow("free") << QStringLiteral("Facture") << 0 << 0 << 0;
  }
  void controleNomRecord() {
    QFETCH(QString, nom);
    QFETCH(int, objetCourant);
    QFETCH(int, typeObjet);
    QFETCH(int, attendu);
    EnvironnementTest env;
    ModeleMLD m;
    ajoute(m, QStringLiteral("Client"));
    // ajoute leaves Visible true, so here the leading < alone is what makes the check pass over
    // this record.
    ajoute(m, QStringLiteral("<Commande"));
    // In a composed box the name is the part before the first carriage return; comparing the whole
    // caption would miss it.
    ajoute(m, QStringLiteral("Produit\r________________\r*NUM"));
    m.ObjetCourant = static_cast<qint16>(objetCourant);
    m.TypeObjetCourant = static_cast<qint16>(typeObjet);
    QCOMPARE(m.ControleNomRecord(nom), attendu);
  }

  void renameFollowsSetsAndIndexLines() {
    EnvironnementTest env;
    ModeleMLD m;
    // The three sets cover the record at both ends, the record as member only, and a name that
    // differs in letter case.
    const int soi = ajouteSet(m, QStringLiteral("Client"), QStringLiteral("Client"));
    const int vers = ajouteSet(m, QStringLiteral("Commande"), QStringLiteral("Client"));
    const int casse = ajouteSet(m, QStringLiteral("CLIENT"), QStringLiteral("Facture"));
    LigneIndex x = nouvelIndex();
    x.table = QStringLiteral("Client");
    x.nom = QStringLiteral("IX_CLIENT");
    x.colonnes[0] = QStringLiteral("NUM");
    x.unique = QStringLiteral("1");
    m.listind.ajoute(x.texte());
    x.table = QStringLiteral("Commande");
    x.nom = QStringLiteral("IX_CDE");
    m.listind.ajoute(x.texte());

    // The model holds no record at all here: the method works from the set lines and index lines
    // alone, and renaming the record itself is not its task.
    m.RenommeRecordDansSets(QStringLiteral("Client"), QStringLiteral("Zorro"));

    QCOMPARE(m.sets[soi].Tag.left(32), QStringLiteral("Zorro           Zorro           "));
    QCOMPARE(m.sets[vers].Tag.left(32), QStringLiteral("Commande        Zorro           "));
    // Names in set lines are matched with exact case, so CLIENT is left alone, unlike in
    // ControleNomRecord.
    QCOMPARE(m.sets[casse].Tag.left(32), QStringLiteral("CLIENT          Facture         "));
    // The index line carries the new name and moves to its sorted place.
    QCOMPARE(m.listind.nombre(), 2);
    QCOMPARE(m.listind.at(0).left(32), QStringLiteral("Commande        IX_CDE          "));
    QCOMPARE(m.listind.at(1).left(32), QStringLiteral("Zorro           IX_CLIENT       "));
    // Only the table and the index name differ between the two lines built from x, so everything
    // after column 32 must still be equal: the rename has not touched the columns or the unique
    // mark.
    QCOMPARE(m.listind.at(1).mid(32), x.texte().mid(32));
  }

  // The box shows at most Max attribute lines, then "..." if some are left over. With 5 lines and
  // Max 3 that is A1 to A3 and the dots; with 3 lines the limit is just reached and no dots
  // follow.
  void composeBoiteRecord_data() {
    QTest::addColumn<QString>("max");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("caption");
    const QString tete = QStringLiteral("Client\r________________");
    QTest::newRow("five lines, Max 3") << QStringLiteral("3") << 5 << tete + QStringLiteral("\r*A1\r A2\r A3\r...");
    QTest::newRow("three lines, Max 3") << QStringLiteral("3") << 3 << tete + QStringLiteral("\r*A1\r A2\r A3");
    QTest::newRow("Max empty: no limit") << QString() << 4 << tete + QStringLiteral("\r*A1\r A2\r A3\r A4");
    QTest::newRow("Max not a whole number") << QStringLiteral("deux") << 2 << tete + QStringLiteral("\r*A1\r A2");
    // Zero is a real limit, not the absence of one: no attribute is shown, but the dots tell that
    // there are some.
    QTest::newRow("Max 0") << QStringLiteral("0") << 2 << tete + QStringLiteral("\r...");
    QTest::newRow("Max negative: as 0") << QStringLiteral("-2") << 2 << tete + QStringLiteral("\r...");
  }
  void composeBoiteRecord() {
    QFETCH(QString, max);
    QFETCH(int, n);
    QFETCH(QString, caption);
    EnvironnementTest env;
    ModeleMLD m;
    m.mesureTexte = [](const QString &texte, const Police &) { return QSizeF(1000, 200.0 * texte.count(QLatin1Char('\r'))); };
    const int i = ajoute(m, QStringLiteral("Client"));
    QString t = lignes(n);
    // Index 35 is column 36 of the first line, the first of the two flags. It turns the blank
    // before A1 in the caption into a star.
    t[35] = QLatin1Char('*');  // the first attribute is a key
    m.record[i].Tag = t;
    // This empties the Tag, so ComposeBoiteRecord has to fetch the lines from the swap file
    // itself. It is expected to leave the Tag empty again afterwards.
    m.RangeAttributsRecord(i);
    m.MaxLignesBoite = max;
    m.ObjetCourant = static_cast<qint16>(i);
    m.ComposeBoiteRecord();
    QCOMPARE(m.record[i].Caption, caption);
    QVERIFY(m.record[i].Tag.isEmpty());
    QVERIFY(m.record[i].AutoSize);
    // For five lines and Max 3 the caption holds five carriage returns, one in the heading and
    // four below it, so the height is 1000.
    QCOMPARE(m.record[i].Height, 200.0 * caption.count(QLatin1Char('\r')));
  }

  // Without attributes the caption stays the bare name and the box takes a fixed size instead of a
  // measured one: at zoom level 2 that is 1335 x 1.2 = 1602 by 675 x 1.2 = 810. AutoSize and the
  // width of 5000 are set first to show that both are replaced.
  void boxWithoutAttributesTakesTheZoomSize() {
    EnvironnementTest env;
    ModeleMLD m;
    const int i = ajoute(m, QStringLiteral("Vide"));
    m.record[i].AutoSize = true;
    m.record[i].Width = 5000;
    m.NiveauZoom = 2;
    m.ObjetCourant = static_cast<qint16>(i);
    m.ComposeBoiteRecord();
    QCOMPARE(m.record[i].Caption, QStringLiteral("Vide"));
    QVERIFY(!m.record[i].AutoSize);
    QCOMPARE(m.record[i].Width, 1602.0);
    QCOMPARE(m.record[i].Height, 810.0);
  }

  void retraceMovesTheEndsAndTheBendWhenTendu_data() {
    QTest::addColumn<bool>("tendus");
    QTest::addColumn<int>("x3");
    QTest::addColumn<int>("y3");
    QTest::newRow("Liens tendus unchecked: the bend stays") << false << 5000 << 5000;
    // owner centre (2000+667.5, 1000+337.5) -> (2668, 1338); member (768, 438)
    QTest::newRow("Liens tendus checked: the midpoint") << true << 1718 << 888;
  }
  // A set's line runs from the owner's box centre through the bend point to the member's centre.
  // The ends always follow the boxes in both rows; LiensTendus decides whether the bend is
  // recomputed too.
  void retraceMovesTheEndsAndTheBendWhenTendu() {
    QFETCH(bool, tendus);
    QFETCH(int, x3);
    QFETCH(int, y3);
    EnvironnementTest env;
    ModeleMLD m;
    m.mesureTexte = [](const QString &, const Police &) { return QSizeF(400, 200); };
    const int client = ajoute(m, QStringLiteral("Client"), 100, 100);
    const int cde = ajoute(m, QStringLiteral("Commande"), 2000, 1000);
    // Commande is the owner, so its centre becomes x1, y1 and Client's becomes x2, y2, although
    // Client has the lower slot.
    const int k = ajouteSet(m, QStringLiteral("Commande"), QStringLiteral("Client"), 5000, 5000);
    m.sets[k].Width = 400;
    m.sets[k].Height = 200;
    m.LiensTendus = tendus;
    // RetraceSetsRecord works on the current record, so ObjetCourant is set before each call. The
    // ends start at (0,0): both values checked below come from these two calls.
    m.ObjetCourant = static_cast<qint16>(client);
    m.RetraceSetsRecord();
    m.ObjetCourant = static_cast<qint16>(cde);
    m.RetraceSetsRecord();

    const Set lu = DecodeSet(m.sets[k].Tag);
    QCOMPARE(lu.x1, 2668);
    QCOMPARE(lu.y1, 1338);
    QCOMPARE(lu.x2, 768);
    QCOMPARE(lu.y2, 438);
    // The midpoint is taken from the ends: (2668 + 768) / 2 = 1718 and (1338 + 438) / 2 = 888.
    QCOMPARE(lu.x3, x3);
    QCOMPARE(lu.y3, y3);
    // The caption is centred on the bend point: half of its 400 by 200 size is taken off, which
    // gives (1518,788) when the bend is at (1718,888).
    QCOMPARE(m.sets[k].Left, x3 - 200.0);
    QCOMPARE(m.sets[k].Top, y3 - 100.0);
    // The first stroke goes from the owner to the bend, the second on from the bend to the member.
    QCOMPARE(QPointF(m.trait1[k].X1, m.trait1[k].Y1), QPointF(2668, 1338));
    QCOMPARE(QPointF(m.trait1[k].X2, m.trait1[k].Y2), QPointF(x3, y3));
    QCOMPARE(QPointF(m.trait2[k].X2, m.trait2[k].Y2), QPointF(768, 438));
  }

  void newModelEmptiesEverything() {
    EnvironnementTest env;
    ModeleMLD m;
    for (int i = 1; i <= 300; ++i) ajoute(m, QStringLiteral("R%1").arg(i));
    // The selection string grows with the model past its 256 places.
    QCOMPARE(m.descR.Caption.size(), 300);
    m.marqueSelection(300, true);
    QVERIFY(m.estSelectionne(300));
    ajouteSet(m, QStringLiteral("R1"), QStringLiteral("R2"));
    // Slot 1 gets two stored attributes, so that the end of the test can show they do not reappear
    // when the slot is used again.
    m.record[1].Tag = lignes(2);
    m.RangeAttributsRecord(1);
    m.listind.ajoute(QStringLiteral("R1"));
    m.ModeleModifie = true;
    m.NiveauZoom = 3;
    // This scale belongs to zoom level 3: 1 / (1.2 x 1.2) is about 0.6944444.
    m.Echelle = 0.6944444f;

    m.NouveauModeleMLD();
    QCOMPARE(m.NbRecords, 0);
    QCOMPARE(m.NbSets, 0);
    // One element remains in each array, slot 0, so that the next object again gets slot 1.
    QCOMPARE(m.record.size(), 1);
    QCOMPARE(m.sets.size(), 1);
    QVERIFY(m.descR.Tag.isEmpty());
    QVERIFY(m.DescS.Tag.isEmpty());
    // The selection string goes back to its starting 256 places, with the mark of record 300 gone.
    QCOMPARE(m.descR.Caption, QString(256, QLatin1Char('0')));
    QCOMPARE(m.listind.nombre(), 0);
    QVERIFY(!m.ModeleModifie);
    QCOMPARE(m.NiveauZoom, 1);
    QCOMPARE(m.Echelle, 1.0f);
    // The next record takes slot 1, with no attributes of the old one.
    QCOMPARE(ajoute(m, QStringLiteral("Neuf")), 1);
    // Descriptions stand one after the other in descR.Tag, 50 characters for each record; one new
    // record gives exactly 50 blanks.
    QCOMPARE(m.descR.Tag, QString(50, QLatin1Char(' ')));
    m.ChargeAttributsRecord(1);
    QVERIFY(m.record[1].Tag.isEmpty());
  }
};

ZO_TEST_GUILESS_MAIN(TstModeleMLD)
#include "tst_modelemld.moc"
