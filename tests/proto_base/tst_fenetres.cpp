// The Access database dialog and the deletion dialog offscreen, opened from
// the workbench's commands: the option taken from the target version, the
// panels swapped and the commands locked while a build runs, and a
// deletion through the modal dialog's controls.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "acgen.h"
#include "acmaq.h"
#include "acsupp.h"
#include "fenetresbase.h"
#include "outilsproto.h"
#include "principal.h"

using namespace zo;
using namespace zo::proto;
using namespace zo::test;

namespace {

// What the windows showed at one repaint of a build.
struct Vue {
  bool panel, etiquette1, generer;
  QString table;
  bool commandes;  // any of the workbench's build, run and deletion commands
};

}  // namespace

class TstFenetresBase : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void cleanup() { fenetresAtelier() = {}; }

  void acgenTakesTheTargetVersion_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("access1");
    QTest::addColumn<bool>("access2");
    QTest::newRow("VB 3") << QStringLiteral("300") << true << false;
    QTest::newRow("VB 4 16 bits") << QStringLiteral("416") << false << true;
    QTest::newRow("VB 4 32 bits") << QStringLiteral("432") << false << true;
    QTest::newRow("other") << QStringLiteral("999") << false << false;
  }

  void acgenTakesTheTargetVersion() {
    QFETCH(QString, version);
    QFETCH(bool, access1);
    QFETCH(bool, access2);
    EnvironnementTest env;
    GardeDossier garde;
    AcMaq acmaq;
    acmaq.modele().VersionCible = version;
    QPointer<Acgen> acgen = new Acgen(acmaq);
    QCOMPARE(acgen->windowTitle(), QStringLiteral("Génération base Access"));
    QCOMPARE(acgen->Version[0]->isChecked(), access1);
    QCOMPARE(acgen->Version[1]->isChecked(), access2);
    QVERIFY(!acgen->isModal());
    acgen->show();
    QVERIFY(acgen->Panel->isVisible() && !acgen->Etiquette1->isVisible());
    acgen->Cmd_Annuler->click();
    QTRY_VERIFY(!acgen);
  }

  void aBuildSwapsThePanelsAndLocksTheCommands() {
    EnvironnementTest env;
    GardeDossier garde;
    ecritModele(env.chemin(QStringLiteral("stock.mld")), modeleStock());
    brancheFenetresBase();
    fenetresAtelier().acrep = [](AcMaq &acmaq) { return new QWidget(&acmaq, Qt::Window); };
    QPointer<AcMaq> f = DemarrageAtelier(env.chemin(QStringLiteral("stock.mld")));
    QVERIFY(f);
    const QList<QAction *> commandes = {f->M0[kFichiersGenererBase], f->M1[kTraitementGeneration],
                                        f->M4[kUtilitairesSuppression]};
    auto commandesActives = [&] {
      bool actives = f->st[kBoutonGenererBase]->isEnabled() || f->st[kBoutonGeneration]->isEnabled();
      for (QAction *a : commandes) actives = actives || a->isEnabled();
      return actives;
    };
    QVERIFY(commandesActives());
    for (QAction *a : commandes) QVERIFY(a->isEnabled());

    f->st_Click(1);
    QPointer<Acgen> acgen = qobject_cast<Acgen *>(f->acgen.data());
    QVERIFY(acgen && acgen->isVisible());
    QVERIFY(acgen->Version[1]->isChecked());
    QList<Vue> vues;
    const auto repeint = acgen->etat.rafraichit;
    acgen->etat.rafraichit = [&] {
      repeint();
      if (acgen->etat.Etiquette1Visible)
        vues << Vue{acgen->Panel->isVisible(), acgen->Etiquette1->isVisible(), acgen->Cmd_Import->isEnabled(),
                    acgen->Etiquette2->text(), commandesActives()};
    };
    acgen->Coche->setChecked(true);
    acgen->Cmd_Import->click();

    QVERIFY(!vues.isEmpty());
    QStringList tables;
    for (const Vue &v : vues) {
      QVERIFY(!v.panel && v.etiquette1 && !v.generer && !v.commandes);
      if (!tables.contains(v.table)) tables << v.table;
    }
    QCOMPARE(tables, QStringList({QString(), QStringLiteral("TABLE: ARTICLE         "),
                                  QStringLiteral("TABLE: FAMILLE         ")}));
    QTRY_VERIFY(!acgen);
    QVERIFY(commandesActives());
    for (QAction *a : commandes) QVERIFY(a->isEnabled());
    QCOMPARE(f->modele().Journal.lignes().first(), QStringLiteral("Base générée : stock.mdb"));
    QVERIFY(QFileInfo::exists(env.chemin(QStringLiteral("stock.mdb"))));
    QVERIFY(env.plateforme().messages.isEmpty());
    delete f;
  }

  void acsuppDeletesThroughItsControls() {
    EnvironnementTest env;
    GardeDossier garde;
    ecritModele(env.chemin(QStringLiteral("stock.mld")), modeleStock());
    for (const char *nom : {"stock.vbp", "g1.frm", "Stock.bas", "notes.txt"})
      QVERIFY(EnvironnementTest::ecritOctets(env.chemin(QLatin1String(nom)), "x"));
    brancheFenetresBase();
    QPointer<AcMaq> f = DemarrageAtelier(env.chemin(QStringLiteral("stock.mld")));
    QVERIFY(f && f->M4[kUtilitairesSuppression]->isEnabled());

    QStringList gauche, droite;
    bool ajoutApresClic = false, ouvert = false;
    QTimer::singleShot(0, this, [&] {
      auto *acsupp = qobject_cast<Acsupp *>(QApplication::activeModalWidget());
      if (!acsupp) return;
      ouvert = true;
      QCOMPARE(acsupp->windowTitle(), QStringLiteral("Suppression de programmes générés"));
      for (int i = 0; i < acsupp->faclist->count(); ++i) gauche << acsupp->faclist->item(i)->text();
      QVERIFY(!acsupp->Cde_Ajout->isEnabled() && !acsupp->Cde_Inter->isEnabled());
      acsupp->faclist->item(0)->setSelected(true);
      acsupp->faclist->item(2)->setSelected(true);
      ajoutApresClic = acsupp->Cde_Ajout->isEnabled();
      acsupp->Cde_Ajout->click();
      for (int i = 0; i < acsupp->intlist->count(); ++i) droite << acsupp->intlist->item(i)->text();
      env.plateforme().reponses.enqueue(vbYes);
      env.plateforme().reponses.enqueue(vbNo);
      acsupp->Cde_Inter->click();
    });
    f->M4[kUtilitairesSuppression]->trigger();
    QVERIFY(ouvert);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(gauche, QStringList({QStringLiteral("g1.frm"), QStringLiteral("Stock.bas"), QStringLiteral("stock.vbp")}));
    QVERIFY(ajoutApresClic);
    QCOMPARE(droite, QStringList({QStringLiteral("g1.frm"), QStringLiteral("stock.vbp")}));
    QVERIFY(!QFileInfo::exists(env.chemin(QStringLiteral("g1.frm"))));
    for (const char *nom : {"stock.vbp", "Stock.bas", "notes.txt"})
      QVERIFY(QFileInfo::exists(env.chemin(QLatin1String(nom))));
    QCOMPARE(env.plateforme().messages.size(), 2);
    QVERIFY(f->modele().ModeleSauve);
    delete f;
  }
};

ZO_TEST_MAIN(TstFenetresBase)
#include "tst_fenetres.moc"
