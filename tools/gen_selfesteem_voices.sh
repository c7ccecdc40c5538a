#!/usr/bin/env bash
# Generates the narration of the self-esteem activities into assets/audio/
# (or the folder given as the first argument) with espeak-ng's Latin
# American Spanish voice, male and female: mono, 22050 Hz, Ogg Vorbis.
# Each clip says the text its screen shows, levelled as every voice of the
# app is: its loudest sample at -1 dBFS once decoded (the encoder can push
# a peak up a little, so the clip is encoded again a little quieter until
# it is not).
#
#   Sonidos/HablaContigo/Hombre/*, Sonidos/HablaContigo/Mujer/*  the nine clouds
#   Sonidos/YComoEsta/Recomendacion1..3  the three recommendations
#   intentalo1, intentalo2               Detective's try-again voices
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="${1:-$here/../assets/audio}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# peak_db FILE: the loudest sample of FILE, decoded, in dBFS.
peak_db() {
  sox "$1" -n stat 2>&1 | awk '/Maximum amplitude/ {hi = $3} /Minimum amplitude/ {lo = -$3}
    END {p = hi > lo ? hi : lo; print (p > 0 ? 20 * log(p) / log(10) : -200)}'
}

# say VOICE FILE TEXT: FILE is relative to $out, without extension.
say() {
  local file="$out/$2.ogg" gain=0 peak
  mkdir -p "$(dirname "$file")"
  espeak-ng -v "$1" -s 140 --stdout "$3" | sox -q -t wav - -r 22050 -c 1 -e floating-point -b 32 "$tmp/voz.wav" gain -n -1
  for _ in 1 2 3 4 5 6; do
    sox -q "$tmp/voz.wav" -C 0 "$file" gain "$gain"
    peak=$(peak_db "$file")
    awk -v p="$peak" 'BEGIN {exit !(p <= -1)}' && return
    gain=$(awk -v g="$gain" -v p="$peak" 'BEGIN {print g - (p + 1) - 0.05}')
  done
  echo "gen_selfesteem_voices.sh: $file still peaks at $peak dBFS" >&2
  exit 1
}
male=es-419
female=es-419+f3

h=Sonidos/HablaContigo/Hombre
m=Sonidos/HablaContigo/Mujer
say $male   $h/OrgullosoDeMi     "Estoy orgulloso de mí."
say $female $m/OrgullosaDeMi     "Estoy orgullosa de mí."
say $male   $h/ConfioEnMiHombre  "Confío en mí."
say $female $m/ConfioEnMi        "Confío en mí."
say $male   $h/SoyUnico          "Soy único."
say $female $m/SoyUnica          "Soy única."
say $male   $h/CadaDiaMejor      "Cada día soy mejor."
say $female $m/CadaDiaMejor      "Cada día soy mejor."
say $male   $h/MeValoro          "Me valoro."
say $female $m/MeValoro          "Me valoro."
say $male   $h/SoyAutentico      "Soy auténtico."
say $female $m/SoyAutentica      "Soy auténtica."
say $male   $h/VoyBien           "Voy muy bien."
say $female $m/VoyMuyBien        "Voy muy bien."
say $male   $h/CreoEnMi          "Creo en mí."
say $female $m/CreoMi            "Creo en mí."
say $male   $h/SoyIncreible      "Soy increíble."
say $female $m/SoyIncreible      "Soy increíble."

r=Sonidos/YComoEsta
say $female $r/Recomendacion1 "¡Muy bien! Te valoras y te cuidas. Sigue reconociendo todo lo bueno que hay en ti."
say $female $r/Recomendacion2 "Vas por buen camino. Cada noche, piensa en algo que hiciste bien ese día y dilo en voz alta."
say $female $r/Recomendacion3 "Tú vales mucho y mereces sentirte bien. Platica con un adulto de tu confianza sobre cómo te sientes. Te puede ayudar."

say $female intentalo1 "¡Inténtalo otra vez!"
say $male   intentalo2 "¡Casi! Prueba de nuevo."
