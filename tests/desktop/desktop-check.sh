#!/usr/bin/env bash
# The desktop files as the desktop reads them: the entry and the metainfo pass their
# validators, the three name the same id, type and icon, the icons have the size their folder
# says, and once the MIME package and the entry are installed into an empty XDG data folder a
# .vxm file has the gearing type and Vexmor opens it.
# Usage: desktop-check.sh SOURCE_FOLDER
set -euo pipefail
desktop=$1/desktop
id=example.vexmor.Vexmor
type=application/x-vexmor-gearing
fail() { echo "desktop-check: $*" >&2; exit 1; }

desktop-file-validate "$desktop/$id.desktop" || fail "desktop-file-validate found faults"
appstreamcli validate --no-net "$desktop/$id.metainfo.xml" || fail "appstreamcli found faults"

key() { sed -n "s/^$1=//p" "$desktop/$id.desktop"; }
[ "$(key Icon)" = "$id" ] || fail "the entry's icon is not $id"
[ "$(key MimeType)" = "$type;" ] || fail "the entry does not list $type alone"
[ "$(key Exec)" = "vexmor %f" ] || fail "the entry does not start vexmor with the file"
grep -q "<mime-type type=\"$type\">" "$desktop/$id.xml" || fail "the MIME package lacks $type"
grep -q "<mediatype>$type</mediatype>" "$desktop/$id.metainfo.xml" ||
    fail "the metainfo does not provide $type"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "$desktop/$id.metainfo.xml" || fail "the metainfo does not launch $id.desktop"

# Width and height are the big-endian words at bytes 16 and 20 of a PNG.
shopt -s nullglob
for png in "$desktop"/icons/*/*.png; do
    size=$(basename "$(dirname "$png")")
    read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$png")
    w=$(((w0 << 24) | (w1 << 16) | (w2 << 8) | w3))
    h=$(((h0 << 24) | (h1 << 16) | (h2 << 8) | h3))
    [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "$png is ${w}x$h, not ${size}x$size"
done
for name in "$id" "$id-gearing"; do
    [ -f "$desktop/icons/$name.svg" ] || fail "no scalable icon $name"
    [ -f "$desktop/icons/32/$name.png" ] || fail "no 32 x 32 icon $name"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data/mime/packages" "$work/data/applications" "$work/config" "$work/home"
cp "$desktop/$id.xml" "$work/data/mime/packages/"
cp "$desktop/$id.desktop" "$work/data/applications/"
# A bare environment, so that xdg-mime reads no desktop's or user's own settings.
in_data() {
    env -i PATH="$PATH" HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
        XDG_DATA_HOME="$work/data" XDG_DATA_DIRS="$work/data:/usr/share" "$@"
}
in_data update-mime-database "$work/data/mime"
in_data update-desktop-database "$work/data/applications"
: > "$work/bike.vxm"
got=$(in_data xdg-mime query filetype "$work/bike.vxm")
[ "$got" = "$type" ] || fail "a .vxm file is '$got', not $type"
got=$(in_data xdg-mime query default "$type")
[ "$got" = "$id.desktop" ] || fail "$type opens with '$got', not $id.desktop"
echo "desktop-check: all good"
