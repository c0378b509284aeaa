/*
 * Reads a GIF under a much narrower profile than the format allows and reports the first departure
 * from it as a French message. The container is walked front to back with one running offset:
 * header, colour table, control extension, image descriptor, sub-blocks, final byte. The sub-block
 * payloads are joined and only then decompressed into palette indices, whose number must match the
 * declared size. Results gather in one GifLu passed by reference, and an empty string means
 * success at each level.
 */
#include "decodeurgif.h"

namespace essai {

namespace {

// Little-endian: bytes 2C 01 give 300. Neither helper checks bounds, so callers must have tested
// the size first.
int mot(const QByteArray &f, int i) { return static_cast<std::uint8_t>(f[i]) | static_cast<std::uint8_t>(f[i + 1]) << 8; }
int octet(const QByteArray &f, int i) { return static_cast<std::uint8_t>(f[i]); }

// The code stream: one clear code first and no other, the end code last,
// its leftover bits 0 and no byte after the one that holds them.
QString decodeLZW(const std::vector<std::uint8_t> &d, int tailleMin, GifLu &g) {
  const int effacement = 1 << tailleMin, fin = effacement + 1;
  int largeur = tailleMin + 1, suivant = fin + 1;
  // 4096 is the limit of 12-bit codes. The slots for the clear and end codes stay empty, and both
  // codes are handled before any lookup.
  std::vector<std::vector<std::uint8_t>> chaines(4096);
  for (int i = 0; i < effacement; ++i) chaines[static_cast<size_t>(i)] = {static_cast<std::uint8_t>(i)};
  size_t bit = 0;
  const size_t total = d.size() * 8;
  const auto lis = [&](int &code) {
    // Checked before reading, so a truncated stream, even an empty one, ends in an error instead
    // of an overrun.
    if (bit + static_cast<size_t>(largeur) > total) return false;
    code = 0;
    // Low bit first, across bytes: at width 9, bytes 00 01 give 256.
    for (int k = 0; k < largeur; ++k, ++bit) code |= ((d[bit / 8] >> (bit % 8)) & 1) << k;
    ++g.codes;
    return true;
  };
  int code = 0, precedent = -1;
  if (!lis(code) || code != effacement) return QStringLiteral("le flux ne commence pas par le code d'effacement");
  for (;;) {
    if (!lis(code)) return QStringLiteral("flux coupé avant le code de fin");
    if (code == fin) break;
    if (code == effacement) return QStringLiteral("code d'effacement en plus au code %1").arg(g.codes);
    std::vector<std::uint8_t> chaine;
    if (precedent < 0) {
      if (code > effacement) return QStringLiteral("premier code %1 hors de la table").arg(code);
      chaine = chaines[static_cast<size_t>(code)];
    } else {
      if (code < suivant) chaine = chaines[static_cast<size_t>(code)];
      else if (code == suivant && suivant < 4096) {
        chaine = chaines[static_cast<size_t>(precedent)];
        chaine.push_back(chaine[0]);
      } else {
        return QStringLiteral("code %1 inconnu au code %2").arg(code).arg(g.codes);
      }
      // Once 4096 entries exist the table is frozen and decoding goes on with 12-bit codes.
      if (suivant < 4096) {
        auto nouvelle = chaines[static_cast<size_t>(precedent)];
        nouvelle.push_back(chaine[0]);
        chaines[static_cast<size_t>(suivant++)] = std::move(nouvelle);
        // The width grows as soon as the next free code needs another bit: from 9 to 10 when
        // suivant reaches 512.
        if (suivant == (1 << largeur) && largeur < 12) ++largeur;
      }
    }
    g.pixels.insert(g.pixels.end(), chaine.begin(), chaine.end());
    precedent = code;
  }
  if ((bit + 7) / 8 != d.size()) return QStringLiteral("%1 octets après celui du code de fin").arg(d.size() - (bit + 7) / 8);
  if (bit % 8 && (d.back() >> (bit % 8)) != 0) return QStringLiteral("bits restants non nuls après le code de fin");
  return QString();
}

QString lis(const QByteArray &f, GifLu &g) {
  if (f.size() < 13 || !f.startsWith("GIF89a")) return QStringLiteral("en-tête GIF89a absent");
  g.largeur = mot(f, 6);
  g.hauteur = mot(f, 8);
  const int paquet = octet(f, 10);
  if (paquet != 0xF7 && paquet != 0xB3) return QStringLiteral("octet 10 : %1 au lieu de F7 ou B3").arg(paquet, 0, 16);
  if (octet(f, 11) != 0 || octet(f, 12) != 0) return QStringLiteral("fond ou rapport d'aspect non nul");
  const int entrees = paquet == 0xF7 ? 256 : 16;
  int i = 13;
  // Covers the table, extension, descriptor and minimum code size, so the fixed reads below need
  // no further check.
  if (f.size() < i + 3 * entrees + 8 + 10 + 1) return QStringLiteral("fichier trop court");
  for (int e = 0; e < entrees; ++e, i += 3) g.table.push_back({octet(f, i), octet(f, i + 1), octet(f, i + 2)});
  const QByteArray extension = f.mid(i, 8);
  // The explicit length 6 is needed because the pattern contains zero bytes. Byte 6, the
  // transparent index, may take any value.
  if (!extension.startsWith(QByteArray("\x21\xF9\x04\x01\x00\x00", 6)) || extension[7] != 0)
    return QStringLiteral("octet %1 : extension de contrôle attendue (21 F9 04 01 00 00 t 00)").arg(i);
  g.transparent = octet(f, i + 6);
  i += 8;
  if (octet(f, i) != 0x2C || mot(f, i + 1) != 0 || mot(f, i + 3) != 0 || mot(f, i + 5) != g.largeur ||
      mot(f, i + 7) != g.hauteur || octet(f, i + 9) != 0)
    return QStringLiteral("octet %1 : descripteur d'image inattendu").arg(i);
  i += 10;
  g.tailleMin = octet(f, i++);
  if (g.tailleMin != (entrees == 256 ? 8 : 4)) return QStringLiteral("taille minimale de code %1").arg(g.tailleMin);
  std::vector<std::uint8_t> donnees;
  for (;;) {
    if (i >= f.size()) return QStringLiteral("fichier coupé dans les données");
    const int n = octet(f, i++);
    if (n == 0) break;
    // Tested when another non-empty block follows, so only the last may be short: 600 bytes must
    // be split 254, 254, 92.
    if (!g.blocs.isEmpty() && g.blocs.last() != 254) return QStringLiteral("sous-bloc de %1 octets avant le dernier").arg(g.blocs.last());
    if (n > 254) return QStringLiteral("sous-bloc de %1 octets").arg(n);
    if (i + n > f.size()) return QStringLiteral("sous-bloc coupé");
    g.blocs << n;
    donnees.insert(donnees.end(), f.begin() + i, f.begin() + i + n);
    i += n;
  }
  if (i != f.size() - 1 || octet(f, i) != 0x3B) return QStringLiteral("octet %1 : la fin 3B n'est pas le dernier octet").arg(i);
  const QString flux = decodeLZW(donnees, g.tailleMin, g);
  if (!flux.isEmpty()) return flux;
  if (g.pixels.size() != static_cast<size_t>(g.largeur) * static_cast<size_t>(g.hauteur))
    return QStringLiteral("%1 pixels décodés au lieu de %2").arg(g.pixels.size()).arg(g.largeur * g.hauteur);
  return QString();
}

}  // namespace

// On failure, the fields filled before the error keep their values, so test erreur before using
// the rest.
GifLu litGif(const QByteArray &fichier) {
  GifLu g;
  g.erreur = lis(fichier, g);
  return g;
}

}  // namespace essai
