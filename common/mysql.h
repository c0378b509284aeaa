#pragma once
// What every MySQL script of the suite shares with MariaDB: the names the
// server takes bare, and the column type of a model format with the mends
// the server needs (CHAR stops at 255, DECIMAL at 65 digits).

#include <QString>
#include <QStringList>

namespace zo {

// The most indexes MariaDB keeps on one table (its keys, unique or not).
constexpr int kMaxIndexMySql = 64;

// The statement that opens every MySQL script, right after its banner: the
// script is written in Windows-1252, MariaDB's latin1, and says so, so that
// a client left at its own character set reads its accents as written.
QString jeuCaracteresMySql();

// The statement that creates the database `base` (a name as
// identifiantMySql gives it) in the same character set, whatever the
// server's own: its tables then hold a character in one byte, as the
// scripts and the sites speak, and an index over long texts stays within
// the server's key length.
QString creationBaseMySql(const QString &base);

// A name as MariaDB takes it: unchanged, or between backquotes when the
// server would refuse it bare (a reserved word, a character it does not
// allow, a leading digit).
QString identifiantMySql(const QString &nom);

// A name in its 16-character field as MariaDB takes it: unchanged, or
// between backquotes and padded to 16 (or its length when longer).
QString champMySql(const QString &nom16);

// The column type of a format ("Char", "Num ", ... exactly) and its length
// text, with five leading blanks ("     CHAR(30)"); empty for a format
// outside the eight known ones. A text longer than 255 becomes a VARCHAR;
// a number of length n holds n digits before the point and two after it
// (DECIMAL(n+2,2)), 65 digits at most.
QString typeMySql(const QString &format, const QString &longueur);

// Why a script would stop on the server: the tables it would give more than
// kMaxIndexMySql indexes. `tables` names, as the script writes it, the table
// of each index the script leaves on the server; one sentence a table over
// the limit, naming it and its count, in the order of first mention. Empty
// when every table fits.
QString refusIndexMySql(const QStringList &tables);

}  // namespace zo
