// The conceptual store: work files, property strings, link records, the name
// check, the object limit and the new model.

#include <QCoreApplication>
#include <QFileInfo>
#include <QTest>

#include "constructionmcd.h"
#include "environnement.h"
#include "menufichiermcd.h"
#include "modeleconceptuel.h"
#include "principal.h"
#include "texte.h"

using namespace zo;
using namespace zo::mcd;

namespace {

QString entree(const QString &nom, const QString &description = QString()) {
  return EntreePropriete{nom, QStringLiteral("Char"), QStringLiteral("30"), QStringLiteral(" "), description}.texte();
}

}  // namespace

// Model slots count from 1, because slot 0 of the control arrays holds the template. The tests
// therefore address the first individu, relation or link as number 1 and rely on creation order
// for the others.
class TstMagasin : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void workFilesArePrivateToOneRunAndGoneAfterIt() {
    // Declared before the models, so it is destroyed after them: their destructors still run
    // inside the test environment.
    EnvironnementTest env;
    QString cheminA;
    {
      // The inner block ends the life of both models before the last check, which needs their
      // destructors to have run.
      ModeleConceptuel a, b;
      a.CalculeIdSession(QTime(9, 5, 7));
      b.CalculeIdSession(QTime(9, 5, 7));
      // Hour, minute and second take two digits each, so 9:05:07 gives 090507. The result depends
      // on the time alone, which is why a and b share it.
      QCOMPARE(a.IdSession, QStringLiteral("090507"));
      a.CreeFichiersTravail();
      b.CreeFichiersTravail();
      cheminA = a.cheminFichierTravail(QLatin1Char('i'));
      // Same second, same process: still two sets of files, in the private folder.
      QVERIFY(cheminA != b.cheminFichierTravail(QLatin1Char('i')));
      QCOMPARE(QFileInfo(cheminA).absolutePath(), QFileInfo(dossierPrive()).absoluteFilePath());
      // With process number 1234 the name starts with ~i090507-1234-. Since a and b agree up to
      // there, what follows that last dash has to tell them apart.
      QVERIFY(QFileInfo(cheminA).fileName().startsWith(QStringLiteral("~i090507-%1-").arg(QCoreApplication::applicationPid())));
      // The three files, one per letter, exist as soon as CreeFichiersTravail returns, before a
      // record is written.
      for (QChar l : {QLatin1Char('i'), QLatin1Char('r'), QLatin1Char('l')}) QVERIFY(QFileInfo::exists(a.cheminFichierTravail(l)));

      construction::individu(a, QStringLiteral("A"), 0, 0);
      construction::propriete(a, true, 1, QStringLiteral("NUM"), QStringLiteral("Num "), QStringLiteral("6"),
                              QStringLiteral("*"), QString());
      // Model b gets a slot 1 but writes nothing. Were the files shared, loading record 1 would
      // bring in the property NUM that a has just stored.
      b.chargeIndividu();
      b.ChargeProprietesIndividu(1);
      QVERIFY(b.Texte1[1].Tag.isEmpty());
    }
    QVERIFY(!QFileInfo::exists(cheminA));
  }

  void propertyStringsGoToTheWorkFileAndComeBack() {
    EnvironnementTest env;
    ModeleConceptuel m;
    m.CreeFichiersTravail();
    // Makes slots 1 to 4, so that each case below can use a record number of its own.
    for (int k = 0; k < 4; ++k) m.chargeIndividu();

    // Never written: no properties, the Tag untouched, the buffer blank.
    m.ChargeProprietesIndividu(1);
    QCOMPARE(m.Texte1[1].Tag, QString());
    QCOMPARE(m.TamponProprietes(), QString(9000, QLatin1Char(' ')));

    // A "PRI" record with a blank remainder: empty Tag.
    m.Texte1[1].Tag = QString();
    m.RangeProprietesIndividu(1);
    // RangeProprietesIndividu has emptied the Tag, so a marker is put there. Finding it gone
    // proves that loading a written record replaces the Tag even when the record holds no
    // property.
    m.Texte1[1].Tag = QStringLiteral("stale");
    m.ChargeProprietesIndividu(1);
    QCOMPARE(m.Texte1[1].Tag, QString());

    // 99 entries survive; trailing blank columns come back as whole entries;
    // a leading blank of the first entry keeps its place.
    QString quatreVingtDixNeuf = QStringLiteral(" ") + entree(QStringLiteral("X")).mid(1).left(89);
    // Together with the blank-led first entry and DERNIER this makes 1 + 97 + 1 = 99 entries of 90
    // characters, hence 8910. The accented description would show a record measured in bytes
    // instead of characters.
    for (int k = 1; k < 98; ++k) quatreVingtDixNeuf += entree(QStringLiteral("P%1").arg(k), QStringLiteral("é"));
    quatreVingtDixNeuf += entree(QStringLiteral("DERNIER"));
    QCOMPARE(quatreVingtDixNeuf.size(), 8910);
    m.Texte1[2].Tag = quatreVingtDixNeuf;
    m.RangeProprietesIndividu(2);
    // Storing moves the list to the file: the Tag is empty afterwards, and code that needs the
    // properties must load them again.
    QVERIFY(m.Texte1[2].Tag.isEmpty());
    m.ChargeProprietesIndividu(2);
    QCOMPARE(m.Texte1[2].Tag, quatreVingtDixNeuf);
    QCOMPARE(m.TamponProprietes().size(), 9000);

    // The store's own primitive keeps 9000 characters: a 100th entry keeps 87.
    m.Texte1[3].Tag = quatreVingtDixNeuf + entree(QStringLiteral("CENTIEME"), QStringLiteral("fin coupée"));
    m.RangeProprietesIndividu(3);
    m.ChargeProprietesIndividu(3);
    // The record starts with a three-letter prefix, so 9000 - 3 - 8910 = 87 characters remain for
    // the last entry. Loading still gives a list of whole entries: 100 x 90 = 9000 characters.
    QCOMPARE(m.Texte1[3].Tag.size(), 9000);
    QCOMPARE(m.Texte1[3].Tag.mid(8910, 87), entree(QStringLiteral("CENTIEME"), QStringLiteral("fin coupée")).left(87));

    // Relations use their own file and prefix: an individu record is not a relation's.
    m.chargeRelation();
    m.ChargeProprietesRelation(2);
    QVERIFY(m.Rel[1].Tag.isEmpty());
    m.Rel[1].Tag = entree(QStringLiteral("QTE"));
    m.RangeProprietesRelation(1);
    m.ChargeProprietesRelation(1);
    QCOMPARE(m.Rel[1].Tag, entree(QStringLiteral("QTE")));
    // The buffer holds the raw record, prefix included, while the Tag gets only what follows PRR.
    QVERIFY(m.TamponProprietes().startsWith(QStringLiteral("PRRQTE")));
  }

  void linkRecordsHaveTheirFixedColumns() {
    EnvironnementTest env;
    ModeleConceptuel m;
    m.CreeFichiersTravail();

    QCOMPARE(m.LitLien(5), QString(70, QLatin1Char(' ')));  // never written
    const Lien vide = m.lien(5);
    // Blank columns read as blank names and zero coordinates, so lien() accepts a record number
    // that was never written.
    QCOMPARE(vide.relation, QString(16, QLatin1Char(' ')));
    QCOMPARE(QList<QPoint>({vide.pointRelation, vide.pointIndividu, vide.coude}), QList<QPoint>(3, QPoint()));

    Lien l;
    l.relation = QStringLiteral("COMMANDER");
    l.individu = QStringLiteral("CLIENT");
    l.pointRelation = {-12345, 1234567};  // seven digits keep their first six
    l.pointIndividu = {0, 7};
    l.coude = {30000, -1};
    // Layout of the record: two names of 16, six coordinates of 6 and two closing blanks, 32 + 36
    // + 2 = 70. Points are stored x first, in the order relation end, individu end, bend.
    const QString attendu = QStringLiteral("COMMANDER       CLIENT          ") + QStringLiteral("-12345") +
                            QStringLiteral("123456") + QStringLiteral("0     ") + QStringLiteral("7     ") +
                            QStringLiteral("30000 ") + QStringLiteral("-1    ") + QStringLiteral("  ");
    QCOMPARE(attendu.size(), 70);
    // EcritLien returns the record text it wrote, so the format can be checked before reading the
    // file.
    QCOMPARE(m.EcritLien(2, l), attendu);
    QCOMPARE(m.LitLien(2), attendu);
    const Lien relu = m.lien(2);
    // Names come back padded to 16 characters. A comparison with a plain name has to trim them
    // first.
    QCOMPARE(relu.relation, QStringLiteral("COMMANDER       "));
    // The cut is a loss of value and not just of layout: 1234567 comes back as 123456.
    QCOMPARE(relu.pointRelation, QPoint(-12345, 123456));
    QCOMPARE(relu.coude, QPoint(30000, -1));
    // the gap before record 2 reads as never written
    QCOMPARE(m.LitLien(1), QString(70, QLatin1Char(' ')));
  }

  void renamingFollowsIntoTheLinksWithExactCase() {
    EnvironnementTest env;
    ModeleConceptuel m;
    m.CreeFichiersTravail();
    const int client = construction::individu(m, QStringLiteral("CLIENT"), 100, 100);
    // The two individus differ in case alone. Link 2 must keep Client when CLIENT is renamed,
    // which a comparison ignoring case would get wrong.
    const int autre = construction::individu(m, QStringLiteral("Client"), 3000, 100);
    const int r = construction::relation(m, QStringLiteral("COMMANDER"), 1500, 1500);
    construction::lien(m, r, client, QStringLiteral("0,N"));
    construction::lien(m, r, autre, QStringLiteral("1,1"));

    // The old name is taken from the model's name list, and the new one is padded to the 16
    // columns of the record, so the fields after it stay in place.
    m.RenommeIndividuDansLiens(m.NomsIndividus[client], QStringLiteral("ACHETEUR"));
    m.RenommeRelationDansLiens(m.NomsRelations[r], QStringLiteral("PASSER"));

    QVERIFY(m.LitLien(1).startsWith(QStringLiteral("PASSER          ACHETEUR        ")));
    QVERIFY(m.LitLien(2).startsWith(QStringLiteral("PASSER          Client          ")));
  }

  void uniqueNameCheck_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("objetCourant");
    QTest::addColumn<int>("typeCourant");
    // Result 0 means the name is free, 1 that an individu bears it, 2 that a relation does. A
    // typeCourant of 1 stands for an individu and 2 for a relation; 0 and 0 mean that no object is
    // being edited.
    QTest::addColumn<int>("resultat");
    QTest::newRow("free name") << QStringLiteral("ARTICLE") << 0 << 0 << 0;
    QTest::newRow("individu, other case and blanks") << QStringLiteral("  client  ") << 0 << 0 << 1;
    QTest::newRow("accented case") << QStringLiteral("ÉLÈVE") << 0 << 0 << 1;
    QTest::newRow("relation") << QStringLiteral("Commander") << 0 << 0 << 2;
    QTest::newRow("the open dialog's own object") << QStringLiteral("CLIENT") << 1 << 1 << 0;
    // Object 1 of kind 2 is the relation COMMANDER, so individu 1 is not exempt. Index and kind
    // must both match.
    QTest::newRow("same index, other kind") << QStringLiteral("CLIENT") << 1 << 2 << 1;
    QTest::newRow("both kinds bear it: relations last") << QStringLiteral("double") << 0 << 0 << 2;
    QTest::newRow("deleted under its marked name") << QStringLiteral("<VIEUX") << 0 << 0 << 1;
    QTest::newRow("deleted name itself is free") << QStringLiteral("VIEUX") << 0 << 0 << 0;
  }
  void uniqueNameCheck() {
    QFETCH(QString, nom);
    QFETCH(int, objetCourant);
    QFETCH(int, typeCourant);
    QFETCH(int, resultat);
    EnvironnementTest env;
    ModeleConceptuel m;
    // CLIENT has to be created first: the rows with objetCourant 1 count on it being individu 1.
    construction::individu(m, QStringLiteral("CLIENT"), 0, 0);
    construction::individu(m, QStringLiteral("élève"), 0, 0);
    construction::individu(m, QStringLiteral("DOUBLE"), 0, 0);
    // Deleting keeps the slot and puts < before the name, which frees VIEUX but leaves <VIEUX
    // taken.
    construction::supprimeIndividu(m, construction::individu(m, QStringLiteral("VIEUX"), 0, 0));
    construction::relation(m, QStringLiteral("COMMANDER"), 0, 0);
    construction::relation(m, QStringLiteral("Double"), 0, 0);
    m.ObjetCourant = objetCourant;
    m.TypeObjetCourant = typeCourant;
    QCOMPARE(m.ControleNomUnique(nom), resultat);
  }

  void objectLimitRefusesTheObjectBeyondIt() {
    EnvironnementTest env;
    ModeleConceptuel m;
    m.MaxObjets = 75;
    // ControleMaxObjets counts the object it accepts, so 75 calls bring NbObjets to 75 without any
    // other step. Calling it twice for one object would count that object twice.
    for (int k = 1; k <= 75; ++k) QVERIFY2(m.ControleMaxObjets(), qPrintable(QString::number(k)));
    QVERIFY(env.plateforme().messages.isEmpty());
    QVERIFY(!m.ControleMaxObjets());
    // A refused call leaves the counter alone; otherwise the deletion below would not make room
    // again.
    QCOMPARE(m.NbObjets, 75);
    QCOMPARE(env.plateforme().messages.size(), 1);
    QCOMPARE(env.plateforme().messages[0].texte, QStringLiteral("Nombre maximum d'objets atteint !\nModélisez donc par domaines"));
    QCOMPARE(env.plateforme().messages[0].style, int(vbCritical));
    --m.NbObjets;  // one object deleted
    QVERIFY(m.ControleMaxObjets());
  }

  void newModelEmptiesEverything() {
    EnvironnementTest env;
    ModeleConceptuel m;
    m.CreeFichiersTravail();
    // 300 individus exceed the 256 selection marks a new model starts with, which forces the
    // growth checked below.
    for (int k = 0; k < 300; ++k) construction::individu(m, QStringLiteral("I%1").arg(k), 0, 0, QStringLiteral("d"));
    const int r = construction::relation(m, QStringLiteral("R"), 0, 0);
    construction::lien(m, r, 1, QStringLiteral("0,N"));
    construction::propriete(m, true, 1, QStringLiteral("P"), QStringLiteral("Char"), QStringLiteral("8"), {}, {});
    QCOMPARE(m.DescI.Caption.size(), 300);  // selection marks grow past 256
    // Descriptions sit in one string with 50 characters per individu, so 300 of them take 15000
    // even though each text is a single letter.
    QCOMPARE(m.DescI.Tag.size(), 300 * 50);
    // These four values differ from those of a new model, so the checks below can see that they
    // are really reset.
    m.ModeleModifie = true;
    m.NiveauZoom = 2;
    m.Echelle = 0.8333333f;
    m.Texte1[0].FontSize = 15;

    m.NouveauModele();
    QCOMPARE(QList<int>({m.NbObjets, m.NbIndividus, m.NbRelations, m.NbLiens}), QList<int>(4, 0));
    // The template in slot 0 survives; objects created later take their look from it.
    QCOMPARE(m.Texte1.size(), 1);
    QCOMPARE(m.Cardins.size(), 1);
    QVERIFY(m.DescI.Tag.isEmpty() && m.DescR.Tag.isEmpty());
    QCOMPARE(m.DescI.Caption, QString(256, QLatin1Char('0')));
    QCOMPARE(m.DescR.Caption, QString(256, QLatin1Char('0')));
    QCOMPARE(m.NiveauZoom, 1);
    QCOMPARE(m.Echelle, 1.0f);
    QVERIFY(!m.ModeleModifie);
    QCOMPARE(m.Texte1[0].FontSize, 9.0f);
    QCOMPARE(m.Texte1[0].Width, 1335.0);
    QVERIFY(!m.fenetre.M1[FichierEnregistrer].Enabled && !m.fenetre.st[kBarreEnregistrer].Enabled &&
            m.fenetre.M1[FichierImporter].Enabled);
    QCOMPARE(m.fenetre.Caption, QStringLiteral("Zo Case Conception"));

    // The work files start again empty and the next individu takes slot 1.
    QCOMPARE(construction::individu(m, QStringLiteral("NEUF"), 0, 0), 1);
    // The former individu 1 had the property P and link record 1 was in use. Left in the files,
    // both would now pass to NEUF and to the next link.
    QVERIFY(construction::proprietes(m, true, 1).isEmpty());
    QCOMPARE(m.LitLien(1), QString(70, QLatin1Char(' ')));
  }
};

ZO_TEST_GUILESS_MAIN(TstMagasin)
#include "tst_magasin.moc"
