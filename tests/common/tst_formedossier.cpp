// The dossier form both editors share mirrors its state on its controls and
// checks the file name as it is typed, whatever the editor's model.

#include <QTest>

#include "environnement.h"
#include "formedossier.h"
#include "principal.h"

using namespace zo;

namespace {

// An editor's dossier state reduced to its model name.
class EtatDossierEssai : public EtatFormeDossier {
 public:
  explicit EtatDossierEssai(QString nom) : nom_(std::move(nom)) {}

 protected:
  QString nomModele() const override { return nom_; }
  QString nomDocument() const override { return QStringLiteral("Dossier"); }
  bool ecritDossier(const QString &, const QString &, QString *) override { return true; }
  bool imprimeDossier(QPagedPaintDevice *, const QString &) override { return true; }

 private:
  QString nom_;
};

class FormeDossierEssai : public FormeDossier {
 public:
  explicit FormeDossierEssai(const QString &nomModele) : etat(nomModele) { attache(etat); }
  EtatDossierEssai etat;
};

}  // namespace

class TstFormeDossier : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void formFollowsItsStateAndChecksTheName_data() {
    QTest::addColumn<QString>("modele");
    QTest::addColumn<QString>("fichier");
    QTest::newRow("conceptual model") << QStringLiteral("MODELE1.MCD ") << QStringLiteral("modele1.wri");
    QTest::newRow("logical model") << QStringLiteral("CLIENTS.MLD ") << QStringLiteral("clients.wri");
  }
  void formFollowsItsStateAndChecksTheName() {
    QFETCH(QString, modele);
    QFETCH(QString, fichier);
    EnvironnementTest env;
    FormeDossierEssai f(modele);
    QCOMPARE(f.windowTitle(), QStringLiteral("Constitution du dossier"));
    QCOMPARE(f.Cde_Config->text(), QStringLiteral("              &Configurer..."));
    QVERIFY(f.Coche[0]->isChecked());
    QVERIFY(!f.nomdos->isEnabled());
    QVERIFY(f.Cde_Config->isEnabled());
    QCOMPARE(f.nomdos->text(), fichier);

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
    QCOMPARE(f.nomdos->text(), fichier);
    QCOMPARE(f.nomdos->selectedText(), fichier);
    f.Commande2->click();
    QVERIFY(!f.isVisible());
  }
};

ZO_TEST_MAIN(TstFormeDossier)
#include "tst_formedossier.moc"
