#pragma once
// What every MySQL script of the suite shares with MariaDB: the names the
// server takes bare, and the column type of a model format with the mends
// the server needs (CHAR stops at 255, DECIMAL at 65 digits), and the
// limits of the server's tables that a script must stay within.

#include <QList>
#include <QString>
#include <QStringList>

namespace zo {

// The most indexes MariaDB keeps on one table (its keys, unique or not).
constexpr int kMaxIndexMySql = 64;
// The most columns of one table (InnoDB).
constexpr int kMaxColonnesMySql = 1017;
// The most bytes of one key (the columns of one index together). MariaDB
// takes a longer unique key as a hash of its own, which MySQL refuses: the
// scripts keep every key within this length, unique or not.
constexpr int kMaxCleMySql = 3072;
// The most columns of one key, as MariaDB counts them (MAX_REF_PARTS, error
// 1070 past it). MySQL itself takes 16; the scripts follow MariaDB, the
// server the suite is proven on.
constexpr int kMaxPartiesCleMySql = 32;
// The most characters of one VARCHAR column in a latin1 table (error 1074
// past it), whatever the rest of its row.
constexpr int kMaxVarcharMySql = 65532;
// The most bytes of one row, as the server counts it for every table.
constexpr int kMaxLigneMySql = 65535;
// The most bytes of one row kept in its page (InnoDB, 16 KB pages): a
// text of more than 255 characters stands there for 21 bytes, and goes to
// its own pages when long.
constexpr int kMaxLignePageMySql = 8125;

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

// The line that closes every CREATE TABLE: the table says its character
// set, so that a script run without its CREATE DATABASE, into a database of
// the server's utf8mb4, makes tables whose keys and rows take the bytes
// refusSchemaMySql counts (one a character).
QString fermetureTableMySql();

// A name as MariaDB takes it: unchanged, or between backquotes when the
// server would refuse it bare (a reserved word, a character it does not
// allow, a leading digit).
QString identifiantMySql(const QString &nom);

// A name in its 16-character field as MariaDB takes it: unchanged, or
// between backquotes and padded to 16 (or its length when longer).
QString champMySql(const QString &nom16);

// A column type as a script writes it and what it takes on the server in
// latin1: `octets` in a key and, for a fixed type, in a row; a VARCHAR adds
// its length's one or two bytes in a row.
struct TypeMySql {
  QString texte;  // with five leading blanks ("     CHAR(30)"); empty for an unknown format
  int octets = 0;
  bool variable = false;  // VARCHAR
};

// The column type of a format ("Char", "Num ", ... exactly) and its length
// text; empty for a format outside the eight known ones. A text longer
// than 255 becomes a VARCHAR; a number of length n holds n digits before
// the point and two after it (DECIMAL(n+2,2)), 65 digits at most.
TypeMySql typeColonneMySql(const QString &format, const QString &longueur);
inline QString typeMySql(const QString &format, const QString &longueur) {
  return typeColonneMySql(format, longueur).texte;
}
// A VARCHAR of `longueur` characters.
TypeMySql varcharMySql(int longueur);

// What a script leaves on the server, names as it writes them (unquoted):
// the tables with every column it gives them, whether it creates them,
// and every index, its own keys included.
struct ColonneMySql {
  QString nom;
  TypeMySql type;
  bool nonNul = false;
};
struct TableMySql {
  QString nom;
  QList<ColonneMySql> colonnes;
};
struct IndexMySql {
  QString table, nom;
  QStringList colonnes;
  QString quoi;  // what the model calls it: "la clé de la table CLIENT"
};
struct SchemaMySql {
  QList<TableMySql> tables;
  bool tablesCreees = false;
  QList<IndexMySql> index;
};

// Why a script would stop on the server, one sentence a fault, or empty:
// an index under a name the server keeps for its own (PRIMARY,
// GEN_CLUST_INDEX, as the table of targets lists them: naming what the
// model calls it); a table given more than kMaxIndexMySql indexes (naming it and its count,
// in the order of first mention); two indexes of one table under one name
// (naming the table, the name and what the model calls each); in a created table, a VARCHAR longer than
// kMaxVarcharMySql (naming it, its table and its length); a created table
// of more than kMaxColonnesMySql columns (naming it and its count), or whose
// row passes kMaxLigneMySql, or else kMaxLignePageMySql in its page (naming
// it and its size); an index of more than kMaxPartiesCleMySql columns, or
// whose key passes kMaxCleMySql (naming it, its table and its count or
// size). Names are compared as the server does, without regard to case.
QString refusSchemaMySql(const SchemaMySql &schema);

}  // namespace zo
