// The code section of the query screen: the export of the ticked columns of
// the selected records as tab-separated text, and the query file (".req")
// that saves and reopens the screen's choices. Procedures in alphabetical
// order of their role, each followed by an empty line.

#include <QStringList>

#include "texte.h"
#include "vbrequete.h"

using namespace Qt::StringLiterals;

namespace zo::proto {

namespace {

struct Code {
  QStringList l;
  void routine(const QStringList &corps, const QString &finRoutine = u"End Sub"_s) {
    l << corps << finRoutine << QString();
  }
};

}  // namespace

void GenereCodeRequete(ContexteGeneration &ctx, const DonneesRequete &e) {
  const QString T = e.table;                              // the Data control
  const QString TC = dansChaineVB(e.table);               // the table inside a string
  const QString F = e.nom;
  const QString dialogue = composantSur(ctx.Racine(2) + QStringLiteral("expr"));
  const QString max = QString::number(ctx.modele.champs.nombre() - 1);
  const bool plat = !e.troisD;
  const QString rs = T + QStringLiteral(".Recordset(Coche(i%).Caption)");
  const QString vrai = plat ? QStringLiteral("1") : QStringLiteral("True");

  Code c;
  c.l << kBanniere << QString() << u"Dim SavExpr$"_s << u"Dim NomReq$"_s << u"Dim Sauvé       As Integer"_s
      << u"Dim Max%"_s << QString();

  c.routine({u"Sub Cherche_Fichier ()"_s, u"    Select_Fichier"_s, u"    Do While "_s + T + u".Recordset.EOF = 0"_s,
             u"        Curseur"_s, u"        Items_Fichier"_s, u"        "_s + T + u".Recordset.MoveNext"_s,
             u"    Loop"_s});
  const QString change = u"    Sauvé = False"_s;
  c.routine({plat ? u"Sub Coche_Click (Index As Integer)"_s : u"Sub Coche_Click (Index As Integer, Value as Integer)"_s,
             change});
  c.routine({plat ? u"Sub Coche1_Click ()"_s : u"Sub Coche1_Click (Value as Integer)"_s, change});
  c.routine({plat ? u"Sub Coche2_Click ()"_s : u"Sub Coche2_Click (Value as Integer)"_s, change});

  c.routine(
      {u"Sub Commande1_Click ()"_s,
       u"    If Len(Trim$(NomFic.Text)) = 0 Then"_s,
       u"        MsgBox \"Vous devez donner un nom de fichier\", 48"_s,
       u"        NomFic.SetFocus"_s,
       u"        Exit Sub"_s,
       u"    End If"_s,
       u"    If InStr(NomFic.Text, \"\\\") = 0 And InStr(NomFic.Text, \":\") = 0 Then"_s,
       u"        NomFic.Text = ListeRep.Path + \"\\\" + Trim$(NomFic.Text)"_s,
       u"    End If"_s,
       u"    Fichier$ = NomFic.Text"_s,
       u"    On Error Resume Next"_s,
       u"    Err = 0"_s,
       u"    Open Fichier$ For Input As #1"_s,
       u"    If Err = 0 Then"_s,
       u"        Close #1"_s,
       u"        msg$ = UCase$(Fichier$) + \" existe déjà\" + Chr$(13) + \"Voulez-vous le remplacer ?\""_s,
       u"        Rep = MsgBox(msg$, 52, \"Contrôle fichier\")"_s,
       u"        If Rep = 7 Then Exit Sub"_s,
       u"        Kill Fichier$"_s,
       u"    End If"_s,
       u"    On Error GoTo ErrExport"_s,
       u"    Sablier"_s,
       u"    Forme.Visible = True"_s,
       u"    Message.Width = 0"_s,
       u"    Message.Visible = True"_s,
       u"    Open Fichier$ For Output As #1"_s,
       u"    If Coche2.Value <> 0 Then Titres"_s,
       u"    Cherche_Fichier"_s,
       u"    Close #1"_s,
       u"    ListeFic.Path = \"..\""_s,
       u"    ListeFic.Path = ListeRep.Path"_s,
       u"    Message.Visible = False"_s,
       u"    Forme.Visible = False"_s,
       u"    Refresh"_s,
       u"    Fleche"_s,
       u"    If Coche1.Value <> 0 Then"_s,
       u"        Cherche_Xlm"_s,
       u"        lance$ = Tableur$ + \" \" + Fichier$"_s,
       u"        ValRetour = Shell(lance$, 3)"_s,
       u"    Else"_s,
       u"        MsgBox \"Constitution du fichier\" + Chr$(10) + UCase$(Trim$(NomFic.Text)) + Chr$(10) + Chr$(9) + \"terminée !\", 64"_s,
       u"    End If"_s,
       u"    Exit Sub"_s,
       u"ErrExport:"_s,
       u"    Close #1"_s,
       u"    Message.Visible = False"_s,
       u"    Forme.Visible = False"_s,
       u"    Fleche"_s,
       u"    MsgBox Str$(Err) + \" \" + Error$, 16"_s,
       u"    Exit Sub"_s});

  c.routine({u"Sub Curseur ()"_s, u"    If Message.Width >= 3500 Then"_s, u"        Message.Width = 100"_s,
             u"    Else"_s, u"        Message.Width = Message.Width + 100"_s, u"    End If"_s, u"    Refresh"_s});

  const QString rem1 = QStringLiteral("Rem ***** Enregistrement #1 ***** Fichiers");
  const QString rem2 = QStringLiteral("Rem ***** Enregistrement #2 ***** Colonnes");
  const QString rem3 = QStringLiteral("Rem ***** Enregistrement #3 ***** Nom Feuille");
  const QString rem4 = QStringLiteral("Rem ***** Enregistrement #4 ***** Expressions");
  c.routine({u"Sub FicEnregistrer ()"_s, u"    Open NomReq$ For Output As #1"_s, rem1,
             u"    Print #1, \""_s + TC + u"\""_s, rem2, u"    buf$ = \"\""_s, u"    For i% = 0 To Max%"_s,
             u"        buf$ = buf$ + Trim$(Str$(Abs(Coche(i%).Value)))"_s, u"    Next i%"_s, u"    Print #1, buf$"_s,
             rem3, u"    If InStr(NomFic.Text, \"\\\") = 0 And InStr(NomFic.Text, \":\") = 0 Then"_s,
             u"        Print #1, ListeRep.Path + \"\\\" + Trim$(NomFic.Text)"_s, u"    Else"_s,
             u"        Print #1, NomFic.Text"_s, u"    End If"_s, rem4, u"    Print #1, Sel$"_s, u"    Close #1"_s});

  // Each record is read as a whole line, so a comma in a file name or an
  // expression no longer cuts it.
  QStringList ouvrir{u"Sub FicOuvrir ()"_s,
                     u"    Open NomReq$ For Input As #1"_s,
                     rem1,
                     u"    Line Input #1, buf$"_s,
                     rem2,
                     u"    Line Input #1, buf$"_s,
                     u"    For i% = 0 To Max%"_s};
  if (plat)
    ouvrir << u"        Coche(i%).Value = Val(Mid$(buf$, i% + 1, 1))"_s;
  else
    ouvrir << u"        If Val(Mid$(buf$, i% + 1, 1)) = 1 Then"_s << u"            Coche(i%).Value = True"_s
           << u"        Else"_s << u"            Coche(i%).Value = False"_s << u"        End If"_s;
  ouvrir << u"    Next i%"_s << rem3 << u"    Line Input #1, buf$"_s << u"    NomFic.Text = buf$"_s << rem4
         << u"    Line Input #1, buf$"_s << u"    Sel$ = buf$"_s << u"    Close #1"_s;
  c.routine(ouvrir);

  c.routine(
      {u"Function FicSauvé () As Integer"_s, u"    If Sauvé Then"_s, u"        FicSauvé = 0"_s,
       u"        Exit Function"_s, u"    End If"_s,
       u"    Rep = MsgBox(\"Vous n'avez pas enregistré votre requête. Enregistrer maintenant ?\", 35)"_s,
       u"    Select Case Rep"_s, u"    Case 6"_s, u"        M12_Click"_s, u"        If Sauvé Then"_s,
       u"            FicSauvé = 6"_s, u"        Else"_s, u"            FicSauvé = 2"_s, u"        End If"_s,
       u"    Case 7"_s, u"        FicSauvé = 7"_s, u"    Case Else"_s, u"        FicSauvé = 2"_s, u"    End Select"_s},
      u"End Function"_s);

  c.routine({u"Sub Form_Load ()"_s, u"    Sablier"_s, u"    "_s + T + u".DatabaseName = DBName$"_s,
             u"    "_s + T + u".Connect = Connect$"_s, u"    "_s + T + u".Refresh"_s,
             u"    "_s + F + u".WindowState = 2"_s, u"    Sel$ = \"\""_s, u"    Max% = "_s + max, u"    Sauvé = True"_s,
             u"    ListeFic.Pattern = Extension$"_s, u"    Fleche"_s});

  // A null field gives a blank, tested before the conversion that would stop
  // the export.
  c.routine({u"Sub Items_Fichier ()"_s, u"    buf$ = \"\""_s, u"    For i% = 0 To Max%"_s,
             u"        If Coche(i%).Value <> 0 Then"_s, u"            If IsNull("_s + rs + u") Then"_s,
             u"                buf$ = buf$ + \" \" + Chr$(9)"_s, u"            Else"_s,
             u"                buf$ = buf$ + cstr("_s + rs + u") + Chr$(9)"_s, u"            End If"_s,
             u"        End If"_s, u"    Next i%"_s, u"    Print #1, buf$"_s});

  c.routine({u"Sub ListeFic_Click ()"_s, u"    NomFic.Text = ListeFic.FileName"_s});
  c.routine({u"Sub ListeRep_Change ()"_s, u"    ListeFic.Path = ListeRep.Path"_s});
  c.routine({u"Sub ListeRep_KeyPress (KeyAscii As Integer)"_s,
             u"    If KeyAscii = 13 Then ListeRep.Path = ListeRep.List(ListeRep.ListIndex)"_s});
  if (plat) {
    c.routine({u"Sub ListeRep_GotFocus ()"_s, u"    Commande1.Default = False"_s});
    c.routine({u"Sub ListeRep_LostFocus ()"_s, u"    Commande1.Default = True"_s});
  }

  c.routine({u"Sub M10_Click ()"_s, u"    If FicSauvé() = 2 Then Exit Sub"_s, u"    Sel$ = \"\""_s,
             u"    NomFic.Text = \"\""_s, u"    For i% = 0 To Max%"_s, u"        Coche(i%).Value = "_s + vrai,
             u"    Next i%"_s, u"    Coche1.Value = "_s + vrai, u"    Coche2.Value = "_s + vrai,
             u"    NomReq$ = \"\""_s, u"    Sauvé = True"_s});
  const QString filtre = u"    dial.Filter = \"Requêtes (*.req)|*.req\""_s;
  c.routine({u"Sub M11_Click ()"_s,
             u"    If FicSauvé() = 2 Then Exit Sub"_s,
             u"    On Error GoTo FinOuvrir"_s,
             u"    dial.CancelError = True"_s,
             u"    dial.Filename = \"*.req\""_s,
             u"    dial.DefaultExt = \"req\""_s,
             filtre,
             u"    dial.InitDir = CurDir$"_s,
             u"    dial.Flags = &H1804"_s,
             u"    dial.Action = 1"_s,
             u"    Sablier"_s,
             u"    NomReq$ = dial.Filename"_s,
             u"    FicOuvrir"_s,
             u"    Fleche"_s,
             u"    Sauvé = True"_s,
             u"    Exit Sub"_s,
             u"FinOuvrir:"_s,
             u"    Close #1"_s,
             u"    Fleche"_s,
             u"    Exit Sub"_s});
  c.routine({u"Sub M12_Click ()"_s,
             u"    On Error GoTo FinEnregistrer"_s,
             u"    dial.CancelError = True"_s,
             u"    dial.Flags = &H806"_s,
             u"    If NomReq$ = \"\" Then"_s,
             u"        dial.Filename = \"*.req\""_s,
             u"    Else"_s,
             u"        dial.Filename = NomReq$"_s,
             u"    End If"_s,
             u"    dial.DefaultExt = \"req\""_s,
             filtre,
             u"    dial.InitDir = CurDir$"_s,
             u"    dial.Action = 2"_s,
             u"    Sablier"_s,
             u"    NomReq$ = dial.Filename"_s,
             u"    FicEnregistrer"_s,
             u"    Sauvé = True"_s,
             u"    Fleche"_s,
             u"    Exit Sub"_s,
             u"FinEnregistrer:"_s,
             u"    Close #1"_s,
             u"    Fleche"_s,
             u"    Exit Sub"_s});
  c.routine({u"Sub M13_Click ()"_s, u"    Unload "_s + F});
  c.routine({u"Sub Form_Unload (Cancel As Integer)"_s, u"    If FicSauvé() = 2 Then"_s, u"        Cancel = True"_s,
             u"    Else"_s, u"        Sauvé = True"_s, u"    End If"_s});
  c.routine({u"Sub NomFic_Change ()"_s, change});
  c.routine({u"Sub Select_Fichier ()"_s, u"    If Sel$ <> \"\" Then"_s,
             u"        "_s + T + u".RecordSource = \"select * from "_s + TC + u" where \" + Sel$"_s, u"    Else"_s,
             u"        "_s + T + u".RecordSource = \""_s + TC + u"\""_s, u"    End If"_s,
             u"    "_s + T + u".Refresh"_s});
  c.routine({u"Sub SelExp_Click ()"_s, change, u"    Expr$ = Sel$"_s, u"    NomTable$ = \""_s + TC + u"\""_s,
             u"    "_s + dialogue + u".Show 1"_s});
  c.routine({u"Sub Titres ()"_s, u"    buf$ = \"\""_s, u"    For i% = 0 To Max%"_s,
             u"        If Coche(i%).Value <> 0 Then"_s, u"            buf$ = buf$ + Coche(i%).Caption + Chr$(9)"_s,
             u"        End If"_s, u"    Next i%"_s, u"    Print #1, buf$"_s});
  ctx.forme.ajoute(c.l);
  ctx.ferme();
}

}  // namespace zo::proto
