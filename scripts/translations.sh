#!/usr/bin/env bash
# The English translation file, translations/vexmor_en.ts, against the sources.
#
#   translations.sh update [LUPDATE]   brings the file up to date with the texts in the sources:
#                                      new texts arrive unfinished, texts no longer in the
#                                      sources are dropped; then fill in the English
#   translations.sh check [LUPDATE]    fails, naming the texts, when the file lacks a text of
#                                      the sources, keeps one they no longer have, or holds an
#                                      unfinished or empty translation; changes nothing
#
# LUPDATE is Qt 6's lupdate (default: the one Debian's qt6-l10n-tools installs). The
# Qt-free library marks its texts with VX_TRANSLATE_NOOP and looks them up with Translate,
# which lupdate is told to read as QT_TRANSLATE_NOOP and translate. No line numbers are kept
# in the file, so it changes only when a text does.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:-}
lupdate=${2:-/usr/lib/qt6/bin/lupdate}
ts=$top/translations/vexmor_en.ts

# Every source folder of the program; tests, benchmarks and fuzz targets show no texts.
sources=()
for dir in "$top"/*/; do
    case $(basename "$dir") in
        tests | bench | fuzz | scripts | translations | build*) continue ;;
    esac
    sources+=("$dir")
done

run_lupdate() { # TS-FILE EXTRA-OPTIONS...
    local target=$1
    shift
    "$lupdate" -silent -locations none -extensions cpp,h -I "$top" \
        -tr-function-alias QT_TRANSLATE_NOOP+=VX_TRANSLATE_NOOP,translate+=Translate \
        "$@" "${sources[@]}" -ts "$target"
}

case $mode in
update)
    run_lupdate "$ts" -no-obsolete -target-language en
    echo "updated $ts"
    ;;
check)
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cp "$ts" "$work/check.ts"
    run_lupdate "$work/check.ts"
    # lupdate marks a text the sources no longer have as vanished (or obsolete) and a text the
    # file lacked as unfinished.
    problems=$(grep -n -B3 -E '<translation[^>]*type="(unfinished|vanished|obsolete)"|<translation></translation>|<translation/>' \
        "$work/check.ts" || true)
    if [ -n "$problems" ]; then
        echo "translations/vexmor_en.ts is not complete; run scripts/translations.sh update and translate:"
        echo "$problems"
        exit 1
    fi
    if ! cmp -s "$ts" "$work/check.ts"; then
        echo "translations/vexmor_en.ts differs from what lupdate makes of the sources:"
        diff -u "$ts" "$work/check.ts" || true
        exit 1
    fi
    echo "every text has its English translation"
    ;;
*)
    echo "usage: $0 update|check [LUPDATE]" >&2
    exit 2
    ;;
esac
