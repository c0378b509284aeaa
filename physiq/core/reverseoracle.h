#pragma once
// The Oracle reader: CREATE TABLE statements give records and columns,
// CREATE INDEX statements key marks and join candidates; the output holds
// the REC lines in script order, then the ATT lines, then the SET lines.

#include "reverselecture.h"

namespace zo::physiq {

class ReverseOracle : public LecteurReverse {
 public:
  void lit(ContexteReverse &contexte) const override;

 private:
  // Where the column lines stand, kept beside the list while it is read.
  struct Reperes;
  // Each returns false when the source ended inside the statement.
  static bool indexOracle(ContexteReverse &contexte, Reperes &reperes, const QString &ligne);
  static bool tableOracle(ContexteReverse &contexte, Reperes &reperes, const QString &ligne);
  // One column of an index; `cle` when the index is the table's key.
  static void colonneIndex(ContexteReverse &contexte, Reperes &reperes, const QString &index, const QString &table,
                           const QString &colonne, bool &unique, bool cle);
  static void ecritSortie(ContexteReverse &contexte);
};

}  // namespace zo::physiq
