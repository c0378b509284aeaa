// The Edit menu of the logical canvas without a window: delete, select all,
// cut, copy into the buffer file and paste with renaming, across two runs of
// the editor, and the clipboard picture checked on its pixels.

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QTest>

#include "banc.h"
#include "couleurs.h"
#include "environnement.h"
#include "fichiers.h"
#include "principal.h"
#include "tamponcopie.h"

using namespace Qt::StringLiterals;

using namespace zo;
using namespace zo::logique;
using namespace zo::logique::test;
using zo::test::decrit;

namespace {

QList<FicheMLD> tampon() {
  QByteArray octets;
  litFichier(cheminTamponCopieMLD(), octets);
  return decodeFichesMLD(octets);
}

// The colour of a horizontal line of the picture drawn through (x, y)
// twips: the first pixel that is not white on the rows about it.
QColor couleurTrait(const QImage &image, double x, double y) {
  const int px = qRound(x / 15), py = qRound(y / 15);
  for (int dy = -1; dy <= 1; ++dy)
    if (image.pixelColor(px, py + dy) != QColor(Qt::white)) return image.pixelColor(px, py + dy);
  return Qt::white;
}

QStringList noms(const Banc &b) {
  QStringList l;
  for (int i = 1; i <= b.m.NbRecords; ++i) l << b.m.record[i].Caption;
  return l;
}

QStringList captions(const Banc &b) {
  QStringList l;
  for (int k = 1; k <= b.m.NbSets; ++k) l << b.m.sets[k].Caption;
  return l;
}

// Client (NUM_CLIENT key, NOM), Commande (DATE_CDE) and Produit, with the
// sets Lien1 Client > Commande and Lien2 Commande > Produit.
void troisRecords(Banc &b) {
  const int client = record(b.c, QStringLiteral("Client"), 1000, 1000);
  const int commande = record(b.c, QStringLiteral("Commande"), 4000, 1000);
  const int produit = record(b.c, QStringLiteral("Produit"), 7000, 1000);
  attributs(b.m, client, kNum + kNom);
  attributs(b.m, commande, kDate);
  set(b.c, client, commande);
  set(b.c, commande, produit);
  b.c.MT_Click(1);
}

}  // namespace

class TstEditionMLD : public QObject {
  Q_OBJECT
  EnvironnementTest env_;

 private Q_SLOTS:
  void init() {
    env_.plateforme().oublie();
    env_.plateforme().presseParpier = QImage();
    QFile::remove(cheminTamponCopieMLD());
  }

  void bufferIsTheFixedFileOfThePrivateDirectory() {
    QCOMPARE(QFileInfo(cheminTamponCopieMLD()).dir().path(), QDir(dossierPrive()).path());
    QCOMPARE(QFileInfo(cheminTamponCopieMLD()).fileName(), QStringLiteral("~LOGIC.TMP"));
    QVERIFY(!EditionMLD::tamponDisponible());
  }

  // A record pressed with the lasso tool is copied at (10, 10) with its
  // attribute lines and no index line; the next run pastes it there under
  // the paste number, with its lines, and leaves the index list alone.
  void copyInOneRunPasteInTheNext() {
    {
      Banc a;
      troisRecords(a);
      a.m.listind.ajoute(QStringLiteral("Client          IX_NUM          NUM_CLIENT"));
      a.presseLasso(1);
      QVERIFY(a.etat.M2[kEditerCouper].Enabled && a.etat.M2[kEditerCopier].Enabled &&
              a.etat.M2[kEditerEffacer].Enabled);
      QCOMPARE(a.c.LassoX1, 990);
      a.m.ModeleModifie = false;
      a.e.M2_Click(1);
      QCOMPARE(decrit(tampon(), false),
               QStringList({QStringLiteral("REC Client 10,10 []"),
                            QStringLiteral("ATT Client.NUM_CLIENT Num  6 <**> [Numéro du client]"),
                            QStringLiteral("ATT Client.NOM Char 30 <  > []")}));
      // A copy changes nothing, selects nothing and offers the paste.
      QVERIFY(!a.m.ModeleModifie);
      QCOMPARE(int(a.m.NbSelectionnes), 0);
      QVERIFY(a.etat.M2[kEditerColler].Enabled && a.etat.boutonActif(kBarreColler));
      QVERIFY(!a.etat.M2[kEditerCouper].Enabled && !a.etat.boutonActif(kBarreCouper));
      QVERIFY(!env_.plateforme().presseParpier.isNull());
    }
    QVERIFY(EditionMLD::tamponDisponible());

    Banc b;
    record(b.c, QStringLiteral("Client"), 500, 500);
    b.m.listind.ajoute(QStringLiteral("Client          IX_A            NOM"));
    const QStringList index = b.m.listind.lignes();
    b.e.M2_Click(2);
    QCOMPARE(noms(b), QStringList({QStringLiteral("Client"), QStringLiteral("Client1")}));
    const BoiteRecord &colle = b.m.record[2];
    QCOMPARE(QPointF(colle.Left, colle.Top), QPointF(10, 10));
    QCOMPARE(QSizeF(colle.Width, colle.Height), QSizeF(1335, 675));
    QVERIFY(colle.Visible);
    QCOMPARE(lignesDe(b.m, 2), kNum + kNom);
    QCOMPARE(b.m.listind.lignes(), index);
    QVERIFY(b.m.ModeleModifie);
    QCOMPARE(int(b.m.NbSelectionnes), 0);
    QCOMPARE(QList<int>({b.c.LassoX1, b.c.LassoY1, b.c.LassoX2, b.c.LassoY2}), QList<int>({0, 0, 0, 0}));
  }

  // Pasted into the model it came from, and again into another one: names
  // take the paste number of the run, a set follows its renamed ends or is
  // skipped when one end names no record, the attribute lines follow their
  // records.
  void pasteRenamesAndJoinsOrSkipsSets() {
    Banc a;
    troisRecords(a);
    a.selectionneRecord(1);
    a.selectionneRecord(2);
    a.selectionneSet(1);
    a.selectionneSet(2);  // Commande > Produit: Produit is not copied
    a.e.M2_Click(1);
    QCOMPARE(decrit(tampon(), false).mid(0, 4),
             QStringList({QStringLiteral("REC Client 1000,1000 []"), QStringLiteral("REC Commande 1000,4000 []"),
                          QStringLiteral("SET Client>Commande Lien1 (1668,1338)(4668,1338)(3168,1338) []"),
                          QStringLiteral("SET Commande>Produit Lien2 (4668,1338)(7668,1338)(6168,1338) []")}));

    a.e.M2_Click(2);
    QCOMPARE(noms(a).mid(3), QStringList({QStringLiteral("Client1"), QStringLiteral("Commande1")}));
    // Lien2's member became Produit1, which names no record: skipped.
    QCOMPARE(captions(a), QStringList({QStringLiteral("Lien1"), QStringLiteral("Lien2"), QStringLiteral("Lien11")}));
    const Set lu = DecodeSet(a.m.sets[3].Tag);
    QCOMPARE(Trim(lu.proprietaire), QStringLiteral("Client1"));
    QCOMPARE(Trim(lu.membre), QStringLiteral("Commande1"));
    QCOMPARE(Trim(lu.nom), QStringLiteral("Lien11"));
    QCOMPARE(QPointF(a.m.sets[3].Left + a.m.sets[3].Width / 2, a.m.sets[3].Top + a.m.sets[3].Height / 2),
             QPointF(3168, 1338));
    QVERIFY(a.m.trait1[3].Visible && a.m.trait2[3].Visible);
    // A paste migrates nothing: Commande1 has the lines that were copied.
    QCOMPARE(lignesDe(a.m, 4), kNum + kNom);
    QCOMPARE(lignesDe(a.m, 5), kDate + migree(kNum));

    // Another model of the same run: Client clashes, the deleted Commande
    // does not, a set named like a live set takes the paste number.
    Banc b;
    b.e.NumeroCollage = a.e.NumeroCollage;
    const int client = record(b.c, QStringLiteral("Client"), 500, 500);
    const int commande = record(b.c, QStringLiteral("Commande"), 500, 3000);
    const int facture = record(b.c, QStringLiteral("Facture"), 3000, 3000);
    set(b.c, client, facture);
    b.c.ObjetSelectionne = commande;
    b.c.TypeSelection = kSelectionRecord;
    QVERIFY(b.e.Effacer());
    b.e.M2_Click(2);
    QCOMPARE(noms(b), QStringList({QStringLiteral("Client"), QStringLiteral("<Commande"), QStringLiteral("Facture"),
                                   QStringLiteral("Client2"), QStringLiteral("Commande")}));
    QCOMPARE(captions(b), QStringList({QStringLiteral("Lien1"), QStringLiteral("Lien12")}));
    const Set lu2 = DecodeSet(b.m.sets[2].Tag);
    QCOMPARE(Trim(lu2.proprietaire), QStringLiteral("Client2"));
    QCOMPARE(Trim(lu2.membre), QStringLiteral("Commande"));
    QCOMPARE(lignesDe(b.m, 4), kNum + kNom);
  }

  // The model ZoConcept generates from a drawing: Élève_de joins Artiste to
  // itself, its label beside the relation it came from, above the box. A
  // lasso round Artiste takes the set by its two ends and leaves its label
  // out; pasted at the canvas' corner, the label would stand above the
  // canvas. It goes below its record instead, at the same distance, and
  // keeps its side offset.
  void aPastedReflexiveSetStaysOnTheCanvas() {
    Banc b;
    b.m.CheminModele = env_.chemin(QStringLiteral("musees.mld"));
    QFile::remove(b.m.CheminModele);
    QVERIFY(QFile::copy(EnvironnementTest::fixture(QStringLiteral("concept_generation/musees/expected.mld")),
                        b.m.CheminModele));
    QVERIFY(b.m.ChargeMLD());
    const int artiste = b.nomme(QStringLiteral("Artiste"));
    const int eleve = captions(b).indexOf(QStringLiteral("Élève_de")) + 1;
    QVERIFY(artiste > 0 && eleve > 0);
    const BoiteRecord &r = b.m.record[artiste];
    const Set avant = DecodeSet(b.m.sets[eleve].Tag);
    QVERIFY(b.m.sets[eleve].Top + b.m.sets[eleve].Height < r.Top);

    b.c.MT_Click(2);
    b.c.cadre_MouseDown(kBoutonGauche, r.Left - 100, r.Top - 100);
    b.c.cadre_MouseUp(kBoutonGauche, r.Left + r.Width + 100, r.Top + r.Height + 100);
    QCOMPARE(b.m.sets[eleve].BorderStyle, 1);
    b.e.M2_Click(1);
    b.e.M2_Click(2);

    const int k = b.m.NbSets;
    QCOMPARE(b.m.sets[k].Caption, QStringLiteral("Élève_de1"));
    const Set colle = DecodeSet(b.m.sets[k].Tag);
    QCOMPARE(Trim(colle.proprietaire), QStringLiteral("Artiste1"));
    QCOMPARE(Trim(colle.membre), QStringLiteral("Artiste1"));
    const BoiteRecord &r1 = b.m.record[b.nomme(QStringLiteral("Artiste1"))];
    QCOMPARE(QPoint(colle.x1, colle.y1), QPoint(qRound(r1.Left + r1.Width / 2), qRound(r1.Top + r1.Height / 2)));
    QCOMPARE(QPoint(colle.x3 - colle.x1, colle.y3 - colle.y1), QPoint(avant.x3 - avant.x1, avant.y1 - avant.y3));
    const LabelSet &l = b.m.sets[k];
    QVERIFY2(l.Left >= 0 && l.Top >= 0, qPrintable(QStringLiteral("label at %1,%2").arg(l.Left).arg(l.Top)));
    QCOMPARE(QPointF(l.Left + l.Width / 2, l.Top + l.Height / 2), QPointF(colle.x3, colle.y3));
    QCOMPARE(QPointF(b.m.trait1[k].X2, b.m.trait1[k].Y2), QPointF(colle.x3, colle.y3));
  }

  // The renaming rule on the logical objects' names.
  void renamingRule_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QStringList>("existants");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("clash") << "Client" << QStringList{u"Client"_s} << "Client1";
    QTest::newRow("case counts") << "client" << QStringList{u"Client"_s} << "client";
    QTest::newRow("deleted record") << "Client" << QStringList{u"<Client"_s} << "Client";
    QTest::newRow("deleted set") << "XXX" << QStringList{u"XXX"_s} << "XXX1";
    QTest::newRow("16 characters keep their clash") << "ABCDEFGHIJKLMNOP" << QStringList{u"ABCDEFGHIJKLMNOP"_s}
                                                   << "ABCDEFGHIJKLMNOP";
    QTest::newRow("goes on from the next") << "Client" << QStringList{u"Client"_s, u"Client1"_s} << "Client11";
    QTest::newRow("earlier ones not again") << "Client" << QStringList{u"Client1"_s, u"Client"_s} << "Client1";
  }
  void renamingRule() {
    QFETCH(QString, nom);
    QFETCH(QStringList, existants);
    QFETCH(QString, attendu);
    QList<QString> liste{QString()};
    liste << existants;
    QCOMPARE(renommeCollage(nom, liste, static_cast<int>(existants.size()), 1), attendu);
  }

  // Cut: the copy, then the selected records go with the sets that named
  // them; a selected set between two unselected records is copied and stays.
  void cutDeletesRecordsAndTheirSets() {
    Banc a;
    troisRecords(a);
    const int entre = record(a.c, QStringLiteral("Stock"), 7000, 4000);
    set(a.c, 3, entre);  // Lien3: Produit > Stock, neither cut
    a.c.MT_Click(1);
    a.selectionneRecord(1);
    a.selectionneSet(3);
    a.m.ModeleModifie = false;
    a.e.M2_Click(0);
    QCOMPARE(decrit(tampon(), false).filter(QStringLiteral("SET")).size(), 1);
    QVERIFY(a.m.record[1].estSupprime() && !a.m.record[1].Visible);
    QCOMPARE(captions(a), QStringList({QStringLiteral("XXX"), QStringLiteral("Lien2"), QStringLiteral("Lien3")}));
    QVERIFY(a.m.sets[3].Visible);
    QVERIFY(a.m.ModeleModifie);
    QVERIFY(!a.etat.M2[kEditerCouper].Enabled && !a.etat.M2[kEditerCopier].Enabled && a.etat.M2[kEditerColler].Enabled);
  }

  // A buffer that cannot be written is told; the paste offer stays as it
  // was and a cut deletes nothing.
  void unwritableBufferIsToldAndCutDeletesNothing() {
    Banc a;
    troisRecords(a);
    QVERIFY(QDir().mkpath(cheminTamponCopieMLD()));
    a.selectionneRecord(3);
    a.e.M2_Click(0);
    QDir(cheminTamponCopieMLD()).removeRecursively();
    QCOMPARE(env_.plateforme().messages.size(), 1);
    QVERIFY(env_.plateforme().dernierMessage().contains(cheminTamponCopieMLD()));
    QCOMPARE(env_.plateforme().messages[0].titre, QStringLiteral("Erreur !"));
    QVERIFY(!a.m.record[3].estSupprime());
    QVERIFY(!a.etat.M2[kEditerColler].Enabled);
    QVERIFY(env_.plateforme().presseParpier.isNull());
  }

  // "&Effacer": refused for a record named by a live set as owner or
  // member; once its sets are deleted the record goes.
  void deleteRefusesARecordWithLiveSets() {
    Banc a;
    troisRecords(a);
    a.presseLasso(2);  // Commande: owner of Lien2, member of Lien1
    a.m.ModeleModifie = false;
    QVERIFY(!a.e.Effacer());
    QCOMPARE(env_.plateforme().messages.size(), 1);
    const PlateformeScriptee::Message &refus = env_.plateforme().messages[0];
    QCOMPARE(refus.texte, QStringLiteral("L'objet posséde des liens\rSupprimez les d'abord"));
    QCOMPARE(refus.style, vbExclamation + vbOKOnly);
    QCOMPARE(refus.titre, QStringLiteral("Erreur !"));
    QVERIFY(!a.m.record[2].estSupprime() && !a.m.ModeleModifie);
    QCOMPARE(a.c.TypeSelection, kSelectionRefusee);

    // Once its sets are deleted, it goes.
    for (int k : {1, 2}) {
      a.c.sets_Click(k);
      a.e.M2_Click(4);
    }
    a.presseLasso(2);
    QVERIFY(a.e.Effacer());
    QCOMPARE(a.m.record[2].Caption, QStringLiteral("<Commande"));
    QVERIFY(!a.m.record[2].Visible && !a.m.record[2].Enabled);
    QVERIFY(!a.etat.M2[kEditerCouper].Enabled && !a.etat.M2[kEditerCopier].Enabled);
  }

  // Deleting a set takes the key it migrated out of its member, unless the
  // member's copy was edited; the set is hidden and its names match nothing.
  void setDeletionUndoesItsMigration_data() {
    QTest::addColumn<QString>("copie");
    QTest::addColumn<QString>("reste");
    QTest::newRow("unchanged") << migree(kNum) << QString();
    const QString editee = migree(kNum).replace(39, 6, QStringLiteral("Changé"));
    QTest::newRow("edited") << editee << editee;
  }
  void setDeletionUndoesItsMigration() {
    QFETCH(QString, copie);
    QFETCH(QString, reste);
    Banc a;
    troisRecords(a);
    QCOMPARE(lignesDe(a.m, 2), kDate + migree(kNum));
    attributs(a.m, 2, kDate + copie);
    a.m.ModeleModifie = false;
    a.c.MT_Click(2);
    a.c.sets_Click(1);
    QVERIFY(a.etat.M2[kEditerEffacer].Enabled);
    a.e.M2_Click(4);
    QCOMPARE(lignesDe(a.m, 2), kDate + reste);
    QCOMPARE(a.m.sets[1].Caption, QStringLiteral("XXX"));
    QVERIFY(!a.m.sets[1].Visible && !a.m.trait1[1].Visible && !a.m.trait2[1].Visible && !a.m.sets[1].Enabled);
    QCOMPARE(Mid(a.m.sets[1].Tag, 1, 32), QStringLiteral(">Client         >Commande       "));
    QVERIFY(a.m.ModeleModifie);
    QVERIFY(!a.etat.M2[kEditerEffacer].Enabled);
  }

  void selectAllTakesLiveObjectsAndTheWindow() {
    Banc a;
    troisRecords(a);
    a.c.MT_Click(2);
    a.c.sets_Click(2);
    a.e.M2_Click(4);
    a.e.LargeurFenetre = 15360.4;
    a.e.HauteurFenetre = 9000;
    a.e.M2_Click(6);
    QCOMPARE(QList<int>({a.c.LassoX1, a.c.LassoY1, a.c.LassoX2, a.c.LassoY2}), QList<int>({0, 0, 15360, 9000}));
    for (int i = 1; i <= 3; ++i) QVERIFY(a.m.estSelectionne(i));
    QCOMPARE(a.m.sets[1].BorderStyle, 1);
    QCOMPARE(a.m.sets[2].BorderStyle, 0);
    QCOMPARE(int(a.m.NbSelectionnes), 4);
  }

  // The picture on its pixels: a light-grey set's lines black, a red set's
  // red, a key attribute written after "*".
  void clipboardPictureOnItsPixels() {
    Banc a;
    troisRecords(a);
    a.m.sets[2].BackColor = rgbWindows(255, 0, 0);
    a.m.AfficheAttributs = true;
    a.e.M2_Click(6);
    a.e.M2_Click(1);
    const QImage image = env_.plateforme().presseParpier;
    QCOMPARE(image.size(), QSize(1024, 768));  // 15360 x 11520 twips
    // Points of each owner line, between the owner's box and the label.
    QCOMPARE(couleurTrait(image, 2700, 1338), QColor(Qt::black));
    QCOMPARE(couleurTrait(image, 5700, 1338), QColor(Qt::red));

    // The key line is wider than the same line without its flag by the
    // width of "*".
    const auto largeurLigne = [&](const QString &lignes) {
      Banc b;
      const int i = record(b.c, QStringLiteral("Client"), 1000, 1000);
      attributs(b.m, i, lignes);
      b.m.AfficheAttributs = true;
      b.selectionneRecord(i);
      b.c.LassoX2 = 4000;
      b.c.LassoY2 = 3000;
      const QImage p = b.e.imageSelection();
      // The first attribute line: from T + 10 + 40 S (below the rule) down
      // 25 S.
      const int haut = qRound((1000 + 10 + 40 * 8.25) / 15) + 1, bas = qRound((1000 + 10 + 65 * 8.25) / 15);
      // Inside the box's edges (950 and 2385 twips).
      int droite = 0;
      for (int y = haut; y < bas; ++y)
        for (int x = 66; x < 157; ++x)
          if (qGray(p.pixel(x, y)) < 128) droite = std::max(droite, x);
      return droite;
    };
    QString sansCle = kNum;
    sansCle[35] = QLatin1Char(' ');
    const int avecEtoile = largeurLigne(kNum), sansEtoile = largeurLigne(sansCle);
    Police police;
    police.nom = QStringLiteral("Arial");
    police.taille = 8.25;
    police.gras = true;
    const double etoile = QFontMetricsF(policeTwips(police)).horizontalAdvance(QLatin1Char('*')) / 15;
    QVERIFY2(std::abs(avecEtoile - sansEtoile - etoile) <= 2,
             qPrintable(QStringLiteral("%1 %2 %3").arg(avecEtoile).arg(sansEtoile).arg(etoile)));
  }

  void emptyBufferPastesNothingButEndsThePaste() {
    Banc b;
    record(b.c, QStringLiteral("Client"), 500, 500);
    b.m.ModeleModifie = false;
    b.e.M2_Click(2);
    QCOMPARE(int(b.m.NbRecords), 1);
    QVERIFY(b.m.ModeleModifie);
    QCOMPARE(int(b.e.NumeroCollage), 1);
  }
};

ZO_TEST_MAIN(TstEditionMLD)
#include "tst_editionmld.moc"
