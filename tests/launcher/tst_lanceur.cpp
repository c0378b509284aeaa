// The launcher: the bar that each edition gives, the splash banner, starts
// on the current model (scripted and through a real recorder program), the
// new-model dialog, and the cycle splash -> bar -> edition dialog -> splash.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QStyle>
#include <QTest>
#include <cmath>

#include "cycle.h"
#include "demarrage.h"
#include "environnement.h"
#include "banniere.h"
#include "introlanceur.h"
#include "lance.h"
#include "lanceur.h"
#include "plateformeqt.h"
#include "principal.h"
#include "quelcase.h"
#include "texte.h"
#include "twips.h"
#include "zocase.h"
#include "zonew.h"

using namespace zo;
using namespace zo::lanceur;
using IntroLanceur = zo::lanceur::Intro;

namespace {

// The scripted platform, but programs really start, as in the launcher.
class PlateformeLancementReel : public PlateformeScriptee {
 public:
  bool lance(const Commande &commande) override {
    PlateformeScriptee::lance(commande);
    return qt.lance(commande);
  }
  PlateformeQt qt;
};

template <typename T>
QList<T *> visibles() {
  QList<T *> v;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *t = qobject_cast<T *>(w); t && t->isVisible()) v << t;
  return v;
}

void fermeTout() {
  for (QWidget *w : QApplication::topLevelWidgets()) w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// "0:0 1:510 ..." for the visible buttons of a loaded bar, checked against
// the form's controls.
QString boutonsVisibles(const Zocase &barre) {
  QStringList b;
  for (int k = 0; k < 9; ++k) {
    const bool visible = barre.Cde[k]->isVisibleTo(&barre);
    if (visible != barre.etat.Cde[k].Visible) return QStringLiteral("Cde(%1) shown unlike its state").arg(k);
    if (!visible) continue;
    if (barre.Cde[k]->x() != pixels(barre.etat.Cde[k].Left)) return QStringLiteral("Cde(%1) misplaced").arg(k);
    b << QStringLiteral("%1:%2").arg(k).arg(barre.etat.Cde[k].Left);
  }
  return b.join(QLatin1Char(' '));
}

QString elementsVisibles(const Zocase &barre, int menu) {
  QStringList e;
  for (QAction *a : barre.elements[menu])
    if (a->isVisible()) e << a->text();
  return e.join(QLatin1Char('|'));
}

// "Texte x,y x,y" for the banner pair the splash shows, "" for none.
QString banniereVisible(const IntroLanceur &intro) {
  QStringList visibles;
  for (int n = 1; n <= 8; ++n)
    if (intro.Label[n]->isVisibleTo(&intro)) visibles << QString::number(n);
  if (visibles.isEmpty()) return QString();
  if (visibles.size() != 2) return QStringLiteral("labels ") + visibles.join(QLatin1Char(','));
  const int texte = visibles[0].toInt(), ombre = visibles[1].toInt();
  if (ombre != texte + 1 || texte % 2 != 1) return QStringLiteral("labels ") + visibles.join(QLatin1Char(','));
  const int paire = texte / 2;
  const PaireBanniere &p = kBanniere[paire];
  // At its places, or moved up together just enough for its letters to lie
  // on the title picture (the label check proves they do).
  const QPoint decalage = intro.Label[texte]->pos() - pixels(p.placeTexte);
  if (intro.Label[ombre]->pos() - pixels(p.placeOmbre) != decalage || decalage.x() != 0 || decalage.y() > 0 ||
      intro.Label[texte]->y() < intro.Image1->y())
    return QStringLiteral("pair %1 misplaced").arg(paire);
  if (intro.Label[texte]->text() != intro.Label[ombre]->text()) return QStringLiteral("shadow text differs");
  return QStringLiteral("%1 %2,%3 %4,%5")
      .arg(intro.Label[texte]->text())
      .arg(p.placeTexte.x())
      .arg(p.placeTexte.y())
      .arg(p.placeOmbre.x())
      .arg(p.placeOmbre.y());
}

// The share of the title picture's pixels under the letters of banner label
// n that its colour reads on: a contrast of at least 4.5 to 1.
double partLisible(const IntroLanceur &intro, int n) {
  const QLabel *l = intro.Label[n];
  const QFontMetrics fm(l->font());
  const QRect ligne = QStyle::alignedRect(l->layoutDirection(), l->alignment(),
                                          QSize(fm.horizontalAdvance(l->text()), fm.height()), l->contentsRect());
  const QRect encre = fm.tightBoundingRect(l->text())
                          .translated(ligne.left(), ligne.top() + fm.ascent())
                          .translated(l->pos() - intro.Image1->pos()) &
                      QRect(QPoint(), intro.Image1->size());
  const QImage image = intro.Image1->pixmap().toImage();
  const auto luminance = [](QColor c) {
    const auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
  };
  // Blue letters, a dark red shadow.
  const double texte = luminance(n % 2 ? QColor(0, 0, 255) : QColor(128, 0, 0));
  int lisibles = 0;
  for (int y = encre.top(); y <= encre.bottom(); ++y)
    for (int x = encre.left(); x <= encre.right(); ++x) {
      const double fond = luminance(image.pixelColor(x, y));
      if ((std::max(fond, texte) + 0.05) / (std::min(fond, texte) + 0.05) >= 4.5) ++lisibles;
    }
  return encre.isEmpty() ? 0 : double(lisibles) / (encre.width() * encre.height());
}

}  // namespace

class TstLanceur : public QObject {
  Q_OBJECT
 private:
  EnvironnementTest env_;
  QString dossierInitial_;

  QString ini() const { return env_.chemin(QStringLiteral("config/zocase.ini")); }
  void ecritModules(const QString &lignes) {
    QVERIFY(EnvironnementTest::ecritOctets(ini(), versAnsi(lignes)));
  }
  QString modeles() const { return env_.chemin(QStringLiteral("modeles")); }

  // Waits for `n` runs of the recorder, however long a busy machine makes
  // them (a minute at most); their lines.
  QStringList enregistrements(const QString &fichier, int n) {
    QElapsedTimer t;
    t.start();
    QStringList lignes;
    while (t.elapsed() < 60000) {
      lignes = QString::fromUtf8(EnvironnementTest::litOctets(fichier)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
      if (lignes.count(QStringLiteral("fin")) >= n) break;
      QTest::qWait(50);
    }
    return lignes;
  }

 private Q_SLOTS:
  void initTestCase() {
    dossierInitial_ = QDir::currentPath();
    QDir().mkpath(modeles());
  }
  void init() {
    etatLanceur() = EtatLanceur{};
    QFile::remove(ini());
    env_.plateforme().oublie();
    env_.plateforme().lancementReussi = true;
    Plateforme::installe(&env_.plateforme());
    QDir::setCurrent(modeles());
  }
  void cleanup() {
    fermeTout();
    Plateforme::installe(&env_.plateforme());
    QDir::setCurrent(dossierInitial_);
  }

  // ---- The edition ------------------------------------------------------------

  void editions_data() {
    QTest::addColumn<QString>("genere");  // null: no zocase.ini at all
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("boutons");
    QTest::addColumn<QString>("traitements");
    QTest::addColumn<QString>("banniere");
    const QString web = QStringLiteral("Zo Case - Génération Web"), donnees = QStringLiteral("Zo Case - Modèles de Données");
    const QString boutonsWeb = QStringLiteral("0:0 1:510 3:1020 5:1530 6:2040 7:2550 8:3060");
    const QString boutonsTous = QStringLiteral("0:0 1:510 2:1020 3:1530 4:2040 5:2550 6:3060 7:3570 8:4080");
    const QString boutonsDonnees = QStringLiteral("0:0 1:510 3:1020 6:1530 7:2040 8:2550");
    const QString banniereWeb = QStringLiteral("Web 2200,1270 2220,1285");
    const QString banniereDonnees = QStringLiteral("Modèles de Données 500,1370 515,1385");
    const QString tous = QStringLiteral("&Maquettage...|&Prototype...|&Web...");
    QTest::newRow("WEB") << "WEB" << web << boutonsWeb << "&Maquettage...|&Web..." << banniereWeb;
    QTest::newRow("web") << "web" << web << boutonsWeb << "&Maquettage...|&Web..." << banniereWeb;
    QTest::newRow("VISUAL") << "VISUAL" << "Zo Case - Génération Visual" << "0:0 1:510 3:1020 4:1530 6:2040 7:2550 8:3060"
                            << "&Maquettage...|&Prototype..." << "Visual 1800,1270 1820,1285";
    QTest::newRow("SGBD") << "SGBD" << "Zo Case - Génération Bases" << "0:0 1:510 2:1020 3:1530 6:2040 7:2550 8:3060"
                          << "&Maquettage..." << "SGBD 1800,1270 1820,1285";
    QTest::newRow(" SGBD ") << " SGBD " << "Zo Case - Génération Bases" << "0:0 1:510 2:1020 3:1530 6:2040 7:2550 8:3060"
                            << "&Maquettage..." << "SGBD 1800,1270 1820,1285";
    QTest::newRow("ALL") << "ALL" << "Zo Case" << boutonsTous << tous << "";
    QTest::newRow("all") << "all" << "Zo Case" << boutonsTous << tous << "";
    QTest::newRow("Données") << "Données" << donnees << boutonsDonnees << "&Maquettage..." << banniereDonnees;
    QTest::newRow("empty") << "" << donnees << boutonsDonnees << "&Maquettage..." << banniereDonnees;
    QTest::newRow("no file") << QString() << donnees << boutonsDonnees << "&Maquettage..." << banniereDonnees;
  }
  void editions() {
    QFETCH(QString, genere);
    QFETCH(QString, caption);
    QFETCH(QString, boutons);
    QFETCH(QString, traitements);
    QFETCH(QString, banniere);
    if (!genere.isNull()) ecritModules(QStringLiteral("[Modules]\r\nMCD=zoconcept\r\nGenere=") + genere + QStringLiteral("\r\n"));
    IntroLanceur intro;
    QCOMPARE(banniereVisible(intro), banniere);
    // The banner's letters and their shadow read on the title picture.
    for (int n = 1; n <= 8; ++n)
      if (intro.Label[n]->isVisibleTo(&intro))
        QVERIFY2(partLisible(intro, n) >= 0.95, qPrintable(QString::number(partLisible(intro, n))));
    Zocase barre;
    barre.Form_Load();
    QCOMPARE(barre.windowTitle(), caption);
    QCOMPARE(boutonsVisibles(barre), boutons);
    QCOMPARE(elementsVisibles(barre, 1), traitements);
    // What every edition keeps.
    QCOMPARE(elementsVisibles(barre, 2), QStringLiteral("&Préférences...||Quel case ? ..."));
    QVERIFY(elementsVisibles(barre, 0).startsWith(QStringLiteral("&Nouveau...||&Conception...|&Logique...")));
    QVERIFY(elementsVisibles(barre, 0).endsWith(QStringLiteral("|&Quitter")));
  }

  void theCaptionShowsTheModelAndExplicNamesTheButtonUnderTheMouse() {
    ecritModules(QStringLiteral("[Modules]\r\nGenere=Web\r\n"));
    etatLanceur().ModeleCourant = QStringLiteral(" c:\\modeles\\stock ");
    Zocase barre;
    barre.Form_Load();
    QCOMPARE(barre.windowTitle(), QStringLiteral("Zo Case - Génération Web [c:\\modeles\\stock]"));
    QVERIFY(!barre.Explic->isVisibleTo(&barre));
    const auto bouge = [](QWidget *w) {
      QMouseEvent e(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(w, &e);
    };
    const struct {
      QWidget *sous;
      bool visible;
      const char *texte;
    } mouvements[] = {{barre.Cde[5], true, "Génération Web"}, {barre.Cde[0], true, "Conception"},
                      {barre.Panel3D1, false, nullptr},       {barre.Cde[8], true, "Quitter"},
                      {barre.Explic, false, nullptr},         {barre.Cde[6], true, "Préférences"},
                      {barre.centralWidget(), false, nullptr}};
    for (const auto &m : mouvements) {
      bouge(m.sous);
      QCOMPARE(barre.Explic->isVisibleTo(&barre), m.visible);
      if (m.texte) QCOMPARE(barre.Explic->text(), QString::fromUtf8(m.texte));
    }
    bouge(barre.Cde[1]);
    Q_EMIT barre.Menu[2]->aboutToShow();
    QVERIFY(!barre.Explic->isVisibleTo(&barre));
  }

  void theBarStaysAcrossTheTopOfTheScreen() {
    Zocase barre;
    barre.Form_Load();
    barre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&barre));
    const QRect ecran = barre.screen()->geometry();
    const auto enHaut = [&] {
      return barre.frameGeometry().topLeft() == ecran.topLeft() && barre.frameGeometry().width() == ecran.width();
    };
    QVERIFY(enHaut());
    barre.showMaximized();
    QTRY_VERIFY_WITH_TIMEOUT(!barre.isMaximized(), 20000);
    QCoreApplication::processEvents();  // the platform's own state changes
    QVERIFY(!barre.isMaximized());
    QVERIFY(enHaut());
    barre.move(200, 300);
    barre.resize(100, 400);
    QTRY_VERIFY_WITH_TIMEOUT(enHaut(), 20000);
    const int hauteur = barre.height();
    barre.showMinimized();
    QCoreApplication::processEvents();
    QVERIFY(barre.windowState() & Qt::WindowMinimized);
    QCOMPARE(barre.height(), hauteur);
  }

  // ---- Starts, scripted ---------------------------------------------------------

  void startsWithAModelSet() {
    ecritModules(QStringLiteral("[Modules]\r\nMCD=/opt/zo/zoconcept -x\r\nMLD=\r\nPreference=zoprefer\r\n"));
    PlateformeScriptee &p = env_.plateforme();
    EtatZocase barre;
    barre.Load();
    const QString stock = QDir(modeles()).filePath(QStringLiteral("stock"));
    QVERIFY(EnvironnementTest::ecritOctets(stock + QStringLiteral(".mcd"), "contenu"));
    etatLanceur().ModeleCourant = stock;

    // The existing file, found whatever the case of its extension.
    QVERIFY(Lance(barre, 1));
    QCOMPARE(p.lancements.last().programme, QStringLiteral("/opt/zo/zoconcept"));
    QCOMPARE(p.lancements.last().arguments, QStringList({QStringLiteral("-x"), stock + QStringLiteral(".mcd")}));
    QVERIFY(!QFile::exists(stock + QStringLiteral(".MCD")));
    QCOMPARE(EnvironnementTest::litOctets(stock + QStringLiteral(".mcd")), QByteArray("contenu"));

    // An empty command: the program of the suite beside the launcher.
    QVERIFY(Lance(barre, 2));
    QCOMPARE(p.lancements.last().programme, QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("zologic")));
    QCOMPARE(p.lancements.last().arguments, QStringList{stock + QStringLiteral(".MLD")});
    QCOMPARE(QFileInfo(stock + QStringLiteral(".MLD")).size(), 0);

    // A relative model is taken in the current folder.
    QDir(modeles()).mkpath(QStringLiteral("sous"));
    etatLanceur().ModeleCourant = QStringLiteral("sous/client");
    QVERIFY(Lance(barre, 4));
    QCOMPARE(p.lancements.last().arguments, QStringList{QDir(modeles()).filePath(QStringLiteral("sous/client.MLD"))});

    // The preferences editor: its command alone, model or not.
    QVERIFY(LancePreferences());
    QCOMPARE(p.lancements.last().programme, QStringLiteral("zoprefer"));
    QVERIFY(p.lancements.last().arguments.isEmpty());
    QVERIFY(p.messages.isEmpty());
  }

  void aFailedStartOrCreationIsToldAndLeavesTheFilesAsTheyWere() {
    PlateformeScriptee &p = env_.plateforme();
    EtatZocase barre;
    barre.Load();
    const QString stock = QDir(modeles()).filePath(QStringLiteral("echec"));
    etatLanceur().ModeleCourant = stock;
    p.lancementReussi = false;
    QVERIFY(EnvironnementTest::ecritOctets(stock + QStringLiteral(".MCD"), "garde"));
    QVERIFY(!Lance(barre, 1));
    QCOMPARE(p.messages.size(), 1);
    QCOMPARE(p.messages[0].texte, kMessageLancement + QLatin1Char(' ') +
                                      QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("zoconcept")) +
                                      QLatin1Char(' ') + stock + QStringLiteral(".MCD"));
    QCOMPARE(p.messages[0].titre, QStringLiteral("Erreur !"));
    QCOMPARE(p.messages[0].style, vbExclamation);
    QCOMPARE(EnvironnementTest::litOctets(stock + QStringLiteral(".MCD")), QByteArray("garde"));
    // The empty file made for a program that did not start is not left behind.
    QVERIFY(!Lance(barre, 3));
    QVERIFY(!QFile::exists(stock + QStringLiteral(".MLD")));

    p.oublie();
    p.lancementReussi = true;
    etatLanceur().ModeleCourant = QDir(modeles()).filePath(QStringLiteral("absent/stock"));
    QVERIFY(!Lance(barre, 1));
    QVERIFY(p.lancements.isEmpty());
    // The folder is missing: the system says so on a second line.
    const QStringList lignes = p.dernierMessage().split(u'\n');
    QCOMPARE(lignes.size(), 2);
    QCOMPARE(lignes[0], kMessageCreation + QLatin1Char(' ') + etatLanceur().ModeleCourant + QStringLiteral(".MCD"));
    QVERIFY(!lignes[1].trimmed().isEmpty());
  }

  void withoutAModelTheFileIsAskedFor() {
    PlateformeScriptee &p = env_.plateforme();
    EtatZocase barre;
    barre.Load();
    const QString caption = barre.Caption;

    // Cancelled: nothing.
    QVERIFY(!Lance(barre, 1));
    QVERIFY(p.lancements.isEmpty());
    QCOMPARE(barre.Caption, caption);
    QVERIFY(etatLanceur().ModeleCourant.isEmpty());
    QCOMPARE(p.dialogues.size(), 1);
    QCOMPARE(p.dialogues[0].titre, QStringLiteral("Zo Case Conception"));
    QCOMPARE(p.dialogues[0].filtre, QStringLiteral("MCD (*.MCD *.mcd)"));
    QCOMPARE(p.dialogues[0].dossier, QDir::currentPath());

    // A chosen .mcd while the logical editor wants the .MLD: nothing started
    // or created, but the model is set and shown.
    const QString ventes = QDir(modeles()).filePath(QStringLiteral("ventes"));
    QVERIFY(EnvironnementTest::ecritOctets(ventes + QStringLiteral(".mcd"), "x"));
    p.fichiers.enqueue(ventes + QStringLiteral(".mcd"));
    QVERIFY(!Lance(barre, 2));
    QVERIFY(p.lancements.isEmpty());
    QVERIFY(!QFile::exists(ventes + QStringLiteral(".MLD")));
    QCOMPARE(etatLanceur().ModeleCourant, ventes);
    QCOMPARE(barre.Caption, caption + QStringLiteral(" [") + ventes + QLatin1Char(']'));
    QCOMPARE(p.dialogues.last().filtre, QStringLiteral("MLD (*.MLD *.mld)"));
    // Now that the model is set, the next start creates the .MLD.
    QVERIFY(Lance(barre, 2));
    QCOMPARE(p.lancements.last().arguments, QStringList{ventes + QStringLiteral(".MLD")});

    // A chosen file whose name has points before its extension.
    etatLanceur().ModeleCourant.clear();
    const QString points = QDir(modeles()).filePath(QStringLiteral("v1.2.MCD"));
    QVERIFY(EnvironnementTest::ecritOctets(points, "x"));
    p.fichiers.enqueue(points);
    QVERIFY(Lance(barre, 1));
    QCOMPARE(etatLanceur().ModeleCourant, QDir(modeles()).filePath(QStringLiteral("v1.2")));
    QCOMPARE(p.lancements.last().arguments, QStringList{points});
  }

  // ---- Starts of real programs --------------------------------------------------

  void theRecorderProgramGetsTheModelAsOneArgument() {
    PlateformeLancementReel reelle;
    Plateforme::installe(&reelle);
    const QString enregistreur = QStringLiteral(ZO_ENREGISTREUR);
    ecritModules(QStringLiteral("[Modules]\r\nMCD=%1\r\nMLD=%1\r\nPreference=%1\r\n").arg(enregistreur));
    const QString journal = env_.chemin(QStringLiteral("journal.txt"));
    QFile::remove(journal);
    qputenv("ZO_ENREGISTREMENT", QFile::encodeName(journal));
    EtatZocase barre;
    barre.Load();

    const QString stock = QDir(modeles()).filePath(QStringLiteral("stock"));
    QVERIFY(EnvironnementTest::ecritOctets(stock + QStringLiteral(".mcd"), "modele"));
    const QDateTime date = QFileInfo(stock + QStringLiteral(".mcd")).lastModified();
    const QString bizarre = QDir(modeles()).filePath(QStringLiteral("a b;touch pirate;$(touch pirate2)"));
    // What each start must record: its folder, then its arguments.
    const struct {
      const char *cas;
      QString modele;
      int num;  // 7: the preferences editor
      QStringList arguments;
    } cas[] = {
        {"existing stock.mcd", stock, 1, {stock + QStringLiteral(".mcd")}},
        {"missing stock.MLD", stock, 2, {stock + QStringLiteral(".MLD")}},
        {"blanks and ;", bizarre, 1, {bizarre + QStringLiteral(".MCD")}},
        {"preferences", stock, 7, {}},
    };
    int n = 0;
    for (const auto &c : cas) {
      etatLanceur().ModeleCourant = c.modele;
      QVERIFY2(c.num == 7 ? LancePreferences() : Lance(barre, c.num), c.cas);
      QStringList attendu{QStringLiteral("dossier=") + modeles()};
      for (const QString &a : c.arguments) attendu << QStringLiteral("argument=") + a;
      attendu << QStringLiteral("fin");
      const QStringList lignes = enregistrements(journal, ++n);
      QCOMPARE(lignes.mid(lignes.size() - attendu.size()), attendu);
    }
    QCOMPARE(enregistrements(journal, n).count(QStringLiteral("fin")), n);
    QCOMPARE(EnvironnementTest::litOctets(stock + QStringLiteral(".mcd")), QByteArray("modele"));
    QCOMPARE(QFileInfo(stock + QStringLiteral(".mcd")).lastModified(), date);
    QVERIFY(!QFile::exists(stock + QStringLiteral(".MCD")));
    QCOMPARE(QFileInfo(stock + QStringLiteral(".MLD")).size(), 0);
    QVERIFY(!QFile::exists(QDir(modeles()).filePath(QStringLiteral("pirate"))));
    QVERIFY(!QFile::exists(QDir(modeles()).filePath(QStringLiteral("pirate2"))));
    QVERIFY(reelle.messages.isEmpty());
  }

  // ---- The new-model dialog -------------------------------------------------------

  void theNewModelDialog() {
    PlateformeScriptee &p = env_.plateforme();
    ecritModules(QStringLiteral("[Modules]\r\nGenere=SGBD\r\n"));
    Zocase barre;
    barre.Form_Load();
    const QString caption = barre.windowTitle();
    {
      ZoNew dialogue(&barre.etat, &barre);
      QCOMPARE(dialogue.windowTitle(), QStringLiteral("Nouveau modèle"));
      QCOMPARE(dialogue.Text1->text(), modeles() + QStringLiteral("/NEWMOD"));
      QCOMPARE(dialogue.Text1->selectedText(), QStringLiteral("NEWMOD"));
      QCOMPARE(dialogue.Text1->selectionStart(), modeles().size() + 1);
      // Up to the root: no doubled "/".
      QListWidgetItem *racine = dialogue.Dir1->item(0);
      QCOMPARE(racine->data(Qt::UserRole).toString(), QStringLiteral("/"));
      Q_EMIT dialogue.Dir1->itemActivated(racine);
      QCOMPARE(dialogue.Text1->text(), QStringLiteral("/NEWMOD"));
      QCOMPARE(dialogue.Text1->selectedText(), QStringLiteral("NEWMOD"));
      QCOMPARE(dialogue.Dir1->chemin(), QStringLiteral("/"));

      // "&Chercher modèles...": the extension dropped; a cancel changes nothing.
      p.fichiers.enqueue(QStringLiteral("/m/stock.mld"));
      QTest::mouseClick(dialogue.SSCommand1, Qt::LeftButton);
      QCOMPARE(dialogue.Text1->text(), QStringLiteral("/m/stock"));
      QCOMPARE(p.dialogues.last().titre, QStringLiteral("Chercher modèle"));
      QCOMPARE(p.dialogues.last().filtre,
               QStringLiteral("M.C.D. (*.MCD *.mcd);;M.L.D. (*.MLD *.mld);;M.P.T. (*.MPT *.mpt)"));
      QTest::mouseClick(dialogue.SSCommand1, Qt::LeftButton);
      QCOMPARE(dialogue.Text1->text(), QStringLiteral("/m/stock"));
      QVERIFY(etatLanceur().ModeleCourant.isEmpty());

      // "&Quitter" after a change: nothing changes.
      dialogue.Text1->setText(QStringLiteral("/ailleurs/x"));
      QTest::mouseClick(dialogue.SSCommand3, Qt::LeftButton);
      QCOMPARE(dialogue.result(), int(QDialog::Rejected));
      QVERIFY(etatLanceur().ModeleCourant.isEmpty());
      QCOMPARE(barre.windowTitle(), caption);
    }
    // "&Valider" trims and replaces the bracketed model, the trailing dots
    // of its name dropped (its files are named from it); an empty text, or
    // blanks and dots alone, leaves no model. Enter in the text presses it
    // too (its default button).
    struct Cas {
      const char *tape, *modele;
      bool entree;
    };
    for (const auto &[tape, modele, entree] :
         {Cas{"  /m/client  ", "/m/client", false}, Cas{"B", "B", true}, Cas{"  ", "", false},
          Cas{"/m/saison. .", "/m/saison", false}, Cas{" . .", "", false}}) {
      ZoNew dialogue(&barre.etat, &barre);
      dialogue.Text1->setText(QString::fromUtf8(tape));
      QVERIFY(dialogue.SSCommand2->isDefault());
      if (entree) {
        dialogue.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialogue));
        dialogue.Text1->setFocus();
        QTest::keyClick(dialogue.Text1, Qt::Key_Return);
        QCOMPARE(dialogue.result(), int(QDialog::Accepted));
      } else {
        QTest::mouseClick(dialogue.SSCommand2, Qt::LeftButton);
      }
      barre.affiche();
      QCOMPARE(etatLanceur().ModeleCourant, QString::fromUtf8(modele));
      const QString attendu = *modele ? caption + QStringLiteral(" [") + QString::fromUtf8(modele) + QLatin1Char(']') : caption;
      QCOMPARE(barre.windowTitle(), attendu);
    }
    // A current model is shown as it is stored.
    etatLanceur().ModeleCourant = QStringLiteral("/m/Client");
    ZoNew dialogue(&barre.etat, &barre);
    QCOMPARE(dialogue.Text1->text(), QStringLiteral("/m/Client"));
    // Its folder typed in another case: the folder list opens in the folder
    // that exists, as every program finds it.
    QVERIFY(QDir(modeles()).mkpath(QStringLiteral("Ventes")));
    etatLanceur().ModeleCourant = QDir(modeles()).filePath(QStringLiteral("VENTES/client"));
    ZoNew autre(&barre.etat, &barre);
    QCOMPARE(autre.Dir1->chemin(), QDir(modeles()).filePath(QStringLiteral("Ventes")));
  }

  // ---- The cycle of windows ---------------------------------------------------------

  void theEditionDialogStartsTheLauncherOverFromItsSplash() {
    const QString avant = QStringLiteral("[Systeme]\r\nVersion=4.0\r\n\r\n[Modules]\r\nMCD=\r\n; réglé à la main\r\nGenere=ALL\r\nWeb=zoweb\r\n");
    ecritModules(avant);
    etatLanceur().ModeleCourant = QStringLiteral("/tmp/m/stock");
    const auto clique = [](QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton); };
    const auto barre = [] { return visibles<Zocase>().value(0); };

    demarreZocase(QStringLiteral("argument ignoré"));
    QCOMPARE(visibles<IntroLanceur>().size(), 1);
    QCOMPARE(banniereVisible(*visibles<IntroLanceur>()[0]), QString());
    QVERIFY(!barre());
    clique(visibles<IntroLanceur>()[0]->Commande1);
    QVERIFY(visibles<IntroLanceur>().isEmpty());
    QVERIFY(barre());
    QCOMPARE(barre()->windowTitle(), QStringLiteral("Zo Case [/tmp/m/stock]"));

    // "&Abandonner" writes nothing, after a change of option too.
    barre()->execute(Ordre::QuelCase);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!barre());
    QCOMPARE(visibles<QuelCase>().size(), 1);
    QuelCase *dialogue = visibles<QuelCase>()[0];
    QVERIFY(dialogue->ChoixCase[3]->isChecked());
    dialogue->ChoixCase[0]->setChecked(true);
    clique(dialogue->Command1);
    QCOMPARE(EnvironnementTest::litOctets(ini()), versAnsi(avant));
    QVERIFY(visibles<QuelCase>().isEmpty());
    QCOMPARE(visibles<IntroLanceur>().size(), 1);
    // Escape does the same.
    clique(visibles<IntroLanceur>()[0]->Commande1);
    barre()->execute(Ordre::QuelCase);
    dialogue = visibles<QuelCase>().value(0);
    QVERIFY(dialogue);
    dialogue->ChoixCase[2]->setChecked(true);
    QTest::keyClick(dialogue->ChoixCase[2], Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(visibles<QuelCase>().isEmpty());
    QCOMPARE(visibles<IntroLanceur>().size(), 1);
    QCOMPARE(EnvironnementTest::litOctets(ini()), versAnsi(avant));

    // "Web" and "&Valider": only the Genere line changes.
    clique(visibles<IntroLanceur>()[0]->Commande1);
    QVERIFY(barre());
    barre()->elements[2][2]->trigger();
    dialogue = visibles<QuelCase>().value(0);
    QVERIFY(dialogue);
    clique(dialogue->ChoixCase[1]);
    clique(dialogue->Command3);
    QString apres = avant;
    apres.replace(QStringLiteral("Genere=ALL"), QStringLiteral("Genere=Web"));
    QCOMPARE(EnvironnementTest::litOctets(ini()), versAnsi(apres));
    QCOMPARE(visibles<IntroLanceur>().size(), 1);
    QCOMPARE(banniereVisible(*visibles<IntroLanceur>()[0]), QStringLiteral("Web 2200,1270 2220,1285"));
    QTest::keyClick(visibles<IntroLanceur>()[0]->Commande1, Qt::Key_Escape);
    QVERIFY(barre());
    QCOMPARE(barre()->windowTitle(), QStringLiteral("Zo Case - Génération Web [/tmp/m/stock]"));
    QVERIFY(!barre()->Cde[2]->isVisibleTo(barre()));
    QuelCase again(nullptr);
    QVERIFY(again.ChoixCase[1]->isChecked());
    // The keyboard starts on the edition checked: an arrow chooses the next.
    again.show();
    QApplication::setActiveWindow(&again);
    QVERIFY(QTest::qWaitForWindowActive(&again));
    QCOMPARE(QApplication::focusWidget(), again.ChoixCase[1]);
    QTest::keyClick(again.ChoixCase[1], Qt::Key_Down);
    QVERIFY(again.ChoixCase[2]->isChecked() && again.ChoixCase[2]->hasFocus());
    again.hide();
  }

  void closingAnyWindowEndsTheLauncher() {
    const auto aucuneFenetre = [] {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible()) return false;
      return true;
    };
    // The splash, the bar by its close box and by "&Quitter", the edition dialog.
    for (int etape = 0; etape < 4; ++etape) {
      QWidget *intro = montreIntro();
      if (etape == 0) {
        intro->close();
      } else {
        QTest::keyClick(static_cast<IntroLanceur *>(intro)->Commande1, Qt::Key_Escape);
        Zocase *barre = visibles<Zocase>().value(0);
        QVERIFY(barre);
        if (etape == 1) barre->close();
        if (etape == 2) barre->elements[0][6]->trigger();
        if (etape == 3) {
          barre->execute(Ordre::QuelCase);
          QVERIFY(!visibles<QuelCase>().isEmpty());
          visibles<QuelCase>()[0]->close();
        }
      }
      QVERIFY2(aucuneFenetre(), qPrintable(QString::number(etape)));
    }
  }

  // ---- The driver --------------------------------------------------------------------

  void theDriverPrintsThePlanAndTheStart() {
    ecritModules(QStringLiteral("[Modules]\r\nGenere=web\r\nMCD=/opt/zo/zoconcept\r\n"));
    auto r = EnvironnementTest::lanceDriver({QStringLiteral("launcher-plan")});
    QCOMPARE(r.code, 0);
    const QStringList plan = r.sortie.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(plan.mid(0, 8), QStringList({QStringLiteral("Zo Case - Génération Web"), QStringLiteral("Cde(0) 0"),
                                          QStringLiteral("Cde(1) 510"), QStringLiteral("Cde(3) 1020"),
                                          QStringLiteral("Cde(5) 1530"), QStringLiteral("Cde(6) 2040"),
                                          QStringLiteral("Cde(7) 2550"), QStringLiteral("Cde(8) 3060")}));
    QVERIFY(plan.contains(QStringLiteral("&Web...")));
    QVERIFY(!plan.contains(QStringLiteral("&Physique...")));
    QVERIFY(!plan.contains(QStringLiteral("&Prototype...")));

    const QString modele = QDir(modeles()).filePath(QStringLiteral("pilote x"));
    r = EnvironnementTest::lanceDriver({QStringLiteral("lance"), QStringLiteral("1"), modele});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.sortie, QStringLiteral("/opt/zo/zoconcept\n") + modele + QStringLiteral(".MCD\n"));
    QCOMPARE(QFileInfo(modele + QStringLiteral(".MCD")).size(), 0);
  }
};

ZO_TEST_MAIN(TstLanceur)
#include "tst_lanceur.moc"
