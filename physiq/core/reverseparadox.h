#pragma once
// The Paradox readers: a table-creation script of the DOS form (CREATE and
// one line a field, key fields marked "*" in their type) or of the Windows
// form (CREATE ... WITH the fields, a KEY line, ENDCREATE). Both collect
// the fields in `Liste` and end with the join step. The words of the
// script are read outside double quotes only: every name the writer
// quotes reads back as a name.

#include "reverselecture.h"

namespace zo::physiq {

// The line with each character between two double quotes made "_": the
// words of the script (CREATE, WITH, KEY, ENDCREATE) are sought there, so
// that a quoted name such as "Key" or "Create" is never taken for one.
// Characters keep their positions.
QString HorsGuillemets(const QString &ligne);
// Every double quote, ten at most, becomes a blank, and each blank between
// the first two becomes "_"; characters keep their positions.
QString OteGuillemets(const QString &ligne);

class ReverseParadoxDos : public LecteurReverse {
 public:
  void lit(ContexteReverse &contexte) const override;
};

class ReverseParadoxWindows : public LecteurReverse {
 public:
  void lit(ContexteReverse &contexte) const override;

 private:
  // Where the field lines stand, kept beside the list while it is read.
  struct Reperes;
  // The KEY line and those up to ENDCREATE; false when the source ended.
  static bool clesParadox(ContexteReverse &contexte, Reperes &reperes, const QString &ligne);
};

}  // namespace zo::physiq
