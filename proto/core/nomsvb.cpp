#include "nomsvb.h"

#include <QSet>

#include "texte.h"

namespace zo::proto {

namespace {

// The reserved words of Visual Basic 3 and 4, upper-cased.
const QSet<QString> &motsReserves() {
  static const QSet<QString> mots = [] {
    QSet<QString> m;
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

// A letter of the 8-bit character set the generated files are written in.
bool lettre(QChar c) { return c.isLetter() && c.unicode() <= 0xFF; }
bool chiffre(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace

QString refusNomVB(const QString &nom, const QString &quoi) {
  const QString entete = QStringLiteral("Nom de %1 refusé : %2\n").arg(quoi, nom);
  if (nom.size() > kLongueurNomVB)
    return entete + QStringLiteral("Un nom Visual Basic a %1 caractères au plus.").arg(kLongueurNomVB);
  bool forme = !nom.isEmpty() && lettre(nom.at(0));
  for (QChar c : nom) forme = forme && (lettre(c) || chiffre(c) || c == QLatin1Char('_'));
  if (!forme)
    return entete +
           QStringLiteral("Un nom Visual Basic commence par une lettre, suivie de lettres, de chiffres ou de \"_\".");
  if (motsReserves().contains(majuscules(nom)))
    return entete + QStringLiteral("C'est un mot réservé de Visual Basic.");
  return {};
}

}  // namespace zo::proto
