// The record dialog: each refused entry with its message and the field put
// back, the one primary attribute, sizes of formats without one, the move
// buttons, the index button then Quitter, and OK storing everything.

#include <QTest>

#include "environnement.h"
#include "etatgestrec.h"
#include "etatoptimise.h"
#include "modeles.h"
#include "modelemld.h"
#include "principal.h"

using namespace zo;
using namespace zo::test;
using zo::logique::ChampGestRec;
using zo::logique::EtatGestRec;
using zo::logique::ModeleMLD;

namespace {

// From a text import: an "INT " attribute with a size.
QList<FicheMLD> avecRang() {
  return modeleVentes() << ficheAttribut(QStringLiteral("NOTE"), QStringLiteral("RANG"), QStringLiteral("INT "), 4);
}

struct Fixture : ModeleCharge {
  Fixture() : ModeleCharge(avecRang()) {}
  QStringList lignesStockees(int i) {
    m.ChargeAttributsRecord(i);
    QStringList l;
    for (int k = 0; k < m.lignesTag(i); ++k) l << m.record[i].Tag.mid(k * 90, 90);
    m.record[i].Tag.clear();
    return l;
  }
};

}  // namespace

class TstGestRec : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Each refused entry: its message and the field put back.
  void refusedEntries_data() {
    QTest::addColumn<QString>("cas");
    QTest::addColumn<bool>("codasyl");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("remis");  // the field's text after the refusal
    QTest::newRow("name of 17") << "nom17" << true << "Un nom d'objet doit être sur\r16 caractères Maximum" << "NOTE";
    QTest::newRow("empty name at OK") << "vide" << true << "Saisie obligatoire du nom !" << "NOTE";
    QTest::newRow("record's name") << "client" << true << "Un record porte déjà ce nom !" << "NOTE";
    QTest::newRow("table's name") << "client" << false << "Une table porte déjà ce nom !" << "NOTE";
    QTest::newRow("size 1a") << "1a" << true << "La taille doit être numérique" << "12";
    QTest::newRow("size 1a2 pasted") << "1a2" << true << "La taille doit être numérique" << "12";
    QTest::newRow("size 1000") << "1000" << true << "La taille doit être comprise entre 1 et 999" << "12";
    QTest::newRow("empty Char size") << "vide-taille" << true << "La taille doit être comprise entre 1 et 999" << "12";
    QTest::newRow("format Texte") << "Texte" << true << "Le format est incorrect" << "Char";
    QTest::newRow("nom beside NOM") << "nom" << true << "Nom déjà utilisé !" << "REF";
  }
  void refusedEntries() {
    QFETCH(QString, cas);
    QFETCH(bool, codasyl);
    QFETCH(QString, message);
    QFETCH(QString, remis);
    Fixture f;
    f.m.ModeCodasyl = codasyl;
    EtatGestRec g(f.m, 5);  // NOTE: NUMNOTE, REF (Char 12), TEXTE, RANG
    QCOMPARE(g.Listpr.size(), 4);
    const QStringList avant = g.Listpr;
    QString champ;
    if (cas == QLatin1String("nom17") || cas == QLatin1String("vide") || cas == QLatin1String("client")) {
      g.record_GotFocus();
      if (cas == QLatin1String("nom17")) {
        g.record = QStringLiteral("ABCDEFGHIJKLMNOPQ");
        g.record_Change();
      } else {
        g.record = cas == QLatin1String("vide") ? QStringLiteral("  ") : cas;
        g.Commande4_Click();
        QVERIFY(!g.ferme);
        QCOMPARE(g.focus, ChampGestRec::record);
      }
      champ = g.record;
    } else {
      if (cas == QLatin1String("nom")) f.m.ModeCodasyl = true;
      g.Listpr_Click(1);  // REF
      if (cas == QLatin1String("Texte")) {
        g.proF = cas;
        g.proF_LostFocus();
        champ = g.proF;
      } else if (cas == QLatin1String("nom")) {
        g.Listpr[2].replace(0, 16, aLargeur(QStringLiteral("NOM"), 16));
        g.Propriete = QStringLiteral("nom");
        g.Commande2_Click();
        champ = g.Propriete;
      } else {
        g.proT = cas == QLatin1String("vide-taille") ? QString() : cas;
        if (cas == QLatin1String("vide-taille")) g.Commande2_Click();
        else g.proT_Change();
        champ = g.proT;
      }
    }
    QCOMPARE(f.env.plateforme().dernierMessage(), message);
    QCOMPARE(f.env.plateforme().messages.last().titre, QStringLiteral("Erreur !"));
    QCOMPARE(f.env.plateforme().messages.last().style, vbExclamation);
    QCOMPARE(champ, remis);
    if (cas != QLatin1String("nom")) QCOMPARE(g.Listpr, avant);
    QCOMPARE(f.m.record[5].nom(), QStringLiteral("NOTE"));
  }

  // One primary attribute; Primaire ticks Clé; an INT with size 4 shows
  // and stores a blank size; moves at the ends change nothing; OK stores.
  void primaryMovesAndOk() {
    Fixture f;
    EtatGestRec g(f.m, 5);
    QVERIFY(g.primaire && !g.Coche1Enabled);
    QCOMPARE(Mid(g.Listpr[3], 21, 11), QStringLiteral("INT        "));  // size blanked
    g.Listpr_Click(0);  // the primary attribute itself
    QVERIFY(g.Coche1 && g.Coche1Enabled && g.Coche2);
    g.Coche2_Click(false);  // unticking Clé unticks Primaire
    QVERIFY(!g.Coche1);
    g.Commande2_Click();
    QVERIFY(!g.primaire && g.Coche1Enabled);
    QCOMPARE(Mid(g.Listpr[0], 36, 2), QStringLiteral("  "));
    g.Propriete = QStringLiteral("num bis");
    g.proF = QStringLiteral("num");
    g.proF_LostFocus();
    g.proT = QStringLiteral("5");
    g.Coche1_Click(true);
    QVERIFY(g.Coche2);
    g.Commande1_Click();
    QCOMPARE(Left(g.Listpr.last(), 37), aLargeur(QStringLiteral("num_bis"), 20) + QStringLiteral("Num     5      **"));
    QVERIFY(g.primaire && !g.Coche1Enabled);
    g.Listpr_Click(1);
    QVERIFY(!g.Coche1 && !g.Coche1Enabled);  // only one Primaire

    const QStringList avant = g.Listpr;
    g.Listpr_Click(0);
    g.mvt_Click(0);
    QCOMPARE(g.Listpr, avant);
    g.Listpr_Click(avant.size() - 1);
    g.mvt_Click(1);
    QCOMPARE(g.Listpr, avant);
    g.mvt_Click(0);
    QCOMPARE(g.selection, avant.size() - 2);
    QCOMPARE(g.Listpr[avant.size() - 2], avant.last());

    g.record = QStringLiteral("Note");  // its own name in another case
    g.indlib = QStringLiteral("Autre description");
    g.Commande4_Click();
    QVERIFY(g.ferme && f.m.ModeleModifie);
    QCOMPARE(f.m.record[5].nom(), QStringLiteral("Note"));
    QCOMPARE(f.m.descriptionRecord(5), aLargeur(QStringLiteral("Autre description"), 50));
    const QStringList stockees = f.lignesStockees(5);
    QCOMPARE(stockees.size(), 5);
    QCOMPARE(Mid(stockees[4], 1, 31), aLargeur(QStringLiteral("RANG"), 20) + QStringLiteral("INT        "));
  }

  // A record with as many attributes as its swap record holds refuses one
  // more at Ajouter, with the message OK gives; the list and the typed
  // entry stay, and OK stores the full list.
  void fullRecordRefusesAnAttributeAtAdd() {
    Fixture f;
    EtatGestRec g(f.m, 5);
    for (int k = g.Listpr.size(); k < 100; ++k) {
      g.Propriete = QStringLiteral("A%1").arg(k);
      g.proF = QStringLiteral("Date");
      g.proF_LostFocus();
      g.Commande1_Click();
    }
    QCOMPARE(g.Listpr.size(), 100);
    QVERIFY(f.env.plateforme().messages.isEmpty());
    const QStringList avant = g.Listpr;
    g.Propriete = QStringLiteral("EN_TROP");
    g.proF = QStringLiteral("Date");
    g.proF_LostFocus();
    g.Commande1_Click();
    QCOMPARE(f.env.plateforme().dernierMessage(), QStringLiteral("Trop d'attributs pour ce record"));
    QCOMPARE(f.env.plateforme().messages.last().style, vbExclamation);
    QCOMPARE(g.Listpr, avant);
    QCOMPARE(g.Propriete, QStringLiteral("EN_TROP"));
    g.Commande4_Click();
    QVERIFY(g.ferme);
    QCOMPARE(f.lignesStockees(5).size(), 100);
  }

  // Quitter after the index button keeps the lines the button stored.
  void quitAfterIndexButton() {
    Fixture f;
    const QStringList origine = f.lignesStockees(5);
    {
      EtatGestRec g(f.m, 5);
      g.Commande3_Click();  // nothing selected
      g.Listpr_Click(2);
      g.Commande3_Click();  // TEXTE
      QVERIFY(g.Commande7_Click());
      logique::EtatOptimise o(f.m, 5);
      QVERIFY(!o.collist.contains(aLargeur(QStringLiteral("TEXTE"), 16)));
      o.Cde_Quit_Click();
      g.Listpr_Click(0);
      g.Commande3_Click();  // a second deletion, never stored
      g.Commande5_Click();
      QVERIFY(g.ferme);
    }
    const QStringList stockees = f.lignesStockees(5);
    QCOMPARE(stockees.size(), origine.size() - 1);
    QCOMPARE(stockees[0], origine[0]);
    QVERIFY(!stockees.join(QString()).contains(QStringLiteral("TEXTE")));
  }
};

ZO_TEST_GUILESS_MAIN(TstGestRec)
#include "tst_gestrec.moc"
