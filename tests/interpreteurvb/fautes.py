#!/usr/bin/env python3
# Faults injected into generated projects: each row is a small change to
# the text of a project and the stories that must then fail, for the
# reason the row names (the VB error, the message or the wrong rows), not
# by accident: the stories catch what VB and Jet stop on.
#
#   fautes.py <project folder> <base> <version> <model> <kind>
#
# injects each fault of the table that fits the model and kind into a copy
# of the project, runs its stories; prints one line a fault and exits with
# 1 when one fails no story for its reason, or its text is not found.
#
#   fautes.py --liste      the models and kinds of the table

import fnmatch
import os
import re
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from histoires import HISTOIRES, joue  # noqa: E402

FORM = ("execution", "form")
MAITRE = ("execution", "master and slave")
REQUETE = ("execution", "query")
LISTES = ("listes", "form")
GRILLE = ("listes", "grid")
MESURE_FICHE = "Reals shown again and kept, a change left by a move, Null fields shown"
MESURE_GRILLE = "a grid's rows with Null fields listed, clicked, changed, kept"
GRILLES = ("execution", "grid")
MODELE_FICHES = "every single-record form over every field of its table"
MODELE_GRILLES = "every grid over every column of its table"
MODELE_REQUETES = "every query screen over its table, every operator on every column type"
MODELE_MAITRES = "every master over each of its records calls its slave"
MODELE_EDITIONS = "every report screen over its table"
MODELE_RECHERCHES = "every single-record form searched by each of its columns"
MODELE_SUPPRESSIONS = ("every single-record form: Supprimer refused, answered Non or on an empty table; a change left "
                       "by Nouveau or Quitter")
MODELE_DOUBLES = "every Real and Double field typed with each number of digits and exponent, stored and shown again"
LIBELLES_MOUVEMENTS = "the label of each row named follows every move"
REQUETES_L = ("listes", "query")
MAITRES_C = ("chaine", "master and slave")
MAITRES_K = ("cles", "master and slave")
EDITIONS_E = ("execution", "report")
EDITIONS_K = ("cles", "report")
EDITIONS_L = ("listes", "report")
DOUBLES_FICHE = ("doubles", "form")
DOUBLES_GRILLE = ("doubles", "grid")
DOUBLES_MAITRE = ("doubles", "master and slave")
DOUBLES_GARDES = "Doubles of 16 and 17 digits kept by Valider; one referred to, Supprimer refused; its neighbour deleted"
DOUBLES_TAPES = "Doubles typed with 17 digits stored whole and referred to"
DOUBLES_GRILLES = "grids over Doubles of 17 digits: their rows listed, kept by Mettre à jour"
ESCALE_MILLIERS = "a call numbered 1234 at the berth 1234, shown with thousands, stored and kept"
ECRAN = "every single-record form shows the record each button means, its rows in key order"
JAMAIS_ENREGISTRES = ("every single-record form: a new row left by every button and move, saved or refused, changes "
                      "no row")
SEULE_LA_MONTREE = "every single-record form: Valider and Supprimer change the row shown and no other"


def moins_un(m):
    """The MaxLength of a match, one short."""
    return m[1] + str(int(m[2]) - 1)


def supprimer_d_avant(m):
    """Supprimer as it was before it dropped a new record: a Delete
    whatever the record, PasMaj saving what was typed before it."""
    return m[1] + "If False Then" if m[1] else m[2] + "True"


# (fault, model and kind (and the version alone it is run in, when it
# shows in one only), the files changed (a pattern of their names),
# the text changed (a regular expression, every match) and what replaces
# it (as re.sub takes it), the stories of which one at least must fail,
# what its failure names). A fault anchors on a short piece of a line, so
# that a line the generator cuts in pieces still holds it.
FAUTES = [
    ("an EOF test removed before a lookup label", MAITRE, "*.frm",
     r'If \w+\.Recordset\.EOF = False Then (\w+\.caption = ValeurTexte\$\()', r"\1",
     ["a slave grid's foreign key typed key by key, not found, then found"], "untrapped error 3021"),
    ("And in place of a nested If before a field read", MAITRE, "*.frm",
     r'If (\w+)\.Recordset\.EOF = False Then (\w+\.caption = ValeurTexte\$\(\1\.recordset\("\w+"\)\))',
     r'If \1.Recordset.EOF = False And Not IsNull(\1.Recordset(0)) Then \2',
     ["a slave grid's foreign key typed key by key, not found, then found"], "untrapped error 3021"),
    ('a "" & guard dropped from ValeurTexte$, which a Caption reads', MAITRE, "*.bas",
     r'ValeurTexte\$ = "" & Valeur', r"ValeurTexte$ = Valeur",
     ["a slave grid's foreign key typed key by key, not found, then found"], "untrapped error 94"),
    ("MoveFirst added before a lookup list's loop", FORM, "*.frm",
     r"(\r\n(\s+)References\.Refresh\r\n)(?=\s+Do While References\.Recordset\.EOF = 0)",
     r"\1\2References.Recordset.MoveFirst\r\n",
     ["every transaction opened on empty tables"], "untrapped error 3021"),
    ("a key not upper-cased", FORM, "*.frm",
     r"texte0\.Text = UCase\$\(Trim\$\(texte0\.Text\)\)", r"texte0.Text = Trim$(texte0.Text)",
     ["a key typed in lower case beside an upper-case one"], "('cd',)"),
    ("Refresh removed after Delete", FORM, "*.frm",
     r"(\.Recordset\.Delete\r\n)\s+\w+\.Refresh\r\n", r"\1",
     ["Valider right after Supprimer"], "Record is deleted"),
    ("a quote not doubled", FORM, "*.bas",
     r"""R\$ = R\$ \+ Left\$\(T\$, P%\) \+ "'\"""", r"R$ = R$ + Left$(T$, P%)",
     ["a yes/no and a blank-led text key referenced"], "untrapped error 3075"),
    ("two key columns swapped in a WHERE", FORM, "gt*_lien.frm",
     r'\b(D1|D2)( = " [+&] Sql(?:Texte|Date)\$\(texte[12]\.Text\))', lambda m: {"D1": "D2", "D2": "D1"}[m[1]] + m[2],
     ["a Real key referenced: Supprimer refused, then allowed"], "untrapped error 3464"),
    # Two key parts of one type swapped in a reference check: each part
    # has a value of its own, so the rows that name the record are missed.
    ("two key parts of one type swapped in a reference check", ("chaine", "form"), "gt*_vill.frm",
     r'(from HABITANT where [^\r\n]* = " \+ SqlNombre\$\(texte)1(\.Text\)[^\r\n]* = " \+ SqlNombre\$\(texte)2\b',
     r"\g<1>2\g<2>1", [MODELE_SUPPRESSIONS], "Supprimer while HABITANT, QUARTIER name it: the program said"),
    ("a Date without #", FORM, "*.bas",
     r'SqlDate\$ = "#" \+ ([^\r\n]*) \+ "#"', r"SqlDate$ = \1",
     ["a Real key referenced: Supprimer refused, then allowed"], "D1, D2 invalide"),
    # Typed key by key, the date is looked up part-typed (#17/12/2026#,
    # which Jet reads as 17 December), then whole: #01/12/2026# is 12 January.
    ("a Date written day first", FORM, "*.bas",
     r'Format\$\(Month\(D\), "00"\) \+ "/" \+ Format\$\(Day\(D\), "00"\)',
     r'Format$(Day(D), "00") + "/" + Format$(Month(D), "00")',
     ["a Real key referenced: Supprimer refused, then allowed"], "D1, D2 invalide"),
    ("a Real without CSng", FORM, "*.bas",
     r'SqlReel\$ = "CSng\(" \+ T\$ \+ "\)"', r"SqlReel$ = T$",
     ["a Real key referenced: Supprimer refused, then allowed"], "the label of the REEL chosen shows ''"),
    ("a field read after Delete", MAITRE, "*.frm",
     r"(\r\n(\s+)(\w+)\.Recordset\.Delete\r\n)(?=\s+\3\.Recordset\.MoveNext)",
     r"\1\2If IsNull(\3.Recordset(0)) Then Beep\r\n",
     ["a slave grid's foreign key typed key by key, not found, then found"], "Record is deleted"),
    ("SetFocus on a hidden key", FORM, "*.frm",
     r"If texte0\.Visible And texte0\.Enabled Then texte0\.SetFocus", r"texte0.SetFocus",
     ["Valider right after Supprimer"], "untrapped error 5"),
    ("an MDI child shown with Show 1", FORM, "execution.frm",
     r"(\r\n\s+\w+)\.Show\r\n", r"\1.Show 1\r\n",
     ["Nouveau, Valider, moves, a field changed"], "untrapped error 404"),
    ("the key left open after Valider", FORM, "*.frm",
     r"\r\n\s+(\w+)\.Recordset\.Bookmark = \1\.Recordset\.LastModified(?=\r\n)", "",
     ["Nouveau, Valider, moves, a field changed"], "still open on the stored record"),
    ("the key's mandatory check removed", FORM, "*.frm",
     r"Rem \*+ Contr.le code \w+ Obligatoire \*+\r\n.*?\r\n    End If\r\n", "",
     ["every transaction opened on empty tables"], "can't contain a Null value"),
    ("Valider storing nothing", FORM, "*.frm",
     r"\r\n\s+\w+\.UpdateRecord(?=\r\n\s+If Ajout% Then\r\n)", "",
     ["Nouveau, Valider, moves, a field changed"], "No current record"),
    ("a Real input's MaxLength of 14", LISTES, "*.frm",
     r"(\r\n\s+MaxLength\s+=\s+)16(?=\r\n)", r"\g<1>14",
     [MESURE_FICHE], "MESURE stored: rows"),
    ("a grid's Real input's MaxLength of 14", GRILLE, "*.frm",
     r"(\r\n\s+MaxLength\s+=\s+)16(?=\r\n)", r"\g<1>14",
     [MESURE_GRILLE], "shows VALEUR '-1,23659974E-0'"),
    ("Resume Next in Valider's handler", LISTES, "*.frm",
     r"(Erreur2:\r\n\s+MsgBox Error\$\r\n\s+)Resume FinErreur2", r"\1Resume Next",
     [MESURE_FICHE], "'No current record.']"),
    ("a key input's MaxLength one short", LISTES, "*.frm",
     r"(Begin \S+ texte0 \r\n(?:(?!   End\r\n)[^\r\n]*\r\n)*?\s+MaxLength\s+=\s+)(\d+)", moins_un,
     [MESURE_FICHE], "CATEG stored: rows [('WXY',"),
    ("PasMaj saving a pending change on a move", LISTES, "*.bas",
     r"(Case 3 +'\*+ Move Next \*+\r\n\s+Save = )False", r"\1True",
     [MESURE_FICHE], "after a change left by a move"),
    ("a Null guard removed in a display routine", LISTES, "*.bas",
     r'ReelTexte\$ = "" & Valeur', r"ReelTexte$ = Valeur",
     [MESURE_FICHE], "untrapped error 94"),
    ("a Null guard removed in a grid listing", GRILLE, "*.frm",
     r'If IsNull\(\w+\.Recordset\("\w+"\)\) Then\r\n\s+buf\$ = buf\$ \+ ""(?: \+ Chr\$\(9\))?\r\n\s+Else\r\n'
     r'(\s+buf\$ = [^\r\n]*)\r\n\s+End If', r"\1",
     [MESURE_GRILLE], "untrapped error 94"),
    ("a grid row click reading the wrong column", GRILLE, "*.frm",
     r"(grille\.Col = )1(\r\n\s+Texte2 = grille\.Text)", r"\g<1>2\2",
     [MESURE_GRILLE], "row 2 clicked shows VALEUR ''"),
    ("a Between query losing its And", REQUETE, "rexpr.frm",
     r' \+ Trim\$\(Val2\(Index\)\.Caption\) \+ " "', "",
     ["a query on each key part type, and one with none"], "Syntax error"),
    # Faults on a table, a move or a column no hand-written story names:
    # the stories derived from the model catch them there too.
    ("a key input's MaxLength one short on another table", FORM, "gt*_deux.frm",
     r"(Begin \S+ texte0 \r\n(?:(?!   End\r\n)[^\r\n]*\r\n)*?\s+MaxLength\s+=\s+)(\d+)", moins_un,
     [MODELE_FICHES], "the rows typed: DEUX: rows"),
    ("PasMaj saving a change on Move Next", FORM, "*.bas",
     r"(Case 3 +'\*+ Move Next \*+\r\n\s+Save = )False", r"\1True",
     [MODELE_FICHES], "a change left by Move next"),
    ("PasMaj saving a change on Move First", FORM, "*.bas",
     r"(Case 1 +'\*+ Move First \*+\r\n\s+Save = )False", r"\1True",
     [MODELE_FICHES], "a change left by Move first"),
    ("the rounding of ChiffresReel$ removed", FORM, "*.bas",
     r"ChiffresReel\$ = Trim\$\(Str\$\(Val\(Str\$\(D\) \+ E\$\)\)\)", r"ChiffresReel$ = Trim$(Str$(CDbl(S)))",
     [MODELE_FICHES], "a row shown again: the form shows"),
    ("a Null guard removed from another grid's listing", GRILLES, "gt13_lig.frm",
     r'If IsNull\(\w+\.Recordset\("\w+"\)\) Then\r\n\s+buf\$ = buf\$ \+ ""(?: \+ Chr\$\(9\))?\r\n\s+Else\r\n'
     r'(\s+buf\$ = [^\r\n]*)\r\n\s+End If', r"\1",
     [MODELE_GRILLES], "untrapped error 94"),
    ("a grid click reading another column", GRILLES, "gt11_lie.frm",
     r"(grille\.Col = )4(\r\n\s+Texte5 = grille\.Text)", r"\g<1>5\2",
     [MODELE_GRILLES], "clicked shows Type"),
    ("the grid's Abandon leaving the old Real in its input", GRILLES, "gt11_lie.frm",
     r'(Sub Init_val \(\)\r\n(?:[^\r\n]*\r\n)*?)\s+texte3 = ""\r\n', r"\1",
     [MODELE_GRILLES], "after Abandon the inputs still show {'DUREE'"),
    ("a typed grid key loading nothing", GRILLES, "gt9_lien.frm",
     r"    If Len\(Trim\$\(Texte2\)\) > 0 Then\r\n(?:        [^\r\n]*\r\n)+    End If\r\n", "",
     [MODELE_GRILLES], "T9_LIEN (LIEN by D2, typed): the grid does not list"),
    ("a grid's update writing an empty cell as it stands", GRILLES, "gt10_lie.frm",
     r'If grille\.Text = "" Then\r\n\s+(\w+\.Recordset\("\w+"\)) = Null\r\n\s+Else\r\n\s+\1 = grille\.Text\r\n'
     r'\s+End If', r"\1 = grille.Text",
     [MODELE_GRILLES], "Data type conversion error"),
    ("Rollback removed from the grid's error handler", GRILLES, "*.frm",
     r"\r\n\s+If EnTrans% Then Rollback(?=\r\n)", "",
     [MODELE_GRILLES], "a Mettre à jour refused: rows"),
    # Faults of the query, master and report screens, each on a screen
    # no hand-written story opens.
    # (ValeurTexte$ writes a Null as an empty text, where the export
    # writes a blank.)
    ("a query screen's export without its Null guard", REQUETES_L, "rt7_mesu.frm",
     r'If IsNull\(MESURE\.Recordset\(Coche\(i%\)\.Caption\)\) Then\r\n\s+buf\$ = buf\$ \+ " " \+ Chr\$\(9\)\r\n'
     r'\s+Else\r\n(\s+buf\$ = [^\r\n]*)\r\n\s+End If', r"\1",
     [MODELE_REQUETES], "', '', '', '', '']"),
    ("a query screen exporting one column short", REQUETES_L, "rt4_larg.frm",
     r"(\r\n\s+Max% = )60(?=\r\n)", r"\g<1>59",
     [MODELE_REQUETES], "the export's titles"),
    ("a query screen ignoring its condition", REQUETE, "rt4_esca.frm",
     r'If Sel\$ <> "" Then', "If False Then",
     [MODELE_REQUETES], "the export holds"),
    ("the condition dialog dropping its links", REQUETES_L, "rexpr.frm",
     r'(texte1\.Caption = texte1\.Caption \+ " ") \+ Trim\$\(EtOu\(Ind% - 1\)\.Text\) \+ " "', r"\1",
     [MODELE_REQUETES], "3075"),
    ("a slave grid listing the rows of part of its master's key", MAITRES_K, "gt3_lien.frm",
     r'(Sub Cherche_LIEN \(\)\r\n(?:[^\r\n]*\r\n)*?\s+sql\$ = [^\r\n]*?) & " and Q4 = " '
     r'& SqlBooleen\$\(PartieCle\$\(CleMaitre\$, 4\)\)', r"\1",
     [MODELE_MAITRES], "the grid lists"),
    ("a slave grid's update deleting the rows of part of its master's key", MAITRES_K, "gt3_lien.frm",
     r'(Sub Cde_Maj_Click \(\)\r\n(?:[^\r\n]*\r\n)*?\s+sql\$ = [^\r\n]*?) & " and Q4 = " '
     r'& SqlBooleen\$\(PartieCle\$\(CleMaitre\$, 4\)\)', r"\1",
     [MODELE_MAITRES], "Mettre à jour with nothing changed: rows"),
    ("a master handing its slave part of its key", MAITRES_C, "gt2_quar.frm",
     r"(Param = texte0\.Text \+ Chr\$\(9\) \+ texte1\.Text \+ Chr\$\(9\) \+ texte2\.Text) \+ Chr\$\(9\) \+ texte3\.Text",
     r"\1", [MODELE_MAITRES], "the grid does not list"),
    ("a report screen's upper bound offering nothing", EDITIONS_E, "et5_jour.frm",
     r"\r\n\s+texte2\.additem trim\$\(ValeurTexte\$\(Reference\.Recordset\(0\)\)\)(?=\r\n)", "",
     [MODELE_EDITIONS], "Texte2 offers []"),
    ("a report screen's lower bound not upper-cased", EDITIONS_K, "et3_quat.frm",
     r"texte1\.Text = UCase\$\(Trim\$\(texte1\.Text\)\)", r"texte1.Text = Trim$(texte1.Text)",
     [MODELE_EDITIONS], "typed in Texte1 shows"),
    ("a report's range read from the lower bound twice", EDITIONS_L, "et7_mesu.frm",
     r"(\r\n\s+frml\$ = [^\r\n]*?)Trim\$\(texte2\.Text\)", r"\1Trim$(texte1.Text)",
     [MODELE_EDITIONS], "Commande2 gives the report"),
    ("a report printed to the preview window", EDITIONS_L, "et2_cate.frm",
     r"(\r\n\s+report\.Destination = )1(?=\r\n)", r"\g<1>0",
     [MODELE_EDITIONS], "Commande2 gives the report"),
    # A name Jet SQL reserves (HABITANT's Date, QUARTIER's Text) written
    # bare into a condition; a report's bound holding a quote (É'ZY)
    # written between quotes as it stands.
    ("the condition dialog writing a field's name bare", ("chaine", "query"), "rexpr.frm",
     r"NomSql\$\((Trim\$\(NomChamp\(Ind%\)\.Text\))\)", r"\1",
     [MODELE_REQUETES], "is a reserved word)"),
    ("the search dialog writing a field's name bare", ("chaine", "form"), "gexpr.frm",
     r"NomSql\$\((Trim\$\(NomChamp\.Text\))\)", r"\1",
     [MODELE_RECHERCHES], "is a reserved word)"),
    ("NomSql$ leaving Jet's reserved words bare", ("cles", "query"), "*.bas",
     r'If InStr\(M\$, " " \+ UCase\$\(Nom\) \+ " "\) > 0 Then', "If False Then",
     [MODELE_REQUETES], "is a reserved word)"),
    ("a report's upper bound quoted with its quote single", EDITIONS_K, "*.frm",
     r"SqlTexte\$\((Trim\$\(texte2\.Text\))\)", "\"'\" + \\1 + \"'\"",
     [MODELE_EDITIONS], "Commande2 gives the report"),
    # A Double whose 17 digits Str$ and CStr cut to 15.
    ("a Double quoted for SQL with 15 digits", DOUBLES_FICHE, "*.frm", r"SqlDouble\$\(", "SqlNombre$(",
     [DOUBLES_GARDES], "which ['PESEE'] refer to: the program said ['Confirmez-vous la suppression ?']"),
    ("a master's Double key handed to its slave quoted with 15 digits", DOUBLES_MAITRE, "*.frm",
     r"SqlDouble\$\(PartieCle\$", "SqlNombre$(PartieCle$", [DOUBLES_GRILLES], "expected 2 rows"),
    ("a Double listed in a grid with 15 digits", DOUBLES_GRILLE, "*.frm", r"DoubleTexte\$\(", "Cstr(",
     [DOUBLES_GRILLES], "Mettre à jour with nothing changed: rows changed"),
    # Shown with the 15 digits CStr had already shown, the key's input is
    # not changed, so Valider leaves the row alone; its label shows it so.
    ("a Double shown again with 15 digits", DOUBLES_FICHE, "*.bas", r"If H = A Then", "If H = H Then",
     [DOUBLES_GARDES, DOUBLES_TAPES], "its key's label shows '0,3'"),
    ("Doubles of 16 digits at most", DOUBLES_FICHE, "*.bas", r"For L% = 1 To 2", "For L% = 1 To 1",
     [DOUBLES_TAPES], "its key's label shows '0,3'"),
    ("a Double input's MaxLength of 22", DOUBLES_FICHE, "*.frm", r"(\r\n\s+MaxLength\s+=\s+)24(?=\r\n)", r"\g<1>22",
     [DOUBLES_GARDES], "T3_PESEE: Valider on row 2 untouched: rows changed"),
    ("a Null guard removed in the Double's display", DOUBLES_FICHE, "*.bas", r'DoubleTexte\$ = "" & Valeur',
     r"DoubleTexte$ = Valeur", [DOUBLES_GARDES], "untrapped error 94"),
    # Supprimer on a record not yet saved stores it and deletes the one
    # before; on a stored one it saves what was typed first, which Jet may
    # refuse, and then deletes nothing.
    ("Supprimer deleting a new record as a stored one", LISTES, "*.frm",
     r"(Sub Cde_Supp_Click \(\)\r\n(?:[^\r\n]*\r\n)*?\s+)If Ajout% Then(?=\r\nRem)", r"\1If False Then",
     [MODELE_SUPPRESSIONS], "T1_BORNES (BORNES): Supprimer on a new row: the form shows"),
    ("PasMaj saving a change before a Delete", LISTES, "*.bas",
     r"(Case 7 +'\*+ Delete \*+\r\n\s+Save = )False", r"\1True",
     [MODELE_SUPPRESSIONS], "Supprimer after a refused Valider and a change: BORNES: rows"),
    # The same, as the program was: Supprimer on a new record stores it,
    # then deletes the record shown before Nouveau.
    ("Supprimer storing a new record and deleting the one before", FORM, "*.[bf][ar][sm]",
     r"(Sub Cde_Supp_Click \(\)\r\n(?:[^\r\n]*\r\n)*?\s+)If Ajout% Then(?=\r\nRem)"
     r"|(Case 7 +'\*+ Delete \*+\r\n\s+Save = )False", supprimer_d_avant,
     [JAMAIS_ENREGISTRES], "a new row, Supprimer answered Oui: the base changed"),
    # A master's slave called over a record Valider refuses.
    ("Suite going on past Ctrl_Saisie's refusal", MAITRE, "*.frm",
     r"(Sub Enchaine \(\)\r\n(?:[^\r\n]*\r\n)*?)\s+If Erreur Then Exit Sub\r\n", r"\1",
     [JAMAIS_ENREGISTRES], "shown over a record Valider refuses"),
    # Valider and Supprimer writing the row a lookup shows as well (DEUX,
    # which LIEN names): no other story reads DEUX after them.
    ("Valider writing the looked-up row too", FORM, "gt*_lien.frm",
     r"(Sub Cde_Maj_Click \(\)\r\n(?:[^\r\n]*\r\n)*?(\s+)LIEN\.UpdateRecord\r\n)",
     r'\1\2If DEUX.Recordset.EOF = False Then\r\n\2    DEUX.Recordset.Edit\r\n'
     r'\2    DEUX.Recordset("NOMD") = texte5.Text\r\n\2    DEUX.Recordset.Update\r\n\2End If\r\n',
     [SEULE_LA_MONTREE], "its plain fields changed: the base changed: {'DEUX'"),
    ("Supprimer deleting the looked-up row too", FORM, "gt*_lien.frm",
     r"(\r\n(\s+)LIEN\.Recordset\.Delete\r\n)", r"\1\2DEUX.Recordset.Delete\r\n",
     [SEULE_LA_MONTREE], "Supprimer after a field made wrong: the base changed: {'DEUX'"),
    # A saved condition read back a word at a time: a value holding a
    # blank (an In list) is cut there.
    ("the condition dialog reading a value back a word at a time", REQUETE, "rexpr.frm",
     r"Dep% = FinValeur%\(Mot\$, False\)", r'Dep% = InStr(Mot$ + " ", " ")',
     [MODELE_REQUETES], "opened again: the dialog shows"),
    # A Double written out with CStr's 15 digits: an export, a lookup
    # label.
    ("a Double exported with CStr's 15 digits", REQUETES_L, "*.bas",
     r"ValeurTexte\$ = DoubleTexte\$\(Valeur\)", r"ValeurTexte$ = CStr(Valeur)",
     [MODELE_REQUETES], "'1,79769313486232E+308'"),
    ("a lookup label showing a Double with 15 digits", LISTES, "gt*_rele.frm",
     r"Sub BORNES_Reposition \(\)\r\n[^\r\n]*\r\nEnd Sub\r\n", "",
     [LIBELLES_MOUVEMENTS], "the label of BORNES shows '1,79769313486232E+308'"),
    # The largest Double beyond a Double input's limits.
    ("a Double input's limits of 15 digits", DOUBLES_FICHE, "*.frm",
     r"(NombreValide%\(texte\d+\.Text, )0, 0, 0\)", r"\1-1.79769313486231E+308, 1.79769313486231E+308, 0)",
     [MODELE_DOUBLES], "the program said ['Vous devez saisir une valeur de POIDS']"),
    # Faults that only a French Windows shows (the stories of this table
    # run the program in French): a number typed "1,5" read by Val, which
    # stops at the comma; a Real shown with Str$'s point, which IsNumeric
    # then refuses.
    ("SqlNombre$ reading with Val", ("chaine", "form"), "*.bas",
     r"SqlNombre\$ = Trim\$\(Str\$\(CDbl\(Valeur\)\)\)", r"SqlNombre$ = Trim$(Str$(Val(Valeur)))",
     ["Decimal key parts referenced"], "NUM_RÉGION invalide"),
    ("SqlNombre$ reading with Val, on another table", ("chaine", "form"), "*.bas",
     r"SqlNombre\$ = Trim\$\(Str\$\(CDbl\(Valeur\)\)\)", r"SqlNombre$ = Trim$(Str$(Val(Valeur)))",
     [MODELE_FICHES], "NUM_RÉGION, NUM_VILLE invalide"),
    ("ReelTexte$ writing the code's point", LISTES, "*.bas",
     r"ReelTexte\$ = CStr\(Val\(T\$\)\)", r"ReelTexte$ = Trim$(Str$(Val(T$)))",
     [MESURE_FICHE], "shown as '-1.23659974E-05'"),
    # A masked input's Format rules the text the code and the Data control
    # read once the user has left it: two decimals turn a tiny Real into 0;
    # the thousands separator of a foreign key's hidden input reaches its
    # combo box, which then lists no such key.
    ("a Real input given two decimals", LISTES, "*.frm", r'(?=\r\n\s+DataField\s+=\s+"VALEUR"\r\n)',
     '\r\n      Format         =    "#,##0.00;-#,##0.00"',
     [MESURE_FICHE], "the program said ['Vous devez saisir une valeur de VALEUR']"),
    ("a foreign key's hidden input given a Format", FORM, "gt*_esca.frm",
     r'(?=\r\n\s+DataField\s+=\s+"NUM_POSTE"\r\n)', '\r\n      Format         =    "#,##0;-#,##0"',
     [ESCALE_MILLIERS], "the program said ['NUM_POSTE invalide']"),
    # The screen after a button: the row after the one deleted, where Jet's
    # Refresh shows the first; the last row, where the record just stored
    # stands in its key's place (Jet 3, 32-bit VB 4; Jet 2.x stores it
    # last, where MoveLast finds it too).
    ("MoveNext in place of Refresh after Delete", FORM, "*.frm",
     r"(\r\n(\s+)(\w+)\.Recordset\.Delete\r\n\s+)\3\.Refresh(?=\r\n)", r"\1\3.Recordset.MoveNext",
     [ECRAN], "Supprimer on the second row, the first shown"),
    ("MoveLast in place of Bookmark = LastModified", FORM + ("432",), "*.frm",
     r"(\w+)\.Recordset\.Bookmark = \1\.Recordset\.LastModified", r"\1.Recordset.MoveLast",
     [ECRAN], "Valider on a new record, first in key order"),
]


def injecte(dossier, fichiers, motif, remplacement):
    """The fault written into the project of `dossier`: how many times."""
    fois = 0
    for nom in os.listdir(dossier):
        if not fnmatch.fnmatch(nom.lower(), fichiers):
            continue
        chemin = os.path.join(dossier, nom)
        with open(chemin, "rb") as f:
            texte = f.read().decode("cp1252")
        texte, n = re.subn(motif, remplacement, texte, flags=re.S)
        if n:
            with open(chemin, "wb") as f:
                f.write(texte.encode("cp1252"))
            fois += n
    return fois


def lance(dossier, base, version, modele, genre):
    histoires = {nom: h for nom, _, h in HISTOIRES}
    echecs = 0
    for faute, cas, fichiers, motif, remplacement, noms, raison in FAUTES:
        if cas[:2] != (modele, genre) or cas[2:] not in ((), (version,)):
            continue
        with tempfile.TemporaryDirectory() as tmp:
            copie = os.path.join(tmp, "projet")
            shutil.copytree(dossier, copie)
            if not injecte(copie, fichiers, motif, remplacement):
                print(f"FAIL {faute}: its text is not in the project ({fichiers}: {motif})")
                echecs += 1
                continue
            obtenus = [(nom, joue(histoires[nom], copie, base, version)) for nom in noms]
        if any(erreur and raison in erreur for _, erreur in obtenus):
            print(f"PASS {faute}: " + "; ".join(f"{nom}: {erreur}" for nom, erreur in obtenus))
        else:
            print(f"FAIL {faute}: no story fails for {raison!r}: "
                  + "; ".join(f"{nom}: {erreur or 'passes'}" for nom, erreur in obtenus))
            echecs += 1
    return echecs


if __name__ == "__main__":
    if sys.argv[1:] == ["--liste"]:
        for modele, genre in sorted({cas[:2] for _, cas, *_ in FAUTES}):
            print(f"{modele}\t{genre}")
        sys.exit(0)
    if len(sys.argv) != 6:
        sys.exit("usage: fautes.py folder base version model kind")
    sys.exit(1 if lance(*sys.argv[1:]) else 0)
