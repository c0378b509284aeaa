// The shop generator without a server: the pages that frame the shop
// against golden files (both menu layouts, bold titles or not, counter on
// or off), the model as the dialog reads it (a table of small models), the
// refusals of "&Génère" in their order, and the run's files in their order
// for each layout and picture style, with a kept start page and a page
// that cannot be written; the search page named apart from the query
// site's page of a table named like the model.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QUrl>

#include "environnement.h"
#include "etatgenbout.h"
#include "fichemld.h"
#include "fichesmld.h"
#include "generationboutique.h"
#include "golden.h"
#include "pdfrenomme.h"
#include "imagesboutique.h"
#include "litteral.h"
#include "nomspages.h"
#include "pagesphp.h"
#include "plateforme.h"
#include "preferencesweb.h"
#include "principal.h"
#include "profil.h"
#include "texte.h"

using namespace zo;
using namespace zo::web;
using namespace zo::test;

namespace {

using zo::utf8;

using Cles = QList<QPair<QString, QString>>;

// The first key that cannot be written ends the helper and marks the test as failed, but the
// calling test goes on.
void ecrit(const QString &section, const Cles &cles) {
  for (const auto &[cle, valeur] : cles) QVERIFY(EcritCle(section, cle, valeur));
}

// The Web settings every case shares.
void ecritPreferences(const QString &sens, const QString &titresGras, const QString &compteurs) {
  // Only the menu side, the bold titles and the counter vary from case to case. The password holds
  // a quote and a backslash, the two characters that need escaping inside a single-quoted PHP
  // string.
  ecrit(QStringLiteral("Web"), {{utf8("mysql_connect"), utf8("db.exemple")}, {utf8("mysql_base"), utf8("zoweb")},
                                {utf8("mysql_pwd"), utf8("se'c\\ret")},      {utf8("Sens"), sens},
                                {utf8("Couleur"), utf8("000080")},           {utf8("CouleurMenu"), utf8("C0C0C0")},
                                {utf8("CouleurFond"), utf8("FFFFCC")},       {utf8("CouleurTextes"), utf8("000000")},
                                {utf8("Police"), utf8("Arial")},             {utf8("PoliceTitres"), utf8("Verdana")},
                                {utf8("PoliceGras"), utf8("non")},           {utf8("TitresGras"), titresGras},
                                {utf8("Compteurs"), compteurs}});
}

// leftJustified pads but does not cut: a text longer than n comes back whole and would shift the
// columns after it.
QString pad(const QString &x, int n) { return x.leftJustified(n, QLatin1Char(' ')); }

// A line of Liste as the driver prints it: table and column padded to 16.
QString ligne(const QString &table, const char *classeNumero, const QString &colonne, const QString &suite) {
  // classeNumero is the class letter with the four-digit number, as in "A0001". suite is the type
  // on four characters, the key mark on two and the length, so "Char**8" is a key of length 8 and
  // "Char  30" an unmarked column of length 30.
  return QStringLiteral("Liste|") + pad(table, 16) + QString::fromLatin1(classeNumero) + pad(colonne, 16) + suite;
}
QString libelle(const QString &table, const QString &description) {
  // The description is padded even when empty, so a table without one still prints 50 blanks.
  return QStringLiteral("Libels|") + pad(table, 16) + pad(description, 50);
}
QString table(const QString &nom, const QString &cle) { return QStringLiteral("tables|") + pad(nom, 16) + pad(cle, 16); }

// A record with nothing but its type set, used to place a record that is neither table nor column
// in a model.
FicheMLD fiche(qint16 type) {
  FicheMLD f;
  f.type = type;
  return f;
}

// The catalogue of the shop tests: a product table with a reference, two
// descriptions, a price, a shipping amount and a photo, and a family table
// its products refer to.
QList<FicheMLD> catalogue() {
  // The table famille comes first in the model although produit sorts after it anyway; code_fam is
  // its key and appears in produit with the foreign-key mark, which links the two. With prix and
  // port there are two number columns, so the price has no obvious default.
  const QString p = utf8("produit"), f = utf8("famille");
  return {ficheRecord(f, utf8("Familles")),
          ficheRecord(p, utf8("Produits en vente")),
          ficheAttribut(f, utf8("code_fam"), utf8("Char"), 4, utf8("**")),
          ficheAttribut(f, utf8("nom_fam"), utf8("Char"), 30),
          ficheAttribut(p, utf8("ref"), utf8("Char"), 8, utf8("**")),
          ficheAttribut(p, utf8("code_fam"), utf8("Char"), 4, utf8("* ")),
          ficheAttribut(p, utf8("libelle"), utf8("Char"), 40),
          ficheAttribut(p, utf8("prix"), utf8("Num "), 8),
          ficheAttribut(p, utf8("port"), utf8("Num "), 6),
          ficheAttribut(p, utf8("photo"), utf8("Char"), 30)};
}

}  // namespace

// Most tests run the driver on a model file and examine the output folder, while refusals and
// unwritableMenuIsToldAtTheEnd drive the dialog state directly, to see messages, focus and
// windows. No slot resets the preferences between tests, so a test writes the settings it depends
// on before it runs.
class TstCadresBoutique : public QObject {
  Q_OBJECT
 private:
  EnvironnementTest env_;
  // Path of the catalogue file written once by initTestCase. Tests that need another model name
  // copy it and leave this file as it is.
  QString modele_;

  // The driver's shop run on the catalogue with its columns typed in.
  EnvironnementTest::ResultatDriver boutique(const QString &sortie, const QStringList &options = {},
                                             const QString &modele = {}) {
    // An empty modele stands for the shared catalogue. The product table and its columns are given
    // on the command line, so the run does not depend on the defaults or on what the [Boutique]
    // section holds; port and photo are not given.
    return EnvironnementTest::lanceDriver(
        QStringList{QStringLiteral("shop"), modele.isEmpty() ? modele_ : modele, sortie, utf8("--produits=produit"),
                    utf8("--reference=ref"), utf8("--descriptif=libelle"), utf8("--prix=prix")} +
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
    // The row name is also the name of the golden folder, so renaming a row means renaming its
    // folder.
    QTest::newRow("top-bold-counter") << utf8("Horizontal") << utf8("Oui") << utf8("Oui");
    // An empty Sens gives the same top menu as "Horizontal", and the value "non" in small letters
    // switches the counter off.
    QTest::newRow("top-plain-nocounter") << QString() << utf8("Non") << utf8("non");
    // The menu moves to the left for "vertical" in any case, as the capitals in the next row show,
    // and "OUI" still means bold titles. An empty Compteurs means no counter.
    QTest::newRow("left-bold-nocounter") << utf8("vertical") << utf8("OUI") << QString();
    QTest::newRow("left-plain-counter") << utf8("VERTICAL") << QString() << utf8("oui");
  }
  // The frameset, the menu and the start page byte for byte against the
  // golden folder (ZO_MAJ_GOLDEN=1 rewrites it); the PHP pages pass PHP's
  // syntax check.
  void goldenPages() {
    QFETCH(QString, sens);
    QFETCH(QString, titresGras);
    QFETCH(QString, compteurs);
    ecritPreferences(sens, titresGras, compteurs);
    // A fresh folder is needed because an existing start page is kept by a run, and the row would
    // then be compared with the page of the row before.
    const QString sortie = env_.dossierNeuf(QStringLiteral("dores"));
    const auto r = boutique(sortie);
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    const QString dores =
        QDir(EnvironnementTest::fixture(QStringLiteral("web_boutique_cadres"))).filePath(QString::fromLatin1(QTest::currentDataTag()));
    const QStringList pages = {utf8("Boutiq.php3"), utf8("btqmenu.htm"), utf8("btqvide.php3")};
    // The function returns an empty text for a page that passes: a name that does not end in .php3
    // is never given to PHP, and one that PHP accepts has nothing to report. Otherwise PHP's own
    // words come back, with a hint on what to install when PHP itself is missing.
    COMPARE_DOSSIER_GOLDEN(sortie, dores, pages, [](const QString &f, const QString &chemin) {
      QString verdict;
      if (!f.endsWith(QLatin1String(".php3")) ||
          EnvironnementTest::lanceProgramme(QStringLiteral("php"), {QStringLiteral("-l"), chemin}, &verdict))
        return QString();
      return verdict + QStringLiteral(" (php8.2-cli: scripts/setup.sh)");
    });
  }

  void reading_data() {
    // The empty list is a signal to reading(), which then writes no file, so a model that exists
    // but holds no record cannot be expressed in this table.
    QTest::addColumn<QList<FicheMLD>>("fiches");  // empty: no file at all
    QTest::addColumn<Cles>("preferences");         // [Boutique]
    // "TabRef|x" is an entry offered by the box and "TabRef=x" the text it shows. Liste, Libels
    // and tables come first, then the boxes in the order TabProd, TabRef, TabInt, TabPrx, TabPrt.
    QTest::addColumn<QStringList>("attendu");      // the driver's shop-model lines
    // In the first row, "**" gives class A, "* " gives B when the column names another table's key
    // and C when it does not, and " *" counts as unmarked, class D. TabProd keeps the order of the
    // records, famille before article, while Liste is sorted. The reference and description boxes
    // offer Char columns, but codex, stored as "CHAR", is left out. TabRef starts on the first of
    // them, code, and TabInt on the second, fam. Two number columns leave the price empty.
    const QString a = utf8("article"), f = utf8("famille");
    // Classes A to D, the running number, the length, the type as stored.
    QTest::newRow("classes, numbers, lengths, types")
        << QList<FicheMLD>{ficheRecord(f, utf8("Familles")), ficheRecord(a),
                           ficheAttribut(f, utf8("fam"), utf8("Char"), 4, utf8("**")),
                           ficheAttribut(a, utf8("code"), utf8("Char"), 8, utf8("**")),
                           ficheAttribut(a, utf8("fam"), utf8("Char"), 4, utf8("* ")),
                           ficheAttribut(a, utf8("autre"), utf8("Long"), 4, utf8("* ")),
                           ficheAttribut(a, utf8("nom"), utf8("Char"), 30, utf8("  ")),
                           ficheAttribut(a, utf8("note"), utf8("Char"), 10, utf8(" *")),
                           ficheAttribut(a, utf8("CODEX"), utf8("CHAR"), 5),
                           ficheAttribut(a, utf8("actif"), utf8("Bool"), 1),
                           ficheAttribut(a, utf8("vu"), utf8("Date"), 0),
                           ficheAttribut(a, utf8("prix"), utf8("Num "), 8)}
        << Cles{{utf8("Table"), a}}
        << QStringList{ligne(a, "A0001", utf8("code"), utf8("Char**8")),
                       ligne(a, "B0002", utf8("fam"), utf8("Char* 4")),
                       ligne(a, "C0003", utf8("autre"), utf8("Long* 4")),
                       ligne(a, "D0004", utf8("nom"), utf8("Char  30")),
                       ligne(a, "D0005", utf8("note"), utf8("Char *10")),
                       ligne(a, "D0006", utf8("codex"), utf8("CHAR  5")),
                       ligne(a, "D0007", utf8("actif"), utf8("Bool  1")),
                       ligne(a, "D0008", utf8("vu"), utf8("Date  0")),
                       ligne(a, "D0009", utf8("prix"), utf8("Num   8")),
                       ligne(f, "A0001", utf8("fam"), utf8("Char**4")),
                       libelle(a, QString()), libelle(f, utf8("Familles")),
                       table(a, utf8("code")), table(f, utf8("fam")),
                       utf8("TabProd|famille"), utf8("TabProd|article"), utf8("TabProd=article"),
                       utf8("TabRef|code"), utf8("TabRef|fam"), utf8("TabRef|nom"), utf8("TabRef|note"), utf8("TabRef=code"),
                       utf8("TabInt|code"), utf8("TabInt|fam"), utf8("TabInt|nom"), utf8("TabInt|note"), utf8("TabInt=fam"),
                       utf8("TabPrx|autre"), utf8("TabPrx|prix"), utf8("TabPrx="),
                       utf8("TabPrt|autre"), utf8("TabPrt|prix"), utf8("TabPrt=")};
    // One Char and one number: both are taken by default.
    QTest::newRow("single columns are the defaults")
        << QList<FicheMLD>{ficheRecord(a), ficheAttribut(a, utf8("nom"), utf8("Char"), 20),
                           ficheAttribut(a, utf8("prix"), utf8("Dbl "), 8)}
        << Cles{{utf8("Table"), a}}
        << QStringList{ligne(a, "D0001", utf8("nom"), utf8("Char  20")), ligne(a, "D0002", utf8("prix"), utf8("Dbl   8")),
                       libelle(a, QString()), table(a, utf8("nom")), utf8("TabProd|article"), utf8("TabProd=article"),
                       utf8("TabRef|nom"), utf8("TabRef=nom"), utf8("TabInt|nom"), utf8("TabInt=nom"), utf8("TabPrx|prix"),
                       utf8("TabPrx=prix"), utf8("TabPrt|prix"), utf8("TabPrt=")};
    // The preferences choose the columns; with MultiLibel the description
    // is a prefix of column names.
    const QList<FicheMLD> multi = {ficheRecord(a),
                                   ficheAttribut(a, utf8("ref"), utf8("Char"), 8),
                                   ficheAttribut(a, utf8("libelle1"), utf8("Char"), 20),
                                   ficheAttribut(a, utf8("libelle2"), utf8("Char"), 20),
                                   ficheAttribut(a, utf8("prix"), utf8("Real"), 8),
                                   ficheAttribut(a, utf8("port"), utf8("Int "), 4)};
    // These are the lines common to the two MultiLibel rows. They stop just before the text of
    // TabInt, the one line that differs, so the order of the pieces must not change.
    const QStringList colonnesMulti = {ligne(a, "D0001", utf8("ref"), utf8("Char  8")),
                                       ligne(a, "D0002", utf8("libelle1"), utf8("Char  20")),
                                       ligne(a, "D0003", utf8("libelle2"), utf8("Char  20")),
                                       ligne(a, "D0004", utf8("prix"), utf8("Real  8")),
                                       ligne(a, "D0005", utf8("port"), utf8("Int   4")),
                                       libelle(a, QString()), table(a, utf8("ref")), utf8("TabProd|article"),
                                       utf8("TabProd=article"), utf8("TabRef|ref"), utf8("TabRef|libelle1"), utf8("TabRef|libelle2"),
                                       utf8("TabRef=ref"), utf8("TabInt|ref"), utf8("TabInt|libelle1"), utf8("TabInt|libelle2")};
    // Both number columns are offered in each box, and the preferences decide between them: prix
    // for the price, port for the shipping.
    const QStringList prixPort = {utf8("TabPrx|prix"), utf8("TabPrx|port"), utf8("TabPrx=prix"),
                                  utf8("TabPrt|prix"), utf8("TabPrt|port"), utf8("TabPrt=port")};
    // The value "lib" is not the name of a column, only the beginning of libelle1 and libelle2, so
    // the outcome depends on MultiLibel alone.
    const Cles choix = {{utf8("Table"), a}, {utf8("Reference"), utf8("ref")}, {utf8("Libelle"), utf8("lib")},
                        {utf8("Prix"), utf8("prix")}, {utf8("Port"), utf8("port")}};
    // With MultiLibel the box keeps "lib", although this text is not among its entries.
    QTest::newRow("MultiLibel prefix") << multi << (choix + Cles{{utf8("MultiLibel"), utf8("oui")}})
                                       << colonnesMulti + QStringList{utf8("TabInt=lib")} + prixPort;
    // Without MultiLibel a description must be a real column, so the box shows libelle1 in place
    // of the prefix.
    QTest::newRow("prefix without MultiLibel")
        << multi << (choix + Cles{{utf8("MultiLibel"), utf8("non")}})
        << colonnesMulti + QStringList{utf8("TabInt=libelle1")} + prixPort;
    // Reading stops at the first record of another kind.
    QTest::newRow("record of kind 9")
        << QList<FicheMLD>{ficheRecord(a), ficheAttribut(a, utf8("x"), utf8("Char"), 3), ficheAttribut(a, utf8("y"), utf8("Num "), 3),
                           ficheAttribut(a, utf8("z"), utf8("Num "), 3), fiche(9), ficheAttribut(a, utf8("w"), utf8("Char"), 3)}
        << Cles{}
        << QStringList{ligne(a, "D0001", utf8("x"), utf8("Char  3")), ligne(a, "D0002", utf8("y"), utf8("Num   3")),
                       ligne(a, "D0003", utf8("z"), utf8("Num   3")), libelle(a, QString()), table(a, utf8("x")),
                       utf8("TabProd|article"), utf8("TabProd="), utf8("TabRef="), utf8("TabInt="), utf8("TabPrx="), utf8("TabPrt=")};
    // A table named with "è" keeps its accent in the product box and still
    // gets its columns; a capital in the Table preference selects nothing;
    // a table without columns has no tables line.
    QTest::newRow("accents, capitals, empty table")
        << QList<FicheMLD>{ficheRecord(utf8("Pièce")), ficheRecord(utf8("PRODUIT")), ficheRecord(utf8("vide")),
                           ficheAttribut(utf8("Pièce"), utf8("numéro"), utf8("Char"), 6, utf8("**")),
                           ficheAttribut(utf8("PRODUIT"), utf8("code"), utf8("Char"), 6, utf8("**"))}
        << Cles{{utf8("Table"), utf8("Produit")}}
        << QStringList{ligne(utf8("piece"), "A0001", utf8("numero"), utf8("Char**6")),
                       ligne(utf8("produit"), "A0001", utf8("code"), utf8("Char**6")), libelle(utf8("pièce"), QString()),
                       libelle(utf8("produit"), QString()), libelle(utf8("vide"), QString()), table(utf8("piece"), utf8("numero")),
                       table(utf8("produit"), utf8("code")), utf8("TabProd|pièce"), utf8("TabProd|produit"), utf8("TabProd|vide"),
                       utf8("TabProd="), utf8("TabRef="), utf8("TabInt="), utf8("TabPrx="), utf8("TabPrt=")};
    // The preference has to match the entry of TabProd, accent included, while the lines of the
    // table are stored under the folded name "piece"; the columns are found only if the name is
    // folded on the way. The single Char column then fills both the reference and the description.
    QTest::newRow("accented product table gets its columns")
        << QList<FicheMLD>{ficheRecord(utf8("Pièce")), ficheAttribut(utf8("Pièce"), utf8("numéro"), utf8("Char"), 6, utf8("**"))}
        << Cles{{utf8("Table"), utf8("pièce")}}
        << QStringList{ligne(utf8("piece"), "A0001", utf8("numero"), utf8("Char**6")), libelle(utf8("pièce"), QString()),
                       table(utf8("piece"), utf8("numero")), utf8("TabProd|pièce"), utf8("TabProd=pièce"), utf8("TabRef|numero"),
                       utf8("TabRef=numero"), utf8("TabInt|numero"), utf8("TabInt=numero"), utf8("TabPrx="), utf8("TabPrt=")};
    // A missing model is not an error for the driver: it ends with code 0 and empty boxes, and the
    // product table from the preferences is not shown.
    QTest::newRow("missing file") << QList<FicheMLD>{} << Cles{{utf8("Table"), a}}
                                  << QStringList{utf8("TabProd="), utf8("TabRef="), utf8("TabInt="), utf8("TabPrx="), utf8("TabPrt=")};
  }
  // The model as the dialog reads it at a change of the model box.
  void reading() {
    QFETCH(QList<FicheMLD>, fiches);
    QFETCH(Cles, preferences);
    QFETCH(QStringList, attendu);
    // Preferences last from row to row, so the keys are emptied first; otherwise the rows with no
    // Table preference would inherit the product table of the row before them.
    for (const char *cle : {"Table", "Reference", "Libelle", "Prix", "Port", "MultiLibel"})
      QVERIFY(EcritCle(QStringLiteral("Boutique"), utf8(cle), QString()));
    ecrit(QStringLiteral("Boutique"), preferences);
    const QString chemin = env_.chemin(QStringLiteral("lecture.mld"));
    // The rows share one path, so the model of the row before is removed; without this the row for
    // a missing file would read it.
    QFile::remove(chemin);
    if (!fiches.isEmpty()) QVERIFY(EnvironnementTest::ecritOctets(chemin, encodeFichesMLD(fiches)));
    const auto r = EnvironnementTest::lanceDriver({QStringLiteral("shop-model"), chemin});
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    // The whole output is compared, in order, so one extra or misplaced line fails the row.
    QCOMPARE(r.sortie.split(QLatin1Char('\n'), Qt::SkipEmptyParts), attendu);
  }

  void refusals_data() {
    QTest::addColumn<QString>("modele");      // the model box
    QTest::addColumn<QStringList>("boites");  // TabProd, TabRef, TabInt, TabPrx
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("focus");
    // With these values the product boxes are filled correctly, so the rows that use them get past
    // those checks and can only be refused for the model or the folder.
    const QStringList toutes = {utf8("produit"), utf8("ref"), utf8("libelle"), utf8("prix")};
    const QString web = utf8("Zo Case Web"), erreur = utf8("Erreur !"), m = utf8("Catalogue.mld");
    // Everything is empty here, yet only the model is asked for. The next rows fill one box more
    // each time, which fixes the order of the questions.
    QTest::newRow("empty model box") << QString() << QStringList{QString(), QString(), QString(), QString()}
                                     << utf8("Vous devez préciser un nom de Modèle Logique !") << web << utf8("MLD");
    QTest::newRow("empty product table") << m << QStringList{QString(), QString(), QString(), QString()}
                                         << utf8("Quelle est la table qui contient les produits à vendre ?") << web
                                         << utf8("TabProd");
    QTest::newRow("empty reference") << m << QStringList{utf8("produit"), QString(), QString(), QString()}
                                     << utf8("Quelle référence permet de choisir un produit dans la boutique ?") << web
                                     << utf8("TabRef");
    // The reference is a single blank and the refusal is about the description: a blank passes the
    // reference check, which refuses only an empty text.
    QTest::newRow("empty description") << m << QStringList{utf8("produit"), utf8(" "), QString(), QString()}
                                       << utf8("Quelle colonne décrit le produit à acheter ?") << web << utf8("TabInt");
    QTest::newRow("empty price") << m << QStringList{utf8("produit"), utf8("ref"), utf8("libelle"), QString()}
                                 << utf8("Quelle colonne précise le prix du produit à acheter ?") << web << utf8("TabPrx");
    // A path of blanks is not an empty box, so it passes the first question and is refused later
    // as a missing model, with the other title.
    QTest::newRow("model path of blanks") << utf8("   ") << toutes << utf8("Schéma source inexistant !") << erreur << utf8("MLD");
    QTest::newRow("missing model") << utf8("absent.mld") << toutes << utf8("Schéma source inexistant !") << erreur << utf8("MLD");
    // The row has the same values as a valid run. The missing folder is put in place by
    // refusals(), which recognises the row by its name, so the two texts must stay equal.
    QTest::newRow("missing output folder") << m << toutes << utf8("Schéma source inexistant !") << erreur << utf8("MLD");
    // Named before the product table is asked for: it lists no table.
    QTest::newRow("a PDF renamed .MLD, no model") << utf8("Plan du musée.MLD") << QStringList{QString(), QString(), QString(), QString()}
                                                  << utf8("Fichier illisible : %1") << erreur << utf8("MLD");
    // The leading blank and the capitals show that the users table is recognised regardless of
    // both.
    QTest::newRow("users table") << m << QStringList{utf8(" Zocase_Users"), utf8("zocase_user"), utf8("libelle"), utf8("prix")}
                                 << utf8("La table zocase_users garde les utilisateurs du site de gestion : la boutique ne peut pas la vendre.")
                                 << web << utf8("TabProd");
    // The part before the first dot is empty, so no database name can be derived. The file must
    // exist, or the row would stop at the check for a missing model; refusals() creates it.
    QTest::newRow("name starting with a dot") << utf8(".mld") << toutes << utf8("Nom de modèle incorrect") << erreur << utf8("MLD");
  }
  // The checks in their order: one message (text, exclamation icon, title),
  // the focus on the box named, nothing written.
  void refusals() {
    QFETCH(QString, modele);
    QFETCH(QStringList, boites);
    QFETCH(QString, message);
    QFETCH(QString, titre);
    QFETCH(QString, focus);
    ecritPreferences(utf8("vertical"), utf8("Oui"), utf8("Oui"));
    // QFile::copy does not overwrite, so from the second row on the copy fails and the file
    // already there is accepted.
    QVERIFY(QFile::copy(modele_, env_.chemin(QStringLiteral(".mld"))) || QFile::exists(env_.chemin(QStringLiteral(".mld"))));
    QVERIFY(test::ecritPdfRenomme(env_.chemin(QStringLiteral("Plan du musée.MLD"))));
    const QString sortie = env_.dossierNeuf(QStringLiteral("refus"));
    EtatGenerateur g;
    EtatGenBOUT d(g);
    // The dialog opens without a model. The change is made afterwards, as when the user picks one,
    // so that reading the model is part of the test.
    d.Charge(QString(), sortie, LitPreferencesWeb());
    // An empty or blank value must reach the dialog untouched; joined to the test folder it would
    // become a path and trigger another refusal.
    d.MLD_Change(modele.isEmpty() || Trim(modele).isEmpty() ? modele : env_.chemin(modele));
    // The boxes are filled after MLD_Change, because reading the model sets their entries and
    // defaults and would overwrite these texts.
    d.TabProd.texte = boites[0];
    d.TabRef.texte = boites[1];
    d.TabInt.texte = boites[2];
    d.TabPrx.texte = boites[3];
    // The folder is replaced only now, after Charge received a valid one, so the check made at
    // generation time is the one tested.
    if (QTest::currentDataTag() == QByteArray("missing output folder")) g.Repertoire = env_.chemin(utf8("nulle-part"));
    // Messages shown while the model was read are dropped, so the count below covers the
    // generation alone.
    env_.plateforme().messages.clear();
    const ResultatBoutique r = GenereBoutique(d);
    QVERIFY(r.refuse);
    QCOMPARE(env_.plateforme().messages.size(), 1);
    // Only the message about the unreadable file contains %1, which stands for the full path; the
    // other texts pass through the replacement unchanged.
    QCOMPARE(env_.plateforme().messages[0].texte, QString(message).replace(QStringLiteral("%1"), env_.chemin(modele)));
    QCOMPARE(env_.plateforme().messages[0].style, int(vbExclamation));
    QCOMPARE(env_.plateforme().messages[0].titre, titre);
    QCOMPARE(r.focus, focus);
    if (QTest::currentDataTag() == QByteArray("a PDF renamed .MLD, no model")) QVERIFY(d.TabProd.items.isEmpty());
    // Folders are looked for as well as files, so a refusal that came after the first directory
    // was created would be noticed.
    QVERIFY(QDir(sortie).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    // A refused run must leave neither the information nor the picture window showing.
    QVERIFY(!g.infoVisible && !g.picVisible);
  }

  // The users table stays out of the shop: it is not offered as the
  // product table nor sold, and a product column named like its key gets
  // no chooser filled from it.
  void usersTableStaysOutOfTheShop() {
    // The key zocase_user of the users table is also a marked column of produit, which would
    // normally make it a foreign key with a chooser filled from the users table.
    const QString u = utf8("zocase_users"), p = utf8("produit");
    const QString modele = env_.chemin(QStringLiteral("utilisateurs.mld"));
    QVERIFY(EnvironnementTest::ecritOctets(
        modele, encodeFichesMLD({ficheRecord(u, utf8("Comptes")), ficheAttribut(u, utf8("zocase_user"), utf8("Char"), 20, utf8("**")),
                                 ficheAttribut(u, utf8("zocase_pwd"), utf8("Char"), 60, utf8("* ")), ficheRecord(p, utf8("Produits")),
                                 ficheAttribut(p, utf8("ref"), utf8("Char"), 10, utf8("**")),
                                 ficheAttribut(p, utf8("zocase_user"), utf8("Char"), 20, utf8("* ")),
                                 ficheAttribut(p, utf8("libelle"), utf8("Char"), 40), ficheAttribut(p, utf8("prix"), utf8("Num "), 8)})));
    EtatGenerateur g;
    EtatGenBOUT d(g);
    d.Charge(QString(), env_.dossierNeuf(QStringLiteral("liste")), LitPreferencesWeb());
    d.MLD_Change(modele);
    // The model holds two tables, and only produit is offered.
    QCOMPARE(d.TabProd.items, QStringList{p});
    // The options name a column that exists in the users table, so the refusal comes from the
    // choice of table and not from an empty box.
    const QString refus = env_.dossierNeuf(QStringLiteral("refus-utilisateurs"));
    QCOMPARE(EnvironnementTest::lanceDriver({QStringLiteral("shop"), modele, refus, utf8("--produits=zocase_users"),
                                             utf8("--reference=zocase_user"), utf8("--descriptif=zocase_user"), utf8("--prix=zocase_user")})
                 .code,
             1);
    QVERIFY(QDir(refus).isEmpty());
    // The same model is then used to sell produit, which must work: the presence of a users table
    // does not block the shop.
    const QString sortie = env_.dossierNeuf(QStringLiteral("utilisateurs"));
    const auto r = EnvironnementTest::lanceDriver({QStringLiteral("shop"), modele, sortie, utf8("--produits=produit"),
                                                   utf8("--reference=ref"), utf8("--descriptif=libelle"), utf8("--prix=prix")});
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    const QStringList pages = QDir(sortie).entryList({QStringLiteral("*.php3")}, QDir::Files);
    // Without a minimum number of pages, the loop below would pass on an empty folder.
    QVERIFY(pages.size() >= 3);
    for (const QString &page : pages) {
      const QByteArray octets = EnvironnementTest::litOctets(QDir(sortie).filePath(page));
      // The name of the table and that of its password column must appear nowhere. The column
      // zocase_user is not looked for, since produit has one of its own.
      QVERIFY2(!octets.contains("zocase_users") && !octets.contains("zocase_pwd"), qPrintable(page));
    }
  }

  void runOrder_data() {
    QTest::addColumn<QString>("sens");
    QTest::addColumn<QString>("image");   // the driver's picture option and picture name
    QTest::addColumn<QString>("modele");  // the model file's name
    QTest::addColumn<QString>("base");    // NomBase
    QTest::addColumn<bool>("vertical");
    // The picture name serves both as driver option, "--caddy", and as the name of the embedded
    // image expected in boutiq.gif.
    QTest::newRow("vertical, caddy") << utf8("vertical") << utf8("caddy") << utf8("Catalogue.mld") << utf8("catalogue") << true;
    QTest::newRow("Horizontal, panier") << utf8("Horizontal") << utf8("panier") << utf8("Catalogue.mld") << utf8("catalogue") << false;
    // An empty Sens is expected to give the horizontal layout.
    QTest::newRow("blank, paquet") << QString() << utf8("paquet") << utf8("Catalogue.mld") << utf8("catalogue") << false;
    // The file name has no dot, so the database name is the fallback "zocase" and the pages are
    // named after it, not after the file.
    QTest::newRow("model name without a dot") << utf8("VERTICAL") << utf8("panier") << utf8("catalogue") << utf8("zocase") << true;
    // The database name equals that of the product table, so the search page must step aside as
    // "Sel_produit_boutique.php3".
    QTest::newRow("model named like its product table") << utf8("vertical") << utf8("caddy") << utf8("Produit.mld")
                                                         << utf8("produit") << true;
    // The leading blank stays in the file names and becomes %20 in the links: the page "cmd_
    // catalogue.php3" is linked as "cmd_%20catalogue.php3".
    QTest::newRow("model name beginning with a blank") << utf8("vertical") << utf8("caddy") << utf8(" Catalogue.mld")
                                                       << utf8(" catalogue") << true;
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
    // The query site of the model writes "Sel_produit.php3" for its table.
    const QString selection = utf8("Sel_") + base + (base == utf8("produit") ? utf8("_boutique.php3") : utf8(".php3"));
    ecritPreferences(sens, utf8("Oui"), utf8("Oui"));
    const QString chemin = env_.chemin(modele);
    // Several rows use Catalogue.mld, the name of the shared model itself, which is already there
    // and needs no copy.
    if (!QFile::exists(chemin)) QVERIFY(QFile::copy(modele_, chemin));
    const QString sortie = env_.dossierNeuf(QStringLiteral("ordre"));
    const auto r = boutique(sortie, {utf8("--") + image}, chemin);
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    // The sixteen names stand in the order in which the driver prints them, pictures among the
    // pages. A change in the generator's sequence fails here even if the set of files is the same.
    const QStringList attendu = {utf8("Boutiq.php3"),  utf8("btqmenu.htm"), utf8("boutiq.gif"),  nomFichierConnexion(base),
                                 utf8("btqvide.php3"), selection,                                 utf8("nophoto.gif"),
                                 utf8("devise.gif"),   utf8("Btq_") + base + utf8(".php3"),      utf8("cmd_") + base + utf8(".php3"),
                                 utf8("select.gif"),   utf8("selectn.gif"), utf8("commande.gif"), utf8("commanden.gif"),
                                 utf8("photo.gif"),    utf8("index.php3")};
    QCOMPARE(r.sortie.split(QLatin1Char('\n'), Qt::SkipEmptyParts), attendu);
    const auto octets = [&sortie](const char *f) { return EnvironnementTest::litOctets(QDir(sortie).filePath(utf8(f))); };
    QCOMPARE(octets("boutiq.gif"), octetsImage(image));
    const QString cote = vertical ? utf8("-v") : utf8("-h");
    // The selection buttons exist in two versions, with suffix "-v" for the menu on the left and
    // "-h" for the menu on top; both are written under the same file names, so only their bytes
    // tell them apart.
    QCOMPARE(octets("select.gif"), octetsImage(utf8("select") + cote));
    QCOMPARE(octets("selectn.gif"), octetsImage(utf8("selectn") + cote));
    // The fixed column of 112 is expected only with the menu on the left; the test also fails if a
    // horizontal run contains it.
    QCOMPARE(octets("Boutiq.php3").contains("<FRAMESET COLS='112,*'"), vertical);
    const QByteArray menu = octets("btqmenu.htm");
    QCOMPARE(menu.contains("LEFTMARGIN=0"), vertical);
    // File names are used as they are on disk, while links carry the percent-encoded form; the
    // comparisons below need both.
    const QByteArray lien = QUrl::toPercentEncoding(base);
    for (const QByteArray &page : {QUrl::toPercentEncoding(selection, "'"), "cmd_" + lien + ".php3"})
      QVERIFY2(menu.contains("<A HREF='" + page + "' TARGET='bas'"), page.constData());
    // The search posts to the list, which leads to the order form, which
    // links back to the list: each under the name it is written with.
    const auto page = [&sortie](const QString &f) { return EnvironnementTest::litOctets(QDir(sortie).filePath(f)); };
    QVERIFY(page(selection).contains("<FORM ACTION='Btq_" + lien + ".php3?tri="));
    QVERIFY(page(utf8("Btq_") + base + utf8(".php3")).contains("<A HREF='cmd_" + lien + ".php3' TARGET='bas'"));
    QVERIFY(page(utf8("cmd_") + base + utf8(".php3")).contains("<A HREF='Btq_" + lien + ".php3?tri="));
    QVERIFY(octets("index.php3").contains("<A HREF='Boutiq.php3'>"));
  }

  // The search page leaves the name of the query site's search page of
  // every table, as that run names it (cut to 16 characters, "/" repaired,
  // case aside; no page for a table without columns or for the users
  // table).
  void searchPageName_data() {
    QTest::addColumn<QString>("nomBase");
    QTest::addColumn<QStringList>("tables");  // each with a key column
    QTest::addColumn<QStringList>("vides");   // table records without columns
    QTest::addColumn<QString>("page");
    // No table has the name of the model, so the page keeps the plain name.
    QTest::newRow("plain") << utf8("catalogue") << QStringList{utf8("produit")} << QStringList() << utf8("Sel_catalogue.php3");
    QTest::newRow("table named like the model") << utf8("materiel") << QStringList{utf8("client"), utf8("materiel")}
                                                << QStringList() << utf8("Sel_materiel_boutique.php3");
    QTest::newRow("case aside") << utf8("materiel") << QStringList{utf8("MATERIEL")} << QStringList()
                                << utf8("Sel_materiel_boutique.php3");
    // The table's own page is named from the folded name "materiel", while the model keeps its
    // accent, so the two names differ and no suffix is needed.
    QTest::newRow("accents folded in the table's page only") << utf8("matériel") << QStringList{utf8("MATÉRIEL")}
                                                             << QStringList() << utf8("Sel_matériel.php3");
    // The table has 18 characters and its page is named from the first 16, which are exactly the
    // model's name, hence the suffix.
    QTest::newRow("name cut to 16") << utf8("abcdefghijklmnop") << QStringList{utf8("abcdefghijklmnopqr")} << QStringList()
                                    << utf8("Sel_abcdefghijklmnop_boutique.php3");
    // The "/" of the table name becomes "_" in its page name, and the result is then equal to the
    // model's name.
    QTest::newRow("repaired name") << utf8("achat_vente") << QStringList{utf8("achat/vente")} << QStringList()
                                   << utf8("Sel_achat_vente_boutique.php3");
    // Both "outil" and "outil_boutique" belong to tables, so the first replacement is taken as
    // well and a number is added.
    QTest::newRow("suffix taken") << utf8("outil") << QStringList{utf8("outil"), utf8("outil_boutique")} << QStringList()
                                  << utf8("Sel_outil_boutique_2.php3");
    // The table materiel has no column and therefore no page in the query site, so its name
    // remains free.
    QTest::newRow("table without columns") << utf8("materiel") << QStringList{utf8("client")} << QStringList{utf8("materiel")}
                                           << utf8("Sel_materiel.php3");
    QTest::newRow("users table") << utf8("zocase_users") << QStringList{utf8("zocase_users")} << QStringList()
                                 << utf8("Sel_zocase_users.php3");
  }
  void searchPageName() {
    QFETCH(QString, nomBase);
    QFETCH(QStringList, tables);
    QFETCH(QStringList, vides);
    QFETCH(QString, page);
    QList<FicheMLD> fiches;
    // Both groups get a table record, but only the first group gets a column in the next loop;
    // that difference is what the row for a table without columns tests.
    for (const QString &t : tables + vides) fiches << ficheRecord(t);
    for (const QString &t : tables) fiches << ficheAttribut(t, utf8("code"), utf8("Char"), 6, utf8("**"));
    QCOMPARE(nomPageSelectionBoutique(nomBase, PagesTablesModele(fiches)), page);
  }

  // A setting and a model name holding quotes and markup land in the menu
  // escaped, and its link still names the written page.
  void generationTextsAreEscaped() {
    ecritPreferences(utf8("vertical"), utf8("Oui"), utf8("Oui"));
    // This has to follow ecritPreferences, which writes a plain PoliceTitres. The next test that
    // calls it puts the plain value back.
    QVERIFY(EcritCle(QStringLiteral("Web"), utf8("PoliceTitres"), utf8("Verdana'><script>alert(1)</script>")));
    const QString chemin = env_.chemin(utf8("l'atelier.mld"));
    QVERIFY(QFile::copy(modele_, chemin));
    const QString sortie = env_.dossierNeuf(QStringLiteral("echappe"));
    const auto r = boutique(sortie, {}, chemin);
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    // On disk the page keeps the bare apostrophe; only the references to it inside the menu are
    // escaped.
    QVERIFY(r.sortie.contains(utf8("Sel_l'atelier.php3")));
    const QByteArray menu = EnvironnementTest::litOctets(QDir(sortie).filePath(QStringLiteral("btqmenu.htm")));
    QVERIFY(!menu.contains("<script>"));
    // In HTML text and attributes the quote and the angle brackets become entities, so the setting
    // cannot close the attribute it stands in.
    QVERIFY(menu.contains("<FONT FACE='Verdana&#39;&gt;&lt;script&gt;alert(1)&lt;/script&gt;' SIZE=+1"));
    // In a link the apostrophe is percent-encoded as %27 instead, so that the address still leads
    // to the file "Sel_l'atelier.php3".
    QVERIFY(menu.contains("<A HREF='Sel_l%27atelier.php3' TARGET='bas'"));
    // The title is the model's name in capitals, with the apostrophe as an entity.
    QVERIFY(menu.contains("<B> L&#39;ATELIER</B>"));
  }

  // A second run replaces every file but the start page, which keeps an
  // edit even though the counter was switched off; the driver does not
  // list it.
  void secondRunKeepsTheStartPage() {
    ecritPreferences(utf8("vertical"), utf8("Oui"), utf8("Oui"));
    const QString sortie = env_.dossierNeuf(QStringLiteral("deux"));
    QCOMPARE(boutique(sortie).code, 0);
    const QString vide = QDir(sortie).filePath(QStringLiteral("btqvide.php3"));
    // The start page is replaced by a recognisable text, and so is the menu just below; after the
    // second run the first must still be there and the second must be gone.
    QVERIFY(EnvironnementTest::ecritOctets(vide, QByteArray("<HTML>ma page</HTML>\r\n")));
    QVERIFY(EnvironnementTest::ecritOctets(QDir(sortie).filePath(QStringLiteral("btqmenu.htm")), QByteArray("vieux")));
    // Switching the counter off would change a newly generated start page, so the test also shows
    // that a changed setting does not cause it to be rewritten.
    ecritPreferences(utf8("vertical"), utf8("Oui"), utf8("Non"));
    const auto r = boutique(sortie);
    QCOMPARE(r.code, 0);
    QVERIFY(!r.sortie.contains(QStringLiteral("btqvide.php3")));
    QCOMPARE(EnvironnementTest::litOctets(vide), QByteArray("<HTML>ma page</HTML>\r\n"));
    // A generated menu begins with a comment, so this start proves that the old content was
    // replaced.
    QVERIFY(EnvironnementTest::litOctets(QDir(sortie).filePath(QStringLiteral("btqmenu.htm"))).startsWith("<!--"));
  }

  // A menu page that cannot be replaced (a folder holds its name) does not
  // stop the run: every other file is written, and the end message names it.
  void unwritableMenuIsToldAtTheEnd() {
    ecritPreferences(utf8("Horizontal"), utf8("Oui"), utf8("Oui"));
    const QString sortie = env_.dossierNeuf(QStringLiteral("menu"));
    // The folder holds another one, so it is not empty and cannot simply be removed to make room
    // for the file.
    QVERIFY(QDir(sortie).mkpath(QStringLiteral("btqmenu.htm/dedans")));
    EtatGenerateur g;
    EtatGenBOUT d(g);
    d.Charge(modele_, sortie, LitPreferencesWeb());
    // Choosing the product table fills the reference and the description from its Char columns.
    // The price stays open between prix and port, so it is set by hand on the next line.
    d.TabProd_Change(utf8("produit"));
    d.TabPrx.texte = utf8("prix");
    env_.plateforme().messages.clear();
    const ResultatBoutique r = GenereBoutique(d);
    // A file that cannot be written is not a refusal: the run counts as done, and the file is
    // reported in nonEcrits.
    QVERIFY(!r.refuse);
    QCOMPARE(r.nonEcrits, QStringList{utf8("btqmenu.htm")});
    // A complete run writes sixteen files, as runOrder lists them, and the menu is the one left
    // out.
    QCOMPARE(r.ecrits.size(), 15);
    QVERIFY(!r.ecrits.contains(utf8("btqmenu.htm")));
    for (const QString &f : r.ecrits) QVERIFY2(QFileInfo(QDir(sortie).filePath(f)).isFile(), qPrintable(f));
    QCOMPARE(env_.plateforme().messages.size(), 1);
    // The message names the file and ends with the error text given by Qt, so its last line
    // depends on Qt's wording.
    QCOMPARE(env_.plateforme().messages[0].texte,
             utf8("Impossible d'écrire les fichiers suivants :\nbtqmenu.htm\nFilename refers to a directory"));
    QCOMPARE(env_.plateforme().messages[0].style, int(vbExclamation));
    QCOMPARE(env_.plateforme().messages[0].titre, utf8("Erreur !"));
    // The windows must be hidden again after a run with errors too, not only after a complete one.
    QVERIFY(!g.infoVisible && !g.picVisible);
    // The file list of the dialog shows the new pages without the folder being chosen again.
    QVERIFY(g.File1.contains(utf8("Boutiq.php3")));
  }
};

ZO_TEST_GUILESS_MAIN(TstCadresBoutique)
#include "tst_cadres.moc"
