#!/usr/bin/env bash
# Configures and builds the suite in build/, on every core. The build type
# is Release at -O2 (the level the warnings are checked at) without debug
# information, the lightest to build; ZO_BUILD_TYPE=RelWithDebInfo or Debug
# asks for debug information. Arguments name the targets to build (all of
# them when none is given). A new build folder uses Ninja when it is
# installed: it starts quicker than make and spends less between compiles.
set -euo pipefail
cd "$(dirname "$0")/.."
generateur=()
if [ ! -f build/CMakeCache.txt ] && command -v ninja >/dev/null; then
  generateur=(-G Ninja)
fi
cmake -S . -B build "${generateur[@]}" -DCMAKE_BUILD_TYPE="${ZO_BUILD_TYPE:-Release}" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG"
cibles=()
for c in "$@"; do cibles+=(--target "$c"); done
cmake --build build -j"$(nproc)" "${cibles[@]}"
