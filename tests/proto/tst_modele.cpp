// The processing model store: the logical model as the workbench reads it,
// the .mpt file written and read, the typed lines and the model paths.

#include <QDir>
#include <QRandomGenerator>
#include <QTest>

#include "chemins.h"
#include "dictionnaire.h"
#include "modeletraitement.h"
#include "outilsproto.h"
#include "principal.h"
#include "texte.h"

using namespace Qt::StringLiterals;

using namespace zo;
using namespace zo::proto;
using namespace zo::test;

namespace {

QString attribut(const char *table, const char *genre, const char *nom, const char *format, const char *taille,
                 const char *cles, const QString &description = {}) {
  return LigneAttribut{QString::fromUtf8(table), QString::fromUtf8(genre), QString::fromUtf8(nom), description,
                       QString::fromUtf8(format), QString::fromUtf8(taille), QString::fromUtf8(cles)}
      .texte();
}

FicheMLD ordinaire(const QString &table, const QString &nom) { return ficheAttribut(table, nom); }

// A processing model with two menus and their transactions, a field and an
// attachment, over the stock model.
void remplitTraitement(ModeleTraitement &m) {
  m.menus.ajoute(LigneMenu{QStringLiteral("Fichiers"), QStringLiteral("Tables de base")}.texte());
  m.menus.ajoute(LigneMenu{QStringLiteral("Ventes"), {}}.texte(60));
  FicheTransaction t;
  t.titre = QStringLiteral("ARTICLES");
  t.intitule = QStringLiteral("Gestion des articles");
  t.typeEcran = QStringLiteral("Gestion");
  t.table = QStringLiteral("ARTICLE");
  t.ergonomie3D = true;
  m.sousmenus.ajoute(LigneSousMenu{0, t}.texte());
  t.titre = QStringLiteral("LISTE_ART");
  t.typeEcran = QStringLiteral("Requête");
  t.appelant = true;
  t.programmeAppele = QStringLiteral("ARTICLES");
  m.sousmenus.ajoute(LigneSousMenu{1, t}.texte());
  m.adds.ajoute(LigneChamp{QStringLiteral("ARTICLES"), QStringLiteral("TOTAL"), QStringLiteral("Num "), QStringLiteral("9")}.texte());
  m.att.ajoute(LigneAttache{QStringLiteral("ARTICLES"), QStringLiteral("Calcule"), QStringLiteral("Form_Load")}.texte());
  m.NomAppli = QStringLiteral("stock");
  m.TitreAppli = QStringLiteral("Gestion de stock");
  m.VersionCible = QStringLiteral("416");
}

}  // namespace

class TstModeleTraitement : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void logicalModelIsReadIntoFourLists() {
    EnvironnementTest env;
    QList<FicheMLD> fiches = {
        ficheAttribut(QStringLiteral("T1"), QStringLiteral("Zeta"), QStringLiteral("Char"), 10, QStringLiteral(" *")),
        ficheTable(QStringLiteral("T1")),
        ficheAttribut(QStringLiteral("T1"), QStringLiteral("CODE"), QStringLiteral("Char"), 6, QStringLiteral("**"),
                      QStringLiteral("Code article")),
        ficheAttribut(QStringLiteral("T1"), QStringLiteral("NUM"), QStringLiteral("Num "), 4, QStringLiteral("**")),
        ficheAttribut(QStringLiteral("T1"), QStringLiteral("BETA"), QStringLiteral("Int "), 0, QStringLiteral("* ")),
        ficheAttribut(QStringLiteral("T1"), QStringLiteral("ALPHA"), QStringLiteral("Int "), 0, QStringLiteral("* ")),
        ordinaire(QStringLiteral("T1"), QStringLiteral("MMM")),
        ficheAttribut(QStringLiteral("T1"), QStringLiteral("Omega"), QStringLiteral("Char"), 10, QStringLiteral(" *")),
        ficheTable(QStringLiteral("client")),
        ficheAttribut(QStringLiteral("CLIENT"), QStringLiteral("ID"), QStringLiteral("Long"), 0, QStringLiteral("**")),
        ficheAttribut(QStringLiteral("client"), QStringLiteral("id"), QStringLiteral("Long"), 0, QStringLiteral("**")),
    };
    // Ordinary attributes 3 to 10 of T2.
    fiches << ficheTable(QStringLiteral("T2"));
    for (int n = 3; n <= 9; ++n) fiches << ordinaire(QStringLiteral("T2"), QStringLiteral("A%1").arg(n));
    fiches << ordinaire(QStringLiteral("T2"), QStringLiteral("DIXIEME"));
    fiches << ficheIndex(QStringLiteral("T1"), QStringLiteral("IX_NUM"), {QStringLiteral("NUM"), QStringLiteral("CODE")}, 1);
    FicheMLD fin;
    fin.type = 5;
    fiches << fin << ordinaire(QStringLiteral("T1"), QStringLiteral("APRES")) << ficheTable(QStringLiteral("T3"));
    QVERIFY(ecritModele(env.chemin(QStringLiteral("m.mld")), fiches));

    ModeleTraitement m;
    m.CheminModele = env.chemin(QStringLiteral("M.MLD"));  // found whatever its case
    QVERIFY(m.LitMLD());
    QCOMPARE(m.Liste.lignes(), QStringList({aLargeur(QStringLiteral("T1"), 16), aLargeur(QStringLiteral("client"), 16),
                                            aLargeur(QStringLiteral("T2"), 16)}));
    // Records naming a table not read before them (Zeta before T1, CLIENT
    // of which only "client" is a table) are left out as every program
    // leaves them out, and the model is damaged from the first one.
    QCOMPARE(m.LectureMLD.horsPlace, 0);
    // One identifier per table, letter case telling tables apart.
    QCOMPARE(m.id.lignes(), QStringList({LigneIdentifiant{QStringLiteral("T1"), QStringLiteral("CODE")}.texte(),
                                         LigneIdentifiant{QStringLiteral("client"), QStringLiteral("id")}.texte()}));
    // Identifiers then foreign keys by name, then the others in file order;
    // " *" is an ordinary attribute; nothing after the kind-5 record.
    const QStringList t1 = {
        attribut("T1", "A   ", "CODE", "Char", "6", "**", QStringLiteral("Code article")),
        attribut("T1", "A   ", "NUM", "Num ", "4", "**"),
        attribut("T1", "B   ", "ALPHA", "Int ", "0", "* "),
        attribut("T1", "B   ", "BETA", "Int ", "0", "* "),
        attribut("T1", "C001", "MMM", "Char", "10", "  "),
        attribut("T1", "C002", "Omega", "Char", "10", " *"),
    };
    QStringList lignesT1;
    for (const QString &l : m.attrs.lignes())
      if (l.startsWith(QLatin1String("T1 "))) lignesT1 << l;
    QCOMPARE(lignesT1, t1);
    QCOMPARE(m.attrs.nombre(), 6 + 1 + 8);
    QVERIFY(m.attrs.lignes().contains(attribut("T2", "C010", "DIXIEME", "Char", "10", "  ")));
    QCOMPARE(m.attrs.at(0).size(), 95);
    QCOMPARE(m.attribut(0).lettreGenre(), QChar(u'A'));
    QCOMPARE(m.indx.nombre(), 1);
    const LigneIndex ix = m.index(0);
    QCOMPARE(m.indx.at(0).size(), 145);
    QCOMPARE(Trim(ix.colonnes[1]), QStringLiteral("CODE"));
    QVERIFY(ix.estUnique());

    // A second reading starts the count again.
    QVERIFY(m.LitMLD());
    QCOMPARE(m.attrs.nombre(), 15);
    QVERIFY(m.attrs.lignes().contains(attribut("T2", "C010", "DIXIEME", "Char", "10", "  ")));
  }

  void pastC999TheKindKeepsFileOrder() {
    EnvironnementTest env;
    QList<FicheMLD> fiches = {ficheTable(QStringLiteral("T"))};
    for (int n = 1; n <= 1003; ++n) fiches << ordinaire(QStringLiteral("T"), QStringLiteral("Z%1").arg(2000 - n));
    QVERIFY(ecritModele(env.chemin(QStringLiteral("grand.mld")), fiches));
    ModeleTraitement m;
    m.CheminModele = env.chemin(QStringLiteral("grand.mld"));
    QVERIFY(m.LitMLD());
    QCOMPARE(m.attrs.nombre(), 1003);
    QStringList genres;
    for (int i = 0; i < m.attrs.nombre(); ++i) {
      genres << m.attribut(i).genre;
      QCOMPARE(Trim(m.attribut(i).nom), QStringLiteral("Z%1").arg(2000 - (i + 1)));
    }
    QCOMPARE(genres.mid(997), QStringList({u"C998"_s, u"C999"_s, u"CA00"_s, u"CA01"_s, u"CA02"_s, u"CA03"_s}));
  }

  void emptyAndMissingLogicalModels() {
    EnvironnementTest env;
    QVERIFY(EnvironnementTest::ecritOctets(env.chemin(QStringLiteral("vide.mld")), {}));
    ModeleTraitement m;
    m.Liste.ajoute(QStringLiteral("ANCIENNE"));
    m.CheminModele = env.chemin(QStringLiteral("vide.mld"));
    QVERIFY(m.LitMLD());
    QCOMPARE(m.Liste.nombre() + m.id.nombre() + m.attrs.nombre() + m.indx.nombre(), 0);
    m.CheminModele = env.chemin(QStringLiteral("absent.mld"));
    QVERIFY(!m.LitMLD());
    QVERIFY(!QFileInfo::exists(m.CheminModele));
  }

  void mptRoundTripIsByteForByte() {
    EnvironnementTest env;
    GardeDossier garde;
    QDir::setCurrent(env.dossier());
    QVERIFY(ecritModele(env.chemin(QStringLiteral("stock.mld")), modeleStock()));
    ModeleTraitement m;
    m.CheminModele = QStringLiteral("stock.mld");
    QVERIFY(m.LitMLD());
    remplitTraitement(m);
    m.CheminMPT = env.chemin(QStringLiteral("stock.mpt"));
    QVERIFY(m.SauveMPT());
    QVERIFY(m.ModeleSauve);
    QCOMPARE(m.CheminMPT, QStringLiteral("STOCK.MPT"));
    QCOMPARE(m.Caption, QStringLiteral("Zo Case Prototype stock.mpt"));
    QCOMPARE(m.NomProjet, QStringLiteral("stock"));
    QCOMPARE(m.NomBaseAccess, QStringLiteral("stock.mdb"));
    const QByteArray premier = EnvironnementTest::litOctets(env.chemin(QStringLiteral("stock.mpt")));
    const QList<QByteArray> lignes = premier.split('\n');
    QCOMPARE(lignes.value(0), QByteArray("MODELE =stock.mld\r"));
    QCOMPARE(lignes.value(1), QByteArray("APPLI  =stock           Gestion de stock\r"));
    QCOMPARE(lignes.value(2), QByteArray("VERSION=416\r"));
    QCOMPARE(lignes.value(3), QByteArray("MENU   =Fichiers         Tables de base\r"));
    QCOMPARE(lignes.value(4), QByteArray("MENU   =Ventes\r"));
    QVERIFY(lignes.value(5).startsWith("S/MENU =0  ARTICLES"));
    QVERIFY(premier.contains("\r\nTABLE=ARTICLE\r\nTABLE=FAMILLE\r\nINDEX=ARTICLE         REF\r\nINDEX=FAMILLE         CODE\r\n"));
    QVERIFY(premier.endsWith("INDEX=FAMILLE         CODE\r\n"));

    ModeleTraitement lu;
    lu.CheminMPT = QStringLiteral("stock.mpt");
    QVERIFY(lu.ChargeMPT());
    QCOMPARE(lu.menus.nombre(), 2);
    QCOMPARE(lu.sousMenu(1).transaction.programmeAppele, aLargeur(QStringLiteral("ARTICLES"), 16));
    // Lines come back without trailing blanks; missing columns read blank.
    QVERIFY(!lu.sousmenus.at(0).endsWith(QLatin1Char(' ')));
    QCOMPARE(lu.sousMenu(0).transaction.listeCles, Space(16));
    QCOMPARE(lu.VersionCible, QStringLiteral("416"));
    QCOMPARE(lu.Liste.nombre(), 2);
    QCOMPARE(lu.indx.nombre(), 1);
    lu.CheminMPT = env.chemin(QStringLiteral("copie.mpt"));
    QVERIFY(lu.SauveMPT());
    QCOMPARE(EnvironnementTest::litOctets(env.chemin(QStringLiteral("copie.mpt"))), premier);
  }

  void readerTakesTagsAsTheWriterMeansThem() {
    EnvironnementTest env;
    GardeDossier garde;
    QDir::setCurrent(env.dossier());
    QVERIFY(ecritModele(env.chemin(QStringLiteral("stock.mld")), modeleStock()));
    auto lit = [&](const QByteArray &texte, ModeleTraitement &m) {
      EnvironnementTest::ecritOctets(env.chemin(QStringLiteral("lu.mpt")), texte);
      env.plateforme().oublie();
      m.CheminMPT = QStringLiteral("lu.mpt");
      return m.ChargeMPT();
    };
    {
      // Lower-case tags, TABLE lines ignored, a later APPLI wins, any order.
      ModeleTraitement m;
      QVERIFY(lit("menu   =Un\nMODELE =STOCK.MLD\nappli  =premier\r\nTABLE=FANTOME\nAPPLI  =second          Titre\n"
                  "s/menu =0  T1\nversion=300\n\nINDEX=FANTOME   X\n",
                  m));
      QCOMPARE(m.menus.lignes(), QStringList({QStringLiteral("Un")}));
      QCOMPARE(m.sousmenus.nombre(), 1);
      QCOMPARE(Trim(m.NomAppli), QStringLiteral("second"));
      QCOMPARE(m.TitreAppli, QStringLiteral("Titre"));
      QCOMPARE(m.VersionCible, QStringLiteral("300"));
      QCOMPARE(m.Liste.lignes(), QStringList({aLargeur(QStringLiteral("ARTICLE"), 16), aLargeur(QStringLiteral("FAMILLE"), 16)}));
      QCOMPARE(m.NomBaseAccess, QStringLiteral("stock.mdb"));
      QCOMPARE(m.NomProjet, QStringLiteral("lu"));
      QVERIFY(env.plateforme().messages.isEmpty());
    }
    {
      // A name of 19 characters comes back as 16; an empty name still puts
      // the title at column 25.
      ModeleTraitement m;
      m.CheminModele = QStringLiteral("stock.mld");
      m.NomAppli = QStringLiteral("nom_de_dix_neuf_ca");
      m.NomAppli += QLatin1Char('r');
      m.TitreAppli = QStringLiteral("Un titre bien plus long que trente caractères");
      m.CheminMPT = env.chemin(QStringLiteral("long.mpt"));
      QVERIFY(m.SauveMPT());
      ModeleTraitement relu;
      relu.CheminMPT = QStringLiteral("long.mpt");
      QVERIFY(relu.ChargeMPT());
      QCOMPARE(relu.NomAppli, QStringLiteral("nom_de_dix_neuf_"));
      QCOMPARE(relu.TitreAppli, QStringLiteral("Un titre bien plus long que tr"));
      m.NomAppli.clear();
      m.TitreAppli = QStringLiteral("Titre");
      m.CheminMPT = env.chemin(QStringLiteral("vide.mpt"));
      QVERIFY(m.SauveMPT());
      const QByteArray appli = EnvironnementTest::litOctets(env.chemin(QStringLiteral("vide.mpt"))).split('\n').value(1);
      QCOMPARE(appli.indexOf("Titre"), 24);
    }
    {
      // A missing logical model fails after the menus were read.
      ModeleTraitement m;
      QVERIFY(!lit("MODELE =absent.mld\nMENU   =Un\nS/MENU =0  T1\n", m));
      QCOMPARE(m.menus.nombre(), 1);
      QCOMPARE(m.sousmenus.nombre(), 1);
      QCOMPARE(env.plateforme().messages.size(), 1);
      QCOMPARE(env.plateforme().messages[0].texte, QStringLiteral("Modèle inexistant !"));
      QCOMPARE(env.plateforme().messages[0].style, int(vbExclamation));
      QCOMPARE(env.plateforme().messages[0].titre, QStringLiteral("Erreur !"));
      QVERIFY(!env.plateforme().sablier);
    }
    {
      // No MODELE line and no model held: a name without ".mld" fails too;
      // a missing file fails before anything is emptied.
      ModeleTraitement m;
      QVERIFY(!lit("MENU   =Un\n", m));
      QCOMPARE(env.plateforme().dernierMessage(), QStringLiteral("Modèle inexistant !"));
      m.CheminMPT = QStringLiteral("absent.mpt");
      QVERIFY(!m.ChargeMPT());
      QCOMPARE(m.menus.nombre(), 1);
    }
    {
      // Numbers that are no decimal text are told once the model is read; a
      // text with no line of the file is no processing model, and nothing
      // held changes.
      ModeleTraitement m;
      QVERIFY(lit("MODELE =stock.mld\nS/MENU =   VIDE\nS/MENU =9e9GRAND\nCHAMP  =GRAND           NOTE             Char 9e9\n", m));
      const QString lu = m.cheminModele(QStringLiteral("lu.mpt"));
      QCOMPARE(env.plateforme().messages.size(), 1);
      QCOMPARE(env.plateforme().messages[0].texte,
               QStringLiteral("Nombres illisibles dans ") + lu +
                   QStringLiteral(" :\nTransaction VIDE : numéro de menu absent, dans aucun menu\n"
                                  "Transaction GRAND : numéro de menu « 9e9 » illisible, dans aucun menu\n"
                                  "Champ NOTE de GRAND : longueur « 9e9 » illisible, aucune longueur"));
      QCOMPARE(env.plateforme().messages[0].titre, QStringLiteral("ATTENTION !"));
      for (const QByteArray &note : {QByteArray("Courses : pain, lait.\n"), QByteArray("%PDF-1.4\n\x80\x81"), QByteArray()}) {
        QVERIFY(!lit(note, m));
        QVERIFY(m.MPTRefuse);
        QCOMPARE(env.plateforme().dernierMessage(), QStringLiteral("Fichier illisible : ") + lu);
        QCOMPARE(m.sousmenus.nombre(), 2);
      }
    }
  }

  void damagedFilesNeverBreakTheReader() {
    EnvironnementTest env;
    GardeDossier garde;
    QDir::setCurrent(env.dossier());
    QVERIFY(ecritModele(env.chemin(QStringLiteral("stock.mld")), modeleStock()));
    QRandomGenerator aleas(24);
    const QByteArray debuts[] = {"MODELE =stock.mld\n", "APPLI  =", "S/MENU =", "MENU   =", "VERSION=", ""};
    for (int essai = 0; essai < 300; ++essai) {
      QByteArray octets = debuts[aleas.bounded(6)];
      const int n = aleas.bounded(400);
      for (int i = 0; i < n; ++i) octets += char(aleas.bounded(256));
      if (essai % 7 == 0) octets += QByteArray(70000, 'x');
      EnvironnementTest::ecritOctets(env.chemin(QStringLiteral("abime.mpt")), octets);
      ModeleTraitement m;
      m.CheminMPT = QStringLiteral("abime.mpt");
      m.ChargeMPT();
      m.CheminMPT = QStringLiteral("abime2.mpt");
      m.SauveMPT();
    }
  }

  void failedSaveKeepsTheOldFileAndCaseVariantsAreOneFile() {
    EnvironnementTest env;
    GardeDossier garde;
    QDir::setCurrent(env.dossier());
    ModeleTraitement m;
    m.CheminModele = QStringLiteral("stock.mld");
    m.ModeleSauve = false;
    // No temporary file fits beside so long a name: the old file stays whole.
    const QString ancien = env.chemin(QString(250, QLatin1Char('m')) + QStringLiteral(".mpt"));
    QVERIFY(EnvironnementTest::ecritOctets(ancien, "ANCIEN"));
    m.CheminMPT = ancien;
    QVERIFY(!m.SauveMPT());
    QCOMPARE(EnvironnementTest::litOctets(ancien), QByteArray("ANCIEN"));
    QVERIFY(!m.ModeleSauve);
    QCOMPARE(env.plateforme().messages.size(), 1);
    // The system's reason follows on a line of its own.
    const QString debut = QStringLiteral("Impossible d'enregistrer le modèle de traitement\n") + ancien + u'\n';
    QVERIFY(env.plateforme().messages[0].texte.startsWith(debut));
    QVERIFY(env.plateforme().messages[0].texte.size() > debut.size());
    QCOMPARE(env.plateforme().messages[0].style, int(vbExclamation));
    QCOMPARE(env.plateforme().messages[0].titre, QStringLiteral("Erreur !"));
    QCOMPARE(m.CheminMPT, ancien);

    // stock.mpt saved, then saved again as STOCK.MPT: one file, replaced.
    QVERIFY(EnvironnementTest::ecritOctets(env.chemin(QStringLiteral("stock.mpt")), "ANCIEN"));
    m.CheminMPT = QStringLiteral("STOCK.MPT");
    QVERIFY(m.SauveMPT());
    QVERIFY(m.SauveMPT());
    QCOMPARE(QDir(env.dossier()).entryList({QStringLiteral("*.mpt"), QStringLiteral("*.MPT")}, QDir::Files),
             QStringList({QFileInfo(ancien).fileName(), QStringLiteral("stock.mpt")}));
    QVERIFY(EnvironnementTest::litOctets(env.chemin(QStringLiteral("stock.mpt"))).startsWith("MODELE =stock.mld\r\n"));
  }

  void transactionsAreFoundByTheirWholeMenuNumber() {
    ModeleTraitement m;
    for (int menu : {2, 10, 1}) {
      FicheTransaction t;
      t.titre = QStringLiteral("T%1").arg(menu);
      t.typeEcran = QStringLiteral("Edition");
      m.sousmenus.ajoute(LigneSousMenu{menu, t}.texte());
    }
    QCOMPARE(Left(m.sousmenus.at(0), 3), QStringLiteral("1  "));
    QCOMPARE(Left(m.sousmenus.at(1), 3), QStringLiteral("10 "));
    QCOMPARE(m.transactionsDuMenu(1), QList<int>{0});
    QCOMPARE(m.transactionsDuMenu(10), QList<int>{1});
    QCOMPARE(m.chercheTransaction(QStringLiteral(" t10 ")), 1);
    QVERIFY(m.sousMenu(1).transaction.estEdition());
    QCOMPARE(m.sousmenus.at(0).size(), 123);
    const LigneSousMenu court = LigneSousMenu::depuisTexte(QStringLiteral("7  VENTES"));
    QCOMPARE(court.numeroMenu, 7);
    QVERIFY(!court.transaction.multiLignes);
    QCOMPARE(court.transaction.table, Space(16));
    // All menus at once find what each finds alone, odd numbers included.
    for (const char *numero : {"01 ", " 1 ", "+1 ", "1.0", "-0 ", "x  ", "0  ", "  0", "11 ", "999"})
      m.sousmenus.ajoute(QString::fromLatin1(numero) + QStringLiteral("AUTRE"));
    for (int k = 0; k < 12; ++k) m.menus.ajoute(QStringLiteral("M%1").arg(k));
    const QList<QList<int>> parMenu = m.transactionsParMenu();
    QCOMPARE(parMenu.size(), 12);
    for (int k = 0; k < 12; ++k) QCOMPARE(parMenu.at(k), m.transactionsDuMenu(k));
    QCOMPARE(parMenu.at(0).size(), 2);
  }

  // The dialogs list a line without its transaction title: that part read
  // back gives the same fields, and with a title it is the whole line again.
  void linePartsAreTheLineAfterItsTitle() {
    const LigneChamp champ{QStringLiteral("VENTES"), QStringLiteral("REMISE_CLIENT_LONGUE"), QStringLiteral("Num"),
                           QStringLiteral("5")};
    const QString ligneChamp = champ.texte();
    QCOMPARE(RTrim(LigneChamp::partieChamp(ligneChamp)), RTrim(champ.texteChamp()));
    QCOMPARE(champ.texteChamp(), QStringLiteral("REMISE_CLIENT_LO Num  5  "));
    const LigneChamp relu = LigneChamp::depuisTexteChamp(champ.texteChamp());
    QCOMPARE(relu.nom, QStringLiteral("REMISE_CLIENT_LO"));
    QCOMPARE(relu.libelleType(), QStringLiteral("Num  5"));
    QCOMPARE(LigneChamp::texte(champ.transaction, champ.texteChamp()), ligneChamp);

    const LigneAttache attache{QStringLiteral("VENTES"), QStringLiteral("Calcul"), QStringLiteral("Form_Load")};
    const LigneAttache reluAttache = LigneAttache::depuisTexteAttache(attache.texteAttache());
    QCOMPARE(reluAttache.sub, aLargeur(QStringLiteral("Calcul"), 26));
    QCOMPARE(reluAttache.evenement, aLargeur(QStringLiteral("Form_Load"), 26));
    QCOMPARE(aLargeur(attache.transaction, 16) + attache.texteAttache(), attache.texte());

    FicheTransaction t;
    t.titre = QStringLiteral("VENTES");
    t.multiLignes = t.sousProgramme = true;
    const QString ligne = LigneSousMenu{4, t}.texte();
    QCOMPARE(LigneSousMenu::texteTransaction(ligne), t.texte());
    QCOMPARE(LigneSousMenu::texteTransaction(QStringLiteral("4  VENTES")), QStringLiteral("VENTES"));
  }

  // A long name is printed whole over the rows of its cell, before the
  // date's: the box keeps its 78 columns and stays closed.
  void dictionaryHeaderBoxKeepsItsWidthForALongName() {
    ModeleTraitement m;
    m.CheminMPT = QStringLiteral("Suivi des œuvres d'art – musée 2027.mpt");
    m.menus.ajoute(LigneMenu{QStringLiteral("Seul"), {}}.texte());
    const QList<QByteArray> lignes = dictionnaireTexte(m, 1, 1, QStringLiteral("01/02/2027")).split('\n');
    const auto cellule = [](const QString &texte) {
      return "|             |" + QByteArray(44, ' ') + "|    " + versAnsi(texte).leftJustified(13) + "|\r";
    };
    QCOMPARE(lignes.value(0), " _____________ " + QByteArray(44, '_') + " _________________ \r");
    QCOMPARE(lignes.value(2), "|   Zo Case   |" + QByteArray(44, ' ') + "|    Suivi des    |\r");
    QCOMPARE(lignes.value(3), "|             |" + QByteArray(8, ' ') + "Dictionnaire des traitements" + QByteArray(8, ' ') +
                                  "|    " + versAnsi(QStringLiteral("œuvres d'art")) + " |\r");
    QCOMPARE(lignes.value(4), cellule(QStringLiteral("– musée 2027")));
    QCOMPARE(lignes.value(5), "|   Physique  |" + QByteArray(44, ' ') + "|    01/02/2027   |\r");
    QCOMPARE(lignes.value(6), "|_____________|" + QByteArray(44, '_') + "|_________________|\r");
    QCOMPARE(lignes.value(11), "| Seul              | " + QByteArray(54, ' ') + " |\r");
    QCOMPARE(lignes.size(), 11 + 1 + 5 + 2 + 1);
    for (const QByteArray &l : lignes) QVERIFY2(l.size() <= 79, l.constData());
  }

  void modelPaths_data() {
    QTest::addColumn<QString>("chemin");
    QTest::addColumn<QString>("seul");
    QTest::addColumn<QString>("mpt");
    QTest::addColumn<QString>("extrait");
    QTest::newRow("drive") << "C:\\MODELES\\STOCK.MLD" << "STOCK.MLD" << "C:\\MODELES\\STOCK.mpt" << "STOCK";
    QTest::newRow("absolute") << "/home/a/stock.mld" << "stock.mld" << "/home/a/stock.mpt" << "stock";
    QTest::newRow("relative kept") << "sous/stock.mld" << "sous/stock.mld" << "sous/stock.mpt" << "stock";
    QTest::newRow("dotted folder") << "/tmp/v1.0/stock.MLD" << "stock.MLD" << "/tmp/v1.0/stock.mpt" << "stock";
    QTest::newRow("hidden folder") << "/home/a/.local/m.v2.mld" << "m.v2.mld" << "/home/a/.local/m.mpt" << "m.v2";
    QTest::newRow("no dot") << "/tmp/v1.0/stock" << "stock" << "/tmp/v1.0/stock.mpt" << "s";
  }
  void modelPaths() {
    QFETCH(QString, chemin);
    QFETCH(QString, seul);
    QFETCH(QString, mpt);
    QFETCH(QString, extrait);
    QString c = chemin;
    NomFichierSeul(c);
    QCOMPARE(c, seul);
    QCOMPARE(cheminMPTCommande(chemin), mpt);
    QCOMPARE(ExtraitNomFichier(chemin), extrait);
  }
};

ZO_TEST_GUILESS_MAIN(TstModeleTraitement)
#include "tst_modele.moc"
