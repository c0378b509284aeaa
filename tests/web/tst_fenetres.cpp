// The web generator's windows: the start with and without a model, the icon
// bar and its hint, the generator dialog's two sides and page deletion, the
// preferences program and the script viewer's own editor.

#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "../../web/ui/demarrage.h"
#include "apropos.h"
#include "environnement.h"
#include "fichemld.h"
#include "fichesmld.h"
#include "frmweb.h"
#include "genmysql.h"
#include "genphp.h"
#include "intro.h"
#include "lettresfenetres.h"
#include "litteral.h"
#include "principal.h"
#include "profil.h"
#include "voirfic.h"

using namespace zo;
using namespace zo::web;

namespace {

using zo::utf8;

template <typename T>
T *visible() {
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *t = qobject_cast<T *>(w); t && t->isVisible()) return t;
  return nullptr;
}

void fermeTout() {
  for (QWidget *w : QApplication::topLevelWidgets()) w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

void bouge(QWidget *w) {
  QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

// A model of one table "client" keyed on its Char(30) column "nom".
bool ecritModeleClient(const QString &chemin) {
  FicheMLD f;
  f.type = FicheAttribut;
  f.nomRecord = QStringLiteral("client");
  f.nomAttribut = QStringLiteral("nom");
  f.format = QStringLiteral("Char");
  f.taille = 30;
  f.cle = f.primaire = QStringLiteral("*");
  FicheMLD table;
  table.type = FicheRecord;
  table.nomRecord = f.nomRecord;
  return EnvironnementTest::ecritOctets(chemin, encodeFichesMLD({table, f}));
}

}  // namespace

class TstFenetres : public QObject {
  Q_OBJECT
 private:
  EnvironnementTest env_;
  QString sortie_;

 private Q_SLOTS:
  void initTestCase() {
    installeLettresFenetres();
    sortie_ = env_.chemin(QStringLiteral("sortie"));
    QDir().mkpath(sortie_);
  }
  void init() {
    QDir::setCurrent(sortie_);
    QFile::remove(cheminPreferences());
    QFile::remove(cheminModules());
    env_.plateforme().oublie();
  }
  void cleanup() { fermeTout(); }

  void aCommandLineSkipsTheSplash() {
    const QString modele = env_.chemin(QStringLiteral("modeles/Ventes.mld"));
    demarreZoWeb(QStringLiteral("   ") + modele + QStringLiteral("  "));
    QVERIFY(!visible<Intro>());
    auto *w = visible<FrmWeb>();
    QVERIFY(w);
    QVERIFY(w->isMaximized());
    QCOMPARE(w->windowTitle(), utf8("Zo Case Web"));
    QCOMPARE(w->etat.CheminModele, modele);
    w->m21->trigger();
    auto *g = qobject_cast<GenPHP *>(w->enfant(QStringLiteral("GenPHP")));
    QVERIFY(g);
    QCOMPARE(g->MLD->text(), modele);
    QCOMPARE(g->windowTitle(), utf8("Zo Case Génération PHP [Gestion des tables]"));
    QVERIFY(g->Cmd_Genere->isEnabled());
    QVERIFY(w->M0->isEnabled() && w->St[0]->isEnabled() && w->m22->isEnabled() && w->m23->isEnabled());
    // "&Requêtes sur tables..." opens the query site dialog, maximisable,
    // on the same model, with "&Génère" on.
    w->m22->trigger();
    auto *req = qobject_cast<GenPHP *>(w->enfant(QStringLiteral("GenREQ")));
    QVERIFY(req);
    QCOMPARE(req->windowTitle(), utf8("Zo Case Génération PHP [Requêtes sur tables]"));
    QCOMPARE(req->MLD->text(), modele);
    QVERIFY(req->Cmd_Genere->isEnabled());
    QVERIFY(req->parentWidget() && (req->parentWidget()->windowFlags() & Qt::WindowMaximizeButtonHint));
  }

  // "&Génération MySql..." opens the dialog on the model; "&Génère" writes
  // the script beside it and puts the statements on the clipboard; the icon
  // brings the same dialog back.
  void theMySqlDialogOpensOnTheModelAndWrites() {
    QDir().mkpath(env_.chemin(QStringLiteral("mysql")));
    const QString modele = env_.chemin(QStringLiteral("mysql/Ventes.mld"));
    QVERIFY(ecritModeleClient(modele));
    demarreZoWeb(modele);
    auto *w = visible<FrmWeb>();
    QVERIFY(w);
    w->M0->trigger();
    auto *g = qobject_cast<GenMySql *>(w->enfant(QStringLiteral("GenMySql")));
    QVERIFY(g);
    QCOMPARE(g->windowTitle(), utf8("Zo Case Génération MySql"));
    QCOMPARE(g->MLD->text(), modele);
    QCOMPARE(g->fichier->text(), utf8("MysqlVentes.sql"));
    QCOMPARE(QDir::fromNativeSeparators(g->Repertoire->text()), env_.chemin(QStringLiteral("mysql")));
    QVERIFY(g->Coche[1]->isChecked() && g->Coche[2]->isChecked() && g->Coche[3]->isChecked() && !g->Coche[4]->isChecked());
    QCOMPARE(g->Coche[4]->text(), utf8("Générer les suppressions"));
    env_.plateforme().reponses.enqueue(vbNo);
    g->Cmd_Genere->click();
    QVERIFY(QFile::exists(env_.chemin(QStringLiteral("mysql/MysqlVentes.sql"))));
    QCOMPARE(env_.plateforme().textesCopies.size(), 1);
    QVERIFY(env_.plateforme().textesCopies[0].startsWith(
        utf8("CREATE DATABASE ventes CHARACTER SET latin1;\nCREATE TABLE client (nom CHAR(30) not null, ")));
    w->St[0]->click();
    QCOMPARE(w->enfant(QStringLiteral("GenMySql")), g);
  }

  // A double-click on a model, through the platform's own double-click: the
  // first click shows the scripts, the second is not taken for a click on
  // the script now under the mouse.
  void aDoubleClickOnAModelDoesWhatItsClickDoes() {
    const QString dossier = env_.chemin(QStringLiteral("double"));
    QDir().mkpath(dossier);
    QVERIFY(EnvironnementTest::ecritOctets(dossier + QStringLiteral("/aaa.sql"), "--\r\n"));
    QVERIFY(ecritModeleClient(dossier + QStringLiteral("/aab.mld")));
    GenMySql g(QString(), PreferencesWeb{}, false, nullptr, dossier);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    const QList<QListWidgetItem *> items = g.ListeFic->findItems(QStringLiteral("aab.mld"), Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    QCOMPARE(g.ListeFic->row(items[0]), 0);
    const QRect rangee = g.ListeFic->visualItemRect(items[0]);
    const QPoint point = g.ListeFic->viewport()->mapTo(&g, QPoint(rangee.left() + 10, rangee.center().y()));
    QTest::mouseDClick(g.windowHandle(), Qt::LeftButton, {}, point);
    QCOMPARE(g.MLD->text(), dossier + QStringLiteral("/aab.mld"));
    QCOMPARE(g.fichier->text(), utf8("MysqlAab.sql"));
    QCOMPARE(g.Etiquette5->text(), utf8("&Schémas :"));
  }

  void withoutOneTheSplashWaitsForItsButtonOrEscape() {
    for (const bool echap : {false, true}) {
      demarreZoWeb(QStringLiteral("  "));
      auto *intro = visible<Intro>();
      QVERIFY(intro);
      QVERIFY(!visible<FrmWeb>());
      QTest::keyClick(intro->Commande1, Qt::Key_A);
      QVERIFY(!visible<FrmWeb>());
      if (echap) QTest::keyClick(intro->Commande1, Qt::Key_Escape);
      else intro->Commande1->click();
      QCoreApplication::processEvents();
      QVERIFY(!visible<Intro>());
      auto *w = visible<FrmWeb>();
      QVERIFY(w);
      QVERIFY(w->etat.CheminModele.isEmpty());
      w->m21->trigger();
      QVERIFY(qobject_cast<GenPHP *>(w->enfant(QStringLiteral("GenPHP")))->MLD->text().isEmpty());
      fermeTout();
    }
  }

  void theBarFollowsBarreAndComesBackAtTheNextDialog() {
    EcritCle(QStringLiteral("Web"), QStringLiteral("Barre"), QStringLiteral("oui"));
    {
      FrmWeb w{QString()};
      w.Activate();
      QVERIFY(w.smart->isHidden() && !w.M12->isChecked());
    }
    EcritCle(QStringLiteral("Web"), QStringLiteral("Barre"), QStringLiteral("Oui"));
    FrmWeb w{QString()};
    w.show();
    w.Activate();
    QVERIFY(!w.smart->isHidden() && w.M12->isChecked());
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_B, Qt::ControlModifier);
    QVERIFY(w.smart->isHidden() && !w.M12->isChecked());
    w.m21->trigger();
    QVERIFY(!w.smart->isHidden() && w.M12->isChecked());
    QWidget *premier = w.enfant(QStringLiteral("GenPHP"));
    w.m21->trigger();  // shown again, not loaded again
    QCOMPARE(w.enfant(QStringLiteral("GenPHP")), premier);
    QCOMPARE(w.zone->subWindowList().size(), 1);
  }

  void theHintShowsOverAButtonOnly() {
    EcritCle(QStringLiteral("Web"), QStringLiteral("Barre"), QStringLiteral("Oui"));
    FrmWeb w{QString()};
    w.show();
    w.Activate();
    QVERIFY(w.Expl->isHidden());
    bouge(w.St[2]);
    QVERIFY(!w.Expl->isHidden());
    QCOMPARE(w.Expl->text(), utf8("Génération PHP"));
    bouge(w.smart);
    QVERIFY(w.Expl->isHidden());
    bouge(w.St[5]);
    QCOMPARE(w.Expl->text(), utf8("Préférences"));
    bouge(w.zone->viewport());
    QVERIFY(w.Expl->isHidden());
  }

  void theDialogOpensOnTheModelFolderAndTheCurrentFolder() {
    const QString modeles = env_.chemin(QStringLiteral("modeles"));
    QDir().mkpath(modeles);
    QVERIFY(EnvironnementTest::ecritOctets(modeles + QStringLiteral("/Ventes.mld"), QByteArray()));
    QVERIFY(EnvironnementTest::ecritOctets(modeles + QStringLiteral("/Stock.mld"), QByteArray()));
    GenPHP g(GenPHP::reglagesGenPHP(), modeles + QStringLiteral("/Ventes.mld"));
    QCOMPARE(g.etat.dossierModele, QDir(modeles).absolutePath());
    QCOMPARE(g.ListeFic->count(), 2);
    QCOMPARE(g.etat.Repertoire, QDir(sortie_).absolutePath());
    // A path without a folder leaves both sides as they are.
    g.MLD->setText(QStringLiteral("ventes.mld"));
    QCOMPARE(g.etat.dossierModele, QDir(modeles).absolutePath());
    g.ListeFic_Click(g.ListeFic->item(0));
    QCOMPARE(g.MLD->text(), QDir(modeles).absolutePath() + QStringLiteral("/Stock.mld"));
    QCOMPARE(g.etat.Repertoire, QDir(sortie_).absolutePath());
  }

  // "&Génère" of the table-management dialog writes the site into the
  // output folder, lists its pages, makes it the current folder and gives
  // the main window the model path; an empty model box is refused.
  void generateWritesTheSiteAndKeepsTheModelPath() {
    const QString modele = env_.chemin(QStringLiteral("site/Boutique.mld"));
    const QString sortie = env_.chemin(QStringLiteral("site/pages"));
    QDir().mkpath(sortie);
    QVERIFY(EnvironnementTest::ecritOctets(
        modele, encodeFichesMLD({zo::test::ficheRecord(QStringLiteral("article")),
                                 zo::test::ficheAttribut(QStringLiteral("article"), QStringLiteral("code"),
                                                         QStringLiteral("Char"), 6, QStringLiteral("**"))})));
    FrmWeb w{QString()};
    w.m21->trigger();
    auto *g = qobject_cast<GenPHP *>(w.enfant(QStringLiteral("GenPHP")));
    QVERIFY(g);
    g->Cmd_Genere->click();
    QCOMPARE(env_.plateforme().dernierMessage(), utf8("Vous devez préciser un nom de Modèle Logique !"));
    g->MLD->setText(modele);
    g->etat.Dir1_Change(sortie);
    g->Cmd_Genere->click();
    QVERIFY(QFile::exists(sortie + QStringLiteral("/tbl_article.php3")));
    QVERIFY(QFile::exists(sortie + QStringLiteral("/boutique.php3")));
    QCOMPARE(w.etat.CheminModele, modele);
    // The next dialogs open on the output folder.
    QCOMPARE(w.etat.DossierCourant, QDir(sortie).absolutePath());
    QVERIFY(g->File1->count() >= 5);
    QVERIFY(g->info->isHidden() && g->pic->isHidden());
  }

  void selectedPagesAreDeletedAfterYesOnly() {
    const QString dossier = env_.chemin(QStringLiteral("pages"));
    QDir().mkpath(dossier);
    GenPHP g(GenPHP::reglagesGenPHP(), QString());
    g.etat.Dir1_Change(dossier);
    g.synchronise();
    QVERIFY(g.Tout_Supp->isHidden());
    const QStringList noms = {utf8("a.php3"), utf8("b.htm"), utf8("c.php3"), utf8("d.html"), utf8("note.txt")};
    for (const QString &n : noms) QVERIFY(EnvironnementTest::ecritOctets(QDir(dossier).filePath(n), "x"));
    g.etat.Dir1_Change(dossier);
    g.synchronise();
    QCOMPARE(g.File1->count(), 4);
    QVERIFY(!g.Tout_Supp->isHidden() && !g.Tout_Supp->isEnabled());
    const auto choisit = [&g] {
      for (int i : {0, 1, 2}) g.File1->item(i)->setSelected(true);
    };
    choisit();
    QVERIFY(g.Tout_Supp->isEnabled());
    env_.plateforme().reponses.enqueue(vbNo);
    g.Tout_Supp->click();
    QCOMPARE(QDir(dossier).entryList(QDir::Files).size(), 5);
    QCOMPARE(env_.plateforme().messages.last().texte, utf8("Voulez-vous supprimer ces pages ?"));
    QCOMPARE(env_.plateforme().messages.last().style, int(vbYesNo + vbDefaultButton2));
    choisit();
    env_.plateforme().reponses.enqueue(vbYes);
    g.Tout_Supp->click();
    QCOMPARE(QDir(dossier).entryList(QDir::Files, QDir::Name), (QStringList{utf8("d.html"), utf8("note.txt")}));
    QCOMPARE(g.File1->count(), 1);
    QVERIFY(!g.Tout_Supp->isEnabled());
  }

  void preferencesProgramStartsWithFive() {
    FrmWeb w{QString()};
    w.Activate();
    w.m13->trigger();
    QCOMPARE(env_.plateforme().lancements.size(), 1);
    QVERIFY(env_.plateforme().lancements[0].programme.endsWith(QStringLiteral("/zoprefer")));
    QCOMPARE(env_.plateforme().lancements[0].arguments, QStringList{QStringLiteral("5")});
    EcritModule(QStringLiteral("Preference"), QStringLiteral("/opt/prefs --vite"));
    w.Activate();
    env_.plateforme().lancementReussi = false;
    w.St_Click(5);
    env_.plateforme().lancementReussi = true;
    QCOMPARE(env_.plateforme().lancements.last().programme, QStringLiteral("/opt/prefs"));
    QCOMPARE(env_.plateforme().lancements.last().arguments, (QStringList{QStringLiteral("--vite"), QStringLiteral("5")}));
    QVERIFY(!env_.plateforme().messages.isEmpty());  // told, and the program goes on
  }

  void theViewerRunsTheWebEditor() {
    EcritCle(QStringLiteral("Web"), QStringLiteral("Editeur"), QStringLiteral("/opt/ancien"));
    QVERIFY(EnvironnementTest::ecritOctets(QDir(sortie_).filePath(QStringLiteral("mon script.sql")), "x"));
    FrmWeb w{QString()};
    w.M11->trigger();
    EcritCle(QStringLiteral("Web"), QStringLiteral("Editeur"), QStringLiteral(" /opt/mon-editeur -n "));
    w.St_Click(1);  // shown again: the editor read again
    auto *v = qobject_cast<VoirFic *>(w.enfant(QStringLiteral("VoirFic")));
    QVERIFY(v);
    QCOMPARE(v->windowTitle(), utf8("Visualisation script Zo Case"));
    v->Fichier->setText(QStringLiteral("mon script.sql"));
    v->modele.Fichier = QStringLiteral("mon script.sql");
    v->Cmd_Voir_Click();
    QCOMPARE(env_.plateforme().lancements.size(), 1);
    QCOMPARE(env_.plateforme().lancements[0].programme, QStringLiteral("/opt/mon-editeur"));
    QCOMPARE(env_.plateforme().lancements[0].arguments,
             (QStringList{QStringLiteral("-n"), QDir(sortie_).absoluteFilePath(QStringLiteral("mon script.sql"))}));
  }

  // A child window's letters are its own: with "Gestion des tables" active,
  // Alt+Q closes it (not the program) and Alt+G generates (no "Génération
  // MySql"); the menu bar answers the letters the child does not show, and
  // F10 or Alt alone whatever the child shows.
  void aChildWindowsLettersAreItsOwn() {
    const QString modele = env_.chemin(QStringLiteral("lettres/Ventes.mld"));
    QDir().mkpath(env_.chemin(QStringLiteral("lettres")));
    QVERIFY(ecritModeleClient(modele));
    FrmWeb w{modele};
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const auto ouvre = [&w] {
      w.m21->trigger();
      auto *g = qobject_cast<GenPHP *>(w.enfant(QStringLiteral("GenPHP")));
      if (g) g->MLD->setFocus();
      QCoreApplication::processEvents();
      return g;
    };
    QSignalSpy quitte(w.M4, &QAction::triggered);

    GenPHP *g = ouvre();
    QVERIFY(g && g->MLD->hasFocus());
    QSignalSpy genere(g->Cmd_Genere, &QPushButton::clicked);
    QTest::keyClick(g->MLD, Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(genere.size(), 1);
    QVERIFY(!w.enfant(QStringLiteral("GenMySql")));
    QVERIFY(QFile::exists(env_.chemin(QStringLiteral("lettres/index.php3"))));
    // "&Options": the child shows no O.
    QTest::keyClick(g->MLD, Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(w.m1->isVisible());
    QTest::keyClick(w.m1, Qt::Key_Escape);
    QTRY_VERIFY(!w.m1->isVisible());
    // F10 and Alt alone: the menu bar takes the keyboard on its first title.
    for (const bool f10 : {false, true}) {
      g->MLD->setFocus();
      if (f10) {
        QTest::keyClick(g->MLD, Qt::Key_F10);
      } else {
        QTest::keyPress(g->MLD, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(g->MLD, Qt::Key_Alt, Qt::NoModifier);
      }
      QVERIFY2(w.menuBar()->hasFocus() && w.menuBar()->activeAction() == w.M0, f10 ? "F10" : "Alt");
      QTest::keyClick(w.menuBar(), Qt::Key_Escape);
      QVERIFY2(g->MLD->hasFocus(), f10 ? "F10" : "Alt");
    }
    QTest::keyClick(g->MLD, Qt::Key_Q, Qt::AltModifier);
    QTRY_VERIFY(!w.enfant(QStringLiteral("GenPHP")));
    QVERIFY(w.isVisible());
    QCOMPARE(quitte.size(), 0);
    // With no child, Alt+Q is the menu bar's "&Quitter".
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_Q, Qt::AltModifier);
    QCOMPARE(quitte.size(), 1);
  }

  void helpAndAboutAreChildren() {
    FrmWeb w{QString()};
    w.show();
    w.M31->trigger();
    w.M32->trigger();
    QCOMPARE(w.zone->subWindowList().size(), 2);
    auto *a = qobject_cast<Apropos *>(w.enfant(QStringLiteral("Apropos")));
    QVERIFY(a);
    QCOMPARE(a->version->text(), utf8("Zo Case 4.0"));
    a->Commande1->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!w.enfant(QStringLiteral("Apropos")));
    QCOMPARE(w.zone->subWindowList().size(), 1);
  }
};

ZO_TEST_MAIN(TstFenetres)
#include "tst_fenetres.moc"
