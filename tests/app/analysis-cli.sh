#!/usr/bin/env bash
# vexmor --table, --shift-chart and --sprockets through the built executable, without a
# display: the CSV of the six-gear example, a file that fails beside one that does not,
# command lines it does not understand, and the shift chart's PNG with its size and a target
# it cannot write.
set -euo pipefail

exe=${1:?usage: analysis-cli.sh path/to/vexmor path/to/test/data}
data=${2:?usage: analysis-cli.sh path/to/vexmor path/to/test/data}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cp "$data/six-gears.vxm" six.vxm
unset DISPLAY WAYLAND_DISPLAY

fail() { echo "FAIL: $*" >&2; exit 1; }
expect_status() { # expected, then the command
    local want=$1; shift
    local got=0
    "$@" >out.txt 2>err.txt || got=$?
    [[ $got == "$want" ]] || fail "$* gave status $got, not $want; stderr: $(cat err.txt)"
}

expect_status 0 "$exe" --table six.vxm --csv
cat >want.csv <<'CSV'
ファイル,ギア,総減速比,1000rpmあたりの速度 (km/h),レブリミットでの速度 (km/h),100 km/hでの回転数 (rpm),シフトアップ後の回転数 (rpm),シフトアップでの回転落差 (rpm)
six.vxm,1速,12.5000,9.04,90.4,11058,8000,2000
six.vxm,2速,10.0000,11.30,113.0,8846,8000,2000
six.vxm,3速,8.0000,14.13,141.3,7077,7813,2188
six.vxm,4速,6.2500,18.09,180.9,5529,8000,2000
six.vxm,5速,5.0000,22.61,226.1,4423,8000,2000
six.vxm,6速,4.0000,28.26,282.6,3539,,
CSV
diff want.csv out.txt || fail "--table --csv"

expect_status 0 "$exe" --table six.vxm --mph --cruise 60
grep -q '^SIX$' out.txt || fail "the aligned table starts with the bike's name"
grep -q '60 mphでの回転数' out.txt || fail "the cruising speed in mph heads its column"
grep -Eq '^6速 .* 175\.6 +3417$' out.txt || fail "6th gear in mph: $(cat out.txt)"

expect_status 1 "$exe" --table missing.vxm six.vxm --csv
grep -q 'missing.vxm' err.txt || fail "the failed file is named on stderr"
[[ $(grep -c '^six.vxm,' out.txt) == 6 ]] || fail "the other file still prints"

expect_status 2 "$exe" --table
expect_status 2 "$exe" --table six.vxm --cruise fast
expect_status 2 "$exe" --table six.vxm --bogus
expect_status 2 "$exe" --shift-chart six.vxm
expect_status 2 "$exe" --shift-chart six.vxm out.png --size 800
[[ ! -e out.png ]] || fail "a bad command line writes nothing"

expect_status 0 "$exe" --shift-chart six.vxm chart.png
[[ $(identify -format '%w %h %m' chart.png) == "800 500 PNG" ]] || fail "default PNG size"
expect_status 0 "$exe" --shift-chart six.vxm small.png --mph --size 400x300
[[ $(identify -format '%w %h' small.png) == "400 300" ]] || fail "--size"
expect_status 1 "$exe" --shift-chart six.vxm no/such/folder.png
grep -q 'no/such/folder.png' err.txt || fail "the PNG that cannot be written is named on stderr"
expect_status 1 "$exe" --shift-chart missing.vxm chart.png
grep -q 'missing.vxm' err.txt || fail "the gearing file that cannot be read is named on stderr"
[[ $(identify -format '%w' chart.png) == 800 ]] || fail "a failed run leaves the earlier PNG whole"

# The PNG goes where --chart's goes: "-" is standard output, and the gearing file itself is
# never written over, under any of its names.
expect_status 0 "$exe" --shift-chart six.vxm - --size 320x200
[[ $(identify -format '%w %h %m' png:out.txt) == "320 200 PNG" ]] || fail "- writes to standard output"
[[ ! -e - ]] || fail "- is no file name"
ln -s six.vxm link.vxm
cp six.vxm before.vxm
for target in six.vxm link.vxm ./six.vxm; do
    expect_status 1 "$exe" --shift-chart six.vxm "$target"
    grep -q 'is the gearing file itself' err.txt || fail "$target over its input: $(cat err.txt)"
done
cmp -s six.vxm before.vxm || fail "the gearing file was written over"

# --sprockets through the real executable: a file without sprocket teeth is named, a command
# line it does not understand is refused before any file is read (its figures are tested in
# SprocketsCommandTest).
expect_status 1 "$exe" --sprockets six.vxm --csv
grep -q 'six.vxm: ' err.txt || fail "--sprockets names the file without teeth: $(cat err.txt)"
[[ ! -s out.txt ]] || fail "--sprockets prints nothing for a file that failed"
expect_status 2 "$exe" --sprockets six.vxm --front 18-14
expect_status 2 "$exe" --sprockets missing.vxm --rear 7-40

expect_status 0 "$exe" --help
grep -q -- '--table FILE' out.txt && grep -q -- '--shift-chart FILE OUT.png' out.txt || fail "--help"
grep -q -- '--sprockets FILE \[OPTION...\]' out.txt || fail "--help lists --sprockets"
echo "analysis command line: ok"
