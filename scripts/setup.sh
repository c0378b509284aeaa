#!/usr/bin/env bash
# Installs the Debian packages (when missing), then configures and builds
# the suite in build/ (scripts/construit.sh).
#   --programmes  what the eight programs need to build and run, then the
#                 eight programs (scripts/run.sh);
#   --paquets     what the programs and every test need, packages only
#                 (scripts/test.sh);
#   no option     the same packages, then everything.
set -euo pipefail
cd "$(dirname "$0")/.."

# The programs: the compiler, CMake and Ninja, Qt 6 with its SQLite driver
# and its French translations, SQLite and libcrypt for ZoProto and ZoWeb,
# the fonts the forms fall back on, and ccache.
programmes=(cmake g++ make ninja-build qt6-base-dev qt6-base-dev-tools libgl-dev libqt6sql6-sqlite libsqlite3-dev
  libcrypt-dev qt6-translations-l10n fonts-dejavu-core fonts-dejavu-extra ccache)
# The tests besides: Python for the include check, poppler and ImageMagick
# for printed pages and pictures, SQLite's shell, the desktop-entry checker,
# clang's libFuzzer, Xvfb with openbox, xdotool and the X utilities for the
# windows under a real X server and window manager, MariaDB and PHP for the
# generated scripts and sites, Debian's Chromium, sqlmap and curl to drive
# and probe them; Node and npm (for playwright-core) when they are missing.
essais=(python3 poppler-utils imagemagick sqlite3 desktop-file-utils clang libclang-rt-14-dev xvfb xdotool openbox
  x11-utils mariadb-server mariadb-client php8.2-cli php8.2-mysql chromium sqlmap curl)
command -v node >/dev/null || essais+=(nodejs)
command -v npm >/dev/null || essais+=(npm)

case "${1:-}" in
  --programmes) paquets=("${programmes[@]}") ;;
  *) paquets=("${programmes[@]}" "${essais[@]}") ;;
esac
manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
if ((${#manquants[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${manquants[@]}"
fi

case "${1:-}" in
  --paquets) ;;
  --programmes) scripts/construit.sh programmes ;;
  *) scripts/construit.sh ;;
esac
