#pragma once
// A small checker of a generated Visual Basic project, written apart from
// the generator: every name Visual Basic reads (project, modules, forms,
// controls, subs) is a valid name, unique within its scope, and what the
// code refers to exists; every table or column name the code puts into Jet
// SQL is plain or bracketed.

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include "fichiers.h"
#include "texte.h"

namespace zo::test {

namespace verifievb {

using namespace Qt::StringLiterals;

// A letter of Windows-1252 (not × or ÷), then letters, digits or "_".
inline bool nomValide(const QString &nom) {
  static const QSet<QString> reserves = [] {
    QSet<QString> s;
    for (const char *m :
         {"AND",    "AS",    "CALL",   "CASE",  "CLOSE",   "CONST",  "DATE",    "DECLARE",  "DIM",     "DO",
          "DOUBLE", "ELSE",  "END",    "ERROR", "EXIT",    "FALSE",  "FOR",     "FUNCTION", "GET",     "GLOBAL",
          "GOTO",   "IF",    "IN",     "INPUT", "INTEGER", "IS",     "LET",     "LIKE",     "LINE",    "LONG",
          "LOOP",   "ME",    "MOD",    "NEW",   "NEXT",    "NOT",    "NOTHING", "NULL",     "ON",      "OPEN",
          "OR",     "PRINT", "PUT",    "REM",   "RESUME",  "RETURN", "SELECT",  "SET",      "SINGLE",  "STATIC",
          "STEP",   "STOP",  "STRING", "SUB",   "THEN",    "TO",     "TRUE",    "TYPE",     "VARIANT", "WEND",
          "WHILE",  "WITH",  "WRITE",  "XOR"})
      s.insert(QString::fromLatin1(m));
    return s;
  }();
  static const QRegularExpression forme(QStringLiteral("^[A-Za-zÀ-ÖØ-öø-ÿ][A-Za-z0-9_À-ÖØ-öø-ÿ]*$"));
  return nom.size() <= 40 && forme.match(nom).hasMatch() && !reserves.contains(nom.toUpper());
}

// A name in Jet SQL: bracketed (and not empty), or plain (letters of
// Windows-1252, digits, "_") and no reserved word.
inline bool nomSqlValide(const QString &nom) {
  if (nom.startsWith(QLatin1Char('[')))
    return nom.size() > 2 && nom.endsWith(QLatin1Char(']')) && !nom.mid(1).chopped(1).contains(u']');
  static const QSet<QString> reserves = {u"SELECT"_s, u"FROM"_s, u"WHERE"_s, u"ORDER"_s, u"GROUP"_s, u"BY"_s,
                                         u"KEY"_s,    u"DESC"_s, u"ASC"_s,   u"DATE"_s,  u"TABLE"_s, u"INDEX"_s};
  static const QRegularExpression plain(QStringLiteral("^[A-Za-zÀ-ÖØ-öø-ÿ][A-Za-z0-9_À-ÖØ-öø-ÿ]*$"));
  return plain.match(nom).hasMatch() && !reserves.contains(nom.toUpper());
}

struct Module {
  QString fichier;
  QString nom;                        // the form's name; empty for a code module
  QHash<QString, QString> controles;  // upper-cased name -> type
  QSet<QString> tableaux;             // control arrays (an Index property)
  QSet<QString> subs;                 // upper-cased
  QStringList code;
};

// The form or module `fichier`: an error, or empty.
inline QString litModule(const QString &chemin, Module &m) {
  const QStringList lignes = litLignesAnsi(chemin);
  static const QRegularExpression debut(QStringLiteral("^\\s*Begin\\s+(\\S+)\\s+(.*?)\\s*$"));
  static const QRegularExpression sub(
      QStringLiteral("^(?:Private\\s+)?(?:Sub|Function)\\s+([^\\s(]+?)[$%&!#@]?\\s*(?:\\(|$)"));
  bool description = lignes.value(0).startsWith(QLatin1String("VERSION"));
  int profondeur = 0;
  QString dernier;
  QHash<QString, int> vus;
  for (const QString &l : lignes) {
    if (description) {
      const auto d = debut.match(l);
      if (d.hasMatch()) {
        const QString type = d.captured(1), nom = d.captured(2);
        if (!nomValide(nom)) return QStringLiteral("control or form name %1 is no Visual Basic name").arg(nom);
        if (profondeur == 0) {
          m.nom = nom;
        } else if (type != QLatin1String("Menu")) {
          ++vus[nom.toUpper()];
          m.controles.insert(nom.toUpper(), type);
        }
        dernier = nom.toUpper();
        ++profondeur;
      } else if (l.trimmed() == QLatin1String("End")) {
        if (--profondeur == 0) description = false;
      } else if (l.trimmed().startsWith(QLatin1String("Index "))) {
        m.tableaux.insert(dernier);
      }
      continue;
    }
    m.code << l;
    const auto s = sub.match(l);
    if (!s.hasMatch()) continue;
    const QString nom = s.captured(1);
    if (!nomValide(nom)) return QStringLiteral("sub %1 is no Visual Basic name").arg(nom);
    if (m.subs.contains(nom.toUpper())) return QStringLiteral("sub %1 defined twice").arg(nom);
    if (m.controles.contains(nom.toUpper())) return QStringLiteral("sub %1 bears a control's name").arg(nom);
    m.subs.insert(nom.toUpper());
  }
  for (auto v = vus.cbegin(); v != vus.cend(); ++v)
    if (v.value() > 1 && !m.tableaux.contains(v.key()))
      return QStringLiteral("control %1 written %2 times").arg(v.key()).arg(v.value());
  return {};
}

}  // namespace verifievb

// The first fault of the project in `dossier` (its .vbp or .mak, forms and
// modules), or empty.
inline QString verifieProjetVB(const QString &dossier) {
  using namespace verifievb;
  using namespace Qt::StringLiterals;
  const QDir d(dossier);
  QList<Module> modules;
  QHash<QString, QString> noms;  // upper-cased project-wide name -> file
  const auto prend = [&noms](const QString &nom, const QString &fichier) {
    if (!nomValide(nom)) return QStringLiteral("%1: %2 is no Visual Basic name").arg(fichier, nom);
    if (noms.contains(nom.toUpper()))
      return QStringLiteral("%1: %2 already names %3").arg(fichier, nom, noms[nom.toUpper()]);
    noms.insert(nom.toUpper(), fichier);
    return QString();
  };
  for (const QString &f : d.entryList({u"*.frm"_s, u"*.bas"_s, u"*.gbl"_s}, QDir::Files, QDir::Name)) {
    Module m;
    m.fichier = f;
    const QString e = litModule(d.filePath(f), m);
    if (!e.isEmpty()) return f + QStringLiteral(": ") + e;
    if (!m.nom.isEmpty()) {
      const QString p = prend(m.nom, f);
      if (!p.isEmpty()) return p;
    }
    modules << m;
  }
  for (const QString &f : d.entryList({u"*.vbp"_s, u"*.mak"_s}, QDir::Files)) {
    for (const QString &l : litLignesAnsi(d.filePath(f))) {
      const QString valeur = l.mid(l.indexOf(u'=') + 1);
      if (l.startsWith(QLatin1String("Module="))) {
        const QString p = prend(valeur.section(u';', 0, 0), f);
        if (!p.isEmpty()) return p;
      } else if (l.startsWith(QLatin1String("Name=")) && !nomValide(valeur.mid(1).chopped(1))) {
        return f + QStringLiteral(": project name ") + valeur;
      } else if (l.startsWith(QLatin1String("IconForm=")) && !noms.contains(valeur.mid(1).chopped(1).toUpper())) {
        return f + QStringLiteral(": IconForm names no form: ") + valeur;
      }
    }
  }
  QSet<QString> globaux;  // the subs of the code modules
  for (const Module &m : modules)
    if (m.nom.isEmpty()) globaux.unite(m.subs);

  static const QRegularExpression objet(QStringLiteral("^\\s*([^\\s.=\"(]+)(?:\\([^)]*\\))?\\.(\\w+)"));
  static const QRegularExpression unload(QStringLiteral("^\\s*Unload\\s+(\\S+)\\s*$"));
  static const QRegularExpression appel(QStringLiteral("^\\s{4}([A-Za-z_À-ÿ][\\w]*)\\s*$"));
  static const QRegularExpression evenement(QStringLiteral("^Sub\\s+(\\S+)_(Validate|Reposition)\\s*\\("));
  static const QRegularExpression source(QStringLiteral("^\\s*DataSource\\s*=\\s*\"(.*)\"\\s*$"));
  static const QRegularExpression sql(
      QStringLiteral("select \\* from (\\[[^\\]]*\\]|\\S+) where (?:(\\[[^\\]]*\\]|[^\\s\"]+) = )?"),
      QRegularExpression::CaseInsensitiveOption);
  static const QSet<QString> instructions = {u"END"_s,      u"LOOP"_s,    u"ELSE"_s,       u"DOEVENTS"_s,
                                             u"BEEP"_s,     u"NEXT"_s,    u"BEGINTRANS"_s, u"COMMITTRANS"_s,
                                             u"ROLLBACK"_s, u"REFRESH"_s, u"HIDE"_s};  // and the form's own methods
  for (const Module &m : modules) {
    if (m.nom.isEmpty()) continue;
    const QString ici = m.fichier + QStringLiteral(": ");
    const QStringList lignes = litLignesAnsi(d.filePath(m.fichier));
    for (const QString &l : lignes) {
      const auto s = source.match(l);
      if (s.hasMatch() && !m.controles.contains(s.captured(1).toUpper()))
        return ici + QStringLiteral("DataSource names no control: ") + l.trimmed();
    }
    for (const QString &l : m.code) {
      if (l.trimmed().startsWith(QLatin1String("Rem"))) continue;
      const auto e = evenement.match(l);
      if (e.hasMatch() && !m.controles.contains(e.captured(1).toUpper()))
        return ici + QStringLiteral("event of no control: ") + l;
      const auto o = objet.match(l);
      if (o.hasMatch()) {
        const QString nom = o.captured(1).toUpper();
        if (!m.controles.contains(nom) && !noms.contains(nom) && nom != QLatin1String("SCREEN") &&
            nom != QLatin1String("ME"))
          return ici + QStringLiteral("names no control or form: ") + l;
      }
      const auto u = unload.match(l);
      if (u.hasMatch() && !noms.contains(u.captured(1).toUpper())) return ici + QStringLiteral("unloads no form: ") + l;
      const auto a = appel.match(l);
      if (a.hasMatch()) {
        const QString nom = a.captured(1).toUpper();
        if (!m.subs.contains(nom) && !globaux.contains(nom) && !instructions.contains(nom))
          return ici + QStringLiteral("calls no sub: ") + l;
      }
      for (auto r = sql.globalMatch(l); r.hasNext();) {
        const auto q = r.next();
        // Inside a VB string a double quote stands doubled.
        const QString table = q.captured(1).replace(u"\"\""_s, u"\""_s);
        const QString colonne = q.captured(2).replace(u"\"\""_s, u"\""_s);
        if (!nomSqlValide(table) || (!colonne.isEmpty() && !nomSqlValide(colonne)))
          return ici + QStringLiteral("SQL name not bracketed: ") + l;
      }
    }
  }
  return {};
}

}  // namespace zo::test
