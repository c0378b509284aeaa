# Stories of what the program's shared routines and its start form do for
# a user, derived from the model for every single-record form: the start
# form maximized, the search dialog offering the table's fields and its
# operators in order and building its criterion whatever the order the
# user fills it in (a field's name typed rather than chosen, between
# brackets), a number of 1 and each of its column's bounds taken in every
# number field, a key text that begins with a quote found by the rows
# that name it, the focus on the list of a reference refused, a reference
# of one character kept, the code heading a form typed after a blank, the
# labels of the rows a record names following each move, Quitter ending
# the program. What a story expects comes from the model and the values
# typed, never from the generated code.

import sqlite3

from ecrans import UN_ECRAN, UNE_FICHE
from histoirescontroles import (Fiche, clic, controle_de, est_liste, fiches, focus_sur, libelles, litteral_jet,
                                 reference_refusee)
from histoiresmodele import (cle_de, compare_table, data_de, donne, insere, reference_existe, references_de_rang,
                             stocke_rangs, vide, verifie_montre)
from modelevb import NOMBRES, RANGS, nombre_tape, rangee, rangee_entiere, reel, tape
from vbexecution import FinProgramme


def maximisee(h):
    """The start form opens maximized (WindowState 2)."""
    mdi = h.prog.formes[h.prog.ordre[0]]
    etat = mdi.props.get("windowstate", 0)
    h.verifie(etat == 2, f"the start form opens with WindowState {etat}, not maximized (2)")


def quitter(h):
    """Quitter, in the start form's menu: the program ends, saying nothing."""
    mdi = h.prog.formes[h.prog.ordre[0]]
    menu = next((c for c in mdi.tous_controles() if str(c.props.get("caption", "")) == "&Quitter"), None)
    h.verifie(menu is not None, "the start form has no menu Quitter")
    try:
        h.prog.action(lambda: menu.evenement(h.prog, "Click"))
    except FinProgramme as e:
        h.verifie(str(e) == "the program ran End", f"Quitter: {e}")
        h.dit([], "Quitter")
        return
    h.echec("Quitter leaves the program running")


# The operators the search dialog offers, in their order.
OPERATEURS_RECHERCHE = ["=", "<", ">", ">=", "<=", "<>", "In", "Like", "Between"]


def recherche_dans_le_desordre(h):
    """Every single-record form over three rows, its search dialog filled
    in another order than its boxes': a second field chosen (the criterion
    names it), the value typed, the first field's name typed between
    brackets (the criterion names it once, bracketed), another operator
    typed then "=" chosen back; Chercher: the form shows the rows whose
    first field equals the value, and no other (the first field but a
    Real)."""
    vues = 0
    for m, titre, table in list(fiches(h)):
        # A Real is never sought by "=": a Single never equals the Double
        # a criterion writes.
        cherchee = next((c for c in table.colonnes if c.type != "Real"), None)
        if cherchee is None or len(table.colonnes) < 2:
            continue
        vues += 1
        quoi = f"{titre} ({table.nom})"
        lignes = stocke_rangs(h, m, table)
        premier = cherchee
        second = next(c for c in table.colonnes if c is not cherchee)
        valeur = litteral_jet(premier, 1)
        f = h.ouvre("", titre=titre)
        data = data_de(f, table)

        def critere(g, attendus, etape):
            montre = g.texte("texte1")
            h.verifie(montre in attendus, f"{quoi}: {etape}: the criterion shows {montre!r}, expected {attendus[0]!r}")

        def dialogue(g):
            # The table's fields and the operators offered in their order,
            # the first of each shown and in the criterion.
            offerts = (g.controle("NomChamp").items, g.controle("operande").items,
                       g.texte("NomChamp"), g.texte("operande"))
            attendus = (table.noms(), OPERATEURS_RECHERCHE, table.noms()[0], "=")
            h.verifie(offerts == attendus, f"{quoi}: the search dialog opens on {offerts}, expected {attendus}")
            critere(g, [f"{table.noms()[0]} = ", f"[{table.noms()[0]}] = "], "opened")
            # Its labels as designed, but the criterion's.
            dessinees = {d.nom.lower(): d.props.get("caption") for d in g.forme.d.controles}
            changees = [c.nom for c in g.forme.tous_controles() if type(c).__name__ == "Etiquette"
                        and c.nom.lower() != "texte1" and c.props.get("caption") != dessinees.get(c.nom.lower())]
            h.verifie(not changees, f"{quoi}: the search dialog's labels {changees} changed")
            g.choisit("NomChamp", second.nom)
            critere(g, [f"{second.nom} = ", f"[{second.nom}] = "], f"{second.nom} chosen")
            g.tape("Valeur", valeur)
            critere(g, [f"{second.nom} = {valeur}", f"[{second.nom}] = {valeur}"], "the value typed")
            g.tape("NomChamp", f"[{premier.nom}]")
            critere(g, [f"[{premier.nom}] = {valeur}"], f"[{premier.nom}] typed")
            g.tape("operande", "<>")
            critere(g, [f"[{premier.nom}] <> {valeur}"], "<> typed")
            g.choisit("operande", "=")
            critere(g, [f"[{premier.nom}] = {valeur}"], "= chosen back")
            g.clique("Commande1")
        h.modale("gexpr", dialogue)
        clic(h, f, "Cde_Rech", quoi)
        h.dit([], f"{quoi}: Rechercher [{premier.nom}] = {valeur}")
        attendues = {lignes[r] for r in RANGS if rangee(premier, r) == rangee(premier, 1)}
        f.deplace(data.nom, "first")
        vus = set()
        for _ in lignes:
            vus.add(verifie_montre(h, f, data, table, lignes, quoi))
            f.deplace(data.nom, "next")
        h.dit([], quoi)
        h.verifie(vus == attendues, f"{quoi}: Rechercher [{premier.nom}] = {valeur}: the form shows "
                                    f"{sorted(vus, key=repr)}, expected {sorted(attendues, key=repr)}")
        f.clique("Cde_Quit")
    h.verifie(vues, "no single-record form of two fields")


def avec(table, ligne, col, valeur):
    """`ligne` of `table` with its column of `col`'s name set to `valeur`."""
    return tuple(valeur if c.nom.lower() == col.nom.lower() else v for c, v in zip(table.colonnes, ligne))


# The bounds each number column takes, as NombreValide% is told them.
BORNES_NOMBRES = {
    "Int": ("-32768", "32767"),
    "Long": ("-2147483648", "2147483647"),
    "Real": ("-3.4028234E+38", "3.4028234E+38"),
    "Dbl": ("-1.79769313486231E+308", "1.79769313486231E+308"),
    "Num": ("-922337203685477", "922337203685477"),
}


def stocke_nombre(col, texte):
    """What the base holds of the number `texte` typed in `col`."""
    return reel(float(texte)) if col.type == "Real" else float(texte) if col.type in ("Dbl", "Num") else int(texte)


def un_dans_chaque_nombre(h):
    """Every number field a single-record form checks as a number, typed 1,
    then each of its column's bounds, in a row otherwise of rank 0 (the
    rows it names holding the same value): Valider says nothing and
    stores the row whole."""
    for m, titre, table in list(fiches(h)):
        for col in table.colonnes:
            if col.type not in NOMBRES:
                continue
            for texte in ("1",) + BORNES_NOMBRES[col.type]:
                valeur = stocke_nombre(col, texte)
                vide(h, m)
                references_de_rang(h, m, table, 0)
                for nom in m.referencees(table.nom):
                    t = m.table(nom)
                    if any(c.nom.lower() == col.nom.lower() for c in t.colonnes):
                        try:
                            insere(h, t, avec(t, rangee_entiere(t, 0), col, valeur))
                        except sqlite3.IntegrityError:
                            pass
                f = h.ouvre("", titre=titre)
                data = data_de(f, table)
                if controle_de(f, data, table, col) != "nombre":
                    f.clique("Cde_Quit")
                    break
                quoi = f"{titre} ({table.nom}): {col.nom} typed {texte}"
                f.forme.decharge()
                x = Fiche(h, m, titre, table)
                x.clic("Cde_Nouv")
                x.saisit(0)
                x.f.tape(x.entree(col).nom, nombre_tape(texte))
                x.valider([], f"Valider with {col.nom} {texte}")
                compare_table(h, table, [avec(table, rangee_entiere(table, 0), col, valeur)], quoi)
                x.clic("Cde_Quit")


def cle_apostrophe_en_tete(h):
    """Every single-record form whose table other tables name and whose key
    holds a text: a row whose first text key part begins with a quote,
    named by a row of each such table in turn: Supprimer says that table's
    message alone and deletes nothing."""
    for m, titre, table in list(fiches(h)):
        texte = next((c for c in table.colonnes if c.cle and c.type == "Char"), None)
        renvois = m.referencantes(table.nom)
        if texte is None or not renvois:
            continue
        quoi = f"{titre} ({table.nom}): {texte.nom} led by a quote"
        ligne = rangee_entiere(table, 0)
        valeur = "'" + next(v for c, v in zip(table.colonnes, ligne) if c is texte)[1:]
        ligne = avec(table, ligne, texte, valeur)
        for nom in renvois:
            autre = m.table(nom)
            vide(h, m)
            insere(h, table, ligne)
            insere(h, autre, avec(autre, rangee_entiere(autre, 1, {c: 0 for c in table.cle}), texte, valeur))
            f = h.ouvre("", titre=titre)
            clic(h, f, "Cde_Supp", quoi)
            h.dit([reference_existe(nom)], f"{quoi}: Supprimer while {nom} names it")
            compare_table(h, table, [ligne], f"{quoi}: Supprimer while {nom} names it")
            f.clique("Cde_Quit")


def focus_sur_reference_refusee(h):
    """Every reference of several columns of every single-record form, its
    first column taken from another row: Valider says the reference is
    invalid, and the focus is on that first column's input, where the user
    chooses it again."""
    for m, titre, table in list(fiches(h)):
        composees = [(cible, cols) for cible, cols in table.references if len(cols) >= 2]
        if not composees:
            continue
        vide(h, m)
        references_de_rang(h, m, table, 0)
        references_de_rang(h, m, table, 1)
        x = Fiche(h, m, titre, table)
        x.clic("Cde_Nouv")
        x.saisit(0)
        for cible, cols in composees:
            premiere = table.colonne(cols[0])
            refusee = reference_refusee(table, premiere)
            x.saisit(1, [premiere])
            x.valider([f"{', '.join(refusee)} invalide"], f"Valider with a {cible} of parts of two rows")
            focus_sur(h, x.entree(table.colonne(refusee[0])), f"{x.quoi}: {', '.join(refusee)} refused")
            x.saisit(0, [premiere])
        x.clic("Cde_Quit")


def libelles_apres_mouvements(h):
    """Every reference of every single-record form to a table shown by a
    label: two rows that name two rows of that table differing by the
    reference's first column alone; moving from one to the other and back,
    the label shows the row each names."""
    for m, titre, table in list(fiches(h)):
        for cible, cols in table.references:
            t = m.table(cible)
            if t is None or not t.affiche:
                continue
            quoi = f"{titre} ({table.nom}): {cible} by {cols[0]}"
            premiere = table.colonne(cols[0])
            autre_valeur = rangee(premiere, 1)
            lignes = [rangee_entiere(table, 0), avec(table, rangee_entiere(table, 0, {c: 1 for c in table.cle if c not in cols}),
                                                     premiere, autre_valeur)]
            if cle_de(table, lignes[0]) == cle_de(table, lignes[1]):
                continue  # its key within the reference, but for its first column: one row names one row
            vide(h, m)
            references_de_rang(h, m, table, 0)
            cible_1 = avec(t, avec(t, rangee_entiere(t, 0), premiere, autre_valeur), t.colonne(t.affiche),
                           rangee(t.colonne(t.affiche), 1))
            insere(h, t, cible_1)
            for ligne in lignes:
                insere(h, table, ligne)
            f = h.ouvre("", titre=titre)
            data = data_de(f, table)
            for sens in ("first", "next", "previous"):
                f.deplace(data.nom, sens)
                montree = verifie_montre(h, f, data, table, lignes, f"{quoi}: {sens}")
                libelles(h, m, f, table, lignes.index(montree), f"{quoi}: {sens}", [cible])
            h.dit([], quoi)
            f.clique("Cde_Quit")


def reference_d_un_caractere(h):
    """Every reference of every single-record form whose first column is a
    text: the row it names holding a single character there, chosen or
    typed with the rest of a row: the label shows that row, Valider says
    nothing and stores the row whole, the character kept."""
    for m, titre, table in list(fiches(h)):
        for cible, cols in table.references:
            premiere = table.colonne(cols[0])
            t = m.table(cible)
            if t is None or premiere.type != "Char":
                continue
            quoi = f"{titre} ({table.nom}): {cols[0]} of one character"
            vide(h, m)
            references_de_rang(h, m, table, 0)
            # The row it names, and that of every other reference the column
            # belongs to (two may share it).
            for autre, colonnes in table.references:
                if premiere.nom in colonnes and m.table(autre) is not None:
                    insere(h, m.table(autre), avec(m.table(autre), rangee_entiere(m.table(autre), 0), premiere, "A"))
            x = Fiche(h, m, titre, table)
            x.clic("Cde_Nouv")
            x.saisit(0)
            donne(x.f, x.entree(premiere), premiere, "A")
            libelles(h, m, x.f, table, 0, quoi, [cible])
            x.valider([], f"{quoi}: Valider")
            compare_table(h, table, [avec(table, rangee_entiere(table, 0), premiere, "A")], quoi)
            x.clic("Cde_Quit")


def code_apres_un_blanc(h):
    """Every single-record form whose first column, a key of its own, is
    typed in a text input: the code typed after a blank shows without it,
    and Valider stores the row whole."""
    for m, titre, table in list(fiches(h)):
        premiere = table.colonnes[0]
        if not premiere.cle or premiere.etrangere or premiere.type in ("Bool", "Date"):
            continue
        quoi = f"{titre} ({table.nom}): {premiere.nom} typed after a blank"
        vide(h, m)
        references_de_rang(h, m, table, 0)
        x = Fiche(h, m, titre, table)
        c = x.entree(premiere)
        if est_liste(c) or type(c).__name__ not in ("ZoneTexte", "ZoneMasquee"):
            x.clic("Cde_Quit")
            continue
        x.clic("Cde_Nouv")
        x.saisit(0)
        attendu = tape(premiere, 0)
        x.f.tape(c.nom, " " + attendu)
        h.verifie(x.f.texte(c.nom) == attendu, f"{quoi}: the input shows {x.f.texte(c.nom)!r}, expected {attendu!r}")
        x.valider([], f"{quoi}: Valider")
        compare_table(h, table, [rangee_entiere(table, 0)], quoi)
        x.clic("Cde_Quit")


HISTOIRES_ROUTINES = [
    ("Quitter ends the program", UN_ECRAN, quitter),
    ("the start form opens maximized", UN_ECRAN, maximisee),
    ("every single-record form searched, its dialog filled in another order", UNE_FICHE, recherche_dans_le_desordre),
    ("every number field of every single-record form takes 1 and its column's bounds", UNE_FICHE,
     un_dans_chaque_nombre),
    ("a key text led by a quote, named by each table that may", UNE_FICHE, cle_apostrophe_en_tete),
    ("a reference of several columns refused: the focus on its first column", UNE_FICHE, focus_sur_reference_refusee),
    ("the label of each row named follows every move", UNE_FICHE, libelles_apres_mouvements),
    ("a reference of one character chosen and kept", UNE_FICHE, reference_d_un_caractere),
    ("the code heading every single-record form typed after a blank", UNE_FICHE, code_apres_un_blanc),
]
