# User stories derived from the model over the query screens: every
# screen exports its whole table, every column, a row of Null fields among
# them; every column, whatever its name (Date, Text, Type: words of Jet
# SQL or of Access), is queried by its value (five to a condition), a Date
# or a Real also by a Like pattern of its regional text; on a column of every type the model
# holds, every operator of the condition dialog selects the rows Jet
# selects. What a story expects comes from the model and the rows it
# stored (the selection computed here by Jet's rules, the text of each
# field as CStr writes what DAO hands over in the running locale), never
# from the generated code.

import os
import re
import unicodedata

from ecrans import FICHE, REQUETE, ecran
from histoirescontroles import pointeur
from histoiresmodele import (data_de, genre_forme, insere, majuscules, table_de, transactions,
                             verifie_montre, vide)
from modelevb import conforme, ecrit, en_texte, rangee_entiere, sans_crochets
from vbdao import MOTS_RESERVES_JET
from vblangage import nu

# The operators of the condition dialog: each with what it selects of a
# value `v` (never a Null) given the typed operand, as Jet compares.
COMPARAISONS = {
    "=": lambda k, a: k == a,
    "<": lambda k, a: k < a,
    ">": lambda k, a: k > a,
    ">=": lambda k, a: k >= a,
    "<=": lambda k, a: k <= a,
    "<>": lambda k, a: k != a,
}


def lignes_requete(table):
    """The rows a query story stores in `table`: those of ranks 0 and 1,
    and the key of rank 2 with every other field Null."""
    nulle = tuple(v if c.cle else None for c, v in zip(table.colonnes, rangee_entiere(table, 2)))
    return [rangee_entiere(table, 0), rangee_entiere(table, 1), nulle]


def cle_jet(colonne, v):
    """What Jet orders a stored value by: a text without regard to case,
    accents (its General sort order) and trailing blanks; a date by
    itself; a number or a yes/no as a number."""
    if colonne.type == "Char":
        sans_accents = "".join(c for c in unicodedata.normalize("NFD", v) if not unicodedata.combining(c))
        return sans_accents.rstrip(" ").casefold()
    if colonne.type == "Date":
        return v
    return float(v)


def litteral(colonne, v):
    """A stored value as the user types it in a condition, in Jet SQL:
    a text between quotes (quotes doubled), a date #month/day/year#, a
    yes/no True or False, a number in the digits that read back as the
    very value the column holds (a Single's too, which Jet compares as
    that Double)."""
    t = colonne.type
    if t == "Char":
        return "'" + v.replace("'", "''") + "'"
    if t == "Date":
        a, m, j = v.split("-")
        return f"#{m}/{j}/{a}#"
    if t == "Bool":
        return "True" if v else "False"
    if t in ("Int", "Long"):
        return str(int(v))
    return repr(float(v))


def motif(colonne, v, version4):
    """A Like pattern that finds the stored value `v` by its text as Jet
    writes it in the user's regional settings, one that no other text of
    it would match: the first characters of a text; a date's day and
    month ("01/12/*", never the #12/01/2026# of SQL nor the base's
    2026-12-01); a Real's digits up to the one after its decimal separator
    ("3,4*" in French, "3.4*" in English); the leading digits of another
    number."""
    if colonne.type == "Char":
        return "'" + v[:2].replace("'", "''") + "*'"
    texte = en_texte(colonne, v, version4)
    if colonne.type == "Date":
        return "'" + re.match(r"\d+(\D)\d+\1", texte).group() + "*'"
    decimales = re.match(r"-?\d+[^\dE]\d", texte) if colonne.type == "Real" else None
    return "'" + (decimales or re.match(r"-?\d{1,3}", texte)).group() + "*'"


def like(colonne, motif_tape, v, version4):
    """`v Like motif` as Jet reads it, for the patterns `motif` writes:
    the field's text, without regard to case."""
    corps = motif_tape[1:-1].replace("''", "'")
    texte = v if colonne.type == "Char" else en_texte(colonne, v, version4)
    return re.fullmatch(".*".join(map(re.escape, corps.split("*"))), texte.rstrip(" "), re.I | re.S) is not None


def conditions(colonne, valeurs, version4):
    """The conditions tried on `colonne`, whose rows hold `valeurs` (None
    for a Null): (criteria as typed in the dialog, what a value must be to
    be selected). The first two values are of ranks 0 and 1."""
    x0, x1 = valeurs[0], valeurs[1]
    k = lambda v: cle_jet(colonne, v)  # noqa: E731
    lo, hi = sorted((x0, x1), key=k)
    L = lambda v: litteral(colonne, v)  # noqa: E731
    nom = colonne.nom
    cas = [([(nom, op, L(a))], lambda v, op=op, a=a: COMPARAISONS[op](k(v), k(a)))
           for op, a in (("=", x0), ("<", hi), (">", lo), (">=", hi), ("<=", lo), ("<>", x0))]
    cas += [
        ([(nom, "Between", (L(lo), L(hi)))], lambda v: k(lo) <= k(v) <= k(hi)),
        # Jet's Between takes its bounds in either order.
        ([(nom, "Between", (L(hi), L(lo)))], lambda v: k(lo) <= k(v) <= k(hi)),
        ([(nom, "In", f"({L(x0)}, {L(x1)})")], lambda v: k(v) in (k(x0), k(x1))),
        ([(nom, "Not In", f"({L(x1)})")], lambda v: k(v) != k(x1)),
        # Two rows of the dialog, joined by each link.
        ([(nom, "=", L(x0)), "OR", (nom, "=", L(x1))], lambda v: k(v) in (k(x0), k(x1))),
        ([(nom, ">=", L(lo)), "AND", (nom, "<=", L(lo))], lambda v: k(v) == k(lo)),
    ]
    if colonne.type == "Char":
        # Texts holding blanks, the links' words and quotes, which no row
        # holds: the rows of the other value alone.
        cas += [([(nom, "In", f"('de la Tour', {L(x0)})")], lambda v: k(v) == k(x0)),
                ([(nom, "=", "'l''eau OR le vin'"), "OR", (nom, "Like", "' AND *'"), "OR", (nom, "=", L(x1))],
                 lambda v: k(v) == k(x1))]
    # Jet's text of a yes/no, which Like would match, is not documented
    # here: Like is tried on every other type.
    if colonne.type != "Bool":
        m = motif(colonne, x0, version4)
        cas += [([(nom, "Like", m)], lambda v: like(colonne, m, v, version4)),
                ([(nom, "Not Like", m)], lambda v: not like(colonne, m, v, version4))]
    return cas


def par_valeurs(h, f, titre, table, lignes, version4):
    """Every column of `table` queried by its value of rank 0, five to a
    condition (the dialog's five rows, joined by AND: the row of rank 0
    holds every one), the dialog opened again on each that names a column
    between brackets showing its rows; a Date or a Real, which Like reads
    through the text the user's regional settings write, also Like a
    pattern of that text."""
    colonnes = table.colonnes
    egale = lambda i, l: l[i] is not None and cle_jet(colonnes[i], l[i]) == cle_jet(colonnes[i], lignes[0][i])  # noqa: E731
    for debut in range(0, len(colonnes), 5):
        rangs = range(debut, min(debut + 5, len(colonnes)))
        criteres = []
        for i in rangs:
            criteres += (["AND"] if criteres else []) + [(colonnes[i].nom, "=", litteral(colonnes[i], lignes[0][i]))]
        quoi = f"{titre} ({table.nom}): {criteres}"
        attendues = [l for l in lignes if all(egale(i, l) for i in rangs)]
        compare_export(h, table, exporte(h, f, criteres, quoi), attendues, quoi)
        # A name the condition brackets, back in its row without them.
        if any(entre_crochets(c[0]) for c in criteres if not isinstance(c, str)):
            cherche_inchangee(h, f, criteres, f"{quoi}: opened again")
    for c in colonnes:
        if c.type in ("Date", "Real"):
            interroge(h, f, titre, table, c, lignes, par_like, version4)


def par_like(colonne, valeurs, version4):
    """Like a pattern of the column's text of rank 0 (conditions)."""
    return [(criteres, choisie) for criteres, choisie in conditions(colonne, valeurs, version4)
            if criteres[0][1] == "Like"]


def interroge(h, f, titre, table, colonne, lignes, cas, version4, relue=False):
    """The conditions `cas` on `colonne` typed in turn in the dialog of
    the query screen `f`, each export compared with the rows it selects;
    if `relue`, the dialog opened again on each shows its rows as typed,
    and Chercher unchanged hands the screen the same condition, so the
    same rows (menus_requetes exports them again)."""
    i = table.colonnes.index(colonne)
    for criteres, choisie in cas(colonne, [l[i] for l in lignes], version4):
        quoi = f"{titre} ({table.nom}): {colonne.nom} ({colonne.type}) {criteres}"
        attendues = [l for l in lignes if l[i] is not None and choisie(l[i])]
        compare_export(h, table, exporte(h, f, criteres, quoi), attendues, quoi)
        if relue and a_relire(criteres):
            cherche_inchangee(h, f, criteres, f"{quoi}: opened again")


def entre_crochets(nom):
    """Whether Jet SQL names the column `nom` between brackets: a name that
    is not a letter then letters, digits or "_", or a word Jet reserves."""
    return not re.fullmatch(r"[A-Za-zªµºÀ-ÖØ-öø-ÿ][A-Za-zªµºÀ-ÖØ-öø-ÿ0-9_]*", nom) or nom.upper() in MOTS_RESERVES_JET


def a_relire(criteres):
    """Whether the dialog may read the condition `criteres` back other than
    it reads a comparison of a value of one word (rows joined by AND, as
    par_valeurs types them): rows joined by OR, an operator of several
    words or values (Between, In, Like), a value holding a blank."""
    return any(isinstance(c, str) and c != "AND" or not isinstance(c, str) and (
        c[1] not in COMPARAISONS or " " in c[2]) for c in criteres)


def cherche_inchangee(h, f, criteres, quoi):
    """The condition dialog opened again on the condition of the screen
    `f` shows its rows `criteres` as they were typed and the condition as
    it was left; Chercher, nothing changed, hands the screen that very
    condition."""
    avant = h.condition_montree

    def relit(d):
        lus = lit_condition(d)
        h.verifie(lus == criteres, f"{quoi}: the dialog shows {lus}, expected {criteres}")
        h.verifie(d.texte("texte1") == avant, f"{quoi}: the dialog opens on {d.texte('texte1')!r}, left on {avant!r}")
        d.clique("Commande1")
    h.modale(dialogue_condition(h), relit)
    f.clique("SelExp")
    h.dit([], quoi)
    pointeur(h, quoi)
    sel = h.prog.globaux[nu("Sel$")].valeur
    h.verifie(sel == avant, f"{quoi}: Chercher unchanged hands the screen {sel!r}, left with {avant!r}")


def dialogue_condition(h):
    """The condition dialog: the form whose rows are linked by AND or OR."""
    return next(n for n, f in h.prog.formes.items() if any(c.nom.lower() == "etou" for c in f.d.controles))


def dialogue_recherche(h):
    """The search dialog of the single-record forms: one condition, no link."""
    noms = lambda f: {c.nom.lower() for c in f.d.controles}  # noqa: E731
    return next(n for n, f in h.prog.formes.items() if "nomchamp" in noms(f) and "etou" not in noms(f))


def condition(h, f, criteres, quoi):
    """The criteria typed in the condition dialog of the query screen `f`
    (rows of (field, operator, value), a link between two; none:
    Effacer)."""
    def remplit(d):
        rang = 0
        for critere in criteres:
            if isinstance(critere, str):
                d.choisit("EtOu", critere, rang - 1)
                continue
            champ, op, valeur = critere
            d.choisit("NomChamp", champ, rang)
            d.choisit("operande", op, rang)
            if op == "Between":  # its two bounds, around the dialog's And
                montrees = [n for n in ("valeur", "Val1", "Val2", "Val3") if d.controle(n, rang).visible]
                h.verifie(montrees == ["Val1", "Val2", "Val3"], f"{quoi}: Between shows {montrees}")
                d.tape("Val1", valeur[0], rang)
                d.tape("Val3", valeur[1], rang)
            else:
                d.tape("valeur", valeur, rang)
            rang += 1
        # The dialog opens on the last condition: the link after the rows
        # typed is emptied, which ends the condition there.
        if criteres and rang < 5 and d.texte("EtOu", rang - 1):
            d.tape("EtOu", "", rang - 1)
        # What the dialog shows as the condition when it is left.
        h.condition_montree = d.texte("texte1") if criteres else ""
        d.clique("Commande1" if criteres else "Commande2")
    h.modale(dialogue_condition(h), remplit)
    f.clique("SelExp")
    h.dit([], f"{quoi}: the condition chosen")
    pointeur(h, f"{quoi}: the condition chosen")


def exporte(h, f, criteres, quoi):
    """The criteria typed in the condition dialog, then the export of the
    ticked columns to a file: its lines, each split at its tabs."""
    condition(h, f, criteres, quoi)
    f.tape("NomFic", "requete.txt")
    return exporte_fichier(h, f, quoi)


def exporte_fichier(h, f, quoi, tableur=False):
    """Valider: the export to the file NomFic names (in the folder shown
    when it names none), which is not there yet; its lines, each split at
    its tabs. Done, the screen says so, or starts the spreadsheet
    (`tableur`), saying nothing."""
    nom = f.texte("NomFic")
    chemin_vb = nom if "\\" in nom else h.prog.dossier + "\\" + nom
    chemin = h.prog.chemin_fichier(chemin_vb)
    if os.path.exists(chemin):
        os.remove(chemin)
    f.clique("Commande1")
    pointeur(h, f"{quoi}: the export")
    h.dit([] if tableur else [f"Constitution du fichier\n{majuscules(chemin_vb)}\n\tterminée !"],
          f"{quoi}: the export")
    return lit_export(h, chemin, quoi)


def lit_export(h, chemin, quoi):
    with open(chemin, encoding="cp1252", newline="") as lu:
        lignes = lu.read().split("\r\n")
    os.remove(chemin)
    h.verifie(lignes[-1] == "", f"{quoi}: the export's last line is not ended: {lignes[-1]!r}")
    return [l.split("\t") for l in lignes[:-1]]


def compare_export(h, table, lignes, attendues, quoi, colonnes=None, titres=True):
    """The export of the columns `colonnes` of `table` (all by default;
    their titles first if `titres`) holds the rows `attendues`, no more,
    no less, each field as CStr writes it, but a Real or a Double in the
    digits that read back as it (modelevb.ecrit, conforme; a Null as a
    blank), each line ended by a tab."""
    colonnes = table.colonnes if colonnes is None else colonnes
    noms = [c.nom for c in table.colonnes]
    if titres:
        h.verifie(lignes, f"{quoi}: the export is empty")
        entete, lignes = lignes[0], lignes[1:]
        attendus = sorted(c.nom[:1].upper() + c.nom[1:] for c in colonnes) + [""]
        h.verifie(sorted(entete[:-1]) + [entete[-1]] == attendus,
                  f"{quoi}: the export's titles {entete}, expected {attendus}")
        ordre = [next(i for i, n in enumerate(noms) if n.lower() == t.lower()) for t in entete[:-1]]
    else:
        ordre = [i for i, c in enumerate(table.colonnes) if c in colonnes]
    version4 = h.prog.version4
    texte = lambda l: [" " if l[i] is None else ecrit(table.colonnes[i], l[i], version4) for i in ordre] + [""]  # noqa: E731

    def de_la_ligne(cases, l):
        """Whether the export's line `cases` writes the row `l`: a Real in
        any digits that read back as it, no more than the fewest that do."""
        return len(cases) == len(ordre) + 1 and cases[-1] == "" and all(
            t == " " if l[i] is None else conforme(table.colonnes[i], t, l[i], version4)
            if table.colonnes[i].type == "Real" else t == ecrit(table.colonnes[i], l[i], version4)
            for t, i in zip(cases, ordre))
    restantes = list(attendues)
    for cases in lignes:
        l = next((l for l in restantes if de_la_ligne(cases, l)), None)
        if l is None:
            break
        restantes.remove(l)
    else:
        if not restantes:
            return
    h.echec(f"{quoi}: the export holds {sorted(lignes)}, expected {sorted(texte(l) for l in attendues)}")


def requetes_du_modele(h):
    """Every query screen exports its whole table and queries each of its
    columns by its value; a column of each type the model holds is queried
    with every operator, the dialog opened again on each condition showing
    its rows, which Chercher unchanged selects again."""
    m = h.modele
    stockees = stocke_lignes_requete(h, m)
    version4 = h.prog.version4
    par_type = {}
    vues = 0
    for titre in transactions(h):
        table = table_de(m, titre)
        f = h.ouvre("", titre=titre)
        if table is None or "selexp" not in f.forme.controles:
            f.forme.decharge()
            continue
        vues += 1
        quoi = f"{titre} ({table.nom})"
        f.coche("Coche1", False)  # no spreadsheet started
        compare_export(h, table, exporte(h, f, [], quoi), stockees[table.nom], f"{quoi}: the whole table")
        par_valeurs(h, f, titre, table, stockees[table.nom], version4)
        # Of each type, a field before a key.
        for c in sorted(table.colonnes, key=lambda c: c.cle):
            if c.type not in par_type or par_type[c.type][1].cle and not c.cle:
                par_type[c.type] = (titre, c, table)
        h.repond(7)  # the query not saved
        f.clique("M13")
        h.dit(["Vous n'avez pas enregistré votre requête. Enregistrer maintenant ?"], f"{quoi}: left")
    h.verifie(vues, "no query screen")
    for titre, colonne, table in par_type.values():
        f = h.ouvre("", titre=titre)
        f.coche("Coche1", False)
        interroge(h, f, titre, table, colonne, stockees[table.nom], conditions, version4, relue=True)
        h.repond(7)
        f.clique("M13")
        h.dit(["Vous n'avez pas enregistré votre requête. Enregistrer maintenant ?"], f"{titre}: left")


def stocke_lignes_requete(h, m):
    """The tables emptied, then the rows `lignes_requete` stored in each:
    those rows by table."""
    vide(h, m)
    stockees = {}
    for t in m.tables:
        stockees[t.nom] = lignes_requete(t)
        for ligne in stockees[t.nom]:
            insere(h, t, ligne)
    return stockees


def ecrans_requete(h, m):
    """The query screens of the start form's menus: (title, table)."""
    ecrans = []
    for titre in transactions(h):
        table = table_de(m, titre)
        f = h.ouvre("", titre=titre)
        if table is not None and "selexp" in f.forme.controles:
            ecrans.append((titre, table))
        f.forme.decharge()
    h.verifie(ecrans, "no query screen")
    return ecrans


# What the boxes of the menus Enregistrer and Ouvrir show: the queries'
# files (*.req), in the current folder; the read-only box hidden; a
# folder that exists; Ouvrir a file that exists, Enregistrer asking
# before it replaces one.
BOITE_REQUETES = {"filter": "Requêtes (*.req)|*.req", "defaultext": "req"}
OPTIONS_OUVRIR = {"lecture seule cachée", "chemin existant", "fichier existant"}
OPTIONS_ENREGISTRER = {"lecture seule cachée", "chemin existant", "remplacement confirmé"}


def boite_fichier(h, reponse, boite, options, nom, quoi):
    """The box the menu just clicked showed (the next answer given), its
    kind, its options and the name it offered."""
    attendue = {"boîte": boite, "options": options, "filename": nom, "initdir": h.prog.dossier, **BOITE_REQUETES}
    montrees = h.prog.dialogues[h.vues_dialogues:]
    h.vues_dialogues = len(h.prog.dialogues)
    h.verifie(montrees == [attendue], f"{quoi}: the boxes shown {montrees}, expected {[attendue]}")
    h.verifie(not h.prog.reponses_dialogues, f"{quoi}: the answer {reponse!r} was not taken")


def menu(h, f, menu_, quoi, reponse=..., boite=None, options=None, nom="*.req", question=None, messages=()):
    """A menu of the query screen clicked: its question answered
    (`question`: 6 Oui, 7 Non, 2 Annuler), then the box it shows answered
    (`reponse`: a file name, None for Annuler), the pointer the arrow
    after, and the messages it shows."""
    if question is not None:
        h.repond(question)
    if reponse is not ...:
        h.prog.reponses_dialogues.append(reponse)
    f.clique(menu_)
    if f.forme.charge:
        pointeur(h, f"{quoi}: {menu_}")
    h.dit(list(messages), f"{quoi}: {menu_}")
    if reponse is not ...:
        boite_fichier(h, reponse, boite, options, nom, f"{quoi}: {menu_}")
    else:
        h.verifie(len(h.prog.dialogues) == h.vues_dialogues, f"{quoi}: {menu_} shows {h.prog.dialogues[-1:]}")


NON_ENREGISTREE = "Vous n'avez pas enregistré votre requête. Enregistrer maintenant ?"


def etat_requete(h, f, cochees, nom_fichier, quoi):
    """The screen shows the columns `cochees` ticked (by name), the others
    not, and the file name `nom_fichier`."""
    obtenu = {str(c.props["caption"]).lower(): int(c.props["value"]) for c in f.forme.controles["coche"].values()}
    cochees = {n.lower() for n in cochees}
    attendu = {n: int(n in cochees) for n in obtenu}
    h.verifie(obtenu == attendu, f"{quoi}: the columns ticked {obtenu}, expected {attendu}")
    h.verifie(f.texte("NomFic") == nom_fichier, f"{quoi}: the file name {f.texte('NomFic')!r}, expected {nom_fichier!r}")


def index_coche(f, colonne):
    return next(i for i, c in f.forme.controles["coche"].items() if str(c.props["caption"]).lower() == colonne.nom.lower())


def lit_condition(d):
    """The rows of the condition dialog `d` as the user reads them, in
    the shape `condition` types them: up to the first link left empty."""
    criteres = []
    for rang in range(5):
        op = d.texte("operande", rang)
        valeur = (d.texte("Val1", rang), d.texte("Val3", rang)) if op == "Between" else d.texte("valeur", rang)
        criteres.append((d.texte("NomChamp", rang), op, valeur))
        lien = d.texte("EtOu", rang) if rang < 4 else ""
        if not lien.strip(" "):
            return criteres
        criteres.append(lien)
    return criteres


# The operators the condition dialog offers in each row, in their order.
OPERATEURS_CONDITION = ["=", "<", ">", ">=", "<=", "<>", "Between", "Like", "Not Like", "In", "Not In"]


def dialogue_vierge(h, f, table, quoi):
    """The condition dialog opened with no condition: every row on the
    table's first field and "=", no value, no link, each offering the
    table's fields and the operators in their order; Effacer."""
    def lit(d):
        lus = [(d.texte("NomChamp", r), d.texte("operande", r), d.texte("valeur", r)) for r in range(5)]
        liens = [d.texte("EtOu", r) for r in range(4)]
        attendu = [(table.colonnes[0].nom, "=", "")] * 5
        h.verifie(lus == attendu and not any(l.strip(" ") for l in liens),
                  f"{quoi}: the dialog opens on {lus} {liens}, expected {attendu}")
        offerts = [(d.controle("NomChamp", r).items, d.controle("operande", r).items) for r in range(5)]
        h.verifie(offerts == [(table.noms(), OPERATEURS_CONDITION)] * 5,
                  f"{quoi}: the dialog's rows offer {offerts}, expected {table.noms()} and {OPERATEURS_CONDITION}")
        d.clique("Commande2")
    h.modale(dialogue_condition(h), lit)
    f.clique("SelExp")
    h.dit([], f"{quoi}: no condition")
    pointeur(h, f"{quoi}: no condition")


def relit_condition(h, f, criteres, quoi):
    """The condition dialog opened again shows the rows `criteres`; a
    value changed then Garder shows the condition it opened with again;
    the value typed back, Chercher keeps the condition."""
    def relit(d):
        lus = lit_condition(d)
        h.verifie(lus == criteres, f"{quoi}: the dialog shows {lus}, expected {criteres}")
        ouverte = d.texte("texte1")
        h.verifie(ouverte == h.condition_montree,
                  f"{quoi}: the dialog opens on {ouverte!r}, left on {h.condition_montree!r}")
        # Another field chosen (a table of more than one) shows in the
        # condition, as does a link.
        champ = sans_crochets(d.texte("NomChamp", 0))
        autre = next((n for n in d.controle("NomChamp", 0).items if n != champ), None)
        if autre is not None:
            d.choisit("NomChamp", autre, 0)
            h.verifie(autre in d.texte("texte1"), f"{quoi}: {autre} chosen, the condition shows {d.texte('texte1')!r}")
        lien = d.texte("EtOu", 0)
        liens = d.texte("texte1").count(" OR ")
        d.choisit("EtOu", "OR" if lien == "AND" else "AND", 0)
        h.verifie(d.texte("texte1").count(" OR ") == liens + (1 if lien == "AND" else -1),
                  f"{quoi}: a link chosen, the condition shows {d.texte('texte1')!r}")
        rang = next(i for i, c in enumerate(c for c in criteres if not isinstance(c, str)) if c[1] != "Between")
        valeur = d.texte("valeur", rang)
        d.tape("valeur", "0", rang)
        d.clique("Commande3")
        h.verifie(d.texte("texte1") == ouverte, f"{quoi}: Garder shows {d.texte('texte1')!r}, expected {ouverte!r}")
        d.choisit("NomChamp", champ, 0)
        d.choisit("EtOu", lien, 0)
        d.tape("valeur", valeur, rang)
        d.clique("Commande1")
    h.modale(dialogue_condition(h), relit)
    f.clique("SelExp")
    h.dit([], f"{quoi}: the condition again")
    pointeur(h, f"{quoi}: the condition again")


def menus_requetes(h):
    """Every query screen's menus: a query (a condition of three rows, the
    first and last columns left out, the export's file) exported, saved
    under a name, Nouveau clearing it, Ouvrir giving back the same
    conditions, columns and rows; the boxes' Annuler changing nothing;
    Nouveau, Ouvrir and Quitter asking to save what was not, Annuler
    keeping the screen as it is, Oui saving it under a new name; a query
    file cut short opening nothing; the export handed to the spreadsheet
    of the .ini, with the macro of its name when there is one, and listed
    with the spreadsheets' files."""
    m = h.modele
    stockees = stocke_lignes_requete(h, m)
    h.vues_dialogues = 0
    dossier = h.prog.dossier
    # The spreadsheet the user's .ini names, installed.
    tableur = h.prog.ini[("logiciels", "tableur")]
    h.prog.programmes.add(tableur.lower())
    for titre, table in ecrans_requete(h, m):
        quoi = f"{titre} ({table.nom})"
        lignes = stockees[table.nom]
        version4 = h.prog.version4
        premiere, derniere = table.colonnes[0], table.colonnes[-1]
        k = lambda v: cle_jet(premiere, v)  # noqa: E731
        x0, x1 = lignes[0][0], lignes[1][0]
        lo, hi = sorted((x0, x1), key=k)
        L = lambda v: litteral(premiere, v)  # noqa: E731
        criteres = [(premiere.nom, "Between", (L(lo), L(hi))), "AND", (premiere.nom, "Not In", f"({L(x1)}, {L(x1)})"), "OR",
                    (premiere.nom, "=", L(x0)), "AND", (premiere.nom, ">=", L(lo)), "AND", (premiere.nom, "<=", L(hi))]
        choisies = [l for l in lignes if l[0] is not None
                    and (k(lo) <= k(l[0]) <= k(hi) and k(l[0]) != k(x1) or k(l[0]) == k(x0) and k(lo) <= k(l[0]) <= k(hi))]
        if len(table.colonnes) < 3:
            derniere = None
        gardees = [c for c in table.colonnes if c is not premiere and c is not derniere]
        toutes = {c.nom for c in table.colonnes}
        for fichier in ("requete1.req", "requete2.req"):
            if os.path.exists(os.path.join(dossier, fichier)):
                os.remove(os.path.join(dossier, fichier))
        chemin_export = dossier + "\\requete.txt"
        f = h.ouvre("", titre=titre)
        pointeur(h, f"{quoi}: opened")
        etat_requete(h, f, toutes, "", f"{quoi}: opened")
        h.verifie(f.forme.props.get("windowstate") == 2, f"{quoi}: the screen opens {f.forme.props.get('windowstate')}, "
                  "not maximized")
        # Valider with no file name.
        f.coche("Coche1", False)
        f.clique("Commande1")
        pointeur(h, f"{quoi}: no file")
        h.dit(["Vous devez donner un nom de fichier"], f"{quoi}: no file")
        h.verifie(h.prog.focus is f.controle("NomFic"), f"{quoi}: no file: the focus is on {h.prog.focus}")
        # The query: the first and last columns left out, no titles, a
        # condition, saved then exported.
        for c in (premiere, derniere):
            if c is not None:
                f.coche("Coche", False, index_coche(f, c))
        f.coche("Coche2", False)
        condition(h, f, criteres, quoi)
        f.tape("NomFic", "requete.txt")
        menu(h, f, "M12", f"{quoi}: saved", "requete1", "Enregistrer sous", OPTIONS_ENREGISTRER)
        req1 = os.path.join(dossier, "requete1.req")
        h.verifie(os.path.exists(req1), f"{quoi}: saved as requete1, no file requete1.req")
        compare_export(h, table, exporte_fichier(h, f, quoi), choisies, quoi, gardees, titres=False)
        caches = [n for n in ("Message", "Forme") if f.controle(n).visible]
        h.verifie(not caches, f"{quoi}: {caches} still shown after the export")
        # The export named its file with its folder, which is not saved:
        # Nouveau asks, Non clears the query: its name, its condition, its
        # columns (then nothing is left to save).
        menu(h, f, "M10", f"{quoi}: Nouveau", question=7, messages=[NON_ENREGISTREE])
        etat_requete(h, f, toutes, "", f"{quoi}: Nouveau")
        h.verifie((f.texte("Coche1"), f.texte("Coche2")) == (1, 1),
                  f"{quoi}: Nouveau leaves the spreadsheet and titles {f.texte('Coche1'), f.texte('Coche2')}")
        menu(h, f, "M12", f"{quoi}: Enregistrer after Nouveau, Annuler", None, "Enregistrer sous",
             OPTIONS_ENREGISTRER)
        menu(h, f, "M11", f"{quoi}: Ouvrir after Nouveau, Annuler", None, "Ouvrir", OPTIONS_OUVRIR)
        etat_requete(h, f, toutes, "", f"{quoi}: Ouvrir cancelled")
        dialogue_vierge(h, f, table, f"{quoi}: after Nouveau")
        f.coche("Coche1", False)
        f.tape("NomFic", "requete.txt")
        compare_export(h, table, exporte_fichier(h, f, f"{quoi}: after Nouveau"), lignes, f"{quoi}: after Nouveau")
        # The file name typed is not saved: Nouveau asks, Annuler keeps
        # the screen as it is.
        menu(h, f, "M10", f"{quoi}: Nouveau, Annuler", question=2, messages=[NON_ENREGISTREE])
        etat_requete(h, f, toutes, chemin_export, f"{quoi}: Nouveau cancelled")
        menu(h, f, "M11", f"{quoi}: Ouvrir, Annuler", question=2, messages=[NON_ENREGISTREE])
        etat_requete(h, f, toutes, chemin_export, f"{quoi}: Ouvrir cancelled")
        f.tape("NomFic", "autre.txt")
        menu(h, f, "M11", f"{quoi}: Ouvrir requete1.req", "requete1.req", "Ouvrir", OPTIONS_OUVRIR,
             question=7, messages=[NON_ENREGISTREE])
        etat_requete(h, f, {c.nom for c in gardees}, chemin_export, f"{quoi}: requete1.req opened")
        compare_export(h, table, exporte_fichier(h, f, f"{quoi}: requete1.req opened"), choisies,
                       f"{quoi}: requete1.req opened", gardees)
        relit_condition(h, f, criteres, f"{quoi}: requete1.req opened")
        compare_export(h, table, exporte_fichier(h, f, f"{quoi}: the condition again"), choisies,
                       f"{quoi}: the condition again", gardees)
        # Ouvrir's box cancelled keeps the query's name for Enregistrer;
        # that box cancelled leaves its file.
        menu(h, f, "M11", f"{quoi}: Ouvrir, the box's Annuler", None, "Ouvrir", OPTIONS_OUVRIR, question=7,
             messages=[NON_ENREGISTREE])
        etat_requete(h, f, {c.nom for c in gardees}, chemin_export, f"{quoi}: Ouvrir cancelled")
        if derniere is not None:
            f.coche("Coche", True, index_coche(f, derniere))
        ouvertes = {c.nom for c in table.colonnes if c is not premiere}
        with open(req1, "rb") as lu:
            avant = lu.read()
        chemin_req1 = dossier + "\\requete1.req"
        menu(h, f, "M12", f"{quoi}: Enregistrer, Annuler", None, "Enregistrer sous", OPTIONS_ENREGISTRER, chemin_req1)
        # Quitter asks: Oui then the box's Annuler, or Annuler, stay; Oui
        # saves under the name given.
        menu(h, f, "M13", f"{quoi}: Quitter, Oui, Annuler", None, "Enregistrer sous", OPTIONS_ENREGISTRER, chemin_req1,
             question=6, messages=[NON_ENREGISTREE])
        h.verifie(f.forme.charge, f"{quoi}: Quitter with its save cancelled closes the screen")
        with open(req1, "rb") as lu:
            h.verifie(lu.read() == avant, f"{quoi}: Enregistrer cancelled changes requete1.req")
        menu(h, f, "M13", f"{quoi}: Quitter, Annuler", question=2, messages=[NON_ENREGISTREE])
        h.verifie(f.forme.charge, f"{quoi}: Quitter cancelled closes the screen")
        menu(h, f, "M13", f"{quoi}: Quitter, Oui", "requete2", "Enregistrer sous", OPTIONS_ENREGISTRER, chemin_req1,
             question=6, messages=[NON_ENREGISTREE])
        h.verifie(not f.forme.charge, f"{quoi}: Quitter saved leaves the screen open")
        # Opened again, the screen starts with no condition; the query
        # saved opens as it was, and Quitter then asks nothing.
        f = h.ouvre("", titre=titre)
        f.coche("Coche1", False)
        f.tape("NomFic", "requete.txt")
        compare_export(h, table, exporte_fichier(h, f, f"{quoi}: opened again"), lignes, f"{quoi}: opened again")
        menu(h, f, "M11", f"{quoi}: Ouvrir requete2.req", "requete2.req", "Ouvrir", OPTIONS_OUVRIR, question=7,
             messages=[NON_ENREGISTREE])
        etat_requete(h, f, ouvertes, chemin_export, f"{quoi}: requete2.req opened")
        # A query opened has nothing to save.
        menu(h, f, "M11", f"{quoi}: Ouvrir after requete2.req, Annuler", None, "Ouvrir", OPTIONS_OUVRIR)
        # A column (the last, left out when it is the only one), the titles
        # or the spreadsheet ticked or not: not saved; saved again, nothing
        # to ask.
        chemin_req2 = dossier + "\\requete2.req"
        for case, index, oui in (("Coche", index_coche(f, table.colonnes[-1]), len(table.colonnes) == 1),
                                 ("Coche2", None, False),
                                 ("Coche1", None, True)):
            f.coche(case, oui, index)
            menu(h, f, "M13", f"{quoi}: {case} ticked {oui}, Quitter, Annuler", question=2, messages=[NON_ENREGISTREE])
            menu(h, f, "M12", f"{quoi}: {case} ticked {oui}, saved", "requete2", "Enregistrer sous", OPTIONS_ENREGISTRER,
                 chemin_req2)
        menu(h, f, "M13", f"{quoi}: Quitter")
        h.verifie(not f.forme.charge, f"{quoi}: Quitter leaves the screen open")
        # The whole table handed to the spreadsheet; its file then listed
        # with the spreadsheets' files (not the text export) and chosen.
        f = h.ouvre("", titre=titre)
        # Saved, changed, then Enregistrer cancelled: its file unchanged.
        menu(h, f, "M12", f"{quoi}: saved as requete3", "requete3", "Enregistrer sous", OPTIONS_ENREGISTRER)
        req3 = os.path.join(dossier, "requete3.req")
        with open(req3, "rb") as lu:
            avant = lu.read()
        f.coche("Coche", False, index_coche(f, premiere))
        menu(h, f, "M12", f"{quoi}: requete3 changed, Annuler", None, "Enregistrer sous", OPTIONS_ENREGISTRER,
             dossier + "\\requete3.req")
        with open(req3, "rb") as lu:
            h.verifie(lu.read() == avant, f"{quoi}: Enregistrer cancelled changes requete3.req")
        os.remove(req3)
        f.coche("Coche", True, index_coche(f, premiere))
        h.verifie(f.texte("Coche1") == 1, f"{quoi}: the spreadsheet unticked")
        f.tape("NomFic", "requete.xls")
        chemin_xls = dossier + "\\requete.xls"
        lances = h.prog.lances
        del lances[:]
        compare_export(h, table, exporte_fichier(h, f, f"{quoi}: to the spreadsheet", tableur=True), lignes, f"{quoi}: to the spreadsheet")
        h.verifie(lances == [(f"{tableur} {chemin_xls}", 3)], f"{quoi}: started {lances}")
        fichiers = f.controle("ListeFic").items
        h.verifie(fichiers == ["requete.xls"], f"{quoi}: the file list shows {fichiers}")
        f.choisit("ListeFic", "requete.xls")
        h.verifie(f.texte("NomFic") == "requete.xls", f"{quoi}: the file chosen shows {f.texte('NomFic')!r}")
        # A macro of its name beside it: handed over too, once the file is
        # replaced (Non keeps it and starts nothing).
        xlm = os.path.join(dossier, "requete.xlm")
        open(xlm, "w").close()
        open(h.prog.chemin_fichier(chemin_xls), "w").close()
        existe = f"{majuscules(chemin_xls)} existe déjà\rVoulez-vous le remplacer ?"
        h.repond(7)
        f.clique("Commande1")
        pointeur(h, f"{quoi}: not replaced")
        h.dit([existe], f"{quoi}: an export over a file")
        h.verifie(os.path.getsize(h.prog.chemin_fichier(chemin_xls)) == 0 and len(lances) == 1,
                  f"{quoi}: not replaced, the file is written or the spreadsheet started")
        h.repond(6)
        f.clique("Commande1")
        pointeur(h, f"{quoi}: replaced")
        h.dit([existe], f"{quoi}: an export over a file")
        h.verifie(lances[1:] == [(f"{tableur} {chemin_xls} {dossier}\\requete.xlm", 3)], f"{quoi}: started {lances}")
        compare_export(h, table, lit_lance(h, chemin_xls), lignes, f"{quoi}: to the spreadsheet with its macro")
        os.remove(xlm)
        f.tape("NomFic", "requete.prn")
        chemin_prn = dossier + "\\requete.prn"
        compare_export(h, table, exporte_fichier(h, f, f"{quoi}: a .prn", tableur=True), lignes, f"{quoi}: a .prn")
        h.verifie(lances[2:] == [(f"{tableur} {chemin_prn}", 3)], f"{quoi}: started {lances}")
        # A query file cut short opens nothing, and leaves no file open.
        with open(os.path.join(dossier, "court.req"), "w", encoding="cp1252", newline="\r\n") as court:
            court.write(f"{table.nom}\n")
        menu(h, f, "M11", f"{quoi}: Ouvrir court.req", "court.req", "Ouvrir", OPTIONS_OUVRIR, question=7,
             messages=[NON_ENREGISTREE])
        os.remove(os.path.join(dossier, "court.req"))
        etat_requete(h, f, toutes, chemin_prn, f"{quoi}: court.req opened")
        f.coche("Coche1", False)
        f.tape("NomFic", "requete.txt")
        compare_export(h, table, exporte_fichier(h, f, f"{quoi}: after court.req"), lignes, f"{quoi}: after court.req")
        menu(h, f, "M13", f"{quoi}: Quitter", question=7, messages=[NON_ENREGISTREE])
        h.verifie(not f.forme.charge, f"{quoi}: Quitter leaves the screen open")


def lit_lance(h, chemin_vb):
    """The lines of the file handed to the spreadsheet, split at tabs."""
    return lit_export(h, h.prog.chemin_fichier(chemin_vb), chemin_vb)


def recherches_du_modele(h):
    """Every single-record form searched through its dialog by each of its
    columns, whatever its name, = its value of rank 0: the form shows a
    record holding that value, every field as stored."""
    m = h.modele
    stockees = stocke_lignes_requete(h, m)
    vues = 0
    for titre in transactions(h):
        table = table_de(m, titre)
        f = h.ouvre("", titre=titre)
        if table is None or genre_forme(f) != "fiche":
            f.forme.decharge()
            continue
        vues += 1
        data = data_de(f, table)
        lignes = stockees[table.nom]
        for i, c in enumerate(table.colonnes):
            x0 = lignes[0][i]
            quoi = f"{titre} ({table.nom}): Rechercher {c.nom} ({c.type}) = {litteral(c, x0)}"

            def critere(d, c=c, x0=x0):
                d.choisit("NomChamp", c.nom)
                d.tape("Valeur", litteral(c, x0))
                d.clique("Commande1")
            h.modale(dialogue_recherche(h), critere)
            f.clique("Cde_Rech")
            h.dit([], quoi)
            trouvees = [l for l in lignes if l[i] is not None and cle_jet(c, l[i]) == cle_jet(c, x0)]
            verifie_montre(h, f, data, table, trouvees, quoi)
        f.clique("Cde_Quit")
    h.verifie(vues, "no single-record form")


HISTOIRES_REQUETES = [
    ("every query screen's menus: a query saved, opened again, handed to the spreadsheet",
     ecran(REQUETE), menus_requetes),
    ("every query screen over its table, every operator on every column type",
     ecran(REQUETE), requetes_du_modele),
    ("every single-record form searched by each of its columns", ecran(FICHE),
     recherches_du_modele),
]
