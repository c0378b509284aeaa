// The .mld record codec and the reading rules every reader shares.

#include <QTest>
#include <QtEndian>

#include "environnement.h"
#include "fichemld.h"
#include "texte.h"

using namespace zo;

namespace {

FicheMLD record(const QString &nom, qint16 haut, qint16 gauche) {
  FicheMLD f;
  f.type = FicheRecord;
  f.nomRecord = nom;
  f.haut = haut;
  f.gauche = gauche;
  f.description = QStringLiteral("Catégorie d'élève");
  f.couleurFond = 0x00C0C0C0;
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

qint16 int16A(const QByteArray &b, int o) { return qFromLittleEndian<qint16>(b.constData() + o); }

}  // namespace

class TstFicheMLD : public QObject {
  Q_OBJECT
 private Q_SLOTS:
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
    autre[157] = fiche.type == FicheIndex || fiche.type == FicheAttribut ? ' ' : autre[157];
    const FicheMLD relue = FicheMLD::depuisOctets(autre);
    QCOMPARE(relue.versOctets(), autre);
    QCOMPARE(Trim(relue.description), Trim(fiche.description));
    QCOMPARE(relue.gras, fiche.gras);
    QCOMPARE(relue.taillePolice, fiche.taillePolice);
  }

  void layoutIsLittleEndianAtTheOffsetsOfTheFormat() {
    const QByteArray b = record(QStringLiteral("ÉLÈVE"), -120, 1000).versOctets();
    QCOMPARE(int16A(b, 0), qint16(1));
    QCOMPARE(b.mid(2, 16), QByteArray("\xC9L\xC8VE           "));
    QCOMPARE(int16A(b, 34), qint16(-120));
    QCOMPARE(int16A(b, 36), qint16(1000));
    QCOMPARE(b.mid(112, 4), QByteArray("\xC0\xC0\xC0\x00", 4));
    QCOMPARE(int16A(b, 150), qint16(-1));
    QCOMPARE(b.mid(154, 4), QByteArray("\x00\x00\x04\x41", 4));  // 8.25f
    const QByteArray a = attribut(QStringLiteral("R"), QStringLiteral("A")).versOctets();
    QCOMPARE(a.mid(34, 4), QByteArray("Char"));
    QCOMPARE(int16A(a, 38), qint16(30));
    QCOMPARE(a.mid(40, 2), QByteArray("**"));
  }

  void readingStopsAtTheFirstUnknownKindAndDropsEarlyReferences() {
    FicheMLD cinq;
    cinq.type = 5;
    const QList<FicheMLD> fichier = {
        attribut(QStringLiteral("CLIENT"), QStringLiteral("AVANT")),  // before its record: dropped
        record(QStringLiteral("CLIENT"), 0, 0),
        attribut(QStringLiteral("CLIENT"), QStringLiteral("NUM")),
        attribut(QStringLiteral("client"), QStringLiteral("CASSE")),  // exact case only: dropped
        attribut(QStringLiteral("  CLIENT"), QStringLiteral("BLANCS")),
        cinq,
        record(QStringLiteral("APRES"), 0, 0),
    };
    QByteArray octets = encodeFichesMLD(fichier);
    octets += QByteArray(40, '\x01');  // a truncated tail is ignored too

    const QList<FicheMLD> lues = decodeFichesMLD(octets);
    QCOMPARE(lues.size(), 5);
    const QList<FicheMLD> gardees = filtreReferencesMLD(lues);
    QStringList noms;
    for (const FicheMLD &f : gardees) noms << Trim(f.type == FicheRecord ? f.nomRecord : f.nomAttribut);
    QCOMPARE(noms, (QStringList{QStringLiteral("CLIENT"), QStringLiteral("NUM"), QStringLiteral("BLANCS")}));
  }

  void formatsAreReadWithoutRegardToCase() {
    QCOMPARE(formatCanonique(QStringLiteral("CHAR")), QStringLiteral("Char"));
    QCOMPARE(formatCanonique(QStringLiteral("num")), QStringLiteral("Num "));
    QCOMPARE(formatCanonique(QStringLiteral("dBl ")), QStringLiteral("Dbl "));
    QCOMPARE(formatCanonique(QStringLiteral("Text")), QStringLiteral("Text"));
    QCOMPARE(formatCanonique(QStringLiteral("X")), QStringLiteral("X   "));
  }

  void emptyAndZeroKindFilesReadAsEmptyModels() {
    QVERIFY(decodeFichesMLD(QByteArray()).isEmpty());
    QVERIFY(decodeFichesMLD(QByteArray(158 * 3, '\0')).isEmpty());
    EnvironnementTest env;
    bool ok = true;
    QVERIFY(litFichesMLD(env.chemin(QStringLiteral("absent.mld")), &ok).isEmpty());
    QVERIFY(!ok);
  }

  void aFileIsFoundWhateverTheCaseOfItsName() {
    EnvironnementTest env;
    QVERIFY(EnvironnementTest::ecritOctets(env.chemin(QStringLiteral("Gestion.mld")),
                                           encodeFichesMLD({record(QStringLiteral("A"), 0, 0)})));
    bool ok = false;
    QCOMPARE(litFichesMLD(env.chemin(QStringLiteral("GESTION.MLD")), &ok).size(), 1);
    QVERIFY(ok);
  }
};

QTEST_GUILESS_MAIN(TstFicheMLD)
#include "tst_fichemld.moc"
