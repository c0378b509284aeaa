#pragma once
// The Oracle script: "rem" comments, one table a table of the model, the
// key and foreign-key indexes, then the model's additional indexes.

#include "contexteschema.h"

namespace zo::physiq {

class EcrivainOracle : public EcrivainSchema {
 public:
  void ecrit(ContexteSchema &contexte) const override;
  static void GenereIndexOracle(ContexteSchema &contexte);
};

}  // namespace zo::physiq
