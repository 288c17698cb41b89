#!/usr/bin/env bash
# Configures and builds into build/ (or build-sanitize/ with --sanitize): every target,
# or only those named with --target (and what they need).
# Usage: scripts/build.sh [--sanitize] [--target NAME]... [extra cmake -D options]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
opts=()
targets=()
while (( $# > 0 )); do
  case "$1" in
    --sanitize) build="$root/build-sanitize"; opts+=(-DSANITIZE=ON -DMR_BUILD_BENCH=OFF) ;;
    --target)
      (( $# > 1 )) || { echo "usage: scripts/build.sh [--sanitize] [--target NAME]... [-DOPTION=VALUE]..." >&2; exit 2; }
      targets+=(--target "$2"); shift ;;
    *) opts+=("$1") ;;
  esac
  shift
done
# ccache, when present, makes rebuilds and other checkouts of the tree cheap; paths
# relative to the checkout keep its entries valid across checkouts.
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
  opts+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" -G Ninja "${opts[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" "${targets[@]}"
