#pragma once
// The screen writers of a generation run, chosen by the transaction's type:
// one call per line of `sousmenus`, in list order, with IndexTransaction set
// to that line. Each writer reads its transaction through the context, must
// leave IndexTransaction as it found it, and applies the keep rule itself.

#include <QString>
#include <array>

#include "generationvb.h"

namespace zo::proto {

enum class GenreEcran {
  Gestion,     // "GEST", single record
  Grille,      // "GEST" with the multi-line flag "X" (upper case only)
  RequeteVB3,  // "REQU", target "300"
  RequeteVB4,  // "REQU", target "416" or "432"
  Edition,     // "EDIT"
  Specif,      // any other type, blank included
};
constexpr int kNombreGenresEcran = 6;

// The kind of screen of a `sousmenus` line for a target version.
GenreEcran genreEcran(const QString &ligneSousMenu, const QString &versionCible);

using EcrivainEcran = void (*)(ContexteGeneration &);
// The writer of each kind, indexed by GenreEcran.
const std::array<EcrivainEcran, kNombreGenresEcran> &ecrivainsEcrans();

// The writers of the table. Until a screen's own writer exists, its writer
// applies the keep rule and adds the log entry, and writes nothing.
void GenereFeuilleGestion(ContexteGeneration &ctx);
void GenereFeuilleGrille(ContexteGeneration &ctx);
void GenereFeuilleRequeteVB3(ContexteGeneration &ctx);
void GenereFeuilleRequeteVB4(ContexteGeneration &ctx);
void GenereFeuilleEdition(ContexteGeneration &ctx);
// An existing placeholder screen is always kept.
void GenereFeuilleSpecif(ContexteGeneration &ctx);

}  // namespace zo::proto
