#!/usr/bin/env bash
# Benchmarks of two or more builds side by side in one run: each
# --app LABEL=PATH (an ondrel_bench) runs each benchmark in turn, round after
# round (their order turned every other round), so both meet the same
# load, and the table gives each figure's median and spread (min–max) over
# the rounds. By default the first visit of the colouring screen in a
# window and in a headless app (the clock's milliseconds, then the processor's),
# the canvas fills against OpenCV's (ours / OpenCV's time): the colouring
# screen's again and again on one canvas, its first tap on a fresh one, and
# the plain one; and the colouring screen's first fill tap against the one
# after it, in a new process each.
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
                                     BM_CanvasScreenFillPetal BM_CanvasScreenFirstFillLargestRegion
                                     BM_CanvasScreenFirstFillPetal BM_MandalaFirstFill/0/0 BM_MandalaFirstFill/0/1
                                     BM_MandalaFirstFill/1/0 BM_MandalaFirstFill/1/1 BM_CanvasFloodFillLargestRegion
                                     BM_CanvasFloodFillPetal)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
work=$(mktemp -d /tmp/ondrel-side.XXXXXX)
trap 'rm -rf "$work"' EXIT

# figure CSV: "value unit [name value]..." of the benchmark's line: its time
# (ours_us where it times ours apart, else real_time), then the counters
# named in `extra` that it has.
extra="opencv_us ratio ratio_painted ratio_mask_in_tap ahead_us cpu_ms"
figure() {
  awk -F, -v extra="$extra" '
    /^name,/ { for (i = 1; i <= NF; i++) { gsub(/"/, "", $i); col[$i] = i }; next }
    /^"BM_/ && !done {
      out = ("ours_us" in col) ? $(col["ours_us"]) " us" : $(col["real_time"]) " " $(col["time_unit"])
      n = split(extra, names, " ")
      for (k = 1; k <= n; k++) if (names[k] in col && $(col[names[k]]) != "") out = out " " names[k] " " $(col[names[k]])
      print out; done = 1
    }' "$1"
}

# What each counter is called in the table.
declare -A said=([opencv_us]="OpenCV's" [ratio]="ratio" [ratio_painted]="ratio with OpenCV painting too"
                 [ratio_mask_in_tap]="ratio to OpenCV making its mask in the tap" [ahead_us]="done ahead"
                 [cpu_ms]="processor")
declare -A unit=([opencv_us]=" us" [ahead_us]=" us" [cpu_ms]=" ms")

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
    for ((k = 3; k <= $(awk '{ print NF; exit }' "$f"); k += 2)); do
      name=$(awk -v k="$k" '{ print $k; exit }' "$f")
      cell+=", ${said[$name]:-$name} $(spread $((k + 1)) "$f")${unit[$name]:-}"
    done
    line+=" $cell |"
  done
  echo "$line"
done
