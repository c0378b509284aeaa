// The driver's mcd2txt, txt2mcd and mcd-resave on the fixture model, as an
// outside check runs them.

#include <QTest>

#include "environnement.h"
#include "principal.h"

using zo::EnvironnementTest;

namespace {

using Resultat = zo::EnvironnementTest::ResultatDriver;
Resultat lance(const QStringList &arguments) { return zo::EnvironnementTest::lanceDriver(arguments); }

QString fixture(const char *nom) { return EnvironnementTest::fixture(QStringLiteral("concept_store/") + QLatin1String(nom)); }

}  // namespace

class TstDriver : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void theFilePathsRunWithoutADisplay() {
    EnvironnementTest env;
    const QString texte = env.chemin(QStringLiteral("sortie.txt"));
    Resultat r = lance({QStringLiteral("mcd2txt"), fixture("ventes.mcd"), texte});
    QCOMPARE(r.code, 0);
    QCOMPARE(EnvironnementTest::litOctets(texte), EnvironnementTest::litOctets(fixture("ventes.txt")));

    const QString modele = env.chemin(QStringLiteral("sortie.mcd"));
    r = lance({QStringLiteral("txt2mcd"), fixture("ventes.txt"), modele});
    QCOMPARE(r.code, 0);
    QCOMPARE(EnvironnementTest::litOctets(modele), EnvironnementTest::litOctets(fixture("ventes.mcd")));

    const QString resauve = env.chemin(QStringLiteral("resauve.mcd"));
    r = lance({QStringLiteral("mcd-resave"), fixture("ventes.mcd"), resauve});
    QCOMPARE(r.code, 0);
    QCOMPARE(EnvironnementTest::litOctets(resauve), EnvironnementTest::litOctets(fixture("ventes.mcd")));
  }

  void failuresGiveTheMessageAndANonZeroCode() {
    EnvironnementTest env;
    Resultat r = lance({QStringLiteral("mcd-resave"), env.chemin(QStringLiteral("absent.mcd")), env.chemin(QStringLiteral("x.mcd"))});
    QCOMPARE(r.code, 1);
    QVERIFY2(r.erreurs.contains(QStringLiteral("Modèle inexistant !")), qPrintable(r.erreurs));

    const QString mauvais = env.chemin(QStringLiteral("mauvais.txt"));
    QVERIFY(EnvironnementTest::ecritOctets(mauvais, QByteArray("INDA") + QByteArray(66, ' ') + "99999 100   \r\r\n"));
    r = lance({QStringLiteral("txt2mcd"), mauvais, env.chemin(QStringLiteral("x.mcd"))});
    QCOMPARE(r.code, 1);
    QVERIFY2(r.erreurs.contains(QStringLiteral("Erreur durant l'import à la ligne #  1")), qPrintable(r.erreurs));
    QVERIFY(!QFile::exists(env.chemin(QStringLiteral("x.mcd"))));

    r = lance({QStringLiteral("mcd2txt"), fixture("ventes.mcd"), env.chemin(QStringLiteral("absent/x.txt"))});
    QCOMPARE(r.code, 1);
    QVERIFY2(r.erreurs.contains(QStringLiteral("Impossible d'exporter")), qPrintable(r.erreurs));

    QCOMPARE(lance({QStringLiteral("mcd2txt"), fixture("ventes.mcd")}).code, 2);
  }

  // Its first individu moved to the end, the model's reading stops there:
  // mcd-resave says so, naming the file. A note shorter than one record is
  // no model: named, and nothing written.
  void aModelReadPartWayIsToldAndANoteRefused() {
    EnvironnementTest env;
    constexpr int kFiche = 145;
    const QByteArray ventes = EnvironnementTest::litOctets(fixture("ventes.mcd"));
    const QString deplace = env.chemin(QStringLiteral("déplacé.mcd")), note = env.chemin(QStringLiteral("Note texte.mcd")),
                  sortie = env.chemin(QStringLiteral("sortie.mcd"));
    QVERIFY(EnvironnementTest::ecritOctets(deplace, ventes.mid(kFiche) + ventes.left(kFiche)));
    Resultat r = lance({QStringLiteral("mcd-resave"), deplace, sortie});
    QCOMPARE(r.code, 0);
    QVERIFY2(r.erreurs.contains(QStringLiteral("Le modèle %1 est endommagé : sa lecture s'arrête à l'enregistrement n° %2")
                                    .arg(deplace)
                                    .arg(ventes.size() / kFiche)),
             qPrintable(r.erreurs));

    QVERIFY(EnvironnementTest::ecritOctets(note, "Pain, lait\r\n"));
    r = lance({QStringLiteral("mcd-resave"), note, env.chemin(QStringLiteral("note-sortie.mcd"))});
    QCOMPARE(r.code, 1);
    QVERIFY2(r.erreurs.contains(QStringLiteral("Fichier illisible : ") + note), qPrintable(r.erreurs));
    QVERIFY(!QFile::exists(env.chemin(QStringLiteral("note-sortie.mcd"))));
  }
};

ZO_TEST_GUILESS_MAIN(TstDriver)
#include "tst_driver.moc"
