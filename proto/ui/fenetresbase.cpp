/*
 * Registers two openers: one returns a new heap-allocated Acgen to its caller, the other runs
 * Acsupp modally on the stack.
 */
#include "fenetresbase.h"

#include "acgen.h"
#include "acmaq.h"
#include "acsupp.h"

namespace zo::proto {

void brancheFenetresBase() {
  FenetresAtelier &f = fenetresAtelier();
  f.acgen = [](AcMaq &acmaq) -> QWidget * { return new Acgen(acmaq); };
  f.acsupp = [](AcMaq &acmaq) {
    Acsupp acsupp(acmaq.modele().dossierSortie(), &acmaq);
    acsupp.exec();
  };
}

}  // namespace zo::proto
