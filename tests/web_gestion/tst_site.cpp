// The table-management site on its real consumers: the model's MySQL script
// loaded into a private MariaDB, the site written by the driver's web-site,
// served by PHP 8.2's built-in server and driven in headless Chromium. The
// counter, the login (the settings' long user and password) and its
// refusals, list/insert/change/delete, escaping of values and of model texts
// and names (with the query site of that model, written with empty
// colours), the account chosen by the visitor's address, an unreachable
// database told apart from a refused login, forged requests, and sqlmap.
// Every server, browser and scanner run has a time limit and is stopped at
// the end.

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "environnement.h"
#include "fichemld.h"
#include "litteral.h"
#include "modelesite.h"
#include "principal.h"
#include "profil.h"
#include "serveurmariadb.h"
#include "serveurphp.h"
#include "sqlmap.h"

using namespace zo;

namespace {

using zo::utf8;

const char kScript[] = "<script>alert(1)</script>";
const char kImage[] = "'><img src=x onerror=alert(2)>";
// The initial account of the settings: 14 and 20 characters.
const char kUser[] = "administrateur";
const char kPwd[] = "Mot2Passe_Vingt_Car!";

}  // namespace

class TstSiteGestion : public QObject {
  Q_OBJECT
 private:
  EnvironnementTest env_;
  ServeurMariaDb base_;
  ServeurPhp php_;
  QString site_;

  // The rows of a query on the site's database.
  QStringList lignes(const QString &requete) { return base_.lignes(QStringLiteral("USE ventes; ") + requete); }

  void scenario(const QString &script, const QStringList &arguments = {}) {
    QString sortie;
    const bool ok = Scenario::lance(script, QStringList{php_.adresse()} + arguments, &sortie);
    QVERIFY2(ok, qPrintable(sortie + QStringLiteral("\n--- php ---\n") + php_.journal()));
  }

  // A session of the access page for requests made with curl from
  // `interface`: the cookie file.
  QString identifie(const QString &interface, const QString &session = QString()) {
    const QString jarre = env_.chemin(QStringLiteral("cookies-") + interface + session);
    QString corps;
    ServeurPhp::curl({QStringLiteral("--interface"), interface, QStringLiteral("-c"), jarre, QStringLiteral("-d"),
                      utf8("user=%1&pwd=%2").arg(utf8(kUser), utf8(kPwd)), php_.adresse() + QStringLiteral("ventes.php3")},
                     &corps);
    return corps.contains(QStringLiteral("<FRAMESET")) ? jarre : QString();
  }

  // The token of the session in `jarre`, as its entry form carries it.
  QString jeton(const QString &interface, const QString &jarre) {
    QString corps;
    ServeurPhp::curl({QStringLiteral("--interface"), interface, QStringLiteral("-b"), jarre,
                      php_.adresse() + QStringLiteral("tbl_client.php3?action=saisir")},
                     &corps);
    return QRegularExpression(QStringLiteral("name=zocase_jeton value='([0-9a-f]{64})'")).match(corps).captured(1);
  }

 private Q_SLOTS:
  void initTestCase() {
    const QString manque = Scenario::prerequisSite();
    QVERIFY2(manque.isEmpty(), qPrintable(manque));
    const QString erreur = base_.demarre();
    QVERIFY2(erreur.isEmpty(), qPrintable(erreur));

    const QString modele = env_.chemin(QStringLiteral("ventes.mld"));
    QVERIFY(EnvironnementTest::ecritOctets(modele, encodeFichesMLD(zo::test::modeleSite())));
    const QList<QPair<const char *, QString>> cles = {
        {"Utilisateurs", utf8("Oui")},        {"Sens", utf8("Vertical")},       {"Compteurs", utf8("Oui")},
        {"LongTotal", utf8("200")},           {"mysql_connect", utf8("localhost")}, {"mysql_base", utf8("zoweb")},
        {"mysql_pwd", utf8("lecture'\\")},    {"mysql_local_user", utf8("zolocal")}, {"mysql_local_pwd", utf8("l0cal")},
        {"Couleur", utf8("000080")},          {"CouleurFond", utf8("FFFFFF")},  {"CouleurTextes", utf8("000000")},
        {"UtilisateurInitial", utf8(kUser)},  {"MotPasseInitial", utf8(kPwd)}};
    for (const auto &[cle, valeur] : cles) QVERIFY(EcritCle(QStringLiteral("Web"), utf8(cle), valeur));

    // The database as the model's MySQL script makes it (options 1 to 3,
    // users and counters from the settings).
    const QString chargement = base_.chargeScriptModele(modele, env_.chemin(QStringLiteral("ventes.sql")));
    QVERIFY2(chargement.isEmpty(), qPrintable(chargement));
    QString sortie;
    // The settings' accounts: the local one may do everything, the
    // configured one only read.
    // The model whose texts need escaping, its own database and sites.
    const QString textes = env_.chemin(QStringLiteral("textes.mld"));
    QVERIFY(EnvironnementTest::ecritOctets(textes, encodeFichesMLD(zo::test::modeleTextes())));
    const QString chargementTextes = base_.chargeScriptModele(textes, env_.chemin(QStringLiteral("textes.sql")));
    QVERIFY2(chargementTextes.isEmpty(), qPrintable(chargementTextes));
    QVERIFY2(base_.execute(QStringLiteral("CREATE USER 'zolocal'@'localhost' IDENTIFIED BY 'l0cal';"
                                          "GRANT ALL ON ventes.* TO 'zolocal'@'localhost';"
                                          "GRANT ALL ON textes.* TO 'zolocal'@'localhost';"
                                          "CREATE USER 'zoweb'@'localhost' IDENTIFIED BY 'lecture''\\\\';"
                                          "GRANT SELECT ON ventes.* TO 'zoweb'@'localhost';"),
                             &sortie) == 0,
             qPrintable(sortie));

    site_ = env_.chemin(QStringLiteral("site"));
    QDir().mkpath(site_);
    const auto r = EnvironnementTest::lanceDriver({QStringLiteral("web-site"), modele, site_});
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    // The same site with a local account the server refuses.
    const QString sansBase = QDir(site_).filePath(QStringLiteral("sansbase"));
    QDir().mkpath(sansBase);
    QVERIFY(EcritCle(QStringLiteral("Web"), QStringLiteral("mysql_local_pwd"), QStringLiteral("faux")));
    const auto rs = EnvironnementTest::lanceDriver({QStringLiteral("web-site"), modele, sansBase});
    QVERIFY2(rs.code == 0, qPrintable(rs.erreurs));
    QVERIFY(EcritCle(QStringLiteral("Web"), QStringLiteral("mysql_local_pwd"), QStringLiteral("l0cal")));
    // The model's texts in both sites, written with the colours left empty.
    for (const char *cle : {"Couleur", "CouleurFond", "CouleurTextes"})
      QVERIFY(EcritCle(QStringLiteral("Web"), utf8(cle), QString()));
    const QString dossierTextes = QDir(site_).filePath(QStringLiteral("textes"));
    QDir().mkpath(dossierTextes);
    for (const char *operation : {"web-site", "web-query"}) {
      const auto rt = EnvironnementTest::lanceDriver({utf8(operation), textes, dossierTextes});
      QVERIFY2(rt.code == 0, qPrintable(rt.erreurs));
    }
    const QString e = php_.demarre(site_, base_.socket());
    QVERIFY2(e.isEmpty(), qPrintable(e));
  }
  void cleanupTestCase() {
    php_.arrete();
    base_.arrete();
  }

  // The first visit of the start page shows 00000001 and leaves 2.
  void counterCountsVisits() {
    QString corps;
    QVERIFY(ServeurPhp::curl({php_.adresse() + QStringLiteral("vide.php3")}, &corps));
    QVERIFY2(corps.contains(QStringLiteral("<B>00000001</B>")), qPrintable(corps + php_.journal()));
    QCOMPARE(lignes(QStringLiteral("SELECT zocase_gest FROM zocase_cpts")), QStringList{utf8("2")});
  }

  void loginFramesAndRefusals() { scenario(QStringLiteral("web_gestion/acces.js")); }

  void maintainTables() {
    QCOMPARE(base_.execute(QStringLiteral("USE ventes; DELETE FROM client; DELETE FROM ligne;"
                                          "INSERT INTO client VALUES (1,'Martin','Lyon','1990-01-02','N',NULL),"
                                          "(2,'Dupont','Paris',NULL,'Y',NULL);"
                                          "INSERT INTO ligne VALUES (10,1,5,NULL),(10,2,7,NULL);")),
             0);
    scenario(QStringLiteral("web_gestion/tables.js"));
    QCOMPARE(lignes(QStringLiteral("SELECT num_cli, nom, ville, ne_le, actif, zocase_cpt IS NOT NULL FROM client "
                                   "ORDER BY num_cli")),
             (QStringList{utf8("3|L'Hôte|Cannes|2001-03-05|Y|1"), utf8("20|Dupont|Paris|NULL|Y|1")}));
    QCOMPARE(lignes(QStringLiteral("SELECT num_cde, num_lig, qte FROM ligne ORDER BY num_lig")),
             (QStringList{utf8("10|1|50"), utf8("10|2|7")}));
  }

  void storedMarkupShowsAsText() {
    QCOMPARE(base_.execute(QStringLiteral("USE ventes; INSERT INTO client VALUES (7,'%1','x',NULL,'N',NULL),"
                                          "(8,'%2','y',NULL,'N',NULL);")
                               .arg(utf8(kScript), QString(utf8(kImage)).replace(QLatin1Char('\''), QStringLiteral("''")))),
             0);
    scenario(QStringLiteral("web_gestion/echappement.js"), {utf8(kScript), utf8(kImage)});
  }

  // A model's description, quotes, markup and a blank in its table names:
  // shown as text in both sites, every link and form reaching its page.
  void modelTextsShowAsText() { scenario(QStringLiteral("web_gestion/textes.js"), {QStringLiteral("textes"), utf8(zo::test::kDescriptionScript)});
  }

  // Names that meet the pages' own parameters or hold a blank, a quote or
  // accents, in both sites written with empty colours: every row as typed.
  void modelNamesReachTheirRows() {
    scenario(QStringLiteral("web_gestion/noms.js"), {QStringLiteral("textes")});
    const QList<QPair<QString, QStringList>> cas = {
        {QStringLiteral("SELECT id, ref, action, `date naiss`, `l'etat` FROM article"),
         {utf8("1|6|rien|2005-04-03|c'est bon")}},
        {QStringLiteral("SELECT num_cde, ref, quantite FROM contenir ORDER BY num_cde, ref"), {utf8("10|A1|3"), utf8("10|A2|4")}},
        {utf8("SELECT num, tri, zocase_jeton, oldref, nom, selnom FROM `éleve ete`"), {utf8("1|t2|j|o|n|s")}},
    };
    for (const auto &[requete, attendu] : cas) QCOMPARE(base_.lignes(QStringLiteral("USE textes; ") + requete), attendu);
  }

  // A database that cannot be reached is told apart from a refused login,
  // and the login reads the user and password from the form's POST only.
  void loginAnswers() {
    const QString mauvais = utf8("user=%1&pwd=faux").arg(utf8(kUser)), bon = utf8("user=%1&pwd=%2").arg(utf8(kUser), utf8(kPwd));
    struct Cas {
      QString page;
      QStringList arguments;
      const char *attendu;
      const char *absent;
    };
    const QList<Cas> cas = {
        {QStringLiteral("sansbase/ventes.php3"), {QStringLiteral("-d"), bon}, "Connexion à la base de données impossible.",
         "Accés refusé !"},
        {QStringLiteral("ventes.php3"), {QStringLiteral("-d"), mauvais}, "Accés refusé !", "<FRAMESET"},
        {QStringLiteral("ventes.php3"), {QStringLiteral("-G"), QStringLiteral("-d"), bon}, "Accés refusé !", "<FRAMESET"},
        {QStringLiteral("ventes.php3?") + bon, {QStringLiteral("-d"), QStringLiteral("x=1")}, "Accés refusé !", "<FRAMESET"},
        {QStringLiteral("ventes.php3"), {QStringLiteral("-d"), bon}, "<FRAMESET", "Accés refusé !"},
    };
    for (const Cas &c : cas) {
      QString corps;
      QVERIFY(ServeurPhp::curl(c.arguments + QStringList{php_.adresse() + c.page}, &corps));
      QVERIFY2(corps.contains(utf8(c.attendu)) && !corps.contains(utf8(c.absent)),
               qPrintable(c.page + QLatin1Char(' ') + c.arguments.join(QLatin1Char(' ')) + QStringLiteral(": ") + corps));
    }
  }

  // Logged in, a data-changing action by GET, or posted without the
  // session's token, with a wrong one, one in the address only, or another
  // session's, shows the refusal page and changes nothing.
  void forgedRequestsChangeNothing() {
    const QString local = QStringLiteral("127.0.0.1");
    const QString jarre = identifie(local, QStringLiteral("-a")), autre = identifie(local, QStringLiteral("-b"));
    QVERIFY(!jarre.isEmpty() && !autre.isEmpty());
    const QString bon = jeton(local, jarre), etranger = jeton(local, autre);
    QVERIFY(!bon.isEmpty() && !etranger.isEmpty() && bon != etranger);
    const QStringList avant = lignes(QStringLiteral("SELECT * FROM client ORDER BY num_cli"));
    const QString cpt = lignes(QStringLiteral("SELECT zocase_cpt FROM client WHERE num_cli=3")).value(0);
    QVERIFY(!cpt.isEmpty());
    const QString page = php_.adresse() + QStringLiteral("tbl_client.php3");
    const QString maj = utf8("action=maj&oldref=3&zc_num_cli=3&zc_nom=Pirate&zc_ville=x&zc_ne_le=&zc_actif=N&zocase_cpt=") + cpt;
    const QList<QStringList> cas = {
        {QStringLiteral("-G"), QStringLiteral("-d"), maj, page},
        {QStringLiteral("-G"), QStringLiteral("-d"), utf8("action=supprimer&ref=3&zocase_cpt=") + cpt, page},
        {QStringLiteral("-G"), QStringLiteral("-d"), utf8("action=remplir&zc_num_cli=99&zc_nom=Pirate&zocase_cpt=&zocase_jeton=") + bon, page},
        {QStringLiteral("-d"), maj, page},
        {QStringLiteral("-d"), utf8("action=supprimer&ref=3&zocase_cpt=") + cpt + utf8("&zocase_jeton=") + QString(64, u'0'), page},
        {QStringLiteral("-d"), maj, page + utf8("?zocase_jeton=") + bon},
        {QStringLiteral("-d"), utf8("action=supprimer&ref=3&zocase_cpt=") + cpt + utf8("&zocase_jeton=") + etranger, page},
    };
    for (const QStringList &c : cas) {
      QString corps;
      QVERIFY(ServeurPhp::curl(QStringList{QStringLiteral("-b"), jarre} + c, &corps));
      QVERIFY2(corps.contains(utf8("Accés refusé !")) && !corps.contains(utf8("GESTION")), qPrintable(c.join(utf8(" ")) + corps));
    }
    QCOMPARE(lignes(QStringLiteral("SELECT * FROM client ORDER BY num_cli")), avant);
  }

  // sqlmap, batch and time-limited, finds no injection in the access page,
  // the sort column, the row links and the insert (posted with the token).
  void sqlmapFindsNoInjection() {
    const QString jarre = identifie(QStringLiteral("127.0.0.1"));
    QVERIFY(!jarre.isEmpty());
    const QString bon = jeton(QStringLiteral("127.0.0.1"), jarre);
    QVERIFY(!bon.isEmpty());
    QString session;
    for (const QByteArray &l : EnvironnementTest::litOctets(jarre).split('\n'))
      if (l.contains("PHPSESSID")) session = QString::fromLatin1(l).section(QLatin1Char('\t'), 6).trimmed();
    QVERIFY(!session.isEmpty());
    const QString a = php_.adresse();
    const QList<QStringList> cibles = {
        {QStringLiteral("-u"), a + QStringLiteral("ventes.php3"), utf8("--data=user=%1&pwd=x").arg(utf8(kUser))},
        {QStringLiteral("-u"), a + QStringLiteral("tbl_client.php3?action=afficher&tri=num_cli"), QStringLiteral("-p"),
         QStringLiteral("tri")},
        {QStringLiteral("-u"), a + QStringLiteral("tbl_client.php3?action=modifier&ref=3&zocase_cpt=1"), QStringLiteral("-p"),
         QStringLiteral("ref,zocase_cpt")},
        {QStringLiteral("-u"), a + QStringLiteral("tbl_client.php3"),
         QStringLiteral("--data=action=remplir&zc_num_cli=90&zc_nom=a&zc_ville=b&zc_ne_le=01/01/2000&zc_actif=N&zocase_cpt=&zocase_jeton=") + bon,
         QStringLiteral("-p"), QStringLiteral("zc_num_cli,zc_nom,zc_ne_le")},
    };
    for (const QStringList &cible : cibles) {
      const QString verdict = zo::test::verdictSqlmap(
          cible, {QStringLiteral("--timeout=10"), QStringLiteral("--cookie=PHPSESSID=") + session}, 150000);
      QVERIFY2(verdict.isEmpty(), qPrintable(verdict));
    }
  }
};

ZO_TEST_GUILESS_MAIN(TstSiteGestion)
#include "tst_site.moc"
