# Stories of the grid screens, derived from the model (modelevb.py) for
# every grid of a project: rows added, changed and deleted through the
# grid's inputs and buttons, then stored by Mettre à jour (whole rows read
# back, the rows of another key kept); each check of Ajouter failed alone
# with its own message (a key left empty, a value no list holds, a number
# that is none or that its column cannot hold, a date that is none, a
# reference to a whole key that no row has), a text typed too long; a row
# clicked for every column; Abandon halfway through a change empties every
# input and the grid. What a story expects comes from the model and the
# values typed, never from the generated code.

import re

from histoirescontroles import HORS_COLONNE, aujourdhui, focus_sur, pointeur
from ecrans import GRILLE, ecran
from histoiresmodele import (choisit_cle, choisit_valeur, cle_grille, grilles, clique_chaque_ligne, compare_table, entrees_grille, genre_forme,
                             insere, legende_de, lignes_de, listees, plaines, references_de_grille, references_de_rang, table_de, transactions, vide)
from modelevb import RANGS, NOMBRES, autre_valeur, conforme, montre, nombre_tape, rangee, rangee_entiere, tape
from vbexecution import EchecHistoire
from vbvaleurs import ErreurVB


class Grille:
    """A grid screen over `table` opened by a story (from its menu, or `f`
    a slave its master shows), its key `cle` chosen in the list `boite` or
    typed or ticked in `entree_cle`."""

    def __init__(self, h, m, titre, table, cle, entree_cle, boite, f=None):
        self.h, self.m, self.table, self.cle = h, m, table, cle
        self.entree_cle, self.boite = entree_cle, boite
        self.quoi = f"{titre} ({table.nom} by {cle.nom})"
        self.f = f or h.ouvre("", titre=titre)
        self.g = self.f.controle("grille")
        # The model's columns listed, each with its input.
        self.colonnes = entrees_grille(self.f, table, self.f.controle(entree_cle), self.g)
        self.references = {cols[0].lower() for _, cols in table.references if len(cols) == 1}
        # The fields the transaction adds to its table's, listed after
        # them: each with its input, named after it ("Kill" in Kill_, or
        # Name__2 beside a label Name_).
        entrees = [c for c in self.f.forme.tous_controles()
                   if type(c).__name__ in ENTREES_AJOUTEES and not re.fullmatch(r"texte\d+", c.nom, re.I)]
        self.ajoutes = []
        for rang, entete in enumerate(self.g.cases[0][len(table.colonnes) - 1:], len(table.colonnes) - 1):
            e = next((c for c in entrees if re.fullmatch(rf"{re.escape(entete)}_+\d*", c.nom, re.I)), None)
            if e is None:
                raise EchecHistoire(f"{self.quoi}: no input of the field {entete} the grid lists")
            self.ajoutes.append((rang, e))

    def saisie(self, e):
        """Where the user gives an input's value: the list beside it when
        it shows, else the input."""
        boite = self.f.forme.controles.get("box" + e.nom[5:].lower())
        return boite if boite is not None and boite.accessible() else e

    def liste(self, col, e):
        return type(self.saisie(e)).__name__ == "Liste" or col.nom.lower() in self.references

    def donne(self, col, e, rang):
        c = self.saisie(e)
        if type(c).__name__ == "CaseACocher":
            self.f.coche(c.nom, tape(col, rang))
        elif type(c).__name__ == "Liste":
            choisit_valeur(self.f, c.nom, col, rangee(col, rang))
        else:
            self.f.tape(c.nom, tape(col, rang))

    def propre(self, col):
        """Whether the column is a part of the table's key of its own or a
        plain field (no reference, no yes/no): it may take a value no rank
        takes."""
        return not col.reference and col.type != "Bool" and col is not self.cle

    def change_tout(self, rangee_avant):
        """Every input of a row clicked given another value: the table's own
        key parts and plain fields one no rank takes, the others those of
        rank 2 (a list's typed in it; a key that is yes/no but the grid's
        kept, another row's else), the added fields those of rank 0: the
        row it becomes."""
        autres = {}
        oui_non = all(self.table.colonne(n).type == "Bool" for n in self.table.cle if n != self.cle.nom)
        for col, e in self.colonnes:
            c = self.saisie(e)
            if oui_non and col.cle:
                autres[col.nom] = rangee_avant[self.table.colonnes.index(col)]
            elif self.propre(col):
                texte, autres[col.nom] = autre_valeur(col, 3)
                self.f.tape(c.nom, texte)
            elif type(c).__name__ == "Liste":
                self.f.tape(c.nom, montre(col, rangee(col, 2)))  # typed, not chosen
            else:
                self.donne(col, e, 2)
        for _, e in self.ajoutes:
            if type(e).__name__ == "CaseACocher":
                self.f.coche(e.nom, True)
            else:
                self.f.tape(e.nom, valeur_ajoutee(e, 0))
        return tuple(autres[c.nom] if c.nom in autres else rangee(c, 2) if c is not self.cle else v
                     for c, v in zip(self.table.colonnes, rangee_avant))

    def saisit(self, rang, colonnes=None, ajoutes=None):
        """The values of `rang` given in the inputs of `colonnes` (every
        column by default) and of the added fields (by default when every
        column is)."""
        for col, e in self.colonnes:
            if colonnes is None or col in colonnes:
                self.donne(col, e, rang)
        if ajoutes or ajoutes is None and colonnes is None:
            for _, e in self.ajoutes:
                if type(e).__name__ == "CaseACocher":
                    self.f.coche(e.nom, rang != 1)
                else:
                    self.f.tape(e.nom, valeur_ajoutee(e, rang))

    def ajoutes_montres(self):
        """What the inputs of the added fields show."""
        return [self.f.texte(e.nom) for _, e in self.ajoutes]

    def clic(self, bouton, messages, quoi):
        self.f.clique(bouton)
        self.h.dit(messages, f"{self.quoi}: {quoi}")
        if self.f.forme.charge:
            pointeur(self.h, f"{self.quoi}: {quoi}")

    def choisit(self):
        """The key of rank 0 chosen: its label disabled."""
        choisit_cle(self.h, self.f, self.cle, self.entree_cle, self.boite, 0)
        self.h.dit([], f"{self.quoi}: its key chosen")
        etiquette = self.etiquette()
        if etiquette is not None:
            self.h.verifie(not etiquette.enabled, f"{self.quoi}: its key chosen: the key's label stays enabled")

    def etiquette(self):
        return next((c for c in self.f.forme.tous_controles() if type(c).__name__ == "Etiquette"
                     and str(c.props.get("caption", "")) == legende_de(self.cle.nom)), None)

    def ligne(self, rang, autres=None):
        """The row of `rang` under the grid's key (of rank 0)."""
        return rangee_entiere(self.table, rang, {self.cle.nom: 0, **(autres or {})})

    def vides(self, quoi):
        """Every input empty (a box unticked; the input of a reference a
        blank, or 0 for a number, as its lookup writes it)."""
        pleins = {c.nom: self.f.texte(e.nom) for c, e in self.colonnes
                  if self.f.texte(e.nom) != 0 and not conforme(c, self.f.texte(e.nom), None, self.h.prog.version4)}
        pleins.update({e.nom: self.f.texte(e.nom) for _, e in self.ajoutes if self.f.texte(e.nom) not in ("", 0)})
        self.h.verifie(not pleins, f"{self.quoi}: {quoi}: the inputs still show {pleins}")

    def boutons(self, ligne_choisie, quoi):
        """Modifier and Supprimer offered on a row clicked, Ajouter on a new one."""
        offerts = {b: self.f.controle(b).accessible() for b in ("Cde_Ajout", "Cde_Mod", "Cde_Supp")}
        attendu = {"Cde_Ajout": not ligne_choisie, "Cde_Mod": ligne_choisie, "Cde_Supp": ligne_choisie}
        self.h.verifie(offerts == attendu, f"{self.quoi}: {quoi}: buttons offered {offerts}, expected {attendu}")

    def fermee(self, quoi, focus=True):
        """Nothing chosen: the grid empty, its inputs and buttons out of
        reach, the key to choose: its input empty, its label enabled, and
        (`focus`) the focus on it."""
        h, f = self.h, self.f
        h.verifie(not self.g.donnees()[1:], f"{self.quoi}: {quoi}: the grid lists {self.g.donnees()[1:]}")
        ouvertes = [e.nom for _, e in self.colonnes if e.accessible()]
        ouvertes += [b for b in ("Cde_Ajout", "Cde_Maj", "Cde_Aband", "Cde_Dim") if f.controle(b).accessible()]
        h.verifie(not ouvertes, f"{self.quoi}: {quoi}: {ouvertes} open with no key chosen")
        saisie = f.controle(self.boite or self.entree_cle)
        if self.cle.type != "Bool":
            h.verifie(f.texte(saisie.nom) == "", f"{self.quoi}: {quoi}: the key's input shows {f.texte(saisie.nom)!r}")
        etiquette = self.etiquette()
        if etiquette is not None:
            h.verifie(etiquette.enabled, f"{self.quoi}: {quoi}: the key's label is disabled")
        if focus:
            focus_sur(h, saisie, f"{self.quoi}: {quoi}")


# The inputs of the fields a transaction adds: a text, a number's masked
# input, a yes/no.
ENTREES_AJOUTEES = ("ZoneTexte", "ZoneMasquee", "CaseACocher")


def valeur_ajoutee(e, rang):
    """What the user types in the input `e` of an added field for the row of
    `rang`: a whole number in a masked input, else a text of its width."""
    if type(e).__name__ == "ZoneMasquee":
        return nombre_tape(("1234", "-7", "5")[rang])
    n = int(e.props.get("maxlength", 0) or 0) or 10
    return (("Ajouté'", "ab", "c")[rang] * n)[:n]


def disposition(x, quoi):
    """What the user sees of the grid's columns: headed by their fields,
    each as wide as the input the user gives its value in (its list when
    it has one), a number's aligned right (1), any other left (0, the
    grid's default); its first line, which stays empty, hidden (1 twip
    high)."""
    f, g = x.f, x.g
    colonnes = [(c.nom, c.type in NOMBRES, e) for c, e in x.colonnes]
    colonnes += [(g.cases[0][r], type(e).__name__ == "ZoneMasquee", e) for r, e in x.ajoutes]
    vus, attendus = [], []
    for rang, (nom, nombre, e) in enumerate(colonnes):
        boite = f.forme.controles.get("box" + e.nom[5:].lower()) if e.nom.lower().startswith("texte") else None
        largeur = (boite if boite is not None else e).props.get("width")
        vus.append((g.cases[0][rang], g.props.get(f"colwidth{rang}"), g.props.get(f"colalignment{rang}", 0)))
        attendus.append((nom, largeur, 1 if nombre else 0))
    x.h.verifie(vus == attendus, f"{x.quoi}: {quoi}: the grid's columns (header, width, alignment) {vus}, "
                                 f"expected {attendus}")
    x.h.verifie(g.props.get("rowheight1") == 1, f"{x.quoi}: {quoi}: the grid's empty first line is "
                                                 f"{g.props.get('rowheight1')} high")


def message_vide(x, col, c):
    """What Ajouter says of the column `col` left empty in its input `c`
    (None for a yes/no, never empty)."""
    if col.type == "Bool":
        return None
    if type(c).__name__ == "Liste" or col.nom.lower() in x.references:
        return f"{col.nom} invalide"
    if col.cle and not col.etrangere:
        return f"Vous devez saisir un code {col.nom}"
    if col.type in NOMBRES:
        return f"{col.nom} doit être numérique"
    if col.type == "Date":
        return f"{col.nom}\ndoit être au format jj/mm/aaaa !"
    # A text checked by no test of its own: the first reference it belongs to.
    return next((f"{', '.join(cols)} invalide" for _, cols in x.table.references if col.nom in cols), None)


def cas_de_refus(x):
    """The checks of Ajouter, each failed alone: (column, input, typed,
    message). A value no list holds is one no rank takes."""
    cas = []
    for col, e in x.colonnes:
        if col.type == "Bool":
            continue
        if x.liste(col, e):
            absent = autre_valeur(col, 7)[0]
            cas += [(col, e, "", f"{col.nom} invalide"), (col, e, absent, f"{col.nom} invalide")]
        elif col.cle and not col.etrangere:
            cas.append((col, e, "", f"Vous devez saisir un code {col.nom}"))
        elif col.type in NOMBRES:
            cas += [(col, e, t, f"{col.nom} doit être numérique") for t in ("", "abc")]
            cas += [(col, e, x.h.saisie(t), f"Vous devez saisir une valeur de {col.nom}") for t in HORS_COLONNE[col.type]]
        elif col.type == "Date":
            cas += [(col, e, t, f"{col.nom}\ndoit être au format jj/mm/aaaa !") for t in ("", "31/02/2026")]
    # A reference to a whole key no row holds: one of its columns typed
    # with a value no rank takes, where no list of its own refuses it; the
    # first reference that column belongs to says so (two may share it).
    par_nom = {c.nom.lower(): (c, e) for c, e in x.colonnes}
    composees = [cols for _, cols in x.table.references if len(cols) >= 2]
    for cols in composees:
        libres = [par_nom[n.lower()] for n in cols
                  if n.lower() in par_nom and not x.liste(*par_nom[n.lower()]) and par_nom[n.lower()][0].type != "Bool"]
        if libres:
            col, e = libres[0]
            premiere = next(c for c in composees if col.nom in c)
            cas.append((col, e, autre_valeur(col, 7)[0], f"{', '.join(premiere)} invalide"))
    return cas


def focus_refus(x, c, message, quoi):
    """After a refusal, the focus on the input `c` refused, or for a
    reference of several columns on its first column's."""
    if message.endswith(" invalide") and ", " in message:
        premiere = message.split(",")[0]
        c = next((x.saisie(e) for col, e in x.colonnes if col.nom == premiere), None)
        if premiere == x.cle.nom:
            c = x.f.controle(x.boite or x.entree_cle)
        if c is None:
            return
    # A slave's key, hidden, takes no focus: it stays on Ajouter.
    focus_sur(x.h, c if c.accessible() else x.f.controle("Cde_Ajout"), f"{x.quoi}: {quoi}")


def cascade(x, fixes=()):
    """Every input empty (after Nouveau) but those of the columns `fixes`
    (a slave's master's key, given): Ajouter says the first field's
    message alone; each field given its value of rank 2 in turn, the next
    one's."""
    par_nom = {c.nom: (c, e) for c, e in x.colonnes}
    for col in x.table.colonnes:
        if col.nom not in par_nom or col.nom.lower() in fixes:
            continue  # the grid's key, chosen
        c, e = par_nom[col.nom]
        message = message_vide(x, c, x.saisie(e))
        if message is not None and ", " not in message:
            x.clic("Cde_Ajout", [message], f"Ajouter with every field from {c.nom} on empty")
        x.donne(c, e, 2)


def cas_de_la_cle(x, saisie):
    """What Ajouter says of the grid's key typed wrong in its input
    `saisie`: (typed, message), empty first."""
    vide = message_vide(x, x.cle, saisie)
    cas = [("", vide)] if vide is not None else []
    if type(saisie).__name__ == "Liste":
        cas.append((autre_valeur(x.cle, 7)[0], vide))
    elif vide == f"{x.cle.nom} doit être numérique":
        cas += [(x.h.saisie(t), f"Vous devez saisir une valeur de {x.cle.nom}") for t in HORS_COLONNE[x.cle.type]]
    return cas


def refus(x, lignes, fixes=()):
    """Each check of Ajouter failed alone on the row of rank 2 typed whole
    (the grid listing `lignes`), but those of the columns `fixes` (a
    slave's master's key, given): its message alone, the focus on the
    field, a date refused giving way to today's, the grid unchanged; the
    field typed right again after."""
    h, f = x.h, x.f
    for col, e, texte, message in cas_de_refus(x):
        if col.nom.lower() in fixes:
            continue
        c = x.saisie(e)
        f.tape(c.nom, texte)
        x.clic("Cde_Ajout", [message], f"Ajouter with {col.nom} {texte!r}")
        focus_refus(x, c, message, f"Ajouter with {col.nom} {texte!r}")
        if message.endswith("jj/mm/aaaa !"):
            h.verifie(f.texte(c.nom) == aujourdhui(h),
                      f"{x.quoi}: a date refused gives way to {f.texte(c.nom)!r}, not today's")
        listees(h, f, x.table, x.entree_cle, lignes, f"{x.quoi}: Ajouter refused with {col.nom} {texte!r}", True)
        x.donne(col, e, 2)
    # A text typed one character longer than its column keeps its width.
    for col, e in x.colonnes:
        if col.type == "Char" and type(x.saisie(e)).__name__ == "ZoneTexte":
            f.tape(e.nom, tape(col, 2) + "Z")
            h.verifie(f.texte(e.nom) == tape(col, 2),
                      f"{x.quoi}: {col.nom} typed one character too long shows {f.texte(e.nom)!r}")


def ajoutes_listes(x, paires, lignes, ajoutes):
    """Each grid row (`paires`, of listees, of `lignes`) lists the added
    fields typed with it (`ajoutes`, in the order of `lignes`)."""
    for _, cases, ligne in paires:
        attendus = [[str(a) if isinstance(a, int) else a for a in ajoutes[i]]
                    for i, l in enumerate(lignes) if l == ligne]
        vus = [cases[r] for r, _ in x.ajoutes]
        x.h.verifie(vus in attendus, f"{x.quoi}: the grid lists the added fields {vus}, typed {attendus}")


def saisies_grille(h):
    """Every grid: its inputs out of reach until its key is chosen; a row
    of each rank added through its inputs (each Ajouter emptying them,
    the focus on the first), listed; every field empty, each refused in
    turn as it is typed; each check of Ajouter failed alone;
    each row clicked shows every column; the row of rank 1 refused with a
    field wrong, then given other values in every field (Modifier); the
    row of rank 2 deleted (Supprimer);
    Mettre à jour stores exactly the rows listed, the rows of another key
    kept; the key chosen again lists them; a row given the key of another,
    Mettre à jour refused by Jet: the base as it was; a row clicked,
    every input changed halfway, Abandon: every input and the grid empty,
    the base as it was."""
    vues = 0
    for m, titre, table, (cle, entree_cle, boite) in list(grilles(h)):
        vues += 1
        references_de_grille(h, m, table, cle)
        # A row of another key, which Mettre à jour keeps.
        if cle.cle and len(table.cle) > 1:
            autre = rangee_entiere(table, 1, {cle.nom: 1, **{c: 2 for c in table.cle if c != cle.nom}})
        elif cle.cle:
            autre = None  # the key alone: another key's row would need its own references
        else:
            autre = tuple(autre_valeur(c, 0)[1] if c.cle else v for c, v in zip(table.colonnes, rangee_entiere(table, 1)))
        if autre is not None:
            insere(h, table, autre)
        x = Grille(h, m, titre, table, cle, entree_cle, boite)
        f, quoi = x.f, x.quoi
        x.fermee("opened", focus=False)
        disposition(x, "opened")
        x.choisit()
        x.boutons(False, "its key chosen")
        # The columns widened by the user's mouse, then Dimension.
        for rang in range(len(x.colonnes) + len(x.ajoutes)):
            x.g.props[f"colwidth{rang}"] = 3000 + rang
        x.clic("Cde_Dim", [], "Dimension")
        disposition(x, "Dimension")
        # A row of each rank added, with its added fields.
        lignes, ajoutes = [], []
        for rang in RANGS:
            if rang == RANGS[-1]:
                # Every input empty: each field refused in turn as it is
                # typed; then each refused alone.
                cascade(x)
                x.saisit(rang, [], ajoutes=True)
                refus(x, lignes)
            else:
                x.saisit(rang)
            ajoutes.append(x.ajoutes_montres())
            x.clic("Cde_Ajout", [], f"Ajouter the row of rank {rang}")
            x.vides(f"Ajouter the row of rank {rang}")
            x.boutons(False, f"Ajouter the row of rank {rang}")
            focus_sur(h, x.saisie(x.colonnes[0][1]), f"{quoi}: Ajouter")
            lignes.append(x.ligne(rang))
            listees(h, f, table, entree_cle, lignes, f"{quoi}: the row of rank {rang} added", True)
        x.clic("Cde_Nouv", [], "Nouveau")
        x.vides("Nouveau")
        x.boutons(False, "Nouveau")
        colonnes, indices, paires = listees(h, f, table, entree_cle, lignes, f"{quoi}: the rows added", True)

        def ajoutes_cliques(rang_grille, cases, ligne):
            """The added fields shown again by the click, as typed; each list
            showing its input's value; the focus on the first input."""
            focus_sur(h, x.saisie(x.colonnes[0][1]), f"{quoi}: row {rang_grille} clicked")
            for col, e in x.colonnes:
                c = x.saisie(e)
                if type(c).__name__ == "Liste":
                    h.verifie(f.texte(c.nom) == f.texte(e.nom),
                              f"{quoi}: row {rang_grille} clicked: the list of {col.nom} shows {f.texte(c.nom)!r}, "
                              f"its input {f.texte(e.nom)!r}")
            attendus = [ajoutes[i] for i, l in enumerate(lignes) if l == ligne]
            h.verifie(x.ajoutes_montres() in attendus,
                      f"{quoi}: row {rang_grille} clicked shows the added fields {x.ajoutes_montres()}, "
                      f"typed {attendus}")
        ajoutes_listes(x, paires, lignes, ajoutes)
        clique_chaque_ligne(h, f, quoi, colonnes, indices, paires, True, ajoutes_cliques)
        x.boutons(True, "a row clicked")
        # The row of rank 1 clicked, a field wrong: Modifier refuses it;
        # every field changed: Modifier lists the row changed.
        rangs = {p[2]: p[0] for p in paires}
        changees = [c for c in plaines(table) if c.nom.lower() in {col.nom.lower() for col, _ in x.colonnes}]
        f.clique_ligne("grille", rangs[lignes[1]])
        cas = cas_de_refus(x)
        if cas:
            col, e, texte, message = cas[0]
            f.tape(x.saisie(e).nom, texte)
            x.clic("Cde_Mod", [message], f"Modifier with {col.nom} {texte!r}")
            listees(h, f, table, entree_cle, lignes, f"{quoi}: Modifier refused", True)
        lignes[1] = x.change_tout(lignes[1])
        ajoutes[1] = x.ajoutes_montres()
        x.clic("Cde_Mod", [], "Modifier the row of rank 1")
        x.vides("Modifier")
        x.boutons(False, "Modifier")
        colonnes, indices, paires = listees(h, f, table, entree_cle, lignes, f"{quoi}: the row of rank 1 changed", True)
        ajoutes_listes(x, paires, lignes, ajoutes)
        rangs = {p[2]: p[0] for p in paires}
        f.clique_ligne("grille", rangs[lignes[2]])
        x.clic("Cde_Supp", [], "Supprimer the row of rank 2")
        x.vides("Supprimer")
        x.boutons(False, "Supprimer")
        del lignes[2], ajoutes[2]
        _, _, paires = listees(h, f, table, entree_cle, lignes, f"{quoi}: the row of rank 2 deleted", True)
        ajoutes_listes(x, paires, lignes, ajoutes)
        f.clique_ligne("grille", 2)
        x.clic("Cde_Maj", [], "Mettre à jour, a row clicked")
        compare_table(h, table, lignes + ([autre] if autre is not None else []), f"{quoi}: Mettre à jour")
        x.fermee("Mettre à jour")
        x.vides("Mettre à jour")
        # Chosen again: the rows stored. The row of rank 1 given the key of
        # rank 0: Jet refuses the key twice, and the base stays as it was.
        stockees = lignes + ([autre] if autre is not None else [])
        x.choisit()
        colonnes, indices, paires = listees(h, f, table, entree_cle, lignes, f"{quoi}: chosen again", True)
        if cle.type != "Bool":
            x.choisit()
            colonnes, indices, paires = listees(h, f, table, entree_cle, lignes, f"{quoi}: chosen while listed", True)
        propres = [c for c, _ in x.colonnes if c.nom in table.cle]
        if propres:
            # The references too, which the key's parts may belong to.
            f.clique_ligne("grille", next(p[0] for p in paires if p[2] == lignes[1]))
            x.saisit(0, [c for c, _ in x.colonnes if c.cle or c.reference], ajoutes=False)
            x.clic("Cde_Mod", [], "the row of rank 1 given the key of rank 0")
            x.clic("Cde_Maj", [ErreurVB.TEXTES[3022]], "Mettre à jour with a key twice")
            compare_table(h, table, stockees, f"{quoi}: Mettre à jour refused")
        # A row clicked, every input changed halfway, Abandon.
        plein = next(p for p in paires if p[2] == lignes[0])
        x.saisit(0, [], ajoutes=True)
        f.clique_ligne("grille", plein[0])
        h.verifie(all(v in ("", 0) for v in x.ajoutes_montres()),
                  f"{quoi}: a row read from the base clicked shows the added fields {x.ajoutes_montres()}")
        x.saisit(2, changees, ajoutes=True)
        x.clic("Cde_Aband", [], "Abandon halfway through a change")
        x.vides("Abandon")
        x.fermee("Abandon")
        compare_table(h, table, stockees, f"{quoi}: Abandon")
        # The key chosen, Nouveau, the fields checked before it typed, the
        # key typed wrong: Ajouter refuses it.
        vide_cle = message_vide(x, cle, f.controle(boite or entree_cle))
        if vide_cle is not None:
            x.choisit()
            x.clic("Cde_Nouv", [], "Nouveau")
            # A key checked by a reference only: every field, which the
            # reference checks come after.
            avant = table.colonnes[:table.colonnes.index(cle)] if ", " not in vide_cle else None
            x.saisit(2, avant, ajoutes=False)
            saisie = f.controle(boite or entree_cle)
            for texte, message in cas_de_la_cle(x, saisie):
                f.tape(saisie.nom, texte)
                x.clic("Cde_Ajout", [message], f"Ajouter with the key {texte!r}")
                focus_refus(x, saisie, message, f"Ajouter with the key {texte!r}")
        x.clic("Cde_Quit", [], "Quitter")
    if not vues:
        raise EchecHistoire("no grid")


def nuls_grille(h):
    """Every grid whose table has a key part of its own: a row for each
    field that may be Null, that field alone Null (stored by another
    program): each listed with its cells in their columns, each clicked
    shows every column; Mettre à jour with nothing changed keeps them
    byte for byte."""
    vues = 0
    for m, titre, table, (cle, entree_cle, boite) in list(grilles(h)):
        propres = [c for c in table.colonnes if c.cle and not c.reference and c.type != "Bool" and c is not cle]
        nuls = [c for c in table.colonnes if not c.cle and c is not cle and c.type != "Bool"]
        if not propres or not nuls:
            continue
        vues += 1
        vide(h, m)
        references_de_rang(h, m, table, 0)
        references_de_rang(h, m, table, 0, {cle.nom: 0})
        lignes = []
        for j, nul in enumerate(nuls):
            cles = {c.nom: autre_valeur(c, j)[1] for c in propres}
            lignes.append(tuple(None if c is nul else cles.get(c.nom, v)
                                for c, v in zip(table.colonnes, rangee_entiere(table, 0, {cle.nom: 0}))))
            insere(h, table, lignes[-1])
        x = Grille(h, m, titre, table, cle, entree_cle, boite)
        x.choisit()
        colonnes, indices, paires = listees(h, x.f, table, entree_cle, lignes, f"{x.quoi}: a field Null in each row")
        clique_chaque_ligne(h, x.f, x.quoi, colonnes, indices, paires)
        x.clic("Cde_Maj", [], "Mettre à jour with nothing changed")
        h.verifie(sorted(lignes_de(h, table), key=repr) == sorted(lignes, key=repr),
                  f"{x.quoi}: Mettre à jour with nothing changed: rows {lignes_de(h, table)}, before {lignes}")
        x.clic("Cde_Quit", [], "Quitter")
    if not vues:
        raise EchecHistoire("no grid over a key of its own")


HISTOIRES_GRILLES = [
    ("every grid: rows added, changed, deleted through its inputs, each field refused, stored",
     ecran(GRILLE), saisies_grille),
    ("every grid: a field Null in each row, listed in its column, clicked, kept by Mettre à jour",
     ecran(GRILLE), nuls_grille),
]
