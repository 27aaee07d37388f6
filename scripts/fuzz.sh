#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, the "fuzz" preset, into build/fuzz) and runs them.
#   scripts/fuzz.sh smoke              every built fuzz_* target, a fixed number of runs over its seed corpus
#                                      fuzz/<subsystem>/corpus/<target>/ (what CI runs; FUZZ_RUNS, default 2000)
#   scripts/fuzz.sh run <target> [s]   one target for s seconds (default 60), new inputs kept in
#                                      build/fuzz/corpus/<target>/ and crashes in build/fuzz/crashes/
# Targets are found in the build, so every subsystem's kiv_fuzzer targets are picked up without listing them.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-smoke}
runs=${FUZZ_RUNS:-2000}
build=build/fuzz

cmake --preset fuzz >/dev/null
mapfile -t targets < <(ninja -C "$build" -t targets all | sed -n 's/^\(fuzz_[A-Za-z0-9_]*\): phony$/\1/p' | sort -u)
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz: no fuzz targets defined"
  exit 0
fi
cmake --build "$build" --target "${targets[@]}" -j "$(nproc)"

# The seed corpus of a built target: fuzz/<subsystem>/corpus/<name>/, the subsystem being its build folder.
seed_corpus() {
  local binary=$1 name
  name=$(basename "$binary")
  echo "fuzz/$(basename "$(dirname "$binary")")/corpus/${name#fuzz_}"
}

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

case "$mode" in
  smoke)
    mapfile -t binaries < <(find "$build/fuzz" -type f -name 'fuzz_*' -perm -u+x | sort)
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    for binary in "${binaries[@]}"; do
      corpus=$(seed_corpus "$binary")
      if [ ! -d "$corpus" ]; then
        echo "fuzz: $(basename "$binary") has no seed corpus $corpus" >&2
        exit 1
      fi
      # New inputs go to the scratch folder (libFuzzer writes into the first corpus folder), never the seeds.
      mkdir -p "$scratch/$(basename "$binary")"
      echo "== $(basename "$binary"): $runs runs over $corpus"
      "$binary" -runs="$runs" -seed=1 -max_len=4096 -print_final_stats=0 \
        "$scratch/$(basename "$binary")" "$corpus" 2>"$scratch/log" || {
        cat "$scratch/log" >&2
        exit 1
      }
    done
    echo "fuzz: ${#binaries[@]} targets ran $runs runs each without a failure"
    ;;
  run)
    name=${2:?usage: scripts/fuzz.sh run <target> [seconds]}
    name=${name#fuzz_}
    binary=$(find "$build/fuzz" -type f -name "fuzz_$name" -perm -u+x | head -n 1)
    [ -n "$binary" ] || { echo "fuzz: no target fuzz_$name" >&2; exit 1; }
    mkdir -p "$build/corpus/$name" "$build/crashes"
    exec "$binary" -max_total_time="${3:-60}" -artifact_prefix="$build/crashes/" "$build/corpus/$name" "$(seed_corpus "$binary")"
    ;;
  *)
    echo "usage: scripts/fuzz.sh [smoke | run <target> [seconds]]" >&2
    exit 2
    ;;
esac
