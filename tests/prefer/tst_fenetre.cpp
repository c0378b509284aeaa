// The window Prefer under the offscreen platform: the pages a start shows,
// the Web page's events, the masked password, the colour dialog, a refused
// page, and what "Mettre à &jour" and "&Abandonner" leave in zoc.ini.

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTabBar>
#include <QTest>

#include "environnement.h"
#include "imagesprefer.h"
#include "prefer.h"
#include "principal.h"
#include "profil.h"
#include "twips.h"

using namespace Qt::StringLiterals;

using namespace zo;
using namespace zo::prefer;

namespace {

QStringList ongletsVisibles(QTabWidget *t) {
  QStringList v;
  for (int i = 0; i < t->count(); ++i)
    if (t->isTabVisible(i)) v << t->tabText(i);
  return v;
}

}  // namespace

class TstFenetre : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void cleanup() {
    for (QWidget *w : QApplication::topLevelWidgets()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void theWebPageAloneOpensOnItsGeneralSettings() {
    EnvironnementTest env;
    QVERIFY(EnvironnementTest::ecritOctets(cheminModules(), "[Modules]\r\nGenere=ALL\r\n"));
    Prefer *f = Prefer::ouvre(QStringLiteral("5"));
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), QStringLiteral("Zo Case Préférences"));
    QCOMPARE(ongletsVisibles(f->SSTab1), QStringList{QStringLiteral("Web")});
    QCOMPARE(f->SSTab1->currentIndex(), 5);
    QCOMPARE(f->SSTab3->tabText(f->SSTab3->currentIndex()), QStringLiteral("Fonctionnement Général"));
    QCOMPARE(f->SSTab3->height(), pixels(4880));
    QCOMPARE(f->sql3->echoMode(), QLineEdit::Password);
    QVERIFY(f->Combo1->count() > 0);
    QVERIFY(f->Combo1->currentText().isEmpty());
  }

  void anEditionShowsItsPagesAndCaption() {
    EnvironnementTest env;
    QVERIFY(EnvironnementTest::ecritOctets(cheminModules(), "[Modules]\r\nGenere=Visual\r\n"));
    Prefer *f = Prefer::ouvre(QString());
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), QStringLiteral("Zo Case Préférences - Génération Visual"));
    QCOMPARE(ongletsVisibles(f->SSTab1), QStringList({u"Conception"_s, u"Logique"_s, u"Maquettage"_s, u"Prototype"_s}));
    QVERIFY(f->SSTab1->isTabVisible(f->SSTab1->currentIndex()));
    QCOMPARE(f->SSTab2->tabText(f->SSTab2->currentIndex()), QStringLiteral("Visual Basic 4 (32 bits)"));
    QCOMPARE(f->SSTab2->height(), pixels(4880));
    QVERIFY(!f->modele.hauteurSSTab3);  // the hidden Web page was never selected
    QVERIFY(f->ProVBF->isChecked());
    QVERIFY(f->MldRela->isChecked());
  }

  // In every edition and page mode, Ctrl+Tab and Ctrl+Maj+Tab go round the
  // pages shown, never to a hidden one.
  void ctrlTabGoesRoundThePagesShown_data() {
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QString>("ligne");
    QTest::newRow("data models") << QString() << QString();
    QTest::newRow("SGBD") << u"SGBD"_s << QString();
    QTest::newRow("Visual") << u"Visual"_s << QString();
    QTest::newRow("Web") << u"Web"_s << QString();
    QTest::newRow("ALL") << u"ALL"_s << QString();
    QTest::newRow("page 2") << u"ALL"_s << u"2"_s;
  }
  void ctrlTabGoesRoundThePagesShown() {
    QFETCH(QString, edition);
    QFETCH(QString, ligne);
    EnvironnementTest env;
    QVERIFY(EnvironnementTest::ecritOctets(cheminModules(), "[Modules]\r\nGenere=" + edition.toLatin1() + "\r\n"));
    Prefer *f = Prefer::ouvre(ligne);
    QVERIFY(f);
    QList<int> montrees;
    for (int i = 0; i < f->SSTab1->count(); ++i)
      if (f->SSTab1->isTabVisible(i)) montrees << i;
    for (const Qt::KeyboardModifiers sens : {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
      for (int fois = 0; fois < 2 * int(montrees.size()); ++fois) {
        const qsizetype avant = montrees.indexOf(f->SSTab1->currentIndex());
        QVERIFY(avant >= 0);
        QTest::keyClick(f->SSTab1, Qt::Key_Tab, sens);
        const qsizetype pas = sens.testFlag(Qt::ShiftModifier) ? montrees.size() - 1 : 1;
        QCOMPARE(f->SSTab1->currentIndex(), montrees[(avant + pas) % montrees.size()]);
      }
    }
  }

  void theWebPageFollowsItsEvents() {
    EnvironnementTest env;
    QVERIFY(EnvironnementTest::ecritOctets(cheminPreferences(), "[Web]\r\nTypePhoto=Page\r\nCot\xE9Photo=Droite\r\n"));
    Prefer *f = Prefer::ouvre(QStringLiteral("5"));
    QVERIFY(f);
    f->SSTab3->setCurrentIndex(0);
    QVERIFY(f->endroit->isVisible());
    QVERIFY(f->Cote[1]->isChecked());
    QTest::mouseClick(f->TypPhoto[1], Qt::LeftButton);
    QVERIFY(!f->endroit->isVisible());
    QTest::mouseClick(f->TypPhoto[0], Qt::LeftButton);
    QVERIFY(f->endroit->isVisible());

    QCOMPARE(f->Picture1->pixmap().toImage(), PicPres(0).toImage());
    QTest::mouseClick(f->Present[1], Qt::LeftButton);
    QCOMPARE(f->Picture1->pixmap().toImage(), PicPres(1).toImage());

    QVERIFY(!f->Ex1->font().bold());
    QTest::mouseClick(f->Gras1, Qt::LeftButton);
    QVERIFY(f->Ex1->font().bold());
    QTest::mouseClick(f->Gras1, Qt::LeftButton);
    QVERIFY(!f->Ex1->font().bold());

    f->SSTab3->setCurrentIndex(1);
    QVERIFY(!f->SSPanel23->isVisible());
    QTest::keyClicks(f->TabPrt, QStringLiteral("port"));
    QVERIFY(f->SSPanel23->isVisible());
    f->TabPrt->clear();
    QTest::keyClicks(f->TabPrt, QStringLiteral("  "));
    QVERIFY(!f->SSPanel23->isVisible());
  }

  void theColourDialogSetsSwatchSampleAndSavedText() {
    EnvironnementTest env;
    QVERIFY(EnvironnementTest::ecritOctets(cheminPreferences(), "[Web]\r\nCouleurTextes=ff0000\r\n"));
    Prefer *f = Prefer::ouvre(QStringLiteral("5"));
    QVERIFY(f);
    env.plateforme().couleurs.enqueue(255);
    QTest::mouseClick(f->SSCommand[1], Qt::LeftButton);
    QCOMPARE(f->Label[1]->palette().color(QPalette::Window), QColor(255, 0, 0));
    QCOMPARE(f->Ex2->palette().color(QPalette::Window), QColor(255, 0, 0));
    QCOMPARE(f->Ex2->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    env.plateforme().couleurs.enqueue(16711680);
    QTest::mouseClick(f->SSCommand[3], Qt::LeftButton);
    QCOMPARE(f->Ex1->palette().color(QPalette::Window), QColor(0, 0, 255));
    QTest::mouseClick(f->SSCommand[4], Qt::LeftButton);  // cancelled
    QCOMPARE(f->Ex1->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    QTest::mouseClick(f->Command3D1, Qt::LeftButton);
    QCOMPARE(LitCle(QStringLiteral("Web"), QStringLiteral("Couleur")), QStringLiteral("FF0000"));
    QCOMPARE(LitCle(QStringLiteral("Web"), QStringLiteral("CouleurFond")), QStringLiteral("0000FF"));
    QCOMPARE(LitCle(QStringLiteral("Web"), QStringLiteral("CouleurTextes")), QStringLiteral("ff0000"));
  }

  // Typing stops at two characters, but "120" read from the file is shown
  // and saved whole.
  void aLongerStoredCountIsKeptWhole() {
    EnvironnementTest env;
    QVERIFY(EnvironnementTest::ecritOctets(cheminPreferences(), "[Web]\r\nLongTotal=120\r\n"));
    Prefer *f = Prefer::ouvre(QStringLiteral("5"));
    QVERIFY(f);
    f->SSTab3->setCurrentIndex(0);
    QCOMPARE(f->Text1->text(), QStringLiteral("120"));
    QTest::keyClicks(f->Text2, QStringLiteral("456"));
    QCOMPARE(f->Text2->text(), QStringLiteral("45"));
    f->Text1->setFocus();
    f->Text1->end(false);
    QTest::keyClick(f->Text1, Qt::Key_5);
    QCOMPARE(f->Text1->text(), QStringLiteral("120"));
    QTest::mouseClick(f->Command3D1, Qt::LeftButton);
    QCOMPARE(LitCle(QStringLiteral("Web"), QStringLiteral("LongTotal")), QStringLiteral("120"));
    QCOMPARE(LitCle(QStringLiteral("Web"), QStringLiteral("NbItems")), QStringLiteral("45"));
  }

  void aSaveWritesTheControlsOwnerOnly() {
    EnvironnementTest env;
    Prefer *f = Prefer::ouvre(QStringLiteral("1"));
    QVERIFY(f);
    QTest::keyClicks(f->MldMaq, QStringLiteral("zomaq  "));
    QTest::mouseClick(f->MldCoda, Qt::LeftButton);
    QTest::mouseClick(f->MldBarre, Qt::LeftButton);
    QPointer<Prefer> garde(f);
    QTest::mouseClick(f->Command3D1, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!garde);
    QCOMPARE(EnvironnementTest::litOctets(cheminPreferences()),
             QByteArray("[Logique]\r\nMax=\r\nTendu=Non\r\nBarre=Oui\r\nModele=Codasyl\r\nMaquette=zomaq  \r\n"
                        "Physique=\r\nPrototype=\r\n"));
    QCOMPARE(QFile::permissions(cheminPreferences()) & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }

  void aTargetTypedInOtherCaseIsSavedAsTyped() {
    EnvironnementTest env;
    Prefer *f = Prefer::ouvre(QStringLiteral("2"));
    QVERIFY(f);
    QCOMPARE(f->PhySGBD->count(), 9);
    QVERIFY(f->PhySGBD->currentText().isEmpty());
    QTest::keyClicks(f->PhySGBD->lineEdit(), QStringLiteral("oracle"));
    QTest::mouseClick(f->Command3D1, Qt::LeftButton);
    QCOMPARE(EnvironnementTest::litOctets(cheminPreferences()),
             QByteArray("[Physique]\r\nDefaut=oracle\r\nBarre=Non\r\nEditeur=\r\n"));
  }

  void abandoningLeavesTheFileByteForByte() {
    EnvironnementTest env;
    QVERIFY(QFile::copy(EnvironnementTest::fixture(QStringLiteral("prefer/main.ini")), cheminPreferences()));
    const QByteArray avant = EnvironnementTest::litOctets(cheminPreferences());
    QVERIFY(EnvironnementTest::ecritOctets(cheminModules(), "[Modules]\r\nGenere=ALL\r\n"));
    for (const bool parLaCroix : {false, true}) {
      Prefer *f = Prefer::ouvre(QString());
      QVERIFY(f);
      QCOMPARE(f->MCDMAX->text(), QStringLiteral("12"));
      QCOMPARE(f->PhySGBD->currentText(), QStringLiteral("Oracle"));
      f->MCDMAX->setText(QStringLiteral("40"));
      QTest::mouseClick(f->MldCoda, Qt::LeftButton);
      if (parLaCroix) f->close();
      else QTest::mouseClick(f->Command3D2, Qt::LeftButton);
      QCOMPARE(EnvironnementTest::litOctets(cheminPreferences()), avant);
    }
  }

  void aPageOutsideZeroToFiveIsRefused() {
    EnvironnementTest env;
    QVERIFY(!Prefer::ouvre(QStringLiteral("7")));
    QCOMPARE(env.plateforme().dernierMessage(), QStringLiteral("Page de préférences inconnue : 7"));
    QCOMPARE(env.plateforme().messages.last().style, int(vbCritical));
    QCOMPARE(env.plateforme().messages.last().titre, QStringLiteral("Zo Case Préférences"));
    for (QWidget *w : QApplication::topLevelWidgets()) QVERIFY(!w->isVisible());
    QVERIFY(!QFile::exists(cheminPreferences()));
  }
};

ZO_TEST_MAIN(TstFenetre)
#include "tst_fenetre.moc"
