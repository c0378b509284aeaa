// The code routines the generated management screens share: input and
// deletion checks, the chaining sub, new-record defaults, attached subs,
// the initial focus and the copy of the user's specific code. Expected
// lines are written by hand from the generated-code rules.

#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "environnement.h"
#include "lignesvb.h"
#include "outilsvbchamps.h"
#include "principal.h"
#include "vbchamps.h"

using namespace zo;
using namespace zo::proto;
using namespace zo::test;
using namespace Qt::StringLiterals;

namespace {

QStringList lignes(const char *texte) { return QString::fromUtf8(texte).split(QLatin1Char('\n')); }

// CLIENT: identifier, a foreign key, a text, a number, a date, a Bool and an
// integer; two tables carry its key, a third a key of the same name in
// another case.
void remplitClients(ModeleTraitement &m, const char *typeCle = "Char") {
  for (const QString &l : {attribut("CLIENT", "A", "code_cli", typeCle, "6"), attribut("CLIENT", "B", "code_rep", "Char", "4"),
                           attribut("CLIENT", "C001", "nom", "Char", "30"), attribut("CLIENT", "C002", "ca", "Num ", "9"),
                           attribut("CLIENT", "C003", "naissance", "Date"), attribut("CLIENT", "C004", "actif", "Bool"),
                           attribut("CLIENT", "C005", "age", "Int "), attribut("Commande", "A", "num", "Long"),
                           attribut("Commande", "B", "code_cli", "Char", "6"), attribut("FACTURE", "A", "num", "Long"),
                           attribut("FACTURE", "B", "code_cli", "Char", "6"), attribut("AUTRE", "B", "CODE_CLI", "Char", "6")})
    m.attrs.ajoute(l);
  // The table code_rep names.
  m.id.ajoute(identifiant("REP", "code_rep"));
}

const char *kCtrlSaisie = R"(Sub Ctrl_Saisie ()
Rem ****** Routine de contrôle de saisie ******
    Erreur = False

Rem ***** Contrôle code code_cli Obligatoire *****
    If Trim$(texte0.Text) = "" Then
        Erreur = True
        MsgBox ("Vous devez saisir un code code_cli"), 48
        texte0.SetFocus
        Exit Sub
    End If

Rem ***** Contrôle code_rep existe *****
    trouvé = False
    For i% = 0 To Box1.ListCount - 1
        If Trim$(Box1.Text) = Trim$(Box1.List(i%)) Then
            trouvé = True
            texte1.Text = Box1.Text
            Exit For
        End If
    Next
    If trouvé = False Then
        Erreur = True
        MsgBox ("code_rep invalide"), 48
        Box1.SetFocus
        Exit Sub
    End If

Rem ***** Contrôle de numéricité ca *****
    If IsNumeric(texte3.Text) = False Then
        Erreur = True
        MsgBox "ca doit être numérique", 48
        texte3.SetFocus
        Exit Sub
    End If
    If NombreValide%(texte3.Text, -922337203685477, 922337203685477, 0.00005) = False Then
        Erreur = True
        MsgBox "Vous devez saisir une valeur de ca", 48
        texte3.SetFocus
        Exit Sub
    End If

Rem ***** Contrôle de date pour naissance *****
    If IsDate(texte4.Text) = False Then
        Erreur = True
        MsgBox "naissance" + Chr$(10) + "doit être au format jj/mm/aaaa !", 48
        texte4.Text = Format$(Now, "dd/mm/yyyy")
        texte4.SetFocus
        Exit Sub
    Else
        texte4.Text = CVDate(texte4.Text)
    End If

Rem ***** Contrôle de numéricité age *****
    If IsNumeric(texte6.Text) = False Then
        Erreur = True
        MsgBox "age doit être numérique", 48
        texte6.SetFocus
        Exit Sub
    End If
    If NombreValide%(texte6.Text, -32768, 32767, 0.5) = False Then
        Erreur = True
        MsgBox "Vous devez saisir une valeur de age", 48
        texte6.SetFocus
        Exit Sub
    End If
    Verif
    Verif2
End Sub

Sub Ctrl_Supp ()
Rem ****** Routine de contrôle avant suppression ******
    Erreur = False

Rem ***** Contrôle de référence COMMANDE *****
    sql$ = "select * from Commande where code_cli = " + SqlTexte$(texte0.Text)
    References.RecordSource = sql$
    References.Refresh
    If References.Recordset.EOF = False Then
        MsgBox "Suppression impossible" + Chr$(10) + "Des références sur COMMANDE existent", 48
        Erreur = True
        Exit Sub
    End If

Rem ***** Contrôle de référence FACTURE *****
    sql$ = "select * from FACTURE where code_cli = " + SqlTexte$(texte0.Text)
    References.RecordSource = sql$
    References.Refresh
    If References.Recordset.EOF = False Then
        MsgBox "Suppression impossible" + Chr$(10) + "Des références sur FACTURE existent", 48
        Erreur = True
        Exit Sub
    End If
    AvantSupp
End Sub
)";

const char *kTeteEnchaine = R"(Sub Enchaine ()
Rem ***** Sub à attacher à une commande pour enchainer vers
Rem ***** une autre feuille non MDI
    Ctrl_Saisie
    If Erreur Then Exit Sub
    Param = texte0.Text
    On Error Resume Next
    CLIENT.UpdateRecord
    If Ajout% And Err = 0 Then
        Ajout% = False
        CLIENT.Recordset.Bookmark = CLIENT.Recordset.LastModified
    End If
    Sablier)";
const char *kQueueEnchaine = R"(    Param = ""
    Fleche
End Sub)";

}  // namespace

class TstVbChampsCode : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void inputAndDeletionChecks() {
    Generation g;
    ModeleTraitement &m = g.modele;
    remplitClients(m);
    m.sousmenus.ajoute(transaction("CLIENTS", "CLIENT"));
    m.att.ajoute(attache("CLIENTS", "Verif", "Ctrl_Saisie"));
    m.att.ajoute(attache("AUTRES", "Autre", "Ctrl_Saisie"));
    m.att.ajoute(attache("CLIENTS", "AvantSupp", "Ctrl_Supp"));
    m.att.ajoute(attache("CLIENTS", "Verif2", "Ctrl_Saisie"));
    SelectChampsTable(*g.ctx);
    EcritCtrlSaisie(*g.ctx);
    COMPARE_LIGNES(g.prend(), lignes(kCtrlSaisie));
  }

  // The user's value in the deletion check's selection is quoted by the
  // key's type.
  void deletionCheckQuotesByKeyType_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("valeur");
    QTest::newRow("Char") << "Char" << "SqlTexte$(texte0.Text)";
    QTest::newRow("Num") << "Num " << "SqlNombre$(texte0.Text)";
    QTest::newRow("LONG") << "LONG" << "SqlNombre$(texte0.Text)";
    // A Double as every digit it needs finds it: its 15 may name another.
    QTest::newRow("Dbl") << "Dbl " << "SqlDouble$(texte0.Text)";
    // Jet stores a Real as a Single: compared as a Double it finds nothing.
    QTest::newRow("Real") << "Real" << "SqlReel$(texte0.Text)";
    QTest::newRow("Date") << "Date" << "SqlDate$(texte0.Text)";
    QTest::newRow("Bool") << "Bool" << "SqlBooleen$(Texte0.Value)";
    QTest::newRow("other type") << "Memo" << "SqlTexte$(texte0.Text)";
  }
  void deletionCheckQuotesByKeyType() {
    QFETCH(QString, type);
    QFETCH(QString, valeur);
    Generation g;
    remplitClients(g.modele, qPrintable(type));
    g.modele.sousmenus.ajoute(transaction("CLIENTS", "CLIENT"));
    SelectChampsTable(*g.ctx);
    EcritCtrlSaisie(*g.ctx);
    const QStringList l = g.prend();
    QCOMPARE(l.count(QStringLiteral("    sql$ = \"select * from FACTURE where code_cli = \" + ") + valeur), 1);
  }

  // No identifier in field 0, or no table carrying the key: the deletion
  // check is its frame alone. A text identifier and a plain Bool field give
  // the mandatory block alone.
  void framesWithoutBlocks() {
    const QStringList cadre = lignes(R"(Sub Ctrl_Supp ()
Rem ****** Routine de contrôle avant suppression ******
    Erreur = False
End Sub
)");
    Generation g;
    g.modele.attrs.ajoute(attribut("JOURNAL", "C001", "texte", "Char", "80"));
    g.modele.attrs.ajoute(attribut("FACTURE", "B", "texte", "Char", "80"));
    g.modele.attrs.ajoute(attribut("PAYS", "A", "code", "Char", "2"));
    g.modele.attrs.ajoute(attribut("PAYS", "C002", "membre_ue", "Bool"));
    g.modele.sousmenus.ajoute(transaction("JOURNAL", "JOURNAL"));
    g.modele.sousmenus.ajoute(transaction("PAYS", "PAYS"));
    SelectChampsTable(*g.ctx);
    EcritCtrlSaisie(*g.ctx);
    QStringList l = g.prend();
    COMPARE_LIGNES(l.mid(l.indexOf(QStringLiteral("Sub Ctrl_Supp ()"))), cadre);
    g.ctx->IndexTransaction = 1;
    SelectChampsTable(*g.ctx);
    EcritCtrlSaisie(*g.ctx);
    l = g.prend();
    QCOMPARE(l.indexOf(QStringLiteral("Sub Ctrl_Supp ()")), 3 + 8 + 2);
    COMPARE_LIGNES(l.mid(l.indexOf(QStringLiteral("Sub Ctrl_Supp ()"))), cadre);
  }

  void chaining_data() {
    QTest::addColumn<QString>("drapeaux");
    QTest::addColumn<QString>("appele");
    QTest::addColumn<QString>("typeCle");
    QTest::addColumn<QStringList>("milieu");
    QTest::newRow("not a master") << "" << "LIGNES" << "Char"
                                  << lignes("Rem ***** Remplacez xxxxxxxx par le nom du programme à appeler *****\n"
                                            "Rem    xxxxxxxx.Show 1");
    QTest::newRow("single-record form, sixteen-character title")
        << "A" << "COMMANDES_CLIENT" << "Char" << lignes("    GCOMMAND.Show 1");
    QTest::newRow("query screen") << "A" << "STATS" << "Char" << lignes("    RSTATS.Show 1");
    QTest::newRow("report screen") << "A" << "ETATS" << "Char" << lignes("    EETATS.Show 1");
    // A slave grid: the master filters itself on the key, keeps its
    // bookmark, is maximised, and gets its bookmark back after the call.
    auto grille = [](const char *valeur) {
      return L(R"(    Sql$ = "Select * From CLIENT where code_cli = " + )") + L(valeur) +
             L(R"(
    CLIENT.RecordSource = sql$
    CLIENT.Refresh
    Bmk = CLIENT.Recordset.Bookmark
    GCLIENTS.WindowState = 2
    GLIGNES.Show 1
    CLIENT.Recordset.Bookmark = Bmk)");
    };
    QTest::newRow("slave grid, text key") << "A" << "LIGNES" << "Char" << grille("SqlTexte$(Param)").split(QLatin1Char('\n'));
    QTest::newRow("slave grid, numeric key") << "A" << "LIGNES" << "Long" << grille("SqlNombre$(Param)").split(QLatin1Char('\n'));
    QTest::newRow("slave grid, date key") << "A" << "LIGNES" << "Date" << grille("SqlDate$(Param)").split(QLatin1Char('\n'));
    QTest::newRow("no such transaction") << "A" << "INCONNUE" << "Char" << lignes("    SINCONNU.Show 1");
    QTest::newRow("single-record slave: no bookmark") << "A" << "FICHE" << "Char" << lignes("    GFICHE.Show 1");
  }
  void chaining() {
    QFETCH(QString, drapeaux);
    QFETCH(QString, appele);
    QFETCH(QString, typeCle);
    QFETCH(QStringList, milieu);
    Generation g;
    ModeleTraitement &m = g.modele;
    remplitClients(m, qPrintable(typeCle));
    m.sousmenus.ajoute(transaction("CLIENTS", " CLIENT ", qPrintable(drapeaux), "Gestion", qPrintable(appele)));
    m.sousmenus.ajoute(transaction("COMMANDES_CLIENT", "Commande"));
    m.sousmenus.ajoute(transaction("ETATS", "CLIENT", "", "Edition"));
    m.sousmenus.ajoute(transaction("FICHE", "CLIENT", "E"));
    m.sousmenus.ajoute(transaction("LIGNES", "Commande", "ME"));
    m.sousmenus.ajoute(transaction("STATS", "CLIENT", "", "Requête"));
    QCOMPARE(Trim(Champ(m.sousmenus.at(0), 4, 16)), QStringLiteral("CLIENTS"));
    SelectChampsTable(*g.ctx);
    EcritSubEnchaine(*g.ctx);
    // A whole number is handed as its digits, not as its input shows it.
    QString tete = QString::fromUtf8(kTeteEnchaine);
    if (typeCle == QLatin1String("Long"))
      tete.replace(QStringLiteral("Param = texte0.Text"), QStringLiteral("Param = CStr(CLng(texte0.Text))"));
    COMPARE_LIGNES(g.prend(), lignes(qPrintable(tete)) + milieu + lignes(kQueueEnchaine));
  }

  void newRecordDefaults() {
    Generation g;
    remplitClients(g.modele);
    g.modele.sousmenus.ajoute(transaction("CLIENTS", "CLIENT"));
    SelectChampsTable(*g.ctx);
    EcritInitChamps(*g.ctx);
    COMPARE_LIGNES(g.prend(), lignes(R"(        texte3 = "0"
        texte4.Text = Format$(Now, "dd/mm/yyyy")
        texte6 = "0")"));
  }

  void attachments_data() {
    QTest::addColumn<QString>("evenement");
    QTest::addColumn<QStringList>("appels");
    QTest::newRow("change event, attribute dropped") << "Texte3_Change" << QStringList{L("    SurCa"), L("    Trois")};
    QTest::newRow("click event, in the order of att") << "Box1_Click" << QStringList{L("    SurRep"), L("    SurRep2")};
    QTest::newRow("load only") << "Form_Load" << QStringList{L("    AuChargement")};
    QTest::newRow("not for activate") << "Form_Activate" << QStringList{};
    QTest::newRow("bracket kept for other events") << "Form_Unload" << QStringList{};
    QTest::newRow("field 30 is not field 3") << "Texte30_Change" << QStringList{L("    Trente")};
  }
  void attachments() {
    QFETCH(QString, evenement);
    QFETCH(QStringList, appels);
    Generation g;
    ModeleTraitement &m = g.modele;
    m.sousmenus.ajoute(transaction("CLIENTS", "CLIENT"));
    m.att.ajoute(attache("CLIENTS", "SurCa", "Texte3_Change (ca)"));
    m.att.ajoute(attache("CLIENTS", "SurRep", "Box1_Click (code_rep)"));
    m.att.ajoute(attache("CLIENTS", "AuChargement", "Form_Load"));
    m.att.ajoute(attache("CLIENTS", "Quitte", "Form_Unload (x)"));
    m.att.ajoute(attache("clients", "Autre", "Form_Load"));
    m.att.ajoute(attache("CLIENTS2", "Autre2", "Form_Load"));
    m.att.ajoute(attache("CLIENTS", "SurRep2", "Box1_Click (code_rep)"));
    m.att.ajoute(attache("CLIENTS", "Trente", "Texte30_Change"));
    m.att.ajoute(attache("CLIENTS", "Trois", "Texte3_Change"));
    EcritAttachements(*g.ctx, evenement);
    QCOMPARE(g.prend(), appels);
  }

  void initialFocus_data() {
    QTest::addColumn<QStringList>("champs");
    QTest::addColumn<QString>("focus");
    QTest::newRow("identifier then foreign key")
        << QStringList{attribut("T", "A", "a", "Char", "4"), attribut("T", "B", "b", "Char", "4")} << "    Box1.SetFocus";
    QTest::newRow("foreign key first")
        << QStringList{attribut("T", "B", "b", "Char", "4"), attribut("T", "C001", "c", "Char", "4")} << "    Box0.SetFocus";
    QTest::newRow("foreign key naming no table")
        << QStringList{attribut("T", "A", "a", "Char", "4"), attribut("T", "B", "z", "Char", "4")} << "    Texte1.SetFocus";
    QTest::newRow("identifier then plain")
        << QStringList{attribut("T", "A", "a", "Char", "4"), attribut("T", "C001", "c", "Bool")} << "    Texte1.SetFocus";
    QTest::newRow("one identifier") << QStringList{attribut("T", "A", "a", "Char", "4")} << "";
    QTest::newRow("no field") << QStringList{} << "";
  }
  void initialFocus() {
    QFETCH(QStringList, champs);
    QFETCH(QString, focus);
    Generation g;
    for (const QString &l : champs) g.modele.attrs.ajoute(l);
    g.modele.id.ajoute(identifiant("U", "b"));
    g.modele.sousmenus.ajoute(transaction("T", "T"));
    SelectChampsTable(*g.ctx);
    EcritFocusInitial(*g.ctx);
    QStringList attendu{L("    On Error Resume Next")};
    if (!focus.isEmpty()) attendu << focus;
    QCOMPARE(g.prend(), attendu);
  }

  // The specific code is copied whole, without the blanks at its very ends;
  // a missing file writes nothing.
  void specificCodeCopiedWhole_data() {
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QStringList>("attendu");
    QTest::newRow("missing") << QByteArray() << QStringList{};
    QTest::newRow("surrounding blanks") << QByteArray("   \r\nSub Calcul ()\r\n  x = 1\r\nEnd Sub\r\n  ")
                                        << QStringList{L("\r\nSub Calcul ()\r\n  x = 1\r\nEnd Sub\r\n")};
    QByteArray grand;
    grand += "Sub Grand ()\r\n";
    for (int i = 0; grand.size() + 11 + 9 <= 70000; ++i) grand += QByteArray("    n = ") + QByteArray::number(i % 10) + "\r\n";
    grand += "End Sub\r\n";
    while (grand.size() < 70000) grand.insert(14, ' ');
    QCOMPARE(grand.size(), 70000);
    QTest::newRow("70000 bytes") << grand << QStringList{QString::fromLatin1(grand)};
  }
  void specificCodeCopiedWhole() {
    QFETCH(QByteArray, contenu);
    QFETCH(QStringList, attendu);
    QTemporaryDir dossier;
    Generation g;
    g.ctx->dossierSortie = dossier.path();
    g.ctx->CheminSpec = QStringLiteral("Gclients.spc");
    if (!contenu.isNull()) QVERIFY(EnvironnementTest::ecritOctets(dossier.filePath(QStringLiteral("Gclients.spc")), contenu));
    CopieFichierSpec(*g.ctx);
    QCOMPARE(g.prend(), attendu);
  }

  // A text built from a list of fields: one line while it fits in the
  // 1,023 characters Visual Basic reads, else successive assignments that
  // each fit and together build the same text; a literal too long for a
  // line is cut between its characters, never inside a doubled quote.
  void longTextsBuiltInPieces_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<int>("lignes");
    const auto chaine = [](int n, const QString &terme, const QString &op) {
      QStringList t;
      for (int i = 0; i < n; ++i) t << terme.arg(i);
      return t.join(op);
    };
    QTest::newRow("a short selection, as it was")
        << u"\"select * from T where K = \" + SqlTexte$(texte0.Text)"_s << 1;
    QTest::newRow("a row of 61 inputs") << chaine(61, u"texte%1"_s, u" & Chr$(9) & "_s) << 2;
    QTest::newRow("a key of 20 parts")
        << u"\"select * from LONGUE where \" + "_s +
               chaine(20, u"\"PARTIE_CLE_NUM%1 = \" + SqlTexte$(PartieCle$(Param, %1)) + \" and \""_s, u" + "_s)
        << 2;
    QTest::newRow("a literal of 2,500 characters with quotes")
        << u"\""_s + QString(600, u'a') + u"\"\""_s + QString(1900, u'b') + u"\""_s << 3;
  }
  void longTextsBuiltInPieces() {
    QFETCH(QString, expression);
    QFETCH(int, lignes);
    const QStringList l = assignationVB(u"    "_s, u"sql$"_s, expression);
    QCOMPARE(l.size(), lignes);
    // The first line's head, then each further line's, before its operator.
    const QString tete = u"    sql$ = "_s;
    const QString suite = tete + u"sql$"_s;
    QVERIFY2(l.first().startsWith(tete), qPrintable(l.first()));
    // The text the lines build: the first line's expression, then what
    // each further line adds (each literal cut joined again).
    QString construite = l.first().mid(tete.size());
    for (const QString &ligne : l.mid(1)) {
      QVERIFY2(ligne.startsWith(suite + u" + "_s) || ligne.startsWith(suite + u" & "_s), qPrintable(ligne));
      construite += ligne.mid(suite.size());
    }
    for (const QString &ligne : l) QVERIFY2(ligne.size() <= 1023, qPrintable(QString::number(ligne.size())));
    QCOMPARE(construite.remove(u"\" + \""_s), QString(expression).remove(u"\" + \""_s));
    // A statement on the text: unchanged when it fits, else on buf$.
    const QStringList ajout = instructionVB(u"    "_s, u"grille.AddItem "_s, expression, QString(), u"buf$"_s);
    QCOMPARE(ajout.size(), lignes == 1 ? 1 : lignes + 1);
    QCOMPARE(ajout.last(), lignes == 1 ? u"    grille.AddItem "_s + expression : u"    grille.AddItem buf$"_s);
  }
};

ZO_TEST_GUILESS_MAIN(TstVbChampsCode)
#include "tst_vbchamps_code.moc"
