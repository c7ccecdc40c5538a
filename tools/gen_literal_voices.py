#!/usr/bin/env python3
"""Spoken clips of the literal-language screens, by espeak-ng's Latin
American Spanish voice (es-419), from the texts the screens show.

    tools/gen_literal_voices.py [OUT-FOLDER]   (default: assets/audio)

Writes mono 22050 Hz 16-bit WAV files under OUT-FOLDER, at the resource
path each content record names:
  Literalidad_EntendiendoRefranes.json   each proverb (its `significado`)
                                         at its `refranAudio`
  Literalidad_CompletaLasExpresiones.json  each phrase with its expression
                                         in the blank at its
                                         `audioExpresionCompleta`
"""
import json
import pathlib
import re
import sys

import espeak_voice

ROOT = pathlib.Path(__file__).resolve().parent.parent
CONTENT = ROOT / "assets" / "content"
SPEED = 145  # words a minute: calm, for children

def proverb(record):
    return record["significado"]


def full_phrase(record):
    return re.sub(r"_+", record["expresion"], record["frase"])


# (content file, list keys, the spoken text of a record, clip path key)
CLIPS = [
    ("Literalidad_EntendiendoRefranes.json", ["iteracionDatos1a6", "iteracionDatos7a15"], proverb, "refranAudio"),
    ("Literalidad_CompletaLasExpresiones.json", ["datosIteracion"], full_phrase, "audioExpresionCompleta"),
]


def plain(text):
    """The words as spoken: no rich-text tags, no quote marks."""
    return re.sub(r"<[^>]*>", "", text).replace("«", "").replace("»", "")


def main():
    espeak_voice.require("gen_literal_voices")
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "assets" / "audio"
    for name, lists, spoken, clip_key in CLIPS:
        file = CONTENT / name
        if not file.exists():
            continue
        content = json.loads(file.read_text(encoding="utf-8"))
        for key in lists:
            for record in content.get(key, []):
                frames = espeak_voice.speak(plain(spoken(record)), SPEED, "gen_literal_voices")
                espeak_voice.write(out / (record[clip_key] + ".wav"), frames)


if __name__ == "__main__":
    main()
