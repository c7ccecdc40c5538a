#!/usr/bin/env python3
"""Speaks the diary's recommendations, as its content file shows them, into
OUT-FOLDER/<audio>.wav with espeak-ng (es-419).

    tools/gen_diary_voices.py [OUT-FOLDER]   (default: assets/audio)
"""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import espeak_voice  # noqa: E402

TOOL = "gen_diary_voices"
ROOT = pathlib.Path(__file__).resolve().parent.parent


def main():
    espeak_voice.require(TOOL)
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "assets" / "audio"
    content = json.loads((ROOT / "assets/content/DiarioDeEmociones.json").read_text(encoding="utf-8"))
    for r in content["recomendaciones"]:
        text, audio = r.get("texto", ""), r.get("audio", "")
        if not text or not audio:
            continue
        espeak_voice.write(out / (audio + ".wav"), espeak_voice.speak(text, 140, TOOL))


if __name__ == "__main__":
    main()
