#!/usr/bin/env bash
# Builds everything (release) and starts the game. Arguments are passed to the program (see `--help`).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec build/release/host/tintwell "$@"
