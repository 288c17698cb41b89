#!/usr/bin/env bash
# Installs what is needed, builds, and runs the whole test suite with CTest.
# Usage: scripts/test.sh [--sanitize] [--long]   (--long adds the soak runs)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
build_args=()
labels=(-LE long)
for a in "$@"; do
  case "$a" in
    --sanitize) build="$root/build-sanitize"; build_args+=(--sanitize) ;;
    --long) labels=() ;;
    *) echo "usage: scripts/test.sh [--sanitize] [--long]" >&2; exit 2 ;;
  esac
done
bash "$root/scripts/deps.sh"
bash "$root/scripts/build.sh" "${build_args[@]}"
export MESA_SHADER_CACHE_DISABLE=true SDL_AUDIODRIVER=dummy
if [ -n "${build_args[*]}" ]; then
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
cd "$build"
ctest --output-on-failure -j "$(nproc)" "${labels[@]}"
if [ -z "${build_args[*]}" ]; then
  # The checks that read the sources: formatting, static analysis, the layer picture.
  cd "$root"
  bash scripts/format.sh --check
  python3 scripts/analyze.py "$build"
  bash scripts/docs.sh --check
fi
