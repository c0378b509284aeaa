# The language of the generated Visual Basic: lines cut into statements,
# statements and expressions parsed into tuples, and each procedure laid
# flat with its blocks matched (If/ElseIf/Else, For/Next, Do/Loop,
# While/Wend, Select Case), so that GoTo, Resume and the error handlers
# jump by index.

import re

from vbvaleurs import Booleen, Entier



class ErreurSyntaxe(Exception):
    pass


# The constants Visual Basic 4 defines and Visual Basic 3 has not.
CONSTANTES_VB4 = {
    "vbokonly": 0, "vbokcancel": 1, "vbabortretryignore": 2, "vbyesnocancel": 3, "vbyesno": 4, "vbretrycancel": 5,
    "vbcritical": 16, "vbquestion": 32, "vbexclamation": 48, "vbinformation": 64, "vbdefaultbutton1": 0,
    "vbdefaultbutton2": 256, "vbdefaultbutton3": 512, "vbok": 1, "vbcancel": 2, "vbabort": 3, "vbretry": 4,
    "vbignore": 5, "vbyes": 6, "vbno": 7, "vbcrlf": "\r\n", "vbcr": "\r", "vblf": "\n", "vbtab": "\t",
    "vbnullstring": "", "vbtrue": -1, "vbfalse": 0,
}


def forme_vb4(toks):
    """What of a line's tokens is Visual Basic 4's alone (the Boolean type,
    the Err object, the vb constants), or None."""
    for i, (k, v) in enumerate(toks):
        if k != "nom":
            continue
        bas = v.lower()
        suivant = toks[i + 1] if i + 1 < len(toks) else None
        if bas == "as" and suivant is not None and suivant[1].lower() == "boolean":
            return "the type Boolean"
        if bas == "err" and suivant == ("op", "."):
            return "the Err object"
        if bas in CONSTANTES_VB4:
            return f"the constant {v}"
    return None


MOTS = {"and", "or", "not", "xor", "mod", "like", "is", "eqv", "imp", "to", "step", "then", "else",
        "as", "byval", "new", "in"}

_JETON = re.compile(r"""
    (?P<blanc>[ \t]+)
  | (?P<chaine>"(?:[^"]|"")*")
  | (?P<hexa>&[hH][0-9A-Fa-f]+&?)
  | (?P<nombre>(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?[%&!#@]?)
  | (?P<nom>[A-Za-z_\u00c0-\u00ff][A-Za-z0-9_\u00c0-\u00ff]*[$%&!#@]?)
  | (?P<op><>|<=|>=|[-+*/\\^&=<>(),.;:!#])
""", re.X)


def jetons(ligne, ou=""):
    out = []
    i = 0
    while i < len(ligne):
        m = _JETON.match(ligne, i)
        if not m:
            raise ErreurSyntaxe(f"{ou}: character {ligne[i]!r} not understood in: {ligne}")
        i = m.end()
        k = m.lastgroup
        t = m.group()
        if k == "blanc":
            continue
        if k == "chaine":
            out.append(("chaine", t[1:-1].replace('""', '"')))
        elif k == "hexa":
            out.append(("nombre", float(int(t[2:].rstrip("&"), 16))))
        elif k == "nombre":
            suffixe = t[-1] if t[-1] in "%&!#@" else ""
            corps = t[:-1] if suffixe else t
            if ("." in corps or "e" in corps.lower() or (suffixe and suffixe in "!#@")) and suffixe != "%":
                v = float(corps)
            else:
                # A whole literal is an Integer within its range, else a
                # Long, else a Double: 200 * 200 is Integer arithmetic.
                n = int(corps)
                v = Entier(n) if n <= 32767 and suffixe != "&" else n if n <= 2147483647 else float(n)
            out.append(("nombre", v))
        elif k == "nom":
            if t.lower() == "rem":
                break
            out.append(("nom", t))
        else:
            if t == "'":
                break
            out.append(("op", t))
    return out


def coupe_commentaire(ligne):
    """The line without its ' comment (quotes inside strings kept)."""
    dans = False
    for i, c in enumerate(ligne):
        if c == '"':
            dans = not dans
        elif c == "'" and not dans:
            return ligne[:i]
    return ligne


def coupe_instructions(ligne):
    """The statements of a line separated by ':' outside strings."""
    parts, dans, debut = [], False, 0
    for i, c in enumerate(ligne):
        if c == '"':
            dans = not dans
        elif c == ":" and not dans:
            parts.append(ligne[debut:i])
            debut = i + 1
    parts.append(ligne[debut:])
    return parts


# Every name seen, by its text: the interpreter asks for the same few
# names again at each statement it runs.
NUS = {}


def nu(nom):
    """A name without its type suffix, in lower case: VB's identity of it."""
    try:
        return NUS[nom]
    except KeyError:
        k = NUS[nom] = nom.rstrip("$%&!#@").lower()
        return k


def suffixe(nom):
    return nom[-1] if nom and nom[-1] in "$%&!#@" else ""


TYPES_SUFFIXE = {"$": "string", "%": "integer", "&": "long", "!": "single", "#": "double", "@": "currency"}


class Analyseur:
    """Expressions (precedence of VB) and statements of one line's tokens."""

    def __init__(self, toks, ou):
        self.t = toks
        self.i = 0
        self.ou = ou

    def voit(self, *valeurs):
        if self.i >= len(self.t):
            return False
        k, v = self.t[self.i]
        return (k == "op" and v in valeurs) or (k == "nom" and v.lower() in valeurs)

    def prend(self, *valeurs):
        if self.voit(*valeurs):
            self.i += 1
            return True
        return False

    def attend(self, v):
        if not self.prend(v):
            raise ErreurSyntaxe(f"{self.ou}: '{v}' expected at {self.reste()}")

    def fini(self):
        return self.i >= len(self.t)

    def reste(self):
        return " ".join(str(v) for _, v in self.t[self.i:]) or "end of line"

    # ---- expressions ----
    def expr(self):
        return self.binaire(0)

    NIVEAUX = [("imp",), ("eqv",), ("xor",), ("or",), ("and",)]

    def binaire(self, n):
        if n < len(self.NIVEAUX):
            g = self.binaire(n + 1)
            while self.voit(*self.NIVEAUX[n]):
                op = self.t[self.i][1].lower()
                self.i += 1
                g = ("bin", op, g, self.binaire(n + 1))
            return g
        return self.non()

    def non(self):
        if self.prend("not"):
            return ("non", self.non())
        return self.comparaison()

    def comparaison(self):
        g = self.concat()
        while self.voit("=", "<>", "<", ">", "<=", ">=", "like", "is"):
            op = self.t[self.i][1].lower()
            self.i += 1
            g = ("bin", op, g, self.concat())
        return g

    def concat(self):
        g = self.addition()
        while self.voit("&"):
            self.i += 1
            g = ("bin", "&", g, self.addition())
        return g

    def addition(self):
        g = self.modulo()
        while self.voit("+", "-"):
            op = self.t[self.i][1]
            self.i += 1
            g = ("bin", op, g, self.modulo())
        return g

    def modulo(self):
        g = self.divent()
        while self.voit("mod"):
            self.i += 1
            g = ("bin", "mod", g, self.divent())
        return g

    def divent(self):
        g = self.produit()
        while self.voit("\\"):
            self.i += 1
            g = ("bin", "\\", g, self.produit())
        return g

    def produit(self):
        g = self.unaire()
        while self.voit("*", "/"):
            op = self.t[self.i][1]
            self.i += 1
            g = ("bin", op, g, self.unaire())
        return g

    def unaire(self):
        if self.prend("-"):
            return ("neg", self.unaire())
        if self.prend("+"):
            return self.unaire()
        return self.puissance()

    def puissance(self):
        g = self.primaire()
        while self.prend("^"):
            g = ("bin", "^", g, self.primaire())
        return g

    def primaire(self):
        if self.fini():
            raise ErreurSyntaxe(f"{self.ou}: expression expected")
        k, v = self.t[self.i]
        if k == "nombre":
            self.i += 1
            return ("const", v)
        if k == "chaine":
            self.i += 1
            return ("const", v)
        if k == "op" and v == "(":
            self.i += 1
            e = self.expr()
            self.attend(")")
            return ("paren", e)
        if k == "op" and v == ".":
            # A member of the With object: not written by the generator.
            raise ErreurSyntaxe(f"{self.ou}: '.' without an object")
        if k == "nom":
            if v.lower() in ("true", "false"):
                # Booleans in VB 4 (CStr(True) is "True", "Vrai" in French),
                # whose VB 3 reading as the Integers -1 and 0 CStr keeps.
                self.i += 1
                return ("const", Booleen(v.lower() == "true"))
            if v.lower() == "null":
                self.i += 1
                return ("null",)
            return self.chaine_postfixe()
        raise ErreurSyntaxe(f"{self.ou}: unexpected {v!r}")

    def chaine_postfixe(self, instruction=False):
        """name(args).member(args)...: a list of segments."""
        k, v = self.t[self.i]
        self.i += 1
        segs = [("nom", v)]
        while not self.fini():
            if self.voit("("):
                debut = self.i
                self.i += 1
                args = self.liste_args(")")
                self.attend(")")
                if instruction and not self.voit(".", "(", "=") and not self.fini():
                    # `MsgBox ("x"), 48`: the parenthesis opens the arguments.
                    self.i = debut
                    break
                segs.append(("args", args))
            elif self.voit(".", "!"):
                bang = self.t[self.i][1] == "!"
                self.i += 1
                k2, v2 = self.t[self.i]
                self.i += 1
                segs.append(("args", [("const", v2)]) if bang else ("membre", v2))
            else:
                break
        return ("chaine", segs)

    def liste_args(self, fin):
        args = []
        if self.voit(fin):
            return args
        while True:
            if self.voit(","):
                args.append(("manque",))
            else:
                args.append(self.expr())
            if not self.prend(","):
                break
        return args


def analyse_instruction(toks, ou):
    """One statement (a tuple), or a list of them for a one-line If."""
    a = Analyseur(toks, ou)
    k, v = toks[0]
    m = v.lower() if k == "nom" else v

    def reste_expr():
        e = a.expr()
        if not a.fini():
            raise ErreurSyntaxe(f"{ou}: unexpected {a.reste()}")
        return e

    if m in ("dim", "static", "global", "public", "private", "redim"):
        a.i += 1
        decls = []
        while not a.fini():
            nom = a.t[a.i][1]
            a.i += 1
            taille = None
            if a.prend("("):
                taille = a.liste_args(")")
                a.attend(")")
            typ = TYPES_SUFFIXE.get(suffixe(nom), "variant")
            if a.prend("as"):
                a.prend("new")
                typ = a.t[a.i][1].lower()
                a.i += 1
                if a.prend("*"):
                    a.i += 1
            decls.append((nom, typ, taille))
            a.prend(",")
        return ("dim", m, decls)
    if m == "const":
        a.i += 1
        out = []
        while not a.fini():
            nom = a.t[a.i][1]
            a.i += 1
            a.attend("=")
            out.append(("const_decl", nom, a.binaire(0)))
            a.prend(",")
        return out
    if m == "if":
        a.i += 1
        cond = a.expr()
        if a.prend("then"):
            if a.fini():
                return ("if", cond)
            # One-line If: laid out as a block.
            reste = a.t[a.i:]
            alors, sinon, courant = [], None, []
            for tok in reste:
                if tok[0] == "nom" and tok[1].lower() == "else" and sinon is None:
                    alors.append(courant)
                    courant = []
                    sinon = []
                elif tok == ("op", ":"):
                    (sinon if sinon is not None else alors).append(courant)
                    courant = []
                else:
                    courant.append(tok)
            (sinon if sinon is not None else alors).append(courant)

            def instrs(groupes):
                out = []
                for g in groupes:
                    if not g:
                        continue
                    if len(g) == 1 and g[0][0] == "nombre":
                        g = [("nom", "GoTo"), ("nom", str(int(g[0][1])))]
                    r = analyse_instruction(g, ou)
                    out += r if isinstance(r, list) else [r]
                return out
            out = [("if", cond)] + instrs(alors)
            if sinon is not None:
                out += [("else",)] + instrs(sinon)
            return out + [("endif",)]
        if a.prend("goto"):
            return [("if", cond), ("goto", a.t[a.i][1]), ("endif",)]
        raise ErreurSyntaxe(f"{ou}: Then expected")
    if m == "elseif":
        a.i += 1
        cond = a.expr()
        a.attend("then")
        return ("elseif", cond)
    if m == "else":
        return ("else",)
    if m == "end":
        if len(toks) == 1:
            return ("end",)
        w = toks[1][1].lower()
        return {"if": ("endif",), "select": ("endselect",), "sub": ("endproc",), "function": ("endproc",),
                "with": ("endwith",)}[w]
    if m == "for":
        a.i += 1
        var = a.t[a.i][1]
        a.i += 1
        a.attend("=")
        debut = a.expr()
        a.attend("to")
        fin = a.expr()
        pas = a.expr() if a.prend("step") else ("const", 1)
        return ("for", var, debut, fin, pas)
    if m == "next":
        return ("next",)
    if m == "do":
        a.i += 1
        if a.fini():
            return ("do", None, None)
        w = a.t[a.i][1].lower()
        a.i += 1
        return ("do", w, reste_expr())
    if m == "loop":
        a.i += 1
        if a.fini():
            return ("loop", None, None)
        w = a.t[a.i][1].lower()
        a.i += 1
        return ("loop", w, reste_expr())
    if m == "while":
        a.i += 1
        return ("do", "while", reste_expr())
    if m == "wend":
        return ("loop", None, None)
    if m == "select":
        a.i += 2
        return ("select", reste_expr())
    if m == "case":
        a.i += 1
        if a.prend("else"):
            return ("case", None)
        tests = []
        while True:
            if a.prend("is"):
                op = a.t[a.i][1]
                a.i += 1
                tests.append(("is", op, a.concat()))
            else:
                e = a.expr()
                if a.prend("to"):
                    tests.append(("to", e, a.expr()))
                else:
                    tests.append(("eq", e))
            if not a.prend(","):
                break
        return ("case", tests)
    if m in ("goto",):
        return ("goto", toks[1][1] if toks[1][0] == "nom" else str(int(toks[1][1])))
    if m == "on" and len(toks) > 1 and toks[1][1].lower() == "error":
        if toks[2][1].lower() == "resume":
            return ("onerror", "next", None)
        cible = toks[3][1]
        if toks[3][0] == "nombre" and int(cible) == 0:
            return ("onerror", "zero", None)
        return ("onerror", "goto", str(cible) if toks[3][0] == "nom" else str(int(cible)))
    if m == "resume":
        if len(toks) == 1:
            return ("resume", None)
        if toks[1][0] == "nom" and toks[1][1].lower() == "next":
            return ("resume", "next")
        return ("resume", toks[1][1] if toks[1][0] == "nom" else str(int(toks[1][1])))
    if m == "exit":
        return ("exit", toks[1][1].lower())
    if m == "call":
        a.i += 1
        c = a.chaine_postfixe()
        return ("appel", c, [])
    if m == "set" or m == "let":
        toks = toks[1:]
        a = Analyseur(toks, ou)
    if m == "open":
        # Open <file> For Input|Output|Append As [#]<n>
        fin = next(i for i, t in enumerate(toks) if t[0] == "nom" and t[1].lower() == "for")
        fichier = Analyseur(toks[1:fin], ou).expr()
        mode = toks[fin + 1][1].lower()
        reste = [t for t in toks[fin + 2:] if t != ("op", "#") and not (t[0] == "nom" and t[1].lower() == "as")]
        return ("open", fichier, mode, Analyseur(reste, ou).expr())
    if m == "close":
        reste = [t for t in toks[1:] if t != ("op", "#")]
        return ("close", Analyseur(reste, ou).liste_args(None) if reste else [])
    if m == "print" and len(toks) > 1 and toks[1] == ("op", "#"):
        a.i = 2
        n = a.expr()
        a.attend(",")
        morceaux = []
        while not a.fini():
            morceaux.append(a.expr())
            if not a.prend(";", ","):
                break
        return ("print", n, morceaux)
    if m == "line" and len(toks) > 2 and toks[1][1].lower() == "input":
        a.i = 3
        n = a.expr()
        a.attend(",")
        return ("lineinput", n, a.chaine_postfixe())
    if m in ("print", "write", "input"):
        return ("fichier", m)
    if m == "with":
        raise ErreurSyntaxe(f"{ou}: With is not written by the generator")
    # An assignment or a call.
    if toks[0][0] != "nom":
        raise ErreurSyntaxe(f"{ou}: statement expected at {v!r}")
    cible = a.chaine_postfixe(instruction=True)
    if a.prend("="):
        return ("affecte", cible, reste_expr())
    args = [] if a.fini() else a.liste_args(None)
    if not a.fini():
        raise ErreurSyntaxe(f"{ou}: unexpected {a.reste()}")
    return ("appel", cible, args)


class Procedure:
    def __init__(self, nom, genre, params, module, ligne):
        self.nom = nom
        self.genre = genre  # "sub" or "function"
        self.params = params  # [(name, byval, type, optional)]
        self.module = module
        self.ligne = ligne
        self.instrs = []  # (statement, line number)
        self.etiquettes = {}
        self.sauts = {}

    def apparie(self):
        """Matches the blocks: each If to its ElseIf/Else/End If, each loop
        to its end, each Select to its Cases."""
        pile = []
        for i, (ins, ligne) in enumerate(self.instrs):
            k = ins[0]
            if k in ("if", "for", "do", "select"):
                pile.append((k, i, []))
            elif k in ("elseif", "else", "case"):
                if not pile or pile[-1][0] not in ("if", "select"):
                    raise ErreurSyntaxe(f"{self.module}: line {ligne}: {k} outside a block")
                pile[-1][2].append(i)
            elif k in ("endif", "next", "loop", "endselect"):
                attendu = {"endif": "if", "next": "for", "loop": "do", "endselect": "select"}[k]
                if not pile or pile[-1][0] != attendu:
                    raise ErreurSyntaxe(f"{self.module}: line {ligne}: {k} without {attendu}")
                _, debut, branches = pile.pop()
                self.sauts[debut] = (branches, i)
                for b in branches:
                    self.sauts[b] = (debut, i)
                self.sauts[i] = (debut, None)
        if pile:
            raise ErreurSyntaxe(f"{self.module}: {self.nom}: block {pile[-1][0]} never closed")

    def fin_boucle(self, i, genre):
        """The end of the innermost loop `genre` ('for' or 'do') around i."""
        meilleur = None
        for debut, val in self.sauts.items():
            if isinstance(val[0], list) and self.instrs[debut][0][0] == genre and debut < i < val[1]:
                if meilleur is None or debut > meilleur[0]:
                    meilleur = (debut, val[1])
        if meilleur is None:
            raise ErreurSyntaxe(f"{self.module}: Exit {genre} outside a loop")
        return meilleur[1]


def analyse_params(toks, ou):
    params = []
    a = Analyseur(toks, ou)
    while not a.fini():
        optionnel = a.prend("optional")
        byval = a.prend("byval")
        a.prend("byref")
        nom = a.t[a.i][1]
        a.i += 1
        if a.prend("("):
            a.attend(")")
        typ = TYPES_SUFFIXE.get(suffixe(nom), "variant")
        if a.prend("as"):
            typ = a.t[a.i][1].lower()
            a.i += 1
        params.append((nom, byval, typ, optionnel))
        a.prend(",")
    return params


_ENTETE = re.compile(r"^\s*(?:(?:public|private|static)\s+)*(sub|function)\s+([^\s(]+)\s*(?:\((.*)\))?\s*(?:as\s+(\w+))?\s*$",
                     re.I)
_ETIQUETTE = re.compile(r"^\s*([A-Za-z_\u00c0-\u00ff][\w\u00c0-\u00ff]*|\d+)\s*:\s*$")


def analyse_code(lignes, module, premiere, version):
    """The declarations and procedures of a code section: (declarations,
    {name: Procedure}). `lignes` are the code's lines, numbered from
    `premiere` in the file."""
    decls = []
    procs = {}
    courante = None
    pile_cond = []  # #If: is the branch kept
    for n, brute in enumerate(lignes, premiere):
        ou = f"{module}: line {n}"
        s = coupe_commentaire(brute).rstrip()
        st = s.strip()
        if not st:
            continue

        bas = st.lower()
        if bas.startswith("#if"):
            cond = bas[3:].replace("then", "").strip()
            pile_cond.append((cond == "win32") == (version == "432"))
            continue
        if bas.startswith("#else"):
            pile_cond[-1] = not pile_cond[-1]
            continue
        if bas.startswith("#end if"):
            pile_cond.pop()
            continue
        if pile_cond and not all(pile_cond):
            continue
        if version == "300":
            vb4 = forme_vb4(jetons(st, ou))
            if vb4:
                raise ErreurSyntaxe(f"{ou}: {vb4} is Visual Basic 4's; Visual Basic 3 refuses it")
        if bas.startswith("rem ") or bas == "rem" or bas.startswith("attribute ") or bas.startswith("option ") \
                or bas.startswith("declare ") or bas.startswith("deftype"):
            continue
        if courante is None:
            m = _ENTETE.match(st)
            if m:
                nom = m.group(2)
                params = analyse_params(jetons(m.group(3) or "", ou), ou)
                courante = Procedure(nom, m.group(1).lower(), params, module, n)
                if m.group(4):
                    courante.type_retour = m.group(4).lower()
                else:
                    courante.type_retour = TYPES_SUFFIXE.get(suffixe(nom), "variant")
                if nu(nom) in procs:
                    raise ErreurSyntaxe(f"{ou}: {nom} defined twice")
                procs[nu(nom)] = courante
                continue
            toks = jetons(st, ou)
            if toks:
                r = analyse_instruction(toks, ou)
                decls += r if isinstance(r, list) else [r]
            continue
        m = _ETIQUETTE.match(st)
        if m and m.group(1).lower() not in ("else",):
            courante.etiquettes[m.group(1).lower()] = len(courante.instrs)
            continue
        # A label before statements: "Label: statement".
        m = re.match(r"^\s*([A-Za-z_][\w]*):\s+(\S.*)$", st)
        if m and m.group(1).lower() not in MOTS and m.group(1).lower() not in ("else", "rem"):
            courante.etiquettes[m.group(1).lower()] = len(courante.instrs)
            st = m.group(2)
        for morceau in ([st] if re.match(r"^\s*if\b", st, re.I) else coupe_instructions(st)):
            toks = jetons(morceau, ou)
            if not toks:
                continue
            r = analyse_instruction(toks, ou)
            for ins in (r if isinstance(r, list) else [r]):
                if ins[0] == "endproc":
                    courante.instrs.append((("exitproc",), n))
                    courante.apparie()
                    courante = None
                    break
                courante.instrs.append((ins, n))
            if courante is None:
                break
    if courante is not None:
        raise ErreurSyntaxe(f"{module}: {courante.nom} has no End")
    return decls, procs
