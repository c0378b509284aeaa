#!/usr/bin/env bash
# Builds the suite and starts it: the conceptual editor, until the
# launcher's window is built.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec build/bin/zoconcept "$@"
