#pragma once
// Settings files read and written key by key with the profile-string rules
// the suite relies on: section and key names match without regard to case,
// a missing file, section or key gives the caller's default, a write changes
// only its own line (creating the key, the section or the file as needed)
// and keeps comments, unknown keys and other sections as they were.

#include <QString>

namespace zo {

// Longest value a read gives back (the text before the NUL of a
// 255-character buffer).
constexpr int kLongueurMaxValeur = 254;

QString LitProfil(const QString &fichier, const QString &section, const QString &cle,
                  const QString &defaut = QString());
// A line break in the value is written as a blank so that no line can be
// added. Returns false, and writes nothing, when the file cannot be written
// or the value holds a character Windows-1252 cannot hold.
bool EcritProfil(const QString &fichier, const QString &section, const QString &cle, const QString &valeur);
// The system's reason why the last EcritProfil that failed could not write
// its file (empty when the value itself was refused), for its message.
QString raisonEcritureProfil();

// The settings directory: $ZOCASE_CONFIG, else $XDG_CONFIG_HOME/zocase, else
// ~/.config/zocase.
QString dossierParametres();
// Full path of a settings file named by its bare name ("zoc.ini").
QString cheminParametres(const QString &nomFichier);
QString cheminPreferences();  // zoc.ini
QString cheminModules();      // zocase.ini

// Reads a key of zoc.ini with the suite's rule: empty default, at most 254
// characters, blanks removed at both ends.
QString LitCle(const QString &section, const QString &cle);
bool EcritCle(const QString &section, const QString &cle, const QString &valeur);
// Reads a key of section [Modules] of zocase.ini, trimmed.
QString LitModule(const QString &cle);
bool EcritModule(const QString &cle, const QString &valeur);

// The maker's name the about box and the generated pages show:
// zocase.ini [Systeme] Auteur, "Zo Case" when blank.
QString nomAuteur();

// A yes/no value: true when the value, upper-cased, is "OUI".
bool estOui(const QString &valeur);
// A switch that is on unless turned off: false only when the value,
// upper-cased, is "NON"; an empty value counts as on.
bool actifSaufNon(const QString &valeur);

}  // namespace zo
