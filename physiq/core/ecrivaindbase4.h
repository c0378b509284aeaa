#pragma once
// The dBase IV script: the database, per table an optional drop and the
// creation, then the key, foreign-key and additional indexes, each with an
// optional drop. Table, column and index names keep eight characters.

#include "contexteschema.h"
#include "lignesschema.h"

namespace zo::physiq {

// The names the script gives the indexes: a key's six characters of its
// table and "PK", a foreign key's five, "FK" and its number (fewer of the
// table's from the tenth on, so that the name stays within the eight
// characters dBase IV keeps: COMMFK10 beside COMMAFK1); an index of the
// model its first eight characters, upper-cased.
QString nomIndexCleDBase4(const IndexCle &index);
QString nomIndexDBase4(const LigneIndex &index);

class EcrivainDBase4 : public EcrivainSchema {
 public:
  void ecrit(ContexteSchema &contexte) const override;
};

}  // namespace zo::physiq
