// The dialogs opened from the ZoConcept main window: double-clicks on the
// canvas with the pointer tool, and the Dictionnaire menu.

#include <QTest>
#include <QTimer>

#include "cadre.h"
#include "cards.h"
#include "demarrage.h"
#include "dessin.h"
#include "environnement.h"
#include "fabrique.h"
#include "gestobjet.h"
#include "listeobjets.h"
#include "principal.h"
#include "saisie.h"
#include "texte.h"

using namespace zo;
using namespace zo::mcd;
using namespace saisie;

namespace {

// CLIENT and ARTICLE linked to PASSE ("0,N" and "1,1"), saved by the store.
void ecritExemple(const QString &chemin) {
  fabrique::Modele x;
  fabrique::individu(x.m, QStringLiteral("CLIENT"), 2000, 2000);
  fabrique::individu(x.m, QStringLiteral("ARTICLE"), 2000, 6000);
  fabrique::relation(x.m, QStringLiteral("PASSE"), 7000, 2000);
  fabrique::lien(x.m, 1, 1);
  fabrique::lien(x.m, 1, 2, QStringLiteral("1,1"));
  x.m.CheminModele = chemin;
  QVERIFY(x.m.SauveModele());
}

std::unique_ptr<Dessin> ouvreDessin(const QString &chemin) {
  auto d = std::make_unique<Dessin>(etapesIntro(chemin));
  d->show();
  suit();
  return d;
}

QPoint centre(const Controle &c) {
  return Cadre::enPixels(QPointF(c.Left + c.Width / 2, c.Top + c.Height / 2)).toPoint();
}

// Double-clicks at a canvas point; `dialogue` runs on the modal dialog it
// opens, if any. Returns whether one opened.
template <typename Dialogue>
bool doubleClic(Dessin &d, QPoint p, const std::function<void(Dialogue &)> &dialogue) {
  bool ouvert = false, vu = false;
  QTimer::singleShot(0, &d, [&] {
    vu = true;
    if (auto *g = qobject_cast<Dialogue *>(QApplication::activeModalWidget())) {
      ouvert = true;
      dialogue(*g);
    }
  });
  QTest::mouseClick(d.cadre, Qt::LeftButton, {}, p);
  QTest::mouseDClick(d.cadre, Qt::LeftButton, {}, p);
  // Without a dialog the check runs here, not during a later step.
  return QTest::qWaitFor([&] { return vu; }, 5000) && ouvert;
}

QList<FicheMCD> fichesDe(const QString &chemin, qint16 type) {
  QList<FicheMCD> r;
  for (const FicheMCD &f : fabrique::fiches(chemin))
    if (f.type == type) r << f;
  return r;
}

}  // namespace

class TstDessinDialogues : public QObject {
  Q_OBJECT
  EnvironnementTest env_;

 private Q_SLOTS:
  void init() { env_.plateforme().oublie(); }

  // Double-click an individu, add three properties with one identifier, OK,
  // save: the .mcd holds them in order with the "*"; the box shows them.
  void individuDoubleClickEditsAndSaves() {
    const QString chemin = env_.chemin(QStringLiteral("ventes.mcd"));
    ecritExemple(chemin);
    auto d = ouvreDessin(chemin);
    QCOMPARE(d->modele.NbIndividus, 2);
    const bool ouvert = doubleClic<GestInd>(*d, centre(d->modele.Texte1[1]), [](GestInd &g) {
      QCOMPARE(g.individu->text(), QStringLiteral("CLIENT"));
      const char *const noms[] = {"numero", "nom", "ville"};
      for (const char *nom : noms) {
        tape(g.Propriete, QString::fromLatin1(nom));
        tape(g.proT, QStringLiteral("12"));
        if (nom == noms[0]) clic(g.Coche1);
        clic(g.Commande1);
      }
      g.individu->selectAll();
      tape(g.individu, QStringLiteral("acheteur"));
      clic(g.Commande4);
    });
    QVERIFY(ouvert);
    QVERIFY(env_.plateforme().messages.isEmpty());
    QVERIFY(d->modele.ModeleModifie);
    QCOMPARE(d->modele.NomsIndividus[1], aLargeur(QStringLiteral("acheteur"), 16));

    d->modele.CheminModele = chemin;
    QVERIFY(d->modele.SauveModele());
    QStringList proprietes;
    for (const FicheMCD &f : fichesDe(chemin, FicheProprieteIndividu))
      proprietes << Trim(f.proprietaire) + QLatin1Char('.') + Trim(f.nomPropriete) + f.identifiant;
    QCOMPARE(proprietes, (QStringList{QStringLiteral("acheteur.numero*"), QStringLiteral("acheteur.nom "),
                                      QStringLiteral("acheteur.ville ")}));
    QStringList individusDesLiens;
    for (const FicheMCD &f : fichesDe(chemin, FicheLien)) individusDesLiens << Trim(f.nomIndividu);
    QCOMPARE(individusDesLiens, (QStringList{QStringLiteral("acheteur"), QStringLiteral("ARTICLE")}));

    // The canvas takes clicks again at once: with the lasso tool, a click
    // selects the other box.
    d->MT_Click(2);
    QTest::mouseClick(d->cadre, Qt::LeftButton, {}, centre(d->modele.Texte1[2]));
    QCOMPARE(d->canevas.TypeSelection, kIndividu);
    QVERIFY(d->canevas.individuMarque(2));
  }

  void relationDoubleClickOpensGestRel() {
    const QString chemin = env_.chemin(QStringLiteral("rel.mcd"));
    ecritExemple(chemin);
    auto d = ouvreDessin(chemin);
    const bool ouvert = doubleClic<GestRel>(*d, centre(d->modele.Rel[1]), [](GestRel &g) {
      QCOMPARE(g.relation->text(), QStringLiteral("PASSE"));
      g.relation->selectAll();
      tape(g.relation, QStringLiteral("COMMANDE"));
      clic(g.Commande4);
    });
    QVERIFY(ouvert);
    QCOMPARE(d->modele.NomsRelations[1], aLargeur(QStringLiteral("COMMANDE"), 16));
    QCOMPARE(Trim(d->modele.lien(2).relation), QStringLiteral("COMMANDE"));
  }

  // Double-clicking a label opens cards on its cardinality; a click on an
  // option changes the label; the new one is saved. With the link tool
  // nothing opens.
  void labelDoubleClickSetsTheCardinality() {
    const QString chemin = env_.chemin(QStringLiteral("card.mcd"));
    ecritExemple(chemin);
    auto d = ouvreDessin(chemin);
    // The canvas around the label's centre, where its text is drawn.
    const QPoint milieu = centre(d->modele.Cardins[2]);
    const QRect zone(milieu - QPoint(30, 10), QSize(60, 20));
    QList<QImage> dessins{d->cadre->grab(zone).toImage()};
    for (const int k : {0, 1, 2, 3, 4}) {
      const bool ouvert = doubleClic<cards>(*d, centre(d->modele.Cardins[2]), [&](cards &c) {
        clic(c.Option[k]);
        QCOMPARE(d->modele.Cardins[2].Caption, kCardinalites[k]);  // before OK
        clic(c.Commande1);
      });
      QVERIFY(ouvert);
      QVERIFY(d->modele.ModeleModifie);
      d->modele.CheminModele = chemin;
      QVERIFY(d->modele.SauveModele());
      const QList<FicheMCD> liens = fichesDe(chemin, FicheLien);
      QCOMPARE(liens.size(), 2);
      QCOMPARE(liens[0].cardinalite, QStringLiteral("0,N"));
      QCOMPARE(liens[1].cardinalite, kCardinalites[k]);
      // Drawn: the label's picture differs from every one before it ("1,1"
      // at the start, then each choice).
      const QImage dessin = d->cadre->grab(zone).toImage();
      if (k != 2) QVERIFY2(!dessins.contains(dessin), qPrintable(kCardinalites[k]));
      dessins << dessin;
    }
    QCOMPARE(dessins[3], dessins[0]);  // "1,1" again looks as it did

    d->MT_Click(5);
    QCOMPARE(d->modele.OUTIL, kOutilLien);
    QVERIFY(!doubleClic<cards>(*d, centre(d->modele.Cardins[1]), [](cards &c) { c.Commande1->click(); }));
    QCOMPARE(d->modele.Cardins[1].Caption, QStringLiteral("0,N"));
  }

  // "&Individus..." lists the individus; a rename reaches the box, the
  // links and the saved file.
  void dictionaryMenuRenames() {
    const QString chemin = env_.chemin(QStringLiteral("dico.mcd"));
    ecritExemple(chemin);
    auto d = ouvreDessin(chemin);
    bool ouvert = false;
    QTimer::singleShot(0, d.get(), [&] {
      auto *l = qobject_cast<ListInd *>(QApplication::activeModalWidget());
      if (!l) return;
      ouvert = true;
      QCOMPARE(l->Liste->item(1)->text(), QStringLiteral("CLIENT"));
      l->Liste->setCurrentRow(1);
      suit();
      focus(l->ind);
      l->ind->selectAll();
      QTest::keyClicks(l->ind, QStringLiteral("bon client"));
      clic(l->Commande1);
      clic(l->Commande2);
    });
    d->aM3[kDictionnaireIndividus]->trigger();
    QVERIFY(ouvert);
    QCOMPARE(d->modele.NomsIndividus[1], aLargeur(QStringLiteral("bon_client"), 16));
    QCOMPARE(Left(d->modele.Texte1[1].Caption, 10), QStringLiteral("bon_client"));
    d->modele.CheminModele = chemin;
    QVERIFY(d->modele.SauveModele());
    QCOMPARE(Trim(fichesDe(chemin, FicheIndividu)[0].nom), QStringLiteral("bon_client"));
    QCOMPARE(Trim(fichesDe(chemin, FicheLien)[0].nomIndividu), QStringLiteral("bon_client"));

    ouvert = false;
    QTimer::singleShot(0, d.get(), [&] {
      auto *l = qobject_cast<ListRel *>(QApplication::activeModalWidget());
      if (!l) return;
      ouvert = true;
      QCOMPARE(l->Liste->count(), 1);
      clic(l->Commande2);
    });
    d->aM3[kDictionnaireRelations]->trigger();
    QVERIFY(ouvert);
  }
};

ZO_TEST_MAIN(TstDessinDialogues)
#include "tst_dessin.moc"
