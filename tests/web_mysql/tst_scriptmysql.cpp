// The web generator's MySQL script: golden scripts and clipboard texts of
// the driver under every option combination, the product tables as the
// settings say, and the dialog GenMySql run headless on the scripted
// platform (names, refusals, the replace question, the clipboard, the
// editor).

#include <QDir>
#include <QRegularExpression>
#include <QTest>

#include "environnement.h"
#include "etatgenmysql.h"
#include "fichesmld.h"
#include "fichiers.h"
#include "golden.h"
#include "litteral.h"
#include "modele.h"
#include "pdfrenomme.h"
#include "principal.h"
#include "profil.h"
#include "scriptmysql.h"
#include "texte.h"

using namespace zo;
using namespace zo::web;
using namespace zo::web::essai;

namespace {

using zo::utf8;

const QRegularExpression &motifHache() {
  static const QRegularExpression m(QStringLiteral("\\$2y\\$10\\$[./A-Za-z0-9]{53}"));
  return m;
}

QByteArray masque(QByteArray octets) {
  QString t = QString::fromLatin1(octets);
  t.replace(motifHache(), QStringLiteral("<hash>"));
  return t.toLatin1();
}

// Compares with a golden file of tests/fixtures/web_mysql (ZO_MAJ_GOLDEN=1
// rewrites it).
void compareDore(const QByteArray &obtenu, const QString &nom) {
  COMPARE_GOLDEN(obtenu, EnvironnementTest::fixture(QStringLiteral("web_mysql/") + nom));
}

// Whether PHP's password_verify accepts the password for the hash.
bool verifiePhp(const QString &motDePasse, const QString &hache) {
  return EnvironnementTest::lanceProgramme(
      QStringLiteral("php"),
      {QStringLiteral("-r"), QStringLiteral("exit(password_verify($argv[1], $argv[2]) ? 0 : 1);"), motDePasse, hache});
}

QString ecritModele(const EnvironnementTest &env, const QString &nom, const QList<FicheMLD> &fiches) {
  const QString chemin = env.chemin(nom);
  EnvironnementTest::ecritOctets(chemin, encodeFichesMLD(zo::test::avecTables(fiches)));
  return chemin;
}

// A column line of the script: the name in its field, the type from column 27.
QString ligne(const QString &nom, const QString &reste) { return QStringLiteral("     ") + aLargeur(nom, 16) + QStringLiteral("     ") + reste; }

ReglagesMySql reglages(const QString &utilisateurs, bool compteurs) {
  ReglagesMySql r;
  r.Utilisateurs = utilisateurs;
  r.Compteurs = compteurs;
  r.hache = [](const QString &) { return QStringLiteral("HASH"); };
  return r;
}

// The shared clashes and the web's own: a column named like zocase_cpt.
QList<zo::test::ModeleEnDouble> modelesEnDoubleWeb() {
  using zo::test::ficheAttribut;
  QList<zo::test::ModeleEnDouble> cas = zo::test::modelesColonnesEnDouble();
  cas.append({"zocase_cpt column",
              {zo::test::ficheRecord(utf8("client")), ficheAttribut(utf8("client"), utf8("num"), utf8("Long"), 0, utf8("**")),
               ficheAttribut(utf8("client"), utf8("Zocase_CPT"), utf8("Int "), 0)},
              utf8("- client : Zocase_CPT (nom de la colonne que Zo Case ajoute à chaque table)")});
  return cas;
}

}  // namespace

class TstScriptMySql : public QObject {
  Q_OBJECT
 private:
  EnvironnementTest env_;
  QString modele_;

  // A fresh folder and a dialog loaded on it.
  QString dossier(const QString &nom) {
    QDir(env_.dossier()).mkpath(nom);
    return env_.chemin(nom);
  }

 private Q_SLOTS:
  void initTestCase() {
    reglePreferences(QStringLiteral("Oui"), QStringLiteral("Oui"));
    modele_ = ecritModele(env_, QStringLiteral("CLIENTS.mld"), modeleClients());
  }
  void init() { env_.plateforme().oublie(); }

  void goldenScriptsUnderEveryOptionCombination_data() {
    QTest::addColumn<QString>("bits");  // base, tables, index, suppressions
    for (int n = 0; n < 16; ++n) {
      const QString bits = QStringLiteral("%1").arg(n, 4, 2, QLatin1Char('0'));
      QTest::newRow(qPrintable(bits)) << bits;
    }
  }
  void goldenScriptsUnderEveryOptionCombination() {
    QFETCH(QString, bits);
    static const char *noms[] = {"base", "tables", "index", "suppressions"};
    QStringList arguments = {QStringLiteral("web-mysql"), modele_, env_.chemin(QStringLiteral("s.sql")),
                             QStringLiteral("--presse-papiers=") + env_.chemin(QStringLiteral("pp.txt"))};
    for (int i = 0; i < 4; ++i)
      arguments << (bits[i] == QLatin1Char('1') ? QStringLiteral("--") : QStringLiteral("--sans-")) + QLatin1String(noms[i]);
    const auto r = EnvironnementTest::lanceDriver(arguments);
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    QCOMPARE(r.sortie.trimmed(), env_.chemin(QStringLiteral("s.sql")));
    const QByteArray script = EnvironnementTest::litOctets(env_.chemin(QStringLiteral("s.sql")));
    const QByteArray pp = EnvironnementTest::litOctets(env_.chemin(QStringLiteral("pp.txt")));
    compareDore(masque(script), QStringLiteral("clients-%1.sql").arg(bits));
    compareDore(masque(pp), QStringLiteral("clients-%1.txt").arg(bits));
    // The hash is PHP's own, of the default password, in file and clipboard.
    const bool utilisateur = bits[1] == QLatin1Char('1');
    const auto m = motifHache().match(QString::fromLatin1(script));
    QCOMPARE(m.hasMatch(), utilisateur);
    if (utilisateur && bits == QLatin1String("1110")) {
      QVERIFY(QString::fromLatin1(pp).contains(m.captured()));
      QVERIFY2(verifiePhp(QStringLiteral("lumo"), m.captured()), "password_verify refuses the hash (php8.2-cli?)");
      QVERIFY(!verifiePhp(QStringLiteral("zo"), m.captured()));
    }
  }

  void driverRefusalsAndUsage() {
    auto r = EnvironnementTest::lanceDriver({QStringLiteral("web-mysql"), env_.chemin(QStringLiteral("absent.mld")),
                                             env_.chemin(QStringLiteral("x.sql"))});
    QCOMPARE(r.code, 1);
    QVERIFY(r.erreurs.contains(utf8("Schéma source inexistant !")));
    QVERIFY(!QFile::exists(env_.chemin(QStringLiteral("x.sql"))));
    r = EnvironnementTest::lanceDriver({QStringLiteral("web-mysql"), modele_, env_.chemin(QStringLiteral("x.sql")),
                                        QStringLiteral("--vite")});
    QCOMPARE(r.code, 2);
    r = EnvironnementTest::lanceDriver({QStringLiteral("web-mysql"), modele_,
                                        env_.chemin(QStringLiteral("pas-de-dossier/x.sql"))});
    QCOMPARE(r.code, 1);
    QVERIFY(r.erreurs.contains(utf8("Impossible d'écrire le script ")));
  }

  // A table with two columns of one name, or a model column named like the
  // zocase_cpt every table gets: the script and every site are refused with
  // the message naming them, and nothing is written.
  void duplicateColumnsAreRefusedAndNothingIsWritten_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("cas");
    const auto cas = modelesEnDoubleWeb();
    for (const char *operation : {"web-mysql", "web-site", "web-query", "shop"})
      for (int i = 0; i < cas.size(); ++i)
        QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(operation), QLatin1String(cas[i].cas))))
            << QString::fromLatin1(operation) << i;
  }
  void duplicateColumnsAreRefusedAndNothingIsWritten() {
    QFETCH(QString, operation);
    QFETCH(int, cas);
    const zo::test::ModeleEnDouble c = modelesEnDoubleWeb()[cas];
    const QString &ligne = c.ligne;
    static int numero = 0;
    const QString nom = QStringLiteral("double-%1").arg(++numero);
    const QString modele = ecritModele(env_, nom + QStringLiteral(".mld"), c.fiches);
    const QString sortie = dossier(nom);
    QStringList arguments = {operation, modele, sortie};
    if (operation == QLatin1String("web-mysql")) arguments[2] = QDir(sortie).filePath(QStringLiteral("s.sql"));
    if (operation == QLatin1String("shop"))
      arguments << QStringLiteral("--produits=x") << QStringLiteral("--reference=x") << QStringLiteral("--descriptif=x")
                << QStringLiteral("--prix=x");
    const auto r = EnvironnementTest::lanceDriver(arguments);
    QCOMPARE(r.code, 1);
    QVERIFY2(r.erreurs.contains(QLatin1Char('\n') + ligne + QLatin1Char('\n')), qPrintable(r.erreurs));
    QVERIFY2(r.erreurs.contains(utf8("Renommez-les dans ZoLogic. Aucun fichier n'a été écrit.")), qPrintable(r.erreurs));
    QCOMPARE(r.sortie, QString());
    QCOMPARE(QDir(sortie).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
  }

  // MariaDB keeps index names per table, whatever their case: a model's
  // index named as its table's key, or as the zocase_cpt key every table
  // gets, is refused naming both (the model's as the user wrote it), and
  // nothing is written; the name of another table's key is free.
  void indexesUnderOneNameInATableAreRefused_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("refus");  // empty: written, with `ligne`
    QTest::addColumn<QString>("ligne");
    const QString fin = utf8(") : une table ne donne un nom qu'à un index.");
    QTest::newRow("its table's key") << utf8("client") << utf8("CLIENT_PK")
                                     << utf8("La table client aurait 2 index nommés client_PK (la clé de la table client et "
                                             "l'index CLIENT_PK de la table client") + fin
                                     << QString();
    QTest::newRow("zocase_cpt") << utf8("commande") << utf8("Zocase_Cpt")
                                << utf8("La table commande aurait 2 index nommés zocase_cpt (la clé zocase_cpt que Zo Case "
                                        "ajoute à la table commande et l'index Zocase_Cpt de la table commande") + fin
                                << QString();
    QTest::newRow("another table's key") << utf8("commande") << utf8("CLIENT_PK") << QString()
                                         << utf8("CREATE        INDEX client_pk on commande(jour asc);");
  }
  void indexesUnderOneNameInATableAreRefused() {
    QFETCH(QString, table);
    QFETCH(QString, index);
    QFETCH(QString, refus);
    QFETCH(QString, ligne);
    using namespace zo::test;
    const QString modele = ecritModele(env_, QStringLiteral("cles.mld"),
                                       {ficheAttribut(utf8("client"), utf8("num"), utf8("Long"), 0, utf8("**")),
                                        ficheAttribut(utf8("client"), utf8("nom"), utf8("Char"), 30),
                                        ficheAttribut(utf8("commande"), utf8("numcde"), utf8("Long"), 0, utf8("**")),
                                        ficheAttribut(utf8("commande"), utf8("jour"), utf8("Date"), 0),
                                        ficheIndex(table, index, {table == QLatin1String("client") ? utf8("nom") : utf8("jour")}, 0)});
    const QString sortie = env_.chemin(QStringLiteral("cles.sql"));
    QFile::remove(sortie);
    const auto r = EnvironnementTest::lanceDriver({QStringLiteral("web-mysql"), modele, sortie});
    if (!refus.isEmpty()) {
      QCOMPARE(r.code, 1);
      QVERIFY2(r.erreurs.contains(refus), qPrintable(r.erreurs));
      QVERIFY(!QFile::exists(sortie));
      return;
    }
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    QVERIFY(decoupeLignes(EnvironnementTest::litOctets(sortie)).contains(ligne));
  }

  // The dialog tells every clash of the model in one message box, tables
  // first, and writes nothing, not even to the clipboard.
  void dialogNamesEveryDuplicateColumnAndWritesNothing() {
    const QString d = dossier(QStringLiteral("double-dialogue"));
    QList<FicheMLD> fiches;
    QStringList tables, lignes;
    for (const auto &c : modelesEnDoubleWeb()) {
      fiches += c.fiches;
      (QByteArray(c.cas).startsWith("tables written alike") ? tables : lignes) << c.ligne;
    }
    EnvironnementTest::ecritOctets(QDir(d).filePath(QStringLiteral("double.mld")), encodeFichesMLD(zo::test::avecTables(fiches)));
    EtatGenMySql e;
    e.Charge(QString(), d, false);
    e.MLD = QDir(d).filePath(QStringLiteral("double.mld"));
    e.fichier = QStringLiteral("s.sql");
    e.Cmd_Genere_Click();
    const auto &messages = env_.plateforme().messages;
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].texte,
             utf8("Ces tables porteraient le même nom une fois écrites, et seraient confondues en une "
                  "seule :\n") +
                 tables.join(QLatin1Char('\n')) +
                 utf8("\nCes tables ont deux colonnes du même nom, que la base de données refuserait :\n") +
                 lignes.join(QLatin1Char('\n')) + utf8("\nRenommez-les dans ZoLogic. Aucun fichier n'a été écrit."));
    QCOMPARE(messages[0].style, vbOKOnly + vbExclamation);
    QCOMPARE(messages[0].titre, utf8("Erreur !"));
    QCOMPARE(e.focus, EtatGenMySql::Controle::MLD);
    QCOMPARE(QDir(d).entryList({QStringLiteral("*.sql")}, QDir::Files), QStringList());
    QVERIFY(env_.plateforme().textesCopies.isEmpty());
    QVERIFY(!env_.plateforme().sablier);
  }

  // The product tables and rows by the users and counters switches, with a
  // model that has a users table of its own or not: left blank, the users
  // table is made and left empty; "Oui" writes its initial row too.
  void productTablesFollowTheSettings_data() {
    QTest::addColumn<QString>("utilisateurs");
    QTest::addColumn<bool>("compteurs");
    QTest::addColumn<bool>("propre");          // the model has its zocase_users
    QTest::addColumn<bool>("tableUsers");      // the users product lines
    QTest::addColumn<bool>("ligneUsers");      // the users row
    QTest::addColumn<bool>("tableCompteurs");  // counters table and row
    const QList<std::tuple<QString, bool, bool>> users = {
        {QString(), true, false}, {QStringLiteral("Oui"), true, true}, {QStringLiteral("oUi"), true, true}, {QStringLiteral("non"), false, false}};
    for (const auto &[valeur, avec, rangee] : users)
      for (const bool compteurs : {true, false})
        for (const bool propre : {false, true})
          QTest::newRow(qPrintable(QStringLiteral("users=%1 cpts=%2 own=%3").arg(valeur, compteurs ? utf8("Oui") : utf8("Non")).arg(propre)))
              << valeur << compteurs << propre << (avec && !propre) << rangee << compteurs;
  }
  void productTablesFollowTheSettings() {
    QFETCH(QString, utilisateurs);
    QFETCH(bool, compteurs);
    QFETCH(bool, propre);
    QFETCH(bool, tableUsers);
    QFETCH(bool, ligneUsers);
    QFETCH(bool, tableCompteurs);
    QList<FicheMLD> fiches = modeleClients();
    if (propre)
      fiches << zo::test::ficheAttribut(utf8("ZOCASE_USERS"), utf8("ZOCASE_USER"), utf8("Char"), 8, utf8("**"))
             << zo::test::ficheAttribut(utf8("ZOCASE_USERS"), utf8("ZOCASE_PWD"), utf8("Char"), 60);
    ListesMySql listes;
    const ScriptMySql s = GenereScriptMySql(fiches, utf8("clients"), OptionsMySql::initiales(),
                                            reglages(utilisateurs, compteurs), listes);
    const QStringList &l = s.lignes;
    QCOMPARE(l.contains(ligne(utf8("zocase_user"), utf8("VARCHAR(255)  not null,"))), tableUsers);
    QCOMPARE(l.contains(ligne(utf8("zocase_pwd"), utf8("VARCHAR(255)  not null,"))), tableUsers);
    QCOMPARE(l.contains(utf8("CREATE UNIQUE INDEX zocase_users_PK ON zocase_users(zocase_user asc);")), tableUsers || propre);
    QCOMPARE(l.contains(utf8("CREATE        INDEX zocase_users_FK1 ON zocase_users(zocase_pwd asc);")), tableUsers);
    QCOMPARE(l.contains(utf8("CREATE TABLE zocase_users    ")), tableUsers || propre);
    QCOMPARE(l.contains(ligne(utf8("zocase_user"), utf8("CHAR(8)  not null,"))), propre);
    const QString rangee = propre ? utf8("INSERT INTO zocase_users (zocase_user, zocase_pwd) VALUES( 'zo', 'HASH');")
                                  : utf8("INSERT INTO zocase_users VALUES( 'zo', 'HASH', NULL);");
    QCOMPARE(l.contains(rangee), ligneUsers);
    QCOMPARE(s.pressePapiers.contains(QLatin1Char('\n') + rangee), ligneUsers);
    QCOMPARE(l.contains(utf8("CREATE TABLE zocase_cpts     ")), tableCompteurs);
    QCOMPARE(l.contains(utf8("CREATE        INDEX zocase_cpts_FK4 ON zocase_cpts(zocase_btq asc);")), tableCompteurs);
    const QString compteur = utf8("INSERT INTO zocase_cpts VALUES( '1', '1', '1', '1', NULL);");
    QCOMPARE(l.contains(compteur), tableCompteurs);
    QCOMPARE(s.pressePapiers.endsWith(QLatin1Char('\n') + compteur), tableCompteurs);
  }

  // A model's own zocase_users is refused when the script creates the
  // tables for the login and its zocase_pwd cannot hold a hash (60
  // characters), or, when the initial user's row is written ("Oui"), that
  // row would not load: its zocase_user cannot hold the initial user (a
  // Long or a Date, or too short), or another column is a key (written
  // "not null"); the message names the column and what it needs; nothing is
  // written. Left blank, a users table keyed by a Long or a Date gets its
  // script, without the row. The row names the two columns it fills, so
  // that other columns may follow.
  void ownUsersTableMustTakeTheInitialUser_data() {
    QTest::addColumn<QString>("formatUtilisateur");  // zocase_user's
    QTest::addColumn<QString>("format");  // zocase_pwd's; empty: no such column
    QTest::addColumn<int>("longueur");
    QTest::addColumn<int>("longueurUtilisateur");
    QTest::addColumn<QString>("autre");  // the marks of a third column "email"; empty: none
    QTest::addColumn<QString>("utilisateurs");
    QTest::addColumn<bool>("tables");
    QTest::addColumn<QString>("refus");  // what the refusal names; empty: accepted
    const QString pwd60 = utf8("zocase_pwd doit être de type Char et de longueur 60 au moins");
    QTest::newRow("Char 10") << utf8("Char") << utf8("Char") << 10 << 20 << QString() << utf8("Oui") << true << pwd60;
    QTest::newRow("Char 59") << utf8("Char") << utf8("Char") << 59 << 20 << QString() << QString() << true << pwd60;
    QTest::newRow("Dbl") << utf8("Char") << utf8("Dbl ") << 80 << 20 << QString() << utf8("Oui") << true << pwd60;
    QTest::newRow("no zocase_pwd") << utf8("Char") << QString() << 0 << 20 << QString() << utf8("Oui") << true
                                   << utf8("il lui faut une colonne zocase_pwd de type Char et de longueur 60 au moins");
    QTest::newRow("zocase_user shorter than zo")
        << utf8("Char") << utf8("Char") << 60 << 1 << QString() << utf8("Oui") << true
        << utf8("l'utilisateur initial : sa colonne zocase_user doit être de type Char et de longueur 2 au moins");
    QTest::newRow("another key column") << utf8("Char") << utf8("Char") << 60 << 20 << utf8("* ") << utf8("Oui") << true
                                        << utf8("sa colonne email est obligatoire");
    QTest::newRow("Char 60") << utf8("Char") << utf8("Char") << 60 << 20 << QString() << utf8("Oui") << true << QString();
    QTest::newRow("Char 300") << utf8("Char") << utf8("Char") << 300 << 20 << QString() << utf8("Oui") << true << QString();
    QTest::newRow("another column") << utf8("Char") << utf8("Char") << 60 << 2 << utf8("  ") << utf8("Oui") << true << QString();
    QTest::newRow("users off") << utf8("Char") << utf8("Char") << 10 << 1 << utf8("* ") << utf8("NON") << true << QString();
    const QString charZo = utf8("l'utilisateur initial : sa colonne zocase_user doit être de type Char et de longueur 2 au moins");
    QTest::newRow("Long name, Oui") << utf8("Long") << utf8("Char") << 60 << 0 << utf8("* ") << utf8("Oui") << true << charZo;
    QTest::newRow("Date name, Oui") << utf8("Date") << utf8("Char") << 60 << 0 << QString() << utf8("Oui") << true << charZo;
    QTest::newRow("Long name, blank") << utf8("Long") << utf8("Char") << 60 << 0 << utf8("* ") << QString() << true << QString();
    QTest::newRow("Date name, blank") << utf8("Date") << utf8("Char") << 60 << 0 << QString() << QString() << true << QString();
    QTest::newRow("Long name, blank, Char 10") << utf8("Long") << utf8("Char") << 10 << 0 << QString() << QString() << true << pwd60;
    QTest::newRow("Char 10, blank") << utf8("Char") << utf8("Char") << 10 << 20 << QString() << QString() << true << pwd60;
    QTest::newRow("zocase_user shorter than zo, blank") << utf8("Char") << utf8("Char") << 60 << 1 << QString() << QString() << true << QString();
    QTest::newRow("no tables") << utf8("Char") << utf8("Char") << 10 << 1 << utf8("* ") << utf8("Oui") << false << QString();
  }
  void ownUsersTableMustTakeTheInitialUser() {
    QFETCH(QString, formatUtilisateur);
    QFETCH(QString, format);
    QFETCH(int, longueur);
    QFETCH(int, longueurUtilisateur);
    QFETCH(QString, autre);
    QFETCH(QString, utilisateurs);
    QFETCH(bool, tables);
    QFETCH(QString, refus);
    const bool refuse = !refus.isEmpty();
    QList<FicheMLD> fiches = modeleClients();
    fiches << zo::test::ficheAttribut(utf8("Zocase_Users"), utf8("zocase_user"), formatUtilisateur, longueurUtilisateur, utf8("**"));
    if (!format.isEmpty()) fiches << zo::test::ficheAttribut(utf8("Zocase_Users"), utf8("ZOCASE_PWD"), format, longueur, utf8("* "));
    if (!autre.isEmpty()) fiches << zo::test::ficheAttribut(utf8("Zocase_Users"), utf8("email"), utf8("Char"), 40, autre);
    OptionsMySql options = OptionsMySql::initiales();
    options.coches[2] = tables;
    ListesMySql listes;
    const ScriptMySql s = GenereScriptMySql(fiches, utf8("clients"), options, reglages(utilisateurs, false), listes);
    QCOMPARE(!s.refus.isEmpty(), refuse);
    QCOMPARE(s.lignes.isEmpty(), refuse);
    QCOMPARE(s.pressePapiers.isEmpty(), refuse);
    if (refuse) QVERIFY2(s.refus.contains(refus), qPrintable(s.refus));
    if (!refuse && tables) {
      // The row with "Oui" only.
      const QString ligne = utf8("INSERT INTO zocase_users (zocase_user, zocase_pwd) VALUES( 'zo', 'HASH');");
      const bool rangee = utilisateurs == utf8("Oui");
      QVERIFY2(s.lignes.contains(ligne) == rangee, qPrintable(s.lignes.join(QLatin1Char('\n'))));
      QCOMPARE(s.pressePapiers.endsWith(ligne), rangee);
      QVERIFY(!s.pressePapiers.contains(utf8("INSERT INTO zocase_users")) || rangee);
    }
    if (QTest::currentDataTag() != QByteArrayLiteral("Char 10")) return;
    // The driver says why and writes nothing.
    const QString modele = ecritModele(env_, QStringLiteral("court.mld"), fiches);
    const QString script = env_.chemin(QStringLiteral("court.sql"));
    const auto r = EnvironnementTest::lanceDriver({QStringLiteral("web-mysql"), modele, script});
    QCOMPARE(r.code, 1);
    QVERIFY2(r.erreurs.contains(s.refus), qPrintable(r.erreurs));
    QVERIFY(!QFile::exists(script));
  }

  void noOptionWritesTheHeaderAndUseOnly() {
    ListesMySql listes;
    const ScriptMySql s =
        GenereScriptMySql(modeleClients(), utf8("clients"), OptionsMySql{}, reglages(utf8("Oui"), true), listes);
    QCOMPARE(s.lignes,
             QStringList({utf8("# Script MySQL généré par Zo Case Web"), utf8("SET NAMES latin1;"), utf8("USE clients;"), utf8(" ")}));
    QCOMPARE(s.pressePapiers, QString());
  }

  // Names MariaDB refuses bare are quoted, widths kept; a seed user with a
  // quote stays one SQL text; names fold as NormaliseNom says.
  void namesAndSeedValuesAreSafe() {
    ReglagesMySql r = reglages(utf8("Oui"), false);
    r.UtilisateurInitial = utf8("o'b\\x");
    ListesMySql listes;
    const QList<FicheMLD> fiches = {zo::test::ficheAttribut(utf8("ORDER"), utf8("Clé"), utf8("char"), 300, utf8("**")),
                                    zo::test::ficheAttribut(utf8("ORDER"), utf8("PRÊT"), utf8("NUM "), 80),
                                    zo::test::ficheAttribut(utf8("ORDER"), utf8("desc"), utf8("Num "), 1),
                                    zo::test::ficheIndex(utf8("ORDER"), utf8("vide"), {}, 0)};
    const ScriptMySql s = GenereScriptMySql(fiches, utf8("2024"), OptionsMySql::initiales(), r, listes);
    const QStringList &l = s.lignes;
    const QByteArray tout = l.join(QLatin1Char('\n')).toUtf8();
    QVERIFY2(l.contains(utf8("CREATE DATABASE `2024` CHARACTER SET latin1;")), tout.constData());
    QVERIFY2(l.contains(utf8("CREATE TABLE `order`") + Space(9)), tout.constData());
    QVERIFY2(l.contains(ligne(utf8("cle"), utf8("VARCHAR(300)  not null,"))), tout.constData());
    QVERIFY2(l.contains(ligne(utf8("prêt"), utf8("DECIMAL(65,2),"))), tout.constData());
    QVERIFY2(l.contains(ligne(utf8("`desc`"), utf8("DECIMAL(3,2),"))), tout.constData());
    QVERIFY2(l.contains(utf8("CREATE UNIQUE INDEX order_PK ON `order`(cle asc);")), tout.constData());
    QVERIFY(!s.pressePapiers.contains(utf8("vide")));  // an index without columns is left out
    QVERIFY2(l.contains(utf8("INSERT INTO zocase_users VALUES( 'o''b\\\\x', 'HASH', NULL);")), tout.constData());
  }

  // An initial password with a character Windows-1252 cannot hold would be
  // hashed with "?" in its place: the script is refused with a message
  // naming the setting, and nothing is kept; the settings file refuses the
  // value where it is set, keeping the one it had.
  void initialPasswordOutsideWindows1252() {
    ReglagesMySql r = reglages(utf8("Oui"), false);
    ListesMySql listes;
    for (const auto &[mot, lettre] : {std::pair{utf8("Ωmega"), utf8("Ω")}, std::pair{utf8("clé😀"), utf8("😀")}}) {
      r.MotPasseInitial = mot;
      const ScriptMySql s = GenereScriptMySql(modeleClients(), utf8("clients"), OptionsMySql::initiales(), r, listes);
      QVERIFY2(s.refus.contains(utf8("MotPasseInitial")) && s.refus.contains(utf8("« ") + lettre + utf8(" »")), qPrintable(s.refus));
      QVERIFY(s.lignes.isEmpty() && s.pressePapiers.isEmpty());
    }
    r.MotPasseInitial = utf8("Œuvre à 5 €");
    QVERIFY(GenereScriptMySql(modeleClients(), utf8("clients"), OptionsMySql::initiales(), r, listes).refus.isEmpty());
    QVERIFY(EcritCle(utf8("Web"), utf8("MotPasseInitial"), utf8("Œuvre à 5 €")));
    const auto e = EnvironnementTest::lanceDriver({utf8("ini-set"), utf8("zoc.ini"), utf8("Web"), utf8("MotPasseInitial"), utf8("Ωmega")});
    QCOMPARE(e.code, 1);
    QCOMPARE(LitCle(utf8("Web"), utf8("MotPasseInitial")), utf8("Œuvre à 5 €"));
  }

  // The dialog's names: the default script name, the forced extension, and
  // the database name a run gives.
  void dialogNames_data() {
    QTest::addColumn<QString>("modele");   // file created in the folder, or empty
    QTest::addColumn<QString>("tape");     // script name typed, or empty for the default
    QTest::addColumn<QString>("propose");  // fichier before the run
    QTest::addColumn<QString>("ecrit");    // file written, or empty when refused
    QTest::addColumn<QString>("base");
    QTest::newRow("a.mld") << utf8("a.mld") << QString() << utf8("MysqlA.sql") << utf8("MysqlA.sql") << utf8("a");
    QTest::newRow("CLIENTS.MLD") << utf8("CLIENTS.MLD") << QString() << utf8("MysqlCLIENTS.sql") << utf8("MysqlCLIENTS.sql")
                                 << utf8("clients");
    QTest::newRow("blank box") << QString() << QString() << utf8("MysqlScript.sql") << QString() << QString();
    QTest::newRow("extension replaced") << utf8("a.mld") << utf8("sortie.txt") << utf8("sortie.txt") << utf8("sortie.sql") << utf8("a");
    QTest::newRow("short name") << utf8("a.mld") << utf8("court") << utf8("court") << utf8("court.sql") << utf8("a");
    QTest::newRow("9 characters") << utf8("a.mld") << utf8("neufcarac") << utf8("neufcarac") << utf8("neufcarac.sql") << utf8("a");
    QTest::newRow("out of the folder") << utf8("a.mld") << utf8("../neuf") << utf8("../neuf") << QString() << QString();
  }
  void dialogNames() {
    QFETCH(QString, modele);
    QFETCH(QString, tape);
    QFETCH(QString, propose);
    QFETCH(QString, ecrit);
    QFETCH(QString, base);
    const QString d = dossier(QStringLiteral("noms-") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
    if (!modele.isEmpty()) EnvironnementTest::ecritOctets(QDir(d).filePath(modele), encodeFichesMLD(zo::test::avecTables(modeleClients())));
    EtatGenMySql e;
    e.Charge(modele.isEmpty() ? QString() : QDir(d).filePath(modele), d, false);
    if (!tape.isEmpty()) e.fichier = tape;
    QCOMPARE(e.fichier, propose);
    env_.plateforme().reponses.enqueue(vbNo);  // do not view the script
    e.Cmd_Genere_Click();
    const QStringList ecrits = QDir(d).entryList({QStringLiteral("*.sql"), QStringLiteral("neuf*")}, QDir::Files);
    QCOMPARE(ecrits, ecrit.isEmpty() ? QStringList() : QStringList{ecrit});
    QCOMPARE(e.NomBase, base);
    if (tape == QLatin1String("../neuf")) {
      QCOMPARE(env_.plateforme().messages.size(), 1);
      QCOMPARE(env_.plateforme().dernierMessage(), utf8("Nom de modèle incorrect"));
      QCOMPARE(env_.plateforme().messages.last().titre, utf8("Erreur !"));
      QCOMPARE(e.focus, EtatGenMySql::Controle::MLD);
    }
  }

  // Every refusal: its text, icon and title, where the focus goes, and
  // nothing written.
  void dialogRefusals_data() {
    QTest::addColumn<QString>("modele");
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<int>("focus");
    const int MLD = int(EtatGenMySql::Controle::MLD), fichier = int(EtatGenMySql::Controle::fichier);
    QTest::newRow("no model") << QString() << utf8("s.sql") << utf8("Vous devez préciser un nom de Modèle Logique !") << QString() << MLD;
    QTest::newRow("no script") << utf8("m.mld") << QString() << utf8("Vous devez donner un nom de fichier script !") << QString()
                               << fichier;
    QTest::newRow("dot name") << utf8("m.mld") << utf8(".sql") << utf8("Nom de modèle incorrect") << utf8("Erreur !") << MLD;
    QTest::newRow("missing model") << utf8("absent.mld") << utf8("s.sql") << utf8("Schéma source inexistant !") << utf8("Erreur !") << MLD;
    QTest::newRow("a PDF renamed .MLD, no model") << utf8("plan.MLD") << utf8("s.sql") << utf8("Fichier illisible : %1/plan.MLD")
                                                 << utf8("Erreur !") << MLD;
    QTest::newRow("a note shorter than one record renamed .MLD") << utf8("Note texte.MLD") << utf8("s.sql")
                                                                << utf8("Fichier illisible : %1/Note texte.MLD") << utf8("Erreur !") << MLD;
    QTest::newRow("model without base name") << utf8(".mld") << utf8("s.sql") << utf8("Nom de modèle incorrect") << utf8("Erreur !") << MLD;
    QTest::newRow("unwritable") << utf8("m.mld") << utf8("absent/s.sql") << utf8("Impossible d'écrire le script %1/absent/s.sql")
                                << utf8("Erreur !") << fichier;
  }
  void dialogRefusals() {
    QFETCH(QString, modele);
    QFETCH(QString, fichier);
    QFETCH(QString, message);
    QFETCH(QString, titre);
    QFETCH(int, focus);
    const QString d = dossier(QStringLiteral("refus-") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
    for (const QString &n : {utf8("m.mld"), utf8(".mld")})
      EnvironnementTest::ecritOctets(QDir(d).filePath(n), encodeFichesMLD(zo::test::avecTables(modeleClients())));
    QVERIFY(test::ecritPdfRenomme(QDir(d).filePath(QStringLiteral("plan.MLD"))));
    QVERIFY(EnvironnementTest::ecritOctets(QDir(d).filePath(QStringLiteral("Note texte.MLD")), "Pain, lait\r\n"));
    EtatGenMySql e;
    e.Charge(QString(), d, false);
    e.MLD = modele.isEmpty() ? QString() : QDir(d).filePath(modele);
    e.fichier = fichier;
    e.Cmd_Genere_Click();
    const auto &messages = env_.plateforme().messages;
    QCOMPARE(messages.size(), 1);
    // A script that cannot be written gets the system's reason on a second line.
    const QStringList lignes = messages[0].texte.split(u'\n');
    QCOMPARE(lignes[0], QString(message).replace(QStringLiteral("%1"), d));
    QCOMPARE(lignes.size(), qstrcmp(QTest::currentDataTag(), "unwritable") == 0 ? 2 : 1);
    QCOMPARE(messages[0].style, vbOKOnly + vbExclamation);
    QCOMPARE(messages[0].titre, titre);
    QCOMPARE(int(e.focus), focus);
    QCOMPARE(QDir(d).entryList({QStringLiteral("*.sql")}, QDir::Files), QStringList());
    QVERIFY(env_.plateforme().textesCopies.isEmpty());
  }

  // The replace question, asked of the script the name finds whatever its
  // case: No and a missing model keep the old script; Yes with the model
  // replaces it, no second script made beside it.
  void replaceQuestionKeepsTheOldScriptUntilTheNewOneIsWritten() {
    const QString d = dossier(QStringLiteral("remplace"));
    const QString script = QDir(d).filePath(QStringLiteral("MysqlM.sql"));
    QVERIFY(EnvironnementTest::ecritOctets(script, "ancien"));
    EtatGenMySql e;
    e.Charge(QString(), d, false);
    e.MLD = QDir(d).filePath(QStringLiteral("m.mld"));  // not there yet
    // Typed in another case with trailing blanks and dots: the same script.
    e.fichier = QStringLiteral("mysqlM . .");
    auto &p = env_.plateforme();

    p.reponses.enqueue(vbNo);
    e.Cmd_Genere_Click();
    QCOMPARE(p.messages.size(), 1);
    QCOMPARE(p.messages[0].texte, script + utf8(" existe déjà\nVoulez-vous le remplacer ?"));
    QCOMPARE(p.messages[0].style, vbYesNo + vbExclamation + vbDefaultButton2);
    QCOMPARE(p.messages[0].titre, utf8("Contrôle fichier"));
    QCOMPARE(e.focus, EtatGenMySql::Controle::fichier);
    QCOMPARE(EnvironnementTest::litOctets(script), QByteArray("ancien"));

    p.oublie();
    p.reponses.enqueue(vbYes);
    e.Cmd_Genere_Click();
    QCOMPARE(p.messages.size(), 2);
    QCOMPARE(p.messages[1].texte, utf8("Schéma source inexistant !"));
    QCOMPARE(EnvironnementTest::litOctets(script), QByteArray("ancien"));

    EnvironnementTest::ecritOctets(e.MLD, encodeFichesMLD(zo::test::avecTables(modeleClients())));
    p.oublie();
    p.reponses.enqueue(vbYes);
    p.reponses.enqueue(vbNo);
    e.Cmd_Genere_Click();
    QCOMPARE(p.messages.size(), 2);
    QVERIFY(EnvironnementTest::litOctets(script).startsWith("# Script MySQL"));
    QCOMPARE(QDir(d).entryList({QStringLiteral("*.sql")}, QDir::Files), QStringList{QStringLiteral("MysqlM.sql")});
  }

  // A run: the clipboard gets what the driver's --presse-papiers gets, the
  // closing question's Yes starts the desktop editor on the script, and the
  // other dialogs are told the model.
  void runCopiesTheStatementsAndOffersTheEditor() {
    const QString d = dossier(QStringLiteral("run"));
    const QString mld = QDir(d).filePath(QStringLiteral("CLIENTS.mld"));
    EnvironnementTest::ecritOctets(mld, encodeFichesMLD(zo::test::avecTables(modeleClients())));
    qputenv("VISUAL", "editeur-essai");
    EtatGenMySql e;
    e.preferences = LitPreferencesWeb();
    QString annonce;
    e.nouveauModele = [&annonce](const QString &c) { annonce = c; };
    e.Charge(mld, d, true);
    e.Coche[4].valeur = true;
    auto &p = env_.plateforme();
    p.reponses.enqueue(vbYes);
    e.Cmd_Genere_Click();
    const QString script = QDir(d).filePath(QStringLiteral("MysqlCLIENTS.sql"));
    QCOMPARE(p.messages.size(), 1);
    QCOMPARE(p.messages[0].texte, script + utf8(" est généré.\nVoulez-vous le visualiser ?"));
    QCOMPARE(p.messages[0].style, vbYesNo + vbQuestion);
    QCOMPARE(p.messages[0].titre, utf8("Génération script"));
    QCOMPARE(p.lancements.size(), 1);
    QCOMPARE(p.lancements[0].programme, utf8("editeur-essai"));
    QCOMPARE(p.lancements[0].arguments, QStringList{script});
    QCOMPARE(annonce, mld);
    QCOMPARE(e.NomBase, utf8("clients"));
    QVERIFY(!e.infoVisible && !e.picVisible);

    const auto r = EnvironnementTest::lanceDriver({QStringLiteral("web-mysql"), mld, env_.chemin(QStringLiteral("d.sql")),
                                                   QStringLiteral("--suppressions"),
                                                   QStringLiteral("--presse-papiers=") + env_.chemin(QStringLiteral("d.txt"))});
    QCOMPARE(r.code, 0);
    QCOMPARE(p.textesCopies.size(), 1);
    const QString attendu = depuisAnsi(EnvironnementTest::litOctets(env_.chemin(QStringLiteral("d.txt"))));
    QCOMPARE(QString(p.textesCopies[0]).replace(motifHache(), utf8("<hash>")), QString(attendu).replace(motifHache(), utf8("<hash>")));
    QCOMPARE(masque(EnvironnementTest::litOctets(script)), masque(EnvironnementTest::litOctets(env_.chemin(QStringLiteral("d.sql")))));
  }

  // The target label resets options 1 to 3 and the name, not option 4; the
  // file list follows the focused box.
  void targetLabelAndFileList() {
    const QString d = dossier(QStringLiteral("liste"));
    EnvironnementTest::ecritOctets(QDir(d).filePath(QStringLiteral("vente.mld")), encodeFichesMLD(zo::test::avecTables(modeleClients())));
    EnvironnementTest::ecritOctets(QDir(d).filePath(QStringLiteral("old.sql")), "x");
    EtatGenMySql e;
    e.Charge(QString(), d, false);
    QCOMPARE(e.fichiers(), QStringList{utf8("vente.mld")});
    e.ListeFic_Click(utf8("vente.mld"));
    QCOMPARE(e.MLD, QDir(d).filePath(utf8("vente.mld")));
    QCOMPARE(e.fichier, utf8("MysqlVente.sql"));
    QCOMPARE(e.Etiquette5, utf8("&Schémas :"));
    QCOMPARE(e.fichiers(), QStringList{utf8("old.sql")});
    QCOMPARE(e.focus, EtatGenMySql::Controle::fichier);
    e.ListeFic_Click(utf8("old.sql"));
    QCOMPARE(e.fichier, utf8("old.sql"));
    QCOMPARE(e.Etiquette5, utf8("&Modèles :"));
    QCOMPARE(e.focus, EtatGenMySql::Controle::MLD);

    e.Coche[1].valeur = e.Coche[2].valeur = e.Coche[3].valeur = false;
    e.Coche[4].valeur = true;
    e.SGBD_Click();
    QCOMPARE(e.fichier, utf8("MysqlVente.sql"));
    for (int i = 1; i <= 4; ++i) QVERIFY(e.Coche[i].valeur);
    QCOMPARE(e.Coche[4].caption, utf8("Générer les suppressions"));

    // Opened on a model, the first focus on the model box moves on to the
    // script name.
    EtatGenMySql f;
    f.Charge(QDir(d).filePath(utf8("vente.mld")), d, true);
    QVERIFY(!f.Coche[4].valeur);
    f.MLD_GotFocus();
    QCOMPARE(f.focus, EtatGenMySql::Controle::fichier);
    f.MLD_GotFocus();
    QCOMPARE(f.focus, EtatGenMySql::Controle::MLD);
  }
};

ZO_TEST_GUILESS_MAIN(TstScriptMySql)
#include "tst_scriptmysql.moc"
