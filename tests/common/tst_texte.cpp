// Text helpers: the Windows-1252 codec, case mapping, fixed columns, Val,
// rounding and the sorted list.

#include <QTest>
#include <limits>

#include "listetriee.h"
#include "principal.h"
#include "texte.h"

using namespace zo;

// Gives the text and number helpers small inputs with known results, without files or settings.
// The codec pair depuisAnsi and versAnsi is checked first, since the expected case mapping and
// sort order follow the same code page. The column functions count from 1, whereas ListeTriee
// positions count from 0. Lists filled in bulk are checked against one filled line by line, which
// serves as the reference.
class TstTexte : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // The 256 values include NUL and the five that Windows-1252 leaves unassigned, such as 81 and
  // 8D. Each must decode to a character of its own, or the way back would lose it.
  void everyByteSurvivesARoundTrip() {
    QByteArray tous(256, '\0');
    for (int i = 0; i < 256; ++i) tous[i] = static_cast<char>(i);
    QCOMPARE(versAnsi(depuisAnsi(tous)), tous);
  }

  void codePageTable_data() {
    QTest::addColumn<int>("octet");
    QTest::addColumn<QString>("caractere");
    // Windows-1252 differs from Latin-1 only between 80 and 9F, hence most rows lie there. For E9
    // and A0 the byte equals the Unicode value.
    QTest::newRow("euro") << 0x80 << QStringLiteral("€");
    QTest::newRow("oe") << 0x9C << QStringLiteral("œ");
    QTest::newRow("OE") << 0x8C << QStringLiteral("Œ");
    QTest::newRow("ellipsis") << 0x85 << QStringLiteral("…");
    QTest::newRow("right quote") << 0x92 << QStringLiteral("’");
    QTest::newRow("Y diaeresis") << 0x9F << QStringLiteral("Ÿ");
    QTest::newRow("e acute") << 0xE9 << QStringLiteral("é");
    // Built from its code because a no-break space in a literal looks just like an ordinary blank.
    QTest::newRow("nbsp") << 0xA0 << QString(QChar(0xA0));
  }
  void codePageTable() {
    QFETCH(int, octet);
    QFETCH(QString, caractere);
    QCOMPARE(depuisAnsi(QByteArray(1, static_cast<char>(octet))), caractere);
    QCOMPARE(versAnsi(caractere), QByteArray(1, static_cast<char>(octet)));
  }

  void missingCharactersBecomeQuestionMarks() {
    // Each character without a byte gives exactly one question mark, so four characters remain
    // four bytes and later columns do not shift.
    QCOMPARE(versAnsi(QStringLiteral("a→b✓")), QByteArray("a?b?"));
  }

  // Records run to thousands of characters and convert by blocks: characters
  // beyond ASCII on either side of a block's edge, or in its last place,
  // convert as they do alone, and padding gives blanks to the exact width.
  void longTextsConvertAndPadAsShortOnes() {
    QString texte(300, QLatin1Char('x'));
    QByteArray octets(300, 'x');
    // Positions 63 and 64 lie on either side of a multiple of 64, while 0 and 299 are the two ends
    // of the text. The arrow at 128 has no byte, and the NUL at 200 must not end the conversion.
    const struct {
      int position;
      QChar caractere;
      char octet;
    } places[] = {{0, QChar(0x20AC), '\x80'}, {63, QChar(0xE9), '\xE9'}, {64, QChar(0x0153), '\x9C'},
                  {128, QChar(0x2192), '?'},   {200, QChar(0), '\0'},     {299, QChar(0x0178), '\x9F'}};
    for (const auto &p : places) {
      texte[p.position] = p.caractere;
      octets[p.position] = p.octet;
    }
    QCOMPARE(versAnsi(texte), octets);
    // The arrow was lost as a question mark, so the expected text has to change before the
    // opposite direction is compared.
    texte[128] = QLatin1Char('?');
    QCOMPARE(depuisAnsi(octets), texte);

    const QString large = aLargeur(QStringLiteral("PRI"), 9000);
    QCOMPARE(large.size(), 9000);
    QCOMPARE(large.count(QLatin1Char(' ')), 8997);
    QCOMPARE(Space(5000), QString(5000, QLatin1Char(' ')));
    // The same function also cuts: a text longer than the width keeps its first characters,
    // counted as characters and not as bytes.
    QCOMPARE(aLargeur(texte, 10), texte.left(10));
  }

  void caseMappingKeepsLength_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("haut");
    QTest::newRow("ascii") << QStringLiteral("client_2") << QStringLiteral("CLIENT_2");
    QTest::newRow("accents") << QStringLiteral("catégorie à ôter") << QStringLiteral("CATÉGORIE À ÔTER");
    // Full Unicode mapping would give SS, one character more, and shift every fixed column after
    // it.
    QTest::newRow("sharp s stays") << QStringLiteral("straße") << QStringLiteral("STRAßE");
    // ÷ is F7 and × is D7, the same distance of 20 hex as between é and É. A mapping by plain
    // subtraction would turn one sign into the other.
    QTest::newRow("division sign stays") << QStringLiteral("a÷b") << QStringLiteral("A÷B");
    // These pairs do not follow that distance: œ is 9C and Œ 8C, while ÿ is FF and Ÿ 9F.
    QTest::newRow("ligatures") << QStringLiteral("œuvre šž ÿ") << QStringLiteral("ŒUVRE ŠŽ Ÿ");
    // The Unicode capital of the micro sign is a Greek letter that has no byte in Windows-1252.
    QTest::newRow("micro stays") << QStringLiteral("µ") << QStringLiteral("µ");
  }
  void caseMappingKeepsLength() {
    QFETCH(QString, texte);
    QFETCH(QString, haut);
    QCOMPARE(majuscules(texte), haut);
    QCOMPARE(majuscules(texte).size(), texte.size());
    QCOMPARE(minuscules(haut), minuscules(texte));
  }

  void comparisonIgnoresCaseAndOrdersByCodePage() {
    QCOMPARE(compareTexte(QStringLiteral("abc"), QStringLiteral("ABC")), 0);
    QVERIFY(compareTexte(QStringLiteral("Z"), QStringLiteral("É")) < 0);  // 0x5A < 0xC9
    QVERIFY(compareTexte(QStringLiteral("AB"), QStringLiteral("ABC")) < 0);
    // The blank is 20 and the underscore 5F, so names with blanks sort before those with
    // underscores.
    QVERIFY(compareTexte(QStringLiteral("A B"), QStringLiteral("A_B")) < 0);
    QVERIFY(egalSansCasse(QStringLiteral("Été"), QStringLiteral("ÉTÉ")));
  }

  void fixedColumns() {
    const QString s = QStringLiteral("CLIENT          NOM");
    QCOMPARE(Mid(s, 1, 16), QStringLiteral("CLIENT          "));
    QCOMPARE(Mid(s, 17), QStringLiteral("NOM"));
    // The text has 19 characters. A start beyond them gives an empty string, and a length running
    // past the end gives what is left.
    QCOMPARE(Mid(s, 30, 5), QString());
    QCOMPARE(Mid(s, 18, 100), QStringLiteral("OM"));
    QCOMPARE(Left(s, 3), QStringLiteral("CLI"));
    QCOMPARE(Right(s, 2), QStringLiteral("OM"));
    QCOMPARE(aLargeur(QStringLiteral("AB"), 4), QStringLiteral("AB  "));
    QCOMPARE(aLargeur(QStringLiteral("ABCDEF"), 4), QStringLiteral("ABCD"));
    QCOMPARE(aDroite(QStringLiteral("12"), 3), QStringLiteral(" 12"));
    // Only blanks are trimmed. The tab stays, and so does the blank in front of it, which is no
    // longer at the end.
    QCOMPARE(Trim(QStringLiteral("  a b \t")), QStringLiteral("a b \t"));
    QString ligne;
    // Writing at column 21 of an empty line first fills columns 1 to 20 with blanks: 20 + 4 = 24.
    placeColonnes(ligne, 21, 4, QStringLiteral("Char"));
    QCOMPARE(ligne.size(), 24);
    QCOMPARE(Mid(ligne, 21, 4), QStringLiteral("Char"));
    // Outer blanks are removed before the inner ones are replaced, so no underscore appears at
    // either end.
    QCOMPARE(blancsEnSoulignes(QStringLiteral("  date de vente ")), QStringLiteral("date_de_vente"));
  }

  void valReadsTheLeadingNumber_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<double>("valeur");
    QTest::newRow("blank") << QStringLiteral("   ") << 0.0;
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("padded") << QStringLiteral(" 25") << 25.0;
    QTest::newRow("trailing text") << QStringLiteral("12abc") << 12.0;
    // Blanks between digits are skipped, so this reads as 123; entierDecimal refuses such a text.
    QTest::newRow("inner blanks") << QStringLiteral("1 2 3") << 123.0;
    QTest::newRow("decimal") << QStringLiteral("8.25") << 8.25;
    QTest::newRow("negative") << QStringLiteral("-40") << -40.0;
    // Text that starts with no number gives 0, so a caller cannot tell it from a real zero.
    QTest::newRow("letters first") << QStringLiteral("x12") << 0.0;
    QTest::newRow("exponent") << QStringLiteral("1E3") << 1000.0;
  }
  void valReadsTheLeadingNumber() {
    QFETCH(QString, texte);
    QFETCH(double, valeur);
    QCOMPARE(Val(texte), valeur);
  }

  // A number field read as decimal text: only digits between blanks, within
  // an int; anything else is no number (-1).
  void decimalFieldsReadDigitsOnly_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("valeur");
    QTest::newRow("left-justified") << QStringLiteral("7  ") << 7;
    QTest::newRow("padded both sides") << QStringLiteral(" 12 ") << 12;
    QTest::newRow("largest int") << QStringLiteral("2147483647") << 2147483647;
    QTest::newRow("beyond an int") << QStringLiteral("2147483648") << -1;
    QTest::newRow("exponent") << QStringLiteral("9e9") << -1;
    QTest::newRow("blank") << QStringLiteral("   ") << -1;
    // Refusing signs is what leaves -1 free to mean "no number": no accepted text can produce it.
    QTest::newRow("sign") << QStringLiteral("-1 ") << -1;
    QTest::newRow("inner blank") << QStringLiteral("1 2") << -1;
    // Arabic-Indic digits are digits to QChar::isDigit, but only 0 to 9 of ASCII are accepted
    // here.
    QTest::newRow("other digits") << QStringLiteral("١٢") << -1;
  }
  void decimalFieldsReadDigitsOnly() {
    QFETCH(QString, texte);
    QFETCH(int, valeur);
    QCOMPARE(entierDecimal(texte), valeur);
  }

  void roundingHalvesToEven() {
    QCOMPARE(arrondi(0.5), 0LL);
    QCOMPARE(arrondi(1.5), 2LL);
    QCOMPARE(arrondi(2.5), 2LL);
    QCOMPARE(arrondi(-2.5), -2LL);
    QCOMPARE(arrondi(1000.4999), 1000LL);
    // The product is 999.99996, which truncation would turn into 999.
    QCOMPARE(arrondi(1200 * 0.8333333), 1000LL);
    // The value is clamped, not wrapped: keeping the low 16 bits of 40000 would give -25536.
    QCOMPARE(borne16(40000), qint16(32767));
    QCOMPARE(borne16(-40000), qint16(-32768));
  }

  // Values a damaged file can carry (a position of "1E20"): no undefined
  // conversion, the ends of the range instead, and NaN as 0.
  void roundingClampsValuesBeyondLongLong() {
    constexpr long long haut = std::numeric_limits<long long>::max(), bas = std::numeric_limits<long long>::min();
    QCOMPARE(arrondi(1e20), haut);
    QCOMPARE(arrondi(-1e20), bas);
    // This is 2 to the power 63, one more than the largest long long. That maximum converted to
    // double rounds up to the same value, so a test with "greater than" alone would let it through
    // to an undefined conversion.
    QCOMPARE(arrondi(9223372036854775808.0), haut);
    QCOMPARE(arrondi(-9223372036854775808.0), bas);
    QCOMPARE(arrondi(std::numeric_limits<double>::infinity()), haut);
    QCOMPARE(arrondi(-std::numeric_limits<double>::infinity()), bas);
    QCOMPARE(arrondi(std::numeric_limits<double>::quiet_NaN()), 0LL);
    // 2 to the power 62 is within the range and exact as a double, so it must come back unchanged.
    QCOMPARE(arrondi(4611686018427387904.0), 4611686018427387904LL);
    QCOMPARE(borne16(arrondi(1e20)), qint16(32767));
  }

  void sortedListKeepsOrderAndInsertsAfterEquals() {
    ListeTriee l;
    l.ajoute(QStringLiteral("PRODUIT"));
    l.ajoute(QStringLiteral("client"));
    l.ajoute(QStringLiteral("Élève"));
    l.ajoute(QStringLiteral("CLIENT"));
    // client stays before CLIENT because they are equal but for case and it was added first. Élève
    // comes last, as É lies after the unaccented letters in the code page.
    QCOMPARE(l.lignes(), (QStringList{QStringLiteral("client"), QStringLiteral("CLIENT"), QStringLiteral("PRODUIT"),
                                      QStringLiteral("Élève")}));
    QCOMPARE(l.cherche(QStringLiteral("produit")), 2);
    QCOMPARE(l.cherche(QStringLiteral("absent")), -1);
    // The result is the line's new position. Without client the list is CLIENT, PRODUIT, Élève,
    // and ZONE belongs between the last two, at 2.
    QCOMPARE(l.remplace(0, QStringLiteral("ZONE")), 2);
  }

  // Lines added in bulk take the places that inserting each in turn gives:
  // equal lines (letter case aside) in the order added, whether the list
  // was read between two additions or not.
  void sortedListLoadedInBulkKeepsTheOrderOfEqualLines() {
    QStringList entree;
    for (int i = 0; i < 400; ++i) {
      // 7919 leaves 7 when divided by 23, so the key moves on by 7 each time (0, 7, 14, 21, 5) and
      // takes all 23 values, each 17 or 18 times in 400 turns.
      const int cle = (i * 7919) % 23;  // keys in no order, each many times
      const QString texte = QStringLiteral("cle%1").arg(cle, 2, 10, QLatin1Char('0'));
      // The number after # makes each of these lines distinct. For i = 1 the line is "cle07 #1";
      // for i = 0 it is "CLE00#0", in capitals and without the blank.
      entree << (i % 3 ? texte : majuscules(texte)) + QString(i % 2, QLatin1Char(' ')) + QStringLiteral("#%1").arg(i);
      entree << (i % 3 ? texte : majuscules(texte));  // equal to others but for case
    }
    ListeTriee uneAUne, enBloc, lueEnRoute;
    for (int i = 0; i < entree.size(); ++i) {
      // insere puts the line in its place at once, so this list is the reference for the two
      // filled with ajoute.
      uneAUne.insere(entree[i]);
      enBloc.ajoute(entree[i]);
      lueEnRoute.ajoute(entree[i]);
      if (i % 97 == 0) QCOMPARE(lueEnRoute.at(0), uneAUne.at(0));  // a reading puts the lines in place
    }
    QCOMPARE(enBloc.nombre(), int(entree.size()));
    QCOMPARE(enBloc.lignes(), uneAUne.lignes());
    QCOMPARE(lueEnRoute.lignes(), uneAUne.lignes());
    // Many lines equal cle05, so a search could stop at any of them; both lists must give the same
    // position, whatever the case of the text sought.
    QCOMPARE(enBloc.cherche(QStringLiteral("CLE05")), uneAUne.cherche(QStringLiteral("cle05")));
  }
};

ZO_TEST_GUILESS_MAIN(TstTexte)
#include "tst_texte.moc"
