#!/usr/bin/env bash
# Random input in the real window: starts a copy of the built program under a private Xvfb,
# in a throwaway home and settings folder, and sends it a bounded number of random keys,
# clicks and menu choices drawn from a seed. Fails on a crash, on a window that stops
# answering (Qt stamps _NET_WM_USER_TIME on the window as it handles each key, so a key that
# leaves the stamp unchanged for 10 s means a hung event loop), on a sanitizer report, or on
# anything at all the program writes to standard error (a Qt warning included).
#
# File dialogs never get random keys: they are answered with a name in the throwaway folder
# or cancelled. The desktop handler (xdg-open) is a stub that only notes what it was asked to
# open, so neither a browser nor the read-me's editor starts, and nothing can wait on them.
#
#   random-input.sh path/to/vexmor [SEED]
# Environment: VEXMOR_RANDOM_ACTIONS (default 300) bounds the actions, VEXMOR_RANDOM_SECONDS
# (default 150) the time. The seed is printed first; give it back to replay a failure.
# Exit status 77 (skipped) when a tool is missing.
set -euo pipefail

exe=${1:?usage: random-input.sh path/to/vexmor [seed]}
seed=${2:-${VEXMOR_RANDOM_SEED:-$(( $(date +%s%N) % 2147483647 ))}}
actions=${VEXMOR_RANDOM_ACTIONS:-300}
seconds=${VEXMOR_RANDOM_SECONDS:-150}
script=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")
source "$(dirname "$0")/xvfb-session.sh" xprop xwininfo
echo "random-input: seed $seed, at most $actions actions in ${seconds}s"
echo "replay with: bash $script $exe $seed"
RANDOM=$seed

# The throwaway home, settings and runtime folders, and the desktop handler's stub.
mkdir -p "$work/home/.config" "$work/home/.local/share" "$work/home/.cache" "$work/files" "$work/bin"
mkdir -m 700 "$work/runtime"
cat >"$work/bin/xdg-open" <<EOF
#!/bin/sh
echo "\$*" >>"$work/opened.log"
EOF
chmod +x "$work/bin/xdg-open"

app_stderr="$work/stderr.log"
start_app() {
    (cd / && exec env -u DBUS_SESSION_BUS_ADDRESS -u XDG_CURRENT_DESKTOP -u QT_QPA_PLATFORMTHEME \
        -u SESSION_MANAGER HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
        XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache" \
        XDG_RUNTIME_DIR="$work/runtime" TMPDIR="$work/files" PATH="$work/bin:$PATH" \
        BROWSER="$work/bin/xdg-open" QT_QPA_PLATFORM=xcb "$work/vexmor") \
        >"$work/app.log" 2>"$app_stderr" &
    app_pid=$!
}

# Every check that fails prints the seed, what the program wrote and the last actions.
journal="$work/journal"
: >"$journal"
fail_run() {
    echo "FAIL (seed $seed): $*"
    echo "-- last actions:"; tail -n 15 "$journal"
    echo "-- program's standard error:"; cat "$app_stderr"
    exit 1
}
# A step of this script that fails where no check expected it still says so, with the seed.
set -E
trap 'fail_run "the step at line $LINENO failed: $BASH_COMMAND"' ERR
check_alive() {
    kill -0 "$app_pid" 2>/dev/null && return 0
    local status=0
    wait "$app_pid" || status=$?
    app_pid=
    fail_run "the program ended (exit status $status)"
}
check_stderr() {
    [ -s "$app_stderr" ] && fail_run "the program wrote to standard error"
    return 0
}

# The main window: its title ends in " - Vexmor", with " *" when modified. Raising it to the
# top recreates it, so it is looked up each time.
# While the window is being recreated none matches: that is an empty answer, not a failure
# (under pipefail it would end the run without a word).
main_window() {
    { xdotool search --onlyvisible --name ' - Vexmor( \*)?$' 2>/dev/null || true; } | tail -n1
}
# The newest visible named window that is not the main window: a dialog or a message box.
dialog_window() {
    local id name
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null | sort -n); do
        name=$(xdotool getwindowname "$id" 2>/dev/null) || continue
        [[ $name =~ \ -\ Vexmor(\ \*)?$ ]] && continue
        echo "$id"
    done | tail -n1
}
# The time stamps Qt keeps on every visible window of the program (popup menus included).
user_times() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | sort -n); do
        echo "$id=$(xprop -id "$id" _NET_WM_USER_TIME 2>/dev/null | sed -n 's/.*= //p')"
    done
}

# Sends a harmless key (Shift) to the window in front and waits for Qt to stamp one of its
# windows: whichever has the keyboard, a dialog, the main window or an open menu.
check_answers() {
    local target before
    target=$(dialog_window)
    [ -n "$target" ] || target=$(main_window)
    [ -n "$target" ] || { check_alive; return 0; }
    xdotool windowfocus --sync "$target" 2>/dev/null || true
    before=$(user_times)
    send key shift
    for _ in $(seq 100); do
        [ "$(user_times)" != "$before" ] && return 0
        sleep 0.1
    done
    check_alive
    fail_run "the program stopped answering (windows and stamps: $(user_times | tr '\n' ' '))"
}

# Sends input through xdotool. The window it was meant for may be gone by then (a dialog that
# closed itself, the main window being recreated): that is noted in the journal, not taken as a
# failure; whether the program still lives and answers is checked after every action.
send() {
    xdotool "$@" 2>/dev/null || echo "  (xdotool $1 was not delivered)" >>"$journal"
}
pick() { local options=("$@"); echo "${options[RANDOM % ${#options[@]}]}"; }

main_keys=(0 1 2 3 4 5 6 7 8 9 period minus a z space Tab shift+Tab Return KP_Enter BackSpace
    Delete Home End Left Right Up Down ctrl+a ctrl+c ctrl+v ctrl+x ctrl+z ctrl+n ctrl+o ctrl+s
    Escape Page_Up Page_Down)
# Menu choices as the keyboard makes them: the menu's letter, then an item's letter. The
# File menu's exit (x) is left out: the run ends the program itself.
menu_choices=("alt+f n" "alt+f o" "alt+f s" "alt+f a" "alt+f 1" "alt+f 2" "alt+f Escape"
    "alt+v t" "alt+o b" "alt+o l" "alt+o d" "alt+h r" "alt+h a" "alt+h Escape")
dialog_keys=(Return Escape Tab shift+Tab space Left Right alt+y alt+n 1 period)

# A file dialog gets a name in the throwaway folder, or is cancelled.
answer_file_dialog() {
    local dialog=$1
    if (( RANDOM % 4 == 0 )); then
        echo "file dialog: Escape" >>"$journal"
        send key Escape
        return
    fi
    local name
    name="$work/files/$(pick bike1 bike2 bike3 'スズキ' 'a b').vxm"
    echo "file dialog: $name" >>"$journal"
    send key ctrl+a
    send type --delay 5 "$name"
    send key Return
}

one_action() {
    local dialog window
    dialog=$(dialog_window)
    if [ -n "$dialog" ]; then
        xdotool windowfocus --sync "$dialog" 2>/dev/null || return 0
        case "$(xdotool getwindowname "$dialog" 2>/dev/null)" in
        開く | 名前を付けて保存 | Open | Save\ As) answer_file_dialog "$dialog" ;;
        *)
            local key
            key=$(pick "${dialog_keys[@]}")
            echo "dialog '$(xdotool getwindowname "$dialog" 2>/dev/null)': $key" >>"$journal"
            send key "$key"
            ;;
        esac
        return
    fi
    window=$(main_window)
    [ -n "$window" ] || return 0
    xdotool windowfocus --sync "$window" 2>/dev/null || return 0
    case $((RANDOM % 10)) in
    0 | 1 | 2 | 3)
        local key
        key=$(pick "${main_keys[@]}")
        echo "key $key" >>"$journal"
        send key "$key"
        ;;
    4 | 5 | 6)
        local x=$((RANDOM % 896)) y=$((RANDOM % 525)) button
        button=$(pick 1 1 1 3 4 5)
        echo "click $button at $x,$y" >>"$journal"
        send mousemove --window "$window" "$x" "$y" click "$button"
        ;;
    7)
        local text
        text=$(pick 12.5 0 -3 1e308 99999999999999999999 0.000001 abc 'ｶﾀｶﾅ' 3.21428571428571)
        echo "type $text" >>"$journal"
        send type --delay 5 -- "$text"
        ;;
    *)
        local choice
        choice=$(pick "${menu_choices[@]}")
        echo "menu $choice" >>"$journal"
        # A menu that does not open (its key went to a box) gets no item key either.
        if open_menu "${choice%% *}"; then
            send key ${choice#* }
        fi
        ;;
    esac
}

start_app
for _ in $(seq 100); do
    [ -n "$(main_window)" ] && break
    check_alive
    sleep 0.1
done
[ -n "$(main_window)" ] || fail_run "no main window"

deadline=$((SECONDS + seconds))
done_actions=0
while ((done_actions < actions && SECONDS < deadline)); do
    one_action
    done_actions=$((done_actions + 1))
    sleep 0.05
    check_alive
    check_answers
    check_stderr
done
echo "random-input: $done_actions actions sent:" $(cut -d' ' -f1 "$journal" | sort | uniq -c | awk '{print $2 " " $1}' | tr '\n' ' ')

# Ends the program as a user would: every dialog cancelled, then ﾌｧｲﾙ > ｱﾌﾟﾘｹｰｼｮﾝの終了, and
# "No" to the question whether to save.
for _ in $(seq 20); do
    dialog=$(dialog_window)
    [ -n "$dialog" ] || break
    xdotool windowfocus --sync "$dialog" 2>/dev/null || true
    xdotool key Escape || true
    sleep 0.2
done
window=$(main_window)
[ -n "$window" ] || fail_run "no main window at the end"
# A menu the last action left open (its item was greyed, such as the recent-file placeholder)
# takes Alt+F without opening anew: Escape closes it, and the File menu is asked for again.
file_menu_open=
for _ in 1 2 3; do
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    if open_menu alt+f; then
        file_menu_open=yes
        break
    fi
    xdotool key Escape Escape || true
    sleep 0.3
done
[ -n "$file_menu_open" ] || fail_run "the File menu did not open at the end"
xdotool key x
for _ in $(seq 50); do
    kill -0 "$app_pid" 2>/dev/null || break
    dialog=$(dialog_window)
    if [ -n "$dialog" ]; then
        xdotool windowfocus --sync "$dialog" 2>/dev/null || true
        xdotool key alt+n || true
    fi
    sleep 0.2
done
kill -0 "$app_pid" 2>/dev/null && fail_run "the program did not end through the File menu"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || fail_run "exit status $status at the end"
check_stderr
[ -s "$work/opened.log" ] && echo "the desktop handler was asked to open: $(sort -u "$work/opened.log" | tr '\n' ' ')"
echo "files the dialogs saved: $(ls "$work/files" | tr '\n' ' ')"
echo PASS
