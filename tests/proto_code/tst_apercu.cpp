// The preview and the specific-code dialogs as forms, offscreen: the plan's
// parts where each type puts them, the report file and the report tool,
// the preview built only with Graphique "OUI", and the close boxes of the
// attachment and transaction dialogs.

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>

#include "acattach.h"
#include "acgraph.h"
#include "acgraph2.h"
#include "acmaq.h"
#include "acmen1.h"
#include "dialoguesatelier.h"
#include "fenetrecode.h"
#include "imagesplan.h"
#include "outilscode.h"
#include "principal.h"
#include "profil.h"
#include "texte.h"

using namespace zo;
using namespace zo::proto;
using namespace zo::test;

namespace {

// The tests name the files of the model's folder by bare names.
void charge(EnvironnementTest &env, ModeleTraitement &m) {
  // The current folder belongs to the whole process. It is set before the load because the code
  // files and the report file are named relative to it.
  QDir::setCurrent(env.dossier());
  m.CheminMPT = m.entreDansDossier(prepareCommandes(env));
  // A failing QVERIFY marks the test as failed but returns from this helper alone, and the caller
  // carries on.
  QVERIFY(m.ChargeMPT());
}

// The loaded model on the COMMANDES transaction, whose code file holds one
// sub, Calcul, whose body is "x".
void ouvreCalcul(EnvironnementTest &env, ModeleTraitement &m) {
  // Loads first, since that sets the folder in which the bare file name below is created.
  charge(env, m);
  m.TitreTransactionCourante = QStringLiteral("COMMANDES");
  // The leading blank stands where the screen prefix goes, followed by the first seven letters of
  // COMMANDES.
  m.FichierSpecCourant = QStringLiteral(" COMMAND.spc");
  QVERIFY(EnvironnementTest::ecritOctets(m.FichierSpecCourant, "Sub Calcul ()\r\nx\r\nEnd Sub\r\n"));
}

// Takes the top before the left, the reverse of QPoint's x and y, and converts with pixels().
// coin(585, 4890) is 4890 across and 585 down.
QPoint coin(int haut, int gauche) { return pixels(QPoint(gauche, haut)); }

// Clicks, once it shows, the button `bouton` of the modal dialog D that the
// next step opens.
template <typename D>
void clicQuandOuvert(QPushButton *D::*bouton) {
  // A modal dialog keeps its opener from returning until it closes, so the click has to be
  // scheduled beforehand. The timer then fires inside the dialog's own event loop.
  QTimer::singleShot(50, qApp, [bouton] {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *d = qobject_cast<D *>(w); d && d->isVisible()) {
        (d->*bouton)->click();
        // Stops at the first match, because the click may close the dialog and destroy widgets
        // still waiting in the list.
        return;
      }
  });
}

}  // namespace

class TstApercu : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void planPartsStandWhereTheirTypePutsThem() {
    EnvironnementTest env;
    ModeleTraitement m;
    charge(env, m);
    AcGraph apercu(m);
    apercu.ConstruitMenusGraphe();
    QCOMPARE(apercu.windowTitle(), QStringLiteral("Application COMMANDES"));
    // Nothing is drawn until a transaction is chosen.
    QVERIFY(!apercu.plan->isVisible());
    struct Cas {
      const char *titre;
      QPoint table;  // null: hidden
      bool listes, rapport;
      QPoint libelle, typeLegende, typeValeur, ergoLegende, ergoValeur;
      QRect choixsm;
    };
    // One row per type of screen: maintenance, report, query and outside tool. The tool has no
    // table, which its null point says, so the table label must be hidden.
    const Cas cas[] = {
        {"COMMANDES", coin(585, 4890), true, false, coin(555, 465), coin(1020, 960), coin(1020, 1995), coin(1300, 960),
         coin(1300, 1995), pixels(QRect(100, 560, 4150, 2230))},
        {"ETAT_CDE", coin(585, 4890), false, true, coin(900, 465), coin(1530, 960), coin(1530, 1995), coin(2130, 960),
         coin(2130, 1995), pixels(QRect(380, 560, 3700, 2200))},
        {"REQ_CLI", coin(1850, 5380), false, false, coin(680, 680), coin(1530, 800), coin(1530, 2200), coin(2040, 800),
         coin(2040, 2200), pixels(QRect(240, 640, 4700, 3060))},
        {"outil", QPoint(), false, false, coin(600, 2150), coin(980, 2970), coin(1190, 3600), coin(1390, 2970),
         coin(1600, 3600), pixels(QRect(2600, 300, 2550, 2100))},
    };
    for (const Cas &c : cas) {
      const int position = m.chercheTransaction(QString::fromUtf8(c.titre));
      // The first three characters of a transaction line are its menu number: "1  REQ_CLI" gives
      // 1. The items of that menu are keyed by the position in the whole transaction list, not by
      // their rank in the menu.
      const int menu = int(Val(Left(m.sousmenus.at(position), 3)));
      // Chosen from its menu as a user does.
      QAction *item = apercu.sm[size_t(menu)].value(position);
      QVERIFY2(item && item->isVisible(), c.titre);
      item->trigger();
      QVERIFY(apercu.plan->isVisible());
      // isVisibleTo asks whether the part would show inside the plan, so the result does not
      // depend on the windows above it.
      QVERIFY2(apercu.Etiquette2->isVisibleTo(apercu.plan) == !c.table.isNull(), c.titre);
      if (!c.table.isNull()) QCOMPARE(apercu.Etiquette2->pos(), c.table);
      QVERIFY2(apercu.Liste->isVisibleTo(apercu.plan) == c.listes, c.titre);
      QVERIFY2(apercu.Specs->isVisibleTo(apercu.plan) == c.listes, c.titre);
      QVERIFY2(apercu.Etiquette6->isVisibleTo(apercu.plan) == c.rapport, c.titre);
      QCOMPARE(apercu.Etiquette3->pos(), c.libelle);
      QCOMPARE(apercu.Etiquette4->pos(), c.typeLegende);
      QCOMPARE(apercu.Etiquette5->pos(), c.typeValeur);
      QCOMPARE(apercu.Etiquette8->pos(), c.ergoLegende);
      QCOMPARE(apercu.Etiquette7->pos(), c.ergoValeur);
      QCOMPARE(apercu.Choixsm->geometry(), c.choixsm);
      // The picture must fill its label exactly, with neither a border nor a cut.
      QCOMPARE(apercu.image->pixmap().size(), apercu.image->size());
    }
    // The plan's contents for the maintenance transaction.
    apercu.AfficheTransaction(0, 0);
    QCOMPARE(apercu.Etiquette1->text(), QStringLiteral("COMMANDES"));
    QCOMPARE(apercu.Etiquette2->text(), QStringLiteral("COMMANDE"));
    QCOMPARE(apercu.Etiquette7->text(), QStringLiteral("3D grisé"));
    QCOMPARE(apercu.Liste->count(), 2);
    // The name is padded to 16 characters before the tab, which keeps the types in one column.
    QCOMPARE(apercu.Liste->item(0)->text(), QStringLiteral("REMARQUE        \tChar 40"));
    QCOMPARE(apercu.Specs->item(0)->text(), QStringLiteral("Calcul\t déclenché par \tForm_Load"));
    QVERIFY(!apercu.Cadre1->isVisibleTo(apercu.plan));
    // Cadre1 serves two purposes: for a multi-line screen it names the grouping key, and for a
    // screen that calls another, as below, the called program. COMMANDES does neither, so the
    // frame was hidden for it.
    apercu.AfficheTransaction(0, 1);
    QCOMPARE(apercu.Cadre1->title(), QStringLiteral("Multi lignes par"));
    QCOMPARE(apercu.Etiquette9->text(), QStringLiteral("CLI             "));
    QCOMPARE(apercu.Etiquette7->text(), QStringLiteral("Classique"));
    apercu.AfficheTransaction(1, 3);
    QCOMPARE(apercu.Cadre1->title(), QStringLiteral("appelle le programme..."));
    QCOMPARE(apercu.Etiquette9->text(), QStringLiteral("COMMANDES"));
    QVERIFY(apercu.Cadre1->isVisibleTo(apercu.plan));
    apercu.AfficheTransaction(2, 4);
    // The title is stored as "outil" and shown with its first letter in capitals.
    QCOMPARE(apercu.Etiquette1->text(), QStringLiteral("Outil"));
    // Opening a menu hides the plan.
    Q_EMIT apercu.men[1]->aboutToShow();
    QVERIFY(!apercu.plan->isVisible());
  }

  void planPicturesHaveSixteenColours() {
    for (ImagePlan type : {ImagePlan::Gestion, ImagePlan::Edition, ImagePlan::Requete, ImagePlan::Specif}) {
      const QImage image = imagePlan(type);
      QCOMPARE(image.size(), QSize(495, 268));
      QCOMPARE(image.format(), QImage::Format_Indexed8);
      // Checked apart from the format, since an Indexed8 image may hold up to 256 colours.
      QCOMPARE(image.colorCount(), 16);
    }
  }

  void reportFileAndReportTool() {
    EnvironnementTest env;
    ModeleTraitement m;
    charge(env, m);
    // A command with an option: the launch must separate the program from its arguments.
    m.Parametres.Report = QStringLiteral("crw.exe -s");
    AcGraph apercu(m);
    apercu.ConstruitMenusGraphe();
    const int etat = m.chercheTransaction(QStringLiteral("ETAT_CDE"));
    apercu.AfficheTransaction(1, etat);
    // No key under [Editions]: the table's first 8 characters and ".rpt".
    QCOMPARE(apercu.Etiquette6->text(), QStringLiteral("COMMANDE.rpt"));
    // A reference to the list of recorded launches, so later clicks show up in it without fetching
    // it again.
    auto &lancements = env.plateforme().lancements;
    QTest::mouseClick(apercu.Etiquette6, Qt::LeftButton);
    QCOMPARE(lancements.size(), 1);
    QCOMPARE(lancements[0].programme, QStringLiteral("crw.exe"));
    // COMMANDE.rpt does not exist yet, so the tool is started with its own option and no report.
    QCOMPARE(lancements[0].arguments, QStringList{QStringLiteral("-s")});
    QVERIFY(EnvironnementTest::ecritOctets(QStringLiteral("COMMANDE.rpt"), "rapport"));
    QTest::mouseClick(apercu.Etiquette6, Qt::LeftButton);
    // The report file is looked for in the output folder and given whole.
    QCOMPARE(lancements[1].arguments, (QStringList{QStringLiteral("-s"), env.chemin(QStringLiteral("COMMANDE.rpt"))}));

    // The key of the application's settings file, found whatever its case,
    // in the WINDIR folder.
    QVERIFY(EcritProfil(QDir(dossierWindows()).filePath(QStringLiteral("Commandes.ini")), QStringLiteral("Editions"),
                        QStringLiteral("ETAT_CDE"), QStringLiteral("etat des commandes.rpt")));
    // Shown again because the label keeps the name found at the previous display.
    apercu.AfficheTransaction(1, etat);
    QCOMPARE(apercu.Etiquette6->text(), QStringLiteral("etat des commandes.rpt"));
    // A name with a folder in it stays one file of that folder.
    m.NomAppli = QStringLiteral("../sortie");
    // The "/" becomes "_", so "../sortie" gives ".._sortie.INI" directly inside the settings
    // folder.
    QCOMPARE(apercu.etat.fichierEditions(), QDir(dossierWindows()).filePath(QStringLiteral(".._sortie.INI")));
  }

  void previewOnlyWithGraphiqueOui() {
    installeApercu();
    // "oui" in small letters must count as well as "OUI".
    for (const char *graphique : {"Non", "oui"}) {
      EnvironnementTest env;
      GardeDossier garde;
      QVERIFY(EcritProfil(cheminPreferences(), QStringLiteral("VB4-32"), QStringLiteral("Graphique"),
                          QString::fromLatin1(graphique)));
      const QString mpt = prepareCommandes(env);
      auto *fenetre = new AcMaq;
      QVERIFY(fenetre->Form_Load(mpt));
      const bool oui = graphique[0] == 'o';
      QCOMPARE(!fenetre->apercu.isNull(), oui);
      QCOMPARE(fenetre->modele().GrapheCharge, oui);
      if (oui) {
        auto *apercu = qobject_cast<AcGraph *>(fenetre->apercu.data());
        QVERIFY(apercu && apercu->isVisible());
        QVERIFY(apercu->men[2]->menuAction()->isVisible());
        // The order model has three menus, numbered 0 to 2, so the fourth stays hidden.
        QVERIFY(!apercu->men[3]->menuAction()->isVisible());
        // The preview closes with its flag.
        apercu->close();
        // Closing the preview by itself must clear the flag in the model, which outlives it.
        QVERIFY(!fenetre->modele().GrapheCharge);
      }
      delete fenetre;
    }
  }

  // With Graphique "OUI", the preview closed by "&Menu principal..." is
  // built and shown again whether the dialog ends by Quitter or Valider.
  void previewStaysAfterTheMenuDialog() {
    installeApercu();
    installeDialoguesDefinition();
    EnvironnementTest env;
    GardeDossier garde;
    QVERIFY(EcritProfil(cheminPreferences(), QStringLiteral("VB4-32"), QStringLiteral("Graphique"), QStringLiteral("Oui")));
    const QString mpt = prepareCommandes(env);
    auto fenetre = std::make_unique<AcMaq>();
    QVERIFY(fenetre->Form_Load(mpt));
    fenetre->show();
    // Both buttons run in the same window, so the second round starts from the preview rebuilt by
    // the first.
    for (QPushButton *AcMen1::*bouton : {&AcMen1::Cde_Fin, &AcMen1::Cde_OK}) {
      // A QPointer turns null when its widget is destroyed, which is how the check below knows
      // that the old preview is gone.
      QPointer<QWidget> avant = fenetre->apercu;
      QVERIFY(avant && avant->isVisible());
      // Has to precede the trigger, which returns only after the dialog is closed.
      clicQuandOuvert<AcMen1>(bouton);
      fenetre->M1[kTraitementMenuPrincipal]->trigger();
      // The closed preview's pending deletion runs.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCoreApplication::processEvents();
      QVERIFY(!avant);
      auto *apercu = qobject_cast<AcGraph *>(fenetre->apercu.data());
      QVERIFY(apercu && apercu->isVisible());
      QVERIFY(fenetre->modele().GrapheCharge);
      QVERIFY(apercu->men[0]->menuAction()->isVisible());
    }
  }

  // The code editor's close box asks before typed code is dropped; Cancel
  // keeps the window and the text, Yes writes the file.
  void codeEditorCloseBoxAsksFirst() {
    EnvironnementTest env;
    ModeleTraitement m;
    ouvreCalcul(env, m);
    AcImpl editeur(m);
    QVERIFY(editeur.charge());
    editeur.show();
    // The entry keeps the blank that stands before "()" in the file, so the text searched for ends
    // with one.
    Q_EMIT editeur.subs->activated(editeur.subs->findText(QStringLiteral("Calcul ")));
    QCOMPARE(editeur.Texte->toPlainText(), QStringLiteral("x"));
    editeur.Texte->moveCursor(QTextCursor::End);
    QTest::keyClicks(editeur.Texte, QStringLiteral(" = 1"));
    auto &p = env.plateforme();
    // Cancel answers the first close and Yes the second.
    p.reponses << vbCancel << vbYes;
    editeur.close();
    QVERIFY(editeur.isVisible());
    QCOMPARE(p.messages.size(), 1);
    QCOMPARE(p.messages[0].texte, QStringLiteral("Enregistrer maintenant ?"));
    QCOMPARE(editeur.Texte->toPlainText(), QStringLiteral("x = 1"));
    // After Cancel the file must still hold the old body, although the editor shows the new one.
    QCOMPARE(EnvironnementTest::litOctets(m.FichierSpecCourant), "Sub Calcul ()\r\nx\r\nEnd Sub\r\n");
    editeur.close();
    QVERIFY(!editeur.isVisible());
    QCOMPARE(EnvironnementTest::litOctets(m.FichierSpecCourant), "Sub Calcul ()\r\nx = 1\r\nEnd Sub\r\n\r\n");
  }

  void attachmentsComeBackThroughTheCloseBox() {
    EnvironnementTest env;
    ModeleTraitement m;
    ouvreCalcul(env, m);
    {
      AcAttach fenetre(m);
      // Opening the dialog takes the two attachments of COMMANDES out of the model and leaves the
      // one of LIGNES.
      QCOMPARE(m.att.nombre(), 1);
      QCOMPARE(fenetre.Liste->count(), 2);
      fenetre.subs->setEditText(QStringLiteral("Calcul"));
      fenetre.even->setEditText(QStringLiteral("Form_Activate"));
      QTest::mouseClick(fenetre.Cde_Val, Qt::LeftButton);
      QCOMPARE(fenetre.Liste->count(), 3);
      fenetre.show();
      fenetre.close();
      // The one that stayed plus the three of the list.
      QCOMPARE(m.att.nombre(), 4);
    }
    // The destructor must not put them back a second time after the close box already did.
    QCOMPARE(m.att.nombre(), 4);
    // Mid counts from 1, so 17 skips the 16 characters of the title. The sub's name then fills 26.
    // Calcul now has two lines, and Form_Activate sorts before Form_Load, which leaves Form_Load
    // last.
    QCOMPARE(Trim(Mid(m.att.at(3), 17)), QStringLiteral("Calcul                    Form_Load"));
  }

  void transactionDialogCloseBoxChangesNothing() {
    EnvironnementTest env;
    ModeleTraitement m;
    charge(env, m);
    const QStringList avant = m.sousmenus.lignes();
    AcGraph2 dialogue(m, 0);
    QCOMPARE(dialogue.TitMenu->text(), QStringLiteral("COMMANDES"));
    // A transaction is not offered as the program it calls, so its own title is missing from the
    // list.
    QCOMPARE(dialogue.sousprog->findText(QStringLiteral("COMMANDES")), -1);
    dialogue.TitMenu->setText(QStringLiteral("AUTRE"));
    // A text and a tick are both changed, so the comparison below covers more than the title.
    dialogue.multi->click();
    dialogue.show();
    dialogue.close();
    QCOMPARE(m.sousmenus.lignes(), avant);
  }
};

// These tests create widgets, which need a QApplication, so this main is not the guiless one.
ZO_TEST_MAIN(TstApercu)
#include "tst_apercu.moc"
