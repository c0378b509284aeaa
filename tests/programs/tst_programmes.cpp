// Each program of the suite starts under the offscreen platform: with a
// command line it goes past its splash at once, without one the splash waits
// for its button or Escape; the launcher always waits.

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "../../concept/ui/demarrage.h"
#include "../../launcher/ui/demarrage.h"
#include "../../logic/ui/demarrage.h"
#include "../../maquette/ui/demarrage.h"
#include "../../physiq/ui/demarrage.h"
#include "../../prefer/ui/demarrage.h"
#include "../../proto/ui/demarrage.h"
#include "../../web/ui/demarrage.h"
#include "apropos.h"
#include "dictionnaire.h"
#include "dossiermodele.h"
#include "dossiermodelemld.h"
#include "environnement.h"
#include "intro.h"
#include "modeleconceptuel.h"
#include "modelemld.h"
#include "modeletraitement.h"
#include "principal.h"
#include "sortiedossier.h"

using namespace zo;

using Demarre = void (*)(const QString &);
Q_DECLARE_METATYPE(Demarre)

namespace {

QList<QWidget *> fenetresVisibles() {
  QList<QWidget *> v;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->isVisible()) v << w;
  return v;
}

Intro *introVisible() {
  for (QWidget *w : fenetresVisibles())
    if (auto *i = qobject_cast<Intro *>(w)) return i;
  return nullptr;
}

QMainWindow *fenetrePrincipale() {
  for (QWidget *w : fenetresVisibles())
    if (auto *m = qobject_cast<QMainWindow *>(w)) return m;
  return nullptr;
}

void fermeTout() {
  for (QWidget *w : QApplication::topLevelWidgets()) w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

}  // namespace

class TstProgrammes : public QObject {
  Q_OBJECT
 private:
  EnvironnementTest env_;

  void programmes() {
    QTest::addColumn<Demarre>("demarre");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("argument");
    QTest::newRow("zoconcept") << Demarre(demarreZoConcept) << QStringLiteral("Zo Case Conception") << env_.chemin(QStringLiteral("m.mcd"));
    QTest::newRow("zologic") << Demarre(demarreZoLogic) << QStringLiteral("Zo Case Logique") << env_.chemin(QStringLiteral("m.mld"));
    QTest::newRow("zophysiq") << Demarre(demarreZoPhysiq) << QStringLiteral("Zo Case Physique") << env_.chemin(QStringLiteral("m.mld"));
    QTest::newRow("zomaq") << Demarre(demarreZoMaq) << QStringLiteral("Zo Case Maquettage") << env_.chemin(QStringLiteral("m.mld"));
    // The workbench ends at once when neither the model nor its processing
    // model exists: it gets an empty model, as the launcher creates one.
    const QString vide = env_.chemin(QStringLiteral("vide.mld"));
    EnvironnementTest::ecritOctets(vide, {});
    QTest::newRow("zoproto") << Demarre(demarreZoProto) << QStringLiteral("Zo Case Prototype") << vide;
    QTest::newRow("zoweb") << Demarre(demarreZoWeb) << QStringLiteral("Zo Case Web") << env_.chemin(QStringLiteral("m.mld"));
  }

 private Q_SLOTS:
  void cleanup() { fermeTout(); }

  void anArgumentGoesPastTheSplashAtOnce_data() { programmes(); }
  void anArgumentGoesPastTheSplashAtOnce() {
    QFETCH(Demarre, demarre);
    QFETCH(QString, argument);
    demarre(argument);
    QCoreApplication::processEvents();
    QVERIFY(!introVisible());
    QVERIFY(fenetrePrincipale());
  }

  // A model with a long name, blanks and accents in a folder of its own:
  // each program's caption shows its name whole.
  void theCaptionShowsTheModelsWholeName_data() {
    QTest::addColumn<Demarre>("demarre");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("zoconcept") << Demarre(demarreZoConcept) << QStringLiteral("mcd")
                               << QStringLiteral("Zo Case Conception - ÉCOLE ÉTÉ.MCD");
    QTest::newRow("zologic") << Demarre(demarreZoLogic) << QStringLiteral("mld")
                             << QStringLiteral("Zo Case Logique - ÉCOLE ÉTÉ.MLD");
    QTest::newRow("zomaq") << Demarre(demarreZoMaq) << QStringLiteral("mld") << QStringLiteral("/MES MODÈLES/ÉCOLE ÉTÉ.MLD");
    // The workbench names its model in the caption only after an open or a
    // save; its dictionary is among the documents below.
  }
  void theCaptionShowsTheModelsWholeName() {
    QFETCH(Demarre, demarre);
    QFETCH(QString, extension);
    QFETCH(QString, attendu);
    QVERIFY(QDir().mkpath(env_.chemin(QStringLiteral("Mes modèles"))));
    const QString chemin = env_.chemin(QStringLiteral("Mes modèles/école été.") + extension);
    QVERIFY(EnvironnementTest::ecritOctets(chemin, {}));
    demarre(chemin);
    QCoreApplication::processEvents();
    QMainWindow *f = fenetrePrincipale();
    QVERIFY(f);
    QVERIFY2(f->windowTitle().endsWith(attendu), qPrintable(f->windowTitle()));
  }

  // The documents print a long name whole, on the cover and in every
  // header, and their header boxes stay closed around it: they keep their
  // width and lay the name over the rows of its cell.
  void theDocumentsShowTheModelsWholeName() {
    QVERIFY(QDir().mkpath(env_.chemin(QStringLiteral("Mes modèles"))));
    const QString base = env_.chemin(QStringLiteral("Mes modèles/école été de la ville."));
    const QString sortie = env_.chemin(QStringLiteral("dossier.txt"));
    const auto lit = [&] { return depuisAnsi(EnvironnementTest::litOctets(sortie)); };

    QVERIFY(EnvironnementTest::ecritOctets(base + QStringLiteral("mcd"), {}));
    mcd::ModeleConceptuel mcd;
    mcd.CheminModele = base + QStringLiteral("mcd");
    QVERIFY(mcd.ChargeModele());
    mcd::SourceDossierModele sourceMcd(mcd);
    QVERIFY(mcd::ecritDossierTexte(sortie, sourceMcd, QStringLiteral("05-03-2024")));
    const QString dossierMcd = lit();

    QVERIFY(EnvironnementTest::ecritOctets(base + QStringLiteral("mld"), {}));
    logique::ModeleMLD mld;
    mld.CheminModele = base + QStringLiteral("mld");
    QVERIFY(mld.ChargeMLD());
    logique::SourceDossierModeleMLD sourceMld(mld);
    QVERIFY(logique::ecritDossierTexteMLD(sortie, sourceMld, QStringLiteral("05-03-2024")));
    const QString dossierMld = lit();

    proto::ModeleTraitement mpt;
    mpt.CheminMPT = base + QStringLiteral("mpt");
    mpt.menus.ajoute(QStringLiteral("MENU1            Gestion"));
    const QString dictionnaire = depuisAnsi(proto::dictionnaireTexte(mpt, 1, 1, QStringLiteral("05/03/2024")));

    struct Document {
      const char *nom;
      QString texte;
      QStringList enTete;  // the header's name cell, row by row
    };
    const QStringList nomDossier = {QStringLiteral("| ÉCOLE ÉTÉ  |"), QStringLiteral("| DE LA VILLE|")};
    const Document documents[] = {
        {"conceptual dossier", dossierMcd, nomDossier},
        {"logical dossier", dossierMld, nomDossier},
        {"processing dictionary", dictionnaire, {QStringLiteral("|    école été de |"), QStringLiteral("|    la ville     |")}},
    };
    for (const Document &d : documents) {
      const QStringList pages = d.texte.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
      QVERIFY2(!pages.isEmpty(), d.nom);
      for (const QString &page : pages) {
        for (const QString &cellule : d.enTete)
          QVERIFY2(page.contains(cellule), qPrintable(QString::fromUtf8(d.nom) + QLatin1Char('\n') + page));
        // The header box's lines under its top rule have one length.
        const QStringList lignes = page.split(QStringLiteral("\r\n"));
        QVERIFY2(lignes.size() > 6, d.nom);
        for (int k = 2; k < 6; ++k)
          QVERIFY2(lignes[k].size() == lignes[1].size(), qPrintable(QString::fromUtf8(d.nom) + QLatin1Char('\n') + page));
      }
    }
    // The dossiers' cover names the model too.
    for (const QString &dossier : {dossierMcd, dossierMld})
      QVERIFY(dossier.section(QLatin1Char('\f'), 0, 0).contains(
          QRegularExpression(QStringLiteral("\\|\\s+ÉCOLE ÉTÉ DE LA VILLE\\s+\\|"))));
  }

  void withoutArgumentTheSplashWaitsForEscapeOrClick_data() { programmes(); }
  void withoutArgumentTheSplashWaitsForEscapeOrClick() {
    QFETCH(Demarre, demarre);
    QFETCH(QString, caption);
    for (const bool parEchap : {true, false}) {
      demarre(QStringLiteral("   "));  // blanks count as an empty command line
      Intro *intro = introVisible();
      QVERIFY(intro);
      QCOMPARE(intro->windowTitle(), caption);
      QVERIFY(!fenetrePrincipale());
      QTest::keyClick(intro->Commande1, Qt::Key_A);
      QVERIFY(!fenetrePrincipale());
      if (parEchap) QTest::keyClick(intro->Commande1, Qt::Key_Escape);
      else QTest::mouseClick(intro->Commande1, Qt::LeftButton);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QVERIFY(!introVisible());
      QVERIFY(fenetrePrincipale());
      fermeTout();
    }
  }

  void theLauncherAlwaysWaits() {
    demarreZocase(env_.chemin(QStringLiteral("ignoré.mcd")));
    Intro *intro = introVisible();
    QVERIFY(intro);
    QCOMPARE(intro->windowTitle(), QStringLiteral("Zo Case"));
    QVERIFY(!fenetrePrincipale());
    QTest::keyClick(intro->Commande1, Qt::Key_Escape);
    QVERIFY(fenetrePrincipale());
  }

  void thePreferencesEditorHasNoSplash() {
    demarreZoPrefer(QStringLiteral("5"));
    QVERIFY(!introVisible());
    QVERIFY(fenetrePrincipale());
  }

  // The built executables themselves start and keep running (splash or main
  // window waiting for the user) rather than failing at once.
  void theExecutablesStartAndRun_data() {
    QTest::addColumn<QString>("programme");
    QTest::addColumn<QString>("argument");
    const QString mld = env_.chemin(QStringLiteral("m.mld"));
    QTest::newRow("zocase") << QStringLiteral("zocase") << QString();
    QTest::newRow("zoconcept") << QStringLiteral("zoconcept") << QString();
    QTest::newRow("zologic") << QStringLiteral("zologic") << mld;
    QTest::newRow("zophysiq") << QStringLiteral("zophysiq") << QString();
    QTest::newRow("zomaq") << QStringLiteral("zomaq") << QString();
    QTest::newRow("zoproto") << QStringLiteral("zoproto") << QString();
    QTest::newRow("zoweb") << QStringLiteral("zoweb") << mld;
    QTest::newRow("zoprefer") << QStringLiteral("zoprefer") << QStringLiteral("5");
  }
  void theExecutablesStartAndRun() {
    QFETCH(QString, programme);
    QFETCH(QString, argument);
    const QString dossier = qEnvironmentVariable("ZO_BIN");
    if (dossier.isEmpty()) QSKIP("ZO_BIN is not set");
    QProcess p;
    p.setProgram(QDir(dossier).filePath(programme));
    if (!argument.isEmpty()) p.setArguments({argument});
    p.start();
    QVERIFY2(p.waitForStarted(5000), qPrintable(p.errorString()));
    QVERIFY2(!p.waitForFinished(1000), qPrintable(QString::fromLocal8Bit(p.readAllStandardError())));
    p.kill();
    p.waitForFinished(5000);
  }

  void theAboutBoxShowsTheVersionAndClosesWithItsButtonOnly() {
    Apropos boite;
    QCOMPARE(boite.windowTitle(), QStringLiteral("A propos de Zo Case"));
    QCOMPARE(boite.version->text(), QStringLiteral("Zo Case 4.0"));
    QCOMPARE(boite.Commande1->text(), QStringLiteral("&Ok"));
    boite.show();
    QVERIFY(!boite.close());
    QTest::keyClick(&boite, Qt::Key_Escape);
    QVERIFY(boite.isVisible());
    QTest::mouseClick(boite.Commande1, Qt::LeftButton);
    QVERIFY(!boite.isVisible());
  }
};

ZO_TEST_MAIN(TstProgrammes)
#include "tst_programmes.moc"
