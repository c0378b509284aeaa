// The form Genere wired to its state: the controls show the state, the
// buttons and lists run the handlers, a refusal keeps the dialog open.

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include "environnement.h"
#include "genere.h"
#include "outils.h"
#include "principal.h"

using namespace zo;
using namespace zo::test;

class TstFormulaire : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void genereDepuisLeFormulaire() {
    EnvironnementTest env;
    QVERIFY(QDir(env.dossier()).mkdir(QStringLiteral("archives")));
    QVERIFY(EnvironnementTest::ecritOctets(QDir(env.chemin(QStringLiteral("archives"))).filePath(QStringLiteral("vieux.mld")), {}));
    mcd::SourceGeneration m;
    m.individus = {individu(QStringLiteral("CLIENT"), {entree(QStringLiteral("NUM_CLI"), QStringLiteral("Num "), 6, true)})};

    mcd::Genere g(m, QStringLiteral("GESTION.MCD"), env.dossier(), QStringLiteral("zologic"));
    QCOMPARE(g.windowTitle(), QStringLiteral("Génération d'un modèle logique"));
    QCOMPARE(g.NomExport->text(), QStringLiteral("GESTION.MLD"));
    QCOMPARE(g.Repertoire->text(), QDir::toNativeSeparators(env.dossier()));
    QVERIFY(!g.Coche1->isHidden() && !g.Coche1->isChecked());
    QCOMPARE(g.ListeFic->count(), 0);

    // Into the sub-folder: its models are listed, a click names the file.
    const auto entrees = g.ListeRep->findItems(QStringLiteral("archives"), Qt::MatchExactly);
    QCOMPARE(entrees.size(), 1);
    Q_EMIT g.ListeRep->itemActivated(entrees.first());
    QCOMPARE(g.Repertoire->text(), QDir::toNativeSeparators(env.chemin(QStringLiteral("archives"))));
    QCOMPARE(g.ListeFic->count(), 1);
    g.ListeFic->setCurrentRow(0);
    g.ListeFic_Click();
    QCOMPARE(g.NomExport->text(), QStringLiteral("vieux.mld"));

    // Refused name: the dialog stays open.
    g.NomExport->setText(QStringLiteral("../ailleurs"));
    g.Cmd_Export->click();
    QCOMPARE(env.plateforme().dernierMessage(), QStringLiteral("Nom de modèle incorrect"));
    QCOMPARE(g.result(), int(QDialog::Rejected));
    QVERIFY(!g.etat.ferme);

    g.NomExport->setText(QStringLiteral(" nouveau "));
    g.Coche1->setChecked(true);
    g.Cmd_Export->click();
    const QString chemin = QDir(env.chemin(QStringLiteral("archives"))).filePath(QStringLiteral("nouveau.MLD"));
    QCOMPARE(g.result(), int(QDialog::Accepted));
    QCOMPARE(g.NomExport->text(), QStringLiteral("nouveau.MLD"));
    QVERIFY(QFileInfo(chemin).isFile());
    QCOMPARE(g.etat.commande.fichier, chemin);
    QCOMPARE(g.etat.commande.programme, QStringLiteral("zologic"));
  }
};

ZO_TEST_MAIN(TstFormulaire)
#include "tst_formulaire.moc"
