// libFuzzer target of the reverse engineering readers. The reader is
// chosen by ZO_FAMILLE (Image, Oracle, Paradox, SuperNOVA) and, for
// Paradox, ZO_VERSION (dos or windows). The options and the answers to
// the questions vary with the input, so every path of a reader is reached;
// a complete run must give CR CR LF line ends only.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "plateforme.h"
#include "reverselecteurs.h"

namespace {
const zo::physiq::LecteurReverse *lecteur = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  const QString famille = QString::fromLocal8Bit(qgetenv("ZO_FAMILLE"));
  const bool dos = qgetenv("ZO_VERSION") != "windows";
  lecteur = zo::physiq::lecteurReverse(famille, dos);
  if (!lecteur) {
    std::fprintf(stderr, "no reader for ZO_FAMILLE=%s\n", qPrintable(famille));
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  using namespace zo::physiq;
  const QByteArray source(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  const uint8_t graine = size ? data[size / 2] : 0;
  OptionsReverse options;
  options.Coche1 = graine & 1;
  options.Coche2 = graine & 2;
  options.Coche3 = graine & 4;
  options.Option1 = !(graine & 8);
  unsigned n = graine;
  QuestionsReverse questions{
      [&n](const QString &, const QString &) {
        ++n;
        return n % 11 == 0 ? zo::vbCancel : n % 3 == 0 ? zo::vbYes : zo::vbNo;
      },
      [&n](const QString &, const QString &, const QString &propose) -> std::optional<QString> {
        ++n;
        if (n % 4 == 0) return std::nullopt;
        return n % 2 ? QStringLiteral("NOUVEAU-NOM-TROP-LONG-") + propose : QString();
      }};
  const ResultatReverse r = produitReverse(*lecteur, source, options, questions);
  if (r.etat == ResultatReverse::Genere) {
    for (const QByteArray &ligne : r.octets.split('\n'))
      if (!ligne.isEmpty() && (!ligne.endsWith("\r\r") || ligne.chopped(2).contains('\r'))) std::abort();
    if (!r.octets.isEmpty() && !r.octets.endsWith("\r\r\n")) std::abort();
  }
  return 0;
}
