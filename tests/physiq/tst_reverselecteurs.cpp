// The Paradox, SuperNOVA and IMAGE readers: the schema generator's own
// scripts of each family read back byte for byte (golden files), tables of
// odd inputs, the options, the IMAGE work lists leaving no file behind,
// and every output imported by the logical editor's importer (txt2mld).
// Every family, Oracle's too: the writer's script of a long key read back
// with all of its fields, and a script that repeats its tables read with
// an output that grows with it.
//
// The golden files are tests/fixtures/reverse/<script>.txt, read from
// tests/fixtures/physiq/lignes/<script>. Set ZO_MAJ_GOLDEN=1 to rewrite
// them after a deliberate change, then read the difference.

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "environnement.h"
#include "fichiers.h"
#include "genereschema.h"
#include "lectures.h"
#include "litteral.h"
#include "modelereverse.h"
#include "modeles.h"
#include "principal.h"
#include "reverseimage.h"
#include "reverseparadox.h"

using namespace Qt::StringLiterals;

using namespace zo;
using namespace zo::physiq;
using namespace zo::physiq::essai;

namespace {

using zo::utf8;

// Starts from the defaults ModeleReverse gives the family, then changes one option for each token
// found in `coches`. The tokens are searched as substrings, so they can be combined in one string:
// "-preciser -tous" clears Coche2 and Coche3 and leaves the rest at their defaults. An empty
// string changes nothing.
OptionsReverse options(const QString &famille, const QString &coches = {}) {
  ModeleReverse d;
  d.Charge(famille, QString());
  OptionsReverse o = d.options();
  if (coches.contains(QLatin1String("windows"))) o.Option1 = false;
  if (coches.contains(QLatin1String("+semantique"))) o.Coche1 = true;
  if (coches.contains(QLatin1String("-preciser"))) o.Coche2 = false;
  if (coches.contains(QLatin1String("-tous"))) o.Coche3 = false;
  return o;
}

// Feeds the script as raw bytes, not decoded text, so that the reader meets the same bytes as in a
// real file. `reponses` holds one letter per question and `noms` one entry per renaming question,
// both used in the order asked.
Lecture litFixture(const QString &famille, const QString &script, const QString &coches = {}, const QString &reponses = {},
                   const QStringList &noms = {}) {
  return lit(famille, EnvironnementTest::litOctets(EnvironnementTest::fixture(QStringLiteral("physiq/lignes/") + script)),
             options(famille, coches), reponses, noms);
}

// The script the writer of `famille` writes for the records (the Windows
// form of Paradox when `coches` says "windows").
QByteArray scriptEcrit(const QString &dossier, const QString &famille, const QString &coches, const QList<FicheMLD> &fiches) {
  // Paradox's two forms are an exclusive pair: option1 for DOS, option2 for Windows. Both are set
  // here so that exactly one is on; the other families keep their initial options.
  OptionsSchema o = OptionsSchema::initiales(famille);
  if (famille == QLatin1String("Paradox")) {
    o.option1 = !coches.contains(QLatin1String("windows"));
    o.option2 = !o.option1;
  }
  // The model goes through a real file, ecrit.mld, which the next call in the same folder writes
  // over. Only the bytes come back and the outcome is dropped, so a script that was not produced
  // shows up in the caller's own checks.
  return produitSchema(famille, ecritModele(dossier + QStringLiteral("/ecrit.mld"), fiches), o).octets;
}

// Passed through utf8 because of the accents. The text before the bar is matched too, with the
// table name padded to 16 characters.
const QString kQuestionParadox = utf8("Table %1 | La donnée %2 est-elle clé primaire ?");
// Both values go in with a single arg() call, which replaces the two places in one pass; chained
// calls would read a "%" followed by a digit in a table name as a place to fill.
QString questionParadox(const QString &table, const QString &champ) {
  return kQuestionParadox.arg(aLargeur(table, 16), champ);
}

}  // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first, once, for its rows. The two names must keep matching, and each QFETCH must name a column
// with its exact type, or the test fails at run time.
class TstReverseLecteurs : public QObject {
  Q_OBJECT
 private:
  // One environment for the whole class: its folder and its platform's prepared answers outlive a
  // test. Tests that write there use their own file names or write the file again, and a test that
  // queues answers clears the old ones first.
  EnvironnementTest env_;

 private Q_SLOTS:
  void theGeneratorsScriptsReadBack_data() {
    QTest::addColumn<QString>("famille");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("coches");
    QTest::addColumn<QString>("reponses");
    // The script asks four questions and the letters answer them in turn: N for CLIENT.NUMCLI, O
    // for COMMANDE.NUMCDE, N for LIGNE_CD.NUMCDE, O for LIGNE_CD.NUMLIG. The last O is a spare.
    // LIGNE_CD.NUMCDE thus stays a plain key field, which is what lets it join to COMMANDE.
    QTest::newRow("paradox dos") << "Paradox" << "paradox-dos.sc" << "" << "NONOO";
    QTest::newRow("paradox dos, underscores") << "Paradox" << "paradox-dos-transformer.sc" << "" << "";
    QTest::newRow("paradox windows") << "Paradox" << "paradox-windows.sc" << "windows" << "ONNOO";
    // Each target of the SuperNOVA writer has its own script and golden file but takes the same
    // answers, so a difference between two goldens comes from the scripts and not from the
    // replies.
    for (const char *s : {"ascii", "c-isam", "cobol", "hpsql", "informix", "ingres", "memoire", "oracle", "sybase", "teradata"})
      QTest::newRow(qPrintable(QStringLiteral("supernova ") + QLatin1String(s)))
          << "SuperNOVA" << QStringLiteral("supernova-%1.lgc").arg(QLatin1String(s)) << "" << "ONNOO";
    QTest::newRow("image") << "Image" << "image-base.src" << "" << "NO";
    // Same source as the row above but other options, so it needs a second golden file; the suffix
    // added in the test keeps the two apart.
    QTest::newRow("image, nothing asked") << "Image" << "image-base.src" << "-preciser" << "";
  }
  void theGeneratorsScriptsReadBack() {
    QFETCH(QString, famille);
    QFETCH(QString, script);
    QFETCH(QString, coches);
    QFETCH(QString, reponses);
    const Lecture l = litFixture(famille, script, coches, reponses);
    QCOMPARE(l.resultat.etat, ResultatReverse::Genere);
    QString nom = QFileInfo(script).completeBaseName();
    // Any option other than "windows" adds the suffix: image-base.src gives image-base.txt, then
    // image-base-sans-preciser.txt. "windows" is left out because that script already has a file
    // name of its own. A new row with another option would get this same suffix, so its golden
    // name must be thought of here.
    if (!coches.isEmpty() && coches != QLatin1String("windows")) nom += QStringLiteral("-sans-preciser");
    const QString golden = EnvironnementTest::fixture(QStringLiteral("reverse/%1.txt").arg(nom));
    // Comes before the golden comparison because it leaves the test on failure: when the goldens
    // are being rewritten, an empty output can't become the new reference.
    QVERIFY2(!l.resultat.octets.isEmpty(), qPrintable(golden));
    COMPARE_GOLDEN(l.resultat.octets, golden);

    // What the goldens show, in short.
    const QStringList r = resume(l.resultat.octets);
    if (script == QLatin1String("paradox-dos.sc")) {
      // The order matters as much as the text: tables in script order, and within LIGNE_CD a
      // second question only because the first was answered No.
      QCOMPARE(l.questions, QStringList({questionParadox(u"CLIENT"_s, u"NUMCLI"_s), questionParadox(u"COMMANDE"_s, u"NUMCDE"_s),
                                         questionParadox(u"LIGNE_CD"_s, u"NUMCDE"_s), questionParadox(u"LIGNE_CD"_s, u"NUMLIG"_s)}));
      // contains() on a list compares whole lines, so the blanks at the end count: the DOS form
      // ends a column without key with three blanks, a key field with a star between two blanks.
      QVERIFY(r.contains(u"ATT CLIENT.NOM Char30   "_s) && r.contains(u"ATT COMMANDE.MONTANT Num 8   "_s) &&
              r.contains(u"ATT CLIENT.DATE_NAIS Date   "_s) && r.contains(u"ATT COMMANDE.IX_CDE_DATE Char14 * "_s));
      // The REC lines come first, then the SET lines, then the columns with primary keys ahead.
      // With three tables, index 3 is the single join, and CLIENT gives none since its NUMCLI was
      // answered No.
      QCOMPARE(r.mid(3, 3), QStringList({u"SET COMMANDE>LIGNE_CD LIGNE_CD1 Jointure sur NUMCDE"_s,
                                         u"ATT COMMANDE.NUMCDE Num 8 **"_s, u"ATT LIGNE_CD.NUMLIG Num 8 **"_s}));
      // The line ends right at the star, without the blank that an unjoined key field keeps after
      // it. In the Paradox and SuperNOVA outputs that missing blank is how a joined column
      // differs.
      QVERIFY(r.contains(u"ATT LIGNE_CD.NUMCDE Num 8 *"_s));  // the joined column
    } else if (script == QLatin1String("supernova-oracle.lgc")) {
      // A sample with at least one column of each kind the script holds: sized and unsized
      // numbers, integer, real, double, date and one character. The line is passed as the failure
      // message, as the loop alone would not tell which one is absent.
      for (const char *ligne : {"ATT CLIENT.NUMCLI Num 6 **", "ATT COMMANDE.NUMCDE Long *", "ATT COMMANDE.QTE Int   ",
                                "ATT COMMANDE.REMISE Real   ", "ATT COMMANDE.POIDS Dbl   ", "ATT CLIENT.DATE_NAIS Date   ",
                                "ATT COMMANDE.PAYEE Char1   ", "ATT LIGNE_CDE.QUANTITE Num 5   ",
                                "SET CLIENT>COMMANDE COMMANDE1 Jointure sur NUMCLI", "ATT COMMANDE.NUMCLI Num 6 *"})
        QVERIFY2(r.contains(QLatin1String(ligne)), ligne);
    } else if (script == QLatin1String("image-base.src") && coches.isEmpty()) {
      // One question for each of these datasets. Two answers are given for three questions, so the
      // last one is left to the default reply of the test helper.
      QCOMPARE(l.questions, QStringList({utf8("Dataset CLIENT           | l'item NUMCLI           est-il clé primaire ?"),
                                         utf8("Dataset COMMANDE         | l'item NUMCDE           est-il clé primaire ?"),
                                         utf8("Dataset LIGNE-CDE        | l'item NUMCDE           est-il clé primaire ?")}));
    } else if (script == QLatin1String("image-base.src")) {
      QVERIFY(l.questions.isEmpty());
      QCOMPARE(r.first(), QStringLiteral("REC CLIENT"));  // automatic masters give nothing
      QCOMPARE(r.filter(QStringLiteral("REC ")), QStringList({u"REC CLIENT"_s, u"REC COMMANDE"_s, u"REC LIGNE-CDE"_s}));
      // The set takes its name from the shared item plus a number, NUMCLI1, and its text repeats
      // the owner padded to 16 characters. Comparing the whole filtered list also proves that no
      // second set was made.
      QCOMPARE(r.filter(QStringLiteral("SET ")), QStringList{u"SET CLIENT>COMMANDE NUMCLI1 CLIENT           pointe sur COMMANDE"_s});
      // Here COMMANDE.NUMCLI keeps the blank after its star although the set above joins it: the
      // IMAGE output does not mark joined columns the way Paradox's does.
      for (const char *ligne : {"ATT CLIENT.NUMCLI Num 6 **", "ATT COMMANDE.NUMCLI Num 6 * ", "ATT COMMANDE.POIDS Dbl   ",
                                "ATT LIGNE-CDE.IX_ARTICLE_LIGNE Char28 * ", "ATT COMMANDE.QTE Int   "})
        QVERIFY2(r.contains(QLatin1String(ligne)), ligne);
    }
  }

  void oddParadoxInputs_data() {
    // In the expected lists, columns come by key mark first (two stars, one star, none) and by
    // name within each mark, not in script order. A new row must list its lines in that order.
    QTest::addColumn<QString>("coches");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("attendu");
    // Without the colon the field is kept but its size is not: "A30" comes back Char8. The star of
    // "N*" is still read, and N, being primary, moves ahead of NOM.
    QTest::newRow("dos: no colon") << "" << "create \"T\"\n \"NOM\" \"A30\",\n \"N\"  \"N*\"\n"
                                   << QStringList{u"REC T"_s, u"ATT T.N Num 8 **"_s, u"ATT T.NOM Char8   "_s};
    // "M" is not a type the reader takes. B is dropped and so is C after it, though C is well
    // formed; reading picks up again at the next CREATE, so U is whole.
    QTest::newRow("dos: unknown letter ends the table")
        << "" << "create \"T\"\n \"A\" : \"A5\",\n \"B\" : \"M\",\n \"C\" : \"A5\"\ncreate \"U\"\n \"D\" : \"S\"\n"
        << QStringList{u"REC T"_s, u"REC U"_s, u"ATT T.A Char5   "_s, u"ATT U.D Int   "_s};
    // Blanks inside quotes become "_", then field names are cut at 16 characters:
    // Date_de_naissance has 17 and loses its last letter. The table name, 11 characters, is not
    // cut at 8 by the reader; that limit belongs to the writer.
    QTest::newRow("dos: quoted names with blanks")
        << "" << "create \"Mes Clients\"\n \"No client\" : \"N*\",\n \"Date de naissance\" : \"D\"\n"
        << QStringList{u"REC Mes_Clients"_s, u"ATT Mes_Clients.No_client Num 8 **"_s, u"ATT Mes_Clients.Date_de_naissanc Date   "_s};
    // The rest of the CREATE line is taken as the table name, with each quote turned into a blank.
    // That gives the strange name "T   A  :  A5 ,", and only B, on its own line, is a column.
    QTest::newRow("dos: fields on the CREATE line are lost")
        << "" << "create \"T\" \"A\" : \"A5\",\n \"B\" : \"A5\"\n" << QStringList{u"REC T   A  :  A5 ,"_s, u"ATT T   A  :  A5 ,.B Char5   "_s};
    // Neither X nor Y may appear: a CREATE behind a comment mark or REM is skipped. "N5,2" also
    // shows that the decimals are dropped, giving Num 5.
    QTest::newRow("dos: comments and REM") << "" << "/* create \"X\"\nrem create \"Y\"\ncreate \"T\"\n \"A\" : \"N5,2\"\n"
                                           << QStringList{u"REC T"_s, u"ATT T.A Num 5   "_s};
    // The script's words are read outside quotes: a quoted name is a name,
    // whatever word it ends with; a bare one is read as the word.
    QTest::newRow("windows: a bare field named MONKEY ends the table")
        << "windows" << "t = create \"T\"\n with\n \"A\" : \"A5\",\n MONKEY : \"A5\",\n \"B\" : \"A5\"\nkey \"A\"\nendcreate\n"
        << QStringList{u"REC T"_s, u"ATT T.A Char5 "_s};
    QTest::newRow("windows: a quoted field named MONKEY is a field")
        << "windows" << "t = create \"T\"\n with\n \"A\" : \"A5\",\n \"MONKEY\" : \"A5\",\n \"B\" : \"A5\"\nkey \"A\"\nendcreate\n"
        << QStringList{u"REC T"_s, u"ATT T.A Char5 **"_s, u"ATT T.B Char5 "_s, u"ATT T.MONKEY Char5 "_s};
    // The key list is acted on only when ENDCREATE closes it. Without it A gets no key mark, and
    // the CREATE of U is taken in with the rest, so U gives no record.
    QTest::newRow("windows: no ENDCREATE after KEY")
        << "windows" << "t = create \"T\"\nwith \"A\" : \"A5\"\nkey \"A\"\nt = create \"U\"\n\"B\" : \"D\"\n"
        << QStringList{u"REC T"_s, u"ATT T.A Char5 "_s};
    // With no KEY either, T keeps both columns, but the second CREATE still does not open a table:
    // U and its C are lost up to the ENDCREATE.
    QTest::newRow("windows: no ENDCREATE nor KEY")
        << "windows" << "t = create \"T\"\nwith \"A\" : \"A5\"\n\"B\" : \"S\"\nt = create \"U\"\n\"C\" : \"D\"\nendcreate\n"
        << QStringList{u"REC T"_s, u"ATT T.A Char5 "_s, u"ATT T.B Int "_s};
    // The list goes on past the line end until ENDCREATE. A takes the first answer, Yes, and
    // becomes primary; C is then a key field without being asked, and moves ahead of B, which is
    // in no key.
    QTest::newRow("windows: a key list over two lines")
        << "windows" << "t = create \"T\"\n  with\n\"A\" : \"A5\",\n\"B\" : \"N\",\n\"C\" : \"D\"\n key \"A\",\n \"C\"\nENDCREATE\n"
        << QStringList{u"REC T"_s, u"ATT T.A Char5 **"_s, u"ATT T.C Date * "_s, u"ATT T.B Num 8 "_s};
    // Z stops the table at B, so the key line after it is not applied and A stays unmarked,
    // although A itself was read well.
    QTest::newRow("windows: a bad letter ends the table before its keys")
        << "windows" << "t = create \"T\"\n with\n \"A\" : \"A5\",\n \"B\" : \"Z\"\n key \"A\"\nendcreate\n"
        << QStringList{u"REC T"_s, u"ATT T.A Char5 "_s};
  }
  void oddParadoxInputs() {
    QFETCH(QString, coches);
    QFETCH(QString, script);
    QFETCH(QStringList, attendu);
    // The same two letters serve all rows: Yes goes to the first key field asked, and the No is
    // left for a second question.
    const Lecture l = lit(QStringLiteral("Paradox"), script.toUtf8(), options(QStringLiteral("Paradox"), coches), QStringLiteral("ON"));
    QCOMPARE(resume(l.resultat.octets), attendu);
  }

  // The Windows writer upper-cases the key list's names but not the fields':
  // a model in lower case comes back with its keys and its join.
  void aParadoxWindowsScriptOfTheWriterKeepsItsKeys() {
    // Names in lower case on purpose, with num_cli in both tables so that a join is due. The sizes
    // do not survive: Num 6 and Long both come back as Num 8.
    const QList<FicheMLD> m = {
        table(u"client"_s),
        colonne(u"client"_s, u"num_cli"_s, u"Num "_s, 6, u"**"_s),
        colonne(u"client"_s, u"Nom"_s, u"Char"_s, 30),
        table(u"commande"_s),
        colonne(u"commande"_s, u"num_cde"_s, u"Long"_s, 0, u"**"_s),
        colonne(u"commande"_s, u"num_cli"_s, u"Num "_s, 6, u"* "_s),
    };
    OptionsSchema windows = OptionsSchema::initiales(u"Paradox"_s);
    windows.option1 = false;
    windows.option2 = true;
    const ResultatSchema script = produitSchema(u"Paradox"_s, ecritModele(env_.chemin(u"minus.mld"_s), m), windows);
    // Checks the premise first: the key list is in upper case while the fields are not. Without
    // this line the test would still pass if the writer changed, but would no longer compare names
    // of different case.
    QVERIFY(decoupeLignes(script.octets).contains(u"   key \"NUM_CDE\", \"NUM_CLI\"  "_s));
    // One Yes for each table. COMMANDE has two key fields, yet only NUM_CDE is asked about: the
    // Yes ends the questions for that table and num_cli is left to join.
    const Lecture l = lit(u"Paradox"_s, script.octets, options(u"Paradox"_s, u"windows"_s), u"OO"_s);
    QCOMPARE(l.questions, QStringList({questionParadox(u"CLIENT"_s, u"NUM_CLI"_s), questionParadox(u"COMMANDE"_s, u"NUM_CDE"_s)}));
    // The output takes the spelling of the field lines, num_cli, and not that of the key list,
    // also in the text of the join.
    QCOMPARE(resume(l.resultat.octets),
             QStringList({u"REC CLIENT"_s, u"REC COMMANDE"_s, u"SET CLIENT>COMMANDE COMMANDE1 Jointure sur num_cli"_s,
                          u"ATT CLIENT.num_cli Num 8 **"_s, u"ATT COMMANDE.num_cde Num 8 **"_s, u"ATT COMMANDE.num_cli Num 8 *"_s,
                          u"ATT CLIENT.Nom Char30 "_s}));
  }

  // A key of many fields of 16 characters: the Oracle writer's <table>_PK
  // index and the Paradox Windows writer's key list are one line longer
  // than 256 characters, and the Windows list holds more than ten quotes.
  // Every field comes back a key field: all primary in Oracle (its _PK
  // index), the first one answered Yes elsewhere.
  void theWritersLongKeysReadBack_data() {
    // The numbers of fields sit around the limits. In a Windows list of 16-character names, 6
    // fields make 12 quotes on a short line, and 14 fields make 14 * 18 + 13 * 2 = 278 characters,
    // so quotes and length are tried apart.
    QTest::addColumn<QString>("famille");
    QTest::addColumn<QString>("coches");
    QTest::addColumn<int>("champs");
    QTest::newRow("oracle, 9 fields") << "Oracle" << "" << 9;
    QTest::newRow("oracle, 14 fields") << "Oracle" << "" << 14;
    QTest::newRow("paradox windows, 6 fields") << "Paradox" << "windows" << 6;
    QTest::newRow("paradox windows, 14 fields") << "Paradox" << "windows" << 14;
    QTest::newRow("paradox dos, 14 fields") << "Paradox" << "" << 14;
    QTest::newRow("supernova, 14 fields") << "SuperNOVA" << "" << 14;
    QTest::newRow("image, 14 fields") << "Image" << "" << 14;
  }
  void theWritersLongKeysReadBack() {
    QFETCH(QString, famille);
    QFETCH(QString, coches);
    QFETCH(int, champs);
    // Exactly 16 characters, like the field names below; the 9-field line length checked further
    // down depends on both.
    const QString nomTable = u"CLIENT_SEIZE_CAR"_s;
    // Paradox's table names are cut at 8 characters, IMAGE's have "-".
    const QString relue = famille == QLatin1String("Paradox") ? nomTable.left(8)
                          : famille == QLatin1String("Image") ? QString(nomTable).replace(QLatin1Char('_'), QLatin1Char('-'))
                                                                : nomTable;
    QList<FicheMLD> m = {table(nomTable), colonne(nomTable, u"NOM"_s, u"Char"_s, 30)};
    QStringList noms, attendu;
    // The number is padded to two digits, so CLE01_CLIENT_NUM to CLE14_CLIENT_NUM all have 16
    // characters and sort by name in the same order as they were made. The expected list can then
    // be built in the loop.
    for (int i = 1; i <= champs; ++i) {
      // Distinct in their first 14 characters, as IMAGE's masters need.
      noms << u"CLE%1_CLIENT_NUM"_s.arg(i, 2, 10, QLatin1Char('0'));
      m << colonne(nomTable, noms.last(), u"Char"_s, 8, u"**"_s);
      attendu << u"ATT %1.%2 Char8 %3"_s.arg(relue, noms.last(),
                                              i == 1 || famille == QLatin1String("Oracle") ? u"**"_s : u"* "_s);
    }
    // NOM, the column without key, is in the model so that the reader also has something it must
    // not mark.
    const QByteArray script = scriptEcrit(env_.dossier(), famille, coches, m);
    // Checks that the writer still puts the whole index on one line. The count is 60 characters up
    // to the parenthesis, 9 * 16 for the names, 8 * 6 for the " asc, " between them and 6 at the
    // end: 258, just over 256. With fewer fields or shorter names the row would prove nothing.
    if (famille == QLatin1String("Oracle") && champs == 9) {
      const QString index = u"create unique index %1_PK on %1("_s.arg(nomTable) + noms.join(u" asc, "_s) + u" asc);"_s;
      QVERIFY(decoupeLignes(script).contains(index));
      QCOMPARE(index.size(), 258);
    }
    // No answers are given, and the first key field is still expected primary: a question left
    // without a reply counts as Yes here.
    const Lecture l = lit(famille, script, options(famille, coches));
    QCOMPARE(l.resultat.etat, ResultatReverse::Genere);
    // Keeps only the key fields, NOM being filtered out, and compares the full list, so a field
    // lost, doubled or out of order at the end of a long line is seen.
    QCOMPARE(resume(l.resultat.octets).filter(u"ATT "_s + relue + u".CLE"_s), attendu);
  }

  // A script that declares its tables again: each declaration gives its
  // record and column lines again, and the first key line of a table and
  // column joins, once for each column line it meets (as the Oracle reader
  // joins each index column once): each copy adds as many lines as the
  // one before did, no more.
  void aRepeatedScriptGivesAnOutputInProportion_data() {
    QTest::addColumn<QString>("famille");
    QTest::addColumn<QString>("coches");
    QTest::newRow("oracle") << "Oracle" << "";
    QTest::newRow("paradox dos") << "Paradox" << "";
    QTest::newRow("paradox windows") << "Paradox" << "windows";
    QTest::newRow("supernova") << "SuperNOVA" << "";
    QTest::newRow("image") << "Image" << "";
  }
  void aRepeatedScriptGivesAnOutputInProportion() {
    QFETCH(QString, famille);
    QFETCH(QString, coches);
    // The smallest model that gives every kind of line: two tables, four columns and one join, on
    // NUMCLI, primary in CLIENT and a plain key field in COMMANDE.
    const QList<FicheMLD> m = {table(u"CLIENT"_s),
                               colonne(u"CLIENT"_s, u"NUMCLI"_s, u"Num "_s, 6, u"**"_s),
                               colonne(u"CLIENT"_s, u"NOM"_s, u"Char"_s, 30),
                               table(u"COMMANDE"_s),
                               colonne(u"COMMANDE"_s, u"NUMCDE"_s, u"Long"_s, 0, u"**"_s),
                               colonne(u"COMMANDE"_s, u"NUMCLI"_s, u"Num "_s, 6, u"* "_s)};
    const QByteArray script = scriptEcrit(env_.dossier(), famille, coches, m);
    // The part that declares the tables, repeated: SuperNOVA's ends at its
    // first field, IMAGE's runs from its SETS to its END.
    qsizetype debut = 0, fin = script.size();
    // The + 1 keeps the line end inside the repeated part, so each copy starts on a new line. If
    // no FIELD is found, indexOf gives -1 and `fin` becomes 0, which the check below refuses.
    if (famille == QLatin1String("SuperNOVA")) fin = script.indexOf("\nFIELD") + 1;
    if (famille == QLatin1String("Image")) {
      // The items stay outside the repeated part: they are declared once, and only the datasets
      // come again.
      debut = script.indexOf("SETS:");
      fin = script.indexOf("END.");
    }
    // Stops the test when a marker was not found: a missing "SETS:" leaves `debut` at -1, a
    // missing "END." leaves `fin` at -1.
    QVERIFY(debut >= 0 && fin > debut);
    const QByteArray tables = script.mid(debut, fin - debut);
    // The lines of each kind that one, two and three copies give.
    QList<QList<qsizetype>> nombres;
    for (int copies = 1; copies <= 3; ++copies) {
      // What comes before and after the tables is kept once, so one copy is the writer's script
      // unchanged and gives the reference counts.
      const QStringList r =
          resume(lit(famille, script.left(debut) + tables.repeated(copies) + script.mid(fin), options(famille, coches))
                     .resultat.octets);
      QList<qsizetype> n;
      // Anchored at the line start, so a table or column name that holds one of these words is not
      // counted as a line of that kind.
      for (const char *genre : {"REC ", "ATT ", "SET "}) n << r.filter(QRegularExpression(u"^"_s + QLatin1String(genre))).size();
      nombres << n;
    }
    // Fixes the starting point; otherwise a reader that gave nothing at all would pass the
    // comparison of growth below with zeros.
    QCOMPARE(nombres[0], QList<qsizetype>({2, 4, 1}));
    // The third copy must add as many lines as the second. Growth with the square would give 1, 4,
    // 9 and fail, since 9 - 4 is not 4 - 1; a reader that ignores later copies adds 0 both times
    // and passes.
    for (int genre = 0; genre < 3; ++genre)
      QCOMPARE(nombres[2][genre] - nombres[1][genre], nombres[1][genre] - nombres[0][genre]);
  }

  // Names Paradox takes between its double quotes (a quote, "%") come back
  // from either form as the writer wrote them; a blank alone comes back
  // "_", as the reader makes it.
  void aParadoxScriptKeepsNamesOtherTargetsRefuse_data() {
    QTest::addColumn<bool>("windows");
    QTest::newRow("dos") << false;
    QTest::newRow("windows") << true;
  }
  void aParadoxScriptKeepsNamesOtherTargetsRefuse() {
    QFETCH(bool, windows);
    // The table name is 6 characters long, under the 8 Paradox keeps, so any change in it comes
    // from its signs and not from the cut.
    const QList<FicheMLD> m = {table(u"L'EAU%"_s), colonne(u"L'EAU%"_s, u"L'ADRESSE"_s, u"Char"_s, 30, u"**"_s),
                               colonne(u"L'EAU%"_s, u"TAUX_%"_s, u"Char"_s, 4)};
    OptionsSchema o = OptionsSchema::initiales(u"Paradox"_s);
    o.option1 = !windows;
    o.option2 = windows;
    const ResultatSchema script = produitSchema(u"Paradox"_s, ecritModele(env_.chemin(u"noms.mld"_s), m), o);
    // Checked before reading, with the writer's reason as message, so that a model the writer
    // refuses is not taken for a reading fault.
    QVERIFY2(script.etat == ResultatSchema::Genere, qPrintable(script.raison));
    const Lecture l = lit(u"Paradox"_s, script.octets, options(u"Paradox"_s, windows ? u"windows"_s : QString()), u"O"_s);
    QStringList relu;
    for (const QString &ligne : resume(l.resultat.octets)) relu << Trim(ligne);  // the forms mark no key alike
    QCOMPARE(relu, QStringList({u"REC L'EAU%"_s, u"ATT L'EAU%.L'ADRESSE Char30 **"_s, u"ATT L'EAU%.TAUX_% Char4"_s}));
  }

  // Columns named as the script's words (Create, EndCreate, Key, With), or
  // ending with one, a blank made of "_" or a comma in a key's name: every
  // form's script reads back with every table and every column, the keys
  // marked, and no phantom table.
  void aParadoxScriptKeepsNamesThatAreItsOwnWords_data() {
    QTest::addColumn<QString>("forme");
    QTest::newRow("dos") << "dos";
    QTest::newRow("dos, underscores to blanks") << "dos-transformer";
    QTest::newRow("windows") << "windows";
  }
  void aParadoxScriptKeepsNamesThatAreItsOwnWords() {
    QFETCH(QString, forme);
    // Each name tries one confusion: the table KEY and the column Key with the key line, Create
    // and DATE_CREATE with a new table, EndCreate with the end of one, MONKEY with a word that
    // ends like KEY. The comma in CODE,NUM would split a key list that ignored quotes. SUITE shows
    // that reading goes on after KEY.
    const QList<FicheMLD> m = {table(u"KEY"_s),
                               colonne(u"KEY"_s, u"Create"_s, u"Char"_s, 5, u"**"_s),
                               colonne(u"KEY"_s, u"CODE,NUM"_s, u"Char"_s, 3, u"**"_s),
                               colonne(u"KEY"_s, u"EndCreate"_s, u"Char"_s, 6),
                               colonne(u"KEY"_s, u"With"_s, u"Date"_s, 0),
                               colonne(u"KEY"_s, u"Key"_s, u"Char"_s, 7),
                               colonne(u"KEY"_s, u"DATE_CREATE"_s, u"Char"_s, 8),
                               colonne(u"KEY"_s, u"MONKEY"_s, u"Char"_s, 9),
                               table(u"SUITE"_s),
                               colonne(u"SUITE"_s, u"NUM"_s, u"Char"_s, 4, u"**"_s)};
    OptionsSchema o = OptionsSchema::initiales(u"Paradox"_s);
    o.option1 = forme != QLatin1String("windows");
    o.option2 = !o.option1;
    // In this form DATE_CREATE is written with a blank, so the script has a separate word CREATE
    // inside the quotes. The reader turns the blank back into "_", which is why the three forms
    // share one expected list.
    o.fixe(OptionSchema::Soulignes, forme == QLatin1String("dos-transformer"));
    const ResultatSchema script = produitSchema(u"Paradox"_s, ecritModele(env_.chemin(u"mots.mld"_s), m), o);
    QVERIFY2(script.etat == ResultatSchema::Genere, qPrintable(script.raison));
    // One Yes per table: Create becomes primary in KEY, CODE,NUM stays a key field without being
    // asked, and NUM answers for SUITE.
    const Lecture l = lit(u"Paradox"_s, script.octets, options(u"Paradox"_s, o.option2 ? u"windows"_s : QString()), u"OO"_s);
    QCOMPARE(l.resultat.etat, ResultatReverse::Genere);
    QStringList relu;
    for (const QString &ligne : resume(l.resultat.octets)) relu << Trim(ligne);
    QCOMPARE(relu, QStringList({u"REC KEY"_s, u"REC SUITE"_s, u"ATT KEY.Create Char5 **"_s, u"ATT SUITE.NUM Char4 **"_s,
                                u"ATT KEY.CODE,NUM Char3 *"_s, u"ATT KEY.DATE_CREATE Char8"_s, u"ATT KEY.EndCreate Char6"_s,
                                u"ATT KEY.Key Char7"_s, u"ATT KEY.MONKEY Char9"_s, u"ATT KEY.With Date"_s}));
  }

  void paradoxKeysAreAskedUntilYesAndRenamedWhenTold() {
    const QByteArray script = "create \"T\"\n \"A\" : \"A5*\",\n \"B\" : \"A5*\",\n \"C\" : \"A5*\"\n";
    Lecture l = lit(QStringLiteral("Paradox"), script, options(QStringLiteral("Paradox")), QStringLiteral("NNN"));
    QCOMPARE(l.questions.size(), 3);  // No to each: no primary key
    QCOMPARE(resume(l.resultat.octets), QStringList({u"REC T"_s, u"ATT T.A Char5 * "_s, u"ATT T.B Char5 * "_s, u"ATT T.C Char5 * "_s}));
    // Now each key field first gets a renaming question. A becomes CODE and is refused as primary,
    // B keeps its name because its entry is empty and is accepted, C is offered a new name but no
    // longer asked about its key.
    l = lit(QStringLiteral("Paradox"), script, options(QStringLiteral("Paradox"), QStringLiteral("+semantique")),
            QStringLiteral("NO"), {QStringLiteral("CODE"), QString()});
    // The key question already shows the new name CODE, so renaming comes before it. Places 2 and
    // 4 are compared with themselves: only their position counts, between the key questions whose
    // text is checked.
    QCOMPARE(l.questions,
             QStringList({utf8("Corrections sémantiques | ~Table T~~~Vous pouvez lever les ambiguités sémantiques.~~"
                            "Voulez-vous donner un autre nom pour ~          A  ?"),
                          questionParadox(u"T"_s, u"CODE"_s), l.questions.at(2), questionParadox(u"T"_s, u"B"_s), l.questions.at(4)}));
    QCOMPARE(l.questions.size(), 5);
    QCOMPARE(resume(l.resultat.octets), QStringList({u"REC T"_s, u"ATT T.B Char5 **"_s, u"ATT T.C Char5 * "_s, u"ATT T.CODE Char5 * "_s}));
    // Cancel ends the run.
    QCOMPARE(lit(QStringLiteral("Paradox"), script, options(QStringLiteral("Paradox")), QStringLiteral("A")).resultat.etat,
             ResultatReverse::Abandonne);
  }

  void superNovaFieldsTypeTheirColumns() {
    // The traps in order: X shares its line with the closing brace and is dropped, PERDU comes
    // after it and is lost, V is in a comment, the second FIELD NOM replaces the first (Char12,
    // not Char30), W comes after the fields and gives no record, and FIELDX is not a FIELD line.
    // AUTRE has no field at all and falls back to Char8.
    const QByteArray script =
        "## tables\ntable T TYPE=ora\nCOLUMNS\n{\n  NUM KEY\n  NOM\n  AUTRE\n  X KEY }\n  PERDU\n}\n"
        "TABLE U type=ora\n{\n NUM KEY\n  NOM\n}\n/* TABLE V TYPE=ora\n"
        "FIELD NUM int(10)\nfield NOM string(30)\nFIELD NOM  string( 12 ) FMT=x\nTABLE W TYPE=ora\nFIELDX  fixed(4)\n";
    // Yes makes NUM primary in T, No leaves it a plain key field in U: the pair a join needs.
    Lecture l = lit(QStringLiteral("SuperNOVA"), script, options(QStringLiteral("SuperNOVA")), QStringLiteral("ON"));
    QCOMPARE(resume(l.resultat.octets),
             QStringList({u"REC T"_s, u"REC U"_s, u"SET T>U U1 Jointure sur NUM"_s, u"ATT T.NUM Long **"_s, u"ATT U.NUM Long *"_s,
                          u"ATT T.AUTRE Char8   "_s, u"ATT T.NOM Char12   "_s, u"ATT U.NOM Char12   "_s}));
    // A renamed key column keeps its field's type and joins by its new name.
    l = lit(QStringLiteral("SuperNOVA"), script, options(QStringLiteral("SuperNOVA"), QStringLiteral("+semantique")),
            QStringLiteral("ON"), {QString(), QStringLiteral("NUM_T")});
    // U.NUM_T is still Long, the type of field NUM, but no column NUM_T is primary in another
    // table, so there is no SET line and the star keeps its blank.
    QCOMPARE(resume(l.resultat.octets),
             QStringList({u"REC T"_s, u"REC U"_s, u"ATT T.NUM Long **"_s, u"ATT U.NUM_T Long * "_s, u"ATT T.AUTRE Char8   "_s,
                          u"ATT T.NOM Char12   "_s, u"ATT U.NOM Char12   "_s}));
    // A table head without TYPE=, a field without its parentheses.
    for (const QByteArray &faux : {QByteArray("TABLE T\n{\nA\n}\n"), QByteArray("TABLE T TYPE=x\n{\nA\n}\nFIELD A string\n"),
                                   QByteArray("FIELD A string(3\n")}) {
      const ResultatReverse r = lit(QStringLiteral("SuperNOVA"), faux).resultat;
      QCOMPARE(r.etat, ResultatReverse::Echoue);
      QCOMPARE(r.echec.message(), QStringLiteral("Incident durant le Reverse !"));
    }
  }

  void imageTypesFollowTheTable_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("attendu");
    // A count before the letter makes the item a character string of count times length, whatever
    // the letter: 2 * 10 = 20 for 2X10, 3 * 2 = 6 for 3I2. Without a count the letter and the
    // length choose the type, as I1 and I2 show.
    QTest::newRow("2X10") << "2X10" << "Char20";
    QTest::newRow("3I2") << "3I2" << "Char6";
    QTest::newRow("12X2") << "12X2" << "Char24";
    QTest::newRow("I1") << "I1" << "Int";
    QTest::newRow("I2") << "I2" << "Long";
    QTest::newRow("J2") << "J2" << "Long";
    QTest::newRow("R2") << "R2" << "Real";
    QTest::newRow("R4") << "R4" << "Dbl";
    QTest::newRow("Z6") << "Z6" << "Num 6";
    QTest::newRow("P8") << "P8" << "Num 8";
    QTest::newRow("X8") << "X8" << "Char8";
    // An empty answer means the type is not taken. Letters are compared in upper case only, so x8
    // ends up here as well.
    QTest::newRow("U4") << "U4" << "";
    QTest::newRow("lower case") << "x8" << "";
    // A count with no letter or length is still treated as a repeated item: 4 times nothing gives
    // Char0 and not an empty answer.
    QTest::newRow("count only") << "4" << "Char0";
  }
  void imageTypesFollowTheTable() {
    QFETCH(QString, type);
    QFETCH(QString, attendu);
    QCOMPARE(ReverseImage::typeImage(type), attendu);
  }

  // A small schema: the item section (comments, $PAGE, text past column
  // 72, an item of type U), one automatic master, two details sharing a key
  // item, a manual master.
  void imageSchemaWithOptions_data() {
    QTest::addColumn<QString>("coches");
    QTest::addColumn<QString>("reponses");
    QTest::addColumn<QStringList>("noms");
    QTest::addColumn<QStringList>("attendu");
    // Builds the expected SET line the way the reader writes it, with the owner padded to 16
    // characters in the text but not in the name before ">".
    const auto set = [](const QString &proprietaire, const QString &membre, const QString &nom) {
      return QStringLiteral("SET %1>%2 %3 ").arg(proprietaire, membre, nom) + aLargeur(proprietaire, 16) +
             QStringLiteral(" pointe sur ") + membre;
    };
    const QString num = QStringLiteral("NUM_CDE_LONGUE_X");  // 17 characters cut at 16, "-" made "_"
    // With nothing asked, the first search item of each dataset is primary: NUM in CDE-LIGNE, ART
    // in STOCK and DEPOT. Each primary item is joined to the datasets that hold it as a plain key
    // field. The set name is the item cut at 14 characters plus a number, and both sets on ART are
    // named ART1, as the number does not go up from one owner to the other.
    const QStringList liens = {set(u"CDE-LIGNE"_s, u"DEPOT"_s, u"NUM_CDE_LONGUE1"_s), set(u"STOCK"_s, u"CDE-LIGNE"_s, u"ART1"_s),
                               set(u"DEPOT"_s, u"CDE-LIGNE"_s, u"ART1"_s)};
    QTest::newRow("nothing asked, every item")
        << "-preciser" << "" << QStringList{}
        << QStringList{u"REC CDE-LIGNE"_s, u"ATT CDE-LIGNE."_s + num + u" Long **"_s, u"ATT CDE-LIGNE.LIB Char20   "_s,
                       u"ATT CDE-LIGNE.ART Char8 * "_s, u"REC STOCK"_s, u"ATT STOCK.ART Char8 **"_s, u"ATT STOCK.QTE Num 6   "_s,
                       u"REC DEPOT"_s, u"ATT DEPOT.ART Char8 **"_s, u"ATT DEPOT."_s + num + u" Long * "_s} + liens;
    // Only items with a parenthesis in ENTRY are kept, so LIB and QTE go while the keys and the
    // links stay the same.
    QTest::newRow("search items only")
        << "-preciser -tous" << "" << QStringList{}
        << QStringList{u"REC CDE-LIGNE"_s, u"ATT CDE-LIGNE."_s + num + u" Long **"_s, u"ATT CDE-LIGNE.ART Char8 * "_s, u"REC STOCK"_s,
                       u"ATT STOCK.ART Char8 **"_s, u"REC DEPOT"_s, u"ATT DEPOT.ART Char8 **"_s, u"ATT DEPOT."_s + num + u" Long * "_s} +
               liens;
    // N refuses NUM in CDE-LIGNE, O takes its ART, N refuses ART in STOCK, and DEPOT's question,
    // past the last letter, counts as Yes. STOCK is now the one with a plain ART, so the links
    // turn round, and none is made on NUM, primary nowhere.
    QTest::newRow("asked until Yes")
        << "" << "NON" << QStringList{}
        << QStringList{u"REC CDE-LIGNE"_s, u"ATT CDE-LIGNE."_s + num + u" Long * "_s, u"ATT CDE-LIGNE.LIB Char20   "_s,
                       u"ATT CDE-LIGNE.ART Char8 **"_s, u"REC STOCK"_s, u"ATT STOCK.ART Char8 * "_s, u"ATT STOCK.QTE Num 6   "_s,
                       u"REC DEPOT"_s, u"ATT DEPOT.ART Char8 **"_s, u"ATT DEPOT."_s + num + u" Long * "_s,
                       set(u"CDE-LIGNE"_s, u"STOCK"_s, u"ART1"_s), set(u"DEPOT"_s, u"STOCK"_s, u"ART1"_s)};
    // The first name is the item's own and changes nothing. The second turns ART of CDE-LIGNE into
    // a name the ITEMS section does not declare: the column disappears, and the two links on ART
    // with it.
    QTest::newRow("renamed")
        << "+semantique -preciser" << "" << QStringList{QStringLiteral("NUM-CDE-LONGUE-XY"), QStringLiteral("NOUVEAU-NOM")}
        << QStringList{u"REC CDE-LIGNE"_s, u"ATT CDE-LIGNE."_s + num + u" Long **"_s, u"ATT CDE-LIGNE.LIB Char20   "_s, u"REC STOCK"_s,
                       u"ATT STOCK.ART Char8 **"_s, u"ATT STOCK.QTE Num 6   "_s, u"REC DEPOT"_s, u"ATT DEPOT.ART Char8 **"_s,
                       u"ATT DEPOT."_s + num + u" Long * "_s, set(u"CDE-LIGNE"_s, u"DEPOT"_s, u"NUM_CDE_LONGUE1"_s)};
    QTest::newRow("cancel") << "" << "A" << QStringList{} << QStringList{};
  }
  void imageSchemaWithOptions() {
    QFETCH(QString, coches);
    QFETCH(QString, reponses);
    QFETCH(QStringList, noms);
    QFETCH(QStringList, attendu);
    // QTE2 takes 5 characters and the blanks 68, so its type starts at column 74, past the 72 that
    // are read, and the item gives no column. The first comment has no closing mark and must not
    // hide the ITEMS line after it. SANSGENRE, with neither master nor detail, gives no record,
    // and details are declared both as D and as DETAIL.
    const QByteArray schema =
        "BEGIN DATA BASE B;\n<< un commentaire, ITEMS: dans le texte ? non : ce champ-ci\nITEMS:\n"
        "NUM-CDE-LONGUE-XY, I2;  << commentaire\n$page\n"
        "LIB, 2X10 << commentaire >>\nQTE, Z6;\n ART  ,  X8(0,1);\nQTE2," + QByteArray(68, ' ') +
        "X9;\nVIDE, U4;\n<< sur deux lignes\nNOTE, X2 >>\nSETS:\n"
        "NAME: A-CDE, AUTOMATIC(1/1);\nENTRY: NUM-CDE-LONGUE-XY(1);\nCAPACITY: 10;\n"
        "NAME: CDE-LIGNE, D(1/1);\nENTRY: NUM-CDE-LONGUE-XY(A-CDE),\n LIB,\n ART(STOCK),\n VIDE;\nCAPACITY: 10;\n"
        "NAME: STOCK, MANUAL(1/1);\nENTRY: ART(1),\n QTE,\n QTE2;\nCAPACITY: 10;\n"
        "NAME: SANSGENRE;\nCAPACITY: 1;\n"
        "NAME: DEPOT, DETAIL(1/1) << commentaire >>;\nENTRY: ART(STOCK),\n NUM-CDE-LONGUE-XY(A-CDE);\nCAPACITY: 10;\nEND.\n";
    const Lecture l = lit(QStringLiteral("Image"), schema, options(QStringLiteral("Image"), coches), reponses, noms);
    QCOMPARE(resume(l.resultat.octets), attendu);
  }

  void anImageSchemaWithoutItemsGivesNothing() {
    // The run ends as a success with no bytes, not as a failure: callers can't tell this case from
    // the state alone.
    const Lecture l = lit(QStringLiteral("Image"), "NAME: D, D(1/1);\nENTRY: A(X);\nCAPACITY: 1;\n");
    QCOMPARE(l.resultat.etat, ResultatReverse::Genere);
    QVERIFY(l.resultat.octets.isEmpty());
  }

  // The IMAGE work lists stay in memory: files beside the source named
  // like the original's work files are never touched, and no file is left.
  void imageRunsLeaveFilesBesideTheSourceAlone_data() {
    QTest::addColumn<QString>("reponses");
    QTest::addColumn<QString>("sortie");
    // The outcome travels as an int because a type used in a test column must be known to Qt's
    // meta-type system, which int is without any declaration.
    QTest::addColumn<int>("issue");
    QTest::newRow("complete") << "O" << "base.txt" << int(ModeleReverse::Issue::Genere);
    QTest::newRow("cancelled") << "A" << "base.txt" << int(ModeleReverse::Issue::Abandon);
    // The folder "absent" does not exist, so opening the output fails after the source has been
    // found: the lists must leave nothing behind on this path too.
    QTest::newRow("failed") << "O" << "absent/base.txt" << int(ModeleReverse::Issue::Echec);
  }
  void imageRunsLeaveFilesBesideTheSourceAlone() {
    QFETCH(QString, reponses);
    QFETCH(QString, sortie);
    QFETCH(int, issue);
    QTemporaryDir dossier;
    const QStringList travail = {QStringLiteral("base.dic"), QStringLiteral("base.prm"), QStringLiteral("base.sec"),
                                 QStringLiteral("BASE.DIC")};
    // Each file holds its own name, so one that was rewritten, or exchanged with another, is seen
    // in the last check and not only one that is missing.
    for (const QString &f : travail) EnvironnementTest::ecritOctets(dossier.filePath(f), "a moi " + f.toLatin1());
    QFile::copy(EnvironnementTest::fixture(QStringLiteral("physiq/lignes/image-base.src")), dossier.filePath(QStringLiteral("base.src")));
    // Listed after the source is copied, so base.src is part of the expected state; it must still
    // be there after the run.
    const QStringList avant = QDir(dossier.path()).entryList(QDir::Files);
    // Taken once `dossier` exists, so the test's own folder does not count as something left by
    // the run.
    const QStringList tempAvant = QDir(dossierTemp()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    // The platform is shared by all tests of the class, so old answers and messages go first;
    // otherwise an earlier run could answer this one, or supply the message read below.
    env_.plateforme().oublie();
    for (const QChar c : reponses) env_.plateforme().reponses << (c == QLatin1Char('A') ? vbCancel : vbYes);
    // Spare answers, enough for the questions that may follow the first one; the cancelled run
    // stops before it needs them.
    env_.plateforme().reponses << vbNo << vbNo << vbNo << vbNo;
    // Goes through the window's model and not through the reader alone, since files are opened and
    // written at this level. Charge comes first, to set the family and the folder in which the two
    // file names are then looked up.
    ModeleReverse d;
    d.Charge(QStringLiteral("Image"), dossier.path());
    d.Fichier = QStringLiteral("base.src");
    d.MLD = sortie;
    d.ReverseSchema();
    QCOMPARE(int(d.issue), issue);
    // Only the start of the message is compared, as the reason after it depends on the system.
    if (issue == int(ModeleReverse::Issue::Echec))
      QVERIFY(env_.plateforme().dernierMessage().startsWith(QStringLiteral("Erreur sur fichier !\n")));  // and the reason

    QStringList apres = QDir(dossier.path()).entryList(QDir::Files);
    // The output is the one new file allowed, and only the complete run makes it; removing a name
    // that is not in the list does nothing, so the three rows can share this line.
    apres.removeAll(QStringLiteral("base.txt"));
    QCOMPARE(apres, avant);
    for (const QString &f : travail)
      QCOMPARE(EnvironnementTest::litOctets(dossier.filePath(f)), QByteArray("a moi " + f.toLatin1()));
    QCOMPARE(QDir(dossierTemp()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), tempAvant);
  }

  // Each family's output goes through the logical editor's importer.
  void everyFamilyImportsWithoutErrors_data() {
    // The first entry is the family, the second the script, and what follows is passed to the
    // driver as it stands. In "--noms=,NO_CDE" the empty first name keeps the first key column as
    // it is and the second is renamed.
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("paradox dos") << QStringList{u"Paradox"_s, u"paradox-dos.sc"_s, u"--reponses=NONOO"_s};
    QTest::newRow("paradox windows") << QStringList{u"Paradox"_s, u"paradox-windows.sc"_s, u"--windows"_s, u"--semantique"_s};
    QTest::newRow("supernova") << QStringList{u"SuperNOVA"_s, u"supernova-oracle.lgc"_s, u"--semantique"_s, u"--noms=,NO_CDE"_s};
    QTest::newRow("image") << QStringList{u"Image"_s, u"image-base.src"_s, u"--sans-preciser"_s};
  }
  void everyFamilyImportsWithoutErrors() {
    QFETCH(QStringList, arguments);
    const QString sortie = env_.chemin(QStringLiteral("import.txt"));
    // All rows write to the same path: without this, a driver that wrote nothing would be judged
    // on the output of the row before.
    QFile::remove(sortie);
    const auto r = EnvironnementTest::lanceDriver(
        QStringList{QStringLiteral("reverse"), arguments[0],
                    EnvironnementTest::fixture(QStringLiteral("physiq/lignes/") + arguments[1]), sortie} +
        arguments.mid(2));
    // The driver must end its output with the path it wrote, which proves that it went to the end
    // and not only that it returned 0.
    QVERIFY2(r.code == 0 && r.sortie.endsWith(sortie + QLatin1Char('\n')), qPrintable(r.sortie + r.erreurs));
    const QString modele = env_.chemin(QStringLiteral("import.mld"));
    const auto i = EnvironnementTest::lanceDriver({QStringLiteral("txt2mld"), sortie, modele});
    // The return code is not enough: the importer's error output must also hold no error line.
    QVERIFY2(i.code == 0 && erreursDriver(i.erreurs).isEmpty(), qPrintable(i.erreurs));

    // Every ATT line of the output is an attribute of the model.
    int attributs = 0, lignesATT = 0;
    // The comparison gives 0 or 1, so the sum is the number of attribute records. It is held
    // against the number of ATT lines because a column skipped in the import would not have to be
    // reported as an error.
    for (const FicheMLD &f : litFichesMLD(modele)) attributs += f.type == FicheAttribut;
    for (const QString &l : decoupeLignes(EnvironnementTest::litOctets(sortie))) lignesATT += l.startsWith(QLatin1String("ATT"));
    // Without this, an empty output would pass the comparison below as 0 equal to 0.
    QVERIFY(lignesATT > 0);
    QCOMPARE(attributs, lignesATT);
  }

  void oteGuillemetsKeepsPositions() {
    // Each quote becomes one blank and each blank between a pair becomes "_", so the text keeps
    // its length and a position found in it is also good in the original line.
    QCOMPARE(OteGuillemets(QStringLiteral("create \"Mes beaux Clients\" \"x\"")),
             QStringLiteral("create  Mes_beaux_Clients   x "));
    // A quote that is never closed still becomes a blank, but the blanks after it stay as they
    // are, for there is no pair to hold them.
    QCOMPARE(OteGuillemets(QStringLiteral("a \"b c")), QStringLiteral("a  b c"));
    // Only the first ten quotes are replaced, five pairs: of twelve, two are left. A key list of
    // six fields already has more than that, which is why the long keys are also tried with 6
    // fields.
    QCOMPARE(OteGuillemets(QString(12, QLatin1Char('"'))), QString(10, QLatin1Char(' ')) + QStringLiteral("\"\""));
  }
};

// Since the class with Q_OBJECT is in a .cpp file, its moc output has to be included after it, on
// the next line; without that include the program does not link.
ZO_TEST_MAIN(TstReverseLecteurs)
#include "tst_reverselecteurs.moc"
