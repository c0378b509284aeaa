// The shop on its real consumers: the model's MySQL script loaded into a
// private MariaDB, the shop written by the driver's shop (the rate shipping
// in the site, the amount shipping in its folder "montant"), served by PHP
// 8.2's built-in server and visited in headless Chromium; the list page's
// parameters probed by hand and by sqlmap. Every server, browser and
// scanner run has a time limit and is stopped at the end.

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "environnement.h"
#include "fichemld.h"
#include "modeleboutique.h"
#include "profil.h"
#include "serveurmariadb.h"
#include "serveurphp.h"
#include "sqlmap.h"

using namespace zo;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

}  // namespace

class TstProduits : public QObject {
  Q_OBJECT
 private:
  EnvironnementTest env_;
  ServeurMariaDb base_;
  ServeurPhp php_;
  QString site_;

  // The shop written by the driver into `dossier`.
  bool genere(const QString &dossier, const QString &port) {
    QDir().mkpath(dossier);
    // The terms of sale make the order form ask for their acceptance.
    EnvironnementTest::ecritOctets(QDir(dossier).filePath(u("conditions.txt")), "Conditions de vente.\r\n");
    const auto r = EnvironnementTest::lanceDriver(
        {u("shop"), env_.chemin(u("papeterie.mld")), dossier, u("--produits=produit"), u("--reference=code"),
         u("--descriptif=nom"), u("--prix=prix"), u("--port=port"), port});
    if (r.code != 0) qWarning("%s", qPrintable(r.sortie + r.erreurs));
    return r.code == 0;
  }

  // The list page's body for a request made with curl.
  QString liste(const QStringList &arguments) {
    QString corps;
    ServeurPhp::curl(arguments + QStringList{php_.adresse() + u("Btq_papeterie.php3")}, &corps);
    return corps;
  }
  static int produits(const QString &corps) { return corps.count(u("TYPE='checkbox'")); }

 private Q_SLOTS:
  void initTestCase() {
    const QString manque = Scenario::prerequisSite();
    QVERIFY2(manque.isEmpty(), qPrintable(manque));
    const QString erreur = base_.demarre();
    QVERIFY2(erreur.isEmpty(), qPrintable(erreur));

    const QString modele = env_.chemin(u("papeterie.mld"));
    QVERIFY(EnvironnementTest::ecritOctets(modele, encodeFichesMLD(zo::test::modeleBoutique())));
    const QList<QPair<const char *, QString>> web = {
        {"Couleur", u("000080")}, {"CouleurFond", u("FFFFE0")}, {"CouleurTextes", u("000000")},
        {"Photo", u("photo")},    {"TypePhoto", u("Page")},     {"Sens", u("Horizontal")},
        {"mysql_local_user", u("zolocal")}, {"mysql_local_pwd", u("l0cal")}};
    for (const auto &[cle, valeur] : web) QVERIFY(EcritCle(u("Web"), u(cle), valeur));
    const QList<QPair<const char *, QString>> boutique = {
        {"societe", u("Papeterie Zo")}, {"email", u("ventes@exemple.fr")}, {"Conditions", u("Bouton")}};
    for (const auto &[cle, valeur] : boutique) QVERIFY(EcritCle(u("Boutique"), u(cle), valeur));

    const QString script = env_.chemin(u("papeterie.sql"));
    const QString chargement = base_.chargeScriptModele(modele, script);
    QVERIFY2(chargement.isEmpty(), qPrintable(chargement));
    QString sortie;
    QVERIFY2(base_.execute(u("USE papeterie;"
                             "INSERT INTO categorie (code_cat, rayon) VALUES ('PAP','Papeterie'),('LIV','Livres');"
                             "INSERT INTO produit (code, code_cat, parution, prix, solde, nom, nom_suite, port, photo) VALUES "
                             "('A12','PAP','2020-05-01',1.50,'N','Stylo','Bleu',2,''),"
                             "('B07','PAP','2019-01-10',10.00,'Y','Cahier','96 pages',5,'cahier.jpg'),"
                             "('C01','PAP','2023-03-03',3.20,'N','Pull d''hiver','',0,NULL),"
                             "('D02','LIV','2020-01-01',2.00,'N','<script>alert(1)</script>','',0,NULL),"
                             "('E05','PAP','2018-06-06',12.00,'N','Agenda','',1,NULL),"
                             "('F03','LIV','2020-02-02',1.15,'N','Gomme','',0,NULL),"
                             "('G04','LIV','2020-02-02',0.50,'N','Crayon','',0,NULL);")
                               .toUtf8(),
                           &sortie) == 0,
             qPrintable(sortie));

    QVERIFY2(base_.execute("CREATE USER 'zolocal'@'localhost' IDENTIFIED BY 'l0cal';"
                           "GRANT ALL ON papeterie.* TO 'zolocal'@'localhost';",
                           &sortie) == 0,
             qPrintable(sortie));

    site_ = env_.chemin(u("site"));
    QVERIFY(genere(site_, u("--taux")));
    QVERIFY(genere(QDir(site_).filePath(u("montant")), u("--montant")));
    const QString e = php_.demarre(site_, base_.socket());
    QVERIFY2(e.isEmpty(), qPrintable(e));
  }
  void cleanupTestCase() {
    php_.arrete();
    base_.arrete();
  }

  void visitAndOrder() {
    QString sortie;
    const bool ok = Scenario::lance(u("web_produits/boutique.js"), {php_.adresse()}, &sortie);
    QVERIFY2(ok, qPrintable(sortie + u("\n--- php ---\n") + php_.journal()));
  }

  // A sort column or a comparison made of SQL changes nothing: the default
  // sort, the comparison "=", every row or none, and no error.
  void forgedParametersChangeNothing() {
    const QString tous = liste({});
    QCOMPARE(produits(tous), 7);
    struct Cas {
      QStringList arguments;
      int attendus;
    };
    const QList<Cas> cas = {
        {{u("--data-urlencode"), u("tri=code desc,(select 1)")}, 7},
        {{u("-G"), u("--data-urlencode"), u("tri=code` desc")}, 7},
        {{u("-G"), u("--data-urlencode"), u("zocase_clef=A12")}, 1},
        {{u("--data-urlencode"), u("solde=Y")}, 1},
        {{u("--data-urlencode"), u("prix=1"), u("--data-urlencode"), u("selprix=or 1=1 --")}, 0},
        {{u("--data-urlencode"), u("code=A12' or '1'='1")}, 0},
        {{u("-G"), u("--data-urlencode"), u("zocase_clef=' or 1=1 -- ")}, 0},
        {{u("--data-urlencode"), u("parution=' or 1=1 -- "), u("--data-urlencode"), u("selparution=<")}, 0},
    };
    for (const Cas &c : cas) {
      const QString corps = liste(c.arguments);
      QVERIFY2(!corps.contains(u("Erreur durant la lecture des produits.")), qPrintable(c.arguments.join(u(" "))));
      QVERIFY2(produits(corps) == c.attendus, qPrintable(c.arguments.join(u(" ")) + u(": ") + QString::number(produits(corps))));
    }
    QVERIFY2(!php_.journal().contains(u("Fatal")), qPrintable(php_.journal()));
  }

  // The order read from the product table by the basket's keys (zocase_cpt
  // 1 to 7 in the order of insertion): amounts rounded to the hundredth,
  // below 1.00 in the same shape, the largest quantity billed as shown, an
  // unknown key left out, an empty basket; a quantity that is not a whole
  // number from 1 to 9999 refuses the order: the message, no order, no form.
  void orderAmountsOnTheServer() {
    const QString blancs(56, QLatin1Char(' '));
    const QList<QPair<QString, QStringList>> cas = {
        {u("6=1"), {u("|F03___________|Gomme___________________________________|___1_|_______1.15|__________1.15|")}},
        {u("7=3"), {u("|G04___________|Crayon__________________________________|___3_|_______0.50|__________1.50|")}},
        {u("1=9999&99=1"),
         {u("|A12___________|Stylo___________________________________|9999_|_______1.50|______14998.50|"),
          blancs + u("| Montant Total : |______14998.50|")}},
        {u("2=2"),
         {blancs + u("| Montant Total : |_________20.00|"), blancs + u("| Frais de port : |__________1.00|"),
          blancs + u("|       A PAYER : |_________21.00|")}},
        {QString(), {blancs + u("| Montant Total : |__________0.00|")}},
    };
    for (const auto &[panier, lignes] : cas) {
      QString corps;
      QVERIFY(ServeurPhp::curl({u("-G"), u("--data-urlencode"), u("zocase_panier=") + panier,
                                php_.adresse() + u("cmd_papeterie.php3")},
                               &corps));
      const QRegularExpressionMatch m = QRegularExpression(u("NAME=\"=Bon de Commande\" size=80 VALUE=\"([^\"]*)\"")).match(corps);
      QVERIFY2(m.hasMatch(), qPrintable(corps.right(2000)));
      const QString bdc = m.captured(1);
      for (const QString &ligne : lignes) QVERIFY2(bdc.contains(u("\n") + ligne + u("\n")), qPrintable(panier + u(":\n") + bdc));
      QCOMPARE(bdc.count(u("\n|")), 1 + (panier.isEmpty() ? 0 : 1));
    }
    for (const char *panier : {"1=-2", "1=1,5", "1=abc", "1=x&99=1", "1=0", "1=10000", "1=99999999999999999999",
                               "6=1&1=2.5"}) {
      QString corps;
      QVERIFY(ServeurPhp::curl({u("-G"), u("--data-urlencode"), u("zocase_panier=") + u(panier),
                                php_.adresse() + u("cmd_papeterie.php3")},
                               &corps));
      QVERIFY2(corps.contains(u("Commande refusée : la quantité de l'article A12")), qPrintable(panier + corps.right(2000)));
      QVERIFY2(!corps.contains(u("Bon de Commande\" size")) && !corps.contains(u("OUI je confirme")), panier);
    }
  }

  // A table the query cannot read: the page says so instead of an empty list.
  void failedQueryIsTold() {
    QVERIFY(base_.execute("USE papeterie; RENAME TABLE produit TO produit_ailleurs;") == 0);
    const QString corps = liste({});
    QVERIFY(base_.execute("USE papeterie; RENAME TABLE produit_ailleurs TO produit;") == 0);
    QVERIFY2(corps.contains(u("Erreur durant la lecture des produits.")), qPrintable(corps.right(2000)));
  }

  // sqlmap, batch and time-limited, finds no injection in the list page's
  // criteria, sort column and product key.
  void sqlmapFindsNoInjection() {
    const QString a = php_.adresse();
    const QList<QStringList> cibles = {
        {u("-u"), a + u("Btq_papeterie.php3?tri=code"), u("--data=code=A12&selcode==&code_cat=PAP&prix=5&selprix=<"),
         u("-p"), u("tri,code,selcode,code_cat,prix")},
        {u("-u"), a + u("Btq_papeterie.php3?tri=code&zocase_clef=A12"), u("-p"), u("zocase_clef")},
    };
    for (const QStringList &cible : cibles) {
      const QString verdict = zo::test::verdictSqlmap(cible, {u("--timeout=10")}, 45000);
      QVERIFY2(verdict.isEmpty(), qPrintable(verdict));
    }
  }
};

QTEST_GUILESS_MAIN(TstProduits)
#include "tst_site.moc"
