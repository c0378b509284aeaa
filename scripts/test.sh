#!/usr/bin/env bash
# Builds the suite and runs every test, headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# playwright-core for the browser tests, as its lock file pins it; it
# drives Debian's chromium and downloads no browser.
lock=tests/navigateur/package-lock.json
if [ ! -f tests/navigateur/node_modules/.package-lock.json ] || [ "$lock" -nt tests/navigateur/node_modules/.package-lock.json ]; then
  (cd tests/navigateur && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund)
fi
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure -j"$(nproc)"
