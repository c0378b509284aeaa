#!/usr/bin/env python3
# A mutant's stories are bounded by the statements the interpreter runs,
# counted over every program of the process, never by the clock: each case
# runs actions of a small project under a bound and names how they end.
#
#   mutants_bornes.py      prints one line a case; exits with 1 when one fails

import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from vbexecution import FinProgramme  # noqa: E402
from vbprogramme import PasEpuises, Programme  # noqa: E402

FORME = """VERSION 4.00
Begin VB.Form f
End
Dim g As Integer
Sub Boucle ()
    Dim i As Integer
    For i = 1 To 100
        g = g + 1
    Next
End Sub
Sub Sans_fin ()
    Do
    Loop
End Sub
"""


def lance_actions(dossier, routines, borne, pas_max=None):
    """Each routine run as one action of a program of its own (the bound
    `borne` statements past those already counted): the statements counted,
    and how the last ended: "ends", "over the bound" or "hangs"."""
    debut = Programme.faits
    fin = "ends"
    try:
        with Programme.bornee(borne):
            for routine in routines:
                prog = Programme(dossier, ":memory:", "432")
                if pas_max is not None:
                    prog.pas_max = pas_max
                forme = prog.formes["f"]
                prog.action(forme.charge_forme)  # no Form_Load: no statement
                prog.action(lambda: prog.appelle(forme.procs[routine], [], forme))
    except PasEpuises:
        fin = "over the bound"
    except FinProgramme as e:
        fin = "hangs" if "endless loop" in str(e) else str(e)
    return Programme.faits - debut, fin


def main():
    with tempfile.TemporaryDirectory() as dossier:
        for nom, texte in (("p.vbp", "Form=f.frm\n"), ("f.frm", FORME)):
            with open(os.path.join(dossier, nom), "w", encoding="cp1252", newline="\r\n") as f:
                f.write(texte)
        k, _ = lance_actions(dossier, ["boucle"], None)
        # (case, routines, bound (k: the statements of one Boucle), the
        # statements one action may run, how it ends, the statements
        # counted: the one that passes a bound is run)
        cas = [
            ("every statement counted, with no bound", ["boucle"], None, None, "ends", k),
            ("a bound of exactly the statements run", ["boucle"], k, None, "ends", k),
            ("one statement fewer", ["boucle"], k - 1, None, "over the bound", k),
            ("the bound counts every program's statements", ["boucle", "boucle"], 2 * k - 1, None,
             "over the bound", 2 * k),
            ("two programs within it", ["boucle", "boucle"], 2 * k, None, "ends", 2 * k),
            ("an endless action within the bound hangs first", ["sans_fin"], 10_000, 1_000, "hangs", 1_001),
            ("an endless action past the bound", ["sans_fin"], 500, 1_000, "over the bound", 501),
        ]
        echecs = 0
        for nom, routines, borne, pas_max, fin_attendue, compte_attendu in cas:
            compte, fin = lance_actions(dossier, routines, borne, pas_max)
            ok = (fin, compte) == (fin_attendue, compte_attendu)
            print(f"{'PASS' if ok else 'FAIL'} {nom}" + ("" if ok else f": {fin} after {compte} statements, "
                                                          f"expected {fin_attendue} after {compte_attendu}"))
            echecs += not ok
    return echecs


if __name__ == "__main__":
    sys.exit(1 if main() else 0)
