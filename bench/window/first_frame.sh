#!/usr/bin/env bash
# The first windowed frame: wall time of a whole process that opens its window, presents
# one frame and quits, under an Xvfb of its own. The game (--frames 1, from the start-up
# scene and straight into "Main") is paired with the bare SDL2 + GL 3.3 window of
# bare_window, interleaved; the paired differences' median is the game's own cost.
# Usage: bench/window/first_frame.sh [RUNS] [BUILD_DIR]
set -euo pipefail

runs=${1:-9}
build=${2:-build}
game="$build/marketroad" bare="$build/bench/window/bare_window" other=${3:-}
for p in "$game" "$bare"; do [[ -x "$p" ]] || { echo "no $p: build first" >&2; exit 1; }; done
command -v Xvfb >/dev/null || { echo "needs Xvfb (package xvfb)" >&2; exit 1; }

display=99
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X$display ]] && break; sleep 0.05; done
export DISPLAY=":$display" MESA_SHADER_CACHE_DISABLE=true SDL_AUDIODRIVER=dummy

source "$(dirname "${BASH_SOURCE[0]}")/../support/timing.sh"
ms() { awk -v u="$1" 'BEGIN {printf "%.1f", u / 1000}'; }

data=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$data"' EXIT
bare_t=() start_t=() main_t=() start_d=() main_d=() other_d=() other_main_d=()
for ((i = 0; i < runs; ++i)); do
  b=$(wall_us "$bare")
  # The older build (if any) goes first on odd runs: what ran just before skews a run.
  if [[ -n "$other" ]] && ((i % 2 == 1)); then
    other_d+=($(($(wall_us "$other" --frames 1 --data-dir "$data") - b)))
    other_main_d+=($(($(wall_us "$other" --scene Main --frames 1 --data-dir "$data") - b)))
  fi
  s=$(wall_us "$game" --frames 1 --data-dir "$data")
  m=$(wall_us "$game" --scene Main --frames 1 --data-dir "$data")
  bare_t+=("$b") start_t+=("$s") main_t+=("$m") start_d+=($((s - b))) main_d+=($((m - b)))
  if [[ -n "$other" ]] && ((i % 2 == 0)); then
    other_d+=($(($(wall_us "$other" --frames 1 --data-dir "$data") - b)))
    other_main_d+=($(($(wall_us "$other" --scene Main --frames 1 --data-dir "$data") - b)))
  fi
done
echo "bare SDL2 + GL 3.3 window, one frame: median $(ms "$(median "${bare_t[@]}")") ms ($runs runs)"
echo "game from the start-up scene, one frame: median $(ms "$(median "${start_t[@]}")") ms;" \
  "minus the bare window, paired: median $(ms "$(median "${start_d[@]}")") ms"
echo "game straight into Main, one frame: median $(ms "$(median "${main_t[@]}")") ms;" \
  "minus the bare window, paired: median $(ms "$(median "${main_d[@]}")") ms"
if [[ -n "$other" ]]; then
  echo "$other minus the bare window, paired: from the start-up scene $(ms "$(median "${other_d[@]}")") ms," \
    "straight into Main $(ms "$(median "${other_main_d[@]}")") ms"
fi
