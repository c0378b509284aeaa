// The field list and the field controls of the generated management
// screens: the selection and numbering of a table's fields, the column
// layout (single-record form), the grid's input row, added fields and the
// linked tables' Data controls and lookup labels. Expected blocks are
// written by hand from the form-file rules, not taken from the program.

#include <QTemporaryDir>
#include <QTest>

#include "attachements.h"
#include "environnement.h"
#include "outilsvbchamps.h"
#include "principal.h"
#include "vbchamps.h"

using namespace zo;
using namespace zo::proto;
using namespace zo::test;
using namespace Qt::StringLiterals;

namespace {

// Position counts here as much as content: the index of a name in this list is the number that
// appears in the control names, so the third name goes with texte2, Etiquette2 or Box2. The names
// are trimmed so that they compare equal to plain literals.
QStringList noms(const ModeleTraitement &m) {
  QStringList l;
  for (int i = 0; i < m.champs.nombre(); ++i) l << Trim(m.champ(i).nom);
  return l;
}

// The sales model: ARTICLE (identifier, a foreign key to FAMILLE, a long
// text, a price), FAMILLE (identifier, label) and CLIENT.
void remplitVentes(ModeleTraitement &m) {
  // The arguments of attribut are table, kind, column, type and size. Kind A is an identifier
  // column, B a foreign key, C plus a number a plain column. A foreign key is tied to its table by
  // the column name: ARTICLE.code_fam finds FAMILLE because FAMILLE has a kind A column called
  // code_fam. FAMILLE's first plain column, libelle, then becomes the lookup label. CLIENT is
  // referred to by nothing in ARTICLE, so none of its columns may turn up in the expected blocks.
  for (const QString &l : {attribut("CLIENT", "A", "code_cli", "Char", "6"), attribut("CLIENT", "C001", "nom_client", "Char", "30"),
                           attribut("FAMILLE", "A", "code_fam", "Char", "4"), attribut("FAMILLE", "C002", "libelle", "Char", "20"),
                           attribut("ARTICLE", "A", "ref", "Char", "8"), attribut("ARTICLE", "B", "code_fam", "Char", "4"),
                           attribut("ARTICLE", "C003", "designation", "Char", "256"),
                           attribut("ARTICLE", "C004", "prix", "Dbl ", "")})
    m.attrs.ajoute(l);
  m.id.ajoute(identifiant("CLIENT", "code_cli"));
  m.id.ajoute(identifiant("FAMILLE", "code_fam"));
  m.id.ajoute(identifiant("ARTICLE", "ref"));
}

// The controls of the ARTICLE rows, flat look, Visual Basic 3.
QStringList articlePlatVb3() {
  // Captions stand at Left 240 and are 2000 wide, so inputs start at 2240. Rows step down by 300
  // (400, 700, 1000) and an input sits 45 above its caption (400 gives 355). Widths are 203 a
  // character: ref with 8 gives 1624, code_fam with 4 gives 812, and its combo box 812 + 360 =
  // 1172. The lookup label starts 2620 right of the input (4860) and the Data control right after
  // its 2000 (6860). TabIndex runs on from 0 to 10 over all rows, and the Data control takes none.
  return {L("   Begin Label Etiquette0 "), u"      AutoSize        =   -1  'True"_s,
          u"      Caption         =   \"Ref :\""_s, u"      Height          =   195"_s,
          u"      Left            =   240"_s, u"      TabIndex        =   0"_s, u"      Top             =   400"_s,
          u"      Width           =   2000"_s, L("   End"), L("   Begin TextBox texte0 "),
          u"      DataField       =   \"ref\""_s, u"      DataSource      =   \"ARTICLE\""_s,
          u"      Height          =   285"_s, u"      Left            =   2240"_s, u"      TabIndex        =   1"_s,
          u"      Top             =   355"_s, u"      MaxLength       =   8"_s, u"      Width           =   1624"_s,
          L("      Visible         =  False"), L("   End"), L("   Begin Label Clef0 "),
          u"      AutoSize        =   0  'False"_s, u"      BorderStyle     =   1  'Trait fin continu"_s,
          u"      DataField       =   \"ref\""_s, u"      DataSource      =   \"ARTICLE\""_s,
          u"      Height          =   285"_s, u"      Left            =   2240"_s, u"      TabIndex        =   2"_s,
          u"      Top             =   355"_s, u"      Width           =   1624"_s, L("   End"),
          L("   Begin Label Etiquette1 "), u"      AutoSize        =   -1  'True"_s,
          u"      Caption         =   \"Code fam :\""_s, u"      Height          =   195"_s,
          u"      Left            =   240"_s, u"      TabIndex        =   3"_s, u"      Top             =   700"_s,
          u"      Width           =   2000"_s, L("   End"), L("   Begin TextBox texte1 "),
          u"      DataField       =   \"code_fam\""_s, u"      DataSource      =   \"ARTICLE\""_s,
          u"      Height          =   285"_s, u"      Left            =   2240"_s, u"      TabIndex        =   4"_s,
          u"      Top             =   655"_s, u"      MaxLength       =   4"_s, u"      Width           =   812"_s,
          L("      Visible         =  False"), L("   End"), L("   Begin ComboBox Box1 "),
          u"      Height          =   285"_s, u"      Left            =   2240"_s, u"      TabIndex        =   5"_s,
          u"      Top             =   655"_s, u"      Width           =   1172"_s, L("   End"),
          L("   Begin Label libelle1 "), u"      AutoSize        =   0  'False"_s,
          u"      BorderStyle     =   1  'Trait"_s, u"      Caption         =   \"\""_s,
          u"      DataField       =   \"libelle\""_s, u"      DataSource      =   \"FAMILLE\""_s,
          u"      Height          =   285"_s, u"      Left            =   4860"_s, u"      Top             =   655"_s,
          u"      TabIndex        =   6"_s, u"      Width           =   2000"_s, L("   End"),
          L("   Begin Data FAMILLE"), u"      Caption         =   \"FAMILLE\""_s, u"      Connect         =   \"\""_s,
          u"      DatabaseName    =   \"C:\\APPLI\\stock.mdb\""_s, u"      Exclusive       =   0   'False"_s,
          u"      Height          =   270"_s, u"      Options         =   0"_s,
          u"      ReadOnly        =   0   'False"_s, u"      RecordSource    =   \"FAMILLE\""_s,
          u"      Left            =   6860"_s, u"      Top             =   655"_s,
          u"      Visible         =   0   'False"_s, u"      Width           =   2115"_s, L("   End"),
          L("   Begin Label Etiquette2 "), u"      AutoSize        =   -1  'True"_s,
          u"      Caption         =   \"Designation :\""_s, u"      Height          =   195"_s,
          u"      Left            =   240"_s, u"      TabIndex        =   7"_s, u"      Top             =   1000"_s,
          u"      Width           =   2000"_s, L("   End"), L("   Begin TextBox texte2 "),
          u"      DataField       =   \"designation\""_s, u"      DataSource      =   \"ARTICLE\""_s,
          u"      Height          =   705"_s, L("      MultiLine       = -1          'True"),
          L("      ScrollBars      = 2         'Verticale"), u"      Left            =   2240"_s,
          u"      TabIndex        =   8"_s, u"      Top             =   955"_s, u"      Width           =   5000"_s,
          L("   End"),
          // The multi-line input above moved this row down by 380.
          L("   Begin Label Etiquette3 "), u"      AutoSize        =   -1  'True"_s,
          u"      Caption         =   \"Prix :\""_s, u"      Height          =   195"_s,
          u"      Left            =   240"_s, u"      TabIndex        =   9"_s, u"      Top             =   1680"_s,
          u"      Width           =   2000"_s, L("   End"), L("   Begin MaskEdBox texte3 "),
          u"      DataField       =   \"prix\""_s,
          u"      DataSource      =   \"ARTICLE\""_s, u"      Height          =   285"_s,
          u"      Left            =   2240"_s, u"      TabIndex        =   10"_s, u"      Top             =   1635"_s,
          u"      MaxLength       =   24"_s, u"      Width           =   3654"_s, L("   End")};
}

// Gives the opening lines of a panel without its End, because the row's controls are nested inside
// it: the caller appends them and then closes the panel with an End of its own. The _extenty value
// is handed in with the height instead of being computed, so the two must be changed together (365
// goes with 635, 785 with 1376). The panel around a check box lists Height, Left and TabIndex in
// another order, so those expected blocks are spelled out and do not use this helper.
QStringList panneau(const char *nom, const char *legende, int tab, int haut, int hauteur, int extenty) {
  return {QStringLiteral("   Begin Threed.SSPanel %1 ").arg(QString::fromUtf8(nom)),
          u"      Alignment       =   1   'Left Justify - MIDDLE"_s,
          u"      Font3D          =   1   'Raided w/light shading"_s,
          u"      BackColor       =   &H00C0C0C0&"_s,
          u"      Caption         =   \""_s + QString::fromUtf8(legende) + u'"',
          u"      TabIndex        =   "_s + QString::number(tab),
          u"      Left            =   240"_s,
          u"      Height          =   "_s + QString::number(hauteur),
          u"      Top             =   "_s + QString::number(haut),
          u"      Width           =   7155"_s,
          u"      _version        =   65536"_s,
          u"      _extentx        =   12621"_s,
          u"      _extenty        =   "_s + QString::number(extenty),
          u"      _stockprops     =   15"_s};
}

// The same rows, 3-D look, Visual Basic 4: every row's controls inside its
// panel, at fixed places in it.
QStringList articleTroisDVb4() {
  // Panels are stacked without a gap, from Top 465 on: 465 + 365 = 830, 830 + 365 = 1195. Left and
  // Top of the nested controls are relative to the panel, hence the constant 2000 and 40 in rows
  // at different heights. The two End lines in a row close the last control and then the panel.
  // TabIndex takes the same values, 0 to 10, as in the flat look, the panel standing in for the
  // caption label.
  QStringList l = panneau("Etiquette0", "Ref :", 0, 465, 365, 635);
  l << L("   Begin VB.TextBox texte0 ") << u"      DataField       =   \"ref\""_s
    << u"      DataSource      =   \"ARTICLE\""_s << u"      Height          =   285"_s
    << u"      Left            =   2000"_s << u"      TabIndex        =   1"_s << u"      Top             =   40"_s
    << u"      MaxLength       =   8"_s << u"      Width           =   1624"_s << L("      Visible         =  False")
    << L("   End") << L("   Begin VB.Label Clef0 ") << u"      AutoSize        =   0  'False"_s
    << u"      BorderStyle     =   1  'Trait fin continu"_s << u"      DataField       =   \"ref\""_s
    << u"      DataSource      =   \"ARTICLE\""_s << u"      Height          =   285"_s
    << u"      Left            =   2000"_s << u"      TabIndex        =   2"_s << u"      Top             =   40"_s
    << u"      Width           =   1624"_s << L("   End") << L("   End");
  // Inside the panel the offsets of the flat look hold from the new origin: the lookup label is at
  // 2000 + 2620 = 4620 and the hidden Data control at 4620 + 2000 = 6620. The combo box lies
  // exactly over the hidden text box, at the same Left and Top.
  l << panneau("Etiquette1", "Code fam :", 3, 830, 365, 635);
  l << L("   Begin VB.TextBox texte1 ") << u"      DataField       =   \"code_fam\""_s
    << u"      DataSource      =   \"ARTICLE\""_s << u"      Height          =   285"_s
    << u"      Left            =   2000"_s << u"      TabIndex        =   4"_s << u"      Top             =   40"_s
    << u"      MaxLength       =   4"_s << u"      Width           =   812"_s << L("      Visible         =  False")
    << L("   End") << L("   Begin VB.ComboBox Box1 ") << u"      Height          =   285"_s
    << u"      Left            =   2000"_s << u"      TabIndex        =   5"_s << u"      Top             =   40"_s
    << u"      Width           =   1172"_s << L("   End") << L("   Begin VB.Label libelle1 ")
    << u"      AutoSize        =   0  'False"_s << u"      BorderStyle     =   1  'Trait"_s
    << u"      Caption         =   \"\""_s << u"      DataField       =   \"libelle\""_s
    << u"      DataSource      =   \"FAMILLE\""_s << u"      Height          =   285"_s
    << u"      Left            =   4620"_s << u"      Top             =   40"_s << u"      TabIndex        =   6"_s
    << u"      Width           =   2000"_s << L("   End") << L("   Begin VB.Data FAMILLE")
    << u"      Caption         =   \"FAMILLE\""_s << u"      Connect         =   \"\""_s
    << u"      DatabaseName    =   \"C:\\APPLI\\stock.mdb\""_s << u"      Exclusive       =   0   'False"_s
    << u"      Height          =   270"_s << u"      Options         =   0"_s
    << u"      ReadOnly        =   0   'False"_s << u"      RecordSource    =   \"FAMILLE\""_s
    << u"      Left            =   6620"_s << u"      Top             =   40"_s
    << u"      Visible         =   0   'False"_s << u"      Width           =   2115"_s << L("   End") << L("   End");
  // The multi-line input is 705 high where a single-line one is 285, that is 420 more, and the
  // panel grows by as much: 365 + 420 = 785. The next panel therefore starts at 1195 + 785 = 1980,
  // written below as 1615 + 365.
  l << panneau("Etiquette2", "Designation :", 7, 1195, 785, 1376);
  l << L("   Begin VB.TextBox texte2 ") << u"      DataField       =   \"designation\""_s
    << u"      DataSource      =   \"ARTICLE\""_s << u"      Height          =   705"_s
    << L("      MultiLine       = -1          'True") << L("      ScrollBars      = 2         'Verticale")
    << u"      Left            =   2000"_s << u"      TabIndex        =   8"_s << u"      Top             =   40"_s
    << u"      Width           =   5000"_s << L("   End") << L("   End");
  // The multi-line panel above added 420.
  l << panneau("Etiquette3", "Prix :", 9, 1615 + 365, 365, 635);
  // In Visual Basic 4 the masked edit box has lines that its Visual Basic 3 form lacks: BackColor
  // and BorderStyle before the binding, and _version to _stockprops just before Width. Their place
  // among the other lines is part of what is expected.
  l << L("   Begin MsMask.MaskEdBox texte3 ") << L("      BackColor = -2147483643") << u"      BorderStyle     =   1"_s
    << u"      DataField       =   \"prix\""_s
    << u"      DataSource      =   \"ARTICLE\""_s << u"      Height          =   285"_s
    << u"      Left            =   2000"_s << u"      TabIndex        =   10"_s << u"      Top             =   40"_s
    << u"      MaxLength       =   24"_s << u"      _version        =   65536"_s << u"      _extentx        =   2646"_s
    << u"      _extenty        =   503"_s << u"      _stockprops     =   109"_s << u"      Width           =   3654"_s
    << L("   End") << L("   End");
  return l;
}

// The lines of the control block that opens with `debut`, up to its End.
QStringList bloc(const QStringList &lignes, const QString &debut) {
  // The opening line must match whole, including the blank that ends most Begin lines; the Data
  // controls have no such blank. An absent control gives an empty list, which callers use to check
  // that a control was not written.
  const qsizetype i = lignes.indexOf(debut);
  if (i < 0) return {};
  QStringList b;
  for (qsizetype k = i; k < lignes.size(); ++k) {
    b << lignes.at(k);
    // Trimming makes the End of a nested, further indented control count as well. For a 3-D panel
    // the block thus stops at the End of the first control inside it, and holds the panel's own
    // lines followed by that control's.
    if (lignes.at(k).trimmed() == QLatin1String("End")) break;
  }
  return b;
}

// Builds the exact start of a property line: six blanks, the name padded to 16, then the equals
// sign. A line with other spacing is not found, which is the case of Format (padded to 15) and of
// BackColor = -2147483643, so the tests look for those two by their text. The first match wins; in
// a panel's block that is the panel's own property, since its lines come before those of the
// nested control. Quotes and trailing remarks stay in the result.
QString valeur(const QStringList &bloc, const char *nom) {
  const QString tete = QString(6, QLatin1Char(' ')) + QString::fromUtf8(nom).leftJustified(16) + QLatin1Char('=');
  for (const QString &l : bloc)
    if (l.startsWith(tete)) return l.mid(tete.size()).trimmed();
  // A marker of its own keeps a missing line apart from a property that is present but empty.
  return QStringLiteral("<none>");
}

}  // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot of the same name
// ending in _data. Tests that need a model build their own Generation, so nothing carries over
// between them. The usual order is: fill attrs, id and sousmenus, choose IndexTransaction, call
// SelectChampsTable to fill m.champs, then let a ChampsEcran write the controls and fetch the
// lines with g.prend(). The ChampsEcran keeps the layout state in MiseEnPage between its calls, so
// calls that continue one another must use the same object.
class TstVbChamps : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Runs the selection four times on one model: two transactions on the same table, then one
  // without a table and one whose table does not exist. Using a single Generation is what shows
  // that each selection replaces the list left by the one before.
  void fieldListIsTheTablesLinesInTheirSortedOrder() {
    Generation g;
    ModeleTraitement &m = g.modele;
    // Plain attributes are numbered over the whole model; the identifiers
    // of COMMANDE are compound.
    for (const QString &l : {attribut("CLIENT", "A", "code_cli", "Char", "6"), attribut("CLIENT", "C001", "nom", "Char", "30"),
                             attribut("COMMANDE", "A", "numero", "Long"), attribut("COMMANDE", "A", "ligne", "Int "),
                             attribut("COMMANDE", "C002", "qte", "Int "), attribut("COMMANDE", "B", "ref_art", "Char", "8"),
                             attribut("COMMANDE", "C003", "date_cde", "Date"), attribut("COMMANDE", "B", "code_cli", "Char", "6"),
                             attribut("COMMANDE", "C004", "avoir", "Bool")})
      m.attrs.ajoute(l);
    // The table name is written with surrounding blanks and in other letter cases than COMMANDE in
    // the attribute lines; both spellings must still select it. The M flag of the second
    // transaction must make no difference to the list.
    m.sousmenus.ajoute(transaction("CDE1", " commande "));
    m.sousmenus.ajoute(transaction("CDE2", "Commande", "M"));
    m.sousmenus.ajoute(transaction("VIDE", ""));
    m.sousmenus.ajoute(transaction("ZZ", "TABLE_X"));
    // Kind comes first: A, then B, then C. Within A and B the order is by name, so ligne precedes
    // numero although it was added later. Plain columns follow their numbers, which puts qte
    // (C002) before date_cde (C003) against the alphabet.
    const QStringList attendu = {QStringLiteral("ligne"), QStringLiteral("numero"), QStringLiteral("code_cli"),
                                 QStringLiteral("ref_art"), QStringLiteral("qte"), QStringLiteral("date_cde"),
                                 QStringLiteral("avoir")};
    // The second pass starts with the seven names of the first still in the list; a selection that
    // appended would give fourteen.
    for (int t : {0, 1}) {
      g.ctx->IndexTransaction = t;
      SelectChampsTable(*g.ctx);
      QCOMPARE(noms(m), attendu);
      // After the call IndexChamp equals the number of attribute lines, nine here, while the list
      // has seven fields. It is therefore not a usable field position, and code that writes a
      // single field must set it first, as the grid tests do.
      QCOMPARE(g.ctx->IndexChamp, m.attrs.nombre());
      QCOMPARE(g.ctx->IndexTransaction, t);
    }
    // Each line is an unchanged copy of its attrs line.
    QCOMPARE(m.champs.at(0), attribut("COMMANDE", "A", "ligne", "Int "));
    // An empty or unknown table name has to leave an empty list. The list was full after the
    // previous loop, so this also shows that it is cleared when nothing matches.
    for (int t : {2, 3}) {
      g.ctx->IndexTransaction = t;
      SelectChampsTable(*g.ctx);
      QCOMPARE(m.champs.nombre(), 0);
    }
  }

  // The field numbers name the same fields as the events the attachment
  // window offers for the table, and a sub attached to an offered event is
  // called from the handler of that field alone.
  void fieldNumbersAgreeWithOfferedEvents() {
    // The columns are added out of order, with the table spelled Client in the model and CLIENT in
    // the transaction. CLIENTELE begins with the same letters and must contribute nothing, so the
    // table name has to be compared whole. AGENCE is there to give code_ag a table to point to.
    Generation g;
    ModeleTraitement &m = g.modele;
    for (const QString &l : {attribut("Client", "C003", "nom", "Char", "30"), attribut("AGENCE", "A", "code_ag", "Char", "4"),
                             attribut("Client", "A", "num", "Long"), attribut("Client", "B", "code_ag", "Char", "4"),
                             attribut("CLIENTELE", "C001", "x", "Char", "4"), attribut("Client", "C004", "ville", "Char", "20"),
                             attribut("Client", "B", "agent", "Int ")})
      m.attrs.ajoute(l);
    m.sousmenus.ajoute(transaction("CLIENTS", " CLIENT"));
    m.TitreTransactionCourante = QStringLiteral("CLIENTS");
    // The offered events are asked for before SelectChampsTable is called, so they cannot have
    // been read from the field list they are compared with. They depend on the transaction title
    // set just above.
    const QStringList offerts = EvenementsChamps(m);
    SelectChampsTable(*g.ctx);
    QStringList attendus;
    // Builds the expected offers from the field numbers. A foreign key with a table gets two
    // events, its list's click first: code_ag is field 2 and gives Box2_Click (code_ag), then
    // Texte2_Change (code_ag). The other fields give a single Change event.
    for (int n = 0; n < m.champs.nombre(); ++n) {
      const QString attr = QStringLiteral(" (") + Trim(m.champ(n).nom) + QLatin1Char(')');
      // agent names no table: a plain field, offered no list event.
      if (m.champ(n).lettreGenre() == QLatin1Char('B') && attr != L(" (agent)"))
        attendus << QStringLiteral("Box%1_Click").arg(n) + attr;
      attendus << QStringLiteral("Texte%1_Change").arg(n) + attr;
    }
    QCOMPARE(offerts, attendus);
    // Spells the order out as well, because the loop above takes its numbers from the list itself
    // and would follow any order it was in.
    QCOMPARE(noms(m), (QStringList{L("num"), L("agent"), L("code_ag"), L("nom"), L("ville")}));
    for (int i = 0; i < offerts.size(); ++i)
      m.att.ajoute(attache("CLIENTS", qPrintable(QStringLiteral("Sub%1").arg(i)), qPrintable(offerts.at(i))));
    // The offer is cut at its first blank, so Box2_Click (code_ag) becomes the bare handler name
    // Box2_Click. Since a different sub is attached to every offer, the single line expected back
    // proves that a handler calls its own sub and none of the others.
    for (int i = 0; i < offerts.size(); ++i) {
      EcritAttachements(*g.ctx, offerts.at(i).section(QLatin1Char(' '), 0, 0));
      QCOMPARE(g.prend(), QStringList{QStringLiteral("    Sub%1").arg(i)});
    }
  }

  // The rule behind the rows: outer blanks go, underscores become blanks, the first character is
  // put in upper case and a blank and colon are added. In _code the first character is the
  // underscore, so the c after it stays small and the caption starts with a blank. The remaining
  // letters keep their case, and the accented row needs an upper-casing that goes beyond ASCII.
  void captions_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("legende");
    QTest::newRow("underscore") << "nom_client      " << "Nom client :";
    QTest::newRow("leading underscore") << "_code" << " code :";
    QTest::newRow("accented first letter") << "état_stock" << "État stock :";
    QTest::newRow("upper case kept") << "CODE_CLI" << "CODE CLI :";
    QTest::newRow("one letter") << "x" << "X :";
  }
  void captions() {
    QFETCH(QString, nom);
    QFETCH(QString, legende);
    QCOMPARE(legendeChamp(nom), legende);
  }

  // The column layout of one table, whole, in the two looks.
  void columnLayoutGolden_data() {
    // The version string picks the class names (300 for Visual Basic 3, 432 for 4) and the flag 3
    // picks the 3-D look. The model is the same for both rows, so the two expected lists can be
    // compared row by row.
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("drapeaux");
    QTest::addColumn<QStringList>("attendu");
    QTest::newRow("flat VB3") << "300" << "" << articlePlatVb3();
    QTest::newRow("3-D VB4") << "432" << "3" << articleTroisDVb4();
  }
  void columnLayoutGolden() {
    QFETCH(QString, version);
    QFETCH(QString, drapeaux);
    QFETCH(QStringList, attendu);
    Generation g(qPrintable(version));
    remplitVentes(g.modele);
    g.modele.sousmenus.ajoute(transaction("ARTICLES", "article", qPrintable(drapeaux)));
    SelectChampsTable(*g.ctx);
    ChampsEcran e(*g.ctx);
    e.MiseEnPage.HautCourant = 9999;  // reset by EcritChampsTable
    // A leftover tab order must be dropped as well: the expected blocks start again at TabIndex 0,
    // not 50.
    e.MiseEnPage.OrdreTab = 50;
    e.EcritChampsTable();
    COMPARE_LIGNES(g.prend(), attendu);
    // One lookup label was written, libelle1; the other three fields are not foreign keys and
    // leave the counter alone.
    QCOMPARE(e.MiseEnPage.CompteurLiens, 1);
  }

  // The input of one field by type, in both looks and versions, for an
  // identifier, a foreign key and a plain attribute: the values of the
  // type table (Format, MaxLength, Width, Height).
  void columnInputByType_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("taille");
    QTest::addColumn<bool>("masque");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("maxLength");
    QTest::addColumn<QString>("largeur");
    QTest::addColumn<bool>("multiLigne");
    const QString aucun = QStringLiteral("<none>");
    // An empty maxLength or largeur means that no such line is expected, and the loop below turns
    // it into the marker returned by valeur. An empty format means no Format line.
    struct Cas {
      const char *nom, *type, *taille;
      bool masque;
      const char *format, *maxLength, *largeur;
      bool multi;
    };
    // Text widths are 203 a character up to a ceiling of 5000: 10 gives 2030, while 30 would give
    // 6090 and is cut to 5000. MaxLength repeats the size below 255 and is left out from 255 on,
    // and 256 is the first size here that turns multi-line. A Num has a MaxLength of 21 whatever
    // its size, but a width taken from it (5 gives 1015). An unknown type gets a bare text box
    // with neither line. Types come in mixed case on purpose.
    const Cas cas[] = {{"Char 30", "Char", "30", false, "", "30", "5000", false},
                       {"Char 10", "Char", "10", false, "", "10", "2030", false},
                       {"Char 255", "Char", "255", false, "", "", "5000", false},
                       {"Char 256", "CHAR", "256", false, "", "", "5000", true},
                       {"Num 5", "Num ", "5", false, "", "21", "1015", false},
                       {"Int", "Int ", "", true, "\"#,##0;-#,##0\"", "7", "1218", false},
                       {"Long", "long", "", true, "\"#,##0;-#,##0\"", "14", "2030", false},
                       {"Real", "Real", "", true, "", "16", "2436", false},
                       {"Dbl", "DBL ", "", true, "", "24", "3654", false},
                       {"Date", "Date", "", true, "\"dd/mm/yyyy\"", "", "1624", false},
                       {"unknown type", "Memo", "", false, "", "", "", false}};
    // Testing the first character of the C string tells an empty entry from a filled one.
    for (const Cas &c : cas)
      QTest::newRow(c.nom) << c.type << c.taille << c.masque << QString::fromUtf8(c.format)
                           << (*c.maxLength ? QString::fromUtf8(c.maxLength) : aucun)
                           << (*c.largeur ? QString::fromUtf8(c.largeur) : aucun) << c.multi;
  }
  void columnInputByType() {
    QFETCH(QString, type);
    QFETCH(QString, taille);
    QFETCH(bool, masque);
    QFETCH(QString, format);
    QFETCH(QString, maxLength);
    QFETCH(QString, largeur);
    QFETCH(bool, multiLigne);
    // Each data row is run in twelve combinations: two versions, two looks and three kinds. A
    // fresh Generation is made every time, inside the loops, so that the model holds a single
    // version of FICHE. The first failing check ends the function, and the remaining combinations
    // of that row are then not run.
    for (const char *version : {"300", "416"})
      for (const char *drapeaux : {"", "3"})
        for (const char *genre : {"A", "B", "C001"}) {
          // Names the combination in the messages of the QVERIFY2 checks. QCOMPARE does not print
          // it, so a failed comparison has to be placed by its values.
          const QString cas = QStringLiteral("%1 %2 %3").arg(QString::fromUtf8(version), QString::fromUtf8(drapeaux),
                                                              QString::fromUtf8(genre));
          const bool vb4 = *version == '4';
          const bool relief = *drapeaux == '3';
          Generation g(version);
          ModeleTraitement &m = g.modele;
          m.attrs.ajoute(attribut("FICHE", genre, "champ", qPrintable(type), qPrintable(taille)));
          // REF has an identifier column with the same name as the tested field, which lets the B
          // pass find a table. Without it the foreign key would be treated as a plain field, with
          // no combo box, and the checks on Box0 would fail. Its libelle column supplies the
          // lookup label.
          m.attrs.ajoute(attribut("REF", "A", "champ", "Char", "4"));
          m.attrs.ajoute(attribut("REF", "C001", "libelle", "Char", "20"));
          m.id.ajoute(identifiant("REF", "champ"));
          m.sousmenus.ajoute(transaction("FICHES", "FICHE", drapeaux));
          SelectChampsTable(*g.ctx);
          ChampsEcran e(*g.ctx);
          e.EcritChampsTable();
          const QStringList lignes = g.prend();
          // Visual Basic 4 puts the library name before the class, VB for the built-in controls
          // and MsMask for the masked edit box.
          const QString classe = masque ? (vb4 ? QStringLiteral("MsMask.MaskEdBox") : QStringLiteral("MaskEdBox"))
                                        : (vb4 ? QStringLiteral("VB.TextBox") : QStringLiteral("TextBox"));
          const QStringList saisie = bloc(lignes, QStringLiteral("   Begin %1 texte0 ").arg(classe));
          QVERIFY2(!saisie.isEmpty(), qPrintable(cas));
          // A Real and a Double are shown as typed, and so is a foreign
          // key's hidden input, whose text its combo box takes.
          const bool avecFormat = !format.isEmpty() && qstrcmp(genre, "B") != 0;
          // Filtering by text is needed because the equals sign of this line stands one column to
          // the left of where valeur expects it. Comparing the whole filtered list also checks
          // that the line is written once at most.
          QCOMPARE(saisie.filter(QStringLiteral("Format")),
                   avecFormat ? QStringList{QStringLiteral("      Format         =    ") + format} : QStringList());
          QCOMPARE(valeur(saisie, "MaxLength"), maxLength);
          QCOMPARE(valeur(saisie, "Width"), largeur);
          QCOMPARE(valeur(saisie, "Height"), multiLigne ? QStringLiteral("705") : QStringLiteral("285"));
          QCOMPARE(saisie.contains(QStringLiteral("      MultiLine       = -1          'True")), multiLigne);
          // Inside a panel the position is relative to it: 240 for the panel plus 2000 gives the
          // 2240 of the flat look.
          QCOMPARE(valeur(saisie, "Left"), relief ? QStringLiteral("2000") : QStringLiteral("2240"));
          // The Visual Basic 4 masked edit box's own lines.
          QCOMPARE(saisie.contains(QStringLiteral("      BackColor = -2147483643")), masque && vb4);
          QCOMPARE(valeur(saisie, "_extenty"), masque && vb4 ? QStringLiteral("503") : QStringLiteral("<none>"));
          // The kind's controls: the key label or the combo box, as wide as
          // the input (the combo 360 more).
          const QString label = vb4 ? QStringLiteral("VB.Label") : QStringLiteral("Label");
          const QString combo = vb4 ? QStringLiteral("VB.ComboBox") : QStringLiteral("ComboBox");
          const QStringList clef = bloc(lignes, QStringLiteral("   Begin %1 Clef0 ").arg(label));
          const QStringList box = bloc(lignes, QStringLiteral("   Begin %1 Box0 ").arg(combo));
          // The three kinds exclude one another: A has a key label and no combo box, B the
          // reverse, C neither. With A and B the text box is hidden, because the label or the
          // combo box is what the user sees in its place.
          QCOMPARE(!clef.isEmpty(), *genre == 'A');
          QCOMPARE(!box.isEmpty(), *genre == 'B');
          QCOMPARE(saisie.contains(QStringLiteral("      Visible         =  False")), *genre != 'C');
          if (*genre == 'A') QCOMPARE(valeur(clef, "Width"), largeur);
          // The input of an unknown type has no Width line, which counts as 0, so its combo box is
          // 360 wide.
          if (*genre == 'B')
            QCOMPARE(valeur(box, "Width"), QString::number((largeur == QLatin1String("<none>") ? 0 : largeur.toInt()) + 360));
          // Begin and End lines balance, so nothing is left open.
          int profondeur = 0;
          // The depth is checked after every line and again at the end: a negative value reveals
          // an End before its Begin, which a plain count of both would miss, and a final value
          // above zero a control left open.
          for (const QString &l : lignes) {
            if (l.trimmed().startsWith(QLatin1String("Begin "))) ++profondeur;
            if (l.trimmed() == QLatin1String("End")) --profondeur;
            QVERIFY2(profondeur >= 0, qPrintable(cas));
          }
          QVERIFY2(profondeur == 0, qPrintable(cas));
        }
  }

  // A Bool field is a check box whatever the letter case of its type.
  void checkBoxes_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("drapeaux");
    QTest::addColumn<QStringList>("attendu");
    // The flat check box carries its own caption, so there is no Etiquette control and the row
    // uses one TabIndex. It stands at the caption's Left, 240, and is 2200 wide, and its name
    // begins with a capital, Texte0, unlike texte0 of the other inputs.
    const QStringList plat = {L("   Begin CheckBox Texte0 "),
                              u"      DataField       =   \"actif\""_s,
                              u"      DataSource      =   \"CLIENT\""_s,
                              u"      Alignment       =   1  'Justifié à droite"_s,
                              u"      Caption         =   \"Actif :\""_s,
                              u"      Height          =   255"_s,
                              u"      Left            =   240"_s,
                              u"      TabIndex        =   0"_s,
                              u"      Top             =   400"_s,
                              u"      Value           =   0  'Non coché"_s,
                              u"      Width           =   2200"_s,
                              L("   End")};
    // Here the panel holds the caption and the check box inside has an empty one, so the row uses
    // two TabIndex values. The check box's properties are indented by nine blanks, but its
    // _version to _stockprops lines by six like those of the panel. That indentation is expected
    // as it stands.
    QStringList relief = {L("   Begin Threed.SSPanel Etiquette0 "),
                          u"      Alignment       =   1   'Left Justify - MIDDLE"_s,
                          u"      Font3D          =   1   'Raided w/light shading"_s,
                          u"      BackColor       =   &H00C0C0C0&"_s,
                          u"      Caption         =   \"Actif :\""_s,
                          u"      Height          =   365"_s,
                          u"      Left            =   240"_s,
                          u"      TabIndex        =   0"_s,
                          u"      Top             =   465"_s,
                          u"      Width           =   7155"_s,
                          u"      _version        =   65536"_s,
                          u"      _extentx        =   12621"_s,
                          u"      _extenty        =   635"_s,
                          u"      _stockprops     =   15"_s,
                          L("      Begin Threed.SSCheck Texte0 "),
                          u"         Font3D          =   1   'Raided w/light shading"_s,
                          u"         DataField       =   \"actif\""_s,
                          u"         DataSource      =   \"CLIENT\""_s,
                          u"         Alignment       =   0  'Justifié à gauche"_s,
                          u"         Caption         =   \"\""_s,
                          u"         Height          =   255"_s,
                          u"         Left            =   2000"_s,
                          u"         TabIndex        =   1"_s,
                          u"         Top             =   40"_s,
                          u"         Value           =   0  'Non coché"_s,
                          u"         Width           =   300"_s,
                          u"      _version        =   65536"_s,
                          u"      _extentx        =   2646"_s,
                          u"      _extenty        =   397"_s,
                          u"      _stockprops     =   78"_s,
                          L("      End"),
                          L("   End")};
    QStringList reliefVb3 = relief;
    reliefVb3[0] = L("   Begin SSPanel Etiquette0 ");
    reliefVb3[14] = L("      Begin SSCheck Texte0 ");
    // Positions 26 to 29 are the four extent lines of the check box; the later lines move up after
    // each removal, so the same index is used four times. This group must go before the one at 10
    // to 13: taking the panel's lines out first would shift the check box's to 22. The two Begin
    // lines are replaced earlier for the same reason, while the second is still at 14.
    for (int i = 0; i < 4; ++i) reliefVb3.removeAt(26);  // no extent lines
    // Four times position 10, for _version, _extentx, _extenty and _stockprops of the panel.
    reliefVb3.removeAt(10);
    reliefVb3.removeAt(10);
    reliefVb3.removeAt(10);
    reliefVb3.removeAt(10);
    QTest::newRow("Bool flat VB3") << "Bool" << "300" << "" << plat;
    // In the flat look the class name on the first line is the one difference between the
    // versions.
    QStringList platVb4 = plat;
    platVb4[0] = L("   Begin VB.CheckBox Texte0 ");
    QTest::newRow("BOOL flat VB4") << "BOOL" << "432" << "" << platVb4;
    QTest::newRow("bool 3-D VB4") << "bool" << "416" << "3" << relief;
    QTest::newRow("Bool 3-D VB3") << "Bool" << "300" << "3" << reliefVb3;
  }
  void checkBoxes() {
    QFETCH(QString, type);
    QFETCH(QString, version);
    QFETCH(QString, drapeaux);
    QFETCH(QStringList, attendu);
    Generation g(qPrintable(version));
    g.modele.attrs.ajoute(attribut("CLIENT", "C001", "actif", qPrintable(type)));
    g.modele.sousmenus.ajoute(transaction("CLIENTS", "CLIENT", qPrintable(drapeaux)));
    SelectChampsTable(*g.ctx);
    ChampsEcran e(*g.ctx);
    e.EcritChampsTable();
    COMPARE_LIGNES(g.prend(), attendu);
  }

  // The accented lines reach the form file in Windows-1252, CR LF.
  void checkBoxLinesReachTheFileInWindows1252() {
    // The folder and the file in it are removed when this object goes out of scope, so the bytes
    // have to be read before the test ends.
    QTemporaryDir dossier;
    Generation g("300");
    g.ctx->dossierSortie = dossier.path();
    g.modele.attrs.ajoute(attribut("CLIENT", "C001", "actif", "Bool"));
    g.modele.sousmenus.ajoute(transaction("CLIENTS", "CLIENT"));
    QVERIFY(g.ctx->ouvre(QStringLiteral("Gclients.frm")));
    SelectChampsTable(*g.ctx);
    ChampsEcran(*g.ctx).EcritChampsTable();
    // Closing comes before reading, so that whatever is still buffered has reached the file, and a
    // failure while writing can show up here instead of as a missing line further down.
    QVERIFY(g.ctx->ferme());
    const QByteArray octets = EnvironnementTest::litOctets(dossier.filePath(QStringLiteral("Gclients.frm")));
    // In Windows-1252 é is the single byte E9 and à is E0, where UTF-8 would give two bytes for
    // each. In a C++ literal a hexadecimal escape swallows any hexadecimal digits that follow it,
    // so \xe9 must be followed by something else, here a blank or a backslash. The bytes are
    // compared undecoded, which is how the CR LF endings are checked too.
    QVERIFY(octets.contains("      Alignment       =   1  'Justifi\xe9 \xe0 droite\r\n"));
    QVERIFY(octets.contains("      Value           =   0  'Non coch\xe9\r\n"));
  }

  // Added fields continue the column; SpEti<a> counts over the whole list.
  void addedFieldsInTheColumn_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("drapeaux");
    QTest::addColumn<QStringList>("attendu");
    // The table's single field has used the row at 400 and TabIndex 0 and 1, so qte comes at 700
    // with TabIndex 2. Its control bears the plain column name, with no number, and its caption is
    // SpEti1 because qte is at position 1 of the whole adds list. Num of size 4 gives MaxLength 21
    // and width 4 x 203 = 812. There is no DataField line, as an added field belongs to no table.
    QTest::newRow("flat VB3") << "300"
                              << ""
                              << QStringList{L("   Begin Label SpEti1 "),
                                             u"      AutoSize        =   -1  'True"_s,
                                             u"      Caption         =   \"Qte :\""_s,
                                             u"      Height          =   195"_s,
                                             u"      Left            =   240"_s,
                                             u"      TabIndex        =   2"_s,
                                             u"      Top             =   700"_s,
                                             u"      Width           =   2000"_s,
                                             L("   End"),
                                             L("   Begin TextBox qte "),
                                             u"      Height          =   285"_s,
                                             u"      Left            =   2240"_s,
                                             u"      TabIndex        =   3"_s,
                                             u"      Top             =   655"_s,
                                             u"      MaxLength       =   21"_s,
                                             u"      Width           =   812"_s,
                                             L("   End"),
                                             L("   Begin CheckBox vu_ok "),
                                             u"      Alignment       =   1  'Justifié à droite"_s,
                                             u"      Caption         =   \"Vu ok :\""_s,
                                             u"      Height          =   255"_s,
                                             u"      Left            =   240"_s,
                                             u"      TabIndex        =   4"_s,
                                             u"      Top             =   1000"_s,
                                             u"      Value           =   0  'Non coché"_s,
                                             u"      Width           =   2200"_s,
                                             L("   End")};
    // The panels go on below the one at 465: 830, then 1195. In this look the check box needs a
    // panel for its caption, so the number 2 of vu_ok becomes visible as SpEti2, whereas in the
    // flat look the check box has no SpEti control at all.
    QTest::newRow("3-D VB4")
        << "432"
        << "3"
        << (panneau("SpEti1", "Qte :", 2, 830, 365, 635)
            << L("   Begin VB.TextBox qte ") << u"      Height          =   285"_s
            << u"      Left            =   2000"_s << u"      TabIndex        =   3"_s
            << u"      Top             =   40"_s << u"      MaxLength       =   21"_s
            << u"      Width           =   812"_s << L("   End") << L("   End") << L("   Begin Threed.SSPanel SpEti2 ")
            << u"      Alignment       =   1   'Left Justify - MIDDLE"_s
            << u"      Font3D          =   1   'Raided w/light shading"_s << u"      BackColor       =   &H00C0C0C0&"_s
            << u"      Caption         =   \"Vu ok :\""_s << u"      Height          =   365"_s
            << u"      Left            =   240"_s << u"      TabIndex        =   4"_s
            << u"      Top             =   1195"_s << u"      Width           =   7155"_s
            << L("      Begin Threed.SSCheck vu_ok ") << u"         Font3D          =   1   'Raided w/light shading"_s
            << u"         Alignment       =   0  'Justifié à gauche"_s << u"         Caption         =   \"\""_s
            << u"         Height          =   255"_s << u"         Left            =   2000"_s
            << u"         TabIndex        =   5"_s << u"         Top             =   40"_s
            << u"         Value           =   0  'Non coché"_s << u"         Width           =   300"_s
            << L("      End") << L("   End"));
  }
  void addedFieldsInTheColumn() {
    QFETCH(QString, version);
    QFETCH(QString, drapeaux);
    QFETCH(QStringList, attendu);
    Generation g(qPrintable(version));
    ModeleTraitement &m = g.modele;
    m.attrs.ajoute(attribut("FICHE", "C001", "nom", "Char", "10"));
    m.sousmenus.ajoute(transaction("FICHES", "FICHE", qPrintable(drapeaux)));
    // Position 0 belongs to another transaction; "fiches" differs in case.
    m.adds.ajoute(ajout("AUTRE", "x", "Char", "3"));
    // These two are the fields to be written, at positions 1 and 2 of the list. Had the count run
    // over the transaction's own fields instead, qte would be SpEti0.
    m.adds.ajoute(ajout("FICHES", "qte", "Num ", "4"));
    m.adds.ajoute(ajout("FICHES", "vu_ok", "Bool"));
    // The title is compared with its letter case here, unlike table names in SelectChampsTable;
    // zzz must not appear in the output.
    m.adds.ajoute(ajout("fiches", "zzz", "Char", "3"));
    SelectChampsTable(*g.ctx);
    // The same ChampsEcran writes the table's fields and then the added ones, because the current
    // height and tab order that the first call leaves behind are where the second begins. The
    // lines of the first call are fetched and dropped, so that the comparison sees the added
    // fields alone.
    ChampsEcran e(*g.ctx);
    e.EcritChampsTable();
    g.prend();
    e.EcritChampSpEti();
    COMPARE_LIGNES(g.prend(), attendu);
  }

  // The grid: its input row (key left out), the added fields after it with
  // TabIndex from 0 again, and the key field at the top of the form.
  void gridRow() {
    Generation g("432");
    ModeleTraitement &m = g.modele;
    // In sorted order the fields are num 0, code_fam 1, note 2, texte 3, ok 4 and mt 5. The row
    // leaves num out, yet the numbers in the control names are not closed up: the first control is
    // texte1.
    for (const QString &l : {attribut("LIGNE", "A", "num", "Long"), attribut("LIGNE", "B", "code_fam", "Char", "4"),
                             attribut("LIGNE", "C001", "note", "Char", "10"), attribut("LIGNE", "C002", "texte", "Char", "254"),
                             attribut("LIGNE", "C003", "ok", "Bool"), attribut("LIGNE", "C004", "mt", "Dbl "),
                             attribut("FAMILLE", "A", "code_fam", "Char", "4"),
                             attribut("FAMILLE", "C005", "libelle", "Char", "20")})
      m.attrs.ajoute(l);
    m.id.ajoute(identifiant("FAMILLE", "code_fam"));
    // The last argument names the key column in capitals while the model has num; it must be
    // recognised all the same, otherwise texte0 would appear in the row.
    m.sousmenus.ajoute(transaction("GRILLE", "LIGNE", "M", "Gestion", "", "NUM"));
    m.adds.ajoute(ajout("GRILLE", "comment", "Char", "5"));
    m.adds.ajoute(ajout("GRILLE", "remise", "Int "));
    m.adds.ajoute(ajout("GRILLE", "valide", "Bool"));
    SelectChampsTable(*g.ctx);
    ChampsEcran e(*g.ctx);
    e.EcritSaisieChamps();
    // Controls stand side by side at Top 1780, from Left 150, with a gap of 10: after the combo
    // box 150 + 880 + 10 = 1040, after note 1040 + 1300 + 10 = 2350. Widths are 130 a character up
    // to 2000, so 4 gives 520 and the combo box 520 + 360 = 880. The check box is 230 wide but
    // takes a column of 2200: 4360 + 2200 + 10 = 6570. The lookup label lies below its combo box,
    // at 2160, and has no number in its name. Nothing in the row is bound to a Data control.
    const QStringList rangee = {L("   Begin VB.TextBox texte1 "),
                                u"      Height          =   285"_s,
                                u"      Left            =   150"_s,
                                u"      TabIndex        =   0"_s,
                                u"      Top             =   1780"_s,
                                u"      MaxLength       =   4"_s,
                                u"      Width           =   520"_s,
                                L("      Visible         =  False"),
                                L("   End"),
                                L("   Begin VB.ComboBox Box1 "),
                                u"      Height          =   285"_s,
                                u"      Left            =   150"_s,
                                u"      TabIndex        =   1"_s,
                                u"      Top             =   1780"_s,
                                u"      Width           =   880"_s,
                                L("   End"),
                                L("   Begin VB.Label libelle "),
                                u"      AutoSize        =   0  'False"_s,
                                u"      BorderStyle     =   1  'Trait"_s,
                                u"      Caption         =   \"\""_s,
                                u"      Height          =   285"_s,
                                u"      Left            =   150"_s,
                                u"      Top             =   2160"_s,
                                u"      TabIndex        =   2"_s,
                                u"      Width           =   2000"_s,
                                L("   End"),
                                L("   Begin VB.TextBox texte2 "),
                                u"      Height          =   285"_s,
                                u"      Left            =   1040"_s,
                                u"      TabIndex        =   3"_s,
                                u"      Top             =   1780"_s,
                                u"      MaxLength       =   10"_s,
                                u"      Width           =   1300"_s,
                                L("   End"),
                                L("   Begin VB.TextBox texte3 "),
                                u"      Height          =   285"_s,
                                u"      Left            =   2350"_s,
                                u"      TabIndex        =   4"_s,
                                u"      Top             =   1780"_s,
                                u"      Width           =   2000"_s,
                                L("   End"),
                                L("   Begin VB.CheckBox Texte4 "),
                                u"      Alignment       =   1  'Justifié à droite"_s,
                                u"      Caption         =   \"\""_s,
                                u"      Height          =   255"_s,
                                u"      Left            =   4360"_s,
                                u"      TabIndex        =   5"_s,
                                u"      Top             =   1780"_s,
                                u"      Value           =   0  'Non coché"_s,
                                u"      Width           =   230"_s,
                                L("   End"),
                                L("   Begin MsMask.MaskEdBox texte5 "),
                                u"      Height          =   285"_s,
                                u"      Left            =   6570"_s,
                                u"      TabIndex        =   6"_s,
                                u"      Top             =   1780"_s,
                                u"      MaxLength       =   24"_s,
                                u"      Width           =   1700"_s,
                                L("   End")};
    COMPARE_LIGNES(g.prend(), rangee);
    // The place for the next control: 6570 + 1700 + 10. EcritSaisieAjouts starts from it, so it
    // has to be called after EcritSaisieChamps and on the same object.
    QCOMPARE(e.MiseEnPage.GaucheCourante, 8280);
    e.EcritSaisieAjouts();
    // The position goes on from the row, 8280 + 1015 + 10 = 9305 and 9305 + 1000 + 10 = 10315.
    // Widths differ from those of the table's own fields: 5 characters give 1015, that is 203
    // each, as in the column layout.
    const QStringList ajouts = {L("   Begin VB.TextBox comment "),
                                u"      Height          =   285"_s,
                                u"      Left            =   8280"_s,
                                u"      TabIndex        =   0"_s,
                                u"      Top             =   1780"_s,
                                u"      MaxLength       =   5"_s,
                                u"      Width           =   1015"_s,
                                L("   End"),
                                L("   Begin MsMask.MaskEdBox remise "),
                                L("      BackColor = -2147483643"),
                                u"      BorderStyle     =   1"_s,
                                L("      Format         =    \"#,##0;-#,##0\""),
                                u"      Height          =   285"_s,
                                u"      Left            =   9305"_s,
                                u"      TabIndex        =   1"_s,
                                u"      Top             =   1780"_s,
                                u"      MaxLength       =   7"_s,
                                u"      _version        =   65536"_s,
                                u"      _extentx        =   2646"_s,
                                u"      _extenty        =   503"_s,
                                u"      _stockprops     =   109"_s,
                                u"      Width           =   1000"_s,
                                L("   End"),
                                L("   Begin VB.CheckBox valide "),
                                u"      Alignment       =   1  'Justifié à droite"_s,
                                u"      Caption         =   \"\""_s,
                                u"      Height          =   255"_s,
                                u"      Left            =   10315"_s,
                                u"      TabIndex        =   2"_s,
                                u"      Top             =   1780"_s,
                                u"      Value           =   0  'Non coché"_s,
                                u"      Width           =   230"_s,
                                L("   End")};
    COMPARE_LIGNES(g.prend(), ajouts);

    // The key field at the top of the grid form: flat caption Top 305 and
    // input Top 260, never bound.
    e.MiseEnPage.HautCourant = 5;
    e.MiseEnPage.OrdreTab = -1;
    // EcritChampEtiquette writes the one field IndexChamp points to, and position 0 is num. The
    // index has to be set by hand, because SelectChampsTable leaves it past the list.
    g.ctx->IndexChamp = 0;
    e.EcritChampEtiquette();
    const QStringList cle = g.prend();
    // From a current height of 5 the caption comes at 5 + 300 = 305, and the input 45 above it at
    // 260, the same offsets as in the column layout.
    QCOMPARE(valeur(bloc(cle, QStringLiteral("   Begin VB.Label Etiquette0 ")), "Top"), QStringLiteral("305"));
    const QStringList saisie = bloc(cle, QStringLiteral("   Begin MsMask.MaskEdBox texte0 "));
    QCOMPARE(valeur(saisie, "Top"), QStringLiteral("260"));
    QCOMPARE(valeur(saisie, "DataField"), QStringLiteral("<none>"));
    // The key label Clef0 stays bound.
    QCOMPARE(valeur(bloc(cle, QStringLiteral("   Begin VB.Label Clef0 ")), "DataField"), QStringLiteral("\"num\""));
  }

  // One flag string can hold several flags: 3M asks for the 3-D look and the grid together. The
  // field is 300 characters long, which in the column layout would make a multi-line input and a
  // panel of 785; the key's panel has a height of 400 instead, and stands at 180, not 240.
  void gridKeyFieldIn3D() {
    Generation g("300");
    g.modele.attrs.ajoute(attribut("LIGNE", "A", "num", "Char", "300"));
    g.modele.sousmenus.ajoute(transaction("GRILLE", "LIGNE", "3M", "Gestion", "", "num"));
    SelectChampsTable(*g.ctx);
    ChampsEcran e(*g.ctx);
    e.MiseEnPage.HautCourant = 5;
    g.ctx->IndexChamp = 0;
    e.EcritChampEtiquette();
    // The block runs to the End of the first control inside the panel, so the values read below
    // are the panel's because its lines come first. The local name hides the helper function
    // panneau for the rest of this test.
    const QStringList panneau = bloc(g.prend(), QStringLiteral("   Begin SSPanel Etiquette0 "));
    QCOMPARE(valeur(panneau, "Top"), QStringLiteral("120"));
    QCOMPARE(valeur(panneau, "Left"), QStringLiteral("180"));
    QCOMPARE(valeur(panneau, "Height"), QStringLiteral("400"));
    // The height moves from 5 to 540, below the panel that ends at 120 + 400 = 520, ready for
    // whatever is placed next.
    QCOMPARE(e.MiseEnPage.HautCourant, 540);
  }

  // Linked tables: found by the first identifier's name in model order,
  // named upper-cased; lookup labels numbered over those that have a plain
  // field; the grid's Data controls in a row.
  void linkedTables() {
    Generation g("300");
    ModeleTraitement &m = g.modele;
    // Each table sets one trap. client is spelled in small letters, and PROSPECT has the same
    // identifier in capitals but comes later, so it must lose. DEVISE has an identifier and
    // nothing to show as a label. PAYS comes after it and tells whether label numbers skip a table
    // without a label. AVOIR has a foreign key, ref_ext, that is nobody's identifier. FACTURE
    // refers to the first of the two clients, to DEVISE and to PAYS.
    for (const QString &l : {attribut("client", "A", "code_cli", "Char", "6"), attribut("client", "C001", "nom", "Char", "30"),
                             attribut("PROSPECT", "A", "CODE_CLI", "Char", "6"),
                             attribut("PROSPECT", "C002", "raison", "Char", "30"),
                             attribut("DEVISE", "A", "code_dev", "Char", "3"), attribut("PAYS", "A", "code_iso", "Char", "2"),
                             attribut("PAYS", "C003", "nom_pays", "Char", "30"), attribut("FACTURE", "A", "num", "Long"),
                             attribut("FACTURE", "B", "code_cli", "Char", "6"), attribut("FACTURE", "B", "code_dev", "Char", "3"),
                             attribut("FACTURE", "B", "code_iso", "Char", "2"), attribut("AVOIR", "A", "num", "Long"),
                             attribut("AVOIR", "B", "ref_ext", "Char", "6")})
      m.attrs.ajoute(l);
    m.id.ajoute(identifiant("client", "code_cli"));
    m.id.ajoute(identifiant("PROSPECT", "CODE_CLI"));
    m.id.ajoute(identifiant("DEVISE", "code_dev"));
    m.id.ajoute(identifiant("PAYS", "code_iso"));
    m.id.ajoute(identifiant("FACTURE", "num"));
    m.id.ajoute(identifiant("AVOIR", "num"));
    // Positions matter, as IndexTransaction picks them below: 0 is the form with no linked table,
    // 1 the slave form and 2 the grid. They are run in the order 1, 2, 0, so that the form without
    // links comes after two that have some.
    m.sousmenus.ajoute(transaction("AVOIRS", "AVOIR"));
    m.sousmenus.ajoute(transaction("FACTURES", "FACTURE", "E"));
    m.sousmenus.ajoute(transaction("GRILLE", "FACTURE", "M", "Gestion", "", "num"));

    g.ctx->IndexTransaction = 1;
    SelectChampsTable(*g.ctx);
    ChampsEcran e(*g.ctx);
    e.EcritChampsTable();
    QStringList l = g.prend();
    // The Data controls come in the order of the sorted foreign keys code_cli, code_dev, code_iso.
    // PROSPECT missing from the list shows that the search stops at the first table that matches.
    QStringList data;
    for (const QString &ligne : l)
      if (ligne.startsWith(QLatin1String("   Begin Data "))) data << ligne;
    QCOMPARE(data, (QStringList{L("   Begin Data CLIENT"), L("   Begin Data DEVISE"), L("   Begin Data PAYS")}));
    const QStringList client = bloc(l, L("   Begin Data CLIENT"));
    QCOMPARE(valeur(client, "Caption"), QStringLiteral("\"CLIENT\""));
    QCOMPARE(valeur(client, "RecordSource"), QStringLiteral("\"CLIENT\""));
    // DEVISE has no plain field: no label, and PAYS's label takes number 2.
    QVERIFY(!bloc(l, L("   Begin Label nom1 ")).isEmpty());
    const QStringList pays = bloc(l, L("   Begin Label nom_pays2 "));
    QVERIFY(!pays.isEmpty());
    // Two labels for three linked tables: the counter follows the labels, not the Data controls.
    QCOMPARE(e.MiseEnPage.CompteurLiens, 2);
    QCOMPARE(valeur(pays, "DataSource"), QStringLiteral("\"PAYS\""));
    // A slave form hides its lookup labels.
    QVERIFY(pays.contains(L("      Visible         =   0 'False")));
    QCOMPARE(valeur(pays, "Width"), QStringLiteral("2000"));

    // The grid form's row of Data controls, key left out; its lookup label
    // in the key field's block is unbound.
    g.ctx->IndexTransaction = 2;
    SelectChampsTable(*g.ctx);
    // A new object gives the grid its own layout state; with the previous one the label counter
    // would already stand at 2.
    ChampsEcran grille(*g.ctx);
    grille.EcritControlesData();
    l = g.prend();
    // Left and Top are joined in one string, so a control that was not written would show up as
    // the missing-value marker twice. The expected places are 2200 apart, from 2300 on, all at Top
    // 6510.
    QStringList places;
    for (const char *t : {"CLIENT", "DEVISE", "PAYS"}) {
      const QStringList b = bloc(l, QStringLiteral("   Begin Data ") + QString::fromUtf8(t));
      places << valeur(b, "Left") + QLatin1Char(',') + valeur(b, "Top");
    }
    QCOMPARE(places, (QStringList{L("2300,6510"), L("4500,6510"), L("6700,6510")}));
    // The current position stays on the last control and is not moved past it, unlike in the input
    // row.
    QCOMPARE(grille.MiseEnPage.GaucheCourante, 6700);
    // Position 1 is code_cli, a foreign key with a label. The label is nom1 again because the
    // numbering restarted with the new object, and writing the Data controls did not advance it.
    g.ctx->IndexChamp = 1;
    grille.EcritChampEtiquette();
    const QStringList nonLie = bloc(g.prend(), L("   Begin Label nom1 "));
    QCOMPARE(valeur(nonLie, "DataField"), QStringLiteral("<none>"));

    // A foreign key that matches no table's identifier is a plain field:
    // no combo box and no linked Data control, of this form or an earlier.
    g.ctx->IndexTransaction = 0;
    // Runs last on purpose: the same context has just written linked tables, so a link remembered
    // from an earlier field or form would produce a Data control here.
    SelectChampsTable(*g.ctx);
    ChampsEcran avoir(*g.ctx);
    avoir.EcritChampsTable();
    l = g.prend();
    QCOMPARE(l.filter(QRegularExpression(L("^   Begin (Data|ComboBox) "))), QStringList());
  }

  // Within one form, a foreign key that names no table is a plain field
  // beside one that does; the second column of a compound identifier
  // names its table.
  void onlyAForeignKeyNamingATableIsLookedUp() {
    Generation g("300");
    ModeleTraitement &m = g.modele;
    // code_cli names CLIENT, zz_ref names nothing, and z_ordre names LOT through its second
    // identifier column. For LOT only lot is entered in the identifier list below, so z_ordre can
    // be found through LOT's kind A attribute lines alone.
    for (const QString &l : {attribut("CLIENT", "A", "code_cli", "Char", "6"), attribut("CDE", "A", "num", "Long"),
                             attribut("CDE", "B", "code_cli", "Char", "6"), attribut("CDE", "B", "zz_ref", "Char", "6"),
                             attribut("LOT", "A", "lot", "Long"), attribut("LOT", "A", "z_ordre", "Int "),
                             attribut("CDE", "B", "z_ordre", "Int ")})
      m.attrs.ajoute(l);
    m.id.ajoute(identifiant("CLIENT", "code_cli"));
    m.id.ajoute(identifiant("LOT", "lot"));
    m.sousmenus.ajoute(transaction("CDES", "CDE"));
    SelectChampsTable(*g.ctx);
    ChampsEcran e(*g.ctx);
    e.EcritChampsTable();
    const QStringList l = g.prend();
    // The box numbers are field numbers: code_cli is field 1 and z_ordre field 3. The gap at 2 is
    // zz_ref, which lies between two linked fields and must take over neither the table of the one
    // before nor that of the one after.
    QCOMPARE(l.filter(QRegularExpression(L("^   Begin (Data|ComboBox) "))),
             (QStringList{L("   Begin ComboBox Box1 "), L("   Begin Data CLIENT"), L("   Begin ComboBox Box3 "),
                          L("   Begin Data LOT")}));
    // Fixes which field the gap belongs to. zz_ref comes before z_ordre, though an underscore has
    // a lower code than a small z; that is the order obtained when names are compared in capitals,
    // where Z (5A) precedes the underscore (5F). Plain byte order would swap fields 2 and 3, and
    // the box numbers with them.
    QCOMPARE(Trim(m.champ(2).nom), L("zz_ref"));
  }

  // An output folder at the root of a drive.
  void databaseNameAtTheRoot() {
    // Writes one Data control by itself, without a field list or a transaction. EcritDataLiee
    // takes the table from MiseEnPage.TableLiee, so this has to be set before the call; the two
    // numbers passed to it are not checked here.
    Generation g("300");
    g.ctx->texteRepertoire = QStringLiteral("C:\\");
    ChampsEcran e(*g.ctx);
    e.MiseEnPage.TableLiee = QStringLiteral("CLIENT");
    e.EcritDataLiee(100, 200);
    QCOMPARE(valeur(g.prend(), "DatabaseName"), QStringLiteral("\"C:\\\\stock.mdb\""));
  }
};

// The class with Q_OBJECT is declared in a .cpp file, so the code that moc generates for it has to
// be included at the end of this same file; without that include the program would not link.
ZO_TEST_GUILESS_MAIN(TstVbChamps)
#include "tst_vbchamps.moc"
