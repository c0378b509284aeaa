#!/usr/bin/env bash
# Installs what the programs need to build and run (when missing), builds
# the eight programs (not the tests) and starts the launcher zocase.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --programmes
exec build/bin/zocase "$@"
