#!/usr/bin/env bash
# Fails, naming the files, when a tracked C++ file differs from what the repository's
# .clang-format makes of it:
#   check-format.sh TOP [CLANG_FORMAT]
# The tree was formatted with Debian 12's clang-format 14; another version may format some
# constructs differently, so CI installs that one (scripts/install-deps.sh).
set -euo pipefail
top=$1
formatter=${2:-clang-format}
cd "$top"

files=()
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    while IFS= read -r -d '' file; do
        [ -f "$file" ] && files+=("$file")
    done < <(git ls-files -z -- '*.cpp' '*.h')
else
    while IFS= read -r -d '' file; do
        files+=("${file#./}")
    done < <(find . -path ./build\* -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
fi
if [ ${#files[@]} -eq 0 ]; then
    echo "no C++ files found under $top" >&2
    exit 1
fi

if ! "$formatter" --dry-run --Werror "${files[@]}"; then
    echo "run: clang-format -i FILE... (the files named above)" >&2
    exit 1
fi
echo "${#files[@]} C++ files formatted as .clang-format says"
