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
import shutil
import subprocess
import sys
import tempfile
import wave

ROOT = pathlib.Path(__file__).resolve().parent.parent
CONTENT = ROOT / "assets" / "content"
RATE = 22050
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


def speak(text, path):
    with tempfile.TemporaryDirectory() as t:
        raw = pathlib.Path(t) / "voz.wav"
        subprocess.run(["espeak-ng", "-v", "es-419", "-s", str(SPEED), "-w", str(raw), text], check=True)
        with wave.open(str(raw)) as w:
            if w.getframerate() != RATE or w.getnchannels() != 1 or w.getsampwidth() != 2:
                sys.exit(f"gen_literal_voices: espeak-ng gave no mono {RATE} Hz 16-bit clip")
            frames = w.readframes(w.getnframes())
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    if not shutil.which("espeak-ng"):
        sys.exit("gen_literal_voices: espeak-ng is not installed")
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "assets" / "audio"
    for name, lists, spoken, clip_key in CLIPS:
        file = CONTENT / name
        if not file.exists():
            continue
        content = json.loads(file.read_text(encoding="utf-8"))
        for key in lists:
            for record in content.get(key, []):
                speak(plain(spoken(record)), out / (record[clip_key] + ".wav"))


if __name__ == "__main__":
    main()
