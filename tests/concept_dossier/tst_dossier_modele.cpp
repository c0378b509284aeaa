// The dossier of a model loaded from a .mcd file: the golden text file, the
// driver operation, and the form's name checks, overwrite question and
// printer run.

#include <QDir>
#include <QRegularExpression>
#include <QTest>

#include "dossiermodele.h"
#include "environnement.h"
#include "etatdossier.h"
#include "golden.h"
#include "modeleconceptuel.h"
#include "principal.h"

using namespace zo;
using namespace zo::mcd;

namespace {

const QString kDate = QStringLiteral("05-03-2024");

QString fixture(const QString &nom) { return EnvironnementTest::fixture(QStringLiteral("concept_dossier/") + nom); }

bool charge(ModeleConceptuel &m, const QString &chemin) {
  m.CheminModele = chemin;
  return m.ChargeModele();
}

bool lance(const QString &programme, const QStringList &arguments, QString *sortie = nullptr) {
  return zo::EnvironnementTest::lanceProgramme(programme, arguments, sortie);
}

}  // namespace

class TstDossierModele : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Two individus (one without properties), one relation with a property
  // and its two links: nine pages of 63 CR LF lines, each ending with a form
  // feed right after the footer, byte for byte as the golden file.
  void goldenTextFile() {
    EnvironnementTest env;
    ModeleConceptuel m;
    QVERIFY(charge(m, fixture(QStringLiteral("petit.mcd"))));
    SourceDossierModele source(m);
    const QByteArray octets = dossierTexte(source, kDate);
    QVERIFY(!octets.isEmpty());
    COMPARE_GOLDEN(octets, fixture(QStringLiteral("petit-dossier.txt")));
    const QList<QByteArray> pages = octets.split('\f');
    QCOMPARE(pages.size(), 10);
    QVERIFY(pages.last().isEmpty());
    for (int p = 0; p < 9; ++p) {
      QCOMPARE(pages[p].count("\r\n"), 63);
      QCOMPARE(pages[p].count('\n'), 63);
      QVERIFY(pages[p].endsWith("Page: " + QByteArray::number(p + 1) + "\r\n"));
    }
    // No property string stays in memory after the run.
    for (int i = 1; i <= m.NbIndividus; ++i) QVERIFY(m.Texte1[i].Tag.isEmpty());
    for (int i = 1; i <= m.NbRelations; ++i) QVERIFY(m.Rel[i].Tag.isEmpty());
  }

  void driverWritesTheSameFile() {
    EnvironnementTest env;
    const QString driver = qEnvironmentVariable("ZO_DRIVER");
    const QString sortie = env.chemin(QStringLiteral("dossier.txt"));
    QVERIFY(lance(driver, {QStringLiteral("dossier"), fixture(QStringLiteral("petit.mcd")), sortie, QStringLiteral("--date"), kDate}));
    QCOMPARE(EnvironnementTest::litOctets(sortie), EnvironnementTest::litOctets(fixture(QStringLiteral("petit-dossier.txt"))));
    QVERIFY(!lance(driver, {QStringLiteral("dossier"), fixture(QStringLiteral("petit.mcd")), sortie, QStringLiteral("--date"), QStringLiteral("2024-03-05")}));
  }

  // Printer mode on opening; "&Fichier" enables the name, "&Imprimante"
  // the set-up button.
  void openingStateAndSwitching() {
    EnvironnementTest env;
    ModeleConceptuel m;
    m.NomModele = QStringLiteral("MODELE1.MCD ");
    EtatDossier etat(m);
    etat.Form_Load();
    QCOMPARE(etat.nomdos, QStringLiteral("modele1.wri"));
    const auto vu = [&] {
      return QList<bool>{etat.Frame1Enabled, etat.Etiquette2Enabled, etat.nomdosEnabled, etat.Cde_ConfigEnabled};
    };
    QCOMPARE(etat.Coche, 0);
    QCOMPARE(vu(), QList<bool>({false, false, false, true}));
    etat.Coche_Click(1);
    QCOMPARE(vu(), QList<bool>({true, true, true, false}));
    etat.Coche_Click(0);
    QCOMPARE(vu(), QList<bool>({false, false, false, true}));
  }

  void nameChecks_data() {
    QTest::addColumn<QString>("saisi");
    QTest::addColumn<QString>("resultat");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("titre");
    const QString premier = QStringLiteral("Le premier caractère doit être alphabétique");
    const QString erreur = QStringLiteral("Erreur !");
    QTest::newRow("digit alone") << QStringLiteral("1") << QStringLiteral("modele1.wri") << premier << erreur;
    QTest::newRow("blank alone") << QStringLiteral(" ") << QStringLiteral("modele1.wri") << premier << erreur;
    QTest::newRow("accented letter alone") << QStringLiteral("é") << QStringLiteral("modele1.wri") << premier << erreur;
    QTest::newRow("letter alone") << QStringLiteral("b") << QStringLiteral("b") << QString() << QString();
    QTest::newRow("pasted name with a digit first") << QStringLiteral("1abc.wri") << QStringLiteral("1abc.wri") << QString() << QString();
    QTest::newRow("12 characters") << QStringLiteral("abcdefgh.wri") << QStringLiteral("abcdefgh.wri") << QString() << QString();
    QTest::newRow("long name with blanks and accents") << QStringLiteral("école été 2024.wri") << QStringLiteral("école été 2024.wri") << QString() << QString();
    QTest::newRow("longer than a file name") << QString(256, QLatin1Char('a')) << QStringLiteral("modele1.wri") << QStringLiteral("Nom trop long") << QStringLiteral("Erruer !");
  }
  void nameChecks() {
    QFETCH(QString, saisi);
    QFETCH(QString, resultat);
    QFETCH(QString, message);
    QFETCH(QString, titre);
    EnvironnementTest env;
    ModeleConceptuel m;
    m.NomModele = QStringLiteral("MODELE1.MCD ");
    EtatDossier etat(m);
    etat.Form_Load();
    etat.Coche_Click(1);
    etat.nomdos_GotFocus();
    etat.nomdos_Change(saisi);
    QCOMPARE(etat.nomdos, resultat);
    if (message.isEmpty()) {
      QVERIFY(env.plateforme().messages.isEmpty());
      return;
    }
    QCOMPARE(env.plateforme().messages.size(), 1);
    QCOMPARE(env.plateforme().messages[0].texte, message);
    QCOMPARE(env.plateforme().messages[0].titre, titre);
    QCOMPARE(env.plateforme().messages[0].style, int(vbExclamation));
    QCOMPARE(etat.selectionDebut, 0);
    QCOMPARE(etat.selectionLongueur, 11);
  }

  // An existing file (found whatever the case of its name and with the
  // trailing blanks and dots of the name typed dropped) is replaced only
  // after Yes, Non being the default; No closes the form and leaves it as
  // it was.
  void existingFileIsReplacedOnlyOnYes() {
    EnvironnementTest env;
    ModeleConceptuel m;
    QVERIFY(charge(m, fixture(QStringLiteral("petit.mcd"))));
    const QString existant = env.chemin(QStringLiteral("PETIT.WRI"));
    QVERIFY(EnvironnementTest::ecritOctets(existant, "ancien"));

    EtatDossier non(m);
    non.dateFixe = QDate(2024, 3, 5);
    non.Form_Load();
    non.Repertoire = env.dossier();  // the folder the form shows
    non.Coche_Click(1);
    non.nomdos = QStringLiteral("petit.wri. .");
    env.plateforme().reponses.enqueue(vbNo);
    non.Commande1_Click();
    QVERIFY(non.ferme);
    QCOMPARE(env.plateforme().messages.size(), 1);
    QCOMPARE(env.plateforme().messages[0].texte, QStringLiteral("PETIT.WRI existe déjà\rVoulez-vous le remplacer ?"));
    QCOMPARE(env.plateforme().messages[0].titre, QStringLiteral("Contrôle fichier"));
    QCOMPARE(env.plateforme().messages[0].style, int(vbYesNo + vbExclamation + vbDefaultButton2));
    QCOMPARE(EnvironnementTest::litOctets(existant), QByteArray("ancien"));

    EtatDossier oui(m);
    oui.dateFixe = QDate(2024, 3, 5);
    oui.Form_Load();
    oui.Repertoire = env.dossier();
    oui.Coche_Click(1);
    oui.nomdos = QStringLiteral("Petit.Wri ");
    env.plateforme().reponses.enqueue(vbYes);
    oui.Commande1_Click();
    QVERIFY(oui.ferme);
    QCOMPARE(EnvironnementTest::litOctets(existant), EnvironnementTest::litOctets(fixture(QStringLiteral("petit-dossier.txt"))));
    QCOMPARE(QDir(env.dossier()).entryList(QDir::Files), QStringList({QStringLiteral("PETIT.WRI")}));
  }

  // A new file's name is taken without its trailing blanks and dots; a name
  // of nothing else, like an empty one, is a file failure.
  void trailingBlanksAndDotsAreNoPartOfTheName_data() {
    QTest::addColumn<QString>("saisi");
    QTest::addColumn<QString>("ecrit");  // empty: the failure
    QTest::newRow("blanks and dots") << QStringLiteral("dossier saison. .") << QStringLiteral("dossier saison");
    QTest::newRow("dot after the extension") << QStringLiteral("saison.wri.") << QStringLiteral("saison.wri");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("blanks and dots alone") << QStringLiteral(". .") << QString();
  }
  void trailingBlanksAndDotsAreNoPartOfTheName() {
    QFETCH(QString, saisi);
    QFETCH(QString, ecrit);
    EnvironnementTest env;
    ModeleConceptuel m;
    QVERIFY(charge(m, fixture(QStringLiteral("petit.mcd"))));
    EtatDossier etat(m);
    etat.Repertoire = env.dossier();
    etat.Coche_Click(1);
    etat.nomdos = saisi;
    etat.Commande1_Click();
    QVERIFY(etat.ferme);
    QVERIFY(!env.plateforme().sablier);
    if (!ecrit.isEmpty()) {
      QVERIFY(env.plateforme().messages.isEmpty());
      QCOMPARE(QDir(env.dossier()).entryList(QDir::Files), QStringList{ecrit});
      return;
    }
    QVERIFY(QDir(env.dossier()).entryList(QDir::Files).isEmpty());
    QCOMPARE(env.plateforme().messages.size(), 1);
    QCOMPARE(env.plateforme().messages[0].texte, QStringLiteral("Anomalie sur fichier Dossier\nnom de fichier vide"));
    QCOMPARE(env.plateforme().messages[0].titre, QStringLiteral("Incident"));
    QCOMPARE(env.plateforme().messages[0].style, int(vbCritical));
  }

  // The printer run through the print dialog: a PDF of nine 59-line pages
  // with the configured author in the header and a long accented model name
  // whole in every header and on the cover. The dialog proposes a PDF file
  // beside the model named from the model and the dossier. Cancelling the
  // dialog prints nothing and keeps the form open.
  void printerRunToPdf() {
    EnvironnementTest env;
    ModeleConceptuel m;
    const QString chemin = env.chemin(QStringLiteral("Suivi des œuvres d'art – musée 2027.mcd"));
    QVERIFY(QFile::copy(fixture(QStringLiteral("petit.mcd")), chemin));
    QVERIFY(charge(m, chemin));
    m.FichierModele.noteOuverture(chemin, true);
    EtatDossier annule(m);
    annule.Form_Load();
    annule.Commande1_Click();
    QVERIFY(!annule.ferme);
    QVERIFY(env.plateforme().messages.isEmpty());

    EtatDossier etat(m);
    etat.Form_Load();
    etat.auteur = QStringLiteral("Jean Dupont");
    etat.dateFixe = QDate(2024, 3, 5);
    const QString pdf = env.chemin(QStringLiteral("dossier.pdf"));
    env.plateforme().fichierPdf = pdf;
    etat.Commande1_Click();
    QVERIFY(etat.ferme);
    QCOMPARE(env.plateforme().titresImpression.last(), QStringLiteral("Constitution du dossier"));
    QCOMPARE(env.plateforme().pdfProposes.last(),
             env.chemin(QStringLiteral("Suivi des œuvres d'art – musée 2027 - Dossier conceptuel.pdf")));
    QString info, texte;
    QVERIFY2(lance(QStringLiteral("pdfinfo"), {pdf}, &info), "pdfinfo (poppler-utils) is needed");
    QCOMPARE(QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1), QStringLiteral("9"));
    QVERIFY(lance(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}, &texte));
    QVERIFY(texte.contains(QStringLiteral("Page: 9")));
    QVERIFY(texte.contains(QStringLiteral("Quantité commandée")));
    QVERIFY(texte.contains(QStringLiteral("SUIVI DES ŒUVRES D'ART – MUSÉE 2027")));
    // Every page's header: the author's name and the model's (as the editor
    // holds it, in capitals) over four rows of its cell, each closed by the
    // box's right border. How many blanks the text taken out of the page
    // puts before a border depends on the fonts it measures with, not on
    // what the page draws: runs of blanks count as one, and none before a
    // border.
    QString resserre = texte;
    resserre.replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" ")).replace(QStringLiteral(" |"), QStringLiteral("|"));
    for (const QString &ligne : {QStringLiteral("| Jean Dupont|"), QStringLiteral("SUIVI DES|"),
                                 QStringLiteral("| ŒUVRES|"), QStringLiteral("| D'ART –|"),
                                 QStringLiteral("| MUSÉE 2027|")})
      QVERIFY2(resserre.count(ligne) == 9, qPrintable(ligne));
  }
};

ZO_TEST_MAIN(TstDossierModele)
#include "tst_dossier_modele.moc"
