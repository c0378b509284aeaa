#pragma once
// The Paradox script, in its DOS form ("create" commands, key fields marked
// by "*") or its Windows form (a variable block, then per table a
// "tbl = create" statement with its fields and a key line).

#include "contexteschema.h"

namespace zo::physiq {

class EcrivainParadox : public EcrivainSchema {
 public:
  void ecrit(ContexteSchema &contexte) const override;
};

}  // namespace zo::physiq
