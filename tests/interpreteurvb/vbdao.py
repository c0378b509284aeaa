# DAO over SQLite as Jet 2.5/3.0 behaves for the generated program: Jet SQL
# translated, dynasets of a table whose rows are reached by rowid, values
# converted to the column's type when written (a Single column holds a
# 32-bit float) and read back as VB values, and the errors of Jet.

import functools
import itertools
import re
import sqlite3
import struct
import unicodedata

from vbvaleurs import (NULL, Booleen, DateVB, ErreurVB, Monnaie, Simple, locale, motif_like, texte_date, vers_date,
                       vers_nombre, vers_texte)


def csng_sql(v):
    if v is None:
        return None
    return struct.unpack("<f", struct.pack("<f", float(v)))[0]


@functools.lru_cache(maxsize=4096)
def poids_jet(t):
    """A text's weights in Jet's General sort order: its letters without
    case or accents first (É sorts with E), then its accents (E before É,
    and "E" = "É" is false); case and trailing blanks never count."""
    t = t.rstrip(" ").casefold()
    lettres = "".join(c for c in unicodedata.normalize("NFD", t) if not unicodedata.combining(c))
    return lettres, unicodedata.normalize("NFD", t)


def compare_jet(a, b):
    """Jet compares texts in its General sort order: without regard to case
    ("abc" finds "ABC") or to trailing blanks ("ABC " finds "ABC"), an
    accented letter beside its plain one (Eb, Éc, Ed)."""
    a, b = poids_jet(a), poids_jet(b)
    return (a > b) - (a < b)


def like_jet(motif, valeur):
    """`valeur Like motif` in Jet SQL (SQLite calls like(motif, valeur)):
    VB's patterns (* ? # [list] [!list]; % and _ are themselves), without
    regard to case, trailing blanks ignored on both sides as = ignores
    them; Null with a Null side."""
    if motif is None or valeur is None:
        return None
    # A number matched as its text (2.0 as "2").
    texte = valeur if isinstance(valeur, str) else vers_texte(valeur)
    return motif_like(vers_texte(motif).rstrip(" "), True).fullmatch(texte.rstrip(" ")) is not None


def texte_jet(valeur, genre):
    """A Date or Single field as Jet's Like reads it: its text in the
    user's regional settings (25/12/2026; a Single's seven digits)."""
    if valeur is None:
        return None
    return vers_texte(Colonne("", {"date": "DATETIME", "simple": "SINGLE"}[genre]).lit(valeur, True))


def ouvre_base(chemin):
    # Room for every statement a program runs (a field read is one per
    # column and table), each prepared once.
    c = sqlite3.connect(chemin, isolation_level=None, cached_statements=1024)
    # A test's copy of the base: nothing to keep through a crash.
    c.execute("PRAGMA synchronous = OFF")
    c.execute("PRAGMA journal_mode = MEMORY")
    c.create_collation("JET", compare_jet)
    textes_sans_casse(c)
    c.create_function("like", 2, like_jet, deterministic=True)
    c.create_function("TexteJet", 2, texte_jet, deterministic=True)
    c.create_function("CSng", 1, csng_sql, deterministic=True)
    c.create_function("CDbl", 1, lambda v: None if v is None else float(v), deterministic=True)
    c.create_function("CLng", 1, lambda v: None if v is None else int(round(float(v))), deterministic=True)
    c.create_function("CInt", 1, lambda v: None if v is None else int(round(float(v))), deterministic=True)
    c.create_function("UCase", 1, lambda v: None if v is None else str(v).upper(), deterministic=True)
    c.create_function("Trim", 1, lambda v: None if v is None else str(v).strip(" "), deterministic=True)
    return c


def textes_sans_casse(c):
    """The text columns of the base compared as Jet compares them: every
    comparison, and every key and index over them, ignores case and
    trailing blanks (a key "abc" or "ABC " beside "ABC" is a duplicate)."""
    tables = c.execute("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND instr(upper(sql), 'VARCHAR') "
                       "AND NOT instr(upper(sql), 'COLLATE JET')").fetchall()
    if not tables:
        return
    c.execute("PRAGMA writable_schema = ON")
    for nom, sql in tables:
        # A column's type, after its quoted name (a table or column named
        # Memo is no type).
        c.execute("UPDATE sqlite_master SET sql = ? WHERE type = 'table' AND name = ?",
                  (re.sub(r'("\s+)(VARCHAR\(\d+\)|MEMO\b)', r"\1\2 COLLATE JET", sql, flags=re.I), nom))
    version = c.execute("PRAGMA schema_version").fetchone()[0]
    c.execute(f"PRAGMA schema_version = {version + 1}")
    c.execute("PRAGMA writable_schema = OFF")
    c.execute("REINDEX")


_JETON_SQL = re.compile(r"""
    (?P<chaine>'(?:[^']|'')*') | (?P<dq>"(?:[^"]|"")*") | (?P<date>\#[^#]*\#) | (?P<crochet>\[[^\]]*\])
  | (?P<mot>[A-Za-z_\u00c0-\u00ff][\w\u00c0-\u00ff]*) | (?P<autre>.)
""", re.X | re.S)


# The reserved words of Jet SQL (Jet 3: "SQL Reserved Words" of the Jet
# SQL reference, which the Access database engine's "SQL reserved words"
# page keeps, less the SQL-92 words Jet 4 reserves only with its
# ExtendedAnsiSQL flag). Access's own words (Name, Type, Caption) are not
# among them.
MOTS_RESERVES_JET = frozenset("""
    ADD ALL ALPHANUMERIC ALTER AND ANY AS ASC AUTOINCREMENT AVG BETWEEN BINARY BIT BOOLEAN BY BYTE CHAR
    CHARACTER COLUMN CONSTRAINT COUNT COUNTER CREATE CURRENCY DATABASE DATE DATETIME DELETE DESC DISALLOW
    DISTINCT DISTINCTROW DOUBLE DROP EQV EXISTS FALSE FLOAT FLOAT4 FLOAT8 FOREIGN FROM GENERAL GROUP GUID
    HAVING IEEEDOUBLE IEEESINGLE IGNORE IMP IN INDEX INNER INSERT INT INTEGER INTEGER1 INTEGER2 INTEGER4 INTO
    IS JOIN KEY LEFT LEVEL LIKE LOGICAL LOGICAL1 LONG LONGBINARY LONGTEXT MAX MEMO MIN MOD MONEY NO NOT NULL
    NUMBER NUMERIC OFF OLEOBJECT ON OPTION OR ORDER OUTER OWNERACCESS PARAMETERS PERCENT PIVOT PRIMARY
    PROCEDURE REAL REFERENCES RIGHT SELECT SET SHORT SINGLE SMALLINT SOME STDEV STDEVP STRING SUM TABLE
    TABLEID TEXT TIME TIMESTAMP TOP TRANSFORM TRUE UNION UNIQUE UPDATE VALUE VALUES VAR VARBINARY VARCHAR
    VARP WHERE WITH XOR YES YESNO""".split())
# Those a query, a criterion or a statement reads as its own words:
# clauses, operators and constants. Any other (a type, Level, Value, a
# word of data definition) stands for nothing there: a column of that name
# is named between brackets, a bare one is a syntax error; an aggregate or
# function name is read so only when "(" follows it.
MOTS_DES_REQUETES = frozenset("""
    ALL AND ANY AS ASC BETWEEN BY DELETE DESC DISTINCT DISTINCTROW EQV EXISTS FALSE FROM GROUP HAVING IMP
    IN INNER INSERT INTO IS JOIN LEFT LIKE MOD NO NOT NULL OFF ON OPTION OR ORDER OUTER OWNERACCESS PERCENT
    RIGHT SELECT SET SOME TOP TRUE UNION UPDATE VALUES WHERE WITH XOR YES""".split())


def verifie_noms(jetons, sql):
    """Jet's 3075: a reserved word of Jet SQL written bare where a name
    stands (WHERE Date = ...); [Date] names the column."""
    for n, (_, k, t) in enumerate(jetons):
        if k != "mot" or t.upper() not in MOTS_RESERVES_JET or t.upper() in MOTS_DES_REQUETES:
            continue
        if n + 1 < len(jetons) and jetons[n + 1][2] == "(":
            continue
        raise ErreurVB(3075, f"Syntax error (missing operator) in query expression '{sql}' ({t} is a reserved word).")


# Jet's types but Text and Memo, which compare with numbers or dates only.
NON_TEXTES = {"entier", "long", "simple", "double", "monnaie", "date", "booleen"}
COMPARAISONS = {"=", "<>", "<", ">", "<=", ">="}
# The fields Like reads through their text in the user's locale.
LIKE_PAR_TEXTE = {"date", "simple"}


def jetons_sql(sql):
    """The tokens of a Jet SQL text, (kind, text), every one; and those that
    count, (index, kind, text): blanks left out, two-character comparisons
    (<>, <=, >=) joined."""
    tous = [(m.lastgroup, m.group()) for m in _JETON_SQL.finditer(sql)]
    comptent = []
    for i, (k, t) in enumerate(tous):
        if k == "autre" and t.isspace():
            continue
        if k == "autre" and comptent and comptent[-1][0] == i - 1 and comptent[-1][2] + t in COMPARAISONS:
            comptent[-1] = (i - 1, "autre", comptent[-1][2] + t)
            continue
        comptent.append((i, k, t))
    return tous, comptent


def genre_colonne(jetons, i, genres):
    """The kind of the column the token i (of those that count) names, or
    None (not a column: a function called, a table named before its
    column, a text)."""
    _, k, t = jetons[i]
    if k not in ("mot", "crochet"):
        return None
    suivant = jetons[i + 1][2] if i + 1 < len(jetons) else ""
    if suivant in ("(", "."):
        return None
    return genres.get((t[1:-1] if k == "crochet" else t).lower())


def verifie_types(jetons, genres, sql):
    """Jet's 3464: a number, Date or Yes/No column compared with a quoted
    text (=, <>, <, >, <=, >=, In, Between), on either side."""
    def texte(j):
        return 0 <= j < len(jetons) and jetons[j][1] in ("chaine", "dq")

    def mot(j):
        return jetons[j][2].lower() if 0 <= j < len(jetons) else ""

    for i in range(len(jetons)):
        if genre_colonne(jetons, i, genres) not in NON_TEXTES:
            continue
        op, j = mot(i + 1), i + 1
        if op == "not":
            j += 1
            op = mot(j)
        dedans = range(j + 1, next((n for n in range(j, len(jetons)) if mot(n) == ")"), len(jetons)))
        if op in COMPARAISONS and texte(i + 2) or mot(i - 1) in COMPARAISONS and texte(i - 2) \
                or op == "in" and any(texte(n) for n in dedans) \
                or op == "between" and (texte(j + 1) or texte(j + 3)):
            raise ErreurVB(3464, f"Data type mismatch in criteria expression. ({sql})")


def traduit_sql(sql, colonnes=()):
    """Jet SQL as SQLite reads it: #dates#, True/False, [names], "texts";
    Like keeps its pattern, which like_jet reads, and reads a Date or Single
    column of `colonnes` through its text in the user's locale. With the
    columns known, a number or Date column compared with a text is Jet's
    3464, where SQLite's affinity would match them. A reserved word of Jet
    SQL standing bare for a name is Jet's 3075, where SQLite reads it as
    the column."""
    return _traduit_sql(sql, tuple((c.nom.lower(), c.genre) for c in colonnes))


# The translation depends on the text and the columns' kinds alone: a
# program opens the same few queries again and again. An error is raised
# anew each time (never kept).
@functools.lru_cache(maxsize=4096)
def _traduit_sql(sql, noms_genres):
    genres = dict(noms_genres)
    tous, comptent = jetons_sql(sql)
    verifie_noms(comptent, sql)
    par_texte = set()
    if genres:
        verifie_types(comptent, genres, sql)
        for n, (i, k, t) in enumerate(comptent):
            suivants = [j[2].lower() for j in comptent[n + 1:n + 3]]
            if genre_colonne(comptent, n, genres) in LIKE_PAR_TEXTE \
                    and (suivants[:1] == ["like"] or suivants == ["not", "like"]):
                par_texte.add(i)
    out = []
    for i, (k, t) in enumerate(tous):
        if i in par_texte:
            nom = t[1:-1] if k == "crochet" else t
            out.append(f"TexteJet(\"{nom.replace(chr(34), chr(34) * 2)}\", '{genres[nom.lower()]}')")
        elif k == "date":
            out.append("'" + texte_sql_date(date_jet(t, sql)) + "'")
        elif k == "crochet":
            out.append('"' + t[1:-1].replace('"', '""') + '"')
        elif k == "dq":
            out.append("'" + t[1:-1].replace('""', '"').replace("'", "''") + "'")
        elif k == "mot" and t.lower() in ("true", "yes", "on"):
            out.append("-1")
        elif k == "mot" and t.lower() in ("false", "no", "off"):
            out.append("0")
        else:
            out.append(t)
    entre_bornes(comptent, out)
    return "".join(out)


def entre_bornes(comptent, out):
    """Jet's Between takes its bounds in either order (X Between 5 And 1
    selects what X Between 1 And 5 does: "In Microsoft Jet SQL,
    expression2 can be greater than expression3", ODBC, "Between
    Predicate"), where SQLite's selects nothing: each Between of the
    tokens (those that count, out their translations) written both
    ways."""
    mots = [t.lower() if k == "mot" else t for _, k, t in comptent]
    for n, mot in enumerate(mots):
        if mot != "between" or n == 0:
            continue
        debut = n - 2 if mots[n - 1] == "not" and n >= 2 else n - 1
        et, fin, profondeur = None, len(comptent), 0
        for j in range(n + 1, len(comptent)):
            profondeur += {"(": 1, ")": -1}.get(mots[j], 0)
            if profondeur < 0 or profondeur == 0 and et is not None and mots[j] in ("and", "or", "order", "group"):
                fin = j
                break
            if profondeur == 0 and et is None and mots[j] == "and":
                et = j
        if et is None or et == n + 1 or et + 1 >= fin:
            continue  # a bound missing: left as written, SQLite's syntax error is Jet's
        morceau = lambda a, b: "".join(out[comptent[a][0]:comptent[b][0]])  # noqa: E731
        x = morceau(debut, debut + 1).strip()
        a, b = morceau(n + 1, et), morceau(et + 1, fin - 1) + out[comptent[fin - 1][0]]
        deux = f"(({x} BETWEEN {a.strip()} AND {b.strip()}) OR ({x} BETWEEN {b.strip()} AND {a.strip()}))"
        premier, dernier = comptent[debut][0], comptent[fin - 1][0]
        out[premier:dernier + 1] = [f"(NOT {deux})" if debut == n - 2 else deux] + [""] * (dernier - premier)


_DATE_JET = re.compile(r"#\s*(\d+)([/-])(\d+)\2(\d+)(?:\s+(\d+):(\d+)(?::(\d+))?\s*([AaPp][Mm])?)?\s*#")


def annee_jet(a):
    """A year of a date literal: two digits are 2000-2029 (00-29) or
    1930-1999 (30-99)."""
    n = int(a)
    if len(a) <= 2:
        n += 2000 if n < 30 else 1900
    return n


def date_jet(litteral, sql):
    """A date literal as Jet reads it: #m/d/y#, month/day first whatever
    the locale (#12/01/2026# is 1 December), day/month when that is no
    date (#31/12/2026#); a two-digit year (#12/01/26#, 2026); #y-m-d#; a
    time after the date (#12/01/2026 00:00:00#). Neither: error 3075."""
    d = _DATE_JET.fullmatch(litteral)
    if d:
        a, _, b, c, h, mi, se, ampm = d.groups()
        heure = [int(h or 0), int(mi or 0), int(se or 0)]
        if ampm and 1 <= heure[0] <= 12:
            heure[0] = heure[0] % 12 + (12 if ampm.lower() == "pm" else 0)
        essais = [(int(a), int(b), int(c))] if len(a) >= 3 else \
            [(annee_jet(c), int(a), int(b)), (annee_jet(c), int(b), int(a))]
        for annee, mois, jour in essais:
            try:
                return DateVB(annee, mois, jour, *heure)
            except ValueError:
                continue
    raise ErreurVB(3075, f"Syntax error in date in query expression '{sql}'.")


def texte_sql_date(d):
    if d.hour or d.minute or d.second:
        return d.strftime("%Y-%m-%d %H:%M:%S")
    return d.strftime("%Y-%m-%d")


class Colonne:
    def __init__(self, nom, type_declare, cle=False):
        self.nom = nom
        self.cle = cle  # a column of the primary key
        t = (type_declare or "").upper()
        self.taille = None
        m = re.match(r"VARCHAR\((\d+)\)", t)
        if m:
            self.genre, self.taille = "texte", int(m.group(1))
        else:
            self.genre = {"MEMO": "texte", "BOOLEAN": "booleen", "CURRENCY": "monnaie", "SMALLINT": "entier",
                          "INTEGER": "long", "SINGLE": "simple", "DOUBLE": "double", "DATETIME": "date"}.get(t, "variant")

    def lit(self, v, version4):
        """A stored value as VB reads the field."""
        if v is None:
            return NULL
        g = self.genre
        if g == "simple":
            return Simple(v)
        if g == "double":
            return float(v)
        if g == "monnaie":
            return Monnaie(v)
        if g in ("entier", "long"):
            return int(v)
        if g == "booleen":
            return Booleen(v) if version4 else (-1 if v else 0)
        if g == "date":
            d = texte_date(v) if isinstance(v, str) and "-" not in v else None
            if d is None:
                try:
                    return DateVB.fromisoformat(str(v))
                except ValueError:
                    return str(v)
            return d
        return v

    def ecrit(self, v, lie=False):
        """A VB value as Jet stores it in the column, or Jet's error. A blank
        text into a number, Date or Boolean field: Null from a bound control
        (`lie`), Jet's 3421 from the code, as any text no number reads as."""
        if v is NULL or v is None:
            return None
        g = self.genre
        if isinstance(v, str) and g != "texte" and v.strip() == "" and lie:
            return None
        try:
            if g == "texte":
                t = vers_texte(v)
                if self.taille is not None and len(t) > self.taille:
                    raise ErreurVB(3163)
                return t if t != "" else None
            if g == "date":
                return texte_sql_date(vers_date(v))
            if g == "booleen":
                if isinstance(v, str) and v.strip().lower() in ("yes", "no", "on", "off"):
                    return -1 if v.strip().lower() in ("yes", "on") else 0
                if isinstance(v, str) and locale().booleen(v) is not None:
                    return locale().booleen(v)
                return -1 if vers_nombre(v) else 0
            n = vers_nombre(v)
            if g == "simple":
                return float(Simple(n))
            if g == "double":
                return float(n)
            if g == "monnaie":
                return float(Monnaie(n))
            if g == "entier":
                r = int(round(n))
                if not -32768 <= r <= 32767:
                    raise ErreurVB(3421)
                return r
            if g == "long":
                r = int(round(n))
                if not -2147483648 <= r <= 2147483647:
                    raise ErreurVB(3421)
                return r
        except ErreurVB as e:
            if e.numero in (13, 6):
                raise ErreurVB(3421)
            raise
        return v if not isinstance(v, DateVB) else texte_sql_date(v)


def colonnes_table(base, table):
    rows = base.execute(f'PRAGMA table_info("{table}")').fetchall()
    colonnes = [Colonne(r[1], r[2], bool(r[5])) for r in rows]
    for c, r in zip(colonnes, rows):
        c.rang_cle = r[5]  # its place in the primary key, from 1 (0: none)
    return colonnes


def erreur_sqlite(e, sql):
    t = str(e)
    if "UNIQUE" in t or "PRIMARY KEY" in t:
        return ErreurVB(3022)
    if "NOT NULL" in t:
        return ErreurVB(3058)
    if "no such table" in t:
        return ErreurVB(3078, f"Couldn't find input table or query. ({sql})")
    if "no such column" in t:
        return ErreurVB(3061, f"Too few parameters. ({t}; {sql})")
    return ErreurVB(3075, f"Syntax error in query expression ({t}; {sql}).")


def ordre_de_la_cle(colonnes, reste):
    """The order Jet gives a table's rows when the query names none: its
    primary key's (Jet 3 reads a table through its primary key index);
    none for a table without one, whose rows come as stored."""
    if _nomme_un_ordre(reste):
        return ""
    cle = sorted((c for c in colonnes if c.cle), key=lambda c: c.rang_cle)
    return " ORDER BY " + ", ".join(f'"{c.nom}"' for c in cle) if cle else ""


@functools.lru_cache(maxsize=4096)
def _nomme_un_ordre(reste):
    return any(k == "mot" and t.lower() == "order" for _, k, t in jetons_sql(reste)[1])


# Each run of a Recordset's query numbers its bookmarks.
_SERIES = itertools.count(1)


class Recordset:
    """A dynaset: the rowids the query selected when opened (rows added
    through it appended), each row read from the base when reached."""

    def __init__(self, base, source, version4, jet3=False):
        self.base = base
        self.version4 = version4
        # Jet 3 (32-bit VB 4) places a record added through the dynaset
        # where its order puts it; Jet 2.x (VB 3, 16-bit VB 4) at the end.
        self.jet3 = jet3
        self.source = source
        src = source.strip()
        m = re.match(r"(?is)^select\s+\*\s+from\s+(\[[^\]]+\]|\"[^\"]+\"|[\w\u00c0-\u00ff]+)\s*(.*)$", src)
        if m:
            self.table = m.group(1).strip('[]"')
            if m.group(1).upper() in MOTS_RESERVES_JET:
                raise ErreurVB(3131, f"Syntax error in FROM clause. ({src})")
        elif re.match(r"(?is)^select\b", src):
            raise ErreurVB(3075, f"Query not written by the generator: {src}")
        else:
            self.table = src.strip('[]"')
        self.colonnes = colonnes_table(base, self.table)
        if not self.colonnes:
            raise ErreurVB(3078, f"Couldn't find input table or query '{self.table}'.")
        reste = traduit_sql(m.group(2), self.colonnes) if m else ""
        self.requete = f'SELECT rowid FROM "{self.table}" {reste}{ordre_de_la_cle(self.colonnes, m.group(2) if m else "")}'
        self.interroge()

    def interroge(self):
        """The query run, as the Recordset opens or is requeried: the first
        record current, and bookmarks of its own (one taken before is not
        valid: DAO, a requery changes bookmarks)."""
        try:
            self.ids = [r[0] for r in self.base.execute(self.requete).fetchall()]
        except sqlite3.Error as e:
            raise erreur_sqlite(e, self.requete)
        self.serie = next(_SERIES)
        self.supprimes = set()
        self.pos = 0 if self.ids else -1  # -1 BOF, len EOF
        self.bof = not self.ids
        self.eof = not self.ids
        self.mode = None  # None, "ajout", "edition"
        self.tampon = {}
        self.avant_ajout = None
        self.derniere_modif = None
        self.nomatch = False
        # After a Find that found nothing, the current record is undefined.
        self.indefini = False
        # The records reached so far: a dynaset's RecordCount.
        self.acces = set()

    # ---- position ----
    def courant(self):
        if self.mode == "ajout":
            return None
        if self.eof or self.bof or self.indefini or not (0 <= self.pos < len(self.ids)):
            raise ErreurVB(3021)
        rid = self.ids[self.pos]
        if rid in self.supprimes:
            raise ErreurVB(3167)
        return rid

    def a_courant(self):
        try:
            self.courant()
            return self.mode != "ajout"
        except ErreurVB:
            return False

    def colonne(self, nom):
        cle = str(nom).lower()
        for c in self.colonnes:
            if c.nom.lower() == cle:
                return c
        if isinstance(nom, int) or (isinstance(nom, float) and nom == int(nom)):
            if 0 <= int(nom) < len(self.colonnes):
                return self.colonnes[int(nom)]
        raise ErreurVB(3265, f"Item not found in this collection ({nom}).")

    def lit(self, nom):
        c = self.colonne(nom)
        if self.mode in ("ajout", "edition") and c.nom in self.tampon:
            return c.lit(self.tampon[c.nom], self.version4)
        if self.mode == "ajout":
            return NULL
        rid = self.courant()
        v = self.base.execute(f'SELECT "{c.nom}" FROM "{self.table}" WHERE rowid = ?', (rid,)).fetchone()
        if v is None:
            raise ErreurVB(3167)
        return c.lit(v[0], self.version4)

    def ecrit(self, nom, valeur, lie=False):
        c = self.colonne(nom)
        if self.mode not in ("ajout", "edition"):
            raise ErreurVB(3020)
        self.tampon[c.nom] = c.ecrit(valeur, lie)

    def _place(self, pos):
        self.mode = None
        self.tampon = {}
        self.indefini = False
        n = len(self.ids)
        if 0 <= pos < n:
            self.acces.add(self.ids[pos])
        self.pos = pos
        self.bof = pos < 0 or n == 0
        self.eof = pos >= n or n == 0
        if n == 0:
            self.bof = self.eof = True

    def vivants(self):
        return [i for i, r in enumerate(self.ids) if r not in self.supprimes]

    def premier(self):
        """The first record current, as a Recordset opens (none when empty)."""
        v = self.vivants()
        self._place(v[0] if v else -1)
        if not v:
            self.eof = self.bof = True

    def move_first(self):
        if not self.vivants():
            raise ErreurVB(3021)
        self.premier()

    def move_last(self):
        v = self.vivants()
        if not v:
            raise ErreurVB(3021)
        self._place(v[-1])
        self.acces.update(self.ids)

    def move_next(self):
        if self.eof:
            raise ErreurVB(3021)
        v = [i for i in self.vivants() if i > self.pos]
        self._place(v[0] if v else len(self.ids))

    def move_previous(self):
        if self.bof:
            raise ErreurVB(3021)
        v = [i for i in self.vivants() if i < self.pos]
        self._place(v[-1] if v else -1)

    # ---- changes ----
    def add_new(self):
        self.avant_ajout = (self.pos, self.bof, self.eof)
        self.mode = "ajout"
        self.tampon = {}

    def edit(self):
        self.courant()
        self.mode = "edition"
        self.tampon = {}

    def cle_nulle(self, nouveau):
        """Jet's refusal of a Null in a column of the primary key: 3058."""
        for c in self.colonnes:
            if c.cle and (c.nom in self.tampon and self.tampon[c.nom] is None
                          or nouveau and c.nom not in self.tampon):
                raise ErreurVB(3058, f"Index or primary key can't contain a Null value ({self.table}.{c.nom}).")

    def update(self):
        if self.mode == "ajout":
            # A Yes/No field is never Null in Jet: a new record's holds No
            # until it is given a value.
            for c in self.colonnes:
                if c.genre == "booleen":
                    self.tampon.setdefault(c.nom, 0)
        self.cle_nulle(self.mode == "ajout")
        if self.mode == "ajout":
            noms = list(self.tampon)
            sql = f'INSERT INTO "{self.table}" ({", ".join(chr(34) + n + chr(34) for n in noms)}) ' \
                  f'VALUES ({", ".join("?" for _ in noms)})' if noms else f'INSERT INTO "{self.table}" DEFAULT VALUES'
            try:
                cur = self.base.execute(sql, [self.tampon[n] for n in noms])
            except sqlite3.Error as e:
                raise erreur_sqlite(e, sql)
            self.place_ajout(cur.lastrowid)
            self.acces.add(cur.lastrowid)
            self.derniere_modif = cur.lastrowid
            # The record current before AddNew stays current.
            pos, bof, eof = self.avant_ajout
            self.mode = None
            self.tampon = {}
            self.pos, self.bof, self.eof = pos, bof, eof
        elif self.mode == "edition":
            rid = self.ids[self.pos]
            if self.tampon:
                noms = list(self.tampon)
                sql = f'UPDATE "{self.table}" SET {", ".join(chr(34) + n + chr(34) + " = ?" for n in noms)} WHERE rowid = ?'
                try:
                    self.base.execute(sql, [self.tampon[n] for n in noms] + [rid])
                except sqlite3.Error as e:
                    raise erreur_sqlite(e, sql)
            self.derniere_modif = rid
            self.mode = None
            self.tampon = {}
        else:
            raise ErreurVB(3020)

    def place_ajout(self, rid):
        """A record added through the dynaset put in its list: at the end
        (Jet 2.x), or in Jet 3 where the query's order puts it among the
        others (at the end when the query does not select it); the record
        current before keeps its place."""
        n = len(self.ids)
        if self.jet3:
            ordre = [r[0] for r in self.base.execute(self.requete).fetchall()]
            if rid in ordre:
                apres = set(ordre[ordre.index(rid) + 1:])
                n = next((i for i, r in enumerate(self.ids) if r in apres), n)
        self.ids.insert(n, rid)
        pos, bof, eof = self.avant_ajout
        self.avant_ajout = (pos + 1 if pos >= n else pos, bof, eof)

    def cancel(self):
        if self.mode is None:
            raise ErreurVB(3020)
        if self.mode == "ajout":
            self.pos, self.bof, self.eof = self.avant_ajout
        self.mode = None
        self.tampon = {}

    def delete(self):
        rid = self.courant()
        self.base.execute(f'DELETE FROM "{self.table}" WHERE rowid = ?', (rid,))
        self.supprimes.add(rid)

    def find(self, critere, sens):
        sql = f'SELECT rowid FROM "{self.table}" WHERE {traduit_sql(critere, self.colonnes)}'
        try:
            trouves = {r[0] for r in self.base.execute(sql).fetchall()}
        except sqlite3.Error as e:
            raise erreur_sqlite(e, sql)
        v = self.vivants()
        ordre = {"first": v, "last": v[::-1], "next": [i for i in v if i > self.pos],
                 "previous": [i for i in v if i < self.pos][::-1]}[sens]
        for i in ordre:
            if self.ids[i] in trouves:
                self._place(i)
                self.nomatch = False
                return
        self.nomatch = True
        self.indefini = True

    @property
    def bookmark(self):
        return ("signet", self.serie, self.courant())

    def va_signet(self, signet):
        if not (isinstance(signet, tuple) and signet[0] == "signet"):
            raise ErreurVB(13)
        if signet[1] != self.serie or signet[2] not in self.ids:
            raise ErreurVB(3159)
        self._place(self.ids.index(signet[2]))

    def record_count(self):
        """The records reached (all of them once the last is), less those deleted."""
        return len(self.acces - self.supprimes)


def valeur_sql(v):
    if isinstance(v, DateVB):
        return texte_sql_date(v)
    return v
