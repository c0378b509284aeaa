// The Presentation menu of the conceptual canvas: colours and fonts of an
// object picked by the right button or of the template of its kind, how
// links derive their line colour, and what the .mcd keeps of them.

#include <QTest>

#include "couleurs.h"
#include "principal.h"
#include "session.h"

using namespace zo;
using namespace zo::mcd;
using namespace zo::mcd::test;

namespace {

constexpr qint32 kRouge = 0x000000FF;

// The right-button menu on an object with the pointer tool picks it.
void choisit(Session &s, int type, int i) {
  s.m.OUTIL = kPointeur;
  int menu = 0;
  s.c.menuObjet = [&menu](int objet) { menu = objet; };
  if (type == 1) s.c.Texte1_MouseDown(i, kBoutonDroit, 5, 5);
  if (type == 2) s.c.Rel_MouseDown(i, kBoutonDroit, 5, 5);
  if (type == 3) s.c.Cardins_MouseDown(i, kBoutonDroit, 5, 5);
  s.c.menuObjet = nullptr;
  QCOMPARE(menu, type);
  QCOMPARE(s.m.ObjetCourant, i);
}

}  // namespace

class TstPresentation : public QObject {
  Q_OBJECT
  EnvironnementTest env_;

 private Q_SLOTS:
  void init() {
    env_.plateforme().oublie();
    env_.plateforme().couleurs.clear();
    env_.plateforme().polices.clear();
  }

  // The background of a link colours its label and its lines, except the
  // canvas grey and the button face, which give black lines.
  void linkBackgroundColoursLabelAndLines_data() {
    QTest::addColumn<qint32>("choisie");
    QTest::addColumn<qint32>("traits");
    QTest::newRow("light grey") << kGrisClair << qint32(0);
    QTest::newRow("button face") << kFaceBouton << qint32(0);
    QTest::newRow("red") << kRouge << kRouge;
    QTest::newRow("white") << qint32(0x00FFFFFF) << qint32(0x00FFFFFF);
  }
  void linkBackgroundColoursLabelAndLines() {
    QFETCH(qint32, choisie);
    QFETCH(qint32, traits);
    Session s;
    const int k = s.lien(s.relation(QStringLiteral("R"), 3000, 1000), s.individu(QStringLiteral("I"), 100, 100));
    s.m.ModeleModifie = false;
    const qint32 avant = s.m.Cardins[k].BackColor;
    choisit(s, 3, k);
    env_.plateforme().couleurs.enqueue(choisie);
    Presentation(s.c, PresentationLiens, CouleurDeFond);
    QCOMPARE(s.m.Cardins[k].BackColor, choisie);
    QCOMPARE(s.m.trait1[k].BorderColor, traits);
    QCOMPARE(s.m.trait2[k].BorderColor, traits);
    QCOMPARE(s.m.ModeleModifie, choisie != avant);  // a change on an object is a change of the model
    QVERIFY(!env_.plateforme().sablier);
  }

  // Every item opens its dialog with its own title, for every kind; the
  // font dialog opens on the object's font. Only a change on an object
  // marks the model: Cancel, a value chosen as it was, or a template change
  // leave ModeleModifie as it was.
  void dialogTitlesAndWhatMarksTheModel() {
    Session s;
    const int r = s.relation(QStringLiteral("R"), 3000, 1000);
    const int k = s.lien(r, s.individu(QStringLiteral("I"), 100, 100));
    const QStringList titres = {QStringLiteral("Couleur de fond"), QStringLiteral("Couleur du texte"), QStringLiteral("Police")};
    PlateformeScriptee &p = env_.plateforme();
    for (const int type : {1, 2, 3}) {
      choisit(s, type, type == 2 ? r : type == 3 ? k : 1);
      const QList<Controle> &tableau = type == 1 ? s.m.Texte1 : type == 2 ? s.m.Rel : s.m.Cardins;
      const Controle &c = tableau[s.m.ObjetCourant];
      p.oublie();
      s.m.ModeleModifie = false;
      for (const int item : {1, 2, 3}) Presentation(s.c, type, item);  // all cancelled
      QCOMPARE(p.titresDialogues, titres);
      QCOMPARE(p.policesProposees.size(), 1);
      QCOMPARE(p.policesProposees[0].nom, c.FontName);
      QCOMPARE(p.policesProposees[0].taille, double(c.FontSize));
      QVERIFY(!s.m.ModeleModifie);
      p.couleurs << (type == 2 ? c.FillColor : c.BackColor) << c.ForeColor;
      p.polices << c.police();
      for (const int item : {1, 2, 3}) Presentation(s.c, type, item);  // the same values again
      QVERIFY2(!s.m.ModeleModifie, qPrintable(QString::number(type)));
      p.couleurs << qint32(0x00123456);
      Presentation(s.c, type, CouleurDuTexte);
      QVERIFY2(s.m.ModeleModifie, qPrintable(QString::number(type)));
    }
    s.m.ModeleModifie = false;
    s.m.ObjetCourant = 0;
    Police grande;
    grande.taille = 20;
    p.couleurs << kRouge;
    p.polices << grande;
    Presentation(s.c, PresentationRelations, CouleurDeFond);
    Presentation(s.c, PresentationIndividus, PolicePresentation);
    QCOMPARE(s.m.Rel[0].FillColor, kRouge);
    QCOMPARE(s.m.Texte1[0].FontSize, 20.0f);
    QVERIFY(!s.m.ModeleModifie);
  }

  // From the menu bar the commands change the template: the next object
  // drawn takes the new look, those already drawn keep theirs.
  void templateColoursTheNextObjects() {
    Session s;
    const int ancien = s.individu(QStringLiteral("Ancien"), 100, 100);
    const int r = s.relation(QStringLiteral("R"), 3000, 100);
    s.m.ObjetCourant = 0;
    env_.plateforme().couleurs << kRouge << qint32(0x00FF0000) << qint32(0x0000FF00);
    Presentation(s.c, PresentationIndividus, CouleurDeFond);
    Presentation(s.c, PresentationIndividus, CouleurDuTexte);
    Presentation(s.c, PresentationLiens, CouleurDeFond);
    const int nouveau = s.individu(QStringLiteral("Nouveau"), 100, 2000);
    const int lien = s.lien(r, nouveau);
    QCOMPARE(s.m.Texte1[nouveau].BackColor, kRouge);
    QCOMPARE(s.m.Texte1[nouveau].ForeColor, qint32(0x00FF0000));
    QCOMPARE(s.m.Texte1[ancien].BackColor, qint32(0x0080FFFF));
    QCOMPARE(s.m.Cardins[lien].BackColor, qint32(0x0000FF00));
    QCOMPARE(s.m.trait1[lien].BorderColor, qint32(0x0000FF00));
  }

  // Cancel leaves the font exactly as it was; a chosen font applies each
  // value the control can take and resizes an auto-sized label.
  void fontCancelledOrApplied() {
    Session s;
    const int k = s.lien(s.relation(QStringLiteral("R"), 3000, 1000), s.individu(QStringLiteral("I"), 100, 100));
    const Controle avant = s.m.Cardins[k];
    choisit(s, 3, k);
    env_.plateforme().polices.enqueue(std::nullopt);
    Presentation(s.c, PresentationLiens, PolicePresentation);
    QCOMPARE(s.m.Cardins[k].police().nom, avant.FontName);
    QCOMPARE(s.m.Cardins[k].FontSize, avant.FontSize);
    QCOMPARE(s.m.Cardins[k].Width, avant.Width);

    Police grande;
    grande.nom = QStringLiteral("Courier New");
    grande.taille = 24;
    grande.gras = false;
    grande.italique = true;
    env_.plateforme().polices.enqueue(grande);
    Presentation(s.c, PresentationLiens, PolicePresentation);
    const Controle &e = s.m.Cardins[k];
    QCOMPARE(e.FontName, QStringLiteral("Courier New"));
    QCOMPARE(e.FontSize, 24.0f);
    QVERIFY(!e.FontBold && e.FontItalic);
    QVERIFY(e.Width > avant.Width && e.Height > avant.Height);
    QCOMPARE(QPointF(e.Left, e.Top), QPointF(avant.Left, avant.Top));  // keeps its corner

    Police fausse;
    fausse.nom = QStringLiteral("   ");
    fausse.taille = -4;
    fausse.gras = true;
    env_.plateforme().polices.enqueue(fausse);
    Presentation(s.c, PresentationLiens, PolicePresentation);
    QCOMPARE(e.FontName, QStringLiteral("Courier New"));
    QCOMPARE(e.FontSize, 24.0f);
    QVERIFY(e.FontBold && !e.FontItalic);
  }

  // A relation's text colour redraws every relation, also after Cancel.
  void relationCommandsRedrawEveryRelation() {
    Session s;
    const int a = s.relation(QStringLiteral("A"), 100, 100);
    const int b = s.relation(QStringLiteral("B"), 3000, 100);
    choisit(s, 2, a);
    Presentation(s.c, PresentationRelations, CouleurDuTexte);  // cancelled
    QCOMPARE(s.c.dessinRelation(b).placeNom, 2);
    s.c.ImprimeNomRelation(b, 1);
    env_.plateforme().couleurs << kRouge << qint32(0x00FF0000);
    Presentation(s.c, PresentationRelations, CouleurDuTexte);
    Presentation(s.c, PresentationRelations, CouleurDeFond);
    QCOMPARE(s.m.Rel[a].ForeColor, kRouge);
    QCOMPARE(s.m.Rel[a].FillColor, qint32(0x00FF0000));
    QCOMPARE(s.m.Rel[b].ForeColor, s.m.Rel[0].ForeColor);
    QCOMPARE(s.c.dessinRelation(a).epaisseur, 1);
    QCOMPARE(s.c.dessinRelation(b).placeNom, 2);
  }

  // An individu's colours and font are saved in the .mcd and come back.
  void individuLookIsSavedAndLoaded() {
    const QString chemin = env_.chemin(QStringLiteral("couleurs.mcd"));
    {
      Session s;
      const int i = s.individu(QStringLiteral("Client"), 1000, 1000);
      choisit(s, 1, i);
      Police p;
      p.nom = QStringLiteral("Courier New");
      p.taille = 14;
      p.gras = true;
      p.italique = true;
      env_.plateforme().couleurs << qint32(0x00336699) << qint32(0x00FF0000);
      env_.plateforme().polices << p;
      Presentation(s.c, PresentationIndividus, CouleurDeFond);
      Presentation(s.c, PresentationIndividus, CouleurDuTexte);
      Presentation(s.c, PresentationIndividus, PolicePresentation);
      QCOMPARE(QSizeF(s.m.Texte1[i].Width, s.m.Texte1[i].Height), QSizeF(1335, 675));  // name only: keeps its size
      s.m.CheminModele = chemin;
      QVERIFY(s.m.SauveModele());
    }
    const FicheMCD f = decoupeFichesMCD(EnvironnementTest::litOctets(chemin)).first();
    QCOMPARE(f.couleurFond, qint32(0x00336699));
    QCOMPARE(f.couleurTexte, qint32(0x00FF0000));
    QCOMPARE(Trim(f.police), QStringLiteral("Courier New"));
    QCOMPARE(f.taillePolice, 14.0f);
    QCOMPARE(f.gras, qint16(-1));
    QCOMPARE(f.italique, qint16(-1));

    Session t;
    t.m.CheminModele = chemin;
    QVERIFY(t.m.ChargeModele());
    QCOMPARE(t.m.Texte1[1].BackColor, qint32(0x00336699));
    QCOMPARE(t.m.Texte1[1].FontName, QStringLiteral("Courier New"));
    QCOMPARE(t.m.Texte1[1].FontSize, 14.0f);
  }
};

ZO_TEST_MAIN(TstPresentation)
#include "tst_presentation.moc"
