#!/usr/bin/env bash
# Installs what is missing, builds, and starts Vexmor. Arguments go to the program.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
build=${VEXMOR_BUILD_DIR:-$top/build}
exec "$build/app/vexmor" "$@"
