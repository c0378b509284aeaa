#!/usr/bin/env bash
# Installs what the programs and the tests need (when missing), builds the
# suite and runs every test, headless; the last two lines give
# the build time and the test time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --paquets
# playwright-core for the browser tests, as its lock file pins it; it
# drives Debian's chromium and downloads no browser.
lock=tests/navigateur/package-lock.json
if [ ! -f tests/navigateur/node_modules/.package-lock.json ] || [ "$lock" -nt tests/navigateur/node_modules/.package-lock.json ]; then
  (cd tests/navigateur && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund)
fi

duree() { printf '%d min %02d s' $(($1 / 60)) $(($1 % 60)); }
debut=$SECONDS
if ! scripts/construit.sh; then
  echo "Build: failed after $(duree $((SECONDS - debut)))"
  exit 1
fi
construction=$((SECONDS - debut))

export QT_QPA_PLATFORM=offscreen
debut=$SECONDS
code=0
(cd build && ctest --output-on-failure -j"$(nproc)") || code=$?
echo "Build: $(duree "$construction") on $(nproc) cores"
echo "Tests: $(duree $((SECONDS - debut)))"
exit $code
