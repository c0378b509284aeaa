// The forms of the canvas commands, offscreen: the wait form Patience.

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "patience.h"
#include "session.h"

using namespace zo;
using namespace zo::mcd;
using namespace zo::mcd::test;

class TstFenetre : public QObject {
  Q_OBJECT
  EnvironnementTest env_;

 private Q_SLOTS:
  void init() { env_.plateforme().oublie(); }

  // The wait form runs the pending job when it gets the focus, then closes
  // itself; the menu goes on afterwards.
  void waitFormRunsTheJobAndCloses() {
    Session s;
    s.individu(QStringLiteral("Client"), 1200, 600);
    QString titre, texte;
    s.options.montrePatience = [&] {
      QTimer::singleShot(0, [&] {
        if (auto *p = qobject_cast<Patience *>(QApplication::activeModalWidget())) {
          titre = p->windowTitle();
          texte = p->Etiquette1->text();
        }
      });
      Patience::montre(s.options, nullptr);
    };
    s.options.M4_Click(0);
    QCOMPARE(s.m.NiveauZoom, 2);
    QCOMPARE(s.m.Texte1[1].Left, 1440.0);
    QCOMPARE(titre, QStringLiteral("Zo Case Conception"));
    QCOMPARE(texte, QStringLiteral("Travail en cours..."));
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!env_.plateforme().sablier);
  }
};

QTEST_MAIN(TstFenetre)
#include "tst_fenetre.moc"
