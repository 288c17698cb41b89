#!/usr/bin/env bash
# Installs what the web build needs, builds it into build-web/ (WebAssembly + WebGL2),
# and serves it on 127.0.0.1 at a free port, printing the address.
# Usage: scripts/web.sh [--no-serve] [--bind ADDR] [--port N]
#   --no-serve   only build
#   --bind ADDR  serve on ADDR instead (0.0.0.0: every interface, for a phone on the network)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-web"
serve=1 serve_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --no-serve) serve=0 ;;
    --bind|--port) [ $# -ge 2 ] || { echo "$1 needs a value" >&2; exit 2; }; serve_args+=("$1" "$2"); shift ;;
    *) echo "usage: scripts/web.sh [--no-serve] [--bind ADDR] [--port N]" >&2; exit 2 ;;
  esac
  shift
done
# emscripten's JavaScript tools find Debian's node modules (acorn) there.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
deps="$(bash "$root/scripts/web-deps.sh" | tail -n1)"
opts=()
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
  opts+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel "-DMR_WEB_DEPS=$deps" "${opts[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)"
[ "$serve" -eq 1 ] || exit 0
exec node "$root/scripts/web-serve.mjs" "$build" "${serve_args[@]}"
