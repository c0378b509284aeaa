#include "motdepasse.h"

#include <crypt.h>

#include <memory>

#include "texte.h"

namespace zo::web {

QString hacheMotDePasse(const QString &motDePasse) {
  char sel[CRYPT_GENSALT_OUTPUT_SIZE];
  // No random bytes given: libxcrypt takes them from the system.
  if (!crypt_gensalt_rn("$2y$", 10, nullptr, 0, sel, sizeof sel)) return {};
  auto donnees = std::make_unique<crypt_data>();
  const QByteArray octets = versAnsi(motDePasse);
  const char *hache = crypt_rn(octets.constData(), sel, donnees.get(), sizeof(crypt_data));
  if (!hache || hache[0] != '$') return {};
  return QString::fromLatin1(hache);
}

}  // namespace zo::web
