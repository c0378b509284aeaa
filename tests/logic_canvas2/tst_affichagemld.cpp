// Zoom, panoramic view, display options and presentation of the logical
// canvas without a window.

#include <QTest>

#include "banc.h"
#include "couleurs.h"
#include "environnement.h"
#include "etatlistes.h"
#include "presentationmld.h"
#include "principal.h"

using namespace zo;
using namespace zo::logique;
using namespace zo::logique::test;
using zo::test::decrit;

namespace {

// Set k bent at (x3, y3).
void plieSet(ModeleMLD &m, int k, qint32 x3, qint32 y3) {
  Set set = DecodeSet(m.sets[k].Tag);
  set.x3 = x3;
  set.y3 = y3;
  m.sets[k].Tag = EncodeSet(set);
  m.placeSet(k, set);
}

// Client at (1003, 777) with two attribute lines, Commande at (5001, 2999),
// the set Lien1 between them, its bend point moved off the midpoint.
void deuxRecords(Banc &b) {
  const int client = record(b.c, QStringLiteral("Client"), 1003, 777);
  const int commande = record(b.c, QStringLiteral("Commande"), 5001, 2999);
  attributs(b.m, client, kNum + kNom);
  set(b.c, client, commande);
  b.c.MT_Click(1);
  plieSet(b.m, 1, 2000, 3500);
}

QList<qint32> pointsSet(ModeleMLD &m, int k) {
  const Set s = DecodeSet(m.sets[k].Tag);
  return {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3};
}

QPointF centreLabel(const LabelSet &l) { return {l.Left + l.Width / 2, l.Top + l.Height / 2}; }

// Five records, two of one name, joined by three sets: Client-Commande bent
// off its midpoint, Commande to itself, Ligne to Client (the second); a
// fourth set, Note-Commande, deleted, ends the list.
void recordsEtSets(Banc &b) {
  const int a = record(b.c, QStringLiteral("Client"), 1003, 777);
  const int cde = record(b.c, QStringLiteral("Commande"), 5001, 2999);
  const int a2 = record(b.c, QStringLiteral("Client"), 2950, 5020);
  const int l = record(b.c, QStringLiteral("Ligne"), 7010, 990);
  const int note = record(b.c, QStringLiteral("Note"), 7500, 4400);
  attributs(b.m, a, kNum + kNom);
  attributs(b.m, cde, kDate);
  attributs(b.m, a2, kNom + kDate);
  set(b.c, a, cde);
  set(b.c, cde, l);
  set(b.c, l, a2);
  set(b.c, note, cde);
  b.c.retireSet(4);
  b.c.MT_Click(1);
  plieSet(b.m, 1, 2000, 3500);
  Set set = DecodeSet(b.m.sets[2].Tag);
  set.membre = set.proprietaire;
  b.m.sets[2].Tag = EncodeSet(set);
}

// What the attribute lines on or off leave of the records and the sets.
QStringList etatSets(const ModeleMLD &m) {
  QStringList l;
  for (int i = 1; i <= m.NbRecords; ++i) {
    const BoiteRecord &r = m.record[i];
    l << QStringLiteral("%1 %2 %3 %4 %5").arg(r.Caption).arg(r.Left).arg(r.Top).arg(r.Width).arg(r.Height);
  }
  for (int k = 1; k <= m.NbSets; ++k) {
    const LabelSet &s = m.sets[k];
    l << QStringLiteral("%1 %2 %3 %4").arg(s.Tag).arg(s.Left).arg(s.Top).arg(s.Visible);
    for (const Trait *t : {&m.trait1[k], &m.trait2[k]})
      l << QStringLiteral("%1 %2 %3 %4 %5").arg(t->X1).arg(t->Y1).arg(t->X2).arg(t->Y2).arg(t->Visible);
  }
  return l;
}

}  // namespace

class TstAffichageMLD : public QObject {
  Q_OBJECT
  EnvironnementTest env_;

 private Q_SLOTS:
  void init() { env_.plateforme().oublie(); }

  // Two steps in, the box size and font of each level, a third refused,
  // two steps out give back every position to the whole twip.
  void zoomLevelsAndBackAgain() {
    Banc b;
    deuxRecords(b);
    const QList<qint32> avant = pointsSet(b.m, 1);
    struct Niveau {
      int niveau;
      float echelle;
      QSizeF boite;
      double police;
    };
    const Niveau niveaux[] = {{2, 5.0f / 6.0f, {1602, 810}, 11.25}, {3, 25.0f / 36.0f, {1922, 972}, 14.25}};
    for (const Niveau &n : niveaux) {
      b.o.M4_Click(0);
      QCOMPARE(b.m.NiveauZoom, n.niveau);
      QCOMPARE(b.m.Echelle, n.echelle);
      for (int i : {0, 1, 2}) {
        QCOMPARE(QSizeF(b.m.record[i].Width, b.m.record[i].Height), n.boite);
        QCOMPARE(b.m.record[i].police.taille, n.police);
      }
      QCOMPARE(b.m.sets[1].police.taille, n.police);
      QVERIFY(b.m.cadreVisible && b.m.record[1].Visible && b.m.sets[1].Visible && !b.m.record[0].Visible);
      // The label stays centred on the bend point, the lines run through it.
      const QList<qint32> p = pointsSet(b.m, 1);
      QCOMPARE(centreLabel(b.m.sets[1]), QPointF(p[4], p[5]));
      QCOMPARE(QPointF(b.m.trait1[1].X2, b.m.trait1[1].Y2), QPointF(p[4], p[5]));
    }
    QCOMPARE(QPointF(b.m.record[1].Left, b.m.record[1].Top), QPointF(1445, 1118));
    QVERIFY(!b.m.commandes.zoomAvant && b.m.commandes.zoomArriere);
    b.o.M4_Click(0);
    QCOMPARE(b.m.NiveauZoom, 3);
    QCOMPARE(b.m.record[1].police.taille, 14.25);

    b.o.M4_Click(1);
    b.o.M4_Click(1);
    QCOMPARE(b.m.NiveauZoom, 1);
    QCOMPARE(b.m.Echelle, 1.0f);
    QCOMPARE(QPointF(b.m.record[1].Left, b.m.record[1].Top), QPointF(1003, 777));
    QCOMPARE(QPointF(b.m.record[2].Left, b.m.record[2].Top), QPointF(5001, 2999));
    QCOMPARE(QSizeF(b.m.record[1].Width, b.m.record[1].Height), QSizeF(1335, 675));
    const QList<qint32> apres = pointsSet(b.m, 1);
    for (int k = 0; k < 6; ++k) QVERIFY2(std::abs(apres[k] - avant[k]) <= 1, qPrintable(QString::number(k)));
    QVERIFY(b.m.commandes.zoomAvant && !b.m.commandes.zoomArriere);
    b.o.M4_Click(1);
    QCOMPARE(b.m.NiveauZoom, 1);
  }

  // No record: nothing happens; deleted records still count.
  void zoomNeedsARecordEvenADeletedOne() {
    Banc b;
    b.o.M4_Click(0);
    b.o.M4_Click(3);
    QCOMPARE(b.m.NiveauZoom, 1);
    QCOMPARE(b.m.commandes.vuePanoramique, QStringLiteral("&Vue panoramique"));
    // "Affiche &attributs" still turns its mark and the flag over.
    b.o.M4_Click(9);
    QVERIFY(b.m.AfficheAttributs);
    b.etat.synchronise();
    QVERIFY(b.etat.M4[kOptionsAfficheAttributs].Checked);

    const int i = record(b.c, QStringLiteral("Client"), 1000, 1000);
    b.c.ObjetSelectionne = i;
    b.c.TypeSelection = kSelectionRecord;
    b.e.Effacer();
    b.o.M4_Click(0);
    QCOMPARE(b.m.NiveauZoom, 2);
  }

  // A model saved zoomed stores the positions of the normal view.
  void modelSavedZoomedStoresNormalPositions() {
    Banc b;
    deuxRecords(b);
    b.o.M4_Click(0);
    b.m.CheminModele = env_.chemin(QStringLiteral("zoom.mld"));
    QVERIFY(b.m.SauveMLD());
    const QStringList l = decrit(litFichesMLD(b.m.CheminModele), false);
    QCOMPARE(l.mid(0, 3), QStringList({QStringLiteral("REC Client 777,1003 []"), QStringLiteral("REC Commande 2999,5001 []"),
                                       QStringLiteral("SET Client>Commande Lien1 (1670,1114)(5668,3336)(2000,3500) []")}));
  }

  // The Edit commands, the select-all and the panoramic view only at level 1;
  // "C&oller" does not come back with it.
  void commandsOfEachLevel() {
    Banc b;
    deuxRecords(b);
    b.c.MT_Click(2);
    b.etat.activeEdition(2, true);
    b.selectionneRecord(1);
    QVERIFY(b.etat.M2[kEditerCouper].Enabled && b.etat.M2[kEditerToutSelectionner].Enabled);
    b.o.M4_Click(0);
    for (int k : {0, 1, 2, 6}) QVERIFY(!b.etat.M2[k].Enabled);
    for (int k : {5, 6, 7}) QVERIFY(!b.etat.boutonActif(k));
    QVERIFY(!b.m.commandes.panoramique);
    b.o.M4_Click(1);
    QVERIFY(!b.etat.M2[kEditerColler].Enabled && b.etat.M2[kEditerToutSelectionner].Enabled &&
            b.m.commandes.panoramique);
  }

  // Entering: labels read "O", boxes 667.5 x 337.5 at half their place, the
  // commands off. Leaving: names back from the set lines (a rename made
  // meanwhile included), 1335 x 675 boxes, attribute lines off.
  void panoramicViewAndBack() {
    Banc b;
    deuxRecords(b);
    b.o.M4_Click(9);  // attribute lines on, sets straightened
    QVERIFY(b.m.AfficheAttributs);
    QVERIFY(b.m.record[1].Caption.contains(QLatin1Char('\r')));
    b.etat.activeEdition(2, true);
    b.o.M4_Click(3);
    QCOMPARE(b.m.NiveauZoom, 0);
    QCOMPARE(b.m.sets[1].Caption, QStringLiteral("O"));
    QCOMPARE(b.m.record[1].Caption, QStringLiteral("Client"));
    QCOMPARE(QSizeF(b.m.record[1].Width, b.m.record[1].Height), QSizeF(667.5, 337.5));
    QCOMPARE(QPointF(b.m.record[1].Left, b.m.record[1].Top), QPointF(501.5, 388.5));
    QVERIFY(!b.m.AfficheAttributs);
    // The sets follow the records' new centres.
    QCOMPARE(pointsSet(b.m, 1).mid(0, 2), QList<qint32>({835, 557}));
    b.etat.synchronise();
    QCOMPARE(b.etat.M4[kOptionsVuePanoramique].Caption, QStringLiteral("&Vue normale"));
    QVERIFY(b.etat.M4[kOptionsVuePanoramique].Enabled);
    for (int k : {1, 2, 7, 8, 10, 11}) QVERIFY2(!b.etat.M1[k].Enabled, qPrintable(QString::number(k)));
    QVERIFY(!b.etat.m3[kDictionnaireMaquettage].Enabled && !b.etat.m3[kDictionnairePrototype].Enabled);
    QVERIFY(!b.etat.M4[kOptionsZoomAvant].Enabled && !b.etat.M4[kOptionsZoomArriere].Enabled &&
            !b.etat.M4[kOptionsAfficheAttributs].Enabled);
    QVERIFY(!b.m.commandes.editer);
    for (int k : {5, 6, 7, 8, 9, 11}) QVERIFY2(!b.etat.boutonActif(k), qPrintable(QString::number(k)));
    b.e.M2_Click(2);  // Ctrl+V reaches nothing
    QCOMPARE(int(b.m.NbRecords), 2);

    // The set list renames the set meanwhile.
    EtatListeSets liste(b.m);
    liste.Liste_Click(0);
    liste.nomset = QStringLiteral("Passe");
    liste.Commande1_Click();

    b.o.M4_Click(3);
    QCOMPARE(b.m.NiveauZoom, 1);
    QCOMPARE(b.m.sets[1].Caption, QStringLiteral("Passe"));
    QCOMPARE(QSizeF(b.m.record[1].Width, b.m.record[1].Height), QSizeF(1335, 675));
    QCOMPARE(QPointF(b.m.record[1].Left, b.m.record[1].Top), QPointF(1003, 777));
    QCOMPARE(centreLabel(b.m.sets[1]), QPointF(pointsSet(b.m, 1)[4], pointsSet(b.m, 1)[5]));
    QVERIFY(!b.m.AfficheAttributs);
    b.etat.synchronise();
    QCOMPARE(b.etat.M4[kOptionsVuePanoramique].Caption, QStringLiteral("&Vue panoramique"));
    for (int k : {1, 2, 7, 8, 10, 11}) QVERIFY(b.etat.M1[k].Enabled);
    QVERIFY(b.etat.M4[kOptionsZoomAvant].Enabled && !b.etat.M4[kOptionsZoomArriere].Enabled &&
            b.etat.M4[kOptionsAfficheAttributs].Enabled);
    // The Edit items come back as they were.
    QVERIFY(b.m.commandes.editer && b.etat.M2[kEditerColler].Enabled && b.etat.boutonActif(kBarreColler));
  }

  // "&Tendre les liens", and "Affiche &attributs" with "&Liens tendus",
  // put every bend point on the midpoint of its set.
  void straightSets_data() {
    QTest::addColumn<int>("item");
    QTest::newRow("Tendre les liens") << 11;
    QTest::newRow("Affiche attributs, liens tendus") << 9;
  }
  void straightSets() {
    QFETCH(int, item);
    Banc b;
    deuxRecords(b);
    b.o.M4_Click(item);
    const QList<qint32> p = pointsSet(b.m, 1);
    QCOMPARE(p[4], static_cast<qint32>(arrondi((p[0] + p[2]) / 2.0)));
    QCOMPARE(p[5], static_cast<qint32>(arrondi((p[1] + p[3]) / 2.0)));
    QCOMPARE(centreLabel(b.m.sets[1]), QPointF(p[4], p[5]));
    QCOMPARE(QPointF(b.m.trait2[1].X1, b.m.trait2[1].Y1), QPointF(p[4], p[5]));
  }

  // Without "&Liens tendus" the lines go on and off and the bend stays.
  void attributeLinesOnAndOff() {
    Banc b;
    deuxRecords(b);
    b.o.M4_Click(10);
    QVERIFY(!b.m.LiensTendus);
    b.o.M4_Click(9);
    QVERIFY(b.m.AfficheAttributs && b.m.record[1].AutoSize);
    QCOMPARE(b.m.record[1].Caption.count(QLatin1Char('\r')), 3);
    QCOMPARE(pointsSet(b.m, 1).mid(4), QList<qint32>({2000, 3500}));
    b.o.M4_Click(9);
    QVERIFY(!b.m.AfficheAttributs);
    QCOMPARE(b.m.record[1].Caption, QStringLiteral("Client"));
    QCOMPARE(QSizeF(b.m.record[1].Width, b.m.record[1].Height), QSizeF(1335, 675));
  }

  // The lines on and off retrace every set once for all the boxes: the sets
  // end as a retrace box after box leaves them, with two records of one name
  // and a set from a record to itself, links straight or not.
  void attributeLinesRetraceSetsAsBoxAfterBox_data() {
    QTest::addColumn<bool>("tendus");
    QTest::newRow("bent links") << false;
    QTest::newRow("straight links") << true;
  }
  void attributeLinesRetraceSetsAsBoxAfterBox() {
    QFETCH(bool, tendus);
    Banc b, reference;
    for (Banc *x : {&b, &reference}) {
      recordsEtSets(*x);
      x->m.LiensTendus = tendus;
    }
    QCOMPARE(etatSets(b.m), etatSets(reference.m));
    ModeleMLD &r = reference.m;
    // Lines on: each box composed, which retraces its sets.
    b.o.MontreAttributs();
    for (int i = 1; i <= r.NbRecords; ++i) {
      r.ObjetCourant = static_cast<qint16>(i);
      r.ComposeBoiteRecord();
    }
    QCOMPARE(b.m.record[3].Caption.count(QLatin1Char('\r')), 3);
    QCOMPARE(etatSets(b.m), etatSets(r));
    // Lines off: each box back to its name, its sets retraced.
    b.o.CacheAttributs();
    for (int i = 1; i <= r.NbRecords; ++i) {
      BoiteRecord &x = r.record[i];
      r.ObjetCourant = static_cast<qint16>(i);
      if (x.Caption.contains(QLatin1Char('\r'))) {
        x.Caption = x.nom();
        x.AutoSize = false;
        r.TailleBoiteRecord();
      }
      r.RetraceSetsRecord();
    }
    QCOMPARE(etatSets(b.m), etatSets(r));
  }

  // "Réa&fficher" ends a set in progress and the selection.
  void redisplayEndsSetAndSelection() {
    Banc b;
    deuxRecords(b);
    presseSet(b.c, 1);
    b.selectionneRecord(2);
    QVERIFY(b.c.SetEnCours && b.m.NbSelectionnes == 1);
    b.o.M4_Click(13);
    QVERIFY(!b.c.SetEnCours && !b.c.Tire.Visible);
    QCOMPARE(int(b.m.NbSelectionnes), 0);
    QVERIFY(!b.m.estSelectionne(2));
  }

  // ---- Presentation ---------------------------------------------------------------------

  // The background of a set: grey gives black lines, red red ones.
  void setBackgroundGivesLineColour_data() {
    QTest::addColumn<qint32>("fond");
    QTest::addColumn<qint32>("traits");
    QTest::newRow("grey") << qint32(0x00C0C0C0) << qint32(0);
    QTest::newRow("button face") << qint32(0x8000000F) << qint32(0);
    QTest::newRow("red") << rgbWindows(255, 0, 0) << rgbWindows(255, 0, 0);
  }
  void setBackgroundGivesLineColour() {
    QFETCH(qint32, fond);
    QFETCH(qint32, traits);
    Banc b;
    deuxRecords(b);
    b.m.ModeleModifie = false;
    b.m.sets[1].BackColor = rgbWindows(0, 0, 255);
    b.m.ObjetCourant = 1;
    env_.plateforme().couleurs.enqueue(fond);
    PresentationMLD(b.m, PresentationSets, CouleurDeFond);
    QCOMPARE(env_.plateforme().titresDialogues, QStringList({QStringLiteral("Couleur de fond")}));
    QCOMPARE(b.m.sets[1].BackColor, fond);
    QCOMPARE(b.m.trait1[1].BorderColor, traits);
    QCOMPARE(b.m.trait2[1].BorderColor, traits);
    QVERIFY(b.m.ModeleModifie);
    QVERIFY(!env_.plateforme().sablier);
  }

  // From the menu bar the templates change: the next record and set drawn
  // take the colours, the existing ones keep theirs, the model stays
  // unmodified.
  void templatesColourTheNextObjects() {
    Banc b;
    const int avant = record(b.c, QStringLiteral("Avant"), 1000, 1000);
    b.m.ModeleModifie = false;
    b.m.ObjetCourant = 0;
    const qint32 vert = rgbWindows(0, 255, 0), rouge = rgbWindows(255, 0, 0);
    env_.plateforme().couleurs << vert << rouge;
    PresentationMLD(b.m, PresentationRecords, CouleurDeFond);
    PresentationMLD(b.m, PresentationSets, CouleurDeFond);
    QVERIFY(!b.m.ModeleModifie);
    const int apres = record(b.c, QStringLiteral("Apres"), 4000, 1000);
    QCOMPARE(b.m.record[apres].BackColor, vert);
    QCOMPARE(b.m.record[avant].BackColor, kFondRecord);
    set(b.c, avant, apres);
    QCOMPARE(b.m.sets[1].BackColor, rouge);
    QCOMPARE(b.m.trait1[1].BorderColor, rouge);
  }

  // The font: Cancel changes nothing; the first value the object refuses
  // ends the command, the values after it are not applied.
  void fontCommand_data() {
    QTest::addColumn<bool>("annule");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<double>("taille");
    QTest::addColumn<QString>("nomAttendu");
    QTest::addColumn<bool>("grasAttendu");
    QTest::addColumn<double>("tailleAttendue");
    QTest::newRow("cancel") << true << "Courier New" << 12.0 << "Arial" << true << 8.25;
    QTest::newRow("chosen") << false << "Courier New" << 12.0 << "Courier New" << false << 12.0;
    QTest::newRow("blank name ends it") << false << " " << 12.0 << "Arial" << true << 8.25;
    QTest::newRow("size refused") << false << "Courier New" << -1.0 << "Courier New" << false << 8.25;
  }
  void fontCommand() {
    QFETCH(bool, annule);
    QFETCH(QString, nom);
    QFETCH(double, taille);
    QFETCH(QString, nomAttendu);
    QFETCH(bool, grasAttendu);
    QFETCH(double, tailleAttendue);
    Banc b;
    deuxRecords(b);
    b.m.ModeleModifie = false;
    b.m.ObjetCourant = 2;
    Police choisie;
    choisie.nom = nom;
    choisie.taille = taille;
    choisie.gras = false;
    env_.plateforme().polices.enqueue(annule ? std::nullopt : std::optional<Police>(choisie));
    PresentationMLD(b.m, PresentationRecords, PolicePresentation);
    const Police &p = b.m.record[2].police;
    QCOMPARE(env_.plateforme().policesProposees.value(0).nom, QStringLiteral("Arial"));
    QCOMPARE(p.nom, nomAttendu);
    QCOMPARE(p.gras, grasAttendu);
    QCOMPARE(p.taille, tailleAttendue);
    QCOMPARE(b.m.ModeleModifie, nomAttendu != QStringLiteral("Arial"));
    // A box showing its name only keeps its size.
    QCOMPARE(QSizeF(b.m.record[2].Width, b.m.record[2].Height), QSizeF(1335, 675));
  }

  // A set with white lines keeps them after save and load.
  void whiteLinesSurviveSaveAndLoad() {
    Banc b;
    deuxRecords(b);
    b.m.ObjetCourant = 1;
    env_.plateforme().couleurs.enqueue(rgbWindows(255, 255, 255));
    PresentationMLD(b.m, PresentationSets, CouleurDeFond);
    b.m.CheminModele = env_.chemin(QStringLiteral("blanc.mld"));
    QVERIFY(b.m.SauveMLD());
    Banc c;
    c.m.CheminModele = b.m.CheminModele;
    QVERIFY(c.m.ChargeMLD());
    QCOMPARE(c.m.sets[1].BackColor, rgbWindows(255, 255, 255));
    QCOMPARE(c.m.trait1[1].BorderColor, rgbWindows(255, 255, 255));
    QCOMPARE(c.m.trait2[1].BorderColor, rgbWindows(255, 255, 255));
  }
};

ZO_TEST_MAIN(TstAffichageMLD)
#include "tst_affichagemld.moc"
