/*
 * Shows the editors' two length refusals as message boxes; the \r in each text starts its second
 * line.
 */
#include "messagesnoms.h"

#include "plateforme.h"

namespace zo {

void MessageNomTropLong() {
  MsgBox(QStringLiteral("Un nom d'objet doit être sur\r16 caractères Maximum"), vbExclamation, QStringLiteral("Erreur !"));
}

void MessageDescriptionTropLongue() {
  MsgBox(QStringLiteral("La description doit être sur\r50 caractères Maximum"), vbExclamation, QStringLiteral("Erreur !"));
}

}  // namespace zo
