// The shop generator without a server: the pages that frame the shop
// against golden files (both menu layouts, bold titles or not, counter on
// or off), the model as the dialog reads it (a table of small models), the
// refusals of "&Génère" in their order, and the run's files in their order
// for each layout and picture style, with a kept start page and a page
// that cannot be written.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "environnement.h"
#include "etatgenbout.h"
#include "fichemld.h"
#include "fichesmld.h"
#include "generationboutique.h"
#include "golden.h"
#include "imagesboutique.h"
#include "plateforme.h"
#include "preferencesweb.h"
#include "profil.h"
#include "texte.h"

using namespace zo;
using namespace zo::web;
using namespace zo::test;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

using Cles = QList<QPair<QString, QString>>;

void ecrit(const QString &section, const Cles &cles) {
  for (const auto &[cle, valeur] : cles) QVERIFY(EcritCle(section, cle, valeur));
}

// The Web settings every case shares.
void ecritPreferences(const QString &sens, const QString &titresGras, const QString &compteurs) {
  ecrit(QStringLiteral("Web"), {{u("mysql_connect"), u("db.exemple")}, {u("mysql_base"), u("zoweb")},
                                {u("mysql_pwd"), u("se'c\\ret")},      {u("Sens"), sens},
                                {u("Couleur"), u("000080")},           {u("CouleurMenu"), u("C0C0C0")},
                                {u("CouleurFond"), u("FFFFCC")},       {u("CouleurTextes"), u("000000")},
                                {u("Police"), u("Arial")},             {u("PoliceTitres"), u("Verdana")},
                                {u("PoliceGras"), u("non")},           {u("TitresGras"), titresGras},
                                {u("Compteurs"), compteurs}});
}

QString pad(const QString &x, int n) { return x.leftJustified(n, QLatin1Char(' ')); }

// A line of Liste as the driver prints it: table and column padded to 16.
QString ligne(const QString &table, const char *classeNumero, const QString &colonne, const QString &suite) {
  return QStringLiteral("Liste|") + pad(table, 16) + QString::fromLatin1(classeNumero) + pad(colonne, 16) + suite;
}
QString libelle(const QString &table, const QString &description) {
  return QStringLiteral("Libels|") + pad(table, 16) + pad(description, 50);
}
QString table(const QString &nom, const QString &cle) { return QStringLiteral("tables|") + pad(nom, 16) + pad(cle, 16); }

FicheMLD fiche(qint16 type) {
  FicheMLD f;
  f.type = type;
  return f;
}

// The catalogue of the shop tests: a product table with a reference, two
// descriptions, a price, a shipping amount and a photo, and a family table
// its products refer to.
QList<FicheMLD> catalogue() {
  const QString p = u("produit"), f = u("famille");
  return {ficheRecord(f, u("Familles")),
          ficheRecord(p, u("Produits en vente")),
          ficheAttribut(f, u("code_fam"), u("Char"), 4, u("**")),
          ficheAttribut(f, u("nom_fam"), u("Char"), 30),
          ficheAttribut(p, u("ref"), u("Char"), 8, u("**")),
          ficheAttribut(p, u("code_fam"), u("Char"), 4, u("* ")),
          ficheAttribut(p, u("libelle"), u("Char"), 40),
          ficheAttribut(p, u("prix"), u("Num "), 8),
          ficheAttribut(p, u("port"), u("Num "), 6),
          ficheAttribut(p, u("photo"), u("Char"), 30)};
}

}  // namespace

class TstCadresBoutique : public QObject {
  Q_OBJECT
 private:
  EnvironnementTest env_;
  QString modele_;

  // The driver's shop run on the catalogue with its columns typed in.
  EnvironnementTest::ResultatDriver boutique(const QString &sortie, const QStringList &options = {},
                                             const QString &modele = {}) {
    return EnvironnementTest::lanceDriver(
        QStringList{QStringLiteral("shop"), modele.isEmpty() ? modele_ : modele, sortie, u("--produits=produit"),
                    u("--reference=ref"), u("--descriptif=libelle"), u("--prix=prix")} +
        options);
  }

 private Q_SLOTS:
  void initTestCase() {
    modele_ = env_.chemin(QStringLiteral("Catalogue.mld"));
    QVERIFY(EnvironnementTest::ecritOctets(modele_, encodeFichesMLD(catalogue())));
  }

  void goldenPages_data() {
    QTest::addColumn<QString>("sens");
    QTest::addColumn<QString>("titresGras");
    QTest::addColumn<QString>("compteurs");
    QTest::newRow("top-bold-counter") << u("Horizontal") << u("Oui") << u("Oui");
    QTest::newRow("top-plain-nocounter") << QString() << u("Non") << u("non");
    QTest::newRow("left-bold-nocounter") << u("vertical") << u("OUI") << QString();
    QTest::newRow("left-plain-counter") << u("VERTICAL") << QString() << u("oui");
  }
  // The frameset, the menu and the start page byte for byte against the
  // golden folder (ZO_MAJ_GOLDEN=1 rewrites it); the PHP pages pass PHP's
  // syntax check.
  void goldenPages() {
    QFETCH(QString, sens);
    QFETCH(QString, titresGras);
    QFETCH(QString, compteurs);
    ecritPreferences(sens, titresGras, compteurs);
    const QString sortie = env_.dossierNeuf(QStringLiteral("dores"));
    const auto r = boutique(sortie);
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    const QString dores =
        QDir(EnvironnementTest::fixture(QStringLiteral("web_boutique_cadres"))).filePath(QString::fromLatin1(QTest::currentDataTag()));
    const QStringList pages = {u("Boutiq.php3"), u("btqmenu.htm"), u("btqvide.php3")};
    if (Golden::miseAJour()) {
      QDir().mkpath(dores);
      for (const QString &f : pages) {
        QFile::remove(QDir(dores).filePath(f));
        QFile::copy(QDir(sortie).filePath(f), QDir(dores).filePath(f));
      }
    }
    for (const QString &f : pages) {
      const QByteArray obtenu = EnvironnementTest::litOctets(QDir(sortie).filePath(f));
      const QByteArray attendu = EnvironnementTest::litOctets(QDir(dores).filePath(f));
      QVERIFY2(!attendu.isEmpty(), qPrintable(f + QStringLiteral(": no golden file")));
      if (obtenu != attendu) QFAIL(qPrintable(f + QStringLiteral(", ") + Golden::premiereDifference(obtenu, attendu)));
      if (!f.endsWith(QLatin1String(".php3"))) continue;
      QString verdict;
      QVERIFY2(EnvironnementTest::lanceProgramme(QStringLiteral("php"), {QStringLiteral("-l"), QDir(sortie).filePath(f)},
                                                 &verdict),
               qPrintable(f + QStringLiteral(": ") + verdict + QStringLiteral(" (php8.2-cli: scripts/setup.sh)")));
    }
  }

  void reading_data() {
    QTest::addColumn<QList<FicheMLD>>("fiches");  // empty: no file at all
    QTest::addColumn<Cles>("preferences");         // [Boutique]
    QTest::addColumn<QStringList>("attendu");      // the driver's shop-model lines
    const QString a = u("article"), f = u("famille");
    // Classes A to D, the running number, the length, the type as stored.
    QTest::newRow("classes, numbers, lengths, types")
        << QList<FicheMLD>{ficheRecord(f, u("Familles")), ficheRecord(a),
                           ficheAttribut(f, u("fam"), u("Char"), 4, u("**")),
                           ficheAttribut(a, u("code"), u("Char"), 8, u("**")),
                           ficheAttribut(a, u("fam"), u("Char"), 4, u("* ")),
                           ficheAttribut(a, u("autre"), u("Long"), 4, u("* ")),
                           ficheAttribut(a, u("nom"), u("Char"), 30, u("  ")),
                           ficheAttribut(a, u("note"), u("Char"), 10, u(" *")),
                           ficheAttribut(a, u("CODEX"), u("CHAR"), 5),
                           ficheAttribut(a, u("actif"), u("Bool"), 1),
                           ficheAttribut(a, u("vu"), u("Date"), 0),
                           ficheAttribut(a, u("prix"), u("Num "), 8)}
        << Cles{{u("Table"), a}}
        << QStringList{ligne(a, "A0002", u("code"), u("Char**8")),
                       ligne(a, "B0003", u("fam"), u("Char* 4")),
                       ligne(a, "C0004", u("autre"), u("Long* 4")),
                       ligne(a, "D0005", u("nom"), u("Char  30")),
                       ligne(a, "D0006", u("note"), u("Char *10")),
                       ligne(a, "D0007", u("codex"), u("CHAR  5")),
                       ligne(a, "D0008", u("actif"), u("Bool  1")),
                       ligne(a, "D0009", u("vu"), u("Date  0")),
                       ligne(a, "D0010", u("prix"), u("Num   8")),
                       ligne(f, "A0001", u("fam"), u("Char**4")),
                       libelle(a, QString()), libelle(f, u("Familles")),
                       table(a, u("code")), table(f, u("fam")),
                       u("TabProd|famille"), u("TabProd|article"), u("TabProd=article"),
                       u("TabRef|code"), u("TabRef|fam"), u("TabRef|nom"), u("TabRef|note"), u("TabRef=code"),
                       u("TabInt|code"), u("TabInt|fam"), u("TabInt|nom"), u("TabInt|note"), u("TabInt=fam"),
                       u("TabPrx|autre"), u("TabPrx|prix"), u("TabPrx="),
                       u("TabPrt|autre"), u("TabPrt|prix"), u("TabPrt=")};
    // One Char and one number: both are taken by default.
    QTest::newRow("single columns are the defaults")
        << QList<FicheMLD>{ficheRecord(a), ficheAttribut(a, u("nom"), u("Char"), 20),
                           ficheAttribut(a, u("prix"), u("Dbl "), 8)}
        << Cles{{u("Table"), a}}
        << QStringList{ligne(a, "D0001", u("nom"), u("Char  20")), ligne(a, "D0002", u("prix"), u("Dbl   8")),
                       libelle(a, QString()), table(a, u("nom")), u("TabProd|article"), u("TabProd=article"),
                       u("TabRef|nom"), u("TabRef=nom"), u("TabInt|nom"), u("TabInt=nom"), u("TabPrx|prix"),
                       u("TabPrx=prix"), u("TabPrt|prix"), u("TabPrt=")};
    // The preferences choose the columns; with MultiLibel the description
    // is a prefix of column names.
    const QList<FicheMLD> multi = {ficheRecord(a),
                                   ficheAttribut(a, u("ref"), u("Char"), 8),
                                   ficheAttribut(a, u("libelle1"), u("Char"), 20),
                                   ficheAttribut(a, u("libelle2"), u("Char"), 20),
                                   ficheAttribut(a, u("prix"), u("Real"), 8),
                                   ficheAttribut(a, u("port"), u("Int "), 4)};
    const QStringList colonnesMulti = {ligne(a, "D0001", u("ref"), u("Char  8")),
                                       ligne(a, "D0002", u("libelle1"), u("Char  20")),
                                       ligne(a, "D0003", u("libelle2"), u("Char  20")),
                                       ligne(a, "D0004", u("prix"), u("Real  8")),
                                       ligne(a, "D0005", u("port"), u("Int   4")),
                                       libelle(a, QString()), table(a, u("ref")), u("TabProd|article"),
                                       u("TabProd=article"), u("TabRef|ref"), u("TabRef|libelle1"), u("TabRef|libelle2"),
                                       u("TabRef=ref"), u("TabInt|ref"), u("TabInt|libelle1"), u("TabInt|libelle2")};
    const QStringList prixPort = {u("TabPrx|prix"), u("TabPrx|port"), u("TabPrx=prix"),
                                  u("TabPrt|prix"), u("TabPrt|port"), u("TabPrt=port")};
    const Cles choix = {{u("Table"), a}, {u("Reference"), u("ref")}, {u("Libelle"), u("lib")},
                        {u("Prix"), u("prix")}, {u("Port"), u("port")}};
    QTest::newRow("MultiLibel prefix") << multi << (choix + Cles{{u("MultiLibel"), u("oui")}})
                                       << colonnesMulti + QStringList{u("TabInt=lib")} + prixPort;
    QTest::newRow("prefix without MultiLibel")
        << multi << (choix + Cles{{u("MultiLibel"), u("non")}})
        << colonnesMulti + QStringList{u("TabInt=libelle1")} + prixPort;
    // Reading stops at the first record of another kind.
    QTest::newRow("record of kind 9")
        << QList<FicheMLD>{ficheRecord(a), ficheAttribut(a, u("x"), u("Char"), 3), ficheAttribut(a, u("y"), u("Num "), 3),
                           ficheAttribut(a, u("z"), u("Num "), 3), fiche(9), ficheAttribut(a, u("w"), u("Char"), 3)}
        << Cles{}
        << QStringList{ligne(a, "D0001", u("x"), u("Char  3")), ligne(a, "D0002", u("y"), u("Num   3")),
                       ligne(a, "D0003", u("z"), u("Num   3")), libelle(a, QString()), table(a, u("x")),
                       u("TabProd|article"), u("TabProd="), u("TabRef="), u("TabInt="), u("TabPrx="), u("TabPrt=")};
    // A table named with "è" keeps its accent in the product box and still
    // gets its columns; a capital in the Table preference selects nothing;
    // a table without columns has no tables line.
    QTest::newRow("accents, capitals, empty table")
        << QList<FicheMLD>{ficheRecord(u("Pièce")), ficheRecord(u("PRODUIT")), ficheRecord(u("vide")),
                           ficheAttribut(u("Pièce"), u("numéro"), u("Char"), 6, u("**")),
                           ficheAttribut(u("PRODUIT"), u("code"), u("Char"), 6, u("**"))}
        << Cles{{u("Table"), u("Produit")}}
        << QStringList{ligne(u("piece"), "A0001", u("numero"), u("Char**6")),
                       ligne(u("produit"), "A0002", u("code"), u("Char**6")), libelle(u("pièce"), QString()),
                       libelle(u("produit"), QString()), libelle(u("vide"), QString()), table(u("piece"), u("numero")),
                       table(u("produit"), u("code")), u("TabProd|pièce"), u("TabProd|produit"), u("TabProd|vide"),
                       u("TabProd="), u("TabRef="), u("TabInt="), u("TabPrx="), u("TabPrt=")};
    QTest::newRow("accented product table gets its columns")
        << QList<FicheMLD>{ficheRecord(u("Pièce")), ficheAttribut(u("Pièce"), u("numéro"), u("Char"), 6, u("**"))}
        << Cles{{u("Table"), u("pièce")}}
        << QStringList{ligne(u("piece"), "A0001", u("numero"), u("Char**6")), libelle(u("pièce"), QString()),
                       table(u("piece"), u("numero")), u("TabProd|pièce"), u("TabProd=pièce"), u("TabRef|numero"),
                       u("TabRef=numero"), u("TabInt|numero"), u("TabInt=numero"), u("TabPrx="), u("TabPrt=")};
    QTest::newRow("missing file") << QList<FicheMLD>{} << Cles{{u("Table"), a}}
                                  << QStringList{u("TabProd="), u("TabRef="), u("TabInt="), u("TabPrx="), u("TabPrt=")};
  }
  // The model as the dialog reads it at a change of the model box.
  void reading() {
    QFETCH(QList<FicheMLD>, fiches);
    QFETCH(Cles, preferences);
    QFETCH(QStringList, attendu);
    for (const char *cle : {"Table", "Reference", "Libelle", "Prix", "Port", "MultiLibel"})
      QVERIFY(EcritCle(QStringLiteral("Boutique"), u(cle), QString()));
    ecrit(QStringLiteral("Boutique"), preferences);
    const QString chemin = env_.chemin(QStringLiteral("lecture.mld"));
    QFile::remove(chemin);
    if (!fiches.isEmpty()) QVERIFY(EnvironnementTest::ecritOctets(chemin, encodeFichesMLD(fiches)));
    const auto r = EnvironnementTest::lanceDriver({QStringLiteral("shop-model"), chemin});
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    QCOMPARE(r.sortie.split(QLatin1Char('\n'), Qt::SkipEmptyParts), attendu);
  }

  void refusals_data() {
    QTest::addColumn<QString>("modele");      // the model box
    QTest::addColumn<QStringList>("boites");  // TabProd, TabRef, TabInt, TabPrx
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("focus");
    const QStringList toutes = {u("produit"), u("ref"), u("libelle"), u("prix")};
    const QString web = u("Zo Case Web"), erreur = u("Erreur !"), m = u("Catalogue.mld");
    QTest::newRow("empty model box") << QString() << QStringList{QString(), QString(), QString(), QString()}
                                     << u("Vous devez préciser un nom de Modèle Logique !") << web << u("MLD");
    QTest::newRow("empty product table") << m << QStringList{QString(), QString(), QString(), QString()}
                                         << u("Quelle est la table qui contient les produits à vendre ?") << web
                                         << u("TabProd");
    QTest::newRow("empty reference") << m << QStringList{u("produit"), QString(), QString(), QString()}
                                     << u("Quelle référence permet de choisir un produit dans la boutique ?") << web
                                     << u("TabRef");
    QTest::newRow("empty description") << m << QStringList{u("produit"), u(" "), QString(), QString()}
                                       << u("Quelle colonne décrit le produit à acheter ?") << web << u("TabInt");
    QTest::newRow("empty price") << m << QStringList{u("produit"), u("ref"), u("libelle"), QString()}
                                 << u("Quelle colonne précise le prix du produit à acheter ?") << web << u("TabPrx");
    QTest::newRow("model path of blanks") << u("   ") << toutes << u("Schéma source inexistant !") << erreur << u("MLD");
    QTest::newRow("missing model") << u("absent.mld") << toutes << u("Schéma source inexistant !") << erreur << u("MLD");
    QTest::newRow("missing output folder") << m << toutes << u("Schéma source inexistant !") << erreur << u("MLD");
    QTest::newRow("name starting with a dot") << u(".mld") << toutes << u("Nom de modèle incorrect") << erreur << u("MLD");
  }
  // The checks in their order: one message (text, exclamation icon, title),
  // the focus on the box named, nothing written.
  void refusals() {
    QFETCH(QString, modele);
    QFETCH(QStringList, boites);
    QFETCH(QString, message);
    QFETCH(QString, titre);
    QFETCH(QString, focus);
    ecritPreferences(u("vertical"), u("Oui"), u("Oui"));
    QVERIFY(QFile::copy(modele_, env_.chemin(QStringLiteral(".mld"))) || QFile::exists(env_.chemin(QStringLiteral(".mld"))));
    const QString sortie = env_.dossierNeuf(QStringLiteral("refus"));
    EtatGenerateur g;
    EtatGenBOUT d(g);
    d.Charge(QString(), sortie, LitPreferencesWeb());
    d.MLD_Change(modele.isEmpty() || Trim(modele).isEmpty() ? modele : env_.chemin(modele));
    d.TabProd.texte = boites[0];
    d.TabRef.texte = boites[1];
    d.TabInt.texte = boites[2];
    d.TabPrx.texte = boites[3];
    if (QTest::currentDataTag() == QByteArray("missing output folder")) g.Repertoire = env_.chemin(u("nulle-part"));
    env_.plateforme().messages.clear();
    const ResultatBoutique r = GenereBoutique(d);
    QVERIFY(r.refuse);
    QCOMPARE(env_.plateforme().messages.size(), 1);
    QCOMPARE(env_.plateforme().messages[0].texte, message);
    QCOMPARE(env_.plateforme().messages[0].style, int(vbExclamation));
    QCOMPARE(env_.plateforme().messages[0].titre, titre);
    QCOMPARE(r.focus, focus);
    QVERIFY(QDir(sortie).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    QVERIFY(!g.infoVisible && !g.picVisible);
  }

  void runOrder_data() {
    QTest::addColumn<QString>("sens");
    QTest::addColumn<QString>("image");   // the driver's picture option and picture name
    QTest::addColumn<QString>("modele");  // the model file's name
    QTest::addColumn<QString>("base");    // NomBase
    QTest::addColumn<bool>("vertical");
    QTest::newRow("vertical, caddy") << u("vertical") << u("caddy") << u("Catalogue.mld") << u("catalogue") << true;
    QTest::newRow("Horizontal, panier") << u("Horizontal") << u("panier") << u("Catalogue.mld") << u("catalogue") << false;
    QTest::newRow("blank, paquet") << QString() << u("paquet") << u("Catalogue.mld") << u("catalogue") << false;
    QTest::newRow("model name without a dot") << u("VERTICAL") << u("panier") << u("catalogue") << u("zocase") << true;
  }
  // The files in their order; the basket picture is the chosen one, the
  // frameset, the menu and the selection buttons follow the menu's side,
  // and the menu links the pages under the names they are written with.
  void runOrder() {
    QFETCH(QString, sens);
    QFETCH(QString, image);
    QFETCH(QString, modele);
    QFETCH(QString, base);
    QFETCH(bool, vertical);
    ecritPreferences(sens, u("Oui"), u("Oui"));
    const QString chemin = env_.chemin(modele);
    if (!QFile::exists(chemin)) QVERIFY(QFile::copy(modele_, chemin));
    const QString sortie = env_.dossierNeuf(QStringLiteral("ordre"));
    const auto r = boutique(sortie, {u("--") + image}, chemin);
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    const QStringList attendu = {u("Boutiq.php3"),  u("btqmenu.htm"), u("boutiq.gif"),  u("zocase_connexion.php"),
                                 u("btqvide.php3"), u("Sel_") + base + u(".php3"),      u("nophoto.gif"),
                                 u("devise.gif"),   u("Btq_") + base + u(".php3"),      u("cmd_") + base + u(".php3"),
                                 u("select.gif"),   u("selectn.gif"), u("commande.gif"), u("commanden.gif"),
                                 u("photo.gif"),    u("index.php3")};
    QCOMPARE(r.sortie.split(QLatin1Char('\n'), Qt::SkipEmptyParts), attendu);
    const auto octets = [&sortie](const char *f) { return EnvironnementTest::litOctets(QDir(sortie).filePath(u(f))); };
    QCOMPARE(octets("boutiq.gif"), octetsImage(image));
    const QString cote = vertical ? u("-v") : u("-h");
    QCOMPARE(octets("select.gif"), octetsImage(u("select") + cote));
    QCOMPARE(octets("selectn.gif"), octetsImage(u("selectn") + cote));
    QCOMPARE(octets("Boutiq.php3").contains("<FRAMESET COLS='112,*'"), vertical);
    const QByteArray menu = octets("btqmenu.htm");
    QCOMPARE(menu.contains("LEFTMARGIN=0"), vertical);
    for (const QString &page : {u("Sel_") + base + u(".php3"), u("cmd_") + base + u(".php3")})
      QVERIFY2(menu.contains("<A HREF='" + page.toLatin1() + "' TARGET='bas'"), qPrintable(page));
    QVERIFY(octets("index.php3").contains("<A HREF='Boutiq.php3'>"));
  }

  // A setting and a model name holding quotes and markup land in the menu
  // escaped, and its link still names the written page.
  void generationTextsAreEscaped() {
    ecritPreferences(u("vertical"), u("Oui"), u("Oui"));
    QVERIFY(EcritCle(QStringLiteral("Web"), u("PoliceTitres"), u("Verdana'><script>alert(1)</script>")));
    const QString chemin = env_.chemin(u("l'atelier.mld"));
    QVERIFY(QFile::copy(modele_, chemin));
    const QString sortie = env_.dossierNeuf(QStringLiteral("echappe"));
    const auto r = boutique(sortie, {}, chemin);
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    QVERIFY(r.sortie.contains(u("Sel_l'atelier.php3")));
    const QByteArray menu = EnvironnementTest::litOctets(QDir(sortie).filePath(QStringLiteral("btqmenu.htm")));
    QVERIFY(!menu.contains("<script>"));
    QVERIFY(menu.contains("<FONT FACE='Verdana&#39;&gt;&lt;script&gt;alert(1)&lt;/script&gt;' SIZE=+1"));
    QVERIFY(menu.contains("<A HREF='Sel_l%27atelier.php3' TARGET='bas'"));
    QVERIFY(menu.contains("<B> L&#39;ATELIER</B>"));
  }

  // A second run replaces every file but the start page, which keeps an
  // edit even though the counter was switched off; the driver does not
  // list it.
  void secondRunKeepsTheStartPage() {
    ecritPreferences(u("vertical"), u("Oui"), u("Oui"));
    const QString sortie = env_.dossierNeuf(QStringLiteral("deux"));
    QCOMPARE(boutique(sortie).code, 0);
    const QString vide = QDir(sortie).filePath(QStringLiteral("btqvide.php3"));
    QVERIFY(EnvironnementTest::ecritOctets(vide, QByteArray("<HTML>ma page</HTML>\r\n")));
    QVERIFY(EnvironnementTest::ecritOctets(QDir(sortie).filePath(QStringLiteral("btqmenu.htm")), QByteArray("vieux")));
    ecritPreferences(u("vertical"), u("Oui"), u("Non"));
    const auto r = boutique(sortie);
    QCOMPARE(r.code, 0);
    QVERIFY(!r.sortie.contains(QStringLiteral("btqvide.php3")));
    QCOMPARE(EnvironnementTest::litOctets(vide), QByteArray("<HTML>ma page</HTML>\r\n"));
    QVERIFY(EnvironnementTest::litOctets(QDir(sortie).filePath(QStringLiteral("btqmenu.htm"))).startsWith("<!--"));
  }

  // A menu page that cannot be replaced (a folder holds its name) does not
  // stop the run: every other file is written, and the end message names it.
  void unwritableMenuIsToldAtTheEnd() {
    ecritPreferences(u("Horizontal"), u("Oui"), u("Oui"));
    const QString sortie = env_.dossierNeuf(QStringLiteral("menu"));
    QVERIFY(QDir(sortie).mkpath(QStringLiteral("btqmenu.htm/dedans")));
    EtatGenerateur g;
    EtatGenBOUT d(g);
    d.Charge(modele_, sortie, LitPreferencesWeb());
    d.TabProd_Change(u("produit"));
    d.TabPrx.texte = u("prix");
    env_.plateforme().messages.clear();
    const ResultatBoutique r = GenereBoutique(d);
    QVERIFY(!r.refuse);
    QCOMPARE(r.nonEcrits, QStringList{u("btqmenu.htm")});
    QCOMPARE(r.ecrits.size(), 15);
    QVERIFY(!r.ecrits.contains(u("btqmenu.htm")));
    for (const QString &f : r.ecrits) QVERIFY2(QFileInfo(QDir(sortie).filePath(f)).isFile(), qPrintable(f));
    QCOMPARE(env_.plateforme().messages.size(), 1);
    QCOMPARE(env_.plateforme().messages[0].texte, u("Impossible d'écrire les fichiers suivants :\nbtqmenu.htm"));
    QCOMPARE(env_.plateforme().messages[0].style, int(vbExclamation));
    QCOMPARE(env_.plateforme().messages[0].titre, u("Erreur !"));
    QVERIFY(!g.infoVisible && !g.picVisible);
    QVERIFY(g.File1.contains(u("Boutiq.php3")));
  }
};

QTEST_GUILESS_MAIN(TstCadresBoutique)
#include "tst_cadres.moc"
