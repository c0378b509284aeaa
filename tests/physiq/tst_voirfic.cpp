// The script viewer: the folder's scripts, the editor of each option, the
// file given as one argument, and the refusals; then the form as the main
// window opens it.

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>

#include "cheminsmodele.h"
#include "environnement.h"
#include "physiq.h"
#include "principal.h"
#include "profil.h"
#include "voirfic.h"

using namespace zo;

class TstVoirFic : public QObject {
  Q_OBJECT
 private:
  EnvironnementTest env_;
  QString dossier_;
  PlateformeScriptee &p() { return env_.plateforme(); }

 private Q_SLOTS:
  void initTestCase() {
    // This desktop's text editor, for "Bloc Note", "Edit (Dos)" and "Write".
    qputenv("VISUAL", "mon-editeur -w");
    dossier_ = env_.chemin(QStringLiteral("scripts"));
    QDir().mkpath(dossier_ + QStringLiteral("/sous"));
    for (const char *nom : {"OraVentes.sql", "HPSTOCK.SQL", "lisez.txt", "Img.src", "Pdx.sc", "SN.lgc", "PH.ph", "dB4.prs",
                            "ventes.mld", "notes.doc", "-x.sql"})
      EnvironnementTest::ecritOctets(dossier_ + QLatin1Char('/') + QString::fromLatin1(nom), "x\r\n");
  }
  void init() { p().oublie(); }

  void theFolderListShowsItsScriptsAndSubfolders() {
    ModeleVoirFic v;
    v.Charge(dossier_);
    QCOMPARE(v.fichiers(), QStringList({QStringLiteral("-x.sql"), QStringLiteral("dB4.prs"), QStringLiteral("HPSTOCK.SQL"),
                                        QStringLiteral("Img.src"), QStringLiteral("lisez.txt"), QStringLiteral("OraVentes.sql"),
                                        QStringLiteral("Pdx.sc"), QStringLiteral("PH.ph"), QStringLiteral("SN.lgc")}));
    QCOMPARE(v.dossiers(), QStringList({QStringLiteral(".."), QStringLiteral("sous")}));
    v.ListeRep_Change(dossier_ + QStringLiteral("/sous"));
    QVERIFY(v.fichiers().isEmpty());
    QCOMPARE(v.Repertoire, dossier_ + QStringLiteral("/sous"));
  }

  // Each option starts its editor with the file's full path as one
  // argument, never through a shell.
  void eachOptionStartsItsEditorOnTheFile_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("programme");
    QTest::addColumn<QStringList>("arguments");
    const QString ventes = dossier_ + QStringLiteral("/OraVentes.sql");
    QTest::newRow("Personnel") << 0 << "OraVentes.sql" << "/outils/ed" << QStringList{QStringLiteral("--vue"), ventes};
    QTest::newRow("Bloc Note") << 1 << "OraVentes.sql" << "mon-editeur" << QStringList{QStringLiteral("-w"), ventes};
    QTest::newRow("Edit (Dos)") << 2 << "OraVentes.sql" << "mon-editeur" << QStringList{QStringLiteral("-w"), ventes};
    QTest::newRow("Write") << 3 << "OraVentes.sql" << "mon-editeur" << QStringList{QStringLiteral("-w"), ventes};
    QTest::newRow("typed in another case") << 1 << "oraventes.SQL" << "mon-editeur" << QStringList{QStringLiteral("-w"), ventes};
    QTest::newRow("a name like an option") << 1 << "-x.sql" << "mon-editeur"
                                           << QStringList{QStringLiteral("-w"), dossier_ + QStringLiteral("/-x.sql")};
    QTest::newRow("shell text in the name") << 0 << "OraVentes.sql; rm -rf ~" << "" << QStringList();
  }
  void eachOptionStartsItsEditorOnTheFile() {
    QFETCH(int, option);
    QFETCH(QString, fichier);
    QFETCH(QString, programme);
    QFETCH(QStringList, arguments);
    ModeleVoirFic v(QStringLiteral("  /outils/ed --vue "));
    v.Charge(dossier_);
    v.option = option;
    v.Fichier = fichier;
    v.Cmd_Voir_Click();
    if (programme.isEmpty()) {
      QVERIFY(p().lancements.isEmpty());
      QCOMPARE(p().dernierMessage(), QStringLiteral("Fichier script inexistant !"));
      return;
    }
    QVERIFY(p().messages.isEmpty());
    QCOMPARE(p().lancements.size(), 1);
    QCOMPARE(p().lancements[0].programme, programme);
    QCOMPARE(p().lancements[0].arguments, arguments);
    QVERIFY(!v.ferme);  // the viewer stays open: a second click starts a second editor
    v.Cmd_Voir_Click();
    QCOMPARE(p().lancements.size(), 2);
  }

  void refusalsShowTheMessageAndStartNothing() {
    ModeleVoirFic v;
    v.Charge(dossier_);
    // An empty box only takes the focus.
    v.Fichier = QStringLiteral("  ");
    v.Cmd_Voir_Click();
    QVERIFY(v.focusFichier && p().messages.isEmpty());

    // "Personnel" without an editor in the settings, a missing file, a
    // folder, a program that does not start.
    const QList<QPair<int, QString>> cas = {{0, QStringLiteral("OraVentes.sql")},
                                            {1, QStringLiteral("absent.sql")},
                                            {1, QStringLiteral("sous")}};
    for (const auto &[option, fichier] : cas) {
      p().oublie();
      v.focusFichier = false;
      v.option = option;
      v.Fichier = fichier;
      v.Cmd_Voir_Click();
      QVERIFY2(p().lancements.isEmpty(), qPrintable(fichier));
      QCOMPARE(p().messages.size(), 1);
      QCOMPARE(p().messages[0].texte, QStringLiteral("Fichier script inexistant !"));
      QCOMPARE(p().messages[0].titre, QStringLiteral("Erreur !"));
      QCOMPARE(p().messages[0].style, vbOKOnly + vbExclamation);
      QVERIFY(v.focusFichier);
      QCOMPARE(v.Fichier, fichier);
    }
    p().oublie();
    p().lancementReussi = false;
    v.option = 1;
    v.Fichier = QStringLiteral("OraVentes.sql");
    v.Cmd_Voir_Click();
    p().lancementReussi = true;
    QCOMPARE(p().dernierMessage(), QStringLiteral("Fichier script inexistant !"));
  }

  // From the main window: the viewer is modal, starts on the current
  // folder with "Personnel" and the editor of [Physique], and a double
  // click on a script starts that editor at once.
  void theMainWindowOpensTheViewerWithTheSettingsEditor() {
    QDir::setCurrent(dossier_);
    EcritCle(QStringLiteral("Physique"), QStringLiteral("Editeur"), QStringLiteral("/outils/ed"));
    physiq::Physiq w;
    w.show();
    w.Activate();
    bool vu = false;
    QTimer::singleShot(0, [&] {
      for (QWidget *f : QApplication::topLevelWidgets())
        if (auto *v = qobject_cast<VoirFic *>(f); v && v->isVisible()) {
          vu = v->isModal() && v->windowTitle() == QLatin1String("Visualisation script Zo Case") &&
               v->Option[0]->isChecked() && v->Repertoire->text() == QDir::toNativeSeparators(dossierDeDepart()) &&
               v->Cadre1->title() == QLatin1String("Editeur...");
          const auto trouves = v->ListeFic->findItems(QStringLiteral("PH.ph"), Qt::MatchExactly);
          if (!trouves.isEmpty()) {
            v->ListeFic_Click(trouves[0]);
            vu = vu && v->Fichier->text() == QLatin1String("PH.ph");
            v->ListeFic_DblClick(trouves[0]);
          }
          QTest::mouseClick(v->Cmd_Annuler, Qt::LeftButton);
        }
    });
    w.M52->trigger();
    QVERIFY(vu);
    QCOMPARE(p().lancements.size(), 1);
    QCOMPARE(p().lancements[0].programme, QStringLiteral("/outils/ed"));
    QCOMPARE(p().lancements[0].arguments, QStringList{QDir(dossier_).filePath(QStringLiteral("PH.ph"))});
    QVERIFY(w.isVisible());
  }
};

ZO_TEST_MAIN(TstVoirFic)
#include "tst_voirfic.moc"
