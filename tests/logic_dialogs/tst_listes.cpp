// The record and set lists: the lines with their slot at column 52,
// renaming a record (caption, sets, index lines, saved file), the names
// refused, a set's name and description, and the driver's mld-renomme.

#include <QTest>

#include "environnement.h"
#include "etatlistes.h"
#include "modeles.h"
#include "modelemld.h"
#include "principal.h"

using namespace zo;
using namespace zo::test;
using zo::logique::ChampListe;
using zo::logique::EtatListeRecords;
using zo::logique::EtatListeSets;
using zo::logique::ModeleMLD;

namespace {

using Fixture = ModeleCharge;

// The list line of a slot.
int ligneDuSlot(const ListeTriee &liste, int slot) {
  for (int k = 0; k < liste.nombre(); ++k)
    if (logique::slotDeLigne(liste.at(k)) == slot) return k;
  return -1;
}

}  // namespace

class TstListes : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void linesCarryTheirSlotAtColumn52() {
    Fixture f;
    f.m.record[4].Visible = false;  // a deleted record is hidden
    f.m.record[4].Caption = QStringLiteral("<PRODUIT");
    EtatListeRecords l(f.m);
    QCOMPARE(l.Caption, QStringLiteral("Records"));
    QCOMPARE(l.Liste.lignes(), (QStringList{aLargeur(QStringLiteral("CLIENT"), 50) + QStringLiteral(" 1"),
                                            aLargeur(QStringLiteral("COMMANDE"), 50) + QStringLiteral(" 2"),
                                            aLargeur(QStringLiteral("FACTURE"), 50) + QStringLiteral(" 6"),
                                            aLargeur(QStringLiteral("LIGNE"), 50) + QStringLiteral(" 3"),
                                            aLargeur(QStringLiteral("NOTE"), 50) + QStringLiteral(" 5")}));
    QVERIFY(!l.Commande1Enabled);
    l.Liste_Click(4);
    QCOMPARE(f.m.ObjetCourant, qint16(5));
    QCOMPARE(l.rec, QStringLiteral("NOTE"));
    QVERIFY(l.Commande1Enabled);
    f.m.ModeCodasyl = false;
    EtatListeSets s(f.m);
    QCOMPARE(s.Caption, QStringLiteral("Index"));
    QCOMPARE(s.Etiquette1, QStringLiteral("Index :"));
    QCOMPARE(s.Liste.at(0), aLargeur(QStringLiteral("CDE_LIG"), 50) + QStringLiteral(" 2"));
  }

  // 20 characters cut to 16, blanks to "_": the caption, the sets, the
  // index lines and the saved file follow.
  void recordRenamedEverywhere() {
    Fixture f;
    f.m.AfficheAttributs = true;
    EtatListeRecords l(f.m);
    l.Liste_Click(ligneDuSlot(l.Liste, 2));
    l.rec = QStringLiteral("  la commande du jour");
    l.Commande1_Click();
    QVERIFY(f.env.plateforme().messages.isEmpty());
    const QString nom = QStringLiteral("la_commande_du_j");
    QCOMPARE(f.m.record[2].nom(), nom);
    QVERIFY(f.m.record[2].Caption.startsWith(nom + QLatin1Char('\r')));  // attributes shown
    QVERIFY(l.rec.isEmpty() && !l.Commande1Enabled && l.focus == ChampListe::Liste && f.m.ModeleModifie);
    QVERIFY(ligneDuSlot(l.Liste, 2) >= 0 && l.Liste.at(ligneDuSlot(l.Liste, 2)).startsWith(nom));
    QCOMPARE(Trim(logique::DecodeSet(f.m.sets[1].Tag).membre), nom);
    QCOMPARE(Trim(logique::DecodeSet(f.m.sets[2].Tag).proprietaire), nom);
    QVERIFY(f.m.listind.at(0).startsWith(aLargeur(nom, 16) + QStringLiteral("IX_MONTANT")));
    QVERIFY(f.m.SauveMLD());
    QStringList vus;
    for (const FicheMLD &x : litFichesMLD(f.m.CheminModele)) {
      if (x.type == FicheRecord && Trim(x.nomRecord) == nom) vus << QStringLiteral("record");
      if (x.type == FicheSet && Trim(x.proprietaire) == nom) vus << QStringLiteral("owner");
      if (x.type == FicheIndex && Trim(x.nomRecord) == nom) vus << QStringLiteral("index");
      if (x.type == FicheAttribut && Trim(x.nomRecord) == nom) vus << QStringLiteral("attribute");
    }
    QVERIFY2(vus.contains(QStringLiteral("record")) && vus.contains(QStringLiteral("owner")) &&
                 vus.contains(QStringLiteral("index")) && vus.count(QStringLiteral("attribute")) == 4,
             qPrintable(vus.join(QLatin1Char(' '))));
  }

  void recordNames_data() {
    QTest::addColumn<QString>("saisi");
    QTest::addColumn<bool>("codasyl");
    QTest::addColumn<QString>("refus");  // empty: accepted
    QTest::newRow("other record in another case") << "client" << true << "Un record porte déjà ce nom !";
    QTest::newRow("other table") << "Ligne " << false << "Une table porte déjà ce nom !";
    QTest::newRow("own name in another case") << "Commande" << true << "";
    QTest::newRow("a set's name") << "PASSE" << true << "";
  }
  void recordNames() {
    QFETCH(QString, saisi);
    QFETCH(bool, codasyl);
    QFETCH(QString, refus);
    Fixture f;
    f.m.ModeCodasyl = codasyl;
    EtatListeRecords l(f.m);
    l.Liste_Click(ligneDuSlot(l.Liste, 2));
    l.rec = saisi;
    l.Commande1_Click();
    if (refus.isEmpty()) {
      QVERIFY(f.env.plateforme().messages.isEmpty());
      QCOMPARE(f.m.record[2].nom(), Trim(saisi));
      QCOMPARE(Trim(logique::DecodeSet(f.m.sets[1].Tag).membre), Trim(saisi));
      return;
    }
    QCOMPARE(f.env.plateforme().dernierMessage(), refus);
    QCOMPARE(f.env.plateforme().messages.last().titre, QStringLiteral("Erreur !"));
    QCOMPARE(f.env.plateforme().messages.last().style, vbExclamation);
    QVERIFY(l.rec.isEmpty() && l.focus == ChampListe::Nom && !f.m.ModeleModifie);
    QCOMPARE(f.m.record[2].nom(), QStringLiteral("COMMANDE"));
  }

  // A set may take another set's name, never a record's; the new name goes
  // into its set line (read back when the panoramic view is left) and the
  // saved file; a long description is replaced whole.
  void setRenamedAndDescribed() {
    Fixture f;
    f.m.ecritDescriptionSet(2, QString(50, QLatin1Char('x')));
    EtatListeSets s(f.m);
    s.Liste_Click(ligneDuSlot(s.Liste, 2));
    QCOMPARE(s.nomset, QStringLiteral("CDE_LIG"));
    s.nomset_GotFocus();
    s.nomset = QStringLiteral("NOTE");
    s.nomset_Change();
    s.Commande1_Click();
    QCOMPARE(f.env.plateforme().dernierMessage(), QStringLiteral("Un record porte déjà ce nom !"));
    QCOMPARE(s.nomset, QStringLiteral("CDE_LIG"));
    QCOMPARE(f.m.sets[2].Caption, QStringLiteral("CDE_LIG"));

    s.nomset = QStringLiteral("une ligne de cde trop longue");
    s.nomset_Change();
    QCOMPARE(f.env.plateforme().dernierMessage(), QStringLiteral("Un nom d'objet doit être sur\r16 caractères Maximum"));
    QCOMPARE(s.nomset, QStringLiteral("CDE_LIG"));
    s.descSET = QString(51, QLatin1Char('d'));
    s.descSET_Change();
    QCOMPARE(f.env.plateforme().dernierMessage(), QStringLiteral("La description doit être sur\r50 caractères Maximum"));
    QCOMPARE(s.descSET, QString(50, QLatin1Char('d')));
    s.descSET = QStringLiteral("courte");

    s.nomset = QStringLiteral("PASSE 2");  // blank to "_"
    s.Commande1_Click();
    QCOMPARE(f.m.sets[2].Caption, QStringLiteral("PASSE_2"));
    QCOMPARE(Trim(logique::DecodeSet(f.m.sets[2].Tag).nom), QStringLiteral("PASSE_2"));
    QCOMPARE(f.m.descriptionSet(2), aLargeur(QStringLiteral("courte"), 50));
    QVERIFY(s.nomset.isEmpty() && s.descSET.isEmpty() && !s.Commande1Enabled && f.m.ModeleModifie);

    // Another set's name is allowed.
    s.Liste_Click(ligneDuSlot(s.Liste, 3));
    s.nomset = QStringLiteral("PASSE");
    s.Commande1_Click();
    QCOMPARE(f.m.sets[3].Caption, QStringLiteral("PASSE"));

    QVERIFY(f.m.SauveMLD());
    QStringList noms;
    for (const FicheMLD &x : litFichesMLD(f.m.CheminModele))
      if (x.type == FicheSet) noms << Trim(x.nomSet) + QLatin1Char(':') + Trim(x.description);
    QVERIFY2(noms.contains(QStringLiteral("PASSE_2:courte")) && noms.count(QStringLiteral("PASSE:")) == 1,
             qPrintable(noms.join(QLatin1Char(' '))));
  }

  void driverRenames() {
    EnvironnementTest env;
    const QString source = env.chemin(QStringLiteral("v.mld")), sortie = env.chemin(QStringLiteral("o.mld"));
    QVERIFY(EnvironnementTest::ecritOctets(source, encodeFichesMLD(modeleVentes())));
    auto r = EnvironnementTest::lanceDriver({QStringLiteral("mld-renomme"), source, QStringLiteral("CLIENT"),
                                             QStringLiteral("ACHETEUR"), sortie});
    QVERIFY2(r.code == 0, qPrintable(r.sortie + r.erreurs));
    int n = 0;
    for (const FicheMLD &x : litFichesMLD(sortie))
      n += (x.type == FicheRecord && Trim(x.nomRecord) == QLatin1String("ACHETEUR")) +
           (x.type == FicheSet && Trim(x.proprietaire) == QLatin1String("ACHETEUR"));
    QCOMPARE(n, 3);  // the record and the two sets it owns
    r = EnvironnementTest::lanceDriver({QStringLiteral("mld-renomme"), source, QStringLiteral("CLIENT"),
                                        QStringLiteral("note"), sortie});
    QCOMPARE(r.code, 1);
    QCOMPARE(r.sortie.trimmed(), QStringLiteral("Un record porte déjà ce nom !"));
  }
};

ZO_TEST_GUILESS_MAIN(TstListes)
#include "tst_listes.moc"
