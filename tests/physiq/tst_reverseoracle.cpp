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
#include "lectures.h"
#include "litteral.h"
#include "modeles.h"
#include "principal.h"
#include "texte.h"

using namespace Qt::StringLiterals;

using namespace zo;
using namespace zo::physiq;
using namespace zo::physiq::essai;

namespace {

using zo::utf8;

// Reads an Oracle script; `reponses` answers the questions (O Yes, N No,
// A Cancel; Yes when used up).
Lecture lit(const QByteArray &script, bool preciser = false, const QString &reponses = {}) {
  // The other options keep their defaults. Coche2 is what turns on the question "is this column
  // primary key?" for an index; the rows below that leave it false expect an empty list of
  // questions.
  OptionsReverse o;
  o.Coche2 = preciser;
  return essai::lit(QStringLiteral("Oracle"), script, o, reponses);
}

}  // namespace

// QtTest runs each slot whose name has no _data suffix as a test, after calling the _data slot of
// the same name, if there is one, to fill its rows. The names given to QFETCH must therefore match
// those given to addColumn. Most tests hand a script to lit() and compare the summary made by
// resume(); the last two go through the driver and real files.
class TstReverseOracle : public QObject {
  Q_OBJECT
 private:
  // Gives the paths of the files the driver tests write. The rows of the round trip use the same
  // names (m0.mld, s0.sql, r0.txt...), so each row must write a file before it reads it.
  EnvironnementTest env_;

 private Q_SLOTS:
  void theGeneratorsScriptsReadBack_data() {
    QTest::addColumn<QString>("options");
    // Three options of 0 or 1 make 2 x 2 x 2 = 8 rows. The row's name is also the suffix of both
    // fixture files, so a failure names the pair to look at.
    for (const char *o : {"000", "001", "010", "011", "100", "101", "110", "111"}) QTest::newRow(o) << QString::fromLatin1(o);
  }
  void theGeneratorsScriptsReadBack() {
    QFETCH(QString, options);
    const QByteArray script = EnvironnementTest::litOctets(
        EnvironnementTest::fixture(QStringLiteral("physiq/ventes/oracle-%1.sql").arg(options)));
    // Stops on a fixture that could not be read, which would otherwise go on as an empty script.
    QVERIFY(!script.isEmpty());
    const Lecture l = lit(script);
    QCOMPARE(l.resultat.etat, ResultatReverse::Genere);
    // No question may come up here, since lit() was called without preciser.
    QVERIFY(l.questions.isEmpty());
    const QString golden = EnvironnementTest::fixture(QStringLiteral("reverse/oracle-%1.txt").arg(options));
    COMPARE_GOLDEN(l.resultat.octets, golden);
  }

  void theFullScriptGivesRecordsKeysAndJoins() {
    const Lecture l = lit(EnvironnementTest::litOctets(EnvironnementTest::fixture(QStringLiteral("physiq/ventes/oracle-111.sql"))));
    // The order is part of what is checked: tables, then columns with "**", then those whose marks
    // start with "* ", then unmarked ones, then joins. COMMANDE.NUMCLI ends in "* * ", two marks
    // of two characters each.
    QCOMPARE(resume(l.resultat.octets),
             QStringList({u"REC CLIENT"_s, u"REC COMMANDE"_s, u"ATT CLIENT.NUMCLI Num 6 **"_s, u"ATT COMMANDE.NUMCDE Long **"_s,
                          u"ATT COMMANDE.DATE_CDE Date * "_s, u"ATT COMMANDE.NUMCLI Num 6 * * "_s, u"ATT CLIENT.DATE_NAIS Date "_s,
                          u"ATT CLIENT.NOM Char30 "_s, u"ATT CLIENT.PRENOM Char20 "_s, u"ATT COMMANDE.MONTANT Num 10 "_s,
                          u"ATT COMMANDE.PAYEE Num 1 "_s, u"ATT COMMANDE.POIDS Dbl "_s, u"ATT COMMANDE.QTE Int "_s,
                          u"ATT COMMANDE.REMISE Dbl "_s, u"SET CLIENT>COMMANDE COMMANDE_FK1 CLIENT pointe sur COMMANDE"_s,
                          u"SET CLIENT>COMMANDE IX_CDE_DATE CLIENT pointe sur COMMANDE"_s}));
    // The REC and SET lines whole.
    const QStringList lignes = decoupeLignes(l.resultat.octets);
    // Fixed widths: REC, the name on 16 characters, then a text on 50. "Table CLIENT" has 12
    // characters, so 38 blanks follow.
    QCOMPARE(lignes.first(), QStringLiteral("RECCLIENT          Table CLIENT") + Space(38));
    // A SET line holds three names of 16 characters and a text of 50: "CLIENT pointe sur COMMANDE"
    // is 26 long, hence 24 blanks. The line is looked up from the end, so added columns do not
    // move it.
    QCOMPARE(lignes.at(lignes.size() - 4),
             QStringLiteral("SETCLIENT          COMMANDE        COMMANDE_FK1    CLIENT pointe sur COMMANDE") + Space(24));
  }

  void columnTypesAndTableEnds_data() {
    QTest::addColumn<QString>("colonnes");  // the lines between "create table T (" and ");"
    QTest::addColumn<QStringList>("attendu");
    // The size is the sum of the two numbers, 8 + 2 = 10; the next row gives 5 + 2 = 7 in spite of
    // the blank after the comma.
    QTest::newRow("number with decimals") << "A NUMBER(8,2)," << QStringList{u"ATT T.A Num 10 "_s};
    QTest::newRow("decimal with a blank") << "A DECIMAL(5, 2)" << QStringList{u"ATT T.A Num 7 "_s};
    // A CHAR with no size gets 8, and so does the size of zero three rows below.
    QTest::newRow("char without size") << "A CHAR," << QStringList{u"ATT T.A Char8 "_s};
    QTest::newRow("number(1)") << "A NUMBER(1)" << QStringList{u"ATT T.A Num 1 "_s};
    // The first three digits of the size are kept: 2000 becomes 200, not 999.
    QTest::newRow("size cut to three") << "A CHAR(2000)" << QStringList{u"ATT T.A Char200 "_s};
    QTest::newRow("size zero") << "A VARCHAR(0)" << QStringList{u"ATT T.A Char8 "_s};
    // A number far past the range of an integer must neither fail nor widen the column: the size
    // comes out as 8.
    QTest::newRow("huge sizes") << "A NUMBER(99999999999999999999,9)" << QStringList{u"ATT T.A Num 8 "_s};
    // These types carry no size in the summary. Their case does not matter, and "not null" leaves
    // no mark, as marks come from indexes.
    QTest::newRow("plain types") << "A SMALLINT,\nB integer not null,\nC FLOAT,\nD date"
                                 << QStringList{u"ATT T.A Int "_s, u"ATT T.B Long "_s, u"ATT T.C Dbl "_s, u"ATT T.D Date "_s};
    // VARCHAR is read but VARCHAR2 is not, and a type that is not read closes the table: B is
    // lost, and C with it although DATE alone would be read.
    QTest::newRow("varchar2 ends the table")
        << "A CHAR(3),\nB VARCHAR2(10),\nC DATE" << QStringList{u"ATT T.A Char3 "_s};
    // The same rule on the first column leaves a table without any column, whose REC line is still
    // written.
    QTest::newRow("long ends the table") << "A LONG,\nB DATE" << QStringList{};
    QTest::newRow("a constraint ends the table")
        << "A DATE,\nCONSTRAINT PK_T PRIMARY KEY (A),\nB DATE" << QStringList{u"ATT T.A Date "_s};
    // The parenthesis stuck to the first name is dropped before the cut, so the 16 characters kept
    // are all from the name.
    QTest::newRow("name cut at 16, leading parenthesis") << "(UN_NOM_DE_DIX_SEPT NUMBER(4)"
                                                         << QStringList{u"ATT T.UN_NOM_DE_DIX_SE Num 4 "_s};
    // Here the size is read before the end of the table is seen, so A is kept; B then stands
    // outside any table.
    QTest::newRow("\");\" after a size") << "A NUMBER(4));\nB DATE" << QStringList{u"ATT T.A Num 4 "_s};
    // Glued to the type, ");" makes a word that is not a known type, so A is lost too, unlike in
    // the row above.
    QTest::newRow("\");\" glued to a type word") << "A DATE);\nB DATE" << QStringList{};
  }
  void columnTypesAndTableEnds() {
    QFETCH(QString, colonnes);
    QFETCH(QStringList, attendu);
    // Table U comes after each case to show that the reader, having left T early or not, finds the
    // next CREATE TABLE again.
    const QByteArray script = "create table T\n(\n" + colonnes.toLatin1() + "\n);\ncreate table U (\nZ DATE\n);\n";
    // Both REC lines come before the columns, so the expected lines of T go between them and the
    // column of U.
    QCOMPARE(resume(lit(script).resultat.octets),
             QStringList({QStringLiteral("REC T"), QStringLiteral("REC U")}) + attendu + QStringList{u"ATT U.Z Date "_s});
  }

  void oddTableStatements() {
    // Columns on the CREATE line are lost; a comment holding CREATE and
    // TABLE starts a table; "owner." and a parenthesis leave the name.
    const QByteArray script = "create table MOI.T (A DATE,\nB DATE\n);\n-- create table X\nC DATE\n);\n"
                              "/* create table Y\nD DATE\n);\nREM create table Z\n";
    // Of the two comment forms, the one opened by two dashes gives a table, X. Nothing after the
    // unclosed slash-star reaches the result: neither Y and its column D, nor Z on the REM line.
    QCOMPARE(resume(lit(script).resultat.octets),
             QStringList({u"REC T"_s, u"REC X"_s, u"ATT T.B Date "_s, u"ATT X.C Date "_s}));
  }

  // A name between double quotes runs to its closing quote, a doubled
  // quote inside standing for one, in a table, a column and an index alike.
  void quotedNamesReadWhole_data() {
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QStringList>("attendu");
    // The index must undouble its names just as the table does, or it would not find X"Y in A"B
    // and the column would lack its "**".
    QTest::newRow("doubled quotes")
        << QByteArray("create table \"A\"\"B\" (\n\"X\"\"Y\" NUMBER(4) not null,\n\"Z\" DATE\n);\n"
                      "create unique index \"A\"\"B_PK\" on \"A\"\"B\"(\"X\"\"Y\" asc);\n")
        << QStringList{u"REC A\"B"_s, u"ATT A\"B.X\"Y Num 4 **"_s, u"ATT A\"B.Z Date "_s};
    // The comma and the parenthesis inside quotes must not split the index's column list. Four
    // quotes in a row are an opening one, a doubled one and a closing one: a name of one quote,
    // which is listed before "A, B" although it is declared after it.
    QTest::newRow("blanks, parenthesis and comma inside")
        << QByteArray("create table MOI.\"T (1)\"\n(\n\"A, B\" CHAR(3),\n\"\"\"\" DATE\n);\n"
                      "create index \"T_K\" on MOI.\"T (1)\"(\"\"\"\", \"A, B\");\n")
        << QStringList{u"REC T (1)"_s, u"ATT T (1).\" Date * "_s, u"ATT T (1).A, B Char3 * "_s};
    // Of the three quotes at the end, the first two stand for one and the third closes the name.
    QTest::newRow("a doubled quote ending the name")
        << QByteArray("create table \"T\"\"\"\n(\n\"C\"\"\" DATE\n);\n") << QStringList{u"REC T\""_s, u"ATT T\".C\" Date "_s};
  }
  void quotedNamesReadWhole() {
    QFETCH(QByteArray, script);
    QFETCH(QStringList, attendu);
    QCOMPARE(resume(lit(script).resultat.octets), attendu);
  }

  void indexesMarkColumnsAndAskWhenTold_data() {
    QTest::addColumn<QString>("index");
    QTest::addColumn<bool>("preciser");
    QTest::addColumn<QString>("reponses");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QStringList>("attendu");
    // A recorded question is its title, a bar and its text; %1 takes the column.
    const QString q = utf8("Table T | la colonne %1 est-elle clé primaire ?");
    // A unique index on one column is taken as the key without asking, whereas the next row,
    // unique on two columns and not named as the key, gives each a plain "* ".
    QTest::newRow("one-column unique") << "create unique index T_PK on T(A asc);" << false << ""
                                       << QStringList{} << QStringList{u"ATT T.A Num 4 **"_s, u"ATT T.B Char8 "_s, u"ATT T.C Date "_s};
    QTest::newRow("two-column unique") << "create unique index T_U on T(A asc, B asc);" << false << "" << QStringList{}
                                       << QStringList{u"ATT T.A Num 4 * "_s, u"ATT T.B Char8 * "_s, u"ATT T.C Date "_s};
    // The key the Oracle writer writes: every column, nothing asked.
    for (const bool preciser : {false, true})
      QTest::addRow("two-column key, preciser %d", int(preciser))
          << "create unique index MOI.t_pk on MOI.T(A asc, B asc);" << preciser << "" << QStringList{}
          << QStringList{u"ATT T.A Num 4 **"_s, u"ATT T.B Char8 **"_s, u"ATT T.C Date "_s};
    // The name alone is not enough: without UNIQUE, T_PK gives plain marks. The rows above show
    // the two together, where t_pk in small letters still counts as the key of T.
    QTest::newRow("a plain index named as the key") << "create index T_PK on T(A asc, B asc);" << false << "" << QStringList{}
                                                   << QStringList{u"ATT T.A Num 4 * "_s, u"ATT T.B Char8 * "_s, u"ATT T.C Date "_s};
    // One Yes is enough: B is not asked about, and since the index is unique it gets "**" along
    // with A.
    QTest::newRow("two-column unique, Yes") << "create unique index T_U on T(A asc, B asc);" << true << "O"
                                            << QStringList{q.arg(u"A"_s)}
                                            << QStringList{u"ATT T.A Num 4 **"_s, u"ATT T.B Char8 **"_s, u"ATT T.C Date "_s};
    // On a plain index, Yes makes a key of the column asked about and no other, and the questions
    // stop there: B and C get "* ". The statement runs over three lines up to its semicolon.
    QTest::newRow("three columns, Yes") << u"create index T_K on\n T(A, B,\n C);"_s << true << u"O"_s << QStringList{q.arg(u"A"_s)}
                                        << QStringList{u"ATT T.A Num 4 **"_s, u"ATT T.B Char8 * "_s, u"ATT T.C Date * "_s};
    // After a No the next column is asked about. Capitals, the owner, DESC and the blank before
    // the parenthesis change nothing.
    QTest::newRow("No to each") << "CREATE INDEX MOI.T_K ON MOI.T (A DESC, B);" << true << "NN"
                                << QStringList{q.arg(u"A"_s), q.arg(u"B"_s)}
                                << QStringList{u"ATT T.A Num 4 * "_s, u"ATT T.B Char8 * "_s, u"ATT T.C Date "_s};
    // The question comes before the column is looked up, so X is asked about although T has no
    // such column. The answer, Yes by default, then marks nothing.
    QTest::newRow("unknown column") << u"create unique index T_U on T(X);"_s << true << u""_s << QStringList{q.arg(u"X"_s)}
                                    << QStringList{u"ATT T.A Num 4 "_s, u"ATT T.B Char8 "_s, u"ATT T.C Date "_s};
    // Each index takes the first line of the column in list order, which
    // its class letter changes.
    QTest::newRow("a table read twice")
        << "create table T\n(\nA NUMBER(4)\n);\ncreate index T_1 on T(A);\ncreate unique index T_2 on T(A);\n"
           "create index T_3 on T(A);"
        << false << "" << QStringList{}
        << QStringList{u"REC T"_s, u"ATT T.A Num 4 * *** "_s, u"ATT T.A Num 4 "_s, u"ATT T.B Char8 "_s, u"ATT T.C Date "_s};
    // Each index adds its own two characters: "* " from T_1, then "**" from T_2, give "* **". The
    // marked C moves ahead of A and B. The row above adds up the same way: "* ", "**" and "* "
    // make "* *** ".
    QTest::newRow("two indexes on one column")
        << "create index T_1 on T(C);\ncreate unique index T_2 on T(C);" << false << "" << QStringList{}
        << QStringList{u"ATT T.C Date * **"_s, u"ATT T.A Num 4 "_s, u"ATT T.B Char8 "_s};
  }
  void indexesMarkColumnsAndAskWhenTold() {
    QFETCH(QString, index);
    QFETCH(bool, preciser);
    QFETCH(QString, reponses);
    QFETCH(QStringList, questions);
    QFETCH(QStringList, attendu);
    // A is NOT NULL here, yet the rows where no index reaches it expect it unmarked.
    const QByteArray script = "create table T\n(\nA NUMBER(4) not null,\nB CHAR,\nC DATE\n);\n" + index.toLatin1() + "\n";
    const Lecture l = lit(script, preciser, reponses);
    QCOMPARE(l.questions, questions);
    // The table's own REC line is added here; the row that creates T a second time brings the
    // second one in its expected lines.
    QCOMPARE(resume(l.resultat.octets), QStringList{u"REC T"_s} + attendu);
  }

  void anIndexBeforeItsTableMarksNothingButAsks() {
    // Statements are taken in file order: when the index is read, T has no column yet. The Yes is
    // not kept for later, so A arrives unmarked.
    const Lecture l = lit("create unique index T_U on T(A);\ncreate table T (\nA DATE\n);\n", true, QStringLiteral("O"));
    QCOMPARE(l.questions, QStringList{utf8("Table T | la colonne A est-elle clé primaire ?")});
    QCOMPARE(resume(l.resultat.octets), QStringList({u"REC T"_s, u"ATT T.A Date "_s}));
  }

  void cancelOrAMalformedIndexEndsTheRun() {
    const QByteArray script = "create table T (\nA DATE\n);\ncreate unique index T_U on T(A);\n";
    // Cancel has a state of its own, apart from a failure.
    QCOMPARE(lit(script, true, QStringLiteral("A")).resultat.etat, ResultatReverse::Abandonne);
    // In turn: no ON, no column list, and ON where the index name should be. Each follows a valid
    // table and index, so one bad statement fails the whole run.
    for (const QByteArray &faux : {QByteArray("create index T_K T(A);"), QByteArray("create index T_K on T;"),
                                   QByteArray("create index on T_K index (A);")}) {
      const ResultatReverse r = lit(script + faux).resultat;
      QCOMPARE(r.etat, ResultatReverse::Echoue);
      QCOMPARE(r.echec.message(), QStringLiteral("Incident durant le Reverse !"));
      // The title is compared exactly, with its two blanks before the 5.
      QCOMPARE(r.echec.titre(), QStringLiteral("Erreur  5 !"));
    }
    // A statement the end of the file cuts short still leaves the columns.
    QCOMPARE(resume(lit("create table T (\nA DATE\n);\ncreate unique index T_PK on T(A)\n").resultat.octets),
             QStringList({u"REC T"_s, u"ATT T.A Date "_s}));
  }

  void theDriverPrintsQuestionsAndRefusals() {
    const QString script = env_.chemin(QStringLiteral("d.sql"));
    EnvironnementTest::ecritOctets(script, "create table T (\nA DATE,\nB DATE\n);\ncreate index T_K on T(A, B);\n");
    const QString sortie = env_.chemin(QStringLiteral("d.txt"));
    // A file already in place makes the driver ask about replacing it before it asks about keys.
    EnvironnementTest::ecritOctets(sortie, "ancien");

    // The answers are used in order: O agrees to replace the file, N refuses A as key, A cancels
    // at the question on column B.
    auto r = EnvironnementTest::lanceDriver({QStringLiteral("reverse"), QStringLiteral("Oracle"), script, sortie,
                                             QStringLiteral("--preciser"), QStringLiteral("--reponses=ONA")});
    QCOMPARE(r.code, 1);
    QCOMPARE(r.sortie, utf8("Contrôle fichier: %1 existe déjà Voulez-vous le remplacer ?\n"
                         "Table T: la colonne A est-elle clé primaire ?\nTable T: la colonne B est-elle clé primaire ?\n")
                           .arg(sortie));
    // Agreeing to the replacement must not touch the file by itself: after the Cancel its old
    // bytes are still there.
    QCOMPARE(EnvironnementTest::litOctets(sortie), QByteArray("ancien"));

    // The target's name is compared with regard to case, so "oracle" is refused.
    r = EnvironnementTest::lanceDriver({QStringLiteral("reverse"), QStringLiteral("oracle"), script, sortie});
    QCOMPARE(r.code, 1);
    QVERIFY(r.erreurs.contains(utf8("Zo Case Physique: Non disponible dans cette version !")));
    r = EnvironnementTest::lanceDriver({QStringLiteral("reverse"), QStringLiteral("Oracle"), script + QLatin1Char('x'), sortie});
    QCOMPARE(r.code, 1);
    QVERIFY(r.erreurs.contains(utf8("Erreur !: Schéma source inexistant !")));
    // The output file still exists, so an empty output shows that the source is checked before the
    // question about replacing is put.
    QVERIFY(r.sortie.isEmpty());

    // The name given ends in .DAT but the file is written, and announced, as NEUF.TXT.
    r = EnvironnementTest::lanceDriver({QStringLiteral("reverse"), QStringLiteral("Oracle"), script,
                                        env_.chemin(QStringLiteral("NEUF.DAT")), QStringLiteral("--sans-preciser")});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.sortie, utf8("Génération script: %1 est généré. Voulez-vous le visualiser ?\n%1\n")
                           .arg(env_.chemin(QStringLiteral("NEUF.TXT"))));
    QCOMPARE(resume(EnvironnementTest::litOctets(env_.chemin(QStringLiteral("NEUF.TXT")))),
             QStringList({u"REC T"_s, u"ATT T.A Date * "_s, u"ATT T.B Date * "_s}));
  }

  // script -> reverse -> txt2mld -> script, with the real driver; the
  // two-field key of LIGNE_CDE comes back whole, whether keys are asked
  // for or not (the script names every key: nothing is asked). Names that
  // Oracle takes only between double quotes (a quote, a blank, "%", a
  // leading digit, a word of its own) come back as they were.
  void theRoundTripKeepsTablesColumnsAndKeys_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("nomsCites");
    QTest::newRow("nothing asked") << QStringList{} << false;
    QTest::newRow("keys asked") << QStringList{u"--preciser"_s} << false;
    QTest::newRow("quoted names") << QStringList{} << true;
  }
  void theRoundTripKeepsTablesColumnsAndKeys() {
    QFETCH(QStringList, options);
    QFETCH(bool, nomsCites);
    QList<FicheMLD> modele = modeleVentes();
    // Two columns marked "**" make one key over both, which the script writes as a single unique
    // index. Formats are four characters wide, hence the blank in "Int ".
    modele << table(QStringLiteral("LIGNE_CDE")) << colonne(QStringLiteral("LIGNE_CDE"), QStringLiteral("NUMCDE"), QStringLiteral("Long"), 0, QStringLiteral("**"))
           << colonne(QStringLiteral("LIGNE_CDE"), QStringLiteral("NUMLIG"), QStringLiteral("Int "), 0, QStringLiteral("**"))
           << colonne(QStringLiteral("LIGNE_CDE"), QStringLiteral("ARTICLE"), QStringLiteral("Char"), 25);
    const QString ville = utf8("VILLE D'EAU");
    if (nomsCites)
      modele << table(ville) << colonne(ville, utf8("N°"), u"Long"_s, 0, u"**"_s) << colonne(ville, utf8("L'ADRESSE"), u"Char"_s, 30)
             << colonne(ville, utf8("TAUX_%"), u"Num "_s, 4) << colonne(ville, utf8("1ER_JOUR"), u"Date"_s, 0)
             << colonne(ville, utf8("Date"), u"Date"_s, 0);
    const auto fichier = [this](const QString &nom) { return env_.chemin(nom); };
    ecritModele(fichier(QStringLiteral("m0.mld")), modele);

    QByteArray scripts[3];
    QString textes[3];
    // Round 0 goes m0, s0, r0, m1; round 1 goes m1, s1, r1, m2; round 2 writes s2 from m2 and
    // stops. s2 is compared with s1, both written from models that were read back, while s0 is not
    // compared.
    for (int tour = 0; tour < 3; ++tour) {
      const QString n = QString::number(tour);
      const auto s = EnvironnementTest::lanceDriver({QStringLiteral("script"), QStringLiteral("Oracle"), fichier(u"m"_s + n + u".mld"_s),
                                                     fichier(u"s"_s + n + u".sql"_s)});
      QVERIFY2(s.code == 0, qPrintable(s.erreurs));
      scripts[tour] = EnvironnementTest::litOctets(fichier(u"s"_s + n + u".sql"_s));
      if (tour == 2) break;
      const auto r = EnvironnementTest::lanceDriver(QStringList{QStringLiteral("reverse"), QStringLiteral("Oracle"),
                                                                fichier(u"s"_s + n + u".sql"_s), fichier(u"r"_s + n + u".txt"_s)} + options);
      QVERIFY2(r.code == 0, qPrintable(r.erreurs));
      // The last line printed is the path written; questions may come before it.
      QVERIFY(r.sortie.endsWith(fichier(u"r"_s + n + u".txt"_s) + QLatin1Char('\n')));
      textes[tour] = r.sortie;
      const auto i = EnvironnementTest::lanceDriver({QStringLiteral("txt2mld"), fichier(u"r"_s + n + u".txt"_s),
                                                     fichier(u"m"_s + QString::number(tour + 1) + u".mld"_s)});
      // The exit code is not enough here: the import must also leave no error in its messages.
      QVERIFY2(i.code == 0 && erreursDriver(i.erreurs).isEmpty(), qPrintable(i.erreurs));
    }
    // Holds for the row with --preciser too: a key the script names is recognised without a
    // question.
    QCOMPARE(textes[0].count(utf8("est-elle clé primaire ?")), 0);

    // Every table and column with its type and its key marks.
    const QList<FicheMLD> relu = litFichesMLD(fichier(QStringLiteral("m1.mld")));
    QStringList colonnes;
    // Each line reads table.column, format and size, then the two key marks in brackets: "[**]"
    // for a key, "[* ]" for a column that is just indexed, "[  ]" for neither.
    for (const FicheMLD &f : relu)
      if (f.type == FicheAttribut) colonnes << Trim(f.nomRecord) + QLatin1Char('.') + Trim(f.nomAttribut) + QLatin1Char(' ') + f.format + QString::number(f.taille) + QLatin1Char('[') + f.cle + f.primaire + QLatin1Char(']');
    // Sorting makes the check independent of the order of the columns in the model file.
    colonnes.sort();
    // The rows of VILLE D'EAU can simply be appended, as they sort after LIGNE_CDE. The column
    // given as "Date" is expected back as DATE.
    QCOMPARE(colonnes, QStringList({u"CLIENT.DATE_NAIS Date0[  ]"_s, u"CLIENT.NOM Char30[  ]"_s, u"CLIENT.NUMCLI Num 6[**]"_s,
                                    u"CLIENT.PRENOM Char20[  ]"_s, u"COMMANDE.DATE_CDE Date0[* ]"_s, u"COMMANDE.MONTANT Num 10[  ]"_s,
                                    u"COMMANDE.NUMCDE Long0[**]"_s, u"COMMANDE.NUMCLI Num 6[* ]"_s, u"COMMANDE.PAYEE Num 1[  ]"_s,
                                    u"COMMANDE.POIDS Dbl 0[  ]"_s, u"COMMANDE.QTE Int 0[  ]"_s, u"COMMANDE.REMISE Dbl 0[  ]"_s,
                                    u"LIGNE_CDE.ARTICLE Char25[  ]"_s, u"LIGNE_CDE.NUMCDE Long0[**]"_s,
                                    u"LIGNE_CDE.NUMLIG Int 0[**]"_s}) +
                             (nomsCites ? QStringList{utf8("VILLE D'EAU.1ER_JOUR Date0[  ]"), utf8("VILLE D'EAU.DATE Date0[  ]"),
                                                      utf8("VILLE D'EAU.L'ADRESSE Char30[  ]"),
                                                      utf8("VILLE D'EAU.N° Long0[**]"), utf8("VILLE D'EAU.TAUX_% Num 4[  ]")}
                                        : QStringList{}));
    int tables = 0;
    // The comparison adds 1 for a table and 0 for any other record.
    for (const FicheMLD &f : relu) tables += f.type == FicheRecord;
    QCOMPARE(tables, nomsCites ? 4 : 3);
    QVERIFY(scripts[1].contains("create table LIGNE_CDE"));
    // The script is in Latin-1, where the degree sign is the single byte b0. The backslash that
    // follows ends the hexadecimal escape, which would otherwise swallow any hex digit after it.
    if (nomsCites) QVERIFY(scripts[1].contains("create unique index \"VILLE D'EAU_PK\" on \"VILLE D'EAU\"(\"N\xb0\" asc);"));
    // A second round trip changes no byte.
    QVERIFY2(scripts[2] == scripts[1], qPrintable(Golden::premiereDifference(scripts[2], scripts[1])));
  }
};

// The class has Q_OBJECT and is declared in a .cpp file, so the moc file included below is needed
// for its meta-object; without it the program does not link.
ZO_TEST_MAIN(TstReverseOracle)
#include "tst_reverseoracle.moc"
