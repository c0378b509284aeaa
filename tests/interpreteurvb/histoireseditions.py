# User stories derived from the model over the report screens: each
# offers, in both its bounds, the first field of every row of its table (a
# Real or a Double in the digits that read back as it);
# a bound typed is upper-cased and trimmed, the lower one copied to the
# upper one, also when chosen in its list; Imprimer and Aperçu hand the
# report its title, the range over the table's first key column as the
# bounds read (the formula read as the report tool reads it: a bound
# holding a quote, such as É'ZY or one that starts with it, is that very
# bound), the report file the .ini names for the screen (none, not there:
# the rows of the table the report is bound to; there: the file), and an
# empty lower bound selects the whole table; Configurer shows the
# printer's setup. What a story expects comes from the model and the rows
# stored, never from the generated code. The report tool itself is not
# here: what it prints of those rows is not checked.

import os
import re

from histoirescontroles import pointeur
from ecrans import ETAT, ecran
from histoiresmodele import FLOTTANTS, insere, legende_de, lignes_de, majuscules, table_de, transactions, vide
from histoiresrequetes import lignes_requete, stocke_lignes_requete
from modelevb import autre_valeur, conforme, ecrit, rangee


# A range in the report's formula language: {field} in 'from' to 'to',
# each bound a quoted text in which a quote stands doubled (the formula
# language reads two quotes inside a quoted text as one; K. Hamady,
# "Literal values that include quotes", kenhamady.com/cru/archives/2978).
_PLAGE = re.compile(r"\{([^{}]*)\} in '((?:[^']|'')*)' to '((?:[^']|'')*)'")


def plage_lue(formule):
    """The field and the two bounds the report tool reads in a selection
    formula, or the formula itself when it does not read as one range."""
    m = _PLAGE.fullmatch(formule or "")
    return (m[1], m[2].replace("''", "'"), m[3].replace("''", "'")) if m else formule


def plage(h, table, de, a):
    """The range the report must select: the field heading the screen, its
    table's first (named through the Data control the VB 4 report is bound
    to), from one bound to the other."""
    return ("Bound Control." if h.prog.version4 else table.nom + ".") + table.colonnes[0].nom, de, a


def editions_du_modele(h):
    """Every report screen over its table, its report file named by the
    .ini (in its [Editions], by the screen's title): first not there, the
    report then bound to the Data control; there, the file itself."""
    m = h.modele
    stockees = stocke_lignes_requete(h, m)
    avant = {t.nom: lignes_de(h, t) for t in m.tables}
    vues = 0
    for titre in transactions(h):
        table = table_de(m, titre)
        f = h.ouvre("", titre=titre)
        if table is None or "report" not in f.forme.controles:
            f.forme.decharge()
            continue
        vues += 1
        # No report file in the .ini, then one that is not there, then
        # there (the screen still open).
        edition(h, f, titre, table, stockees[table.nom], "")
        etat = f"{table.nom[:8]}.rpt"
        h.prog.ini[("editions", titre.lower())] = etat
        f = h.ouvre("", titre=titre)
        edition(h, f, titre, table, stockees[table.nom], etat)
        os.remove(h.prog.chemin_fichier(etat))
    h.verifie(vues, "no report screen")
    apres = {t.nom: lignes_de(h, t) for t in m.tables}
    h.verifie(apres == avant, f"rows changed by the report screens: {apres}, before {avant}")


def edition(h, f, titre, table, lignes, fichier_etat):
    """The screen `f` of the report `fichier_etat` ("" when the .ini names
    none): its lists and bounds, the report printed and previewed, the
    file then there printed again, the range left empty, a bound that
    starts with a quote, Configurer, Quitter."""
    quoi = f"{titre} ({table.nom}), report file {fichier_etat!r}"
    version4 = h.prog.version4
    h.dit([], f"{quoi}: opened")
    pointeur(h, f"{quoi}: opened")
    # The values of the field heading the screen, a Null listed by none.
    premiere = table.colonnes[0]
    valeurs = [l[0] for l in lignes if l[0] is not None]
    offerts = sorted(ecrit(premiere, v, version4).strip(" ") for v in valeurs)
    for boite in ("Texte1", "Texte2"):
        liste = sorted(f.controle(boite).items)
        # A Real in any digits that read back as it, no more than the
        # fewest that do.
        restantes = list(valeurs)
        for t in liste:
            v = next((v for v in restantes if (conforme(premiere, t, v, version4) if premiere.type == "Real"
                                                else t == ecrit(premiere, v, version4).strip(" "))), None)
            if v is None:
                break
            restantes.remove(v)
        h.verifie(len(liste) == len(valeurs) and not restantes,
                  f"{quoi}: {boite} offers {liste}, expected {offerts}")
    h.verifie(f.texte("critere") == legende_de(premiere.nom), f"{quoi}: the range is named {f.texte('critere')!r}")
    de = ecrit(premiere, valeurs[1], version4).strip(" ")
    a = ecrit(premiere, valeurs[0], version4).strip(" ")
    # A lower bound chosen in its list is copied to the upper one (which
    # upper-cases what it is given).
    f.choisit("Texte1", a)
    h.verifie(f.texte("Texte2") == majuscules(a),
              f"{quoi}: {a!r} chosen as the lower bound shows {f.texte('Texte2')!r} above")
    # Letters typed one after the other in small letters: upper-cased
    # each in its turn, the next one after it.
    for boite, autres in (("Texte1", ("Texte1", "Texte2")), ("Texte2", ("Texte2",))):
        f.tape(boite, "ab")
        vus = [f.texte(b) for b in autres]
        h.verifie(vus == ["AB"] * len(autres), f"{quoi}: 'ab' typed in {boite} shows {vus} in {autres}")
    # Each bound typed in small letters, a blank after: upper-cased and
    # trimmed as typed; the lower one copied to the upper one.
    f.tape("Texte1", de.lower() + " ")
    pointeur(h, f"{quoi}: typed")
    h.verifie(f.texte("Texte1") == majuscules(de) and f.texte("Texte2") == majuscules(de),
              f"{quoi}: {de.lower()!r} typed shows {f.texte('Texte1')!r} and {f.texte('Texte2')!r}")
    f.tape("Texte2", a.lower() + " ")
    h.verifie(f.texte("Texte2") == majuscules(a), f"{quoi}: {a.lower()!r} typed above shows {f.texte('Texte2')!r}")
    etat = f.controle("report").props
    fichier = h.prog.chemin_fichier(fichier_etat) if fichier_etat else None

    def imprime(bouton, destination, de, a, present):
        etat["action"] = 0
        f.clique(bouton)
        pointeur(h, f"{quoi}: {bouton}")
        h.dit([], f"{quoi}: {bouton}")
        # The report file when it is there, else the Data control's rows.
        attendu = {"action": 1, "destination": destination, "windowtitle": titre, "reportfilename": fichier_etat,
                   "selectionformula": plage(h, table, de, a) if de else "",
                   **({"reportsource": 0 if present else 3} if version4 else {})}
        obtenu = {k: etat.get(k) for k in attendu}
        obtenu["selectionformula"] = plage_lue(obtenu["selectionformula"])
        h.verifie(obtenu == attendu, f"{quoi}: {bouton}{', its file there' if present else ''} gives the report "
                  f"{obtenu}, expected {attendu}")
    for present in (False, True):
        if present:
            if fichier is None:
                break
            open(fichier, "w").close()
        for bouton, destination in (("Commande2", 1), ("Commande1", 0)):
            imprime(bouton, destination, majuscules(de), majuscules(a), present)
    present = fichier is not None
    # The rows of the table the report is bound to.
    rs = f.controle("Reference").rs
    h.verifie(rs is not None and rs.rs.table.lower() == table.nom.lower(),
              f"{quoi}: the report is bound to {rs.rs.table if rs is not None else None}")
    # No lower bound, with or without an upper one: the whole table; a
    # bound that starts with a quote, that very bound.
    f.tape("Texte1", "")
    imprime("Commande1", 0, "", "", present)
    f.tape("Texte2", "z")
    imprime("Commande1", 0, "", "", present)
    f.tape("Texte1", "'a")
    imprime("Commande1", 0, "'A", "'A", present)
    # Configurer shows the printer's setup, answered OK then Annuler.
    for reponse in (True, None):
        vues = len(h.prog.dialogues)
        h.prog.reponses_dialogues.append(reponse)
        f.clique("Commande3")
        pointeur(h, f"{quoi}: Configurer")
        h.dit([], f"{quoi}: Configurer")
        montrees = h.prog.dialogues[vues:]
        h.verifie(montrees == [{"boîte": "Imprimer", "options": {"configuration"}}] and not h.prog.reponses_dialogues,
                  f"{quoi}: Configurer shows {montrees}")
    f.clique("Commande4")
    h.verifie(not f.forme.charge, f"{quoi}: Quitter leaves the screen open")


def flottants_des_editions(h):
    """Every report screen whose first field is a Real or a Double: a row
    of each value of FLOTTANTS (what users type, what another program
    stores) in that field, each listed in both bounds in the fewest digits
    that read back to it."""
    m = h.modele
    vues = 0
    for titre in transactions(h):
        table = table_de(m, titre)
        f = h.ouvre("", titre=titre)
        premiere = table.colonnes[0] if table is not None and "report" in f.forme.controles else None
        f.forme.decharge()
        if premiere is None or premiere.type not in FLOTTANTS:
            continue
        vues += 1
        tapes, ranges, stocke_de, montre_bien = FLOTTANTS[premiere.type]
        valeurs = sorted({stocke_de(t) for t in tapes} | set(ranges))
        vide(h, m)
        for j, v in enumerate(valeurs):
            insere(h, table, tuple(v if c is premiere else autre_valeur(c, j)[1] if c.cle else rangee(c, 2)
                                   for c in table.colonnes))
        f = h.ouvre("", titre=titre)
        for boite in ("Texte1", "Texte2"):
            restantes = list(valeurs)
            for t in f.controle(boite).items:
                v = next((v for v in restantes if montre_bien(t, v)), None)
                h.verifie(v is not None, f"{titre} ({table.nom}): {boite} offers {t!r}, which shows none of the "
                                         f"{len(restantes)} values stored and not yet listed")
                restantes.remove(v)
            h.verifie(not restantes, f"{titre} ({table.nom}): {boite} offers none for {restantes}")
        f.clique("Commande4")
    h.verifie(vues, "no report screen over a Real or Double first field")


HISTOIRES_EDITIONS = [
    ("every report screen over its table",
     ecran(ETAT), editions_du_modele),
    ("every report screen over a Real or Double first field lists each value in the fewest digits",
     ecran(ETAT, quand=lambda t: t.colonnes[0].type in FLOTTANTS), flottants_des_editions),
]
