// Two models' management and query sites and the observatory's shop in one
// folder, on their real consumers: both models' MySQL scripts loaded into
// a private MariaDB, the sites written as the dialogs' runs write them (the
// question about the other model's pages answered Oui), served by PHP 8.2's
// built-in server and driven in headless Chromium. In either order of
// generation (the observatory's sites, the planetarium's, the
// observatory's shop again; or the planetarium's first), the folder's index
// links every site and names its base, and every page works on its own
// model's base: the pages that replaced the other model's log in
// only their model's users, list and change only its rows and count its
// visits, and the other model's pages that stay list its own rows and
// refuse the first model's login. Every server and browser run has a time
// limit and is stopped at the end.

#include <QDir>
#include <QTest>

#include "environnement.h"
#include "fichemld.h"
#include "litteral.h"
#include "modelesdossier.h"
#include "motdepasse.h"
#include "plateforme.h"
#include "principal.h"
#include "profil.h"
#include "serveurmariadb.h"
#include "serveurphp.h"

using namespace zo;
using namespace zo::test;

namespace {

using zo::utf8;

// The runs of each order: the model ("observatoire" or "planetarium"),
// the site, and whether it asks about the other model's pages.
struct Execution {
  const char *modele;
  SiteWeb site;
  bool question;
};

// Users each base alone knows (the scenario logs in with them).
const char kAstronome[] = "astronome";
const char kPwdAstronome[] = "Etoile!1";
const char kGuide[] = "guide";
const char kPwdGuide[] = "Coupole!2";

}  // namespace

class TstSiteDossierPartage : public QObject {
  Q_OBJECT
 private:
  EnvironnementTest env_;
  ServeurMariaDb base_;
  ServeurPhp php_;
  QString site_;

  QString compte(const QString &base, const char *colonne) {
    return base_.lignes(utf8("SELECT %1 FROM %2.zocase_cpts").arg(utf8(colonne), base)).value(0);
  }

 private Q_SLOTS:
  void initTestCase() {
    const QString manque = Scenario::prerequisSite();
    QVERIFY2(manque.isEmpty(), qPrintable(manque));
    const QString erreur = base_.demarre();
    QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
    const QList<QPair<const char *, const char *>> cles = {
        {"Utilisateurs", "Oui"},        {"UtilisateurInitial", "administrateur"}, {"MotPasseInitial", "Mot2Passe_Vingt_Car!"},
        {"Sens", "Vertical"},           {"Compteurs", "Oui"},                     {"mysql_connect", "localhost"},
        {"mysql_base", "zoweb"},        {"mysql_pwd", "x"},                       {"mysql_local_user", "zolocal"},
        {"mysql_local_pwd", "l0cal"},   {"Couleur", "000080"},                    {"CouleurMenu", "C0C0C0"},
        {"CouleurFond", "FFFFFF"},      {"CouleurTextes", "000000"}};
    for (const auto &[cle, valeur] : cles) QVERIFY(EcritCle(QStringLiteral("Web"), utf8(cle), utf8(valeur)));

    // Both databases as their scripts make them, each with its own user
    // and its own rows in a table of one name.
    for (const auto &[nom, fiches] : QList<QPair<QString, QList<FicheMLD>>>{{utf8("observatoire"), modeleObservatoire()},
                                                                           {utf8("planetarium"), modelePlanetarium()}}) {
      const QString modele = env_.chemin(nom + QStringLiteral(".mld"));
      QVERIFY(EnvironnementTest::ecritOctets(modele, encodeFichesMLD(fiches)));
      const QString chargement = base_.chargeScriptModele(modele, env_.chemin(nom + QStringLiteral(".sql")));
      QVERIFY2(chargement.isEmpty(), qPrintable(chargement));
    }
    QString sortie;
    QVERIFY2(base_.execute(utf8("CREATE USER 'zolocal'@'localhost' IDENTIFIED BY 'l0cal';"
                                "GRANT ALL ON observatoire.* TO 'zolocal'@'localhost';"
                                "GRANT ALL ON planetarium.* TO 'zolocal'@'localhost';"
                                "INSERT INTO observatoire.telescope (ref, nom, prix) VALUES ('T1', 'Lunette de l''observatoire', 100);"
                                "INSERT INTO observatoire.astronome (num_ast, nom_ast) VALUES (1, 'Hubble');"
                                "INSERT INTO planetarium.telescope (ref, nom) VALUES ('T1', 'Projecteur du planétarium');"
                                "INSERT INTO planetarium.seance (num_seance, titre) VALUES (1, 'Voyage lunaire');"
                                "INSERT INTO observatoire.zocase_users (zocase_user, zocase_pwd) VALUES ('%1', '%2');"
                                "INSERT INTO planetarium.zocase_users (zocase_user, zocase_pwd) VALUES ('%3', '%4');")
                               .arg(utf8(kAstronome), web::hacheMotDePasse(utf8(kPwdAstronome)), utf8(kGuide),
                                    web::hacheMotDePasse(utf8(kPwdGuide))),
                           &sortie) == 0,
             qPrintable(sortie));

    // The two orders, each in its folder; every question answered Oui.
    site_ = env_.chemin(QStringLiteral("site"));
    const QList<QPair<QString, QList<Execution>>> ordres = {
        {utf8("observatoire-planetarium"),
         {{"observatoire", SiteWeb::Gestion, false}, {"observatoire", SiteWeb::Requetes, false},
          {"observatoire", SiteWeb::Boutique, false}, {"planetarium", SiteWeb::Gestion, true},
          {"planetarium", SiteWeb::Requetes, true}, {"observatoire", SiteWeb::Boutique, true}}},
        {utf8("planetarium-observatoire"),
         {{"planetarium", SiteWeb::Gestion, false}, {"planetarium", SiteWeb::Requetes, false},
          {"observatoire", SiteWeb::Gestion, true}, {"observatoire", SiteWeb::Requetes, true},
          {"observatoire", SiteWeb::Boutique, true}}}};
    PlateformeScriptee &p = env_.plateforme();
    for (const auto &[nom, executions] : ordres) {
      const QString dossier = QDir(site_).filePath(nom);
      QVERIFY(QDir().mkpath(dossier));
      for (const Execution &e : executions) {
        p.oublie();
        p.reponses.enqueue(vbYes);
        const GenerationSite g = genereSite(e.site, env_.chemin(utf8(e.modele) + QStringLiteral(".mld")), dossier);
        QVERIFY2(!g.refuse, qPrintable(g.message));
        const QString autre = utf8(e.modele) == utf8("observatoire") ? utf8("planetarium") : utf8("observatoire");
        QVERIFY2(p.messages.size() == (e.question ? 1 : 0), qPrintable(nom + QLatin1Char(' ') + p.dernierMessage()));
        if (e.question) QVERIFY2(p.dernierMessage().contains(utf8("(modèle « %1.mld »)").arg(autre)), qPrintable(p.dernierMessage()));
      }
    }
    const QString e = php_.demarre(site_, base_.socket());
    QVERIFY2(e.isEmpty(), qPrintable(e));
  }
  void cleanupTestCase() {
    php_.arrete();
    base_.arrete();
  }

  // In each folder: the model whose fixed pages (login, frames, menus,
  // start pages) were written last, and the other one. The shop is the
  // observatory's in both.
  void everyPageWorksOnItsOwnBase_data() {
    QTest::addColumn<QString>("dossier");
    QTest::addColumn<QString>("proprietaire");
    QTest::addColumn<QString>("autre");
    QTest::newRow("observatory, planetarium, shop again")
        << utf8("observatoire-planetarium") << utf8("planetarium") << utf8("observatoire");
    QTest::newRow("planetarium, then the observatory") << utf8("planetarium-observatoire") << utf8("observatoire")
                                                       << utf8("planetarium");
  }
  void everyPageWorksOnItsOwnBase() {
    QFETCH(QString, dossier);
    QFETCH(QString, proprietaire);
    QFETCH(QString, autre);
    // Each start page counts a visit in its own model's counter only.
    const QList<QPair<const char *, QPair<QString, const char *>>> demarrages = {
        {"vide.php3", {proprietaire, "zocase_gest"}},
        {"reqvide.php3", {proprietaire, "zocase_cons"}},
        {"btqvide.php3", {utf8("observatoire"), "zocase_btq"}}};
    for (const auto &[page, compteur] : demarrages) {
      const auto &[base, colonne] = compteur;
      const QString autreBase = base == utf8("observatoire") ? utf8("planetarium") : utf8("observatoire");
      const int avant = compte(base, colonne).toInt(), avantAutre = compte(autreBase, colonne).toInt();
      QString corps;
      QVERIFY(ServeurPhp::curl({php_.adresse() + dossier + QLatin1Char('/') + utf8(page)}, &corps));
      QVERIFY2(corps.contains(QStringLiteral("<B>%1</B>").arg(avant, 8, 10, QLatin1Char('0'))), qPrintable(utf8(page) + corps + php_.journal()));
      QCOMPARE(compte(base, colonne).toInt(), avant + 1);
      QCOMPARE(compte(autreBase, colonne).toInt(), avantAutre);
    }

    // The folder's index, written by every run without a question, links
    // each site and names its base when the folder holds two.
    QString index;
    QVERIFY(ServeurPhp::curl({php_.adresse() + dossier + QStringLiteral("/index.php3")}, &index));
    const bool deux = proprietaire != utf8("observatoire");
    const auto lien = [&](const char *page, const char *texte, const QString &base) {
      return QStringLiteral("<A HREF='%1'><FONT SIZE=+1><B>%2%3</B></FONT></A>")
          .arg(utf8(page), utf8(texte), deux ? QStringLiteral(" (%1)").arg(base.toUpper()) : QString());
    };
    const QString titre = deux ? utf8("PLANETARIUM, OBSERVATOIRE") : utf8("OBSERVATOIRE");
    QVERIFY2(index.contains(lien("gestion.php3", "Gestion des Tables", proprietaire)) &&
                 index.contains(lien("Consult.php3", "Consultation des Tables", proprietaire)) &&
                 index.contains(lien("Boutiq.php3", "Boutique en ligne", utf8("observatoire"))) &&
                 index.contains(utf8("<B>Base de données %1</B>").arg(titre)),
             qPrintable(index));

    QString sortie;
    const bool ok = Scenario::lance(QStringLiteral("web_dossier/dossier.js"), {php_.adresse(), dossier, proprietaire, autre}, &sortie);
    QVERIFY2(ok, qPrintable(sortie + QStringLiteral("\n--- php ---\n") + php_.journal()));
    // The change form of the owner's telescope changed its base alone.
    const QStringList telescopes = {utf8("observatoire|T1|Lunette de l'observatoire"), utf8("planetarium|T1|Projecteur du planétarium")};
    QStringList attendus;
    for (const QString &t : telescopes) attendus << (t.startsWith(proprietaire) ? proprietaire + utf8("|T1|Changé") : t);
    QCOMPARE(base_.lignes(QStringLiteral("SELECT 'observatoire', ref, nom FROM observatoire.telescope UNION ALL "
                                         "SELECT 'planetarium', ref, nom FROM planetarium.telescope")),
             attendus);
    QCOMPARE(base_.execute(utf8("UPDATE observatoire.telescope SET nom = 'Lunette de l''observatoire';"
                                "UPDATE planetarium.telescope SET nom = 'Projecteur du planétarium';")),
             0);
  }
};

ZO_TEST_GUILESS_MAIN(TstSiteDossierPartage)
#include "tst_site.moc"
