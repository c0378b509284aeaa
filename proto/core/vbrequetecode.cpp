// The code section of the query screen: the export of the ticked columns of
// the selected records as tab-separated text, and the query file (".req")
// that saves and reopens the screen's choices. Procedures in alphabetical
// order of their role, each followed by an empty line.

#include <QStringList>

#include "texte.h"
#include "vbrequete.h"

namespace zo::proto {

namespace {


struct Code {
  QStringList l;
  void routine(const QStringList &corps, const char *finRoutine = "End Sub") {
    l << corps << QString::fromUtf8(finRoutine) << QString();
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
  c.l << kBanniere << QString() << "Dim SavExpr$" << "Dim NomReq$" << QString::fromUtf8("Dim Sauvé       As Integer")
      << "Dim Max%" << QString();

  c.routine({"Sub Cherche_Fichier ()", "    Select_Fichier", "    Do While " + T + ".Recordset.EOF = 0",
             "        Curseur", "        Items_Fichier", "        " + T + ".Recordset.MoveNext", "    Loop"});
  const QString change = QString::fromUtf8("    Sauvé = False");
  c.routine({plat ? "Sub Coche_Click (Index As Integer)" : "Sub Coche_Click (Index As Integer, Value as Integer)",
             change});
  c.routine({plat ? "Sub Coche1_Click ()" : "Sub Coche1_Click (Value as Integer)", change});
  c.routine({plat ? "Sub Coche2_Click ()" : "Sub Coche2_Click (Value as Integer)", change});

  c.routine({"Sub Commande1_Click ()",
             "    If Len(Trim$(NomFic.Text)) = 0 Then",
             "        MsgBox \"Vous devez donner un nom de fichier\", 48",
             "        NomFic.SetFocus",
             "        Exit Sub",
             "    End If",
             "    If InStr(NomFic.Text, \"\\\") = 0 And InStr(NomFic.Text, \":\") = 0 Then",
             "        NomFic.Text = ListeRep.Path + \"\\\" + Trim$(NomFic.Text)",
             "    End If",
             "    Fichier$ = NomFic.Text",
             "    On Error Resume Next",
             "    Err = 0",
             "    Open Fichier$ For Input As #1",
             "    If Err = 0 Then",
             "        Close #1",
             QString::fromUtf8("        msg$ = UCase$(Fichier$) + \" existe déjà\" + Chr$(13) + \"Voulez-vous le remplacer ?\""),
             QString::fromUtf8("        Rep = MsgBox(msg$, 52, \"Contrôle fichier\")"),
             "        If Rep = 7 Then Exit Sub",
             "        Kill Fichier$",
             "    End If",
             "    On Error GoTo ErrExport",
             "    Sablier",
             "    Forme.Visible = True",
             "    Message.Width = 0",
             "    Message.Visible = True",
             "    Open Fichier$ For Output As #1",
             "    If Coche2.Value <> 0 Then Titres",
             "    Cherche_Fichier",
             "    Close #1",
             "    ListeFic.Path = \"..\"",
             "    ListeFic.Path = ListeRep.Path",
             "    Message.Visible = False",
             "    Forme.Visible = False",
             "    Refresh",
             "    Fleche",
             "    If Coche1.Value <> 0 Then",
             "        Cherche_Xlm",
             "        lance$ = Tableur$ + \" \" + Fichier$",
             "        ValRetour = Shell(lance$, 3)",
             "    Else",
             QString::fromUtf8("        MsgBox \"Constitution du fichier\" + Chr$(10) + UCase$(Trim$(NomFic.Text)) + Chr$(10) + Chr$(9) + \"terminée !\", 64"),
             "    End If",
             "    Exit Sub",
             "ErrExport:",
             "    Close #1",
             "    Message.Visible = False",
             "    Forme.Visible = False",
             "    Fleche",
             "    MsgBox Str$(Err) + \" \" + Error$, 16",
             "    Exit Sub"});

  c.routine({"Sub Curseur ()", "    If Message.Width >= 3500 Then", "        Message.Width = 100", "    Else",
             "        Message.Width = Message.Width + 100", "    End If", "    Refresh"});

  const QString rem1 = QStringLiteral("Rem ***** Enregistrement #1 ***** Fichiers");
  const QString rem2 = QStringLiteral("Rem ***** Enregistrement #2 ***** Colonnes");
  const QString rem3 = QStringLiteral("Rem ***** Enregistrement #3 ***** Nom Feuille");
  const QString rem4 = QStringLiteral("Rem ***** Enregistrement #4 ***** Expressions");
  c.routine({"Sub FicEnregistrer ()", "    Open NomReq$ For Output As #1", rem1, "    Print #1, \"" + TC + "\"", rem2,
             "    buf$ = \"\"", "    For i% = 0 To Max%", "        buf$ = buf$ + Trim$(Str$(Abs(Coche(i%).Value)))",
             "    Next i%", "    Print #1, buf$", rem3,
             "    If InStr(NomFic.Text, \"\\\") = 0 And InStr(NomFic.Text, \":\") = 0 Then",
             "        Print #1, ListeRep.Path + \"\\\" + Trim$(NomFic.Text)", "    Else", "        Print #1, NomFic.Text",
             "    End If", rem4, "    Print #1, Sel$", "    Close #1"});

  // Each record is read as a whole line, so a comma in a file name or an
  // expression no longer cuts it.
  QStringList ouvrir{"Sub FicOuvrir ()", "    Open NomReq$ For Input As #1", rem1, "    Line Input #1, buf$", rem2,
                     "    Line Input #1, buf$", "    For i% = 0 To Max%"};
  if (plat)
    ouvrir << "        Coche(i%).Value = Val(Mid$(buf$, i% + 1, 1))";
  else
    ouvrir << "        If Val(Mid$(buf$, i% + 1, 1)) = 1 Then" << "            Coche(i%).Value = True" << "        Else"
           << "            Coche(i%).Value = False" << "        End If";
  ouvrir << "    Next i%" << rem3 << "    Line Input #1, buf$" << "    NomFic.Text = buf$" << rem4
         << "    Line Input #1, buf$" << "    Sel$ = buf$" << "    Close #1";
  c.routine(ouvrir);

  c.routine({QString::fromUtf8("Function FicSauvé () As Integer"), QString::fromUtf8("    If Sauvé Then"),
             QString::fromUtf8("        FicSauvé = 0"), "        Exit Function", "    End If",
             QString::fromUtf8("    Rep = MsgBox(\"Vous n'avez pas enregistré votre requête. Enregistrer maintenant ?\", 35)"),
             "    Select Case Rep", "    Case 6", "        M12_Click", QString::fromUtf8("        If Sauvé Then"),
             QString::fromUtf8("            FicSauvé = 6"), "        Else", QString::fromUtf8("            FicSauvé = 2"),
             "        End If", "    Case 7", QString::fromUtf8("        FicSauvé = 7"), "    Case Else",
             QString::fromUtf8("        FicSauvé = 2"), "    End Select"},
            "End Function");

  c.routine({"Sub Form_Load ()", "    Sablier", "    " + T + ".DatabaseName = DBName$", "    " + T + ".Connect = Connect$",
             "    " + T + ".Refresh", "    " + F + ".WindowState = 2", "    Sel$ = \"\"", "    Max% = " + max,
             QString::fromUtf8("    Sauvé = True"), "    ListeFic.Pattern = Extension$", "    Fleche"});

  // A null field gives a blank, tested before the conversion that would stop
  // the export.
  c.routine({"Sub Items_Fichier ()", "    buf$ = \"\"", "    For i% = 0 To Max%", "        If Coche(i%).Value <> 0 Then",
             "            If IsNull(" + rs + ") Then", "                buf$ = buf$ + \" \" + Chr$(9)", "            Else",
             "                buf$ = buf$ + cstr(" + rs + ") + Chr$(9)", "            End If", "        End If",
             "    Next i%", "    Print #1, buf$"});

  c.routine({"Sub ListeFic_Click ()", "    NomFic.Text = ListeFic.FileName"});
  c.routine({"Sub ListeRep_Change ()", "    ListeFic.Path = ListeRep.Path"});
  c.routine({"Sub ListeRep_KeyPress (KeyAscii As Integer)",
             "    If KeyAscii = 13 Then ListeRep.Path = ListeRep.List(ListeRep.ListIndex)"});
  if (plat) {
    c.routine({"Sub ListeRep_GotFocus ()", "    Commande1.Default = False"});
    c.routine({"Sub ListeRep_LostFocus ()", "    Commande1.Default = True"});
  }

  c.routine({"Sub M10_Click ()", QString::fromUtf8("    If FicSauvé() = 2 Then Exit Sub"), "    Sel$ = \"\"",
             "    NomFic.Text = \"\"", "    For i% = 0 To Max%", "        Coche(i%).Value = " + vrai, "    Next i%",
             "    Coche1.Value = " + vrai, "    Coche2.Value = " + vrai, "    NomReq$ = \"\"",
             QString::fromUtf8("    Sauvé = True")});
  const QString filtre = QString::fromUtf8("    dial.Filter = \"Requêtes (*.req)|*.req\"");
  c.routine({"Sub M11_Click ()", QString::fromUtf8("    If FicSauvé() = 2 Then Exit Sub"), "    On Error GoTo FinOuvrir",
             "    dial.CancelError = True", "    dial.Filename = \"*.req\"", "    dial.DefaultExt = \"req\"", filtre,
             "    dial.InitDir = CurDir$", "    dial.Flags = &H1804", "    dial.Action = 1", "    Sablier",
             "    NomReq$ = dial.Filename", "    FicOuvrir", "    Fleche", QString::fromUtf8("    Sauvé = True"),
             "    Exit Sub", "FinOuvrir:", "    Close #1", "    Fleche", "    Exit Sub"});
  c.routine({"Sub M12_Click ()", "    On Error GoTo FinEnregistrer", "    dial.CancelError = True",
             "    dial.Flags = &H806", "    If NomReq$ = \"\" Then", "        dial.Filename = \"*.req\"", "    Else",
             "        dial.Filename = NomReq$", "    End If", "    dial.DefaultExt = \"req\"", filtre,
             "    dial.InitDir = CurDir$", "    dial.Action = 2", "    Sablier", "    NomReq$ = dial.Filename",
             "    FicEnregistrer", QString::fromUtf8("    Sauvé = True"), "    Fleche", "    Exit Sub",
             "FinEnregistrer:", "    Close #1", "    Fleche", "    Exit Sub"});
  c.routine({"Sub M13_Click ()", "    Unload " + F});
  c.routine({"Sub Form_Unload (Cancel As Integer)", QString::fromUtf8("    If FicSauvé() = 2 Then"),
             "        Cancel = True", "    Else", QString::fromUtf8("        Sauvé = True"), "    End If"});
  c.routine({"Sub NomFic_Change ()", change});
  c.routine({"Sub Select_Fichier ()", "    If Sel$ <> \"\" Then",
             "        " + T + ".RecordSource = \"select * from " + TC + " where \" + Sel$", "    Else",
             "        " + T + ".RecordSource = \"" + TC + "\"", "    End If", "    " + T + ".Refresh"});
  c.routine({"Sub SelExp_Click ()", change, "    Expr$ = Sel$", "    NomTable$ = \"" + TC + "\"",
             "    " + dialogue + ".Show 1"});
  c.routine({"Sub Titres ()", "    buf$ = \"\"", "    For i% = 0 To Max%", "        If Coche(i%).Value <> 0 Then",
             "            buf$ = buf$ + Coche(i%).Caption + Chr$(9)", "        End If", "    Next i%",
             "    Print #1, buf$"});
  ctx.forme.ajoute(c.l);
  ctx.ferme();
}

}  // namespace zo::proto
