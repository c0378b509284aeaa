// The forms Dossier and Imprime mirror their state on their controls.

#include <QTest>

#include "dossier.h"
#include "environnement.h"
#include "imprime.h"
#include "modeletest.h"

using namespace zo;
using namespace zo::mcd;

class TstFormulaires : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void dossierFormFollowsItsState() {
    EnvironnementTest env;
    ModeleTest t;
    t.m.NomModele = QStringLiteral("MODELE1.MCD ");
    Dossier f(t.m);
    QCOMPARE(f.windowTitle(), QStringLiteral("Constitution du dossier"));
    QCOMPARE(f.Cde_Config->text(), QStringLiteral("              &Configurer..."));
    QVERIFY(f.Coche[0]->isChecked());
    QVERIFY(!f.nomdos->isEnabled());
    QVERIFY(f.Cde_Config->isEnabled());
    QCOMPARE(f.nomdos->text(), QStringLiteral("modele1.wri"));

    f.Coche[1]->click();
    QVERIFY(f.nomdos->isEnabled());
    QVERIFY(!f.Cde_Config->isEnabled());
    f.show();
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.nomdos->setFocus();
    f.nomdos->selectAll();
    QTest::keyClicks(f.nomdos, QStringLiteral("7"));
    QCOMPARE(env.plateforme().dernierMessage(), QStringLiteral("Le premier caractère doit être alphabétique"));
    QCOMPARE(f.nomdos->text(), QStringLiteral("modele1.wri"));
    QCOMPARE(f.nomdos->selectedText(), QStringLiteral("modele1.wri"));
    f.Commande2->click();
    QVERIFY(!f.isVisible());
  }

  void imprimeFormShowsThePageCount() {
    EnvironnementTest env;
    ModeleTest t;
    t.individu(QStringLiteral("A"), 600, 600, 0x00FFFFFF);
    t.individu(QStringLiteral("B"), 20000, 600, 0x00FFFFFF);
    Imprime f(t.m, QString());
    QCOMPARE(f.windowTitle(), QStringLiteral("Impression du M.C.D."));
    QVERIFY(f.etat.prepare());
    f.charge();
    QCOMPARE(f.NomModele->text(), QStringLiteral("LARGE.MCD   "));
    QCOMPARE(f.page->text(), QStringLiteral(" 2"));
    QCOMPARE(f.Libel->text(), QStringLiteral("Ce modèle comprend              pages"));
  }
};

QTEST_MAIN(TstFormulaires)
#include "tst_formulaires.moc"
