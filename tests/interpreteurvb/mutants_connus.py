# The mutants mutants.py does not count as missed: those equivalent to the
# generated program (no user can tell them from it), each with why, and
# those that wait for a story still to be written. Each row names its
# mutants by their operator ("*" for any), a pattern of their file's name,
# a pattern of their routine (None for any), a pattern the generated
# line's text matches (searched, blanks at its ends left out) and, when
# only some changes of that line are meant, a pattern of the change; so a
# row outlives a regeneration that moves the line. A row may also ask for
# the next line of code, the transaction kinds, a pattern the file holds
# or lacks, or a question the project answers of the mutant (mutants.py,
# Projet: code nothing reaches, a 3-D form, a grid...).

import fnmatch
import re
from dataclasses import dataclass


@dataclass(frozen=True)
class Connu:
    operateur: str
    fichiers: str
    routine: str | None
    texte: str
    changement: str | None
    pourquoi: str
    suivante: str | None = None  # a pattern of the next line of code
    genres: frozenset | None = None  # the transaction kinds it holds in, None for all
    sans: str | None = None  # a pattern the file's text does not match
    avec: str | None = None  # a pattern the file's text matches
    quand: str | None = None  # a question the project answers of the mutant (Projet.morte)

    def couvre(self, m, projet):
        return (self.operateur in ("*", m.operateur) and fnmatch.fnmatch(m.fichier.lower(), self.fichiers.lower())
                and (self.routine is None or re.fullmatch(self.routine, m.routine, re.I) is not None)
                and re.search(self.texte, m.avant.strip()) is not None
                and (self.changement is None or re.search(self.changement, m.quoi) is not None)
                and (self.suivante is None or re.search(self.suivante, m.suivante) is not None)
                and (self.genres is None or projet.genre in self.genres)
                and (self.sans is None or re.search(self.sans, projet.texte(m.fichier)) is None)
                and (self.avec is None or re.search(self.avec, projet.texte(m.fichier)) is not None)
                and (self.quand is None or getattr(projet, self.quand)(m)))


EQUIVALENTS = [
    # Code no event of the project reaches: a form nothing shows (the query
    # dialog beside no query screen, the search dialog beside no
    # single-record screen), Enchaine where no command calls it, a routine
    # of the module no screen needs (PartieCle$ without a slave screen,
    # Cherche_Xlm without a query screen).
    Connu("*", "*", None, r".", None,
          "code nothing of the project reaches: no event of a form shown fires it, no routine reached calls it",
          quand="morte"),
    # State nothing reads.
    Connu("instruction", "*.frm", None, r"^Nouveau = (True|False)$", None,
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
    Connu("instruction", "*", None, r"^Exit (Sub|Function)$", None,
          "an Exit at the end of its routine: only End If and End Sub come after it", quand="fin_de_routine"),
    Connu("instruction", "*.frm", r"Cde_Rech_Click", r"^DoEvents$", None,
          "DoEvents once the search dialog is closed: no event waits"),
    Connu("sql", "*.frm", None, r"SqlBooleen\$\(\w+\.Value\)", r"^SqlBooleen\$ -> Sql(Nombre|Reel)\$$",
          "a 3-D check box's Value is -1 or 0, which SqlNombre$ and SqlReel$ write as Jet reads SqlBooleen$'s",
          quand="trois_d"),
    Connu("*", "*.frm", "Enchaine", r"^Param = ", None,
          "the key handed to a slave that never reads Param (it is called on no key of its master)",
          quand="param_ignore"),
    Connu("instruction", "*", None, r"^Sablier$", None,
          "the hourglass shows only while the routine runs, which ends showing the arrow all the same (Fleche, "
          "which the stories check)"),
    Connu("*", "*.bas", "Sablier", r".", None,
          "the pointer Sablier sets shows only while a routine runs, which ends showing the arrow (Fleche)"),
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
    Connu("borne", "*.bas", r"ChiffresReel\$", r"^For L% = 1 To Len\(T\$\)$", r"^first value 1 [-+] 1$|^last value ",
          "the loop always leaves by Exit For by its last digit (all of them read back as the same Single), and "
          "no digit (L% = 0) reads back as a Single only for 0, which the first digit gives alike, and one digit "
          "alone reads back only when it is the whole text, which its first two characters are too"),
    Connu("litteral", "*.bas", r"PartieCle\$", r"^If P% = 0 Then$", r"^0 -> 1$",
          "a slave reads no more parts of a key than its master hands it: a tab is always found"),
    Connu("sql", "*.frm", None, r"SqlNombre\$\(", r"^SqlNombre\$ -> SqlReel\$$",
          "every number the line writes is an Integer column's, which a Single holds exactly",
          quand="nombres_entiers_courts"),
    Connu("instruction", "*.frm", "Cde_Supp_Click", r"^(Ctrl_Supp|If Erreur Then Exit Sub)$", None,
          "no table names the form's rows: Ctrl_Supp refuses nothing", sans=r"Suppression impossible"),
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
          "the record is new (AddNew): its fields are Null already, a yes/no No (and a yes/no's cell, 1 or 0, is "
          "never empty); a key part left Null is refused the same (3058)", quand="grille"),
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
    Connu("*", "*.frm", r"Cherche_\w+", r".", None,
          "a part of the key is never Null: its guard and the empty cell it writes are never reached",
          quand="garde_de_cle"),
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
    Connu("*", "*.frm", r"Cherche_\w+", r'^If Len\(Trim\$\(Texte\d+\)\) = 0 then Texte\d+ = "0"$', r"^(?!0 -> 1$)",
          "the rows of a key are listed only once it is chosen or typed (Len > 0): the guard is never met",
          genres=frozenset({"grid"}), quand="grille"),
    # Errors that cannot arise where they are trapped.
    Connu("instruction", "*.frm", r"Cde_\w+_Click", r"^On Error Resume Next$", None,
          "the focus goes to the first field left open, which shows and is enabled: SetFocus raises nothing",
          suivante=r"^\w+\.SetFocus$"),
    Connu("instruction", "*.frm", r"Cde_Quit_Click", r"^On Error Resume Next$", None,
          "Unload raises nothing there: the Data control's Validate (PasMaj) saves nothing on Unload"),
    Connu("litteral", "*.frm", "(MDI)?Form_Activate", r"String\$\(255, 0\)", r"^255 -> 25[46]$",
          "the .ini's values are far shorter than the 253 characters either buffer takes"),
    Connu("instruction", "*.bas", r"SqlTexte\$", r'^R\$ = ""$', None,
          "R$ is the function's own variable (Dim), empty at each call"),
    # Null guards where no Null comes.
    Connu("garde_null", "*.bas", r"SqlTexte\$", r'^T\$ = "" & Valeur$', None,
          "SqlTexte$ is given texts only (an input's Text, a part of a key handed over), never Null"),
    Connu("garde_null", "*.bas", r"OuiNon%|SqlBooleen\$", r'Trim\$\("" & Valeur\)', None,
          "SqlBooleen$ and OuiNon% are given a check box's Value or a part of a key handed over, never Null"),
    # The module's routines: lines whose work is already done.
    Connu("instruction", "*.bas", r"SqlTexte\$", r'^R\$ = ""$', None,
          "R$ is a local string, empty at each call"),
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
          "nor the one the mutant makes", quand="valeur_texte_sans_type"),
    Connu("garde_null", "*.bas", r"ValeurTexte\$", r'^ValeurTexte\$ = "" & Valeur$', None,
          "no Null reaches it there: the export writes a Null field as a blank before it calls it, and a report "
          "lists its table's first column, a part of its key", genres=frozenset({"query", "report"})),
    Connu("instruction", "*.bas", r"NomSql\$", r"^Exit Function$", None,
          "the loop left open sets the same bracketed name again on each later character, and the list's test "
          "after it sets it once more"),
    Connu("*", "*.bas", r"NomSql\$", r'^(M\$ = M\$ \+ "|M\$ = " "$|If InStr\(M\$, )', None,
          "no column of the model is named by a word Jet reserves among those the line concerns: the search "
          "dialog's criterion names the column the same to Jet bare or between brackets (only Access's own "
          "words, such as Name or Type, lose the brackets shown in the criterion)",
          quand="mots_sql_sans_colonne_reservee"),
    Connu("*", "*.bas", r"NomSql\$", r'^(For I% = 1 To Len\(Nom\)|If Not \(C\$ Like |NomSql\$ = "\[" \+ Nom)', None,
          "every column of the model is named by letters and digits, a letter first: Jet reads each alike bare "
          "or between brackets, and a name typed in the dialog that names no column is refused either way",
          quand="noms_simples"),
    Connu("*", "rexpr.frm", "Form_Load",
          r'^(If Left\$\(Champ\$, 1\) = "\[" Then|If NomSql\$\(Mid\$\(Champ\$, 2, |Dep% = InStr\(Mot\$, "\] "\) \+ 1)', None,
          "no column of the model is one NomSql$ brackets: no condition read back names a field between brackets",
          quand="sans_nom_entre_crochets"),
    Connu("comparaison", "gexpr.frm", "Form_Load", r"^If j% < Fic\.Database\.TableDefs\.Count Then$", r"^< -> <=$",
          "the loop before leaves at the table searched, which is always there: j% never reaches the count"),
    Connu("litteral", "*.frm", None, r"^MaxLength\s*=", None,
          "a hidden input that only code fills (from the list beside it): MaxLength limits only what a user "
          "types", quand="saisie_cachee"),
    Connu("instruction", "*.frm", "Ctrl_Saisie", r"^trouvé = False$", None,
          "trouvé is declared nowhere: a Variant of the routine, Empty at each call, which equals False",
          quand="premiere_affectation"),
    Connu("instruction", "*.frm", r"Cde_(Actu|Rech)_Click", r"^Texte\d+\.Enabled = False$", None,
          "the Refresh that comes after fires Validate, which disables the same key check box",
          avec=r"_Validate \(Action As Integer, Save As Integer\)\r\n    If Action <> 5 Then\r\n"
               r"(?:        .*\r\n)*?        Texte\d+\.Enabled = False"),
    Connu("instruction", "*.frm", r"Ref_\w+", r"^Fleche$", None,
          "the next list's lookup, which Form_Activate calls after it, shows the hourglass again and ends on the "
          "arrow", quand="liste_suivie"),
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
    Connu("*", "rexpr.frm", "Form_Load", r"^If Dep% = 0 Then Exit For$", None,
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
    Connu("instruction", "*.frm", "M11_Click", r"^dial\.CancelError = True$", None,
          "the first Ouvrir cancelled on a screen with no Enregistrer before reads the box's \"*.req\", whose "
          "open fails silently, as the name it had (none, which Enregistrer offers as \"*.req\" alike); after "
          "an Ouvrir or an Enregistrer, the box's CancelError is True already", quand="ecran_requete"),
    Connu("litteral", "*.frm", r"(MDI)?Form_Activate", r"String\$\(255, 0\)", r"^0 -> 1$",
          "GetPrivateProfileString ends the value it writes with Chr$(0): what the buffer held before is not read"),
    Connu("instruction", "*.frm", "Form_Load", r"^Texte1\.text = Param$", None,
          "nothing of the project sets Param: the report screen opens from its menu only, Param empty as Texte1",
          quand="param_jamais_donne"),
    Connu("instruction", "*.frm", r"M1[12]_Click", r"^Exit Sub$", None,
          "the handler after it only closes file #1, which nothing holds open there, and shows the arrow again",
          suivante=r"^Fin(Ouvrir|Enregistrer):$"),
    Connu("instruction", "*.frm", "M12_Click", r"^(Close #1|Fleche)$", None,
          "the save fails only when its box is cancelled, before Sablier and before FicEnregistrer opens its file "
          "(the box gives a name in a folder that exists)", quand="gestion_erreur"),
    Connu("instruction", "*.frm", "Commande1_Click", r"^Err = 0$", None,
          "the On Error Resume Next just before sets Err to 0 already", quand="ecran_requete"),
    Connu("instruction", "*.bas", "Cherche_Xlm", r"^Resume FinMacro$", None,
          "End Sub, which follows, ends the handling of the error as the Exit Sub after FinMacro does"),
    Connu("instruction", "*.frm", r"Form_Load|Ref_\w+", r"^References\.DatabaseName = DBName\$$", None,
          "the lookups' Data control is given the same base in Form_Load and again in each list's lookup (Ref_), "
          "which Form_Activate calls before any user action; nothing reads it in between nor changes it after",
          avec=r"(?s)^(?=.*Sub Form_Load \(\)\r\n(?:    [^\r\n]*\r\n)*?    References\.DatabaseName = DBName\$\r\n)"
               r"(?=.*Sub Ref_\w+ \(\)\r\n(?:    [^\r\n]*\r\n)*?    References\.DatabaseName = DBName\$\r\n)"),
    # The settings as the generation writes them.
    Connu("instruction", "*.frm", None, r"^\w+\.Connect = Connect\$$", None,
          "the .ini the generation writes holds an empty Connect, as every Data control's own"),
]

# Survivors that a story or a behaviour of the interpreter still to come
# will catch, named in the reason. A sample leaves them to the whole run,
# which says when every mutant of a row is caught: the row may go.
ATTENDUS = [
    # The interpreter.
    Connu("*", "*.frm", "MDIForm_Activate", r".", None,
          "interpreter and stories: the Connect the .ini gives (empty, as its setup writes it) reaches the Data "
          "controls, whose Connect the interpreter does not follow; no story starts the spreadsheet it names; a "
          "key read twice (DataBase, a buffer of 255) reads the same whichever read comes first"),
    Connu("*", "*.frm", r"\w+_Click", r"\.Arrange\b", None,
          "interpreter and stories: the window menu of the start form (cascade, tile, icons) lays no window out"),
    Connu("litteral", "*.frm", None, r"^MaxLength\s*=", None,
          "interpreter: a number's masked input shows its field through its format (-32 768), the longest text "
          "its MaxLength holds; the interpreter leaves formats out", quand="saisie_masquee"),
    Connu("instruction", "*.frm", r"Ref_\w+", r"^(SavBox\$ = Box\d+|Box\d+ = SavBox\$)$", None,
          "interpreter: Activate comes again when a form becomes active again, refilling its lists, which must "
          "keep the value chosen; the interpreter fires it once, on a list still empty"),
    Connu("comparaison", "*.bas", r"NombreValide%", r"^If D = 0 Or Abs\(D\) <= Pas Then Exit Function$", r"^<= -> <$",
          "interpreter: a number's masked input shows it through its format once left, so 0,5 in an Integer "
          "reaches Valider as 1; only Valider pressed by Entrée, the focus still in the input, sends it "
          "as typed, and no story presses Entrée"),
    Connu("instruction", "*.frm", r"Cherche_Code\d+", r'^If Len\(Trim\$\(Texte\d+\)\) = 0 then Texte\d+ = ("0"|" ")',
          None, "stories: an input of a reference emptied shows 0 (a number) or a blank (a text)"),
    Connu("litteral", "*.frm", None, r"^MaxLength\s*=", None,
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
    Connu("*", "*.bas", r"ChiffresDouble\$|DoubleTexte\$|ChiffresRelus\$|SqlDouble\$", r".", None,
          "stories: Doubles of every number of digits and exponent typed, shown again and kept"),
    # What the grid stories do not see yet.
    Connu("*", "*.frm", None, r".", None,
          "stories: a slave grid's rows added, changed and deleted through its inputs, each field refused (the "
          "grid stories run on the grid screens of a project of grids)", genres=frozenset({"master and slave"}),
          quand="grille"),
    Connu("*", "*.frm", "grille_Click",
          r"^grille\.(HighLight|SelStartRow|SelEndRow|SelStartCol|SelEndCol|Row) = |^If grille\.SelStartRow = 0 ",
          None, "interpreter: a grid's selection (the row highlighted) is not drawn, and no story clicks its header "
          "row", quand="grille"),
    Connu("*", "*.frm", "Form_Load", r"^\w+\.Height = \d+$", None,
          "stories: a grid screen's height on opening (5000 twips, 4980 designed)", quand="grille"),
    Connu("*", "*.frm", r"Cherche_Code\d+", r".", None,
          "stories: the labels of a grid's references as a row is typed, clicked, abandoned, stored", quand="grille"),
    Connu("instruction", "*.frm", None, r'^(\w+\.caption = ""|Cherche_Code\d+)$', None,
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
    Connu("litteral", "*.frm", None, r"^grille\.RemoveItem 2$", r"^2 -> 1$",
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
    Connu("instruction", "rexpr.frm", "EtOu_Change", r"^Construit$", None,
          "stories: the condition the dialog shows once a link is emptied by typing, read against the one it "
          "opens on next (the story read back has five rows, no link to empty)"),
    Connu("instruction", "rexpr.frm", "Form_Load", r"^Fic\.Refresh$", None,
          "interpreter: the Database of a Data control not yet refreshed in Form_Load (VB opens it after)"),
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
