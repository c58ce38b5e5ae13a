#!/usr/bin/env bash
# Every switch that `vexmor --help` lists is documented where riders look: the man page gives
# it a tagged paragraph of its own (the line after a .TP names it), and both read-mes mention
# it. A switch added to the program without its documentation fails here, naming the switch
# and the file that lacks it.
# Usage: help-check.sh VEXMOR SOURCE_FOLDER
set -euo pipefail
vexmor=$1
top=$2
fail() { echo "help-check: $*" >&2; exit 1; }
switch_names() { grep -o -e '--[a-z0-9][a-z0-9-]*' | sort -u; }

help=$("$vexmor" --help) || fail "vexmor --help failed"
switches=$(switch_names <<<"$help" || true)
[ -n "$switches" ] || fail "vexmor --help lists no switch:
$help"

# groff writes a switch's dashes as \-; the tag may carry font escapes around the name.
man_tags=$(awk 'tagged { print; tagged = 0 } /^\.TP/ { tagged = 1 }' "$top/desktop/vexmor.1" |
    sed 's/\\-/-/g' | switch_names || true)

missing=()
for name in $switches; do
    grep -qxF -e "$name" <<<"$man_tags" || missing+=("desktop/vexmor.1 has no .TP entry for $name")
    for readme in Readme.txt Readme.en.txt; do
        grep -qE -e "(^|[^-a-z0-9])$name([^-a-z0-9]|\$)" "$top/app/$readme" ||
            missing+=("app/$readme does not mention $name")
    done
done
[ ${#missing[@]} -eq 0 ] || fail "switches of vexmor --help left undocumented:
$(printf '  %s\n' "${missing[@]}")"
echo "help-check: all $(wc -w <<<"$switches") switches are documented"
