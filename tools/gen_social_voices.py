#!/usr/bin/env python3
"""Spoken hints of the social skills screens, by espeak-ng's Latin American
Spanish voice (es-419), from the texts below (the screens' own).

    tools/gen_social_voices.py [OUT-FOLDER]   (default: assets/audio)

Writes mono 22050 Hz 16-bit WAV files under OUT-FOLDER/social/: the three
distance hints and introContacto, the eye-contact intro's sentences.
"""
import json
import pathlib
import sys

import espeak_voice

ROOT = pathlib.Path(__file__).resolve().parent.parent
SPEED = 150  # words a minute: calm, for children
VOICES = {
    "Lejos": "Estás muy lejos, acércate un poco.",
    "Cerca": "Estás muy cerca, aléjate un poco.",
    "BuenaDistancia": "¡Muy bien! Es una buena distancia para platicar.",
}


def intro_text():
    content = ROOT / "assets" / "content" / "HabilidadesSociales_IntroContactoVisual.json"
    return " ".join(json.loads(content.read_text(encoding="utf-8"))["narracion"])


def main():
    espeak_voice.require("gen_social_voices")
    out = (pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "assets" / "audio") / "social"
    for name, text in {**VOICES, "introContacto": intro_text()}.items():
        espeak_voice.write(out / f"{name}.wav", espeak_voice.speak(text, SPEED, "gen_social_voices"))


if __name__ == "__main__":
    main()
