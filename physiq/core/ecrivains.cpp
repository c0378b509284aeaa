// The writer of each target. A target without a row here has no writer
// yet: the driver reports it instead of writing an empty script.

#include "contexteschema.h"
#include "ecrivainmysql.h"
#include "ecrivainoracle.h"

namespace zo::physiq {

const EcrivainSchema *ecrivainPour(const QString &cible) {
  static const EcrivainOracle oracle;
  static const EcrivainMySql mysql;
  static const QList<QPair<QString, const EcrivainSchema *>> ecrivains = {
      {QStringLiteral("Oracle"), &oracle},
      {QStringLiteral("MySql"), &mysql},
  };
  for (const auto &[nom, ecrivain] : ecrivains)
    if (nom == cible) return ecrivain;
  return nullptr;
}

}  // namespace zo::physiq
