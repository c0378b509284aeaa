#pragma once
// The Paradox script, in its DOS form ("create" commands, key fields marked
// by "*") or its Windows form (a variable block, then per table a
// "tbl = create" statement with its fields and a key line).

#include "contexteschema.h"

namespace zo::physiq {

// Whether the options ask for the Windows form (else the DOS form), and
// whether the DOS form writes each "_" of a field's name as a blank
// ("Transformer les '_'").
bool paradoxWindows(const OptionsSchema &options);
bool paradoxSoulignesEnEspaces(const OptionsSchema &options);

class EcrivainParadox : public EcrivainSchema {
 public:
  void ecrit(ContexteSchema &contexte) const override;
};

}  // namespace zo::physiq
