#pragma once
// The order model of these tests: COMMANDE (identifier CODE, foreign key
// CLI, NOM) and CLIENT, with the hand-written commandes.mpt beside it.

#include <QDir>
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

// The four screen prefixes of the section [VB4-32] of zoc.ini, the target
// of commandes.mpt.
inline void ecritPrefixes(const QByteArray &r1, const QByteArray &r2, const QByteArray &r3, const QByteArray &r4) {
  QDir(qEnvironmentVariable("ZOCASE_CONFIG")).mkpath(QStringLiteral("."));
  EnvironnementTest::ecritOctets(QDir(qEnvironmentVariable("ZOCASE_CONFIG")).filePath(QStringLiteral("zoc.ini")),
                                 "[VB4-32]\r\nRacine1=" + r1 + "\r\nRacine2=" + r2 + "\r\nRacine3=" + r3 +
                                     "\r\nRacine4=" + r4 + "\r\n");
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
