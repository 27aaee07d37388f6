#!/usr/bin/env python3
"""Scale factors from image-measuring logs: per class, the largest enlargement and reduction (asked size /
variant size, width and height apart) and every picture drawn above 1.25x or below 0.6x of its variant."""
import os
import sys

HIGH, LOW = 1.25, 0.6
# Split panels and bars stretch their middle by design: their scale says nothing about sharpness.
PANELS = ("whitepanel_", "button_rect_", "button_nav_", "msgbox", "slider", "preload_progress_",
          "progress_panel")


def read(path):
    seen = set()
    with open(path) as log:
        for line in log:
            parts = line.split()
            if len(parts) != 4 or parts[0] != "measure-image":
                continue
            aw, ah = map(int, parts[2].split("x"))
            vw, vh = map(int, parts[3].split("x"))
            if vw > 0 and vh > 0 and not parts[1].startswith(PANELS):
                seen.add((parts[1], aw, ah, vw, vh))
    return sorted(seen)


def main(paths):
    for path in paths:
        rows = read(path)
        if not rows:
            print(f"{os.path.basename(path)}: no requests")
            continue
        factors = [(max(aw / vw, ah / vh), min(aw / vw, ah / vh), row) for row in rows for (_, aw, ah, vw, vh) in [row]]
        up = max(factors, key=lambda f: f[0])
        down = min(factors, key=lambda f: f[1])
        print(f"{os.path.basename(path)}: {len(rows)} distinct requests; largest {up[0]:.2f}x ({Row(up[2])}), "
              f"smallest {down[1]:.2f}x ({Row(down[2])})")
        for high, low, row in factors:
            if high > HIGH or low < LOW:
                print(f"  {Row(row)}  {low:.2f}..{high:.2f}")


def Row(row):
    name, aw, ah, vw, vh = row
    return f"{name} {aw}x{ah} from {vw}x{vh}"


if __name__ == "__main__":
    main(sys.argv[1:])
