// zoc.ini as the preferences editor writes it, checked byte for byte through
// the driver: a fresh save in each start mode, a hand-written file, a refused
// page number, and the two colour conversions.

#include <QFile>
#include <QTest>

#include "environnement.h"
#include "golden.h"
#include "principal.h"
#include "profil.h"

using namespace Qt::StringLiterals;

using namespace zo;

namespace {

// Each section as a fresh save writes it: the keys in the pages' order, the
// defaults of an empty page (the screen prefixes' letters the page shows),
// Windows-1252 and CR LF.
QByteArray section(const QString &nom) {
  static const QByteArray vb =
      "Editeur=\r\nCompilateur=\r\nReport=\r\nRacine1=G\r\nRacine2=R\r\nRacine3=S\r\nRacine4=E\r\n";
  static const QByteArray extensions = "Graphique=Non\r\nDialog=\r\nCrystal=\r\nThreeD=\r\nMasked=\r\nGrid=\r\n";
  if (nom == QLatin1String("Conceptuel")) return "[Conceptuel]\r\nMax=\r\nTendu=Non\r\nBarre=Non\r\nMLD=\r\n";
  if (nom == QLatin1String("Logique"))
    return "[Logique]\r\nMax=\r\nTendu=Non\r\nBarre=Non\r\nModele=Relationnel\r\nMaquette=\r\nPhysique=\r\n"
           "Prototype=\r\n";
  if (nom == QLatin1String("Physique")) return "[Physique]\r\nDefaut=\r\nBarre=Non\r\nEditeur=\r\n";
  if (nom == QLatin1String("Visual")) return "[Visual]\r\n" + vb + "Langue=Fran\xE7" "ais\r\n" + extensions;
  if (nom == QLatin1String("VB4-16")) return "[VB4-16]\r\n" + vb + extensions;
  if (nom == QLatin1String("VB4-32")) return "[VB4-32]\r\n" + vb + "Langue=Fran\xE7" "ais\r\n" + extensions;
  if (nom == QLatin1String("Web"))
    return "[Web]\r\nEditeur=\r\nBarre=Non\r\nLongTotal=\r\nNbItems=\r\nmysql_connect=\r\nmysql_base=\r\n"
           "mysql_pwd=\r\nUtilisateurs=Oui\r\nCouleur=\r\nCouleurMenu=\r\nCouleurFond=\r\nCouleurTextes=\r\n"
           "Photo=\r\nTypePhoto=Fen\xEAtre\r\nCot\xE9Photo=Gauche\r\nSens=Horizontal\r\nPolice=\r\n"
           "PoliceTitres=\r\nPoliceGras=Non\r\nTitresGras=Non\r\nLabels=Non\r\nCompteurs=Non\r\n";
  if (nom == QLatin1String("Boutique"))
    return "[Boutique]\r\nImage=Caddy\r\nTable=\r\nReference=\r\nLibelle=\r\nMultiLibel=Non\r\nPrix=\r\n"
           "Port=\r\nTypePort=Taux\r\nLivraison=Non\r\nConditions=Texte\r\nsociete=\r\nadresse1=\r\n"
           "adresse2=\r\nemail=\r\n";
  return {};
}

}  // namespace

class TstFichiers : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void aFreshSaveWritesTheSectionsOfItsStartMode_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QByteArray>("genere");  // zocase.ini [Modules] Genere; none when empty
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("pages");
    QTest::addColumn<QStringList>("sections");
    const QString titre = QStringLiteral("Zo Case Préférences");
    const QStringList base = {QStringLiteral("Conceptuel"), QStringLiteral("Logique")};
    const QStringList vb = {QStringLiteral("Visual"), QStringLiteral("VB4-16"), QStringLiteral("VB4-32")};
    const QStringList web = {QStringLiteral("Web"), QStringLiteral("Boutique")};
    // A page number wins over any edition.
    QTest::newRow("page 0") << "0" << QByteArray("ALL") << titre << "0" << QStringList{QStringLiteral("Conceptuel")};
    QTest::newRow("page 1") << " 1 " << QByteArray() << titre << "1" << QStringList{QStringLiteral("Logique")};
    QTest::newRow("page 2") << "2" << QByteArray("WEB") << titre << "2" << QStringList{QStringLiteral("Physique")};
    QTest::newRow("page 3") << "3" << QByteArray("ALL") << titre << "3" << QStringList{};
    QTest::newRow("page 4") << "4" << QByteArray() << titre << "4" << vb;
    QTest::newRow("page 5") << "5" << QByteArray("SGBD") << titre << "5" << web;
    QTest::newRow("ALL") << "" << QByteArray("ALL") << titre << "0 1 2 3 4 5"
                         << base + QStringList{QStringLiteral("Physique")} + vb + web;
    QTest::newRow("web") << "" << QByteArray("web") << titre + QStringLiteral(" - Génération Web") << "0 1 3 5"
                         << base + web;
    QTest::newRow("Visual") << "" << QByteArray("Visual") << titre + QStringLiteral(" - Génération Visual")
                            << "0 1 3 4" << base + vb;
    QTest::newRow("SGBD with blanks") << "" << QByteArray(" SGBD ") << titre + QStringLiteral(" - Génération Bases")
                                      << "0 1 2 3" << base + QStringList{QStringLiteral("Physique")};
    QTest::newRow("Données") << "" << QByteArray("Donn\xE9" "es") << titre + QStringLiteral(" - Modèles de Données")
                             << "0 1 3" << base;
    QTest::newRow("none") << "" << QByteArray() << titre + QStringLiteral(" - Modèles de Données") << "0 1 3" << base;
    QTest::newRow("letters, no zocase.ini") << "abc" << QByteArray() << titre + QStringLiteral(" - Modèles de Données")
                                            << "0 1 3" << base;
  }
  void aFreshSaveWritesTheSectionsOfItsStartMode() {
    QFETCH(QString, argument);
    QFETCH(QByteArray, genere);
    QFETCH(QString, caption);
    QFETCH(QString, pages);
    QFETCH(QStringList, sections);
    EnvironnementTest env;
    if (!genere.isEmpty())
      QVERIFY(EnvironnementTest::ecritOctets(cheminModules(), "[Modules]\r\nGenere=" + genere + "\r\n"));
    const QStringList arguments = argument.isEmpty() ? QStringList() : QStringList{argument};

    const auto plan = EnvironnementTest::lanceDriver(QStringList{QStringLiteral("prefer-plan")} + arguments);
    QCOMPARE(plan.code, 0);
    const QStringList lignes = plan.sortie.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lignes.value(0), caption);
    QStringList montrees;
    for (const QString &l : lignes)
      if (l.startsWith(QLatin1String("page "))) montrees << l.mid(5);
    QCOMPARE(montrees.join(QLatin1Char(' ')), pages);

    const auto save = EnvironnementTest::lanceDriver(QStringList{QStringLiteral("prefer-save")} + arguments);
    QCOMPARE(save.code, 0);
    if (sections.isEmpty()) {
      QVERIFY(!QFile::exists(cheminPreferences()));  // page 3 has nothing to save
      return;
    }
    QByteArray attendu;
    for (const QString &s : sections) attendu += section(s);
    const QByteArray obtenu = EnvironnementTest::litOctets(cheminPreferences());
    QVERIFY2(obtenu == attendu, qPrintable(Golden::premiereDifference(obtenu, attendu)));
  }

  void theFullPlanRunsLoadsAndSavesInTheWindowsOrder() {
    EnvironnementTest env;
    QVERIFY(EnvironnementTest::ecritOctets(cheminModules(), "[Modules]\r\nGenere=All\r\n"));
    const auto plan = EnvironnementTest::lanceDriver({QStringLiteral("prefer-plan")});
    QCOMPARE(plan.code, 0);
    QStringList routines;
    for (const QString &l : plan.sortie.split(QLatin1Char('\n')))
      if (l.startsWith(QLatin1String("lit ")) || l.startsWith(QLatin1String("ecrit "))) routines << l;
    QCOMPARE(routines, QStringList({u"lit LitConceptuel"_s, u"lit LitLogique"_s, u"lit RemplitCibles"_s, u"lit LitPhysique"_s,
                                    u"lit LitVisual"_s, u"lit LitVB416"_s, u"lit LitVB432"_s, u"lit LitWeb"_s,
                                    u"ecrit EcritConceptuel"_s, u"ecrit EcritLogique"_s, u"ecrit EcritPhysique"_s,
                                    u"ecrit EcritVisual"_s, u"ecrit EcritVB416"_s, u"ecrit EcritVB432"_s, u"ecrit EcritWeb"_s}));
  }

  // Comments, a section in lower case, unknown keys, keys only other programs
  // write (Debug, MotPasseImage, the web generator's credentials) and a
  // padded Defaut: a full save rewrites only its own keys, in place or at
  // the end of their section.
  void aHandWrittenFileKeepsEveryLineASaveDoesNotOwn() {
    EnvironnementTest env;
    QVERIFY(QFile::copy(EnvironnementTest::fixture(QStringLiteral("prefer/main.ini")), cheminPreferences()));
    QFile::setPermissions(cheminPreferences(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QVERIFY(EnvironnementTest::ecritOctets(cheminModules(), "[Modules]\r\nGenere=ALL\r\n"));
    QCOMPARE(EnvironnementTest::lanceDriver({QStringLiteral("prefer-save")}).code, 0);
    COMPARE_GOLDEN(EnvironnementTest::litOctets(cheminPreferences()),
                   EnvironnementTest::fixture(QStringLiteral("prefer/main-all.ini")));
  }

  void aPageNumberOutsideZeroToFiveIsRefused_data() {
    QTest::addColumn<QString>("argument");
    QTest::newRow("7") << "7";
    QTest::newRow("-1") << "-1";
    QTest::newRow("5.5 rounds to 6") << "5.5";
    QTest::newRow("huge") << "1e300";
  }
  void aPageNumberOutsideZeroToFiveIsRefused() {
    QFETCH(QString, argument);
    EnvironnementTest env;
    for (const char *operation : {"prefer-plan", "prefer-save"}) {
      const auto r = EnvironnementTest::lanceDriver({QString::fromLatin1(operation), argument});
      QCOMPARE(r.code, 1);
      QVERIFY2(r.erreurs.contains(QStringLiteral("Page de préférences inconnue : ") + argument), qPrintable(r.erreurs));
    }
    QVERIFY(!QFile::exists(cheminPreferences()));
  }

  void colourValuesBecomeColourTexts_data() {
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("rvb");
    QTest::newRow("black") << "0" << "000000" << "0 0 0";
    QTest::newRow("red") << "255" << "FF0000" << "255 0 0";
    QTest::newRow("red 128") << "128" << "800000" << "128 0 0";
    QTest::newRow("blue") << "16711680" << "0000FF" << "0 0 255";
    QTest::newRow("blue 128") << "8388608" << "000080" << "0 0 128";
    QTest::newRow("silver") << "12632256" << "C0C0C0" << "192 192 192";
    QTest::newRow("azure") << "16744448" << "0080FF" << "0 128 255";
    QTest::newRow("white") << "16777215" << "FFFFFF" << "255 255 255";
  }
  void colourValuesBecomeColourTexts() {
    QFETCH(QString, valeur);
    QFETCH(QString, texte);
    QFETCH(QString, rvb);
    const auto hexa = EnvironnementTest::lanceDriver({QStringLiteral("couleur-hexa"), valeur});
    QCOMPARE(hexa.code, 0);
    QCOMPARE(hexa.sortie.trimmed(), texte);
    const auto retour = EnvironnementTest::lanceDriver({QStringLiteral("hexa-rvb"), texte});
    QCOMPARE(retour.code, 0);
    QCOMPARE(retour.sortie.trimmed(), rvb);
  }

  void colourTextsThatAreNotUpperCaseHexadecimal_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("rvb");
    QTest::newRow("lower case counts 0") << "ff0000" << "0 0 0";
    QTest::newRow("letters after F count 0") << "GG1234" << "0 18 52";
    QTest::newRow("short: missing digits count 0") << "FF" << "255 0 0";
    QTest::newRow("empty is black") << "" << "0 0 0";
    QTest::newRow("after the sixth is not read") << "000082FFFF" << "0 0 130";
    QTest::newRow("blanks and signs") << " 1-2+3" << "1 2 3";
  }
  void colourTextsThatAreNotUpperCaseHexadecimal() {
    QFETCH(QString, texte);
    QFETCH(QString, rvb);
    const auto r = EnvironnementTest::lanceDriver({QStringLiteral("hexa-rvb"), texte});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.sortie.trimmed(), rvb);
  }
};

ZO_TEST_GUILESS_MAIN(TstFichiers)
#include "tst_fichiers.moc"
