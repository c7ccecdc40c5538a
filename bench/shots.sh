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

# same A B: whether two PNGs hold the same pixels (the files first, then the
# decoded pixels, as an encoder may differ).
same() {
  cmp -s "$1" "$2" && return 0
  python3 - "$1" "$2" <<'PY'
import struct, sys, zlib
def pixels(path):
    data = open(path, "rb").read()
    at, idat = 8, b""
    while at < len(data):
        n = struct.unpack(">I", data[at:at + 4])[0]
        kind = data[at + 4:at + 8]
        if kind == b"IHDR":
            head = data[at + 8:at + 8 + n]
        if kind == b"IDAT":
            idat += data[at + 8:at + 8 + n]
        at += 12 + n
    w, h, depth, colour = struct.unpack(">IIBB", head[:10])
    bpp = {6: 4, 2: 3}[colour]
    raw, rows, prev, p = zlib.decompress(idat), [], bytearray(w * bpp), 0
    for _ in range(h):
        f, line = raw[p], bytearray(raw[p + 1:p + 1 + w * bpp])
        p += 1 + w * bpp
        for x in range(len(line)):
            a = line[x - bpp] if x >= bpp else 0
            b, c = prev[x], prev[x - bpp] if x >= bpp else 0
            if f == 1: line[x] = (line[x] + a) & 255
            elif f == 2: line[x] = (line[x] + b) & 255
            elif f == 3: line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                q = a + b - c
                pa, pb, pc = abs(q - a), abs(q - b), abs(q - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return (w, h, b"".join(rows))
sys.exit(0 if pixels(sys.argv[1]) == pixels(sys.argv[2]) else 1)
PY
}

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
