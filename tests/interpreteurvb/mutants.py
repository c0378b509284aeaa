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
#                                seed S (a whole run without them)
#   --mutant NAME                that mutant alone (repeatable), with the
#                                outcome of every story it runs
#   --operateurs a,b             those operators alone
#   -j N                         N processes at once
#   --delai S                    a mutant's run bounded to S seconds
#   --locale fr|en               the user's regional settings (French by
#                                default, as the stories)
#
# A mutant is named operator:file:line:rank (mutations.py). Before the
# mutants, the stories run on the project as generated, noting which
# routines each calls: a mutant runs only the stories that call its
# routine (the others run it exactly as generated), and one in a routine
# no story calls is missed without a run. Prints, per operator, the
# mutants, caught, refused at load, over time, missed, equivalent and
# awaited (mutants_connus.py), then every survivor: file, Sub, line, the
# change, and the awaited rows whose mutants were all caught. A sample
# runs neither the equivalent mutants nor the awaited ones; a whole run
# (or --mutant) runs the awaited. Exits 1 when a mutant is missed that no
# row of mutants_connus.py names, or when the interpreter itself fails on
# a mutant.

import argparse
import json
import multiprocessing
import os
import random
import re
import shutil
import signal
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import histoires  # noqa: E402
import vbdao  # noqa: E402
import vbprogramme  # noqa: E402
from mutants_connus import ATTENDUS, attendu, equivalent  # noqa: E402
from mutations import OPERATEURS, applique, code_atteint, mutants_du_fichier  # noqa: E402
from vblangage import ErreurSyntaxe, nu  # noqa: E402

EXTENSIONS = (".frm", ".bas", ".gbl")


def histoires_du_projet(modele, genre):
    """The stories that fit a model and a transaction kind: (name, story)."""
    return [(nom, h) for nom, ou, h in histoires.HISTOIRES if (modele, genre) in ou]


def lit(chemin):
    with open(chemin, "rb") as f:
        return f.read().decode("cp1252")


def modules(dossier):
    """The mutable files of a project, by name, sorted without regard to case."""
    return sorted((f for f in os.listdir(dossier) if f.lower().endswith(EXTENSIONS)), key=str.lower)


class Projet:
    """What the rows of mutants_connus.py may ask of a project: its
    transaction kind, its files' texts, and whether a mutant sits in code
    that nothing of the project reaches."""

    def __init__(self, dossier, genre):
        self.dossier = dossier
        self.genre = genre
        self.textes = {f: lit(os.path.join(dossier, f)) for f in modules(dossier)}
        self._atteint = None

    def texte(self, fichier):
        return self.textes[fichier]

    def morte(self, m):
        """Whether no event of a form shown fires the mutant's routine and no
        routine reached calls it (or its form is never shown)."""
        if self._atteint is None:
            self._atteint = code_atteint(self.textes, premiere_forme(self.dossier))
        routines, formes = self._atteint
        f = m.fichier.lower()
        if f.endswith(".frm") and f not in formes:
            return True
        return bool(m.routine) and (f, nu(m.routine)) not in routines


    def fin_de_routine(self, m):
        """Whether only End If, End Select and blank lines or remarks come
        between the mutant's line and the end of its routine."""
        for l in self.texte(m.fichier).split("\r\n")[m.ligne:]:
            t = l.strip().lower()
            if t.startswith(("end sub", "end function")):
                return True
            if t and not t.startswith(("end if", "end select", "rem ", "'")):
                return False
        return False

    def trois_d(self, m):
        """Whether the mutant's file is a 3-D form, its check boxes -1 when ticked."""
        return "Threed.SSCheck" in self.texte(m.fichier)

    def param_ignore(self, m):
        """Whether the form the mutant's routine shows next never reads Param
        (it only sets it to hand its own key on)."""
        lignes = self.texte(m.fichier).split("\r\n")[m.ligne:]
        appel = next((x for l in lignes if (x := re.match(r"\s*(\w+)\.Show 1\b", l, re.I))), None)
        if appel is None:
            return False
        fichier = next((f for f, t in self.textes.items() if re.search(rf"^Begin \S+ {appel.group(1)}\s*$", t,
                                                                            re.M | re.I)), None)
        if fichier is None:
            return False
        return not any(re.search(r"\bParam\b", l, re.I) and not re.match(r"\s*Param\s*=", l, re.I)
                       for l in self.texte(fichier).split("\r\n"))

    def controle_de(self, m):
        """The lines of the control whose description holds the mutant's line."""
        lignes = self.texte(m.fichier).split("\r\n")
        debut = next(n for n in range(m.ligne - 1, -1, -1) if re.match(r"\s*Begin\s", lignes[n]))
        fin = next((n for n in range(m.ligne, len(lignes)) if re.match(r"\s*(End|Begin\s)", lignes[n])), len(lignes))
        return lignes[debut:fin]

    def saisie_masquee(self, m):
        """Whether the mutant's line is a property of a masked edit box."""
        return self.controle_de(m)[0].split()[1].lower().endswith("maskedbox")

    def champ_ajoute(self, m):
        """Whether the mutant's line is a property of an input bound to no
        field (a field the transaction adds)."""
        controle = self.controle_de(m)
        return controle[0].split()[1].lower().endswith("textbox") and \
            not any(re.match(r"\s*DataField\s*=", l) for l in controle)

    def modele(self):
        chemin = os.path.join(self.dossier, "modele.json")
        if not os.path.exists(chemin):
            return None
        with open(chemin, encoding="utf-8") as f:
            return json.load(f)

    def nombres_entiers_courts(self, m):
        """Whether every column the mutant's line compares with SqlNombre$ is
        an Integer in the model."""
        modele = self.modele()
        if modele is None:
            return False
        types = {c["nom"].lower(): c["type"] for t in modele["tables"] for c in t["colonnes"]}
        colonnes = re.findall(r'\[?(\w+)\]? = " [+&] SqlNombre\$\(', m.avant)
        return bool(colonnes) and all(types.get(c.lower()) == "Int" for c in colonnes)

    def premiere_table_sans_recherche(self, m):
        """Whether no screen's Rechercher searches the base's first table
        (by name): the one the tables' loop of the search dialog starts on."""
        modele = self.modele()
        if modele is None:
            return False
        premiere = min(t["nom"] for t in modele["tables"])
        cherchees = {n.lower() for t in self.textes.values()
                     for n in re.findall(r'NomTable\$ ?= ?"([^"]*)"', t, re.I)}
        return premiere.lower() not in cherchees

    # NomSql$: how the names of the model's columns come out of it.
    def colonnes_du_modele(self):
        modele = self.modele()
        return [] if modele is None else [c["nom"] for t in modele["tables"] for c in t["colonnes"]]

    def mots_sql_sans_colonne_reservee(self, m):
        """Whether no column of the model is named by a word Jet reserves
        among the words the mutant's line of NomSql$'s list adds (or, for a
        line outside the list, its first word, the only one a leading blank
        or its position 1 concerns)."""
        litteral = re.search(r'"([^"]*)"', m.avant)
        if m.avant.startswith("M$ = M$ + ") and litteral:
            mots = set(litteral.group(1).split())
        else:
            liste = re.search(r'M\$ = M\$ \+ "(\w+)', self.texte(m.fichier))
            mots = {liste.group(1)} if liste else set()
        return not any(n.upper() in mots and n.upper() in vbdao.MOTS_RESERVES_JET
                       for n in self.colonnes_du_modele())

    def noms_simples(self, m):
        """Whether every column of the model is named by letters, then
        letters and digits only (no underscore, blank or other sign): Jet
        reads each alike bare or between brackets."""
        return all(re.fullmatch(r"[A-Za-zªµºÀ-ÖØ-öø-ÿ][A-Za-zªµºÀ-ÖØ-öø-ÿ0-9]*", n) for n in self.colonnes_du_modele())

    def sans_nom_entre_crochets(self, m):
        """Whether no column of the model is one NomSql$ brackets (a name of
        letters, digits and "_", a letter first, that Jet does not
        reserve): no condition names a field between brackets."""
        return all(re.fullmatch(r"[A-Za-zªµºÀ-ÖØ-öø-ÿ][A-Za-zªµºÀ-ÖØ-öø-ÿ0-9_]*", n)
                   and n.upper() not in vbdao.MOTS_RESERVES_JET for n in self.colonnes_du_modele())

    def saisie_cachee(self, m):
        """Whether the mutant's line is a property of an input the form
        keeps hidden (Visible False, and no line shows it): only code fills it."""
        controle = self.controle_de(m)
        nom = controle[0].split()[2]
        return any(re.match(r"\s*Visible\s*=\s*False", l, re.I) for l in controle) and \
            re.search(rf"^\s*{re.escape(nom)}\.Visible = True", self.texte(m.fichier), re.M | re.I) is None

    def premiere_affectation(self, m):
        """Whether the variable the mutant's line assigns is named on no
        earlier line of its routine (and declared nowhere): it is Empty there."""
        nom = m.avant.split("=")[0].strip()
        motif = re.compile(rf"(?<!\w){re.escape(nom)}(?!\w)", re.I)
        return not any(motif.search(l) for l in self.routine_avant(m)) and \
            not any(re.search(rf"^\s*(Dim|Global|Public|Private)\b.*{motif.pattern}", t, re.M | re.I)
                    for t in self.textes.values())

    def liste_suivie(self, m):
        """Whether Form_Activate, the routine's one caller, calls another
        list's lookup (Ref_...) after it."""
        t = self.texte(m.fichier)
        bloc = re.search(r"^Sub Form_Activate \(\)\r\n(.*?)^End Sub", t, re.M | re.S)
        appels = re.findall(r"^\s*(\w+)\s*$", bloc.group(1), re.M) if bloc else []
        if m.routine not in appels or len(re.findall(rf"^\s*{re.escape(m.routine)}\b", t, re.M)) != 1:
            return False
        return any(a.lower().startswith("ref_") for a in appels[appels.index(m.routine) + 1:])

    def sinon_sans_null(self, m):
        """Whether the mutant's line is an If IsNull(...) whose Else writes
        the value through DoubleTexte$, which writes a Null as "" too."""
        lignes = self.texte(m.fichier).split("\r\n")[m.ligne:]
        sinon = next((i for i, l in enumerate(lignes) if l.strip().lower() == "else"), None)
        return sinon is not None and sinon + 1 < len(lignes) and "DoubleTexte$(" in lignes[sinon + 1]

    def routine_avant(self, m):
        """The lines of the mutant's routine before its line."""
        lignes = self.texte(m.fichier).split("\r\n")[:m.ligne - 1]
        debut = max((i for i, l in enumerate(lignes) if re.match(r"\s*(Sub|Function)\s", l, re.I)), default=0)
        return lignes[debut:]

    def premier_de_routine(self, m):
        """Whether no line of the routine before the mutant's is the same."""
        return all(l.strip() != m.avant.strip() for l in self.routine_avant(m))

    def garde_de_cle(self, m):
        """Whether the mutant's line, or the one before, is If IsNull(T.Recordset("C")) with C a part of
        the key of T in the model: C is never Null."""
        modele = self.modele()
        lignes = self.texte(m.fichier).split("\r\n")
        for l in (lignes[m.ligne - 1], lignes[m.ligne - 2] if m.ligne > 1 else ""):
            g = re.match(r'\s*If IsNull\((\w+)\.Recordset\("([^"]+)"\)\) Then\s*$', l)
            if g and modele:
                return any(t["nom"].lower() == g[1].lower() and g[2].lower() in {c.lower() for c in t["cle"]}
                           for t in modele["tables"])
        return False

    def alignement_sans_effet(self, m):
        """Whether a grid's ColAlignment(n) = 0 moved to another column t
        changes nothing: n stays left (its default), and t is set again
        after it or left (0) before it."""
        g = re.match(r"grille\.ColAlignment\((\d+)\) = 0$", m.apres.strip())
        if not g:
            return False
        motif = re.compile(rf"\s*grille\.ColAlignment\({g[1]}\) = (\d+)\s*$")
        apres = self.texte(m.fichier).split("\r\n")[m.ligne:]
        fin = next((i for i, l in enumerate(apres) if re.match(r"\s*End Sub", l, re.I)), len(apres))
        if any(motif.match(l) for l in apres[:fin]):
            return True
        avant = [motif.match(l) for l in self.routine_avant(m)]
        avant = [a for a in avant if a]
        return not avant or avant[-1][1] == "0"

    def gestion_erreur(self, m):
        """Whether the mutant's line lies after a label of its routine that
        an On Error GoTo of the routine names: its error handler."""
        lignes = self.texte(m.fichier).split("\r\n")
        debut = next(n for n in range(m.ligne - 1, -1, -1)
                     if re.match(r"\s*(Private\s+)?(Sub|Function)\s", lignes[n], re.I))
        etiquettes = [x.group(1) for l in lignes[debut:m.ligne - 1] if (x := re.match(r"\s*(\w+):\s*$", l))]
        corps = "\n".join(lignes[debut:m.ligne])
        return any(re.search(rf"On Error GoTo {e}\b", corps, re.I) for e in etiquettes)

    def param_jamais_donne(self, m):
        """Whether no routine of the project sets Param: it stays empty."""
        return not any(re.search(r"^\s*Param\s*=", t, re.M | re.I) for t in self.textes.values())

    # The kinds of screens, by what their text holds.
    def grille(self, m):
        """Whether the mutant's file is a grid's screen."""
        return re.search(r"\n\s*Begin \S+ grille\s*\r\n", self.texte(m.fichier)) is not None

    def ecran_requete(self, m):
        """Whether the mutant's file is a query screen or the query dialog."""
        return m.fichier.lower() == "rexpr.frm" or "Sub SelExp_Click" in self.texte(m.fichier)

    def ecran_edition(self, m):
        """Whether the mutant's file is a report screen."""
        return "Sub Edition ()" in self.texte(m.fichier)

    # The VarTypes ValeurTexte$ chooses by, and the model's types they are.
    TYPES_VARTYPE = {2: "Int", 3: "Long", 4: "Real", 5: "Dbl", 6: "Num", 7: "Date", 8: "Char", 11: "Bool"}

    def valeur_texte_sans_type(self, m):
        """Whether the types a line of ValeurTexte$ concerns are no column's
        of the model: the VarType of its Case and the one the mutant makes
        of it, or the type of the routine its branch calls (ReelTexte$ a
        Real, DoubleTexte$ a Double)."""
        modele = self.modele()
        if modele is None:
            return False
        types = {c["type"] for t in modele["tables"] for c in t["colonnes"]}
        vises = {self.TYPES_VARTYPE.get(int(c.group(1)), "?") for x in (m.avant, m.apres)
                 if (c := re.fullmatch(r"\s*Case (\d+)\s*", x))}
        vises |= {t for routine, t in (("ReelTexte$", "Real"), ("DoubleTexte$", "Dbl")) if routine in m.avant}
        return bool(vises) and not vises & types


def premiere_forme(dossier):
    """The start-up form: the first the project file lists."""
    projet = next(f for f in os.listdir(dossier) if f.lower().endswith((".vbp", ".mak")))
    for l in lit(os.path.join(dossier, projet)).splitlines():
        l = l.strip()
        nom = l.partition("=")[2] if l.lower().startswith("form=") else l if l.lower().endswith(".frm") else ""
        if nom:
            return next(f for f in modules(dossier) if f.lower() == nom.split("\\")[-1].lower())
    raise ValueError(f"{projet} lists no form")


def tous_les_mutants(dossier):
    out = []
    for f in modules(dossier):
        out += mutants_du_fichier(f, lit(os.path.join(dossier, f)))
    return out


# ---------------------------------------------------------------------------
# The stories on the project as generated: which routines each calls.

class Couverture:
    """While active, every routine the interpreter calls is noted as
    (file, name) in lower case, its type suffix left out."""

    def __init__(self):
        self.vues = set()

    def __enter__(self):
        self.appelle = vbprogramme.Programme.appelle
        vues, appelle = self.vues, self.appelle

        def note(prog, proc, cells, forme):
            vues.add((proc.module.lower(), nu(proc.nom)))
            return appelle(prog, proc, cells, forme)
        vbprogramme.Programme.appelle = note
        return self

    def __exit__(self, *_):
        vbprogramme.Programme.appelle = self.appelle


def reference(dossier, base, version, locale, recits):
    """Each story run on the project as generated: {name: (routines, seconds)};
    raises SystemExit naming a story that fails there."""
    out = {}
    for nom, h in recits:
        debut = time.monotonic()
        with Couverture() as c:
            erreur = histoires.joue(h, dossier, base, version, locale)
        if erreur:
            sys.exit(f"the story {nom!r} fails on the project as generated: {erreur}")
        out[nom] = (c.vues, time.monotonic() - debut)
    return out


def histoires_du_mutant(m, couverture):
    """The stories that call the mutant's routine (or, for a line of a
    form's description, any routine of the form), the quickest first."""
    fichier = m.fichier.lower()
    routine = nu(m.routine)
    noms = [nom for nom, (vues, _) in couverture.items()
            if ((fichier, routine) in vues if m.routine else any(f == fichier for f, _ in vues))]
    return sorted(noms, key=lambda nom: couverture[nom][1])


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

    def essaie(self, m, base, version, locale, couverture, recits, delai, tout_dire):
        """The mutant's outcome: (kind, detail, [(story, failure)] when
        `tout_dire`), kind one of caught, load, time, missed, interpreter."""
        chemin = os.path.join(self.copie, m.fichier)
        texte = lit(chemin)
        temps = os.stat(chemin).st_mtime_ns
        with open(chemin, "wb") as f:
            f.write(applique(texte, m).encode("cp1252"))
        self.estampe += 1_000_000_000
        os.utime(chemin, ns=(self.estampe, self.estampe))
        signal.signal(signal.SIGALRM, _sonne)
        signal.setitimer(signal.ITIMER_REAL, delai)
        recit = []
        try:
            try:
                vbprogramme.Programme(self.copie, ":memory:", version, locale)
            except (vbprogramme.ErreurChargement, ErreurSyntaxe) as e:
                return "load", str(e), recit
            issue = ("missed", "", recit)
            for nom in histoires_du_mutant(m, couverture):
                erreur = histoires.joue(recits[nom], self.copie, base, version, locale)
                recit.append((nom, erreur))
                if erreur and issue[0] == "missed":
                    issue = (genre_echec(erreur), f"{nom}: {erreur}", recit)
                    if not tout_dire:
                        break
            return issue
        except Delai:
            return "time", f"over {delai:g} s", recit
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

def choisit(mutants, noms, operateurs, echantillon, graine):
    """The mutants to run: those named, else those of the operators, all
    or `echantillon` of each drawn by `graine`, in their order."""
    if noms:
        par_nom = {m.nom: m for m in mutants}
        inconnus = [n for n in noms if n not in par_nom]
        if inconnus:
            sys.exit(f"no mutant {', '.join(inconnus)} in the project")
        return [par_nom[n] for n in noms]
    choisis = []
    for op in operateurs:
        candidats = [m for m in mutants if m.operateur == op]
        if echantillon is not None and len(candidats) > echantillon:
            tires = set(random.Random(f"{graine}:{op}").sample(range(len(candidats)), echantillon))
            candidats = [m for i, m in enumerate(candidats) if i in tires]
        choisis += candidats
    return choisis


COLONNES = ("mutants", "caught", "load", "time", "missed", "equivalent", "awaited")


class Bilan:
    def __init__(self):
        self.compte = {op: dict.fromkeys(COLONNES, 0) for op in OPERATEURS}
        self.survivants = []  # (mutant, row of mutants_connus or None, project, detail)
        self.echecs = []  # lines that make the run fail
        self.rangs = {c: [0, 0] for c in ATTENDUS}  # each awaited row's mutants: [caught, missed]
        self.echantillon = False  # a sample runs no awaited mutant: no word on the rows

    def note(self, m, genre, detail, contexte, projet=""):
        c = self.compte[m.operateur]
        c["mutants"] += 1
        connu = attendu(m, contexte)
        if genre == "equivalent":
            c["equivalent"] += 1
        elif genre == "missed":
            c["awaited" if connu else "missed"] += 1
            self.survivants.append((m, connu, projet, detail))
        elif genre == "interpreter":
            self.echecs.append(f"INTERPRETER {projet}{m.nom}: {detail}")
        else:
            c[genre] += 1
        if connu and genre != "equivalent":
            self.rangs[connu][genre == "missed"] += 1

    def ajoute(self, autre):
        for op, c in autre.compte.items():
            for k, v in c.items():
                self.compte[op][k] += v
        self.survivants += autre.survivants
        self.echecs += autre.echecs
        for c, (pris, manques) in autre.rangs.items():
            self.rangs[c][0] += pris
            self.rangs[c][1] += manques

    def imprime(self, sortie=sys.stdout):
        largeur = max(len(op) for op in OPERATEURS)
        print(f"{'operator':{largeur}}  " + "  ".join(f"{k:>10}" for k in COLONNES), file=sortie)
        total = dict.fromkeys(COLONNES, 0)
        for op in OPERATEURS:
            c = self.compte[op]
            if not c["mutants"]:
                continue
            print(f"{op:{largeur}}  " + "  ".join(f"{c[k]:>10}" for k in COLONNES), file=sortie)
            for k in COLONNES:
                total[k] += c[k]
        print(f"{'total':{largeur}}  " + "  ".join(f"{total[k]:>10}" for k in COLONNES), file=sortie)
        for m, connu, projet, detail in self.survivants:
            etat = "AWAITED" if connu else "MISSED"
            routine = f"{m.routine}" if m.routine else "(description)"
            print(f"{etat} {projet}{m.nom}: {m.fichier}, {routine}, line {m.ligne}: {m.quoi}"
                  + (f" ({detail})" if detail else "") + (f" [{connu.pourquoi}]" if connu else ""), file=sortie)
            print(f"    - {m.avant.strip()}\n    + {m.apres.strip()}", file=sortie)
        for c, (pris, manques) in self.rangs.items():
            if pris and not manques and not self.echantillon:
                print(f"NOTE the awaited row \"{c.pourquoi}\": its {pris} mutants caught, the row may go", file=sortie)
        for e in self.echecs:
            print(e, file=sortie)

    def en_echec(self):
        return bool(self.echecs) or any(c["missed"] for c in self.compte.values())


def lance_projet(dossier, base, version, modele, genre, args, projet=""):
    recits = histoires_du_projet(modele, genre)
    if not recits:
        sys.exit(f"no story fits {modele} {genre}")
    mutants = tous_les_mutants(dossier)
    operateurs = [op for op in OPERATEURS if not args.operateurs or op in args.operateurs.split(",")]
    choisis = choisit(mutants, args.mutant, operateurs, args.echantillon, args.graine)
    bilan = Bilan()
    bilan.echantillon = args.echantillon is not None
    contexte = Projet(dossier, genre)
    a_lancer = []
    for m in choisis:
        if equivalent(m, contexte) and not args.mutant:
            bilan.note(m, "equivalent", "", contexte, projet)
        elif attendu(m, contexte) and args.echantillon is not None and not args.mutant:
            # A sample leaves the survivors awaited to the whole run.
            bilan.note(m, "missed", "awaited, not run in a sample", contexte, projet)
        else:
            a_lancer.append(m)
    debut = time.monotonic()
    couverture = reference(dossier, base, version, args.locale, recits)
    durees = sum(d for _, d in couverture.values())
    delai = args.delai or max(30.0, 10 * durees)
    par_nom = dict(recits)
    tout_dire = bool(args.mutant)
    issues = []
    with tempfile.TemporaryDirectory() as racine:
        # A mutant in a routine no story calls is missed without a run.
        for m in a_lancer:
            if not histoires_du_mutant(m, couverture):
                issues.append((m, ("missed", "never run", [])))
        a_lancer = [m for m in a_lancer if histoires_du_mutant(m, couverture)]
        etat = (dossier, base, version, args.locale, couverture, par_nom, delai, racine, tout_dire)
        if args.j > 1 and len(a_lancer) > 1:
            with multiprocessing.get_context("fork").Pool(args.j, _prepare, etat) as pool:
                issues += pool.imap_unordered(_essaie, a_lancer, chunksize=4)
        else:
            _prepare(*etat)
            issues += [_essaie(m) for m in a_lancer]
    ordre = {m.nom: i for i, m in enumerate(choisis)}
    for m, (issue, detail, recit) in sorted(issues, key=lambda x: ordre[x[0].nom]):
        bilan.note(m, issue, detail, contexte, projet)
        if tout_dire:
            print(f"{m.nom}: {m.fichier}, {m.routine or '(description)'}, line {m.ligne}: {m.quoi}: {issue}"
                  + (f" ({detail})" if detail and issue != "caught" else ""))
            print(f"    - {m.avant.strip()}\n    + {m.apres.strip()}")
            for nom, erreur in recit:
                print(f"    {'FAIL' if erreur else 'PASS'} {nom}" + (f": {erreur}" if erreur else ""))
    bilan.duree = time.monotonic() - debut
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
        for modele, genre in sorted({cas for _, ou, _ in histoires.HISTOIRES for cas in ou}):
            print(f"{modele}\t{genre}")
        return 0
    p = argparse.ArgumentParser(description="Fault injection on a generated Visual Basic project.")
    p.add_argument("projet", nargs="*", help="folder base version model kind")
    p.add_argument("--dossiers")
    p.add_argument("--echantillon", type=int)
    p.add_argument("--graine", default="0")
    p.add_argument("--mutant", action="append")
    p.add_argument("--operateurs")
    p.add_argument("-j", type=int, default=1)
    p.add_argument("--delai", type=float)
    p.add_argument("--locale", default="fr", help="the user's regional settings: fr (the default) or en")
    p.add_argument("--version", help="with --dossiers: the projects of that version alone (300, 416, 432)")
    args = p.parse_args()
    if args.dossiers:
        total = Bilan()
        total.echantillon = args.echantillon is not None
        for dossier, base, version, modele, genre in projets(args.dossiers):
            if not histoires_du_projet(modele, genre) or (args.version and version != args.version):
                continue
            bilan = lance_projet(dossier, base, version, modele, genre, args, f"{os.path.basename(dossier)}: ")
            print(f"{os.path.basename(dossier)}: {sum(c['mutants'] for c in bilan.compte.values())} mutants, "
                  f"{bilan.duree:.0f} s", flush=True)
            total.ajoute(bilan)
        total.imprime()
        return 1 if total.en_echec() else 0
    if len(args.projet) != 5:
        p.error("expected: folder base version model kind, or --dossiers")
    bilan = lance_projet(*args.projet, args)
    if not args.mutant:
        bilan.imprime()
    print(f"{bilan.duree:.1f} s")
    return 1 if bilan.en_echec() else 0


if __name__ == "__main__":
    sys.exit(main())
