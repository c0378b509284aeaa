"""Which stories can tell a mutant from the program as generated.

A mutant that changes only statements of one routine, leaving the shape of
every routine as it was (the same blocks, the same labels), runs exactly as
the program as generated until it reaches one of the statements changed. A
story whose run on the program as generated never reached them runs the
same on the mutant, step for step, and passes again: running it tells
nothing. The stories that reached them are the only ones worth running.

The points of a mutant are the statements, counted in the routine as
generated, that a story must reach to see it: each statement changed,
the If or Select for a changed ElseIf or Case (whose tests the If or Select
evaluates), the statement a removal took out. None when the change reaches
further (a routine renamed, a block or label changed, a declaration, a
form's description): every story that calls the routine or the form runs.
"""

import os

import vbprogramme
from vblangage import analyse_code, nu


class Execution:
    """While active, every statement the interpreter runs is noted:
    `points()` gives them as (file, routine, index), in lower case, the
    routine's type suffix left out."""

    def __init__(self):
        self.faits = set()

    def __enter__(self):
        self.instruction = vbprogramme.Programme.instruction
        faits, instruction = self.faits, self.instruction

        def note(prog, ins, pc, cadre):
            faits.add((cadre.proc, pc))
            return instruction(prog, ins, pc, cadre)
        vbprogramme.Programme.instruction = note
        return self

    def __exit__(self, *_):
        vbprogramme.Programme.instruction = self.instruction

    def points(self):
        return {(p.module.lower(), nu(p.nom), pc) for p, pc in self.faits}


def analyse(chemin, version):
    """The declarations and routines of a project's file, read as the
    interpreter reads them (and from its cache of read files)."""
    if chemin.lower().endswith(".frm"):
        d = vbprogramme.lu(chemin, version, lambda: vbprogramme.DefForme(chemin, version))
        return d.decls, d.procs
    return vbprogramme.lu(chemin, version, lambda: analyse_code(vbprogramme.lit_lignes(chemin),
                                                                 os.path.basename(chemin), 1, version))


def pareil(a, b):
    """Equal, and of the same types all through (a constant 1 is not 1.0)."""
    if type(a) is not type(b):
        return False
    if isinstance(a, (tuple, list)):
        return len(a) == len(b) and all(pareil(x, y) for x, y in zip(a, b))
    if isinstance(a, dict):
        return a.keys() == b.keys() and all(pareil(a[k], b[k]) for k in a)
    return a == b


def _forme(p):
    return p.nom, p.genre, p.params


def _decale(v, d):
    """A statement index, list or pair of them, with the statement d taken out."""
    if isinstance(v, (tuple, list)):
        return type(v)(_decale(x, d) for x in v)
    if v is None:
        return None
    if v == d:
        raise ValueError
    return v - 1 if v > d else v


def points_changes(avant, apres, routine, lignes):
    """The points of the mutant whose file reads `apres` ((declarations,
    routines) as `analyse` gives them) where the generated one reads
    `avant`, its change in `routine` on the file's `lignes`: a set of
    (routine, index), or None."""
    (decls, procs), (decls2, procs2) = avant, apres
    if not routine or not procs or not pareil(decls, decls2) or procs.keys() != procs2.keys():
        return None
    if min(lignes) <= min(p.ligne for p in procs.values()):
        return None  # a line of the declarations or of a form's description
    cle = nu(routine)  # the routines are keyed so
    if cle not in procs:
        return None
    for k, p in procs.items():
        q = procs2[k]
        if not pareil(_forme(p), _forme(q)):
            return None
        if k != cle and not (pareil(p.instrs, q.instrs) and pareil(p.sauts, q.sauts)
                             and p.etiquettes == q.etiquettes):
            return None
    p, q = procs[cle], procs2[cle]
    if len(q.instrs) == len(p.instrs):
        if not (pareil(p.sauts, q.sauts) and p.etiquettes == q.etiquettes):
            return None
        points = set()
        for i, (a, b) in enumerate(zip(p.instrs, q.instrs)):
            if pareil(a, b):
                continue
            if a[1] != b[1]:
                return None
            # The tests of an ElseIf or a Case are its If's or its Select's.
            points.add(p.sauts[i][0] if a[0][0] in ("elseif", "case") else i)
        return {(cle, i) for i in points}
    if len(q.instrs) == len(p.instrs) - 1:
        d = next((i for i, (a, b) in enumerate(zip(p.instrs, q.instrs)) if not pareil(a, b)), len(q.instrs))
        if p.instrs[d][0][0] in ("if", "elseif", "else", "endif", "for", "next", "do", "loop", "select", "case",
                                 "endselect", "exitproc"):
            return None
        try:
            sauts = {_decale(k, d): _decale(v, d) for k, v in p.sauts.items()}
        except ValueError:
            return None
        # A label before the statement taken out now names the one after it.
        etiquettes = {k: v - 1 if v > d else v for k, v in p.etiquettes.items()}
        if pareil(p.instrs[:d] + p.instrs[d + 1:], q.instrs) and pareil(sauts, q.sauts) \
                and etiquettes == q.etiquettes:
            return {(cle, d)}
    return None
