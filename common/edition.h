#pragma once
// The edition of the suite: zocase.ini [Modules] Genere, read trimmed with
// its case kept, and the workshop that it selects. The launcher, its edition
// dialog and the preferences editor all read it here.

#include <QString>

namespace zo {

// The workshops of the suite; any value but the four words selects the data
// models alone (the edition dialog writes "Données" for it).
enum class Atelier { Web, Visual, Sgbd, Tout, Donnees };

// Genere of [Modules] in zocase.ini: at most 254 characters, blanks removed
// at both ends, "" when the file, the section or the key is missing.
QString LitEdition();
// Writes Genere, trimmed; the other lines of the file stay as they were.
bool EcritEdition(const QString &valeur);
// The workshop of an edition text, compared upper-cased and trimmed with
// "WEB", "VISUAL", "SGBD" and "ALL".
Atelier atelierDe(const QString &edition);

}  // namespace zo
