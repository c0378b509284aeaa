#pragma once
// Registry of the driver's operations. An operation gets its arguments
// (after its name) and two streams, and returns the process exit code.
//
//   static const bool enregistree = zo::driver::enregistre(
//       "mld-dump", "MODEL.mld", [](const QStringList &a, QTextStream &out, QTextStream &err) { ... });

#include <QStringList>
#include <QTextStream>
#include <functional>

namespace zo::driver {

using Operation = std::function<int(const QStringList &arguments, QTextStream &out, QTextStream &err)>;

bool enregistre(const char *nom, const char *usage, Operation operation);

}  // namespace zo::driver
