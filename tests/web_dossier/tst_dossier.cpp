// Sites of two models written into one folder, as the dialogs' runs write
// them: a run that would replace files another model's site wrote (another
// model file, of another base or of the same one) asks once, before writing
// anything, naming each file and its model (Non by default: the folder is
// left byte for byte as it was; Oui: the files are the new model's); a run
// over its own model's pages, or over a page no model wrote, asks nothing
// and keeps its own start page; the folder's index is written without a
// question and lists every model's site; a mark is read after what an
// editor puts before it; any model name, however written or however long,
// is named back as it is, on one line.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QTest>

#include "environnement.h"
#include "fichemld.h"
#include "litteral.h"
#include "marquemodele.h"
#include "modelesdossier.h"
#include "pagesphp.h"
#include "plateforme.h"
#include "principal.h"
#include "profil.h"

using namespace zo;
using namespace zo::test;

namespace {

using zo::utf8;

// What a folder holds: each file's bytes and modification time.
QMap<QString, QPair<QByteArray, QDateTime>> contenu(const QString &dossier) {
  QMap<QString, QPair<QByteArray, QDateTime>> c;
  for (const QFileInfo &f : QDir(dossier).entryInfoList(QDir::Files | QDir::Hidden))
    c.insert(f.fileName(), {EnvironnementTest::litOctets(f.filePath()), f.lastModified()});
  return c;
}

// The first line of a file.
QByteArray premiereLigne(const QString &chemin) {
  const QByteArray octets = EnvironnementTest::litOctets(chemin);
  return octets.left(octets.indexOf("\r\n"));
}

const char kQuestionFin[] = "Les remplacer par ceux du modèle « %1 » ?";

}  // namespace

class TstDossierPartage : public QObject {
  Q_OBJECT
 private:
  EnvironnementTest env_;
  QString observatoire_, planetarium_;

 private Q_SLOTS:
  void initTestCase() {
    observatoire_ = env_.chemin(QStringLiteral("observatoire.mld"));
    planetarium_ = env_.chemin(QStringLiteral("planetarium.mld"));
    QVERIFY(EnvironnementTest::ecritOctets(observatoire_, encodeFichesMLD(modeleObservatoire())));
    QVERIFY(EnvironnementTest::ecritOctets(planetarium_, encodeFichesMLD(modelePlanetarium())));
    // Two models of one base, "coop", each in a folder of its own (side by
    // side, they would be case twins, of which a lookup takes the newest).
    for (const char *nom : {"coop.mld", "majuscules/COOP.mld"}) {
      QVERIFY(QDir().mkpath(QFileInfo(env_.chemin(utf8(nom))).absolutePath()));
      QVERIFY(EnvironnementTest::ecritOctets(env_.chemin(utf8(nom)), encodeFichesMLD(modeleObservatoire())));
    }
    for (const auto &[cle, valeur] : QList<QPair<const char *, const char *>>{
             {"Utilisateurs", "Oui"}, {"Sens", "Vertical"}, {"Compteurs", "Oui"}})
      QVERIFY(EcritCle(QStringLiteral("Web"), utf8(cle), utf8(valeur)));
  }

  // A run over the pages of another model's site: one question naming
  // every such file and that model's file, asked again for Oui; Non leaves
  // the folder untouched, Oui makes each named file the new model's (the
  // other model's start page included). A model of the same base is another
  // model all the same.
  void anotherModelsPagesAskFirst_data() {
    QTest::addColumn<int>("premier");  // the site written first, by the model `ancien`
    QTest::addColumn<int>("second");   // the site of the model `nouveau` written over it
    QTest::addColumn<QString>("ancien");
    QTest::addColumn<QString>("nouveau");
    QTest::addColumn<QStringList>("nommes");
    QTest::newRow("management over management")
        << int(SiteWeb::Gestion) << int(SiteWeb::Gestion) << utf8("observatoire") << utf8("planetarium")
        << QStringList{utf8("gestion.php3"), utf8("tables.htm"), utf8("vide.php3"), utf8("tbl_telescope.php3")};
    QTest::newRow("query site over the shop")
        << int(SiteWeb::Boutique) << int(SiteWeb::Requetes) << utf8("observatoire") << utf8("planetarium")
        << QStringList{utf8("Sel_observatoire.php3")};
    QTest::newRow("shop over the query site")
        << int(SiteWeb::Requetes) << int(SiteWeb::Boutique) << utf8("planetarium") << utf8("observatoire")
        << QStringList{utf8("Sel_observatoire.php3")};
    QTest::newRow("same base, another model file")
        << int(SiteWeb::Gestion) << int(SiteWeb::Gestion) << utf8("coop") << utf8("COOP")
        << QStringList{utf8("zocase_connexion_coop.php"), utf8("gestion.php3"), utf8("coop.php3"), utf8("tables.htm"),
                       utf8("vide.php3"), utf8("tbl_telescope.php3"), utf8("tbl_astronome.php3")};
  }
  void anotherModelsPagesAskFirst() {
    QFETCH(int, premier);
    QFETCH(int, second);
    QFETCH(QString, ancien);
    QFETCH(QString, nouveau);
    QFETCH(QStringList, nommes);
    const QString dossier = env_.dossierNeuf(QStringLiteral("partage"));
    PlateformeScriptee &p = env_.plateforme();
    p.oublie();
    const auto modele = [this](const QString &nom) {
      return env_.chemin((nom == QLatin1String("COOP") ? QStringLiteral("majuscules/") : QString()) + nom + QStringLiteral(".mld"));
    };
    QVERIFY(!genereSite(static_cast<SiteWeb>(premier), modele(ancien), dossier).refuse);
    QVERIFY2(p.messages.isEmpty(), qPrintable(p.dernierMessage()));
    const auto avant = contenu(dossier);

    for (const int reponse : {vbNo, vbYes}) {
      p.oublie();
      p.reponses.enqueue(reponse);
      const GenerationSite g = genereSite(static_cast<SiteWeb>(second), modele(nouveau), dossier);
      QCOMPARE(p.messages.size(), 1);
      const PlateformeScriptee::Message &question = p.messages.first();
      QCOMPARE(question.titre, utf8("Contrôle fichier"));
      QCOMPARE(question.style, vbYesNo + vbExclamation + vbDefaultButton2);
      QStringList lignes = question.texte.split(QLatin1Char('\r'));
      QVERIFY2(lignes.size() == nommes.size() + 2, qPrintable(question.texte));
      QVERIFY2(lignes.first().contains(QDir::toNativeSeparators(dossier)), qPrintable(question.texte));
      QCOMPARE(lignes.last(), utf8(kQuestionFin).arg(nouveau + QStringLiteral(".mld")));
      for (const QString &f : nommes)
        QVERIFY2(lignes.contains(f + utf8(" (modèle « %1.mld »)").arg(ancien)), qPrintable(question.texte));
      if (reponse == vbNo) {
        QVERIFY(g.refuse && g.ecrits.isEmpty());
        QCOMPARE(contenu(dossier), avant);
        continue;
      }
      QVERIFY2(!g.refuse, qPrintable(g.message));
      const QString marque = utf8("Zo Case Web, site de la base %1, fichier %2.mld").arg(nouveau.toLower(), nouveau);
      const QString php = QStringLiteral("<?php /* ") + marque + QStringLiteral(" */ ?>");
      const QString htm = QStringLiteral("<!-- ") + marque + QStringLiteral(" -->");
      for (const QString &f : nommes) {
        QVERIFY2(g.ecrits.contains(f), qPrintable(f));
        QCOMPARE(premiereLigne(QDir(dossier).filePath(f)), (f.endsWith(QLatin1String(".htm")) ? htm : php).toLatin1());
      }
    }
  }

  // A page named alike but for case (GESTION.PHP3 beside gestion.php3) is
  // not the page a run writes: the question names the page spelt as the
  // run names it, whichever of the two is newer, and the twin is left byte
  // for byte as it was.
  void aTwinInAnotherCaseIsNeitherAskedAboutNorReplaced_data() {
    QTest::addColumn<QString>("premier");  // the model whose site the folder holds first, if any
    QTest::addColumn<QString>("jumeau");   // the model whose gestion.php3 is copied as GESTION.PHP3, newer
    QTest::addColumn<bool>("question");    // observatoire's run asks about gestion.php3
    QTest::newRow("another model's page, this model's newer twin") << utf8("planetarium") << utf8("observatoire") << true;
    QTest::newRow("this model's page, another model's newer twin") << utf8("observatoire") << utf8("planetarium") << false;
    QTest::newRow("only another model's twin") << QString() << utf8("planetarium") << false;
  }
  void aTwinInAnotherCaseIsNeitherAskedAboutNorReplaced() {
    QFETCH(QString, premier);
    QFETCH(QString, jumeau);
    QFETCH(bool, question);
    const auto modele = [this](const QString &nom) { return env_.chemin(nom + QStringLiteral(".mld")); };
    PlateformeScriptee &p = env_.plateforme();
    p.oublie();
    const QString ailleurs = env_.dossierNeuf(QStringLiteral("ailleurs"));
    QVERIFY(!genereSite(SiteWeb::Gestion, modele(jumeau), ailleurs).refuse);
    const QString dossier = env_.dossierNeuf(QStringLiteral("jumeaux"));
    if (!premier.isEmpty()) {
      QVERIFY(!genereSite(SiteWeb::Gestion, modele(premier), dossier).refuse);
      QVERIFY(EnvironnementTest::vieillit(QDir(dossier).filePath(QStringLiteral("gestion.php3"))));
    }
    const QString twin = QDir(dossier).filePath(QStringLiteral("GESTION.PHP3"));
    QVERIFY(QFile::copy(QDir(ailleurs).filePath(QStringLiteral("gestion.php3")), twin));
    const QByteArray octets = EnvironnementTest::litOctets(twin);
    QVERIFY2(p.messages.isEmpty(), qPrintable(p.dernierMessage()));

    p.reponses.enqueue(vbNo);
    const GenerationSite g = genereSite(SiteWeb::Gestion, modele(utf8("observatoire")), dossier);
    QStringList textes;
    for (const auto &m : p.messages) textes << m.texte;
    QCOMPARE(textes.size(), question ? 1 : 0);
    if (question)
      QVERIFY2(textes[0].split(u'\r').contains(utf8("gestion.php3 (modèle « planetarium.mld »)")), qPrintable(textes[0]));
    else
      QVERIFY(premiereLigne(QDir(dossier).filePath(QStringLiteral("gestion.php3"))).contains("site de la base observatoire,"));
    QVERIFY2(!textes.join(u'\n').contains(QStringLiteral("GESTION.PHP3")), qPrintable(textes.join(u'\n')));
    QCOMPARE(g.refuse, question);
    QCOMPARE(EnvironnementTest::litOctets(twin), octets);
  }

  // Pages a run replaces without a question: its own model's, and a page
  // no generator marked (written by hand); its own start page is kept.
  void ownAndUnmarkedPagesReplacedWithoutAQuestion() {
    const QString dossier = env_.dossierNeuf(QStringLiteral("propre"));
    PlateformeScriptee &p = env_.plateforme();
    p.oublie();
    QVERIFY(!genereSite(SiteWeb::Gestion, observatoire_, dossier).refuse);
    const QString vide = QDir(dossier).filePath(QStringLiteral("vide.php3"));
    const QByteArray debut = EnvironnementTest::litOctets(vide);
    QVERIFY(EnvironnementTest::ecritOctets(vide, debut + "<!-- mon compteur -->\r\n"));
    const QString menu = QDir(dossier).filePath(QStringLiteral("menu.htm"));
    QVERIFY(EnvironnementTest::ecritOctets(menu, QByteArray("<HTML>menu fait main</HTML>\r\n")));
    for (const SiteWeb site : {SiteWeb::Gestion, SiteWeb::Requetes}) {
      const GenerationSite g = genereSite(site, observatoire_, dossier);
      QVERIFY2(!g.refuse && p.messages.isEmpty(), qPrintable(p.dernierMessage()));
    }
    QCOMPARE(EnvironnementTest::litOctets(vide), debut + "<!-- mon compteur -->\r\n");
    QCOMPARE(premiereLigne(menu), QByteArray("<!-- Zo Case Web, site de la base observatoire, fichier observatoire.mld -->"));
  }

  // Whatever a model's name holds (an apostrophe, a euro sign, the end of
  // an HTML comment or of PHP code, a percent sign, 64 letters outside
  // ASCII), the question names it as it is, on its own line (a line feed
  // shown as "?"), and its own run finds its pages its own; its connection
  // include has an ASCII name the file system takes.
  void everyModelNameIsNamedBack_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("montre");
    QTest::newRow("plain") << utf8("astrolabe") << utf8("astrolabe");
    QTest::newRow("apostrophe and euro") << utf8("catalogue d'été €") << utf8("catalogue d'été €");
    QTest::newRow("comment ends") << utf8("fin --> ?> %41 *") << utf8("fin --> ?> %41 *");
    QTest::newRow("line feed") << utf8("ligne\nsuivante") << utf8("ligne?suivante");
    QTest::newRow("64 letters outside ASCII") << QString(64, u'é') << QString(64, u'é');
  }
  void everyModelNameIsNamedBack() {
    QFETCH(QString, nom);
    QFETCH(QString, montre);
    const QString dossier = env_.dossierNeuf(QStringLiteral("noms"));
    const QString chemin = env_.chemin(nom + QStringLiteral(".mld"));
    QVERIFY(EnvironnementTest::ecritOctets(chemin, encodeFichesMLD(modeleObservatoire())));
    PlateformeScriptee &p = env_.plateforme();
    p.oublie();
    QVERIFY(!genereSite(SiteWeb::Gestion, chemin, dossier).refuse);
    QVERIFY(!genereSite(SiteWeb::Requetes, chemin, dossier).refuse);
    QVERIFY2(p.messages.isEmpty(), qPrintable(p.dernierMessage()));
    // The connection file is named in ASCII, as every page requires it.
    const QStringList connexions = QDir(dossier).entryList({QStringLiteral("zocase_connexion_*.php")});
    QCOMPARE(connexions.size(), 1);
    QCOMPARE(QString::fromLatin1(connexions.first().toLatin1()), connexions.first());
    QVERIFY(connexions.first().size() <= 234);
    QVERIFY(EnvironnementTest::litOctets(QDir(dossier).filePath(QStringLiteral("tbl_telescope.php3")))
                .contains("require_once('" + connexions.first().toLatin1() + "')"));

    p.reponses.enqueue(vbNo);
    QVERIFY(genereSite(SiteWeb::Gestion, planetarium_, dossier).refuse);
    QCOMPARE(p.messages.size(), 1);
    const QStringList lignes = p.messages.first().texte.split(QLatin1Char('\r'));
    QVERIFY2(lignes.size() == 6 && lignes.contains(utf8("gestion.php3 (modèle « %1.mld »)").arg(montre)), qPrintable(p.dernierMessage()));
  }

  // The folder's index is no model's: the management site of one model and
  // the query site of another share a folder, in either order and run
  // again, without a question, and the index lists each site with its
  // base, the title naming both; a folder of one model's sites names no
  // base beside its links.
  void theIndexListsEveryModelsSiteWithoutAQuestion() {
    const QString dossier = env_.dossierNeuf(QStringLiteral("index"));
    PlateformeScriptee &p = env_.plateforme();
    const QString index = QDir(dossier).filePath(QStringLiteral("index.php3"));
    const QList<QPair<SiteWeb, QString>> runs = {{SiteWeb::Gestion, observatoire_}, {SiteWeb::Requetes, planetarium_},
                                                 {SiteWeb::Gestion, observatoire_}, {SiteWeb::Requetes, planetarium_}};
    for (qsizetype i = 0; i < runs.size(); ++i) {
      p.oublie();
      const GenerationSite g = genereSite(runs[i].first, runs[i].second, dossier);
      QVERIFY2(!g.refuse && p.messages.isEmpty(), qPrintable(p.dernierMessage()));
      QVERIFY(g.ecrits.contains(QStringLiteral("index.php3")));
      const QByteArray page = EnvironnementTest::litOctets(index);
      QVERIFY2(page.contains(i == 0 ? "<B>Base de donn\xE9" "es OBSERVATOIRE</B>" : "<B>Base de donn\xE9" "es OBSERVATOIRE, PLANETARIUM</B>"),
               page.constData());
    }
    const QByteArray page = EnvironnementTest::litOctets(index);
    QVERIFY2(page.contains("<A HREF='gestion.php3'><FONT SIZE=+1><B>Gestion des Tables (OBSERVATOIRE)</B></FONT></A>") &&
                 page.contains("<A HREF='Consult.php3'><FONT SIZE=+1><B>Consultation des Tables (PLANETARIUM)</B></FONT></A>") &&
                 !page.contains("Zo Case Web, site de la base"),
             page.constData());

    const QString seul = env_.dossierNeuf(QStringLiteral("index-seul"));
    for (const SiteWeb site : {SiteWeb::Gestion, SiteWeb::Requetes}) QVERIFY(!genereSite(site, observatoire_, seul).refuse);
    const QByteArray unSeul = EnvironnementTest::litOctets(QDir(seul).filePath(QStringLiteral("index.php3")));
    QVERIFY2(unSeul.contains("<B>Base de donn\xE9" "es OBSERVATOIRE</B>") && unSeul.contains("<B>Gestion des Tables</B>") &&
                 unSeul.contains("<B>Consultation des Tables</B>"),
             unSeul.constData());
  }

  // A mark is read where an editor that saved the page again leaves it:
  // after a UTF-8 byte order mark, after blank lines, in "<?PHP", with LF
  // line ends; a mark written before marks named the model file is its
  // base's model's. Text that only looks like a mark is none. A forged mark
  // whose names hold line breaks names them on one line of the question.
  void marksAreReadWhereEditorsLeaveThem_data() {
    QTest::addColumn<QByteArray>("debut");
    QTest::addColumn<bool>("marque");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("fichier");
    const QByteArray php = "<?php /* Zo Case Web, site de la base observatoire, fichier observatoire.mld */ ?>";
    const QByteArray htm = "<!-- Zo Case Web, site de la base observatoire, fichier observatoire.mld -->";
    const QString b = utf8("observatoire"), f = utf8("observatoire.mld");
    QTest::newRow("as written") << php + "\r\n<HTML>" << true << b << f;
    QTest::newRow("byte order mark") << "\xEF\xBB\xBF" + php + "\r\n" << true << b << f;
    QTest::newRow("blank lines") << "\r\n  \r\n\t\n" + php + "\n<HTML>" << true << b << f;
    QTest::newRow("BOM and a blank line") << "\xEF\xBB\xBF\n" + php << true << b << f;
    QTest::newRow("upper case") << QByteArray("<?PHP /* Zo Case Web, site de la base observatoire, fichier observatoire.mld */ ?>\n")
                                << true << b << f;
    QTest::newRow("static page, LF") << htm + "\n<HTML>\n" << true << b << f;
    QTest::newRow("earlier mark") << QByteArray("<?php /* Zo Case Web, site de la base observatoire */ ?>\r\n") << true << b
                                  << QString();
    QTest::newRow("encoded names") << QByteArray("<!-- Zo Case Web, site de la base caf%C3%A9, fichier Caf%C3%A9.mld -->") << true
                                   << utf8("café") << utf8("Café.mld");
    QTest::newRow("after a line of text") << "<HTML>\r\n" + php << false << QString() << QString();
    QTest::newRow("no mark") << QByteArray("<?php echo 1; ?>") << false << QString() << QString();
    QTest::newRow("empty") << QByteArray() << false << QString() << QString();
  }
  void marksAreReadWhereEditorsLeaveThem() {
    QFETCH(QByteArray, debut);
    QFETCH(bool, marque);
    QFETCH(QString, base);
    QFETCH(QString, fichier);
    const QString chemin = env_.chemin(QStringLiteral("page.php3"));
    QVERIFY(EnvironnementTest::ecritOctets(chemin, debut));
    const std::optional<web::ModeleSite> lu = web::modeleMarque(chemin);
    QCOMPARE(lu.has_value(), marque);
    if (lu) QCOMPARE(*lu, (web::ModeleSite{base, fichier}));
    if (QTest::currentDataTag() != QByteArrayLiteral("byte order mark")) return;
    // Each form of another model's page is asked about; a forged name holds
    // no line of the question.
    const QString dossier = env_.dossierNeuf(QStringLiteral("editeur"));
    PlateformeScriptee &p = env_.plateforme();
    QVERIFY(!genereSite(SiteWeb::Gestion, observatoire_, dossier).refuse);
    const QString gestion = QDir(dossier).filePath(QStringLiteral("gestion.php3"));
    const QString menu = QDir(dossier).filePath(QStringLiteral("tables.htm"));
    const QByteArray ecrite = EnvironnementTest::litOctets(gestion);
    QVERIFY(EnvironnementTest::ecritOctets(gestion, debut + ecrite.mid(ecrite.indexOf("\r\n") + 2)));
    QVERIFY(EnvironnementTest::ecritOctets(
        menu, "\n\n<!-- Zo Case Web, site de la base a%0D%0Ab, fichier c%0Ad%E2%80%A8e.mld -->\n<HTML></HTML>\n"));
    p.oublie();
    p.reponses.enqueue(vbNo);
    QVERIFY(genereSite(SiteWeb::Gestion, planetarium_, dossier).refuse);
    QCOMPARE(p.messages.size(), 1);
    const QStringList lignes = p.messages.first().texte.split(QLatin1Char('\r'));
    QVERIFY2(lignes.size() == 6 && lignes.contains(utf8("gestion.php3 (modèle « observatoire.mld »)")) &&
                 lignes.contains(utf8("tables.htm (modèle « c?d?e.mld »)")),
             qPrintable(p.dernierMessage()));
    QVERIFY(!p.messages.first().texte.contains(QLatin1Char('\n')));
  }

  // The connection include of a base: its name fits the file system (with
  // the temporary suffix of a safe write) for every base the writers take,
  // up to 64 characters, is ASCII, and is never the same for two bases,
  // even two long ones that begin alike; a short base keeps its name.
  void connectionIncludeNamesFitAndDiffer() {
    QCOMPARE(web::nomFichierConnexion(utf8("ventes")), utf8("zocase_connexion_ventes.php"));
    QCOMPARE(web::nomFichierConnexion(utf8("été")), utf8("zocase_connexion_-00e9t-00e9.php"));
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8F\x94");  // a surrogate pair
    QStringList bases;
    for (const int n : {1, 42, 43, 46, 47, 48, 63, 64}) {
      bases << QString(n, u'é') << QString(n, u'a') << QString(n, QChar(0x5C71));
      bases << QString(n - 1, u'é') + QLatin1Char('x') << QString(n - 1, u'é') + QLatin1Char('y');
    }
    for (int n = 1; n <= 32; n *= 2) bases << emoji.repeated(n);
    QSet<QString> noms;
    for (const QString &base : bases) {
      const QString nom = web::nomFichierConnexion(base);
      QVERIFY2(nom.toUtf8().size() <= 234 && nom.toLatin1() == nom.toUtf8() && nom.endsWith(QLatin1String(".php")),
               qPrintable(nom));
      QVERIFY2(!noms.contains(nom), qPrintable(nom));
      noms.insert(nom);
    }
  }
};

ZO_TEST_GUILESS_MAIN(TstDossierPartage)
#include "tst_dossier.moc"
