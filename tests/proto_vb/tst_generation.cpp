// The Visual Basic generation run: the project skeleton against golden files
// written by hand, the keep rule, the settings file and its question, the
// compile and icon steps, failures while writing, the lock against a second
// run, safe file names, and the driver's vbgen.

#include <QDir>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <unistd.h>

#include "attachements.h"
#include "codeutilisateur.h"
#include "ecransvb.h"
#include "fichiers.h"
#include "etatacmaq.h"
#include "outilsproto.h"
#include "outilsvb.h"
#include "plateforme.h"
#include "principal.h"
#include "profil.h"
#include "nomsvb.h"
#include "squelettevb.h"
#include "projetvb.h"

using namespace Qt::StringLiterals;

using namespace zo;
using namespace zo::proto;
using namespace zo::test;

namespace {

QByteArray golden(const QString &nom) {
  return EnvironnementTest::litOctets(EnvironnementTest::fixture(QStringLiteral("proto_vb/") + nom));
}

QString fin() { return QStringLiteral("10:11:12            << fin de génération ! >>"); }

// The lines of sub `nom` of a form's code, from its Sub line to its End Sub.
QStringList corpsSub(const QStringList &lignes, const QString &nom) {
  // indexOf matches the whole line.
  const QRegularExpression tete(u"Sub %1(\\s.*)?"_s.arg(QRegularExpression::escape(nom)), QRegularExpression::CaseInsensitiveOption);
  const qsizetype debut = lignes.indexOf(tete);
  if (debut < 0) return {};
  const qsizetype fin = lignes.indexOf(u"End Sub"_s, debut);
  return lignes.mid(debut, fin < 0 ? -1 : fin - debut + 1);
}

// Whether `lignes` hold each of `attendues`, indented, letter case aside.
bool contientSansCasse(const QStringList &lignes, const QStringList &attendues) {
  return std::all_of(attendues.cbegin(), attendues.cend(), [&](const QString &a) {
    return std::any_of(lignes.cbegin(), lignes.cend(),
                       [&](const QString &l) { return l.trimmed().compare(a, Qt::CaseInsensitive) == 0; });
  });
}

// The identifier fields a form shows as read-only labels: each hidden key
// input and the label written after it.
QList<std::pair<QString, QString>> saisiesEtEtiquettesDeClef(const QStringList &lignes) {
  static const QRegularExpression debut(u"^\\s*Begin \\S+ (\\S+)"_s);
  QList<std::pair<QString, QString>> paires;
  QString saisie;
  for (const QString &l : lignes) {
    const auto d = debut.match(l);
    if (!d.hasMatch()) continue;
    const QString nom = d.captured(1);
    if (nom.startsWith(u"Clef"_s) && !saisie.isEmpty()) paires << std::pair{saisie, nom};
    saisie = nom.startsWith(u"texte"_s) ? nom : QString();
  }
  return paires;
}

}  // namespace

class TstGeneration : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void skeletonMatchesGoldenFiles_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("spc");
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("300 project") << "300" << false << "stock.mak" << "stock300.mak";
    QTest::newRow("432 project") << "432" << false << "stock.vbp" << "stock432.vbp";
    QTest::newRow("300 globals") << "300" << false << "stock.gbl" << "stock300.gbl";
    QTest::newRow("432 globals with globales.spc") << "432" << true << "stock.gbl" << "stock432.gbl";
    QTest::newRow("300 routines") << "300" << false << "stock.bas" << "stock.bas";
    QTest::newRow("432 routines") << "432" << false << "stock.bas" << "stock.bas";
    QTest::newRow("300 settings") << "300" << false << "win/stock.ini" << "stock.ini";
    QTest::newRow("432 settings") << "432" << false << "win/stock.ini" << "stock.ini";
  }
  void skeletonMatchesGoldenFiles() {
    QFETCH(QString, version);
    QFETCH(bool, spc);
    QFETCH(QString, fichier);
    QFETCH(QString, attendu);
    EnvironnementTest env;
    ecritPreferences();
    QDir().mkpath(env.chemin(QStringLiteral("win")));
    // Blanks around the declarations go; the closing line break stays.
    if (spc)
      QVERIFY(EnvironnementTest::ecritOctets(env.chemin(QStringLiteral("Globales.SPC")),
                                             "  Global Remise As Double\r\nGlobal Taux%\r\n"));
    env.plateforme().reponses.enqueue(vbNo);  // no compilation
    Generation g(env.dossier(), env.chemin(QStringLiteral("win")));
    QCOMPARE(g.lance(version), IssueGeneration::Terminee);
    const QByteArray obtenu = EnvironnementTest::litOctets(env.chemin(fichier));
    QVERIFY(!obtenu.isEmpty());
    COMPARE_GOLDEN(obtenu, EnvironnementTest::fixture(QStringLiteral("proto_vb/") + attendu));
  }

  void logOfAWholeRunAndItsEndMessage() {
    EnvironnementTest env;
    ecritPreferences();
    env.plateforme().reponses.enqueue(vbNo);
    Generation g(env.dossier(), env.dossier());
    QCOMPARE(g.lance(QStringLiteral("432")), IssueGeneration::Terminee);
    const QStringList attendu = {
        QStringLiteral("14/12/2026***** Génération des sources Visual Basic *****"), QStringLiteral(" "),
        QStringLiteral("10:11:12  ==> STOCK.VBP   : Projet Visual Basic"), QStringLiteral(" "),
        QStringLiteral("10:11:12  ==> STOCK.FRM  : Feuille de départ de l'application"), QStringLiteral(" "),
        QStringLiteral("10:11:12  ==> STOCK.GBL   : Globales de l'application"), QStringLiteral(" "),
        QStringLiteral("10:11:12  ==> STOCK.BAS   : Routines de l'application"), QStringLiteral(" "),
        QStringLiteral("10:11:12  ==> STOCK.INI   : Paramêtres de l'application"), QStringLiteral(" "),
        QStringLiteral("10:11:12  ==> gEXPR.FRM  : Expressions SQL sur tables"), QStringLiteral(" "),
        QStringLiteral("10:11:12  ==> rEXPR.FRM  : Requêtes SQL sur tables"), QStringLiteral(" "),
        QStringLiteral("10:11:12  ==> gARTICLE.FRM  : Gestion des articles"), QStringLiteral(" "),
        QStringLiteral("10:11:12  ==> eETAT_ST.FRM  : Etat du stock"), QStringLiteral(" "),
        QStringLiteral("10:11:12  ==> gFAMILLE.FRM  : Familles d'articles"), QStringLiteral(" "),
        QStringLiteral("10:11:12  ==> sFIN.FRM  : Quitter l'application"), QStringLiteral(" "), fin()};
    QCOMPARE(g.modele.Journal.lignes(), attendu);
    QCOMPARE(g.modele.Journal.selection(), attendu.size() - 1);
    QCOMPARE(g.modele.VersionCible, QStringLiteral("432"));
    QVERIFY(!g.modele.GenerationEnCours);
    QVERIFY(g.acrep.ferme && !g.acrep.visible);
    const auto &m = env.plateforme().messages;
    QCOMPARE(m.size(), 2);
    QCOMPARE(m[0].texte, QStringLiteral("Voulez-vous compiler\nSTOCK.VBP  ?"));
    QCOMPARE(m[1].texte, QStringLiteral("Génération de l'application\n          Visual Basic\n             terminée !"));
    QCOMPARE(m[1].style, vbInformation);
    QCOMPARE(m[1].titre, QStringLiteral("Zo Case Prototypage"));
  }

  void keepRule_data() {
    QTest::addColumn<bool>("regenerer");
    QTest::addColumn<QString>("present");  // the project file already there, under this name
    QTest::addColumn<bool>("remplace");
    QTest::newRow("off, absent: written") << false << QString() << true;
    QTest::newRow("off, present: kept") << false << "stock.mak" << false;
    QTest::newRow("off, present in capitals: kept") << false << "STOCK.MAK" << false;
    QTest::newRow("on, present: replaced") << true << "stock.mak" << true;
    QTest::newRow("on, present in capitals: that file replaced") << true << "STOCK.MAK" << true;
  }
  void keepRule() {
    QFETCH(bool, regenerer);
    QFETCH(QString, present);
    QFETCH(bool, remplace);
    EnvironnementTest env;
    ecritPreferences();
    const QByteArray ancien = "ancien\r\n";
    if (!present.isEmpty()) QVERIFY(EnvironnementTest::ecritOctets(env.chemin(present), ancien));
    env.plateforme().reponses.enqueue(vbNo);
    Generation g(env.dossier(), env.dossier());
    QCOMPARE(g.lance(QStringLiteral("300"), regenerer), IssueGeneration::Terminee);
    const QString nom = present.isEmpty() ? QStringLiteral("stock.mak") : present;
    QCOMPARE(EnvironnementTest::litOctets(env.chemin(nom)) == golden(QStringLiteral("stock300.mak")), remplace);
    if (!remplace) QCOMPARE(EnvironnementTest::litOctets(env.chemin(nom)), ancien);
    // One project file, whatever the case of the old one.
    QCOMPARE(QDir(env.dossier()).entryList({QStringLiteral("*.mak")}, QDir::Files).size(), 1);
    QCOMPARE(g.modele.Journal.lignes().contains(QStringLiteral("10:11:12  ==> STOCK.MAK   : Projet Visual Basic")),
             remplace);
  }

  // The run's files take their places together at its end, yet a screen it
  // wrote is there for the keep rule of a later screen of the same name.
  void screenWrittenEarlierInTheRunIsKept() {
    EnvironnementTest env;
    ecritPreferences();
    env.plateforme().reponses << vbNo;
    Generation g(env.dossier(), env.dossier());
    for (const char *libelle : {"Premier", "Second"})
      g.modele.sousmenus.ajoute(ligneTransaction(0, QStringLiteral("QUITTER") + QLatin1Char(libelle[0]),
                                                 QString::fromUtf8(libelle), QString::fromUtf8("Spécif."), QString()));
    QCOMPARE(g.lance(QStringLiteral("432"), true), IssueGeneration::Terminee);
    const QByteArray ecran = EnvironnementTest::litOctets(env.chemin(QStringLiteral("sQUITTER.frm")));
    QVERIFY(ecran.contains("\"Premier\"") && !ecran.contains("Second"));
    QCOMPARE(QDir(env.dossier()).entryList({QStringLiteral("*.frm")}, QDir::Files).filter(QStringLiteral("QUITTER"),
                                                                                         Qt::CaseInsensitive),
             QStringList{QStringLiteral("sQUITTER.frm")});
  }

  void settingsFileIsAlwaysAskedNoByDefault_data() {
    QTest::addColumn<bool>("regenerer");
    QTest::addColumn<int>("reponse");
    QTest::newRow("off, no") << false << int(vbNo);
    QTest::newRow("on, no") << true << int(vbNo);
    QTest::newRow("off, yes") << false << int(vbYes);
  }
  void settingsFileIsAlwaysAskedNoByDefault() {
    QFETCH(bool, regenerer);
    QFETCH(int, reponse);
    EnvironnementTest env;
    ecritPreferences();
    QVERIFY(EnvironnementTest::ecritOctets(env.chemin(QStringLiteral("STOCK.INI")), "[Database]\r\nDBName=x\r\n"));
    env.plateforme().reponses << reponse << vbNo;
    Generation g(env.dossier(), env.dossier());
    g.lance(QStringLiteral("432"), regenerer);
    const auto &question = env.plateforme().messages.first();
    QCOMPARE(question.texte, QStringLiteral("Voulez-vous regénérer\nSTOCK.INI  ?"));
    QCOMPARE(question.style, vbYesNo + vbQuestion + vbDefaultButton2);
    QCOMPARE(question.titre, QStringLiteral("Génération programmes"));
    const bool ecrit = reponse == vbYes;
    QCOMPARE(EnvironnementTest::litOctets(env.chemin(QStringLiteral("STOCK.INI"))) == golden(QStringLiteral("stock.ini")),
             ecrit);
    QCOMPARE(g.modele.Journal.lignes().contains(QStringLiteral("10:11:12  ==> STOCK.INI   : Paramêtres de l'application")),
             ecrit);
  }

  void aRunThatKeepsEverythingLogsOnlyItsOwnLines() {
    EnvironnementTest env;
    ecritPreferences();
    env.plateforme().reponses << vbNo;
    {
      Generation g(env.dossier(), env.dossier());
      QCOMPARE(g.lance(QStringLiteral("300")), IssueGeneration::Terminee);
    }
    // The screens' own files, as their writers would have left them.
    for (const char *f : {"gARTICLE.frm", "eETAT_ST.frm", "gFAMILLE.frm", "sFIN.frm", "STOCK.FRM", "gexpr.frm",
                          "rexpr.frm"})
      QVERIFY(EnvironnementTest::ecritOctets(env.chemin(QString::fromLatin1(f)), "x\r\n"));
    env.plateforme().oublie();
    env.plateforme().reponses << vbNo << vbNo;
    Generation g(env.dossier(), env.dossier());
    QCOMPARE(g.lance(QStringLiteral("300")), IssueGeneration::Terminee);
    QCOMPARE(g.modele.Journal.lignes(),
             QStringList({QStringLiteral("14/12/2026***** Génération des sources Visual Basic *****"),
                          QStringLiteral(" "), fin()}));
    QCOMPARE(env.plateforme().messages.size(), 3);  // settings file, compile, end
  }

  void generatedSettingsReadBackThroughProfileLayer() {
    EnvironnementTest env;
    ecritPreferences();
    env.plateforme().reponses.enqueue(vbNo);
    Generation g(env.dossier(), env.dossier());
    g.lance(QStringLiteral("300"));
    const QString ini = env.chemin(QStringLiteral("stock.ini"));
    QCOMPARE(LitProfil(ini, QStringLiteral("DataBase"), QStringLiteral("DBName")), QStringLiteral("C:\\APPLI\\stock.mdb"));
    QCOMPARE(LitProfil(ini, QStringLiteral("editions"), QStringLiteral("etat_stock")), QStringLiteral("ARTICLE.rpt"));
    QCOMPARE(LitProfil(ini, QStringLiteral("Logiciels"), QStringLiteral("Tableur")),
             QStringLiteral("c:\\excel\\excel.exe"));
  }

  void projectControlsFromSettings() {
    EnvironnementTest env;
    ecritPreferences();
    QVERIFY(EcritProfil(cheminPreferences(), QStringLiteral("Visual"), QStringLiteral("Grid"), QStringLiteral(" MYGRID.VBX ")));
    QCOMPARE(controlesProjet(QStringLiteral("300")).last(), QStringLiteral("MYGRID.VBX"));
    QCOMPARE(controlesProjet(QStringLiteral("416")),
             QStringList({QStringLiteral("COMDLG16.OCX"), QStringLiteral("CRYSTL16.OCX"), QStringLiteral("THREED16.OCX"),
                          QStringLiteral("MSMASK16.OCX"), QStringLiteral("GRID16.OCX")}));
  }

  void screenWriterByType_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("multi");
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("genre");
    QTest::newRow("management") << "Gestion" << false << "432" << int(GenreEcran::Gestion);
    QTest::newRow("grid") << "Gestion" << true << "300" << int(GenreEcran::Grille);
    QTest::newRow("query vb3") << QString::fromUtf8("Requête") << false << "300" << int(GenreEcran::RequeteVB3);
    QTest::newRow("query vb4") << QString::fromUtf8("Requête") << false << "416" << int(GenreEcran::RequeteVB4);
    QTest::newRow("report") << "Edition" << false << "432" << int(GenreEcran::Edition);
    QTest::newRow("specific") << QString::fromUtf8("Spécif.") << false << "432" << int(GenreEcran::Specif);
    QTest::newRow("blank type") << QString() << false << "432" << int(GenreEcran::Specif);
  }
  void screenWriterByType() {
    QFETCH(QString, type);
    QFETCH(bool, multi);
    QFETCH(QString, version);
    QFETCH(int, genre);
    const QString ligne = ligneTransaction(0, QStringLiteral("T"), QStringLiteral("L"), type, QStringLiteral("A"), multi);
    QCOMPARE(int(genreEcran(ligne, version)), genre);
  }

  void lowerCaseGridFlagGivesSingleRecordScreen() {
    QString ligne = ligneTransaction(0, QStringLiteral("T"), QStringLiteral("L"), QStringLiteral("Gestion"),
                                     QStringLiteral("A"), true);
    QCOMPARE(ligne.mid(78, 1), QStringLiteral("X"));
    ligne[78] = QLatin1Char('x');
    QCOMPARE(genreEcran(ligne, QStringLiteral("432")), GenreEcran::Gestion);
  }

  void compileAndIconSteps_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("langue");
    QTest::addColumn<double>("systeme");
    QTest::addColumn<QList<int>>("reponses");  // compile, icon
    QTest::addColumn<QStringList>("touches");
    QTest::addColumn<QStringList>("dde");
    QTest::addColumn<bool>("questionIcone");
    QTest::addColumn<bool>("minimise");
    const QStringList fr = {u"%F"_s, u"X"_s, u"{ENTER}"_s, u"%F"_s, u"P"_s, u"%F"_s, u"Q"_s};
    const QStringList en = {u"%F"_s, u"K"_s, u"{ENTER}"_s, u"%F"_s, u"V"_s, u"%F"_s, u"X"_s};
    const QStringList dde = {u"[CreateGroup(Application stock,stock.GRP)]"_s, u"[ReplaceItem(stock)]"_s,
                             u"[AddItem(C:\\APPLI\\stock.exe,Gestion de stock,,)]"_s, u"[ShowGroup(Application stock,1)]"_s};
    QTest::newRow("no compilation") << "300" << "F" << 3.1 << QList<int>{vbNo} << QStringList() << QStringList()
                                    << false << false;
    QTest::newRow("vb3 french, 3.1, icon") << "300" << "Français" << 3.1 << QList<int>{vbYes, vbYes} << fr << dde
                                           << true << false;
    QTest::newRow("vb3 lower-case cedilla") << "300" << "  français " << 3.1 << QList<int>{vbYes, vbNo} << fr
                                            << QStringList() << true << false;
    QTest::newRow("vb3 english, 3.0: no ReplaceItem")
        << "300" << "english" << 3.0 << QList<int>{vbYes, vbYes} << en
        << QStringList{dde[0], dde[2], dde[3]} << true << false;
    QTest::newRow("vb3 unknown language") << "300" << "Deutsch" << 3.1 << QList<int>{vbYes} << QStringList()
                                          << QStringList() << false << false;
    QTest::newRow("vb3 empty language") << "300" << "" << 3.1 << QList<int>{vbYes} << QStringList() << QStringList()
                                        << false << false;
    QTest::newRow("vb3 from 3.9: no icon question") << "300" << "A" << 3.95 << QList<int>{vbYes} << en
                                                    << QStringList() << false << false;
    QTest::newRow("vb3 default 4.0") << "300" << "E" << 4.0 << QList<int>{vbYes} << en << QStringList() << false
                                     << false;
    QTest::newRow("vb4 minimises") << "432" << "F" << 3.1 << QList<int>{vbYes} << QStringList() << QStringList()
                                   << false << true;
  }
  void compileAndIconSteps() {
    QFETCH(QString, version);
    QFETCH(QString, langue);
    QFETCH(double, systeme);
    QFETCH(QList<int>, reponses);
    QFETCH(QStringList, touches);
    QFETCH(QStringList, dde);
    QFETCH(bool, questionIcone);
    QFETCH(bool, minimise);
    EnvironnementTest env;
    ecritPreferences(langue);
    qputenv("XDG_DATA_HOME", QFile::encodeName(env.chemin(QStringLiteral("donnees"))));
    QVERIFY(EnvironnementTest::ecritOctets(env.chemin(QStringLiteral("stock.exe")), "MZ"));
    PlateformeScriptee &p = env.plateforme();
    p.ecritEntreesBureau = true;
    p.reponses << reponses;
    Generation g(env.dossier(), env.dossier());
    g.acrep.versionWindows = systeme;
    QCOMPARE(g.lance(version), IssueGeneration::Terminee);

    const bool compile = reponses.first() == vbYes;
    const QString projet = version == QLatin1String("300") ? QStringLiteral("stock.mak") : QStringLiteral("stock.vbp");
    QCOMPARE(p.lancements.size(), compile ? 1 : 0);
    if (compile) {
      QCOMPARE(p.lancements[0].programme, version == QLatin1String("300") ? QStringLiteral("vbVisual")
                                                                            : QStringLiteral("vbVb4-32"));
      QCOMPARE(p.lancements[0].arguments, QStringList({QStringLiteral("/make"), env.chemin(projet)}));
      QCOMPARE(p.lancements[0].dossier, env.dossier());
    }
    // The old program goes before the compiler starts.
    QCOMPARE(QFile::exists(env.chemin(QStringLiteral("stock.exe"))), !compile);
    QCOMPARE(p.touchesEnvoyees, touches);
    QStringList commandes;
    for (const auto &e : p.echangesDde) {
      QCOMPARE(e.sujet, QStringLiteral("ProgMan|Progman"));
      commandes << e.commande;
    }
    QCOMPARE(commandes, dde);
    bool question = false;
    for (const auto &m : p.messages) question |= m.texte == QStringLiteral("Voulez-vous créér l'icône\nSTOCK ?");
    QCOMPARE(question, questionIcone);
    QCOMPARE(g.acrep.minimiseAtelier, minimise);
    QCOMPARE(g.acrep.CompilationLancee, compile ? QString(version[0]) : QStringLiteral(" "));
    // No end box after a Visual Basic 4 compilation.
    QCOMPARE(p.messages.last().texte.endsWith(QStringLiteral("terminée !")), !minimise);
    const QStringList journal = g.modele.Journal.lignes();
    QCOMPARE(journal.contains(QStringLiteral("10:11:12  ==> Compilation STOCK.") + (version == QLatin1String("300") ? u"MAK"_s : u"VBP"_s)),
             compile);
    QCOMPARE(journal.contains(QStringLiteral("10:11:12  ==> Création Icône STOCK")), !dde.isEmpty());
    // The desktop's entry stands for the Program Manager's item.
    const QString entree = env.chemin(QStringLiteral("donnees/applications/zocase-stock.desktop"));
    QCOMPARE(QFile::exists(entree), !dde.isEmpty());
    if (!dde.isEmpty()) {
      const QString texte = QString::fromUtf8(EnvironnementTest::litOctets(entree));
      QVERIFY(texte.contains(QLatin1String("\nName=Gestion de stock\n")));
      QVERIFY(texte.contains(QStringLiteral("\nExec=\"") + env.chemin(QStringLiteral("stock.exe")) + QStringLiteral("\"\n")));
    }
  }

  void desktopEntryValidates() {
    EnvironnementTest env;
    qputenv("XDG_DATA_HOME", QFile::encodeName(env.chemin(QStringLiteral("données"))));
    const QString programme = env.chemin(QStringLiteral("mon appli/100% \"stock\" $x\\y.exe"));
    QVERIFY(env.plateforme().Plateforme::creeEntreeBureau(QStringLiteral("zocase-stock.desktop"),
                                                          QStringLiteral("Stock \\ \"Gestion\"\nbis"), programme));
    const QString chemin = QDir(dossierApplicationsBureau()).filePath(QStringLiteral("zocase-stock.desktop"));
    QString sortie;
    QProcess p;
    p.start(QStringLiteral("desktop-file-validate"), {chemin});
    QVERIFY2(p.waitForFinished(30000), "desktop-file-validate did not finish");
    const QString messages = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    QVERIFY2(p.exitCode() == 0 && !messages.contains(QLatin1String("error")), qPrintable(messages));
    const QString texte = QString::fromUtf8(EnvironnementTest::litOctets(chemin));
    QVERIFY2(texte.contains(QStringLiteral("Name=Stock \\\\ \"Gestion\"\\nbis\n")), qPrintable(texte));
    QVERIFY2(texte.contains(QLatin1String("100%% \\\\\"stock\\\\\" \\\\$x\\\\\\\\y.exe\"")), qPrintable(texte));
  }

  void readOnlyFolderGivesIncompleteRun() {
    EnvironnementTest env;
    ecritPreferences();
    const QString sortie = env.chemin(QStringLiteral("appli"));
    QDir().mkpath(sortie);
    const QByteArray ancien = "ancien\r\n";
    QVERIFY(EnvironnementTest::ecritOctets(QDir(sortie).filePath(QStringLiteral("stock.mak")), ancien));
    if (!EnvironnementTest::verrouilleDossier(sortie, true))
      QSKIP("this machine cannot make a folder refuse new files");
    env.plateforme().reponses << vbNo;
    Generation g(sortie, env.dossier());
    const IssueGeneration issue = g.lance(QStringLiteral("300"), true);
    EnvironnementTest::verrouilleDossier(sortie, false);
    QCOMPARE(issue, IssueGeneration::Incomplete);
    QCOMPARE(EnvironnementTest::litOctets(QDir(sortie).filePath(QStringLiteral("stock.mak"))), ancien);
    QCOMPARE(QDir(sortie).entryList(QDir::Files), QStringList{QStringLiteral("stock.mak")});
    const QStringList journal = g.modele.Journal.lignes();
    // Each file with the system's reason.
    const QString raison = raisonSysteme(geteuid() == 0 ? EPERM : EACCES);
    for (const char *f : {"stock.mak", "stock.gbl", "stock.bas"})
      QVERIFY2(journal.contains(QStringLiteral("10:11:12  ==> ") + QLatin1String(f) +
                                QStringLiteral("  : écriture impossible : ") + raison),
               f);
    QCOMPARE(journal.last(), fin());
    const auto &m = env.plateforme().messages.last();
    QCOMPARE(m.style, vbExclamation);
    QCOMPARE(m.titre, QStringLiteral("Zo Case Prototypage"));
    QVERIFY(m.texte.startsWith(
        QStringLiteral("Génération de l'application\n          Visual Basic\n             incomplète !\n\nstock.mak\n")));
    QVERIFY(m.texte.endsWith(QLatin1Char('\n') + raison));
    QVERIFY(!m.texte.contains(QLatin1String("stock.ini")));  // the settings folder is writable
  }

  void settingsFileGivesUpAfterThreeTries() {
    EnvironnementTest env;
    ecritPreferences();
    const QString win = env.chemin(QStringLiteral("win"));
    QDir().mkpath(win);
    if (!EnvironnementTest::verrouilleDossier(win, true)) QSKIP("this machine cannot make a folder refuse new files");
    env.plateforme().reponses << vbNo;
    Generation g(env.dossier(), win);
    const IssueGeneration issue = g.lance(QStringLiteral("432"));
    EnvironnementTest::verrouilleDossier(win, false);
    QCOMPARE(issue, IssueGeneration::Incomplete);
    const QStringList journal = g.modele.Journal.lignes();
    QCOMPARE(journal.count(QStringLiteral("10:11:12  ==> STOCK.INI   : Paramêtres de l'application")), 3);
    QVERIFY(journal.contains(QStringLiteral("10:11:12  ==> stock.ini  : écriture impossible : ") +
                             raisonSysteme(geteuid() == 0 ? EPERM : EACCES)));
    // The run went on with the dialogs.
    QVERIFY(journal.contains(QStringLiteral("10:11:12  ==> gEXPR.FRM  : Expressions SQL sur tables")));
  }

  void noSecondRunWhileOneIsUnderWay() {
    EnvironnementTest env;
    ecritPreferences();
    env.plateforme().reponses << vbNo;
    Generation g(env.dossier(), env.dossier());
    EtatAcrep second(g.modele, env.chemin(QStringLiteral("autre")));
    QList<IssueGeneration> pendant;
    g.acrep.rafraichit = [&] {
      if (pendant.isEmpty()) pendant << second.Cde_OK_Click();
    };
    QCOMPARE(g.lance(QStringLiteral("300")), IssueGeneration::Terminee);
    QCOMPARE(pendant, QList<IssueGeneration>{IssueGeneration::Occupee});
    QVERIFY(!second.ferme && second.visible);
    QVERIFY(!g.modele.GenerationEnCours);
    // A database build under way stops the run before anything is written.
    g.modele.GenerationEnCours = true;
    g.modele.Journal.vide();
    QCOMPARE(g.lance(QStringLiteral("300"), true), IssueGeneration::Occupee);
    QVERIFY(g.modele.Journal.lignes().isEmpty());
  }

  void namesBecomeOnePathComponent_data() {
    QTest::addColumn<QString>("nomProjet");
    QTest::addColumn<QString>("fichier");  // the project file written, or empty
    QTest::addColumn<QString>("iconForm");  // the start form, by its Visual Basic name
    QTest::newRow("separators") << "../a/b\\c:d" << ".._a_b_c_d.vbp" << "IconForm=\"Z___a_b_c_d\"";
    QTest::newRow("quote") << "dit \"x\"" << "dit \"x\".vbp" << "IconForm=\"dit__x_\"";
    QTest::newRow("dot dot refused") << ".." << "" << "";
    QTest::newRow("dot refused") << " . " << "" << "";
  }
  void namesBecomeOnePathComponent() {
    QFETCH(QString, nomProjet);
    QFETCH(QString, fichier);
    QFETCH(QString, iconForm);
    EnvironnementTest env;
    ecritPreferences();
    const QString sortie = env.chemin(QStringLiteral("sortie"));
    QDir().mkpath(sortie);
    env.plateforme().reponses << vbNo;
    Generation g(sortie, sortie);
    g.modele.NomProjet = nomProjet;
    const IssueGeneration issue = g.lance(QStringLiteral("432"));
    // Nothing lands outside the output folder.
    QCOMPARE(QDir(env.dossier()).entryList(QDir::Files), QStringList());
    if (fichier.isEmpty()) {
      QCOMPARE(issue, IssueGeneration::Incomplete);
      QVERIFY(g.modele.Journal.lignes().contains(QStringLiteral("10:11:12  ==> ") + Trim(nomProjet) +
                                                  QStringLiteral(".vbp  : nom de fichier refusé")));
      QVERIFY(!QDir(sortie).entryList(QDir::Files).contains(Trim(nomProjet) + QStringLiteral(".gbl")));
      return;
    }
    QCOMPARE(issue, IssueGeneration::Terminee);
    const QStringList lignes = litLignesAnsi(QDir(sortie).filePath(fichier));
    QVERIFY2(lignes.contains(iconForm), qPrintable(lignes.join(QLatin1Char('|'))));
  }

  void hostileModelGivesAProjectVisualBasicLoads_data() {
    QTest::addColumn<QString>("version");
    QTest::newRow("300") << "300";
    QTest::newRow("432") << "432";
  }
  void hostileModelGivesAProjectVisualBasicLoads() {
    QFETCH(QString, version);
    DossiersGeneration dossiers;
    auto &[env, sortie, win] = dossiers;
    Generation g(sortie, win, modeleHostile);
    QCOMPARE(g.lance(version), IssueGeneration::Terminee);
    COMPARE_DOSSIER_GOLDEN(sortie, EnvironnementTest::fixture(QStringLiteral("proto_vb/hostile") + version));
    const QString faute = verifieProjetVB(sortie);
    QVERIFY2(faute.isEmpty(), qPrintable(faute));
  }

  // A table keyed by two fields: each writes its read-only key label, and
  // the labels after the first get names of their own in the form.
  void aKeyOfSeveralFieldsNamesEachLabelApart() {
    DossiersGeneration dossiers;
    auto &[env, sortie, win] = dossiers;
    Generation g(sortie, win, [](proto::ModeleTraitement &m) {
      m.NomProjet = QStringLiteral("lignes");
      m.NomBaseAccess = QStringLiteral("lignes.mdb");
      m.TitreAppli = QStringLiteral("Lignes");
      m.menus.ajoute(proto::LigneMenu{QStringLiteral("Gestion"), QStringLiteral("Gestion")}.texte());
      for (const char *cle : {"num_cde", "ref", "lot"}) {
        m.attrs.ajoute(proto::LigneAttribut{QStringLiteral("ligne"), QStringLiteral("A"), QString::fromUtf8(cle), QString(),
                                            QStringLiteral("Long"), QString(), QStringLiteral("**")}
                           .texte());
        m.id.ajoute(proto::LigneIdentifiant{QStringLiteral("ligne"), QString::fromUtf8(cle)}.texte());
      }
      m.attrs.ajoute(proto::LigneAttribut{QStringLiteral("ligne"), QStringLiteral("C001"), QStringLiteral("qte"), QString(),
                                          QStringLiteral("Int"), QString(), QString()}
                         .texte());
      m.sousmenus.ajoute(ligneTransaction(0, QStringLiteral("ligne"), QStringLiteral("Lignes"), QStringLiteral("Gestion"),
                                          QStringLiteral("ligne")));
    });
    QCOMPARE(g.lance(QStringLiteral("432")), IssueGeneration::Terminee);
    const QString faute = verifieProjetVB(sortie);
    QVERIFY2(faute.isEmpty(), qPrintable(faute));
    const QStringList lignes = litLignesAnsi(QDir(sortie).filePath(QStringLiteral("gligne.frm")));
    QCOMPARE(lignes.filter(QRegularExpression(QStringLiteral("^   Begin VB\\.Label Clef"))),
             QStringList({u"   Begin VB.Label Clef0 "_s, u"   Begin VB.Label Clef0_2 "_s, u"   Begin VB.Label Clef0_3 "_s}));
  }

  // The museum model: a Salle identified within its Musée, an Œuvre in a
  // Salle. Only a key naming a table's identifier is looked up (Salle's
  // code_musée); Salle's own num_salle names no table and is a plain field;
  // Œuvre carries Salle's whole key, code_musée + num_salle, and looks its
  // Salle up, never the Musée whose key is part of it, in either form and
  // target.
  void aKeyNamingNoTableIsAPlainField_data() {
    QTest::addColumn<QString>("version");
    QTest::newRow("300") << "300";
    QTest::newRow("432") << "432";
  }
  void aKeyNamingNoTableIsAPlainField() {
    QFETCH(QString, version);
    DossiersGeneration dossiers;
    auto &[env, sortie, win] = dossiers;
    Generation g(sortie, win, [](proto::ModeleTraitement &m) {
      m.CheminModele = EnvironnementTest::fixture(QStringLiteral("concept_generation/musees/expected.mld"));
      QVERIFY(m.LitMLD());
      m.NomProjet = QStringLiteral("musees");
      m.NomBaseAccess = QStringLiteral("musees.mdb");
      m.TitreAppli = QStringLiteral("Musées");
      m.menus.ajoute(proto::LigneMenu{QStringLiteral("Gestion"), QStringLiteral("Gestion")}.texte());
      const auto gestion = [&m](const char *titre, const char *table, bool grille = false, const char *cle = "") {
        m.sousmenus.ajoute(ligneTransaction(0, QString::fromUtf8(titre), QString::fromUtf8(titre), QStringLiteral("Gestion"),
                                            QString::fromUtf8(table), grille, QString::fromUtf8(cle)));
      };
      gestion("Musées", "Musée");
      gestion("Salles", "Salle");
      gestion("Oeuvres", "Œuvre");
      gestion("Grille", "Œuvre", true, "code_musée");
    });
    QCOMPARE(g.lance(version), IssueGeneration::Terminee);
    const QString faute = verifieProjetVB(sortie);
    QVERIFY2(faute.isEmpty(), qPrintable(faute));
    for (const QString &fichier : QDir(sortie).entryList({QStringLiteral("*.frm")}, QDir::Files)) {
      const QStringList lignes = litLignesAnsi(QDir(sortie).filePath(fichier));
      for (const QString &l : lignes)
        QVERIFY2(!l.contains(QLatin1String("From []")) && !l.startsWith(QLatin1String("Sub Ref_ ")),
                 qPrintable(fichier + QStringLiteral(": ") + l));
    }
    // Salle: one list, of the Musée; num_salle typed and checked as a number.
    const QStringList salle = litLignesAnsi(QDir(sortie).filePath(QStringLiteral("gSalles.frm")));
    QCOMPARE(salle.filter(QRegularExpression(QStringLiteral("^Sub Ref_"))), QStringList{u"Sub Ref_MUSÉE ()"_s});
    QCOMPARE(salle.filter(QRegularExpression(QStringLiteral("Recordset\\(\"NUM_SALLE"))), QStringList());
    QVERIFY(salle.contains(u"Rem ***** Contrôle de numéricité num_salle *****"_s));
    const QStringList oeuvre = litLignesAnsi(QDir(sortie).filePath(QStringLiteral("gOeuvres.frm")));
    QCOMPARE(oeuvre.filter(QRegularExpression(QStringLiteral("^Sub Ref_"))),
             (QStringList{u"Sub Ref_SALLE ()"_s, u"Sub Ref_ARTISTE ()"_s}));
  }

  // Keys of several fields through every screen: the chain of relative
  // identifications with a master handing its key to a grid slave, and
  // identifiers of two and four "**" fields referred to by other tables; in
  // single-record (flat and 3-D) and grid forms, for each target.
  void compositeKeys_data() {
    QTest::addColumn<QString>("modele");
    QTest::addColumn<QString>("version");
    for (const char *modele : {"quartiers", "composees"})
      for (const char *version : {"300", "416", "432"})
        QTest::addRow("%s %s", modele, version) << QString::fromLatin1(modele) << QString::fromLatin1(version);
  }
  void compositeKeys() {
    QFETCH(QString, modele);
    QFETCH(QString, version);
    DossiersGeneration dossiers;
    auto &[env, sortie, win] = dossiers;
    const QString mld = env.chemin(modele + QStringLiteral(".mld"));
    const bool quartiers = modele == QLatin1String("quartiers");
    QVERIFY(ecritModele(mld, quartiers ? modeleQuartiers() : modeleClesComposees()));
    Generation g([&](proto::ModeleTraitement &m) {
      QList<proto::FicheTransaction> t;
      if (quartiers) {
        t << gestion(u"Pays"_s, u"PAYS"_s) << gestion(u"Regions"_s, u"RÉGION"_s) << gestion(u"Villes"_s, u"VILLE"_s)
          << gestion(u"Quartie"_s, u"QUARTIER"_s) << gestion(u"Habitan"_s, u"HABITANT"_s, u"NUM_QUARTIER"_s)
          << gestion(u"Q3D"_s, u"QUARTIER"_s) << gestion(u"Hab_pay"_s, u"HABITANT"_s, u"CODE_PAYS"_s);
        t[3].appelant = true;
        t[3].programmeAppele = u"Habitan"_s;
        t[4].sousProgramme = true;
        t[5].ergonomie3D = true;
      } else {
        t << gestion(u"Deux"_s, u"DEUX"_s) << gestion(u"Quatre"_s, u"QUATRE"_s) << gestion(u"Eleves"_s, u"ÉTÉ_ÉLÈVE"_s)
          << gestion(u"Ref4"_s, u"RÉF4"_s) << gestion(u"Ref4g"_s, u"RÉF4"_s, u"Q1"_s) << gestion(u"Q3D"_s, u"QUATRE"_s)
          << gestion(u"EtatDx"_s, u"DEUX"_s) << gestion(u"Jours"_s, u"JOURS"_s) << gestion(u"Poste"_s, u"POSTE"_s)
          << gestion(u"Escale"_s, u"ESCALE"_s) << gestion(u"Escaleg"_s, u"ESCALE"_s, u"CODE_QUAI"_s);
        t[0].appelant = true;
        t[0].programmeAppele = u"EtatDx"_s;
        t[6].typeEcran = u"Edition"_s;
        t[1].appelant = true;
        t[1].programmeAppele = u"Ref4g"_s;
        t[4].sousProgramme = true;
        t[5].ergonomie3D = true;
      }
      modeleSur(m, mld, modele, t);
    }, sortie, win);
    QCOMPARE(g.lance(version), IssueGeneration::Terminee);
    const QString faute = verifieProjetVB(sortie);
    QVERIFY2(faute.isEmpty(), qPrintable(faute));
    const auto forme = [&](const char *fichier) { return litLignesAnsi(QDir(sortie).filePath(QString::fromUtf8(fichier))); };

    // Every identifier field shown as a label: a new record shows its
    // input and hides its label, a move, a refresh and a search show the
    // label again.
    const QList<std::pair<const char *, int>> clefs =
        quartiers ? QList<std::pair<const char *, int>>{{"gPays.frm", 1}, {"gQuartie.frm", 0}}
                  : QList<std::pair<const char *, int>>{{"gDeux.frm", 2}, {"gQuatre.frm", 4}, {"gQ3D.frm", 4}};
    for (const auto &[fichier, nombre] : clefs) {
      const QStringList lignes = forme(fichier);
      const QList<std::pair<QString, QString>> paires = saisiesEtEtiquettesDeClef(lignes);
      QCOMPARE(paires.size(), nombre);
      const QString table = corpsSub(lignes, u"Cde_Actu_Click"_s).filter(u".RecordSource = "_s).value(0).trimmed().section(u'.', 0, 0);
      for (const auto &[saisie, etiquette] : paires) {
        const QString montre = saisie + u".Visible = True"_s, cache = etiquette + u".Visible = False"_s;
        QVERIFY2(contientSansCasse(corpsSub(lignes, u"Cde_Nouv_Click"_s), {montre, cache}), fichier);
        for (const QString &sub : {table + u"_Validate"_s, u"Cde_Actu_Click"_s, u"Cde_Rech_Click"_s})
          QVERIFY2(contientSansCasse(corpsSub(lignes, sub), {saisie + u".Visible = False"_s, etiquette + u".Visible = True"_s}),
                   qPrintable(QString::fromUtf8(fichier) + u' ' + sub));
      }
    }

    // The whole key handed over, filtered on, checked before a deletion and
    // looked up: lines each sub holds.
    struct Attendu {
      const char *fichier, *sub, *ligne;
    };
    const QList<Attendu> attendus =
        quartiers
            ? QList<Attendu>{
                  {"gQuartie.frm", "Enchaine", "Param = texte0.Text + Chr$(9) + CStr(CLng(texte1.Text)) + Chr$(9) + CStr(CLng(texte2.Text)) + Chr$(9) + CStr(CLng(texte3.Text))"},
                  {"gQuartie.frm", "Ctrl_Supp", "sql$ = \"select * from HABITANT where CODE_PAYS = \" + SqlTexte$(texte0.Text) + \" and NUM_QUARTIER = \" + SqlNombre$(texte1.Text) + \" and NUM_RÉGION = \" + SqlNombre$(texte2.Text) + \" and NUM_VILLE = \" + SqlNombre$(texte3.Text)"},
                  {"gPays.frm", "Ctrl_Supp", "Rem ***** Contrôle de référence RÉGION *****"},
                  {"gPays.frm", "Ctrl_Supp", "Rem ***** Contrôle de référence VILLE *****"},
                  {"gPays.frm", "Ctrl_Supp", "Rem ***** Contrôle de référence QUARTIER *****"},
                  {"gPays.frm", "Ctrl_Supp", "Rem ***** Contrôle de référence HABITANT *****"},
                  {"gVilles.frm", "Ctrl_Supp", "sql$ = \"select * from QUARTIER where CODE_PAYS = \" + SqlTexte$(texte0.Text) + \" and NUM_RÉGION = \" + SqlNombre$(texte1.Text) + \" and NUM_VILLE = \" + SqlNombre$(texte2.Text)"},
                  // The slave's key has no list: the field it has takes its part.
                  {"gHabitan.frm", "Form_Load", "Texte2.Visible = False"},
                  {"gHabitan.frm", "Form_Load", "Texte2.text = PartieCle$(CleMaitre$, 2)"},
                  {"gHabitan.frm", "Form_Load", "Cherche_HABITANT"},
                  {"gHabitan.frm", "Cherche_HABITANT", "sql$ = \"select * from HABITANT where NUM_QUARTIER = \" & SqlNombre$(Trim$(texte2.Text)) & \" and CODE_PAYS = \" & SqlTexte$(PartieCle$(CleMaitre$, 1)) & \" and NUM_RÉGION = \" & SqlNombre$(PartieCle$(CleMaitre$, 3)) & \" and NUM_VILLE = \" & SqlNombre$(PartieCle$(CleMaitre$, 4))"},
                  {"gHabitan.frm", "Cde_Maj_Click", "HABITANT.Recordset(\"NUM_VILLE\") = PartieCle$(CleMaitre$, 4)"},
                  {"gHabitan.frm", "Init_val", "texte1 = PartieCle$(CleMaitre$, 1)"},
                  {"gHabitan.frm", "Ctrl_Saisie", "Rem ***** Contrôle référence QUARTIER *****"}}
            : QList<Attendu>{
                  {"gDeux.frm", "Ctrl_Supp", "sql$ = \"select * from ÉTÉ_ÉLÈVE where A1 = \" + SqlTexte$(texte0.Text) + \" and A2 = \" + SqlNombre$(texte1.Text)"},
                  {"gQuatre.frm", "Ctrl_Supp", "sql$ = \"select * from RÉF4 where Q1 = \" + SqlTexte$(texte0.Text) + \" and Q2 = \" + SqlNombre$(texte1.Text) + \" and Q3 = \" + SqlDate$(texte2.Text) + \" and Q4 = \" + SqlNombre$(texte3.Text)"},
                  {"gRef4g.frm", "Form_Load", "Box1.text = PartieCle$(CleMaitre$, 1)"},
                  {"eEtatDx.frm", "Form_Load", "Texte1.text = PartieCle$(Param, 1)"},
                  {"gRef4.frm", "Cherche_Code1", "Sql$ = \"Select * From QUATRE where Q1 = \" + SqlTexte$(Texte1) + \" and Q2 = \" + SqlNombre$(Trim$(Texte2)) + \" and Q3 = \" + SqlDate$(Trim$(Texte3)) + \" and Q4 = \" + SqlNombre$(Trim$(Texte4))"},
                  {"gRef4.frm", "Texte4_Change", "Cherche_Code1"},
                  {"gRef4.frm", "Ctrl_Saisie", "sql$ = \"select * from QUATRE where Q1 = \" + SqlTexte$(texte1.Text) + \" and Q2 = \" + SqlNombre$(texte2.Text) + \" and Q3 = \" + SqlDate$(texte3.Text) + \" and Q4 = \" + SqlNombre$(texte4.Text)"},
                  {"gRef4.frm", "Ctrl_Saisie", "If References.Recordset.EOF Then"},
                  // The slave's row takes the master's other parts before the key is chosen.
                  {"gRef4g.frm", "Form_Load", "Init_val"},
                  // Keyed alike: the first table the identifiers name, listed
                  // and looked up by its code, not its Date.
                  {"gJours.frm", "Cherche_Code2", "Sql$ = \"Select * From SIX where S = \" + SqlTexte$(Texte2) + \" and JOUR = \" + SqlDate$(Trim$(Texte1))"},
                  {"gJours.frm", "Ref_SIX", "Box2.AddItem References.Recordset(\"S\")"},
                  // A reference sharing the key's column: one check, one
                  // lookup, the referenced record kept from deletion.
                  {"gEscale.frm", "Ctrl_Saisie", "sql$ = \"select * from POSTE where NUM_POSTE = \" + SqlNombre$(texte2.Text) + \" and CODE_QUAI = \" + SqlTexte$(texte0.Text) + \" and TIRANT = \" + SqlReel$(texte3.Text)"},
                  {"gEscale.frm", "texte0_Change", "Cherche_Code2"},
                  {"gPoste.frm", "Ctrl_Supp", "sql$ = \"select * from ESCALE where CODE_QUAI = \" + SqlTexte$(texte0.Text) + \" and NUM_POSTE = \" + SqlNombre$(texte1.Text) + \" and TIRANT = \" + SqlReel$(texte2.Text)"},
                  // A Real part shown with the digits that find it again; a
                  // value the column holds, and no other, accepted.
                  {"gPoste.frm", "POSTE_Reposition", "If POSTE.Recordset.EOF = False And POSTE.Recordset.BOF = False Then texte2.Text = ReelTexte$(POSTE.Recordset(\"TIRANT\"))"},
                  {"gEscale.frm", "ESCALE_Reposition", "If ESCALE.Recordset.EOF = False And ESCALE.Recordset.BOF = False Then texte3.Text = ReelTexte$(ESCALE.Recordset(\"TIRANT\"))"},
                  {"gEscaleg.frm", "Cherche_ESCALE", "buf$ = buf$ + ReelTexte$(ESCALE.Recordset(\"TIRANT\")) + Chr$(9)"},
                  {"gEscale.frm", "Ctrl_Saisie", "If NombreValide%(texte4.Text, -3.402823466E+38, 3.402823466E+38, 7.0065E-46) = False Then"},
                  // A new record, once validated, current and shown as existing.
                  {"gPoste.frm", "Cde_Maj_Click", "POSTE.Recordset.Bookmark = POSTE.Recordset.LastModified"},
                  {"gPoste.frm", "POSTE_Validate", "If Action <> 5 Then Ajout% = False"}};
    for (const Attendu &a : attendus)
      QVERIFY2(corpsSub(forme(a.fichier), QString::fromUtf8(a.sub)).replaceInStrings(QRegularExpression(u"^\\s+"_s), QString())
                   .contains(QString::fromUtf8(a.ligne)),
               qPrintable(QString::fromUtf8(a.fichier) + u' ' + QString::fromUtf8(a.sub) + u": "_s + QString::fromUtf8(a.ligne)));
    // One list, one lookup and one Data control for the reference of four fields.
    if (!quartiers) QCOMPARE(forme("gRef4.frm").filter(QRegularExpression(u"^   Begin (VB\\.)?(Data|ComboBox) "_s)).size(), 4);
    if (!quartiers) QCOMPARE(forme("gJours.frm").filter(u"SIX2"_s), QStringList());
  }

  // One rule for every Visual Basic name, one for Jet SQL; a valid name
  // comes out unchanged.
  void namesForVisualBasicAndJet_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("vb");
    QTest::addColumn<QString>("sql");
    QTest::newRow("valid") << "ARTICLE" << "ARTICLE" << "ARTICLE";
    QTest::newRow("accents") << "Élève" << "Élève" << "Élève";
    QTest::newRow("blank") << "hostile été" << "hostile_été" << "[hostile été]";
    QTest::newRow("digit first") << "1produit" << "Z1produit" << "[1produit]";
    QTest::newRow("type characters") << "Prod$%" << "Prod__" << "[Prod$%]";
    QTest::newRow("hyphen") << "code-grp" << "code_grp" << "[code-grp]";
    QTest::newRow("VB reserved") << "select" << "select_" << "[select]";
    QTest::newRow("Jet reserved only") << "key" << "key" << "[key]";
    QTest::newRow("statement keyword") << "Name" << "Name_" << "[Name]";
    QTest::newRow("statement keyword, any case") << "sendKeys" << "sendKeys_" << "sendKeys";
    QTest::newRow("empty") << "" << "Z" << "[]";
    QTest::newRow("long") << QString(45, u'a') << QString(40, u'a') << QString(45, u'a');
  }
  void namesForVisualBasicAndJet() {
    QFETCH(QString, nom);
    QFETCH(QString, vb);
    QFETCH(QString, sql);
    QCOMPARE(identifiantVB(nom), vb);
    QCOMPARE(nomSqlJet(nom), sql);
  }

  // Within a scope a name is given once, whatever its case; a key keeps
  // its name.
  void scopeKeepsNamesDistinct() {
    PorteeVB p{"References"};
    QCOMPARE(p.nom(u"a"_s, u"PERSONNE"_s), u"PERSONNE"_s);
    QCOMPARE(p.nom(u"b"_s, u"personne"_s), u"personne_2"_s);
    QCOMPARE(p.nom(u"c"_s, u"Personne"_s), u"Personne_3"_s);
    QCOMPARE(p.nom(u"a"_s, u"autre"_s), u"PERSONNE"_s);
    QCOMPARE(p.nom(u"d"_s, u"references"_s), u"references_2"_s);
    QCOMPARE(p.nom(u"e"_s, QString(40, u'x')), QString(40, u'x'));
    QCOMPARE(p.nom(u"f"_s, QString(40, u'x')), QString(38, u'x') + u"_2"_s);
    // A form's scope: its own properties and Visual Basic's objects are
    // taken, a statement keyword is made a name.
    PorteeVB f = ContexteGeneration::porteeForme();
    QCOMPARE(f.nom(u"a"_s, u"Caption"_s), u"Caption_2"_s);
    QCOMPARE(f.nom(u"b"_s, u"screen"_s), u"screen_2"_s);
    QCOMPARE(f.nom(u"c"_s, u"Name"_s), u"Name_"_s);
    QCOMPARE(f.nom(u"d"_s, u"Text"_s), u"Text"_s);
  }

  // Every event the attachment dialog offers, on a single-record form flat
  // and 3-D and on a grid, is called by the generated form through the
  // driver: a plain field's change from a handler of its own, a check box's
  // from its Click; the project passes the checker. What no form calls (an
  // event typed for another kind of screen, a report's attachment, a
  // handler the user wrote himself) is named by the run.
  void everyAttachmentOfferedIsCalled() {
    EnvironnementTest env;
    ecritPreferences();
    const QString sortie = env.chemin(QStringLiteral("out")), win = env.chemin(QStringLiteral("win"));
    QDir().mkpath(sortie);
    QDir().mkpath(win);
    QVERIFY(ecritModele(env.chemin(QStringLiteral("pieces.mld")),
                        {ficheRecord(QStringLiteral("FAMILLE")),
                         ficheAttribut(QStringLiteral("FAMILLE"), QStringLiteral("FAM"), QStringLiteral("Char"), 4, QStringLiteral("**")),
                         ficheAttribut(QStringLiteral("FAMILLE"), QStringLiteral("NOM"), QStringLiteral("Char"), 20),
                         ficheRecord(QStringLiteral("PIECE")),
                         ficheAttribut(QStringLiteral("PIECE"), QStringLiteral("REF"), QStringLiteral("Char"), 8, QStringLiteral("**")),
                         ficheAttribut(QStringLiteral("PIECE"), QStringLiteral("FAM"), QStringLiteral("Char"), 4, QStringLiteral("* ")),
                         ficheAttribut(QStringLiteral("PIECE"), QStringLiteral("LIBELLE"), QStringLiteral("Char"), 30),
                         ficheAttribut(QStringLiteral("PIECE"), QStringLiteral("PRIX"), QStringLiteral("Num "), 9),
                         ficheAttribut(QStringLiteral("PIECE"), QStringLiteral("ACTIF"), QStringLiteral("Bool"), 1)}));
    proto::EtatAcMaq etat;
    QVERIFY(etat.Form_Load(env.chemin(QStringLiteral("pieces.mld"))));
    proto::ModeleTraitement &m = etat.modele;
    m.menus.ajoute(proto::LigneMenu{QStringLiteral("Fichiers"), QStringLiteral("Fichiers")}.texte());
    const auto transaction = [&m](const char *titre, const char *type, bool relief, bool multi) {
      proto::LigneSousMenu l;
      l.transaction.titre = QString::fromUtf8(titre);
      l.transaction.intitule = QString::fromUtf8(titre);
      l.transaction.typeEcran = QString::fromUtf8(type);
      l.transaction.table = QStringLiteral("PIECE");
      l.transaction.ergonomie3D = relief;
      l.transaction.multiLignes = multi;
      if (multi) l.transaction.listeCles = QStringLiteral("FAM");
      m.sousmenus.ajoute(l.texte());
    };
    transaction("PIECES", "Gestion", false, false);
    transaction("PIECE3D", "Gestion", true, false);
    transaction("LIGNES", "Gestion", false, true);
    transaction("ETAT", "Edition", false, false);
    // Through the attachment window: a sub of its own to every event offered.
    QHash<QString, QStringList> appels;  // form -> the subs it must call
    for (const char *titre : {"PIECES", "PIECE3D", "LIGNES"}) {
      m.TitreTransactionCourante = QString::fromUtf8(titre);
      m.FichierSpecCourant = proto::nomFichierSpec(QStringLiteral("g"), m.TitreTransactionCourante);
      QByteArray spc;
      proto::EtatAcAttach a(m);
      QVERIFY(a.evenEntrees.size() > 10);
      for (qsizetype k = 0; k < a.evenEntrees.size(); ++k) {
        const QString sub = QStringLiteral("A%1").arg(k);
        a.subs = sub;
        a.even = a.evenEntrees[k];
        a.Cde_Val_Click();
        spc += "Sub " + sub.toLatin1() + " ()\r\n    Beep\r\nEnd Sub\r\n";
        appels[QStringLiteral("g") + QString::fromUtf8(titre) + QStringLiteral(".frm")] << sub;
      }
      if (qstrcmp(titre, "PIECES") == 0) {
        // An event typed that this screen has not.
        a.subs = QStringLiteral("A0");
        a.even = QStringLiteral("Cde_Aban_Click");
        a.Cde_Val_Click();
      }
      // The user's own handler of PRIX's change stays the only one.
      if (qstrcmp(titre, "PIECE3D") == 0) spc += "Sub Texte3_Change ()\r\n    Beep\r\nEnd Sub\r\n";
      a.Cde_Quit_Click();
      QVERIFY(EnvironnementTest::ecritOctets(QDir(sortie).filePath(m.FichierSpecCourant), spc));
    }
    m.att.ajoute(proto::LigneAttache{QStringLiteral("ETAT"), QStringLiteral("Rapport"), QStringLiteral("Form_Load")}.texte());
    m.CheminModele = QStringLiteral("pieces.mld");
    QVERIFY(EnvironnementTest::ecritOctets(env.chemin(QStringLiteral("pieces.mpt")), m.texteMPT()));

    const auto r = EnvironnementTest::lanceDriver({QStringLiteral("vbgen"), env.chemin(QStringLiteral("pieces.mpt")), sortie,
                                                   QStringLiteral("--windir"), win, QStringLiteral("--heure"),
                                                   QStringLiteral("10:11:12"), QStringLiteral("--reponses"), QStringLiteral("n")});
    QVERIFY2(r.code == 0, qPrintable(r.erreurs + r.sortie));
    const QString faute = verifieProjetVB(sortie);
    QVERIFY2(faute.isEmpty(), qPrintable(faute));
    const QStringList nonAppelees = r.sortie.split(QLatin1Char('\n')).filter(QStringLiteral("non appelée"));
    COMPARE_LIGNES(nonAppelees,
                   (QStringList{u"10:11:12  ==> eETAT.frm  : Sub Rapport attachée à Form_Load non appelée par cet écran"_s,
                                u"10:11:12  ==> gPIECE3D.frm  : Sub A4 attachée à Texte3_Change (PRIX) non appelée par cet écran"_s,
                                u"10:11:12  ==> gPIECES.frm  : Sub A0 attachée à Cde_Aban_Click non appelée par cet écran"_s}));
    for (auto f = appels.cbegin(); f != appels.cend(); ++f) {
      const QStringList lignes = litLignesAnsi(QDir(sortie).filePath(f.key()));
      QVERIFY2(!lignes.isEmpty(), qPrintable(f.key()));
      for (const QString &sub : f.value())
        if (!(f.key() == QLatin1String("gPIECE3D.frm") && sub == QLatin1String("A4")))
          QVERIFY2(lignes.contains(QStringLiteral("    ") + sub), qPrintable(f.key() + QLatin1Char(' ') + sub));
    }
    // A plain field's change and a check box's, flat and 3-D.
    const auto bloc = [&](const char *fichier, const QString &entete) {
      const QStringList lignes = litLignesAnsi(QDir(sortie).filePath(QString::fromUtf8(fichier)));
      const qsizetype i = lignes.indexOf(entete);
      return i < 0 ? QStringList() : lignes.mid(i, 3);
    };
    QCOMPARE(bloc("gPIECES.frm", u"Sub Texte2_Change ()"_s), (QStringList{u"Sub Texte2_Change ()"_s, u"    A3"_s, u"End Sub"_s}));
    QCOMPARE(bloc("gPIECES.frm", u"Sub Texte4_Click ()"_s), (QStringList{u"Sub Texte4_Click ()"_s, u"    A5"_s, u"End Sub"_s}));
    QCOMPARE(bloc("gPIECE3D.frm", u"Sub Texte4_Click (Value As Integer)"_s).value(1), u"    A5"_s);
    QCOMPARE(bloc("gLIGNES.frm", u"Sub Texte4_Click ()"_s).value(1), u"    A5"_s);
  }

  void driverRunsTheGeneration() {
    EnvironnementTest env;
    ecritPreferences();
    QDir().mkpath(env.chemin(QStringLiteral("out")));
    QDir().mkpath(env.chemin(QStringLiteral("win")));
    QVERIFY(ecritModele(env.chemin(QStringLiteral("stock.mld")), modeleStock()));
    ModeleTraitement m;
    modeleStock(m);
    m.CheminModele = QStringLiteral("stock.mld");
    m.CheminMPT = env.chemin(QStringLiteral("stock.mpt"));
    QVERIFY(EnvironnementTest::ecritOctets(m.CheminMPT, m.texteMPT()));
    using Resultat = EnvironnementTest::ResultatDriver;
    const QStringList base = {QStringLiteral("vbgen"), env.chemin(QStringLiteral("stock.mpt")), env.chemin(QStringLiteral("out")),
                              QStringLiteral("--windir"), env.chemin(QStringLiteral("win")), QStringLiteral("--repertoire"),
                              QStringLiteral("C:\\APPLI"), QStringLiteral("--windir-texte"), QStringLiteral("C:\\WINDOWS"),
                              QStringLiteral("--heure"), QStringLiteral("10:11:12"), QStringLiteral("--date"),
                              QStringLiteral("14/12/2026")};
    const Resultat r = EnvironnementTest::lanceDriver(
        base + QStringList{QStringLiteral("--version"), QStringLiteral("300"), QStringLiteral("--systeme"),
                           QStringLiteral("3.1"), QStringLiteral("--reponses"), QStringLiteral("o,o")});
    QVERIFY2(r.code == 0, qPrintable(r.erreurs + r.sortie));
    for (const char *ligne :
         {"14/12/2026***** Génération des sources Visual Basic *****\n",
          "10:11:12  ==> Création Icône STOCK\n \n10:11:12            << fin de génération ! >>\n",
          "QUESTION Génération programmes : Voulez-vous compiler|STOCK.MAK  ? -> o\n", "TOUCHES {ENTER}\n",
          "DDE ProgMan|Progman [AddItem(C:\\APPLI\\stock.exe,Gestion de stock,,)]\n",
          "MESSAGE Zo Case Prototypage : Génération de l'application|          Visual Basic|             terminée !\n"})
      QVERIFY2(r.sortie.contains(QString::fromUtf8(ligne)), ligne);
    QCOMPARE(EnvironnementTest::litOctets(env.chemin(QStringLiteral("out/stock.mak"))), golden(QStringLiteral("stock300.mak")));
    QCOMPARE(EnvironnementTest::litOctets(env.chemin(QStringLiteral("win/stock.ini"))), golden(QStringLiteral("stock.ini")));

    // Again, a logical model alone: the settings file exists and its
    // question's default (No) keeps it; no compilation.
    QDir().mkpath(env.chemin(QStringLiteral("seul")));
    QVERIFY(QFile::copy(env.chemin(QStringLiteral("stock.mld")), env.chemin(QStringLiteral("seul/stock.mld"))));
    const Resultat r2 = EnvironnementTest::lanceDriver(
        QStringList{QStringLiteral("vbgen"), env.chemin(QStringLiteral("seul/stock.mld"))} + base.mid(2) +
        QStringList{QStringLiteral("--reponses"), QStringLiteral("n")});
    QVERIFY2(r2.code == 0, qPrintable(r2.erreurs + r2.sortie));
    QVERIFY(r2.sortie.contains(QStringLiteral("QUESTION Génération programmes : Voulez-vous regénérer|STOCK.INI  ? -> n\n")));

    for (const QStringList &mauvais :
         {QStringList{QStringLiteral("vbgen")}, QStringList{QStringLiteral("vbgen"), env.chemin(QStringLiteral("stock.mpt"))},
          base + QStringList{QStringLiteral("--version"), QStringLiteral("500")},
          base + QStringList{QStringLiteral("--heure"), QStringLiteral("25:00:00")},
          base + QStringList{QStringLiteral("--reponses"), QStringLiteral("peut-être")},
          base + QStringList{QStringLiteral("--vite")}})
      QCOMPARE(EnvironnementTest::lanceDriver(mauvais).code, 2);
    QCOMPARE(EnvironnementTest::lanceDriver({QStringLiteral("vbgen"), env.chemin(QStringLiteral("absent.mpt")),
                                             env.chemin(QStringLiteral("out"))})
                 .code,
             1);
  }
};

ZO_TEST_GUILESS_MAIN(TstGeneration)
#include "tst_generation.moc"
