#!/usr/bin/env python3
# User stories run on a generated Visual Basic project by the interpreter:
# each does what a user does on the running program and checks the rows
# of the base afterwards.
#
#   histoires.py [--locale fr|en] <project folder> <base> <version 300|416|432> <model> <kind>
#
# <model> is the logical model file (.MLD) the project was generated from
# (read through the driver, build/tests/driver/driver or ZO_DRIVER), or a
# model of the tests (its modele.json beside the project). Runs every story
# of the table whose screens, tables, keys and references the project
# holds (ecrans.py), each on a fresh copy of the base, the program in its
# user's locale (French by default, English on demand); prints one line a
# story and exits with 0 only when every story passed. <kind> only names
# the run.
#
#   histoires.py --liste        the models and kinds the tests generate

import datetime
import os
import re
import shutil
import sqlite3
import struct
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from histoirescontroles import HISTOIRES_CONTROLES  # noqa: E402
from ecrans import (ETAT, FICHE, FICHE_3D, FICHE_ESCLAVE, GRILLE, GRILLE_ESCLAVE, MAITRE, REQUETE, UN_ECRAN,  # noqa: E402
                    UNE_FICHE, cle_de_plusieurs, ecran, modele_de, releve, sur, tient)
from histoirescontroles import refus_a_vide  # noqa: E402
from histoiresmodele import HISTOIRES_MODELE, champ_montre, data_de, table_de  # noqa: E402
from histoireseditions import HISTOIRES_EDITIONS  # noqa: E402
from histoiresecran import HISTOIRES_ECRAN  # noqa: E402
from histoiresgrilles import HISTOIRES_GRILLES  # noqa: E402
from histoiresinvariants import HISTOIRES_INVARIANTS  # noqa: E402
from histoiresmaitres import HISTOIRES_MAITRES  # noqa: E402
from histoiresrequetes import HISTOIRES_REQUETES  # noqa: E402
from histoiresroutines import HISTOIRES_ROUTINES  # noqa: E402
from modelevb import Modele, double_montre  # noqa: E402
from vbdao import colonnes_table  # noqa: E402
from vbexecution import EchecHistoire, FinProgramme  # noqa: E402
from vblangage import ErreurSyntaxe  # noqa: E402
from vbprogramme import ErreurChargement, Programme  # noqa: E402
from vbvaleurs import ErreurVB, saisie_locale  # noqa: E402


# A Real key part typed with 8 significant digits.
REEL_TAPE = "12.345678"


def menus_transactions(prog, motif=r".+"):
    """The menus of the start form that open a transaction ("<title>..."),
    those whose title matches `motif`."""
    mdi = prog.formes[prog.ordre[0]]
    return [c for c in mdi.tous_controles() if re.fullmatch(motif + r"\.\.\.", str(c.props.get("caption", "")))]


def formes_des_menus(h):
    """Each transaction of the start form's menus ("...") opened in turn:
    its title and its form."""
    for menu in menus_transactions(h.prog):
        titre = menu.props["caption"][:-3]
        yield titre, h.ouvre("", titre=titre)


def reference_existe(table):
    """The message of a Supprimer refused while rows of `table` refer to the record."""
    return f"Suppression impossible\nDes références sur {table} existent"


def supprime(h, forme):
    """Supprimer on `forme`, its question answered Yes: the messages shown."""
    h.repond(6)
    forme.clique("Cde_Supp")
    return h.messages()


def reel(v):
    """A number as a Single column holds it."""
    return struct.unpack("<f", struct.pack("<f", v))[0]


class Histoire:
    """The running program as a story sees it."""

    def __init__(self, prog, modele):
        self.prog = prog
        self.modele = modele
        self.lus = 0

    def saisie(self, valeur):
        """What the user types for a number or a date in the program's
        locale: a number written as the code writes it ("12.345678"), a
        date as yyyy-mm-dd ("2026-12-25"); "12,345678" and "25/12/2026" in
        French. Every number or date a story types, or expects to see
        shown, goes through here, so that a story reads the same in every
        locale."""
        return saisie_locale(valeur, self.prog.locale)

    def echec(self, message):
        raise EchecHistoire(message)

    def verifie(self, condition, message):
        if not condition:
            self.echec(message)

    def forme(self, nom):
        f = self.prog.formes.get(nom.lower())
        if f is None:
            self.echec(f"no form {nom}")
        return self.prog.pilote(f)

    def ouvre(self, table, rang=0, titre=None):
        """The form of a transaction on `table` (or of title `titre`),
        opened from its menu (the `rang`-th such transaction)."""
        motif = re.escape(titre) if titre else r"T\d+_" + re.escape(table[:10])
        menus = menus_transactions(self.prog, motif)
        if len(menus) <= rang:
            self.echec(f"no menu for a transaction on {table}")
        avant = {n for n, f in self.prog.formes.items() if f.visible}
        self.prog.action(lambda: menus[rang].evenement(self.prog, "Click"))
        ouvertes = [f for n, f in self.prog.formes.items() if f.visible and n not in avant]
        if len(ouvertes) != 1:
            self.echec(f"the menu of {table} opened {len(ouvertes)} forms")
        return self.prog.pilote(ouvertes[0])

    def messages(self):
        """The messages shown since the last call."""
        m = self.prog.messages[self.lus:]
        self.lus = len(self.prog.messages)
        return m

    def sans_message(self, quoi):
        m = self.messages()
        self.verifie(not m, f"{quoi}: the program said {m}")

    def message(self, fragment, quoi):
        m = self.messages()
        self.verifie(any(fragment in t for t in m), f"{quoi}: expected a message with {fragment!r}, got {m}")

    def dit(self, attendus, quoi):
        """The messages shown since the last call are `attendus`, whole and
        in order: no message more, none less; an expected message given as
        (text, title, buttons) is a box of that title and buttons (MsgBox's
        value: buttons, icon and default button)."""
        m = self.messages()
        vus = [(str(t), getattr(t, "titre", ""), getattr(t, "boutons", 0)) if isinstance(a, tuple) else t
               for t, a in zip(m, attendus)] + m[len(attendus):]
        self.verifie(vus == list(attendus), f"{quoi}: the program said {vus}, expected {list(attendus)}")

    def repond(self, *reponses):
        """Answers to the program's next questions: 6 Yes, 7 No."""
        self.prog.reponses += [("q", r) for r in reponses]

    def modale(self, nom, f):
        self.prog.reponses_modales[nom.lower()] = f

    def lignes(self, sql, *args):
        return self.prog.base.execute(sql, args).fetchall()

    def compare(self, sql, attendu, quoi):
        obtenu = sorted(self.lignes(sql), key=repr)
        attendu = sorted(attendu, key=repr)
        self.verifie(obtenu == attendu, f"{quoi}: rows {obtenu}, expected {attendu}")


# ---------------------------------------------------------------------------
# Stories


def entree(f, champ):
    """The input of the field `champ`: the control bound to it, or the list
    the user chooses its value in (Box<n> beside texte<n>)."""
    for c in f.forme.tous_controles():
        if str(c.props.get("datafield", "")).lower() == champ.lower() and type(c).__name__ != "Etiquette" \
                and type(c).__name__ != "Liste":
            m = re.fullmatch(r"texte(\d+)", c.nom, re.I)
            boite = f.forme.controles.get(f"box{m.group(1)}") if m else None
            return boite.nom if boite is not None and boite.accessible() else c.nom
    raise EchecHistoire(f"{f.forme.nom} has no input of {champ}")


def saisit(f, valeurs):
    for nom, v in valeurs:
        if nom.startswith("@"):
            nom = entree(f, nom[1:])
        if isinstance(v, bool):
            f.coche(nom, v)
        elif nom.lower().startswith("box"):
            f.choisit(nom, v)
        else:
            f.tape(nom, v)


def nouveau(h, f, valeurs, quoi):
    """Nouveau, every key part and field typed, Valider."""
    f.clique("Cde_Nouv")
    saisit(f, valeurs)
    f.clique("Cde_Maj")
    h.sans_message(quoi)


def cle_verrouillee(h, f, noms, quoi):
    for n in noms:
        c = f.controle(n)
        h.verifie(not c.accessible(), f"{quoi}: the key input {n} is still open on the stored record")


def fiche_reel(h):
    """Nouveau, the key typed (a Real of 8 significant digits), Valider;
    another; previous, next; a field changed, Valider."""
    f = h.ouvre("REEL")
    nouveau(h, f, [("@DUREE", h.saisie(REEL_TAPE)), ("@R1", "AB"), ("@NOMR", "premier")], "first Valider")
    h.compare("SELECT DUREE, R1, NOMR FROM REEL", [(reel(float(REEL_TAPE)), "AB", "premier")], "after the first Valider")
    cle_verrouillee(h, f, [entree(f, "DUREE"), entree(f, "R1")], "after Valider on a new record")
    nouveau(h, f, [("@DUREE", "2"), ("@R1", "CD"), ("@NOMR", "deuxième")], "second Valider")
    # Valider again on the record just stored.
    f.tape(entree(f, "NOMR"), "second")
    f.clique("Cde_Maj")
    h.sans_message("Valider again")
    h.compare("SELECT DUREE, R1, NOMR FROM REEL", [(reel(float(REEL_TAPE)), "AB", "premier"), (2.0, "CD", "second")],
              "after Valider twice")
    f.deplace("REEL", "first")
    premier = f.texte(entree(f, "NOMR"))
    f.deplace("REEL", "next")
    second = f.texte(entree(f, "NOMR"))
    h.verifie({premier, second} == {"premier", "second"}, f"moving shows {premier!r} then {second!r}")
    f.deplace("REEL", "previous")
    h.verifie(f.texte(entree(f, "NOMR")) == premier, "previous does not come back")
    f.tape(entree(f, "NOMR"), "changé")
    f.clique("Cde_Maj")
    h.sans_message("Valider on a field changed")
    h.compare("SELECT DUREE, R1, NOMR FROM REEL",
              [(reel(float(REEL_TAPE)), "AB", "changé" if premier == "premier" else "premier"),
               (2.0, "CD", "changé" if premier == "second" else "second")], "after the change")


def reference_reel(h):
    """A row referencing a Real key typed with 8 digits and a DEUX whose date
    has a day under 13 (a day and month swapped would find another); Supprimer
    refused while it exists, allowed after."""
    f = h.ouvre("DEUX")
    nouveau(h, f, [("@D1", "AB"), ("@D2", h.saisie("2026-12-01")), ("@NOMD", "deux")], "DEUX added")
    f.clique("Cde_Quit")
    r = h.ouvre("REEL")
    nouveau(h, r, [("@DUREE", h.saisie(REEL_TAPE)), ("@R1", "XY"), ("@NOMR", "réel")], "REEL added")
    montre = libelle(h, r, "REEL", "Clef0")  # the key as the form shows it
    r.clique("Cde_Quit")
    lien = h.ouvre("LIEN")
    lien.clique("Cde_Nouv")
    saisit(lien, [("@L", "1"), ("@D1", "AB"), ("@D2", h.saisie("2026-12-01")), ("@DUREE", montre), ("@R1", "XY"),
                  ("@Type", "lien")])
    h.verifie(libelle(h, lien, "REEL") == "réel", f"the label of the REEL chosen shows {libelle(h, lien, 'REEL')!r}")
    lien.clique("Cde_Maj")
    h.sans_message("LIEN on the REEL chosen")
    h.compare("SELECT L, D1, D2, DUREE, R1, Type FROM LIEN", [(1, "AB", "2026-12-01", reel(float(REEL_TAPE)), "XY", "lien")],
              "LIEN stored")
    lien.clique("Cde_Quit")
    r = h.ouvre("REEL")
    r.clique("Cde_Supp")
    h.dit([reference_existe("LIEN")], "Supprimer on a referenced REEL")
    h.compare("SELECT R1 FROM REEL", [("XY",)], "REEL after a refused Supprimer")
    r.clique("Cde_Quit")
    lien = h.ouvre("LIEN")
    supprime(h, lien)
    h.compare("SELECT L FROM LIEN", [], "LIEN deleted")
    lien.clique("Cde_Quit")
    r = h.ouvre("REEL")
    supprime(h, r)
    h.compare("SELECT R1 FROM REEL", [], "REEL deleted once no row references it")


def cle_texte_blanc(h):
    """A yes/no first key part and a text part with a leading blank and a
    quote: found again by the rows that reference it."""
    f = h.ouvre("OUI")
    nouveau(h, f, [("@O1", True), ("@O2", " A'"), ("@NOMO", "oui")], "OUI added")
    h.compare("SELECT O1, O2 FROM OUI", [(-1, " A'")], "OUI stored")
    f.clique("Cde_Quit")
    ligne = h.ouvre("LIGNE")
    ligne.clique("Cde_Nouv")
    saisit(ligne, [("@N", "1"), ("@O1", True), ("@O2", " A'"), ("@Quantite", "4")])
    ligne.clique("Cde_Maj")
    h.sans_message("LIGNE on the OUI of ' A''")
    h.compare("SELECT N, O1, O2 FROM LIGNE", [(1, -1, " A'")], "LIGNE stored")
    ligne.clique("Cde_Quit")
    f = h.ouvre("OUI")
    f.clique("Cde_Supp")
    h.dit([reference_existe("LIGNE")], "Supprimer on a referenced OUI")
    h.compare("SELECT O2 FROM OUI", [(" A'",)], "OUI after a refused Supprimer")


def recherche_absente(h):
    """Rechercher a key that does not exist, then Nouveau."""
    f = h.ouvre("REEL")
    nouveau(h, f, [("@DUREE", h.saisie("1.5")), ("@R1", "AB"), ("@NOMR", "un")], "REEL added")

    def critere(g):
        g.choisit("NomChamp", "R1")
        g.tape("Valeur", "'ZZ'")
        g.clique("Commande1")
    h.modale("gexpr", critere)
    f.clique("Cde_Rech")
    h.sans_message("Rechercher R1 = 'ZZ'")
    nouveau(h, f, [("@DUREE", h.saisie("2.5")), ("@R1", "CD"), ("@NOMR", "deux")], "Nouveau after a vain search")
    h.compare("SELECT DUREE, R1 FROM REEL", [(1.5, "AB"), (2.5, "CD")], "after the search")


def maitre_grille(h):
    """A 3-D master with a grid slave, opened on empty tables: a master
    added, three slave rows, moved away and back."""
    h.lignes("INSERT INTO DEUX (D1, D2, NOMD) VALUES ('AB', '2026-12-25', 'deux')")
    m = h.ouvre("REEL")
    nouveau(h, m, [("@DUREE", h.saisie(REEL_TAPE)), ("@R1", "AB"), ("@NOMR", "maître")], "master added")
    etat = {}

    def grille(g):
        # The label a slave form writes hidden, filled all the same.
        etat["libelle"] = libelle(h, g, "", "NOMR")
        for n in ("1", "2", "3"):
            g.clique("Cde_Nouv")
            saisit(g, [("texte0", n), ("Box1", "AB"), ("texte2", h.saisie("2026-12-25")), ("texte5", "t" + n)])
            g.clique("Cde_Ajout")
        g.clique("Cde_Maj")
    h.modale("gT5_LIEN", grille)
    m.clique("Cde_Suite")
    h.sans_message("three slave rows")
    h.verifie(etat["libelle"] == "maître", f"the slave grid shows its master's label as {etat['libelle']!r}")
    h.compare("SELECT L, DUREE, R1 FROM LIEN", [(n, reel(float(REEL_TAPE)), "AB") for n in (1, 2, 3)], "slave rows stored")
    nouveau(h, m, [("@DUREE", "7"), ("@R1", "CD"), ("@NOMR", "autre")], "another master")
    m.deplace("REEL", "first")
    m.deplace("REEL", "next")
    m.deplace("REEL", "previous")

    def relit(g):
        etat["lignes"] = [r[0] for r in g.grille("grille")[1:]]
        g.clique("Cde_Aband")
    h.modale("gT5_LIEN", relit)
    m.clique("Cde_Suite")
    h.verifie(sorted(etat["lignes"]) == ["1", "2", "3"], f"back on the master, the grid shows {etat['lignes']}")


def grille_cle_absente(h):
    """In a slave grid, a foreign key D1 + D2 whose date is typed key by
    key, each key looking a partial key up, and found at last: refused
    while absent, its label empty; found, its Null name shown empty. The
    rows stored, then stored again over themselves."""
    h.lignes("INSERT INTO DEUX (D1, D2, NOMD) VALUES ('AB', '2026-12-25', NULL)")
    m = h.ouvre("REEL")
    nouveau(h, m, [("@DUREE", "3"), ("@R1", "AB"), ("@NOMR", "maître")], "master added")
    etat = {}

    def grille(g):
        g.clique("Cde_Nouv")
        saisit(g, [("texte0", "1"), ("Box1", "AB"), ("texte2", h.saisie("2026-12-26")), ("texte5", "t")])
        etat["absent"] = libelle(h, g, "", "NOMD")
        g.clique("Cde_Ajout")
        etat["refus"] = h.messages()
        g.tape("texte2", h.saisie("2026-12-25"))
        etat["present"] = libelle(h, g, "", "NOMD")
        g.clique("Cde_Ajout")
        g.clique("Cde_Maj")
        etat["messages"] = h.messages()
    h.modale("gT5_LIEN", grille)
    m.clique("Cde_Suite")
    h.verifie(etat.get("absent") == "", f"the label of a D2 not found shows {etat.get('absent')!r}")
    h.verifie(any("invalide" in t for t in etat.get("refus", [])), f"a D2 not found added: {etat.get('refus')}")
    h.verifie(etat.get("present") == "", f"the label of a DEUX with no name shows {etat.get('present')!r}")
    h.verifie(etat.get("messages") == [], f"the slave rows stored: the program said {etat.get('messages')}")
    h.compare("SELECT L, D1, D2 FROM LIEN", [(1, "AB", "2026-12-25")], "the slave row stored")

    def revalide(g):
        g.clique("Cde_Maj")
        etat["encore"] = h.messages()
        if g.forme.visible:
            g.clique("Cde_Aband")
    h.modale("gT5_LIEN", revalide)
    m.clique("Cde_Suite")
    h.verifie(etat.get("encore") == [], f"the slave rows stored again: the program said {etat.get('encore')}")
    h.compare("SELECT L, D1, D2 FROM LIEN", [(1, "AB", "2026-12-25")], "the slave row stored again")


def valider_apres_supprimer(h):
    """Supprimer, then Valider at once: on the record Supprimer moved to,
    nothing said; after the last record, the form's own message."""
    h.lignes("INSERT INTO DEUX (D1, D2, NOMD) VALUES ('AB', '2026-12-25', 'un'), ('CD', '2026-12-26', 'deux')")
    f = h.ouvre("DEUX")
    supprime(h, f)
    f.clique("Cde_Maj")
    h.sans_message("Valider after Supprimer")
    restes = h.lignes("SELECT D1 FROM DEUX")
    h.verifie(len(restes) == 1, f"after Supprimer and Valider: rows {restes}")
    supprime(h, f)
    f.clique("Cde_Maj")
    h.dit([refus_a_vide(f, data_de(f, h.modele.table("DEUX")), h.modele.table("DEUX"))],
          "Valider after the last Supprimer")
    h.compare("SELECT D1 FROM DEUX", [], "after the last Supprimer and Valider")


def cle_minuscule(h):
    """A key typed in lower case beside the same key in upper case: refused
    as a duplicate (Jet compares texts without regard to case); another
    typed in lower case stored in upper case."""
    h.lignes("INSERT INTO DEUX (D1, D2, NOMD) VALUES ('AB', '2026-12-25', 'un')")
    f = h.ouvre("DEUX")
    nouveau_refuse = [("@D1", "ab"), ("@D2", h.saisie("2026-12-25")), ("@NOMD", "deux")]
    f.clique("Cde_Nouv")
    saisit(f, nouveau_refuse)
    f.clique("Cde_Maj")
    h.dit([ErreurVB.TEXTES[3022]], "the key ab beside AB")
    h.compare("SELECT D1 FROM DEUX", [("AB",)], "after the key ab beside AB")
    f.tape(entree(f, "D1"), "cd")
    f.clique("Cde_Maj")
    h.sans_message("the key cd")
    h.compare("SELECT D1 FROM DEUX", [("AB",), ("CD",)], "after a key typed in lower case")


def etiquette(h, f, table, colonne=None):
    """The caption of the label that shows the row of `table` looked up: the
    one bound to its Data control, or in a grid the one named after its
    first plain column `colonne`."""
    for c in f.forme.tous_controles():
        if type(c).__name__ != "Etiquette":
            continue
        if (table and str(c.props.get("datasource", "")).lower() == table.lower()) or \
                (colonne and re.fullmatch(re.escape(colonne) + r"\d*", c.nom, re.I)):
            return c
    h.echec(f"{f.forme.nom} looks up no {table or colonne}")


def libelle(h, f, table, colonne=None):
    return etiquette(h, f, table, colonne).props.get("caption", "")


def fiche_appelee(h):
    """A single-record form called by another: JOURS from its SIX, while
    SIX2 holds a row of the same key."""
    h.lignes("INSERT INTO SIX2 (S, JOUR, NOMY) VALUES ('ABC', '2026-12-25', 'six2')")
    six = h.ouvre("SIX")
    nouveau(h, six, [("@S", "ABC"), ("@JOUR", h.saisie("2026-12-25")), ("@NOMX", "six")], "SIX added")
    etat = {}

    def jours(j):
        j.clique("Cde_Nouv")
        saisit(j, [("@J", "1"), ("@JOUR", h.saisie("2026-12-25")), ("@S", "ABC"), ("@LIBJ", "lundi")])
        etat["libelle"] = libelle(h, j, "SIX")
        j.clique("Cde_Maj")
        etat["messages"] = h.messages()
        j.clique("Cde_Quit")
    for nom, f in h.prog.formes.items():
        if re.match(r"gt\d+_jou", nom):
            h.modale(nom, jours)
    six.clique("Cde_Suite")
    h.verifie("messages" in etat, f"JOURS never shown (the error last trapped: {h.prog.err})")
    h.verifie(not etat["messages"], f"JOURS said {etat['messages']}")
    h.verifie(etat["libelle"] == "six", f"JOURS shows its SIX as {etat['libelle']!r}")
    h.compare("SELECT J, S, JOUR, LIBJ FROM JOURS", [(1, "ABC", "2026-12-25", "lundi")], "JOURS stored")


def quais(h):
    """Two quays with a berth 1 each, and a tide."""
    h.lignes("INSERT INTO POSTE_A_QUAI (CODE_QUAI, NUM_POSTE, NOMP) VALUES ('Q1', 1, 'poste un'), "
             "('Q2', 1, 'poste deux')")
    h.lignes("INSERT INTO MAREE (DATE_MAREE, PORT, NOMA) VALUES ('2026-12-25', 'BRE', 'marée')")


def escale(h, f, num, tonnage):
    f.clique("Cde_Nouv")
    saisit(f, [("@CODE_QUAI", "Q2"), ("@NUM_ESCALE", num), ("@DATE_MAREE", h.saisie("2026-12-25")), ("@PORT", "BRE"),
               ("@NUM_POSTE", "1"), ("@NAVIRE", "Belem"), ("@TONNAGE", h.saisie(tonnage))])


def escales_postes(h):
    """A call keyed CODE_QUAI + NUM_ESCALE at the berth CODE_QUAI +
    NUM_POSTE of its own quay, the tide keyed by a Date first: the berth
    looked up, shown and checked on the whole key; the berth's Supprimer
    refused while a call is at it."""
    quais(h)
    f = h.ouvre("ESCALE")
    escale(h, f, "7", "1000")
    h.verifie(libelle(h, f, "POSTE_A_QUAI") == "poste deux",
              f"the call shows its berth as {libelle(h, f, 'POSTE_A_QUAI')!r}")
    h.verifie(libelle(h, f, "MAREE") == "marée", f"the call shows its tide as {libelle(h, f, 'MAREE')!r}")
    f.clique("Cde_Maj")
    h.sans_message("the call stored")
    h.compare("SELECT CODE_QUAI, NUM_ESCALE, NUM_POSTE, DATE_MAREE, PORT FROM ESCALE",
              [("Q2", 7, 1, "2026-12-25", "BRE")], "ESCALE stored")
    f.clique("Cde_Quit")
    p = h.ouvre("POSTE_A_QUAI")
    p.deplace("POSTE_A_QUAI", "last")
    h.verifie(p.texte(entree(p, "NOMP")) == "poste deux", f"the last berth is {p.texte(entree(p, 'NOMP'))!r}")
    p.clique("Cde_Supp")
    h.dit([reference_existe("ESCALE")], "Supprimer on the berth of a call")
    p.deplace("POSTE_A_QUAI", "first")
    supprime(h, p)
    h.compare("SELECT CODE_QUAI, NUM_POSTE FROM POSTE_A_QUAI", [("Q2", 1)], "berths after Supprimer")


def escale_milliers(h):
    """A call numbered 1234 at the berth 1234 of its quay: its inputs of
    whole numbers show them with a thousands separator once left ("1 234"
    in French), and the call is stored, then kept by Valider as shown
    again."""
    h.lignes("INSERT INTO POSTE_A_QUAI (CODE_QUAI, NUM_POSTE, NOMP) VALUES ('Q2', 1234, 'poste mille')")
    h.lignes("INSERT INTO MAREE (DATE_MAREE, PORT, NOMA) VALUES ('2026-12-25', 'BRE', 'marée')")
    f = h.ouvre("ESCALE")
    f.clique("Cde_Nouv")
    saisit(f, [("@CODE_QUAI", "Q2"), ("@NUM_ESCALE", "1234"), ("@DATE_MAREE", h.saisie("2026-12-25")),
               ("@PORT", "BRE"), ("@NUM_POSTE", "1234"), ("@NAVIRE", "Belem"), ("@TONNAGE", "1")])
    milliers = "1" + h.prog.locale.milliers[0] + "234"
    montre = f.texte(entree(f, "NUM_ESCALE"))
    h.verifie(montre == milliers, f"NUM_ESCALE 1234 shown as {montre!r}, expected {milliers!r}")
    f.clique("Cde_Maj")
    h.dit([], "the call at the berth 1234 stored")
    ligne = [("Q2", 1234, 1234, "2026-12-25", "BRE")]
    h.compare("SELECT CODE_QUAI, NUM_ESCALE, NUM_POSTE, DATE_MAREE, PORT FROM ESCALE", ligne, "ESCALE stored")
    f.clique("Cde_Maj")
    h.dit([], "Valider again on the call shown again")
    f.deplace("ESCALE", "first")
    f.tape(entree(f, "NAVIRE"), "Duchesse")
    f.clique("Cde_Maj")
    h.dit([], "Valider on the call's NAVIRE changed")
    h.compare("SELECT CODE_QUAI, NUM_ESCALE, NUM_POSTE, NAVIRE FROM ESCALE", [("Q2", 1234, 1234, "Duchesse")],
              "ESCALE after its NAVIRE changed")


def reels_extremes(h):
    """A large Real (3.4E+38) and a tiny one (0.00001) typed in a plain field."""
    quais(h)
    f = h.ouvre("ESCALE")
    for num, tonnage in (("1", "3.4E+38"), ("2", "0.00001")):
        escale(h, f, num, tonnage)
        f.clique("Cde_Maj")
        h.sans_message(f"TONNAGE {tonnage}")
        f.deplace("ESCALE", "first")
    h.compare("SELECT NUM_ESCALE, TONNAGE FROM ESCALE", [(1, reel(3.4e38)), (2, reel(0.00001))], "ESCALE stored")


def entier_hors_limites(h):
    """A whole number beyond what the column holds is refused with a
    message; one within it is stored."""
    h.lignes("INSERT INTO OUI (O1, O2, NOMO) VALUES (-1, 'ABC', 'oui')")
    f = h.ouvre("LIGNE")
    f.clique("Cde_Nouv")
    saisit(f, [("@N", "1"), ("@O1", True), ("@O2", "ABC"), ("@Quantite", h.saisie("1E+15"))])
    f.clique("Cde_Maj")
    h.dit(["Vous devez saisir une valeur de Quantite"], "Quantite 1E+15")
    h.compare("SELECT N FROM LIGNE", [], "LIGNE after Quantite 1E+15")
    f.tape(entree(f, "Quantite"), "12")
    f.clique("Cde_Maj")
    h.sans_message("Quantite 12")
    h.compare("SELECT N, Quantite FROM LIGNE", [(1, 12)], "LIGNE stored")


def requete(h, table, criteres, fichier):
    """The query of `table`: the criteria (field, operator, value) typed in
    its dialog, the rows written to `fichier`; its lines, split."""
    f = h.ouvre(table)

    def dialogue(d):
        for rang, (champ, op, valeur) in enumerate(criteres):
            if rang:
                d.choisit("EtOu", "AND", rang - 1)
            d.choisit("NomChamp", champ, rang)
            d.choisit("operande", op, rang)
            if op == "Between":  # its two bounds, around the dialog's And
                d.tape("Val1", valeur[0], rang)
                d.tape("Val3", valeur[1], rang)
            else:
                d.tape("valeur", valeur, rang)
        d.clique("Commande1" if criteres else "Commande2")
    h.modale("rexpr", dialogue)
    f.clique("SelExp")
    chemin = os.path.join(h.prog.dossier, fichier)
    if os.path.exists(chemin):
        os.remove(chemin)
    f.coche("Coche1", False)  # no spreadsheet started
    f.tape("NomFic", fichier)
    f.clique("Commande1")
    h.dit([f"Constitution du fichier\n{(h.prog.dossier + chr(92) + fichier).upper()}\n\tterminée !"],
          f"the query of {table} written")
    h.repond(7)  # not saved
    f.clique("M13")
    h.dit(["Vous n'avez pas enregistré votre requête. Enregistrer maintenant ?"], f"the query of {table} left")
    with open(chemin, encoding="cp1252") as lu:
        lignes = [l.rstrip("\r\n").split("\t") for l in lu]
    os.remove(chemin)
    return lignes


def requetes(h):
    """A query with a criterion on each key part type, and one with none."""
    h.lignes("INSERT INTO DEUX (D1, D2, NOMD) VALUES ('AB', '2026-12-25', 'un'), ('CD', '2026-12-26', 'deux'), "
             "('EF', '2026-12-01', 'trois'), ('GH', '2026-01-12', 'quatre')")
    h.lignes("INSERT INTO OUI (O1, O2, NOMO) VALUES (-1, 'A', 'oui'), (0, 'B', 'non')")
    h.lignes("INSERT INTO REEL (DUREE, R1, NOMR) VALUES (12.5, 'AB', 'un'), (7.25, 'CD', 'deux'), (3, 'EF', 'trois')")
    for rang, (table, criteres, attendu) in enumerate((
            ("DEUX", [("D1", "=", "'AB'"), ("D2", "=", "#12/25/2026#")], ["un"]),
            # Jet reads a date literal month first: 1 December, not 12 January.
            ("DEUX", [("D2", "=", "#12/01/2026#")], ["trois"]),
            ("DEUX", [("D1", "Not In", "('AB', 'CD')")], ["trois", "quatre"]),
            ("OUI", [("O1", "=", "True")], ["oui"]),
            ("REEL", [("DUREE", ">", "10")], ["un"]),
            ("REEL", [("DUREE", "Between", ("5", "10"))], ["deux"]),
            ("REEL", [("DUREE", "Between", ("1", "8")), ("R1", "<>", "'CD'")], ["trois"]),
            ("REEL", [], ["un", "deux", "trois"]))):
        lignes = requete(h, table, criteres, f"requete{rang}.txt")
        noms = [l[2] for l in lignes[1:]]
        h.verifie(sorted(noms) == sorted(attendu), f"the query of {table} on {criteres} gives {lignes}")


def edition_vide(h):
    """An edition on an empty table."""
    f = h.ouvre("REEL")
    f.clique("Commande1")
    h.sans_message("the edition of an empty REEL")
    f.clique("Commande4")
    h.compare("SELECT * FROM REEL", [], "REEL after its edition")


def tour(h):
    """Every transaction of the menu opened on empty tables: a record begun
    and validated with nothing typed (refused with a message, or stored
    when its table requires nothing), the form refreshed, left."""
    menus = menus_transactions(h.prog)
    h.verifie(menus, "the menu bar holds no transaction")
    modele = h.modele
    for menu in menus:
        titre = menu.props["caption"][:-3]
        f = h.ouvre("", titre=titre)
        noms = {n.lower() for n in f.forme.controles}
        h.messages()
        if {"cde_nouv", "cde_maj", "cde_actu"} <= noms:  # a single-record form
            table = table_de(modele, titre)
            refus = refus_a_vide(f, data_de(f, table), table)
            f.clique("Cde_Nouv")
            f.clique("Cde_Maj")
            h.dit([refus] if refus else [], f"{titre}: Valider with nothing typed")
            if refus is None:
                h.lignes(f'DELETE FROM "{table.nom}"')
            f.clique("Cde_Actu")
            f.clique("Cde_Quit")
        elif "cde_ajout" in noms:  # a grid
            f.clique("Cde_Aband" if f.controle("Cde_Aband").accessible() else "Cde_Quit")
        elif "selexp" in noms:  # a query
            h.repond(7)
            f.clique("M13")
        else:  # an edition
            f.clique("Commande4")
        h.verifie(not f.forme.charge, f"{titre}: the form stays open after it is left")
    pleines = {t: n for t, n in comptes(h).items() if n}
    h.verifie(not pleines, f"rows written by opening and leaving the forms: {pleines}")


def colonnes_cle(h, table):
    """The key of a table: its primary key, or else its first unique index."""
    cle = [r[1] for r in sorted(h.lignes(f'PRAGMA table_info("{table}")'), key=lambda r: r[5]) if r[5]]
    if not cle:
        for index in h.lignes(f'PRAGMA index_list("{table}")'):
            if index[2]:
                return [r[2] for r in h.lignes(f'PRAGMA index_info("{index[1]}")')]
    return cle


def comptes(h):
    """The number of rows of every table."""
    return {t: h.lignes(f'SELECT COUNT(*) FROM "{t}"')[0][0]
            for (t,) in h.lignes("SELECT name FROM sqlite_master WHERE type = 'table'")}


# The values a column of each kind takes in the rows the stories write
# alike in every table (so that every row refers to every other), and the
# n-th other value a column takes in a row that differs by it.


def valeur(genre, n):
    if genre == "texte":
        return chr(ord("A") + n)
    if genre == "date":
        return f"2026-12-{25 + n}"
    if genre == "booleen":
        return 0 if n else -1
    return n + 1


def insere(h, table, autres=None):
    """A row of `table`, its columns given the common values, those of
    `autres` ({column: n}) their n-th other value; False when the table's
    key already holds such a row."""
    autres = autres or {}
    cols = colonnes_table(h.prog.base, table)
    try:
        h.lignes(f'INSERT INTO "{table}" ({", ".join(chr(34) + c.nom + chr(34) for c in cols)}) '
                 f'VALUES ({", ".join("?" for _ in cols)})', *[valeur(c.genre, autres.get(c.nom, 0)) for c in cols])
    except sqlite3.IntegrityError:
        return False
    return True


def une_ligne_par_table(h):
    """One row in every table, each column given a value of its type."""
    for (table,) in h.lignes("SELECT name FROM sqlite_master WHERE type = 'table'"):
        insere(h, table)


def donnees_de(f):
    """The Data control of the form's table: the one its inputs are bound to."""
    return next((c for c in f.forme.tous_controles()
                 if type(c).__name__ == "ControleData" and c.nom.lower() != "references"
                 and any(str(x.props.get("datasource", "")).lower() == c.nom.lower() and x.props.get("datafield")
                         and type(x).__name__ != "Etiquette" for x in f.forme.tous_controles())), None)


def cles_verrouillees(h):
    """Every single-record form on a stored record: its key inputs closed;
    opened by Nouveau, closed again by a move of its Data control and by
    Actualiser."""
    une_ligne_par_table(h)
    vues = 0
    for titre, f in formes_des_menus(h):
        if "cde_nouv" not in f.forme.controles or "cde_ajout" in f.forme.controles:
            f.forme.decharge()
            continue
        data = donnees_de(f)
        cle = colonnes_cle(h, data.rs.rs.table)

        def ouvertes():
            return [c for c in cle if f.controle(entree(f, c)).accessible()]
        h.verifie(not ouvertes(), f"{titre}: key {ouvertes()} open on a stored record")
        f.clique("Cde_Nouv")
        h.verifie(ouvertes() == cle, f"{titre}: key {[c for c in cle if c not in ouvertes()]} closed on a new record")
        f.deplace(data.nom, "first")
        h.verifie(not ouvertes(), f"{titre}: key {ouvertes()} open on the record moved to")
        f.clique("Cde_Nouv")
        f.clique("Cde_Actu")
        h.verifie(not ouvertes(), f"{titre}: key {ouvertes()} open after Actualiser")
        f.clique("Cde_Quit")
        vues += 1
    h.verifie(vues, "no single-record form")
    h.verifie(set(comptes(h).values()) == {1}, f"rows after the forms were opened and left: {comptes(h)}")


def cle_decimale(h):
    """Decimal key parts (as many decimals as their width lets a user
    type), referenced by the next level of a chain of relative
    identifications."""
    h.lignes("INSERT INTO PAYS (CODE_PAYS, NOM_PAYS) VALUES ('FR', 'France')")
    r = h.ouvre("RÉGION")
    nouveau(h, r, [("@CODE_PAYS", "FR"), ("@NUM_RÉGION", h.saisie("1.5")), ("@Name", "Bretagne")], "RÉGION added")
    h.compare('SELECT CODE_PAYS, "NUM_RÉGION", Name FROM "RÉGION"', [("FR", 1.5, "Bretagne")], "RÉGION stored")
    r.clique("Cde_Quit")
    v = h.ouvre("VILLE")
    nouveau(h, v, [("@CODE_PAYS", "FR"), ("@NUM_RÉGION", h.saisie("1.5")), ("@NUM_VILLE", h.saisie("2.25")),
                            ("@Caption", "Rennes")], "VILLE added")
    h.compare('SELECT CODE_PAYS, "NUM_RÉGION", NUM_VILLE FROM VILLE', [("FR", 1.5, 2.25)], "VILLE stored")
    v.clique("Cde_Quit")
    r = h.ouvre("RÉGION")
    r.clique("Cde_Supp")
    h.dit([reference_existe("VILLE")], "Supprimer on a RÉGION with a VILLE")


def oui_non_premier_et_dernier(h):
    """Keys with a yes/no first (TROIS) and last (QUATRE), a Date among
    them, referenced by one row; their Supprimer refused."""
    h.lignes("INSERT INTO DEUX (D1, D2, Name) VALUES ('AB', '2026-12-25', 'deux')")
    h.lignes("INSERT INTO TROIS (T1, T2, T3, Caption) VALUES (-1, 2, 'TT', 'trois')")
    h.lignes("INSERT INTO QUATRE (Q1, Q2, Q3, Q4, Text) VALUES ('QA', 3, '2026-12-24', -1, 'quatre')")
    f = h.ouvre("LIEN")
    nouveau(h, f, [("@L", "1"), ("@D1", "AB"), ("@D2", h.saisie("2026-12-25")), ("@Q1", "QA"), ("@Q2", "3"),
                           ("@Q3", h.saisie("2026-12-24")), ("@Q4", True), ("@T1", True), ("@T2", "2"), ("@T3", "TT"),
                           ("@Type", "lien"), ("@Date", h.saisie("2027-01-01"))], "LIEN added")
    h.compare("SELECT L, Q4, T1, T3 FROM LIEN", [(1, -1, -1, "TT")], "LIEN stored")
    f.clique("Cde_Quit")
    for table in ("TROIS", "QUATRE"):
        t = h.ouvre(table)
        t.clique("Cde_Supp")
        h.dit([reference_existe("LIEN")], f"Supprimer on a referenced {table}")
        t.clique("Cde_Quit")


def enchainements(h):
    """Every master form, on a stored record, calls its slave: shown
    modally (not an MDI child), a grid on the rows of its master's whole
    key, then left."""
    une_ligne_par_table(h)
    # Beside them, for every key of several columns, rows that differ by
    # one of its columns, in its table and in every table that carries
    # it whole: a slave shown on part of its master's key would show them.
    tables = [t for (t,) in h.lignes("SELECT name FROM sqlite_master WHERE type = 'table'")]
    for t in tables:
        cle = colonnes_cle(h, t)
        if len(cle) < 2:
            continue
        for n, colonne in enumerate(cle, 1):
            for autre in tables:
                noms = [r[1] for r in h.lignes(f'PRAGMA table_info("{autre}")')]
                if all(c in noms for c in cle):
                    propres = [c for c in colonnes_cle(h, autre) if c not in cle] if autre != t else []
                    insere(h, autre, {colonne: n, **{c: n for c in propres}})
    lignes_avant = comptes(h)
    appels = []
    maitre = {}

    def esclave(e):
        lignes = attendu = None
        if "grille" in e.forme.controles:
            lignes = e.grille("grille")[1:]
            # The rows of the grid's table that carry the master's key (the
            # part of it the table holds) as the master's record holds it.
            portees = {}
            for c in e.forme.tous_controles():
                if type(c).__name__ == "ControleData" and c.rs is not None and c.nom.lower() != "references" \
                        and c.rs.rs.source.lower().startswith("select") \
                        and c.rs.rs.table.lower() != maitre["table"].lower():
                    noms = [col.nom for col in c.rs.rs.colonnes]
                    portees[c.rs.rs.table] = [k for k in maitre["cle"] if k in noms]
            table = max(portees, key=lambda t: len(portees[t]), default=None)
            h.verifie(table is not None and portees[table], f"{e.forme.nom} shows no table of its master's key")
            types = {c.nom: c.genre for c in colonnes_table(h.prog.base, table)}
            attendu = h.lignes(f'SELECT COUNT(*) FROM "{table}" WHERE '
                               + " AND ".join(f'"{k}" = ?' for k in portees[table]),
                               *[valeur(types[k], 0) for k in portees[table]])[0][0]
        appels.append((e.forme.nom, lignes, attendu))
        for bouton in ("Cde_Aband", "Cde_Quit"):
            if bouton.lower() in e.forme.controles and e.controle(bouton).accessible():
                e.clique(bouton)
                break
        else:
            e.forme.decharge()
    h.modale("*", esclave)
    maitres = 0
    for titre, f in formes_des_menus(h):
        if "cde_suite" in f.forme.controles:
            maitres += 1
            maitre["table"] = donnees_de(f).rs.rs.table
            maitre["cle"] = colonnes_cle(h, maitre["table"])
            avant = len(appels)
            f.clique("Cde_Suite")
            h.sans_message(f"{titre}: Cde_Suite")
            h.verifie(len(appels) == avant + 1, f"{titre}: Cde_Suite showed no slave (error {h.prog.err})")
            nom, lignes, attendu = appels[-1]
            h.verifie(lignes is None or len(lignes) == attendu,
                      f"{titre}: the slave {nom} shows the rows {lignes}, of {attendu} of its master's key")
        f.forme.decharge()
    h.verifie(maitres, "no master form")
    h.verifie(comptes(h) == lignes_avant,
              f"rows after the slaves were called and left: {comptes(h)}, before {lignes_avant}")


def cle_quatre_decimales(h):
    """A Decimal key part with 4 decimals and a text part with a quote and
    a leading blank, referenced: the reference found, Supprimer refused
    while it stands, allowed after."""
    c = h.ouvre("COMPTE")
    nouveau(h, c, [("@NUMERO", h.saisie("1234.5678")), ("@SUCCURSALE", " L'Or"), ("@NOMCPT", "courant")], "COMPTE added")
    h.compare("SELECT NUMERO, SUCCURSALE FROM COMPTE", [(1234.5678, " L'Or")], "COMPTE stored")
    c.clique("Cde_Quit")
    m = h.ouvre("MOUVEMENT")
    nouveau(h, m, [("@NUM_MVT", "1"), ("@NUMERO", h.saisie("1234.5678")), ("@SUCCURSALE", " L'Or"),
                                ("@MONTANT", h.saisie("0.0001"))], "MOUVEMENT added")
    h.verifie(libelle(h, m, "COMPTE") == "courant", f"the account is shown as {libelle(h, m, 'COMPTE')!r}")
    h.compare("SELECT NUM_MVT, NUMERO, SUCCURSALE, MONTANT FROM MOUVEMENT", [(1, 1234.5678, " L'Or", 0.0001)],
              "MOUVEMENT stored")
    m.clique("Cde_Quit")
    c = h.ouvre("COMPTE")
    c.clique("Cde_Supp")
    h.dit([reference_existe("MOUVEMENT")], "Supprimer on a referenced COMPTE")
    c.clique("Cde_Quit")
    m = h.ouvre("MOUVEMENT")
    supprime(h, m)
    m.clique("Cde_Quit")
    c = h.ouvre("COMPTE")
    supprime(h, c)
    h.compare("SELECT NUMERO FROM COMPTE", [], "COMPTE deleted once no row references it")


def suppressions_cle_entiere(h):
    """Every single-record form of a table keyed by several columns: beside
    a row every table refers to, rows that differ from it by one key column
    each, which no row refers to: Supprimer deletes each (a check on part
    of the key would find the other's references and refuse)."""
    une_ligne_par_table(h)
    vues = 0
    for titre, f in formes_des_menus(h):
        data = donnees_de(f)
        if data is None or "cde_supp" not in f.forme.controles or "cde_ajout" in f.forme.controles:
            f.forme.decharge()
            continue
        table = data.rs.rs.table
        cle = colonnes_cle(h, table)
        if len(cle) < 2:
            f.forme.decharge()
            continue
        vues += 1
        for colonne in cle:
            insere(h, table, {colonne: 1})
        f.clique("Cde_Actu")
        for colonne in cle:
            avant = h.lignes(f'SELECT COUNT(*) FROM "{table}"')[0][0]
            f.deplace(data.nom, "last")
            m = supprime(h, f)
            h.verifie(not any("Suppression impossible" in t for t in m),
                      f"{titre}: a row that differs by {colonne} refused as referenced ({m})")
            apres = h.lignes(f'SELECT COUNT(*) FROM "{table}"')[0][0]
            h.verifie(apres == avant - 1, f"{titre}: Supprimer left {apres} rows of {avant}")
        f.clique("Cde_Quit")
    h.verifie(vues, "no form of a table keyed by several columns")


# ---------------------------------------------------------------------------
# Stories of the model "listes": lists of fields that make the longest
# generated lines (a table of 61 Char fields, a key of 20 long-named
# fields), and a number of each type at the limits of its column.


def zones_large(n):
    """The 60 fields of LARGE but its category, each given a value of row `n`."""
    return [(f"ZONE_DE_TEXTE_{i:02d}", f"{n}{i:02d}") for i in range(1, 61)]


def large_fiche(h):
    """A row of LARGE (61 Char fields) stored from its single-record form,
    then found again by moving to it."""
    h.lignes("INSERT INTO CATEGORIE (CODE_CATEGORIE_1, NOMC) VALUES ('CA', 'catégorie')")
    f = h.ouvre("LARGE")
    nouveau(h, f, [("@" + c, v) for c, v in zones_large(1)] + [("@CODE_CATEGORIE_1", "CA")], "LARGE added")
    colonnes = ", ".join(c for c, _ in zones_large(1))
    h.compare(f"SELECT CODE_CATEGORIE_1, {colonnes} FROM LARGE", [tuple(["CA"] + [v for _, v in zones_large(1)])],
              "LARGE stored")
    f.deplace("LARGE", "first")
    h.verifie(f.texte(entree(f, "ZONE_DE_TEXTE_60")) == "160",
              f"the row moved to shows {f.texte(entree(f, 'ZONE_DE_TEXTE_60'))!r}")


def large_grille(h):
    """Two rows of LARGE (61 Char fields) added to the grid of a category and
    stored; the category chosen again lists them."""
    h.lignes("INSERT INTO CATEGORIE (CODE_CATEGORIE_1, NOMC) VALUES ('CA', 'catégorie')")
    g = h.ouvre("LARGE")
    g.choisit("Box1", "CA")
    for n in (1, 2):
        g.clique("Cde_Nouv")
        # texte0 the identifier, Box1 the category, texte2.. the others.
        saisit(g, [(f"texte{0 if i == 1 else i}", v) for i, (_, v) in enumerate(zones_large(n), 1)])
        g.clique("Cde_Ajout")
        h.sans_message(f"row {n} added to the grid")
    g.clique("Cde_Maj")
    h.sans_message("the grid stored")
    h.compare("SELECT ZONE_DE_TEXTE_01, ZONE_DE_TEXTE_60, CODE_CATEGORIE_1 FROM LARGE",
              [("101", "160", "CA"), ("201", "260", "CA")], "LARGE stored")
    g.choisit("Box1", "CA")
    lignes = g.grille("grille")[1:]
    h.verifie(sorted(l[:60] for l in lignes) == [[v for _, v in zones_large(n)] for n in (1, 2)],
              f"the category chosen again lists {[l[:2] + ['...'] + l[58:60] for l in lignes]}")


def parties_longue(h, n):
    """The 20 parts of a key of LONGUE, of row `n`, as typed: 16 texts, 2 whole numbers, 2 dates."""
    return [(f"PARTIE_CLE_NUM{i:02d}", f"{n}{i % 10}" if i <= 16 else str(n * 100 + i) if i <= 18
             else h.saisie(f"2026-12-{10 + i}")) for i in range(1, 21)]


def cle_longue(h):
    """A row keyed by 20 long-named fields, referenced by a row of LIEE that
    carries the whole key: looked up, checked, stored; Supprimer refused
    while it is referenced."""
    f = h.ouvre("LONGUE")
    nouveau(h, f, [("@" + c, v) for c, v in parties_longue(h, 1)] + [("@NOML", "longue")], "LONGUE added")
    h.compare("SELECT PARTIE_CLE_NUM01, PARTIE_CLE_NUM18, PARTIE_CLE_NUM20, NOML FROM LONGUE",
              [("11", 118, "2026-12-30", "longue")], "LONGUE stored")
    f.clique("Cde_Quit")
    l = h.ouvre("LIEE")
    l.clique("Cde_Nouv")
    saisit(l, [("@NUM_LIEE", "1"), ("@NOMLIEE", "liée")] + [("@" + c, v) for c, v in parties_longue(h, 1)])
    h.verifie(libelle(h, l, "LONGUE") == "longue", f"LIEE shows its LONGUE as {libelle(h, l, 'LONGUE')!r}")
    l.clique("Cde_Maj")
    h.sans_message("LIEE on the LONGUE of 20 parts")
    h.compare("SELECT NUM_LIEE, PARTIE_CLE_NUM01, PARTIE_CLE_NUM20 FROM LIEE", [(1, "11", "2026-12-30")], "LIEE stored")
    l.clique("Cde_Quit")
    f = h.ouvre("LONGUE")
    f.clique("Cde_Supp")
    h.dit([reference_existe("LIEE")], "Supprimer on a referenced LONGUE")
    h.compare("SELECT COUNT(*) FROM LONGUE", [(1,)], "LONGUE after a refused Supprimer")


# Numbers typed in BORNES: (field, typed, stored), or stored None when the
# value is refused. The limits of each column pass; a zero typed, and what
# the column would store as 0, are refused. A fraction typed in an Integer
# or a Long shows through its input's Format once left, rounded half away
# from zero, and is stored so (where CInt and CLng round half to even).
BORNES = [
    ("ENTIER", "-32768", -32768), ("ENTIER", "32767", 32767), ("ENTIER", "0", None), ("SIMPLE", "0", None),
    ("ENTIER", "1.5", 2), ("ENTIER", "2.5", 3),
    ("ENTIER", "0.5", 1), ("ENTIER", "-0.5", -1), ("ENTIER", "32768", None), ("ENTIER", "-32769", None),
    ("GRAND", "-2147483648", -2147483648), ("GRAND", "2147483647", 2147483647),
    ("GRAND", "0.5", 1), ("GRAND", "-2.5", -3), ("GRAND", "2147483648", None),
    ("MONTANT", "0.0001", 0.0001), ("MONTANT", "0.00005", None),
    ("SIMPLE", "3.4028234E+38", reel(3.4028234e38)), ("SIMPLE", "-3.4028234E+38", reel(-3.4028234e38)),
    ("SIMPLE", "1E-45", reel(1e-45)), ("SIMPLE", "3.5E+38", None), ("SIMPLE", "1E-46", None),
    # The longest texts each type shows: nine digits of a Single (16
    # characters below 1E+15), fifteen of a Double.
    ("SIMPLE", "-1.23659975E-5", reel(-1.23659975e-5)), ("SIMPLE", "-1.23456788E+14", reel(-1.23456788e14)),
    ("MONTANT", "-1E+14", -1e14), ("MONTANT", "-12345678.1234", -12345678.1234),
    ("DOUBLE_P", "-1.23456789012345E-100", -1.23456789012345e-100),
    ("DOUBLE_P", "-1.79769313486231E+308", -1.79769313486231e308), ("DOUBLE_P", "-0.000123456789012345", -0.000123456789012345),
]


def bornes(h):
    """Each edge value typed in a new row of BORNES: stored and read
    back as typed, or refused with a message and nothing stored."""
    f = h.ouvre("BORNES")
    attendu = []
    for num, (champ, tape, range_) in enumerate(BORNES, 1):
        f.clique("Cde_Nouv")
        # Every number of the row is required: the others hold 1.
        autres = [("@" + c, "1") for c in ("ENTIER", "GRAND", "MONTANT", "SIMPLE", "DOUBLE_P") if c != champ]
        saisit(f, [("@NUM_BORNE", str(num))] + autres + [("@" + champ, h.saisie(tape))])
        f.clique("Cde_Maj")
        m = h.messages()
        if range_ is None:
            h.verifie(m == ["Vous devez saisir une valeur de " + champ], f"{champ} {tape} taken (messages {m})")
            f.clique("Cde_Actu")
            continue
        h.verifie(not m, f"{champ} {tape}: the program said {m}")
        attendu.append((num, champ, range_))
        obtenu = h.lignes(f"SELECT {champ} FROM BORNES WHERE NUM_BORNE = ?", num)
        h.verifie(obtenu == [(range_,)], f"{champ} {tape} stored as {obtenu}, expected {range_}")
    h.compare("SELECT NUM_BORNE FROM BORNES", [(n,) for n, _, _ in attendu], "the rows of BORNES")
    # Each row shown again: Valider on it, untouched, keeps it as it is;
    # Valider on another field changed keeps every other as it was.
    avant = h.lignes("SELECT * FROM BORNES ORDER BY NUM_BORNE")
    f.deplace("BORNES", "first")
    for _ in attendu:
        f.clique("Cde_Maj")
        h.sans_message(f"Valider on the row of {f.texte(entree(f, 'NUM_BORNE'))} shown again")
        f.deplace("BORNES", "next")
    apres = h.lignes("SELECT * FROM BORNES ORDER BY NUM_BORNE")
    h.verifie(apres == avant, f"rows changed by Valider untouched: {[(a, b) for a, b in zip(avant, apres) if a != b]}")
    colonnes = [r[1] for r in h.lignes("PRAGMA table_info(BORNES)")]
    f.deplace("BORNES", "first")
    for num, champ, _ in attendu:
        autre = "GRAND" if champ == "ENTIER" else "ENTIER"
        f.tape(entree(f, autre), "7")
        f.clique("Cde_Maj")
        h.dit([], f"Valider on {autre} beside the {champ} of row {num}")
        f.deplace("BORNES", "next")
    for ligne, (num, champ, _) in zip(avant, attendu):
        autre = "GRAND" if champ == "ENTIER" else "ENTIER"
        h.compare(f"SELECT * FROM BORNES WHERE NUM_BORNE = {num}",
                  [tuple(7 if c == autre else v for c, v in zip(colonnes, ligne))],
                  f"the row of {champ} after Valider on {autre}")


# ---------------------------------------------------------------------------
# Stories of MESURE (a Real VALEUR, a NOTE that may be left Null, the CODE
# of its CATEG), in the model "listes".

# VALEUR typed, as the program shows it again (ReelTexte$: the fewest
# digits that read back as the Single, as CStr writes them), as stored.
MESURES = [("-1.23659975E-5", "-1.23659974E-05", reel(-1.23659975e-5)),
           ("-1.23456788E+14", "-123456790000000", reel(-1.23456788e14))]


def categories(h):
    """A category of a code as wide as its column and no name, another."""
    h.lignes("INSERT INTO CATEG (CODE, NOMCAT) VALUES ('AB12', NULL), ('CD', 'deux')")


def mesure_fiche(h):
    """The single-record form of MESURE: a CATEG's code typed to its full
    width; measures whose VALEUR shows in its longest texts, NOTE left Null;
    each shown again, its NOTE changed, Valider: VALEUR kept; a change then
    a move without Valider: nothing stored; a duplicate key refused with
    Jet's message alone; a VALEUR stored Null by another program shown
    empty."""
    c = h.ouvre("CATEG")
    nouveau(h, c, [("@CODE", "WXYZ"), ("@NOMCAT", "pleine")], "a code of 4 characters")
    h.compare("SELECT CODE, NOMCAT FROM CATEG", [("WXYZ", "pleine")], "CATEG stored")
    c.clique("Cde_Quit")
    categories(h)
    f = h.ouvre("MESURE")
    for num, (tape, _, _) in enumerate(MESURES, 1):
        nouveau(h, f, [("@NUM_MESURE", str(num)), ("@CODE", "AB12"), ("@VALEUR", h.saisie(tape))], f"VALEUR {tape}")
        h.verifie(libelle(h, f, "CATEG") == "", f"the label of a CATEG with no name shows {libelle(h, f, 'CATEG')!r}")
    rangees = [(num, v, None, "AB12") for num, (_, _, v) in enumerate(MESURES, 1)]
    h.compare("SELECT NUM_MESURE, VALEUR, NOTE, CODE FROM MESURE", rangees, "MESURE stored")
    f.deplace("MESURE", "first")
    for num, (_, montre, v) in enumerate(MESURES, 1):
        montre = h.saisie(montre)
        h.verifie(f.texte(entree(f, "VALEUR")) == montre,
                  f"VALEUR {v} shown as {f.texte(entree(f, 'VALEUR'))!r}, expected {montre!r}")
        f.tape(entree(f, "NOTE"), f"note {num}")
        f.clique("Cde_Maj")
        h.dit([], f"Valider on the NOTE beside VALEUR {montre}")
        rangees[num - 1] = (num, v, f"note {num}", "AB12")
        f.deplace("MESURE", "next")
    h.compare("SELECT NUM_MESURE, VALEUR, NOTE, CODE FROM MESURE", rangees, "after Valider on NOTE")
    # A change left by a move, without Valider.
    f.deplace("MESURE", "first")
    f.tape(entree(f, "NOTE"), "oubliée")
    f.deplace("MESURE", "next")
    h.dit([], "a move after a change")
    h.compare("SELECT NUM_MESURE, VALEUR, NOTE, CODE FROM MESURE", rangees, "after a change left by a move")
    # A key already stored, typed on the form opened again.
    f.clique("Cde_Quit")
    f = h.ouvre("MESURE")
    f.clique("Cde_Nouv")
    saisit(f, [("@NUM_MESURE", "1"), ("@CODE", "CD"), ("@VALEUR", "2")])
    f.clique("Cde_Maj")
    h.dit([ErreurVB.TEXTES[3022]], "Valider on a key already stored")
    f.clique("Cde_Actu")
    h.compare("SELECT NUM_MESURE, VALEUR, NOTE, CODE FROM MESURE", rangees, "after a duplicate refused")
    # A VALEUR left Null by another program.
    h.lignes("INSERT INTO MESURE (NUM_MESURE, VALEUR, NOTE, CODE) VALUES (3, NULL, NULL, 'CD')")
    f.clique("Cde_Actu")
    f.deplace("MESURE", "last")
    h.verifie(f.texte(entree(f, "VALEUR")) == "", f"a Null VALEUR shown as {f.texte(entree(f, 'VALEUR'))!r}")
    h.verifie(libelle(h, f, "CATEG") == "deux", f"the label of CD shows {libelle(h, f, 'CATEG')!r}")
    h.dit([], "a row of Null fields shown")


def mesure_grille(h):
    """The grid of MESURE on CODE: its rows listed, a NOTE left Null among
    them, the CATEG's Null name shown empty; a row clicked, its NOTE
    changed, Modifier, Valider: every VALEUR kept."""
    categories(h)
    for num, (_, _, v) in enumerate(MESURES, 1):
        h.lignes("INSERT INTO MESURE (NUM_MESURE, VALEUR, NOTE, CODE) VALUES (?, ?, ?, 'AB12')",
                 num, v, None if num == 1 else f"note {num}")
    g = h.ouvre("MESURE")
    g.choisit("Box1", "AB12")
    h.dit([], "the category chosen")
    h.verifie(libelle(h, g, "", "NOMCAT") == "", f"the CATEG with no name shows {libelle(h, g, '', 'NOMCAT')!r}")
    lignes = [l[:3] for l in g.grille("grille")[1:]]
    attendu = [[str(num), h.saisie(montre), "" if num == 1 else f"note {num}"]
               for num, (_, montre, _) in enumerate(MESURES, 1)]
    h.verifie(lignes == attendu, f"the grid lists {lignes}, expected {attendu}")
    for rang in (2, 3):
        g.clique_ligne("grille", rang)
        montre = h.saisie(MESURES[rang - 2][1])
        h.verifie(g.texte("texte2") == montre, f"row {rang} clicked shows VALEUR {g.texte('texte2')!r}, expected {montre!r}")
        g.tape("texte3", f"changée {rang}")
        g.clique("Cde_Mod")
        h.dit([], f"Modifier on row {rang}")
    g.clique("Cde_Maj")
    h.dit([], "the grid stored")
    h.compare("SELECT NUM_MESURE, VALEUR, NOTE, CODE FROM MESURE",
              [(num, v, f"changée {num + 1}", "AB12") for num, (_, _, v) in enumerate(MESURES, 1)],
              "MESURE after Modifier and Valider")


# ---------------------------------------------------------------------------
# Stories of the model "doubles": Doubles in keys (ETALON by a Double alone,
# LOT by a CODE and a Double POIDS), referred to by PESEE, over rows another
# program stored with every digit a Double holds.

from vbvaleurs import NULL  # noqa: E402

# A Double of a key or a reference that needs 17 digits, and the one its 15
# digits name, which differs from it in the 17th digit alone; the values of
# a plain Double column in turn: 16 digits, 17 in the longest text a Double
# shows.
DOUBLES_CLE = (0.1 + 0.2, 0.3)
DOUBLES_PLEINS = (1 / 3, -1.2345678901234567e-100)


def nombre_montre(h, texte):
    """The number a text the program shows stands for (what h.saisie
    writes, read back)."""
    return float(texte.replace(h.prog.locale.decimale, "."))


def tables_base(h):
    return [t for (t,) in h.lignes("SELECT name FROM sqlite_master WHERE type = 'table'")]


def tables_referencantes(h, table):
    """The other tables that carry the whole key of `table`."""
    cle = colonnes_cle(h, table)
    return [t for t in tables_base(h) if t != table
            and all(c in [r[1] for r in h.lignes(f'PRAGMA table_info("{t}")')] for c in cle)]


def base_doubles(h, references, nul=False):
    """Rows another program stored: two in each table that refers to no
    other, the n-th (from 0) with the n-th value of DOUBLES_CLE in each
    Double of a key, the text 'A' in each text of a key, texts of their own
    elsewhere; in each table that refers to others, a row for each value n
    of `references`, referring to the n-th row of each, numbered from 1,
    its plain Doubles those of DOUBLES_PLEINS in turn, or Null in the last
    row when `nul` says so."""
    tables = tables_base(h)
    tenues = {c for t in tables for c in colonnes_cle(h, t)}
    for t in tables:
        cols = colonnes_table(h.prog.base, t)
        rangs = enumerate(references, 1) if tables_referencees(h, t) else [(1, 0), (2, 1)]
        for num, n in rangs:
            valeurs = []
            for c in cols:
                if c.genre == "double":
                    valeurs.append(DOUBLES_CLE[n] if c.nom in tenues else
                                   None if nul and num == len(references) else DOUBLES_PLEINS[(num - 1) % 2])
                elif c.genre == "texte":
                    valeurs.append("A" if c.nom in tenues else f"{t[0]}{num}")
                elif c.genre in ("entier", "long"):
                    valeurs.append(num)
                else:
                    valeurs.append(valeur(c.genre, n))
            h.lignes(f'INSERT INTO "{t}" ({", ".join(chr(34) + c.nom + chr(34) for c in cols)}) '
                     f'VALUES ({", ".join("?" for _ in cols)})', *valeurs)


def tables_referencees(h, table):
    """The other tables whose whole key `table` carries."""
    return [t for t in tables_base(h) if t != table and table in tables_referencantes(h, t)]


def contenu(h):
    """Every row of every table, with the type SQLite holds each value in."""
    lignes = {}
    for t in tables_base(h):
        types = ", ".join(f'typeof("{c.nom}")' for c in colonnes_table(h.prog.base, t))
        lignes[t] = sorted(h.lignes(f'SELECT *, {types} FROM "{t}"'), key=repr)
    return lignes


def compare_contenu(h, attendu, quoi):
    obtenu = contenu(h)
    ecarts = {t: (obtenu[t], attendu.get(t)) for t in obtenu if obtenu[t] != attendu.get(t)}
    h.verifie(not ecarts, f"{quoi}: rows changed (got, expected): {ecarts}")


def double_courant(data, colonne):
    """The value of `colonne` in the record current on the Data control `data`."""
    return data.rs.rs.lit(colonne)


def va_sur(h, f, data, colonne, valeur):
    """The form `f` moved to the record whose `colonne` holds `valeur`."""
    f.deplace(data.nom, "first")
    for _ in range(h.lignes(f'SELECT COUNT(*) FROM "{data.rs.rs.table}"')[0][0]):
        if double_courant(data, colonne) == valeur:
            return
        f.deplace(data.nom, "next")
    h.echec(f"{f.forme.nom}: no record of {colonne} {valeur!r}")


def supprimer_double(h):
    """Every single-record form over rows another program stored, whose
    Doubles need 16 or 17 digits: on each row, Valider untouched keeps every
    byte of the base. Of a table keyed by a Double: on the row whose Double
    needs 17 digits, which rows refer to, Supprimer is refused, naming the
    table that refers to it; the row whose Double differs from it in the
    17th digit alone, which no row refers to, Supprimer deletes."""
    base_doubles(h, [0, 0, 0], nul=True)
    vues = 0
    for titre, f in formes_des_menus(h):
        data = donnees_de(f)
        if data is None or "cde_supp" not in f.forme.controles or "cde_ajout" in f.forme.controles:
            f.forme.decharge()
            continue
        table = data.rs.rs.table
        f.deplace(data.nom, "first")
        for rang in range(h.lignes(f'SELECT COUNT(*) FROM "{table}"')[0][0]):
            avant = contenu(h)
            # A numeric field left Null by the other program is shown
            # empty, and must be given a value.
            nuls = [c.nom for c in colonnes_table(h.prog.base, table)
                    if c.genre == "double" and double_courant(data, c.nom) is NULL]
            f.clique("Cde_Maj")
            h.dit([f"{c} doit être numérique" for c in nuls[:1]], f"{titre}: Valider on row {rang + 1} untouched")
            compare_contenu(h, avant, f"{titre}: Valider on row {rang + 1} untouched")
            f.deplace(data.nom, "next")
        doubles = [c.nom for c in colonnes_table(h.prog.base, table)
                   if c.genre == "double" and c.nom in colonnes_cle(h, table)]
        if doubles:
            vues += 1
            referencantes = tables_referencantes(h, table)
            for n in (0, 1):
                va_sur(h, f, data, doubles[0], DOUBLES_CLE[n])
                avant = contenu(h)
                m = supprime(h, f)
                if n == 0:
                    h.verifie(len(m) == 1 and m[0] in [reference_existe(t) for t in referencantes],
                              f"{titre}: Supprimer on the row of {DOUBLES_CLE[n]!r}, which {referencantes} refer to: "
                              f"the program said {m}")
                    compare_contenu(h, avant, f"{titre}: Supprimer refused")
                else:
                    h.verifie(m == ["Confirmez-vous la suppression ?"],
                              f"{titre}: Supprimer on the row of {DOUBLES_CLE[n]!r}: the program said {m}")
                    restes = [r[0] for r in h.lignes(f'SELECT "{doubles[0]}" FROM "{table}"')]
                    h.verifie(restes == [DOUBLES_CLE[0]],
                              f"{titre}: after Supprimer on the row of {DOUBLES_CLE[n]!r}, rows of {restes}")
        f.clique("Cde_Quit")
    h.verifie(vues, "no single-record form of a table keyed by a Double")


# Doubles of a key typed with the digits they need, each by another path
# of the routines that write them: a point (17 digits), no point (Str$
# writes "1"), a negative exponent, a positive one.
DOUBLES_CLE_TAPES = ("0.30000000000000004", "1.0000000000000002", "-1.2345678901234567E-30", "1.2345678901234567E+30")


def double_tape(h):
    """Each Double of DOUBLES_CLE_TAPES typed with its digits in ETALON and
    LOT, and beside the first the one its 15 digits name: each stored
    whole, all kept; a PESEE refers to each, its Double chosen in ETALON's
    list, typed in LOT's key: each found, shown and stored whole."""
    tapes = [(t, float(t), f"{n}") for n, t in enumerate(DOUBLES_CLE_TAPES)] + [("0.3", 0.3, "15")]
    for table, autres, double, nom in (("ETALON", [], "@VALEUR_E", "e"), ("LOT", [("@CODE", "B")], "@POIDS", "l")):
        f = h.ouvre(table)
        for chiffres, v, suffixe in tapes:
            valeurs = autres + [(double, h.saisie(chiffres)), (f"@NOM{nom.upper()}", nom + suffixe)]
            nouveau(h, f, valeurs, f"{table} typed {valeurs}")
            # The key closed, the label shown in its place.
            etiquette = next((c for c in f.forme.tous_controles() if type(c).__name__ == "Etiquette"
                              and champ_montre(f, c) == double[1:].lower()), None)
            if etiquette is None:
                h.echec(f"{table} typed {valeurs}: no label shows {double[1:]} in its input's place")
            vu = str(etiquette.props.get("caption", ""))
            h.verifie(double_montre(vu, v), f"{table} typed {valeurs}: its key's label shows {vu!r}")
        f.clique("Cde_Quit")
    h.compare("SELECT VALEUR_E, NOME FROM ETALON", [(v, "e" + s) for _, v, s in tapes], "ETALON stored")
    h.compare("SELECT CODE, POIDS, NOML FROM LOT", [("B", v, "l" + s) for _, v, s in tapes], "LOT stored")
    p = h.ouvre("PESEE")
    for num, (tape, v, suffixe) in enumerate(tapes[:-1], 1):
        quoi = f"PESEE on the Double {tape}"
        p.clique("Cde_Nouv")
        # The item of ETALON's list that reads back to the Double (of the
        # 17-digit texts that do, the list may show another).
        liste = p.controle(entree(p, "VALEUR_E"))
        item = next((i for i in liste.items if nombre_montre(h, i) == v), None)
        h.verifie(item is not None, f"{quoi}: ETALON's list {liste.items} holds no text of it")
        saisit(p, [("@NUM_PESEE", str(num)), ("@CODE", "B"), ("@POIDS", h.saisie(tape)),
                   ("@VALEUR_E", item), ("@NOMP", "pesée"), ("@MASSE", h.saisie(tape))])
        for table, nom in (("LOT", "l" + suffixe), ("ETALON", "e" + suffixe)):
            h.verifie(libelle(h, p, table) == nom, f"{quoi} shows its {table} as {libelle(h, p, table)!r}, "
                                                   f"expected {nom!r}")
        p.clique("Cde_Maj")
        h.dit([], quoi)
        h.compare(f"SELECT NUM_PESEE, CODE, POIDS, VALEUR_E, NOMP, MASSE FROM PESEE WHERE NUM_PESEE = {num}",
                  [(num, "B", v, v, "pesée", v)], f"{quoi} stored")
        # Shown again with the digits that find it.
        p.clique("Cde_Actu")
        va_sur(h, p, donnees_de(p), "NUM_PESEE", num)
        montre = p.texte(entree(p, "POIDS"))
        h.verifie(double_montre(montre, v), f"{quoi}: POIDS shown as {montre!r}")


def grilles_doubles(h):
    """Every grid, or every slave grid its master calls on each of its
    rows, over rows another program stored whose Doubles need 17 digits:
    each key listed shows the rows of its very value (not those of the
    Double its 15 digits name), and Mettre à jour with nothing changed
    keeps every byte of the base."""
    base_doubles(h, [0, 0, 1])
    avant = contenu(h)
    vues = []

    def lignes_de(table, cle, valeurs):
        return h.lignes(f'SELECT COUNT(*) FROM "{table}" WHERE ' + " AND ".join(f'"{k}" = ?' for k in cle),
                        *valeurs)[0][0]

    def met_a_jour(g, quoi, table, cle, valeurs):
        lignes = g.grille("grille")[1:]
        attendues = lignes_de(table, cle, valeurs)
        h.verifie(len(lignes) == attendues, f"{quoi}: the grid lists {lignes}, expected {attendues} rows")
        g.clique("Cde_Maj")
        h.dit([], f"{quoi}: Mettre à jour with nothing changed")
        compare_contenu(h, avant, f"{quoi}: Mettre à jour with nothing changed")
        vues.append(quoi)

    def cle_de_grille(g):
        """The table a grid lists, the one whose columns its headers name
        most, and the column it is keyed by: the one its headers do not
        name."""
        entetes = set(g.controle("grille").cases[0])
        table = max(tables_base(h), key=lambda t: len({c.nom for c in colonnes_table(h.prog.base, t)} & entetes))
        libres = [c for c in colonnes_table(h.prog.base, table) if c.nom not in entetes]
        h.verifie(len(libres) == 1, f"{g.forme.nom}: the columns of {table} its headers {entetes} do not name: {libres}")
        return table, libres[0]

    for titre, f in formes_des_menus(h):
        if "cde_ajout" in f.forme.controles:
            # A slave, which hides its Quitter, is seen from its master.
            if not f.forme.charge or not f.controle("Cde_Quit").accessible():
                f.forme.decharge()
                continue
            # The key's list: the one input open before a key is chosen (a
            # key typed in a text box loads no rows: left out).
            ouvertes = [c for c in f.forme.tous_controles()
                        if type(c).__name__ in ("Liste", "ZoneTexte", "ZoneMasquee", "CaseACocher") and c.accessible()]
            h.verifie(len(ouvertes) == 1, f"{titre}: the inputs open before a key is chosen: {ouvertes}")
            boites = [c for c in ouvertes if type(c).__name__ == "Liste"]
            if not boites:
                f.clique("Cde_Quit")
                continue
            table, cle = cle_de_grille(f)
            for item in list(boites[0].items):
                f.choisit(boites[0].nom, item)
                valeur_cle = nombre_montre(h, item) if cle.genre == "double" else item
                met_a_jour(f, f"{titre}, {cle.nom} {item!r}", table, [cle.nom], [valeur_cle])
            f.clique("Cde_Quit")
        elif "cde_suite" in f.forme.controles:
            data = donnees_de(f)
            table = data.rs.rs.table
            cle = colonnes_cle(h, table)
            esclave = tables_referencantes(h, table)[0]
            # Each row of the master (which the call leaves on its row alone).
            for rang in range(h.lignes(f'SELECT COUNT(*) FROM "{table}"')[0][0]):
                f.clique("Cde_Actu")
                f.deplace(data.nom, "first")
                for _ in range(rang):
                    f.deplace(data.nom, "next")
                valeurs = [data.rs.rs.lit(k) for k in cle]
                h.modale("*", lambda g, q=f"{titre} on {valeurs}", v=valeurs: met_a_jour(g, q, esclave, cle, v))
                avant_suite = len(vues)
                f.clique("Cde_Suite")
                h.verifie(len(vues) == avant_suite + 1, f"{titre}: Cde_Suite showed no slave (error {h.prog.err})")
            f.forme.decharge()
        else:
            f.forme.decharge()
    h.verifie(vues, "no grid")


# The table of stories: name, what it needs of a project (ecrans.py), what
# it does. The stories written for one of the tests' models need its
# tables and columns, and the screens they open over them.
EXECUTION_DEUX = "DEUX D1 D2 NOMD"
EXECUTION_REEL = "REEL DUREE R1 NOMR"
EXECUTION_OUI = "OUI O1 O2 NOMO"
EXECUTION_LIEN = "LIEN L D1 D2 DUREE R1 Type"
EXECUTION_LIGNE = "LIGNE N O1 O2 Quantite"
ESCALES = ("ESCALE CODE_QUAI NUM_ESCALE NUM_POSTE DATE_MAREE PORT NAVIRE TONNAGE", "POSTE_A_QUAI CODE_QUAI NUM_POSTE NOMP",
           "MAREE DATE_MAREE PORT NOMA")
DOUBLES = ("ETALON VALEUR_E NOME", "LOT CODE POIDS NOML", "PESEE NUM_PESEE NOMP MASSE")
LISTES_MESURE = ("MESURE NUM_MESURE VALEUR NOTE CODE", "CATEG CODE NOMCAT")
UNE = (FICHE, FICHE_3D)

HISTOIRES = [
    ("every transaction opened on empty tables", UN_ECRAN, tour),
    ("every key closed on a stored record", UNE_FICHE, cles_verrouillees),
    ("Nouveau, Valider, moves, a field changed", sur(UNE, EXECUTION_REEL), fiche_reel),
    ("a Real key referenced: Supprimer refused, then allowed",
     sur(FICHE, EXECUTION_DEUX, EXECUTION_REEL, EXECUTION_LIEN), reference_reel),
    ("a yes/no and a blank-led text key referenced", sur(UNE, EXECUTION_OUI, EXECUTION_LIGNE), cle_texte_blanc),
    ("Rechercher a key that does not exist, then Nouveau", sur(FICHE, EXECUTION_REEL), recherche_absente),
    ("a 3-D master and its grid slave", sur(MAITRE, EXECUTION_REEL) & sur(GRILLE_ESCLAVE, EXECUTION_LIEN),
     maitre_grille),
    ("a single-record form called by another", sur(MAITRE, "SIX S JOUR NOMX") & sur(FICHE_ESCLAVE, "JOURS J S JOUR LIBJ")
     & tient("SIX2 S JOUR NOMY"), fiche_appelee),
    ("a slave grid's foreign key typed key by key, not found, then found",
     sur(MAITRE, EXECUTION_REEL) & sur(GRILLE_ESCLAVE, EXECUTION_LIEN, EXECUTION_DEUX), grille_cle_absente),
    ("Valider right after Supprimer", sur(FICHE, EXECUTION_DEUX), valider_apres_supprimer),
    ("a key typed in lower case beside an upper-case one", sur(FICHE, EXECUTION_DEUX), cle_minuscule),
    ("a call at the berth of its own quay", sur(FICHE, *ESCALES), escales_postes),
    ("a call numbered 1234 at the berth 1234, shown with thousands, stored and kept", sur(FICHE, ESCALES[0]),
     escale_milliers),
    ("large and tiny Reals in a plain field", sur(FICHE, ESCALES[0]), reels_extremes),
    ("a whole number beyond its column", sur(FICHE, EXECUTION_LIGNE), entier_hors_limites),
    ("Supprimer checks references on the whole key", ecran(*UNE, quand=cle_de_plusieurs), suppressions_cle_entiere),
    ("every master calls its slave", ecran(MAITRE), enchainements),
    ("yes/no key parts first and last, referenced",
     sur(UNE, "LIEN L D1 D2 Q1 Q2 Q3 Q4 T1 T2 T3 Type Date", "TROIS T1 T2 T3 Caption", "QUATRE Q1 Q2 Q3 Q4 Text"),
     oui_non_premier_et_dernier),
    ("a 4-decimal key part referenced, Supprimer refused then allowed",
     sur(FICHE, "COMPTE NUMERO SUCCURSALE NOMCPT", "MOUVEMENT NUM_MVT NUMERO SUCCURSALE MONTANT"), cle_quatre_decimales),
    ("Decimal key parts referenced",
     sur(UNE, "PAYS CODE_PAYS NOM_PAYS", "RÉGION CODE_PAYS NUM_RÉGION Name", "VILLE CODE_PAYS NUM_RÉGION NUM_VILLE Caption"),
     cle_decimale),
    ("a query on each key part type, and one with none", sur(REQUETE, EXECUTION_DEUX, EXECUTION_OUI, EXECUTION_REEL),
     requetes),
    ("an edition on an empty table", sur(ETAT, EXECUTION_REEL), edition_vide),
    ("a row of 61 fields stored from its form", sur(UNE, "LARGE ZONE_DE_TEXTE_01 ZONE_DE_TEXTE_60 CODE_CATEGORIE_1"),
     large_fiche),
    ("rows of 61 fields stored and listed by a grid", sur(GRILLE, "LARGE ZONE_DE_TEXTE_01 ZONE_DE_TEXTE_60 CODE_CATEGORIE_1"),
     large_grille),
    ("a key of 20 long-named fields referenced",
     sur(UNE, "LONGUE PARTIE_CLE_NUM01 PARTIE_CLE_NUM20 NOML", "LIEE NUM_LIEE NOMLIEE PARTIE_CLE_NUM01"), cle_longue),
    ("numbers at the limits of their columns", sur(FICHE, "BORNES NUM_BORNE ENTIER GRAND MONTANT SIMPLE DOUBLE_P"),
     bornes),
    ("Reals shown again and kept, a change left by a move, Null fields shown", sur(UNE, *LISTES_MESURE), mesure_fiche),
    ("a grid's rows with Null fields listed, clicked, changed, kept", sur(GRILLE, *LISTES_MESURE), mesure_grille),
    ("Doubles of 16 and 17 digits kept by Valider; one referred to, Supprimer refused; its neighbour deleted",
     sur(UNE, *DOUBLES), supprimer_double),
    ("Doubles typed with 17 digits stored whole and referred to", sur(UNE, *DOUBLES), double_tape),
    ("grids over Doubles of 17 digits: their rows listed, kept by Mettre à jour",
     sur((GRILLE, GRILLE_ESCLAVE), DOUBLES[2]), grilles_doubles),
]

# The stories derived from the model, over every form of every kind.
HISTOIRES += HISTOIRES_MODELE + HISTOIRES_MAITRES + HISTOIRES_REQUETES + HISTOIRES_EDITIONS + HISTOIRES_GRILLES
# What every single-record form refuses and asks.
HISTOIRES += HISTOIRES_CONTROLES
# What the shared routines and the start form do for a user.
HISTOIRES += HISTOIRES_ROUTINES
# What the screen shows after each button.
HISTOIRES += HISTOIRES_ECRAN
# What else a change moves: nothing unsaved, no row but the one shown.
HISTOIRES += HISTOIRES_INVARIANTS

# Stories that fail until a fault of the generator is mended, as
# {(story, model, kind): (the fault, a fragment of the failure)}: the
# failure must hold the fragment; a story that passes while listed here
# fails, so that the row goes once the fault is mended.
FAUTES_CONNUES = {}


# The day and hour the stories run at: a day of 12 or less, not the
# month's number, so that today's date with its day and month swapped is
# still a date, another one, which a date input shows as such (one whose
# day is over 12 would be read month first and shown right).
HORLOGE = datetime.datetime(2026, 11, 5, 9, 41, 7)


def programme(dossier, base, version, locale, modele):
    """The program of `dossier` started over `base` at the stories' hour: a
    story's view of it."""
    prog = Programme(dossier, base, version, locale)
    prog.horloge = HORLOGE
    prog.demarre()
    return Histoire(prog, modele)


def joue(histoire, dossier, base, version, locale="fr", modele=None):
    """Runs a story on the project of `dossier` over a fresh copy of
    `base`, in the user's `locale`, its cases derived from `modele` (by
    default the one written beside the project): None when it passes, else
    why it failed."""
    with tempfile.TemporaryDirectory() as tmp:
        copie = os.path.join(tmp, "base.mdb")
        shutil.copy(base, copie)
        try:
            h = programme(dossier, copie, version, locale, modele or Modele.du_projet(dossier))
            histoire(h)
            h.prog.base.close()
        except (EchecHistoire, FinProgramme, ErreurChargement, ErreurSyntaxe) as e:
            return str(e)
        except Exception as e:  # a fault of the interpreter itself
            import traceback
            return f"interpreter: {type(e).__name__}: {e}\n{traceback.format_exc(limit=-4)}"
    return None


def admises(dossier, base, version, locale, modele):
    """The stories whose screens, tables, keys and references the project
    of `dossier` holds (its transactions each opened once over a copy of
    `base`): (name, story)."""
    with tempfile.TemporaryDirectory() as tmp:
        copie = os.path.join(tmp, "base.mdb")
        shutil.copy(base, copie)
        h = programme(dossier, copie, version, locale, modele)
        projet = releve(h, menus_transactions(h.prog))
        h.prog.base.close()
    return [(nom, histoire) for nom, exige, histoire in HISTOIRES if exige(projet)]


def nom_du_modele(modele):
    """How a run names its model: a name the tests know, or the model
    file's name without its folder and extension."""
    return os.path.splitext(os.path.basename(modele))[0]


def lance(dossier, base, version, modele, genre, locale="fr"):
    """Every story the project holds run on it: the number of failures (one
    more when none runs, or the project cannot be surveyed)."""
    le_modele = modele_de(modele, dossier)
    nom_modele = nom_du_modele(modele)
    # ZO_HISTOIRES_COPIE names a folder to keep the project, its empty base
    # and its model in, for reading a failure at leisure.
    copie = os.environ.get("ZO_HISTOIRES_COPIE")
    if copie:
        cible = os.path.join(copie, f"{nom_modele} {genre} {version}")
        shutil.rmtree(cible, ignore_errors=True)
        shutil.copytree(dossier, cible)
        shutil.copy(base, cible)
        le_modele.ecrit(os.path.join(cible, "modele.json"))
    try:
        recits = admises(dossier, base, version, locale, le_modele)
    except (EchecHistoire, FinProgramme, ErreurChargement, ErreurSyntaxe, ErreurVB) as e:
        print(f"FAIL the transactions of the menus, each opened: {e}")
        return 1
    if not recits:
        print("FAIL no story fits the project")
        return 1
    echecs = 0
    for nom, histoire in recits:
        debut = time.monotonic()
        erreur = joue(histoire, dossier, base, version, locale, le_modele)
        connue = FAUTES_CONNUES.get((nom, nom_modele, genre))
        duree = time.monotonic() - debut
        if connue and erreur and connue[1] in erreur:
            print(f"XFAIL {nom} ({connue[0]}): {erreur}")
        elif connue and not erreur:
            print(f"FAIL {nom}: passes, while listed as failing for {connue[0]}: remove it from FAUTES_CONNUES")
            echecs += 1
        elif erreur:
            print(f"FAIL {nom}: {erreur}")
            echecs += 1
        else:
            print(f"PASS {nom} ({duree:.2f} s)")
    return echecs


# The projects the tests generate (tst_vbprojets' models), each in the kinds
# of transaction it is generated in.
GENRES = ("form", "3-D form", "grid", "master and slave", "query", "report")
PROJETS = [(m, g) for m in ("chaine", "cles", "doubles", "execution", "listes", "pepiniere") for g in GENRES] + \
    [("decimales", g) for g in ("form", "3-D form")]


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "--charge":
        # Loads the project of a folder as VB does, and says what it refused.
        try:
            Programme(sys.argv[2], ":memory:", sys.argv[3])
        except ErreurChargement as e:
            print(e)
            sys.exit(1)
        print("loaded")
        sys.exit(0)
    if sys.argv[1:] == ["--liste"]:
        for modele, genre in PROJETS:
            print(f"{modele}\t{genre}")
        sys.exit(0)
    arguments = sys.argv[1:]
    locale = "fr"
    if arguments[:1] == ["--locale"]:
        locale, arguments = arguments[1], arguments[2:]
    if len(arguments) != 5:
        sys.exit("usage: histoires.py [--locale fr|en] folder base version model kind\n"
                 "  model: the logical model file (.MLD) the project was generated from, or a model the tests name")
    sys.exit(1 if lance(*arguments, locale=locale) else 0)
