// The suite as the user runs it: zocase under a private Xvfb display with
// the openbox window manager, driven with xdotool. Its splash button opens
// the bar; "&Nouveau..." names a model in a temporary folder;
// "&Conception..." brings up zoconcept on the new empty model;
// "&Physique..." brings up zophysiq's generation dialog on the model's .MLD.
// Every program's first windows open with the window manager's frame on the
// screen, the dialogs at the same place on every run, and the launcher's bar
// goes back in place when maximised; ZoProto's transaction dialog and the
// message of a damaged model open centred over their parent; on a
// 1024 x 768 screen ZoConcept, restored from maximised, stays on it;
// ZoMaq's open and print dialogs take a name typed as the save dialogs do; the
// keyboard comes back to ZoConcept after its save dialog's question. Every
// wait is bounded; without Xvfb or xdotool the test is skipped, without
// openbox and xprop (x11-utils) the frame checks are.

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>

#include "affichagex11.h"
#include "environnement.h"
#include "fichemld.h"
#include "fichesmld.h"
#include "principal.h"
#include "processuslie.h"
#include "texte.h"

using namespace zo;
using zo::test::AffichageX11;

namespace {

// Bounds of the waits (AffichageX11): a wait ends as soon as what it waits
// for is there.
constexpr int kAttente = test::AffichageX11::kAttente;
constexpr int kAttenteCommande = test::AffichageX11::kAttenteCommande;

}  // namespace

class TstLanceurX11 : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir dir_;
  // The display the test works on: the large one, or for a while a small one.
  AffichageX11 grand_;
  AffichageX11 *x_ = &grand_;
  QProcess zocase_;
  QList<qint64> pidsLances_;  // the programs that zocase started

  QProcessEnvironment environnementX() const { return x_->environnement(); }
  QString xdotool(const QStringList &arguments, bool *ok = nullptr) { return x_->xdotool(arguments, ok); }
  QStringList fenetres(const QString &motif) { return x_->fenetres(motif); }
  QString attendFenetre(const QString &motif, const QStringList &sauf = {}, int ms = kAttente) {
    return x_->attendFenetre(motif, sauf, ms);
  }
  bool attendDisparition(const QString &fenetre, int ms = kAttente) { return x_->attendDisparition(fenetre, ms); }
  bool devientActive(const QString &fenetre) { return x_->devientActive(fenetre); }
  QString utilitaire(const QString &programme, const QStringList &arguments) {
    return x_->utilitaire(programme, arguments);
  }
  QRect cadre(const QString &fenetre) { return x_->cadre(fenetre); }
  static void arreteProcessus(QProcess &p) { AffichageX11::arreteProcessus(p); }

  // Keys typed into a window that first gets the focus.
  void touches(const QString &fenetre, const QStringList &cles) {
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), fenetre});
    QTest::qWait(200);
    for (const QString &c : cles) {
      xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), c});
      QTest::qWait(150);
    }
  }

  // A menu item of the bar by its keys: Alt and the title's letter, then,
  // once the menu is up (one more window of zocase), the item's letter.
  bool menu(const QString &barre, const QString &titre, const QString &element) {
    const QString pid = QString::number(zocase_.processId());
    const auto nombre = [&] {
      return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), pid})
          .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
          .size();
    };
    const qsizetype avant = nombre();
    for (int essai = 0; essai < 3; ++essai) {
      touches(barre, {QStringLiteral("alt+") + titre});
      QElapsedTimer t;
      t.start();
      while (t.elapsed() < 10000) {
        if (nombre() > avant) {
          // The popup has the keyboard: no new focus, which could close it.
          xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), element});
          return true;
        }
        QTest::qWait(100);
      }
      touches(barre, {QStringLiteral("Escape")});
    }
    return false;
  }

  // The command line of the process that owns a window.
  QStringList ligneDuProcessus(const QString &fenetre) {
    const qint64 pid = xdotool({QStringLiteral("getwindowpid"), fenetre}).toLongLong();
    if (pid <= 0) return {};
    if (!pidsLances_.contains(pid)) pidsLances_ << pid;
    QFile f(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList parties;
    for (const QByteArray &b : f.readAll().split('\0')) parties << QFile::decodeName(b);
    if (!parties.isEmpty() && parties.last().isEmpty()) parties.removeLast();
    return parties;
  }

  // One program of the suite on the display, with its arguments; a program
  // still running at the end goes with the test (its QProcess kills it).
  QProcess *lance(const QString &programme, const QStringList &arguments) {
    auto *p = new QProcess(this);
    p->setProcessEnvironment(environnementX());
    p->setWorkingDirectory(dir_.filePath(QStringLiteral("modeles")));
    zo::lieAuTest(*p);
    p->start(QDir(qEnvironmentVariable("ZO_BIN")).filePath(programme), arguments);
    return p;
  }
  static void arrete(QProcess *p) {
    p->kill();
    p->waitForFinished(3000);
    p->deleteLater();
  }

  // The frame of a window once the window manager has framed it (waited for
  // at most 20 s), checked again a moment later: a window is placed as it
  // is shown and stays there.
  QRect cadreStable(const QString &fenetre) {
    QRect r;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < kAttente && (r = cadre(fenetre)).isEmpty()) QTest::qWait(100);
    QTest::qWait(1500);
    const QRect ensuite = cadre(fenetre);
    return ensuite == r ? r : QRect();
  }

 private Q_SLOTS:
  void initTestCase() {
    if (const QString manque = AffichageX11::manque(); !manque.isEmpty()) QSKIP(qPrintable(manque));
    QVERIFY(dir_.isValid());
    QDir(dir_.path()).mkpath(QStringLiteral("modeles"));
    // The window manager, when installed, frames the windows and places
    // them as a desktop does.
    if (!grand_.ouvre(QStringLiteral("1280x1024"), dir_.path())) QSKIP("Xvfb did not open a display");
  }

  void cleanupTestCase() {
    if (zocase_.state() != QProcess::NotRunning) {
      zocase_.kill();
      zocase_.waitForFinished(3000);
    }
    for (qint64 pid : pidsLances_) ::kill(static_cast<pid_t>(pid), SIGKILL);
    grand_.ferme();
  }

  void theSuiteRunsFromTheLauncher() {
    QVERIFY(EnvironnementTest::ecritOctets(dir_.filePath(QStringLiteral("config/zocase.ini")), "[Modules]\r\nGenere=ALL\r\n"));
    const QString modeles = dir_.filePath(QStringLiteral("modeles"));
    zocase_.setProcessEnvironment(environnementX());
    zocase_.setWorkingDirectory(modeles);
    zo::lieAuTest(zocase_);
    zocase_.start(QDir(qEnvironmentVariable("ZO_BIN")).filePath(QStringLiteral("zocase")), {});
    QVERIFY(zocase_.waitForStarted(kAttenteCommande));

    // The splash, left by a click on its button.
    const QString intro = attendFenetre(QStringLiteral("^Zo Case$"));
    QVERIFY2(!intro.isEmpty(), "no splash");
    QTest::qWait(300);
    // Commande1 at 1740, 2880 twips, 3375 x 520: its middle at 96 dpi.
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), intro, QStringLiteral("228"), QStringLiteral("209"),
             QStringLiteral("click"), QStringLiteral("1")});
    QVERIFY2(attendDisparition(intro), "the splash stays");
    const QString barre = attendFenetre(QStringLiteral("^Zo Case$"), {intro});
    QVERIFY2(!barre.isEmpty(), "no bar");

    // "&Nouveau...": the name typed over the selected NEWMOD.
    QTest::qWait(300);
    QVERIFY(menu(barre, QStringLiteral("m"), QStringLiteral("n")));
    const QString nouveau = attendFenetre(QStringLiteral("^Nouveau modèle$"));
    QVERIFY2(!nouveau.isEmpty(), "no new model dialog");
    QTest::qWait(300);
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), nouveau});
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"), QStringLiteral("stock")});
    touches(nouveau, {QStringLiteral("alt+v")});
    QVERIFY(attendDisparition(nouveau));
    const QString stock = QDir(modeles).filePath(QStringLiteral("stock"));
    QElapsedTimer t;
    t.start();
    QString caption;
    while (t.elapsed() < kAttente && !caption.contains(QLatin1Char('['))) {
      caption = xdotool({QStringLiteral("getwindowname"), barre});
      QTest::qWait(200);
    }
    QCOMPARE(caption, QStringLiteral("Zo Case [") + stock + QLatin1Char(']'));

    // "&Conception...": zoconcept on the new empty model, given its full path.
    QVERIFY(menu(barre, QStringLiteral("m"), QStringLiteral("c")));
    const QString conception = attendFenetre(QStringLiteral("^Zo Case Conception"));
    QVERIFY2(!conception.isEmpty(), "no zoconcept window");
    QCOMPARE(ligneDuProcessus(conception).mid(1), QStringList{stock + QStringLiteral(".MCD")});
    QCOMPARE(QFileInfo(stock + QStringLiteral(".MCD")).size(), 0);
    QVERIFY(fenetres(QStringLiteral("^Erreur !$")).isEmpty());

    // "&Physique..." on an .mld: zophysiq's generation dialog on that file.
    const QByteArray mld = EnvironnementTest::litOctets(EnvironnementTest::fixture(QStringLiteral("concept_generation/accents/expected.mld")));
    QVERIFY(!mld.isEmpty());
    QVERIFY(EnvironnementTest::ecritOctets(stock + QStringLiteral(".mld"), mld));
    QVERIFY(menu(barre, QStringLiteral("m"), QStringLiteral("p")));
    const QString physique = attendFenetre(QStringLiteral("^Zo Case Génération Scripts$"));
    QVERIFY2(!physique.isEmpty(), "no zophysiq generation dialog");
    QCOMPARE(ligneDuProcessus(physique).mid(1), QStringList{stock + QStringLiteral(".mld")});
    QVERIFY(!QFile::exists(stock + QStringLiteral(".MLD")));
    QCOMPARE(EnvironnementTest::litOctets(stock + QStringLiteral(".mld")), mld);
  }

  // The window manager may maximise the launcher's bar, which puts it back
  // at the top left, as wide as the screen, when it was moved partly off it.
  void theBarComesBackWhenMaximised() {
    if (!grand_.gestionnaire()) QSKIP("openbox or xprop is not installed");
    const QString barre = attendFenetre(QStringLiteral("^Zo Case \\["));
    QVERIFY2(!barre.isEmpty(), "no bar");
    QVERIFY(utilitaire(QStringLiteral("xprop"), {QStringLiteral("-id"), barre, QStringLiteral("_NET_WM_ALLOWED_ACTIONS")})
                .contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_HORZ")));
    const QRect enPlace = cadreStable(barre);
    QCOMPARE(enPlace.topLeft(), QPoint(0, 0));
    QCOMPARE(enPlace.width(), 1280);
    xdotool({QStringLiteral("windowmove"), barre, QStringLiteral("-400"), QStringLiteral("300")});
    QTRY_VERIFY_WITH_TIMEOUT(cadre(barre).left() < 0, kAttente);
    // Openbox's window menu and its "Maximize" item, again if the menu was
    // not up in time for the key.
    // Back at the top left; the window manager may give the borders back
    // after the bar took its place, leaving a border's width off the edge.
    const auto revenue = [&enPlace](const QRect &r) {
      return qAbs(r.left()) <= 2 && qAbs(r.top()) <= 2 && qAbs(r.width() - enPlace.width()) <= 4;
    };
    QRect r;
    for (int essai = 0; essai < 3 && !revenue(r); ++essai) {
      touches(barre, {QStringLiteral("alt+space")});
      QTest::qWait(1000);
      xdotool({QStringLiteral("key"), QStringLiteral("x")});
      QElapsedTimer t;
      t.start();
      while (t.elapsed() < kAttente / 3 && !revenue(r = cadre(barre))) QTest::qWait(200);
      if (!revenue(r)) xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    }
    QVERIFY2(revenue(r), qPrintable(QStringLiteral("%1,%2 %3").arg(r.x()).arg(r.y()).arg(r.width())));
  }

  // The dialogs open at the same place on every run: ZoMaq's at their
  // designed places (twips at 96 dpi) and its record screen at its own,
  // ZoPhysiq's message centred on its dialog.
  void theDialogsOpenAtTheSamePlaceOnEveryRun() {
    if (!grand_.gestionnaire()) QSKIP("openbox or xprop is not installed");
    const QString modele = dir_.filePath(QStringLiteral("modeles/places.mld"));
    QVERIFY(EnvironnementTest::ecritOctets(
        modele, EnvironnementTest::litOctets(EnvironnementTest::fixture(QStringLiteral("concept_generation/accents/expected.mld")))));
    const auto ouverte = [this](const QString &motif) { return attendFenetre(motif); };
    const auto valide = [this](const QString &fenetre) { touches(fenetre, {QStringLiteral("Return")}); };
    QRect ecranGestion;
    for (int essai = 1; essai <= 3; ++essai) {
      QProcess *maquette = lance(QStringLiteral("zomaq"), {modele});
      const QString tables = ouverte(QStringLiteral("^Liste des tables$"));
      QVERIFY(!tables.isEmpty());
      QCOMPARE(cadreStable(tables).topLeft(), QPoint(206, 105));
      valide(tables);
      const QString modact = ouverte(QStringLiteral("^Mode de travail$"));
      QVERIFY(!modact.isEmpty());
      QCOMPARE(cadreStable(modact).topLeft(), QPoint(503, 105));
      valide(modact);
      const QString gestion = ouverte(QStringLiteral("^Création "));
      QVERIFY(!gestion.isEmpty());
      const QRect r = cadreStable(gestion);
      QVERIFY2(QRect(0, 0, 1280, 1024).contains(r) && r.top() > 78, qPrintable(QStringLiteral("%1,%2").arg(r.x()).arg(r.y())));
      if (essai == 1) ecranGestion = r;
      QCOMPARE(r, ecranGestion);
      arrete(maquette);

      maquette = lance(QStringLiteral("zomaq"), {});
      const QString intro = ouverte(QStringLiteral("^Zo Case Maquettage$"));
      QVERIFY(!intro.isEmpty());
      touches(intro, {QStringLiteral("Escape")});
      QVERIFY(attendDisparition(intro));
      const QString barre = ouverte(QStringLiteral("^Zo Case Maquettage$"));
      QVERIFY(!barre.isEmpty());
      touches(barre, {QStringLiteral("ctrl+j")});
      const QString jeu = ouverte(QStringLiteral("^Jeu d'essai$"));
      QVERIFY(!jeu.isEmpty());
      QCOMPARE(cadreStable(jeu).topLeft(), QPoint(120, 110));
      arrete(maquette);

      // No default target: "&Génère" runs the initial "Image", which
      // cannot take the model's N°_élève as a name: the refusal says so.
      QProcess *physique = lance(QStringLiteral("zophysiq"), {modele});
      const QString genere = ouverte(QStringLiteral("^Zo Case Génération Scripts$"));
      QVERIFY(!genere.isEmpty());
      const QRect dialogue = cadreStable(genere);
      touches(genere, {QStringLiteral("alt+g")});
      const QString erreur = ouverte(QStringLiteral("^Erreur !$"));
      QVERIFY(!erreur.isEmpty());
      const QPoint ecart = cadreStable(erreur).center() - dialogue.center();
      QVERIFY2(ecart.manhattanLength() <= 20, qPrintable(QStringLiteral("%1,%2").arg(ecart.x()).arg(ecart.y())));
      arrete(physique);
    }
  }

  // Dialogs that open over their parent, centred on it and inside the
  // screen: ZoProto's transaction dialog over its menu bar dialog, and the
  // message of a damaged model, told while ZoProto loads, over the
  // program's bar that follows (its top within the bar).
  void theNamedDialogsOpenOverTheirParent() {
    if (!grand_.gestionnaire()) QSKIP("openbox or xprop is not installed");
    const QString modele = dir_.filePath(QStringLiteral("modeles/salles.mld"));
    const QByteArray octets = encodeFichesMLD(
        {test::ficheRecord(QStringLiteral("SALLE")),
         test::ficheAttribut(QStringLiteral("SALLE"), QStringLiteral("CODE_SALLE"), QStringLiteral("Char"), 8, QStringLiteral("**")),
         test::ficheRecord(QStringLiteral("SEANCE")),
         test::ficheAttribut(QStringLiteral("SEANCE"), QStringLiteral("NUM_SEANCE"), QStringLiteral("Num "), 8, QStringLiteral("**")),
         test::ficheAttribut(QStringLiteral("SEANCE"), QStringLiteral("CODE_SALLE"), QStringLiteral("Char"), 8, QStringLiteral("* "))});
    QVERIFY(EnvironnementTest::ecritOctets(modele, octets));
    const QString abime = dir_.filePath(QStringLiteral("modeles/abime.mld"));
    QVERIFY(EnvironnementTest::ecritOctets(abime, octets.left(octets.size() - 7)));

    struct Cas {
      const char *nom;
      QString modele;
      // Opens the dialog; its frame and its parent's.
      std::function<QPair<QRect, QRect>()> ouvre;
      bool hautDansParent;
    };
    const QList<Cas> cas{
        {"transactions", modele,
         [this] {
           const QString barre = attendFenetre(QStringLiteral("^Zo Case Prototype"));
           touches(barre, {QStringLiteral("ctrl+m")});
           const QString menus = attendFenetre(QStringLiteral("^Génération du menu principal$"));
           touches(menus, {QStringLiteral("Tab")});
           xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"), QStringLiteral("Fichiers")});
           touches(menus, {QStringLiteral("alt+a")});
           // The menu just added, first line of the list, then its sub-menus.
           xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), menus, QStringLiteral("40"),
                    QStringLiteral("36"), QStringLiteral("click"), QStringLiteral("1")});
           QTest::qWait(500);
           touches(menus, {QStringLiteral("alt+s")});
           const QString transactions = attendFenetre(QStringLiteral("^Description des transactions$"));
           return qMakePair(transactions.isEmpty() ? QRect() : cadreStable(transactions), cadreStable(menus));
         },
         false},
        {"chargement", abime,
         [this] {
           const QString message = attendFenetre(QStringLiteral("^ATTENTION !$"));
           const QRect boite = message.isEmpty() ? QRect() : cadreStable(message);
           touches(message, {QStringLiteral("Return")});
           const QString barre = attendFenetre(QStringLiteral("^Zo Case Prototype"));
           return qMakePair(boite, barre.isEmpty() ? QRect() : cadreStable(barre));
         },
         true},
    };
    const QRect ecran(0, 0, 1280, 1024);
    for (const Cas &c : cas) {
      QProcess *programme = lance(QStringLiteral("zoproto"), {c.modele});
      const auto arret = qScopeGuard([programme] { arrete(programme); });
      const auto [dialogue, parent] = c.ouvre();
      const QString vu = QStringLiteral("%1: %2,%3 %4x%5 over %6,%7 %8x%9")
                             .arg(QLatin1String(c.nom))
                             .arg(dialogue.x()).arg(dialogue.y()).arg(dialogue.width()).arg(dialogue.height())
                             .arg(parent.x()).arg(parent.y()).arg(parent.width()).arg(parent.height());
      QVERIFY2(!dialogue.isEmpty() && !parent.isEmpty(), qPrintable(vu));
      QVERIFY2(ecran.contains(dialogue) && dialogue.intersects(parent), qPrintable(vu));
      QVERIFY2(qAbs(dialogue.center().x() - parent.center().x()) <= 20, qPrintable(vu));
      if (c.hautDansParent) QVERIFY2(dialogue.top() <= parent.bottom(), qPrintable(vu));
    }
  }

  // On a 1024 x 768 screen ZoConcept opens maximised; restored by a double
  // click on its title bar, it keeps its frame, its bottom scroll bar
  // included, on the screen.
  void aRestoredWindowStaysOnASmallScreen() {
    if (!grand_.gestionnaire()) QSKIP("openbox or xprop is not installed");
    AffichageX11 petit;
    const auto fin = qScopeGuard([&] {
      x_ = &grand_;
      petit.ferme();
    });
    QVERIFY(petit.ouvre(QStringLiteral("1024x768"), dir_.path()));
    QVERIFY(petit.gestionnaire());
    x_ = &petit;
    const QString modele = dir_.filePath(QString::fromUtf8("modeles/Soins & Šœurs.MCD"));
    QVERIFY(EnvironnementTest::ecritOctets(
        modele, EnvironnementTest::litOctets(EnvironnementTest::fixture(QStringLiteral("concept_generation/accents/model.mcd")))));
    QProcess *conception = lance(QStringLiteral("zoconcept"), {modele});
    const auto arret = qScopeGuard([conception] { arrete(conception); });
    const QString fenetre = attendFenetre(QStringLiteral("^Zo Case Conception"));
    QVERIFY2(!fenetre.isEmpty(), "no zoconcept window");
    const auto etat = [&] {
      return utilitaire(QStringLiteral("xprop"), {QStringLiteral("-id"), fenetre, QStringLiteral("_NET_WM_STATE")});
    };
    QTRY_VERIFY_WITH_TIMEOUT(etat().contains(QStringLiteral("MAXIMIZED_VERT")), kAttente);
    const QRect ecran(0, 0, 1024, 768);
    QVERIFY(ecran.contains(cadreStable(fenetre)));
    // The title bar: in the frame's top border, away from its buttons.
    for (int essai = 0; essai < 3 && etat().contains(QStringLiteral("MAXIMIZED")); ++essai) {
      xdotool({QStringLiteral("mousemove"), QStringLiteral("400"), QStringLiteral("8"), QStringLiteral("click"),
               QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"), QStringLiteral("80"),
               QStringLiteral("1")});
      QElapsedTimer t;
      t.start();
      while (t.elapsed() < kAttente / 3 && etat().contains(QStringLiteral("MAXIMIZED"))) QTest::qWait(200);
    }
    QVERIFY(!etat().contains(QStringLiteral("MAXIMIZED")));
    // The window manager may give the borders back after the window took
    // its place, leaving a border's width off the edge.
    const QRect r = cadreStable(fenetre);
    QVERIFY2(!r.isEmpty() && ecran.adjusted(-2, -2, 2, 2).contains(r), qPrintable(QStringLiteral("frame at %1,%2, %3 x %4")
                                                              .arg(r.x())
                                                              .arg(r.y())
                                                              .arg(r.width())
                                                              .arg(r.height())));
  }

  // ZoMaq's dialogs that name a file, by keyboard: "Ouvrir..." opens the
  // model typed in lower case ("saison.mld" for saison.MLD, as "Générer
  // MLD" writes it); Imprimer with no printer, "affiche.png" typed in a
  // folder holding affiche.png.pdf, asks before replacing that PDF, Entrée
  // answering Non and keeping it, Oui replacing it.
  void zoMaqsFileDialogsTakeTheNameAsTheSaveDialogsDo() {
    if (!grand_.gestionnaire()) QSKIP("openbox or xprop is not installed");
    const QDir modeles(dir_.filePath(QStringLiteral("modeles")));
    QVERIFY(EnvironnementTest::ecritOctets(
        modeles.filePath(QStringLiteral("saison.MLD")),
        EnvironnementTest::litOctets(EnvironnementTest::fixture(QStringLiteral("concept_generation/accents/expected.mld")))));
    const QString pdf = modeles.filePath(QStringLiteral("affiche.png.pdf"));
    QVERIFY(EnvironnementTest::ecritOctets(pdf, "avant"));
    QProcess *maquette = lance(QStringLiteral("zomaq"), {});
    const auto arret = qScopeGuard([maquette] { arrete(maquette); });
    const QString intro = attendFenetre(QStringLiteral("^Zo Case Maquettage$"));
    QVERIFY(!intro.isEmpty());
    touches(intro, {QStringLiteral("Escape")});
    QVERIFY(attendDisparition(intro));
    const QString barre = attendFenetre(QStringLiteral("^Zo Case Maquettage$"));
    QVERIFY(!barre.isEmpty());
    // A menu's item by its letters, again when the menu was not up in time.
    const auto parMenu = [this](const QString &fenetre, const QString &touche, const QString &motif,
                                const QStringList &sauf) {
      for (int essai = 0; essai < 3; ++essai) {
        touches(fenetre, {QStringLiteral("alt+f"), touche});
        const QString ouverte = attendFenetre(motif, sauf, kAttente / 4);
        if (!ouverte.isEmpty()) return ouverte;
        touches(fenetre, {QStringLiteral("Escape")});
      }
      return QString();
    };
    const QString ouvrir = parMenu(barre, QStringLiteral("o"), QStringLiteral("^Ouvrir MLD$"), {});
    QVERIFY2(!ouvrir.isEmpty(), "no open dialog");
    QVERIFY(devientActive(ouvrir));
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"), QStringLiteral("saison.mld")});
    touches(ouvrir, {QStringLiteral("Return")});
    QVERIFY2(attendDisparition(ouvrir), "the open dialog stays");
    // The model loaded: its transactions start on its table list.
    touches(barre, {QStringLiteral("ctrl+t")});
    const QString tables = attendFenetre(QStringLiteral("^Liste des tables$"));
    QVERIFY2(!tables.isEmpty(), "no model opened");
    touches(tables, {QStringLiteral("Return")});
    const QString modact = attendFenetre(QStringLiteral("^Mode de travail$"));
    QVERIFY(!modact.isEmpty());
    touches(modact, {QStringLiteral("Return")});
    const QString gestion = attendFenetre(QStringLiteral("^Création "));
    QVERIFY(!gestion.isEmpty());
    QVERIFY(devientActive(gestion));

    // The print dialog, its box, and its question, all under the screen's
    // caption.
    const QString dialogue = parMenu(gestion, QStringLiteral("i"), QStringLiteral("^Création "), {gestion});
    QVERIFY2(!dialogue.isEmpty(), "no print dialog");
    QVERIFY(devientActive(dialogue));
    touches(dialogue, {QStringLiteral("ctrl+a")});
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"), QStringLiteral("affiche.png")});
    for (const QString &reponse : {QStringLiteral("Return"), QStringLiteral("alt+o")}) {
      touches(dialogue, {QStringLiteral("Return")});
      const QString question = attendFenetre(QStringLiteral("^Création "), {gestion, dialogue});
      QVERIFY2(!question.isEmpty(), qPrintable(QStringLiteral("no question before %1").arg(reponse)));
      QCOMPARE(EnvironnementTest::litOctets(pdf), QByteArray("avant"));
      QVERIFY(devientActive(question));
      touches(question, {reponse});
      QVERIFY(attendDisparition(question));
    }
    // Non kept the dialog and the PDF; Oui printed the page in it.
    QVERIFY(attendDisparition(dialogue));
    QTRY_VERIFY_WITH_TIMEOUT(EnvironnementTest::litOctets(pdf).startsWith("%PDF"), kAttente);
    QVERIFY(!QFile::exists(modeles.filePath(QStringLiteral("affiche.png"))));
  }

  // The keyboard stays with the user through ZoConcept's Enregistrer on its
  // own file, round after round, every key going where the focus is as the
  // user's do: Alt+F and E open the save dialog, Entrée asks whether to
  // replace the file, Alt+O answers Oui; once both are closed the program's
  // window is the active one again, and the next round's keys reach it
  // without a click. The window manager's focus after two windows closing
  // one after the other is a race: the rounds give it its chances.
  void theKeyboardComesBackAfterAReplacementQuestion() {
    if (!grand_.gestionnaire()) QSKIP("openbox or xprop is not installed");
    const QString modele = dir_.filePath(QStringLiteral("modeles/saison.MCD"));
    QVERIFY(EnvironnementTest::ecritOctets(modele, EnvironnementTest::litOctets(EnvironnementTest::fixture(
                                                       QStringLiteral("concept_generation/accents/model.mcd")))));
    QProcess *conception = lance(QStringLiteral("zoconcept"), {modele});
    const auto arret = qScopeGuard([conception] { arrete(conception); });
    QVERIFY(conception->waitForStarted(kAttenteCommande));
    const QString pid = QString::number(conception->processId());
    const auto visibles = [&](const QStringList &nom = {}) {
      return xdotool(QStringList{QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), pid} +
                     nom)
          .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
    // Its window, not the one of another ZoConcept an earlier test left.
    QString fenetre;
    QElapsedTimer debut;
    debut.start();
    while (debut.elapsed() < kAttente && fenetre.isEmpty()) {
      fenetre = visibles({QStringLiteral("--all"), QStringLiteral("--name"), QStringLiteral("^Zo Case Conception")}).value(0);
      QTest::qWait(200);
    }
    QVERIFY2(!fenetre.isEmpty(), "no zoconcept window");
    const auto active = [&] { return xdotool({QStringLiteral("getactivewindow")}); };
    const auto cle = [&](const QString &touche) {
      xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), touche});
    };
    // The program's windows once it is up (its tool palette included): a
    // window more is the menu.
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), fenetre});
    QTRY_COMPARE_WITH_TIMEOUT(active(), fenetre, kAttente);
    const QStringList depart = visibles();
    for (int tour = 1; tour <= 12; ++tour) {
      const QString vu = QStringLiteral("round %1").arg(tour);
      // Alt+F again if the menu was not up in time (the keys still go
      // where the focus is).
      QElapsedTimer t;
      for (int essai = 0; essai < 3 && visibles().size() <= depart.size(); ++essai) {
        if (essai > 0) cle(QStringLiteral("Escape"));
        cle(QStringLiteral("alt+f"));
        t.start();
        while (t.elapsed() < kAttenteCommande / 2 && visibles().size() <= depart.size()) QTest::qWait(50);
      }
      QVERIFY2(visibles().size() > depart.size(), qPrintable(vu + QStringLiteral(": Alt+F opened no menu")));
      cle(QStringLiteral("e"));
      const QString dialogue = attendFenetre(QStringLiteral("^Enregistrer MCD$"));
      QVERIFY2(!dialogue.isEmpty(), qPrintable(vu + QStringLiteral(": no save dialog")));
      QTRY_COMPARE_WITH_TIMEOUT(active(), dialogue, kAttente);
      cle(QStringLiteral("Return"));
      const QString question = attendFenetre(QStringLiteral("^Enregistrer MCD$"), {dialogue});
      QVERIFY2(!question.isEmpty(), qPrintable(vu + QStringLiteral(": no question")));
      QTRY_COMPARE_WITH_TIMEOUT(active(), question, kAttente);
      // The file written anew: its time changes.
      const QDateTime avant = QFileInfo(modele).lastModified();
      cle(QStringLiteral("alt+o"));
      QVERIFY(attendDisparition(question));
      QVERIFY(attendDisparition(dialogue));
      QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(modele).lastModified() != avant, kAttente);
      t.restart();
      while (t.elapsed() < kAttenteCommande && active() != fenetre) QTest::qWait(50);
      const QString a = active();
      QVERIFY2(a == fenetre, qPrintable(vu + QStringLiteral(": the active window is %1 \"%2\"")
                                                 .arg(a, xdotool({QStringLiteral("getwindowname"), a}))));
    }
    QVERIFY(visibles({QStringLiteral("--all"), QStringLiteral("--name"), QStringLiteral("^Erreur !$")}).isEmpty());
  }

  // Each program's first windows, on a model with a long name where it takes
  // one, open with their frame on the screen: the title bar can be reached
  // and the window moved.
  void everyWindowOpensWithItsFrameOnTheScreen_data() {
    QTest::addColumn<QString>("programme");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QStringList>("fenetres");
    QTest::newRow("zocase") << QStringLiteral("zocase") << QString() << QStringList{QStringLiteral("^Zo Case$")};
    QTest::newRow("zoconcept") << QStringLiteral("zoconcept") << QStringLiteral(".MCD")
                               << QStringList{QStringLiteral("^Zo Case Conception")};
    QTest::newRow("zologic") << QStringLiteral("zologic") << QStringLiteral(".MLD")
                             << QStringList{QStringLiteral("^Zo Case Logique")};
    QTest::newRow("zophysiq") << QStringLiteral("zophysiq") << QStringLiteral(".MLD")
                              << QStringList{QStringLiteral("^Zo Case Génération Scripts$")};
    QTest::newRow("zomaq") << QStringLiteral("zomaq") << QStringLiteral(".MLD")
                           << QStringList{QStringLiteral("^Zo Case Maquette"), QStringLiteral("^Liste des tables$")};
    QTest::newRow("zoproto") << QStringLiteral("zoproto") << QStringLiteral(".MLD")
                             << QStringList{QStringLiteral("^Zo Case Prototype")};
    QTest::newRow("zoweb") << QStringLiteral("zoweb") << QString() << QStringList{QStringLiteral("^Zo Case Web")};
    QTest::newRow("zoprefer") << QStringLiteral("zoprefer") << QString()
                              << QStringList{QStringLiteral("^Zo Case Préférences")};
  }
  void everyWindowOpensWithItsFrameOnTheScreen() {
    QFETCH(QString, programme);
    QFETCH(QString, extension);
    QFETCH(QStringList, fenetres);
    if (!grand_.gestionnaire()) QSKIP("openbox or xprop is not installed");
    const QString modele = QDir(dir_.filePath(QStringLiteral("modeles")))
                               .filePath(QString::fromUtf8("Gestion des élèves de l'école été 2026"));
    const QString fixture = extension == QLatin1String(".MCD") ? QStringLiteral("concept_generation/accents/model.mcd")
                                                               : QStringLiteral("concept_generation/accents/expected.mld");
    QStringList arguments;
    if (!extension.isEmpty()) {
      QVERIFY(EnvironnementTest::ecritOctets(modele + extension,
                                             EnvironnementTest::litOctets(EnvironnementTest::fixture(fixture))));
      arguments << modele + extension;
    }
    QProcess p;
    p.setProcessEnvironment(environnementX());
    p.start(QDir(qEnvironmentVariable("ZO_BIN")).filePath(programme), arguments);
    QVERIFY(p.waitForStarted(kAttenteCommande));
    const auto fin = qScopeGuard([&p] {
      p.kill();
      p.waitForFinished(3000);
    });
    const QRect ecran(0, 0, 1280, 1024);
    for (const QString &motif : fenetres) {
      const QString fenetre = attendFenetre(motif);
      QVERIFY2(!fenetre.isEmpty(), qPrintable(motif));
      // On the screen as soon as it is framed, however long the window
      // manager takes, and still there a moment later.
      QRect r;
      QElapsedTimer t;
      t.start();
      while (t.elapsed() < kAttente && (r = cadre(fenetre)).isEmpty()) QTest::qWait(100);
      for (int regard = 0; regard < 2; ++regard) {
        QVERIFY2(!r.isEmpty() && ecran.contains(r), qPrintable(QStringLiteral("%1: frame at %2,%3, %4 x %5")
                                                                     .arg(motif)
                                                                     .arg(r.x())
                                                                     .arg(r.y())
                                                                     .arg(r.width())
                                                                     .arg(r.height())));
        QTest::qWait(1500);
        r = cadre(fenetre);
      }
    }
  }
};

ZO_TEST_MAIN(TstLanceurX11)
#include "tst_lanceur_x11.moc"
