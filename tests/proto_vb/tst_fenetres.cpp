// The generation dialog and the log window on screen (offscreen): the
// dialog's caption, its label toggling the check box, the version shown,
// "&Générer" running into the chosen folder; the log printed to PDF.
#include <QApplication>
#include <QTest>

#include "acmaq.h"
#include "acmess.h"
#include "acrep.h"
#include "outilsvb.h"
#include "principal.h"

using namespace zo;
using namespace zo::proto;
using namespace zo::test;

class TstFenetres : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void dialogShowsAndRuns() {
    EnvironnementTest env;
    ecritPreferences();
    AcMaq acmaq;
    modeleStock(acmaq.modele());
    acmaq.modele().VersionCible = QStringLiteral("416");
    brancheGeneration();
    fenetresAtelier().acmess(acmaq);
    acmaq.modele().RepertoireTravail = env.dossier();
    auto *acrep = new Acrep(acmaq);
    QCOMPARE(acrep->windowTitle(), QStringLiteral("Lancement de la génération"));
    QCOMPARE(acrep->repertoire->text(), env.dossier());
    QVERIFY(acrep->OptVb[1]->isChecked() && !acrep->OptVb[0]->isChecked() && !acrep->OptVb[2]->isChecked());
    acrep->show();
    QVERIFY(!acrep->Coche1->isChecked());
    QTest::mouseClick(acrep->Etiquette2, Qt::LeftButton);
    QVERIFY(acrep->Coche1->isChecked() && acrep->etat.Regenerer);
    QTest::mouseClick(acrep->Etiquette2, Qt::LeftButton);
    QVERIFY(!acrep->Coche1->isChecked() && !acrep->etat.Regenerer);

    // A sub-folder chosen in the folder list becomes the output folder when
    // the run starts.
    const QString sortie = env.chemin(QStringLiteral("appli"));
    QDir().mkpath(sortie);
    acrep->ListeRep_Change(sortie);
    QCOMPARE(acrep->repertoire->text(), sortie);
    QCOMPARE(acmaq.modele().dossierSortie(), env.dossier());
    acrep->etat.dossierIni = sortie;
    env.plateforme().reponses << vbNo;
    QPointer<Acrep> garde(acrep);
    acrep->Cde_OK->click();
    QApplication::processEvents();
    QVERIFY(garde.isNull() || !garde->isVisible());
    QVERIFY(QFile::exists(QDir(sortie).filePath(QStringLiteral("stock.vbp"))));
    QCOMPARE(acmaq.modele().dossierSortie(), sortie);
    // The log window came up with the run and shows the log.
    QVERIFY(acmaq.acmess);
    auto *acmess = qobject_cast<Acmess *>(acmaq.acmess.data());
    QCOMPARE(acmess->windowTitle(), QStringLiteral("Messages de génération"));
    QCOMPARE(acmess->Liste->count(), acmaq.modele().Journal.lignes().size());
    QVERIFY(acmaq.modele().MessagesCharges);
    acmess->close();
    QApplication::processEvents();
    QVERIFY(!acmaq.modele().MessagesCharges);
  }

  // The log prints each line after seven blanks; its print dialog proposes
  // a PDF file beside the processing model, named from it and the window.
  void logPrintsEachLineAfterSevenBlanks() {
    EnvironnementTest env;
    ModeleTraitement modele;
    modele.DossierModele = env.dossier();
    modele.CheminMPT = QStringLiteral("STOCK.MPT");
    modele.Journal.ajoute(QStringLiteral("14/12/2026***** Génération des sources Visual Basic *****"));
    modele.Journal.ajoute(QStringLiteral(" "));
    modele.Journal.ajoute(QStringLiteral("10:11:12  ==> STOCK.VBP   : Projet Visual Basic"));
    QCOMPARE(lignesImpressionJournal(modele.Journal.lignes()),
             QStringList({QStringLiteral("       14/12/2026***** Génération des sources Visual Basic *****"),
                          QStringLiteral("        "), QStringLiteral("       10:11:12  ==> STOCK.VBP   : Projet Visual Basic")}));
    env.plateforme().fichierPdf = env.chemin(QStringLiteral("journal.pdf"));
    Acmess acmess(modele, nullptr);
    acmess.impr_Click();
    // The print dialog proposes a PDF file beside the processing model.
    QCOMPARE(env.plateforme().pdfProposes, QStringList{env.chemin(QStringLiteral("STOCK - Messages de génération.pdf"))});
    QString texte;
    QVERIFY(EnvironnementTest::lanceProgramme(QStringLiteral("pdftotext"),
                                              {QStringLiteral("-layout"), env.plateforme().fichierPdf, QStringLiteral("-")},
                                              &texte));
    // The PDF's text, blanks evened out.
    texte = texte.simplified();
    QVERIFY2(texte.contains(QStringLiteral("10:11:12 ==> STOCK.VBP : Projet Visual Basic")), qPrintable(texte));
    QVERIFY(texte.contains(QStringLiteral("***** Génération des sources Visual Basic *****")));
  }
};

ZO_TEST_MAIN(TstFenetres)
#include "tst_fenetres.moc"
