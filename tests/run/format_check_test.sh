#!/usr/bin/env bash
# scripts/format-check checks what CI will see: on a small repository of its
# own, a tracked file and a new one not yet added are both checked, an
# unformatted new file fails the check by name, and an ignored one is left
# out. Skipped (77) without clang-format.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
command -v clang-format >/dev/null || { echo "skipped: no clang-format"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$tmp/scripts"
cp "$root/scripts/format-check" "$tmp/scripts/"
cp "$root/.clang-format" "$tmp/"
cd "$tmp"
git init -q .
printf 'int uno() { return 1; }\n' >uno.cpp
printf 'build/\n' >.gitignore
git add uno.cpp .gitignore
scripts/format-check >"$tmp/out" 2>&1 || fail "a formatted tree fails: $(cat "$tmp/out")"
grep -q "Formatted: all 1 C++ files$" "$tmp/out" || fail "not one file: $(cat "$tmp/out")"

printf 'int dos() { return 2; }\n' >dos.h
scripts/format-check >"$tmp/out" 2>&1 || fail "a formatted new file fails: $(cat "$tmp/out")"
grep -q "Formatted: all 2 C++ files, 1 of them not yet added to git" "$tmp/out" || fail "the new file is not counted: $(cat "$tmp/out")"

mkdir build && printf 'int  generado( ){return 3;}\n' >build/generado.cpp
scripts/format-check >/dev/null 2>&1 || fail "an ignored file is checked"

printf 'int  tres( ){return 3;}\n' >tres.cpp
! scripts/format-check >"$tmp/out" 2>&1 || fail "an unformatted new file passes"
grep -q "tres.cpp" "$tmp/out" || fail "the unformatted new file is not named: $(cat "$tmp/out")"
echo "ok"
