// Sites of two models written into one folder, as the dialogs' runs write
// them: a run that would replace files another model's site wrote asks
// once, before writing anything, naming each file and its model (Non by
// default: the folder is left byte for byte as it was; Oui: the files are
// the new model's); a run over its own model's pages, or over a page no
// model wrote, asks nothing and keeps its own start page; any model name,
// however written, is named back as it is.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTest>

#include "environnement.h"
#include "fichemld.h"
#include "litteral.h"
#include "modelesdossier.h"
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
    for (const auto &[cle, valeur] : QList<QPair<const char *, const char *>>{
             {"Utilisateurs", "Oui"}, {"Sens", "Vertical"}, {"Compteurs", "Oui"}})
      QVERIFY(EcritCle(QStringLiteral("Web"), utf8(cle), utf8(valeur)));
  }

  // A run over the pages of another model's site: one question naming
  // every such file and that model, asked again for Oui; Non leaves the
  // folder untouched, Oui makes each named file the new model's (the
  // other model's start page included).
  void anotherModelsPagesAskFirst_data() {
    QTest::addColumn<int>("premier");  // the site written first, by the model `ancien`
    QTest::addColumn<int>("second");   // the site of the model `nouveau` written over it
    QTest::addColumn<QString>("ancien");
    QTest::addColumn<QString>("nouveau");
    QTest::addColumn<QStringList>("nommes");
    QTest::newRow("management over management")
        << int(SiteWeb::Gestion) << int(SiteWeb::Gestion) << utf8("observatoire") << utf8("planetarium")
        << QStringList{utf8("gestion.php3"), utf8("tables.htm"), utf8("vide.php3"), utf8("tbl_telescope.php3"), utf8("index.php3")};
    QTest::newRow("query site over the shop")
        << int(SiteWeb::Boutique) << int(SiteWeb::Requetes) << utf8("observatoire") << utf8("planetarium")
        << QStringList{utf8("Sel_observatoire.php3"), utf8("index.php3")};
    QTest::newRow("shop over the query site")
        << int(SiteWeb::Requetes) << int(SiteWeb::Boutique) << utf8("planetarium") << utf8("observatoire")
        << QStringList{utf8("Sel_observatoire.php3"), utf8("index.php3")};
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
    const auto modele = [this](const QString &nom) { return env_.chemin(nom + QStringLiteral(".mld")); };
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
      QCOMPARE(lignes.last(), utf8(kQuestionFin).arg(nouveau));
      for (const QString &f : nommes) QVERIFY2(lignes.contains(f + utf8(" (modèle « %1 »)").arg(ancien)), qPrintable(question.texte));
      if (reponse == vbNo) {
        QVERIFY(g.refuse && g.ecrits.isEmpty());
        QCOMPARE(contenu(dossier), avant);
        continue;
      }
      QVERIFY2(!g.refuse, qPrintable(g.message));
      const QString php = utf8("<?php /* Zo Case Web, site de la base %1 */ ?>").arg(nouveau);
      const QString htm = utf8("<!-- Zo Case Web, site de la base %1 -->").arg(nouveau);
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
      QVERIFY2(textes[0].split(u'\r').contains(utf8("gestion.php3 (modèle « planetarium »)")), qPrintable(textes[0]));
    else
      QCOMPARE(premiereLigne(QDir(dossier).filePath(QStringLiteral("gestion.php3"))),
               QByteArray("<?php /* Zo Case Web, site de la base observatoire */ ?>"));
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
    QCOMPARE(premiereLigne(menu), QByteArray("<!-- Zo Case Web, site de la base observatoire -->"));
  }

  // Whatever a model's name holds (an apostrophe, a euro sign, the end of
  // an HTML comment or of PHP code, a percent sign), the question names it
  // as it is, and its own run finds its pages its own.
  void everyModelNameIsNamedBack_data() {
    QTest::addColumn<QString>("nom");
    QTest::newRow("plain") << utf8("astrolabe");
    QTest::newRow("apostrophe and euro") << utf8("catalogue d'été €");
    QTest::newRow("comment ends") << utf8("fin --> ?> %41 *");
  }
  void everyModelNameIsNamedBack() {
    QFETCH(QString, nom);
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
    QVERIFY(EnvironnementTest::litOctets(QDir(dossier).filePath(QStringLiteral("tbl_telescope.php3")))
                .contains("require_once('" + connexions.first().toLatin1() + "')"));

    p.reponses.enqueue(vbNo);
    QVERIFY(genereSite(SiteWeb::Gestion, planetarium_, dossier).refuse);
    QCOMPARE(p.messages.size(), 1);
    QVERIFY2(p.messages.first().texte.contains(utf8("gestion.php3 (modèle « %1 »)").arg(nom)), qPrintable(p.dernierMessage()));
  }
};

ZO_TEST_GUILESS_MAIN(TstDossierPartage)
#include "tst_dossier.moc"
