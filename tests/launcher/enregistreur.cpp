// A stand-in program for the launcher's tests: appends its folder and each
// of its arguments to the file named by $ZO_ENREGISTREMENT, then "fin".

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv) {
  const char *sortie = std::getenv("ZO_ENREGISTREMENT");
  if (!sortie) return 1;
  FILE *f = std::fopen(sortie, "a");
  if (!f) return 1;
  char dossier[PATH_MAX] = {};
  if (!getcwd(dossier, sizeof dossier)) dossier[0] = 0;
  std::fprintf(f, "dossier=%s\n", dossier);
  for (int i = 1; i < argc; ++i) std::fprintf(f, "argument=%s\n", argv[i]);
  std::fprintf(f, "fin\n");
  std::fclose(f);
  return 0;
}
