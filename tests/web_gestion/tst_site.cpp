// The table-management site on its real consumers: the model's MySQL script
// loaded into a private MariaDB, the site written by the driver's web-site,
// served by PHP 8.2's built-in server and driven in headless Chromium. The
// counter, the login (the settings' long user and password, posted with
// its form's token) and its refusals (without the token, or posted by
// another site's page), list/insert/change/delete, escaping of values and of model texts
// and names (with the query site of that model, written with empty
// colours), the account chosen by the visitor's address, an unreachable
// database told apart from a refused login, forged requests, and sqlmap;
// sessions bound to their site (a user known to one of two sites), a
// refused login ending its session, forged session cookies, passwords
// longer than bcrypt reads (their digest opening nothing, old hashes made
// again at login, simultaneous logins of one account all kept, case twins
// keeping their sessions) or holding a NUL, a wrong password checked alike
// for known and unknown names whatever the row holds, a user name longer
// than its column or not of its type refused before any query, users keyed
// by a number or a date logging in, the session cookie kept to its
// site's folder (a comma or a semicolon in its name included) and the pages
// framed by their own site only, two servers on
// one folder, the users table kept out of the query site, the users' table
// managed with hashed passwords (never empty nor holding a NUL, a session
// ending with its account or its name, a session holding the name as
// stored), values the columns cannot take refused before
// any statement with what was typed kept (7.5 MB of it within a web
// server's memory), and a stopped database told on every page.
// Every server, browser and scanner run has a time limit and is stopped at
// the end.

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <memory>

#include "environnement.h"
#include "fichemld.h"
#include "litteral.h"
#include "modelesite.h"
#include "motdepasse.h"
#include "principal.h"
#include "processuslie.h"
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
// A user of the second site only.
const char kIntrus[] = "intrus";
const char kPwdIntrus[] = "Secret!1";
// Passwords of 72 bytes (all bcrypt reads) and of 115, stored hashed.
const QString kPwd72 = QString(70, QLatin1Char('a')) + QStringLiteral("72");
const QString kPwd115 = QString(72, QLatin1Char('b')) + QString(43, QLatin1Char('c'));
// The model whose names need care has a name like a user's: an apostrophe
// and letters that Windows-1252 has and Latin-1 lacks, which its sites pass
// to a server whose own character set is utf8mb4.
const char kModeleTextes[] = "textes d'œuvres €";
// Folders whose names a cookie's path attribute cannot hold.
const char *const kDossiersCookie[] = {"ven,tes", "ven;tes"};
const char kBaseTextes[] = "`textes d'œuvres €`";

// Some twenty browser scenarios in one line would take as long as all of
// them together, which a busy machine stretches past any time limit. So
// CTest runs them as three tests side by side, each with its own database,
// server and browser, told by ZO_PARTIE which functions are its own: these
// are those of the parts "comptes" and "saisies"; any other belongs to
// "gestion". Without ZO_PARTIE, every function runs.
struct PartieFonction {
  const char *fonction;
  const char *partie;
};
constexpr PartieFonction kParties[] = {
    {"modelTextsShowAsText", "comptes"},          {"modelNamesReachTheirRows", "comptes"},
    {"usersTableStaysOutOfTheQuerySite", "comptes"}, {"usersManagedWithHashes", "comptes"},
    {"sessionHoldsTheStoredName", "comptes"},     {"valuesSortsAndPageNames", "saisies"},
    {"refusedValuesKeepWhatWasTyped", "saisies"}, {"sqlmapFindsNoInjection", "saisies"},
    {"loginWorkIsBoundedWhateverTheRowsHold", "comptes"}, {"hugeUserNameRefusedBeforeAnyQuery", "comptes"},
    {"knownAndUnknownNamesLookAlike", "comptes"}, {"aLongBaseNameHasItsSite", "comptes"},
    {"simultaneousLoginsAfterARehashStayOpen", "comptes"}, {"usersKeyedByANumberOrADateLogIn", "comptes"},
    {"caseTwinsKeepTheirSessionAfterARehash", "comptes"},
};

QByteArray partieDe(const char *fonction) {
  for (const PartieFonction &p : kParties)
    if (qstrcmp(p.fonction, fonction) == 0) return p.partie;
  return "gestion";
}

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
  // The same on the database of the model whose names need care.
  QStringList textes(const QString &requete) { return base_.lignes(utf8("USE %1; ").arg(utf8(kBaseTextes)) + requete); }

  void scenario(const QString &script, const QStringList &arguments = {}) {
    QString sortie;
    const bool ok = Scenario::lance(script, QStringList{php_.adresse()} + arguments, &sortie);
    QVERIFY2(ok, qPrintable(sortie + QStringLiteral("\n--- php ---\n") + php_.journal()));
  }

  // The token of the login form of the site in `dossier` ("" or ending
  // with "/") for the session kept in the cookie file `jarre` (made when
  // missing), asked from `interface`, of the server at `adresse` (the
  // test's own when empty).
  QString jetonConnexion(const QString &jarre, const QString &interface = QStringLiteral("127.0.0.1"),
                         const QString &dossier = QString(), const QString &adresse = QString()) {
    QString corps;
    ServeurPhp::curl({QStringLiteral("--interface"), interface, QStringLiteral("-b"), jarre, QStringLiteral("-c"), jarre,
                      (adresse.isEmpty() ? php_.adresse() : adresse) + dossier + QStringLiteral("gestion.php3")},
                     &corps);
    return QRegularExpression(QStringLiteral("NAME=zocase_jeton VALUE='([0-9a-f]{64})'")).match(corps).captured(1);
  }

  // A session of the access page for requests made with curl from
  // `interface`: the cookie file.
  QString identifie(const QString &interface, const QString &session = QString()) {
    const QString jarre = env_.chemin(QStringLiteral("cookies-") + interface + session);
    const QString jeton = jetonConnexion(jarre, interface);
    QString corps;
    ServeurPhp::curl({QStringLiteral("--interface"), interface, QStringLiteral("-b"), jarre, QStringLiteral("-c"), jarre,
                      QStringLiteral("-d"), utf8("user=%1&pwd=%2&zocase_jeton=%3").arg(utf8(kUser), utf8(kPwd), jeton),
                      php_.adresse() + QStringLiteral("ventes.php3")},
                     &corps);
    return corps.contains(QStringLiteral("<FRAMESET")) ? jarre : QString();
  }

  // The hash of a long password as it was made before the mark (bcrypt of
  // the bare base64 of its digest), by PHP itself.
  static QString hacheAncien(const QString &pwd) {
    QProcess php;
    php.start(QStringLiteral("php"), {QStringLiteral("-r"),
                                      QStringLiteral("echo password_hash(base64_encode(hash('sha256', $argv[1], true)), PASSWORD_DEFAULT);"),
                                      pwd});
    return php.waitForFinished(20000) ? QString::fromLatin1(php.readAllStandardOutput()) : QString();
  }

  // Logs in through the access page `acces` (in its site's folder) of the
  // server at `adresse` with the session of the cookie file `jarre` (its
  // form's token asked first): the answer.
  QString connexion(const QString &adresse, const QString &jarre, const QString &user, const QString &pwd,
                    const QString &acces = QStringLiteral("ventes.php3")) {
    const QString jeton = jetonConnexion(jarre, QStringLiteral("127.0.0.1"), acces.left(acces.lastIndexOf(u'/') + 1), adresse);
    QString corps;
    ServeurPhp::curl({QStringLiteral("-b"), jarre, QStringLiteral("-c"), jarre, QStringLiteral("--data-urlencode"),
                      QStringLiteral("user=") + user, QStringLiteral("--data-urlencode"), QStringLiteral("pwd=") + pwd,
                      QStringLiteral("--data-urlencode"), QStringLiteral("zocase_jeton=") + jeton, adresse + acces},
                     &corps);
    return corps;
  }

  // The server's counts of the bytes it received and of its connections;
  // the query that reads them adds one connection.
  QHash<QString, qint64> compteursBase() {
    QHash<QString, qint64> r;
    for (const QString &l : base_.lignes(QStringLiteral("SHOW GLOBAL STATUS WHERE Variable_name IN ('Bytes_received', 'Connections')")))
      r.insert(l.section(u'|', 0, 0), l.section(u'|', 1).toLongLong());
    return r;
  }

  // A model whose one table is its own users table, keyed or not by its
  // name column `colonneNom` (zocase_user), with a password column of 60:
  // its database made by its script (written with "Utilisateurs" blank,
  // which writes no initial user: only a Char column would take it)
  // holding `utilisateurs` (name as SQL, password hashed), open to the
  // site's local account, and its management site written in the folder of
  // its name. Empty when all is done, else what failed.
  QString siteUtilisateurs(const QString &nom, const FicheMLD &colonneNom, const QList<QPair<QString, QString>> &utilisateurs) {
    const QString modele = env_.chemin(nom + QStringLiteral(".mld"));
    const QString users = QStringLiteral("zocase_users");
    if (!EnvironnementTest::ecritOctets(
            modele, encodeFichesMLD({zo::test::ficheRecord(users), colonneNom,
                                     zo::test::ficheAttribut(users, QStringLiteral("zocase_pwd"), QStringLiteral("Char"), 60,
                                                             QStringLiteral("* "))})))
      return QStringLiteral("model not written");
    if (!EcritCle(QStringLiteral("Web"), QStringLiteral("Utilisateurs"), QString())) return QStringLiteral("settings");
    const QString chargement = base_.chargeScriptModele(modele, env_.chemin(nom + QStringLiteral(".sql")));
    if (!EcritCle(QStringLiteral("Web"), QStringLiteral("Utilisateurs"), QStringLiteral("Oui"))) return QStringLiteral("settings");
    if (!chargement.isEmpty()) return chargement;
    QStringList valeurs;
    for (const auto &[utilisateur, pwd] : utilisateurs)
      valeurs << QStringLiteral("(%1, '%2')").arg(utilisateur, web::hacheMotDePasse(pwd));
    if (!valeurs.isEmpty()) valeurs = QStringList{QStringLiteral("INSERT INTO `%1`.zocase_users (zocase_user, zocase_pwd) VALUES ").arg(nom) + valeurs.join(u',') + u';'};
    QString sortie;
    if (base_.execute(valeurs.join(QString()) + QStringLiteral("GRANT ALL ON `%1`.* TO 'zolocal'@'localhost';").arg(nom), &sortie) != 0)
      return sortie;
    const QString dossier = QDir(site_).filePath(nom);
    QDir().mkpath(dossier);
    const auto r = EnvironnementTest::lanceDriver({QStringLiteral("web-site"), modele, dossier});
    return r.code == 0 ? QString() : r.erreurs;
  }

  // The session cookie of the site in `jarre`: "NAME=ID" (each site names its own).
  static QString cookieSession(const QString &jarre) {
    for (const QByteArray &l : EnvironnementTest::litOctets(jarre).split('\n')) {
      const QStringList champs = QString::fromLatin1(l).trimmed().split(QLatin1Char('\t'));
      if (champs.size() == 7 && champs[5].startsWith(QLatin1String("ZOCASE"))) return champs[5] + QLatin1Char('=') + champs[6];
    }
    return {};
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
    const QString modeleTextes = env_.chemin(utf8(kModeleTextes) + QStringLiteral(".mld"));
    QVERIFY(EnvironnementTest::ecritOctets(modeleTextes, encodeFichesMLD(zo::test::modeleTextes())));
    const QString chargementTextes = base_.chargeScriptModele(modeleTextes, env_.chemin(QStringLiteral("textes.sql")));
    QVERIFY2(chargementTextes.isEmpty(), qPrintable(chargementTextes));
    QVERIFY2(base_.execute(QStringLiteral("CREATE USER 'zolocal'@'localhost' IDENTIFIED BY 'l0cal';"
                                          "GRANT ALL ON ventes.* TO 'zolocal'@'localhost';"
                                          "GRANT ALL ON %1.* TO 'zolocal'@'localhost';"
                                          "CREATE USER 'zoweb'@'localhost' IDENTIFIED BY 'lecture''\\\\';"
                                          "GRANT SELECT ON ventes.* TO 'zoweb'@'localhost';")
                                 .arg(utf8(kBaseTextes)),
                             &sortie) == 0,
             qPrintable(sortie));

    // A user the second site knows, and long passwords on the first: the
    // 72-byte one hashed by PHP itself, as every stored hash was made.
    QProcess php;
    php.start(QStringLiteral("php"), {QStringLiteral("-r"), QStringLiteral("echo password_hash($argv[1], PASSWORD_DEFAULT);"), kPwd72});
    QVERIFY(php.waitForFinished(20000));
    const QString hache72 = QString::fromLatin1(php.readAllStandardOutput());
    QVERIFY(hache72.startsWith(QStringLiteral("$2y$")));
    QVERIFY2(base_.execute(QStringLiteral("INSERT INTO %5.zocase_users VALUES ('%1', '%2', NULL);"
                                          "INSERT INTO ventes.zocase_users VALUES ('long72', '%3', NULL), ('long115', '%4', NULL);")
                               .arg(utf8(kIntrus), web::hacheMotDePasse(utf8(kPwdIntrus)), hache72,
                                    web::hacheMotDePasse(kPwd115), utf8(kBaseTextes)),
                           &sortie) == 0,
             qPrintable(sortie));

    site_ = env_.chemin(QStringLiteral("site"));
    QDir().mkpath(site_);
    // The table-management site and the query site of the model, side by side.
    for (const char *operation : {"web-site", "web-query"}) {
      const auto r = EnvironnementTest::lanceDriver({utf8(operation), modele, site_});
      QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    }
    // The same site in folders whose names a cookie's path attribute cannot
    // hold.
    for (const char *dossier : kDossiersCookie) {
      const QString chemin = QDir(site_).filePath(utf8(dossier));
      QDir().mkpath(chemin);
      const auto rd = EnvironnementTest::lanceDriver({QStringLiteral("web-site"), modele, chemin});
      QVERIFY2(rd.code == 0, qPrintable(rd.erreurs));
    }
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
      const auto rt = EnvironnementTest::lanceDriver({utf8(operation), modeleTextes, dossierTextes});
      QVERIFY2(rt.code == 0, qPrintable(rt.erreurs));
    }
    const QString e = php_.demarre(site_, base_.socket());
    QVERIFY2(e.isEmpty(), qPrintable(e));
  }
  void init() {
    const QByteArray partie = qgetenv("ZO_PARTIE");
    if (partie.isEmpty()) return;
    QVERIFY2(partie == "gestion" || partie == "comptes" || partie == "saisies", "ZO_PARTIE: no such part");
    if (partie != partieDe(QTest::currentTestFunction())) QSKIP("run by another part");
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
        {QStringLiteral("SELECT id, ref, action, `date naiss`, `l'etat` FROM article WHERE id < 20"),
         {utf8("1|6|rien|2005-04-03|c'est bon")}},
        {QStringLiteral("SELECT num_cde, ref, quantite FROM contenir ORDER BY num_cde, ref"), {utf8("10|A1|3"), utf8("10|A2|4")}},
        {QStringLiteral("SELECT `select`, `desc` FROM `order`"), {utf8("3|second")}},
        {utf8("SELECT num, tri, zocase_jeton, oldref, nom, selnom FROM `eleve côte`"), {utf8("1|t2|j|o|n|s")}},
    };
    for (const auto &[requete, attendu] : cas) QCOMPARE(textes(requete), attendu);
  }

  // Values come back as the database writes them (a DOUBLE to its last
  // digit, a FLOAT as typed, a NULL date empty, an amount of 18 digits) in
  // the list, the change form and the query result; a change form saved
  // untouched leaves each row as it was, its FLOATs (±FLT_MAX), line breaks
  // (CR LF, LF, a lone CR, CR CR LF, a full text of lone CRs), zero date and
  // stored "&#321;" included, and one with a field changed writes that
  // field alone, a key of no-break spaces and a user name beginning with a
  // blank, which the checks refuse when typed, kept unchecked; a header link sorts by
  // an accented column in both sites; two tables whose names repair to one
  // page file name each keep their own pages, links and rows; a row made by
  // picking a FLOAT or a date key in a reference's chooser points to its
  // parent, and a zero date, which the form would refuse, is not offered.
  void valuesSortsAndPageNames() {
    // The client speaks latin1.
    QString sortie;
    QVERIFY2(base_.execute(utf8("USE %1; INSERT INTO article (id, ref, action, mesure, `façade`, poids, note) VALUES "
                                "(20,'r20','a',2.718281828459045,'Zèbre',1234567.9,CONCAT('ligne 1',CHAR(13,10),'ligne 2')),"
                                "(21,'r21','b',0.1,'Abeille',3.1415927,CONCAT('a',CHAR(10),'b'));"
                                "INSERT INTO article (id, ref, `date naiss`, `l'etat`, `façade`, poids, note, montant) VALUES "
                                "(22,'r22','0000-00-00','Lech &#321;','Intacte',3.4028234663852886e38,"
                                "CONCAT('a',CHAR(13),'b'),-123456789012345678.99),"
                                "(23,'r23',NULL,NULL,'Intacte',-3.4028234663852886e38,CONCAT('x',CHAR(13,13,10),'y'),NULL),"
                                "(24,'r24',NULL,NULL,'Vieille',NULL,REPEAT(CONCAT('a',CHAR(13)),60),NULL);"
                                "INSERT INTO contenir (num_cde, ref, quantite) VALUES (30,CHAR(160,160 USING latin1),5);"
                                "INSERT INTO zocase_users (zocase_user, zocase_pwd) VALUES (' gardien','x');"
                                "INSERT INTO achat_vente (num, `façade`) VALUES (1,'Zèbre'),(2,'Abeille');"
                                "INSERT INTO `achat/vente` (num, `façade`) VALUES (7,'Ours');"
                                "INSERT INTO station (cote, lieu) VALUES (1.5,'a'),(123.4567,'b'),(1234567,'c'),"
                                "(3.4028234663852886e38,'d');"
                                "INSERT INTO jour (date_j) VALUES ('2024-02-29'),('2023-12-31'),('0000-00-00');")
                               .arg(utf8(kBaseTextes)),
                           &sortie) == 0,
             qPrintable(sortie));
    const QString ligne = utf8("SELECT *, CAST(mesure AS CHAR), CAST(poids AS DOUBLE), HEX(note), HEX(`l'etat`) FROM article "
                               "WHERE id BETWEEN 20 AND 24 ORDER BY id");
    const QStringList avant = textes(ligne);
    QVERIFY2(avant.size() == 5 && avant[0].contains(utf8("|2.718281828459045|1234567.875|6C69676E6520310D0A6C69676E652032|")) &&
                 avant[1].contains(utf8("|3.1415927410125732|610A62|")) &&
                 avant[2].contains(utf8("|0000-00-00|")) && avant[2].contains(utf8("|3.4028234663852886e38|610D62|")) &&
                 avant[3].contains(utf8("|-3.4028234663852886e38|780D0D0A79|")),
             qPrintable(avant.join(u'\n')));
    scenario(QStringLiteral("web_gestion/valeurs.js"), {QStringLiteral("textes")});
    // Rows stored before the keys' checks that would refuse them now keep
    // their keys, saved untouched; they leave for the checks that follow.
    const QStringList anciennes = textes(QStringLiteral(
        "SELECT HEX(ref), quantite FROM contenir WHERE num_cde = 30 UNION ALL "
        "SELECT HEX(zocase_user), zocase_pwd FROM zocase_users WHERE zocase_user = ' gardien'"));
    QVERIFY(base_.execute(QStringLiteral("USE %1; DELETE FROM contenir WHERE num_cde = 30; "
                                         "DELETE FROM zocase_users WHERE zocase_user = ' gardien';")
                              .arg(utf8(kBaseTextes)),
                          &sortie) == 0);
    QCOMPARE(anciennes, (QStringList{utf8("A0A0|5"), utf8("206761726469656E|x")}));
    QStringList apres = avant;
    apres[4].replace(utf8("|Vieille|"), utf8("|Neuve|"));
    QCOMPARE(textes(ligne), apres);
    const QList<QPair<QString, QStringList>> cas = {
        {utf8("SELECT num, `façade` FROM achat_vente ORDER BY num"), {utf8("1|Zèbre"), utf8("2|Abeille"), utf8("3|Loup")}},
        {utf8("SELECT num, `façade` FROM `achat/vente` ORDER BY num"), {utf8("7|Ours"), utf8("8|Cerf")}},
        // Each row made by picking its parent points to it.
        {QStringLiteral("SELECT r.num, s.lieu FROM releve r LEFT JOIN station s ON s.cote = r.cote ORDER BY r.num"),
         {utf8("7|b"), utf8("9|d")}},
        {QStringLiteral("SELECT i.num, j.date_j FROM intervenir i LEFT JOIN jour j ON j.date_j = i.date_j"),
         {utf8("8|2024-02-29")}},
    };
    for (const auto &[requete, attendu] : cas) QCOMPARE(textes(requete), attendu);
  }

  // Values the columns cannot take, or would store as 0, are refused
  // before any statement, each named with the form it expects, and the form
  // comes back with what was typed; the good values are then stored as
  // typed, a typed "&#65;" included, the largest FLOAT typed as the page
  // shows it stored as that FLOAT. No row gets a text key, or a copy of one
  // in a reference column, that is empty, blanks or no-break spaces only or
  // holds a control character (DEL and the bytes Windows-1252 leaves
  // unassigned too), no user a name holding a blank at its start, two blanks
  // in a row, a no-break space or a soft hyphen, and the user whose name a
  // change tried to blank keeps it.
  void refusedValuesKeepWhatWasTyped() {
    scenario(QStringLiteral("web_gestion/refus.js"), {QStringLiteral("textes")});
    QCOMPARE(textes(QStringLiteral("SELECT code, prix, libelle, depuis, stock, poids, promo, taux FROM tarif")),
             QStringList{utf8("1|12.50|&#65;BC|2024-12-25|40|-3.40282e38|Y|0.25")});
    // The keys' bytes: blanks only, or a control byte.
    const QString vide = QStringLiteral("'^(20|A0|AD)*$|^(..)*([01].|7F|81|8D|8F|90|9D)'");
    QCOMPARE(textes(QStringLiteral("SELECT COUNT(*) FROM contenir WHERE HEX(ref) REGEXP %1 UNION ALL "
                                   "SELECT COUNT(*) FROM zocase_users WHERE HEX(zocase_user) REGEXP %1 "
                                   "OR HEX(zocase_user) REGEXP '^20|^(..)*(A0|AD|2020)' "
                                   "UNION ALL SELECT COUNT(*) FROM zocase_users WHERE zocase_user = 'intrus' "
                                   "UNION ALL SELECT COUNT(*) FROM rangement")
                        .arg(vide)),
             (QStringList{utf8("0"), utf8("0"), utf8("1"), utf8("0")}));
  }

  // A database that cannot be reached is told apart from a refused login,
  // and the login reads the user and password from the form's POST only,
  // with the token of its form: without it, or with another, it is refused.
  void loginAnswers() {
    const QString mauvais = utf8("user=%1&pwd=faux").arg(utf8(kUser)), bon = utf8("user=%1&pwd=%2").arg(utf8(kUser), utf8(kPwd));
    struct Cas {
      QString page;
      QStringList arguments;
      const char *attendu;
      const char *absent;
      QString jeton = QStringLiteral("form");  // the form's token, none, or this one
    };
    const QList<Cas> cas = {
        {QStringLiteral("sansbase/ventes.php3"), {QStringLiteral("-d"), bon}, "Connexion à la base de données impossible.",
         "Accés refusé !"},
        {QStringLiteral("ventes.php3"), {QStringLiteral("-d"), mauvais}, "Accés refusé !", "<FRAMESET"},
        {QStringLiteral("ventes.php3"), {QStringLiteral("-G"), QStringLiteral("-d"), bon}, "Accés refusé !", "<FRAMESET"},
        {QStringLiteral("ventes.php3?") + bon, {QStringLiteral("-d"), QStringLiteral("x=1")}, "Accés refusé !", "<FRAMESET"},
        {QStringLiteral("ventes.php3"), {QStringLiteral("-d"), bon}, "<FRAMESET", "Accés refusé !"},
        // Every byte of a password counts; a hash of a 72-byte one still opens.
        {QStringLiteral("ventes.php3"), {QStringLiteral("-d"), QStringLiteral("user=long115&pwd=") + kPwd115}, "<FRAMESET", "Accés refusé !"},
        {QStringLiteral("ventes.php3"), {QStringLiteral("-d"), QStringLiteral("user=long115&pwd=") + kPwd115.left(114) + QLatin1Char('d')},
         "Accés refusé !", "<FRAMESET"},
        {QStringLiteral("ventes.php3"), {QStringLiteral("-d"), QStringLiteral("user=long115&pwd=") + kPwd115.left(72)}, "Accés refusé !", "<FRAMESET"},
        {QStringLiteral("ventes.php3"), {QStringLiteral("-d"), QStringLiteral("user=long72&pwd=") + kPwd72}, "<FRAMESET", "Accés refusé !"},
        {QStringLiteral("ventes.php3"), {QStringLiteral("-d"), QStringLiteral("user=long72&pwd=") + kPwd72 + QLatin1Char('x')},
         "Accés refusé !", "<FRAMESET"},
        // A NUL, where bcrypt would end the password, is a refused login.
        {QStringLiteral("ventes.php3"), {QStringLiteral("-d"), bon + QStringLiteral("%00x")}, "Accés refusé !", "<FRAMESET"},
        {QStringLiteral("ventes.php3"), {QStringLiteral("-d"), bon + QStringLiteral("%00")}, "Accés refusé !", "<FRAMESET"},
        {QStringLiteral("ventes.php3"), {QStringLiteral("-d"), utf8("user=") + utf8(kUser) + QStringLiteral("%00&pwd=") + utf8(kPwd)},
         "Accés refusé !", "<FRAMESET"},
        // The right user and password without the form's token.
        {QStringLiteral("ventes.php3"), {QStringLiteral("-d"), bon}, "Accés refusé !", "<FRAMESET", QString()},
        {QStringLiteral("ventes.php3"), {QStringLiteral("-d"), bon}, "Accés refusé !", "<FRAMESET", QString(64, u'0')},
    };
    int n = 0;
    for (const Cas &c : cas) {
      const QString jarre = env_.chemin(QStringLiteral("connexion-%1").arg(++n));
      const QString jeton = jetonConnexion(jarre, QStringLiteral("127.0.0.1"), c.page.left(c.page.lastIndexOf(u'/') + 1));
      QVERIFY(!jeton.isEmpty());
      QStringList arguments = c.arguments + QStringList{QStringLiteral("-b"), jarre};
      if (!c.jeton.isEmpty())
        arguments << QStringLiteral("-d") << QStringLiteral("zocase_jeton=") + (c.jeton == QLatin1String("form") ? jeton : c.jeton);
      QString corps;
      QVERIFY(ServeurPhp::curl(arguments + QStringList{php_.adresse() + c.page}, &corps));
      QVERIFY2(corps.contains(utf8(c.attendu)) && !corps.contains(utf8(c.absent)),
               qPrintable(c.page + QLatin1Char(' ') + c.arguments.join(QLatin1Char(' ')) + QStringLiteral(": ") + corps));
    }
  }

  // A password longer than bcrypt reads is hashed as its marked digest:
  // its digest typed, bare or marked, opens nothing. An account hashed
  // before the mark (the bare digest) logs in with its password, is hashed
  // again then, and its digest no longer opens it.
  void longPasswordDigestsOpenNothing() {
    const QString empreinte =
        QString::fromLatin1(QCryptographicHash::hash(kPwd115.toLatin1(), QCryptographicHash::Sha256).toBase64());
    const QString ancien = hacheAncien(kPwd115);
    QVERIFY(ancien.startsWith(QStringLiteral("$2y$")));
    QVERIFY(base_.execute(QStringLiteral("INSERT INTO ventes.zocase_users VALUES ('ancien115', '%1', NULL);").arg(ancien)) == 0);
    const QList<std::tuple<const char *, QString, bool>> cas = {
        {"long115", empreinte, false},
        {"long115", QStringLiteral("zocase-sha256:") + empreinte, false},
        {"ancien115", empreinte, false},
        {"ancien115", kPwd115, true},
        {"ancien115", empreinte, false},
        {"ancien115", kPwd115, true},
    };
    int n = 0;
    for (const auto &[user, pwd, ouvre] : cas) {
      const QString jarre = env_.chemin(QStringLiteral("empreinte-%1").arg(++n));
      const QString jeton = jetonConnexion(jarre);
      QVERIFY(!jeton.isEmpty());
      QString corps;
      QVERIFY(ServeurPhp::curl({QStringLiteral("-b"), jarre, QStringLiteral("-c"), jarre, QStringLiteral("--data-urlencode"),
                                QStringLiteral("user=") + utf8(user), QStringLiteral("--data-urlencode"), QStringLiteral("pwd=") + pwd,
                                QStringLiteral("--data-urlencode"), QStringLiteral("zocase_jeton=") + jeton,
                                php_.adresse() + QStringLiteral("ventes.php3")},
                               &corps));
      QVERIFY2(corps.contains(QStringLiteral("<FRAMESET")) == ouvre && corps.contains(utf8("Accés refusé !")) != ouvre,
               qPrintable(utf8(user) + QLatin1Char(' ') + pwd + QStringLiteral(": ") + corps));
      if (!ouvre) continue;
      // The session holds with the hash made again.
      QVERIFY(ServeurPhp::curl({QStringLiteral("-b"), jarre, php_.adresse() + QStringLiteral("tbl_client.php3")}, &corps));
      QVERIFY2(corps.contains(QStringLiteral("GESTION")) && !corps.contains(utf8("Accés refusé !")), qPrintable(corps));
    }
    const QStringList refait = lignes(QStringLiteral("SELECT zocase_pwd FROM zocase_users WHERE zocase_user = 'ancien115'"));
    QVERIFY2(refait.size() == 1 && refait[0].startsWith(QStringLiteral("$2y$")) && refait[0] != ancien, qPrintable(refait.join(u'\n')));
  }

  // A login does a bounded amount of work that nothing another row holds
  // changes. On a second server, PHP's password_verify and password_hash
  // are replaced by functions that write down each call (the kind of hash
  // checked), then do as PHP does (crypt; a hash beyond cost 12 is only
  // written down). A wrong password (one bcrypt reads whole, one longer
  // than it reads, one beginning with the pre-hash mark, one shaped as a
  // digest) makes the same checks for an unknown name as for a name whose
  // row holds the site's kind (bcrypt of cost 10, the script's and PHP's),
  // a password in clear, a hash cut by a narrow column or followed by a
  // line feed, or a hash beyond the site's bounds (bcrypt of cost 13, 20 or
  // 31, argon2id of 128 MiB or 1 GiB): one check of the site's kind a form
  // of the password. A row of cost 12, or of argon2id within PHP's
  // defaults, is checked against itself, once a form. Rows written by plain
  // SQL, as another program writes them.
  void loginWorkIsBoundedWhateverTheRowsHold() {
    QProcess php;
    php.start(QStringLiteral("php"),
              {QStringLiteral("-r"),
               QStringLiteral("echo password_hash('Douze!12', PASSWORD_BCRYPT, array('cost' => 12)), ' ',"
                              " password_hash('Treize!13', PASSWORD_BCRYPT, array('cost' => 13)), ' ',"
                              " password_hash('Argon!2', PASSWORD_ARGON2ID), ' ',"
                              " password_hash('Argon!3', PASSWORD_ARGON2ID, array('memory_cost' => 131072));")});
    QVERIFY(php.waitForFinished(60000));
    const QStringList haches = QString::fromLatin1(php.readAllStandardOutput()).split(u' ');
    QVERIFY2(haches.size() == 4 && haches[0].startsWith(QStringLiteral("$2y$12$")) && haches[2].startsWith(QStringLiteral("$argon2id$")),
             qPrintable(haches.join(u' ')));
    const QString sel = QString(53, QLatin1Char('a'));
    const QString ligneSite = web::hacheMotDePasse(utf8(kPwd));
    // name, stored value
    const QList<QPair<QString, QString>> lignesAjoutees = {
        {QStringLiteral("cout12"), QStringLiteral("'%1'").arg(haches[0])},
        {QStringLiteral("cout13"), QStringLiteral("'%1'").arg(haches[1])},
        {QStringLiteral("argon"), QStringLiteral("'%1'").arg(haches[2])},
        {QStringLiteral("argon128"), QStringLiteral("'%1'").arg(haches[3])},
        {QStringLiteral("cout20"), QStringLiteral("'$2y$20$%1'").arg(sel)},
        {QStringLiteral("cout31"), QStringLiteral("'$2y$31$%1'").arg(sel)},
        {QStringLiteral("argon1g"), QStringLiteral("'$argon2id$v=19$m=1048576,t=4,p=1$c2Vsc2Vsc2Vsc2Vsc2Vs$%1'").arg(sel.left(43))},
        {QStringLiteral("clair"), QStringLiteral("'Clair!1'")},
        {QStringLiteral("coupe"), QStringLiteral("'%1'").arg(web::hacheMotDePasse(QStringLiteral("Coupe!1")).left(10))},
        {QStringLiteral("finligne"), QStringLiteral("CONCAT('%1', CHAR(10))").arg(ligneSite)},
    };
    QStringList valeurs, noms;
    for (const auto &[nom, valeur] : lignesAjoutees) {
      valeurs << QStringLiteral("('%1', %2, NULL)").arg(nom, valeur);
      noms << QLatin1Char('\'') + nom + QLatin1Char('\'');
    }
    QVERIFY(base_.execute(QStringLiteral("INSERT INTO ventes.zocase_users VALUES %1;").arg(valeurs.join(u','))) == 0);
    const QString journal = env_.chemin(QStringLiteral("verifications.txt"));
    const QString compteur = env_.chemin(QStringLiteral("compteur.php"));
    QVERIFY(EnvironnementTest::ecritOctets(
        compteur, QStringLiteral("<?php\nfunction password_verify($mot, $hache) {\n"
                                 "  file_put_contents('%1', 'verify ' . substr((string)$hache, 0, 7) . \"\\n\", FILE_APPEND | LOCK_EX);\n"
                                 "  if (preg_match('/^\\$2.\\$([0-9]{2})\\$/', (string)$hache, $m) && (int)$m[1] > 12) {\n"
                                 "    return false;\n  }\n"
                                 "  $calcule = crypt((string)$mot, (string)$hache);\n"
                                 "  return strlen($calcule) > 13 && hash_equals((string)$hache, $calcule);\n}\n"
                                 "function password_hash($mot, $algo, $options = array()) {\n"
                                 "  file_put_contents('%1', \"hash\\n\", FILE_APPEND | LOCK_EX);\n"
                                 "  return crypt((string)$mot, '$2y$10$' . substr(strtr(base64_encode(random_bytes(16)), '+', '.'), 0, 22));\n}\n")
                      .arg(journal)
                      .toUtf8()));
    ServeurPhp compte;
    const QString e = compte.demarre(site_, base_.socket(), 1,
                                     {QStringLiteral("-d"), QStringLiteral("disable_functions=password_verify,password_hash"),
                                      QStringLiteral("-d"), QStringLiteral("auto_prepend_file=") + compteur});
    QVERIFY2(e.isEmpty(), qPrintable(e));
    const QString empreinte = QString(43, QLatin1Char('A')) + QLatin1Char('=');
    const QStringList mots = {QStringLiteral("faux"), kPwd115.left(114) + QLatin1Char('d'), QStringLiteral("zocase-sha256:faux"),
                              empreinte};
    // The names checked as an unknown one, and those checked against their
    // own row, with the kind it holds.
    const QStringList commeInconnus = {utf8(kUser), QStringLiteral("long115"), QStringLiteral("cout13"), QStringLiteral("cout20"),
                                       QStringLiteral("cout31"), QStringLiteral("argon128"), QStringLiteral("argon1g"),
                                       QStringLiteral("clair"), QStringLiteral("coupe"), QStringLiteral("finligne")};
    const QList<QPair<QString, QString>> leurs = {{QStringLiteral("cout12"), QStringLiteral("$2y$12$")},
                                                  {QStringLiteral("argon"), QStringLiteral("$argon2")}};
    int n = 0;
    const auto verifications = [&](const QString &user, const QString &pwd) {
      QFile::remove(journal);
      const QString corps = connexion(compte.adresse(), env_.chemin(QStringLiteral("cout-%1").arg(++n)), user, pwd);
      if (!corps.contains(utf8("Accés refusé !"))) return QStringLiteral("ouvert : ") + corps + compte.journal();
      return QString::fromLatin1(EnvironnementTest::litOctets(journal)).split(u'\n', Qt::SkipEmptyParts).join(u' ');
    };
    for (const QString &pwd : mots) {
      const QString inconnu = verifications(QStringLiteral("personne"), pwd);
      const int formes = pwd == QLatin1String("faux") || pwd == empreinte ? 1 : 2;
      QVERIFY2(inconnu == QStringList(formes, QStringLiteral("verify $2y$10$")).join(u' '), qPrintable(pwd.left(20) + QStringLiteral(": ") + inconnu));
      for (const QString &user : commeInconnus) {
        const QString v = verifications(user, pwd);
        QVERIFY2(v == inconnu, qPrintable(user + QLatin1Char(' ') + pwd.left(20) + QStringLiteral(": ") + v));
      }
      for (const auto &[user, genre] : leurs) {
        const QString v = verifications(user, pwd);
        QVERIFY2(v == QString(inconnu).replace(QStringLiteral("$2y$10$"), genre), qPrintable(user + QStringLiteral(": ") + v));
      }
    }
    compte.arrete();

    // On the site as PHP runs it: an account within the bounds opens with
    // its password, its session holds, and its hash is made again of the
    // site's kind; one beyond them does not open, its row unchanged; the
    // administrator opens beside a row that ends with a line feed.
    struct Cas {
      QString user, pwd;
      bool ouvre;
    };
    const QList<Cas> cas = {{QStringLiteral("cout12"), QStringLiteral("Douze!12"), true},
                            {QStringLiteral("argon"), QStringLiteral("Argon!2"), true},
                            {QStringLiteral("cout12"), QStringLiteral("Douze!13"), false},
                            {QStringLiteral("cout13"), QStringLiteral("Treize!13"), false},
                            {QStringLiteral("argon128"), QStringLiteral("Argon!3"), false},
                            {QStringLiteral("clair"), QStringLiteral("Clair!1"), false},
                            {utf8(kUser), utf8(kPwd), true}};
    for (const Cas &c : cas) {
      const QString jarre = env_.chemin(QStringLiteral("cout-%1").arg(++n));
      const QString corps = connexion(php_.adresse(), jarre, c.user, c.pwd);
      QVERIFY2(corps.contains(QStringLiteral("<FRAMESET")) == c.ouvre && corps.contains(utf8("Accés refusé !")) != c.ouvre,
               qPrintable(c.user + QStringLiteral(": ") + corps + php_.journal()));
      if (!c.ouvre) continue;
      QString page;
      QVERIFY(ServeurPhp::curl({QStringLiteral("-b"), jarre, php_.adresse() + QStringLiteral("tbl_client.php3")}, &page));
      QVERIFY2(page.contains(QStringLiteral("GESTION")) && !page.contains(utf8("Accés refusé !")), qPrintable(c.user + page));
    }
    QCOMPARE(lignes(QStringLiteral("SELECT zocase_user, LEFT(zocase_pwd, 7), zocase_pwd = '%1', zocase_pwd = '%2' FROM zocase_users "
                                   "WHERE zocase_user IN ('cout12', 'argon', 'cout13', 'argon128') ORDER BY zocase_user")
                         .arg(haches[1], haches[3])),
             (QStringList{QStringLiteral("argon|$2y$10$|0|0"), QStringLiteral("argon128|$argon2|0|1"),
                          QStringLiteral("cout12|$2y$10$|0|0"), QStringLiteral("cout13|$2y$13$|1|0")}));
    // The other logins of these tests check one kind of hash again.
    QVERIFY(base_.execute(QStringLiteral("DELETE FROM ventes.zocase_users WHERE zocase_user IN (%1);").arg(noms.join(u','))) == 0);
  }

  // A name whose row holds the site's kind of hash cannot be told from an
  // unknown name: a wrong password gets the same page and headers (but the
  // date and the new session's cookie), and makes the database run the same
  // statements and read the same rows (its own counts of them), which stay
  // the same once the users table holds 5,000 more users of every kind
  // (no statement reads other users' rows).
  void knownAndUnknownNamesLookAlike() {
    const auto statut = [this] {
      QHash<QString, qint64> r;
      for (const QString &l : base_.lignes(QStringLiteral("SHOW GLOBAL STATUS WHERE Variable_name LIKE 'Com\\_%' "
                                                           "OR Variable_name LIKE 'Handler\\_%'")))
        r.insert(l.section(u'|', 0, 0), l.section(u'|', 1).toLongLong());
      return r;
    };
    int n = 0;
    // The answer to a wrong password for `user`, and what it cost the database.
    const auto essai = [&](const QString &user, QString *reponse) {
      const QString jarre = env_.chemin(QStringLiteral("semblable-%1").arg(++n));
      const QString jeton = jetonConnexion(jarre);
      const QHash<QString, qint64> avant = statut();
      QString corps;
      ServeurPhp::curl({QStringLiteral("-i"), QStringLiteral("-b"), jarre, QStringLiteral("--data-urlencode"), QStringLiteral("user=") + user,
                        QStringLiteral("-d"), QStringLiteral("pwd=faux&zocase_jeton=") + jeton, php_.adresse() + QStringLiteral("ventes.php3")},
                       &corps);
      const QHash<QString, qint64> apres = statut();
      static const QRegularExpression variable(QStringLiteral("^(Date|Set-Cookie): .*$"),
                                               QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
      *reponse = corps.replace(variable, QStringLiteral("\\1: ..."));
      QStringList travail;
      for (auto i = apres.cbegin(); i != apres.cend(); ++i)
        if (i.value() != avant.value(i.key())) travail << QStringLiteral("%1 +%2").arg(i.key()).arg(i.value() - avant.value(i.key()));
      travail.sort();
      return travail.join(u'\n');
    };
    QString connu, inconnu;
    const QString travailConnu = essai(utf8(kUser), &connu);
    const QString travailInconnu = essai(QStringLiteral("personne"), &inconnu);
    QVERIFY2(connu.contains(utf8("Accés refusé !")) && connu == inconnu, qPrintable(connu + QStringLiteral("\n---\n") + inconnu));
    QVERIFY2(travailConnu == travailInconnu && travailConnu.contains(QStringLiteral("Com_execute_sql")),
             qPrintable(travailConnu + QStringLiteral("\n---\n") + travailInconnu));
    QString sortie;
    QVERIFY2(base_.execute(QStringLiteral(
                "USE ventes; INSERT INTO zocase_users (zocase_user, zocase_pwd) SELECT CONCAT('foule', seq), "
                "ELT(1 + seq % 4, '%1', CONCAT('$2y$', LPAD(4 + seq % 28, 2, '0'), '$%2'), "
                "CONCAT('$argon2id$v=19$m=', seq, ',t=4,p=1$c2Vsc2Vsc2Vsc2Vsc2Vs$%3'), CONCAT('clair', seq)) FROM seq_1_to_5000;")
                              .arg(web::hacheMotDePasse(QStringLiteral("Foule!1")), QString(53, QLatin1Char('b')), QString(43, QLatin1Char('c'))),
                          &sortie) == 0,
             qPrintable(sortie));
    QString foule;
    const QString travailFoule = essai(QStringLiteral("personne"), &foule);
    QVERIFY(base_.execute(QStringLiteral("DELETE FROM ventes.zocase_users WHERE zocase_user LIKE 'foule%';")) == 0);
    QVERIFY2(foule == inconnu && travailFoule == travailInconnu, qPrintable(travailFoule + QStringLiteral("\n---\n") + travailInconnu));
  }

  // A users table may key its users by a Long, an Int or a Date (of size
  // 0, as models give them): a name such a column can hold logs in,
  // compared as the database compares the column's values ("007" is the
  // user 7, a date typed jj/mm/aaaa as the site reads dates, a BIGINT
  // beyond a double's precision exactly), and the session holds the name
  // as stored (the next page opens). A name the column cannot hold is
  // refused before any connection, though the database would take "7abc"
  // or "abc" for 7 or 0, and "1990-01-02" for a date: the server counts no
  // connection but the test's own.
  void usersKeyedByANumberOrADateLogIn() {
    using zo::test::ficheAttribut;
    const QString users = QStringLiteral("zocase_users"), colonne = QStringLiteral("zocase_user"), cle = QStringLiteral("**");
    const QList<std::tuple<const char *, FicheMLD, QList<QPair<QString, QString>>>> sites = {
        {"ulong", ficheAttribut(users, colonne, QStringLiteral("Long"), 0, cle),
         {{QStringLiteral("0"), QStringLiteral("Zero!0")},
          {QStringLiteral("7"), QStringLiteral("Sept!7")},
          {QStringLiteral("9007199254740992"), QStringLiteral("Pair!2")},
          {QStringLiteral("9007199254740993"), QStringLiteral("Impair!3")},
          {QStringLiteral("-9223372036854775808"), QStringLiteral("Min!8")}}},
        {"uint", ficheAttribut(users, colonne, QStringLiteral("Int "), 0, cle),
         {{QStringLiteral("2147483647"), QStringLiteral("Max!7")}, {QStringLiteral("-5"), QStringLiteral("Moins!5")}}},
        {"udate", ficheAttribut(users, colonne, QStringLiteral("Date"), 0, cle),
         {{QStringLiteral("'1990-01-02'"), QStringLiteral("Date!1")}}},
    };
    for (const auto &[nom, colonneNom, utilisateurs] : sites) {
      const QString erreur = siteUtilisateurs(utf8(nom), colonneNom, utilisateurs);
      QVERIFY2(erreur.isEmpty(), qPrintable(utf8(nom) + QStringLiteral(": ") + erreur));
    }
    // What a login gets: the frames, a refusal after the look-up, or a
    // refusal before any connection.
    enum Issue { Ouvre, Refuse, RefuseAvant };
    struct Cas {
      const char *site, *user, *pwd;
      Issue issue;
    };
    const QList<Cas> cas = {
        {"ulong", "7", "Sept!7", Ouvre},
        {"ulong", "007", "Sept!7", Ouvre},
        {"ulong", " +7 ", "Sept!7", Ouvre},
        {"ulong", "7", "Zero!0", Refuse},
        {"ulong", "9007199254740993", "Impair!3", Ouvre},
        {"ulong", "9007199254740993", "Pair!2", Refuse},
        {"ulong", "-9223372036854775808", "Min!8", Ouvre},
        {"ulong", "7abc", "Sept!7", RefuseAvant},
        {"ulong", "7.0", "Sept!7", RefuseAvant},
        {"ulong", "abc", "Zero!0", RefuseAvant},
        {"ulong", "", "Zero!0", RefuseAvant},
        {"ulong", "9223372036854775808", "Min!8", RefuseAvant},
        {"uint", "2147483647", "Max!7", Ouvre},
        {"uint", "-0005", "Moins!5", Ouvre},
        {"uint", "2147483648", "Max!7", RefuseAvant},
        {"udate", "02/01/1990", "Date!1", Ouvre},
        {"udate", "1990-01-02", "Date!1", RefuseAvant},
        {"udate", "2/1/1990", "Date!1", RefuseAvant},
        {"udate", "31/02/1990", "Date!1", RefuseAvant},
    };
    int n = 0;
    for (const Cas &c : cas) {
      const QString site = utf8(c.site), jarre = env_.chemin(QStringLiteral("cle-typee-%1").arg(++n));
      const QString quoi = QStringLiteral("%1 [%2] %3").arg(site, utf8(c.user), utf8(c.pwd));
      const QHash<QString, qint64> avant = compteursBase();
      const QString corps = connexion(php_.adresse(), jarre, utf8(c.user), utf8(c.pwd), site + QLatin1Char('/') + site + QStringLiteral(".php3"));
      const qint64 connexions = compteursBase().value(QStringLiteral("Connections")) - avant.value(QStringLiteral("Connections"));
      const bool ouvre = c.issue == Ouvre;
      QVERIFY2(corps.contains(QStringLiteral("<FRAMESET")) == ouvre && corps.contains(utf8("Accés refusé !")) != ouvre,
               qPrintable(quoi + QStringLiteral(": ") + corps + php_.journal()));
      QVERIFY2(c.issue == RefuseAvant ? connexions == 1 : connexions > 1,
               qPrintable(quoi + QStringLiteral(": %1 connexions").arg(connexions)));
      if (!ouvre) continue;
      QString page;
      QVERIFY(ServeurPhp::curl({QStringLiteral("-b"), jarre, php_.adresse() + site + QStringLiteral("/tbl_zocase_users.php3")}, &page));
      QVERIFY2(page.contains(QStringLiteral("GESTION")) && !page.contains(utf8("Accés refusé !")), qPrintable(quoi + QStringLiteral(": ") + page));
    }
  }

  // A model whose base has 50 letters outside ASCII, longer in its coded
  // form than a file name may be: its connection include takes a name the
  // file system holds, and its site works (its login opens, its next page
  // too).
  void aLongBaseNameHasItsSite() {
    const QString nom = QString(50, u'é');
    const QString erreur = siteUtilisateurs(
        nom, zo::test::ficheAttribut(QStringLiteral("zocase_users"), QStringLiteral("zocase_user"), QStringLiteral("Char"), 30, QStringLiteral("**")),
        {{QStringLiteral("'chalet'"), QStringLiteral("Neige!50")}});
    QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
    const QStringList connexions = QDir(QDir(site_).filePath(nom)).entryList({QStringLiteral("zocase_connexion_*.php")});
    QVERIFY2(connexions.size() == 1 && connexions.first().size() <= 234, qPrintable(connexions.join(u' ')));
    const QString dossier = QString::fromLatin1(QUrl::toPercentEncoding(nom)) + QLatin1Char('/');
    const QString jarre = env_.chemin(QStringLiteral("base-longue"));
    const QString corps = connexion(php_.adresse(), jarre, QStringLiteral("chalet"), QStringLiteral("Neige!50"),
                                    dossier + QString::fromLatin1(QUrl::toPercentEncoding(nom + QStringLiteral(".php3"))));
    QVERIFY2(corps.contains(QStringLiteral("<FRAMESET")), qPrintable(corps + php_.journal()));
    QString page;
    QVERIFY(ServeurPhp::curl({QStringLiteral("-b"), jarre, php_.adresse() + dossier + QStringLiteral("tbl_zocase_users.php3")}, &page));
    QVERIFY2(page.contains(QStringLiteral("chalet")) && !page.contains(utf8("Accés refusé !")), qPrintable(page + php_.journal()));
  }

  // Two users whose names the table's collation finds equal, "ZO" and
  // "zo", in a name column without a key: "zo", whose hash was made before
  // the mark, logs in, his hash is made again, and his session holds at the
  // next page; ZO's row is unchanged.
  void caseTwinsKeepTheirSessionAfterARehash() {
    const QString ancien = hacheAncien(kPwd115);
    QVERIFY(ancien.startsWith(QStringLiteral("$2y$")));
    const QString majuscules = web::hacheMotDePasse(QStringLiteral("Majuscules!1"));
    const QString erreur =
        siteUtilisateurs(QStringLiteral("jumeau"),
                         zo::test::ficheAttribut(QStringLiteral("zocase_users"), QStringLiteral("zocase_user"), QStringLiteral("Char"), 30), {});
    QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
    QString sortie;
    QVERIFY2(base_.execute(QStringLiteral("INSERT INTO jumeau.zocase_users (zocase_user, zocase_pwd) VALUES ('ZO', '%1'), ('zo', '%2');").arg(majuscules, ancien),
                           &sortie) == 0,
             qPrintable(sortie));
    const QString jarre = env_.chemin(QStringLiteral("jumeau"));
    const QString corps = connexion(php_.adresse(), jarre, QStringLiteral("zo"), kPwd115, QStringLiteral("jumeau/jumeau.php3"));
    QVERIFY2(corps.contains(QStringLiteral("<FRAMESET")), qPrintable(corps + php_.journal()));
    const QStringList lignesJumeau = base_.lignes(QStringLiteral("SELECT zocase_user, zocase_pwd FROM jumeau.zocase_users ORDER BY zocase_cpt"));
    QVERIFY2(lignesJumeau.size() == 2 && lignesJumeau[0] == QStringLiteral("ZO|") + majuscules && lignesJumeau[1].startsWith(QStringLiteral("zo|$2y$")) &&
                 lignesJumeau[1] != QStringLiteral("zo|") + ancien,
             qPrintable(lignesJumeau.join(u'\n')));
    QString page;
    QVERIFY(ServeurPhp::curl({QStringLiteral("-b"), jarre, php_.adresse() + QStringLiteral("jumeau/tbl_zocase_users.php3")}, &page));
    QVERIFY2(page.contains(QStringLiteral("GESTION")) && !page.contains(utf8("Accés refusé !")), qPrintable(page));
  }

  // A user name longer than the users' column is refused before any
  // query: of 8 MB, the database receives a few kilobytes at most (its own
  // count of the bytes it received) and the refusal comes at once; on the
  // site of the model whose own users table holds 30 characters, a name of
  // 31 opens no connection at all. A user's name followed by blanks past
  // the column's length, which the base ignores in comparing names, still
  // opens, the blanks left out of the query.
  void hugeUserNameRefusedBeforeAnyQuery() {
    struct Cas {
      QString page;  // the access page, in its folder
      QByteArray user, pwd;
      bool ouvre;
    };
    const QString textes = QStringLiteral("textes/") + QString::fromLatin1(QUrl::toPercentEncoding(utf8(kModeleTextes) + QStringLiteral(".php3")));
    const QList<Cas> cas = {
        {QStringLiteral("ventes.php3"), QByteArray(8000000, 'a'), kPwd, false},
        {QStringLiteral("ventes.php3"), QByteArray(kUser) + QByteArray(8000000, '+'), kPwd, true},
        {textes, QByteArray(kIntrus) + QByteArray(25, 'x'), kPwdIntrus, false},
        {textes, QByteArray(kIntrus) + QByteArray(40, '+'), kPwdIntrus, true},
    };
    int n = 0;
    for (const Cas &c : cas) {
      const QString jarre = env_.chemin(QStringLiteral("nom-enorme-%1").arg(++n));
      const QString jeton = jetonConnexion(jarre, QStringLiteral("127.0.0.1"), c.page.left(c.page.lastIndexOf(u'/') + 1));
      QVERIFY(!jeton.isEmpty());
      const QString envoi = env_.chemin(QStringLiteral("nom-enorme-%1.txt").arg(n));
      QVERIFY(EnvironnementTest::ecritOctets(envoi, "user=" + c.user + "&pwd=" + c.pwd + "&zocase_jeton=" + jeton.toLatin1()));
      const QHash<QString, qint64> avant = compteursBase();
      QElapsedTimer chrono;
      chrono.start();
      QString corps;
      QVERIFY(ServeurPhp::curl({QStringLiteral("-b"), jarre, QStringLiteral("--data-binary"), QStringLiteral("@") + envoi, php_.adresse() + c.page},
                               &corps));
      QVERIFY2(chrono.elapsed() < 10000, qPrintable(QString::number(chrono.elapsed()) + QStringLiteral(" ms")));
      const QHash<QString, qint64> apres = compteursBase();
      const qint64 octets = apres.value(QStringLiteral("Bytes_received")) - avant.value(QStringLiteral("Bytes_received"));
      const qint64 connexions = apres.value(QStringLiteral("Connections")) - avant.value(QStringLiteral("Connections"));
      QVERIFY2(octets < 20000 && (c.ouvre || connexions == 1),
               qPrintable(QStringLiteral("%1 : %2 octets reçus par la base, %3 connexions").arg(n).arg(octets).arg(connexions)));
      QVERIFY2(corps.contains(QStringLiteral("<FRAMESET")) == c.ouvre && corps.contains(utf8("Accés refusé !")) != c.ouvre &&
                   corps.size() < 5000,
               qPrintable(QString::number(n) + QStringLiteral(" : ") + corps.left(2000) + php_.journal()));
    }
  }

  // Four sessions of one account whose hash was made before the mark log
  // in at the same moment (as a double click on Valider does) on a server
  // that answers them side by side: the hash is made again once, every
  // login opens, and every session stays open on its next page, in each of
  // three rounds; a change of the password then ends them all.
  void simultaneousLoginsAfterARehashStayOpen() {
    const QString ancien = hacheAncien(kPwd115);
    QVERIFY(ancien.startsWith(QStringLiteral("$2y$")));
    QVERIFY(base_.execute(QStringLiteral("INSERT INTO ventes.zocase_users VALUES ('simultane', '%1', NULL);").arg(ancien)) == 0);
    ServeurPhp parallele;
    const QString e = parallele.demarre(site_, base_.socket(), 4);
    QVERIFY2(e.isEmpty(), qPrintable(e));
    QStringList jarres;
    for (int tour = 1; tour <= 3; ++tour) {
      QVERIFY(base_.execute(QStringLiteral("UPDATE ventes.zocase_users SET zocase_pwd = '%1' WHERE zocase_user = 'simultane';")
                                .arg(ancien)) == 0);
      // Each session gets its form first; the four logins leave together.
      QList<std::shared_ptr<QProcess>> connexions;
      QStringList tourJarres;
      for (int i = 0; i < 4; ++i) {
        const QString jarre = env_.chemin(QStringLiteral("simultane-%1-%2").arg(tour).arg(i));
        const QString jeton = jetonConnexion(jarre, QStringLiteral("127.0.0.1"), QString(), parallele.adresse());
        QVERIFY(!jeton.isEmpty());
        tourJarres << jarre;
        auto c = std::make_shared<QProcess>();
        lieAuTest(*c);
        c->setProgram(QStringLiteral("curl"));
        c->setArguments({QStringLiteral("-s"), QStringLiteral("--max-time"), QStringLiteral("60"), QStringLiteral("-b"), jarre,
                         QStringLiteral("-c"), jarre, QStringLiteral("--data-urlencode"), QStringLiteral("user=simultane"),
                         QStringLiteral("--data-urlencode"), QStringLiteral("pwd=") + kPwd115, QStringLiteral("--data-urlencode"),
                         QStringLiteral("zocase_jeton=") + jeton, parallele.adresse() + QStringLiteral("ventes.php3")});
        connexions << c;
      }
      for (const auto &c : connexions) c->start();
      for (const auto &c : connexions) {
        QVERIFY(c->waitForFinished(70000));
        const QString corps = QString::fromLatin1(c->readAllStandardOutput());
        QVERIFY2(corps.contains(QStringLiteral("<FRAMESET")), qPrintable(QStringLiteral("tour %1 : ").arg(tour) + corps + parallele.journal()));
      }
      QVERIFY(lignes(QStringLiteral("SELECT zocase_pwd FROM zocase_users WHERE zocase_user = 'simultane'")).value(0) != ancien);
      for (const QString &jarre : tourJarres) {
        QString corps;
        QVERIFY(ServeurPhp::curl({QStringLiteral("-b"), jarre, parallele.adresse() + QStringLiteral("tbl_client.php3")}, &corps));
        QVERIFY2(corps.contains(QStringLiteral("GESTION")) && !corps.contains(utf8("Accés refusé !")),
                 qPrintable(QStringLiteral("tour %1 : ").arg(tour) + corps));
      }
      jarres += tourJarres;
    }
    // The last round's sessions end with a new password.
    QVERIFY(base_.execute(QStringLiteral("UPDATE ventes.zocase_users SET zocase_pwd = '%1' WHERE zocase_user = 'simultane';")
                              .arg(web::hacheMotDePasse(QStringLiteral("Nouveau!1")))) == 0);
    for (const QString &jarre : jarres.mid(8)) {
      QString corps;
      QVERIFY(ServeurPhp::curl({QStringLiteral("-b"), jarre, parallele.adresse() + QStringLiteral("tbl_client.php3")}, &corps));
      QVERIFY2(corps.contains(utf8("Accés refusé !")) && !corps.contains(QStringLiteral("GESTION")), qPrintable(corps));
    }
    parallele.arrete();
  }

  // A text of 7.5 MB posted into a field of 30 characters, multipart as a
  // browser posts a file-sized form, by an insert and by a change, under a
  // web server's memory limit: refused before any statement, the field
  // named, what was typed shown again whole; the answer comes at once (the
  // bound only catches a runaway on a loaded machine).
  void hugeValueRefusedWithinAWebServersMemory() {
    const QString local = QStringLiteral("127.0.0.1");
    const QString jarre = identifie(local, QStringLiteral("-enorme"));
    QVERIFY(!jarre.isEmpty());
    const QString bon = jeton(local, jarre);
    QVERIFY(!bon.isEmpty());
    const QString cpt = lignes(QStringLiteral("SELECT zocase_cpt FROM client WHERE num_cli=3")).value(0);
    QVERIFY(!cpt.isEmpty());
    const QString fichier = env_.chemin(QStringLiteral("nom-enorme.txt"));
    QVERIFY(EnvironnementTest::ecritOctets(fichier, QByteArray("&#65;").repeated(1500000)));
    const QString montre = QStringLiteral("value='") + QStringLiteral("&amp;#65;").repeated(1500000) + QLatin1Char('\'');
    const QStringList avant = lignes(QStringLiteral("SELECT * FROM client ORDER BY num_cli"));
    const QList<QStringList> cas = {
        {QStringLiteral("action=remplir"), QStringLiteral("zc_num_cli=77"), QStringLiteral("zocase_cpt=")},
        {QStringLiteral("action=maj"), QStringLiteral("oldref=3"), QStringLiteral("zc_num_cli=3"), QStringLiteral("zocase_cpt=") + cpt},
    };
    for (const QStringList &champs : cas) {
      QStringList arguments = {QStringLiteral("-b"), jarre, QStringLiteral("-F"), QStringLiteral("zc_nom=<") + fichier};
      for (const QString &c : champs + QStringList{QStringLiteral("zc_ville=x"), QStringLiteral("zc_ne_le="),
                                                   QStringLiteral("zc_actif=N"), QStringLiteral("zocase_jeton=") + bon})
        arguments << QStringLiteral("-F") << c;
      QElapsedTimer chrono;
      chrono.start();
      QString corps;
      QVERIFY(ServeurPhp::curl(arguments + QStringList{php_.adresse() + QStringLiteral("tbl_client.php3")}, &corps));
      QVERIFY2(chrono.elapsed() < 10000, qPrintable(QString::number(chrono.elapsed()) + QStringLiteral(" ms")));
      QVERIFY2(corps.contains(utf8("<B>Nom</B> : au plus 30 caractères sont acceptés (7500000 tapés).")) && corps.contains(montre),
               qPrintable(champs.first() + QStringLiteral(": ") + corps.left(1500) + php_.journal()));
    }
    QCOMPARE(lignes(QStringLiteral("SELECT * FROM client ORDER BY num_cli")), avant);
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

  // Two sites on one server and one session store: a session belongs to
  // the site that opened it; a refused login ends it; forged cookies get a
  // fresh session with no PHP message; a site in a folder with a comma or a
  // semicolon keeps its cookie to its folder.
  void sessionsBelongToTheirSite() {
    QStringList arguments = {QStringLiteral("textes"), utf8(kIntrus), utf8(kPwdIntrus)};
    for (const char *dossier : kDossiersCookie) arguments << utf8(dossier);
    scenario(QStringLiteral("web_gestion/sessions.js"), arguments);
    QVERIFY(lignes(QStringLiteral("SELECT nom FROM client WHERE num_cli = 99")).isEmpty());
    QVERIFY2(!php_.journal().contains(QStringLiteral("session")), qPrintable(php_.journal()));
  }

  // The model's own users table serves its management site alone: the
  // query site has no page and no menu entry for it, so no visitor lists
  // its users.
  void usersTableStaysOutOfTheQuerySite() {
    QVERIFY(textes(QStringLiteral("SELECT zocase_pwd FROM zocase_users")).value(0).startsWith(QStringLiteral("$2y$")));
    const QDir dossier(QDir(site_).filePath(QStringLiteral("textes")));
    QVERIFY(dossier.exists(QStringLiteral("Sel_article.php3")) && dossier.exists(QStringLiteral("tbl_zocase_users.php3")));
    for (const char *page : {"Sel_zocase_users.php3", "Req_zocase_users.php3"}) {
      QVERIFY2(!dossier.exists(utf8(page)), page);
      QString corps;
      QVERIFY(ServeurPhp::curl({php_.adresse() + QStringLiteral("textes/") + utf8(page)}, &corps));
      QVERIFY2(!corps.contains(utf8(kIntrus)), qPrintable(corps));
    }
    QVERIFY(!EnvironnementTest::litOctets(dossier.filePath(QStringLiteral("menu.htm"))).contains("zocase_users"));
  }

  // The same table on the management site: a user created there logs in,
  // no hash is listed, no password is empty or holds a NUL, and a session
  // ends with its password or its user; and a query result of odd column names has a header
  // over each cell of its rows.
  void usersManagedWithHashes() {
    QString sortie;
    QVERIFY2(base_.execute(utf8("INSERT INTO %1.inscrit (numeroeleve, `date naiss`, `code-grp`, `taux%`, `façade`) "
                                "VALUES (5, '2001-02-03', 'G1', 0.125, 'Vitrée');")
                               .arg(utf8(kBaseTextes)),
                           &sortie) == 0,
             qPrintable(sortie));
    scenario(QStringLiteral("web_gestion/utilisateurs.js"), {QStringLiteral("textes"), utf8(kPwdIntrus)});
    const QStringList hache = textes(utf8("SELECT zocase_pwd FROM zocase_users WHERE zocase_user = 'créé'"));
    QVERIFY2(hache.size() == 1 && hache[0].startsWith(QStringLiteral("$2y$")), qPrintable(hache.join(u'\n')));
    // The refused passwords stored nothing; the deleted user is gone.
    QCOMPARE(textes(QStringLiteral("SELECT zocase_user FROM zocase_users WHERE zocase_user IN ('vide', 'nul', 'intrus')")), QStringList());
    QVERIFY2(!php_.journal().contains(QStringLiteral("Fatal")), qPrintable(php_.journal()));
  }

  // A login typed as the users table's collation finds the name (capitals,
  // an accent, final blanks) holds the stored name, so that the user's own
  // password change keeps his session; a rename, even to a name the
  // collation finds equal, ends the renamed user's sessions. The names are
  // kept in a VARCHAR here, which keeps final blanks (a CHAR drops them,
  // so that a final blank renames nobody).
  void sessionHoldsTheStoredName() {
    QVERIFY(base_.execute(utf8("ALTER TABLE %1.zocase_users MODIFY zocase_user VARCHAR(30) NOT NULL;"
                               "INSERT INTO %1.zocase_users VALUES ('admin', '%2', NULL);")
                              .arg(utf8(kBaseTextes), web::hacheMotDePasse(utf8("Admin!0")))) == 0);
    scenario(QStringLiteral("web_gestion/connexions.js"), {QStringLiteral("textes")});
    QCOMPARE(textes(QStringLiteral("SELECT CONCAT('[', zocase_user, ']') FROM zocase_users WHERE zocase_user = 'admin'")),
             QStringList{utf8("[ÀDMIN ]")});
  }

  // Every PHP page refuses to be framed by another site (the site's own
  // frames open: see the login scenario); the session cookie goes to its
  // site's folder only, and over HTTPS only when the page came by HTTPS; a
  // folder whose name the path attribute cannot hold gets no path
  // attribute, so that the browser keeps the cookie to the page's folder
  // (the sessions scenario shows it); a page reached through an encoded
  // slash ("textes%2F") keeps it to the script's own folder.
  void cookiePathAndFraming() {
    struct Cas {
      const char *page;
      const char *cookie;  // what the session cookie holds; nullptr: no session cookie
      bool https = false;
    };
    const QList<Cas> cas = {
        {"index.php3", nullptr},         {"vide.php3", nullptr},          {"Consult.php3", nullptr},
        {"Sel_client.php3", nullptr},    {"Req_client.php3", nullptr},    {"gestion.php3", "; path=/;"},
        {"ventes.php3", "; path=/;"},    {"tbl_client.php3", "; path=/;"}, {"textes/tbl_article.php3", "; path=/textes/;"},
        {"textes/tbl_article.php3", "; path=/textes/; secure;", true}, {"textes%2Ftbl_article.php3", "; path=/textes/;"},
        {"textes%2Fgestion.php3", "; path=/textes/;"},
        {"ven,tes/gestion.php3", "; HttpOnly"},                          {"ven;tes/tbl_client.php3", "; HttpOnly"},
    };
    for (const Cas &c : cas) {
      QStringList arguments = {QStringLiteral("-D"), QStringLiteral("-"), QStringLiteral("-o"), QStringLiteral("/dev/null")};
      // The test server takes this header for a page served by HTTPS.
      if (c.https) arguments << QStringLiteral("-H") << QStringLiteral("X-Zo-Https: on");
      QString entetes;
      QVERIFY(ServeurPhp::curl(arguments + QStringList{php_.adresse() + utf8(c.page)}, &entetes));
      QVERIFY2(entetes.contains(QStringLiteral("X-Frame-Options: SAMEORIGIN\r\n")) &&
                   entetes.contains(QStringLiteral("Content-Security-Policy: frame-ancestors 'self'\r\n")),
               qPrintable(utf8(c.page) + QStringLiteral(": ") + entetes));
      const QString cookie = QRegularExpression(QStringLiteral("Set-Cookie: ZOCASE[^\r\n]*")).match(entetes).captured();
      QVERIFY2(c.cookie ? cookie.contains(utf8(c.cookie)) && cookie.contains(QStringLiteral("secure"), Qt::CaseInsensitive) == c.https &&
                              cookie.contains(QStringLiteral("path=")) == utf8(c.cookie).contains(QStringLiteral("path="))
                        : cookie.isEmpty(),
               qPrintable(utf8(c.page) + QStringLiteral(": ") + entetes));
    }
  }

  // Two servers on one folder and one session store, each reaching its
  // database by its own socket (here both lead to the same rows, so only
  // the site's key tells them apart): a session opened on one is no session
  // of the other, a page of the other cannot frame the first's pages, and
  // a login it posts to the first (another account's, or a wrong password)
  // is refused and leaves the visitor's session as it was.
  void twoServersOneFolder() {
    const QString socket = env_.chemin(QStringLiteral("autre.sock"));
    QVERIFY(QFile::link(base_.socket(), socket));
    ServeurPhp autre;
    const QString e = autre.demarre(site_, socket);
    QVERIFY2(e.isEmpty(), qPrintable(e));
    QVERIFY(EnvironnementTest::ecritOctets(QDir(site_).filePath(QStringLiteral("etranger.htm")),
                                           (QStringLiteral("<html><body><iframe name='cadre' src='") + php_.adresse() +
                                            QStringLiteral("tbl_client.php3'></iframe></body></html>"))
                                               .toLatin1()));
    const QList<QPair<const char *, QString>> forges = {{"forge-compte.htm", kPwd72}, {"forge-faux.htm", QStringLiteral("faux")}};
    for (const auto &[page, pwd] : forges)
      QVERIFY(EnvironnementTest::ecritOctets(
          QDir(site_).filePath(utf8(page)),
          (QStringLiteral("<html><body><form method=post action='") + php_.adresse() +
           QStringLiteral("ventes.php3'><input name=user value='long72'><input name=pwd value='") + pwd +
           QStringLiteral("'></form><script>document.forms[0].submit();</script></body></html>"))
              .toLatin1()));
    scenario(QStringLiteral("web_gestion/etranger.js"), {autre.adresse()});
    autre.arrete();
  }

  // A form posted beyond what PHP takes (Debian's post_max_size, 8M), of
  // which PHP keeps nothing, comes back as the list with a message saying
  // that the entry was too large and nothing was stored; the table is
  // unchanged.
  void oversizedEntryIsTold() {
    const QString jarre = identifie(QStringLiteral("127.0.0.1"), QStringLiteral("-volumineux"));
    QVERIFY(!jarre.isEmpty());
    const QString bon = jeton(QStringLiteral("127.0.0.1"), jarre);
    QVERIFY(!bon.isEmpty());
    const QStringList avant = lignes(QStringLiteral("SELECT * FROM client ORDER BY num_cli"));
    const QString envoi = env_.chemin(QStringLiteral("volumineux.txt"));
    QVERIFY(EnvironnementTest::ecritOctets(envoi, "action=remplir&zocase_jeton=" + bon.toLatin1() +
                                                      "&zc_num_cli=91&zc_ville=b&zc_ne_le=&zc_actif=N&zocase_cpt=&zc_nom=" +
                                                      QByteArray(9 * 1024 * 1024, 'a')));
    QString corps;
    QVERIFY(ServeurPhp::curl({QStringLiteral("-b"), jarre, QStringLiteral("--data-binary"), QStringLiteral("@") + envoi,
                              php_.adresse() + QStringLiteral("tbl_client.php3")},
                             &corps));
    QVERIFY2(corps.contains(utf8("Saisie trop volumineuse : le serveur n'accepte pas plus de 8M par envoi. Rien n'a été enregistré.")) &&
                 corps.contains(utf8("Insérer un nouvel enregistrement")),
             qPrintable(corps.left(3000) + php_.journal()));
    QCOMPARE(lignes(QStringLiteral("SELECT * FROM client ORDER BY num_cli")), avant);
    // The list asked for as usual says nothing of it.
    QVERIFY(ServeurPhp::curl({QStringLiteral("-b"), jarre, php_.adresse() + QStringLiteral("tbl_client.php3")}, &corps));
    QVERIFY2(!corps.contains(utf8("Saisie trop volumineuse")) && corps.contains(utf8("Insérer un nouvel enregistrement")),
             qPrintable(corps.left(3000)));
  }

  // sqlmap, batch and time-limited, finds no injection in the sort column,
  // the row links, the insert and the access page (posted with the token).
  void sqlmapFindsNoInjection() {
    const QString jarre = identifie(QStringLiteral("127.0.0.1"));
    QVERIFY(!jarre.isEmpty());
    const QString bon = jeton(QStringLiteral("127.0.0.1"), jarre);
    QVERIFY(!bon.isEmpty());
    const QString session = cookieSession(jarre);
    QVERIFY(!session.isEmpty());
    const QString a = php_.adresse();
    const QList<QStringList> cibles = {
        {QStringLiteral("-u"), a + QStringLiteral("tbl_client.php3?action=afficher&tri=num_cli"), QStringLiteral("-p"),
         QStringLiteral("tri")},
        {QStringLiteral("-u"), a + QStringLiteral("tbl_client.php3?action=modifier&ref=3&zocase_cpt=1"), QStringLiteral("-p"),
         QStringLiteral("ref,zocase_cpt")},
        {QStringLiteral("-u"), a + QStringLiteral("tbl_client.php3"),
         QStringLiteral("--data=action=remplir&zc_num_cli=90&zc_nom=a&zc_ville=b&zc_ne_le=01/01/2000&zc_actif=N&zocase_cpt=&zocase_jeton=") + bon,
         QStringLiteral("-p"), QStringLiteral("zc_num_cli,zc_nom,zc_ne_le")},
        // Last, for a refused login ends the session: each try with the
        // token its login form gives.
        {QStringLiteral("-u"), a + QStringLiteral("ventes.php3"), utf8("--data=user=%1&pwd=x&zocase_jeton=x").arg(utf8(kUser)),
         QStringLiteral("-p"), QStringLiteral("user,pwd"), QStringLiteral("--csrf-token=zocase_jeton"),
         QStringLiteral("--csrf-url=") + a + QStringLiteral("gestion.php3")},
    };
    for (const QStringList &cible : cibles) {
      const QString verdict = zo::test::verdictSqlmap(
          cible, {QStringLiteral("--timeout=10"), QStringLiteral("--cookie=") + session}, 150000);
      QVERIFY2(verdict.isEmpty(), qPrintable(verdict));
    }
  }

  // Last, for it stops the database: every page that reads it says so,
  // and no change form is offered without its row.
  void stoppedDatabaseIsToldOnEveryPage() {
    const QString jarre = identifie(QStringLiteral("127.0.0.1"), QStringLiteral("-arret"));
    QVERIFY(!jarre.isEmpty());
    const QString cpt = lignes(QStringLiteral("SELECT zocase_cpt FROM client WHERE num_cli=3")).value(0);
    QVERIFY(!cpt.isEmpty());
    const QString jeton = jetonConnexion(jarre);
    QVERIFY(!jeton.isEmpty());
    base_.arrete();
    const QString a = php_.adresse();
    const QList<QPair<QStringList, const char *>> cas = {
        {{a + QStringLiteral("tbl_client.php3?action=afficher")}, "Warning"},
        {{a + QStringLiteral("tbl_client.php3?action=modifier&ref=3&zocase_cpt=") + cpt}, "<form"},
        {{a + QStringLiteral("tbl_commande.php3?action=saisir")}, "Warning"},
        {{a + QStringLiteral("Sel_commande.php3")}, "Warning"},
        {{QStringLiteral("-d"), QStringLiteral("zc_nom=Martin"), a + QStringLiteral("Req_client.php3")}, "<table"},
        {{QStringLiteral("-d"), utf8("user=%1&pwd=%2&zocase_jeton=%3").arg(utf8(kUser), utf8(kPwd), jeton), a + QStringLiteral("ventes.php3")},
         "<FRAMESET"},
        {{a + QStringLiteral("vide.php3")}, "<B>0"},
    };
    for (const auto &[requete, absent] : cas) {
      QString corps;
      QVERIFY(ServeurPhp::curl(QStringList{QStringLiteral("-b"), jarre} + requete, &corps));
      QVERIFY2(corps.contains(utf8("Connexion à la base de données impossible.")) && !corps.contains(utf8(absent)),
               qPrintable(requete.join(QLatin1Char(' ')) + QStringLiteral(": ") + corps));
    }
  }
};

ZO_TEST_GUILESS_MAIN(TstSiteGestion)
#include "tst_site.moc"
