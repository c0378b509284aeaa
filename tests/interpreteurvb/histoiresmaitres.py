# User stories derived from the model over every master screen and the
# slave it calls: for each record of the master, among records that share
# all but one part of its key, the slave shows what the model says (a
# grid: the rows that carry the master's whole key, whole, a row of Null
# fields among them; a single-record screen: a record of its table), the
# master keeps its record, and a slave grid's Mettre à jour with nothing
# changed keeps every row of every master. What a story expects comes
# from the model and the rows stored, never from the generated code.

import sqlite3

from ecrans import MAITRE, ecran
from histoiresgrilles import Grille, cascade, refus
from histoiresmodele import (cle_grille, clique_chaque_ligne, compare_table, data_de, insere, lignes_de, listees,
                             table_de, transactions, verifie_montre, vide)
from modelevb import RANGS, autre_valeur, montre, rangee, rangee_entiere


def references_de(h, m, table, ligne):
    """The rows a row of `table` names, in every table it names directly
    or through them: each key column of the row's value where the row has
    a column of that name, every other column of rank 0 (a row already
    there is kept; a Null reference names none)."""
    valeurs = {c.nom.lower(): v for c, v in zip(table.colonnes, ligne)}
    for nom in m.referencees(table.nom):
        t = m.table(nom)
        r = tuple(valeurs[c.nom.lower()] if c.cle and c.nom.lower() in valeurs else rangee(c, 0) for c in t.colonnes)
        if any(v is None for v in r):
            continue  # a Null reference names no row
        try:
            insere(h, t, r)
        except sqlite3.IntegrityError:
            pass


def lignes_maitre(table):
    """The master's rows: one of rank 0; for each part of its key one that
    differs from it by that part alone (of rank 1), so that a slave that
    follows part of the key shows the rows of another; last, one of rank
    2."""
    lignes = [rangee_entiere(table, 0)]
    for ligne in [rangee_entiere(table, 0, {nom: 1}) for nom in table.cle] + [rangee_entiere(table, 2)]:
        if ligne not in lignes:
            lignes.append(ligne)
    return lignes


def portees(esclave, maitre):
    """The columns of the master's key the slave's table holds (the whole
    key, or the part a relative identification brought it)."""
    return {c.lower() for c in maitre.cle} & {c.nom.lower() for c in esclave.colonnes}


def porte(esclave, maitre, e, ligne):
    """Whether the slave's row `e` carries the master row `ligne`'s part of
    the key."""
    communes = portees(esclave, maitre)
    valeurs = {c.nom.lower(): v for c, v in zip(maitre.colonnes, ligne)}
    return all(v == valeurs[c.nom.lower()] for c, v in zip(esclave.colonnes, e) if c.nom.lower() in communes)


def lignes_esclave(esclave, maitre, lignes):
    """The slave's rows for the master's rows `lignes`: two for the first
    (one of rank 0, one of Null fields), one of rank 1 for every other but
    the last, none for the last; each carries its master's part of the
    key in the columns of the same names, and a key of its own no rank
    takes."""
    cle_maitre = {c.lower() for c in maitre.cle}
    communes = portees(esclave, maitre)
    propres = [c for c in esclave.colonnes if c.cle and c.nom.lower() not in cle_maitre]
    suivant = iter(range(1000))
    faites = []
    for j, ligne in enumerate(lignes):
        valeurs = {c.nom.lower(): v for c, v in zip(maitre.colonnes, ligne) if c.nom.lower() in communes}
        rangs = (0, None) if j == 0 else () if j == len(lignes) - 1 else (1,)
        for rang in rangs:
            n = next(suivant)
            e = []
            for c, v in zip(esclave.colonnes, rangee_entiere(esclave, rang or 0)):
                if c.nom.lower() in valeurs:
                    v = valeurs[c.nom.lower()]
                elif c in propres:
                    v = autre_valeur(c, n)[1]
                elif rang is None and not c.cle:
                    v = None
                e.append(v)
            faites.append(tuple(e))
    return faites


def maitres_du_modele(h):
    """Every master screen over each of its records, calling its slave."""
    m = h.modele
    maitres = []
    for titre in transactions(h):
        f = h.ouvre("", titre=titre)
        if "cde_suite" in f.forme.controles:
            # The button names the transaction it calls.
            maitres.append((titre, table_de(m, titre), table_de(m, str(f.controle("Cde_Suite").props["caption"])[:-3])))
        f.forme.decharge()
    h.verifie(maitres, "no master screen")
    for titre, maitre, esclave in maitres:
        enchainement(h, m, titre, maitre, esclave)


def enchainement(h, m, titre, maitre, esclave):
    quoi = f"{titre} ({maitre.nom}) calling {esclave.nom}"
    vide(h, m)
    lignes = lignes_maitre(maitre)
    for ligne in lignes:
        references_de(h, m, maitre, ligne)
        insere(h, maitre, ligne)
    # A single-record slave shows its table whatever the master: rows of
    # ranks 0 and 1.
    for ligne in lignes_esclave(esclave, maitre, lignes) or [rangee_entiere(esclave, r) for r in (0, 1)]:
        references_de(h, m, esclave, ligne)
        try:
            insere(h, esclave, ligne)
        except sqlite3.IntegrityError:
            pass  # a row the master's rows name, already there
    # A slave grid shows every row of its table that carries its master's
    # part of the key (rows the master's rows name too).
    toutes = lignes_de(h, esclave)
    par_maitre = {ligne: [e for e in toutes if porte(esclave, maitre, e, ligne)] for ligne in lignes}
    avant_maitre, avant_esclave = lignes_de(h, maitre), lignes_de(h, esclave)
    vues = []
    grille = []

    def appelle(j, action):
        """The master opened, its record `j` shown (the master keeps to
        the key of a record it called a slave grid for), Cde_Suite; the
        slave answered by `action`: the master's row."""
        f = h.ouvre("", titre=titre)
        data = data_de(f, maitre)
        f.deplace(data.nom, "first")
        for _ in range(j):
            f.deplace(data.nom, "next")
        ligne = verifie_montre(h, f, data, maitre, lignes, f"{quoi}: record {j}")
        etat = {}

        def esclave_montre(e):
            etat["forme"] = e.forme
            action(e, ligne)
        h.modale("*", esclave_montre)
        f.clique("Cde_Suite")
        h.prog.reponses_modales.pop("*", None)
        h.dit([], f"{quoi}: record {j}")
        h.verifie("forme" in etat, f"{quoi}: record {j}: Cde_Suite showed no slave (the error last trapped: {h.prog.err})")
        h.verifie(not etat["forme"].mdi_enfant, f"{quoi}: the slave {etat['forme'].nom} is an MDI child")
        verifie_montre(h, f, data, maitre, [ligne], f"{quoi}: record {j} after its slave")
        f.clique("Cde_Quit")
        return ligne

    def regarde(e, ligne):
        if "grille" in e.forme.controles:
            grille.append(e.forme.nom)
            cle, entree_cle, _ = cle_grille(e, esclave)
            q = f"{quoi}: the slave of {ligne}"
            colonnes, indices, paires = listees(h, e, esclave, entree_cle, par_maitre[ligne], q)
            # Each row clicked; the first given other values, abandoned.
            clique_chaque_ligne(h, e, q, colonnes, indices, paires)
            if paires:
                e.clique_ligne("grille", paires[0][0])
                Grille(h, m, q, esclave, cle, entree_cle, None, f=e).change_tout(paires[0][2])
            e.clique("Cde_Aband")
        else:
            verifie_montre(h, e, data_de(e, esclave), esclave, toutes, f"{quoi}: the slave")
            e.clique("Cde_Quit")
        h.verifie(not e.forme.charge, f"{quoi}: the slave stays open when left")
    for j in range(len(lignes)):
        vues.append(appelle(j, regarde))
    h.verifie(sorted(vues, key=repr) == sorted(lignes, key=repr), f"{quoi}: the master showed {vues}")
    compare_table(h, maitre, avant_maitre, f"{quoi}: the master after its slaves")
    compare_table(h, esclave, avant_esclave, f"{quoi}: the slave's table after Abandon")
    # A slave grid's Mettre à jour with nothing changed, on the master of
    # rank 0: every row of every master kept, byte for byte (those of the
    # masters that share all but one part of its key among them).

    def met_a_jour(e, ligne):
        e.clique("Cde_Maj")
        h.verifie(not e.forme.charge, f"{quoi}: the slave stays open after Mettre à jour")
    if grille:
        appelle(vues.index(lignes[0]), met_a_jour)
        h.verifie(sorted(lignes_de(h, esclave), key=repr) == sorted(avant_esclave, key=repr),
                  f"{quoi}: Mettre à jour with nothing changed: rows {lignes_de(h, esclave)}, before {avant_esclave}")
        # Rows added, changed and deleted where the slave carries the
        # master's whole key: one carrying a part of it lists the rows of
        # every master that shares that part.
        if {c.lower() for c in maitre.cle} <= {c.nom.lower() for c in esclave.colonnes}:
            saisies_esclave(h, m, quoi, maitre, esclave, lambda action: appelle(vues.index(lignes[0]), action),
                            par_maitre)


def saisies_esclave(h, m, quoi, maitre, esclave, appelle, par_maitre):
    """A slave grid called on a master's record (whose rows `par_maitre`
    gives): every field empty, each refused in turn as it is typed, then
    each check of Ajouter failed alone; a row added through the inputs
    (its own key parts given a value no rank takes, the master's key its
    record's, the rest of rank 2); the first row given other values in
    every field (Modifier), the second deleted (Supprimer); Mettre à jour
    stores exactly the rows listed, those of the other masters kept."""
    cle_maitre = {c.lower() for c in maitre.cle}
    # The rows the typed rows name but the master's.
    for nom in m.referencees(esclave.nom):
        if nom != maitre.nom:
            for rang in RANGS:
                try:
                    insere(h, m.table(nom), rangee_entiere(m.table(nom), rang))
                except sqlite3.IntegrityError:
                    pass
    attendues = []

    def saisit(e, ligne):
        lignes = par_maitre[ligne]
        attendues.extend(l for l in lignes_de(h, esclave) if l not in lignes)
        cle, entree_cle, _ = cle_grille(e, esclave)
        x = Grille(h, m, f"the slave of {ligne}", esclave, cle, entree_cle, None, f=e)
        du_maitre = {c.nom.lower(): v for c, v in zip(maitre.colonnes, ligne)}
        _, _, paires = listees(h, e, esclave, entree_cle, lignes, f"{quoi}: the slave of {ligne}")

        def au_maitre(rangee):
            """The row as Mettre à jour stores it: the master's key in its
            columns (the key of the grid among them); a field of its own
            named like a field of the master's keeps its value."""
            return tuple(du_maitre[c.nom.lower()] if c.nom.lower() in cle_maitre else v
                         for c, v in zip(esclave.colonnes, rangee))

        def tape_maitre():
            """The master's key typed again where the user may type it: an
            input the slave keeps hidden holds it as the master handed it."""
            for col, entree in x.colonnes:
                if col.nom.lower() in cle_maitre and x.saisie(entree).visible:
                    x.f.tape(x.saisie(entree).nom, montre(col, du_maitre[col.nom.lower()]))

        def tape_cle(rangee, j):
            """The master's key typed in its columns, the row's own key
            parts the j-th value no other row takes (a part that names
            another table's row keeps the value typed, whose row is there):
            the row typed."""
            out = []
            for col, v in zip(esclave.colonnes, rangee):
                entree = next((e for c, e in x.colonnes if c is col), None)
                if entree is not None and col.nom.lower() in cle_maitre:
                    if x.saisie(entree).visible:
                        x.f.tape(x.saisie(entree).nom, montre(col, du_maitre[col.nom.lower()]))
                elif entree is not None and col.cle and not col.reference:
                    texte, v = autre_valeur(col, j)
                    x.f.tape(x.saisie(entree).nom, texte)
                out.append(v)
            return tuple(out)
        # Every field empty, each refused in turn as it is typed, then each
        # refused alone (the master's key typed in its columns, whose rows
        # the row of rank 2 names).
        references_de(h, m, esclave, au_maitre(rangee_entiere(esclave, 2)))
        x.clic("Cde_Nouv", [], "Nouveau")
        tape_maitre()
        cascade(x, cle_maitre)
        x.saisit(2, [], ajoutes=True)
        tape_cle(rangee_entiere(esclave, 2), 50)
        refus(x, lignes, cle_maitre)
        nouvelle = tape_cle(rangee_entiere(esclave, 2), 50)
        tapes = [x.f.texte(e.nom) for _, e in x.colonnes], x.ajoutes_montres()
        x.clic("Cde_Ajout", [], "Ajouter a row")
        attendues.append(au_maitre(tuple(nouvelle)))
        # The row added clicked: each input, the added fields too, as typed.
        e.clique_ligne("grille", len(lignes) + 2)
        vus = [x.f.texte(e.nom) for _, e in x.colonnes], x.ajoutes_montres()
        h.verifie(vus == tapes, f"{quoi}: the row added clicked shows {vus}, typed {tapes}")
        rangs = {p[2]: p[0] for p in paires}
        if lignes:
            e.clique_ligne("grille", rangs[lignes[0]])
            changee = tape_cle(x.change_tout(lignes[0]), 60)
            x.clic("Cde_Mod", [], "Modifier the first row")
            attendues.append(au_maitre(changee))
        if len(lignes) > 1:
            e.clique_ligne("grille", rangs[lignes[1]])
            x.clic("Cde_Supp", [], "Supprimer the second row")
        # The master's other rows kept as they were.
        attendues.extend(lignes[2:])
        x.clic("Cde_Maj", [], "Mettre à jour")
    appelle(saisit)
    compare_table(h, esclave, attendues, f"{quoi}: the slave's rows added, changed, deleted, stored")


HISTOIRES_MAITRES = [
    ("every master over each of its records calls its slave",
     ecran(MAITRE), maitres_du_modele),
]
