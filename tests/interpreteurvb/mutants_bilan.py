# What mutants.py counts: each mutant classed before it runs (code nothing
# of the project reaches, equivalent or awaited by a row of
# mutants_connus.py, or none of them), then by what its run gave; the
# figures per operator, the score, the survivors, the faults of the list
# and how many lines each row matches in each project.
#
# A mutant in code nothing reaches is counted apart and never run: a story
# that calls its routine is a fault of the list. A mutant a row calls
# equivalent is run wherever it is drawn, and a story that fails on it (or
# Visual Basic refusing it, or its run overtaking the bound) is a fault of
# the list. A mutant a row awaits is run by a whole run, caught or
# awaited. The score is caught / (reachable - equivalent): the mutants
# refused at load or over time are not caught.

import sys

from mutants_connus import ATTENDUS, EQUIVALENTS, attendu, equivalent
from mutations import OPERATEURS

COLONNES = ("mutants", "unreached", "caught", "load", "time", "missed", "equivalent", "awaited", "list")


def classe(m, projet):
    """How the list takes a mutant before any run: ("unreached", None),
    ("equivalent", row), ("awaited", row) or (None, None)."""
    if projet.morte(m):
        return "unreached", None
    rang = equivalent(m, projet)
    if rang:
        return "equivalent", rang
    rang = attendu(m, projet)
    return ("awaited", rang) if rang else (None, None)


def issue(classement, genre):
    """The column a mutant counts in: its class and what its run gave
    (caught, load, time, missed; None when not run)."""
    if genre == "interpreter":
        return genre
    if classement == "unreached":
        return "list" if genre is not None else "unreached"
    if classement == "equivalent":
        return "equivalent" if genre in (None, "missed") else "list"
    if classement == "awaited" and genre in (None, "missed"):
        return "awaited"
    return genre


def nom_rang(rang):
    """A row's name in what is printed: E or A and its rank in its list."""
    if rang in EQUIVALENTS:
        return f"E{EQUIVALENTS.index(rang) + 1}"
    return f"A{ATTENDUS.index(rang) + 1}"


class Bilan:
    def __init__(self, echantillon=False):
        self.compte = {op: dict.fromkeys(COLONNES, 0) for op in OPERATEURS}
        self.survivants = []  # (mutant, column, row, project, detail): missed, awaited, over time
        self.echecs = []  # lines that make the run fail
        self.rangs = {c: [0, 0] for c in ATTENDUS}  # each awaited row's mutants run: [caught, missed]
        self.lignes = {}  # row -> {project: set of (file, line)}
        self.echantillon = echantillon  # a sample runs no awaited mutant: no word on the rows
        self.duree = 0.0

    def releve(self, m, rang, projet):
        """The line of `m` counted for the row that takes it."""
        self.lignes.setdefault(rang, {}).setdefault(projet, set()).add((m.fichier, m.ligne))

    def note(self, m, classement, rang, genre, detail, projet=""):
        """A mutant of `classement` (classe), its run's outcome `genre`
        (None when not run) and why."""
        colonne = issue(classement, genre)
        c = self.compte[m.operateur]
        c["mutants"] += 1
        if colonne == "interpreter":
            self.echecs.append(f"INTERPRETER {projet}{m.nom}: {detail}")
            return
        c[colonne] += 1
        if colonne == "list":
            quoi = (f"the row {nom_rang(rang)} \"{rang.pourquoi}\" calls it equivalent" if rang else
                    "it lies in code nothing of the project reaches")
            self.echecs.append(f"LIST {projet}{m.nom}: {m.fichier}, {m.routine or '(description)'}, line {m.ligne}: "
                               f"{m.quoi}: {quoi}, but {genre if genre != 'caught' else 'a story fails'}: {detail}")
        elif colonne in ("missed", "awaited", "time"):
            self.survivants.append((m, colonne, rang, projet, detail))
        if classement == "awaited" and genre is not None:
            self.rangs[rang][genre == "missed"] += 1

    def ajoute(self, autre):
        for op, c in autre.compte.items():
            for k, v in c.items():
                self.compte[op][k] += v
        self.survivants += autre.survivants
        self.echecs += autre.echecs
        for c, (pris, manques) in autre.rangs.items():
            self.rangs[c][0] += pris
            self.rangs[c][1] += manques
        for c, projets in autre.lignes.items():
            self.lignes.setdefault(c, {}).update(projets)
        self.duree += autre.duree

    def totaux(self):
        return {k: sum(c[k] for c in self.compte.values()) for k in COLONNES}

    def score(self):
        """caught / (reachable - equivalent), or None when nothing counts."""
        t = self.totaux()
        base = t["mutants"] - t["unreached"] - t["equivalent"]
        return t["caught"] / base if base > 0 else None

    def imprime(self, sortie=sys.stdout):
        largeur = max(len(op) for op in OPERATEURS)
        print(f"{'operator':{largeur}}  " + "  ".join(f"{k:>10}" for k in COLONNES), file=sortie)
        for op in OPERATEURS:
            c = self.compte[op]
            if c["mutants"]:
                print(f"{op:{largeur}}  " + "  ".join(f"{c[k]:>10}" for k in COLONNES), file=sortie)
        t = self.totaux()
        print(f"{'total':{largeur}}  " + "  ".join(f"{t[k]:>10}" for k in COLONNES), file=sortie)
        s = self.score()
        if s is not None:
            print(f"score: caught / (reachable - equivalent) = {t['caught']} / "
                  f"({t['mutants'] - t['unreached']} - {t['equivalent']}) = {100 * s:.1f} %", file=sortie)
        for m, colonne, rang, projet, detail in self.survivants:
            etat = colonne.upper()
            print(f"{etat} {projet}{m.nom}: {m.fichier}, {m.routine or '(description)'}, line {m.ligne}: {m.quoi}"
                  + (f" ({detail})" if detail else "") + (f" [{nom_rang(rang)}: {rang.pourquoi}]" if rang else ""),
                  file=sortie)
            print(f"    - {m.avant.strip()}\n    + {m.apres.strip()}", file=sortie)
        for c, (pris, manques) in self.rangs.items():
            if pris and not manques and not self.echantillon:
                print(f"NOTE the awaited row {nom_rang(c)} \"{c.pourquoi}\": its {pris} mutants caught, the row may go",
                      file=sortie)
            elif pris or manques:
                print(f"ROW {nom_rang(c)}: {pris} caught, {manques} awaited", file=sortie)
        for e in self.echecs:
            print(e, file=sortie)

    def imprime_rangs(self, projets, sortie=sys.stdout):
        """How many lines each row takes in each project of `projets`; a
        row that takes none in any of several is a fault of the list."""
        for rang in EQUIVALENTS + ATTENDUS:
            vues = self.lignes.get(rang, {})
            total = sum(len(v) for v in vues.values())
            detail = ", ".join(f"{p.rstrip(': ')} {len(vues[p])}" for p in projets if p in vues)
            print(f"{nom_rang(rang)} {rang.operateur} {rang.fichiers} {rang.routine or '(description)'} "
                  f"{rang.texte}: {total} lines" + (f" ({detail})" if detail else ""), file=sortie)
            if not total and len(projets) > 1:
                self.echecs.append(f"LIST the row {nom_rang(rang)} \"{rang.pourquoi}\" takes no line of the projects")

    def en_echec(self):
        return bool(self.echecs) or any(c["missed"] for c in self.compte.values())
