#!/usr/bin/env bash
# Installs the Debian packages the suite needs (when missing), then
# configures and builds it in build/ (scripts/construit.sh): the eight
# programs with --programmes, everything otherwise. With --paquets,
# installs the packages only.
set -euo pipefail
cd "$(dirname "$0")/.."

paquets=(cmake g++ make ninja-build python3 qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev fonts-dejavu-core fonts-dejavu-extra poppler-utils mariadb-server mariadb-client imagemagick clang libclang-rt-14-dev xvfb xdotool libqt6sql6-sqlite libsqlite3-dev sqlite3 libcrypt-dev php8.2-cli desktop-file-utils ccache)
# The generated sites' tests: mysqli for PHP, Debian's Chromium, sqlmap,
# curl; Node and npm (for playwright-core) when they are missing.
paquets+=(php8.2-mysql chromium sqlmap curl)
command -v node >/dev/null || paquets+=(nodejs)
command -v npm >/dev/null || paquets+=(npm)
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
