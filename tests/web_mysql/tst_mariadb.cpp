// The web generator's MySQL scripts on a real MariaDB server (private, in a
// temporary folder, configured as Debian installs it), loaded with the
// client in latin1:
// a fresh load, a second script that drops and rebuilds loaded twice, what
// information_schema then shows, the seed rows, and a model with names the
// server takes only quoted.

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include "environnement.h"
#include "litteral.h"
#include "modele.h"
#include "principal.h"
#include "serveurmariadb.h"

using namespace zo;
using namespace zo::web::essai;

namespace {

using zo::utf8;

// The product tables, as every script with users and counters makes them.
const QStringList kColonnesProduits = {
    utf8("zocase_cpts|zocase_site|int(11)|NO"),   utf8("zocase_cpts|zocase_gest|int(11)|NO"),
    utf8("zocase_cpts|zocase_cons|int(11)|NO"),   utf8("zocase_cpts|zocase_btq|int(11)|NO"),
    utf8("zocase_cpts|zocase_cpt|int(8)|NO"),     utf8("zocase_users|zocase_user|varchar(255)|NO"),
    utf8("zocase_users|zocase_pwd|varchar(255)|NO"), utf8("zocase_users|zocase_cpt|int(8)|NO"),
};

// The tables whose zocase_cpt the server numbers.
QString numerotees(const QString &base) {
  return QStringLiteral("SELECT TABLE_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA='%1' AND "
                        "COLUMN_NAME='zocase_cpt' AND EXTRA='auto_increment' ORDER BY TABLE_NAME")
      .arg(base);
}

const QStringList kColonnes = QStringList{
    utf8("client|num_cli|bigint(20)|NO"),    utf8("client|nom|char(30)|YES"),          utf8("client|prenom|char(20)|YES"),
    utf8("client|actif|enum('N','Y')|YES"),  utf8("client|zocase_cpt|int(8)|NO"),      utf8("commande|num_cde|bigint(20)|NO"),
    utf8("commande|num_cli|bigint(20)|NO"),  utf8("commande|date_cde|date|YES"),       utf8("commande|montant|decimal(10,2)|YES"),
    utf8("commande|zocase_cpt|int(8)|NO"),   utf8("ligne|num_cde|bigint(20)|NO"),      utf8("ligne|num_lig|int(11)|NO"),
    utf8("ligne|qte|int(11)|YES"),           utf8("ligne|zocase_cpt|int(8)|NO"),
} + kColonnesProduits;

const QStringList kIndex = {
    utf8("client|client_PK|0|1|num_cli"),           utf8("client|zocase_cpt|1|1|zocase_cpt"),
    utf8("commande|cde_cli_date|0|1|num_cli"),      utf8("commande|cde_cli_date|0|2|date_cde"),
    utf8("commande|commande_FK1|1|1|num_cli"),      utf8("commande|commande_PK|0|1|num_cde"),
    utf8("commande|zocase_cpt|1|1|zocase_cpt"),     utf8("ligne|ligne_PK|0|1|num_cde"),
    utf8("ligne|ligne_PK|0|2|num_lig"),             utf8("ligne|zocase_cpt|1|1|zocase_cpt"),
    utf8("zocase_cpts|zocase_cpt|1|1|zocase_cpt"),  utf8("zocase_cpts|zocase_cpts_FK1|1|1|zocase_site"),
    utf8("zocase_cpts|zocase_cpts_FK2|1|1|zocase_gest"), utf8("zocase_cpts|zocase_cpts_FK3|1|1|zocase_cons"),
    utf8("zocase_cpts|zocase_cpts_FK4|1|1|zocase_btq"),  utf8("zocase_users|zocase_cpt|1|1|zocase_cpt"),
    utf8("zocase_users|zocase_users_FK1|1|1|zocase_pwd"), utf8("zocase_users|zocase_users_PK|0|1|zocase_user"),
};

}  // namespace

class TstMariaDbWeb : public QObject {
  Q_OBJECT
 private:
  EnvironnementTest env_;
  ServeurMariaDb serveur_;

  // The driver's script of a model under some options.
  QByteArray script(const QString &modele, const QStringList &options) {
    const QString sortie = env_.chemin(QStringLiteral("s.sql"));
    const auto r = EnvironnementTest::lanceDriver(QStringList{QStringLiteral("web-mysql"), modele, sortie} + options);
    if (r.code != 0) qWarning("%s", qPrintable(r.erreurs));
    return r.code == 0 ? EnvironnementTest::litOctets(sortie) : QByteArray();
  }

 private Q_SLOTS:
  void initTestCase() {
    const QString erreur = serveur_.demarre();
    if (!erreur.isEmpty()) QFAIL(qPrintable(erreur));
    // The server of the tests has a stock install's defaults.
    QCOMPARE(serveur_.lignes(QStringLiteral("SELECT @@character_set_server")), QStringList{utf8("utf8mb4")});
    reglePreferences(QStringLiteral("Oui"), QStringLiteral("Oui"));
  }
  void cleanupTestCase() { serveur_.arrete(); }

  void scriptsLoadAndBuildWhatThePagesUse() {
    const QString modele = env_.chemin(QStringLiteral("CLIENTS.mld"));
    QVERIFY(EnvironnementTest::ecritOctets(modele, encodeFichesMLD(zo::test::avecTables(modeleClients()))));
    QString sortie;
    // Options 1-3 on a fresh server.
    const QByteArray creation = script(modele, {});
    QVERIFY(!creation.isEmpty());
    QVERIFY2(serveur_.execute(creation, &sortie) == 0, qPrintable(sortie));
    // Options 2-4, twice in a row: the drops make it re-runnable.
    const QByteArray reprise = script(modele, {QStringLiteral("--sans-base"), QStringLiteral("--suppressions")});
    QVERIFY(!reprise.isEmpty());
    for (int fois = 0; fois < 2; ++fois) QVERIFY2(serveur_.execute(reprise, &sortie) == 0, qPrintable(sortie));

    QCOMPARE(serveur_.colonnes(QStringLiteral("clients")), kColonnes);
    QCOMPARE(serveur_.index(QStringLiteral("clients")), kIndex);
    QCOMPARE(serveur_.lignes(numerotees(QStringLiteral("clients"))),
             QStringList({utf8("client"), utf8("commande"), utf8("ligne"), utf8("zocase_cpts"), utf8("zocase_users")}));
    QCOMPARE(serveur_.lignes(QStringLiteral("SELECT zocase_site, zocase_gest, zocase_cons, zocase_btq, zocase_cpt "
                                            "FROM clients.zocase_cpts")),
             QStringList{utf8("1|1|1|1|1")});
    const QStringList users = serveur_.lignes(QStringLiteral("SELECT zocase_user, zocase_pwd, zocase_cpt FROM clients.zocase_users"));
    QCOMPARE(users.size(), 1);
    const QStringList champs = users[0].split(QLatin1Char('|'));
    QCOMPARE(champs.value(0), utf8("zo"));
    QCOMPARE(champs.value(2), utf8("1"));
    QVERIFY2(EnvironnementTest::lanceProgramme(
                 QStringLiteral("php"),
                 {QStringLiteral("-r"), QStringLiteral("exit(password_verify('lumo', $argv[1]) ? 0 : 1);"), champs.value(1)}),
             "password_verify refuses the stored hash (php8.2-cli installed?)");
  }

  // Reserved words, a leading digit, lengths past the server's limits, a
  // key of two columns, an index without columns: the script still loads.
  void aModelAnyUserCouldDrawLoads() {
    using zo::test::ficheAttribut;
    using zo::test::ficheIndex;
    const QString modele = env_.chemin(QStringLiteral("2024.mld"));
    QVERIFY(EnvironnementTest::ecritOctets(
        modele, encodeFichesMLD(zo::test::avecTables({ficheAttribut(utf8("ORDER"), utf8("NUM"), utf8("Num "), 1, utf8("**")),
                                 ficheAttribut(utf8("ORDER"), utf8("LIGNE"), utf8("int "), 0, utf8("**")),
                                 ficheAttribut(utf8("ORDER"), utf8("Desc"), utf8("Char"), 300),
                                 ficheAttribut(utf8("ORDER"), utf8("TOTAL"), utf8("Num "), 80),
                                 ficheAttribut(utf8("ORDER"), utf8("KEY"), utf8("Num "), 0, utf8("* ")),
                                 ficheAttribut(utf8("GROUP"), utf8("KEY"), utf8("Num "), 0, utf8("**")),
                                 ficheIndex(utf8("ORDER"), utf8("vide"), {}, 0),
                                 ficheIndex(utf8("ORDER"), utf8("Clé"), {utf8("Desc"), utf8("total")}, 1)}))));
    QString sortie;
    const QByteArray s = script(modele, {QStringLiteral("--suppressions")});
    QVERIFY(!s.isEmpty());
    QVERIFY2(serveur_.execute(s, &sortie) == 0, qPrintable(sortie));
    QCOMPARE(serveur_.colonnes(QStringLiteral("2024")),
             QStringList({utf8("group|key|decimal(2,2)|NO"), utf8("group|zocase_cpt|int(8)|NO"), utf8("order|num|decimal(3,2)|NO"),
                          utf8("order|ligne|int(11)|NO"), utf8("order|key|decimal(2,2)|NO"), utf8("order|desc|varchar(300)|YES"),
                          utf8("order|total|decimal(65,2)|YES"), utf8("order|zocase_cpt|int(8)|NO")}) +
                 kColonnesProduits);
    const QStringList ix = serveur_.index(QStringLiteral("2024"));
    QVERIFY2(ix.contains(utf8("order|order_PK|0|1|num")) && ix.contains(utf8("order|order_PK|0|2|ligne")), qPrintable(ix.join(utf8("\n"))));
    QVERIFY(ix.contains(utf8("order|order_FK1|1|1|key")));
    QVERIFY(ix.contains(utf8("order|cle|0|2|total")));
  }

  // Loaded with `mariadb < script.sql` on the stock server: the chain of
  // relative identifications ZoConcept generates from a drawing made inner
  // first (Etiq within Oeuvre within Salle, the reflexive lien2 on Etiq),
  // back references to relatively identified tables (a Service directed by
  // one of its Employés, an Oeuvre grafted onto another), and four texts of
  // 255 characters under one index, which the database made in latin1 holds
  // in 1,020 bytes where utf8mb4 would need 4,080.
  void generatedModelsLoadAsAUserLoadsThem_data() {
    QTest::addColumn<QString>("cas");  // a fixture of the generation, or the long index
    QTest::addColumn<QString>("filtre");
    QTest::addColumn<QStringList>("attendu");  // column and index lines matching `filtre`
    QTest::newRow("chain") << "etiquettes"
                           << "\\|num_etiq"
                           << QStringList{
                                  utf8("etiq|num_etiq|decimal(6,2)|NO"),    utf8("lien2|num_etiq|decimal(6,2)|NO"),
                                  utf8("lien2|num_etiq_2|decimal(6,2)|NO"), utf8("etiq|etiqid|0|3|num_etiq"),
                                  utf8("etiq|etiq_FK1|1|1|num_etiq"),       utf8("lien2|etiqmg0|1|3|num_etiq"),
                                  utf8("lien2|etiqmg1|1|3|num_etiq_2"),     utf8("lien2|lien2_FK1|1|1|num_etiq"),
                                  utf8("lien2|lien2_FK4|1|1|num_etiq_2")};
    // Service directed by one of its Employés, each Employé identified
    // within its Service; Oeuvre grafted onto another within the chain Salle
    // <- Oeuvre <- Etiq: the identifier indexes hold no back reference.
    QTest::newRow("back references") << "entreprise"
                                     << "^service\\||id\\||mg"
                                     << QStringList{utf8("service|num_service|decimal(6,2)|NO"),
                                                    utf8("service|num_employe|decimal(8,2)|NO"),
                                                    utf8("service|desc|char(40)|YES"),
                                                    utf8("service|num_service_2|decimal(6,2)|NO"),
                                                    utf8("service|zocase_cpt|int(8)|NO"),
                                                    utf8("employe|employeid|0|1|num_service"),
                                                    utf8("employe|employeid|0|2|num_employe"),
                                                    utf8("etiq|etiqid|0|1|num_salle"),
                                                    utf8("etiq|etiqid|0|2|num_oeuvre"),
                                                    utf8("etiq|etiqid|0|3|num_etiq"),
                                                    utf8("oeuvre|oeuvreid|0|1|num_salle"),
                                                    utf8("oeuvre|oeuvreid|0|2|num_oeuvre"),
                                                    utf8("oeuvre|oeuvremg1|1|1|num_salle_2"),
                                                    utf8("oeuvre|oeuvremg1|1|2|num_oeuvre_2"),
                                                    utf8("service|employemg0|1|1|num_service_2"),
                                                    utf8("service|employemg0|1|2|num_employe"),
                                                    utf8("service|service_FK1|1|1|num_employe"),
                                                    utf8("service|service_FK2|1|1|num_service_2"),
                                                    utf8("service|service_PK|0|1|num_service"),
                                                    utf8("service|zocase_cpt|1|1|zocase_cpt")};
    QTest::newRow("long index") << "libelles"
                                << "\\|ix_textes"
                                << QStringList{
                                       utf8("libelle|ix_textes|1|1|texte1"), utf8("libelle|ix_textes|1|2|texte2"),
                                       utf8("libelle|ix_textes|1|3|texte3"), utf8("libelle|ix_textes|1|4|texte4")};
  }
  void generatedModelsLoadAsAUserLoadsThem() {
    QFETCH(QString, cas);
    QFETCH(QString, filtre);
    QFETCH(QStringList, attendu);
    const QString modele = env_.chemin(cas + QStringLiteral(".mld"));
    const QString fixture = EnvironnementTest::fixture(QStringLiteral("concept_generation/%1/expected.mld").arg(cas));
    QVERIFY(QFileInfo::exists(fixture)
                ? QFile::copy(fixture, modele)
                : EnvironnementTest::ecritOctets(modele, encodeFichesMLD(zo::test::avecTables(zo::test::modeleIndexLong()))));
    const QByteArray s = script(modele, {});
    QVERIFY(!s.isEmpty());
    QCOMPARE(serveur_.execute(QStringLiteral("DROP DATABASE IF EXISTS %1;").arg(cas)), 0);
    QString sortie;
    QVERIFY2(serveur_.chargeCommeUtilisateur(s, {}, &sortie) == 0, qPrintable(sortie));
    QCOMPARE(serveur_.lignes(QStringLiteral("SELECT DEFAULT_CHARACTER_SET_NAME FROM information_schema.SCHEMATA "
                                            "WHERE SCHEMA_NAME='%1'")
                                 .arg(cas)),
             QStringList{utf8("latin1")});
    const QRegularExpression motif(filtre);
    QCOMPARE(serveur_.colonnes(cas).filter(motif) + serveur_.index(cas).filter(motif), attendu);
  }

  // A model named with 64 characters gives a database of that name; one
  // more and the script is refused, nothing written.
  void aModelNameAsLongAsTheDatabaseAllows() {
    using zo::test::ficheAttribut;
    const QList<FicheMLD> fiches = {ficheAttribut(utf8("client"), utf8("num"), utf8("Long"), 0, utf8("**"))};
    const QString nom = QString(63, QChar(0xE9)) + QLatin1Char('x');
    const QString modele = env_.chemin(nom + QStringLiteral(".mld"));
    QVERIFY(EnvironnementTest::ecritOctets(modele, encodeFichesMLD(zo::test::avecTables(fiches))));
    const QByteArray s = script(modele, {});
    QVERIFY(!s.isEmpty());
    QString sortie;
    QVERIFY2(serveur_.execute(s, &sortie) == 0, qPrintable(sortie));
    QCOMPARE(serveur_.lignes(QStringLiteral("SELECT SCHEMA_NAME FROM information_schema.SCHEMATA WHERE SCHEMA_NAME LIKE 'éé%'")),
             QStringList{nom});
    const QString long65 = env_.chemin(nom + QStringLiteral("y.mld"));
    QVERIFY(EnvironnementTest::ecritOctets(long65, encodeFichesMLD(zo::test::avecTables(fiches))));
    const QString sql = env_.chemin(QStringLiteral("long65.sql"));
    const auto r = EnvironnementTest::lanceDriver({QStringLiteral("web-mysql"), long65, sql});
    QCOMPARE(r.code, 1);
    QVERIFY2(r.erreurs.contains(utf8("64 caractères au plus")), qPrintable(r.erreurs));
    QVERIFY(!QFile::exists(sql));
  }

  // An index named as its table's key (client_PK, MariaDB ignoring case)
  // is refused, naming both as the model does, and nothing is written; so
  // is an index named as the server names its own (PRIMARY,
  // GEN_CLUST_INDEX: ERROR 1280 even quoted, after the tables); renamed,
  // the same model loads as a user loads it, every index made.
  void indexNamesTheServerRefusesAreRefused_data() {
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("refus");  // empty: loads
    QTest::newRow("its table's key") << utf8("CLIENT_PK")
                                     << utf8("La table client aurait 2 index nommés client_PK (la clé de la table client et "
                                             "l'index CLIENT_PK de la table client)");
    QTest::newRow("Primary") << utf8("Primary")
                             << utf8("L'index Primary de la table client ne peut pas s'écrire dans un script MySql : son nom "
                                     "est réservé par le serveur.");
    QTest::newRow("gen_clust_index") << utf8("gen_clust_index")
                                     << utf8("L'index gen_clust_index de la table client ne peut pas s'écrire dans un script "
                                             "MySql : son nom est réservé par le serveur.");
    QTest::newRow("ix_nom") << utf8("ix_nom") << QString();
  }
  void indexNamesTheServerRefusesAreRefused() {
    QFETCH(QString, index);
    QFETCH(QString, refus);
    using zo::test::ficheAttribut;
    const QString modele = env_.chemin(QStringLiteral("cles_ix.mld")), sql = env_.chemin(QStringLiteral("cles_ix.sql"));
    QVERIFY(EnvironnementTest::ecritOctets(
        modele, encodeFichesMLD(zo::test::avecTables({ficheAttribut(utf8("client"), utf8("num"), utf8("Long"), 0, utf8("**")),
                                                      ficheAttribut(utf8("client"), utf8("nom"), utf8("Char"), 30),
                                                      zo::test::ficheIndex(utf8("client"), index, {utf8("nom")}, 0)}))));
    QFile::remove(sql);
    QCOMPARE(serveur_.execute(QStringLiteral("DROP DATABASE IF EXISTS cles_ix;")), 0);
    const QString erreurs = serveur_.chargeScriptModele(modele, sql);
    if (!refus.isEmpty()) {
      QVERIFY2(erreurs.contains(refus), qPrintable(erreurs));
      QVERIFY(!QFile::exists(sql));
      return;
    }
    QVERIFY2(erreurs.isEmpty(), qPrintable(erreurs));
    QCOMPARE(serveur_.index(QStringLiteral("cles_ix")).filter(QRegularExpression(QStringLiteral("^client\\|"))),
             (QStringList{utf8("client|client_PK|0|1|num"), utf8("client|ix_nom|1|1|nom"), utf8("client|zocase_cpt|1|1|zocase_cpt")}));
  }

  // A model's own users table with a column of its own besides the two the
  // login reads: the initial user's row names its columns and loads.
  void anOwnUsersTableWithMoreColumnsTakesTheInitialUser() {
    using zo::test::ficheAttribut;
    const QString modele = env_.chemin(QStringLiteral("equipe.mld"));
    QVERIFY(EnvironnementTest::ecritOctets(
        modele, encodeFichesMLD(zo::test::avecTables({ficheAttribut(utf8("zocase_users"), utf8("zocase_user"), utf8("Char"), 30, utf8("**")),
                                 ficheAttribut(utf8("zocase_users"), utf8("zocase_pwd"), utf8("Char"), 60, utf8("* ")),
                                 ficheAttribut(utf8("zocase_users"), utf8("email"), utf8("Char"), 40)}))));
    const QByteArray s = script(modele, {});
    QVERIFY(!s.isEmpty());
    QString sortie;
    QVERIFY2(serveur_.execute(s, &sortie) == 0, qPrintable(sortie));
    const QStringList users = serveur_.lignes(QStringLiteral("SELECT zocase_user, email IS NULL, zocase_cpt FROM equipe.zocase_users"));
    QCOMPARE(users, QStringList{utf8("zo|1|1")});
  }

  // A model with accents in its file, table and column names, written as
  // Windows-1252, loads with `mariadb < script.sql` whatever the client's
  // own character set: the script says it is latin1. Without that first
  // statement the client's default stops at the database's name.
  void anAccentedModelLoadsWithTheClientsOwnCharacterSet_data() {
    QTest::addColumn<QStringList>("options");
    QTest::newRow("no option") << QStringList();
    QTest::newRow("utf8mb4 client") << QStringList{QStringLiteral("--default-character-set=utf8mb4")};
  }
  void anAccentedModelLoadsWithTheClientsOwnCharacterSet() {
    using zo::test::ficheAttribut;
    QFETCH(QStringList, options);
    const QString modele = env_.chemin(utf8("hostile été.mld"));
    QVERIFY(EnvironnementTest::ecritOctets(
        modele, encodeFichesMLD(zo::test::avecTables({ficheAttribut(utf8("Élève"), utf8("NuméroÉlève"), utf8("Long"), 0, utf8("**")),
                                 ficheAttribut(utf8("Élève"), utf8("Prénom"), utf8("Char"), 20),
                                 ficheAttribut(utf8("Élève"), utf8("Âge"), utf8("Int "), 0),
                                 ficheAttribut(utf8("1produit"), utf8("ref$"), utf8("Char"), 8, utf8("**")),
                                 ficheAttribut(utf8("1produit"), utf8("désignation"), utf8("Char"), 40),
                                 ficheAttribut(utf8("1produit"), utf8("taux%"), utf8("Num "), 4),
                                 ficheAttribut(utf8("1produit"), utf8("date naiss"), utf8("Date"), 0),
                                 ficheAttribut(utf8("order"), utf8("desc"), utf8("Char"), 10, utf8("**")),
                                 ficheAttribut(utf8("order"), utf8("mesure"), utf8("Dbl "), 0)}))));
    const QByteArray s = script(modele, {});
    QVERIFY(s.startsWith("# Script MySQL g\xe9n\xe9r\xe9 par Zo Case Web\r\nSET NAMES latin1;\r\n"));
    const QByteArray efface = utf8("DROP DATABASE IF EXISTS `hostile été`;").toUtf8();
    const QStringList utf8mb4 = {QStringLiteral("--default-character-set=utf8mb4")};
    QString sortie;
    if (options.isEmpty()) {
      QByteArray sansJeu = s;
      sansJeu.replace("SET NAMES latin1;\r\n", "");
      QCOMPARE(serveur_.chargeCommeUtilisateur(efface, utf8mb4), 0);
      QVERIFY2(serveur_.chargeCommeUtilisateur(sansJeu, options, &sortie) != 0, "loaded without its character set");
    }
    QCOMPARE(serveur_.chargeCommeUtilisateur(efface, utf8mb4), 0);
    QVERIFY2(serveur_.chargeCommeUtilisateur(s, options, &sortie) == 0, qPrintable(sortie));
    const QStringList colonnes = serveur_.colonnes(utf8("hostile été"));
    for (const char *attendue : {"eleve|numeroeleve|bigint(20)|NO", "eleve|prenom|char(20)|YES", "eleve|âge|int(11)|YES",
                                 "1produit|ref$|char(8)|NO", "1produit|designation|char(40)|YES",
                                 "1produit|taux%|decimal(6,2)|YES", "1produit|date naiss|date|YES", "order|desc|char(10)|NO",
                                 "order|mesure|double|YES"})
      QVERIFY2(colonnes.contains(utf8(attendue)), qPrintable(colonnes.join(QLatin1Char('\n'))));
    QVERIFY(serveur_.index(utf8("hostile été")).contains(utf8("eleve|eleve_PK|0|1|numeroeleve")));
  }
};

ZO_TEST_GUILESS_MAIN(TstMariaDbWeb)
#include "tst_mariadb.moc"
