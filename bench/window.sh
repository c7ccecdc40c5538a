#!/usr/bin/env bash
# The window figures: the release app in a real X server without a GPU
# (Xvfb, Mesa's software OpenGL), measured from outside through /proc.
# First the floors: the same window loop with nothing in its frames, at 60
# and 120 frames a second, and a plain SDL program painting a brush into a
# streaming texture the size of the window (bench/floor/). Then, for each
# screen, the CPU it takes per second once it has settled (100%: one core
# busy) and as a multiple of the floor at the frames a second it runs at,
# and the peak RSS of the process; for the screens that move, the CPU of
# each frame the app presented (counted at SDL's present by
# bench/floor/present_count.c, so the figure holds whatever pace the pointer
# keeps). The main menu and the painting run at 1920x1080, the painting at
# 2048x1536 too; the brush is picked where the app itself shows "Pincel"
# (its screenshots after tapping each tool by its label), and each row says
# which tool the window then showed chosen. The colouring screen's first
# visit is timed at every shape the chooser sends it, on the scene it sends
# it to. Last the memory of a long session: the full walk
# (reports/scripts/recorrido_completo.txt) played by --script in the window
# twice in one run, with the peak RSS after each pass, and once at
# 2048x1536. With several --app, one column each (say, before and after).
#
#   scripts/bench --window [--seconds N] [--runs N] [--moving | --first-visit] [--app LABEL=PATH]... [--out FILE]
#
# --runs N measures each screen N times, the apps alternated in each round
# (and their order turned round by round), and gives the median and the
# spread; --moving measures only the floors and the screens that move;
# --first-visit only the colouring screen's first visit.
# Without --app the release build of this tree (build/release) is measured.
# With --out the tables go to FILE as well.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=10 settle=4 runs=1 moving_only="" first_only="" apps=() out=""
usage="usage: scripts/bench --window [--seconds N] [--runs N] [--moving | --first-visit] [--app LABEL=PATH]... [--out FILE]"
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift ;;
    --runs) runs="$2"; shift ;;
    --moving) moving_only=1 ;;
    --first-visit) first_only=1 ;;
    --app) apps+=("$2"); shift ;;
    --out) out="$2"; shift ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
  shift
done
[ -z "$out" ] || exec > >(tee "$out")

# The X server and the pointer tool are for this measurement only.
. bench/xvfb.sh
need_xvfb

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

start_xvfb "$work"
export SDL_AUDIODRIVER=dummy

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
peak_rss_mb() { awk '/VmHWM/ {printf "%.0f", $2 / 1024}' "/proc/$1/status"; }

# The frames presented are counted at SDL's present, in the file $counter.
counter="$work/presents"
cc -shared -fPIC -O2 bench/floor/present_count.c -o "$work/present_count.so" -ldl
presents() { od -An -tu8 -N8 "$counter" 2>/dev/null | tr -d ' ' || echo 0; }
# A command run through it is the process measured (env execs it).
counted=(env PRESENT_COUNT_FILE="$counter" LD_PRELOAD="$work/present_count.so")

# The screens are measured at one hour of the night whenever the run is:
# the main menu's sky is by the hour, and at night 40 stars float across
# it besides the clouds (about 40% more CPU a frame than by day). A row
# may name another hour.
night=2026-01-15T21:00:00

# tools APP SCENE SIZE: the folder of the app's own screenshots of the
# colouring screen at that size after it tapped each tool by its label
# (a script, headless), where "Pincel" is, and which tool a window shows
# (bench/which_tool.py); made once for each app and size.
tools() {
  local app scene=$2 size=$3 dir="$work/tools-${label}-$3"
  app=$(realpath "$1")
  if [ ! -e "$dir/at" ]; then
    mkdir -p "$dir/datos"
    printf '%s\n' 'wait 2' 'tap-text "Rellenar"' 'wait 1' 'screenshot "r.png"' 'tap-text "Pincel"' 'wait 1' \
      'screenshot "p.png"' 'tap-text "Borrar"' 'wait 1' 'screenshot "b.png"' >"$dir/tools.txt"
    (cd "$dir" && "$app" --headless --scene "$scene" --size "$size" --data-dir datos --gallery-dir datos/galeria \
      --now "$night" --script tools.txt >log.txt 2>&1) &&
      python3 bench/which_tool.py locate "$dir" >"$dir/at" || echo "- -" >"$dir/at"
  fi
  echo "$dir"
}

# measure APP SCENE SIZE [paint] [HOUR]: prints "cpu% frames rssMB tool";
# with paint, the brush is picked where the app shows "Pincel", the tool
# the window then shows chosen is named, and the pointer strokes across the
# middle of the window while it is measured.
measure() {
  local app=$1 scene=$2 size=$3 paint=${4:-} hour=${5:-$night}
  local data="$work/data-$RANDOM" shots="" tool=-
  mkdir -p "$data"
  [ -z "$paint" ] || shots=$(tools "$app" "$scene" "$size")
  "${counted[@]}" "$app" --scene "$scene" --size "$size" --data-dir "$data" --gallery-dir "$data/galeria" --now "$hour" \
    >"$work/app.log" 2>&1 &
  app_pid=$!
  local wid
  wid=$(settled_window)
  local stroke=""
  if [ -n "$paint" ]; then
    local w=${size%x*} h=${size#*x} x y
    read -r x y <"$shots/at"
    [ "$x" = - ] || xdotool mousemove --window "$wid" "$x" "$y" click 1
    sleep 0.5
    [ "$x" = - ] || tool=$(python3 bench/which_tool.py seen "$wid" "$shots" 2>/dev/null || echo -)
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
  echo "$cpu $rss $tool"
}

# settled_window: the window's id once it is up and has settled.
settled_window() {
  timeout 20 xdotool search --sync --name '^Ondrel$' 2>/dev/null | head -1 || true
  sleep "$settle"
}

# cpu_for_seconds PID: "cpu% frames" over the measured seconds: the CPU
# percentage it takes, and the frames it presented.
cpu_for_seconds() {
  local t0 c0 t1 c1 f0 f1
  t0=$(date +%s.%N); c0=$(cpu_ticks "$1"); f0=$(presents)
  sleep "$seconds"
  t1=$(date +%s.%N); c1=$(cpu_ticks "$1"); f1=$(presents)
  awk -v c=$((c1 - c0)) -v k="$ticks" -v t0="$t0" -v t1="$t1" -v f=$((f1 - f0)) \
    'BEGIN {printf "%.1f %d\n", 100 * c / k / (t1 - t0), f}'
}

stop_app() {
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
}

# floor RATE: the CPU of the window loop with nothing in its frames
# (bench/floor/idle_floor.cpp) at RATE frames a second, 1280x720.
floor() {
  "${counted[@]}" "$work/idle_floor" "$1" 1280x720 >/dev/null 2>&1 &
  app_pid=$!
  settled_window >/dev/null
  cpu_for_seconds "$app_pid" | cut -d' ' -f1
  stop_app
}

# paint_floor SIZE: "cpu% frames" of the plain SDL program painting a brush
# into a streaming texture of that size (bench/floor/paint_floor.cpp), at
# 120 frames a second.
paint_floor() {
  "${counted[@]}" "$work/paint_floor" 120 "$1" >/dev/null 2>&1 &
  app_pid=$!
  settled_window >/dev/null
  cpu_for_seconds "$app_pid"
  stop_app
}

# ms_a_frame "cpu% frames": the CPU of each presented frame, in ms.
ms_a_frame() {
  awk -v c="${1% *}" -v f="${1#* }" -v s="$seconds" 'BEGIN {if (f > 0) printf "%.2f", c * 10 * s / f; else printf "-"}'
}

# spread "V1 V2 ...": "median (min–max)" of the figures.
spread() {
  tr ' ' '\n' <<<"$1" | grep -v '^-\?$' | sort -g | awk '
    { v[NR] = $1 }
    END {
      if (NR == 0) { printf "-"; exit }
      m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      if (NR == 1) printf "%.2f", m; else printf "%.2f (%.2f–%.2f)", m, v[1], v[NR]
    }'
}

# The floors' programs; the first visit alone needs neither.
[ -n "$first_only" ] ||
  for tool in idle_floor paint_floor; do
    c++ -std=c++20 -O2 -Wall -Wextra "bench/floor/$tool.cpp" $(sdl2-config --cflags --libs) -o "$work/$tool" \
      2>"$work/floor.log"
  done

# The floors first: each screen's CPU is given as a multiple of the idle
# one at the frames a second the screen runs at, and the painting's CPU a
# frame as a multiple of the painting floor's.
if [ -z "$first_only" ]; then
  floor_cpu=([60]="$(floor 60)" [120]="$(floor 120)")
  echo "| the window loop with nothing in its frames, 1280x720 | 60 frames a second | 120 frames a second |"
  echo "|---|---|---|"
  echo "| CPU | ${floor_cpu[60]}% | ${floor_cpu[120]}% |"
  echo
fi

# name|scene|size|paint|frames a second the screen runs at (its floor)|moving: "ms a frame"|hour
rows=("main menu (clouds moving, night), 1920x1080|MenuDeOpciones|1920x1080||60|moving|"
      "main menu (clouds moving, day), 1920x1080|MenuDeOpciones|1920x1080||60|moving|2026-01-15T10:00:00"
      "colouring screen while painting with \"Pincel\", 1920x1080|Autoestima_mandalas|1920x1080|paint|120|moving|"
      "colouring screen while painting with \"Pincel\", 2048x1536|Autoestima_mandalas43|2048x1536|paint|120|moving|")
[ -n "$moving_only" ] ||
  rows=("submenu at rest (Comunicación), 1280x720|SubmenuComunicacion|1280x720||60||"
        "results menu at rest, 1280x720|SubmenuResultados|1280x720||60||"
        "colouring screen at rest, 1280x720|Autoestima_mandalas|1280x720||120||"
        "activity screen at rest (Detective), 1280x720|Autoestima_Detective|1280x720||60||"
        "activity screen at rest (Yo siento), 1280x720|Reconocimiento_YoSiento|1280x720||60||"
        "activity screen at rest (Buenos días), 1280x720|HabilidadesSociales_BuenosDias|1280x720||60||"
        "${rows[@]}")
[ -z "$first_only" ] || rows=()

# The shapes the colouring chooser sends to its screen (app/layout_test.cpp's
# kColouringShapes), and the scene it sends each to: near-square shapes
# (0.7 to 1.45 wide for 1 high) go to the 4:3 one
# (MenuColoreaScrollControler::EscenaPorTamano).
colouring_shapes=(1280x720 1920x1080 2340x1080 2048x1536 1080x2340 1080x1920 720x1280 900x1600 800x1280 1200x1920
                  1600x2560 1080x1620 1536x2048)
chosen_scene() {
  awk -v w="${1%x*}" -v h="${1#*x}" 'BEGIN {r = w / h; print (r > 0.7 && r < 1.45) ? "Autoestima_mandalas43" : "Autoestima_mandalas"}'
}
# The shapes where each of the colouring screen's first frames is timed on
# its own: the smallest, the commonest and the largest.
frame_shapes=(1280x720 1920x1080 1600x2560)
frames_each=6

# first_frame APP SIZE FRAME [SCENE]: the processor time (ms, all threads)
# from the start of the process to its FRAMEth presented frame, on the logo
# screen or on SCENE.
first_frame() {
  local app=$1 size=$2 frame=$3 scene=${4:-} data
  data=$(mktemp -d "$work/first-XXXXXX")  # a fresh data folder each time
  rm -f "$work/first_cpu"
  "${counted[@]}" PRESENT_EXIT_AT="$frame" PRESENT_CPU_FILE="$work/first_cpu" "$app" ${scene:+--scene "$scene"} \
    --size "$size" --data-dir "$data" --gallery-dir "$data/galeria" --now "$night" >/dev/null 2>&1 || true
  rm -rf "$data"
  cat "$work/first_cpu" 2>/dev/null || echo -
}

# each_frame APP SIZE: the colouring screen's first $frames_each frames' own
# processor times (ms, all threads; the first's from the process's start),
# as the chooser sends the screen at SIZE. On a busy machine the fade-in
# can end in fewer frames and the screen then rests, presenting no more:
# the frames it did not present are "-".
each_frame() {
  local data
  data=$(mktemp -d "$work/each-XXXXXX")
  rm -f "$work/each_cpu"
  timeout 5 "${counted[@]}" PRESENT_EXIT_AT="$frames_each" PRESENT_CPU_EVERY=1 PRESENT_CPU_FILE="$work/each_cpu" "$1" \
    --scene "$(chosen_scene "$2")" --size "$2" --data-dir "$data" --gallery-dir "$data/galeria" --now "$night" \
    >/dev/null 2>&1 || true
  rm -rf "$data"
  local times=()
  [ -e "$work/each_cpu" ] && mapfile -t times <"$work/each_cpu"
  for ((i = 0; i < frames_each; i++)); do printf '%s ' "${times[$i]:--}"; done
}

# first_visit APP SIZE FRAME: the colouring screen's processor time to that
# frame less the logo screen's, as the chooser sends the screen at SIZE.
first_visit() {
  local logo colour
  logo=$(first_frame "$1" "$2" "$3")
  colour=$(first_frame "$1" "$2" "$3" "$(chosen_scene "$2")")
  awk -v a="$colour" -v b="$logo" 'BEGIN {if (a != "-" && b != "-") printf "%.1f", a - b; else printf "-"}'
}

# Each round measures the painting floors, then each row with the apps in
# turn, the order of the apps turned every round.
declare -A cells=() pfloor=()
for round in $(seq "$runs"); do
  [ -n "$first_only" ] ||
    for size in 1920x1080 2048x1536; do pfloor[$size]+="$(ms_a_frame "$(paint_floor "$size")") "; done
  order=("${apps[@]}")
  if [ $((round % 2)) -eq 0 ]; then
    order=()
    for ((i = ${#apps[@]} - 1; i >= 0; i--)); do order+=("${apps[$i]}"); done
  fi
  for r in "${!rows[@]}"; do
    IFS='|' read -r name scene size paint rate moving hour <<<"${rows[$r]}"
    for a in "${order[@]}"; do
      label=${a%%=*}
      read -r cpu frames rss tool < <(measure "${a#*=}" "$scene" "$size" "$paint" "${hour:-$night}")
      cells[$r,$label,cpu]+="$cpu "
      cells[$r,$label,tool]+="$tool "
      cells[$r,$label,ms]+="$(ms_a_frame "$cpu $frames") "
      cells[$r,$label,fps]+="$(awk -v f="$frames" -v s="$seconds" 'BEGIN {printf "%.0f", f / s}') "
      cells[$r,$label,rss]+="$rss "
    done
  done
  for size in "${colouring_shapes[@]}"; do
    for a in "${order[@]}"; do
      for frame in 1 2; do cells[first,$size,${a%%=*},$frame]+="$(first_visit "${a#*=}" "$size" "$frame") "; done
    done
  done
  for size in "${frame_shapes[@]}"; do
    for a in "${order[@]}"; do
      read -r -a times <<<"$(each_frame "${a#*=}" "$size")"
      for ((i = 0; i < frames_each; i++)); do cells[each,$size,${a%%=*},$i]+="${times[$i]} "; done
    done
  done
done

header="| measure |"
rule="|---|"
for a in "${apps[@]}"; do header+=" ${a%%=*} |"; rule+="---|"; done
if [ -z "$first_only" ]; then
  echo "| a plain SDL program painting a brush into a streaming texture the size of its window, 120 frames a second | CPU a presented frame, ms |"
  echo "|---|---|"
  for size in 1920x1080 2048x1536; do echo "| $size | $(spread "${pfloor[$size]}") |"; done
  echo

  [ "$runs" -gt 1 ] && echo "Median (min–max) of $runs runs, the apps alternated."
  echo "$header"
  echo "$rule"
  for r in "${!rows[@]}"; do
    IFS='|' read -r name scene size paint rate moving hour <<<"${rows[$r]}"
    line="| $name |"
    for a in "${apps[@]}"; do
      label=${a%%=*}
      cpu=$(spread "${cells[$r,$label,cpu]}" | cut -d' ' -f1)
      cell="$cpu% CPU"
      floor=${floor_cpu[$rate]:-}
      if [ -n "$floor" ]; then
        cell+=" ($(awk -v c="$cpu" -v f="$floor" 'BEGIN {if (f > 0) printf "%.1f", c / f; else printf "-"}')× the floor)"
      fi
      if [ -n "$moving" ]; then
        ms=$(spread "${cells[$r,$label,ms]}")
        cell+=", $ms ms a presented frame at $(spread "${cells[$r,$label,fps]}" | cut -d' ' -f1) frames a second"
        if [ -n "$paint" ]; then
          pf=$(spread "${pfloor[$size]}" | cut -d' ' -f1)
          cell+=" ($(awk -v m="${ms%% *}" -v f="$pf" 'BEGIN {if (f > 0) printf "%.2f", m / f; else printf "-"}')× the painting floor)"
        fi
      fi
      cell+=", peak RSS $(spread "${cells[$r,$label,rss]}" | cut -d' ' -f1) MB"
      [ -z "$paint" ] || cell+=", tool shown chosen: $(tr ' ' '\n' <<<"${cells[$r,$label,tool]}" | grep . | sort | uniq -c |
        awk '{printf "%s%s ×%d", (NR > 1 ? ", " : ""), $2, $1}')"
      line+=" $cell |"
    done
    echo "$line"
  done
  echo
fi

# over LIMIT "V1 V2 ...": how many of the figures pass LIMIT, "N of M".
over() {
  tr ' ' '\n' <<<"$2" | grep -v '^-\?$' | awk -v l="$1" '{n++; if ($1 > l) o++} END {printf "%d of %d", o, n}'
}

[ -z "$first_only" ] || [ "$runs" -le 1 ] || echo "Median (min–max) of $runs runs, the apps alternated."
echo "The colouring screen's first visit, as the chooser sends it: processor ms from the process's start to its"
echo "first presented frame (the fader's) and to its second (the first that shows the screen under the fader),"
echo "each less the logo screen's to the same frame; the rounds over 16 ms."
line="| shape (scene) |"
for a in "${apps[@]}"; do line+=" ${a%%=*}: first frame | ${a%%=*}: second frame |"; done
echo "$line"
echo "|---|${rule#|---|}${rule#|---|}"
for size in "${colouring_shapes[@]}"; do
  line="| $size ($(chosen_scene "$size")) |"
  for a in "${apps[@]}"; do
    for frame in 1 2; do
      c=${cells[first,$size,${a%%=*},$frame]}
      line+=" $(spread "$c"), $(over 16 "$c") over |"
    done
  done
  echo "$line"
done
echo
echo "Each of the colouring screen's first $frames_each frames on its own: processor ms (the first's from the"
echo "process's start); the rounds over 16 ms."
echo "| shape, frame |${header#| measure |}"
echo "$rule"
for size in "${frame_shapes[@]}"; do
  for ((i = 0; i < frames_each; i++)); do
    line="| $size, $((i + 1)) |"
    for a in "${apps[@]}"; do
      c=${cells[each,$size,${a%%=*},$i]}
      line+=" $(spread "$c"), $(over 16 "$c") over |"
    done
    echo "$line"
  done
done
[ -z "$moving_only$first_only" ] || exit 0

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
