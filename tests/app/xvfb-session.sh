# Sourced by the real-window tests: checks the tools ($@), makes a work folder with a copy of
# the executable ($exe) in it, and starts a private Xvfb whose display becomes $DISPLAY.
# Whatever the test started ($app_pid) and the server are stopped when the script exits.
# Exit status 77 (skipped) when a tool is missing.
for tool in Xvfb xdotool import "$@"; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

cp "$exe" "$work/vexmor"

# Xvfb picks a free display itself and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"

# How many windows of the program are mapped: its main window and dialogs, and a menu's popup
# while it is open.
mapped_windows() {
    { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null || true; } | wc -l
}

# Presses the menu key $1 (such as alt+f) and waits, up to five seconds, for the menu's popup
# window to be mapped, so that the item's key that follows lands in the menu and not in the
# form. Returns 1 when no popup came.
open_menu() {
    local before
    before=$(mapped_windows)
    xdotool key "$1"
    for _ in $(seq 50); do
        [ "$(mapped_windows)" -gt "$before" ] && return 0
        sleep 0.1
    done
    return 1
}

# Closes the window $1 as a user would, through ﾌｧｲﾙ > ｱﾌﾟﾘｹｰｼｮﾝの終了 (Alt+F, X), and waits
# for the program to end with status 0; $2 says what a window that stays open means.
close_through_file_menu() {
    xdotool windowfocus --sync "$1"
    open_menu alt+f || fail "the File menu did not open ($2)"
    xdotool key x
    for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$app_pid" 2>/dev/null && fail "the window did not close ($2)"
    local status=0
    wait "$app_pid" || status=$?
    app_pid=
    [ "$status" -eq 0 ] || fail "exit status $status: $(cat "$work/app.log")"
}
