#pragma once
// An empty main window with a caption, for a program whose main window is
// not built yet.

#include <QMainWindow>

namespace zo {

QMainWindow *fenetreProvisoire(const QString &caption);

}  // namespace zo
