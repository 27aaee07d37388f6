#!/usr/bin/env python3
"""Soak: the real program (sanitizer build) under the automatic touch test, with random window shapes and
random desktop keys, for a fixed wall time. The headless host runs rounds of a generated script on one data
folder, so the saved game and the settings carry from round to round like a player's restarts. Reports
touches made, screens visited, crashes, sanitizer findings and leaks; exits 1 on any of them."""

import argparse
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

SHAPES = {
    "tall": (360, 640),
    "wide": (640, 360),
    "square": (480, 480),
    "minimum": (320, 320),
    "large": (1080, 1440),
}
KEYS = ["tab", "shift+tab", "enter", "space", "escape", "up", "down", "left", "right", "pageup",
        "pagedown", "home", "end", "1", "2", "3", "4", "5", "6", "z", "y", "h", "m", "f10", "ctrl+z",
        "ctrl+y", "ctrl+shift+z", "f11", "alt+enter"]
LANGUAGES = ["en", "de", "fr", "it", "es", "ru"]
# A round simulates this many seconds on the manual clock; the sanitizer build draws far slower than that.
ROUND_SECONDS = 40
RESIZE_EVERY = (3.0, 8.0)


def round_script(rng, dump_dir, index):
    """One round: waits with keys between them, a new window shape every few seconds, a dump of the layer
    tree now and then (the screens visited are read from it), then quit."""
    lines = [f"lang {rng.choice(LANGUAGES)}", "wait 2"]
    clock = 0.0
    next_resize = rng.uniform(*RESIZE_EVERY)
    dumps = 0
    while clock < ROUND_SECONDS:
        step = rng.uniform(0.2, 1.5)
        lines.append(f"wait {step:.2f}")
        clock += step
        if rng.random() < 0.35:
            lines.append(f"key {rng.choice(KEYS)}")
        if clock >= next_resize:
            width, height = SHAPES[rng.choice(list(SHAPES))]
            lines.append(f"size {width} {height}")
            next_resize = clock + rng.uniform(*RESIZE_EVERY)
        if rng.random() < 0.15:
            lines.append(f"dump {dump_dir / f'round{index}-{dumps}.txt'}")
            dumps += 1
    lines.append("quit")
    return "\n".join(lines) + "\n"


def screens_in(dump_dir):
    screens = set()
    for dump in dump_dir.glob("*.txt"):
        for line in dump.read_text(errors="replace").splitlines():
            match = re.match(r"\s*(?:\w+::)*(\w+Scene)\b", line)
            if match:
                screens.add(match.group(1))
    return screens


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("seconds", type=float, nargs="?", default=120, help="wall time to run (default 120)")
    parser.add_argument("--build", default="build/asan", help="build folder of the program (default build/asan)")
    parser.add_argument("--seed", type=int, default=None, help="seed of the generated rounds")
    args = parser.parse_args()

    program = Path(args.build) / "host" / "tintwell"
    if not program.is_file():
        sys.exit(f"soak: {program} is missing; build the {Path(args.build).name} preset first")
    seed = args.seed if args.seed is not None else int(time.time())
    rng = random.Random(seed)
    work = Path(tempfile.mkdtemp(prefix=f"tintwell-soak-{os.getpid()}-"))
    data, dumps, logs = work / "data", work / "dumps", work / "sanitizer"
    for folder in (data, dumps, logs):
        folder.mkdir()
    env = dict(os.environ)
    env["ASAN_OPTIONS"] = f"detect_leaks=1:halt_on_error=1:log_path={logs}/asan"
    env["UBSAN_OPTIONS"] = f"halt_on_error=1:print_stacktrace=1:log_path={logs}/ubsan"
    env["LSAN_OPTIONS"] = f"log_path={logs}/lsan"

    print(f"soak: {args.seconds:.0f} s of rounds from seed {seed} in {work}")
    deadline = time.monotonic() + args.seconds
    rounds = touches = crashes = 0
    while time.monotonic() < deadline:
        width, height = SHAPES[rng.choice(list(SHAPES))]
        script = work / f"round{rounds}.txt"
        script.write_text(round_script(rng, dumps, rounds))
        command = [str(program), "--headless", "--touch-test", "--no-audio", "--offline",
                   "--size", f"{width}x{height}", "--data", str(data), "--script", str(script),
                   "--seed", str(rng.randrange(1 << 30))]
        try:
            result = subprocess.run(command, env=env, capture_output=True, text=True, errors="replace",
                                    timeout=max(60.0, deadline - time.monotonic() + 60))
            output = result.stdout + result.stderr
            failed = result.returncode != 0
        except subprocess.TimeoutExpired as hung:
            output = (hung.stdout or b"").decode(errors="replace") + (hung.stderr or b"").decode(errors="replace")
            failed = True
        touches += sum(int(n) for n in re.findall(r"touch test: (\d+) touches", output))
        if failed:
            crashes += 1
            (work / f"round{rounds}.log").write_text(" ".join(command) + "\n" + output)
            print(f"soak: round {rounds} failed (see {work}/round{rounds}.log):\n{output[-2000:]}")
        rounds += 1

    findings = sorted(p.name for p in logs.iterdir())
    leaks = [name for name in findings if "leak" in (logs / name).read_text(errors="replace").lower()]
    screens = screens_in(dumps)
    restart = work / "restart.txt"
    restart.write_text("wait 3\nquit\n")
    final = subprocess.run([str(program), "--headless", "--no-audio", "--offline", "--data", str(data),
                            "--script", str(restart)], env=env, capture_output=True, text=True, errors="replace")
    print(f"soak: {rounds} rounds, {touches} touches, {len(screens)} screens visited: "
          f"{', '.join(sorted(screens)) or 'none'}")
    print(f"soak: {crashes} crashes, {len(findings) - len(leaks)} sanitizer findings, {len(leaks)} leaks, "
          f"settings {'load' if final.returncode == 0 else 'do not load'}")
    for name in findings:
        print(f"--- {name}\n{(logs / name).read_text(errors='replace')[:3000]}")
    ok = crashes == 0 and not findings and final.returncode == 0 and touches > 0
    if ok:
        shutil.rmtree(work)
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
