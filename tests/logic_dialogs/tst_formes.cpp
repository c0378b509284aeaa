// The forms of the dialogs on the offscreen platform: each opens on the
// model by a plain call and its buttons reach the rules.

#include <QTest>

#include "environnement.h"
#include "generemcdform.h"
#include "gestrec.h"
#include "listesmld.h"
#include "modeles.h"
#include "optimise.h"
#include "principal.h"

using namespace zo;
using namespace zo::test;
using namespace zo::logique;

namespace {

using Fixture = ModeleCharge;

}  // namespace

class TstFormes : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void listsRename() {
    Fixture f;
    Listrec l(f.m);
    QCOMPARE(l.windowTitle(), QStringLiteral("Records"));
    QCOMPARE(l.Liste->count(), 6);
    l.Liste->setCurrentRow(0);  // CLIENT
    QVERIFY(l.Commande1->isEnabled());
    l.rec->setText(QStringLiteral("ACHETEUR"));
    QTest::mouseClick(l.Commande1, Qt::LeftButton);
    QCOMPARE(f.m.record[1].nom(), QStringLiteral("ACHETEUR"));
    QVERIFY(!l.Commande1->isEnabled());

    ListSET s(f.m);
    s.Liste->setCurrentRow(0);
    s.nomset->setText(QStringLiteral("LIGNES"));
    QTest::mouseClick(s.Commande1, Qt::LeftButton);
    QCOMPARE(f.m.sets[2].Caption, QStringLiteral("LIGNES"));
  }

  void indexDialogCloseBoxKeepsIndexes() {
    Fixture f;
    const QStringList avant = f.m.listind.lignes();
    {
      Optimise o(f.m, 2);
      QCOMPARE(o.listind->count(), 1);
      QVERIFY(f.m.listind.lignes().isEmpty());
      o.show();
      o.close();
    }
    QCOMPARE(f.m.listind.lignes(), avant);
  }

  void recordDialogAddsAnAttribute() {
    Fixture f;
    GestRec g(f.m, 5);
    QCOMPARE(g.windowTitle(), QStringLiteral("Gestion Record"));
    QCOMPARE(g.Listpr->count(), 3);
    g.Propriete->setText(QStringLiteral("AUTEUR"));
    g.proT->setText(QStringLiteral("20"));
    QTest::mouseClick(g.Commande1, Qt::LeftButton);
    QCOMPARE(g.Listpr->count(), 4);
    QTest::mouseClick(g.Commande4, Qt::LeftButton);
    QCOMPARE(g.result(), int(QDialog::Accepted));
    f.m.ChargeAttributsRecord(5);
    QVERIFY(f.m.record[5].Tag.contains(QStringLiteral("AUTEUR")));
  }

  void exportWritesTheFile() {
    Fixture f;
    GenereMCD d(f.m);
    QCOMPARE(d.NomGenere->text(), QStringLiteral("VENTES.txt"));
    QTest::mouseClick(d.Cmd_Genere, Qt::LeftButton);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(QFileInfo::exists(f.env.chemin(QStringLiteral("VENTES.txt"))));
  }
};

ZO_TEST_MAIN(TstFormes)
#include "tst_formes.moc"
