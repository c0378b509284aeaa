# Stories of what else moves, derived from the model for every form of
# every table: a record never saved leaves the whole base as it was,
# whatever button or move leaves it, and so does a record Valider refuses;
# Valider and Supprimer change the row shown and no other row of any
# table; a Real stored Null or typed with one digit is shown and kept as
# such. Each compares every row of every table before and after.

import sqlite3

from ecrans import FICHES, GRILLE, GRILLE_ESCLAVE, MAITRE, UNE_FICHE, ecran
from histoirescontroles import Fiche, cas_de_refus, controle_de, fiches
from histoiresgrilles import Grille
from histoiresmaitres import lignes_esclave, lignes_maitre, porte, references_de
from histoiresmodele import (cle_grille, data_de, entree, grilles, insere, libere, ligne_qui_nomme, lignes_de, listees,
                             plaines, question_suppression, references_de_grille, saisit_rang, stocke_rangs, table_de,
                             transactions, verifie_montre, vide)
from modelevb import RANGS, nombre_tape, rangee_entiere, reel, reel_montre


def instantane(h):
    """Every row of every table of the base, each value with the type
    SQLite holds it in: table -> rows, sorted. A table of the model lists
    the model's columns first, in its order."""
    base = {}
    for (nom,) in h.lignes("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"):
        table = h.modele.table(nom)
        colonnes = [c[1] for c in h.lignes(f'PRAGMA table_info("{nom}")')]
        if table is not None:
            colonnes = table.noms() + [c for c in colonnes if c.lower() not in {n.lower() for n in table.noms()}]
        champs = ", ".join(f'"{c}"' for c in colonnes) + ", " + ", ".join(f'typeof("{c}")' for c in colonnes)
        base[nom] = sorted(h.lignes(f'SELECT {champs} FROM "{nom}"'), key=repr)
    return base


def base_sauf(h, avant, quoi, table=None, ote=None, ajoute=None):
    """The base holds every row of every table of `avant` (instantane), no
    more, none less, but in `table` the row `ote` gone and the row `ajoute`
    come (its values in the model's order; either None)."""
    apres = instantane(h)
    ecarts = {}
    for nom in sorted(set(avant) | set(apres)):
        a, b = list(avant.get(nom, [])), list(apres.get(nom, []))
        if table is not None and nom.lower() == table.nom.lower():
            n = len(table.colonnes)
            for ligne, lignes, ou in ((ote, a, "before"), (ajoute, b, "after")):
                if ligne is None:
                    continue
                k = next((i for i, r in enumerate(lignes) if r[:n] == tuple(ligne)), None)
                if k is None:
                    ecarts[nom] = f"no row {ligne} {ou}: rows {[r[:n] for r in lignes]}"
                    break
                del lignes[k]
            if nom in ecarts:
                continue
        if a != b:
            ecarts[nom] = {"gone": [r for r in a if r not in b], "come": [r for r in b if r not in a]}
    h.verifie(not ecarts, f"{quoi}: the base changed: {ecarts}")


def base_de(h, m, table, nommees=RANGS, stockees=(0, 1)):
    """The rows of `stocke_rangs`, and in each table that may name a row
    of `table` one naming the last of them: the rows of `table`."""
    lignes = stocke_rangs(h, m, table, nommees, stockees)
    for nom in m.referencantes(table.nom):
        autre = m.table(nom)
        insere(h, autre, ligne_qui_nomme(autre, table, lignes[-1], stockees[-1], 0), remplace=True)
    return lignes


def oui(x):
    x.h.repond(6)
    x.clic("Cde_Supp")
    return [question_suppression(x.table)]


def non(x):
    x.h.repond(7)
    x.clic("Cde_Supp")
    return [question_suppression(x.table)]


def bouge(sens):
    def action(x):
        x.f.deplace(x.data.nom, sens)
        return []
    return action


def annule(x):
    x.clic("Cde_Actu")
    return []


def quitte(x):
    x.clic("Cde_Quit")
    return []


def autre_transaction(x):
    """Another transaction of the start form's menus opened over the form,
    then closed."""
    autre = x.h.ouvre("", titre=x.autre)
    if autre.controle("Cde_Quit").accessible():
        autre.clique("Cde_Quit")
    else:
        autre.forme.decharge()
    return []


def nouveau(x):
    x.clic("Cde_Nouv")
    return []


def suite(x):
    """Its slave called (a master's button, which saves the record first):
    refused as Valider refused it, no slave shown."""
    def ferme(e):
        x.h.echec(f"{x.quoi}: {e.forme.nom} shown over a record Valider refuses, which is not stored")
    x.h.modale("*", ferme)
    x.clic("Cde_Suite")
    x.h.prog.reponses_modales.pop("*", None)
    return [x.refus[2]]


# How a record not yet saved is left: each with what the program says,
# and whether the record is still pending after.
SORTIES = (("Annuler", annule, False), ("Supprimer answered Oui", oui, False), ("Supprimer answered Non", non, True),
           ("Move first", bouge("first"), False), ("Move previous", bouge("previous"), False),
           ("Move next", bouge("next"), False), ("Move last", bouge("last"), False), ("Nouveau", nouveau, True),
           ("Quitter", quitte, False), ("another transaction opened", autre_transaction, True),
           ("its slave called", suite, True))


def sorties_de(x, refus, autres):
    """The ways of leaving a new row on the form of `x`: another
    transaction when there is one; its slave called (which saves a row
    Valider takes) on a row refused for a field still wrong (a date
    refused gives way to today's)."""
    return [s for s in SORTIES if (s[1] is not autre_transaction or autres) and
            (s[1] is not suite or refus is not None and "cde_suite" in x.f.forme.controles
             and controle_de(x.f, x.data, x.table, refus[0]) != "date")]


def jamais_enregistres(h):
    """Every single-record form, over a row of its table and rows of every
    table it names or that names it: Nouveau, a row typed (its key, its
    references, a plain field), then each way of leaving it (Annuler, Supprimer answered Oui or Non, each move,
    Nouveau, Quitter, another transaction opened) leaves every row of the
    base as it was;
    and so once Valider refused a whole row for each reason the model
    gives (for a value Jet would store, a number 0 or a date Valider
    replaces by today's, each way whose code reads what Valider left and
    a move; one way in turn for the others, and its slave called)."""
    vues = 0
    ecrans = list(fiches(h))
    for m, titre, table in ecrans:
        vues += 1
        # No row of rank 2 named: what the lists refuse.
        base_de(h, m, table, (0, 1), (0,))
        avant = instantane(h)
        x = Fiche(h, m, titre, table)
        cas = cas_de_refus(x.f, x.data, table)
        stockables = [c for c in cas if controle_de(x.f, x.data, table, c[0]) == "date" or c[1] == nombre_tape("0")]
        # Each reason Valider gives (a list, a code, a number, a date, its
        # message), on the first column it refuses for it.
        raisons = list({message.replace(c.nom, "*"): (c, t, message) for c, t, message in reversed(cas)}.values())[::-1]
        # The other transaction: another single-record form's, or none.
        autres = [t for _, t, _ in ecrans if t != titre]
        essais = [(None, s) for s in sorties_de(x, None, autres)]
        if stockables:
            # The ways whose code reads what Valider left (Ajout%, Erreur),
            # a move, Quitter.
            essais += [(stockables[0], s) for s in sorties_de(x, stockables[0], autres)
                       if s[1] in (annule, oui, non, nouveau, quitte, suite) or s[0] == "Move next"]
        for k, c in enumerate(raisons):
            sorties = sorties_de(x, c, autres)
            # One way in turn, and the slave called where it may be.
            essais += [(c, s) for s in dict.fromkeys([sorties[k % len(sorties)]] +
                                                     [s for s in sorties if s[1] is suite])]
        for refuse, (nom, sortie, en_cours) in essais:
            quoi = f"{x.quoi}: a new row{f' refused for {refuse[0].nom} {refuse[1]!r}' if refuse else ''}, {nom}"
            if not x.f.forme.charge:
                x = Fiche(h, m, titre, table)
            x.autre, x.refus = (autres[0] if autres else None), refuse
            x.clic("Cde_Nouv")
            # A row Jet would store: its key and references, a plain field;
            # every field when Valider is to refuse one alone.
            x.saisit(1, None if refuse else [c for c in table.colonnes if c.cle or c.reference] + plaines(table)[:1])
            if refuse:
                x.f.tape(x.entree(refuse[0]).nom, refuse[1])
                x.clic("Cde_Maj")
                h.dit([refuse[2]], f"{quoi}: Valider")
            attendus = sortie(x)
            base_sauf(h, avant, quoi)
            h.dit(attendus, quoi)
            if en_cours:
                # Left pending (Supprimer answered Non, a transaction over
                # it): Annuler drops it.
                x.clic("Cde_Actu")
                h.dit([], f"{quoi}, then Annuler")
                base_sauf(h, avant, f"{quoi}, then Annuler")
        if x.f.forme.charge:
            x.clic("Cde_Quit")
    h.verifie(vues, "no single-record form")


def avec_rang(table, ligne, colonnes, rang):
    """`ligne` of `table` with its `colonnes` those of the row of rank
    `rang`."""
    return tuple(n if c in colonnes else v for c, v, n in zip(table.colonnes, ligne, rangee_entiere(table, rang)))


def seule_la_montree(h):
    """Every single-record form, over rows of its table and of every table
    it names or that names it: on each row, its plain fields changed,
    Valider changes that row alone; a new row typed, Valider adds it alone;
    a field made wrong on the row no row names, Valider refused, Supprimer
    deletes that row as stored, and nothing else."""
    vues = 0
    for m, titre, table in list(fiches(h)):
        vues += 1
        lignes = base_de(h, m, table)
        x = Fiche(h, m, titre, table)
        f, data = x.f, x.data
        f.deplace(data.nom, "first")
        for rang in (0, 1):
            if rang:
                f.deplace(data.nom, "next")
            ligne = verifie_montre(h, f, data, table, lignes, f"{x.quoi}: row {rang + 1}")
            avant = instantane(h)
            saisit_rang(f, data, table, 2, plaines(table))
            x.clic("Cde_Maj")
            quoi = f"{x.quoi}: Valider on row {rang + 1}, its plain fields changed"
            h.dit([], quoi)
            changee = avec_rang(table, ligne, plaines(table), 2)
            base_sauf(h, avant, quoi, table, ligne, changee)
            lignes[lignes.index(ligne)] = changee
        avant = instantane(h)
        x.clic("Cde_Nouv")
        x.saisit(2)
        x.clic("Cde_Maj")
        h.dit([], f"{x.quoi}: Valider on a new row")
        base_sauf(h, avant, f"{x.quoi}: Valider on a new row", table, None, rangee_entiere(table, 2))
        # The row of rank 0, which no row names once freed.
        x.clic("Cde_Actu")
        ligne = lignes[0]
        va_sur(h, x, lignes + [rangee_entiere(table, 2)], ligne, f"{x.quoi}: the row of rank 0")
        libere(h, m, table, ligne)
        avant = instantane(h)
        refusee = next(((c, t, message) for c, t, message in cas_de_refus(f, data, table)
                        if not c.cle and t == "abc"), None)
        if refusee:
            f.tape(entree(f, data, refusee[0]).nom, refusee[1])
            x.clic("Cde_Maj")
            h.dit([refusee[2]], f"{x.quoi}: Valider with {refusee[0].nom} {refusee[1]!r}")
        elif plaines(table):
            saisit_rang(f, data, table, 1, plaines(table))
        h.dit(oui(x), f"{x.quoi}: Supprimer after a field made wrong")
        base_sauf(h, avant, f"{x.quoi}: Supprimer after a field made wrong", table, ligne, None)
        x.clic("Cde_Quit")
    h.verifie(vues, "no single-record form")


def grilles_seule_la_montree(h):
    """Every grid, over two rows of its key and rows of every table they
    name: the second clicked, every input changed, Modifier, then Abandon:
    the base as it was; again, then Mettre à jour: that row alone
    changed."""
    vues = 0
    for m, titre, table, (cle, entree_cle, boite) in list(grilles(h)):
        vues += 1
        references_de_grille(h, m, table, cle)
        x = Grille(h, m, titre, table, cle, entree_cle, boite)
        lignes = [x.ligne(r) for r in (0, 1)]
        for ligne in lignes:
            insere(h, table, ligne)
        avant = instantane(h)
        for bouton, messages in (("Cde_Aband", []), ("Cde_Maj", [])):
            x.choisit()
            _, _, paires = listees(h, x.f, table, entree_cle, lignes, f"{x.quoi}: its rows listed")
            x.f.clique_ligne("grille", next(r for r, _, l in paires if l == lignes[1]))
            changee = x.change_tout(lignes[1])
            x.clic("Cde_Mod", [], "the second row changed")
            x.clic(bouton, messages, f"the second row changed, then {bouton}")
            quoi = f"{x.quoi}: the second row changed, then {bouton}"
            if bouton == "Cde_Aband":
                base_sauf(h, avant, quoi)
            else:
                base_sauf(h, avant, quoi, table, lignes[1], changee)
        if x.f.forme.charge:
            x.f.clique("Cde_Quit")
    h.verifie(vues, "no grid")


def maitres_seule_la_montree(h):
    """Every master whose slave is a grid, over rows of its table, of its
    slave's for each of them and of every table they name: on a record
    its slave lists rows of, the slave called, a row clicked, its plain
    fields changed, Modifier, then Abandon: the base as it was; again,
    then Mettre à jour: that row alone changed."""
    m = h.modele
    vues = 0
    for titre in transactions(h):
        f = h.ouvre("", titre=titre)
        suite = f.forme.controles.get("cde_suite")
        esclave = table_de(m, str(suite.props["caption"])[:-3]) if suite is not None else None
        f.forme.decharge()
        if esclave is None:
            continue
        maitre = table_de(m, titre)
        vide(h, m)
        lignes = lignes_maitre(maitre)
        for ligne in lignes:
            references_de(h, m, maitre, ligne)
            insere(h, maitre, ligne)
        for ligne in lignes_esclave(esclave, maitre, lignes):
            references_de(h, m, esclave, ligne)
            try:
                insere(h, esclave, ligne)
            except sqlite3.IntegrityError:
                pass  # a row the master's rows name, already there
        avant = instantane(h)
        for bouton in ("Cde_Aband", "Cde_Maj"):
            quoi = f"{titre} ({maitre.nom}) calling {esclave.nom}: a slave row changed, then {bouton}"
            f = h.ouvre("", titre=titre)
            data = data_de(f, maitre)
            # Its first row, which its slave's rows carry the key of.
            f.deplace(data.nom, "first")
            for _ in lignes:
                ligne = verifie_montre(h, f, data, maitre, lignes, f"{quoi}: a record")
                if ligne == lignes[0]:
                    break
                f.deplace(data.nom, "next")
            h.verifie(ligne == lignes[0], f"{quoi}: the master never shows {lignes[0]}")
            etat = {}

            def change(e):
                if "grille" not in e.forme.controles:
                    e.forme.decharge()
                    return
                cle, entree_cle, _ = cle_grille(e, esclave)
                x = Grille(h, m, quoi, esclave, cle, entree_cle, None, f=e)
                siennes = [r for r in lignes_de(h, esclave) if porte(esclave, maitre, r, ligne)]
                _, _, paires = listees(h, e, esclave, entree_cle, siennes, quoi)
                # A row of its own fields all there (Modifier refuses a row
                # whose reference is Null, whatever field changed).
                paires = [p for p in paires if None not in p[2]]
                if not paires:
                    e.clique("Cde_Aband")
                    return
                rang, _, vieille = paires[0]
                e.clique_ligne("grille", rang)
                changees = [c for c, _ in x.colonnes if c in plaines(esclave)]
                x.saisit(2, changees, ajoutes=False)
                x.clic("Cde_Mod", [], "a row's plain fields changed")
                x.clic(bouton, [], bouton)
                etat["lignes"] = vieille, avec_rang(esclave, vieille, changees, 2)
            h.modale("*", change)
            f.clique("Cde_Suite")
            h.prog.reponses_modales.pop("*", None)
            h.dit([], quoi)
            if "lignes" not in etat:
                f.clique("Cde_Quit")
                break
            if bouton == "Cde_Aband":
                base_sauf(h, avant, quoi)
            else:
                vues += 1
                base_sauf(h, avant, quoi, esclave, *etat["lignes"])
            f.clique("Cde_Quit")
    h.verifie(vues, "no master whose slave grid lists a row")


def reels(table):
    return [c for c in plaines(table) if c.type == "Real"]


def va_sur(h, x, lignes, ligne, quoi):
    """The form `x` moved to the row `ligne` (one of `lignes`, the rows of
    its table)."""
    x.f.deplace(x.data.nom, "first")
    for _ in lignes:
        if verifie_montre(h, x.f, x.data, x.table, lignes, quoi) == ligne:
            return
        x.f.deplace(x.data.nom, "next")
    h.echec(f"{quoi}: the form never shows {ligne}")


def reels_nuls_et_courts(h):
    """Every single-record form whose table has a plain Real: the Real of
    a row stored Null by another program, shown empty; another field
    changed, Valider refuses the empty number and the base stays as it
    was; Annuler shows it empty again; 7 typed, Valider stores 7 in that
    row alone, shown 7 once read again."""
    vues = 0
    for m, titre, table in list(fiches(h)):
        for col in reels(table):
            vues += 1
            quoi = f"{titre} ({table.nom}): {col.nom}"
            lignes = base_de(h, m, table)
            i = table.colonnes.index(col)
            nulle = lignes[0][:i] + (None,) + lignes[0][i + 1:]
            cle = [(c.nom, v) for c, v in zip(table.colonnes, lignes[0]) if c.nom in table.cle or not table.cle]
            h.lignes(f'UPDATE "{table.nom}" SET "{col.nom}" = NULL WHERE '
                     + " AND ".join(f'"{c}" IS ?' for c, _ in cle), *[v for _, v in cle])
            lignes[0] = nulle
            avant = instantane(h)
            x = Fiche(h, m, titre, table)
            va_sur(h, x, lignes, nulle, f"{quoi} stored Null")
            vu = x.f.texte(x.entree(col).nom)
            h.verifie(vu == "", f"{quoi} stored Null: shown as {vu!r}")
            autres = [c for c in plaines(table) if c is not col]
            saisit_rang(x.f, x.data, table, 2, autres[:1])
            x.clic("Cde_Maj")
            h.dit([f"{col.nom} doit être numérique"], f"{quoi} stored Null, Valider on another field")
            base_sauf(h, avant, f"{quoi} stored Null, Valider on another field")
            x.clic("Cde_Actu")
            va_sur(h, x, lignes, nulle, f"{quoi} stored Null, Annuler")
            vu = x.f.texte(x.entree(col).nom)
            h.verifie(vu == "", f"{quoi} stored Null: shown as {vu!r} after Annuler")
            x.f.tape(x.entree(col).nom, nombre_tape("7"))
            x.clic("Cde_Maj")
            h.dit([], f"{quoi} typed 7")
            sept = nulle[:i] + (reel(7.0),) + nulle[i + 1:]
            base_sauf(h, avant, f"{quoi} typed 7", table, nulle, sept)
            x.clic("Cde_Actu")
            va_sur(h, x, [sept, lignes[1]], sept, f"{quoi} typed 7, read again")
            vu = x.f.texte(x.entree(col).nom)
            h.verifie(reel_montre(vu, 7.0), f"{quoi} stored 7: shown as {vu!r}")
            x.clic("Cde_Quit")
    h.verifie(vues, "no single-record form with a plain Real")


HISTOIRES_INVARIANTS = [
    ("every single-record form: a new row left by every button and move, saved or refused, changes no row",
     UNE_FICHE, jamais_enregistres),
    ("every single-record form: Valider and Supprimer change the row shown and no other", UNE_FICHE, seule_la_montree),
    ("every grid: a row changed, then abandoned or stored, changes that row alone", ecran(GRILLE),
     grilles_seule_la_montree),
    ("every master: a row of its slave grid changed, then abandoned or stored, changes that row alone",
     ecran(MAITRE) & ecran(GRILLE_ESCLAVE), maitres_seule_la_montree),
    ("every plain Real of every single-record form stored Null, then typed 7",
     ecran(*FICHES, quand=lambda t: bool(reels(t))), reels_nuls_et_courts),
]
