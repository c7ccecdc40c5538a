#!/usr/bin/env bash
# Generates the app's sound clips into assets/audio/ (or the folder given as
# the first argument) with sox and espeak-ng. Everything is synthesised
# here: mono, 22050 Hz, 16-bit WAV, about 2.5 MB in all. Each clip ends on
# sox's `norm` at -3 dBFS or below, under the -1 dBFS every clip of the app
# keeps as headroom (app/audio_clips_test.cpp).
#
# Interface
#   click, boton          taps on controls and text buttons
#   pagina                page change
#   abrirModal, cerrarModal  a dialog opens / closes
#   salir                 leaving a screen
#   tick                  slider step
#   regresar, continuar, seleccionar2  the character builder: back, forward, a choice
# Feedback
#   correcto1..correcto6  praise chimes (six different rising arpeggios)
#   error                 a wrong answer
# Results screen
#   scoring               soft shimmer, loops seamlessly (1 s)
#   positivo1..positivo4  the four quarter marks, rising in pitch
#   clickFinal            the bar reaches its final value
#   estrellaObtenida      a star is earned
#   retroalimentacion     the feedback balloon opens
# Music (quiet, calm, original loops of 12 s)
#   musica1, musica2, musica3  activities
#   musicaMenus                menus
# Voices (espeak-ng, es-419)
#   muyBien "¡Muy bien!", excelente "¡Excelente!", sigueAsi "¡Sigue así!"
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="${1:-$here/../assets/audio}"
mkdir -p "$out"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

for tool in sox espeak-ng; do
  command -v "$tool" >/dev/null || { echo "gen_audio.sh: $tool is not installed" >&2; exit 1; }
done

fmt=(-r 22050 -b 16 -c 1)

# synth NAME SECONDS SYNTH-ARGS... [-- EFFECTS...]: one clip from sox synth.
synth() {
  local name=$1 secs=$2; shift 2
  local gen=() fx=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do gen+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  fx=("$@")
  sox -n "${fmt[@]}" "$out/$name.wav" synth "$secs" "${gen[@]}" "${fx[@]}"
}

# tone FILE SECONDS SEMITONES [WAVE] [LEVEL-dB]: one bell-like note (semitones
# from A 440) into the temporary folder.
tone() {
  local file=$1 secs=$2 semi=$3 wave=${4:-sine} level=${5:--6}
  sox -n "${fmt[@]}" "$tmp/$file.wav" synth "$secs" "$wave" "%$semi" "$wave" "%$((semi + 12))" \
    fade q 0.005 "$secs" "$(echo "$secs * 0.8" | bc -l)" norm "$level"
}

# arpeggio NAME SECONDS-PER-NOTE SEMITONES...: notes one after another,
# each ringing on under the next.
arpeggio() {
  local name=$1 step=$2; shift 2
  local parts=() i=0
  for semi in "$@"; do
    tone "$name-$i" 0.45 "$semi" sine -8
    sox "$tmp/$name-$i.wav" "$tmp/$name-$i-d.wav" pad "$(echo "$i * $step" | bc -l)"
    parts+=("$tmp/$name-$i-d.wav")
    i=$((i + 1))
  done
  if [ ${#parts[@]} -eq 1 ]; then
    sox "${parts[0]}" "$out/$name.wav" norm -3
  else
    sox -m "${parts[@]}" "${fmt[@]}" "$out/$name.wav" norm -3
  fi
}

# ---- interface ----------------------------------------------------------------
synth click 0.04 sine 1800 -- fade q 0.002 0.04 0.035 norm -4
synth boton 0.09 sine 1100:700 -- fade q 0.003 0.09 0.08 norm -4
synth pagina 0.3 pinknoise -- highpass 800 lowpass 4000 fade h 0.12 0.3 0.17 norm -8
synth abrirModal 0.16 sine 420:880 -- fade q 0.01 0.16 0.08 norm -5
synth cerrarModal 0.16 sine 880:420 -- fade q 0.01 0.16 0.08 norm -5
synth tick 0.02 sine 2600 -- fade q 0.001 0.02 0.015 norm -8
arpeggio salir 0.12 -2 -9
synth regresar 0.18 sine 700:420 -- fade q 0.005 0.18 0.12 norm -5
arpeggio continuar 0.08 5 12
synth seleccionar2 0.08 sine 1300:1600 -- fade q 0.002 0.08 0.06 norm -5

# ---- feedback -------------------------------------------------------------------
arpeggio correcto1 0.09 3 7 10
arpeggio correcto2 0.09 5 8 12
arpeggio correcto3 0.08 7 10 15
arpeggio correcto4 0.08 3 10 15
arpeggio correcto5 0.07 3 7 10 15
arpeggio correcto6 0.07 10 7 10 15 19
tone e1 0.16 -12 square -14
tone e2 0.26 -16 square -14
sox "$tmp/e1.wav" "$tmp/e2.wav" "$out/error.wav" lowpass 1200 norm -5

# ---- results screen -------------------------------------------------------------
# Whole numbers of cycles in one second, so the loop has no seam.
synth scoring 1 sine 660 sine 990 -- tremolo 8 50 norm -10
arpeggio positivo1 0.1 3
arpeggio positivo2 0.1 7
arpeggio positivo3 0.1 10
arpeggio positivo4 0.1 15
synth clickFinal 0.3 sine 1318 sine 1975 -- fade q 0.002 0.3 0.27 norm -4
arpeggio estrellaObtenida 0.08 15 19 22 27 31
synth retroalimentacion 0.18 sine 300:900 -- fade q 0.01 0.18 0.1 norm -6

# ---- music ------------------------------------------------------------------------
# bar FILE CHORD MELODY: 3 s: a soft pad of three notes and eight plucked
# melody notes (semitones from A 440; "-" is a rest).
bar() {
  local file=$1 chord=$2 melody=$3
  local pad=() notes=() i=0
  for semi in $chord; do pad+=(sine "%$semi"); done
  sox -n "${fmt[@]}" "$tmp/$file-pad.wav" synth 3 "${pad[@]}" fade h 0.4 3 0.6 norm -14
  for semi in $melody; do
    if [ "$semi" = "-" ]; then
      sox -n "${fmt[@]}" "$tmp/$file-n$i.wav" trim 0 0.375
    else
      sox -n "${fmt[@]}" "$tmp/$file-n$i.wav" synth 0.375 pluck "%$semi" fade q 0.005 0.375 0.3 norm -12
    fi
    notes+=("$tmp/$file-n$i.wav")
    i=$((i + 1))
  done
  sox "${notes[@]}" "$tmp/$file-mel.wav"
  sox -m "$tmp/$file-pad.wav" "$tmp/$file-mel.wav" "$tmp/$file.wav"
}

# song NAME followed by four "chord|melody" bars.
song() {
  local name=$1; shift
  local bars=() n=0
  for b in "$@"; do
    bar "$name-$n" "${b%%|*}" "${b#*|}"
    bars+=("$tmp/$name-$n.wav")
    n=$((n + 1))
  done
  sox "${bars[@]}" "${fmt[@]}" "$out/$name.wav" trim 0 12 lowpass 2500 norm -9
}

# C  Am  F  G
song musica1 \
  "-9 -5 -2|3 - 7 10 7 - 5 3" \
  "-12 -9 -5|0 - 3 7 3 - 0 -2" \
  "-16 -12 -9|-4 0 3 - 0 3 5 -" \
  "-14 -10 -7|-2 2 5 - 7 5 2 -"
# F  C  Dm  C
song musica2 \
  "-16 -12 -9|8 - 7 5 3 - 0 -" \
  "-9 -5 -2|3 - 7 - 10 7 3 -" \
  "-7 -4 0|5 - 8 12 8 - 5 -" \
  "-9 -5 -2|7 5 3 - 3 - - -"
# Am  F  C  G (slower melody)
song musica3 \
  "-12 -9 -5|0 - - 3 - - 7 -" \
  "-16 -12 -9|8 - - 7 - - 3 -" \
  "-9 -5 -2|7 - - 10 - - 7 -" \
  "-14 -10 -7|5 - - 2 - - -2 -"
# C  G  Am  F (menus)
song musicaMenus \
  "-9 -5 -2|15 - 10 - 7 - 10 -" \
  "-14 -10 -7|14 - 10 - 5 - 10 -" \
  "-12 -9 -5|12 - 7 - 3 - 7 -" \
  "-16 -12 -9|8 - 12 - 15 - 12 -"

# ---- voices -----------------------------------------------------------------------
# say NAME TEXT: es-419 voice, silence trimmed at both ends.
say() {
  espeak-ng -v es-419 -s 150 -p 60 -w "$tmp/$1-raw.wav" "$2"
  sox "$tmp/$1-raw.wav" "${fmt[@]}" "$out/$1.wav" \
    silence 1 0.02 1% reverse silence 1 0.02 1% reverse norm -3
}
say muyBien "¡Muy bien!"
say excelente "¡Excelente!"
say sigueAsi "¡Sigue así!"

echo "gen_audio.sh: $(ls "$out" | wc -l) clips, $(du -sh "$out" | cut -f1) in $out"
