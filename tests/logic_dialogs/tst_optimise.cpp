// The index dialog: the columns offered, the checks of "&Mettre à jour" in
// their order, seven columns at most, deleting by selecting, Quitter and the
// close box putting the indexes back, and the saved .mld.

#include <QTest>

#include "environnement.h"
#include "etatoptimise.h"
#include "modeles.h"
#include "modelemld.h"
#include "principal.h"

using namespace zo;
using namespace zo::test;
using zo::logique::ChampOptimise;
using zo::logique::EtatOptimise;
using zo::logique::ModeleMLD;

namespace {

QString n16(const char *t) { return aLargeur(QString::fromUtf8(t), 16); }

// COMMANDE (slot 2) gets eight more attributes, a Bool and a Char 300.
QList<FicheMLD> modele() {
  QList<FicheMLD> f = modeleVentes();
  f << ficheAttribut(QStringLiteral("COMMANDE"), QStringLiteral("PAYEE"), QStringLiteral("Bool"), 0)
    << ficheAttribut(QStringLiteral("COMMANDE"), QStringLiteral("COMMENT"), QStringLiteral("Char"), 300);
  for (int k = 1; k <= 4; ++k) f << ficheAttribut(QStringLiteral("COMMANDE"), QStringLiteral("C%1").arg(k));
  f << ficheIndex(QStringLiteral("PRODUIT"), QStringLiteral("IX_PRIX"), {QStringLiteral("PRIX")}, 0);
  return f;
}

struct Fixture : ModeleCharge {
  explicit Fixture(const QList<FicheMLD> &plus = {}) : ModeleCharge(modele() + plus) {
    // The record dialog stores a Bool without size; a loaded one reads "0".
    m.ChargeAttributsRecord(2);
    m.record[2].Tag.replace(4 * logique::kLongueurEntree + 28, 3, QStringLiteral("   "));
    m.RangeAttributsRecord(2);
  }
};

}  // namespace

class TstOptimise : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void openingTakesTheIndexesOut() {
    Fixture f;
    QCOMPARE(f.m.listind.nombre(), 2);
    {
      EtatOptimise e(f.m, 2);
      QCOMPARE(e.record, QStringLiteral("COMMANDE"));
      QCOMPARE(e.Etiquette4, QStringLiteral("Record :"));
      QCOMPARE(e.listind.size(), 1);
      QCOMPARE(e.listind[0].size(), 129);
      QVERIFY(e.listind[0].startsWith(n16("IX_MONTANT") + n16("MONTANT")));
      QCOMPARE(f.m.listind.nombre(), 1);  // PRODUIT's stays
      // A Bool and a Char 300 are not offered at opening...
      QVERIFY(!e.collist.contains(n16("PAYEE")) && !e.collist.contains(n16("COMMENT")));
      QVERIFY(e.collist.contains(n16("NUMCDE")));
      QVERIFY(!e.Cde_ValEnabled && !e.Cde_AjoutEnabled && !e.Cde_EnleveEnabled);
      // ...but every attribute is after selecting an index. Selecting it and
      // closing with Quitter deletes it.
      e.listind_Click(0);
      QCOMPARE(e.NomInd, n16("IX_MONTANT"));
      QCOMPARE(e.indlist, QStringList{n16("MONTANT")});
      QVERIFY(e.collist.contains(n16("PAYEE")) && e.collist.contains(n16("COMMENT")));
      QVERIFY(!e.collist.contains(n16("MONTANT")));
      QVERIFY(e.listind.isEmpty() && e.Cde_ValEnabled && e.focus == ChampOptimise::NomInd);
      f.m.ModeleModifie = false;
      e.Cde_Quit_Click();
      QVERIFY(e.ferme && f.m.ModeleModifie);
    }
    QCOMPARE(f.m.listind.nombre(), 1);
    QVERIFY(f.m.listind.at(0).startsWith(n16("PRODUIT")));
  }

  // The close box acts as Quitter: the indexes come back.
  void closeBoxKeepsTheIndexes() {
    Fixture f;
    const QStringList avant = f.m.listind.lignes();
    { EtatOptimise e(f.m, 2); }
    QCOMPARE(f.m.listind.lignes(), avant);
    EtatOptimise e(f.m, 2);
    e.Form_QueryUnload();
    QCOMPARE(f.m.listind.lignes(), avant);
  }

  // The checks in their order, each refusal with its text, icon and title,
  // leaving the editor as it was.
  void checksInTheirOrder_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("colonne");
    QTest::addColumn<bool>("codasyl");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<int>("champ");
    const int nom = int(ChampOptimise::NomInd), col = int(ChampOptimise::collist);
    QTest::newRow("empty name before no column") << "  " << false << true << "Vous devez donner un nom d'index" << int(vbOKOnly) << "" << nom;
    QTest::newRow("own record") << "commande" << false << true << "Un record porte déjà ce nom !" << int(vbExclamation) << "Erreur !" << nom;
    QTest::newRow("other table") << "Client" << true << false << "Une table porte déjà ce nom !" << int(vbExclamation) << "Erreur !" << nom;
    QTest::newRow("index of this record") << "ix_montant" << true << true << "Un index porte déjà ce nom !" << int(vbExclamation) << "Erreur !" << nom;
    QTest::newRow("index of another record") << "Ix_Prix" << false << true << "Un autre index porte déjà ce nom !" << int(vbExclamation) << "Erreur !" << nom;
    // The scripts name each key's index after its table: CLIENT_PK,
    // COMMANDE_PK, COMMANDE_FK1 (NUMCLI); COMMANDE has no second foreign key.
    QTest::newRow("its record's key index") << "commande_pk" << true << false
                                            << "L'index COMMANDE_PK, que les scripts créent pour la clé de la table COMMANDE, porte déjà ce nom !"
                                            << int(vbExclamation) << "Erreur !" << nom;
    QTest::newRow("another table's key index") << "Client_PK" << true << false
                                               << "L'index CLIENT_PK, que les scripts créent pour la clé de la table CLIENT, porte déjà ce nom !"
                                               << int(vbExclamation) << "Erreur !" << nom;
    QTest::newRow("a foreign key's index") << "COMMANDE_FK1" << true << true
                                           << "L'index COMMANDE_FK1, que les scripts créent pour la clé étrangère NUMCLI de la table "
                                              "COMMANDE, porte déjà ce nom !"
                                           << int(vbExclamation) << "Erreur !" << nom;
    QTest::newRow("no such foreign key") << "COMMANDE_FK2" << false << true << "Vous devez préciser la clé" << int(vbOKOnly) << "" << col;
    QTest::newRow("no column") << "IX_NEUF" << false << true << "Vous devez préciser la clé" << int(vbOKOnly) << "" << col;
  }
  void checksInTheirOrder() {
    QFETCH(QString, nom);
    QFETCH(bool, colonne);
    QFETCH(bool, codasyl);
    QFETCH(QString, message);
    QFETCH(int, style);
    QFETCH(QString, titre);
    QFETCH(int, champ);
    Fixture f;
    f.m.ModeCodasyl = codasyl;
    EtatOptimise e(f.m, 2);
    e.NomInd = nom;
    if (colonne) e.Cde_Ajout_Click({0});
    const QStringList indlist = e.indlist, listind = e.listind;
    e.Cde_Val_Click();
    QCOMPARE(f.env.plateforme().messages.size(), 1);
    QCOMPARE(f.env.plateforme().messages[0].texte, message);
    QCOMPARE(f.env.plateforme().messages[0].style, style);
    QCOMPARE(f.env.plateforme().messages[0].titre, titre);
    QCOMPARE(int(e.focus), champ);
    QCOMPARE(e.NomInd, nom);
    QCOMPARE(e.indlist, indlist);
    QCOMPARE(e.listind, listind);
  }

  // The scripts fold "é" and "è" (not "ê") and the servers ignore letter
  // case: a name they would write as another index's is refused, naming
  // that index as the user wrote it, and the editor stays as it was.
  void aNameTheScriptsWriteAsAnotherIndexIsRefused_data() {
    QTest::addColumn<QString>("table");   // of the index already there
    QTest::addColumn<QString>("autre");   // its name
    QTest::addColumn<QString>("nom");     // typed for a new index of COMMANDE
    QTest::addColumn<QString>("message"); // empty: taken
    QTest::newRow("IDX_ÉTAT beside idx_etat") << "COMMANDE" << "idx_etat" << "IDX_ÉTAT"
                                              << "Les scripts écriraient cet index IDX_ETAT, comme l'index idx_etat de la "
                                                 "table COMMANDE !";
    QTest::newRow("ixete beside another table's IXÈTÉ") << "PRODUIT" << "IXÈTÉ" << "ixete"
                                                        << "Les scripts écriraient cet index IXETE, comme l'index IXÈTÉ de la "
                                                           "table PRODUIT !";
    QTest::newRow("IX_ÊTRE beside IX_ETRE") << "COMMANDE" << "IX_ETRE" << "IX_ÊTRE" << "";
  }
  void aNameTheScriptsWriteAsAnotherIndexIsRefused() {
    QFETCH(QString, table);
    QFETCH(QString, autre);
    QFETCH(QString, nom);
    QFETCH(QString, message);
    Fixture f({ficheIndex(table, autre, {QStringLiteral("CODE")}, 0)});
    EtatOptimise e(f.m, 2);
    e.NomInd = nom;
    e.Cde_Ajout_Click({0});
    const QStringList listind = e.listind;
    e.Cde_Val_Click();
    if (message.isEmpty()) {
      QVERIFY(f.env.plateforme().messages.isEmpty());
      QCOMPARE(e.listind.size(), listind.size() + 1);
      return;
    }
    QCOMPARE(f.env.plateforme().messages.size(), 1);
    QCOMPARE(f.env.plateforme().messages[0].texte, message);
    QCOMPARE(f.env.plateforme().messages[0].style, int(vbExclamation));
    QCOMPARE(f.env.plateforme().messages[0].titre, QStringLiteral("Erreur !"));
    QCOMPARE(int(e.focus), int(ChampOptimise::NomInd));
    QCOMPARE(e.NomInd, nom);
    QCOMPARE(e.listind, listind);
  }

  // Eight columns keep seven; the unique flag; moving columns back; the
  // saved file has the index records.
  void eightColumnsKeepSevenAndTheFileHoldsThem() {
    Fixture f;
    {
      EtatOptimise e(f.m, 2);
      e.collist_Click();
      QVERIFY(e.Cde_AjoutEnabled && !e.Cde_EnleveEnabled);
      e.Cde_Ajout_Click({7, 0, 1, 2, 3, 4, 5, 6});  // NUMCDE NUMCLI MONTANT CODE C1..C4
      QVERIFY(e.collist.isEmpty() && e.Cde_ValEnabled && !e.Cde_AjoutEnabled);
      QCOMPARE(e.indlist.size(), 8);
      e.indlist_Click();
      e.Cde_Enleve_Click({2});
      QCOMPARE(e.collist, QStringList{n16("MONTANT")});
      QVERIFY(e.Cde_ValEnabled && !e.Cde_EnleveEnabled);
      e.Cde_Ajout_Click({0});
      e.NomInd = QStringLiteral("IX_TOUT");
      e.uniq = true;
      e.Cde_Val_Click();
      QVERIFY(f.env.plateforme().messages.isEmpty());
      QCOMPARE(e.listind.size(), 2);
      QCOMPARE(e.listind[1], n16("IX_TOUT") + n16("NUMCDE") + n16("NUMCLI") + n16("CODE") + n16("C1") + n16("C2") +
                                 n16("C3") + n16("C4") + QStringLiteral("1"));
      QVERIFY(e.NomInd.isEmpty() && e.indlist.isEmpty() && !e.uniq && !e.Cde_ValEnabled);
      QCOMPARE(e.collist.size(), 10);  // every attribute after Mettre à jour
      e.Cde_Quit_Click();
    }
    QVERIFY(f.m.SauveMLD());
    QStringList index;
    for (const FicheMLD &x : litFichesMLD(f.m.CheminModele))
      if (x.type == FicheIndex) index << Trim(x.nomRecord) + QLatin1Char('.') + Trim(x.nomIndex) + QLatin1Char('/') +
                                          Trim(x.colonnes[6]) + QLatin1Char('/') + QString::number(x.unique);
    QCOMPARE(index, (QStringList{QStringLiteral("COMMANDE.IX_MONTANT//0"), QStringLiteral("COMMANDE.IX_TOUT/C4/1"),
                                 QStringLiteral("PRODUIT.IX_PRIX//0")}));
  }

  // The driver composes an index as the dialog does, or prints the refusal.
  void driverIndex() {
    EnvironnementTest env;
    const QString source = env.chemin(QStringLiteral("v.mld")), sortie = env.chemin(QStringLiteral("o.mld"));
    QVERIFY(EnvironnementTest::ecritOctets(source, encodeFichesMLD(modele())));
    auto r = EnvironnementTest::lanceDriver({QStringLiteral("mld-index"), source, QStringLiteral("COMMANDE"),
                                             QStringLiteral("IX_DEUX"), QStringLiteral("CODE,NUMCDE"), sortie,
                                             QStringLiteral("--unique")});
    QVERIFY2(r.code == 0, qPrintable(r.sortie + r.erreurs));
    bool trouve = false;
    for (const FicheMLD &x : litFichesMLD(sortie))
      if (x.type == FicheIndex && Trim(x.nomIndex) == QLatin1String("IX_DEUX"))
        trouve = Trim(x.colonnes[0]) == QLatin1String("CODE") && Trim(x.colonnes[1]) == QLatin1String("NUMCDE") && x.unique == 1;
    QVERIFY(trouve);
    r = EnvironnementTest::lanceDriver({QStringLiteral("mld-index"), source, QStringLiteral("COMMANDE"),
                                        QStringLiteral("ix_prix"), QStringLiteral("CODE"), sortie});
    QCOMPARE(r.code, 1);
    QCOMPARE(r.sortie.trimmed(), QStringLiteral("Un autre index porte déjà ce nom !"));
    r = EnvironnementTest::lanceDriver({QStringLiteral("mld-index"), source, QStringLiteral("CLIENT"),
                                        QStringLiteral("client_pk"), QStringLiteral("NOMCLI"), sortie});
    QCOMPARE(r.code, 1);
    QCOMPARE(r.sortie.trimmed(),
             QStringLiteral("L'index CLIENT_PK, que les scripts créent pour la clé de la table CLIENT, porte déjà ce nom !"));
    // An empty column list is no column: the dialog's own checks answer.
    r = EnvironnementTest::lanceDriver({QStringLiteral("mld-index"), source, QStringLiteral("COMMANDE"),
                                        QStringLiteral("IX_VIDE"), QString(), sortie});
    QCOMPARE(r.code, 1);
    QCOMPARE(r.sortie.trimmed(), QStringLiteral("Vous devez préciser la clé"));
  }
};

ZO_TEST_GUILESS_MAIN(TstOptimise)
#include "tst_optimise.moc"
