#pragma once
// The order model of these tests: COMMANDE (identifier CODE, foreign key
// CLI, NOM) and CLIENT, with the hand-written commandes.mpt beside it.

#include <QFile>

#include "../proto/outilsproto.h"
#include "modeletraitement.h"

namespace zo::test {

inline QList<FicheMLD> modeleCommandes() {
  return {ficheRecord(QStringLiteral("COMMANDE")),
          ficheAttribut(QStringLiteral("COMMANDE"), QStringLiteral("CODE"), QStringLiteral("Char"), 8, QStringLiteral("**")),
          ficheAttribut(QStringLiteral("COMMANDE"), QStringLiteral("CLI"), QStringLiteral("Char"), 6, QStringLiteral("* ")),
          ficheAttribut(QStringLiteral("COMMANDE"), QStringLiteral("NOM"), QStringLiteral("Char"), 30),
          ficheRecord(QStringLiteral("CLIENT")),
          ficheAttribut(QStringLiteral("CLIENT"), QStringLiteral("CLI"), QStringLiteral("Char"), 6, QStringLiteral("**")),
          ficheAttribut(QStringLiteral("CLIENT"), QStringLiteral("NOMCLI"), QStringLiteral("Char"), 30)};
}

// commandes.mpt and commandes.mld in the test's folder; the .mpt's path.
inline QString prepareCommandes(EnvironnementTest &env) {
  const QString mpt = env.chemin(QStringLiteral("commandes.mpt"));
  QFile::copy(EnvironnementTest::fixture(QStringLiteral("proto_code/commandes.mpt")), mpt);
  QFile(mpt).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  EnvironnementTest::ecritOctets(env.chemin(QStringLiteral("commandes.mld")), encodeFichesMLD(modeleCommandes()));
  return mpt;
}

}  // namespace zo::test
