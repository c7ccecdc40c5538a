"""Spoken clips by espeak-ng's Latin American Spanish voice (es-419), as
mono 22050 Hz 16-bit WAV frames; used by the clip generators in tools/.
Every clip is written levelled: its loudest sample at -1 dBFS, so voices
sound alike and leave the mix headroom.

    import espeak_voice
    espeak_voice.require("gen_x")
    espeak_voice.write(path, espeak_voice.speak("¡Hola!", 150, "gen_x"))
"""
import array
import pathlib
import shutil
import subprocess
import sys
import tempfile
import wave

RATE = 22050
PEAK_DBFS = -1.0


def require(tool):
    """Stops `tool` when espeak-ng is not installed."""
    if not shutil.which("espeak-ng"):
        sys.exit(f"{tool}: espeak-ng is not installed")


def speak(text, speed, tool):
    """The frames of `text` spoken at `speed` words a minute."""
    with tempfile.TemporaryDirectory() as t:
        raw = pathlib.Path(t) / "voz.wav"
        subprocess.run(["espeak-ng", "-v", "es-419", "-s", str(speed), "-w", str(raw), text], check=True)
        with wave.open(str(raw)) as w:
            if w.getframerate() != RATE or w.getnchannels() != 1 or w.getsampwidth() != 2:
                sys.exit(f"{tool}: espeak-ng gave no mono {RATE} Hz 16-bit clip")
            return w.readframes(w.getnframes())


def level(frames):
    """The 16-bit frames scaled so that their peak is PEAK_DBFS (silence stays silent)."""
    samples = array.array("h", frames)
    if sys.byteorder != "little":
        samples.byteswap()
    peak = max((abs(s) for s in samples), default=0)
    if peak == 0:
        return frames
    target = round(32767 * 10 ** (PEAK_DBFS / 20))
    scaled = array.array("h", (max(-32768, min(32767, round(s * target / peak))) for s in samples))
    if sys.byteorder != "little":
        scaled.byteswap()
    return scaled.tobytes()


def write(path, frames):
    """A WAV file of the frames, levelled, its folder made when missing."""
    frames = level(frames)
    path = pathlib.Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
