// The database of the logical model: built by the driver as an outside
// check runs it and opened by the sqlite3 program, its trace line by line,
// the question before an existing database is replaced, a rebuild killed
// at every moment, an engine error midway, an identifier of two
// attributes, and a folder that cannot take the base.

#include <QDir>
#include <QFile>
#include <QTest>

#include <QScopeGuard>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "etatacgen.h"
#include "etatacmaq.h"
#include "fichiers.h"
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

// An engine that hands every call to the suite's own and counts, before
// and after each, one moment of the build; at moment `fatal` the process
// is killed, as a user or a power cut would kill it.
class MoteurMortel : public MoteurBase {
 public:
  MoteurMortel(int &moment, int fatal) : moment_(moment), fatal_(fatal) {}
  bool creeBase(const QString &chemin, const QString &langue, int options) override {
    return autour([&] { return moteur_->creeBase(chemin, langue, options); });
  }
  bool ajouteTable(const TableDefinie &table) override {
    return autour([&] { return moteur_->ajouteTable(table); });
  }
  bool valide() override {
    return autour([&] { return moteur_->valide(); });
  }
  void ferme() override {
    autour([&] {
      moteur_->ferme();
      return true;
    });
  }
  ErreurMoteur erreur() const override { return moteur_->erreur(); }

  // One moment more: the process dies when it is the fatal one.
  static void instant(int &moment, int fatal) {
    if (++moment == fatal) ::raise(SIGKILL);
  }

 private:
  template <typename F>
  bool autour(F appel) {
    instant(moment_, fatal_);
    const bool ok = appel();
    instant(moment_, fatal_);
    return ok;
  }
  std::unique_ptr<MoteurBase> moteur_ = moteurSQLite();
  int &moment_;
  int fatal_;
};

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
    QCOMPARE(p.messages[0].style, int(vbYesNo | vbExclamation | vbDefaultButton2));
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

  // A rebuild killed at each moment of its run (every repaint, before and
  // after every call of the engine: creating, each table, writing,
  // closing, and once the new base is in place) leaves at the base's name
  // the old base, byte for byte, or the complete new one, never an empty
  // base or a journal beside it; the next complete run removes the
  // temporaries the killed ones left.
  void aRebuildKilledAtAnyMomentKeepsTheOldBaseOrTheNewOne() {
    EnvironnementTest env;
    GardeDossier garde;
    QVERIFY(ecritModele(env.chemin(QStringLiteral("stock.mld")), modeleStock()));
    Atelier atelier(env.chemin(QStringLiteral("stock.mld")));
    QVERIFY(atelier.ouvert);
    const QString base = env.chemin(QStringLiteral("stock.mdb"));
    // The old base: the same tables, in the format of Access 1.0.
    {
      EtatAcgen acgen(atelier.etat.modele, env.dossier());
      acgen.Version = {true, false};
      QCOMPARE(acgen.Cmd_Import_Click(), IssueBase::Construite);
    }
    const QByteArray ancienne = EnvironnementTest::litOctets(base);
    QVERIFY(!ancienne.isEmpty());
    const auto nouvelleComplete = [&] {
      return sqlite3(base, QStringLiteral("PRAGMA integrity_check; PRAGMA user_version; "
                                          "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name;")) ==
             QStringLiteral("ok\n2\nARTICLE\nFAMILLE\n");
    };
    const auto temporaires = [&env] {
      return QDir(env.dossier()).entryList({QStringLiteral("*~zo*")}, QDir::Files | QDir::Hidden);
    };
    int gardees = 0, remplacees = 0;
    bool fini = false, restes = false;
    for (int fatal = 1; !fini && fatal < 200; ++fatal) {
      QVERIFY(EnvironnementTest::ecritOctets(base, ancienne));
      env.plateforme().reponses.clear();
      env.plateforme().reponses.enqueue(vbYes);
      const pid_t fils = ::fork();
      QVERIFY(fils >= 0);
      if (fils == 0) {
        int moment = 0;
        EtatAcgen acgen(atelier.etat.modele, env.dossier());
        acgen.Version = {false, true};
        acgen.rafraichit = [&moment, fatal] { MoteurMortel::instant(moment, fatal); };
        acgen.fabriqueMoteur = [&moment, fatal] { return std::make_unique<MoteurMortel>(moment, fatal); };
        ::_exit(acgen.Cmd_Import_Click() == IssueBase::Construite ? 0 : 1);
      }
      int statut = 0;
      QCOMPARE(::waitpid(fils, &statut, 0), fils);
      fini = !WIFSIGNALED(statut);
      if (fini) QCOMPARE(WEXITSTATUS(statut), 0);
      QVERIFY2(!QFileInfo::exists(base + QStringLiteral("-journal")), qPrintable(QString::number(fatal)));
      restes = restes || !temporaires().isEmpty();
      if (EnvironnementTest::litOctets(base) == ancienne) {
        QVERIFY2(!fini, "a complete run kept the old base");
        ++gardees;
      } else {
        QVERIFY2(nouvelleComplete(), qPrintable(QStringLiteral("killed at moment %1").arg(fatal)));
        ++remplacees;
      }
    }
    QVERIFY(fini);
    // Killed before the new base was in place, and after.
    QVERIFY(gardees > 5);
    QVERIFY(remplacees > 1);
    // The killed runs left temporaries; the last, complete, removed them.
    QVERIFY(restes);
    QCOMPARE(temporaires(), QStringList());
  }

  // The engine refusing a table midway keeps the old base whole: the new
  // one, not complete, is dropped with its temporary.
  void anEngineErrorKeepsTheOldBase() {
    EnvironnementTest env;
    GardeDossier garde;
    QVERIFY(ecritModele(env.chemin(QStringLiteral("erreur.mld")),
                        {ficheTable(QStringLiteral("AVANT")), ficheAttribut(QStringLiteral("AVANT"), QStringLiteral("A")),
                         ficheTable(QStringLiteral("ERREUR")), ficheAttribut(QStringLiteral("ERREUR"), QStringLiteral("E")),
                         ficheIndex(QStringLiteral("ERREUR"), QStringLiteral("IX_E"), {QStringLiteral("ABSENTE")}, 0)}));
    QVERIFY(EnvironnementTest::ecritOctets(env.chemin(QStringLiteral("erreur.mdb")), "ancienne"));
    Atelier atelier(env.chemin(QStringLiteral("erreur.mld")));
    QVERIFY(atelier.ouvert);
    EtatAcgen acgen(atelier.etat.modele, env.dossier());
    env.plateforme().reponses.enqueue(vbYes);
    QCOMPARE(acgen.Cmd_Import_Click(), IssueBase::Erreur);
    QCOMPARE(env.plateforme().messages.last().texte,
             QStringLiteral("Impossible de construire la base ") + env.chemin(QStringLiteral("erreur.mdb")) +
                 QStringLiteral("\nMessage du moteur de base : 1 no such column: ABSENTE"));
    QCOMPARE(EnvironnementTest::litOctets(env.chemin(QStringLiteral("erreur.mdb"))), QByteArray("ancienne"));
    QCOMPARE(QDir(env.dossier()).entryList(QDir::Files | QDir::Hidden),
             QStringList({QStringLiteral("erreur.mdb"), QStringLiteral("erreur.mld")}));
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

  void aTableWithoutFieldsIsRefusedAsTheEngineSaysIt() {
    EnvironnementTest env;
    GardeDossier garde;
    QVERIFY(ecritModele(env.chemin(QStringLiteral("vide.mld")),
                        {ficheTable(QStringLiteral("ARTICLE")), ficheTable(QStringLiteral("CLIENT")),
                         ficheAttribut(QStringLiteral("CLIENT"), QStringLiteral("C"))}));
    Atelier atelier(env.chemin(QStringLiteral("vide.mld")));
    QVERIFY(atelier.ouvert);
    EtatAcgen acgen(atelier.etat.modele, env.dossier());
    acgen.Form_Load();
    QCOMPARE(acgen.Cmd_Import_Click(), IssueBase::Erreur);
    const auto &p = env.plateforme();
    QCOMPARE(p.messages.size(), 1);
    QCOMPARE(p.messages[0].texte, QStringLiteral("Impossible de construire la base ") + env.chemin(QStringLiteral("vide.mdb")) +
                                      QStringLiteral("\nMessage du moteur de base : 3264 No field defined--cannot "
                                                     "append TableDef or Index."));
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
  // A folder that cannot take the base is told with the system's reason in
  // French after the engine's number and words, never a number 0: a missing
  // folder, a folder that refuses new files (for the superuser, whom no
  // rights stop, an immutable one), a disk that fills during the build (a
  // tiny file system, filled first; skipped where none can be mounted).
  // The old base stays whole and nothing is left beside it. Last: it puts
  // the process's reasons in French.
  void aFolderThatCannotTakeTheBaseTellsTheSystemsReason_data() {
    QTest::addColumn<QString>("cas");
    QTest::addColumn<int>("numero");  // the system's error
    QTest::addColumn<QString>("moteur");
    const QString ouverture = QStringLiteral("14 unable to open database file");
    QTest::newRow("missing folder") << QStringLiteral("absent") << ENOENT << ouverture;
    QTest::newRow("read-only folder") << QStringLiteral("verrouille") << (::geteuid() == 0 ? EPERM : EACCES)
                                      << ouverture;
    QTest::newRow("full disk") << QStringLiteral("plein") << ENOSPC << QStringLiteral("13 database or disk is full");
  }
  void aFolderThatCannotTakeTheBaseTellsTheSystemsReason() {
    QFETCH(QString, cas);
    QFETCH(int, numero);
    QFETCH(QString, moteur);
    installeTraductionQt();
    EnvironnementTest env;
    GardeDossier garde;
    QVERIFY(ecritModele(env.chemin(QStringLiteral("stock.mld")), modeleStock()));
    const QString dossier = env.chemin(QStringLiteral("bases"));
    const QString base = QDir(dossier).filePath(QStringLiteral("stock.mdb"));
    bool monte = false, verrouille = false;
    const auto remet = qScopeGuard([&] {
      if (verrouille) EnvironnementTest::verrouilleDossier(dossier, false);
      if (monte) ::umount2(QFile::encodeName(dossier).constData(), MNT_DETACH);
    });
    QStringList fichiers;  // what the folder holds before and after
    if (cas != QLatin1String("absent")) {
      QVERIFY(QDir().mkpath(dossier));
      if (cas == QLatin1String("plein")) {
        if (::mount("tmpfs", QFile::encodeName(dossier).constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0)
          QSKIP("no small file system can be mounted here");
        monte = true;
      }
      QVERIFY(EnvironnementTest::ecritOctets(base, "ancienne"));
      fichiers << QStringLiteral("stock.mdb");
      if (cas == QLatin1String("verrouille")) {
        verrouille = EnvironnementTest::verrouilleDossier(dossier, true);
        if (!verrouille) QSKIP("this machine cannot make a folder refuse new files");
      } else {
        // The rest of the disk taken, to its last byte.
        QFile plein(QDir(dossier).filePath(QStringLiteral("remplissage")));
        QVERIFY(plein.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray bloc(4096, 'x');
        while (plein.write(bloc) == bloc.size()) {
        }
        while (plein.write("x", 1) == 1) {
        }
        fichiers.prepend(QStringLiteral("remplissage"));
      }
    }
    Atelier atelier(env.chemin(QStringLiteral("stock.mld")));
    QVERIFY(atelier.ouvert);
    EtatAcgen acgen(atelier.etat.modele, dossier);
    acgen.Form_Load();
    if (!fichiers.isEmpty()) env.plateforme().reponses.enqueue(vbYes);
    QCOMPARE(acgen.Cmd_Import_Click(), IssueBase::Erreur);
    const QString raison = raisonSysteme(numero);
    QVERIFY2(raison != QString::fromLocal8Bit(std::strerror(numero)), qPrintable(raison));  // in French
    QCOMPARE(env.plateforme().messages.last().texte, QStringLiteral("Impossible de construire la base ") + base +
                                                         QStringLiteral("\nMessage du moteur de base : ") + moteur +
                                                         QLatin1Char('\n') + raison);
    QCOMPARE(env.plateforme().messages.last().style, int(vbCritical));
    QCOMPARE(QDir(dossier).entryList(QDir::Files | QDir::Hidden | QDir::System), fichiers);
    if (!fichiers.isEmpty()) QCOMPARE(EnvironnementTest::litOctets(base), QByteArray("ancienne"));
  }
};

ZO_TEST_GUILESS_MAIN(TstBase)
#include "tst_base.moc"
