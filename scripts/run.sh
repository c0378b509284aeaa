#!/usr/bin/env bash
# Builds the eight programs (not the tests) and starts the launcher zocase.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --programmes
exec build/bin/zocase "$@"
