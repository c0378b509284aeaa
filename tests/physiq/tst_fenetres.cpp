// The schema generator's windows: the settings read at each activation,
// the icon bar, the default target dialog, the help form, and the start on
// a model where the generation dialog is the only window.

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "../../physiq/ui/demarrage.h"
#include "aide.h"
#include "choix.h"
#include "genere.h"
#include "intro.h"
#include "modeles.h"
#include "physiq.h"
#include "principal.h"
#include "profil.h"
#include "reverse.h"
#include "texte.h"
#include "twips.h"

using namespace zo;
using namespace zo::physiq;
using namespace zo::physiq::essai;

namespace {

QList<QWidget *> fenetresVisibles() {
  QList<QWidget *> v;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->isVisible()) v << w;
  return v;
}

void fermeTout() {
  for (QWidget *w : QApplication::topLevelWidgets()) w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

void ecritPhysique(const QString &cle, const QString &valeur) { EcritCle(QStringLiteral("Physique"), cle, valeur); }

}  // namespace

class TstFenetres : public QObject {
  Q_OBJECT
 private:
  EnvironnementTest env_;

 private Q_SLOTS:
  // Scripts are written in the current folder.
  void initTestCase() { QDir::setCurrent(env_.dossier()); }
  void init() {
    QFile::remove(cheminPreferences());
    env_.plateforme().oublie();
  }
  void cleanup() { fermeTout(); }

  void theSettingsAreReadAgainAtEachActivation() {
    ecritPhysique(QStringLiteral("Defaut"), QStringLiteral("oracle"));
    ecritPhysique(QStringLiteral("Barre"), QStringLiteral("Oui"));
    ecritPhysique(QStringLiteral("Editeur"), QStringLiteral("  /opt/ed  "));
    Physiq w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Zo Case Physique"));
    QVERIFY(!w.modele.smartVisible);  // hidden until the first activation
    w.Activate();
    QCOMPARE(w.modele.CibleSGBD, QStringLiteral("Oracle"));
    QCOMPARE(w.modele.CommandeEditeur, QStringLiteral("/opt/ed"));
    QVERIFY(w.M53->isChecked());
    QVERIFY(!w.smart->isHidden());
    w.M53->trigger();
    QVERIFY(w.smart->isHidden() && !w.M53->isChecked());
    w.Activate();  // back from any dialog: "Oui" shows the bar again
    QVERIFY(!w.smart->isHidden() && w.M53->isChecked());

    ecritPhysique(QStringLiteral("Barre"), QStringLiteral("oui"));
    Physiq w2;
    w2.Activate();
    QVERIFY(w2.smart->isHidden() && !w2.M53->isChecked());
    QVERIFY(w2.M1->isEnabled() && w2.st[0]->isEnabled());
  }

  void theIconBarShowsTipsAndHidesThemOnClick() {
    ModelePhysiq m;
    m.st_MouseMove(1);
    QVERIFY(m.ExplVisible);
    QCOMPARE(m.Expl, QString::fromUtf8("Génération script"));
    m.st_MouseMove(5);
    QCOMPARE(m.Expl, QStringLiteral("Aide"));
    m.st_Click();
    QVERIFY(!m.ExplVisible);
    m.st_MouseMove(3);
    m.smart_MouseMove();
    QVERIFY(!m.ExplVisible);
  }

  void theDefaultTargetDialogWritesAKnownNamePadded() {
    Choix c(QStringLiteral("oracle"));
    QCOMPARE(c.windowTitle(), QString::fromUtf8("Cible par défaut"));
    QCOMPARE(c.defaut->text(), QStringLiteral("Oracle"));
    QCOMPARE(c.sgbd->count(), 9);
    QCOMPARE(c.sgbd->item(5)->text(), QStringLiteral("SuperNOVA"));

    // A name in another case is refused and the previous default comes back.
    c.defaut->setText(QStringLiteral("mysql"));
    c.modele.defaut = QStringLiteral("mysql");
    c.Cmd_OK_Click();
    QCOMPARE(env_.plateforme().dernierMessage(), QStringLiteral("Choix de SGBD incorrect !"));
    QCOMPARE(c.defaut->text(), QStringLiteral("Oracle"));
    QVERIFY(LitCle(QStringLiteral("Physique"), QStringLiteral("Defaut")).isEmpty());

    c.sgbd_Click(c.sgbd->item(5));
    QCOMPARE(c.defaut->text(), QStringLiteral("SuperNOVA"));
    c.Cmd_OK_Click();
    QVERIFY(c.modele.ferme);
    QVERIFY(EnvironnementTest::litOctets(cheminPreferences()).contains("Defaut=SuperNOVA       \r\n") ||
            EnvironnementTest::litOctets(cheminPreferences()).contains("Defaut=SuperNOVA       \n"));
    Physiq w;
    w.Activate();
    QCOMPARE(w.modele.CibleSGBD, QStringLiteral("SuperNOVA"));

    // The default is looked up without regard to case; an unknown one
    // shows "Image"; "&Quitter" writes nothing.
    QCOMPARE(Choix(QStringLiteral("INFORMIX")).defaut->text(), QStringLiteral("Informix"));
    Choix autre(QStringLiteral("Sybase"));
    QCOMPARE(autre.defaut->text(), QStringLiteral("Image"));
    autre.sgbd_Click(autre.sgbd->item(8));
    autre.Cmd_Annul_Click();
    QCOMPARE(LitCle(QStringLiteral("Physique"), QStringLiteral("Defaut")), QStringLiteral("SuperNOVA"));

    // A double click chooses and closes at once.
    Choix double_{QString()};
    double_.sgbd_DblClick(double_.sgbd->item(8));
    QVERIFY(double_.modele.ferme);
    QCOMPARE(LitCle(QStringLiteral("Physique"), QStringLiteral("Defaut")), QStringLiteral("MySql"));
  }

  void theHelpFormShowsTheTargetsOnDemand() {
    Aide a;
    a.show();
    QCOMPARE(a.windowTitle(), QStringLiteral("Aide"));
    QVERIFY(a.sgbd->isHidden());
    QCOMPARE(a.sgbd->item(0)->text(), QStringLiteral("Image"));
    QCOMPARE(a.sgbd->item(8)->text(), QStringLiteral("MySql"));
    QTest::mouseClick(a.Commande1, Qt::LeftButton);
    QVERIFY(!a.sgbd->isHidden());
    QTest::mouseClick(a.Commande1, Qt::LeftButton);
    QVERIFY(a.sgbd->isHidden());
    QTest::mouseClick(a.Commande1, Qt::LeftButton);
    QTest::mouseClick(a.a1, Qt::LeftButton);
    QVERIFY(!a.isVisible());
    QVERIFY(a.sgbd->isHidden());
  }

  // A long script name: the box grows across its free row and shows the
  // name whole, or both its ends (the target's prefix, the extension) when
  // longer still; its text stays the whole name.
  void theScriptNameShowsBothEnds_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("entier");
    QTest::newRow("whole") << QStringLiteral("Gestion des élèves de l'école été 2026") << true;
    QTest::newRow("elided") << QStringLiteral("Gestion des élèves de l'école été 2026, des classes, des parrains et "
                                              "des sorties scolaires du second trimestre")
                            << false;
  }
  void theScriptNameShowsBothEnds() {
    QFETCH(QString, nom);
    QFETCH(bool, entier);
    ecritPhysique(QStringLiteral("Defaut"), QStringLiteral("Oracle"));
    const QString modele = ecritModele(env_.chemin(nom + QStringLiteral(".mld")), modeleVentes());
    demarreZoPhysiq(modele);
    const QList<QWidget *> visibles = fenetresVisibles();
    QCOMPARE(visibles.size(), 1);
    auto *g = visibles[0]->findChild<Genere *>();
    QVERIFY(g);
    g->MLD->setFocus();
    QCOMPARE(g->fichier->text(), QStringLiteral("Ora") + nom + QStringLiteral(".sql"));
    QVERIFY(g->fichier->width() > pixels(2600));
    QVERIFY(g->fichier->geometry().right() <= g->MLD->geometry().right());
    const QString montre = g->fichier->texteAffiche();
    QCOMPARE(montre == g->fichier->text(), entier);
    QVERIFY2(montre.startsWith(QStringLiteral("Ora") + nom.left(4)) && montre.endsWith(g->fichier->text().right(8)),
             qPrintable(montre));
    if (entier) QVERIFY(g->fichier->fontMetrics().horizontalAdvance(montre) <= g->fichier->contentsRect().width());
    QTest::mouseClick(g->Cmd_Annuler, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void startedOnAModelTheGenerationDialogIsTheOnlyWindowAndLeavingItEnds() {
    ecritPhysique(QStringLiteral("Defaut"), QStringLiteral("MySql"));
    const QString modele = ecritModele(env_.chemin(QStringLiteral("ventes.mld")), modeleVentes());

    for (const bool parGeneration : {false, true}) {
      demarreZoPhysiq(modele);
      const QList<QWidget *> visibles = fenetresVisibles();
      QPointer<QWidget> seule = visibles.value(0);
      QCOMPARE(visibles.size(), 1);
      QVERIFY(!qobject_cast<Intro *>(visibles[0]));
      QCOMPARE(visibles[0]->windowTitle(), QString::fromUtf8("Zo Case Génération Scripts"));
      auto *g = visibles[0]->findChild<Genere *>();
      QVERIFY(g);
      QVERIFY(g->etimld->isVisibleTo(g) && !g->MLD->isVisibleTo(g));
      QCOMPARE(g->etimld->text(), majuscules(modele));
      QCOMPARE(g->sgbd->currentText(), QStringLiteral("MySql"));
      // Named after the model file's real name.
      QCOMPARE(g->fichier->text(), QStringLiteral("MysqlVentes.sql"));
      QVERIFY(g->Coche[4]->isVisibleTo(g) && !g->Coche[4]->isChecked() && g->Coche[3]->isChecked());

      if (parGeneration) {
        env_.plateforme().reponses << vbNo;  // "Voulez-vous le visualiser ?"
        QTest::mouseClick(g->Cmd_Genere, Qt::LeftButton);
        QCOMPARE(env_.plateforme().dernierMessage(),
                 env_.chemin(QStringLiteral("MysqlVentes.sql")) + QString::fromUtf8(" est généré.\nVoulez-vous le visualiser ?"));
      } else {
        QTest::mouseClick(g->Cmd_Annuler, Qt::LeftButton);
      }
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QVERIFY(fenetresVisibles().isEmpty());  // the program ends with its last window
      QVERIFY(!seule);
    }
  }

  // The "Schémas :" lists follow their folder: in the generation dialog a
  // script the run writes shows at once, and in both dialogs a script
  // written from outside shows when the dialog shows again.
  void theScriptListsAreReadAgainAfterARunAndWhenShown() {
    ecritPhysique(QStringLiteral("Defaut"), QStringLiteral("MySql"));
    const QString modele = ecritModele(env_.chemin(QStringLiteral("liste.mld")), modeleVentes());
    for (const char *nom : {"MysqlListe.sql", "dehors.sql", "reverse.sql"}) QFile::remove(env_.chemin(QString::fromUtf8(nom)));
    const auto noms = [](const QListWidget *liste) {
      QStringList l;
      for (int i = 0; i < liste->count(); ++i) l << liste->item(i)->text();
      return l;
    };
    Genere g(modele, QString());
    g.show();
    QFocusEvent entree(QEvent::FocusIn);
    QCoreApplication::sendEvent(g.fichier, &entree);  // the script box lists the scripts
    QCOMPARE(g.Etiquette5->text(), QString::fromUtf8("&Schémas :"));
    QVERIFY(!noms(g.ListeFic).contains(QStringLiteral("MysqlListe.sql")));
    env_.plateforme().reponses << vbYes;  // "Voulez-vous le visualiser ?": the dialog stays
    QTest::mouseClick(g.Cmd_Genere, Qt::LeftButton);
    QVERIFY(QFile::exists(env_.chemin(QStringLiteral("MysqlListe.sql"))));
    QCOMPARE(g.Etiquette5->text(), QString::fromUtf8("&Schémas :"));
    QVERIFY2(noms(g.ListeFic).contains(QStringLiteral("MysqlListe.sql")), qPrintable(noms(g.ListeFic).join(u' ')));
    QVERIFY(EnvironnementTest::ecritOctets(env_.chemin(QStringLiteral("dehors.sql")), "--\r\n"));
    g.hide();
    g.show();
    QVERIFY2(noms(g.ListeFic).contains(QStringLiteral("dehors.sql")), qPrintable(noms(g.ListeFic).join(u' ')));

    Reverse r(QStringLiteral("Oracle"));
    r.show();
    QCOMPARE(r.Etiquette5->text(), QString::fromUtf8("&Schémas :"));
    QVERIFY(noms(r.ListeFic).contains(QStringLiteral("dehors.sql")));
    QVERIFY(EnvironnementTest::ecritOctets(env_.chemin(QStringLiteral("reverse.sql")), "--\r\n"));
    r.hide();
    r.show();
    QVERIFY2(noms(r.ListeFic).contains(QStringLiteral("reverse.sql")), qPrintable(noms(r.ListeFic).join(u' ')));
  }

  // A double-click on a file, through the platform's own double-click: the
  // first click refills the list with the other pattern, the second is not
  // taken for a click on the file now under the mouse. On a script of the
  // reverse dialog it runs the reverse; on a model of the generation dialog
  // it does what its click does and no more.
  void aDoubleClickInTheFileListsActsOnTheFileClicked() {
    ecritPhysique(QStringLiteral("Defaut"), QStringLiteral("MySql"));
    const QString sortie = env_.chemin(QStringLiteral("Reverse.txt"));
    QFile::remove(sortie);
    QVERIFY(EnvironnementTest::ecritOctets(
        env_.chemin(QStringLiteral("aab.sql")),
        "create table CLIENT\r\n(\r\n     NUMCLI   NUMBER(6)  not null,\r\n     NOM  CHAR(30)\r\n);\r\n"));
    QVERIFY(EnvironnementTest::ecritOctets(env_.chemin(QStringLiteral("aaa.txt")), "ancien\r\n"));
    ecritModele(env_.chemin(QStringLiteral("aaa.mld")), modeleVentes());
    const auto doubleClic = [](QListWidget *liste, const QString &nom) {
      const QList<QListWidgetItem *> items = liste->findItems(nom, Qt::MatchExactly);
      QVERIFY2(items.size() == 1, qPrintable(nom));
      QWidget *fenetre = liste->window();
      // On the name's start: a long name elsewhere in the folder widens the rows.
      const QRect rangee = liste->visualItemRect(items[0]);
      const QPoint point = liste->viewport()->mapTo(fenetre, QPoint(rangee.left() + 10, rangee.center().y()));
      QTest::mouseDClick(fenetre->windowHandle(), Qt::LeftButton, {}, point);
    };

    Reverse r(QStringLiteral("Oracle"));
    r.show();
    QVERIFY(QTest::qWaitForWindowExposed(&r));
    QCOMPARE(r.ListeFic->item(0)->text(), QStringLiteral("aab.sql"));
    env_.plateforme().reponses << vbNo;  // "Voulez-vous le visualiser ?"
    doubleClic(r.ListeFic, QStringLiteral("aab.sql"));
    QCOMPARE(r.modele.Fichier, env_.chemin(QStringLiteral("aab.sql")));
    QCOMPARE(r.MLD->text(), QStringLiteral("Reverse.txt"));
    QVERIFY2(env_.plateforme().dernierMessage().contains(QStringLiteral(" est généré.")),
             qPrintable(env_.plateforme().dernierMessage()));
    QVERIFY(EnvironnementTest::litOctets(sortie).startsWith("RECCLIENT "));
    QCOMPARE(EnvironnementTest::litOctets(env_.chemin(QStringLiteral("aaa.txt"))), QByteArray("ancien\r\n"));
    QVERIFY(!r.isVisible());

    env_.plateforme().oublie();
    Genere g(QString(), QStringLiteral("MySql"));
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    QCOMPARE(g.ListeFic->item(0)->text(), QStringLiteral("aaa.mld"));
    doubleClic(g.ListeFic, QStringLiteral("aaa.mld"));
    QCOMPARE(g.modele.MLD, env_.chemin(QStringLiteral("aaa.mld")));
    QCOMPARE(g.fichier->text(), QStringLiteral("MysqlAaa.sql"));
    QCOMPARE(g.Etiquette5->text(), QString::fromUtf8("&Schémas :"));
    QVERIFY(env_.plateforme().messages.isEmpty());
  }

  void aCommandLineOfBlanksWaitsOnTheSplashThenOpensTheMainWindow() {
    ecritPhysique(QStringLiteral("Barre"), QStringLiteral("Oui"));
    demarreZoPhysiq(QStringLiteral("   "));
    QList<QWidget *> visibles = fenetresVisibles();
    QCOMPARE(visibles.size(), 1);
    auto *intro = qobject_cast<Intro *>(visibles[0]);
    QVERIFY(intro);
    QTest::mouseClick(intro->Commande1, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    visibles = fenetresVisibles();
    QCOMPARE(visibles.size(), 1);
    auto *w = qobject_cast<Physiq *>(visibles[0]);
    QVERIFY(w);
    QVERIFY(w->isMaximized());
    QVERIFY(!w->smart->isHidden());  // the settings were read when it opened
    QVERIFY(!env_.plateforme().sablier);
  }

  void fromTheMainWindowTheDialogIsModalAndReturns() {
    ecritPhysique(QStringLiteral("Defaut"), QStringLiteral("Oracle"));
    Physiq w;
    w.show();
    w.Activate();
    bool vu = false;
    QTimer::singleShot(0, [&vu] {
      for (QWidget *f : QApplication::topLevelWidgets())
        if (auto *g = f->findChild<Genere *>(); g && g->window() == f && f->isVisible()) {
          vu = f->isModal() && g->sgbd->currentText() == QLatin1String("Oracle") && !g->etimld->isVisibleTo(g);
          QTest::mouseClick(g->Cmd_Annuler, Qt::LeftButton);
        }
    });
    w.M2->trigger();
    QVERIFY(vu);
    QVERIFY(w.isVisible());
  }
};

ZO_TEST_MAIN(TstFenetres)
#include "tst_fenetres.moc"
