// The programs as a user drives them, keyboard first, under Xvfb and openbox
// with xdotool and a French keyboard, in a folder whose long name holds
// blanks, accents and "&": ZoLogic on a model beside a newer twin starts
// ZoMaq on that very file, and ZoMaq given a spelling of neither says which
// twin it opened; ZoMaq's Jeu d'essai opens its one file on Espace then
// Entrée, round after round; ZoPrefer's Ctrl+Tab goes round the pages shown
// only, so that what is typed lands on a page that is saved; ZoConcept's
// "Générer MLD" offers "&Activer MLD" only with its setting. Every wait is
// bounded and ends on an event (a window shown, active or gone, a file
// written, a program ended); without Xvfb, xdotool or openbox the test is
// skipped. Programs that the tested ones start are ended by their process.

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include "affichagex11.h"
#include "environnement.h"
#include "fichemld.h"
#include "fichesmld.h"
#include "principal.h"
#include "profil.h"
#include "texte.h"

using namespace zo;
using namespace zo::test;
using namespace Qt::StringLiterals;

namespace {

constexpr int kAttente = AffichageX11::kAttente;

// Whether the program has ended, or ends within the usual wait.
bool termine(QProcess *p) { return p->state() == QProcess::NotRunning || p->waitForFinished(kAttente); }

// Ends a program another one started, found by its window.
void arreteFenetre(const AffichageX11 &x, const QString &fenetre) {
  if (const qint64 pid = fenetre.isEmpty() ? 0 : x.processusDe(fenetre); pid > 0) ::kill(pid_t(pid), SIGKILL);
}

}  // namespace

class TstProgrammesX11 : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir dir_;
  AffichageX11 x_;
  QString dossier_;  // a long name with blanks, accents and "&"
  QString reglages_;  // the programs' settings folder

  // An item of a menu by its keys: Alt and the menu's letter, then, once
  // the menu is up (one more window of the program), the item's letter.
  bool parMenu(QProcess *p, const QString &fenetre, const QString &menu, const QString &element) {
    const auto nombre = [&] {
      return x_.xdotool({u"search"_s, u"--onlyvisible"_s, u"--pid"_s, QString::number(p->processId())})
          .split(u'\n', Qt::SkipEmptyParts)
          .size();
    };
    for (int essai = 0; essai < 3; ++essai) {
      x_.xdotool({u"windowactivate"_s, u"--sync"_s, fenetre});
      if (!x_.devientActive(fenetre)) continue;
      const qsizetype avant = nombre();
      x_.touches({u"alt+"_s + menu});
      for (int attente = 0; attente < 100 && nombre() <= avant; ++attente) QTest::qWait(100);
      if (nombre() > avant) {
        x_.touches({element});
        return true;
      }
      x_.touches({u"Escape"_s});
    }
    return false;
  }

  // A program of the suite started on `arguments` in `dossier`, its window
  // named `nom` once shown and active; empty when it did not come.
  QString demarre(const QString &programme, const QStringList &arguments, const QString &dossier, const QString &nom,
                  QProcess **processus) {
    QProcess *p = x_.lance(programme, arguments, dossier);
    *processus = p;
    if (!p->waitForStarted(AffichageX11::kAttenteCommande)) return {};
    const QString fenetre = x_.attendFenetreDe(p->processId(), nom);
    if (fenetre.isEmpty()) return {};
    x_.xdotool({u"windowactivate"_s, u"--sync"_s, fenetre});
    return x_.devientActive(fenetre) ? fenetre : QString();
  }

  QString reglage(const QString &fichier) const { return QDir(reglages_).filePath(u"config/"_s + fichier); }

 private Q_SLOTS:
  void initTestCase() {
    if (const QString manque = AffichageX11::manque(); !manque.isEmpty()) QSKIP(qPrintable(manque));
    QVERIFY(dir_.isValid());
    reglages_ = dir_.filePath(u"réglages"_s);
    if (!x_.ouvre(u"1280x1024"_s, reglages_)) QSKIP("Xvfb did not open a display");
    if (!x_.gestionnaire()) QSKIP("openbox or xprop is not installed");
    // The user's French keyboard; what is typed here types alike on any.
    x_.clavierFrancais();
    dossier_ = dir_.filePath(
        u"Agence de traduction & interprétariat Lefèvre-Müller, modèles partagés des équipes d'été et d'hiver 2026"_s);
    QVERIFY(QDir().mkpath(dossier_));
  }

  void cleanupTestCase() { x_.ferme(); }

  // Jumeau.mld beside a newer jumeau.MLD, another model each: ZoLogic on
  // Jumeau.mld shows that name, and its "&Maquettage..." starts ZoMaq on
  // that very file; ZoMaq given JUMEAU.mld, spelt as neither, says which
  // twin it opened and opens the newer. Each caption names its file as the
  // file spells it.
  void anExactNameIsThatFileFromProgramToProgram() {
    const QString s = QDir(dossier_).filePath(u"jumeaux"_s);
    QVERIFY(QDir().mkpath(s));
    const QString ancien = QDir(s).filePath(u"Jumeau.mld"_s), recent = QDir(s).filePath(u"jumeau.MLD"_s);
    for (const auto &[fichier, table] : {std::pair{ancien, u"RUCHER"_s}, std::pair{recent, u"BROUILLON"_s}})
      QVERIFY(EnvironnementTest::ecritOctets(
          fichier, encodeFichesMLD({ficheRecord(table), ficheAttribut(table, u"CODE"_s, u"Char"_s, 8, u"**"_s)})));
    QVERIFY(EnvironnementTest::vieillit(ancien));
    // ZoMaq beside ZoLogic, as a fresh build runs.
    QVERIFY(EnvironnementTest::ecritOctets(reglage(u"zoc.ini"_s), "[Logique]\r\nMaquette=\r\n"));

    QProcess *logique = nullptr;
    const QString fenetre = demarre(u"zologic"_s, {ancien}, s, u"Zo Case Logique - Jumeau.mld"_s, &logique);
    const auto arretLogique = qScopeGuard([logique] { AffichageX11::arrete(logique); });
    QVERIFY2(!fenetre.isEmpty(), "no zologic window named after Jumeau.mld");
    QVERIFY(parMenu(logique, fenetre, u"d"_s, u"m"_s));
    const QString maquette = x_.attendFenetreDe(0, u"Zo Case Maquette - "_s + ancien);
    const auto arretMaquette = qScopeGuard([&] { arreteFenetre(x_, maquette); });
    QVERIFY2(!maquette.isEmpty(), "ZoMaq did not open Jumeau.mld");
    QVERIFY(x_.fenetres(u"^Zo Case Maquette - "_s).size() == 1);

    QProcess *p = x_.lance(u"zomaq"_s, {QDir(s).filePath(u"JUMEAU.mld"_s)}, s);
    const auto arret = qScopeGuard([p] { AffichageX11::arrete(p); });
    QVERIFY(p->waitForStarted(AffichageX11::kAttenteCommande));
    const QString annonce = x_.attendFenetreDe(p->processId(), u"Zo Case Maquette"_s);
    QVERIFY2(!annonce.isEmpty(), "no word of the twin taken");
    QVERIFY(x_.devientActive(annonce));
    x_.touches({u"Return"_s});
    QVERIFY(x_.attendDisparition(annonce));
    QVERIFY2(!x_.attendFenetreDe(p->processId(), u"Zo Case Maquette - "_s + recent).isEmpty(),
             "ZoMaq did not open the newer twin");
  }

  // ZoMaq's Jeu d'essai on a folder holding one test data file: Espace on
  // the list, then Entrée, opens "Editeur de jeux d'essai", every round
  // (each key sent once the dialog has the keyboard).
  void jeuDEssaiAnswersTheKeyboardEveryTime() {
    const QString s = QDir(dossier_).filePath(u"essais"_s);
    QVERIFY(QDir().mkpath(s));
    QVERIFY(EnvironnementTest::ecritOctets(QDir(s).filePath(u"CLIENT.MAQ"_s), "AA0001Dupont\r\n"));
    QProcess *p = nullptr;
    const QString intro = demarre(u"zomaq"_s, {}, s, u"Zo Case Maquettage"_s, &p);
    const auto arret = qScopeGuard([p] { AffichageX11::arrete(p); });
    QVERIFY2(!intro.isEmpty(), "no zomaq splash");
    x_.touches({u"Escape"_s});
    QVERIFY(x_.attendDisparition(intro));
    const QString barre = x_.attendFenetreDe(p->processId(), u"Zo Case Maquettage"_s);
    QVERIFY2(!barre.isEmpty(), "no zomaq bar");
    for (int tour = 1; tour <= 20; ++tour) {
      const QString vu = u"round %1"_s.arg(tour);
      x_.xdotool({u"windowactivate"_s, u"--sync"_s, barre});
      QVERIFY2(x_.devientActive(barre), qPrintable(vu));
      x_.touches({u"ctrl+j"_s});
      const QString jeu = x_.attendFenetreDe(p->processId(), u"Jeu d'essai"_s);
      QVERIFY2(!jeu.isEmpty(), qPrintable(vu + u": no Jeu d'essai"_s));
      QVERIFY2(x_.recoitClavier(jeu), qPrintable(vu));
      x_.touches({u"space"_s, u"Return"_s});
      const QString editeur = x_.attendFenetreDe(p->processId(), u"Editeur de jeux d'essai"_s);
      QVERIFY2(!editeur.isEmpty(), qPrintable(vu + u": no editor"_s));
      QVERIFY2(x_.devientActive(editeur), qPrintable(vu));
      x_.touches({u"Escape"_s});
      QVERIFY2(x_.attendDisparition(editeur), qPrintable(vu + u": the editor stays"_s));
      QVERIFY2(x_.devientActive(jeu), qPrintable(vu));
      x_.touches({u"Escape"_s});
      QVERIFY2(x_.attendDisparition(jeu), qPrintable(vu + u": Jeu d'essai stays"_s));
    }
  }

  // ZoPrefer in the data-models edition (pages Conception, Logique and
  // Maquettage): Tab into Conception's first box, then Ctrl+Tab from page
  // to page, a count typed in each box the keyboard lands in; Mettre à
  // jour keeps the count typed last on Conception and the one on Logique.
  // A hidden page reached would take the third count and leave the second
  // round's count for Maquettage.
  void ctrlTabReachesOnlyThePagesShown() {
    QVERIFY(EnvironnementTest::ecritOctets(reglage(u"zocase.ini"_s), "[Modules]\r\nGenere=\r\n"));
    QVERIFY(EnvironnementTest::ecritOctets(reglage(u"zoc.ini"_s), "[Conceptuel]\r\nMax=5\r\n[Logique]\r\nMax=6\r\n"));
    QProcess *p = nullptr;
    const QString fenetre = demarre(u"zoprefer"_s, {}, dossier_, u"Zo Case Préférences - Modèles de Données"_s, &p);
    const auto arret = qScopeGuard([p] { AffichageX11::arrete(p); });
    QVERIFY2(!fenetre.isEmpty(), "no zoprefer window");
    x_.touches({u"Tab"_s});
    for (const QString &compte : {u"11"_s, u"22"_s, u"33"_s, u"44"_s}) {
      if (compte != u"11"_s) x_.touches({u"ctrl+Tab"_s});
      x_.touches({u"ctrl+a"_s});
      x_.tape(compte);
    }
    x_.touches({u"alt+j"_s});
    QVERIFY2(termine(p), "zoprefer did not end");
    QCOMPARE(LitProfil(reglage(u"zoc.ini"_s), u"Conceptuel"_s, u"Max"_s), u"44"_s);
    QCOMPARE(LitProfil(reglage(u"zoc.ini"_s), u"Logique"_s, u"Max"_s), u"22"_s);
  }

  // ZoConcept's "Générer MLD...": with [Conceptuel] MLD holding blanks only,
  // no "&Activer MLD" (Alt+A ticks nothing), the file is generated and
  // ZoConcept stays; with the setting naming ZoLogic, Alt+A ticks it and
  // ZoLogic opens the file generated as ZoConcept ends.
  void activerMLDIsOfferedOnlyWithItsSetting() {
    const QString zologic = QDir(qEnvironmentVariable("ZO_BIN")).filePath(u"zologic"_s);
    for (const QString &programme : {u"   "_s, zologic}) {
      const bool offert = programme == zologic;
      const QString s = QDir(dossier_).filePath(offert ? u"avec"_s : u"sans"_s);
      QVERIFY(QDir().mkpath(s));
      const QString rucher = QDir(s).filePath(u"rucher.mcd"_s);
      QVERIFY(QFile::copy(EnvironnementTest::fixture(u"concept_generation/relation_table/model.mcd"_s), rucher));
      // The settings file is Windows-1252, as the programs read it: a
      // folder's accents written so.
      QVERIFY(EnvironnementTest::ecritOctets(reglage(u"zoc.ini"_s), "[Conceptuel]\r\nMLD=" + versAnsi(programme) + "\r\n"));
      QProcess *p = nullptr;
      const QString fenetre = demarre(u"zoconcept"_s, {rucher}, s, u"Zo Case Conception - rucher.mcd"_s, &p);
      const auto arret = qScopeGuard([p] { AffichageX11::arrete(p); });
      QVERIFY2(!fenetre.isEmpty(), "no zoconcept window");
      QVERIFY(parMenu(p, fenetre, u"f"_s, u"g"_s));
      const QString dialogue = x_.attendFenetreDe(p->processId(), u"Génération d'un modèle logique"_s);
      QVERIFY2(!dialogue.isEmpty(), "no generation dialog");
      QVERIFY(x_.devientActive(dialogue));
      x_.touches({u"alt+a"_s, u"alt+g"_s});
      const QString mld = QDir(s).filePath(u"rucher.MLD"_s);
      QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(mld).size() > 0, kAttente);
      if (offert) {
        const QString logique = x_.attendFenetreDe(0, u"Zo Case Logique - rucher.MLD"_s);
        const auto arretLogique = qScopeGuard([&] { arreteFenetre(x_, logique); });
        QVERIFY2(!logique.isEmpty(), "ZoLogic did not open the file generated");
        QVERIFY2(termine(p), "zoconcept did not end");
      } else {
        QVERIFY(x_.attendDisparition(dialogue));
        QVERIFY(x_.devientActive(fenetre));
        QVERIFY(x_.fenetres(u"^Zo Case Logique"_s).isEmpty());
        QCOMPARE(p->state(), QProcess::Running);
      }
    }
  }
};

ZO_TEST_MAIN(TstProgrammesX11)
#include "tst_programmes_x11.moc"
