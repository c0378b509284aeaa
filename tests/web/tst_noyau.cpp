// The web generator's headless pieces: the Web preferences as derived,
// NomBase, the work lists read from a model (golden output of web-lists),
// the shared page fragments and the site index page (golden bytes).

#include <QDir>
#include <QTest>

#include "clesetrangeres.h"
#include "environnement.h"
#include "fichemld.h"
#include "fichesmld.h"
#include "fichiers.h"
#include "fragments.h"
#include "golden.h"
#include "listesmodele.h"
#include "litteral.h"
#include "pageselection.h"
#include "pagesphp.h"
#include "pagetable.h"
#include "preferencesweb.h"
#include "principal.h"
#include "profil.h"
#include "texte.h"

using namespace zo;
using namespace zo::web;
using zo::test::ficheAttribut;
using zo::test::ficheRecord;

namespace {

using zo::utf8;

QString dossierAttendus() { return EnvironnementTest::fixture(QStringLiteral("web")); }

// Compares with a golden file of the web fixtures (ZO_MAJ_GOLDEN=1 rewrites it).
void compareDore(const QByteArray &obtenu, const QString &nom) {
  COMPARE_GOLDEN(obtenu, QDir(dossierAttendus()).filePath(nom));
}

// The models of the work-list cases.
QList<FicheMLD> modele(const QString &cas) {
  // In client, num_cde carries the foreign-key mark and names the key of commande, while
  // ref_vendeur carries the same mark but matches no key, so both outcomes of key classing appear.
  // The types "DATE" and "num " are spelled in unusual case on purpose, since the lists must cope
  // with either spelling.
  if (cas == QLatin1String("client-commande"))
    return {ficheRecord(QStringLiteral("client"), QStringLiteral("Les clients")),
            ficheRecord(QStringLiteral("commande"), QStringLiteral("Les commandes")),
            ficheAttribut(QStringLiteral("client"), QStringLiteral("num_cli"), QStringLiteral("Long"), 4, QStringLiteral("**")),
            ficheAttribut(QStringLiteral("client"), QStringLiteral("nom"), QStringLiteral("Char"), 30),
            ficheAttribut(QStringLiteral("client"), QStringLiteral("num_cde"), QStringLiteral("Long"), 4, QStringLiteral("* ")),
            ficheAttribut(QStringLiteral("client"), QStringLiteral("ref_vendeur"), QStringLiteral("Char"), 8, QStringLiteral("* ")),
            ficheAttribut(QStringLiteral("commande"), QStringLiteral("num_cde"), QStringLiteral("Long"), 4, QStringLiteral("**")),
            ficheAttribut(QStringLiteral("commande"), QStringLiteral("date_cde"), QStringLiteral("DATE"), 0),
            ficheAttribut(QStringLiteral("commande"), QStringLiteral("montant"), QStringLiteral("num "), 8)};
  // The table vide has a record but no column, and article has columns but no description, so each
  // half of the pairing is missing once.
  if (cas == QLatin1String("sans-colonnes"))
    return {ficheRecord(QStringLiteral("vide"), QStringLiteral("Sans colonnes")), ficheRecord(QStringLiteral("article")),
            ficheAttribut(QStringLiteral("article"), QStringLiteral("code"), QStringLiteral("Char"), 6, QStringLiteral("**"))};
  // Capitals and accents stand in the table name, the column names and the description, so the
  // golden file shows which of them are folded and which are kept.
  if (cas == QLatin1String("eleve"))
    return {ficheRecord(utf8("Élève"), utf8("Les élèves")),
            ficheAttribut(utf8("Élève"), utf8("Matière"), QStringLiteral("Char"), 20, QStringLiteral("**")),
            ficheAttribut(utf8("Élève"), utf8("Né_le"), QStringLiteral("Date"), 0)};
  if (cas == QLatin1String("ordre-replie"))
    // "eca" sorts before "èbe" in Libels, but after "ebe" once folded.
    return {ficheRecord(utf8("èbe"), QStringLiteral("Table ebe")), ficheRecord(QStringLiteral("eca"), QStringLiteral("Table eca")),
            ficheAttribut(utf8("èbe"), QStringLiteral("id_ebe"), QStringLiteral("Int "), 4, QStringLiteral("**")),
            ficheAttribut(QStringLiteral("eca"), QStringLiteral("id_eca"), QStringLiteral("Int "), 4, QStringLiteral("**")),
            ficheAttribut(QStringLiteral("eca"), QStringLiteral("id_ebe"), QStringLiteral("Int "), 4, QStringLiteral("* "))};
  // A record of type 9, neither table nor column, comes before the real ones, which fixes what the
  // lists hold when the very first record is of another kind.
  if (cas == QLatin1String("premier-autre")) {
    FicheMLD autre;
    autre.type = 9;
    return {autre, ficheRecord(QStringLiteral("client")),
            ficheAttribut(QStringLiteral("client"), QStringLiteral("num_cli"), QStringLiteral("Long"), 4, QStringLiteral("**"))};
  }
  // An unknown case name gives an empty model instead of a failure, so a misspelt name only shows
  // up when the output is compared.
  return {};
}

// Each name serves four times: as row tag, as branch of modele(), as name of the .mld file and as
// name of the golden file under lists/. A new case needs its branch and its golden file as well.
const char *const kCasListes[] = {"client-commande", "sans-colonnes", "eleve", "ordre-replie", "premier-autre"};

// The structure is filled directly, without going through the stored file, so PoliceGras takes its
// derived value "Bold" and not the stored "Oui". Fields not set here keep their defaults.
PreferencesWeb preferencesEssai() {
  PreferencesWeb p;
  p.Police = QStringLiteral("Arial");
  p.PoliceGras = QStringLiteral("Bold");
  p.PoliceTitres = QStringLiteral("Verdana");
  p.Couleur = QStringLiteral("336699");
  p.CouleurMenu = QStringLiteral("FFFFCC");
  p.CouleurTextes = QStringLiteral("000080");
  return p;
}

}  // namespace

// Some tests call the generator's functions directly, others run the driver and look at its exit
// code, its output and the files it leaves. Both kinds read the same preference and module files,
// which is why init() removes them.
class TstNoyau : public QObject {
  Q_OBJECT
 private:
  // One environment serves the whole class, so files made in it outlive a test; tests that write
  // models or folders therefore use names of their own.
  EnvironnementTest env_;

  // A failing QVERIFY marks the test as failed but returns only from this helper, so the caller
  // goes on to its next statement.
  void ecritWeb(const char *cle, const QString &valeur) { QVERIFY(EcritCle(QStringLiteral("Web"), utf8(cle), valeur)); }

 private Q_SLOTS:
  // Qt Test runs this before each test function and before each data row, so a key written by one
  // row cannot change the values derived in the next. The files may not exist yet, hence the
  // ignored results of the removals.
  void init() {
    QFile::remove(cheminPreferences());
    QFile::remove(cheminModules());
    // Tests that count messages, such as emptyNomBaseIsRefusedBeforeWriting, rely on starting from
    // an empty record.
    env_.plateforme().oublie();
  }

  void preferencesAreDerivedAsStored_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("cle");
    QTest::addColumn<QString>("stocke");
    QTest::addColumn<QString>("ligne");
    const auto r = [](const char *nom, const char *section, const char *cle, const QString &stocke, const QString &ligne) {
      QTest::newRow(nom) << utf8(section) << utf8(cle) << stocke << ligne;
    };
    // Barre is compared exactly: "Oui" gives true, while "oui" and "OUI" both give false. Making
    // this test ignore case would change what existing settings mean.
    r("Barre exact", "Web", "Barre", utf8("Oui"), utf8("Barre=true"));
    r("Barre lower", "Web", "Barre", utf8("oui"), utf8("Barre=false"));
    r("Barre upper", "Web", "Barre", utf8("OUI"), utf8("Barre=false"));
    // Unlike Barre, the bold setting ignores case and a trailing blank, so "oui" and "Oui " both
    // become Bold.
    r("PoliceGras oui", "Web", "PoliceGras", utf8("oui"), utf8("PoliceGras=Bold"));
    r("PoliceGras Oui blank", "Web", "PoliceGras", utf8("Oui "), utf8("PoliceGras=Bold"));
    r("TitresGras non", "Web", "TitresGras", utf8("Non"), utf8("TitresGras=Normal"));
    // The accent does not matter here: "Alterné" and "alterne" both give alterne. A value that is
    // neither this nor "Droite", such as "Haut" below, falls back to gauche.
    r("Cote Alterne accent", "Web", "CotéPhoto", utf8("Alterné"), utf8("CotéPhoto=alterne"));
    r("Cote alterne", "Web", "CotéPhoto", utf8("alterne"), utf8("CotéPhoto=alterne"));
    r("Cote Droite", "Web", "CotéPhoto", utf8("Droite"), utf8("CotéPhoto=droite"));
    r("Cote other", "Web", "CotéPhoto", utf8("Haut"), utf8("CotéPhoto=gauche"));
    r("TypePhoto Page", "Web", "TypePhoto", utf8("page"), utf8("TypePhoto=true"));
    r("TypePhoto Fenetre", "Web", "TypePhoto", utf8("Fenêtre"), utf8("TypePhoto=false"));
    // Blanks at both ends are dropped, so " non " is derived as "non"; the seller line at the end
    // of the table loses its outer blanks the same way but keeps the inner ones.
    r("Utilisateurs kept", "Web", "Utilisateurs", utf8(" non "), utf8("Utilisateurs=non"));
    r("Compteurs", "Web", "Compteurs", utf8("Oui"), utf8("Compteurs=true"));
    // A stored value is cut at 254 characters: of the 300 written here, 254 come back.
    r("long value cut", "Web", "Police", QString(300, QLatin1Char('x')), utf8("Police=") + QString(254, QLatin1Char('x')));
    r("Conditions upper", "Boutique", "Conditions", utf8("bouton"), utf8("Conditions=BOUTON"));
    r("MultiLibel", "Boutique", "MultiLibel", utf8("oui"), utf8("MultiLibel=true"));
    r("seller line", "Boutique", "adresse2", utf8(" 12 rue Vieille "), utf8("adresse2=12 rue Vieille"));
  }
  void preferencesAreDerivedAsStored() {
    QFETCH(QString, section);
    QFETCH(QString, cle);
    QFETCH(QString, stocke);
    QFETCH(QString, ligne);
    QVERIFY(EcritCle(section, cle, stocke));
    // The value is stored, read back and printed with all the others, but only the one expected
    // line is looked for. The complete list is shown on failure, so a wrong derivation can be read
    // off directly.
    const QStringList lignes = lignesPreferences(LitPreferencesWeb());
    QVERIFY2(lignes.contains(ligne), qPrintable(lignes.join(QLatin1Char('|'))));
  }

  // The key CotéPhoto is found in a file written in Windows-1252; with no
  // file every value is empty and the command is the suite's own " 5".
  // The request field of a column: never one of the pages' own names, one
  // per column (a blank, a "_" and a "-" kept apart), made of characters
  // PHP keeps as the browser sends them; a file name in PHP names the file
  // as it is on disk.
  void columnFieldsAndFileNames_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QString>("selecteur");
    // A request field is the column name behind "zc_", a selector the same name behind "sel". The
    // prefix keeps a column called ref, in the next row, from colliding with a page parameter of
    // that name.
    QTest::newRow("plain") << utf8("prix") << utf8("zc_prix") << utf8("selprix");
    QTest::newRow("page parameter") << utf8("ref") << utf8("zc_ref") << utf8("selref");
    QTest::newRow("underscore") << utf8("date_naiss") << utf8("zc_date_naiss") << utf8("seldate_naiss");
    // A character outside the plain set becomes "-" and its four-digit code in lower-case
    // hexadecimal: the blank, U+0020, gives "-0020".
    QTest::newRow("blank") << utf8("date naiss") << utf8("zc_date-0020naiss") << utf8("seldate-0020naiss");
    // The dash is escaped too, as "-002d", because it introduces the escapes; left as it is, a
    // column name could imitate an escaped one.
    QTest::newRow("dash") << utf8("date-naiss") << utf8("zc_date-002dnaiss") << utf8("seldate-002dnaiss");
    QTest::newRow("quote and accent") << utf8("l'état") << utf8("zc_l-0027-00e9tat") << utf8("sell-0027-00e9tat");
  }
  void columnFieldsAndFileNames() {
    QFETCH(QString, nom);
    QFETCH(QString, champ);
    QFETCH(QString, selecteur);
    QCOMPARE(web::champColonne(nom), champ);
    QCOMPARE(web::selecteurColonne(nom), selecteur);
    // Escaping the field as an HTML attribute value must leave it unchanged, which shows that its
    // characters need no escaping in a form.
    QCOMPARE(web::valeurAttribut(champ), champ);
    // The accented letter turns into its two UTF-8 bytes as PHP hexadecimal escapes, and "$" gets
    // a backslash, because a double-quoted PHP string would otherwise read $x as a variable.
    QCOMPARE(web::nomFichierPhp(utf8("tbl_éleve $x.php3")), utf8("tbl_\\xc3\\xa9leve \\$x.php3"));
  }

  void webPrefsPrintsEveryValueInOrder() {
    QDir().mkpath(dossierParametres());
    // The bytes are written raw, not through EcritCle, so that the test itself fixes the encoding:
    // \xE9 is "é" in Windows-1252, in the key as well as in the value.
    QVERIFY(EnvironnementTest::ecritOctets(cheminPreferences(), QByteArray("[Web]\r\nCot\xE9Photo=Altern\xE9\r\n")));
    auto r = EnvironnementTest::lanceDriver({QStringLiteral("web-prefs"), QStringLiteral("C:\\MODELES\\VENTES.V2.MLD")});
    QCOMPARE(r.code, 0);
    QStringList lignes = r.sortie.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // With a model path the driver adds a NomBase line after the 37 preference lines; the second
    // run, without a path, prints 37. The indexes below depend on the printing order, so a new
    // preference shifts them.
    QCOMPARE(lignes.size(), 38);
    QCOMPARE(lignes[0], utf8("Barre=false"));
    QCOMPARE(lignes[10], utf8("CotéPhoto=alterne"));
    QCOMPARE(lignes[18], utf8("PoliceGras=Normal"));
    QCOMPARE(lignes[32], utf8("societe="));
    QCOMPARE(lignes[36], utf8("Preference= 5"));
    QCOMPARE(lignes[37], utf8("NomBase=ventes"));

    QFile::remove(cheminPreferences());
    // With a module set, its command comes before the " 5", arguments included, where the first
    // run had nothing before it.
    QVERIFY(EcritModule(QStringLiteral("Preference"), QStringLiteral("/opt/zoprefer -x")));
    r = EnvironnementTest::lanceDriver({QStringLiteral("web-prefs")});
    lignes = r.sortie.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lignes.size(), 37);
    QCOMPARE(lignes[10], utf8("CotéPhoto=gauche"));
    QCOMPARE(lignes.last(), utf8("Preference=/opt/zoprefer -x 5"));
  }

  void nomModeleWeb_data() {
    QTest::addColumn<QString>("chemin");
    QTest::addColumn<QString>("nomBase");
    // The name is what follows the last separator of either kind, up to its first dot, in small
    // letters: "VENTES.V2.MLD" gives "ventes".
    QTest::newRow("backslashes") << utf8("C:\\ZOCASE\\VENTES.MLD") << utf8("ventes");
    QTest::newRow("slashes") << utf8("/home/moi/modeles/Ventes.mld") << utf8("ventes");
    QTest::newRow("mixed") << utf8("/home/moi\\a/VENTES.MLD") << utf8("ventes");
    QTest::newRow("two dots") << utf8("/m/VENTES.V2.MLD") << utf8("ventes");
    // A file name without a dot falls back to "zocase". The two rows after it end with a
    // separator, and the dot in their folder name does not count, so they fall back as well.
    QTest::newRow("no dot") << utf8("/m/VENTES") << utf8("zocase");
    QTest::newRow("trailing backslash") << utf8("C:\\m.d\\") << utf8("zocase");
    QTest::newRow("trailing slash") << utf8("/m.d/") << utf8("zocase");
    // The colon is not a separator, so the drive letter stays part of the name.
    QTest::newRow("drive letter") << utf8("C:VENTES.MLD") << utf8("c:ventes");
    // Here the dot comes first and the part before it is empty. This is not the fallback case: the
    // empty name is passed on, and verifieNomBase refuses it.
    QTest::newRow("leading dot") << utf8("/m/.mld") << QString();
  }
  void nomModeleWeb() {
    QFETCH(QString, chemin);
    QFETCH(QString, nomBase);
    QCOMPARE(NomModeleWeb(chemin), nomBase);
  }

  void emptyNomBaseIsRefusedBeforeWriting() {
    QVERIFY(verifieNomBase(QStringLiteral("ventes")));
    QVERIFY(env_.plateforme().messages.isEmpty());
    QVERIFY(!verifieNomBase(QString()));
    QCOMPARE(env_.plateforme().messages.size(), 1);
    QCOMPARE(env_.plateforme().messages[0].texte, utf8("Nom de modèle incorrect"));
    QCOMPARE(env_.plateforme().messages[0].style, int(vbExclamation));
    QCOMPARE(env_.plateforme().messages[0].titre, utf8("Erreur !"));
    // The same refusal seen from the driver: the folder exists and the path "/m/.mld" gives an
    // empty name, so the run must end with code 1 and leave no index page in the folder.
    QDir().mkpath(env_.chemin(QStringLiteral("point")));
    const auto r = EnvironnementTest::lanceDriver(
        {QStringLiteral("web-index"), env_.chemin(QStringLiteral("point")), QStringLiteral("/m/.mld")});
    QCOMPARE(r.code, 1);
    QVERIFY(!QFile::exists(env_.chemin(QStringLiteral("point/index.php3"))));
  }

  // A database name MariaDB would refuse (past 64 characters, or ending
  // with a blank) is refused before writing, named in the message.
  void nomBaseTheDatabaseRefusesIsRefused_data() {
    QTest::addColumn<QString>("nomBase");
    QTest::addColumn<bool>("accepte");
    // The limit counts characters, not bytes: 64 times "é" takes 128 bytes in UTF-8 and is still
    // accepted.
    QTest::newRow("64 characters") << QString(64, QChar(0xE9)) << true;
    QTest::newRow("inner blanks") << utf8("élève été") << true;
    QTest::newRow("65 characters") << QString(65, QLatin1Char('e')) << false;
    QTest::newRow("trailing blank") << utf8("ventes ") << false;
  }
  void nomBaseTheDatabaseRefusesIsRefused() {
    QFETCH(QString, nomBase);
    QFETCH(bool, accepte);
    QCOMPARE(verifieNomBase(nomBase), accepte);
    // A message appears exactly when the name is refused, so an accepted name must leave the
    // record empty.
    QCOMPARE(env_.plateforme().messages.isEmpty(), accepte);
    if (accepte) return;
    const QString texte = env_.plateforme().messages[0].texte;
    QVERIFY2(texte.startsWith(utf8("Nom de modèle incorrect")) && texte.contains(nomBase) && texte.contains(utf8("64")),
             qPrintable(texte));
    env_.plateforme().oublie();
  }

  void normaliseNom_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("attendu");
    // "É", "é" and "è" lose their accent and capitals become small letters. Other accented letters
    // are only put in small letters, so "Àçê" gives "àçê".
    QTest::newRow("accents") << utf8("Élève") << utf8("eleve");
    QTest::newRow("grave") << utf8("Matière") << utf8("matiere");
    QTest::newRow("capitals as small letters") << utf8("CATÉGORIE MATIÈRE") << utf8("categorie matiere");
    QTest::newRow("others stay") << utf8("Àçê") << utf8("àçê");
    // Only the first ten accented letters are folded: of eleven "é", the last one keeps its
    // accent.
    QTest::newRow("eleventh stays") << QString(11, QChar(0xE9)) << QString(10, QLatin1Char('e')) + QChar(0xE9);
  }
  void normaliseNom() {
    QFETCH(QString, nom);
    QFETCH(QString, attendu);
    QCOMPARE(NormaliseNom(nom), attendu);
  }

  void webListsGolden_data() {
    QTest::addColumn<QString>("cas");
    for (const char *cas : kCasListes) QTest::newRow(cas) << utf8(cas);
  }
  void webListsGolden() {
    QFETCH(QString, cas);
    // The model goes through a real file, so the golden output covers decoding the records as well
    // as building the lists from them.
    const QString mld = env_.chemin(cas + QStringLiteral(".mld"));
    QVERIFY(EnvironnementTest::ecritOctets(mld, encodeFichesMLD(modele(cas))));
    const auto r = EnvironnementTest::lanceDriver({QStringLiteral("web-lists"), mld});
    QCOMPARE(r.code, 0);
    compareDore(r.sortie.toUtf8(), QStringLiteral("lists/") + cas + QStringLiteral(".txt"));
  }

  // Descriptions follow their table by folded name, even where the two
  // lists order the tables differently or a column has no table record.
  void descriptionsArePairedByName() {
    ListesModele l;
    QList<FicheMLD> fiches = modele(QStringLiteral("ordre-replie"));
    // The table aaa exists only through this column. It sorts first and must come out with an
    // empty description, without taking that of its neighbour.
    fiches << ficheAttribut(QStringLiteral("aaa"), QStringLiteral("x"), QStringLiteral("Int "), 4, QStringLiteral("**"));
    LitModeleMLD(fiches, l);
    ClasseCles(l);
    QCOMPARE(l.tables.size(), 3);
    QCOMPARE(Trim(libelleTable(l, Left(l.tables[0], 16))), QString());
    QCOMPARE(Trim(libelleTable(l, Left(l.tables[1], 16))), utf8("Table ebe"));
    QCOMPARE(Trim(libelleTable(l, Left(l.tables[2], 16))), utf8("Table eca"));
    // The same lists are read into again: eleve is expected in first place, so nothing of the
    // previous model may remain.
    LitModeleMLD(modele(QStringLiteral("eleve")), l);
    ClasseCles(l);
    QCOMPARE(Trim(libelleTable(l, Left(l.tables[0], 16))), utf8("Les élèves"));
  }

  // The look-ups a run makes through its index: a table's lines in list
  // order (none for an unknown table), a foreign key's table the first
  // identifier of that column name in list order, a description the first
  // table record of its folded name; the table page and the search page
  // choose their keys from that table.
  void indexFindsLinesKeysAndDescriptions() {
    // "beta" and "Béta" fold to one name with two descriptions, code is the key of both beta and
    // alpha, and the columns of gamma are given in the reverse of their class order. Each look-up
    // below depends on one of these collisions.
    const QList<FicheMLD> fiches = {
        ficheRecord(utf8("beta"), utf8("Premier beta")), ficheRecord(utf8("Béta"), utf8("Second beta")),
        ficheRecord(utf8("alpha")), ficheRecord(utf8("gamma")),
        ficheAttribut(utf8("gamma"), utf8("nom"), utf8("Char"), 10, utf8("  ")),
        ficheAttribut(utf8("beta"), utf8("code"), utf8("Long"), 4, utf8("**")),
        ficheAttribut(utf8("gamma"), utf8("code"), utf8("Long"), 4, utf8("* ")),
        ficheAttribut(utf8("alpha"), utf8("code"), utf8("Long"), 4, utf8("**")),
        ficheAttribut(utf8("gamma"), utf8("ref"), utf8("Long"), 4, utf8("**"))};
    ListesModele l;
    // Reading, classing and indexing come in this order: classing moves a foreign key to its
    // sorted place, so line positions taken before it could point at other lines.
    LitModeleRequetes(fiches, l);
    ClasseClesEtrangeres(l);
    const IndexListes index(l);
    QStringList gamma;
    // In a line of Liste the table fills positions 1 to 16, the class letter is at 17, the number
    // at 18 to 21 and the column starts at 22; the key ref of gamma thus reads "Aref".
    for (int i : index.lignesTable(utf8("gamma"))) gamma << Mid(l.Liste.at(i), 17, 1) + Trim(Champ(l.Liste.at(i), 22, 16));
    QCOMPARE(gamma, (QStringList{utf8("Aref"), utf8("Bcode"), utf8("Dnom")}));
    QVERIFY(index.lignesTable(utf8("delta")).isEmpty());
    // Both alpha and beta have code as key; alpha wins because its lines come first in the sorted
    // list, although beta comes first in the model.
    QCOMPARE(index.tableIdentifiee(utf8("code")), utf8("alpha"));
    QCOMPARE(index.tableIdentifiee(utf8("nom")), QString());
    QCOMPARE(Trim(index.libelle(utf8("BETA"))), utf8("Premier beta"));
    // An unknown table gives 50 blanks, the full width of a description, and not an empty text.
    QCOMPARE(index.libelle(utf8("delta")), Space(50));
    // An entry of tables is the table name and its key column, each padded to 16, so the search
    // text must be padded the same way.
    const auto numero = l.tables.indexOf(aLargeur(utf8("gamma"), 16) + aLargeur(utf8("ref"), 16));
    QVERIFY(numero >= 0);
    QCOMPARE(SelectColonnesTable(index, int(numero)).nombre(), 3);
    ContexteSite c{utf8("base"), PreferencesWeb(), &l, int(numero)};
    QVERIFY(GenereSelectionTable(c).join(QLatin1Char('\n')).contains(utf8("select * from `alpha` order by `code` asc")));
    // The table page works from lists read by LitModeleMLD and classed by ClasseCles, not from
    // those of the query site, so they are built anew from the same records.
    ListesModele g;
    LitModeleMLD(fiches, g);
    ClasseCles(g);
    ContexteSite cg{utf8("base"), PreferencesWeb(), &g, int(g.tables.indexOf(aLargeur(utf8("gamma"), 16) + aLargeur(utf8("ref"), 16)))};
    QVERIFY(cg.IndexTable >= 0);
    double largeur = 0;
    int ligne = 0;
    QVERIFY(GenerePageTable(cg, largeur, ligne).join(QLatin1Char('\n')).contains(utf8("select * from `alpha` order by `code` asc")));
  }

  // Foreign-key classing of the query site and the shop: a marked column
  // named like some table's key becomes B and takes its sorted place; one
  // matching no key stays C; a table without identifier has its first
  // column as key, so that column, when marked, is B.
  void classeClesEtrangeres() {
    const auto ligne = [](const char *table, char classe, int n, const char *colonne) {
      return aLargeur(utf8(table), 16) + QLatin1Char(classe) + QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')) +
             aLargeur(utf8(colonne), 16) + QStringLiteral("Long* 4");
    };
    ListesModele l;
    for (const QString &s : {ligne("client", 'A', 1, "num_cli"), ligne("client", 'C', 2, "num_cde"),
                             ligne("client", 'C', 3, "ref_vendeur"), ligne("client", 'D', 4, "nom"),
                             ligne("commande", 'A', 5, "num_cde"), ligne("ligne", 'C', 6, "num_lig"),
                             ligne("ligne", 'C', 7, "num_cli")})
      l.Liste.ajoute(s);
    // An entry left from before must disappear: the classing rebuilds tables from the lines and
    // does not add to it. The empty list further down checks this when there is nothing to put in
    // its place.
    l.tables << QStringLiteral("stale");
    ClasseClesEtrangeres(l);
    QCOMPARE(l.tables, QStringList({QStringLiteral("client          num_cli         "),
                                    QStringLiteral("commande        num_cde         "),
                                    QStringLiteral("ligne           num_lig         ")}));
    // Only the class letters change, and the running numbers stay with their columns. num_cde
    // becomes B as the key of commande, ref_vendeur stays C, and num_lig becomes B because ligne
    // has no A line and its first column counts as key.
    QCOMPARE(l.Liste.lignes(), QStringList({ligne("client", 'A', 1, "num_cli"), ligne("client", 'B', 2, "num_cde"),
                                            ligne("client", 'C', 3, "ref_vendeur"), ligne("client", 'D', 4, "nom"),
                                            ligne("commande", 'A', 5, "num_cde"), ligne("ligne", 'B', 6, "num_lig"),
                                            ligne("ligne", 'B', 7, "num_cli")}));
    ListesModele vide;
    vide.tables << QStringLiteral("stale");
    ClasseClesEtrangeres(vide);
    QVERIFY(vide.tables.isEmpty());
  }

  void cumuleLargeur_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("taille");
    QTest::addColumn<double>("largeur");
    // A date adds 10 to its length and a number adds 2, whatever the case of the type, while other
    // types count their length alone: "DATE" with 3 gives 13, "Num " with 5 gives 7.
    QTest::newRow("Date 0") << utf8("Date") << 0 << 10.0;
    QTest::newRow("Num 5") << utf8("Num ") << 5 << 7.0;
    QTest::newRow("DATE upper") << utf8("DATE") << 3 << 13.0;
    QTest::newRow("Char 30") << utf8("Char") << 30 << 30.0;
    QTest::newRow("Bool 1") << utf8("Bool") << 1 << 1.0;
  }
  void cumuleLargeur() {
    QFETCH(QString, format);
    QFETCH(int, taille);
    QFETCH(double, largeur);
    ListesModele l;
    LitModeleMLD({ficheRecord(QStringLiteral("t")),
                  ficheAttribut(QStringLiteral("t"), QStringLiteral("c"), format, static_cast<qint16>(taille), QStringLiteral("**"))},
                 l);
    // The total starts at 1 so that a function that overwrote it, instead of adding to it, would
    // fail.
    double LargeurLigne = 1;
    CumuleLargeur(l.Liste, 0, LargeurLigne);
    QCOMPARE(LargeurLigne, 1 + largeur);
  }

  void fragmentsGolden_data() {
    QTest::addColumn<QString>("nom");
    for (const char *n : {"style.txt", "style-normal.txt", "style-boutique.txt", "script-images.txt", "select-operateur.txt"})
      QTest::newRow(n) << utf8(n);
  }
  void fragmentsGolden() {
    QFETCH(QString, nom);
    PreferencesWeb p = preferencesEssai();
    // The writers append to the page they are given, so the golden file shows the fragment between
    // these two tags and proves that the first line is left alone.
    QStringList page{QStringLiteral("<HEAD>")};
    if (nom == QLatin1String("style.txt")) EcritStyle(page, p);
    if (nom == QLatin1String("style-normal.txt")) EcritStyle(page, PreferencesWeb{});
    if (nom == QLatin1String("style-boutique.txt")) EcritStyleBoutique(page, p);
    if (nom == QLatin1String("script-images.txt")) EcritScriptImages(page);
    if (nom == QLatin1String("select-operateur.txt")) EcritSelectOperateur(page, QStringLiteral("prix"));
    page << QStringLiteral("</HEAD>");
    compareDore(lignesAnsi(page), QStringLiteral("fragments/") + nom);
  }

  // The index links the sites the folder holds, in a fixed order, under the
  // names the files have there.
  void indexGolden_data() {
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QString>("dore");
    QTest::newRow("gestion alone") << QStringList{utf8("gestion.php3")} << utf8("index-gestion.php3");
    QTest::newRow("gestion and Consult") << QStringList{utf8("Consult.php3"), utf8("gestion.php3")} << utf8("index-gestion-consult.php3");
  }
  void indexGolden() {
    QFETCH(QStringList, pages);
    QFETCH(QString, dore);
    // Each row gets a folder named after its golden file, because a page left by another row would
    // add a link to the index.
    const QString dossier = env_.chemin(dore + QStringLiteral(".d"));
    QDir().mkpath(dossier);
    // The content does not matter here; the index is built from the names present in the folder.
    for (const QString &p : pages) QVERIFY(EnvironnementTest::ecritOctets(QDir(dossier).filePath(p), "<?php ?>\r\n"));
    // These are the settings of preferencesEssai in their stored form, "Oui" and not "Bold", since
    // the driver derives them itself from the file.
    const std::pair<const char *, const char *> valeurs[] = {{"Police", "Arial"},        {"PoliceGras", "Oui"},
                                                             {"PoliceTitres", "Verdana"}, {"Couleur", "336699"},
                                                             {"CouleurMenu", "FFFFCC"},   {"CouleurTextes", "000080"}};
    for (const auto &[cle, valeur] : valeurs) ecritWeb(cle, utf8(valeur));
    const auto r = EnvironnementTest::lanceDriver({QStringLiteral("web-index"), dossier, utf8("/modeles/Ventes.mld")});
    QCOMPARE(r.code, 0);
    compareDore(EnvironnementTest::litOctets(QDir(dossier).filePath(QStringLiteral("index.php3"))), dore);
  }
};

ZO_TEST_GUILESS_MAIN(TstNoyau)
#include "tst_noyau.moc"
