// The logical editor's forms Dossier and Imprime mirror their state on
// their controls.

#include <QTest>

#include "dossierform.h"
#include "environnement.h"
#include "imprimeform.h"

using namespace zo;
using namespace zo::logique;

class TstFormesDossierMLD : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void dossierFormChecksTheName() {
    EnvironnementTest env;
    ModeleMLD m;
    m.NomModele = QStringLiteral("CLIENTS.MLD ");
    Dossier f(m);
    QCOMPARE(f.windowTitle(), QStringLiteral("Constitution du dossier"));
    QVERIFY(f.Coche[0]->isChecked());
    QVERIFY(!f.nomdos->isEnabled());
    QCOMPARE(f.nomdos->text(), QStringLiteral("clients.wri"));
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
    QCOMPARE(f.nomdos->text(), QStringLiteral("clients.wri"));
    QCOMPARE(f.nomdos->selectedText(), QStringLiteral("clients.wri"));
    f.Commande2->click();
    QVERIFY(!f.isVisible());
  }

  void imprimeFormShowsTheCount() {
    EnvironnementTest env;
    ModeleMLD m;
    m.NomModele = QStringLiteral("Modele1.MLD ");  // a new model's name
    Imprime f(m, [] { return EtendueSchema{30000, 100}; });
    QCOMPARE(f.windowTitle(), QStringLiteral("Impression du M.L.D."));
    QCOMPARE(f.Etiquette1->text(), QStringLiteral("Vous voulez imprimer le M.L.D. de"));
    QVERIFY(f.etat.prepare());
    f.charge();
    QCOMPARE(f.NomModele->text(), QStringLiteral("MODELE1.MLD "));
    QCOMPARE(f.page->text(), QStringLiteral(" 3"));
    QCOMPARE(f.Libel->text(), QStringLiteral("Ce modèle comprend              pages"));
    // "&Configurer..." opens the print dialog and leaves the form open.
    f.Commande3_Click();
    QCOMPARE(env.plateforme().titresImpression, QStringList{QStringLiteral("Impression du M.L.D.")});
    QVERIFY(!f.etat.ferme);
  }
};

QTEST_MAIN(TstFormesDossierMLD)
#include "tst_formes.moc"
