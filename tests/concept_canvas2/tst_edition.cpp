// The Edit menu of the conceptual canvas without a window: delete, select
// all, cut, copy into the buffer file, the clipboard picture, and paste with
// its renaming rule, across two runs of the editor.

#include <QDir>
#include <QFile>
#include <QTest>
#include <memory>

#include "couleurs.h"
#include "principal.h"
#include "session.h"

using namespace Qt::StringLiterals;

using namespace zo;
using namespace zo::mcd;
using namespace zo::mcd::test;

namespace {

QList<FicheMCD> tampon() {
  QByteArray octets;
  litFichier(cheminTamponCopie(), octets);
  return decoupeFichesMCD(octets);
}

QList<int> types(const QList<FicheMCD> &fiches) {
  QList<int> t;
  for (const FicheMCD &f : fiches) t << f.type;
  return t;
}

// The first pixel not white in a few rows around `y` of column `x`.
QColor traitPres(const QImage &image, int x, int y) {
  for (int dy = -2; dy <= 2; ++dy) {
    const QColor c = image.pixelColor(x, y + dy);
    if (c != QColor(Qt::white)) return c;
  }
  return Qt::white;
}

}  // namespace

class TstEdition : public QObject {
  Q_OBJECT
  EnvironnementTest env_;

 private Q_SLOTS:
  void init() {
    env_.plateforme().oublie();
    QFile::remove(cheminTamponCopie());
  }

  void renamingRule_data() {
    QTest::addColumn<QStringList>("existants");
    QTest::addColumn<int>("c0");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("clash") << QStringList{u"Client"_s} << 1 << 1 << "Client" << "Client1";
    QTest::newRow("second paste") << QStringList{u"Client"_s} << 1 << 2 << "Client" << "Client2";
    QTest::newRow("clashes again further") << QStringList{u"Client"_s, u"Client1"_s} << 2 << 1 << "Client" << "Client11";
    QTest::newRow("earlier objects not compared again") << QStringList{u"Client1"_s, u"Client"_s} << 2 << 1 << "Client"
                                                        << "Client1";
    QTest::newRow("deleted object") << QStringList{u"<Client"_s} << 1 << 1 << "Client" << "Client";
    QTest::newRow("case counts") << QStringList{u"client"_s} << 1 << 1 << "Client" << "Client";
    QTest::newRow("trailing blanks") << QStringList{u"Client          "_s} << 1 << 3 << "Client     " << "Client3";
    QTest::newRow("16 characters keep the clash") << QStringList{u"ABCDEFGHIJKLMNOP"_s} << 1 << 1 << "ABCDEFGHIJKLMNOP"
                                                  << "ABCDEFGHIJKLMNOP";
    QTest::newRow("15 characters cut") << QStringList{u"ABCDEFGHIJKLMNO"_s} << 1 << 12 << "ABCDEFGHIJKLMNO"
                                       << "ABCDEFGHIJKLMNO1";
    QTest::newRow("created in the same paste") << QStringList{u"Client"_s} << 0 << 1 << "Client" << "Client";
  }
  void renamingRule() {
    QFETCH(QStringList, existants);
    QFETCH(int, c0);
    QFETCH(int, numero);
    QFETCH(QString, nom);
    QFETCH(QString, attendu);
    QList<QString> noms{QString(16, QLatin1Char(' '))};
    for (const QString &n : existants) noms << aLargeur(n, 16);
    QCOMPARE(renommeCollage(nom, noms, c0, numero), attendu);
  }

  // A copy in one run, a paste in the next: the buffer outlives the first
  // run, the objects come back renamed with their link and properties, and a
  // link whose ends are not both pasted is left out.
  void copyTwoLinkedObjectsPasteInAnotherRun() {
    {
      Session a;
      const int client = a.individu(QStringLiteral("Client"), 3000, 3000);
      const int produit = a.individu(QStringLiteral("Produit"), 9000, 3000);
      const int commande = a.relation(QStringLiteral("Commande"), 5000, 5000);
      a.lien(commande, client, QStringLiteral("1,N"));
      const int versProduit = a.lien(commande, produit);
      a.propriete(client, QStringLiteral("NumClient"), QStringLiteral("*"));
      a.propriete(client, QStringLiteral("Nom"));
      a.m.Texte1[client].BackColor = 0x0000FF00;
      a.m.Texte1[client].FontName = QStringLiteral("Courier New");
      a.m.Texte1[client].FontSize = 12;

      a.lasso(2500, 2500, 7000, 6000);
      QCOMPARE(a.c.NbSelectionnes, 3);  // Client, Commande and their link
      a.m.ObjetCourant = versProduit;
      a.c.SelectionneLien();  // a link whose individu is not copied
      QVERIFY(a.m.fenetre.M2[kEditerCopier].Enabled);
      QVERIFY(!a.m.fenetre.M2[kEditerColler].Enabled);
      a.edition.M2_Click(1);
      QVERIFY(a.m.fenetre.M2[kEditerColler].Enabled && a.m.fenetre.st[kBarreColler].Enabled);
      QCOMPARE(a.c.NbSelectionnes, 0);
      QCOMPARE(a.m.NbObjets, 5);  // a copy changes nothing
    }
    QCOMPARE(QFileInfo(cheminTamponCopie()).dir().path(), QDir(dossierPrive()).path());
    QCOMPARE(QFileInfo(cheminTamponCopie()).fileName(), QStringLiteral("~master.tmp"));
    const QList<FicheMCD> fiches = tampon();
    QCOMPARE(types(fiches), (QList<int>{1, 2, 3, 3, 4, 4}));
    QCOMPARE(fiches[0].gauche, qint16(500));  // relative to the lasso corner
    QCOMPARE(fiches[0].haut, qint16(500));
    QCOMPARE(fiches[0].version, QStringLiteral("Zo Case 4.0     "));

    Session b;
    const int client = b.individu(QStringLiteral("Client"), 100, 100);
    const int commande = b.relation(QStringLiteral("Commande"), 100, 2000);
    b.lien(commande, client);
    b.m.ModeleModifie = false;
    b.edition.M2_Click(2);

    QCOMPARE(b.m.NbIndividus, 2);
    QCOMPARE(b.m.NbRelations, 2);
    QCOMPARE(b.m.NbLiens, 2);  // the link to Produit is left out
    QCOMPARE(b.m.NbObjets, 6);
    QCOMPARE(b.m.NomsIndividus[2], QStringLiteral("Client1         "));
    QCOMPARE(b.m.NomsRelations[2], QStringLiteral("Commande1       "));
    const Controle &boite = b.m.Texte1[2];
    QCOMPARE(QPointF(boite.Left, boite.Top), QPointF(500, 500));  // the corner is 0,0 after a copy
    QCOMPARE(boite.BackColor, 0x0000FF00);
    QCOMPARE(boite.FontName, QStringLiteral("Courier New"));
    QCOMPARE(boite.FontSize, 12.0f);
    const Lien lien = b.litLien(2);
    QCOMPARE(lien.relation, QStringLiteral("Commande1"));
    QCOMPARE(lien.individu, QStringLiteral("Client1"));
    QCOMPARE(b.m.Cardins[2].Caption, QStringLiteral("1,N"));
    QVERIFY(b.m.Cardins[2].Visible && b.m.trait1[2].Visible);
    const QStringList proprietes = b.proprietes(2);
    QCOMPARE(proprietes.size(), 2);
    QCOMPARE(Mid(proprietes[0], 1, 16), QStringLiteral("NumClient       "));
    QCOMPARE(Mid(proprietes[0], 36, 1), QStringLiteral("*"));
    QCOMPARE(Trim(Mid(proprietes[0], 29, 3)), QStringLiteral("20"));
    QVERIFY(b.m.ModeleModifie);
    QCOMPARE(b.c.LassoX1, 0);
  }

  // Where a paste puts objects: at their offset from the copied corner,
  // added to the corner of the moment; the paste number grows each time.
  void pastePositionsFollowTheSelectionCorner() {
    Session s;
    const int i = s.individu(QStringLiteral("Client"), 3000, 2000);
    s.selectionne(1, i);
    QCOMPARE(s.c.LassoX1, 2990);
    s.edition.M2_Click(1);
    QCOMPARE(tampon().first().gauche, qint16(10));
    QCOMPARE(tampon().first().haut, qint16(10));
    s.edition.M2_Click(2);
    QCOMPARE(QPointF(s.m.Texte1[2].Left, s.m.Texte1[2].Top), QPointF(10, 10));
    QCOMPARE(Trim(s.m.NomsIndividus[2]), QStringLiteral("Client1"));

    s.edition.ToutSelectionner();
    QCOMPARE(s.c.NbSelectionnes, 2);
    s.edition.M2_Click(1);
    s.edition.M2_Click(2);
    QCOMPARE(s.m.NbIndividus, 4);
    QCOMPARE(QPointF(s.m.Texte1[3].Left, s.m.Texte1[3].Top), QPointF(3000, 2000));
    QCOMPARE(Trim(s.m.NomsIndividus[3]), QStringLiteral("Client2"));
    QCOMPARE(Trim(s.m.NomsIndividus[4]), QStringLiteral("Client12"));
  }

  // A buffer holding A and A1 pasted where A exists gives two A1; the
  // properties of both go to the first of them.
  void clashingPastedNamesShareTheFirst() {
    Session s;
    const int a = s.individu(QStringLiteral("A"), 1000, 1000);
    const int a1 = s.individu(QStringLiteral("A1"), 4000, 1000);
    s.propriete(a, QStringLiteral("pa"));
    s.propriete(a1, QStringLiteral("pa1"));
    s.edition.ToutSelectionner();
    s.edition.M2_Click(1);
    s.selectionne(1, a1);
    s.edition.M2_Click(4);  // A1 deleted: it no longer clashes
    s.edition.M2_Click(2);
    QCOMPARE(Trim(s.m.NomsIndividus[3]), QStringLiteral("A1"));
    QCOMPARE(Trim(s.m.NomsIndividus[4]), QStringLiteral("A1"));
    QCOMPARE(s.proprietes(3).size(), 2);
    QCOMPARE(s.proprietes(4).size(), 0);
  }

  // "&Effacer": refused while a live link holds the object, then allowed;
  // every deletion marks the model modified.
  void deleteRefusedWhileLinkedThenAllowed() {
    Session s;
    const int client = s.individu(QStringLiteral("Client"), 1000, 1000);
    const int commande = s.relation(QStringLiteral("Commande"), 4000, 1000);
    const int lien = s.lien(commande, client);
    s.m.ModeleModifie = false;

    for (int type : {1, 2}) {
      s.selectionne(type, 1);
      QVERIFY(s.m.fenetre.M2[kEditerEffacer].Enabled);
      s.edition.M2_Click(4);
      QCOMPARE(env_.plateforme().messages.size(), 1);
      const auto message = env_.plateforme().messages.takeFirst();
      QCOMPARE(message.texte, QStringLiteral("L'objet posséde des liens\rSupprimez les d'abord"));
      QCOMPARE(message.style, int(vbExclamation));
      QCOMPARE(message.titre, QStringLiteral("Erreur !"));
    }
    QCOMPARE(s.m.NbObjets, 3);
    QVERIFY(s.m.Texte1[client].Visible && s.m.Rel[commande].Visible);
    QVERIFY(!s.m.ModeleModifie);

    s.selectionne(3, lien);
    s.edition.M2_Click(4);
    QCOMPARE(s.m.Cardins[lien].Caption, QStringLiteral("XXX"));
    QVERIFY(!s.m.Cardins[lien].Visible && !s.m.trait1[lien].Visible);
    QCOMPARE(s.litLien(lien).relation, QStringLiteral(">Commande"));
    QCOMPARE(s.litLien(lien).individu, QStringLiteral(">Client"));
    QVERIFY(s.m.ModeleModifie);

    s.selectionne(1, client);
    s.edition.M2_Click(4);
    QVERIFY(env_.plateforme().messages.isEmpty());
    QCOMPARE(s.m.NomsIndividus[client], QStringLiteral("<Client         "));
    QVERIFY(!s.m.Texte1[client].Visible && !s.m.Texte1[client].Enabled);
    QCOMPARE(s.m.NbObjets, 1);
    QVERIFY(!s.m.fenetre.M2[kEditerEffacer].Enabled);
    // The deleted individu is not saved.
    s.m.CheminModele = env_.chemin(QStringLiteral("efface.mcd"));
    QVERIFY(s.m.SauveModele());
    QCOMPARE(types(decoupeFichesMCD(EnvironnementTest::litOctets(s.m.CheminModele))), QList<int>{2});
  }

  // "&Couper" of an individu with two links takes three objects away; a
  // selected link whose ends stay is copied and stays.
  void cutTakesTheLinksOfCutObjects() {
    Session s;
    const int client = s.individu(QStringLiteral("Client"), 1000, 1000);
    const int autre = s.individu(QStringLiteral("Autre"), 1000, 5000);
    const int r1 = s.relation(QStringLiteral("R1"), 4000, 1000);
    const int r2 = s.relation(QStringLiteral("R2"), 4000, 3000);
    s.lien(r1, client);
    s.lien(r2, client);
    const int reste = s.lien(r2, autre);
    s.m.ModeleModifie = false;
    s.selectionne(1, client);
    s.m.ObjetCourant = reste;
    s.c.SelectionneLien();
    s.edition.M2_Click(0);
    QCOMPARE(s.m.NbObjets, 4);
    QVERIFY(s.m.lienSupprime(1) && s.m.lienSupprime(2) && !s.m.lienSupprime(reste));
    QCOMPARE(s.m.Cardins[reste].BorderStyle, 0);  // unselected again
    QVERIFY(!s.m.fenetre.M2[kEditerCouper].Enabled && !s.m.fenetre.M2[kEditerCopier].Enabled);  // nothing left to cut
    QVERIFY(s.m.ModeleModifie);
    QCOMPARE(types(tampon()), (QList<int>{1, 3}));
    QCOMPARE(Trim(tampon()[1].nomIndividu), QStringLiteral("Autre"));
  }

  // A buffer that cannot be written: the copy says so, the cut deletes
  // nothing and the paste stays off.
  void cutWithUnwritableBufferDeletesNothing() {
    Session s;
    const int i = s.individu(QStringLiteral("Client"), 1000, 1000);
    QVERIFY(QDir().mkpath(cheminTamponCopie()));
    s.selectionne(1, i);
    s.edition.M2_Click(0);
    QDir(cheminTamponCopie()).removeRecursively();
    QCOMPARE(env_.plateforme().messages.size(), 1);
    QVERIFY(env_.plateforme().dernierMessage().contains(cheminTamponCopie()));
    QVERIFY(s.m.Texte1[i].Visible);
    QCOMPARE(s.m.NbObjets, 1);
    QVERIFY(!s.m.fenetre.M2[kEditerColler].Enabled);
    QVERIFY(!env_.plateforme().sablier);
  }

  // The object limit stops a paste at the refused record; the paste still
  // ends: modified, named, nothing selected, normal pointer. A link whose
  // ends are missing is skipped without counting.
  void pasteStoppedByTheObjectLimitStillEnds() {
    Session s;
    const int a = s.individu(QStringLiteral("A"), 1000, 1000);
    s.individu(QStringLiteral("B"), 1000, 3000);
    const int r = s.relation(QStringLiteral("R"), 4000, 1000);
    s.lien(r, a);
    s.edition.ToutSelectionner();
    s.edition.M2_Click(1);

    Session t;
    t.m.MaxObjets = 1;
    t.edition.M2_Click(2);
    QCOMPARE(env_.plateforme().messages.size(), 1);
    QCOMPARE(env_.plateforme().messages.first().style, int(vbCritical));
    QCOMPARE(t.m.NbIndividus, 1);
    QCOMPARE(t.m.NbRelations, 0);
    QCOMPARE(t.m.NbLiens, 0);
    QCOMPARE(t.m.NbObjets, 1);
    QVERIFY(t.m.ModeleModifie);
    QCOMPARE(Trim(t.m.NomModele), QStringLiteral("Modele1.mcd"));
    QVERIFY(!env_.plateforme().sablier);

    // Stopped at the link: the pasted relation is still drawn with its
    // name, nothing stays selected.
    Session u;
    u.m.MaxObjets = 3;
    env_.plateforme().oublie();
    u.edition.M2_Click(2);
    QCOMPARE(env_.plateforme().messages.size(), 1);
    QCOMPARE(u.m.NbObjets, 3);
    QCOMPARE(u.m.NbRelations, 1);
    QCOMPARE(u.m.NbLiens, 0);
    QCOMPARE(u.c.dessinRelation(1).placeNom, 2);
    QCOMPARE(u.c.NbSelectionnes, 0);
    QVERIFY(u.m.ModeleModifie);
    QVERIFY(!env_.plateforme().sablier);

    // Only a link whose relation is not pasted: skipped before counting.
    env_.plateforme().oublie();
    s.selectionne(3, 1);
    s.edition.M2_Click(1);
    t.edition.M2_Click(2);
    QVERIFY(env_.plateforme().messages.isEmpty());
    QCOMPARE(t.m.NbLiens, 0);
  }

  // The clipboard picture: the selection's size, white ground, boxes in
  // their colour, a white label's line black and a grey label's line grey.
  void clipboardPictureOfTheSelection() {
    Session s;
    const int r1 = s.relation(QStringLiteral("R1"), 1000, 3000);    // centre y 3255
    const int r2 = s.relation(QStringLiteral("R2"), 1000, 6000);    // centre y 6255
    const int i1 = s.individu(QStringLiteral("I1"), 5000, 2917.5);  // centre y 3255
    const int i2 = s.individu(QStringLiteral("I2"), 5000, 5917.5);
    const int blanc = s.lien(r1, i1);
    s.lien(r2, i2);
    s.m.Cardins[blanc].BackColor = 0x00FFFFFF;
    s.m.Texte1[i1].BackColor = 0x000000FF;
    s.edition.LargeurFenetre = 9000;
    s.edition.HauteurFenetre = 7500;
    s.edition.ToutSelectionner();
    s.edition.M2_Click(1);
    const QImage image = env_.plateforme().presseParpier;
    QCOMPARE(image.size(), QSize(600, 500));
    QCOMPARE(image.pixelColor(5, 5), QColor(Qt::white));
    QCOMPARE(image.pixelColor(6200 / 15, 3517 / 15), couleurWindows(0x000000FF));
    QCOMPARE(traitPres(image, 3000 / 15, 3255 / 15), QColor(Qt::black));
    QCOMPARE(traitPres(image, 3000 / 15, 6255 / 15), couleurWindows(kGrisClair));
    // The selection is cleared after the copy.
    QCOMPARE(s.c.NbSelectionnes, 0);
    QVERIFY(!s.c.relationMarquee(r1) && !s.c.relationMarquee(r2));
  }
};

ZO_TEST_MAIN(TstEdition)
#include "tst_edition.moc"
