#!/usr/bin/env python3
"""The README's gallery: the real program, headless, played from its home screen to a won level and the
options, in English and one other language; the pictures go to docs/screenshots/. The headless clock is
manual, so every run of the same steps draws the same frames: each stage replays the steps so far, dumps the
layer tree and picks its next touch from what is on screen."""

import argparse
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SIZE = (640, 960)
PACK_ROW = 1  # the second pack: a level without the tutorial's hand
LINE = re.compile(r"^(\s*)(\S+)(?: \"(.*)\")? (-?\d+),(-?\d+) (\d+)x(\d+) (enabled|disabled)( clickable)?$")


class Program:
    def __init__(self, binary, work, language):
        self.binary, self.work, self.language = binary, work, language
        self.steps = [f"lang {language}", "wait 4"]

    def run(self, extra):
        data = self.work / "data"
        shutil.rmtree(data, ignore_errors=True)
        data.mkdir()
        script = self.work / "script.txt"
        script.write_text("\n".join(self.steps + extra + ["quit"]) + "\n")
        result = subprocess.run([str(self.binary), "--headless", "--no-audio", "--offline", "--size",
                                 f"{SIZE[0]}x{SIZE[1]}", "--data", str(data), "--script", str(script)],
                                capture_output=True, text=True)
        if result.returncode != 0:
            sys.exit(f"screenshots: the program failed:\n{result.stderr}")

    def clickables(self):
        dump = self.work / "dump.txt"
        self.run([f"dump {dump}"])
        found = []
        for line in dump.read_text().splitlines():
            match = LINE.match(line)
            if match and match.group(9) and match.group(8) == "enabled":
                x, y, w, h = (int(match.group(i)) for i in range(4, 8))
                found.append({"text": match.group(3) or "", "x": x + w // 2, "y": y + h // 2, "w": w, "h": h})
        return found

    def tap(self, target, settle):
        self.steps += [f"tap {target['x']} {target['y']}", f"wait {settle}"]

    def shot(self, name, out):
        self.run([f"shot {out / name}"])


def solution(levels_tool, pack, index):
    result = subprocess.run([str(levels_tool), "solve", str(pack)], capture_output=True, text=True)
    for line in result.stdout.splitlines():
        match = re.search(rf":{index} .*solution ([A-Z]+)", line)
        if match:
            return [ord(c) - ord("A") for c in match.group(1)]
    sys.exit(f"screenshots: no solution for level {index} of {pack}")


def gallery(binary, levels_tool, out, language, suffix):
    with tempfile.TemporaryDirectory(prefix="tintwell-shots-") as folder:
        program = Program(binary, Path(folder), language)
        program.shot(f"home{suffix}.png", out)
        play = min(program.clickables(), key=lambda c: (c["y"], c["x"]))  # the first main button
        program.tap(play, 3)
        program.shot(f"packs{suffix}.png", out)
        rows = sorted((c for c in program.clickables() if c["w"] > SIZE[0] // 2), key=lambda c: c["y"])
        program.tap(rows[PACK_ROW], 3)
        program.shot(f"levels{suffix}.png", out)
        tiles = sorted((c for c in program.clickables() if abs(c["w"] - c["h"]) < 4 and c["y"] > SIZE[1] // 10),
                       key=lambda c: (c["y"], c["x"]))
        program.tap(tiles[0], 6)
        buttons = sorted((c for c in program.clickables() if c["y"] > SIZE[1] * 3 // 4), key=lambda c: c["x"])
        steps = solution(levels_tool, ROOT / "assets" / "pck_pembina.dat", 0)
        for i, color in enumerate(steps):
            program.tap(buttons[color], 0.12)
            if i == 1:
                program.shot(f"play{suffix}.png", out)  # the oil flowing
            program.steps.append("wait 1")
        program.steps.append("wait 3")
        program.shot(f"win{suffix}.png", out)

        program = Program(binary, Path(folder), language)
        options = sorted(program.clickables(), key=lambda c: (c["y"], c["x"]))[1]
        program.tap(options, 3)
        program.shot(f"options{suffix}.png", out)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", default=str(ROOT / "build" / "release"))
    parser.add_argument("--out", default=str(ROOT / "docs" / "screenshots"))
    args = parser.parse_args()
    build, out = Path(args.build), Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    binary, levels_tool = build / "host" / "tintwell", build / "tools" / "levels" / "tintwell-levels"
    for tool in (binary, levels_tool):
        if not tool.is_file():
            sys.exit(f"screenshots: {tool} is missing; build the release preset first")
    gallery(binary, levels_tool, out, "en", "")
    gallery(binary, levels_tool, out, "fr", "-fr")
    print(f"screenshots: written to {out}")


if __name__ == "__main__":
    main()
