#!/usr/bin/env python3
"""Spoken hints of the social skills screens, by espeak-ng's Latin American
Spanish voice (es-419), from the texts below (the screens' own).

    tools/gen_social_voices.py [OUT-FOLDER]   (default: assets/audio)

Writes mono 22050 Hz 16-bit WAV files under OUT-FOLDER/social/: the three
distance hints and introContacto, the eye-contact intro's sentences.
"""
import json
import pathlib
import shutil
import subprocess
import sys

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
    if not shutil.which("espeak-ng") or not shutil.which("sox"):
        sys.exit("gen_social_voices: espeak-ng and sox are needed")
    out = (pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "assets" / "audio") / "social"
    out.mkdir(parents=True, exist_ok=True)
    for name, text in {**VOICES, "introContacto": intro_text()}.items():
        raw = out / f"{name}.raw.wav"
        subprocess.run(["espeak-ng", "-v", "es-419", "-s", str(SPEED), "-w", str(raw), text], check=True)
        subprocess.run(["sox", str(raw), "-r", "22050", "-c", "1", "-b", "16", str(out / f"{name}.wav")], check=True)
        raw.unlink()


if __name__ == "__main__":
    main()
