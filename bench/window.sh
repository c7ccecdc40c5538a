#!/usr/bin/env bash
# The window figures: the release app in a real X server without a GPU
# (Xvfb, Mesa's software OpenGL), measured from outside through /proc.
# First the floor: the same window loop with nothing in its frames, at 60
# and 120 frames a second. Then, for each screen, the CPU it takes per
# second once it has settled (100%: one core busy) and as a multiple of the
# floor at the frames a second it runs at, its CPU per frame, and the peak
# RSS of the process; the main menu and the painting run at 1920x1080.
# Last the memory of a long session: the full walk
# (reports/scripts/recorrido_completo.txt) played by --script in the window
# twice in one run, with the peak RSS after each pass, and once at
# 2048x1536. With several --app, one column each (say, before and after).
#
#   scripts/bench --window [--seconds N] [--app LABEL=PATH]... [--out FILE]
#
# Without --app the release build of this tree (build/release) is measured.
# With --out the tables go to FILE as well.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=10 settle=4 apps=() out=""
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift ;;
    --app) apps+=("$2"); shift ;;
    --out) out="$2"; shift ;;
    *) echo "usage: scripts/bench --window [--seconds N] [--app LABEL=PATH]... [--out FILE]" >&2; exit 2 ;;
  esac
  shift
done
[ -z "$out" ] || exec > >(tee "$out")

# The X server and the pointer tool are for this measurement only.
need=()
command -v Xvfb >/dev/null || need+=(xvfb)
command -v xdotool >/dev/null || need+=(xdotool)
if [ ${#need[@]} -gt 0 ]; then
  echo "Installing: ${need[*]}"
  if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
  $sudo apt-get update -qq || true
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${need[@]}" >/dev/null
fi

if [ ${#apps[@]} -eq 0 ]; then
  scripts/setup
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  scripts/configure-run build/release "${launcher[@]}" >/dev/null
  cmake --build build/release -j"$(( $(nproc) < 8 ? $(nproc) : 8 ))" --target ondrel assets >/dev/null
  apps=("now=build/release/ondrel")
fi

work=$(mktemp -d /tmp/ondrel-window.XXXXXX)
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display number nobody uses.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 2048x1536x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
export SDL_AUDIODRIVER=dummy

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
peak_rss_mb() { awk '/VmHWM/ {printf "%.0f", $2 / 1024}' "/proc/$1/status"; }

# The screens are measured at one hour of the night whenever the run is:
# the main menu's sky is by the hour, and at night 40 stars float across
# it besides the clouds (about 40% more CPU a frame than by day).
at_night=(--now 2026-01-15T21:00:00)

# measure APP SCENE SIZE [paint]: prints "cpu% rssMB"; with paint, the
# brush is picked and the pointer strokes across the middle of the window
# while it is measured.
measure() {
  local app=$1 scene=$2 size=$3 paint=${4:-}
  local data="$work/data-$RANDOM"
  mkdir -p "$data"
  "$app" --scene "$scene" --size "$size" --data-dir "$data" --gallery-dir "$data/galeria" "${at_night[@]}" \
    >"$work/app.log" 2>&1 &
  app_pid=$!
  local wid
  wid=$(settled_window)
  local stroke=""
  if [ -n "$paint" ]; then
    local w=${size%x*} h=${size#*x}
    xdotool mousemove --window "$wid" $((w * 1118 / 1280)) $((h * 206 / 720)) click 1  # "Pincel"
    sleep 0.5
    ( while :; do
        xdotool mousemove --window "$wid" $((w / 2 - 150)) $((h / 2)) mousedown 1
        for x in $(seq $((w / 2 - 150)) 6 $((w / 2 + 150))); do
          xdotool mousemove --window "$wid" "$x" $((h / 2 + (x % 40) - 20))
        done
        xdotool mouseup 1
      done ) >/dev/null 2>&1 &
    stroke=$!
  fi
  local cpu
  cpu=$(cpu_for_seconds "$app_pid")
  [ -n "$stroke" ] && { kill "$stroke" 2>/dev/null; wait "$stroke" 2>/dev/null || true; xdotool mouseup 1 2>/dev/null || true; }
  local rss
  rss=$(peak_rss_mb "$app_pid")
  stop_app
  grep -m1 '^Renderer:' "$work/app.log" >"$work/renderer-$label" 2>/dev/null || true
  echo "$cpu $rss"
}

# settled_window: the window's id once it is up and has settled.
settled_window() {
  timeout 20 xdotool search --sync --name '^Ondrel$' 2>/dev/null | head -1 || true
  sleep "$settle"
}

# cpu_for_seconds PID: the CPU percentage it takes over the measured seconds.
cpu_for_seconds() {
  local t0 c0 t1 c1
  t0=$(date +%s.%N); c0=$(cpu_ticks "$1")
  sleep "$seconds"
  t1=$(date +%s.%N); c1=$(cpu_ticks "$1")
  awk -v c=$((c1 - c0)) -v k="$ticks" -v t0="$t0" -v t1="$t1" 'BEGIN {printf "%.1f\n", 100 * c / k / (t1 - t0)}'
}

stop_app() {
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
}

# floor RATE: the CPU of the window loop with nothing in its frames
# (bench/floor/idle_floor.cpp) at RATE frames a second, 1280x720.
floor() {
  "$work/idle_floor" "$1" 1280x720 >/dev/null 2>&1 &
  app_pid=$!
  settled_window >/dev/null
  cpu_for_seconds "$app_pid"
  stop_app
}

# The floor first: each screen's CPU is given as a multiple of it at the
# frames a second the screen runs at.
floor_cpu=()
if command -v sdl2-config >/dev/null &&
   c++ -std=c++20 -O2 -Wall -Wextra bench/floor/idle_floor.cpp $(sdl2-config --cflags --libs) -o "$work/idle_floor" 2>"$work/floor.log"; then
  floor_cpu=([60]="$(floor 60)" [120]="$(floor 120)")
  echo "| the window loop with nothing in its frames, 1280x720 | 60 frames a second | 120 frames a second |"
  echo "|---|---|---|"
  echo "| CPU | ${floor_cpu[60]}% | ${floor_cpu[120]}% |"
  echo
fi

# name|scene|size|paint|frames a second the screen runs at (its floor)|moving: "ms a frame"
rows=("submenu at rest (Comunicación), 1280x720|SubmenuComunicacion|1280x720||60|"
      "results menu at rest, 1280x720|SubmenuResultados|1280x720||60|"
      "main menu (clouds moving), 1920x1080|MenuDeOpciones|1920x1080||60|moving"
      "colouring screen at rest, 1280x720|Autoestima_mandalas|1280x720||120|"
      "activity screen at rest (Detective), 1280x720|Autoestima_Detective|1280x720||60|"
      "activity screen at rest (Yo siento), 1280x720|Reconocimiento_YoSiento|1280x720||60|"
      "activity screen at rest (Buenos días), 1280x720|HabilidadesSociales_BuenosDias|1280x720||60|"
      "colouring screen while painting, 1920x1080|Autoestima_mandalas|1920x1080|paint|120|moving")
header="| measure |"
rule="|---|"
for a in "${apps[@]}"; do header+=" ${a%%=*} |"; rule+="---|"; done
echo "$header"
echo "$rule"
for row in "${rows[@]}"; do
  IFS='|' read -r name scene size paint rate moving <<<"$row"
  line="| $name |"
  for a in "${apps[@]}"; do
    label=${a%%=*}
    read -r cpu rss < <(measure "${a#*=}" "$scene" "$size" "$paint")
    cell="$cpu% CPU"
    floor=${floor_cpu[$rate]:-}
    if [ -n "$floor" ]; then
      cell+=" ($(awk -v c="$cpu" -v f="$floor" 'BEGIN {if (f > 0) printf "%.1f", c / f; else printf "-"}')× the floor)"
    fi
    [ -n "$moving" ] && cell+=", $(awk -v c="$cpu" -v r="$rate" 'BEGIN {printf "%.1f", c * 10 / r}') ms a frame"
    cell+=", peak RSS $rss MB"
    line+=" $cell |"
  done
  echo "$line"
done

# The full walk in the window: twice at 1280x720 in one run (the second
# pass without its checks, which hold for a fresh data folder only, with
# the intro the second visit of "Contacto visual" asks about, and with the
# diary's answers for a girl, as the first pass named Sofía), and once at
# 2048x1536; the peak RSS once each pass is over. The first pass ends on
# the diary's pie chart, whose "Regresar" leads to the diary's results.
walk=reports/scripts/recorrido_completo.txt
{
  cat "$walk"
  echo 'screenshot "'"$work"'/pass1.png"'
  printf 'tap BotonRegresar\nwait-scene SubmenuResultadosDiarioDeEmociones 3\nwait 1\n'
  printf 'tap BotonSalirMenus\nwait-scene SubmenuResultados 3\nwait 1\ntap BotonSalirMenus\nwait-scene MenuDeOpciones 3\n'
  sed -n '/^# ---- "Buenos días"/,$p' "$walk" | grep -v '^expect' |
    sed '/^tap BotonContactoVisual/a wait-scene ModalSaltarVideo 3\ntap BotonSi' |
    sed 's/"Que estoy contento"/"Que estoy contenta"/; s/"Quiero estar solo"/"Quiero estar sola"/'
} >"$work/walk_twice.txt"

# walk APP SIZE SCRIPT: "RSS after pass 1 | RSS at the end | exit code"
walk_rss() {
  local app=$1 size=$2 script=$3 data="$work/walk-$RANDOM" first="" last=0 code=0
  rm -f "$work/pass1.png"
  mkdir -p "$data"
  "$app" --now 2020-03-05T16:07:09 --seed 7 --size "$size" --data-dir "$data" --gallery-dir "$data/galeria" \
    --script "$script" >"$work/walk.log" 2>&1 &
  app_pid=$!
  while kill -0 "$app_pid" 2>/dev/null; do
    local now
    now=$(peak_rss_mb "$app_pid" 2>/dev/null || true)
    [ -n "$now" ] && { [ -z "$first" ] && [ -e "$work/pass1.png" ] && first=$last; last=$now; }
    sleep 0.2
  done
  wait "$app_pid" || code=$?
  app_pid=""
  echo "${first:--} $last $code"
}
echo
echo "| the full walk in the window | pass |${header#| measure |}"
echo "|---|---|${rule#|---|}"
line1="| 1280x720, twice in one run | after the first |"
line2="| | after the second |"
line3="| 2048x1536, once | after it |"
for a in "${apps[@]}"; do
  read -r first second code < <(walk_rss "${a#*=}" 1280x720 "$work/walk_twice.txt")
  growth=""
  [ "$first" = - ] || growth=" ($(awk -v a="$first" -v b="$second" 'BEGIN {printf "%+d", b - a}') MB)"
  [ "$code" = 0 ] || second+=" (script exit $code)"
  line1+=" peak RSS $first MB |"
  line2+=" peak RSS $second MB$growth |"
  read -r _ once code < <(walk_rss "${a#*=}" 2048x1536 "$walk")
  [ "$code" = 0 ] || once+=" (script exit $code)"
  line3+=" peak RSS $once MB |"
done
printf '%s\n' "$line1" "$line2" "$line3"
echo
for a in "${apps[@]}"; do
  choice=$(cat "$work/renderer-${a%%=*}" 2>/dev/null || true)
  echo "${a%%=*}: ${choice:-no renderer line in the log}"
done
