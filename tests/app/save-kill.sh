#!/usr/bin/env bash
# A gearing file and its sidecar (PATH.vxm.json, the bike's extras) through the built program:
#  - every output switch refuses to write over the sidecar, by its name, through a link, or
#    before it exists, and the extras stay as they were;
#  - a sidecar that is a symbolic link to the gearing file is replaced by a file of its own
#    when extras are saved, and the gearing file stays whole;
#  - 200 saves killed at random moments (the driver opens and saves as the window does): the
#    next open by the program leaves no new gearing file beside old extras without saying so
#    on standard error, and the next save leaves no stale temporary file.
set -euo pipefail
# shellcheck source=script-helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/script-helpers.sh"

exe=${1:?usage: save-kill.sh path/to/vexmor path/to/vexmor_save_driver path/to/test/data}
driver=${2:?usage: save-kill.sh path/to/vexmor path/to/vexmor_save_driver path/to/test/data}
data=${3:?usage: save-kill.sh path/to/vexmor path/to/vexmor_save_driver path/to/test/data}
exe=$(realpath "$exe")
driver=$(realpath "$driver")
data=$(realpath "$data")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
unset DISPLAY WAYLAND_DISPLAY


# Outputs never land on the sidecar.
cp "$data/six-gears.vxm" bike.vxm
cp "$data/six-gears.vxm" other.vxm
printf '{"chain": {"links": 112}, "unknown": [1, 2]}\n' >bike.vxm.json
cp bike.vxm.json want.json
ln -s bike.vxm.json link.pdf
for command in "--report bike.vxm bike.vxm.json" "--chart bike.vxm bike.vxm.json" \
    "--shift-chart bike.vxm bike.vxm.json" "--report bike.vxm link.pdf" \
    "--report other.vxm bike.vxm.json --compare bike.vxm" "--chart other.vxm other.vxm.json"; do
    # shellcheck disable=SC2086 # the words of the command line
    expect_status 1 "$exe" $command
    grep -q 'ｷﾞｱ比ﾌｧｲﾙの追加ﾃﾞｰﾀのﾌｧｲﾙです' err.txt || fail "$command: $(cat err.txt)"
    cmp -s want.json bike.vxm.json || fail "$command changed the sidecar"
    [[ -L link.pdf && ! -e other.vxm.json ]] || fail "$command wrote a file"
done

# A sidecar that is a link to the gearing file gets a file of its own.
cp "$data/six-gears.vxm" self.vxm
ln -s self.vxm self.vxm.json
"$driver" self.vxm save || fail "saving extras beside a sidecar linked to its gearing file"
expect_status 0 "$exe" --info self.vxm
grep -q '"name": "gen1"' out.txt || fail "the gearing file after the save: $(cat out.txt)"
[[ -f self.vxm.json && ! -L self.vxm.json ]] || fail "the sidecar is still a link"
[[ $("$driver" self.vxm show) == "gen1 1" ]] || fail "extras: $("$driver" self.vxm show)"

# Saves killed at random moments.
cp "$data/six-gears.vxm" kill.vxm
"$driver" kill.vxm save
cut=0
left=0
for kill in $(seq 200); do
    "$driver" kill.vxm loop &
    pid=$!
    sleep "0.0$(printf '%02d' $((RANDOM % 40 + 2)))"
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null || true
    read -r name links < <("$driver" kill.vxm show)
    [[ $name == "gen$links" ]] || cut=$((cut + 1))
    # The next open, by the program: it finishes the save or says that the extras are older.
    expect_status 0 "$exe" --info kill.vxm
    read -r name links < <("$driver" kill.vxm show)
    if [[ $name != "gen$links" ]] && ! grep -q 'ギア比ファイルより古い' err.txt; then
        fail "kill $kill: the gearing file says $name, the sidecar $links links, and nothing said so"
    fi
    # What a killed save leaves is removed by the next save once it is a day old.
    temporaries=$(find . -maxdepth 1 -name '.kill.vxm*.tmp')
    if [[ -n $temporaries ]]; then
        left=$((left + 1))
        # shellcheck disable=SC2086 # one name per word; ours have no spaces
        touch -d '2 days ago' $temporaries
    fi
    "$driver" kill.vxm save || fail "kill $kill: the next save"
    [[ -z $(find . -maxdepth 1 -name '*.tmp') ]] || fail "kill $kill: $(find . -name '*.tmp')"
    read -r name links < <("$driver" kill.vxm show)
    [[ $name == "gen$links" ]] || fail "kill $kill: after the next save, $name and $links links"
done
echo "200 kills: $cut cut between the two renames, $left left a temporary file"
