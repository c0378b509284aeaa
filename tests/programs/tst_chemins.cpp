// Where the programs save a model and its derived files, run through the
// File menus the editor windows run, the launcher's start and the
// generation dialog: real names and folders on this file system, one file a
// name whatever its letter case, and no silent overwrite of a file another
// program changed.

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include "canevasmcd.h"
#include "canevasmld.h"
#include "cheminsmodele.h"
#include "constructionmcd.h"
#include "environnement.h"
#include "etatdessin.h"
#include "etatdessinmld.h"
#include "etatgenere.h"
#include "etatzocase.h"
#include "generationmld.h"
#include "lance.h"
#include "lanceur.h"
#include "menufichiermcd.h"
#include "menufichiermld.h"
#include "principal.h"
#include "sourcegeneration.h"
#include "texte.h"

using namespace zo;
using namespace Qt::StringLiterals;

namespace {

// The files of a folder whose names equal `nom` without regard to case.
QStringList homonymes(const QString &dossier, const QString &nom) {
  QStringList trouves;
  for (const QString &f : QDir(dossier).entryList(QDir::Files))
    if (egalSansCasse(f, nom)) trouves << f;
  return trouves;
}

// One run of ZoConcept without its window.
struct Conception {
  mcd::ModeleConceptuel m;
  mcd::EtatDessin etat;
  mcd::CanevasMCD canevas{m, etat};
  mcd::MenuFichierMCD menu{m, canevas};
  Conception() { m.CreeFichiersTravail(); }
  ~Conception() { m.SupprimeFichiersTravail(); }
  void dessine() {
    m.OUTIL = mcd::kOutilIndividu;
    canevas.cadre_MouseMove(1000, 1000);
    canevas.cadre_Click();
    const int n = m.NbIndividus;
    m.NomsIndividus[n] = aLargeur(QStringLiteral("ELEVE"), mcd::kLargeurNom);
    m.Texte1[n].Caption = m.NomsIndividus[n];
    construction::propriete(m, true, n, u"NUM_ELEVE"_s, u"Num "_s, u"6"_s, u"*"_s, {});
    m.ModeleModifie = true;
  }
};

// One run of ZoLogic without its window.
struct Logique {
  logique::ModeleMLD m;
  logique::EtatDessin etat{m};
  logique::CanevasMLD canevas{m, etat};
  logique::MenuFichierMLD menu{m, etat, canevas};
  Logique() { m.CreeFichierAttributs(); }
  ~Logique() { m.SupprimeFichierAttributs(); }
};

}  // namespace

class TstChemins : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // The launcher names the model; ZoConcept opens what the launcher made,
  // is drawn on, saved, and generates its .mld; ZoLogic opens that .mld,
  // saves it back. Every file is the one the user named, in the model's
  // folder, and the folder never holds two names differing only by case.
  void savePaths_data() {
    QTest::addColumn<QString>("dossier");      // the model's folder, under the test folder
    QTest::addColumn<QString>("nom");          // the model as the user typed it in "Nouveau..."
    QTest::addColumn<bool>("mldVide");         // the launcher's Logique made an empty .MLD first
    QTest::addColumn<bool>("autreProgramme");  // another program rewrites the .mld before ZoLogic saves
    QTest::newRow("lower-case name") << u"models"_s << u"ecole"_s << false << false;
    QTest::newRow("name over 8 characters") << u"models"_s << u"gestion_commandes"_s << false << false;
    QTest::newRow("blanks and accents") << QStringLiteral("Mes modèles") << QStringLiteral("école été") << false << false;
    QTest::newRow("folder other than the current one") << u"a/b"_s << u"Ventes"_s << false << false;
    QTest::newRow("empty .MLD made by the launcher") << u"models"_s << u"stock"_s << true << false;
    QTest::newRow("another program changes the file") << u"models"_s << u"t2"_s << false << true;
  }
  void savePaths() {
    QFETCH(QString, dossier);
    QFETCH(QString, nom);
    QFETCH(bool, mldVide);
    QFETCH(bool, autreProgramme);
    EnvironnementTest env;
    PlateformeScriptee &p = env.plateforme();
    const QString repertoire = env.chemin(dossier);
    QVERIFY(QDir().mkpath(repertoire));
    QVERIFY(QDir(repertoire).absolutePath() != QDir::currentPath());

    // The launcher: "Nouveau..." then Conception (and Logique first).
    lanceur::etatLanceur() = {};
    lanceur::etatLanceur().ModeleCourant = QDir(repertoire).filePath(nom);
    lanceur::EtatZocase barre;
    if (mldVide) QVERIFY(lanceur::Lance(barre, 2));
    QVERIFY(lanceur::Lance(barre, 1));
    const QString mcd = QDir(repertoire).filePath(nom + u".MCD"_s);
    QCOMPARE(p.lancements.last().arguments.last(), mcd);

    // ZoConcept saves back to that very file.
    {
      Conception c;
      QVERIFY(c.menu.ouvre(mcd));
      c.dessine();
      p.fichiers.enqueue(mcd);
      c.menu.M1_Click(mcd::FichierEnregistrer);
      QCOMPARE(p.dialogues.last().dossier, mcd);
      QVERIFY(!c.m.ModeleModifie);
      QCOMPARE(homonymes(repertoire, nom + u".mcd"_s), QStringList{nom + u".MCD"_s});
      QVERIFY(QFileInfo(mcd).size() > 0);

      // "Générer MLD..." proposes the .mld beside it under its real name:
      // the launcher's empty one when there is one.
      mcd::EtatGenere g;
      g.charge(c.m.NomModele, env.dossier(), QString(), false, c.m.FichierModele.chemin());
      QCOMPARE(g.Repertoire, QDir(repertoire).absolutePath());
      QCOMPARE(g.NomExport, nom + u".MLD"_s);
      p.messages.clear();
      g.GenereMLD(mcd::sourceGeneration(c.m));
      QCOMPARE(p.messages.size(), mldVide ? 1 : 0);  // "... existe déjà"
      QCOMPARE(g.fichierEcrit, QDir(repertoire).filePath(nom + u".MLD"_s));
      QCOMPARE(homonymes(repertoire, nom + u".mld"_s), QStringList{nom + u".MLD"_s});
    }

    // ZoLogic, started on the .mld, saves it back to the same file.
    const QString mld = QDir(repertoire).filePath(nom + u".MLD"_s);
    Logique l;
    QVERIFY(l.menu.ouvre(mld));
    l.m.ModeleModifie = true;
    QCOMPARE(l.menu.fichierPropose(), mld);
    QByteArray autre;
    if (autreProgramme) {
      // A second program writes the file meanwhile: the question comes, and
      // Non writes nothing and keeps the model modified.
      autre = EnvironnementTest::litOctets(mld) + QByteArray(kLongueurFicheMLD, ' ');
      QVERIFY(EnvironnementTest::ecritOctets(mld, autre));
      p.reponses.enqueue(vbNo);
    }
    p.messages.clear();
    p.fichiers.enqueue(mld);
    l.menu.M1_Click(logique::FichierEnregistrer);
    QCOMPARE(p.dialogues.last().dossier, mld);
    if (autreProgramme) {
      QCOMPARE(p.messages.size(), 1);
      QCOMPARE(p.messages[0].texte, QStringLiteral("Le fichier %1 a été modifié par un autre programme depuis son "
                                                   "ouverture. Le remplacer ?")
                                        .arg(mld));
      QCOMPARE(p.messages[0].style, vbYesNo + vbQuestion + vbDefaultButton2);
      QCOMPARE(EnvironnementTest::litOctets(mld), autre);
      QVERIFY(l.m.ModeleModifie);
      // Oui replaces it.
      p.reponses.enqueue(vbYes);
      p.fichiers.enqueue(mld);
      l.menu.M1_Click(logique::FichierEnregistrer);
      QVERIFY(EnvironnementTest::litOctets(mld) != autre);
    } else {
      QVERIFY(p.messages.isEmpty());
    }
    QVERIFY(!l.m.ModeleModifie);
    QCOMPARE(homonymes(repertoire, nom + u".mld"_s), QStringList{nom + u".MLD"_s});
    // Saved again without a change by anyone else: no question.
    p.messages.clear();
    p.fichiers.enqueue(mld);
    l.menu.M1_Click(logique::FichierEnregistrer);
    QVERIFY(p.messages.isEmpty());
  }

  // Two files differing only by case: the launcher takes the most recently
  // modified, and says so once.
  void launcherTakesTheNewerOfTwoCaseTwins() {
    EnvironnementTest env;
    const QString ancien = env.chemin(u"T2.MLD"_s), recent = env.chemin(u"t2.MLD"_s);
    QVERIFY(EnvironnementTest::ecritOctets(ancien, "a"));
    QVERIFY(EnvironnementTest::ecritOctets(recent, "b"));
    QFile f(ancien);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    f.close();
    lanceur::etatLanceur() = {};
    lanceur::etatLanceur().ModeleCourant = env.chemin(u"T2"_s);
    lanceur::EtatZocase barre;
    for (int fois = 0; fois < 2; ++fois) QVERIFY(lanceur::Lance(barre, 2));
    QCOMPARE(env.plateforme().lancements.size(), 2);
    for (const Commande &c : env.plateforme().lancements) QCOMPARE(c.arguments.last(), recent);
    QCOMPARE(env.plateforme().messages.size(), 1);
    QVERIFY(env.plateforme().messages[0].texte.contains(ancien));
  }

  // The driver prints the same paths, one a line.
  void driverPrintsTheSavePaths() {
    EnvironnementTest env;
    const QString dossier = env.chemin(QStringLiteral("Mes modèles"));
    QVERIFY(QDir().mkpath(dossier));
    const QString mcd = QDir(dossier).filePath(QStringLiteral("école été.MCD"));
    QVERIFY(EnvironnementTest::ecritOctets(mcd, QByteArray()));
    QVERIFY(EnvironnementTest::ecritOctets(QDir(dossier).filePath(QStringLiteral("ÉCOLE ÉTÉ.mld")), QByteArray()));
    const auto r = EnvironnementTest::lanceDriver({u"save-path"_s, u"zoconcept"_s, mcd});
    QCOMPARE(r.code, 0);
    const QString d = dossier + QLatin1Char('/');
    QCOMPARE(r.sortie.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             QStringList({u"modele "_s + mcd, u"mld "_s + d + QStringLiteral("ÉCOLE ÉTÉ.mld"),
                          u"mpt "_s + d + QStringLiteral("ÉCOLE ÉTÉ.mpt"), u"dossier "_s + d + QStringLiteral("école été.wri"),
                          u"script "_s + d + QStringLiteral("ÉCOLE ÉTÉ")}));
  }

  // What a user may name a file, and what cannot be a file of the folder.
  void fileNames_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("mld");  // empty: "Nom de modèle incorrect"
    QTest::newRow("long name") << u"gestion_des_commandes"_s << u"gestion_des_commandes.MLD"_s;
    QTest::newRow("blanks and accents") << QStringLiteral("école été") << QStringLiteral("école été.MLD");
    QTest::newRow("other extension") << u"ventes.txt"_s << u"ventes.MLD"_s;
    QTest::newRow("dots in the name") << u"v1.2.mld"_s << u"v1.2.mld"_s;
    QTest::newRow("slash") << u"../ventes"_s << QString();
    QTest::newRow("parent folder") << u".."_s << QString();
    QTest::newRow("NUL") << QString(u"ve"_s + QChar(0) + u"ntes"_s) << QString();
    QTest::newRow("nothing before the extension") << u".mld"_s << QString();
  }
  void fileNames() {
    QFETCH(QString, nom);
    QFETCH(QString, mld);
    QCOMPARE(mcd::nomFichierMLD(nom), mld);
  }
};

ZO_TEST_GUILESS_MAIN(TstChemins)
#include "tst_chemins.moc"
