#!/usr/bin/env python3
# The interpreter keeps VB 4 and Jet's behaviour where it differs from
# intuition (the table at the head of vbexecution.py): each case runs a
# few lines in a small project over a small base, then what a user does
# if it says, and compares what they give, or the error that ends the
# program, with what VB gives; a project of Visual Basic 3 refuses what
# only Visual Basic 4 has. The program runs in French (France), as its
# users' Windows does, but for the cases marked English.
#
#   comportements.py      prints one line a case; exits with 1 when one fails

import datetime
import os
import sqlite3
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from vbexecution import EchecHistoire, FinProgramme  # noqa: E402
from vblangage import ErreurSyntaxe  # noqa: E402
from vbprogramme import Programme  # noqa: E402

FORME = """VERSION 4.00
Begin VB.Form f
   Begin VB.TextBox t
      DataField       =   "R"
      DataSource      =   "d"
   End
   Begin VB.TextBox cache
      Visible         =   0   'False
   End
   Begin VB.CheckBox c
   End
   Begin VB.TextBox saisie
   End
   Begin VB.Data d
      RecordSource    =   "T"
   End
   Begin VB.Data k
      RecordSource    =   "K"
   End
   Begin VB.TextBox mr
      DataField       =   "R"
      DataSource      =   "dm"
   End
   Begin VB.TextBox mn
      DataField       =   "N"
      DataSource      =   "dm"
   End
   Begin VB.Data dm
      RecordSource    =   "M"
   End
   Begin VB.Data v
      RecordSource    =   "M"
   End
   Begin VB.Data w
      RecordSource    =   "M"
   End
   Begin VB.ComboBox cb
   End
   Begin VB.ListBox lb
   End
   Begin MsMask.MaskEdBox mb
      Format         =    "#,##0.00;-#,##0.00"
   End
   Begin MsMask.MaskEdBox mbd
      Format         =    "dd/mm/yyyy"
   End
   Begin MsMask.MaskEdBox mbl
      Format         =    "#,##0;-#,##0"
      MaxLength       =   4
   End
   Begin MsMask.MaskEdBox mbr
      Format         =    "#,##0.00;-#,##0.00"
      DataField       =   "R"
      DataSource      =   "dmm"
   End
   Begin VB.Data dmm
      RecordSource    =   "M"
   End
   Begin VB.CommandButton bouton
   End
   Begin VB.CommandButton question
   End
   Begin VB.TextBox maj
   End
   Begin VB.TextBox fin
   End
   Begin VB.ComboBox cbmaj
   End
   Begin VB.ComboBox cbfin
   End
   Begin MSComDlg.CommonDialog boite
   End
   Begin VB.CommandButton ouvre
   End
   Begin VB.CommandButton lance
   End
End
Dim Resultat As Variant
Dim Validations%
Sub d_Validate (Action As Integer, Save As Integer)
    Validations% = Validations% + 1
End Sub
Sub d_Error (DataErr As Integer, Response As Integer)
    Resultat = DataErr
    Response = 0
End Sub
Sub saisie_Change ()
    Resultat = Resultat & saisie.Text & ","
End Sub
Sub v_Validate (Action As Integer, Save As Integer)
    Unload f
End Sub
Sub w_Reposition ()
    Unload f
End Sub
Sub cb_Click ()
    Unload f
End Sub
Sub cb_Change ()
    Unload f
End Sub
Sub lb_Click ()
    Resultat = "déchargée"
    Unload f
End Sub
Sub bouton_Click ()
    Resultat = mb.Text
End Sub
Sub maj_Change ()
    maj.Text = UCase$(maj.Text)
    Resultat = maj.Text
End Sub
Sub fin_Change ()
    fin.Text = UCase$(fin.Text)
    fin.SelStart = Len(fin.Text)
    Resultat = fin.Text
End Sub
Sub cbmaj_Change ()
    cbmaj.Text = UCase$(cbmaj.Text)
    Resultat = cbmaj.Text
End Sub
Sub cbfin_Change ()
    cbfin.Text = UCase$(cbfin.Text)
    cbfin.SelStart = Len(cbfin.Text)
    Resultat = cbfin.Text
End Sub
Sub Form_Activate ()
    Resultat = Resultat & "A"
End Sub
Sub question_Click ()
    Resultat = MsgBox("Confirmez ?", 292, "Titre")
End Sub
Sub ouvre_Click ()
    On Error GoTo Annule
    boite.Action = 1
    Resultat = boite.Filename
    Exit Sub
Annule:
    Resultat = Err
End Sub
Sub lance_Click ()
    Resultat = Shell("c:\\tab\\tab.exe a.xls", 3)
End Sub
Sub Rate ()
    On Error Resume Next
    cache.SetFocus
    Exit Sub
End Sub
Function Liste$ (Sql$)
    k.RecordSource = Sql$
    k.Refresh
    Do While Not k.Recordset.EOF
        Liste$ = Liste$ & k.Recordset(0) & ","
        k.Recordset.MoveNext
    Loop
End Function
"""

# A dialog, shown modally or not.
DIALOGUE = """VERSION 4.00
Begin VB.Form dlg
End
"""

ENFANT = """VERSION 4.00
Begin VB.Form m
   MDIChild        =   -1  'True
End
"""

# A form that unloads itself as it loads.
MORT_NEE = """VERSION 4.00
Begin VB.Form u
End
Sub Form_Load ()
    Unload u
End Sub
"""


def ouvre(reponse):
    """The user's answer to the Open box the button ouvre shows: a file
    name, or None for Annuler."""
    def f(pilote):
        pilote.prog.reponses_dialogues.append(reponse)
        pilote.clique("ouvre")
    return f


def installe_et_lance(pilote):
    pilote.prog.programmes.add(r"c:\tab\tab.exe")
    pilote.clique("lance")


# A row "X" added to K.
AJOUT_X = 'k.Refresh\n    k.Recordset.AddNew\n    k.Recordset("C") = "X"\n    k.Recordset.Update'


def selection(ou):
    """The line listing the first field of the records `ou` selects."""
    return f'Resultat = Liste("select * from {ou}")'


HORLOGE = datetime.datetime(2026, 11, 5, 9, 41, 7)


class Anglais(tuple):
    """A case run with the program in English (United Kingdom)."""


def deux_locales(nom, lignes, francais, anglais):
    """A case run in French and in English, with what each gives."""
    return [(f"{nom} (French)", lignes, francais), Anglais((f"{nom} (English)", lignes, anglais))]


# (case, the lines run, what Resultat holds afterwards or ("error", the
# number of the error that ends the program)[, what the user does after
# the lines, on the form's driver]). T holds one Single, K texts keyed by
# C, J two dates keyed by D, M two rows of a Single R, a text N and a
# Yes/No B keyed by I (the Data control dm shows R in mr and N in mn; Unload is in v's
# Validate, w's Reposition, cb's Click and Change, lb's Click), S texts, W
# one row of columns named Name, Date, Text, Value and Type, and a table
# named Date. The masked edit boxes have a Format: mb "#,##0.00;-#,##0.00",
# mbd "dd/mm/yyyy", mbl "#,##0;-#,##0" and MaxLength 4; mbr, as mb, shows R
# of M through the Data control dmm.
CAS = [
    ("a Single holds a 32-bit float", "Resultat = CDbl(CSng(12.345678))", 12.345678329467773),
    ("Str$ of a Single: 7 significant digits", "Resultat = Str$(CSng(12.345678))", " 12.34568"),
    *deux_locales("CStr of a Single: 7 significant digits", "Resultat = CStr(CSng(3.4E+38))", "3,4E+38",
                  "3.4E+38"),
    *deux_locales("CStr of a Double: 15 significant digits", "Resultat = CStr(1 / 3)", "0,333333333333333",
                  "0.333333333333333"),
    ("CCur within its range", 'Resultat = CCur("922337203685477")', 922337203685477.0),
    ("CCur beyond its range: error 6", 'Resultat = CCur("1E+15")', ("error", 6)),
    ("CCur keeps 4 decimals: 0.00001 is 0", "Resultat = (CCur(0.00001) = 0)", -1),
    ("Null into a String: error 94", "Dim s As String\n    s = Null", ("error", 94)),
    ("a check box given -1: error 380", "c.Value = -1", ("error", 380)),
    ("a check box given 2, grayed", "c.Value = 2\n    Resultat = c.Value", 2),
    ("a form's WindowState given 3: error 380", "f.WindowState = 3", ("error", 380)),
    ("a form's WindowState given 2, maximized", "f.WindowState = 2\n    Resultat = f.WindowState", 2),
    ("SetFocus on a hidden control: error 5", "cache.SetFocus", ("error", 5)),
    ("SetFocus on a disabled control: error 5", "t.Enabled = False\n    t.SetFocus", ("error", 5)),
    ("an MDI child shown modally: error 404", "m.Show 1", ("error", 404)),
    ("a field read with no current record: 3021", 'd.RecordSource = "select * from T where R = 99"\n'
     '    d.Refresh\n    Resultat = d.Recordset("R")', ("error", 3021)),
    *deux_locales("a bound text box shows a Single as CStr writes it", "d.Refresh\n    Resultat = t.Text",
                  "12,34568", "12.34568"),
    ("after AddNew and Update, the record before stays current",
     'd.Refresh\n    d.Recordset.AddNew\n    d.Recordset("R") = 5\n    d.Recordset.Update\n'
     '    Resultat = d.Recordset("R")', 12.345678329467773),
    ("a Data control's Database before it opens its base: error 91", "Resultat = d.Database.TableDefs.Count",
     ("error", 91)),
    ("a Data control's Database once Refresh opened it", "d.Refresh\n    Resultat = d.Database.TableDefs.Count", 7),
    ("UpdateRecord fires no Validate", 'd.Refresh\n    Validations% = 0\n    t.Text = "7"\n    d.UpdateRecord\n'
     "    Resultat = Validations%", 0),
    ("a move fires Validate with its action", "d.Refresh\n    Validations% = 0\n    d.Recordset.MoveNext\n"
     "    Resultat = Validations%", 1),
    ("Jet SQL: a Real compared as a Single", 'd.RecordSource = "select * from T where R = CSng(12.345678)"\n'
     "    d.Refresh\n    Resultat = d.Recordset.EOF", 0),
    ("Jet SQL: a Single against a Double literal finds nothing",
     'd.RecordSource = "select * from T where R = 12.345678"\n    d.Refresh\n    Resultat = d.Recordset.EOF', -1),
    ("an error trapped by On Error Resume Next", "On Error Resume Next\n    cache.SetFocus\n    Resultat = Err", 5),
    ("Jet compares texts without regard to case", 'k.RecordSource = "select * from K where C = \'abc\'"\n'
     '    k.Refresh\n    Resultat = k.Recordset("C")', "ABC"),
    ("a key \"abc\" beside \"ABC\": 3022", 'k.Refresh\n    k.Recordset.AddNew\n    k.Recordset("C") = "abc"\n'
     "    k.Recordset.Update", ("error", 3022)),
    ("a zero-length key is Null: 3058", 'k.Refresh\n    k.Recordset.AddNew\n    k.Recordset("C") = ""\n'
     "    k.Recordset.Update", ("error", 3058)),
    ("MoveFirst on an empty Recordset: 3021", 'k.RecordSource = "select * from K where C = \'ZZ\'"\n    k.Refresh\n'
     "    k.Recordset.MoveFirst", ("error", 3021)),
    ("a field read after a FindFirst that found nothing: 3021",
     'k.Refresh\n    k.Recordset.FindFirst "C = \'ZZ\'"\n    Resultat = k.Recordset("C")', ("error", 3021)),
    ("RecordCount of a new dynaset: the records reached", "k.Refresh\n    Resultat = k.Recordset.RecordCount", 1),
    ("200 * 200 is Integer arithmetic: error 6, even into a Long", "Dim n As Long\n    n = 200 * 200",
     ("error", 6)),
    ("Left$ given a negative length: error 5", 'Resultat = Left$("abc", -1)', ("error", 5)),
    ("Chr$ beyond 255: error 5", "Resultat = Chr$(256)", ("error", 5)),
    ("Left$ given Null: error 94", "Resultat = Left$(Null, 1)", ("error", 94)),
    ("Left given Null passes it through", "Resultat = IsNull(Left(Null, 1))", -1),
    ("Exit Sub clears Err", "Rate\n    Resultat = Err", 0),
    ("two Variants, a number and a String: \"12\" = 12 is False", 'Dim a, b\n    a = "12"\n    b = 12\n'
     "    Resultat = (a = b)", 0),
    ("CCur rounds its fifth decimal half to even", "Resultat = CCur(0.00015) + CCur(0.00005)", 0.0002),
    ("a text typed key by key: Change on each key", "Resultat = \"\"", "a,ab,abc,", lambda f: f.tape("saisie", "abc")),
    ("a character typed that Windows-1252 lacks is \"?\"", "Resultat = \"\"", "é,é?,é?€,",
     lambda f: f.tape("saisie", "é\u03a9€")),
    ("a move the Data control starts fails: its Error event", "d.Refresh", 3421,
     lambda f: f.tape("t", "abc").deplace("d", "next")),
    ("a bookmark set back lands on its record", "k.Refresh\n    Resultat = k.Recordset.Bookmark\n"
     '    k.Recordset.MoveNext\n    k.Recordset.Bookmark = Resultat\n    Resultat = k.Recordset("C")', "A%C"),
    ("a bookmark taken before Refresh, set after it: 3159", "k.Refresh\n    Resultat = k.Recordset.Bookmark\n"
     "    k.Refresh\n    k.Recordset.Bookmark = Resultat", ("error", 3159)),
    ("a bookmark taken before Requery, set after it: 3159", "k.Refresh\n    Resultat = k.Recordset.Bookmark\n"
     "    k.Recordset.Requery\n    k.Recordset.Bookmark = Resultat", ("error", 3159)),
    ("CancelUpdate with no AddNew or Edit: 3020", "k.Refresh\n    k.Recordset.CancelUpdate", ("error", 3020)),
    ("Open of a name holding Chr$(0): 52", 'Open "a" + Chr$(0) + ".txt" For Output As #1', ("error", 52)),
    ("a form unloaded in its own Form_Load, shown: 364", "u.Show", ("error", 364)),
    ("a form unloaded in its own Form_Load, read: 364", "Resultat = u.Caption", ("error", 364)),
    ("Right$ longer than the text: the whole text", 'Resultat = Right$("abc", 5)', "abc"),
    *[(f"{f} of Null is Null", f"Resultat = IsNull({f}(Null))", -1) for f in ("Month", "Day", "Year", "Int", "Fix")],
    *[(f'"{t}" Like "{m}" is {"True" if r else "False"}', f'Resultat = "{t}" Like "{m}"', -1 if r else 0)
      for t, m, r in (("b", "[a-c]", True), ("B", "[a-c]", False), ("d", "[!a-c]", True), ("b", "[!a-c]", False),
                      ("x9", "[!0-9]#", True), ("a*", "a[*]", True), ("ab", "a[*]", False), ("a-", "a[b-]", True),
                      ("a", "a[]", True), ("a_c", "a?c", True), ("abc", "a_c", False))],
    ('Like "[c-a]", a range that descends: error 93', 'Resultat = "b" Like "[c-a]"', ("error", 93)),
    ('Like "[a", a list left open: error 93', 'Resultat = "a" Like "[a"', ("error", 93)),
    *[(f"Jet SQL: C Like '{m}' finds {r or 'nothing'}", selection(f"K where C Like '{m}' order by C"), r)
      for m, r in (("A_C", "A_C,"), ("A%C", "A%C,"), ("a?c", "A%C,A1C,A_C,ABC,"), ("A#C", "A1C,"),
                   ("[a-c]*", "A%C,A1C,A_C,ABC,"), ("[!a]*", "DEF,"), ("A[_%]C", "A%C,A_C,"),
                   ("A[!_%]C", "A1C,ABC,"), ("d*", "DEF,"), ("ABC ", "ABC,"))],
    ("Jet SQL: a date #31/12/2026#, no month first, is day/month", selection("J where D = #31/12/2026#"),
     "31/12/2026,"),
    ("Jet SQL: a date #12/01/2026# is month/day, 1 December", selection("J where D = #12/01/2026#"), "01/12/2026,"),
    ("Jet SQL: a date #13/13/2026#, neither: 3075", selection("J where D = #13/13/2026#"), ("error", 3075)),
    ("Jet SQL: = ignores trailing blanks", selection("K where C = 'ABC '"), "ABC,"),
    ("a key \"ABC \" beside \"ABC\": 3022", 'k.Refresh\n    k.Recordset.AddNew\n    k.Recordset("C") = "ABC "\n'
     "    k.Recordset.Update", ("error", 3022)),
    # The user's locale rules the conversions of texts; Str$, Val and the
    # code's literals keep the code's (English).
    *deux_locales('CSng("1,5")', 'Resultat = CSng("1,5")', 1.5, 15.0),
    *deux_locales('CDbl("1.5")', 'Resultat = CDbl("1.5")', ("error", 13), 1.5),
    *deux_locales('CCur("1,5")', 'Resultat = CCur("1,5")', 1.5, 15.0),
    *deux_locales('IsNumeric("1 000,5")', 'Resultat = IsNumeric("1 000,5")', -1, 0),
    *deux_locales("IsNumeric of thousands after a no-break space", 'Resultat = IsNumeric("1" & Chr$(160) & "000")',
                  -1, 0),
    *deux_locales('IsNumeric("1,000.5")', 'Resultat = IsNumeric("1,000.5")', 0, -1),
    *deux_locales('CDate("01/12/2026") is 1 December', 'Resultat = Month(CDate("01/12/2026"))', 12, 12),
    *deux_locales("CStr of a date: dd/mm/yyyy", "Resultat = CStr(CVDate(\"2026-12-01\"))", "01/12/2026",
                  "01/12/2026"),
    *deux_locales("CStr of True in VB 4", "Resultat = CStr(True)", "Vrai", "True"),
    *deux_locales('CBool("Vrai")', 'Resultat = CBool("Vrai")', -1, ("error", 13)),
    *deux_locales("a number joined to a text", 'Resultat = "x" & 1.5', "x1,5", "x1.5"),
    *deux_locales('Format$(1234.5, "#,##0.00")', 'Resultat = Format$(1234.5, "#,##0.00")', "1\u00a0234,50",
                  "1,234.50"),
    *deux_locales("Str$(1.5): the code's point", "Resultat = Str$(1.5)", " 1.5", " 1.5"),
    *deux_locales('Val("1,5"): the code\'s point, which stops at the comma', 'Resultat = Val("1,5")', 1.0, 1.0),
    *deux_locales('a text written into a Single field: "1,5"', 'd.Refresh\n    d.Recordset.Edit\n'
                  '    d.Recordset("R") = "1,5"\n    d.Recordset.Update\n    Resultat = CDbl(d.Recordset("R"))', 1.5, 15.0),
    # Bound controls are saved when their DataChanged is True.
    ("the Data control's display leaves DataChanged False", "dm.Refresh\n    dm.Recordset.MoveNext\n"
     "    Resultat = mr.DataChanged Or mn.DataChanged", 0),
    ("a Text set in code makes DataChanged True", 'dm.Refresh\n    mn.Text = "x"\n    Resultat = mn.DataChanged', -1),
    ("UpdateRecord saves a control changed", 'dm.Refresh\n    mn.Text = "x"\n    dm.UpdateRecord\n'
     '    Resultat = dm.Recordset("N")', "x"),
    ("UpdateRecord leaves a field whose control is unchanged: a Single shown in 7 digits kept whole",
     'dm.Refresh\n    mn.Text = "x"\n    dm.UpdateRecord\n    Resultat = CDbl(dm.Recordset("R"))', 12.345678329467773),
    ("a move saves a control changed", 'dm.Refresh\n    mn.Text = "y"\n    dm.Recordset.MoveNext\n'
     '    dm.Recordset.MovePrevious\n    Resultat = dm.Recordset("N")', "y"),
    ("a move leaves a field whose control is unchanged", 'dm.Refresh\n    mn.Text = "y"\n    dm.Recordset.MoveNext\n'
     '    dm.Recordset.MovePrevious\n    Resultat = CDbl(dm.Recordset("R"))', 12.345678329467773),
    ("Recordset.Update saves a control changed, once", 'dm.Refresh\n    dm.Recordset.Edit\n    mn.Text = "z"\n'
     '    dm.Recordset.Update\n    Resultat = dm.Recordset("N")', "z"),
    ("a bound control emptied stores Null in a Single field", 'dm.Refresh\n    mr.Text = ""\n    dm.UpdateRecord\n'
     '    Resultat = IsNull(dm.Recordset("R"))', -1),
    ("a new record's Yes/No field left unwritten holds No", "dm.Refresh\n    dm.Recordset.AddNew\n"
     '    dm.Recordset("I") = 3\n    dm.Recordset.Update\n    dm.Recordset.MoveLast\n'
     '    Resultat = dm.Recordset("B")', 0),
    ("an empty text written by the code into a Single field: 3421", 'dm.Refresh\n    dm.Recordset.Edit\n'
     '    dm.Recordset("R") = ""', ("error", 3421)),
    # Unload where VB refuses it: error 365; elsewhere it unloads.
    ("Unload in a Data control's Validate: 365", "v.Refresh\n    v.Recordset.MoveNext", ("error", 365)),
    ("Unload of a form whose Data control's Validate unloads it: 365", "v.Refresh\n    Unload f", ("error", 365)),
    ("Unload in a Data control's Reposition: 365", "w.Refresh", ("error", 365)),
    ("Unload in a combo box's Click: 365", 'cb.AddItem "a"\n    cb.ListIndex = 0', ("error", 365)),
    ("Unload in a combo box's Change: 365", 'cb.Text = "b"', ("error", 365)),
    ("Unload in a list box's Click unloads", 'lb.AddItem "a"\n    lb.ListIndex = 0', "déchargée"),
    # A masked edit box shows its text through its Format, in the user's
    # locale, once left; its Text, which the Data control stores, is what
    # it shows.
    *deux_locales("a masked box left shows a number through its Format", 'mb.Text = "1234"\n    Resultat = mb.Text',
                  "1\u00a0234,00", "1,234.00"),
    *deux_locales("a masked box left shows a negative number through its second section",
                  'mb.Text = "-0,004"\n    Resultat = mb.Text', "-0,00", "-4.00"),
    ("a masked box with the focus gives its text as typed", 'mb.Text = "1234,5"\n    mb.SetFocus\n'
     "    Resultat = mb.Text", "1234,5"),
    ("a masked box left again shows its Format", 'mb.Text = "1234,5"\n    mb.SetFocus\n    cb.SetFocus\n'
     "    Resultat = mb.Text", "1\u00a0234,50"),
    ("a masked box hidden loses the focus", 'mb.Text = "1234,5"\n    mb.SetFocus\n    mb.Visible = False\n'
     "    mb.Visible = True\n    Resultat = mb.Text", "1\u00a0234,50"),
    ("a masked box shows a text that is no number as it is", 'mb.Text = "abc"\n    Resultat = mb.Text', "abc"),
    ("a masked box left empty stays empty", 'mb.Text = ""\n    Resultat = mb.Text', ""),
    *deux_locales("a date masked box shows its date dd/mm/yyyy", 'mbd.Text = "1/2/26"\n    Resultat = mbd.Text',
                  "01/02/2026", "01/02/2026"),
    ("a masked box's MaxLength cuts what is set, not its formatted text", 'mbl.Text = "123456"\n'
     "    Resultat = mbl.Text", "1\u00a0234"),
    ("a button clicked takes the focus: the masked box typed shows its Format", "Resultat = Empty",
     "1\u00a0234,50", lambda f: f.tape("mb", "1234,5").clique("bouton")),
    ("the Data control stores a masked box's formatted text", 'dmm.Refresh\n    mbr.Text = "12,345678"\n'
     '    dmm.UpdateRecord\n    Resultat = CDbl(dmm.Recordset("R"))', 12.350000381469727),
    ("the Data control stores the text typed in a masked box with the focus", 'dmm.Refresh\n    mbr.SetFocus\n'
     '    mbr.Text = "12,345678"\n    dmm.UpdateRecord\n    Resultat = CDbl(dmm.Recordset("R"))', 12.345678329467773),
    ("the Data control shows a field through a masked box's Format", "dmm.Refresh\n    Resultat = mbr.Text",
     "12,35"),
    # DAO nests transactions: CommitTrans and Rollback act on the innermost.
    *[(f"nested transactions: {quoi}", f"BeginTrans\n    BeginTrans\n    {AJOUT_X}\n    {interieur}\n"
       f"    {exterieur}\n    {selection('K where C = ' + chr(39) + 'X' + chr(39))}", r)
      for quoi, interieur, exterieur, r in (
          ("the inner one committed, the outer one too", "CommitTrans", "CommitTrans", "X,"),
          ("the inner one rolled back, the outer one committed", "Rollback", "CommitTrans", ""),
          ("the inner one committed, the outer one rolled back", "CommitTrans", "Rollback", ""))],
    ("a sixth nested BeginTrans: 3003", "For i% = 1 To 6\n        BeginTrans\n    Next", ("error", 3003)),
    ("five nested BeginTrans, five CommitTrans", "For i% = 1 To 5\n        BeginTrans\n    Next\n"
     f"    {AJOUT_X}\n    For i% = 1 To 5\n        CommitTrans\n    Next\n"
     f"    {selection('K where C = ' + chr(39) + 'X' + chr(39))}", "X,"),
    ("CommitTrans with no transaction: 3034", "CommitTrans", ("error", 3034)),
    ("Rollback after the transaction's CommitTrans: 3034", "BeginTrans\n    CommitTrans\n    Rollback",
     ("error", 3034)),
    # A number beyond a Double: error 6, whether read by Val, converted or
    # computed; one too small for it is 0.
    ('Val("1E+400"): error 6', 'Resultat = Val("1E+400")', ("error", 6)),
    ('CDbl("1E+400"): error 6', 'Resultat = CDbl("1E+400")', ("error", 6)),
    ('"1E+400" compared with a number: error 6', 'Resultat = ("1E+400" > 1)', ("error", 6)),
    ('IsNumeric("1E+400") is False', 'Resultat = IsNumeric("1E+400")', 0),
    ('Val("1E-400") is 0', 'Resultat = Val("1E-400")', 0.0),
    ('CDbl("1E+300") is a Double', 'Resultat = CDbl("1E+300")', 1e300),
    ("a product beyond a Double: error 6", 'Resultat = CDbl("1E+300") * 1E+300', ("error", 6)),
    ("a power beyond a Double: error 6", "Resultat = 10 ^ 400", ("error", 6)),
    ('IsDate("25:00") is False', 'Resultat = IsDate("25:00")', 0),
    ('CVDate("25:00"): error 13', 'Resultat = CVDate("25:00")', ("error", 13)),
    # Format$ rounds half away from zero, where CInt rounds half to even;
    # a masked box shows what Format$ writes.
    *[(f'Format$({v}, "{f}") is "{r}"', f'Resultat = Format$({v}, "{f}")', r)
      for v, f, r in (("2.5", "0", "3"), ("0.125", "0.00", "0,13"), ("-2.5", "#,##0;-#,##0", "-3"),
                      ("1.5", "0", "2"), ("2.4999", "0", "2"), ("-0.125", "0.00", "-0,13"))],
    ("CInt(2.5) is 2: half to even", "Resultat = CInt(2.5)", 2),
    ('a masked box of "#,##0" shows 2,5 as 3', 'mbl.Text = "2,5"\n    Resultat = mbl.Text', "3"),
    # Jet's Between takes its bounds in either order.
    *[(f"Jet SQL: {ou}", selection(f"J where {ou} order by D"), r)
      for ou, r in (("D Between #12/31/2026# And #12/01/2026#", "01/12/2026,31/12/2026,"),
                    ("D Between #12/01/2026# And #12/31/2026#", "01/12/2026,31/12/2026,"),
                    ("D Between #12/02/2026# And #12/01/2026#", "01/12/2026,"),
                    ("D Not Between #12/31/2026# And #12/01/2026#", ""),
                    ("D Not Between #12/02/2026# And #11/01/2026#", "31/12/2026,"))],
    # The conversions read a number as OLE's standard parsing does: a sign
    # after it, parentheses, &H and &O, the currency sign; a Boolean's name
    # is no number.
    *deux_locales('CDbl("1,5-")', 'Resultat = CDbl("1,5-")', -1.5, -15.0),
    *deux_locales('CDbl("(1,5)")', 'Resultat = CDbl("(1,5)")', -1.5, -15.0),
    *deux_locales('CDbl("(-1,5)"): a sign in parentheses, error 13', 'Resultat = CDbl("(-1,5)")', ("error", 13),
                  ("error", 13)),
    *deux_locales('CSng("&O17")', 'Resultat = CSng("&O17")', 15.0, 15.0),
    *deux_locales('CDbl("&HFFFF")', 'Resultat = CDbl("&HFFFF")', -1.0, -1.0),
    *deux_locales('CCur("1,5 \u20ac")', 'Resultat = CCur("1,5 \u20ac")', 1.5, ("error", 13)),
    *deux_locales('CCur("\u00a31.5")', 'Resultat = CCur("\u00a31.5")', ("error", 13), 1.5),
    *deux_locales('IsNumeric("1,5-")', 'Resultat = IsNumeric("1,5-")', -1, -1),
    *deux_locales('IsNumeric("1,5-2")', 'Resultat = IsNumeric("1,5-2")', 0, 0),
    *deux_locales('IsNumeric("Vrai")', 'Resultat = IsNumeric("Vrai")', 0, 0),
    *deux_locales('CDbl("Vrai"): error 13', 'Resultat = CDbl("Vrai")', ("error", 13), ("error", 13)),
    *deux_locales('CSng("True"): error 13', 'Resultat = CSng("True")', ("error", 13), ("error", 13)),
    *deux_locales('CCur("Vrai"): error 13', 'Resultat = CCur("Vrai")', ("error", 13), ("error", 13)),
    # Val as documented: &H and &O, blanks, tabs and line feeds left out.
    *[(f"Val({t}) is {r!r}", f"Resultat = Val({t})", r)
      for t, r in (('"&HFFFF"', -1.0), ('"&HFFFF&"', 65535.0), ('"&H7FFFFFFF"', 2147483647.0), ('"&O17"', 15.0),
                   ('"&O177777"', -1.0), ('" 2 45 7"', 2457.0), ('"1" & Chr$(9) & "2" & Chr$(10) & "3"', 123.0),
                   ('"1" & Chr$(13) & "2"', 1.0), ('"24 and 57"', 24.0), ('"&H"', 0.0))],
    ('Val("&H100000000"): error 6', 'Resultat = Val("&H100000000")', ("error", 6)),
    # CDate and IsDate read the months the locale names.
    *deux_locales('CDate("12 janvier 2026")', 'Resultat = Month(CDate("12 janvier 2026"))', 1, ("error", 13)),
    *deux_locales('IsDate("3 févr. 2026")', 'Resultat = IsDate("3 févr. 2026")', -1, 0),
    *deux_locales('IsDate("12 January 2026")', 'Resultat = IsDate("12 January 2026")', 0, -1),
    *deux_locales('CDate("décembre 31, 1999")', 'Resultat = Year(CDate("décembre 31, 1999"))', 1999, ("error", 13)),
    *deux_locales('IsDate("31 février 2026")', 'Resultat = IsDate("31 février 2026")', 0, 0),
    *deux_locales('IsDate("lundi 12 janvier 2026"): a day of the week, none', 'Resultat = IsDate("lundi 12 janvier 2026")', 0,
                  0),
    # Jet compares a number or a date only with a number or a date.
    ("Jet SQL: a Single compared with a quoted number: 3464", selection("T where R = '12.345678'"), ("error", 3464)),
    ("Jet SQL: a Date compared with a quoted date: 3464", selection("J where D = '2026-12-01'"), ("error", 3464)),
    ("Jet SQL: a quoted number In a Single's list: 3464", selection("T where R In (1, '2')"), ("error", 3464)),
    ("Jet SQL: a text compared with a quoted text", selection("K where C = 'DEF'"), "DEF,"),
    # Jet's date literals.
    *[(f"Jet SQL: the date {d}", selection(f"J where D = {d}"), r)
      for d, r in (("#12/01/26#", "01/12/2026,"), ("#12/01/2026 00:00:00#", "01/12/2026,"),
                   ("#2026-12-01#", "01/12/2026,"), ("#12/01/2026 10:00:00#", ""))],
    ("Jet SQL: a two-digit year 00-29 is 20xx", selection("J where D < #01/01/29# order by D"), "01/12/2026,31/12/2026,"),
    ("Jet SQL: a two-digit year 30-99 is 19xx", selection("J where D > #01/01/30# order by D"), "01/12/2026,31/12/2026,"),
    # Like reads a Date, a Single through its text in the user's locale.
    *deux_locales("Jet SQL: a Date Like its dd/mm/yyyy text", selection("J where D Like '01/12/*'"), "01/12/2026,",
                  "01/12/2026,"),
    *deux_locales("Jet SQL: a Single Like its seven-digit French text", selection("T where R Like '12,34568'"),
                  "12,34568,", ""),
    *deux_locales("Jet SQL: a Single Like its seven-digit English text", selection("T where R Like '12.3456*'"),
                  "", "12.34568,"),
    # Jet's General sort order.
    ("Jet SQL: Order By sorts É with E, case ignored", selection("S order by N"), "e,éa,Eb,Ec,F,"),
    ("Jet SQL: = ignores case", selection("S where N = 'EB'"), "Eb,"),
    # The order of a query that names none: a table's key's; as stored
    # without a key. K was filled ABC, DEF, A_C, A%C, A1C.
    ("a table opened by its name lists its rows in its key's order", 'Resultat = Liste("K")', "A%C,A1C,A_C,ABC,DEF,"),
    ("a query with no Order By over a keyed table: its key's order", selection("K where C <> 'DEF'"),
     "A%C,A1C,A_C,ABC,"),
    ("a query's Order By rules over the key", selection("K order by C desc"), "DEF,ABC,A_C,A1C,A%C,"),
    ("a table with no key lists its rows as stored", selection("S"), "Eb,F,éa,e,Ec,"),
    # A record added through the dynaset (Jet 3): where its key puts it,
    # not at the end; LastModified finds it.
    ("a record added stands in its key's place: MoveLast finds another",
     AJOUT_X.replace('"X"', '"AB"') + '\n    k.Recordset.MoveLast\n    Resultat = k.Recordset("C")', "DEF"),
    ("a record added stands in its key's place: MoveNext from the one before it",
     AJOUT_X.replace('"X"', '"AB"') + '\n    k.Recordset.FindFirst "C = \'A_C\'"\n    k.Recordset.MoveNext\n'
     '    Resultat = k.Recordset("C")', "AB"),
    ("a record added: Bookmark = LastModified finds it",
     AJOUT_X + "\n    k.Recordset.Bookmark = k.Recordset.LastModified\n    Resultat = k.Recordset(\"C\")", "X"),
    ("Jet SQL: = tells É from E", selection("S where N = 'ea'"), ""),
    # A reserved word of Jet SQL names a column between brackets only;
    # Access's own words (Name, Type) are no words of Jet SQL.
    *[(f"Jet SQL: {ou}", selection(f"W where {ou}"), r)
      for ou, r in (("Date = #12/01/2026#", ("error", 3075)), ("[Date] = #12/01/2026#", "x,"),
                    ("Text Like 'a*'", ("error", 3075)), ("[Text] Like 'a*'", "x,"),
                    ("Value > 1", ("error", 3075)), ("[Value] > 1", "x,"),
                    ("Name = 'x' order by Date", ("error", 3075)), ("Name = 'x' order by [Date]", "x,"),
                    ("Name = 'x' And Type = 'y'", "x,"))],
    ("Jet SQL: a table named by a reserved word, bare: 3131", selection("Date"), ("error", 3131)),
    ("Jet SQL: a table named by a reserved word, bracketed", selection("[Date]"), "d,"),
    # The common dialog's Open box, the story answering it.
    ("the Open box: a bare name in the folder shown, with the default extension",
     'boite.InitDir = "C:\\D"\n    boite.DefaultExt = "req"', "C:\\D\\a.req", ouvre("a")),
    ("the Open box: a name with its extension keeps it", 'boite.InitDir = "C:\\D"\n    boite.DefaultExt = "req"',
     "C:\\D\\a.txt", ouvre("a.txt")),
    ("the Open box: Annuler with CancelError: 32755", "boite.CancelError = True", 32755, ouvre(None)),
    ("the Open box: Annuler without CancelError leaves FileName", 'boite.Filename = "x.req"', "x.req", ouvre(None)),
    ("Shell of a program not installed: 53", 'Resultat = Shell("c:\\tab\\tab.exe a.xls", 3)', ("error", 53)),
    ("Shell of a program installed: its task", "Resultat = 0", 1, installe_et_lance),
    ("a FindFirst on a reserved word, bare: 3075", 'k.RecordSource = "W"\n    k.Refresh\n'
     '    k.Recordset.FindFirst "Text = \'abc\'"', ("error", 3075)),
    # A message box: the user answers with one of the buttons it shows.
    *[(f"a question Oui/Non answered {nom}", "Resultat = Empty", r,
       lambda f, n=n: (f.prog.reponses.append(("q", n)), f.clique("question")))
      for nom, n, r in (("Oui", 6, 6), ("Non", 7, 7), ("Annuler, which it does not show", 2, ("refused",)),
                        ("OK, which it does not show", 1, ("refused",)))],
    ('a message of one button answers OK unasked', 'Resultat = MsgBox("Erreur", 48)', 1),
    # Now and Date: the clock the program runs at (set to 5 November 2026, 09:41:07).
    *deux_locales('Format$(Now, "dd/mm/yyyy")', 'Resultat = Format$(Now, "dd/mm/yyyy")', "05/11/2026", "05/11/2026"),
    ("Date is the clock's day, at midnight", 'Resultat = (Date = CVDate("05/11/2026"))', -1),
    ("Now is the clock's day and hour", 'Resultat = (Now = CVDate("05/11/2026 09:41:07"))', -1),
    # A text set in code moves the caret to the start; the next key goes in there.
    ("keys typed into a text box whose Change sets its Text go in at the start", "Resultat = Empty", "CBA",
     lambda f: f.tape("maj", "abc")),
    ("keys typed into a text box whose Change sets its Text then SelStart at the end", "Resultat = Empty", "ABC",
     lambda f: f.tape("fin", "abc")),
    ("keys typed into a combo box whose Change sets its Text go in at the start", "Resultat = Empty", "CBA",
     lambda f: f.tape("cbmaj", "abc")),
    ("keys typed into a combo box whose Change sets its Text then SelStart at the end", "Resultat = Empty", "ABC",
     lambda f: f.tape("cbfin", "abc")),
    ("SelStart set beyond the text stops at its end", 'saisie.Text = "abc"\n    saisie.SelStart = 10\n'
     "    Resultat = saisie.SelStart", 3),
    # A Data control opens the base its DatabaseName names: the .ini's.
    ("a Data control over the base the .ini names", 'Dim r$\n    r$ = String$(255, 0)\n'
     '    n% = GetPrivateProfileString("DataBase", "DBName", "", r$, 255, "p.ini")\n'
     '    k.DatabaseName = Left$(r$, n%)\n    k.Refresh\n    Resultat = k.Recordset("C")', "A%C"),
    ("a Data control over a base elsewhere: 3044", 'k.DatabaseName = "C:\\APPLI\\b.mdb"\n    k.Refresh',
     ("error", 3044)),
    ("a Data control over no base: 3024", 'k.DatabaseName = ""\n    k.Refresh', ("error", 3024)),
    # Activate fires as the form becomes active again: once the code
    # yields, after a dialog shown over it; on the user's click, after
    # another form was active.
    ("Activate again after a modal dialog, at DoEvents", 'dlg.Show 1\n    Resultat = "x"\n    DoEvents\n'
     '    Resultat = Resultat & "y"', "xAy"),
    ("Activate again after a modal dialog, once the code ends", 'dlg.Show 1\n    Resultat = "x"\n'
     '    Resultat = Resultat & "y"', "xyA"),
    ("Activate again on a click after another form was active", 'dlg.Show\n    Resultat = "x"', "xA",
     lambda f: f.atteint("saisie")),
    ("no Activate on a click on the form already active", 'Resultat = "x"', "x", lambda f: f.atteint("saisie")),
    # GetPrivateProfileString: the program's .ini, into the String's length.
    *[(f"GetPrivateProfileString {quoi}", f'Dim r$\n    r$ = {tampon}\n'
       f'    n% = GetPrivateProfileString("DataBase", "Connect", "defaut", r$, {taille}, "{ini}")\n'
       '    Resultat = n% & ":" & Left$(r$, 8)', r)
      for quoi, tampon, taille, ini, r in (
          ("of another file gives the default", "String$(20, 0)", 20, "win.ini", "6:defaut" + "\0\0"),
          ("of a key of the program's .ini", "String$(20, 0)", 20, "P.INI", "0:" + "\0" * 8),
          ("into a String of no length writes nothing", '""', 20, "win.ini", "0:"),
          ("into a buffer of 4 writes 3 characters and a Chr$(0)", "String$(20, 1)", 4, "win.ini",
           "3:def" + "\0" + "\x01" * 4))],
]

# What Visual Basic 3 has not, in a project of version 300: refused as
# it is loaded.
VB4_SEULEMENT = ["Dim b As Boolean", "Err.Clear", 'MsgBox "x", vbOKOnly']


def lance():
    echecs = 0
    with tempfile.TemporaryDirectory() as dossier:
        code = "".join(f"Sub Cas{i} ()\n    {lignes}\nEnd Sub\n" for i, (_, lignes, *_) in enumerate(CAS))
        for nom, texte in (("p.vbp", "Form=f.frm\nForm=m.frm\nForm=u.frm\nForm=d.frm\n"), ("f.frm", FORME + code),
                           ("m.frm", ENFANT), ("u.frm", MORT_NEE), ("d.frm", DIALOGUE)):
            with open(os.path.join(dossier, nom), "w", encoding="cp1252", newline="\r\n") as f:
                f.write(texte)
        for i, cas in enumerate(CAS):
            nom, _, attendu, *utilisateur = cas
            base = os.path.join(dossier, f"b{i}.mdb")
            b = sqlite3.connect(base)
            b.execute('CREATE TABLE "T" ("R" SINGLE, PRIMARY KEY ("R"))')
            b.execute("INSERT INTO T VALUES (?)", (struct_single(12.345678),))
            b.execute('CREATE TABLE "K" ("C" VARCHAR(4), PRIMARY KEY ("C"))')
            b.execute("INSERT INTO K VALUES ('ABC'), ('DEF'), ('A_C'), ('A%C'), ('A1C')")
            b.execute('CREATE TABLE "J" ("D" DATETIME, PRIMARY KEY ("D"))')
            b.execute("INSERT INTO J VALUES ('2026-12-01'), ('2026-12-31')")
            b.execute('CREATE TABLE "M" ("I" INTEGER, "R" SINGLE, "N" VARCHAR(4), "B" BOOLEAN, PRIMARY KEY ("I"))')
            b.execute("INSERT INTO M VALUES (1, ?, 'a', -1), (2, 2, 'b', 0)", (struct_single(12.345678),))
            b.execute('CREATE TABLE "S" ("N" VARCHAR(4))')
            b.execute("INSERT INTO S VALUES ('Eb'), ('F'), ('éa'), ('e'), ('Ec')")
            b.execute('CREATE TABLE "W" ("Name" VARCHAR(4), "Date" DATETIME, "Text" VARCHAR(4), "Value" INTEGER, '
                      '"Type" VARCHAR(4))')
            b.execute("INSERT INTO W VALUES ('x', '2026-12-01', 'abc', 2, 'y')")
            b.execute('CREATE TABLE "Date" ("N" VARCHAR(4))')
            b.execute("INSERT INTO Date VALUES ('d')")
            b.commit()
            b.close()
            prog = Programme(dossier, base, "432", "en" if isinstance(cas, Anglais) else "fr")
            prog.horloge = HORLOGE
            forme = prog.formes["f"]
            forme.visible = True
            prog.forme_active, prog.vues = forme, [forme]  # shown and active, its Activate gone by
            prog.reponses_modales["dlg"] = lambda p: p.forme.decharge()
            try:
                prog.action(forme.charge_forme)
                # The Data controls name the program's base, as the .ini does.
                for c in forme.tous_controles():
                    if type(c).__name__ == "ControleData":
                        c.props["databasename"] = base
                prog.action(lambda: prog.appelle(forme.procs[f"cas{i}"], [], forme))
                for action in utilisateur:
                    action(prog.pilote(forme))
                obtenu = forme.vars["resultat"].valeur
            except FinProgramme as e:
                obtenu = ("error", e.erreur.numero if e.erreur is not None else str(e))
            except EchecHistoire:
                obtenu = ("refused",)  # what the user does cannot be done
            if isinstance(attendu, float):
                ok = isinstance(obtenu, float) and abs(obtenu - attendu) < 1e-9 * max(1, abs(attendu))
            else:
                ok = type(obtenu) is type(attendu) or isinstance(obtenu, int) and isinstance(attendu, int)
                ok = ok and obtenu == attendu
            print(f"{'PASS' if ok else 'FAIL'} {nom}" + ("" if ok else f": got {obtenu!r}, expected {attendu!r}"))
            echecs += not ok
            prog.base.close()
    return echecs + refus_vb3()


def refus_vb3():
    echecs = 0
    for ligne in VB4_SEULEMENT:
        with tempfile.TemporaryDirectory() as dossier:
            for nom, texte in (("p.mak", "F.FRM\n"), ("f.frm", f"VERSION 2.00\nBegin Form f\nEnd\nSub Cas ()\n    {ligne}\nEnd Sub\n")):
                with open(os.path.join(dossier, nom), "w", encoding="cp1252", newline="\r\n") as f:
                    f.write(texte)
            try:
                Programme(dossier, ":memory:", "300")
                obtenu = "loaded"
            except ErreurSyntaxe as e:
                obtenu = str(e)
        ok = "Visual Basic 3 refuses it" in obtenu
        print(f"{'PASS' if ok else 'FAIL'} a Visual Basic 3 project refuses {ligne}" + ("" if ok else f": {obtenu}"))
        echecs += not ok
    return echecs


def struct_single(v):
    import struct
    return struct.unpack("<f", struct.pack("<f", v))[0]


if __name__ == "__main__":
    sys.exit(1 if lance() else 0)
