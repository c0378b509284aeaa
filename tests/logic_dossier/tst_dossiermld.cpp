// The logical dossier: golden text files in both wordings, page capacities
// of the two outputs, the owner and member rows of the set pages, the
// dialog's name box, overwrite question and failures, and the printed
// dossier checked against the file page by page.

#include <QDir>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTest>

#include "dossiermld.h"
#include "dossiermodelemld.h"
#include "environnement.h"
#include "etatdossiermld.h"
#include "golden.h"
#include "pagesdossier.h"
#include "outilsmld.h"
#include "principal.h"
#include "sourcememoire.h"

using namespace zo;
using namespace zo::logique;

namespace {

// The lines of each page as an output receives them.
struct SortiePages : SortieDossier {
  QList<QStringList> pages{{}};
  void ligne(const QString &texte) override { pages.last() << texte; }
  void finPage() override { pages << QStringList(); }
};

QList<QStringList> redigePages(SourceMemoireMLD &source, const VarianteDossierMLD &variante,
                               const QString &auteur = QStringLiteral("Zo Case")) {
  SortiePages sortie;
  RedactionDossierMLD(variante, source, sortie, auteur).redige(QStringLiteral("05-03-2024"));
  sortie.pages.removeLast();  // after the last page end
  return sortie.pages;
}

// Per page whose header title holds `titre`: how many lines hold `motif`.
QList<int> entreesParPage(const QList<QStringList> &pages, const QString &titre, const QRegularExpression &motif) {
  QList<int> n;
  for (const QStringList &page : pages) {
    if (!page.value(3).contains(titre)) continue;
    int k = 0;
    for (const QString &l : page)
      if (motif.match(l).hasMatch()) ++k;
    n << k;
  }
  return n;
}

bool lance(const QString &programme, const QStringList &arguments, QString *sortie = nullptr) {
  return EnvironnementTest::lanceProgramme(programme, arguments, sortie);
}

// The words of a page, frames and the header's author cell left out.
QStringList mots(const QString &page) {
  QString t = page;
  t.replace(QRegularExpression(QStringLiteral("[|_\\f]")), QStringLiteral(" "));
  QStringList m = t.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  m.removeAll(QStringLiteral("Zo"));
  m.removeAll(QStringLiteral("Case"));
  m.removeAll(QStringLiteral("Jean"));
  m.removeAll(QStringLiteral("Dupont"));
  m.sort();
  return m;
}

}  // namespace

class TstDossierMLD : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // The small model (CLIENT with two attributes, COMMANDE with none, the
  // set PASSE) through the driver, byte for byte, in each wording.
  void goldenFile_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("codasyl") << QStringList() << QStringLiteral("petit-codasyl.txt");
    QTest::newRow("relational") << QStringList{QStringLiteral("--relationnel")} << QStringLiteral("petit-relationnel.txt");
  }
  void goldenFile() {
    QFETCH(QStringList, options);
    QFETCH(QString, attendu);
    EnvironnementTest env;
    const QString sortie = env.chemin(QStringLiteral("petit.wri"));
    const auto r = EnvironnementTest::lanceDriver(
        QStringList{QStringLiteral("dossier-mld"), EnvironnementTest::fixture(QStringLiteral("logic_dossier/petit.mld")), sortie,
                    QStringLiteral("--date"), QStringLiteral("05-03-2024")} +
        options);
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    const QByteArray obtenu = EnvironnementTest::litOctets(sortie);
    COMPARE_GOLDEN(obtenu, EnvironnementTest::fixture(QStringLiteral("logic_dossier/") + attendu));

    // Every page: 63 CR LF lines, then a form feed with no line end.
    QVERIFY(obtenu.endsWith("\r\n\f"));
    const QList<QByteArray> pages = obtenu.left(obtenu.size() - 1).split('\f');
    QCOMPARE(pages.size(), 8);
    for (const QByteArray &page : pages) {
      QCOMPARE(page.count("\r\n"), 63);
      QVERIFY(page.endsWith("\r\n"));
    }
  }

  // Entries a page holds, per output: the file closes at counter 60, the
  // printer at 56; a page filled exactly is followed by an empty one.
  void pageCapacities_data() {
    QTest::addColumn<bool>("fichier");
    QTest::addColumn<bool>("liste");
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QList<int>>("parPage");
    QTest::newRow("file, 24 records") << true << true << 24 << QList<int>{24};
    QTest::newRow("file, 25 records") << true << true << 25 << QList<int>{25, 0};
    QTest::newRow("file, 26 records") << true << true << 26 << QList<int>{25, 1};
    QTest::newRow("printer, 22 records") << false << true << 22 << QList<int>{22};
    QTest::newRow("printer, 23 records") << false << true << 23 << QList<int>{23, 0};
    QTest::newRow("printer, 24 records") << false << true << 24 << QList<int>{23, 1};
    QTest::newRow("file, 20 attributes") << true << false << 20 << QList<int>{20};
    QTest::newRow("file, 21 attributes") << true << false << 21 << QList<int>{21, 0};
    QTest::newRow("file, 22 attributes") << true << false << 22 << QList<int>{21, 1};
    QTest::newRow("file, 46 attributes") << true << false << 46 << QList<int>{21, 25, 0};
    QTest::newRow("file, 47 attributes") << true << false << 47 << QList<int>{21, 25, 1};
    QTest::newRow("printer, 18 attributes") << false << false << 18 << QList<int>{18};
    QTest::newRow("printer, 19 attributes") << false << false << 19 << QList<int>{19, 0};
    QTest::newRow("printer, 42 attributes") << false << false << 42 << QList<int>{19, 23, 0};
  }
  void pageCapacities() {
    QFETCH(bool, fichier);
    QFETCH(bool, liste);
    QFETCH(int, nombre);
    QFETCH(QList<int>, parPage);
    SourceMemoireMLD s;
    if (liste) {
      for (int i = 1; i <= nombre; ++i) s.ajouteRecord(QStringLiteral("R%1").arg(i, 3, 10, QLatin1Char('0')));
    } else {
      QString attributs;
      for (int j = 1; j <= nombre; ++j)
        attributs += zo::test::entree(QStringLiteral("A%1").arg(j, 3, 10, QLatin1Char('0')), QStringLiteral("Char"),
                                                QStringLiteral(" 10"), QStringLiteral("  "));
      s.ajouteRecord(QStringLiteral("TABLE"), QString(), attributs);
    }
    const VarianteDossierMLD &v = fichier ? kDossierFichierMLD : kDossierImprimanteMLD;
    const QList<QStringList> pages = redigePages(s, v);
    for (int k = 0; k < pages.size(); ++k) QVERIFY2(pages[k].size() == v.lignesPage, qPrintable(QString::number(k + 1)));
    // The header box's rows (the author's included) keep their bars in the
    // same columns.
    const auto barres = [](const QString &l) {
      QList<qsizetype> b;
      for (qsizetype k = 0; k < l.size(); ++k)
        if (l[k] == QLatin1Char('|')) b << k;
      return b;
    };
    for (int ligne = 2; ligne <= 5; ++ligne)
      QVERIFY2(barres(pages[0][ligne]) == barres(pages[0][1]), qPrintable(pages[0][ligne]));
    const QString marge = fichier ? QStringLiteral("     |") : QStringLiteral("|");
    const auto motif = QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(marge) +
                                          (liste ? QStringLiteral("  R\\d{3}") : QStringLiteral("A\\d{3}")));
    QCOMPARE(entreesParPage(pages, liste ? QStringLiteral("Liste des records") : QStringLiteral("Description des records"),
                            motif),
             parPage);
    // Each record's attribute lines are fetched once, for its own table.
    QCOMPARE(s.chargements, liste ? nombre : 1);
  }

  // A long accented model name, or a long author's name on paper, keeps the
  // header box at the body's width: each name goes on over the rows of its
  // cell, whole, on every page (and the model's on the cover), and every
  // page keeps its length, in both outputs.
  void longModelNameStaysInTheBody_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("auteur");
    QTest::newRow("long name") << QStringLiteral("Suivi des œuvres d'art – musée 2027") << QStringLiteral("Zo Case");
    QTest::newRow("long name and author") << QStringLiteral("Suivi des œuvres d'art – musée 2027")
                                          << QStringLiteral("Marie-Thérèse de La Roche-Guyon");
    QTest::newRow("long author alone") << QStringLiteral("Ventes") << QStringLiteral("Marie-Thérèse de La Roche-Guyon");
  }
  void longModelNameStaysInTheBody() {
    QFETCH(QString, nom);
    QFETCH(QString, auteur);
    SourceMemoireMLD s;
    s.fichier = nom + QStringLiteral(".MLD");
    QString attributs;
    for (int j = 1; j <= 30; ++j)
      attributs += zo::test::entree(QStringLiteral("A%1").arg(j, 3, 10, QLatin1Char('0')), QStringLiteral("Char"),
                                    QStringLiteral(" 10"), QStringLiteral("  "));
    for (int i = 1; i <= 30; ++i) s.ajouteRecord(QStringLiteral("R%1").arg(i, 3, 10, QLatin1Char('0')), {}, attributs);
    s.ajouteSet(QStringLiteral("R001"), QStringLiteral("R002"), QStringLiteral("LIEN"));
    for (const VarianteDossierMLD *v : {&kDossierFichierMLD, &kDossierImprimanteMLD}) {
      const QString defaut = test::defautPagesDossier(redigePages(s, *v, auteur), v->lignesPage,
                                                      v->marge + v->largeurCadre + 2, nom, v->fichier ? QString() : auteur);
      QVERIFY2(defaut.isEmpty(), qPrintable(defaut));
    }
  }

  // Owner and member rows search every record slot by exact name: a name
  // that differs in case, or a deleted record, gives no row.
  void setPagesMatchOwnerAndMemberExactly() {
    SourceMemoireMLD s;
    s.ajouteRecord(QStringLiteral("CLIENT"), QStringLiteral("Les clients"));
    s.ajouteRecord(QStringLiteral("<ARCHIVE"), QString(), QString(), false);
    s.ajouteRecord(QStringLiteral("FACTURE\r________________\r*NUMFAC"), QStringLiteral("Factures"));
    s.ajouteSet(QStringLiteral("client"), QStringLiteral("FACTURE"), QStringLiteral("ENVOIE"));
    s.ajouteSet(QStringLiteral("CLIENT"), QStringLiteral("ARCHIVE"), QStringLiteral("GARDE"));
    s.ajouteSet(QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("CACHE"), false);
    for (const bool fichier : {true, false}) {
      for (const bool codasyl : {true, false}) {
        s.codasyl = codasyl;
        const VarianteDossierMLD &v = fichier ? kDossierFichierMLD : kDossierImprimanteMLD;
        const QList<QStringList> pages = redigePages(s, v);
        const QString titre = codasyl ? QStringLiteral("Description des Sets") : QStringLiteral("Description des jointures");
        QList<QStringList> setPages;
        for (const QStringList &p : pages)
          if (p.value(3).contains(titre)) setPages << p;
        QCOMPARE(setPages.size(), 2);
        const QString owner = codasyl ? QStringLiteral("|Owner |") : QStringLiteral("|Origin|");
        const QString member = codasyl ? QStringLiteral("|Member|") : QStringLiteral("|Cible |");
        const QString m = fichier ? QStringLiteral("     | ") : QStringLiteral("| ");
        const QString d = fichier ? QStringLiteral(" | ") : QStringLiteral(" |");
        QCOMPARE(setPages[0].filter(owner).size(), 0);
        QCOMPARE(setPages[0].filter(member),
                 QStringList{m + QStringLiteral("FACTURE         ") + d + aLargeur(QStringLiteral("Factures"), 50) + member});
        QCOMPARE(setPages[1].filter(owner),
                 QStringList{m + QStringLiteral("CLIENT          ") + d + aLargeur(QStringLiteral("Les clients"), 50) + owner});
        QCOMPARE(setPages[1].filter(member).size(), 0);
        for (const QStringList &p : setPages) QCOMPARE(p.size(), v.lignesPage);
      }
    }
  }

  // The name box of the dialog: the default name, and the two refusals
  // that put back the text the box held when it took the focus.
  void nameBox_data() {
    QTest::addColumn<QString>("saisi");
    QTest::addColumn<QString>("resultat");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("titre");
    QTest::newRow("a letter") << QStringLiteral("d") << QStringLiteral("d") << QString() << QString();
    QTest::newRow("a digit first") << QStringLiteral("7") << QStringLiteral("clients.wri")
                                   << QStringLiteral("Le premier caractère doit être alphabétique") << QStringLiteral("Erreur !");
    QTest::newRow("twelve characters") << QStringLiteral("clientsA.wri") << QStringLiteral("clientsA.wri") << QString() << QString();
    QTest::newRow("thirteen characters") << QStringLiteral("clients12.wri") << QStringLiteral("clients12.wri") << QString() << QString();
    QTest::newRow("longer than a file name") << QString(256, QLatin1Char('c')) << QStringLiteral("clients.wri")
                                         << QStringLiteral("Nom trop long") << QStringLiteral("Erruer !");
  }
  void nameBox() {
    QFETCH(QString, saisi);
    QFETCH(QString, resultat);
    QFETCH(QString, message);
    QFETCH(QString, titre);
    EnvironnementTest env;
    ModeleMLD m;
    m.NomModele = QStringLiteral("CLIENTS.MLD ");
    EtatDossierMLD etat(m);
    etat.Form_Load();
    QCOMPARE(etat.nomdos, QStringLiteral("clients.wri"));
    etat.Coche_Click(1);
    QVERIFY(etat.nomdosEnabled && etat.Frame1Enabled && !etat.Cde_ConfigEnabled);
    etat.nomdos_GotFocus();
    etat.nomdos_Change(saisi);
    QCOMPARE(etat.nomdos, resultat);
    if (message.isEmpty()) {
      QVERIFY(env.plateforme().messages.isEmpty());
    } else {
      QCOMPARE(env.plateforme().dernierMessage(), message);
      QCOMPARE(env.plateforme().messages.last().titre, titre);
      QCOMPARE(env.plateforme().messages.last().style, int(vbExclamation));
      QCOMPARE(etat.selectionLongueur, 11);
    }
  }

  // An existing file: No keeps it and writes nothing; Yes replaces it with
  // the dossier. A file that cannot be written is told and nothing is lost.
  void overwriteQuestionAndFailure() {
    EnvironnementTest env;
    ModeleMLD m;
    m.CheminModele = EnvironnementTest::fixture(QStringLiteral("logic_dossier/petit.mld"));
    QVERIFY(m.ChargeMLD());
    const QString fichier = env.chemin(QStringLiteral("petit.wri"));
    QVERIFY(EnvironnementTest::ecritOctets(fichier, "ancien"));
    const auto lance = [&](int reponse) {
      EtatDossierMLD etat(m);
      etat.Form_Load();
      etat.Repertoire = env.dossier();  // the folder the form shows
      etat.dateFixe = QDate(2024, 3, 5);
      etat.Coche_Click(1);
      env.plateforme().reponses.enqueue(reponse);
      etat.Commande1_Click();
      QVERIFY(etat.ferme);
      QCOMPARE(env.plateforme().dernierMessage(),
               QStringLiteral("PETIT.WRI existe déjà\rVoulez-vous le remplacer ?"));
      QCOMPARE(env.plateforme().messages.last().titre, QStringLiteral("Contrôle fichier"));
      QCOMPARE(env.plateforme().messages.last().style, int(vbYesNo + vbExclamation + vbDefaultButton2));
    };
    lance(vbNo);
    QCOMPARE(EnvironnementTest::litOctets(fichier), QByteArray("ancien"));
    lance(vbYes);
    QCOMPARE(EnvironnementTest::litOctets(fichier),
             EnvironnementTest::litOctets(EnvironnementTest::fixture(QStringLiteral("logic_dossier/petit-codasyl.txt"))));

    // A folder in the file's place cannot be written over.
    QVERIFY(QDir(env.dossier()).mkdir(QStringLiteral("dossier.wri")));
    env.plateforme().oublie();
    EtatDossierMLD echec(m);
    echec.Coche_Click(1);
    echec.Repertoire = env.dossier();
    echec.nomdos = QStringLiteral("dossier.wri");
    echec.Commande1_Click();
    QVERIFY(echec.ferme);
    QCOMPARE(env.plateforme().messages.size(), 1);
    // A folder in the file's place: the system's reason on a second line.
    const QStringList lignes = env.plateforme().dernierMessage().split(u'\n');
    QCOMPARE(lignes.size(), 2);
    QCOMPARE(lignes[0], QStringLiteral("Anomalie sur fichier Dossier"));
    QVERIFY(!lignes[1].trimmed().isEmpty());
    QCOMPARE(env.plateforme().messages.last().titre, QStringLiteral("Incident"));
    QCOMPARE(env.plateforme().messages.last().style, int(vbCritical));
    QVERIFY(QFileInfo(env.chemin(QStringLiteral("dossier.wri"))).isDir());
  }

  // The printed dossier: the file's pages, 59 lines each, the author in the
  // header, a long accented model name whole on paper; a printer that
  // refuses it is told once. The print dialog proposes a PDF file beside the
  // model named from the model and the dossier.
  void printedDossierMatchesTheFile() {
    EnvironnementTest env;
    ModeleMLD m;
    m.CheminModele = env.chemin(QStringLiteral("Suivi des œuvres d'art – musée 2027.mld"));
    QVERIFY(QFile::copy(EnvironnementTest::fixture(QStringLiteral("logic_dossier/petit.mld")), m.CheminModele));
    QVERIFY(m.ChargeMLD());
    m.FichierModele.noteOuverture(m.CheminModele, true);
    SourceDossierModeleMLD source(m);
    const QString fichier = depuisAnsi(dossierTexteMLD(source, QStringLiteral("05-03-2024")));

    EtatDossierMLD etat(m);
    etat.Form_Load();
    etat.auteur = QStringLiteral("Jean Dupont");
    etat.dateFixe = QDate(2024, 3, 5);
    const QString pdf = env.chemin(QStringLiteral("dossier.pdf"));
    env.plateforme().fichierPdf = pdf;
    etat.Commande1_Click();
    QVERIFY(etat.ferme);
    QCOMPARE(env.plateforme().titresImpression, QStringList{QStringLiteral("Constitution du dossier")});
    QCOMPARE(env.plateforme().pdfProposes,
             QStringList{env.chemin(QStringLiteral("Suivi des œuvres d'art – musée 2027 - Dossier logique.pdf"))});
    QVERIFY(env.plateforme().messages.isEmpty());

    QString info, texte;
    QVERIFY2(lance(QStringLiteral("pdfinfo"), {pdf}, &info), "pdfinfo (poppler-utils) is needed");
    QCOMPARE(QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1), QStringLiteral("8"));
    QVERIFY(lance(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}, &texte));
    QVERIFY(texte.contains(QStringLiteral("| Jean Dupont|")));
    QVERIFY(texte.contains(QStringLiteral("SUIVI DES ŒUVRES D'ART – MUSÉE 2027")));
    const QStringList pagesPdf = texte.split(QLatin1Char('\f'));
    const QStringList pagesFichier = QString(fichier).split(QLatin1Char('\f'));
    for (int k = 0; k < 8; ++k) QVERIFY2(mots(pagesPdf[k]) == mots(pagesFichier[k]), qPrintable(QString::number(k + 1)));

    env.plateforme().oublie();
    EtatDossierMLD refuse(m);
    refuse.imprimante = std::make_unique<SortieImpression>(
        std::make_unique<QPdfWriter>(env.chemin(QStringLiteral("absent/dossier.pdf"))));
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    refuse.Commande1_Click();
    QCOMPARE(env.plateforme().messages.size(), 1);
    QCOMPARE(env.plateforme().dernierMessage(), QStringLiteral("Impression impossible"));
    QCOMPARE(env.plateforme().messages.last().titre, QStringLiteral("Incident"));
  }
};

ZO_TEST_MAIN(TstDossierMLD)
#include "tst_dossiermld.moc"
