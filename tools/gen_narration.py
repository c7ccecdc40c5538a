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
import shutil
import subprocess
import sys
import tempfile
import wave

ROOT = pathlib.Path(__file__).resolve().parent.parent
CONTENT = ROOT / "assets" / "content" / "Reconocimiento_IntroExpresiones.json"
RATE = 22050
SPEED = 150  # words a minute: calm, for children
CAPTION_STARTS = [1.0, 7.0, 13.0, 19.0]
INTRO_TAIL = 1.0  # seconds of quiet after the last caption
CUANDO = {"Alegria": "cuandoAlegres", "Tristeza": "cuandoTristes", "Miedo": "cuandoMiedo", "Enojo": "cuandoEnojo"}


def speak(text, path):
    subprocess.run(["espeak-ng", "-v", "es-419", "-s", str(SPEED), "-w", str(path), text], check=True)


def frames_of(path):
    with wave.open(str(path)) as w:
        if w.getframerate() != RATE or w.getnchannels() != 1 or w.getsampwidth() != 2:
            sys.exit(f"gen_narration: {path} is not mono {RATE} Hz 16-bit")
        return w.readframes(w.getnframes())


def write(path, frames):
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def intro(captions, tmp):
    """The captions spoken one after another, each from its caption's time."""
    out = b""
    for i, text in enumerate(captions):
        piece = tmp / f"intro{i}.wav"
        speak(text, piece)
        start = int(CAPTION_STARTS[i] * RATE) * 2
        out += b"\0" * max(0, start - len(out))
        out += frames_of(piece)
    return out + b"\0" * (int(INTRO_TAIL * RATE) * 2)


def main():
    if not shutil.which("espeak-ng"):
        sys.exit("gen_narration: espeak-ng is not installed")
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "assets" / "audio"
    folder = out / "reconocimiento"
    content = json.loads(CONTENT.read_text(encoding="utf-8"))
    with tempfile.TemporaryDirectory() as t:
        tmp = pathlib.Path(t)
        write(folder / "intro.wav", intro(content["subtitulos"], tmp))
        for s in content["secciones"]:
            for name, text in ((s["emocion"].lower(), s["descripcion"]), (CUANDO[s["emocion"]], s["cuando"])):
                piece = tmp / f"{name}.wav"
                speak(text, piece)
                write(folder / f"{name}.wav", frames_of(piece))


if __name__ == "__main__":
    main()
