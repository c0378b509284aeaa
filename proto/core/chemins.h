#pragma once
// Model paths of the workbench. A path may come written for another system
// ("C:\MODELES\STOCK.MLD"): "\" and "/" both separate folders, and a path
// with a drive or beginning with a separator is absolute.

#include <QString>

namespace zo::proto {

// The file name after the last "\" or "/".
QString nomFichier(const QString &chemin);
// NomFichierSeul: an absolute path is reduced to its file name; a relative
// one is left as it is.
void NomFichierSeul(QString &chemin);
// ExtraitNomFichier: the file name without its last four characters (the
// extension), as the dictionary's header shows it.
QString ExtraitNomFichier(const QString &chemin);
// The processing model file of a model named on the command line: the path
// up to the first "." of its file name (the whole path when it has none),
// followed by ".mpt".
QString cheminMPTCommande(const QString &chemin);
// The part of a name before its first `extension` (any letter case), lower
// case; false when the name does not hold it.
bool baseAvant(const QString &nom, const QString &extension, QString &base);

}  // namespace zo::proto
