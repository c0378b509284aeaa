#pragma once
// The dBase IV script: the database, per table an optional drop and the
// creation, then the key, foreign-key and additional indexes, each with an
// optional drop. Table, column and index names keep eight characters.

#include "contexteschema.h"

namespace zo::physiq {

class EcrivainDBase4 : public EcrivainSchema {
 public:
  void ecrit(ContexteSchema &contexte) const override;
};

}  // namespace zo::physiq
