// The .mld file in the logical editor: ChargeMLD, SauveMLD, NomFichierMLD
// and the look-ups of a set's boxes.

#include <QDir>
#include <QTest>

#include "environnement.h"
#include "modelemld.h"
#include "outilsmld.h"
#include "principal.h"

using namespace zo;
using namespace zo::logique;
using namespace zo::test;

namespace {

FicheMLD ficheType(qint16 type) {
  FicheMLD f = ficheRecord(QStringLiteral("Apres"), 5, 5);
  f.type = type;
  return f;
}

QString ecritMLD(EnvironnementTest &env, const QString &nom, const QList<FicheMLD> &fiches) {
  const QString chemin = env.chemin(nom);
  EnvironnementTest::ecritOctets(chemin, encodeFichesMLD(fiches));
  return chemin;
}

bool charge(ModeleMLD &m, const QString &chemin) {
  m.CheminModele = chemin;
  return m.ChargeMLD();
}

QStringList sauveEtDecrit(ModeleMLD &m, const QString &chemin, bool presentation = false) {
  m.CheminModele = chemin;
  if (!m.SauveMLD()) return {QStringLiteral("échec")};
  return decrit(litFichesMLD(chemin), presentation);
}

}  // namespace

class TstFichierMLD : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void loadThenSaveKeepsTheModelInTheWriterOrder() {
    EnvironnementTest env;
    FicheMLD lienLu = ficheSet(QStringLiteral("Client"), QStringLiteral("CLIENT"), QStringLiteral("Lien1"), 3000, 3000);
    lienLu.x1 = lienLu.y1 = lienLu.x2 = lienLu.y2 = 7;  // stored ends are never used
    lienLu.description = QStringLiteral("garde");
    const QString chemin = ecritMLD(env, QStringLiteral("modele.mld"),
        {ficheAttribut(QStringLiteral("Client"), QStringLiteral("AVANT")),
         ficheRecord(QStringLiteral("Client"), 100, 100, QStringLiteral("Les clients")),
         ficheIndex(QStringLiteral("Client"), QStringLiteral("IX_NUM"), {QStringLiteral("NUM")}, 1),
         ficheAttribut(QStringLiteral("Client"), QStringLiteral("NUM"), QStringLiteral("Num "), 6, QStringLiteral("**"), QStringLiteral("Numéro")),
         ficheRecord(QStringLiteral("CLIENT"), 1001, 2001),
         ficheSet(QStringLiteral("Client"), QStringLiteral("Absent"), QStringLiteral("Perdu"), 1, 1, 0, QStringLiteral("perdu")),
         lienLu,
         ficheAttribut(QStringLiteral("CLIENT"), QStringLiteral("NOM")),
         ficheAttribut(QStringLiteral("client"), QStringLiteral("X")),
         ficheAttribut(QStringLiteral("Client"), QStringLiteral("NE_LE"), QStringLiteral("Date"), 0),
         ficheIndex(QStringLiteral("Autre"), QStringLiteral("IX"), {QStringLiteral("A")}, 0),
         ficheType(5),
         ficheRecord(QStringLiteral("Apres"), 5, 5)});

    ModeleMLD m;
    QVERIFY(charge(m, chemin));
    QCOMPARE(m.NbRecords, 2);  // "Client" and "CLIENT" are two boxes
    QCOMPARE(m.NbSets, 1);     // the set to a missing record takes no slot
    QCOMPARE(m.descriptionSet(1), QStringLiteral("garde").leftJustified(50));
    QCOMPARE(m.NomModele, QStringLiteral("MODELE.MLD  "));
    QCOMPARE(m.Caption, QStringLiteral("Zo Case Logique - modele.mld"));
    QVERIFY(!m.ModeleModifie);
    QVERIFY(!m.AfficheAttributs);
    QVERIFY(m.commandes.enregistrer && m.commandes.genererScript && m.commandes.prototype);
    for (int i = 1; i <= m.NbRecords; ++i) QVERIFY(m.record[i].Tag.isEmpty());

    const QStringList attendu = {
        QStringLiteral("REC Client 100,100 [Les clients]"),
        QStringLiteral("REC CLIENT 1001,2001 []"),
        // box centres: 100 + 667.5 -> 768, 2001 + 667.5 -> 2668 (halves to even)
        QStringLiteral("SET Client>CLIENT Lien1 (768,438)(2668,1338)(3000,3000) [garde]"),
        QStringLiteral("ATT Client.NUM Num  6 <**> [Numéro]"),
        QStringLiteral("ATT Client.NE_LE Date 0 <  > []"),
        QStringLiteral("ATT CLIENT.NOM Char 10 <  > []"),
        QStringLiteral("CLE Client.IX_NUM (NUM) 1"),
    };
    QCOMPARE(sauveEtDecrit(m, env.chemin(QStringLiteral("copie.mld"))), attendu);
    QCOMPARE(m.NomModele, QStringLiteral("COPIE.MLD   "));
  }

  void emptyOrEndedFilesLoadAsEmptyModels_data() {
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<bool>("existe");
    QTest::newRow("missing file") << QByteArray() << false;
    QTest::newRow("empty file") << QByteArray() << true;
    QTest::newRow("first record of kind 0") << encodeFichesMLD({ficheType(0), ficheRecord(QStringLiteral("A"), 1, 1)}) << true;
    QTest::newRow("first record of kind 5") << encodeFichesMLD({ficheType(5), ficheRecord(QStringLiteral("A"), 1, 1)}) << true;
  }
  void emptyOrEndedFilesLoadAsEmptyModels() {
    QFETCH(QByteArray, octets);
    QFETCH(bool, existe);
    EnvironnementTest env;
    const QString chemin = env.chemin(QStringLiteral("vide.mld"));
    if (existe) EnvironnementTest::ecritOctets(chemin, octets);
    ModeleMLD m;
    QVERIFY(charge(m, chemin));
    QCOMPARE(m.NbRecords, 0);
    QVERIFY(QFileInfo::exists(chemin));
    QCOMPARE(m.NomModele, QStringLiteral("VIDE.MLD    "));
  }

  void unreadablePathAbandonsTheLoad() {
    EnvironnementTest env;
    ModeleMLD m;
    QVERIFY(!charge(m, env.chemin(QStringLiteral("pas/de/dossier.mld"))));
    QCOMPARE(m.NbRecords, 0);
    QCOMPARE(m.NomModele, QStringLiteral("Sans_Nom"));
    QCOMPARE(m.Caption, QStringLiteral("Zo Case Logique"));
    QVERIFY(m.cadreVisible);
  }

  // A file that is not a logical model is refused before anything changes:
  // the open model, its name and its flag stay. A truncated model, or one
  // of whole records with records after an invalid kind, still loads, and
  // is said to be damaged.
  void otherFilesAreRefusedAndTheModelKept_data() {
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<int>("records");  // -1: refused
    const QByteArray deux = encodeFichesMLD({ficheRecord(QStringLiteral("A"), 1, 1), ficheRecord(QStringLiteral("B"), 1, 1)});
    QTest::newRow("a conceptual model")
        << EnvironnementTest::litOctets(EnvironnementTest::fixture(QStringLiteral("concept_store/ventes.mcd"))) << -1;
    QTest::newRow("a text") << QByteArray("CLIENT;Num;6\r\n").repeated(30) << -1;
    QTest::newRow("a fragment shorter than a record") << QByteArray(100, '\1') << -1;
    QTest::newRow("a model cut in its last record") << deux.left(deux.size() - 40) << 1;
    QTest::newRow("a model, an end record, anything") << deux + encodeFichesMLD({ficheType(0), ficheType(7)}) << 2;
  }
  void otherFilesAreRefusedAndTheModelKept() {
    QFETCH(QByteArray, octets);
    QFETCH(int, records);
    EnvironnementTest env;
    const QString garde = ecritMLD(env, QStringLiteral("garde.mld"),
                                   {ficheRecord(QStringLiteral("Garde"), 1, 1), ficheRecord(QStringLiteral("Aussi"), 1, 1)});
    ModeleMLD m;
    QVERIFY(charge(m, garde));
    m.ModeleModifie = true;
    const QString autre = env.chemin(QStringLiteral("autre.mld"));
    EnvironnementTest::ecritOctets(autre, octets);
    m.CheminModele = autre;
    bool refuse = false;
    QCOMPARE(m.ChargeMLD(&refuse), records >= 0);
    QCOMPARE(refuse, records < 0);
    if (records >= 0) {
      // A cut model, and one whose reading ends early, are said to be damaged.
      QCOMPARE(int(m.NbRecords), records);
      QVERIFY(m.fichierEndommage());
      QCOMPARE(env.plateforme().messages.size(), 1);
      QVERIFY(env.plateforme().dernierMessage().startsWith(QStringLiteral("Le modèle ") + autre));
      return;
    }
    QCOMPARE(env.plateforme().dernierMessage(), QStringLiteral("Fichier illisible : ") + autre);
    QCOMPARE(env.plateforme().messages.last().style, vbExclamation);
    QCOMPARE(int(m.NbRecords), 2);
    QCOMPARE(m.record[1].nom(), QStringLiteral("Garde"));
    QCOMPARE(m.NomModele, QStringLiteral("GARDE.MLD   "));
    QVERIFY(m.ModeleModifie);
  }

  // A damaged file: what the first load keeps, the first save writes whole,
  // so a second load and save gives the same bytes and keeps every set and
  // attribute. Each row patches bytes of one record of a small model.
  void damagedFilesSaveWhatTheyLoad_data() {
    QTest::addColumn<int>("fiche");  // 0-based record patched
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<int>("coupe");  // bytes cut off the end
    QTest::addColumn<int>("sets");   // sets the first load keeps
    QTest::addColumn<int>("attributs");
    const QByteArray nuls(16, '\0');
    QTest::newRow("first attribute name of NULs") << 3 << 18 << nuls << 0 << 1 << 3;
    QTest::newRow("set name of NULs") << 2 << 46 << nuls << 0 << 1 << 3;
    QTest::newRow("junk font name") << 0 << 120 << QByteArray("\0 Ari\0al \x7f", 11) << 0 << 1 << 3;
    QTest::newRow("cut inside the last attribute") << 0 << 0 << QByteArray() << 70 << 1 << 2;
  }
  void damagedFilesSaveWhatTheyLoad() {
    QFETCH(int, fiche);
    QFETCH(int, offset);
    QFETCH(QByteArray, octets);
    QFETCH(int, coupe);
    QFETCH(int, sets);
    QFETCH(int, attributs);
    EnvironnementTest env;
    QByteArray contenu = encodeFichesMLD(
        {ficheRecord(QStringLiteral("Élève"), 100, 100), ficheRecord(QStringLiteral("Classe"), 100, 4000),
         ficheSet(QStringLiteral("Classe"), QStringLiteral("Élève"), QStringLiteral("Appartient"), 2500, 1200),
         ficheAttribut(QStringLiteral("Élève"), QStringLiteral("Numéro"), QStringLiteral("Num "), 6, QStringLiteral("**"), {}),
         ficheAttribut(QStringLiteral("Élève"), QStringLiteral("Prénom"), QStringLiteral("Char"), 20, QStringLiteral("  "), {}),
         ficheAttribut(QStringLiteral("Classe"), QStringLiteral("Code"), QStringLiteral("Char"), 4, QStringLiteral("**"), {})});
    contenu.replace(fiche * kLongueurFicheMLD + offset, octets.size(), octets);
    contenu.chop(coupe);
    const QString endommage = env.chemin(QStringLiteral("endommagé.mld"));
    QVERIFY(EnvironnementTest::ecritOctets(endommage, contenu));

    // Loads `source` into a new model, counts what it holds, saves it to `cible`.
    const auto recharge = [&](const QString &source, const QString &cible, int &nbSets, int &nbAttributs) {
      ModeleMLD m;
      if (!charge(m, source)) return false;
      nbSets = m.NbSets;
      nbAttributs = 0;
      for (int i = 1; i <= m.NbRecords; ++i) {
        m.ChargeAttributsRecord(i);
        nbAttributs += m.lignesTag(i);
        m.record[i].Tag.clear();
      }
      m.CheminModele = cible;
      return m.SauveMLD();
    };
    const QString premier = env.chemin(QStringLiteral("premier.mld")), second = env.chemin(QStringLiteral("second.mld"));
    int sets1 = 0, attributs1 = 0, sets2 = 0, attributs2 = 0;
    QVERIFY(recharge(endommage, premier, sets1, attributs1));
    QCOMPARE(sets1, sets);
    QCOMPARE(attributs1, attributs);
    QVERIFY(recharge(premier, second, sets2, attributs2));
    QCOMPARE(sets2, sets1);
    QCOMPARE(attributs2, attributs1);
    QCOMPARE(EnvironnementTest::litOctets(second), EnvironnementTest::litOctets(premier));
  }

  void loadedSetTakesItsLineColourAndFont_data() {
    QTest::addColumn<qint32>("fond");
    QTest::addColumn<qint32>("trait");
    QTest::newRow("light grey gives black lines") << qint32(0x00C0C0C0) << qint32(0);
    QTest::newRow("button face gives black lines") << qint32(0x8000000F) << qint32(0);
    QTest::newRow("white gives white lines") << qint32(0x00FFFFFF) << qint32(0x00FFFFFF);
  }
  void loadedSetTakesItsLineColourAndFont() {
    QFETCH(qint32, fond);
    QFETCH(qint32, trait);
    EnvironnementTest env;
    FicheMLD set = ficheSet(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("S"), 3001, 2000, fond);
    set.police = QStringLiteral("Police Absente");
    set.taillePolice = 12.0f;
    set.italique = -1;
    const QString chemin = ecritMLD(env, QStringLiteral("m.mld"),
                                    {ficheRecord(QStringLiteral("A"), 0, 0), ficheRecord(QStringLiteral("B"), 0, 4000), set});
    ModeleMLD m;
    // Labels 100 twips wide per point of their font.
    m.mesureTexte = [](const QString &, const Police &p) { return QSizeF(100 * p.taille, 200); };
    QVERIFY(charge(m, chemin));
    QCOMPARE(m.trait1[1].BorderColor, trait);
    QCOMPARE(m.trait2[1].BorderColor, trait);
    const LabelSet &label = m.sets[1];
    QCOMPARE(label.BackColor, fond);
    QCOMPARE(label.police.nom, QStringLiteral("Police Absente"));
    QVERIFY(label.police.italique);
    // Centred with the template's 8.25 points, then resized around its corner.
    QCOMPARE(label.Left, 3001 - 412.5);
    QCOMPARE(label.Top, 1900.0);
    QCOMPARE(label.Width, 1200.0);
    QCOMPARE(QPointF(m.trait1[1].X1, m.trait1[1].Y1), QPointF(668, 338));
    QCOMPARE(QPointF(m.trait1[1].X2, m.trait1[1].Y2), QPointF(3001, 2000));
    QCOMPARE(QPointF(m.trait2[1].X2, m.trait2[1].Y2), QPointF(4668, 338));
    QVERIFY(label.Visible && m.trait1[1].Visible && m.trait2[1].Visible);
  }

  void saveWritesNamesStoredPositionsAndLiveObjectsOnly() {
    EnvironnementTest env;
    const QString chemin = ecritMLD(env, QStringLiteral("m.mld"),
        {ficheRecord(QStringLiteral("Client"), 0, 0), ficheRecord(QStringLiteral("Efface"), 0, 0),
         ficheSet(QStringLiteral("Client"), QStringLiteral("Efface"), QStringLiteral("S"), 10, 10),
         ficheAttribut(QStringLiteral("Client"), QStringLiteral("ACTIF"), QStringLiteral("Bool"), 0),
         ficheAttribut(QStringLiteral("Efface"), QStringLiteral("X")),
         ficheIndex(QStringLiteral("Efface"), QStringLiteral("IX_X"), {QStringLiteral("X")}, 0)});
    ModeleMLD m;
    QVERIFY(charge(m, chemin));
    // The Bool attribute comes back with "0" as its size.
    m.ChargeAttributsRecord(1);
    QCOMPARE(Mid(m.record[1].Tag, 29, 3), QStringLiteral("0  "));
    m.record[1].Tag.clear();
    // A box showing its attribute lines, shown at zoom level 2.
    m.MaxLignesBoite = QStringLiteral("5");
    m.ObjetCourant = 1;
    m.ComposeBoiteRecord();
    m.Echelle = 0.8333333f;
    m.record[1].Left = 1200;
    m.record[1].Top = 40000;  // beyond 16 bits once stored: clamped
    // Record 2 deleted on the canvas, with its set.
    m.record[2].Visible = m.record[2].Enabled = false;
    m.record[2].Caption.prepend(QLatin1Char('<'));
    m.sets[1].Visible = false;
    m.sets[1].Caption = QStringLiteral("XXX");
    m.ModeleModifie = true;

    QCOMPARE(sauveEtDecrit(m, env.chemin(QStringLiteral("sortie.mld"))),
             (QStringList{QStringLiteral("REC Client 32767,1000 []"), QStringLiteral("ATT Client.ACTIF Bool 0 <  > []")}));
    QVERIFY(!m.ModeleModifie);
    QVERIFY(m.record[1].Tag.isEmpty() && m.record[2].Tag.isEmpty());
    QVERIFY(m.record[1].Caption.startsWith(QStringLiteral("Client\r")));  // the model itself is unchanged
  }

  void renamedRecordKeepsItsIndexesThroughASave() {
    EnvironnementTest env;
    const QString chemin = ecritMLD(env, QStringLiteral("m.mld"),
        {ficheRecord(QStringLiteral("Client"), 0, 0), ficheAttribut(QStringLiteral("Client"), QStringLiteral("NUM")),
         ficheIndex(QStringLiteral("Client"), QStringLiteral("IX_NUM"), {QStringLiteral("NUM")}, 1)});
    ModeleMLD m;
    QVERIFY(charge(m, chemin));
    m.RenommeRecordDansSets(QStringLiteral("Client"), QStringLiteral("Acheteur"));
    m.record[1].Caption = QStringLiteral("Acheteur");
    QCOMPARE(sauveEtDecrit(m, chemin).last(), QStringLiteral("CLE Acheteur.IX_NUM (NUM) 1"));
  }

  void moreThan99AttributesAreToldNotDroppedSilently_data() {
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("gardees");
    QTest::newRow("full lines") << QString(50, QLatin1Char('d')) << 99;
    // Without a description a line ends at its size: a 100th one fits.
    QTest::newRow("short lines") << QString() << 100;
  }
  void moreThan99AttributesAreToldNotDroppedSilently() {
    QFETCH(QString, description);
    QFETCH(int, gardees);
    EnvironnementTest env;
    QList<FicheMLD> fiches = {ficheRecord(QStringLiteral("Large"), 0, 0), ficheRecord(QStringLiteral("Petit"), 0, 2000)};
    // The lines of another record come between them and are all kept.
    for (int j = 1; j <= 102; ++j) {
      fiches << ficheAttribut(QStringLiteral("Large"), QStringLiteral("C%1").arg(j), QStringLiteral("Char"), 10,
                              QStringLiteral("  "), description);
      if (j % 40 == 0)
        fiches << ficheAttribut(QStringLiteral("Petit"), QStringLiteral("P%1").arg(j), QStringLiteral("Int "), 0,
                                QStringLiteral("* "), QString());
    }
    ModeleMLD m;
    QVERIFY(charge(m, ecritMLD(env, QStringLiteral("large.mld"), fiches)));
    m.ChargeAttributsRecord(1);
    QCOMPARE(m.lignesTag(1), gardees);
    QCOMPARE(Trim(Mid(m.record[1].Tag, (gardees - 1) * kLongueurEntree + 1, 16)), QStringLiteral("C%1").arg(gardees));
    m.ChargeAttributsRecord(2);
    QCOMPARE(m.lignesTag(2), 2);
    QCOMPARE(Trim(Mid(m.record[2].Tag, kLongueurEntree + 1, 16)), QStringLiteral("P80"));
    // What the swap file holds is what the next save writes.
    const QStringList ecrit = sauveEtDecrit(m, env.chemin(QStringLiteral("copie.mld")));
    QCOMPARE(ecrit.filter(QStringLiteral("ATT Large.")).size(), gardees);
    QCOMPARE(ecrit.filter(QStringLiteral("ATT Petit.")).size(), 2);
    QCOMPARE(env.plateforme().messages.size(), 1);
    QVERIFY(env.plateforme().dernierMessage().contains(QStringLiteral("Large")));
    QCOMPARE(env.plateforme().messages.last().titre, QStringLiteral("Erreur !"));
  }

  // The limit the conceptual generator checks before it writes a model is
  // the one a load applies: every line kept, or the record told.
  void theGeneratorsLimitIsTheLoadsLimit_data() {
    QTest::addColumn<int>("lignes");
    QTest::addColumn<int>("derniere");  // length of the last line's description
    QTest::addColumn<bool>("tient");
    QTest::newRow("99 full lines") << 99 << 50 << true;
    QTest::newRow("100, the last ending at 87") << 100 << 48 << true;
    QTest::newRow("100, the last ending at 88") << 100 << 49 << false;
    QTest::newRow("100, the last without description") << 100 << 0 << true;
    QTest::newRow("101") << 101 << 0 << false;
  }
  void theGeneratorsLimitIsTheLoadsLimit() {
    QFETCH(int, lignes);
    QFETCH(int, derniere);
    QFETCH(bool, tient);
    EnvironnementTest env;
    QList<FicheMLD> fiches = {ficheRecord(QStringLiteral("Large"), 0, 0)};
    for (int j = 1; j <= lignes; ++j)
      fiches << ficheAttribut(QStringLiteral("Large"), QStringLiteral("C%1").arg(j), QStringLiteral("Char"), 10,
                              QStringLiteral("  "), QString(j == lignes ? derniere : 50, QLatin1Char('d')));
    QCOMPARE(recordHorsLimitesMLD(fiches), tient ? QString() : QStringLiteral("Large"));
    ModeleMLD m;
    QVERIFY(charge(m, ecritMLD(env, QStringLiteral("large.mld"), fiches)));
    m.ChargeAttributsRecord(1);
    QCOMPARE(m.lignesTag(1) == lignes, tient);
    QCOMPARE(env.plateforme().messages.isEmpty(), tient);
  }

  void failedSaveIsToldAndTheModelStaysModified() {
    EnvironnementTest env;
    const QString chemin = ecritMLD(env, QStringLiteral("m.mld"), {ficheRecord(QStringLiteral("Client"), 0, 0)});
    ModeleMLD m;
    QVERIFY(charge(m, chemin));
    m.ModeleModifie = true;
    const QString dossier = env.chemin(QStringLiteral("un_dossier.mld"));
    QDir().mkpath(dossier);
    for (const QString &cible : {env.chemin(QStringLiteral("absent/m.mld")), dossier}) {
      env.plateforme().oublie();
      m.CheminModele = cible;
      QVERIFY(!m.SauveMLD());
      QVERIFY(m.ModeleModifie);
      QCOMPARE(m.NomModele, QStringLiteral("M.MLD       "));
      QCOMPARE(env.plateforme().messages.size(), 1);
      QVERIFY(env.plateforme().dernierMessage().contains(cible));
      QCOMPARE(env.plateforme().messages.last().style, int(vbExclamation));
      QCOMPARE(env.plateforme().messages.last().titre, QStringLiteral("Erreur !"));
      QVERIFY(!env.plateforme().sablier);
    }
  }

  void nomFichierMLD_data() {
    QTest::addColumn<QString>("chemin");
    QTest::addColumn<QString>("nom");
    QTest::newRow("two folders") << QStringLiteral("/home/zo/modeles/gestion.mld") << QStringLiteral("GESTION.MLD ");
    QTest::newRow("dot in a folder, two in the name") << QStringLiteral("/data/v1.2/stock.old.mld") << QStringLiteral("STOCK.OLD.MLD");
    QTest::newRow("longer than 12, kept whole") << QStringLiteral("commandes10.mld") << QStringLiteral("COMMANDES10.MLD");
    QTest::newRow("blanks and accents") << QStringLiteral("/tmp/Mes modèles/école été.mld") << QStringLiteral("ÉCOLE ÉTÉ.MLD");
    QTest::newRow("backslashes") << QStringLiteral("C:\\zo\\ventes.txt") << QStringLiteral("VENTES.MLD  ");
    QTest::newRow("no dot") << QStringLiteral("/tmp/achats") << QStringLiteral("ACHATS.MLD  ");
    QTest::newRow("accents") << QStringLiteral("/tmp/élève.mld") << QStringLiteral("ÉLÈVE.MLD   ");
  }
  void nomFichierMLD() {
    QFETCH(QString, chemin);
    QFETCH(QString, nom);
    EnvironnementTest env;
    ModeleMLD m;
    m.CheminModele = chemin;
    m.NomFichierMLD();
    QCOMPARE(m.NomModele, nom);
  }
};

ZO_TEST_GUILESS_MAIN(TstFichierMLD)
#include "tst_fichiermld.moc"
