#pragma once
// The logical model every generator of ZoWeb runs on (the two PHP sites,
// the shop and the MySQL script): the model box's path found whatever its
// letter case, read by the one reading rule of the suite and checked, so
// that what the run writes (names, folders) derives from the file read.

#include <QString>

#include "fichemld.h"

namespace zo::web {

struct ModeleWeb {
  enum class Issue {
    Lu,        // a model: `lu` holds it (a damaged one was told)
    Absent,    // no file to read there: the caller says "Schéma source inexistant !"
    Illisible  // no model: told as "Fichier illisible : <file>" (`refus`)
  };
  Issue issue = Issue::Absent;
  ModeleMLDLu lu;  // lu.chemin: the file found
  QString refus;
};

// The model box's text `saisi`, trimmed: the model found, read and checked.
ModeleWeb ouvreModeleWeb(const QString &saisi);

// The folder of the model the typed path `chemin` ("/" separators) names,
// found whatever its case; without such a model, the existing folder named
// by the path up to its last "/"; empty when neither exists.
QString dossierModeleSaisi(const QString &chemin);

}  // namespace zo::web
