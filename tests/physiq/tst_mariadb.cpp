// The MySQL scripts loaded by a real MariaDB server: the test starts its own
// private server (tests/support), loads each script with the mariadb client
// in latin1, reads back through information_schema what it created, and
// stops the server at the end.

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include "fichesmld.h"
#include "genereschema.h"
#include "litteral.h"
#include "mysql.h"
#include "modeles.h"
#include "principal.h"
#include "serveurmariadb.h"

using namespace Qt::StringLiterals;
using namespace zo;
using namespace zo::physiq;
using namespace zo::physiq::essai;

namespace {

const QStringList kColonnesVentes = {
    QStringLiteral("CLIENT|NUMCLI|decimal(8,2)|NO"),     QStringLiteral("CLIENT|NOM|char(30)|YES"),
    QStringLiteral("CLIENT|PRENOM|char(20)|YES"),        QStringLiteral("CLIENT|DATE_NAIS|date|YES"),
    QStringLiteral("COMMANDE|NUMCDE|bigint(20)|NO"),     QStringLiteral("COMMANDE|NUMCLI|decimal(8,2)|NO"),
    QStringLiteral("COMMANDE|DATE_CDE|date|YES"),        QStringLiteral("COMMANDE|MONTANT|decimal(12,2)|YES"),
    QStringLiteral("COMMANDE|QTE|int(11)|YES"),          QStringLiteral("COMMANDE|REMISE|float|YES"),
    QStringLiteral("COMMANDE|POIDS|double|YES"),         QStringLiteral("COMMANDE|PAYEE|enum('N','Y')|YES"),
};

const QStringList kIndexVentes = {
    QStringLiteral("CLIENT|CLIENT_PK|0|1|NUMCLI"),        QStringLiteral("COMMANDE|COMMANDE_FK1|1|1|NUMCLI"),
    QStringLiteral("COMMANDE|COMMANDE_PK|0|1|NUMCDE"),    QStringLiteral("COMMANDE|IX_CDE_DATE|1|1|NUMCLI"),
    QStringLiteral("COMMANDE|IX_CDE_DATE|1|2|DATE_CDE"),
};

OptionsSchema options(const QString &bits) {
  // The boxes of MySql, in the dialog's order.
  const zo::OptionSchema sens[] = {zo::OptionSchema::CreationBase, zo::OptionSchema::Tables, zo::OptionSchema::Index,
                                   zo::OptionSchema::Suppressions};
  OptionsSchema o;
  for (int i = 0; i < 4; ++i) o.fixe(sens[i], bits[i] == QLatin1Char('1'));
  return o;
}

}  // namespace

class TstMariaDb : public QObject {
  Q_OBJECT
 private:
  EnvironnementTest env_;
  ServeurMariaDb serveur_;
  QString modele_;

  QByteArray script(const QString &bits) {
    const ResultatSchema r = produitSchema(QStringLiteral("MySql"), modele_, options(bits));
    return r.octets;
  }

 private Q_SLOTS:
  void initTestCase() {
    const QString erreur = serveur_.demarre();
    if (!erreur.isEmpty()) QFAIL(qPrintable(erreur));
    modele_ = ecritModele(env_.chemin(QStringLiteral("ventes.mld")), modeleVentes());
  }
  void cleanupTestCase() { serveur_.arrete(); }

  void everyOptionCombinationLoadsAndCreatesWhatItSays_data() {
    QTest::addColumn<QString>("bits");  // base, tables, index, suppressions
    for (int n = 0; n < 16; ++n) {
      const QString bits = QStringLiteral("%1").arg(n, 4, 2, QLatin1Char('0'));
      QTest::newRow(qPrintable(bits)) << bits;
    }
  }
  void everyOptionCombinationLoadsAndCreatesWhatItSays() {
    QFETCH(QString, bits);
    const bool base = bits[0] == QLatin1Char('1'), tables = bits[1] == QLatin1Char('1'),
               index_ = bits[2] == QLatin1Char('1'), suppressions = bits[3] == QLatin1Char('1');
    QCOMPARE(serveur_.execute(QStringLiteral("DROP DATABASE IF EXISTS VENTES;")), 0);
    // The state each script expects: its database, and the tables that
    // the index and drop scripts work on.
    if (!base) QCOMPARE(serveur_.execute(QStringLiteral("CREATE DATABASE VENTES;")), 0);
    const bool tablesAvant = !base && !tables && (index_ != suppressions);
    if (tablesAvant) QCOMPARE(serveur_.execute(script(QStringLiteral("0100"))), 0);

    QString sortie;
    const int code = serveur_.execute(script(bits), &sortie);
    if (index_ && !tables && (base || suppressions)) {
      // These options index tables that the same script has just dropped,
      // or in a database it has just created: the server refuses them, as
      // it would refuse the same statements typed by hand.
      QVERIFY2(code != 0, qPrintable(sortie));
      return;
    }
    QVERIFY2(code == 0, qPrintable(sortie));

    const bool baseSupprimee = suppressions && !base && !tables && !index_;
    QCOMPARE(serveur_.lignes(QStringLiteral("SELECT COUNT(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME='VENTES'")),
             QStringList{baseSupprimee ? QStringLiteral("0") : QStringLiteral("1")});
    const QStringList colonnesAttendues = tables || (tablesAvant && !suppressions) ? kColonnesVentes : QStringList();
    QCOMPARE(serveur_.colonnes(QStringLiteral("VENTES")), colonnesAttendues);
    QCOMPARE(serveur_.index(QStringLiteral("VENTES")), index_ ? kIndexVentes : QStringList());

    if (suppressions && tables && !base) {  // the drops make it re-runnable
      QVERIFY2(serveur_.execute(script(bits), &sortie) == 0, qPrintable(sortie));
      QCOMPARE(serveur_.colonnes(QStringLiteral("VENTES")), kColonnesVentes);
      QCOMPARE(serveur_.index(QStringLiteral("VENTES")), index_ ? kIndexVentes : QStringList());
    }
  }

  // Names the server keeps as words of its own, characters it takes only
  // quoted (a hyphen, a quote, "%"), lengths past its limits, a key of two
  // columns and an index without column: the script still loads.
  void aModelAnyUserCouldDrawLoads() {
    const QString mld = ecritModele(
        env_.chemin(QStringLiteral("2024.mld")),
        {colonne(QStringLiteral("ORDER"), QStringLiteral("NUM"), QStringLiteral("Num "), 1, QStringLiteral("**")),
         colonne(QStringLiteral("ORDER"), QStringLiteral("LIGNE"), QStringLiteral("Int "), 0, QStringLiteral("**")),
         colonne(QStringLiteral("ORDER"), QStringLiteral("Desc"), QStringLiteral("Char"), 300),
         colonne(QStringLiteral("ORDER"), QStringLiteral("TOTAL"), QStringLiteral("Num "), 80),
         colonne(QStringLiteral("ORDER"), QStringLiteral("NUM-CLI"), QStringLiteral("Num "), 6, QStringLiteral("* ")),
         colonne(QStringLiteral("ORDER"), QStringLiteral("Prêt_à"), QStringLiteral("Char"), 0),
         colonne(QStringLiteral("ORDER"), QStringLiteral("L'ADRESSE"), QStringLiteral("Char"), 30),
         colonne(QStringLiteral("ORDER"), QStringLiteral("TAUX_%"), QStringLiteral("Num "), 4),
         colonne(QStringLiteral("GROUP"), QStringLiteral("KEY"), QStringLiteral("Num "), 0, QStringLiteral("**")),
         index(QStringLiteral("ORDER"), QStringLiteral("vide"), {}, false),
         index(QStringLiteral("ORDER"), QStringLiteral("key"), {QString(), QStringLiteral("Prêt_à")}, true)});
    OptionsSchema o = OptionsSchema::initiales(QStringLiteral("MySql"));
    o.fixe(zo::OptionSchema::Suppressions, true);
    const ResultatSchema r = produitSchema(QStringLiteral("MySql"), mld, o);
    QCOMPARE(serveur_.execute(QStringLiteral("DROP DATABASE IF EXISTS `2024`;")), 0);
    QString sortie;
    QVERIFY2(serveur_.execute(r.octets, &sortie) == 0, qPrintable(sortie));
    QCOMPARE(serveur_.colonnes(QStringLiteral("2024")),
             QStringList({QStringLiteral("GROUP|KEY|decimal(2,2)|NO"), QStringLiteral("ORDER|NUM|decimal(3,2)|NO"),
                          QStringLiteral("ORDER|LIGNE|int(11)|NO"), QStringLiteral("ORDER|NUM-CLI|decimal(8,2)|NO"),
                          QStringLiteral("ORDER|DESC|varchar(300)|YES"), QStringLiteral("ORDER|TOTAL|decimal(65,2)|YES"),
                          QString::fromUtf8("ORDER|PRÊT_À|char(0)|YES"), QStringLiteral("ORDER|L'ADRESSE|char(30)|YES"),
                          QStringLiteral("ORDER|TAUX_%|decimal(6,2)|YES")}));
    QCOMPARE(serveur_.index(QStringLiteral("2024")),
             QStringList({QStringLiteral("GROUP|GROUP_PK|0|1|KEY"), QString::fromUtf8("ORDER|KEY|0|1|PRÊT_À"),
                          QStringLiteral("ORDER|ORDER_FK1|1|1|NUM-CLI"), QStringLiteral("ORDER|ORDER_PK|0|1|NUM"),
                          QStringLiteral("ORDER|ORDER_PK|0|2|LIGNE")}));
  }

  // A number of length n takes every value of n digits and two decimals,
  // as the model and the Oracle script (NUMBER(n)) take it; past the
  // server's 65 digits, 63 before the point.
  void aNumberTakesEveryValueOfItsLength_data() {
    QTest::addColumn<int>("longueur");
    QTest::addColumn<QString>("valeur");
    for (const int n : {1, 2, 8, 63, 64, 80}) {
      const QString valeur = QString(std::min(n, 63), QLatin1Char('9')) + QStringLiteral(".25");
      QTest::newRow(qPrintable(QString::number(n))) << n << valeur;
    }
  }
  void aNumberTakesEveryValueOfItsLength() {
    QFETCH(int, longueur);
    QFETCH(QString, valeur);
    const QString mld =
        ecritModele(env_.chemin(QStringLiteral("mesure.mld")),
                    {table(QStringLiteral("MESURE")),
                     colonne(QStringLiteral("MESURE"), QStringLiteral("COEF"), QStringLiteral("Num "), qint16(longueur))});
    OptionsSchema o = OptionsSchema::initiales(QStringLiteral("MySql"));
    const ResultatSchema r = produitSchema(QStringLiteral("MySql"), mld, o);
    QCOMPARE(serveur_.execute(QStringLiteral("DROP DATABASE IF EXISTS MESURE;")), 0);
    QString sortie;
    QVERIFY2(serveur_.execute(r.octets, &sortie) == 0, qPrintable(sortie));
    const QString insertion = QStringLiteral("SET sql_mode='STRICT_ALL_TABLES'; INSERT INTO MESURE.MESURE VALUES (%1), (-%1), (3);");
    QVERIFY2(serveur_.execute(insertion.arg(valeur), &sortie) == 0, qPrintable(sortie));
    QCOMPARE(serveur_.lignes(QStringLiteral("SELECT COEF FROM MESURE.MESURE ORDER BY COEF")),
             QStringList({QLatin1Char('-') + valeur, QStringLiteral("3.00"), valeur}));
  }

  // A model with accents in its file, table and column names loads with
  // `mariadb < script.sql` whatever the client's own character set: the
  // script says it is latin1. Without that first statement the client's
  // default stops at the database's name.
  void anAccentedModelLoadsWithTheClientsOwnCharacterSet_data() {
    QTest::addColumn<QStringList>("options");
    QTest::newRow("no option") << QStringList();
    QTest::newRow("utf8mb4 client") << QStringList{QStringLiteral("--default-character-set=utf8mb4")};
  }
  void anAccentedModelLoadsWithTheClientsOwnCharacterSet() {
    QFETCH(QStringList, options);
    const auto u = [](const char *t) { return QString::fromUtf8(t); };
    const QString mld = ecritModele(env_.chemin(u("école été.mld")),
                                    {table(u("Élève")), colonne(u("Élève"), u("NuméroÉlève"), u("Long"), 0, u("**")),
                                     colonne(u("Élève"), u("Prénom"), u("Char"), 20), colonne(u("Élève"), u("Âge"), u("Int "), 0),
                                     colonne(u("Élève"), u("date naiss"), u("Date"), 0), table(u("order")),
                                     colonne(u("order"), u("desc"), u("Char"), 10, u("**")), colonne(u("order"), u("mesure"), u("Dbl "), 0)});
    const ResultatSchema r = produitSchema(QStringLiteral("MySql"), mld, OptionsSchema::initiales(QStringLiteral("MySql")));
    QVERIFY(r.octets.startsWith("# Script MySQL g\xe9n\xe9r\xe9 par Zo Case Physique\r\nSET NAMES latin1;\r\n"));
    const QByteArray efface = u("DROP DATABASE IF EXISTS ÉCOLE;").toUtf8();
    const QStringList utf8mb4 = {QStringLiteral("--default-character-set=utf8mb4")};
    QString sortie;
    if (options.isEmpty()) {
      QByteArray sansJeu = r.octets;
      sansJeu.replace("SET NAMES latin1;\r\n", "");
      QCOMPARE(serveur_.chargeCommeUtilisateur(efface, utf8mb4), 0);
      QVERIFY2(serveur_.chargeCommeUtilisateur(sansJeu, options, &sortie) != 0, "loaded without its character set");
    }
    QCOMPARE(serveur_.chargeCommeUtilisateur(efface, utf8mb4), 0);
    QVERIFY2(serveur_.chargeCommeUtilisateur(r.octets, options, &sortie) == 0, qPrintable(sortie));
    QCOMPARE(serveur_.colonnes(u("ÉCOLE")),
             QStringList({u("ELEVE|NUMEROELEVE|bigint(20)|NO"), u("ELEVE|PRENOM|char(20)|YES"), u("ELEVE|ÂGE|int(11)|YES"),
                          u("ELEVE|DATE NAISS|date|YES"), u("ORDER|DESC|char(10)|NO"), u("ORDER|MESURE|double|YES")}));
    QCOMPARE(serveur_.index(u("ÉCOLE")), QStringList({u("ELEVE|ELEVE_PK|0|1|NUMEROELEVE"), u("ORDER|ORDER_PK|0|1|DESC")}));
  }

  // The logical models ZoConcept generates from drawings with reflexive
  // relations and relative identifications (a Salle within its Musée; an
  // Etiq within its Oeuvre within its Salle, drawn inner first, with the
  // reflexive relation table lien2 on Etiq; a LIGNE within its COMMANDE and
  // its PRODUIT, with one identifier index): each script loads as a user
  // loads it, every table made, every migrated key a column of its own,
  // every index made once.
  void aGeneratedModelLoads_data() {
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("base");
    QTest::addColumn<int>("tables");
    QTest::addColumn<QString>("filtre");  // the column and index lines compared match it
    QTest::addColumn<QStringList>("attendu");
    QTest::newRow("musees") << "musees"
                            << "MUSEES" << 6 << "NUM_ARTISTE"
                            << QStringList{u"ARTISTE|NUM_ARTISTE|decimal(8,2)|NO"_s,
                                           u"ARTISTE|NUM_ARTISTE_2|decimal(8,2)|NO"_s,
                                           u"INFLUENCER|NUM_ARTISTE|decimal(8,2)|NO"_s,
                                           u"INFLUENCER|NUM_ARTISTE_2|decimal(8,2)|NO"_s,
                                           QString::fromUtf8("ŒUVRE|NUM_ARTISTE|decimal(8,2)|NO"),
                                           u"ARTISTE|ARTISTE_FK1|1|1|NUM_ARTISTE_2"_s,
                                           u"ARTISTE|ARTISTE_PK|0|1|NUM_ARTISTE"_s,
                                           u"INFLUENCER|INFLUENCER_FK1|1|1|NUM_ARTISTE"_s,
                                           u"INFLUENCER|INFLUENCER_FK2|1|1|NUM_ARTISTE_2"_s,
                                           QString::fromUtf8("ŒUVRE|ŒUVRE_FK1|1|1|NUM_ARTISTE")};
    QTest::newRow("etiquettes") << "etiquettes"
                                << "ETIQUE" << 4 << "\\|NUM_ETIQ"
                                << QStringList{
                                       u"ETIQ|NUM_ETIQ|decimal(6,2)|NO"_s,    u"LIEN2|NUM_ETIQ|decimal(6,2)|NO"_s,
                                       u"LIEN2|NUM_ETIQ_2|decimal(6,2)|NO"_s, u"ETIQ|ETIQID|0|3|NUM_ETIQ"_s,
                                       u"ETIQ|ETIQ_FK1|1|1|NUM_ETIQ"_s,       u"LIEN2|ETIQMG0|1|3|NUM_ETIQ"_s,
                                       u"LIEN2|ETIQMG1|1|3|NUM_ETIQ_2"_s,     u"LIEN2|LIEN2_FK1|1|1|NUM_ETIQ"_s,
                                       u"LIEN2|LIEN2_FK4|1|1|NUM_ETIQ_2"_s};
    QTest::newRow("lignes") << "lignes"
                            << "LIGNES" << 3 << "LIGNEID"
                            << QStringList{u"LIGNE|LIGNEID|0|1|REF"_s, u"LIGNE|LIGNEID|0|2|NUM_CDE"_s,
                                           u"LIGNE|LIGNEID|0|3|NUM_LIGNE"_s};
    // Service directed by one of its Employés, each Employé identified
    // within its Service; Oeuvre grafted onto another within the chain Salle
    // <- Oeuvre <- Etiq: the identifier indexes hold no back reference.
    QTest::newRow("entreprise") << "entreprise"
                                << "ENTREP" << 5 << "^SERVICE\\||ID\\||MG"
                                << QStringList{u"SERVICE|NUM_SERVICE|decimal(6,2)|NO"_s,
                                               u"SERVICE|NUM_EMPLOYE|decimal(8,2)|NO"_s,
                                               u"SERVICE|NUM_SERVICE_2|decimal(6,2)|NO"_s,
                                               u"SERVICE|DESC|char(40)|YES"_s,
                                               u"EMPLOYE|EMPLOYEID|0|1|NUM_SERVICE"_s,
                                               u"EMPLOYE|EMPLOYEID|0|2|NUM_EMPLOYE"_s,
                                               u"ETIQ|ETIQID|0|1|NUM_SALLE"_s,
                                               u"ETIQ|ETIQID|0|2|NUM_OEUVRE"_s,
                                               u"ETIQ|ETIQID|0|3|NUM_ETIQ"_s,
                                               u"OEUVRE|OEUVREID|0|1|NUM_SALLE"_s,
                                               u"OEUVRE|OEUVREID|0|2|NUM_OEUVRE"_s,
                                               u"OEUVRE|OEUVREMG1|1|1|NUM_SALLE_2"_s,
                                               u"OEUVRE|OEUVREMG1|1|2|NUM_OEUVRE_2"_s,
                                               u"SERVICE|EMPLOYEMG0|1|1|NUM_SERVICE_2"_s,
                                               u"SERVICE|EMPLOYEMG0|1|2|NUM_EMPLOYE"_s,
                                               u"SERVICE|SERVICE_FK1|1|1|NUM_EMPLOYE"_s,
                                               u"SERVICE|SERVICE_FK2|1|1|NUM_SERVICE_2"_s,
                                               u"SERVICE|SERVICE_PK|0|1|NUM_SERVICE"_s};
  }
  void aGeneratedModelLoads() {
    QFETCH(QString, cas);
    QFETCH(QString, base);
    QFETCH(int, tables);
    QFETCH(QString, filtre);
    QFETCH(QStringList, attendu);
    const QString mld = env_.chemin(cas + u".mld"_s);
    QVERIFY(QFile::copy(EnvironnementTest::fixture(u"concept_generation/%1/expected.mld"_s.arg(cas)), mld));
    const ResultatSchema r = produitSchema(QStringLiteral("MySql"), mld, OptionsSchema::initiales(QStringLiteral("MySql")));
    QVERIFY2(r.etat == ResultatSchema::Genere, qPrintable(r.raison));
    QCOMPARE(serveur_.execute(u"DROP DATABASE IF EXISTS %1;"_s.arg(base)), 0);
    QString sortie;
    QVERIFY2(serveur_.chargeCommeUtilisateur(r.octets, {}, &sortie) == 0, qPrintable(sortie));
    const QRegularExpression motif(filtre);
    QCOMPARE(serveur_.colonnes(base).filter(motif) + serveur_.index(base).filter(motif), attendu);
    QCOMPARE(serveur_.lignes(u"SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA='%1'"_s.arg(base)),
             QStringList{QString::number(tables)});
  }

  // Four texts of 255 characters under one index load with `mariadb <
  // script.sql` on the stock server: the database is made in the script's
  // latin1, where the key takes 1,020 bytes, not in the server's utf8mb4.
  void aLongIndexLoadsOnTheStockServer() {
    const QString mld = ecritModele(env_.chemin(u"libelles.mld"_s), zo::test::modeleIndexLong());
    const ResultatSchema r =
        produitSchema(QStringLiteral("MySql"), mld, OptionsSchema::initiales(QStringLiteral("MySql")));
    QCOMPARE(serveur_.execute(QStringLiteral("DROP DATABASE IF EXISTS LIBELL;")), 0);
    QString sortie;
    QVERIFY2(serveur_.chargeCommeUtilisateur(r.octets, {}, &sortie) == 0, qPrintable(sortie));
    QCOMPARE(serveur_.lignes(
                 u"SELECT DEFAULT_CHARACTER_SET_NAME FROM information_schema.SCHEMATA WHERE SCHEMA_NAME='LIBELL'"_s),
             QStringList{u"latin1"_s});
    QCOMPARE(serveur_.index(u"LIBELL"_s).filter(u"IX_TEXTES"_s),
             QStringList({u"LIBELLE|IX_TEXTES|1|1|TEXTE1"_s, u"LIBELLE|IX_TEXTES|1|2|TEXTE2"_s,
                          u"LIBELLE|IX_TEXTES|1|3|TEXTE3"_s, u"LIBELLE|IX_TEXTES|1|4|TEXTE4"_s}));
  }

  // Written without its CREATE DATABASE, each script runs into a database
  // the user made, which takes the stock server's utf8mb4: its tables say
  // their latin1, so the index over four texts of 255 keeps the 1,020 bytes
  // the check counted, and loads.
  void aScriptWithoutItsDatabaseLoadsIntoAStockDatabase() {
    const QList<FicheMLD> fiches = zo::test::avecTables(zo::test::modeleIndexLong());
    const QString physiq = ecritModele(env_.chemin(u"libelles.mld"_s), fiches);
    const QString web = ecritModele(env_.chemin(u"libweb.mld"_s), fiches);
    for (const char *base : {"LIBELL", "libweb"}) {
      QCOMPARE(serveur_.execute(u"DROP DATABASE IF EXISTS %1; CREATE DATABASE %1;"_s.arg(QLatin1String(base))), 0);
      QCOMPARE(serveur_.lignes(u"SELECT DEFAULT_CHARACTER_SET_NAME FROM information_schema.SCHEMATA WHERE SCHEMA_NAME='%1'"_s
                                   .arg(QLatin1String(base))),
               QStringList{u"utf8mb4"_s});
    }
    const ResultatSchema r = produitSchema(QStringLiteral("MySql"), physiq, options(u"0110"_s));
    QVERIFY2(r.etat == ResultatSchema::Genere, qPrintable(r.raison));
    QString sortie;
    QVERIFY2(serveur_.chargeCommeUtilisateur(r.octets, {}, &sortie) == 0, qPrintable(sortie));
    const QString script = env_.chemin(u"libweb.sql"_s);
    const auto w = EnvironnementTest::lanceDriver({u"web-mysql"_s, web, script, u"--sans-base"_s});
    QVERIFY2(w.code == 0, qPrintable(w.erreurs));
    QVERIFY2(serveur_.chargeCommeUtilisateur(EnvironnementTest::litOctets(script), {}, &sortie) == 0, qPrintable(sortie));
    QCOMPARE(serveur_.lignes(u"SELECT TABLE_SCHEMA, TABLE_NAME, CCSA.CHARACTER_SET_NAME FROM information_schema.TABLES "
                             "JOIN information_schema.COLLATION_CHARACTER_SET_APPLICABILITY CCSA "
                             "ON CCSA.COLLATION_NAME = TABLE_COLLATION WHERE TABLE_SCHEMA IN ('LIBELL', 'libweb') "
                             "ORDER BY TABLE_SCHEMA, TABLE_NAME"_s),
             QStringList({u"LIBELL|LIBELLE|latin1"_s, u"libweb|libelle|latin1"_s, u"libweb|zocase_users|latin1"_s}));
    QCOMPARE(serveur_.index(u"libweb"_s).filter(u"ix_textes"_s).size(), 4);
  }

  // The limits a model cannot reach through its own lengths, checked
  // against the server on the tables the check measures: a VARCHAR of
  // 65,532 characters, alone or nullable, loads; one of 65,533 the server
  // and the check refuse alike; a nullable one of 65,532 beside one more
  // byte makes a row past 65,535.
  void theCheckAgreesWithTheServer_data() {
    QTest::addColumn<int>("longueur");
    QTest::addColumn<bool>("nonNul");
    QTest::addColumn<bool>("unOctetDePlus");
    QTest::addColumn<QString>("erreur");  // the server's, when it refuses
    QTest::addColumn<QString>("refus");   // the check's
    QTest::newRow("VARCHAR(65532) NOT NULL") << 65532 << true << false << QString() << QString();
    QTest::newRow("VARCHAR(65533) NOT NULL")
        << 65533 << true << false << u"ERROR 1074"_s
        << utf8("La colonne TEXTE de la table LONGUE aurait 65533 caractères : une colonne VARCHAR en compte au plus 65532.");
    QTest::newRow("VARCHAR(65532) NULL") << 65532 << false << false << QString() << QString();
    QTest::newRow("VARCHAR(65532) NULL and CHAR(1)")
        << 65532 << false << true << u"ERROR 1118"_s
        << utf8("Une ligne de la table LONGUE occuperait 65536 octets : une ligne en occupe au plus 65535.");
  }
  void theCheckAgreesWithTheServer() {
    QFETCH(int, longueur);
    QFETCH(bool, nonNul);
    QFETCH(bool, unOctetDePlus);
    QFETCH(QString, erreur);
    QFETCH(QString, refus);
    TableMySql table{u"LONGUE"_s, {{u"TEXTE"_s, varcharMySql(longueur), nonNul}}};
    if (unOctetDePlus) table.colonnes.append({u"MARQUE"_s, typeColonneMySql(u"Char"_s, u"1"_s), true});
    SchemaMySql schema;
    schema.tablesCreees = true;
    schema.tables = {table};
    QCOMPARE(refusSchemaMySql(schema), refus);
    QStringList colonnes;
    for (const ColonneMySql &c : std::as_const(table.colonnes))
      colonnes << c.nom + c.type.texte + (c.nonNul ? u" NOT NULL"_s : QString());
    const QString sql = u"DROP DATABASE IF EXISTS LONGUE; CREATE DATABASE LONGUE; CREATE TABLE LONGUE.LONGUE (%1) CHARACTER SET latin1;"_s
                            .arg(colonnes.join(u", "_s));
    QString sortie;
    const int code = serveur_.execute(sql, &sortie);
    if (erreur.isEmpty()) {
      QVERIFY2(code == 0, qPrintable(sortie));
    } else {
      QVERIFY(code != 0);
      QVERIFY2(sortie.contains(erreur), qPrintable(sortie));
    }
  }

  // MariaDB keeps index names per table, whatever their case: a second
  // index of CLIENT named client_pk stops the server at ERROR 1061, after
  // the tables, so the script is refused, naming both; the same model with
  // the index renamed, or with CLIENT_PK on another table, loads as a user
  // loads it and makes every index. The names the server keeps for its own
  // indexes, PRIMARY and GEN_CLUST_INDEX, it refuses in any case and even
  // quoted (ERROR 1280): the script is refused, naming the index.
  void indexNamesAsTheServerScopesThem_data() {
    QTest::addColumn<QString>("surTable");
    QTest::addColumn<QString>("nomIndex");
    QTest::addColumn<QString>("colonneIndex");
    QTest::addColumn<QString>("refus");  // a line of the refusal; empty: loads
    QTest::addColumn<QString>("erreur");  // the server's, on the statement typed by hand
    QTest::newRow("client_pk on CLIENT")
        << u"CLIENT"_s << u"client_pk"_s << u"NOM"_s
        << utf8("- la clé de la table CLIENT et l'index client_pk de la table CLIENT (écrits CLIENT_PK)") << u"ERROR 1061"_s;
    const QString reserve = utf8("L'index %1 de la table CLIENT ne peut pas s'écrire dans un script MySql : son nom est "
                                 "réservé par le serveur.");
    for (const QString &nom : {u"primary"_s, u"PRIMARY"_s, u"Gen_Clust_Index"_s})
      QTest::newRow(qPrintable(nom + u" on CLIENT"_s)) << u"CLIENT"_s << nom << u"NOM"_s << reserve.arg(nom) << u"ERROR 1280"_s;
    QTest::newRow("the same index renamed") << u"CLIENT"_s << u"IX_NOM"_s << u"NOM"_s << QString() << QString();
    QTest::newRow("CLIENT_PK on COMMANDE") << u"COMMANDE"_s << u"CLIENT_PK"_s << u"JOUR"_s << QString() << QString();
    QTest::newRow("PRIMARY_NOM on CLIENT") << u"CLIENT"_s << u"PRIMARY_NOM"_s << u"NOM"_s << QString() << QString();
  }
  void indexNamesAsTheServerScopesThem() {
    QFETCH(QString, surTable);
    QFETCH(QString, nomIndex);
    QFETCH(QString, colonneIndex);
    QFETCH(QString, refus);
    QFETCH(QString, erreur);
    const QString Char = u"Char"_s, cle = u"**"_s;
    const QString mld = ecritModele(
        env_.chemin(u"cles.mld"_s),
        {table(u"CLIENT"_s), colonne(u"CLIENT"_s, u"NUM"_s, u"Long"_s, 0, cle), colonne(u"CLIENT"_s, u"NOM"_s, Char, 30),
         table(u"COMMANDE"_s), colonne(u"COMMANDE"_s, u"NUMCDE"_s, u"Long"_s, 0, cle), colonne(u"COMMANDE"_s, u"JOUR"_s, u"Date"_s, 0),
         index(surTable, nomIndex, {colonneIndex}, false)});
    QCOMPARE(serveur_.execute(u"DROP DATABASE IF EXISTS CLES;"_s), 0);
    const ResultatSchema r = produitSchema(u"MySql"_s, mld, OptionsSchema::initiales(u"MySql"_s));
    QString sortie;
    if (!refus.isEmpty()) {
      QVERIFY(r.etat != ResultatSchema::Genere && r.octets.isEmpty());
      QVERIFY2(r.raison.split(QLatin1Char('\n')).contains(refus), qPrintable(r.raison));
      // What the script would have said, typed by hand and quoted: the
      // server stops at the model's index, the tables made.
      const QString sql = u"CREATE DATABASE CLES; CREATE TABLE CLES.CLIENT (NUM BIGINT NOT NULL, NOM CHAR(30)); "
                          "CREATE UNIQUE INDEX CLIENT_PK ON CLES.CLIENT(NUM); CREATE INDEX `%1` ON CLES.CLIENT(%2);"_s.arg(nomIndex, colonneIndex);
      QVERIFY(serveur_.execute(sql, &sortie) != 0);
      QVERIFY2(sortie.contains(erreur), qPrintable(sortie));
      QCOMPARE(serveur_.lignes(u"SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA='CLES'"_s),
               QStringList{u"CLIENT"_s});
      return;
    }
    QVERIFY2(r.etat == ResultatSchema::Genere, qPrintable(r.raison));
    QVERIFY2(serveur_.chargeCommeUtilisateur(r.octets, {}, &sortie) == 0, qPrintable(sortie));
    QStringList attendus = {u"CLIENT|CLIENT_PK|0|1|NUM"_s, u"COMMANDE|COMMANDE_PK|0|1|NUMCDE"_s,
                            u"%1|%2|1|1|%3"_s.arg(surTable, nomIndex, colonneIndex)};
    QStringList crees = serveur_.index(u"CLES"_s);
    attendus.sort();
    crees.sort();
    QCOMPARE(crees, attendus);
  }

  // A table of 64 indexes, the most both MySQL scripts write, loads whole
  // from either script; the server takes no 65th, which the scripts refuse
  // to write.
  void aTableOfSixtyFourIndexesLoads() {
    const QString physiq = ecritModele(env_.chemin(u"centre.mld"_s), zo::test::modeleIndexNombreux(62));
    const ResultatSchema r = produitSchema(QStringLiteral("MySql"), physiq, OptionsSchema::initiales(QStringLiteral("MySql")));
    QVERIFY2(r.etat == ResultatSchema::Genere, qPrintable(r.raison));
    const QString web = ecritModele(env_.chemin(u"centre_web.mld"_s), zo::test::modeleIndexNombreux(61));
    for (const char *base : {"CENTRE", "centre_web"})
      QCOMPARE(serveur_.execute(u"DROP DATABASE IF EXISTS %1;"_s.arg(QLatin1String(base))), 0);
    QString sortie;
    QVERIFY2(serveur_.chargeCommeUtilisateur(r.octets, {}, &sortie) == 0, qPrintable(sortie));
    const QString chargement = serveur_.chargeScriptModele(web, env_.chemin(u"centre_web.sql"_s));
    QVERIFY2(chargement.isEmpty(), qPrintable(chargement));
    const QString compte =
        u"SELECT COUNT(DISTINCT INDEX_NAME) FROM information_schema.STATISTICS WHERE TABLE_SCHEMA='%1' AND TABLE_NAME='%2'"_s;
    QCOMPARE(serveur_.lignes(compte.arg(u"CENTRE"_s, u"CENTRE"_s)), QStringList{u"64"_s});
    QCOMPARE(serveur_.lignes(compte.arg(u"centre_web"_s, u"centre"_s)), QStringList{u"64"_s});
    QVERIFY(serveur_.execute(QStringLiteral("CREATE INDEX encore ON CENTRE.CENTRE(NUM);"), &sortie) != 0);
    QVERIFY2(sortie.contains(u"ERROR 1069"_s), qPrintable(sortie));
  }

  // Tables at the server's limits (a key of 3,072 bytes, a row of 65,535,
  // a row of 8,125 in its page, 1,017 columns) load whole from either
  // script, with no client option; one byte or one column more and the
  // server refuses the table, as both scripts refuse to write it.
  void tablesAtTheServersLimitsLoad_data() {
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("table");  // in ZoPhysiq's script; ZoWeb's is in small letters
    QTest::addColumn<QStringList>("plusUn");  // the change that makes it one byte or column more: in ZoPhysiq's table, in ZoWeb's
    QTest::addColumn<QString>("erreur");
    QTest::addColumn<int>("moinsWeb");  // what ZoWeb's model holds less to be at the same place
    QTest::newRow("key") << "cle" << "FICHE" << QStringList{u"MODIFY D CHAR(44)"_s, u"MODIFY d CHAR(44)"_s} << "ERROR 1071" << 0;
    QTest::newRow("row") << "ligne" << "NOTES" << QStringList{u"MODIFY RESTE VARCHAR(452)"_s, u"MODIFY reste VARCHAR(448)"_s}
                         << "ERROR 1118" << 4;
    // A table is created without a primary key: its pages hold the row id,
    // gone once its unique key index stands for one, back with that index
    // dropped.
    QTest::newRow("row in its page") << "page" << "RELEVE"
                                     << QStringList{u"DROP INDEX RELEVE_PK, MODIFY NOTE CHAR(158)"_s,
                                                    u"DROP INDEX releve_PK, MODIFY note CHAR(154)"_s}
                                     << "ERROR 1118" << 4;
    QTest::newRow("columns") << "colonnes" << "LARGE" << QStringList{u"ADD X CHAR(1)"_s, u"ADD x CHAR(1)"_s}
                             << "Too many columns" << 1;
    // A key of 32 columns, the most MariaDB takes (MySQL takes 16).
    QStringList p33;
    for (int n = 1; n <= 33; ++n) p33 << u"P%1"_s.arg(n);
    const QString cle33 = u"DROP INDEX %1, ADD UNIQUE INDEX %1(%2)"_s;
    QTest::newRow("key columns") << "parties" << "JURY"
                                 << QStringList{cle33.arg(u"JURY_PK"_s, p33.join(u',')),
                                                cle33.arg(u"jury_PK"_s, minuscules(p33.join(u',')))}
                                 << "ERROR 1070" << 0;
  }
  void tablesAtTheServersLimitsLoad() {
    QFETCH(QString, cas);
    QFETCH(QString, table);
    QFETCH(QStringList, plusUn);
    QFETCH(QString, erreur);
    QFETCH(int, moinsWeb);
    const auto modele = [&cas](int plus) {
      if (cas == u"colonnes"_s) return zo::test::modeleColonnesNombreuses(plus);
      if (cas == u"ligne"_s) return zo::test::modeleLigneLongue(plus);
      if (cas == u"page"_s) return zo::test::modeleLignePage(plus);
      if (cas == u"parties"_s) return zo::test::modeleClePartiesNombreuses(plus);
      return zo::test::modeleCleLongue(plus);
    };
    const QString physiq = ecritModele(env_.chemin(u"limite.mld"_s), modele(0));
    const QString web = ecritModele(env_.chemin(u"limite_web.mld"_s), modele(-moinsWeb));
    for (const char *base : {"LIMITE", "limite_web"})
      QCOMPARE(serveur_.execute(u"DROP DATABASE IF EXISTS %1;"_s.arg(QLatin1String(base))), 0);
    const ResultatSchema r = produitSchema(QStringLiteral("MySql"), physiq, OptionsSchema::initiales(QStringLiteral("MySql")));
    QVERIFY2(r.etat == ResultatSchema::Genere, qPrintable(r.raison));
    QString sortie;
    QVERIFY2(serveur_.chargeCommeUtilisateur(r.octets, {}, &sortie) == 0, qPrintable(sortie));
    const QString chargement = serveur_.chargeScriptModele(web, env_.chemin(u"limite_web.sql"_s));
    QVERIFY2(chargement.isEmpty(), qPrintable(chargement));
    const QString modification = u"ALTER TABLE %1.%2 %3;"_s;
    QVERIFY(serveur_.execute(modification.arg(u"LIMITE"_s, table, plusUn[0]), &sortie) != 0);
    QVERIFY2(sortie.contains(erreur), qPrintable(sortie));
    QVERIFY(serveur_.execute(modification.arg(u"limite_web"_s, minuscules(table), plusUn[1]), &sortie) != 0);
    QVERIFY2(sortie.contains(erreur), qPrintable(sortie));
  }
};

ZO_TEST_GUILESS_MAIN(TstMariaDb)
#include "tst_mariadb.moc"
