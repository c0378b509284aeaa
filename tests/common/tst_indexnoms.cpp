// The name look-up the editors share: first slot of a name, exactly or
// through the one case mapping, kept while slots are only added and made
// afresh otherwise.

#include <QTest>

#include "indexnoms.h"
#include "principal.h"

using namespace zo;

class TstIndexNoms : public QObject {
  Q_OBJECT

  // A control array as the stores keep it: slot 0 unused.
  QList<QString> noms_;
  int nombre_ = 0;
  RepertoireNoms repertoire(Casse casse) {
    return RepertoireNoms(
        casse, [this] { return nombre_; },
        [this](int i) -> std::optional<QString> {
          if (noms_[i].startsWith(QLatin1Char('<'))) return std::nullopt;  // a slot not to be found
          return noms_[i];
        });
  }
  void pose(const QStringList &noms) {
    noms_ = QList<QString>{QString()} + noms;
    nombre_ = static_cast<int>(noms.size());
  }

 private Q_SLOTS:
  void caseRuleFirstSlotAndOthers_data() {
    QTest::addColumn<int>("casse");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("premier");
    QTest::addColumn<bool>("autreQueDeux");
    QTest::newRow("exact") << int(Casse::Exacte) << QStringLiteral("Client") << 2 << false;
    QTest::newRow("exact, another case") << int(Casse::Exacte) << QStringLiteral("CLIENT") << 5 << true;
    QTest::newRow("any case: the first") << int(Casse::Ignoree) << QStringLiteral("client") << 2 << true;
    QTest::newRow("accented letters map alone") << int(Casse::Ignoree) << QStringLiteral("ÉLÈVE") << 1 << true;
    QTest::newRow("sharp s stays one letter") << int(Casse::Ignoree) << QStringLiteral("STRASSE") << 0 << false;
    QTest::newRow("sharp s itself") << int(Casse::Ignoree) << QStringLiteral("straße") << 3 << true;
    QTest::newRow("a skipped slot is never found") << int(Casse::Ignoree) << QStringLiteral("<vieux") << 0 << false;
  }
  void caseRuleFirstSlotAndOthers() {
    QFETCH(int, casse);
    QFETCH(QString, nom);
    QFETCH(int, premier);
    QFETCH(bool, autreQueDeux);
    pose({QStringLiteral("élève"), QStringLiteral("Client"), QStringLiteral("Straße"), QStringLiteral("<vieux"),
          QStringLiteral("CLIENT")});
    RepertoireNoms r = repertoire(static_cast<Casse>(casse));
    QCOMPARE(r.premier(nom), premier);
    QCOMPARE(r.contient(nom), premier != 0);
    QCOMPARE(r.autreQue(nom, 2), autreQueDeux);
  }

  void renamesAreSeenOutsideALoadAndAdditionsDuringOne() {
    pose({QStringLiteral("A"), QStringLiteral("B")});
    RepertoireNoms r = repertoire(Casse::Ignoree);
    QCOMPARE(r.premier(QStringLiteral("b")), 2);
    noms_[2] = QStringLiteral("C");  // renamed by a dialog
    QCOMPARE(r.premier(QStringLiteral("b")), 0);
    QCOMPARE(r.premier(QStringLiteral("c")), 2);
    {
      SuiviNoms suivi{&r};
      QVERIFY(r.suivi());
      QCOMPARE(r.premier(QStringLiteral("a")), 1);
      noms_ << QStringLiteral("D") << QStringLiteral("a");
      nombre_ = 4;
      QCOMPARE(r.premier(QStringLiteral("d")), 3);
      QCOMPARE(r.premier(QStringLiteral("A")), 1);
      QVERIFY(r.autreQue(QStringLiteral("A"), 1));
    }
    QVERIFY(!r.suivi());
    noms_[1] = QStringLiteral("Z");
    QCOMPARE(r.premier(QStringLiteral("a")), 4);
    QVERIFY(!r.autreQue(QStringLiteral("a"), 4));
  }
};

ZO_TEST_APPLESS_MAIN(TstIndexNoms)
#include "tst_indexnoms.moc"
