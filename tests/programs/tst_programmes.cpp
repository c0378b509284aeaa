// Each program of the suite starts under the offscreen platform: with a
// command line it goes past its splash at once, without one the splash waits
// for its button or Escape; the launcher always waits.

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

#include "../../concept/ui/demarrage.h"
#include "../../concept/ui/dessin.h"
#include "../../concept/ui/genere.h"
#include "../../concept/ui/gestobjet.h"
#include "../../launcher/ui/demarrage.h"
#include "../../logic/ui/demarrage.h"
#include "../../logic/ui/gestrec.h"
#include "../../logic/ui/optimise.h"
#include "../../maquette/ui/demarrage.h"
#include "../../maquette/ui/jeu.h"
#include "../../physiq/ui/demarrage.h"
#include "../../physiq/ui/genere.h"
#include "../../physiq/ui/reverse.h"
#include "../../prefer/ui/demarrage.h"
#include "../../prefer/ui/prefer.h"
#include "../../proto/ui/acmaq.h"
#include "../../proto/ui/acmen1.h"
#include "../../proto/ui/acrep.h"
#include "../../proto/ui/demarrage.h"
#include "../../web/ui/demarrage.h"
#include "../../web/ui/genmysql.h"
#include "../../web/ui/genphp.h"
#include "apropos.h"
#include "controles.h"
#include "dictionnaire.h"
#include "dossiermodele.h"
#include "dossiermodelemld.h"
#include "environnement.h"
#include "fichemld.h"
#include "fichesmld.h"
#include "intro.h"
#include "lettresfenetres.h"
#include "modeleconceptuel.h"
#include "modelemld.h"
#include "modeletraitement.h"
#include "plateforme.h"
#include "principal.h"
#include "profil.h"
#include "sortiedossier.h"

using namespace zo;

using Demarre = void (*)(const QString &);
Q_DECLARE_METATYPE(Demarre)

namespace {

QList<QWidget *> fenetresVisibles() {
  QList<QWidget *> v;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->isVisible()) v << w;
  return v;
}

Intro *introVisible() {
  for (QWidget *w : fenetresVisibles())
    if (auto *i = qobject_cast<Intro *>(w)) return i;
  return nullptr;
}

QMainWindow *fenetrePrincipale() {
  for (QWidget *w : fenetresVisibles())
    if (auto *m = qobject_cast<QMainWindow *>(w)) return m;
  return nullptr;
}

// Shows `w` as the active window, ready for the keyboard.
bool montreActive(QWidget *w) {
  w->show();
  QApplication::setActiveWindow(w);
  return QTest::qWaitForWindowActive(w);
}

void fermeTout() {
  for (QWidget *w : QApplication::topLevelWidgets()) w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

}  // namespace

class TstProgrammes : public QObject {
  Q_OBJECT
 private:
  EnvironnementTest env_;

  void programmes() {
    QTest::addColumn<Demarre>("demarre");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("argument");
    QTest::newRow("zoconcept") << Demarre(demarreZoConcept) << QStringLiteral("Zo Case Conception") << env_.chemin(QStringLiteral("m.mcd"));
    QTest::newRow("zologic") << Demarre(demarreZoLogic) << QStringLiteral("Zo Case Logique") << env_.chemin(QStringLiteral("m.mld"));
    QTest::newRow("zophysiq") << Demarre(demarreZoPhysiq) << QStringLiteral("Zo Case Physique") << env_.chemin(QStringLiteral("m.mld"));
    QTest::newRow("zomaq") << Demarre(demarreZoMaq) << QStringLiteral("Zo Case Maquettage") << env_.chemin(QStringLiteral("m.mld"));
    // The workbench ends at once when neither the model nor its processing
    // model exists: it gets an empty model, as the launcher creates one.
    const QString vide = env_.chemin(QStringLiteral("vide.mld"));
    EnvironnementTest::ecritOctets(vide, {});
    QTest::newRow("zoproto") << Demarre(demarreZoProto) << QStringLiteral("Zo Case Prototype") << vide;
    QTest::newRow("zoweb") << Demarre(demarreZoWeb) << QStringLiteral("Zo Case Web") << env_.chemin(QStringLiteral("m.mld"));
  }

 private Q_SLOTS:
  void cleanup() { fermeTout(); }

  void anArgumentGoesPastTheSplashAtOnce_data() { programmes(); }
  void anArgumentGoesPastTheSplashAtOnce() {
    QFETCH(Demarre, demarre);
    QFETCH(QString, argument);
    demarre(argument);
    QCoreApplication::processEvents();
    QVERIFY(!introVisible());
    QVERIFY(fenetrePrincipale());
  }

  // A model with a long name, blanks and accents in a folder of its own:
  // each program's caption shows its name whole.
  void theCaptionShowsTheModelsWholeName_data() {
    QTest::addColumn<Demarre>("demarre");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("zoconcept") << Demarre(demarreZoConcept) << QStringLiteral("mcd")
                               << QStringLiteral("Zo Case Conception - école été.mcd");
    QTest::newRow("zologic") << Demarre(demarreZoLogic) << QStringLiteral("mld")
                             << QStringLiteral("Zo Case Logique - école été.mld");
    QTest::newRow("zomaq") << Demarre(demarreZoMaq) << QStringLiteral("mld") << QStringLiteral("/Mes modèles/école été.mld");
    // The workbench names its model in the caption only after an open or a
    // save; its dictionary is among the documents below.
  }
  void theCaptionShowsTheModelsWholeName() {
    QFETCH(Demarre, demarre);
    QFETCH(QString, extension);
    QFETCH(QString, attendu);
    QVERIFY(QDir().mkpath(env_.chemin(QStringLiteral("Mes modèles"))));
    const QString chemin = env_.chemin(QStringLiteral("Mes modèles/école été.") + extension);
    QVERIFY(EnvironnementTest::ecritOctets(chemin, {}));
    demarre(chemin);
    QCoreApplication::processEvents();
    QMainWindow *f = fenetrePrincipale();
    QVERIFY(f);
    QVERIFY2(f->windowTitle().endsWith(attendu), qPrintable(f->windowTitle()));
  }

  // The documents print a long name whole, on the cover and in every
  // header, and their header boxes stay closed around it: they keep their
  // width and lay the name over the rows of its cell.
  void theDocumentsShowTheModelsWholeName() {
    QVERIFY(QDir().mkpath(env_.chemin(QStringLiteral("Mes modèles"))));
    const QString base = env_.chemin(QStringLiteral("Mes modèles/école été de la ville."));
    const QString sortie = env_.chemin(QStringLiteral("dossier.txt"));
    const auto lit = [&] { return depuisAnsi(EnvironnementTest::litOctets(sortie)); };

    QVERIFY(EnvironnementTest::ecritOctets(base + QStringLiteral("mcd"), {}));
    mcd::ModeleConceptuel mcd;
    mcd.CheminModele = base + QStringLiteral("mcd");
    QVERIFY(mcd.ChargeModele());
    mcd::SourceDossierModele sourceMcd(mcd);
    QVERIFY(mcd::ecritDossierTexte(sortie, sourceMcd, QStringLiteral("05-03-2024")));
    const QString dossierMcd = lit();

    QVERIFY(EnvironnementTest::ecritOctets(base + QStringLiteral("mld"), {}));
    logique::ModeleMLD mld;
    mld.CheminModele = base + QStringLiteral("mld");
    QVERIFY(mld.ChargeMLD());
    logique::SourceDossierModeleMLD sourceMld(mld);
    QVERIFY(logique::ecritDossierTexteMLD(sortie, sourceMld, QStringLiteral("05-03-2024")));
    const QString dossierMld = lit();

    proto::ModeleTraitement mpt;
    mpt.CheminMPT = base + QStringLiteral("mpt");
    mpt.menus.ajoute(QStringLiteral("MENU1            Gestion"));
    const QString dictionnaire = depuisAnsi(proto::dictionnaireTexte(mpt, 1, 1, QStringLiteral("05/03/2024")));

    struct Document {
      const char *nom;
      QString texte;
      QStringList enTete;  // the header's name cell, row by row
    };
    const QStringList nomDossier = {QStringLiteral("| ÉCOLE ÉTÉ  |"), QStringLiteral("| DE LA VILLE|")};
    const Document documents[] = {
        {"conceptual dossier", dossierMcd, nomDossier},
        {"logical dossier", dossierMld, nomDossier},
        {"processing dictionary", dictionnaire, {QStringLiteral("|    école été de |"), QStringLiteral("|    la ville     |")}},
    };
    for (const Document &d : documents) {
      const QStringList pages = d.texte.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
      QVERIFY2(!pages.isEmpty(), d.nom);
      for (const QString &page : pages) {
        for (const QString &cellule : d.enTete)
          QVERIFY2(page.contains(cellule), qPrintable(QString::fromUtf8(d.nom) + QLatin1Char('\n') + page));
        // The header box's lines under its top rule have one length.
        const QStringList lignes = page.split(QStringLiteral("\r\n"));
        QVERIFY2(lignes.size() > 6, d.nom);
        for (int k = 2; k < 6; ++k)
          QVERIFY2(lignes[k].size() == lignes[1].size(), qPrintable(QString::fromUtf8(d.nom) + QLatin1Char('\n') + page));
      }
    }
    // The dossiers' cover names the model too.
    for (const QString &dossier : {dossierMcd, dossierMld})
      QVERIFY(dossier.section(QLatin1Char('\f'), 0, 0).contains(
          QRegularExpression(QStringLiteral("\\|\\s+ÉCOLE ÉTÉ DE LA VILLE\\s+\\|"))));
  }

  void withoutArgumentTheSplashWaitsForEscapeOrClick_data() { programmes(); }
  void withoutArgumentTheSplashWaitsForEscapeOrClick() {
    QFETCH(Demarre, demarre);
    QFETCH(QString, caption);
    for (const bool parEchap : {true, false}) {
      demarre(QStringLiteral("   "));  // blanks count as an empty command line
      Intro *intro = introVisible();
      QVERIFY(intro);
      QCOMPARE(intro->windowTitle(), caption);
      QVERIFY(!fenetrePrincipale());
      QTest::keyClick(intro->Commande1, Qt::Key_A);
      QVERIFY(!fenetrePrincipale());
      if (parEchap) QTest::keyClick(intro->Commande1, Qt::Key_Escape);
      else QTest::mouseClick(intro->Commande1, Qt::LeftButton);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QVERIFY(!introVisible());
      QVERIFY(fenetrePrincipale());
      fermeTout();
    }
  }

  void theLauncherAlwaysWaits() {
    demarreZocase(env_.chemin(QStringLiteral("ignoré.mcd")));
    Intro *intro = introVisible();
    QVERIFY(intro);
    QCOMPARE(intro->windowTitle(), QStringLiteral("Zo Case"));
    QVERIFY(!fenetrePrincipale());
    QTest::keyClick(intro->Commande1, Qt::Key_Escape);
    QVERIFY(fenetrePrincipale());
  }

  void thePreferencesEditorHasNoSplash() {
    demarreZoPrefer(QStringLiteral("5"));
    QVERIFY(!introVisible());
    QVERIFY(fenetrePrincipale());
  }

  // The built executables themselves start and keep running (splash or main
  // window waiting for the user) rather than failing at once. At its start
  // each removes the work files a killed program left in the private
  // folder, and keeps those of a running one and the copy buffers.
  void theExecutablesStartAndRun_data() {
    QTest::addColumn<QString>("programme");
    QTest::addColumn<QString>("argument");
    const QString mld = env_.chemin(QStringLiteral("m.mld"));
    QTest::newRow("zocase") << QStringLiteral("zocase") << QString();
    QTest::newRow("zoconcept") << QStringLiteral("zoconcept") << QString();
    QTest::newRow("zologic") << QStringLiteral("zologic") << mld;
    QTest::newRow("zophysiq") << QStringLiteral("zophysiq") << QString();
    QTest::newRow("zomaq") << QStringLiteral("zomaq") << QString();
    QTest::newRow("zoproto") << QStringLiteral("zoproto") << QString();
    QTest::newRow("zoweb") << QStringLiteral("zoweb") << mld;
    QTest::newRow("zoprefer") << QStringLiteral("zoprefer") << QStringLiteral("5");
  }
  void theExecutablesStartAndRun() {
    QFETCH(QString, programme);
    QFETCH(QString, argument);
    const QString dossier = qEnvironmentVariable("ZO_BIN");
    if (dossier.isEmpty()) QSKIP("ZO_BIN is not set");
    const pid_t fini = ::fork();  // the id of a process that has ended
    if (fini == 0) ::_exit(0);
    QVERIFY(fini > 0 && ::waitpid(fini, nullptr, 0) == fini);
    const auto prive = [](const QString &nom) { return QDir(dossierPrive()).filePath(nom); };
    const QStringList laisses{prive(QStringLiteral("~i101112-%1-1.tmp").arg(fini)),
                              prive(QStringLiteral("~a235959-%1-3.tmp").arg(fini))};
    const QStringList vivants{cheminFichierTravail(u'l', QStringLiteral("101112"), 2), prive(QStringLiteral("~master.tmp")),
                              prive(QStringLiteral("~LOGIC.TMP")), prive(QStringLiteral("~a235959-%1-3.tmp.bak").arg(fini))};
    for (const QString &f : laisses + vivants) QVERIFY(EnvironnementTest::ecritOctets(f, "fiche"));
    QProcess p;
    p.setProgram(QDir(dossier).filePath(programme));
    if (!argument.isEmpty()) p.setArguments({argument});
    p.start();
    QVERIFY2(p.waitForStarted(5000), qPrintable(p.errorString()));
    // The cleaning is done early in the start-up: waited for as it happens,
    // however slow a busy machine makes the start, with a generous bound.
    const auto nettoye = [&] {
      return std::none_of(laisses.cbegin(), laisses.cend(), [](const QString &f) { return QFileInfo::exists(f); });
    };
    const bool fait = QTest::qWaitFor([&] { return nettoye() || p.state() == QProcess::NotRunning; }, 60000);
    // Then the program is still running, past its cleaning; that it shows
    // its window and waits for the user is waited for, window by window,
    // in the launcher's test under a display.
    const bool enCours = p.state() == QProcess::Running;
    const QString erreurs = QString::fromLocal8Bit(p.readAllStandardError());
    p.kill();
    p.waitForFinished(5000);
    QVERIFY2(enCours, qPrintable(erreurs));
    QVERIFY(fait);
    for (const QString &f : laisses) QVERIFY2(!QFileInfo::exists(f), qPrintable(f));
    for (const QString &f : vivants) QVERIFY2(QFileInfo::exists(f), qPrintable(f));
    for (const QString &f : vivants) QFile::remove(f);
  }

  void theAboutBoxShowsTheVersionAndClosesWithItsButtonOnly() {
    Apropos boite;
    QCOMPARE(boite.windowTitle(), QStringLiteral("A propos de Zo Case"));
    QCOMPARE(boite.version->text(), QStringLiteral("Zo Case 4.0"));
    QCOMPARE(boite.Commande1->text(), QStringLiteral("&Ok"));
    boite.show();
    QVERIFY(!boite.close());
    QTest::keyClick(&boite, Qt::Key_Escape);
    QVERIFY(boite.isVisible());
    QTest::mouseClick(boite.Commande1, Qt::LeftButton);
    QVERIFY(!boite.isVisible());
  }

  // An Alt+letter that no control, menu or window answers types nothing
  // in the field that has the focus (the keyboard beeps), in every
  // program's windows; the field goes on taking what is typed.
  void anUnansweredAltLetterTypesNothing() {
    installeLettresFenetres();
    struct Cas {
      const char *nom;
      std::function<QWidget *(const QString &dossier)> ouvre;
      std::function<QLineEdit *(QWidget *)> champ;
      QString saisi;  // typed first; "" keeps the field's text, selected
      QList<Qt::Key> lettres;
    };
    const Cas cas[] = {
        {"preferences, MLD module path",
         [](const QString &) {
           prefer::Prefer *f = prefer::Prefer::ouvre(QStringLiteral("0"));
           f->SSTab1->setCurrentIndex(0);
           return f;
         },
         [](QWidget *w) { return static_cast<prefer::Prefer *>(w)->mcdmld; }, QStringLiteral("abc"),
         {Qt::Key_M, Qt::Key_Z}},
        {"entity management, selected name",
         [](const QString &dossier) -> QWidget * {
           const QString m = dossier + QStringLiteral("/ventes.mcd");
           QFile::copy(EnvironnementTest::fixture(QStringLiteral("concept_store/ventes.mcd")), m);
           auto *d = new mcd::Dessin(mcd::etapesIntro(m));
           return new mcd::GestInd(d->modele, d->canevas, 1, d);
         },
         [](QWidget *w) { return static_cast<mcd::GestInd *>(w)->individu; }, QString(), {Qt::Key_F}},
    };
    int n = 0;
    for (const Cas &c : cas) {
      const QString dossier = env_.chemin(QStringLiteral("lettres/%1").arg(++n));
      QVERIFY(QDir().mkpath(dossier));
      QWidget *w = c.ouvre(dossier);
      QVERIFY2(w, c.nom);
      // The window and what it was opened over.
      const std::unique_ptr<QWidget> racine(w->parentWidget() ? w->parentWidget() : w);
      QVERIFY2(montreActive(w), c.nom);
      QLineEdit *champ = c.champ(w);
      champ->setFocus(Qt::TabFocusReason);
      QCoreApplication::processEvents();
      if (c.saisi.isEmpty()) {
        champ->selectAll();
      } else {
        champ->clear();
        QTest::keyClicks(champ, c.saisi);
      }
      const QString avant = champ->text();
      QVERIFY2(!avant.isEmpty(), c.nom);
      for (const Qt::Key lettre : c.lettres) QTest::keyClick(champ, lettre, Qt::AltModifier);
      QCoreApplication::processEvents();
      QVERIFY2(champ->text() == avant, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.nom), champ->text())));
      QVERIFY2(champ->hasFocus(), c.nom);
      QTest::keyClick(champ, Qt::Key_X);
      QVERIFY2(champ->text() != avant, c.nom);
    }
  }

  // A list opens with its first entry current but not selected: the focus
  // alone is no Click; Space, Home or the entry's letter selects it where it
  // stands, and that is the Click. A list whose Click rebuilds it takes
  // Enter on the highlighted entry as its Click, and a folder list opens
  // the folder on Enter; there Enter goes no further (the dialog's default
  // button stays up). Each folder holds one file.
  void theKeyboardPicksTheEntryAlreadyCurrent() {
    struct Cas {
      const char *nom;
      const char *fichier;                                     // the one file of the list's folder, if it lists files
      std::function<QDialog *(const QString &dossier)> ouvre;  // the dialog or window on that folder
      std::function<QListWidget *(QWidget *)> liste;
      std::function<bool(QWidget *, const QString &chemin)> clique;  // the Click's effect seen
      QList<Qt::Key> touches;
    };
    const QList<Qt::Key> selection{Qt::Key_Space, Qt::Key_Home, Qt::Key_A};
    const auto seule = [](QWidget *w) {
      auto *d = new QDialog;
      w->setParent(d);
      d->resize(w->size());
      return d;
    };
    const auto ouvreReverse = [](const QString &dossier) -> QDialog * {
      auto *r = new physiq::Reverse(QStringLiteral("Oracle"));
      r->modele.ListeRep_Change(dossier);
      return r;
    };
    maq::EtatMaquette etatJeu;
    logique::ModeleMLD logique;
    proto::ModeleTraitement traitement;
    traitement.menus.ajoute(proto::LigneMenu{QStringLiteral("Achats"), QStringLiteral("Commandes")}.texte());
    const Cas cas[] = {
        {"test data", "a.Maq",
         [&](const QString &dossier) {
           etatJeu.CheminModele = dossier + QStringLiteral("/m.mld");
           return new maq::Jeu(etatJeu);
         },
         [](QWidget *w) { return static_cast<maq::Jeu *>(w)->ListeFic; },
         [](QWidget *w, const QString &) {
           auto *j = static_cast<maq::Jeu *>(w);
           return j->supprimer->isEnabled() && j->NomFic->text() == QStringLiteral("a.Maq");
         },
         selection},
        {"table management models", "a.mld",
         [&](const QString &dossier) {
           return seule(new web::GenPHP(web::GenPHP::reglagesGenPHP(), QString(), nullptr, dossier));
         },
         [](QWidget *w) { return w->findChild<web::GenPHP *>()->ListeFic; },
         [](QWidget *w, const QString &chemin) { return w->findChild<web::GenPHP *>()->MLD->text() == chemin; },
         selection},
        {"main menus", nullptr, [&](const QString &) { return new proto::AcMen1(traitement); },
         [](QWidget *w) { return static_cast<proto::AcMen1 *>(w)->Menu; },
         [](QWidget *w, const QString &) {
           // The boxes show the menu; Modifier, Supprimer and SousMenu are on.
           auto *d = static_cast<proto::AcMen1 *>(w);
           return d->TitMenu->text() == QStringLiteral("Achats") && d->Cde_Mod->isEnabled() &&
                  d->Cde_Sup->isEnabled() && d->Cde_Men->isEnabled();
         },
         selection},
        {"MySQL models",
         "a.mld",
         [&](const QString &dossier) {
           return seule(new web::GenMySql(QString(), web::PreferencesWeb{}, false, nullptr, dossier));
         },
         [](QWidget *w) { return w->findChild<web::GenMySql *>()->ListeFic; },
         [](QWidget *w, const QString &chemin) { return w->findChild<web::GenMySql *>()->MLD->text() == chemin; },
         {Qt::Key_Return, Qt::Key_Enter}},
        {"table indexes",
         nullptr,
         [&](const QString &dossier) {
           logique.CheminModele = dossier + QStringLiteral("/index.mld");
           const QString c = QStringLiteral("COMMANDE"), m = QStringLiteral("MONTANT");
           EnvironnementTest::ecritOctets(
               logique.CheminModele,
               encodeFichesMLD({test::ficheRecord(c), test::ficheAttribut(c, m, QStringLiteral("Real"), 0),
                                test::ficheIndex(c, QStringLiteral("IX_MONTANT"), {m}, 0)}));
           logique.ChargeMLD();
           return new logique::Optimise(logique, 1);
         },
         [](QWidget *w) { return static_cast<logique::Optimise *>(w)->listind; },
         [](QWidget *w, const QString &) {
           // The index leaves the list for editing, its name in the box.
           auto *o = static_cast<logique::Optimise *>(w);
           return o->listind->count() == 0 && o->NomInd->text().trimmed() == QStringLiteral("IX_MONTANT");
         },
         {Qt::Key_Return}},
        {"reverse scripts",
         "a.sql",
         ouvreReverse,
         [](QWidget *w) { return static_cast<physiq::Reverse *>(w)->ListeFic; },
         [](QWidget *w, const QString &chemin) {
           return QDir::fromNativeSeparators(static_cast<physiq::Reverse *>(w)->modele.Fichier) == chemin;
         },
         {Qt::Key_Return, Qt::Key_Enter}},
        {"reverse folders",
         "a.sql",
         ouvreReverse,
         [](QWidget *w) {
           // ".." alone: Enter opens the parent folder.
           QListWidget *l = static_cast<physiq::Reverse *>(w)->ListeRep;
           while (l->count() > 1) delete l->takeItem(1);
           return l;
         },
         [](QWidget *w, const QString &chemin) {
           return static_cast<physiq::Reverse *>(w)->modele.Repertoire == QFileInfo(QFileInfo(chemin).path()).path();
         },
         {Qt::Key_Return}},
    };
    int n = 0;
    for (const Cas &c : cas) {
      for (const Qt::Key touche : c.touches) {
        const QString dossier = env_.chemin(QStringLiteral("listes/%1").arg(++n));
        QVERIFY(QDir().mkpath(dossier));
        const QString chemin = dossier + QLatin1Char('/') + QString::fromLatin1(c.fichier ? c.fichier : "");
        if (c.fichier) QVERIFY(EnvironnementTest::ecritOctets(chemin, QByteArray()));
        std::unique_ptr<QDialog> d(c.ouvre(dossier));
        QVERIFY(montreActive(d.get()));
        QListWidget *l = c.liste(d.get());
        QCOMPARE(l->count(), 1);
        QPushButton *defaut = nullptr;
        for (QPushButton *b : d->findChildren<QPushButton *>())
          if (b->isDefault()) defaut = b;
        QSignalSpy presse(defaut ? static_cast<QObject *>(defaut) : l,
                          defaut ? SIGNAL(clicked()) : SIGNAL(destroyed()));
        l->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        const QByteArray nom = QByteArray(c.nom) + ", key " + QByteArray::number(touche, 16);
        QVERIFY2(l->currentRow() == 0 && !l->item(0)->isSelected(), nom);
        QVERIFY2(!c.clique(d.get(), chemin), nom);
        QTest::keyClick(l, touche);
        QVERIFY2(c.clique(d.get(), chemin), nom);
        QVERIFY2(presse.isEmpty(), nom);
      }
    }
  }

  // A script list that a click leaves in place (the dialog started on a
  // model) follows its highlighted script: "Schéma généré" names it on
  // each arrow, Home, End or Space, as on a click.
  void aScriptListFollowsItsHighlightedScript() {
    struct Cas {
      const char *nom;
      std::function<QWidget *(const QString &modele)> ouvre;
      std::function<QListWidget *(QWidget *)> liste;
      std::function<QString(QWidget *)> schema;
    };
    const Cas cas[] = {
        {"schema scripts",
         [](const QString &modele) {
           // Started on a model, the dialog takes the target of the settings.
           EcritCle(QStringLiteral("Physique"), QStringLiteral("Defaut"), QStringLiteral("MySql"));
           return new physiq::Genere(modele, QStringLiteral("MySql"));
         },
         [](QWidget *w) { return static_cast<physiq::Genere *>(w)->ListeFic; },
         [](QWidget *w) { return static_cast<physiq::Genere *>(w)->fichier->text(); }},
        {"MySQL scripts",
         [](const QString &modele) { return new web::GenMySql(modele, web::PreferencesWeb{}, true); },
         [](QWidget *w) { return static_cast<web::GenMySql *>(w)->ListeFic; },
         [](QWidget *w) { return static_cast<web::GenMySql *>(w)->fichier->text(); }},
    };
    int n = 0;
    for (const Cas &c : cas) {
      const QString dossier = env_.chemin(QStringLiteral("scripts/%1").arg(++n));
      QVERIFY(QDir().mkpath(dossier));
      const QString modele = dossier + QStringLiteral("/m.mld");
      QVERIFY(EnvironnementTest::ecritOctets(modele, encodeFichesMLD({test::ficheRecord(QStringLiteral("T"))})));
      for (const char *script : {"a.sql", "b.sql", "c.sql"})
        QVERIFY(EnvironnementTest::ecritOctets(dossier + QLatin1Char('/') + QLatin1String(script), QByteArray()));
      std::unique_ptr<QWidget> w(c.ouvre(modele));
      QVERIFY(montreActive(w.get()));
      QListWidget *l = c.liste(w.get());
      l->setFocus(Qt::TabFocusReason);
      QCoreApplication::processEvents();
      QVERIFY2(l->count() == 3 && l->item(0)->text() == QStringLiteral("a.sql"), c.nom);
      const QString propose = c.schema(w.get());
      QVERIFY2(propose != QStringLiteral("a.sql"), c.nom);
      const QList<std::pair<Qt::Key, const char *>> touches{
          {Qt::Key_Space, "a.sql"}, {Qt::Key_Down, "b.sql"}, {Qt::Key_End, "c.sql"}, {Qt::Key_Up, "b.sql"}, {Qt::Key_Home, "a.sql"}};
      for (const auto &[touche, attendu] : touches) {
        QTest::keyClick(l, touche);
        QVERIFY2(c.schema(w.get()) == QLatin1String(attendu) && l->hasFocus(),
                 qPrintable(QStringLiteral("%1, key %2: %3").arg(QLatin1String(c.nom)).arg(touche, 0, 16).arg(c.schema(w.get()))));
      }
      QVERIFY2(l->count() == 3, c.nom);
    }
  }

  // A letter in an open menu passes over the greyed entries showing it:
  // in ZoConcept's File menu with no model, I goes past the greyed
  // "&Imprimer..." and chooses "&Importer...".
  void aMenuLetterPassesOverGreyedEntries() {
    installeLettresFenetres();
    auto d = std::make_unique<mcd::Dessin>(mcd::etapesIntro(QString()));
    QVERIFY(montreActive(d.get()));
    QVERIFY(!d->aM1[mcd::FichierImprimer]->isEnabled() && d->aM1[mcd::FichierImporter]->isEnabled());
    env_.plateforme().dialogues.clear();
    QTest::keyClick(d.get(), Qt::Key_F, Qt::AltModifier);
    QVERIFY(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == d->menuFichier; }));
    QTest::keyClick(d->menuFichier, Qt::Key_I);
    QVERIFY(QTest::qWaitFor([&] { return !env_.plateforme().dialogues.isEmpty(); }));
    QCOMPARE(env_.plateforme().dialogues.last().titre, QStringLiteral("Importer MCD"));
    QVERIFY(!d->menuFichier->isVisible());
  }

  // A list opens on the entry its box shows, whatever entry was picked in
  // it last: after the last entry was picked and the program showed the
  // first one, Alt+Down, Down, Enter picks the second.
  void aListOpensOnTheEntryItsBoxShows() {
    installeReglageTextes();
    struct Cas {
      const char *nom;
      std::function<QWidget *()> ouvre;
      std::function<QComboBox *(QWidget *)> liste;
      std::function<void(QWidget *)> montrePremiere;  // the program shows the first entry in the box
    };
    const auto clicLigne = [](QListWidget *l, int k) {
      QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(k)).center());
    };
    logique::ModeleMLD logique;
    logique.CheminModele = env_.chemin(QStringLiteral("formats.mld"));
    const QString t = QStringLiteral("FILM");
    QVERIFY(EnvironnementTest::ecritOctets(
        logique.CheminModele, encodeFichesMLD({test::ficheRecord(t), test::ficheAttribut(t, QStringLiteral("TITRE")),
                                               test::ficheAttribut(t, QStringLiteral("PAYS"))})));
    logique.ChargeMLD();
    const QString modele = env_.chemin(QStringLiteral("formats/m.mld"));
    QVERIFY(QDir().mkpath(QFileInfo(modele).path()));
    QVERIFY(EnvironnementTest::ecritOctets(modele, encodeFichesMLD({test::ficheRecord(t)})));
    const Cas cas[] = {
        {"record formats", [&]() -> QWidget * { return new logique::GestRec(logique, 1); },
         [](QWidget *w) { return static_cast<logique::GestRec *>(w)->proF; },
         [&](QWidget *w) {
           // The second column, "Char", after the first column got the last format.
           clicLigne(static_cast<logique::GestRec *>(w)->Listpr, 1);
         }},
        {"schema targets", [&]() -> QWidget * { return new physiq::Genere(modele, QStringLiteral("MySql")); },
         [](QWidget *w) { return static_cast<physiq::Genere *>(w)->sgbd; },
         [](QWidget *w) {
           QComboBox *l = static_cast<physiq::Genere *>(w)->sgbd;
           l->setEditText(l->itemText(0));
         }},
    };
    for (const Cas &c : cas) {
      std::unique_ptr<QWidget> w(c.ouvre());
      QVERIFY2(montreActive(w.get()), c.nom);
      QComboBox *l = c.liste(w.get());
      QVERIFY2(l->count() > 2, c.nom);
      // The first entry shown, then the last picked by the keyboard.
      c.montrePremiere(w.get());
      QVERIFY2(l->currentText() == l->itemText(0), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.nom), l->currentText())));
      const auto choisit = [&](const QList<Qt::Key> &touches) {
        l->setFocus(Qt::TabFocusReason);
        QTest::keyClick(l, Qt::Key_Down, Qt::AltModifier);
        QVERIFY(QTest::qWaitFor([&] { return l->view()->isVisible(); }));
        for (const Qt::Key touche : touches) QTest::keyClick(l->view(), touche);
        QVERIFY(QTest::qWaitFor([&] { return !l->view()->isVisible(); }));
      };
      choisit({Qt::Key_End, Qt::Key_Return});
      QVERIFY2(l->currentText() == l->itemText(l->count() - 1), c.nom);
      c.montrePremiere(w.get());
      QVERIFY2(l->currentText() == l->itemText(0), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.nom), l->currentText())));
      choisit({Qt::Key_Down, Qt::Key_Return});
      QVERIFY2(l->currentText() == l->itemText(1), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.nom), l->currentText())));
    }
  }

  // End in a folder list just opened (the dialog's, or a folder Enter has
  // just opened) highlights its last folder, and Enter then goes into it.
  void endInAFolderListJustOpenedGoesToTheLastFolder() {
    struct Cas {
      const char *nom;
      std::function<QWidget *(const QString &dossier)> ouvre;
      std::function<QListWidget *(QWidget *)> liste;
      std::function<QString(QWidget *)> dossierMontre;
    };
    maq::EtatMaquette etatJeu;
    const mcd::SourceGeneration source;
    proto::AcMaq acmaq;
    const Cas cas[] = {
        {"logical model generation",
         [&](const QString &dossier) { return new mcd::Genere(source, QStringLiteral("M"), dossier, QString()); },
         [](QWidget *w) { return static_cast<mcd::Genere *>(w)->ListeRep; },
         [](QWidget *w) { return static_cast<mcd::Genere *>(w)->etat.Repertoire; }},
        {"test data",
         [&](const QString &dossier) {
           etatJeu.CheminModele = dossier + QStringLiteral("/m.mld");
           return new maq::Jeu(etatJeu);
         },
         [](QWidget *w) { return static_cast<maq::Jeu *>(w)->ListeRep; },
         [&](QWidget *) { return etatJeu.dossierJeux(); }},
        {"prototype generation",
         [&](const QString &dossier) {
           acmaq.modele().RepertoireTravail = dossier;
           return new proto::Acrep(acmaq);
         },
         [](QWidget *w) { return static_cast<proto::Acrep *>(w)->ListeRep; },
         [](QWidget *w) { return static_cast<proto::Acrep *>(w)->etat.dossier; }},
    };
    int n = 0;
    for (const Cas &c : cas) {
      const QString dossier = env_.chemin(QStringLiteral("fin/%1").arg(++n));
      for (const char *sous : {"premier", "second", "dernier", "second/x", "second/z", "second/y"})
        QVERIFY(QDir().mkpath(dossier + QLatin1Char('/') + QLatin1String(sous)));
      std::unique_ptr<QWidget> w(c.ouvre(dossier));
      QVERIFY(montreActive(w.get()));
      QListWidget *l = c.liste(w.get());
      l->setFocus(Qt::TabFocusReason);
      for (const char *dernier : {"second", "second/z"}) {
        const QString attendu = QString::fromLatin1(dernier).section(QLatin1Char('/'), -1);
        QTest::keyClick(l, Qt::Key_End);
        QVERIFY2(l->currentItem() && l->currentItem()->text() == attendu,
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.nom), l->currentItem() ? l->currentItem()->text() : QString())));
        QTest::keyClick(l, Qt::Key_Return);
        QVERIFY2(QDir::cleanPath(c.dossierMontre(w.get())) == dossier + QLatin1Char('/') + QLatin1String(dernier),
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.nom), c.dossierMontre(w.get()))));
      }
    }
  }
};

ZO_TEST_MAIN(TstProgrammes)
#include "tst_programmes.moc"
