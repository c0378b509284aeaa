#pragma once
// Windows-1252 bytes written straight into a buffer, a character at a time,
// as versAnsi() converts them: the writers of long outputs (dossiers, text
// exports, work files) convert without an array of their own per line.

#include <QByteArray>
#include <QStringView>

namespace zo {

// Writes texte.size() bytes from d on.
void ecritAnsi(char *d, QStringView texte);
// Appends the bytes of `texte` to `octets`, which grows by doubling.
void ajouteAnsi(QByteArray &octets, QStringView texte);

}  // namespace zo
