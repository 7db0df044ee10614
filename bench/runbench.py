#!/usr/bin/env python3
"""Runs every benchmark of a release build and writes one table: as text on standard output and
as JSON in the file given by --out.

Run by scripts/bench under a virtual X display (xvfb-run), after the release build, the real word
database (target real_worddb) and the voice builder are built. The figures:

- start: launch of the program to its start page painted (the program writes the moment when the
  environment variable YH_STARTUP_STAMP is set) and to its window mapped, each run a first start
  in a fresh program folder; with --peer the same first start of Mnemosyne, alternating with ours;
- the learning screen's question-to-question turnaround over 全面记忆 groups on the full database;
- the group composition on a records file with 10 000 records per table beside its raw floor;
- an answer save, the dictionary's short entry per keystroke and Chinese lookup, the records screen;
- building the full word database and the voice library;
- the peak resident memory of the scripted learning session.
"""

import argparse
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
import unicodedata
from pathlib import Path

import Xlib.X
import Xlib.display
import Xlib.error

START_RUNS = 10
# A virtual X server may refuse a new connection at once while other clients come and go; a start
# refused that way is run again.
DISPLAY_TRIES = 3
START_TIMEOUT_S = 60
POLL_S = 0.005
RECORDS_FILE = "User1学习记录7.dat"
PEER_PACKAGE = "mnemosyne"


def log(text):
    print(text, file=sys.stderr, flush=True)


# --- Google Benchmark programs -------------------------------------------------------------------

def run_benchmark(program, pattern, env=None, memory=False):
    """Runs the benchmarks of `program` matching `pattern`; returns {name: result} and, when
    `memory` is set, the peak resident memory of the run in MB."""
    with tempfile.NamedTemporaryFile(suffix=".json", delete=False) as out:
        out_path = out.name
    command = [str(program), f"--benchmark_filter={pattern}", f"--benchmark_out={out_path}",
               "--benchmark_out_format=json"]
    log(f"  {program.name} {pattern}")
    process = subprocess.Popen(command, env={**os.environ, **(env or {})}, stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        raise SystemExit(f"{program.name} failed ({process.returncode})")
    with open(out_path, encoding="utf-8") as f:
        results = {b["name"]: b for b in json.load(f)["benchmarks"]}
    os.unlink(out_path)
    for name, result in results.items():
        if result.get("error_occurred"):
            raise SystemExit(f"{name}: {result.get('error_message')}")
    peak_mb = usage.ru_maxrss / 1024 if memory else None
    return results, peak_mb


def ms(result):
    """The real time of one iteration in milliseconds."""
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[result["time_unit"]]
    return result["real_time"] * scale


# --- Start-up ------------------------------------------------------------------------------------

class Screen:
    """One connection to the X server, kept for the whole run: polling through it costs the server
    a few requests, where a new client per poll (xdotool) makes it refuse connections now and then."""

    def __init__(self):
        self.display = Xlib.display.Display()
        self.root = self.display.screen().root
        self.pid_atom = self.display.intern_atom("_NET_WM_PID")

    def mapped_window(self, pid):
        """Whether a top-level window of process `pid` is mapped (viewable)."""
        for window in self.root.query_tree().children:
            try:
                if window.get_attributes().map_state != Xlib.X.IsViewable:
                    continue
                owner = window.get_full_property(self.pid_atom, Xlib.X.AnyPropertyType)
            except (Xlib.error.BadWindow, Xlib.error.BadDrawable):
                continue  # the window went while it was looked at
            if owner is not None and len(owner.value) > 0 and owner.value[0] == pid:
                return True
        return False


def stop(process):
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class DisplayRefused(Exception):
    pass


def retried(start, *args):
    for attempt in range(DISPLAY_TRIES):
        try:
            return start(*args)
        except DisplayRefused:
            log(f"  the X server refused a connection; try {attempt + 2}")
    raise SystemExit("the X server refused every start")


def start_ours(screen, program, template):
    """One first start of the program in a fresh program folder: seconds to the mapped window and
    to the painted start page."""
    with tempfile.TemporaryDirectory(prefix="yh-start-") as folder:
        for entry in template.iterdir():
            if entry.name == "Words7.dat":
                shutil.copyfile(entry, Path(folder) / entry.name)
            else:
                os.symlink(entry, Path(folder) / entry.name)
        env = {**os.environ, "YH_STARTUP_STAMP": "1"}
        launched = time.monotonic_ns()
        process = subprocess.Popen([str(program), "--data-dir", folder], env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        try:
            mapped = None
            while mapped is None:
                if process.poll() is not None:
                    said = process.stderr.read().strip()
                    if "could not connect to display" in said:
                        raise DisplayRefused()
                    raise SystemExit(f"the program ended during its start ({process.returncode}): {said}")
                if screen.mapped_window(process.pid):
                    mapped = time.monotonic_ns()
                elif (time.monotonic_ns() - launched) / 1e9 > START_TIMEOUT_S:
                    raise SystemExit("the program's window never appeared")
                else:
                    time.sleep(POLL_S)
            painted = None
            for line in process.stderr:
                if line.startswith("start page painted "):
                    painted = int(line.split()[-1])
                    break
            if painted is None:
                raise SystemExit("the program never painted its start page")
            if not (Path(folder) / RECORDS_FILE).exists():
                raise SystemExit("the first start made no records file")
        finally:
            stop(process)
        return (mapped - launched) / 1e9, (painted - launched) / 1e9


def start_peer(screen):
    """One first start of Mnemosyne with a fresh data folder: seconds to its mapped window."""
    with tempfile.TemporaryDirectory(prefix="yh-peer-") as folder:
        env = {**os.environ, "QTWEBENGINE_CHROMIUM_FLAGS": "--no-sandbox", "HOME": folder}
        launched = time.monotonic_ns()
        process = subprocess.Popen([PEER_PACKAGE, f"--datadir={folder}/data"], env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        try:
            while not screen.mapped_window(process.pid):
                if process.poll() is not None:
                    said = process.stderr.read().strip()
                    if "could not connect to display" in said:
                        raise DisplayRefused()
                    raise SystemExit(f"Mnemosyne ended during its start: {said}")
                if (time.monotonic_ns() - launched) / 1e9 > START_TIMEOUT_S:
                    raise SystemExit("Mnemosyne's window never appeared")
                time.sleep(POLL_S)
            return (time.monotonic_ns() - launched) / 1e9
        finally:
            stop(process)


# --- Builds --------------------------------------------------------------------------------------

def time_word_database(build):
    """Builds the full word database again (the tools already built) and returns the seconds."""
    database = build / "content" / "Words7.dat"
    if database.exists():
        database.unlink()
    log("  the full word database")
    began = time.monotonic()
    subprocess.run(["cmake", "--build", str(build), "--target", "real_worddb"], check=True,
                   stdout=subprocess.DEVNULL)
    return time.monotonic() - began


def time_voices(build, template):
    """Speaks the voice library of the full word database into the template folder."""
    for name in ("Voices", "Letters", "dict.wav"):
        path = template / name
        if path.is_dir():
            shutil.rmtree(path)
        elif path.exists():
            path.unlink()
    log("  the voice library")
    began = time.monotonic()
    subprocess.run([str(build / "tools" / "voices" / "voicesbuild"), "--app-dir", str(template)],
                   check=True, stdout=subprocess.DEVNULL)
    return time.monotonic() - began


# --- The table -----------------------------------------------------------------------------------

def row(rows, figure, value, unit, target=None, note=""):
    met = None if target is None else value <= target
    rows.append({"figure": figure, "value": round(value, 3), "unit": unit, "target": target,
                 "met": met, "note": note})


def columns(text):
    """The width of `text` on a terminal: Chinese characters take two columns."""
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in text)


def print_table(rows):
    header = ("figure", "value", "target", "")
    lines = [header]
    for r in rows:
        value = f"{r['value']:g} {r['unit']}"
        target = "" if r["target"] is None else f"≤ {r['target']:g} {r['unit']}"
        verdict = "" if r["met"] is None else ("met" if r["met"] else "MISSED")
        lines.append((r["figure"], value, target, (verdict + "  " + r["note"]).strip()))
    widths = [max(columns(line[i]) for line in lines) for i in range(3)]
    for line in lines:
        print("  ".join(cell + " " * (width - columns(cell)) for cell, width in zip(line, widths)) + "  " + line[3])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True, type=Path, help="the release build folder")
    parser.add_argument("--out", required=True, type=Path, help="where the JSON goes")
    parser.add_argument("--peer", action="store_true", help="also time Mnemosyne's first start")
    args = parser.parse_args()
    build = args.build.resolve()
    words = build / "content" / "Words7.dat"
    program = build / "app" / "yuhuibaohe"
    rows = []

    log("Builds:")
    word_seconds = time_word_database(build)
    template = Path(tempfile.mkdtemp(prefix="yh-bench-app-"))
    try:
        for name in ("Image", "Text"):
            os.symlink(build / "app" / name, template / name)
        shutil.copyfile(words, template / "Words7.dat")
        voice_seconds = time_voices(build, template)

        log("Start-up:")
        screen = Screen()
        ours_mapped, ours_painted, peer_mapped = [], [], []
        for run in range(START_RUNS):
            mapped, painted = retried(start_ours, screen, program, template)
            ours_mapped.append(mapped)
            ours_painted.append(painted)
            if args.peer:
                peer_mapped.append(retried(start_peer, screen))
            log(f"  run {run + 1}: mapped {mapped:.3f} s, painted {painted:.3f} s" +
                (f", peer {peer_mapped[-1]:.3f} s" if args.peer else ""))
    finally:
        shutil.rmtree(template, ignore_errors=True)

    row(rows, "first start to the painted start page (median of 10)", statistics.median(ours_painted), "s")
    if args.peer:
        ratio = statistics.median(ours_mapped) / statistics.median(peer_mapped)
        row(rows, "first start to the mapped window (median of 10)", statistics.median(ours_mapped), "s")
        row(rows, "Mnemosyne 2.9, first start to the mapped window (median)", statistics.median(peer_mapped), "s")
        row(rows, "start: ours / Mnemosyne (mapped window)", ratio, "×", 0.2)
    else:
        row(rows, "first start to the mapped window (median of 10)", statistics.median(ours_mapped), "s",
            note="(scripts/bench --peer compares it with Mnemosyne)")

    log("Benchmarks:")
    bench = build / "bench"
    learning, peak_mb = run_benchmark(bench / "shell" / "learning_bench", "BM_AllRoundGroupTurnaround",
                                      {"YH_BENCH_WORDS": str(words)}, memory=True)
    turn = learning["BM_AllRoundGroupTurnaround/iterations:400"]
    row(rows, "全面记忆 turnaround p50 (full database)", turn["p50_ms"], "ms")
    row(rows, "全面记忆 turnaround p95", turn["p95_ms"], "ms", 8)
    row(rows, "全面记忆 turnaround max", turn["max_ms"], "ms", 16)

    composition, _ = run_benchmark(bench / "lexicon" / "composition_bench", "BM_ChooseOld")
    intake = ms(composition["BM_ChooseOldWithIntake"])
    due = ms(composition["BM_ChooseOldDueReviews"])
    floor = ms(composition["BM_ChooseOldDueReviewsRawFloor"])
    row(rows, "ChooseOld with the intake of new entries", intake, "ms")
    row(rows, "ChooseOld of due reviews (10 000 records per table)", due, "ms")
    row(rows, "  its statements raw through the SQLite C API (floor)", floor, "ms")
    row(rows, "  composition / floor", due / floor, "×", 2)

    records, _ = run_benchmark(bench / "records" / "records_bench", "BM_SaveResult")
    row(rows, "SaveResult (an answer saved)", ms(records["BM_SaveResult"]), "ms")

    dictionary, _ = run_benchmark(bench / "dictionary" / "dictionary_bench", "typeWord|chineseLookup",
                                  {"YH_WORDDB_DIR": str(build / "content")})
    typed = max(dictionary.items(), key=lambda item: ms(item[1]) if item[0].startswith("typeWord") else -1)
    chinese = max(dictionary.items(), key=lambda item: ms(item[1]) if item[0].startswith("chinese") else -1)
    row(rows, "dictionary short entry per keystroke (slowest word)", ms(typed[1]), "ms", 5, typed[0])
    row(rows, "dictionary Chinese lookup (slowest)", ms(chinese[1]), "ms", 30, chinese[0])

    screen, _ = run_benchmark(bench / "shell" / "records_screen_bench", "BM_RecordsScreenOpen")
    row(rows, "records screen opened (10 000 records per table)", ms(screen["BM_RecordsScreenOpen"]), "ms", 100)

    row(rows, "building the full word database", word_seconds, "s", 30)
    row(rows, "building the voice library", voice_seconds, "s", 60)
    row(rows, "peak RSS of the scripted learning session", peak_mb, "MB", 100)

    # Figures are wall-clock times: other work on the machine lengthens them, so the load is kept.
    load = [round(x, 2) for x in os.getloadavg()]
    print(f"{os.cpu_count()} cores, load average {load[0]} / {load[1]} / {load[2]} at the end")
    print_table(rows)
    args.out.parent.mkdir(parents=True, exist_ok=True)
    with open(args.out, "w", encoding="utf-8") as f:
        json.dump({"machine": os.uname().nodename, "cores": os.cpu_count(), "load_average": load,
                   "when": time.strftime("%Y-%m-%dT%H:%M:%SZ", time.gmtime()), "rows": rows},
                  f, ensure_ascii=False, indent=2)
    log(f"Written: {args.out}")


if __name__ == "__main__":
    main()
