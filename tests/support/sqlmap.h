#pragma once
// sqlmap (Debian's package) against one target of a generated site: batch,
// techniques B, E and U at level and risk 1, no retry, a fresh session and
// a time limit. Used by the tests of the generated sites.

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include "processuslie.h"

namespace zo::test {

// Empty when sqlmap ran within `delaiMs` and found every tested parameter
// not injectable; else why not, with the end of its output. `cible` holds
// the target's options (-u, --data, -p...), `autres` any further ones.
inline QString verdictSqlmap(const QStringList &cible, const QStringList &autres, int delaiMs) {
  const QString sqlmap = QStandardPaths::findExecutable(QStringLiteral("sqlmap"));
  if (sqlmap.isEmpty()) return QStringLiteral("sqlmap introuvable : installer le paquet sqlmap (scripts/setup.sh)");
  QTemporaryDir sortie;
  QProcess p;
  lieAuTest(p);
  p.setProcessChannelMode(QProcess::MergedChannels);
  // A target that fetches a fresh form token for each request runs on one
  // thread, as sqlmap requires.
  const bool jeton = !cible.filter(QStringLiteral("--csrf-url=")).isEmpty();
  p.start(sqlmap, cible + autres +
                      QStringList{QStringLiteral("--batch"), QStringLiteral("--flush-session"), QStringLiteral("--technique=BEU"),
                                  QStringLiteral("--level=1"), QStringLiteral("--risk=1"), QStringLiteral("--retries=0"),
                                  jeton ? QStringLiteral("--threads=1") : QStringLiteral("--threads=4"),
                                  QStringLiteral("--disable-coloring"), QStringLiteral("--output-dir=") + sortie.path()});
  const bool fini = p.waitForStarted(10000) && p.waitForFinished(delaiMs);
  if (!fini) {
    p.kill();
    p.waitForFinished(5000);
  }
  const QString texte = QString::fromUtf8(p.readAll());
  const QString cas = cible.join(QLatin1Char(' ')) + QStringLiteral(": ");
  if (!fini) return cas + QStringLiteral("sqlmap dépasse son délai\n") + texte.right(3000);
  if (texte.contains(QRegularExpression(
          QStringLiteral("is vulnerable|appears to be injectable|sqlmap identified the following injection"))))
    return cas + QStringLiteral("injection trouvée\n") + texte.right(3000);
  if (!texte.contains(QStringLiteral("do not appear to be injectable")) &&
      !texte.contains(QStringLiteral("does not seem to be injectable")))
    return cas + QStringLiteral("pas de verdict\n") + texte.right(3000);
  return {};
}

}  // namespace zo::test
