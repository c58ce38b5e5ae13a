#!/usr/bin/env bash
# Builds the Debian package vexmor_<version>_<arch>.deb with CPack and prints its path. The
# build folder is build-package/ (or the one named by VEXMOR_BUILD_DIR); a new one is
# configured for a release build without tests. Installs what is missing first.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${VEXMOR_BUILD_DIR:-$top/build-package}
{
    "$top/scripts/install-deps.sh"
    if [ ! -f "$build/CMakeCache.txt" ]; then
        cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
            -DVEXMOR_WITH_BENCH=OFF
    fi
    cmake --build "$build" --parallel
    rm -f "$build"/vexmor_*.deb
    (cd "$build" && cpack -G DEB)
} >&2 # only the package's path goes to standard output
ls "$build"/vexmor_*.deb
