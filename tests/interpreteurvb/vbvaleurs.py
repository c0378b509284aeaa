# Values of the Visual Basic the generator writes, as VB 3/4 hold them: the
# numeric types with their ranges and precisions, dates, Null and Empty,
# the conversions and the formatting of the run-time functions.
#
# Locale: the program runs in its user's regional settings (Locale below,
# French by default), which rule the conversions between texts and values
# (CStr, CDbl, IsNumeric, Format$, a number joined to a text); Str$, Val
# and the code's own literals keep VB's code locale, English (CODE).

import datetime
import decimal
import functools
import math
import re
import struct


class ErreurVB(Exception):
    """A trappable run-time error: its number and VB's text."""

    TEXTES = {
        3: "Return without GoSub",
        5: "Invalid procedure call",
        6: "Overflow",
        9: "Subscript out of range",
        11: "Division by zero",
        13: "Type mismatch",
        20: "Resume without error",
        53: "File not found",
        32755: "Cancel was selected.",
        91: "Object variable not Set",
        94: "Invalid use of Null",
        340: "Control array element doesn't exist",
        380: "Invalid property value",
        381: "Invalid property array index",
        383: "'Text' property is read-only",
        400: "Form already displayed; can't show modally",
        401: "Can't show non-modal form when modal form is displayed",
        404: "MDI child forms cannot be shown modally",
        93: "Invalid pattern string",
        364: "Object was unloaded",
        365: "Unable to unload within this context",
        438: "Object doesn't support this property or method",
        3020: "Update or CancelUpdate without AddNew or Edit.",
        3021: "No current record.",
        3003: "Couldn't start transaction; too many transactions already nested.",
        3022: "The changes you requested to the table were not successful because they would create "
              "duplicate values in the index, primary key, or relationship.",
        3058: "Index or primary key can't contain a Null value.",
        3061: "Too few parameters. Expected 1.",
        3075: "Syntax error in query expression.",
        3078: "Couldn't find input table or query.",
        3159: "Not a valid bookmark.",
        3163: "The field is too small to accept the amount of data you attempted to add.",
        3034: "You tried to commit or rollback a transaction without first beginning a transaction.",
        3167: "Record is deleted.",
        3265: "Item not found in this collection.",
        3421: "Data type conversion error.",
        3464: "Data type mismatch in criteria expression.",
    }

    def __init__(self, numero, texte=None):
        self.numero = numero
        self.texte = texte or ErreurVB.TEXTES.get(numero, "Application-defined or object-defined error")
        super().__init__(f"{numero} {self.texte}")


class _Null:
    def __repr__(self):
        return "Null"


class _Empty:
    def __repr__(self):
        return "Empty"


NULL = _Null()
EMPTY = _Empty()


class Locale:
    """The regional settings of the user's Windows that VB's conversions
    read: the decimal separator, the thousands separators a number may hold
    (the first is the one Format$ writes), the names of a Boolean as CStr
    writes it in VB 4, the currency sign a number may carry before or after
    it, the months' names and their abbreviations, and the short date (day
    first in both: a text date is read d/m/y first)."""

    def __init__(self, nom, decimale, milliers, vrai, faux, monnaie, mois, mois_abreges):
        self.nom = nom
        self.decimale = decimale
        self.milliers = milliers
        self.vrai = vrai
        self.faux = faux
        self.monnaie = monnaie
        self.format_date = "%d/%m/%Y"
        # A month by its name or its abbreviation (a dot after it or not),
        # without regard to case: its number.
        self.mois = {}
        for noms in (mois, mois_abreges):
            for n, m in enumerate(noms, 1):
                self.mois[m.lower()] = n
                self.mois[m.lower().rstrip(".")] = n
        sep = "".join(re.escape(c) for c in milliers)
        dec = re.escape(decimale)
        self.nombre = re.compile(rf"^(\d[\d{sep}]*{dec}?\d*|{dec}\d+)([eEdD][+-]?\d+)?$")

    def __repr__(self):
        return self.nom

    def booleen(self, t):
        """-1 or 0 for a Boolean's name (the locale's, or VB's English one
        the conversions take everywhere), None for any other text."""
        t = t.strip().lower()
        if t in ("true", self.vrai.lower()):
            return -1
        if t in ("false", self.faux.lower()):
            return 0
        return None


# French (France): "1,5", a blank or a no-break space between thousands,
# Vrai and Faux, the euro, janvier to décembre (janv. to déc.). English
# (United Kingdom): "1.5", "1,000", True and False, the pound, January to
# December (Jan to Dec).
FRANCAIS = Locale("fr", ",", ("\u00a0", " "), "Vrai", "Faux", "\u20ac",
                  ("janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre", "octobre",
                   "novembre", "décembre"),
                  ("janv.", "févr.", "mars", "avr.", "mai", "juin", "juil.", "août", "sept.", "oct.", "nov.", "déc."))
ANGLAIS = Locale("en", ".", (",",), "True", "False", "\u00a3",
                 ("January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
                  "November", "December"),
                 ("Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"))
LOCALES = {"fr": FRANCAIS, "en": ANGLAIS}
# VB's code locale, that of Str$, Val and the literals of the code.
CODE = ANGLAIS

# The locale of the program running (a story runs one program at a time).
_locale = [FRANCAIS]


def locale():
    return _locale[0]


def regle_locale(nom):
    """Runs what follows in the locale `nom` ("fr" or "en")."""
    if nom not in LOCALES:
        raise ValueError(f"locale {nom!r}: only {sorted(LOCALES)}")
    _locale[0] = LOCALES[nom]


class Simple(float):
    """Single: a 32-bit float."""

    def __new__(cls, v):
        v = float(v)
        if math.isinf(v) or abs(v) > 3.4028234663852886e38:
            raise ErreurVB(6)
        return float.__new__(cls, struct.unpack("<f", struct.pack("<f", v))[0])


class Monnaie(float):
    """Currency: four decimals, within +-922,337,203,685,477.5807; the
    fifth decimal rounded half to even (0.00015 is 0.0002, 0.00005 is 0)."""

    def __new__(cls, v):
        v = float(v)
        if not math.isfinite(v) or abs(v) > 922337203685477.5807:
            raise ErreurVB(6)
        # The number as it reads (repr: its shortest digits), not the
        # binary fraction below it, rounded at the fourth decimal.
        d = decimal.Decimal(repr(v)).quantize(decimal.Decimal("0.0001"), rounding=decimal.ROUND_HALF_EVEN)
        return float.__new__(cls, float(d))


class Booleen(int):
    """Boolean of VB 4 (True is -1)."""

    def __new__(cls, v):
        return int.__new__(cls, -1 if v else 0)


class Entier(int):
    """Integer: 16 bits."""

    def __new__(cls, v):
        v = int(v)
        if not -32768 <= v <= 32767:
            raise ErreurVB(6)
        return int.__new__(cls, v)


def entier_ou_long(r, entiers, variant):
    """The result of Integer or Long arithmetic: an Integer when both
    operands are Integers, else a Long; beyond its range, error 6, unless
    an operand is a Variant, which VB widens (Integer to Long to Double)."""
    if entiers and -32768 <= r <= 32767:
        return Entier(r)
    if (not entiers or variant) and -2147483648 <= r <= 2147483647:
        return int(r)
    if variant:
        return float(r)
    raise ErreurVB(6)


def genre_entier(v):
    """'integer' for an Integer (a Boolean counts as one), 'long' for a
    Long, None for any other value."""
    if isinstance(v, (Entier, Booleen)):
        return "integer"
    if isinstance(v, int) and not isinstance(v, bool):
        return "long"
    return None


class DateVB(datetime.datetime):
    pass


ORIGINE = datetime.datetime(1899, 12, 30)


def arrondi_banquier(v):
    if not math.isfinite(v):
        raise ErreurVB(6)
    return int(round(v))  # Python rounds half to even, as VB's CInt does


def double(v):
    """A Double: beyond its range (an infinity), error 6."""
    v = float(v)
    if not math.isfinite(v):
        raise ErreurVB(6)
    return v


def date_de_serie(n):
    """The date of a serial number; outside VB's dates (years 100 to
    9999): error 6."""
    try:
        d = DateVB(1899, 12, 30) + datetime.timedelta(days=n)
    except (OverflowError, ValueError):
        raise ErreurVB(6)
    if d.year < 100:
        raise ErreurVB(6)
    return DateVB(d.year, d.month, d.day, d.hour, d.minute, d.second, d.microsecond)


def serie_de_date(d):
    delta = d - ORIGINE
    return delta.days + delta.seconds / 86400.0


def nombre_radix(chiffres, base, long_voulu=False):
    """A number written in hexadecimal (&H) or octal (&O), as VB reads it:
    16 bits or less an Integer, more a Long (or a Long when `long_voulu`,
    the "&" after it), the sign in the highest bit ("&HFFFF" is -1,
    "&HFFFF&" 65535); beyond 32 bits, error 6 (VB: Val, "Val returns the
    decimal value -1 for &HFFFF")."""
    n = int(chiffres, base) if chiffres else 0
    if n <= 0xFFFF and not long_voulu:
        return float(n - 0x10000 if n & 0x8000 else n)
    if n <= 0xFFFFFFFF:
        return float(n - 0x100000000 if n & 0x80000000 else n)
    raise ErreurVB(6)


_RADIX = re.compile(r"^&([hH][0-9a-fA-F]+|[oO][0-7]+)(&?)$")


def texte_numerique(t, loc=None):
    """The number a text reads as for IsNumeric and the conversions, as
    OLE Automation's standard number parsing reads it in the locale (VB
    4: VarParseNumFromStr with NUMPRS_STD, "all flags set"): blanks around
    it; the locale's separators (French "1 000,5"; English "1,000.5"); a
    sign before or after it ("1,5-"), or parentheses for a negative one
    ("(1,5)"); the currency sign before or after it ("1,5 \u20ac"); an
    exponent; &H and &O numbers ("&O17" is 15). None for any other text
    (a Boolean's name too: "Vrai" is no number); an infinity for a number
    beyond a Double ("1E+400"), which no conversion takes
    (nombre_du_texte)."""
    loc = loc or locale()
    t = t.strip(" \t\u00a0")
    if not t:
        return None
    radix = _RADIX.match(t)
    if radix:
        base = 16 if radix[1][0] in "hH" else 8
        try:
            return nombre_radix(radix[1][1:], base, bool(radix[2]))
        except ErreurVB:
            return math.inf
    negatif = False
    if t.startswith("(") and t.endswith(")"):
        negatif, t = True, t[1:-1].strip(" \u00a0")
    monnaie, signe = False, False
    for _ in range(2):
        # The currency sign and the sign, at either end, in either order.
        if loc.monnaie and not monnaie and loc.monnaie in (t[:1], t[-1:]):
            monnaie, t = True, (t[1:] if t.startswith(loc.monnaie) else t[:-1]).strip(" \u00a0")
        if not signe and t and (t[0] in "+-" or t[-1] in "+-"):
            if negatif:
                return None  # a sign inside parentheses
            signe = True
            negatif, t = (t[0] == "-", t[1:]) if t[0] in "+-" else (t[-1] == "-", t[:-1])
            t = t.strip(" \u00a0")
    if not loc.nombre.match(t):
        return None
    for c in loc.milliers + (" ",):
        t = t.replace(c, "")
    t = t.replace(loc.decimale, ".").replace("d", "e").replace("D", "e")
    try:
        n = float(t)
    except ValueError:
        return None
    return -n if negatif else n


_DATE = re.compile(r"^\s*(\d{1,4})\s*[/.-]\s*(\d{1,2})(?:\s*[/.-]\s*(\d{1,4}))?"
                   r"(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?)?\s*$")


def nombre_du_texte(t):
    """The number a text converts to, as VB converts a text to a Double:
    None for a text that reads as no number, error 6 for one beyond a
    Double ("1E+400": VB, "If the expression passed to the function is
    outside the range of the data type being converted to, an error
    occurs")."""
    n = texte_numerique(t)
    return None if n is None else double(n)


_HEURE = r"(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?)?\s*$"
# A date whose month is named: "12 janvier 2026", "12-janv.-2026",
# "janvier 12, 2026"; the year may be left out.
_DATE_JOUR_MOIS = re.compile(r"^\s*(\d{1,2})[\s/.-]+([^\W\d_]+\.?)(?:[\s/.,-]+(\d{1,4}))?" + _HEURE)
_DATE_MOIS_JOUR = re.compile(r"^\s*([^\W\d_]+\.?)[\s/.-]+(\d{1,2})(?:,?[\s/.-]+(\d{1,4}))?" + _HEURE)


def date_mois_nomme(t):
    """The date a text naming its month in the locale reads as, or None."""
    for motif, jour, mois in ((_DATE_JOUR_MOIS, 1, 2), (_DATE_MOIS_JOUR, 2, 1)):
        m = motif.match(t)
        numero = locale().mois.get(m[mois].lower()) if m else None
        if numero is None:
            continue
        c = m[3]
        annee = int(c) if c is not None else datetime.date.today().year
        if c is not None and len(c) <= 2:
            annee += 1900 if annee >= 30 else 2000
        try:
            return DateVB(annee, numero, int(m[jour]), *(int(m[i] or 0) for i in (4, 5, 6))) if annee >= 100 else None
        except ValueError:
            return None
    return None


_HEURE_SEULE = re.compile(r"^\s*(\d{1,2}):(\d{2})(?::(\d{2}))?\s*$")


def texte_date(t):
    """The date a text reads as (d/m/y first, then m/d/y; y-m-d; a month
    named in the locale, "12 janvier 2026"), or None."""
    m = _DATE.match(t)
    if not m:
        nommee = date_mois_nomme(t)
        if nommee is not None:
            return nommee
        m2 = _HEURE_SEULE.match(t)
        if m2:
            try:
                return DateVB(1899, 12, 30, int(m2.group(1)), int(m2.group(2)), int(m2.group(3) or 0))
            except ValueError:
                return None  # "25:00" is no time
        return None
    a, b, c = m.group(1), m.group(2), m.group(3)
    heures = [int(m.group(i) or 0) for i in (4, 5, 6)]
    essais = []
    if len(a) >= 3:
        essais.append((int(a), int(b), int(c or 1)))
    else:
        annee = int(c) if c is not None else datetime.date.today().year
        if c is not None and len(c) <= 2:
            annee += 1900 if annee >= 30 else 2000
        essais += [(annee, int(b), int(a)), (annee, int(a), int(b))]
    for y, mo, d in essais:
        # VB's dates run from the year 100 to 9999.
        if y < 100:
            continue
        try:
            return DateVB(y, mo, d, *heures)
        except ValueError:
            continue
    return None


# The types of the numbers VB's values are (a Boolean's True included):
# each taken as a number as it is.
NOMBRES = frozenset((int, float, Entier, Simple, Monnaie, Booleen))


def est_nombre(v):
    return isinstance(v, (int, float)) and not isinstance(v, DateVB)


def vers_nombre(v, nom="nombre"):
    """A value as a number, as VB's arithmetic and conversions take it."""
    if type(v) in NOMBRES:
        return v
    if v is EMPTY:
        return 0
    if v is NULL:
        raise ErreurVB(94)
    if isinstance(v, bool):
        return -1 if v else 0
    if isinstance(v, DateVB):
        return serie_de_date(v)
    if isinstance(v, (int, float)):
        return v
    if isinstance(v, str):
        # A Boolean's name is no number: CDbl("Vrai") is error 13, as
        # CDbl("abc"); CBool alone reads it.
        n = nombre_du_texte(v)
        if n is None:
            raise ErreurVB(13)
        return n
    raise ErreurVB(13)


def format_g(v, chiffres):
    """VB's shortest form of a number with `chiffres` significant digits."""
    if v == 0:
        return "0"
    t = "%.*G" % (chiffres, v)
    if "E" in t:
        mant, exp = t.split("E")
        if "." in mant:
            mant = mant.rstrip("0").rstrip(".")
        e = int(exp)
        return f"{mant}E{'+' if e >= 0 else '-'}{abs(e):02d}"
    if "." in t:
        t = t.rstrip("0").rstrip(".")
    return t


def texte_nombre(v, version4=True, loc=None):
    """A number as CStr writes it in the locale `loc` (the user's when
    None): a Single with 7 significant digits, a Double 15, the locale's
    decimal separator; a Boolean by its name in VB 4, -1 or 0 in VB 3."""
    loc = loc or locale()
    if isinstance(v, float) and not math.isfinite(v):
        raise ErreurVB(6)
    if isinstance(v, Booleen):
        return (loc.vrai if v else loc.faux) if version4 else str(int(v))
    if isinstance(v, int):
        return str(int(v))
    if isinstance(v, Simple):
        t = format_g(v, 7)
    elif isinstance(v, Monnaie):
        t = ("%.4f" % v).rstrip("0").rstrip(".")
    elif isinstance(v, float):
        if v == int(v) and abs(v) < 1e15:
            return str(int(v))
        t = format_g(v, 15)
    else:
        raise ErreurVB(13)
    return t.replace(".", loc.decimale)


def texte_date_court(d):
    f = locale().format_date
    if d.hour or d.minute or d.second:
        if d.year == 1899 and d.month == 12 and d.day == 30:
            return d.strftime("%H:%M:%S")
        return d.strftime(f + " %H:%M:%S")
    return d.strftime(f)


def vers_texte(v, version4=True):
    """CStr, in the user's locale: Null raises 94; a Single gives 7
    significant digits."""
    if v is NULL:
        raise ErreurVB(94)
    if v is EMPTY:
        return ""
    if isinstance(v, str):
        return v
    if isinstance(v, DateVB):
        return texte_date_court(v)
    return texte_nombre(v, version4)


@functools.lru_cache(maxsize=256)
def motif_like(motif, sans_casse=False):
    """A pattern of Like, VB's as Jet's, as a regular expression: * any
    run of characters, ? any one, # one digit, [list] one character of
    the list and [!list] one not in it, a list holding ranges (a-z) and
    taking *, ?, # and [ as themselves; [] matches nothing. Every other
    character is itself (% and _ too). A list left open, or a range that
    descends: error 93."""
    morceaux = []
    i = 0
    while i < len(motif):
        c = motif[i]
        i += 1
        if c in "*?#":
            morceaux.append({"*": ".*", "?": ".", "#": "[0-9]"}[c])
            continue
        if c != "[":
            morceaux.append(re.escape(c))
            continue
        fin = motif.find("]", i)
        if fin < 0:
            raise ErreurVB(93)
        liste, i = motif[i:fin], fin + 1
        if not liste:
            continue
        nie = liste.startswith("!") and len(liste) > 1
        if nie:
            liste = liste[1:]
        classe = []
        k = 0
        while k < len(liste):
            if k + 2 < len(liste) and liste[k + 1] == "-":
                if liste[k] > liste[k + 2]:
                    raise ErreurVB(93)
                classe.append(re.escape(liste[k]) + "-" + re.escape(liste[k + 2]))
                k += 3
            else:
                classe.append(re.escape(liste[k]))
                k += 1
        morceaux.append(("[^" if nie else "[") + "".join(classe) + "]")
    return re.compile("".join(morceaux), re.S | (re.I if sans_casse else 0))


def str_dollar(v):
    """Str$: a leading blank for a number not negative, no 0 before '.'."""
    n = vers_nombre(v)
    if not isinstance(n, (Simple, Monnaie)) and isinstance(v, str):
        n = float(n)
    t = texte_nombre(n, False, CODE)
    if t.startswith("0."):
        t = t[1:]
    elif t.startswith("-0."):
        t = "-" + t[2:]
    return t if t.startswith("-") else " " + t


def vers_date(v):
    if v is NULL:
        raise ErreurVB(94)
    if isinstance(v, DateVB):
        return v
    if isinstance(v, str):
        d = texte_date(v)
        if d is None:
            raise ErreurVB(13)
        return d
    return date_de_serie(vers_nombre(v))


def arrondi_format(n, decimales):
    """A number as Format$ writes it with `decimales` decimals: its
    significant digits (7 of a Single, 15 of any other number, as CStr
    reads them) rounded half away from zero (2.5 is 3, 0.125 is 0.13,
    -2.5 is -3), where CInt and CCur round half to even."""
    chiffres = 7 if isinstance(n, Simple) else 15
    d = decimal.Decimal("%.*g" % (chiffres, n))
    with decimal.localcontext() as c:
        c.prec = 400
        d = d.quantize(decimal.Decimal(1).scaleb(-decimales), rounding=decimal.ROUND_HALF_UP)
    return "-" + format(-d, "f") if d.is_signed() else format(d, "f")


# The parts of a date format, in the order Format$ replaces them.
_PARTIES_DATE = [re.compile(p, re.I) for p in ("yyyy", "dd", "mm", "hh", "nn", "ss", "yy")]


def format_dollar(v, fmt=""):
    """Format$ for what the generated code formats: numbers with 0 and #
    digits, dates with d, m, y, h, n, s; the "." and "," of a number's
    format written as the locale's decimal and thousands separators."""
    if v is NULL:
        return ""
    if isinstance(v, datetime.datetime) or (fmt and est_format_date(fmt)):
        d = vers_date(v)
        if not fmt:
            return texte_date_court(d)
        out = fmt
        for motif, valeur in zip(_PARTIES_DATE, ("%04d" % d.year, "%02d" % d.day, "%02d" % d.month, "%02d" % d.hour,
                                                  "%02d" % d.minute, "%02d" % d.second, "%02d" % (d.year % 100))):
            out = motif.sub(valeur, out)
        return out
    if not fmt:
        return vers_texte(v)
    n = vers_nombre(v)
    fmt = fmt.split(";")[0 if n >= 0 or ";" not in fmt else 1]
    entier, _, decim = fmt.partition(".")
    zeros = entier.count("0")
    millier = "," in entier
    t = arrondi_format(abs(n) if ";" in fmt else n, len(decim))
    partie, _, reste = t.partition(".")
    signe = "-" if partie.startswith("-") else ""
    partie = partie.lstrip("-")
    partie = partie.zfill(zeros) if zeros else (partie if partie != "0" else "")
    loc = locale()
    if millier:
        partie = "{:,}".format(int(partie)).replace(",", loc.milliers[0]) if partie else partie
    return signe + partie + (loc.decimale + reste if decim else "")


_LETTRES_DATE = re.compile(r"[dy]", re.I)
_CHIFFRES_FORMAT = re.compile(r"[0#]")


def est_format_date(fmt):
    """Whether a format writes a date (d, m, y and no digit placeholder)."""
    return bool(_LETTRES_DATE.search(fmt)) and not _CHIFFRES_FORMAT.search(fmt)


def texte_formate(t, fmt):
    """A text shown through a masked edit box's Format, in the user's
    locale: a number format applies to a text that reads as a number, a
    date format to one that reads as a date; any other text, and an empty
    one, is shown as it is (as Format$ gives a text it cannot read)."""
    if not fmt or not t.strip():
        return t
    if est_format_date(fmt):
        d = texte_date(t)
        return t if d is None else format_dollar(d, fmt)
    n = texte_numerique(t)
    return t if n is None or not math.isfinite(n) else format_dollar(n, fmt)


_NOMBRE_CODE = re.compile(r"[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?")
_DATE_ISO = re.compile(r"(\d{4})-(\d{2})-(\d{2})")


def saisie_locale(valeur, loc):
    """What a user of the locale `loc` types for `valeur`: a number written
    as the code writes it ("12.345678", "-1.23E-05", "7") with the locale's
    decimal separator ("12,345678" in French); a date written yyyy-mm-dd
    as the locale's short date ("25/12/2026")."""
    t = str(valeur)
    if _NOMBRE_CODE.fullmatch(t):
        return t.replace(".", loc.decimale)
    d = _DATE_ISO.fullmatch(t)
    if d:
        return datetime.date(*(int(x) for x in d.groups())).strftime(loc.format_date)
    raise ValueError(f"{valeur!r} is neither a number nor a date yyyy-mm-dd")
