#!/usr/bin/env bash
# Configures and builds Vexmor in build/ (or the folder named by VEXMOR_BUILD_DIR).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${VEXMOR_BUILD_DIR:-$top/build}
cmake -S "$top" -B "$build" -G Ninja "$@"
cmake --build "$build" --parallel
