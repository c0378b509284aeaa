#pragma once
// The colour tables of the shop pictures, each built by its rule.

#include "gif89a.h"

namespace zo::web::gif {

using Table = std::vector<Couleur>;

// The six levels 0, 51, 102, 153, 204, 255 of the colour cube.
constexpr std::uint8_t niveau(int n) { return static_cast<std::uint8_t>(51 * n); }
// A five-bit level widened to eight bits: 8k + k div 4.
constexpr std::uint8_t niveau5(int k) { return static_cast<std::uint8_t>(8 * k + k / 4); }

// Entry 36g + 6r + b: red level r, green level g, blue level b; 216-255 black.
Table tableCube();
// The mouse-over tables: entry 36g + 6r + b holds red and green at level
// 5 - b and blue at level 5 - g; 216-254 white; then the lettering yellow
// and the transparent (208,0,208) at the entries each layout gives.
Table tableSurvolVerticale();    // 69 transparent, 255 yellow
Table tableSurvolHorizontale();  // 144 yellow, 255 transparent
// Caddy: 96 cube colours in descending order with the six greys at 0, 23,
// 41, 61, 78 and 95, then (254,1,2), then black.
Table tableCaddy();
// Panier: (192,192,192), the grey ramp, 214 warm five-bit colours, ten
// black, and the transparent (255,0,128).
Table tablePanier();
// Paquet: brown and tan shades, greys, and the transparent (255,0,0).
Table tablePaquet();
// The two 16-entry tables.
Table tableDevise();
Table tablePhoto();

}  // namespace zo::web::gif
