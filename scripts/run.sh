#!/usr/bin/env bash
# Builds the suite and starts it: the launcher zocase.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec build/bin/zocase "$@"
