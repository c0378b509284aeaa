#include "projetvb.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>

#include "fichiers.h"

namespace zo::test {

using namespace Qt::StringLiterals;

namespace {

// ---- Words of Visual Basic ---------------------------------------------------------

QSet<QString> ensemble(std::initializer_list<const char *> mots) {
  QSet<QString> s;
  for (const char *m : mots) s.insert(QString::fromLatin1(m));
  return s;
}

// Reserved words and statement keywords of Visual Basic 3 and 4: none may
// name a control, a form, a module or a sub.
const QSet<QString> &motsInterdits() {
  static const QSet<QString> mots =
      ensemble({"AND",      "ANY",    "APPACTIVATE", "AS",      "BEEP",   "BOOLEAN",     "BYREF",    "BYVAL",
                "CALL",     "CASE",   "CHDIR",       "CHDRIVE", "CLOSE",  "CONST",       "CURRENCY", "DATE",
                "DECLARE",  "DEFINT", "DEFLNG",      "DEFSNG",  "DEFDBL", "DEFSTR",      "DEFVAR",   "DELETESETTING",
                "DIM",      "DO",     "DOUBLE",      "EACH",    "ELSE",   "ELSEIF",      "EMPTY",    "END",
                "EQV",      "ERASE",  "ERROR",       "EXIT",    "FALSE",  "FILECOPY",    "FOR",      "FUNCTION",
                "GET",      "GLOBAL", "GOSUB",       "GOTO",    "IF",     "IMP",         "IN",       "INPUT",
                "INTEGER",  "IS",     "KILL",        "LET",     "LIKE",   "LINE",        "LOAD",     "LOCK",
                "LONG",     "LOOP",   "LSET",        "ME",      "MKDIR",  "MOD",         "NAME",     "NEW",
                "NEXT",     "NOT",    "NOTHING",     "NULL",    "ON",     "OPEN",        "OPTION",   "OR",
                "PRESERVE", "PRINT",  "PRIVATE",     "PUBLIC",  "PUT",    "RANDOMIZE",   "REDIM",    "REM",
                "RESET",    "RESUME", "RETURN",      "RMDIR",   "RSET",   "SAVESETTING", "SEEK",     "SELECT",
                "SENDKEYS", "SET",    "SETATTR",     "SINGLE",  "STATIC", "STEP",        "STOP",     "STRING",
                "SUB",      "THEN",   "TIME",        "TO",      "TRUE",   "TYPE",        "TYPEOF",   "UNLOAD",
                "UNLOCK",   "UNTIL",  "VARIANT",     "WEND",    "WHILE",  "WITH",        "WRITE",    "XOR"});
  return mots;
}

// Words that open a statement of Visual Basic itself (keywords and the
// built-in statements the generated code uses): a line starting with one
// calls no sub of the project.
const QSet<QString> &instructions() {
  static const QSet<QString> mots = ensemble(
      {"APPACTIVATE", "ATTRIBUTE", "BEEP", "BEGINTRANS", "CALL", "CASE", "CHDIR", "CHDRIVE", "CLOSE", "COMMITTRANS",
       "CONST", "DECLARE", "DIM", "DO", "DOEVENTS", "ELSE", "ELSEIF", "END", "ERASE", "ERROR", "EXIT", "FILECOPY",
       "FOR", "FUNCTION", "GET", "GLOBAL", "GOSUB", "GOTO", "IF", "INPUT", "KILL", "LET", "LINE", "LOAD", "LOOP",
       "LSET", "MID", "MID$", "MKDIR", "MSGBOX", "NAME", "NEXT", "ON", "OPEN", "OPTION", "PRINT", "PRIVATE", "PUBLIC",
       "PUT", "RANDOMIZE", "REDIM", "REM", "RESET", "RESUME", "RETURN", "RMDIR", "ROLLBACK", "RSET", "SEEK", "SELECT",
       "SENDKEYS", "SET", "SHELL", "STATIC", "STOP", "SUB", "UNLOAD", "WEND", "WHILE", "WITH", "WRITE",
       // A form's own methods, called without an object inside it.
       "HIDE", "SHOW", "REFRESH", "CLS", "MOVE", "PRINTFORM", "ZORDER"});
  return mots;
}

// Functions of Visual Basic 3 and 4 (upper-cased, type character kept
// when it has one of its own) and the words that may stand before "(".
const QSet<QString> &fonctionsVB() {
  static const QSet<QString> mots =
      ensemble({"ABS",       "AND",      "ASC",       "CCUR",     "CDBL",     "CHR",      "CHR$",        "CINT",
                "CLNG",      "CSNG",     "CSTR",      "CVAR",     "CVDATE",   "DATE$",    "DATESERIAL",  "DATEVALUE",
                "DAY",       "DIR",      "DIR$",      "DOEVENTS", "ENVIRON",  "ENVIRON$", "EOF",         "ERROR$",
                "FILEATTR",  "FIX",      "FORMAT",    "FORMAT$",  "FREEFILE", "HEX$",     "HOUR",        "IF",
                "INPUT$",    "INPUTBOX", "INPUTBOX$", "INSTR",    "INT",      "ISDATE",   "ISEMPTY",     "ISNULL",
                "ISNUMERIC", "LCASE",    "LCASE$",    "LEFT",     "LEFT$",    "LEN",      "LOADPICTURE", "LOF",
                "LTRIM",     "LTRIM$",   "MID",       "MID$",     "MINUTE",   "MONTH",    "MSGBOX",      "NOT",
                "NOW",       "OR",       "QBCOLOR",   "RGB",      "RIGHT",    "RIGHT$",   "RTRIM",       "RTRIM$",
                "SECOND",    "SGN",      "SHELL",     "SPACE",    "SPACE$",   "STR",      "STR$",        "STRING$",
                "THEN",      "TIME$",    "TIMEVALUE", "TRIM",     "TRIM$",    "UCASE",    "UCASE$",      "VAL",
                "VARTYPE",
                "WEEKDAY",   "XOR",      "YEAR",      "TO",       "STEP",     "ELSE",     "WHILE",       "UNTIL",
                "CASE",      "IS"});
  return mots;
}

// Objects of Visual Basic that no form declares.
const QSet<QString> &objetsVB() {
  static const QSet<QString> mots = ensemble({"APP", "CLIPBOARD", "DEBUG", "ERR", "ME", "PRINTER", "SCREEN", "FORMS"});
  return mots;
}

// Properties and methods of a form: named through the form's name from
// elsewhere, and without it in the form's own code, where a control of that
// name would stand for them.
const QSet<QString> &membresForme() {
  static const QSet<QString> mots =
      ensemble({"ACTIVECONTROL", "ACTIVEFORM",  "APPEARANCE",    "ARRANGE",    "AUTOREDRAW", "BACKCOLOR", "BORDERSTYLE",
                "CAPTION",       "CIRCLE",      "CLIPCONTROLS",  "CLS",        "CONTROLBOX", "CONTROLS",  "COUNT",
                "CURRENTX",      "CURRENTY",    "DRAWMODE",      "DRAWSTYLE",  "DRAWWIDTH",  "ENABLED",   "FILLCOLOR",
                "FILLSTYLE",     "FONT",        "FONTBOLD",      "FONTITALIC", "FONTNAME",   "FONTSIZE",  "FORECOLOR",
                "HDC",           "HEIGHT",      "HELPCONTEXTID", "HIDE",       "HWND",       "ICON",      "IMAGE",
                "KEYPREVIEW",    "LEFT",        "LINKMODE",      "LINKTOPIC",  "MAXBUTTON",  "MDICHILD",  "MINBUTTON",
                "MOUSEPOINTER",  "MOVE",        "PICTURE",       "POINT",      "PRINT",      "PRINTFORM", "PSET",
                "REFRESH",       "SCALE",       "SCALEHEIGHT",   "SCALELEFT",  "SCALEMODE",  "SCALETOP",  "SCALEWIDTH",
                "SETFOCUS",      "SHOW",        "TAG",           "TEXTHEIGHT", "TEXTWIDTH",  "TOP",       "VISIBLE",
                "WIDTH",         "WINDOWSTATE", "ZORDER"});
  return mots;
}

// Events of the forms and controls the generator writes handlers for.
const QSet<QString> &evenements() {
  static const QSet<QString> mots =
      ensemble({"ACTIVATE",     "CHANGE",    "CLICK",   "DBLCLICK", "DEACTIVATE",  "DRAGDROP",   "DROPDOWN",
                "ERROR",        "GOTFOCUS",  "KEYDOWN", "KEYPRESS", "KEYUP",       "LOAD",       "LOSTFOCUS",
                "MOUSEDOWN",    "MOUSEMOVE", "MOUSEUP", "PAINT",    "QUERYUNLOAD", "REPOSITION", "RESIZE",
                "ROWCOLCHANGE", "SELCHANGE", "TIMER",   "UNLOAD",   "VALIDATE"});
  return mots;
}

// Properties and methods that some control classes lack: for each watched
// member, the classes that have it. A member outside this table is not
// checked.
const QHash<QString, QSet<QString>> &membresSurveilles() {
  static const QHash<QString, QSet<QString>> t = [] {
    const QSet<QString> saisies = ensemble({"TEXTBOX", "MASKEDBOX", "COMBOBOX"});
    const QSet<QString> focus =
        ensemble({"TEXTBOX", "MASKEDBOX", "COMBOBOX", "CHECKBOX", "SSCHECK", "COMMANDBUTTON", "GRID", "LISTBOX"});
    const QSet<QString> listes = ensemble({"COMBOBOX", "LISTBOX", "DIRLISTBOX", "FILELISTBOX", "DRIVELISTBOX"});
    QHash<QString, QSet<QString>> h;
    h.insert(u"TEXT"_s, saisies + ensemble({"GRID", "LISTBOX"}));
    for (const char *m : {"SELTEXT", "SELSTART", "SELLENGTH"}) h.insert(QString::fromLatin1(m), saisies);
    h.insert(u"MAXLENGTH"_s, ensemble({"TEXTBOX", "MASKEDBOX"}));
    for (const char *m : {"CLEAR", "LIST", "LISTCOUNT", "LISTINDEX"}) h.insert(QString::fromLatin1(m), listes);
    for (const char *m : {"ADDITEM", "REMOVEITEM"}) h.insert(QString::fromLatin1(m), listes + ensemble({"GRID"}));
    h.insert(u"SETFOCUS"_s, focus);
    h.insert(u"VALUE"_s, ensemble({"CHECKBOX", "SSCHECK", "COMMANDBUTTON", "OPTIONBUTTON", "SSOPTION"}));
    h.insert(u"RECORDSET"_s, ensemble({"DATA"}));
    h.insert(u"RECORDSOURCE"_s, ensemble({"DATA"}));
    return h;
  }();
  return t;
}

// Classes whose default property is no text: reading them bare in a text
// function reads a number.
const QSet<QString> &classesSansTexte() {
  static const QSet<QString> c = ensemble({"CHECKBOX", "SSCHECK"});
  return c;
}

// ---- Reading ----------------------------------------------------------------------------

const QString kLettre = u"A-Za-z\u00C0-\u00D6\u00D8-\u00F6\u00F8-\u00FF"_s;
const QString kId = u"["_s + kLettre + u"]["_s + kLettre + u"0-9_]*"_s;

// The line with every string literal emptied and its comment cut off.
QString codeDe(const QString &ligne) {
  QString r;
  bool chaine = false;
  for (qsizetype i = 0; i < ligne.size(); ++i) {
    const QChar c = ligne.at(i);
    if (chaine) {
      if (c == u'"') {
        if (i + 1 < ligne.size() && ligne.at(i + 1) == u'"') {
          ++i;
          continue;
        }
        chaine = false;
        r += c;
      }
      continue;
    }
    if (c == u'\'') break;
    if (c == u'"') chaine = true;
    r += c;
  }
  r = r.trimmed();
  static const QRegularExpression rem(u"^Rem(\\s|$)"_s, QRegularExpression::CaseInsensitiveOption);
  if (rem.match(r).hasMatch()) return {};
  return r;
}

QString sansTypeFinal(QString nom) {
  if (!nom.isEmpty() && QStringLiteral("$%&!#@").contains(nom.back())) nom.chop(1);
  return nom;
}

// The names a declaration line declares (Dim, Global, Static...), as
// written without their type character; none for any other line.
QStringList nomsDeclares(const QString &code) {
  static const QRegularExpression declaration(
      u"^(?:Dim|Global|Static|ReDim|Const|Public|Private)\\s+(?:Shared\\s+|Preserve\\s+)?(.*)$"_s,
      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression nomDeclare(u"(?:^|,)\\s*(%1)[$%&!#@]?"_s.arg(kId));
  const auto d = declaration.match(code);
  if (!d.hasMatch() || code.contains(QRegularExpression(u"^(?:Private|Public)\\s+(?:Sub|Function|Declare)\\b"_s,
                                                         QRegularExpression::CaseInsensitiveOption)))
    return {};
  // Names before "As", each name of a list: drop what lies inside
  // parentheses (bounds) and every "As <type>".
  QString liste = d.captured(1);
  static const QRegularExpression bornes(u"\\([^)]*\\)"_s);
  static const QRegularExpression type(u"\\s+As\\s+(?:New\\s+)?[\\w.]+(?:\\s*\\*\\s*\\d+)?"_s,
                                       QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression valeur(u"=[^,]*"_s);
  liste.replace(bornes, QString()).replace(type, QString()).replace(valeur, QString());
  QStringList noms;
  for (auto v = nomDeclare.globalMatch(liste); v.hasNext();) noms << v.next().captured(1);
  return noms;
}

void litModule(const QString &chemin, ModuleVB &m) {
  const QStringList lignes = litLignesAnsi(chemin);
  static const QRegularExpression debut(u"^\\s*Begin\\s+(\\S+)\\s+(.*?)\\s*$"_s);
  static const QRegularExpression index(u"^\\s*Index\\s*=\\s*(-?\\d+)"_s);
  static const QRegularExpression sub(
      u"^(?:(?:Private|Public|Static)\\s+)?(Sub|Function)\\s+(%1[$%&!#@]?)\\s*(?:\\((.*)\\))?"_s.arg(kId),
      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression finSub(u"^End\\s+(Sub|Function)\\b"_s, QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression declare(
      u"^(?:Declare|Private\\s+Declare|Public\\s+Declare)\\s+(?:Sub|Function)\\s+(%1[$%&!#@]?)"_s.arg(kId),
      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression set(u"^Set\\s+(%1)"_s.arg(kId), QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression parametre(u"(?:^|,)\\s*(?:ByVal\\s+|ByRef\\s+|Optional\\s+)?(%1)"_s.arg(kId),
                                            QRegularExpression::CaseInsensitiveOption);

  bool description = lignes.value(0).startsWith(QLatin1String("VERSION"));
  int profondeur = 0;
  QStringList pile;  // upper-cased names of the open controls (the form first)
  SubVB *courant = nullptr;
  for (int n = 0; n < lignes.size(); ++n) {
    const QString &l = lignes.at(n);
    if (description) {
      m.description << LigneVB{n + 1, l, l.trimmed()};
      const auto d = debut.match(l);
      if (d.hasMatch()) {
        const QString classe = d.captured(1), nom = d.captured(2);
        if (profondeur == 0) {
          m.nom = nom;
        } else {
          ControleVB &c = m.controles[nom.toUpper()];
          c.nom = nom;
          c.classe = classe;
          m.ordreControles << nom.toUpper();
        }
        pile << nom.toUpper();
        ++profondeur;
      } else if (l.trimmed() == QLatin1String("End")) {
        if (!pile.isEmpty()) pile.removeLast();
        if (--profondeur == 0) description = false;
      } else if (profondeur > 1) {
        const auto i = index.match(l);
        if (i.hasMatch() && m.controles.contains(pile.last())) {
          ControleVB &c = m.controles[pile.last()];
          c.tableau = true;
          c.index.insert(i.captured(1).toInt());
        }
      }
      continue;
    }
    if (l.startsWith(QLatin1String("Attribute "))) continue;
    const LigneVB ligne{n + 1, l, codeDe(l)};
    m.code << ligne;
    const QString &code = ligne.code;
    if (const auto s = sub.match(code); s.hasMatch()) {
      SubVB nouveau;
      nouveau.nom = sansTypeFinal(s.captured(2));
      nouveau.debut = nouveau.fin = int(m.code.size()) - 1;
      for (auto p = parametre.globalMatch(s.captured(3)); p.hasNext();)
        nouveau.parametres << p.next().captured(1).toUpper();
      const QString cle = nouveau.nom.toUpper();
      if (m.subs.contains(cle))
        m.fautesLecture << u"%1: line %2: sub %3 defined twice"_s.arg(m.fichier).arg(n + 1).arg(nouveau.nom);
      m.subs.insert(cle, nouveau);
      courant = &m.subs[cle];
      continue;
    }
    if (finSub.match(code).hasMatch()) {
      if (courant) courant->fin = int(m.code.size()) - 1;
      courant = nullptr;
      continue;
    }
    if (const auto d = declare.match(code); d.hasMatch()) {
      SubVB externe;
      externe.nom = sansTypeFinal(d.captured(1));
      externe.debut = externe.fin = int(m.code.size()) - 1;
      m.subs.insert(externe.nom.toUpper(), externe);
      continue;
    }
    for (const QString &v : nomsDeclares(code)) m.variables.insert(v.toUpper());
    if (const auto s = set.match(code); s.hasMatch()) m.variables.insert(s.captured(1).toUpper());
  }
  if (courant) courant->fin = int(m.code.size()) - 1;
}

// ---- Faults -----------------------------------------------------------------------------

QString faute(const ModuleVB &m, const LigneVB &l, const QString &quoi) {
  return u"%1: line %2: %3: %4"_s.arg(m.fichier).arg(l.numero).arg(quoi, l.texte.trimmed());
}

bool estSub(const ProjetVB &p, const ModuleVB &m, const QString &nom) {
  const QString cle = sansTypeFinal(nom).toUpper();
  return m.subs.contains(cle) || p.subsGlobales.contains(cle);
}

// The sub whose body holds the code line at `index`, or null.
const SubVB *subDe(const ModuleVB &m, int index) {
  for (const SubVB &s : m.subs)
    if (index >= s.debut && index <= s.fin) return &s;
  return nullptr;
}

bool estVariable(const ProjetVB &p, const ModuleVB &m, int index, const QString &nom) {
  const QString cle = sansTypeFinal(nom).toUpper();
  if (m.variables.contains(cle) || p.variablesGlobales.contains(cle)) return true;
  const SubVB *s = subDe(m, index);
  return s && s->parametres.contains(cle);
}

// The statements of a code line: split at ":" (no string is left to hold
// one), a one-line If's condition and its Then and Else parts apart.
QStringList instructionsDe(const QString &code) {
  static const QRegularExpression etiquette(u"^%1:$"_s.arg(kId));
  if (code.isEmpty() || etiquette.match(code).hasMatch()) return {};
  static const QRegularExpression si(u"^(?:If|ElseIf)\\s+(.*?)\\s+Then(?:\\s+(.*))?$"_s,
                                     QRegularExpression::CaseInsensitiveOption);
  QStringList r;
  for (const QString &partie : code.split(u':')) {
    const QString t = partie.trimmed();
    if (t.isEmpty()) continue;
    const auto s = si.match(t);
    if (!s.hasMatch()) {
      r << t;
      continue;
    }
    const QString suite = s.captured(2);
    if (suite.isEmpty()) continue;
    static const QRegularExpression sinon(u"\\s+Else\\s+"_s, QRegularExpression::CaseInsensitiveOption);
    for (const QString &branche : suite.split(sinon)) r += instructionsDe(branche);
  }
  return r;
}

// ---- The checks -------------------------------------------------------------------------

// Names: forms, controls, subs and modules are valid, unique in their scope.
void verifieNoms(const ProjetVB &p, QStringList &fautes) {
  QHash<QString, QString> globaux;  // upper-cased name -> file
  const auto prend = [&](const QString &nom, const QString &fichier, const QString &quoi) {
    if (!nomVBValide(nom)) {
      fautes << u"%1: %2 %3 is no Visual Basic name"_s.arg(fichier, quoi, nom);
      return;
    }
    if (globaux.contains(nom.toUpper()))
      fautes << u"%1: %2 already names %3"_s.arg(fichier, nom, globaux.value(nom.toUpper()));
    globaux.insert(nom.toUpper(), fichier);
  };
  for (const ModuleVB &m : p.modules) {
    fautes += m.fautesLecture;
    if (m.forme()) prend(m.nom, m.fichier, u"form"_s);
    if (objetsVB().contains(m.nom.toUpper()))
      fautes << u"%1: form %2 bears the name of an object of Visual Basic"_s.arg(m.fichier, m.nom);
    QHash<QString, int> vus;
    for (const QString &c : m.ordreControles) ++vus[c];
    for (auto c = m.controles.cbegin(); c != m.controles.cend(); ++c) {
      if (!nomVBValide(c->nom)) fautes << u"%1: control %2 is no Visual Basic name"_s.arg(m.fichier, c->nom);
      if (membresForme().contains(c.key()) || objetsVB().contains(c.key()))
        fautes << u"%1: control %2 bears a name of its form or of Visual Basic"_s.arg(m.fichier, c->nom);
      if (vus.value(c.key()) > 1 && !c->tableau)
        fautes << u"%1: control %2 written %3 times"_s.arg(m.fichier, c->nom).arg(vus.value(c.key()));
    }
    for (const SubVB &s : m.subs) {
      if (!nomVBValide(s.nom)) fautes << u"%1: sub %2 is no Visual Basic name"_s.arg(m.fichier, s.nom);
      if (m.controles.contains(s.nom.toUpper())) fautes << u"%1: sub %2 bears a control's name"_s.arg(m.fichier, s.nom);
    }
  }
  for (const QString &f : p.fichiersProjet) {
    const QString chemin = QDir(p.dossier).filePath(f);
    for (const QString &l : litLignesAnsi(chemin)) {
      const QString valeur = l.mid(l.indexOf(u'=') + 1);
      // A quoted value without its quotes; a bare one (ProjWinShow=2) as it stands.
      const bool cite = valeur.size() >= 2 && valeur.startsWith(u'"') && valeur.endsWith(u'"');
      const QString entreGuillemets = cite ? valeur.mid(1, valeur.size() - 2) : valeur;
      if (l.startsWith(QLatin1String("Module="))) {
        prend(valeur.section(u';', 0, 0), f, u"module"_s);
      } else if (l.startsWith(QLatin1String("Name=")) && !nomVBValide(entreGuillemets)) {
        fautes << f + u": project name "_s + valeur;
      } else if (l.startsWith(QLatin1String("IconForm=")) && !p.forme(entreGuillemets)) {
        fautes << f + u": IconForm names no form: "_s + valeur;
      }
    }
  }
}

// Calls: every sub or function the code calls exists.
void verifieAppels(const ProjetVB &p, QStringList &fautes) {
  static const QRegularExpression premier(u"^(?:Call\\s+)?(%1[$%&!#@]?)(?:\\s+(.*))?$"_s.arg(kId),
                                          QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression fonction(u"(?<![\\w.$%&!#@\u00C0-\u00FF])(%1[$%&!#@]?)\\s*\\("_s.arg(kId));
  static const QRegularExpression entete(
      u"^(?:(?:Private|Public|Static)\\s+)?(?:Sub|Function|Declare|Dim|Global|ReDim|Static|Const)\\b"_s,
      QRegularExpression::CaseInsensitiveOption);
  for (const ModuleVB &m : p.modules) {
    for (int i = 0; i < m.code.size(); ++i) {
      const LigneVB &l = m.code.at(i);
      if (l.code.isEmpty() || entete.match(l.code).hasMatch()) continue;
      for (const QString &instruction : instructionsDe(l.code)) {
        const auto a = premier.match(instruction);
        if (!a.hasMatch() || a.captured(2).startsWith(u'=')) continue;
        const QString nom = a.captured(1);
        if (instructions().contains(nom.toUpper()) || estSub(p, m, nom)) continue;
        fautes << faute(m, l, u"calls no sub "_s + nom);
      }
      for (auto f = fonction.globalMatch(l.code); f.hasNext();) {
        const QString nom = f.next().captured(1);
        const QString cle = nom.toUpper();
        if (fonctionsVB().contains(cle) || fonctionsVB().contains(sansTypeFinal(cle)) || instructions().contains(cle) ||
            estSub(p, m, nom) || m.controle(nom) || estVariable(p, m, i, nom))
          continue;
        fautes << faute(m, l, u"calls no function "_s + nom);
      }
    }
  }
}

// Controls: what the code names through "X." or "X(i)." is a control of
// its form (an array with an index it has), a form and one of its
// controls or members, or an object of Visual Basic or of the code; a name
// the generator gives its field controls (texte<n>, Box<n>...) is a control
// wherever it stands. A DataSource names a Data control of the form.
void verifieControles(const ProjetVB &p, QStringList &fautes) {
  static const QRegularExpression objet(
      u"(?<![\\w.$%&!#@)\\]\u00C0-\u00FF])(%1)\\s*(?:\\(([^()]*(?:\\([^()]*\\)[^()]*)*)\\))?\\.(%1)"_s.arg(kId));
  static const QRegularExpression identifiant(u"(?<![\\w.$\u00C0-\u00FF])(%1)(?![\\w$%&!#@])"_s.arg(kId));
  static const QRegularExpression nomDeChamp(u"^(texte|box|clef|etiquette|speti)\\d+(_\\d+)?$"_s,
                                             QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression unload(u"^Unload\\s+(%1)$"_s.arg(kId), QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression source(u"^DataSource\\s*=\\s*\"(.*)\"$"_s);
  for (const ModuleVB &m : p.modules) {
    for (const LigneVB &l : m.description) {
      const auto s = source.match(l.code);
      if (s.hasMatch() && !m.controle(s.captured(1))) fautes << faute(m, l, u"DataSource names no control"_s);
    }
    for (int i = 0; i < m.code.size(); ++i) {
      const LigneVB &l = m.code.at(i);
      if (l.code.isEmpty()) continue;
      for (auto o = objet.globalMatch(l.code); o.hasNext();) {
        const auto r = o.next();
        const QString nom = r.captured(1), indice = r.captured(2), membre = r.captured(3);
        const QString cle = nom.toUpper();
        const bool avecIndice = r.capturedLength(2) > 0 || r.captured(0).contains(u'(');
        if (const ControleVB *c = m.controle(nom)) {
          if (c->tableau && !avecIndice) {
            fautes << faute(m, l, u"control array %1 named without an index"_s.arg(nom));
          } else if (!c->tableau && avecIndice) {
            fautes << faute(m, l, u"control %1 is no array"_s.arg(nom));
          } else if (c->tableau) {
            bool ok = false;
            const int n = indice.trimmed().toInt(&ok);
            if (ok && !c->index.contains(n))
              fautes << faute(m, l, u"control array %1 has no element %2"_s.arg(nom).arg(n));
          }
          continue;
        }
        if (const ModuleVB *f = p.forme(nom)) {
          if (!membresForme().contains(membre.toUpper()) && !f->controle(membre))
            fautes << faute(m, l, u"form %1 has no control %2"_s.arg(nom, membre));
          continue;
        }
        if (objetsVB().contains(cle) || p.nomsGlobaux.contains(cle) || estVariable(p, m, i, nom)) continue;
        fautes << faute(m, l, u"names no control %1"_s.arg(nom));
      }
      QSet<QString> dits;  // one fault per name and line
      for (auto o = objet.globalMatch(l.code); o.hasNext();) dits.insert(o.next().captured(1).toUpper());
      for (auto d = identifiant.globalMatch(l.code); d.hasNext();) {
        const QString nom = d.next().captured(1);
        if (nomDeChamp.match(nom).hasMatch() && !m.controle(nom) && !estSub(p, m, nom) && !dits.contains(nom.toUpper()))
          fautes << faute(m, l, u"names no control %1"_s.arg(nom));
        dits.insert(nom.toUpper());
      }
      const auto u = unload.match(l.code);
      if (u.hasMatch() && !p.forme(u.captured(1))) fautes << faute(m, l, u"unloads no form"_s);
    }
  }
}

// Event handlers: Xxx_Event names a control of the form, or the form.
// Visual Basic takes a sub of that shape whose Xxx is no control for a
// procedure of the form (Cherche_Load, which loads the rows of a table
// Load): it is a handler left without its control only when Xxx is meant
// as a control, named as one of the generated controls are (Box2, Texte3,
// Cde_Maj...) or used as an object in the form's code, and the code never
// calls the sub by name.
void verifieEvenements(const ProjetVB &p, QStringList &fautes) {
  static const QRegularExpression gestionnaire(u"^(?:Private\\s+)?Sub\\s+(%1)_(%1)\\s*(?:\\(|$)"_s.arg(kId),
                                               QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression nomDeControle(u"^(?:Box|Texte|Etiquette|Clef|SpEti|Cadre|Commande)\\d+$|^Cde_"_s,
                                                QRegularExpression::CaseInsensitiveOption);
  for (const ModuleVB &m : p.modules) {
    if (!m.forme()) continue;
    for (const LigneVB &l : m.code) {
      const auto g = gestionnaire.match(l.code);
      if (!g.hasMatch() || !evenements().contains(g.captured(2).toUpper())) continue;
      const QString nom = g.captured(1);
      if (nom.compare(QLatin1String("Form"), Qt::CaseInsensitive) == 0 ||
          nom.compare(QLatin1String("MDIForm"), Qt::CaseInsensitive) == 0 || m.controle(nom))
        continue;
      const QRegularExpression objet(u"(?<![\\w.])"_s + QRegularExpression::escape(nom) + u"\\s*(?:\\.|\\()"_s,
                                     QRegularExpression::CaseInsensitiveOption);
      if (!nomDeControle.match(nom).hasMatch() &&
          std::none_of(m.code.cbegin(), m.code.cend(), [&](const LigneVB &autre) { return objet.match(autre.code).hasMatch(); }))
        continue;
      const QRegularExpression appel(
          u"(?<![\\w.])"_s + QRegularExpression::escape(nom + u'_' + g.captured(2)) + u"(?!\\w)"_s,
          QRegularExpression::CaseInsensitiveOption);
      const bool appele = std::any_of(m.code.cbegin(), m.code.cend(), [&](const LigneVB &autre) {
        return autre.numero != l.numero && appel.match(autre.code).hasMatch();
      });
      if (appele) continue;
      fautes << faute(m, l, u"event handler of no control %1"_s.arg(nom));
    }
  }
}

// Members: no control is used with a property or method its class lacks;
// no check box is read as a text.
void verifieMembres(const ProjetVB &p, QStringList &fautes) {
  static const QRegularExpression membre(u"(?<![\\w.$\u00C0-\u00FF])(%1)\\s*(?:\\([^()]*\\))?\\.(%1)"_s.arg(kId));
  static const QRegularExpression texte(
      u"\\b(?:L|R)?Trim\\$?\\s*\\(\\s*(%1)\\s*\\)|\\bLen\\s*\\(\\s*(%1)\\s*\\)"_s.arg(kId),
      QRegularExpression::CaseInsensitiveOption);
  for (const ModuleVB &m : p.modules) {
    if (!m.forme()) continue;
    for (const LigneVB &l : m.code) {
      for (auto r = membre.globalMatch(l.code); r.hasNext();) {
        const auto x = r.next();
        const ControleVB *c = m.controle(x.captured(1));
        if (!c) continue;
        const QString classe = c->classeSimple().toUpper();
        const auto surveille = membresSurveilles().constFind(x.captured(2).toUpper());
        if (surveille != membresSurveilles().cend() && !surveille->contains(classe))
          fautes << faute(m, l, u"%1 (%2) has no %3"_s.arg(c->nom, c->classe, x.captured(2)));
      }
      for (auto r = texte.globalMatch(l.code); r.hasNext();) {
        const auto x = r.next();
        const QString nom = x.captured(1).isEmpty() ? x.captured(2) : x.captured(1);
        const ControleVB *c = m.controle(nom);
        if (c && classesSansTexte().contains(c->classeSimple().toUpper()))
          fautes << faute(m, l, u"check box %1 read as a text"_s.arg(c->nom));
      }
    }
  }
}

// Jet SQL: every table or column name put into a query is plain or
// bracketed.
void verifieSql(const ProjetVB &p, QStringList &fautes) {
  static const QRegularExpression sql(u"select \\* from (\\[[^\\]]*\\]|\\S+) where (?:(\\[[^\\]]*\\]|[^\\s\"]+) = )?"_s,
                                      QRegularExpression::CaseInsensitiveOption);
  for (const ModuleVB &m : p.modules) {
    for (const LigneVB &l : m.code) {
      if (l.code.isEmpty()) continue;
      for (auto r = sql.globalMatch(l.texte); r.hasNext();) {
        const auto q = r.next();
        // Inside a VB string a double quote stands doubled.
        const QString table = q.captured(1).replace(u"\"\""_s, u"\""_s);
        const QString colonne = q.captured(2).replace(u"\"\""_s, u"\""_s);
        if (!nomSqlJetValide(table) || (!colonne.isEmpty() && !nomSqlJetValide(colonne)))
          fautes << faute(m, l, u"SQL name not bracketed"_s);
      }
    }
  }
}

// ---- Keys followed through the code ---------------------------------------------------

// The value of property `propriete` of each control of a form's
// description, quotes removed: upper-cased control -> value.
QHash<QString, QString> proprietes(const ModuleVB &m, const QString &propriete) {
  static const QRegularExpression debut(u"^\\s*Begin\\s+\\S+\\s+(\\S+)"_s);
  const QRegularExpression valeur(u"^\\s*%1\\s*=\\s*\"?(.*?)\"?\\s*$"_s.arg(propriete),
                                  QRegularExpression::CaseInsensitiveOption);
  QHash<QString, QString> r;
  QString controle;
  for (const LigneVB &l : m.description) {
    if (const auto d = debut.match(l.texte); d.hasMatch()) controle = d.captured(1).toUpper();
    else if (const auto v = valeur.match(l.texte); v.hasMatch()) r.insert(controle, v.captured(1));
  }
  return r;
}

// The Data control a management form edits its table through: the one
// whose validation runs PasMaj. Empty for any other form.
QString dataPrincipale(const ModuleVB &m) {
  static const QRegularExpression validation(u"^Sub\\s+(\\S+)_Validate\\b"_s, QRegularExpression::CaseInsensitiveOption);
  for (const SubVB &s : m.subs) {
    const auto v = validation.match(m.code.value(s.debut).code);
    if (!v.hasMatch()) continue;
    for (int i = s.debut + 1; i <= s.fin && i < m.code.size(); ++i)
      if (m.code.at(i).code.startsWith(QLatin1String("PasMaj"), Qt::CaseInsensitive)) return v.captured(1).toUpper();
  }
  return {};
}

// The focus goes to what the user can type in: no SetFocus on a control
// hidden by the form's description or its code that no code shows again;
// and one the code hides at times takes the focus only where it shows: its
// SetFocus stands behind a test of its Visible, after the same sub has shown
// it, or where an error is ignored (On Error Resume Next).
void verifieFocus(const ProjetVB &p, QStringList &fautes) {
  static const QRegularExpression faux(u"^(0|False)\\b"_s, QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression visible(u"^(%1)\\.Visible\\s*=\\s*(True|False)$"_s.arg(kId),
                                          QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression focus(u"\\b(%1)\\.SetFocus\\b"_s.arg(kId), QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression ignore(u"^On\\s+Error\\s+Resume\\s+Next$"_s, QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression traite(u"^On\\s+Error\\s+GoTo\\b"_s, QRegularExpression::CaseInsensitiveOption);
  for (const ModuleVB &m : p.modules) {
    if (!m.forme()) continue;
    QSet<QString> caches, montres;
    const QHash<QString, QString> visibles = proprietes(m, u"Visible"_s);
    for (auto v = visibles.cbegin(); v != visibles.cend(); ++v)
      if (faux.match(v.value().trimmed()).hasMatch()) caches.insert(v.key());
    for (const LigneVB &l : m.code)
      for (const QString &i : instructionsDe(l.code))
        if (const auto v = visible.match(i); v.hasMatch())
          (v.captured(2).compare(u"True"_s, Qt::CaseInsensitive) == 0 ? montres : caches).insert(v.captured(1).toUpper());
    for (const SubVB &sub : m.subs) {
      bool erreursIgnorees = false;
      QSet<QString> montresIci;  // shown by this sub, up to the line at hand
      for (int i = sub.debut; i <= sub.fin && i < m.code.size(); ++i) {
        const LigneVB &l = m.code.at(i);
        for (auto f = focus.globalMatch(l.code); f.hasNext();) {
          const QString nom = f.next().captured(1), cle = nom.toUpper();
          if (!caches.contains(cle)) continue;
          if (!montres.contains(cle)) {
            fautes << faute(m, l, u"focus on %1, which never shows"_s.arg(nom));
            continue;
          }
          const bool teste = QRegularExpression(u"^If\\s+.*\\b%1\\.Visible\\b.*\\bThen\\b"_s.arg(QRegularExpression::escape(nom)),
                                                QRegularExpression::CaseInsensitiveOption)
                                 .match(l.code)
                                 .hasMatch();
          if (!teste && !erreursIgnorees && !montresIci.contains(cle))
            fautes << faute(m, l, u"focus on %1, which may be hidden there"_s.arg(nom));
        }
        for (const QString &ins : instructionsDe(l.code)) {
          if (ignore.match(ins).hasMatch()) erreursIgnorees = true;
          else if (traite.match(ins).hasMatch()) erreursIgnorees = false;
          else if (const auto v = visible.match(ins); v.hasMatch()) {
            if (v.captured(2).compare(u"True"_s, Qt::CaseInsensitive) == 0) montresIci.insert(v.captured(1).toUpper());
            else montresIci.remove(v.captured(1).toUpper());
          }
        }
      }
    }
  }
}

// ---- Records read only where there is one ---------------------------------------------

// The Data controls whose recordset a condition says has a current record:
// "X.Recordset.EOF = False" (or "= 0"), "Not X.Recordset.EOF"; with
// `jusqua`, the condition of a Do Until, "X.Recordset.EOF".
QSet<QString> enregistrementsAssures(const QString &condition, bool jusqua) {
  static const QRegularExpression nonFin(
      u"\\b(%1)\\.Recordset\\.EOF\\s*=\\s*(?:False|0)\\b|\\bNot\\s+(%1)\\.Recordset\\.EOF\\b"_s.arg(kId),
      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression fin(u"^(%1)\\.Recordset\\.EOF$"_s.arg(kId), QRegularExpression::CaseInsensitiveOption);
  QSet<QString> r;
  if (jusqua) {
    if (const auto f = fin.match(condition.trimmed()); f.hasMatch()) r.insert(f.captured(1).toUpper());
    return r;
  }
  for (auto n = nonFin.globalMatch(condition); n.hasNext();) {
    const auto x = n.next();
    r.insert((x.captured(1).isEmpty() ? x.captured(2) : x.captured(1)).toUpper());
  }
  return r;
}

// Walks the statements of sub `s`, calling `f(statement, line, assured)`
// with the Data controls that the blocks around the statement (an If on
// EOF, a Do While not EOF or Until EOF) assure a current record.
template <typename F>
void parcourtEnregistrements(const ModuleVB &m, const SubVB &s, F f) {
  static const QRegularExpression siBloc(u"^(?:If)\\s+(.*)\\s+Then$"_s, QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression siLigne(u"^If\\s+(.*?)\\s+Then\\s+(.+)$"_s, QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression sinon(u"^(?:Else|ElseIf\\b.*)$"_s, QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression boucle(u"^Do\\s+(While|Until)\\s+(.*)$"_s, QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression ouvre(u"^(?:Do|For|Select\\s+Case|While)\\b"_s, QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression ferme(u"^(?:End\\s+If|Loop|Next|End\\s+Select|Wend)\\b"_s,
                                        QRegularExpression::CaseInsensitiveOption);
  QList<QSet<QString>> blocs;
  const auto assures = [&blocs] {
    QSet<QString> r;
    for (const QSet<QString> &b : blocs) r.unite(b);
    return r;
  };
  for (int i = s.debut + 1; i < s.fin && i < m.code.size(); ++i) {
    const LigneVB &l = m.code.at(i);
    if (l.code.isEmpty()) continue;
    if (const auto b = siBloc.match(l.code); b.hasMatch()) {
      f(b.captured(1), l, assures());
      blocs << enregistrementsAssures(b.captured(1), false);
    } else if (const auto u = siLigne.match(l.code); u.hasMatch()) {
      f(u.captured(1), l, assures());
      for (const QString &ins : instructionsDe(l.code)) f(ins, l, assures() + enregistrementsAssures(u.captured(1), false));
    } else if (sinon.match(l.code).hasMatch()) {
      if (!blocs.isEmpty()) blocs.last().clear();
    } else if (const auto d = boucle.match(l.code); d.hasMatch()) {
      f(d.captured(2), l, assures());
      blocs << enregistrementsAssures(d.captured(2), d.captured(1).compare(u"Until"_s, Qt::CaseInsensitive) == 0);
    } else if (ouvre.match(l.code).hasMatch()) {
      blocs << QSet<QString>();
    } else if (ferme.match(l.code).hasMatch()) {
      if (!blocs.isEmpty()) blocs.removeLast();
    } else {
      for (const QString &ins : instructionsDe(l.code)) f(ins, l, assures());
    }
  }
}

// A field of a recordset is read only where the recordset has a current
// record: behind a test of its EOF, inside a loop that stops at it, or in
// a sub that only such places call (a read with no current record stops
// the program, error 3021). Writing a field of a record being added is no
// read.
void verifieLectureApresRecherche(const ProjetVB &p, QStringList &fautes) {
  static const QRegularExpression lecture(u"\\b(%1)\\.Recordset\\s*[(!]"_s.arg(kId), QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression ecriture(u"^(%1)\\.Recordset\\s*\\([^()]*\\)\\s*="_s.arg(kId),
                                           QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression appel(u"^(?:Call\\s+)?(%1)$"_s.arg(kId), QRegularExpression::CaseInsensitiveOption);
  for (const ModuleVB &m : p.modules) {
    // Reads with no current record assured, by sub; then the calls of
    // each sub, with what their place assures.
    QHash<QString, QList<QPair<LigneVB, QString>>> nonAssurees;  // upper-cased sub -> (line, Data control)
    QHash<QString, QList<QSet<QString>>> appels;                   // upper-cased sub -> what each call assures
    for (const SubVB &s : m.subs) {
      parcourtEnregistrements(m, s, [&](const QString &ins, const LigneVB &l, const QSet<QString> &assure) {
        QString texte = ins;
        if (const auto e = ecriture.match(texte); e.hasMatch()) texte = texte.mid(e.capturedEnd());
        for (auto r = lecture.globalMatch(texte); r.hasNext();)
          if (const QString data = r.next().captured(1); !assure.contains(data.toUpper()))
            nonAssurees[s.nom.toUpper()] << qMakePair(l, data);
        if (const auto a = appel.match(ins.trimmed()); a.hasMatch()) appels[a.captured(1).toUpper()] << assure;
      });
    }
    for (auto n = nonAssurees.cbegin(); n != nonAssurees.cend(); ++n) {
      const QList<QSet<QString>> places = appels.value(n.key());
      for (const auto &[l, data] : n.value()) {
        const bool appeleAssure = !places.isEmpty() && std::all_of(places.cbegin(), places.cend(), [&](const QSet<QString> &a) {
          return a.contains(data.toUpper());
        });
        if (!appeleAssure) fautes << faute(m, l, u"field of %1 read with no EOF test"_s.arg(data));
      }
    }
  }
}

// ---- Check boxes ----------------------------------------------------------------------

// A check box (not a 3-D one) takes 0, 1 or 2 alone: -1 or True stops the
// program (error 380), a text such as "True" too (error 13). What the code
// gives one is 0, 1 or 2 written as such, an Abs(...), another check box's
// value, or a grid cell that the line before has checked.
void verifieValeursCases(const ProjetVB &p, QStringList &fautes) {
  static const QRegularExpression affectation(u"^(%1)(?:\\.Value)?\\s*=\\s*(.+)$"_s.arg(kId),
                                              QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression sure(u"^(?:[012]|False|Abs\\s*\\(.*\\)|(%1)\\.Value)$"_s.arg(kId),
                                       QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression celluleTestee(u"^If\\s+grille\\.text\\s*<>\\s*\"\"\\s+and\\s+grille\\.text\\s*<>\\s*\"\"\\s+then$"_s,
                                                QRegularExpression::CaseInsensitiveOption);
  for (const ModuleVB &m : p.modules) {
    if (!m.forme()) continue;
    bool celluleVerifiee = false;  // inside the If that checks a grid cell is "0" or "1"
    for (const LigneVB &l : m.code) {
      if (celluleTestee.match(l.code).hasMatch()) celluleVerifiee = true;
      else if (l.code.compare(u"End If"_s, Qt::CaseInsensitive) == 0) celluleVerifiee = false;
      for (const QString &ins : instructionsDe(l.code)) {
        const auto a = affectation.match(ins);
        if (!a.hasMatch()) continue;
        const ControleVB *c = m.controle(a.captured(1));
        if (!c || c->classeSimple().toUpper() != u"CHECKBOX"_s) continue;
        const QString valeur = a.captured(2).trimmed();
        const auto s = sure.match(valeur);
        const bool autreCase = s.hasMatch() && !s.captured(1).isEmpty();
        if (autreCase) {
          const ControleVB *source = m.controle(s.captured(1));
          if (source && source->classeSimple().toUpper() == u"CHECKBOX"_s) continue;
        } else if (s.hasMatch() || (celluleVerifiee && valeur.compare(u"grille.Text"_s, Qt::CaseInsensitive) == 0)) {
          continue;
        }
        fautes << faute(m, l, u"check box %1 given a value that may lie outside 0-2"_s.arg(c->nom));
      }
    }
  }
}

// Variables: no name the code declares, or writes with a type character
// (implicitly declared), is a control of its form: Visual Basic ignores
// case, and a form variable beside a control of its name does not load.
void verifieVariables(const ProjetVB &p, QStringList &fautes) {
  static const QRegularExpression type(u"(?<![\\w.$%&!#@\u00C0-\u00FF])(%1)[$%&!#](?!\\s*\\()"_s.arg(kId));
  for (const ModuleVB &m : p.modules) {
    if (!m.forme()) continue;
    for (const LigneVB &l : m.code) {
      QStringList noms = nomsDeclares(l.code);
      for (auto t = type.globalMatch(l.code); t.hasNext();) noms << t.next().captured(1);
      QSet<QString> dits;
      for (const QString &nom : noms)
        if (m.controle(nom) && !dits.contains(nom.toUpper())) {
          dits.insert(nom.toUpper());
          fautes << faute(m, l, u"variable %1 bears a control's name"_s.arg(nom));
        }
    }
  }
}

// References: a table that carries another table's whole key refers to
// that table. A form over T looks up (a Data control's RecordSource, a
// selection of its code) only T, a table whose whole key T carries and no
// larger key T carries holds, a table that carries T's whole key (the
// deletion checks), or a table one part of whose key T holds in a column
// no whole key T carries holds (through a relative identification only an
// owner's first identifier travels: that part names the owner).
void verifieReferencesEntieres(const ProjetVB &p, QStringList &fautes) {
  const auto enMajuscules = [](const QStringList &l) {
    QSet<QString> r;
    for (const QString &x : l) r.insert(x.toUpper());
    return r;
  };
  static const QRegularExpression selection(u"select \\* from (\\[[^\\]]*\\]|[^\\s\"]+)"_s,
                                            QRegularExpression::CaseInsensitiveOption);
  for (const ModuleVB &m : p.modules) {
    const QString data = dataPrincipale(m);
    if (data.isEmpty()) continue;
    const QHash<QString, QString> sources = proprietes(m, u"RecordSource"_s);
    const QString table = sources.value(data).toUpper();
    if (!p.colonnesTables.contains(table)) continue;
    const QSet<QString> colonnes = enMajuscules(p.colonnesTables.value(table));
    const QSet<QString> cleTable = enMajuscules(p.clesTables.value(table));
    // The tables whose whole key the form's table carries.
    QHash<QString, QSet<QString>> portees;
    for (auto c = p.clesTables.cbegin(); c != p.clesTables.cend(); ++c) {
      const QSet<QString> cle = enMajuscules(c.value());
      if (c.key().toUpper() != table && !cle.isEmpty() && colonnes.contains(cle)) portees.insert(c.key().toUpper(), cle);
    }
    QSet<QString> colonnesPortees;
    for (const QSet<QString> &cle : std::as_const(portees)) colonnesPortees.unite(cle);
    const auto permise = [&](const QString &s) {
      if (s == table || !p.clesTables.contains(s)) return true;
      if (!cleTable.isEmpty() && enMajuscules(p.colonnesTables.value(s)).contains(cleTable)) return true;
      if (!portees.contains(s)) {
        const QSet<QString> partie = (enMajuscules(p.clesTables.value(s)) & colonnes) - colonnesPortees;
        return !partie.isEmpty();
      }
      const QSet<QString> &cle = portees.value(s);
      return std::none_of(portees.cbegin(), portees.cend(),
                          [&](const QSet<QString> &autre) { return autre.size() > cle.size() && autre.contains(cle); });
    };
    for (auto s = sources.cbegin(); s != sources.cend(); ++s)
      if (s.key() != u"REFERENCES"_s && !permise(s.value().toUpper()))
        fautes << u"%1: Data control %2 refers to %3, whose whole key %4 does not carry on its own"_s.arg(
            m.fichier, s.key(), s.value(), table);
    for (const LigneVB &l : m.code)
      for (auto r = selection.globalMatch(l.texte); r.hasNext();) {
        QString s = r.next().captured(1);
        if (s.startsWith(u'[')) s = s.mid(1).chopped(1);
        if (!permise(s.toUpper()))
          fautes << faute(m, l, u"looks up %1, whose whole key %2 does not carry on its own"_s.arg(s, table));
      }
  }
}

}  // namespace

const ControleVB *ModuleVB::controle(const QString &nom) const {
  const auto c = controles.constFind(nom.toUpper());
  return c == controles.cend() ? nullptr : &*c;
}

const ModuleVB *ProjetVB::forme(const QString &nom) const {
  for (const ModuleVB &m : modules)
    if (m.forme() && m.nom.compare(nom, Qt::CaseInsensitive) == 0) return &m;
  return nullptr;
}

bool nomVBValide(const QString &nom) {
  static const QRegularExpression forme(u"^%1$"_s.arg(kId));
  return nom.size() <= 40 && forme.match(nom).hasMatch() && !motsInterdits().contains(nom.toUpper());
}

bool nomSqlJetValide(const QString &nom) {
  if (nom.startsWith(QLatin1Char('[')))
    return nom.size() > 2 && nom.endsWith(QLatin1Char(']')) && !nom.mid(1).chopped(1).contains(u']');
  static const QSet<QString> reserves = ensemble({"SELECT", "FROM", "WHERE", "ORDER", "GROUP", "BY", "KEY", "DESC",
                                                  "ASC", "DATE", "TABLE", "INDEX", "NAME", "TEXT", "TYPE", "VALUE"});
  static const QRegularExpression plain(u"^%1$"_s.arg(kId));
  return plain.match(nom).hasMatch() && !reserves.contains(nom.toUpper());
}

ProjetVB litProjetVB(const QString &dossier) {
  ProjetVB p;
  p.dossier = dossier;
  const QDir d(dossier);
  for (const QString &f : d.entryList({u"*.frm"_s, u"*.bas"_s, u"*.gbl"_s}, QDir::Files, QDir::Name)) {
    ModuleVB m;
    m.fichier = f;
    litModule(d.filePath(f), m);
    if (m.forme()) p.nomsGlobaux.insert(m.nom.toUpper(), f);
    if (!m.forme()) {
      for (auto s = m.subs.cbegin(); s != m.subs.cend(); ++s) p.subsGlobales.insert(s.key(), *s);
      p.variablesGlobales.unite(m.variables);
    }
    p.modules << m;
  }
  p.fichiersProjet = d.entryList({u"*.vbp"_s, u"*.mak"_s}, QDir::Files, QDir::Name);
  for (const QString &f : p.fichiersProjet)
    for (const QString &l : litLignesAnsi(d.filePath(f)))
      if (l.startsWith(QLatin1String("Module="))) p.nomsGlobaux.insert(l.mid(7).section(u';', 0, 0).toUpper(), f);
  return p;
}

// Lines: Visual Basic 3 and 4 read at most 1,023 characters a line of a
// form, a module or a project file, and refuse the project otherwise.
void verifieLongueurs(const ProjetVB &p, QStringList &fautes) {
  constexpr int kLongueurMax = 1023;
  const auto verifie = [&](const QString &fichier, int numero, const QString &ligne) {
    if (ligne.size() > kLongueurMax)
      fautes << u"%1: line %2: %3 characters, more than Visual Basic reads"_s.arg(fichier).arg(numero).arg(ligne.size());
  };
  for (const ModuleVB &m : p.modules) {
    for (const LigneVB &l : m.description) verifie(m.fichier, l.numero, l.texte);
    for (const LigneVB &l : m.code) verifie(m.fichier, l.numero, l.texte);
  }
  const QDir d(p.dossier);
  for (const QString &f : p.fichiersProjet) {
    int numero = 0;
    for (const QString &l : litLignesAnsi(d.filePath(f))) verifie(f, ++numero, l);
  }
}

// The checks, in the order their faults are listed. The whole-key
// references read the tables' key columns in ProjetVB::clesTables.
const QList<VerificationVB> &verificationsVB() {
  static const QList<VerificationVB> t = {
      {"names", verifieNoms},                {"calls", verifieAppels},
      {"controls", verifieControles},        {"events", verifieEvenements},
      {"members", verifieMembres},           {"Jet SQL", verifieSql},
      {"focus", verifieFocus},               {"variables", verifieVariables},
      {"whole-key references", verifieReferencesEntieres},
      {"field read with no record", verifieLectureApresRecherche},
      {"check box values", verifieValeursCases},
      {"line lengths", verifieLongueurs},
  };
  return t;
}

QStringList fautesProjetVB(const QString &dossier, const QHash<QString, QStringList> &clesTables,
                           const QHash<QString, QStringList> &colonnesTables) {
  ProjetVB p = litProjetVB(dossier);
  p.clesTables = clesTables;
  p.colonnesTables = colonnesTables;
  QStringList fautes;
  for (const VerificationVB &v : verificationsVB()) v.verifie(p, fautes);
  return fautes;
}

QString verifieProjetVB(const QString &dossier) { return fautesProjetVB(dossier).value(0); }

}  // namespace zo::test
