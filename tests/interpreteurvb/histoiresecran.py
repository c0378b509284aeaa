# What the screen shows after each button of a single-record form: the
# record the program means, among rows Jet lists in their key's order
# (rows stored out of that order, so that the record just stored, or the
# one after the record deleted, is never merely the last or the next).

from ecrans import UNE_FICHE
from histoirescontroles import clic, fiches
from histoiresmodele import (change_plaines, compare_table, data_de, insere, libere, plaines, question_suppression,
                             references_de_rang, saisit_rang, supprime_ligne, supprimer_dit, verifie_montre, vide)
from modelevb import RANGS, rangee_entiere
from vbdao import colonnes_table


def index_primaire(h, table):
    """The columns of the base's primary key of `table`, in its index's
    order, which Jet reads the table through (none: its rows as stored)."""
    return [c.nom for c in sorted((c for c in colonnes_table(h.prog.base, table.nom) if c.cle),
                                  key=lambda c: c.rang_cle)]


def dans_l_ordre(h, table):
    """The rows of `table` in the order Jet lists them: its primary key's."""
    noms = ", ".join(f'"{c}"' for c in table.noms())
    cle = ", ".join(f'"{c}"' for c in index_primaire(h, table))
    return h.lignes(f'SELECT {noms} FROM "{table.nom}" ORDER BY {cle}')


def ecran_apres_chaque_bouton(h):
    """Every single-record form, over three rows: the first in key order
    typed last, Valider shows it (LastModified, where MoveLast shows
    another); Actualiser after a change shows the first as stored; on the
    second, Nouveau abandoned by Supprimer shows the second again, and
    Supprimer deletes it and shows the first (Refresh, where MoveNext
    shows the third)."""
    vues = 0
    for m, titre, table in list(fiches(h)):
        vues += 1
        if not index_primaire(h, table):
            continue  # rows listed as stored
        quoi = f"{titre} ({table.nom})"
        vide(h, m)
        for rang in RANGS:
            references_de_rang(h, m, table, rang)
            insere(h, table, rangee_entiere(table, rang))
        ordre = dans_l_ordre(h, table)
        premiere = ordre[0]
        rang = next(r for r in RANGS if rangee_entiere(table, r) == premiere)
        supprime_ligne(h, table, premiere)
        f = h.ouvre("", titre=titre)
        data = data_de(f, table)
        clic(h, f, "Cde_Nouv", quoi)
        saisit_rang(f, data, table, rang)
        clic(h, f, "Cde_Maj", quoi)
        h.dit([], f"{quoi}: Valider on a new record")
        compare_table(h, table, ordre, f"{quoi}: Valider on a new record")
        verifie_montre(h, f, data, table, [premiere], f"{quoi}: Valider on a new record, first in key order")
        if plaines(table):
            change_plaines(f, data, table, rang)
        clic(h, f, "Cde_Actu", quoi)
        verifie_montre(h, f, data, table, [premiere], f"{quoi}: Actualiser after a change")
        f.deplace(data.nom, "next")
        verifie_montre(h, f, data, table, [ordre[1]], f"{quoi}: the second row in key order")
        clic(h, f, "Cde_Nouv", quoi)
        h.repond(6)
        clic(h, f, "Cde_Supp", quoi)
        h.dit([question_suppression(table)], f"{quoi}: Supprimer on a new record")
        verifie_montre(h, f, data, table, [ordre[1]], f"{quoi}: Nouveau abandoned on the second row")
        libere(h, m, table, ordre[1])
        dit = supprimer_dit(h, m, table, ordre[1])
        h.repond(6)
        clic(h, f, "Cde_Supp", quoi)
        h.dit([dit], f"{quoi}: Supprimer on the second row")
        compare_table(h, table, [ordre[0], ordre[2]], f"{quoi}: Supprimer on the second row")
        verifie_montre(h, f, data, table, [premiere], f"{quoi}: Supprimer on the second row, the first shown")
        clic(h, f, "Cde_Quit", quoi)
    h.verifie(vues, "no single-record form")


HISTOIRES_ECRAN = [
    ("every single-record form shows the record each button means, its rows in key order", UNE_FICHE,
     ecran_apres_chaque_bouton),
]
