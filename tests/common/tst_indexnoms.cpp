// The name look-up the editors share: first slot of a name, exactly or
// through the one case mapping, kept while slots are only added and made
// afresh otherwise. Also the stacking order of the canvases' controls.

#include <QRandomGenerator>
#include <QTest>

#include "indexnoms.h"
#include "pilecontroles.h"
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

  // Random moves to the top and changes of counts, the pile read now and
  // then, against the plain rule: the pile ordered for the counts, then the
  // place taken out and put back on top when its index is in its count.
  void theStackMovesAPlaceOnTopAsThePlainRuleDoes() {
    using Place = PileControles::Place;
    QRandomGenerator alea(7);
    PileControles pile;
    QList<Place> attendue;
    int records = 5, sets = 3;
    const auto ordonne = [&] {
      QList<Place> gardes;
      for (const Place &p : attendue)
        if (p.index >= 1 && p.index <= (p.type == 1 ? records : sets)) gardes << p;
      for (const auto &[type, n] : {std::pair{1, records}, std::pair{2, sets}})
        for (int i = 1; i <= n; ++i)
          if (!gardes.contains(Place{type, i})) gardes << Place{type, i};
      attendue = gardes;
    };
    for (int pas = 0; pas < 2000; ++pas) {
      if (alea.bounded(50) == 0) {
        records = alea.bounded(12);
        sets = alea.bounded(6);
      }
      const Place place{1 + alea.bounded(2), alea.bounded(14)};
      ordonne();
      attendue.removeAll(place);
      if (place.index >= 1 && place.index <= (place.type == 1 ? records : sets)) attendue << place;
      pile.auPremierPlan(place, {{1, records}, {2, sets}});
      if (alea.bounded(5) == 0) {
        ordonne();
        QCOMPARE(pile.ordre({{1, records}, {2, sets}}), attendue);
      }
    }
    pile.oublie();
    attendue.clear();
    ordonne();
    QCOMPARE(pile.ordre({{1, records}, {2, sets}}), attendue);
  }
};

ZO_TEST_APPLESS_MAIN(TstIndexNoms)
#include "tst_indexnoms.moc"
