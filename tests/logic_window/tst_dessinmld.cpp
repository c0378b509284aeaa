// The logical editor's main window, offscreen, driven by real mouse events
// and the scripted platform: the tools on the canvas, the questions before
// work could be lost, the import's merge question, the program starts, and
// the road from ZoConcept's generation to a schema script.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <memory>

#include "aide.h"
#include "cadre.h"
#include "demarrage.h"
#include "dessin.h"
#include "environnement.h"
#include "intro.h"
#include "outilscanevas.h"
#include "principal.h"
#include "profil.h"
#include "souris.h"

using namespace zo;
using namespace zo::logique;
using namespace zo::logique::test;
using namespace zo::test;

namespace {

const QString kQuestion = QStringLiteral("Vous n'avez pas enregistré votre modèle. Enregistrer maintenant ?");
const QString kPanoramique = QStringLiteral("Vous ètes en Vue Panoramique\rImpossible de Sauvegarder !");
const QString kNum = entree(QStringLiteral("NUM_CLIENT"), QStringLiteral("Num "), QStringLiteral("6"),
                            QStringLiteral("**"), QStringLiteral("Numéro du client"));

std::unique_ptr<Dessin> ouvre(const QString &ligneCommande = QString()) {
  auto d = std::make_unique<Dessin>(etapesDemarrage(ligneCommande));
  d->show();
  QCoreApplication::processEvents();
  return d;
}

// Tools 1 pointer .. 4 set, clicked on the palette.
void outil(Dessin &d, int k) { cliquePalette(d, 345 + 480 * (k - 1)); }

// A record drawn with the record tool at a canvas point (multiples of 15
// twips fall on whole pixels).
int dessineRecord(Dessin &d, double x, double y) {
  outil(d, 3);
  clic(d, x, y);
  return d.modele.NbRecords;
}

QPointF centre(const BoiteRecord &b) { return {b.Left + b.Width / 2, b.Top + b.Height / 2}; }

void ecritReglage(const char *cle, const QString &valeur) {
  QVERIFY(EcritCle(QStringLiteral("Logique"), QString::fromLatin1(cle), valeur));
}

}  // namespace

class TstDessinMLD : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void recordToolNamesTheModelAndEnablesItsCommands() {
    EnvironnementTest env;
    for (const char *cle : {"Physique", "Maquette", "Prototype"}) ecritReglage(cle, QStringLiteral("programme"));
    auto d = ouvre();
    QCOMPARE(d->windowTitle(), QStringLiteral("Zo Case Logique"));
    for (QAction *a : {d->aM1[FichierEnregistrer], d->aM1[FichierImprimer], d->aM1[FichierGenererScript],
                       d->am3[kDictionnaireMaquettage], d->am3[kDictionnairePrototype]})
      QVERIFY(!a->isEnabled());
    dessineRecord(*d, 1500, 1200);
    dessineRecord(*d, 4500, 3000);
    const ModeleMLD &m = d->modele;
    QCOMPARE(int(m.NbRecords), 2);
    QCOMPARE(m.record[1].Caption, QStringLiteral("Objet1"));
    QCOMPARE(m.record[2].Caption, QStringLiteral("Objet2"));
    QCOMPARE(QPointF(m.record[1].Left, m.record[1].Top), QPointF(1500, 1200));
    QCOMPARE(QPointF(m.record[2].Left, m.record[2].Top), QPointF(4500, 3000));
    QCOMPARE(Trim(m.NomModele), QStringLiteral("Modele1.MLD"));
    QCOMPARE(d->windowTitle(), QStringLiteral("Zo Case Logique - Modele1.MLD "));
    for (QAction *a : {d->aM1[FichierEnregistrer], d->aM1[FichierImprimer], d->aM1[FichierDossier],
                       d->aM1[FichierExporter], d->aM1[FichierGenererMCD], d->aM1[FichierGenererScript],
                       d->am3[kDictionnaireMaquettage], d->am3[kDictionnairePrototype]})
      QVERIFY2(a->isEnabled(), qPrintable(a->text()));
    for (int k : {2, 3, 4, 15}) QVERIFY(d->st[k]->isEnabled());
    QVERIFY(m.ModeleModifie);
  }

  // The set tool from one box to the other, then the same pair again,
  // either way.
  void setToolJoinsTwoBoxesOnce() {
    EnvironnementTest env;
    ecritReglage("Tendu", QStringLiteral("oui"));
    auto d = ouvre();
    ModeleMLD &m = d->modele;
    const int a = dessineRecord(*d, 1500, 1200);
    const int b = dessineRecord(*d, 6000, 4500);
    attributs(m, a, kNum);
    outil(*d, 4);
    const QPointF ca = centre(m.record[a]), cb = centre(m.record[b]);
    clic(*d, ca.x(), ca.y());
    bouge(*d, 3000, 3000);
    bouge(*d, 3300, 3300);
    QVERIFY(d->canevas.Tire.Visible);
    clic(*d, cb.x(), cb.y());
    QCOMPARE(int(m.NbSets), 1);
    QVERIFY(!d->canevas.Tire.Visible);
    QCOMPARE(m.sets[1].Caption, QStringLiteral("Lien1"));
    const Set s = DecodeSet(m.sets[1].Tag);
    QCOMPARE(s.x3, qint32(arrondi((s.x1 + s.x2) / 2.0)));
    QCOMPARE(s.y3, qint32(arrondi((s.y1 + s.y2) / 2.0)));
    QCOMPARE(m.sets[1].Left + m.sets[1].Width / 2, double(s.x3));
    QCOMPARE(m.sets[1].Top + m.sets[1].Height / 2, double(s.y3));
    // The member shows its lines and its set follows its new centre.
    QCOMPARE(QPointF(s.x2, s.y2), QPointF(arrondi(centre(m.record[b]).x()), arrondi(centre(m.record[b]).y())));
    QString migree = kNum;
    migree[36] = QLatin1Char(' ');
    const QString lignes = lignesDe(m, b);
    QCOMPARE(lignes.size(), 90);
    QCOMPARE(lignes, migree);
    QCOMPARE(Mid(lignes, 36, 2), QStringLiteral("* "));

    for (auto [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
      const QPointF p = centre(m.record[x]), q = centre(m.record[y]);
      clic(*d, p.x(), p.y());
      clic(*d, q.x(), q.y());
      QCOMPARE(int(m.NbSets), 1);
      clic(*d, 20000, 20000);  // the bare canvas ends the set begun
      QVERIFY(!d->canevas.SetEnCours);
    }
  }

  // A dragged box takes its sets along, the bend point back on the
  // midpoint while "&Liens tendus" is checked; a drop on another box moves
  // nothing.
  void draggedBoxTakesItsSets() {
    EnvironnementTest env;
    ecritReglage("Tendu", QStringLiteral("OUI"));
    auto d = ouvre();
    ModeleMLD &m = d->modele;
    const int a = dessineRecord(*d, 1500, 1500);
    const int b = dessineRecord(*d, 6000, 1500);
    const int c = dessineRecord(*d, 1500, 6000);
    outil(*d, 4);
    for (int j : {b, c}) {
      clic(*d, centre(m.record[a]).x(), centre(m.record[a]).y());
      clic(*d, centre(m.record[j]).x(), centre(m.record[j]).y());
    }
    QCOMPARE(int(m.NbSets), 2);
    outil(*d, 1);
    m.ModeleModifie = false;
    glisse(*d, 1800, 1800, 3300, 3600);  // grabbed 300,300 inside the box
    QCOMPARE(QPointF(m.record[a].Left, m.record[a].Top), QPointF(3000, 3300));
    QVERIFY(m.ModeleModifie);
    const QPointF ca = centre(m.record[a]);
    for (int k = 1; k <= 2; ++k) {
      const Set lu = DecodeSet(m.sets[k].Tag);
      QCOMPARE(QPointF(lu.x1, lu.y1), QPointF(arrondi(ca.x()), arrondi(ca.y())));
      QCOMPARE(lu.x3, qint32(arrondi((lu.x1 + lu.x2) / 2.0)));
      QCOMPARE(m.trait1[k].X1, double(lu.x1));
    }
    glisse(*d, 3300, 3600, 6300, 1800);  // onto box b
    QCOMPARE(QPointF(m.record[a].Left, m.record[a].Top), QPointF(3000, 3300));

    // A label dragged with the pointer: the bend point follows it.
    const LabelSet &l = m.sets[1];
    const QPointF cl(l.Left + l.Width / 2, l.Top + l.Height / 2);
    glisse(*d, cl.x(), cl.y(), cl.x() + 1500, cl.y() + 3000);
    const Set lu = DecodeSet(l.Tag);
    QCOMPARE(lu.x3, qint32(arrondi(l.Left + l.Width / 2)));
    QCOMPARE(m.trait1[1].X2, double(lu.x3));
    QCOMPARE(m.trait2[1].Y1, double(lu.y3));
  }

  // A lasso drawn from the lower right to the upper left selects the
  // boxes wholly inside and the sets whose two ends lie inside.
  void lassoFromLowerRight() {
    EnvironnementTest env;
    auto d = ouvre();
    ModeleMLD &m = d->modele;
    const int a = dessineRecord(*d, 1500, 1500);
    const int b = dessineRecord(*d, 4500, 1500);
    const int dehors = dessineRecord(*d, 6000, 1500);
    outil(*d, 4);
    for (auto [x, y] : {std::pair{a, b}, std::pair{b, dehors}}) {
      clic(*d, centre(m.record[x]).x(), centre(m.record[x]).y());
      clic(*d, centre(m.record[y]).x(), centre(m.record[y]).y());
    }
    outil(*d, 2);
    presse(*d, 6300, 3000);
    bouge(*d, 3000, 2000);
    bouge(*d, 1200, 1200);
    lache(*d, 1200, 1200);
    QVERIFY(m.estSelectionne(a) && m.estSelectionne(b) && !m.estSelectionne(dehors));
    QCOMPARE(m.sets[1].BorderStyle, 1);
    QCOMPARE(m.sets[2].BorderStyle, 0);
    QVERIFY(d->canevas.Lasso.Visible);
    QVERIFY(d->aM2[kEditerCouper]->isEnabled() && d->st[kBarreCouper]->isEnabled() &&
            !d->aM2[kEditerEffacer]->isEnabled());
    // A press on one box with the lasso selects it alone.
    clic(*d, 6300, 1800);
    QVERIFY(m.estSelectionne(dehors) && !m.estSelectionne(a));
    QVERIFY(d->aM2[kEditerEffacer]->isEnabled());
  }

  void doubleClickOpensTheRecordDialogWithThePointerOnly() {
    EnvironnementTest env;
    auto d = ouvre();
    dessineRecord(*d, 1500, 1500);
    QList<int> ouverts;
    d->canevas.ouvreRecord = [&](int i) { ouverts << i; };
    for (int k : {2, 3, 4, 1}) {
      outil(*d, k);
      QTest::mouseDClick(d->cadre, Qt::LeftButton, {}, px(1800, 1800));
      attendDoubleClic();
    }
    QCOMPARE(ouverts, QList<int>{1});
  }

  // Closing the window or "&Nouveau": the questions asked, and whether the
  // work goes on.
  void saveQuestionAndQuit_data() {
    QTest::addColumn<bool>("panoramique");
    QTest::addColumn<bool>("modifie");
    QTest::addColumn<QList<int>>("reponses");
    QTest::addColumn<bool>("fichier");     // the save dialog chooses a file
    QTest::addColumn<QStringList>("textes");  // the boxes shown
    QTest::addColumn<bool>("quitte");
    QTest::addColumn<bool>("nouveau");  // "&Nouveau" goes on
    const QStringList question{kQuestion}, pano{kPanoramique};
    QTest::newRow("saved") << false << false << QList<int>{} << false << QStringList{} << true << true;
    QTest::newRow("modified, No") << false << true << QList<int>{vbNo} << false << question << true << true;
    QTest::newRow("modified, Cancel") << false << true << QList<int>{vbCancel} << false << question << false << false;
    QTest::newRow("modified, Yes, dialog cancelled")
        << false << true << QList<int>{vbYes} << false << question << false << false;
    QTest::newRow("modified, Yes, saved") << false << true << QList<int>{vbYes} << true << question << true << true;
    // The panoramic view cannot save: a modified model comes back to the
    // view after the warning, and always stops "&Nouveau".
    QTest::newRow("panoramic modified, OK") << true << true << QList<int>{vbOK} << false << pano << false << false;
    QTest::newRow("panoramic modified, Cancel") << true << true << QList<int>{vbCancel} << false << pano << false << false;
    QTest::newRow("panoramic saved, Cancel") << true << false << QList<int>{vbCancel} << false << pano << true << true;
  }
  void saveQuestionAndQuit() {
    QFETCH(bool, panoramique);
    QFETCH(bool, modifie);
    QFETCH(QList<int>, reponses);
    QFETCH(bool, fichier);
    QFETCH(QStringList, textes);
    QFETCH(bool, quitte);
    QFETCH(bool, nouveau);
    for (bool parNouveau : {false, true}) {
      EnvironnementTest env;
      PlateformeScriptee &p = env.plateforme();
      auto d = ouvre();
      dessineRecord(*d, 1500, 1500);
      const QString travail = d->modele.cheminFichierAttributs();
      QVERIFY(QFile::exists(travail));
      d->modele.ModeleModifie = modifie;
      d->modele.NiveauZoom = panoramique ? 0 : 1;
      for (int r : reponses) p.reponses.enqueue(r);
      if (fichier) p.fichiers.enqueue(env.chemin(QStringLiteral("sauve.mld")));
      if (parNouveau)
        d->M1_Click(0);
      else
        QCOMPARE(d->close(), quitte);
      QStringList vus;
      for (const auto &msg : p.messages) vus << msg.texte;
      QCOMPARE(vus, textes);
      for (const auto &msg : p.messages) {
        const bool pano = msg.texte == kPanoramique;
        QCOMPARE(msg.style, pano ? vbOKCancel + vbCritical : vbYesNoCancel + vbQuestion);
        QCOMPARE(msg.titre, pano ? QStringLiteral("ATTENTION !") : QString());
      }
      QCOMPARE(QFile::exists(env.chemin(QStringLiteral("sauve.mld"))), fichier);
      if (parNouveau) {
        // The command goes on (the model emptied) where quitting would.
        QCOMPARE(d->modele.NbRecords == 0, nouveau);
        QCOMPARE(d->windowTitle() == QStringLiteral("Zo Case Logique"), nouveau);
        continue;
      }
      QCOMPARE(d->sessionTerminee(), quitte);
      QCOMPARE(d->isVisible(), !quitte);
      QCOMPARE(QFile::exists(travail), !quitte);
      // Work kept on screen is still marked unsaved.
      if (!quitte) QCOMPARE(d->modele.ModeleModifie, modifie);
    }
  }

  // A modified model: Yes merges, No saves or drops it first, Cancel stops;
  // a merge given up in the file dialog keeps the model marked modified.
  void importMergeQuestion_data() {
    QTest::addColumn<QList<int>>("reponses");
    QTest::addColumn<bool>("choisit");
    QTest::addColumn<int>("records");
    QTest::addColumn<bool>("modifie");
    QTest::newRow("Yes, merged") << QList<int>{vbYes} << true << 3 << true;
    QTest::newRow("Yes, then Cancel") << QList<int>{vbYes} << false << 1 << true;
    QTest::newRow("No, No: emptied") << QList<int>{vbNo, vbNo} << true << 2 << true;
    QTest::newRow("No, Cancel") << QList<int>{vbNo, vbCancel} << true << 1 << true;
    QTest::newRow("Cancel") << QList<int>{vbCancel} << true << 1 << true;
  }
  void importMergeQuestion() {
    QFETCH(QList<int>, reponses);
    QFETCH(bool, choisit);
    QFETCH(int, records);
    QFETCH(bool, modifie);
    EnvironnementTest env;
    const QString texte = env.chemin(QStringLiteral("deux.txt"));
    {
      ModeleMLD source;
      EtatDessin e(source);
      CanevasMLD c(source, e);
      record(c, QStringLiteral("CLIENT"), 100, 100);
      record(c, QStringLiteral("PRODUIT"), 3000, 100);
      source.CheminModele = texte;
      QVERIFY(source.ExporteTexteMLD());
    }
    PlateformeScriptee &p = env.plateforme();
    auto d = ouvre();
    dessineRecord(*d, 6000, 3000);
    for (int r : reponses) p.reponses.enqueue(r);
    if (choisit) p.fichiers.enqueue(texte);
    d->M1_Click(8);
    QCOMPARE(p.messages.first().texte, QStringLiteral("Voulez vous fusionner\navec le modèle en cours ?"));
    QCOMPARE(p.messages.first().style, vbYesNoCancel + vbQuestion);
    int vivants = 0;
    for (int i = 1; i <= d->modele.NbRecords; ++i) vivants += d->modele.record[i].Visible;
    QCOMPARE(vivants, records);
    QCOMPARE(d->modele.ModeleModifie, modifie);
  }

  // petit.mld with its first record CLIENT under the palette's designed
  // place, opened from the command line and with "&Ouvrir...": the palette
  // stands clear of every box, in view, and still chooses the tools.
  void openedModelLeavesThePaletteClearOfItsBoxes() {
    EnvironnementTest env;
    QList<FicheMLD> fiches = decodeFichesMLD(
        EnvironnementTest::litOctets(EnvironnementTest::fixture(QStringLiteral("logic_dossier/petit.mld"))));
    QVERIFY(!fiches.isEmpty());
    QCOMPARE(fiches.first().nomRecord.trimmed(), QStringLiteral("CLIENT"));
    fiches.first().gauche = 600;
    fiches.first().haut = 900;
    const QString mld = env.chemin(QStringLiteral("petit.mld"));
    QVERIFY(EnvironnementTest::ecritOctets(mld, encodeFichesMLD(fiches)));
    const auto verifie = [](Dessin &d) {
      const ModeleMLD &m = d.modele;
      const QRectF palette(d.canevas.Image1Left, d.canevas.Image1Top, CanevasMLD::kLargeurPalette,
                           CanevasMLD::kHauteurPalette);
      QCOMPARE(int(m.NbRecords), 2);
      QCOMPARE(QPointF(m.record[1].Left, m.record[1].Top), QPointF(600, 900));
      for (int i = 1; i <= m.NbRecords; ++i) {
        const BoiteRecord &b = m.record[i];
        QVERIFY2(!palette.intersects({b.Left, b.Top, b.Width, b.Height}), qPrintable(b.Caption));
      }
      QVERIFY(d.canevas.zoneVue().contains(palette));
      QCOMPARE(d.Image1->pos(), px(palette.left(), palette.top()));
      QVERIFY(d.Image1->isVisible());
      outil(d, 3);
      QCOMPARE(int(m.OUTIL), int(kOutilRecord));
      outil(d, 1);
    };
    auto d = ouvre(mld);
    verifie(*d);
    // Dragged back to its designed place with the right button, over
    // CLIENT: it stays there until a model is opened.
    const QPointF avant(d->canevas.Image1Left, d->canevas.Image1Top);
    QTest::mousePress(d->Image1, Qt::RightButton, {}, px(300, 300));
    QTest::mouseMove(d->Image1, px(600, 600));
    QTest::mouseRelease(d->Image1, Qt::RightButton, {}, px(450 - avant.x(), 615 - avant.y()));
    d->rafraichit();
    QCOMPARE(QPointF(d->canevas.Image1Left, d->canevas.Image1Top), QPointF(150, 315));
    env.plateforme().fichiers.enqueue(mld);
    d->M1_Click(FichierOuvrir);
    verifie(*d);
  }

  // Without unsaved changes the file's objects are added with no question.
  void importIntoASavedModelAddsWithoutAQuestion() {
    EnvironnementTest env;
    const QString texte = env.chemin(QStringLiteral("un.txt"));
    {
      ModeleMLD source;
      EtatDessin e(source);
      CanevasMLD c(source, e);
      record(c, QStringLiteral("CLIENT"), 100, 100);
      source.CheminModele = texte;
      QVERIFY(source.ExporteTexteMLD());
    }
    auto d = ouvre();
    dessineRecord(*d, 6000, 3000);
    d->modele.ModeleModifie = false;
    env.plateforme().fichiers.enqueue(texte);
    d->M1_Click(8);
    QVERIFY(env.plateforme().messages.isEmpty());
    QCOMPARE(int(d->modele.NbRecords), 2);
  }

  // The programs get the model file's full path as one argument, from a
  // folder with a blank in its name; after the prototype workbench has
  // started ZoLogic ends, a failed start is told and changes nothing.
  void programStarts() {
    EnvironnementTest env;
    const QString dossier = env.chemin(QStringLiteral("mes modeles"));
    QVERIFY(QDir().mkpath(dossier));
    ecritReglage("Physique", QStringLiteral("zophysiq"));
    ecritReglage("Maquette", QStringLiteral("zomaq"));
    ecritReglage("Prototype", QStringLiteral("zoproto -g"));
    PlateformeScriptee &p = env.plateforme();
    auto d = ouvre();
    dessineRecord(*d, 1500, 1500);
    // Never saved: the guarded question, then NomModele in the folder the
    // program started in. No goes on without saving and the model stays
    // unsaved: the next command (here "&Générer MCD...") asks again.
    p.reponses.enqueue(vbNo);
    d->M1_Click(11);
    QCOMPARE(p.messages.size(), 1);
    QCOMPARE(p.lancements.size(), 1);
    QCOMPARE(p.lancements[0].programme, QStringLiteral("zophysiq"));
    QCOMPARE(p.lancements[0].arguments, QStringList{QDir(dossierDeDepart()).filePath(QStringLiteral("Modele1.MLD"))});
    QVERIFY(d->modele.ModeleModifie);
    p.reponses.enqueue(vbCancel);
    d->M1_Click(10);
    QCOMPARE(p.messages.size(), 2);
    QCOMPARE(p.messages[1].texte, kQuestion);
    QVERIFY(d->modele.ModeleModifie);

    const QString fichier = QDir(dossier).filePath(QStringLiteral("gestion.mld"));
    p.fichiers.enqueue(fichier);
    d->M1_Click(2);
    QVERIFY(QFile::exists(fichier));
    d->st_Click(4);
    QCOMPARE(p.lancements.last().programme, QStringLiteral("zomaq"));
    QCOMPARE(p.lancements.last().arguments, QStringList{fichier});

    p.lancementReussi = false;
    p.messages.clear();
    d->m3_Click(5);
    QCOMPARE(p.messages.size(), 1);
    QVERIFY(p.messages[0].texte.contains(QStringLiteral("zoproto")));
    QCOMPARE(p.messages[0].style, int(vbExclamation));
    QCOMPARE(p.messages[0].titre, QStringLiteral("Erreur !"));
    QVERIFY(!d->sessionTerminee() && d->isVisible());

    const QString travail = d->modele.cheminFichierAttributs();
    p.lancementReussi = true;
    d->st_Click(15);
    QCOMPARE(p.lancements.last().programme, QStringLiteral("zoproto"));
    QCOMPARE(p.lancements.last().arguments, QStringList({QStringLiteral("-g"), fichier}));
    QVERIFY(d->sessionTerminee());
    QVERIFY(!QFile::exists(travail));
  }

  void helpFormFollowsTheWording() {
    EnvironnementTest env;
    for (bool codasyl : {true, false}) {
      Aide a(codasyl);
      QCOMPARE(a.objectName(), codasyl ? QStringLiteral("Aide") : QStringLiteral("Aide2"));
      QCOMPARE(a.windowTitle(), QStringLiteral("Aide"));
      QCOMPARE(a.a1->text(), QStringLiteral("&Ok"));
      QCOMPARE(a.Etiquette[4]->text(),
               codasyl ? QStringLiteral("Vous pouvez aussi sélectionner l'icône \"Record\" afin de poser des records dans votre modèle.")
                       : QStringLiteral("Vous pouvez aussi sélectionner l'icône \"Table\" afin de poser des tables dans votre modèle."));
      QCOMPARE(a.Etiquette[6]->text(),
               codasyl ? QStringLiteral("Enfin, vous pouvez tracer des \"Sets\" entre les records.")
                       : QStringLiteral("Enfin, vous pouvez tracer des \"Jointures\" entre les tables."));
      for (int i = 1; i <= 4; ++i) QVERIFY(a.Image[i]);
    }
  }

  // ZoConcept's generation opens in zologic started with its path; a
  // record moved, saved, a set drawn by the driver, and the schema
  // generator reads the result.
  void mainRoad() {
    EnvironnementTest env;
    const QString mcd = env.chemin(QStringLiteral("gestion.mcd"));
    QVERIFY(QFile::copy(EnvironnementTest::fixture(QStringLiteral("concept_generation/relation_table/model.mcd")), mcd));
    const auto genere = EnvironnementTest::lanceDriver({QStringLiteral("mcd2mld"), mcd, QStringLiteral("GESTION")});
    QCOMPARE(genere.code, 0);
    const QString mld = genere.sortie.trimmed();
    QVERIFY2(QFile::exists(mld), qPrintable(mld));

    demarreZoLogic(mld);
    QCoreApplication::processEvents();
    Dessin *d = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
      if (auto *x = qobject_cast<Dessin *>(w)) d = x;
      QVERIFY(!(qobject_cast<Intro *>(w) && w->isVisible()));
    }
    QVERIFY(d);
    QCOMPARE(d->windowTitle(), QStringLiteral("Zo Case Logique - GESTION.MLD"));
    QVERIFY(!d->aM4[kOptionsAfficheAttributs]->isChecked());
    ModeleMLD &m = d->modele;
    QCOMPARE(int(m.NbRecords), 3);
    QCOMPARE(m.record[1].Caption, QStringLiteral("CLIENT"));
    QVERIFY(!m.ModeleModifie);

    outil(*d, 1);
    glisse(*d, 1200, 1200, 1500, 9000);  // CLIENT, grabbed 200,200 inside
    QCOMPARE(QPointF(m.record[1].Left, m.record[1].Top), QPointF(1300, 8800));
    const QString sauve = env.chemin(QStringLiteral("deplace.mld"));
    env.plateforme().fichiers.enqueue(sauve);
    d->M1_Click(2);
    QVERIFY(!m.ModeleModifie);
    QCOMPARE(d->windowTitle(), QStringLiteral("Zo Case Logique - deplace.mld"));
    env.plateforme().reponses.enqueue(vbYes);
    d->close();
    QCoreApplication::processEvents();

    const QString relie = env.chemin(QStringLiteral("relie.mld"));
    QCOMPARE(EnvironnementTest::lanceDriver({QStringLiteral("mld-set"), sauve, QStringLiteral("CLIENT"),
                                             QStringLiteral("PRODUIT"), relie})
                 .code,
             0);
    const auto deja = EnvironnementTest::lanceDriver(
        {QStringLiteral("mld-set"), relie, QStringLiteral("produit"), QStringLiteral("client"), env.chemin(QStringLiteral("x.mld"))});
    QCOMPARE(deja.code, 1);
    QVERIFY(deja.erreurs.contains(QStringLiteral("déjà reliés")));
    QVERIFY(!QFile::exists(env.chemin(QStringLiteral("x.mld"))));

    const auto dump = EnvironnementTest::lanceDriver({QStringLiteral("mld-dump"), relie});
    QVERIFY(dump.sortie.contains(QStringLiteral("1|CLIENT|8800|1300|")));
    QVERIFY(dump.sortie.contains(QStringLiteral("2|CLIENT|PRODUIT|")));
    QVERIFY(dump.sortie.contains(QStringLiteral("|Lien3|")));
    QVERIFY(dump.sortie.contains(QStringLiteral("3|PRODUIT|NUM_CLI|Num|6|* |")));

    const QString sql = env.chemin(QStringLiteral("gestion.sql"));
    QCOMPARE(EnvironnementTest::lanceDriver({QStringLiteral("script"), QStringLiteral("Oracle"), relie, sql}).code, 0);
    const QString script = QString::fromLatin1(EnvironnementTest::litOctets(sql));
    for (const char *t : {"CLIENT", "PRODUIT", "COMMANDER", "NUM_CLI"})
      QVERIFY2(script.contains(QString::fromLatin1(t)), t);
  }
};

ZO_TEST_MAIN(TstDessinMLD)
#include "tst_dessinmld.moc"
