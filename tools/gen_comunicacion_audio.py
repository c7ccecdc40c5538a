#!/usr/bin/env python3
"""Voices of the communication screens, spoken by espeak-ng's Latin American
Spanish voice (es-419) from the texts the screens show.

    tools/gen_comunicacion_audio.py [OUT-FOLDER]   (default: assets/audio)

Writes mono 22050 Hz 16-bit WAV files under OUT-FOLDER/comunicacion/:
  correcto1..correcto6     praise ("¡Muy bien!", ...)
  intentalo1, intentalo2   encouragement after a wrong answer
  intro_preguntas          the intro narration: line k of "guion" starts at
                           the time its question word appears (1, 8, 15, 22,
                           29 and 36 s)
  the clip named by each "audio1" and "audio2" of the use-of-questions pages,
  and by each "audio" of the listening characters, from its own text
"""
import json
import pathlib
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import espeak_voice  # noqa: E402  one voice and format for the app

TOOL = "gen_comunicacion_audio"
RATE = espeak_voice.RATE
SPEED = 150  # words a minute: calm, for children

ROOT = pathlib.Path(__file__).resolve().parent.parent
CONTENT = ROOT / "assets" / "content"
INTRO_STARTS = [1.0, 8.0, 15.0, 22.0, 29.0, 36.0]
INTRO_TAIL = 1.0  # seconds of quiet after the last line
PRAISE = ["¡Muy bien!", "¡Excelente!", "¡Lo hiciste muy bien!", "¡Genial!", "¡Sigue así!", "¡Bien hecho!"]
TRY_AGAIN = ["¡Inténtalo otra vez!", "Piénsalo un poquito más. ¡Tú puedes!"]


def spoken(text):
    return espeak_voice.speak(text, SPEED, TOOL)


def intro(lines):
    """The lines one after another, each from its question word's time."""
    out = b""
    for start, text in zip(INTRO_STARTS, lines):
        begin = int(start * RATE) * 2
        if len(out) > begin:
            sys.exit(f"gen_comunicacion_audio: the line before {text!r} runs past {start} s")
        out += b"\0" * (begin - len(out)) + spoken(text)
    return out + b"\0" * (int(INTRO_TAIL * RATE) * 2)


def load(scene):
    path = CONTENT / f"{scene}.json"
    return json.loads(path.read_text(encoding="utf-8")) if path.exists() else {}


def main():
    espeak_voice.require(TOOL)
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "assets" / "audio"
    clips = {f"comunicacion/correcto{i + 1}": t for i, t in enumerate(PRAISE)}
    clips.update({f"comunicacion/intentalo{i + 1}": t for i, t in enumerate(TRY_AGAIN)})
    for page in load("Comunicacion_UsoDePreguntas").get("paginas", []):
        clips[page["audio1"]] = page["dialogo1"]
        clips[page["audio2"]] = page["dialogo2"]
    for person in load("Comunicacion_EscucharInformacionPersonal").get("personajes", []):
        clips[person["audio"]] = person["presentacion"]
    for name, text in clips.items():
        espeak_voice.write(out / f"{name}.wav", spoken(text))
    guion = load("Comunicacion_IntroUsoDePreguntas").get("guion", [])
    if guion:
        espeak_voice.write(out / "comunicacion" / "intro_preguntas.wav", intro(guion))


if __name__ == "__main__":
    main()
