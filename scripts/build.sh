#!/usr/bin/env bash
# Configures and builds into build/ (or build-sanitize/ with --sanitize).
# Usage: scripts/build.sh [--sanitize] [extra cmake -D options]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
opts=()
for a in "$@"; do
  case "$a" in
    --sanitize) build="$root/build-sanitize"; opts+=(-DSANITIZE=ON -DMR_BUILD_BENCH=OFF) ;;
    *) opts+=("$a") ;;
  esac
done
# ccache, when present, makes rebuilds and other checkouts of the tree cheap; paths
# relative to the checkout keep its entries valid across checkouts.
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
  opts+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" -G Ninja "${opts[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)"
