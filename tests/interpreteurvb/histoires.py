#!/usr/bin/env python3
# User stories run on a generated Visual Basic project by the interpreter:
# each does what a user does on the running program and checks the rows
# of the base afterwards.
#
#   histoires.py <project folder> <base> <version 300|416|432> <model> <kind>
#
# runs the stories of the table that fit the model and the transaction
# kind, each on a fresh copy of the base; prints one line a story and
# exits with 1 when one fails.

import os
import re
import shutil
import struct
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from vbexecution import EchecHistoire, FinProgramme  # noqa: E402
from vbprogramme import ErreurChargement, Programme  # noqa: E402


# A Real key part typed with 8 significant digits.
REEL_TAPE = "12.345678"


def reel(v):
    """A number as a Single column holds it."""
    return struct.unpack("<f", struct.pack("<f", v))[0]


class Histoire:
    """The running program as a story sees it."""

    def __init__(self, prog):
        self.prog = prog
        self.lus = 0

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
        mdi = self.prog.formes[self.prog.ordre[0]]
        motif = re.escape(titre) if titre else r"T\d+_" + re.escape(table[:10])
        menus = [c for c in mdi.tous_controles() if re.fullmatch(motif + r"\.\.\.", str(c.props.get("caption", "")))]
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

def saisit(f, valeurs):
    for nom, v in valeurs:
        if isinstance(v, bool):
            f.coche(nom, v)
        elif nom.lower().startswith("box"):
            f.choisit(nom, v)
        else:
            f.tape(nom, v)


def nouveau(h, f, data, valeurs, quoi):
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
    nouveau(h, f, "REEL", [("texte0", REEL_TAPE), ("texte1", "AB"), ("texte2", "premier")], "first Valider")
    h.compare("SELECT DUREE, R1, NOMR FROM REEL", [(reel(float(REEL_TAPE)), "AB", "premier")], "after the first Valider")
    cle_verrouillee(h, f, ["texte0", "texte1"], "after Valider on a new record")
    nouveau(h, f, "REEL", [("texte0", "2"), ("texte1", "CD"), ("texte2", "deuxième")], "second Valider")
    # Valider again on the record just stored.
    f.tape("texte2", "second")
    f.clique("Cde_Maj")
    h.sans_message("Valider again")
    h.compare("SELECT DUREE, R1, NOMR FROM REEL", [(reel(float(REEL_TAPE)), "AB", "premier"), (2.0, "CD", "second")],
              "after Valider twice")
    f.deplace("REEL", "first")
    premier = f.texte("texte2")
    f.deplace("REEL", "next")
    second = f.texte("texte2")
    h.verifie({premier, second} == {"premier", "second"}, f"moving shows {premier!r} then {second!r}")
    f.deplace("REEL", "previous")
    h.verifie(f.texte("texte2") == premier, "previous does not come back")
    f.tape("texte2", "changé")
    f.clique("Cde_Maj")
    h.sans_message("Valider on a field changed")
    h.compare("SELECT DUREE, R1, NOMR FROM REEL",
              [(reel(float(REEL_TAPE)), "AB", "changé" if premier == "premier" else "premier"),
               (2.0, "CD", "changé" if premier == "second" else "second")], "after the change")


def reference_reel(h):
    """A row referencing a Real key typed with 8 digits; Supprimer refused
    while it exists, allowed after."""
    f = h.ouvre("DEUX")
    nouveau(h, f, "DEUX", [("texte0", "AB"), ("texte1", "25/12/2026"), ("texte2", "deux")], "DEUX added")
    f.clique("Cde_Quit")
    r = h.ouvre("REEL")
    nouveau(h, r, "REEL", [("texte0", REEL_TAPE), ("texte1", "XY"), ("texte2", "réel")], "REEL added")
    r.clique("Cde_Quit")
    lien = h.ouvre("LIEN")
    lien.clique("Cde_Nouv")
    boite = lien.controle("Box3")
    h.verifie(len(boite.items) == 1, f"the list of REEL shows {boite.items}")
    saisit(lien, [("texte0", "1"), ("Box1", lien.controle("Box1").items[0]), ("texte2", "25/12/2026"),
                  ("Box3", boite.items[0]), ("texte4", "XY"), ("texte5", "lien")])
    h.verifie(lien.texte("NOMR2") == "réel", f"the label of the REEL chosen shows {lien.texte('NOMR2')!r}")
    lien.clique("Cde_Maj")
    h.sans_message("LIEN on the REEL chosen")
    h.compare("SELECT L, DUREE, R1 FROM LIEN", [(1, reel(float(REEL_TAPE)), "XY")], "LIEN stored")
    lien.clique("Cde_Quit")
    r = h.ouvre("REEL")
    r.clique("Cde_Supp")
    h.message("Suppression impossible", "Supprimer on a referenced REEL")
    h.compare("SELECT R1 FROM REEL", [("XY",)], "REEL after a refused Supprimer")
    r.clique("Cde_Quit")
    lien = h.ouvre("LIEN")
    h.repond(6)
    lien.clique("Cde_Supp")
    h.messages()
    h.compare("SELECT L FROM LIEN", [], "LIEN deleted")
    lien.clique("Cde_Quit")
    r = h.ouvre("REEL")
    h.repond(6)
    r.clique("Cde_Supp")
    h.messages()
    h.compare("SELECT R1 FROM REEL", [], "REEL deleted once no row references it")


def cle_texte_blanc(h):
    """A yes/no first key part and a text part with a leading blank and a
    quote: found again by the rows that reference it."""
    f = h.ouvre("OUI")
    nouveau(h, f, "OUI", [("texte0", True), ("texte1", " A'"), ("texte2", "oui")], "OUI added")
    h.compare("SELECT O1, O2 FROM OUI", [(-1, " A'")], "OUI stored")
    f.clique("Cde_Quit")
    ligne = h.ouvre("LIGNE")
    ligne.clique("Cde_Nouv")
    saisit(ligne, [("texte0", "1"), ("Texte1", True), ("texte2", " A'"), ("texte3", "4")])
    ligne.clique("Cde_Maj")
    h.sans_message("LIGNE on the OUI of ' A''")
    h.compare("SELECT N, O1, O2 FROM LIGNE", [(1, -1, " A'")], "LIGNE stored")
    ligne.clique("Cde_Quit")
    f = h.ouvre("OUI")
    f.clique("Cde_Supp")
    h.message("Suppression impossible", "Supprimer on a referenced OUI")
    h.compare("SELECT O2 FROM OUI", [(" A'",)], "OUI after a refused Supprimer")


def recherche_absente(h):
    """Rechercher a key that does not exist, then Nouveau."""
    f = h.ouvre("REEL")
    nouveau(h, f, "REEL", [("texte0", "1.5"), ("texte1", "AB"), ("texte2", "un")], "REEL added")

    def critere(g):
        g.choisit("NomChamp", "R1")
        g.tape("Valeur", "'ZZ'")
        g.clique("Commande1")
    h.modale("gexpr", critere)
    f.clique("Cde_Rech")
    h.sans_message("Rechercher R1 = 'ZZ'")
    nouveau(h, f, "REEL", [("texte0", "2.5"), ("texte1", "CD"), ("texte2", "deux")], "Nouveau after a vain search")
    h.compare("SELECT DUREE, R1 FROM REEL", [(1.5, "AB"), (2.5, "CD")], "after the search")


def maitre_grille(h):
    """A 3-D master with a grid slave, opened on empty tables: a master
    added, three slave rows, moved away and back."""
    h.lignes("INSERT INTO DEUX (D1, D2, NOMD) VALUES ('AB', '2026-12-25', 'deux')")
    m = h.ouvre("REEL")
    nouveau(h, m, "REEL", [("texte0", REEL_TAPE), ("texte1", "AB"), ("texte2", "maître")], "master added")
    etat = {}

    def grille(g):
        etat["libelle"] = g.texte("NOMR")
        for n in ("1", "2", "3"):
            g.clique("Cde_Nouv")
            saisit(g, [("texte0", n), ("Box1", "AB"), ("texte2", "25/12/2026"), ("texte5", "t" + n)])
            g.clique("Cde_Ajout")
        g.clique("Cde_Maj")
    h.modale("gT5_LIEN", grille)
    m.clique("Cde_Suite")
    h.sans_message("three slave rows")
    h.verifie(etat["libelle"] == "maître", f"the slave grid shows its master's label as {etat['libelle']!r}")
    h.compare("SELECT L, DUREE, R1 FROM LIEN", [(n, reel(float(REEL_TAPE)), "AB") for n in (1, 2, 3)], "slave rows stored")
    nouveau(h, m, "REEL", [("texte0", "7"), ("texte1", "CD"), ("texte2", "autre")], "another master")
    m.deplace("REEL", "first")
    m.deplace("REEL", "next")
    m.deplace("REEL", "previous")

    def relit(g):
        etat["lignes"] = [r[0] for r in g.grille("grille")[1:]]
        g.clique("Cde_Aband")
    h.modale("gT5_LIEN", relit)
    m.clique("Cde_Suite")
    h.verifie(sorted(etat["lignes"]) == ["1", "2", "3"], f"back on the master, the grid shows {etat['lignes']}")


def hostile_reels(h):
    """A large Real (3.4E+38) and a tiny one (0.00001) typed in plain fields."""
    f = h.ouvre("order", titre="Cde été")
    for cle, taux in (("1", "3.4E+38"), ("2", "0.00001")):
        nouveau(h, f, "order", [("texte0", cle), ("texte3", "25/12/2026"), ("texte4", taux)], f"taux% {taux}")
    h.compare('SELECT "key", "taux%" FROM "order"', [(1, reel(3.4e38)), (2, reel(0.00001))], "order stored")


# The table of stories: name, the models and kinds it runs on, what it does.
HISTOIRES = [
    ("Nouveau, Valider, moves, a field changed", {("execution", "form"), ("execution", "3-D form")}, fiche_reel),
    ("a Real key referenced: Supprimer refused, then allowed", {("execution", "form")}, reference_reel),
    ("a yes/no and a blank-led text key referenced", {("execution", "form"), ("execution", "3-D form")},
     cle_texte_blanc),
    ("Rechercher a key that does not exist, then Nouveau", {("execution", "form")}, recherche_absente),
    ("a 3-D master and its grid slave", {("execution", "master and slave")}, maitre_grille),
    ("large and tiny Reals in plain fields", {("hostile", "form")}, hostile_reels),
]

# Stories that fail until the generator's fault named is mended: the
# failure must hold the fragment; a story that passes while listed here
# fails, so that the row goes once the fault is mended.
FAUTES_CONNUES = {
}


def lance(dossier, base, version, modele, genre):
    # ZO_HISTOIRES_COPIE names a folder to keep the project and its empty
    # base in, for reading a failure at leisure.
    copie = os.environ.get("ZO_HISTOIRES_COPIE")
    if copie:
        cible = os.path.join(copie, f"{modele} {genre} {version}")
        shutil.rmtree(cible, ignore_errors=True)
        shutil.copytree(dossier, cible)
        shutil.copy(base, cible)
    echecs = 0
    for nom, ou, histoire in HISTOIRES:
        if (modele, genre) not in ou:
            continue
        with tempfile.TemporaryDirectory() as tmp:
            copie = os.path.join(tmp, "base.mdb")
            shutil.copy(base, copie)
            debut = time.monotonic()
            erreur = None
            try:
                prog = Programme(dossier, copie, version)
                prog.demarre()
                histoire(Histoire(prog))
                prog.base.close()
            except (EchecHistoire, FinProgramme, ErreurChargement) as e:
                erreur = str(e)
            except Exception as e:  # a fault of the interpreter itself
                import traceback
                erreur = f"interpreter: {type(e).__name__}: {e}\n{traceback.format_exc(limit=-4)}"
            connue = FAUTES_CONNUES.get((nom, modele, genre))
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


if __name__ == "__main__":
    if sys.argv[1:] == ["--liste"]:
        for modele, genre in sorted({cas for _, ou, _ in HISTOIRES for cas in ou}):
            print(f"{modele}\t{genre}")
        sys.exit(0)
    if len(sys.argv) != 6:
        sys.exit(__doc__ if __doc__ else "usage: histoires.py folder base version model kind")
    sys.exit(1 if lance(*sys.argv[1:]) else 0)
