#!/usr/bin/env bash
# The Debian package as a rider gets it: built by scripts/package.sh in BUILD_FOLDER, its
# control fields, its exact file list, lintian finding no error and no warning in it, its
# copyright file holding the licence of LICENSE, and the program unpacked from it answering
# --version and --info on the worked example.
# Usage: package-check.sh BUILD_FOLDER
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
id=example.vexmor.Vexmor
fail() { echo "package-check: $*" >&2; exit 1; }

deb=$(VEXMOR_BUILD_DIR="$build" bash "$top/scripts/package.sh")
[ -f "$deb" ] || fail "no package built"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = vexmor ] || fail "package name $(field Package)"
[ "$(field Version)" = "$version" ] || fail "version $(field Version), not $version"
[ "$(basename "$deb")" = "vexmor_${version}_$(dpkg --print-architecture).deb" ] ||
    fail "file name $(basename "$deb")"
[ -n "$(field Maintainer)" ] && [ -n "$(field Section)" ] && [ -n "$(field Description)" ] ||
    fail "maintainer, section or description missing"
depends=$(field Depends)
for needed in libqt6widgets6 libqt6printsupport6 libpugixml1v5 libc6 qt6-qpa-plugins \
    fonts-ipafont-gothic qt6-translations-l10n; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done
# The desktop, MIME and icon databases update through their own dpkg triggers.
control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | sort)
[ "$control" = "$(printf '%s\n' control md5sums)" ] || fail "unexpected control files: $control"

expected=(
    usr/bin/vexmor
    "usr/share/applications/$id.desktop"
    usr/share/doc/vexmor/Readme.en.txt
    usr/share/doc/vexmor/Readme.txt
    usr/share/doc/vexmor/changelog.gz
    usr/share/doc/vexmor/copyright
    "usr/share/icons/hicolor/scalable/apps/$id.svg"
    "usr/share/icons/hicolor/scalable/mimetypes/$id-gearing.svg"
    usr/share/man/man1/vexmor.1.gz
    "usr/share/metainfo/$id.metainfo.xml"
    "usr/share/mime/packages/$id.xml"
)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x$size/apps/$id.png"
        "usr/share/icons/hicolor/${size}x$size/mimetypes/$id-gearing.png")
done
files=$(dpkg -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | sort)
want=$(printf '%s\n' "${expected[@]}" | sort)
[ "$files" = "$want" ] || fail "file list differs:
$(diff <(echo "$want") <(echo "$files") || true)"
dpkg -c "$deb" | awk '{print $6}' | grep -qx './usr/share/vexmor/' ||
    fail "no usr/share/vexmor/ folder"

# Debian's own checker, overrides ignored. Info and pedantic tags are shown; the README's
# packaging section gives the reason for each one that stays.
status=0
tags=$(lintian --fail-on error,warning --display-info --pedantic --no-override "$deb" 2>&1) ||
    status=$?
[ -z "$tags" ] || echo "$tags"
grep -qE '^[EW]: ' <<<"$tags" && fail "lintian reports errors or warnings"
[ "$status" = 0 ] || fail "lintian failed with status $status"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
# The copyright file's licence paragraph is the text of LICENSE after its copyright line.
copyright=$root/usr/share/doc/vexmor/copyright
head -n1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
    fail "copyright is not in the machine-readable format"
licence_text=$(tail -n +5 "$top/LICENSE")
granted=$(awk 'text { print } prev == "" && /^License: Expat$/ { text = 1 } { prev = $0 }' \
    "$copyright" | sed 's/^ \.$//; s/^ //')
[ "$granted" = "$licence_text" ] || fail "copyright's licence differs from LICENSE:
$(diff <(echo "$licence_text") <(echo "$granted") || true)"
newest=$(zcat "$root/usr/share/doc/vexmor/changelog.gz" | sed -n 1p)
[[ "$newest" == "vexmor ($version) "* ]] || fail "changelog.gz starts with '$newest', not $version"
[ "$("$root/usr/bin/vexmor" --version)" = "vexmor $version" ] || fail "--version"
example="$top/tests/data/example.vxm"
info=$("$root/usr/bin/vexmor" --info "$example") || fail "--info failed"
[ "$info" = "$("$build/app/vexmor" --info "$example")" ] || fail "--info differs: $info"
[[ "$info" == *'"name": "ABC"'* ]] || fail "--info: $info"
# The installed English texts are found from the installed executable.
english=$(LANGUAGE= LC_ALL= LC_MESSAGES= LANG=en_GB.UTF-8 "$root/usr/bin/vexmor" --info "$root/missing.vxm" || true)
[[ "$english" == *"$root/missing.vxm was not found."* ]] || fail "English --info: $english"
echo "package-check: $(basename "$deb") is good"
