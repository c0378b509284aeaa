#!/usr/bin/env python3
# Which statements a story must run to tell a mutant from the program as
# generated (mutants_lignes.points_changes): each case changes one line of
# a small module and names the lines of the statements that must run, or
# None where the change reaches further than its statements (then every
# story that calls the routine runs).
#
#   mutants_points.py      prints one line a case; exits with 1 when one fails

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from mutants_lignes import points_changes  # noqa: E402
from vblangage import analyse_code  # noqa: E402

MODULE = """Dim g As Integer
Function Cas (a As Integer) As Integer
    Dim x As Integer
    x = 1
    If a > 1 Then
        x = 2
    ElseIf a > 0 Then
        x = 3
    Else
        x = 4
    End If
    Select Case a
    Case 5
        x = 5
    End Select
    If a = 9 Then x = 9: g = 9
Suite:
    Cas = x
End Function
Sub Autre ()
    Beep
End Sub""".split("\n")


def ligne(texte):
    return next(n for n, l in enumerate(MODULE, 1) if l.strip() == texte)


# (case, line changed, as the mutant has it, the lines to run or None);
# a case changing two lines names them in pairs.
CAS = [
    ("a statement changed", "x = 2", "        x = 20", {"x = 2"}),
    ("a statement taken out", "x = 3", "", {"x = 3"}),
    ("the statement a label names taken out", "Cas = x", "", {"Cas = x"}),
    ("an If's test changed", "If a > 1 Then", "    If a < 1 Then", {"If a > 1 Then"}),
    ("an ElseIf's test: its If evaluates it", "ElseIf a > 0 Then", "    ElseIf a >= 0 Then", {"If a > 1 Then"}),
    ("a Case's test: its Select evaluates it", "Case 5", "    Case 6", {"Select Case a"}),
    ("a local declaration, run where it stands", "Dim x As Integer", "    Dim x As Long", {"Dim x As Integer"}),
    ("a statement of a one-line If", "If a = 9 Then x = 9: g = 9", "    If a = 9 Then x = 9: g = 8",
     {"If a = 9 Then x = 9: g = 9"}),
    ("a line made a comment", "x = 4", "        'x = 4", {"x = 4"}),
    ("a label renamed", "Suite:", "Fin:", None),
    ("a parameter's type", "Function Cas (a As Integer) As Integer", "Function Cas (a As Long) As Integer", None),
    ("the routine renamed", "Function Cas (a As Integer) As Integer", "Function Cast (a As Integer) As Integer",
     None),
    ("a declaration of the module", "Dim g As Integer", "Dim g As Long", None),
    ("another routine's statement", "Beep", "    Cls", None),
    ("a one-line If's second statement taken out", "If a = 9 Then x = 9: g = 9", "    If a = 9 Then x = 9",
     {"If a = 9 Then x = 9: g = 9"}),
    ("two statements swapped", ("Dim x As Integer", "x = 1"), ("    x = 1", "    Dim x As Integer"),
     {"Dim x As Integer", "x = 1"}),
    ("a statement moved into a block", ("If a > 1 Then", "x = 2"), ("    x = 2", "    If a > 1 Then"), None),
]


def main():
    avant = analyse_code(MODULE, "m.bas", 1, "432")
    faux = 0
    for quoi, texte, apres, attendu in CAS:
        textes, apres = ((texte,), (apres,)) if isinstance(texte, str) else (texte, apres)
        lignes = list(MODULE)
        for t, a in zip(textes, apres):
            lignes[ligne(t) - 1] = a
        try:
            points = points_changes(avant, analyse_code(lignes, "m.bas", 1, "432"), "Cas",
                                    {ligne(t) for t in textes})
        except Exception as e:  # noqa: BLE001 - told as the case's failure
            points = e
        proc = avant[1]["cas"]
        vu = points if points is None or isinstance(points, Exception) else \
            {MODULE[proc.instrs[i][1] - 1].strip() for r, i in points if r == "cas"}
        bon = vu == attendu and (points is None or all(r == "cas" for r, _ in points))
        faux += not bon
        print(f"{'ok  ' if bon else 'FAIL'} {quoi}: {vu if vu is not None else 'every story'}"
              + ("" if bon else f", expected {attendu}"))
    return 1 if faux else 0


if __name__ == "__main__":
    sys.exit(main())
