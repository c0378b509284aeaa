#pragma once
// A menu item or toolbar button of an editor window as plain data: the
// window mirrors it, the cores and tests set and read it without a display.

#include <QString>
#include <vector>

namespace zo {

struct ElementMenu {
  QString Caption;
  bool Enabled = true;
  bool Checked = false;
  bool Visible = true;
};

// A menu array as a window numbers it (element 0 unused where the menu
// counts from 1).
using MenuDessin = std::vector<ElementMenu>;

// Items of the editors' "&Editer" menu (M2).
enum ItemEditer : int {
  kEditerCouper = 0,
  kEditerCopier = 1,
  kEditerColler = 2,
  kEditerEffacer = 4,
  kEditerToutSelectionner = 6,
};

// Items of the editors' Help menu (M5).
enum ItemAide : int { kAideOutils = 0, kAideZoCase = 1, kAideAPropos = 3 };

}  // namespace zo
