#!/usr/bin/env bash
# A gearing file's round trip through the built program on a real X server (Xvfb): a name
# typed into a new document is saved with Ctrl+S through the real save dialog, the window is
# closed (which must ask nothing), the program is started again and the file opened with
# Ctrl+O through the real open dialog. Every save writes what the form shows, so saving the
# reopened form under a second name must give the same bytes: that proves the form showed
# the typed value. Leaves a screenshot, file-smoke.png, in the folder it was run from. Exit
# status 77 (skipped) when a tool is missing.
set -euo pipefail

exe=${1:?usage: file-smoke.sh path/to/vexmor}
source "$(dirname "$0")/xvfb-session.sh"

# The first window whose whole title is $1, waited for; empty when none comes.
find_window() {
    local window=
    for _ in $(seq 100); do
        window=$(xdotool search --name "^$1\$" 2>/dev/null | head -n1) && [ -n "$window" ] && break
        sleep 0.1
    done
    echo "$window"
}
wait_title() {
    local window=$1 title=$2
    for _ in $(seq 50); do
        [ "$(xdotool getwindowname "$window")" = "$title" ] && return 0
        sleep 0.1
    done
    fail "title is '$(xdotool getwindowname "$window")', not '$title'"
}
start_app() {
    (cd / && QT_QPA_PLATFORM=xcb exec "$work/vexmor") >>"$work/app.log" 2>&1 &
    app_pid=$!
    window=$(find_window 'Untitle - Vexmor')
    [ -n "$window" ] || fail "no window titled 'Untitle - Vexmor': $(cat "$work/app.log")"
    xdotool windowfocus --sync "$window"
}
# Types a file name into the file dialog titled $1 and accepts it.
answer_file_dialog() {
    local dialog
    dialog=$(find_window "$1")
    [ -n "$dialog" ] || fail "no dialog titled '$1'"
    xdotool windowfocus --sync "$dialog"
    xdotool key ctrl+a
    xdotool type --delay 30 "$2"
    xdotool key Return
}
close_app() {
    close_through_file_menu "$window" "was a question asked?"
}

# The name box has the focus in a new window.
start_app
xdotool type --delay 30 'CB400'
wait_title "$window" 'Untitle - Vexmor *'
xdotool key ctrl+s
answer_file_dialog '名前を付けて保存' 'typed'
wait_title "$window" 'typed.vxm - Vexmor'
[ -f "$work/typed.vxm" ] || fail "typed.vxm was not written"
grep -q 'CB400' "$work/typed.vxm" || fail "typed.vxm does not hold the typed name"
close_app

start_app
xdotool key ctrl+o
answer_file_dialog '開く' 'typed.vxm'
wait_title "$window" 'typed.vxm - Vexmor'
sleep 0.3
import -window root -crop "$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')+0+0" \
    "$PWD/file-smoke.png" 2>/dev/null || true
# ﾌｧｲﾙ > 名前を付けて保存(&A): the form's own Save As.
xdotool windowfocus --sync "$window"
open_menu alt+f || fail "the File menu did not open"
xdotool key a
answer_file_dialog '名前を付けて保存' 'again'
wait_title "$window" 'again.vxm - Vexmor'
cmp -s "$work/typed.vxm" "$work/again.vxm" || fail "the reopened form did not show the saved values"
close_app
echo PASS
