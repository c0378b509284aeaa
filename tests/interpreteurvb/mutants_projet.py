# The project a mutant of mutants.py belongs to, as the rows of
# mutants_connus.py question it: its transaction kind, its files' texts,
# its model, and what each row asks of a mutant's line (a 3-D form, a
# grid, code nothing reaches...). A question reads the mutant's own
# routine (routine_avant, routine_apres), never a line of another.

import json
import os
import re

import vbdao
from mutations import code_atteint, debut_du_code, mutants_du_fichier
from vblangage import nu

EXTENSIONS = (".frm", ".bas", ".gbl")
# The first line of a routine, and its last.
_DEBUT_ROUTINE = re.compile(r"\s*(Private\s+)?(Sub|Function)\s", re.I)
_FIN_ROUTINE = re.compile(r"\s*End\s+(Sub|Function)\b", re.I)


def lit(chemin):
    with open(chemin, "rb") as f:
        return f.read().decode("cp1252")


def modules(dossier):
    """The mutable files of a project, by name, sorted without regard to case."""
    return sorted((f for f in os.listdir(dossier) if f.lower().endswith(EXTENSIONS)), key=str.lower)


class Projet:
    """What the rows of mutants_connus.py may ask of a project: its
    transaction kind, its files' texts, and whether a mutant sits in code
    that nothing of the project reaches."""

    def __init__(self, dossier, genre):
        self.dossier = dossier
        self.genre = genre
        self.textes = {f: lit(os.path.join(dossier, f)) for f in modules(dossier)}
        self._atteint = None
        self._types_ecrits = None
        self._modele = False  # not read yet

    def texte(self, fichier):
        return self.textes[fichier]

    def morte(self, m):
        """Whether no event of a form shown fires the mutant's routine and no
        routine reached calls it (or its form is never shown)."""
        if self._atteint is None:
            self._atteint = code_atteint(self.textes, premiere_forme(self.dossier))
        routines, formes = self._atteint
        f = m.fichier.lower()
        if f.endswith(".frm") and f not in formes:
            return True
        return bool(m.routine) and (f, nu(m.routine)) not in routines


    # The lines of the mutant's routine around its line: a question asks
    # them, never a line of another routine.
    def routine_avant(self, m):
        """The lines of the mutant's routine before its line."""
        lignes = self.texte(m.fichier).split("\r\n")[:m.ligne - 1]
        debut = max((i for i, l in enumerate(lignes) if _DEBUT_ROUTINE.match(l)), default=-1)
        return lignes[debut + 1:]

    def routine_apres(self, m):
        """The lines of the mutant's routine after its line, its End Sub or
        End Function left out."""
        lignes = self.texte(m.fichier).split("\r\n")[m.ligne:]
        fin = next((i for i, l in enumerate(lignes) if _FIN_ROUTINE.match(l)), len(lignes))
        return lignes[:fin]

    def dans_boucle(self, m):
        """Whether the mutant's line lies inside a For loop of its routine."""
        pour = sum(1 if re.match(r"\s*For\s", l, re.I) else -1 if re.match(r"\s*Next\b", l, re.I) else 0
                   for l in self.routine_avant(m))
        return pour > 0

    def fin_de_routine(self, m):
        """Whether only End If, End Select and blank lines or remarks come
        between the mutant's line and the end of its routine."""
        return all(not t or t.startswith(("end if", "end select", "rem ", "'"))
                   for t in (l.strip().lower() for l in self.routine_apres(m)))

    def trois_d(self, m):
        """Whether the mutant's file is a 3-D form, its check boxes -1 when ticked."""
        return "Threed.SSCheck" in self.texte(m.fichier)

    def param_ignore(self, m):
        """Whether the form the mutant's routine shows next never reads Param
        (it only sets it to hand its own key on)."""
        appel = next((x for l in self.routine_apres(m) if (x := re.match(r"\s*(\w+)\.Show 1\b", l, re.I))), None)
        if appel is None:
            return False
        fichier = next((f for f, t in self.textes.items() if re.search(rf"^Begin \S+ {appel.group(1)}\s*$", t,
                                                                            re.M | re.I)), None)
        if fichier is None:
            return False
        return not any(re.search(r"\bParam\b", l, re.I) and not re.match(r"\s*Param\s*=", l, re.I)
                       for l in self.texte(fichier).split("\r\n"))

    def controle_de(self, m):
        """The lines of the control whose description holds the mutant's line."""
        lignes = self.texte(m.fichier).split("\r\n")
        debut = next(n for n in range(m.ligne - 1, -1, -1) if re.match(r"\s*Begin\s", lignes[n]))
        fin = next((n for n in range(m.ligne, len(lignes)) if re.match(r"\s*(End|Begin\s)", lignes[n])), len(lignes))
        return lignes[debut:fin]

    def libelle_de_cle(self, m):
        """Whether the mutant's line is a property of a label whose caption
        a Reposition of its form sets."""
        controle = self.controle_de(m)
        nom = controle[0].split()[2]
        return controle[0].split()[1].lower().endswith("label") and re.search(
            rf"^Sub \w+_Reposition \(\)\r\n(?:    [^\r\n]*\r\n)*?\s*{re.escape(nom)}\.Caption = ",
            self.texte(m.fichier), re.M | re.I) is not None

    def source_posee(self, m):
        """Whether the mutant's line is the RecordSource of a Data control
        that each routine refreshing it gives a RecordSource first."""
        nom = self.controle_de(m)[0].split()[2]
        lignes = self.texte(m.fichier).split("\r\n")
        vue = None  # the routine's RecordSource set yet, None out of a routine
        for l in lignes[self.debut_code(m.fichier):]:
            t = l.strip()
            if re.match(r"(Private\s+)?(Sub|Function)\s", t, re.I):
                vue = False
            elif re.match(rf"{re.escape(nom)}\.RecordSource\s*=", t, re.I):
                vue = True
            elif re.fullmatch(rf"{re.escape(nom)}\.Refresh", t, re.I) and not vue:
                return False
        return True

    def debut_code(self, fichier):
        return debut_du_code(self.texte(fichier).split("\r\n"))

    def saisie_monnaie(self, m):
        """Whether the mutant's line is a property of a text box bound to a
        Currency field."""
        controle = self.controle_de(m)
        champ = next((re.match(r'\s*DataField\s*=\s*"([^"]*)"', l)[1] for l in controle
                      if re.match(r'\s*DataField\s*=', l)), None)
        modele = self.modele()
        types = {c["nom"].lower(): c["type"] for t in modele["tables"] for c in t["colonnes"]} if modele else {}
        return controle[0].split()[1].lower().endswith("textbox") and champ is not None and \
            types.get(champ.lower()) == "Num"

    def saisie_masquee(self, m):
        """Whether the mutant's line is a property of a masked edit box."""
        return self.controle_de(m)[0].split()[1].lower().endswith("maskedbox")

    def champ_ajoute(self, m):
        """Whether the mutant's line is a property of an input bound to no
        field (a field the transaction adds)."""
        controle = self.controle_de(m)
        return controle[0].split()[1].lower().endswith("textbox") and \
            not any(re.match(r"\s*DataField\s*=", l) for l in controle)

    def modele(self):
        """The model the project was generated from (modele.json), None when
        it has none. Read once, as its texts are: every row may ask it of
        every mutant. Its callers only read it."""
        if self._modele is False:
            chemin = os.path.join(self.dossier, "modele.json")
            self._modele = None
            if os.path.exists(chemin):
                with open(chemin, encoding="utf-8") as f:
                    self._modele = json.load(f)
        return self._modele

    def nombres_entiers_courts(self, m):
        """Whether every column the mutant's line compares with SqlNombre$ is
        an Integer in the model."""
        modele = self.modele()
        if modele is None:
            return False
        types = {c["nom"].lower(): c["type"] for t in modele["tables"] for c in t["colonnes"]}
        colonnes = re.findall(r'\[?(\w+)\]? = " [+&] SqlNombre\$\(', m.avant)
        return bool(colonnes) and all(types.get(c.lower()) == "Int" for c in colonnes)

    def premiere_table_sans_recherche(self, m):
        """Whether no screen's Rechercher searches the base's first table
        (by name): the one the tables' loop of the search dialog starts on."""
        modele = self.modele()
        if modele is None:
            return False
        premiere = min(t["nom"] for t in modele["tables"])
        cherchees = {n.lower() for t in self.textes.values()
                     for n in re.findall(r'NomTable\$ ?= ?"([^"]*)"', t, re.I)}
        return premiere.lower() not in cherchees

    # NomSql$: how the names of the model's columns come out of it.
    def colonnes_du_modele(self):
        modele = self.modele()
        return [] if modele is None else [c["nom"] for t in modele["tables"] for c in t["colonnes"]]

    def mots_sql_sans_colonne_reservee(self, m):
        """Whether no column of the model is named by a word Jet reserves
        among the words the mutant's line of NomSql$'s list adds (or, for a
        line outside the list, its first word, the only one a leading blank
        or its position 1 concerns)."""
        litteral = re.search(r'"([^"]*)"', m.avant)
        if m.avant.strip().startswith("M$ = M$ + ") and litteral:
            mots = set(litteral.group(1).split())
        else:
            liste = re.search(r'M\$ = M\$ \+ "(\w+)', self.texte(m.fichier))
            mots = {liste.group(1)} if liste else set()
        return not any(n.upper() in mots and n.upper() in vbdao.MOTS_RESERVES_JET
                       for n in self.colonnes_du_modele())

    def sans_colonne_reservee(self, m):
        """Whether no column of the model is named by a word Jet reserves."""
        return not any(n.upper() in vbdao.MOTS_RESERVES_JET for n in self.colonnes_du_modele())

    def noms_simples(self, m):
        """Whether every column of the model is named by letters, then
        letters and digits only (no underscore, blank or other sign): Jet
        reads each alike bare or between brackets."""
        return all(re.fullmatch(r"[A-Za-zªµºÀ-ÖØ-öø-ÿ][A-Za-zªµºÀ-ÖØ-öø-ÿ0-9]*", n) for n in self.colonnes_du_modele())

    def sans_nom_entre_crochets(self, m):
        """Whether no column of the model is one NomSql$ brackets (a name of
        letters, digits and "_", a letter first, that Jet does not
        reserve): no condition names a field between brackets. A change to
        the test of the bracket's comparison lets a plain name in, which a
        name of one character makes Mid$ refuse (error 5): not where the
        model has one."""
        noms = self.colonnes_du_modele()
        if m.operateur == "comparaison" and re.match(r'\s*If Left\$\(Champ\$, 1\) = "\[" Then', m.avant) \
                and any(len(n) < 2 for n in noms):
            return False
        return all(re.fullmatch(r"[A-Za-zªµºÀ-ÖØ-öø-ÿ][A-Za-zªµºÀ-ÖØ-öø-ÿ0-9_]*", n)
                   and n.upper() not in vbdao.MOTS_RESERVES_JET for n in noms)

    def saisie_cachee_plus_un(self, m):
        """Whether the mutant's line is the MaxLength of a hidden input made
        one larger."""
        v = re.fullmatch(r"MaxLength (\d+) -> (\d+)", m.quoi)
        return v is not None and int(v[2]) == int(v[1]) + 1 and self.saisie_cachee(m)

    def saisie_cachee(self, m):
        """Whether the mutant's line is a property of an input the form
        keeps hidden (Visible False, and no line shows it): only code fills it."""
        controle = self.controle_de(m)
        nom = controle[0].split()[2]
        return any(re.match(r"\s*Visible\s*=\s*False", l, re.I) for l in controle) and \
            re.search(rf"^\s*{re.escape(nom)}\.Visible = True", self.texte(m.fichier), re.M | re.I) is None

    def liste_suivie(self, m):
        """Whether Form_Activate, the routine's one caller, calls another
        list's lookup (Ref_...) after it."""
        t = self.texte(m.fichier)
        bloc = re.search(r"^Sub Form_Activate \(\)\r\n(.*?)^End Sub", t, re.M | re.S)
        appels = re.findall(r"^\s*(\w+)\s*$", bloc.group(1), re.M) if bloc else []
        if m.routine not in appels or len(re.findall(rf"^\s*{re.escape(m.routine)}\b", t, re.M)) != 1:
            return False
        return any(a.lower().startswith("ref_") for a in appels[appels.index(m.routine) + 1:])

    def sinon_sans_null(self, m):
        """Whether the mutant's line is an If IsNull(...) whose Else writes
        the value through DoubleTexte$, which writes a Null as "" too."""
        lignes = self.routine_apres(m)
        sinon = next((i for i, l in enumerate(lignes) if l.strip().lower() == "else"), None)
        return sinon is not None and sinon + 1 < len(lignes) and "DoubleTexte$(" in lignes[sinon + 1]

    def premier_de_routine(self, m):
        """Whether no line of the routine before the mutant's is the same."""
        return all(l.strip() != m.avant.strip() for l in self.routine_avant(m))

    def garde_de_cle(self, m):
        """Whether the mutant's line, or the one before, is If IsNull(T.Recordset("C")) with C a part of
        the key of T in the model: C is never Null."""
        modele = self.modele()
        for l in [m.avant] + self.routine_avant(m)[-1:]:
            g = re.match(r'\s*If IsNull\((\w+)\.Recordset\("([^"]+)"\)\) Then\s*$', l)
            if g and modele:
                return any(t["nom"].lower() == g[1].lower() and g[2].lower() in {c.lower() for c in t["cle"]}
                           for t in modele["tables"])
        return False

    def alignement_sans_effet(self, m):
        """Whether a grid's ColAlignment(n) = 0 moved to another column t
        changes nothing: n stays left (its default), and t is set again
        after it or left (0) before it."""
        g = re.match(r"grille\.ColAlignment\((\d+)\) = 0$", m.apres.strip())
        if not g:
            return False
        motif = re.compile(rf"\s*grille\.ColAlignment\({g[1]}\) = (\d+)\s*$")
        if any(motif.match(l) for l in self.routine_apres(m)):
            return True
        # A column the grid has: the routine names it.
        avant = self.routine_avant(m)
        if not any(re.match(rf"\s*grille\.Col = {g[1]}\s*$", l) for l in avant + self.routine_apres(m)):
            return False
        avant = [a for a in (motif.match(l) for l in avant) if a]
        return not avant or avant[-1][1] == "0"

    def garde_de_filtre(self, m):
        """Whether the mutant's line, or the one before, is If
        IsNull(T.Recordset("C")) with C a column the routine's query asks
        equal to a value: no row it lists holds Null there."""
        for l in [m.avant] + self.routine_avant(m)[-1:]:
            g = re.match(r'\s*If IsNull\((\w+)\.Recordset\("([^"]+)"\)\) Then\s*$', l)
            if g:
                return any(re.search(rf'[" ]\[?{re.escape(g[2])}\]? = "', x) for x in self.routine_avant(m)
                           if re.match(r"\s*sql\$\s*=", x, re.I))
        return False

    def champ_de(self, fichier, nom):
        """The DataField and DataSource of the control `nom` of a form."""
        texte = self.texte(fichier)
        bloc = re.search(rf"^\s*Begin \S+ {re.escape(nom)}\s*\r\n(.*?)^\s*End\s*$", texte, re.M | re.S | re.I)
        if not bloc:
            return None, None
        champ = re.search(r'DataField\s*=\s*"([^"]*)"', bloc[1])
        source = re.search(r'DataSource\s*=\s*"([^"]*)"', bloc[1])
        return (champ[1] if champ else None), (source[1] if source else None)

    def entrees_de_cle(self, m):
        """Whether a control named for another swaps two inputs of parts of
        the same table's key."""
        g = re.match(r"control (\S+) -> (\S+)$", m.quoi)
        modele = self.modele()
        if not g or modele is None:
            return False
        (a, ta), (b, tb) = self.champ_de(m.fichier, g[1]), self.champ_de(m.fichier, g[2])
        if not a or not b or (ta or "").lower() != (tb or "").lower():
            return False
        table = next((t for t in modele["tables"] if t["nom"].lower() == (ta or "").lower()), None)
        cle = {c.lower() for c in table["cle"]} if table else set()
        return a.lower() in cle and b.lower() in cle

    def esclave_ferme(self, m):
        """Whether the mutant's form is a slave (its Quitter hidden as it
        loads) and its routine ends by closing it (Cde_Quit_Click) after
        the mutant's line."""
        return re.search(r"^\s*Cde_Quit\.Visible = False\s*$", self.texte(m.fichier), re.M | re.I) is not None and \
            any(l.strip() == "Cde_Quit_Click" for l in self.routine_apres(m))

    def gestion_erreur(self, m):
        """Whether the mutant's line lies after a label of its routine that
        an On Error GoTo of the routine names: its error handler."""
        avant = self.routine_avant(m)
        etiquettes = [x.group(1) for l in avant if (x := re.match(r"\s*(\w+):\s*$", l))]
        corps = "\n".join(avant)
        return any(re.search(rf"On Error GoTo {e}\b", corps, re.I) for e in etiquettes)

    def param_jamais_donne(self, m):
        """Whether no routine of the project sets Param: it stays empty."""
        return not any(re.search(r"^\s*Param\s*=", t, re.M | re.I) for t in self.textes.values())

    # The kinds of screens, by what their text holds.
    def grille(self, m):
        """Whether the mutant's file is a grid's screen."""
        return re.search(r"\n\s*Begin \S+ grille\s*\r\n", self.texte(m.fichier)) is not None

    def grille_champ_non_oui_non(self, m):
        """Whether the mutant's file is a grid's screen and the field its
        line sets (Data.Recordset("field")) is no yes/no of the Data
        control's table (of any table, when that one is unknown)."""
        g = re.match(r'\s*(\w+)\.Recordset\("([^"]+)"\)', m.avant)
        modele = self.modele()
        if not self.grille(m) or not g or modele is None:
            return False
        table = self.table_du_data(self.texte(m.fichier), g[1])
        colonnes = table["colonnes"] if table else [c for t in modele["tables"] for c in t["colonnes"]]
        return not any(c["nom"].lower() == g[2].lower() and c["type"] == "Bool" for c in colonnes)

    def grille_garde_meme_texte(self, m):
        """Whether the mutant's file is a grid's screen and its line's
        guard still reads the input it read (Len(Trim$(input)))."""
        lu = [re.search(r"Len\(Trim\$\((\w+)\)\)", x) for x in (m.avant, m.apres)]
        return self.grille(m) and (lu[1] is None or lu[0].group(1).lower() == lu[1].group(1).lower())

    def ecran_requete(self, m):
        """Whether the mutant's file is a query screen or the query dialog."""
        return m.fichier.lower() == "rexpr.frm" or "Sub SelExp_Click" in self.texte(m.fichier)

    def ecran_edition(self, m):
        """Whether the mutant's file is a report screen."""
        return "Sub Edition ()" in self.texte(m.fichier)

    # The VarTypes ValeurTexte$ chooses by, and the model's types they are.
    TYPES_VARTYPE = {2: "Int", 3: "Long", 4: "Real", 5: "Dbl", 6: "Num", 7: "Date", 8: "Char", 11: "Bool"}

    def valeur_texte_sans_type(self, m):
        """Whether the types a line of ValeurTexte$ concerns are of no value
        the forms hand to it (types_ecrits): the VarType of its Case and the one the mutant makes
        of it, or the type of the routine its branch calls (ReelTexte$ a
        Real, DoubleTexte$ a Double)."""
        if self.modele() is None:
            return False
        types = self.types_ecrits()
        vises = {self.TYPES_VARTYPE.get(int(c.group(1)), "?") for x in (m.avant, m.apres)
                 if (c := re.fullmatch(r"\s*Case (\d+)\s*", x)) and not (x is m.apres and self.case_avant(m, c.group(1)))}
        vises |= {t for routine, t in (("ReelTexte$", "Real"), ("DoubleTexte$", "Dbl")) if routine in m.avant}
        return bool(vises) and not vises & types

    def case_avant(self, m, valeur):
        """Whether a Case of `valeur` comes before the mutant's line in its
        Select: the values it names still take that one."""
        for l in reversed(self.routine_avant(m)):
            t = l.strip()
            if re.match(r"Select Case\b", t, re.I):
                return False
            if re.fullmatch(rf"Case {valeur}", t, re.I):
                return True
        return False

    def reels_de_la_base_seuls(self, m):
        """Whether no form calls ReelTexte$, SqlReel$ or ChiffresReel$
        itself: ChiffresReel$ then takes only the Singles ValeurTexte$ hands
        ReelTexte$ (VarType 4)."""
        return not any(re.search(r"(?<![\w$])(ReelTexte|SqlReel|ChiffresReel)\$\(", t, re.I)
                       for f, t in self.textes.items() if f.lower().endswith(".frm"))

    # The routines a value of one type alone reaches, through ValeurTexte$
    # or a key of that type: a Double's, a Real's.
    FAMILLES = {"Dbl": {"doubletexte$", "chiffresdouble$", "chiffresrelus$", "sqldouble$"},
                "Real": {"reeltexte$", "chiffresreel$", "sqlreel$"}}

    def table_du_data(self, texte, data):
        """The model's table a Data control of a form's text reads (its
        RecordSource, a table or a SELECT over one), None when unknown."""
        modele = self.modele()
        source = re.search(rf'Begin \S+ {re.escape(data)}\s*\r\n(?:.*\r\n)*?\s*RecordSource\s*=\s*"([^"]*)"',
                           texte, re.I)
        if modele is None or source is None:
            return None
        nom = source.group(1)
        de = re.search(r"\bfrom\s+\[?([^\]\s]+)", nom, re.I)
        nom = de.group(1) if de else nom
        return next((t for t in modele["tables"] if t["nom"].lower() == nom.lower()), None)

    def types_ecrits(self):
        """The model's types whose values the forms hand to ValeurTexte$ or
        to a routine of a type's own: the first field of a report's table,
        every field of a query screen's, the field a label shows; every
        type where a call reads otherwise. Read once: the project's texts
        do not change."""
        if self._types_ecrits is None:
            self._types_ecrits = frozenset(self._releve_types_ecrits())
        return self._types_ecrits

    def _releve_types_ecrits(self):
        modele = self.modele()
        tous = {c["type"] for t in modele["tables"] for c in t["colonnes"]}
        types = set()
        for fichier, texte in self.textes.items():
            if not fichier.lower().endswith(".frm"):
                continue
            for famille, routines in self.FAMILLES.items():
                if any(re.search(rf"(?<![\w$]){re.escape(r)}\(", texte, re.I) for r in routines):
                    types.add(famille)
            for appel in re.finditer(r"ValeurTexte\$\((\w+)\.recordset\(([^()]*(?:\([^()]*\))?[^()]*)\)\)", texte, re.I):
                table = self.table_du_data(texte, appel.group(1))
                champ = appel.group(2).strip()
                if table is None:
                    return tous
                if champ == "0":
                    types.add(table["colonnes"][0]["type"])
                elif champ.startswith('"'):
                    col = next((c for c in table["colonnes"] if c["nom"].lower() == champ.strip('"').lower()), None)
                    if col is None:
                        return tous
                    types.add(col["type"])
                else:
                    types |= {c["type"] for c in table["colonnes"]}
            if len(re.findall(r"ValeurTexte\$\(", texte, re.I)) != \
                    len(re.findall(r"ValeurTexte\$\(\w+\.recordset\(", texte, re.I)):
                return tous
        return types

    def type_jamais_ecrit(self, m):
        """Whether no value of the type whose routines hold the mutant's
        line ever reaches them: no form hands one to ValeurTexte$ (types_ecrits)
        nor calls a routine of that type."""
        famille = next((t for t, routines in self.FAMILLES.items() if m.routine.lower() in routines), None)
        if self.modele() is None or famille is None:
            return False
        return famille not in self.types_ecrits()

    def tete_de_cle(self, m):
        """Whether the first field of the table a report screen lists (its
        Data control Reference's) is a part of that table's key: never Null."""
        table = self.table_du_data(self.texte(m.fichier), "Reference")
        return table is not None and table["colonnes"][0]["nom"] in table["cle"]

    def deux_premieres_de_cle(self, m):
        """Whether the first two fields of the table a report screen lists
        are both parts of that table's key: never Null, either of them."""
        table = self.table_du_data(self.texte(m.fichier), "Reference")
        return table is not None and len(table["colonnes"]) > 1 and \
            all(c["nom"] in table["cle"] for c in table["colonnes"][:2])

    def appelee_par_valeur_texte_seule(self, m):
        """Whether the mutant's routine is called by no form, and by the
        modules from ValeurTexte$ alone (which hands it a value of its own
        type, never a Null)."""
        appel = re.compile(rf"(?<![\w$]){re.escape(m.routine)}\(", re.I)
        for fichier, texte in self.textes.items():
            if fichier.lower().endswith(".frm") and appel.search(texte):
                return False
            if fichier.lower().endswith(".bas"):
                hors = re.sub(r"Function ValeurTexte\$.*?End Function", "", texte, flags=re.S | re.I)
                if appel.search(re.sub(rf"Function {re.escape(m.routine)}.*?End Function", "", hors,
                                       flags=re.S | re.I)):
                    return False
        return True

    def apres_chiffres_de_str_relus(self, m):
        """Whether the mutant's line follows Str$'s digits read back (If H =
        A Then) and no form writes a Double for SQL (SqlDouble$, or
        ChiffresDouble$ itself): DoubleTexte$ alone calls ChiffresDouble$."""
        avant = self.routine_avant(m)
        return bool(avant) and avant[-1].strip() == "If H = A Then" and not any(re.search(r"(?<![\w$])(SqlDouble|ChiffresDouble)\$\(", texte, re.I)
                       for fichier, texte in self.textes.items() if fichier.lower().endswith(".frm"))

    def saisie_de_cle_exigee(self, m):
        """Whether the mutant's line follows the message of a key field left
        empty ("Vous devez saisir un code"): that input is hidden only on a
        stored record, whose key is never empty."""
        avant = self.routine_avant(m)
        return any(re.search(r'MsgBox \("Vous devez saisir un code ', l) for l in avant[-2:])


def premiere_forme(dossier):
    """The start-up form: the first the project file lists."""
    projet = next(f for f in os.listdir(dossier) if f.lower().endswith((".vbp", ".mak")))
    for l in lit(os.path.join(dossier, projet)).splitlines():
        l = l.strip()
        nom = l.partition("=")[2] if l.lower().startswith("form=") else l if l.lower().endswith(".frm") else ""
        if nom:
            return next(f for f in modules(dossier) if f.lower() == nom.split("\\")[-1].lower())
    raise ValueError(f"{projet} lists no form")


def tous_les_mutants(dossier):
    out = []
    for f in modules(dossier):
        out += mutants_du_fichier(f, lit(os.path.join(dossier, f)))
    return out
