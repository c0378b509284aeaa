// The logical editor's window with its Edit and Options menus: the wait
// form, the save question after a deletion, the Edit menu off in the
// panoramic view, and the driver's paste and delete operations run as
// outside checks run them.

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <memory>

#include "banc.h"
#include "dessin.h"
#include "environnement.h"
#include "etapesintro.h"
#include "patience.h"
#include "principal.h"

using namespace zo;
using namespace zo::logique;
using namespace zo::logique::test;
using zo::test::decrit;

namespace {

const QString kQuestion = QStringLiteral("Vous n'avez pas enregistré votre modèle. Enregistrer maintenant ?");

std::unique_ptr<Dessin> ouvre(const QString &ligneCommande = QString()) {
  auto d = std::make_unique<Dessin>(etapesDemarrage(ligneCommande));
  d->show();
  QCoreApplication::processEvents();
  return d;
}

// A model of two records Client (with a key) and Commande joined by Lien1,
// saved where the test says.
void ecritModele(const QString &chemin) {
  Banc b;
  const int client = record(b.c, QStringLiteral("Client"), 1000, 1000);
  const int commande = record(b.c, QStringLiteral("Commande"), 4000, 1000);
  attributs(b.m, client, kNum);
  set(b.c, client, commande);
  b.m.CheminModele = chemin;
  QVERIFY(b.m.SauveMLD());
}

}  // namespace

class TstFenetreMLD : public QObject {
  Q_OBJECT
  EnvironnementTest env_;

 private Q_SLOTS:
  void init() { env_.plateforme().oublie(); }

  // The zoom runs under the wait form, which shows the editor's caption,
  // runs the job and closes itself.
  void zoomRunsUnderTheWaitForm() {
    auto d = ouvre();
    record(d->canevas, QStringLiteral("Client"), 1200, 600);
    QString titre, texte;
    QTimer::singleShot(0, [&] {
      if (auto *p = qobject_cast<Patience *>(QApplication::activeModalWidget())) {
        titre = p->windowTitle();
        texte = p->Etiquette1->text();
      }
    });
    d->M4_Click(0);
    QCOMPARE(d->modele.NiveauZoom, 2);
    QCOMPARE(d->modele.record[1].Left, 1440.0);
    QCOMPARE(titre, QStringLiteral("Zo Case Logique"));
    QCOMPARE(texte, QStringLiteral("Travail en cours..."));
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(d->aM4[kOptionsZoomArriere]->isEnabled() && !d->st[kBarrePanoramique]->isEnabled());
    QVERIFY(!env_.plateforme().sablier);
  }

  // After "&Effacer" closing the window asks before the work is lost.
  void deletionAsksBeforeQuitting() {
    auto d = ouvre();
    const int i = record(d->canevas, QStringLiteral("Client"), 1200, 600);
    d->modele.ModeleModifie = false;
    d->canevas.ObjetSelectionne = i;
    d->canevas.TypeSelection = kSelectionRecord;
    d->M2_Click(4);
    QVERIFY(d->modele.record[i].estSupprime());
    env_.plateforme().reponses.enqueue(vbCancel);
    QVERIFY(!d->close());
    QCOMPARE(env_.plateforme().dernierMessage(), kQuestion);
    QVERIFY(d->isVisible());
    env_.plateforme().reponses.enqueue(vbNo);
    QVERIFY(d->close());
  }

  // In the panoramic view the Edit menu, its shortcuts and buttons are off;
  // they come back as they were.
  void panoramicViewTurnsTheEditMenuOff() {
    auto d = ouvre();
    record(d->canevas, QStringLiteral("Client"), 1200, 600);
    d->etat.activeEdition(2, true);
    d->rafraichit();
    QVERIFY(d->aM2[kEditerColler]->isEnabled() && d->st[kBarreColler]->isEnabled());
    d->M4_Click(3);
    QCOMPARE(d->modele.NiveauZoom, 0);
    QVERIFY(!d->menuEditer->menuAction()->isEnabled());
    for (int k : {0, 1, 2, 4, 6}) QVERIFY(!d->aM2[k]->isEnabled());
    for (int k : {5, 6, 7}) QVERIFY(!d->st[k]->isEnabled());
    QCOMPARE(d->aM4[kOptionsVuePanoramique]->text().section(QLatin1Char('\t'), 0, 0), QStringLiteral("&Vue normale"));
    d->M4_Click(3);
    QVERIFY(d->menuEditer->menuAction()->isEnabled());
    QVERIFY(d->aM2[kEditerColler]->isEnabled() && d->st[kBarreColler]->isEnabled());
    d->modele.ModeleModifie = false;
  }

  // A copy left by an earlier run is offered at start in the menu; a new
  // model turns the paste button off and leaves the item.
  void copyOfAnEarlierRunIsOffered() {
    {
      Banc a;
      record(a.c, QStringLiteral("Client"), 1200, 600);
      a.e.M2_Click(6);
      QVERIFY(a.e.CopieSelectionMLD());
    }
    auto d = ouvre();
    QVERIFY(d->aM2[kEditerColler]->isEnabled());
    d->M2_Click(2);
    QCOMPARE(d->modele.record[1].Caption, QStringLiteral("Client"));
    d->modele.ModeleModifie = false;
    QFile::remove(cheminTamponCopieMLD());
  }

  // The driver's paste: every object of one model pasted twice into
  // another, renamed by the paste number of the run; its delete: refused
  // for a linked record, a set deleted with the key it migrated.
  void driverPasteAndDelete() {
    const QString source = env_.chemin(QStringLiteral("source.mld"));
    const QString dest = env_.chemin(QStringLiteral("dest.mld"));
    const QString sortie = env_.chemin(QStringLiteral("sortie.mld"));
    ecritModele(source);
    ecritModele(dest);
    const auto colle = EnvironnementTest::lanceDriver(
        {QStringLiteral("mld-colle"), source, dest, sortie, QStringLiteral("--fois"), QStringLiteral("2")});
    QCOMPARE(colle.code, 0);
    const QStringList l = decrit(litFichesMLD(sortie), false);
    QCOMPARE(l.filter(QStringLiteral("REC")),
             QStringList({QStringLiteral("REC Client 1000,1000 []"), QStringLiteral("REC Commande 1000,4000 []"),
                          QStringLiteral("REC Client1 1000,1000 []"), QStringLiteral("REC Commande1 1000,4000 []"),
                          QStringLiteral("REC Client2 1000,1000 []"), QStringLiteral("REC Commande2 1000,4000 []")}));
    QCOMPARE(l.filter(QStringLiteral("SET")).size(), 3);
    QVERIFY(l.contains(QStringLiteral("SET Client2>Commande2 Lien12 (1668,1338)(4668,1338)(3168,1338) []")));
    QCOMPARE(l.filter(QStringLiteral("ATT Client2.NUM_CLIENT")).size(), 1);

    const auto refus = EnvironnementTest::lanceDriver(
        {QStringLiteral("mld-efface"), source, QStringLiteral("Commande"), env_.chemin(QStringLiteral("x.mld"))});
    QCOMPARE(refus.code, 1);
    QVERIFY2(refus.sortie.contains(QStringLiteral("L'objet posséde des liens")), qPrintable(refus.sortie));
    QVERIFY(!QFile::exists(env_.chemin(QStringLiteral("x.mld"))));

    const auto efface = EnvironnementTest::lanceDriver(
        {QStringLiteral("mld-efface"), source, QStringLiteral("Lien1"), sortie});
    QCOMPARE(efface.code, 0);
    const QStringList e = decrit(litFichesMLD(sortie), false);
    QCOMPARE(e.filter(QStringLiteral("SET")).size(), 0);
    QCOMPARE(e.filter(QStringLiteral("ATT Commande.")).size(), 0);
    QCOMPARE(e.filter(QStringLiteral("ATT Client.NUM_CLIENT")).size(), 1);
  }
};

ZO_TEST_MAIN(TstFenetreMLD)
#include "tst_fenetremld.moc"
