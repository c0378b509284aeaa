#pragma once
// Passwords stored the way PHP's password_hash() stores them: a bcrypt hash
// ("$2y$", cost 10, random salt) that password_verify() accepts. bcrypt
// reads 72 bytes at most: a longer password is hashed through SHA-256
// first, as the generated login page does, so every byte counts; what was
// hashed so is marked, so that typing the digest opens nothing.

#include <QString>

#include "listetriee.h"

namespace zo::web {

// The length of every hash: the password column must hold it.
inline constexpr int kLongueurHache = 60;
// The name column of the users table the script adds when the model has
// none: any user name the settings allow (254 characters).
inline constexpr int kLongueurNomUtilisateur = 255;

// The hash of a password given as Windows-1252 text (what the generated
// pages receive); empty when the system cannot hash.
QString hacheMotDePasse(const QString &motDePasse);

// The users table `zocase_users` (a name as the lists hold it, or as the
// model stores it): it serves the table-management site alone, never the
// query site nor the shop.
bool tableUtilisateurs(const QString &table);

// The users' password column (`zocase_pwd` of `zocase_users`, names as the
// lists hold them): never shown nor searched by a generated page.
bool colonneMotDePasse(const QString &table, const QString &colonne);

// The users' name column (`zocase_user` of `zocase_users`, names as the
// lists hold them): the list shows it among the other users, so that a
// name may not begin with a blank nor end with a no-break space.
bool colonneUtilisateur(const QString &table, const QString &colonne);

// The users' name column as the login checks a typed name against it: its
// format (canonical: "Char", "Long", "Int ", "Date"...) and its length.
struct ColonneNomUtilisateur {
  QString format;
  int longueur = 0;
};

// The users' name column, read from the lists of the model (Liste): the
// model's own zocase_users.zocase_user, else the column of the table the
// script adds (Char, 255). The login refuses, before any query, a name
// longer than a Char column, or one a column of another type cannot hold.
ColonneNomUtilisateur colonneNomUtilisateur(const ListeTriee &Liste);

}  // namespace zo::web
