#pragma once
// The start-up of the preferences window as data: from the command line (a
// page number) or the edition of zocase.ini, the pages shown, the routines
// run at opening and by "Mettre à &jour", and the caption.

#include <QList>
#include <QString>
#include <array>

#include "clespreferences.h"
#include "edition.h"

namespace zo::prefer {

extern const QString kCaptionPrefer;  // "Zo Case Préférences"

struct PlanPrefer {
  bool refuse = false;  // a page number outside 0 to 5
  QString message;      // "Page de préférences inconnue : N"
  bool modePage = false;
  int page = -1;    // page mode
  QString Edition;  // edition mode, as read (trimmed)
  QString caption = kCaptionPrefer;
  std::array<bool, 6> pages{};
  QList<Routine> lectures;
  QList<Routine> ecritures;
  // The nested tab sets given their height of 4880 twips.
  bool hauteurSSTab2 = false;
  bool hauteurSSTab3 = false;
};

// Page mode when the command line, trimmed, is a number: that number rounded
// is the page. Otherwise edition mode on `edition`.
PlanPrefer planPrefer(const QString &ligneCommande, const QString &edition);
// The same, with the edition read from zocase.ini [Modules] Genere (LitEdition)
// when the command line names no page.
PlanPrefer planPrefer(const QString &ligneCommande);

}  // namespace zo::prefer
