#!/usr/bin/env bash
# Generates the narration of the self-esteem activities into assets/audio/
# (or the folder given as the first argument) with espeak-ng's Latin
# American Spanish voice, male and female: mono, 22050 Hz, Ogg Vorbis.
# Each clip says the text its screen shows.
#
#   Sonidos/HablaContigo/Hombre/*, Sonidos/HablaContigo/Mujer/*  the nine clouds
#   Sonidos/YComoEsta/Recomendacion1..3  the three recommendations
#   intentalo1, intentalo2               Detective's try-again voices
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="${1:-$here/../assets/audio}"

# say VOICE FILE TEXT: FILE is relative to $out, without extension.
say() {
  mkdir -p "$(dirname "$out/$2")"
  espeak-ng -v "$1" -s 140 --stdout "$3" | sox -q -t wav - -r 22050 -c 1 -C 0 "$out/$2.ogg"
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
