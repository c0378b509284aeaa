#pragma once
// The project skeleton of a generation run: project file, start form,
// globals and routines modules, the application's settings file and the two
// condition dialogs, in the order GenereProjet writes them.

#include "generationvb.h"

namespace zo::proto {

// The project file for "300" (.mak) or "416"/"432" (.vbp), the start form,
// the two modules, the settings file and the two dialogs of the version.
void GenereProjet(ContexteGeneration &ctx);

void GenereProjetMak(ContexteGeneration &ctx);
void GenereProjetVbp(ContexteGeneration &ctx);
void GenereFeuilleMDI(ContexteGeneration &ctx);
void GenereGlobales(ContexteGeneration &ctx);
void GenereRoutines(ContexteGeneration &ctx);
// Asks before replacing an existing file, whatever Regenerer says.
void GenereIniAppli(ContexteGeneration &ctx);
void GenereExprGestionVB3(ContexteGeneration &ctx);
void GenereExprGestionVB4(ContexteGeneration &ctx);
void GenereExprRequeteVB3(ContexteGeneration &ctx);
void GenereExprRequeteVB4(ContexteGeneration &ctx);
// The code section of the query condition dialog `forme`, appended to the
// file being built, which it then writes.
void GenereCodeExprRequete(ContexteGeneration &ctx, const QString &forme);

// The five custom control files of the project for a version: the zoc.ini
// keys Dialog, Crystal, ThreeD, Masked and Grid of its section, or their
// defaults.
QStringList controlesProjet(const QString &versionCible);

// One screen per line of sousmenus, in list order (ecrivainsEcrans()).
void GenereTransactions(ContexteGeneration &ctx);

}  // namespace zo::proto
