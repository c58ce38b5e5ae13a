#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through ctest.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
build=${VEXMOR_BUILD_DIR:-$top/build}
ctest --test-dir "$build" --output-on-failure --timeout 300
