// The code section of the grid management screen: the button and form
// procedures, the grid's load and update, the procedures of each field, then
// the routines every management screen shares and the user's specific code.
// Each procedure is one function named after what it writes, in file order.

#include <QStringList>

#include "texte.h"
#include "vbgrille.h"

namespace zo::proto {

namespace {

const QString dq = QStringLiteral("\"");
const QString kVide = QStringLiteral("\"\"");


// A field of champs or an added field, as the code names it.
struct Colonne {
  QString n;        // position in champs (numbers the controls); empty for an added field
  QString nom;      // attribute or added field's name, trimmed, case kept
  TypeChamp type = TypeChamp::Autre;
  bool cle = false;        // a foreign-key field
  QString TableLiee;       // its linked table
  QString affiche;         // the linked table's shown field, or empty
  QString col;             // its grid column
  bool ajout() const { return n.isEmpty(); }
  bool booleen() const { return type == TypeChamp::Bool; }
  // The input control: texte<n>, or the added field's name.
  QString saisie() const { return ajout() ? nom : QStringLiteral("texte") + n; }
};

struct Code {
  ChampsEcran &ecran;
  const DonneesGrille &g;
  ContexteGeneration &ctx;
  Colonne cle;                // the key field
  QList<Colonne> champs;      // every field of champs, in list order
  QList<Colonne> colonnes;    // the grid's columns: non-key fields, then added fields

  void ligne(const QString &l) { ctx.forme.ligne(l); }
  void lignes(const QStringList &l) { ctx.forme.ajoute(l); }
  void attachements(const QString &evenement) { EcritAttachements(ctx, evenement); }
  void finSub() { lignes({QStringLiteral("End Sub"), QString()}); }
  QString k() const { return cle.n; }
  const QString &tab() const { return g.table; }
  QList<Colonne> nonCles() const { return colonnes.mid(0, g.champs.size()); }
  QList<Colonne> ajouts() const { return colonnes.mid(g.champs.size()); }

  Colonne champ(int position) {
    const QString l = ctx.modele.champs.at(position);
    Colonne c;
    c.n = QString::number(position);
    c.nom = Trim(Champ(l, 21, 16));
    c.type = typeChamp(Champ(l, 87, 4));
    c.cle = Champ(l, 17, 1) == QLatin1String("B");
    if (c.cle) {
      ctx.IndexChamp = position;
      ecran.ChercheTableLiee();
      c.TableLiee = ecran.MiseEnPage.TableLiee;
      c.affiche = champAfficheTable(ctx, c.TableLiee);
    }
    return c;
  }
  Colonne ajoutee(int position) {
    const QString l = ctx.modele.adds.at(position);
    Colonne c;
    c.nom = Trim(Champ(l, 17, 16));
    c.type = typeChamp(Champ(l, 34, 4));
    return c;
  }
};

// ---- Blocks shared by several procedures ------------------------------------------------

void videGrille(Code &c, const QString &retrait = QStringLiteral("    ")) {
  c.lignes({retrait + QStringLiteral("Do Until grille.Rows = 2"), retrait + QStringLiteral("    grille.RemoveItem 2"),
            retrait + QStringLiteral("Loop")});
}

// Back to the key's choice: key cleared, its caption enabled, frames off.
void reinitialiseCle(Code &c) {
  const QString k = c.k();
  if (c.cle.cle) {
    c.ligne(QStringLiteral("    Box") + k + QStringLiteral(".text = ") + kVide);
    if (!c.cle.affiche.isEmpty()) c.ligne(QStringLiteral("    ") + c.cle.affiche + QStringLiteral("1.caption = ") + kVide);
  } else {
    c.ligne(QStringLiteral("    Texte") + k + QStringLiteral(".text = ") + kVide);
  }
  c.lignes({QStringLiteral("    Etiquette") + k + QStringLiteral(".Enabled = True"), QStringLiteral("    Cadre1.Enabled = False"),
            QStringLiteral("    Cadre2.Enabled = False"), QStringLiteral("    On Error Resume Next"),
            QStringLiteral("    ") + (c.cle.cle ? QStringLiteral("Box") : QStringLiteral("Texte")) + k +
                QStringLiteral(".SetFocus")});
}

// The rows of the table holding the typed key, the value quoted by type.
QString selectionCle(const Code &c) {
  return QStringLiteral("    sql$ = \"select * from ") + dansChaineVB(c.tab()) + QStringLiteral(" where ") +
         dansChaineVB(c.cle.nom) + QStringLiteral(" = \" & ") +
         valeurSelection(c.cle.type, QStringLiteral("Trim$(texte") + c.k() + QStringLiteral(".Text)"));
}

// The focus on the first non-key field's input, when there is one.
void focusPremier(Code &c) {
  const QList<Colonne> champs = c.nonCles();
  if (champs.isEmpty()) return;
  const Colonne &p = champs.first();
  c.ligne(QStringLiteral("    On Error Resume Next"));
  c.ligne(QStringLiteral("    ") + (p.cle ? QStringLiteral("Box") : QStringLiteral("Texte")) + p.n + QStringLiteral(".SetFocus"));
}

// ---- Buttons ----------------------------------------------------------------------------

void ecritAbandon(Code &c) {
  c.lignes({QStringLiteral("Sub Cde_Aband_Click ()"), QStringLiteral("    Init_val")});
  videGrille(c);
  reinitialiseCle(c);
  c.attachements(QStringLiteral("Cde_Aban_Click"));
  if (c.g.esclave) c.ligne(QStringLiteral("    Cde_Quit_Click"));
  c.finSub();
}

void ecritAjout(Code &c) {
  c.lignes({QStringLiteral("Sub Cde_Ajout_Click ()"), QStringLiteral("    Ctrl_Saisie"), QStringLiteral("    If Erreur Then Exit Sub"),
            QStringLiteral("Rem ***** ajout dans la liste *****")});
  QStringList valeurs;
  for (const Colonne &col : c.colonnes) valeurs << col.saisie();
  // A grid of no column (the key is the table's only field) still adds a
  // row, an empty text: AddItem needs its argument.
  c.ligne(QStringLiteral("    grille.AddItem ") + (valeurs.isEmpty() ? kVide : valeurs.join(QStringLiteral(" & Chr$(9) & "))));
  c.attachements(QStringLiteral("Cde_Ajout_Click"));
  c.ligne(QStringLiteral("    Cde_Nouv_Click"));
  c.finSub();
}

void ecritDimension(Code &c) {
  c.lignes({QStringLiteral("Sub Cde_Dim_Click ()"), QStringLiteral("    Dim_Cols")});
  c.finSub();
}

// The update replaces the key's rows in one transaction: the old rows go and
// the grid's rows come in together or not at all, and the grid is emptied
// only once the new rows are safe.
void ecritMiseAJour(Code &c) {
  const QString t = QStringLiteral("        ") + c.tab();
  c.lignes({QStringLiteral("Sub Cde_Maj_Click ()"), QStringLiteral("    Sablier"), QStringLiteral("    EnTrans% = False"),
            QStringLiteral("    On Error GoTo ErreurMaj"), selectionCle(c),
            QStringLiteral("    ") + c.tab() + QStringLiteral(".RecordSource = sql$"),
            QStringLiteral("    ") + c.tab() + QStringLiteral(".Refresh"), QStringLiteral("    BeginTrans"),
            QStringLiteral("    EnTrans% = True"),
            QStringLiteral("    Do While ") + c.tab() + QStringLiteral(".Recordset.EOF = False"),
            t + QStringLiteral(".Recordset.Delete"), t + QStringLiteral(".Recordset.MoveNext"), QStringLiteral("    Loop"),
            QStringLiteral("    For Rang% = 2 To grille.Rows - 1"), QStringLiteral("        grille.Row = Rang%"),
            t + QStringLiteral(".Recordset.AddNew"),
            t + QStringLiteral(".Recordset(") + entreGuillemets(c.cle.nom) + QStringLiteral(") = Trim$(texte") + c.k() +
                QStringLiteral(".Text)"),
            QString()});
  for (const Colonne &col : c.nonCles())
    c.lignes({QStringLiteral("        grille.Col = ") + col.col,
              t + QStringLiteral(".Recordset(") + entreGuillemets(col.nom) + QStringLiteral(") = grille.Text")});
  c.lignes({QString(), t + QStringLiteral(".UpdateRecord"), QStringLiteral("    Next Rang%"), QStringLiteral("    CommitTrans"),
            QStringLiteral("    EnTrans% = False")});
  videGrille(c);
  c.ligne(QStringLiteral("    Init_val"));
  reinitialiseCle(c);
  c.ligne(QStringLiteral("    Fleche"));
  c.attachements(QStringLiteral("Cde_Maj_Click"));
  if (c.g.esclave) c.ligne(QStringLiteral("    Cde_Quit_Click"));
  c.lignes({QStringLiteral("    Exit Sub"), QStringLiteral("ErreurMaj:"), QStringLiteral("    If EnTrans% Then Rollback"),
            QStringLiteral("    Fleche"), QStringLiteral("    MsgBox Error$, 48"), QStringLiteral("    Exit Sub")});
  c.finSub();
}

void ecritModification(Code &c) {
  c.lignes({QStringLiteral("Sub Cde_Mod_Click ()"), QStringLiteral("    Ctrl_Saisie"), QStringLiteral("    If Erreur Then Exit Sub"),
            QStringLiteral("Rem ***** modification de la liste *****"), QStringLiteral("    grille.Row = Ligne%")});
  for (const Colonne &col : c.colonnes)
    c.lignes({QStringLiteral("    grille.Col = ") + col.col,
              QStringLiteral("    grille.Text = ") + (col.ajout() ? col.nom : QStringLiteral("Texte") + col.n)});
  c.ligne(QStringLiteral("    Cde_Nouv_Click"));
  c.attachements(QStringLiteral("Cde_Mod_Click"));
  c.finSub();
}

void ecritNouveau(Code &c) {
  c.lignes({QStringLiteral("Sub Cde_Nouv_Click ()"), QStringLiteral("    Init_val")});
  focusPremier(c);
  c.lignes({QStringLiteral("    Cde_Mod.Enabled = False"), QStringLiteral("    Cde_Supp.Enabled = False"),
            QStringLiteral("    Cde_Ajout.Enabled = True")});
  if (!c.g.troisD) c.ligne(QStringLiteral("    Cde_Ajout.Default = True"));
  c.attachements(QStringLiteral("Cde_Nouv_Click"));
  c.finSub();
}

void ecritQuitter(Code &c) {
  c.lignes({QStringLiteral("Sub Cde_Quit_Click ()"), QStringLiteral("    On Error Resume Next")});
  c.attachements(QStringLiteral("Cde_Quit_Click"));
  c.ligne(QStringLiteral("    Unload ") + c.g.nom);
  c.finSub();
}

void ecritSuppression(Code &c) {
  c.lignes({QStringLiteral("Sub Cde_Supp_Click ()"), QStringLiteral("Rem ***** Suppression dans la liste *****"),
            QStringLiteral("    grille.RemoveItem Ligne%"), QStringLiteral("    Cde_Nouv_Click")});
  c.attachements(QStringLiteral("Cde_Supp_Click"));
  c.finSub();
}

// ---- Loading the grid ---------------------------------------------------------------------

// One cell of a loaded row: the value's text, then a tab unless it is the
// last column. A Bool is written "0" or "1", what the row selection reads.
void ecritCellule(Code &c, const Colonne &col, bool derniere) {
  const QString valeur = c.tab() + QStringLiteral(".Recordset(") + entreGuillemets(col.nom) + QStringLiteral(")");
  const QString sep = derniere ? QString() : QStringLiteral(" + Chr$(9)");
  QString texte;
  if (col.type == TypeChamp::Char) texte = valeur;
  else if (col.booleen()) texte = QStringLiteral("Cstr(Abs(") + valeur + QStringLiteral("))");
  else texte = QStringLiteral("Cstr(") + valeur + QStringLiteral(")");
  c.lignes({QStringLiteral("Rem ***** ") + majuscules(col.nom) + QStringLiteral(" *****"),
            QStringLiteral("        If IsNull(") + valeur + QStringLiteral(") Then"),
            QStringLiteral("            buf$ = buf$ + ") + kVide + sep, QStringLiteral("        Else"),
            QStringLiteral("            buf$ = buf$ + ") + texte + sep, QStringLiteral("        End If")});
}

void ecritCherche(Code &c) {
  const QString k = c.k();
  c.ligne(QStringLiteral("Sub Cherche_") + c.tab() + QStringLiteral(" ()"));
  videGrille(c);
  c.lignes({QStringLiteral("    ") + c.tab() + QStringLiteral(".DatabaseName = DBName$"),
            QStringLiteral("    ") + c.tab() + QStringLiteral(".Connect = Connect$"),
            QStringLiteral("    If Len(Trim$(Texte") + k + QStringLiteral(")) = 0 then Texte") + k + QStringLiteral(" = \"0\""),
            selectionCle(c), QStringLiteral("    ") + c.tab() + QStringLiteral(".RecordSource = sql$"),
            QStringLiteral("    ") + c.tab() + QStringLiteral(".Refresh"),
            QStringLiteral("    Do While ") + c.tab() + QStringLiteral(".Recordset.EOF = 0"),
            QStringLiteral("        buf$ = ") + kVide});
  const QList<Colonne> champs = c.nonCles();
  for (qsizetype i = 0; i < champs.size(); ++i) ecritCellule(c, champs.at(i), i == champs.size() - 1);
  c.lignes({QStringLiteral("        grille.AddItem buf$"), QStringLiteral("        ") + c.tab() + QStringLiteral(".Recordset.MoveNext"),
            QStringLiteral("    Loop")});
  c.finSub();
}

// ---- The form --------------------------------------------------------------------------------

void ecritActivation(Code &c) {
  c.ligne(QStringLiteral("Sub Form_Activate ()"));
  for (const Colonne &f : c.champs)
    if (f.cle) c.ligne(QStringLiteral("    Ref_") + f.TableLiee);
  c.attachements(QStringLiteral("Form_Activate"));
  c.finSub();
}

void ecritAlignement(Code &c, const Colonne &col) {
  if (estNumerique(col.type)) c.ligne(QStringLiteral("    grille.ColAlignment(") + col.col + QStringLiteral(") = 1"));
  else if (col.type == TypeChamp::Char) c.ligne(QStringLiteral("    grille.ColAlignment(") + col.col + QStringLiteral(") = 0"));
}

void ecritChargement(Code &c) {
  const QString k = c.k();
  const QString &nom = c.g.nom;
  c.ligne(QStringLiteral("Sub Form_Load ()"));
  if (c.g.esclave)
    c.lignes({QStringLiteral("    Etiquette") + k + QStringLiteral(".Visible = False"),
              QStringLiteral("    Box") + k + QStringLiteral(".Visible = False"), QStringLiteral("    Cde_Quit.Visible = False"),
              QStringLiteral("    ") + nom + QStringLiteral(".Top = 2125"), QStringLiteral("    ") + nom + QStringLiteral(".Left = 50")});
  c.lignes({QStringLiteral("    ") + nom + QStringLiteral(".Height = 5000"), QStringLiteral("    References.DatabaseName = DBName$"),
            QStringLiteral("    References.Connect = Connect$"), QStringLiteral("    ") + c.tab() + QStringLiteral(".DatabaseName = DBName$"),
            QStringLiteral("    ") + c.tab() + QStringLiteral(".Connect = Connect$")});
  for (const Colonne &f : c.champs)
    if (f.cle)
      c.lignes({QStringLiteral("    ") + f.TableLiee + QStringLiteral(".DatabaseName = DBName$"),
                QStringLiteral("    ") + f.TableLiee + QStringLiteral(".Connect = Connect$")});
  c.ligne(QStringLiteral("    grille.Row = 0"));
  for (const Colonne &col : c.colonnes) {
    c.lignes({QStringLiteral("    grille.Col = ") + col.col,
              QStringLiteral("    grille.Text = ") + dq + dansChaineVB(col.nom) + dq});
    ecritAlignement(c, col);
  }
  c.lignes({QStringLiteral("    grille.RowHeight(1) = 1"), QStringLiteral("    Dim_Cols")});
  if (c.g.esclave) c.lignes({QStringLiteral("    Box") + k + QStringLiteral(".text = Param"), QStringLiteral("    Box") + k + QStringLiteral("_Click")});
  c.attachements(QStringLiteral("Form_Load"));
  c.ligne(QStringLiteral("    Fleche"));
  c.finSub();
}

// A Bool input takes 0 for any cell other than "0" or "1".
void ecritCopieCellule(Code &c, const QString &saisie, bool booleen) {
  if (!booleen) {
    c.ligne(QStringLiteral("    ") + saisie + QStringLiteral(" = grille.Text"));
    return;
  }
  c.lignes({QStringLiteral("    If grille.text <> \"0\" and grille.text <> \"1\" then"),
            QStringLiteral("        ") + saisie + QStringLiteral(" = 0"), QStringLiteral("    Else"),
            QStringLiteral("        ") + saisie + QStringLiteral(" = grille.Text"), QStringLiteral("    End If")});
}

void ecritClickGrille(Code &c) {
  c.lignes({QStringLiteral("Sub grille_Click ()"), QStringLiteral("Rem ***** sélection d'une ligne *****"),
            QStringLiteral("    grille.HighLight = False"), QStringLiteral("    If grille.SelStartRow = 0 Then grille.SelStartRow = 1"),
            QStringLiteral("    Ligne% = grille.SelStartRow"), QStringLiteral("    grille.SelEndRow = Ligne%"),
            QStringLiteral("    grille.SelStartCol = 0"), QStringLiteral("    grille.SelEndCol = grille.Cols - 1"),
            QStringLiteral("    grille.HighLight = True"), QStringLiteral("    grille.Row = Ligne%")});
  for (const Colonne &col : c.colonnes) {
    c.ligne(QStringLiteral("    grille.Col = ") + col.col);
    ecritCopieCellule(c, col.ajout() ? col.nom : QStringLiteral("Texte") + col.n, col.booleen());
    if (col.cle) c.ligne(QStringLiteral("    Cherche_Code") + col.n);
  }
  c.lignes({QStringLiteral("    Cde_Mod.Enabled = True"), QStringLiteral("    Cde_Supp.Enabled = True"),
            QStringLiteral("    Cde_Ajout.Enabled = False")});
  if (!c.g.troisD) c.ligne(QStringLiteral("    Cde_Mod.Default = True"));
  focusPremier(c);
  c.finSub();
}

void ecritInitVal(Code &c) {
  c.ligne(QStringLiteral("Sub Init_val ()"));
  for (const Colonne &col : c.colonnes) {
    const QString saisie = col.ajout() ? col.nom : QStringLiteral("texte") + col.n;
    c.ligne(QStringLiteral("    ") + saisie + QStringLiteral(" = ") + (col.booleen() ? QStringLiteral("0") : kVide));
    if (col.cle && !col.affiche.isEmpty()) c.ligne(QStringLiteral("    ") + col.affiche + QStringLiteral(".caption = ") + kVide);
  }
  c.finSub();
}

void ecritDimCols(Code &c) {
  c.ligne(QStringLiteral("Sub Dim_Cols ()"));
  for (const Colonne &col : c.colonnes)
    c.ligne(QStringLiteral("    grille.ColWidth(") + col.col + QStringLiteral(") = ") +
            (col.ajout() ? col.nom : (col.cle ? QStringLiteral("box") : QStringLiteral("texte")) + col.n) +
            QStringLiteral(".Width"));
  c.finSub();
}

// ---- The procedures of each field ----------------------------------------------------------

void ecritChangeTexte(Code &c, const Colonne &f) {
  c.ligne(QStringLiteral("Sub Texte") + f.n + QStringLiteral("_Change"));
  if (f.cle) c.ligne(QStringLiteral("    Box") + f.n + QStringLiteral(".text = Texte") + f.n);
  c.attachements(QStringLiteral("Texte") + f.n + QStringLiteral("_Change"));
  c.ligne(QStringLiteral("End Sub"));
}

void ecritClickBox(Code &c, const Colonne &f) {
  c.lignes({QStringLiteral("Sub Box") + f.n + QStringLiteral("_Click"), QStringLiteral("    Texte") + f.n + QStringLiteral(".text = Box") + f.n,
            QStringLiteral("    Cherche_Code") + f.n});
  if (f.n == c.k())
    c.lignes({QStringLiteral("    Etiquette") + f.n + QStringLiteral(".Enabled = False"), QStringLiteral("    Cadre1.Enabled = True"),
              QStringLiteral("    Cadre2.Enabled = True"), QStringLiteral("    Cherche_") + c.tab()});
  c.attachements(QStringLiteral("Box") + f.n + QStringLiteral("_Click"));
  c.ligne(QStringLiteral("End Sub"));
}

void ecritRemplissageBox(Code &c, const Colonne &f) {
  const QString box = QStringLiteral("Box") + f.n;
  c.lignes({QStringLiteral("Sub Ref_") + f.TableLiee + QStringLiteral(" ()"), QStringLiteral("    Sablier"),
            QStringLiteral("    SavBox$ = ") + box, QStringLiteral("    ") + box + QStringLiteral(".Clear"),
            QStringLiteral("    References.DatabaseName = DBName$"), QStringLiteral("    References.Connect = Connect$"),
            QStringLiteral("    References.RecordSource = ") + entreGuillemets(f.TableLiee), QStringLiteral("    References.Refresh"),
            QStringLiteral("    Do While References.Recordset.EOF = 0"),
            QStringLiteral("        ") + box + QStringLiteral(".AddItem References.Recordset(") + entreGuillemets(majuscules(f.nom)) +
                QStringLiteral(")"),
            QStringLiteral("        References.Recordset.MoveNext"), QStringLiteral("    Loop"),
            QStringLiteral("    ") + box + QStringLiteral(" = SavBox$"), QStringLiteral("    Fleche")});
  c.finSub();
}

// The linked record of the typed value, its value quoted by type.
void ecritChercheCode(Code &c, const Colonne &f) {
  const QString texte = QStringLiteral("Texte") + f.n;
  c.lignes({QStringLiteral("Sub Cherche_Code") + f.n + QStringLiteral(" ()"),
            QStringLiteral("    If Len(Trim$(") + texte + QStringLiteral(")) = 0 then ") + texte + QStringLiteral(" = \" \" : Exit Sub"),
            QStringLiteral("    Sql$ = \"Select * From ") + dansChaineVB(f.TableLiee) + QStringLiteral(" where ") +
                dansChaineVB(majuscules(f.nom)) + QStringLiteral(" = \" + ") +
                valeurSelection(f.type, QStringLiteral("Trim$(") + texte + QStringLiteral(")")),
            QStringLiteral("    ") + f.TableLiee + QStringLiteral(".RecordSource = Sql$"),
            QStringLiteral("    ") + f.TableLiee + QStringLiteral(".Refresh")});
  if (!f.affiche.isEmpty())
    c.ligne(QStringLiteral("    ") + f.affiche + (f.n == c.k() ? QStringLiteral("1") : QString()) + QStringLiteral(".caption = ") +
            f.TableLiee + QStringLiteral(".recordset(") + entreGuillemets(f.affiche) + QStringLiteral(")"));
  c.finSub();
}

void ecritValidate(Code &c, const QString &data, const QString &corps) {
  c.lignes({QStringLiteral("Sub ") + data + QStringLiteral("_Validate (Action As Integer, Save As Integer)"), corps});
  c.finSub();
}

void ecritProceduresChamps(Code &c) {
  for (const Colonne &f : c.champs) {
    ecritChangeTexte(c, f);
    if (!f.cle) continue;
    ecritClickBox(c, f);
    ecritRemplissageBox(c, f);
    ecritChercheCode(c, f);
    ecritValidate(c, f.TableLiee, QStringLiteral("    Save = False"));
  }
}

}  // namespace

void GenereCodeGrille(ChampsEcran &ecran, const DonneesGrille &g) {
  ContexteGeneration &ctx = ecran.ctx;
  ecran.MiseEnPage.TableLiee.clear();
  Code c{ecran, g, ctx, {}, {}, {}};
  for (int i = 0; i < ctx.modele.champs.nombre(); ++i) c.champs << c.champ(i);
  c.cle = c.champs.value(g.cle);
  for (int i : g.champs) c.colonnes << c.champs.at(i);
  for (int a : g.ajouts) c.colonnes << c.ajoutee(a);
  for (qsizetype i = 0; i < c.colonnes.size(); ++i) c.colonnes[i].col = QString::number(i);

  c.lignes({kBanniere, QString(), QStringLiteral("Dim Ligne%"), QString()});
  ecritAbandon(c);
  ecritAjout(c);
  ecritDimension(c);
  ecritMiseAJour(c);
  ecritModification(c);
  ecritNouveau(c);
  ecritQuitter(c);
  ecritSuppression(c);
  ecritCherche(c);
  ecritActivation(c);
  ecritChargement(c);
  ecritClickGrille(c);
  ecritInitVal(c);
  ecritDimCols(c);
  ecritProceduresChamps(c);
  ecritValidate(c, g.table, QStringLiteral("    PasMaj Action, Save"));
  ecritValidate(c, QStringLiteral("References"), QStringLiteral("    Save = False"));
  ctx.IndexChamp = g.cle;
  EcritCtrlSaisie(ctx);
  CopieFichierSpec(ctx);
  ctx.ferme();
}

}  // namespace zo::proto
