#!/usr/bin/env bash
# Benchmarks of two or more builds side by side in one run: each
# --app LABEL=PATH (an ondrel_bench) runs each benchmark in turn, round after
# round, so both meet the same load, and the table gives each figure's best
# round. By default the first visit of the colouring screen in a window and
# in a headless app (the clock's milliseconds, then the processor's), and
# the canvas fills against OpenCV's (ours / OpenCV's time).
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
[ ${#benches[@]} -gt 0 ] || benches=(BM_WindowColouringFirstVisit BM_MandalaFirstVisit/1 BM_CanvasFloodFillLargestRegion
                                     BM_CanvasFloodFillPetal)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
work=$(mktemp -d /tmp/ondrel-side.XXXXXX)
trap 'rm -rf "$work"' EXIT

# figure CSV: "real_time unit [ratio R | cpu C]" of the benchmark's line.
figure() {
  awk -F, '
    /^name,/ { for (i = 1; i <= NF; i++) { gsub(/"/, "", $i); col[$i] = i }; next }
    /^"BM_/ && !done {
      out = $(col["real_time"]) " " $(col["time_unit"])
      if ("ratio" in col) out = out " ratio " $(col["ratio"])
      else if ("cpu_ms" in col) out = out " cpu " $(col["cpu_ms"])
      print out; done = 1
    }' "$1"
}

for b in "${benches[@]}"; do
  for r in $(seq "$rounds"); do
    for a in "${apps[@]}"; do
      "${a#*=}" --benchmark_filter="^${b}(/|\$)" --benchmark_format=csv >"$work/out.csv" 2>/dev/null || true
      figure "$work/out.csv" >>"$work/${a%%=*}.$(echo "$b" | tr '/' '_')"
    done
  done
done

header="| benchmark (best of $rounds rounds) |" rule="|---|"
for a in "${apps[@]}"; do header+=" ${a%%=*} |"; rule+="---|"; done
echo "$header"
echo "$rule"
for b in "${benches[@]}"; do
  line="| $b |"
  for a in "${apps[@]}"; do
    f="$work/${a%%=*}.$(echo "$b" | tr '/' '_')"
    cell=$(awk '
      NF >= 2 { if (best == "" || $1 + 0 < best + 0) best = $1; unit = $2
                if (NF >= 4 && (extra == "" || $4 + 0 < extra + 0)) { kind = $3; extra = $4 } }
      END {
        if (best == "") { print "not run"; exit }
        s = sprintf("%.2f %s", best, unit)
        if (kind == "ratio") s = s sprintf(", ratio %.3f", extra)
        if (kind == "cpu") s = s sprintf(", processor %.2f ms", extra)
        print s
      }' "$f" 2>/dev/null || echo "not run")
    line+=" $cell |"
  done
  echo "$line"
done
