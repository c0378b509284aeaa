#!/usr/bin/env python3
# Systematic fault injection on a generated Visual Basic project: the
# operators of mutations.py applied to its modules and forms, each mutant
# run through the user stories that fit the project (histoires.py), and
# counted caught when a story fails, apart when the program no longer loads
# (Visual Basic would refuse it at compile) or its run overtakes the time
# bound, missed when every story passes.
#
#   mutants.py <project folder> <base> <version> <model> <kind> [options]
#   mutants.py --dossiers <folder> [--version V] [options]
#       every project the folder holds (of version V), as
#       ZO_HISTOIRES_COPIE keeps them ("<model> <kind> <version>", its base
#       beside it)
#   mutants.py --liste     the models and kinds the stories take
#
# options:
#   --echantillon N --graine S   N mutants of each operator drawn by the
#                                seed S, and N of those a row calls
#                                equivalent (a whole run without them)
#   --mutant NAME                that mutant alone (repeatable), counted as
#                                in a whole run, with the outcome of every
#                                story it runs
#   --operateurs a,b             those operators alone
#   --routines PATTERN           those of the routines the pattern names
#                                (fullmatched, "" the forms' descriptions)
#   --rangs                      no run: how many lines each row of
#                                mutants_connus.py takes in each project
#   -j N                         N processes at once
#   --delai S                    a mutant's run stopped by the clock after S
#                                seconds (by default 60 and thirty times
#                                what its stories took on the project as
#                                generated); it is bounded first by the
#                                statements they ran there, ten times over
#   --locale fr|en               the user's regional settings (French by
#                                default, as the stories)
#
# A mutant is named operator:file:line:rank (mutations.py). Before the
# mutants, the stories run on the project as generated, noting which
# routines and statements each runs: a mutant runs only the stories that
# call its routine (the others run it exactly as generated), and one in a
# routine no story calls is missed without a run. Where the mutant changes
# statements of its routine alone, leaving every block and label as it
# was, a story that ran none of them runs it exactly as generated too:
# only the stories that ran one run (mutants_lignes.py), and where none
# did the mutant is missed after its load. Each mutant is classed first
# (mutants_bilan.py): in code nothing of the project reaches (counted
# apart, never run), equivalent or awaited by a row of mutants_connus.py,
# or none. A whole run and --mutant run every mutant of the last three; a
# sample runs those drawn but the awaited. Prints, per operator, the
# mutants, unreached, caught, refused at load, over time, missed,
# equivalent, awaited and faults of the list, the score, then every
# survivor (file, Sub, line, the change), the awaited rows whose mutants
# were all caught and every fault of the list: a mutant a row calls
# equivalent that a story fails, one in code called unreached that a story
# runs; a run of several projects says how many lines each row takes in
# each. Exits 1 on a missed mutant no row names, on a fault of the list,
# and when the interpreter itself fails on a mutant.

import argparse
import multiprocessing
import os
import random
import re
import shutil
import signal
import sys
import tempfile
import time
from typing import NamedTuple

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import histoires  # noqa: E402
import vbprogramme  # noqa: E402
from mutants_bilan import Bilan, classe  # noqa: E402
from mutants_lignes import Execution, analyse, points_changes  # noqa: E402
from mutants_projet import Projet, lit, tous_les_mutants  # noqa: E402
from mutations import OPERATEURS, applique  # noqa: E402
from vblangage import ErreurSyntaxe, nu  # noqa: E402


def histoires_du_projet(dossier, base, version, locale, modele):
    """The stories the project holds (histoires.admises): (name, story)."""
    return histoires.admises(dossier, base, version, locale, modele)


# ---------------------------------------------------------------------------
# The stories on the project as generated: which routines and statements
# each runs.

class Trace(NamedTuple):
    """A story's run on the project as generated."""
    routines: set  # (file, routine) of those it called
    secondes: float
    points: set  # (file, routine, index) of the statements it ran
    pas: int  # how many statements it ran, repeats included


def reference(dossier, base, version, locale, recits):
    """Each story run on the project as generated: {name: Trace}; raises
    SystemExit naming a story that fails there."""
    out = {}
    for nom, h in recits:
        debut, faits = time.monotonic(), vbprogramme.Programme.faits
        with Execution() as x:
            erreur = histoires.joue(h, dossier, base, version, locale)
        if erreur:
            sys.exit(f"the story {nom!r} fails on the project as generated: {erreur}")
        points = x.points()
        out[nom] = Trace({(f, r) for f, r, _ in points}, time.monotonic() - debut, points,
                         vbprogramme.Programme.faits - faits)
    return out


def histoires_du_mutant(m, couverture):
    """The stories that call the mutant's routine (or, for a line of a
    form's description, any routine of the form), the quickest first."""
    fichier = m.fichier.lower()
    routine = nu(m.routine)
    noms = [nom for nom, t in couverture.items()
            if ((fichier, routine) in t.routines if m.routine else any(f == fichier for f, _ in t.routines))]
    return sorted(noms, key=lambda nom: couverture[nom].secondes)


# ---------------------------------------------------------------------------
# A mutant's run, in a working copy of the project.

class Delai(BaseException):
    """The time bound of a mutant's run reached (a BaseException, so that no
    handler of the stories or the interpreter takes it)."""


def _sonne(*_):
    raise Delai()


class Atelier:
    """A copy of the project in which each mutant is written in turn, then
    its file put back as generated. A file keeps its time stamp when put
    back, and each mutant's gets its own, so that the interpreter's cache
    of read files (by path and time) serves every other file."""

    def __init__(self, dossier, racine):
        self.copie = tempfile.mkdtemp(dir=racine)
        os.rmdir(self.copie)
        shutil.copytree(dossier, self.copie)
        self.fichiers = set(os.listdir(self.copie))
        self.estampe = time.time_ns()
        # The stories that caught mutants of each routine: tried first on
        # the next mutant of that routine, which a story that caught one
        # mostly catches too (the outcome is the same in any order).
        self.preneuses = {}

    def essaie(self, m, base, version, locale, couverture, recits, delai, tout_dire):
        """The mutant's outcome: (kind, detail, [(story, verdict, detail)]
        when `tout_dire`), kind one of caught, load, time, missed,
        interpreter (joue_borne gives a story's verdict)."""
        chemin = os.path.join(self.copie, m.fichier)
        texte = lit(chemin)
        temps = os.stat(chemin).st_mtime_ns
        avant = analyse(chemin, version)
        with open(chemin, "wb") as f:
            f.write(applique(texte, m).encode("cp1252"))
        self.estampe += 1_000_000_000
        os.utime(chemin, ns=(self.estampe, self.estampe))
        recits_du_mutant = histoires_du_mutant(m, couverture)
        # The clock only stops what the bound of each story's statements
        # does not (the work of the stories themselves).
        delai = delai or 60 + 30 * sum(couverture[n].secondes for n in recits_du_mutant)
        signal.signal(signal.SIGALRM, _sonne)
        signal.setitimer(signal.ITIMER_REAL, delai)
        recit = []
        issue = ("missed", "", recit)
        try:
            try:
                vbprogramme.Programme(self.copie, ":memory:", version, locale)
            except (vbprogramme.ErreurChargement, ErreurSyntaxe) as e:
                return "load", str(e), recit
            points = points_changes(avant, analyse(chemin, version), m.routine,
                                    {m.ligne, *(n for n, _, _ in m.autres)})
            if points is not None:
                # Only the stories that ran a statement it changes can see it.
                fichier = m.fichier.lower()
                recits_du_mutant = [n for n in recits_du_mutant
                                    if any((fichier, *p) in couverture[n].points for p in points)]
                if not recits_du_mutant:
                    issue = ("missed", "no story runs the statements it changes", recit)
            preneuses = self.preneuses.setdefault((m.fichier, m.routine), {})
            for nom in sorted(recits_du_mutant, key=lambda n: -preneuses.get(n, 0)):
                verdict, erreur = joue_borne(recits[nom], couverture[nom], self.copie, base, version, locale)
                recit.append((nom, verdict, erreur))
                if verdict == "over" and issue[0] == "missed":
                    issue = ("time", f"{nom}: {erreur}", recit)
                elif verdict == "fail" and issue[0] in ("missed", "time"):
                    issue = (genre_echec(erreur), f"{nom}: {erreur}", recit)
                    preneuses[nom] = preneuses.get(nom, 0) + 1
                    if not tout_dire:
                        break
            return issue
        except Delai:
            # A story failed already (the stories after it run only to be
            # told): caught, as when the run stops at it.
            return issue if issue[0] != "missed" else ("time", f"over {delai:g} s", recit)
        finally:
            signal.setitimer(signal.ITIMER_REAL, 0)
            with open(chemin, "wb") as f:
                f.write(texte.encode("cp1252"))
            os.utime(chemin, ns=(temps, temps))
            for autre in set(os.listdir(self.copie)) - self.fichiers:
                p = os.path.join(self.copie, autre)
                shutil.rmtree(p) if os.path.isdir(p) else os.remove(p)
            lus = getattr(vbprogramme, "_LUS", None)
            garde = os.path.getmtime(chemin)
            if isinstance(lus, dict):
                for cle in [k for k in lus if k[0] == chemin and k[2] != garde]:
                    del lus[cle]


def joue_borne(histoire, trace, dossier, base, version, locale):
    """A story run on a mutant, bounded by the statements it ran on the
    project as generated (`trace`), ten times over, and one endless action
    more, which the interpreter stops first as a program that hangs (the
    story fails): ("pass", ""), ("fail", why) or ("over", where). Each
    story has its own bound, so that a mutant's outcome is the same in any
    order of its stories, and on any machine."""
    pas = 10 * trace.pas + vbprogramme.PAS_PAR_ACTION
    try:
        with vbprogramme.Programme.bornee(pas):
            erreur = histoires.joue(histoire, dossier, base, version, locale)
        return ("fail", erreur) if erreur else ("pass", "")
    except vbprogramme.PasEpuises as e:
        return "over", f"over {pas} statements, at {e}"


# The interpreter's own modules: a Python exception raised in them (but for
# an endless recursion, VB's "Out of stack space") is a fault of the
# interpreter, not a failure of the program; one raised in a story's own
# code is the story unable to go on with what the program did.
INTERPRETE = {"vbexecution.py", "vbprogramme.py", "vbdao.py", "vblangage.py", "vbvaleurs.py"}


def genre_echec(erreur):
    """How a story's failure counts: caught, or a fault of the interpreter."""
    if not erreur.startswith("interpreter:") or "RecursionError" in erreur:
        return "caught"
    cadres = re.findall(r'File "([^"]+)", line \d+', erreur)
    return "interpreter" if cadres and os.path.basename(cadres[-1]) in INTERPRETE else "caught"


# The state of a worker process, set once by `_prepare`.
_ETAT = {}


def _prepare(dossier, base, version, locale, couverture, recits, delai, racine, tout_dire):
    _ETAT.update(base=base, version=version, locale=locale, couverture=couverture, recits=recits, delai=delai,
                 tout_dire=tout_dire)
    _ETAT["atelier"] = Atelier(dossier, racine)


def _essaie(m):
    e = _ETAT
    return m, e["atelier"].essaie(m, e["base"], e["version"], e["locale"], e["couverture"], e["recits"],
                                  e["delai"], e["tout_dire"])


# ---------------------------------------------------------------------------
# The choice of the mutants, their runs, the figures.

def choisit(mutants, noms, operateurs, echantillon, graine, equivalents=(), routines=None):
    """The mutants to try: those named, else those of the operators (and
    of the routines `routines` names), all
    or `echantillon` of each drawn by `graine`, with as many drawn among
    `equivalents` (those a row calls equivalent), in their order."""
    if noms:
        par_nom = {m.nom: m for m in mutants}
        inconnus = [n for n in noms if n not in par_nom]
        if inconnus:
            sys.exit(f"no mutant {', '.join(inconnus)} in the project")
        return [par_nom[n] for n in noms]
    mutants = [m for m in mutants if m.operateur in operateurs]
    if routines is not None:
        mutants = [m for m in mutants if re.fullmatch(routines, m.routine, re.I)]
    if echantillon is None:
        return mutants
    tires = set()
    for op in operateurs:
        candidats = [m.nom for m in mutants if m.operateur == op]
        tires.update(random.Random(f"{graine}:{op}").sample(candidats, min(echantillon, len(candidats))))
    candidats = [m.nom for m in mutants if m in equivalents]
    tires.update(random.Random(f"{graine}:equivalent").sample(candidats, min(echantillon, len(candidats))))
    return [m for m in mutants if m.nom in tires]


def lance_projet(dossier, base, version, modele, genre, args, projet=""):
    le_modele = histoires.modele_de(modele, dossier)
    recits = histoires_du_projet(dossier, base, version, args.locale, le_modele)
    if not recits:
        sys.exit(f"no story fits {modele} {genre}")
    contexte = Projet(dossier, genre)
    mutants = tous_les_mutants(dossier)
    classes = {m.nom: classe(m, contexte) for m in mutants}
    operateurs = [op for op in OPERATEURS if not args.operateurs or op in args.operateurs.split(",")]
    equivalents = {m for m in mutants if classes[m.nom][0] == "equivalent"}
    choisis = choisit(mutants, args.mutant, operateurs, args.echantillon, args.graine, equivalents, args.routines)
    bilan = Bilan(args.echantillon is not None and not args.mutant)
    for m in mutants:
        if classes[m.nom][1]:
            bilan.releve(m, classes[m.nom][1], projet)
    debut = time.monotonic()
    couverture = reference(dossier, base, version, args.locale, recits)
    delai = args.delai
    issues = {}
    a_lancer = []
    for m in choisis:
        classement, rang = classes[m.nom]
        lecteurs = histoires_du_mutant(m, couverture)
        if classement == "unreached":
            # Never run: a story that calls its routine proves it reached.
            issues[m.nom] = ("reached", f"the story {lecteurs[0]!r} calls it", []) if lecteurs else (None, "", [])
        elif classement == "awaited" and bilan.echantillon:
            issues[m.nom] = (None, "awaited, not run in a sample", [])
        elif not lecteurs:
            issues[m.nom] = ("missed", "never run", [])
        else:
            a_lancer.append(m)
    tout_dire = bool(args.mutant)
    with tempfile.TemporaryDirectory() as racine:
        etat = (dossier, base, version, args.locale, couverture, dict(recits), delai, racine, tout_dire)
        if args.j > 1 and len(a_lancer) > 1:
            with multiprocessing.get_context("fork").Pool(args.j, _prepare, etat) as pool:
                issues.update((m.nom, r) for m, r in pool.imap_unordered(_essaie, a_lancer, chunksize=4))
        else:
            _prepare(*etat)
            issues.update((m.nom, r) for m, r in map(_essaie, a_lancer))
    for m in choisis:
        genre_, detail, recit = issues[m.nom]
        classement, rang = classes[m.nom]
        bilan.note(m, classement, rang, genre_, detail, projet)
        if tout_dire:
            print(f"{m.nom}: {m.fichier}, {m.routine or '(description)'}, line {m.ligne}: {m.quoi}: "
                  f"{classement or 'listed nowhere'}, {genre_ or 'not run'}"
                  + (f" ({detail})" if detail and genre_ != "caught" else ""))
            print(f"    - {m.avant.strip()}\n    + {m.apres.strip()}")
            for nom, verdict, erreur in recit:
                print(f"    {verdict.upper()} {nom}" + (f": {erreur}" if erreur else ""))
    bilan.duree = time.monotonic() - debut
    return bilan


def releve_rangs(dossier, genre, projet=""):
    """The rows' lines in the project, without a run."""
    contexte = Projet(dossier, genre)
    bilan = Bilan()
    for m in tous_les_mutants(dossier):
        rang = classe(m, contexte)[1]
        if rang:
            bilan.releve(m, rang, projet)
    return bilan


def projets(racine):
    """The projects of a folder kept by ZO_HISTOIRES_COPIE: (folder, base,
    model, kind, version), each "<model> <kind> <version>" with its base."""
    out = []
    for nom in sorted(os.listdir(racine)):
        m = re.fullmatch(r"(\S+) (.+) (\d+)", nom)
        dossier = os.path.join(racine, nom)
        bases = [f for f in os.listdir(dossier) if f.lower().endswith(".mdb")] if m and os.path.isdir(dossier) else []
        if len(bases) == 1:
            out.append((dossier, os.path.join(dossier, bases[0]), m.group(3), m.group(1), m.group(2)))
    return out


def main():
    if sys.argv[1:] == ["--liste"]:
        for modele, genre in histoires.PROJETS:
            print(f"{modele}\t{genre}")
        return 0
    p = argparse.ArgumentParser(description="Fault injection on a generated Visual Basic project.")
    p.add_argument("projet", nargs="*", help="folder base version model kind")
    p.add_argument("--dossiers")
    p.add_argument("--echantillon", type=int)
    p.add_argument("--graine", default="0")
    p.add_argument("--mutant", action="append")
    p.add_argument("--operateurs")
    p.add_argument("--routines")
    p.add_argument("--rangs", action="store_true")
    p.add_argument("-j", type=int, default=1)
    p.add_argument("--delai", type=float)
    p.add_argument("--locale", default="fr", help="the user's regional settings: fr (the default) or en")
    p.add_argument("--version", help="with --dossiers: the projects of that version alone (300, 416, 432)")
    args = p.parse_args()
    if args.dossiers:
        cas = [(d, b, v, mo, g) for d, b, v, mo, g in projets(args.dossiers) if not args.version or v == args.version]
    elif len(args.projet) == 5:
        d, b, v, mo, g = args.projet
        cas = [(d, b, v, mo, g)]
    else:
        p.error("expected: folder base version model kind, or --dossiers")
    plusieurs = len(cas) > 1
    total = Bilan(args.echantillon is not None and not args.mutant)
    noms = []
    for dossier, base, version, modele, genre in cas:
        nom = f"{os.path.basename(dossier)}: " if plusieurs else ""
        noms.append(nom)
        if args.rangs:
            total.ajoute(releve_rangs(dossier, genre, nom or f"{modele} {genre}: "))
            continue
        bilan = lance_projet(dossier, base, version, modele, genre, args, nom)
        if plusieurs:
            print(f"{os.path.basename(dossier)}: {bilan.totaux()['mutants']} mutants, {bilan.duree:.0f} s", flush=True)
        total.ajoute(bilan)
    if args.rangs or (plusieurs and not args.mutant and total.echantillon is False):
        total.imprime_rangs(noms if plusieurs else [f"{cas[0][3]} {cas[0][4]}: "])
    if args.rangs:
        return 1 if total.echecs else 0
    total.imprime()
    print(f"{total.duree:.1f} s")
    return 1 if total.en_echec() else 0


if __name__ == "__main__":
    sys.exit(main())
