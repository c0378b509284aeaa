# What a generated project holds, as the stories choose by it: the screens
# its menus open (each of a kind, over a table of the model) and the model
# it was generated from. A story says what it needs of them (Exige); it
# runs on every project that holds it, whatever the model's name.

import os
import re

from modelevb import Modele

# The kinds of screen a transaction opens.
FICHE = "fiche"                  # a single-record form
FICHE_3D = "fiche 3-D"           # a single-record form of 3-D controls
MAITRE = "maître"                # a single-record form that calls a slave
FICHE_ESCLAVE = "fiche esclave"  # a single-record form a master calls
GRILLE = "grille"                # a grid
GRILLE_ESCLAVE = "grille esclave"
REQUETE = "requête"
ETAT = "état"                    # a report screen

# Every single-record form, whatever calls it.
FICHES = (FICHE, FICHE_3D, MAITRE, FICHE_ESCLAVE)
TOUS = FICHES + (GRILLE, GRILLE_ESCLAVE, REQUETE, ETAT)


class Ecran:
    def __init__(self, titre, genre, table):
        self.titre, self.genre, self.table = titre, genre, table

    def __repr__(self):
        return f"{self.titre} ({self.genre} over {self.table.nom if self.table else None})"


def genre_ecran(f):
    """The kind of the screen of the opened form `f`: by its controls,
    whether a master calls it (a form shown modally is no MDI child) and
    whether its controls are 3-D."""
    noms = {n.lower() for n in f.forme.controles}
    esclave = not f.forme.mdi_enfant
    if "grille" in noms:
        return GRILLE_ESCLAVE if esclave else GRILLE
    if {"cde_nouv", "cde_maj", "cde_actu"} <= noms:
        if "cde_suite" in noms:
            return MAITRE
        if esclave:
            return FICHE_ESCLAVE
        return FICHE_3D if any(getattr(c, "trois_d", False) for c in f.forme.tous_controles()) else FICHE
    return REQUETE if "selexp" in noms else ETAT


def table_de(m, titre):
    """The table of a transaction, from its title (T<n>_ and the table's
    first ten characters)."""
    nom = titre.split("_", 1)[1] if "_" in titre else titre
    tables = [t for t in m.tables if t.nom[:10].lower() == nom.lower()]
    return min(tables, key=lambda t: len(t.nom)) if tables else None


class Releve:
    """What a project holds: its model and its screens, each transaction of
    its menus opened once (releve)."""

    def __init__(self, modele, ecrans):
        self.modele, self.ecrans = modele, ecrans

    def __repr__(self):
        return "\n".join(map(repr, self.ecrans))


def releve(h, menus):
    """The screens the transactions of the start form's menus (`menus`, as
    menus_transactions gives them) open, each opened then unloaded."""
    ecrans = []
    for menu in menus:
        titre = str(menu.props["caption"])[:-3]
        f = h.ouvre("", titre=titre)
        ecrans.append(Ecran(titre, genre_ecran(f), table_de(h.modele, titre)))
        f.forme.decharge()
    h.messages()
    return Releve(h.modele, ecrans)


class Exige:
    """What a story needs of a project: a test of its Releve. Two needs
    joined by & are both needed."""

    def __init__(self, test):
        self.test = test

    def __call__(self, r):
        return bool(self.test(r))

    def __and__(self, autre):
        return Exige(lambda r: self(r) and autre(r))


def ecran(*genres, quand=None):
    """A screen of one of `genres`, over a table for which `quand(table)`
    holds when it is given."""
    return Exige(lambda r: any(e.genre in genres and (quand is None or e.table is not None and quand(e.table))
                               for e in r.ecrans))


# A single-record form of any kind; any screen.
UNE_FICHE = ecran(*FICHES)
UN_ECRAN = ecran(*TOUS)


def tables_tenues(r, tables):
    """The tables of the model named by `tables`, each given as its name and
    the names of columns it must hold ("REEL DUREE R1"); None when one is
    missing."""
    tenues = []
    for table in tables:
        nom, *colonnes = table.split()
        t = r.modele.table(nom)
        if t is None or not {c.lower() for c in colonnes} <= {c.lower() for c in t.noms()}:
            return None
        tenues.append(t)
    return tenues


def tient(*tables):
    """The model holds each table of `tables` (tables_tenues)."""
    return Exige(lambda r: tables_tenues(r, tables) is not None)


def sur(genres, *tables):
    """A screen of one of `genres` over each table of `tables`
    (tables_tenues)."""
    genres = (genres,) if isinstance(genres, str) else genres

    def test(r):
        tenues = tables_tenues(r, tables)
        return tenues is not None and all(any(e.genre in genres and e.table is t for e in r.ecrans) for t in tenues)
    return Exige(test)


def cle_de_plusieurs(table):
    return len(table.cle) >= 2


def modele_de(argument, dossier):
    """The model a story derives its cases from: the logical model file
    (.MLD) `argument` names, as the project's own reader of the model reads
    it, or for a model the tests name, the one they wrote beside the
    project (modele.json)."""
    if re.search(r"\.mld$", argument, re.I) or os.sep in argument or "/" in argument:
        return Modele.du_fichier_mld(argument)
    return Modele.du_projet(dossier)

