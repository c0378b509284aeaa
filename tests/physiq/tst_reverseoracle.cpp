// The Oracle reader: the schema generator's own Oracle scripts read back
// byte for byte (golden files), tables of column types and of indexes on
// small scripts, and the round trip through the real consumers: script
// Oracle -> reverse Oracle -> txt2mld -> script Oracle, run by the driver.
//
// The golden files are tests/fixtures/reverse/oracle-<options>.txt, read
// from tests/fixtures/physiq/ventes/oracle-<options>.sql. Set
// ZO_MAJ_GOLDEN=1 to rewrite them after a deliberate change, then read
// the difference.

#include <QDir>
#include <QTest>

#include "environnement.h"
#include "fichiers.h"
#include "modeles.h"
#include "lectures.h"
#include "texte.h"

using namespace zo;
using namespace zo::physiq;
using namespace zo::physiq::essai;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

// Reads an Oracle script; `reponses` answers the questions (O Yes, N No,
// A Cancel; Yes when used up).
Lecture lit(const QByteArray &script, bool preciser = false, const QString &reponses = {}) {
  OptionsReverse o;
  o.Coche2 = preciser;
  return essai::lit(QStringLiteral("Oracle"), script, o, reponses);
}

}  // namespace

class TstReverseOracle : public QObject {
  Q_OBJECT
 private:
  EnvironnementTest env_;

 private Q_SLOTS:
  void theGeneratorsScriptsReadBack_data() {
    QTest::addColumn<QString>("options");
    for (const char *o : {"000", "001", "010", "011", "100", "101", "110", "111"}) QTest::newRow(o) << QString::fromLatin1(o);
  }
  void theGeneratorsScriptsReadBack() {
    QFETCH(QString, options);
    const QByteArray script = EnvironnementTest::litOctets(
        EnvironnementTest::fixture(QStringLiteral("physiq/ventes/oracle-%1.sql").arg(options)));
    QVERIFY(!script.isEmpty());
    const Lecture l = lit(script);
    QCOMPARE(l.resultat.etat, ResultatReverse::Genere);
    QVERIFY(l.questions.isEmpty());
    const QString golden = EnvironnementTest::fixture(QStringLiteral("reverse/oracle-%1.txt").arg(options));
    COMPARE_GOLDEN(l.resultat.octets, golden);
  }

  void theFullScriptGivesRecordsKeysAndJoins() {
    const Lecture l = lit(EnvironnementTest::litOctets(EnvironnementTest::fixture(QStringLiteral("physiq/ventes/oracle-111.sql"))));
    QCOMPARE(resume(l.resultat.octets),
             QStringList({"REC CLIENT", "REC COMMANDE", "ATT CLIENT.NUMCLI Num 6 **", "ATT COMMANDE.NUMCDE Long **",
                          "ATT COMMANDE.DATE_CDE Date * ", "ATT COMMANDE.NUMCLI Num 6 * * ", "ATT CLIENT.DATE_NAIS Date ",
                          "ATT CLIENT.NOM Char30 ", "ATT CLIENT.PRENOM Char20 ", "ATT COMMANDE.MONTANT Num 10 ",
                          "ATT COMMANDE.PAYEE Num 1 ", "ATT COMMANDE.POIDS Dbl ", "ATT COMMANDE.QTE Int ",
                          "ATT COMMANDE.REMISE Dbl ", "SET CLIENT>COMMANDE COMMANDE_FK1 CLIENT pointe sur COMMANDE",
                          "SET CLIENT>COMMANDE IX_CDE_DATE CLIENT pointe sur COMMANDE"}));
    // The REC and SET lines whole.
    const QStringList lignes = decoupeLignes(l.resultat.octets);
    QCOMPARE(lignes.first(), QStringLiteral("RECCLIENT          Table CLIENT") + Space(38));
    QCOMPARE(lignes.at(lignes.size() - 4),
             QStringLiteral("SETCLIENT          COMMANDE        COMMANDE_FK1    CLIENT pointe sur COMMANDE") + Space(24));
  }

  void columnTypesAndTableEnds_data() {
    QTest::addColumn<QString>("colonnes");  // the lines between "create table T (" and ");"
    QTest::addColumn<QStringList>("attendu");
    QTest::newRow("number with decimals") << "A NUMBER(8,2)," << QStringList{"ATT T.A Num 10 "};
    QTest::newRow("decimal with a blank") << "A DECIMAL(5, 2)" << QStringList{"ATT T.A Num 7 "};
    QTest::newRow("char without size") << "A CHAR," << QStringList{"ATT T.A Char8 "};
    QTest::newRow("number(1)") << "A NUMBER(1)" << QStringList{"ATT T.A Num 1 "};
    QTest::newRow("size cut to three") << "A CHAR(2000)" << QStringList{"ATT T.A Char200 "};
    QTest::newRow("size zero") << "A VARCHAR(0)" << QStringList{"ATT T.A Char8 "};
    QTest::newRow("huge sizes") << "A NUMBER(99999999999999999999,9)" << QStringList{"ATT T.A Num 8 "};
    QTest::newRow("plain types") << "A SMALLINT,\nB integer not null,\nC FLOAT,\nD date"
                                 << QStringList{"ATT T.A Int ", "ATT T.B Long ", "ATT T.C Dbl ", "ATT T.D Date "};
    QTest::newRow("varchar2 ends the table")
        << "A CHAR(3),\nB VARCHAR2(10),\nC DATE" << QStringList{"ATT T.A Char3 "};
    QTest::newRow("long ends the table") << "A LONG,\nB DATE" << QStringList{};
    QTest::newRow("a constraint ends the table")
        << "A DATE,\nCONSTRAINT PK_T PRIMARY KEY (A),\nB DATE" << QStringList{"ATT T.A Date "};
    QTest::newRow("name cut at 16, leading parenthesis") << "(UN_NOM_DE_DIX_SEPT NUMBER(4)"
                                                         << QStringList{"ATT T.UN_NOM_DE_DIX_SE Num 4 "};
    QTest::newRow("\");\" after a size") << "A NUMBER(4));\nB DATE" << QStringList{"ATT T.A Num 4 "};
    QTest::newRow("\");\" glued to a type word") << "A DATE);\nB DATE" << QStringList{};
  }
  void columnTypesAndTableEnds() {
    QFETCH(QString, colonnes);
    QFETCH(QStringList, attendu);
    const QByteArray script = "create table T\n(\n" + colonnes.toLatin1() + "\n);\ncreate table U (\nZ DATE\n);\n";
    QCOMPARE(resume(lit(script).resultat.octets),
             QStringList({QStringLiteral("REC T"), QStringLiteral("REC U")}) + attendu + QStringList{"ATT U.Z Date "});
  }

  void oddTableStatements() {
    // Columns on the CREATE line are lost; a comment holding CREATE and
    // TABLE starts a table; "owner." and a parenthesis leave the name.
    const QByteArray script = "create table MOI.T (A DATE,\nB DATE\n);\n-- create table X\nC DATE\n);\n"
                              "/* create table Y\nD DATE\n);\nREM create table Z\n";
    QCOMPARE(resume(lit(script).resultat.octets),
             QStringList({"REC T", "REC X", "ATT T.B Date ", "ATT X.C Date "}));
  }

  void indexesMarkColumnsAndAskWhenTold_data() {
    QTest::addColumn<QString>("index");
    QTest::addColumn<bool>("preciser");
    QTest::addColumn<QString>("reponses");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QStringList>("attendu");
    const QString q = u("Table T | la colonne %1 est-elle clé primaire ?");
    QTest::newRow("one-column unique") << "create unique index T_PK on T(A asc);" << false << ""
                                       << QStringList{} << QStringList{"ATT T.A Num 4 **", "ATT T.B Char8 ", "ATT T.C Date "};
    QTest::newRow("two-column unique") << "create unique index T_PK on T(A asc, B asc);" << false << "" << QStringList{}
                                       << QStringList{"ATT T.A Num 4 * ", "ATT T.B Char8 * ", "ATT T.C Date "};
    QTest::newRow("two-column unique, Yes") << "create unique index T_PK on T(A asc, B asc);" << true << "O"
                                            << QStringList{q.arg("A")}
                                            << QStringList{"ATT T.A Num 4 **", "ATT T.B Char8 **", "ATT T.C Date "};
    QTest::newRow("three columns, Yes") << "create index T_K on\n T(A, B,\n C);" << true << "O" << QStringList{q.arg("A")}
                                        << QStringList{"ATT T.A Num 4 **", "ATT T.B Char8 * ", "ATT T.C Date * "};
    QTest::newRow("No to each") << "CREATE INDEX MOI.T_K ON MOI.T (A DESC, B);" << true << "NN"
                                << QStringList{q.arg("A"), q.arg("B")}
                                << QStringList{"ATT T.A Num 4 * ", "ATT T.B Char8 * ", "ATT T.C Date "};
    QTest::newRow("unknown column") << "create unique index T_PK on T(X);" << true << "" << QStringList{q.arg("X")}
                                    << QStringList{"ATT T.A Num 4 ", "ATT T.B Char8 ", "ATT T.C Date "};
    // Each index takes the first line of the column in list order, which
    // its class letter changes.
    QTest::newRow("a table read twice")
        << "create table T\n(\nA NUMBER(4)\n);\ncreate index T_1 on T(A);\ncreate unique index T_2 on T(A);\n"
           "create index T_3 on T(A);"
        << false << "" << QStringList{}
        << QStringList{"REC T", "ATT T.A Num 4 * *** ", "ATT T.A Num 4 ", "ATT T.B Char8 ", "ATT T.C Date "};
    QTest::newRow("two indexes on one column")
        << "create index T_1 on T(C);\ncreate unique index T_2 on T(C);" << false << "" << QStringList{}
        << QStringList{"ATT T.C Date * **", "ATT T.A Num 4 ", "ATT T.B Char8 "};
  }
  void indexesMarkColumnsAndAskWhenTold() {
    QFETCH(QString, index);
    QFETCH(bool, preciser);
    QFETCH(QString, reponses);
    QFETCH(QStringList, questions);
    QFETCH(QStringList, attendu);
    const QByteArray script = "create table T\n(\nA NUMBER(4) not null,\nB CHAR,\nC DATE\n);\n" + index.toLatin1() + "\n";
    const Lecture l = lit(script, preciser, reponses);
    QCOMPARE(l.questions, questions);
    QCOMPARE(resume(l.resultat.octets), QStringList{"REC T"} + attendu);
  }

  void anIndexBeforeItsTableMarksNothingButAsks() {
    const Lecture l = lit("create unique index T_PK on T(A);\ncreate table T (\nA DATE\n);\n", true, QStringLiteral("O"));
    QCOMPARE(l.questions, QStringList{u("Table T | la colonne A est-elle clé primaire ?")});
    QCOMPARE(resume(l.resultat.octets), QStringList({"REC T", "ATT T.A Date "}));
  }

  void cancelOrAMalformedIndexEndsTheRun() {
    const QByteArray script = "create table T (\nA DATE\n);\ncreate unique index T_PK on T(A);\n";
    QCOMPARE(lit(script, true, QStringLiteral("A")).resultat.etat, ResultatReverse::Abandonne);
    for (const QByteArray &faux : {QByteArray("create index T_K T(A);"), QByteArray("create index T_K on T;"),
                                   QByteArray("create index on T_K index (A);")}) {
      const ResultatReverse r = lit(script + faux).resultat;
      QCOMPARE(r.etat, ResultatReverse::Echoue);
      QCOMPARE(r.echec.message(), QStringLiteral("Incident durant le Reverse !"));
      QCOMPARE(r.echec.titre(), QStringLiteral("Erreur  5 !"));
    }
    // A statement the end of the file cuts short still leaves the columns.
    QCOMPARE(resume(lit("create table T (\nA DATE\n);\ncreate unique index T_PK on T(A)\n").resultat.octets),
             QStringList({"REC T", "ATT T.A Date "}));
  }

  void theDriverPrintsQuestionsAndRefusals() {
    const QString script = env_.chemin(QStringLiteral("d.sql"));
    EnvironnementTest::ecritOctets(script, "create table T (\nA DATE,\nB DATE\n);\ncreate index T_K on T(A, B);\n");
    const QString sortie = env_.chemin(QStringLiteral("d.txt"));
    EnvironnementTest::ecritOctets(sortie, "ancien");

    auto r = EnvironnementTest::lanceDriver({QStringLiteral("reverse"), QStringLiteral("Oracle"), script, sortie,
                                             QStringLiteral("--preciser"), QStringLiteral("--reponses=ONA")});
    QCOMPARE(r.code, 1);
    QCOMPARE(r.sortie, u("Contrôle fichier: %1 existe déjà Voulez-vous le remplacer ?\n"
                         "Table T: la colonne A est-elle clé primaire ?\nTable T: la colonne B est-elle clé primaire ?\n")
                           .arg(sortie));
    QCOMPARE(EnvironnementTest::litOctets(sortie), QByteArray("ancien"));

    r = EnvironnementTest::lanceDriver({QStringLiteral("reverse"), QStringLiteral("oracle"), script, sortie});
    QCOMPARE(r.code, 1);
    QVERIFY(r.erreurs.contains(u("Zo Case Physique: Non disponible dans cette version !")));
    r = EnvironnementTest::lanceDriver({QStringLiteral("reverse"), QStringLiteral("Oracle"), script + QLatin1Char('x'), sortie});
    QCOMPARE(r.code, 1);
    QVERIFY(r.erreurs.contains(u("Erreur !: Schéma source inexistant !")));
    QVERIFY(r.sortie.isEmpty());

    r = EnvironnementTest::lanceDriver({QStringLiteral("reverse"), QStringLiteral("Oracle"), script,
                                        env_.chemin(QStringLiteral("NEUF.DAT")), QStringLiteral("--sans-preciser")});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.sortie, u("Génération script: %1 est généré. Voulez-vous le visualiser ?\n%1\n")
                           .arg(env_.chemin(QStringLiteral("NEUF.TXT"))));
    QCOMPARE(resume(EnvironnementTest::litOctets(env_.chemin(QStringLiteral("NEUF.TXT")))),
             QStringList({"REC T", "ATT T.A Date * ", "ATT T.B Date * "}));
  }

  // script -> reverse -> txt2mld -> script, with the real driver.
  void theRoundTripKeepsTablesColumnsAndKeys_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("cleLignes");  // the composite identifier's marks
    QTest::newRow("nothing asked") << QStringList{} << "* ";
    QTest::newRow("keys asked, Yes") << QStringList{"--preciser"} << "**";
  }
  void theRoundTripKeepsTablesColumnsAndKeys() {
    QFETCH(QStringList, options);
    QFETCH(QString, cleLignes);
    QList<FicheMLD> modele = modeleVentes();
    modele << table(QStringLiteral("LIGNE_CDE")) << colonne(QStringLiteral("LIGNE_CDE"), QStringLiteral("NUMCDE"), QStringLiteral("Long"), 0, QStringLiteral("**"))
           << colonne(QStringLiteral("LIGNE_CDE"), QStringLiteral("NUMLIG"), QStringLiteral("Int "), 0, QStringLiteral("**"))
           << colonne(QStringLiteral("LIGNE_CDE"), QStringLiteral("ARTICLE"), QStringLiteral("Char"), 25);
    const auto fichier = [this](const QString &nom) { return env_.chemin(nom); };
    ecritModele(fichier(QStringLiteral("m0.mld")), modele);

    QByteArray scripts[3];
    QString textes[3];
    for (int tour = 0; tour < 3; ++tour) {
      const QString n = QString::number(tour);
      const auto s = EnvironnementTest::lanceDriver({QStringLiteral("script"), QStringLiteral("Oracle"), fichier("m" + n + ".mld"),
                                                     fichier("s" + n + ".sql")});
      QVERIFY2(s.code == 0, qPrintable(s.erreurs));
      scripts[tour] = EnvironnementTest::litOctets(fichier("s" + n + ".sql"));
      if (tour == 2) break;
      const auto r = EnvironnementTest::lanceDriver(QStringList{QStringLiteral("reverse"), QStringLiteral("Oracle"),
                                                                fichier("s" + n + ".sql"), fichier("r" + n + ".txt")} + options);
      QVERIFY2(r.code == 0, qPrintable(r.erreurs));
      QVERIFY(r.sortie.endsWith(fichier("r" + n + ".txt") + QLatin1Char('\n')));
      textes[tour] = r.sortie;
      const auto i = EnvironnementTest::lanceDriver({QStringLiteral("txt2mld"), fichier("r" + n + ".txt"),
                                                     fichier("m" + QString::number(tour + 1) + ".mld")});
      QVERIFY2(i.code == 0 && erreursDriver(i.erreurs).isEmpty(), qPrintable(i.erreurs));
    }
    QCOMPARE(textes[0].count(u("est-elle clé primaire ?")), options.isEmpty() ? 0 : 3);

    // Every table and column with its type; one-column keys kept.
    const QList<FicheMLD> relu = litFichesMLD(fichier(QStringLiteral("m1.mld")));
    QStringList colonnes;
    for (const FicheMLD &f : relu)
      if (f.type == FicheAttribut) colonnes << Trim(f.nomRecord) + QLatin1Char('.') + Trim(f.nomAttribut) + QLatin1Char(' ') + f.format + QString::number(f.taille) + QLatin1Char('[') + f.cle + f.primaire + QLatin1Char(']');
    colonnes.sort();
    const QString cle = QLatin1Char('[') + cleLignes + QLatin1Char(']');
    QCOMPARE(colonnes, QStringList({"CLIENT.DATE_NAIS Date0[  ]", "CLIENT.NOM Char30[  ]", "CLIENT.NUMCLI Num 6[**]",
                                    "CLIENT.PRENOM Char20[  ]", "COMMANDE.DATE_CDE Date0[* ]", "COMMANDE.MONTANT Num 10[  ]",
                                    "COMMANDE.NUMCDE Long0[**]", "COMMANDE.NUMCLI Num 6[* ]", "COMMANDE.PAYEE Num 1[  ]",
                                    "COMMANDE.POIDS Dbl 0[  ]", "COMMANDE.QTE Int 0[  ]", "COMMANDE.REMISE Dbl 0[  ]",
                                    "LIGNE_CDE.ARTICLE Char25[  ]", "LIGNE_CDE.NUMCDE Long0" + cle,
                                    "LIGNE_CDE.NUMLIG Int 0" + cle}));
    int tables = 0;
    for (const FicheMLD &f : relu) tables += f.type == FicheRecord;
    QCOMPARE(tables, 3);
    QVERIFY(scripts[1].contains("create table LIGNE_CDE"));
    // A second round trip changes no byte.
    QVERIFY2(scripts[2] == scripts[1], qPrintable(Golden::premiereDifference(scripts[2], scripts[1])));
  }
};

QTEST_MAIN(TstReverseOracle)
#include "tst_reverseoracle.moc"
