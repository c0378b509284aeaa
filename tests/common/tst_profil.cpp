// The settings layer: profile-string reads and writes on zoc.ini and
// zocase.ini.

#include <QDir>
#include <QFile>
#include <QTest>

#include "environnement.h"
#include "principal.h"
#include "profil.h"

using namespace zo;

// Puts exact bytes in a settings file, calls the read and write functions, then compares the value
// read or the whole file byte for byte. EcritCle and LitCle work on the file that
// cheminPreferences() names, EcritModule and LitModule on the one of cheminModules(), while
// LitProfil is given its path and default. Each test that touches a file declares its own
// EnvironnementTest first, and two of them then point ZOCASE_CONFIG at a folder that does not
// exist yet. Slots ending in _data supply the rows for the slot of the same name.
class TstProfil : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void aWriteKeepsCommentsUnknownKeysAndOtherSections() {
    EnvironnementTest env;
    // The sample mixes CRLF and lone LF line ends, has blanks around one equals sign and no line
    // end after x=1, so a write that normalised the file would show in the comparison.
    const QByteArray avant =
        "; Réglages de Zo Case\r\n"
        "[Conceptuel]\r\n"
        "MLD=zologic\r\n"
        "Inconnue = garde-moi\r\n"
        "\r\n"
        "[vb4-16]\n"
        "Editeur=vi\n"
        "[Autre]\r\n"
        "x=1";
    QVERIFY(EnvironnementTest::ecritOctets(cheminPreferences(), avant));
    // The key is found in spite of its letter case, and its line is rewritten in place with the
    // spelling passed in: MLD=zologic becomes mld=zologic -x.
    QVERIFY(EcritCle(QStringLiteral("Conceptuel"), QStringLiteral("mld"), QStringLiteral("zologic -x")));
    // The section exists as [vb4-16], so the new key goes after its last line and before [Autre].
    // It ends in CRLF although its neighbours end in LF.
    QVERIFY(EcritCle(QStringLiteral("VB4-16"), QStringLiteral("Compilateur"), QStringLiteral("vb.exe")));
    // With no [Web] section, one is appended. The unfinished x=1 must first get its line end, or
    // the header would be glued to the value.
    QVERIFY(EcritCle(QStringLiteral("Web"), QStringLiteral("CotéPhoto"), QStringLiteral("Gauche")));
    const QByteArray attendu =
        "; Réglages de Zo Case\r\n"
        "[Conceptuel]\r\n"
        "mld=zologic -x\r\n"
        "Inconnue = garde-moi\r\n"
        "\r\n"
        "[vb4-16]\n"
        "Editeur=vi\n"
        "Compilateur=vb.exe\r\n"
        "[Autre]\r\n"
        "x=1\r\n"
        "[Web]\r\n"
        "Cot\xE9Photo=Gauche\r\n";
    QCOMPARE(EnvironnementTest::litOctets(cheminPreferences()), attendu);
  }

  void namesMatchWithoutRegardToCase() {
    EnvironnementTest env;
    // The é of the key is the single byte E9, so it matches only if the file is decoded as
    // Windows-1252. The blanks around notepad.exe are not part of the value.
    QVERIFY(EnvironnementTest::ecritOctets(cheminPreferences(), "[vb4-16]\r\nEDITEUR=  notepad.exe  \r\n[Web]\r\ncot\xE9photo=Droite\r\n"));
    QCOMPARE(LitCle(QStringLiteral("VB4-16"), QStringLiteral("Editeur")), QStringLiteral("notepad.exe"));
    QCOMPARE(LitCle(QStringLiteral("Vb4-16"), QStringLiteral("editeur")), QStringLiteral("notepad.exe"));
    QCOMPARE(LitCle(QStringLiteral("WEB"), QStringLiteral("CotéPhoto")), QStringLiteral("Droite"));
  }

  void missingFileSectionOrKeyGivesTheDefault() {
    EnvironnementTest env;
    const QString f = cheminPreferences();
    // Nothing has been written at this point, so this is the case of the absent file.
    QCOMPARE(LitProfil(f, QStringLiteral("Logique"), QStringLiteral("MLD"), QStringLiteral("défaut")), QStringLiteral("défaut"));
    QVERIFY(EnvironnementTest::ecritOctets(f, "[Logique]\r\nMLD=\r\n"));
    QCOMPARE(LitProfil(f, QStringLiteral("Physique"), QStringLiteral("Defaut"), QStringLiteral("d")), QStringLiteral("d"));
    QCOMPARE(LitProfil(f, QStringLiteral("Logique"), QStringLiteral("Absente"), QStringLiteral("d")), QStringLiteral("d"));
    // A key that is present with nothing after the equals sign counts as found: the result is
    // empty, not the default "d".
    QCOMPARE(LitProfil(f, QStringLiteral("Logique"), QStringLiteral("MLD"), QStringLiteral("d")), QString());
    QCOMPARE(LitModule(QStringLiteral("Genere")), QString());
  }

  void valuesAreCutTo254AndLineBreaksAddNoLines() {
    EnvironnementTest env;
    QVERIFY(EcritCle(QStringLiteral("Web"), QStringLiteral("Long"), QString(300, QLatin1Char('x'))));
    QCOMPARE(LitCle(QStringLiteral("Web"), QStringLiteral("Long")).size(), 254);
    // Written as it stands, this value would open a [Conceptuel] section holding MLD=rm. The CRLF
    // pair becomes one blank, and so does the lone LF.
    QVERIFY(EcritCle(QStringLiteral("Web"), QStringLiteral("Piege"), QStringLiteral("a\r\n[Conceptuel]\nMLD=rm")));
    QCOMPARE(LitCle(QStringLiteral("Conceptuel"), QStringLiteral("MLD")), QString());
    QCOMPARE(LitCle(QStringLiteral("Web"), QStringLiteral("Piege")), QStringLiteral("a [Conceptuel] MLD=rm"));
  }

  void theFirstWriteCreatesTheSettingsDirectory() {
    EnvironnementTest env;
    // The test creates neither neuf nor zocase, so the write has to make both levels before it can
    // create the file.
    qputenv("ZOCASE_CONFIG", QFile::encodeName(env.chemin(QStringLiteral("neuf/zocase"))));
    QVERIFY(EcritModule(QStringLiteral("Genere"), QStringLiteral("Web")));
    QCOMPARE(LitModule(QStringLiteral("genere")), QStringLiteral("Web"));
    QCOMPARE(EnvironnementTest::litOctets(cheminModules()), QByteArray("[Modules]\r\nGenere=Web\r\n"));
  }

  // zoc.ini holds the MySQL password of the generated sites: every write
  // leaves it owner-only, and a settings folder the layer creates is too.
  void thePreferencesFileIsWrittenOwnerOnly() {
    EnvironnementTest env;
    const QString dossier = env.chemin(QStringLiteral("neuf/zocase"));
    qputenv("ZOCASE_CONFIG", QFile::encodeName(dossier));
    const auto proprietaire = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QVERIFY(EcritCle(QStringLiteral("Web"), QStringLiteral("mysql_pwd"), QStringLiteral("secret")));
    // The mask keeps the owner, group and other bits and drops Qt's separate "user" bits, which
    // describe the current user's access. The folder also needs the owner's execute bit, without
    // which it could not be entered.
    QCOMPARE(QFile::permissions(dossier) & 0x7077, proprietaire | QFileDevice::ExeOwner);
    QCOMPARE(QFile::permissions(cheminPreferences()) & 0x7077, proprietaire);
    // A file made readable by others, under a name in other letter case, is
    // brought back to owner-only by the next write of any key.
    QVERIFY(QFile::rename(cheminPreferences(), QDir(dossier).filePath(QStringLiteral("ZOC.INI"))));
    QVERIFY(QFile::setPermissions(QDir(dossier).filePath(QStringLiteral("ZOC.INI")), proprietaire | QFileDevice::ReadOther));
    QVERIFY(EcritCle(QStringLiteral("Physique"), QStringLiteral("Defaut"), QStringLiteral("Oracle")));
    QCOMPARE(QFile::permissions(QDir(dossier).filePath(QStringLiteral("ZOC.INI"))) & 0x7077, proprietaire);
    // The password was stored before the rename, so finding it shows that the write to another key
    // kept the contents of ZOC.INI.
    QCOMPARE(LitCle(QStringLiteral("Web"), QStringLiteral("mysql_pwd")), QStringLiteral("secret"));
  }

  // Bytes a file may hold: a leading UTF-8 byte-order mark is skipped (and
  // kept), a value ends at a NUL, every other byte is a character of its
  // own; a write of another key leaves them all as they were.
  void readsAndWritesKeepTheFileBytes_data() {
    // Qt Test runs readsAndWritesKeepTheFileBytes once for each row below. QFETCH looks columns up
    // by name, so a column renamed here must be renamed there too.
    QTest::addColumn<QByteArray>("fichier");
    QTest::addColumn<QString>("lu");
    QTest::addColumn<QByteArray>("apres");  // after writing [Conceptuel] Autre=1
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[Conceptuel]\r\nModele=codasyl\r\n")
                                     << QStringLiteral("codasyl")
                                     << QByteArray("\xEF\xBB\xBF[Conceptuel]\r\nModele=codasyl\r\nAutre=1\r\n");
    // The length is explicit because a QByteArray built from a plain literal stops at the first
    // NUL. It must follow any change to the text: 14 bytes for the header line, 14 up to codasyl,
    // then NUL, x, two blanks and CRLF make 34.
    const QByteArray nul("[Conceptuel]\r\nModele=codasyl\0x  \r\n", 34);
    QTest::newRow("NUL in the value") << nul << QStringLiteral("codasyl") << nul + "Autre=1\r\n";
    // The bytes EF BB BF are a mark only at the start of the file; here they read as three
    // characters. The blank before the value is skipped in reading but stays in the file.
    QTest::newRow("other bytes") << QByteArray("[Conceptuel]\r\nModele= \x80\x01\xFF\xEF\xBB\xBF\r\n")
                                 << QString::fromUtf8("€\u0001ÿï»¿")
                                 << QByteArray("[Conceptuel]\r\nModele= \x80\x01\xFF\xEF\xBB\xBF\r\nAutre=1\r\n");
    QTest::newRow("mark and no line end") << QByteArray("\xEF\xBB\xBF[Conceptuel]\nModele=Codasyl")
                                          << QStringLiteral("Codasyl")
                                          << QByteArray("\xEF\xBB\xBF[Conceptuel]\nModele=Codasyl\r\nAutre=1\r\n");
  }
  void readsAndWritesKeepTheFileBytes() {
    QFETCH(QByteArray, fichier);
    QFETCH(QString, lu);
    QFETCH(QByteArray, apres);
    EnvironnementTest env;
    QVERIFY(EnvironnementTest::ecritOctets(cheminPreferences(), fichier));
    QCOMPARE(LitCle(QStringLiteral("conceptuel"), QStringLiteral("MODELE")), lu);
    QVERIFY(EcritCle(QStringLiteral("Conceptuel"), QStringLiteral("Autre"), QStringLiteral("1")));
    QCOMPARE(EnvironnementTest::litOctets(cheminPreferences()), apres);
    QCOMPARE(LitCle(QStringLiteral("Conceptuel"), QStringLiteral("Modele")), lu);
    // The value written back is the one read: no second section, nothing cut.
    QVERIFY(EcritCle(QStringLiteral("Conceptuel"), QStringLiteral("Modele"), lu));
    // If the byte-order mark were taken as part of the first line, the header would not be
    // recognised and the write would append a second [Conceptuel].
    QCOMPARE(EnvironnementTest::litOctets(cheminPreferences()).count("[Conceptuel]"), 1);
    QCOMPARE(LitCle(QStringLiteral("Conceptuel"), QStringLiteral("Modele")), lu);
  }

  // The file is read once and kept while it does not change; a change of
  // any kind, even to the same size within the same instant, is seen by
  // the next read.
  void everyChangeOfTheFileIsSeen() {
    EnvironnementTest env;
    const QString f = cheminPreferences();
    // The three contents are 14 bytes each and follow one another without a pause, so neither the
    // size nor a coarse modification time is enough to tell them apart.
    for (const char *valeur : {"a", "b", "c"}) {
      QVERIFY(EnvironnementTest::ecritOctets(f, QByteArray("[Web]\r\nCle=") + valeur + "\r\n"));
      QCOMPARE(LitCle(QStringLiteral("Web"), QStringLiteral("Cle")), QString::fromLatin1(valeur));
    }
    QVERIFY(QFile::remove(f));
    // Contents kept from the last read must not outlive the file: once it is removed, the key
    // reads as empty.
    QCOMPARE(LitCle(QStringLiteral("Web"), QStringLiteral("Cle")), QString());
  }

  void yesNoValues_data() {
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<bool>("oui");
    QTest::newRow("Oui") << QStringLiteral("Oui") << true;
    QTest::newRow("oui") << QStringLiteral("oui") << true;
    QTest::newRow("OUI") << QStringLiteral("OUI") << true;
    // Only the French word counts as yes, in any letter case; other usual spellings of true are a
    // no.
    QTest::newRow("Yes") << QStringLiteral("Yes") << false;
    QTest::newRow("1") << QStringLiteral("1") << false;
    QTest::newRow("empty") << QString() << false;
  }
  void yesNoValues() {
    QFETCH(QString, valeur);
    QFETCH(bool, oui);
    QCOMPARE(estOui(valeur), oui);
  }
};

ZO_TEST_GUILESS_MAIN(TstProfil)
#include "tst_profil.moc"
