// The workbench's start-up and main window offscreen with the scripted
// platform: which file a command line opens, the save question, the states
// of the commands and the tools started from the settings.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include "acmaq.h"
#include "outilsproto.h"
#include "pdfrenomme.h"
#include "principal.h"
#include "profil.h"

using namespace zo;
using namespace zo::proto;
using namespace zo::test;

namespace {

// The stock model and, when asked, its processing model (the 12-menu
// fixture) in `dossier`.
void prepare(const QString &dossier, bool avecMPT) {
  QDir().mkpath(dossier);
  ecritModele(QDir(dossier).filePath(QStringLiteral("stock.mld")), modeleStock());
  if (avecMPT)
    QFile::copy(EnvironnementTest::fixture(QStringLiteral("proto/dictionnaire.mpt")), QDir(dossier).filePath(QStringLiteral("stock.mpt")));
}

bool aucuneFenetreVisible() {
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->isVisible()) return false;
  return true;
}

}  // namespace

class TstFenetreProto : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void startUpOpensWhatTheCommandLineNames() {
    EnvironnementTest env;
    GardeDossier garde;
    {
      // The .mpt beside the model is read, under the model's real name; the
      // caption stays plain.
      prepare(env.chemin(QStringLiteral("a")), true);
      QPointer<AcMaq> f = DemarrageAtelier(env.chemin(QStringLiteral("a/STOCK.MLD")) + QStringLiteral("  "));
      QVERIFY(f);
      QCOMPARE(f->windowTitle(), QStringLiteral("Zo Case Prototype"));
      QCOMPARE(f->modele().menus.nombre(), 12);
      QCOMPARE(f->modele().CheminMPT, QStringLiteral("stock.mpt"));
      // The model's folder is its output folder; the process's folder stays.
      QCOMPARE(f->modele().dossierSortie(), QDir(env.chemin(QStringLiteral("a"))).absolutePath());
      QCOMPARE(QDir::currentPath(), garde.dossier());
      QVERIFY(f->M0[kFichiersEnregistrerMPT]->isEnabled() && f->M1[kTraitementGenerique]->isEnabled());
      QVERIFY(env.plateforme().messages.isEmpty());
      delete f;
    }
    {
      // Only the logical model: its names, nothing to save yet.
      prepare(env.chemin(QStringLiteral("b")), false);
      QPointer<AcMaq> f = DemarrageAtelier(env.chemin(QStringLiteral("b/stock.mld")));
      QVERIFY(f);
      QCOMPARE(f->windowTitle(), QStringLiteral("Zo Case Prototype"));
      QCOMPARE(f->modele().menus.nombre(), 0);
      QCOMPARE(f->modele().Liste.nombre(), 2);
      QCOMPARE(f->modele().NomAppli, QStringLiteral("stock"));
      QCOMPARE(f->modele().TitreAppli, QStringLiteral("Application STOCK"));
      QCOMPARE(f->modele().CheminMPT, env.chemin(QStringLiteral("b/stock.MPT")));
      QVERIFY(f->modele().ModeleSauve);
      QVERIFY(f->M0[kFichiersImprimer]->isEnabled());
      delete f;
    }
    {
      // A folder with a dot: the .mpt is looked for beside the model.
      prepare(env.chemin(QStringLiteral("v1.0")), true);
      QPointer<AcMaq> f = DemarrageAtelier(env.chemin(QStringLiteral("v1.0/stock.mld")));
      QVERIFY(f);
      QCOMPARE(f->modele().menus.nombre(), 12);
      QVERIFY(env.plateforme().messages.isEmpty());
      delete f;
    }
    {
      // Neither file: one message, and no window.
      QVERIFY(!DemarrageAtelier(env.chemin(QStringLiteral("c/absent.mld"))));
      QCOMPARE(env.plateforme().messages.size(), 1);
      QCOMPARE(env.plateforme().messages[0].texte, QStringLiteral("Modèle Logique non trouvé"));
      QCOMPARE(env.plateforme().messages[0].style, int(vbOKOnly | vbCritical));
      QVERIFY(aucuneFenetreVisible());
    }
    {
      // A PDF renamed .MLD is no model: named, and nothing is opened, so
      // there is no processing model to save.
      env.plateforme().oublie();
      QVERIFY(QDir().mkpath(env.chemin(QStringLiteral("d"))));
      const QString pdf = env.chemin(QStringLiteral("d/plan.MLD"));
      QVERIFY(ecritPdfRenomme(pdf));
      QPointer<AcMaq> f = DemarrageAtelier(pdf);
      QVERIFY(f);
      QCOMPARE(env.plateforme().messages.size(), 1);
      QCOMPARE(env.plateforme().dernierMessage(), QStringLiteral("Fichier illisible : ") + pdf);
      QCOMPARE(f->modele().Liste.nombre(), 0);
      QVERIFY(!f->M0[kFichiersEnregistrerMPT]->isEnabled() && !f->M1[kTraitementGenerique]->isEnabled());
      delete f;
    }
    {
      // A note named as the .mpt beside the model is refused by its path;
      // the logical model opens alone, and no save proposes the note.
      env.plateforme().oublie();
      prepare(env.chemin(QStringLiteral("e")), false);
      const QString note = env.chemin(QStringLiteral("e/stock.mpt"));
      QVERIFY(EnvironnementTest::ecritOctets(note, "Courses : pain, lait.\r\n"));
      QPointer<AcMaq> f = DemarrageAtelier(env.chemin(QStringLiteral("e/stock.mld")));
      QVERIFY(f);
      QCOMPARE(env.plateforme().messages.size(), 1);
      QCOMPARE(env.plateforme().dernierMessage(), QStringLiteral("Fichier illisible : ") + note);
      QCOMPARE(f->modele().Liste.nombre(), 2);
      QVERIFY(f->modele().CheminMPT.isEmpty());
      delete f;
    }
  }

  void commandStatesBeforeAndAfterAModel() {
    EnvironnementTest env;
    GardeDossier garde;
    prepare(env.chemin(QStringLiteral("m")), false);
    QPointer<AcMaq> f = DemarrageAtelier(QString());
    QVERIFY(f);
    for (QAction *a : {f->M0[kFichiersGenererBase], f->M0[kFichiersEnregistrerMPT], f->M0[kFichiersImprimer],
                       f->M1[kTraitementGenerique], f->M1[kTraitementMenuPrincipal], f->M1[kTraitementSpecifications],
                       f->M1[kTraitementGeneration]})
      QVERIFY(!a->isEnabled());
    for (QAction *a :
         {f->M0[kFichiersOuvrirMLD], f->M0[kFichiersOuvrirMPT], f->M0[kFichiersQuitter], f->M4[kUtilitairesEditeur],
          f->M4[kUtilitairesCompilateur], f->M4[kUtilitairesReport], f->M2[kMenuAideDemarche], f->M2[kMenuAideAPropos]})
      QVERIFY(a->isEnabled());
    QVERIFY(!f->M2[kMenuAideZoCase]->isVisible());
    for (int k : {1, 3, 4, 5, 6, 7, 8}) QVERIFY(!f->st[size_t(k)]->isEnabled());
    for (int k : {0, 2, 9, 10}) QVERIFY(f->st[size_t(k)]->isEnabled());

    env.plateforme().fichiers.enqueue(env.chemin(QStringLiteral("m/stock.mld")));
    f->st_Click(0);
    QCOMPARE(f->windowTitle(), QStringLiteral("Zo Case Prototype stock.mld"));
    QVERIFY(!f->modele().ModeleSauve);
    for (QAction *a : {f->M0[kFichiersEnregistrerMPT], f->M0[kFichiersImprimer], f->M1[kTraitementGenerique],
                       f->M1[kTraitementMenuPrincipal], f->M1[kTraitementSpecifications]})
      QVERIFY(a->isEnabled());
    for (int k : {3, 4, 5, 6, 7}) QVERIFY(f->st[size_t(k)]->isEnabled());
    // The generation windows are not there yet: their commands stay off.
    QVERIFY(f->etat.M0[kFichiersGenererBase].Enabled && f->etat.M1[kTraitementGeneration].Enabled);
    QVERIFY(!f->M0[kFichiersGenererBase]->isEnabled() && !f->M1[kTraitementGeneration]->isEnabled() &&
            !f->M4[kUtilitairesSuppression]->isEnabled());
    QVERIFY(!f->st[kBoutonGenererBase]->isEnabled() && !f->st[kBoutonGeneration]->isEnabled());
    f->modele().ModeleSauve = true;

    // A PDF renamed .MLD opened over it: named, and the model held stays.
    const QString pdf = env.chemin(QStringLiteral("m/plan.mld"));
    QVERIFY(ecritPdfRenomme(pdf));
    env.plateforme().fichiers.enqueue(pdf);
    f->st_Click(0);
    QCOMPARE(env.plateforme().dernierMessage(), QStringLiteral("Fichier illisible : ") + pdf);
    QCOMPARE(f->windowTitle(), QStringLiteral("Zo Case Prototype stock.mld"));
    QCOMPARE(f->modele().Liste.nombre(), 2);
    QCOMPARE(f->modele().CheminModele, QStringLiteral("stock.mld"));
    QVERIFY(f->modele().ModeleSauve);
    delete f;
  }

  void saveQuestionAnswers() {
    EnvironnementTest env;
    GardeDossier garde;
    prepare(env.chemin(QStringLiteral("q")), false);
    QPointer<AcMaq> f = DemarrageAtelier(env.chemin(QStringLiteral("q/stock.mld")));
    QVERIFY(f);
    f->modele().ModeleSauve = false;
    auto &p = env.plateforme();

    // Cancel: nothing happens, the model stays.
    p.reponses.enqueue(vbCancel);
    QCOMPARE(f->etat.DemandeSauvegarde(), 2);
    QCOMPARE(p.messages.size(), 1);
    QCOMPARE(p.messages[0].texte, QStringLiteral("Vous n'avez pas enregistré\nvotre modèle de traitement.\nEnregistrer maintenant ?"));
    QCOMPARE(p.messages[0].style, int(vbYesNoCancel | vbQuestion));
    // No: go on without saving.
    p.reponses.enqueue(vbNo);
    QCOMPARE(f->etat.DemandeSauvegarde(), 0);
    // Cancel before opening another model keeps the current one.
    p.reponses.enqueue(vbCancel);
    p.fichiers.enqueue(env.chemin(QStringLiteral("q/autre.mpt")));
    f->M0_Click(4);
    QCOMPARE(f->modele().NomAppli, QStringLiteral("stock"));
    QCOMPARE(p.fichiers.size(), 1);
    p.fichiers.clear();

    // Yes, then the save dialog cancelled: closing keeps the window.
    f->show();
    p.reponses.enqueue(vbYes);
    QVERIFY(!f->close());
    QVERIFY(f && f->isVisible());
    QVERIFY(!f->modele().ModeleSauve);

    // Yes and a file: saved, then closed.
    p.reponses.enqueue(vbYes);
    p.fichiers.enqueue(env.chemin(QStringLiteral("q/sauve.mpt")));
    QVERIFY(f->close());
    QVERIFY(QFileInfo::exists(env.chemin(QStringLiteral("q/sauve.mpt"))));
    QTRY_VERIFY(!f);
  }

  void toolsStartFromTheTargetSettings() {
    EnvironnementTest env;
    GardeDossier garde;
    QVERIFY(EcritProfil(cheminPreferences(), QStringLiteral("VB4-32"), QStringLiteral("Editeur"),
                        QStringLiteral("mon-editeur --nouveau \"fichier a.txt\"")));
    QPointer<AcMaq> f = DemarrageAtelier(QString());
    QVERIFY(f);
    f->M4[kUtilitairesEditeur]->trigger();
    f->M4[kUtilitairesCompilateur]->trigger();  // no compiler configured: nothing starts
    QCOMPARE(env.plateforme().lancements.size(), 1);
    QCOMPARE(env.plateforme().lancements[0].programme, QStringLiteral("mon-editeur"));
    QCOMPARE(env.plateforme().lancements[0].arguments, QStringList({QStringLiteral("--nouveau"), QStringLiteral("fichier a.txt")}));
    QVERIFY(env.plateforme().messages.isEmpty());
    delete f;
  }

  void generationWindowsPlugIn() {
    EnvironnementTest env;
    GardeDossier garde;
    prepare(env.dossier(), false);
    int definitions = 0, creations = 0;
    QPointer<QWidget> generation;
    fenetresAtelier().acrep = [&generation, &creations](AcMaq &) {
      ++creations;
      return generation = new QWidget;
    };
    fenetresAtelier().AcDeb = [&definitions](AcMaq &) { ++definitions; };
    QPointer<AcMaq> f = DemarrageAtelier(env.chemin(QStringLiteral("stock.mld")));
    QVERIFY(f);
    QVERIFY(f->M1[kTraitementGeneration]->isEnabled() && f->st[kBoutonGeneration]->isEnabled());
    QVERIFY(f->modele().ModeleSauve);
    f->st_Click(8);
    QVERIFY(generation && generation->isVisible());
    f->st_Click(8);  // shown again, not made twice
    QCOMPARE(creations, 1);
    // A definition dialog counts as a change.
    f->M1[kTraitementGenerique]->trigger();
    QCOMPARE(definitions, 1);
    QVERIFY(!f->modele().ModeleSauve);
    f->M1[kTraitementMenuPrincipal]->trigger();  // the menu bar dialog is not there: nothing opens
    QVERIFY(!env.plateforme().sablier);

    // The message window follows the main window and closes with it.
    auto *messages = new QWidget;
    f->acmess = messages;
    f->modele().MessagesCharges = true;
    messages->show();
    f->show();
    f->setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY(!messages->isVisible());
    f->setWindowState(Qt::WindowNoState);
    QTRY_VERIFY(messages->isVisible());
    f->modele().ModeleSauve = true;
    QVERIFY(f->close());
    QVERIFY(!messages->isVisible());
    QVERIFY(!generation->isVisible());
    delete messages;
    delete generation;
    fenetresAtelier() = {};
  }

  void theWindowIsAStripAcrossTheScreen() {
    EnvironnementTest env;
    GardeDossier garde;
    QPointer<AcMaq> f = DemarrageAtelier(QString());
    QVERIFY(f);
    const QRect ecran = f->screen()->availableGeometry();
    QTRY_COMPARE(f->frameGeometry().width(), ecran.width());
    QCOMPARE(f->frameGeometry().top(), ecran.top());
    QVERIFY(f->height() < ecran.height() / 2);
    f->showMaximized();
    QTRY_VERIFY(f->windowState() == Qt::WindowNoState);
    QTRY_VERIFY(f->height() < ecran.height() / 2);
    delete f;
  }
};

ZO_TEST_MAIN(TstFenetreProto)
#include "tst_fenetre.moc"
