#pragma once
// Generated statements kept within the line Visual Basic reads. Visual
// Basic 3 and 4 read at most 1,023 characters a line and refuse a project
// holding a longer one; VB 3 has no line continuation, so a long text
// built from a list of fields is built in successive assignments instead.

#include <QString>
#include <QStringList>

namespace zo::proto {

// The longest line Visual Basic 3 and 4 read.
inline constexpr int kLongueurLigneVB = 1023;

// `<retrait><variable> = <expression>`, `expression` being a chain of terms
// joined by the concatenation operators " + " or " & " (outside strings and
// brackets): one line when it fits; else `<variable> = <first terms>`, then
// `<variable> = <variable> <op> <next terms>` as often as needed, each line
// within kLongueurLigneVB. A string literal too long for a line is cut into
// literals joined by " + ". `variable` must be a String variable.
QStringList assignationVB(const QString &retrait, const QString &variable, const QString &expression);

// The statement `<retrait><avant><expression><apres>` (a call, a MsgBox)
// when it fits; else `expression` assigned to `variable` (assignationVB)
// and the statement on `variable`.
QStringList instructionVB(const QString &retrait, const QString &avant, const QString &expression, const QString &apres,
                          const QString &variable);

}  // namespace zo::proto
