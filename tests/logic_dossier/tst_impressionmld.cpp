// Diagram printing of the logical editor: the page grid (through the
// driver), the captions of the form Imprime, the empty drawing, and a
// diagram two pages wide and two high printed to PDF and checked on its
// rendered pages and their text.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

#include "couleurs.h"
#include "environnement.h"
#include "impressionmld.h"
#include "outilsmld.h"
#include "pixels.h"
#include "principal.h"

using namespace zo;
using namespace zo::logique;
using namespace zo::test;

namespace {

constexpr qint32 kRouge = 0x000000FF;
constexpr qint32 kBleu = 0x00FF0000;
constexpr qint32 kVert = 0x0000FF00;
constexpr qint32 kMagenta = 0x00FF00FF;

// A record box at (gauche, haut) with its background colour.
FicheMLD boite(const QString &nom, qint16 gauche, qint16 haut, qint32 fond = 0x0080FFFF) {
  FicheMLD f = ficheRecord(nom, haut, gauche);
  f.couleurFond = fond;
  return f;
}

// The model of `fiches`, saved in the environment's folder and loaded.
bool charge(EnvironnementTest &env, ModeleMLD &m, const QList<FicheMLD> &fiches, const QString &nom) {
  m.CheminModele = env.chemin(nom);
  return EnvironnementTest::ecritOctets(m.CheminModele, encodeFichesMLD(fiches)) && m.ChargeMLD();
}

// The extent as the canvas computes it: visible boxes, member centres.
EtendueSchema etendue(ModeleMLD &m) {
  EtendueSchema e;
  for (int i = 1; i <= m.NbRecords; ++i) {
    const BoiteRecord &b = m.record[i];
    if (!b.Visible) continue;
    e.EtendueX = qMax<qint32>(e.EtendueX, qint32(arrondi(b.Left + b.Width)));
    e.EtendueY = qMax<qint32>(e.EtendueY, qint32(arrondi(b.Top + b.Height)));
  }
  return e;
}

// Page (c, r) drawn on an image at 1/20 of its size.
QImage page(ModeleMLD &m, int c, int r) {
  QImage image(595, 778, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  dessinePageSchemaMLD(p, QRectF(0, 0, image.width(), image.height()), m, c, r);
  return image;
}

bool lance(const QString &programme, const QStringList &arguments, QString *sortie = nullptr) {
  return EnvironnementTest::lanceProgramme(programme, arguments, sortie);
}

}  // namespace

class TstImpressionMLD : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Columns and rows reach the whole drawing (boxes 1335 x 675 twips).
  void pageCount_data() {
    QTest::addColumn<int>("droite");
    QTest::addColumn<int>("bas");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("right 12000, bottom 15000") << 12000 << 15000 << QStringLiteral("2 1 2");
    QTest::newRow("fits one window") << 11904 << 15555 << QStringLiteral("1 1 1");
    QTest::newRow("just past a window across") << 11905 << 1000 << QStringLiteral("2 1 2");
    QTest::newRow("just past a window down") << 2000 << 15556 << QStringLiteral("1 2 2");
    QTest::newRow("end of the second window") << 23308 << 30555 << QStringLiteral("2 2 4");
    QTest::newRow("past the second window") << 23309 << 1000 << QStringLiteral("3 1 3");
    QTest::newRow("empty drawing") << 0 << 0 << QString();
  }
  void pageCount() {
    QFETCH(int, droite);
    QFETCH(int, bas);
    QFETCH(QString, attendu);
    EnvironnementTest env;
    QList<FicheMLD> fiches;
    if (!attendu.isEmpty()) fiches << boite(QStringLiteral("COIN"), qint16(droite - 1335), qint16(bas - 675));
    const QString fichier = env.chemin(QStringLiteral("pages.mld"));
    QVERIFY(EnvironnementTest::ecritOctets(fichier, encodeFichesMLD(fiches)));
    const auto r = EnvironnementTest::lanceDriver({QStringLiteral("mld-pages"), fichier});
    if (attendu.isEmpty()) {
      QCOMPARE(r.code, 1);
      QVERIFY2(r.erreurs.endsWith(QStringLiteral("Le modèle ne contient aucun objet à imprimer.\n")), qPrintable(r.erreurs));
      return;
    }
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    const QStringList n = attendu.split(QLatin1Char(' '));
    QCOMPARE(r.sortie, QStringLiteral("PagesEnLargeur %1\nPagesEnHauteur %2\nNbPagesSchema %3\n").arg(n[0], n[1], n[2]));
  }

  // The form's captions; an empty drawing is told and no form shows.
  void formCaptions() {
    EnvironnementTest env;
    for (const bool large : {false, true}) {
      ModeleMLD m;
      QVERIFY(charge(env, m, {boite(QStringLiteral("A"), 600, 600), boite(QStringLiteral("B"), large ? 15000 : 6000, 600)},
                     QStringLiteral("clients.mld")));
      EtatImprimeMLD etat(m, [&m] { return etendue(m); });
      QVERIFY(etat.prepare());
      etat.Form_Load();
      QCOMPARE(etat.NomModele, QStringLiteral("CLIENTS.MLD "));
      QCOMPARE(etat.page, large ? QStringLiteral(" 2") : QStringLiteral(" 1"));
      QCOMPARE(etat.Libel, large ? QStringLiteral("Ce modèle comprend              pages")
                                 : QStringLiteral("Ce modèle comprend              page"));
    }
    QVERIFY(env.plateforme().messages.isEmpty());

    ModeleMLD vide;
    EtatImprimeMLD etat(vide, [] { return EtendueSchema{}; });
    QVERIFY(!etat.prepare());
    QCOMPARE(env.plateforme().dernierMessage(), QStringLiteral("Le modèle ne contient aucun objet à imprimer."));
    QCOMPARE(env.plateforme().messages.last().titre, QStringLiteral("Impression du M.L.D."));
    QCOMPARE(env.plateforme().messages.last().style, int(vbExclamation));
  }

  // Two pages wide and two high: each record on its page, a box across the
  // page edge on both, a set left out where its first segment has no end on
  // the page down, "..." after Max lines, a key attribute after "*".
  // A set's lines print in its label's colour, but black for a light grey,
  // a button-face or a white label (a white line would not show on paper).
  void setLinesOnPaper_data() {
    QTest::addColumn<qint32>("fond");
    QTest::addColumn<qint32>("trait");
    QTest::newRow("white label") << qint32(0x00FFFFFF) << qint32(0);
    QTest::newRow("light grey label") << qint32(0x00C0C0C0) << qint32(0);
    QTest::newRow("green label") << kVert << kVert;
  }
  void setLinesOnPaper() {
    QFETCH(qint32, fond);
    QFETCH(qint32, trait);
    EnvironnementTest env;
    const QList<FicheMLD> boites = {boite(QStringLiteral("CLIENT"), 1000, 1000), boite(QStringLiteral("COMMANDE"), 8000, 9000)};
    ModeleMLD sans, avec;
    QVERIFY(charge(env, sans, boites, QStringLiteral("sans.mld")));
    QVERIFY(charge(env, avec, boites + QList<FicheMLD>{ficheSet(QStringLiteral("CLIENT"), QStringLiteral("COMMANDE"),
                                                                 QStringLiteral("PASSE"), 6000, 3000, fond)},
                   QStringLiteral("avec.mld")));
    // About 12000 twips of lines, 600 pixels on the page image.
    QVERIFY2(pixelsDe(page(avec, 1, 1), trait) > pixelsDe(page(sans, 1, 1), trait) + 300,
             qPrintable(QString::number(pixelsDe(page(avec, 1, 1), trait))));
  }

  void diagramPages() {
    EnvironnementTest env;
    ModeleMLD m;
    QList<FicheMLD> fiches = {
        boite(QStringLiteral("GAUCHE"), 1000, 1000),
        boite(QStringLiteral("DROITE"), 16000, 1000),
        boite(QStringLiteral("BORD"), 11000, 5000, kRouge),
        boite(QStringLiteral("BAS"), 1000, 16500),
        boite(QStringLiteral("HAUTDROIT"), 17000, 8000, kBleu),
        ficheAttribut(QStringLiteral("GAUCHE"), QStringLiteral("NUMERO"), QStringLiteral("Int "), 0, QStringLiteral("**")),
        ficheAttribut(QStringLiteral("GAUCHE"), QStringLiteral("LIBELLE"), QStringLiteral("Char"), 20),
        ficheAttribut(QStringLiteral("GAUCHE"), QStringLiteral("CACHEE"), QStringLiteral("Char"), 20),
        ficheAttribut(QStringLiteral("DROITE"), QStringLiteral("CODE"), QStringLiteral("Char"), 4),
        // Owner BAS (row 2), label below it, member GAUCHE (row 1).
        ficheSet(QStringLiteral("BAS"), QStringLiteral("GAUCHE"), QStringLiteral("RETOUR"), 3000, 17500, kVert),
        // Owner GAUCHE, member HAUTDROIT across the page edge, on row 1.
        ficheSet(QStringLiteral("GAUCHE"), QStringLiteral("HAUTDROIT"), QStringLiteral("TRAVERSE"), 9000, 4000, kMagenta),
    };
    QVERIFY(charge(env, m, fiches, QStringLiteral("large.mld")));
    m.MaxLignesBoite = QStringLiteral("2");
    // Loading hides the attribute lines; the boxes show them again, as
    // "Affiche attributs" does.
    m.AfficheAttributs = true;
    EtatImprimeMLD etat(m, [&m] { return etendue(m); });
    QVERIFY(etat.prepare());
    QCOMPARE(etat.grille.PagesLargeur, qint16(2));
    QCOMPARE(etat.grille.PagesHauteur, qint16(2));

    // Pages drawn on images: (1,1) (1,2) (2,1) (2,2).
    const QImage p11 = page(m, 1, 1), p12 = page(m, 1, 2), p21 = page(m, 2, 1), p22 = page(m, 2, 2);
    QVERIFY(pixelsDe(p11, kRouge) > 100);  // BORD straddles columns 1 and 2
    QVERIFY(pixelsDe(p21, kRouge) > 100);
    QCOMPARE(pixelsDe(p12, kRouge), 0);
    QCOMPARE(pixelsDe(p11, kVert), 0);  // RETOUR: first segment has no end on row 1
    QVERIFY(pixelsDe(p12, kVert) > 10);
    QVERIFY(pixelsDe(p11, kMagenta) > 10);  // TRAVERSE on both columns of row 1
    QVERIFY(pixelsDe(p21, kMagenta) > 10);
    QCOMPARE(pixelsDe(p22, kBleu), 0);

    // The print itself, to a PDF file, one page after the other.
    const QString pdf = env.chemin(QStringLiteral("large.pdf"));
    env.plateforme().fichierPdf = pdf;
    etat.Form_Load();
    etat.Commande1_Click();
    QVERIFY(etat.ferme);
    QCOMPARE(env.plateforme().titresImpression, QStringList{QStringLiteral("Impression du M.L.D.")});
    QCOMPARE(env.plateforme().pdfProposes, QStringList{env.chemin(QStringLiteral("large - Schéma logique.pdf"))});
    QString info;
    QVERIFY2(lance(QStringLiteral("pdfinfo"), {pdf}, &info), "pdfinfo (poppler-utils) is needed");
    QCOMPARE(QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1), QStringLiteral("4"));
    // Pages go down a column, then on to the next: (1,1) (1,2) (2,1) (2,2).
    const QStringList attendus[4] = {
        {QStringLiteral("GAUCHE"), QStringLiteral("*NUMERO"), QStringLiteral("LIBELLE"), QStringLiteral("..."),
         QStringLiteral("BORD"), QStringLiteral("TRAVERSE")},
        {QStringLiteral("BAS"), QStringLiteral("RETOUR")},
        {QStringLiteral("DROITE"), QStringLiteral("CODE"), QStringLiteral("HAUTDROIT")},
        {},
    };
    const QStringList absents[4] = {
        {QStringLiteral("CACHEE"), QStringLiteral("RETOUR"), QStringLiteral("DROITE"), QStringLiteral("BAS")},
        {QStringLiteral("GAUCHE"), QStringLiteral("DROITE")},
        {QStringLiteral("GAUCHE"), QStringLiteral("BAS"), QStringLiteral("...")},
        {QStringLiteral("GAUCHE"), QStringLiteral("DROITE"), QStringLiteral("BAS"), QStringLiteral("HAUTDROIT")},
    };
    for (int k = 0; k < 4; ++k) {
      QString texte;
      QVERIFY(lance(QStringLiteral("pdftotext"),
                    {QStringLiteral("-f"), QString::number(k + 1), QStringLiteral("-l"), QString::number(k + 1), pdf,
                     QStringLiteral("-")},
                    &texte));
      const QStringList mots = texte.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
      for (const QString &mot : attendus[k])
        QVERIFY2(mots.contains(mot), qPrintable(QStringLiteral("page %1 lacks %2: %3").arg(k + 1).arg(mot, texte)));
      for (const QString &mot : absents[k])
        QVERIFY2(!mots.contains(mot), qPrintable(QStringLiteral("page %1 shows %2").arg(k + 1).arg(mot)));
    }
    // The attribute lines were only borrowed.
    for (int i = 1; i <= m.NbRecords; ++i) QVERIFY(m.record[i].Tag.isEmpty());

    // With the attribute lines hidden, a box shows its name only.
    m.AfficheAttributs = false;
    env.plateforme().fichierPdf = env.chemin(QStringLiteral("noms.pdf"));
    EtatImprimeMLD noms(m, [&m] { return etendue(m); });
    QVERIFY(noms.prepare());
    noms.Commande1_Click();
    QString texte;
    QVERIFY(lance(QStringLiteral("pdftotext"), {QStringLiteral("-l"), QStringLiteral("1"), env.chemin(QStringLiteral("noms.pdf")),
                                                QStringLiteral("-")},
                  &texte));
    QVERIFY(texte.contains(QStringLiteral("GAUCHE")));
    QVERIFY(!texte.contains(QStringLiteral("NUMERO")));
    QVERIFY(!texte.contains(QStringLiteral("...")));
  }
};

ZO_TEST_MAIN(TstImpressionMLD)
#include "tst_impressionmld.moc"
