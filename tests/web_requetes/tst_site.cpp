// The query site on its real consumers: the model's MySQL script loaded
// into a private MariaDB, the site written by the driver's web-query (the
// window layout at the root, the page layout in "page/"), served by PHP
// 8.2's built-in server and driven in headless Chromium; the counter,
// sqlmap, the old carried-SQL probe, and the camera picture decoded by
// ImageMagick. Every server, browser and scanner run has a time limit.

#include <QDir>
#include <QStandardPaths>
#include <QUrl>
#include <QTest>

#include "environnement.h"
#include "fichemld.h"
#include "litteral.h"
#include "modelerequetes.h"
#include "principal.h"
#include "profil.h"
#include "serveurmariadb.h"
#include "serveurphp.h"
#include "sqlmap.h"

using namespace zo;

namespace {

using zo::utf8;

const char kUtilisateur[] = "intrus_zx";

}  // namespace

class TstSiteRequetes : public QObject {
  Q_OBJECT
 private:
  EnvironnementTest env_;
  ServeurMariaDb base_;
  ServeurPhp php_;
  QString site_;

  QStringList lignes(const QString &requete) { return base_.lignes(QStringLiteral("USE ventes; ") + requete); }

  // The site written into `dossier` with the settings as they stand.
  void genere(const QString &dossier) {
    QDir().mkpath(dossier);
    const auto r = EnvironnementTest::lanceDriver({QStringLiteral("web-query"), env_.chemin(QStringLiteral("ventes.mld")), dossier});
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
  }

 private Q_SLOTS:
  void initTestCase() {
    const QString manque = Scenario::prerequisSite();
    QVERIFY2(manque.isEmpty(), qPrintable(manque));
    const QString erreur = base_.demarre();
    QVERIFY2(erreur.isEmpty(), qPrintable(erreur));

    const QString modele = env_.chemin(QStringLiteral("ventes.mld"));
    QVERIFY(EnvironnementTest::ecritOctets(modele, encodeFichesMLD(zo::test::modeleRequetes())));
    const QList<QPair<const char *, QString>> cles = {
        {"Sens", utf8("Vertical")},          {"Compteurs", utf8("Oui")},          {"Photo", utf8("Photo")},
        {"TypePhoto", utf8("Fenetre")},      {"mysql_connect", utf8("localhost")}, {"mysql_base", utf8("zoweb")},
        {"mysql_pwd", utf8("lecture")},      {"mysql_local_user", utf8("zolocal")}, {"mysql_local_pwd", utf8("l0cal")},
        {"UtilisateurInitial", utf8(kUtilisateur)}, {"Couleur", utf8("000080")}, {"CouleurFond", utf8("FFFFFF")},
        {"CouleurTextes", utf8("000000")}};
    for (const auto &[cle, valeur] : cles) QVERIFY(EcritCle(QStringLiteral("Web"), utf8(cle), valeur));

    const QString script = env_.chemin(QStringLiteral("ventes.sql"));
    const QString chargement = base_.chargeScriptModele(modele, script);
    QVERIFY2(chargement.isEmpty(), qPrintable(chargement));
    QString sortie;
    QVERIFY2(base_.execute(QStringLiteral(
                               "CREATE USER 'zolocal'@'localhost' IDENTIFIED BY 'l0cal';"
                               "GRANT ALL ON ventes.* TO 'zolocal'@'localhost';"
                               "USE ventes;"
                               "INSERT INTO client (num_cli, ne_le, actif, nom, ville, solde, photo) VALUES"
                               " (1,'1990-01-02','N','Martin','Lyon',10,''),"
                               " (2,'2001-03-05','Y','Dupont','Paris',1234.5,'a.jpg'),"
                               " (3,'1985-06-07','Y','Albert','Nice',NULL,'b.jpg'),"
                               " (4,'1970-01-01','N','Zed','Brest',5,NULL),"
                               " (5,'1960-01-01','Y','Bob','Caen',7,'x'' onerror=''alert(1)');"
                               "INSERT INTO jour (date_j, libelle) VALUES ('2001-03-05','Printemps');"
                               "INSERT INTO commande (num_cde, num_cli, date_j, montant, poids) VALUES"
                               " (1,1,'2001-03-05',12.00,0.1), (2,2,'2001-03-05',12.90,12.3), (3,1,'2001-03-05',13.00,0);"),
                           &sortie) == 0,
             qPrintable(sortie));

    site_ = env_.chemin(QStringLiteral("site"));
    genere(site_);
    QVERIFY(EcritCle(QStringLiteral("Web"), QStringLiteral("TypePhoto"), QStringLiteral("Page")));
    QVERIFY(EcritCle(QStringLiteral("Web"), utf8("CotéPhoto"), QStringLiteral("alterne")));
    genere(QDir(site_).filePath(QStringLiteral("page")));
    const QString e = php_.demarre(site_, base_.socket());
    QVERIFY2(e.isEmpty(), qPrintable(e));
  }
  void cleanupTestCase() {
    php_.arrete();
    base_.arrete();
  }

  // The start page counts in zocase_cons, not in the management site's
  // zocase_gest.
  void startPageCountsItsOwnVisits() {
    QString corps;
    QVERIFY(ServeurPhp::curl({php_.adresse() + QStringLiteral("reqvide.php3")}, &corps));
    QVERIFY2(corps.contains(QStringLiteral("<B>00000001</B>")), qPrintable(corps + php_.journal()));
    QCOMPARE(lignes(QStringLiteral("SELECT zocase_cons, zocase_gest FROM zocase_cpts")), QStringList{utf8("2|1")});
  }

  // From the index: the frameset, a table of the menu, its search page,
  // criteria (long ones refused in a small answer), sorting, display
  // conversions and both photo layouts; a longer time limit than the
  // other scenarios' for its many pages.
  void searchSortAndPhotosInTheBrowser() {
    QString sortie;
    QVERIFY2(Scenario::lance(QStringLiteral("web_requetes/requetes.js"), {php_.adresse()}, &sortie, 170000),
             qPrintable(sortie + QStringLiteral("\n--- php ---\n") + php_.journal()));
  }

  // SQL carried in the URL is no longer run: the old probe lists the
  // table's rows, never a user.
  void carriedSqlIsIgnored() {
    QString corps;
    const QString sonde = QStringLiteral("Req_client.php3?tri=num_cli&clause1=") +
                          QString::fromLatin1(QUrl::toPercentEncoding(
                              QStringLiteral("where 1=0 union select zocase_user,zocase_pwd,1,1,1,1,1,1 from zocase_users")));
    QVERIFY(ServeurPhp::curl({php_.adresse() + sonde}, &corps));
    QVERIFY2(corps.contains(QStringLiteral("Dupont")), qPrintable(corps.right(2000) + php_.journal()));
    QVERIFY2(!corps.contains(utf8(kUtilisateur)), qPrintable(corps.right(2000)));
  }

  // sqlmap, batch and time-limited, finds no injection in the criteria,
  // the operators and the sort column.
  void sqlmapFindsNoInjection() {
    const QString a = php_.adresse();
    const QList<QStringList> cibles = {
        {QStringLiteral("-u"), a + QStringLiteral("Req_client.php3?tri=num_cli&zc_num_cli=2&selnum_cli=%3E"), QStringLiteral("-p"),
         QStringLiteral("tri,zc_num_cli,selnum_cli")},
        {QStringLiteral("-u"), a + QStringLiteral("Req_client.php3?tri=num_cli"),
         QStringLiteral("--data=zc_actif=Y&zc_ne_le=05/03/2001&selne_le=%3D"), QStringLiteral("-p"),
         QStringLiteral("zc_actif,zc_ne_le,selne_le")},
    };
    for (const QStringList &cible : cibles) {
      const QString verdict = zo::test::verdictSqlmap(cible, {QStringLiteral("--timeout=5")}, 45000);
      QVERIFY2(verdict.isEmpty(), qPrintable(verdict));
    }
  }

  // The camera picture decodes as 31 x 26.
  void cameraPictureDecodes() {
    QString sortie;
    QVERIFY2(EnvironnementTest::lanceProgramme(QStringLiteral("identify"),
                                               {QStringLiteral("-format"), QStringLiteral("%m %w x %h"),
                                                QDir(site_).filePath(QStringLiteral("photo.gif"))},
                                               &sortie),
             qPrintable(sortie + QStringLiteral(" (imagemagick: scripts/setup.sh)")));
    QCOMPARE(sortie.trimmed(), QStringLiteral("GIF 31 x 26"));
  }
};

ZO_TEST_GUILESS_MAIN(TstSiteRequetes)
#include "tst_site.moc"
