#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Vexmor need, when any
# of them is missing. Runs apt-get as root, or through sudo.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev libgl-dev qt6-translations-l10n
    qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools
    fonts-ipafont-gothic
    libgtest-dev libbenchmark-dev
    clang libclang-rt-14-dev clang-format
    xvfb xdotool imagemagick x11-utils
    desktop-file-utils appstream shared-mime-info xdg-utils libfile-mimeinfo-perl
    nlohmann-json3-dev libpugixml-dev
    dpkg-dev file lintian poppler-utils
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q "${missing[@]}"
