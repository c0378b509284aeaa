#include "ecritureansi.h"

#include <algorithm>

#include "texte.h"

namespace zo {

void ecritAnsi(char *d, QStringView texte) {
  // By blocks: each is narrowed whole (a loop the compiler vectorises), and
  // mended a character at a time only when it holds one beyond ASCII.
  constexpr qsizetype kBloc = 64;
  const char16_t *t = texte.utf16();
  for (qsizetype debut = 0, n = texte.size(); debut < n; debut += kBloc) {
    const qsizetype fin = std::min(n, debut + kBloc);
    char16_t haut = 0;
    for (qsizetype i = debut; i < fin; ++i) {
      d[i] = static_cast<char>(t[i]);
      haut |= t[i];
    }
    if (haut < 0x80) continue;
    for (qsizetype i = debut; i < fin; ++i)
      if (t[i] >= 0x80) d[i] = versAnsi(QChar(t[i]));
  }
}

void ajouteAnsi(QByteArray &octets, QStringView texte) {
  const qsizetype debut = octets.size(), fin = debut + texte.size();
  if (octets.capacity() < fin) octets.reserve(std::max(fin, 2 * octets.capacity()));
  octets.resize(fin);
  ecritAnsi(octets.data() + debut, texte);
}

}  // namespace zo
