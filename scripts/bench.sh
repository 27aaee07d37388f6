#!/usr/bin/env bash
# Runs every benchmark of the release build and prints one table: the figures with targets first (frame
# times, start-up, peak memory, idle CPU, the settings file, the solver, the windowed frame under Xvfb), then
# the median of every other Google Benchmark. A benchmark that is not in this build says "not built" in its
# row. With --write the table also replaces the one in bench/README.md, with the date and the machine.
#   scripts/bench.sh [--write]
set -euo pipefail
cd "$(dirname "$0")/.."

write=false
case "${1:-}" in
  "") ;;
  --write) write=true ;;
  *) echo "usage: scripts/bench.sh [--write]" >&2; exit 2 ;;
esac

build=build/release
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
program="$build/host/tintwell"
pc19="../shared/bench/pc19.txt"

# --- Google Benchmark programs: every one, medians of its repetitions ---------------------------------------
# The console report: its CSV one refuses benchmarks of one program whose counters differ.
for bin in "$build"/bench/*/bench_*; do
  [ -x "$bin" ] || continue
  name=$(basename "$bin")
  echo "bench: $name" >&2
  if ! "$bin" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_color=false \
    >"$work/$name.out" 2>"$work/$name.err"; then
    echo "bench: $name failed; its last words:" >&2
    tail -n 5 "$work/$name.err" >&2
  fi
done
# "name value unit" of every median row (real time, or the manual time where a benchmark keeps its own).
cat "$work"/*.out 2>/dev/null | awk '$1 ~ /_median$/ { print $1, $2, $3 }' >"$work/medians" || true

# "value unit" of the first median whose benchmark matches the pattern, or "not built".
median() {
  awk -v want="$1" '
    $1 ~ want { print $2, $3; found = 1; exit }
    END { if (!found) print "not built" }' "$work/medians"
}

# A median in the unit the row reads best in: "1.23 ms".
show() {
  local value unit
  read -r value unit <<<"$1"
  [ "$value" = "not" ] && { echo "not built"; return; }
  awk -v v="$value" -v u="$unit" 'BEGIN {
    ns = v * (u == "ns" ? 1 : u == "us" ? 1e3 : u == "ms" ? 1e6 : 1e9)
    if (ns < 1e3) printf "%.3g ns\n", ns; else if (ns < 1e6) printf "%.3g µs\n", ns / 1e3;
    else if (ns < 1e9) printf "%.3g ms\n", ns / 1e6; else printf "%.3g s\n", ns / 1e9 }'
}

# --- The program itself -----------------------------------------------------------------------------------
# Peak resident memory of the headless program at 1280 x 1920, through the loading screen to the home screen.
printf 'wait 5\nquit\n' >"$work/home.txt"
if /usr/bin/time -f %M -o "$work/rss-headless" "$program" --headless --size 1280x1920 --data "$work/data-rss" \
  --script "$work/home.txt" 2>"$work/rss-headless.err"; then
  peak_headless=$(awk '{ printf "%.0f MB\n", $1 / 1024 }' "$work/rss-headless")
else
  peak_headless="failed"
fi

on_xvfb() {
  env -u DISPLAY xvfb-run -a -s "-screen 0 1400x2000x24" "$@"
}

# The windowed program for a number of frames: "user+system seconds, wall seconds, peak kB".
windowed_run() {
  local frames=$1 size=$2 data="$work/data-win-$1-$2"
  on_xvfb /usr/bin/time -f "%U %S %e %M" -o "$work/win-$frames-$size" \
    "$program" --data "$data" --size "$size" --no-audio --frames "$frames" 2>"$work/win-$frames-$size.err" ||
    return 1
  awk '{ printf "%.3f %.3f %d\n", $1 + $2, $3, $4 }' "$work/win-$frames-$size"
}

echo "bench: windowed program under Xvfb" >&2
peak_windowed="failed"
if w=$(windowed_run 300 1280x1920); then
  peak_windowed=$(awk '{ printf "%.0f MB\n", $3 / 1024 }' <<<"$w")
fi
# The cost of a frame on the home screen: the CPU time of 600 frames less that of 60, per frame; the launch
# and the loading screen fall out. The first ten seconds run at the full frame rate.
frame_windowed="failed"
if short=$(windowed_run 60 640x960) && long=$(windowed_run 600 640x960); then
  frame_windowed=$(awk -v s="$short" -v l="$long" 'BEGIN {
    split(s, a, " "); split(l, b, " ")
    printf "%.2f ms CPU (a frame every %.1f ms)\n", 1000 * (b[1] - a[1]) / 540, 1000 * (b[2] - a[2]) / 540 }')
fi

# The windowed launch to its first frame, with the end after it: an upper bound, the median of five.
first_windowed="failed"
: >"$work/first"
for i in 1 2 3 4 5; do
  on_xvfb /usr/bin/time -f %e -a -o "$work/first" "$program" --data "$work/data-first-$i" --size 640x960 \
    --no-audio --frames 1 2>>"$work/first.err" || break
done
if [ "$(wc -l <"$work/first")" -eq 5 ]; then
  first_windowed=$(sort -n "$work/first" | sed -n 3p | awk '{ printf "%.0f ms\n", $1 * 1000 }')
fi

echo "bench: idle CPU under Xvfb (45 s)" >&2
idle="failed"
if out=$(env -u DISPLAY bench/kernel/measure_idle_cpu.sh "$build" 2>"$work/idle.err"); then
  idle=$(sed -n 's/^idle CPU: \([0-9.]*\) % of one core.*/\1 % of a core/p' <<<"$out")
fi

echo "bench: solver on $pc19" >&2
if [ -f "$pc19" ]; then
  solver=$("$build/tools/levels/tintwell-levels" solve --dataset-rule --quiet "$pc19" | tail -n 1 |
    sed -n 's/.*optimal total \([0-9]*\).*time \([0-9.]*\) ms (wall \([0-9.]*\) ms), worst \([0-9.]*\) ms.*/\3 ms wall, \2 ms CPU on '"$(nproc)"' cores, worst board \4 ms, optimal total \1/p')
else
  solver="no $pc19"
fi

# --- The table --------------------------------------------------------------------------------------------
table="$work/table.md"
{
  echo "| Measure | Target | Result |"
  echo "|---|---|---|"
  echo "| Play screen: frame during a flow, largest board, 640 × 960 (median) | ≤ 2 ms | $(show "$(median 'PlayScreen')") |"
  echo "| Board view alone: frame during a flow, largest board, 640 × 960 (median) | ≤ 2 ms | $(show "$(median '^BM_FrameOfAFlowOnTheLargestBoard/widthPercent:100')") |"
  echo "| Time to the first frame (headless, 640 × 960) | ≤ 400 ms | $(show "$(median '^BM_LaunchToFirstFrame')") |"
  echo "| Windowed under Xvfb: launch, first frame and end (an upper bound of the time to the first frame) | ≤ 400 ms | $first_windowed |"
  echo "| Time to the home screen (headless, 640 × 960) | ≤ 1.5 s | $(show "$(median '^BM_LaunchToHomeScreen')") |"
  echo "| Peak memory at 1280 × 1920, headless, to the home screen | ≤ 120 MB | $peak_headless |"
  echo "| Peak memory at 1280 × 1920, windowed under Xvfb, 300 frames | ≤ 120 MB | $peak_windowed |"
  echo "| Idle CPU on the home screen, windowed under Xvfb | < 1 % of a core | $idle |"
  echo "| Windowed frame under Xvfb, home screen, 640 × 960 | — | $frame_windowed |"
  echo "| Settings save (the game-sized tree, scrambled, to a file) | — | $(show "$(median '^BM_SaveSettings_')") |"
  echo "| Settings save to disk (temporary file, fsync, rename) | — | $(show "$(median '^BM_SaveSettingsAtomic')") |"
  echo "| Solver on pc19 (1000 boards 14 × 14, 6 colours, optimal) | — | $solver |"
  # Every other benchmark; those of the rows above are not repeated.
  awk '$1 !~ /PlayScreen|^BM_FrameOfAFlowOnTheLargestBoard\/widthPercent:100|^BM_LaunchTo|^BM_SaveSettings/ {
      name = $1; sub(/_median$/, "", name); printf "%s\t%s %s\n", name, $2, $3 }' "$work/medians" |
    while IFS=$'\t' read -r name value; do
      echo "| \`$name\` (median) | — | $(show "$value") |"
    done
} >"$table"
cat "$table"

if $write; then
  cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
  memory=$(awk '/^MemTotal/ { printf "%.0f GB", $2 / 1048576 }' /proc/meminfo)
  {
    sed '/^<!-- bench table -->$/q' bench/README.md
    echo
    echo "Measured $(date -u '+%Y-%m-%d %H:%M UTC') on $cpu, $(nproc) cores, $memory, $(uname -sr), release build."
    echo
    cat "$table"
    echo
    sed -n '/^<!-- end of bench table -->$/,$p' bench/README.md
  } >"$work/README.md"
  grep -q '^<!-- end of bench table -->$' "$work/README.md" ||
    { echo "bench: bench/README.md lacks its table markers" >&2; exit 1; }
  cp "$work/README.md" bench/README.md
  echo "bench: table written into bench/README.md" >&2
fi
