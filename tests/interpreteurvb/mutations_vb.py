# The mistakes a Visual Basic programmer makes that the operators of
# mutations.py never make, each read from the text of a generated form:
#   nom        a field, table, control or DataField name swapped for
#              another the same form names in the same place (the next one)
#   position   a move, Refresh, Requery or Bookmark = LastModified of a
#              Data control replaced by another on the same control
#   ordre      a statement moved after the next one when one writes what
#              the other reads or writes, or a call names what the other does
#   evenement  an event handler's event changed (Click and DblClick, Change
#              to Click, Load and Activate, GotFocus and LostFocus)
#   message    a message's text changed (its last character dropped)
# Each yields (operator, the line as it becomes, the change, the other
# lines changed as (line, before, after)), as mutations.py's do.

import re

from vblangage import coupe_commentaire

OPERATEURS_VB = ("nom", "position", "ordre", "evenement", "message")

# Each event and the one a slip writes instead: the same arguments, so
# that Visual Basic still loads the form.
EVENEMENTS = {"click": "DblClick", "dblclick": "Click", "change": "Click", "load": "Activate",
              "activate": "Load", "gotfocus": "LostFocus", "lostfocus": "GotFocus"}

# What moves a Data control's current record, as it is written, and the
# two a slip writes instead of each.
POSITIONS = {
    "refresh": ("{d}.Refresh", ("requery", "movenext")),
    "requery": ("{d}.Recordset.Requery", ("refresh", "movefirst")),
    "movefirst": ("{d}.Recordset.MoveFirst", ("movelast", "refresh")),
    "movelast": ("{d}.Recordset.MoveLast", ("movefirst", "bookmark")),
    "movenext": ("{d}.Recordset.MoveNext", ("moveprevious", "movelast")),
    "moveprevious": ("{d}.Recordset.MovePrevious", ("movenext", "movefirst")),
    "bookmark": ("{d}.Recordset.Bookmark = {d}.Recordset.LastModified", ("movelast", "refresh")),
}
_POSITION = re.compile(r"(\w+)\.(?:(Refresh)|Recordset\.(Requery|MoveFirst|MoveLast|MoveNext|MovePrevious)"
                       r"|Recordset\.(Bookmark) = \1\.Recordset\.LastModified)", re.I)

# Words of the language, not names of the program.
MOTS_VB = {"true", "false", "null", "empty", "nothing", "me", "chr$", "trim$", "ucase$", "lcase$", "len", "mid$",
           "left$", "right$", "str$", "val", "instr", "isnull", "isnumeric", "isdate", "cstr", "cint", "clng",
           "csng", "cdbl", "ccur", "cvdate", "format$", "error$", "err", "msgbox", "doevents", "string$", "abs"}

_CHAINE = re.compile(r'"((?:[^"]|"")*)"')
_DE = re.compile(r"\bfrom\s+\[?([^\W\d]\w*)\]?", re.I)
_COLONNE = re.compile(r"\[?([^\W\d]\w*)\]?\s*(?:=|<>|<=|>=|<|>)\s*$")
_CHAMP = re.compile(r"\b(?:recordset|fields)\s*\(\s*$", re.I)
_TABLE_AFFECTEE = re.compile(r"\b(?:RecordSource|NomTable\$)\s*=\s*$", re.I)


def _suivant(noms, nom):
    """The name after `nom` in `noms` (the first after the last), compared
    without regard to case; None when `noms` holds no other."""
    bas = [n.lower() for n in noms]
    if nom.lower() not in bas or len(noms) < 2:
        return None
    return noms[(bas.index(nom.lower()) + 1) % len(noms)]


def _ajoute(liste, nom):
    if nom.lower() not in (n.lower() for n in liste):
        liste.append(nom)


class Noms:
    """What a form names, in the order it first names them: its controls by
    class, the fields each Data control's inputs are bound to, every field
    and every table."""

    def __init__(self, lignes, debut_code):
        self.classes = {}  # control (lower case) -> its class
        self.par_classe = {}  # class -> its controls
        self.liees = {}  # Data control (lower case) -> fields bound to it
        self.champs, self.tables = [], []
        pile = []
        for l in lignes[:debut_code]:
            s = l.strip()
            if m := re.match(r"Begin\s+(\S+)\s+(\S+)", s):
                if pile:
                    classe = m[1].lower()
                    self.classes.setdefault(m[2].lower(), classe)
                    _ajoute(self.par_classe.setdefault(classe, []), m[2])
                pile.append({})
            elif s == "End" and pile:
                props = pile.pop()
                if "datafield" in props:
                    _ajoute(self.liees.setdefault(props.get("datasource", "").lower(), []), props["datafield"])
                    _ajoute(self.champs, props["datafield"])
                if re.fullmatch(r"[^\W\d]\w*", props.get("recordsource", "")):
                    _ajoute(self.tables, props["recordsource"])
            elif (m := re.match(r'(\w+)\s*=\s*"([^"]*)"', s)) and pile:
                pile[-1][m[1].lower()] = m[2]
        for l in lignes[debut_code:]:
            code = coupe_commentaire(l)
            for c in _CHAINE.finditer(code):
                avant = code[:c.start()]
                if _CHAMP.search(avant):
                    _ajoute(self.champs, c[1])
                elif _TABLE_AFFECTEE.search(avant) and re.fullmatch(r"[^\W\d]\w*", c[1]):
                    _ajoute(self.tables, c[1])
                for t in _DE.finditer(c[1]):
                    _ajoute(self.tables, t[1])
                if col := _COLONNE.search(c[1]):
                    _ajoute(self.champs, col[1])

    def controle(self, nom):
        """Another control of the same class as `nom`, or None."""
        classe = self.classes.get(nom.lower())
        return _suivant(self.par_classe.get(classe, []), nom) if classe else None

    def donnees(self, nom):
        return self.classes.get(nom.lower(), "").endswith("data")


def noms_description(l, noms, donnees):
    """The mutants of a line of a form's description: a DataField bound to
    another field of its Data control's, a RecordSource naming another
    table. `donnees` is the control's DataSource."""
    m = re.match(r'(\s*(DataField|RecordSource)\s*=\s*")([^"]*)(".*)$', l)
    if not m:
        return []
    if m[2].lower() == "datafield":
        autre = _suivant(noms.liees.get(donnees.lower(), []), m[3]) or _suivant(noms.champs, m[3])
    else:
        autre = _suivant(noms.tables, m[3])
    return [("nom", f"{m[1]}{autre}{m[4]}", f"{m[2]} {m[3]} -> {autre}", ())] if autre else []


def mutations_vb_ligne(texte, noms, jetons):
    """The mutants of a line of code: names swapped, a move replaced, a
    message changed."""
    code = coupe_commentaire(texte)
    suite = texte[len(code):]
    out = []

    def ajoute(operateur, debut, fin, nouveau, quoi):
        out.append((operateur, code[:debut] + nouveau + code[fin:] + suite, quoi, ()))

    # Names swapped.
    colonnes = [c for x in _CHAINE.finditer(code) if (c := _COLONNE.search(x[1]))]
    colonnes = [c[1] for c in colonnes]
    vus = set()  # a control named twice on a line is swapped once
    for i, t in enumerate(jetons):
        if t.genre == "nom" and not (i and jetons[i - 1].texte == ".") and t.bas not in vus:
            vus.add(t.bas)
            autre = noms.controle(t.texte)
            if autre:
                ajoute("nom", t.debut, t.fin, autre, f"control {t.texte} -> {autre}")
        elif t.genre == "chaine":
            contenu = t.texte[1:-1]
            avant = code[:t.debut]
            if _CHAMP.search(avant):
                autre = _suivant(noms.champs, contenu)
                if autre:
                    ajoute("nom", t.debut, t.fin, f'"{autre}"', f"field {contenu} -> {autre}")
                continue
            if _TABLE_AFFECTEE.search(avant):
                autre = _suivant(noms.tables, contenu)
                if autre:
                    ajoute("nom", t.debut, t.fin, f'"{autre}"', f"table {contenu} -> {autre}")
                continue
            for x in _DE.finditer(contenu):
                autre = _suivant(noms.tables, x[1])
                if autre:
                    debut = t.debut + 1 + x.start(1)
                    ajoute("nom", debut, debut + len(x[1]), autre, f"table {x[1]} -> {autre}")
            if col := _COLONNE.search(contenu):
                autre = _suivant(colonnes, col[1]) or _suivant(noms.champs, col[1])
                if autre:
                    debut = t.debut + 1 + col.start(1)
                    ajoute("nom", debut, debut + len(col[1]), autre, f"column {col[1]} -> {autre}")
    # A move replaced.
    p = _POSITION.fullmatch(code.strip())
    if p and noms.donnees(p[1]):
        marge = code[:len(code) - len(code.lstrip())]
        for autre in POSITIONS[next(g for g in p.groups()[1:] if g).lower()][1]:
            nouveau = POSITIONS[autre][0].format(d=p[1])
            out.append(("position", marge + nouveau + suite, f"{code.strip()} -> {nouveau}", ()))
    # A message changed.
    if any(t.bas == "msgbox" for t in jetons) or re.match(r"\s*msg\$\s*=", code, re.I):
        for t in jetons:
            contenu = t.texte[1:-1]
            if t.genre == "chaine" and contenu.strip():
                ajoute("message", t.debut, t.fin, f'"{contenu[:-1]}"', f'"{contenu}" -> "{contenu[:-1]}"')
    return out


def evenement(texte, noms, routines):
    """The mutant of the header of a handler of an event of the form or one
    of its controls: its event changed, unless the form has a routine of
    that name already."""
    m = re.match(r"(\s*(?:Private\s+)?Sub\s+)(\w+)_(\w+)(\s*\(.*|\s*)$", texte, re.I)
    if not m or m[3].lower() not in EVENEMENTS or not (m[2].lower() in noms.classes
                                                       or m[2].lower() in ("form", "mdiform")):
        return []
    nouveau = f"{m[2]}_{EVENEMENTS[m[3].lower()]}"
    if nouveau.lower() in routines:
        return []
    return [("evenement", f"{m[1]}{nouveau}{m[4]}", f"{m[2]}_{m[3]} -> {nouveau}", ())]


def _chemins(jetons):
    """What tokens read: each name, with the members after it when it is
    an object's ("texte1.text", "ville.recordset.bookmark"), in lower
    case, VB's own words and functions left out."""
    out, i = set(), 0
    while i < len(jetons):
        t = jetons[i]
        if t.genre == "nom" and t.bas not in MOTS_VB and not (i and jetons[i - 1].texte == "."):
            chemin = [t.bas]
            while i + 2 < len(jetons) and jetons[i + 1].texte == "." and jetons[i + 2].genre == "nom":
                i += 2
                chemin.append(jetons[i].bas)
            out.add(".".join(chemin))
        i += 1
    return out


def _effet(analyse):
    """What a statement writes and reads, as paths (_chemins): an
    assignment writes its target; a method of an object writes the
    object; a call of a routine may write anything it names (None)."""
    j = analyse.j
    p = 0
    for i, t in enumerate(j):
        if t.texte == "(":
            p += 1
        elif t.texte == ")":
            p -= 1
        elif t.texte == "=" and p == 0 and i:
            debut = 1 if j[0].bas in ("set", "let") else 0
            cible = _chemins(j[debut:i])
            cible = max(cible, key=len) if cible else None
            return ({cible} if cible else set()), _chemins(j[i + 1:]) | (_chemins(j[debut:i]) - {cible})
    lus = _chemins(j)
    objet = next(iter(_chemins(j[:1])), "") if len(j) > 2 and j[1].texte == "." else ""
    if objet:
        # obj.Method args: the object changed, its arguments read.
        return {objet.rsplit(".", 1)[0]}, lus
    return None, lus


def _objets(chemins):
    """The variables and objects paths start with: a property set may
    change what another of the same object gives (Col and Text)."""
    return {c.split(".")[0] for c in chemins}


def _dependantes(a, b):
    """Whether the order of two statements may matter: one writes a
    variable or object the other reads or writes, or a call of a routine
    names what the other does."""
    (ea, la), (eb, lb) = _effet(a), _effet(b)
    if ea is None or eb is None:
        return bool(_objets((ea or set()) | la) & _objets((eb or set()) | lb))
    return bool(_objets(ea) & _objets(eb | lb) or _objets(eb) & _objets(la))


def ordre(n, lignes, analyses):
    """The mutant that moves the statement of line `n` (1-based) after the
    next line's: both single statements at the same indentation, the order
    of which may matter (_dependantes)."""
    if n >= len(lignes):
        return []
    a, b = lignes[n - 1], lignes[n]
    marge = lambda l: l[:len(l) - len(l.lstrip())]  # noqa: E731
    for l, x in ((a, analyses[n - 1]), (b, analyses[n])):
        if x is None or x.genre != "instruction" or x.retirables != [(0, len(x.code))]:
            return []
    if marge(a) != marge(b) or a.strip() == b.strip() or not _dependantes(analyses[n - 1], analyses[n]):
        return []
    return [("ordre", b, f"{a.strip()!r} moved after {b.strip()!r}", ((n + 1, b, a),))]
