// The shop's frames on their real consumers: the model's MySQL script
// (counters and seed rows) loaded into a private MariaDB, the shop written
// by the driver's shop run, served by PHP 8.2's built-in server and opened
// in headless Chromium; its FLOAT price listed and ordered as typed; beside
// it, the three sites of the museum model, whose rooms are numbered within
// their museum; the three sites of a model named like its product table
// written into one folder in either order, each menu opening its own page;
// the start page with the database stopped. Every server and
// browser run has a time limit and is stopped at the end.

#include <QDir>
#include <QFile>
#include <QUrl>
#include <QStandardPaths>
#include <QTest>

#include "environnement.h"
#include "fichemld.h"
#include "fichesmld.h"
#include "litteral.h"
#include "principal.h"
#include "profil.h"
#include "serveurmariadb.h"
#include "serveurphp.h"
#include "texte.h"

using namespace zo;
using namespace zo::test;

namespace {

using zo::utf8;

// A model named as a user may name it: an apostrophe and letters that
// Windows-1252 has and Latin-1 lacks, in its database and page names.
const char kModele[] = "Catalogue d'été €";
const char kBase[] = "`catalogue d'été €`";

QList<FicheMLD> catalogue() {
  const QString p = utf8("produit");
  return {ficheRecord(p, utf8("Produits en vente")), ficheAttribut(p, utf8("ref"), utf8("Char"), 8, utf8("**")),
          ficheAttribut(p, utf8("libelle"), utf8("Char"), 40), ficheAttribut(p, utf8("prix"), utf8("Real"), 8)};
}

}  // namespace

class TstSiteCadresBoutique : public QObject {
  Q_OBJECT
 private:
  EnvironnementTest env_;
  ServeurMariaDb base_;
  ServeurPhp php_;
  QString site_;  // the folder the server serves

 private Q_SLOTS:
  void initTestCase() {
    const QString manque = Scenario::prerequisSite();
    QVERIFY2(manque.isEmpty(), qPrintable(manque));
    const QString erreur = base_.demarre();
    QVERIFY2(erreur.isEmpty(), qPrintable(erreur));

    const QString modele = env_.chemin(utf8(kModele) + QStringLiteral(".mld"));
    QVERIFY(EnvironnementTest::ecritOctets(modele, encodeFichesMLD(catalogue())));
    const QList<QPair<const char *, QString>> cles = {
        {"Sens", utf8("Horizontal")},         {"Compteurs", utf8("Oui")},         {"mysql_connect", utf8("localhost")},
        {"mysql_base", utf8("zoweb")},        {"mysql_pwd", utf8("x")},           {"mysql_local_user", utf8("zolocal")},
        {"mysql_local_pwd", utf8("l0cal")},   {"Couleur", utf8("000080")},        {"CouleurMenu", utf8("C0C0C0")},
        {"CouleurFond", utf8("FFFFFF")},      {"CouleurTextes", utf8("000000")}};
    for (const auto &[cle, valeur] : cles) QVERIFY(EcritCle(QStringLiteral("Web"), utf8(cle), valeur));

    // The database as the model's MySQL script makes it, counters and seed
    // rows included, and the local account of the pages.
    const QString script = env_.chemin(QStringLiteral("catalogue.sql"));
    const QString chargement = base_.chargeScriptModele(modele, script);
    QVERIFY2(chargement.isEmpty(), qPrintable(chargement));
    QString sortie;
    QVERIFY2(base_.execute(QStringLiteral("CREATE USER 'zolocal'@'localhost' IDENTIFIED BY 'l0cal';"
                                          "GRANT ALL ON %1.* TO 'zolocal'@'localhost';")
                               .arg(utf8(kBase)),
                             &sortie) == 0,
             qPrintable(sortie));
    QCOMPARE(base_.lignes(utf8("SELECT zocase_btq FROM %1.zocase_cpts").arg(utf8(kBase))), QStringList{utf8("1")});

    const QString site = site_ = env_.chemin(QStringLiteral("boutique"));
    QDir().mkpath(site);
    const auto r = EnvironnementTest::lanceDriver({QStringLiteral("shop"), modele, site, utf8("--produits=produit"),
                                                   utf8("--prix=prix"), utf8("--paquet")});
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));

    // The museum model (a room numbered within its museum, a work in a
    // room): its database, with users, and its three sites in "musees", the
    // shop selling its works.
    for (const auto &[cle, valeur] : QList<QPair<const char *, const char *>>{
             {"Utilisateurs", "Oui"}, {"UtilisateurInitial", "administrateur"}, {"MotPasseInitial", "Mot2Passe_Vingt_Car!"}})
      QVERIFY(EcritCle(QStringLiteral("Web"), utf8(cle), utf8(valeur)));
    const QString musees = env_.chemin(QStringLiteral("musees.mld"));
    QVERIFY(QFile::copy(EnvironnementTest::fixture(QStringLiteral("concept_generation/musees/expected.mld")), musees));
    const QString chargementMusees = base_.chargeScriptModele(musees, env_.chemin(QStringLiteral("musees.sql")));
    QVERIFY2(chargementMusees.isEmpty(), qPrintable(chargementMusees));
    QVERIFY2(base_.execute(QStringLiteral("GRANT ALL ON musees.* TO 'zolocal'@'localhost';"
                                          "INSERT INTO musees.artiste (num_artiste, nom_artiste, num_artiste_2) VALUES (1, 'Vinci', 1);"),
                           &sortie) == 0,
             qPrintable(sortie));
    const QString dossierMusees = QDir(site).filePath(QStringLiteral("musees"));
    QDir().mkpath(dossierMusees);
    for (const QStringList &operation : {QStringList{QStringLiteral("web-site")}, QStringList{QStringLiteral("web-query")},
                                         QStringList{QStringLiteral("shop"), utf8("--produits=œuvre"), utf8("--prix=annee")}}) {
      const auto rm = EnvironnementTest::lanceDriver(QStringList{operation.first(), musees, dossierMusees} + operation.mid(1));
      QVERIFY2(rm.code == 0, qPrintable(rm.erreurs));
    }
    const QString e = php_.demarre(site, base_.socket());
    QVERIFY2(e.isEmpty(), qPrintable(e));
  }
  void cleanupTestCase() {
    php_.arrete();
    base_.arrete();
  }

  // The frames, pictures, roll-over and links in the browser; the first
  // visit of the start page shows 00000001 and leaves 2 in the table.
  void framesMenuAndCounter() {
    QString sortie;
    const bool ok = Scenario::lance(QStringLiteral("web_boutique_cadres/cadres.js"),
                                    {php_.adresse(), minuscules(utf8(kModele))}, &sortie);
    QVERIFY2(ok, qPrintable(sortie + QStringLiteral("\n--- php ---\n") + php_.journal()));
    QCOMPARE(base_.lignes(utf8("SELECT zocase_btq FROM %1.zocase_cpts").arg(utf8(kBase))), QStringList{utf8("2")});
  }

  // A FLOAT price typed 12345.67 (stored 12345.669921875, which the server
  // prints 12345.7) is listed, put in the basket and ordered as typed.
  void aFloatPriceIsListedAndOrderedAsTyped() {
    QCOMPARE(base_.execute(utf8("INSERT INTO %1.produit (ref, libelle, prix) VALUES ('P1', 'Lampe', 12345.67);").arg(utf8(kBase))), 0);
    const QString base = QString::fromLatin1(QUrl::toPercentEncoding(minuscules(utf8(kModele))));
    QString liste, commande;
    QVERIFY(ServeurPhp::curl({php_.adresse() + utf8("Btq_") + base + utf8(".php3")}, &liste));
    QVERIFY2(liste.contains(utf8("12 345,67")) && liste.contains(utf8(",12345.67,")), qPrintable(liste.right(3000)));
    QVERIFY(ServeurPhp::curl({utf8("-G"), utf8("--data-urlencode"), utf8("zocase_panier=1=2"),
                              php_.adresse() + utf8("cmd_") + base + utf8(".php3")},
                             &commande));
    QVERIFY2(commande.contains(utf8("_12345.67|")) && commande.contains(utf8("_24691.34|")), qPrintable(commande.right(3000)));
  }

  // The museum model: a museum, a room numbered within it and a work in that
  // room entered through the management site (the room's number typed, the
  // museum chosen), then found by the room's number in the query site and
  // the shop, whose choosers all have values.
  void relativeKeysThroughTheThreeSites() {
    QString sortie;
    const bool ok = Scenario::lance(QStringLiteral("web_boutique_cadres/musees.js"), {php_.adresse(), QStringLiteral("musees")}, &sortie);
    QVERIFY2(ok, qPrintable(sortie + QStringLiteral("\n--- php ---\n") + php_.journal()));
    QCOMPARE(base_.lignes(QStringLiteral("SELECT code_musee, num_salle, nom_salle FROM musees.salle")), QStringList{utf8("LV|12.00|Denon")});
    QCOMPARE(base_.lignes(utf8("SELECT `num_œuvre`, num_artiste, num_salle, code_musee, titre FROM musees.`œuvre`")),
             QStringList{utf8("7.00|1.00|12.00|LV|La Joconde")});
  }

  // A model named like its product table, its three sites written into one
  // folder, in two orders: the query site's search page of the table and
  // the shop's product search keep a page each, the folders end alike, and
  // in each the menus open their own pages.
  void sitesOfOneFolderKeepTheirPages() {
    const QString modele = env_.chemin(QStringLiteral("materiel.mld"));
    const QString m = utf8("materiel");
    QVERIFY(EnvironnementTest::ecritOctets(
        modele, encodeFichesMLD({ficheRecord(m, utf8("Matériel loué")), ficheAttribut(m, utf8("ref"), utf8("Char"), 8, utf8("**")),
                                 ficheAttribut(m, utf8("libelle"), utf8("Char"), 40), ficheAttribut(m, utf8("prix"), utf8("Num "), 8)})));
    const QString chargement = base_.chargeScriptModele(modele, env_.chemin(QStringLiteral("materiel.sql")));
    QVERIFY2(chargement.isEmpty(), qPrintable(chargement));
    QString sortie;
    QVERIFY2(base_.execute(QStringLiteral("GRANT ALL ON materiel.* TO 'zolocal'@'localhost';"
                                          "INSERT INTO materiel.materiel (ref, libelle, prix) VALUES ('P1', 'Perceuse', 89);"),
                           &sortie) == 0,
             qPrintable(sortie));
    const QStringList requetes = {QStringLiteral("web-query")};
    const QStringList boutique = {QStringLiteral("shop"), utf8("--produits=materiel"), utf8("--prix=prix")};
    const QStringList gestion = {QStringLiteral("web-site")};
    const QList<QPair<QString, QList<QStringList>>> ordres = {{QStringLiteral("requetes-boutique"), {requetes, boutique, gestion}},
                                                             {QStringLiteral("boutique-requetes"), {gestion, boutique, requetes}}};
    QStringList fichiers;
    for (const auto &[nom, operations] : ordres) {
      const QString dossier = QDir(site_).filePath(nom);
      QVERIFY(QDir().mkpath(dossier));
      for (const QStringList &operation : operations) {
        const auto r = EnvironnementTest::lanceDriver(QStringList{operation.first(), modele, dossier} + operation.mid(1));
        QVERIFY2(r.code == 0, qPrintable(r.erreurs));
      }
      const QStringList ici = QDir(dossier).entryList(QDir::Files, QDir::Name);
      QVERIFY(ici.contains(utf8("Sel_materiel.php3")) && ici.contains(utf8("Sel_materiel_boutique.php3")));
      if (fichiers.isEmpty()) fichiers = ici;
      QCOMPARE(ici, fichiers);
      for (const QString &f : ici)
        QVERIFY2(EnvironnementTest::litOctets(QDir(dossier).filePath(f)) ==
                     EnvironnementTest::litOctets(QDir(QDir(site_).filePath(ordres[0].first)).filePath(f)),
                 qPrintable(f));
      const bool ok = Scenario::lance(QStringLiteral("web_boutique_cadres/dossierpartage.js"), {php_.adresse(), nom}, &sortie);
      QVERIFY2(ok, qPrintable(nom + QLatin1Char('\n') + sortie + QStringLiteral("\n--- php ---\n") + php_.journal()));
    }
  }

  // Last, for it stops the database: the start page says so instead of
  // showing no counter.
  void startPageTellsAStoppedDatabase() {
    base_.arrete();
    QString corps;
    QVERIFY(ServeurPhp::curl({php_.adresse() + utf8("btqvide.php3")}, &corps));
    QVERIFY2(corps.contains(utf8("Connexion à la base de données impossible.")) && !corps.contains(utf8("<B>0")), qPrintable(corps));
  }
};

ZO_TEST_GUILESS_MAIN(TstSiteCadresBoutique)
#include "tst_site.moc"
