#!/usr/bin/env bash
# The random player's pace, two or more builds side by side in one run:
# each --app LABEL=PATH (an `ondrel`, best the ASan build of build/fuzz that
# scripts/stress plays) plays, scene after scene, runs of `--explore 200`
# from seed 1 on until the scene has played --events events, as the long
# pass of scripts/stress does; the builds take turns scene by scene, so both
# meet the same load. The table gives each build's events, runs, the
# seconds on the clock and of processor time (the replays' processes
# included), and the events a second per process. --ci plays instead the
# runs of the CI pass (EveryScene/Explore): 25 events from seeds 1 and 2 at
# 1280x720 and from seed 3 at 1080x2340.
#
#   bench/explore_speed.sh [--events N] [--ci] [--scene NAME]... --app LABEL=PATH...
set -uo pipefail
cd "$(dirname "$0")/.."

events=300 ci=0 apps=() scenes=()
while [ $# -gt 0 ]; do
  case "$1" in
    --events) events="$2"; shift ;;
    --ci) ci=1 ;;
    --scene) scenes+=("$2"); shift ;;
    --app) apps+=("$2"); shift ;;
    *) echo "usage: bench/explore_speed.sh [--events N] [--ci] [--scene NAME]... --app LABEL=PATH..." >&2; exit 2 ;;
  esac
  shift
done
[ ${#apps[@]} -gt 0 ] || { echo "explore_speed: give at least one --app LABEL=PATH" >&2; exit 2; }
# A menu, a submenu, activities of each area, the diary, a chart, results,
# a developer screen.
[ ${#scenes[@]} -gt 0 ] || scenes=(MenuDeOpciones SubmenuAutoestima Autoestima_Palabras Autoestima_YoSoy
                                   Reconocimiento_YoSiento Comunicacion_Entrevista Literalidad_EntendiendoRefranes
                                   HabilidadesSociales_Distancia DiarioDeEmociones DiarioDeEmociones_Pastel
                                   ResultadosGenerales Dev_PrefieroPares)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=32:abort_on_error=0
work=$(mktemp -d /tmp/ondrel-explore-speed.XXXXXX)
trap 'rm -rf "$work"' EXIT

# One run of app $1: `--explore $5` on scene $2 at shape $3 from seed $4;
# its events (1 at least) in $played, its processor seconds added to $cpu,
# a failure counted in $failures.
play_run() {
  local c n
  c=$( { (cd "$work" && TIMEFORMAT='%U %S' && time "$1" --explore "$5" --scene "$2" --size "$3" \
           --seed "$4" >"$work/run.log" 2>&1) ; } 2>&1 | tail -1)
  grep -q '^explore: [0-9]* events on .* 0 failures' "$work/run.log" || failures=$((failures + 1))
  n=$(sed -nE 's/^explore: ([0-9]+) events on .*/\1/p' "$work/run.log")
  played=$((played + (${n:-0} > 0 ? ${n:-0} : 1)))
  cpu=$(awk -v a="$cpu" -v c="$c" 'BEGIN { split(c, f, " "); print a + f[1] + f[2] }')
}

# Runs of app $1 on scene $2 at shape $3 (the CI pass's, or from seed 1 on
# until $events events): appends "events runs wall cpu failures" to $4.
play_scene() {
  local app=$1 scene=$2 shape=$3 out=$4 seed=0 runs=0 played=0 failures=0 t0 t1 cpu=0
  t0=$(date +%s%N)
  if [ $ci -eq 1 ]; then
    for seed in $([ "$shape" = 1280x720 ] && echo 1 2 || echo 3); do
      runs=$((runs + 1)); play_run "$app" "$scene" "$shape" "$seed" 25
    done
  else
    while [ $played -lt "$events" ]; do
      seed=$((seed + 1)); runs=$((runs + 1)); play_run "$app" "$scene" "$shape" "$seed" 200
    done
  fi
  t1=$(date +%s%N)
  echo "$played $runs $(( (t1 - t0) / 1000000 )) $cpu $failures" >>"$out"
}

for scene in "${scenes[@]}"; do
  for shape in 1280x720 1080x2340; do
    for a in "${apps[@]}"; do
      play_scene "$(realpath "${a#*=}")" "$scene" "$shape" "$work/${a%%=*}"
    done
  done
done

echo "| build | scene-shapes | runs | events | clock s | processor s | events/s (clock) | events/s (processor) | failed runs |"
echo "|---|---|---|---|---|---|---|---|---|"
for a in "${apps[@]}"; do
  awk -v label="${a%%=*}" '
    { e += $1; r += $2; w += $3 / 1000; c += $4; f += $5; n++ }
    END { printf "| %s | %d | %d | %d | %.0f | %.0f | %.1f | %.1f | %d |\n", label, n, r, e, w, c, e / w, e / c, f }' \
    "$work/${a%%=*}"
done
