#!/usr/bin/env python3
"""Narration clips of the emotion recognition screens, spoken by espeak-ng's
Latin American Spanish voice (es-419) from the texts the screens show.

    tools/gen_narration.py [OUT-FOLDER]   (default: assets/audio)

Writes mono 22050 Hz 16-bit WAV files under OUT-FOLDER/reconocimiento/:
  intro                       the four opening captions, each starting about
                              when its caption appears (1, 7, 13 and 19 s)
  alegria, tristeza, miedo, enojo          the four section descriptions
  cuandoAlegres, cuandoTristes, cuandoMiedo, cuandoEnojo   the lines under
                              the example pictures
"""
import json
import pathlib
import sys

import espeak_voice

ROOT = pathlib.Path(__file__).resolve().parent.parent
CONTENT = ROOT / "assets" / "content" / "Reconocimiento_IntroExpresiones.json"
RATE = espeak_voice.RATE
SPEED = 150  # words a minute: calm, for children
CAPTION_STARTS = [1.0, 7.0, 13.0, 19.0]
INTRO_TAIL = 1.0  # seconds of quiet after the last caption
CUANDO = {"Alegria": "cuandoAlegres", "Tristeza": "cuandoTristes", "Miedo": "cuandoMiedo", "Enojo": "cuandoEnojo"}


def speak(text):
    return espeak_voice.speak(text, SPEED, "gen_narration")


def intro(captions):
    """The captions spoken one after another, each from its caption's time."""
    out = b""
    for i, text in enumerate(captions):
        start = int(CAPTION_STARTS[i] * RATE) * 2
        out += b"\0" * max(0, start - len(out))
        out += speak(text)
    return out + b"\0" * (int(INTRO_TAIL * RATE) * 2)


def main():
    espeak_voice.require("gen_narration")
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "assets" / "audio"
    folder = out / "reconocimiento"
    content = json.loads(CONTENT.read_text(encoding="utf-8"))
    espeak_voice.write(folder / "intro.wav", intro(content["subtitulos"]))
    for s in content["secciones"]:
        for name, text in ((s["emocion"].lower(), s["descripcion"]), (CUANDO[s["emocion"]], s["cuando"])):
            espeak_voice.write(folder / f"{name}.wav", speak(text))


if __name__ == "__main__":
    main()
