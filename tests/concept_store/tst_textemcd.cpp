// The conceptual text exchange file: the export's exact bytes, the import's
// rules, its placement grid and error, merging, and the round trip through
// the .mcd file.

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

QString champ(const QString &s, int largeur) { return aLargeur(s, largeur); }

// Columns: tag 3, name 16, description 50, top 6, left 6, which makes 81 characters. The top comes
// before the left, the reverse of the argument order of construction::individu.
QString ligneObjet(const QString &tag, const QString &nom, const QString &description, const QString &haut,
                   const QString &gauche) {
  return tag + champ(nom, 16) + champ(description, 50) + champ(haut, 6) + champ(gauche, 6);
}
// The cardinality follows the two names at column 36 and is not padded, so a caller that wants a
// blank one passes three spaces.
QString ligneRol(const QString &relation, const QString &individu, const QString &cardinalite) {
  return QStringLiteral("ROL") + champ(relation, 16) + champ(individu, 16) + cardinalite;
}
// 3 + 16 + 16 + 50 + 4 + 3 = 92 columns, with the identifier mark in fin as an optional column 93.
// The description stands before format and length here, unlike the field order of EntreePropriete.
QString lignePropriete(const QString &tag, const QString &proprietaire, const QString &nom, const QString &format,
                       const QString &longueur, const QString &fin = QString(), const QString &description = QString()) {
  return tag + champ(proprietaire, 16) + champ(nom, 16) + champ(description, 50) + champ(format, 4) +
         champ(longueur, 3) + fin;
}

// The file as the export writes it: every line ends CR CR LF.
QByteArray fichier(const QStringList &lignes) { return lignesAnsi(lignes, "\r\r\n"); }

// Writes the lines to a file in the test folder, points CheminModele at it and imports. The name
// matters, since the import derives the model's name from it. False may mean that the file could
// not be written, so tests expecting a failed import also check the message.
bool importe(EnvironnementTest &env, ModeleConceptuel &m, const QStringList &lignes,
             const QString &nom = QStringLiteral("import.txt")) {
  const QString chemin = env.chemin(nom);
  if (!EnvironnementTest::ecritOctets(chemin, fichier(lignes))) return false;
  m.CheminModele = chemin;
  return m.ImporteTexteMCD();
}

// Names are stored padded, hence the Trim; case must match exactly. The result 0 means not found,
// but it is also the template's slot, so a test using it unchecked would read the template.
int individuNomme(const ModeleConceptuel &m, const QString &nom) {
  for (int i = 1; i <= m.NbIndividus; ++i)
    if (Trim(m.NomsIndividus[i]) == nom) return i;
  return 0;
}

// "relation|individu|cardinality" of every live link.
QStringList liens(ModeleConceptuel &m) {
  QStringList l;
  for (int k = 1; k <= m.NbLiens; ++k) {
    // A deleted link keeps its number and its record, so the loop runs over the whole count and
    // skips it here.
    if (m.lienSupprime(k)) continue;
    const Lien lien = m.lien(k);
    // The cardinality has no column in the link record; it lives in the caption of the control
    // with the same number.
    l << Trim(lien.relation) + QLatin1Char('|') + Trim(lien.individu) + QLatin1Char('|') + m.Cardins[k].Caption;
  }
  return l;
}

// Everything the text file carries, one line per object, for comparisons.
QStringList contenu(ModeleConceptuel &m) {
  // Objects are listed in slot order, each followed by its indented properties, and the links come
  // last. Two models compare equal only if their order agrees too.
  QStringList c;
  for (int i = 1; i <= m.NbIndividus; ++i) {
    // Deleted individus stay in the arrays but are hidden. Skipping them lets a model with gaps
    // compare equal to one reloaded without them.
    if (!m.Texte1[i].Visible) continue;
    c << QStringLiteral("I|%1|%2|%3,%4").arg(Trim(m.NomsIndividus[i]), Trim(m.descriptionIndividu(i))).arg(m.Texte1[i].Top).arg(m.Texte1[i].Left);
    for (const QString &e : construction::proprietes(m, true, i)) c << QStringLiteral("  ") + e;
  }
  for (int i = 1; i <= m.NbRelations; ++i) {
    if (!m.Rel[i].Visible) continue;
    c << QStringLiteral("R|%1|%2|%3,%4").arg(Trim(m.NomsRelations[i]), Trim(m.descriptionRelation(i))).arg(m.Rel[i].Top).arg(m.Rel[i].Left);
    for (const QString &e : construction::proprietes(m, false, i)) c << QStringLiteral("  ") + e;
  }
  return c + liens(m);
}

}  // namespace

// Most tests drive the same path: lines are laid out in fixed columns, written with the export's
// line ends, imported through CheminModele, and the model is then read back with liens, contenu or
// construction::proprietes. Messages go to the test platform, where their number and text can be
// checked.
class TstTexteMCD : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void positionsAreWrittenInTheirShortestForm_data() {
    QTest::addColumn<float>("valeur");
    QTest::addColumn<QString>("texte");
    // The text is made first and cut afterwards, without rounding: 1028.333 becomes 1028.3, the
    // six characters that fit the column.
    QTest::newRow("cut to 6") << 1028.333f << QStringLiteral("1028.3");
    QTest::newRow("whole") << 600.0f << QStringLiteral("600");
    QTest::newRow("no 0 before the point") << 0.5f << QStringLiteral(".5");
    QTest::newRow("negative below 1") << -0.25f << QStringLiteral("-.25");
    // The sign and the point count among the six characters. -1234.5 has seven, so its decimal
    // goes and the point stays at the end.
    QTest::newRow("negative cut") << -1234.5f << QStringLiteral("-1234.");
    QTest::newRow("seven digits") << 12345.67f << QStringLiteral("12345.");
    QTest::newRow("zero") << 0.0f << QStringLiteral("0");
    // The exponent form is five characters long and fits uncut.
    QTest::newRow("exponent") << 1.0e7f << QStringLiteral("1E+07");
  }
  void positionsAreWrittenInTheirShortestForm() {
    QFETCH(float, valeur);
    QFETCH(QString, texte);
    QCOMPARE(ModeleConceptuel::textePosition(valeur), texte);
  }

  void exportWritesTheExactBytes() {
    EnvironnementTest env;
    ModeleConceptuel m;
    m.CreeFichiersTravail();
    m.NiveauZoom = 2;
    // Positions are written multiplied by this scale. CLIENT at left 720 and top 1234 gives 600
    // and 1028.333, written 1028.3; ARTICLE at -0.3 and 0.6 gives -.25 and .5; COMMANDER at 2400
    // and 3000 gives 2000 and 2500.
    m.Echelle = 0.8333333f;
    const int client = construction::individu(m, QStringLiteral("CLIENT"), 720, 1234, QStringLiteral("Personne qui achète"));
    // Sits between two live individus and gets a property before it is deleted, so the export has
    // to skip both its object line and its property line.
    const int vieux = construction::individu(m, QStringLiteral("VIEUX"), 0, 0);
    const int article = construction::individu(m, QStringLiteral("ARTICLE"), -0.3, 0.6);
    const int commander = construction::relation(m, QStringLiteral("COMMANDER"), 2400, 3000, QStringLiteral("Un client commande"));
    construction::lien(m, commander, client, QStringLiteral("0,N"));
    // The deleted link joins the same pair as the live one after it. Its cardinality 1,1 in the
    // output would show that the deletion was missed.
    construction::supprimeLien(m, construction::lien(m, commander, article, QStringLiteral("1,1")));
    construction::lien(m, commander, article, QStringLiteral("(1)"));
    construction::propriete(m, true, client, QStringLiteral("NUM_CLIENT"), QStringLiteral("Num "), QStringLiteral("6"),
                            QStringLiteral("*"), QStringLiteral("Numéro du client"));
    construction::propriete(m, true, client, QStringLiteral("NOM"), QStringLiteral("Char"), QStringLiteral("30"),
                            QStringLiteral(" "), QString());
    construction::propriete(m, true, vieux, QStringLiteral("OUBLIE"), QStringLiteral("Char"), QStringLiteral("1"), {}, {});
    construction::propriete(m, false, commander, QStringLiteral("QUANTITE"), QStringLiteral("Num "), QStringLiteral("4"),
                            QString(), QStringLiteral("Quantité"));
    construction::supprimeIndividu(m, vieux);
    // Exporting is not saving: the flag is raised here to check that the export leaves it raised.
    m.ModeleModifie = true;
    const QString nomAvant = m.NomModele;

    m.CheminModele = env.chemin(QStringLiteral("export.txt"));
    // The old content is far longer than the new one, so any bytes left behind would break the
    // comparison.
    QVERIFY(EnvironnementTest::ecritOctets(m.CheminModele, QByteArray(5000, 'x')));  // replaced whole
    QVERIFY(m.ExporteTexteMCD());

    // The sections follow a fixed order: individus, relations, links, properties of individus,
    // properties of relations. An import reading top to bottom thus meets an object before the
    // lines that name it. Top and left touch when the first fills its column, as in 1028.3600.
    // Accented letters take one byte. The relation's property line stops after the length, without
    // the identifier column.
    const QByteArray attendu =
        QByteArray("INDCLIENT          Personne qui ach\xE8te" "                               1028.3600   \r\r\n") +
        QByteArray("INDARTICLE                                                           .5    -.25  \r\r\n") +
        QByteArray("RELCOMMANDER       Un client commande                                2500  2000  \r\r\n") +
        QByteArray("ROLCOMMANDER       CLIENT          0,N\r\r\n") +
        QByteArray("ROLCOMMANDER       ARTICLE         (1)\r\r\n") +
        QByteArray("PRICLIENT          NUM_CLIENT      Num\xE9ro du client" "                                  Num 6  *\r\r\n") +
        QByteArray("PRICLIENT          NOM                                                               Char30  \r\r\n") +
        QByteArray("PRRCOMMANDER       QUANTITE        Quantit\xE9" "                                          Num 4  \r\r\n");
    const QByteArray ecrit = EnvironnementTest::litOctets(m.CheminModele);
    QCOMPARE(ecrit, attendu);
    // Nothing in the model changed.
    QVERIFY(m.ModeleModifie);
    QCOMPARE(m.NomModele, nomAvant);
    // The export has to read the properties from the work file; the Tag must be empty again
    // afterwards, as it was before.
    QVERIFY(m.Texte1[client].Tag.isEmpty());

    // An empty model writes an empty file.
    ModeleConceptuel vide;
    // This model has no objects and never called CreeFichiersTravail, yet the export succeeds and
    // creates the file.
    vide.CheminModele = env.chemin(QStringLiteral("vide.txt"));
    QVERIFY(vide.ExporteTexteMCD());
    QCOMPARE(EnvironnementTest::litOctets(vide.CheminModele), QByteArray());
  }

  void aFailedExportIsTold() {
    EnvironnementTest env;
    ModeleConceptuel m;
    m.ModeleModifie = true;
    // The folder absent is not created, so the file cannot be opened for writing.
    m.CheminModele = env.chemin(QStringLiteral("absent/x.txt"));
    QVERIFY(!m.ExporteTexteMCD());
    QVERIFY(m.ModeleModifie);
    QCOMPARE(env.plateforme().messages.size(), 1);
    // The system's reason follows on a line of its own.
    const QString texte = env.plateforme().messages[0].texte;
    // The path sits between a carriage return and a line feed. The system's own wording varies, so
    // the test asks only that some text follows.
    const QString debut = QStringLiteral("Impossible d'exporter le modèle dans le fichier\r") + m.CheminModele + u'\n';
    QVERIFY2(texte.startsWith(debut) && texte.size() > debut.size(), qPrintable(texte));
    QCOMPARE(env.plateforme().messages[0].titre, QStringLiteral("Erreur !"));
    QCOMPARE(env.plateforme().messages[0].style, int(vbExclamation));
    // The hourglass has to be put back on the failure path as well, or the application would go on
    // looking busy.
    QVERIFY(!env.plateforme().sablier);

    // A name so long that no temporary file can sit beside it: the old file
    // stays whole instead of being emptied first.
    const QString ancien = env.chemin(QString(250, QLatin1Char('t')) + QStringLiteral(".txt"));
    // The name has 250 + 4 = 254 characters. Common file systems allow 255, which leaves no room
    // for the suffix of a temporary file.
    QVERIFY(EnvironnementTest::ecritOctets(ancien, "ANCIEN"));
    // Gives the export a line to write, so the intact old file cannot be explained by an empty
    // model.
    construction::individu(m, QStringLiteral("A"), 0, 0);
    m.CheminModele = ancien;
    QVERIFY(!m.ExporteTexteMCD());
    QCOMPARE(EnvironnementTest::litOctets(ancien), QByteArray("ANCIEN"));
    QCOMPARE(env.plateforme().messages.size(), 2);
  }

  void objectsWithoutPositionFillTheGrid() {
    EnvironnementTest env;
    ModeleConceptuel m;
    m.NouveauModele();
    QStringList lignes;
    // These lines end right after the name. The description and position columns are absent, which
    // is what sends an object to the grid.
    for (int k = 1; k <= 27; ++k) lignes << QStringLiteral("INDI%1").arg(k);
    // Goes in between I3 and I4. An object with its own position uses no grid place, so I4 must
    // still land at 100 + 300 x 4 = 1300.
    lignes.insert(3, ligneObjet(QStringLiteral("IND"), QStringLiteral("PLACE"), QStringLiteral("d"), QStringLiteral("0"),
                                QStringLiteral("5000")));
    // A left position runs from its column to the end of the line.
    lignes << QStringLiteral("IND") + champ(QStringLiteral("LOIN"), 16) + champ(QString(), 50) + champ(QStringLiteral("100"), 6) +
                  QStringLiteral("0001000");
    QVERIFY(importe(env, m, lignes, QStringLiteral("grille.txt")));
    // 27 grid objects, PLACE and LOIN.
    QCOMPARE(m.NbIndividus, 29);
    const int loin = individuNomme(m, QStringLiteral("LOIN"));
    // The left text 0001000 has seven characters. Read as a six-character column it would give 100
    // instead of 1000.
    QCOMPARE(QPointF(m.Texte1[loin].Left, m.Texte1[loin].Top), QPointF(1000, 100));
    for (int k = 1; k <= 26; ++k) {
      const int i = individuNomme(m, QStringLiteral("I%1").arg(k));
      // The first place is 400 and not 100, because the step of 300 is added before the object is
      // put down. I26 ends the row at 7900.
      QCOMPARE(m.Texte1[i].Left, 100.0 + 300 * k);
      QCOMPARE(m.Texte1[i].Top, 100.0);
      QCOMPARE(m.descriptionIndividu(i), QString(50, QLatin1Char(' ')));
    }
    const int dernier = individuNomme(m, QStringLiteral("I27"));
    // The 27th object would land at 8200; the row wraps instead, back to 100 and 300 lower. From
    // the second row on, the column at 100 is thus in use.
    QCOMPARE(m.Texte1[dernier].Left, 100.0);
    QCOMPARE(m.Texte1[dernier].Top, 400.0);
    const int place = individuNomme(m, QStringLiteral("PLACE"));
    QCOMPARE(m.Texte1[place].Left, 5000.0);
    // A top of 0 is a real position when the line gives a left one: PLACE stays at 0 and is not
    // moved to the grid.
    QCOMPARE(m.Texte1[place].Top, 0.0);
    // Colours and fonts come from the template.
    QCOMPARE(m.Texte1[1].BackColor, m.Texte1[0].BackColor);
    QCOMPARE(m.Texte1[1].FontName, m.Texte1[0].FontName);

    QVERIFY(m.ModeleModifie);
    // The import switches the display of properties off, and the menu's check mark has to follow
    // the flag.
    QVERIFY(!m.AfficheProprietes);
    QVERIFY(!m.fenetre.M4[kOptionsAfficheProprietes].Checked);
    for (int k : {2, 4, 5, 7, 10}) QVERIFY(m.fenetre.M1[k].Enabled);
    for (int k : {2, 3, 4}) QVERIFY(m.fenetre.st[k].Enabled);
    // The name is the file's base name in capitals with the extension MCD, padded to 12
    // characters: GRILLE.MCD has 10 and gets two blanks. The window title shows it trimmed.
    QCOMPARE(m.NomModele, QStringLiteral("GRILLE.MCD  "));
    QCOMPARE(m.fenetre.Caption, QStringLiteral("Zo Case Conception - GRILLE.MCD"));
    QVERIFY(!env.plateforme().sablier);
  }

  void anImportErrorNamesItsLine() {
    EnvironnementTest env;
    ModeleConceptuel m;
    m.NouveauModele();
    const QStringList lignes = {
        ligneObjet(QStringLiteral("IND"), QStringLiteral("A"), QString(), QStringLiteral("100"), QStringLiteral("100")),
        ligneObjet(QStringLiteral("IND"), QStringLiteral("B"), QString(), QStringLiteral("40000"), QStringLiteral("100")),
        ligneObjet(QStringLiteral("IND"), QStringLiteral("C"), QString(), QStringLiteral("100"), QStringLiteral("100")),
    };
    QVERIFY(!importe(env, m, lignes));
    QCOMPARE(m.NumeroLigneImport, 3);  // the second record is the third line
    QCOMPARE(env.plateforme().messages.size(), 1);
    QCOMPARE(env.plateforme().messages[0].texte, QStringLiteral("Erreur durant l'import à la ligne #  3"));
    QCOMPARE(env.plateforme().messages[0].style, int(vbCritical));
    QCOMPARE(env.plateforme().messages[0].titre, QStringLiteral("Incident !"));
    // The import stops at the error without undoing its work: A stays in the model and C is never
    // read.
    QCOMPARE(m.NbIndividus, 1);
    QVERIFY(!env.plateforme().sablier);
  }

  void importAppliesItsLineRules() {
    EnvironnementTest env;
    ModeleConceptuel m;
    m.NouveauModele();
    const QString I = QStringLiteral("IND"), R = QStringLiteral("REL"), PRI = QStringLiteral("PRI"), PRR = QStringLiteral("PRR");
    const QString C = QStringLiteral("CLIENT"), ch = QStringLiteral("Char");
    // Link rules shown here: an unknown cardinality, XXX or blank, becomes 0,N. The individu is
    // matched without regard to case, so article finds ARTICLE and the link takes the object's own
    // spelling. The relation must match exactly, so the line for commander is dropped. A line
    // naming an unknown individu or relation, INCONNU or AUTRE, is dropped too.
    const QStringList lignes = {
        ligneObjet(I, C, QStringLiteral("Personne"), QStringLiteral("1000"), QStringLiteral("500")),
        ligneObjet(I, QStringLiteral("client"), QStringLiteral("doublon"), QStringLiteral("1"), QStringLiteral("1")),
        ligneObjet(R, QStringLiteral("COMMANDER"), QString(), QStringLiteral("2000"), QStringLiteral("2000")),
        ligneObjet(R, QStringLiteral("Client"), QString(), QStringLiteral("1"), QStringLiteral("1")),
        QStringLiteral("INDARTICLE"),
        QStringLiteral("INDFOURNISSEUR"),
        ligneRol(QStringLiteral("COMMANDER"), C, QStringLiteral("XXX")),
        ligneRol(QStringLiteral("COMMANDER"), QStringLiteral("article"), QStringLiteral("1,1")),
        ligneRol(QStringLiteral("COMMANDER"), QStringLiteral("FOURNISSEUR"), QStringLiteral("   ")),
        ligneRol(QStringLiteral("commander"), C, QStringLiteral("1,N")),
        ligneRol(QStringLiteral("COMMANDER"), C, QStringLiteral("1,1")),
        ligneRol(QStringLiteral("COMMANDER"), QStringLiteral("INCONNU"), QStringLiteral("0,1")),
        ligneRol(QStringLiteral("AUTRE"), C, QStringLiteral("0,1")),
        lignePropriete(PRI, C, QStringLiteral("PRENOM"), ch, QStringLiteral("20"), QStringLiteral(" "), QStringLiteral("Prénom")),
        lignePropriete(PRI, C, QStringLiteral("NOM"), ch, QStringLiteral("30"), QStringLiteral(" ")),
        lignePropriete(PRI, C, QStringLiteral("NOM"), ch, QStringLiteral("99"), QStringLiteral(" "), QStringLiteral("second")),
        lignePropriete(PRI, C, QStringLiteral("CODE"), QStringLiteral("num "), QStringLiteral("0"), QStringLiteral("*")),
        lignePropriete(PRI, C, QStringLiteral("VILLE"), QStringLiteral("DATE"), QStringLiteral("-5")),
        lignePropriete(PRI, C, QStringLiteral("PAYS"), QStringLiteral("char"), QStringLiteral("ab")),
        lignePropriete(PRI, C, QStringLiteral("MAXI"), ch, QStringLiteral("999")),
        lignePropriete(PRI, C, QStringLiteral("TROP"), ch, QStringLiteral("1E3")),  // 1000
        lignePropriete(PRI, C, QStringLiteral("COURT"), ch, QStringLiteral("100")),  // ends at column 92
        lignePropriete(PRI, C, QStringLiteral("MARQUE"), ch, QStringLiteral("5"), QStringLiteral("X")),
        lignePropriete(PRI, QStringLiteral("client"), QStringLiteral("CASSE"), ch, QStringLiteral("5")),
        lignePropriete(PRI, C, QString(), ch, QStringLiteral("5"), QStringLiteral("*")),
        lignePropriete(PRR, QStringLiteral("COMMANDER"), QStringLiteral("QUANTITE"), QStringLiteral("Num "), QStringLiteral("4"),
                       QStringLiteral("*")),
        lignePropriete(PRR, QStringLiteral("COMMANDER"), QString(), ch, QStringLiteral("4")),
        lignePropriete(PRR, QStringLiteral("Commander"), QStringLiteral("CASSE"), ch, QStringLiteral("4")),
        QStringLiteral("XYZ quelque chose"),
        QStringLiteral("ab"),
        QStringLiteral("  IND décalée"),
    };
    QVERIFY(importe(env, m, lignes));
    // Refused lines are passed over in silence and the import still succeeds. That covers unknown
    // tags, a line shorter than a tag, and a tag that does not start in the first column.
    QVERIFY(env.plateforme().messages.isEmpty());

    // CLIENT, ARTICLE and FOURNISSEUR. The line for client is a duplicate, as names are compared
    // without regard to case.
    QCOMPARE(m.NbIndividus, 3);
    // The relation Client is refused because an individu already bears that name: both kinds share
    // one set of names.
    QCOMPARE(m.NbRelations, 1);
    const int client = individuNomme(m, C);
    // The first line wins: the duplicate's description doublon must not replace Personne.
    QCOMPARE(m.descriptionIndividu(client), aLargeur(QStringLiteral("Personne"), 50));
    // Each ROL line is a link of its own: a second line of COMMANDER and
    // CLIENT is a second link, as a reflexive relation has.
    QCOMPARE(liens(m), QStringList({QStringLiteral("COMMANDER|CLIENT|0,N"), QStringLiteral("COMMANDER|ARTICLE|1,1"),
                                    QStringLiteral("COMMANDER|FOURNISSEUR|0,N"), QStringLiteral("COMMANDER|CLIENT|1,1")}));
    // The link's ends are the centres; its bend point the middle.
    const Lien lien = m.lien(1);
    const QPoint r = ModeleConceptuel::centre(m.Rel[1]);
    const QPoint i = ModeleConceptuel::centre(m.Texte1[client]);
    QCOMPARE(lien.pointRelation, r);
    QCOMPARE(lien.pointIndividu, i);
    // Halving an odd sum leaves .5, so the test rounds with the same arrondi function as the code
    // base and not by integer division.
    QCOMPARE(lien.coude.x(), static_cast<int>(arrondi((r.x() + i.x()) / 2.0)));
    // The cardinality label takes its colour from the template in slot 0, as the objects do.
    QCOMPARE(m.Cardins[1].BackColor, m.Cardins[0].BackColor);

    const auto entree = [](const char *nom, const char *format, const char *longueur, const char *id,
                           const QString &description = QString()) {
      return EntreePropriete{QString::fromUtf8(nom), QString::fromUtf8(format), QString::fromUtf8(longueur),
                             QString::fromUtf8(id), description}
          .texte();
    };
    // Twelve lines give nine entries: the second NOM, the owner written client and the blank name
    // are dropped. Format case is corrected, num to Num, and the unknown DATE becomes Char. The
    // lengths 0, -5, ab and 1E3 (1000) become 8, while 999 is kept. A missing identifier column
    // reads as blank, and a mark other than the star, here X, is kept as it is.
    QCOMPARE(construction::proprietes(m, true, client),
             QStringList({entree("PRENOM", "Char", "20", " ", QStringLiteral("Prénom")), entree("NOM", "Char", "30", " "),
                          entree("CODE", "Num ", "8", "*"), entree("VILLE", "Char", "8", " "),
                          entree("PAYS", "Char", "8", " "), entree("MAXI", "Char", "999", " "),
                          entree("TROP", "Char", "8", " "), entree("COURT", "Char", "100", " "),
                          entree("MARQUE", "Char", "5", "X")}));
    // A relation's property loses its identifier mark: the file has a star, the stored entry a
    // blank. The owner must match in case here too, so the line for Commander adds nothing.
    QCOMPARE(construction::proprietes(m, false, 1), QStringList({entree("QUANTITE", "Num ", "4", " ")}));
  }

  void theObjectLimitRefusesLineByLine() {
    EnvironnementTest env;
    ModeleConceptuel m;
    m.NouveauModele();
    m.MaxObjets = 3;
    // A, R and B use up the three objects. C is then refused, and so is the link, because links
    // count as objects. The property line comes after both refusals and is still taken.
    QVERIFY(importe(env, m, {QStringLiteral("INDA"), QStringLiteral("RELR"), QStringLiteral("INDB"), QStringLiteral("INDC"),
                             ligneRol(QStringLiteral("R"), QStringLiteral("A"), QStringLiteral("0,1")),
                             lignePropriete(QStringLiteral("PRI"), QStringLiteral("A"), QStringLiteral("P"),
                                            QStringLiteral("Char"), QStringLiteral("5"))}));
    // One message for each refused line; the import goes on after each and still returns true.
    QCOMPARE(env.plateforme().messages.size(), 2);
    QCOMPARE(m.NbIndividus + m.NbRelations + m.NbLiens, 3);
    // Properties do not count towards the limit, and a refusal does not end the reading.
    QCOMPARE(construction::proprietes(m, true, 1).size(), 1);
  }

  void mergingAddsOnlyWhatTheModelLacks() {
    EnvironnementTest env;
    ModeleConceptuel m;
    m.CreeFichiersTravail();
    const int client = construction::individu(m, QStringLiteral("CLIENT"), 700, 800, QStringLiteral("gardée"));
    const int commander = construction::relation(m, QStringLiteral("COMMANDER"), 2000, 2000);
    construction::lien(m, commander, client, QStringLiteral("1,1"));
    construction::propriete(m, true, client, QStringLiteral("NOM"), QStringLiteral("Char"), QStringLiteral("30"),
                            QStringLiteral(" "), QStringLiteral("d'origine"));
    // Lowered by hand so that the check at the end can only be satisfied by the import.
    m.ModeleModifie = false;
    QVERIFY(importe(env, m, {
        ligneObjet(QStringLiteral("IND"), QStringLiteral("CLIENT"), QStringLiteral("autre"), QStringLiteral("1"), QStringLiteral("1")),
        QStringLiteral("INDARTICLE"),
        ligneRol(QStringLiteral("COMMANDER"), QStringLiteral("CLIENT"), QStringLiteral("0,N")),
        ligneRol(QStringLiteral("COMMANDER"), QStringLiteral("ARTICLE"), QStringLiteral("1,N")),
        lignePropriete(QStringLiteral("PRI"), QStringLiteral("CLIENT"), QStringLiteral("NOM"), QStringLiteral("Num "),
                       QStringLiteral("4"), QStringLiteral(" "), QStringLiteral("du fichier")),
        lignePropriete(QStringLiteral("PRI"), QStringLiteral("CLIENT"), QStringLiteral("PRENOM"), QStringLiteral("Char"),
                       QStringLiteral("20")),
    }));
    // CLIENT was there already and ARTICLE is new.
    QCOMPARE(m.NbIndividus, 2);
    QCOMPARE(m.descriptionIndividu(client), aLargeur(QStringLiteral("gardée"), 50));
    // The existing object keeps its place as well as its description; the file's 1 and 1 are
    // ignored.
    QCOMPARE(m.Texte1[client].Left, 700.0);
    // The file's line for COMMANDER and CLIENT is matched with the existing link although the
    // cardinalities differ, 0,N against 1,1. The model's value stays and no second link appears.
    QCOMPARE(liens(m), QStringList({QStringLiteral("COMMANDER|CLIENT|1,1"), QStringLiteral("COMMANDER|ARTICLE|1,N")}));
    const QStringList p = construction::proprietes(m, true, client);
    QCOMPARE(p.size(), 2);
    // The property NOM is recognised by its name, so the file's version is ignored and the model's
    // description stays.
    QCOMPARE(EntreePropriete::depuisTexte(p[0]).description, aLargeur(QStringLiteral("d'origine"), 50));
    // New properties go after those the model already has.
    QCOMPARE(Trim(p[1].left(16)), QStringLiteral("PRENOM"));
    QVERIFY(m.ModeleModifie);
  }

  void propertiesBeyondTheRecordAreReported() {
    EnvironnementTest env;
    ModeleConceptuel m;
    m.NouveauModele();
    QStringList lignes = {QStringLiteral("INDA")};
    // One property more than a record can take: 99 entries need 3 + 99 x 90 = 8913 of the 9000
    // characters, and a hundredth would need 9003.
    for (int k = 1; k <= 100; ++k)
      lignes << lignePropriete(QStringLiteral("PRI"), QStringLiteral("A"), QStringLiteral("P%1").arg(k), QStringLiteral("Char"),
                               QStringLiteral("5"));
    // Leaving out a property is not an error of the import, so it still returns true and reports
    // afterwards.
    QVERIFY(importe(env, m, lignes));
    QCOMPARE(construction::proprietes(m, true, 1).size(), 99);
    // Each item is the owner and the property joined by a point. The whole entry is refused and no
    // cut one is stored.
    QCOMPARE(m.ProprietesNonReprises, QStringList({QStringLiteral("A.P100")}));
    QCOMPARE(env.plateforme().messages.size(), 1);
    QVERIFY(env.plateforme().messages[0].texte.endsWith(QStringLiteral("\rA.P100")));
  }

  void anEmptyFileStillNamesTheModel() {
    EnvironnementTest env;
    ModeleConceptuel m;
    m.NouveauModele();
    // With no line to read, naming the model and enabling the menus cannot depend on an object
    // having been imported.
    QVERIFY(importe(env, m, {}, QStringLiteral("rien.txt")));
    QCOMPARE(m.NbIndividus + m.NbRelations + m.NbLiens, 0);
    // RIEN.MCD has 8 characters and gets four blanks to reach 12.
    QCOMPARE(m.NomModele, QStringLiteral("RIEN.MCD    "));
    QVERIFY(m.fenetre.M1[FichierEnregistrer].Enabled && m.fenetre.M1[FichierExporter].Enabled);
  }

  void aModelSurvivesTextAndBack() {
    EnvironnementTest env;
    // The fixture .mcd exports to the fixture text, byte for byte.
    ModeleConceptuel source;
    source.CheminModele = EnvironnementTest::fixture(QStringLiteral("concept_store/ventes.mcd"));
    QVERIFY(source.ChargeModele());
    // The path is changed between loading and exporting; otherwise the export would write its text
    // over the fixture.
    source.CheminModele = env.chemin(QStringLiteral("ventes.txt"));
    QVERIFY(source.ExporteTexteMCD());
    QCOMPARE(EnvironnementTest::litOctets(source.CheminModele),
             EnvironnementTest::litOctets(EnvironnementTest::fixture(QStringLiteral("concept_store/ventes.txt"))));

    // Imported into a new model and saved, it loads back with every object,
    // property and link (NOM after PRENOM included).
    ModeleConceptuel importe_;
    importe_.NouveauModele();
    importe_.CheminModele = source.CheminModele;
    QVERIFY(importe_.ImporteTexteMCD());
    // From here the model goes through the .mcd format too, so a loss in either format would show
    // in the comparison.
    importe_.ActiveObjets();
    importe_.CheminModele = env.chemin(QStringLiteral("retour.mcd"));
    QVERIFY(importe_.SauveModele());
    // Loaded into a fresh model, so nothing still in memory from the import can hide a loss in the
    // saved file.
    ModeleConceptuel retour;
    retour.CheminModele = importe_.CheminModele;
    QVERIFY(retour.ChargeModele());

    const QStringList attendu = contenu(source);
    // Looks for one complete property, description included. Without it, a fault that emptied both
    // sides alike could pass the comparison below.
    QVERIFY(attendu.contains(QStringLiteral("  ") +
                             EntreePropriete{QStringLiteral("NOM"), QStringLiteral("Char"), QStringLiteral("30"),
                                             QStringLiteral(" "), QStringLiteral("Nom du client")}
                                 .texte()));
    // 18 lines in all. The fixed count keeps the next comparison from succeeding on two lists that
    // are both too short.
    QCOMPARE(attendu.size(), 3 + 7 + 2 + 2 + 4);
    QCOMPARE(contenu(retour), attendu);
    QVERIFY(env.plateforme().messages.isEmpty());
  }

  // Every ROL line is a link: the two links of a reflexive relation (one
  // relation, one individu) come back from the text, and merging the text
  // into a model that has them already adds none.
  void reflexiveLinksSurviveTextAndBack() {
    EnvironnementTest env;
    ModeleConceptuel source;
    source.CheminModele = EnvironnementTest::fixture(QStringLiteral("concept_generation/musees/model.mcd"));
    QVERIFY(source.ChargeModele());
    source.CheminModele = env.chemin(QStringLiteral("musees.txt"));
    QVERIFY(source.ExporteTexteMCD());
    const QByteArray texte = EnvironnementTest::litOctets(source.CheminModele);
    // Counting with the line feed in front finds the tag at the start of lines only. No link is
    // missed, since individus come before the links in the file.
    QCOMPARE(texte.count("\nROL"), 12);
    const QStringList attendu = contenu(source);
    // Both links join the same pair and differ in cardinality alone, so a test for duplicates
    // based on the two names would lose the second.
    QCOMPARE(attendu.filter(QStringLiteral("Élève_de|Artiste|")),
             QStringList({QStringLiteral("Élève_de|Artiste|0,N"), QStringLiteral("Élève_de|Artiste|0,1")}));

    ModeleConceptuel m;
    m.NouveauModele();
    m.CheminModele = source.CheminModele;
    QVERIFY(m.ImporteTexteMCD());
    QCOMPARE(m.NbLiens, 12);
    // The comparison covers positions, properties and the order of the links, not just their
    // number.
    QCOMPARE(contenu(m), attendu);
    m.CheminModele = source.CheminModele;
    QVERIFY(m.ImporteTexteMCD());
    // The second import of the same text finds a link in the model for each of the 12 lines, the
    // two reflexive ones included.
    QCOMPARE(m.NbLiens, 12);

    // A model holding one of the two links gets the other.
    ModeleConceptuel partiel;
    partiel.CreeFichiersTravail();
    const int artiste = construction::individu(partiel, QStringLiteral("Artiste"), 700, 800);
    const int eleve = construction::relation(partiel, QStringLiteral("Élève_de"), 2000, 2000);
    // The model holds just the first of the two links, with the cardinality of the first line
    // imported next.
    construction::lien(partiel, eleve, artiste, QStringLiteral("0,N"));
    QVERIFY(importe(env, partiel, {ligneRol(QStringLiteral("Élève_de"), QStringLiteral("Artiste"), QStringLiteral("0,N")),
                                   ligneRol(QStringLiteral("Élève_de"), QStringLiteral("Artiste"), QStringLiteral("0,1"))}));
    // The 0,N line is matched with the link already there. That link is then used up, so the 0,1
    // line has no partner and becomes a new link after it.
    QCOMPARE(liens(partiel), QStringList({QStringLiteral("Élève_de|Artiste|0,N"), QStringLiteral("Élève_de|Artiste|0,1")}));
    QVERIFY(env.plateforme().messages.isEmpty());
  }
};

ZO_TEST_GUILESS_MAIN(TstTexteMCD)
#include "tst_textemcd.moc"
