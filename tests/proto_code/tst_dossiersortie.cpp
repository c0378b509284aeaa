// The processing model's output folder: the specific code the editor writes
// is the code the generation copies, whatever the process's folder; the
// deletion dialog lists the folder of the last run; names Visual Basic
// cannot load are refused by the added-field and new-sub dialogs; blank or
// equal screen prefixes stop a run before it writes anything; a master
// whose called transaction is in no menu still gets its form.

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include "apercu.h"
#include "etatacmaq.h"
#include "etatacmen3.h"
#include "etatacrep.h"
#include "etatacsupp.h"
#include "etatfenetrecode.h"
#include "outilscode.h"
#include "principal.h"
#include "texte.h"

using namespace zo;
using namespace zo::proto;
using namespace zo::test;

namespace {

// "&Spécifications...", the COMMANDES transaction, "&Implémentation...",
// <Nouveau> `sub` (or the existing sub) with `corps`, Quitter.
void ecritSub(ModeleTraitement &m, const QString &sub, const QString &corps, bool nouveau) {
  EtatAcSpecif s(m);
  s.trans_Click(int(s.trans.indexOf(QStringLiteral("COMMANDES        Saisie des commandes"))));
  QVERIFY(s.Cde_Spec_Click());
  EtatAcImpl e(m);
  QVERIFY(e.Form_Load());
  e.acModule = [sub]() -> std::optional<QString> { return sub; };
  e.subs_Click(nouveau ? kNouveau : sub);
  e.Texte = corps;
  QVERIFY(e.Cde_Quit_Click());
}

// "&Générer" into `sortie` (a regeneration), the settings file into `ini`.
IssueGeneration genere(ModeleTraitement &m, const QString &sortie, const QString &ini) {
  EtatAcrep acrep(m, m.dossierSortie());
  acrep.Form_Load();
  acrep.ListeRep_Change(sortie);
  acrep.Etiquette2_Click();
  acrep.dossierIni = ini;
  return acrep.Cde_OK_Click();
}

QString texte(const QString &chemin) { return depuisAnsi(EnvironnementTest::litOctets(chemin)); }

}  // namespace

class TstDossierSortie : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void theEditorsCodeIsTheCodeGenerated_data() {
    QTest::addColumn<QString>("depart");  // the process's folder, in the test's folder ("." the model's)
    QTest::addColumn<QString>("sortie");  // the output folder of the run
    QTest::addColumn<bool>("avant");      // the sub written before the first run
    QTest::newRow("model's folder, model's folder") << "." << "." << false;
    QTest::newRow("elsewhere, model's folder") << "ailleurs" << "." << false;
    QTest::newRow("model's folder, gen1") << "." << "gen1" << false;
    QTest::newRow("elsewhere, gen1") << "ailleurs" << "gen1" << false;
    QTest::newRow("elsewhere, gen1, written first") << "ailleurs" << "gen1" << true;
    QTest::newRow("gen1, gen1, written first") << "gen1" << "gen1" << true;
  }
  void theEditorsCodeIsTheCodeGenerated() {
    QFETCH(QString, depart);
    QFETCH(QString, sortie);
    QFETCH(bool, avant);
    EnvironnementTest env;
    GardeDossier garde;
    ecritPrefixes("g", "r", "s", "e");
    const QString mpt = prepareCommandes(env);
    const QString dossierDepart = QDir(env.chemin(depart)).absolutePath();
    const QString dossierSortie = QDir(env.chemin(sortie)).absolutePath();
    QVERIFY(QDir().mkpath(dossierDepart) && QDir().mkpath(dossierSortie));
    QVERIFY(QDir::setCurrent(dossierDepart));
    // Files of the process's folder are none of the model's.
    QVERIFY(EnvironnementTest::ecritOctets(QDir(dossierDepart).filePath(QStringLiteral("autre.frm")), "x"));

    EtatAcMaq etat;
    QVERIFY(etat.Form_Load(mpt));
    ModeleTraitement &m = etat.modele;
    QCOMPARE(m.dossierSortie(), env.dossier());
    m.att.ajoute(LigneAttache{QStringLiteral("COMMANDES"), QStringLiteral("VerifMontant"),
                              QStringLiteral("Ctrl_Saisie")}
                     .texte());
    if (avant) ecritSub(m, QStringLiteral("VerifMontant"), QStringLiteral("    MsgBox \"un\""), true);
    const QString ini = env.dossierNeuf(QStringLiteral("windows"));
    QCOMPARE(genere(m, dossierSortie, ini), IssueGeneration::Terminee);
    QCOMPARE(m.dossierSortie(), dossierSortie);
    const QString ecran = QDir(dossierSortie).filePath(QStringLiteral("gCOMMAND.frm"));
    QVERIFY(texte(ecran).contains(QStringLiteral("\r\n    VerifMontant\r\n")));
    QCOMPARE(texte(ecran).contains(QStringLiteral("Sub VerifMontant ()\r\n    MsgBox \"un\"\r\nEnd Sub")), avant);

    // After the run the editor works in the output folder, and the next run
    // copies what it wrote.
    ecritSub(m, QStringLiteral("VerifMontant"), QStringLiteral("    MsgBox \"deux\""), !avant);
    QVERIFY(texte(QDir(dossierSortie).filePath(QStringLiteral("gCOMMAND.spc"))).contains(QStringLiteral("deux")));
    QCOMPARE(genere(m, dossierSortie, ini), IssueGeneration::Terminee);
    QVERIFY(texte(ecran).contains(QStringLiteral("Sub VerifMontant ()\r\n    MsgBox \"deux\"\r\nEnd Sub")));

    // The deletion dialog lists the output folder.
    EtatAcsupp supp(m.dossierSortie());
    supp.Form_Load();
    QVERIFY(supp.faclist.entrees().contains(QStringLiteral("gCOMMAND.frm")));
    QVERIFY(supp.faclist.entrees().contains(QStringLiteral("commandes.vbp")));
    QCOMPARE(supp.faclist.entrees().contains(QStringLiteral("autre.frm")), dossierDepart == dossierSortie);
    // The process's folder never changed.
    QCOMPARE(QDir::currentPath(), QDir(dossierDepart).canonicalPath());
  }

  // The driver runs as "&Générer" does: the subs written beside the model
  // are in the screens generated into another folder.
  void theDriverCarriesTheSubsToAnotherFolder() {
    EnvironnementTest env;
    ecritPrefixes("g", "r", "s", "e");
    const QString mpt = prepareCommandes(env);
    QVERIFY(EnvironnementTest::ecritOctets(env.chemin(QStringLiteral("gCOMMAND.spc")),
                                           "Sub Calcul ()\r\n    Total = 1\r\nEnd Sub\r\n"));
    const QString autre = env.dossierNeuf(QStringLiteral("autre"));
    const auto r = EnvironnementTest::lanceDriver({QStringLiteral("vbgen"), mpt, autre, QStringLiteral("--windir"),
                                                   env.dossierNeuf(QStringLiteral("windows")),
                                                   QStringLiteral("--reponses"), QStringLiteral("n,n")});
    QVERIFY2(r.code == 0, qPrintable(r.erreurs + r.sortie));
    const QString ecran = texte(QDir(autre).filePath(QStringLiteral("gCOMMAND.frm")));
    QVERIFY(ecran.contains(QStringLiteral("Sub Calcul ()\r\n    Total = 1\r\nEnd Sub")));
    QVERIFY(ecran.contains(QStringLiteral("\r\n    Calcul\r\n")));
  }

  void namesVisualBasicCannotLoadAreRefused_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("champ");   // the field's name once accepted; empty: refused
    QTest::addColumn<QString>("module");  // the sub's name once accepted; empty: refused
    QTest::newRow("quote") << "Nom\"Cli" << "" << "";
    QTest::newRow("reserved word") << "Sub" << "" << "";
    QTest::newRow("reserved word, any case") << "dim" << "" << "";
    QTest::newRow("inner blank") << "Calcul Total" << "Calcul_Total" << "";
    QTest::newRow("blanks around") << "  Total  " << "Total" << "Total";
    QTest::newRow("digit first") << "1Total" << "" << "";
    QTest::newRow("underscore first") << "_Total" << "" << "";
    QTest::newRow("41 characters") << QString(41, QLatin1Char('A')) << "" << "";
    QTest::newRow("40 characters") << QString(40, QLatin1Char('A')) << QString(16, QLatin1Char('A'))
                                   << QString(40, QLatin1Char('A'));
    QTest::newRow("accented letter, digit, underscore") << QString::fromUtf8("Quantité_2") << QString::fromUtf8("Quantité_2")
                                                        << QString::fromUtf8("Quantité_2");
  }
  void namesVisualBasicCannotLoadAreRefused() {
    QFETCH(QString, nom);
    QFETCH(QString, champ);
    QFETCH(QString, module);
    EnvironnementTest env;
    ecritPrefixes("g", "r", "s", "e");
    EtatAcMaq etat;
    QVERIFY(etat.Form_Load(prepareCommandes(env)));
    ModeleTraitement &m = etat.modele;
    auto &messages = env.plateforme().messages;

    m.TitreAjoutChamps = QStringLiteral("COMMANDES");
    EtatAcMen3 champs(m);
    const qsizetype avant = champs.chps.size();
    champs.NomChp = nom;
    champs.typchp = QStringLiteral("Bool");
    messages.clear();
    champs.Cde_Ajout_Click();
    if (champ.isEmpty()) {
      QCOMPARE(champs.chps.size(), avant);
      QCOMPARE(messages.size(), 1);
      QVERIFY2(messages[0].texte.startsWith(QStringLiteral("Nom de champ refusé : ")), qPrintable(messages[0].texte));
      QCOMPARE(messages[0].titre, QStringLiteral("Erreur !"));
    } else {
      QVERIFY(messages.isEmpty());
      QCOMPARE(Trim(Left(champs.chps.last(), 16)), champ);
    }

    m.FichierSpecCourant = QStringLiteral("gCOMMAND.spc");
    m.TitreTransactionCourante = QStringLiteral("COMMANDES");
    QVERIFY(EnvironnementTest::ecritOctets(env.chemin(m.FichierSpecCourant), ""));
    EtatAcImpl e(m);
    QVERIFY(e.Form_Load());
    e.acModule = [nom]() -> std::optional<QString> { return nom; };
    messages.clear();
    e.subs_Click(kNouveau);
    QCOMPARE(refusNomModule(nom).isEmpty(), !module.isEmpty());
    if (module.isEmpty()) {
      QVERIFY(!e.enEdition);
      QCOMPARE(e.subs, QStringList{kNouveau});
      QCOMPARE(messages.size(), 1);
      QVERIFY2(messages[0].texte.startsWith(QStringLiteral("Nom de module refusé : ")), qPrintable(messages[0].texte));
    } else {
      QVERIFY(e.enEdition && messages.isEmpty());
      e.Texte = QStringLiteral("    Beep");
      QVERIFY(e.Cde_Quit_Click());
      QVERIFY(texte(env.chemin(m.FichierSpecCourant)).startsWith(QStringLiteral("Sub ") + module + QStringLiteral(" ()")));
    }
  }

  void blankOrEqualPrefixesStopTheRunAndTheEditorBeforeAnyFile_data() {
    QTest::addColumn<QByteArray>("r1");
    QTest::addColumn<QByteArray>("r2");
    QTest::addColumn<QByteArray>("r3");
    QTest::addColumn<QByteArray>("r4");
    QTest::addColumn<QString>("message");
    // An empty prefix is its default letter.
    QTest::newRow("empty and its letter") << QByteArray() << QByteArray("r") << QByteArray("g") << QByteArray("e")
                                          << QString::fromUtf8(
                                                 "Les préfixes d'écran Racine1 et Racine3 de la section [VB4-32] de zoc.ini sont égaux (G).");
    QTest::newRow("equal") << QByteArray("g") << QByteArray("r") << QByteArray("s") << QByteArray("r")
                           << QString::fromUtf8(
                                  "Les préfixes d'écran Racine2 et Racine4 de la section [VB4-32] de zoc.ini sont égaux (r).");
    QTest::newRow("equal but for case") << QByteArray("g") << QByteArray("G") << QByteArray("s") << QByteArray("e")
                                        << QString::fromUtf8(
                                               "Les préfixes d'écran Racine1 et Racine2 de la section [VB4-32] de zoc.ini sont égaux (g).");
  }
  void blankOrEqualPrefixesStopTheRunAndTheEditorBeforeAnyFile() {
    QFETCH(QByteArray, r1);
    QFETCH(QByteArray, r2);
    QFETCH(QByteArray, r3);
    QFETCH(QByteArray, r4);
    QFETCH(QString, message);
    EnvironnementTest env;
    ecritPrefixes(r1, r2, r3, r4);
    EtatAcMaq etat;
    QVERIFY(etat.Form_Load(prepareCommandes(env)));
    const QString sortie = env.dossierNeuf(QStringLiteral("gen"));
    const QString ini = env.dossierNeuf(QStringLiteral("windows"));
    env.plateforme().messages.clear();
    QCOMPARE(genere(etat.modele, sortie, ini), IssueGeneration::Refusee);
    auto &messages = env.plateforme().messages;
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].texte.startsWith(message), qPrintable(messages[0].texte));
    QCOMPARE(messages[0].style, int(vbExclamation));
    QVERIFY(QDir(sortie).isEmpty() && QDir(ini).isEmpty());
    QVERIFY(etat.modele.Journal.lignes().isEmpty());
    QCOMPARE(etat.modele.dossierSortie(), env.dossier());
    QVERIFY(!etat.modele.GenerationEnCours);

    // The code editor, from its window and from the preview, refuses them
    // with the run's own message and makes no specific-code file.
    const auto refus = messages[0];
    messages.clear();
    EtatAcSpecif s(etat.modele);
    s.trans_Click(int(s.trans.indexOf(QStringLiteral("COMMANDES        Saisie des commandes"))));
    QVERIFY(!s.Cde_Spec_Click());
    QVERIFY(!s.Cde_Attach_Click());
    EtatAcGraph apercu(etat.modele);
    apercu.positionAffichee = etat.modele.chercheTransaction(QStringLiteral("COMMANDES"));
    QVERIFY(!apercu.pp_Click(0));
    QCOMPARE(messages.size(), 3);
    for (const auto &dit : messages)
      QVERIFY(dit.texte == refus.texte && dit.style == refus.style && dit.titre == refus.titre);
    QCOMPARE(QDir(env.dossier()).entryList({QStringLiteral("*.spc")}, QDir::Files), QStringList());
  }

  // Prefixes changed in the settings while the model is open: the editor
  // writes the file the run reads, and the sub it holds reaches the form
  // generated into a new folder. A called sub that no .spc holds is told in
  // the log.
  void theEditorAndTheRunNameOneFile() {
    EnvironnementTest env;
    ecritPrefixes("g", "r", "s", "e");
    EtatAcMaq etat;
    QVERIFY(etat.Form_Load(prepareCommandes(env)));
    ModeleTraitement &m = etat.modele;
    ecritPrefixes("h", "r", "s", "e");
    m.att.ajoute(LigneAttache{QStringLiteral("COMMANDES"), QStringLiteral("ControleVille"), QStringLiteral("Ctrl_Saisie")}
                     .texte());
    m.att.ajoute(LigneAttache{QStringLiteral("COMMANDES"), QStringLiteral("Absente"), QStringLiteral("Cde_Quit_Click")}
                     .texte());
    ecritSub(m, QStringLiteral("ControleVille"), QStringLiteral("    MsgBox \"ville\""), true);
    QVERIFY(QFileInfo::exists(env.chemin(QStringLiteral("hCOMMAND.spc"))));
    const QString sortie = env.dossierNeuf(QStringLiteral("neuf"));
    QCOMPARE(genere(m, sortie, env.dossierNeuf(QStringLiteral("windows"))), IssueGeneration::Terminee);
    const QString ecran = texte(QDir(sortie).filePath(QStringLiteral("hCOMMAND.frm")));
    QVERIFY(ecran.contains(QStringLiteral("Sub ControleVille ()\r\n    MsgBox \"ville\"\r\nEnd Sub")));
    QVERIFY(ecran.contains(QStringLiteral("\r\n    ControleVille\r\n")));
    QVERIFY(ecran.contains(QStringLiteral("\r\n    Absente\r\n")));
    // The model's own attachments call subs no file holds either (Aaa,
    // Calcul; Verif of LIGNES): each is told once, ControleVille never.
    const QStringList dits = m.Journal.lignes().filter(QStringLiteral("  : Sub "));
    QCOMPARE(dits.filter(QStringLiteral("ControleVille")), QStringList());
    const QStringList absente = dits.filter(QStringLiteral("Absente"));
    QVERIFY2(absente.size() == 1 && absente[0].endsWith(QStringLiteral(
                                         "  ==> hCOMMAND.frm  : Sub Absente absente de hCOMMAND.spc et de globales.spc")),
             qPrintable(dits.join(QLatin1Char('\n'))));
    QCOMPARE(dits.size(), 4);
  }

  // Settings never edited: the code editor and the run (through the
  // driver) read each empty screen prefix as its label's first letter.
  void emptyPrefixesReadAsTheirLetters() {
    EnvironnementTest env;
    ecritPrefixes("", "", "", "");
    EtatAcMaq etat;
    const QString mpt = prepareCommandes(env);
    QVERIFY(etat.Form_Load(mpt));
    ecritSub(etat.modele, QStringLiteral("Calcul"), QStringLiteral("    Beep"), true);
    QCOMPARE(etat.modele.FichierSpecCourant, QStringLiteral("GCOMMAND.spc"));
    QVERIFY(QFileInfo::exists(env.chemin(QStringLiteral("GCOMMAND.spc"))));
    const auto r = EnvironnementTest::lanceDriver({QStringLiteral("vbgen"), mpt, env.dossier(), QStringLiteral("--windir"),
                                                   env.dossierNeuf(QStringLiteral("windows")), QStringLiteral("--reponses"),
                                                   QStringLiteral("n")});
    QVERIFY2(r.code == 0, qPrintable(r.erreurs + r.sortie));
    for (const char *fichier : {"GCOMMAND.frm", "GLIGNES.frm", "EETAT_CD.frm", "RREQ_CLI.frm", "Soutil.frm", "Gexpr.frm",
                                "Rexpr.frm"})
      QVERIFY2(QFileInfo::exists(env.chemin(QString::fromUtf8(fichier))), fichier);
    QVERIFY(texte(env.chemin(QStringLiteral("GCOMMAND.frm"))).contains(QStringLiteral("Sub Calcul ()\r\n    Beep\r\nEnd Sub")));
  }

  // A master calling a transaction that no menu holds: its form is written
  // as the run's rule says, the call naming the placeholder prefix.
  void aMasterCallingAMissingTransactionGetsItsForm() {
    EnvironnementTest env;
    ecritPrefixes("g", "r", "s", "e");
    EtatAcMaq etat;
    QVERIFY(etat.Form_Load(prepareCommandes(env)));
    ModeleTraitement &m = etat.modele;
    const int i = m.chercheTransaction(QStringLiteral("COMMANDES"));
    QString ligne = aLargeur(m.sousmenus.at(i), 120);
    ligne.replace(80, 17, QStringLiteral("XINCONNU         "));
    m.sousmenus.retire(i);
    m.sousmenus.ajoute(ligne);
    const QString sortie = env.dossierNeuf(QStringLiteral("gen"));
    QCOMPARE(genere(m, sortie, env.dossierNeuf(QStringLiteral("windows"))), IssueGeneration::Terminee);
    const QString ecran = texte(QDir(sortie).filePath(QStringLiteral("gCOMMAND.frm")));
    QVERIFY(ecran.contains(QStringLiteral("Caption         =   \"...\"")));
    QVERIFY(ecran.contains(QStringLiteral("\r\n    sINCONNU.Show 1\r\n")));
  }
};

ZO_TEST_MAIN(TstDossierSortie)
#include "tst_dossiersortie.moc"
