#!/usr/bin/env python3
"""Speaks the diary's recommendations, as its content file shows them, into
assets/audio/<audio>.wav with espeak-ng (es-419)."""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import espeak_voice  # noqa: E402

TOOL = "gen_diary_voices"
ROOT = pathlib.Path(__file__).resolve().parent.parent


def main():
    espeak_voice.require(TOOL)
    content = json.loads((ROOT / "assets/content/DiarioDeEmociones.json").read_text(encoding="utf-8"))
    for r in content["recomendaciones"]:
        text, audio = r.get("texto", ""), r.get("audio", "")
        if not text or not audio:
            continue
        espeak_voice.write(ROOT / "assets/audio" / (audio + ".wav"), espeak_voice.speak(text, 140, TOOL))


if __name__ == "__main__":
    main()
