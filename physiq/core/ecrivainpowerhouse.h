#pragma once
// The PowerHouse dictionary, for an IMAGE database or for RMS indexed
// files: every file declared, then one element a distinct column name, then
// one record a file.

#include "contexteschema.h"

namespace zo::physiq {

class EcrivainPowerHouse : public EcrivainSchema {
 public:
  void ecrit(ContexteSchema &contexte) const override;
  // The compound items: one element a index of the model, and one more
  // path to its search item.
  static void AjouteItemsComposes(ContexteSchema &contexte);
};

}  // namespace zo::physiq
