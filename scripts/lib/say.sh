# Sourced by the commands that say what they are doing. `say TEXT` prints
# "ondrel [M:SS] TEXT" on standard error: the time since the command began,
# so a long step shows it still moves. ONDREL_STARTED (seconds since the
# epoch) is set by the first command and passed on, so a filter it pipes
# into counts from the same start.
: "${ONDREL_STARTED:=$EPOCHSECONDS}"
export ONDREL_STARTED

# SECONDS as M:SS, or H:MM:SS from an hour on.
clock_of() {
  local t=$1
  if [ "$t" -ge 3600 ]; then
    printf '%d:%02d:%02d' $((t / 3600)) $((t / 60 % 60)) $((t % 60))
  else
    printf '%d:%02d' $((t / 60)) $((t % 60))
  fi
}
# SECONDS as "N min S s", or "S s" under a minute.
duration_of() {
  local t=$1
  if [ "$t" -ge 60 ]; then echo "$((t / 60)) min $((t % 60)) s"; else echo "$t s"; fi
}
say() { echo "ondrel [$(clock_of $((EPOCHSECONDS - ONDREL_STARTED)))] $*" >&2; }
