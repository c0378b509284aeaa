// The table-management site as written: golden sites for users on and off
// and both menu layouts (through the driver's web-site), every PHP page
// accepted by PHP's own syntax check, the kept start page, the refusals of
// the run, the names of the access and table pages, and a page that cannot
// be written.

#include <QDir>
#include <QTest>

#include "environnement.h"
#include "fichemld.h"
#include "fichiers.h"
#include "golden.h"
#include "litteral.h"
#include "modelesite.h"
#include "pagesgestion.h"
#include "pagetable.h"
#include "pdfrenomme.h"
#include "plateforme.h"
#include "preferencesweb.h"
#include "principal.h"
#include "profil.h"
#include "sitegestion.h"
#include "texte.h"

using namespace zo;
using namespace zo::web;

namespace {

using zo::utf8;

QString dossierDores(const QString &cas) {
  return QDir(EnvironnementTest::fixture(QStringLiteral("web_gestion"))).filePath(cas);
}

// The settings every case shares; the password shows the PHP quoting.
void ecritPreferences(const QString &utilisateurs, const QString &sens, const QString &compteurs = utf8("Oui")) {
  const QList<QPair<const char *, QString>> cles = {
      {"LongTotal", utf8("50")},         {"mysql_connect", utf8("db.exemple")}, {"mysql_base", utf8("zoweb")},
      {"mysql_pwd", utf8("se'c\\ret")}, {"Utilisateurs", utilisateurs},     {"Sens", sens},
      {"Couleur", utf8("000080")},       {"CouleurMenu", utf8("C0C0C0")},        {"CouleurFond", utf8("FFFFFF")},
      {"CouleurTextes", utf8("000000")}, {"Police", utf8("Arial")},              {"PoliceTitres", utf8("Verdana")},
      {"PoliceGras", utf8("non")},       {"TitresGras", utf8("Oui")},            {"Compteurs", compteurs}};
  for (const auto &[cle, valeur] : cles) QVERIFY(EcritCle(QStringLiteral("Web"), utf8(cle), valeur));
}

}  // namespace

class TstPagesGestion : public QObject {
  Q_OBJECT
 private:
  EnvironnementTest env_;
  QString modele_;

 private Q_SLOTS:
  void initTestCase() {
    modele_ = env_.chemin(QStringLiteral("ventes.mld"));
    QVERIFY(EnvironnementTest::ecritOctets(modele_, encodeFichesMLD(zo::test::modeleSite())));
  }

  void goldenSites_data() {
    QTest::addColumn<QString>("utilisateurs");
    QTest::addColumn<QString>("sens");
    QTest::addColumn<QStringList>("fichiers");  // printed by the driver, in order
    const QStringList tables = {utf8("tbl_client.php3"), utf8("tbl_commande.php3"), utf8("tbl_ligne.php3"), utf8("index.php3")};
    const QStringList avec = QStringList{utf8("zocase_connexion_ventes.php"), utf8("gestion.php3"), utf8("ventes.php3"), utf8("tables.htm"),
                                         utf8("vide.php3")} + tables;
    const QStringList sans =
        QStringList{utf8("zocase_connexion_ventes.php"), utf8("gestion.php3"), utf8("tables.htm"), utf8("vide.php3")} + tables;
    QTest::newRow("users-vertical") << utf8("Oui") << utf8("vertical") << avec;
    QTest::newRow("users-horizontal") << QString() << QString() << avec;
    QTest::newRow("open-vertical") << utf8("non") << utf8("VERTICAL") << sans;
    QTest::newRow("open-horizontal") << utf8("NON") << utf8("Horizontal") << sans;
  }
  // Byte for byte against the golden folder (ZO_MAJ_GOLDEN=1 rewrites it),
  // and every PHP page passes PHP's syntax check. The connection file does
  // not depend on the users or the menu layout: every case compares it with
  // the one golden copy.
  void goldenSites() {
    QFETCH(QString, utilisateurs);
    QFETCH(QString, sens);
    QFETCH(QStringList, fichiers);
    ecritPreferences(utilisateurs, sens);
    const QString sortie = env_.dossierNeuf(QStringLiteral("site"));
    const auto r = EnvironnementTest::lanceDriver({QStringLiteral("web-site"), modele_, sortie});
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    QCOMPARE(r.sortie.split(QLatin1Char('\n'), Qt::SkipEmptyParts), fichiers);

    const auto syntaxe = [](const QString &f, const QString &chemin) {
      QString verdict;
      if (f.endsWith(QLatin1String(".htm")) ||
          EnvironnementTest::lanceProgramme(QStringLiteral("php"), {QStringLiteral("-l"), chemin}, &verdict))
        return QString();
      return verdict + QStringLiteral(" (php8.2-cli: scripts/setup.sh)");
    };
    const QString connexion = utf8("zocase_connexion_ventes.php");
    QStringList pages = fichiers;
    pages.removeAll(connexion);
    COMPARE_DOSSIER_GOLDEN(sortie, dossierDores(QString::fromLatin1(QTest::currentDataTag())), pages, syntaxe);
    COMPARE_DOSSIER_GOLDEN(sortie, EnvironnementTest::fixture(QStringLiteral("web_gestion")), {connexion}, syntaxe);
  }

  // A second run replaces every page but the start page, which keeps an
  // edit even though the counters were switched off in between; the
  // driver does not list it.
  void secondRunKeepsTheStartPage() {
    ecritPreferences(utf8("Oui"), utf8("vertical"));
    const QString sortie = env_.dossierNeuf(QStringLiteral("deux"));
    QCOMPARE(EnvironnementTest::lanceDriver({QStringLiteral("web-site"), modele_, sortie}).code, 0);
    const QString vide = QDir(sortie).filePath(QStringLiteral("vide.php3"));
    QVERIFY(EnvironnementTest::ecritOctets(vide, QByteArray("<HTML>ma page</HTML>\r\n")));
    QVERIFY(EnvironnementTest::ecritOctets(QDir(sortie).filePath(QStringLiteral("tables.htm")), QByteArray("vieux")));
    ecritPreferences(utf8("non"), utf8("vertical"), utf8("non"));
    const auto r = EnvironnementTest::lanceDriver({QStringLiteral("web-site"), modele_, sortie});
    QCOMPARE(r.code, 0);
    QVERIFY(!r.sortie.contains(QStringLiteral("vide.php3")));
    QCOMPARE(EnvironnementTest::litOctets(vide), QByteArray("<HTML>ma page</HTML>\r\n"));
    QVERIFY(EnvironnementTest::litOctets(QDir(sortie).filePath(QStringLiteral("tables.htm"))).startsWith("<!--"));
    // The frameset without login replaced the login form; the access page
    // of the first run stays.
    QVERIFY(EnvironnementTest::litOctets(QDir(sortie).filePath(QStringLiteral("gestion.php3"))).contains("<FRAMESET"));
    QVERIFY(QFile::exists(QDir(sortie).filePath(QStringLiteral("ventes.php3"))));
  }

  void refusals_data() {
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("titre");
    QTest::newRow("empty model box") << utf8("vide") << utf8("Vous devez préciser un nom de Modèle Logique !") << utf8("Zo Case Web");
    QTest::newRow("missing model") << utf8("absent") << utf8("Schéma source inexistant !") << utf8("Erreur !");
    QTest::newRow("missing folder") << utf8("dossier") << utf8("Schéma source inexistant !") << utf8("Erreur !");
    QTest::newRow("a PDF renamed .MLD, no model") << utf8("pdf") << utf8("Fichier illisible : %1") << utf8("Erreur !");
    QTest::newRow("leading dot") << utf8("point") << utf8("Nom de modèle incorrect") << utf8("Erreur !");
    QTest::newRow("table of 10,000 columns")
        << utf8("large") << utf8("La table large a plus de 9999 colonnes : une table en compte au plus 9999.")
        << utf8("Erreur !");
  }
  // A refused run shows its message and writes nothing.
  void refusals() {
    QFETCH(QString, cas);
    QFETCH(QString, message);
    QFETCH(QString, titre);
    ecritPreferences(utf8("Oui"), utf8("vertical"));
    const QString sortie = env_.dossierNeuf(QStringLiteral("refus"));
    EtatGenerateur etat;
    etat.Charge(QString(), sortie);
    etat.MLD = modele_;
    if (cas == QLatin1String("vide")) etat.MLD.clear();
    if (cas == QLatin1String("absent")) etat.MLD = env_.chemin(QStringLiteral("absent.mld"));
    if (cas == QLatin1String("dossier")) etat.Repertoire = env_.chemin(QStringLiteral("nulle-part"));
    if (cas == QLatin1String("pdf")) {
      etat.MLD = env_.chemin(QStringLiteral("Plan du musée.MLD"));
      QVERIFY(test::ecritPdfRenomme(etat.MLD));
    }
    if (cas == QLatin1String("point")) {
      etat.MLD = env_.chemin(QStringLiteral(".mld"));
      QVERIFY(QFile::copy(modele_, etat.MLD));
    }
    if (cas == QLatin1String("large")) {
      QList<FicheMLD> fiches{test::ficheRecord(QStringLiteral("LARGE"))};
      for (int j = 1; j <= 10000; ++j)
        fiches << test::ficheAttribut(QStringLiteral("LARGE"), QStringLiteral("C%1").arg(j), QStringLiteral("Char"), 5);
      etat.MLD = env_.chemin(QStringLiteral("large.mld"));
      QVERIFY(EnvironnementTest::ecritOctets(etat.MLD, encodeFichesMLD(fiches)));
    }
    env_.plateforme().messages.clear();
    const ResultatSite r = GenereSiteGestion(etat, LitPreferencesWeb());
    QVERIFY(r.refuse);
    QCOMPARE(env_.plateforme().messages.size(), 1);
    QCOMPARE(env_.plateforme().messages[0].texte, QString(message).replace(QStringLiteral("%1"), etat.MLD));
    QCOMPARE(env_.plateforme().messages[0].style, int(vbExclamation));
    QCOMPARE(env_.plateforme().messages[0].titre, titre);
    QVERIFY(QDir(sortie).entryList(QDir::Files).isEmpty());
    QVERIFY(!etat.infoVisible && !etat.picVisible);
  }

  // The access page leaves the names of the other pages of the folder: the
  // fixed pages, the prefixes of the pages named after a table or a model,
  // and the table pages the model's sites write, case aside (a table
  // without columns has a management page only).
  void accessPageName_data() {
    QTest::addColumn<QString>("nomBase");
    QTest::addColumn<QStringList>("tables");  // each with a key column
    QTest::addColumn<QStringList>("vides");   // table records without columns
    QTest::addColumn<QString>("page");
    QTest::newRow("plain") << utf8("ventes") << QStringList{utf8("ventes")} << QStringList() << utf8("ventes.php3");
    QTest::newRow("login form") << utf8("gestion") << QStringList() << QStringList() << utf8("gestion_acces.php3");
    QTest::newRow("index, any case") << utf8("INDEX") << QStringList() << QStringList() << utf8("INDEX_acces.php3");
    QTest::newRow("start page") << utf8("vide") << QStringList() << QStringList() << utf8("vide_acces.php3");
    QTest::newRow("query site") << utf8("Consult") << QStringList() << QStringList() << utf8("Consult_acces.php3");
    QTest::newRow("shop start page") << utf8("btqvide") << QStringList() << QStringList() << utf8("btqvide_acces.php3");
    QTest::newRow("table page") << utf8("tbl_client") << QStringList() << QStringList() << utf8("tbl_client_acces.php3");
    QTest::newRow("near name") << utf8("gestions") << QStringList() << QStringList() << utf8("gestions.php3");
    QTest::newRow("query page of a table named _acces") << utf8("sel_x") << QStringList{utf8("x_acces")} << QStringList()
                                                        << utf8("sel_x_acces_2.php3");
    QTest::newRow("result page, case aside") << utf8("req_x") << QStringList{utf8("X_ACCES"), utf8("x_acces_2")}
                                             << QStringList() << utf8("req_x_acces_3.php3");
    QTest::newRow("management page of a table without columns") << utf8("tbl_x") << QStringList() << QStringList{utf8("x_acces")}
                                                                << utf8("tbl_x_acces_2.php3");
    QTest::newRow("no query page of a table without columns") << utf8("sel_x") << QStringList() << QStringList{utf8("x_acces")}
                                                              << utf8("sel_x_acces.php3");
    QTest::newRow("repaired table name") << utf8("tbl_a") << QStringList{utf8("a/acces")} << QStringList()
                                         << utf8("tbl_a_acces_2.php3");
  }
  void accessPageName() {
    QFETCH(QString, nomBase);
    QFETCH(QStringList, tables);
    QFETCH(QStringList, vides);
    QFETCH(QString, page);
    QList<FicheMLD> fiches;
    for (const QString &t : tables + vides) fiches << zo::test::ficheRecord(t);
    for (const QString &t : tables) fiches << zo::test::ficheAttribut(t, utf8("code"), utf8("Char"), 6, utf8("**"));
    QCOMPARE(nomPageAcces(nomBase, PagesTablesModele(fiches)), page);
  }

  // Tables whose names repair alike each get a name of their own; a name
  // that needs no repair is kept, whatever sorts before it.
  void tablePageNames_data() {
    QTest::addColumn<QStringList>("tables");
    QTest::addColumn<QStringList>("noms");
    QTest::newRow("plain") << QStringList{utf8("client"), utf8("a b")} << QStringList{utf8("client"), utf8("a b")};
    QTest::newRow("slash and underscore") << QStringList{utf8("achat/vente"), utf8("achat_vente")}
                                          << QStringList{utf8("achat_vente_2"), utf8("achat_vente")};
    QTest::newRow("slash and backslash") << QStringList{utf8("a/b"), utf8("a\\b")} << QStringList{utf8("a_b"), utf8("a_b_2")};
    QTest::newRow("suffix taken") << QStringList{utf8("a/b"), utf8("a_b"), utf8("a_b_2")}
                                  << QStringList{utf8("a_b_3"), utf8("a_b"), utf8("a_b_2")};
  }
  void tablePageNames() {
    QFETCH(QStringList, tables);
    QFETCH(QStringList, noms);
    QStringList lignes;
    for (const QString &t : tables) lignes << aLargeur(t, 16) + aLargeur(utf8("cle"), 16);
    QCOMPARE(nomsPagesTables(lignes), noms);
  }

  // A base named like the login form keeps both pages, the login posting to
  // the access page; a table name with "/" gives a page and a link with "_";
  // a table page keeps its name beside the access page.
  void namesThatMeetStayApart() {
    ecritPreferences(utf8("Oui"), utf8("horizontal"));
    const QString sortie = env_.dossierNeuf(QStringLiteral("noms"));
    const QString modele = env_.chemin(QStringLiteral("gestion.mld"));
    QList<FicheMLD> fiches = {zo::test::ficheRecord(QStringLiteral("a/b")),
                              zo::test::ficheAttribut(QStringLiteral("a/b"), QStringLiteral("code"), QStringLiteral("Char"),
                                                      6, QStringLiteral("**"))};
    QVERIFY(EnvironnementTest::ecritOctets(modele, encodeFichesMLD(fiches)));
    const auto r = EnvironnementTest::lanceDriver({QStringLiteral("web-site"), modele, sortie});
    QCOMPARE(r.code, 0);
    QVERIFY(r.sortie.contains(QStringLiteral("gestion_acces.php3")));
    QVERIFY(EnvironnementTest::litOctets(QDir(sortie).filePath(QStringLiteral("gestion.php3")))
                .contains("<FORM ACTION='gestion_acces.php3' METHOD=POST>"));
    QVERIFY(QFile::exists(QDir(sortie).filePath(QStringLiteral("tbl_a_b.php3"))));
    QVERIFY(EnvironnementTest::litOctets(QDir(sortie).filePath(QStringLiteral("tables.htm")))
                .contains("<A HREF=\"tbl_a_b.php3?action=afficher&amp;tri=code\""));
    QVERIFY(EnvironnementTest::litOctets(QDir(sortie).filePath(QStringLiteral("tbl_a_b.php3")))
                .contains("include(__DIR__ . \"/tbl_a_b.php3\");"));

    // A base named with a table page's prefix, whose table takes the access
    // page's other name: the access page is numbered, the login posts to it
    // and the table keeps its page.
    const QString prefixe = env_.chemin(QStringLiteral("tbl_x.mld"));
    fiches = {zo::test::ficheRecord(QStringLiteral("x_acces")),
              zo::test::ficheAttribut(QStringLiteral("x_acces"), QStringLiteral("code"), QStringLiteral("Char"), 6,
                                      QStringLiteral("**"))};
    QVERIFY(EnvironnementTest::ecritOctets(prefixe, encodeFichesMLD(fiches)));
    const QString dossier = env_.dossierNeuf(QStringLiteral("prefixe"));
    const auto rp = EnvironnementTest::lanceDriver({QStringLiteral("web-site"), prefixe, dossier});
    QCOMPARE(rp.code, 0);
    QVERIFY(rp.sortie.contains(QStringLiteral("tbl_x_acces_2.php3\n")) && rp.sortie.contains(QStringLiteral("tbl_x_acces.php3\n")));
    QVERIFY(EnvironnementTest::litOctets(QDir(dossier).filePath(QStringLiteral("gestion.php3")))
                .contains("<FORM ACTION='tbl_x_acces_2.php3' METHOD=POST>"));
    QVERIFY(EnvironnementTest::litOctets(QDir(dossier).filePath(QStringLiteral("tables.htm")))
                .contains("<A HREF=\"tbl_x_acces.php3?action=afficher&amp;tri=code\""));
  }

  // Every column's field, the key's too, is posted under its column field,
  // apart from the page's own parameters, whatever its type (a date key
  // keeps its date field, a boolean key its radio buttons), and a foreign
  // key whose table has no identifier gets a text field instead of an empty
  // chooser.
  void keyFieldIsAColumnField() {
    using zo::test::ficheAttribut;
    const QList<FicheMLD> fiches = {
        zo::test::ficheRecord(QStringLiteral("jour")), zo::test::ficheRecord(QStringLiteral("drapeau")),
        zo::test::ficheRecord(QStringLiteral("sans")),
        ficheAttribut(QStringLiteral("sans"), QStringLiteral("code_x"), QStringLiteral("Char"), 5, QStringLiteral("* ")),
        ficheAttribut(QStringLiteral("jour"), QStringLiteral("le_jour"), QStringLiteral("Date"), 0, QStringLiteral("**")),
        ficheAttribut(QStringLiteral("jour"), QStringLiteral("code_x"), QStringLiteral("Char"), 5, QStringLiteral("* ")),
        ficheAttribut(QStringLiteral("drapeau"), QStringLiteral("vrai"), QStringLiteral("Bool"), 1, QStringLiteral("**")),
        ficheAttribut(QStringLiteral("drapeau"), QStringLiteral("le_jour"), QStringLiteral("Date"), 0, QStringLiteral("* "))};
    ListesModele listes;
    LitModeleMLD(fiches, listes);
    ClasseCles(listes);
    ContexteSite c{QStringLiteral("base"), PreferencesWeb(), &listes, 0};
    double largeur = 0;
    int ligne = 0;
    QCOMPARE(Trim(Left(listes.tables[1], 16)), utf8("jour"));
    c.IndexTable = 1;
    const QString jour = GenerePageTable(c, largeur, ligne).join(QLatin1Char('\n'));
    QVERIFY(jour.contains(utf8("<input type=text name=zc_le_jour size=10 value='\" . zocase_html(zocase_rendu(\"zc_le_jour\", date(\"d/m/Y\"))) . \"'>")));
    QVERIFY(jour.contains(utf8("$val[\"le_jour\"] = zocase_date_base(zocase_valeur($zo, \"zc_le_jour\"));")));
    QVERIFY(jour.contains(utf8("<tr><td>Code_x :</td><td><input type=text name=zc_code_x size=5 value='\" . zocase_html_champ(zocase_rendu(\"zc_code_x\", \"\")) . \"'></td></tr>")));
    QVERIFY(!jour.contains(utf8("SELECT name=zc_code_x")));
    c.IndexTable = 0;
    const QString drapeau = GenerePageTable(c, largeur, ligne).join(QLatin1Char('\n'));
    QVERIFY(drapeau.contains(utf8("<INPUT TYPE=radio NAME=zc_vrai VALUE='N' CHECKED> Non")));
    QVERIFY(drapeau.contains(utf8("$val[\"vrai\"] = zocase_nul(zocase_valeur($zo, \"zc_vrai\"));")));
    // The date foreign key chooses among the dates of its table.
    QVERIFY(drapeau.contains(utf8("select * from `jour` order by `le_jour` asc")));
  }

  // A page that cannot be written does not stop the run: the rest is
  // written and the end names what was not.
  void unwritablePageIsToldAtTheEnd() {
    ecritPreferences(utf8("Oui"), utf8("vertical"));
    const QString sortie = env_.dossierNeuf(QStringLiteral("bloque"));
    QVERIFY(QDir(sortie).mkpath(QStringLiteral("tables.htm/dedans")));
    EtatGenerateur etat;
    etat.Charge(QString(), sortie);
    etat.MLD = modele_;
    env_.plateforme().messages.clear();
    const ResultatSite r = GenereSiteGestion(etat, LitPreferencesWeb());
    QVERIFY(!r.refuse);
    QCOMPARE(r.nonEcrits, QStringList{utf8("tables.htm")});
    QVERIFY(r.ecrits.contains(utf8("tbl_ligne.php3")) && r.ecrits.last() == utf8("index.php3"));
    QCOMPARE(env_.plateforme().messages.size(), 1);
    QCOMPARE(env_.plateforme().messages[0].texte,
             utf8("Ces fichiers n'ont pas pu être écrits :\ntables.htm\nFilename refers to a directory"));
    QCOMPARE(env_.plateforme().messages[0].titre, utf8("Erreur !"));
    QVERIFY(etat.File1.contains(utf8("tbl_client.php3")));
    const auto d = EnvironnementTest::lanceDriver({QStringLiteral("web-site"), modele_, sortie});
    QCOMPARE(d.code, 1);
    QVERIFY(d.erreurs.contains(QStringLiteral("tables.htm")));
  }
};

ZO_TEST_GUILESS_MAIN(TstPagesGestion)
#include "tst_pages.moc"
