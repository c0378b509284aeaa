# Stories of what a single-record form refuses and asks, derived from the
# model (modelevb.py) for every form of every table: each check of Valider
# failed alone and all at once (a key left empty, a value no list holds, a
# number that is none or that its column cannot hold, a date that is none,
# a reference to a whole key that no row has), a text too long, a key
# typed twice, the code that heads the form typed in lower case; Supprimer
# refused, answered Non and on an empty table; a change left by Nouveau or
# by Quitter; after each action the pointer is the arrow again.
# What a story expects comes from the model, the values typed and the
# texts the forms show, never from the generated code.

import re

from ecrans import MAITRE, UNE_FICHE, ecran
from histoiresmodele import (libere, ligne_qui_nomme, question_suppression, supprime_ligne, supprimer_dit, compare_table, data_de, entree, genre_forme, insere, stocke_rangs,
                             lies, lignes_de, plaines,
                             reference_existe, references_de_rang, saisit_rang, table_de, transactions, verifie_montre,
                             vide)
from modelevb import RANGS, NOMBRES, conforme, date_de, nombre_de, ecrit, montre, nom_sql, nombre_tape, rangee, rangee_entiere, tape
from vbvaleurs import ErreurVB

# Numbers typed that a column of each type refuses as no value of it: 0
# (never taken), one beyond its largest value, one it would store as 0 (not
# 0,5 in an Integer or a Long: their input shows it through its Format as
# 1 once left, which Valider takes and stores).
HORS_COLONNE = {
    "Int": ("0", "32768", "-32769"),
    "Long": ("0", "2147483648"),
    "Real": ("0", "3.5E+38"),
    "Dbl": ("0",),
    "Num": ("0", "922337203685478", "0.00005"),
}


def pointeur(h, quoi):
    """The mouse pointer is the arrow again after an action."""
    p = h.prog.objets["screen"].props.get("mousepointer", 0)
    h.verifie(p in (0, None), f"{quoi}: the pointer stays {p}")


def clic(h, f, bouton, quoi):
    """A button clicked: it takes the focus, then its code runs."""
    h.prog.focus = f.controle(bouton)
    f.clique(bouton)
    if f.forme.charge:
        pointeur(h, f"{quoi}: {bouton}")


def focus_sur(h, c, quoi):
    """The focus is on the control `c` (where the user types next)."""
    h.verifie(h.prog.focus is c, f"{quoi}: the focus is on {h.prog.focus}, expected {c}")


def focus_premier(h, f, data, table, quoi):
    """The focus on the first field after the one heading the form that
    is no part of the key (where the user types next on a stored record),
    or on the heading field's list when it has one and is no part of the
    key, when its input shows."""
    premiere = table.colonnes[0]
    suivantes = [col for col in table.colonnes[1:] if col.nom not in table.cle]
    if premiere.nom not in table.cle and est_liste(entree(f, data, premiere)):
        suivantes = [premiere]
    c = next((entree(f, data, col) for col in suivantes), None)
    if c is not None and c.accessible():
        focus_sur(h, c, quoi)


def verifie_cle(h, f, data, table, ouverte, quoi):
    """The key's inputs open on a new record, closed on a stored one, where
    the labels showing the key take their place; the inputs of the other
    fields, and of those the transaction adds, open either way."""
    autres = [entree(f, data, c) for c in table.colonnes if c.nom not in table.cle]
    autres += [c for c in f.forme.tous_controles() if type(c).__name__ in ("ZoneTexte", "ZoneMasquee", "CaseACocher")
               and not c.props.get("datafield") and not re.fullmatch(r"texte\d+", c.nom, re.I)]
    fermees = [c.nom for c in autres if not c.accessible()]
    h.verifie(not fermees, f"{quoi}: the inputs {fermees} are closed")
    for nom in table.cle:
        col = table.colonne(nom)
        c = entree(f, data, col)
        h.verifie(c.accessible() == ouverte, f"{quoi}: the input of {nom} is {'closed' if ouverte else 'open'}")
        for e in f.forme.tous_controles():
            if type(e).__name__ == "Etiquette" and str(e.props.get("datasource", "")).lower() == data.nom.lower() \
                    and str(e.props.get("datafield", "")).lower() == nom.lower():
                h.verifie(e.visible != ouverte,
                          f"{quoi}: the label of {nom} is {'shown over' if ouverte else 'hidden beside'} its input")


def libelles(h, m, f, table, rang, quoi, cibles=None):
    """Each label that shows a row the record names (of the tables
    `cibles`, every one by default) shows that row's column the model shows
    it by, for the rows of rank `rang` (None: no row, an empty label): a
    Real or a Double with the digits that read back as it."""
    # Each Data control's table: its Recordset's, or before any Refresh the
    # table its RecordSource names.
    donnees = {c.nom.lower(): (c.rs.rs.table if c.rs is not None else
                               (re.search(r"from\s+\[?([^\]\s]+)", str(c.props.get("recordsource", "")), re.I)
                                or re.match(r"(.*)", str(c.props.get("recordsource", "")))).group(1)).lower()
               for c in f.forme.tous_controles() if type(c).__name__ == "ControleData"}
    for cible, _ in table.references:
        t = m.table(cible)
        if t is None or not t.affiche or (cibles is not None and cible not in cibles):
            continue
        col = t.colonne(t.affiche)
        for e in f.forme.tous_controles():
            if type(e).__name__ == "Etiquette" and donnees.get(str(e.props.get("datasource", "")).lower()) == \
                    cible.lower() and str(e.props.get("datafield", "")).lower() == col.nom.lower():
                # A label bound by a lookup: the field as the program writes
                # it out (ValeurTexte$), a Real or a Double in any digits
                # that read back as it.
                valeur = rangee(col, rang) if rang is not None else None
                attendu = ecrit(col, valeur, h.prog.version4) if rang is not None else ""
                vu = e.props.get("caption", "")
                juste = (conforme(col, vu, valeur, h.prog.version4) if col.type in ("Real", "Dbl") else
                         vu == attendu) if rang is not None else vu == ""
                h.verifie(juste, f"{quoi}: the label of {cible} shows {vu!r}, expected {attendu!r}")


def fiches(h):
    """Every single-record form of the project: (title, table); the start
    form, an MDI form, maximized."""
    mdi = h.prog.formes[h.prog.ordre[0]]
    h.verifie(mdi.props.get("windowstate") == 2, f"the start form's WindowState is {mdi.props.get('windowstate')}")
    m = h.modele
    for titre in transactions(h):
        table = table_de(m, titre)
        f = h.ouvre("", titre=titre)
        pointeur(h, f"{titre} opened")
        fiche = table is not None and genre_forme(f) == "fiche"
        f.forme.decharge()
        if fiche:
            yield m, titre, table


def est_liste(c):
    return type(c).__name__ == "Liste"


def controle_de(f, data, table, col):
    """What Valider checks of a column: "liste" (a column that names
    another table's row by itself is looked for in that table's list),
    "code" (a key of the table's own, no part of another's, is required),
    "nombre" (a number its column holds), "date", or None."""
    simples = {cols[0].lower() for _, cols in table.references if len(cols) == 1}
    if col.type == "Bool":
        return None
    if col.nom.lower() in simples or est_liste(entree(f, data, col, montree=False)):
        return "liste"
    if col.cle and not col.etrangere:
        return "code"
    if col.type in NOMBRES:
        return "nombre"
    if col.type == "Date":
        return "date"
    return None


def refus_a_vide(f, data, table):
    """What Valider says on a new record of `table` with nothing typed:
    the message of the first field whose check fails on the inputs as
    Nouveau leaves them (a code or a list empty, a number 0; a date is
    today's, a yes/no ticked or not, a text may stay empty), else of its
    first reference of several columns; None when nothing is refused."""
    for col in table.colonnes:
        genre = controle_de(f, data, table, col)
        if genre in MESSAGES_A_VIDE:
            return MESSAGES_A_VIDE[genre].format(col.nom)
    composee = next((cols for _, cols in table.references if len(cols) >= 2), None)
    return f"{', '.join(composee)} invalide" if composee else None


MESSAGES_A_VIDE = {"liste": "{} invalide", "code": "Vous devez saisir un code {}",
                   "nombre": "Vous devez saisir une valeur de {}"}


def aujourdhui(h):
    """Today as the program's clock gives it, dd/mm/yyyy."""
    return h.prog.maintenant().strftime("%d/%m/%Y")


def cas_de_refus(f, data, table):
    """The checks of Valider, each failed alone: (column, typed, message)."""
    cas = []
    for col in table.colonnes:
        genre = controle_de(f, data, table, col)
        if genre == "liste":
            absent = montre(col, rangee(col, 2))  # the value of a row not stored
            cas += [(col, "", f"{col.nom} invalide"), (col, absent, f"{col.nom} invalide")]
        elif genre == "code":
            cas.append((col, "", f"Vous devez saisir un code {col.nom}"))
        elif genre == "nombre":
            cas += [(col, t, f"{col.nom} doit être numérique") for t in ("", "abc")]
            cas += [(col, nombre_tape(t), f"Vous devez saisir une valeur de {col.nom}")
                    for t in HORS_COLONNE[col.type]]
        elif genre == "date":
            cas += [(col, t, f"{col.nom}\ndoit être au format jj/mm/aaaa !") for t in ("", "31/02/2026")]
    return cas


def verifie_nouveau(h, f, data, table, quoi):
    """Nouveau: the key open, the focus on the code heading the form, every
    input empty (or blank) but a number's, 0, and a date's, today's."""
    verifie_cle(h, f, data, table, True, f"{quoi}: Nouveau")
    focus_sur(h, entree(f, data, table.colonnes[0]), f"{quoi}: Nouveau")
    for col in table.colonnes:
        c = entree(f, data, col)
        if col.type == "Bool":
            continue
        genre = controle_de(f, data, table, col)
        # An empty input of a row named by it may hold a blank, or, a
        # number's, the 0 its lookup writes once another column of its
        # reference is given its own.
        attendu = "0" if genre == "nombre" else aujourdhui(h) if genre == "date" else ""
        h.verifie(f.texte(c.nom).strip() == attendu or genre == "liste" and conforme(col, f.texte(c.nom), None),
                  f"{quoi}: Nouveau shows {col.nom} {f.texte(c.nom)!r}, expected {attendu!r}")


class Fiche:
    """A single-record form over `table` opened by a story: what its steps share."""

    def __init__(self, h, m, titre, table):
        self.h, self.m, self.table = h, m, table
        self.quoi = f"{titre} ({table.nom})"
        self.f = h.ouvre("", titre=titre)
        self.data = data_de(self.f, table)

    def clic(self, bouton):
        clic(self.h, self.f, bouton, self.quoi)

    def saisit(self, rang, colonnes=None):
        saisit_rang(self.f, self.data, self.table, rang, colonnes)

    def entree(self, col):
        return entree(self.f, self.data, col)

    def valider(self, messages, quoi):
        self.clic("Cde_Maj")
        self.h.dit(messages, f"{self.quoi}: {quoi}")
        if messages:
            compare_table(self.h, self.table, [], f"{self.quoi}: {quoi}")


def refus_un_a_un(x, cas):
    """Each check failed alone, the field typed again after: its message
    alone, the focus on the field (a date refused giving way to today's).
    A number refused in a masked input, which shows it through its format
    once left, is refused too as typed: Entrée on Valider, the Default
    button, the focus still in the input."""
    entree_possible = x.f.controle("Cde_Maj").genre.lower().endswith("commandbutton")
    for col, texte, message in cas:
        c = x.entree(col)
        if type(c).__name__ == "ZoneMasquee" and entree_possible and texte:
            x.f.tape(c.nom, texte)
            x.f.entree()
            x.h.dit([message], f"{x.quoi}: Entrée with {col.nom} {texte!r}")
            compare_table(x.h, x.table, [], f"{x.quoi}: Entrée with {col.nom} {texte!r}")
        x.f.tape(c.nom, texte)
        x.valider([message], f"Valider with {col.nom} {texte!r}")
        focus_sur(x.h, c, f"{x.quoi}: Valider with {col.nom} {texte!r}")
        if controle_de(x.f, x.data, x.table, col) == "date":
            x.h.verifie(x.f.texte(c.nom) == aujourdhui(x.h),
                        f"{x.quoi}: a date refused gives way to {x.f.texte(c.nom)!r}, not today's")
        x.saisit(0, [col])


def refus_en_cascade(x, cas):
    """Every field wrong at once, each by the first way it may be, then by
    the last: the first one's message alone, then, once it is right, the
    next one's."""
    for choix in (lambda l: l[0], lambda l: l[-1]):
        par_colonne = {}
        for col, texte, message in cas:
            par_colonne.setdefault(col.nom, []).append((col, texte, message))
        faux = [choix(l) for l in par_colonne.values()]
        for col, texte, _ in faux:
            x.f.tape(x.entree(col).nom, texte)
        for col, texte, message in faux:
            x.valider([message], f"Valider with every field wrong from {col.nom} on")
            x.saisit(0, [col])


def references_cassees(x, cas):
    """The last field wrong, and every reference to a key of several
    columns broken by one of its columns taken from another row: the
    field's message alone; once it is right, each broken reference's
    alone, in turn, as each is mended; each reference of several columns
    given its first column from another row: its message."""
    composees = [(cible, cols) for cible, cols in x.table.references if len(cols) >= 2]
    if cas and composees:
        dernier, texte, message = cas[-1]
        # One column of each reference, none of a reference already broken
        # (two references may share a column).
        casses = []
        for _, cols in composees:
            cassees = {n for _, autres in composees if any(k in casses for k in autres) for n in autres}
            c = next((n for n in cols if n != dernier.nom and n not in cassees), None)
            if c is not None and not any(n in casses for n in cols):
                casses.append(c)
        x.saisit(1, [x.table.colonne(n) for n in casses])
        x.f.tape(x.entree(dernier).nom, texte)
        x.valider([message], f"Valider with {dernier.nom} wrong and references broken")
        x.saisit(0, [dernier])
        while casses:
            cols = next(cols for _, cols in composees if any(n in casses for n in cols))
            x.valider([f"{', '.join(cols)} invalide"], f"Valider with the references {casses} broken")
            repare = [n for n in cols if n in casses]
            x.saisit(0, [x.table.colonne(n) for n in repare])
            casses = [n for n in casses if n not in repare]
    for cible, colonnes in composees:
        premiere = x.table.colonne(colonnes[0])
        refusee = reference_refusee(x.table, premiere)
        x.saisit(1, [premiere])
        x.valider([f"{', '.join(refusee)} invalide"], f"Valider with a {cible} of parts of two rows")
        x.saisit(0, [premiere])


def reference_refusee(table, colonne):
    """The reference of several columns Valider refuses when `colonne` of
    it names no row: the first it belongs to (two may share it)."""
    return next(cols for _, cols in table.references if len(cols) >= 2 and colonne.nom in cols)


def libelles_colonne_par_colonne(x):
    """Each column of a reference typed from another row, then back: the
    reference's label shows the row it names each time (none for parts of
    two rows)."""
    for cible, colonnes in x.table.references:
        t = x.m.table(cible)
        if t is None or not t.affiche:
            continue
        for nom in colonnes:
            col = x.table.colonne(nom)
            x.saisit(1, [col])
            libelles(x.h, x.m, x.f, x.table, 1 if len(colonnes) == 1 else None,
                     f"{x.quoi}: {nom} of another row", [cible])
            x.saisit(0, [col])
            libelles(x.h, x.m, x.f, x.table, 0, f"{x.quoi}: {nom} typed back", [cible])


def refus(h):
    """Every single-record form: Nouveau, its key open, its inputs empty but
    numbers (0) and dates (today), the focus on the code heading the form;
    a new row typed whole, the labels of the rows it names showing them,
    column by column; then each check of Valider failed alone, all at
    once, and with references of several columns broken (refus_un_a_un,
    refus_en_cascade, references_cassees): nothing stored. A text typed
    one character longer than its column: cut to the column's width. The
    row then stored, the code heading the form typed in lower case (stored
    in capitals), a list's value typed rather than chosen: the focus on the
    first field, the key closed. The same key again: Jet's message alone.
    Nouveau, a move to another row (one another program stored), Valider
    untouched: the form stays on it."""
    vues = 0
    for m, titre, table in list(fiches(h)):
        vues += 1
        vide(h, m)
        references_de_rang(h, m, table, 0)
        references_de_rang(h, m, table, 1)
        x = Fiche(h, m, titre, table)
        f, data, quoi = x.f, x.data, x.quoi
        x.clic("Cde_Nouv")
        verifie_nouveau(h, f, data, table, quoi)
        x.saisit(0)
        libelles(h, m, f, table, 0, f"{quoi}: the row typed")
        libelles_colonne_par_colonne(x)
        cas = cas_de_refus(f, data, table)
        refus_un_a_un(x, cas)
        refus_en_cascade(x, cas)
        references_cassees(x, cas)
        # A text one character longer than its column: the input keeps the
        # column's width.
        for col in table.colonnes:
            c = x.entree(col)
            if col.type == "Char" and type(c).__name__ == "ZoneTexte":
                f.tape(c.nom, tape(col, 0) + "Z")
                h.verifie(f.texte(c.nom) == tape(col, 0),
                          f"{quoi}: {col.nom} typed one character too long shows {f.texte(c.nom)!r}")
        x.saisit(0)
        # The code that heads the form (its first column, a key of its own,
        # which the form writes in capitals) typed in lower case; a list's
        # value typed over another chosen.
        premiere = table.colonnes[0]
        c = x.entree(premiere)
        if premiere.nom in table.cle and not premiere.etrangere and premiere.type == "Char" and not est_liste(c):
            f.tape(c.nom, tape(premiere, 0).lower())
        for col in table.colonnes:
            c = x.entree(col)
            if est_liste(c):
                x.saisit(1, [col])
                f.tape(c.nom, montre(col, rangee(col, 0)))
        x.valider([], "Valider once every field is right")
        focus_premier(h, f, data, table, f"{quoi}: Valider")
        verifie_cle(h, f, data, table, False, f"{quoi}: Valider")
        compare_table(h, table, [rangee_entiere(table, 0)], f"{quoi}: the row stored at last")
        # The same key again, the plain fields of another row (a table with
        # no key has nothing to refuse).
        if table.cle:
            x.clic("Cde_Nouv")
            x.saisit(0)
            x.saisit(1, plaines(table))
            x.clic("Cde_Maj")
            h.dit([ErreurVB.TEXTES[3022]], f"{quoi}: Valider on a key already stored")
            focus_premier(h, f, data, table, f"{quoi}: Valider on a key already stored")
        x.clic("Cde_Actu")
        focus_premier(h, f, data, table, f"{quoi}: Actualiser")
        verifie_cle(h, f, data, table, False, f"{quoi}: Actualiser")
        compare_table(h, table, [rangee_entiere(table, 0)], f"{quoi}: a key already stored")
        # Beside it a row of rank 1, stored by another program; Nouveau, a
        # move to that row, Valider with nothing changed: the form stays on
        # it (not on the row the form stored last).
        lignes = [rangee_entiere(table, r) for r in (0, 1)]
        insere(h, table, lignes[1])
        x.clic("Cde_Actu")
        x.clic("Cde_Nouv")
        f.deplace(data.nom, "first")
        if verifie_montre(h, f, data, table, lignes, f"{quoi}: Nouveau then a move") != lignes[1]:
            f.deplace(data.nom, "next")
        verifie_cle(h, f, data, table, False, f"{quoi}: Nouveau then a move")
        verifie_montre(h, f, data, table, [lignes[1]], f"{quoi}: Nouveau then a move")
        x.valider([], "Nouveau, a move, Valider untouched")
        verifie_montre(h, f, data, table, [lignes[1]], f"{quoi}: Nouveau, a move, Valider untouched")
        x.clic("Cde_Quit")
    h.verifie(vues, "no single-record form")


LOINTAINE = "2035-06-15"


def lointaine(table, ligne, colonnes):
    """`ligne` of `table` with its Date columns among `colonnes` on a day
    of 2035."""
    return tuple(LOINTAINE if c.type == "Date" and c.nom in colonnes else v for c, v in zip(table.colonnes, ligne))


def suppressions_et_abandons(h):
    """Every single-record form: Supprimer on an empty table, on a new row
    typed there, and answered Non on a row (its key's dates in 2035),
    stores and deletes nothing; while every
    table that may name the row names it, the first one's message alone; a
    change then each move of the Data control stores nothing, the key
    closed, the labels showing the rows it names; a row of Null fields
    shown; a change then Nouveau, or then Quitter, stores nothing; each
    table that may name the row, with every one after it, its own message
    alone; beside a second row, Supprimer on a new row, whole or refused by
    Valider, stores and deletes nothing and shows again the row shown
    before; after a refused Valider and a change Valider refuses, Supprimer
    deletes the row shown as stored and shows the other."""
    vues = 0
    for m, titre, table in list(fiches(h)):
        vues += 1
        quoi = f"{titre} ({table.nom})"
        vide(h, m)
        references_de_rang(h, m, table, 0)
        f = h.ouvre("", titre=titre)
        h.repond(6)
        clic(h, f, "Cde_Supp", quoi)
        h.dit([question_suppression(table)], f"{quoi}: Supprimer on an empty table")
        # A new row typed there, Supprimer answered Oui: nothing stored, the
        # form empty again.
        clic(h, f, "Cde_Nouv", quoi)
        saisit_rang(f, data_de(f, table), table, 0)
        h.repond(6)
        clic(h, f, "Cde_Supp", quoi)
        h.dit([question_suppression(table)], f"{quoi}: Supprimer on a new row of an empty table")
        compare_table(h, table, [], f"{quoi}: Supprimer on a new row of an empty table")
        verifie_montre(h, f, data_de(f, table), table, [tuple(None for _ in table.colonnes)],
                       f"{quoi}: Supprimer on a new row of an empty table")
        clic(h, f, "Cde_Quit", quoi)
        # The rows the story's rows name, there before the form lists them.
        for rang in RANGS:
            references_de_rang(h, m, table, rang)
        # The row's key dates after 2029, which a year of two digits would
        # read in the last century.
        ligne = lointaine(table, rangee_entiere(table, 0), table.cle)
        insere(h, table, ligne)
        f = h.ouvre("", titre=titre)
        data = data_de(f, table)
        dit = supprimer_dit(h, m, table, ligne)
        if dit == question_suppression(table):
            h.repond(7)
        clic(h, f, "Cde_Supp", quoi)
        h.dit([dit], f"{quoi}: Supprimer answered Non")
        if dit == question_suppression(table):
            focus_premier(h, f, data, table, f"{quoi}: Supprimer answered Non")
        compare_table(h, table, [ligne], f"{quoi}: Supprimer answered Non")
        # Every table that may name the row naming it: the first one's
        # message alone.
        renvois = m.referencantes(table.nom)
        for nom in renvois:
            autre = m.table(nom)
            insere(h, autre, lointaine(autre, ligne_qui_nomme(autre, table, ligne, 1, 0), table.cle), remplace=True)
        if renvois:
            clic(h, f, "Cde_Supp", quoi)
            h.dit([reference_existe(renvois[0])], f"{quoi}: Supprimer while {', '.join(renvois)} name it")
            # Each and every one after it: its message alone.
            lignes_renvois = {nom: lignes_de(h, m.table(nom)) for nom in renvois}
            for nom in renvois:
                h.lignes(f'DELETE FROM "{nom}"')
            for k, nom in enumerate(renvois):
                for suivant in renvois[k:]:
                    for l in lignes_renvois[suivant]:
                        insere(h, m.table(suivant), l)
                clic(h, f, "Cde_Supp", quoi)
                h.dit([reference_existe(nom)], f"{quoi}: Supprimer while {', '.join(renvois[k:])} name it")
                for suivant in renvois[k:]:
                    h.lignes(f'DELETE FROM "{suivant}"')
            # The rows the row names back, of a table that names it too.
            for rang in RANGS:
                references_de_rang(h, m, table, rang)
        if plaines(table):
            # A change then each move of the Data control: nothing stored.
            for sens in ("first", "previous", "next", "last"):
                saisit_rang(f, data, table, 1, plaines(table))
                f.deplace(data.nom, sens)
                h.dit([], f"{quoi}: a change then Move {sens}")
                verifie_cle(h, f, data, table, False, f"{quoi}: a change then Move {sens}")
                compare_table(h, table, [ligne], f"{quoi}: a change left by Move {sens}")
                clic(h, f, "Cde_Actu", quoi)
            # The rows it names shown by their labels, once moved to; a row
            # of Null fields beside it shown (empty), moved from and to.
            if not any(c.type == "Date" for c in table.colonnes if c.nom in table.cle):
                libelles(h, m, f, table, 0, f"{quoi}: the row moved to")
            references_de_rang(h, m, table, 2)
            nulle = tuple(v if c.nom in table.cle or c.reference else None
                          for c, v in zip(table.colonnes, rangee_entiere(table, 2)))
            insere(h, table, nulle)
            clic(h, f, "Cde_Actu", quoi)
            for sens in ("last", "first", "last"):
                f.deplace(data.nom, sens)
            h.dit([], f"{quoi}: a row of Null fields shown")
            supprime_ligne(h, table, nulle)
            clic(h, f, "Cde_Actu", quoi)
            saisit_rang(f, data, table, 1, plaines(table))
            clic(h, f, "Cde_Nouv", quoi)
            h.dit([], f"{quoi}: a change then Nouveau")
            compare_table(h, table, [ligne], f"{quoi}: a change left by Nouveau")
            clic(h, f, "Cde_Actu", quoi)
            saisit_rang(f, data, table, 1, plaines(table))
            clic(h, f, "Cde_Quit", quoi)
            h.dit([], f"{quoi}: a change then Quitter")
            compare_table(h, table, [ligne], f"{quoi}: a change left by Quitter")
            f = h.ouvre("", titre=titre)
        # Beside it a row of rank 1. Valider refused on a new record,
        # Actualiser, then Supprimer answered Oui: the row shown deleted, the
        # other shown.
        lignes = [ligne, rangee_entiere(table, 1)]
        insere(h, table, lignes[1])
        a_vide = refus_a_vide(f, data, table)
        if a_vide:
            clic(h, f, "Cde_Nouv", quoi)
            clic(h, f, "Cde_Maj", quoi)
            h.dit([a_vide], f"{quoi}: Valider on an empty record")
        clic(h, f, "Cde_Actu", quoi)
        # Nouveau on the last row, a row typed, Supprimer answered Oui:
        # nothing stored, nothing deleted, the last row shown again with its
        # key closed; and so once Valider refused the row for a field Jet
        # would store (a number 0, a date, which Valider then replaces by
        # today's).
        f.deplace(data.nom, "last")
        avant = verifie_montre(h, f, data, table, lignes, f"{quoi}: the last row")
        references_de_rang(h, m, table, 2)
        refus = [(c, t, message) for c, t, message in cas_de_refus(f, data, table)
                 if controle_de(f, data, table, c) == "date" or t == nombre_tape("0")]
        for refuse in [None] + refus[:1]:
            cas = f"a new row{f' refused for {refuse[0].nom} {refuse[1]!r}' if refuse else ''}"
            clic(h, f, "Cde_Nouv", quoi)
            saisit_rang(f, data, table, 2)
            if refuse:
                f.tape(entree(f, data, refuse[0]).nom, refuse[1])
                clic(h, f, "Cde_Maj", quoi)
                h.dit([refuse[2]], f"{quoi}: Valider on {cas}")
            h.repond(6)
            clic(h, f, "Cde_Supp", quoi)
            h.dit([question_suppression(table)], f"{quoi}: Supprimer on {cas}")
            compare_table(h, table, lignes, f"{quoi}: Supprimer on {cas}")
            verifie_montre(h, f, data, table, [avant], f"{quoi}: Supprimer on {cas}")
            verifie_cle(h, f, data, table, False, f"{quoi}: Supprimer on {cas}")
        clic(h, f, "Cde_Actu", quoi)
        montree = verifie_montre(h, f, data, table, lignes, f"{quoi}: Actualiser")
        reste = [l for l in lignes if l != montree]
        libere(h, m, table, montree)
        # What Valider refuses typed into the row shown (a text into a
        # number, which Jet refuses too), or another row's plain fields:
        # Supprimer deletes the row as stored, what was typed dropped.
        refusee = next(((c, t, message) for c, t, message in cas_de_refus(f, data, table)
                        if not c.cle and t == "abc"), None)
        if refusee:
            f.tape(entree(f, data, refusee[0]).nom, refusee[1])
            clic(h, f, "Cde_Maj", quoi)
            h.dit([refusee[2]], f"{quoi}: Valider with {refusee[0].nom} {refusee[1]!r}")
        elif plaines(table):
            saisit_rang(f, data, table, 2, plaines(table))
        h.repond(6)
        clic(h, f, "Cde_Supp", quoi)
        h.dit([question_suppression(table)], f"{quoi}: Supprimer after a refused Valider and a change")
        compare_table(h, table, reste, f"{quoi}: Supprimer after a refused Valider and a change")
        verifie_montre(h, f, data, table, reste, f"{quoi}: the row left after Supprimer")
        # Nouveau, a row typed (the code heading the form in lower case, or,
        # a number no reference holds, 1 000 with a blank between its
        # thousands), Supprimer answered Non (or refused, a row it names
        # holding it through its key), Valider: the new row stored, its code
        # in capitals or without the blank, and shown, its key closed, as
        # after Valider alone.
        references_de_rang(h, m, table, 2)
        nouvelle = rangee_entiere(table, 2)
        clic(h, f, "Cde_Nouv", quoi)
        saisit_rang(f, data, table, 2)
        code, c = table.colonnes[0], entree(f, data, table.colonnes[0])
        if code.cle and type(c).__name__ in ("ZoneTexte", "ZoneMasquee") and \
                (code.type == "Char" and not code.etrangere or code.type in NOMBRES and not code.reference):
            f.tape(c.nom, tape(code, 2).lower() if code.type == "Char" else "1 000")
            if code.type != "Char":
                nouvelle = (1000 if code.type in ("Int", "Long") else 1000.0,) + nouvelle[1:]
        dit = supprimer_dit(h, m, table, nouvelle)
        if dit == question_suppression(table):
            h.repond(7)
        clic(h, f, "Cde_Supp", quoi)
        h.dit([dit], f"{quoi}: Supprimer answered Non on a new record")
        clic(h, f, "Cde_Maj", quoi)
        h.dit([], f"{quoi}: Valider after Supprimer answered Non on a new record")
        compare_table(h, table, reste + [nouvelle], f"{quoi}: Valider after Supprimer answered Non on a new record")
        verifie_montre(h, f, data, table, [nouvelle],
                       f"{quoi}: Valider after Supprimer answered Non on a new record shows another row")
        verifie_cle(h, f, data, table, False, f"{quoi}: Valider after Supprimer answered Non on a new record")
        if f.controle("Cde_Maj").genre.lower().endswith("commandbutton") and h.prog.focus is not f.controle("Cde_Maj"):
            # Entrée: Nouveau, the Default button once Valider is done, then
            # Valider, the Default once Nouveau is (3-D buttons are never
            # Default; a button that keeps the focus, a table of one field
            # has no other, takes Entrée itself).
            f.entree()
            h.dit([], f"{quoi}: Entrée after Valider")
            verifie_cle(h, f, data, table, True, f"{quoi}: Entrée after Valider")
            if a_vide:
                f.entree()
                h.dit([a_vide], f"{quoi}: Entrée on a new record with nothing typed")
                compare_table(h, table, reste + [nouvelle], f"{quoi}: Entrée on a new record with nothing typed")
        clic(h, f, "Cde_Quit", quoi)
    h.verifie(vues, "no single-record form")


def litteral_jet(col, rang):
    """The value of row `rang` in the column, as a criterion of Jet SQL
    writes it (the search dialog takes Jet's own syntax)."""
    v = rangee(col, rang)
    if col.type == "Char":
        return "'" + v.replace("'", "''") + "'"
    if col.type == "Date":
        j, m, a = date_de(col, rang)
        return f"#{m:02d}/{j:02d}/{a:04d}#"
    if col.type == "Bool":
        return "True" if v else "False"
    return nombre_de(col, rang)


def criteres(table):
    """The searches of a table: (field, operator, value typed, which rows
    of rank 0 to 2 it finds). Each column but a Real (a Single never equals
    the Double a criterion writes) equal to its value of rank 1, the first
    of each type (the search takes every column alike); the first number
    or date under each operator; the first text by Like."""
    out = []
    types = set()
    for col in table.colonnes:
        if col.type != "Real" and col.type not in types:
            types.add(col.type)
            v = rangee(col, 1)
            out.append((col.nom, "=", litteral_jet(col, 1), [r for r in RANGS if rangee(col, r) == v]))
    ordonnee = next((c for c in table.colonnes if c.type in ("Int", "Long", "Num", "Dbl", "Date")), None)
    if ordonnee is not None:
        v = [rangee(ordonnee, r) for r in RANGS]
        lit = [litteral_jet(ordonnee, r) for r in RANGS]
        for op, garde in (("<", lambda x: x < v[2]), (">", lambda x: x > v[2]), (">=", lambda x: x >= v[2]),
                          ("<=", lambda x: x <= v[2]), ("<>", lambda x: x != v[2])):
            out.append((ordonnee.nom, op, lit[2], [r for r in RANGS if garde(v[r])]))
        out.append((ordonnee.nom, "In", f"({lit[2]}, {lit[0]})", [r for r in RANGS if v[r] in (v[2], v[0])]))
        bas, haut = sorted((1, 2), key=lambda r: v[r])
        out.append((ordonnee.nom, "Between", f"{lit[bas]} And {lit[haut]}",
                    [r for r in RANGS if v[bas] <= v[r] <= v[haut]]))
    texte = next((c for c in table.colonnes if c.type == "Char"), None)
    if texte is not None:
        debut = rangee(texte, 1)[0]
        out.append((texte.nom, "Like", f"'{debut}*'",
                    [r for r in RANGS if rangee(texte, r)[:1].lower() == debut.lower()]))
    return out


def recherches(h):
    """Every single-record form over three rows: Rechercher on a column of
    each type equal to one row's value, on a whole number under each
    operator, on a text by Like: the dialog opening on the first field and
    "=", listing every field; the form showing every row found and no
    other, the focus on its first field, every row again after Actualiser
    (the first time after a search left by Annuler);
    Annuler in the dialog: every row again; a criterion Jet refuses: its
    message alone."""
    vues = 0
    for m, titre, table in list(fiches(h)):
        vues += 1
        quoi = f"{titre} ({table.nom})"
        lignes = stocke_rangs(h, m, table)
        f = h.ouvre("", titre=titre)
        data = data_de(f, table)

        def montrees(q):
            """The rows the form shows, moving from the first past the last."""
            f.deplace(data.nom, "first")
            vus = set()
            for _ in lignes:
                vus.add(verifie_montre(h, f, data, table, lignes, q))
                f.deplace(data.nom, "next")
            h.dit([], q)
            return vus
        sous_ensembles = 0
        for champ, op, valeur, rangs in criteres(table) + [(None, None, None, list(RANGS))]:
            def dialogue(g, champ=champ, op=op, valeur=valeur):
                # The dialog opens on the first field and "=", the criterion
                # they make shown.
                premier = table.colonnes[0].nom
                ouverture = (g.texte("NomChamp"), g.texte("operande"), g.texte("texte1"), g.controle("NomChamp").items)
                h.verifie(ouverture[:2] == (premier, "=") and ouverture[3] == table.noms() and
                          ouverture[2].endswith(" = ") and nom_sql(premier, ouverture[2][:-3]),
                          f"{quoi}: the search dialog opens on {ouverture}")
                if champ is None:
                    g.clique("Commande2")
                    return
                g.choisit("NomChamp", champ)
                g.choisit("operande", op)
                g.tape("Valeur", valeur)
                g.clique("Commande1")
            h.modale("gexpr", dialogue)
            clic(h, f, "Cde_Rech", quoi)
            q = f"{quoi}: Rechercher {champ} {op} {valeur}" if champ else f"{quoi}: Rechercher, Annuler"
            h.dit([], q)
            focus_premier(h, f, data, table, q)
            attendues = {lignes[r] for r in rangs}
            vus = montrees(q)
            h.verifie(vus == attendues, f"{q}: the form shows {sorted(vus, key=repr)}, expected "
                                        f"{sorted(attendues, key=repr)}")
            if len(attendues) < len(lignes):
                # Every row again: by Actualiser, or the first time by a
                # search left by Annuler.
                if sous_ensembles:
                    clic(h, f, "Cde_Actu", quoi)
                else:
                    h.modale("gexpr", lambda g: g.clique("Commande2"))
                    clic(h, f, "Cde_Rech", quoi)
                sous_ensembles += 1
                h.verifie(montrees(f"{q}, then every row") == set(lignes), f"{q}: then not every row shown")
        # A criterion Jet refuses (a quote left open): its message alone.
        def mal_forme(g):
            g.choisit("NomChamp", table.colonnes[0].nom)
            g.choisit("operande", "=")
            g.tape("Valeur", "'abc")
            g.clique("Commande1")
        h.modale("gexpr", mal_forme)
        clic(h, f, "Cde_Rech", quoi)
        dits = h.messages()
        h.verifie(len(dits) == 1 and dits[0].startswith(ErreurVB.TEXTES[3075][:-1]),
                  f"{quoi}: Rechercher on a criterion Jet refuses: the program said {dits}")
        focus_premier(h, f, data, table, f"{quoi}: Rechercher on a criterion Jet refuses")
        clic(h, f, "Cde_Quit", quoi)
    h.verifie(vues, "no single-record form")


def suite_sur_nouveau(h):
    """Every master: Nouveau, a row typed whole, its slave called at once:
    the row stored, the slave shown, the master then on that row, its key
    closed."""
    vues = 0
    for m, titre, table in list(fiches(h)):
        x = Fiche(h, m, titre, table)
        if "cde_suite" not in x.f.forme.controles:
            x.f.forme.decharge()
            continue
        vues += 1
        x.f.forme.decharge()
        vide(h, m)
        references_de_rang(h, m, table, 0)
        references_de_rang(h, m, table, 1)
        insere(h, table, rangee_entiere(table, 1))
        x = Fiche(h, m, titre, table)
        appels = []

        def esclave(e):
            appels.append(e.forme.nom)
            for bouton in ("Cde_Aband", "Cde_Quit"):
                if bouton.lower() in e.forme.controles and e.controle(bouton).accessible():
                    e.clique(bouton)
                    return
            e.forme.decharge()
        h.modale("*", esclave)
        x.clic("Cde_Nouv")
        x.saisit(0)
        x.clic("Cde_Suite")
        h.dit([], f"{x.quoi}: Nouveau, then its slave")
        h.verifie(len(appels) == 1, f"{x.quoi}: Nouveau, then its slave: {len(appels)} slaves shown")
        compare_table(h, table, [rangee_entiere(table, r) for r in (0, 1)], f"{x.quoi}: Nouveau, then its slave")
        verifie_montre(h, x.f, x.data, table, [rangee_entiere(table, 0)], f"{x.quoi}: back from the slave")
        verifie_cle(h, x.f, x.data, table, False, f"{x.quoi}: back from the slave")
        h.prog.reponses_modales.pop("*", None)
        x.clic("Cde_Quit")
    h.verifie(vues, "no master")


def listes_reactivees(h):
    """Every single-record form with lists: once it is active again, after
    another form was (a transaction opened beside it, the search dialog
    closed), each list lists every row of its table, those another program
    added meanwhile too, each once."""
    vues = 0
    for m, titre, table in list(fiches(h)):
        vues += 1
        vide(h, m)
        references_de_rang(h, m, table, 0)
        f = h.ouvre("", titre=titre)
        data = data_de(f, table)
        # The list beside each input of a column that names another table's
        # row (shown or not), and the table it lists.
        listes = {}
        for col in table.colonnes:
            cibles = [nom for nom, cols in table.references if col.nom.lower() in {x.lower() for x in cols}]
            for c in lies(f, data).get(col.nom.lower(), []):
                n = re.fullmatch(r"texte(\d+)", c.nom, re.I)
                boite = f.forme.controles.get(f"box{n.group(1)}") if n else None
                if cibles and est_liste(boite):
                    listes[boite.nom] = cibles[0]
        if not listes:
            clic(h, f, "Cde_Quit", titre)
            continue

        def verifie_listes(quoi):
            for nom, cible in listes.items():
                items = f.controle(nom).items
                lignes = h.lignes(f'SELECT COUNT(*) FROM "{cible}"')[0][0]
                h.verifie(len(items) == lignes,
                          f"{titre}: {quoi}: {nom} lists {items}, while {cible} holds {lignes} rows")
        verifie_listes("opened")
        # Another transaction opened beside it, then the form clicked again.
        references_de_rang(h, m, table, 1)
        autre = next(t for t in transactions(h) if t != titre)
        voisine = h.ouvre("", titre=autre)
        f.atteint(next(c.nom for c in f.forme.tous_controles() if type(c).__name__ in ("Liste", "ZoneTexte")
                       and c.accessible()))
        verifie_listes(f"active again after {autre}")
        # The search dialog opened and closed.
        references_de_rang(h, m, table, 2)
        h.modale("gexpr", lambda g: g.clique("Commande2"))
        clic(h, f, "Cde_Rech", titre)
        h.dit([], f"{titre}: Rechercher abandoned")
        verifie_listes("active again after Rechercher abandoned")
        clic(h, f, "Cde_Quit", titre)
        voisine.forme.decharge()
    h.verifie(vues, "no single-record form")


HISTOIRES_CONTROLES = [
    ("every single-record form refuses each wrong field alone", UNE_FICHE, refus),
    ("every single-record form searched on each type of column and each operator", UNE_FICHE, recherches),
    ("every master calls its slave on a new record", ecran(MAITRE), suite_sur_nouveau),
    ("every single-record form: Supprimer refused, answered Non or on an empty table; a change left by Nouveau "
     "or Quitter",
     UNE_FICHE, suppressions_et_abandons),
    ("every single-record form with lists lists every row once it is active again", UNE_FICHE, listes_reactivees),
]
