// The query site as written: the lists of its model reading (golden output
// of web-lists --requetes), golden pages through the driver's web-query
// for both menu layouts and every photo layout, the order of the files,
// every PHP page accepted by PHP's syntax check, the kept start page and
// the refusals of the run.

#include <QDir>
#include <QTest>

#include "clesetrangeres.h"
#include "environnement.h"
#include "fichemld.h"
#include "golden.h"
#include "litteral.h"
#include "modelerequetes.h"
#include "pagerequete.h"
#include "preferencesweb.h"
#include "principal.h"
#include "profil.h"

using namespace zo;
using namespace zo::web;

namespace {

using zo::utf8;

QString dores(const QString &nom) { return QDir(EnvironnementTest::fixture(QStringLiteral("web_requetes"))).filePath(nom); }

// Compares with a golden file (ZO_MAJ_GOLDEN=1 rewrites it).
void compareDore(const QByteArray &obtenu, const QString &nom) { COMPARE_GOLDEN(obtenu, dores(nom)); }

using Cles = QList<QPair<QString, QString>>;

// The settings every case shares, then the case's own.
void ecritPreferences(const Cles &propres) {
  Cles cles = {{utf8("mysql_connect"), utf8("db.exemple")}, {utf8("mysql_base"), utf8("zoweb")},  {utf8("mysql_pwd"), utf8("se'c\\ret")},
               {utf8("Sens"), utf8("Vertical")},            {utf8("Couleur"), utf8("000080")},    {utf8("CouleurMenu"), utf8("C0C0C0")},
               {utf8("CouleurFond"), utf8("FFFFFF")},       {utf8("CouleurTextes"), utf8("000000")}, {utf8("Police"), utf8("Arial")},
               {utf8("PoliceTitres"), utf8("Verdana")},     {utf8("PoliceGras"), utf8("Oui")},    {utf8("TitresGras"), utf8("Oui")},
               {utf8("Compteurs"), utf8("Oui")},            {utf8("Photo"), utf8("photo")},       {utf8("TypePhoto"), utf8("Fenetre")},
               {utf8("CotéPhoto"), utf8("gauche")},         {utf8("Labels"), utf8("Non")},        {utf8("NbItems"), utf8("9")}};
  cles += propres;
  for (const auto &[cle, valeur] : cles) QVERIFY(EcritCle(QStringLiteral("Web"), cle, valeur));
}

}  // namespace

class TstPagesRequetes : public QObject {
  Q_OBJECT
 private:
  EnvironnementTest env_;
  QString modele_;

 private Q_SLOTS:
  void initTestCase() {
    modele_ = env_.chemin(QStringLiteral("ventes.mld"));
    QVERIFY(EnvironnementTest::ecritOctets(modele_, encodeFichesMLD(zo::test::modeleRequetes())));
  }

  // No counter line; the marked columns matching a key are B (lien's first
  // column is its own key), ne_le and actif stay C; the table without
  // columns has a description and no tables line.
  void listsGolden() {
    const auto r = EnvironnementTest::lanceDriver({QStringLiteral("web-lists"), modele_, QStringLiteral("--requetes")});
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    compareDore(r.sortie.toUtf8(), QStringLiteral("lists.txt"));
  }

  void goldenPages_data() {
    QTest::addColumn<Cles>("preferences");
    QTest::addColumn<QStringList>("fichiers");  // compared with the case's golden folder
    const QStringList tout = {utf8("Consult.php3"), utf8("menu.htm"), utf8("reqvide.php3"), utf8("Sel_client.php3"),
                              utf8("Req_client.php3"), utf8("Sel_commande.php3"), utf8("Req_commande.php3"), utf8("Sel_jour.php3"),
                              utf8("Req_jour.php3"), utf8("Sel_lien.php3"), utf8("Req_lien.php3"), utf8("index.php3")};
    const QStringList client = {utf8("Req_client.php3")};
    QTest::newRow("vertical-window") << Cles{} << tout;
    QTest::newRow("horizontal") << Cles{{utf8("Sens"), utf8("")}, {utf8("TitresGras"), utf8("Non")}}
                                << QStringList{utf8("Consult.php3"), utf8("menu.htm")};
    QTest::newRow("page-left") << Cles{{utf8("TypePhoto"), utf8("Page")}, {utf8("Labels"), utf8("Oui")}, {utf8("NbItems"), utf8("2")}}
                               << client;
    QTest::newRow("page-right") << Cles{{utf8("TypePhoto"), utf8("Page")}, {utf8("CotéPhoto"), utf8("droite")},
                                        {utf8("Labels"), utf8("oui")}, {utf8("NbItems"), utf8("2")}}
                                << client;
    QTest::newRow("page-alternate") << Cles{{utf8("TypePhoto"), utf8("PAGE")}, {utf8("CotéPhoto"), utf8("alterne")},
                                            {utf8("Labels"), utf8("OUI")}, {utf8("NbItems"), utf8("2")}}
                                    << client;
  }
  // Byte for byte against the golden files, the files printed in the order
  // written, and every PHP page accepted by PHP's syntax check.
  void goldenPages() {
    QFETCH(Cles, preferences);
    QFETCH(QStringList, fichiers);
    ecritPreferences(preferences);
    const QString sortie = env_.dossierNeuf(QStringLiteral("site"));
    const auto r = EnvironnementTest::lanceDriver({QStringLiteral("web-query"), modele_, sortie});
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    QCOMPARE(r.sortie.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             (QStringList{utf8("zocase_connexion_ventes.php"), utf8("Consult.php3"), utf8("menu.htm"), utf8("reqvide.php3"),
                          utf8("Sel_client.php3"), utf8("Req_client.php3"), utf8("Sel_commande.php3"), utf8("Req_commande.php3"),
                          utf8("Sel_jour.php3"), utf8("Req_jour.php3"), utf8("Sel_lien.php3"), utf8("Req_lien.php3"), utf8("photo.gif"),
                          utf8("nophoto.gif"), utf8("index.php3")}));
    const QString cas = QString::fromLatin1(QTest::currentDataTag());
    for (const QString &f : fichiers)
      compareDore(EnvironnementTest::litOctets(QDir(sortie).filePath(f)), cas + QLatin1Char('/') + f);
    for (const QString &f : QDir(sortie).entryList({QStringLiteral("*.php*")}, QDir::Files)) {
      QString verdict;
      QVERIFY2(EnvironnementTest::lanceProgramme(QStringLiteral("php"), {QStringLiteral("-l"), QDir(sortie).filePath(f)},
                                                 &verdict),
               qPrintable(f + QStringLiteral(": ") + verdict + QStringLiteral(" (php8.2-cli: scripts/setup.sh)")));
    }
  }

  // NbItems that is not a number counts as 0: the page layout shows the
  // picture alone; the window layout still lists every plain column. The
  // photo column named in capitals is read as the table spells it.
  void nbItemsNotANumberShowsNoEntry() {
    ListesModele listes;
    LitModeleRequetes(zo::test::modeleRequetes(), listes);
    ClasseClesEtrangeres(listes);
    ContexteSite c{QStringLiteral("ventes"), LitPreferencesWeb(), &listes, 0};
    c.p.Photo = QStringLiteral("PHOTO");
    c.p.NbItems = QStringLiteral("deux");
    for (const bool page : {true, false}) {
      c.p.TypePhoto = page;
      const QString texte = GenereRequeteTable(c).join(QLatin1Char('\n'));
      QVERIFY(texte.contains(QStringLiteral("zocase_photo(zocase_valeur($ligne, \"photo\"))")));
      QCOMPARE(texte.contains(QStringLiteral("zocase_valeur($ligne, \"nom\")")), !page);
    }
  }

  // A second run rewrites every page but the start page, which keeps an
  // edit even with the counters switched off in between, and is not listed.
  void secondRunKeepsTheStartPage() {
    ecritPreferences({});
    const QString sortie = env_.dossierNeuf(QStringLiteral("deux"));
    QCOMPARE(EnvironnementTest::lanceDriver({QStringLiteral("web-query"), modele_, sortie}).code, 0);
    const QString vide = QDir(sortie).filePath(QStringLiteral("reqvide.php3"));
    QVERIFY(EnvironnementTest::ecritOctets(vide, QByteArray("<HTML>ma page</HTML>\r\n")));
    QVERIFY(EnvironnementTest::ecritOctets(QDir(sortie).filePath(QStringLiteral("menu.htm")), QByteArray("vieux")));
    ecritPreferences({{utf8("Compteurs"), utf8("non")}});
    const auto r = EnvironnementTest::lanceDriver({QStringLiteral("web-query"), modele_, sortie});
    QCOMPARE(r.code, 0);
    QVERIFY(!r.sortie.contains(QStringLiteral("reqvide.php3")));
    QCOMPARE(EnvironnementTest::litOctets(vide), QByteArray("<HTML>ma page</HTML>\r\n"));
    QVERIFY(EnvironnementTest::litOctets(QDir(sortie).filePath(QStringLiteral("menu.htm"))).startsWith("<!--"));
  }

  // A model box of blanks or a missing model: "Schéma source inexistant !"
  // and nothing written. A model with no table: the shell, no table page.
  void refusalsAndEmptyModel() {
    const QString sortie = env_.dossierNeuf(QStringLiteral("refus"));
    for (const QString &mld : {utf8("   "), env_.chemin(QStringLiteral("absent.mld"))}) {
      const auto r = EnvironnementTest::lanceDriver({QStringLiteral("web-query"), mld, sortie});
      QCOMPARE(r.code, 1);
      QVERIFY2(r.erreurs.contains(utf8("Schéma source inexistant !")), qPrintable(r.erreurs));
      QVERIFY(QDir(sortie).isEmpty());
    }
    const QString vide = env_.chemin(QStringLiteral("vide.mld"));
    QVERIFY(EnvironnementTest::ecritOctets(vide, encodeFichesMLD({zo::test::ficheRecord(QStringLiteral("seule"))})));
    const auto r = EnvironnementTest::lanceDriver({QStringLiteral("web-query"), vide, sortie});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.sortie.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             (QStringList{utf8("zocase_connexion_vide.php"), utf8("Consult.php3"), utf8("menu.htm"), utf8("reqvide.php3"), utf8("photo.gif"),
                          utf8("nophoto.gif"), utf8("index.php3")}));
    QVERIFY(EnvironnementTest::litOctets(QDir(sortie).filePath(QStringLiteral("index.php3"))).contains("'Consult.php3'"));
  }

  // A model's own users table stays out of the query site: no page, no
  // menu entry, and a column named like its key is searched as typed, with
  // no chooser filled from it.
  void usersTableStaysOut() {
    using zo::test::ficheAttribut;
    using zo::test::ficheRecord;
    const QString u = utf8("Zocase_Users"), c = utf8("commande");
    const QString mld = env_.chemin(QStringLiteral("utilisateurs.mld"));
    QVERIFY(EnvironnementTest::ecritOctets(
        mld, encodeFichesMLD({ficheRecord(u), ficheAttribut(u, utf8("zocase_user"), utf8("Char"), 20, utf8("**")),
                              ficheAttribut(u, utf8("zocase_pwd"), utf8("Char"), 60, utf8("* ")), ficheRecord(c),
                              ficheAttribut(c, utf8("numero"), utf8("Int "), 4, utf8("**")),
                              ficheAttribut(c, utf8("zocase_user"), utf8("Char"), 20, utf8("* "))})));
    ecritPreferences({});
    const QString sortie = env_.dossierNeuf(QStringLiteral("utilisateurs"));
    const auto r = EnvironnementTest::lanceDriver({QStringLiteral("web-query"), mld, sortie});
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    QVERIFY(r.sortie.contains(QStringLiteral("Sel_commande.php3")));
    QVERIFY2(!r.sortie.contains(QStringLiteral("zocase_users"), Qt::CaseInsensitive), qPrintable(r.sortie));
    for (const char *f : {"menu.htm", "Sel_commande.php3", "Req_commande.php3"})
      QVERIFY2(!EnvironnementTest::litOctets(QDir(sortie).filePath(utf8(f))).toLower().contains("zocase_users"), f);
  }

  // A page that cannot be written (a folder stands in its place) does not
  // stop the run, which names it at its end and fails.
  void unwritablePageIsNamedAndTheRunGoesOn() {
    ecritPreferences({});
    const QString sortie = env_.dossierNeuf(QStringLiteral("bloque"));
    QVERIFY(QDir(sortie).mkdir(QStringLiteral("Sel_client.php3")));
    const auto r = EnvironnementTest::lanceDriver({QStringLiteral("web-query"), modele_, sortie});
    QCOMPARE(r.code, 1);
    QVERIFY2(r.erreurs.contains(utf8("Ces fichiers n'ont pas pu être écrits :\nSel_client.php3")), qPrintable(r.erreurs));
    QVERIFY(!r.sortie.contains(QStringLiteral("Sel_client.php3")));
    for (const char *f : {"Req_client.php3", "Req_lien.php3", "photo.gif", "index.php3"})
      QVERIFY2(r.sortie.contains(utf8(f)) && QFile::exists(QDir(sortie).filePath(utf8(f))), f);
  }
};

ZO_TEST_GUILESS_MAIN(TstPagesRequetes)
#include "tst_pages.moc"
