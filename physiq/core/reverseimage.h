#pragma once
// The IMAGE reader: the ITEMS section gives the item dictionary, the SETS
// section the datasets with their entry items, each handed to the per-item
// step; the link step pairs the primary and the other key items. The
// dictionary and the two key lists are lists of the run, in memory: no
// work file is made, beside the source or anywhere.

#include "reverselecture.h"

namespace zo::physiq {

// A line cut before its first "<<" and trimmed.
QString CoupeCommentaireImage(const QString &ligne);

class ReverseImage : public LecteurReverse {
 public:
  void lit(ContexteReverse &contexte) const override;

  // Builds DictionnaireImage from the ITEMS section and leaves the source
  // after the line holding "SETS:".
  static void PrepareSchemaImage(ContexteReverse &contexte);
  // The dictionary type of an item's type text ("2X10", "I2", "Z6"...), or
  // an empty text for a type the dictionary leaves out.
  static QString typeImage(const QString &texteType);

 private:
  // The entry lines of a dataset; false when the source ended.
  static bool entreesDataset(ContexteReverse &contexte);
  static void liensImage(ContexteReverse &contexte);
};

}  // namespace zo::physiq
