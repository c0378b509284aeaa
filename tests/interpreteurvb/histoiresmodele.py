# User stories derived from the model: the same cases run on every form
# of a generated project, over every table, column and key the model
# holds (modelevb.py), so that a fault caught on one table is caught on
# every table. What a story expects comes from the model and the values it
# typed, never from the generated code.

import re

from modelevb import (RANGS, Modele, autre_valeur, conforme, milliers, montre, nombre_lu, nombre_tape, rangee,
                      rangee_entiere, tape)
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


def refus_sans_cle(table):
    """What Valider says on a new record of `table` with nothing typed: the
    first part of its key a user types (a yes/no is a box, never empty) is
    missing, or, a foreign key, not in its list."""
    c = next(table.colonne(n) for n in table.cle if table.colonne(n).type != "Bool")
    return f"{c.nom} invalide" if c.etrangere else f"Vous devez saisir un code {c.nom}"


def transactions(h):
    """The transactions of the start form's menus: their titles."""
    mdi = h.prog.formes[h.prog.ordre[0]]
    return [str(c.props["caption"])[:-3] for c in mdi.tous_controles()
            if re.fullmatch(r".+\.\.\.", str(c.props.get("caption", "")))]


def table_de(m, titre):
    """The table of a transaction, from its title (T<n>_ and the table's
    first ten characters)."""
    nom = titre.split("_", 1)[1]
    tables = [t for t in m.tables if t.nom[:10].lower() == nom.lower()]
    return min(tables, key=lambda t: len(t.nom)) if tables else None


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
            r.setdefault(str(c.props["datafield"]).lower(), []).append(c)
    return r


def entree(f, data, colonne):
    """The input the user types or chooses the column's value in: the list
    beside it (Box<n> of texte<n>) when it shows, else its input."""
    for c in lies(f, data).get(colonne.nom.lower(), []):
        if type(c).__name__ == "Etiquette":
            continue
        n = re.fullmatch(r"texte(\d+)", c.nom, re.I)
        boite = f.forme.controles.get(f"box{n.group(1)}") if n else None
        return boite if boite is not None and boite.accessible() else c
    raise EchecHistoire(f"{f.forme.nom} has no input of {colonne.nom}")


def donne(f, c, colonne, valeur):
    """The value typed in, ticked or chosen in the control `c`."""
    if type(c).__name__ == "CaseACocher":
        f.coche(c.nom, valeur)
    elif type(c).__name__ == "Liste":
        f.choisit(c.nom, valeur)
    else:
        f.tape(c.nom, valeur)


def saisit_rang(f, data, table, rang, colonnes=None):
    for col in colonnes or table.colonnes:
        c = entree(f, data, col)
        v = tape(col, rang)
        if type(c).__name__ == "Liste":
            v = montre(col, rangee(col, rang))
        donne(f, c, col, v)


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


def insere(h, table, ligne):
    noms = ", ".join(f'"{c}"' for c in table.noms())
    h.lignes(f'INSERT INTO "{table.nom}" ({noms}) VALUES ({", ".join("?" for _ in ligne)})', *ligne)


def lignes_de(h, table):
    noms = ", ".join(f'"{c}"' for c in table.noms())
    return h.lignes(f'SELECT {noms} FROM "{table.nom}"')


def compare_table(h, table, attendu, quoi):
    h.compare(f'SELECT {", ".join(chr(34) + c + chr(34) for c in table.noms())} FROM "{table.nom}"', attendu,
              f"{quoi}: {table.nom}")


def references_de_rang(h, m, table, rang, autres=None):
    """The rows of rank `rang` of every table a row of `table` names."""
    for nom in m.referencees(table.nom):
        t = m.table(nom)
        try:
            insere(h, t, rangee_entiere(t, rang, autres))
        except Exception:
            pass  # already there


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
    m = Modele.du_projet(h.prog.dossier)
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
    m = Modele.du_projet(h.prog.dossier)
    for titre in transactions(h):
        table = table_de(m, titre)
        f = h.ouvre("", titre=titre)
        cle = cle_grille(f, table) if table is not None and genre_forme(f) == "grille" else None
        f.forme.decharge()
        if cle is not None:
            yield m, titre, table, cle


def stocke_rangs(h, m, table):
    """The tables emptied, then a whole row of each rank stored in `table`
    with the rows it refers to: those rows."""
    vide(h, m)
    for rang in RANGS:
        references_de_rang(h, m, table, rang)
    lignes = [rangee_entiere(table, r) for r in RANGS]
    for ligne in lignes:
        insere(h, table, ligne)
    return lignes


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
        propre = (rang + 1) % len(RANGS)
        renvoi = rangee_entiere(autre, propre, {c: rang for c in table.cle})
        insere(h, autre, renvoi)
        f.clique("Cde_Supp")
        h.dit([reference_existe(autre.nom)], f"{quoi}: Supprimer while a row of {nom} names it")
        compare_table(h, table, stockees, f"{quoi}: Supprimer refused")
        h.lignes(f'DELETE FROM "{autre.nom}"')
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
        f.choisit(boite, montre(cle, rangee(cle, rang)))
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
    vide(h, m)
    lignes = [rangee_entiere(table, r, {cle.nom: 0}) for r in RANGS[:-1]]
    # A row of Null fields, keyed by the last rank.
    lignes.append(tuple(v if c.cle or c is cle else None
                        for c, v in zip(table.colonnes, rangee_entiere(table, RANGS[-1], {cle.nom: 0}))))
    for rang in RANGS:
        references_de_rang(h, m, table, rang)
        references_de_rang(h, m, table, rang, {cle.nom: 0})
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
        premiere = next(l for l in lignes if all(
            conforme(c, t, l[i], h.prog.version4) for (c, _), t, i in zip(colonnes, g.donnees()[1], indices)))
        autre = next(r for r, l in enumerate(lignes) if l != premiere)
        f.clique_ligne("grille", 2)
        for c, e in colonnes:
            if c.nom in propres:
                boite_c = f.forme.controles.get("box" + e.nom[5:])
                if boite_c is not None and boite_c.accessible():
                    f.choisit(boite_c.nom, montre(c, rangee(c, autre)))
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
# negative), as the code writes them.
DOUBLES_TAPES = ("7", "-0.5", "1.25", "123.456", "0.1", "0.30000000000000004", "3.3333333333333335",
                 "123456789012345", "1234567890123456", "12345678901234567", "1E+15", "1E+16", "9.999999999999999E+22",
                 "1E+300", "-2.5E-300", "-1.2345678901234567E-100", "-1.79769313486231E+308",
                 "1.7976931348623157E+308", "-1.7976931348623157E+308")


def doubles_du_modele(h):
    """Every single-record form whose table has a Double field (neither key
    nor reference): each Double of DOUBLES_TAPES typed on a stored row,
    Valider; stored whole, and shown again, once Actualiser reads it, with
    digits that read back to it."""
    m = Modele.du_projet(h.prog.dossier)
    vues = 0
    for titre in transactions(h):
        table = table_de(m, titre)
        f = h.ouvre("", titre=titre)
        doubles = [c for c in plaines(table) if c.type == "Dbl"] if table is not None and \
            genre_forme(f) == "fiche" else []
        f.forme.decharge()
        if not doubles:
            continue
        vues += 1
        vide(h, m)
        references_de_rang(h, m, table, 0)
        insere(h, table, rangee_entiere(table, 0))
        f = h.ouvre("", titre=titre)
        data = data_de(f, table)
        for col in doubles:
            for texte in DOUBLES_TAPES:
                quoi = f"{titre} ({table.nom}): {col.nom} typed {texte}"
                donne(f, entree(f, data, col), col, nombre_tape(texte))
                f.clique("Cde_Maj")
                h.dit([], quoi)
                stocke = h.lignes(f'SELECT "{col.nom}" FROM "{table.nom}"')
                h.verifie(stocke == [(float(texte),)], f"{quoi}: stored {stocke}")
                f.clique("Cde_Actu")
                vu = f.texte(entree(f, data, col).nom)
                h.verifie(nombre_lu(vu.replace("\u00a0", "").replace(" ", "")) == float(texte),
                          f"{quoi}: shown again as {vu!r}")
        f.clique("Cde_Quit")
    h.verifie(vues, "no single-record form with a Double field")


# The models the tests generate in every kind of transaction ("decimales"
# only in single-record forms).
MODELES = ("chaine", "cles", "doubles", "execution", "listes")

HISTOIRES_MODELE = [
    ("every single-record form over every field of its table",
     {(m, g) for m in MODELES + ("decimales",) for g in ("form", "3-D form")}, fiches_du_modele),
    ("every grid over every column of its table", {(m, "grid") for m in MODELES}, grilles_du_modele),
    ("every Double field typed with each number of digits and exponent, stored whole and shown again",
     {("doubles", g) for g in ("form", "3-D form")}, doubles_du_modele),
]
