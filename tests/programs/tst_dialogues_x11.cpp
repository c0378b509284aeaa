// The file dialogs as a user drives them, keyboard first, under Xvfb and
// openbox with xdotool, in a folder whose long name holds blanks, accents
// and "&": ZoConcept's Ouvrir takes a full path typed at once in another
// case, round after round; Importer takes the twin typed as it is spelt,
// and tells which one it took for a name spelt as neither; Enregistrer and
// Exporter say why they cannot write into a read-only folder before they
// close, keeping the name typed, and so does a FIFO named like the file.
// Every wait is bounded and ends on an event (a window shown, active or
// gone, a file written); without Xvfb, xdotool or openbox the test is
// skipped.

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include "affichagex11.h"
#include "environnement.h"
#include "principal.h"

using namespace zo;
using namespace zo::test;
using namespace Qt::StringLiterals;

namespace {

constexpr int kAttente = AffichageX11::kAttente;

// A line of the conceptual text exchange file: an individu at (x, 100).
QByteArray individu(const char *nom, int x) {
  return "IND" + QByteArray(nom).leftJustified(16 + 50, ' ') + QByteArray::number(x).leftJustified(6, ' ') + "100   \r\n";
}

}  // namespace

class TstDialoguesX11 : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir dir_;
  AffichageX11 x_;
  bool francais_ = false;
  // The models' folder: a long name with blanks, accents and "&".
  QString dossier_;

  // ZoConcept on `arguments`, started in `dossier`; its main window once
  // shown (its splash, when it has one, left by Entrée), empty when none.
  QString conception(const QStringList &arguments, const QString &dossier, QProcess **processus) {
    QProcess *p = x_.lance(u"zoconcept"_s, arguments, dossier);
    *processus = p;
    if (!p->waitForStarted(AffichageX11::kAttenteCommande)) return {};
    const auto sienne = [&] { return x_.attendFenetreDe(p->processId(), {}, u"^Zo Case Conception"_s); };
    QString fenetre = sienne();
    if (fenetre.isEmpty()) return {};
    if (arguments.isEmpty()) {
      // The splash, then the window.
      if (!x_.devientActive(fenetre)) return {};
      x_.touches({u"Return"_s});
      if (!x_.attendDisparition(fenetre)) return {};
      fenetre = sienne();
    }
    x_.xdotool({u"windowactivate"_s, u"--sync"_s, fenetre});
    return x_.devientActive(fenetre) ? fenetre : QString();
  }

  // A File menu item by its letter; once more when the menu shares the
  // letter with an item before it (Imprimer, Importer), then Entrée. The
  // dialog `titre` once shown, empty when none came.
  QString parFichier(const QString &fenetre, const QString &lettre, const QString &titre, bool partagee = false) {
    for (int essai = 0; essai < 3; ++essai) {
      x_.xdotool({u"windowactivate"_s, u"--sync"_s, fenetre});
      x_.touches({u"alt+f"_s});
      QTest::qWait(300);
      x_.touches({lettre});
      QString dialogue = x_.attendFenetre(titre, {}, kAttente / 4);
      if (dialogue.isEmpty() && partagee) {
        x_.touches({lettre, u"Return"_s});
        dialogue = x_.attendFenetre(titre, {}, kAttente / 4);
      }
      if (!dialogue.isEmpty()) return dialogue;
      x_.touches({u"Escape"_s, u"Escape"_s});
    }
    return {};
  }

 private Q_SLOTS:
  void initTestCase() {
    if (const QString manque = AffichageX11::manque(); !manque.isEmpty()) QSKIP(qPrintable(manque));
    QVERIFY(dir_.isValid());
    if (!x_.ouvre(u"1280x1024"_s, dir_.filePath(u"réglages"_s))) QSKIP("Xvfb did not open a display");
    if (!x_.gestionnaire()) QSKIP("openbox or xprop is not installed");
    // Accented letters typed with keys of their own.
    francais_ = x_.clavierFrancais();
    dossier_ = dir_.filePath(
        u"Coopérative apicole & miellerie des Hautes-Alpes, modèles de données partagés par les ruchers d'été et d'hiver 2026"_s);
    QVERIFY(QDir().mkpath(dossier_));
  }

  void cleanupTestCase() { x_.ferme(); }

  // Ouvrir, a full path typed in another case than the file's as soon as
  // the dialog has the keyboard, and Entrée: the model opens, round after
  // round (the list may still select what the box named while it was being
  // typed: the box is what counts).
  void aPathTypedAtOnceOpensTheModel() {
    if (!francais_) QSKIP("setxkbmap could not lay a French keyboard");
    const QString s = QDir(dossier_).filePath(u"s"_s);
    QVERIFY(QDir().mkpath(s));
    const QString film = QDir(s).filePath(u"film.mcd"_s);
    QVERIFY(QFile::copy(EnvironnementTest::fixture(u"concept_generation/accents/model.mcd"_s), film));
    QProcess *p = nullptr;
    const QString fenetre = conception({film}, dossier_, &p);
    const auto arret = qScopeGuard([p] { AffichageX11::arrete(p); });
    QVERIFY2(!fenetre.isEmpty(), "no zoconcept window");
    for (int tour = 1; tour <= 6; ++tour) {
      const QString vu = u"round %1"_s.arg(tour);
      const QString dialogue = parFichier(fenetre, u"o"_s, u"^Ouvrir MCD$"_s);
      QVERIFY2(!dialogue.isEmpty(), qPrintable(vu + u": no open dialog"_s));
      // Typed as soon as the keys go to it.
      QVERIFY(x_.recoitClavier(dialogue));
      x_.tape(QDir(s).filePath(u"FILM.MCD"_s), 1);
      x_.touches({u"Return"_s});
      QVERIFY2(x_.attendDisparition(dialogue, kAttente / 2), qPrintable(vu + u": the dialog stays"_s));
      QVERIFY(x_.fenetres(u"^Ouvrir MCD$"_s).isEmpty());
      QTRY_VERIFY_WITH_TIMEOUT(x_.xdotool({u"getactivewindow"_s}) == fenetre, kAttente);
    }
    QCOMPARE(QDir(s).entryList(QDir::Files), QStringList{u"film.mcd"_s});
  }

  // Importer, in a folder holding the whole model as Jumeau.txt and a newer
  // jumeau.TXT: each twin typed as it is spelt is the one imported, with no
  // word; a name spelt as neither imports the newer, and the user is told
  // which file that is.
  void importerTakesTheTwinNamed() {
    const QString s = QDir(dossier_).filePath(u"jumeaux"_s);
    const struct {
      QString tape;
      int individus;  // imported
      bool annonce;   // a notice of the file taken
    } cas[] = {{u"Jumeau.txt"_s, 2, false}, {u"jumeau.TXT"_s, 1, false}, {u"JUMEAU.txt"_s, 1, true}};
    for (const auto &c : cas) {
      const QString vu = c.tape;
      QDir(s).removeRecursively();
      QVERIFY(QDir().mkpath(s));
      const QString ancien = QDir(s).filePath(u"Jumeau.txt"_s), recent = QDir(s).filePath(u"jumeau.TXT"_s);
      const QByteArray modele = individu("Rucher", 100) + individu("Apiculteur", 3000);
      QVERIFY(EnvironnementTest::ecritOctets(ancien, modele));
      QVERIFY(EnvironnementTest::ecritOctets(recent, individu("Brouillon", 100)));
      QVERIFY(EnvironnementTest::vieillit(ancien));
      QProcess *p = nullptr;
      const QString fenetre = conception({}, s, &p);
      const auto arret = qScopeGuard([p] { AffichageX11::arrete(p); });
      QVERIFY2(!fenetre.isEmpty(), "no zoconcept window");
      const QString dialogue = parFichier(fenetre, u"i"_s, u"^Importer MCD$"_s, true);
      QVERIFY2(!dialogue.isEmpty(), qPrintable(vu + u": no import dialog"_s));
      QVERIFY(x_.devientActive(dialogue));
      x_.tape(c.tape);
      x_.touches({u"Return"_s});
      if (c.annonce) {
        const QString annonce = x_.attendFenetre(u"^Importer MCD$"_s, {dialogue});
        QVERIFY2(!annonce.isEmpty(), qPrintable(vu + u": no notice of the file taken"_s));
        QVERIFY(x_.devientActive(annonce));
        x_.touches({u"Return"_s});
        QVERIFY(x_.attendDisparition(annonce));
      }
      QVERIFY2(x_.attendDisparition(dialogue), qPrintable(vu + u": the import dialog stays"_s));
      QVERIFY2(x_.fenetres(u"^Importer MCD$"_s).isEmpty(), qPrintable(vu + u": a word too many"_s));
      // What was imported, saved as a model beside it: its individus.
      QVERIFY(x_.devientActive(fenetre));
      const QString enregistrer = parFichier(fenetre, u"e"_s, u"^Enregistrer MCD$"_s);
      QVERIFY2(!enregistrer.isEmpty(), "no save dialog");
      QVERIFY(x_.devientActive(enregistrer));
      x_.touches({u"ctrl+a"_s});
      x_.tape(u"verification"_s);
      x_.touches({u"Return"_s});
      const QString mcd = QDir(s).filePath(u"verification.mcd"_s);
      QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(mcd).size() > 0, kAttente);
      QVERIFY(x_.attendDisparition(enregistrer));
      const auto r = EnvironnementTest::lanceDriver({u"mcd2txt"_s, mcd, QDir(s).filePath(u"lu.txt"_s)});
      QVERIFY2(r.code == 0, qPrintable(r.sortie + r.erreurs));
      const QByteArray lu = EnvironnementTest::litOctets(QDir(s).filePath(u"lu.txt"_s));
      QCOMPARE(int(lu.count("\nIND") + (lu.startsWith("IND") ? 1 : 0)), c.individus);
      // The twins as they were.
      QCOMPARE(EnvironnementTest::litOctets(ancien), modele);
    }
  }

  // Enregistrer and Exporter, a name typed into a read-only folder, or the
  // name of a FIFO (which the dialog must not wait on): the dialog says why
  // before it closes (its title on the message), and stays open on the name
  // typed; nothing is written.
  void aNameThatCannotBeWrittenIsToldBeforeTheDialogCloses() {
    const QString s = QDir(dossier_).filePath(u"enregistrements"_s);
    const QString verrou = QDir(s).filePath(u"archives"_s);
    QVERIFY(QDir().mkpath(verrou));
    const QString film = QDir(s).filePath(u"film.mcd"_s);
    QVERIFY(QFile::copy(EnvironnementTest::fixture(u"concept_generation/accents/model.mcd"_s), film));
    for (const char *tube : {"tube.mcd", "tube.txt"})
      QVERIFY(::mkfifo(QFile::encodeName(QDir(s).filePath(QString::fromLatin1(tube))).constData(), 0600) == 0);
    QStringList noms{u"tube"_s};
    if (EnvironnementTest::verrouilleDossier(verrou, true)) noms.prepend(u"archives/rucher"_s);
    const auto deverrouille = qScopeGuard([&] { EnvironnementTest::verrouilleDossier(verrou, false); });
    QProcess *p = nullptr;
    const QString fenetre = conception({film}, s, &p);
    const auto arret = qScopeGuard([p] { AffichageX11::arrete(p); });
    QVERIFY2(!fenetre.isEmpty(), "no zoconcept window");
    const struct {
      const char *lettre;
      QString titre;
    } commandes[] = {{"e", u"Enregistrer MCD"_s}, {"x", u"Exporter MCD"_s}};
    for (const auto &commande : commandes)
      for (const QString &nom : noms) {
        const QString vu = commande.titre + u", "_s + nom;
        const QString motif = u"^"_s + commande.titre + u"$"_s;
        const QString dialogue = parFichier(fenetre, QString::fromLatin1(commande.lettre), motif);
        QVERIFY2(!dialogue.isEmpty(), qPrintable(vu));
        // The refusal told over the dialog, left by Entrée.
        const auto refus = [&] {
          const QString r = x_.attendFenetre(motif, {dialogue});
          if (r.isEmpty() || !x_.devientActive(r)) return false;
          x_.touches({u"Return"_s});
          return x_.attendDisparition(r);
        };
        QVERIFY(x_.devientActive(dialogue));
        x_.touches({u"ctrl+a"_s});
        x_.tape(nom);
        x_.touches({u"Return"_s});
        QVERIFY2(refus(), qPrintable(vu + u": nothing told"_s));
        // Still open, the name still there: Entrée asks again.
        QVERIFY(x_.fenetres(motif).contains(dialogue));
        QVERIFY(x_.devientActive(dialogue));
        x_.touches({u"Return"_s});
        QVERIFY2(refus(), qPrintable(vu + u": the name typed is gone"_s));
        QVERIFY(x_.devientActive(dialogue));
        x_.touches({u"Escape"_s});
        QVERIFY(x_.attendDisparition(dialogue));
      }
    QVERIFY(QDir(verrou).entryList(QDir::Files | QDir::Hidden).isEmpty());
    QCOMPARE(QDir(s).entryList(QDir::Files | QDir::Hidden), QStringList{u"film.mcd"_s});
    QVERIFY(x_.fenetres(u"^Erreur !$"_s).isEmpty());
  }
};

ZO_TEST_MAIN(TstDialoguesX11)
#include "tst_dialogues_x11.moc"
