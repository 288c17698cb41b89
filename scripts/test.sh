#!/usr/bin/env bash
# Installs what is needed, builds (the native build and the web build), and runs the
# whole test suite with CTest, the browser tests (label web) included.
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
bash "$root/scripts/web.sh" --no-serve
# The browser tests' one npm package, pinned by the lock file, into the ignored node_modules.
# It downloads no browser: the tests drive Debian's chromium.
(cd "$root/tests/web" &&
  { node -e 'const w = require("./package.json").dependencies["playwright-core"];
             process.exit(require("./node_modules/playwright-core/package.json").version === w ? 0 : 1)' 2>/dev/null ||
    PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --prefer-offline --no-audit --no-fund --loglevel=error; })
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
