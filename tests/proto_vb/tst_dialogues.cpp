// The generated application's start form and its two condition dialogs:
// golden files written by hand, the start form's menu cases, the headings,
// tab order and rows of the dialogs, and the keep rule of each file.

#include <QDir>
#include <QRegularExpression>
#include <QTest>

#include "outilsvb.h"
#include "principal.h"
#include "squelettevb.h"

using namespace Qt::StringLiterals;

using namespace zo;
using namespace zo::proto;
using namespace zo::test;

namespace {

QByteArray golden(const QString &nom) {
  return EnvironnementTest::litOctets(EnvironnementTest::fixture(QStringLiteral("proto_vb/") + nom));
}

// Three menus (the first titled in lower case), transactions in menus 0, 2
// and 10 (which does not exist), a hidden slave grid, quotes to double.
void modeleMenus(ModeleTraitement &m) {
  m.NomProjet = QStringLiteral("stock");
  m.NomBaseAccess = QStringLiteral("stock.mdb");
  m.TitreAppli = QStringLiteral(" Gestion \"Stock\" ");
  for (const char *t : {"fichiers", "Ventes", "Outils"})
    m.menus.ajoute(LigneMenu{QString::fromLatin1(t), QStringLiteral("x")}.texte());
  m.sousmenus.ajoute(ligneTransaction(0, QStringLiteral("ARTICLES"), QStringLiteral("Gestion des articles"),
                                      QStringLiteral("Gestion"), QStringLiteral("ARTICLE")));
  QString esclave = ligneTransaction(0, QStringLiteral("LIGNES_CDE"), QStringLiteral("Lignes de commande"),
                                     QStringLiteral("Gestion"), QStringLiteral("LIGNE"), true);
  esclave[79] = QLatin1Char('X');  // the slave flag
  m.sousmenus.ajoute(esclave);
  m.sousmenus.ajoute(ligneTransaction(2, QStringLiteral("ETAT_STOCK"), QStringLiteral("Etat \"du\" stock"),
                                      QStringLiteral("Edition"), QStringLiteral("ARTICLE")));
  m.sousmenus.ajoute(ligneTransaction(10, QStringLiteral("INVENTAIRE"), QStringLiteral("Inventaire"),
                                      QString::fromUtf8("Requête"), QStringLiteral("ARTICLE")));
  m.Parametres.Racine1 = QStringLiteral("g");
  m.Parametres.Racine2 = QStringLiteral("r");
  m.Parametres.Racine3 = QStringLiteral("s");
  m.Parametres.Racine4 = QStringLiteral("e");
}

struct Ecriture {
  explicit Ecriture(const QString &dossier, const QString &version) : ctx(modele) {
    modeleMenus(modele);
    ctx.VersionCible = version;
    ctx.dossierSortie = dossier;
    ctx.texteRepertoire = QStringLiteral("C:\\APPLI");
    ctx.heure = [] { return QTime(10, 11, 12); };
  }
  ModeleTraitement modele;
  ContexteGeneration ctx;
};

using Ecrivain = void (*)(ContexteGeneration &);

}  // namespace

class TstDialogues : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void filesMatchGoldenFiles_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QStringList>("attendus");
    QTest::newRow("start form 300") << "300" << "stock.frm" << QStringList{u"mdi300.frm"_s};
    QTest::newRow("start form 416") << "416" << "stock.frm" << QStringList{u"mdi416.frm"_s};
    QTest::newRow("start form 432") << "432" << "stock.frm" << QStringList{u"mdi416.frm"_s};
    QTest::newRow("search 300") << "300" << "gexpr.frm" << QStringList{u"gexpr300.frm"_s};
    QTest::newRow("search 416") << "416" << "gexpr.frm" << QStringList{u"gexpr432.frm"_s};
    QTest::newRow("search 432") << "432" << "gexpr.frm" << QStringList{u"gexpr432.frm"_s};
    QTest::newRow("query 300") << "300" << "rexpr.frm" << QStringList{u"rexpr300-description.frm"_s, u"rexpr-code.frm"_s};
    QTest::newRow("query 416") << "416" << "rexpr.frm" << QStringList{u"rexpr432-description.frm"_s, u"rexpr-code.frm"_s};
    QTest::newRow("query 432") << "432" << "rexpr.frm" << QStringList{u"rexpr432-description.frm"_s, u"rexpr-code.frm"_s};
  }
  void filesMatchGoldenFiles() {
    QFETCH(QString, version);
    QFETCH(QString, fichier);
    QFETCH(QStringList, attendus);
    EnvironnementTest env;
    Ecriture e(env.dossier(), version);
    const bool vb3 = version == QLatin1String("300");
    if (fichier == QLatin1String("stock.frm"))
      GenereFeuilleMDI(e.ctx);
    else if (fichier == QLatin1String("gexpr.frm"))
      (vb3 ? GenereExprGestionVB3 : GenereExprGestionVB4)(e.ctx);
    else
      (vb3 ? GenereExprRequeteVB3 : GenereExprRequeteVB4)(e.ctx);
    QByteArray attendu;
    for (const QString &a : attendus) attendu += golden(a);
    const QByteArray obtenu = EnvironnementTest::litOctets(env.chemin(fichier));
    QVERIFY2(obtenu == attendu, qPrintable(Golden::premiereDifference(obtenu, attendu)));
    QVERIFY(e.ctx.nonEcrits.isEmpty());
  }

  void startFormCases_data() {
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QStringList>("transactions");  // "menu|label|flags"
    QTest::addColumn<QStringList>("contient");
    QTest::addColumn<QStringList>("absent");
    QTest::newRow("no menu at all")
        << QStringList() << QStringList{u"0|Articles|"_s, u"3|Clients|"_s}
        << QStringList{u"   Begin Menu Menu \r\n      Caption = \"Or&ganiser\"\r\n      Index           =   0 \r\n"_s,
                       u"Sub M0_Click ()"_s, u"Sub M1_Click ()"_s, u"Sub Quitter_Click ()"_s}
        << QStringList{u"Begin Menu M0"_s, u"Begin Menu Quitter"_s, u"Begin Menu tiret"_s};
    QTest::newRow("menu without transactions")
        << QStringList{u"fichiers"_s, u"vide"_s} << QStringList{u"0|Articles|"_s}
        << QStringList{u"      Caption         =   \"&Vide\"\r\n      Index           =   1 \r\n   End\r\n"_s,
                       u"      Begin Menu tiret \r\n"_s, u"      Begin Menu Quitter \r\n"_s}
        << QStringList();
    QTest::newRow("menu 0 with no transactions keeps separator and Quitter")
        << QStringList{u"fichiers"_s} << QStringList{u"1|Ailleurs|"_s}
        << QStringList{u"      Index           =   0 \r\n      Begin Menu tiret \r\n"_s, u"Sub M0_Click ()"_s}
        << QStringList{u"Begin Menu M0"_s};
    QTest::newRow("hidden XX item, visible X item")
        << QStringList{u"fichiers"_s} << QStringList{u"0|Esclave|XX"_s, u"0|Grille|X "_s}
        << QStringList{u"         Caption         = \"Esclave...\"\r\n         Visible         = 0   'False\r\n      End\r\n"_s,
                       u"         Caption         = \"Grille...\"\r\n      End\r\n"_s}
        << QStringList();
    // The user's "&" shows as it is: doubled, the menu's own mark kept.
    QTest::newRow("\"&\" in a menu title and a transaction")
        << QStringList{u"Vignes & Chais"_s} << QStringList{u"0|Cuves & fûts|"_s}
        << QStringList{u"      Caption         =   \"&Vignes && Chais\"\r\n"_s,
                       u"         Caption         = \"Cuves && fûts...\"\r\n"_s}
        << QStringList();
    const QString trente(30, QLatin1Char('L'));
    QTest::newRow("30-character label gives a 33-character caption")
        << QStringList{u"fichiers"_s} << QStringList{QStringLiteral("0|") + trente + QStringLiteral("|")}
        << QStringList{QStringLiteral("         Caption         = \"") + trente + QStringLiteral("...\"\r\n")}
        << QStringList();
  }
  void startFormCases() {
    QFETCH(QStringList, menus);
    QFETCH(QStringList, transactions);
    QFETCH(QStringList, contient);
    QFETCH(QStringList, absent);
    EnvironnementTest env;
    Ecriture e(env.dossier(), QStringLiteral("432"));
    e.modele.menus.vide();
    e.modele.sousmenus.vide();
    for (const QString &m : menus) e.modele.menus.ajoute(LigneMenu{m, QString()}.texte());
    int n = 0;
    for (const QString &t : transactions) {
      const QStringList p = t.split(QLatin1Char('|'));
      QString ligne = ligneTransaction(p[0].toInt(), QStringLiteral("T") + QString::number(n++), p[1],
                                       QStringLiteral("Gestion"), QStringLiteral("A"));
      placeColonnes(ligne, 79, 2, p[2]);
      e.modele.sousmenus.ajoute(ligne);
    }
    GenereFeuilleMDI(e.ctx);
    QCOMPARE(e.ctx.IndexTransaction, transactions.size());
    const QString texte = depuisAnsi(EnvironnementTest::litOctets(env.chemin(QStringLiteral("stock.frm"))));
    for (const QString &c : contient) QVERIFY2(texte.contains(c), qPrintable(c));
    for (const QString &a : absent) QVERIFY2(!texte.contains(a), qPrintable(a));
  }

  void dialogHeadingsTabOrderAndRows() {
    EnvironnementTest env;
    for (const char *version : {"300", "432"}) {
      Ecriture e(env.dossier(), QString::fromLatin1(version));
      const bool vb4 = version[0] == '4';
      e.ctx.Regenerer = true;
      (vb4 ? GenereExprGestionVB4 : GenereExprGestionVB3)(e.ctx);
      (vb4 ? GenereExprRequeteVB4 : GenereExprRequeteVB3)(e.ctx);
      const QStringList recherche = litLignesAnsi(env.chemin(QStringLiteral("gexpr.frm")));
      const QStringList requete = litLignesAnsi(env.chemin(QStringLiteral("rexpr.frm")));
      // The headings: their caption's length and the Left after them.
      const auto entete = [](const QStringList &l, const QString &nom) {
        const int debut = int(l.indexOf(QRegularExpression(QStringLiteral("   Begin (VB\\.)?Label ") + nom + QStringLiteral(" ?"))));
        const QString caption = l[debut + 2].mid(26);
        return std::make_pair(int(caption.size()) - 2, l[debut + 4]);
      };
      const auto [l2, left2] = entete(recherche, QStringLiteral("Etiquette2"));
      QCOMPARE(l2, 79);
      QCOMPARE(left2, QStringLiteral("      Left            =   ") + (vb4 ? u"850"_s : u"180"_s));
      const auto [l1, left1] = entete(requete, QStringLiteral("Etiquette1"));
      QCOMPARE(l1, 77);
      QCOMPARE(left1, QStringLiteral("      Left            =   ") + (vb4 ? u"2100"_s : u"1560"_s));
      QList<int> tab, hauts;
      for (const QString &l : requete) {
        if (l.startsWith(QLatin1String("      TabIndex"))) tab << l.mid(26).toInt();
        if (l.startsWith(QLatin1String("      Top")) && l.mid(26).toInt() < 2500) hauts << l.mid(26).toInt();
      }
      QList<int> ordre(40);
      std::iota(ordre.begin(), ordre.end(), 0);
      QCOMPARE(tab, ordre);
      QCOMPARE(QSet<int>(hauts.begin(), hauts.end()),
               QSet<int>({180, 480, 510, 900, 930, 1320, 1350, 1740, 1770, 2160, 2190}));
    }
  }

  void keepRuleForEachFile_data() {
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<int>("ecrivain");
    QTest::newRow("start form") << "STOCK.FRM" << 0;
    QTest::newRow("search dialog") << "gexpr.frm" << 1;
    QTest::newRow("query dialog") << "Rexpr.frm" << 2;
  }
  void keepRuleForEachFile() {
    QFETCH(QString, fichier);
    QFETCH(int, ecrivain);
    const Ecrivain ecrivains[3] = {GenereFeuilleMDI, GenereExprGestionVB4, GenereExprRequeteVB4};
    EnvironnementTest env;
    QVERIFY(EnvironnementTest::ecritOctets(env.chemin(fichier), "ancien\r\n"));
    Ecriture e(env.dossier(), QStringLiteral("432"));
    ecrivains[ecrivain](e.ctx);
    QCOMPARE(EnvironnementTest::litOctets(env.chemin(fichier)), QByteArray("ancien\r\n"));
    QVERIFY(e.modele.Journal.lignes().isEmpty());
    QCOMPARE(QDir(env.dossier()).entryList(QDir::Files).size(), 1);
    e.ctx.Regenerer = true;
    ecrivains[ecrivain](e.ctx);
    QVERIFY(EnvironnementTest::litOctets(env.chemin(fichier)).startsWith("VERSION 4.00\r\n"));
    QCOMPARE(e.modele.Journal.lignes().size(), 2);
  }
};

ZO_TEST_GUILESS_MAIN(TstDialogues)
#include "tst_dialogues.moc"
