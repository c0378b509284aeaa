// The Oracle and MySQL scripts: golden files of the sales model under every
// option combination the dialog offers (byte for byte), and the rules that
// the golden files do not show, on small models.
//
// The golden files are tests/fixtures/physiq/ventes/<target>-<options>.sql,
// the options as 0/1 for Coche1, Coche2... Set ZO_MAJ_GOLDEN=1 to rewrite
// them after a deliberate change, then read the difference.

#include <QDir>
#include <QProcess>
#include <QTest>

#include "ecrivainmysql.h"
#include "fichiers.h"
#include "genereschema.h"
#include "litteral.h"
#include "modeles.h"
#include "principal.h"
#include "texte.h"

using namespace zo;
using namespace zo::physiq;
using namespace zo::physiq::essai;

namespace {

// One digit per option of the target, in the dialog's order.
OptionsSchema options(const QString &cible, const QString &bits) {
  const QList<zo::OptionCible> &offertes = zo::descriptionCible(cible)->options;
  OptionsSchema o;
  for (int i = 0; i < bits.size(); ++i) o.fixe(offertes[i].sens, bits[i] == QLatin1Char('1'));
  return o;
}

QStringList script(const QString &cible, const QList<FicheMLD> &fiches, const QString &bits,
                   const QString &modele = QStringLiteral("STOCK.MLD")) {
  static EnvironnementTest env;
  const QString chemin = ecritModele(env.chemin(modele), fiches);
  const ResultatSchema r = produitSchema(cible, chemin, options(cible, bits));
  QStringList lignes = decoupeLignes(r.octets);
  return lignes;
}


}  // namespace

class TstScripts : public QObject {
  Q_OBJECT
 private:
  EnvironnementTest env_;

  void combinaisons(const QString &cible, int nombre) {
    QTest::addColumn<QString>("cible");
    QTest::addColumn<QString>("bits");
    for (int n = 0; n < (1 << nombre); ++n) {
      QString bits;
      for (int i = nombre - 1; i >= 0; --i) bits += (n >> i) & 1 ? QLatin1Char('1') : QLatin1Char('0');
      QTest::newRow(qPrintable(cible + QLatin1Char('-') + bits)) << cible << bits;
    }
  }

  void verifieGolden() {
    QFETCH(QString, cible);
    QFETCH(QString, bits);
    const QString modele = ecritModele(env_.chemin(QStringLiteral("ventes.mld")), modeleVentes());
    const ResultatSchema r = produitSchema(cible, modele, options(cible, bits));
    QCOMPARE(r.etat, ResultatSchema::Genere);
    const QString golden = EnvironnementTest::fixture(
        QStringLiteral("physiq/ventes/%1-%2.sql").arg(minuscules(cible), bits));
    QVERIFY2(!r.octets.isEmpty(), qPrintable(golden));
    COMPARE_GOLDEN(r.octets, golden);
  }


 private Q_SLOTS:
  void goldenOracleScripts_data() { combinaisons(QStringLiteral("Oracle"), 3); }
  void goldenOracleScripts() { verifieGolden(); }
  void goldenMySqlScripts_data() { combinaisons(QStringLiteral("MySql"), 4); }
  void goldenMySqlScripts() { verifieGolden(); }

  void oracleDefaultScriptOfOneTable() {
    const QString sep = QStringLiteral("rem ") + QString(55, QLatin1Char('='));
    const QStringList attendu = {
        QString::fromUtf8("rem Script Oracle généré par Zo Case Physique"),
        sep,
        QStringLiteral("create table CLIENT          "),
        QStringLiteral("("),
        QStringLiteral("     NUMCLI               NUMBER(6)  not null,"),
        QStringLiteral("     NOM                  CHAR(30)"),
        QStringLiteral(");"),
        QStringLiteral(" "),
        sep,
        QStringLiteral("create unique index CLIENT_PK on CLIENT(NUMCLI asc);"),
        QStringLiteral(" "),
        QStringLiteral("rem ================== Index additionnels ================="),
        sep,
    };
    QCOMPARE(script(QStringLiteral("Oracle"),
                    {colonne(QStringLiteral("Client"), QStringLiteral("NumCli"), QStringLiteral("Num "), 6, QStringLiteral("**")),
                     colonne(QStringLiteral("Client"), QStringLiteral("Nom"), QStringLiteral("Char"), 30)},
                    QStringLiteral("110")),
             attendu);
  }

  void oracleRules() {
    const QList<FicheMLD> m = {
        colonne(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("Char"), 0, QStringLiteral("**")),
        colonne(QStringLiteral("A"), QStringLiteral("F1"), QStringLiteral("Date"), 9, QStringLiteral("* ")),
        colonne(QStringLiteral("A"), QStringLiteral("F2"), QStringLiteral("CHAR"), 5, QStringLiteral("* ")),
        colonne(QStringLiteral("B"), QStringLiteral("K1"), QStringLiteral("Int "), 0, QStringLiteral("**")),
        colonne(QStringLiteral("B"), QStringLiteral("K2"), QStringLiteral("Bool"), 0, QStringLiteral("**")),
        colonne(QStringLiteral("B"), QStringLiteral("F"), QStringLiteral("Num "), 3, QStringLiteral("* ")),
        index(QStringLiteral("B"), QStringLiteral("ix3"), {QStringLiteral("k1"), QString(), QStringLiteral("f"), QStringLiteral("k2")}, true),
    };
    const QStringList tout = script(QStringLiteral("Oracle"), m, QStringLiteral("111"));
    // CHAR(0) is written, a date has no length, a format is read without
    // regard to case.
    QVERIFY(tout.contains(QStringLiteral("     K                    CHAR(0)  not null,")));
    QVERIFY(tout.contains(QStringLiteral("     F1                   DATE  not null,")));
    QVERIFY(tout.contains(QStringLiteral("     F2                   CHAR(5)  not null")));
    // Foreign keys count again from 1 in each table; a key of two columns
    // makes one unique index over both.
    QVERIFY(tout.contains(QStringLiteral("create index A_FK2 on A(F2 asc);")));
    QVERIFY(tout.contains(QStringLiteral("create index B_FK1 on B(F asc);")));
    QVERIFY(tout.contains(QStringLiteral("create unique index B_PK on B(K1 asc, K2 asc);")));
    QCOMPARE(tout.filter(QStringLiteral("B_PK")).size(), 2);  // its drop and its creation
    QVERIFY(tout.contains(QStringLiteral("create unique index IX3 on B(K1 asc, F asc, K2 asc);")));

    // Only the drops: each drop index after a separator, no creation.
    const QStringList drops = script(QStringLiteral("Oracle"), m, QStringLiteral("001"));
    QVERIFY(drops.filter(QStringLiteral("create")).isEmpty());
    const auto i = drops.indexOf(QStringLiteral("drop index A_FK1;"));
    QVERIFY(i > 0);
    QVERIFY(drops[i - 1].startsWith(QStringLiteral("rem ====")));
    QVERIFY(drops.contains(QStringLiteral("drop table B;")));
    QVERIFY(drops.contains(QStringLiteral("drop index IX3;")));

    QCOMPARE(script(QStringLiteral("Oracle"), m, QStringLiteral("000")).size(), 1);  // the banner alone
    QCOMPARE(script(QStringLiteral("Oracle"), {}, QStringLiteral("110")).size(), 3);
  }

  void mysqlOnlyDropsDropsTheTablesAndTheDatabase() {
    const QStringList s = script(QStringLiteral("MySql"), modeleVentes(), QStringLiteral("0001"), QStringLiteral("STOCK.MLD"));
    const QString sep = QStringLiteral("# ") + QString(55, QLatin1Char('='));
    QCOMPARE(s, QStringList({QString::fromUtf8("# Script MySQL généré par Zo Case Physique"), QStringLiteral("SET NAMES latin1;"), QStringLiteral("USE STOCK;"),
                             QStringLiteral(" "), sep, QStringLiteral("DROP TABLE IF EXISTS CLIENT;"), sep,
                             QStringLiteral("DROP TABLE IF EXISTS COMMANDE;"), QStringLiteral("DROP DATABASE STOCK;")}));
    QCOMPARE(script(QStringLiteral("MySql"), modeleVentes(), QStringLiteral("0000")),
             QStringList({QString::fromUtf8("# Script MySQL généré par Zo Case Physique"), QStringLiteral("SET NAMES latin1;"),
                          QStringLiteral("USE STOCK;"), QStringLiteral(" ")}));
  }

  // Where the rules give a statement MariaDB refuses, the least change.
  void mysqlMendsWhatTheServerWouldRefuse() {
    const QList<FicheMLD> m = {
        colonne(QStringLiteral("ORDER"), QStringLiteral("NUM"), QStringLiteral("Num "), 1, QStringLiteral("**")),
        colonne(QStringLiteral("ORDER"), QStringLiteral("LIGNE"), QStringLiteral("Int "), 0, QStringLiteral("**")),
        colonne(QStringLiteral("ORDER"), QStringLiteral("Desc"), QStringLiteral("Char"), 300),
        colonne(QStringLiteral("ORDER"), QStringLiteral("TOTAL"), QStringLiteral("Num "), 80),
        colonne(QStringLiteral("ORDER"), QStringLiteral("NUM-CLI"), QStringLiteral("Num "), 6, QStringLiteral("* ")),
        index(QStringLiteral("ORDER"), QStringLiteral("vide"), {}, false),
        index(QStringLiteral("ORDER"), QStringLiteral("key"), {QString(), QStringLiteral("desc")}, true),
    };
    const QStringList s = script(QStringLiteral("MySql"), m, QStringLiteral("1111"), QStringLiteral("2024.MLD"));
    QVERIFY(s.contains(QStringLiteral("CREATE DATABASE `2024` CHARACTER SET latin1;")));
    QVERIFY(s.contains(QStringLiteral("DROP TABLE IF EXISTS `ORDER`;")));
    QVERIFY(s.contains(QStringLiteral("CREATE TABLE `ORDER`         ")));
    QVERIFY(s.contains(QStringLiteral("     NUM                  DECIMAL(3,2)  not null,")));
    QVERIFY(s.contains(QStringLiteral("     `DESC`               VARCHAR(300),")));
    QVERIFY(s.contains(QStringLiteral("     TOTAL                DECIMAL(65,2)")));
    QVERIFY(s.contains(QStringLiteral("     `NUM-CLI`            DECIMAL(8,2)  not null,")));
    QVERIFY(s.contains(QStringLiteral("CREATE UNIQUE INDEX ORDER_PK ON `ORDER`(NUM asc, LIGNE asc);")));
    QVERIFY(s.contains(QStringLiteral("CREATE        INDEX ORDER_FK1 ON `ORDER`(`NUM-CLI` asc);")));
    QVERIFY(s.filter(QStringLiteral("VIDE")).isEmpty());
    QVERIFY(s.contains(QStringLiteral("CREATE UNIQUE INDEX `KEY` on `ORDER`(`DESC` asc);")));

    QCOMPARE(identifiantMySql(QStringLiteral("CLIENT")), QStringLiteral("CLIENT"));
    QCOMPARE(identifiantMySql(QString::fromUtf8("PRÊT_À")), QString::fromUtf8("PRÊT_À"));
    QCOMPARE(identifiantMySql(QStringLiteral("A`B")), QStringLiteral("`A``B`"));
    QCOMPARE(identifiantMySql(QStringLiteral("select")), QStringLiteral("`select`"));
  }

  void theDriverWritesTheScriptOfItsOptions() {
    const QString modele = ecritModele(env_.chemin(QStringLiteral("ventes.mld")), modeleVentes());
    const QString sortie = env_.chemin(QStringLiteral("sortie.sql"));
    const auto lance = [&](const QStringList &arguments) {
      return EnvironnementTest::lanceDriver(QStringList{QStringLiteral("script")} + arguments).code;
    };
    QCOMPARE(lance({QStringLiteral("MySql"), modele, sortie, QStringLiteral("--sans-base"), QStringLiteral("--suppressions")}), 0);
    QCOMPARE(EnvironnementTest::litOctets(sortie),
             EnvironnementTest::litOctets(EnvironnementTest::fixture(QStringLiteral("physiq/ventes/mysql-0111.sql"))));
    QCOMPARE(lance({QStringLiteral("Oracle"), modele, sortie}), 0);
    QCOMPARE(EnvironnementTest::litOctets(sortie),
             EnvironnementTest::litOctets(EnvironnementTest::fixture(QStringLiteral("physiq/ventes/oracle-110.sql"))));
    QCOMPARE(lance({QStringLiteral("Oracle"), modele, sortie, QStringLiteral("--base")}), 2);
    QCOMPARE(lance({QStringLiteral("oracle"), modele, sortie}), 1);
    QCOMPARE(lance({QStringLiteral("Oracle"), env_.chemin(QStringLiteral("absent.mld")), sortie}), 1);
  }

  // A model past 10,000 columns, imported from its text file as a user
  // would: every target's script gives its last table the lines of its
  // first, names changed, since all tables have the same four columns.
  // Each table's code is four letters, its digits from "D" (no target cuts
  // the names to fewer than five characters, and no other name holds it).
  void everyScriptKeepsTheLastTableOfAModelPastTenThousandColumns() {
    constexpr int kTables = 2501;  // 10,004 columns
    const auto nom = [](int i) {
      QString code = QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
      for (QChar &c : code) c = QChar(c.unicode() - u'0' + u'D');
      return code;
    };
    QStringList texte;
    for (int i = 1; i <= kTables; ++i)
      texte << QStringLiteral("REC") + aLargeur(QLatin1Char('T') + nom(i), 16) + aLargeur(QLatin1Char('T') + nom(i), 50);
    for (int i = 2; i <= kTables; ++i)
      texte << QStringLiteral("SET") + aLargeur(QLatin1Char('T') + nom(i - 1), 16) + aLargeur(QLatin1Char('T') + nom(i), 16) +
                   aLargeur(QLatin1Char('S') + nom(i), 16);
    const char *colonnes[] = {"Num   6**", "Char 20  ", "Num   6  ", "Char 20  "};
    for (int i = 1; i <= kTables; ++i)
      for (int j = 0; j < 4; ++j)
        texte << QStringLiteral("ATT") + aLargeur(QLatin1Char('T') + nom(i), 16) +
                     aLargeur(QStringLiteral("C%1_%2").arg(nom(i)).arg(j), 16) + aLargeur(QString(), 50) +
                     QString::fromLatin1(colonnes[j]);
    const QString txt = env_.chemin(QStringLiteral("grand.txt")), mld = env_.chemin(QStringLiteral("grand.mld"));
    QVERIFY(EnvironnementTest::ecritOctets(txt, texte.join(QStringLiteral("\r\n")).toLatin1()));
    QCOMPARE(EnvironnementTest::lanceDriver({QStringLiteral("txt2mld"), txt, mld}).code, 0);

    QList<QStringList> commandes;
    for (const char *cible : {"Oracle", "MySql", "Informix", "HpSql", "Image", "Paradox", "dBase4", "SuperNOVA", "PowerHouse"})
      commandes << QStringList{QStringLiteral("script"), QString::fromLatin1(cible), mld};
    commandes << QStringList{QStringLiteral("web-mysql"), mld};
    for (QStringList commande : commandes) {
      const QString sortie = env_.chemin(QStringLiteral("grand.sql"));
      commande << sortie;
      QCOMPARE(EnvironnementTest::lanceDriver(commande).code, 0);
      const QStringList lignes = decoupeLignes(EnvironnementTest::litOctets(sortie));
      // Compared in lower case: the site's script lower-cases the names.
      const QString un = nom(1).toLower(), dernier = nom(kTables).toLower();
      QStringList premiere, derniere;
      for (const QString &l : lignes) {
        const QString m = l.toLower();
        if (m.contains(un)) premiere << QString(m).replace(un, dernier);
        if (m.contains(dernier)) derniere << m;
      }
      QVERIFY2(premiere.size() >= 4, qPrintable(commande.join(QLatin1Char(' '))));
      QCOMPARE(derniere, premiere);
    }
  }

  // A table of more columns than a column line can number is refused with
  // a message naming the limit; 9999 columns are written.
  void aTableOfMoreThan9999ColumnsIsRefused() {
    for (const int n : {9999, 10000}) {
      QList<FicheMLD> fiches{table(QStringLiteral("LARGE"))};
      for (int j = 1; j <= n; ++j) fiches << colonne(QStringLiteral("LARGE"), QStringLiteral("C%1").arg(j), QStringLiteral("Char"), 5);
      const QString mld = ecritModele(env_.chemin(QStringLiteral("large.mld")), fiches);
      const ResultatSchema r = produitSchema(QStringLiteral("Oracle"), mld, options(QStringLiteral("Oracle"), QStringLiteral("110")));
      // The server keeps no table so wide: ZoWeb's script writes its indexes.
      const EnvironnementTest::ResultatDriver web = EnvironnementTest::lanceDriver(
          {QStringLiteral("web-mysql"), mld, env_.chemin(QStringLiteral("large.sql")), QStringLiteral("--sans-tables")});
      if (n == 9999) {
        QCOMPARE(r.etat, ResultatSchema::Genere);
        QVERIFY(decoupeLignes(r.octets).contains(QStringLiteral("     C9999                CHAR(5)")));
        QCOMPARE(web.code, 0);
      } else {
        QCOMPARE(r.etat, ResultatSchema::EchecEcrivain);
        const QString attendu = QStringLiteral("La table LARGE a plus de 9999 colonnes : une table en compte au plus 9999.");
        QCOMPARE(r.raison, attendu);
        QCOMPARE(web.code, 1);
        // The site's names are in lower case.
        QVERIFY2(web.erreurs.contains(QString(attendu).replace(QStringLiteral("LARGE"), QStringLiteral("large"))),
                 qPrintable(web.erreurs));
      }
    }
  }

  // The index statements of a script on the table Centre.
  static int indexDeCentre(const QByteArray &script) {
    int n = 0;
    for (const QString &l : decoupeLignes(script))
      n += l.contains(QLatin1String("INDEX ")) && l.contains(QLatin1String("centre("), Qt::CaseInsensitive);
    return n;
  }

  // Both MySQL scripts refuse a table they would give more indexes than the
  // server keeps (64), naming it and the count, and write nothing; 64 are
  // written. ZoWeb's script counts the key of its zocase_cpt; without the
  // index box ZoPhysiq writes the tables alone.
  void aTableOfMoreThan64IndexesIsRefused() {
    const QString sortie = env_.chemin(QStringLiteral("centre.sql"));
    for (const int nombre : {64, 65}) {
      const QString physiq = ecritModele(env_.chemin(QStringLiteral("physiq.mld")), zo::test::modeleIndexNombreux(nombre - 2));
      const QString web = ecritModele(env_.chemin(QStringLiteral("web.mld")), zo::test::modeleIndexNombreux(nombre - 3));
      const ResultatSchema r = produitSchema(QStringLiteral("MySql"), physiq, options(QStringLiteral("MySql"), QStringLiteral("1110")));
      QFile::remove(sortie);
      const auto w = EnvironnementTest::lanceDriver({QStringLiteral("web-mysql"), web, sortie});
      const QString message = QStringLiteral("La table %1 aurait 65 index : une table en compte au plus 64.");
      if (nombre == 64) {
        QVERIFY2(r.etat == ResultatSchema::Genere, qPrintable(r.raison));
        QCOMPARE(indexDeCentre(r.octets), 64);
        QVERIFY2(w.code == 0, qPrintable(w.erreurs));
        QCOMPARE(indexDeCentre(EnvironnementTest::litOctets(sortie)), 63);
      } else {
        QCOMPARE(r.etat, ResultatSchema::EchecEcrivain);
        QCOMPARE(r.raison, message.arg(QStringLiteral("CENTRE")));
        QVERIFY(r.octets.isEmpty());
        QCOMPARE(w.code, 1);
        QVERIFY2(w.erreurs.contains(message.arg(QStringLiteral("centre"))), qPrintable(w.erreurs));
        QVERIFY(!QFile::exists(sortie));
        const ResultatSchema sansIndex =
            produitSchema(QStringLiteral("MySql"), physiq, options(QStringLiteral("MySql"), QStringLiteral("1100")));
        QVERIFY2(sansIndex.etat == ResultatSchema::Genere, qPrintable(sansIndex.raison));
      }
    }
  }

  // Both MySQL scripts refuse a table whose key (its bytes, unique or not,
  // or its columns), row or columns pass what the server takes, naming the
  // table, the index or the row and its size,
  // and write nothing: the server would stop the script there, before
  // ZoWeb's initial user. At the limit both are written (ZoWeb's rows hold
  // one more column, of 4 bytes). Without the tables box no row is made;
  // without the index box no key.
  void aKeyOrARowPastTheServersLimitsIsRefused_data() {
    QTest::addColumn<QString>("cas");
    QTest::addColumn<int>("plus");
    QTest::addColumn<QString>("refus");  // ZoPhysiq's, in capitals; ZoWeb's names in small letters
    QTest::addColumn<QString>("sansRefus");  // the options that write it whole
    QTest::addColumn<int>("moinsWeb");  // what ZoWeb's model holds less to be at the same place
    const QString cle = utf8("L'index IX_LONG de la table FICHE aurait une clé de %1 octets : une clé en compte au plus 3072.");
    const QString ligne = utf8("Une ligne de la table NOTES occuperait 65536 octets : une ligne en occupe au plus 65535.");
    const QString page = utf8("Une ligne de la table RELEVE occuperait 8126 octets dans sa page : une ligne y occupe au plus "
                              "8125 (un texte de plus de 255 caractères n'y compte que pour 21).");
    const QString colonnes = utf8("La table LARGE aurait 1018 colonnes : une table en compte au plus 1017.");
    QTest::newRow("key at the limit") << "cle" << 0 << QString() << QString() << 0;
    QTest::newRow("key past it") << "cle" << 1 << cle.arg(3073) << "1100" << 0;
    QTest::newRow("texts of 999, 999, 300, 999 under one index") << "cle 3297" << 0 << cle.arg(3297) << "1100" << 0;
    QTest::newRow("row at the limit") << "ligne" << 0 << QString() << QString() << 4;
    QTest::newRow("row past it") << "ligne" << 1 << ligne << "1010" << 4;
    QTest::newRow("row in its page at the limit") << "page" << 0 << QString() << QString() << 4;
    QTest::newRow("row in its page past it") << "page" << 1 << page << "1010" << 4;
    QTest::newRow("columns at the limit") << "colonnes" << 0 << QString() << QString() << 1;
    QTest::newRow("columns past it") << "colonnes" << 1 << colonnes << "1010" << 1;
    // MariaDB keeps a longer unique key as a hash of its own, which MySQL
    // refuses: the scripts keep it within the key length too.
    QTest::newRow("unique key past it") << "cle unique" << 1 << cle.arg(3073) << "1100" << 0;
    const QString parties = utf8("L'index JURY_PK de la table JURY aurait une clé de 33 colonnes : une clé en compte au plus 32.");
    QTest::newRow("key of 32 columns") << "parties" << 0 << QString() << QString() << 0;
    QTest::newRow("key of 33 columns") << "parties" << 1 << parties << "1100" << 0;
  }
  void aKeyOrARowPastTheServersLimitsIsRefused() {
    QFETCH(QString, cas);
    QFETCH(int, plus);
    QFETCH(QString, refus);
    QFETCH(QString, sansRefus);
    QFETCH(int, moinsWeb);
    const auto modele = [&cas](int p) {
      if (cas == QLatin1String("colonnes")) return zo::test::modeleColonnesNombreuses(p);
      if (cas == QLatin1String("ligne")) return zo::test::modeleLigneLongue(p);
      if (cas == QLatin1String("page")) return zo::test::modeleLignePage(p);
      if (cas == QLatin1String("parties")) return zo::test::modeleClePartiesNombreuses(p);
      QList<FicheMLD> m = zo::test::modeleCleLongue(p);
      if (cas == QLatin1String("cle unique"))
        for (FicheMLD &f : m)
          if (f.type == FicheIndex) f.unique = 1;
      if (cas == QLatin1String("cle 3297")) {
        // a, b, c, d of 999, 999, 300, 999 under the index.
        for (FicheMLD &f : m) {
          if (f.type == FicheAttribut && f.nomAttribut == QLatin1String("c")) f.taille = 300;
          if (f.type == FicheAttribut && f.nomAttribut == QLatin1String("d")) f.taille = 999;
          if (f.type == FicheIndex) f.colonnes = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
        }
      }
      return m;
    };
    const QString physiq = ecritModele(env_.chemin(QStringLiteral("physiq.mld")), modele(plus));
    const QString web = ecritModele(env_.chemin(QStringLiteral("web.mld")), modele(plus - moinsWeb));
    const QString sortie = env_.chemin(QStringLiteral("limites.sql"));
    QFile::remove(sortie);
    const ResultatSchema r = produitSchema(QStringLiteral("MySql"), physiq, options(QStringLiteral("MySql"), QStringLiteral("1110")));
    const auto w = EnvironnementTest::lanceDriver({QStringLiteral("web-mysql"), web, sortie});
    if (refus.isEmpty()) {
      QVERIFY2(r.etat == ResultatSchema::Genere, qPrintable(r.raison));
      QVERIFY2(w.code == 0, qPrintable(w.erreurs));
      QVERIFY(QFile::exists(sortie));
      return;
    }
    QCOMPARE(r.etat, ResultatSchema::EchecEcrivain);
    QCOMPARE(r.raison, refus);
    QVERIFY(r.octets.isEmpty());
    QCOMPARE(w.code, 1);
    QString refusWeb = refus;
    for (const char *nom : {"FICHE", "IX_LONG", "NOTES", "RELEVE", "LARGE", "JURY"}) refusWeb.replace(QLatin1String(nom), minuscules(QLatin1String(nom)));
    QVERIFY2(w.erreurs.contains(refusWeb), qPrintable(w.erreurs));
    QVERIFY(!QFile::exists(sortie));
    const ResultatSchema partiel = produitSchema(QStringLiteral("MySql"), physiq, options(QStringLiteral("MySql"), sansRefus));
    QVERIFY2(partiel.etat == ResultatSchema::Genere, qPrintable(partiel.raison));
  }
};

ZO_TEST_GUILESS_MAIN(TstScripts)
#include "tst_scripts.moc"
