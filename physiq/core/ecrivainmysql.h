#pragma once
// The MySQL script: "#" comments, the database, one table a table of the
// model with an optional drop, the key and foreign-key indexes and the
// model's additional indexes.

#include <QString>

#include "contexteschema.h"
#include "mysql.h"

namespace zo::physiq {

class EcrivainMySql : public EcrivainSchema {
 public:
  void ecrit(ContexteSchema &contexte) const override;
};

using zo::identifiantMySql;

}  // namespace zo::physiq
