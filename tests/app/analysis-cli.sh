#!/usr/bin/env bash
# vexmor --table, --shift-chart, --report and --sprockets through the built executable, without
# a display: the CSV of the six-gear example, a file that fails beside one that does not,
# command lines it does not understand, the shift chart's PNG with its size and a target it
# cannot write, and the gearing sheet's PDF, alone and with compared setups, as poppler's
# pdfinfo and pdftotext read it.
set -euo pipefail
# shellcheck source=script-helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/script-helpers.sh"

exe=${1:?usage: analysis-cli.sh path/to/vexmor path/to/test/data}
data=${2:?usage: analysis-cli.sh path/to/vexmor path/to/test/data}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cp "$data/six-gears.vxm" six.vxm
unset DISPLAY WAYLAND_DISPLAY


expect_status 0 "$exe" --table six.vxm --csv
cat >want.csv <<'CSV'
ファイル,ギア,総減速比,1000rpmあたりの速度 (km/h),レブリミットでの速度 (km/h),100 km/hでの回転数 (rpm),シフトアップ後の回転数 (rpm),シフトアップでの回転落差 (rpm),over_rev_limit
six.vxm,1速,12.5000,9.04,90.4,11058,8000,2000,1
six.vxm,2速,10.0000,11.30,113.0,8846,8000,2000,0
six.vxm,3速,8.0000,14.13,141.3,7077,7813,2188,0
six.vxm,4速,6.2500,18.09,180.9,5529,8000,2000,0
six.vxm,5速,5.0000,22.61,226.1,4423,8000,2000,0
six.vxm,6速,4.0000,28.26,282.6,3539,,,0
CSV
diff want.csv out.txt || fail "--table --csv"

expect_status 0 "$exe" --table six.vxm --mph --cruise 60
grep -q '^SIX$' out.txt || fail "the aligned table starts with the bike's name"
grep -q '60 mphでの回転数' out.txt || fail "the cruising speed in mph heads its column"
grep -Eq '^6速 .* 175\.6 +3417$' out.txt || fail "6th gear in mph: $(cat out.txt)"
grep -Eq '^1速 .* 10678\* ' out.txt || fail "1st gear's rpm above the rev limit is marked: $(cat out.txt)"

expect_status 1 "$exe" --table missing.vxm six.vxm --csv
grep -q 'missing.vxm' err.txt || fail "the failed file is named on stderr"
[[ $(grep -c '^six.vxm,' out.txt) == 6 ]] || fail "the other file still prints"

expect_status 2 "$exe" --table
expect_status 2 "$exe" --table six.vxm --cruise fast
for speed in -50 0 1001; do
    expect_status 2 "$exe" --table six.vxm --cruise "$speed"
    grep -q -- '--cruise needs a speed above 0' err.txt || fail "--cruise $speed: $(cat err.txt)"
    [[ ! -s out.txt ]] || fail "--cruise $speed printed a table"
done
expect_status 2 "$exe" --table six.vxm --mph --cruise 700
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
    grep -q 'ｷﾞｱ比ﾌｧｲﾙそのものです' err.txt || fail "$target over its input: $(cat err.txt)"
done
cmp -s six.vxm before.vxm || fail "the gearing file was written over"

# Memory that runs out while a picture is made or encoded is a failure: status 1, a message
# naming the file, and the earlier PNG as it was; never a PNG without its end, never status 0.
cp chart.png old.png
(ulimit -v 300000 && expect_status 1 "$exe" --shift-chart six.vxm old.png --size 10000x10000)
grep -q 'old.png' err.txt || fail "the PNG that could not be made is named: $(cat err.txt)"
cmp -s chart.png old.png || fail "a PNG that could not be made replaced the old one"
# Below some limit the program cannot start, and the font libraries may crash under a tight one
# before any file is touched; whatever happens, a run that reports success wrote a whole PNG and
# a run that fails left the old one as it was.
for limit in $(seq 70000 2500 100000); do
    for run in "--chart six.vxm" "--shift-chart six.vxm"; do
        cp chart.png old.png
        got=0
        (ulimit -v "$limit" && exec timeout 60 "$exe" $run old.png) >out.txt 2>err.txt || got=$?
        case $got in
        0) identify old.png >/dev/null 2>&1 && tail -c 8 old.png | grep -q IEND ||
            fail "$run under $limit KB reported success for a broken PNG" ;;
        124) fail "$run under $limit KB did not end" ;;
        *) cmp -s chart.png old.png || fail "$run under $limit KB failed and lost the old PNG" ;;
        esac
    done
done
expect_status 2 "$exe" --shift-chart six.vxm big.png --size 10001x10

# Output that never reached its file is a failure, as coreutils reports it.
for run in "--table six.vxm --csv" "--table six.vxm" "--info six.vxm" "--version" "--help"; do
    got=0
    "$exe" $run >/dev/full 2>err.txt || got=$?
    [[ $got == 1 ]] || fail "$run into a full file system gave status $got"
    grep -q 'write error: No space left on device' err.txt || fail "$run: $(cat err.txt)"
    got=0
    "$exe" $run >&- 2>err.txt || got=$?
    [[ $got == 1 ]] || fail "$run with standard output closed gave status $got"
    grep -q 'write error' err.txt || fail "$run with standard output closed: $(cat err.txt)"
done
got=0
"$exe" --chart six.vxm - >/dev/full 2>err.txt || got=$?
[[ $got == 1 ]] && grep -q '標準出力' err.txt || fail "a full standard output is named so: $(cat err.txt)"
expect_status 1 "$exe" --chart six.vxm ''
grep -q '出力ﾌｧｲﾙの名前がありません' err.txt || fail "an empty output name: $(cat err.txt)"

# The English texts are inside the program: a damaged translation file where one was once
# looked for (beside the executable, in the installed data folder) is never read, and the build
# leaves none beside the executable.
[[ ! -e $(dirname "$exe")/vexmor_en.qm ]] || fail "a loose vexmor_en.qm lies beside the executable"
mkdir -p inst/bin inst/share/vexmor/translations
cp "$exe" inst/bin/vexmor
head -c 5000 /dev/urandom >inst/bin/vexmor_en.qm
printf '\x3c\xb8\x64\x18\xca\xef\x9c\x95\xcd\x21\x1c\xbf\x60\xa1\xbd\xdd\x42\x01\x00\x00\x00\x01' \
    >inst/share/vexmor/translations/vexmor_en.qm
head -c 6000 /dev/urandom >>inst/share/vexmor/translations/vexmor_en.qm
got=0
LANG=en_GB.UTF-8 inst/bin/vexmor --info missing.vxm >out.txt 2>err.txt || got=$?
[[ $got == 1 ]] || fail "--info in English beside a damaged translation gave status $got"
grep -q 'missing.vxm was not found' out.txt || fail "--info in English: $(cat out.txt)"

# No file name reaches the terminal as control characters.
evil=$'bad\e]0;x\a\e[2J\r\n.vxm'
expect_status 1 "$exe" --table "$evil" six.vxm
! grep -q $'\e' err.txt || fail "an escape reached standard error"
grep -q 'bad\\x1b\]0;x\\x07\\x1b\[2J\\r\\n.vxm' err.txt || fail "the name's controls are shown: $(cat err.txt)"

# --report: the printed sheet as a one-page PDF, read back with poppler's tools.
pdf_pages() { pdfinfo "$1" | sed -n 's/^Pages: *//p'; }
pdf_size() { pdfinfo "$1" | sed -n 's/^Page size: *//p'; }
expect_status 0 "$exe" --report six.vxm sheet.pdf
[[ $(pdf_pages sheet.pdf) == 1 ]] || fail "--report makes one page"
[[ $(pdf_size sheet.pdf) == "595 x 842 pts (A4)" ]] || fail "A4: $(pdf_size sheet.pdf)"
pdftotext -layout sheet.pdf sheet.txt
grep -q 'SIX' sheet.txt && grep -q '282\.6' sheet.txt && grep -q "$work/six.vxm" sheet.txt ||
    fail "the sheet names the bike and its file and gives the top-gear speed: $(cat sheet.txt)"
# Its notes are the window's: 1st gear would turn 11058 rpm at 100 km/h, past 10000.
grep -q 'レブリミット 10000 rpm を超えるギア' sheet.txt ||
    fail "the sheet notes the gears that cannot cruise: $(cat sheet.txt)"

cp six.vxm other.vxm
expect_status 0 "$exe" --report six.vxm compared.pdf --mph --cruise 60 --compare other.vxm
pdftotext -layout compared.pdf compared.txt
grep -q '175\.6' compared.txt && grep -q '(other.vxm)' compared.txt && grep -q '60 mph' compared.txt ||
    fail "--mph, --cruise and --compare: $(cat compared.txt)"
# The sheet speaks the language the command line speaks, its own texts included.
LANG=en_GB.UTF-8 expect_status 0 "$exe" --report six.vxm english.pdf
pdftotext english.pdf english.txt
grep -q 'Rev limit' english.txt && grep -q 'Road speed (mph)\|Road speed (km/h)' english.txt ||
    fail "the English sheet: $(cat english.txt)"
expect_status 0 "$exe" --report six.vxm -
[[ $(pdf_pages out.txt) == 1 ]] || fail "--report - writes the PDF to standard output"

# A torque curve in the bike's sidecar adds the acceleration page; a sidecar that cannot be read
# is named and the sheet is made as it is without one.
cp six.vxm torque.vxm
printf '{"engine": {"torque_curve": [[1000, 200], [10000, 200]]}}\n' >torque.vxm.json
expect_status 0 "$exe" --report torque.vxm torque.pdf
[[ $(pdf_pages torque.pdf) == 2 ]] || fail "a torque curve adds a page"
pdftotext -layout torque.pdf torque.txt
grep -q '0–100 km/h' torque.txt && grep -q '2 点、最大 200.0 N·m (1000 rpm)' torque.txt ||
    fail "the acceleration page: $(cat torque.txt)"
! grep -q 'vexmor:' err.txt || fail "a readable sidecar is not complained about: $(cat err.txt)"
# --force-unit wins over the pound-force --mph implies; a unit it does not know is refused.
expect_status 0 "$exe" --report torque.vxm force.pdf --mph --force-unit kgf
pdftotext -layout force.pdf force.txt
grep -q '(kgf)' force.txt && ! grep -q '(lbf)' force.txt ||
    fail "--force-unit kgf with --mph: $(cat force.txt)"
expect_status 0 "$exe" --report torque.vxm force.pdf --force-unit lbf
pdftotext -layout force.pdf force.txt
grep -q '(lbf)' force.txt || fail "--force-unit lbf: $(cat force.txt)"
expect_status 2 "$exe" --report torque.vxm force.pdf --force-unit kg
expect_status 2 "$exe" --report torque.vxm force.pdf --force-unit
printf '{"engine": {"torque_curve": [[1000, 200]]}}\n' >torque.vxm.json
expect_status 0 "$exe" --report torque.vxm one-point.pdf
[[ $(pdf_pages one-point.pdf) == 1 ]] || fail "a curve that cannot be read adds no page"
grep -q 'torque.vxm.json' err.txt || fail "the sidecar that cannot be read is named: $(cat err.txt)"

# Several setups on one sheet: each compared file on its own engine, a pair on this bike's, a
# file without a curve says so; the table and the chart carry every setup's label.
cp six.vxm quick.vxm
printf '{"engine": {"torque_curve": [[1000, 100], [10000, 100]]}}\n' >quick.vxm.json
printf '{"engine": {"torque_curve": [[1000, 200], [10000, 200]]}}\n' >torque.vxm.json
expect_status 0 "$exe" --report torque.vxm setups.pdf --compare quick.vxm --pair 15/43 \
    --compare other.vxm
pdftotext -layout setups.pdf setups.txt
for label in 'SIX (quick.vxm)' 'SIX (選んだ組み合わせ) 15/43' 'SIX (other.vxm)'; do
    grep -q "比較対象 *$label" setups.txt || fail "the sheet lists $label: $(cat setups.txt)"
done
grep -q '^ *SIX (other.vxm) *トルクカーブがありません' setups.txt ||
    fail "a compared file without a curve says so: $(cat setups.txt)"
# The pair runs on this bike's flat 200 N·m: on 43/15 against 2.5 its top speed is
# 282.6 * 37.5 / 43 = 246.5 km/h, 36.1 km/h less.
grep -q 'SIX (選んだ組み合わせ) 15/43 *246\.5 km/h、差 −36\.1 km/h' setups.txt ||
    fail "the pair's top speed on the acceleration page: $(cat setups.txt)"
expect_status 2 "$exe" --report six.vxm a.pdf --pair 15
expect_status 2 "$exe" --report six.vxm a.pdf --pair 15/43 --pair 15/44 --pair 15/45 \
    --pair 15/46 --pair 15/47 --compare other.vxm
expect_status 0 "$exe" --shift-chart six.vxm setups.png --compare other.vxm --pair 15/43
[[ $(identify -format '%w %h' setups.png) == "800 500" ]] || fail "--shift-chart with setups"
expect_status 1 "$exe" --shift-chart six.vxm other.vxm --compare other.vxm
grep -q 'ｷﾞｱ比ﾌｧｲﾙそのものです' err.txt || fail "the chart over a compared file: $(cat err.txt)"
cmp -s other.vxm six.vxm || fail "a compared file was written over"
expect_status 2 "$exe" --shift-chart six.vxm a.png --pair 101/40
[[ ! -e a.png ]] || fail "a bad --shift-chart command line writes nothing"

expect_status 2 "$exe" --report six.vxm
expect_status 2 "$exe" --report six.vxm a.pdf --csv
expect_status 2 "$exe" --report six.vxm a.pdf --compare
expect_status 2 "$exe" --report six.vxm a.pdf --size 10x10
[[ ! -e a.pdf ]] || fail "a bad --report command line writes nothing"
expect_status 1 "$exe" --report six.vxm b.pdf --compare missing.vxm
grep -q 'missing.vxm' err.txt && [[ ! -e b.pdf ]] || fail "a comparison that cannot be read"
expect_status 1 "$exe" --report six.vxm no/such/folder.pdf
grep -q 'no/such/folder.pdf' err.txt || fail "the PDF that cannot be written is named on stderr"
cp other.vxm other-before.vxm
for target in six.vxm link.vxm other.vxm; do
    expect_status 1 "$exe" --report six.vxm "$target" --compare other.vxm
    grep -q 'ｷﾞｱ比ﾌｧｲﾙそのものです' err.txt || fail "$target over an input"
done
cmp -s six.vxm before.vxm && cmp -s other.vxm other-before.vxm || fail "an input was written over"

expect_status 0 "$exe" --help
grep -q -- '--table FILE' out.txt && grep -q -- '--shift-chart FILE OUT.png' out.txt &&
    grep -q -- '--report FILE OUT.pdf' out.txt || fail "--help"
grep -q -- '--sprockets FILE \[OPTION...\]' out.txt || fail "--help lists --sprockets"

# --sprockets through the real executable: a file without sprocket teeth is named, a command
# line it does not understand is refused before any file is read (its figures are tested in
# SprocketsCommandTest).
expect_status 1 "$exe" --sprockets six.vxm --csv
grep -q 'six.vxm: ' err.txt || fail "--sprockets names the file without teeth: $(cat err.txt)"
[[ ! -s out.txt ]] || fail "--sprockets prints nothing for a file that failed"
expect_status 2 "$exe" --sprockets six.vxm --front 18-14
expect_status 2 "$exe" --sprockets missing.vxm --rear 7-40

echo "analysis command line: ok"
