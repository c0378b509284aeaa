#pragma once
// The HpSql script: the environment connected to or started, an optional
// file set for the tables, one public table a table of the model owned by
// the database name, the key and foreign-key indexes, the model's
// additional indexes, and "COMMIT WORK;" and "EXIT;".

#include "contexteschema.h"

namespace zo::physiq {

class EcrivainHpSql : public EcrivainSchema {
 public:
  void ecrit(ContexteSchema &contexte) const override;
  static void GenereIndexHpSql(ContexteSchema &contexte);
};

}  // namespace zo::physiq
