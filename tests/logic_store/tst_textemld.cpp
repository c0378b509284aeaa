// The logical text exchange file: the export's bytes, the import's reading
// of REC, SET, ATT and CLE lines, its merge and its failure path.

#include <QTest>

#include "environnement.h"
#include "fichiers.h"
#include "modelemld.h"
#include "outilsmld.h"
#include "principal.h"

using namespace zo;
using namespace zo::logique;
using namespace zo::test;

namespace {

// Short name for aLargeur, to keep the column lists of the line builders below readable.
QString w(const QString &s, int n) { return aLargeur(s, n); }

// A full REC line has 81 characters: 3 + 16 + 50 + 6 + 6. The top comes before the left, the
// reverse of the usual x, y order. An empty position gives blank fields, which the import does not
// read as 0.
QString rec(const QString &nom, const QString &description = {}, const QString &haut = {}, const QString &gauche = {}) {
  return QStringLiteral("REC") + w(nom, 16) + w(description, 50) + w(haut, 6) + w(gauche, 6);
}
// A SET line has 101 characters and no coordinates, so the import has to work out the ends and the
// bend from the boxes.
QString set(const QString &proprietaire, const QString &membre, const QString &nom, const QString &description = {}) {
  return QStringLiteral("SET") + w(proprietaire, 16) + w(membre, 16) + w(nom, 16) + w(description, 50);
}
// An ATT line has 94 characters. The description stands before the format and size here, while in
// the 90-column line of a Tag it comes after them; the two layouts cannot be copied into one
// another. The two flags take columns 93 and 94.
QString att(const QString &record, const QString &nom, const QString &format, const QString &taille,
            const QString &drapeaux = QStringLiteral("  "), const QString &description = {}) {
  return QStringLiteral("ATT") + w(record, 16) + w(nom, 16) + w(description, 50) + w(format, 4) + w(taille, 3) + drapeaux;
}

// Writes the lines into the test's own folder and returns the path, ready to be handed to importe.
QString ecritTexte(EnvironnementTest &env, const QString &nom, const QStringList &lignes) {
  const QString chemin = env.chemin(nom);
  EnvironnementTest::ecritOctets(chemin, lignesAnsi(lignes));
  return chemin;
}

// ImporteTexteMLD takes its file from CheminModele, so the path is set first. It still names the
// text file after the import, so a test that saves must set a new one.
ModeleMLD::ResultatImport importe(ModeleMLD &m, const QString &chemin) {
  m.CheminModele = chemin;
  return m.ImporteTexteMLD();
}

// The attribute lines of record i, as the swap file holds them.
QStringList attributs(ModeleMLD &m, int i) {
  // A record with nothing stored leaves its Tag as it is, so this relies on the Tag being empty
  // when it is called.
  m.ChargeAttributsRecord(i);
  QStringList l;
  for (int j = 0; j < m.lignesTag(i); ++j) l << m.record[i].Tag.mid(j * 90, 90);
  // Empties the Tag again, as RangeAttributsRecord does, so the lines stay in the swap file only
  // and a second call starts clean.
  m.record[i].Tag.clear();
  return l;
}

// Three records, one set, six attributes and three index lines, 13 fiches in all. Record positions
// are given top first, so Client has its left at 250. The centres (918,438) and (3668,1338) give
// the set's bend point (2293,888). Efface has an attribute and an index of its own, so deleting it
// also concerns lines of other kinds.
QList<FicheMLD> modeleComplet() {
  return {ficheRecord(QStringLiteral("Client"), 100, 250, QStringLiteral("Les clients")),
          ficheRecord(QStringLiteral("Commande"), 1000, 3000),
          ficheRecord(QStringLiteral("Efface"), 10, 10),
          // bend point on the midpoint of the two box centres, as the import puts it
          ficheSet(QStringLiteral("Client"), QStringLiteral("Commande"), QStringLiteral("passe"), 2293, 888, 0x00C0C0C0,
                   QStringLiteral("Un client passe des commandes")),
          ficheAttribut(QStringLiteral("Client"), QStringLiteral("NUM"), QStringLiteral("Num "), 6, QStringLiteral("**"),
                        QStringLiteral("Numéro du client")),
          ficheAttribut(QStringLiteral("Client"), QStringLiteral("NOM"), QStringLiteral("Char"), 30),
          ficheAttribut(QStringLiteral("Commande"), QStringLiteral("NUM_CDE"), QStringLiteral("Num "), 8, QStringLiteral("**")),
          ficheAttribut(QStringLiteral("Commande"), QStringLiteral("NUM"), QStringLiteral("Num "), 6, QStringLiteral("* "),
                        QStringLiteral("Client de la commande")),
          ficheAttribut(QStringLiteral("Commande"), QStringLiteral("LIVRE"), QStringLiteral("Bool"), 0),
          ficheAttribut(QStringLiteral("Efface"), QStringLiteral("X")),
          ficheIndex(QStringLiteral("Commande"), QStringLiteral("IX_CDE"), {QStringLiteral("NUM_CDE"), QStringLiteral("NUM")}, 1),
          ficheIndex(QStringLiteral("Client"), QStringLiteral("IX_NOM"), {QStringLiteral("NOM")}, 0),
          ficheIndex(QStringLiteral("Efface"), QStringLiteral("IX_X"), {QStringLiteral("X")}, 0)};
}

// Goes through a real file instead of filling the model by hand, so slots, swap file and index
// list are in the state a load leaves them in. The model's name becomes MODELE.MLD.
void charge(ModeleMLD &m, EnvironnementTest &env, const QList<FicheMLD> &fiches) {
  m.CheminModele = env.chemin(QStringLiteral("modele.mld"));
  EnvironnementTest::ecritOctets(m.CheminModele, encodeFichesMLD(fiches));
  QVERIFY(m.ChargeMLD());
}

// Marks the record as deleted: hidden, disabled and with < before its name. The slot stays taken,
// so the numbers of the other records do not move.
void supprimeRecord(ModeleMLD &m, int i) {
  m.record[i].Visible = m.record[i].Enabled = false;
  m.record[i].Caption.prepend(QLatin1Char('<'));
}

}  // namespace

class TstTexteMLD : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void exportWritesTheExactBytes() {
    EnvironnementTest env;
    ModeleMLD m;
    charge(m, env, modeleComplet());
    // With slot 3 marked deleted, the expected file also fixes what the export does with such a
    // record, its attribute and its index.
    supprimeRecord(m, 3);
    // Shown at zoom level 2: positions go back to level 1 in single precision.
    m.Echelle = 0.8333333f;
    // 120 x 0.8333333 gives 100 and 300 x 0.8333333 gives 250, the position Client was loaded
    // with.
    m.record[1].Top = 120;
    m.record[1].Left = 300;
    m.record[2].Top = 1234;  // 1028.333 is cut to 1028.3
    m.record[2].Left = 0.6;  // 0.5 is written .5
    // Set here so that the check at the end can tell an export from a save: the flag must still be
    // up afterwards.
    m.ModeleModifie = true;
    m.CheminModele = env.chemin(QStringLiteral("export.txt"));
    QVERIFY(m.ExporteTexteMLD());

    const QByteArray attendu = EnvironnementTest::litOctets(EnvironnementTest::fixture(QStringLiteral("logic_store/export-attendu.txt")));
    const QByteArray ecrit = EnvironnementTest::litOctets(m.CheminModele);
    // Without this, an expected file that came back empty would make the line loop below pass
    // without comparing anything.
    QVERIFY(!attendu.isEmpty());
    const QStringList a = QString::fromLatin1(attendu).split(QLatin1Char('\n'));
    const QStringList e = QString::fromLatin1(ecrit).split(QLatin1Char('\n'));
    // Going line by line first makes a failure name the lines that differ. The loop stops at the
    // shorter file, so the full comparison after it is still needed to catch missing or extra
    // lines.
    for (int n = 0; n < std::min(a.size(), e.size()); ++n) QCOMPARE(e[n], a[n]);
    QCOMPARE(ecrit, attendu);
    // The export changes nothing in the model.
    QVERIFY(m.ModeleModifie);
    // The name is still the one from the load, not one made from export.txt. It is padded to 12
    // characters.
    QCOMPARE(m.NomModele, QStringLiteral("MODELE.MLD  "));
  }

  // Compares two ways to a .mld file: export, import into a new model and save, against saving the
  // first model directly. Both sides pass through SauveMLD, so what saving itself changes cancels
  // out.
  void roundTripKeepsEveryObject() {
    EnvironnementTest env;
    ModeleMLD source;
    charge(source, env, modeleComplet());
    source.CheminModele = env.chemin(QStringLiteral("modele.txt"));
    QVERIFY(source.ExporteTexteMLD());

    ModeleMLD m;
    QCOMPARE(importe(m, source.CheminModele), ModeleMLD::ResultatImport::Reussi);
    // The import makes the name from the text file: modele.txt is put in capitals and its
    // extension becomes MLD.
    QCOMPARE(m.NomModele, QStringLiteral("MODELE.MLD  "));
    const QString copie = env.chemin(QStringLiteral("copie.mld"));
    m.CheminModele = copie;
    QVERIFY(m.SauveMLD());
    // The same as the model saved straight back (set ends recomputed).
    const QString direct = env.chemin(QStringLiteral("direct.mld"));
    source.CheminModele = direct;
    QVERIFY(source.SauveMLD());
    const QStringList attendu = decrit(litFichesMLD(direct), false);
    // The number of fiches is checked on its own, so that two equally incomplete lists cannot pass
    // as equal.
    QCOMPARE(attendu.size(), 13);
    QCOMPARE(decrit(litFichesMLD(copie), false), attendu);
  }

  // The rules shown by the rows: an unknown format becomes Char; Char and Num take size 8 when the
  // size is zero, negative or not a number; the other formats lose their size. Letter case is
  // brought to one form, and the flags pass through unchanged.
  void importNormalisesFormatsAndSizes_data() {
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("taille");
    QTest::addColumn<QString>("drapeaux");
    const auto a = [](const QString &format, const QString &taille, const QString &drapeaux = QStringLiteral("* ")) {
      return att(QStringLiteral("R"), QStringLiteral("A"), format, taille, drapeaux);
    };
    // A size of 300 is kept for Char: three digits fit the field and no lower limit is applied.
    QTest::newRow("unknown format, size 300") << a(QStringLiteral("TEXT"), QStringLiteral("300")) << "Char" << "300" << "* ";
    QTest::newRow("unknown format, size 0") << a(QStringLiteral("TEXT"), QStringLiteral("0")) << "Char" << "8  " << "* ";
    QTest::newRow("char, size 0") << a(QStringLiteral("char"), QStringLiteral("0")) << "Char" << "8  " << "* ";
    QTest::newRow("char, negative size") << a(QStringLiteral("char"), QStringLiteral("-5")) << "Char" << "8  " << "* ";
    QTest::newRow("char, size not a number") << a(QStringLiteral("CHAR"), QStringLiteral("abc")) << "Char" << "8  " << "* ";
    QTest::newRow("num, size 0") << a(QStringLiteral("num "), QStringLiteral("0")) << "Num " << "8  " << "* ";
    QTest::newRow("num, size 999") << a(QStringLiteral("NUM "), QStringLiteral("999")) << "Num " << "999" << "* ";
    QTest::newRow("int with a size") << a(QStringLiteral("int "), QStringLiteral("10")) << "Int " << "   " << "* ";
    QTest::newRow("bool") << a(QStringLiteral("Bool"), QStringLiteral("0")) << "Bool" << "   " << "* ";
    QTest::newRow("long") << a(QStringLiteral("LONG"), QStringLiteral("4")) << "Long" << "   " << "* ";
    QTest::newRow("real") << a(QStringLiteral("real"), QString()) << "Real" << "   " << "* ";
    QTest::newRow("dbl") << a(QStringLiteral("dBl "), QString()) << "Dbl " << "   " << "* ";
    QTest::newRow("date, identifier") << a(QStringLiteral("date"), QStringLiteral("8"), QStringLiteral("**")) << "Date" << "   " << "**";
    // Column 92 is the last one of the size. The flags are missing from the line altogether and
    // must read as two blanks, not as an error.
    QTest::newRow("line ending at column 92") << a(QStringLiteral("Char"), QStringLiteral("12")).left(92) << "Char" << "12 " << "  ";
  }
  // The record line comes first, since an ATT line is only taken in if its record is already
  // known.
  void importNormalisesFormatsAndSizes() {
    QFETCH(QString, ligne);
    QFETCH(QString, format);
    QFETCH(QString, taille);
    QFETCH(QString, drapeaux);
    EnvironnementTest env;
    ModeleMLD m;
    QCOMPARE(importe(m, ecritTexte(env, QStringLiteral("t.txt"), {rec(QStringLiteral("R")), ligne})),
             ModeleMLD::ResultatImport::Reussi);
    const QStringList l = attributs(m, 1);
    QCOMPARE(l.size(), 1);
    // The whole 90-column line is compared, so a value written into the wrong column would fail
    // here as well.
    QCOMPARE(l[0], entree(QStringLiteral("A"), format, taille, drapeaux));
  }

  void setLinesJoinTheirBoxesOnce() {
    EnvironnementTest env;
    ModeleMLD m;
    m.mesureTexte = [](const QString &, const Police &) { return QSizeF(400, 200); };
    // Of the five SET lines three are taken in. Trop_tot comes before the REC line of B, and Casse
    // names b, which is no record in exact case; both are passed over without failing the import.
    const auto r = importe(m, ecritTexte(env, QStringLiteral("t.txt"),
        {rec(QStringLiteral("A"), {}, QStringLiteral("100"), QStringLiteral("100")),
         set(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Trop_tot")),  // B not read yet
         rec(QStringLiteral("B"), {}, QStringLiteral("1001"), QStringLiteral("2001")),
         set(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("S1"), QStringLiteral("premier")),
         set(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Autre_nom")),  // a second set of its own
         set(QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("Casse")),      // exact case only
         set(QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("Retour"))}));
    QCOMPARE(r, ModeleMLD::ResultatImport::Reussi);
    // S1 and Autre_nom join the same two records in the same direction and both count: sets are
    // not merged by their pair of records within a file.
    QCOMPARE(m.NbSets, 3);
    const Set lu = DecodeSet(m.sets[1].Tag);
    // centres (767.5, 437.5) -> (768, 438) and (2668.5, 1338.5) -> (2668, 1338)
    QCOMPARE(QList<qint32>({lu.x1, lu.y1, lu.x2, lu.y2, lu.x3, lu.y3}),
             QList<qint32>({768, 438, 2668, 1338, 1718, 888}));
    QCOMPARE(m.sets[1].Caption, QStringLiteral("S1"));
    // The caption is centred on the bend point with the measured size: 1718 - 200 = 1518, and 888
    // - 100 = 788 for the top.
    QCOMPARE(m.sets[1].Left, 1518.0);
    QCOMPARE(m.sets[1].Top, 788.0);
    QCOMPARE(m.descriptionSet(1), QStringLiteral("premier").leftJustified(50));
    QCOMPARE(m.sets[2].Caption, QStringLiteral("Autre_nom"));
    QCOMPARE(m.sets[3].Caption, QStringLiteral("Retour"));
    // Three descriptions of 50 characters each; the two refused lines have left no gap among them.
    QCOMPARE(m.DescS.Tag.size(), 150);
  }

  void recordsWithoutPositionFollowTheCascade() {
    EnvironnementTest env;
    QStringList lignes;
    // These lines end right after the name, without padding, so description and position are not
    // there at all.
    for (int n = 1; n <= 26; ++n) lignes << QStringLiteral("REC") + QStringLiteral("R%1").arg(n);
    // Cut at 69 characters, 3 + 16 + 50, the line stops just before the position fields.
    lignes << rec(QStringLiteral("Physiq"), QStringLiteral("Sans position, comme le reverse")).left(69);
    // A top of 0 and a negative left are real positions. Testing the value against zero instead of
    // testing for blanks would send this record into the cascade.
    lignes << rec(QStringLiteral("Place"), {}, QStringLiteral("0"), QStringLiteral("-50"));
    lignes << rec(QStringLiteral("r1"), QStringLiteral("Doublon"), QStringLiteral("5"), QStringLiteral("5"));
    ModeleMLD m;
    QCOMPARE(importe(m, ecritTexte(env, QStringLiteral("t.txt"), lignes)), ModeleMLD::ResultatImport::Reussi);
    QCOMPARE(m.NbRecords, 28);  // the second R1 (other case) adds nothing
    // The cascade moves the left by 300 for each record: 400 for the first, 400 + 25 x 300 = 7900
    // for the 26th. The 27th goes back to the left at 100, with the top moved down by 300 to 400.
    QCOMPARE(QPointF(m.record[1].Left, m.record[1].Top), QPointF(400, 100));
    QCOMPARE(QPointF(m.record[26].Left, m.record[26].Top), QPointF(7900, 100));
    QCOMPARE(QPointF(m.record[27].Left, m.record[27].Top), QPointF(100, 400));
    QCOMPARE(m.descriptionRecord(27), QStringLiteral("Sans position, comme le reverse").leftJustified(50));
    QCOMPARE(QPointF(m.record[28].Left, m.record[28].Top), QPointF(-50, 0));
    // The later r1 line has changed neither the description nor, as checked above, the position of
    // R1: the first line read wins.
    QCOMPARE(m.descriptionRecord(1), QString(50, QLatin1Char(' ')));
    QCOMPARE(QSizeF(m.record[1].Width, m.record[1].Height), QSizeF(1335, 675));
    QVERIFY(m.record[1].Visible);
  }

  void attributesMergeByNameOnly() {
    EnvironnementTest env;
    ModeleMLD m;
    // Two of the five ATT lines survive. The second NUM is already there and is dropped with its
    // format and size. CLIENT and Absent match no record, as ATT lines need the exact case, and
    // they do not make the import fail.
    const auto r = importe(m, ecritTexte(env, QStringLiteral("t.txt"),
        {rec(QStringLiteral("Client")),
         att(QStringLiteral("Client"), QStringLiteral("NUM"), QStringLiteral("Num "), QStringLiteral("6"), QStringLiteral("**"),
             QStringLiteral("voir CODE")),
         // "CODE" followed by blanks stands in NUM's description: still a new attribute
         att(QStringLiteral("Client"), QStringLiteral("CODE"), QStringLiteral("Char"), QStringLiteral("4")),
         att(QStringLiteral("Client"), QStringLiteral("NUM"), QStringLiteral("Char"), QStringLiteral("99")),
         att(QStringLiteral("CLIENT"), QStringLiteral("AUTRE"), QStringLiteral("Char"), QStringLiteral("1")),
         att(QStringLiteral("Absent"), QStringLiteral("X"), QStringLiteral("Char"), QStringLiteral("1"))}));
    QCOMPARE(r, ModeleMLD::ResultatImport::Reussi);
    // A plain text search for the name would find CODE inside NUM's description and lose the
    // attribute; names have to be compared in their own columns.
    QCOMPARE(attributs(m, 1), QStringList({entree(QStringLiteral("NUM"), QStringLiteral("Num "), QStringLiteral("6"),
                                                 QStringLiteral("**"), QStringLiteral("voir CODE")),
                                          entree(QStringLiteral("CODE"), QStringLiteral("Char"), QStringLiteral("4"),
                                                 QStringLiteral("  "))}));
  }

  void mergeKeepsWhatTheModelHas() {
    EnvironnementTest env;
    ModeleMLD m;
    charge(m, env, modeleComplet());
    // REC names are compared without regard to case, so CLIENT is the model's Client and adds
    // nothing. Attributes are added to the end of the record they name, and sets are matched by
    // how many already join the same two records.
    const auto r = importe(m, ecritTexte(env, QStringLiteral("ventes.TXT"),
        {rec(QStringLiteral("CLIENT"), QStringLiteral("autre description"), QStringLiteral("9"), QStringLiteral("9")),
         att(QStringLiteral("Client"), QStringLiteral("VILLE"), QStringLiteral("Char"), QStringLiteral("20")),
         att(QStringLiteral("Client"), QStringLiteral("NOM"), QStringLiteral("Char"), QStringLiteral("5")),
         // The model has one set from Client to Commande: of these two, one is new.
         set(QStringLiteral("Client"), QStringLiteral("Commande"), QStringLiteral("passe")),
         set(QStringLiteral("Client"), QStringLiteral("Commande"), QStringLiteral("reclame")),
         QStringLiteral("CLE") + LigneIndex{QStringLiteral("Client"), QStringLiteral("IX_VILLE"), {QStringLiteral("VILLE")},
                                            QStringLiteral("0"), kFinIndex}.texte()}));
    QCOMPARE(r, ModeleMLD::ResultatImport::Reussi);
    QCOMPARE(m.NbRecords, 3);
    QCOMPARE(m.NbSets, 2);
    QCOMPARE(m.sets[2].Caption, QStringLiteral("reclame"));
    QCOMPARE(m.descriptionRecord(1), QStringLiteral("Les clients").leftJustified(50));
    // Still the loaded position, left 250 and top 100, not the 9 and 9 of the text file.
    QCOMPARE(QPointF(m.record[1].Left, m.record[1].Top), QPointF(250, 100));
    const QStringList l = attributs(m, 1);
    QCOMPARE(l.size(), 3);
    QCOMPARE(Mid(l[1], 29, 3), QStringLiteral("30 "));  // NOM unchanged
    QCOMPARE(Trim(Mid(l[2], 1, 16)), QStringLiteral("VILLE"));
    // Three index lines from the model and one from the file. The list is sorted by table and then
    // by name, so IX_VILLE comes right after IX_NOM of Client and before the line of Commande.
    QCOMPARE(m.listind.nombre(), 4);
    QCOMPARE(Trim(m.listind.at(1).mid(16, 16)), QStringLiteral("IX_VILLE"));
    // An import that merges into a loaded model leaves it modified and takes the name of the text
    // file, so the title changes too.
    QVERIFY(m.ModeleModifie);
    QVERIFY(!m.AfficheAttributs);
    QCOMPARE(m.NomModele, QStringLiteral("VENTES.MLD  "));
    QCOMPARE(m.Caption, QStringLiteral("Zo Case Logique - VENTES.MLD  "));
  }

  void emptyFileStillNamesTheModel() {
    EnvironnementTest env;
    ModeleMLD m;
    // A file without lines is a success, not an unreadable file: the model is named, marked
    // modified and its commands are switched on.
    QCOMPARE(importe(m, ecritTexte(env, QStringLiteral("vide.txt"), {})), ModeleMLD::ResultatImport::Reussi);
    QCOMPARE(m.NbRecords, 0);
    QVERIFY(m.ModeleModifie);
    QCOMPARE(m.NomModele, QStringLiteral("VIDE.MLD    "));
    QVERIFY(m.commandes.enregistrer && m.commandes.exporter && m.commandes.maquettage && m.commandes.genererMCD);
    QVERIFY(m.cadreVisible);

    // An empty model exports an empty file.
    m.CheminModele = env.chemin(QStringLiteral("sortie.txt"));
    QVERIFY(m.ExporteTexteMLD());
    // Zero bytes, without even a line end. The result of the export is checked first, so this is
    // not just a file that could not be written.
    QCOMPARE(EnvironnementTest::litOctets(m.CheminModele), QByteArray());
  }

  void exportClampsAPositionItsImportWouldRefuse() {
    EnvironnementTest env;
    ModeleMLD m;
    charge(m, env, {ficheRecord(QStringLiteral("Loin"), 0, 0)});
    // Placed beyond the 16-bit range after loading, as a user moving the box could do. The export
    // brings each value to the nearest limit, 32767 or -32768.
    m.record[1].Top = 40000;
    m.record[1].Left = -40000;
    m.CheminModele = env.chemin(QStringLiteral("loin.txt"));
    QVERIFY(m.ExporteTexteMLD());
    // The position starts after 3 + 16 + 50 = 69 characters, top first. -32768 fills its six
    // characters exactly, so the limits also keep the value within its field.
    QCOMPARE(EnvironnementTest::litOctets(m.CheminModele).mid(69, 12), QByteArray("32767 -32768"));
    ModeleMLD relu;
    QCOMPARE(importe(relu, m.CheminModele), ModeleMLD::ResultatImport::Reussi);
    QCOMPARE(QPointF(relu.record[1].Left, relu.record[1].Top), QPointF(-32768, 32767));
  }

  void positionBeyond16BitsStopsTheImportAtItsLine() {
    EnvironnementTest env;
    ModeleMLD m;
    const auto r = importe(m, ecritTexte(env, QStringLiteral("t.txt"),
        {rec(QStringLiteral("A")), QString(), rec(QStringLiteral("B"), {}, QStringLiteral("40000"), QStringLiteral("10")),
         QString(), rec(QStringLiteral("C"))}));
    QCOMPARE(r, ModeleMLD::ResultatImport::Erreur);
    QCOMPARE(env.plateforme().messages.size(), 1);
    QCOMPARE(env.plateforme().dernierMessage(), QStringLiteral("Erreur durant l'import à la ligne #  3"));
    QCOMPARE(env.plateforme().messages.last().style, int(vbCritical));
    // What was read before stays, marked modified and ready to be saved.
    QCOMPARE(m.NbRecords, 1);
    QVERIFY(m.ModeleModifie);
    QVERIFY(m.commandes.enregistrer);
    QVERIFY(m.cadreVisible);
    // The wait cursor has to be taken down on the failure path as well as on success.
    QVERIFY(!env.plateforme().sablier);
  }

  // A record name of 26 characters written uncut, its ATT lines shifted
  // alike: the import stops at the REC line instead of cutting the name and
  // losing the attributes; a 16-character name followed by its description
  // still reads, its attributes whole.
  void aNameLongerThanItsFieldStopsTheImport_data() {
    // Each row gives the lines of a file and the number of the one the import must stop at. Cut to
    // 16 characters the long name would be inscriptions_ele, which none of the unpadded ATT lines
    // could be relied on to match in its columns.
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<int>("ligneRefusee");  // 0: read
    const QString nom = QStringLiteral("inscriptions_eleves_classe");
    // The name takes 26 characters instead of 16, so every field after it stands 10 columns too
    // far to the right.
    const auto attLong = [&nom](const QString &a) {
      return QStringLiteral("ATT") + nom + w(a, 16) + w(QStringLiteral("desc"), 50) + QStringLiteral("Char10   ");
    };
    QTest::newRow("padded fields") << QStringList{rec(QStringLiteral("CLIENT")), QStringLiteral("REC") + nom + w(u"Les élèves"_qs, 50),
                                                  attLong(QStringLiteral("num_eleve")), attLong(QStringLiteral("classe"))}
                                   << 2;
    QTest::newRow("blank between fields")
        << QStringList{QStringLiteral("REC") + nom + QStringLiteral(" Les élèves"),
                       QStringLiteral("ATT") + nom + QStringLiteral(" num_eleve Char 10")}
        << 1;
    // The description follows the 16-character name with no blank, and the attribute names also
    // begin with num. All three lines therefore share 19 characters after their keyword, and this
    // must still not be taken for a longer name.
    QTest::newRow("16 characters and a description they share")
        << QStringList{rec(QStringLiteral("inscriptions_ele"), QStringLiteral("num des inscrits")),
                       att(QStringLiteral("inscriptions_ele"), QStringLiteral("num_eleve"), QStringLiteral("Num "), QStringLiteral("6")),
                       att(QStringLiteral("inscriptions_ele"), QStringLiteral("num_classe"), QStringLiteral("Char"), QStringLiteral("4"))}
        << 0;
  }
  void aNameLongerThanItsFieldStopsTheImport() {
    QFETCH(QStringList, lignes);
    QFETCH(int, ligneRefusee);
    EnvironnementTest env;
    ModeleMLD m;
    const auto r = importe(m, ecritTexte(env, QStringLiteral("long.txt"), lignes));
    if (ligneRefusee == 0) {
      QCOMPARE(r, ModeleMLD::ResultatImport::Reussi);
      QCOMPARE(m.record[1].nom(), QStringLiteral("inscriptions_ele"));
      const QStringList a = attributs(m, 1);
      QCOMPARE(a.size(), 2);
      // Column 21 holds the format, after a name of 16 and four blanks. Finding Num and Char there
      // shows that the fields were read without a shift.
      QCOMPARE(Left(a[0], 24), w(QStringLiteral("num_eleve"), 20) + QStringLiteral("Num "));
      QCOMPARE(Left(a[1], 24), w(QStringLiteral("num_classe"), 20) + QStringLiteral("Char"));
      return;
    }
    QCOMPARE(r, ModeleMLD::ResultatImport::Erreur);
    QCOMPARE(env.plateforme().dernierMessage(), QStringLiteral("Erreur durant l'import à la ligne #  %1").arg(ligneRefusee));
    QCOMPARE(env.plateforme().messages.last().style, int(vbCritical));
    QCOMPARE(m.NbRecords, ligneRefusee - 1);  // nothing from the refused line on
  }

  // A file that cannot be opened has its own result, apart from Erreur, and leaves the model
  // unmodified. In both directions one message names the path concerned.
  void unreadableFileOrTargetIsTold() {
    EnvironnementTest env;
    ModeleMLD m;
    QCOMPARE(importe(m, env.chemin(QStringLiteral("absent.txt"))), ModeleMLD::ResultatImport::FichierIllisible);
    QVERIFY(!m.ModeleModifie);
    QCOMPARE(env.plateforme().messages.size(), 1);
    QVERIFY(env.plateforme().dernierMessage().contains(QStringLiteral("absent.txt")));

    // Forgets the message of the import, so that the count of 1 below belongs to the export alone.
    env.plateforme().oublie();
    // The folders pas/de are not created by the test, so the target cannot be opened for writing.
    m.CheminModele = env.chemin(QStringLiteral("pas/de/dossier.txt"));
    QVERIFY(!m.ExporteTexteMLD());
    QCOMPARE(env.plateforme().messages.size(), 1);
    QCOMPARE(env.plateforme().messages.last().titre, QStringLiteral("Erreur !"));
    QVERIFY(env.plateforme().dernierMessage().contains(QStringLiteral("pas/de/dossier.txt")));
  }
};

ZO_TEST_GUILESS_MAIN(TstTexteMLD)
#include "tst_textemld.moc"
