// The preferences editor without its window: values read then saved, the
// start-up plan, the colour and browse buttons and the Web page's rules.

#include <QDir>
#include <QFile>
#include <QTest>

#include "environnement.h"
#include "modeleprefer.h"
#include "pageweb.h"
#include "plateforme.h"
#include "principal.h"
#include "profil.h"

using namespace Qt::StringLiterals;

using namespace zo;
using namespace zo::prefer;

namespace {

// Opens the window's model as `zoprefer argument` does (no fonts needed).
void ouvre(ModelePrefer &m, const QString &argument) {
  // The three names are out of order and mixed in case, so the list the Web page shows later
  // proves its own sorting. They are set before Form_Load because theWebPageFollowsItsValues
  // expects the list to be filled as soon as the load returns.
  m.polices = [] { return QStringList{QStringLiteral("Zeta"), QStringLiteral("alpha"), QStringLiteral("Beta")}; };
  // QVERIFY returns from the function it stands in, so a failed load is recorded but leaves only
  // this helper; the calling test goes on to its next line.
  QVERIFY(m.Form_Load(argument));
}

}  // namespace

// Tests that load a model declare their EnvironnementTest first, write zoc.ini if they need one,
// then load, act through the button handlers and read the file back. A fresh environment starts
// without a zoc.ini, which is what the checks on QFile::exists rely on.
class TstCles : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // A value written by hand, read by its page and saved again: what the
  // file then holds.
  void aValueReadIsSavedInThePagesWords_data() {
    // "fichier" is the raw content of zoc.ini, "page" the argument given to Form_Load, and "ecrit"
    // the value expected under section and cle after the save.
    QTest::addColumn<QByteArray>("fichier");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("cle");
    QTest::addColumn<QString>("ecrit");
    // The value keeps its first two characters: "123" is saved as "12". LongTotal, further down,
    // has no such cut and keeps "120".
    QTest::newRow("Max cut to 2") << QByteArray("[Conceptuel]\r\nMax=123\r\n") << "0" << "Conceptuel" << "Max" << "12";
    QTest::newRow("oui") << QByteArray("[Logique]\r\nTendu=oui\r\n") << "1" << "Logique" << "Tendu" << "Oui";
    // This switch is on only for "oui" in some case, so "Yes" is saved as "Non". Utilisateurs goes
    // the other way: there the same "Yes" is saved as "Oui".
    QTest::newRow("Yes") << QByteArray("[Conceptuel]\r\nBarre=Yes\r\n") << "0" << "Conceptuel" << "Barre" << "Non";
    QTest::newRow("relationnel") << QByteArray("[Logique]\r\nModele=relationnel\r\n") << "1" << "Logique" << "Modele"
                                 << "Relationnel";
    // With no file at all the save still writes the default, and the next row shows an unknown
    // word falling back to that same default.
    QTest::newRow("no Modele") << QByteArray() << "1" << "Logique" << "Modele" << "Relationnel";
    QTest::newRow("other Modele") << QByteArray("[Logique]\r\nModele=Réseau\r\n") << "1" << "Logique" << "Modele"
                                  << "Relationnel";
    // Blanks around the value are dropped and case is ignored before the comparison, so " codasyl
    // " is recognised and saved in the page's spelling.
    QTest::newRow("codasyl") << QByteArray("[Logique]\r\nModele= codasyl \r\n") << "1" << "Logique" << "Modele"
                             << "Codasyl";
    QTest::newRow("Defaut padded") << QByteArray("[Physique]\r\nDefaut=Oracle          \r\n") << "2" << "Physique"
                                   << "Defaut" << "Oracle";
    // addRow puts the spelling in the row's name, so a failure tells which of the four was not
    // taken as English.
    for (const char *langue : {"english", "A", "E", "ANGLAIS"})
      QTest::addRow("Langue %s", langue) << "[Visual]\r\nLangue=" + QByteArray(langue) + "\r\n" << "4" << "Visual"
                                         << "Langue" << "Anglais";
    // The literal is split after \xE7 because a hexadecimal escape takes every hex digit that
    // follows, and the "a" of "ais" would be one. The row shows the [Visual] language replacing
    // the one [VB4-32] held; the next row, without [Visual], keeps the section's own.
    QTest::newRow("Langue copied into VB4-32")
        << QByteArray("[Visual]\r\nLangue=Fran\xE7" "ais\r\n[VB4-32]\r\nLangue=Anglais\r\n") << "4" << "VB4-32"
        << "Langue" << "Français";
    QTest::newRow("Langue of VB4-16 kept") << QByteArray("[VB4-16]\r\nLangue=Anglais\r\n") << "4" << "VB4-16"
                                           << "Langue" << "Anglais";
    // "AB" is cut to "A", which must differ from R, S and E: two equal prefixes in one section
    // would make the save refuse and termine stay false.
    QTest::newRow("Racine1 cut to 1") << QByteArray("[VB4-16]\r\nRacine1=AB\r\nRacine2=R\r\nRacine3=S\r\nRacine4=E\r\n") << "4" << "VB4-16" << "Racine1"
                                      << "A";
    // Short colours are filled with zeros on the left up to six digits, "FF" giving "0000FF". A
    // text of seven digits, as in the next row, is saved untouched.
    QTest::newRow("CouleurMenu padded") << QByteArray("[Web]\r\nCouleurMenu=FF\r\n") << "5" << "Web" << "CouleurMenu"
                                        << "0000FF";
    QTest::newRow("colour of 7 kept") << QByteArray("[Web]\r\nCouleur=ff00001\r\n") << "5" << "Web" << "Couleur"
                                      << "ff00001";
    QTest::newRow("LongTotal kept whole") << QByteArray("[Web]\r\nLongTotal=120\r\n") << "5" << "Web" << "LongTotal"
                                          << "120";
    // The accented letters are written as Windows-1252 bytes, the encoding of zoc.ini. Two rows
    // share this content to check both keys: the long phrase becomes "Fenêtre", and the side comes
    // back as "Gauche" although the file says "à droite".
    const QByteArray autreFenetre = "[Web]\r\nTypePhoto=dans une autre fen\xEAtre\r\nCot\xE9Photo=\xE0 droite\r\n";
    QTest::newRow("another window") << autreFenetre << "5" << "Web" << "TypePhoto" << "Fenêtre";
    QTest::newRow("another window, left") << autreFenetre << "5" << "Web" << "CotéPhoto" << "Gauche";
    QTest::newRow("alterne in the page") << QByteArray("[Web]\r\nTypePhoto=page\r\nCot\xE9Photo=alterne\r\n") << "5"
                                         << "Web" << "CotéPhoto" << "Alterné";
    QTest::newRow("alterné in lower case") << QByteArray("[Web]\r\nTypePhoto=PAGE\r\nCot\xE9Photo=altern\xE9\r\n")
                                           << "5" << "Web" << "CotéPhoto" << "Alterné";
    // Section and key names are matched without regard to case, the accented é of the key
    // included, since the file is read back with the usual capitals.
    QTest::newRow("key and section in lower case")
        << QByteArray("[web]\r\ntypephoto=Page\r\ncot\xE9photo=Droite\r\n") << "5" << "Web" << "CotéPhoto" << "Droite";
    QTest::newRow("vertical") << QByteArray("[Web]\r\nSens=vertical\r\n") << "5" << "Web" << "Sens" << "Vertical";
    QTest::newRow("panier") << QByteArray("[Boutique]\r\nImage=panier\r\n") << "5" << "Boutique" << "Image"
                            << "Panier";
    QTest::newRow("montant") << QByteArray("[Boutique]\r\nTypePort=MONTANT\r\n") << "5" << "Boutique" << "TypePort"
                             << "Montant";
    QTest::newRow("bouton") << QByteArray("[Boutique]\r\nConditions=Bouton\r\n") << "5" << "Boutique"
                            << "Conditions" << "Bouton";
    QTest::newRow("OUI") << QByteArray("[Web]\r\nBarre=OUI\r\n") << "5" << "Web" << "Barre" << "Oui";
    // The users switch is on unless it reads "NON", as the web generator takes it.
    QTest::newRow("Utilisateurs absent") << QByteArray() << "5" << "Web" << "Utilisateurs" << "Oui";
    QTest::newRow("Utilisateurs empty") << QByteArray("[Web]\r\nUtilisateurs=\r\n") << "5" << "Web" << "Utilisateurs"
                                        << "Oui";
    QTest::newRow("Utilisateurs other") << QByteArray("[Web]\r\nUtilisateurs=Yes\r\n") << "5" << "Web"
                                        << "Utilisateurs" << "Oui";
    // Only "non", whatever its case and surrounding blanks, turns the switch off.
    QTest::newRow("Utilisateurs non") << QByteArray("[Web]\r\nUtilisateurs= non \r\n") << "5" << "Web"
                                      << "Utilisateurs" << "Non";
  }
  // Loads the page, saves without touching a field, then reads the key from the file rather than
  // from the model, so that both reading and writing are covered. termine is checked first: a
  // refused save would leave the old text in the file and make the last comparison misleading.
  void aValueReadIsSavedInThePagesWords() {
    QFETCH(QByteArray, fichier);
    QFETCH(QString, page);
    QFETCH(QString, section);
    QFETCH(QString, cle);
    QFETCH(QString, ecrit);
    EnvironnementTest env;
    // An empty content means no file is created, which differs from a file holding an empty key.
    if (!fichier.isEmpty()) QVERIFY(EnvironnementTest::ecritOctets(cheminPreferences(), fichier));
    ModelePrefer m;
    ouvre(m, page);
    m.Command3D1_Click();
    QVERIFY(m.termine);
    QCOMPARE(LitProfil(cheminPreferences(), section, cle), ecrit);
  }

  // An empty screen prefix shows the first letter of its label; one the
  // user set shows as set.
  void emptyScreenPrefixesShowTheirLetter() {
    EnvironnementTest env;
    // Racine1 is set, Racine3 is blank and the other two are absent: the page should show x, R, S,
    // E. The other sections are absent altogether and show G, R, S, E.
    QVERIFY(EnvironnementTest::ecritOctets(cheminPreferences(), "[VB4-32]\r\nRacine1=x\r\nRacine3= \r\n"));
    ModelePrefer m;
    ouvre(m, QStringLiteral("4"));
    // The loop variable must stay a reference, as the element for [VB4-32] is recognised by its
    // address, &m.pro[2].
    for (const PageVB &p : m.pro)
      QCOMPARE(QStringList({p.ProR1, p.ProR2, p.ProR3, p.ProR4}).join(QString()),
               &p == &m.pro[2] ? QStringLiteral("xRSE") : QStringLiteral("GRSE"));
  }

  // Screen prefixes that would make two generated forms share one file are
  // refused before anything is written, naming the setting and showing its
  // page; an empty prefix counts as its default letter.
  void screenPrefixesThatCollideAreNotSaved_data() {
    // "page" is both the index in m.pro and the value SSTab2 must take after a refusal: 0 is the
    // first page, 1 is [VB4-16] and 2 is [VB4-32].
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("racines");
    QTest::addColumn<QString>("message");  // empty: saved
    const QStringList bons = {QStringLiteral("G"), QStringLiteral("R"), QStringLiteral("S"), QStringLiteral("E")};
    QTest::newRow("four letters") << 2 << bons << QString();
    QTest::newRow("no prefix at all") << 1 << QStringList{QString(), QString(), QString(), QString()} << QString();
    // The blank stands for R, which none of the other three uses, so the four prefixes remain
    // distinct and the save goes through.
    QTest::newRow("one blank") << 0 << QStringList{QStringLiteral("G"), QStringLiteral(" "), QStringLiteral("S"), QStringLiteral("E")}
                               << QString();
    // The empty Racine1 counts as G and Racine3 is "g"; compared without case they are equal, and
    // the message shows the capital letter.
    QTest::newRow("empty and its letter")
        << 1 << QStringList{QString(), QStringLiteral("R"), QStringLiteral("g"), QStringLiteral("E")}
        << QStringLiteral("Les préfixes d'écran Racine1 et Racine3 de la section [VB4-16] de zoc.ini sont égaux (G).");
    QTest::newRow("equal but for case")
        << 2 << QStringList{QStringLiteral("G"), QStringLiteral("R"), QStringLiteral("g"), QStringLiteral("E")}
        << QStringLiteral("Les préfixes d'écran Racine1 et Racine3 de la section [VB4-32] de zoc.ini sont égaux (G).");
  }
  void screenPrefixesThatCollideAreNotSaved() {
    QFETCH(int, page);
    QFETCH(QStringList, racines);
    QFETCH(QString, message);
    EnvironnementTest env;
    ModelePrefer m;
    ouvre(m, QStringLiteral("4"));
    // Each page first gets four distinct letters, so that a refusal can come only from the page
    // the row fills in below.
    for (PageVB &p : m.pro) {
      p.ProR1 = QStringLiteral("A");
      p.ProR2 = QStringLiteral("B");
      p.ProR3 = QStringLiteral("C");
      p.ProR4 = QStringLiteral("D");
    }
    PageVB &p = m.pro[size_t(page)];
    p.ProR1 = racines[0];
    p.ProR2 = racines[1];
    p.ProR3 = racines[2];
    p.ProR4 = racines[3];
    // Starting from another tab makes the later check on 4 meaningful: only the refusal can have
    // moved it there.
    m.SSTab1 = 0;
    m.Command3D1_Click();
    // Both must agree: an accepted save ends the window and creates the file, a refused one does
    // neither.
    QCOMPARE(m.termine, message.isEmpty());
    QCOMPARE(QFile::exists(cheminPreferences()), message.isEmpty());
    if (message.isEmpty()) return;
    QCOMPARE(env.plateforme().messages.size(), 1);
    // Only the beginning is compared, since the message may carry further text after this
    // sentence.
    QVERIFY2(env.plateforme().messages[0].texte.startsWith(message), qPrintable(env.plateforme().messages[0].texte));
    QCOMPARE(env.plateforme().messages[0].titre, QStringLiteral("Erreur !"));
    QCOMPARE(m.SSTab1, 4);
    QCOMPARE(m.SSTab2, page);
  }

  // A save that cannot write zoc.ini says so, naming the file and the
  // system's reason, and the window stays open.
  void aFailedSaveIsToldAndTheWindowStays() {
    EnvironnementTest env;
    QVERIFY(QDir().mkpath(cheminPreferences()));  // a folder where the file should be
    ModelePrefer m;
    ouvre(m, QStringLiteral("0"));
    m.Command3D1_Click();
    QVERIFY(!m.termine);
    // The second line is Qt's own wording for a path that is a directory, compared exactly, so a
    // change of that text in Qt would fail here.
    QCOMPARE(env.plateforme().dernierMessage(),
             QStringLiteral("Impossible d'enregistrer les préférences dans ") + cheminPreferences() +
                 QStringLiteral("\nFilename refers to a directory"));
    QCOMPARE(env.plateforme().messages.last().style, int(vbExclamation));
    QCOMPARE(env.plateforme().messages.last().titre, QStringLiteral("Erreur !"));
    QVERIFY(!env.plateforme().sablier);
  }

  // A value zoc.ini (Windows-1252) cannot hold is named and nothing is
  // written: it would have come back as "?".
  void aCharacterTheFileCannotHoldIsNamedAndNothingWritten_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("message");
    QTest::newRow("a program path") << "0"
                                    << "[Conceptuel] MLD : le caractère « Ł » ne peut pas être enregistré "
                                       "dans les préférences.";
    // This character lies above U+FFFF and takes two UTF-16 units in a QString (D83D DE42). The
    // message must show the pair as one character, not half of it.
    QTest::newRow("outside the plane") << "5"
                                       << "[Boutique] societe : le caractère « 🙂 » ne peut pas être enregistré "
                                          "dans les préférences.";
  }
  void aCharacterTheFileCannotHoldIsNamedAndNothingWritten() {
    QFETCH(QString, page);
    QFETCH(QString, message);
    EnvironnementTest env;
    ModelePrefer m;
    ouvre(m, page);
    // The messages name the section and key of the file, not the field: mcdmld is stored as MLD in
    // [Conceptuel], coord0 as societe in [Boutique].
    if (page == QLatin1String("0")) m.conceptuel.mcdmld = QStringLiteral("/home/Łukasz/zologic");
    else m.web.coord0 = QStringLiteral("Boutique 🙂");
    m.Command3D1_Click();
    QVERIFY(!m.termine);
    QVERIFY(!QFile::exists(cheminPreferences()));
    QCOMPARE(env.plateforme().dernierMessage(), message);
    QCOMPARE(env.plateforme().messages.last().titre, QStringLiteral("Erreur !"));
  }

  void thePageNumberIsRoundedAndChecked_data() {
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<int>("page");  // -1: edition mode, -2: refused
    QTest::newRow("5") << "5" << 5;
    QTest::newRow("blanks") << "  2  " << 2;
    // Halves go to the even neighbour, so 4.5 and 3.5 both give page 4.
    QTest::newRow("4.5 to even") << "4.5" << 4;
    QTest::newRow("3.5 to even") << "3.5" << 4;
    QTest::newRow("-0.4") << "-0.4" << 0;
    QTest::newRow("1e0") << "1e0" << 1;
    // The range 0 to 5 is checked after rounding: -0.4 becomes 0 and is accepted, while -0.6
    // becomes -1 and is refused like 6.
    QTest::newRow("6") << "6" << -2;
    QTest::newRow("-0.6") << "-0.6" << -2;
    // Text that is not a number is no error: it selects edition mode, as an empty argument or a
    // file path does.
    QTest::newRow("letters") << "cinq" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("a path") << "/tmp/m.mld" << -1;
  }
  void thePageNumberIsRoundedAndChecked() {
    QFETCH(QString, ligne);
    QFETCH(int, page);
    const PlanPrefer plan = planPrefer(ligne, QStringLiteral("WEB"));
    QCOMPARE(plan.refuse, page == -2);
    // A refused number still counts as page mode; only the -1 rows leave it.
    QCOMPARE(plan.modePage, page != -1);
    if (page >= 0) {
      QCOMPARE(plan.page, page);
      // Exactly one of the six pages is shown in page mode.
      for (int p = 0; p < 6; ++p) QCOMPARE(plan.pages[p], p == page);
    }
    if (page == -1) QCOMPARE(plan.caption, QStringLiteral("Zo Case Préférences - Génération Web"));
  }

  void aRefusedPageShowsItsMessageAndEndsWithoutLoading() {
    EnvironnementTest env;
    ModelePrefer m;
    // Called directly because ouvre requires the load to succeed. termine becomes true here too,
    // so on its own it does not prove that anything was saved.
    QVERIFY(!m.Form_Load(QStringLiteral(" 7 ")));
    QVERIFY(m.termine);
    QCOMPARE(env.plateforme().messages.size(), 1);
    QCOMPARE(env.plateforme().messages[0].texte, QStringLiteral("Page de préférences inconnue : 7"));
    QCOMPARE(env.plateforme().messages[0].style, int(vbCritical));
    QCOMPARE(env.plateforme().messages[0].titre, QStringLiteral("Zo Case Préférences"));
    QVERIFY(!env.plateforme().sablier);
  }

  // The colour text a button keeps: the chosen colour, or, when the dialog is
  // cancelled, the text as it was (lower case included).
  void aColourButtonReplacesItsTextUnlessCancelled() {
    EnvironnementTest env;
    QVERIFY(EnvironnementTest::ecritOctets(cheminPreferences(), "[Web]\r\nCouleur=ff0000\r\nCouleurFond=C0C0C0\r\n"));
    ModelePrefer m;
    ouvre(m, QStringLiteral("5"));
    QCOMPARE(couleurLabel(m.web, 1), (RVB{0, 0, 0}));
    QCOMPARE(fondEx1(m.web), (RVB{192, 192, 192}));
    // No colour has been queued, which the scripted platform treats as a cancelled dialog.
    m.SSCommand_Click(1);  // cancelled
    QCOMPARE(m.web.Couleur, QStringLiteral("ff0000"));
    // 8388608 is 0x800000, with blue in the high byte and red in the low one: red 0, green 0, blue
    // 128. The page stores it in the order red, green, blue, hence "000080".
    env.plateforme().couleurs.enqueue(8388608);
    m.SSCommand_Click(3);
    QCOMPARE(m.web.CouleurFond, QStringLiteral("000080"));
    QCOMPARE(fondEx1(m.web), (RVB{0, 0, 128}));
    QCOMPARE(m.web.Couleur, QStringLiteral("ff0000"));
    m.Command3D1_Click();
    QCOMPARE(LitCle(QStringLiteral("Web"), QStringLiteral("Couleur")), QStringLiteral("ff0000"));
    QCOMPARE(LitCle(QStringLiteral("Web"), QStringLiteral("CouleurFond")), QStringLiteral("000080"));
  }

  // A chosen program fills its box, quoted when its path holds a blank so
  // that the command still names it; cancelling keeps the box.
  void aBrowseButtonFillsItsBox() {
    EnvironnementTest env;
    ModelePrefer m;
    ouvre(m, QString());
    m.logique.MldProto = QStringLiteral("zoproto");
    // With no file queued the dialog counts as cancelled, so the box keeps "zoproto".
    m.Parc_Click(3);
    QCOMPARE(m.logique.MldProto, QStringLiteral("zoproto"));
    // The path holds both a blank and a double quote, so the quoting must also protect the quote.
    // Parsing the box again has to give the same path as the program, with no arguments.
    const QString chemin = env.chemin(QStringLiteral("mes programmes/zo\"proto"));
    env.plateforme().fichiers.enqueue(chemin);
    m.Parc_Click(3);
    const Commande c = commandeDepuisTexte(m.logique.MldProto);
    QCOMPARE(c.programme, chemin);
    QVERIFY(c.arguments.isEmpty());
    env.plateforme().fichiers.enqueue(QStringLiteral("/usr/bin/vi"));
    m.Parc_Click(11);
    QCOMPARE(m.pro[2].ProED, QStringLiteral("/usr/bin/vi"));
    m.Command3D1_Click();  // edition mode without the Prototype page: only its own sections
    // The Prototype command reaches the file, while the editor chosen with button 11 stays in the
    // model only.
    QCOMPARE(LitProfil(cheminPreferences(), QStringLiteral("Logique"), QStringLiteral("Prototype")), m.logique.MldProto);
    QVERIFY(LitProfil(cheminPreferences(), QStringLiteral("VB4-32"), QStringLiteral("Editeur")).isEmpty());
  }

  void theWebPageFollowsItsValues() {
    EnvironnementTest env;
    QVERIFY(EnvironnementTest::ecritOctets(cheminPreferences(),
                                           "[Web]\r\nTypePhoto=Page\r\nSens=Vertical\r\nPolice=Beta\r\nPoliceGras=oui\r\n"
                                           "[Boutique]\r\nPort=   \r\n"));
    ModelePrefer m;
    ouvre(m, QStringLiteral("5"));
    PageWeb &w = m.web;
    // Sorted without regard to case; by character code "alpha" would come after "Zeta".
    QCOMPARE(w.listePolices, QStringList({u"alpha"_s, u"Beta"_s, u"Zeta"_s}));
    QVERIFY(w.endroitVisible);
    QCOMPARE(w.Picture1, 1);
    QVERIFY(!w.SSPanel23Visible);  // blanks only
    QCOMPARE(w.Ex1.police, QStringLiteral("Beta"));
    QVERIFY(w.Ex1.gras);
    QVERIFY(!w.Ex2.gras);
    QCOMPARE(w.Ex1.taille, 12);
    // Setting the field alone changes nothing else: the handler must be called afterwards to work
    // out what is visible. The same holds for TabPrt below.
    w.TypPhoto = 1;
    TypPhoto_Click(w);
    QVERIFY(!w.endroitVisible);
    w.TabPrt = QStringLiteral("port");
    TabPrt_Change(w);
    QVERIFY(w.SSPanel23Visible);
    // Typing a font name changes the sample only once chosen from the list.
    w.Combo2 = QStringLiteral("Zeta");
    QVERIFY(w.Ex2.police.isEmpty());
    Combo2_Click(w);
    QCOMPARE(w.Ex2.police, QStringLiteral("Zeta"));
  }

  void thePhysicalPageListsTheNineTargetsSorted() {
    EnvironnementTest env;
    ModelePrefer m;
    ouvre(m, QStringLiteral("2"));
    // The order ignores case: by character code "dBase4" would come last, after every name that
    // starts with a capital.
    QCOMPARE(m.physique.listePhySGBD, QStringList({u"dBase4"_s, u"HpSql"_s, u"Image"_s, u"Informix"_s, u"MySql"_s, u"Oracle"_s, u"Paradox"_s,
                                                   u"PowerHouse"_s, u"SuperNOVA"_s}));
  }
};

// The moc output is included after this line because a class with Q_OBJECT defined in a .cpp file
// needs its generated code in the same translation unit.
ZO_TEST_MAIN(TstCles)
#include "tst_cles.moc"
