// The shop on its real consumers: the model's MySQL script loaded into a
// private MariaDB, the shop written by the driver's shop (the rate shipping
// in the site, the amount shipping in its folder "montant"), served by PHP
// 8.2's built-in server and visited in headless Chromium; the list page's
// parameters probed by hand and by sqlmap; the start page's visits counted
// under parallel requests. Every server, browser and
// scanner run has a time limit and is stopped at the end.

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "environnement.h"
#include "fichemld.h"
#include "litteral.h"
#include "modeleboutique.h"
#include "principal.h"
#include "profil.h"
#include "serveurmariadb.h"
#include "serveurphp.h"
#include "texte.h"
#include "sqlmap.h"

using namespace zo;

namespace {

using zo::utf8;

}  // namespace

class TstProduits : public QObject {
  Q_OBJECT
 private:
  EnvironnementTest env_;
  ServeurMariaDb base_;
  ServeurPhp php_;
  QString site_;

  // The shop written by the driver into `dossier`; `colonnes`: the
  // reference, description, price and shipping boxes as typed.
  bool genere(const QString &dossier, const QString &port,
              const QStringList &colonnes = {utf8("code"), utf8("nom"), utf8("prix"), utf8("port")}) {
    QDir().mkpath(dossier);
    // The terms of sale make the order form ask for their acceptance.
    EnvironnementTest::ecritOctets(QDir(dossier).filePath(utf8("conditions.txt")), "Conditions de vente.\r\n");
    const auto r = EnvironnementTest::lanceDriver(
        {utf8("shop"), env_.chemin(utf8("papeterie.mld")), dossier, utf8("--produits=produit"),
         utf8("--reference=") + colonnes[0], utf8("--descriptif=") + colonnes[1], utf8("--prix=") + colonnes[2],
         utf8("--port=") + colonnes[3], port});
    if (r.code != 0) qWarning("%s", qPrintable(r.sortie + r.erreurs));
    return r.code == 0;
  }

  // The list page's body for a request made with curl.
  QString liste(const QStringList &arguments) {
    QString corps;
    ServeurPhp::curl(arguments + QStringList{php_.adresse() + utf8("Btq_papeterie.php3")}, &corps);
    return corps;
  }
  static int produits(const QString &corps) { return corps.count(utf8("TYPE='checkbox'")); }

 private Q_SLOTS:
  void initTestCase() {
    const QString manque = Scenario::prerequisSite();
    QVERIFY2(manque.isEmpty(), qPrintable(manque));
    const QString erreur = base_.demarre();
    QVERIFY2(erreur.isEmpty(), qPrintable(erreur));

    const QString modele = env_.chemin(utf8("papeterie.mld"));
    QVERIFY(EnvironnementTest::ecritOctets(modele, encodeFichesMLD(zo::test::modeleBoutique())));
    const QList<QPair<const char *, QString>> web = {
        {"Couleur", utf8("000080")}, {"CouleurFond", utf8("FFFFE0")}, {"CouleurTextes", utf8("000000")},
        {"Photo", utf8("Photo")},    {"TypePhoto", utf8("Page")},     {"Sens", utf8("Horizontal")},
        {"mysql_local_user", utf8("zolocal")}, {"mysql_local_pwd", utf8("l0cal")}, {"Compteurs", utf8("Oui")}};
    for (const auto &[cle, valeur] : web) QVERIFY(EcritCle(utf8("Web"), utf8(cle), valeur));
    const QList<QPair<const char *, QString>> boutique = {
        {"societe", utf8("Papeterie Zo")}, {"email", utf8("ventes@exemple.fr")}, {"Conditions", utf8("Bouton")}};
    for (const auto &[cle, valeur] : boutique) QVERIFY(EcritCle(utf8("Boutique"), utf8(cle), valeur));

    const QString script = env_.chemin(utf8("papeterie.sql"));
    const QString chargement = base_.chargeScriptModele(modele, script);
    QVERIFY2(chargement.isEmpty(), qPrintable(chargement));
    QString sortie;
    QVERIFY2(base_.execute(utf8("USE papeterie;"
                             "INSERT INTO categorie (code_cat, rayon) VALUES ('PAP','Papeterie'),('LIV','Livres');"
                             "INSERT INTO produit (code, variante, code_cat, parution, prix, solde, nom, nom_suite, port, photo, "
                             "`code promo`, `l'etat`, tri) VALUES "
                             "('A12','V1','PAP','2020-05-01',1.50,'N','Stylo','Bleu',2,'','P1','neuf','x'),"
                             "('B07','V2','PAP','2019-01-10',10.00,'Y','Cahier','96 pages',5,'cahier.jpg','P0','usage','y'),"
                             "('C01','V1','PAP','2023-03-03',3.20,'N','Pull d''hiver','',0,NULL,'P0','usage','y'),"
                             "('D02','V1','LIV','2020-01-01',2.00,'N','<script>alert(1)</script>','',0,NULL,'P0','usage','y'),"
                             "('E05','V2','PAP','2018-06-06',12.00,'N','Agenda','',1,NULL,'P0','usage','y'),"
                             "('F03','V1','LIV','2020-02-02',1.15,'N','Gomme','',0,NULL,'P0','usage','y'),"
                             "('G04','V1','LIV','2020-02-02',0.50,'N','Crayon','',0,NULL,'P0','usage','y');")
                               .toUtf8(),
                           &sortie) == 0,
             qPrintable(sortie));

    QVERIFY2(base_.execute("CREATE USER 'zolocal'@'localhost' IDENTIFIED BY 'l0cal';"
                           "GRANT ALL ON papeterie.* TO 'zolocal'@'localhost';",
                           &sortie) == 0,
             qPrintable(sortie));

    site_ = env_.chemin(utf8("site"));
    QVERIFY(genere(site_, utf8("--taux")));
    QVERIFY(genere(QDir(site_).filePath(utf8("montant")), utf8("--montant")));
    // The boxes typed in capitals, as the model shows the columns.
    QVERIFY(genere(QDir(site_).filePath(utf8("majuscules")), utf8("--taux"),
                   {utf8("CODE"), utf8("NOM"), utf8("PRIX"), utf8("PORT")}));
    const QString e = php_.demarre(site_, base_.socket());
    QVERIFY2(e.isEmpty(), qPrintable(e));
  }
  void cleanupTestCase() {
    php_.arrete();
    base_.arrete();
  }

  void visitAndOrder() {
    QString sortie;
    const bool ok = Scenario::lance(utf8("web_produits/boutique.js"), {php_.adresse()}, &sortie);
    QVERIFY2(ok, qPrintable(sortie + utf8("\n--- php ---\n") + php_.journal()));
  }

  // A sort column or a comparison made of SQL changes nothing: the default
  // sort, the comparison "=", every row or none, and no error; criteria on
  // the key's second column and on columns named with a blank, a quote or
  // like the sort parameter narrow the list. A number or date criterion is
  // compared as its column stores it (more decimals than the price, a day
  // and month without their zeros); one that is no number or no date
  // ("12,5", that the database would read 12) is refused in place of the
  // list, naming the field with what was typed.
  void forgedParametersChangeNothing() {
    const QString tous = liste({});
    QCOMPARE(produits(tous), 7);
    struct Cas {
      QStringList arguments;
      int attendus;
      QString refus = {};  // the refusal's start, when the search is refused
    };
    const QList<Cas> cas = {
        {{utf8("--data-urlencode"), utf8("tri=code desc,(select 1)")}, 7},
        {{utf8("-G"), utf8("--data-urlencode"), utf8("tri=code` desc")}, 7},
        {{utf8("-G"), utf8("--data-urlencode"), utf8("zocase_clef=A12")}, 1},
        {{utf8("--data-urlencode"), utf8("zc_solde=Y")}, 1},
        {{utf8("--data-urlencode"), utf8("zc_prix=1"), utf8("--data-urlencode"), utf8("selprix=or 1=1 --")}, 0},
        {{utf8("--data-urlencode"), utf8("zc_code='or''='")}, 0},
        {{utf8("--data-urlencode"), utf8("zc_code=A12' or '1'='1")}, 0, utf8("<B>Code</B> : au plus 8 caractères sont acceptés (14 tapés).")},
        {{utf8("-G"), utf8("--data-urlencode"), utf8("zocase_clef=' or 1=1 -- ")}, 0},
        {{utf8("--data-urlencode"), utf8("zc_parution='or 1=1--"), utf8("--data-urlencode"), utf8("selparution=<")},
         0,
         utf8("<B>Parution</B> (« &#039;or 1=1-- ») : une date du calendrier est attendue")},
        {{utf8("--data-urlencode"), utf8("zc_parution=' or 1=1 -- "), utf8("--data-urlencode"), utf8("selparution=<")},
         0,
         utf8("<B>Parution</B> : au plus 10 caractères sont acceptés (11 tapés).")},
        // A price with a decimal comma, which the database reads 12, is refused; with a point it is read as typed.
        {{utf8("--data-urlencode"), utf8("zc_prix=12,5"), utf8("--data-urlencode"), utf8("selprix=<")},
         0,
         utf8("<B>Prix</B> (« 12,5 ») : un nombre est attendu, avec un point avant les décimales (12.50).")},
        {{utf8("--data-urlencode"), utf8("zc_prix=12.5"), utf8("--data-urlencode"), utf8("selprix=<")}, 7},
        // A criterion longer than its column can hold is refused, named without being shown.
        {{utf8("--data-urlencode"), utf8("zc_prix=1234567890.12"), utf8("--data-urlencode"), utf8("selprix=<")},
         0,
         utf8("<B>Prix</B> : au plus 12 caractères sont acceptés (13 tapés).")},
        {{utf8("--data-urlencode"), utf8("zc_code=A12456789")}, 0, utf8("<B>Code</B> : au plus 8 caractères sont acceptés (9 tapés).")},
        {{utf8("--data-urlencode"), utf8("zc_code=A1245678")}, 0},
        {{utf8("--data-urlencode"), utf8("zc_prix=2.005"), utf8("--data-urlencode"), utf8("selprix=<")}, 4},
        {{utf8("--data-urlencode"), utf8("zc_parution=1/5/2020"), utf8("--data-urlencode"), utf8("selparution==")}, 1},
        {{utf8("--data-urlencode"), utf8("zc_parution=//"), utf8("--data-urlencode"), utf8("selparution=<")}, 7},
        // Every column of the two-column key is a criterion.
        {{utf8("--data-urlencode"), utf8("zc_variante=V2"), utf8("--data-urlencode"), utf8("selvariante==")}, 2},
        {{utf8("--data-urlencode"), utf8("zc_code=C"), utf8("--data-urlencode"), utf8("selcode=>"), utf8("--data-urlencode"),
          utf8("zc_variante=V2"), utf8("--data-urlencode"), utf8("selvariante==")},
         1},
        // Criteria on columns named with blanks, a quote, or like the sort.
        {{utf8("--data-urlencode"), utf8("zc_code-0020promo=P1"), utf8("--data-urlencode"),
          utf8("selcode-0020promo==")},
         1},
        {{utf8("--data-urlencode"), utf8("zc_l-0027etat=neuf"), utf8("--data-urlencode"), utf8("sell-0027etat==")}, 1},
        {{utf8("--data-urlencode"), utf8("tri=prix"), utf8("--data-urlencode"), utf8("zc_tri=x"), utf8("--data-urlencode"),
          utf8("seltri==")},
         1},
    };
    for (const Cas &c : cas) {
      const QString corps = liste(c.arguments);
      QVERIFY2(!corps.contains(utf8("Erreur durant la lecture des produits.")), qPrintable(c.arguments.join(utf8(" "))));
      QVERIFY2(c.refus.isEmpty() ? !corps.contains(utf8("Recherche refusée"))
                                 : corps.contains(utf8("Recherche refusée :</B><BR>") + c.refus),
               qPrintable(c.arguments.join(utf8(" ")) + utf8(": ") + corps.right(1500)));
      QVERIFY2(produits(corps) == c.attendus, qPrintable(c.arguments.join(utf8(" ")) + utf8(": ") + QString::number(produits(corps))));
    }
    QVERIFY2(!php_.journal().contains(utf8("Fatal")), qPrintable(php_.journal()));
  }

  // The order read from the product table by the basket's keys (zocase_cpt
  // 1 to 7 in the order of insertion): amounts rounded to the hundredth,
  // below 1.00 in the same shape, the largest quantity billed as shown, an
  // unknown key left out, a product named twice on one line with its
  // quantities added; a quantity that is not a whole number from 1 to 9999,
  // for one entry or for a product's sum, refuses the order: the message
  // (a long quantity cut to its start), no order, no form; so does a basket
  // that orders no product.
  void orderAmountsOnTheServer() {
    const QString blancs(56, QLatin1Char(' '));
    const QList<QPair<QString, QStringList>> cas = {
        {utf8("6=1"), {utf8("|F03/V1________|Gomme___________________________________|___1_|_______1.15|__________1.15|")}},
        {utf8("7=3"), {utf8("|G04/V1________|Crayon__________________________________|___3_|_______0.50|__________1.50|")}},
        {utf8("1=9999&99=1"),
         {utf8("|A12/V1________|Stylo___________________________________|9999_|_______1.50|______14998.50|"),
          blancs + utf8("| Montant Total : |______14998.50|")}},
        {utf8("2=2"),
         {blancs + utf8("| Montant Total : |_________20.00|"), blancs + utf8("| Frais de port : |__________1.00|"),
          blancs + utf8("|       A PAYER : |_________21.00|")}},
        // A product named twice is one line with the quantities added.
        {utf8("6=1&6=2"), {utf8("|F03/V1________|Gomme___________________________________|___3_|_______1.15|__________3.45|")}},
    };
    for (const auto &[panier, lignes] : cas) {
      QString corps;
      QVERIFY(ServeurPhp::curl({utf8("-G"), utf8("--data-urlencode"), utf8("zocase_panier=") + panier,
                                php_.adresse() + utf8("cmd_papeterie.php3")},
                               &corps));
      const QRegularExpressionMatch m = QRegularExpression(utf8("NAME=\"=Bon de Commande\" size=80 VALUE=\"([^\"]*)\"")).match(corps);
      QVERIFY2(m.hasMatch(), qPrintable(corps.right(2000)));
      const QString bdc = m.captured(1);
      for (const QString &ligne : lignes) QVERIFY2(bdc.contains(utf8("\n") + ligne + utf8("\n")), qPrintable(panier + utf8(":\n") + bdc));
      QCOMPARE(bdc.count(utf8("\n|")), 2);
    }
    for (const char *panier : {"1=-2", "1=1,5", "1=abc", "1=x&99=1", "1=0", "1=10000", "1=99999999999999999999",
                               "6=1&1=2.5", "1=9999&1=9999&1=9999", "1=9998&1=2", "1=2&1=x"}) {
      QString corps;
      QVERIFY(ServeurPhp::curl({utf8("-G"), utf8("--data-urlencode"), utf8("zocase_panier=") + utf8(panier),
                                php_.adresse() + utf8("cmd_papeterie.php3")},
                               &corps));
      QVERIFY2(corps.contains(utf8("Commande refusée : la quantité de l'article A12/V1")), qPrintable(utf8(panier) + corps.right(2000)));
      QVERIFY2(!corps.contains(utf8("Bon de Commande\" size")) && !corps.contains(utf8("OUI je confirme")), panier);
    }
    // A quantity of a megabyte comes back as its first 12 characters.
    QString corps;
    const QString fichier = env_.chemin(utf8("quantite.txt"));
    QVERIFY(EnvironnementTest::ecritOctets(fichier, "zocase_panier=1%3D" + QByteArray(1 << 20, '7') + "x"));
    QVERIFY(ServeurPhp::curl({utf8("--data-binary"), utf8("@") + fichier, php_.adresse() + utf8("cmd_papeterie.php3")}, &corps));
    QVERIFY2(corps.contains(utf8("l'article A12/V1 (") + QString(12, QLatin1Char('7')) + QChar(0x85) + utf8(") doit")) &&
                 !corps.contains(QString(13, QLatin1Char('7'))),
             qPrintable(corps.right(2000)));
    // No product ordered: nothing to confirm.
    for (const char *panier : {"", "99=1", "99=2&98=1"}) {
      QVERIFY(ServeurPhp::curl({utf8("-G"), utf8("--data-urlencode"), utf8("zocase_panier=") + utf8(panier),
                                php_.adresse() + utf8("cmd_papeterie.php3")},
                               &corps));
      QVERIFY2(corps.contains(utf8("Commande refusée : le panier ne contient aucun article.")), qPrintable(utf8(panier) + corps.right(2000)));
      QVERIFY2(!corps.contains(utf8("Bon de Commande\" size")) && !corps.contains(utf8("OUI je confirme")), panier);
    }
  }

  // The order page's work is bounded by what the shop allows: a basket of
  // more than 1000 lines (here 200,000 unknown keys) is refused before any
  // query, quickly; one of 1000 unknown keys is read in one query, orders
  // nothing and offers nothing to confirm.
  void longBasketsAreBounded() {
    const auto questions = [this] {
      return base_.lignes(utf8("SHOW GLOBAL STATUS LIKE 'Questions'")).value(0).section(QLatin1Char('|'), 1).toLongLong();
    };
    const auto panier = [](int n) {
      QStringList l;
      for (int i = 0; i < n; ++i) l << QString::number(100000 + i) + utf8("=1");
      return l.join(QLatin1Char('&'));
    };
    struct Cas {
      int lignes;
      bool refuse;
      qint64 requetesMax;  // the status queries themselves included
    };
    for (const Cas &c : {Cas{200000, true, 3}, Cas{1001, true, 3}, Cas{1000, false, 12}}) {
      const QString fichier = env_.chemin(utf8("panier.txt"));
      QVERIFY(EnvironnementTest::ecritOctets(fichier, panier(c.lignes).toLatin1()));
      const qint64 avant = questions();
      QElapsedTimer chrono;
      chrono.start();
      QString corps;
      QVERIFY(ServeurPhp::curl({utf8("--data-urlencode"), utf8("zocase_panier@") + fichier,
                                php_.adresse() + utf8("cmd_papeterie.php3")},
                               &corps));
      const qint64 ms = chrono.elapsed();
      const qint64 requetes = questions() - avant;
      const QString cas = QString::number(c.lignes) + utf8(" lignes : ");
      // The query count proves the bound; the time only catches a runaway
      // (the suite runs its servers and browsers side by side on a loaded
      // machine, where 200,000 posted lines alone take seconds to parse).
      QVERIFY2(ms < 30000, qPrintable(cas + QString::number(ms) + utf8(" ms")));
      QVERIFY2(requetes <= c.requetesMax, qPrintable(cas + QString::number(requetes) + utf8(" requêtes")));
      QVERIFY2(corps.contains(utf8("Commande refusée : le panier compte plus de 1000 lignes.")) == c.refuse,
               qPrintable(cas + corps.right(1500)));
      QVERIFY2(corps.contains(utf8("le panier ne contient aucun article")) != c.refuse && !corps.contains(utf8("OUI je confirme")),
               qPrintable(cas + corps.right(1500)));
    }
  }

  // The list page answers in proportion to what the shop allows, not to
  // what was posted: criteria of a million characters and a million digits
  // are refused, named without being shown, and carried in no sort link.
  void longCriteriaAreRefused() {
    const QString fichier = env_.chemin(utf8("criteres.txt"));
    const QByteArray envoi = "zc_code=" + QByteArray(1000000, 'x') + "&zc_prix=" + QByteArray(1000000, '9') + "&selprix=%3C";
    QVERIFY(EnvironnementTest::ecritOctets(fichier, envoi));
    QElapsedTimer chrono;
    chrono.start();
    const QString corps = liste({utf8("--data-binary"), utf8("@") + fichier});
    // Only a runaway: the servers share a loaded machine.
    QVERIFY2(chrono.elapsed() < 30000, qPrintable(QString::number(chrono.elapsed()) + utf8(" ms")));
    QVERIFY2(corps.contains(utf8("Recherche refusée :</B><BR><B>Code</B> : au plus 8 caractères sont acceptés (1000000 tapés).<BR>"
                                 "<B>Prix</B> : au plus 12 caractères sont acceptés (1000000 tapés).")),
             qPrintable(corps.right(1500)));
    QVERIFY2(corps.size() < 20000 && !corps.contains(utf8("xxxxxxxxx")) && !corps.contains(utf8("999999999")) &&
                 produits(corps) == 0,
             qPrintable(QString::number(corps.size()) + utf8(" : ") + corps.right(1500)));
  }

  // Visits of the start page made at the same time, on a server whose
  // workers answer together, are all counted: 120 requests, 30 at a time.
  void parallelVisitsAreAllCounted() {
    ServeurPhp parallele;
    const QString e = parallele.demarre(site_, base_.socket(), 4);
    QVERIFY2(e.isEmpty(), qPrintable(e));
    const auto compte = [this] { return base_.lignes(utf8("SELECT zocase_btq FROM papeterie.zocase_cpts")).value(0).toInt(); };
    const int avant = compte();
    QVERIFY(avant > 0);
    QStringList arguments = {utf8("--parallel"), utf8("--parallel-immediate"), utf8("--parallel-max"), utf8("30")};
    for (int i = 0; i < 120; ++i) arguments << parallele.adresse() + utf8("btqvide.php3");
    QString corps;
    QVERIFY(ServeurPhp::curl(arguments, &corps));
    parallele.arrete();
    QVERIFY2(corps.count(QRegularExpression(utf8("<B>\\d{8}</B>"))) == 120, qPrintable(corps.right(1500) + parallele.journal()));
    QCOMPARE(compte(), avant + 120);
  }

  // The shop's PHP pages refuse to be framed by another site.
  void pagesRefuseOtherSitesFrames() {
    for (const char *page : {"Btq_papeterie.php3", "cmd_papeterie.php3", "Boutiq.php3"}) {
      QString entetes;
      QVERIFY(ServeurPhp::curl({utf8("-D"), utf8("-"), utf8("-o"), utf8("/dev/null"), php_.adresse() + utf8(page)}, &entetes));
      QVERIFY2(entetes.contains(utf8("X-Frame-Options: SAMEORIGIN\r\n")), qPrintable(utf8(page) + utf8(": ") + entetes));
    }
  }

  // A table the query cannot read: the page says so instead of an empty list.
  void failedQueryIsTold() {
    QVERIFY(base_.execute("USE papeterie; RENAME TABLE produit TO produit_ailleurs;") == 0);
    const QString corps = liste({});
    QVERIFY(base_.execute("USE papeterie; RENAME TABLE produit_ailleurs TO produit;") == 0);
    QVERIFY2(corps.contains(utf8("Erreur durant la lecture des produits.")), qPrintable(corps.right(2000)));
  }

  // Two products whose key differs by its second column only (added last:
  // zocase_cpt 8 and 9): the basket's entries written by the list page, the
  // order's lines and its text copy name both columns of each. Two products
  // whose key columns joined by "/" would read alike are told apart, on the
  // page and in the text copy padded with "_": a part holding the "/" ("Q/",
  // "b" and "Q", "/b"), ending with "_" ("A", "1_" and "A", "1") or
  // beginning with a blank (" A", "1") is quoted.
  void compoundKeyNamesEachLine() {
    QString sortie;
    // The client speaks latin1 (MariaDB's Windows-1252).
    QVERIFY2(base_.execute(versAnsi(utf8("USE papeterie; INSERT INTO produit (code, variante, code_cat, parution, prix, solde, nom, "
                                         "port, `code promo`, `l'etat`, tri) VALUES "
                                         "('RÉF-Œ€1','L1','PAP','2020-01-01',1.00,'N','Encre',0,'P0','neuf','z'),"
                                         "('RÉF-Œ€1','L2','PAP','2020-01-01',2.00,'N','Encre',0,'P0','neuf','z');"
                                         "INSERT INTO produit (zocase_cpt, code, variante, code_cat, parution, prix, solde, nom, "
                                         "port, `code promo`, `l'etat`, tri) VALUES "
                                         "(110,'Q/','b','PAP','2020-01-01',1.00,'N','Colle',0,'P0','neuf','z'),"
                                         "(111,'Q','/b','PAP','2020-01-01',1.00,'N','Colle',0,'P0','neuf','z'),"
                                         "(112,'A','1','PAP','2020-01-01',1.00,'N','Colle',0,'P0','neuf','z'),"
                                         "(113,'A','1_','PAP','2020-01-01',1.00,'N','Colle',0,'P0','neuf','z'),"
                                         "(114,' A','1','PAP','2020-01-01',1.00,'N','Colle',0,'P0','neuf','z');")),
                           &sortie) == 0,
             qPrintable(sortie));
    const QString ref = QString::fromLatin1(versAnsi(utf8("RÉF-Œ€1")));
    const QString liste = this->liste({utf8("--data-urlencode"), utf8("zc_code=R"), utf8("--data-urlencode"), utf8("selcode=>")});
    QCOMPARE(produits(liste), 2);
    const QString clef = QString::fromLatin1(versAnsi(utf8("RÉF-Œ€1")).toPercentEncoding());
    QString commande;
    QVERIFY(ServeurPhp::curl({utf8("-G"), utf8("--data-urlencode"), utf8("zocase_panier=8=1&9=2"),
                              php_.adresse() + utf8("cmd_papeterie.php3")},
                             &commande));
    const QString barres = this->liste({});
    QString commandeBarres;
    QVERIFY(ServeurPhp::curl({utf8("-G"), utf8("--data-urlencode"), utf8("zocase_panier=110=1&111=2&112=1&113=1&114=1"),
                              php_.adresse() + utf8("cmd_papeterie.php3")},
                             &commandeBarres));
    const QList<QPair<QString, QString>> cas = {
        {barres, utf8("new top.Item('\\&quot;Q/\\&quot;/b','Colle',")},
        {barres, utf8("new top.Item('Q/\\&quot;/b\\&quot;','Colle',")},
        {commandeBarres, utf8("'>&quot;Q/&quot;/b</A>")},
        {commandeBarres, utf8("'>Q/&quot;/b&quot;</A>")},
        {commandeBarres, utf8("\n|&quot;Q/&quot;/b________|Colle")},
        {commandeBarres, utf8("\n|Q/&quot;/b&quot;________|Colle")},
        {commandeBarres, utf8("'>A/1</A>")},
        {commandeBarres, utf8("'>A/&quot;1_&quot;</A>")},
        {commandeBarres, utf8("'>&quot; A&quot;/1</A>")},
        {commandeBarres, utf8("\n|A/1___________|Colle")},
        {commandeBarres, utf8("\n|A/&quot;1_&quot;________|Colle")},
        {commandeBarres, utf8("\n|&quot; A&quot;/1________|Colle")},
        {liste, utf8("new top.Item('") + ref + utf8("/L1','Encre',")},
        {liste, utf8("new top.Item('") + ref + utf8("/L2','Encre',")},
        {commande, utf8("&amp;zocase_clef=") + clef + utf8("'>") + ref + utf8("/L1</A>")},
        {commande, utf8("&amp;zocase_clef=") + clef + utf8("'>") + ref + utf8("/L2</A>")},
        {commande, utf8("\n|") + ref + utf8("/L1____|Encre___________________________________|___1_|_______1.00|__________1.00|\n")},
        {commande, utf8("\n|") + ref + utf8("/L2____|Encre___________________________________|___2_|_______2.00|__________4.00|\n")},
    };
    for (const auto &[corps, attendu] : cas) QVERIFY2(corps.contains(attendu), qPrintable(attendu + utf8("\n") + corps.right(3000)));
  }

  // The connection file's naming of a product, run by PHP on parts given
  // as bytes: a lone reference is quoted as a part is (a quote; a "_" at its
  // end; a blank at either end; anywhere, a control, a no-break space, a soft
  // hyphen or a second blank, each written by its code, as is a "<" in a
  // quoted part) but for "/", which only separates parts.
  void loneReferenceIsQuotedAsAPart() {
    const QList<QPair<QByteArrayList, QByteArray>> cas = {
        {{"A_"}, "\"A_\""},         {{"a/b"}, "a/b"},          {{"a\"b"}, "\"a\"\"b\""},
        {{"\xA0" "A"}, "\"<A0>A\""},  {{"A\t"}, "\"A<09>\""},     {{"A B"}, "A B"},
        {{"A_B"}, "A_B"},             {{"a/b", "c_"}, "\"a/b\"/\"c_\""},
        {{"A1\xAD", "V1"}, "\"A1<AD>\"/V1"}, {{"A\xAD" "B"}, "\"A<AD>B\""}, {{"A\xA0" "B"}, "\"A<A0>B\""},
        {{"A  B"}, "\"A <20>B\""},     {{"A   B"}, "\"A <20><20>B\""}, {{"a<b"}, "a<b"},
        {{" a<b"}, "\" a<3C>b\""},     {{"a\"<"}, "\"a\"\"<3C>\""},
    };
    for (const auto &[parties, attendu] : cas) {
      QStringList arguments = {utf8("-r"), utf8("require $argv[1]; echo zocase_reference(array_map('hex2bin', array_slice($argv, 2)));"),
                               QDir(site_).filePath(utf8("zocase_connexion_papeterie.php"))};
      for (const QByteArray &partie : parties) arguments << QString::fromLatin1(partie.toHex());
      QProcess php;
      php.start(utf8("php"), arguments);
      QVERIFY(php.waitForFinished(20000));
      QCOMPARE(php.readAllStandardOutput(), attendu);
    }
  }

  // The order reaches the visitor's mail client as its text: courriel.js
  // orders a product whose reference and description hold "&", "+", accents
  // and the euro sign (price 2.50, shipping 10 %), then products whose codes
  // read alike but for a soft hyphen, a no-break space or a second blank.
  void orderReachesTheMailClient() {
    QString sortie;
    QVERIFY2(base_.execute(versAnsi(utf8("USE papeterie; INSERT INTO produit (code, variante, code_cat, parution, prix, solde, nom, "
                                         "port, `code promo`, `l'etat`, tri) VALUES "
                                         "('R&D+1','V1','PAP','2020-01-01',2.50,'N','Encre & joli+C é €',10,'P0','neuf','z');"
                                         "INSERT INTO produit (zocase_cpt, code, variante, code_cat, parution, prix, solde, nom, "
                                         "port, `code promo`, `l'etat`, tri) SELECT n, c, 'V1', 'PAP', '2020-01-01', 1.00, 'N', 'Colle', "
                                         "0, 'P0', 'neuf', 'z' FROM (SELECT 120 n, 'A1' c UNION ALL SELECT 121, CONCAT('A1', CHAR(173 USING latin1)) "
                                         "UNION ALL SELECT 122, 'A B' UNION ALL SELECT 123, CONCAT('A', CHAR(160 USING latin1), 'B') "
                                         "UNION ALL SELECT 124, 'A  B') sosies;")),
                           &sortie) == 0,
             qPrintable(sortie));
    const bool ok = Scenario::lance(utf8("web_produits/courriel.js"), {php_.adresse()}, &sortie);
    QVERIFY2(ok, qPrintable(sortie + utf8("\n--- php ---\n") + php_.journal()));
  }

  // The order's amounts are exact whatever the price's width (the column
  // widened here to a Num of 18 digits; the pages read the price as text):
  // the unit price, the line, the total, the shipping as a rate and as an
  // amount and the sum to pay, on the page and in its text copy; a negative
  // line takes the total below zero to the cent. In the text copy a figure
  // wider than its column widens the column, its frames and the totals' box
  // with it, so that every bar stands on the frame's "+"; a description's
  // line break is a blank there, its line kept whole.
  void amountsAreExactForAnyWidth() {
    QString sortie;
    QVERIFY2(base_.execute("USE papeterie; ALTER TABLE produit MODIFY prix DECIMAL(20,2);"
                           "INSERT INTO produit (zocase_cpt, code, variante, code_cat, parution, prix, solde, nom, port, "
                           "`code promo`, `l'etat`, tri) VALUES "
                           "(100,'H18','V1','PAP','2020-01-01',123456789012345678.99,'N','Coffre',5,'P0','neuf','z'),"
                           "(101,'X01','V1','PAP','2020-01-01',-20.01,'N','Remise',0,'P0','neuf','z'),"
                           "(102,'N01','V1','PAP','2020-01-01',50000000000.00,'N',CONCAT('Ligne 1',CHAR(13),CHAR(10),'Ligne 2'),"
                           "0,'P0','neuf','z');",
                           &sortie) == 0,
             qPrintable(sortie));
    struct Cas {
      const char *dossier, *panier, *ligne, *montantLigne, *total, *port, *payer;
      int libelle, montant;  // the widths of the totals' labels and of the amounts in the text copy
    };
    const Cas cas[] = {
        {"", "100=3", "|H18/V1________|Coffre__________________________________|___3_|123456789012345678.99|",
         "370370367037037036.97", "370370367037037036.97", "18518518351851851.85", "388888885388888888.82", 25, 21},
        {"montant/", "100=3", "|H18/V1________|Coffre__________________________________|___3_|123456789012345678.99|",
         "370370367037037036.97", "370370367037037036.97", "15.00", "370370367037037051.97", 25, 21},
        {"", "101=1&2=2", "|X01/V1________|Remise__________________________________|___1_|_____-20.01|", "-20.01", "-0.01",
         "1.00", "0.99", 15, 14},
        {"", "102=2", "|N01/V1________|Ligne 1 Ligne 2_________________________|___2_|50000000000.00|", "100000000000.00",
         "100000000000.00", "0.00", "100000000000.00", 18, 15},
    };
    const QString blancs(56, QLatin1Char(' '));
    // An amount as the text copy shows it, in `largeur` places or more; the
    // page shows it in 14.
    const auto montant = [](const char *m, int largeur = 14) { return utf8(m).rightJustified(largeur, QLatin1Char('_')); };
    for (const Cas &c : cas) {
      QString corps;
      QVERIFY(ServeurPhp::curl({utf8("-G"), utf8("--data-urlencode"), utf8("zocase_panier=") + utf8(c.panier),
                                php_.adresse() + utf8(c.dossier) + utf8("cmd_papeterie.php3")},
                               &corps));
      const QString bdc = QRegularExpression(utf8("NAME=\"=Bon de Commande\" size=80 VALUE=\"([^\"]*)\"")).match(corps).captured(1);
      const QString quoi = utf8(c.dossier) + utf8(c.panier) + utf8(":\n");
      QVERIFY2(bdc.contains(utf8("\n") + utf8(c.ligne) + montant(c.montantLigne, c.montant) + utf8("|\n")), qPrintable(quoi + bdc));
      QVERIFY2(corps.contains(utf8("align=center>") + montant(c.montantLigne) + utf8(" ")), qPrintable(quoi + corps.right(3000)));
      for (const auto &[libelle, attendu] : {std::pair{"Montant Total :", c.total}, {"Frais de port :", c.port}, {"A PAYER :", c.payer}}) {
        const QString quoiTotal = quoi + utf8(libelle) + utf8(" ") + utf8(attendu) + utf8("\n");
        QVERIFY2(bdc.contains(blancs + utf8("| ") + utf8(libelle).rightJustified(c.libelle) + utf8(" |") + montant(attendu, c.montant) +
                              utf8("|\n")),
                 qPrintable(quoiTotal + bdc));
        const QRegularExpression cellule(QRegularExpression::escape(utf8(libelle)) + utf8("(?:</[bB]>)?</FONT></TD>\\s*<TD[^>]*>([^ <]*) "));
        QVERIFY2(cellule.match(corps).captured(1) == montant(attendu), qPrintable(quoiTotal + corps.right(3000)));
      }
      // Every line as long as the frame, every bar on one of its "+".
      const QStringList lignes = bdc.split(QLatin1Char('\n'));
      QVERIFY2(lignes.size() > 3 && lignes.first().isEmpty() && lignes.last().isEmpty(), qPrintable(quoi + bdc));
      const QString cadre = lignes[1];
      for (const QString &ligne : lignes.mid(1, lignes.size() - 2)) {
        bool alignee = ligne.size() == cadre.size();
        for (qsizetype i = 0; alignee && i < ligne.size(); ++i)
          if (ligne[i] == QLatin1Char('|') || ligne[i] == QLatin1Char('+')) alignee = cadre[i] == QLatin1Char('+');
        QVERIFY2(alignee, qPrintable(quoi + ligne + utf8("\n") + bdc));
      }
    }
  }

  // sqlmap, batch and time-limited, finds no injection in the list page's
  // criteria, sort column and product key.
  void sqlmapFindsNoInjection() {
    const QString a = php_.adresse();
    const QList<QStringList> cibles = {
        {utf8("-u"), a + utf8("Btq_papeterie.php3?tri=code"), utf8("--data=zc_code=A12&selcode==&zc_code_cat=PAP&zc_prix=5&selprix=<"),
         utf8("-p"), utf8("tri,zc_code,selcode,zc_code_cat,zc_prix")},
        {utf8("-u"), a + utf8("Btq_papeterie.php3?tri=code&zocase_clef=A12"), utf8("-p"), utf8("zocase_clef")},
    };
    for (const QStringList &cible : cibles) {
      const QString verdict = zo::test::verdictSqlmap(cible, {utf8("--timeout=10")}, 45000);
      QVERIFY2(verdict.isEmpty(), qPrintable(verdict));
    }
  }
};

ZO_TEST_GUILESS_MAIN(TstProduits)
#include "tst_site.moc"
