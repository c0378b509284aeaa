// The driver's mld2txt, txt2mld and mld-resave on a small model, run as an
// outside check runs them.

#include <QDir>
#include <QFile>
#include <QTest>

#include "environnement.h"
#include "outilsmld.h"
#include "principal.h"

using namespace zo;
using namespace zo::test;

namespace {

using Resultat = zo::EnvironnementTest::ResultatDriver;
Resultat lance(const QStringList &arguments) { return zo::EnvironnementTest::lanceDriver(arguments); }

// A fixed-width field of the text exchange file.
QByteArray c(const char *texte, int largeur) { return QByteArray(texte).leftJustified(largeur, ' ', true); }

// Two records (one attribute line placed before its record), a set, five
// attributes and an index of two columns.
QList<FicheMLD> modele() {
  return {ficheAttribut(QStringLiteral("Client"), QStringLiteral("TROP_TOT")),
          ficheRecord(QStringLiteral("Client"), 100, 250, QStringLiteral("Les clients")),
          ficheRecord(QStringLiteral("Commande"), 1000, 3000),
          ficheSet(QStringLiteral("Client"), QStringLiteral("Commande"), QStringLiteral("passe"), 2293, 888, 0x00C0C0C0,
                   QStringLiteral("Un client passe des commandes")),
          ficheAttribut(QStringLiteral("Client"), QStringLiteral("NUM"), QStringLiteral("Num "), 6, QStringLiteral("**"),
                        QStringLiteral("Numéro")),
          ficheAttribut(QStringLiteral("Client"), QStringLiteral("NOM"), QStringLiteral("Char"), 30),
          ficheAttribut(QStringLiteral("Commande"), QStringLiteral("NUM_CDE"), QStringLiteral("Num "), 8, QStringLiteral("**")),
          ficheAttribut(QStringLiteral("Commande"), QStringLiteral("NUM"), QStringLiteral("Num "), 6, QStringLiteral("* ")),
          ficheAttribut(QStringLiteral("Commande"), QStringLiteral("LIVRE"), QStringLiteral("Bool"), 0),
          ficheIndex(QStringLiteral("Commande"), QStringLiteral("IX_CDE"), {QStringLiteral("NUM_CDE"), QStringLiteral("NUM")}, 1)};
}

}  // namespace

class TstDriverLogique : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void theThreeOperationsRunWithoutADisplay() {
    EnvironnementTest env;
    const QString source = env.chemin(QStringLiteral("source.mld"));
    QVERIFY(EnvironnementTest::ecritOctets(source, encodeFichesMLD(modele())));

    // mld-resave: loaded and saved by the editor's store, kinds in turn,
    // the set's ends recomputed from its boxes.
    const QString resauve = env.chemin(QStringLiteral("resauve.mld"));
    Resultat r = lance({QStringLiteral("mld-resave"), source, resauve});
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    const QStringList attendu = {
        QStringLiteral("REC Client 100,250 [Les clients]"),
        QStringLiteral("REC Commande 1000,3000 []"),
        QStringLiteral("SET Client>Commande passe (918,438)(3668,1338)(2293,888) [Un client passe des commandes]"),
        QStringLiteral("ATT Client.NUM Num  6 <**> [Numéro]"),
        QStringLiteral("ATT Client.NOM Char 30 <  > []"),
        QStringLiteral("ATT Commande.NUM_CDE Num  8 <**> []"),
        QStringLiteral("ATT Commande.NUM Num  6 <* > []"),
        QStringLiteral("ATT Commande.LIVRE Bool 0 <  > []"),
        QStringLiteral("CLE Commande.IX_CDE (NUM_CDE,NUM) 1"),
    };
    QCOMPARE(decrit(litFichesMLD(resauve), false), attendu);

    // mld2txt: the exact bytes, CR CR LF after REC, SET and ATT lines.
    const QString texte = env.chemin(QStringLiteral("modele.txt"));
    r = lance({QStringLiteral("mld2txt"), source, texte});
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    const QByteArray fin = "\r\r\n";
    const QByteArray octets =
        "REC" + c("Client", 16) + c("Les clients", 50) + c("100", 6) + c("250", 6) + fin +
        "REC" + c("Commande", 16) + c("", 50) + c("1000", 6) + c("3000", 6) + fin +
        "SET" + c("Client", 16) + c("Commande", 16) + c("passe", 16) + c("Un client passe des commandes", 50) + fin +
        "ATT" + c("Client", 16) + c("NUM", 16) + c("Num\xe9ro", 50) + "Num 6  **" + fin +
        "ATT" + c("Client", 16) + c("NOM", 16) + c("", 50) + "Char30   " + fin +
        "ATT" + c("Commande", 16) + c("NUM_CDE", 16) + c("", 50) + "Num 8  **" + fin +
        "ATT" + c("Commande", 16) + c("NUM", 16) + c("", 50) + "Num 6  * " + fin +
        "ATT" + c("Commande", 16) + c("LIVRE", 16) + c("", 50) + "Bool0    " + fin +
        "CLE" + c("Commande", 16) + c("IX_CDE", 16) + c("NUM_CDE", 16) + c("NUM", 16) + QByteArray(5 * 16, ' ') + "1 \r\n";
    QCOMPARE(EnvironnementTest::litOctets(texte), octets);

    // txt2mld: the text back into a new model gives the same model (the
    // import puts the bend point halfway between the two boxes).
    const QString relu = env.chemin(QStringLiteral("relu.mld"));
    r = lance({QStringLiteral("txt2mld"), texte, relu});
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    QCOMPARE(decrit(litFichesMLD(relu), false), attendu);
  }

  // Twins coop.txt and a newer COOP.txt, another model each: txt2mld
  // imports the one spelt as given; a spelling of neither imports the newer
  // and says so.
  void txt2mldImportsTheTwinSpeltExactly() {
    EnvironnementTest env;
    const QString dossier = env.dossierNeuf(QStringLiteral("Coopérative & co"));
    const auto rec = [](const char *nom) { return "REC" + c(nom, 16) + c("", 50) + c("100", 6) + c("100", 6) + "\r\n"; };
    QVERIFY(EnvironnementTest::ecritOctets(QDir(dossier).filePath(QStringLiteral("coop.txt")), rec("Membre")));
    QVERIFY(EnvironnementTest::vieillit(QDir(dossier).filePath(QStringLiteral("coop.txt"))));
    QVERIFY(EnvironnementTest::ecritOctets(QDir(dossier).filePath(QStringLiteral("COOP.txt")), rec("Brouillon")));
    const struct {
      const char *tape, *record;
      bool dit;
    } cas[] = {{"coop.txt", "Membre", false}, {"COOP.txt", "Brouillon", false}, {"Coop.TXT", "Brouillon", true}};
    for (const auto &k : cas) {
      const QString relu = env.chemin(QStringLiteral("relu.mld"));
      const Resultat r = lance({QStringLiteral("txt2mld"), QDir(dossier).filePath(QString::fromLatin1(k.tape)), relu});
      QVERIFY2(r.code == 0, qPrintable(r.erreurs));
      QCOMPARE(decrit(litFichesMLD(relu), false).value(0), QStringLiteral("REC %1 100,100 []").arg(QString::fromLatin1(k.record)));
      QVERIFY2(r.erreurs.contains(QStringLiteral("Aucun fichier ne s'appelle exactement ")) == k.dit, qPrintable(r.erreurs));
    }
  }

  // The museum model holds two sets from Artiste to Influencer: its text,
  // imported and exported again, gives the same text, both sets kept.
  void textRoundTripKeepsEverySet() {
    EnvironnementTest env;
    const QString musee = EnvironnementTest::fixture(QStringLiteral("concept_generation/musees/expected.mld"));
    const QString texte = env.chemin(QStringLiteral("musee.txt")), relu = env.chemin(QStringLiteral("relu.mld")),
                  retexte = env.chemin(QStringLiteral("relu.txt"));
    for (const QStringList &operation : {QStringList{QStringLiteral("mld2txt"), musee, texte},
                                         QStringList{QStringLiteral("txt2mld"), texte, relu},
                                         QStringList{QStringLiteral("mld2txt"), relu, retexte}}) {
      const Resultat r = lance(operation);
      QVERIFY2(r.code == 0 && !r.erreurs.contains(QStringLiteral("ATTENTION")), qPrintable(r.erreurs));
    }
    const QByteArray octets = EnvironnementTest::litOctets(texte);
    QCOMPARE(octets.count("SET" + c("Artiste", 16) + c("Influencer", 16)), 2);
    QCOMPARE(EnvironnementTest::litOctets(retexte), octets);
  }

  // A record of an unknown kind part-way: mld-resave says the file is
  // damaged, naming it and the record where reading stopped.
  void aModelReadPartWayIsTold() {
    EnvironnementTest env;
    QByteArray octets = EnvironnementTest::litOctets(EnvironnementTest::fixture(QStringLiteral("concept_generation/musees/expected.mld")));
    octets[11 * kLongueurFicheMLD] = 9;
    const QString source = env.chemin(QStringLiteral("musée.mld"));
    QVERIFY(EnvironnementTest::ecritOctets(source, octets));
    const Resultat r = lance({QStringLiteral("mld-resave"), source, env.chemin(QStringLiteral("sortie.mld"))});
    QCOMPARE(r.code, 0);
    QVERIFY2(r.erreurs.contains(QStringLiteral("Le modèle %1 est endommagé : sa lecture s'arrête à l'enregistrement n° 12").arg(source)),
             qPrintable(r.erreurs));
  }

  void failuresGiveTheMessageAndANonZeroCode() {
    EnvironnementTest env;
    const QString source = env.chemin(QStringLiteral("source.mld"));
    QVERIFY(EnvironnementTest::ecritOctets(source, encodeFichesMLD(modele())));
    const QString sortie = env.chemin(QStringLiteral("sortie"));

    // A missing model is not created as an empty one.
    for (const QString &operation : {QStringLiteral("mld2txt"), QStringLiteral("mld-resave")}) {
      const Resultat r = lance({operation, env.chemin(QStringLiteral("absent.mld")), sortie});
      QCOMPARE(r.code, 1);
      QVERIFY2(r.erreurs.contains(QStringLiteral("absent.mld")), qPrintable(r.erreurs));
      QVERIFY(!QFile::exists(env.chemin(QStringLiteral("absent.mld"))));
      QVERIFY(!QFile::exists(sortie));
    }

    Resultat r = lance({QStringLiteral("mld-resave"), source, env.chemin(QStringLiteral("absent/x.mld"))});
    QCOMPARE(r.code, 1);
    QVERIFY2(r.erreurs.contains(QStringLiteral("Impossible d'enregistrer le fichier")), qPrintable(r.erreurs));

    r = lance({QStringLiteral("mld2txt"), source, env.chemin(QStringLiteral("absent/x.txt"))});
    QCOMPARE(r.code, 1);
    QVERIFY2(r.erreurs.contains(QStringLiteral("Impossible d'exporter vers le fichier")), qPrintable(r.erreurs));

    // An import stopped at its line saves nothing.
    const QString mauvais = env.chemin(QStringLiteral("mauvais.txt"));
    QVERIFY(EnvironnementTest::ecritOctets(mauvais, "REC" + c("A", 16) + c("", 50) + c("10", 6) + c("10", 6) + "\r\r\n" +
                                                        "REC" + c("B", 16) + c("", 50) + c("40000", 6) + c("10", 6) + "\r\r\n"));
    r = lance({QStringLiteral("txt2mld"), mauvais, sortie});
    QCOMPARE(r.code, 1);
    QVERIFY2(r.erreurs.contains(QStringLiteral("Erreur durant l'import à la ligne #  3")), qPrintable(r.erreurs));
    QVERIFY(!QFile::exists(sortie));

    r = lance({QStringLiteral("txt2mld"), env.chemin(QStringLiteral("absent.txt")), sortie});
    QCOMPARE(r.code, 1);
    QVERIFY(!QFile::exists(sortie));

    for (const QString &operation : {QStringLiteral("mld2txt"), QStringLiteral("txt2mld"), QStringLiteral("mld-resave")})
      QCOMPARE(lance({operation, source}).code, 2);
  }

  // Counts beyond what the model's 16-bit counters hold: the three
  // operations refuse the file with the message naming it, write nothing and
  // end normally.
  void tooManyRecordsOrSetsAreRefused_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QByteArray>("contenu");
    constexpr int n = 32768;
    QList<FicheMLD> records, sets = {ficheRecord(QStringLiteral("A"), 10, 10), ficheRecord(QStringLiteral("B"), 10, 2000)};
    QByteArray lignesREC, lignesSET = "REC" + c("A", 16) + "\r\n";
    for (int i = 0; i < n; ++i) {
      const QByteArray nom = "R" + QByteArray::number(i);
      records << ficheRecord(QString::fromLatin1(nom), 10, 10);
      sets << ficheSet(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("s%1").arg(i), 900, 10);
      lignesREC += "REC" + c(nom.constData(), 16) + "\r\n";
      lignesSET += "SET" + c("A", 16) + c(nom.constData(), 16) + c("s", 16) + "\r\n";
    }
    for (const char *operation : {"mld2txt", "mld-resave"}) {
      QTest::addRow("%s, %d records", operation, n) << QString::fromLatin1(operation) << encodeFichesMLD(records);
      QTest::addRow("%s, 2 records and %d sets", operation, n) << QString::fromLatin1(operation) << encodeFichesMLD(sets);
    }
    QTest::addRow("txt2mld, %d REC lines", n) << QStringLiteral("txt2mld") << lignesREC;
    QTest::addRow("txt2mld, %d SET lines", n) << QStringLiteral("txt2mld") << lignesSET;
  }
  void tooManyRecordsOrSetsAreRefused() {
    QFETCH(QString, operation);
    QFETCH(QByteArray, contenu);
    EnvironnementTest env;
    const QString source = env.chemin(QStringLiteral("grand.src"));
    const QString sortie = env.chemin(QStringLiteral("sortie"));
    QVERIFY(EnvironnementTest::ecritOctets(source, contenu));
    const Resultat r = lance({operation, source, sortie});
    QCOMPARE(r.code, 1);
    QVERIFY2(r.erreurs.contains(QStringLiteral("Le modèle contient trop d'objets : ") + source), qPrintable(r.erreurs));
    QVERIFY(!QFile::exists(sortie));
  }

  // The paste and the set tool stop at the same limit as the load: what
  // would take a model past 32,767 records or sets is refused with the
  // load's message, the model unchanged.
  void pasteAndSetStopAtTheLimit() {
    EnvironnementTest env;
    const auto records = [](int n, const QString &prefixe) {
      QList<FicheMLD> f;
      for (int i = 0; i < n; ++i) f << ficheRecord(prefixe + QString::number(i), 100, 100);
      return f;
    };
    // 16,384 records pasted into 16,383: 32,767 pass, the second paste not.
    const QString source = env.chemin(QStringLiteral("source.mld")), dest = env.chemin(QStringLiteral("dest.mld"));
    QVERIFY(EnvironnementTest::ecritOctets(source, encodeFichesMLD(records(16384, QStringLiteral("S")))));
    QVERIFY(EnvironnementTest::ecritOctets(dest, encodeFichesMLD(records(16383, QStringLiteral("D")))));
    const QString colle = env.chemin(QStringLiteral("colle.mld"));
    Resultat r = lance({QStringLiteral("mld-colle"), source, dest, colle, QStringLiteral("--fois"), QStringLiteral("2")});
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    QCOMPARE(r.erreurs.count(QStringLiteral("Erreur !: Le modèle contient trop d'objets : ") + dest + QLatin1Char('\n')), 1);
    const QList<FicheMLD> colles = litFichesMLD(colle);
    QCOMPARE(colles.size(), 32767);
    QCOMPARE(Trim(colles.last().nomRecord), QStringLiteral("S16383"));

    // Three records and 32,766 sets: the set tool draws the 32,767th, then
    // refuses the next one and writes nothing.
    QList<FicheMLD> modele = records(3, QStringLiteral("R"));
    for (int k = 0; k < 32766; ++k)
      modele << ficheSet(QStringLiteral("R0"), QStringLiteral("R1"), QStringLiteral("s%1").arg(k), 900, 10);
    const QString sets = env.chemin(QStringLiteral("sets.mld")), plein = env.chemin(QStringLiteral("plein.mld"));
    QVERIFY(EnvironnementTest::ecritOctets(sets, encodeFichesMLD(modele)));
    r = lance({QStringLiteral("mld-set"), sets, QStringLiteral("R1"), QStringLiteral("R2"), plein});
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    const QList<FicheMLD> relies = litFichesMLD(plein);
    QCOMPARE(std::count_if(relies.cbegin(), relies.cend(), [](const FicheMLD &f) { return f.type == FicheSet; }), 32767);
    const QString refuse = env.chemin(QStringLiteral("refuse.mld"));
    r = lance({QStringLiteral("mld-set"), plein, QStringLiteral("R0"), QStringLiteral("R2"), refuse});
    QCOMPARE(r.code, 1);
    QVERIFY2(r.erreurs.contains(QStringLiteral("Erreur !: Le modèle contient trop d'objets : ") + plein + QLatin1Char('\n')),
             qPrintable(r.erreurs));
    QVERIFY(!r.erreurs.contains(QStringLiteral("déjà reliés")));
    QVERIFY(!QFile::exists(refuse));
  }

  // A unique flag out of range reads as 0 or 1 alike at the text import and
  // at the load: 10 as 1, -1 as 0. Import, save, load and save again give
  // the same bytes.
  void uniqueFlagOutOfRangeSavesAgainUnchanged() {
    EnvironnementTest env;
    const auto cle = [](const char *nom, const QByteArray &unique) {
      return "CLE" + c("Client", 16) + c(nom, 16) + c("NUM", 16) + QByteArray(6 * 16, ' ') + unique + "\r\n";
    };
    const QString texte = env.chemin(QStringLiteral("flags.txt"));
    QVERIFY(EnvironnementTest::ecritOctets(texte, "REC" + c("Client", 16) + "\r\r\n" + "ATT" + c("Client", 16) + c("NUM", 16) +
                                                      c("", 50) + "Num 6  **\r\r\n" + cle("IX_DIX", "10") +
                                                      cle("IX_MOINS", "-1")));
    const QString importe = env.chemin(QStringLiteral("importe.mld")), resauve = env.chemin(QStringLiteral("resauve.mld"));
    Resultat r = lance({QStringLiteral("txt2mld"), texte, importe});
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    r = lance({QStringLiteral("mld-resave"), importe, resauve});
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    QCOMPARE(EnvironnementTest::litOctets(resauve), EnvironnementTest::litOctets(importe));
    const QStringList index = decrit(litFichesMLD(resauve), false).filter(QStringLiteral("CLE"));
    QCOMPARE(index, (QStringList{QStringLiteral("CLE Client.IX_DIX (NUM) 1"), QStringLiteral("CLE Client.IX_MOINS (NUM) 0")}));

    // The same numbers in a .mld file load as the same flags.
    const QString mld = env.chemin(QStringLiteral("flags.mld"));
    QVERIFY(EnvironnementTest::ecritOctets(
        mld, encodeFichesMLD({ficheRecord(QStringLiteral("Client"), 100, 100),
                              ficheAttribut(QStringLiteral("Client"), QStringLiteral("NUM"), QStringLiteral("Num "), 6, QStringLiteral("**")),
                              ficheIndex(QStringLiteral("Client"), QStringLiteral("IX_DIX"), {QStringLiteral("NUM")}, 10),
                              ficheIndex(QStringLiteral("Client"), QStringLiteral("IX_MOINS"), {QStringLiteral("NUM")}, -1)})));
    r = lance({QStringLiteral("mld-resave"), mld, resauve});
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    QCOMPARE(decrit(litFichesMLD(resauve), false).filter(QStringLiteral("CLE")), index);
  }
};

ZO_TEST_GUILESS_MAIN(TstDriverLogique)
#include "tst_driver.moc"
