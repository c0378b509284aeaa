// The form Imprime mirrors its state on its controls (the dossier form
// both editors share is tested in tests/common).

#include <QDir>
#include <QTest>

#include "cheminsmodele.h"
#include "environnement.h"
#include "imprime.h"
#include "modeletest.h"
#include "principal.h"

using namespace zo;
using namespace zo::mcd;

class TstFormulaires : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void imprimeFormShowsThePageCount() {
    EnvironnementTest env;
    ModeleTest t;
    t.individu(QStringLiteral("A"), 600, 600, 0x00FFFFFF);
    t.individu(QStringLiteral("B"), 20000, 600, 0x00FFFFFF);
    Imprime f(t.m, QString());
    QCOMPARE(f.windowTitle(), QStringLiteral("Impression du M.C.D."));
    QVERIFY(f.etat.prepare());
    f.charge();
    QCOMPARE(f.NomModele->text(), QStringLiteral("LARGE.MCD   "));
    QCOMPARE(f.page->text(), QStringLiteral(" 2"));
    QCOMPARE(f.Libel->text(), QStringLiteral("Ce modèle comprend              pages"));

    // Every pixel of the caption's letters is still drawn with the page
    // panel in its gap (the same caption without the panel as reference).
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.page->hide();
    const QImage reference = f.Libel->grab().toImage();
    f.page->show();
    const QImage vue = f.Libel->grab().toImage();
    const QColor fond = reference.pixelColor(f.Libel->width() - 4, f.Libel->height() / 2);
    int lettres = 0;
    for (int y = f.page->y(); y < f.page->y() + f.page->height(); ++y) {
      for (int x = f.Libel->contentsRect().left() + 2; x < f.Libel->contentsRect().right() - 2; ++x) {
        const QColor c = reference.pixelColor(x, y);
        if (qGray(c.rgb()) >= 128 || c == fond) continue;  // not ink
        ++lettres;
        QVERIFY2(vue.pixelColor(x, y) == c, qPrintable(QStringLiteral("letter pixel covered at %1,%2").arg(x).arg(y)));
      }
    }
    QVERIFY(lettres > 50);
    QVERIFY(f.page->geometry().width() > f.page->fontMetrics().horizontalAdvance(f.page->text()));
  }

  // The model's name shows whole across the question's panel, or elided in
  // the middle when longer still, never cut at both ends.
  void imprimeFormShowsTheModelsNameWhole_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("entier");
    QTest::newRow("whole") << QStringLiteral("GESTION DES ÉLÈVES DE L'ÉCOLE ÉTÉ 2026.MCD") << true;
    QTest::newRow("elided") << QStringLiteral("GESTION DES ÉLÈVES DE L'ÉCOLE ÉTÉ 2026, DES CLASSES ET DES SORTIES "
                                              "SCOLAIRES DU SECOND TRIMESTRE.MCD")
                            << false;
  }
  void imprimeFormShowsTheModelsNameWhole() {
    QFETCH(QString, nom);
    QFETCH(bool, entier);
    EnvironnementTest env;
    ModeleTest t;
    t.individu(QStringLiteral("A"), 600, 600, 0x00FFFFFF);
    t.m.NomModele = nom;
    Imprime f(t.m, QString());
    QVERIFY(f.etat.prepare());
    f.charge();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const QString montre = f.NomModele->text();
    QVERIFY2((montre == nom) == entier, qPrintable(montre));
    QVERIFY2(montre.startsWith(nom.left(10)) && montre.endsWith(nom.right(8)), qPrintable(montre));
    QVERIFY(f.NomModele->fontMetrics().horizontalAdvance(montre) <= f.NomModele->contentsRect().width());
    QVERIFY(f.Etiquette1->contentsRect().contains(f.NomModele->geometry()));
    QCOMPARE(f.NomModele->toolTip(), nom);
  }

  // The print dialog offers a PDF file beside the model named from the
  // model and the diagram, never the form's title cut at a dot (so that the
  // dossier's and the logical diagram's PDF files do not replace it).
  void printDialogOffersTheModelsName() {
    EnvironnementTest env;
    ModeleTest t;
    t.individu(QStringLiteral("A"), 600, 600, 0x00FFFFFF);
    EtatImprime etat(t.m, QString());
    QCOMPARE(etat.pdfPropose(), QDir(dossierDeDepart()).filePath(QStringLiteral("LARGE - Schéma conceptuel.pdf")));
    t.m.CheminModele = env.chemin(QStringLiteral("Ventes.v2.mcd"));
    QVERIFY(etat.prepare());
    etat.Commande3_Click();
    QCOMPARE(env.plateforme().pdfProposes,
             QStringList({env.chemin(QStringLiteral("Ventes.v2 - Schéma conceptuel.pdf"))}));
    QCOMPARE(env.plateforme().titresImpression, QStringList({QStringLiteral("Impression du M.C.D.")}));
  }
};

ZO_TEST_MAIN(TstFormulaires)
#include "tst_formulaires.moc"
