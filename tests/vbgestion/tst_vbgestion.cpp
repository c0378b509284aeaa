// The single-record management screen of the generated application, written
// into a temporary output folder as a generation run writes it.

#include <QDir>
#include <QTest>

#include "ecransvb.h"
#include "environnement.h"
#include "outilsvbchamps.h"
#include "principal.h"
#include "vbgestion.h"

using namespace Qt::StringLiterals;

using namespace zo;
using namespace zo::proto;
using namespace zo::test;

namespace {

// COMMANDE: an identifier (Long), a foreign key (Long) whose linked table
// CLIENT has a plain field, a Char 300, a Date and a Num; one added Char 20
// field. The master transaction "Commandes" calls the grid slave "Lignes".
void remplitCommandes(ModeleTraitement &m, const char *drapeaux, const char *appele = "Lignes") {
  for (const QString &l :
       {attribut("COMMANDE", "A", "num_cde", "Long"), attribut("COMMANDE", "B", "num_client", "Long"),
        attribut("COMMANDE", "C001", "remarque", "Char", "300"), attribut("COMMANDE", "C002", "date_cde", "Date"),
        attribut("COMMANDE", "C003", "montant", "Num ", "9"), attribut("CLIENT", "A", "num_client", "Long"),
        attribut("CLIENT", "C001", "nom", "Char", "30"), attribut("LIGNE", "A", "num_ligne", "Long"),
        attribut("LIGNE", "B", "num_cde", "Long"), attribut("LIGNE", "C001", "qte", "Int ")})
    m.attrs.ajoute(l);
  m.id.ajoute(identifiant("COMMANDE", "num_cde"));
  m.id.ajoute(identifiant("CLIENT", "num_client"));
  m.id.ajoute(identifiant("LIGNE", "num_ligne"));
  m.adds.ajoute(ajout("Commandes", "reference", "Char", "20"));
  m.sousmenus.ajoute(transaction("Commandes", "COMMANDE", drapeaux, "Gestion", appele));
  m.sousmenus.ajoute(transaction("Lignes", "LIGNE", "ME", "Gestion", "", "num_cde"));
}

// A generation into a temporary output folder.
struct Sortie {
  EnvironnementTest env;
  Generation g;
  explicit Sortie(const char *version) : g(version) {
    g.ctx->dossierSortie = env.dossier();
    g.ctx->Regenerer = true;
  }
  ModeleTraitement &m() { return g.modele; }
  ContexteGeneration &ctx() { return *g.ctx; }
  // Writes the screen of the transaction titled `titre`.
  void ecrit(const char *titre) {
    const QString t = QString::fromUtf8(titre);
    for (int i = 0; i < m().sousmenus.nombre(); ++i)
      if (Trim(Champ(m().sousmenus.at(i), 4, 16)) == t) ctx().IndexTransaction = i;
    GenereFeuilleGestion(ctx());
  }
  QByteArray octets(const QString &nom) const { return EnvironnementTest::litOctets(env.chemin(nom)); }
  QStringList lignes(const QString &nom) const { return lignesCrLf(octets(nom)); }
};

}  // namespace

class TestVbGestion : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void golden_data();
  void golden();
  void registre();
  void tailles_data();
  void tailles();
  void blocsCode_data();
  void blocsCode();
  void attachements();
  void rechercheCleEtrangere_data();
  void rechercheCleEtrangere();
  void maitreSansAppele();
  void guillemetsDoubles();
  void regleDeGarde();
};

// Whole form files, byte for byte: a plain flat transaction for Visual Basic
// 3 and a 3-D master calling a grid slave for Visual Basic 4, 32 bits.
void TestVbGestion::golden_data() {
  QTest::addColumn<QString>("version");
  QTest::addColumn<QString>("drapeaux");
  QTest::addColumn<QString>("fixture");
  QTest::newRow("300 flat") << "300" << "" << "gestion300.frm";
  QTest::newRow("432 3-D master") << "432" << "3A" << "gestion432maitre.frm";
}

void TestVbGestion::golden() {
  QFETCH(QString, version);
  QFETCH(QString, drapeaux);
  QFETCH(QString, fixture);
  Sortie s(version.toLatin1().constData());
  remplitCommandes(s.m(), drapeaux.toLatin1().constData());
  s.m().att.ajoute(attache("Commandes", "Apres_Maj", "Cde_Maj_Click"));
  s.m().att.ajoute(attache("Commandes", "Apres_Recherche", "Cde_Rech_Click"));
  s.m().att.ajoute(attache("Commandes", "Cle_Tapee", "Texte0_Change"));
  EnvironnementTest::ecritOctets(s.env.chemin(QStringLiteral("GCommand.spc")),
                                 QByteArrayLiteral("\r\nSub Apres_Maj ()\r\n    Beep\r\nEnd Sub\r\n\r\n"));
  s.ecrit("Commandes");
  const QByteArray obtenu = s.octets(QStringLiteral("GCommand.frm"));
  QVERIFY(!obtenu.isEmpty());
  COMPARE_GOLDEN(obtenu, EnvironnementTest::fixture(QStringLiteral("vbgestion/") + fixture));
  QCOMPARE(s.m().Journal.lignes().value(0).mid(8), QStringLiteral("  ==> GCOMMAND.FRM  : Écran Commandes"));
}

// The run calls this writer for "GEST" lines whose column 79 is not "X".
void TestVbGestion::registre() {
  QVERIFY(ecrivainsEcrans()[size_t(GenreEcran::Gestion)] == &GenereFeuilleGestion);
  QString ligne = transaction("Commandes", "COMMANDE");
  QCOMPARE(genreEcran(ligne, QStringLiteral("432")), GenreEcran::Gestion);
  placeColonnes(ligne, 79, 1, QStringLiteral("x"));
  QCOMPARE(genreEcran(ligne, QStringLiteral("432")), GenreEcran::Gestion);
  placeColonnes(ligne, 79, 1, QStringLiteral("X"));
  QCOMPARE(genreEcran(ligne, QStringLiteral("432")), GenreEcran::Grille);
}

// Sizes from the row count: a field longer than 255 counts three rows; only
// the transaction's own added fields (title compared with its case) count.
void TestVbGestion::tailles_data() {
  QTest::addColumn<bool>("champs");
  QTest::addColumn<QString>("drapeaux");
  QTest::addColumn<int>("clientHeight");
  QTest::addColumn<int>("height");
  QTest::newRow("3 fields + 1 added, flat") << true << "" << 2970 << 3375;
  QTest::newRow("3 fields + 1 added, 3-D") << true << "3" << 3425 << 3830;
  QTest::newRow("empty, flat") << false << "" << 1170 << 1575;
  QTest::newRow("empty, 3-D") << false << "3" << 1235 << 1640;
  QTest::newRow("master, flat") << true << "A" << 2970 << 3375;
}

void TestVbGestion::tailles() {
  QFETCH(bool, champs);
  QFETCH(QString, drapeaux);
  QFETCH(int, clientHeight);
  QFETCH(int, height);
  Sortie s("432");
  if (champs) {
    s.m().attrs.ajoute(attribut("PETIT", "A", "code", "Char", "6"));
    s.m().attrs.ajoute(attribut("PETIT", "C001", "texte", "Char", "300"));
    s.m().attrs.ajoute(attribut("PETIT", "C002", "valeur", "Num ", "5"));
    s.m().adds.ajoute(ajout("Petit", "ajout", "Char", "20"));
  }
  s.m().adds.ajoute(ajout("Autre", "ailleurs", "Char", "20"));
  s.m().adds.ajoute(ajout("petit", "casse", "Char", "300"));
  s.m().sousmenus.ajoute(transaction("Petit", "PETIT", drapeaux.toLatin1().constData(), "Gestion", "Autre"));
  s.ecrit("Petit");
  const QStringList l = s.lignes(QStringLiteral("GPetit.frm"));
  QCOMPARE(l.at(0), QStringLiteral("VERSION 4.00"));
  QVERIFY(l.contains(u"   ClientHeight    =   "_s + QString::number(clientHeight)));
  QVERIFY(l.contains(u"   ScaleHeight     =   "_s + QString::number(clientHeight)));
  QVERIFY(l.contains(u"   Height          =   "_s + QString::number(height)));

  // The Data control and Cde_Suite stand below the rows the emitters leave.
  Generation g("432");
  g.modele.attrs = s.m().attrs;
  g.modele.adds = s.m().adds;
  g.modele.sousmenus = s.m().sousmenus;
  SelectChampsTable(*g.ctx);
  ChampsEcran lignes(*g.ctx);
  lignes.EcritChampsTable();
  lignes.EcritChampSpEti();
  const int T = lignes.MiseEnPage.HautCourant;
  QCOMPARE(propriete(l, QStringLiteral("   Begin VB.Data PETIT "), QStringLiteral("Top")), QString::number(T + 600));
  const bool maitre = drapeaux.contains(QLatin1Char('A'));
  QCOMPARE(l.contains(QStringLiteral("   Begin VB.CommandButton Cde_Suite ")), maitre);
  if (maitre) {
    QCOMPARE(propriete(l, QStringLiteral("   Begin VB.CommandButton Cde_Suite "), QStringLiteral("Top")),
             QString::number(T + 1200));
    QVERIFY(l.contains(QStringLiteral("    GPetit.Height = %1").arg(clientHeight + 1000)));
  }
}

// The blocks that depend on the table's first field, the 3-D flag and the
// master flag.
void TestVbGestion::blocsCode_data() {
  QTest::addColumn<QString>("genre");
  QTest::addColumn<QString>("drapeaux");
  QTest::addColumn<QString>("focus");
  QTest::newRow("identifier, flat") << "A" << "" << "    Texte0.SetFocus";
  QTest::newRow("foreign key, 3-D") << "B" << "3" << "    Box0.SetFocus";
  QTest::newRow("plain, flat master") << "C001" << "A" << "    Texte0.SetFocus";
  QTest::newRow("identifier, 3-D master") << "A" << "3A" << "    Texte0.SetFocus";
}

void TestVbGestion::blocsCode() {
  QFETCH(QString, genre);
  QFETCH(QString, drapeaux);
  QFETCH(QString, focus);
  Sortie s("300");
  s.m().attrs.ajoute(attribut("T", genre.toLatin1().constData(), "num_client", "Long"));
  s.m().attrs.ajoute(attribut("T", "C002", "nom", "Char", "10"));
  s.m().attrs.ajoute(attribut("CLIENT", "A", "num_client", "Long"));
  s.m().id.ajoute(identifiant("CLIENT", "num_client"));
  s.m().sousmenus.ajoute(transaction("Essai", "T", drapeaux.toLatin1().constData(), "Gestion", "Essai"));
  s.ecrit("Essai");
  const QStringList l = s.lignes(QStringLiteral("GEssai.frm"));
  const bool identifiant = genre == QLatin1String("A");
  const bool cle = genre == QLatin1String("B");
  const bool plat = !drapeaux.contains(QLatin1Char('3'));
  const bool maitre = drapeaux.contains(QLatin1Char('A'));

  QCOMPARE(l.contains(QStringLiteral("Sub texte0_Change ()")), identifiant);
  QCOMPARE(l.filter(QStringLiteral("clef0")).isEmpty(), !identifiant);
  QCOMPARE(l.contains(QStringLiteral("Sub Box0_Click")), cle);
  QCOMPARE(l.contains(QStringLiteral("Sub Ref_CLIENT ()")), cle);
  QCOMPARE(routine(l, QStringLiteral("Sub T_Reposition ()")).contains(QStringLiteral("    Cherche_Code0")), cle);
  QCOMPARE(routine(l, QStringLiteral("Sub Form_Activate ()")).contains(QStringLiteral("    Ref_CLIENT")), cle);
  QCOMPARE(routine(l, QStringLiteral("Sub Form_Load ()")).contains(QStringLiteral("    CLIENT.Connect = Connect$")), cle);

  const QStringList nouv = routine(l, QStringLiteral("Sub Cde_Nouv_Click ()"));
  QVERIFY(nouv.contains(focus));
  QCOMPARE(nouv.contains(QStringLiteral("    texte0.Visible = True")), identifiant);
  QCOMPARE(nouv.contains(QStringLiteral("    Cde_Maj.Default = True")), plat);
  QCOMPARE(l.contains(QStringLiteral("    Cde_Nouv.Default = True")), plat);

  QCOMPARE(l.contains(QStringLiteral("Sub Cde_Suite_Click ()")), maitre);
  QCOMPARE(routine(l, QStringLiteral("Sub Form_Load ()")).value(1).startsWith(QLatin1String("    GEssai.Height = ")), maitre);
  // Every block once, in order, then the shared routines.
  QStringList ordre;
  for (const QString &x : l)
    if (x.startsWith(QLatin1String("Sub "))) ordre << x;
  QStringList attendu;
  if (cle)
    attendu << u"Sub Texte0_Change"_s << u"Sub Box0_Click"_s << u"Sub Ref_CLIENT ()"_s << u"Sub Cherche_Code0 ()"_s
            << u"Sub CLIENT_Validate (Action As Integer, Save As Integer)"_s;
  if (identifiant) attendu << u"Sub texte0_Change ()"_s;
  attendu << u"Sub T_Reposition ()"_s << u"Sub T_Validate (Action As Integer, Save As Integer)"_s
          << u"Sub References_Validate (Action As Integer, Save As Integer)"_s;
  if (maitre) attendu << u"Sub Cde_Suite_Click ()"_s;
  attendu << u"Sub Cde_Nouv_Click ()"_s << u"Sub Cde_Maj_Click ()"_s << u"Sub Cde_Supp_Click ()"_s << u"Sub Cde_Actu_Click ()"_s
          << u"Sub Cde_Rech_Click ()"_s << u"Sub Cde_Quit_Click ()"_s << u"Sub Form_Activate ()"_s << u"Sub Form_Load ()"_s
          << u"Sub Ctrl_Saisie ()"_s << u"Sub Ctrl_Supp ()"_s << u"Sub Enchaine ()"_s;
  COMPARE_LIGNES(ordre, attendu);
}

// Attached subs are called where each routine places them: after the
// visible effects, before "Exit Sub" in the routines that trap errors,
// before the form unloads.
void TestVbGestion::attachements() {
  Sortie s("432");
  remplitCommandes(s.m(), "");
  const char *evenements[] = {"Cde_Nouv_Click", "Cde_Maj_Click", "Cde_Supp_Click", "Cde_Actu_Click",
                              "Cde_Rech_Click", "Cde_Quit_Click", "Form_Activate",  "Form_Load",
                              "COMMANDE_Reposition", "Texte0_Change"};
  for (const char *e : evenements) s.m().att.ajoute(attache("Commandes", (QByteArray("X_") + e).constData(), e));
  s.m().att.ajoute(attache("Commandes", "X_Box1", "Box1_Click (num_client)"));
  s.m().att.ajoute(attache("Commandes", "X_Texte1", "Texte1_Change (num_client)"));
  s.m().att.ajoute(attache("Autre", "X_Ailleurs", "Cde_Maj_Click"));
  s.ecrit("Commandes");
  const QStringList l = s.lignes(QStringLiteral("GCommand.frm"));

  struct Cas {
    const char *routine;
    const char *appel;
    const char *avant;
    const char *apres;
  };
  const Cas cas[] = {
      {"Sub Cde_Nouv_Click ()", "    X_Cde_Nouv_Click", "    Nouveau = True", "End Sub"},
      {"Sub Cde_Maj_Click ()", "    X_Cde_Maj_Click", "    Nouveau = False", "    Exit Sub"},
      {"Sub Cde_Supp_Click ()", "    X_Cde_Supp_Click", "    Nouveau = False", "End Sub"},
      {"Sub Cde_Actu_Click ()", "    X_Cde_Actu_Click", "    Nouveau = False", "End Sub"},
      {"Sub Cde_Rech_Click ()", "    X_Cde_Rech_Click", "    Nouveau = False", "    Exit Sub"},
      {"Sub Cde_Quit_Click ()", "    X_Cde_Quit_Click", "    On Error Resume Next", "    Unload GCommand"},
      {"Sub Form_Activate ()", "    X_Form_Activate", "    Ref_CLIENT", "End Sub"},
      {"Sub Form_Load ()", "    X_Form_Load", "    COMMANDE.Refresh", "    Fleche"},
      {"Sub COMMANDE_Reposition ()", "    X_COMMANDE_Reposition", "    Cherche_Code1", "End Sub"},
      {"Sub texte0_Change ()", "    X_Texte0_Change", "    texte0.SelStart = Len(Trim$(texte0.Text))", "End Sub"},
      {"Sub Box1_Click", "    X_Box1", "    Cherche_Code1", "End Sub"},
      {"Sub Texte1_Change", "    X_Texte1", "    Box1.text = Texte1.text", "End Sub"},
  };
  for (const Cas &c : cas) {
    const QStringList r = routine(l, QString::fromUtf8(c.routine));
    const qsizetype i = r.indexOf(QString::fromUtf8(c.appel));
    QVERIFY2(i > 0, c.routine);
    QCOMPARE(r.at(i - 1), QString::fromUtf8(c.avant));
    QCOMPARE(r.at(i + 1), QString::fromUtf8(c.apres));
  }
  QVERIFY(!l.contains(QStringLiteral("    X_Ailleurs")));
}

// The lookup of a foreign key's linked record quotes the typed value by its
// type (a text as it stands, leading blanks kept); a Date key is looked up
// too. A Bool key is a check box: no list, no lookup.
void TestVbGestion::rechercheCleEtrangere_data() {
  QTest::addColumn<QString>("type");
  QTest::addColumn<QStringList>("milieu");
  QTest::newRow("Long") << "Long"
                        << QStringList{u"    If Len(Trim$(Texte2)) = 0 then Texte2 = \"0\""_s,
                                       u"    Sql$ = \"Select * From CLIENT where NUM_CLIENT = \" + SqlNombre$(Trim$(Texte2))"_s};
  QTest::newRow("Char") << "Char"
                        << QStringList{u"    If Len(Trim$(Texte2)) = 0 then Texte2 = \" \""_s,
                                       u"    Sql$ = \"Select * From CLIENT where NUM_CLIENT = \" + SqlTexte$(Texte2)"_s};
  QTest::newRow("Date") << "Date"
                        << QStringList{u"    Sql$ = \"Select * From CLIENT where NUM_CLIENT = \" + SqlDate$(Trim$(Texte2))"_s};
  QTest::newRow("Bool") << "Bool" << QStringList{};
}

void TestVbGestion::rechercheCleEtrangere() {
  QFETCH(QString, type);
  QFETCH(QStringList, milieu);
  Sortie s("300");
  const QByteArray t = type.toLatin1();
  // Field 2 is the foreign key num_client; CLIENT's identifier bears its name.
  s.m().attrs.ajoute(attribut("CDE", "A", "num", "Long"));
  s.m().attrs.ajoute(attribut("CDE", "B", "a_rep", "Char", "4"));
  s.m().attrs.ajoute(attribut("CDE", "B", "num_client", t.constData(), "6"));
  s.m().id.ajoute(identifiant("REP", "a_rep"));
  s.m().id.ajoute(identifiant("CLIENT", "Num_Client"));
  s.m().sousmenus.ajoute(transaction("Cde", "CDE"));
  s.ecrit("Cde");
  const QStringList l = s.lignes(QStringLiteral("GCde.frm"));
  if (type == QLatin1String("Bool")) {
    QVERIFY(routine(l, QStringLiteral("Sub Cherche_Code2 ()")).isEmpty());
    QVERIFY(!l.contains(QStringLiteral("Sub Ref_CLIENT ()")) && l.filter(QStringLiteral("Box2")).isEmpty());
    QCOMPARE(l.filter(QStringLiteral("Begin CheckBox Texte2")).size(), 1);
    return;
  }
  QStringList attendu{u"Sub Cherche_Code2 ()"_s};
  attendu << milieu << u"    CLIENT.RecordSource = Sql$"_s << u"    CLIENT.Refresh"_s << u"End Sub"_s;
  COMPARE_LIGNES(routine(l, QStringLiteral("Sub Cherche_Code2 ()")), attendu);
  QVERIFY(l.contains(QStringLiteral("Sub Ref_CLIENT ()")));
  QVERIFY(l.contains(QStringLiteral("        Box2.AddItem References.Recordset(\"NUM_CLIENT\")")));
}

// A master whose called program names no transaction: "..." on the button,
// and the chaining routine opens the placeholder screen of that name.
void TestVbGestion::maitreSansAppele() {
  Sortie s("300");
  remplitCommandes(s.m(), "A", "Inconnu");
  s.ecrit("Commandes");
  const QStringList l = s.lignes(QStringLiteral("GCommand.frm"));
  QCOMPARE(propriete(l, QStringLiteral("   Begin CommandButton Cde_Suite "), QStringLiteral("Caption")),
           QStringLiteral("\"...\""));
  QVERIFY(routine(l, QStringLiteral("Sub Enchaine ()")).contains(QStringLiteral("    SInconnu.Show 1")));
}

// A double quote in the label, the table name or the called transaction's
// label stays inside its string.
void TestVbGestion::guillemetsDoubles() {
  Sortie s("432");
  QString maitre = transaction("Maitre", "T\"AB", "A", "Gestion", "Appel");
  placeColonnes(maitre, 21, 30, QStringLiteral("Le \"maître\""));
  QString appel = transaction("Appel", "X");
  placeColonnes(appel, 21, 30, QStringLiteral("L'\"appelé\""));
  s.m().sousmenus.ajoute(maitre);
  s.m().sousmenus.ajoute(appel);
  s.m().attrs.ajoute(attribut("T\"AB", "C001", "nom", "Char", "10"));
  s.ecrit("Maitre");
  const QStringList l = s.lignes(QStringLiteral("GMaitre.frm"));
  QVERIFY(l.contains(u"   Caption         =   \"Le \"\"maître\"\"\""_s));
  QCOMPARE(propriete(l, QStringLiteral("   Begin VB.Data T_AB "), QStringLiteral("Caption")),
           QStringLiteral("\"Fichier T\"\"AB\""));
  QCOMPARE(propriete(l, QStringLiteral("   Begin VB.Data T_AB "), QStringLiteral("RecordSource")),
           QStringLiteral("\"T\"\"AB\""));
  QCOMPARE(propriete(l, QStringLiteral("   Begin VB.CommandButton Cde_Suite "), QStringLiteral("Caption")),
           QStringLiteral("\"L'\"\"appelé\"\"...\""));
  QVERIFY(l.contains(QStringLiteral("    NomTable$ =\"T\"\"AB\"")));
  QVERIFY(l.contains(QStringLiteral("    sql$ = \"select * from [T\"\"AB] where \" + expr$")));
}

// With regeneration off an existing screen (any case of its name) is kept
// and not logged; two titles sharing seven characters make one file.
void TestVbGestion::regleDeGarde() {
  {
    Sortie s("300");
    s.ctx().Regenerer = false;
    remplitCommandes(s.m(), "");
    QVERIFY(EnvironnementTest::ecritOctets(s.env.chemin(QStringLiteral("GCOMMAND.FRM")), "garde"));
    s.ecrit("Commandes");
    QCOMPARE(s.octets(QStringLiteral("GCOMMAND.FRM")), QByteArray("garde"));
    QVERIFY(s.m().Journal.lignes().isEmpty());
    QCOMPARE(QDir(s.env.dossier()).entryList(QDir::Files), QStringList{u"GCOMMAND.FRM"_s});
    s.ctx().Regenerer = true;
    s.ecrit("Commandes");
    QVERIFY(s.octets(QStringLiteral("GCOMMAND.FRM")).startsWith("VERSION 2.00\r\nBegin Form GCommand\r\n"));
    QCOMPARE(s.m().Journal.lignes().size(), 2);
  }
  {
    Sortie s("300");
    s.ctx().Regenerer = false;
    s.m().sousmenus.ajoute(transaction("Commandes", "COMMANDE"));
    s.m().sousmenus.ajoute(transaction("Commande2", "COMMANDE"));
    s.ecrit("Commande2");
    s.ecrit("Commandes");
    QCOMPARE(QDir(s.env.dossier()).entryList(QDir::Files), QStringList{u"GCommand.frm"_s});
    QCOMPARE(s.m().Journal.lignes().size(), 2);
    QVERIFY(s.lignes(QStringLiteral("GCommand.frm")).contains(u"   Caption         =   \"Écran Commande2\""_s));
  }
}

ZO_TEST_GUILESS_MAIN(TestVbGestion)
#include "tst_vbgestion.moc"
