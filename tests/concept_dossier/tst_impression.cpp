// Diagram printing: the extent, the page grid that covers it, and the pages
// printed to PDF, each object found on some page by rendering the PDF.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTest>

#include "couleurs.h"
#include "environnement.h"
#include "etatimprime.h"
#include "impressionschema.h"
#include "modeletest.h"
#include "pixels.h"
#include "principal.h"

using namespace zo;
using namespace zo::mcd;
using zo::test::pixelsDe;

namespace {

constexpr qint32 kRouge = 0x000000FF;
constexpr qint32 kBleu = 0x00FF0000;
constexpr qint32 kVert = 0x0000FF00;
constexpr qint32 kMagenta = 0x00FF00FF;
constexpr qint32 kJaune = 0x0000FFFF;
constexpr qint32 kCyan = 0x00FFFF00;

// Page (c, r) drawn on an image at 1/20 of its size.
QImage page(ModeleConceptuel &m, int c, int r, const QString &max = QString()) {
  QImage image(595, 778, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  dessinePageSchema(p, QRectF(0, 0, image.width(), image.height()), m, c, r, max);
  return image;
}

// Runs a poppler tool; false when it is missing or fails.
bool lance(const QString &programme, const QStringList &arguments, QString *sortie = nullptr) {
  return zo::EnvironnementTest::lanceProgramme(programme, arguments, sortie);
}

}  // namespace

class TstImpression : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Columns and rows are enough for the page windows (11904 x 15555, stepping
  // by 11404 and 15000) to reach the extent.
  void pageGrid_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("colonnes");
    QTest::addColumn<int>("lignes");
    QTest::newRow("23000 x 16000") << 23000 << 16000 << 2 << 2;
    QTest::newRow("fits one page") << 11904 << 15555 << 1 << 1;
    QTest::newRow("one twip wider") << 11905 << 100 << 2 << 1;
    QTest::newRow("end of the second window") << 23308 << 100 << 2 << 1;
    QTest::newRow("past the second window") << 23500 << 100 << 3 << 1;
    QTest::newRow("past the second row") << 100 << 30900 << 1 << 3;
    QTest::newRow("objects left of and above the origin") << -500 << -20 << 1 << 1;
  }
  void pageGrid() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, colonnes);
    QFETCH(int, lignes);
    const GrillePages g = CalculePages({x, y});
    QCOMPARE(int(g.PagesLargeur), colonnes);
    QCOMPARE(int(g.PagesHauteur), lignes);
    QCOMPARE(int(g.NbPages), colonnes * lignes);
  }

  // Visible boxes, the three points of live links and the printed ellipse
  // of each relation make the extent; deleted objects do not.
  void extentAndForm() {
    EnvironnementTest env;
    ModeleTest t;
    t.individu(QStringLiteral("CLIENT"), 1000, 2000, kRouge);
    const int efface = t.individu(QStringLiteral("EFFACE"), 30000, 30000, kRouge);
    t.m.Texte1[efface].Visible = false;
    t.relation(QStringLiteral("ACHETE"), 5000, 1000, kMagenta);
    t.lien(QStringLiteral("ACHETE"), QStringLiteral("CLIENT"), 3000, 9000, kJaune);
    const int supprime = t.lien(QStringLiteral("ACHETE"), QStringLiteral("CLIENT"), 32000, 32000, kJaune);
    t.m.Cardins[supprime].Caption = QStringLiteral("XXX");
    // The ellipse: centre 5757.5 + radius 758 (half of 1515, halves to even),
    // and 1255 + 379 down.
    const EtendueSchema e = EtendueModele(t.m);
    QCOMPARE(e.EtendueX, 6516);
    QCOMPARE(e.EtendueY, 9000);

    EtatImprime etat(t.m, QString());
    QVERIFY(etat.prepare());
    etat.Form_Load();
    QCOMPARE(etat.NomModele, QStringLiteral("LARGE.MCD   "));
    QCOMPARE(etat.page, QStringLiteral(" 1"));
    QCOMPARE(etat.Libel, QStringLiteral("Ce modèle comprend              page"));

    t.individu(QStringLiteral("LOIN"), 20000, 15000, kBleu);
    EtatImprime large(t.m, QString());
    QVERIFY(large.prepare());
    large.Form_Load();
    QCOMPARE(large.page, QStringLiteral(" 4"));
    QCOMPARE(large.Libel, QStringLiteral("Ce modèle comprend              pages"));
  }

  // A drawing with nothing to print (no object, or only deleted ones) gives
  // no page, and the user is told instead of being shown the form.
  void emptyDrawingPrintsNothing() {
    EnvironnementTest env;
    ModeleTest t;
    EtatImprime vide(t.m, QString());
    QVERIFY(!vide.prepare());
    QCOMPARE(int(vide.grille.NbPages), 0);
    QCOMPARE(env.plateforme().dernierMessage(), QStringLiteral("Le modèle ne contient aucun objet à imprimer."));

    const int i = t.individu(QStringLiteral("EFFACE"), 100, 100, kRouge);
    t.m.Texte1[i].Visible = false;
    EtatImprime efface(t.m, QString());
    QVERIFY(!efface.prepare());
  }

  // Counting pages by the window alone would stop the rows at 30555 twips;
  // a label lying below that must still land on a page, whole.
  void bottomEdgeLabelLandsOnAPage() {
    EnvironnementTest env;
    ModeleTest t;
    t.individu(QStringLiteral("HAUT"), 1000, 1000, kRouge);
    t.relation(QStringLiteral("BAS"), 4000, 28000, kMagenta);
    const int l = t.lien(QStringLiteral("BAS"), QStringLiteral("HAUT"), 2000, 30900, kJaune);
    t.m.Cardins[l].ForeColor = kJaune;
    const GrillePages g = CalculePages(EtendueModele(t.m));
    QCOMPARE(int(g.PagesLargeur), 1);
    QCOMPARE(int(g.PagesHauteur), 3);
    // The label's rectangle on page (1, 3), on the image at 1/20 scale: mostly
    // yellow (the lines alone would cross it with a thin stroke).
    const Controle &e = t.m.Cardins[l];
    const double s = 595.0 / kFenetrePageX;
    const QRect zone = QRectF(e.Left * s, (e.Top - 2 * kPasPageY) * s, e.Width * s, e.Height * s).toRect().adjusted(1, 1, -1, -1);
    QVERIFY(zone.width() > 3 && zone.height() > 3);
    const QImage bas = page(t.m, 1, 3).copy(zone);
    QVERIFY2(pixelsDe(bas, kJaune) * 2 > zone.width() * zone.height(), "the label is missing from the last row");
  }

  // A grey label prints as a white rectangle with its text; a yellow one as
  // a yellow rectangle.
  void labelBackgrounds() {
    EnvironnementTest env;
    ModeleTest t;
    t.individu(QStringLiteral("A"), 600, 600, kRouge);
    t.relation(QStringLiteral("R"), 6000, 6000, kMagenta);
    const int gris = t.lien(QStringLiteral("R"), QStringLiteral("A"), 3000, 2000, kGrisClair);
    const int jaune = t.lien(QStringLiteral("R"), QStringLiteral("A"), 3000, 6000, kJaune);
    // Texts in the colour the rectangle should have, so that only the
    // rectangle counts.
    t.m.Cardins[gris].ForeColor = 0x00FFFFFF;
    t.m.Cardins[jaune].ForeColor = kJaune;
    const double s = 595.0 / kFenetrePageX;
    const auto zone = [&](int l) {
      const Controle &e = t.m.Cardins[l];
      return QRectF(e.Left * s, e.Top * s, e.Width * s, e.Height * s).toRect().adjusted(1, 1, -1, -1);
    };
    const QImage rendu = page(t.m, 1, 1);
    const QRect zg = zone(gris), zj = zone(jaune);
    QCOMPARE(pixelsDe(rendu.copy(zg), kGrisClair), 0);
    QVERIFY(pixelsDe(rendu.copy(zg), 0x00FFFFFF) * 2 > zg.width() * zg.height());
    QVERIFY(pixelsDe(rendu.copy(zj), kJaune) * 2 > zj.width() * zj.height());
  }

  // A model two pages wide printed to PDF through the form: the page count
  // shown, every object on some page (found by rendering the PDF), a box
  // lying across x = 11404 on both pages, the
  // property lines with their "*" and "..." and the relation name cut to its
  // box.
  void wideModelToPdf() {
    EnvironnementTest env;
    ModeleTest t;
    t.individu(QStringLiteral("CLIENT"), 600, 600, kRouge);
    t.propriete(QStringLiteral("CLIENT"), QStringLiteral("NUMERO"), true);
    t.propriete(QStringLiteral("CLIENT"), QStringLiteral("NOM"), false);
    t.individu(QStringLiteral("PRODUIT"), 16000, 3000, kBleu);
    t.individu(QStringLiteral("PASSERELLE"), 11000, 8000, kVert);
    t.relation(QStringLiteral("RELATIONTRESLONG"), 6000, 5000, kMagenta);
    t.lien(QStringLiteral("RELATIONTRESLONG"), QStringLiteral("PRODUIT"), 14000, 4000, kJaune);
    t.lien(QStringLiteral("RELATIONTRESLONG"), QStringLiteral("CLIENT"), 3000, 4000, kGrisClair);
    t.individu(QStringLiteral("CYAN"), 3000, 12000, kCyan);

    EtatImprime etat(t.m, QStringLiteral("1"));
    QVERIFY(etat.prepare());
    etat.Form_Load();
    QCOMPARE(etat.page, QStringLiteral(" 2"));
    const QString pdf = env.chemin(QStringLiteral("schema.pdf"));
    env.plateforme().fichierPdf = pdf;
    etat.Commande1_Click();
    QVERIFY(etat.ferme);
    QVERIFY(QFile::exists(pdf));

    QString info;
    QVERIFY2(lance(QStringLiteral("pdfinfo"), {pdf}, &info), "pdfinfo (poppler-utils) is needed");
    QCOMPARE(QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1), QStringLiteral("2"));

    const QString racine = env.chemin(QStringLiteral("page"));
    QVERIFY(lance(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"), pdf, racine}));
    QList<QImage> pages;
    for (const QString &f : QDir(env.dossier()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name))
      pages << QImage(env.chemin(f));
    QCOMPARE(pages.size(), 2);
    const auto sur = [&](qint32 couleur) {
      QList<bool> ou;
      for (const QImage &p : pages) ou << (pixelsDe(p, couleur) > 4);
      return ou;
    };
    QCOMPARE(sur(kRouge), QList<bool>({true, false}));
    QCOMPARE(sur(kBleu), QList<bool>({false, true}));
    QCOMPARE(sur(kVert), QList<bool>({true, true}));
    QCOMPARE(sur(kMagenta), QList<bool>({true, false}));
    QCOMPARE(sur(kCyan), QList<bool>({true, false}));
    QVERIFY(sur(kJaune).contains(true));

    QString texte;
    QVERIFY(lance(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, &texte));
    QVERIFY(texte.contains(QStringLiteral("*NUMERO")));
    QVERIFY(texte.contains(QStringLiteral("...")));
    QVERIFY(!texte.contains(QStringLiteral("NOM")));
    QVERIFY(texte.contains(QStringLiteral("RELATIONTRESLON")));
    QVERIFY(!texte.contains(QStringLiteral("RELATIONTRESLONG")));
    QVERIFY(texte.contains(QStringLiteral("PASSERELLE")));
  }

  // The property lines of a box against the Max setting: no limit, a limit
  // the box just fits (not cut), and Max 0 (the name and its rule only, with
  // neither property lines nor "...").
  void propertyLinesAgainstMax_data() {
    QTest::addColumn<QString>("max");
    QTest::addColumn<QStringList>("presents");
    QTest::addColumn<QStringList>("absents");
    const QString dots = QStringLiteral("...");
    QTest::newRow("no limit") << QString() << QStringList({QStringLiteral("*NUMERO"), QStringLiteral("NOM")}) << QStringList({dots});
    QTest::newRow("exactly fits") << QStringLiteral("2") << QStringList({QStringLiteral("*NUMERO"), QStringLiteral("NOM")}) << QStringList({dots});
    QTest::newRow("max 0") << QStringLiteral("0") << QStringList({QStringLiteral("CLIENT")})
                           << QStringList({QStringLiteral("NUMERO"), QStringLiteral("NOM"), dots});
  }
  void propertyLinesAgainstMax() {
    QFETCH(QString, max);
    QFETCH(QStringList, presents);
    QFETCH(QStringList, absents);
    EnvironnementTest env;
    ModeleTest t;
    t.individu(QStringLiteral("CLIENT"), 600, 600, kRouge);
    t.propriete(QStringLiteral("CLIENT"), QStringLiteral("NUMERO"), true);
    t.propriete(QStringLiteral("CLIENT"), QStringLiteral("NOM"), false);
    const QString pdf = env.chemin(QStringLiteral("boite.pdf"));
    {
      QPdfWriter ecrivain(pdf);
      QVERIFY(ImprimeSchema(t.m, CalculePages(EtendueModele(t.m)), &ecrivain, max));
    }
    QVERIFY(t.m.Texte1[1].Tag.isEmpty());
    QString texte;
    QVERIFY2(lance(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, &texte), "pdftotext (poppler-utils) is needed");
    for (const QString &p : presents) QVERIFY2(texte.contains(p), qPrintable(p + QStringLiteral(" missing from: ") + texte));
    for (const QString &a : absents) QVERIFY2(!texte.contains(a), qPrintable(a + QStringLiteral(" printed in: ") + texte));
  }

  // A printer that refuses the document is told once, and nothing prints.
  void refusedPrinterIsTold() {
    EnvironnementTest env;
    ModeleTest t;
    t.individu(QStringLiteral("CLIENT"), 600, 600, kRouge);
    EtatImprime etat(t.m, QString());
    QVERIFY(etat.prepare());
    etat.imprimante =
        std::make_unique<SortieImpression>(std::make_unique<QPdfWriter>(env.chemin(QStringLiteral("absent/schema.pdf"))));
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    etat.Commande1_Click();
    QCOMPARE(env.plateforme().messages.size(), 1);
    QCOMPARE(env.plateforme().messages[0].texte, QStringLiteral("Impression impossible"));
    QCOMPARE(env.plateforme().messages[0].titre, QStringLiteral("Incident"));
    QCOMPARE(env.plateforme().messages[0].style, int(vbExclamation));
  }
};

ZO_TEST_MAIN(TstImpression)
#include "tst_impression.moc"
