#!/usr/bin/env bash
# The built program on a real X server: starts a copy of the executable from a temporary
# folder under Xvfb, finds its window by its title, checks that the window cannot be
# resized or maximized, closes it through the File menu's keyboard path, and checks the
# settings file it left beside the executable. Leaves a screenshot, window-smoke.png, in
# the folder it was run from. Exit status 77 (skipped) when a tool is missing.
set -euo pipefail

exe=${1:?usage: window-smoke.sh path/to/vexmor}
source "$(dirname "$0")/xvfb-session.sh" xprop
cat >"$work/Vexmor.ini" <<'INI'
; kept: a comment outside the recent-file section
[Recent File List]
File1=/nowhere/a.vxm
File7=/nowhere/g.vxm
[Settings]
PreviewPages=2
INI

(cd / && QT_QPA_PLATFORM=xcb exec "$work/vexmor") >"$work/app.log" 2>&1 &
app_pid=$!

window=
for _ in $(seq 100); do
    window=$(xdotool search --name '^Untitle - Vexmor$' 2>/dev/null | head -n1) && [ -n "$window" ] && break
    kill -0 "$app_pid" 2>/dev/null || fail "vexmor ended at start-up: $(cat "$work/app.log")"
    sleep 0.1
done
[ -n "$window" ] || fail "no window titled 'Untitle - Vexmor'"
echo "window $window: $(xdotool getwindowname "$window")"

# A window manager keeps a window at its size when its minimum and maximum sizes are equal.
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 by \2/p')
grep -q "program specified minimum size: $geometry\$" <<<"$hints" || fail "minimum size is not $geometry: $hints"
grep -q "program specified maximum size: $geometry\$" <<<"$hints" || fail "maximum size is not $geometry: $hints"
# No maximize function (0x10) among the Motif functions the window allows.
motif=$(xprop -id "$window" _MOTIF_WM_HINTS | sed -n 's/.*= *\(0x[0-9a-f]*\), *\(0x[0-9a-f]*\).*/\1 \2/p')
read -r flags functions <<<"$motif"
(( (flags & 1) && !(functions & 0x11) )) || fail "the window may be maximized: _MOTIF_WM_HINTS $motif"

sleep 0.5
import -window root -crop "$(tr ' ' x <<<"${geometry/ by /x}")+0+0" "$PWD/window-smoke.png" 2>/dev/null || true

close_through_file_menu "$window" "the File menu's exit item did nothing"

settings="$work/Vexmor.ini"
grep -qx 'File1=/nowhere/a.vxm' "$settings" || fail "File1 was not written back: $(cat "$settings")"
grep -q '^File7=' "$settings" && fail "File7 should have gone with the rewritten section"
grep -qx 'PreviewPages=2' "$settings" || fail "PreviewPages was not kept"
grep -qx '; kept: a comment outside the recent-file section' "$settings" || fail "a comment was lost"
grep -qx '\[Vexmor\]' "$settings" || fail "the view did not store its chart colours"
echo "settings file left:"
cat "$settings"
echo PASS
