#!/usr/bin/env bash
# scripts/test says what it is doing: on a small CTest project of its own
# (passing, failing, crashing, timed-out and skipped tests), how many tests
# run, a running count, each failure's name as it happens and its output in
# full at the end, nothing of a passing test, the whole output in the log,
# and CTest's exit code kept.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# Its runs count from their own start, not from the scripts/test that runs
# this (past an hour there, the clock reads H:MM:SS).
unset ONDREL_STARTED

mkdir "$tmp/src"
cat >"$tmp/src/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.19)
project(t NONE)
enable_testing()
foreach(i RANGE 1 16)
  add_test(NAME Pasa.Caso${i} COMMAND sh -c "echo salida de un caso que pasa")
endforeach()
# A parameterised test's name as GoogleTest's discovery gives it, with its value.
add_test(NAME "Pasa/Tabla.Fila/2  # GetParam() = Dev_Escena at 800x1280" COMMAND true)
add_test(NAME "Falla/Tabla.Fila/3  # GetParam() = README.md:15: scripts/run --headless" COMMAND sh -c "echo fila tres; exit 1")
add_test(NAME Falla.Uno COMMAND sh -c "echo primera linea del fallo; echo 'x.cpp:3: Failure'; exit 1")
add_test(NAME Truena.Dos COMMAND sh -c "echo antes de caer; kill -SEGV \$\$")
add_test(NAME Tarda.Tres COMMAND sh -c "sleep 5")
set_tests_properties(Tarda.Tres PROPERTIES TIMEOUT 1)
add_test(NAME Salta.Cuatro COMMAND sh -c "exit 77")
set_tests_properties(Salta.Cuatro PROPERTIES SKIP_RETURN_CODE 77)
EOF
cmake -S "$tmp/src" -B "$tmp/b" >/dev/null
set +e
(cd "$tmp/b" && ctest --output-on-failure -j4) 2>&1 | "$root/scripts/test-progress" "$tmp/log" 2>"$tmp/said"
status=${PIPESTATUS[0]}
set -e
[ "$status" -ne 0 ] || fail "CTest's failure is lost"
grep -q "running 22 tests" "$tmp/said" || fail "the number of tests is not said"
grep -q "^ondrel \[[0-9]*:[0-9][0-9]\] tested 11 of 22" "$tmp/said" || fail "no running count with the time"
grep -q "tested 22 of 22" "$tmp/said" || fail "the count does not reach the end"
[ "$(grep -c "tested" "$tmp/said")" -le 10 ] || fail "more than one count a tenth"
for name in Falla.Uno Truena.Dos Tarda.Tres Falla/Tabla.Fila/3; do
  grep -q "failed: $name" "$tmp/said" || fail "$name's failure is not named as it happens"
done
grep -q "4 of 22 tests failed" "$tmp/said" || fail "no summary of the failures"
# Each failure's output follows the summary, in full.
sed -n '/tests failed in/,$p' "$tmp/said" >"$tmp/end"
grep -q "primera linea del fallo" "$tmp/end" && grep -q "x.cpp:3: Failure" "$tmp/end" ||
  fail "a failure's output is not shown at the end"
grep -q "antes de caer" "$tmp/end" || fail "a crash's output is not shown at the end"
grep -q "fila tres" "$tmp/end" || fail "a parameterised test's output is not shown at the end"
! grep -q "salida de un caso que pasa" "$tmp/said" || fail "a passing test's output is shown"
! grep -q "failed: Salta.Cuatro" "$tmp/said" || fail "a skipped test counts as failed"
grep -q "Pasa.Caso7" "$tmp/log" && grep -q "primera linea del fallo" "$tmp/log" || fail "the log does not hold the run"

# A run cut short is not called passed.
grep -m 3 "Test *#" "$tmp/log" | "$root/scripts/test-progress" "$tmp/log3" 2>"$tmp/said3"
grep -q "only 3 of 22 tests ran" "$tmp/said3" || fail "a run cut short is not said"

# All passing: one line says so.
cat >"$tmp/src/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.19)
project(t NONE)
enable_testing()
add_test(NAME Pasa.Solo COMMAND true)
EOF
cmake -S "$tmp/src" -B "$tmp/b2" >/dev/null
(cd "$tmp/b2" && ctest --output-on-failure) 2>&1 | "$root/scripts/test-progress" "$tmp/log2" 2>"$tmp/said2"
grep -q "all 1 tests passed" "$tmp/said2" || fail "a passing run does not say so"

# scripts/test runs the tests through it and exits with CTest's code.
grep -q "test-progress" "$root/scripts/test" || fail "scripts/test does not report the tests"
grep -q 'exit "$status"' "$root/scripts/test" || fail "scripts/test does not keep CTest's exit code"
echo "ok"
