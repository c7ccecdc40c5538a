#!/usr/bin/env bash
# Benchmarks of two or more builds side by side in one run: each
# --app LABEL=PATH (an ondrel_bench) runs each benchmark in turn, round after
# round (their order turned every other round), so both meet the same
# load, and the table gives each figure's median and spread (min–max) over
# the rounds. By default the first visit of the colouring screen in a
# window and in a headless app (the clock's milliseconds, then the processor's), and
# the canvas fills against OpenCV's (ours / OpenCV's time): the colouring
# screen's and the plain one.
#
#   scripts/bench --side-by-side [--rounds N] [--bench NAME]... --app LABEL=PATH...
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=5 apps=() benches=()
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds="$2"; shift ;;
    --bench) benches+=("$2"); shift ;;
    --app) apps+=("$2"); shift ;;
    *) echo "usage: scripts/bench --side-by-side [--rounds N] [--bench NAME]... --app LABEL=PATH..." >&2; exit 2 ;;
  esac
  shift
done
[ ${#apps[@]} -gt 0 ] || { echo "side_by_side: give at least one --app LABEL=PATH" >&2; exit 2; }
[ ${#benches[@]} -gt 0 ] || benches=(BM_WindowColouringFirstVisit BM_MandalaFirstVisit/1 BM_CanvasScreenFillLargestRegion
                                     BM_CanvasScreenFillPetal BM_CanvasFloodFillLargestRegion BM_CanvasFloodFillPetal)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
work=$(mktemp -d /tmp/ondrel-side.XXXXXX)
trap 'rm -rf "$work"' EXIT

# figure CSV: "real_time unit [ratio R [painted P] | cpu C]" of the benchmark's line.
figure() {
  awk -F, '
    /^name,/ { for (i = 1; i <= NF; i++) { gsub(/"/, "", $i); col[$i] = i }; next }
    /^"BM_/ && !done {
      out = $(col["real_time"]) " " $(col["time_unit"])
      if ("ratio" in col) out = out " ratio " $(col["ratio"])
      else if ("cpu_ms" in col) out = out " cpu " $(col["cpu_ms"])
      if ("ratio_painted" in col) out = out " painted " $(col["ratio_painted"])
      print out; done = 1
    }' "$1"
}

# spread FIELD FILE: "median (min–max)" of that field over the rounds.
spread() {
  awk -v f="$1" 'NF >= f { print $f }' "$2" | sort -g | awk '
    { v[NR] = $1 }
    END {
      if (NR == 0) exit
      m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf (m < 10 ? "%.3f" : "%.1f"), m
      if (NR > 1) printf (m < 10 ? " (%.3f–%.3f)" : " (%.1f–%.1f)"), v[1], v[NR]
    }'
}

for b in "${benches[@]}"; do
  for r in $(seq "$rounds"); do
    order=("${apps[@]}")  # turned every other round: neither build always goes first
    if [ $((r % 2)) -eq 0 ]; then
      order=()
      for ((i = ${#apps[@]} - 1; i >= 0; i--)); do order+=("${apps[$i]}"); done
    fi
    for a in "${order[@]}"; do
      "${a#*=}" --benchmark_filter="^${b}(/|\$)" --benchmark_format=csv >"$work/out.csv" 2>/dev/null || true
      figure "$work/out.csv" >>"$work/${a%%=*}.$(echo "$b" | tr '/' '_')"
    done
  done
done

header="| benchmark (median and spread of $rounds rounds) |" rule="|---|"
for a in "${apps[@]}"; do header+=" ${a%%=*} |"; rule+="---|"; done
echo "$header"
echo "$rule"
for b in "${benches[@]}"; do
  line="| $b |"
  for a in "${apps[@]}"; do
    f="$work/${a%%=*}.$(echo "$b" | tr '/' '_')"
    if [ ! -s "$f" ]; then line+=" not run |"; continue; fi
    cell="$(spread 1 "$f") $(awk 'NF >= 2 { print $2; exit }' "$f")"
    kind=$(awk 'NF >= 4 { print $3; exit }' "$f")
    [ "$kind" = ratio ] && cell+=", ratio $(spread 4 "$f")"
    [ "$kind" = cpu ] && cell+=", processor $(spread 4 "$f") ms"
    [ -n "$(awk 'NF >= 6 { print $5; exit }' "$f")" ] && cell+=", ratio with OpenCV painting too $(spread 6 "$f")"
    line+=" $cell |"
  done
  echo "$line"
done
