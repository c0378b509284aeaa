# The run of a generated Visual Basic project: the project loaded as VB
# loads it, its forms and controls, the Data controls over the base, the
# events VB fires, and the statements of the code executed with VB's
# error handling. A story drives it as a user would (vbhistoires.py).
#
# Where VB 4 and Jet behave against intuition, the interpreter keeps their
# behaviour (each row is a case of comportements.py):
#
#   behaviour kept                                   where
#   -----------------------------------------------  ----------------------------
#   a Single column holds a 32-bit float             vbvaleurs.Simple, vbdao.Colonne
#   Str$ and CStr of a Single give 7 significant     vbvaleurs.texte_nombre
#     digits (a Double 15)
#   CCur beyond +-922,337,203,685,477.58: error 6;   vbvaleurs.Monnaie
#     CCur keeps 4 decimals (0.00001 is 0)
#   a field read with no current record: 3021        vbdao.Recordset.courant
#   Null into a String: error 94                     Cellule.ecrit, vers_texte
#   a check box given a value outside 0-2: 380       CaseACocher.affecte
#   a form's WindowState outside 0-2: 380            vbprogramme.Forme.affecte
#   SetFocus on a hidden or disabled control, or in  Controle.set_focus
#     a hidden container or form: error 5
#   an MDI child shown modally: error 404            vbprogramme.Forme.montre
#   a form unloaded in its own Form_Load, loaded by  vbprogramme.Forme.charge_forme
#     the use of it (Show, a property): 364 (VB:
#     Object was unloaded, Error 364; not so by the
#     Load statement or as the startup form)
#   after AddNew then Update, the record current     vbdao.Recordset.update
#     before AddNew stays current
#   a Data control's Database or Recordset before    ControleData.membre
#     the control opened its base (by Refresh: the
#     generated forms set its DatabaseName in code):
#     error 91 (VB: Data control, "if you set these
#     Data control properties at run time and use
#     the Refresh method", Jet creates the
#     Recordset; Database "returns a reference to a
#     Data control's underlying Database object")
#   UpdateRecord fires no Validate                   ControleData.update_record
#   a move, AddNew, Delete, Refresh or Unload fires  ControleData.valide
#     Validate with its action code and Save = the
#     bound data changed (saved if Save stays
#     True), then Reposition
#   a bound text box shows its field as VB formats   ControleData.affiche
#     it (CStr in the user's locale: a Single with
#     7 digits, a date as dd/mm/yyyy, a Boolean
#     Vrai/Faux (True/False in English) in VB 4,
#     -1/0 in VB 3)
#   Jet compares a Single column with a Double       vbdao (SQLite's own rule)
#     literal as a Double (12.345678 finds nothing)
#   an error no handler traps goes up to the         vbprogramme.Programme.execute,
#     callers' handlers, and with none ends the      Programme.action -> FinProgramme
#     program (the story names form, Sub, line)
#   a line over 1,023 characters is refused, and so  vbprogramme.Programme.charge_projet
#     is a form the project lists that is missing
#   Jet compares texts without regard to case:       vbdao.textes_sans_casse
#     WHERE C = 'abc' finds "ABC", a key "abc"
#     beside "ABC" is 3022 (not documented that we
#     found: Jet's General sort order; kept strict)
#   Jet's = ignores trailing blanks on either side:  vbdao.compare_jet
#     WHERE C = 'ABC ' finds "ABC" (Allen Browne,
#     "Trailing spaces give inconsistent query
#     results", allenbrowne.com/bug-15); a key
#     "ABC " beside "ABC" is 3022 (not documented
#     that we found: the key's index read with the
#     same comparison, the stricter reading)
#   Jet SQL's Like takes VB's patterns (* ? # [list] vbdao.like_jet,
#     [!list]), where % and _ are plain characters   vbvaleurs.motif_like
#     (DAO runs Jet SQL in its ANSI-89 mode, whose
#     wildcards these are; ANSI-92's % and _ are
#     ADO's), without regard to case; trailing
#     blanks ignored as by = (Jet before Access
#     2000: Allen Browne, as above)
#   Jet reads a date literal month/day first,        vbdao.date_jet
#     whatever the locale (#12/01/2026# is 1
#     December: "Format dates as U.S. dates
#     regardless of regional settings", Access
#     VBA); day/month when that is no date
#     (#31/12/2026#: Allen Browne, "International
#     Dates in Access"); neither: 3075
#   a bookmark taken before the Recordset's query    vbdao.Recordset.interroge,
#     ran again (Data.Refresh, Recordset.Requery)    va_signet
#     and set after it: 3159 (DAO: "calling Requery
#     changes DAO bookmarks", CDaoRecordset::
#     Requery; Refresh rebuilds the Recordset)
#   CancelUpdate with no AddNew or Edit pending:     vbdao.Recordset.cancel
#     3020 (DAO: CancelUpdate cancels an Edit or
#     AddNew pending, CDaoRecordset::CancelUpdate:
#     with none, an error; Jet's 3020 "Update or
#     CancelUpdate without AddNew or Edit")
#   a file named with a character Windows refuses   vbprogramme.Programme.chemin_fichier
#     in a name (Chr$(0), < > | " * ?): 52 (VB:
#     "Bad file name or number")
#   a Null in a column of the primary key: 3058 (a   vbdao.Recordset.cle_nulle
#     zero-length text is stored as Null)
#   MoveFirst, MoveLast, MoveNext, MovePrevious on   vbdao.Recordset.move_*
#     an empty Recordset: 3021 (DAO: "if either BOF
#     or EOF is True, there is no current record";
#     the user's arrows on the Data control do
#     nothing)
#   after a Find that found nothing (NoMatch True)   vbdao.Recordset.find
#     the current record is undefined: a field read
#     is 3021 (DAO: Find methods, NoMatch)
#   RecordCount of a dynaset counts the records      vbdao.Recordset.record_count
#     reached, all once the last is (DAO:
#     RecordCount)
#   Integer and Long arithmetic overflows: error 6;  vbvaleurs.entier_ou_long,
#     a whole literal is an Integer in its range     vblangage.jetons
#     (200 * 200 overflows into a Long); a Variant
#     operand widens instead
#   Left$, Right$, Mid$, Space$, String$ given a     vbprogramme.longueur, f_chr
#     negative length, Chr$ beyond 255: error 5;
#     Right$ longer than the text gives it whole
#     (VB: Right function)
#   a "$" function given Null: error 94; the form    vbprogramme.Programme.chaine
#     without "$" passes Null through; Month, Day,   vbprogramme.nul_passe
#     Year, Int, Fix of Null give Null (VB: "if
#     ... contains Null, Null is returned")
#   VB's Like: * ? # [list] [!list], ranges in a     vbvaleurs.motif_like
#     list, *, ?, # and [ in a list are themselves,
#     case counts (Option Compare Binary); a list
#     left open or a descending range: error 93
#     (VB: Like Operator)
#   Err is cleared by Exit Sub, Exit Function, any   vbprogramme.Programme.instruction
#     Resume and any On Error (VBA: Clear method)
#   comparisons follow VB's rules: two Variants, a   vbprogramme.Programme.binaire,
#     number and a String, the number is the lesser  est_variant
#     ("12" = 12 is False); a String against a
#     Variant compares texts (VB: Comparison
#     Operators)
#   CCur rounds its fifth decimal half to even       vbvaleurs.Monnaie
#     (0.00015 is 0.0002, 0.00005 is 0; not
#     documented that we found: kept as CInt
#     rounds)
#   a text is typed key by key into a control with   vbhistoires.Pilote.tape
#     a Change handler: Change on every key; a
#     control holds ANSI text (Windows-1252 on a
#     French or English Windows), a character it
#     lacks is "?"
#   a data access error of an action the Data        ControleData.par_controle
#     control starts (the user's arrows) fires its
#     Error event; Response left at 1 shows the
#     message (VB: Error event; a missing handler
#     read as Response 1, the stricter reading)
#   a project of version 300 using what VB 3 has     vblangage.forme_vb4
#     not (Boolean, the Err object, the vb
#     constants) is refused; VB 4 has the constants
#   bound controls are saved, by Validate (Save      ControleData.ecrit_lies,
#     left True; with the record of the Update       Controle.marque_change
#     that fired it) and UpdateRecord, when their
#     DataChanged is True: a Text or Value set by
#     the user or the code; the Data control's
#     display leaves it False (VB: DataChanged
#     property), and so does a save (not
#     documented that we found: the control then
#     holds what the field holds)
#   Unload in a Data control's Validate or           Controle.evenement,
#     Reposition, or in a combo box's Click or       vbprogramme.f_unload
#     Change: error 365 (VB: "Unable to unload
#     within this context"), for the form of the
#     control whose event runs (not documented
#     which form that we found: the one the Unload
#     would take the control from)
#   Jet compares a number, Date or Yes/No column     vbdao.verifie_types
#     with a number or a date only: a quoted text
#     beside it (=, <>, <, >, <=, >=, In, Between)
#     is 3464 ("Data type mismatch in criteria
#     expression"), where SQLite's affinity would
#     match "12.5" with 12.5
#   a date literal of Jet: a two-digit year is       vbdao.date_jet
#     2000-2029 for 00-29 and 1930-1999 for 30-99
#     (#12/01/26# is 1 December 2026: the window of
#     OLE Automation's dates, which Jet 3 reads
#     them with); a time after the date; #y-m-d#
#   Like on a Date or Single column matches its      vbdao.texte_jet
#     text in the user's regional settings
#     (dd/mm/yyyy, a Single's seven digits, "1,5"
#     in French: Jet turns the field into text as
#     the system writes it)
#   Jet's General sort order: a text's letters       vbdao.poids_jet
#     first, without case or accents (Éa sorts
#     between e and Eb), its accents next; = tells
#     É from E (Access: General sort order; the
#     accents of = not documented that we found:
#     kept strict)
#   a new record's Yes/No field left unwritten       vbdao.Recordset.update
#     holds No (Jet: a Yes/No field holds no Null)
#   a Recordset opened on a table, or on a SELECT   vbdao.ordre_de_la_cle
#     with no ORDER BY over one table with a
#     primary key, gives its rows in the key's
#     order; a table with none, as stored (Jet 3
#     reads a table through its primary key index:
#     "If a primary key exists in the table,
#     compacting restores table records into their
#     primary key order", Microsoft, "Defragment
#     and compact database", Q288631; the order
#     between compactions not documented that we
#     found: the key's, the stricter reading, as
#     the record just stored may then stand
#     anywhere); an ORDER BY rules
#   a record added through a dynaset stands, in     vbdao.Recordset.place_ajout
#     Jet 3 (VB 4 32-bit), where the query's order
#     puts it, not at the end; in Jet 2.x (VB 3,
#     VB 4 16-bit) at the end (CDaoRecordset::
#     AddNew: "In a dynaset-type recordset, where
#     the new record is inserted is not guaranteed.
#     This behavior changed with Microsoft Jet
#     3.0"; Access: "always use the LastModified
#     property rather than the MoveLast method to
#     move to the record just added"; where it
#     stands not documented: its order's place, the
#     stricter reading)
#   a reserved word of Jet SQL written bare where    vbdao.verifie_noms,
#     a name stands (WHERE Date = ..., Text, Value,  Recordset
#     Level, a type's name; a table after FROM:
#     3131) is a syntax error, 3075; [Date] names
#     the column; Name, Type, Caption (Access's
#     words, not Jet's) stand bare (Jet SQL
#     reference, "SQL Reserved Words"; Microsoft:
#     "For existing objects with names that
#     contain reserved words, you can avoid errors
#     by surrounding the object name with
#     brackets", Q209187; which error each word
#     gives not documented that we found: a syntax
#     error for every one, the stricter reading)
#   a blank text written by the code into a          vbdao.Colonne.ecrit
#     number, Date or Yes/No field: 3421, as any
#     text that is no number (DAO converts the
#     Variant to the field's type); a bound
#     control left blank saves Null (not
#     documented that we found: an empty control
#     stands for a Null field, which it shows so)
#   a masked edit box with a Format (and no Mask,    ZoneMasquee, vbvaleurs.
#     as the generator writes it) shows its text     texte_formate
#     through the Format, in the user's locale, once
#     the user has left it: "1 234,50" in French
#     for "1234,5" and "#,##0.00;-#,##0.00" (the
#     second section for a negative number),
#     01/02/2026 for "1/2/26" and "dd/mm/yyyy", a
#     text that is no number or date as it is; its
#     Text gives what it shows, the text as typed
#     while it has the focus, and the Data control
#     stores that Text converted to the field's
#     type (VB: Masked Edit control, "formatted data
#     output"; "the Format property ... modifies how
#     the control is displayed"; a bound control's
#     Text "is converted to the data type of the
#     field"; what Text gives without the focus, not
#     documented that we found: what the control
#     shows, the stricter reading). The formatted
#     text fires no Change and leaves DataChanged;
#     MaxLength cuts what is typed or set, not the
#     formatted text (Windows: an edit control's
#     text limit bounds what the user types, not
#     the text it is given)
#   BeginTrans nests up to five levels, CommitTrans  vbprogramme.Programme.
#     and Rollback acting on the innermost (an       transaction
#     inner one committed is undone by the outer
#     Rollback); a sixth level is 3003, a commit or
#     a rollback with none open 3034 (VB 3:
#     transactions "can be nested up to five
#     levels"; DAO: CommitTrans can't be undone
#     "unless the transaction is nested within
#     another transaction that is itself rolled
#     back")
#   a number beyond a Double is error 6, read by Val vbvaleurs.nombre_du_texte,
#     ("1E+400"), converted (CDbl, CSng, a text      double, vbprogramme.f_val,
#     compared with a number) or computed (*, /, ^); Programme.binaire
#     IsNumeric of it is False; one too small for a
#     Double is 0 (VB: type conversion functions,
#     "outside the range of the data type ... an
#     error occurs"; Val, IsNumeric, not documented
#     that we found: as CDbl, the stricter reading)
#   a text that is no time ("25:00") is no date:     vbvaleurs.texte_date
#     IsDate is False, CVDate error 13; a date
#     beyond the years 100 to 9999 is error 6
#   a text set in a text box or a combo box's edit,  ZoneTexte.donne_texte,
#     by the code or the Data control, moves the      Liste.donne_texte,
#     caret to its start; the user's key goes in     Curseur.touche
#     at the caret, after which it stands; SelStart
#     set beyond the text stops at its end (VB:
#     SelStart, a property of both; "setting
#     SelStart greater than the text length sets
#     the property to the existing text length";
#     the caret after a text set: Windows' edit
#     control, WM_SETTEXT, which leaves the
#     selection at the start; why code writes
#     .SelStart = Len(.Text) after setting Text)
#   a Data control opens the base its DatabaseName  vbprogramme.Programme.base_nommee
#     names: on its user's machine the program's
#     base is where its .ini says, the path the
#     start form reads into DBName$; any other path
#     names a folder that is not there, 3044, and an
#     empty name no file, 3024 (DAO: DatabaseName
#     "the name and location of the source of data
#     for a Data control"; Jet's 3044 "'<path>'
#     isn't a valid path", 3024 "Couldn't find
#     file")
#   Entrée clicks the button that has the focus,     Bouton.affecte,
#     else the form's Default button, if a user      vbhistoires.Pilote.entree
#     can reach it, which takes no focus; one made
#     Default unsets the form's others (VB: Default
#     property, "only one command button on a form
#     can be the default"; "when a command button
#     has the focus, pressing ENTER chooses it")
#   a message box shows the buttons its value's     vbprogramme.f_msgbox
#     last three bits name (0 OK, 1 OK Annuler, 2
#     Abandonner Réessayer Ignorer, 3 Oui Non
#     Annuler, 4 Oui Non, 5 Réessayer Annuler): the
#     user answers with one of them, and MsgBox
#     gives its value (OK 1 ... Non 7); a box of OK
#     alone gives 1 (VB: MsgBox function, "buttons"
#     and return values)
#   Now and Date give the clock's day and time, the  vbprogramme.Programme.maintenant
#     machine's unless a story sets its own (VB:
#     Now "returns the current date and time
#     according to your computer's system date and
#     time")
#   Activate fires as a form becomes the active     vbprogramme.Programme.rend_active,
#     one: shown, clicked by the user while another  quitte, active_en_attente
#     was, or active again, once the code yields
#     (DoEvents, the end of the event), when the
#     form shown over it (a modal dialog, another
#     MDI child) is unloaded or hidden; an MDI
#     child leaves the MDI form active, firing
#     nothing (VB: Activate "occurs when an object
#     becomes the active window"; "a form can
#     become active by user action, such as
#     clicking it, or by using the Show or SetFocus
#     methods in code")
#   GetPrivateProfileString reads the program's     vbprogramme.f_profil
#     .ini alone (named after its project), and
#     copies at most the size given less one
#     character, then a Chr$(0), never beyond the
#     String's length (Windows: "the string is
#     truncated and followed by a null character")
#   the user's click gives the focus to a button,    vbhistoires.Pilote.atteint,
#     an input, a list or a grid, never to a label,  Controle.affecte
#     a frame, a menu or a Data control (its arrows
#     leave it where it was); a control hidden or
#     disabled loses it
#   the common dialog: Action 1 shows the Open box,  DialogueCommun,
#     2 Save As, 5 Print (its setup with the flag    vbprogramme.Programme.
#     &H40), the story answering each; FileName      dialogues
#     then holds the file chosen with its path, the
#     folder shown before a bare name, DefaultExt
#     after a name with no extension; Annuler with
#     CancelError True is error 32755, without it
#     FileName stays as it was (VB 4 Professional,
#     CommonDialog control: Action; FileName
#     "returns or sets the path and filename of a
#     selected file"; DefaultExt; CancelError "an
#     error is generated when the user chooses the
#     Cancel button", cdlCancel 32755; Flags
#     cdlOFNOverwritePrompt &H2, cdlOFNHideReadOnly
#     &H4, cdlOFNPathMustExist &H800,
#     cdlOFNFileMustExist &H1000, cdlPDPrintSetup
#     &H40; Cancel without CancelError, not
#     documented that we found: the box writes
#     nothing back)
#   a message box answered only by one of the        vbprogramme.f_msgbox
#     buttons it shows (VB 4: MsgBox, buttons 0
#     vbOKOnly to 5 vbRetryCancel)
#   a file list lists the files of its folder its    ListeFichiers
#     Pattern matches, again as its Pattern or its
#     Path is set to another folder; FileName is
#     the file chosen (VB 4: FileListBox, Pattern,
#     FileName; Path set to the folder it shows,
#     not documented that we found: the list is not
#     read again, the stricter reading)
#   GetPrivateProfileString reads the settings of    vbprogramme.f_profil
#     the application's .ini (the project's name),
#     the default for a key or a file it lacks
#     (Windows: "If no entry ... or the file is not
#     found, the default string is copied"); the
#     value it writes ends with Chr$(0)
#   Shell starts the program its command line        vbprogramme.f_shell
#     names and gives its task's number; a program
#     not installed is error 53 (VB 4: Shell "If the
#     Shell function successfully executes the
#     named file, it returns the task ID ... If the
#     Shell function can't start the named program,
#     an error occurs"; File not found, 53)
#   Format$ rounds half away from zero: 2.5 with    vbvaleurs.arrondi_format
#     "0" is "3", 0.125 with "0.00" "0,13", -2.5
#     "-3" (so a masked box of "#,##0" shows and
#     its Data control stores 2,5 as 3), where
#     CInt and CCur round half to even; it reads
#     the number's 15 significant digits (a
#     Single's 7), as CStr (VB: Format function,
#     its examples; CInt "rounds to the nearest
#     even number"; the digits Format reads, not
#     documented that we found: CStr's)
#   Jet's Between takes its bounds in either order  vbdao.entre_bornes
#     (X Between 5 And 1 is X Between 1 And 5: ODBC,
#     "Between Predicate": "In Microsoft Jet SQL,
#     expression2 can be greater than expression3")
#   a text converts to a number as OLE's standard   vbvaleurs.texte_numerique
#     parsing reads it (CDbl, CSng, CCur, CInt,
#     CLng, IsNumeric; VarParseNumFromStr,
#     NUMPRS_STD "all flags set"): a sign before
#     or after it ("1,5-"), parentheses for a
#     negative one ("(1,5)"; a sign inside them is
#     none, the stricter reading), the currency
#     sign before or after it (the euro in French,
#     the pound in English), &H and &O numbers;
#     a Boolean's name is none (CDbl("Vrai"): 13;
#     CBool reads it)
#   Val skips blanks, tabs and line feeds, reads    vbprogramme.f_val,
#     &H and &O: 16 bits or less an Integer, more    vbvaleurs.nombre_radix
#     (or a "&" after it) a Long, the sign in the
#     highest bit (VB: Val, "Val returns the
#     decimal value -1 for &HFFFF"; beyond 32 bits,
#     not documented that we found: error 6, as a
#     Long overflows)
#   CDate and IsDate read a month named in the      vbvaleurs.date_mois_nomme
#     locale, in full or abbreviated ("12 janvier
#     2026", "3 févr. 2026", "décembre 31, 1999";
#     VB: CDate "recognizes date formats according
#     to the locale setting", its example "October
#     19, 1962"; "a long date format is not
#     recognized if it also contains the
#     day-of-the-week string"; another language's
#     names, not documented that we found: none,
#     the stricter reading)
#
# Locale: the program runs in its user's regional settings, French
# (France), as VB runs on their Windows; English (United Kingdom) on
# demand (Programme(locale="en"), histoires.py --locale en). They rule
# CStr, CSng, CDbl, CCur, CInt, CLng, CDate, IsNumeric, IsDate, Format$,
# a number joined to a text or set as a Text, Print #, the Format of a
# masked edit box, and the texts DAO writes into a field or Like reads
# from one: "1,5", a blank or a no-break space between thousands, dates
# dd/mm/yyyy, a Boolean Vrai or Faux (VB 4)
# (VB: "the conversion functions ... recognize different decimal
# separators ... based on the locale setting of your system"). Str$, Val,
# the code's literals and Jet SQL keep VB's English ("Str and Val
# recognize only the period as a valid decimal separator"): Str$(1.5) is
# " 1.5" and Val("1,5") is 1 in both. A number written with a point is no
# number in French (CDbl("1.5") is error 13: the locale's separators
# only, not documented that we found, the stricter reading).
#
# Left out: the look of the forms (sizes, colours, fonts, the Mask of a
# masked edit box, which the generator never writes), key strokes other
# than typed texts and clicks, the control a form gives the focus as it
# opens, the Tab order and GotFocus/LostFocus, the printer, the Crystal
# reports (their properties are kept, Action prints nothing), the common
# dialog's Color, Font and Help boxes, DDE, zero-length texts (an empty text is stored as Null),
# the Data controls opening themselves after Form_Load (the generated
# forms Refresh them), the user closing a form by its control box, and
# the features of the language the generator never writes (With, GoSub,
# user types, arrays of more than one dimension).

import fnmatch
import os

from vbdao import Recordset
from vbvaleurs import (EMPTY, NULL, Booleen, Entier, ErreurVB, Monnaie, Simple, arrondi_banquier, locale,
                       texte_formate, texte_numerique, vers_date, vers_nombre, vers_texte)


class FinProgramme(Exception):
    """The program ended: an untrapped error (with where it happened), or End."""

    def __init__(self, message, erreur=None):
        super().__init__(message)
        self.erreur = erreur


class EchecHistoire(Exception):
    """What a story expected did not happen."""


# ---------------------------------------------------------------------------
# Variables

def convertit(v, typ, version4=True):
    if typ in ("variant", None, "control", "form", "object"):
        return v
    if typ == "string":
        return vers_texte(v, version4)
    if v is NULL:
        raise ErreurVB(94)
    if typ == "integer":
        return Entier(arrondi_banquier(vers_nombre(v)))
    if typ == "long":
        n = arrondi_banquier(vers_nombre(v))
        if not -2147483648 <= n <= 2147483647:
            raise ErreurVB(6)
        return n
    if typ == "single":
        return Simple(vers_nombre(v))
    if typ == "double":
        return float(vers_nombre(v))
    if typ == "currency":
        return Monnaie(vers_nombre(v))
    if typ == "boolean":
        return Booleen(vers_nombre(v) if not isinstance(v, str) or texte_numerique(v) is not None
                       else locale().booleen(v) or 0)
    if typ == "date":
        return vers_date(v)
    return v


# The value a variable of each type starts with (Empty for the others).
DEFAUTS = {"string": "", "integer": 0, "long": 0, "single": Simple(0), "double": 0.0, "currency": Monnaie(0),
           "boolean": Booleen(0)}


def defaut(typ):
    return DEFAUTS.get(typ, EMPTY)


class Cellule:
    __slots__ = ("valeur", "type", "version4")

    def __init__(self, typ="variant", valeur=None, version4=True):
        self.type = typ
        self.version4 = version4
        self.valeur = DEFAUTS.get(typ, EMPTY) if valeur is None else valeur

    def ecrit(self, v):
        self.valeur = convertit(v, self.type, self.version4)


class Tableau:
    def __init__(self, typ, tailles, version4):
        n = int(vers_nombre(tailles[0])) + 1 if tailles else 0
        self.cellules = [Cellule(typ, version4=version4) for _ in range(n)]

    def element(self, args):
        i = int(vers_nombre(args[0]))
        if not 0 <= i < len(self.cellules):
            raise ErreurVB(9)
        return self.cellules[i]


# ---------------------------------------------------------------------------
# Controls

def vb_bool(v):
    if v is NULL or v is EMPTY:
        return False
    if isinstance(v, str) and locale().booleen(v) is not None:
        return locale().booleen(v) != 0
    return vers_nombre(v) != 0


class Objet:
    """Something of VB with properties and methods."""

    def membre(self, nom, args, prog):
        raise ErreurVB(438, f"Object doesn't support this property or method ({nom})")

    def affecte(self, nom, args, valeur, prog):
        raise ErreurVB(438, f"Object doesn't support this property or method ({nom})")


class Controle(Objet):
    defaut_prop = None
    evenement_defaut = None
    # Whether a click of the user gives it the focus (a label, a frame, a
    # menu or a Data control never takes it).
    prend_focus = True

    def __init__(self, forme, genre, nom, index, props, parent):
        self.forme = forme
        self.genre = genre
        self.nom = nom
        self.index = index
        self.parent = parent
        self.props = {}
        for k, v in props.items():
            self.props[k.lower()] = v
        self.props.setdefault("visible", -1)
        self.props.setdefault("enabled", -1)
        # DataChanged: the value changed since the Data control last showed
        # its record (by the user or the code, not by the Data control).
        self.data_changed = False

    def __repr__(self):
        return f"{self.forme.nom}.{self.nom}" + (f"({self.index})" if self.index is not None else "")

    @property
    def visible(self):
        return vb_bool(self.props["visible"])

    @property
    def enabled(self):
        return vb_bool(self.props["enabled"])

    def accessible(self):
        """Shown and enabled, its containers too: a user can reach it."""
        c = self
        while c is not None:
            if not (c.visible and c.enabled):
                return False
            c = c.parent
        return self.forme.visible

    # The events in which VB refuses to unload the control's form (error
    # 365), by the kind of control.
    SANS_DECHARGEMENT = ()

    def evenement(self, prog, nom, *args):
        if nom not in self.SANS_DECHARGEMENT:
            return self.forme.evenement(prog, self.nom, nom, self.index, *args)
        self.forme.sans_dechargement += 1
        try:
            return self.forme.evenement(prog, self.nom, nom, self.index, *args)
        finally:
            self.forme.sans_dechargement -= 1

    def marque_change(self):
        """A value changed by the user or the code: DataChanged, when the
        control is bound (the Data control's own display resets it)."""
        if self.forme.source_de(self) is not None:
            self.data_changed = True

    def lit(self, prog):
        if self.defaut_prop is None:
            raise ErreurVB(438, f"{self} has no value")
        return self.membre(self.defaut_prop, None, prog)

    def ecrit(self, valeur, prog):
        if self.defaut_prop is None:
            raise ErreurVB(438, f"{self} has no value")
        self.affecte(self.defaut_prop, None, valeur, prog)

    def set_focus(self, prog):
        if not self.accessible():
            raise ErreurVB(5)
        prog.focus = self

    def a_le_focus(self, prog):
        return prog.focus is self and self.accessible()

    def texte_montre(self, prog):
        """What the control shows, and what its Text gives."""
        return self.props.get("text", "")

    def membre(self, nom, args, prog):
        n = nom.lower()
        if n == "setfocus":
            self.set_focus(prog)
            return None
        if n == "refresh" or n == "zorder" or n == "move":
            return None
        if n == "name":
            return self.nom
        if n == "datachanged":
            return Booleen(self.data_changed) if prog.version4 else (-1 if self.data_changed else 0)
        if n == "index":
            if self.index is None:
                raise ErreurVB(343, "Object not an array")
            return self.index
        if n in self.props:
            v = self.props[n]
            return v
        if n in ("tag", "caption", "text", "datafield", "datasource"):
            return ""
        if n in ("left", "top", "width", "height", "tabindex", "forecolor", "backcolor", "fontsize", "selstart",
                 "sellength", "mousepointer"):
            return 0
        raise ErreurVB(438, f"{self.genre} {self.nom} has no {nom}")

    def affecte(self, nom, args, valeur, prog):
        n = nom.lower()
        if n in ("visible", "enabled", "default", "cancel", "locked", "tabstop"):
            self.props[n] = -1 if vb_bool(valeur) else 0
            if n in ("visible", "enabled") and not self.props[n] and prog.focus is self:
                # Hidden or disabled, it loses the focus, and shown again
                # does not take it back.
                prog.focus = None
            return
        if n == "datachanged":
            self.data_changed = vb_bool(valeur)
            return
        if n in ("datafield", "datasource"):
            self.forme.liaisons += 1
        self.props[n] = valeur


class Curseur:
    """The caret of an edit box, a text box's or a combo box's: SelStart,
    the keys the user types going in at it."""

    def maxlength(self):
        return 0

    def affecte_selstart(self, valeur):
        n = int(vers_nombre(valeur))
        if n < 0:
            raise ErreurVB(380)
        self.props["selstart"] = min(n, len(self.props["text"]))

    def touche(self, car, prog, premiere):
        """A key the user types: the first replaces the text, selected whole
        as the user reaches the input; the next go in at the caret, and a
        key beyond MaxLength is refused."""
        t = "" if premiere else self.props["text"]
        ml = self.maxlength()
        if ml and len(t) >= ml:
            return
        pos = min(int(self.props.get("selstart", 0) or 0), len(t))
        self.donne_texte(t[:pos] + car + t[pos:], prog, curseur=pos + 1)


class ZoneTexte(Curseur, Controle):
    defaut_prop = "text"

    def __init__(self, *a):
        super().__init__(*a)
        self.props.setdefault("text", "")

    def membre(self, nom, args, prog):
        if nom.lower() == "text":
            return self.props["text"]
        return super().membre(nom, args, prog)

    def affecte(self, nom, args, valeur, prog):
        if nom.lower() == "text":
            self.donne_texte(vers_texte(valeur, prog.version4), prog)
            return
        if nom.lower() == "selstart":
            self.affecte_selstart(valeur)
            return
        super().affecte(nom, args, valeur, prog)

    def maxlength(self):
        return int(vers_nombre(self.props.get("maxlength", 0) or 0))

    def donne_texte(self, t, prog, par_donnees=False, curseur=0):
        """The text set, by the code, the Data control, or the user's key
        (`curseur`: where the caret goes after it; a text set moves it to
        the start)."""
        ml = self.maxlength()
        if ml and len(t) > ml and not par_donnees:
            t = t[:ml]
        if t == self.props["text"]:
            return
        self.props["text"] = t
        self.props["selstart"] = curseur
        if not par_donnees:
            self.marque_change()
        self.evenement(prog, "Change")


class ZoneMasquee(ZoneTexte):
    """The masked edit box as the generator writes it: a Format and no
    Mask. It holds the text typed or set; while it does not have the focus
    it shows that text through its Format when the text reads as a number
    (a number format) or a date (a date format) in the user's locale, and
    its Text, which the code and the Data control read, is that formatted
    text ("1\u00a0234,50" in French for 1234.5 and "#,##0.00"). With the
    focus it shows and gives the text as typed. Formatting changes neither
    DataChanged nor fires Change; MaxLength limits what is typed or set,
    not the formatted text."""

    def texte_montre(self, prog):
        t = self.props["text"]
        fmt = str(self.props.get("format", "") or "")
        if not fmt or self.a_le_focus(prog):
            return t
        return texte_formate(t, fmt)

    def membre(self, nom, args, prog):
        if nom.lower() == "text":
            return self.texte_montre(prog)
        return super().membre(nom, args, prog)


class Etiquette(Controle):
    defaut_prop = "caption"
    prend_focus = False

    def __init__(self, *a):
        super().__init__(*a)
        self.props.setdefault("caption", "")

    def affecte(self, nom, args, valeur, prog):
        if nom.lower() == "caption":
            valeur = vers_texte(valeur, prog.version4)
        super().affecte(nom, args, valeur, prog)


class CaseACocher(Controle):
    defaut_prop = "value"

    def __init__(self, *a):
        super().__init__(*a)
        self.props["value"] = int(vers_nombre(self.props.get("value", 0)))
        self.trois_d = a[1].lower().endswith("sscheck")

    def affecte(self, nom, args, valeur, prog):
        if nom.lower() == "value":
            n = vers_nombre(valeur)
            if self.trois_d:
                n = -1 if n else 0
            elif n != int(n) or not 0 <= n <= 2:
                raise ErreurVB(380)
            n = int(n)
            if n != self.props["value"]:
                self.props["value"] = n
                self.marque_change()
                self.evenement(prog, "Click", *([n] if self.trois_d else []))
            return
        super().affecte(nom, args, valeur, prog)


class Liste(Curseur, Controle):
    defaut_prop = "text"

    def __init__(self, *a):
        super().__init__(*a)
        self.items = []
        self.props.setdefault("text", "")
        self.props["listindex"] = -1
        if self.genre.lower().endswith("combobox"):
            self.SANS_DECHARGEMENT = ("Click", "Change")

    def membre(self, nom, args, prog):
        n = nom.lower()
        if n == "additem":
            t = vers_texte(args[0], prog.version4)
            if len(args) > 1 and args[1] is not None:
                self.items.insert(int(vers_nombre(args[1])), t)
            else:
                self.items.append(t)
            return None
        if n == "clear":
            self.items = []
            self.props["listindex"] = -1
            if self.genre.lower().endswith("combobox") and int(self.props.get("style", 0) or 0) == 2:
                self.props["text"] = ""
            return None
        if n == "removeitem":
            del self.items[int(vers_nombre(args[0]))]
            return None
        if n == "listcount":
            return len(self.items)
        if n == "list":
            i = int(vers_nombre(args[0]))
            return self.items[i] if 0 <= i < len(self.items) else ""
        if n == "text":
            return self.props["text"]
        return super().membre(nom, args, prog)

    def donne_texte(self, t, prog, curseur=0):
        """The text set, by the code or the user's key (`curseur`: where
        the caret of a combo box's edit goes after it; a text set moves it
        to the start)."""
        if int(self.props.get("style", 0) or 0) == 2 and t != "" and t not in self.items:
            raise ErreurVB(383)
        if t != self.props["text"]:
            self.props["text"] = t
            self.props["listindex"] = self.items.index(t) if t in self.items else -1
            self.props["selstart"] = curseur
            self.marque_change()
            self.evenement(prog, "Change")

    def affecte(self, nom, args, valeur, prog):
        n = nom.lower()
        if n == "text":
            self.donne_texte(vers_texte(valeur, prog.version4), prog)
            return
        if n == "selstart":
            self.affecte_selstart(valeur)
            return
        if n == "listindex":
            i = int(vers_nombre(valeur))
            if not -1 <= i < len(self.items):
                raise ErreurVB(380)
            self.props["listindex"] = i
            if self.props["text"] != (self.items[i] if i >= 0 else ""):
                self.marque_change()
            self.props["text"] = self.items[i] if i >= 0 else ""
            self.evenement(prog, "Click")
            return
        super().affecte(nom, args, valeur, prog)


class Bouton(Controle):
    defaut_prop = "value"

    def affecte(self, nom, args, valeur, prog):
        if nom.lower() == "value":
            if vb_bool(valeur):
                self.evenement(prog, "Click")
            return
        if nom.lower() == "default" and vb_bool(valeur):
            # One Default button a form: the one made so unsets the others.
            for c in self.forme.tous_controles():
                if isinstance(c, Bouton) and c is not self:
                    c.props["default"] = 0
        super().affecte(nom, args, valeur, prog)


class Grille(Controle):
    defaut_prop = "text"

    def __init__(self, *a):
        super().__init__(*a)
        self.lignes = int(self.props.get("rows", 2))
        self.colonnes = int(self.props.get("cols", 2))
        self.cases = [["" for _ in range(self.colonnes)] for _ in range(self.lignes)]
        self.row = 0
        self.col = 0
        self.props.update({"selstartrow": 0, "selendrow": 0, "selstartcol": 0, "selendcol": 0,
                           "fixedrows": int(self.props.get("fixedrows", 1)), "fixedcols": int(self.props.get("fixedcols", 1))})

    def ajuste(self, lignes, colonnes):
        while len(self.cases) < lignes:
            self.cases.append(["" for _ in range(self.colonnes)])
        del self.cases[lignes:]
        for r in self.cases:
            while len(r) < colonnes:
                r.append("")
            del r[colonnes:]
        self.lignes, self.colonnes = lignes, colonnes

    def membre(self, nom, args, prog):
        n = nom.lower()
        if n == "rows":
            return self.lignes
        if n == "cols":
            return self.colonnes
        if n == "row":
            return self.row
        if n == "col":
            return self.col
        if n == "text":
            return self.cases[self.row][self.col]
        if n == "textmatrix":
            return self.cases[int(vers_nombre(args[0]))][int(vers_nombre(args[1]))]
        if n == "additem":
            t = vers_texte(args[0], prog.version4).split("\t")
            rang = int(vers_nombre(args[1])) if len(args) > 1 and args[1] is not None else self.lignes
            ligne = (t + [""] * self.colonnes)[:self.colonnes]
            self.cases.insert(rang, ligne)
            self.lignes += 1
            return None
        if n == "removeitem":
            i = int(vers_nombre(args[0]))
            if not 0 <= i < self.lignes or self.lignes <= self.props["fixedrows"] + 1:
                raise ErreurVB(5)
            del self.cases[i]
            self.lignes -= 1
            if self.row >= self.lignes:
                self.row = self.lignes - 1
            return None
        if n in ("colwidth", "colalignment", "rowheight"):
            return self.props.get(f"{n}{int(vers_nombre(args[0]))}", 0)
        if n == "clear":
            for r in self.cases:
                for i in range(len(r)):
                    r[i] = ""
            return None
        return super().membre(nom, args, prog)

    def affecte(self, nom, args, valeur, prog):
        n = nom.lower()
        if n == "rows":
            self.ajuste(int(vers_nombre(valeur)), self.colonnes)
        elif n == "cols":
            self.ajuste(self.lignes, int(vers_nombre(valeur)))
        elif n == "row":
            r = int(vers_nombre(valeur))
            if not 0 <= r < self.lignes:
                raise ErreurVB(30009, "Invalid Row value")
            self.row = r
        elif n == "col":
            c = int(vers_nombre(valeur))
            if not 0 <= c < self.colonnes:
                raise ErreurVB(30010, "Invalid Column value")
            self.col = c
        elif n == "text":
            self.cases[self.row][self.col] = vers_texte(valeur, prog.version4)
        elif n in ("colwidth", "colalignment", "rowheight"):
            i = int(vers_nombre(args[0]))
            if not 0 <= i < (self.lignes if n == "rowheight" else self.colonnes):
                raise ErreurVB(381)
            self.props[f"{n}{i}"] = valeur
        else:
            super().affecte(nom, args, valeur, prog)

    def donnees(self):
        """The rows under the fixed ones, as texts."""
        return [list(r) for r in self.cases[self.props["fixedrows"]:]]


class Menu(Controle):
    prend_focus = False


class Conteneur(Controle):
    defaut_prop = "caption"
    prend_focus = False


class ControleData(Controle):
    """The Data control: its recordset, the controls bound to it, and the
    Validate and Reposition events it fires."""
    defaut_prop = "caption"
    prend_focus = False
    SANS_DECHARGEMENT = ("Validate", "Reposition")

    def __init__(self, *a):
        super().__init__(*a)
        self.rs = None
        # The bound controls last found: (the form's controls, its
        # liaisons then, the list).
        self._lies = None

    def lies(self):
        """The controls bound to it (a DataField, and its name for
        DataSource), in the form's order. Kept while the form's controls
        and their bindings stay as they are (Forme.liaisons)."""
        f = self.forme
        garde = self._lies
        if garde is None or garde[0] is not f.controles or garde[1] != f.liaisons:
            nom = self.nom.lower()
            out = []
            for v in f.controles.values():
                for c in (v.values() if isinstance(v, dict) else (v,)):
                    if c.props.get("datafield") and str(c.props.get("datasource", "")).lower() == nom:
                        out.append(c)
            garde = self._lies = (f.controles, f.liaisons, out)
        return list(garde[2])

    def modifiables(self):
        """The bound controls that write their value back (a label does not)."""
        return [c for c in self.lies() if not isinstance(c, Etiquette)]

    @property
    def change(self):
        """Whether a bound control's value changed (the Save of Validate)."""
        return any(c.data_changed for c in self.modifiables())

    def affiche(self, prog):
        """The current record into the bound controls, as VB shows it;
        their DataChanged False once all are shown (the Change events the
        display fires included)."""
        for c in self.lies():
            champ = c.props["datafield"]
            v = NULL
            if self.rs is not None and (self.rs.rs.mode == "ajout" or self.rs.rs.a_courant()):
                try:
                    v = self.rs.rs.lit(champ)
                except ErreurVB:
                    v = NULL
            if isinstance(c, CaseACocher):
                n = 0 if v is NULL else (1 if vb_bool(v) else 0)
                if c.trois_d:
                    n = -n
                if c.props["value"] != n:
                    c.props["value"] = n
                    c.evenement(prog, "Click", *([n] if c.trois_d else []))
            elif isinstance(c, ZoneTexte) or isinstance(c, Liste):
                t = "" if v is NULL else vers_texte(v, prog.version4)
                if isinstance(c, Liste):
                    if t != c.props["text"]:
                        c.props["text"] = t
                        c.evenement(prog, "Change")
                else:
                    c.donne_texte(t, prog, par_donnees=True)
            elif isinstance(c, Etiquette):
                c.props["caption"] = "" if v is NULL else vers_texte(v, prog.version4)
        self.sans_changement()

    def sans_changement(self):
        for c in self.lies():
            c.data_changed = False

    def ecrit_lies(self, prog):
        """The values of the bound controls whose DataChanged is True into
        the record being edited; the others leave their fields as they are."""
        for c in self.modifiables():
            if not c.data_changed:
                continue
            if isinstance(c, CaseACocher):
                v = -1 if c.props["value"] else 0
            else:
                v = c.texte_montre(prog)
            self.rs.rs.ecrit(c.props["datafield"], v, lie=True)

    def valide(self, prog, action):
        """Validate with its action code; Save is whether bound data changed.
        True when the change may go on (a saved record, if Save stays)."""
        if self.rs is None:
            return
        cel = Cellule("integer", Entier(-1 if self.change else 0))
        self.evenement(prog, "Validate", Cellule("integer", Entier(action)), cel)
        if vb_bool(cel.valeur) and self.change and self.rs is not None:
            if action == 6 and self.rs.rs.mode is not None:
                # The Update that fired Validate saves the bound values.
                self.ecrit_lies(prog)
                self.sans_changement()
            else:
                self.sauve(prog)

    def sauve(self, prog):
        if self.rs.rs.mode is None:
            if not self.rs.rs.a_courant():
                return
            self.rs.rs.edit()
        self.ecrit_lies(prog)
        self.rs.rs.update()
        self.sans_changement()

    def ouvre(self, prog):
        prog.base_nommee(vers_texte(self.props.get("databasename", ""), prog.version4))
        source = vers_texte(self.props.get("recordsource", ""), prog.version4)
        if not source.strip():
            raise ErreurVB(3078, f"Couldn't find input table or query '' ({self.forme.nom}.{self.nom} has no RecordSource).")
        self.rs = EnsembleData(self, Recordset(prog.base, source, prog.version4, prog.version == "432"))
        self.rs.rs.premier()
        self.affiche(prog)
        self.evenement(prog, "Reposition")

    def update_record(self, prog):
        if self.rs is None:
            raise ErreurVB(91)
        r = self.rs.rs
        if r.mode is None:
            r.edit()
        self.ecrit_lies(prog)
        r.update()
        self.sans_changement()

    def membre(self, nom, args, prog):
        n = nom.lower()
        if n == "refresh":
            if self.rs is not None:
                self.valide(prog, 10)
            self.ouvre(prog)
            return None
        if n == "recordset":
            if self.rs is None:
                raise ErreurVB(91)
            return self.rs if args is None else Champ(self.rs, args[0])
        if n == "updaterecord":
            self.update_record(prog)
            return None
        if n == "updatecontrols":
            self.affiche(prog)
            return None
        if n == "database":
            # Nothing until the control has opened its base, as its Recordset.
            if self.rs is None:
                raise ErreurVB(91)
            return BaseDAO(prog)
        if n == "recordsource":
            return self.props.get("recordsource", "")
        return super().membre(nom, args, prog)

    def affecte(self, nom, args, valeur, prog):
        n = nom.lower()
        if n == "recordset" and args is not None:
            if self.rs is None:
                raise ErreurVB(91)
            self.rs.rs.ecrit(args[0], valeur)
            return
        if n in ("databasename", "connect", "recordsource"):
            self.props[n] = vers_texte(valeur, prog.version4)
            return
        super().affecte(nom, args, valeur, prog)

    # The user's clicks on the control's arrows.
    def clique(self, prog, sens):
        self.par_controle(prog, lambda: self.deplace(prog, sens))

    def deplace(self, prog, sens):
        r = self.rs.rs
        action = {"first": 1, "previous": 2, "next": 3, "last": 4}[sens]
        self.valide(prog, action)
        if not r.vivants():
            return
        if sens == "first":
            r.move_first()
        elif sens == "last":
            r.move_last()
        elif sens == "next":
            if not r.eof:
                r.move_next()
            if r.eof:
                r.move_last()
        else:
            if not r.bof:
                r.move_previous()
            if r.bof:
                r.move_first()
        self.affiche(prog)
        self.evenement(prog, "Reposition")

    def par_controle(self, prog, action):
        """An action the control starts itself (no code of the program is
        running): a data access error fires its Error event, whose
        Response left at 1 shows VB's message; the program goes on."""
        try:
            action()
        except ErreurVB as e:
            if e.numero < 3000:
                raise
            reponse = Cellule("integer", Entier(1))
            self.evenement(prog, "Error", Cellule("integer", Entier(e.numero)), reponse)
            if vb_bool(reponse.valeur):
                prog.messages.append(e.texte)


class EnsembleData(Objet):
    """The Recordset of a Data control: its moves and changes fire the
    control's Validate and Reposition and refresh the bound controls."""

    def __init__(self, data, rs):
        self.data = data
        self.rs = rs

    def membre(self, nom, args, prog):
        n = nom.lower()
        r, d = self.rs, self.data
        if n in ("movefirst", "movenext", "movelast", "moveprevious"):
            action = {"movefirst": 1, "moveprevious": 2, "movenext": 3, "movelast": 4}[n]
            d.valide(prog, action)
            getattr(r, {"movefirst": "move_first", "movenext": "move_next", "movelast": "move_last",
                        "moveprevious": "move_previous"}[n])()
            d.affiche(prog)
            d.evenement(prog, "Reposition")
            return None
        if n == "addnew":
            d.valide(prog, 5)
            r.add_new()
            d.affiche(prog)
            return None
        if n == "edit":
            r.edit()
            return None
        if n == "update":
            d.valide(prog, 6)
            r.update()
            return None
        if n == "cancelupdate":
            r.cancel()
            d.affiche(prog)
            return None
        if n == "requery":
            r.interroge()
            r.premier()
            d.affiche(prog)
            d.evenement(prog, "Reposition")
            return None
        if n == "delete":
            d.valide(prog, 7)
            r.delete()
            return None
        if n in ("findfirst", "findnext", "findlast", "findprevious"):
            d.valide(prog, 8)
            r.find(vers_texte(args[0], prog.version4), n[4:])
            if not r.nomatch:
                d.affiche(prog)
                d.evenement(prog, "Reposition")
            return None
        if n == "nomatch":
            return -1 if r.nomatch else 0
        if n == "eof":
            return -1 if r.eof else 0
        if n == "bof":
            return -1 if r.bof else 0
        if n == "bookmark":
            return r.bookmark
        if n == "lastmodified":
            if r.derniere_modif is None:
                raise ErreurVB(3021)
            return ("signet", r.serie, r.derniere_modif)
        if n == "recordcount":
            return r.record_count()
        if n == "fields":
            if args is None:
                return Champs(self)
            return Champ(self, args[0])
        if n == "close":
            d.rs = None
            return None
        raise ErreurVB(438, f"Recordset has no {nom}")

    def affecte(self, nom, args, valeur, prog):
        n = nom.lower()
        if n == "bookmark":
            self.data.valide(prog, 9)
            self.rs.va_signet(valeur)
            self.data.affiche(prog)
            self.data.evenement(prog, "Reposition")
            return
        if n == "fields":
            self.rs.rs.ecrit(vers_texte(args[0]) if isinstance(args[0], str) else args[0], valeur)
            return
        raise ErreurVB(438, f"Recordset has no {nom}")

    # Recordset("X") is Recordset.Fields("X").
    def indexe(self, args, prog):
        return Champ(self, args[0])

    def affecte_index(self, args, valeur, prog):
        self.rs.rs.ecrit(args[0] if not isinstance(args[0], str) else args[0], valeur)


class Champs(Objet):
    def __init__(self, ens):
        self.ens = ens

    def membre(self, nom, args, prog):
        if nom.lower() == "count":
            return len(self.ens.rs.colonnes)
        raise ErreurVB(438)

    def indexe(self, args, prog):
        return Champ(self.ens, args[0])


class Champ(Objet):
    def __init__(self, ens, nom):
        self.ens = ens
        self.nom = nom

    def valeur(self):
        return self.ens.rs.lit(self.nom)

    def lit(self, prog):
        return self.valeur()

    def ecrit(self, v, prog):
        self.ens.rs.ecrit(self.nom, v)

    def membre(self, nom, args, prog):
        n = nom.lower()
        if n == "value":
            return self.valeur()
        if n == "name":
            return self.ens.rs.colonne(self.nom).nom
        raise ErreurVB(438)

    def affecte(self, nom, args, valeur, prog):
        if nom.lower() == "value":
            self.ecrit(valeur, prog)
            return
        raise ErreurVB(438)


class BaseDAO(Objet):
    def __init__(self, prog):
        self.prog = prog

    def membre(self, nom, args, prog):
        n = nom.lower()
        if n == "execute":
            from vbdao import traduit_sql
            try:
                prog.base.execute(traduit_sql(vers_texte(args[0])))
            except Exception as e:
                raise ErreurVB(3075, str(e))
            return None
        if n in ("close",):
            return None
        if n == "tabledefs":
            tables = [r[0] for r in prog.base.execute(
                "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name").fetchall()]
            c = Collection([DefTable(prog, t) for t in tables])
            return c.indexe(args, prog) if args else c
        raise ErreurVB(438, f"Database.{nom} not modelled")


class Collection(Objet):
    def __init__(self, elements):
        self.elements = elements

    def membre(self, nom, args, prog):
        if nom.lower() == "count":
            return len(self.elements)
        raise ErreurVB(438)

    def indexe(self, args, prog):
        k = args[0]
        if isinstance(k, str):
            for e in self.elements:
                if e.nom.lower() == k.lower():
                    return e
            raise ErreurVB(3265)
        i = int(vers_nombre(k))
        if not 0 <= i < len(self.elements):
            raise ErreurVB(3265)
        return self.elements[i]


class DefTable(Objet):
    def __init__(self, prog, nom):
        self.nom = nom
        self.prog = prog

    def membre(self, nom, args, prog):
        n = nom.lower()
        if n == "name":
            return self.nom
        if n == "fields":
            from vbdao import colonnes_table
            c = Collection([DefChamp(col.nom) for col in colonnes_table(prog.base, self.nom)])
            return c.indexe(args, prog) if args else c
        raise ErreurVB(438)


class DefChamp(Objet):
    def __init__(self, nom):
        self.nom = nom

    def membre(self, nom, args, prog):
        if nom.lower() == "name":
            return self.nom
        raise ErreurVB(438)


class ListeFichiers(Liste):
    """The folder and file lists: the project's folder (or the one above,
    set to ".."). A file list lists
    the folder's files its Pattern matches (patterns apart by ";", case
    ignored), sorted, as its Path or Pattern is set; FileName is the file
    chosen in it."""

    def __init__(self, *a):
        super().__init__(*a)
        self.props["path"] = ""
        self.fichiers = self.genre.lower().endswith("filelistbox")

    def liste(self, prog):
        if not self.fichiers:
            return
        motifs = [m.strip(" ").lower() for m in str(self.props.get("pattern", "*.*") or "*.*").split(";")]
        dossier = self.props["path"] or prog.dossier
        noms = [n for n in os.listdir(dossier) if os.path.isfile(os.path.join(dossier, n))
                and any(fnmatch.fnmatchcase(n.lower(), m) for m in motifs if m)]
        self.items = sorted(noms, key=str.lower)
        self.props["listindex"] = -1

    def membre(self, nom, args, prog):
        n = nom.lower()
        if n == "path":
            return self.props["path"] or prog.dossier
        if n == "filename":
            if self.fichiers and self.props["listindex"] >= 0:
                return self.items[self.props["listindex"]]
            return self.props.get("filename", "")
        return super().membre(nom, args, prog)

    def affecte(self, nom, args, valeur, prog):
        n = nom.lower()
        if n == "path":
            # ".." is the folder above; any other, the project's. The
            # folder shown already is not read again.
            chemin = os.path.dirname(prog.dossier) if vers_texte(valeur) == ".." else prog.dossier
            if chemin == (self.props["path"] or prog.dossier):
                return
            self.props["path"] = chemin
            self.liste(prog)
            self.evenement(prog, "Change")
            return
        if n in ("pattern", "filename"):
            self.props[n] = valeur
            if n == "pattern":
                self.liste(prog)
            return
        super().affecte(nom, args, valeur, prog)


class DialogueCommun(Controle):
    """The common dialog: Action 1 shows the Open box, 2 Save As, 5 Print
    (its setup with the flag &H40). What the box shows is noted in
    `prog.dialogues` (its kind, name, file types, folder, default
    extension, and what its flags ask); the story's answer
    (`prog.reponses_dialogues`: a file name, True for OK or None for
    Annuler) closes it. A name typed is returned whole: the folder the box
    shows before a bare name, the default extension after a name that has
    none. Annuler with CancelError True is error 32755; without, the box
    leaves FileName as it was."""

    prend_focus = False
    BOITES = {1: "Ouvrir", 2: "Enregistrer sous", 5: "Imprimer"}
    # What each flag asks of the box, by the kind of box.
    DRAPEAUX_FICHIER = {0x2: "remplacement confirmé", 0x4: "lecture seule cachée", 0x800: "chemin existant",
                        0x1000: "fichier existant"}
    DRAPEAUX_IMPRESSION = {0x40: "configuration"}

    def affecte(self, nom, args, valeur, prog):
        if nom.lower() != "action":
            super().affecte(nom, args, valeur, prog)
            return
        action = int(vers_nombre(valeur))
        if action not in self.BOITES:
            raise EchecHistoire(f"{self} shows the common dialog {action}, which no story answers")
        drapeaux = int(vers_nombre(self.props.get("flags", 0) or 0))
        table = self.DRAPEAUX_IMPRESSION if action == 5 else self.DRAPEAUX_FICHIER
        boite = {"boîte": self.BOITES[action], "options": {q for b, q in table.items() if drapeaux & b}}
        if action != 5:
            boite.update({k: vers_texte(self.props.get(k, ""), prog.version4)
                          for k in ("filename", "filter", "defaultext", "initdir")})
        prog.dialogues.append(boite)
        if not prog.reponses_dialogues:
            raise EchecHistoire(f"the program shows the box {boite} and the story gives no answer")
        reponse = prog.reponses_dialogues.pop(0)
        if reponse is None:
            if vb_bool(self.props.get("cancelerror", 0)):
                raise ErreurVB(32755)
            return
        if action == 5:
            return
        nom_tape = reponse
        if "\\" not in nom_tape:
            dossier = vers_texte(self.props.get("initdir", ""), prog.version4) or prog.dossier
            nom_tape = dossier + "\\" + nom_tape
        ext = vers_texte(self.props.get("defaultext", ""), prog.version4)
        if ext and "." not in nom_tape.rsplit("\\", 1)[-1]:
            nom_tape += "." + ext
        self.props["filename"] = nom_tape


GENRES = {
    "textbox": ZoneTexte, "maskedbox": ZoneMasquee, "label": Etiquette, "checkbox": CaseACocher,
    "sscheck": CaseACocher, "combobox": Liste, "listbox": Liste, "commandbutton": Bouton, "sscommand": Bouton,
    "data": ControleData, "grid": Grille, "menu": Menu, "frame": Conteneur, "sspanel": Etiquette,
    "ssframe": Conteneur, "picturebox": Conteneur, "dirlistbox": ListeFichiers, "filelistbox": ListeFichiers,
    "shape": Conteneur, "commondialog": DialogueCommun,
}


def classe_controle(genre):
    return GENRES.get(genre.split(".")[-1].lower(), Controle)
