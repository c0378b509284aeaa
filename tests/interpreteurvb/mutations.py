# The mutation operators of mutants.py: each reads the text of a generated
# module (a form, the routines, the globals) and yields its mutants, each
# one line changed. A mutant is named by its operator, its file, its line
# and its rank among the mutants of that operator on that line, so the
# same project gives the same mutants, in the same order, every time.
#
# The operators (the names mutants.py prints):
#   instruction   a statement of a routine removed
#   comparaison   a comparison swapped: = <>, < <= >=, > >= <=
#   arithmetique  an arithmetic operator swapped: + -, * /, \ /, ^ *, Mod \
#   litteral      a whole number off by one (in the code, and a MaxLength)
#   borne         a For loop's first or last value off by one
#   garde_null    a Null guard removed: "" & x is x, IsNull(x) is False
#   sql           SqlTexte$, SqlNombre$, SqlDate$, SqlReel$, SqlBooleen$
#                 swapped for one another
#   format        a format string of Format$ changed
#   pasmaj        a Save = True / False of a Validate handler flipped
#   transaction   BeginTrans, CommitTrans or Rollback removed
# and those of mutations_vb.py (a name swapped, a move replaced, a
# statement moved, an event changed, a message changed).

import re
from dataclasses import dataclass

from mutations_vb import OPERATEURS_VB, Noms, evenement, mutations_vb_ligne, noms_description, ordre
from vblangage import coupe_commentaire

OPERATEURS = ("instruction", "comparaison", "arithmetique", "litteral", "borne", "garde_null", "sql", "format",
              "pasmaj", "transaction") + OPERATEURS_VB


@dataclass(frozen=True)
class Mutant:
    operateur: str
    fichier: str  # the file's name in the project folder
    ligne: int  # 1-based
    rang: int  # 1-based, among this operator's mutants of the line
    routine: str  # the Sub or Function, "" outside them
    avant: str  # the line as generated
    apres: str  # the line as the mutant has it
    quoi: str  # the change, in a few words
    suivante: str = ""  # the next line of code, blanks at its ends left out
    autres: tuple = ()  # other lines changed: (line, as generated, as the mutant has it)

    @property
    def nom(self):
        return f"{self.operateur}:{self.fichier}:{self.ligne}:{self.rang}"


_JETON = re.compile(r"""
    (?P<blanc>\s+)
  | (?P<chaine>"(?:[^"]|"")*"?)
  | (?P<nombre>&[hHoO][0-9A-Fa-f]+&?|(?:\d+\.?\d*|\.\d+)(?:[eEdD][+-]?\d+)?[%&!#@]?)
  | (?P<nom>[^\W\d]\w*[$%&!#@]?)
  | (?P<op><>|<=|>=|:=|[-+*/\\^&=<>(),.;:!#])
  | (?P<autre>.)
""", re.X)


@dataclass
class Jeton:
    genre: str
    texte: str
    debut: int
    fin: int

    @property
    def bas(self):
        return self.texte.lower()


def jetons(code):
    """The tokens of a line of code (its comment cut off), blanks left out."""
    out = []
    for m in _JETON.finditer(code):
        if m.lastgroup != "blanc":
            out.append(Jeton(m.lastgroup, m.group(), m.start(), m.end()))
    return out


COMPARAISONS = {"=": ("<>",), "<>": ("=",), "<": ("<=", ">="), "<=": ("<", ">"), ">": (">=", "<="),
                ">=": (">", "<")}
ARITHMETIQUE = {"+": "-", "-": "+", "*": "/", "/": "*", "\\": "/", "^": "*", "mod": "\\"}
SQL = ("SqlTexte$", "SqlNombre$", "SqlDate$", "SqlReel$", "SqlBooleen$")
# Format strings and what each becomes; any other loses its last character.
FORMATS = {"dd/mm/yyyy": "mm/dd/yyyy", "mm/dd/yyyy": "dd/mm/yyyy", "00": "0", "0000": "00"}
TRANSACTIONS = {"begintrans", "committrans", "rollback"}
DECLARATIONS = {"dim", "static", "redim", "global", "const", "declare", "option", "attribute", "type", "defint",
                "deflng", "defsng", "defdbl", "defcur", "defstr", "defvar", "defbool", "defdate", "defobj"}
MOTS = {"and", "or", "not", "xor", "mod", "like", "is", "eqv", "imp", "to", "step", "then", "else", "as", "byval",
        "new", "in", "case", "if", "elseif", "while", "until", "goto", "gosub", "return", "call", "set", "let"}
FINS_BLOC = {"if", "sub", "function", "select", "with", "type", "property"}


class Ligne:
    """A line of code read as the statements it holds: the parts whose
    every = compares (conditions, Case lists, a For's bounds) and the
    statements (whose first = assigns), and which statements may go."""

    def __init__(self, code):
        self.code = code
        self.j = jetons(code)
        self.expressions = []  # (first, past the last) token ranks
        self.instructions = []  # idem: each a statement, its first = assigning
        self.retirables = []  # (start, end) in characters: a statement that may go, the whole line for (0, len)
        self.genre = "vide"
        self.pour = None  # a For: (token of =, token of To, token of Step or None)
        self.entete = None  # a Sub or Function: its name
        if self.j:
            self._analyse()

    def _profondeur0(self, debut, fin, mots):
        """The ranks of the tokens of `mots` at parenthesis depth 0 in [debut, fin)."""
        p, rangs = 0, []
        for i in range(debut, fin):
            t = self.j[i]
            if t.texte == "(":
                p += 1
            elif t.texte == ")":
                p -= 1
            elif p == 0 and t.bas in mots:
                rangs.append(i)
        return rangs

    def _instructions(self, debut, fin):
        """The statements of [debut, fin), split at ":" and Else."""
        bornes = [debut - 1] + self._profondeur0(debut, fin, {":", "else"}) + [fin]
        parts = [(a + 1, b) for a, b in zip(bornes, bornes[1:]) if b > a + 1]
        self.instructions += parts
        return parts

    def _analyse(self):
        j, n = self.j, len(self.j)
        k = j[0].bas
        suivant = j[1].bas if n > 1 else ""
        if k.startswith("#") or k == "rem":
            self.genre = "vide"
        elif k in ("sub", "function") or (k in ("private", "public", "static") and suivant in ("sub", "function")):
            self.genre = "entete"
            i = 1 if k in ("sub", "function") else 2
            self.entete = j[i].texte if i < n else ""
        elif k in DECLARATIONS or (k in ("private", "public") and suivant not in ("sub", "function")):
            self.genre = "declaration"
        elif k == "end" and suivant in FINS_BLOC:
            self.genre = "fin_routine" if suivant in ("sub", "function", "property") else "bloc"
        elif n == 2 and j[1].texte == ":" and j[0].genre in ("nom", "nombre"):
            self.genre = "etiquette"
        elif k in ("if", "elseif"):
            alors = self._profondeur0(1, n, {"then", "goto"})
            if not alors:
                self.genre = "bloc"
                self.expressions.append((1, n))
            elif j[alors[0]].bas == "goto" or alors[0] + 1 < n:
                # If c Then s [: s] [Else s], If c GoTo l: the line goes whole.
                self.genre = "si_ligne"
                self.expressions.append((1, alors[0]))
                parts = self._instructions(alors[0] + 1, n) if j[alors[0]].bas == "then" else \
                    [(alors[0], n)]
                if j[alors[0]].bas == "goto":
                    self.instructions.append((alors[0], n))
                self.retirables.append((0, len(self.code)))
                if len(parts) > 1 and not self._profondeur0(alors[0] + 1, n, {"else"}):
                    # Then a : b: each may go alone.
                    self.retirables += self._etendues(parts)
            else:
                self.genre = "bloc"
                self.expressions.append((1, alors[0]))
        elif k in ("else", "next", "wend", "loop", "do", "while", "select", "case", "with"):
            self.genre = "bloc"
            if k in ("loop", "do") and suivant in ("while", "until"):
                self.expressions.append((2, n))
            elif k == "while":
                self.expressions.append((1, n))
            elif k == "select" and suivant == "case":
                self.expressions.append((2, n))
            elif k == "case" and suivant != "else":
                self.expressions.append((1, n))
        elif k == "for":
            self.genre = "bloc"
            egal = self._profondeur0(1, n, {"="})
            a = self._profondeur0(1, n, {"to"})
            pas = self._profondeur0(1, n, {"step"})
            if egal and a and suivant != "each":
                self.pour = (egal[0], a[0], pas[0] if pas else None)
                self.expressions.append((egal[0] + 1, n))
        else:
            self.genre = "instruction"
            debut = 0
            if n > 2 and j[1].texte == ":" and j[0].genre == "nom" and j[2].genre == "nom":
                debut = 2  # "Label: statement"
            parts = self._instructions(debut, n)
            if len(parts) == 1 and debut == 0:
                self.retirables.append((0, len(self.code)))
            else:
                self.retirables += self._etendues(parts)

    def _etendues(self, parts):
        """The characters of each statement of `parts` with the ":" that
        separates it from the next (the previous one for the last)."""
        j = self.j
        out = []
        for k, (a, b) in enumerate(parts):
            if k + 1 < len(parts):
                out.append((j[a].debut, j[parts[k + 1][0]].debut))
            elif k:
                out.append((j[parts[k - 1][1] - 1].fin, j[b - 1].fin))
            else:
                out.append((j[a].debut, j[b - 1].fin))
        return out

    def operateurs_comparaison(self):
        """The comparison tokens: every one of the expressions, those of the
        statements but their first = at depth 0."""
        rangs = []
        for a, b in self.expressions:
            rangs += [i for i in range(a, b) if self.j[i].texte in COMPARAISONS]
        for a, b in self.instructions:
            affecte = self._profondeur0(a, b, {"="})
            rangs += [i for i in range(a, b) if self.j[i].texte in COMPARAISONS and (not affecte or i != affecte[0])]
        return sorted(set(rangs))

    def dans_code(self):
        """The ranks of the tokens of expressions and statements."""
        rangs = set()
        for a, b in self.expressions + self.instructions:
            rangs.update(range(a, b))
        return sorted(rangs)


def _operande_avant(j, i):
    """Whether the token before `i` ends an operand (so the token at `i` is
    a binary operator)."""
    if i == 0:
        return False
    t = j[i - 1]
    return t.texte == ")" or t.genre in ("nombre", "chaine") or (t.genre == "nom" and t.bas not in MOTS)


def _appel_avant(j, i):
    """The name of the call whose ")" is the token before `i`, if any."""
    if i == 0 or j[i - 1].texte != ")":
        return None
    p = 0
    for k in range(i - 1, -1, -1):
        if j[k].texte == ")":
            p += 1
        elif j[k].texte == "(":
            p -= 1
            if p == 0:
                return j[k - 1].texte if k and j[k - 1].genre == "nom" else ""
    return None


def _texte(t):
    """Whether a token is a text: a string, a name or a call typed $."""
    return t is not None and (t.genre == "chaine" or (t.genre == "nom" and t.texte.endswith("$")))


def _concatenation(j, i):
    """Whether the + at `i` joins texts: a text beside it."""
    avant = j[i - 1] if i else None
    appel = _appel_avant(j, i)
    apres = j[i + 1] if i + 1 < len(j) else None
    return _texte(avant) or (appel is not None and appel.endswith("$")) or _texte(apres)


def _fermante(j, i):
    """The rank of the ")" matching the "(" at `i`."""
    p = 0
    for k in range(i, len(j)):
        if j[k].texte == "(":
            p += 1
        elif j[k].texte == ")":
            p -= 1
            if p == 0:
                return k
    return None


def _remplace(code, debut, fin, nouveau):
    return code[:debut] + nouveau + code[fin:]


def mutations_ligne(texte):
    """The mutations of a line of code: (operator, new line, change)."""
    code = coupe_commentaire(texte)
    l = Ligne(code)
    j = l.j
    out = []

    def ajoute(operateur, debut, fin, nouveau, quoi):
        out.append((operateur, _remplace(code, debut, fin, nouveau) + texte[len(code):], quoi))

    transaction = [a for a, b in l.instructions if b == a + 1 and j[a].bas in TRANSACTIONS]
    for debut, fin in l.retirables:
        partie = code[debut:fin].strip()
        seul = [t.bas for t in jetons(partie)]
        genre = "transaction" if len(seul) == 1 and seul[0] in TRANSACTIONS or \
            (transaction and (debut, fin) == (0, len(code)) and l.genre == "si_ligne") else "instruction"
        if genre == "transaction" and l.genre == "si_ligne" and (debut, fin) != (0, len(code)):
            continue  # the line goes whole
        partie = partie.strip(" :")
        ajoute(genre, debut, fin, "", f"{partie!r} removed" if genre == "instruction" else f"{partie} removed")

    for i in l.operateurs_comparaison():
        for autre in COMPARAISONS[j[i].texte]:
            ajoute("comparaison", j[i].debut, j[i].fin, autre, f"{j[i].texte} -> {autre}")

    rangs = l.dans_code()
    for i in rangs:
        t = j[i]
        if t.genre == "op" and t.texte in ARITHMETIQUE or t.bas == "mod":
            if not _operande_avant(j, i) or (t.texte == "+" and _concatenation(j, i)):
                continue
            autre = ARITHMETIQUE[t.bas]
            ajoute("arithmetique", t.debut, t.fin, autre if t.bas != "mod" else "\\", f"{t.texte} -> {autre}")

    if l.pour is None:
        for i in rangs:
            t = j[i]
            m = re.fullmatch(r"(\d+)([%&]?)", t.texte)
            if t.genre == "nombre" and m and not (i and j[i - 1].texte == "#"):
                v = int(m.group(1))
                for autre in (v - 1, v + 1):
                    if autre >= 0:
                        ajoute("litteral", t.debut, t.fin, f"{autre}{m.group(2)}", f"{t.texte} -> {autre}{m.group(2)}")
    else:
        egal, a, pas = l.pour
        for debut, fin, quoi in ((egal + 1, a, "first"), (a + 1, pas if pas is not None else len(j), "last")):
            if fin <= debut:
                continue
            expr = code[j[debut].debut:j[fin - 1].fin]
            for signe in ("+", "-"):
                ajoute("borne", j[debut].debut, j[fin - 1].fin, f"{expr} {signe} 1", f"{quoi} value {expr} {signe} 1")

    for i in rangs:
        t = j[i]
        if t.texte == '""' and i + 1 < len(j) and j[i + 1].texte == "&" and i + 2 < len(j):
            ajoute("garde_null", t.debut, j[i + 2].debut, "", '"" & removed')
        elif t.bas == "isnull" and i + 1 < len(j) and j[i + 1].texte == "(":
            fin = _fermante(j, i + 1)
            if fin is not None:
                ajoute("garde_null", t.debut, j[fin].fin, "False", f"{code[t.debut:j[fin].fin]} -> False")

    sql = {s.lower(): s for s in SQL}
    for i in rangs:
        t = j[i]
        if t.bas in sql and i + 1 < len(j) and j[i + 1].texte == "(":
            for autre in SQL:
                if autre.lower() != t.bas:
                    ajoute("sql", t.debut, t.fin, autre, f"{t.texte} -> {autre}")

    for i in rangs:
        t = j[i]
        if t.bas in ("format$", "format") and i + 1 < len(j) and j[i + 1].texte == "(":
            fin = _fermante(j, i + 1)
            if fin is None:
                continue
            virgules = [k for k in range(i + 2, fin) if j[k].texte == "," and _profondeur(j, i + 1, k) == 1]
            if len(virgules) != 1 or fin != virgules[0] + 2 or j[virgules[0] + 1].genre != "chaine":
                continue
            s = j[virgules[0] + 1]
            ancien = s.texte[1:-1]
            nouveau = FORMATS.get(ancien.lower(), ancien[:-1])
            if nouveau != ancien:
                ajoute("format", s.debut, s.fin, f'"{nouveau}"', f'"{ancien}" -> "{nouveau}"')

    for a, b in l.instructions:
        if b == a + 3 and j[a].bas == "save" and j[a + 1].texte == "=" and j[a + 2].bas in ("true", "false"):
            autre = "True" if j[a + 2].bas == "false" else "False"
            ajoute("pasmaj", j[a + 2].debut, j[a + 2].fin, autre, f"Save = {j[a + 2].texte} -> {autre}")
    return out


def _profondeur(j, ouvrante, k):
    """The parenthesis depth of token `k` counted from the "(" at `ouvrante`."""
    p = 0
    for i in range(ouvrante, k):
        if j[i].texte == "(":
            p += 1
        elif j[i].texte == ")":
            p -= 1
    return p


def debut_du_code(lignes):
    """The rank of a form's first line of code: past the End of its
    description (0 for a module)."""
    if not lignes or not lignes[0].startswith("VERSION"):
        return 0
    profondeur = 0
    for n, l in enumerate(lignes):
        s = l.strip()
        if re.match(r"Begin\s", s):
            profondeur += 1
        elif s == "End":
            profondeur -= 1
            if profondeur == 0:
                return n + 1
    return len(lignes)


def mutants_du_fichier(nom, texte):
    """The mutants of a module or form's text (lines split at CR LF)."""
    lignes = texte.split("\r\n")
    code = debut_du_code(lignes)
    noms = Noms(lignes, code)
    # The form's description: each MaxLength off by one, each DataField
    # and RecordSource naming another field or table.
    controles = []  # the DataSource of each control open
    for n, l in enumerate(lignes[:code], 1):
        s = l.strip()
        if re.match(r"Begin\s", s):
            controles.append("")
        elif s == "End" and controles:
            controles.pop()
        elif (d := re.match(r'DataSource\s*=\s*"([^"]*)"', s)) and controles:
            controles[-1] = d[1]
        m = re.match(r"(\s*MaxLength\s*=\s*)(\d+)(\s*)$", l)
        if m:
            v = int(m.group(2))
            for rang, autre in enumerate((w for w in (v - 1, v + 1) if w >= 0), 1):
                yield Mutant("litteral", nom, n, rang, "", l, f"{m.group(1)}{autre}{m.group(3)}",
                             f"MaxLength {v} -> {autre}")
        for rang, (operateur, apres, quoi, _) in enumerate(noms_description(l, noms, controles[-1] if controles
                                                                            else ""), 1):
            yield Mutant(operateur, nom, n, rang, "", l, apres, quoi)
    routine = ""
    suivantes = {}
    prochaine = ""
    for n in range(len(lignes), code, -1):
        suivantes[n] = prochaine
        if lignes[n - 1].strip():
            prochaine = lignes[n - 1].strip()
    analyses = [None] * code + [Ligne(coupe_commentaire(l)) for l in lignes[code:]]
    routines = {a.entete.lower() for a in analyses if a is not None and a.genre == "entete"}
    for n, l in enumerate(lignes[code:], code + 1):
        analyse = analyses[n - 1]
        if analyse.genre == "entete":
            routine = analyse.entete
            for rang, (operateur, apres, quoi, autres) in enumerate(evenement(l, noms, routines), 1):
                yield Mutant(operateur, nom, n, rang, routine, l, apres, quoi, suivantes[n], autres)
            continue
        if analyse.genre == "fin_routine":
            routine = ""
            continue
        if not routine:
            continue
        rangs = {}
        vb = mutations_vb_ligne(l, noms, analyse.j) + ordre(n, lignes, analyses)
        for operateur, apres, quoi, autres in [(o, a, q, ()) for o, a, q in mutations_ligne(l)] + vb:
            if apres == l and not autres:
                continue
            rangs[operateur] = rangs.get(operateur, 0) + 1
            yield Mutant(operateur, nom, n, rangs[operateur], routine, l, apres, quoi, suivantes[n], autres)


def applique(texte, mutant):
    """The text with the mutant's line in place of the generated one."""
    lignes = texte.split("\r\n")
    if lignes[mutant.ligne - 1] != mutant.avant:
        raise ValueError(f"{mutant.nom}: line {mutant.ligne} is not {mutant.avant!r}")
    lignes[mutant.ligne - 1] = mutant.apres
    for n, avant, apres in mutant.autres:
        if lignes[n - 1] != avant:
            raise ValueError(f"{mutant.nom}: line {n} is not {avant!r}")
        lignes[n - 1] = apres
    return "\r\n".join(lignes)


def _routines(lignes, debut):
    """The routines of a code section: {name in lower case, no type suffix: its lines}."""
    out, nom = {}, None
    for l in lignes[debut:]:
        analyse = Ligne(coupe_commentaire(l))
        if analyse.genre == "entete":
            nom = analyse.entete.rstrip("$%&!#@").lower()
            out[nom] = []
        elif analyse.genre == "fin_routine":
            nom = None
        elif nom is not None:
            out[nom].append(l)
    return out


def _mots(lignes):
    """The names a routine's code uses, in lower case, no type suffix."""
    return {t.texte.rstrip("$%&!#@").lower() for l in lignes for t in jetons(coupe_commentaire(l)) if t.genre == "nom"}


def code_atteint(textes, premiere):
    """What of a project's code can ever run: the forms shown or loaded from
    the start-up form `premiere` on, and the routines an event of a form
    reached fires or a routine reached calls, as {(file in lower case,
    routine)} with the forms' files; `textes` maps each module and form
    file to its text."""
    formes, routines, controles = {}, {}, {}
    for fichier, texte in textes.items():
        lignes = texte.split("\r\n")
        debut = debut_du_code(lignes)
        f = fichier.lower()
        routines[f] = _routines(lignes, debut)
        if debut:
            noms = [m.group(1).lower() for l in lignes[:debut] if (m := re.match(r"\s*Begin\s+\S+\s+(\S+)", l))]
            formes[noms[0]] = f
            controles[f] = set(noms[1:]) | {"form", "mdiform"}
    modules = [f for f in routines if f not in controles]
    vues, formes_vues, pile = set(), set(), []

    def montre(f):
        if f in formes_vues:
            return
        formes_vues.add(f)
        for nom in routines[f]:
            if "_" in nom and nom.rsplit("_", 1)[0] in controles[f]:
                pile.append((f, nom))
    montre(premiere.lower())
    while pile:
        f, nom = pile.pop()
        if (f, nom) in vues:
            continue
        vues.add((f, nom))
        mots = _mots(routines[f][nom])
        for mot in mots:
            if mot in formes:
                montre(formes[mot])
            for g in [f] + modules:
                if mot in routines[g]:
                    pile.append((g, mot))
            for autre, g in formes.items():
                if autre in mots and g != f and mot in routines[g]:
                    pile.append((g, mot))
    return vues, formes_vues
