#!/usr/bin/env bash
# scripts/run says what a first run is doing and keeps a failure's output:
# the progress figure, the pictures, errors in full as they come, the whole
# output again after a failed build, and nothing of the build sent away;
# a line that merely names something "error" is no alarm.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# Its runs count from their own start, not from the scripts/test that runs
# this (past an hour there, the clock reads H:MM:SS).
unset ONDREL_STARTED

transcript='[  3%] Building CXX object CMakeFiles/a.dir/a.cpp.o
[ 45%] Building CXX object CMakeFiles/b.dir/b.cpp.o
[ 47%] Building CXX object CMakeFiles/c.dir/c.cpp.o
Rendering pictures
[ 48%] Generating assets/audio/error.wav
[ 49%] Building CXX object CMakeFiles/ondrel_app.dir/core/widgets/modal_error_fecha_script.cpp.o
/src/x.cpp:12:5: error: expected ; before } token (the whole line)
/src/y.cpp:3:1: warning: unused variable 'n' [-Wunused-variable]
/usr/bin/ld: cannot find -lSDL2_ttf: No such file or directory
collect2: error: ld returned 1 exit status
make[2]: *** [CMakeFiles/x.dir/build.make:76] Error 1
CMake Error at tools/render_pictures.cmake:50 (message):
[100%] Built target ondrel
[  2%] Built target assets
[100%] Built target assets'
printf '%s\n' "$transcript" | "$root/scripts/build-progress" "$tmp/log" 2>"$tmp/said"
grep -q "building, 3%" "$tmp/said" || fail "no progress figure"
grep -q "building, 45%" "$tmp/said" || fail "no progress figure at 45%"
! grep -q "building, 47%" "$tmp/said" || fail "one line per tenth only"
[ "$(grep -c "building, 100%" "$tmp/said")" -eq 1 ] && ! grep -q "building, 2%" "$tmp/said" ||
  fail "the figure goes back when a second target counts again"
grep -q "rendering the pictures" "$tmp/said" || fail "the pictures are not announced"
grep -qF "/src/x.cpp:12:5: error: expected ; before } token (the whole line)" "$tmp/said" || fail "an error is cut"
for said in "warning: unused variable" "cannot find -lSDL2_ttf" "collect2: error" "make[2]: ***" "CMake Error at"; do
  grep -qF "$said" "$tmp/said" || fail "a fault is not shown: $said"
done
! grep -q "error.wav\|modal_error" "$tmp/said" || fail "a file named error is shown as a fault"
[ "$(cat "$tmp/log")" = "$transcript" ] || fail "the log does not hold the whole output"
# The log is appended to: what configuring wrote before stays.
echo "[ 50%] more" | "$root/scripts/build-progress" "$tmp/log" 2>/dev/null
[ "$(cat "$tmp/log")" = "$transcript"$'\n'"[ 50%] more" ] || fail "the log lost what came before"

# A failed build ends with no summary: the whole log follows.
! grep -q "built in\|nothing to compile" "$tmp/said" || fail "a failed build is said to be built"

# Each line says the time since the command began. A build with nothing to
# do says so, not a progress run through its targets; one that compiles a
# little counts from its first work.
noop='[  0%] Built target make_db
[ 34%] Built target ondrel_engine
[ 48%] Built target ondrel_app
[ 98%] Built target ondrel
[100%] Built target ondrel_tests'
printf '%s\n' "$noop" | ONDREL_STARTED=$((EPOCHSECONDS - 125)) "$root/scripts/build-progress" "$tmp/log4" 2>"$tmp/noop"
[ "$(wc -l <"$tmp/noop")" -eq 1 ] && grep -qx 'ondrel \[2:0[56]\] nothing to compile: the build is up to date' "$tmp/noop" ||
  fail "a build with nothing to do: $(cat "$tmp/noop")"
printf '%s\n' '[ 72%] Built target ondrel' '[ 73%] Linking CXX executable ondrel_tests' '/src/z.cpp:1:1: warning: w' \
  '[100%] Built target ondrel_tests' | ONDREL_STARTED=$((EPOCHSECONDS - 3725)) "$root/scripts/build-progress" "$tmp/log5" 2>"$tmp/some"
grep -qx 'ondrel \[1:02:0[56]\] building, 73%' "$tmp/some" && grep -q "building, 100%" "$tmp/some" ||
  fail "a small build's progress: $(cat "$tmp/some")"
! grep -q "72%\|nothing to compile" "$tmp/some" || fail "a small build counts what it did not build: $(cat "$tmp/some")"
grep -q "\] built in [0-9]* s$" "$tmp/some" || fail "a build that worked does not say how long it took: $(cat "$tmp/some")"

"$root/scripts/build-progress" --failed "$tmp/log" 2>"$tmp/again"
grep -qF "[ 47%] Building CXX object CMakeFiles/c.dir/c.cpp.o" "$tmp/again" || fail "a failure does not show the whole output"

! grep -q "/dev/null" "$root/scripts/run" || fail "scripts/run sends output away"
grep -q "build-progress" "$root/scripts/run" || fail "scripts/run does not report the build"
echo "ok"
