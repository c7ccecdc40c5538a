#!/usr/bin/env python3
"""Start-up processor time at any history.

Each app starts headless on the logo screen (which writes the first-run
defaults and brings the star keys up to the score rows), runs one frame
and ends, on data folders whose score table holds 0, 20,000, 100,000 and
1,000,000 rows, and one with 100,000 diary rows: each folder as a run that
ended cleanly leaves it, its rows already applied to the keys. The apps
take turns, folder after folder, round after round (the order of the apps
alternating), so each meets the same machine; a figure is the processor
time (user + system) of the whole process, from the kernel's account of
the child, as the best and the median of the rounds.

    bench/startup.py --app before=/path/to/old/ondrel --app now=build/release/ondrel [--rounds 15] [--out FILE]

The folders are made with the last app given, the rows written with
Python's sqlite3 module.
"""
import argparse
import os
import shutil
import sqlite3
import statistics
import subprocess
import sys
import tempfile

HISTORIES = [("empty", 0, 0), ("20,000 score rows", 20000, 0), ("100,000 score rows", 100000, 0),
             ("1,000,000 score rows", 1000000, 0), ("100,000 diary rows", 0, 100000)]
EMOCIONES = ["Alegre", "Triste", "Enojado", "Miedoso"]


def run_app(app, data, gallery):
    """The processor time in ms of one start of the app on the folder."""
    proc = subprocess.Popen([app, "--headless", "--frames", "1", "--data-dir", data, "--gallery-dir", gallery],
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                            env=dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy"))
    _, status, usage = os.wait4(proc.pid, 0)
    err = proc.stderr.read().decode(errors="replace")
    proc.stderr.close()
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{app} failed on {data}:\n{err}")
    for side in ("prefs.db-wal", "OndrelDB.db-wal"):
        if os.path.exists(os.path.join(data, side)):
            sys.exit(f"{app} left {side} in {data}: the next start would not be one after a clean end")
    return (usage.ru_utime + usage.ru_stime) * 1000


def fecha(i):
    day, month, hour = 1 + i % 28, 1 + (i // 28) % 12, 1 + i % 12
    return f"{day:02d}/{month:02d}/2024 {hour:02d}:{i % 60:02d}:{(i * 7) % 60:02d} {'a. m.' if i % 2 else 'p. m.'}"


def make_folder(app, root, name, scores, diary):
    data = os.path.join(root, name)
    run_app(app, data, os.path.join(root, "gallery"))  # the first run: the defaults and the packaged database
    db = sqlite3.connect(os.path.join(data, "OndrelDB.db"))
    db.executemany("insert into calificacion_actividades (Actividad, Apartado, Puntaje, Fecha) values (2, 3, ?, ?)",
                   ((i * 37 % 1001, fecha(i)) for i in range(scores)))
    db.executemany("insert into preguntas_diarias (Emocion, Pregunta1, Pregunta2, Pregunta3, Fecha, Imagen) "
                   "values (?, 'Ganas de abrazar', 'Que estoy contento', 'Sonrío', ?, ?)",
                   ((EMOCIONES[i % 4], fecha(i), 1 + i % 4) for i in range(diary)))
    db.commit()
    db.close()
    run_app(app, data, os.path.join(root, "gallery"))  # applies the rows to the keys, as the next start would
    return data


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--app", action="append", required=True, help="LABEL=PATH, one column each")
    parser.add_argument("--rounds", type=int, default=15)
    parser.add_argument("--out", help="also write the table to this file")
    args = parser.parse_args()
    apps = [a.split("=", 1) for a in args.app]
    root = tempfile.mkdtemp(prefix="ondrel-startup.")
    try:
        # One folder for each history and app, the same rows in each.
        folders = {}
        for name, scores, diary in HISTORIES:
            template = make_folder(apps[-1][1], root, "template", scores, diary)
            for label, _ in apps:
                folders[name, label] = os.path.join(root, f"{label}-{scores}-{diary}")
                shutil.copytree(template, folders[name, label])
            shutil.rmtree(template)
        times = {key: [] for key in folders}
        for name, _, _ in HISTORIES:
            for label, app in apps:
                run_app(app, folders[name, label], os.path.join(root, "gallery"))  # warm the caches
        for r in range(args.rounds):
            order = apps if r % 2 == 0 else list(reversed(apps))
            for name, _, _ in HISTORIES:
                for label, app in order:
                    times[name, label].append(run_app(app, folders[name, label], os.path.join(root, "gallery")))
    finally:
        shutil.rmtree(root, ignore_errors=True)

    def cell(name, label):
        t = times[name, label]
        return f"{min(t):.1f} / {statistics.median(t):.1f}"

    def over_empty(name, label):
        return statistics.median(times[name, label]) - statistics.median(times["empty", label])

    lines = [f"Processor time of a start (ms, best / median of {args.rounds} rounds):", "",
             "| history | " + " | ".join(label for label, _ in apps) + " | " +
             " | ".join(f"{label}: median over empty" for label, _ in apps) + " |",
             "|---|" + "---|" * (2 * len(apps))]
    for name, _, _ in HISTORIES:
        lines.append(f"| {name} | " + " | ".join(cell(name, label) for label, _ in apps) + " | " +
                     " | ".join(f"{over_empty(name, label):+.1f}" for label, _ in apps) + " |")
    text = "\n".join(lines)
    print(text)
    if args.out:
        with open(args.out, "w") as f:
            f.write(text + "\n")


if __name__ == "__main__":
    main()
