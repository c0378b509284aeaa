#pragma once
// The SuperNOVA dictionary script: one TABLE block a table, its columns
// with their key marks and the storage of the chosen sub-target, then one
// FIELD a distinct column name with its type.

#include "contexteschema.h"

namespace zo::physiq {

class EcrivainSuperNova : public EcrivainSchema {
 public:
  void ecrit(ContexteSchema &contexte) const override;
};

// The storage code written after "TYPE=" for a sub-target ("cat" for any
// text that names none).
QString codeStockageSuperNova(const QString &sousCible);

}  // namespace zo::physiq
