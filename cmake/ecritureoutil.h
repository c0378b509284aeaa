// Shared by the build-time generators: a generated source is written aside
// and renamed, so that a failed write (a full disk) leaves no truncated file
// for the next build to compile.
#pragma once

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace zo::outil {

// Writes contenu to cible through cible.tmp; 0 on success, 1 (with a line on
// stderr) on failure.
inline int ecritSourceGenere(const std::string &cible, const std::string &contenu) {
  const std::string temporaire = cible + ".tmp";
  std::error_code erreur;
  std::ofstream sortie(temporaire, std::ios::binary);
  sortie << contenu;
  sortie.close();
  if (sortie) std::filesystem::rename(temporaire, cible, erreur);
  if (!sortie || erreur) {
    std::filesystem::remove(temporaire, erreur);
    std::cerr << cible << " : écriture impossible\n";
    return 1;
  }
  return 0;
}

}  // namespace zo::outil
