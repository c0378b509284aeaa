#pragma once
// Registry of the driver's operations. An operation gets its arguments
// (after its name) and two streams, and returns the process exit code.
//
//   static const bool enregistree = zo::driver::enregistre(
//       "mld-dump", "MODEL.mld", [](const QStringList &a, QTextStream &out, QTextStream &err) { ... });

#include <QStringList>
#include <QTextStream>
#include <functional>

namespace zo {
class PlateformeScriptee;
namespace logique {
class ModeleMLD;
}
}  // namespace zo

namespace zo::driver {

using Operation = std::function<int(const QStringList &arguments, QTextStream &out, QTextStream &err)>;

bool enregistre(const char *nom, const char *usage, Operation operation);

// The scripted platform the driver installs (null under another one), and
// the last message it was asked to show (empty when none).
PlateformeScriptee *plateforme();
QString dernierMessage();

// A message as the driver shows it on `err`: "TITLE: TEXT", one line (the
// text's CRs as spaces).
void afficheMessage(QTextStream &err, const QString &titre, const QString &texte);
// What the scripted platform was asked to show, each message so but those
// whose text is `sauf` (the operation says it itself); then forgotten.
void afficheMessages(QTextStream &err, const QString &sauf = {});

// Loads an existing .mld (ChargeMLD would create a missing one); says
// "Fichier illisible : PATH" on `err` when it cannot.
bool chargeMLDExistant(logique::ModeleMLD &m, const QString &chemin, QTextStream &err);

}  // namespace zo::driver
