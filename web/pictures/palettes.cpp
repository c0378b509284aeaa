#include "palettes.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

namespace zo::web::gif {

namespace {

constexpr Couleur kNoir{0, 0, 0};
constexpr Couleur kBlanc{255, 255, 255};
constexpr Couleur kJaune{255, 204, 0};           // the lettering
constexpr Couleur kTransparentSurvol{208, 0, 208};

int arrondi(double v) { return static_cast<int>(std::floor(v + 0.5)); }

Couleur melange(const Couleur &a, const Couleur &b, double t) {
  Couleur c{};
  for (size_t i = 0; i < 3; ++i) c[i] = static_cast<std::uint8_t>(arrondi(a[i] + (b[i] - a[i]) * t));
  return c;
}

Table tableSurvol() {
  Table t(256, kBlanc);
  for (int i = 0; i < 216; ++i) {
    const std::uint8_t rv = niveau(5 - i % 6);
    t[static_cast<size_t>(i)] = {rv, rv, niveau(5 - i / 36)};
  }
  return t;
}

}  // namespace

Table tableCube() {
  Table t(256, kNoir);
  for (int i = 0; i < 216; ++i) t[static_cast<size_t>(i)] = {niveau(i / 6 % 6), niveau(i / 36), niveau(i % 6)};
  return t;
}

Table tableSurvolVerticale() {
  Table t = tableSurvol();
  t[69] = kTransparentSurvol;
  t[255] = kJaune;
  return t;
}

Table tableSurvolHorizontale() {
  Table t = tableSurvol();
  t[144] = kJaune;
  t[255] = kTransparentSurvol;
  return t;
}

Table tableCaddy() {
  // Per red level, from 255 down: how many entries, and how many of them
  // stand before that level's grey. Each block takes the cube colours of
  // its red level nearest to its grey, in descending order.
  struct Bloc {
    int rouge, entrees, avantGris;
  };
  constexpr Bloc blocs[] = {{5, 18, 0}, {4, 16, 5}, {3, 17, 7}, {2, 16, 10}, {1, 16, 11}, {0, 13, 12}};
  Table t;
  for (const Bloc &b : blocs) {
    std::vector<Couleur> niveauRouge;  // descending: green, then blue
    for (int g = 5; g >= 0; --g)
      for (int bl = 5; bl >= 0; --bl) niveauRouge.push_back({niveau(b.rouge), niveau(g), niveau(bl)});
    const auto gris = std::find(niveauRouge.begin(), niveauRouge.end(),
                                Couleur{niveau(b.rouge), niveau(b.rouge), niveau(b.rouge)});
    t.insert(t.end(), gris - b.avantGris, gris - b.avantGris + b.entrees);
  }
  t.push_back({254, 1, 2});
  t.resize(256, kNoir);
  return t;
}

Table tablePanier() {
  Table t;
  t.push_back({192, 192, 192});
  for (int k = 1; k <= 30; ++k) t.push_back({niveau5(k), niveau5(k), niveau5(k)});
  // Warm colours: for every red level, green and blue in a few fixed
  // proportions of it, from deep brown to the off-white of wicker in full
  // light; then a redder brown until there are 214; darkest first.
  constexpr double proportions[][2] = {{0.50, 0.00}, {0.55, 0.18}, {0.60, 0.26}, {0.66, 0.33},
                                       {0.72, 0.42}, {0.80, 0.55}, {0.88, 0.70}, {0.97, 0.93}};
  std::vector<std::array<int, 3>> chaudes;
  std::set<std::array<int, 3>> vues;
  const auto ajoute = [&](int r, double pv, double pb) {
    const std::array<int, 3> k{r, arrondi(r * pv), arrondi(r * pb)};
    if (k[0] >= k[1] && k[1] >= k[2] && k[0] > k[2] && vues.insert(k).second) chaudes.push_back(k);
  };
  for (int r = 4; r <= 30; ++r)
    for (const auto &p : proportions) ajoute(r, p[0], p[1]);
  for (int r = 10; r <= 30 && chaudes.size() < 214; ++r) ajoute(r, 0.62, 0.08);
  std::sort(chaudes.begin(), chaudes.end(), [](const auto &a, const auto &b) {
    return std::make_tuple(a[0] + a[1] + a[2], a) < std::make_tuple(b[0] + b[1] + b[2], b);
  });
  for (const auto &k : chaudes) t.push_back({niveau5(k[0]), niveau5(k[1]), niveau5(k[2])});
  t.resize(255, kNoir);
  t.push_back({255, 0, 128});
  return t;
}

Table tablePaquet() {
  // 0-127: dark brown through the cardboard brown to the light tan of the
  // lid; 128-254: greys from black to white; 255 the transparent red.
  constexpr Couleur brunFonce{40, 26, 12}, carton{140, 107, 74}, couvercle{247, 214, 173};
  Table t;
  for (int i = 0; i < 128; ++i)
    t.push_back(i <= 64 ? melange(brunFonce, carton, i / 64.0) : melange(carton, couvercle, (i - 64) / 63.0));
  for (int i = 0; i < 127; ++i) {
    const auto v = static_cast<std::uint8_t>(arrondi(i * 255.0 / 126));
    t.push_back({v, v, v});
  }
  t.push_back({255, 0, 0});
  return t;
}

Table tableDevise() {
  Table t(16, kBlanc);
  t[0] = {0, 0, 66};
  t[1] = {247, 66, 148};
  return t;
}

Table tablePhoto() {
  Table t(16, kBlanc);
  t[0] = kNoir;
  t[1] = {240, 64, 144};
  t[2] = {132, 132, 132};
  t[3] = {198, 198, 198};
  return t;
}

}  // namespace zo::web::gif
