// The canvas commands in the ZoConcept window, offscreen: the wait form
// Patience, colours drawn and saved, copy in one window and paste in the
// next, zoom and the panoramic view as the canvas shows them.

#include <QApplication>
#include <QFontDialog>
#include <QTest>
#include <QTimer>
#include <memory>

#include "cadre.h"
#include "couleurs.h"
#include "demarrage.h"
#include "dessin.h"
#include "patiencemcd.h"
#include "plateformeqt.h"
#include "principal.h"
#include "session.h"

namespace {

using namespace zo::mcd;

QPoint px(double x, double y) { return Cadre::enPixels(QPointF(x, y)).toPoint(); }

std::unique_ptr<Dessin> ouvreDessin(const QString &ligneCommande = QString()) {
  auto d = std::make_unique<Dessin>(etapesIntro(ligneCommande));
  d->show();
  QCoreApplication::processEvents();
  return d;
}

void attend() { QTest::qWait(QApplication::doubleClickInterval() + 20); }

// A click on the canvas at canvas twips.
void clic(Dessin &d, double x, double y) {
  QTest::mouseMove(d.cadre, px(x, y));
  QTest::mouseClick(d.cadre, Qt::LeftButton, {}, px(x, y));
  attend();
}

// Tool k of the palette (1 pointer, 2 lasso, 3 individu, 4 relation, 5 link).
void outil(Dessin &d, int k) {
  QTest::mouseClick(d.Image1, Qt::LeftButton, {}, px(330, 345 + 480 * (k - 1)));
  attend();
}

// The window opened on a saved model of one individu "Client"; null when
// the model could not be saved.
std::unique_ptr<Dessin> ouvreModeleClient(const QString &chemin) {
  {
    zo::mcd::test::Session s;
    s.individu(QStringLiteral("Client"), 1500, 1500);
    s.m.CheminModele = chemin;
    if (!s.m.SauveModele()) return nullptr;
  }
  return ouvreDessin(chemin);
}

QColor pixelCanevas(Dessin &d, double x, double y) { return d.cadre->grab().toImage().pixelColor(px(x, y)); }
// A pixel of the window's client area, at twips from its top left corner.
QColor pixelFenetre(Dessin &d, double x, double y) {
  return d.centralWidget()->grab().toImage().pixelColor(px(x, y));
}

}  // namespace

using namespace zo;
using namespace zo::mcd;
using namespace zo::mcd::test;

class TstFenetre : public QObject {
  Q_OBJECT
  EnvironnementTest env_;

 private Q_SLOTS:
  void init() { env_.plateforme().oublie(); }

  // The wait form runs the pending job when it gets the focus, then closes
  // itself; the menu goes on afterwards.
  void waitFormRunsTheJobAndCloses() {
    Session s;
    s.individu(QStringLiteral("Client"), 1200, 600);
    QString titre, texte;
    s.options.montrePatience = [&] {
      QTimer::singleShot(0, [&] {
        if (auto *p = qobject_cast<Patience *>(QApplication::activeModalWidget())) {
          titre = p->windowTitle();
          texte = p->Etiquette1->text();
        }
      });
      montrePatience(s.options, nullptr);
    };
    s.options.M4_Click(0);
    QCOMPARE(s.m.NiveauZoom, 2);
    QCOMPARE(s.m.Texte1[1].Left, 1440.0);
    QCOMPARE(titre, QStringLiteral("Zo Case Conception"));
    QCOMPARE(texte, QStringLiteral("Travail en cours..."));
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!env_.plateforme().sablier);
  }

  // "Couleur de fond..." of "&Individus" from the menu bar colours the
  // template: the next individu is drawn in it and saved with it.
  void individuColourIsDrawnAndSaved() {
    auto d = ouvreDessin();
    outil(*d, 3);
    clic(*d, 6000, 1500);
    Q_EMIT d->menuPresentation->aboutToShow();
    QCOMPARE(d->modele.ObjetCourant, 0);
    env_.plateforme().couleurs.enqueue(0x000000FF);
    d->aMc[1]->trigger();
    clic(*d, 1500, 1500);
    QCOMPARE(d->modele.Texte1[2].BackColor, qint32(0x000000FF));
    QCOMPARE(d->modele.Texte1[1].BackColor, qint32(0x0080FFFF));
    QCOMPARE(pixelCanevas(*d, 2700, 2100), QColor(255, 0, 0));
    QCOMPARE(pixelCanevas(*d, 7200, 2100), couleurWindows(0x0080FFFF));

    const QString chemin = env_.chemin(QStringLiteral("couleur.mcd"));
    env_.plateforme().fichiers.enqueue(chemin);
    d->aM1[FichierEnregistrer]->trigger();
    const QList<FicheMCD> fiches = decoupeFichesMCD(EnvironnementTest::litOctets(chemin));
    QCOMPARE(fiches.size(), 2);
    QCOMPARE(fiches[1].couleurFond, qint32(0x000000FF));
  }

  // A background colour chosen for an object (right-button menu) is a
  // change of the model: "&Quitter" asks the save question. Chosen for the
  // template (menu bar), it is not saved with the model and asks nothing.
  void aColourOnAnObjectMakesQuittingAsk_data() {
    QTest::addColumn<bool>("surObjet");
    QTest::newRow("on the individu") << true;
    QTest::newRow("on the template") << false;
  }
  void aColourOnAnObjectMakesQuittingAsk() {
    QFETCH(bool, surObjet);
    auto d = ouvreModeleClient(env_.chemin(QStringLiteral("presente.mcd")));
    QVERIFY(d);
    QVERIFY(!d->modele.ModeleModifie);
    if (surObjet) {
      QTest::mousePress(d->cadre, Qt::RightButton, {}, px(1600, 1600));
      QVERIFY(d->sousMenusPresentation[1]->isVisible());
      d->sousMenusPresentation[1]->close();
      QCOMPARE(d->modele.ObjetCourant, 1);
    } else {
      Q_EMIT d->menuPresentation->aboutToShow();
      QCOMPARE(d->modele.ObjetCourant, 0);
    }
    env_.plateforme().couleurs.enqueue(0x000000FF);
    d->aMc[1]->trigger();
    QCOMPARE(d->modele.Texte1[surObjet ? 1 : 0].BackColor, qint32(0x000000FF));

    env_.plateforme().oublie();
    env_.plateforme().reponses.enqueue(vbCancel);
    d->aM1[FichierQuitter]->trigger();
    if (surObjet) {
      QCOMPARE(env_.plateforme().messages.size(), 1);
      QCOMPARE(env_.plateforme().messages[0].texte,
               QStringLiteral("Vous n'avez pas enregistré votre modèle. Enregistrer maintenant ?"));
      QVERIFY(!d->sessionTerminee());
    } else {
      QVERIFY(env_.plateforme().messages.isEmpty());
      QVERIFY(d->sessionTerminee());
    }
  }

  // The desktop's font dialog on a bold "MS Sans Serif" box and a bold
  // italic "Arial" relation (families this machine may lack): OK without a
  // change saves the same bytes; a new size alone keeps the name, bold and
  // italic.
  void theFontDialogKeepsTheObjectsFont() {
    const QString avant = env_.chemin(QStringLiteral("avant.mcd"));
    const QString apres = env_.chemin(QStringLiteral("apres.mcd"));
    {
      Session s;
      const int i = s.individu(QStringLiteral("Client"), 1500, 1500);
      const int r = s.relation(QStringLiteral("Passe"), 5000, 1500);
      Controle &boite = s.m.Texte1[i];
      boite.FontName = QStringLiteral("MS Sans Serif");
      boite.FontBold = true;
      boite.FontItalic = false;
      boite.FontSize = 8.25f;
      Controle &relation = s.m.Rel[r];
      relation.FontName = QStringLiteral("Arial");
      relation.FontBold = true;
      relation.FontItalic = true;
      relation.FontSize = 10;
      s.m.CheminModele = avant;
      QVERIFY(s.m.SauveModele());
    }
    Session s;
    s.m.CheminModele = avant;
    QVERIFY(s.m.ChargeModele());
    installePlateformeQt();
    // OK in the dialog, after setting the size when one is given.
    const auto repond = [](double taille) {
      QTimer::singleShot(0, [taille] {
        auto *dialogue = qobject_cast<QFontDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialogue);
        if (taille > 0) {
          QFont f = dialogue->currentFont();
          f.setPointSizeF(taille);
          dialogue->setCurrentFont(f);
        }
        dialogue->accept();
      });
    };
    s.m.ObjetCourant = 1;
    repond(0);
    Presentation(s.c, PresentationIndividus, PolicePresentation);
    repond(0);
    Presentation(s.c, PresentationRelations, PolicePresentation);
    s.m.CheminModele = apres;
    const bool sauve = s.m.SauveModele();
    repond(14);
    Presentation(s.c, PresentationIndividus, PolicePresentation);
    repond(12);
    Presentation(s.c, PresentationRelations, PolicePresentation);
    Plateforme::installe(&env_.plateforme());
    QVERIFY(sauve);
    QCOMPARE(EnvironnementTest::litOctets(apres), EnvironnementTest::litOctets(avant));
    const Controle &boite = s.m.Texte1[1];
    QCOMPARE(boite.FontName, QStringLiteral("MS Sans Serif"));
    QVERIFY(boite.FontBold && !boite.FontItalic);
    QCOMPARE(boite.FontSize, 14.0f);
    const Controle &relation = s.m.Rel[1];
    QCOMPARE(relation.FontName, QStringLiteral("Arial"));
    QVERIFY(relation.FontBold && relation.FontItalic);
    QCOMPARE(relation.FontSize, 12.0f);
  }

  // A deletion by "&Effacer" or "&Couper" in a saved model marks it
  // modified: closing the window asks the save question, and Cancel keeps
  // the window open.
  void aDeletionMakesQuittingAsk_data() {
    QTest::addColumn<int>("item");
    QTest::newRow("&Effacer") << 4;
    QTest::newRow("&Couper") << 0;
  }
  void aDeletionMakesQuittingAsk() {
    QFETCH(int, item);
    auto d = ouvreModeleClient(env_.chemin(QStringLiteral("efface.mcd")));
    QVERIFY(d);
    QCOMPARE(d->modele.NbObjets, 1);
    QVERIFY(!d->modele.ModeleModifie);
    // A lasso around the box selects it alone.
    d->MT_Click(2);
    QTest::mousePress(d->cadre, Qt::LeftButton, {}, px(1000, 1000));
    QTest::mouseMove(d->cadre, px(2000, 1800));
    QTest::mouseMove(d->cadre, px(3200, 2500));
    QTest::mouseRelease(d->cadre, Qt::LeftButton, {}, px(3200, 2500));
    QCOMPARE(d->canevas.NbSelectionnes, 1);
    QVERIFY(d->aM2[item]->isEnabled());
    d->aM2[item]->trigger();
    QCOMPARE(d->modele.NbObjets, 0);
    QVERIFY(d->modele.ModeleModifie);

    env_.plateforme().oublie();
    env_.plateforme().reponses.enqueue(vbCancel);
    d->close();
    QCOMPARE(env_.plateforme().messages.size(), 1);
    QCOMPARE(env_.plateforme().messages[0].texte,
             QStringLiteral("Vous n'avez pas enregistré votre modèle. Enregistrer maintenant ?"));
    QVERIFY(!d->sessionTerminee());
    QVERIFY(d->isVisible());
    d->modele.ModeleModifie = false;
  }

  // Copy in one window, quit, open the model in the next window: the paste
  // is offered at once and brings the objects back renamed, with their link;
  // the clipboard got a picture of the selection.
  void copyInOneWindowPasteInTheNext() {
    const QString chemin = env_.chemin(QStringLiteral("deux.mcd"));
    {
      auto a = ouvreDessin();
      outil(*a, 3);
      clic(*a, 1500, 1500);
      outil(*a, 4);
      clic(*a, 4500, 1500);
      outil(*a, 5);
      clic(*a, 1800, 1800);
      clic(*a, 5000, 1700);
      QCOMPARE(a->modele.NbLiens, 1);
      env_.plateforme().fichiers.enqueue(chemin);
      a->aM1[FichierEnregistrer]->trigger();
      QVERIFY(!a->modele.ModeleModifie);
      outil(*a, 2);
      QVERIFY(a->aM2[kEditerToutSelectionner]->isEnabled());
      a->aM2[kEditerToutSelectionner]->trigger();
      QVERIFY(a->aM2[kEditerCopier]->isEnabled());
      a->aM2[kEditerCopier]->trigger();
      const QImage image = env_.plateforme().presseParpier;
      QCOMPARE(image.size(), a->size());
      QVERIFY(a->aM2[kEditerColler]->isEnabled() && a->st[kBarreColler]->isEnabled());
      a->close();
      QVERIFY(a->sessionTerminee());
    }
    auto b = ouvreDessin(chemin);
    QVERIFY(b->aM2[kEditerColler]->isEnabled());
    QVERIFY(!b->st[kBarreColler]->isEnabled());
    b->aM2[kEditerColler]->trigger();
    ModeleConceptuel &m = b->modele;
    QCOMPARE(m.NbIndividus, 2);
    QCOMPARE(Trim(m.NomsIndividus[2]), QStringLiteral("Individu11"));
    QCOMPARE(Trim(m.NomsRelations[2]), QStringLiteral("Relation11"));
    QCOMPARE(m.NbLiens, 2);
    QCOMPARE(Trim(m.lien(2).relation), QStringLiteral("Relation11"));
    QCOMPARE(Trim(m.lien(2).individu), QStringLiteral("Individu11"));
    QCOMPARE(QPointF(m.Texte1[2].Left, m.Texte1[2].Top), QPointF(m.Texte1[1].Left, m.Texte1[1].Top));
    QVERIFY(m.ModeleModifie);
    QVERIFY(b->windowTitle().endsWith(QStringLiteral(" - deux.mcd")));
  }

  // The panoramic view turns the menu "&Editer" off: a copy made before
  // cannot be pasted there, neither by its shortcut nor by the toolbar;
  // back in the normal view Ctrl+V pastes again.
  void thePanoramicViewPastesNothing() {
    auto d = ouvreDessin();
    // Shortcuts work in the active window; the wait form takes it away.
    const auto active = [&] {
      d->activateWindow();
      return QTest::qWaitForWindowActive(d.get());
    };
    outil(*d, 3);
    clic(*d, 1500, 1500);
    outil(*d, 2);
    d->aM2[kEditerToutSelectionner]->trigger();
    d->aM2[kEditerCopier]->trigger();
    QVERIFY(d->aM2[kEditerColler]->isEnabled() && d->st[kBarreColler]->isEnabled());
    d->aM4[kOptionsVuePanoramique]->trigger();
    QCOMPARE(d->modele.NiveauZoom, 0);
    QVERIFY(!d->aM2[kEditerColler]->isEnabled() && !d->st[kBarreColler]->isEnabled());
    QVERIFY(active());
    QTest::keyClick(d.get(), Qt::Key_V, Qt::ControlModifier);
    QTest::mouseClick(d->st[kBarreColler], Qt::LeftButton);
    QCOMPARE(d->modele.NbIndividus, 1);
    d->aM4[kOptionsVuePanoramique]->trigger();
    QCOMPARE(d->modele.NiveauZoom, 1);
    QVERIFY(d->aM2[kEditerColler]->isEnabled() && d->st[kBarreColler]->isEnabled());
    QVERIFY(active());
    QTest::keyClick(d.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(d->modele.NbIndividus, 2);
    d->modele.ModeleModifie = false;
  }

  // Zoom in and out through the menu, as the canvas draws it; the
  // panoramic view brings a far object into the window, and leaving it puts
  // it back.
  void zoomAndPanoramicAsDrawn() {
    auto d = ouvreDessin();
    outil(*d, 3);
    clic(*d, 1500, 1500);
    clic(*d, 20000, 15000);
    const QPointF loin(d->modele.Texte1[2].Left, d->modele.Texte1[2].Top);
    outil(*d, 1);
    const QColor jaune = couleurWindows(0x0080FFFF), gris = couleurWindows(kGrisClair);
    QCOMPARE(pixelCanevas(*d, 2600, 2050), jaune);

    d->aM4[kOptionsZoomAvant]->trigger();
    QCOMPARE(d->modele.NiveauZoom, 2);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(pixelCanevas(*d, 1700, 1700), gris);
    QCOMPARE(pixelCanevas(*d, 2900, 2400), jaune);
    QVERIFY(!d->aM4[kOptionsVuePanoramique]->isEnabled());
    d->aM4[kOptionsZoomArriere]->trigger();
    QCOMPARE(d->modele.NiveauZoom, 1);
    QCOMPARE(pixelCanevas(*d, 2600, 2050), jaune);
    QCOMPARE(pixelCanevas(*d, 2900, 2400), gris);

    QCOMPARE(pixelFenetre(*d, 10600, 7800), gris);
    d->aM4[kOptionsVuePanoramique]->trigger();
    QCOMPARE(d->aM4[kOptionsVuePanoramique]->text(), QStringLiteral("&Vue normale"));
    QCOMPARE(bulle(d->modele.fenetre, 10), QStringLiteral("Vue normale"));
    QVERIFY(!d->aM1[FichierEnregistrer]->isEnabled() && !d->menuEditer->menuAction()->isEnabled());
    QCOMPARE(pixelFenetre(*d, 10600, 7800), jaune);
    d->aM4[kOptionsVuePanoramique]->trigger();
    QCOMPARE(d->aM4[kOptionsVuePanoramique]->text(), QStringLiteral("&Vue panoramique"));
    QCOMPARE(QPointF(d->modele.Texte1[2].Left, d->modele.Texte1[2].Top), loin);
    QCOMPARE(pixelFenetre(*d, 10600, 7800), gris);
    d->modele.ModeleModifie = false;
  }
};

ZO_TEST_MAIN(TstFenetre)
#include "tst_fenetre.moc"
