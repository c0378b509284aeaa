# The logical model of a generated project as the stories read it
# (modele.json, written beside the project by the test that generates it,
# or the driver's reading of the .MLD the project was generated from),
# and the values a story types in each column: what it types, what the
# base must then hold, what the form must show again. Everything a story
# expects comes from here and from what it typed, never from the generated
# code.

import datetime
import json
import math
import os
import re
import struct
import subprocess

from vbdao import MOTS_RESERVES_JET
from vbvaleurs import Booleen, DateVB, Monnaie, Simple, locale, saisie_locale, vers_texte


def reel(v):
    """A number as a Single column holds it."""
    return struct.unpack("<f", struct.pack("<f", v))[0]


def chiffres_reel(v):
    """The fewest significant digits that read back as the same Single."""
    s = reel(v)
    for n in range(1, 10):
        t = "%.*g" % (n, s)
        # Rounded up past the largest Single, a text reads as none.
        if abs(float(t)) <= 3.4028235e38 and reel(float(t)) == s:
            return float(t)
    return s


def chiffres(texte):
    """The significant digits of a number's text."""
    mantisse = texte.upper().split("E")[0]
    return len(re.sub(r"[^0-9]", "", mantisse).lstrip("0").rstrip("0") or "0")


def double_texte(v, version4=True):
    """A Double as DoubleTexte$ shows it: CStr's 15 digits when they read
    back as it; else the fewest digits, 16 then 17, that do (of a run of
    such texts side by side, the middle one), in Str$'s notation (an
    exponent where Str$ writes one), the locale's decimal separator."""
    cstr = vers_texte(v, version4)
    try:
        if nombre_lu(cstr) == v:
            return cstr
    except (ValueError, OverflowError):
        pass
    a = abs(v)
    exposant = "E" in vers_texte(a, version4).upper()
    for n in (16, 17):
        mantisse, _, e = ("%.*e" % (n - 1, a)).partition("e")
        j = int(mantisse.replace(".", ""))
        puissance = int(e) - n + 1
        relu = lambda k: k > 0 and float(f"{k}e{puissance}") == a  # noqa: E731
        trouve = next((j + d for d in (0, 1, -1, 2, -2, 3, -3) if relu(j + d)), None)
        if trouve is None:
            continue
        bas = haut = trouve
        while relu(bas - 1):
            bas -= 1
        while relu(haut + 1):
            haut += 1
        chiffres_ = str((bas + haut) // 2)
        while chiffres_.endswith("0"):
            chiffres_, puissance = chiffres_[:-1], puissance + 1
        if exposant:
            p = puissance + len(chiffres_) - 1
            t = f"{chiffres_[0]}.{chiffres_[1:]}E{'-' if p < 0 else '+'}{abs(p):02d}"
        else:
            p = len(chiffres_) + puissance
            t = f"{chiffres_[:p]}.{chiffres_[p:]}" if p > 0 else "0." + "0" * -p + chiffres_
        return ("-" if v < 0 else "") + t.replace(".", locale().decimale)
    return cstr


def nombre_tape(texte):
    """A number as the user types it, written with "." before decimals:
    as the running locale writes it ("0,7" in French). Every number a
    story types goes through here."""
    return saisie_locale(texte, locale())


def nombre_lu(texte):
    """A number the form shows, as the running locale writes it."""
    return float(texte.replace(locale().decimale, "."))


def ecrit_comme_cstr(texte, valeur):
    """Whether the text of the number `valeur` is written as CStr writes
    one: a minus for a negative alone, a digit before the locale's decimal
    sign, an exponent of two digits or more after its sign."""
    d = re.escape(locale().decimale)
    signe = "-" if valeur < 0 else ""
    return re.fullmatch(rf"{signe}\d+({d}\d+)?(E[+-]\d{{2,}})?", texte) is not None


def double_montre(texte, valeur):
    """Whether a text shows the Double `valeur` as the program writes one:
    as CStr writes a number, in the fewest significant digits that read
    back to it (17 at most)."""
    return ecrit_comme_cstr(texte, valeur) and chiffres(texte) == chiffres(repr(valeur)) and nombre_lu(texte) == valeur


def reel_montre(texte, valeur):
    """Whether a text shows the Single `valeur` as the program writes one:
    as CStr writes a number, in the fewest significant digits that read
    back as the same Single (9 at most)."""
    return ecrit_comme_cstr(texte, valeur) and chiffres(texte) == chiffres(repr(chiffres_reel(valeur))) and \
        reel(nombre_lu(texte)) == valeur


def date_tapee(jour, mois, annee):
    """A date as the user types it: as the running locale writes it."""
    return saisie_locale(f"{annee:04d}-{mois:02d}-{jour:02d}", locale())


class Colonne:
    def __init__(self, d):
        self.nom = d["nom"]
        self.type = d["type"]
        self.longueur = d["longueur"]
        self.cle = d["cle"]
        self.etrangere = d["etrangere"]
        self.de_cle = self.cle
        self.reference = False
        self.part = 0  # Modele.__init__: its own value among its key's parts of its type

    def __repr__(self):
        return f"{self.nom} ({self.type})"


class Table:
    def __init__(self, d):
        self.nom = d["nom"]
        self.colonnes = [Colonne(c) for c in d["colonnes"]]
        self.cle = d["cle"]
        self.affiche = d["affiche"]
        # The tables its rows refer to, each through which of its columns.
        self.references = [(r["table"], r["colonnes"]) for r in d["references"]]

    def colonne(self, nom):
        return next(c for c in self.colonnes if c.nom.lower() == nom.lower())

    def noms(self):
        return [c.nom for c in self.colonnes]


def driver():
    """The suite's driver of headless operations: ZO_DRIVER, else the one
    the build folder of this source tree holds."""
    chemin = os.environ.get("ZO_DRIVER") or os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "build", "tests", "driver", "driver")
    if not os.access(chemin, os.X_OK):
        raise FileNotFoundError(f"no driver at {chemin}: build it (scripts/construit.sh driver) or name it in "
                                f"ZO_DRIVER")
    return chemin


class Modele:
    def __init__(self, chemin=None, d=None):
        if d is None:
            with open(chemin, encoding="utf-8") as f:
                d = json.load(f)
        self.donnees = d
        self.tables = [Table(t) for t in d["tables"]]
        # A column of a key keeps its name in the tables it migrates to:
        # it takes a key's values there too.
        cles = {c.lower() for t in self.tables for c in t.cle}
        for t in self.tables:
            references = {c.lower() for _, cols in t.references for c in cols}
            for c in t.colonnes:
                c.de_cle = c.nom.lower() in cles
                c.reference = c.nom.lower() in references
        self._donne_parts()

    def _donne_parts(self):
        """Each column's `part`: the columns of one type of a table that
        carry key parts (its own key's, another table's) each take another,
        which the columns that carry them in other tables take too (the same
        name, or the column of a reference that stands for the part of that
        type in its order, when renamed). A column of no key that carries
        another's name with a number after it (the second link of a
        reflexive relation, CODE_2) takes that one's part."""
        parent = {}

        def racine(n):
            while parent.setdefault(n, n) != n:
                n = parent[n]
            return n

        def unit(a, b):
            parent[racine(a)] = racine(b)
        for t in self.tables:
            for n, cols in t.references:
                cible = self.table(n)
                if cible is None:
                    continue
                restantes = [c for c in cible.cle if c.lower() not in {x.lower() for x in cols}]
                for nom in cols:
                    if any(nom.lower() == k.lower() for k in cible.cle):
                        continue
                    col = t.colonne(nom)
                    autre = next((k for k in restantes if cible.colonne(k).type == col.type), None)
                    if autre is not None:
                        restantes.remove(autre)
                        unit(nom.lower(), autre.lower())
        # The columns of a table that carry a key part, its own or
        # another's, by type: each takes another part.
        de_cle = {racine(k.lower()) for t in self.tables for k in t.cle}
        groupes = []
        for t in self.tables:
            cles = [t.colonne(k) for k in t.cle]
            porteuses = cles + [c for c in t.colonnes if c not in cles and racine(c.nom.lower()) in de_cle]
            for nom_type in sorted({c.type for c in porteuses}):
                groupes.append([racine(c.nom.lower()) for c in porteuses if c.type == nom_type])
        parts = {}
        for groupe in sorted(groupes, key=lambda g: -len(set(g))):
            prises = {parts[r] for r in groupe if r in parts}
            for r in groupe:
                if r not in parts:
                    parts[r] = next(p for p in range(len(prises) + 1) if p not in prises)
                    prises.add(parts[r])
        for t in self.tables:
            for c in t.colonnes:
                r = racine(c.nom.lower())
                if r not in parts:
                    r = racine(re.sub(r"_\d+$", "", c.nom.lower()))
                c.part = parts.get(r, 0)

    @staticmethod
    def du_projet(dossier):
        return Modele(os.path.join(dossier, "modele.json"))

    @staticmethod
    def du_fichier_mld(chemin):
        """The model of a logical model file as the project's own reader
        reads it (the driver's vbmodele)."""
        fait = subprocess.run([driver(), "vbmodele", chemin], capture_output=True)
        if fait.returncode != 0:
            raise ValueError(f"{chemin}: {fait.stderr.decode(errors='replace').strip()}")
        return Modele(d=json.loads(fait.stdout))

    def ecrit(self, chemin):
        with open(chemin, "w", encoding="utf-8") as f:
            json.dump(self.donnees, f, ensure_ascii=False, indent=1)

    def table(self, nom):
        return next((t for t in self.tables if t.nom.lower() == nom.lower()), None)

    def referencees(self, table):
        """The tables a row of `table` names, directly or through them
        (a row that names a VILLE names its RÉGION too)."""
        vues = []
        pile = [r for r, _ in self.table(table).references]
        while pile:
            t = pile.pop(0)
            if t.lower() != table.lower() and t not in vues:
                vues.append(t)
                pile += [r for r, _ in self.table(t).references]
        return vues

    def referencantes(self, table):
        """The tables whose rows name a row of `table`, which its Supprimer
        checks: each carries its whole key as foreign keys (a row of LIGNE
        names its COMMANDE, not the CLIENT of that COMMANDE; a row of a table
        identified within a VILLE names the VILLE too), unless those columns
        name another table keyed by the same columns (two tables keyed alike:
        the columns name the first)."""
        t = self.table(table)
        cle = {c.lower() for c in t.cle}
        out = []
        for u in self.tables:
            etrangeres = {c.nom.lower() for c in u.colonnes if c.etrangere}
            if u is t or not cle & etrangeres:
                continue
            portee = cle <= etrangeres
            # Its references of several columns (a key column of its own
            # may carry a part: a call keyed within its quay names the
            # berth of that quay).
            composees = [(n.lower(), {c.lower() for c in cols}) for n, cols in u.references if len(cols) >= 2]
            nommee = any(n == t.nom.lower() for n, _ in composees)
            autre = any(n != t.nom.lower() and cols == cle for n, cols in composees)
            if portee if len(cle) == 1 else nommee or portee and not autre:
                out.append(u.nom)
        return out


# Three rows a story types in every table: each column of a type takes the
# same value in a row of every table, so that a row refers to the rows of
# its rank in the tables it names. Row 0 holds the longest texts and the
# largest numbers (the largest Double, whose 15 digits are beyond any
# Double: it needs 17), row 1 the other extremes, row 2 short values (a
# Real that a Single holds inexactly, 0.7). The parts of one key that have
# one type each take a value of their own (their `part`, from 0): a part
# put for another in the program's code then names no row.
RANGS = (0, 1, 2)

NOMBRES = {
    "Int": ("32767", "-32768", "7"),
    "Long": ("2147483647", "-2147483648", "8"),
    "Real": ("3.4E+38", "-1.23659975E-5", "0.7"),
    "Dbl": ("1.7976931348623157E+308", "-1.23456789012345E-100", "0.1"),
    "Num": ("922337203685477", "-12345678.1234", "0.5"),
}
DATES = ((1, 12, 2026), (31, 12, 1999), (29, 2, 2000))


def _reels_de_neuf_chiffres(depart, n):
    """The first `n` Singles from `depart` towards zero that need all of
    nine digits to read back as themselves, as typed ("-1.23659975E-5")."""
    out = []
    bits = struct.unpack("<i", struct.pack("<f", depart))[0]
    while len(out) < n:
        v = struct.unpack("<f", struct.pack("<i", bits))[0]
        bits -= 1
        if chiffres(repr(chiffres_reel(v))) == 9:
            mantisse, _, exposant = ("%.8e" % v).partition("e")
            out.append(f"{mantisse}E{int(exposant)}")
    return out


PARTS = 12  # a key has 12 parts at most


def _plus_grand_double(p):
    """The p-th Double below the largest, as typed."""
    v = 1.7976931348623157e308
    for _ in range(p):
        v = math.nextafter(v, 0.0)
    return repr(v).upper()


# The numbers of each rank for each part (the part 0's are NOMBRES').
NOMBRES_PARTS = {
    "Int": [(str(32767 - p), str(-32768 + p), str(7 + p)) for p in range(PARTS)],
    "Long": [(str(2147483647 - p), str(-2147483648 + p), str(8 + p)) for p in range(PARTS)],
    "Real": [(f"{(34 - p) / 10}E+38", r, f"{p}.7") for p, r in
             enumerate(_reels_de_neuf_chiffres(-1.23659975e-5, PARTS))],
    "Dbl": [(_plus_grand_double(p), f"-1.234567890123{45 + p}E-100", f"{p}.1") for p in range(PARTS)],
    "Num": [(str(922337203685477 - p), f"-{12345678 - p}.1234", f"{p}.5") for p in range(PARTS)],
}
assert all(NOMBRES_PARTS[t][0] == NOMBRES[t] for t in NOMBRES), "part 0 takes the rank's numbers"


def nombre_de(colonne, rang):
    """The number of row `rang` in a number column, as typed with "."."""
    return NOMBRES_PARTS[colonne.type][colonne.part % PARTS][rang]


def date_de(colonne, rang):
    """The date of row `rang` in a Date column: (day, month, year), each
    part one day before the part before it."""
    d = datetime.date(*reversed(DATES[rang])) - datetime.timedelta(days=colonne.part)
    return d.day, d.month, d.year


# The first letter of a key's text for each part, by rank: no two alike
# once case and accents are left out (as Jet compares), none a letter
# the keys of further rows (autre_valeur) begin with.
INITIALES_PARTS = ("ÉÏ0123", "ABDF45", "CGHJ67")


def texte_de(colonne, rang):
    """A text of the column's full width: a key's in capitals (the forms
    write keys in capitals), with a quote; a field's in both cases, with
    accents and a quote."""
    n = max(colonne.longueur, 1)
    if colonne.de_cle:
        motif = ("É'ZYXWVUTSRQ", "AB", "C9")[rang]
        if colonne.part:
            motif = INITIALES_PARTS[rang][colonne.part % len(INITIALES_PARTS[rang])] + motif[1:]
    else:
        motif = ("Éé'üçàxyz", "ab", "c")[rang]
    return (motif * n)[:n]


def autre_valeur(colonne, j):
    """The j-th value (from 0) of a series no rank takes, for the keys of
    rows beyond the three ranks: what the user types, what the base
    holds. A yes/no, which has two values only, takes No and Yes in turn
    (the other parts of its key tell its rows apart)."""
    t = colonne.type
    if t == "Char":
        lettres = "KLMNOPQRSTUVWXYZ"
        texte = (lettres[j % 16] + lettres[j // 16] * max(colonne.longueur, 1))[:max(colonne.longueur, 1)]
        return texte, texte
    if t in NOMBRES:
        return nombre_tape(str(100 + j)), (float(100 + j) if t in ("Real", "Dbl", "Num") else 100 + j)
    if t == "Date":
        d = datetime.date(2001, 1, 1) + datetime.timedelta(days=j)
        return date_tapee(d.day, d.month, d.year), d.isoformat()
    if t == "Bool":
        return j % 2 == 1, -1 if j % 2 == 1 else 0
    raise ValueError(f"no other value for {colonne}")


def tape(colonne, rang):
    """What the user types in the column's input for row `rang` (a
    Boolean: whether the box is ticked)."""
    t = colonne.type
    if t == "Char":
        return texte_de(colonne, rang)
    if t in NOMBRES:
        return nombre_tape(nombre_de(colonne, rang))
    if t == "Date":
        return date_tapee(*date_de(colonne, rang))
    if t == "Bool":
        return rang != 1
    raise ValueError(f"no value for {colonne}")


def rangee(colonne, rang):
    """What the base holds once the value of row `rang` is stored."""
    t = colonne.type
    if t == "Char":
        return texte_de(colonne, rang)
    if t in ("Int", "Long"):
        return int(nombre_de(colonne, rang))
    if t == "Real":
        return reel(float(nombre_de(colonne, rang)))
    if t in ("Dbl", "Num"):
        return float(nombre_de(colonne, rang))
    if t == "Date":
        j, m, a = date_de(colonne, rang)
        return f"{a:04d}-{m:02d}-{j:02d}"
    if t == "Bool":
        return 0 if rang == 1 else -1
    raise ValueError(f"no value for {colonne}")


def montre(colonne, valeur, version4=True, trois_d=False, saisie=False):
    """What the form shows of a stored value: a Real in the fewest digits
    that read back as the same Single, a number as CStr writes it, a Date
    as the short date, a check box ticked or not; a Null empty. In an
    input the user has left (`saisie`), an Integer or a Long shows its
    thousands (milliers)."""
    t = colonne.type
    if t == "Bool":
        coche = 0 if valeur is None or valeur == 0 else 1
        return -coche if trois_d else coche
    if valeur is None:
        return ""
    if t == "Char":
        return valeur
    if t == "Real":
        return vers_texte(chiffres_reel(valeur), version4)
    if t == "Num":
        return vers_texte(Monnaie(valeur), version4)
    if t == "Date":
        return vers_texte(DateVB.fromisoformat(valeur), version4)
    if t == "Dbl":
        return double_texte(valeur, version4)
    texte = vers_texte(valeur, version4)
    return milliers(colonne, texte) if saisie else texte


def milliers(colonne, texte):
    """A whole number's text as the input of an Integer or a Long shows it
    once the user has left it: its digits in groups of three, apart by the
    locale's thousands separator ("-32 768" in French, "-32,768" in
    English); any other text as it is."""
    m = re.fullmatch(r"(-?)(\d+)", texte)
    if colonne.type not in ("Int", "Long") or not m:
        return texte
    return m[1] + f"{int(m[2]):,}".replace(",", locale().milliers[0])


def lu(colonne, valeur, version4=True):
    """A stored value as DAO hands it to VB by the column's type (a
    Single, a Currency, a Date; a yes/no a Boolean in VB 4, an Integer
    in VB 3), None for a Null."""
    if valeur is None:
        return None
    t = colonne.type
    if t == "Real":
        return Simple(valeur)
    if t == "Num":
        return Monnaie(valeur)
    if t == "Dbl":
        return float(valeur)
    if t in ("Int", "Long"):
        return int(valeur)
    if t == "Date":
        return DateVB.fromisoformat(valeur)
    if t == "Bool":
        return Booleen(valeur) if version4 else (-1 if valeur else 0)
    return valeur


def en_texte(colonne, valeur, version4=True):
    """A stored value as CStr writes what DAO hands over."""
    return vers_texte(lu(colonne, valeur, version4), version4)


def ecrit(colonne, valeur, version4=True):
    """A stored value as the program writes it out (an export, a report's
    range: ValeurTexte$): as CStr, but a Real and a Double with the digits
    that read back as it (montre)."""
    if colonne.type in ("Real", "Dbl"):
        return montre(colonne, valeur, version4)
    return en_texte(colonne, valeur, version4)


def conforme(colonne, texte, valeur, version4=True, trois_d=False, saisie=False):
    """Whether the form shows the stored `valeur` as it should: a Real in
    any text that reads back as the same Single in no more digits than the
    fewest that do, a Null as blank, every other value as `montre` writes
    it (in an input the user has left when `saisie`)."""
    if valeur is None and isinstance(texte, str):
        # The lookup of a reference writes a blank in its empty text
        # input, 0 in its empty number input.
        return texte.strip() == "" or (colonne.reference and colonne.type in NOMBRES and texte == "0")
    if colonne.type == "Bool" and isinstance(texte, str):
        return texte == str(montre(colonne, valeur))  # a grid's cell: 1 or 0
    if colonne.type == "Real" and isinstance(texte, str):
        try:
            lu = nombre_lu(texte)
        except ValueError:
            return False
        return reel(lu) == valeur and chiffres(texte) <= chiffres(repr(chiffres_reel(valeur)))
    return texte == montre(colonne, valeur, version4, trois_d, saisie)


def nom_sql(nom, vu):
    """Whether `vu` names the field `nom` as Jet SQL takes it: between
    square brackets when it is no plain name (a letter, then letters,
    digits or "_") or a word Jet reserves; a plain one either way (the
    program may bracket more words than Jet reserves)."""
    simple = re.fullmatch(r"[^\W\d_]\w*", nom) and nom.upper() not in MOTS_RESERVES_JET
    return vu == f"[{nom}]" or bool(simple) and vu == nom


def sans_crochets(nom):
    """A field's name as the user reads it between square brackets."""
    return nom[1:-1] if nom.startswith("[") and nom.endswith("]") else nom


def rangee_entiere(table, rang, autres=None):
    """The whole row of `table` of rank `rang` as the base holds it, in
    the order of its columns; `autres` gives some columns another rank."""
    autres = autres or {}
    return tuple(rangee(c, autres.get(c.nom, rang)) for c in table.colonnes)
