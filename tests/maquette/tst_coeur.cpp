// The mock-up without its forms: the column lines read from a model, the
// test data file (names, record lines, reference entries, writings), the
// record screen's layout, the input checks, the selection list and the
// editor's search.

#include <QDir>
#include <QTest>

#include "controlessaisie.h"
#include "ecrangestion.h"
#include "editeurjeu.h"
#include "etatmaquette.h"
#include "jeuessai.h"
#include "modeles.h"
#include "principal.h"
#include "selection.h"
#include "texte.h"

using namespace zo;
using namespace zo::maq;
using namespace zo::maq::essai;

namespace {

QString info(const QString &nom, const QString &format, int taille, const QString &marque = QStringLiteral("  ")) {
  return construitLigneInfo(nom, format, taille, marque);
}

// The columns of Part's example record.
QStringList colonnesClient() {
  return {info(QStringLiteral("NUMCLI"), QStringLiteral("Char"), 6, QStringLiteral("**")),
          info(QStringLiteral("NOM"), QStringLiteral("Char"), 20), info(QStringLiteral("ACTIF"), QStringLiteral("Bool"), 1),
          info(QStringLiteral("CREATION"), QStringLiteral("Date"), 0)};
}

}  // namespace

class TstCoeur : public QObject {
  Q_OBJECT
 private:
  EnvironnementTest env_;

 private Q_SLOTS:
  void init() {
    env_.plateforme().oublie();
  }

  void columnsOfTheChosenTableAndIdentifiersOfTheOthers() {
    EtatMaquette etat;
    etat.CheminModele = ecritModele(env_, QStringLiteral("clients.mld"), modeleClients());
    etat.ChargeTablesMLD();
    // The unknown kind ends the reading: the later records are never seen.
    QCOMPARE(etat.Liste, QStringList({QStringLiteral("CLIENT          "), QStringLiteral("COMMANDE        "),
                                      QStringLiteral("client          ")}));
    QVERIFY(!etat.ChargeColonnesTable(QStringLiteral("   ")));
    QVERIFY(etat.ChargeColonnesTable(QStringLiteral("CLIENT")));
    QCOMPARE(etat.NomTable, QStringLiteral("CLIENT          "));
    QCOMPARE(etat.ResultatTables, 1);
    const QString blancs5 = Space(5);
    QCOMPARE(etat.infos,
             QStringList({QStringLiteral("NUMCLI          Char6  **") + aLargeur(QStringLiteral("Numéro du client"), 50) + blancs5,
                          QStringLiteral("NOM             Char20   ") + Space(50) + blancs5,
                          QStringLiteral("ACTIF           Bool1    ") + Space(50) + blancs5,
                          QStringLiteral("CREATION        Date0    ") + Space(50) + blancs5}));
    QCOMPARE(etat.cles, QStringList({QStringLiteral("COMMANDE        NUMCDE          "),
                                     QStringLiteral("client          CODE            ")}));

    QVERIFY(etat.ChargeColonnesTable(QStringLiteral("COMMANDE")));
    QCOMPARE(etat.infos.size(), 5);
    QCOMPARE(etat.infos[4].mid(16, 9), QStringLiteral("Char100  "));  // size 1000 keeps three digits
    QList<int> longueurs;
    for (const QString &l : etat.infos) longueurs << LongueurAffichage(l);
    QCOMPARE(longueurs, QList<int>({5, 6, 12, 300, 100}));
    // The migrated NUMCLI of COMMANDE is no identifier of another table.
    QCOMPARE(etat.cles, QStringList({QStringLiteral("CLIENT          NUMCLI          "),
                                     QStringLiteral("client          CODE            ")}));
  }

  void aMissingModelIsCreatedEmptyUnlessItExistsUnderAnotherCase() {
    const QString chemin = env_.chemin(QStringLiteral("Existe.MLD"));
    EnvironnementTest::ecritOctets(chemin, encodeFichesMLD({ficheTable(QStringLiteral("A"))}));
    EtatMaquette etat;
    etat.CheminModele = EtatMaquette::cheminDepuisArgument(env_.chemin(QStringLiteral("existe.mld")) + QStringLiteral("  "));
    QCOMPARE(etat.CheminModele, chemin);
    etat.ChargeTablesMLD();
    QCOMPARE(etat.Liste, QStringList({QStringLiteral("A               ")}));
    QCOMPARE(etat.captionModele(), QStringLiteral("Zo Case Maquette - ") + chemin);

    etat.CheminModele = EtatMaquette::cheminDepuisArgument(env_.chemin(QStringLiteral("neuf.mld")));
    etat.ChargeTablesMLD();
    QVERIFY(etat.Liste.isEmpty());
    QVERIFY(QFileInfo::exists(env_.chemin(QStringLiteral("neuf.mld"))));
    QCOMPARE(QFileInfo(env_.chemin(QStringLiteral("neuf.mld"))).size(), 0);
  }

  void displayLengths_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("taille");
    QTest::addColumn<int>("longueur");
    QTest::newRow("Char") << "Char" << 20 << 20;
    QTest::newRow("NUM lower") << "num " << 7 << 7;
    QTest::newRow("Bool") << "Bool" << 1 << 0;
    QTest::newRow("Int") << "INT " << 2 << 5;
    QTest::newRow("Long") << "long" << 2 << 10;
    QTest::newRow("Real") << "Real" << 2 << 12;
    QTest::newRow("Dbl") << "Dbl " << 2 << 18;
    QTest::newRow("Date") << "DATE" << 0 << 10;
    QTest::newRow("unknown: text of its size") << "Blob" << 40 << 40;
    QTest::newRow("memo") << "Char" << 256 << 256;
  }
  void displayLengths() {
    QFETCH(QString, format);
    QFETCH(int, taille);
    QFETCH(int, longueur);
    QCOMPARE(LongueurAffichage(info(QStringLiteral("X"), format, taille)), longueur);
  }

  void recordLinesAndTheirFields() {
    const QStringList colonnes = colonnesClient();
    const QString ligne = ligneFiche(colonnes, {{QStringLiteral("C00001")}, {QStringLiteral(" DUPONT ")}, {QString(), true},
                                                {QStringLiteral("12/03/1997")}});
    QCOMPARE(ligne, QStringLiteral("C00001DUPONT              112/03/1997"));
    QCOMPARE(ligne.size(), 37);
    const QList<ValeurColonne> champs = champsFiche(colonnes, ligne);
    QCOMPARE(champs[1].texte, QStringLiteral("DUPONT              "));
    QVERIFY(champs[2].coche);
    QCOMPARE(champs[3].texte, QStringLiteral("12/03/1997"));
    // A BOOL of "0", a blank or another character is not ticked; a short
    // line gives blank fields of full width.
    QVERIFY(!champsFiche(colonnes, QStringLiteral("C00001DUPONT              x")).at(2).coche);
    QCOMPARE(champsFiche(colonnes, QStringLiteral("C1")).at(3).texte, Space(10));

    // A memo's line breaks become blanks, and it is cut to its width.
    const QStringList memo = {info(QStringLiteral("M"), QStringLiteral("Char"), 300), info(QStringLiteral("F"), QStringLiteral("Bool"), 1)};
    const QString l = ligneFiche(memo, {{QStringLiteral("un\r\ndeux\ntrois") + QString(400, QLatin1Char('x'))}, {}});
    QCOMPARE(l.size(), 301);
    QVERIFY(l.startsWith(QStringLiteral("un deux trois")));
    QVERIFY(l.endsWith(QStringLiteral("x0")));
  }

  void fileNamesAreOneComponentOfTheCurrentFolder_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("nom");
    QTest::newRow("plain") << "CLIENT          " << "CLIENT.MAQ";
    QTest::newRow("eight characters") << "CLIENTS_A" << "CLIENTS_.MAQ";
    QTest::newRow("inner blank kept, outer trimmed") << " A B    XYZ" << "A B.MAQ";
    QTest::newRow("slash") << "A/B" << "A_B.MAQ";
    QTest::newRow("backslash") << "..\\X" << ".._X.MAQ";
    QTest::newRow("nul") << QStringLiteral("A") + QChar(0) + QStringLiteral("B") << "A_B.MAQ";
  }
  void fileNamesAreOneComponentOfTheCurrentFolder() {
    QFETCH(QString, table);
    QFETCH(QString, nom);
    QCOMPARE(nomFichierJeu(table), nom);
  }

  void referenceEntriesComeFromTheReferencedFileSorted() {
    // Items end at commas; quoted items keep their commas; entries keep the
    // first L characters and equal ones are all kept.
    EnvironnementTest::ecritOctets(env_.chemin(QStringLiteral("clientsx.MAQ")),
                                   "ZED0001XX,  \"B,Q\" trailing, alpha\r\nC00002DURAND\r\n\r\n\"QUO\"TE\nC00002\n");
    const QString colonne = info(QStringLiteral("NUMCLI"), QStringLiteral("Char"), 6, QStringLiteral("* "));
    const QStringList cles = {QStringLiteral("COMMANDE        NUMCDE          "), QStringLiteral("CLIENTSXY       NUMCLI          ")};
    QCOMPARE(RemplitReferences(colonne, cles, env_.dossier()),
             QStringList({QStringLiteral("alpha"), QStringLiteral("B,Q"), QStringLiteral("C00002"), QStringLiteral("C00002"),
                          QStringLiteral("QUO"), QStringLiteral("ZED000")}));
    // No table holds the column as identifier: no entry. A missing file of
    // a referenced table is created empty.
    const QString ici = env_.dossier();
    QVERIFY(RemplitReferences(info(QStringLiteral("AUTRE"), QStringLiteral("Char"), 6, QStringLiteral("* ")), cles, ici).isEmpty());
    QVERIFY(RemplitReferences(info(QStringLiteral("NUMCDE"), QStringLiteral("Num"), 5, QStringLiteral("* ")), cles, ici).isEmpty());
    QVERIFY(QFileInfo::exists(env_.chemin(QStringLiteral("COMMANDE.maq"))));
  }

  void theSelectionKeepsOneSortedListAndRewritesIt() {
    const QStringList colonnes = colonnesClient();
    const QString chemin = env_.chemin(QStringLiteral("CLIENT.MAQ"));
    EnvironnementTest::ecritOctets(env_.chemin(QStringLiteral("client.maq")),
                                   "C3    ZOE                 0\r\nC1    BOB                 1\r\n\r\nC1    ANNE                0\r\n");
    SelectionFiches s;
    s.charge(colonnes, chemin);  // found under its lower-case name
    QCOMPARE(s.valeurs(), QStringList({QStringLiteral("C1    "), QStringLiteral("C1    "), QStringLiteral("C3    ")}));
    // A position names one record in both lists, equal values included.
    QVERIFY(s.fichier(0).contains(QStringLiteral("ANNE")) && s.fichier(1).contains(QStringLiteral("BOB")));
    QCOMPARE(s.remplace(0, QStringLiteral("C9    ANNE                1")), 2);
    s.supprime(0);
    QCOMPARE(s.valeurs(), QStringList({QStringLiteral("C3    "), QStringLiteral("C9    ")}));
    QVERIFY(s.reecrit());
    QCOMPARE(EnvironnementTest::litOctets(env_.chemin(QStringLiteral("client.maq"))),
             QByteArray("C3    ZOE                 0\r\nC9    ANNE                1\r\n"));
    s.supprime(0);
    s.supprime(0);
    QVERIFY(s.reecrit());
    QCOMPARE(EnvironnementTest::litOctets(env_.chemin(QStringLiteral("client.maq"))), QByteArray());
  }

  void writingsGoThroughATemporaryFile() {
    // Appending to a file whose last line has no line end starts a new line.
    const QString jeu = env_.chemin(QStringLiteral("T.MAQ"));
    EnvironnementTest::ecritOctets(jeu, "A");
    QVERIFY(ajouteFiche(jeu, QStringLiteral("B")));
    QCOMPARE(EnvironnementTest::litOctets(jeu), QByteArray("A\r\nB\r\n"));
    QVERIFY(EnregistreJeuEssai(jeu, QStringLiteral("X\r\nY")));
    QCOMPARE(EnvironnementTest::litOctets(jeu), QByteArray("X\r\nY\r\n"));

    // A name too long for the temporary file beside it: every writing fails,
    // says so, and leaves the old file whole.
    const QString ancien = env_.chemin(QString(250, QLatin1Char('m')) + QStringLiteral(".maq"));
    QVERIFY(EnvironnementTest::ecritOctets(ancien, "ANCIEN\r\n"));
    QString erreur;
    QVERIFY(!ajouteFiche(ancien, QStringLiteral("NOUVEAU"), &erreur));
    // The system's reason follows on a line of its own.
    const QString debut = QStringLiteral("Impossible d'enregistrer le jeu d'essai\r") + ancien + u'\n';
    QVERIFY(erreur.startsWith(debut) && erreur.size() > debut.size());
    erreur.clear();
    QVERIFY(!ReecritJeuEssai(ancien, {QStringLiteral("NOUVEAU")}, &erreur));
    QVERIFY(!erreur.isEmpty());
    QVERIFY(!EnregistreJeuEssai(ancien, QStringLiteral("NOUVEAU")));
    QCOMPARE(EnvironnementTest::litOctets(ancien), QByteArray("ANCIEN\r\n"));
  }

  void layouts_data() {
    QTest::addColumn<int>("colonnes");
    QTest::addColumn<QList<int>>("memos");
    QTest::addColumn<int>("i");
    QTest::addColumn<QRect>("etiquette");
    QTest::addColumn<QRect>("champ");
    QTest::addColumn<QRect>("forme");
    QTest::addColumn<int>("barre");  // -1: hidden
    const QList<int> aucun;
    QTest::newRow("20: one per row, first") << 20 << aucun << 1 << QRect(100, 390, 2380, 345) << QRect(2500, 390, 1320, 320)
                                            << QRect(2450, -312, 4820, 7945) << -1;
    QTest::newRow("20: one per row, last") << 20 << aucun << 20 << QRect(100, 6945, 2380, 345) << QRect(2500, 6945, 1320, 320)
                                           << QRect(2450, -312, 4820, 7945) << -1;
    QTest::newRow("21: two per row, left") << 21 << aucun << 1 << QRect(10, 340, 1880, 345) << QRect(1900, 340, 1320, 320)
                                           << QRect(315, 1265, 9090, 4790) << -1;
    QTest::newRow("21: two per row, right") << 21 << aucun << 2 << QRect(4450, 340, 1880, 345) << QRect(6340, 340, 1320, 320)
                                            << QRect(315, 1265, 9090, 4790) << -1;
    QTest::newRow("41: scroll bar") << 41 << aucun << 41 << QRect(10, 7240, 1880, 345) << QRect(1900, 7240, 1320, 320)
                                    << QRect(315, -460, 9090, 8240) << 8240;
    QTest::newRow("memo pushes the next row") << 3 << QList<int>{2} << 3 << QRect(100, 1720, 2380, 345)
                                              << QRect(2500, 1720, 1320, 320) << QRect(610, 2300, 8500, 2720) << -1;
    QTest::newRow("memo itself") << 3 << QList<int>{2} << 2 << QRect(100, 735, 2380, 345) << QRect(2500, 735, 5000, 960)
                                 << QRect(610, 2300, 8500, 2720) << -1;
    QTest::newRow("memo last: 500 more") << 2 << QList<int>{2} << 2 << QRect(100, 735, 2380, 345)
                                         << QRect(2500, 735, 5000, 960) << QRect(610, 2542, 8500, 2235) << -1;
    QTest::newRow("memo on the right pushes the next row") << 22 << QList<int>{2} << 3 << QRect(10, 1325, 1880, 345)
                                                            << QRect(1900, 1325, 1320, 320) << QRect(315, 945, 9090, 5430) << -1;
    QTest::newRow("memo on the right, two per row") << 22 << QList<int>{2} << 2 << QRect(4450, 340, 1880, 345)
                                                    << QRect(6340, 340, 2500, 960) << QRect(315, 945, 9090, 5430) << -1;
  }
  void layouts() {
    QFETCH(int, colonnes);
    QFETCH(QList<int>, memos);
    QFETCH(int, i);
    QFETCH(QRect, etiquette);
    QFETCH(QRect, champ);
    QFETCH(QRect, forme);
    QFETCH(int, barre);
    QStringList infos;
    for (int k = 1; k <= colonnes; ++k)
      infos << info(QStringLiteral("C%1").arg(k), QStringLiteral("Char"), memos.contains(k) ? 300 : 10);
    const EcranGestion e = disposeEcran(infos, QLatin1Char('C'), QStringLiteral("T"));
    QCOMPARE(e.controles.size(), colonnes);
    QCOMPARE(e.controles[i - 1].rectEtiquette, etiquette);
    QCOMPARE(e.controles[i - 1].rect, champ);
    QCOMPARE(e.rectForme, forme);
    QCOMPARE(e.barreVisible ? e.barreMax : -1, barre);
    QCOMPARE(e.hauteurCadre, 32000);
    QCOMPARE(e.largeurCadre, barre >= 0 ? 8880 : 9090);
  }

  void rowsPastTheFrameGetATallerOne() {
    QStringList infos;
    for (int k = 1; k <= 190; ++k) infos << info(QStringLiteral("C%1").arg(k), QStringLiteral("Char"), 10);
    const EcranGestion e = disposeEcran(infos, QLatin1Char('C'), QStringLiteral("T"));
    // Row 95 stands at 94 x 345 + 340 = 32770.
    QCOMPARE(e.controles.last().rect.y(), 32770);
    QVERIFY(e.hauteurCadre >= 32770 + 320);
    QVERIFY(e.barreVisible);
    QCOMPARE(e.barreMax, 33770);
  }

  void widthsAndKindsPerMode_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("taille");
    QTest::addColumn<QString>("marque");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("deuxParLigne");
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QSize>("taillePx");
    QTest::newRow("text 32") << "Char" << 32 << "  " << "C" << false << "champ" << QSize(3960, 320);
    QTest::newRow("text 33") << "Char" << 33 << "  " << "M" << false << "champ" << QSize(5000, 320);
    QTest::newRow("reference 6") << "Char" << 6 << "* " << "C" << false << "ref" << QSize(1200, 345);
    QTest::newRow("reference 40") << "Num " << 40 << "* " << "M" << false << "ref" << QSize(5000, 345);
    QTest::newRow("reference shown in I") << "Char" << 6 << "* " << "I" << false << "aff" << QSize(840, 320);
    QTest::newRow("text in S") << "Date" << 0 << "**" << "S" << false << "aff" << QSize(1320, 320);
    QTest::newRow("bool") << "Bool" << 1 << "  " << "I" << false << "Coche" << QSize(200, 320);
    QTest::newRow("memo in S") << "Char" << 256 << "  " << "S" << false << "memo" << QSize(5000, 960);
    // Two per row a field gives up 500 twips to its label.
    QTest::newRow("two per row 19") << "Char" << 19 << "  " << "C" << true << "champ" << QSize(2400, 320);
    QTest::newRow("two per row 20") << "Char" << 20 << "  " << "C" << true << "champ" << QSize(2500, 320);
    QTest::newRow("two per row reference") << "Char" << 6 << "* " << "C" << true << "ref" << QSize(840, 345);
    QTest::newRow("two per row memo") << "Char" << 999 << "  " << "M" << true << "memo" << QSize(2500, 960);
  }
  void widthsAndKindsPerMode() {
    QFETCH(QString, format);
    QFETCH(int, taille);
    QFETCH(QString, marque);
    QFETCH(QString, mode);
    QFETCH(bool, deuxParLigne);
    QFETCH(QString, controle);
    QFETCH(QSize, taillePx);
    QStringList infos{info(QStringLiteral("X"), format, taille, marque)};
    for (int k = 0; deuxParLigne && k < 21; ++k) infos << info(QStringLiteral("Y"), QStringLiteral("Char"), 1);
    const EcranGestion e = disposeEcran(infos, mode[0], QStringLiteral("T"));
    QCOMPARE(nomControle(e.controles[0].type), controle);
    QCOMPARE(e.controles[0].rect.size(), taillePx);
  }

  void captionsAndStartingValues() {
    QCOMPARE(captionGestion(QLatin1Char('C'), QStringLiteral("CLIENT")), QStringLiteral("Création CLIENT          "));
    QCOMPARE(captionGestion(QLatin1Char('S'), QStringLiteral("CLIENT")), QStringLiteral("Suppression CLIENT          "));
    QCOMPARE(captionValider(QLatin1Char('M')), QStringLiteral("&Modifier"));
    QCOMPARE(captionValider(QLatin1Char('I')), QString());
    QCOMPARE(captionEtiquette(info(QStringLiteral("éCHEANCE"), QStringLiteral("Date"), 0)), QStringLiteral("ÉCHEANCE :"));
    QCOMPARE(captionEtiquette(info(QStringLiteral("nom_client"), QStringLiteral("Char"), 3)), QStringLiteral("Nom_client :"));

    const QStringList colonnes = colonnesClient();
    const QDate jour(2026, 12, 14);
    EcranGestion c = disposeEcran(colonnes, QLatin1Char('C'), QStringLiteral("CLIENT"));
    remplitEcran(c, colonnes, {}, env_.dossier(), QLatin1Char('C'), QString(), jour);
    QCOMPARE(c.controles[3].texte, QStringLiteral("14/12/2026"));
    QCOMPARE(c.controles[0].texte, QString());
    // Modes M, I and S show the record: text fields trimmed in M, panels
    // with their blanks in I.
    const QString ligne = QStringLiteral("c00001DUPONT              112/03/1997");
    EcranGestion m = disposeEcran(colonnes, QLatin1Char('M'), QStringLiteral("CLIENT"));
    remplitEcran(m, colonnes, {}, env_.dossier(), QLatin1Char('M'), ligne, jour);
    QCOMPARE(m.controles[1].texte, QStringLiteral("DUPONT"));
    QVERIFY(m.controles[2].coche);
    EcranGestion i = disposeEcran(colonnes, QLatin1Char('I'), QStringLiteral("CLIENT"));
    remplitEcran(i, colonnes, {}, env_.dossier(), QLatin1Char('I'), ligne, jour);
    QCOMPARE(i.controles[1].texte, QStringLiteral("DUPONT              "));
  }

  void inputChecks_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("taille");
    QTest::addColumn<QString>("marque");
    QTest::addColumn<bool>("reference");
    QTest::addColumn<QString>("avant");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("message");
    const QString num = QStringLiteral("Le champ X doit être numérique !");
    const QString date = QStringLiteral("La date X\ndoit être au format jj/mm/aaaa !");
    QTest::newRow("num digits") << "Num " << 5 << "  " << false << "7" << "123" << "123" << "";
    QTest::newRow("num 12a: what was typed stays") << "Num " << 5 << "  " << false << " 7 " << "12a" << "12" << num;
    QTest::newRow("decimal comma") << "Num " << 10 << "  " << false << "" << "1234,56" << "1234" << num;
    QTest::newRow("refused first key: the text on entry") << "Num " << 5 << "  " << false << "7" << "x" << "7" << num;
    QTest::newRow("int minus") << "Int " << 5 << "  " << false << "" << "-1" << "" << num;
    QTest::newRow("long comma") << "Long" << 5 << "  " << false << "" << "1,5" << "1" << num;
    QTest::newRow("real point") << "Real" << 5 << "  " << false << "" << "1.5" << "1.5" << "";
    QTest::newRow("dbl comma") << "Dbl " << 5 << "  " << false << "" << "1,5" << "1" << num;
    QTest::newRow("real reference point") << "Real" << 5 << "* " << true << "" << "1.5" << "1" << num;
    QTest::newRow("date reference slash") << "Date" << 0 << "* " << true << "" << "1/" << "1" << num;
    QTest::newRow("num pasted (ctrl+V)") << "Num " << 5 << "  " << false << "4" << QStringLiteral("1") + QChar(22) << "1" << num;
    QTest::newRow("char takes all") << "Char" << 8 << "  " << false << "" << "a-,./é" << "a-,./é" << "";
    QTest::newRow("identifier upper-cased") << "Char" << 8 << "**" << false << "" << "abç" << "ABÇ" << "";
    QTest::newRow("too long") << "Char" << 3 << "  " << false << "ab " << "abcd" << "abc"
                              << "La longueur de X est\nde 3 caractères maximum !";
    QTest::newRow("date ok") << "Date" << 0 << "  " << false << "" << "12/03/1997" << "12/03/1997" << "";
    QTest::newRow("31/02 passes") << "Date" << 0 << "  " << false << "" << "31/02/1997" << "31/02/1997" << "";
    QTest::newRow("1/2/1997 refused") << "Date" << 0 << "  " << false << "14/12/2026" << "1/2/1997" << "1/2/1997" << date;
    QTest::newRow("month 13") << "Date" << 0 << "  " << false << "" << "01/13/1997" << "01/13/1997" << date;
    QTest::newRow("day 0") << "Date" << 0 << "  " << false << "" << "00/12/1997" << "00/12/1997" << date;
    QTest::newRow("date too long") << "Date" << 0 << "  " << false << "" << "01/12/19970" << "01/12/1997"
                                   << "La longueur de X est\nde 10 caractères maximum !";
    QTest::newRow("unknown reference") << "Char" << 6 << "* " << true << "C1" << "C9" << "C9" << "Valeur de X inconnue !";
    QTest::newRow("known reference") << "Char" << 6 << "* " << true << "" << "c2" << "C2" << "";
    QTest::newRow("reference in other case") << "Num " << 6 << "* " << true << "" << "12" << "12" << "Valeur de X inconnue !";
  }
  void inputChecks() {
    QFETCH(QString, format);
    QFETCH(int, taille);
    QFETCH(QString, marque);
    QFETCH(bool, reference);
    QFETCH(QString, avant);
    QFETCH(QString, tape);
    QFETCH(QString, texte);
    QFETCH(QString, message);
    const QString colonne = info(QStringLiteral("X"), format, taille, marque);
    QString controle = avant;
    const auto refus = tapeValeur(colonne, controle, tape, reference, {QStringLiteral("C1"), QStringLiteral("C2")});
    QCOMPARE(refus.value_or(QString()), message);
    QCOMPARE(controle, texte);
  }

  void aRefusedKeyWithoutChangeIsToldAtTheNextChange() {
    const QString colonne = info(QStringLiteral("X"), QStringLiteral("Num "), 5);
    QVERIFY(toucheRefusee(colonne, 13, false));  // Enter
    QVERIFY(!toucheRefusee(colonne, 8, false));  // backspace
    bool invalide = true;
    const ResultatChangement r = ControleSaisie(colonne, QStringLiteral("12"), QStringLiteral("1"), invalide, false);
    QCOMPARE(r.texte, QStringLiteral("1"));
    QVERIFY(r.message && !invalide);
    QCOMPARE(r.curseur, 1);
    // An empty DATE field does not pass its leaving check.
    QVERIFY(ControleChamp(info(QStringLiteral("X"), QStringLiteral("Date"), 0), QString()).has_value());
    QVERIFY(!ControleReference(colonne, QString(), {}).has_value());
    QVERIFY(!ControleReference(colonne, QStringLiteral("     "), {}).has_value());  // as the file stores it
    QVERIFY(ControleReference(colonne, QStringLiteral("1"), {}).has_value());
  }

  void editorSearchAndNames() {
    RechercheEditeur r;
    r.cherche = QStringLiteral("dupont");
    const QString texte = QStringLiteral("C1 DUPONT\r\nC2 Dupont");
    QCOMPARE(r.recherche(texte), 4);
    QCOMPARE(r.suivant(texte), 15);
    QCOMPARE(r.suivant(texte), 0);
    QCOMPARE(r.suivant(texte), 4);  // after "Recherche terminée." the first again
    QVERIFY(nomJeuValide(QStringLiteral("/x/client.MAQ")));
    QVERIFY(!nomJeuValide(QStringLiteral("/x/client.txt")));
    QVERIFY(!nomJeuValide(QStringLiteral("/x.maq/client")));

    QDir().mkdir(env_.chemin(QStringLiteral("sous")));
    EnvironnementTest::ecritOctets(env_.chemin(QStringLiteral("sous/B.MAQ")), "");
    EnvironnementTest::ecritOctets(env_.chemin(QStringLiteral("sous/a.maq")), "x");
    EnvironnementTest::ecritOctets(env_.chemin(QStringLiteral("sous/c.Maq")), "");
    EnvironnementTest::ecritOctets(env_.chemin(QStringLiteral("sous/d.maqx")), "");
    QDir().mkdir(env_.chemin(QStringLiteral("sous/e.maq")));
    QCOMPARE(fichiersJeu(env_.chemin(QStringLiteral("sous"))),
             QStringList({QStringLiteral("a.maq"), QStringLiteral("B.MAQ"), QStringLiteral("c.Maq")}));
    QString contenu;
    QVERIFY(!ouvreJeu(env_.chemin(QStringLiteral("sous/A.maq")), contenu));
    QCOMPARE(contenu, QStringLiteral("x"));
    const auto absent = ouvreJeu(env_.chemin(QStringLiteral("sous/z.maq")), contenu);
    QVERIFY(absent && absent->numero == 53);
    QCOMPARE(absent->titre(), QStringLiteral("Erreur 53 !"));
    QCOMPARE(absent->texte, QStringLiteral("Fichier introuvable"));
    const auto dossier = ouvreJeu(env_.chemin(QStringLiteral("sous/e.maq")), contenu);
    QVERIFY(dossier && dossier->numero == 75);
  }
};

ZO_TEST_GUILESS_MAIN(TstCoeur)
#include "tst_coeur.moc"
