#pragma once
// The two refusals both editors share, exclamation icon, title "Erreur !":
// "Un nom d'objet doit être sur" / "16 caractères Maximum" and "La
// description doit être sur" / "50 caractères Maximum".

namespace zo {

void MessageNomTropLong();
void MessageDescriptionTropLongue();

}  // namespace zo
