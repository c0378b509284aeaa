// The writer of each target of the table of targets. The switch names every
// writer the table can ask for, so a new target without its writer does not
// build.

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

const EcrivainSchema &ecrivainPour(EcrivainCible ecrivain) {
  static const EcrivainImage image;
  static const EcrivainOracle oracle;
  static const EcrivainHpSql hpsql;
  static const EcrivainParadox paradox;
  static const EcrivainDBase4 dbase4;
  static const EcrivainSuperNova supernova;
  static const EcrivainPowerHouse powerhouse;
  static const EcrivainInformix informix;
  static const EcrivainMySql mysql;
  switch (ecrivain) {
    case EcrivainCible::Image: return image;
    case EcrivainCible::Oracle: return oracle;
    case EcrivainCible::HpSql: return hpsql;
    case EcrivainCible::Paradox: return paradox;
    case EcrivainCible::DBase4: return dbase4;
    case EcrivainCible::SuperNova: return supernova;
    case EcrivainCible::PowerHouse: return powerhouse;
    case EcrivainCible::Informix: return informix;
    case EcrivainCible::MySql: return mysql;
  }
  return image;  // not reached: every value is named above
}

const EcrivainSchema *ecrivainPour(const QString &cible) {
  const DescriptionCible *d = descriptionCible(cible);
  return d ? &ecrivainPour(d->ecrivain) : nullptr;
}

}  // namespace zo::physiq
