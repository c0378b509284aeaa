// The .mld record codec and the reading rules every reader shares.

#include <QTest>
#include <QtEndian>

#include "environnement.h"
#include "fichemld.h"
#include "fichesmld.h"
#include "principal.h"
#include "texte.h"

using namespace zo;

namespace {

// Sample record with accented text, both style flags set and a fractional font size; the callers
// vary just the name and the position.
FicheMLD record(const QString &nom, qint16 haut, qint16 gauche) {
  FicheMLD f;
  f.type = FicheRecord;
  f.nomRecord = nom;
  f.haut = haut;
  f.gauche = gauche;
  f.description = QStringLiteral("Catégorie d'élève");
  f.couleurFond = 0x00C0C0C0;
  // The top bit is set, so the literal does not fit a signed 32-bit integer; the cast stores it as
  // a negative number with the same bits.
  f.couleurTexte = static_cast<qint32>(0x80000008);
  f.police = QStringLiteral("MS Sans Serif");
  f.gras = -1;
  f.italique = -1;
  f.taillePolice = 8.25f;
  return f;
}

FicheMLD attribut(const QString &rec, const QString &nom) {
  FicheMLD f;
  f.type = FicheAttribut;
  f.nomRecord = rec;
  f.nomAttribut = nom;
  f.format = QStringLiteral("Char");
  f.taille = 30;
  f.cle = QStringLiteral("*");
  f.primaire = QStringLiteral("*");
  f.description = QStringLiteral("Numéro");
  return f;
}

// Reads two bytes at any alignment and does not check bounds, so o + 2 must not exceed the array's
// size.
qint16 int16A(const QByteArray &b, int o) { return qFromLittleEndian<qint16>(b.constData() + o); }

}  // namespace

// Checks three layers: one record to and from bytes, a byte array to a list of records, and a file
// to a model whose references are resolved. Hand-written bytes back up the round trips, since an
// encoder and a decoder sharing the same wrong offset would still agree with each other.
class TstFicheMLD : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Qt Test runs the function of the same name without _data once for each row added here, so a
  // new kind of record needs just a new row. The positions include -32768 and 32767, the two ends
  // of a 16-bit integer.
  void everyKindRoundTripsByteForByte_data() {
    QTest::addColumn<FicheMLD>("fiche");
    QTest::newRow("record, accents, negative position") << record(QStringLiteral("ÉLÈVE"), -120, -32768);
    FicheMLD set;
    set.type = FicheSet;
    set.proprietaire = QStringLiteral("CLASSE");
    set.membre = QStringLiteral("ÉLÈVE");
    set.x1 = -5;
    set.y1 = 32767;
    set.x2 = 100;
    set.y2 = 200;
    set.x3 = -300;
    set.y3 = 400;
    set.nomSet = QStringLiteral("appartient à");
    set.description = QStringLiteral("Œuvre");
    set.couleurFond = static_cast<qint32>(0x8000000F);
    set.couleurTexte = 0x00FFFFFF;
    set.police = QStringLiteral("Arial");
    set.gras = 0;
    set.italique = -1;
    set.taillePolice = 12.0f;
    QTest::newRow("set") << set;
    QTest::newRow("attribute") << attribut(QStringLiteral("ÉLÈVE"), QStringLiteral("N°_élève"));
    FicheMLD index;
    index.type = FicheIndex;
    index.nomRecord = QStringLiteral("ÉLÈVE");
    index.nomIndex = QStringLiteral("IX_NOM");
    // The four empty names in the middle check that a gap does not pull the last column out of the
    // seventh slot.
    index.colonnes = {QStringLiteral("NOM"), QStringLiteral("PRÉNOM"), {}, {}, {}, {}, QStringLiteral("SEPTIÈME")};
    index.unique = 1;
    QTest::newRow("index") << index;
  }
  void everyKindRoundTripsByteForByte() {
    QFETCH(FicheMLD, fiche);
    const QByteArray octets = fiche.versOctets();
    QCOMPARE(octets.size(), kLongueurFicheMLD);
    // Reserved bytes that another writer filled survive a decode and encode.
    QByteArray autre = octets;
    // In records and sets, byte 157 is the last of the four font size bytes starting at 154, so
    // those kinds keep it. Overwriting it would turn 8.25 into another number.
    autre[157] = fiche.type == FicheIndex || fiche.type == FicheAttribut ? ' ' : autre[157];
    const FicheMLD relue = FicheMLD::depuisOctets(autre);
    QCOMPARE(relue.versOctets(), autre);
    // Text fields have a fixed width and can come back padded with spaces, so both sides are
    // trimmed before comparing.
    QCOMPARE(Trim(relue.description), Trim(fiche.description));
    QCOMPARE(relue.gras, fiche.gras);
    QCOMPARE(relue.taillePolice, fiche.taillePolice);
  }

  void layoutIsLittleEndianAtTheOffsetsOfTheFormat() {
    const QByteArray b = record(QStringLiteral("ÉLÈVE"), -120, 1000).versOctets();
    QCOMPARE(int16A(b, 0), qint16(1));
    // Each accented letter takes one byte, so the five letters plus eleven spaces fill the 16-byte
    // name field. The hex escapes end where they should because L and V are not hex digits.
    QCOMPARE(b.mid(2, 16), QByteArray("\xC9L\xC8VE           "));
    QCOMPARE(int16A(b, 34), qint16(-120));
    QCOMPARE(int16A(b, 36), qint16(1000));
    // The explicit length is needed because the bytes contain a zero, at which a plain C string
    // would end.
    QCOMPARE(b.mid(112, 4), QByteArray("\xC0\xC0\xC0\x00", 4));
    QCOMPARE(int16A(b, 150), qint16(-1));
    // 8.25 is 0x41040000 as a 32-bit float, stored lowest byte first. It is exact in binary, so it
    // can be compared without a tolerance.
    QCOMPARE(b.mid(154, 4), QByteArray("\x00\x00\x04\x41", 4));  // 8.25f
    const QByteArray a = attribut(QStringLiteral("R"), QStringLiteral("A")).versOctets();
    QCOMPARE(a.mid(34, 4), QByteArray("Char"));
    QCOMPARE(int16A(a, 38), qint16(30));
    // The key and primary marks are one character each, side by side at offsets 40 and 41.
    QCOMPARE(a.mid(40, 2), QByteArray("**"));
  }

  // Bytes laid out by hand at the offsets of the format, not by the encoder.
  void handBuiltSetAndIndexDecodeAtTheirOffsets() {
    const auto place16 = [](QByteArray &b, int o, qint16 v) { qToLittleEndian(v, b.data() + o); };
    // Starting from spaces gives the short names their padding. Each replace below swaps in as
    // many bytes as it removes, so later offsets do not shift.
    QByteArray set(kLongueurFicheMLD, ' ');
    place16(set, 0, 2);
    set.replace(2, 6, "CLASSE");
    set.replace(18, 5, "\xC9L\xC8VE");
    const qint16 coords[] = {-5, 32767, 100, 200, -300, 400};
    // The six coordinates fill offsets 34 to 45, two bytes each, right up to the set's name at 46.
    for (int i = 0; i < 6; ++i) place16(set, 34 + 2 * i, coords[i]);
    set.replace(46, 7, "inscrit");
    // 0x8C is Œ in Windows-1252 but a control code in Latin-1, so this byte tells the two
    // encodings apart.
    set.replace(62, 5, "\x8Cuvre");
    qToLittleEndian<qint32>(0x00C0C0C0, set.data() + 112);
    qToLittleEndian<qint32>(0x00FFFFFF, set.data() + 116);
    set.replace(120, 5, "Arial");
    place16(set, 150, 0);
    place16(set, 152, -1);
    qToLittleEndian<float>(8.25f, set.data() + 154);
    const FicheMLD s = FicheMLD::depuisOctets(set);
    QCOMPARE(s.type, qint16(FicheSet));
    QCOMPARE(Trim(s.proprietaire), QStringLiteral("CLASSE"));
    QCOMPARE(Trim(s.membre), QStringLiteral("ÉLÈVE"));
    QCOMPARE((QList<qint16>{s.x1, s.y1, s.x2, s.y2, s.x3, s.y3}), (QList<qint16>{-5, 32767, 100, 200, -300, 400}));
    QCOMPARE(Trim(s.nomSet), QStringLiteral("inscrit"));
    QCOMPARE(Trim(s.description), QStringLiteral("Œuvre"));
    QCOMPARE(s.couleurFond, 0x00C0C0C0);
    QCOMPARE(s.couleurTexte, 0x00FFFFFF);
    QCOMPARE(Trim(s.police), QStringLiteral("Arial"));
    QCOMPARE(s.italique, qint16(-1));
    QCOMPARE(s.taillePolice, 8.25f);
    QCOMPARE(s.versOctets(), set);

    QByteArray index(kLongueurFicheMLD, ' ');
    place16(index, 0, 4);
    index.replace(2, 6, "CLIENT");
    index.replace(18, 6, "IX_NOM");
    // Seven 16-byte slots start at 34, 50 and so on up to 130; the last ends at 146, where the
    // unique flag is placed.
    for (int i = 0; i < 7; ++i) index.replace(34 + 16 * i, 4, QByteArray("COL") + char('1' + i));
    place16(index, 146, 1);
    const FicheMLD x = FicheMLD::depuisOctets(index);
    QCOMPARE(Trim(x.nomRecord), QStringLiteral("CLIENT"));
    QCOMPARE(Trim(x.nomIndex), QStringLiteral("IX_NOM"));
    for (int i = 0; i < 7; ++i) QCOMPARE(Trim(x.colonnes[i]), QStringLiteral("COL%1").arg(i + 1));
    QCOMPARE(x.unique, qint16(1));
    // The bytes from 148 on belong to no field set here, yet they must come back as the spaces
    // they were.
    QCOMPARE(x.versOctets(), index);
  }

  // The order of the list is the test: a reference counts only if its table stands earlier in the
  // file. Moving an entry can change which ones are kept.
  void readingStopsAtTheFirstUnknownKindAndLeavesOutEarlyReferences() {
    FicheMLD cinq;
    cinq.type = 5;
    const auto set = test::ficheLien;
    const auto index = [](const QString &rec, const QString &nom) { return test::ficheIndex(rec, nom, {}, 0); };
    const QList<FicheMLD> fichier = {
        attribut(QStringLiteral("CLIENT"), QStringLiteral("AVANT")),  // before its record: dropped
        index(QStringLiteral("CLIENT"), QStringLiteral("IX_AVANT")),   // dropped too
        record(QStringLiteral("CLIENT"), 0, 0),
        set(QStringLiteral("CLIENT"), QStringLiteral("COMMANDE"), QStringLiteral("S_AVANT")),  // member not read yet
        record(QStringLiteral("COMMANDE"), 0, 0),
        set(QStringLiteral("CLIENT"), QStringLiteral("COMMANDE"), QStringLiteral("PASSE")),
        record(QString(), 0, 0),
        set(QString(), QStringLiteral("COMMANDE"), QStringLiteral("S_BLANC")),  // blank owner: dropped
        attribut(QStringLiteral("CLIENT"), QStringLiteral("NUM")),
        attribut(QStringLiteral("client"), QStringLiteral("CASSE")),  // exact case only: dropped
        attribut(QStringLiteral("  CLIENT"), QStringLiteral("BLANCS")),
        index(QStringLiteral("COMMANDE"), QStringLiteral("IX_DATE")),
        record(QStringLiteral("Commande"), 0, 0),  // another table, named alike but for case
        attribut(QStringLiteral("Commande"), QStringLiteral("JUMELLE")),
        cinq,
        record(QStringLiteral("APRES"), 0, 0),
    };
    QByteArray octets = encodeFichesMLD(fichier);
    octets += QByteArray(40, '\x01');  // a truncated tail is ignored too
    // Decoding alone stops at the kind 5 record, the fifteenth entry, and keeps the 14 before it.
    // Misplaced references are still among them, as dropping those is left to litModeleMLD.
    QCOMPARE(decodeFichesMLD(octets).size(), 14);

    EnvironnementTest env;
    const QString chemin = env.chemin(QStringLiteral("m.mld"));
    QVERIFY(EnvironnementTest::ecritOctets(chemin, octets));
    const ModeleMLDLu lu = litModeleMLD(chemin);
    QVERIFY(lu.lu);
    QCOMPARE(lu.lecture.horsPlace, 0);  // the first record left out
    QVERIFY(lu.lecture.endommage());
    QStringList noms;
    for (const FicheMLD &f : lu.fiches) {
      // Each kind keeps its own name in a different field, so the right one is picked before
      // comparing.
      const QString nom = f.type == FicheRecord ? f.nomRecord
                          : f.type == FicheSet  ? f.nomSet
                          : f.type == FicheIndex ? f.nomIndex
                                                 : f.nomAttribut;
      noms << Trim(nom);
    }
    // Five of the 14 decoded records are gone: AVANT, IX_AVANT, S_AVANT, S_BLANC and CASSE. The
    // record with an empty name stays, although the set it would own is dropped.
    QCOMPARE(noms, (QStringList{QStringLiteral("CLIENT"), QStringLiteral("COMMANDE"), QStringLiteral("PASSE"), QString(),
                                QStringLiteral("NUM"), QStringLiteral("BLANCS"), QStringLiteral("IX_DATE"),
                                QStringLiteral("Commande"), QStringLiteral("JUMELLE")}));
  }

  // The result is four characters wide, so "num" gains a trailing space. An unknown format such as
  // "X" is padded too rather than refused.
  void formatsAreReadWithoutRegardToCase() {
    QCOMPARE(formatCanonique(QStringLiteral("CHAR")), QStringLiteral("Char"));
    QCOMPARE(formatCanonique(QStringLiteral("num")), QStringLiteral("Num "));
    QCOMPARE(formatCanonique(QStringLiteral("dBl ")), QStringLiteral("Dbl "));
    QCOMPARE(formatCanonique(QStringLiteral("Text")), QStringLiteral("Text"));
    QCOMPARE(formatCanonique(QStringLiteral("X")), QStringLiteral("X   "));
  }

  void emptyAndZeroKindFilesReadAsEmptyModels() {
    QVERIFY(decodeFichesMLD(QByteArray()).isEmpty());
    // A kind of zero ends the reading at once, so three records' worth of zero bytes gives an
    // empty list and not three blank records.
    QVERIFY(decodeFichesMLD(QByteArray(158 * 3, '\0')).isEmpty());
    EnvironnementTest env;
    // Starts as true so that the last check proves the reader cleared it; an empty list alone
    // would not tell a missing file from an empty one.
    bool ok = true;
    QVERIFY(litFichesMLD(env.chemin(QStringLiteral("absent.mld")), &ok).isEmpty());
    QVERIFY(!ok);
  }

  // The name is written in one case and read in another, so on a case-sensitive file system the
  // reader has to search for the match. Here ok starts as false, so success must set it.
  void aFileIsFoundWhateverTheCaseOfItsName() {
    EnvironnementTest env;
    QVERIFY(EnvironnementTest::ecritOctets(env.chemin(QStringLiteral("Gestion.mld")),
                                           encodeFichesMLD({record(QStringLiteral("A"), 0, 0)})));
    bool ok = false;
    QCOMPARE(litFichesMLD(env.chemin(QStringLiteral("GESTION.MLD")), &ok).size(), 1);
    QVERIFY(ok);
  }
};

ZO_TEST_GUILESS_MAIN(TstFicheMLD)
#include "tst_fichemld.moc"
