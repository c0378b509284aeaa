#!/usr/bin/env bash
# Configures and builds the suite in build/, on every core. The build type
# is Release at -O2 (the level the warnings are checked at) without debug
# information, the lightest to build; ZO_BUILD_TYPE=RelWithDebInfo or Debug
# asks for debug information. Arguments name the targets to build (all of
# them when none is given).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE="${ZO_BUILD_TYPE:-Release}" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG"
cibles=()
for c in "$@"; do cibles+=(--target "$c"); done
cmake --build build -j"$(nproc)" "${cibles[@]}"
