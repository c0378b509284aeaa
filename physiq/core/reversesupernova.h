#pragma once
// The SuperNOVA reader: the tables with their columns (key columns marked
// KEY) come first with a provisional "Char" 8; the FIELD definitions that
// follow give their types to every column of that name; the join step
// ends the run.

#include <QHash>
#include <QList>

#include "reverselecture.h"

namespace zo::physiq {

class ReverseSuperNova : public LecteurReverse {
 public:
  void lit(ContexteReverse &contexte) const override;

 private:
  // The columns of one table; false when the source ended.
  static bool tableSuperNova(ContexteReverse &contexte, const QString &ligne);
  // `colonnes`: the lines of Liste by the name they were read as (columns
  // 37-52), in list order.
  static void champSuperNova(ContexteReverse &contexte, const QString &ligne,
                             const QHash<QString, QList<int>> &colonnes);
};

}  // namespace zo::physiq
