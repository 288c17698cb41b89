#!/usr/bin/env bash
# Whole-process timings, cold, the way a user runs the game: the scripted level as one
# headless process (fresh data folder each run) and `marketroad --help` against /bin/true.
# Runs are interleaved so drift of a noisy machine hits every command alike; medians and
# the spread (min...max) are printed. Usage: bench/process/level_process.sh [RUNS] [BUILD_DIR]
set -euo pipefail

runs=${1:-9}
build=${2:-build}
root=$(cd "$(dirname "$0")/../.." && pwd)
game="$build/marketroad"
[[ -x "$game" ]] || { echo "no $game: build first (bash scripts/build.sh)" >&2; exit 1; }
((runs >= 5)) || { echo "at least 5 runs" >&2; exit 2; }

export MESA_SHADER_CACHE_DISABLE=true SDL_AUDIODRIVER=dummy
level_frames=2781  # frames examples/level.script plays: 46.35 s of game at 60 frames a second
game_seconds=46.35

source "$(dirname "${BASH_SOURCE[0]}")/../support/timing.sh"
spread() { printf '%s\n' "$@" | sort -n | awk 'NR==1{lo=$1} {hi=$1} END {printf "%.2f...%.2f", lo/1000, hi/1000}'; }
ms() { awk -v u="$1" 'BEGIN {printf "%.2f", u / 1000}'; }

level=() help=() truth=() diff=()
for ((i = 0; i < runs; ++i)); do
  dir=$(mktemp -d)
  level+=("$(wall_us "$game" --headless --seed 1 --script "$root/examples/level.script" --data-dir "$dir")")
  rm -rf "$dir"
  t=$(wall_us /bin/true)
  h=$(wall_us "$game" --help)
  truth+=("$t") help+=("$h") diff+=($((h - t)))
done

m=$(median "${level[@]}")
echo "scripted level, $runs cold runs: median $(ms "$m") ms (spread $(spread "${level[@]}") ms)," \
  "$(awk -v u="$m" -v s="$game_seconds" 'BEGIN {printf "%.0f", s * 1e6 / u}')x real time ($level_frames frames)"
echo "--help: median $(ms "$(median "${help[@]}")") ms (spread $(spread "${help[@]}") ms);" \
  "/bin/true: median $(ms "$(median "${truth[@]}")") ms (spread $(spread "${truth[@]}") ms);" \
  "--help minus /bin/true, paired: median $(ms "$(median "${diff[@]}")") ms"
