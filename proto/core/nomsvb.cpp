#include "nomsvb.h"

#include <QSet>

#include "texte.h"

namespace zo::proto {

namespace {

// The reserved words of Visual Basic 3 and 4, upper-cased, and the
// keywords that open a statement (Name, Kill, Load...): a control, variable
// or sub of that name makes the line that names it read as the statement.
const QSet<QString> &motsReserves() {
  static const QSet<QString> mots = [] {
    QSet<QString> m;
    for (const char *mot : {"APPACTIVATE", "BEEP", "CHDIR", "CHDRIVE", "DELETESETTING", "FILECOPY", "KILL", "LOAD",
                            "MKDIR", "NAME", "RANDOMIZE", "RESET", "RMDIR", "SAVEPICTURE", "SAVESETTING", "SENDKEYS",
                            "SETATTR", "TIME", "UNLOAD"})
      m.insert(QLatin1String(mot));
    for (const char *mot :
         {"AND",      "ANY",      "AS",       "BOOLEAN",  "BYREF",    "BYTE",       "BYVAL",   "CALL",     "CASE",
          "CBOOL",    "CBYTE",    "CCUR",     "CDATE",    "CDBL",     "CINT",       "CLNG",    "CLOSE",    "CONST",
          "CSNG",     "CSTR",     "CURRENCY", "CVAR",     "DATE",     "DECLARE",    "DEFBOOL", "DEFBYTE",  "DEFCUR",
          "DEFDATE",  "DEFDBL",   "DEFINT",   "DEFLNG",   "DEFOBJ",   "DEFSNG",     "DEFSTR",  "DEFVAR",   "DIM",
          "DO",       "DOUBLE",   "EACH",     "ELSE",     "ELSEIF",   "EMPTY",      "END",     "ENDIF",    "EQV",
          "ERASE",    "ERROR",    "EXIT",     "FALSE",    "FOR",      "FUNCTION",   "GET",     "GLOBAL",   "GOSUB",
          "GOTO",     "IF",       "IMP",      "IN",       "INPUT",    "INTEGER",    "IS",      "LET",      "LIKE",
          "LINE",     "LOCK",     "LONG",     "LOOP",     "LSET",     "ME",         "MOD",     "NEW",      "NEXT",
          "NOT",      "NOTHING",  "NULL",     "OBJECT",   "ON",       "OPEN",       "OPTION",  "OPTIONAL", "OR",
          "PARAMARRAY", "PRESERVE", "PRINT",  "PRIVATE",  "PUBLIC",   "PUT",        "REDIM",   "REM",      "RESUME",
          "RETURN",   "RSET",     "SEEK",     "SELECT",   "SET",      "SINGLE",     "SPC",     "STATIC",   "STEP",
          "STOP",     "STRING",   "SUB",      "TAB",      "THEN",     "TO",         "TRUE",    "TYPE",     "TYPEOF",
          "UNLOCK",   "UNTIL",    "VARIANT",  "WEND",     "WHILE",    "WITH",       "WRITE",   "XOR"})
      m.insert(QLatin1String(mot));
    return m;
  }();
  return mots;
}

// The reserved words of Jet SQL, upper-cased.
const QSet<QString> &motsReservesJet() {
  static const QSet<QString> mots = [] {
    QSet<QString> m;
    for (const char *mot :
         {"ADD", "ALL", "ALPHANUMERIC", "ALTER", "AND", "ANY", "APPLICATION", "AS", "ASC", "ASSISTANT",
          "AUTOINCREMENT", "AVG", "BETWEEN", "BINARY", "BIT", "BOOLEAN", "BY", "BYTE", "CHAR", "CHARACTER",
          "COLUMN", "COMPACTDATABASE", "CONSTRAINT", "CONTAINER", "COUNT", "COUNTER", "CREATE", "CREATEDATABASE",
          "CREATEFIELD", "CREATEGROUP", "CREATEINDEX", "CREATEOBJECT", "CREATEPROPERTY", "CREATERELATION",
          "CREATETABLEDEF", "CREATEUSER", "CREATEWORKSPACE", "CURRENCY", "CURRENTUSER", "DATABASE", "DATE",
          "DATETIME", "DELETE", "DESC", "DESCRIPTION", "DISALLOW", "DISTINCT", "DISTINCTROW", "DOCUMENT", "DOUBLE",
          "DROP", "ECHO", "ELSE", "END", "EQV", "ERROR", "EXISTS", "EXIT", "FALSE", "FIELD", "FIELDS", "FILLCACHE",
          "FLOAT", "FLOAT4", "FLOAT8", "FOREIGN", "FORM", "FORMS", "FROM", "FULL", "FUNCTION", "GENERAL",
          "GETOBJECT", "GETOPTION", "GOTOPAGE", "GROUP", "GUID", "HAVING", "IDLE", "IEEEDOUBLE", "IEEESINGLE", "IF",
          "IGNORE", "IMP", "IN", "INDEX", "INDEXES", "INNER", "INSERT", "INSERTTEXT", "INT", "INTEGER", "INTEGER1",
          "INTEGER2", "INTEGER4", "INTO", "IS", "JOIN", "KEY", "LASTMODIFIED", "LEFT", "LEVEL", "LIKE", "LOGICAL",
          "LOGICAL1", "LONG", "LONGBINARY", "LONGTEXT", "MACRO", "MATCH", "MAX", "MIN", "MOD", "MEMO", "MODULE",
          "MONEY", "MOVE", "NAME", "NEWPASSWORD", "NO", "NOT", "NOTE", "NULL", "NUMBER", "NUMERIC", "OBJECT",
          "OLEOBJECT", "OFF", "ON", "OPENRECORDSET", "OPTION", "OR", "ORDER", "ORIENTATION", "OUTER",
          "OWNERACCESS", "PARAMETER", "PARAMETERS", "PARTIAL", "PERCENT", "PIVOT", "PRIMARY", "PROCEDURE",
          "PROPERTY", "QUERIES", "QUERY", "QUIT", "REAL", "RECALC", "RECORDSET", "REFERENCES", "REFRESH",
          "REFRESHLINK", "REGISTERDATABASE", "RELATION", "REPAINT", "REPAIRDATABASE", "REPORT", "REPORTS",
          "REQUERY", "RIGHT", "SCREEN", "SECTION", "SELECT", "SET", "SETFOCUS", "SETOPTION", "SHORT", "SINGLE",
          "SMALLINT", "SOME", "SQL", "STDEV", "STDEVP", "STRING", "SUM", "TABLE", "TABLEDEF", "TABLEDEFS",
          "TABLEID", "TEXT", "TIME", "TIMESTAMP", "TOP", "TRANSFORM", "TRUE", "TYPE", "UNION", "UNIQUE", "UPDATE",
          "USER", "VALUE", "VALUES", "VAR", "VARP", "VARBINARY", "VARCHAR", "VERSION", "WHERE", "WITH",
          "WORKSPACE", "XOR", "YEAR", "YES", "YESNO"})
      m.insert(QLatin1String(mot));
    return m;
  }();
  return mots;
}

// A letter of the 8-bit character set the generated files are written in.
bool lettre(QChar c) { return c.isLetter() && c.unicode() <= 0xFF; }
bool chiffre(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool caractereNom(QChar c) { return lettre(c) || chiffre(c) || c == QLatin1Char('_'); }

// A letter first, then letters, digits or "_".
bool formeNom(const QString &nom) {
  if (nom.isEmpty() || !lettre(nom.at(0))) return false;
  for (QChar c : nom)
    if (!caractereNom(c)) return false;
  return true;
}

}  // namespace

QString refusNomVB(const QString &nom, const QString &quoi) {
  const QString entete = QStringLiteral("Nom de %1 refusé : %2\n").arg(quoi, nom);
  if (nom.size() > kLongueurNomVB)
    return entete + QStringLiteral("Un nom Visual Basic a %1 caractères au plus.").arg(kLongueurNomVB);
  if (!formeNom(nom))
    return entete +
           QStringLiteral("Un nom Visual Basic commence par une lettre, suivie de lettres, de chiffres ou de \"_\".");
  if (motsReserves().contains(majuscules(nom)))
    return entete + QStringLiteral("C'est un mot réservé de Visual Basic.");
  return {};
}

bool estNomVB(const QString &nom) {
  return nom.size() <= kLongueurNomVB && formeNom(nom) && !motsReserves().contains(majuscules(nom));
}

QString identifiantVB(const QString &nom) {
  if (estNomVB(nom)) return nom;
  QString r = nom;
  for (QChar &c : r)
    if (!caractereNom(c)) c = QLatin1Char('_');
  if (r.isEmpty() || !lettre(r.at(0))) r.prepend(QLatin1Char('Z'));
  if (motsReserves().contains(majuscules(r))) r += QLatin1Char('_');
  return r.left(kLongueurNomVB);
}

namespace {
QStringList liste(std::initializer_list<const char *> noms) {
  QStringList l;
  for (const char *n : noms) l << QString::fromLatin1(n);
  return l;
}
}  // namespace

const QStringList &objetsVB() {
  static const QStringList noms = liste({"App", "Clipboard", "Debug", "Err", "Forms", "Printer", "Screen"});
  return noms;
}

const QStringList &membresFormeVB() {
  static const QStringList noms = liste(
      {"ActiveControl", "Appearance", "AutoRedraw", "BackColor", "BorderStyle", "Caption", "Circle", "ClipControls",
       "Cls", "ControlBox", "Controls", "Count", "CurrentX", "CurrentY", "DrawMode", "DrawStyle", "DrawWidth",
       "Enabled", "FillColor", "FillStyle", "Font", "FontBold", "FontItalic", "FontName", "FontSize",
       "FontStrikethru", "FontTransparent", "FontUnderline", "ForeColor", "Height", "HelpContextID", "Hide", "hDC",
       "hWnd", "Icon", "Image", "KeyPreview", "Left", "LinkMode", "LinkTopic", "MaxButton", "MDIChild", "MinButton",
       "MouseIcon", "MousePointer", "Move", "Picture", "Point", "Print", "PrintForm", "PSet", "Refresh", "Scale",
       "ScaleHeight", "ScaleLeft", "ScaleMode", "ScaleTop", "ScaleWidth", "SetFocus", "Show", "Tag", "TextHeight",
       "TextWidth", "Top", "Visible", "Width", "WindowState", "ZOrder"});
  return noms;
}

PorteeVB::PorteeVB(std::initializer_list<const char *> fixes) {
  for (const char *f : fixes) reserve(QString::fromUtf8(f));
}

void PorteeVB::reserve(const QString &nom) { pris_.insert(majuscules(nom)); }

QString PorteeVB::nom(const QString &cle, const QString &texte) {
  const auto connu = parCle_.constFind(cle);
  if (connu != parCle_.cend()) return *connu;
  const QString r =
      libres_.nomLibre(identifiantVB(texte), kLongueurNomVB, [this](const QString &n) { return pris_.contains(majuscules(n)); });
  pris_.insert(majuscules(r));
  parCle_.insert(cle, r);
  return r;
}

QString PorteeVB::nomConnu(const QString &cle, const QString &texte) const {
  return parCle_.value(cle, identifiantVB(texte));
}

QString nomSqlJet(const QString &nom) {
  if (formeNom(nom) && !motsReservesJet().contains(majuscules(nom))) return nom;
  return QLatin1Char('[') + nom + QLatin1Char(']');
}

QStringList motsSqlJet() {
  QStringList mots(motsReservesJet().cbegin(), motsReservesJet().cend());
  mots.sort();
  return mots;
}

}  // namespace zo::proto
