#!/usr/bin/env bash
# Installs what is missing, builds, and starts Vexmor. Arguments go to the program.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh" >/dev/null
build=${VEXMOR_BUILD_DIR:-$top/build}
if [ -x "$build/app/vexmor" ]; then
    exec "$build/app/vexmor" "$@"
fi
echo "Built. The window does not exist yet in this version; run the tests with scripts/test.sh."
