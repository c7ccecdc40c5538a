#!/usr/bin/env bash
# scripts/setup waits its turn: while another program holds a package lock
# it says so and waits, runs apt once the lock is let go, and gives up with
# one line when the lock outlasts the wait. apt, dpkg and sudo are stand-ins
# here, so the test needs neither root nor a real apt.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
holders=()
trap 'for p in "${holders[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir "$tmp/bin"
# Every package is missing, so setup calls apt; apt notes each call and
# whether a lock was still held then.
cat >"$tmp/bin/apt-get" <<EOF2
#!/usr/bin/env bash
for lock in "$tmp/lock-frontend" "$tmp/lists-lock"; do
  flock -n "\$lock" true || echo "called while \$lock was held" >>"$tmp/apt-calls"
done
echo "apt-get \$*" >>"$tmp/apt-calls"
EOF2
printf '#!/bin/sh\nexit 1\n' >"$tmp/bin/dpkg-query"
printf '#!/bin/sh\nexec "$@"\n' >"$tmp/bin/sudo"
for tool in npm rsvg-convert; do printf '#!/bin/sh\n' >"$tmp/bin/$tool"; done
chmod +x "$tmp/bin/"*
touch "$tmp/lock-frontend" "$tmp/lists-lock"

# Holds LOCK for SECONDS in the background, and returns once it is held.
hold() {
  flock "$1" sleep "$2" &
  holders+=($!)
  until ! flock -n "$1" true; do sleep 0.1; done
}
setup() {
  PATH="$tmp/bin:$PATH" ONDREL_APT_LOCKS="$tmp/lock-frontend $tmp/lists-lock" "$root/scripts/setup" "$@"
}

# Free locks: apt at once, nothing said of waiting.
setup >"$tmp/out" 2>&1 || fail "setup failed with free locks: $(cat "$tmp/out")"
! grep -q "waiting" "$tmp/out" || fail "setup waited on free locks"
grep -q "apt-get .*install" "$tmp/apt-calls" || fail "apt was not called"

# A lock held for 3 s: setup says it waits, then installs once it is let go.
: >"$tmp/apt-calls"
hold "$tmp/lists-lock" 3
start=$SECONDS
setup >"$tmp/out" 2>&1 || fail "setup failed while a lock was held a while: $(cat "$tmp/out")"
[ $((SECONDS - start)) -ge 2 ] || fail "setup did not wait for the lock"
grep -q "waiting for it to finish" "$tmp/out" || fail "the wait is not said: $(cat "$tmp/out")"
grep -q "process [0-9]* (flock) holds $tmp/lists-lock" "$tmp/out" || fail "the holder is not named: $(cat "$tmp/out")"
! grep -q "called while" "$tmp/apt-calls" || fail "apt ran while the lock was held"
grep -q "apt-get .*install" "$tmp/apt-calls" || fail "apt was not called after the wait"

# A lock that outlasts the wait: one line naming it, exit 1, no apt.
: >"$tmp/apt-calls"
hold "$tmp/lock-frontend" 30
set +e
ONDREL_APT_LOCK_WAIT=2 setup test >"$tmp/out" 2>&1
status=$?
set -e
[ "$status" -eq 1 ] || fail "setup exited $status when the lock outlasted the wait"
grep -q "still holds $tmp/lock-frontend after 0 min [0-9]* s; run scripts/setup again" "$tmp/out" ||
  fail "the give-up is not said: $(cat "$tmp/out")"
[ ! -s "$tmp/apt-calls" ] || fail "apt ran though the lock was held"
echo "ok"
