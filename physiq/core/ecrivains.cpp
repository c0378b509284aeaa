// The writer of each target. A target without a row here has no writer:
// the driver reports it instead of writing an empty script.

#include "contexteschema.h"
#include "ecrivaindbase4.h"
#include "ecrivainhpsql.h"
#include "ecrivainimage.h"
#include "ecrivaininformix.h"
#include "ecrivainmysql.h"
#include "ecrivainoracle.h"
#include "ecrivainparadox.h"
#include "ecrivainpowerhouse.h"
#include "ecrivainsupernova.h"

namespace zo::physiq {

const EcrivainSchema *ecrivainPour(const QString &cible) {
  static const EcrivainImage image;
  static const EcrivainOracle oracle;
  static const EcrivainHpSql hpsql;
  static const EcrivainParadox paradox;
  static const EcrivainDBase4 dbase4;
  static const EcrivainSuperNova supernova;
  static const EcrivainPowerHouse powerhouse;
  static const EcrivainInformix informix;
  static const EcrivainMySql mysql;
  static const QList<QPair<QString, const EcrivainSchema *>> ecrivains = {
      {QStringLiteral("Image"), &image},
      {QStringLiteral("Oracle"), &oracle},
      {QStringLiteral("HpSql"), &hpsql},
      {QStringLiteral("Paradox"), &paradox},
      {QStringLiteral("dBase4"), &dbase4},
      {QStringLiteral("SuperNOVA"), &supernova},
      {QStringLiteral("PowerHouse"), &powerhouse},
      {QStringLiteral("Informix"), &informix},
      {QStringLiteral("MySql"), &mysql},
  };
  for (const auto &[nom, ecrivain] : ecrivains)
    if (nom == cible) return ecrivain;
  return nullptr;
}

}  // namespace zo::physiq
