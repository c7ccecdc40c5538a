#!/usr/bin/env bash
# scripts/run says what a first run is doing and keeps a failure's output:
# the progress figure, the pictures, errors in full as they come, the whole
# output again after a failed build, and nothing of the build sent away.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

transcript='[  3%] Building CXX object CMakeFiles/a.dir/a.cpp.o
[ 45%] Building CXX object CMakeFiles/b.dir/b.cpp.o
[ 47%] Building CXX object CMakeFiles/c.dir/c.cpp.o
Rendering pictures
/src/x.cpp:12:5: error: expected ; before } token (the whole line)
make[2]: *** [CMakeFiles/x.dir/build.make:76] Error 1
[100%] Built target ondrel'
printf '%s\n' "$transcript" | "$root/scripts/build-progress" "$tmp/log" 2>"$tmp/said"
grep -q "building, 3%" "$tmp/said" || fail "no progress figure"
grep -q "building, 45%" "$tmp/said" || fail "no progress figure at 45%"
! grep -q "building, 47%" "$tmp/said" || fail "one line per tenth only"
grep -q "rendering the pictures" "$tmp/said" || fail "the pictures are not announced"
grep -qF "/src/x.cpp:12:5: error: expected ; before } token (the whole line)" "$tmp/said" || fail "an error is cut"
[ "$(cat "$tmp/log")" = "$transcript" ] || fail "the log does not hold the whole output"

"$root/scripts/build-progress" --failed "$tmp/log" 2>"$tmp/again"
grep -qF "[ 47%] Building CXX object CMakeFiles/c.dir/c.cpp.o" "$tmp/again" || fail "a failure does not show the whole output"

! grep -q "/dev/null" "$root/scripts/run" || fail "scripts/run sends output away"
grep -q "build-progress" "$root/scripts/run" || fail "scripts/run does not report the build"
echo "ok"
