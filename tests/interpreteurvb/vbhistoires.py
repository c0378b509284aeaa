# What a user does on a running generated program: the driver of its
# forms (typing, clicking, choosing, moving the Data control) used by the
# stories of histoires.py.

from vbexecution import Bouton, CaseACocher, ControleData, EchecHistoire, Etiquette, Liste, ZoneTexte, vb_bool


class Pilote:
    def __init__(self, prog, forme):
        self.prog = prog
        self.forme = forme

    def controle(self, nom, index=None):
        f = self.forme
        if not f.charge:
            raise EchecHistoire(f"form {f.nom} is not loaded")
        c = f.controles.get(nom.lower())
        if c is None:
            raise EchecHistoire(f"form {f.nom} has no control {nom}")
        if isinstance(c, dict):
            c = c.get(index)
            if c is None:
                raise EchecHistoire(f"form {f.nom} has no control {nom}({index})")
        return c

    def atteint(self, nom, index=None):
        """The control the user reaches with the mouse: it takes the focus
        when it can (a button, an input, a list, a grid)."""
        c = self.controle(nom, index)
        if not c.accessible():
            raise EchecHistoire(f"{c} cannot be reached by the user (hidden or disabled)")
        p = self.prog
        if p.forme_active is not c.forme and not c.forme.mdi and not p.modales:
            # The user's click on another form makes it the active one.
            p.action(lambda: p.rend_active(c.forme))
        if c.prend_focus:
            self.prog.focus = c
        return c

    def tape(self, nom, texte, index=None):
        c = self.atteint(nom, index)
        p = self.prog
        if isinstance(texte, str):
            # A control of VB 3 and 4 holds ANSI text, Windows-1252 on a
            # French or English Windows: a character it lacks is "?".
            texte = texte.encode("cp1252", "replace").decode("cp1252")
        if isinstance(c, CaseACocher):
            p.action(lambda: c.affecte("value", None, texte, p))
        elif (isinstance(c, ZoneTexte) or isinstance(c, Liste) and int(c.props.get("style", 0) or 0) != 2) \
                and texte and f"{c.nom}_change".lower() in c.forme.procs:
            # Typed key by key, as a user types: the first key replaces the
            # text (selected whole), each fires Change, which may look up a
            # partial key or rewrite the text; the next key goes in at
            # the caret.
            for rang, touche in enumerate(texte):
                p.action(lambda t=touche, r=rang: c.touche(t, p, r == 0))
        elif isinstance(c, ZoneTexte) or isinstance(c, Liste):
            p.action(lambda: c.affecte("text", None, texte, p))
        else:
            raise EchecHistoire(f"{c} takes no typing")
        return self

    def coche(self, nom, oui=True, index=None):
        c = self.atteint(nom, index)
        valeur = (-1 if c.trois_d else 1) if oui else 0
        self.prog.action(lambda: c.affecte("value", None, valeur, self.prog))
        return self

    def choisit(self, nom, texte, index=None):
        c = self.atteint(nom, index)
        if texte not in c.items:
            raise EchecHistoire(f"{c} does not list {texte!r} (it lists {c.items})")
        self.prog.action(lambda: c.affecte("listindex", None, c.items.index(texte), self.prog))
        return self

    def clique(self, nom, index=None):
        c = self.atteint(nom, index)
        self.prog.action(lambda: c.evenement(self.prog, "Click"))
        return self

    def entree(self):
        """Entrée pressed on the form: the button that has the focus, else
        the form's Default button, clicked if a user can reach it."""
        focus = self.prog.focus
        if isinstance(focus, Bouton) and focus.forme is self.forme:
            cible = focus
        else:
            cible = next((c for c in self.forme.tous_controles()
                          if isinstance(c, Bouton) and vb_bool(c.props.get("default", 0))), None)
        if cible is not None and cible.accessible():
            self.prog.action(lambda: cible.evenement(self.prog, "Click"))
        return self

    def deplace(self, data, sens):
        c = self.atteint(data)
        if not isinstance(c, ControleData) or c.rs is None:
            raise EchecHistoire(f"{c} holds no records")
        self.prog.action(lambda: c.clique(self.prog, sens))
        return self

    def clique_ligne(self, grille, rang):
        c = self.atteint(grille)
        c.row = rang
        c.props["selstartrow"] = rang
        self.prog.action(lambda: c.evenement(self.prog, "Click"))
        return self

    def texte(self, nom, index=None):
        c = self.controle(nom, index)
        if isinstance(c, CaseACocher):
            return c.props["value"]
        if isinstance(c, Etiquette):
            return c.props.get("caption", "")
        return c.texte_montre(self.prog)

    def grille(self, nom):
        return self.controle(nom).donnees()
