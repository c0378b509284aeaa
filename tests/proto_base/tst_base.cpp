// The database of the logical model: built by the driver as an outside
// check runs it and opened by the sqlite3 program, its trace line by line,
// the question before an existing database is replaced, an engine error
// midway and an identifier of two attributes.

#include <QDir>
#include <QFile>
#include <QTest>

#include "etatacgen.h"
#include "etatacmaq.h"
#include "golden.h"
#include "outilsproto.h"
#include "principal.h"
#include "texte.h"

using namespace zo;
using namespace zo::proto;
using namespace zo::test;

namespace {

using Resultat = EnvironnementTest::ResultatDriver;

// Every type code (Char 255 and 256, an unknown code), an identifier, a
// foreign key, a unique index of two columns, and an index of the other
// table.
QList<FicheMLD> modeleGestion() {
  const QString client = QStringLiteral("CLIENT"), commande = QStringLiteral("COMMANDE");
  return {ficheTable(commande),
          ficheAttribut(commande, QStringLiteral("NUMERO"), QStringLiteral("Long"), 9, QStringLiteral("**")),
          ficheAttribut(commande, QStringLiteral("CLIENT"), QStringLiteral("Long"), 9, QStringLiteral("* ")),
          ficheAttribut(commande, QStringLiteral("DATECDE"), QStringLiteral("Date"), 8),
          ficheAttribut(commande, QStringLiteral("MONTANT"), QStringLiteral("Num "), 9),
          ficheTable(client),
          ficheAttribut(client, QStringLiteral("ID"), QStringLiteral("Long"), 9, QStringLiteral("**")),
          ficheAttribut(client, QStringLiteral("NOM"), QStringLiteral("Char"), 30),
          ficheAttribut(client, QStringLiteral("PRENOM"), QStringLiteral("Char"), 20),
          ficheAttribut(client, QStringLiteral("NOTE"), QStringLiteral("Char"), 255),
          ficheAttribut(client, QStringLiteral("REMARQUE"), QStringLiteral("Char"), 256),
          ficheAttribut(client, QStringLiteral("ACTIF"), QStringLiteral("Bool"), 1),
          ficheAttribut(client, QStringLiteral("SOLDE"), QStringLiteral("Num "), 9),
          ficheAttribut(client, QStringLiteral("AGE"), QStringLiteral("Int "), 3),
          ficheAttribut(client, QStringLiteral("POIDS"), QStringLiteral("Real"), 6),
          ficheAttribut(client, QStringLiteral("TAUX"), QStringLiteral("Dbl "), 8),
          ficheAttribut(client, QStringLiteral("NE"), QStringLiteral("Date"), 8),
          ficheAttribut(client, QStringLiteral("DIVERS"), QStringLiteral("Blob"), 10),
          ficheIndex(client, QStringLiteral("IX_NOM"), {QStringLiteral("NOM"), QString(), QStringLiteral("PRENOM")}, 1),
          ficheIndex(commande, QStringLiteral("IX_DATE"), {QStringLiteral("DATECDE")}, 0)};
}

// The sqlite3 program's answer to a command on a database, or a mark of
// its failure.
QString sqlite3(const QString &base, const QString &commande) {
  QString sortie;
  if (!EnvironnementTest::lanceProgramme(QStringLiteral("sqlite3"), {base, commande}, &sortie))
    return QStringLiteral("<sqlite3 refused: %1>").arg(commande);
  return sortie;
}

// A logical model opened as the workbench opens it, its folder current.
struct Atelier {
  explicit Atelier(const QString &mld) {
    etat.modele.CheminModele = etat.modele.entreDansDossier(mld);
    ouvert = etat.OuvreModeleLogique();
  }
  EtatAcMaq etat;
  bool ouvert = false;
};

}  // namespace

class TstBase : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void sqlite3ReadsTheSchemaAndTheTrace() {
    EnvironnementTest env;
    GardeDossier garde;
    // A dotted folder: the extension is cut in the file name only.
    const QString dossier = env.chemin(QStringLiteral("v1.0"));
    QDir().mkpath(dossier);
    QVERIFY(ecritModele(QDir(dossier).filePath(QStringLiteral("Gestion.MLD")), modeleGestion()));
    const Resultat r =
        EnvironnementTest::lanceDriver({QStringLiteral("vbbase"), QDir(dossier).filePath(QStringLiteral("Gestion.MLD")),
                                        QStringLiteral("--trace"), QStringLiteral("--access"), QStringLiteral("1")});
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    COMPARE_GOLDEN(r.sortie.toUtf8(), EnvironnementTest::fixture(QStringLiteral("proto_base/gestion.trace")));

    const QString base = QDir(dossier).filePath(QStringLiteral("gestion.mdb"));
    QVERIFY(QFileInfo::exists(base));
    const QString schema = sqlite3(base, QStringLiteral(".schema"));
    COMPARE_GOLDEN(schema.toUtf8(), EnvironnementTest::fixture(QStringLiteral("proto_base/gestion.schema")));
    QCOMPARE(sqlite3(base, QStringLiteral("PRAGMA user_version;")), QStringLiteral("1\n"));
    // The unique index of two columns and the key hold.
    QCOMPARE(sqlite3(base, QStringLiteral("INSERT INTO CLIENT (ID, NOM, PRENOM) VALUES (1, 'A', 'B'), (2, 'A', 'C');")),
             QString());
    QVERIFY(sqlite3(base, QStringLiteral("INSERT INTO CLIENT (ID, NOM, PRENOM) VALUES (3, 'A', 'B');"))
                .startsWith(QLatin1String("<")));
    QVERIFY(
        sqlite3(base, QStringLiteral("INSERT INTO CLIENT (ID, NOM) VALUES (1, 'Z');")).startsWith(QLatin1String("<")));

    // Again with Access 2.0, without trace: the old database is replaced
    // after the question's first answer.
    const Resultat r2 =
        EnvironnementTest::lanceDriver({QStringLiteral("vbbase"), QDir(dossier).filePath(QStringLiteral("gestion.mld")),
                                        QStringLiteral("--reponses"), QStringLiteral("o")});
    QVERIFY2(r2.code == 0, qPrintable(r2.erreurs));
    QCOMPARE(r2.sortie, QString());
    QCOMPARE(sqlite3(base, QStringLiteral("PRAGMA user_version;")), QStringLiteral("2\n"));
    QCOMPARE(sqlite3(base, QStringLiteral("SELECT COUNT(*) FROM CLIENT;")), QStringLiteral("0\n"));
  }

  void driverRefusalsAndBadArguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("erreur");
    const QString modele = QStringLiteral("@/stock.mld");
    QTest::newRow("no model") << QStringList{QStringLiteral("--trace")} << 2 << QStringLiteral("usage");
    QTest::newRow("access 3") << QStringList{modele, QStringLiteral("--access"), QStringLiteral("3")} << 2
                              << QStringLiteral("usage");
    QTest::newRow("unknown option") << QStringList{modele, QStringLiteral("--vite")} << 2 << QStringLiteral("usage");
    QTest::newRow("bad answer") << QStringList{modele, QStringLiteral("--reponses"), QStringLiteral("peut-être")} << 2
                                << QStringLiteral("usage");
    QTest::newRow("missing model") << QStringList{QStringLiteral("@/absent.mld")} << 1
                                   << QStringLiteral("Fichier MPT inexistant !");
    QTest::newRow("answer no") << QStringList{modele, QStringLiteral("--reponses"), QStringLiteral("n")} << 1
                               << QStringLiteral("La base STOCK.MDB existe déjà !\nVoulez-vous la recréer ?");
    QTest::newRow("no such folder") << QStringList{modele, QStringLiteral("--dossier"), QStringLiteral("@/absent/")}
                                    << 1
                                    << QStringLiteral("Impossible de construire la base @/absent/stock.mdb\n"
                                                      "Message du moteur de base : 14 unable to open database file");
  }

  void driverRefusalsAndBadArguments() {
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, erreur);
    EnvironnementTest env;
    QVERIFY(ecritModele(env.chemin(QStringLiteral("stock.mld")), modeleStock()));
    QVERIFY(EnvironnementTest::ecritOctets(env.chemin(QStringLiteral("stock.mdb")), "ancienne"));
    for (QString &a : arguments) a.replace(QLatin1Char('@'), env.dossier());
    erreur.replace(QLatin1Char('@'), env.dossier());
    const Resultat r = EnvironnementTest::lanceDriver(QStringList{QStringLiteral("vbbase")} + arguments);
    QCOMPARE(r.code, code);
    QVERIFY2(r.erreurs.contains(erreur), qPrintable(r.erreurs));
    QCOMPARE(EnvironnementTest::litOctets(env.chemin(QStringLiteral("stock.mdb"))), QByteArray("ancienne"));
  }

  void anExistingDatabaseIsReplacedOnlyAfterYes() {
    EnvironnementTest env;
    GardeDossier garde;
    QVERIFY(ecritModele(env.chemin(QStringLiteral("stock.mld")), modeleStock()));
    // Found whatever the case of its name, as on the system it was made for.
    const QString ancienne = env.chemin(QStringLiteral("STOCK.MDB"));
    QVERIFY(EnvironnementTest::ecritOctets(ancienne, "ancienne"));
    QVERIFY(EnvironnementTest::ecritOctets(env.chemin(QStringLiteral("stock.ldb")), "verrou"));
    QVERIFY(EnvironnementTest::ecritOctets(env.chemin(QStringLiteral("stock.mdb-journal")), "journal"));
    Atelier atelier(env.chemin(QStringLiteral("stock.mld")));
    QVERIFY(atelier.ouvert);
    EtatAcgen acgen(atelier.etat.modele, env.dossier());
    acgen.Form_Load();
    auto &p = env.plateforme();

    p.reponses.enqueue(vbNo);
    QCOMPARE(acgen.Cmd_Import_Click(), IssueBase::Refusee);
    QCOMPARE(p.messages.size(), 1);
    QCOMPARE(p.messages[0].texte, QStringLiteral("La base STOCK.MDB existe déjà !\nVoulez-vous la recréer ?"));
    QCOMPARE(p.messages[0].style, int(vbYesNo | vbExclamation));
    QCOMPARE(p.messages[0].titre, QStringLiteral("Contrôle existence"));
    QVERIFY(!acgen.ferme);
    QVERIFY(acgen.PanelVisible && acgen.Cmd_ImportEnabled);
    QCOMPARE(EnvironnementTest::litOctets(ancienne), QByteArray("ancienne"));
    QVERIFY(QFileInfo::exists(env.chemin(QStringLiteral("stock.ldb"))));
    QCOMPARE(atelier.etat.modele.NomBaseAccess, QStringLiteral("stock.mdb"));

    p.reponses.enqueue(vbYes);
    QCOMPARE(acgen.Cmd_Import_Click(), IssueBase::Construite);
    QCOMPARE(p.messages.size(), 2);
    QVERIFY(acgen.ferme);
    QVERIFY(!p.sablier);
    QVERIFY(!atelier.etat.modele.GenerationEnCours);
    for (const char *parti : {"STOCK.MDB", "stock.ldb", "stock.mdb-journal"})
      QVERIFY2(!QFileInfo::exists(env.chemin(QLatin1String(parti))), parti);
    QCOMPARE(sqlite3(env.chemin(QStringLiteral("stock.mdb")),
                     QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name;")),
             QStringLiteral("ARTICLE\nFAMILLE\n"));
  }

  void anEngineErrorKeepsTheTablesBuiltBefore() {
    EnvironnementTest env;
    GardeDossier garde;
    // Tables are built in alphabetical order: AVANT, then ERREUR (its index
    // names a column it lacks), then ZAPRES, never reached.
    QVERIFY(
        ecritModele(env.chemin(QStringLiteral("erreur.mld")),
                    {ficheTable(QStringLiteral("ZAPRES")), ficheAttribut(QStringLiteral("ZAPRES"), QStringLiteral("Z")),
                     ficheTable(QStringLiteral("ERREUR")), ficheAttribut(QStringLiteral("ERREUR"), QStringLiteral("E")),
                     ficheTable(QStringLiteral("AVANT")), ficheAttribut(QStringLiteral("AVANT"), QStringLiteral("A")),
                     ficheIndex(QStringLiteral("ERREUR"), QStringLiteral("IX_E"), {QStringLiteral("ABSENTE")}, 0)}));
    Atelier atelier(env.chemin(QStringLiteral("erreur.mld")));
    QVERIFY(atelier.ouvert);
    EtatAcgen acgen(atelier.etat.modele, env.dossier());
    acgen.Form_Load();
    acgen.Coche = true;
    QCOMPARE(acgen.Cmd_Import_Click(), IssueBase::Erreur);
    const auto &p = env.plateforme();
    QCOMPARE(p.messages.size(), 1);
    QCOMPARE(p.messages[0].texte, QStringLiteral("Impossible de construire la base ") + env.chemin(QStringLiteral("erreur.mdb")) +
                                      QStringLiteral("\nMessage du moteur de base : 1 no such column: ABSENTE"));
    QCOMPARE(p.messages[0].style, int(vbCritical));
    QVERIFY(p.messages[0].titre.isEmpty());
    QVERIFY(acgen.ferme && acgen.PanelVisible && !acgen.Etiquette1Visible && !acgen.Etiquette2Visible &&
            !acgen.Etiquette3Visible);
    QVERIFY(!p.sablier && !atelier.etat.modele.GenerationEnCours);
    QCOMPARE(atelier.etat.modele.Journal.lignes().last(),
             QStringLiteral(" 1=>  IX_E             +ABSENTE False False"));
    QCOMPARE(sqlite3(env.chemin(QStringLiteral("erreur.mdb")),
                     QStringLiteral("SELECT name FROM sqlite_master ORDER BY name;")),
             QStringLiteral("AVANT\n"));
  }

  void anIdentifierOfTwoAttributesIsOneKey() {
    EnvironnementTest env;
    GardeDossier garde;
    const QString ligne = QStringLiteral("LIGNE");
    QVERIFY(ecritModele(
        env.chemin(QStringLiteral("cde.mld")),
        {ficheTable(ligne),
         ficheAttribut(ligne, QStringLiteral("NUMCDE"), QStringLiteral("Long"), 9, QStringLiteral("**")),
         ficheAttribut(ligne, QStringLiteral("NUMLIG"), QStringLiteral("Int "), 3, QStringLiteral("**")),
         ficheAttribut(ligne, QStringLiteral("ARTICLE"), QStringLiteral("Char"), 8, QStringLiteral("* ")),
         ficheAttribut(ligne, QStringLiteral("QTE"), QStringLiteral("Int "), 3), ficheTable(QStringLiteral("ARTICLE")),
         ficheAttribut(QStringLiteral("ARTICLE"), QStringLiteral("REF"), QStringLiteral("Char"), 8,
                       QStringLiteral("**")),
         // One index name in two tables: the second is named after its table,
         // as is an index named like a table in another letter case.
         ficheIndex(QStringLiteral("ARTICLE"), QStringLiteral("IX_REF"), {QStringLiteral("REF")}, 0),
         ficheIndex(ligne, QStringLiteral("IX_REF"), {QStringLiteral("ARTICLE")}, 0),
         ficheIndex(ligne, QStringLiteral("article"), {QStringLiteral("QTE")}, 0)}));
    const Resultat r = EnvironnementTest::lanceDriver(
        {QStringLiteral("vbbase"), env.chemin(QStringLiteral("cde.mld")), QStringLiteral("--trace")});
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    const QStringList trace = r.sortie.split(QLatin1Char('\n'));
    const int index = int(trace.lastIndexOf(QStringLiteral("INDEX: ")));
    QCOMPARE(trace.mid(index + 1),
             QStringList({QStringLiteral(" 1=>  LIGNE1 +NUMCDE;+NUMLIG True True"),
                          QStringLiteral(" 2=>  LIGNE2 ARTICLE False False"),
                          QStringLiteral(" 3=>  article          +QTE False False"),
                          QStringLiteral(" 4=>  IX_REF           +ARTICLE False False"), QString()}));
    const QString base = env.chemin(QStringLiteral("cde.mdb"));
    QCOMPARE(
        sqlite3(base, QStringLiteral(
                          "SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL ORDER BY name;")),
        QStringLiteral("ARTICLE1\nIX_REF\nLIGNE.IX_REF\nLIGNE.article\nLIGNE1\nLIGNE2\n"));
    QCOMPARE(sqlite3(base, QStringLiteral("INSERT INTO LIGNE (NUMCDE, NUMLIG) VALUES (1, 1), (1, 2), (2, 1);")),
             QString());
    QVERIFY(sqlite3(base, QStringLiteral("INSERT INTO LIGNE (NUMCDE, NUMLIG) VALUES (1, 2);"))
                .startsWith(QLatin1String("<")));
    QCOMPARE(sqlite3(base, QStringLiteral("SELECT name FROM pragma_index_info('LIGNE1');")),
             QStringLiteral("NUMCDE\nNUMLIG\n"));
  }

  void aModelWithoutTablesGivesAnEmptyDatabase() {
    EnvironnementTest env;
    GardeDossier garde;
    QVERIFY(ecritModele(env.chemin(QStringLiteral("vide.mld")), {}));
    Atelier atelier(env.chemin(QStringLiteral("vide.mld")));
    QVERIFY(atelier.ouvert);
    // A version the dialog has no option for selects none: format 2.
    atelier.etat.modele.VersionCible = QStringLiteral("999");
    EtatAcgen acgen(atelier.etat.modele, env.dossier());
    acgen.Form_Load();
    QVERIFY(!acgen.Version[0] && !acgen.Version[1]);
    QCOMPARE(acgen.Cmd_Import_Click(), IssueBase::Construite);
    QCOMPARE(sqlite3(env.chemin(QStringLiteral("vide.mdb")), QStringLiteral(".schema")), QString());
    QCOMPARE(sqlite3(env.chemin(QStringLiteral("vide.mdb")), QStringLiteral("PRAGMA user_version;")),
             QStringLiteral("2\n"));
    QVERIFY(atelier.etat.modele.Journal.lignes().isEmpty());
  }
};

ZO_TEST_GUILESS_MAIN(TstBase)
#include "tst_base.moc"
