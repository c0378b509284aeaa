#pragma once
// The Informix script: "--" comments, the database created and opened, one
// table a table of the model, the key and foreign-key indexes, the model's
// additional indexes, and the database closed.

#include "contexteschema.h"

namespace zo::physiq {

class EcrivainInformix : public EcrivainSchema {
 public:
  void ecrit(ContexteSchema &contexte) const override;
  static void GenereIndexInformix(ContexteSchema &contexte);
};

}  // namespace zo::physiq
