# The mutants mutants.py does not count as missed: those equivalent to the
# generated program (no user can tell them from it), each with why, and
# those that wait for a story or a behaviour of the interpreter still to
# come, each naming what would show them. Each row names its mutants by
# their operator ("*" for any), a pattern of their file's name, a pattern
# of their routine (the whole name; "" for a form's description, ".*" only
# for a row whose reason holds of its line wherever it stands), a pattern
# the generated line's text matches (searched, blanks at its ends left
# out) and, when only some changes of that line are meant, a pattern of
# the change; so a row outlives a regeneration that moves the line. A row
# may also ask for the next line of code, the line as the mutant has it,
# the transaction kinds, a pattern the file holds or lacks, or a question
# the project answers of the mutant (mutants_projet.Projet: a 3-D form, a
# grid...), which reads no line of another routine. Code nothing of the
# project reaches is no row: it is counted apart (mutants_bilan.py).

import fnmatch
import functools
import re
from dataclasses import dataclass


@dataclass(frozen=True)
class Connu:
    operateur: str
    fichiers: str
    routine: str  # fullmatched: "" the form's description
    texte: str
    changement: str | None
    pourquoi: str
    suivante: str | None = None  # a pattern of the next line of code
    genres: frozenset | None = None  # the transaction kinds it holds in, None for all
    sans: str | None = None  # a pattern the file's text does not match
    avec: str | None = None  # a pattern the file's text matches
    quand: str | None = None  # a question the project answers of the mutant (mutants_projet.Projet)
    apres: str | None = None  # a pattern of the line as the mutant has it, blanks at its ends left out

    def __post_init__(self):
        if not isinstance(self.routine, str):
            raise TypeError(f"the row \"{self.pourquoi}\" names no routine")

    def couvre(self, m, projet):
        return (self.operateur in ("*", m.operateur) and fnmatch.fnmatch(m.fichier.lower(), self.fichiers.lower())
                and motif(self.routine, SANS_CASSE).fullmatch(m.routine) is not None
                and motif(self.texte).search(m.avant.strip()) is not None
                and (self.changement is None or motif(self.changement).search(m.quoi) is not None)
                and (self.suivante is None or motif(self.suivante).search(m.suivante) is not None)
                and (self.genres is None or projet.genre in self.genres)
                and (self.sans is None or motif(self.sans).search(projet.texte(m.fichier)) is None)
                and (self.avec is None or motif(self.avec).search(projet.texte(m.fichier)) is not None)
                and (self.apres is None or motif(self.apres).search(m.apres.strip()) is not None)
                and (self.quand is None or getattr(projet, self.quand)(m)))


# The rows' patterns, each compiled once: more than the re module keeps.
SANS_CASSE = re.I


@functools.lru_cache(maxsize=None)
def motif(texte, drapeaux=0):
    return re.compile(texte, drapeaux)


EQUIVALENTS = [
    # State nothing reads.
    Connu("instruction", "*.frm", r"Cde_(Nouv|Maj|Supp|Actu|Rech)_Click", r"^Nouveau = (True|False)$", None,
          "the global Nouveau is set and never read by the generated program"),
    # The Validate of a Data control that only looks rows up (a label's, the
    # references check's): no input is bound to it, so Save comes False
    # and nothing is saved whatever it is set to.
    Connu("pasmaj", "*.frm", r"\w+_Validate", r"^Save = False$", None,
          "a Data control that only looks rows up: nothing bound to it can change, nothing is saved either way"),
    Connu("instruction", "*.frm", r"\w+_Validate", r"^Save = False$", None,
          "a Data control that only looks rows up: Save comes False already"),
    # PasMaj: the cases a bound Data control never meets, or where a save
    # makes no difference.
    Connu("instruction", "*.bas", "PasMaj", r"^Save = True$", None,
          "Save is True there already: PasMaj was left at once when it came False"),
    Connu("pasmaj", "*.bas", "PasMaj", r"^Save = True$", None,
          "Update and Find never come (the program calls UpdateRecord, which fires no Validate, and never Find)"),
    Connu("instruction", "*.bas", "PasMaj", r"^If Save = False Then Exit Sub$", None,
          "Update and Find, whose cases alone set Save True, never come"),
    Connu("*", "*.bas", "PasMaj", r".", None,
          "a grid binds no input to its Data control: Save comes False, and whatever PasMaj sets saves nothing",
          genres=frozenset({"grid"})),
    Connu("litteral", "*.bas", "PasMaj", r"^Case [68]\b", r"^(6 -> 5|8 -> 7)$",
          "the case it becomes is taken by the one before it (AddNew, Delete): Update or Find then goes to Case "
          "Else, which leaves Save True as its own case sets it"),
    Connu("format", "*.bas", r"SqlDate\$", r".", r'^"00" -> "0"$',
          "Jet reads a date literal's month and day alike with or without a leading zero"),
    Connu("instruction", "*", r"Ctrl_Saisie|Ctrl_Supp|Cde_Maj_Click|Commande1_Click|M1[12]_Click",
          r"^Exit (Sub|Function)$", None,
          "an Exit at the end of its routine: only End If and End Sub come after it", quand="fin_de_routine"),
    Connu("instruction", "*.frm", r"Cde_Rech_Click", r"^DoEvents$", None,
          "DoEvents once the search dialog is closed: no event waits"),
    Connu("sql", "*.frm", r"Cherche_Code\d+|Ctrl_Saisie|Ctrl_Supp|Enchaine", r"^(?!Param = ).*SqlBooleen\$\(\w+\.Value\)",
          r"^SqlBooleen\$ -> Sql(Nombre|Reel)\$$",
          "a 3-D check box's Value is -1 or 0, which SqlNombre$ and SqlReel$ write as Jet reads SqlBooleen$'s",
          quand="trois_d"),
    Connu("sql", "*.frm", "Enchaine", r"^Param = .*SqlBooleen\$\(\w+\.Value\)", r"^SqlBooleen\$ -> SqlNombre\$$",
          "the key handed to the slave, which reads it back with SqlBooleen$: SqlNombre$ writes a 3-D check box's "
          "-1 or 0 as SqlBooleen$ does (SqlReel$'s CSng(-1) it reads as no yes/no)", quand="trois_d"),
    Connu("*", "*.frm", "Enchaine", r"^Param = ", None,
          "the key handed to a slave that never reads Param (it is called on no key of its master)",
          quand="param_ignore"),
    Connu("instruction", "*.frm", "Form_Load", r"^Fleche$", None,
          "Form_Activate, which follows, looks its lists up and ends on the arrow (Fleche) itself",
          avec=r"Sub Form_Activate \(\)\r\n\s+Ref_"),
    Connu("format", "*.bas", r"SqlDate\$", r".", r'^"0000" -> "00"$',
          "Format$ never cuts a number: a year of four digits keeps them"),
    Connu("instruction", "*.frm", r"Cde_(Actu|Rech|Maj)_Click", r"^Ajout% = False$", None,
          "the Refresh or the move by Bookmark that comes with it fires Validate, which sets Ajout% False too"),
    Connu("instruction", "*.frm", r"Cde_(Actu|Rech)_Click",
          r"^(clef0|Clef0_\d+)\.Visible = True$|^texte\d+\.Visible = False$|^(Texte0|Box\d+)\.Enabled = False$",
          None,
          "the Refresh that comes after fires Validate, which closes the key the same way"),
    Connu("instruction", "*.frm", "Cde_Supp_Click", r"^Ajout% = False$", None,
          "the Delete and the Refresh, or the move back to the record shown before, just before it fire Validate, "
          "which sets Ajout% False too", suivante=r"^FinSupp:$"),
    Connu("*", "*.frm", r"\w+_Validate", r"^If Action <> 5 Then Ajout% = False$", None,
          "Ajout% left True on a stored record only sends Valider (or Enchaine) to LastModified, which their "
          "UpdateRecord has just made that record; Nouveau sets it True after its AddNew whatever Validate did"),
    Connu("instruction", "*.frm", "Ctrl_Saisie", r"^Exit For$", None,
          "a list holds each key once: no item after the one found matches"),
    Connu("instruction", "*.frm", "Ctrl_Saisie", r"^texte\d+\.Text = CVDate\(texte\d+\.Text\)$", None,
          "the date typed reaches its field as CVDate reads it either way: DAO converts the text alike"),
    Connu("borne", "*.bas", r"ChiffresReel\$", r"^For L% = 1 To Len\(T\$\)$", r"^first value 1 - 1$|^last value .* \+ 1$",
          "the loop leaves by its last character at the latest (the whole text reads back as the Single); no "
          "character (L% = 0) gives 0, or one unit of the place past the first digit, neither of them the Single "
          "(0 is written \"0\", one character)"),
    Connu("litteral", "*.bas", r"PartieCle\$", r"^If P% = 0 Then$", r"^0 -> 1$",
          "a slave reads no more parts of a key than its master hands it: a tab is always found"),
    Connu("sql", "*.frm", r"Cherche_\w+|Ctrl_Saisie|Ctrl_Supp|Cde_Maj_Click|Enchaine", r"SqlNombre\$\(", r"^SqlNombre\$ -> SqlReel\$$",
          "every number the line writes is an Integer column's, which a Single holds exactly",
          quand="nombres_entiers_courts"),
    Connu("instruction", "*.frm", "Cde_Supp_Click", r"^If Erreur Then Exit Sub$", None,
          "no table names the form's rows: Ctrl_Supp, which sets Erreur False first, refuses nothing",
          sans=r"Suppression impossible"),
    Connu("instruction", "*.bas", r"OuiNon%", r"^OuiNon% = False$", None,
          "a Function returns False (0) when nothing is assigned to it"),
    Connu("*", "[gr]expr.frm", "Form_Load", r"^For j% = 0 To Fic\.Database\.TableDefs\.Count - 1$",
          r"^- -> \+$|^last value ",
          "the loop leaves at the table searched, which is always there: its last value is never reached"),
    Connu("borne", "gexpr.frm", "Form_Load", r"^For j% = 0 To Fic\.Database\.TableDefs\.Count - 1$",
          r"^first value 0 \+ 1$",
          "no screen of the project searches the first table: skipping it changes no search",
          quand="premiere_table_sans_recherche"),
    Connu("instruction", "gexpr.frm", "Form_Load", r"^texte1\.Caption = expr\$$", None,
          "the operator chosen next rebuilds the caption (Construit)"),
    # A grid's Mettre à jour and layout.
    Connu("instruction", "*.frm", "Cde_Maj_Click", r'^\w+\.Recordset\("[^"]+"\) = Null$', None,
          "the record is new (AddNew): its fields are Null already; a key part left Null is refused the same "
          "(3058). Not a yes/no's: its new record holds No, and its cell is empty where the base holds Null",
          genres=frozenset({"grid"}), quand="grille_champ_non_oui_non"),
    Connu("instruction", "*.frm", "Form_Load", r"^grille\.ColAlignment\(\d+\) = 0$", None,
          "a grid's column is aligned left (0) by default", quand="grille"),
    Connu("instruction", "*.frm", "Cde_Maj_Click", r"^EnTrans% = False$", None,
          "EnTrans% is the routine's own variable (no Dim), 0 at each call; after CommitTrans nothing the handler "
          "takes can fail (the inputs emptied look nothing up) before On Error Resume Next", quand="grille"),
    Connu("instruction", "*.frm", "Cde_Maj_Click", r"^\w+\.RecordSource = sql\$$", None,
          "the listing of the key (Cherche_) left the Data control on the same query, and nothing changes it "
          "before Mettre à jour", genres=frozenset({"grid"}), quand="grille"),
    Connu("instruction", "*.frm", "Cde_Mod_Click", r"^grille\.Row = Ligne%$", None,
          "the row clicked (grille_Click) left the grid's Row on Ligne%, and nothing moves it before Modifier",
          quand="grille"),
    Connu("instruction", "*.frm", r"Cherche_\w+", r'^buf\$ = buf\$ \+ ""$', None,
          "appending an empty text changes nothing", quand="grille"),
    Connu("garde_null", "*.frm", r"Cherche_\w+", r"^If IsNull\(", None,
          "DoubleTexte$, which the Else calls, writes a Null as an empty text too (IsNumeric(Null) is False)",
          quand="sinon_sans_null"),
    Connu("*", "*.frm", r"Cherche_\w+", r".", r"^(?!field |control |column |table )",
          "a part of the key is never Null: its guard and the empty cell it writes are never reached",
          quand="garde_de_cle"),
    Connu("*", "*.frm", r"Cherche_\w+", r".", r"^(?!field |control |column |table )",
          "a column the listing's query asks equal to a value is never Null in the rows it lists: its guard and "
          "the empty cell it writes are never reached", quand="garde_de_filtre"),
    Connu("litteral", "*.frm", "Form_Load", r"^grille\.ColAlignment\(\d+\) = 0$", None,
          "the column it leaves keeps its default, left (0), and the one it reaches is set again after, or left "
          "already", quand="alignement_sans_effet"),
    Connu("instruction", "*.frm", "Form_Load", r"^grille\.(Row|Col) = 0$", None,
          "a grid's Row and Col are 0 when its form loads", quand="grille"),
    Connu("instruction", "*.frm", "Ctrl_Saisie", r"^trouvé = False$", None,
          "trouvé is the routine's own variable (no Dim), Empty at each call, which = False takes as False: the "
          "first list's check finds it so", quand="premier_de_routine",
          sans=r"\bDim trouvé"),
    Connu("instruction", "*.frm", r"\w+_Validate", r"^PasMaj Action, Save$", None,
          "a grid binds no input to its Data control: Save comes False, and nothing is saved either way",
          quand="grille"),
    Connu("instruction", "*.frm", "grille_Click", r"^On Error Resume Next$", None,
          "rows are listed only once a key is chosen, which opens the inputs: the first takes the focus without "
          "error", genres=frozenset({"grid"}), quand="grille"),
    Connu("*", "*.frm", r"Cherche_\w+", r'^If Len\(Trim\$\(Texte\d+\)\) = 0 then Texte\d+ = "0"$',
          r"^(?!0 -> 1$|= -> (<>|>|>=)$)",
          "the rows of a key are listed only once it is chosen or typed (Len > 0): the guard is never met "
          "(while it reads that key's input)", genres=frozenset({"grid"}), quand="grille_garde_meme_texte"),
    Connu("*", "*.bas", r"DoubleTexte\$|ChiffresDouble\$|ChiffresRelus\$|SqlDouble\$|ReelTexte\$|ChiffresReel\$|SqlReel\$",
          r".", None,
          "no value of the routine's type reaches it: the model has no column of that type, or the project's "
          "report screens write out only their first fields, none of that type", quand="type_jamais_ecrit"),
    Connu("nom", "*.frm", "Ctrl_Saisie", r"^If (texte\d+)\.Visible And \1\.Enabled Then \1\.SetFocus$", None,
          "the key input a message of an empty key names is hidden only on a stored record, whose key is never "
          "empty: whichever input's Visible is read, the one shown is given the focus",
          apres=r"^If (?!texte\d+\.Visible)\w+\.Visible And ", quand="saisie_de_cle_exigee"),
    Connu("garde_null", "*.frm", "Charge_Box", r"^If Not IsNull\(Reference\.Recordset\(0\)\) Then$", None,
          "the report screen lists its table's first field, a part of its key: never Null", quand="tete_de_cle"),
    Connu("litteral", "*.frm", "Charge_Box", r"^If Not IsNull\(Reference\.Recordset\(0\)\) Then$", r"^0 -> 1$",
          "the report screen's list guards its first field against Null: its second, read in its place, is a part "
          "of the key as the first is, never Null either", quand="deux_premieres_de_cle"),
    Connu("garde_null", "*.bas", r"DoubleTexte\$|ReelTexte\$", r'^(Double|Reel)Texte\$ = "" & Valeur$', None,
          "called by ValeurTexte$ alone, which hands it a Double or a Real, never a Null (a Null takes its Case "
          "Else)", quand="appelee_par_valeur_texte_seule"),
    # The report control reads its properties when Action is set.
    Connu("ordre", "*.frm", r"Edition|Commande\d_Click", r"^report\.WindowTitle = ",
          r"moved after 'report\.SelectionFormula = ",
          "the report tool reads its properties when Action is set: their order before it makes no difference"),
    # A bound typed: its caret at its end, before or after the copy to the
    # other bound, whose own Change touches only itself.
    Connu("ordre", "*.frm", "Texte1_Change", r"^texte1\.SelStart = ", r"moved after 'texte2\.Text = texte1\.Text'$",
          "Texte2_Change, which the copy fires, changes texte2 alone: texte1's caret ends at its end either way",
          sans=r"Sub Texte2_Change \(\)\r\n(?:(?!End Sub)[^\r\n]*\r\n)*?[^\r\n]*texte1", avec=r"Sub Texte2_Change"),
    Connu("evenement", "*.frm", r"\w+", r"^Sub \w+ ?(\(\))?$", None,
          "an empty handler: whatever event it answers, it does nothing", suivante=r"^End Sub$"),
    # Errors that cannot arise where they are trapped.
    Connu("instruction", "*.frm", r"Cde_\w+_Click", r"^On Error Resume Next$", None,
          "the focus goes to the first field left open, which shows and is enabled: SetFocus raises nothing",
          suivante=r"^\w+\.SetFocus$"),
    Connu("instruction", "*.frm", r"Cde_Quit_Click", r"^On Error Resume Next$", None,
          "Unload raises nothing there: the Data control's Validate (PasMaj) saves nothing on Unload"),
    Connu("instruction", "*.bas", r"SqlTexte\$", r'^R\$ = ""$', None,
          "R$ is the function's own variable (Dim), empty at each call"),
    # Null guards where no Null comes.
    Connu("garde_null", "*.bas", r"SqlTexte\$", r'^T\$ = "" & Valeur$', None,
          "SqlTexte$ is given texts only (an input's Text, a part of a key handed over), never Null"),
    Connu("garde_null", "*.bas", r"OuiNon%|SqlBooleen\$", r'Trim\$\("" & Valeur\)', None,
          "SqlBooleen$ and OuiNon% are given a check box's Value or a part of a key handed over, never Null"),
    # The Real and Double routines: what their callers never meet.
    Connu("instruction", "*.bas", r"Chiffres(Reel|Double|Relus)\$", r'^Chiffres(Reel|Double|Relus)\$ = ""$', None,
          "a String Function returns \"\" when nothing is assigned to it"),
    Connu("instruction", "*.bas", r"Chiffres(Reel|Double)\$", r"^If IsNumeric\(Valeur\) = False Then Exit Function$",
          None, "CSng or CDbl of what is no number raises 13, which the On Error set just before sends to the end, "
          "returning \"\" alike"),
    Connu("instruction", "*.bas", r"Chiffres(Reel|Double)\$", r'^(E\$ = ""|X% = 0|Signe\$ = "")$', None,
          "the routine's own variable (Dim), empty or 0 at each call"),
    Connu("instruction", "*.bas", r"Chiffres(Reel|Double|Relus)\$", r"^Resume Fin(Reel|Double|Relus)$", None,
          "End Function, which follows, ends the handling of the error and returns what the function holds, as "
          "the Exit Function after the label does"),
    Connu("instruction", "*.bas", r"ChiffresDouble\$", r"^On Error GoTo PasDouble$", None,
          "a number IsNumeric takes raises no error in ChiffresDouble$: its sums stay within a Double, and "
          "ChiffresRelus$ traps its own"),
    Connu("instruction", "*.bas", r"ChiffresDouble\$", r"^Exit Function$", None,
          "after FinDouble, reached only by the Resume of an error that never comes (a pass always finds digits "
          "that read back, and none raises an error)", suivante=r"^PasDouble:$"),
    Connu("instruction", "*.bas", r"ChiffresDouble\$", r"^Exit Function$", None,
          "the second pass, once the first found digits, finds none with the exponent the first shifted, and "
          "changes nothing", quand="dans_boucle"),
    Connu("litteral", "*.bas", r"Chiffres(Reel|Double)\$", r"^If P% > 0 Then$", r"^0 -> 1$",
          "Str$ writes no number beginning with its exponent's E; one beginning with its point (.3) read without "
          "the point cut is scaled by ten from .3 instead, to the same digits and exponent",
          suivante=r"^(E\$ = |X% = X% - Len\(T\$\) \+ P%$)"),
    Connu("instruction", "*.bas", r"ChiffresReel\$", r"^On Error GoTo PasReel$", None,
          "no form calls it, nor SqlReel$ or ReelTexte$: it takes only the Singles ValeurTexte$ hands ReelTexte$, "
          "on which none of its statements fails", quand="reels_de_la_base_seuls"),
    Connu("*", "*.bas", r"ChiffresReel\$", r"^T\$ = Left\$\(T\$, P% - 1\)$", None,
          "the loop leaves by the ninth digit at the latest, and Val stops at an E: a character more or fewer at "
          "the end of Str$'s 15 digits, or the exponent left after them, changes no digit it reads"),
    Connu("comparaison", "*.bas", r"ChiffresReel\$", r"^If L% < P% Then$", r"^< -> <=$",
          "at the point itself the prefix is the one before it, tried already"),
    Connu("comparaison", "*.bas", r"ChiffresReel\$", r"^If D < 0 Then U = -U$", r"^< -> <=$",
          "a prefix of 0 (a sign alone, or the 0 before the point) rounded towards the sign instead finds only a "
          "text the next prefix finds too"),
    Connu("comparaison", "*.bas", r"ChiffresReel\$", r"^If Abs\(Val\(Str\$\(D \+ U\) \+ E\$\)\) <= 3\.402823466E\+38 Then$",
          r"^<= -> <$", "a prefix rounded up has 9 digits at most: never the 10 of 3.402823466E+38"),
    Connu("comparaison", "*.bas", r"ChiffresDouble\$", r"^If A > 1\.79769313486231E\+308 Then ", r"^> -> >=$",
          "Str$ of 1.79769313486231E+308 is that very text"),
    Connu("comparaison", "*.bas", r"ChiffresDouble\$", r"^Do While S < 1E\+14$", r"^< -> <=$",
          "S, Str$'s 15 digits, is 1E+14 only when they are a 1 and zeros, which scaled once more give the same "
          "digits with the exponent one lower"),
    Connu("borne", "*.bas", r"ChiffresDouble\$", r"^For L% = 1 To 2$", r"^(first value 1 - 1|last value 2 \+ 1)$",
          "15 digits (L% = 0) never read back once Str$'s, the nearest, did not; 17 always do: L% = 3 never comes"),
    Connu("arithmetique", "*.bas", r"ChiffresDouble\$", r"^J = Int\(", r"^\+ -> -$",
          "the estimate one lower: a candidate of the run of those that read back is still found around it, and "
          "the run is extended to its ends, whose middle is kept"),
    Connu("borne", "*.bas", r"ChiffresDouble\$", r"^For K% = 0 To 6$", r"^(first value 0 - 1|last value 6 \+ 1)$",
          "a candidate more around the estimate: the run found is extended to its ends the same"),
    Connu("arithmetique", "*.bas", r"ChiffresDouble\$", r"^J1 = J \+ ", r"^(\+ -> -|\* -> /|Mod -> \\)$",
          "the candidates tried around the estimate in another order or step: one of the run of those that read "
          "back is found within the first two, and the run is extended to its ends the same",
          apres=r"^(?!.*\b2 / \(K% Mod 2\))"),
    Connu("litteral", "*.bas", r"ChiffresDouble\$", r"^J1 = J \+ ", None,
          "the candidates tried around the estimate in another order or step: one of the run of those that read "
          "back is found within the first two, and the run is extended to its ends the same",
          apres=r"\(K% \+ 0\)|\\ 3\)"),
    Connu("*", "*.bas", r"ChiffresDouble\$", r"^If K% <= 6 Then$", r"^(<= -> <|6 -> 5)$",
          "a candidate of the run is found within the first two tried: K% never reaches 6"),
    Connu("*", "*.bas", r"ChiffresDouble\$", r'^(Do While Right\$\(C\$, 1\) = "0"|C\$ = Left\$\(C\$, Len\(C\$\) - 1\)'
          r"|X% = X% \+ 1)$", r"^(?!= -> <>$)",
          "the middle of the run never ends with 0: it would be a text of fewer digits, found by the pass before"),
    Connu("*", "*.bas", r"ChiffresDouble\$", r'^If P% < 0 Then T\$ = T\$ \+ "-" Else T\$ = T\$ \+ "\+"$', r"^(< -> <=|0 -> 1)$",
          "an exponent of 0 is never written: Str$ writes a number from 1 to 10 without one"),
    Connu("instruction", "*.bas", r"ChiffresDouble\$", r"^ChiffresDouble\$ = Signe\$ \+ T\$$", None,
          "Str$'s 15 digits read back: without them ChiffresDouble$ gives \"\", and DoubleTexte$, its only caller "
          "there, then writes CStr's, the same 15 digits as it writes them", suivante=r"^Exit Function$",
          quand="apres_chiffres_de_str_relus"),
    Connu("*", "*.bas", r"ChiffresRelus\$", r'^(Q = Int\(J / 10 \^ L%\)$|C\$ = Format\$\(S \+ Q, "0"\) )',
          r'^(10 -> (9|11)|"0" -> "")$',
          "the carry into Str$'s digits of a candidate: one of the run is always found without it, and the text "
          "a candidate writes is read back by Val before it is kept", apres=r"^(Q = |(?!.* (9|11) \^ L%))"),
    Connu("instruction", "*.bas", r"(Reel|Double)Texte\$", r'^(Reel|Double)Texte\$ = "" & Valeur$', None,
          "it is given a Real or Double field's value: a number, whose digits it writes, or Null, which \"\" & "
          "writes as \"\", the function's own default"),
    Connu("*", "*.bas", r"DoubleTexte\$", r"^If P% > 0 Then T\$ = Left\$\(T\$, P% - 1\) ", r"^(> -> >=|0 -> 1)$",
          "ChiffresDouble$'s digits of more than 15 always hold their point after their first character"),
    Connu("instruction", "*.bas", r"NombreValide%", r"^NombreValide% = False$", None,
          "a Function returns False (0) when nothing is assigned to it"),
    Connu("instruction", "*.bas", r"NombreValide%", r"^If IsNumeric\(Valeur\) = False Then Exit Function$", None,
          "every caller tests IsNumeric first and says its own message; a text no number would make CDbl fail "
          "(13), which HorsColonne turns into the same False"),
    Connu("instruction", "*.bas", r"NombreValide%", r"^(On Error GoTo HorsColonne|Resume FinNombre)$", None,
          "CDbl converts every text IsNumeric takes (a number beyond a Double is no number to IsNumeric): "
          "HorsColonne is never reached"),
    Connu("*", "*.bas", r"OuiNon%|SqlBooleen\$", r'^(OuiNon% = True|SqlBooleen\$ = "Null"|Exit Function)$', None,
          "a single-record screen hands them only a check box's Value (a number, or a 3-D box's Boolean, which "
          "IsNumeric takes): the branch of a text that says yes, or of one that says neither, is never taken",
          genres=frozenset({"form", "3-D form"})),
    Connu("*", "*.bas", r"ValeurTexte\$", r"^(Case \d+|ValeurTexte\$ = (Reel|Double)Texte\$\(Valeur\))$", None,
          "no column of the model is of the types the line concerns: no value written out takes that branch, "
          "nor the one the mutant makes (unless a Case before takes it)", quand="valeur_texte_sans_type"),
    Connu("garde_null", "*.bas", r"ValeurTexte\$", r'^ValeurTexte\$ = "" & Valeur$', None,
          "no Null reaches it there: the export writes a Null field as a blank before it calls it, and a report "
          "lists its table's first column, a part of its key", genres=frozenset({"query", "report"})),
    Connu("instruction", "*.bas", r"NomSql\$", r"^Exit Function$", None,
          "the loop left open sets the same bracketed name again on each later character, and the list's test "
          "after it sets it once more"),
    Connu("*", "*.bas", r"NomSql\$", r'^(M\$ = M\$ \+ "|M\$ = " "$)', None,
          "no column of the model is named by a word Jet reserves among those the line concerns: the search "
          "dialog's criterion names the column the same to Jet bare or between brackets (only Access's own "
          "words, such as Name or Type, lose the brackets shown in the criterion)",
          quand="mots_sql_sans_colonne_reservee"),
    Connu("litteral", "*.bas", r"NomSql\$", r'^If InStr\(M\$, " " \+ UCase\$\(Nom\) \+ " "\) > 0 Then ', r"^0 -> 1$",
          "the list begins with a blank: a word is never found at its first character"),
    Connu("instruction", "*.bas", r"NomSql\$", r'^If InStr\(M\$, " " \+ UCase\$\(Nom\) \+ " "\) > 0 Then ', None,
          "no column of the model is named by a word Jet reserves: the search dialog's criterion names each the "
          "same to Jet bare or between brackets", quand="sans_colonne_reservee"),
    Connu("*", "*.bas", r"NomSql\$", r'^(For I% = 1 To Len\(Nom\)|If Not \(C\$ Like |NomSql\$ = "\[" \+ Nom)', None,
          "every column of the model is named by letters and digits, a letter first: Jet reads each alike bare "
          "or between brackets, and a name typed in the dialog that names no column is refused either way "
          "(a loop from 0 is no such change: Mid$ refuses a start of 0)",
          quand="noms_simples", apres=r"^(?!For I% = 1 - 1 To )"),
    Connu("*", "rexpr.frm", "Form_Load",
          r'^(If Left\$\(Champ\$, 1\) = "\[" Then|If NomSql\$\(Mid\$\(Champ\$, 2, |Dep% = InStr\(Mot\$, "\] "\) \+ 1)', None,
          "no column of the model is one NomSql$ brackets: no condition read back names a field between brackets",
          quand="sans_nom_entre_crochets"),
    Connu("comparaison", "gexpr.frm", "Form_Load", r"^If j% < Fic\.Database\.TableDefs\.Count Then$", r"^< -> <=$",
          "the loop before leaves at the table searched, which is always there: j% never reaches the count"),
    Connu("litteral", "*.frm", "", r"^MaxLength\s*=", None,
          "a hidden input that only code fills, from the list beside it of values of its column's width: one "
          "more character cuts none of them", quand="saisie_cachee_plus_un"),
    Connu("instruction", "*.frm", r"Cde_(Actu|Rech)_Click", r"^Texte\d+\.Enabled = False$", None,
          "the Refresh that comes after fires Validate, which disables the same key check box",
          avec=r"_Validate \(Action As Integer, Save As Integer\)\r\n    If Action <> 5 Then\r\n"
               r"(?:        .*\r\n)*?        Texte\d+\.Enabled = False"),
    Connu("instruction", "*.frm", r"Ref_\w+", r"^Fleche$", None,
          "the next list's lookup, which Form_Activate calls after it, shows the hourglass again and ends on the "
          "arrow", quand="liste_suivie"),
    # The slips of a VB programmer that change nothing a user sees.
    Connu("ordre", "*.frm", r"[Tt]exte\d+_Change", r"^texte\d+\.Text = UCase\$\(Trim\$\(texte\d+\.Text\)\)$", None,
          "the Text set fires Change again, which sets SelStart at the end after it either way"),
    Connu("nom", "*.frm", "Form_Load", r"^Texte1\.text = Param$", None,
          "nothing of the project sets Param: the report screen opens from its menu only, Param empty as both "
          "bounds", quand="param_jamais_donne"),
    Connu("evenement", "gexpr.frm", "Form_Load", r"^Sub Form_Load \(\)$", r"Form_Activate$",
          "the search dialog is shown modally once per search: Activate follows Load before any user action, "
          "and no other form becomes active while it shows"),
    Connu("ordre", "*.frm", r"Form_Load|Dim_Cols", r"^grille\.Col(Alignment|Width)\(\d+\) = ", None,
          "ColAlignment and ColWidth name their column: set before or after another property of the grid alike"),
    Connu("ordre", "*.frm", r"Form_Load|Dim_Cols", r"^grille\.", None,
          "ColAlignment and ColWidth name their column: set before or after another property of the grid alike",
          suivante=r"^grille\.Col(Alignment|Width)\(\d+\) = "),
    Connu("ordre", "*.frm", r"Form_Load|Ref_\w+", r"^\w+\.(DatabaseName|Connect|RecordSource) = ", None,
          "properties of a Data control read at its next Refresh: set in either order before it",
          suivante=r"^\w+\.(DatabaseName|Connect|RecordSource) = "),
    Connu("ordre", "*.frm", r"M1[12]_Click", r"^dial\.\w+ = ", None,
          "the common dialog's properties are read when Action shows the box: set in either order before it",
          suivante=r"^dial\.(?!Action\b)\w+ = "),
    Connu("nom", "*.frm", "Ctrl_Saisie", r"^If texte\d+\.Visible And texte\d+\.Enabled Then texte\d+\.SetFocus$", None,
          "the inputs of a key's parts show and are enabled together: one's state is the other's",
          quand="entrees_de_cle"),
    Connu("*", "*.frm", r"Cde_(Maj|Aband)_Click", r"^(\w+\.(Enabled|Visible|text|caption) = |Init_val$)", None,
          "a slave grid closes right after (Cde_Quit_Click, the routine's last call): what the form shows then is "
          "seen by nobody (the loop emptying its grid is no such line: changed, it fails or never ends)",
          quand="esclave_ferme"),
    Connu("ordre", "gexpr.frm", "Form_Load", r'^operande\.AddItem "Between"$', None,
          "the first item the list's Text is given is \"=\" whether the last is added before or after"),
    Connu("nom", "*.frm", r"Ref_\w+", r"^References\.DatabaseName = DBName\$$", None,
          "every Data control of the form is given the same base: the one named instead holds it already, and "
          "References holds it from Form_Load"),
    Connu("nom", "*.frm", "Form_Load", r"^References\.DatabaseName = DBName\$$", None,
          "every Data control of the form is given the same base: the one named instead holds it already, and "
          "References is given it by each lookup, which Form_Activate calls before the user can act",
          avec=r"Sub Form_Activate \(\)\s*\n\s*Ref_\w+\s*\n"),
    Connu("*", "*.frm", "Form_Load", r"^References\.DatabaseName = DBName\$$", None,
          "the form looks no row up (its table refers to none): nothing reads the lookups' Data control, to which "
          "Form_Load gives its base and nothing else",
          sans=r'References\.(?!DatabaseName = DBName\$\r\n|Connect = Connect\$\r\n)|"References"'),
    Connu("nom", "*.frm", r"Cde_(Actu|Rech)_Click", r"^(clef0|Clef0_\d+|Etiquette\d+)\.Visible = True$", None,
          "the Refresh that comes after fires Validate, which shows the key's labels the same way, and the label "
          "named instead shows already"),
    Connu("nom", "*.frm", "", r'^DataField\s*=', None,
          "a key's label, whose caption Reposition sets from the key's input after the Data control fills it",
          quand="libelle_de_cle"),
    Connu("nom", "*.frm", "", r'^RecordSource\s*=', None,
          "a Data control whose RecordSource the code sets before each of its Refresh: the description's is never "
          "read", quand="source_posee"),
    # The query screens.
    Connu("*", "*.frm", "FicSauvé", r"^FicSauvé = [067]$", None,
          "the callers of FicSauvé read only whether it is 2 (Annuler): the other answers, or none (0), go alike"),
    Connu("instruction", "*.frm", "Commande1_Click", r"^Kill Fichier\$$", None,
          "the Open For Output that follows empties the file whether Kill removed it or not",
          quand="ecran_requete"),
    Connu("instruction", "*.frm", r"FicEnregistrer|Items_Fichier|Titres", r'^buf\$ = ""$', None,
          "buf$ is the routine's own variable, new and empty at each call", quand="ecran_requete"),
    Connu("instruction", "*.frm", "Form_Load", r"^\w+\.Refresh$", None,
          "nothing reads the query screen's Data control before the export, which sets its RecordSource and "
          "refreshes it (Select_Fichier)", avec=r"Sub Select_Fichier \(\)"),
    Connu("instruction", "*.frm", "Form_Unload", r"^Sauvé = True$", None,
          "the screen unloads right after, and its Form_Load sets Sauvé True when it is loaded again",
          quand="ecran_requete"),
    Connu("instruction", "rexpr.frm", "Commande3_Click", r"^(Sel|Expr)\$ = ", None,
          "Garder leaves the dialog open, and nothing else it offers reads Expr$ or Sel$ before Chercher or "
          "Effacer sets them (Sel$ still holds the condition the dialog opened with)"),
    Connu("instruction", "rexpr.frm", "Form_Load", r"^If Dep% = 0 Then Exit For$", None,
          "the condition read back is one Construit wrote: a field and an operator are each followed by one "
          "blank, never by the end of the text or a second blank; a value too (the text ends with one), and an "
          "empty value read as empty or left out leaves the row empty alike",
          suivante=r"^(Operande|Valeur|Val1|Val3)\(j%\)\.Text = "),
    Connu("instruction", "rexpr.frm", "Form_Load", r"^texte1\.Caption = OldExpr\$$", None,
          "the rows read back fire Construit as each is set, which writes the condition they were read from again"),
    Connu("*", "rexpr.frm", "Form_Load", r"^For t% = 0 To Fic\.Database\.TableDefs\.Count - 1$",
          r"^- -> \+$|^last value .*\+ 1$",
          "the loop leaves at the table searched, which is always there: its last value is never reached"),
    Connu("litteral", "*.bas", "Cherche_Xlm", r'^dep% = InStr\(1, UCase\$\(macro\$\),\s*"\.XLS"\)$', r"^1 -> 2$",
          "the file's name starts with its folder: \".XLS\" is never its first character"),
    Connu("litteral", "*.frm", r"(MDI)?Form_Activate", r"String\$\(255, 0\)", r"^0 -> 1$",
          "GetPrivateProfileString ends the value it writes with Chr$(0): what the buffer held before is not read"),
    Connu("instruction", "*.frm", "Form_Load", r"^Texte1\.text = Param$", None,
          "nothing of the project sets Param: the report screen opens from its menu only, Param empty as Texte1",
          quand="param_jamais_donne"),
    Connu("instruction", "*.frm", r"M1[12]_Click", r"^Exit Sub$", None,
          "the handler after it only closes file #1, which nothing holds open there, and shows the arrow again",
          suivante=r"^Fin(Ouvrir|Enregistrer):$"),
    Connu("instruction", "*.frm", "Commande1_Click", r"^Err = 0$", None,
          "the On Error Resume Next just before sets Err to 0 already", quand="ecran_requete"),
    Connu("instruction", "*.bas", "Cherche_Xlm", r"^Resume FinMacro$", None,
          "End Sub, which follows, ends the handling of the error as the Exit Sub after FinMacro does"),
    Connu("instruction", "*.frm", r"Form_Load|Ref_\w+", r"^References\.DatabaseName = DBName\$$", None,
          "the lookups' Data control is given the same base in Form_Load and again in each list's lookup (Ref_), "
          "which Form_Activate calls before any user action; nothing reads it in between nor changes it after",
          avec=r"(?s)^(?=.*Sub Form_Load \(\)\r\n(?:    [^\r\n]*\r\n)*?    References\.DatabaseName = DBName\$\r\n)"
               r"(?=.*Sub Ref_\w+ \(\)\r\n(?:    [^\r\n]*\r\n)*?    References\.DatabaseName = DBName\$\r\n)"),
]

# Survivors that a story or a behaviour of the interpreter still to come
# will catch, named in the reason. A sample leaves them to the whole run,
# which says when every mutant of a row is caught: the row may go.
ATTENDUS = [
    Connu("litteral", "*.frm", "Form_Load", r"^\w+\.(Height|Width|Top|Left) = \d+$", None,
          "interpreter: a form's size and place on the screen are not laid out (the look of the forms, left out)"),
    Connu("garde_null", "*.bas", r"DoubleTexte\$", r'^DoubleTexte\$ = "" & Valeur$', None,
          "stories: a Double field stored Null shown on a master's record (the stories of Null fields run on "
          "single-record forms that call no slave)", genres=frozenset({"master and slave"})),
    Connu("litteral", "*.frm", "Dim_Cols", r"^grille\.ColWidth\(\d+\) = ", None,
          "interpreter: a grid's column widths are not laid out (the look of the forms, left out): a column left "
          "at its default width would show it"),
    # The invariants every model has (the stories that check what else a
    # change moved are still to come).
    Connu("position", "*.frm", r"Enchaine", r"^\w+\.Recordset\.Bookmark = \w+\.Recordset\.LastModified$",
          r"-> \w+\.Recordset\.MoveLast$",
          "stories: a new record stored by the call to another form, first in its key's order, shown (Jet 3 "
          "places it there, where MoveLast finds another; Valider's own is caught)"),
    Connu("position", "*.frm", r"Cde_\w+_Click|Enchaine", r"^\w+\.(Refresh|Recordset\.\w+( = .*)?)$", None,
          "stories: the screen after Valider, Supprimer, Nouveau or Annuler shows the record the program means "
          "(another record shown, the same rows stored)"),
    # What the interpreter does not observe.
    Connu("instruction", "*", ".*", r"^Sablier$", None,
          "interpreter: the pointer a user sees while a routine runs is not recorded, only the one it ends on "
          "(a story would see the hourglass while a list is looked up, a record saved or a query exported)"),
    Connu("*", "*.bas", "Sablier", r".", None,
          "interpreter: the pointer a user sees while a routine runs is not recorded, only the one it ends on"),
    Connu("instruction", "*.frm", "M12_Click", r"^(Close #1|Fleche)$", None,
          "interpreter: a save that fails once its file is open (a full disk, a file another program locks) "
          "leaves it open and the hourglass shown; the interpreter makes no file fail to write, so only the "
          "cancelled box, which comes before both, reaches the handler", quand="gestion_erreur"),
    Connu("*", "*.frm", ".*", r"^\w+\.Connect = Connect\$$", None,
          "interpreter: a Data control's Connect is not followed (an .ini naming another Connect, a dBase or "
          "Paradox base, would show it: the generation writes an empty one)"),
    Connu("litteral", "*.frm", "(MDI)?Form_Activate", r"String\$\(255, 0\)", r"^255 -> 25[46]$",
          "stories: a value of the .ini as long as the buffer (a base's path of 254 characters), which a buffer "
          "of 255 reads whole and one of 254 cuts"),
    # The interpreter.
    Connu("*", "*.frm", "MDIForm_Activate", r".", None,
          "interpreter and stories: the Connect the .ini gives (empty, as its setup writes it) reaches the Data "
          "controls, whose Connect the interpreter does not follow; no story starts the spreadsheet it names; a "
          "key read twice (DataBase, a buffer of 255) reads the same whichever read comes first"),
    Connu("*", "*.frm", r"MO_Click", r".", None,
          "interpreter and stories: the window menu of the start form (cascade, tile, icons) lays no window out"),
    Connu("litteral", "*.frm", "", r"^MaxLength\s*=", None,
          "interpreter: a number's masked input shows its field through its format (-32 768), the longest text "
          "its MaxLength holds; the interpreter leaves formats out", quand="saisie_masquee"),
    Connu("*", "*.frm", r"Ref_\w+", r"^(SavBox\$ = Box\d+|Box\d+ = SavBox\$)$", r"^(?!control )",
          "interpreter: Activate comes again when a form becomes active again, refilling its lists, which must "
          "keep the value chosen; the interpreter fires it once, on a list still empty"),
    Connu("instruction", "*.frm", r"Cherche_Code\d+", r'^If Len\(Trim\$\(Texte\d+\)\) = 0 then Texte\d+ = ("0"|" ")',
          None, "stories: an input of a reference emptied shows 0 (a number) or a blank (a text)"),
    Connu("litteral", "*.frm", "", r"^MaxLength\s*=", None,
          "stories: a Currency's longest text (its sign, 15 digits and 4 decimals, 21 characters) typed and shown "
          "again, and one character more; NombreValide% takes no Currency beyond 922337203685477 and a Double "
          "holds no 4th decimal of a number that large, so the story needs a Currency kept as Jet keeps it",
          quand="saisie_monnaie"),
    Connu("litteral", "*.frm", "", r"^MaxLength\s*=", None,
          "stories: the fields a transaction adds to its table's (a text of 10, a yes/no, an Integer)",
          quand="champ_ajoute"),
    Connu("*", "*.frm", r"Form_Load|Commande1_Click",
          r"^\w+\.(Top|Left|Height|Width) = \d+$|^report\.Window(Top|Left|Height|Width) = \d+$", None,
          "interpreter: where a report screen and its preview window show, and their size (the look of the forms, "
          "left out)", quand="ecran_edition"),
    Connu("*", "*.frm", "Edition", r"^On Error GoTo RepErr$|^MsgBox Error\$, 16$|^Resume FinRep$", None,
          "interpreter: the report tool's errors (a report file it cannot read) and VB's texts of them, in French "
          "on the users' Windows", quand="ecran_edition"),
    # Stories over every screen of a kind.
    Connu("format", "*.bas", r"ChiffresDouble\$", r'^T\$ = T\$ \+ Format\$\(Abs\(P%\), "00"\)$', None,
          "stories: a grid's Doubles of each number of digits and exponent (the story of Doubles of every form runs "
          "on single-record forms; an export or a report writes a Double of 16 or 17 digits with an exponent of "
          "one digit nowhere)", genres=frozenset({"grid", "master and slave", "query", "report"})),
    Connu("*", "*.bas", r"ChiffresDouble\$", r"^(Do While ChiffresRelus\$\(S, J[12] [-+] 1|J[12] = J[12] [-+] 1$)", None,
          "stories: which of the texts of the fewest digits that read back as a Double is shown (the program "
          "shows the middle of their run; the stories take any of them)"),
    # What the grid stories do not see yet.
    Connu("*", "*.frm", "grille_Click",
          r"^grille\.(HighLight|SelStartRow|SelEndRow|SelStartCol|SelEndCol|Row) = |^If grille\.SelStartRow = 0 ",
          None, "interpreter: a grid's selection (the row highlighted) is not drawn, and no story clicks its header "
          "row", quand="grille"),
    Connu("*", "*.frm", "Form_Load", r"^\w+\.Height = \d+$", None,
          "stories: a grid screen's height on opening (5000 twips, 4980 designed)", quand="grille"),
    Connu("*", "*.frm", r"Cherche_Code\d+", r".", None,
          "stories: the labels of a grid's references as a row is typed, clicked, abandoned, stored", quand="grille"),
    Connu("instruction", "*.frm", r"Box\d+_Click|Texte\d+_Change|Cde_\w+_Click|grille_Click|Cherche_\w+",
          r'^(\w+\.caption = ""|Cherche_Code\d+)$', None,
          "stories: the labels of a grid's references as a row is typed, clicked, abandoned, stored", quand="grille"),
    Connu("instruction", "*.frm", r"Box\d+_Click", r"^Texte\d+\.text = Box\d+$", None,
          "stories: the labels of a grid's references as a row is typed, clicked, abandoned, stored (a list's "
          "choice reaches its input for the label's lookup; Ajouter and Modifier copy it again)", quand="grille"),
    Connu("*", "*.frm", r"Ref_\w+", r"^(SavBox\$ = Box\d+|Box\d+ = SavBox\$|Fleche|Sablier)$", None,
          "interpreter: Activate comes again when a form becomes active again, refilling its lists and keeping "
          "their text; the interpreter fires it once", quand="grille"),
    Connu("instruction", "*.frm", "Ctrl_Saisie", r"^Exit Sub$", None,
          "stories: every field of a grid wrong at once, each message in turn as the fields are mended",
          quand="grille"),
    Connu("transaction", "*.frm", "Cde_Maj_Click", r"^CommitTrans$", None,
          "interpreter: a transaction left open is rolled back when the program ends; the stories read the base "
          "through the program's own connection, which sees its rows", quand="grille"),
    Connu("*", "*.frm", r"grille_Click|Cde_Mod_Click|Cde_Maj_Click", r"^grille\.Col = \d+$", None,
          "stories: two references of one type hold the same value in every row a story types (the rows they "
          "name are of one rank)", quand="grille"),
    Connu("*", "*.frm", r"Cherche_\w+", r'^If Len\(Trim\$\(Texte\d+\)\) = 0 then', r"^0 -> 1$",
          "stories: a grid's key of one character", quand="grille"),
    Connu("litteral", "*.frm", r"Texte\d+_Change", r"^If Len\(Trim\$\(Texte\d+\)\) > 0 Then$", None,
          "stories: a grid's key of one character", quand="grille"),
    Connu("*", "*.frm", "Ctrl_Saisie", r".", None,
          "stories: a grid's key at each extreme of its column, the first and last items of each list, a "
          "reference of several columns broken where each column is a list or the key", quand="grille"),
    Connu("instruction", "*.frm", r"Texte\d+_Change", r"^Box\d+\.text = Texte\d+$", None,
          "stories: the key's list, which only its own Click and Ctrl_Saisie write the hidden input of, read "
          "after every action", quand="grille"),
    Connu("litteral", "*.frm", r"Cde_Aband_Click|Cde_Maj_Click|Cherche_\w+", r"^grille\.RemoveItem 2$", r"^2 -> 1$",
          "interpreter: whether a row's height goes with it when RemoveItem takes the empty first line (the last "
          "row left then in its place, 1 twip high, or shown)", quand="grille"),
    Connu("*", "*.frm", r"Commande1_Click|Curseur|Cherche_Fichier",
          r"^(Forme|Message)\.Visible = True$|^Message\.Width = |^Curseur$|^Refresh$|^If Message\.Width >= ", None,
          "interpreter and stories: the progress an export shows while it runs (the frame, the bar growing at each "
          "row, the repaints); a story sees the screen between its actions only", quand="ecran_requete"),
    Connu("*", "*.frm", "Commande1_Click", r".", None,
          "interpreter: an export that fails says VB's error text, in French on the users' Windows; the "
          "interpreter's texts are English", avec=r"Sub SelExp_Click \(\)", quand="gestion_erreur"),
    Connu("*", "*.frm", r"ListeRep_(KeyPress|Change)|\w+_(GotFocus|LostFocus)", r".", None,
          "interpreter and stories: no key but a typed text reaches a control (Entrée in the folder list), no "
          "GotFocus or LostFocus fires, and no story moves to another folder in the folder list"),
    Connu("instruction", "*.frm", "Commande1_Click", r"^On Error GoTo ErrExport$", None,
          "interpreter: an export that fails says VB's error text, in French on the users' Windows; the "
          "interpreter's texts are English"),
    Connu("litteral", "*.frm", "Commande1_Click", r'MsgBox\(msg\$, 52, "Contrôle fichier"\)', r"^52 -> 51$",
          "interpreter: the buttons a message shows are not handed to the stories: an Annuler added to Oui and "
          "Non takes the same answers"),
    Connu("instruction", "*.frm", "Form_Load", r"^ListeFic\.Pattern = Extension\$$", None,
          "stories: an .ini naming other files of the spreadsheet than the file list's own pattern (the start form "
          "reads the .ini before any story acts)"),
    Connu("*", "*.bas", r"NomSql\$", r".", None,
          "stories: a column named by each word of Jet SQL's reserved words (the models name a few), or by "
          "characters other than letters and digits, in a condition read back by the dialog"),
    Connu("*", "rexpr.frm", "Operande_Change",
          r"^Val1\(Index\)\.(Text|Visible) = |^If Not Valeur\(Index\)\.Visible |^Charge_Valeur Index$",
          None, "stories: an operator changed from Between to another and back in the condition dialog"),
    Connu("borne", "rexpr.frm", "Form_Load", r"^For t% = 0 To Fic\.Database\.TableDefs\.Count - 1$", r"^last value ",
          "stories: a query screen over the table the base lists last, to tell the loop's last table from the "
          "one before (past it, the loop leaves at the table it finds)"),
]


def equivalent(m, projet):
    """The row that lists the mutant `m` of `projet` (its kind, `genre`, and
    its files' texts, `texte(name)`) as equivalent, or None."""
    return next((c for c in EQUIVALENTS if c.couvre(m, projet)), None)


def attendu(m, projet):
    return next((c for c in ATTENDUS if c.couvre(m, projet)), None)
