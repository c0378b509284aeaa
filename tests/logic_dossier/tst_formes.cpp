// The logical editor's form Imprime mirrors its state on its controls (the
// dossier form both editors share is tested in tests/common).

#include <QTest>

#include "environnement.h"
#include "imprimeform.h"
#include "principal.h"

using namespace zo;
using namespace zo::logique;

class TstFormesDossierMLD : public QObject {
  Q_OBJECT
 private Q_SLOTS:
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

ZO_TEST_MAIN(TstFormesDossierMLD)
#include "tst_formes.moc"
