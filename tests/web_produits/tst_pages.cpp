// The shop's search, list and order pages as written: golden pages, byte
// for byte, for a table of settings (descriptions, photo place, shipping,
// bold titles, terms of sale, delivery address), every page accepted by
// PHP's own syntax check, and the hand-over of the description columns.

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "clesetrangeres.h"
#include "environnement.h"
#include "etapesboutique.h"
#include "fichemld.h"
#include "fichiers.h"
#include "fragments.h"
#include "golden.h"
#include "listesmodele.h"
#include "litteral.h"
#include "modeleboutique.h"
#include "preferencesweb.h"
#include "principal.h"
#include "texte.h"

using namespace zo;
using namespace zo::web;

namespace {

using zo::utf8;

// The model's lists as the shop dialog reads them.
ListesModele listesBoutique() {
  ListesModele l;
  LitModeleMLD(zo::test::modeleBoutique(), l);
  ClasseClesEtrangeres(l);
  return l;
}

PreferencesWeb preferences() {
  PreferencesWeb p;
  p.Couleur = utf8("000080");
  p.CouleurFond = utf8("FFFFE0");
  p.CouleurTextes = utf8("000000");
  p.Police = utf8("Arial");
  p.PoliceTitres = utf8("Verdana");
  p.Photo = utf8("photo");
  p.vendeur = {utf8("Papeterie Zo"), utf8("1 rue des Plumes"), utf8("69000 Lyon"), utf8("ventes@exemple.fr")};
  return p;
}

}  // namespace

class TstPagesBoutique : public QObject {
  Q_OBJECT
 private:
  EnvironnementTest env_;
  ListesModele listes_ = listesBoutique();

  // A run of the shop on the model, as the generation run prepares it.
  void prepare(RunBoutique &run, const PreferencesWeb &p, const QString &port, bool montant, const QString &dossier) {
    run.options.preferences = p;
    run.options.TabProd = utf8("produit");
    run.options.TabRef = utf8("code");
    run.options.TabInt = utf8("nom");
    run.options.TabPrx = utf8("prix");
    run.options.TabPrt = port;
    run.options.TypPort = montant ? 1 : 0;
    run.nomBase = utf8("papeterie");
    run.dossier = dossier;
    run.listes = listes_;
    run.positionProduit = positionLibelsProduit(run.listes, run.options.tableProduit());
    run.entreeProduit = entreeTablesProduit(run.listes, run.options.tableProduit());
  }

 private Q_SLOTS:
  // Each row changes a few settings of the shop; every case's three pages
  // are compared with the golden folder (ZO_MAJ_GOLDEN=1 rewrites it) and
  // checked by PHP's syntax check.
  void goldenPages_data() {
    QTest::addColumn<bool>("multi");
    QTest::addColumn<QString>("photo");      // "", PAGE gauche/droite/alterne, FENETRE
    QTest::addColumn<QString>("cote");
    QTest::addColumn<QString>("port");       // "Taux", "Montant" or ""
    QTest::addColumn<bool>("gras");
    QTest::addColumn<QString>("conditions");  // absent (null), Texte or Bouton
    QTest::addColumn<bool>("livraison");
    QTest::newRow("simple") << false << QString() << utf8("gauche") << QString() << false << QString() << false;
    QTest::newRow("multi-gauche-taux-gras") << true << utf8("PAGE") << utf8("gauche") << utf8("Taux") << true << utf8("TEXTE")
                                            << true;
    QTest::newRow("droite-montant-bouton") << false << utf8("PAGE") << utf8("droite") << utf8("Montant") << false << utf8("BOUTON")
                                           << false;
    QTest::newRow("alterne-fenetre") << true << utf8("FENETRE") << utf8("alterne") << utf8("Taux") << false << QString() << true;
  }
  void goldenPages() {
    QFETCH(bool, multi);
    QFETCH(QString, photo);
    QFETCH(QString, cote);
    QFETCH(QString, port);
    QFETCH(bool, gras);
    QFETCH(QString, conditions);
    QFETCH(bool, livraison);
    PreferencesWeb p = preferences();
    p.MultiLibel = multi;
    if (photo.isEmpty()) p.Photo.clear();
    p.TypePhoto = photo == QLatin1String("PAGE");
    p.CotePhoto = cote;
    p.TitresGras = gras ? utf8("Bold") : utf8("Normal");
    p.PoliceGras = gras ? utf8("Normal") : utf8("Bold");
    p.Conditions = conditions;
    p.Livraison = livraison;
    const QString dossier = env_.chemin(QString::fromLatin1(QTest::currentDataTag()));
    QDir(dossier).removeRecursively();
    QDir().mkpath(dossier);
    if (!conditions.isNull())
      QVERIFY(EnvironnementTest::ecritOctets(QDir(dossier).filePath(utf8("conditions.txt")),
                                             versAnsi(utf8("Article 1 : les prix <TTC> & frais \"compris\".\r\nArticle 2 : l'été.\r\n"))));
    RunBoutique run;
    prepare(run, p, port.isEmpty() ? QString() : utf8("port"), port == QLatin1String("Montant"), dossier);
    // In the order of the run: the list page leaves its description columns
    // and photo column fact for the order form.
    const QList<QPair<QString, QStringList>> pages = {{utf8("Sel_papeterie.php3"), GenereSelectionProduits(run)},
                                                      {utf8("Btq_papeterie.php3"), GenereListeProduits(run)},
                                                      {utf8("cmd_papeterie.php3"), GenereBonCommande(run)}};
    QCOMPARE(run.lib, (multi ? QStringList{utf8("nom"), utf8("nom_suite")} : QStringList{}));
    QCOMPARE(run.colonnePhoto, !photo.isEmpty());
    const QString dores =
        QDir(EnvironnementTest::fixture(utf8("web_produits"))).filePath(QString::fromLatin1(QTest::currentDataTag()));
    const QString php = QStandardPaths::findExecutable(utf8("php"));
    QStringList noms;
    for (const auto &[nom, lignes] : pages) {
      QVERIFY(ecritPage(QDir(dossier).filePath(nom), lignes));
      noms << nom;
    }
    COMPARE_DOSSIER_GOLDEN(dossier, dores, noms, [php](const QString &, const QString &chemin) {
      if (php.isEmpty()) return QString();
      QProcess l;
      l.setProcessChannelMode(QProcess::MergedChannels);
      l.start(php, {utf8("-l"), chemin});
      if (!l.waitForFinished(20000)) return utf8("php -l did not finish");
      return l.exitCode() == 0 ? QString() : QString::fromUtf8(l.readAll());
    });
  }
};

ZO_TEST_GUILESS_MAIN(TstPagesBoutique)
#include "tst_pages.moc"
