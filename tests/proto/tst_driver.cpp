// The workbench's driver operations run as outside checks run them, and the
// printed dictionary: golden text, a page range, and a PDF whose text holds
// the same lines.

#include <QDir>
#include <QFile>
#include <QTest>

#include "etatacmaq.h"
#include "golden.h"
#include "outilsproto.h"
#include "principal.h"
#include "profil.h"
#include "texte.h"

using namespace zo;
using namespace zo::proto;
using namespace zo::test;

namespace {

using Resultat = EnvironnementTest::ResultatDriver;
Resultat lance(const QStringList &arguments) { return EnvironnementTest::lanceDriver(arguments); }

// The dictionary fixture (12 menus over the stock model) copied beside its
// logical model.
QString prepareDictionnaire(EnvironnementTest &env) {
  const QString mpt = env.chemin(QStringLiteral("dictionnaire.mpt"));
  QFile::copy(EnvironnementTest::fixture(QStringLiteral("proto/dictionnaire.mpt")), mpt);
  ecritModele(env.chemin(QStringLiteral("stock.mld")), modeleStock());
  return mpt;
}

}  // namespace

class TstDriverProto : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void mldTraitementListsTheFourLists() {
    EnvironnementTest env;
    QVERIFY(ecritModele(env.chemin(QStringLiteral("stock.mld")), modeleStock()));
    const Resultat r = lance({QStringLiteral("mld-traitement"), env.chemin(QStringLiteral("stock.mld"))});
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    const QStringList lignes = r.sortie.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString desc = aLargeur(QStringLiteral("Référence"), 50);
    const QStringList attendu = {
        QStringLiteral("Liste|ARTICLE         "),
        QStringLiteral("Liste|FAMILLE         "),
        QStringLiteral("id|ARTICLE         REF             "),
        QStringLiteral("id|FAMILLE         CODE            "),
        QStringLiteral("attrs|ARTICLE         A   REF             ") + desc + QStringLiteral("Char8  **"),
        QStringLiteral("attrs|ARTICLE         B   FAM             ") + Space(50) + QStringLiteral("Char4  * "),
        QStringLiteral("attrs|ARTICLE         C001LIBELLE         ") + Space(50) + QStringLiteral("Char30   "),
        QStringLiteral("attrs|ARTICLE         C002PRIX            ") + Space(50) + QStringLiteral("Num 9    "),
        QStringLiteral("attrs|FAMILLE         A   CODE            ") + Space(50) + QStringLiteral("Char4  **"),
        QStringLiteral("attrs|FAMILLE         C003NOM             ") + Space(50) + QStringLiteral("Char20   "),
        QStringLiteral("indx|ARTICLE         IX_FAM          FAM             ") + Space(96) + QStringLiteral("0"),
    };
    QCOMPARE(lignes, attendu);
    QCOMPARE(lance({QStringLiteral("mld-traitement"), env.chemin(QStringLiteral("absent.mld"))}).code, 1);
  }

  void mld2mptAndMptResave() {
    EnvironnementTest env;
    QVERIFY(ecritModele(env.chemin(QStringLiteral("stock.mld")), modeleStock()));
    Resultat r = lance({QStringLiteral("mld2mpt"), env.chemin(QStringLiteral("stock.mld")), env.chemin(QStringLiteral("neuf.mpt"))});
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    QCOMPARE(r.sortie, QStringLiteral("Zo Case Prototype neuf.mpt\n"));
    QCOMPARE(EnvironnementTest::litOctets(env.chemin(QStringLiteral("neuf.mpt"))),
             QByteArray("MODELE =stock.mld\r\nAPPLI  =stock           Application STOCK\r\nVERSION=432\r\n"
                        "TABLE=ARTICLE\r\nTABLE=FAMILLE\r\nINDEX=ARTICLE         REF\r\nINDEX=FAMILLE         CODE\r\n"));

    // A file the workbench wrote comes back byte for byte.
    const QString mpt = prepareDictionnaire(env);
    r = lance({QStringLiteral("mpt-resave"), mpt, env.chemin(QStringLiteral("copie.mpt"))});
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    QCOMPARE(r.sortie, QStringLiteral("Zo Case Prototype copie.mpt\n"));
    QCOMPARE(EnvironnementTest::litOctets(env.chemin(QStringLiteral("copie.mpt"))), EnvironnementTest::litOctets(mpt));

    // Without its logical model the file is refused, and nothing is written.
    QFile::remove(env.chemin(QStringLiteral("stock.mld")));
    r = lance({QStringLiteral("mpt-resave"), mpt, env.chemin(QStringLiteral("rate.mpt"))});
    QCOMPARE(r.code, 1);
    QCOMPARE(r.sortie, QStringLiteral("Modèle inexistant !\n"));
    QVERIFY(!QFileInfo::exists(env.chemin(QStringLiteral("rate.mpt"))));
  }

  // Lines a hand edited (a blank menu number, numbers written with an
  // exponent, a field with no transaction title) come back as they are: the
  // first save changes no byte, and neither does the second.
  void handEditedLinesSaveUnchanged() {
    EnvironnementTest env;
    ecritModele(env.chemin(QStringLiteral("stock.mld")), modeleStock());
    const QByteArray texte =
        "MODELE =stock.mld\r\nAPPLI  =stock           Application STOCK\r\nVERSION=432\r\n"
        "MENU   =Fichiers         Tables de base\r\n"
        "S/MENU =   SANSMENU         Sans menu                       Gestion ARTICLE\r\n"
        "S/MENU =0  ARTICLES         Gestion des articles            Gestion ARTICLE\r\n"
        "S/MENU =9e9EXPOSANT         Menu en exposant                Gestion ARTICLE\r\n"
        "CHAMP  =                REMISE           Num  5\r\n"
        "CHAMP  =ARTICLES        NOTE             Char 9e9\r\n"
        "TABLE=ARTICLE\r\nTABLE=FAMILLE\r\nINDEX=ARTICLE         REF\r\nINDEX=FAMILLE         CODE\r\n";
    const QString mpt = env.chemin(QStringLiteral("main.mpt"));
    QVERIFY(EnvironnementTest::ecritOctets(mpt, texte));
    for (const QString &nom : {QStringLiteral("premier.mpt"), QStringLiteral("second.mpt")}) {
      const Resultat r = lance({QStringLiteral("mpt-resave"), mpt, env.chemin(nom)});
      QVERIFY2(r.code == 0, qPrintable(r.erreurs));
      QCOMPARE(EnvironnementTest::litOctets(env.chemin(nom)), texte);
      QVERIFY(EnvironnementTest::ecritOctets(mpt, EnvironnementTest::litOctets(env.chemin(nom))));
    }
    // The preview shows the transaction of menu 0 alone.
    const Resultat r = lance({QStringLiteral("proto-menus"), mpt});
    QCOMPARE(r.sortie, QStringLiteral("men(0)|&Fichiers\nsm0(0)|sm0|hidden\nsm0(1)|Gestion des articles...|visible\n"));
  }

  // A MODELE line of any length (a file whose line ends were lost gives one
  // of 33,000 characters, its last folder separator past 32,767) names a
  // model that is not found, as a short one does.
  void aModelPathOfAnyLengthIsNotFound() {
    EnvironnementTest env;
    ecritModele(env.chemin(QStringLiteral("stock.mld")), modeleStock());
    const QString longue = QStringLiteral("dossier/").repeated(4125) + QStringLiteral("stock.mld");
    QVERIFY(longue.lastIndexOf(QLatin1Char('/')) > 32767);
    for (const QString &modele : {longue, QStringLiteral("absent/stock.mld")}) {
      const QString mpt = env.chemin(QStringLiteral("long.mpt"));
      QVERIFY(EnvironnementTest::ecritOctets(mpt, "MODELE =" + modele.toLatin1() + "\r\nVERSION=432\r\n"));
      Resultat r = lance({QStringLiteral("mpt-resave"), mpt, env.chemin(QStringLiteral("copie.mpt"))});
      QCOMPARE(r.code, 1);
      QCOMPARE(r.sortie, QStringLiteral("Modèle inexistant !\n"));
      QVERIFY(!QFileInfo::exists(env.chemin(QStringLiteral("copie.mpt"))));
      r = lance({QStringLiteral("proto-menus"), mpt});
      QCOMPARE(r.code, 1);
      QVERIFY2(r.erreurs.endsWith(QStringLiteral("\nModèle inexistant !\n")) || r.erreurs == QStringLiteral("Modèle inexistant !\n"),
               qPrintable(r.erreurs));
    }
  }

  void targetSettingsPerVersion() {
    EnvironnementTest env;
    const QString ini = cheminPreferences();
    QVERIFY(EnvironnementTest::ecritOctets(
        ini, versAnsi(QStringLiteral("[Visual]\r\nEditeur=notepad.exe\r\nRacine1=\r\nRacine2=Req\r\nRacine3=S\r\n"
                                     "Langue=Français\r\nGraphique=oui\r\nDebug=non\r\n"
                                     "[VB4-32]\r\nEditeur=kate --new\r\nCompilateur=vb32.exe /make\r\nRacine1=Gest\r\n"
                                     "Racine4=E\r\nGraphique=Non\r\nDebug=Oui\r\nLangue=Anglais\r\n"))));
    const Resultat r = lance({QStringLiteral("proto-parametres"), QStringLiteral("999"), QStringLiteral("432"),
                              QStringLiteral("416")});
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    const QString attendu = QStringLiteral(
        // "999" reads section Visual and becomes "300".
        // An empty prefix reads as its default letter.
        "VersionCible=300\nEditeur=notepad.exe\nCompilateur=\nReport=\nDebug=NON\nRacine1=G\nRacine2=R\nRacine3=S\n"
        "Racine4=E\nLangue=Français\nGraphique=OUI\n"
        // 432 keeps the language read from Visual.
        "VersionCible=432\nEditeur=kate --new\nCompilateur=vb32.exe /make\nReport=\nDebug=OUI\nRacine1=G\nRacine2=R\n"
        "Racine3=S\nRacine4=E\nLangue=Français\nGraphique=NON\n"
        // A section that is not there reads empty.
        "VersionCible=416\nEditeur=\nCompilateur=\nReport=\nDebug=\nRacine1=G\nRacine2=R\nRacine3=S\nRacine4=E\n"
        "Langue=Français\nGraphique=\n");
    QCOMPARE(r.sortie, attendu);
  }

  void dictionaryIsPrintedAsText() {
    EnvironnementTest env;
    const QString mpt = prepareDictionnaire(env);
    const QString sortie = env.chemin(QStringLiteral("dictionnaire.txt"));
    Resultat r = lance({QStringLiteral("mpt-dictionnaire"), mpt, sortie, QStringLiteral("--date"), QStringLiteral("14/12/2026")});
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    const QByteArray obtenu = EnvironnementTest::litOctets(sortie);
    COMPARE_GOLDEN(obtenu, EnvironnementTest::fixture(QStringLiteral("proto/dictionnaire.txt")));

    // Every line of the pages is 78 characters, but the page number's.
    const QList<QByteArray> lignes = obtenu.split('\n');
    for (const QByteArray &l : lignes) {
      const QByteArray ligne = l.startsWith('\f') ? l.mid(1) : l;
      if (ligne.isEmpty() || ligne.trimmed().startsWith("Page: ")) continue;
      QVERIFY2(ligne.size() == 79 && ligne.endsWith('\r'), ligne.constData());
    }
    QCOMPARE(obtenu.count('\f'), 11);

    // Pages 2 to 3: the second and third menus, numbered 2 and 3, the first
    // page without a page break.
    r = lance({QStringLiteral("mpt-dictionnaire"), mpt, sortie, QStringLiteral("--date"), QStringLiteral("14/12/2026"),
               QStringLiteral("--pages"), QStringLiteral("2-3")});
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    const QByteArray pages = EnvironnementTest::litOctets(sortie);
    const QList<QByteArray> feuilles = pages.split('\f');
    QCOMPARE(feuilles.size(), 2);
    QVERIFY(!pages.startsWith('\f'));
    QVERIFY(feuilles[0].contains("| Ventes            | Gestion commerciale"));
    QVERIFY(feuilles[0].contains("|COMMANDES        |Saisie des commandes             |Gestion|ARTICLE         |"));
    QVERIFY(feuilles[0].endsWith(Space(65).toLatin1() + "Page: 2\r\n"));
    QVERIFY(feuilles[1].contains("| Achats            | Approvisionnement"));
    QVERIFY(feuilles[1].endsWith("Page: 3\r\n"));
    // The transactions of menu 10 are on page 11 only.
    const QList<QByteArray> toutes = obtenu.split('\f');
    for (int page = 0; page < toutes.size(); ++page)
      QCOMPARE(toutes[page].contains("|ETAT_STOCK"), page == 10);
  }

  // The chosen pages on paper; the print dialog proposes a PDF file beside
  // the processing model, named from it and the dictionary.
  void dictionaryIsPrintedToPdf() {
    EnvironnementTest env;
    GardeDossier garde;
    const QString mpt = prepareDictionnaire(env);
    EtatAcMaq etat;
    QVERIFY(etat.Form_Load(mpt));
    QVERIFY(etat.M0[kFichiersImprimer].Enabled);
    env.plateforme().fichierPdf = env.chemin(QStringLiteral("dictionnaire.pdf"));
    env.plateforme().pagesImpression.enqueue({2, 3});
    etat.Imprimer();
    QCOMPARE(env.plateforme().titresImpression, QStringList{QStringLiteral("Imprimer dossier")});
    QCOMPARE(env.plateforme().pdfProposes,
             QStringList{env.chemin(QStringLiteral("dictionnaire - Dictionnaire des traitements.pdf"))});
    QVERIFY(!env.plateforme().sablier);
    QString texte;
    QVERIFY2(EnvironnementTest::lanceProgramme(QStringLiteral("pdftotext"),
                                               {QStringLiteral("-layout"), env.plateforme().fichierPdf, QStringLiteral("-")}, &texte),
             "pdftotext (poppler-utils) is needed");
    // The layout of the extracted text depends on the fixed-pitch font found for
    // the printer; compare with runs of blanks folded to one.
    static const QRegularExpression blancs(QStringLiteral(" +"));
    texte.replace(blancs, QStringLiteral(" "));
    const QStringList feuilles = texte.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QCOMPARE(feuilles.size(), 2);
    const QStringList attendues = {
        QStringLiteral("|   Zo Case   |"), QStringLiteral("dictionnaire"), QStringLiteral("Dictionnaire des traitements"),
        QStringLiteral("| Ventes            | Gestion commerciale"),
        QStringLiteral("|COMMANDES        |Saisie des commandes             |Gestion|ARTICLE         |"),
        QStringLiteral("Page: 2")};
    for (QString l : attendues) {
      l.replace(blancs, QStringLiteral(" "));
      QVERIFY2(feuilles[0].contains(l), qPrintable(l + QStringLiteral("\n") + feuilles[0]));
    }
    QVERIFY(feuilles[1].contains(QStringLiteral("| Achats | Approvisionnement")));
    QVERIFY(feuilles[1].contains(QStringLiteral("Page: 3")));
    QVERIFY(!texte.contains(QStringLiteral("Fichiers")));
  }
};

ZO_TEST_MAIN(TstDriverProto)
#include "tst_driver.moc"
