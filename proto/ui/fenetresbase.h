#pragma once
// Plugs the Access database dialog (acgen) and the deletion dialog (acsupp)
// into the main window's commands.

namespace zo::proto {

void brancheFenetresBase();

}  // namespace zo::proto
