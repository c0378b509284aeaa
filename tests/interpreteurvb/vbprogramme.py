# A generated project loaded as VB 3/4 loads it and run: its forms, their
# controls and code, the modules, and the interpreter of the statements.

import contextlib
import datetime
import math
import operator
import os
import re

import vbexecution as X
from vbdao import ouvre_base
from vbexecution import (Cellule, ControleData, EchecHistoire, FinProgramme, Objet, Tableau, classe_controle,
                         convertit, vb_bool)
from vblangage import CONSTANTES_VB4, NUS, TYPES_SUFFIXE, ErreurSyntaxe, Procedure, analyse_code, nu, suffixe
from vbvaleurs import (EMPTY, LOCALES, NOMBRES, NULL, Booleen, DateVB, Entier, ErreurVB, Monnaie, Simple,
                       arrondi_banquier, double, entier_ou_long, format_dollar, genre_entier, motif_like,
                       nombre_du_texte, nombre_radix, regle_locale, str_dollar, texte_date, texte_numerique, vers_date,
                       vers_nombre, vers_texte)


class ErreurChargement(Exception):
    pass


class Arret(Exception):
    """The End statement."""


class PasEpuises(BaseException):
    """The statements the programs of this process were allowed to run,
    all together (`Programme.bornee`), run out: a BaseException, so that
    neither the program's handlers nor a story take it."""


LONGUEUR_MAX = 1023

# The statements one action of the user may run: past them, the program
# hangs (an endless loop).
PAS_PAR_ACTION = 2_000_000


def lit_lignes(chemin):
    with open(chemin, "rb") as f:
        texte = f.read().decode("cp1252")
    lignes = texte.replace("\r\n", "\n").split("\n")
    for n, l in enumerate(lignes, 1):
        if len(l) > LONGUEUR_MAX:
            raise ErreurChargement(f"{os.path.basename(chemin)}: line {n}: {len(l)} characters, "
                                   f"over the {LONGUEUR_MAX} Visual Basic reads")
    return lignes


# Files already read, by path and version: each story of a run loads the
# same project.
_LUS = {}


def lu(chemin, version, lecture):
    cle = (chemin, version, os.path.getmtime(chemin))
    if cle not in _LUS:
        _LUS[cle] = lecture()
    return _LUS[cle]


def trouve(dossier, nom):
    nom = nom.split("\\")[-1]
    for f in os.listdir(dossier):
        if f.lower() == nom.lower():
            return os.path.join(dossier, f)
    return None


def valeur_propriete(t):
    t = t.strip()
    if t.startswith('"'):
        m = re.match(r'"((?:[^"]|"")*)"', t)
        return m.group(1).replace('""', '"')
    t = re.sub(r"'.*$", "", t).strip()
    if re.match(r"^&H[0-9A-Fa-f]+&?$", t):
        return int(t[2:].rstrip("&"), 16)
    try:
        return int(t)
    except ValueError:
        try:
            return float(t)
        except ValueError:
            return t


class DefControle:
    def __init__(self, genre, nom, parent):
        self.genre = genre
        self.nom = nom
        self.props = {}
        self.parent = parent


class DefForme:
    def __init__(self, chemin, version):
        lignes = lit_lignes(chemin)
        self.fichier = os.path.basename(chemin)
        pile = []
        self.controles = []
        self.props = {}
        self.nom = None
        fin = None
        for n, l in enumerate(lignes):
            s = l.strip()
            m = re.match(r"^Begin\s+(\S+)\s+(\S+)", s)
            if m and not s.startswith("BeginProperty"):
                if not pile:
                    self.genre = m.group(1)
                    self.nom = m.group(2)
                    pile.append(None)
                else:
                    d = DefControle(m.group(1), m.group(2), pile[-1])
                    self.controles.append(d)
                    pile.append(d)
                continue
            if s.startswith("BeginProperty"):
                pile.append("propriete")
                continue
            if s.startswith("EndProperty"):
                pile.pop()
                continue
            if s == "End" and pile:
                pile.pop()
                if not pile:
                    fin = n
                    break
                continue
            m = re.match(r"^([\w.]+)\s*=\s*(.*)$", s)
            if m and pile and pile[-1] != "propriete":
                cible = self.props if pile[-1] is None else pile[-1].props
                cible[m.group(1).lower()] = valeur_propriete(m.group(2))
        if self.nom is None or fin is None:
            raise ErreurChargement(f"{self.fichier}: no form description")
        code = lignes[fin + 1:]
        self.decls, self.procs = analyse_code(code, self.fichier, fin + 2, version)


class Forme(Objet):
    def __init__(self, prog, d):
        self.prog = prog
        self.d = d
        self.nom = d.nom
        self.charge = False
        self.visible = False
        self.modale = False
        self.mdi_enfant = vb_bool(d.props.get("mdichild", 0))
        self.mdi = d.genre.lower().endswith("mdiform")
        self.procs = d.procs
        # How many events that refuse Unload (a Data control's Validate or
        # Reposition, a combo box's Click or Change) run on its controls.
        self.sans_dechargement = 0
        # How many times the code set a control's DataField or DataSource:
        # what tells a Data control its bound controls changed.
        self.liaisons = 0

    def __repr__(self):
        return self.nom

    # ---- life ----
    def charge_forme(self, par_usage=True):
        """Loads the form, firing its Load. Loaded by the use of it (a
        property, a control, Show), a form its own Load unloaded: 364; not
        so by the Load statement or as the startup form."""
        if self.charge:
            return
        prog = self.prog
        self.charge = True
        self.props = dict(self.d.props)
        self.controles = {}
        tous = {}
        for dc in self.d.controles:
            parent = tous.get(id(dc.parent)) if dc.parent is not None else None
            index = dc.props.get("index")
            c = classe_controle(dc.genre)(self, dc.genre, dc.nom, index, dc.props, parent)
            tous[id(dc)] = c
            k = dc.nom.lower()
            if index is not None:
                self.controles.setdefault(k, {})[int(index)] = c
            else:
                self.controles[k] = c
        self.vars = {}
        prog.declare(self.d.decls, self.vars)
        genre = "MDIForm" if self.d.genre.lower().endswith("mdiform") else "Form"
        self.evenement(prog, genre, "Load", None)
        if par_usage and not self.charge:
            raise ErreurVB(364)

    def tous_controles(self):
        for v in self.controles.values():
            if isinstance(v, dict):
                yield from v.values()
            else:
                yield v

    def source_de(self, c):
        ds = str(c.props.get("datasource", "") or "")
        if not ds or not c.props.get("datafield"):
            return None
        d = self.controles.get(ds.lower())
        return d if isinstance(d, ControleData) else None

    def montre(self, modal, par_usage=True):
        prog = self.prog
        if modal and self.mdi_enfant:
            raise ErreurVB(404)
        if modal and self.visible:
            raise ErreurVB(400)
        if not modal and prog.modales and self not in prog.modales and not self.visible:
            raise ErreurVB(401)
        self.charge_forme(par_usage)
        if not self.charge:
            return
        self.visible = True
        prog.rend_active(self)
        if modal:
            self.modale = True
            prog.modales.append(self)
            try:
                reponse = prog.reponses_modales.pop(self.nom.lower(), None) or prog.reponses_modales.get("*")
                if reponse is None:
                    raise EchecHistoire(f"form {self.nom} shown modally, and the story does not answer it")
                reponse(prog.pilote(self))
                if self.charge and self.visible:
                    raise EchecHistoire(f"modal form {self.nom} left open by the story")
            finally:
                prog.modales.remove(self)
                self.modale = False
                prog.quitte(self)

    def decharge(self):
        if not self.charge:
            return
        prog = self.prog
        annule = Cellule("integer")
        genre = "MDIForm" if self.d.genre.lower().endswith("mdiform") else "Form"
        self.evenement(prog, genre, "Unload", None, annule)
        if vb_bool(annule.valeur):
            return
        for c in list(self.tous_controles()):
            if isinstance(c, ControleData) and c.rs is not None:
                c.valide(prog, 11)
        self.charge = False
        self.visible = False
        prog.quitte(self)

    def cache(self):
        self.visible = False
        self.prog.quitte(self)

    def evenement(self, prog, ctrl, evt, index, *args):
        p = self.procs.get(f"{ctrl}_{evt}".lower())
        if p is None:
            return None
        cells = [a if isinstance(a, Cellule) else Cellule("variant", a) for a in args]
        if index is not None:
            cells = [Cellule("integer", Entier(index))] + cells
        return prog.appelle(p, cells, self)

    # ---- members ----
    def membre(self, nom, args, prog):
        n = nom.lower()
        if n == "show":
            self.montre(bool(args) and args[0] is not None and vers_nombre(args[0]) == 1)
            return None
        if n == "hide":
            self.cache()
            return None
        self.charge_forme()
        if n in self.controles:
            c = self.controles[n]
            if args is not None and isinstance(c, dict):
                return element(c, args)
            return c
        if n in ("arrange", "refresh", "print", "cls", "move", "zorder", "setfocus"):
            return None
        if n in self.props:
            return self.props[n]
        if n in ("windowstate", "left", "top", "width", "height", "mousepointer"):
            return 0
        if n == "caption":
            return ""
        raise ErreurVB(438, f"form {self.nom} has no {nom}")

    def affecte(self, nom, args, valeur, prog):
        self.charge_forme()
        n = nom.lower()
        if n in self.controles:
            c = self.controles[n]
            c.ecrit(valeur, prog)
            return
        if n == "visible":
            if vb_bool(valeur):
                self.montre(False)
            else:
                self.cache()
            return
        if n == "windowstate" and vers_nombre(valeur) not in (0, 1, 2):
            raise ErreurVB(380)
        self.props[n] = valeur


def element(tableau, args):
    i = int(vers_nombre(args[0]))
    if i not in tableau:
        raise ErreurVB(340)
    return tableau[i]


class ObjetErr(Objet):
    def membre(self, nom, args, prog):
        n = nom.lower()
        if n == "number":
            return prog.err[0]
        if n == "description":
            return prog.err[1]
        if n == "clear":
            prog.err = (0, "")
            return None
        if n == "raise":
            raise ErreurVB(int(vers_nombre(args[0])))
        raise ErreurVB(438)

    def affecte(self, nom, args, valeur, prog):
        if nom.lower() == "number":
            n = int(vers_nombre(valeur))
            prog.err = (n, ErreurVB(n).texte if n else "")
            return
        raise ErreurVB(438)


class ObjetDivers(Objet):
    def __init__(self, nom):
        self.nom = nom
        self.props = {}

    def membre(self, nom, args, prog):
        n = nom.lower()
        if self.nom == "app" and n == "path":
            return prog.dossier
        if n in ("print", "cls"):
            return None
        if n == "activeform":
            return prog.modales[-1] if prog.modales else NULL
        return self.props.get(n, 0)

    def affecte(self, nom, args, valeur, prog):
        self.props[nom.lower()] = valeur


# The values valeur() gives back as they are: no variable, control, field
# or Err object.
SIMPLES = NOMBRES | {str, DateVB}
# VB's logical operators on two integers, and its comparisons of two
# values made comparable.
LOGIQUES = {"and": operator.and_, "or": operator.or_, "xor": operator.xor, "eqv": lambda x, y: ~(x ^ y),
            "imp": lambda x, y: (~x) | y}
COMPARAISONS = {"=": operator.eq, "<>": operator.ne, "<": operator.lt, ">": operator.gt, "<=": operator.le,
                ">=": operator.ge}


# What a dictionary gives for a name it does not hold.
RIEN = object()


class Cadre:
    __slots__ = ("proc", "forme", "locaux", "mode_erreur", "etiquette", "dans_gestion", "pc_erreur", "boucles")

    def __init__(self, proc, forme):
        self.proc = proc
        self.forme = forme
        self.locaux = {}
        self.mode_erreur = None
        self.etiquette = None
        self.dans_gestion = False
        self.pc_erreur = 0
        self.boucles = {}


class Programme:
    """A project loaded from `dossier` over the SQLite base `base`, run in
    the regional settings `locale` of its user's Windows ("fr", French
    (France), or "en", English (United Kingdom))."""

    # The statements the programs of this process have run, all their
    # actions together, and the count it may not pass (None: no bound).
    # A run bounded so is bounded by the work it does, never by the speed
    # of the machine.
    faits = 0
    borne = None

    def __init__(self, dossier, base, version, locale="fr"):
        self.dossier = dossier
        self.version = version
        self.version4 = version != "300"
        regle_locale(locale)
        self.locale = LOCALES[locale]
        self.base = ouvre_base(base)
        self.chemin_base = base
        self.defs = {}
        self.modules = []
        self.globaux = {}
        self.formes = {}
        self.messages = []
        # The machine's clock, unless a story sets its own (a datetime):
        # what Now and Date give.
        self.horloge = None
        self.reponses = []
        self.reponses_modales = {}
        # The active form (Screen.ActiveForm), the forms in the order they
        # were last active, the one to activate once the code now running
        # yields (DoEvents, or the end of the user's action), and how deep
        # the user's actions run one inside another (a modal dialog's).
        self.forme_active = None
        self.vues = []
        self.a_activer = None
        self.profondeur = 0
        # The common dialog's boxes shown, and the story's answers to them.
        self.dialogues = []
        self.reponses_dialogues = []
        # The programs Shell started (command line, window style), and
        # those installed on the user's machine (their paths, lower case).
        self.lances = []
        self.programmes = set()
        self.modales = []
        self.err = (0, "")
        self.focus = None
        # How many transactions BeginTrans opened, one inside another.
        self.niveau_transaction = 0
        # The statements run by the user's action under way: a loop that
        # never ends is one action's that runs past pas_max.
        self.pas = 0
        self.pas_max = PAS_PAR_ACTION
        self.pas_limite = self.pas_max
        self.fichiers = {}
        self.objets = {"err": ObjetErr(), "screen": ObjetDivers("screen"), "app": ObjetDivers("app"),
                       "printer": ObjetDivers("printer"), "debug": ObjetDivers("debug")}
        self.charge_projet()

    def maintenant(self):
        return self.horloge or datetime.datetime.now()

    # ---- loading ----
    def charge_projet(self):
        projets = [f for f in os.listdir(self.dossier) if f.lower().endswith((".vbp", ".mak"))]
        if len(projets) != 1:
            raise ErreurChargement(f"{len(projets)} project files in {self.dossier}")
        lignes = lit_lignes(os.path.join(self.dossier, projets[0]))
        # The settings file the generation writes beside the project.
        self.nom_ini = os.path.splitext(projets[0])[0] + ".ini"
        fichiers_formes, fichiers_modules = [], []
        for l in lignes:
            l = l.strip()
            if not l:
                continue
            if "=" in l:
                cle, _, val = l.partition("=")
                if cle.lower() == "form":
                    fichiers_formes.append(val)
                elif cle.lower() == "module":
                    fichiers_modules.append(val.split(";")[-1])
                continue
            if l.lower().endswith(".frm"):
                fichiers_formes.append(l)
            elif l.lower().endswith((".bas", ".gbl")):
                fichiers_modules.append(l)
        for f in fichiers_modules:
            chemin = trouve(self.dossier, f)
            if chemin is None:
                raise ErreurChargement(f"{projets[0]} lists the module {f}, which was not written")
            decls, procs = lu(chemin, self.version,
                              lambda: analyse_code(lit_lignes(chemin), os.path.basename(chemin), 1, self.version))
            self.declare(decls, self.globaux)
            self.modules.append(procs)
        self.ordre = []
        for f in fichiers_formes:
            chemin = trouve(self.dossier, f)
            if chemin is None:
                raise ErreurChargement(f"{projets[0]} lists the form {f}, which was not written")
            d = lu(chemin, self.version, lambda: DefForme(chemin, self.version))
            self.defs[d.nom.lower()] = d
            self.formes[d.nom.lower()] = Forme(self, d)
            self.ordre.append(d.nom.lower())
        # The .ini as the generation writes it: the base, the spreadsheet
        # and the files it lists; a story adds the report files of its
        # model's report screens ([Editions]).
        self.ini = {("database", "dbname"): self.chemin_base, ("database", "connect"): "",
                    ("logiciels", "tableur"): r"c:\excel\excel.exe", ("logiciels", "extension"): "*.wk*;*.prn;*.xl*"}

    def declare(self, decls, ou):
        for dcl in decls:
            if dcl[0] == "dim":
                for nom, typ, taille in dcl[2]:
                    k = nu(nom)
                    ou[k] = Tableau(typ, [self.evalue(t, None) for t in taille], self.version4) \
                        if taille is not None else Cellule(typ, version4=self.version4)
            elif dcl[0] == "const_decl":
                ou[nu(dcl[1])] = Cellule("variant", self.evalue(dcl[2], None))

    def demarre(self):
        """Loads and shows the start-up form (the first listed)."""
        self.action(lambda: self.formes[self.ordre[0]].montre(False, par_usage=False))

    # Jet nests transactions up to five levels.
    NIVEAUX_TRANSACTION = 5

    def transaction(self, ordre):
        """BeginTrans, CommitTrans, Rollback, nested as DAO's Workspace nests
        them: CommitTrans and Rollback act on the innermost transaction (one
        inside another is kept or undone with the outer one); error 3034
        for a commit or a rollback outside a transaction, 3003 for a sixth
        level."""
        n = self.niveau_transaction
        if ordre == "BEGIN":
            if n >= self.NIVEAUX_TRANSACTION:
                raise ErreurVB(3003)
            self.base.execute("BEGIN" if n == 0 else f"SAVEPOINT niveau{n}")
            self.niveau_transaction = n + 1
            return
        if n == 0:
            raise ErreurVB(3034)
        if n == 1:
            self.base.execute(ordre)
        else:
            if ordre == "ROLLBACK":
                self.base.execute(f"ROLLBACK TO niveau{n - 1}")
            self.base.execute(f"RELEASE niveau{n - 1}")
        self.niveau_transaction = n - 1

    def chemin_fichier(self, nom):
        """A file the program names, in the project's folder: its Windows
        path read with "\\" as folders and a drive ignored; a name holding a
        character Windows refuses in one (Chr$(0), < > | " * ?): error 52."""
        nom = vers_texte(nom)
        if re.search(r'[\x00<>|"*?]', nom):
            raise ErreurVB(52, "Bad file name or number")
        nom = nom.replace("\\", "/")
        nom = re.sub(r"^[A-Za-z]:", "", nom)
        if not nom.startswith(self.dossier):
            nom = os.path.join(self.dossier, os.path.basename(nom))
        return nom

    # ---- the user's actions ----
    def action(self, f):
        """Runs what a user's action fires, then the activation it left
        waiting; an error no handler trapped ends the program, named where
        it happened."""
        self.profondeur += 1
        if self.profondeur == 1:
            self.compte_pas()
            self.pas_limite = (self.pas_max if Programme.borne is None
                               else min(self.pas_max, Programme.borne - Programme.faits))
        try:
            r = f()
            if self.profondeur == 1:
                self.active_en_attente()
            return r
        except ErreurVB as e:
            lieu = getattr(e, "lieu", "?")
            raise FinProgramme(f"{lieu}: untrapped error {e.numero} ({e.texte})", e)
        except Arret:
            raise FinProgramme("the program ran End")
        finally:
            self.profondeur -= 1
            if self.profondeur == 0:
                self.compte_pas()

    @staticmethod
    @contextlib.contextmanager
    def bornee(pas):
        """Within it, the programs of this process may run `pas` statements
        more, all together (None: no bound)."""
        Programme.borne = None if pas is None else Programme.faits + pas
        try:
            yield
        finally:
            Programme.borne = None

    def compte_pas(self):
        """The statements run since the last count added to those of every
        program."""
        Programme.faits += self.pas
        self.pas = 0

    def base_nommee(self, nom):
        """Checks the base a Data control names is the program's: the one
        its .ini names, the only one on its user's machine."""
        if nom.strip().lower() == self.ini[("database", "dbname")].lower():
            return
        if not nom.strip():
            raise ErreurVB(3024, "Couldn't find file ''.")
        dossier = nom.replace("/", "\\").rpartition("\\")[0]
        raise ErreurVB(3044, f"'{dossier}' isn't a valid path.")

    # ---- the active form ----
    def rend_active(self, forme):
        """`forme` becomes the active form (shown, or reached by the user):
        its Activate fires unless it already was."""
        self.a_activer = None
        if forme in self.vues:
            self.vues.remove(forme)
        self.vues.append(forme)
        if self.forme_active is forme:
            return
        self.forme_active = forme
        forme.evenement(self, "MDIForm" if forme.mdi else "Form", "Activate", None)

    def quitte(self, forme):
        """`forme` unloaded or hidden, or its modal display over: the form
        active before it becomes active again once the code yields; an MDI
        child gives way to another child, or leaves the MDI form, active
        all along, as it was."""
        if forme in self.vues and not (forme.charge and forme.visible):
            self.vues.remove(forme)
        if self.forme_active is not forme:
            return
        suivante = next((f for f in reversed(self.vues) if f is not forme and f.charge and f.visible), None)
        self.forme_active = None
        if suivante is not None and suivante.mdi and forme.mdi_enfant:
            self.forme_active = suivante
        elif suivante is not None:
            self.a_activer = suivante

    def active_en_attente(self):
        f, self.a_activer = self.a_activer, None
        if f is not None and f.charge and f.visible:
            self.rend_active(f)

    def pilote(self, forme):
        from vbhistoires import Pilote
        return Pilote(self, forme)

    # ---- procedures ----
    def trouve_proc(self, k, forme):
        if forme is not None and k in forme.procs:
            return forme.procs[k]
        for m in self.modules:
            if k in m:
                return m[k]
        return None

    def appelle(self, proc, cells, forme):
        cadre = Cadre(proc, forme)
        for i, (nom, byval, typ, opt) in enumerate(proc.params):
            if i < len(cells) and cells[i] is not None:
                c = cells[i]
                if byval or (c.type != typ and typ != "variant" and c.type != "variant"):
                    c = Cellule(typ, convertit(c.valeur, typ, self.version4), self.version4)
                elif typ != "variant" and c.type == "variant":
                    c.valeur = convertit(c.valeur, typ, self.version4) if c.valeur is not EMPTY else c.valeur
            else:
                c = Cellule(typ, EMPTY if typ == "variant" else None, self.version4)
            cadre.locaux[nu(nom)] = c
        if proc.genre == "function":
            cadre.locaux[nu(proc.nom)] = Cellule(proc.type_retour, version4=self.version4)
        self.execute(cadre)
        if proc.genre == "function":
            return cadre.locaux[nu(proc.nom)].valeur
        return None

    def execute(self, cadre):
        proc = cadre.proc
        instrs = proc.instrs
        pc = 0
        while True:
            ins, ligne = instrs[pc]
            self.pas += 1
            if self.pas > self.pas_limite:
                if self.pas > self.pas_max:
                    raise FinProgramme(f"{proc.module}: {proc.nom}: line {ligne}: endless loop")
                raise PasEpuises(f"{proc.module}: {proc.nom}: line {ligne}")
            try:
                pc = self.instruction(ins, pc, cadre)
                if pc is None:
                    return
            except ErreurVB as e:
                if not hasattr(e, "lieu"):
                    e.lieu = f"{proc.module}: {proc.genre.capitalize()} {proc.nom}: line {ligne}"
                if cadre.mode_erreur == "next":
                    self.err = (e.numero, e.texte)
                    pc += 1
                elif cadre.mode_erreur == "goto" and not cadre.dans_gestion:
                    self.err = (e.numero, e.texte)
                    cadre.dans_gestion = True
                    cadre.pc_erreur = pc
                    pc = self.etiquette(proc, cadre.etiquette, ligne)
                else:
                    raise

    def etiquette(self, proc, nom, ligne):
        k = nom.lower()
        if k not in proc.etiquettes:
            raise ErreurSyntaxe(f"{proc.module}: line {ligne}: label {nom} not defined")
        return proc.etiquettes[k]

    def instruction(self, ins, pc, cadre):
        k = ins[0]
        proc = cadre.proc
        if k == "affecte":
            self.affecte(ins[1], self.evalue(ins[2], cadre), cadre)
            return pc + 1
        if k == "appel":
            self.appel(ins[1], ins[2], cadre)
            return pc + 1
        if k == "if":
            if vb_bool(self.valeur(self.evalue(ins[1], cadre))):
                return pc + 1
            branches, fin = proc.sauts[pc]
            for b in branches:
                bi = proc.instrs[b][0]
                if bi[0] == "else":
                    return b + 1
                if vb_bool(self.valeur(self.evalue(bi[1], cadre))):
                    return b + 1
            return fin + 1
        if k in ("elseif", "else", "case"):
            return proc.sauts[pc][1] + 1
        if k in ("endif", "endselect"):
            return pc + 1
        if k == "for":
            _, var, debut, fin, pas = ins
            cel = self.cellule(var, cadre)
            cel.ecrit(self.valeur(self.evalue(debut, cadre)))
            f = vers_nombre(self.valeur(self.evalue(fin, cadre)))
            p = vers_nombre(self.valeur(self.evalue(pas, cadre)))
            cadre.boucles[pc] = (cel, f, p)
            v = vers_nombre(cel.valeur)
            if (p >= 0 and v > f) or (p < 0 and v < f):
                return proc.sauts[pc][1] + 1
            return pc + 1
        if k == "next":
            debut = proc.sauts[pc][0]
            cel, f, p = cadre.boucles[debut]
            cel.ecrit(vers_nombre(cel.valeur) + p)
            v = vers_nombre(cel.valeur)
            if (p >= 0 and v > f) or (p < 0 and v < f):
                return pc + 1
            return debut + 1
        if k == "do":
            if ins[1] is None:
                return pc + 1
            c = vb_bool(self.valeur(self.evalue(ins[2], cadre)))
            if (ins[1] == "while") == c:
                return pc + 1
            return proc.sauts[pc][1] + 1
        if k == "loop":
            debut = proc.sauts[pc][0]
            if ins[1] is None:
                return debut
            c = vb_bool(self.valeur(self.evalue(ins[2], cadre)))
            if (ins[1] == "while") == c:
                return debut + 1
            return pc + 1
        if k == "select":
            brut = self.evalue(ins[1], cadre)
            va = self.est_variant(brut, ins[1], cadre)
            v = self.valeur(brut)
            branches, fin = proc.sauts[pc]
            for b in branches:
                tests = proc.instrs[b][0][1]
                if tests is None:
                    return b + 1
                for t in tests:
                    if t[0] == "eq":
                        brut = self.evalue(t[1], cadre)
                        if vb_bool(self.binaire("=", v, self.valeur(brut), va, self.est_variant(brut, t[1], cadre))):
                            return b + 1
                    if t[0] == "to" and vb_bool(self.binaire(">=", v, self.valeur(self.evalue(t[1], cadre)))) and \
                            vb_bool(self.binaire("<=", v, self.valeur(self.evalue(t[2], cadre)))):
                        return b + 1
                    if t[0] == "is" and vb_bool(self.binaire(t[1], v, self.valeur(self.evalue(t[2], cadre)))):
                        return b + 1
            return fin + 1
        if k == "goto":
            return self.etiquette(proc, ins[1], None)
        if k == "onerror":
            cadre.mode_erreur = None if ins[1] == "zero" else ins[1]
            cadre.etiquette = ins[2]
            self.err = (0, "")
            return pc + 1
        if k == "resume":
            if not cadre.dans_gestion:
                raise ErreurVB(20)
            cadre.dans_gestion = False
            self.err = (0, "")
            if ins[1] is None:
                return cadre.pc_erreur
            if ins[1] == "next":
                return cadre.pc_erreur + 1
            return self.etiquette(proc, ins[1], None)
        if k == "exit":
            if ins[1] in ("sub", "function"):
                # Exit Sub and Exit Function clear Err, as Resume and On Error do.
                self.err = (0, "")
                return None
            return proc.fin_boucle(pc, "for" if ins[1] == "for" else "do") + 1
        if k == "exitproc":
            return None
        if k == "dim":
            for nom, typ, taille in ins[2]:
                if nu(nom) not in cadre.locaux or ins[1] != "static":
                    cadre.locaux[nu(nom)] = Tableau(typ, [self.valeur(self.evalue(t, cadre)) for t in taille],
                                                    self.version4) if taille is not None else \
                        Cellule(typ, version4=self.version4)
            return pc + 1
        if k == "const_decl":
            cadre.locaux[nu(ins[1])] = Cellule("variant", self.valeur(self.evalue(ins[2], cadre)))
            return pc + 1
        if k == "end":
            raise Arret()
        if k == "open":
            chemin = self.chemin_fichier(self.valeur(self.evalue(ins[1], cadre)))
            n = int(vers_nombre(self.valeur(self.evalue(ins[3], cadre))))
            if n in self.fichiers:
                raise ErreurVB(55)
            try:
                self.fichiers[n] = open(chemin, {"input": "r", "output": "w", "append": "a"}[ins[2]],
                                        encoding="cp1252", newline="")
            except OSError:
                raise ErreurVB(53 if ins[2] == "input" else 75)
            return pc + 1
        if k == "close":
            nums = [int(vers_nombre(self.valeur(self.evalue(a, cadre)))) for a in ins[1]] or list(self.fichiers)
            for n in nums:
                f = self.fichiers.pop(n, None)
                if f:
                    f.close()
            return pc + 1
        if k == "print":
            f = self.fichiers.get(int(vers_nombre(self.valeur(self.evalue(ins[1], cadre)))))
            if f is None or f.mode == "r":
                raise ErreurVB(52)
            f.write("".join(vers_texte(self.valeur(self.evalue(e, cadre)), self.version4) for e in ins[2]) + "\r\n")
            return pc + 1
        if k == "lineinput":
            f = self.fichiers.get(int(vers_nombre(self.valeur(self.evalue(ins[1], cadre)))))
            if f is None or f.mode != "r":
                raise ErreurVB(52)
            ligne = f.readline()
            if not ligne:
                raise ErreurVB(62, "Input past end of file")
            self.affecte(ins[2], ligne.rstrip("\r\n"), cadre)
            return pc + 1
        if k == "fichier":
            return pc + 1
        raise ErreurSyntaxe(f"{proc.module}: statement {k} not run")

    # ---- names ----
    def resout(self, nom, cadre, creer=True):
        k = NUS.get(nom) or nu(nom)
        if cadre is not None:
            r = cadre.locaux.get(k, RIEN)
            if r is not RIEN:
                return r
            f = cadre.forme
            if f is not None:
                r = f.vars.get(k, RIEN)
                if r is RIEN:
                    r = f.controles.get(k, RIEN)
                    if r is RIEN:
                        r = f.procs.get(k, RIEN)
                if r is not RIEN:
                    return r
        r = self.globaux.get(k, RIEN)
        if r is not RIEN:
            return r
        p = self.trouve_proc(k, None)
        if p is not None:
            return p
        if k in self.formes:
            return self.formes[k]
        if k in self.objets:
            return self.objets[k]
        if k in FONCTIONS:
            return FONCTIONS[k]
        if k in CONSTANTES_VB4 and self.version4:
            return CONSTANTES_VB4[k]
        if not creer or cadre is None:
            raise ErreurSyntaxe(f"name {nom} unknown")
        typ = TYPES_SUFFIXE.get(suffixe(nom), "variant")
        c = Cellule(typ, version4=self.version4)
        cadre.locaux[k] = c
        return c

    def cellule(self, nom, cadre):
        c = self.resout(nom, cadre)
        if not isinstance(c, Cellule):
            raise ErreurSyntaxe(f"{nom} is no variable")
        return c

    def valeur(self, v):
        t = type(v)
        if t is Cellule:
            return v.valeur
        if t in SIMPLES:
            return v
        if isinstance(v, Cellule):
            return v.valeur
        if isinstance(v, (X.Controle, X.Champ)):
            return v.lit(self)
        if isinstance(v, ObjetErr):
            return self.err[0]
        return v

    # ---- expressions ----
    def est_variant(self, brut, e, cadre):
        """Whether an operand is a Variant (a Variant variable, a field, a
        function returning one), which VB's comparisons and arithmetic
        treat apart from a typed value."""
        t = type(brut)
        if t is Cellule or isinstance(brut, Cellule):
            return brut.type == "variant"
        if t in SIMPLES and e[0] == "const":
            return False
        if isinstance(brut, X.Champ):
            return True
        if e[0] == "paren":
            return self.est_variant(brut, e[1], cadre)
        if isinstance(brut, X.Controle) or e[0] != "chaine":
            return False
        nom = e[1][0][1]
        try:
            f = self.resout(nom, cadre, creer=False)
        except ErreurSyntaxe:
            return False
        if isinstance(f, Procedure):
            return f.type_retour == "variant"
        if isinstance(f, Cellule):
            return f.type == "variant" and len(e[1]) == 1
        return callable(f) and suffixe(nom) == "" and nu(nom) in FONCTIONS_VARIANT

    def evalue(self, e, cadre):
        k = e[0]
        if k == "const":
            return e[1]
        if k == "chaine":
            segs = e[1]
            obj = self.resout(segs[0][1], cadre)
            if type(obj) is Cellule and len(segs) == 1:
                # A variable named alone, the commonest chain.
                return obj
            return self.suite(obj, segs, cadre, len(segs))
        if k == "bin":
            op = e[1]
            a, b = self.evalue(e[2], cadre), self.evalue(e[3], cadre)
            if op in ARITHMETIQUE_ET_COMPARAISON:
                return self.binaire(op, self.valeur(a), self.valeur(b), self.est_variant(a, e[2], cadre),
                                    self.est_variant(b, e[3], cadre))
            return self.binaire(op, self.valeur(a), self.valeur(b))
        if k == "paren":
            return self.valeur(self.evalue(e[1], cadre))
        if k == "neg":
            v = self.valeur(self.evalue(e[1], cadre))
            if v is NULL:
                return NULL
            n = vers_nombre(v)
            return type(n)(-n) if isinstance(n, (Simple, Monnaie, Entier)) else -n
        if k == "non":
            v = self.valeur(self.evalue(e[1], cadre))
            if v is NULL:
                return NULL
            r = ~int(vers_nombre(v))
            return Booleen(r) if isinstance(v, Booleen) else r
        if k == "null":
            return NULL
        if k == "manque":
            return None
        raise ErreurSyntaxe(f"expression {k}")

    def args_valeurs(self, args, cadre):
        return [None if a[0] == "manque" else self.valeur(self.evalue(a, cadre)) for a in args]

    def chaine(self, segs, cadre, jusqua=None):
        """The object or value a chain names (all its segments, or up to `jusqua`)."""
        return self.suite(self.resout(segs[0][1], cadre), segs, cadre, len(segs) if jusqua is None else jusqua)

    def suite(self, obj, segs, cadre, fin):
        """The object or value the chain's segments up to `fin` name, its
        first named `obj`."""
        i = 1
        if isinstance(obj, Procedure) or callable(obj):
            args = segs[1][1] if fin > 1 and segs[1][0] == "args" else []
            if fin > 1 and segs[1][0] == "args":
                i = 2
            obj = self.appelle_nom(obj, args, cadre)
            if obj is NULL and suffixe(segs[0][1]) == "$":
                # The "$" form of a function returns a String: Null is error 94.
                raise ErreurVB(94)
        while i < fin:
            s = segs[i]
            if s[0] == "args":
                args = self.args_valeurs(s[1], cadre)
                if isinstance(obj, dict):
                    obj = element(obj, args)
                elif isinstance(obj, Tableau):
                    obj = obj.element(args)
                elif isinstance(obj, Cellule) and isinstance(obj.valeur, Tableau):
                    obj = obj.valeur.element(args)
                elif hasattr(obj, "indexe"):
                    obj = obj.indexe(args, self)
                else:
                    raise ErreurVB(13, f"{segs[0][1]} is not indexed")
                i += 1
                continue
            nom = s[1]
            args = None
            if i + 1 < fin and segs[i + 1][0] == "args":
                args = self.args_valeurs(segs[i + 1][1], cadre)
                i += 1
            obj = self.objet_nomme(obj, segs)
            if not isinstance(obj, Objet):
                raise ErreurVB(91 if obj in (EMPTY, NULL) else 438, f"{segs[0][1]}.{nom}: not an object")
            obj = obj.membre(nom, args, self)
            i += 1
        return obj

    def appelle_nom(self, f, args, cadre):
        if isinstance(f, Procedure):
            cells = []
            for a in args:
                if a[0] == "manque":
                    cells.append(None)
                    continue
                if a[0] == "chaine" and len(a[1]) == 1:
                    r = self.resout(a[1][0][1], cadre)
                    if isinstance(r, Cellule):
                        cells.append(r)
                        continue
                if a[0] == "chaine" and len(a[1]) == 2 and a[1][1][0] == "args":
                    r = self.resout(a[1][0][1], cadre)
                    if isinstance(r, Tableau):
                        cells.append(r.element(self.args_valeurs(a[1][1][1], cadre)))
                        continue
                cells.append(Cellule("variant", self.valeur(self.evalue(a, cadre))))
            proprietaire = None
            if cadre is not None and cadre.forme is not None and cadre.forme.procs.get(nu(f.nom)) is f:
                proprietaire = cadre.forme
            return self.appelle(f, cells, proprietaire)
        if getattr(f, "par_reference", False):
            return f(self, [None if a[0] == "manque" else self.evalue(a, cadre) for a in args], cadre)
        vals = []
        for a in args:
            if a[0] == "manque":
                vals.append(None)
                continue
            v = self.evalue(a, cadre)
            vals.append(v if isinstance(v, Forme) else self.valeur(v))
        return f(self, vals)

    def appel(self, cible, args, cadre):
        segs = cible[1]
        if len(segs) == 1:
            # A statement naming no procedure: VB refuses to run it.
            try:
                f = self.resout(segs[0][1], cadre, creer=False)
            except ErreurSyntaxe:
                raise ErreurSyntaxe(f"{cadre.proc.module}: {cadre.proc.nom}: calls no sub {segs[0][1]}")
            if isinstance(f, Cellule):
                raise ErreurSyntaxe(f"{cadre.proc.module}: {cadre.proc.nom}: calls {segs[0][1]}, a variable")
        if args:
            # `name args` or `obj.Method args`
            if len(segs) == 1:
                f = self.resout(segs[0][1], cadre)
                if isinstance(f, Procedure) or callable(f):
                    self.appelle_nom(f, args, cadre)
                    return
                raise ErreurSyntaxe(f"{segs[0][1]} is no procedure")
            obj = self.chaine(segs, cadre, len(segs) - 1)
            if isinstance(obj, Cellule):
                obj = obj.valeur
            obj.membre(segs[-1][1], self.args_valeurs(args, cadre), self)
            return
        r = self.chaine(segs, cadre)
        return r

    @staticmethod
    def objet_nomme(obj, segs):
        """The object whose member a chain reads or sets: a variable's
        value; a control array named without an index is refused as
        Visual Basic refuses it."""
        if isinstance(obj, Cellule):
            obj = obj.valeur
        if isinstance(obj, dict):
            raise ErreurSyntaxe(f"control array {segs[0][1]} named without an index")
        return obj

    def affecte(self, cible, valeur, cadre):
        segs = cible[1]
        if isinstance(valeur, (X.Controle, X.Champ, Cellule, ObjetErr)):
            valeur = self.valeur(valeur)
        if len(segs) == 1:
            r = self.resout(segs[0][1], cadre)
            if isinstance(r, Cellule):
                r.ecrit(valeur)
            elif isinstance(r, (X.Controle,)):
                r.ecrit(valeur, self)
            elif isinstance(r, ObjetErr):
                r.affecte("number", None, valeur, self)
            elif isinstance(r, dict):
                raise ErreurSyntaxe(f"control array {segs[0][1]} named without an index")
            else:
                raise ErreurSyntaxe(f"cannot assign {segs[0][1]}")
            return
        dernier = segs[-1]
        if dernier[0] == "membre":
            obj = self.objet_nomme(self.chaine(segs, cadre, len(segs) - 1), segs)
            obj.affecte(dernier[1], None, valeur, self)
            return
        # ...(args) = valeur
        if segs[-2][0] == "membre":
            obj = self.objet_nomme(self.chaine(segs, cadre, len(segs) - 2), segs)
            obj.affecte(segs[-2][1], self.args_valeurs(dernier[1], cadre), valeur, self)
            return
        obj = self.chaine(segs, cadre)
        if isinstance(obj, Cellule):
            obj.ecrit(valeur)
        elif isinstance(obj, (X.Controle, X.Champ)):
            obj.ecrit(valeur, self)
        else:
            raise ErreurSyntaxe(f"cannot assign {segs[0][1]}(...)")

    # ---- operators ----
    def binaire(self, op, a, b, va=False, vb=False):
        """`a op b`; va and vb: whether each is a Variant."""
        v4 = self.version4
        if op == "&":
            if a is NULL and b is NULL:
                return NULL
            return ("" if a is NULL else vers_texte(a, v4)) + ("" if b is NULL else vers_texte(b, v4))
        if op in ("and", "or", "xor", "eqv", "imp"):
            if a is NULL or b is NULL:
                if op == "and" and (a is not NULL and not vb_bool(a) or b is not NULL and not vb_bool(b)):
                    return 0
                if op == "or" and (a is not NULL and vb_bool(a) or b is not NULL and vb_bool(b)):
                    return -1
                return NULL
            x, y = int(vers_nombre(a)), int(vers_nombre(b))
            r = LOGIQUES[op](x, y)
            return Booleen(r) if isinstance(a, Booleen) and isinstance(b, Booleen) else r
        if a is NULL or b is NULL:
            return NULL
        if op in ("=", "<>", "<", ">", "<=", ">="):
            texte_a, texte_b = isinstance(a, str), isinstance(b, str)
            # A String and a number (not Empty, not a date, which keep
            # their own rules below), one of them a Variant.
            variant_mixte = texte_a != texte_b and not any(v is EMPTY or isinstance(v, DateVB) for v in (a, b))
            if texte_a and texte_b:
                x, y = a, b
            elif variant_mixte and va and vb:
                # Two Variants, one numeric and one a String: the numeric
                # one is the lesser ("12" = 12 is False).
                x, y = (1, 0) if texte_a else (0, 1)
            elif variant_mixte and (vb if texte_a else va):
                # A String against a Variant: compared as texts.
                x, y = vers_texte(a, v4), vers_texte(b, v4)
            elif isinstance(a, str) or isinstance(b, str):
                s, n = (a, b) if isinstance(a, str) else (b, a)
                if a is EMPTY or b is EMPTY:
                    x, y = ("" if a is EMPTY else a), ("" if b is EMPTY else b)
                    if not isinstance(x, str) or not isinstance(y, str):
                        x, y = vers_nombre(x), vers_nombre(y)
                elif isinstance(n, DateVB):
                    d = texte_date(s)
                    if d is None:
                        raise ErreurVB(13)
                    x, y = (d, n) if isinstance(a, str) else (n, d)
                else:
                    t = nombre_du_texte(s)
                    if t is None:
                        raise ErreurVB(13)
                    x, y = (t, vers_nombre(n)) if isinstance(a, str) else (vers_nombre(n), t)
            else:
                x = vers_nombre(a) if not isinstance(a, DateVB) else a
                y = vers_nombre(b) if not isinstance(b, DateVB) else b
                if isinstance(x, DateVB) != isinstance(y, DateVB):
                    x, y = vers_nombre(a), vers_nombre(b)
            r = COMPARAISONS[op](x, y)
            return Booleen(r) if v4 else (-1 if r else 0)
        if op == "like":
            # Option Compare Binary, VB's default: case counts.
            r = motif_like(vers_texte(b, v4)).fullmatch(vers_texte(a, v4)) is not None
            return Booleen(r) if v4 else (-1 if r else 0)
        if op == "is":
            return -1 if a is b else 0
        if op == "+" and isinstance(a, str) and isinstance(b, str):
            return a + b
        if op == "+" and (a is EMPTY and isinstance(b, str) or b is EMPTY and isinstance(a, str)):
            return (a if a is not EMPTY else "") + (b if b is not EMPTY else "")
        if op in ("+", "-") and (isinstance(a, DateVB) or isinstance(b, DateVB)):
            if isinstance(a, DateVB) and not isinstance(b, DateVB):
                # Beyond VB's dates (years 100 to 9999): error 6.
                try:
                    r = a + datetime.timedelta(days=vers_nombre(b)) * (1 if op == "+" else -1)
                except OverflowError:
                    raise ErreurVB(6)
                if r.year < 100:
                    raise ErreurVB(6)
                return r
            return vers_nombre(a) + vers_nombre(b) if op == "+" else vers_nombre(a) - vers_nombre(b)
        x, y = vers_nombre(a), vers_nombre(b)
        if op == "+":
            r = x + y
        elif op == "-":
            r = x - y
        elif op == "*":
            r = x * y
        elif op == "/":
            if y == 0:
                raise ErreurVB(11 if x != 0 else 6)
            return double(float(x) / float(y))
        elif op == "\\":
            x, y = arrondi_banquier(x), arrondi_banquier(y)
            if y == 0:
                raise ErreurVB(11)
            q = abs(x) // abs(y)
            return self.entier(q if (x >= 0) == (y >= 0) else -q, a, b, va or vb)
        elif op == "mod":
            x, y = arrondi_banquier(x), arrondi_banquier(y)
            if y == 0:
                raise ErreurVB(11)
            r = abs(x) % abs(y)
            return self.entier(r if x >= 0 else -r, a, b, va or vb)
        elif op == "^":
            # A negative number to a fractional power: error 5; beyond a
            # Double: error 6.
            if x < 0 and y != int(y):
                raise ErreurVB(5)
            if x == 0 and y < 0:
                raise ErreurVB(5)
            try:
                return double(float(x) ** float(y))
            except OverflowError:
                raise ErreurVB(6)
        else:
            raise ErreurSyntaxe(f"operator {op}")
        if isinstance(r, float) and not math.isfinite(r):
            raise ErreurVB(6)
        if genre_entier(x) and genre_entier(y):
            return entier_ou_long(r, genre_entier(x) == genre_entier(y) == "integer", va or vb)
        if isinstance(x, Monnaie) or isinstance(y, Monnaie):
            return Monnaie(r)
        if isinstance(r, float) and (isinstance(x, Simple) or isinstance(y, Simple)) and \
                not (type(x) is float or type(y) is float):
            return Simple(r)
        return r


    @staticmethod
    def entier(r, a, b, variant):
        """The result of \\ and Mod: an Integer of two Integers, else a Long."""
        return entier_ou_long(r, genre_entier(a) == genre_entier(b) == "integer", variant)


ARITHMETIQUE_ET_COMPARAISON = {"+", "-", "*", "\\", "mod", "=", "<>", "<", ">", "<=", ">="}

# The functions that, written without "$", return a Variant.
FONCTIONS_VARIANT = {"trim", "ltrim", "rtrim", "ucase", "lcase", "left", "right", "mid", "str", "chr", "format",
                     "space", "string", "cvdate", "error"}


# ---------------------------------------------------------------------------
# Functions of VB

def leve(numero):
    """Raises VB's error `numero` where an expression is expected."""
    raise ErreurVB(numero)


def f_mid(prog, a):
    t = a[0]
    if t is NULL:
        return NULL
    t = vers_texte(t, prog.version4)
    debut = int(vers_nombre(a[1]))
    if debut < 1:
        raise ErreurVB(5)
    if len(a) > 2 and a[2] is not None:
        n = int(vers_nombre(a[2]))
        if n < 0:
            raise ErreurVB(5)
        return t[debut - 1:debut - 1 + n]
    return t[debut - 1:]


def f_instr(prog, a):
    if len(a) == 2:
        debut, t, s = 1, a[0], a[1]
    else:
        debut, t, s = int(vers_nombre(a[0])), a[1], a[2]
    if t is NULL or s is NULL:
        return NULL
    if debut < 1:
        raise ErreurVB(5)
    return vers_texte(t).find(vers_texte(s), debut - 1) + 1


def longueur(n):
    """A length given to a function of texts: negative, error 5."""
    n = int(vers_nombre(n))
    if n < 0:
        raise ErreurVB(5)
    return n


def f_chr(prog, a):
    n = int(vers_nombre(a[0]))
    if not 0 <= n <= 255:
        raise ErreurVB(5)
    return chr(n)


def f_string(prog, a):
    n = longueur(a[0])
    if a[1] is NULL:
        return NULL
    return (f_chr(prog, a[1:]) if not isinstance(a[1], str) else a[1][:1] or leve(5)) * n


def f_texte(g):
    def f(prog, a):
        if a[0] is NULL:
            return NULL
        return g(vers_texte(a[0], prog.version4), *a[1:])
    return f


# The answers a message box offers, by its buttons (the value's last
# three bits): OK; OK, Annuler; Abandonner, Réessayer, Ignorer; Oui, Non,
# Annuler; Oui, Non; Réessayer, Annuler.
REPONSES_BOITE = {0: (1,), 1: (1, 2), 2: (3, 4, 5), 3: (6, 7, 2), 4: (6, 7), 5: (4, 2)}
NOMS_REPONSES = {1: "OK", 2: "Annuler", 3: "Abandonner", 4: "Réessayer", 5: "Ignorer", 6: "Oui", 7: "Non"}


class Boite(str):
    """A message shown: its text, with the box's title and buttons (the
    value of MsgBox's second argument: buttons, icon, default button)."""

    def __new__(cls, texte, titre="", boutons=0):
        b = super().__new__(cls, texte)
        b.titre, b.boutons = titre, boutons
        return b


def f_msgbox(prog, a):
    texte = vers_texte(a[0], prog.version4)
    boutons = int(vers_nombre(a[1])) if len(a) > 1 and a[1] is not None else 0
    titre = vers_texte(a[2], prog.version4) if len(a) > 2 and a[2] is not None else ""
    prog.messages.append(Boite(texte, titre, boutons))
    offertes = REPONSES_BOITE.get(boutons & 7, ())
    if offertes == (1,):
        if prog.reponses and prog.reponses[0][0] == "ok":
            prog.reponses.pop(0)
        return 1
    if not prog.reponses:
        raise EchecHistoire(f"the program asks \"{texte}\" ({titre}) and the story gives no answer")
    reponse = prog.reponses.pop(0)[1]
    if reponse not in offertes:
        # The user answers with one of the buttons the box shows.
        raise EchecHistoire(f"the program asks \"{texte}\" ({titre}) with the buttons "
                            f"{', '.join(NOMS_REPONSES[r] for r in offertes) or 'of no kind'}: "
                            f"the story's answer {NOMS_REPONSES.get(reponse, reponse)} is none of them")
    return reponse


def f_profil(prog, a, cadre):
    """GetPrivateProfileString: the value of a key of the program's .ini
    (named after its project), the default for any other file or key,
    copied into the caller's String as Windows does: at most its size
    less one character, then a Chr$(0), never beyond the String's length
    (a String of no length receives nothing); its length returned."""
    section = vers_texte(prog.valeur(a[0])).lower()
    cle = vers_texte(prog.valeur(a[1])).lower()
    defaut = vers_texte(prog.valeur(a[2]))
    fichier = vers_texte(prog.valeur(a[5])) if len(a) > 5 else ""
    lu = fichier.replace("/", "\\").rpartition("\\")[2].lower() == prog.nom_ini.lower()
    v = prog.ini.get((section, cle), defaut) if lu else defaut
    cel = a[3]
    ancien = cel.valeur if isinstance(cel, Cellule) and isinstance(cel.valeur, str) else ""
    taille = min(int(vers_nombre(prog.valeur(a[4]))), len(ancien))
    if taille <= 0:
        return 0
    v = v[:taille - 1]
    cel.ecrit(v + "\0" + ancien[len(v) + 1:])
    return len(v)


f_profil.par_reference = True


def f_shell(prog, a):
    """Shell starts the program its command line names, if installed
    (else error 53), and gives its task's number."""
    ligne = vers_texte(a[0], prog.version4)
    style = int(vers_nombre(a[1])) if len(a) > 1 and a[1] is not None else 1
    if ligne.strip(" ").split(" ")[0].lower() not in prog.programmes:
        raise ErreurVB(53)
    prog.lances.append((ligne, style))
    return len(prog.lances)


def f_unload(prog, a):
    f = a[0]
    if isinstance(f, Forme):
        if f.sans_dechargement:
            raise ErreurVB(365)
        f.decharge()
        return None
    raise ErreurVB(361, "Can't load or unload this object")


def f_load(prog, a):
    if isinstance(a[0], Forme):
        a[0].charge_forme(par_usage=False)
    return None


def f_ccur(prog, a):
    return Monnaie(vers_nombre(a[0]) if a[0] is not NULL else leve(94))


_BLANCS_VAL = re.compile(r"[ \t\n]")
_RADIX_VAL = re.compile(r"^&(?:([hH])([0-9a-fA-F]*)|([oO])([0-7]*))(&?)")
_NOMBRE_VAL = re.compile(r"^[+-]?(\d+\.?\d*|\.\d+)([eEdD][+-]?\d+)?")


def f_val(prog, a):
    """Val: the number the text starts with, in the code's English (a
    point before decimals), its blanks, tabs and line feeds left out
    ("2 45 7" is 2457); &H and &O numbers as VB reads them ("&HFFFF" is -1:
    nombre_radix); 0 when it starts with none."""
    t = vers_texte(a[0], prog.version4) if a[0] is not NULL else leve(94)
    t = _BLANCS_VAL.sub("", t)
    radix = _RADIX_VAL.match(t)
    if radix:
        chiffres = radix[2] if radix[1] else radix[4]
        return nombre_radix(chiffres, 16 if radix[1] else 8, bool(radix[5]))
    m = _NOMBRE_VAL.match(t)
    if not m:
        return 0.0
    # Val("1E+400") is beyond a Double: error 6, as CDbl gives.
    return double(m.group().replace("d", "e").replace("D", "e"))


def f_isnumeric(prog, a):
    v = a[0]
    if isinstance(v, str):
        # Whether it can be evaluated as a number: a number beyond a
        # Double cannot (CDbl overflows).
        n = texte_numerique(v)
        r = n is not None and math.isfinite(n)
    else:
        r = isinstance(v, (int, float)) and not isinstance(v, DateVB) or v is EMPTY
    return Booleen(r) if prog.version4 else (-1 if r else 0)


def f_isdate(prog, a):
    v = a[0]
    r = isinstance(v, DateVB) or (isinstance(v, str) and texte_date(v) is not None)
    return Booleen(r) if prog.version4 else (-1 if r else 0)


def f_vartype(prog, a):
    """VarType: 0 Empty, 1 Null, 2 Integer, 3 Long, 4 Single, 5 Double, 6
    Currency, 7 Date, 8 String, 11 Boolean (VB 4; VB 3's yes/no is an
    Integer). A whole number read from a field is a Long here, whatever
    its column (the Integer and the Long of DAO differ in nothing else the
    generated code reads)."""
    v = a[0]
    if v is EMPTY or v is NULL:
        return 0 if v is EMPTY else 1
    for genre, n in ((Booleen, 11 if prog.version4 else 2), (Entier, 2), (Simple, 4), (Monnaie, 6), (DateVB, 7),
                     (str, 8), (int, 3), (float, 5)):
        if isinstance(v, genre):
            return n
    raise ErreurVB(13)


def f_isnull(prog, a):
    r = a[0] is NULL
    return Booleen(r) if prog.version4 else (-1 if r else 0)


def f_now(prog, a):
    n = prog.maintenant()
    return DateVB(n.year, n.month, n.day, n.hour, n.minute, n.second)


def f_date(prog, a):
    n = prog.maintenant()
    return DateVB(n.year, n.month, n.day)


def nul_ou(f):
    def g(prog, a):
        if a[0] is NULL:
            raise ErreurVB(94)
        return f(prog, a)
    return g


def nul_passe(f):
    """A function of a number or a date that gives Null for Null."""
    def g(prog, a):
        return NULL if a[0] is NULL else f(prog, a)
    return g


FONCTIONS = {
    "trim": f_texte(lambda t: t.strip(" ")),
    "ltrim": f_texte(lambda t: t.lstrip(" ")),
    "rtrim": f_texte(lambda t: t.rstrip(" ")),
    "ucase": f_texte(lambda t: t.upper()),
    "lcase": f_texte(lambda t: t.lower()),
    "left": f_texte(lambda t, n: t[:longueur(n)]),
    "right": f_texte(lambda t, n: t[max(0, len(t) - longueur(n)):] if longueur(n) else ""),
    "mid": f_mid,
    "len": lambda prog, a: NULL if a[0] is NULL else len(vers_texte(a[0], prog.version4)),
    "instr": f_instr,
    "chr": f_chr,
    "asc": lambda prog, a: ord(vers_texte(a[0])[0]) if vers_texte(a[0]) else leve(5),
    "str": lambda prog, a: NULL if a[0] is NULL else str_dollar(a[0]),
    "val": f_val,
    "cstr": lambda prog, a: vers_texte(a[0], prog.version4),
    "csng": nul_ou(lambda prog, a: Simple(vers_nombre(a[0]))),
    "cdbl": nul_ou(lambda prog, a: float(vers_nombre(a[0]))),
    "ccur": f_ccur,
    "cint": nul_ou(lambda prog, a: Entier(arrondi_banquier(vers_nombre(a[0])))),
    "clng": nul_ou(lambda prog, a: convertit(a[0], "long")),
    "cbool": nul_ou(lambda prog, a: Booleen(vb_bool(a[0]))),
    "cvdate": lambda prog, a: NULL if a[0] is NULL else vers_date(a[0]),
    "cdate": nul_ou(lambda prog, a: vers_date(a[0])),
    "int": nul_passe(lambda prog, a: float(__import__("math").floor(vers_nombre(a[0])))),
    "fix": nul_passe(lambda prog, a: float(int(vers_nombre(a[0])))),
    "abs": lambda prog, a: NULL if a[0] is NULL else abs(vers_nombre(a[0])),
    "sgn": nul_ou(lambda prog, a: (vers_nombre(a[0]) > 0) - (vers_nombre(a[0]) < 0)),
    "format": lambda prog, a: format_dollar(a[0], vers_texte(a[1]) if len(a) > 1 and a[1] is not None else ""),
    "isnumeric": f_isnumeric,
    "isdate": f_isdate,
    "isnull": f_isnull,
    "vartype": f_vartype,
    "isempty": lambda prog, a: -1 if a[0] is EMPTY else 0,
    "now": f_now,
    "date": f_date,
    "month": nul_passe(lambda prog, a: vers_date(a[0]).month),
    "day": nul_passe(lambda prog, a: vers_date(a[0]).day),
    "year": nul_passe(lambda prog, a: vers_date(a[0]).year),
    "string": f_string,
    "space": lambda prog, a: " " * longueur(a[0]),
    "error": lambda prog, a: prog.err[1] if not a else ErreurVB(int(vers_nombre(a[0]))).texte,
    "msgbox": f_msgbox,
    "doevents": lambda prog, a: prog.active_en_attente() or 0,
    "refresh": lambda prog, a: None,
    "begintrans": lambda prog, a: prog.transaction("BEGIN"),
    "committrans": lambda prog, a: prog.transaction("COMMIT"),
    "rollback": lambda prog, a: prog.transaction("ROLLBACK"),
    "beep": lambda prog, a: None,
    "getprivateprofilestring": f_profil,
    "unload": f_unload,
    "load": f_load,
    "curdir": lambda prog, a: prog.dossier,
    "kill": lambda prog, a: os.remove(prog.chemin_fichier(a[0])) if os.path.exists(prog.chemin_fichier(a[0]))
    else leve(53),
    "shell": f_shell,
}
