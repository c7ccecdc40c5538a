#!/usr/bin/env bash
# Whether the builds paint the colouring screen alike: each --app plays
# bench/shots/colouring.txt (fills, a brush stroke, an eraser stroke, its
# undo, a screenshot after each) headless and in a window under Xvfb (where
# the software renderer paints only what changed, and a screenshot reads
# what the window shows), at 1920x1080 and 2048x1536, and every screenshot
# is compared with the first app's, pixel for pixel.
#
#   scripts/bench --shots --app LABEL=PATH --app LABEL=PATH... [--keep DIR]
set -euo pipefail
cd "$(dirname "$0")/.."

apps=() keep=""
while [ $# -gt 0 ]; do
  case "$1" in
    --app) apps+=("$2"); shift ;;
    --keep) keep="$2"; shift ;;
    *) echo "usage: scripts/bench --shots --app LABEL=PATH --app LABEL=PATH... [--keep DIR]" >&2; exit 2 ;;
  esac
  shift
done
[ ${#apps[@]} -ge 2 ] || { echo "shots: give two or more --app LABEL=PATH" >&2; exit 2; }

. bench/xvfb.sh
need_xvfb
work=${keep:-$(mktemp -d /tmp/ondrel-shots.XXXXXX)}
mkdir -p "$work"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "$keep" ] || rm -rf "$work"
}
trap cleanup EXIT
start_xvfb "$work"
export SDL_AUDIODRIVER=dummy
script=$PWD/bench/shots/colouring.txt
shots=(fill painting eraser undo)

# play APP DIR MODE SIZE: the script's screenshots into DIR.
play() {
  local app dir=$2 mode=$3 size=$4
  app=$(realpath "$1")
  mkdir -p "$dir/datos"
  local how=()
  [ "$mode" = headless ] && how=(--headless)
  (cd "$dir" && "$app" "${how[@]}" --seed 3 --size "$size" --scene Autoestima_mandalas --data-dir datos \
    --gallery-dir datos/galeria --script "$script" >log.txt 2>&1) || echo "  (${dir#"$work"/}: exit $?)"
}

# same A B: whether two PNGs hold the same pixels.
same() { python3 bench/png_pixels.py same "$1" "$2"; }

first=${apps[0]%%=*}
differ=0
echo "| screenshot | mode | size |$(for a in "${apps[@]:1}"; do printf ' %s against %s |' "${a%%=*}" "$first"; done)"
echo "|---|---|---|$(for _ in "${apps[@]:1}"; do printf -- '---|'; done)"
for mode in headless window; do
  for size in 1920x1080 2048x1536; do
    for a in "${apps[@]}"; do play "${a#*=}" "$work/${a%%=*}/$mode-$size" "$mode" "$size"; done
    for shot in "${shots[@]}"; do
      line="| $shot | $mode | $size |"
      for a in "${apps[@]:1}"; do
        one="$work/$first/$mode-$size/$shot.png" other="$work/${a%%=*}/$mode-$size/$shot.png"
        if [ ! -e "$one" ] || [ ! -e "$other" ]; then
          line+=" missing |"; differ=1
        elif same "$one" "$other"; then
          line+=" identical |"
        else
          line+=" differ |"; differ=1
        fi
      done
      echo "$line"
    done
  done
done
exit "$differ"
