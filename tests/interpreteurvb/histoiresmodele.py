# User stories derived from the model: the same cases run on every form
# of a generated project, over every table, column and key the model
# holds (modelevb.py), so that a fault caught on one table is caught on
# every table. What a story expects comes from the model and the values it
# typed, never from the generated code.

import random
import re

from ecrans import FICHE, FICHE_3D, GRILLE, ecran, table_de  # noqa: F401
from modelevb import (RANGS, autre_valeur, chiffres, chiffres_reel, conforme, double_montre, milliers, montre,
                      nombre_lu, nombre_tape, rangee, rangee_entiere, reel, reel_montre, tape)
from vbexecution import EchecHistoire
from vbvaleurs import ErreurVB

QUESTION_SUPPRESSION = "Confirmez-vous la suppression ?"
# Its box: Oui and Non, Non the default, the question's icon.
OUI_NON_QUESTION = 4 + 32 + 256
# The four moves of a Data control, each from the record it leaves.
MOUVEMENTS = (("next", "first"), ("last", "first"), ("previous", "last"), ("first", "last"))


def majuscules(texte):
    """Upper-cased a character at a time, as Windows does."""
    return "".join(c.upper() if len(c.upper()) == 1 else c for c in texte)


def question_suppression(table):
    """The question Supprimer asks on a record of `table`: its text, the
    box's title (the table's file) and buttons."""
    return (QUESTION_SUPPRESSION, f"Fichier {table.nom}", OUI_NON_QUESTION)


def reference_existe(table):
    """The message of a Supprimer refused while rows of `table` name the record."""
    return f"Suppression impossible\nDes références sur {majuscules(table)} existent"


def transactions(h):
    """The transactions of the start form's menus: their titles."""
    mdi = h.prog.formes[h.prog.ordre[0]]
    return [str(c.props["caption"])[:-3] for c in mdi.tous_controles()
            if re.fullmatch(r".+\.\.\.", str(c.props.get("caption", "")))]


def genre_forme(f):
    noms = {n.lower() for n in f.forme.controles}
    if "grille" in noms:
        return "grille"
    if {"cde_nouv", "cde_maj", "cde_actu"} <= noms:
        return "fiche"
    return "autre"


def data_de(f, table):
    """The Data control of the form's table: the one its inputs are bound to."""
    for c in f.forme.tous_controles():
        if type(c).__name__ == "ControleData" and c.rs is not None and c.rs.rs.table.lower() == table.nom.lower() \
                and any(str(x.props.get("datasource", "")).lower() == c.nom.lower() for x in f.forme.tous_controles()):
            return c
    raise EchecHistoire(f"{f.forme.nom} has no Data control over {table.nom}")


def lies(f, data):
    """The controls bound to `data`, the lists aside: field name -> controls."""
    r = {}
    for c in f.forme.tous_controles():
        if str(c.props.get("datasource", "")).lower() == data.nom.lower() and c.props.get("datafield") \
                and type(c).__name__ != "Liste":
            r.setdefault(champ_montre(f, c), []).append(c)
    return r


def champ_montre(f, c):
    """The field a bound control shows the user: its DataField, or for a
    label standing in an input's place (a key's label, shown while its
    input is closed), that input's field, which is what the user reads
    there whatever the label is bound to."""
    champ = str(c.props.get("datafield", "")).lower()
    if type(c).__name__ != "Etiquette":
        return champ
    source = str(c.props.get("datasource", "")).lower()
    place = (c.parent, c.props.get("left"), c.props.get("top"))
    for x in f.forme.tous_controles():
        if type(x).__name__ not in ("Etiquette", "Liste") and x.props.get("datafield") \
                and str(x.props.get("datasource", "")).lower() == source \
                and (x.parent, x.props.get("left"), x.props.get("top")) == place:
            return str(x.props["datafield"]).lower()
    return champ


def entree(f, data, colonne, montree=True):
    """The input the user types or chooses the column's value in: the list
    beside it (Box<n> of texte<n>) when it shows (or, not `montree`, when
    there is one), else its input."""
    for c in lies(f, data).get(colonne.nom.lower(), []):
        if type(c).__name__ == "Etiquette":
            continue
        n = re.fullmatch(r"texte(\d+)", c.nom, re.I)
        boite = f.forme.controles.get(f"box{n.group(1)}") if n else None
        return boite if boite is not None and (boite.accessible() or not montree) else c
    raise EchecHistoire(f"{f.forme.nom} has no input of {colonne.nom}")


def donne(f, c, colonne, valeur):
    """The value typed in, ticked or chosen in the control `c`."""
    if type(c).__name__ == "CaseACocher":
        f.coche(c.nom, valeur)
    elif type(c).__name__ == "Liste":
        f.choisit(c.nom, valeur)
    else:
        f.tape(c.nom, valeur)


def choisit_valeur(f, liste, colonne, valeur):
    """The item of the list `liste` that shows the stored `valeur` chosen:
    as the column's type shows it (a Real in any text that reads back to
    it in no more digits than the fewest that do)."""
    item = next((t for t in f.controle(liste).items if conforme(colonne, t, valeur)), montre(colonne, valeur))
    f.choisit(liste, item)


def saisit_rang(f, data, table, rang, colonnes=None):
    for col in table.colonnes if colonnes is None else colonnes:
        c = entree(f, data, col)
        if type(c).__name__ == "Liste":
            choisit_valeur(f, c.nom, col, rangee(col, rang))
        else:
            donne(f, c, col, tape(col, rang))


def montres(h, f, data, table):
    """What the form shows of each bound field: field -> the texts of its
    controls, each with how it shows a number (saisie_nombre)."""
    r = {}
    for nom, controles in lies(f, data).items():
        r[nom] = [(f.texte(c.nom) if c.index is None else f.texte(c.nom, c.index), saisie_nombre(h, c))
                  for c in controles]
    return r


def saisie_nombre(h, c):
    """How a control shows an Integer or a Long: with its thousands (True)
    in a number's input the user has left and sees, as typed (False) in
    any other control or with the focus; a hidden input, which no user
    sees, either way (None)."""
    x = c
    while x is not None:
        if not x.visible:
            return None
        x = x.parent
    return type(c).__name__ == "ZoneMasquee" and not c.a_le_focus(h.prog)


def conforme_vu(c, texte, valeur, version4, trois_d, saisie):
    return any(conforme(c, texte, valeur, version4, trois_d, s) for s in ((False, True) if saisie is None else (saisie,)))


def ecarts(h, f, table, vus, ligne):
    """The fields of `vus` (field -> texts shown) that do not show `ligne`
    as they should: field -> (shown, expected)."""
    trois_d = any(getattr(c, "trois_d", False) for c in f.forme.tous_controles())
    r = {}
    for c, v in zip(table.colonnes, ligne):
        textes = vus.get(c.nom.lower(), [])
        if any(not conforme_vu(c, t, v, h.prog.version4, trois_d, s) for t, s in textes):
            r[c.nom] = ([t for t, _ in textes], [montre(c, v, h.prog.version4, trois_d, bool(s)) for _, s in textes])
    return r


def verifie_montre(h, f, data, table, lignes, quoi):
    """The record shown is one of `lignes`, every bound control showing
    its field as the model's type shows it: the row shown."""
    vus = montres(h, f, data, table)
    for ligne in lignes:
        if not ecarts(h, f, table, vus, ligne):
            return ligne
    proche = min(lignes, key=lambda l: len(ecarts(h, f, table, vus, l)))
    h.echec(f"{quoi}: the form shows (shown, expected) {ecarts(h, f, table, vus, proche)}")


def vide(h, m):
    for t in m.tables:
        h.lignes(f'DELETE FROM "{t.nom}"')


def insere(h, table, ligne, remplace=False):
    """The row `ligne` stored in `table` by another program (in place of
    the row of its key, `remplace`)."""
    noms = ", ".join(f'"{c}"' for c in table.noms())
    h.lignes(f'INSERT {"OR REPLACE " if remplace else ""}INTO "{table.nom}" ({noms}) '
             f'VALUES ({", ".join("?" for _ in ligne)})', *ligne)


def lignes_de(h, table):
    noms = ", ".join(f'"{c}"' for c in table.noms())
    return h.lignes(f'SELECT {noms} FROM "{table.nom}"')


def compare_table(h, table, attendu, quoi):
    h.compare(f'SELECT {", ".join(chr(34) + c + chr(34) for c in table.noms())} FROM "{table.nom}"', attendu,
              f"{quoi}: {table.nom}")


def references_de_rang(h, m, table, rang, autres=None):
    """The rows of rank `rang` of every table a row of `table` names; one
    that would name a row of `table` in turn (references that go round)
    names none (Null), but through its key (libere)."""
    portees = {c.lower() for c in table.cle}
    renvois = {n.lower() for n in m.referencantes(table.nom)}
    for nom in m.referencees(table.nom):
        t = m.table(nom)
        ligne = rangee_entiere(t, rang, autres)
        if nom.lower() in renvois:
            ligne = tuple(None if c.nom.lower() in portees and not c.cle else v for c, v in zip(t.colonnes, ligne))
        try:
            insere(h, t, ligne)
        except Exception:
            pass  # already there


def supprimer_dit(h, m, table, ligne):
    """What Supprimer on the row `ligne` of `table` says: the first table
    that carries its key holding a row that names it refuses; else its
    question."""
    valeurs = [v for c, v in zip(table.colonnes, ligne) if c.nom in table.cle]
    for nom in m.referencantes(table.nom):
        if h.lignes(f'SELECT COUNT(*) FROM "{nom}" WHERE ' + " AND ".join(f'"{c}" = ?' for c in table.cle),
                    *valeurs)[0][0]:
            return reference_existe(nom)
    return question_suppression(table)


def libere(h, m, table, ligne):
    """The rows that name the row `ligne` of `table` deleted, by another
    program: those a row it names holds through its key (a table
    identified within it that it names), which no Supprimer passes."""
    valeurs = [v for c, v in zip(table.colonnes, ligne) if c.nom in table.cle]
    for nom in m.referencantes(table.nom):
        h.lignes(f'DELETE FROM "{nom}" WHERE ' + " AND ".join(f'"{c}" = ?' for c in table.cle), *valeurs)


def ligne_qui_nomme(autre, table, ligne, rang, n):
    """A row of `autre` that names the row `ligne` of `table`: the columns
    that carry its key of its values, every other part of its own key the
    n-th value no rank takes, the rest of rank `rang` (it may take the place
    of a row `ligne` names, whose key holds its own)."""
    valeurs = {c.nom.lower(): v for c, v in zip(table.colonnes, ligne) if c.nom in table.cle}
    return tuple(valeurs[c.nom.lower()] if c.nom.lower() in valeurs else autre_valeur(c, n)[1] if c.cle else v
                 for c, v in zip(autre.colonnes, rangee_entiere(autre, rang)))


def cle_de(table, ligne):
    """The key of the row `ligne` of `table` (the whole row when it has
    none)."""
    return tuple(v for c, v in zip(table.colonnes, ligne) if c.cle or not table.cle)


def supprime_ligne(h, table, ligne):
    """The row `ligne` deleted from `table` by another program: on its key,
    or on every column when it has none."""
    colonnes = [(c, v) for c, v in zip(table.colonnes, ligne) if c.nom in table.cle or not table.cle]
    h.lignes(f'DELETE FROM "{table.nom}" WHERE ' + " AND ".join(f'"{c.nom}" IS ?' for c, _ in colonnes),
             *[v for _, v in colonnes])


def plaines(table):
    """The columns of the table that are neither key nor reference."""
    references = {c.lower() for _, cols in table.references for c in cols}
    return [c for c in table.colonnes if not c.cle and c.nom.lower() not in references]


def change_plaines(f, data, table, rang):
    """Every plain field of the record shown given the values of another row."""
    saisit_rang(f, data, table, (rang + 1) % len(RANGS), plaines(table))


def fiches_du_modele(h):
    """Every single-record form, over every table: a row of each rank
    typed (keys key by key, every field at its full width and extreme
    values), stored whole; each shown again, Valider on it untouched keeps
    it; a change then each of the four moves stores nothing; Actualiser
    after a change shows the record again; Supprimer refused while a row
    of each table that refers to it stands, allowed after; a row of Null
    fields shown empty."""
    m = h.modele
    vues = 0
    for titre in transactions(h):
        table = table_de(m, titre)
        f = h.ouvre("", titre=titre)
        if table is None or genre_forme(f) != "fiche":
            f.forme.decharge()
            continue
        f.forme.decharge()
        vues += 1
        fiche(h, m, titre, table)
    h.verifie(vues, "no single-record form")


def grilles(h):
    """Every grid screen of the project: (model, title, table, its key's
    input as cle_grille gives it)."""
    m = h.modele
    for titre in transactions(h):
        table = table_de(m, titre)
        f = h.ouvre("", titre=titre)
        cle = cle_grille(f, table) if table is not None and genre_forme(f) == "grille" else None
        f.forme.decharge()
        if cle is not None:
            yield m, titre, table, cle


def stocke_rangs(h, m, table, nommees=RANGS, stockees=RANGS):
    """The tables emptied, then the rows of the ranks `nommees` stored in
    every table a row of `table` refers to, and a whole row of each rank
    of `stockees` in `table`: those rows."""
    vide(h, m)
    for rang in nommees:
        references_de_rang(h, m, table, rang)
    lignes = [rangee_entiere(table, r) for r in stockees]
    for ligne in lignes:
        insere(h, table, ligne)
    return lignes


def references_de_grille(h, m, table, cle):
    """The tables emptied, then the rows the rows of each rank refer to,
    with the grid's key `cle` of rank 0 or of their own."""
    vide(h, m)
    for rang in RANGS:
        references_de_rang(h, m, table, rang)
        references_de_rang(h, m, table, rang, {cle.nom: 0})


def fiche(h, m, titre, table):
    vide(h, m)
    for rang in RANGS:
        references_de_rang(h, m, table, rang)
    f = h.ouvre("", titre=titre)
    data = data_de(f, table)
    quoi = f"{titre} ({table.nom})"
    stockees = []
    for rang in RANGS:
        f.clique("Cde_Nouv")
        saisit_rang(f, data, table, rang)
        f.clique("Cde_Maj")
        h.dit([], f"{quoi}: Valider on the row of rank {rang}")
        stockees.append(rangee_entiere(table, rang))
        compare_table(h, table, stockees, f"{quoi}: the rows typed")
        ouvertes = [c for c in table.cle if entree(f, data, table.colonne(c)).accessible()]
        h.verifie(not ouvertes, f"{quoi}: key {ouvertes} open on the record stored")
    # Each shown again, Valider on it untouched.
    f.deplace(data.nom, "first")
    vus = []
    for _ in RANGS:
        vus.append(verifie_montre(h, f, data, table, stockees, f"{quoi}: a row shown again"))
        f.clique("Cde_Maj")
        h.dit([], f"{quoi}: Valider on a row shown again")
        f.deplace(data.nom, "next")
    h.verifie(sorted(vus, key=repr) == sorted(stockees, key=repr), f"{quoi}: moving shows {vus}")
    compare_table(h, table, stockees, f"{quoi}: after Valider on each row untouched")
    # A change, then a move: nothing stored.
    if plaines(table):
        for sens, depart in MOUVEMENTS:
            f.deplace(data.nom, depart)
            ligne = verifie_montre(h, f, data, table, stockees, f"{quoi}: the {depart} row")
            change_plaines(f, data, table, stockees.index(ligne))
            f.deplace(data.nom, sens)
            h.dit([], f"{quoi}: a change then Move {sens}")
            compare_table(h, table, stockees, f"{quoi}: a change left by Move {sens}")
        # Actualiser after a change: the record as stored.
        f.deplace(data.nom, "last")
        ligne = verifie_montre(h, f, data, table, stockees, f"{quoi}: the last row")
        change_plaines(f, data, table, stockees.index(ligne))
        f.clique("Cde_Actu")
        h.dit([], f"{quoi}: Actualiser after a change")
        verifie_montre(h, f, data, table, stockees, f"{quoi}: Actualiser after a change")
        compare_table(h, table, stockees, f"{quoi}: Actualiser after a change")
    # Supprimer, while a row of each referring table names the record.
    f.deplace(data.nom, "first")
    ligne = verifie_montre(h, f, data, table, stockees, f"{quoi}: the first row")
    rang = stockees.index(ligne)
    for nom in m.referencantes(table.nom):
        autre = m.table(nom)
        insere(h, autre, ligne_qui_nomme(autre, table, ligne, (rang + 1) % len(RANGS), 0), remplace=True)
        f.clique("Cde_Supp")
        h.dit([reference_existe(autre.nom)], f"{quoi}: Supprimer while a row of {nom} names it")
        compare_table(h, table, stockees, f"{quoi}: Supprimer refused")
        h.lignes(f'DELETE FROM "{autre.nom}"')
    libere(h, m, table, ligne)
    h.repond(6)
    f.clique("Cde_Supp")
    h.dit([question_suppression(table)], f"{quoi}: Supprimer")
    restes = [l for l in stockees if l != ligne]
    compare_table(h, table, restes, f"{quoi}: Supprimer")
    # A row of Null fields in its place, stored by another program.
    nulle = tuple(v if c.cle else None for c, v in zip(table.colonnes, ligne))
    insere(h, table, nulle)
    f.clique("Cde_Actu")
    h.dit([], f"{quoi}: Actualiser")
    vus = []
    for _ in range(len(restes) + 1):
        f.deplace(data.nom, "next" if vus else "first")
        vus.append(verifie_montre(h, f, data, table, restes + [nulle], f"{quoi}: a row of Null fields among others"))
    h.verifie(nulle in vus, f"{quoi}: the row of Null fields never shown ({vus})")
    h.dit([], f"{quoi}: a row of Null fields shown")
    f.clique("Cde_Quit")


def grilles_du_modele(h):
    """Every grid, over every column of its table, its key chosen as the
    form offers it (in its list, typed key by key, or ticked): its rows
    listed, one of Null fields among them, never a row of another key;
    each row clicked shows every column in its input; Abandon empties
    every input; Mettre à jour with nothing changed keeps every row byte
    for byte, and one Jet refuses (a key twice) leaves the base as it
    was."""
    vues = 0
    for m, titre, table, cle in list(grilles(h)):
        vues += 1
        grille(h, m, titre, table, *cle)
    h.verifie(vues, "no grid")


def cle_grille(f, table):
    """The grid's key: the column of its table the grid does not list, the
    input it is typed or ticked in (the one whose label, or its own
    caption, names it), and the list it is chosen in, or None."""
    listees = {t.lower() for t in f.controle("grille").cases[0][:len(table.colonnes) - 1]}
    cles = [c for c in table.colonnes if c.nom.lower() not in listees]
    if len(cles) != 1:
        raise EchecHistoire(f"{f.forme.nom}: the grid lists {sorted(listees)} of {table.noms()}")
    colonne = cles[0]
    for c in f.forme.tous_controles():
        n = re.fullmatch(r"(?:etiquette|texte)(\d+)", c.nom, re.I)
        if n and str(c.props.get("caption", "")) == legende_de(colonne.nom):
            boite = f.forme.controles.get(f"box{n.group(1)}")
            return colonne, f.forme.controles[f"texte{n.group(1)}"].nom, boite.nom if boite is not None else None
    raise EchecHistoire(f"{f.forme.nom}: no input bears the caption of its key {colonne.nom}")


def choisit_cle(h, f, cle, entree_cle, boite, rang):
    """The grid's key of rank `rang` chosen as its form offers it: in its
    list, typed key by key, or ticked. A box keeps its value after
    Abandon, and a click chooses the value it turns it to: a box that
    already holds the value is clicked to the other, abandoned, clicked
    back."""
    if boite is not None:
        choisit_valeur(f, boite, cle, rangee(cle, rang))
    elif cle.type == "Bool":
        if bool(f.texte(entree_cle)) == tape(cle, rang):
            f.coche(entree_cle, not tape(cle, rang))
            f.clique("Cde_Aband")
        f.coche(entree_cle, tape(cle, rang))
    else:
        f.tape(entree_cle, tape(cle, rang))


def legende_de(nom):
    """The caption of a field's label: its first character upper-cased,
    each "_" a blank, " :" after."""
    return (majuscules(nom[:1]) + nom[1:]).replace("_", " ").strip() + " :"


def entrees_grille(f, table, cle, g):
    """The model's columns of the grid, in its order, each with its input
    in the row of inputs (texte<n> in the order of the columns, the key's
    aside)."""
    entetes = g.cases[0][:len(table.colonnes) - 1]  # the added fields' columns after them
    colonnes = [table.colonne(t) for t in entetes if t.lower() in {c.nom.lower() for c in table.colonnes}]
    entrees = sorted((c for c in f.forme.tous_controles() if re.fullmatch(r"texte\d+", c.nom, re.I)
                      and c.nom.lower() != cle.nom.lower()),
                     key=lambda c: int(c.nom[5:]))
    return list(zip(colonnes, entrees))


def listees(h, f, table, entree_cle, lignes, quoi, tapees=False):
    """The grid of `f` lists the rows `lignes` of `table`, no more, none
    less, each column but the key (`entree_cle` its input) as the model's
    type shows it (a row added through the inputs, `tapees`, a whole
    number as its input showed it, its thousands apart): the columns with
    their inputs, their places in the table's rows, and each grid row (its
    rank, its cells, the row it shows)."""
    g = f.controle("grille")
    colonnes = entrees_grille(f, table, f.controle(entree_cle), g)
    noms = [c.nom for c, _ in colonnes]
    h.verifie(len(noms) == len(table.colonnes) - 1, f"{quoi}: the grid lists the columns {noms}")
    indices = [table.noms().index(n) for n in noms]
    restantes = list(lignes)
    paires = []
    for rang, cases in enumerate(g.donnees()[1:], 2):
        trouvee = next((l for l in restantes if all(
            conforme_vu(c, t, l[i], h.prog.version4, False, None if tapees else False)
            for (c, _), t, i in zip(colonnes, cases, indices))), None)
        h.verifie(trouvee is not None, f"{quoi}: the grid lists {cases[:len(noms)]}, of none of the rows {restantes}")
        restantes.remove(trouvee)
        paires.append((rang, cases, trouvee))
    h.verifie(not restantes, f"{quoi}: the grid does not list {restantes}")
    return colonnes, indices, paires


def clique_chaque_ligne(h, f, quoi, colonnes, indices, paires, tapees=False, aussi=None):
    """Each grid row (`paires`, of listees) clicked: each column shown in
    its input as the grid shows it, a box ticked as the row's value (rows
    added through the inputs, `tapees`: a whole number as its input showed
    it); `aussi(rang, cases, row)` checks more of each."""
    for rang, cases, trouvee in paires:
        f.clique_ligne("grille", rang)
        h.dit([], f"{quoi}: row {rang} clicked")
        if aussi is not None:
            aussi(rang, cases, trouvee)
        for (c, e), i, t in zip(colonnes, indices, cases):
            montree = f.texte(e.nom)
            if type(e).__name__ == "CaseACocher":
                montree = montre(c, trouvee[i])  # the box ticked as the row's value
                h.verifie(f.texte(e.nom) in (montree, -montree),
                          f"{quoi}: row {rang} clicked ticks {c.nom} {f.texte(e.nom)}, expected {montree}")
                continue
            s = saisie_nombre(h, e)
            h.verifie((montree == (milliers(c, t) if s else t) or trouvee[i] is None)
                      and conforme_vu(c, montree, trouvee[i], h.prog.version4, False, None if tapees else s),
                      f"{quoi}: row {rang} clicked shows {c.nom} {montree!r}, the grid {t!r}, "
                      f"expected {montre(c, trouvee[i], h.prog.version4, saisie=s)!r}")


def grille(h, m, titre, table, cle, entree_cle, boite):
    """The story of one grid: `entree_cle` and `boite` name its key's
    input and list (None when the key is typed or ticked)."""
    quoi = f"{titre} ({table.nom} by {cle.nom}, {'chosen' if boite else 'typed'})"
    lignes = [rangee_entiere(table, r, {cle.nom: 0}) for r in RANGS[:-1]]
    # A row of Null fields, keyed by the last rank (unless the rest of its
    # key, of yes/no alone, is another row's).
    nulle = tuple(v if c.cle or c is cle else None
                  for c, v in zip(table.colonnes, rangee_entiere(table, RANGS[-1], {cle.nom: 0})))
    if cle_de(table, nulle) not in {cle_de(table, l) for l in lignes}:
        lignes.append(nulle)
    references_de_grille(h, m, table, cle)
    for ligne in lignes:
        insere(h, table, ligne)
    # A row of another key, which the grid never lists: the rest of its
    # key of another rank, or a key of its own no rank takes.
    if cle.cle:
        insere(h, table, rangee_entiere(table, 1, {cle.nom: 1, **{c: 2 for c in table.cle if c != cle.nom}}))
    else:
        insere(h, table, tuple(autre_valeur(c, 0)[1] if c.cle else v
                               for c, v in zip(table.colonnes, rangee_entiere(table, 1))))
    avant = lignes_de(h, table)
    f = h.ouvre("", titre=titre)
    g = f.controle("grille")
    valeur_cle = montre(cle, rangee(cle, 0))

    def choisit():
        choisit_cle(h, f, cle, entree_cle, boite, 0)
        h.dit([], f"{quoi}: {valeur_cle} chosen")
    choisit()
    colonnes, indices, paires = listees(h, f, table, entree_cle, lignes, quoi)
    clique_chaque_ligne(h, f, quoi, colonnes, indices, paires)
    # The row of rank 0 (every yes/no ticked), then the row of Null fields:
    # its empty yes/no cells untick the boxes the row before ticked.
    if nulle in lignes and any(c.type == "Bool" and not c.cle and c is not cle for c in table.colonnes):
        clique_chaque_ligne(h, f, f"{quoi}, after the row of rank 0", colonnes, indices,
                            [next(p for p in paires if p[2] == l) for l in (lignes[0], nulle)])
    # Abandon: every input emptied.
    f.clique("Cde_Aband")
    h.dit([], f"{quoi}: Abandon")
    pleins = {c.nom: f.texte(e.nom) for c, e in colonnes
              if f.texte(e.nom) != 0 and not conforme(c, f.texte(e.nom), None, h.prog.version4)}
    h.verifie(not pleins, f"{quoi}: after Abandon the inputs still show {pleins}")
    h.verifie(not g.donnees()[1:], f"{quoi}: after Abandon the grid lists {g.donnees()[1:]}")
    # Mettre à jour with nothing changed.
    choisit()
    f.clique("Cde_Maj")
    h.dit([], f"{quoi}: Mettre à jour with nothing changed")
    h.verifie(sorted(lignes_de(h, table), key=repr) == sorted(avant, key=repr),
              f"{quoi}: Mettre à jour with nothing changed: rows {lignes_de(h, table)}, before {avant}")
    # The first row given the key of another: Jet refuses that other,
    # once the first is stored again; nothing is stored.
    # (Where the rest of the key is the table's own: a part that names
    # another table would need a row there.)
    propres = [c for c in table.cle if c != cle.nom]
    if propres and not any(table.colonne(c).reference for c in propres):
        choisit()
        # The first grid row of every field given (not the row of Null
        # fields), and the other such row's rank.
        pleines = lignes[:2]
        ligne_grille, premiere = next((n, l) for n, cases in enumerate(g.donnees()[1:], 2) for l in pleines if all(
            conforme(c, t, l[i], h.prog.version4) for (c, _), t, i in zip(colonnes, cases, indices)))
        autre = next(r for r, l in enumerate(pleines) if l != premiere)
        f.clique_ligne("grille", ligne_grille)
        for c, e in colonnes:
            if c.nom in propres:
                boite_c = f.forme.controles.get("box" + e.nom[5:])
                if boite_c is not None and boite_c.accessible():
                    choisit_valeur(f, boite_c.nom, c, rangee(c, autre))
                elif type(e).__name__ == "CaseACocher":
                    f.coche(e.nom, tape(c, autre))
                else:
                    f.tape(e.nom, tape(c, autre))
        f.clique("Cde_Mod")
        h.dit([], f"{quoi}: the first row given the key of rank {autre}")
        f.clique("Cde_Maj")
        h.dit([ErreurVB.TEXTES[3022]], f"{quoi}: Mettre à jour with a key twice")
        h.verifie(sorted(lignes_de(h, table), key=repr) == sorted(avant, key=repr),
                  f"{quoi}: a Mettre à jour refused: rows {lignes_de(h, table)}, before {avant}")
    f.clique("Cde_Quit")


# Doubles of every number of significant digits, 1 to 17, signs and
# exponents to the ends of a Double's range (the largest, and its
# negative), as the code writes them (and, in the story, Doubles drawn at
# random beside them).
DOUBLES_TAPES = ("7", "-0.5", "1.25", "123.456", "0.1", "0.30000000000000004", "1.0000000000000002",
                 "0.030000000000000002", "1.2345678901234567E-5", "3.3333333333333335",
                 "123456789012345", "1234567890123456", "12345678901234567", "1E+15", "1E+16", "9.999999999999999E+22",
                 "1E+300", "-2.5E-300", "-1.2345678901234567E-100", "-1.79769313486231E+308",
                 "1.7976931348623157E+308", "-1.7976931348623157E+308")
# Reals of one digit to more than a Single holds, signs and exponents to
# the ends of a Single's range.
REELS_TAPES = ("7", "-3", "0.7", "-0.5", "12.345678", "123.4567", "16777216", "16777217", "1E+15", "3.4E+38",
               "-3.4028234E+38", "1.1754944E-38", "-1.23659975E-5", "0.30000001192092896")


def doubles_au_hasard(n, graine="doubles"):
    """`n` Doubles drawn by `graine`, as the code writes them: 15, 16 or 17
    significant digits (as many as they need), either sign, exponents
    across a Double's range."""
    tirage = random.Random(graine)
    out = []
    while len(out) < n:
        k = tirage.choice((15, 16, 17))
        texte = f"{tirage.choice('+-')}{tirage.randint(10 ** (k - 1), 10 ** k - 1)}E{tirage.randint(-300, 290)}"
        if chiffres(repr(float(texte))) == k:
            out.append(repr(float(texte)).upper())
    return tuple(out)


def reels_au_hasard(n, graine="reels"):
    """`n` Singles drawn by `graine`, each in the fewest digits that read
    back to it (6 to 9), either sign, exponents across a Single's range."""
    tirage = random.Random(graine)
    return tuple(repr(chiffres_reel(tirage.choice((1, -1)) * tirage.uniform(1, 10) * 10.0 ** tirage.randint(-37, 37)))
                 .upper() for _ in range(n))


# Each floating type: what the user types (a table, then drawn at random),
# what another program stores (0, the largest and its negative), what the
# base holds of a text typed and whether a text shows a stored value.
FLOTTANTS = {
    "Dbl": (DOUBLES_TAPES + doubles_au_hasard(60), (0.0, 1.7976931348623157e308, -1.7976931348623157e308),
            float, double_montre),
    "Real": (REELS_TAPES + reels_au_hasard(40), (0.0, reel(3.4028234663852886e38), -reel(3.4028234663852886e38)),
             lambda t: reel(float(t)), reel_montre),
}


def flottants_du_modele(h):
    """Every single-record form whose table has a Real or Double field
    (neither key nor reference): each value of FLOTTANTS another program
    stores shown; each the user types typed on a stored row, Valider;
    stored as its type holds it, and shown again, once Actualiser reads
    it, in the fewest digits that read back to it."""
    m = h.modele
    vues = 0
    for titre in transactions(h):
        table = table_de(m, titre)
        f = h.ouvre("", titre=titre)
        champs = [c for c in plaines(table) if c.type in FLOTTANTS] if table is not None and \
            genre_forme(f) == "fiche" else []
        f.forme.decharge()
        if not champs:
            continue
        vues += 1
        vide(h, m)
        references_de_rang(h, m, table, 0)
        insere(h, table, rangee_entiere(table, 0))
        f = h.ouvre("", titre=titre)
        data = data_de(f, table)
        for col in champs:
            tapes, ranges, stocke_de, montre_bien = FLOTTANTS[col.type]
            # Values no user types (NombreValide% refuses 0), stored by
            # another program, shown.
            for v in ranges:
                h.lignes(f'UPDATE "{table.nom}" SET "{col.nom}" = ?', v)
                f.clique("Cde_Actu")
                vu = f.texte(entree(f, data, col).nom)
                h.verifie(montre_bien(vu, v), f"{titre} ({table.nom}): {col.nom} stored {v!r}: shown as {vu!r}")
            for texte in tapes:
                quoi = f"{titre} ({table.nom}): {col.nom} typed {texte}"
                donne(f, entree(f, data, col), col, nombre_tape(texte))
                f.clique("Cde_Maj")
                h.dit([], quoi)
                stocke = h.lignes(f'SELECT "{col.nom}" FROM "{table.nom}"')
                h.verifie(stocke == [(stocke_de(texte),)], f"{quoi}: stored {stocke}")
                f.clique("Cde_Actu")
                vu = f.texte(entree(f, data, col).nom)
                h.verifie(montre_bien(vu, stocke_de(texte)), f"{quoi}: shown again as {vu!r}")
        f.clique("Cde_Quit")
    h.verifie(vues, "no single-record form with a Real or Double field")


HISTOIRES_MODELE = [
    ("every single-record form over every field of its table", ecran(FICHE, FICHE_3D), fiches_du_modele),
    ("every grid over every column of its table", ecran(GRILLE), grilles_du_modele),
    ("every Real and Double field typed with each number of digits and exponent, stored and shown again",
     ecran(FICHE, FICHE_3D, quand=lambda t: any(c.type in ("Dbl", "Real") for c in plaines(t))),
     flottants_du_modele),
]
