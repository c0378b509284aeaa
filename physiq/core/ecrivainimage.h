#pragma once
// The IMAGE schema: the control line, the database head and its password,
// the ITEMS section (one item per distinct column name, one compound item
// per index) and the SETS section (an automatic master per search item and
// per index, a detail set per table), closed by "END.".

#include "contexteschema.h"

namespace zo::physiq {

class EcrivainImage : public EcrivainSchema {
 public:
  void ecrit(ContexteSchema &contexte) const override;
  // One compound item line per index line; `Liste` holds the columns.
  static void GenereItemsComposes(ContexteSchema &contexte);
};

// The IMAGE type of an item: "X"/"Z" and the length, an odd one raised by
// one and at most 128, or the fixed type of the other formats.
QString typeImage(const QString &format, const QString &longueur);

}  // namespace zo::physiq
