#!/usr/bin/env bash
# Idle cost of the windowed program: starts tintwell under Xvfb, lets it settle (the launch and resume locks
# hold the full rate for up to 10 s), then reads its CPU time from /proc over a measuring span and prints
# the share of one core. Usage: measure_idle_cpu.sh BUILD_DIR [SETTLE_SECONDS] [SPAN_SECONDS]
set -euo pipefail
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
build=${1:?usage: measure_idle_cpu.sh BUILD_DIR [SETTLE_SECONDS] [SPAN_SECONDS]}
settle=${2:-15}
span=${3:-30}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

"$build/host/tintwell" --data "$data" --size 640x960 2>"$data/log" &
pid=$!
sleep "$settle"
read -r -a before < "/proc/$pid/stat"
sleep "$span"
read -r -a after < "/proc/$pid/stat"
hz=$(getconf CLK_TCK)
ticks=$(( after[13] + after[14] - before[13] - before[14] ))
kill -TERM "$pid"
wait "$pid" || true
awk -v t="$ticks" -v hz="$hz" -v s="$span" 'BEGIN { printf "idle CPU: %.2f %% of one core over %d s\n", 100 * t / hz / s, s }'
