#!/bin/sh
# Runs the game headless in its image-measuring mode at each resolution class's window size, walks the
# screens by touches and writes <out>/<class>.log (one "measure-image NAME ASKEDxASKED VARIANTxVARIANT" a
# request), then prints the scale factors per class (measure_summary.py).
# Usage: tools/images/measure-sizes.sh [BUILD_DIR] [OUT_DIR]   (default build/release, BUILD_DIR/measure)
set -u
build=${1:-build/release}
out=${2:-$build/measure}
game=$build/host/tintwell
here=$(dirname "$0")
mkdir -p "$out"

# One walk: a script whose "tapf FX FY" lines tap at fractions of the window.
walk() {
    size=$1 name=$2 steps=$3
    w=${size%x*} h=${size#*x}
    data=$(mktemp -d "${TMPDIR:-/tmp}/tintwell-measure-$$-XXXXXX")
    printf '%s\n' "$steps" | awk -v w="$w" -v h="$h" \
        '$1 == "tapf" { printf "tap %d %d\n", $2 * w, $3 * h; next } { print }' > "$data/script"
    if ! TINTWELL_MEASURE_IMAGES=1 "$game" --headless --offline --no-audio --lang en --seed 1 \
        --assets "$build/assets" --data "$data" --size "$size" --script "$data/script" \
        2> "$data/err"; then
        echo "$size $name: $(grep -v '^measure-image' "$data/err" | tail -1)" >&2
    fi
    grep '^measure-image' "$data/err" >> "$out/$size.log"
    rm -rf "$data"
}

for size in 240x360 320x480 640x960 1280x1920; do
    : > "$out/$size.log"
    walk "$size" home "wait 6
tap-text Options
wait 2
back
wait 1
tap-text Help
wait 6
back
wait 1
tap-text More Games
wait 2
back
wait 1
tapf 0.11 0.93
wait 2
back
wait 1
tapf 0.89 0.93
wait 2"
    walk "$size" play "wait 6
tap-text Play
wait 2
tapf 0.5 0.22
wait 2
tapf 0.14 0.18
wait 5
tapf 0.5 0.5
wait 1
tap-text Menu
wait 2
back
wait 2
back
wait 2"
    walk "$size" packs "wait 6
tap-text Play
wait 2
tapf 0.5 0.72
wait 2
back
wait 1
tapf 0.5 0.47
wait 2"
done
python3 "$here/measure_summary.py" "$out"/*.log
