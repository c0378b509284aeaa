#pragma once
// The MySQL script: "#" comments, the database, one table a table of the
// model with an optional drop, the key and foreign-key indexes and the
// model's additional indexes.

#include <QString>

#include "contexteschema.h"

namespace zo::physiq {

class EcrivainMySql : public EcrivainSchema {
 public:
  void ecrit(ContexteSchema &contexte) const override;
};

// A name as MariaDB takes it: unchanged, or between backquotes when the
// server would refuse it bare (a reserved word, a character it does not
// allow, a leading digit).
QString identifiantMySql(const QString &nom);

}  // namespace zo::physiq
