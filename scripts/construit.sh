#!/usr/bin/env bash
# Configures and builds the suite in build/, on every core. The build type
# is Release at -O2 (the level the warnings are checked at) without debug
# information, the lightest to build; ZO_BUILD_TYPE=RelWithDebInfo or Debug
# asks for debug information.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE="${ZO_BUILD_TYPE:-Release}" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG"
cmake --build build -j"$(nproc)"
