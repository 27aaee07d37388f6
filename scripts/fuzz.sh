#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, the "fuzz" preset, into build/fuzz) and runs them.
#   scripts/fuzz.sh smoke              every built fuzz_* target, a fixed number of runs over its seed corpus
#                                      fuzz/<subsystem>/corpus/<target>/ (what CI runs; FUZZ_RUNS, default 2000)
#   scripts/fuzz.sh run <target> [s]   one target for s seconds (default 60), new inputs kept in
#                                      build/fuzz/corpus/<target>/ and crashes in build/fuzz/crashes/
# A target may have a dictionary fuzz/<subsystem>/<target>.dict and libFuzzer flags of its own, one a line,
# in fuzz/<subsystem>/<target>.options (for example a larger -max_len); both modes pass them on.
# Targets are found in the build, so every subsystem's kiv_fuzzer targets are picked up without listing them.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-smoke}
runs=${FUZZ_RUNS:-2000}
build=build/fuzz

cmake --preset fuzz >/dev/null
# Listed into a variable first, so that a failing listing stops the script instead of passing for "none".
listing=$(ninja -C "$build" -t targets all)
mapfile -t targets < <(sed -n 's/^\(fuzz_[A-Za-z0-9_]*\): phony$/\1/p' <<<"$listing" | sort -u)
if [ ${#targets[@]} -eq 0 ]; then
  if compgen -G 'fuzz/*/CMakeLists.txt' >/dev/null; then
    echo "fuzz: fuzz folders exist but the build defines no fuzz target" >&2
    exit 1
  fi
  echo "fuzz: no fuzz targets defined"
  exit 0
fi
cmake --build "$build" --target "${targets[@]}" -j "$(nproc)"

# The binary of a target built just now (a binary left from a removed target is never run).
binary_of() {
  local found
  found=$(find "$build/fuzz" -type f -name "$1" -perm -u+x)
  [ "$(wc -l <<<"$found")" -eq 1 ] && [ -n "$found" ] || { echo "fuzz: no single binary for $1" >&2; return 1; }
  echo "$found"
}

# The source folder of a built target: fuzz/<subsystem>, the subsystem being its build folder.
source_folder() {
  echo "fuzz/$(basename "$(dirname "$1")")"
}

# The seed corpus of a built target: fuzz/<subsystem>/corpus/<name>/.
seed_corpus() {
  local name
  name=$(basename "$1")
  echo "$(source_folder "$1")/corpus/${name#fuzz_}"
}

# The target's own flags, one a line: its dictionary and the lines of its options file (comments skipped).
target_flags() {
  local folder name
  folder=$(source_folder "$1")
  name=$(basename "$1")
  name=${name#fuzz_}
  if [ -f "$folder/$name.dict" ]; then echo "-dict=$folder/$name.dict"; fi
  if [ -f "$folder/$name.options" ]; then grep -v -e '^#' -e '^$' "$folder/$name.options" || true; fi
}

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
# Undefined behaviour must stop the target whatever options the caller set (the last setting wins).
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}:halt_on_error=1"

case "$mode" in
  smoke)
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    for target in "${targets[@]}"; do
      binary=$(binary_of "$target")
      corpus=$(seed_corpus "$binary")
      if [ ! -d "$corpus" ]; then
        echo "fuzz: $(basename "$binary") has no seed corpus $corpus" >&2
        exit 1
      fi
      mapfile -t flags < <(target_flags "$binary")
      # New inputs go to the scratch folder (libFuzzer writes into the first corpus folder), never the seeds.
      mkdir -p "$scratch/$(basename "$binary")"
      echo "== $(basename "$binary"): $runs runs over $corpus ${flags[*]}"
      # The target's own flags come last: libFuzzer takes the last value of a flag given twice.
      "$binary" -runs="$runs" -seed=1 -max_len=4096 -print_final_stats=0 "${flags[@]}" \
        "$scratch/$(basename "$binary")" "$corpus" 2>"$scratch/log" || {
        cat "$scratch/log" >&2
        exit 1
      }
    done
    echo "fuzz: ${#targets[@]} targets ran $runs runs each without a failure"
    ;;
  run)
    name=${2:?usage: scripts/fuzz.sh run <target> [seconds]}
    name=${name#fuzz_}
    binary=$(binary_of "fuzz_$name")
    mkdir -p "$build/corpus/$name" "$build/crashes"
    mapfile -t flags < <(target_flags "$binary")
    exec "$binary" -max_total_time="${3:-60}" -artifact_prefix="$build/crashes/" "${flags[@]}" \
      "$build/corpus/$name" "$(seed_corpus "$binary")"
    ;;
  *)
    echo "usage: scripts/fuzz.sh [smoke | run <target> [seconds]]" >&2
    exit 2
    ;;
esac
