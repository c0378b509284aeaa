// The ZoConcept main window: the command states, quitting with the save
// question, the panoramic warning, the [Conceptuel] settings, the toolbar
// tip, the File menu's failures, the tool help, the start from a command
// line, and the window restored from maximised on a small screen.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include "aide.h"
#include "cadreecran.h"
#include "couleurs.h"
#include "genere.h"
#include "intro.h"
#include "fichemcd.h"
#include "outilstest.h"
#include "principal.h"
#include "programme.h"
#include "texte.h"
#include "twips.h"

using namespace Qt::StringLiterals;

using namespace zo;
using namespace zo::mcd;
using namespace zo::mcd::test;

namespace {

const QString kQuestion = QStringLiteral("Vous n'avez pas enregistré votre modèle. Enregistrer maintenant ?");
const QString kPanoramique = QStringLiteral("Vous ètes en Vue Panoramique\rImpossible de Sauvegarder !");

// A one-individu model saved by the store itself.
void ecritModele(const QString &chemin) {
  ModeleConceptuel m;
  EtatDessin etat;
  CanevasMCD c(m, etat);
  m.CreeFichiersTravail();
  c.MT_Click(3);
  c.cadre_MouseMove(3000, 3000);
  c.cadre_Click();
  m.CheminModele = chemin;
  QVERIFY(m.SauveModele());
}

// A one-individu model with an identifier, ready for generation.
void ecritModeleIdentifie(const QString &chemin) {
  ModeleConceptuel m;
  EtatDessin etat;
  CanevasMCD c(m, etat);
  m.CreeFichiersTravail();
  c.MT_Click(3);
  c.cadre_MouseMove(3000, 3000);
  c.cadre_Click();
  EntreePropriete e;
  e.nom = QStringLiteral("Numero");
  e.format = QStringLiteral("Num ");
  e.longueur = QStringLiteral("6");
  e.identifiant = QStringLiteral("*");
  m.ChargeProprietesIndividu(1);
  m.Texte1[1].Tag += e.texte();
  m.RangeProprietesIndividu(1);
  m.CheminModele = chemin;
  QVERIFY(m.SauveModele());
}

// The canvas's individu tool clicked once on the empty canvas.
void dessineUnIndividu(Dessin &d) {
  outil(d, 3);
  clic(d, 3000, 3000);
}

}  // namespace

class TstDessin : public QObject {
  Q_OBJECT
  EnvironnementTest env_;

 private Q_SLOTS:
  void init() {
    env_.plateforme().oublie();
    QFile::remove(cheminPreferences());
  }

  // The window opens maximised; restored, the window manager gives it back
  // the size the program gave it (1024 x 768), larger than this screen (the
  // offscreen one is 800 x 600): it is fitted inside the available area, its
  // bottom scroll bar and its frame in sight.
  void aRestoredWindowFitsTheScreen() {
    gardeCadresSurEcran();
    auto d = ouvreDessin();
    QVERIFY(d->windowState() & Qt::WindowMaximized);
    const QRect zone = d->screen()->availableGeometry();
    QVERIFY(zone.width() < 1024 || zone.height() < 768);
    d->setWindowState(Qt::WindowNoState);
    d->resize(1024, 768);
    QCoreApplication::processEvents();
    QVERIFY(!(d->windowState() & Qt::WindowMaximized));
    QVERIFY2(zone.contains(d->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3 x %4")
                                                                .arg(d->frameGeometry().x())
                                                                .arg(d->frameGeometry().y())
                                                                .arg(d->frameGeometry().width())
                                                                .arg(d->frameGeometry().height())));
    QVERIFY(d->barreH->isVisible());
    QVERIFY(zone.contains(QRect(d->barreH->mapToGlobal(QPoint()), d->barreH->size())));
  }

  void commandStates_data() {
    QTest::addColumn<QString>("moment");
    QTest::addColumn<bool>("fichier");      // Save, Print, Dossier, Export, Generate with st(2..4)
    QTest::addColumn<bool>("proprietes");   // "Affiche &propriétés" checked
    QTest::newRow("empty model at start") << "debut" << false << true;
    QTest::newRow("after a load") << "charge" << true << false;
    QTest::newRow("first object of an unnamed model") << "objet" << true << true;
  }
  void commandStates() {
    QFETCH(QString, moment);
    QFETCH(bool, fichier);
    QFETCH(bool, proprietes);
    QString chemin;
    if (moment == QLatin1String("charge")) {
      chemin = env_.chemin(QStringLiteral("etat.mcd"));
      ecritModele(chemin);
    }
    auto d = ouvreDessin(chemin);
    if (moment == QLatin1String("objet")) dessineUnIndividu(*d);
    const auto actif = [&](int i) { return d->aM1[i]->isEnabled(); };
    for (int i : {0, 1, 8, 12}) QVERIFY2(actif(i), qPrintable(d->aM1[i]->text()));
    for (int i : {2, 4, 5, 7, 10}) QVERIFY2(actif(i) == fichier, qPrintable(d->aM1[i]->text()));
    for (int k : {0, 1, 8, 12}) QVERIFY2(d->st[k]->isEnabled(), qPrintable(QString::number(k)));
    for (int k : {2, 3, 4}) QCOMPARE(d->st[k]->isEnabled(), fichier);
    for (int k : {5, 6, 7, 9}) QVERIFY(!d->st[k]->isEnabled());
    QVERIFY(d->aM4[kOptionsZoomAvant]->isEnabled() && !d->aM4[kOptionsZoomArriere]->isEnabled());
    QVERIFY(d->aM4[kOptionsOutils]->isEnabled() && d->aM4[kOptionsOutils]->isChecked() && d->Image1->isVisible());
    QVERIFY(d->aM4[kOptionsAfficheProprietes]->isEnabled() && d->st[kBarreProprietes]->isEnabled());
    QCOMPARE(d->aM4[kOptionsAfficheProprietes]->isChecked(), proprietes);
    QCOMPARE(d->windowTitle(), moment == QLatin1String("debut")   ? QStringLiteral("Zo Case Conception")
                               : moment == QLatin1String("charge") ? QStringLiteral("Zo Case Conception - etat.mcd")
                                                                   : QStringLiteral("Zo Case Conception - Modele1.mcd"));
    if (moment == QLatin1String("objet")) {
      // A second object changes nothing.
      clic(*d, 6000, 3000);
      QCOMPARE(Trim(d->modele.NomModele), QStringLiteral("Modele1.mcd"));
    }
  }

  // Closing the window (or "&Quitter") with a modified model asks the save
  // question; each answer does what it says.
  void quittingAsksToSave_data() {
    QTest::addColumn<int>("reponse");
    QTest::addColumn<bool>("choisitFichier");
    QTest::addColumn<bool>("parMenu");
    QTest::addColumn<bool>("termine");
    QTest::addColumn<bool>("enregistre");
    QTest::newRow("Yes, then a file") << int(vbYes) << true << false << true << true;
    QTest::newRow("Yes, then Cancel in the dialog") << int(vbYes) << false << true << false << false;
    QTest::newRow("No") << int(vbNo) << false << true << true << false;
    QTest::newRow("Cancel") << int(vbCancel) << false << false << false << false;
  }
  void quittingAsksToSave() {
    QFETCH(int, reponse);
    QFETCH(bool, choisitFichier);
    QFETCH(bool, parMenu);
    QFETCH(bool, termine);
    QFETCH(bool, enregistre);
    auto d = ouvreDessin();
    dessineUnIndividu(*d);
    const QString travail = d->modele.cheminFichierTravail(QLatin1Char('i'));
    QVERIFY(QFile::exists(travail));
    const QString fichier = env_.chemin(QStringLiteral("quitte.mcd"));
    QFile::remove(fichier);
    PlateformeScriptee &p = env_.plateforme();
    p.oublie();
    p.reponses.enqueue(reponse);
    if (choisitFichier) p.fichiers.enqueue(fichier);
    if (parMenu)
      d->aM1[FichierQuitter]->trigger();
    else
      d->close();
    QCOMPARE(p.messages.size(), 1);
    QCOMPARE(p.messages[0].texte, kQuestion);
    QCOMPARE(p.messages[0].style, int(vbYesNoCancel + vbQuestion));
    QCOMPARE(p.messages[0].titre, QString());  // the default title
    QCOMPARE(d->sessionTerminee(), termine);
    QCOMPARE(d->isVisible(), !termine);
    QCOMPARE(QFile::exists(fichier), enregistre);
    if (enregistre) {  // the drawn individu is in the file
      const QList<FicheMCD> fiches = decoupeFichesMCD(EnvironnementTest::litOctets(fichier));
      QCOMPARE(fiches.size(), 1);
      QCOMPARE(Trim(fiches[0].nom), QStringLiteral("Individu1"));
    }
    QCOMPARE(QFile::exists(travail), !termine);  // the work files go with the program
    QCOMPARE(d->modele.ModeleModifie, !termine);
  }

  void anUnmodifiedModelQuitsWithoutAQuestion() {
    auto d = ouvreDessin();
    d->close();
    QVERIFY(d->sessionTerminee());
    QVERIFY(env_.plateforme().messages.isEmpty());
  }

  void thePanoramicViewRefusesToSave() {
    {  // Quit: OK ends without saving, Cancel stays.
      for (const int reponse : {int(vbCancel), int(vbOK)}) {
        auto d = ouvreDessin();
        dessineUnIndividu(*d);
        d->modele.NiveauZoom = 0;
        env_.plateforme().oublie();
        env_.plateforme().reponses.enqueue(reponse);
        d->aM1[FichierQuitter]->trigger();
        QCOMPARE(env_.plateforme().messages.size(), 1);
        QCOMPARE(env_.plateforme().messages[0].texte, kPanoramique);
        QCOMPARE(env_.plateforme().messages[0].style, int(vbOKCancel + vbCritical));
        QCOMPARE(env_.plateforme().messages[0].titre, QStringLiteral("ATTENTION !"));
        QCOMPARE(d->sessionTerminee(), reponse == vbOK);
      }
    }
    {  // New: with unsaved changes, the warning only; without, the model is emptied.
      for (const bool modifie : {true, false}) {
        auto d = ouvreDessin();
        dessineUnIndividu(*d);
        d->modele.ModeleModifie = modifie;
        d->modele.NiveauZoom = 0;
        env_.plateforme().oublie();
        env_.plateforme().reponses.enqueue(vbCancel);
        d->aM1[FichierNouveau]->trigger();
        QCOMPARE(env_.plateforme().messages.size(), 1);
        QCOMPARE(d->modele.NbIndividus, modifie ? 1 : 0);
        if (!modifie) QCOMPARE(d->windowTitle(), QStringLiteral("Zo Case Conception"));
      }
    }
  }

  void settings_data() {
    QTest::addColumn<QStringList>("cles");  // key=value lines of [Conceptuel]
    QTest::addColumn<bool>("tendus");
    QTest::addColumn<bool>("barre");
    QTest::addColumn<QString>("mld");
    QTest::addColumn<QString>("max");
    QTest::newRow("no keys") << QStringList() << false << false << QString() << QString();
    QTest::newRow("all set") << QStringList({u"Max=4"_s, u"Tendu=oui"_s, u"MLD=  /opt/zo/zologic  "_s, u"Barre=Oui"_s}) << true
                             << true << "/opt/zo/zologic" << "4";
    QTest::newRow("other values") << QStringList({u"Tendu=Non"_s, u"Barre=non"_s}) << false << false << QString()
                                  << QString();
  }
  void settings() {
    QFETCH(QStringList, cles);
    QFETCH(bool, tendus);
    QFETCH(bool, barre);
    QFETCH(QString, mld);
    QFETCH(QString, max);
    for (const QString &c : cles)
      QVERIFY(EcritCle(QStringLiteral("Conceptuel"), c.section(QLatin1Char('='), 0, 0), c.section(QLatin1Char('='), 1)));
    auto d = ouvreDessin();
    QCOMPARE(d->aM4[kOptionsLiensTendus]->isChecked(), tendus);
    QCOMPARE(d->modele.fenetre.M4[kOptionsLiensTendus].Checked, tendus);
    QCOMPARE(d->aM4[kOptionsBarreIcones]->isChecked(), barre);
    QCOMPARE(d->smart->isVisible(), barre);
    QCOMPARE(d->etat.ProgrammeMLD, mld);
    QCOMPARE(Trim(d->etat.MaxLignesBoite), max);
    // The shown toolbar pushes the scroll bar and the canvas frame down.
    QCOMPARE(d->barreV->y(), barre ? pixels(480) : 0);
    QCOMPARE(d->Cadre1->y(), (barre ? pixels(480) : 0) - pixels(100));
    QCOMPARE(d->barreV->y() + d->barreV->height(), d->barreH->y() + pixels(15));
  }

  void toolbarTip() {
    EcritCle(QStringLiteral("Conceptuel"), QStringLiteral("Barre"), QStringLiteral("OUI"));
    auto d = ouvreDessin();
    const auto survole = [&](int k) {
      QTest::mouseMove(d->st[k], QPoint(5, 5));
      return d->Expl->isVisible() ? d->Expl->text() : QString();
    };
    QCOMPARE(survole(0), QStringLiteral("Nouveau"));
    QCOMPARE(survole(8), QStringLiteral("Zoom avant"));
    QCOMPARE(survole(10), QStringLiteral("Vue panoramique"));
    QCOMPARE(survole(12), QStringLiteral("Efface outils"));
    d->modele.fenetre.M4[kOptionsVuePanoramique].Caption = QStringLiteral("&Vue normale");
    d->modele.fenetre.M4[kOptionsOutils].Checked = false;
    QCOMPARE(survole(10), QStringLiteral("Vue normale"));
    QCOMPARE(survole(12), QStringLiteral("Affiche outils"));
    QTest::mouseMove(d->smart, QPoint(d->smart->width() - 3, 3));
    QVERIFY(!d->Expl->isVisible());
    survole(0);
    QTest::mouseClick(d->st[kBarreNouveau], Qt::LeftButton);  // "&Nouveau": hides the tip and runs
    QVERIFY(!d->Expl->isVisible());
  }

  void aFailedSaveOrExportKeepsTheModelModified() {
    auto d = ouvreDessin();
    dessineUnIndividu(*d);
    const QString introuvable = env_.chemin(QStringLiteral("absent/dossier/m.mcd"));
    for (int item : {2, 7}) {
      env_.plateforme().oublie();
      env_.plateforme().fichiers.enqueue(introuvable);
      d->aM1[item]->trigger();
      QCOMPARE(env_.plateforme().messages.size(), 1);
      QVERIFY(env_.plateforme().messages[0].texte.contains(introuvable));
      QVERIFY(d->modele.ModeleModifie);
      QCOMPARE(d->windowTitle(), QStringLiteral("Zo Case Conception - Modele1.mcd"));
    }
    // Cancel in a dialog ends the command without a word.
    env_.plateforme().oublie();
    d->aM1[FichierEnregistrer]->trigger();
    QVERIFY(env_.plateforme().messages.isEmpty());
    QVERIFY(d->modele.ModeleModifie);
  }

  void openProposesToSaveFirst() {
    const QString chemin = env_.chemin(QStringLiteral("autre.mcd"));
    ecritModele(chemin);
    auto d = ouvreDessin();
    dessineUnIndividu(*d);
    clic(*d, 6000, 3000);
    env_.plateforme().reponses.enqueue(vbCancel);
    d->aM1[FichierOuvrir]->trigger();
    QCOMPARE(d->modele.NbIndividus, 2);
    env_.plateforme().reponses.enqueue(vbNo);
    env_.plateforme().fichiers.enqueue(chemin);
    d->aM1[FichierOuvrir]->trigger();
    QCOMPARE(d->modele.NbIndividus, 1);
    QVERIFY(!d->modele.ModeleModifie);
    QCOMPARE(d->windowTitle(), QStringLiteral("Zo Case Conception - autre.mcd"));
  }

  // Importer with two text files named alike but for case: the one picked
  // by its exact name is imported, also when the other is newer; a name
  // spelt as neither imports the newer, and the user is told which.
  void importingOneOfTwinsImportsTheOneChosen_data() {
    QTest::addColumn<QString>("choisi");
    QTest::addColumn<QString>("importe");
    QTest::addColumn<int>("individus");
    QTest::newRow("the older, spelt exactly") << u"Jumeau.txt"_s << u"Jumeau.txt"_s << 2;
    QTest::newRow("the newer, spelt exactly") << u"jumeau.TXT"_s << u"jumeau.TXT"_s << 1;
    QTest::newRow("spelt as neither") << u"JUMEAU.txt"_s << u"jumeau.TXT"_s << 1;
  }
  void importingOneOfTwinsImportsTheOneChosen() {
    QFETCH(QString, choisi);
    QFETCH(QString, importe);
    QFETCH(int, individus);
    const QString dossier = env_.dossierNeuf(u"jumeaux"_s);
    const auto ligne = [](const char *nom, int x) {
      return "IND" + QByteArray(nom).leftJustified(16 + 50, ' ') + QByteArray::number(x).leftJustified(6, ' ') + "100   \r\n";
    };
    const QString ancien = QDir(dossier).filePath(u"Jumeau.txt"_s), recent = QDir(dossier).filePath(u"jumeau.TXT"_s);
    QVERIFY(EnvironnementTest::ecritOctets(ancien, ligne("Rucher", 100) + ligne("Apiculteur", 3000)));
    QVERIFY(EnvironnementTest::ecritOctets(recent, ligne("Brouillon", 100)));
    QVERIFY(EnvironnementTest::vieillit(ancien));
    auto d = ouvreDessin();
    env_.plateforme().fichiers.enqueue(QDir(dossier).filePath(choisi));
    d->aM1[FichierImporter]->trigger();
    QCOMPARE(d->modele.NbIndividus, individus);
    QCOMPARE(Trim(d->modele.NomsIndividus[1]), individus == 2 ? u"Rucher"_s : u"Brouillon"_s);
    const auto &messages = env_.plateforme().messages;
    if (choisi == importe) {
      QVERIFY2(messages.isEmpty(), qPrintable(env_.plateforme().dernierMessage()));
    } else {
      QCOMPARE(messages.size(), 1);
      QVERIFY(messages[0].texte.endsWith(u":\n"_s + QDir(dossier).filePath(importe)));
      QCOMPARE(messages[0].style, int(vbOKOnly + vbInformation));
    }
  }

  // An import error stops the import at its line but keeps the program, the
  // model it was merged into and what was read, all marked modified.
  void anImportErrorKeepsTheWorkAndTheProgram() {
    const QString texte = env_.chemin(QStringLiteral("faux.txt"));
    QVERIFY(EnvironnementTest::ecritOctets(
        texte, "IND" + QByteArray("Lu").leftJustified(16 + 50, ' ') + "100   100   \r\r\n" + "IND" +
                   QByteArray("Client").leftJustified(16 + 50, ' ') + "40000 100   \r\r\n"));
    auto d = ouvreDessin();
    dessineUnIndividu(*d);
    QVERIFY(d->modele.ModeleModifie);
    env_.plateforme().reponses.enqueue(vbYes);  // merge with the model in progress
    env_.plateforme().fichiers.enqueue(texte);
    d->aM1[FichierImporter]->trigger();
    QCOMPARE(env_.plateforme().messages.size(), 2);
    QCOMPARE(env_.plateforme().messages[1].texte, QStringLiteral("Erreur durant l'import à la ligne #  3"));  // CR CR LF: a blank line between
    QVERIFY(!d->sessionTerminee());
    QVERIFY(d->isVisible());
    QCOMPARE(d->modele.NbIndividus, 2);
    QVERIFY(d->modele.ModeleModifie);
  }

  // A generation with "&Activer MLD" ticked starts the logical editor on
  // the generated file's full path, then ZoConcept ends and its work files
  // are gone.
  void aGenerationThatStartsTheLogicalEditorEndsTheProgram() {
    EcritCle(QStringLiteral("Conceptuel"), QStringLiteral("MLD"), QStringLiteral("/opt/zo/zologic --vue"));
    // A folder with a blank: the path still goes as one argument.
    QVERIFY(QDir().mkpath(env_.chemin(QStringLiteral("mes modeles"))));
    const QString chemin = env_.chemin(QStringLiteral("mes modeles/gestion.mcd"));
    ecritModeleIdentifie(chemin);
    auto d = ouvreDessin(chemin);
    const QString travail = d->modele.cheminFichierTravail(QLatin1Char('i'));
    bool vu = false;
    QTimer::singleShot(0, this, [&] {
      auto *g = qobject_cast<Genere *>(QApplication::activeModalWidget());
      if (!g) return;
      vu = true;
      g->Coche1->setChecked(true);
      g->Cmd_Export->click();
    });
    d->aM1[FichierGenererMLD]->trigger();
    QVERIFY(vu);
    // Beside the model, under its real name.
    const QString mld = QFileInfo(env_.chemin(QStringLiteral("mes modeles/gestion.MLD"))).absoluteFilePath();
    QVERIFY(QFile::exists(mld));
    QCOMPARE(env_.plateforme().lancements.size(), 1);
    QCOMPARE(env_.plateforme().lancements[0].programme, QStringLiteral("/opt/zo/zologic"));
    QCOMPARE(env_.plateforme().lancements[0].arguments, QStringList({QStringLiteral("--vue"), mld}));
    QVERIFY(d->sessionTerminee());
    QVERIFY(!QFile::exists(travail));
  }

  // No to the save question before "&Générer MLD..." means "not now": the
  // generation dialog shows, and once it is left the model is still
  // modified, so quitting asks again.
  void noBeforeGeneratingKeepsTheModelModified() {
    auto d = ouvreDessin();
    dessineUnIndividu(*d);
    PlateformeScriptee &p = env_.plateforme();
    p.oublie();
    p.reponses.enqueue(vbNo);
    bool vu = false;
    QTimer::singleShot(0, this, [&] {
      auto *g = qobject_cast<Genere *>(QApplication::activeModalWidget());
      if (!g) return;
      vu = true;
      g->Cmd_Annuler->click();
    });
    d->aM1[10]->trigger();
    QVERIFY(vu);
    QCOMPARE(p.messages.size(), 1);
    QCOMPARE(p.messages[0].texte, kQuestion);
    QVERIFY(d->modele.ModeleModifie);
    p.reponses.enqueue(vbCancel);
    d->aM1[12]->trigger();
    QCOMPARE(p.messages.size(), 2);
    QCOMPARE(p.messages[1].texte, kQuestion);
    QVERIFY(!d->sessionTerminee());
    QCOMPARE(d->modele.NbIndividus, 1);
  }

  void theToolHelpTexts() {
    Aide aide;
    QCOMPARE(aide.windowTitle(), QStringLiteral("Aide Outils"));
    QCOMPARE(aide.A1->text(), QStringLiteral("&Ok"));
    const QStringList textes = {
        QStringLiteral("Zo Case Conception doit vous permettre de dessiner un Modèle Conceptuel de Données selon le "
                       "formalisme de la méthode Merise."),
        QStringLiteral("Vous devez choisir dans la boite à outils l'un des icônes correspondant à l'objet que vous "
                       "voulez définir. (en \"Clickant\" sur l'outil)"),
        QStringLiteral("Le pointeur vous permet de vous positionner pour sélectionner un objet  afin de le déplacer "
                       "ou d'enrichir ses propriétés."),
        QStringLiteral("Vous pouvez aussi sélectionner l'icône \"Individu\" afin de poser des individus dans votre "
                       "modèle."),
        QStringLiteral("L'icône \"Relation\" vous permet de dessiner des relations dans votre modèle."),
        QStringLiteral("Enfin, vous pouvez tirer les liens entre les individus et les relations."),
        QStringLiteral("En \"Double-Clickant\" sur un objet (Individu, Relation, Lien) vous pourrez accéder à sa "
                       "description détaillée et ainsi préciser les propriétés, identifiants, cardinalités..."),
        QStringLiteral("Le lasso vous permet de vous positionner pour sélectionner un ou plusieurs objets afin de "
                       "couper, copier, supprimer , déplacer ..."),
    };
    for (int k = 1; k <= 8; ++k) QCOMPARE(aide.Etiquette[k]->text(), textes[k - 1]);
    for (int k = 1; k <= 5; ++k) QVERIFY(!aide.Image[k]->pixmap().isNull());
    // Top to bottom: 1, 2, 3, 8, 4, 5, 6, 7.
    int haut = -1;
    for (int k : {1, 2, 3, 8, 4, 5, 6, 7}) {
      QVERIFY(aide.Etiquette[k]->y() > haut);
      haut = aide.Etiquette[k]->y();
    }
    aide.show();
    QTest::mouseClick(aide.A1, Qt::LeftButton);
    QVERIFY(!aide.isVisible());
  }

  void theSplashSteps() {
    const DemarrageDessin d = etapesIntro(QStringLiteral("  "));
    QVERIFY(d.fichierAide.endsWith(QStringLiteral("/Zomanual.Hlp")));
    QCOMPARE(d.maxObjets, qint16(1000));  // the default system version 4.0
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9]{6}$")).match(d.idSession).hasMatch());
    DemarrageDessin demarrage = d;
    demarrage.idSession = QStringLiteral("123456");
    Dessin fenetre(demarrage);
    const QString travail = fenetre.modele.cheminFichierTravail(QLatin1Char('l'));
    QVERIFY(QFileInfo(travail).fileName().startsWith(QStringLiteral("~l123456")));
    QVERIFY(QFile::exists(travail));
  }

  // Started with a model path, the splash is skipped and the window opens
  // maximised with the model drawn. The arguments go through the same
  // joining as the program's main(): a relative path, and a path with a
  // blank given unquoted as two arguments.
  void startedOnAModelDrawsIt_data() {
    QTest::addColumn<QString>("dossier");    // under the test directory
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("relatif");       // run from the test directory
    QTest::newRow("absolute path") << "modeles" << QStringList{u"<dir>/modeles/Gestion.mcd"_s} << false;
    QTest::newRow("relative path") << "path/to" << QStringList{u"path/to/Gestion.mcd"_s} << true;
    QTest::newRow("blank, two arguments") << "mes modeles" << QStringList{u"<dir>/mes"_s, u"modeles/Gestion.mcd"_s} << false;
  }
  void startedOnAModelDrawsIt() {
    QFETCH(QString, dossier);
    QFETCH(QStringList, arguments);
    QFETCH(bool, relatif);
    const QString racine = QFileInfo(env_.chemin(QStringLiteral("x"))).absolutePath();
    QVERIFY(QDir().mkpath(racine + QLatin1Char('/') + dossier));
    ecritModele(racine + QLatin1Char('/') + dossier + QStringLiteral("/Gestion.mcd"));
    const QString courant = QDir::currentPath();
    if (relatif) QVERIFY(QDir::setCurrent(racine));
    QList<QByteArray> octets{"zoconcept"};
    for (const QString &a : arguments) octets << QString(a).replace(QStringLiteral("<dir>"), racine).toLocal8Bit();
    QList<char *> argv;
    for (QByteArray &o : octets) argv << o.data();
    demarreZoConcept(ligneCommande(int(argv.size()), argv.data()));
    QCoreApplication::processEvents();
    QDir::setCurrent(courant);
    Dessin *d = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
      QVERIFY(!(qobject_cast<Intro *>(w) && w->isVisible()));
      if (auto *f = qobject_cast<Dessin *>(w); f && f->isVisible()) d = f;
    }
    QVERIFY(d);
    QVERIFY(d->windowState() & Qt::WindowMaximized);
    QCOMPARE(d->windowTitle(), QStringLiteral("Zo Case Conception - Gestion.mcd"));
    QVERIFY(!d->aM4[kOptionsAfficheProprietes]->isChecked());
    QVERIFY(env_.plateforme().messages.isEmpty());
    QCOMPARE(d->modele.NbIndividus, 1);
    const QImage image = d->cadre->grab().toImage();
    QCOMPARE(image.pixelColor(px(3600, 3500)), couleurWindows(0x0080FFFF));
    d->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

ZO_TEST_MAIN(TstDessin)
#include "tst_dessin.moc"
