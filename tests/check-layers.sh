#!/usr/bin/env bash
# Fails, naming the file and line, on an include that goes against the layers:
#   check-layers.sh TOP [QT_FREE_SOURCE...]
# 1. A folder includes only from itself and from the folders written for it below.
# 2. No file of the Qt-free library includes a Qt header. The Qt-free library is every
#    QT_FREE_SOURCE (the sources of the vexmor_qtfree targets) and every project header they
#    include, directly or through other headers.
set -euo pipefail
top=$1
shift

# Which folders each production folder may include, besides itself. The same directions as
# the README's "Folders, libraries and layers": app on top; then form and analysis, which may
# use chart and document but not each other; then chart and document; then the two framework
# folders (widgets may use framework); core at the bottom. A direction added here must never
# make two folders include each other.
declare -A allowed=(
    [core]=""
    [framework]="core"
    [widgets]="framework core"
    [document]="framework core"
    [chart]="widgets framework core"
    [analysis]="chart document widgets framework core"
    [form]="chart document widgets framework core"
    [app]="form analysis chart document widgets framework core"
)

failures=0
fail() {
    echo "$1" >&2
    failures=$((failures + 1))
}

# Prints "line<TAB>target" for each #include "..." of a file.
quoted_includes() {
    awk '/^[ \t]*#[ \t]*include[ \t]*"/ {
        target = $0; sub(/^[^"]*"/, "", target); sub(/".*/, "", target); print FNR "\t" target
    }' "$1"
}

for folder in "${!allowed[@]}"; do
    [ -d "$top/$folder" ] || continue
    while IFS= read -r -d '' file; do
        while IFS=$'\t' read -r line target; do
            [[ $target == */* ]] || continue
            used=${target%%/*}
            [ "$used" = "$folder" ] && continue
            if [[ " ${allowed[$folder]} " != *" $used "* ]]; then
                fail "${file#"$top"/}:$line: $folder/ may not include $target"
            fi
        done < <(quoted_includes "$file")
    done < <(find "$top/$folder" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
done

# The Qt-free library, followed through its project includes.
declare -A seen=()
pending=("$@")
while [ ${#pending[@]} -gt 0 ]; do
    file=${pending[0]}
    pending=("${pending[@]:1}")
    [ -n "${seen[$file]:-}" ] && continue
    seen[$file]=1
    [ -f "$file" ] || continue
    while IFS=: read -r line text; do
        fail "${file#"$top"/}:$line: the Qt-free library may not include $text"
    done < <(awk '/^[ \t]*#[ \t]*include[ \t]*<Q/ {
        header = $0; sub(/^[^<]*/, "", header); sub(/>.*/, ">", header); print FNR ":" header
    }' "$file")
    while IFS=$'\t' read -r line target; do
        if [ -f "$top/$target" ]; then
            pending+=("$top/$target")
        elif [ -f "$(dirname "$file")/$target" ]; then
            pending+=("$(dirname "$file")/$target")
        fi
    done < <(quoted_includes "$file")
done

if [ "$failures" -gt 0 ]; then
    echo "$failures include(s) against the layers" >&2
    exit 1
fi
echo "includes follow the layers (${#seen[@]} files in the Qt-free library)"
