// The mock-up's driver operations as outside checks run them: the column
// lines of a table, records created through the input checks, a visit of
// the selection screen, and the record screen laid out headless.

#include <QDate>
#include <QDir>
#include <QTest>

#include "modeles.h"
#include "principal.h"
#include "texte.h"

using namespace zo;
using namespace zo::maq::essai;

namespace {

EnvironnementTest::ResultatDriver driver(const QStringList &arguments) { return EnvironnementTest::lanceDriver(arguments); }

}  // namespace

class TstDriver : public QObject {
  Q_OBJECT
 private:
  EnvironnementTest env_;
  QString modele_;
  QString jeux_;

 private Q_SLOTS:
  void initTestCase() {
    modele_ = ecritModele(env_, QStringLiteral("clients.mld"), modeleClients());
    jeux_ = env_.chemin(QStringLiteral("jeux"));
    QDir().mkpath(jeux_);
  }

  void infosAndKeys() {
    const auto r = driver({QStringLiteral("maq-infos"), modele_, QStringLiteral("COMMANDE")});
    QCOMPARE(r.code, 0);
    const QStringList lignes = r.sortie.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lignes.size(), 7);
    QCOMPARE(lignes[0], QStringLiteral("info|NUMCDE          Num 5  **") + Space(55) + QStringLiteral("|5"));
    QCOMPARE(lignes[1], QStringLiteral("info|NUMCLI          Char6  * ") + Space(55) + QStringLiteral("|6"));
    QCOMPARE(lignes[4], QStringLiteral("info|CODE            Char100  ") + Space(55) + QStringLiteral("|100"));
    QCOMPARE(lignes[5], QStringLiteral("cle|CLIENT          NUMCLI          "));
    QCOMPARE(lignes[6], QStringLiteral("cle|client          CODE            "));
  }

  // The example record of the test data file, byte for byte, typed through
  // the checks (the identifier upper-cased); a refused value writes nothing;
  // a selection visit rewrites the file sorted.
  void recordsCreatedThenSortedByASelectionVisit() {
    const QString jeu = QDir(jeux_).filePath(QStringLiteral("CLIENT.MAQ"));
    auto r = driver({QStringLiteral("maq-cree"), modele_, QStringLiteral("CLIENT"), jeux_, QStringLiteral("c00001"),
                     QStringLiteral("DUPONT"), QStringLiteral("1"), QStringLiteral("12/03/1997")});
    QCOMPARE(r.code, 0);
    QCOMPARE(EnvironnementTest::litOctets(jeu), QByteArray("C00001DUPONT              112/03/1997\r\n"));

    r = driver({QStringLiteral("maq-cree"), modele_, QStringLiteral("CLIENT"), jeux_, QStringLiteral("A2"),
                QStringLiteral("MARTIN"), QStringLiteral("0"), QStringLiteral("1/2/1997")});
    QCOMPARE(r.code, 1);
    QCOMPARE(r.sortie, QStringLiteral("La date CREATION\ndoit être au format jj/mm/aaaa !\n"));
    r = driver({QStringLiteral("maq-cree"), modele_, QStringLiteral("CLIENT"), jeux_, QStringLiteral("A2"),
                QString(21, QLatin1Char('x')), QStringLiteral("0"), QStringLiteral("01/02/1997")});
    QCOMPARE(r.code, 1);
    QCOMPARE(r.sortie, QStringLiteral("La longueur de NOM est\nde 20 caractères maximum !\n"));
    QCOMPARE(EnvironnementTest::litOctets(jeu), QByteArray("C00001DUPONT              112/03/1997\r\n"));

    r = driver({QStringLiteral("maq-cree"), modele_, QStringLiteral("CLIENT"), jeux_, QStringLiteral("A2"),
                QStringLiteral("MARTIN"), QStringLiteral("0"), QStringLiteral("01/02/1997")});
    QCOMPARE(r.code, 0);
    QVERIFY(EnvironnementTest::litOctets(jeu).endsWith("A2    MARTIN              001/02/1997\r\n"));

    r = driver({QStringLiteral("maq-selection"), modele_, QStringLiteral("CLIENT"), jeux_});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.sortie, QStringLiteral("A2    \nC00001\n"));
    QCOMPARE(EnvironnementTest::litOctets(jeu),
             QByteArray("A2    MARTIN              001/02/1997\r\nC00001DUPONT              112/03/1997\r\n"));
  }

  // The screen of COMMANDE: its reference combo filled from CLIENT's file
  // (commas and quotes), today's date nowhere since it has no DATE column.
  void recordScreenHeadless() {
    EnvironnementTest::ecritOctets(QDir(jeux_).filePath(QStringLiteral("CLIENT.MAQ")),
                                   "ZZ0001X,\"B,2\"\r\nAA0001DUPONT\r\n");
    auto r = driver({QStringLiteral("maq-ecran"), modele_, QStringLiteral("COMMANDE"), QStringLiteral("C"), jeux_});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.sortie,
             QStringList({QStringLiteral("Etiquette(1) 100 390 2380 345 NUMCDE :"),
                          QStringLiteral("champ(1) 2500 390 720 320 "),
                          QStringLiteral("Etiquette(2) 100 735 2380 345 NUMCLI :"),
                          QStringLiteral("ref(2) 2500 735 1200 345 "),
                          QStringLiteral("ref(2)+AA0001"),
                          QStringLiteral("ref(2)+B,2"),
                          QStringLiteral("ref(2)+ZZ0001"),
                          QStringLiteral("Etiquette(3) 100 1080 2380 345 MONTANT :"),
                          QStringLiteral("champ(3) 2500 1080 1560 320 "),
                          QStringLiteral("Etiquette(4) 100 1425 2380 345 NOTE :"),
                          QStringLiteral("memo(4) 2500 1425 5000 960 "),
                          QStringLiteral("Etiquette(5) 100 2410 2380 345 CODE :"),
                          QStringLiteral("champ(5) 2500 2410 5000 320 "),
                          QStringLiteral("gestion 610 1955 8500 3410 Création COMMANDE        ")})
                     .join(QLatin1Char('\n')) + QLatin1Char('\n'));

    // Mode C of CLIENT shows today's date; mode I shows the first record of
    // the selection in panels, trailing blanks kept.
    r = driver({QStringLiteral("maq-ecran"), modele_, QStringLiteral("CLIENT"), QStringLiteral("C"), jeux_});
    QVERIFY(r.sortie.contains(QStringLiteral("champ(4) 2500 1425 1320 320 ") +
                              QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('\n')));
    EnvironnementTest::ecritOctets(QDir(jeux_).filePath(QStringLiteral("CLIENT.MAQ")), "b1    MARTIN              1\r\n");
    r = driver({QStringLiteral("maq-ecran"), modele_, QStringLiteral("CLIENT"), QStringLiteral("I"), jeux_});
    QCOMPARE(r.code, 0);
    QVERIFY(r.sortie.contains(QStringLiteral("aff(1) 2500 390 840 320 b1    \n")));
    QVERIFY(r.sortie.contains(QStringLiteral("aff(2) 2500 735 2520 320 MARTIN              \n")));
    QVERIFY(r.sortie.contains(QStringLiteral("Coche(3) 2500 1080 200 320 1\n")));
    QVERIFY(r.sortie.contains(QStringLiteral("aff(4) 2500 1425 1320 320 ") + Space(10) + QLatin1Char('\n')));
    QVERIFY(r.sortie.endsWith(QStringLiteral("gestion 1850 2447 6020 2425 Interrogation CLIENT          \n")));
    // Mode M loads the identifier in upper case.
    r = driver({QStringLiteral("maq-ecran"), modele_, QStringLiteral("CLIENT"), QStringLiteral("M"), jeux_});
    QVERIFY(r.sortie.contains(QStringLiteral("champ(1) 2500 390 840 320 B1\n")));
  }

  void manyColumnsGetTheScrollBar() {
    const QString grand = ecritModele(env_, QStringLiteral("grand.mld"), modeleColonnes(95));
    const auto r = driver({QStringLiteral("maq-ecran"), grand, QStringLiteral("T"), QStringLiteral("C"), jeux_});
    QCOMPARE(r.code, 0);
    // Row 48 stands at 47 x 345 + 340, its field right of a label wide
    // enough for a 16-character name; the form is that plus 1000 high.
    QVERIFY(r.sortie.contains(QStringLiteral("champ(95) 1900 16555 1320 320 \n")));
    QVERIFY(r.sortie.endsWith(QStringLiteral("gestion 315 -5117 9090 17555 Création T               \nbarre 17555\n")));
  }

  void aTableNameIsOneFileNameInTheCurrentFolder() {
    QList<FicheMLD> fiches{ficheTable(QStringLiteral("A/B")),
                           test::ficheAttribut(QStringLiteral("A/B"), QStringLiteral("X"), QStringLiteral("Char"), 3)};
    const QString m = ecritModele(env_, QStringLiteral("barre.mld"), fiches);
    const auto r = driver({QStringLiteral("maq-cree"), m, QStringLiteral("A/B"), jeux_, QStringLiteral("abc")});
    QCOMPARE(r.code, 0);
    QCOMPARE(EnvironnementTest::litOctets(QDir(jeux_).filePath(QStringLiteral("A_B.MAQ"))), QByteArray("abc\r\n"));
    QVERIFY(!QFileInfo::exists(QDir(jeux_).filePath(QStringLiteral("A"))));
  }
};

ZO_TEST_GUILESS_MAIN(TstDriver)
#include "tst_driver.moc"
