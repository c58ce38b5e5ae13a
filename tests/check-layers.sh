#!/usr/bin/env bash
# Fails, naming the file and line, on an include that goes against the layers:
#   check-layers.sh TOP BUILD NINJA QT_INCLUDE_DIR [QT_FREE_TARGET...]
# TOP is the source tree, BUILD a tree built there with Ninja, QT_INCLUDE_DIR the folder that
# holds Qt's headers (empty without Qt), QT_FREE_TARGET each target that must not see Qt.
#
# Two views of the includes, so neither a header the compiler skipped nor a file it never
# compiled slips through:
# 1. Every #include written in the tree (quotes or angle brackets), in the production folders,
#    tests/, bench/ and fuzz/: a file includes only from its own folder and the folders its
#    folder may use, and a Qt-free file (core/, ride/, framework/, document/, a *Test.cpp, fuzz/)
#    includes no Qt header, whatever its case.
# 2. What the compiler read for every object of BUILD (Ninja's log of the compiler's dependency
#    output): each object sees only project headers its folder may use, support headers
#    included, and an object of a Qt-free target sees no Qt header at all.
set -euo pipefail
top=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
ninja=$3
qt=${4:-}
shift 4 || shift $#

# Which folders each folder may include, besides itself: tests/layers.txt, the one table of the
# layers, as "folder:used used" lines without its comments.
rules=$(sed -n 's/#.*//; s/^[ \t]*\([a-z]*\):[ \t]*/\1:/p' "$(dirname "$0")/layers.txt")

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The tree's files, relative to TOP, without build folders inside it.
(cd "$top" && find core ride framework widgets document chart analysis form app tests bench fuzz \
    -type f \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null) | sort >"$scratch/files"

# Every #include of those files: "file<TAB>line<TAB>form<TAB>target", form " or <.
(cd "$top" && tr '\n' '\0' <"$scratch/files" | xargs -0 awk '/^[ \t]*#[ \t]*include[ \t]*["<]/ {
    text = $0; sub(/^[ \t]*#[ \t]*include[ \t]*/, "", text)
    form = substr(text, 1, 1); close_mark = form == "<" ? ">" : "\""
    text = substr(text, 2); end = index(text, close_mark)
    if (end > 0) print FILENAME "\t" FNR "\t" form "\t" substr(text, 1, end - 1)
}') >"$scratch/includes"

# Qt's header names, so that <qglobal.h> is known as Qt's as well as <QString>.
if [ -n "$qt" ] && [ -d "$qt" ]; then
    (cd "$qt" && find . -maxdepth 2 -type f | sed 's|^\./||; s|^Qt[A-Za-z]*/||') | sort -u \
        >"$scratch/qt-headers"
else
    : >"$scratch/qt-headers"
fi

# The objects of the build as it is now (the log may still hold ones of files since moved).
"$ninja" -C "$build" -t targets all | sed -n 's/: .*//p' | grep '\.o$' >"$scratch/objects"
"$ninja" -C "$build" -t deps >"$scratch/deps"

printf '%s\n' "$@" >"$scratch/qt-free-targets"

awk -v top="$top" -v build="$build" -v qt="$qt" -v rules="$rules" -v scratch="$scratch" '
function normal(path,    n, parts, out, i, k) {
    if (substr(path, 1, 1) != "/") path = build "/" path
    n = split(path, parts, "/"); k = 0
    for (i = 1; i <= n; i++) {
        if (parts[i] == "" || parts[i] == ".") continue
        if (parts[i] == "..") { if (k > 0) k--; continue }
        out[++k] = parts[i]
    }
    path = ""
    for (i = 1; i <= k; i++) path = path "/" out[i]
    return path
}
# The group a file relative to TOP belongs to: a production folder, "tests/X", "support",
# "bench" or "fuzz"; "" for anything else.
function group(rel,    parts) {
    split(rel, parts, "/")
    if (parts[1] == "tests") return parts[2] == "support" ? "support" : "tests/" parts[2]
    return (parts[1] in uses) ? parts[1] : ""
}
function may(g, used,    base) {
    if (g == used) return 1
    if (substr(g, 1, 6) == "tests/") {
        base = substr(g, 7)
        return used == base || used == "support" || ((base in uses) && index(" " uses[base] " ", " " used " "))
    }
    return (g in uses) && index(" " uses[g] " ", " " used " ") > 0
}
function qtfree_file(rel, g) {
    if (g == "core" || g == "ride" || g == "framework" || g == "document" || g == "fuzz") return 1
    return substr(g, 1, 6) == "tests/" && rel ~ /Test\.cpp$/ && rel !~ /UiTest\.cpp$/
}
function is_qt(target) {
    return (target in qt_headers) || target ~ /^Qt[A-Za-z]*\// || target ~ /^Q[A-Z][A-Za-z]*$/
}
function is_qt_path(path) {
    return (qt != "" && index(path, qt "/") == 1) || path ~ /\/qt[56]\//
}
# Names the headers the last object reached against its layers, each with the includes of it
# in the files that object read.
function report(    i, n, k, places, where, chain) {
    for (i = 1; i <= nreached; i++) {
        n = split(includers[reached[i]], places, " "); where = ""
        for (k = 1; k <= n; k++) {
            chain = places[k]; sub(/:[0-9]+$/, "", chain)
            if (chain in read) where = where (where == "" ? "" : ", ") places[k]
        }
        fail(substr(source, length(top) + 2) ": " owner "/ may not reach " reached[i] \
             " (included at " where ")")
    }
    nreached = 0
    for (k in read) delete read[k]
}
function fail(message) { print message > "/dev/stderr"; failures++ }
BEGIN {
    n = split(rules, lines, "\n")
    for (i = 1; i <= n; i++) { split(lines[i], kv, ":"); uses[kv[1]] = kv[2] }
    while ((getline line < (scratch "/files")) > 0) exists[line] = 1
    while ((getline line < (scratch "/qt-headers")) > 0) qt_headers[line] = 1
    while ((getline line < (scratch "/qt-free-targets")) > 0) if (line != "") qt_free[line] = 1
    while ((getline line < (scratch "/objects")) > 0) current[line] = 1
    # 1. The includes as written.
    while ((getline line < (scratch "/includes")) > 0) {
        split(line, f, "\t"); file = f[1]; at = f[2]; form = f[3]; target = f[4]
        g = group(file)
        if (qtfree_file(file, g) && form == "<" && is_qt(target))
            fail(file ":" at ": a Qt-free file may not include <" target ">")
        dir = file; sub(/\/[^\/]*$/, "", dir)
        if (form == "\"" && ((dir "/" target) in exists)) resolved = dir "/" target
        else if (target in exists) resolved = target
        else if (("tests/" target) in exists) resolved = "tests/" target
        else continue
        # Where each project file is included, for naming the line behind part 2.
        includers[resolved] = includers[resolved] (resolved in includers ? " " : "") file ":" at
        used = group(resolved)
        if (g == "support" || used == "") continue
        if (!may(g, used)) fail(file ":" at ": " g "/ may not include " target)
    }
}
# 2. What the compiler read, object by object: a line naming the object, then the source, then
# every header it read.
/^[^ \t].*: #deps/ {
    report()
    object = $0; sub(/: #deps.*/, "", object); source = ""; live = object in current; next
}
!live || !/^[ \t]+[^ \t]/ { next }
{
    path = $0; sub(/^[ \t]+/, "", path); path = normal(path)
    if (source == "") {
        source = path; owner = ""; target = object
        sub(/\.dir\/.*/, "", target); sub(/.*CMakeFiles\//, "", target)
        if (index(source, top "/") == 1 && index(source, build "/") != 1)
            owner = group(substr(source, length(top) + 2))
        next
    }
    if ((target in qt_free) && is_qt_path(path) && !(object in told_qt)) {
        told_qt[object] = 1
        fail(object ": target " target " may not see Qt, but reads " path)
    }
    if (owner == "" || index(path, top "/") != 1 || index(path, build "/") == 1) next
    rel = substr(path, length(top) + 2); read[rel] = 1; used = group(rel)
    if (used == "" || used == "support" || may(owner, used)) next
    reached[++nreached] = rel
}
END {
    report()
    if (failures > 0) print failures " include(s) against the layers" > "/dev/stderr"
    exit failures > 0
}' "$scratch/deps"
echo "includes follow the layers ($(wc -l <"$scratch/files") files, $(wc -l <"$scratch/objects") objects)"
