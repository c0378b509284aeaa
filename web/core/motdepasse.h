#pragma once
// Passwords stored the way PHP's password_hash() stores them: a bcrypt hash
// ("$2y$", cost 10, random salt) that password_verify() accepts.

#include <QString>

namespace zo::web {

// The hash of a password given as Windows-1252 text (what the generated
// pages receive); empty when the system cannot hash.
QString hacheMotDePasse(const QString &motDePasse);

}  // namespace zo::web
