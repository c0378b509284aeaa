// The column and key lists of the schema generator: line layout, sorted
// order, numbering across record kinds, name cleaning per target, and the
// default target's normalisation.

#include <QTest>

#include "ciblesschema.h"
#include "lignesschema.h"
#include "modeles.h"
#include "principal.h"
#include "texte.h"

using namespace zo;
using namespace zo::physiq;
using namespace zo::physiq::essai;

// Checks the sorted text lists a schema is built from, using small records made in memory. Records
// go through litColonnes or litIndex into a ListeTriee, and the tests then cut its fixed-width
// lines at known offsets or hand them to depuisTexte and indexDesCles. A few tests call the name
// and target helpers directly. The slots share no state, so they can run in any order. QTest pairs
// each slot with the one of the same name ending in _data and runs it once per row, so the two
// names must change together.
class TstListes : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void columnLinesAreRankedWithinTheirTableSortedByTableThenClassAndStopAtAnUnknownKind() {
    FicheMLD inconnue;
    inconnue.type = 7;
    // The two tables are interleaved on purpose: a rank is the column's place among the columns of
    // its own table in reading order, fixed before sorting. The table, index and link records
    // between them take no rank, so A is 0002 in T2 although an index precedes it.
    const QList<FicheMLD> fiches = {
        table(QStringLiteral("T2")),
        colonne(QStringLiteral("T2"), QStringLiteral("B_COL"), QStringLiteral("Char"), 12),            // T2 0001
        index(QStringLiteral("T2"), QStringLiteral("IX"), {QStringLiteral("B_COL")}, false),
        colonne(QStringLiteral("T1"), QStringLiteral("X"), QStringLiteral("Num "), 4, QStringLiteral("* ")),  // T1 0001
        lien(QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("S")),
        colonne(QStringLiteral("T1"), QStringLiteral("K"), QStringLiteral("Num "), 6, QStringLiteral("**"),
                QStringLiteral("La clé")),                                                             // T1 0002
        colonne(QStringLiteral("T2"), QStringLiteral("A"), QStringLiteral("Long"), 0, QStringLiteral("**")),  // T2 0002
        colonne(QStringLiteral("T1"), QStringLiteral("C"), QStringLiteral("Date"), 0),                  // T1 0003
        inconnue,
        colonne(QStringLiteral("T1"), QStringLiteral("APRES"), QStringLiteral("Char"), 1),
    };
    ListeTriee liste;
    int tours = 0;
    litColonnes(fiches, QStringLiteral("Oracle"), liste, [&tours] { ++tours; });
    // The first 37 characters are the sort key: table on 16, class letter, rank on 4, column name
    // on 16. Class A is a column marked "**", B one marked "* ", D one with no mark, which is why
    // K (rank 2) comes before X (rank 1).
    QStringList debut;
    for (const QString &l : liste.lignes()) debut << l.left(37).trimmed();
    QCOMPARE(debut, QStringList({QStringLiteral("T1              A0002K"), QStringLiteral("T1              B0001X"),
                                 QStringLiteral("T1              D0003C"), QStringLiteral("T2              A0002A"),
                                 QStringLiteral("T2              D0001B_COL")}));
    QCOMPARE(liste.at(0), aLargeur(QStringLiteral("T1"), 16) + QStringLiteral("A0002") + aLargeur(QStringLiteral("K"), 16) +
                              QStringLiteral("Num ") + aLargeur(QStringLiteral("La clé"), 50) + QStringLiteral("**6"));
    // Offset 91 is 16 + 5 + 16 + 4 + 50, just past the remark. The two blanks are the empty key
    // mark, and the length follows without padding.
    QCOMPARE(liste.at(4).mid(91), QStringLiteral("  12"));
    QCOMPARE(tours, 2);  // the busy picture turns once per key column

    // Reading a line back must give the same fields. X is marked "* " only, yet estCle holds for
    // it as it does for class B.
    const ColonneSchema c = ColonneSchema::depuisTexte(liste.at(1));
    QCOMPARE(c.classe, QLatin1Char('B'));
    QCOMPARE(c.longueur, QStringLiteral("4"));
    QVERIFY(c.estCle());
  }

  void namesAreCleanedForTheTarget_data() {
    QTest::addColumn<QString>("cible");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("oracle") << "Oracle" << QStringLiteral("Prénom_Client") << QStringLiteral("Prenom_Client");
    QTest::newRow("image") << "Image" << QStringLiteral("Prénom_Client") << QStringLiteral("Prenom-Client");
    QTest::newRow("powerhouse") << "PowerHouse" << QStringLiteral("Prénom_Client") << QStringLiteral("Prenom-Client");
    // The target name is compared with its case: "image" keeps the underscore that "Image" turns
    // into a hyphen.
    QTest::newRow("image lower case is another target") << "image" << QStringLiteral("Prénom_Client")
                                                        << QStringLiteral("Prenom_Client");
    QTest::newRow("è and other accents") << "MySql" << QStringLiteral("Elève_àçê") << QStringLiteral("Eleve_àçê");
    QTest::newRow("capitals as small letters") << "Oracle" << QStringLiteral("ÉTÉ_MATIÈRE") << QStringLiteral("ETE_MATIERE");
    // At most ten "é" are replaced in a name, so eleven give ten "e" and one "é".
    QTest::newRow("eleventh é kept") << "MySql" << QString(11, QChar(0xE9)) << QString(10, QLatin1Char('e')) + QChar(0xE9);
  }
  void namesAreCleanedForTheTarget() {
    QFETCH(QString, cible);
    QFETCH(QString, nom);
    QFETCH(QString, attendu);
    ListeTriee liste;
    // The same name serves as table and column, so one line checks both fields. With eleven "é" in
    // each, both lose ten: the limit counts per name here, not per line.
    litColonnes({colonne(nom, nom, QStringLiteral("Char"), 5)}, cible, liste);
    QCOMPARE(Trim(liste.at(0).left(16)), attendu.left(16));
    QCOMPARE(Trim(liste.at(0).mid(21, 16)), attendu.left(16));
  }

  // Eleven hyphens go in and the last one stays. A leading underscore becomes a leading blank,
  // which is not trimmed.
  void workNameCleanersStopAfterTen() {
    QString n = QStringLiteral("a-b-c-d-e-f-g-h-i-j-k-l");
    TiretsEnEspaces(n);
    QCOMPARE(n, QStringLiteral("a b c d e f g h i j k-l"));
    n = QStringLiteral("_a_b");
    SoulignesEnEspaces(n);
    QCOMPARE(n, QStringLiteral(" a b"));
  }

  void keyLinesCarryTheUniqueFlagAndAreCleanedAsAWhole() {
    const QString e = QString(QChar(0xE9));
    // Nine names hold twelve "é": the whole line keeps the last two.
    QStringList colonnes;
    for (int i = 0; i < 7; ++i) colonnes << QStringLiteral("C") + (i == 6 ? e + e + e + e : e);
    ListeTriee cles;
    litIndex({index(QStringLiteral("T") + e, QStringLiteral("I") + e + QStringLiteral("_X"), colonnes, true),
              index(QStringLiteral("A"), QStringLiteral("J"), {QStringLiteral("Z")}, false)},
             QStringLiteral("Image"), cles);
    QCOMPARE(cles.nombre(), 2);
    // Table A sorts before Te, so the second record given comes out first.
    QCOMPARE(cles.at(0).mid(144), QStringLiteral("0"));
    const QString ligne = cles.at(1);
    // 16 for the table, 16 for the index, seven columns of 16 and one flag character make 145.
    QCOMPARE(ligne.size(), 145);
    QCOMPARE(ligne.mid(144), QStringLiteral("1"));
    QCOMPARE(Trim(ligne.left(16)), QStringLiteral("Te"));
    QCOMPARE(Trim(ligne.mid(16, 16)), QStringLiteral("Ie-X"));
    // The seventh column starts at 32 + 6 x 16 = 128. The table, the index and the first six
    // columns use eight of the ten replacements, leaving two for its four "é".
    QCOMPARE(Trim(ligne.mid(128, 16)), QStringLiteral("Cee") + e + e);
    const IndexSchema x = IndexSchema::depuisTexte(ligne);
    QCOMPARE(x.colonnes.size(), 7);
    QVERIFY(x.unique);
  }

  void keyIndexesNumberForeignKeysPerTableAndJoinTheKeyColumns() {
    ListeTriee liste;
    litColonnes({colonne(QStringLiteral("LIGNE"), QStringLiteral("NUMCDE"), QStringLiteral("Num "), 6, QStringLiteral("**")),
                 colonne(QStringLiteral("LIGNE"), QStringLiteral("NUMLIG"), QStringLiteral("Int "), 0, QStringLiteral("**")),
                 colonne(QStringLiteral("LIGNE"), QStringLiteral("CDE"), QStringLiteral("Num "), 6, QStringLiteral("* ")),
                 colonne(QStringLiteral("LIGNE"), QStringLiteral("ART"), QStringLiteral("Num "), 6, QStringLiteral("* ")),
                 colonne(QStringLiteral("ZONE"), QStringLiteral("REP"), QStringLiteral("Num "), 6, QStringLiteral("* "))},
                QStringLiteral("Oracle"), liste);
    // The two "**" columns of LIGNE join in one index, in rank order, while each "* " column gets
    // an index of its own. Its number counts foreign keys, not columns: CDE is the third column of
    // LIGNE but number 1, and ZONE starts again at 1.
    const QList<IndexCle> x = indexDesCles(liste);
    QCOMPARE(x.size(), 4);
    QCOMPARE(x[0].colonnes, QStringList({QStringLiteral("NUMCDE"), QStringLiteral("NUMLIG")}));
    QCOMPARE(x[1].colonnes, QStringList({QStringLiteral("CDE")}));
    QCOMPARE(x[1].numero, 1);
    QCOMPARE(x[2].numero, 2);
    QCOMPARE(x[3].table, QStringLiteral("ZONE"));
    QCOMPARE(x[3].numero, 1);
  }

  void theDefaultTargetIsNormalised_data() {
    QTest::addColumn<QString>("lu");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("oracle") << "oracle" << "Oracle";
    QTest::newRow("mysql with blanks") << "  MYSQL  " << "MySql";
    QTest::newRow("dbase4") << "DBASE4" << "dBase4";
    QTest::newRow("supernova padded as written") << "SuperNOVA       " << "SuperNOVA";
    // Unlike Oracle, MySql and dBase4, this name is not matched in another case, so the capitals
    // come back unchanged.
    QTest::newRow("informix in capitals stays") << "INFORMIX" << "INFORMIX";
    QTest::newRow("informix") << "Informix" << "Informix";
    QTest::newRow("other text cut to 16") << "UneCibleInconnueTropLongue" << "UneCibleInconnue";
  }
  void theDefaultTargetIsNormalised() {
    QFETCH(QString, lu);
    QFETCH(QString, attendu);
    QCOMPARE(normaliseCible(lu), attendu);
  }
};

// QTest finds the slots through the meta-object code. As the class is declared in a .cpp file, the
// .moc include has to stay below it.
ZO_TEST_GUILESS_MAIN(TstListes)
#include "tst_listes.moc"
