#pragma once
// What every program's main() does: the application object, the platform
// layer, the command line joined as one text, then the program's own start.

#include <QString>
#include <functional>

namespace zo {

// The command line after the program name, its arguments joined by blanks.
QString ligneCommande(int argc, char **argv);

int executeProgramme(int argc, char **argv, const QString &nom, const std::function<void(const QString &)> &demarre);

}  // namespace zo
