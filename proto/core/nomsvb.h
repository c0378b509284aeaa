#pragma once
// Names the user gives that become Visual Basic names in the generated
// code: an added field (its controls' names) and a sub of specific code.
// Visual Basic loads a name that starts with a letter, goes on with
// letters, digits or "_", is at most 40 characters long and is none of its
// reserved words; anything else would be written into a form or a module
// that cannot load.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <initializer_list>

#include "nomlibre.h"

namespace zo::proto {

constexpr int kLongueurNomVB = 40;

// The refusal of `nom` (already trimmed) as a Visual Basic name, its first
// line naming `quoi` ("champ", "module") and the name; empty when the name
// can be used.
QString refusNomVB(const QString &nom, const QString &quoi);

// True when `nom` loads as a Visual Basic name as it stands.
bool estNomVB(const QString &nom);

// The one rule that makes a Visual Basic name of any model text: every
// character but a letter, a digit or "_" becomes "_"; a name that does not
// start with a letter gets "Z" in front; a reserved word gets "_" after it;
// the whole is cut to 40 characters. A name that loads as it stands comes
// out unchanged.
QString identifiantVB(const QString &nom);

// The objects of Visual Basic that code reaches by name (Screen, App...):
// a form or control of that name would hide them.
const QStringList &objetsVB();
// The properties and methods of a form, which its code names without the
// form's name: a control or sub of the form never bears one.
const QStringList &membresFormeVB();

// The names of one Visual Basic scope (a project's forms and modules, a
// form's controls and subs). Visual Basic ignores letter case, so two names
// differing only by case are one. Each name is asked for under a key, the
// thing it names; the first request makes it from its text by
// identifiantVB and, when the scope already holds it, adds "_2", "_3"...;
// later requests under the same key give the same name.
class PorteeVB {
 public:
  PorteeVB() = default;
  // A scope whose fixed names (the generator's own) are taken already.
  PorteeVB(std::initializer_list<const char *> fixes);

  // Takes a fixed name, as it is.
  void reserve(const QString &nom);
  // The name of `cle`, made from `texte` at the first request.
  QString nom(const QString &cle, const QString &texte);
  // The name of `cle` when it was asked for, else identifiantVB(texte).
  QString nomConnu(const QString &cle, const QString &texte) const;

 private:
  QSet<QString> pris_;  // upper-cased
  QHash<QString, QString> parCle_;
  NomsLibres libres_;
};

// A table or column name in Jet SQL: as it is when it is a plain name (a
// letter, then letters, digits or "_") and no reserved word of Jet SQL,
// else between square brackets.
QString nomSqlJet(const QString &nom);

// The reserved words of Jet SQL that nomSqlJet brackets, upper-cased, in
// alphabetical order: the generated application's NomSql$ brackets the
// same words in the names its user picks.
QStringList motsSqlJet();

}  // namespace zo::proto
